/*
 * Runs the enquiry on one member's account: the number typed or searched for is checked into
 * socio_, the two due dates are parsed, and consult() hands them to the AccountView, which does
 * the reading and the display. socio_ is the member last accepted here, 0 meaning none, whereas
 * view_->socio() is the member on display, so the two can differ until the next consultation. A
 * click in the number field of a displayed member goes through reset(), which brings both back to
 * 0.
 */
#include "account_consultation.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "account_print_common.h"
#include "account_view.h"
#include "members/accounts/screens/documents/member_number_field.h"
#include "platform/core/dataset.h"
#include "platform/core/dates.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "shell/screens/command_registry.h"
#include "shell/screens/rights_ui.h"
#include "shell/screens/spreadsheet_export.h"
#include "platform/ui/fields.h"
#include "shell/rules/form_codes.h"

namespace rz::members::accounts {

MemberAccountConsultationScreen::MemberAccountConsultationScreen(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QString::fromLatin1(formCode));
    resize(1000, 680);
    auto *v = new QVBoxLayout(this);
    auto *top = new QGridLayout;
    v->addLayout(top);
    socioEdit_ = new QLineEdit(this);
    socioEdit_->setObjectName(QStringLiteral("Edit_SocioNro"));
    socioEdit_->setValidator(nullptr);
    socioEdit_->setMaximumWidth(110);
    // The filter lets eventFilter() see mouse presses in this field before the field handles them.
    socioEdit_->installEventFilter(this);
    venc1_ = ui::makeDateField(this, QStringLiteral("Edit_DatVenc1"));
    venc2_ = ui::makeDateField(this, QStringLiteral("Edit_DatVenc2"));
    history_ = new QCheckBox(tr("Histórico ? "), this);
    history_->setObjectName(QStringLiteral("RadHistor"));
    begin_ = makeButton(this, QStringLiteral("BotBegin"), tr("&Consultar"), tr("Iniciar Consulta"));
    auto *more = makeButton(this, QStringLiteral("BotProcurar"), tr("Sócio"), tr("Mais informações do Sócio"));
    top->addWidget(new QLabel(tr("Sócio Nº : "), this), 0, 0);
    top->addWidget(socioEdit_, 0, 1);
    top->addWidget(more, 0, 2);
    top->addWidget(new QLabel(tr("C/Vencim. : "), this), 0, 3);
    top->addWidget(venc1_, 0, 4);
    top->addWidget(venc2_, 0, 5);
    top->addWidget(history_, 0, 6);
    top->addWidget(begin_, 0, 7);
    top->setColumnStretch(8, 1);

    view_ = new AccountView(this);
    v->addWidget(view_, 1);

    auto *b = new QHBoxLayout;
    b->addStretch();
    auto *excel = makeButton(this, QStringLiteral("BotExcel"), tr("Excel"), tr("Exportar para Excel"));
    auto *close = makeButton(this, QStringLiteral("BotTerminar"), tr("Terminar"), tr("Terminar"));
    ui::Screen::skipChecksOnFocus(close);
    b->addWidget(excel);
    b->addWidget(close);
    v->addLayout(b);

    connect(begin_, &QPushButton::clicked, this, &MemberAccountConsultationScreen::consult);
    // clicked answers the user's own tick only, so the setChecked(false) in reset() does not start
    // a consultation; toggled would.
    connect(history_, &QCheckBox::clicked, this, &MemberAccountConsultationScreen::consult);
    connect(more, &QPushButton::clicked, this, &MemberAccountConsultationScreen::moreInformation);
    connect(excel, &QPushButton::clicked, this, &MemberAccountConsultationScreen::exportDocuments);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    addFieldCheck(socioEdit_, [this] { return checkMember(); });
    // The chosen number goes straight into socio_; after a search by name the field's check is run
    // as well.
    addMemberSearches(socioEdit_, [this](MemberSearch how, int socio) {
        socio_ = socio;
        if (how == MemberSearch::ByName)
            checkField(socioEdit_);
    });
}

void MemberAccountConsultationScreen::setLanguage()
{
    setWindowTitle(tr("Consulta de C/ Correntes, Sócios"));
}

void MemberAccountConsultationScreen::readGrants()
{
    rights::DisableAcessosBegin(rights::ReadAcessosUtil(QStringLiteral("C/Correntes"), QStringLiteral("Consulta C/Corrente de Socios")),
                                begin_);
}

