// TFACFPR1082: the member value movements of one year on one landscape page.
#include "ageing_reports_print.h"

#include <QCoreApplication>

#include "platform/core/money.h"
#include "members/accounts/rules/ageing/value_movements.h"
#include "platform/core/session.h"
#include "platform/report/report.h"

namespace rz::members::accounts {

using namespace rz::report;

namespace {

const double kCaption = 45, kQtd = 16, kValor = 30;
double groupX(int c) { return kCaption + c * (kQtd + kValor); }

QString cellText(MovementCell::Show show, double v, bool count)
{
    switch (show) {
    case MovementCell::Blank:
        return QString();
    case MovementCell::Dashes:
        return QStringLiteral("  --- ");
    case MovementCell::Value:
        break;
    }
    if (count)
        return formatValor(double(qRound64(v)), 0);
    return formatValue(v, Format::Money);
}

} // namespace

std::unique_ptr<Report> valueMovementsReport(const ValueMovements &m)
{
    const int y = m.year;
    const QString captions[kMovementRows] = {QCoreApplication::translate("TFACFPR1082", "Ano de ") + QString::number(y),     QCoreApplication::translate("TFACFPR1082", "Ano de ") + QString::number(y - 1),
                                             QCoreApplication::translate("TFACFPR1082", "Ano de ") + QString::number(y - 2), QCoreApplication::translate("TFACFPR1082", "Ano de ") + QString::number(y - 3),
                                             QCoreApplication::translate("TFACFPR1082", "Anos anteriores"),                  QCoreApplication::translate("TFACFPR1082", "PENALIDADES"),
                                             QCoreApplication::translate("TFACFPR1082", "Soma")};
    auto src = std::make_shared<RowsSource>();
    QStringList fields{QStringLiteral("BLOCO"), QStringLiteral("RUBRICA"), QStringLiteral("LINHA")};
    for (int c = 0; c < kMovementCols; ++c)
        fields << QStringLiteral("Q%1").arg(c) << QStringLiteral("V%1").arg(c);
    src->setFields(fields);
    const struct {
        QString name;
        const MovementBlock *block;
    } blocks[] = {{QCoreApplication::translate("TFACFPR1082", "JOIAS"), &m.joias}, {QCoreApplication::translate("TFACFPR1082", "QUOTAS"), &m.quotas}, {QCoreApplication::translate("TFACFPR1082", "TOTAL"), &m.total}};
    for (const auto &b : blocks)
        for (int r = 0; r < kMovementRows; ++r) {
            QVector<QVariant> row{b.name, captions[r], r};
            for (int c = 0; c < kMovementCols; ++c) {
                const MovementCell &cell = b.block->at(r, c);
                row << cellText(cell.qtdShow, cell.qtd, true) << cellText(cell.valorShow, cell.valor.toDouble(), false);
            }
            src->addRow(row);
        }

    auto r = std::make_unique<Report>(QCoreApplication::translate("TFACFPR1082", "Mapa de Saldos por Idades "));
    r->setPaper(QPageSize::A4, QPageLayout::Landscape);
    r->setMargins(10, 10, 10, 10);
    r->setSource(src);

    Band &ph = r->pageHeader(30);
    ph.label({0, 0, 180, 6}, session::EmpNomSessao).bold().size(11);
    ph.label({0, 7, 277, 7}, QCoreApplication::translate("TFACFPR1082", "MAPA DE MOVIMENTAÇÃO COM SÓCIOS NO ANO ") + QString::number(y)).bold().size(13).center();
    ph.hline(16);
    ph.label({0, 17, kCaption, 11}, QCoreApplication::translate("TFACFPR1082", "Rubricas")).bold();
    const QString groups[kMovementCols] = {QCoreApplication::translate("TFACFPR1082", "Saldos Iniciais"), QCoreApplication::translate("TFACFPR1082", "Processadas"), QCoreApplication::translate("TFACFPR1082", "Cobradas"), QCoreApplication::translate("TFACFPR1082", "Excluidas"),
                                           QCoreApplication::translate("TFACFPR1082", "Saldo Final")};
    for (int c = 0; c < kMovementCols; ++c) {
        ph.label({groupX(c), 17, kQtd + kValor, 5}, groups[c]).bold().center();
        ph.label({groupX(c), 23, kQtd, 5}, QCoreApplication::translate("TFACFPR1082", "Qtd")).bold().right();
        ph.label({groupX(c) + kQtd, 23, kValor, 5}, QCoreApplication::translate("TFACFPR1082", "Valor")).bold().right();
    }
    ph.hline(29);

    Group &g = r->addGroup(QStringLiteral("BLOCO"));
    g.header(8).field({0, 1.5, 100, 6}, QStringLiteral("BLOCO")).bold().size(10);

    Band &d = r->detail(5.5);
    d.field({2, 0, kCaption - 2, 5.5}, QStringLiteral("RUBRICA")).named(QStringLiteral("rubrica"));
    for (int c = 0; c < kMovementCols; ++c) {
        d.field({groupX(c), 0, kQtd, 5.5}, QStringLiteral("Q%1").arg(c)).right().named(QStringLiteral("q%1").arg(c));
        d.field({groupX(c) + kQtd, 0, kValor, 5.5}, QStringLiteral("V%1").arg(c)).right().named(QStringLiteral("v%1").arg(c));
    }
    d.onBeforePrint([](Context &c) {
        if (c.value(QStringLiteral("LINHA")).toInt() != kRowSum)
            return;
        c.element(QStringLiteral("rubrica")).bold();
        for (int i = 0; i < kMovementCols; ++i) {
            c.element(QStringLiteral("q%1").arg(i)).bold();
            c.element(QStringLiteral("v%1").arg(i)).bold();
        }
    });
    addStandardFooter(*r);
    return r;
}

} // namespace rz::members::accounts
