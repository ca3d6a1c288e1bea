// TFACFPR1068 / TFACFPR1068A (dues notification letter and statement) and TFACFPR1080 /
// TFACFPR1080A (collection letter, first and second pages). The letters are written in
// Portuguese whatever the session language: they go to the members.
#include "ageing_reports_print.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/report/letterhead.h"
#include "platform/report/report.h"

namespace rz::members::accounts {

using namespace rz::report;

namespace {

// Height of one text line and also the step from one line to the next; the positions below are
// built up from it.
const double kLine = 5.0;
// Usable width of the page: A4 is 210 mm wide and letterReport sets margins of 10 on each side,
// which leaves 190. A change to those margins has to be made here as well.
const double kWidth = 190.0;

std::shared_ptr<RowsSource> rowsOf(const LetterSelection &s)
{
    // Serves both the member list of a report and the document list of one member, which is
    // queried again for each master row.
    QSqlQuery q = db::exec(db::club(), s.sql, s.params);
    auto src = RowsSource::fromQuery(q);
    // The source must have taken its rows from q by now, because finish ends the use of this
    // result and q itself goes away on return.
    q.finish();
    return src;
}

// The logo alone (company 1's picture, read when the report starts; none when the file is missing).
void addLogo(Report &r, Band &band, const QRectF &rect)
{
    // Both callbacks share this object, and their copies of the pointer keep it alive after the
    // function returns. The before-report step has to fill it first, as the image callback only
    // asks for the path.
    auto lh = std::make_shared<Letterhead>();
    r.onBeforeReport([lh] {
        lh->read();
        lh->ShowCabecalho(LetterheadRule::BoldOnly);
    });
    band.image(rect, [lh](const Context &) { return lh->logoPath(); });
}

// Text lines one under the other from y; returns the y after the last.
double lines(Band &b, double y, const QStringList &texts, double x = 0, bool bold = false)
{
    // Each text takes one line, even an empty one. Two texts from y = 0 land at 0 and 5, and 10 is
    // returned; callers add another kLine to leave a blank line.
    for (const QString &t : texts) {
        // The width shrinks by the indent so that the right edge stays at 190: an indent of 20
        // leaves 170.
        b.label({x, y, kWidth - x, kLine}, t).bold(bold);
        y += kLine;
    }
    return y;
}

// A field of the member's row. A group header printed again at the top of a further page is
// laid out while a document line is current: the member is then its master row.
QString memberText(const Context &c, const QString &field)
{
    QVariant v = c.value(field);
    // Only a missing or null value falls back to the master row; an empty but non-null text is
    // kept as it is. Null in both rows gives an empty string.
    if (!v.isValid() || v.isNull())
        v = c.master().value(field);
    return v.toString();
}

// The addressee block at the right of the page, from the member's row.
double addressee(Band &b, double y, bool withAo)
{
    // The block is 85 wide, so it ends at 105 + 85 = 190, level with the full-width lines.
    const double x = 105;
    if (withAo) {
        b.label({x, y, 85, kLine}, QStringLiteral("Ao"));
        y += kLine;
    }
    // Each field keeps its line even when blank, so the height depends on withAo alone: from y = 0
    // the function returns 30 with "Ao" and 25 without it.
    for (const char *f : {"NOMESOCIO", "MORADA", "MORADA1"}) {
        // The lambda runs later, when the row is laid out, so it captures its own copy of the
        // field name.
        const QString field = QString::fromLatin1(f);
        b.expr({x, y, 85, kLine}, [field](const Context &c) { return memberText(c, field); });
        y += kLine;
    }
    b.expr({x, y, 85, kLine}, [](const Context &c) {
        return memberText(c, QStringLiteral("CODPOSTAL")) + QLatin1Char(' ') + memberText(c, QStringLiteral("LOCALIDADE"));
    });
    y += kLine;
    b.expr({x, y, 85, kLine}, [](const Context &c) { return memberText(c, QStringLiteral("PAIS")); });
    return y + kLine;
}

// Places the number on the left and returns the element, so a caller could style it further. It
// reads through memberText because it is also used in group headers that are printed again.
Element &memberNumber(Band &b, double y)
{
    // CODIGO passes through an integer: leading zeros disappear, and a text that is not a number
    // prints as 0.
    return b.expr({0, y, 90, kLine}, [](const Context &c) {
                return QStringLiteral("SÓCIO Nº ") + QString::number(memberText(c, QStringLiteral("CODIGO")).toLongLong());
            })
        .bold();
}

// Column headings of the document lists.
void documentHeadings(Band &b, double y)
{
    // These x positions must agree with the document lines of the reports below, which start their
    // columns at 0, 37 and 118. The value heading at 160 is left to the caller because its wording
    // differs between the letters.
    b.label({0, y, 35, kLine}, QStringLiteral("Data de Emissão")).bold();
    b.label({37, y, 79, kLine}, QStringLiteral("Descritivo")).bold();
    b.label({118, y, 42, kLine}, QStringLiteral("Data de Vencimento")).bold();
    b.hline(y + kLine);
}

// The penalty lines of the fee tables that charge one: "Quotas - <rule>", "Jóias - <rule>".
QStringList penaltyLines(const LetterPenalties &p)
{
    // An empty rule text stands for a table that charges no penalty, so the list has none, one or
    // two lines and the space it takes varies.
    QStringList l;
    if (!p.quota.isEmpty())
        l << QStringLiteral("Quotas - ") + p.quota;
    if (!p.joia.isEmpty())
        l << QStringLiteral("Jóias - ") + p.joia;
    return l;
}

// The foot of a letter's document list: the total, then the note on the penalties not counted,
// as the fee tables define them (no note when neither table charges one). Returns where the next
// line goes.
double totalAndPenaltyNote(Band &gf, const LetterContext &ctx, const QString &note)
{
    gf.hline(1);
    gf.label({100, 2, 58, kLine}, QStringLiteral("Total ... : ")).bold().right();
    // The total comes from its own field, VALOR, not from the SVALAPAGAR of the document lines.
    gf.money({160, 2, 30, kLine}, QStringLiteral("VALOR")).bold();
    double y = 12;
    if (!ctx.penalties.any())
        return y;
    gf.label({0, y, 15, kLine}, QStringLiteral("Nota :")).bold();
    gf.label({15, y, 175, kLine}, note);
    y += kLine;
    return lines(gf, y, penaltyLines(ctx.penalties), 15);
}

// Page setup shared by the four reports. The source is not set here: each caller has to give the
// report its members.
std::unique_ptr<Report> letterReport(const QString &title)
{
    auto r = std::make_unique<Report>(title);
    r->setPaper(QPageSize::A4, QPageLayout::Portrait);
    r->setMargins(10, 10, 10, 10);
    // An empty selection of members prints nothing, rather than a letter without an addressee.
    r->setPrintIfEmpty(false);
    return r;
}

} // namespace

// Builds a one-page letter per member: the letterhead is in the page header and the whole text in
// the detail band, which is laid out once for each row of the selection. Most lines are fixed
// labels set now; the member's fields and the dues value are worked out during printing.
std::unique_ptr<Report> duesLettersReport(const LetterSelection &members, const LetterContext &ctx)
{
    auto r = letterReport(QStringLiteral("Notificação do Lançamento de Quotas"));
    r->setSource(rowsOf(members));
    Band &ph = r->pageHeader(66);
    addLetterhead(*r, ph, LetterheadPlacement{}, LetterheadRule::BoldOnly);

    Group &g = r->addGroup(QStringLiteral("CODIGO"));
    // Starts each member on a new page, so that every letter can be sent on its own.
    g.newPage = true;

    const QDate wd = ctx.workingDate;
    const QString year = QString::number(wd.year());
    const ClubParticulars club = ctx.club;
    const QString penalty = ctx.penalties.quota;

    Band &d = r->detail(200);
    // The running y places everything that follows. With "Ao" the addressee ends at 30, the number
    // goes at 32, the date at 42, the subject at 52, the salutation at 62 and the text starts at
    // 72.
    double y = addressee(d, 0, true);
    memberNumber(d, y + 2);
    y += 2 * kLine + 2;
    d.label({0, y, kWidth, kLine}, letterDateLine(club.localCartaClube, duesLetterDate(wd))).named(QStringLiteral("data"));
    y += 2 * kLine;
    d.label({0, y, kWidth, kLine}, QStringLiteral("ASSUNTO : Processamento da quota anual de ") + year).bold().named(QStringLiteral("assunto"));
    y += 2 * kLine;
    d.label({0, y, kWidth, kLine}, QStringLiteral("Exmo(a). Senhor(a),"));
    y += 2 * kLine;
    d.label({0, y, kWidth, kLine}, QStringLiteral("Vimos por este meio informá-lo do processamento da quota anual referente ao "));
    y += kLine;
    // The dues value: the member's first processed instalment of the year, blank without one.
    d.expr({0, y, kWidth, kLine}, [year](const Context &c) {
         // Runs a query for each member while the line is laid out. The year is captured by value
         // because this function has returned by then.
         const QVariant v = duesValue(db::club(), c.value(QStringLiteral("CODIGO")).toInt(), year);
         // Without a value the sentence still prints, with nothing between "no valor de" and the
         // euro sign.
         const QString value = v.isValid() && !v.isNull() ? formatValor(v.toDouble()) : QString();
         return QStringLiteral("ano de ") + year + QStringLiteral(" no valor de ") + value
             + QStringLiteral("€, encontrando-se em pagamento durante o primeiro");
     }).named(QStringLiteral("valor"));
    y += kLine;
    // Continues the sentence begun in the two lines above, so no blank line comes between. The
    // breaks are made by hand, one label per line, and a change of wording may mean moving words
    // between lines.
    y = lines(d, y,
              {QStringLiteral("trimestre do ano, ou seja, até ao próximo dia 31 de Março. Se  entretanto  já procedeu"),
               QStringLiteral("ao seu pagamento, desde já agradecemos e pedimos desculpa por esta carta.")});
    y += kLine;
    y = lines(d, y,
              {QStringLiteral("Caso ainda não o tenha efectuado, poderá proceder ao pagamento através do "),
               QStringLiteral("envio de cheque para:")});
    // An address field left blank still takes its line, so the text below does not move.
    y = lines(d, y, {club.nomeClube, club.moradaClube, club.apartadoClube, club.codPostalClube}, 20, true);
    y += kLine;
    y = lines(d, y, {QStringLiteral("ou então se preferir, através de transferência  bancária para a conta :")});
    y = lines(d, y, {club.bancoClube, QStringLiteral("NIB: ") + club.nibClube}, 20, true);
    y += kLine;
    y = lines(d, y,
              {QStringLiteral("NÃO ESQUECENDO, independentemente do modo efectuado, de mencionar sempre o "),
               QStringLiteral("seu NR DE SÓCIO que encontra-se no inicio desta carta.")});
    y += kLine;
    y = lines(d, y,
              {QStringLiteral("Lembramos os sócios que encontram-se com suspensão parcial temporária dos "),
               QStringLiteral("seus direitos e deveres, que o não pagamento atempado no vencimento da quota "),
               QStringLiteral("implica automaticamente a anulação da situação e como tal o processamento da "),
               QStringLiteral("quota por inteiro.")});
    // The dues penalty as the dues table defines it; nothing said when it charges none.
    y += kLine;
    // Last block of the letter, so the y it returns is not needed and leaving it out shifts
    // nothing.
    if (!penalty.isEmpty())
        lines(d, y,
              {QStringLiteral("Informamos ainda que, a partir do seu vencimento será devido uma "),
               QStringLiteral("penalização no montante de ") + penalty + QStringLiteral(" no pagamento.")});
    return r;
}

// Builds an account statement per member: introduction and column headings in the group header,
// one line per open document from the sub-detail, then total and closing in the group footer.
std::unique_ptr<Report> duesStatementsReport(const LetterSelection &members, const LetterContext &ctx)
{
    auto r = letterReport(QStringLiteral("Notificação do Lançamento de Quotas, Extracto"));
    r->setSource(rowsOf(members));
    Band &ph = r->pageHeader(28);
    addLogo(*r, ph, {0, 0, 45, 25});

    Group &g = r->addGroup(QStringLiteral("CODIGO"));
    g.newPage = true;
    // A list that runs over to another page gets its introduction and headings again. The member's
    // number is then laid out with a document as the current row, which is the case memberText
    // handles.
    g.reprintHeader = true;
    Band &gh = g.header(52);
    double y = lines(gh, 0,
                     {QStringLiteral("De acordo com os estatutos em vigor, o sócio que encontrar-se com quatro "),
                      QStringLiteral("anos de quotas por liquidar será automaticamente excluído no final do ano de sócio, o "),
                      QStringLiteral("que certamente muito lamentaríamos.")});
    y += 2;
    y = lines(gh, y,
              {QStringLiteral("Assim, e a título meramente informativo, transcrevemos o extracto da conta "),
               QStringLiteral("corrente em aberto com o clube nesta data:")});
    y += 3;
    memberNumber(gh, y);
    // The number is at 30 and the headings at 40, with the rule under them at 45, inside the
    // header's height of 52. Longer text above needs a taller header.
    y += kLine + 5;
    documentHeadings(gh, y);
    gh.label({160, y, 30, kLine}, QStringLiteral("Valor €")).bold().right();

    // Called with the member's row as master; the query for the open documents is made from its
    // CODIGO.
    SubDetail &sd = r->addSubDetail([](const Row &m) {
        const LetterSelection s = openDocuments(m.value(QStringLiteral("CODIGO")).toInt());
        return rowsOf(s);
    });
    Band &dl = sd.detail(kLine);
    dl.date({0, 0, 35, kLine}, QStringLiteral("DATEMI"));
    dl.field({37, 0, 79, kLine}, QStringLiteral("OBSERV"));
    dl.date({118, 0, 40, kLine}, QStringLiteral("DATVENC"));
    dl.money({160, 0, 30, kLine}, QStringLiteral("SVALAPAGAR"));

    const ClubParticulars club = ctx.club;
    Band &gf = g.footer(92);
    // With two penalty lines this returns 27; the closing text then starts at 32 and the signature
    // lands at 62, within the footer's 92.
    y = totalAndPenaltyNote(gf, ctx, QStringLiteral("não considera possíveis penalizações por atrasos na liquidação:"));
    y += kLine;
    y = lines(gf, y,
              {QStringLiteral("No caso de necessitar de qualquer esclarecimento adicional, poderá sempre "),
               QStringLiteral("contactar  o  clube  através  do  envio  de  carta  ou  então  através  do  e-mail ") + club.emailClube});
    y += kLine;
    y = lines(gf, y, {QStringLiteral("Sem outro assunto, apresentamos os nossos melhores cumprimentos.")});
    y += 2 * kLine;
    // Indented by 80, so the signature stands towards the right.
    lines(gf, y, {QStringLiteral("A Direcção do ") + club.nomeClube}, 80);
    return r;
}

// First page of the collection letter: the opening is in the group header, the overdue documents
// follow as sub-detail and the footer starts the payment instructions. These end by announcing the
// account that collectionSecondPagesReport prints at its top, so the two texts must be changed
// together.
std::unique_ptr<Report> collectionLettersReport(const LetterSelection &members, const LetterContext &ctx)
{
    auto r = letterReport(QStringLiteral("Notificação do Lançamento de Quotas"));
    r->setSource(rowsOf(members));
    Band &ph = r->pageHeader(28);
    addLogo(*r, ph, {0, 0, 45, 25});

    const QDate wd = ctx.workingDate;
    const ClubParticulars club = ctx.club;
    Group &g = r->addGroup(QStringLiteral("CODIGO"));
    g.newPage = true;
    // A long list repeats the whole opening on the next page, addressee and subject included, and
    // not just the column headings.
    g.reprintHeader = true;
    Band &gh = g.header(108);
    // No "Ao" here, so the addressee ends at 25 and the rest follows 5 higher than in the dues
    // letter: date at 37, subject at 47, salutation at 57, text at 67. The column headings come at
    // 87, within the header's 108.
    double y = addressee(gh, 0, false);
    memberNumber(gh, y + 2);
    y += 2 * kLine + 2;
    gh.label({0, y, kWidth, kLine}, letterDateLine(club.localCartaClube, collectionLetterDate(wd))).named(QStringLiteral("data"));
    y += 2 * kLine;
    gh.label({0, y, kWidth, kLine}, QStringLiteral("ASSUNTO: Valores por liquidar")).bold();
    y += 2 * kLine;
    gh.label({0, y, kWidth, kLine}, QStringLiteral("Exmo(a). Senhor(a),"));
    y += 2 * kLine;
    y = lines(gh, y,
              {QStringLiteral("Informámos  que de acordo  com a  informação  existente no nosso  sistema,"),
               QStringLiteral("encontram-se   valores  por  liquidar  na vossa conta  corrente  com o  ") + club.nomeClube
                   + QStringLiteral(", "),
               QStringLiteral("nomeadamente:")});
    y += kLine;
    documentHeadings(gh, y);
    gh.label({160, y, 30, kLine}, QStringLiteral("Valor")).bold().right();

    SubDetail &sd = r->addSubDetail([wd](const Row &m) {
        // The working date is captured by value, since this query runs for each member during
        // printing, after the function has returned.
        return rowsOf(overdueDocuments(m.value(QStringLiteral("CODIGO")).toInt(), wd));
    });
    Band &dl = sd.detail(kLine);
    // Uses the short letter form, where the statement prints the date field directly. A null date
    // reaches shortLetterDate as an invalid QDate.
    dl.expr({0, 0, 35, kLine}, [](const Context &c) { return shortLetterDate(c.value(QStringLiteral("DATEMI")).toDate()); });
    dl.field({37, 0, 79, kLine}, QStringLiteral("OBSERV"));
    dl.expr({118, 0, 40, kLine}, [](const Context &c) { return shortLetterDate(c.value(QStringLiteral("DATVENC")).toDate()); });
    dl.money({160, 0, 30, kLine}, QStringLiteral("SVALAPAGAR"));

    Band &gf = g.footer(82);
    // With two penalty lines the instructions start at 32, the address at 42 and the last line at
    // 67, within the footer's 82.
    y = totalAndPenaltyNote(gf, ctx, QStringLiteral("não se consideram possíveis penalizações por atrasos na liquidação: "));
    y += kLine;
    y = lines(gf, y,
              {QStringLiteral("Poderá  efectuar  a  liquidação  dos  montantes  em  divida  através  do envio  de "),
               QStringLiteral("cheque para:")});
    y = lines(gf, y, {club.nomeClube, club.moradaClube, club.apartadoClube, club.codPostalClube}, 20, true);
    y += kLine;
    lines(gf, y, {QStringLiteral("ou então, se preferir, através de transferência bancária para a conta:")});
    return r;
}

// Second page of the collection letter, with the same text for all members. Nothing in it shows
// the member's number or name, so a printed sheet can be matched to its first page only by its
// place in the run.
std::unique_ptr<Report> collectionSecondPagesReport(const LetterSelection &members, const LetterContext &ctx)
{
    auto r = letterReport(QStringLiteral("Notificação do Lançamento de Quotas, Extracto"));
    r->setSource(rowsOf(members));
    Band &ph = r->pageHeader(30);
    addLogo(*r, ph, {0, 0, 45, 25});
    Group &g = r->addGroup(QStringLiteral("CODIGO"));
    // Still needed although no field of the member is printed: it gives one sheet for each member
    // selected.
    g.newPage = true;

    const ClubParticulars club = ctx.club;
    Band &d = r->detail(150);
    // Completes the sentence that ends the first page, which is why the bank and account number
    // come first, without an introduction.
    double y = lines(d, 0, {club.bancoClube, QStringLiteral("NIB: ") + club.nibClube}, 20, true);
    y += kLine;
    y = lines(d, y,
              {QStringLiteral("Independentemente do modo de pagamento, mencionar sempre o seu NÚMERO DE"),
               QStringLiteral("SÓCIO que se encontra no inicio desta carta.")});
    y += kLine;
    y = lines(d, y,
              {QStringLiteral("Se já procedeu ao pagamento, desde já agradecemos e pedimos que ignore "),
               QStringLiteral("esta carta.")});
    y += kLine;
    // The penalties as the fee tables define them, one line each; nothing said when neither charges one.
    if (ctx.penalties.any()) {
        // Entry 0 is the introduction and the penalties follow it, so the loop below starts at 1.
        QStringList pen{QStringLiteral("O pagamento após o vencimento implica uma penalização:")};
        if (!ctx.penalties.quota.isEmpty())
            pen << QStringLiteral("referente às quotas, de ") + ctx.penalties.quota;
        if (!ctx.penalties.joia.isEmpty())
            pen << QStringLiteral("referente à jóia, de ") + ctx.penalties.joia;
        // Adds a dash in front and punctuation behind: with two penalties the first ends in ";"
        // and the second in "."; a single one ends in ".".
        for (int i = 1; i < pen.size(); ++i)
            pen[i] = QStringLiteral("- ") + pen[i] + (i + 1 < pen.size() ? QStringLiteral(";") : QStringLiteral("."));
        y = lines(d, y, pen);
        // The blank line is added only along with the penalty block, so leaving that out does not
        // open a double gap.
        y += kLine;
    }
    y = lines(d, y,
              {QStringLiteral("De acordo com os estatutos, ao fim de quatro anos de quotas por liquidar o "),
               QStringLiteral("sócio será automaticamente excluído.")});
    y += kLine;
    y = lines(d, y,
              {QStringLiteral("No caso de necessitar de qualquer esclarecimento adicional, poderá sempre "),
               QStringLiteral("contactar o clube através do envio de carta ou do e-mail ") + club.emailClube});
    y += kLine;
    y = lines(d, y, {QStringLiteral("Sem outro assunto, apresentamos os nossos melhores cumprimentos.")});
    // Two steps rather than one leave extra room between the greeting and the signature.
    y += 2 * kLine;
    lines(d, y, {QStringLiteral("A Direcção do ") + club.nomeClube}, 80);
    return r;
}

} // namespace rz::members::accounts