void MemberAccountConsultationScreen::openDatasets()
{
    // The window is set at the first activation only: returning from the member file keeps it.
    try {
        const AccountWindow w = accountWindow(db::club(), session::DataTrabalho);
        // The window lives on as text in the two fields and consult() parses it back, so the user
        // can change either limit first. If the read fails the fields stay as they were, and
        // consult() stops should they hold no valid date.
        venc1_->setText(formatData(w.first));
        venc2_->setText(formatData(w.last));
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    socioEdit_->setFocus();
}

void MemberAccountConsultationScreen::enableEvents()
{
    ui::Screen::enableEvents();
}

// Empties the view only: socio_ and the typed number stay, so the same member can be consulted
// again.
void MemberAccountConsultationScreen::closeDatasets()
{
    view_->clear();
}

// Returns the message for a refused number, or an empty string when it is accepted. An empty field
// is accepted as "no member", which is why consult() tests for 0 itself. socio_ changes only on
// the two accepted paths; a refusal or a database failure leaves it alone.
QString MemberAccountConsultationScreen::checkMember()
{
    const QString text = socioEdit_->text().trimmed();
    if (text.isEmpty()) {
        socio_ = 0;
        return {};
    }
    bool ok = false;
    // toInt() fails on letters and on numbers too big for an int, so " 125 " gives 125 after the
    // trim, while "12a", "0" and "-3" are all refused before the database is asked.
    const int n = text.toInt(&ok);
    if (!ok || n <= 0)
        return tr("Sócio Inexistente ...");
    try {
        if (!memberExists(db::club(), n))
            return tr("Sócio Inexistente ...");
    } catch (const db::DbError &e) {
        return e.message;
    }
    socio_ = n;
    return {};
}

void MemberAccountConsultationScreen::consult()
{
    // Comes first because the check brings socio_ into line with the text in the field.
    if (!checkField(socioEdit_))
        return;
    const QDate first = parseData(venc1_->text()), last = parseData(venc2_->text());
    if (!first.isValid() || !last.isValid()) {
        // The focus goes to the first bad date: with both invalid that is venc1_, and venc2_ is
        // chosen only when venc1_ is good.
        ui::Messages::fieldError(this, tr("Data inválida ... <Enter>"));
        (first.isValid() ? venc2_ : venc1_)->setFocus();
        return;
    }
    // Equal dates pass and give a window of one day; a reversed window is answered with a beep and
    // no message.
    if (last < first) {
        ui::Messages::beep();
        venc1_->setFocus();
        return;
    }
    // An empty member field passes its check, so this is where the enquiry ends quietly, with the
    // view left as it is.
    if (socio_ == 0)
        return;
    int listed = 0;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        listed = view_->showMember(socio_, history_->isChecked(), {first, last});
        QApplication::restoreOverrideCursor();
    } catch (const db::DbError &e) {
        // Override cursors stack, so each one set needs its own restore on the failure path too;
        // it is done before the message so that the box does not open under the wait cursor.
        QApplication::restoreOverrideCursor();
        ui::Messages::error(this, e.message);
        return;
    }
    // Only the documents are counted; contacts, photo and balances are on display even when there
    // are none.
    if (listed == 0)
        ui::Messages::info(this, tr("Não tem C/Corrente ..."));
}

// The two dates are kept. Clearing the view also sets its member to 0, which stops eventFilter()
// from resetting again at the next click.
void MemberAccountConsultationScreen::reset()
{
    socio_ = 0;
    view_->clear();
    history_->setChecked(false);
    socioEdit_->clear();
    socioEdit_->setFocus();
}

void MemberAccountConsultationScreen::moreInformation()
{
    // openScreen() is passed no member number, so the number is left in the session beforehand.
    // With no member the shared number becomes 0 and no screen opens.
    session::SocioConsulta = socio_;
    if (socio_ != 0)
        shell::openScreen(QLatin1String(forms::memberFileView), this);
}

QString MemberAccountConsultationScreen::exportDocuments()
{
    // Before a consultation or after a reset the documents are closed, and an empty string comes
    // back without an export.
    if (!view_->documents()->isOpen())
        return {};
    return shell::ExportGridToSpreadsheet(view_->documentsGrid(), session::NomeEmpresa, QString(),
                                          tr("Extracto de C/ Corrente Sócio Nº : ") + QString::number(socio_));
}

bool MemberAccountConsultationScreen::eventFilter(QObject *o, QEvent *e)
{
    // A click in the member number starts again with no member.
    if (o == socioEdit_ && e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton
        && view_->socio() != 0)
        reset();
    // The click is passed on, not swallowed, so the field can still place its cursor after a
    // reset.
    return ui::Screen::eventFilter(o, e);
}

} // namespace rz::members::accounts
