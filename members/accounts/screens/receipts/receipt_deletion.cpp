/*
 * Lists the member receipts inside a range of member numbers and a range of dates, and deletes the
 * current one after a question. Opening the data fills the default limits, reads the bank setting
 * and loads the list; when the setting can't be had, a flag makes the event set-up close the
 * screen instead, so the data must be opened before the events are enabled. Each field check keeps
 * the last accepted limit and reloads the list only when it changed. A deletion goes through the
 * receipt rules and is followed by a fresh load.
 */
#include "receipt_deletion.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "common/accounts/screens/account_report_helpers.h"
#include "members/accounts/screens/documents/member_number_field.h"
#include "members/accounts/screens/reports/account_print_common.h"
#include "members/accounts/rules/receipts/receipts.h"
#include "members/tables/screens/member_photo.h"
#include "platform/ui/readonly_grid.h"
#include "platform/core/dataset.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"
#include "shell/screens/rights_ui.h"
#include "platform/ui/type_ahead.h"

namespace rz::members::accounts {

using ui::Messages;

// Builds the fields, the grid and the buttons without reading any data. The list gets its SQL
// here, but its four parameters are bound only in openReceipts().
MemberReceiptDeletionScreen::MemberReceiptDeletionScreen(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QString::fromLatin1(formCode));
    auto *top = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    top->addLayout(g);
    auto field = [this](const char *name, int width) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setFixedWidth(width);
        return e;
    };
    edSocio1_ = field("Edit_SocioNro1", 100);
    edSocio2_ = field("Edit_SocioNro2", 100);
    edDate1_ = field("Edit_DatEmi1", 90);
    edDate2_ = field("Edit_DatEmi2", 90);
    for (QLineEdit *e : {edDate1_, edDate2_})
        e->setInputMask(QStringLiteral("99/99/9999;_"));
    // "Procura Simples" / "Procura Alfabética": the number goes into the field, the list follows
    // when the field is left.
    for (QLineEdit *e : {edSocio1_, edSocio2_})
        addMemberSearches(e, {});
    g->addWidget(new QLabel(tr("Do Sócio Nº : "), this), 0, 0);
    g->addWidget(edSocio1_, 0, 1);
    g->addWidget(new QLabel(tr("Ao Sócio Nº : "), this), 0, 2);
    g->addWidget(edSocio2_, 0, 3);
    g->addWidget(new QLabel(tr("Da Data : "), this), 1, 0);
    g->addWidget(edDate1_, 1, 1);
    g->addWidget(new QLabel(tr("À Data : "), this), 1, 2);
    g->addWidget(edDate2_, 1, 3);
    photo_ = new QLabel(this);
    photo_->setObjectName(QStringLiteral("ImageSocio"));
    photo_->setFixedSize(90, 110);
    photo_->setFrameShape(QFrame::Box);
    g->addWidget(photo_, 0, 4, 2, 1, Qt::AlignRight);
    g->setColumnStretch(4, 1);

    list_ = new Dataset(QStringLiteral("RUDEZO"), this);
    list_->setSql(receiptsForDeletionSql());
    // The receipt number identifies a row, and it is also the value deleteCurrent() hands to the
    // deletion.
    list_->setRowKey({QStringLiteral("RECIBO")});
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    grid_ = ui::makeReadOnlyGrid(this, QStringLiteral("Grid_Recibos"), list_,
                           {{QStringLiteral("RECIBO"), tr("Recibo Nº")},
                            {QStringLiteral("DATEMI"), tr("Data Emis.")},
                            {QStringLiteral("SOCIONRO"), tr("Sócio Nº"), right},
                            {QStringLiteral("NOMESOCIO"), tr("Nome do Sócio")},
                            {QStringLiteral("VALTOT"), tr("Total Recibo"), right, 2},
                            {QStringLiteral("DATDEPOSITO"), tr("Data Dep.")},
                            {QStringLiteral("NRODEPOSITO"), tr("Nº Depósito"), right},
                            {QStringLiteral("SIGLA"), tr("Banco")},
                            {QStringLiteral("TESDOCNRO"), tr("Doc.Nº (Tesour)"), right}});
    top->addWidget(grid_, 1);
    // Keeps the photo in step with the selected row; openReceipts() also calls showPhoto() itself.
    connect(list_, &Dataset::currentChanged, this, &MemberReceiptDeletionScreen::showPhoto);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const rz::accounts::DeleteButtons foot = rz::accounts::addDeleteButtons(this, buttons, tr("Eliminar"), tr("Terminar"));
    delete_ = foot.remove;
    terminar_ = foot.close;
    top->addLayout(buttons);
    connect(delete_, &QPushButton::clicked, this, &MemberReceiptDeletionScreen::deleteCurrent);
    connect(terminar_, &QPushButton::clicked, this, [this] { done(Accepted); });
    setTabOrder(edSocio1_, edSocio2_);
    setTabOrder(edSocio2_, edDate1_);
    setTabOrder(edDate1_, edDate2_);
    setTabOrder(edDate2_, grid_);
    resize(900, 560);
}

