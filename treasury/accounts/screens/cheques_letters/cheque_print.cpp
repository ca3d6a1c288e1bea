/*
 * Lays supplier cheques out three to a sheet and closes the cheque run according to what became of
 * the pages. printChequeRun hands deliverThenEnd two callbacks, one reading the rows and building
 * the pages through chequeForm, the other finishing the run. The collection letters use the same
 * deliverThenEnd, so both kinds of run end by one path.
 */
#include "cheque_print.h"

#include <QCoreApplication>

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "treasury/accounts/rules/cheques_letters/cheques.h"

namespace rz::treasury::accounts {

using namespace rz::report;

namespace {

// Positions in the band (mm), per cheque: top, middle, bottom.
const double kBoxTop[3] = {19.84, 105.83, 190.50};
const double kPlaceTop[3] = {29.10, 115.36, 200.03};
const double kPlaceLeft[3] = {84.67, 84.67, 86.78};
const double kDateTop[3] = {38.10, 124.09, 208.76};
const double kPayeeTop[3] = {45.77, 130.97, 217.49};
const double kWordsTop[3] = {52.92, 138.11, 224.63};
const double kDigitLeft[8] = {79.64, 84.93, 90.49, 96.31, 102.13, 107.95, 113.77, 119.59};
const double kCentsLeft[2] = {125.68, 131.50};
const double kDateLeft[8] = {90.49, 96.31, 102.13, 107.95, 113.77, 119.59, 126.47, 131.76};
constexpr double kBoxW = 2.65, kBoxH = 4.50;
// The full band fits an A4 sheet of 297 mm up to a top margin of 31.88 mm; with 40 mm it shrinks
// to 297 - 40 - 0.01 = 256.99 mm.
constexpr double kBandHeight = 265.11;

} // namespace

std::unique_ptr<Report> chequeForm(const QVector<QVariantMap> &rows, double leftMm, double topMm)
{
    auto r = std::make_unique<Report>(QCoreApplication::translate("ChequePrint", "Emissão de Cheques"));
    r->setPaper(QPageSize::A4, QPageLayout::Portrait);
    r->setMargins(leftMm, topMm, 0, 0);
    r->setPrintIfEmpty(false);
    r->setSource(RowsSource::fromMaps(rows));
    // One sheet per row: the band takes what the sheet leaves below the top margin.
    Band &d = r->detail(std::min(kBandHeight, r->paperSize().height() - topMm - 0.01));
    // Field names carry the cheque's place on the sheet, 1 to 3, and a box index from 0: the
    // middle cheque takes T2_0 to T2_7, C2_0, C2_1, L2, D2_0 to D2_7, P2 and W2. The rows must use
    // exactly these keys.
    for (int k = 0; k < 3; ++k) {
        const QString n = QString::number(k + 1);
        for (int i = 0; i < 8; ++i)
            d.field({kDigitLeft[i], kBoxTop[k], kBoxW, kBoxH}, QStringLiteral("T%1_%2").arg(n).arg(i)).size(10).center();
        for (int i = 0; i < 2; ++i)
            d.field({kCentsLeft[i], kBoxTop[k], kBoxW, kBoxH}, QStringLiteral("C%1_%2").arg(n).arg(i)).size(10).center();
        d.field({kPlaceLeft[k], kPlaceTop[k], 46.83, kBoxH}, QStringLiteral("L") + n).size(10).center();
        for (int i = 0; i < 8; ++i)
            d.field({kDateLeft[i], kDateTop[k], kBoxW, kBoxH}, QStringLiteral("D%1_%2").arg(n).arg(i)).size(10).center();
        d.field({4.23, kPayeeTop[k], 150, 4.5}, QStringLiteral("P") + n).size(8).bold();
        d.field({4.23, kWordsTop[k], 125.15, 8.73}, QStringLiteral("W") + n).size(8).wrapped();
    }
    return r;
}

bool deliverThenEnd(QWidget *parent, const std::function<Document()> &layout, const std::function<bool(const Document &)> &answer,
                    const std::function<void(bool delivered)> &end)
{
    bool delivered = false;
    try {
        Document doc = layout();
        delivered = answer ? answer(doc) : previewDelivered(std::move(doc), parent);
    } catch (const db::DbError &e) {
        ui::Messages::error(parent, e.message);
        delivered = false;
    }
    // Outside the first try on purpose: a database failure while laying out leaves delivered
    // false, and the run is still ended with that. If ending fails, the answer is false even when
    // the pages went out.
    try {
        end(delivered);
    } catch (const db::DbError &e) {
        ui::Messages::error(parent, e.message);
        return false;
    }
    return delivered;
}

bool printChequeRun(QWidget *parent, const ChequeRun &run, double leftMm, double topMm)
{
    const QSqlDatabase db = db::club();
    // The rows are read inside the layout callback, so a database failure there is shown and the
    // run still finishes as not delivered. Capturing by reference works because both callbacks run
    // before deliverThenEnd returns.
    return deliverThenEnd(
        parent,
        [&] {
            const QVector<QVariantMap> rows = Cheques::printRows(db, run.util, run.chqnro, session::LocalidadeEmpresa);
            return chequeForm(rows, leftMm, topMm)->layout();
        },
        chequePreviewAnswer, [&](bool delivered) { Cheques::finish(db, run, delivered); });
}

} // namespace rz::treasury::accounts
