/*
 * Records the resignation of one member, or corrects one recorded before. Loading fills the
 * identification, the account by age and any earlier resignation, and keeps the account balance
 * for later. The date is checked into date_, which saving uses instead of the raw text. Saving
 * goes through the right, the date, the rules and the user's confirmation before anything is
 * written, and a positive balance adds a second question about a credit note.
 */
#include "resignation.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "members/tables/screens/member_photo.h"
#include "members/accounts/rules/documents/kinds.h"
#include "members/accounts/screens/ageing/member_ageing_panel.h"
#include "members/records/rules/events/events.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "shell/screens/rights_ui.h"

namespace rz::members {

ResignationScreen::ResignationScreen(QWidget *parent, int socio) : ui::Screen(parent), socio_(socio)
{
    setObjectName(QString::fromLatin1(formCode));
    setWindowTitle(tr("Demissão de Sócios"));
    auto *v = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    auto *who = new QGroupBox(tr("Identificação de Sócio"), this);
    auto *wg = new QGridLayout(who);
    const auto data = [this](const QString &name) {
        auto *l = new QLabel(this);
        l->setObjectName(name);
        return l;
    };
    codigo_ = data(QStringLiteral("DBText_Codigo"));
    nome_ = data(QStringLiteral("DBText_NomeSocio"));
    codPostal_ = data(QStringLiteral("DBText_CodPostal"));
    telefone_ = data(QStringLiteral("DBText_Telefone"));
    telemovel_ = data(QStringLiteral("DBText_Telemovel"));
    email_ = data(QStringLiteral("DBText_Email"));
    // The order of the pairs is the order on screen: the index is the grid row, caption in column
    // 0 and value in column 1.
    const QList<QPair<QString, QLabel *>> lines = {{tr("Sócio Nº : "), codigo_},          {tr("Nome  : "), nome_},
                                                   {tr("Código Postal : "), codPostal_},  {tr("Telefone : "), telefone_},
                                                   {tr("Telemóvel : "), telemovel_},      {tr("Email : "), email_}};
    for (int i = 0; i < lines.size(); ++i) {
        wg->addWidget(new QLabel(lines[i].first, who), i, 0);
        wg->addWidget(lines[i].second, i, 1);
    }
    top->addWidget(who, 1);
    photo_ = data(QStringLiteral("ImageSocio"));
    photo_->setFixedSize(110, 130);
    photo_->setFrameShape(QFrame::Box);
    top->addWidget(photo_);
    v->addLayout(top);

    // The member's account by age.
    panel_ = new accounts::MemberAgeingPanel(this);
    panel_->setTitle(tr("Conta Corrente"));
    v->addWidget(panel_);

    auto *form = new QGridLayout;
    dataPedido_ = new QLineEdit(this);
    dataPedido_->setObjectName(QStringLiteral("Edit_DataPedido"));
    // The mask keeps its slashes in text() even when nothing is typed, so an empty field reads
    // "//". checkDate() has to allow for that.
    dataPedido_->setInputMask(QStringLiteral("99/99/9999;_"));
    dataPedido_->setMaximumWidth(100);
    forma_ = new QLineEdit(this);
    forma_->setObjectName(QStringLiteral("Edit_Forma"));
    forma_->setMaxLength(50);
    form->addWidget(new QLabel(tr("Data de Demissão  : "), this), 0, 0);
    form->addWidget(dataPedido_, 0, 1, Qt::AlignLeft);
    form->addWidget(new QLabel(tr("Forma Comunicada :"), this), 1, 0);
    form->addWidget(forma_, 1, 1);
    form->addWidget(new QLabel(tr("Motivo : "), this), 2, 0, Qt::AlignTop);
    // Four lines for the reason, named from 1 but indexed from 0: i = 3 makes Edit_Justif4 on form
    // row 5, since rows 0 and 1 are taken. load() fills the same four by index, so both loops must
    // keep the same count.
    for (int i = 0; i < 4; ++i) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Edit_Justif%1").arg(i + 1));
        e->setMaxLength(50);
        justif_ << e;
        form->addWidget(e, 2 + i, 1);
    }
    v->addLayout(form);

    auto *buttons = new QHBoxLayout;
    gravar_ = new QPushButton(tr("Gravar"), this);
    gravar_->setObjectName(QStringLiteral("BotGravar"));
    auto *end = new QPushButton(tr("Terminar"), this);
    end->setObjectName(QStringLiteral("BitTerminar"));
    end->setToolTip(tr("Écran Inicial"));
    skipChecksOnFocus(end);
    buttons->addStretch(1);
    buttons->addWidget(gravar_);
    buttons->addWidget(end);
    v->addLayout(buttons);
    connect(gravar_, &QPushButton::clicked, this, &ResignationScreen::save);
    connect(end, &QPushButton::clicked, this, &QDialog::reject);
    resize(640, 520);
}

// Finds an entry field by its object name, at any depth below the screen. The result is null when
// no line edit has that name.
QLineEdit *ResignationScreen::field(const QString &name) const
{
    return findChild<QLineEdit *>(name);
}

// Resigning depends on the right to alter the member's file. Without it the fields can be read but
// not changed, and the save button is disabled.
void ResignationScreen::readGrants()
{
    grant_ = rights::ReadAcessosUtil(QStringLiteral("Fichas de Socios"), QStringLiteral("Ficha de Socio"));
    setMayAlter(grant_.alterar);
    gravar_->setEnabled(grant_.alterar);
    for (QLineEdit *e : QList<QLineEdit *>{dataPedido_, forma_} + justif_)
        e->setReadOnly(!grant_.alterar);
}

