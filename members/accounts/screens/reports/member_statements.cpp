/*
 * Lets the user pick a range of members and two windows of dates, lists the members that fit, and
 * prints their statements in one of two forms. sel_ holds the selection last taken from the
 * fields, and listed_ the copy made when the list was last opened. The field checks and the
 * history box change sel_ and reopen the list. buildForm takes the fields again, reads the
 * statement rows into the chosen form under a gauge that can be stopped, and print hands the
 * result to the preview.
 */
#include "member_statements.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <tuple>

#include "account_print_common.h"
#include "common/accounts/screens/account_report_helpers.h"
#include "members/accounts/screens/documents/member_number_field.h"
#include "member_statement_forms.h"
#include "platform/ui/readonly_grid.h"
#include "platform/core/dataset.h"
#include "platform/core/dates.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/batch.h"
#include "platform/ui/messages.h"
#include "shell/screens/rights_ui.h"
#include "platform/ui/fields.h"
#include "platform/ui/type_ahead.h"

namespace rz::members::accounts {

MemberStatementsScreen::MemberStatementsScreen(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QString::fromLatin1(formCode));
    resize(720, 560);
    list_ = new Dataset(db::Club, this);
    list_->setRowKey({QStringLiteral("CODIGO")});

    auto *v = new QVBoxLayout(this);
    auto *f = new QGridLayout;
    v->addLayout(f);
    socio1_ = ui::makeField(this, "Edit_SocioNro1", 110);
    socio2_ = ui::makeField(this, "Edit_SocioNro2", 110);
    emi1_ = ui::makeDateField(this, QStringLiteral("Edit_DatEmi1"));
    emi2_ = ui::makeDateField(this, QStringLiteral("Edit_DatEmi2"));
    venc1_ = ui::makeDateField(this, QStringLiteral("Edit_DatVenc1"));
    venc2_ = ui::makeDateField(this, QStringLiteral("Edit_DatVenc2"));
    f->addWidget(new QLabel(tr("do Sócio Nº : "), this), 0, 0);
    f->addWidget(socio1_, 0, 1);
    f->addWidget(new QLabel(tr("ao Nº : "), this), 0, 2);
    f->addWidget(socio2_, 0, 3);
    f->addWidget(new QLabel(tr("C/ emissão de : "), this), 1, 0);
    f->addWidget(emi1_, 1, 1);
    f->addWidget(new QLabel(tr("a : "), this), 1, 2);
    f->addWidget(emi2_, 1, 3);
    f->addWidget(new QLabel(tr("C/ vencim. de : "), this), 2, 0);
    f->addWidget(venc1_, 2, 1);
    f->addWidget(new QLabel(tr("a : "), this), 2, 2);
    f->addWidget(venc2_, 2, 3);
    history_ = new QCheckBox(tr("Histórico ? "), this);
    history_->setObjectName(QStringLiteral("RadHistor"));
    f->addWidget(history_, 3, 1);
    auto *kind = new QGroupBox(tr("Tipo Extrato"), this);
    auto *kl = new QVBoxLayout(kind);
    normal_ = new QRadioButton(tr("Normal"), kind);
    normal_->setObjectName(QStringLiteral("RadNormal"));
    contab_ = new QRadioButton(tr("Contabilidade"), kind);
    contab_->setObjectName(QStringLiteral("RadContab"));
    // buildForm asks only contab_, so whatever is not "Contabilidade" prints as the document
    // statement. The kind has no slot of its own because the list does not depend on it.
    normal_->setChecked(true);
    kl->addWidget(normal_);
    kl->addWidget(contab_);
    f->addWidget(kind, 0, 4, 4, 1);
    // The empty column after the group box takes the spare width, which keeps the fields together
    // on the left.
    f->setColumnStretch(5, 1);

    grid_ = ui::makeReadOnlyGrid(this, QStringLiteral("DBGrid1"), list_,
                           {{QStringLiteral("CODIGO"), tr("Sócio Nº"), Qt::AlignRight | Qt::AlignVCenter},
                            {QStringLiteral("NOMESOCIO"), tr("Nome do Sócio")}});
    // With no focus of its own, a click on the list leaves the keyboard in the field being typed
    // and does not end its editing.
    grid_->setFocusPolicy(Qt::NoFocus);
    v->addWidget(grid_, 1);

