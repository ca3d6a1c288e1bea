#pragma once
// TGTSFPR077: supplier cheques on pre-printed A4 sheets of three, placed at fixed positions and
// shifted by the run's left and top margins (mm).
#include <QString>
#include <QVariantMap>
#include <QVector>
#include <functional>
#include <memory>

class QWidget;

namespace rz::report {
class Document;
class Report;
}

namespace rz::treasury::accounts {

struct ChequeRun;

// The form over rows of Cheques::printRows.
std::unique_ptr<rz::report::Report> chequeForm(const QVector<QVariantMap> &rows, double leftMm, double topMm);

// Tests answer the preview here: the laid-out pages in, whether they were printed out.
inline std::function<bool(const rz::report::Document &)> chequePreviewAnswer;

// The last step of a cheque run and of a letter run: lays the pages out, shows them in the preview
// (or gives them to the test's answer) and then always ends the run with whether they went to a
// printer or a PDF. True when delivered and ended; database failures are shown.
bool deliverThenEnd(QWidget *parent, const std::function<rz::report::Document()> &layout,
                    const std::function<bool(const rz::report::Document &)> &answer, const std::function<void(bool delivered)> &end);

// Shows the run's pages in the preview and ends the run: true when they went to a printer or a
// PDF (the cheques are then numbered and marked printed). Database failures are shown.
bool printChequeRun(QWidget *parent, const ChequeRun &run, double leftMm, double topMm);

} // namespace rz::treasury::accounts
