/*
 * Lets the user choose a range of parties and an order, shows the parties in that range, and
 * produces the map as a report or a spreadsheet. The accepted range is kept in sel_, which feeds
 * the list, the report and the export alike; the field checks copy a number into it only when they
 * accept it. The order is read from the radio buttons again before each query. Opening sets the
 * defaults first and then goes through reactivated(), which checks the parameters, fills the
 * fields and reads the list.
 */
#include "treasury/accounts/screens/ageing/ageing_maps.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "commercial/tables/rules/params.h"
#include "common/accounts/screens/account_report_helpers.h"
#include "common/accounts/screens/order_choice.h"
#include "platform/core/dataset.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"
#include "shell/screens/spreadsheet_export.h"
#include "treasury/accounts/rules/ageing/ageing_analysis.h"
#include "treasury/accounts/rules/parameters/parameters.h"
#include "treasury/accounts/screens/ageing/ageing_map_print.h"
#include "treasury/accounts/screens/account_party_fields.h"
#include "platform/ui/type_ahead.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::accounts {

using ui::Messages;

// The range fields, the print button and the box of parties come from PartyListScreen; this
// constructor places them and adds the order, the option for parties without responsibility and
// the export.
AgeingMapScreen::AgeingMapScreen(Side side, QWidget *parent)
    : PartyListScreen(side, side == Side::Customer ? QLatin1String(forms::customerAgeingMap) : QLatin1String(forms::supplierAgeingMap), parent)
{
    const bool cust = side == Side::Customer;
    sel_.side = side;

    auto *lay = new QVBoxLayout(this);
    auto *top = new QGridLayout;
    top->addWidget(new QLabel(cust ? tr("Do Cliente : ") : tr("Do Fornecedor : "), this), 0, 0);
    top->addWidget(first_, 0, 1);
    top->addWidget(new QLabel(cust ? tr("ao : ") : tr("ao Fornecedor : "), this), 0, 2);
    top->addWidget(last_, 0, 3);
    const rz::accounts::OrderChoice order = rz::accounts::makeOrderChoice(this, cust ? tr("Ordenação ?") : QString());
    num_ = order.numeric;
    alfa_ = order.alphabetic;
    top->addWidget(order.box, 0, 4);
    lay->addLayout(top);

    lay->addWidget(selectedPartiesBox(), 1);

    resp_ = new QCheckBox(cust ? tr("Clientes s/ Responsabilidade") : tr("Fornec.(s) s/ Respons.?"), this);
    resp_->setObjectName(QStringLiteral("ChkResp"));
    resp_->setToolTip(cust ? tr("Imprimir Clientes S/ Responsabilidade") : tr("Imprimir Fornecedores S/ Responsabilidade"));
    const rz::accounts::PrintRow bottom = rz::accounts::addPrintRow(this, lay, tr("Imprimir"), tr("Terminar"), [this] { print(); });
    bottom.row->insertWidget(0, resp_);
    print_ = bottom.print;
    print_->setToolTip(tr("Imprimir"));
    excel_ = rz::accounts::addExportButton(bottom, tr("&Excel"), tr("Impressão para Excel"), [this] { exportSheet(); });
    // clicked is emitted for the user's action and not by setChecked(), so setting the default
    // order in openDatasets() causes no extra read of the list.
    connect(num_, &QRadioButton::clicked, this, [this] { rebuild(); });
    connect(alfa_, &QRadioButton::clicked, this, [this] { rebuild(); });
    addFieldCheck(first_, [this] { return checkFirst(); });
    addFieldCheck(last_, [this] { return checkLast(); });
    resize(640, 540);
}

void AgeingMapScreen::setLanguage()
{
    setWindowTitle(side_ == Side::Customer ? tr("Mapa de Saldos por Idades ( Clientes )") : tr("Mapa de Saldos por Idades ( Fornecedores )"));
}

// The texts are lookup keys for the rights, and the two sides spell theirs differently ("p/Idades"
// and "por Idades"), so neither can be derived from the other.
void AgeingMapScreen::readGrants()
{
    const auto g = side_ == Side::Customer ? rights::ReadAcessosUtil(QStringLiteral("RerAre C/C - Clientes"), QStringLiteral("Mapa de Saldos p/Idades"))
                                           : rights::ReadAcessosUtil(QStringLiteral("RerAre C/C - Fornecedores"), QStringLiteral("Mapa de Saldos por Idades"));
    print_->setVisible(g.imprimir);
}

// Stops at the first set of parameters not found, so the user gets one message at a time. A
// database error takes the same path: its text becomes the reason for refusing to open.
bool AgeingMapScreen::parametersExist()
{
    const bool cust = side_ == Side::Customer;
    QString missing;
    try {
        const QSqlDatabase db = db::club();
        if (!commercial::parGerExists(session::AnoTrabalho))
            missing = cust ? tr("PARÂMETROS GERAIS (GESTÃO COMERCIAL), NÃO ESTÃO DEFINIDOS !!!") : tr("Parâmetros Gerais (Gestão Comercial), não definidos ...");
        else if (!CurrentAccountParameters::exists(db, ParamSide::Customers, session::AnoTrabalho))
            missing = cust ? tr("PARÂMETROS GERAIS (TESOURARIA), NÃO ESTÃO DEFINIDOS !!!") : tr("Parâmetros Gerais (Tesouraria), não definidos ...");
    } catch (const db::DbError &e) {
        missing = e.message;
    }
    if (missing.isEmpty())
        return true;
    refuseToOpen(missing);
    return false;
}