    const rz::accounts::PrintRow buttons = rz::accounts::addPrintRow(this, v, tr("Imprimir"), tr("Terminar"), [this] { print(); });
    print_ = buttons.print;
    print_->setToolTip(tr("Imprimir"));
    // Clicked only: the keyboard stays in the fields and the list.
    for (QPushButton *b : {print_, buttons.close})
        b->setFocusPolicy(Qt::NoFocus);
    // clicked comes from the user only: code that ticks the box with setChecked has to call
    // openMembers itself.
    connect(history_, &QCheckBox::clicked, this, [this] { openMembers(); });

    addFieldCheck(socio1_, [this] { return checkMember(socio1_, false); });
    addFieldCheck(socio2_, [this] { return checkMember(socio2_, true); });
    for (QLineEdit *d : {emi1_, emi2_, venc1_, venc2_})
        connect(d, &QLineEdit::editingFinished, this, [this] {
            // The four dates share this slot because the selection takes them together. With one
            // of them invalid the list stays as it was and nothing is said here; the message comes
            // from buildForm.
            if (readDates())
                openMembers();
        });
    // The searches fill the field without checking it; the print reads every field again.
    addMemberSearches(socio1_, [this](MemberSearch, int) {});
    addMemberSearches(socio2_, [this](MemberSearch, int) {});
}

void MemberStatementsScreen::setLanguage()
{
    setWindowTitle(tr("Extractos C/Corrente de Sócios"));
}

void MemberStatementsScreen::readGrants()
{
    // These texts stay out of tr(), unlike the window title, so the rights are asked for by the
    // same names in any language.
    const rights::Grant g = rights::ReadAcessosUtil(QStringLiteral("C/Correntes"), QStringLiteral("Extracto de C/Corrente de Socios"));
    rights::DisableAcessosBotoes(g, nullptr, nullptr, nullptr, print_);
}