void MemberReceiptDeletionScreen::setLanguage()
{
    setWindowTitle(tr("Eliminação de Recibos"));
}

void MemberReceiptDeletionScreen::readGrants()
{
    // Only the delete button is subject to the rights here; the null arguments stand for buttons
    // this screen doesn't have.
    const rights::Grant g = rights::ReadAcessosUtil(QStringLiteral("C/Correntes"), QStringLiteral("Eliminacao de Recibos"));
    rights::DisableAcessosBotoes(g, nullptr, nullptr, delete_, nullptr);
}

void MemberReceiptDeletionScreen::openDatasets()
{
    // Both dates start at the working date, and the member numbers at their initial values of 1
    // and 999999999, so the first list covers one day for practically every member.
    date1_ = date2_ = session::DataTrabalho;
    edSocio1_->setText(QString::number(socio1_));
    edSocio2_->setText(QString::number(socio2_));
    edDate1_->setText(formatData(date1_));
    edDate2_->setText(formatData(date2_));
    const std::optional<bool> banks = receiptParameters(this, tr("Parâmetros gerais de Gestão Comercial Inexistentes ..."));
    // With no parameters there is no value for banks_, which the deletion needs, so the list is
    // not opened. The screen can't close from in here; closeNow_ leaves that to enableEvents().
    if (!banks) {
        closeNow_ = true;
        return;
    }
    banks_ = *banks;
    openReceipts();
    grid_->setFocus();
}

void MemberReceiptDeletionScreen::enableEvents()
{
    if (closeNow_) {
        // The zero timer puts the close off until control is back in the event loop, when the
        // opening sequence has finished. The field checks are not attached on this path.
        QTimer::singleShot(0, this, [this] { done(Rejected); });
        return;
    }
    addFieldCheck(edSocio1_, [this] { return checkSocio1(); });
    addFieldCheck(edSocio2_, [this] { return checkSocio2(); });
    addFieldCheck(edDate1_, [this] { return checkDate1(); });
    addFieldCheck(edDate2_, [this] { return checkDate2(); });
    ui::Screen::enableEvents();
}

