#pragma once
// Receipt printing: the print form of member receipts and credit notes (A4 landscape, two copies
// side by side, letterhead), the print run through the user's copy queue, and the screen
// "Emissão de Recibos" that selects the receipts.
#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <QVector>
#include <functional>
#include <memory>

#include "members/accounts/rules/receipts/print_settings.h"
#include "members/accounts/rules/receipts/receipt_print.h"
#include "platform/ui/fields.h"
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

namespace rz::report {
class Report;
}

namespace rz::members::accounts {

// Prints the receipts in the copies named: one copy per receipt and name, shown in the
// preview; the receipts are marked printed once the copies went to a printer or a PDF file, and
// the user's queue is emptied at the end. True when they were printed.
bool printReceipts(QWidget *parent, const QList<int> &recibos, const QStringList &vias);
// One receipt in every copy named in the member parameters (one unnamed copy when none is).
// The receipts screen calls it after closing a receipt:  printReceipt(this, recibo);
bool printReceipt(QWidget *parent, int recibo);

// The print form over copies made by ReceiptPrint::copies (receipts) or CreditNotePrint::copies.
enum class CopyKind { Receipt, CreditNote };
std::unique_ptr<report::Report> documentCopiesReport(CopyKind kind, const QVector<QVariantMap> &copies,
                                                     const PrintSettings &settings);

// A print run of member documents through the user's copy queue (the receipts' queue): the form
// whose batch it runs under and its gauge's caption, the copies to lay out from the queue, and
// what marks the documents printed once the copies went to a printer or a PDF file.
struct QueuedCopies {
    QString form;
    QString caption;
    CopyKind kind;
    std::function<QVector<QVariantMap>(const QSqlDatabase &, const QList<QueuedCopy> &)> copies;
    std::function<void(const QSqlDatabase &, const QList<QueuedCopy> &)> markPrinted;
};
// Queues the documents in the copies named, shows the copies in the preview and marks them
// printed once delivered; the user's queue is emptied at the end, after a failure too (shown).
// True when they were printed.
bool printQueuedCopies(QWidget *parent, const QueuedCopies &run, const QList<int> &numbers, const QStringList &vias);

// The selection screens of printed documents: member field, number and date limits, reprint
// tick, copy ticks, the list of what will print and the member's photo.
class DocumentPrintScreen : public ui::Screen {
    Q_OBJECT
public:
    struct Texts {
        QString form;          // form name
        QString program;       // grant program
        QString numberLabel;   // "Do Recibo Nº : "
        QList<QPair<QString, QString>> columns;   // list columns: field, caption
        QStringList rowKey;
        bool memberFromSharedList = false;   // opens on the member at which the shared member list stands
    };
    DocumentPrintScreen(const Texts &t, QWidget *parent);
    PrintSelection selection() const { return sel_; }
    Dataset *list() const { return list_; }
    void print();   // the Print button

protected:
    void readGrants() override;
    void openDatasets() override;
    void enableEvents() override;
    // The list's read and the print run of the documents it selects (a failed read of the
    // selection throws db::DbError: the print button shows it).
    virtual QString listSql() const = 0;
    virtual db::Params listParams() const = 0;
    virtual void printSelected(const QStringList &vias) = 0;

    PrintSelection sel_;

private:
    void openList();
    void readMember();
    QString checkMember();
    QString checkUpperNumber();
    QString checkUpperDate();
    Texts texts_;
    QLineEdit *socio_, *num1_, *num2_;
    rz::ui::DateField *data1_, *data2_;
    QLabel *socioNome_, *photo_;
    QCheckBox *reprint_;
    QList<QCheckBox *> vias_;
    QStringList viaNames_;
    QPushButton *print_;
    QTableView *grid_;
    Dataset *list_;
};

// "Emissão de Recibos".
class MemberReceiptPrintScreen : public DocumentPrintScreen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::memberReceiptPrint;
    explicit MemberReceiptPrintScreen(QWidget *parent = nullptr);

protected:
    void setLanguage() override;
    QString listSql() const override { return ReceiptPrint::listSql(sel_); }
    db::Params listParams() const override { return ReceiptPrint::listParams(sel_); }
    void printSelected(const QStringList &vias) override;
};

} // namespace rz::members::accounts