void ResignationScreen::openDatasets()
{
    try {
        load();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    dataPedido_->setFocus();
}

// Fills the screen from the database and lets a DbError reach openDatasets(), which shows it. When
// the member isn't found the identification labels are left as they are, while the photo, account
// and recorded resignation are still handled.
void ResignationScreen::load()
{
    const QSqlDatabase db = db::club();
    const EventMember m = EventMember::read(db, socio_);
    if (m.found) {
        codigo_->setText(m.codigo);
        // Each part is trimmed, then the whole, so a blank surname leaves no trailing space: "Ana
        // " and "" give "Ana".
        nome_->setText((m.nome.trimmed() + QLatin1Char(' ') + m.apelido.trimmed()).trimmed());
        codPostal_->setText(m.codPostal);
        telefone_->setText(m.telefone);
        telemovel_->setText(m.telemovel);
        email_->setText(m.email);
    }
    showMemberPhoto(photo_, m.foto);

    // Kept for save(), which decides from it whether a credit note must be confirmed.
    balance_ = Resignation::balance(db, socio_);
    panel_->showMember(socio_);

    // A resignation recorded before is shown for correction.
    if (const auto d = Resignation::recorded(db, socio_)) {
        // date_ is set together with the text, so the two agree before the user touches the field.
        // An invalid stored date leaves the field empty.
        date_ = d->dataPedido;
        dataPedido_->setText(date_.isValid() ? formatData(date_) : QString());
        forma_->setText(d->forma);
        for (int i = 0; i < 4; ++i)
            justif_[i]->setText(d->justif.at(i));
    }
}

// Returns the message to show, or an empty string when the date is good. Every path sets date_, so
// a rejected entry can't leave an older date behind.
QString ResignationScreen::checkDate()
{
    QString text = dataPedido_->text();
    // Without the slashes an untouched field, "//", becomes empty, while "12/03/2020" becomes
    // "12032020" and goes on to be parsed.
    if (text.remove(QLatin1Char('/')).trimmed().isEmpty()) {
        date_ = QDate();
        return tr("Indique a data de demissão ...");
    }
    // Read from the field again, because remove() above has changed the local copy.
    const QDate d = parseData(dataPedido_->text());
    if (!d.isValid()) {
        date_ = QDate();
        // The bad text is removed, so a further check without typing reports a missing date
        // instead of an invalid one.
        dataPedido_->clear();
        return tr("Data de demissão Inválida  ....");
    }
    date_ = d;
    return {};
}

void ResignationScreen::enableEvents()
{
    // Someone who may only look is not asked for a date.
    if (grant_.alterar)
        addFieldCheck(dataPedido_, [this] { return checkDate(); });
    ui::Screen::enableEvents();
}

void ResignationScreen::save()
{
    // Checked here as well, so the rule doesn't rest only on the disabled button.
    if (!mayAlter()) {
        ui::Messages::beep();
        ui::Messages::error(this, tr("Não tem autorização para alterar fichas de sócios: a demissão não foi gravada ..."));
        return;
    }
    // Checks the date again at the moment of saving, so that r.date below is taken from an
    // accepted entry.
    if (!checkField(dataPedido_))
        return;
    Resignation::Request r;
    r.socio = socio_;
    r.date = date_;
    r.forma = forma_->text();
    for (QLineEdit *e : justif_)
        r.justif << e->text();
    // An empty text means the rules accept the request. Otherwise the focus goes to the form of
    // communication if that is blank, and to the first reason line in any other case.
    const QString refused = Resignation::check(r);
    if (!refused.isEmpty()) {
        ui::Messages::error(this, refused);
        (r.forma.trimmed().isEmpty() ? forma_ : justif_.first())->setFocus();
        return;
    }
    ui::Messages::beep();
    if (!ui::Messages::ask(this, tr("CONFIRMA DEMISSÃO DE SÓCIO ?"))) {
        // Answering no closes the screen without saving, unlike the refusals above, which leave it
        // open for correction.
        reject();
        return;
    }
    // Only a total above the default amount asks the second question. Otherwise creditNote keeps
    // its initial value and saving goes straight on.
    if (balance_.total > Money4()) {
        ui::Messages::info(this, tr("O Sócio tem valores em C/Corrente. Irá ser gerada automáticamente uma Nota de Crédito para saldar estes valores !!!!"));
        if (!ui::Messages::ask(this, tr("CONFIRMA DEMISSÃO DE SÓCIO E GERAÇÃO DE NOTA DE CRÉDITO?"))) {
            reject();
            return;
        }
        // Set only once the user has agreed to the credit note; a refusal has already left the
        // method.
        r.creditNote = true;
    }
    try {
        WorkContext ctx = WorkContext::fromSession(db::club());
        const Resignation::Result res = Resignation::resign(db::club(), r, ctx);
        // A refusal by the rules comes back as a result, while database and account failures
        // arrive as exceptions. All three show their message and keep the screen open with the
        // entries intact.
        if (!res.ok) {
            ui::Messages::error(this, res.message);
            return;
        }
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return;
    } catch (const accounts::AccountError &e) {
        ui::Messages::error(this, e.message);
        return;
    }
    // Reached only when resign() reported success, so an accepted dialog tells the caller that the
    // resignation was recorded.
    accept();
}

} // namespace rz::members
