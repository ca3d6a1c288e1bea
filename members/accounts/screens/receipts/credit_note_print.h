#pragma once
// Credit-note printing: the screen "Emissão de Notas de Crédito" and its print run, through the
// same copy queue and print form as the receipts.
#include <QList>
#include <QStringList>

#include "members/accounts/rules/receipts/receipt_print.h"
#include "receipt_print.h"
#include "shell/rules/form_codes.h"

namespace rz::members::accounts {

// Prints the notes (each known by member and number) in the copies named; marks them printed
// once the copies went to a printer or a PDF file; empties the user's queue. True when printed.
bool printCreditNotes(QWidget *parent, const QList<NoteKey> &notes, const QStringList &vias);

// "Emissão de Notas de Crédito".
class CreditNotePrintScreen : public DocumentPrintScreen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::creditNotePrint;
    explicit CreditNotePrintScreen(QWidget *parent = nullptr);

protected:
    void setLanguage() override;
    QString listSql() const override { return CreditNotePrint::listSql(sel_); }
    db::Params listParams() const override { return CreditNotePrint::listParams(sel_); }
    void printSelected(const QStringList &vias) override;
};

} // namespace rz::members::accounts
