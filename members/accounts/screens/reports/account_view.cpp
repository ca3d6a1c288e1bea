/*
 * Displays one member's account from two linked datasets: docs_ holds the documents, and lines_,
 * its detail, the payments of the current document. showMember() records the member, fills
 * contacts and photo, rebuilds the document query, refreshes the ageing panel and works out the
 * running balance over the rows read. clear() empties it all and sets the member back to 0, which
 * the consultation screen reads as nothing on display. Database errors are not caught here, so the
 * caller has to handle them.
 */
#include "account_view.h"

#include "members/accounts/screens/ageing/member_ageing_panel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

#include "members/accounts/rules/receipts/receipts.h"
#include "members/tables/screens/member_photo.h"
#include "platform/ui/cells.h"
#include "platform/ui/readonly_grid.h"
#include "platform/core/dataset.h"
#include "platform/core/session.h"

namespace rz::members::accounts {

namespace {

QLineEdit *readOnlyEdit(QWidget *parent, const QString &name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    // Read-only alone would still let the field take the focus; this keeps it out of the Tab
    // order.
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

} // namespace

AccountView::AccountView(QWidget *parent) : QWidget(parent)
{
    docs_ = new Dataset(db::Club, this);
    docs_->setRowKey({QStringLiteral("SOCIONRO"), QStringLiteral("TIPDOC"), QStringLiteral("DOCNRO")});
    lines_ = new Dataset(db::Club, this);
    lines_->setSql(consultationPaymentsSql());
    // DETAIL is added to the document's three key fields because one document can have several
    // payment lines.
    lines_->setRowKey({QStringLiteral("SOCIONRO"), QStringLiteral("TIPDOC"), QStringLiteral("DOCNRO"), QStringLiteral("DETAIL")});
    // The two lists pair up by position, SOCIONRO feeding :WSOCIONRO and so on, so they must keep
    // the same order and length. The link is why showMember() sets no parameters on lines_.
    lines_->setMaster(docs_, {QStringLiteral("SOCIONRO"), QStringLiteral("TIPDOC"), QStringLiteral("DOCNRO")},
                      {QStringLiteral(":WSOCIONRO"), QStringLiteral(":WTIPDOC"), QStringLiteral(":WDOCNRO")});

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    v->addLayout(top);

    auto *contact = new QGridLayout;
    top->addLayout(contact, 2);
    nome_ = readOnlyEdit(this, QStringLiteral("Edit_Nome"));
    telefone_ = readOnlyEdit(this, QStringLiteral("Edit_Telefone"));
    telemovel_ = readOnlyEdit(this, QStringLiteral("Edit_Telemovel"));
    fax_ = readOnlyEdit(this, QStringLiteral("Edit_Fax"));
    email_ = readOnlyEdit(this, QStringLiteral("Edit_Email"));
    contact->addWidget(new QLabel(tr("Nome : "), this), 0, 0);
    contact->addWidget(nome_, 0, 1, 1, 3);
    contact->addWidget(new QLabel(tr("Telefone : "), this), 1, 0);
    contact->addWidget(telefone_, 1, 1);
    contact->addWidget(new QLabel(tr("Telemóvel : "), this), 1, 2);
    contact->addWidget(telemovel_, 1, 3);
    contact->addWidget(new QLabel(tr("Fax : "), this), 2, 0);
    contact->addWidget(fax_, 2, 1);
    contact->addWidget(new QLabel(tr("Email : "), this), 2, 2);
    contact->addWidget(email_, 2, 3);
    // The empty fourth row takes the spare height, which keeps the three rows of contacts together
    // at the top.
    contact->setRowStretch(3, 1);

    photo_ = new QLabel(this);
    photo_->setObjectName(QStringLiteral("ImageSocio"));
    // A fixed size keeps the layout still whether or not there is a photo.
    photo_->setFixedSize(100, 120);
    photo_->setAlignment(Qt::AlignCenter);
    photo_->setFrameShape(QFrame::StyledPanel);
    top->addWidget(photo_);

    // The member's ageing balances.
    panel_ = new MemberAgeingPanel(this);
    panel_->placeChartBelow();   // the member lists beside the view keep their amounts in sight
    top->addWidget(panel_);

    docsGrid_ = ui::makeReadOnlyGrid(this, QStringLiteral("DBGrid1"), docs_,
                               {{QStringLiteral("OBSERV"), tr("Documento")},
                                {QStringLiteral("DATEMI"), tr("Dat.Emi.")},
                                {QStringLiteral("DATVENC"), tr("Dat.Venc.")},
                                {QStringLiteral("DIAS"), tr("Dias"), ui::kAlignRight},
                                {QStringLiteral("VALDOC"), tr("Valor"), ui::kAlignRight, 2},
                                {QStringLiteral("VALAPAGAR"), tr("Saldo Doc."), ui::kAlignRight, 2},
                                {QStringLiteral("SALDOCC"), tr("Saldo C/C"), ui::kAlignRight, 2}});
    // Stretch 3 here against 1 for the payments shares out the height at about three to one.
    v->addWidget(docsGrid_, 3);
    auto *rec = new QLabel(tr("Recebimentos"), this);
    v->addWidget(rec);
    linesGrid_ = ui::makeReadOnlyGrid(this, QStringLiteral("DBGrid3"), lines_,
                                {{QStringLiteral("RECIBONRO"), tr("Recibo Nº"), ui::kAlignRight},
                                 {QStringLiteral("CNTDESCRI"), tr("Documento")},
                                 {QStringLiteral("DOCLIQ"), tr("Doc.Liq.")},
                                 {QStringLiteral("TIPOPAG"), tr("TP")},
                                 {QStringLiteral("DATPAG"), tr("Data Pag.")},
                                 {QStringLiteral("DATVENC"), tr("Data Venc.")},
                                 {QStringLiteral("VALPAG"), tr("Valor Liq."), ui::kAlignRight, 2}});
    v->addWidget(linesGrid_, 1);
}

// Returns the number of documents listed, payments not counted. socio_ is set first because
// showContacts() and showPhoto() read it; if a later read throws, it already names the new member.
int AccountView::showMember(int socio, bool history, const AccountWindow &window)
{
    socio_ = socio;
    showContacts();
    showPhoto();
    const Statement s = documentsStatement(db::club(), socio, history, session::DataTrabalho, window);
    // The statement is built anew for each call from the history flag and the window, so the
    // dataset is closed, given its SQL and then its parameters by name, and only then opened.
    docs_->close();
    docs_->setSql(s.sql);
    for (const auto &[name, value] : s.params)
        docs_->setParam(name, value);
    docs_->open();
    // The SQL of lines_ is fixed, so it is opened once, after docs_ has a document to supply its
    // parameters, and stays open for later members until clear() closes it.
    if (!lines_->isOpen())
        lines_->open();
    panel_->showMember(socio);
    // Works on the rows already loaded, so it must come after open().
    fillRunningBalance(*docs_);
    return docs_->rowCount();
}

void AccountView::clear()
{
    socio_ = 0;
    docs_->close();
    lines_->close();
    for (QLineEdit *e : {nome_, telefone_, telemovel_, fax_, email_})
        e->clear();
    photo_->clear();
    panel_->clear();
}

void AccountView::showContacts()
{
    // When no particulars are found a default record stands in, so the previous member's contacts
    // are overwritten and not left on display.
    const MemberParticulars m = readMemberParticulars(db::club(), socio_).value_or(MemberParticulars());
    nome_->setText(m.nome);
    telefone_->setText(m.telefone);
    telemovel_->setText(m.telemovel);
    fax_->setText(m.fax);
    email_->setText(m.email);
}

void AccountView::showPhoto()
{
    showMemberPhoto(photo_, socio_);
}

} // namespace rz::members::accounts