void MemberStatementsScreen::openDatasets()
{
    // Defaults at the first activation only.
    try {
        // If the defaults can't be read, the assignment never happens: sel_ keeps the values it
        // had, and the fields below are filled from those.
        sel_ = statementDefaults(db::club(), session::DataTrabalho);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    socio1_->setText(QString::number(sel_.socioFrom));
    socio2_->setText(QString::number(sel_.socioTo));
    emi1_->setText(formatData(sel_.emiFirst));
    emi2_->setText(formatData(sel_.emiLast));
    venc1_->setText(formatData(sel_.vencFirst));
    venc2_->setText(formatData(sel_.vencLast));
    // setText does not emit editingFinished, so filling the fields reads nothing. The list is
    // opened here, once, after all six are set.
    openMembers();
    socio1_->setFocus();
}

// Coming back to the screen keeps the fields and the selection as they were left. Only the list is
// read again, with the history box as it stands now.
void MemberStatementsScreen::reactivated()
{
    openMembers();
    socio1_->setFocus();
}

// Checks one end of the range and, when it is good, stores it and reopens the list. A number out
// of range gives back the error text and leaves sel_ alone.
QString MemberStatementsScreen::checkMember(QLineEdit *e, bool last)
{
    bool ok = false;
    const int n = e->text().trimmed().toInt(&ok);
    // toInt also fails on an empty field, on letters and on a number too big for an int.
    // 1000000000 does fit an int and is stopped by the upper limit.
    if (!ok || n < 1 || n > 999999999)
        return tr("Digite de [1...999999999]");
    // The first number is not compared with the last: someone going from 1-100 to 500-600 has to
    // pass through 500-100. buildForm refuses a range still inverted at printing.
    if (!last) {
        sel_.socioFrom = n;
        openMembers();
        return {};
    }
    // With 100 as the first number, typing 50 here ends in the message, and socioTo keeps its
    // former value. The message has already been shown, so an empty text goes back.
    if (n < sel_.socioFrom) {
        ui::Messages::fieldError(this, tr("Selecção Inválida"));
        // This runs inside the check of the second field, while the focus may still be moving.
        // Setting it after the current event keeps that move from undoing it.
        rz::ui::afterCurrentEvent(socio1_, [this] { socio1_->setFocus(); });
        return {};
    }
    sel_.socioTo = n;
    openMembers();
    return {};
}

// All or nothing: sel_ changes only when the four dates are valid, so it never mixes new dates
// with old ones. The order inside each window is left to buildForm.
bool MemberStatementsScreen::readDates()
{
    const QDate d[4] = {parseData(emi1_->text()), parseData(emi2_->text()), parseData(venc1_->text()), parseData(venc2_->text())};
    for (const QDate &x : d)
        if (!x.isValid())
            return false;
    sel_.emiFirst = d[0];
    sel_.emiLast = d[1];
    sel_.vencFirst = d[2];
    sel_.vencLast = d[3];
    return true;
}

void MemberStatementsScreen::openMembers()
{
    sel_.history = history_->isChecked();
    // The history box goes in reversed as the second argument, besides being part of the selection
    // itself.
    const Statement s = statementMembers(sel_, !sel_.history);
    try {
        list_->close();
        // The parameters belong to the SQL text, so they are set after it and before the open.
        list_->setSql(s.sql);
        for (const auto &[name, value] : s.params)
            list_->setParam(name, value);
        list_->open();
        // Copied only once the open has succeeded. After an error listed_ still holds the last
        // selection really read, and buildForm sees the difference if sel_ has moved on.
        listed_ = sel_;
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

// The checks go from the members to the dates, and the first that fails gives null with the focus
// on a field to correct. Nothing is read from the database before all have passed.
std::unique_ptr<report::Report> MemberStatementsScreen::buildForm()
{
    // Every field is read again: a search may have filled a member number without its check.
    bool ok1 = false, ok2 = false;
    const int a = socio1_->text().trimmed().toInt(&ok1), b = socio2_->text().trimmed().toInt(&ok2);
    if (!ok1 || a < 1 || !ok2 || b < 1) {
        ui::Messages::fieldError(this, tr("Digite de [1...999999999]"));
        (ok1 && a >= 1 ? socio2_ : socio1_)->setFocus();
        return nullptr;
    }
    if (b < a) {
        ui::Messages::fieldError(this, tr("Selecção Inválida"));
        socio1_->setFocus();
        return nullptr;
    }
    // Stored before the dates are checked: a refusal below leaves the new numbers in sel_, and the
    // comparison with listed_ still notices them at the next attempt.
    sel_.socioFrom = a;
    sel_.socioTo = b;
    if (!readDates()) {
        ui::Messages::fieldError(this, tr("Data inválida ... <Enter>"));
        emi1_->setFocus();
        return nullptr;
    }
    // Equal dates pass and make a window of a single day.
    if (sel_.emiFirst > sel_.emiLast || sel_.vencFirst > sel_.vencLast) {
        ui::Messages::beep();
        emi1_->setFocus();
        return nullptr;
    }
    // The list is read again only where a field was filled without its check (a read of every
    // member's documents holds the screen until its first page comes).
    sel_.history = history_->isChecked();
    // If the list was read for members 1 to 100 and a search has since put 200 in the second
    // field, the keys differ in socioTo and the list is read again. The kind of statement is not
    // part of the key.
    const auto key = [](const StatementSelection &x) {
        return std::make_tuple(x.socioFrom, x.socioTo, x.emiFirst, x.emiLast, x.vencFirst, x.vencLast, x.history);
    };
    if (key(sel_) != key(listed_))
        openMembers();
    // The rows read under the gauge with "Parar" straight into the form's rows (a stop gives the
    // screen back with nothing shown, the rows read let go a piece at each turn of the loop).
    const bool accounting = contab_->isChecked();
    // Each kind has its own row store, and the sink fills the rows it came with. The choice here
    // must agree with the form made below.
    StatementFormRows rows = accounting ? accountingFormRows() : documentFormRows();
    std::unique_ptr<report::Report> form;
    // Kept until the block below has closed the gauge, so the message does not open on top of it.
    db::ErrorText error;
    {
        ui::Batch batch(this, objectName());
        if (!batch.started())
            return nullptr;
        batch.allowStop();
        batch.status(tr("A ler os extractos ..."));
        try {
            const StopAsked stop = batch.stopQuestion();
            if (accounting) {
                // The form is made only after the read has returned. A stop or a database error
                // leaves by an exception, and form stays null.
                accountingStatementInto(db::club(), sel_, QDate::currentDate(), false, rows.sink, stop);
                form = accountingStatementForm(rows.rows, sel_);
            } else {
                documentStatementInto(db::club(), sel_, QDate::currentDate(), rows.sink, stop);
                form = documentStatementForm(rows.rows, sel_);
            }
        } catch (const db::DbError &e) {
            error = e.message;
        } catch (const Stopped &) {
        }
    }
    // A null form means that the read was stopped or failed, and the rows gathered so far have no
    // other use. When there is a form, it was given the rows and they must not be let go here.
    if (!form)
        letGoInPieces(std::move(rows.rows));
    if (!error.isEmpty())
        ui::Messages::error(this, error);
    return form;
}

void MemberStatementsScreen::print()
{
    // form owns the report and has to outlive the preview, which gets only a reference. A null
    // needs no message here, as buildForm has already dealt with the reason.
    auto form = buildForm();
    if (form)
        previewStatement(*form, this);
    socio1_->setFocus();
}

} // namespace rz::members::accounts
