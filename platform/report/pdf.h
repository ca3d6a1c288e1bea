#pragma once
// Painting laid-out pages on any paint device (PDF writer, printer, preview) and writing PDFs.
#include <QFont>
#include <QString>
#include <QVector>

#include "platform/report/page_model.h"

class QPainter;

namespace rz::report {

QFont qfontFor(const TextStyle &s);

// Paints page n of a document; the painter's device has `dotsPerMm` device units per millimetre
// and its origin at the paper's top-left corner. fonts: qfontFor of each of doc.styles. False
// (nothing painted) when the page could not be read back from the document's spool.
bool paintPage(QPainter &p, const Document &doc, int page, double dotsPerMm, const QVector<QFont> &fonts);
QVector<QFont> fontsOf(const Document &doc);

// Writes every page to a PDF file (a document with no pages gives one blank page). On failure
// returns false with a message in the session language; a partial file is removed, and so is the
// whole file when a page cannot be read back (Spool::readFailedMessage).
bool writePdf(const Document &doc, const QString &path, QString *error = nullptr);

} // namespace rz::report
