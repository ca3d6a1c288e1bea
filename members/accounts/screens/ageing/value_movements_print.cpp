// The member value movements of one year on one landscape page.
#include "ageing_reports_print.h"

#include <QCoreApplication>

#include "platform/core/money.h"
#include "members/accounts/rules/ageing/value_movements.h"
#include "platform/core/session.h"
#include "platform/report/report.h"

namespace rz::members::accounts {

using namespace rz::report;

namespace {

// The texts of the print form.
struct ValueMovementsPrint {
    // Gives the struct a static tr() under its own translation context, so the free functions here
    // can translate without a QObject.
    Q_DECLARE_TR_FUNCTIONS(ValueMovementsPrint)
};

// Column widths in the page's units. The caption and five groups take 45 + 5 × (16 + 30) = 275,
// inside the 277 that A4 landscape leaves between side margins of 10, so widening a column soon
// runs past the edge.
const double kCaption = 45, kQtd = 16, kValor = 30;
// Left edge of column group c: group 0 starts at 45, group 2 at 45 + 2 × 46 = 137. Header and
// detail both place their cells through it, which keeps them aligned.
double groupX(int c) { return kCaption + c * (kQtd + kValor); }

// The show state is settled before the number is looked at, so a blank or dashed cell ignores
// whatever v holds. A count of 12.0 prints without decimals, while an amount goes through the
// money format.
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
    // Indexed by row number, so the order must follow the rows of MovementBlock. For 2024 the
    // first four read 2024, 2023, 2022 and 2021.
    const QString captions[kMovementRows] = {ValueMovementsPrint::tr("Ano de ") + QString::number(y),     ValueMovementsPrint::tr("Ano de ") + QString::number(y - 1),
                                             ValueMovementsPrint::tr("Ano de ") + QString::number(y - 2), ValueMovementsPrint::tr("Ano de ") + QString::number(y - 3),
                                             ValueMovementsPrint::tr("Anos anteriores"),                  ValueMovementsPrint::tr("PENALIDADES"),
                                             ValueMovementsPrint::tr("Soma")};
    auto src = std::make_shared<RowsSource>();
    // This order is a contract with addRow below: BLOCO, RUBRICA, LINHA, then Q0, V0, Q1, V1 and
    // so on. A value added in one place needs its field in the other.
    QStringList fields{QStringLiteral("BLOCO"), QStringLiteral("RUBRICA"), QStringLiteral("LINHA")};
    for (int c = 0; c < kMovementCols; ++c)
        fields << QStringLiteral("Q%1").arg(c) << QStringLiteral("V%1").arg(c);
    src->setFields(fields);
    // The blocks are pointed to, not copied; m has to live just until the loop below has turned
    // each cell into text.
    const struct {
        QString name;
        const MovementBlock *block;
    } blocks[] = {{ValueMovementsPrint::tr("JOIAS"), &m.joias}, {ValueMovementsPrint::tr("QUOTAS"), &m.quotas}, {ValueMovementsPrint::tr("TOTAL"), &m.total}};
    for (const auto &b : blocks)
        for (int r = 0; r < kMovementRows; ++r) {
            // LINHA carries the row number for the bold test at print time and has no element of
            // its own on the page.
            QVector<QVariant> row{b.name, captions[r], r};
            for (int c = 0; c < kMovementCols; ++c) {
                const MovementCell &cell = b.block->at(r, c);
                row << cellText(cell.qtdShow, cell.qtd, true) << cellText(cell.valorShow, cell.valor.toDouble(), false);
            }
            src->addRow(row);
        }

    auto r = std::make_unique<Report>(ValueMovementsPrint::tr("Mapa de Saldos por Idades "));
    r->setPaper(QPageSize::A4, QPageLayout::Landscape);
    r->setMargins(10, 10, 10, 10);
    r->setSource(src);

    Band &ph = r->pageHeader(30);
    ph.label({0, 0, 180, 6}, session::EmpNomSessao).bold().size(11);
    ph.label({0, 7, 277, 7}, ValueMovementsPrint::tr("MAPA DE MOVIMENTAÇÃO COM SÓCIOS NO ANO ") + QString::number(y)).bold().size(13).center();
    ph.hline(16);
    ph.label({0, 17, kCaption, 11}, ValueMovementsPrint::tr("Rubricas")).bold();
    const QString groups[kMovementCols] = {ValueMovementsPrint::tr("Saldos Iniciais"), ValueMovementsPrint::tr("Processadas"), ValueMovementsPrint::tr("Cobradas"), ValueMovementsPrint::tr("Excluidas"),
                                           ValueMovementsPrint::tr("Saldo Final")};
    for (int c = 0; c < kMovementCols; ++c) {
        ph.label({groupX(c), 17, kQtd + kValor, 5}, groups[c]).bold().center();
        ph.label({groupX(c), 23, kQtd, 5}, ValueMovementsPrint::tr("Qtd")).bold().right();
        ph.label({groupX(c) + kQtd, 23, kValor, 5}, ValueMovementsPrint::tr("Valor")).bold().right();
    }
    ph.hline(29);

    // The group is keyed on BLOCO, and the loop above adds all rows of one block together, so each
    // block gets a single heading.
    Group &g = r->addGroup(QStringLiteral("BLOCO"));
    g.header(8).field({0, 1.5, 100, 6}, QStringLiteral("BLOCO")).bold().size(10);

    Band &d = r->detail(5.5);
    // The elements are named so that the hook below can find them again by the same strings.
    d.field({2, 0, kCaption - 2, 5.5}, QStringLiteral("RUBRICA")).named(QStringLiteral("rubrica"));
    for (int c = 0; c < kMovementCols; ++c) {
        d.field({groupX(c), 0, kQtd, 5.5}, QStringLiteral("Q%1").arg(c)).right().named(QStringLiteral("q%1").arg(c));
        d.field({groupX(c) + kQtd, 0, kValor, 5.5}, QStringLiteral("V%1").arg(c)).right().named(QStringLiteral("v%1").arg(c));
    }
    // Runs as detail rows print and sets the sum row of a block in bold. It captures nothing, so
    // it stays valid after this function has returned the report.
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
