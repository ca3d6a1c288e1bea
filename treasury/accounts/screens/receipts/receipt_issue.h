#pragma once
// "Emissão de Recibos" (ReceiptIssueScreen): customer receipts chosen by number range, issue dates and
// optionally one customer, printed in the copies ticked among the year's copy names and marked
// printed once the copies went to a printer or a PDF file.
//
// IssueScreen is the screen both issue screens share (the payment advices' AdviceIssueScreen in
// advice_issue.h): the selection fields, the eight copy boxes, the list of what will print and
// the print run.
#include <QList>
#include <QStringList>
#include <functional>

#include "platform/ui/fields.h"
#include "platform/ui/screen.h"
#include "treasury/accounts/rules/receipts/receipt_print.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::accounts {

// The customer (or supplier) number lookups of a number field: "Procura Simples" (Insert key) by
// number and "Procura Alfabética" (Ctrl+Insert) by name, also in the field's pop-up menu. The
// chosen number is written into the field and handed to `chosen`.
void addPartyLookups(QLineEdit *field, bool suppliers, std::function<void(int)> chosen);

class IssueScreen : public ui::Screen {
    Q_OBJECT
public:
    struct Texts {
        QString form, chapter, program;
        QString entityLabel, numberLabel;
        QList<QPair<QString, QString>> columns;   // list columns: field, caption
    };
    IssueScreen(IssueKind kind, const Texts &t, QWidget *parent);
    // The labels and list columns of a kind's issue screen (the advices' "printed" column "Imp.").
    static Texts kindTexts(IssueKind kind, const QString &form, const QString &chapter, const QString &program);

    IssueKind kind() const { return kind_; }
    Dataset *list() const { return list_; }
    // The limits as the fields stand.
    IssueSelection selection() const;
    // The Print button: refuses bad limits with their message (nothing printed), else queues the
    // selected documents in the ticked copies, sends the copies out and marks the documents
    // printed once they went to a printer or a PDF file. True when they did.
    bool print();

protected:
    void readGrants() override;
    void openDatasets() override;
    void enableEvents() override;
    void reactivated() override;

    // The kind's pieces.
    virtual QString listSql(const IssueSelection &sel) const = 0;
    virtual db::Params listParams(const IssueSelection &sel) const = 0;
    // Selects, queues, sends and marks; true when delivered.
    virtual bool printRun(const IssueSelection &sel, const QStringList &vias, int ticked) = 0;
    virtual bool untickReprintOnOpen() const = 0;

    // The print run of the ordinary receipts and advices: under the busy gauge (`gaugeText`) the
    // documents `select` gives are queued in the copies `vias`; `send` gets the copies' rows and
    // whether any copy was queued, and says whether they went to a printer or a PDF file; the
    // queued documents are then marked printed and the queue emptied (emptied too when a database
    // error, shown, breaks the run). True when delivered.
    bool issueCopies(const QString &gaugeText, const std::function<QList<int>()> &select, const QStringList &vias,
                     const std::function<bool(const QVector<QVariantMap> &copies, bool queued)> &send);

private:
    // The customer's or supplier's name; empty when there is none (a database error is shown).
    QString entityName(int code) const;
    void openList();
    QString checkEntity();
    QString checkUpperNumber();
    QString checkDates(ui::DateField *field);
    IssueKind kind_;
    Texts texts_;
    QLineEdit *entity_, *num1_, *num2_;
    ui::DateField *data1_, *data2_;
    QLabel *entityName_;
    QCheckBox *reprint_;
    QList<QCheckBox *> vias_;
    QList<QLabel *> viaLabels_;
    QStringList viaNames_;
    QPushButton *print_;
    QTableView *grid_;
    Dataset *list_;
};

class ReceiptIssueScreen : public IssueScreen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::customerReceiptIssue;
    explicit ReceiptIssueScreen(QWidget *parent = nullptr);

protected:
    void setLanguage() override;
    QString listSql(const IssueSelection &sel) const override { return ReceiptIssue::listSql(sel); }
    db::Params listParams(const IssueSelection &sel) const override { return ReceiptIssue::listParams(sel); }
    bool printRun(const IssueSelection &sel, const QStringList &vias, int ticked) override;
    bool untickReprintOnOpen() const override { return true; }
};

} // namespace rz::treasury::accounts
