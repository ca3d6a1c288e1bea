#include "note_picker.h"

#include "commercial/sales/rules/documents/documents.h"
#include "commercial/sales/rules/notes/note_lines.h"
#include "platform/core/db.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"

namespace rz::commercial::sales {

DocumentListPicker::Form TFACF103DOCUM::form()
{
    return {QStringLiteral("TFACF103DOCUM"),
            {QStringLiteral("1"), QStringLiteral("2")},
            {tr("Guias de Remessa"), tr("Guias de Transporte")},
            {QStringLiteral("RadGuiRem"), QStringLiteral("RadGuiTrn")}};
}

TFACF103DOCUM::TFACF103DOCUM(DeliveryNotes &notes, int serie, bool mayAlter, QWidget *parent)
    : DocumentListPicker(form(), mayAlter, parent), notes_(notes), serie_(serie)
{
    reload();
}

void TFACF103DOCUM::setLanguage()
{
    setWindowTitle(tr("Guias de Remessa e de Transporte"));
}

std::optional<NoteKey> TFACF103DOCUM::chosen() const
{
    if (const auto k = picked())
        return NoteKey{k->tipdoc, k->serie, k->docnro};
    return std::nullopt;
}

QStringList TFACF103DOCUM::listCaptions() const
{
    return {tr("TD"), tr("Docum.Nº"), tr("Data Emis."), tr("Cliente Nº"), tr("Nome do Cliente"), tr("Qtd. Total")};
}

QList<PickerRow> TFACF103DOCUM::readRows(const QString &tipdoc)
{
    QList<PickerRow> rows;
    for (const NoteHeader &h : notes_.list(tipdoc, serie_))
        rows.append({{h.key.tipdoc, h.key.serie, h.key.docnro}, h.datemi, h.clinro, h.clinom,
                     report::formatValue(h.ttotqtd, report::Format::Number, 2)});
    return rows;
}

QList<PickerLine> TFACF103DOCUM::readLines(const PickedKey &key)
{
    QList<PickerLine> lines;
    for (const NoteLine &l : NoteLines(db::club(), notes_.settings(), QString()).lines({key.tipdoc, key.serie, key.docnro}))
        lines.append({l.artigo, l.designacao, l.tiporeg == QLatin1String("O") ? QString() : shortNumber(l.quantid), l.unvend});
    return lines;
}

DocumentListPicker::Take TFACF103DOCUM::checkAlteration(PickedKey &key, QString &refusal)
{
    // The note is taken in the user's own series: one of a higher series is refused.
    const NoteKey own{key.tipdoc, serie_, key.docnro};
    NotePick p = notes_.pickCheck(own);
    if (p == NotePick::InvoicedAsk) {
        if (!ui::Messages::ask(this, DeliveryNotes::pickMessage(p)))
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