void MemberReceiptDeletionScreen::openReceipts()
{
    // The list is closed before the new limits are bound, then opened again so that the query runs
    // with them. A database error is reported, and the photo is refreshed in either case.
    list_->close();
    list_->setParam(QStringLiteral(":WSOCIO1"), socio1_);
    list_->setParam(QStringLiteral(":WSOCIO2"), socio2_);
    list_->setParam(QStringLiteral(":WDATA1"), date1_);
    list_->setParam(QStringLiteral(":WDATA2"), date2_);
    try {
        list_->open();
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
    showPhoto();
}

// The lower number may be anything from 0 but must be a number; the upper one is above 0 and
// not below the lower.
QString MemberReceiptDeletionScreen::checkSocio1()
{
    bool ok = false;
    const int n = edSocio1_->text().trimmed().toInt(&ok);
    // Text that is empty or not a number fails the conversion and is refused like a negative one;
    // socio1_ then keeps its last accepted value.
    if (!ok || n < 0)
        return tr("Limite de Sócios Inválido ...");
    // Leaving the field unchanged doesn't run the query again. The lower number is not compared
    // with the upper one here: that is done when the upper field is left.
    if (n != socio1_) {
        socio1_ = n;
        openReceipts();
    }
    return {};
}

QString MemberReceiptDeletionScreen::checkSocio2()
{
    bool ok = false;
    const int n = edSocio2_->text().trimmed().toInt(&ok);
    // The refusals below deal with the message and the cursor themselves and return an empty text,
    // so no error is passed back to the caller. The focus is moved after the current event,
    // because the check runs while the focus is already changing.
    if (!ok || n == 0) {
        Messages::beep();
        rz::ui::afterCurrentEvent(edSocio2_, [this] { edSocio2_->setFocus(); });
        return {};
    }
    // With 500 as the lower number and 100 typed here, the user gets the message and the cursor
    // goes to the lower field. socio2_ and the list stay as they were.
    if (n < socio1_) {
        Messages::fieldError(this, tr("Limite de Sócios Inválido ..."));
        rz::ui::afterCurrentEvent(edSocio1_, [this] { edSocio1_->setFocus(); });
        return {};
    }
    if (n != socio2_) {
        socio2_ = n;
        openReceipts();
    }
    return {};
}

QString MemberReceiptDeletionScreen::checkDate1()
{
    const QDate d = parseData(edDate1_->text());
    if (!d.isValid())
        return tr("Limite de datas inválido ...");
    // As with the numbers, only a changed date reloads the list, and the order of the two dates is
    // left to checkDate2().
    if (d != date1_) {
        date1_ = d;
        openReceipts();
    }
    return {};
}

QString MemberReceiptDeletionScreen::checkDate2()
{
    const QDate d = parseData(edDate2_->text());
    // An unreadable date and one before the lower limit get the same message, and both send the
    // cursor to the first date. Equal dates are accepted and select a single day.
    if (!d.isValid() || d < date1_) {
        Messages::fieldError(this, tr("Limite de datas inválido ..."));
        rz::ui::afterCurrentEvent(edDate1_, [this] { edDate1_->setFocus(); });
        return {};
    }
    if (d != date2_) {
        date2_ = d;
        openReceipts();
    }
    return {};
}

void MemberReceiptDeletionScreen::showPhoto()
{
    // Without a current row the member number passed is 0.
    showMemberPhoto(photo_, list_->current() >= 0 ? list_->value(QStringLiteral("SOCIONRO")).toInt() : 0);
}

void MemberReceiptDeletionScreen::deleteCurrent()
{
    if (list_->current() < 0 || list_->rowCount() == 0) {
        Messages::beep();
        return;
    }
    // The question is written in each language as it stands.
    const QString questions[] = {QStringLiteral("Eliminação !!! Confirma ?"), QStringLiteral("Delete !!! Ok ?"),
                                 QStringLiteral("Apagar !!! Confirma ?")};
    // The language is an index into the three questions, so a value outside 0 to 2 falls back to
    // the first one; a 5, for instance, would read past the array.
    const int lang = session::LinguaActiva >= 0 && session::LinguaActiva <= 2 ? session::LinguaActiva : 0;
    if (!Messages::ask(this, questions[lang], Messages::Enter::No))
        return;
    const int recibo = list_->value(QStringLiteral("RECIBO")).toInt();
    try {
        // The rules may refuse without throwing: they return their reasons, shown one by one.
        // Account errors are shown as field messages and database errors as errors; whatever the
        // outcome, the list is loaded again below.
        const QStringList refused = Receipts(db::club(), session::DataTrabalho, banks_).remove(recibo);
        for (const QString &m : refused)
            Messages::fieldError(this, m);
    } catch (const AccountError &e) {
        Messages::fieldError(this, e.message);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
    // The position is taken before the reload closes the list, and the selection then stays near
    // the same place. Deleting the last of five rows gives row 4 with four rows left, so min(4, 3)
    // selects row 3.
    const int row = list_->current();
    openReceipts();
    if (list_->rowCount() > 0)
        list_->setCurrent(std::min(row, list_->rowCount() - 1));
}

} // namespace rz::members::accounts
