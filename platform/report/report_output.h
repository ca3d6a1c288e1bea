#pragma once
// How a laid-out report reaches the user: written to a PDF, shown in the preview, or laid out
// under a gauge with "Parar" and printed (Report's exportPdf, preview and print come here).
#include <QString>

class QWidget;

namespace rz::report {

class Document;
class Report;

class ReportOutput {
public:
    // The report outlives this.
    explicit ReportOutput(Report &report);

    bool exportPdf(const QString &path, QString *error);
    void preview(QWidget *parent, bool maximised);
    bool print(QWidget *parent, bool askPrinter);

private:
    // Lays out under a gauge over `parent`; false when stopped or failed (failures shown).
    bool layoutShown(QWidget *parent, Document &doc);

    Report &report_;
};

} // namespace rz::report
