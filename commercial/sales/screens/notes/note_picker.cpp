/*
 * Supplies the shared list picker with delivery and transport notes: the headers of the chosen
 * type as rows, and the lines of a note as its detail. When a row is taken for alteration,
 * checkAlteration lets the note rules decide and either hands the key back, refuses with a message
 * or stays in the list. chosen() then gives that key as a NoteKey.
 */
#include "note_picker.h"

#include "commercial/sales/rules/documents/documents.h"
#include "commercial/sales/rules/notes/note_lines.h"
#include "platform/core/db.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"

namespace rz::commercial::sales {

namespace {

DocumentListPicker::Form form()
{
    // The types, captions and object names match by position: "1" is the delivery note with
    // RadGuiRem, "2" the transport note with RadGuiTrn.
    return {QLatin1String(DeliveryNotePicker::formCode),
            DeliveryNotePicker::tr("Guias de Remessa e de Transporte"),
            {QStringLiteral("1"), QStringLiteral("2")},
            {DeliveryNotePicker::tr("Guias de Remessa"), DeliveryNotePicker::tr("Guias de Transporte")},
            {QStringLiteral("RadGuiRem"), QStringLiteral("RadGuiTrn")},
            {DeliveryNotePicker::tr("TD"),
             DeliveryNotePicker::tr("Docum.Nº"),
             DeliveryNotePicker::tr("Data Emis."),
             DeliveryNotePicker::tr("Cliente Nº"),
             DeliveryNotePicker::tr("Nome do Cliente"),
             DeliveryNotePicker::tr("Qtd. Total")}};
}

} // namespace

DeliveryNotePicker::DeliveryNotePicker(DeliveryNotes &notes, int serie, bool mayAlter, QWidget *parent)
    : DocumentListPicker(form(), mayAlter, parent), notes_(notes), serie_(serie)
{
    // Loading waits for this constructor: while the base is being built, its virtual calls cannot
    // reach readRows here, and notes_ is not yet bound.
    reload();
}

std::optional<NoteKey> DeliveryNotePicker::chosen() const
{
    return pickedAs<NoteKey>();
}

QList<PickerRow> DeliveryNotePicker::readRows(const QString &tipdoc)
{
    QList<PickerRow> rows;
    for (const NoteHeader &h : notes_.list(tipdoc, serie_))
        rows.append({{h.key.tipdoc, h.key.serie, h.key.docnro}, h.datemi, h.clinro, h.clinom,
                     report::formatValue(h.ttotqtd, report::Format::Number, 2)});
    return rows;
}

QList<PickerLine> DeliveryNotePicker::readLines(const PickedKey &key)
{
    QList<PickerLine> lines;
    for (const NoteLine &l : NoteLines(db::club(), notes_.settings(), QString()).lines({key.tipdoc, key.serie, key.docnro}))
        lines.append({l.artigo, l.designacao, l.tiporeg == QLatin1String("O") ? QString() : shortNumber(l.quantid), l.unvend});
    return lines;
}

DocumentListPicker::Take DeliveryNotePicker::checkAlteration(PickedKey &key, QString &refusal)
{
    // The note is taken in the user's own series: one of a higher series is refused.
    const NoteKey own{key.tipdoc, serie_, key.docnro};
    NotePick p = notes_.pickCheck(own);
    // An invoiced note is taken only after a Yes. The second check carries that answer and can
    // still refuse for another reason.
    if (p == NotePick::InvoicedAsk) {
        if (!ui::Messages::ask(this, DeliveryNotes::pickMessage(p), ui::Messages::Enter::No))
            return Take::Stay;
        p = notes_.pickCheck(own, true);
    }
    if (p != NotePick::Ok) {
        refusal = DeliveryNotes::pickMessage(p);
        return Take::Refused;
    }
    key.serie = serie_;
    return Take::Yes;
}

} // namespace rz::commercial::sales
