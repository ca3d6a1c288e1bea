/*
 * Prints a note by way of a queue of copies. printNote asks for confirmation, queues the copies,
 * has noteCopies turn each queued one into a map of header values, lays out the report that
 * noteReport builds from those maps and shows the preview. The note's lines are not in the maps:
 * the report reads them from the database by the note's key, and the map's PRICES and DECIMAIS
 * decide how their prices appear.
 */
#include "note_print.h"

#include <QCoreApplication>
#include <algorithm>

#include "commercial/sales/rules/notes/note_lines.h"
#include "commercial/sales/screens/prints/sales_copy_header.h"
#include "commercial/tables/rules/articles.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/report/preview.h"
#include "platform/ui/messages.h"

namespace rz::commercial::sales {

using namespace rz::report;

namespace {
// Gives the free functions below a tr() with a translation context of its own.
struct NoteForm {
    Q_DECLARE_TR_FUNCTIONS(NoteForm)
};
} // namespace

// Returns one map per queued copy, in queue order. The copies differ only in VIA and PRICES; an
// unknown note gives an empty list, which printNote takes as nothing to preview.
QVector<QVariantMap> noteCopies(const DeliveryNotes &notes, const NoteKey &key)
{
    QVector<QVariantMap> out;
    const auto h = notes.header(key);
    if (!h)
        return out;
    const QString localidade = postalLocality(h->codpostal.trimmed()).value_or(QString());
    // Prices go on every copy for a customer who wants them, else only on the copy the year's
    // parameters name.
    const bool customerPrices = customerWantsPrices(db::club(), h->clinro);
    const NotePrintSettings p = readNotePrintSettings(db::club(), session::AnoTrabalho, key.tipdoc);
    const QString &priceCopy = p.priceCopy, &closing = p.closing;
    const int decimals = p.decimals;
    for (const QString &via : notes.queuedCopies(key)) {
        QVariantMap m;
        m[QStringLiteral("TIPDOC")] = key.tipdoc;
        m[QStringLiteral("SERIE")] = key.serie;
        m[QStringLiteral("DOCNRO")] = key.docnro;
        m[QStringLiteral("TITULO")] = key.tipdoc == QLatin1String("2") ? QStringLiteral("G.TRANSPORTE") : QStringLiteral("G.REMESSA");
        // With a priceCopy of "2" and a customer who does not ask for prices, only the copy whose
        // VIA is "2" shows them. An empty priceCopy matches no copy, not even one with an empty
        // name.
        m[QStringLiteral("PRICES")] = customerPrices || (!priceCopy.isEmpty() && via == priceCopy);
        m[QStringLiteral("DECIMAIS")] = decimals;
        m[QStringLiteral("CLOSING")] = closing.trimmed();
        m[QStringLiteral("VIA")] = via;
        m[QStringLiteral("DATEMI")] = h->datemi;
        m[QStringLiteral("CLINRO")] = h->clinro;
        m[QStringLiteral("CLINOM")] = h->clinom;
        m[QStringLiteral("MORADA1")] = h->morada1;
        m[QStringLiteral("MORADA2")] = h->morada2;
        // The outer trim removes the joining space when the postal code or the locality is blank;
        // the joined values below do the same.
        m[QStringLiteral("LOCALIDADE")] = (h->codpostal.trimmed() + QLatin1Char(' ') + localidade).trimmed();
        m[QStringLiteral("NIF")] = (h->sigla.trimmed() + QLatin1Char(' ') + h->nif.trimmed()).trimmed();
        m[QStringLiteral("DESC_MORADA1")] = h->descMorada1;
        m[QStringLiteral("DESC_MORADA2")] = h->descMorada2;
        m[QStringLiteral("DESC_LOCAL")] = (h->descCodpostal.trimmed() + QLatin1Char(' ') + h->descLocalidade.trimmed()).trimmed();
        m[QStringLiteral("METEXPEDICAO")] = h->metexpedicao;
        m[QStringLiteral("VIATURA")] = h->viatura;
        // The time is added only when it is valid, so a departure with a date alone ends after the
        // date.
        m[QStringLiteral("SAIDA")] = (formatValue(h->datasaida, Format::Date) + QLatin1Char(' ')
                                      + (h->horasaida.isValid() ? h->horasaida.time().toString(QStringLiteral("HH:mm")) : QString()))
                                         .trimmed();
        m[QStringLiteral("TTOTQTD")] = h->ttotqtd;
        m[QStringLiteral("OBSERV")] = (h->observ1.trimmed() + QLatin1Char(' ') + h->observ2.trimmed()).trimmed();
        out.append(m);
    }
    return out;
}

std::unique_ptr<Report> noteReport(const QVector<QVariantMap> &copies)
{
    auto r = std::make_unique<Report>(NoteForm::tr("Emissão de Guias"));
    Group &g = setUpSalesCopies(*r);
    r->setSource(RowsSource::fromMaps(copies));
    const double W = r->contentWidth();
    // Shared by the header and footer functions, which run after this function has returned; a
    // local map captured by reference would be gone by then.
    auto copy = std::make_shared<QVariantMap>();
    Band &h = g.header(100);
    // A header printed again on a further page has no row of its own: it shows the copy kept.
    addSalesCopyHeader(*r, h, {[copy](const QString &f) { return copy->value(f); },
                               [copy] { return copy->value(QStringLiteral("NIF")).toString(); }});
    // Puts the current copy into the shared map before the header prints. The expressions read
    // only that map, so they show the right copy only if this runs first; an index outside the
    // list leaves the last copy in place.
    h.onBeforePrint([copy, copies](Context &c) {
        const int i = c.row().index();
        if (i >= 0 && i < copies.size())
            *copy = copies.at(i);
    });
    const auto F = [copy](const QString &f) { return [copy, f](const Context &) { return copy->value(f).toString(); }; };
    h.label({0, 70, 95, 4.5}, NoteForm::tr("Local de Descarga")).bold();
    h.expr({0, 74.5, 95, 4.5}, F(QStringLiteral("DESC_MORADA1")));
    h.expr({0, 79, 95, 4.5}, F(QStringLiteral("DESC_MORADA2")));
    h.expr({0, 83.5, 95, 4.5}, F(QStringLiteral("DESC_LOCAL")));
    h.expr({100, 70, W - 100, 4.5}, [copy](const Context &) { return NoteForm::tr("Expedição : ") + copy->value(QStringLiteral("METEXPEDICAO")).toString(); });
    h.expr({100, 74.5, W - 100, 4.5}, [copy](const Context &) { return NoteForm::tr("Viatura : ") + copy->value(QStringLiteral("VIATURA")).toString(); });
    // The departure only when the note has one.
    h.expr({100, 79, W - 100, 4.5}, [copy](const Context &) {
        const QString saida = copy->value(QStringLiteral("SAIDA")).toString().trimmed();
        return saida.isEmpty() ? QString() : NoteForm::tr("Saída : ") + saida;
    });
    // The left edges 0, 31, 132 and 163 and the widths are repeated in the detail band below, so
    // both have to change together to keep the headings over their columns.
    h.label({0, 92, 30, 5}, NoteForm::tr("Cód.Artigo")).bold().size(7);
    h.label({31, 92, 100, 5}, NoteForm::tr("Designação")).bold().size(7);
    h.label({132, 92, 30, 5}, NoteForm::tr("Quantidade")).bold().size(7).right();
    h.label({163, 92, W - 163, 5}, NoteForm::tr("Preço")).bold().size(7).right();
    h.hline(97.5, 0, W, 0.3);

    // Reads the note's lines for the copy in the given row, so each copy lists the same lines but
    // follows its own PRICES value.
    SubDetail &sd = r->addSubDetail([](const Row &m) {
        const bool prices = m.value(QStringLiteral("PRICES")).toBool();
        const int decimals = m.value(QStringLiteral("DECIMAIS")).toInt();
        const NoteKey k{m.value(QStringLiteral("TIPDOC")).toString(), m.value(QStringLiteral("SERIE")).toInt(), m.value(QStringLiteral("DOCNRO")).toInt()};
        QVector<QVariantMap> rows;
        for (const NoteLine &l : NoteLines(db::club(), NoteSettings{}, QString()).lines(k)) {
            QVariantMap v;
            v[QStringLiteral("ARTIGO")] = l.artigo;
            v[QStringLiteral("DESIGNACAO")] = l.designacao;
            // A text line ("O") prints its designation without quantity or price; the quantity of
            // other lines is followed by the unit.
            v[QStringLiteral("QTD")] = l.tiporeg == QLatin1String("O")
                                           ? QString()
                                           : formatValue(l.quantid, Format::Number, 2) + QLatin1Char(' ') + l.unvend.trimmed();
            v[QStringLiteral("PRECO")] = prices && l.tiporeg != QLatin1String("O") ? formatValue(l.precovenda.toDouble(), Format::Number, decimals) : QString();
            rows.append(v);
        }
        return RowsSource::fromMaps(rows);
    });
    Band &d = sd.detail(4.5);
    d.field({0, 0, 30, 4.5}, QStringLiteral("ARTIGO")).size(8);
    d.field({31, 0, 100, 4.5}, QStringLiteral("DESIGNACAO")).size(8);
    d.field({132, 0, 30, 4.5}, QStringLiteral("QTD")).size(8).right();
    d.field({163, 0, W - 163, 4.5}, QStringLiteral("PRECO")).size(8).right();
    Band &f = g.footer(30);
    f.hline(0.5, 0, W, 0.3);
    f.expr({0, 1.5, 140, 4.5}, F(QStringLiteral("OBSERV"))).size(8);
    f.expr({142, 1.5, W - 142, 5}, [copy](const Context &) {
        return NoteForm::tr("Qtd. Total : ") + formatValue(copy->value(QStringLiteral("TTOTQTD")), Format::Number, 2);
    }).bold().right();
    f.label({0, 9, 60, 4.5}, NoteForm::tr("(  O Expedido por  )"));
    f.label({70, 9, 50, 4.5}, NoteForm::tr("Data") + QStringLiteral("  ____ / ____ / ______"));
    f.label({130, 9, W - 130, 4.5}, NoteForm::tr("(  O Cliente  )")).right();
    f.expr({0, 20, W, 4}, F(QStringLiteral("CLOSING"))).size(7);
    f.label({0, 25, 80, 4}, NoteForm::tr("Processado por Computador")).size(7).italic();
    return r;
}

// Returns true only when the preview, or the function that stands in for it, reports the copies as
// delivered. A declined question, a refused queue, an empty list of copies or a database error
// gives false.
bool printNote(QWidget *parent, DeliveryNotes &notes, const NoteKey &key)
{
    if (!ui::Messages::ask(parent, NoteForm::tr("Emissão do Documento !!! Confirma ?"), ui::Messages::Enter::Yes))
        return false;
    bool delivered = false;
    try {
        if (!notes.queueCopies(key)) {
            ui::Messages::beep();
            ui::Messages::error(parent, NoteForm::tr("ERRO NA PARAMETRIZAÇÃO DAS VIAS DO DOCUMENTO"));
            return false;
        }
        const QVector<QVariantMap> copies = noteCopies(notes, key);
        if (!copies.isEmpty()) {
            // The layout is made inside the try block, so a database error while the lines are
            // being read is shown as a message too.
            Document pages = noteReport(copies)->layout();
            // notePreviewAnswer, when set, gets the laid-out pages and answers in place of the
            // preview window.
            delivered = notePreviewAnswer ? notePreviewAnswer(pages) : previewDelivered(std::move(pages), parent);
        }
        // The queue is emptied whether or not the copies were delivered, because the next print
        // queues them again.
        notes.clearQueue();
    } catch (const db::DbError &e) {
        ui::Messages::error(parent, e.message);
        return false;
    }
    return delivered;
}

} // namespace rz::commercial::sales
