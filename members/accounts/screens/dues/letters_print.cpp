// TFACFPR1068 / TFACFPR1068A (dues notification letter and statement) and TFACFPR1080 /
// TFACFPR1080A (collection letter, first and second pages). The letters are written in
// Portuguese whatever the session language: they go to the members.
#include "members/accounts/screens/ageing/ageing_reports_print.h"

#include <QCoreApplication>

#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/report/letterhead.h"
#include "platform/report/report.h"

namespace rz::members::accounts {

using namespace rz::report;

namespace {

const double kLine = 5.0;
const double kWidth = 190.0;

std::shared_ptr<RowsSource> rowsOf(const LetterSelection &s)
{
    return RowsSource::fromMaps(selectionRows(db::club(), s));
}

// A page header with the logo alone at its top left (company 1's picture, read when the report
// starts; none when the file is missing).
void logoHeader(Report &r, double height)
{
    auto lh = std::make_shared<Letterhead>();
    r.onBeforeReport([lh] {
        lh->read();
        lh->ShowCabecalho(LetterheadRule::BoldOnly);
    });
    r.pageHeader(height).image({0, 0, 45, 25}, [lh](const Context &) { return lh->logoPath(); });
}

// Text lines one under the other from y; returns the y after the last.
double lines(Band &b, double y, const QStringList &texts, double x = 0, bool bold = false)
{
    for (const QString &t : texts) {
        b.label({x, y, kWidth - x, kLine}, t).bold(bold);
        y += kLine;
    }
    return y;
}

// Paragraphs one under the other from y, a blank line after each; returns the y after the last.
double paragraphs(Band &b, double y, const QList<QStringList> &texts)
{
    for (const QStringList &p : texts)
        y = lines(b, y, p) + kLine;
    return y;
}

// A field of the member's row. A group header printed again at the top of a further page is
// laid out while a document line is current: the member is then its master row.
QString memberText(const Context &c, const QString &field)
{
    QVariant v = c.value(field);
    if (!v.isValid() || v.isNull())
        v = c.master().value(field);
    return v.toString();
}

// The addressee block at the right of the page, from the member's row.
double addressee(Band &b, double y, bool withAo)
{
    const double x = 105;
    if (withAo) {
        b.label({x, y, 85, kLine}, QStringLiteral("Ao"));
        y += kLine;
    }
    for (const char *f : {"NOMESOCIO", "MORADA", "MORADA1"}) {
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

Element &memberNumber(Band &b, double y)
{
    return b.expr({0, y, 90, kLine}, [](const Context &c) {
                return QStringLiteral("SÓCIO Nº ") + QString::number(memberText(c, QStringLiteral("CODIGO")).toLongLong());
            })
        .bold();
}

// The head of a letter: the addressee (under "Ao" when asked), the member's number, the date
// line, the subject and the salutation. Returns where the text starts.
double letterOpening(Band &b, bool withAo, const QString &dateLine, const QString &subject)
{
    double y = addressee(b, 0, withAo);
    memberNumber(b, y + 2);
    y += 2 * kLine + 2;
    b.label({0, y, kWidth, kLine}, dateLine).named(QStringLiteral("data"));
    y += 2 * kLine;
    b.label({0, y, kWidth, kLine}, subject).bold().named(QStringLiteral("assunto"));
    y += 2 * kLine;
    b.label({0, y, kWidth, kLine}, QStringLiteral("Exmo(a). Senhor(a),"));
    return y + 2 * kLine;
}

// How to pay: the text on cheques over the club's postal address (indented in bold), a blank
// line, the text on transfers. Returns where the account goes.
double howToPay(Band &b, double y, const QStringList &byCheque, const QString &byTransfer, const ClubParticulars &club)
{
    y = lines(b, y, byCheque);
    y = lines(b, y, {club.nomeClube, club.moradaClube, club.apartadoClube, club.codPostalClube}, 20, true) + kLine;
    return lines(b, y, {byTransfer});
}

// The club's bank and account number for transfers, indented in bold; returns the y after it.
double clubAccount(Band &b, double y, const ClubParticulars &club)
{
    return lines(b, y, {club.bancoClube, QStringLiteral("NIB: ") + club.nibClube}, 20, true);
}

// The end of a letter from `y`: where to ask (the line after "No caso de necessitar ..."), the
// greeting and the board's signature.
void letterClosing(Band &b, double y, const QString &contact, const ClubParticulars &club)
{
    y = paragraphs(b, y,
                   {{QStringLiteral("No caso de necessitar de qualquer esclarecimento adicional, poderá sempre "), contact},
                    {QStringLiteral("Sem outro assunto, apresentamos os nossos melhores cumprimentos.")}});
    lines(b, y + kLine, {QStringLiteral("A Direcção do ") + club.nomeClube}, 80);
}

// The member's documents as a list under headings at `y` of the group header: issue date,
// description, due date and value (headed `valueTitle`). Dates in the short letter form or as
// the usual date.
void documentList(Report &r, Band &header, double y, const QString &valueTitle,
                  std::function<std::shared_ptr<RowSource>(const Row &)> documents, bool shortDates)
{
    header.label({0, y, 35, kLine}, QStringLiteral("Data de Emissão")).bold();
    header.label({37, y, 79, kLine}, QStringLiteral("Descritivo")).bold();
    header.label({118, y, 42, kLine}, QStringLiteral("Data de Vencimento")).bold();
    header.hline(y + kLine);
    header.label({160, y, 30, kLine}, valueTitle).bold().right();

    Band &dl = r.addSubDetail(std::move(documents)).detail(kLine);
    auto date = [&dl, shortDates](const QRectF &rect, const QString &field) {
        if (shortDates)
            dl.expr(rect, [field](const Context &c) { return shortLetterDate(c.value(field).toDate()); });
        else
            dl.date(rect, field);
    };
    date({0, 0, 35, kLine}, QStringLiteral("DATEMI"));
    dl.field({37, 0, 79, kLine}, QStringLiteral("OBSERV"));
    date({118, 0, 40, kLine}, QStringLiteral("DATVENC"));
    dl.money({160, 0, 30, kLine}, QStringLiteral("SVALAPAGAR"));
}

// The penalty lines of the fee tables that charge one: "Quotas - <rule>", "Jóias - <rule>".
QStringList penaltyLines(const LetterPenalties &p)
{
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
    gf.money({160, 2, 30, kLine}, QStringLiteral("VALOR")).bold();
    double y = 12;
    if (!ctx.penalties.any())
        return y;
    gf.label({0, y, 15, kLine}, QStringLiteral("Nota :")).bold();
    gf.label({15, y, 175, kLine}, note);
    y += kLine;
    return lines(gf, y, penaltyLines(ctx.penalties), 15);
}

// A letter run over the members selected (nothing printed when none is).
std::unique_ptr<Report> letterReport(const QString &title, const LetterSelection &members)
{
    auto r = std::make_unique<Report>(title);
    r->setPaper(QPageSize::A4, QPageLayout::Portrait);
    r->setMargins(10, 10, 10, 10);
    r->setPrintIfEmpty(false);
    r->setSource(rowsOf(members));
    return r;
}

// One member a group, each on a page of its own.
Group &memberGroup(Report &r)
{
    Group &g = r.addGroup(QStringLiteral("CODIGO"));
    g.newPage = true;
    return g;
}

} // namespace

std::unique_ptr<Report> duesLettersReport(const LetterSelection &members, const LetterContext &ctx)
{
    auto r = letterReport(QStringLiteral("Notificação do Lançamento de Quotas"), members);
    addLetterhead(*r, r->pageHeader(66), LetterheadPlacement{}, LetterheadRule::BoldOnly);
    memberGroup(*r);

    const QDate wd = ctx.workingDate;
    const QString year = QString::number(wd.year());
    const ClubParticulars club = ctx.club;
    const QString penalty = ctx.penalties.quota;

    Band &d = r->detail(200);
    double y = letterOpening(d, true, letterDateLine(club.localCartaClube, duesLetterDate(wd)),
                             QStringLiteral("ASSUNTO : Processamento da quota anual de ") + year);
    d.label({0, y, kWidth, kLine}, QStringLiteral("Vimos por este meio informá-lo do processamento da quota anual referente ao "));
    y += kLine;
    // The dues value: the member's first processed instalment of the year, blank without one.
    d.expr({0, y, kWidth, kLine}, [year](const Context &c) {
         const QVariant v = duesValue(db::club(), c.value(QStringLiteral("CODIGO")).toInt(), year);
         const QString value = v.isValid() && !v.isNull() ? formatValor(v.toDouble()) : QString();
         return QStringLiteral("ano de ") + year + QStringLiteral(" no valor de ") + value
             + QStringLiteral("€, encontrando-se em pagamento durante o primeiro");
     }).named(QStringLiteral("valor"));
    y = paragraphs(d, y + kLine,
                   {{QStringLiteral("trimestre do ano, ou seja, até ao próximo dia 31 de Março. Se  entretanto  já procedeu"),
                     QStringLiteral("ao seu pagamento, desde já agradecemos e pedimos desculpa por esta carta.")}});
    y = howToPay(d, y,
                 {QStringLiteral("Caso ainda não o tenha efectuado, poderá proceder ao pagamento através do "),
                  QStringLiteral("envio de cheque para:")},
                 QStringLiteral("ou então se preferir, através de transferência  bancária para a conta :"), club);
    y = clubAccount(d, y, club) + kLine;
    y = paragraphs(d, y,
                   {{QStringLiteral("NÃO ESQUECENDO, independentemente do modo efectuado, de mencionar sempre o "),
                     QStringLiteral("seu NR DE SÓCIO que encontra-se no inicio desta carta.")},
                    {QStringLiteral("Lembramos os sócios que encontram-se com suspensão parcial temporária dos "),
                     QStringLiteral("seus direitos e deveres, que o não pagamento atempado no vencimento da quota "),
                     QStringLiteral("implica automaticamente a anulação da situação e como tal o processamento da "),
                     QStringLiteral("quota por inteiro.")}});
    // The dues penalty as the dues table defines it; nothing said when it charges none.
    if (!penalty.isEmpty())
        lines(d, y,
              {QStringLiteral("Informamos ainda que, a partir do seu vencimento será devido uma "),
               QStringLiteral("penalização no montante de ") + penalty + QStringLiteral(" no pagamento.")});
    return r;
}

std::unique_ptr<Report> duesStatementsReport(const LetterSelection &members, const LetterContext &ctx)
{
    auto r = letterReport(QStringLiteral("Notificação do Lançamento de Quotas, Extracto"), members);
    logoHeader(*r, 28);

    Group &g = memberGroup(*r);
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
    y += kLine + 5;
    documentList(*r, gh, y, QStringLiteral("Valor €"),
                 [](const Row &m) { return rowsOf(openDocuments(m.value(QStringLiteral("CODIGO")).toInt())); }, false);

    const ClubParticulars club = ctx.club;
    Band &gf = g.footer(92);
    y = totalAndPenaltyNote(gf, ctx, QStringLiteral("não considera possíveis penalizações por atrasos na liquidação:"));
    letterClosing(gf, y + kLine,
                  QStringLiteral("contactar  o  clube  através  do  envio  de  carta  ou  então  através  do  e-mail ") + club.emailClube,
                  club);
    return r;
}

std::unique_ptr<Report> collectionLettersReport(const LetterSelection &members, const LetterContext &ctx)
{
    auto r = letterReport(QStringLiteral("Notificação do Lançamento de Quotas"), members);
    logoHeader(*r, 28);

    const QDate wd = ctx.workingDate;
    const ClubParticulars club = ctx.club;
    Group &g = memberGroup(*r);
    g.reprintHeader = true;
    Band &gh = g.header(108);
    double y = letterOpening(gh, false, letterDateLine(club.localCartaClube, collectionLetterDate(wd)),
                             QStringLiteral("ASSUNTO: Valores por liquidar"));
    y = lines(gh, y,
              {QStringLiteral("Informámos  que de acordo  com a  informação  existente no nosso  sistema,"),
               QStringLiteral("encontram-se   valores  por  liquidar  na vossa conta  corrente  com o  ") + club.nomeClube
                   + QStringLiteral(", "),
               QStringLiteral("nomeadamente:")});
    documentList(*r, gh, y + kLine, QStringLiteral("Valor"),
                 [wd](const Row &m) { return rowsOf(overdueDocuments(m.value(QStringLiteral("CODIGO")).toInt(), wd)); }, true);

    Band &gf = g.footer(82);
    y = totalAndPenaltyNote(gf, ctx, QStringLiteral("não se consideram possíveis penalizações por atrasos na liquidação: "));
    howToPay(gf, y + kLine,
             {QStringLiteral("Poderá  efectuar  a  liquidação  dos  montantes  em  divida  através  do envio  de "),
              QStringLiteral("cheque para:")},
             QStringLiteral("ou então, se preferir, através de transferência bancária para a conta:"), club);
    return r;
}

std::unique_ptr<Report> collectionSecondPagesReport(const LetterSelection &members, const LetterContext &ctx)
{
    auto r = letterReport(QStringLiteral("Notificação do Lançamento de Quotas, Extracto"), members);
    logoHeader(*r, 30);
    memberGroup(*r);

    const ClubParticulars club = ctx.club;
    Band &d = r->detail(150);
    double y = paragraphs(d, clubAccount(d, 0, club) + kLine,
                          {{QStringLiteral("Independentemente do modo de pagamento, mencionar sempre o seu NÚMERO DE"),
                            QStringLiteral("SÓCIO que se encontra no inicio desta carta.")},
                           {QStringLiteral("Se já procedeu ao pagamento, desde já agradecemos e pedimos que ignore "),
                            QStringLiteral("esta carta.")}});
    // The penalties as the fee tables define them, one line each; nothing said when neither charges one.
    if (ctx.penalties.any()) {
        QStringList pen{QStringLiteral("O pagamento após o vencimento implica uma penalização:")};
        if (!ctx.penalties.quota.isEmpty())
            pen << QStringLiteral("referente às quotas, de ") + ctx.penalties.quota;
        if (!ctx.penalties.joia.isEmpty())
            pen << QStringLiteral("referente à jóia, de ") + ctx.penalties.joia;
        for (int i = 1; i < pen.size(); ++i)
            pen[i] = QStringLiteral("- ") + pen[i] + (i + 1 < pen.size() ? QStringLiteral(";") : QStringLiteral("."));
        y = paragraphs(d, y, {pen});
    }
    y = paragraphs(d, y,
                   {{QStringLiteral("De acordo com os estatutos, ao fim de quatro anos de quotas por liquidar o "),
                     QStringLiteral("sócio será automaticamente excluído.")}});
    letterClosing(d, y, QStringLiteral("contactar o clube através do envio de carta ou do e-mail ") + club.emailClube, club);
    return r;
}

} // namespace rz::members::accounts
