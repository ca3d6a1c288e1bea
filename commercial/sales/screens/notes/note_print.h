#pragma once
// Print form of delivery and transport notes: each queued copy on pages of its own, numbered from
// 1, with the letterhead, the note, the copy name, the customer and the delivery conditions on
// every page, the lines (article, designation, quantity and unit) and the total quantity at the
// end of the copy. The print run asks first, queues the copies of the note's type, previews them
// and empties the user's queue again.
#include <QVariantMap>
#include <QVector>
#include <functional>
#include <memory>

#include "commercial/sales/rules/notes/delivery_notes.h"
#include "platform/report/report.h"

class QWidget;

namespace rz::commercial::sales {

// One record per copy: the note's header and the copy name (VIA).
QVector<QVariantMap> noteCopies(const DeliveryNotes &notes, const NoteKey &key);
std::unique_ptr<report::Report> noteReport(const QVector<QVariantMap> &copies);

// Tests answer the preview instead of a user: true = the pages went to a printer or a file.
inline std::function<bool(const report::Document &)> notePreviewAnswer;

// "Emissão do Documento !!! Confirma ?", then the copies; true when the pages were delivered.
bool printNote(QWidget *parent, DeliveryNotes &notes, const NoteKey &key);

} // namespace rz::commercial::sales
