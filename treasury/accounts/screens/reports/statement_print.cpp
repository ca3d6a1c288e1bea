/*
 * Lays out the current-account statement of customers or suppliers. The nested data is flattened
 * into one row per document that repeats the fields of its party, so the group on CODIGO can fill
 * its header and footer from a row. Settlements stay outside the rows, in a table keyed by the row
 * number that each row carries as ROW, and the sub-detail looks them up while printing. Both sides
 * share the document columns and the ageing footer; captions, top and bottom margins, header
 * height and settlement columns differ.
 */
#include "treasury/accounts/screens/reports/statement_print.h"

#include <QCoreApplication>
#include <QHash>

#include "platform/report/report.h"

namespace rz::treasury::accounts {

using namespace rz::report;

namespace {

// For captions held in a variable. The translation tools find only literals, so strings passed
// here must be marked with QT_TRANSLATE_NOOP in the same context.
QString t(const char *s) { return QCoreApplication::translate("StatementPrint", s); }

QString date(const QDate &d) { return formatValue(d, Format::Date); }

} // namespace

// Counts on a content width of 190: the last date ends at 167 + 22 = 189. Both date ranges are
// printed whatever they contain, so an unset date shows as formatValue renders it.
void addStatementPageHeader(Report &r, const StatementSelection &s)
{
    Band &ph = r.pageHeader(16);
    ph.label({0, 0, 190, 7}, s.side == Side::Customer ? QCoreApplication::translate("StatementPrint", "Extracto de C/Corrente (Clientes)") : QCoreApplication::translate("StatementPrint", "Extracto de C/Corrente (Fornecedores)"))
        .bold().size(13).center();
    ph.label({0, 8, 30, 5}, QCoreApplication::translate("StatementPrint", "C/ Emissão de : ")).bold();
    ph.label({30, 8, 22, 5}, date(s.emi1));
    ph.label({54, 8, 8, 5}, QCoreApplication::translate("StatementPrint", "a : ")).bold();
    ph.label({62, 8, 22, 5}, date(s.emi2));
    ph.label({100, 8, 35, 5}, QCoreApplication::translate("StatementPrint", "C/ Vencimento de : ")).bold();
    ph.label({135, 8, 22, 5}, date(s.venc1));
    ph.label({159, 8, 8, 5}, QCoreApplication::translate("StatementPrint", "a : ")).bold();
    ph.label({167, 8, 22, 5}, date(s.venc2));
    ph.hline(14.5);
}

// The documents of a party must stay together in data, as a change of CODIGO starts a new group. A
// party without lines adds no row and so does not appear at all, even when it has ageing figures;
// with no rows at all nothing is printed.
std::unique_ptr<Report> documentStatementReport(const StatementSelection &s, const QVector<DocumentStatement> &data)
{
    const bool cust = s.side == Side::Customer;
    // One row per document, the party's data on each; the settlements by row.
    QVector<QVariantMap> rows;
    // Shared ownership is needed because the sub-detail function keeps using the table when the
    // report is printed, after this function has returned.
    auto settlements = std::make_shared<QHash<int, QVector<QVariantMap>>>();
    for (const DocumentStatement &d : data) {
        const StatementParty &p = d.party;
        for (const StatementLine &l : d.lines) {
            QVariantMap m;
            m[QStringLiteral("CODIGO")] = p.codigo;
            m[QStringLiteral("NOME")] = p.nome;
            m[QStringLiteral("ATRASO")] = p.overdue() ? (cust ? QCoreApplication::translate("StatementPrint", "C/Corrente em atraso ...") : QCoreApplication::translate("StatementPrint", "C/CORRENTE EM ATRASO")) : QString();
            m[QStringLiteral("CONDICAO")] = p.condicao;
            m[QStringLiteral("CONTACTO")] = p.contacto;
            m[QStringLiteral("TELEMOVEL")] = p.telemovel;
            m[QStringLiteral("EMAIL")] = p.email;
            // Trimming removes the joining space when one of the two parts is empty; the postal
            // line below works the same way.
            m[QStringLiteral("MORADA")] = (p.morada1 + QLatin1Char(' ') + p.morada2).trimmed();
            m[QStringLiteral("CODPOSTAL")] = (p.codpostal + QLatin1Char(' ') + p.localidade).trimmed();
            m[QStringLiteral("CNTSIGLA")] = l.cntsigla;
            m[QStringLiteral("DOCNRO")] = l.docnro;
            m[QStringLiteral("DATEMI")] = l.datemi;
            m[QStringLiteral("DATVENC")] = l.datvenc;
            m[QStringLiteral("DIAS")] = l.days;
            m[QStringLiteral("VALDOC")] = l.valdoc.toDouble();
            m[QStringLiteral("VALAPAGAR_N")] = l.open.toDouble();
            m[QStringLiteral("SALDO")] = l.saldo.toDouble();
            // The size before the append is the index this row will get: 0 for the first document,
            // 1 for the next. The settlements are stored under the same number below, so the row
            // must be appended only after both uses.
            m[QStringLiteral("ROW")] = int(rows.size());
            const PartyAgeingRow &a = p.ageing;
            // Without an ageing record the keys are left out rather than set to zero, so the
            // footer fields find no value. Otherwise B0 to B6 hold the seven buckets, and
            // RESPTOTAL adds PREDAT to their total: 500 and 120 give 620.
            if (a.found) {
                for (int i = 0; i < 7; ++i)
                    m[QStringLiteral("B%1").arg(i)] = a.buckets[i].toDouble();
                m[QStringLiteral("PREDAT")] = a.predat.toDouble();
                m[QStringLiteral("TOTAL")] = a.total().toDouble();
                m[QStringLiteral("RESPTOTAL")] = (a.total() + a.predat).toDouble();
            }
            QVector<QVariantMap> st;
            for (const StatementSettlement &x : l.settlements)
                st << QVariantMap{{QStringLiteral("CNTLIQSIGLA"), x.cntliqsigla}, {QStringLiteral("DOCLIQ"), x.docliq},
                                  {QStringLiteral("DATPAG"), x.datpag},           {QStringLiteral("NUMERO"), x.numero},
                                  {QStringLiteral("VALPAG"), x.valpag.toDouble()}};
            settlements->insert(int(rows.size()), st);
            rows << m;
        }
    }

    auto r = std::make_unique<Report>(cust ? QCoreApplication::translate("StatementPrint", "Extracto de C/Corrente (Clientes)") : QCoreApplication::translate("StatementPrint", "Extracto de C/Corrente (Fornecedores)"));
    r->setPaper(QPageSize::A4, QPageLayout::Portrait);
    // Only the top and bottom margins differ. The sides stay at 10 because the layout needs 210 -
    // 20 = 190 of width.
    if (cust)
        r->setMargins(10, 5, 10, 5);
    else
        r->setMargins(10, 10, 10, 10);
    r->setPrintIfEmpty(false);
    r->setSource(RowsSource::fromMaps(rows));
    addStatementPageHeader(*r, s);

    Group &g = r->addGroup(QStringLiteral("CODIGO"));
    g.newPage = true;
    g.reprintHeader = true;
    // The height follows from the layout below. For suppliers the column headings start at 13 and
    // their rule lies at 19, within 20. Customers have three more lines of 6, which moves the
    // headings to 31 and the rule to 37, within 38. A new header line must raise both the height
    // and y.
    Band &h = g.header(cust ? 38 : 20);
    h.label({0, 1, 25, 5}, cust ? QCoreApplication::translate("StatementPrint", "Cliente Nº : ") : QCoreApplication::translate("StatementPrint", "Forn.Nº : ")).bold();
    h.field({25, 1, 20, 5}, QStringLiteral("CODIGO")).bold();
    h.field({47, 1, 100, 5}, QStringLiteral("NOME")).bold();
    h.field({148, 1, 42, 5}, QStringLiteral("ATRASO")).color(Qt::blue).bold();
    h.label({0, 7, 22, 5}, QCoreApplication::translate("StatementPrint", "Cnd.Pag. : "));
    h.field({22, 7, 120, 5}, QStringLiteral("CONDICAO"));
    double y = 13;
    if (cust) {
        h.label({0, y, 22, 5}, QCoreApplication::translate("StatementPrint", "Contacto : "));
        h.field({22, y, 60, 5}, QStringLiteral("CONTACTO"));
        h.label({85, y, 22, 5}, QCoreApplication::translate("StatementPrint", "Telemóvel : "));
        h.field({107, y, 30, 5}, QStringLiteral("TELEMOVEL"));
        h.label({138, y, 15, 5}, QCoreApplication::translate("StatementPrint", "EMail : "));
        h.field({153, y, 37, 5}, QStringLiteral("EMAIL"));
        h.label({0, y + 6, 22, 5}, QCoreApplication::translate("StatementPrint", "Morada : "));
        h.field({22, y + 6, 168, 5}, QStringLiteral("MORADA"));
        h.label({0, y + 12, 22, 5}, QCoreApplication::translate("StatementPrint", "Cód.Postal : "));
        h.field({22, y + 12, 120, 5}, QStringLiteral("CODPOSTAL"));
        y += 18;
    }
    const double cy = y;
    const QStringList heads = cust ? QStringList{QCoreApplication::translate("StatementPrint", "Documento Nº"), QCoreApplication::translate("StatementPrint", "Data Emis."), QCoreApplication::translate("StatementPrint", "Data Venc."), QCoreApplication::translate("StatementPrint", "Dias"), QCoreApplication::translate("StatementPrint", "Valor Docum. (Nac)"),
                                                 QCoreApplication::translate("StatementPrint", "Saldo Docum. (Nac)"), QCoreApplication::translate("StatementPrint", "Saldo C/C (Nac)")}
                                   : QStringList{QCoreApplication::translate("StatementPrint", "Doc.Nº"), QCoreApplication::translate("StatementPrint", "Data Emiss."), QCoreApplication::translate("StatementPrint", "Data Venc."), QCoreApplication::translate("StatementPrint", "Dias"), QCoreApplication::translate("StatementPrint", "Valor Doc. (Nac)"),
                                                 QCoreApplication::translate("StatementPrint", "Saldo Doc. (Nac)"), QCoreApplication::translate("StatementPrint", "Saldo C/C (Nac)")};
    // Left edges and widths of the seven headings. The detail band repeats the edges as literals,
    // so a column has to be moved in both places; the last one ends at 160 + 30 = 190.
    const double xs[] = {0, 40, 62, 84, 98, 129, 160};
    const double ws[] = {38, 22, 22, 12, 30, 30, 30};
    for (int i = 0; i < 7; ++i) {
        Element &e = h.label({xs[i], cy, ws[i], 5}, heads[i]).bold().size(6.5);
        // From the fourth column on the values are numbers, so the headings are set to the right
        // like the figures below them.
        if (i >= 3)
            e.right();
    }
    h.hline(cy + 6);

    Band &d = r->detail(5);
    // Joins the series and the number into one text when the line is printed, as the row keeps
    // them under separate keys.
    d.expr({0, 0, 38, 5}, [](const Context &c) { return c.value(QStringLiteral("CNTSIGLA")).toString() + QLatin1Char(' ') + c.value(QStringLiteral("DOCNRO")).toString(); });
    d.date({40, 0, 22, 5}, QStringLiteral("DATEMI"));
    d.date({62, 0, 22, 5}, QStringLiteral("DATVENC"));
    d.field({84, 0, 12, 5}, QStringLiteral("DIAS"), Format::Integer).right();
    d.money({98, 0, 30, 5}, QStringLiteral("VALDOC"));
    d.money({129, 0, 30, 5}, QStringLiteral("VALAPAGAR_N"));
    d.money({160, 0, 30, 5}, QStringLiteral("SALDO"));

    // Without history the sub-detail is not added and the documents print alone; the settlements
    // gathered above are then unused.
    if (s.history) {
        // The captured pointer keeps the table alive. A document without settlements has an empty
        // list stored under its number, so the source has no rows.
        SubDetail &sd = r->addSubDetail([settlements](const Row &m) {
            return RowsSource::fromMaps(settlements->value(m.value(QStringLiteral("ROW")).toInt()));
        });
        Band &sh = sd.header(5);
        // Customers see the settling document, the date and then the receipt number, while
        // suppliers see the advice number first. The amount stands at 129 for both, under the open
        // balance of the document. The branches for the header and for the lines must keep the
        // same positions.
        if (cust) {
            sh.label({10, 0, 50, 5}, QCoreApplication::translate("StatementPrint", "Documento de Liquidação")).size(8).italic();
            sh.label({62, 0, 22, 5}, QCoreApplication::translate("StatementPrint", "Data Liquid.")).size(8).italic();
            sh.label({98, 0, 30, 5}, QCoreApplication::translate("StatementPrint", "Recibo Nº")).size(8).italic().right();
        } else {
            sh.label({10, 0, 30, 5}, QCoreApplication::translate("StatementPrint", "Aviso Pag.")).size(8).italic();
            sh.label({40, 0, 44, 5}, QCoreApplication::translate("StatementPrint", "Documento Liquidação")).size(8).italic();
            sh.label({84, 0, 22, 5}, QCoreApplication::translate("StatementPrint", "Data Liq.")).size(8).italic();
        }
        sh.label({129, 0, 30, 5}, QCoreApplication::translate("StatementPrint", "Valor (Nac)")).size(8).italic().right();
        Band &sl = sd.detail(4.5);
        if (cust) {
            sl.expr({10, 0, 50, 4.5}, [](const Context &c) { return c.value(QStringLiteral("CNTLIQSIGLA")).toString() + QLatin1Char(' ') + c.value(QStringLiteral("DOCLIQ")).toString(); }).italic().size(8);
            sl.date({62, 0, 22, 4.5}, QStringLiteral("DATPAG")).italic().size(8);
            sl.field({98, 0, 30, 4.5}, QStringLiteral("NUMERO"), Format::Integer).right().italic().size(8);
        } else {
            sl.field({10, 0, 30, 4.5}, QStringLiteral("NUMERO"), Format::Integer).italic().size(8);
            sl.expr({40, 0, 44, 4.5}, [](const Context &c) { return c.value(QStringLiteral("CNTLIQSIGLA")).toString() + QLatin1Char(' ') + c.value(QStringLiteral("DOCLIQ")).toString(); }).italic().size(8);
            sl.date({84, 0, 22, 4.5}, QStringLiteral("DATPAG")).italic().size(8);
        }
        sl.money({129, 0, 30, 4.5}, QStringLiteral("VALPAG")).italic().size(8);
    }

    // The footer closes each party and reads its figures from a row of the group, which is why the
    // ageing values are repeated on every document row.
    Band &f = g.footer(14);
    f.hline(0.5);
    // The captions and the field names below are parallel lists of ten and must be changed
    // together; entry 7, for example, is the total in both. The macro only marks the text, and t
    // translates it when the caption is placed.
    const char *caps[] = {QT_TRANSLATE_NOOP("StatementPrint", "No Prazo"), QT_TRANSLATE_NOOP("StatementPrint", "0 a 30"),
                          QT_TRANSLATE_NOOP("StatementPrint", "30 a 60"), QT_TRANSLATE_NOOP("StatementPrint", "60 a 90"),
                          QT_TRANSLATE_NOOP("StatementPrint", "90 a 120"), QT_TRANSLATE_NOOP("StatementPrint", "120 a 180"),
                          QT_TRANSLATE_NOOP("StatementPrint", "a (+) de 180 "), QT_TRANSLATE_NOOP("StatementPrint", "Total"),
                          QT_TRANSLATE_NOOP("StatementPrint", "Chq.Pré-Dat."), QT_TRANSLATE_NOOP("StatementPrint", "Resp. Total")};
    const QStringList fields = {QStringLiteral("B0"), QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3"), QStringLiteral("B4"),
                                QStringLiteral("B5"), QStringLiteral("B6"), QStringLiteral("TOTAL"), QStringLiteral("PREDAT"), QStringLiteral("RESPTOTAL")};
    // Ten cells of 19 fill the width of 190. The caption stands at 2 and the amount below it at 7,
    // so the total, at index 7, starts at 133.
    for (int i = 0; i < 10; ++i) {
        const double x = i * 19;
        f.label({x, 2, 19, 5}, t(caps[i])).size(6).bold().right();
        f.field({x, 7, 19, 5}, fields[i], Format::Money).size(7).right();
    }
    addStandardFooter(*r);
    return r;
}

} // namespace rz::treasury::accounts
