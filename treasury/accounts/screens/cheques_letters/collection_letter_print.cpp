/*
 * Turns built collection letters into a printed report and ends their run. Each letter becomes one
 * master row, holding the customer's address and the body text; its index in the vector, LETTER,
 * separates the pages and finds the letter's documents for the lines below. The body comes from an
 * HTML file or the built-in text, reduced to plain text with bold markers. printCollectionLetters
 * drives it all through deliverThenEnd, which also reports whether the pages were delivered.
 */
#include "collection_letter_print.h"
#include "cheque_print.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <cmath>

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/core/settings.h"
#include "platform/report/letterhead.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "treasury/accounts/rules/cheques_letters/letter_bodies.h"

namespace rz::treasury::accounts {

using namespace rz::report;

// Works by successive replacements whose order matters. For example "<p>A</p>", a line feed and
// "<p>B<br>C</p>" give A, an empty line, B, a line break and C; the breaks left by the last
// paragraph go in the final trim.
QString letterBodyFromHtml(const QString &html)
{
    const auto ci = QRegularExpression::CaseInsensitiveOption;
    QString s = html;
    // Line feeds of the source are only spacing in HTML, so they go first; later they could not be
    // told from the breaks made out of <br> and </p>.
    s.replace(QRegularExpression(QStringLiteral("\\s*\\n\\s*")), QStringLiteral(" "));
    s.replace(QRegularExpression(QStringLiteral("<br\\s*/?>\\s*"), ci), QStringLiteral("\n"));
    s.replace(QRegularExpression(QStringLiteral("</p>\\s*"), ci), QStringLiteral("\n\n"));
    // The bold tags become markers before the general removal of tags below, which would otherwise
    // drop them and lose the bold.
    s.replace(QRegularExpression(QStringLiteral("<b>"), ci), QString(QChar(kBoldOn)));
    s.replace(QRegularExpression(QStringLiteral("</b>"), ci), QString(QChar(kBoldOff)));
    s.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    // Entities are decoded after the tags are gone, so a typed &lt;b&gt; stays as the visible text
    // <b> instead of being removed as markup.
    s.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    s.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    s.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    // Last of the entities: &amp;lt; must end as the text &lt;, and decoding the ampersand earlier
    // would turn it into <.
    s.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    // A space left after a break, for instance from the source's indentation, would push the
    // printed line to the right.
    s.replace(QRegularExpression(QStringLiteral("\n +")), QStringLiteral("\n"));
    // The control characters of typed text are dropped: only the bold markers stay.
    s.remove(QRegularExpression(QStringLiteral("[\\x00-\\x01\\x04-\\x08\\x0b-\\x1f]")));
    return s.trimmed();
}

QString collectionLetterBody(const QString &carta)
{
    // A refused number gives an empty body before any path is built from it.
    if (!CollectionLetters::checkLetterNumber(carta).isEmpty())
        return {};
    // The file name is made of the checked letter number only.
    QFile f(folderPath(QStringLiteral("C:\\Velmorad\\cartascob\\")) + QLatin1Char('/') + carta + QStringLiteral(".html"));
    // A file that is absent or cannot be opened falls back to the built-in body, chosen by number:
    // "03" looks for 03.html, then for body 3. An existing but empty file counts as found and
    // gives an empty body.
    if (f.open(QIODevice::ReadOnly))
        return letterBodyFromHtml(QString::fromUtf8(f.readAll()));
    return letterBodyFromHtml(builtInLetterBody(carta.toInt()));
}

namespace {

// The letters as rows: the customer's block read now, each letter on its own (a customer deleted
// since gets an empty block, never another letter's).
QVector<QVariantMap> letterRows(const QVector<CollectionLetter> &letters, const QString &localidade)
{
    const QSqlDatabase db = db::club();
    QVector<QVariantMap> rows;
    for (int i = 0; i < letters.size(); ++i) {
        const CollectionLetter &l = letters.at(i);
        QVariantMap m;
        // The index, not the customer number, identifies the letter, so two letters to one
        // customer would still be separate groups.
        m.insert(QStringLiteral("LETTER"), i);
        m.insert(QStringLiteral("CLIENTE"), l.cliente);
        m.insert(QStringLiteral("VALTOT"), l.total.toDouble());
        m.insert(QStringLiteral("DATELINE"), CollectionLetters::dateLine(localidade, l.data));
        const auto address = CollectionLetters::address(db, l.cliente);
        // When the customer is not found the address and body keys stay out of the row, and FOUND
        // tells the top band to hide the rest.
        m.insert(QStringLiteral("FOUND"), address.has_value());
        if (address) {
            m.insert(QStringLiteral("NOME"), address->nome);
            m.insert(QStringLiteral("MORADA1"), address->morada1);
            m.insert(QStringLiteral("MORADA2"), address->morada2);
            m.insert(QStringLiteral("POSTAL"), address->postal);
            // An empty piece first: the body is always laid out with its box as its clip.
            m.insert(QStringLiteral("BODY"), boldPiece(QString()) + collectionLetterBody(l.carta));
        }
        rows.push_back(m);
    }
    return rows;
}

} // namespace

// Builds the whole form but does not lay it out. The customers' addresses are read here, through
// letterRows, so a database failure can leave this function and the caller must be ready for it.
std::unique_ptr<Report> collectionLettersForm(const QVector<CollectionLetter> &letters, const QString &localidade)
{
    auto r = std::make_unique<Report>(QCoreApplication::translate("CollectionLetterPrint", "Cartas de Cobrança"));
    r->setPaper(QPageSize::A4, QPageLayout::Portrait);
    r->setMargins(5, 6, 5, 6);
    r->setSource(RowsSource::fromMaps(letterRows(letters, localidade)));
    // A new LETTER value starts a new page, which keeps every letter on pages of its own.
    Group &g = r->addGroup(QStringLiteral("LETTER"));
    g.newPage = true;

    // The top of the letter.
    Band &top = r->detail(142.35);
    LetterheadPlacement place;
    place.logo = {0.26, 0.53, 67.73, 25.14};
    place.lines = {5.82, 26.72};
    addLetterhead(*r, top, place, LetterheadRule::Full);
    top.label({112.18, 40.22, 85, 4.5}, QCoreApplication::translate("CollectionLetterPrint", "Exmo(s) Sr(s).")).named(QStringLiteral("exmos")).size(8).bold();
    top.field({112.18, 46.57, 85, 4.5}, QStringLiteral("NOME")).size(8).bold();
    top.field({112.18, 51.59, 85, 4.5}, QStringLiteral("MORADA1")).size(8);
    top.field({112.18, 56.36, 85, 4.5}, QStringLiteral("MORADA2")).size(8);
    top.field({112.18, 61.38, 85, 4.5}, QStringLiteral("POSTAL")).size(8);
    top.field({19.05, 80.43, 120, 4.5}, QStringLiteral("DATELINE")).size(8).bold();
    // The body's box ends at 93.13 + 40.48 = 133.61 mm, just above the caption row at 135.47. A
    // longer body file needs this box, the captions and the band height changed together.
    top.field({2.12, 93.13, 195.00, 40.48}, QStringLiteral("BODY")).size(12).wrapped();
    // The boxes adjoin: each left is the previous left plus its width, as in 19.05 + 21.96 =
    // 41.01, and the last ends at 156.37 + 25.00 = 181.37, where the line over the total ends too.
    // Changing one width moves all the boxes after it, and the detail columns below must follow.
    // The captions are only marked for translation here and translated in the loop.
    const struct {
        double left, width;
        const char *caption;
    } caps[] = {{19.05, 21.96, QT_TRANSLATE_NOOP("CollectionLetterPrint", "DOCUMENTO")}, {41.01, 19.05, QT_TRANSLATE_NOOP("CollectionLetterPrint", "NÚMERO")},          {60.06, 25.14, QT_TRANSLATE_NOOP("CollectionLetterPrint", "DATA EMISSÃO")},
                {85.20, 21.16, QT_TRANSLATE_NOOP("CollectionLetterPrint", "DATA VENCIM.")}, {106.36, 18.52, QT_TRANSLATE_NOOP("CollectionLetterPrint", "Nº DIAS")}, {124.88, 31.49, QT_TRANSLATE_NOOP("CollectionLetterPrint", "VALOR DOCUMENTO")},
                {156.37, 25.00, QT_TRANSLATE_NOOP("CollectionLetterPrint", "P/ LIQUIDAR")}};
    for (const auto &c : caps) {
        top.box({c.left, 135.47, c.width, 5.82});
        top.label({c.left, 135.47, c.width, 5.82}, QCoreApplication::translate("CollectionLetterPrint", c.caption)).size(7).bold().center();
    }
    top.onBeforePrint([](Context &c) {
        if (c.value(QStringLiteral("FOUND")).toBool())
            return;
        // A customer that no longer exists: no letterhead, no address, no body.
        c.setVisible(QStringLiteral("exmos"), false);
        c.setVisible(QStringLiteral("lh_logo"), false);
        for (int i = 1; i <= 8; ++i)
            c.setVisible(QStringLiteral("lh_line%1").arg(i), false);
    });

    // The chased documents.
    SubDetail &sd = r->addSubDetail([letters](const Row &m) {
        // Runs once the form is laid out, after collectionLettersForm has returned, hence the
        // captured copy of the letters. An index out of range gives no lines. Amounts print
        // without their sign, so -120.50 shows as 120.50, and days are rounded to whole ones, 12.5
        // becoming 13.
        QVector<QVariantMap> lines;
        const int i = m.value(QStringLiteral("LETTER")).toInt();
        if (i >= 0 && i < letters.size())
            for (const LetterDocument &d : letters.at(i).documents)
                lines.push_back({{QStringLiteral("DESCRICAO"), d.descricao},
                                 {QStringLiteral("DOCNRO"), d.docnro},
                                 {QStringLiteral("DATEMI"), d.datemi},
                                 {QStringLiteral("DATVENC"), d.datvenc},
                                 {QStringLiteral("NRDIAS"), qint64(std::llround(d.nrdias))},
                                 {QStringLiteral("VALDOC"), (d.valdoc < Money4() ? -d.valdoc : d.valdoc).toDouble()},
                                 {QStringLiteral("VALAPAGAR"), (d.valapagar < Money4() ? -d.valapagar : d.valapagar).toDouble()}});
        return RowsSource::fromMaps(lines);
    });
    // The total and the closing words sit in this sub-detail's footer, so it is asked to print
    // even for a letter with no lines.
    sd.printIfEmpty = true;
    Band &line = sd.detail(4.23);
    line.field({19.05, 0, 21.96, 4.23}, QStringLiteral("DESCRICAO")).size(8);
    line.field({41.01, 0, 17.5, 4.23}, QStringLiteral("DOCNRO"), Format::Integer).size(8).right();
    line.date({62.0, 0, 22, 4.23}, QStringLiteral("DATEMI")).size(8);
    line.date({87.0, 0, 19, 4.23}, QStringLiteral("DATVENC")).size(8);
    line.field({106.36, 0, 16, 4.23}, QStringLiteral("NRDIAS"), Format::Integer).size(8).right();
    line.money({124.88, 0, 29, 4.23}, QStringLiteral("VALDOC")).size(8);
    line.money({156.37, 0, 23, 4.23}, QStringLiteral("VALAPAGAR")).size(8);

    // The end of the letter.
    Band &end = sd.footer(38.89);
    end.hline(1, 19.05, 181.37);
    end.label({110, 3, 20, 5}, QCoreApplication::translate("CollectionLetterPrint", "TOTAL ")).size(9).bold();
    end.label({130, 3, 8, 5}, QCoreApplication::translate("CollectionLetterPrint", " € ")).size(9).bold();
    // The total belongs to the letter, not to a document line, so it is taken from the master row.
    end.money({138, 3, 41.37, 5}, [](const Context &c) { return c.master().value(QStringLiteral("VALTOT")).toDouble(); })
        .size(9)
        .bold();
    end.label({19.05, 14, 60, 5}, QCoreApplication::translate("CollectionLetterPrint", "Atentamente")).size(9);
    end.label({19.05, 32, 60, 3}, QCoreApplication::translate("CollectionLetterPrint", "Processado por Computador")).size(6);
    return r;
}

bool printCollectionLetters(QWidget *parent, const QString &util, const QVector<CollectionLetter> &letters)
{
    // The form is built inside the callback, so a failure reading an address is shown and the run
    // is still ended, as not delivered.
    return deliverThenEnd(
        parent, [&] { return collectionLettersForm(letters, session::LocalidadeEmpresa)->layout(); }, lettersPreviewAnswer,
        [&](bool delivered) { CollectionLetters::end(db::club(), util, letters, delivered); });
}

} // namespace rz::treasury::accounts
