/*
 * Shows one member's account: contact data, the documents of a period, the payments of the
 * selected document and the ageing panel. Opening a member only clears the page and proposes a
 * period; the documents are read when the user consults. A consultation checks the two dates,
 * stores them as the current period and loads the documents, and the current row of that grid then
 * decides which payments appear. The grid and the list of lines behind it share their row numbers,
 * and the statement is printed for the stored member and period.
 */
#include "account_page.h"

#include "members/accounts/screens/reports/member_statement_forms.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "members/accounts/screens/ageing/member_ageing_panel.h"
#include "members/records/screens/file/member_file_parts.h"
#include "members/records/rules/events/events.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "platform/ui/grids.h"
#include "platform/ui/readonly_grid.h"
#include "shell/screens/command_registry.h"

namespace rz::members {

namespace {

QTableWidget *table(QWidget *parent, const QString &name, const QStringList &captions)
{
    auto *t = ui::makeReadOnlyTable(parent, name);
    t->setColumnCount(int(captions.size()));
    t->setHorizontalHeaderLabels(captions);
    ui::fitColumns(t);
    return t;
}

// The item has no owner until it is handed to setItem, which makes the table responsible for
// deleting it.
QTableWidgetItem *cell(const QString &text, bool right = false)
{
    auto *i = new QTableWidgetItem(text);
    if (right)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

using memberfile::workingDate;

} // namespace

MemberAccountPage::MemberAccountPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MemberAccountPage"));
    auto *top = new QVBoxLayout(this);
    auto *head = new QHBoxLayout;
    head->addWidget(new QLabel(tr("C/Vencim. : "), this));
    date1_ = new QLineEdit(this);
    date1_->setObjectName(QStringLiteral("Edit_DatVenc1"));
    date2_ = new QLineEdit(this);
    date2_->setObjectName(QStringLiteral("Edit_DatVenc2"));
    for (QLineEdit *e : {date1_, date2_}) {
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        e->setMaximumWidth(110);
        head->addWidget(e);
    }
    auto *begin = new QPushButton(tr("&Consultar"), this);
    begin->setObjectName(QStringLiteral("BotBegin"));
    begin->setToolTip(tr("Iniciar Consulta"));
    head->addWidget(begin);
    hist_ = new QCheckBox(tr("Histórico ? "), this);
    hist_->setObjectName(QStringLiteral("RadHistor"));
    head->addWidget(hist_);
    head->addStretch();
    top->addLayout(head);

    auto *who = new QGridLayout;
    // Puts the caption in column c and the edit in c + 1, over span columns. The three pairs of
    // row 1 start at columns 0, 2 and 4 and so fill 0 to 5; a span of 5 from column 1 makes the
    // name and e-mail edits end at the same right edge.
    auto field = [this, who](const QString &caption, const QString &name, int r, int c, int span = 1) {
        auto *e = new QLineEdit(this);
        e->setObjectName(name);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        who->addWidget(new QLabel(caption, this), r, c);
        who->addWidget(e, r, c + 1, 1, span);
        return e;
    };
    nome_ = field(tr("Nome : "), QStringLiteral("DBEdit_Nome"), 0, 0, 5);
    telefone_ = field(tr("Telefone : "), QStringLiteral("DBEdit_Telefone"), 1, 0);
    telemovel_ = field(tr("Telemóvel : "), QStringLiteral("DBEdit_Telemovel"), 1, 2);
    fax_ = field(tr("Fax : "), QStringLiteral("DBEdit_Fax"), 1, 4);
    email_ = field(tr("Email : "), QStringLiteral("DBEdit_Email"), 2, 0, 5);
    top->addLayout(who);

    auto *body = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *cc = new QGroupBox(tr("Conta Corrente"), this);
    auto *ccl = new QVBoxLayout(cc);
    docs_ = table(cc, QStringLiteral("DBGrid6"),
                  {tr("Documento"), tr("Dat.Emi."), tr("Dat.Venc."), tr("Dias"), tr("Valor"), tr("Saldo Doc."), tr("Saldo C/C")});
    ccl->addWidget(docs_);
    left->addWidget(cc, 3);
    auto *rec = new QGroupBox(tr("Recebimentos"), this);
    auto *recl = new QVBoxLayout(rec);
    pays_ = table(rec, QStringLiteral("DBGrid7"),
                  {tr("Recibo Nº"), tr("Documento"), tr("Doc.Liq."), tr("TP"), tr("Data Pag."), tr("Data Venc."), tr("Valor Liq.")});
    recl->addWidget(pays_);
    left->addWidget(rec, 2);
    body->addLayout(left, 1);

    auto *right = new QVBoxLayout;
    ageing_ = new accounts::MemberAgeingPanel(this);
    ageing_->setMaximumWidth(460);
    right->addWidget(ageing_);
    right->addStretch();
    auto *print = new QPushButton(tr("Imprimir"), this);
    print->setObjectName(QStringLiteral("BotPrint"));
    right->addWidget(print);
    body->addLayout(right, 0);
    top->addLayout(body, 1);