// The defaults go into sel_ before reactivated() is called, because that method fills the fields
// from sel_. The range 1 to 99999999 covers every code of up to eight digits.
void AgeingMapScreen::openDatasets()
{
    sel_.first = 1;
    sel_.last = 99999999;
    resp_->setChecked(false);
    num_->setChecked(true);
    reactivated();
}

// Runs at opening and again on return to the screen. The fields are rewritten from sel_, so a
// number that was typed but refused gives way to the last accepted one.
void AgeingMapScreen::reactivated()
{
    if (!parametersExist())
        return;
    first_->setText(QString::number(sel_.first));
    last_->setText(QString::number(sel_.last));
    rebuild();
    first_->setFocus();
}

// Text that is not a number converts to 0, so it is refused by the same test as an empty field or
// a typed 0. An accepted number goes into sel_ before rebuild(), which reads it from there.
QString AgeingMapScreen::checkFirst()
{
    const QString t = first_->text().trimmed();
    if (t.isEmpty() || t.toLongLong() == 0)
        return tr("Digite de (1...99999999)");
    sel_.first = t.toInt();
    rebuild();
    return {};
}

// Compares with the accepted lower end in sel_, not with the text of the first field. With
// sel_.first at 200, typing 100 is refused and sel_.last keeps its earlier value; 200 is accepted
// and gives a range of one code.
QString AgeingMapScreen::checkLast()
{
    const QString t = last_->text().trimmed();
    if (t.isEmpty() || t.toLongLong() == 0)
        return tr("Digite de (1...99999999)");
    const int last = t.toInt();
    if (last < sel_.first) {
        // Refused: the map keeps the range the list shows.
        Messages::beep();
        Messages::error(this, side_ == Side::Customer ? tr("Selecção Inválida") : tr("Selecção Inválida ..."));
        // The check runs while the focus is moving, so the jump back to the first field waits
        // until that event is over. The empty result follows because the message has already been
        // shown here.
        rz::ui::afterCurrentEvent(first_, [this] { first_->setFocus(); });
        return {};
    }
    sel_.last = last;
    rebuild();
    return {};
}

// The statement and its parameters are both built from sel_, so the order must be stored before
// either is asked for.
void AgeingMapScreen::rebuild()
{
    sel_.byName = alfa_->isChecked();
    readParties(ageingMapPartiesSql(sel_), ageingMapParams(sel_));
}

// Reads the amounts afresh from the database instead of using the list on screen, which holds only
// the parties. The report is owned here and is destroyed when the try block ends, after
// showReport() has returned. If the read fails, the message replaces the report and the focus
// still returns to the first field.
void AgeingMapScreen::print()
{
    sel_.byName = alfa_->isChecked();
    try {
        const AgeingMapData data = readAgeingMap(db::club(), sel_);
        auto r = ageingMapReport(sel_, data, resp_->isChecked(), false);
        rz::accounts::showReport(*r, this);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
    first_->setFocus();
}

// Builds the sheet from a query of its own rather than from the report layout, so a column added
// to the map has to be added here too. The result stays empty when the database fails.
QString AgeingMapScreen::exportSheet()
{
    sel_.byName = alfa_->isChecked();
    const bool cust = side_ == Side::Customer;
    QString file;
    try {
        Dataset ds(db::Club);
        ds.setSql(ageingMapSheetSql(sel_, resp_->isChecked()));
        for (const auto &p : ageingMapParams(sel_))
            ds.setParam(p.first, p.second);
        ds.setRowKey({QStringLiteral("CODIGO")});
        ds.open();
        // One heading per amount, in the order of analysisColumn(); the loop below pairs them by
        // index, so heads needs at least kMapAmounts entries.
        const QStringList heads = {tr("No Prazo"), tr("0 a 30 Dias"), tr("30 a 60 Dias"), tr("60 a 90 Dias"), tr("90 a 120 Dias"),
                                   tr("120 a 180 Dias"), tr("+ de 180 Dias"), cust ? tr("Chq.Pré-Dat.") : tr("Chq.Pré-Datados")};
        QList<shell::SheetColumn> cols = {{QStringLiteral("CODIGO"), cust ? tr("Cli. Nº") : tr("Forn. Nº"), 10, shell::SheetColumn::Integer},
                                          {QStringLiteral("SIGLA"), tr("Nome "), 20, shell::SheetColumn::Text},
                                          {QStringLiteral("RESPTOT"), tr("Resp.Total"), 14, shell::SheetColumn::Decimal}};
        for (int i = 0; i < kMapAmounts; ++i)
            cols.append({analysisColumn(i), heads[i], 14, shell::SheetColumn::Decimal});
        file = shell::ExportGridToSpreadsheet(ds, cols, QString(), QString(), windowTitle(), this);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
    first_->setFocus();
    return file;
}

} // namespace rz::treasury::accounts