    connect(begin, &QPushButton::clicked, this, &MemberAccountPage::consult);
    // Uses clicked and not toggled, because open() unticks the box from code: setChecked does not
    // emit clicked, so opening a member does not start a consultation.
    connect(hist_, &QCheckBox::clicked, this, &MemberAccountPage::consult);
    connect(print, &QPushButton::clicked, this, &MemberAccountPage::printStatement);
    // Fires on a change of column as well as of row, and also when the grid is emptied, so
    // showPayments() has to cope with there being no current row.
    connect(docs_, &QTableWidget::currentCellChanged, this, [this] { showPayments(); });
}

// Everything of the previous member is cleared before the database is touched, so a failed read
// cannot leave old documents or payments under the new number. The history box goes back to
// unticked, and the grids stay empty until consult() runs.
void MemberAccountPage::open(int codigo)
{
    codigo_ = codigo;
    hist_->setChecked(false);
    docs_->setRowCount(0);
    pays_->setRowCount(0);
    lines_.clear();
    ageing_->clear();
    try {
        period_ = AccountPage::proposedPeriod(db::club(), workingDate());
        const AccountPage::Contact c = AccountPage::contact(db::club(), codigo);
        nome_->setText(c.nome);
        telefone_->setText(c.telefone);
        telemovel_->setText(c.telemovel);
        fax_->setText(c.fax);
        email_->setText(c.email);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    date1_->setText(formatData(period_.from));
    date2_->setText(formatData(period_.to));
    date1_->setFocus();
}

void MemberAccountPage::consult()
{
    QDate from, to;
    // Both dates must be valid before either is used. The first invalid one gets the focus and
    // ends the consultation, leaving the stored period and the grids as they were.
    for (QLineEdit *e : {date1_, date2_}) {
        const QDate d = typedDate(e->text());
        if (!d.isValid()) {
            ui::Messages::fieldError(this, tr("Data Inválida ... <Enter>"));
            e->setFocus();
            return;
        }
        (e == date1_ ? from : to) = d;
    }
    // Equal dates pass and give a period of one day; only an end before the start is refused.
    if (to < from) {
        ui::Messages::beep();
        date1_->setFocus();
        return;
    }
    // Stored only after both checks, so printStatement() works with the last accepted period and
    // not with dates typed since. With no member open the period is still kept, but nothing is
    // read.
    period_ = {from, to};
    if (codigo_ == 0)
        return;
    try {
        // If the read throws, the assignment does not happen: lines_ keeps its earlier content and
        // still matches the rows in the grid.
        lines_ = AccountPage::documents(db::club(), codigo_, period_, hist_->isChecked(), workingDate());
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return;
    }
    // Going through zero rows drops the old items and the current cell before the new rows are
    // made. Row r must stay the row of lines_[r], since showPayments() uses the grid's row number
    // as an index into the list.
    docs_->setRowCount(0);
    docs_->setRowCount(int(lines_.size()));
    for (int r = 0; r < lines_.size(); ++r) {
        const AccountPage::Line &l = lines_[r];
        // A remark on the line takes the place of the document's identification. Without one, type
        // and number are joined: a tipdoc of "AB" with docnro 12 shows "AB 12".
        docs_->setItem(r, 0, cell(l.observ.isEmpty() ? QStringLiteral("%1 %2").arg(l.tipdoc).arg(l.docnro) : l.observ));
        docs_->setItem(r, 1, cell(formatData(l.datemi)));
        docs_->setItem(r, 2, cell(formatData(l.datvenc)));
        docs_->setItem(r, 3, cell(QString::number(l.nrdias), true));
        docs_->setItem(r, 4, cell(formatValor(l.valdoc), true));
        docs_->setItem(r, 5, cell(formatValor(l.valapagar), true));
        docs_->setItem(r, 6, cell(formatValor(l.saldo), true));
    }
    // Done before the test for an empty list, so the ageing is refreshed even when the period
    // holds no documents.
    showAgeing();
    if (lines_.isEmpty()) {
        pays_->setRowCount(0);
        ui::Messages::info(this, tr("Não tem C/Corrente ..."));
        return;
    }
    docs_->setCurrentCell(0, 0);
    // Called directly as well, so the payments are filled without depending on setCurrentCell
    // having changed the cell and sent its signal.
    showPayments();
}

void MemberAccountPage::showPayments()
{
    // Emptied first, so that having no current row or a failed read leaves no payments of another
    // document on show.
    pays_->setRowCount(0);
    const int r = docs_->currentRow();
    if (r < 0 || r >= lines_.size())
        return;
    QList<QVariantMap> rows;
    try {
        // The selected line's type and number together with the member identify the document; the
        // period and the history box play no part here.
        rows = AccountPage::payments(db::club(), codigo_, lines_[r].tipdoc, lines_[r].docnro);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return;
    }
    pays_->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const QVariantMap &m = rows[i];
        pays_->setItem(i, 0, cell(m.value(QStringLiteral("RECIBONRO")).toString(), true));
        pays_->setItem(i, 1, cell(m.value(QStringLiteral("CNTDESCRI")).toString().trimmed()));
        pays_->setItem(i, 2, cell(m.value(QStringLiteral("DOCLIQ")).toString().trimmed()));
        pays_->setItem(i, 3, cell(m.value(QStringLiteral("TIPOPAG")).toString().trimmed()));
        pays_->setItem(i, 4, cell(formatData(m.value(QStringLiteral("DATPAG")).toDate())));
        pays_->setItem(i, 5, cell(formatData(m.value(QStringLiteral("DATVENC")).toDate())));
        pays_->setItem(i, 6, cell(formatValor(m.value(QStringLiteral("VALPAG")).toDouble()), true));
    }
}

// Depends on the member alone, not on the period or the history box. It catches its own database
// error, so consult() still goes on to the documents' payments when the ageing cannot be read.
void MemberAccountPage::showAgeing()
{
    try {
        ageing_->showMember(codigo_);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

// Needs no earlier consultation: open() has already put the proposed period in place, and a later
// valid consultation replaces it.
void MemberAccountPage::printStatement()
{
    if (codigo_ == 0)
        return;
    // The member accounts' statement of the member shown, over the period shown.
    rz::members::accounts::printMemberFileStatement(this, codigo_, period_.from, period_.to);
}

} // namespace rz::members
