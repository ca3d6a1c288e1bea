// The month's reports: the club's receipts journal and the sales journal printed and exported to
// PDF from their previews, and the SAF-T (PT) file of the month. Each is read as the program wrote
// it (the PDF's text, the file) and compared with the figures of the documents stored, recomputed
// here from their rows: whatever documents the road made before, none included.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "commercial/sales/rules/prints/sales_journal.h"
#include "platform/core/amounts.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/core/sql_values.h"
#include "readme_road.h"
#include "tests/commercial_saft/fixture.h"

namespace rz::test::road {

namespace {

// The month the reports are asked for: the working day's, which the documents of the road take.
QDate reportMonthStart()
{
    return QDate(session::DataTrabalho.year(), session::DataTrabalho.month(), 1);
}
QDate reportMonthEnd()
{
    return reportMonthStart().addMonths(1).addDays(-1);
}

// A stored sales document or notice of the month, closed (a closing user), as its header says.
struct MonthDocument {
    QString tipdoc;
    int serie = 0, docnro = 0;
    bool annulled = false;   // cancelled, or closed without values
    Money4 valmerc, valdesc, valincid, valiva, valtot;
};

QList<MonthDocument> monthDocuments()
{
    QList<MonthDocument> out;
    QSqlQuery q = db::exec(db::club(), QStringLiteral("SELECT TIPDOC, SERIE, DOCNRO, CANC, VALMERC, VALDESC, VALINCID, VALIVA, VALTOT "
                                                      "FROM FACMOVIM WHERE TIPDOC IN ('1', '2', '3', '4', '5') "
                                                      "AND COALESCE(UTILIZADOR, '') <> '' AND DATEMI >= :D1 AND DATEMI <= :D2"),
                           {{QStringLiteral(":D1"), reportMonthStart()}, {QStringLiteral(":D2"), reportMonthEnd()}});
    const db::Columns c(q);
    while (q.next()) {
        MonthDocument d;
        d.tipdoc = q.value(0).toString().trimmed();
        d.serie = q.value(1).toInt();
        d.docnro = q.value(2).toInt();
        d.valmerc = db::money4(c["VALMERC"]);
        d.valdesc = db::money4(c["VALDESC"]);
        d.valincid = db::money4(c["VALINCID"]);
        d.valiva = db::money4(c["VALIVA"]);
        d.valtot = db::money4(c["VALTOT"]);
        d.annulled = q.value(3).toString().trimmed() == QLatin1String("S") || d.valtot.isZero();
        out << d;
    }
    return out;
}

bool creditSalesDocument(const QString &tipdoc) { return tipdoc == QLatin1String("3") || tipdoc == QLatin1String("5"); }

// The journal's amounts as printed ("1.234,50") on the first line that starts with `caption`.
QList<Money4> journalAmounts(const QStringList &lines, const QString &caption)
{
    static const QRegularExpression amount(QStringLiteral("-?\\d{1,3}(?:\\.\\d{3})*,\\d\\d"));
    for (const QString &l : lines) {
        if (!l.trimmed().startsWith(caption))
            continue;
        QList<Money4> out;
        for (auto m = amount.globalMatch(l.trimmed().mid(caption.size())); m.hasNext();) {
            QString text = m.next().captured();
            text.remove(QLatin1Char('.'));
            const std::optional<Money8> m8 = parseMoney(text);
            out << (m8 ? toMoney4(*m8, Rounding::cents()) : Money4::fromUnits(-1));
        }
        return out;
    }
    return {};
}

QString pdfLayoutText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The PDF a preview exported under the folder root by Ctrl+E and the name it proposed, as text;
// empty when there is none.
QString exportedReportText(const QString &title)
{
    const QString pdf = QDir(settings().folderRoot).filePath(title + QStringLiteral(".pdf"));
    if (!QFile::exists(pdf))
        return {};
    const QString text = pdfLayoutText(pdf);
    QFile::remove(pdf);
    return text;
}

QString reportMonthTyped()
{
    return reportMonthStart().toString(QStringLiteral("ddMMyyyy")) + QStringLiteral("\r") + reportMonthEnd().toString(QStringLiteral("ddMMyyyy"));
}

} // namespace

// Club menu "C/Correntes", "H - Diário de Recebimentos": every member (the range proposed), the
// month typed, "Imprimir" to its preview, exported by Ctrl+E: each closed receipt of the month on
// its line with its total, and the totals line their sum.
void walkMemberReceiptsJournal()
{
    mainMenu();
    QVERIFY2(walk(QStringLiteral("{Ctrl+1}{Alt+C}h\r\r%1\r{Alt+I}{Wait}{Ctrl+E}{Wait}\r{Esc}{Wait}{Alt+T}").arg(reportMonthTyped())).isEmpty(),
             qPrintable(lastTrail()));
    const QString text = exportedReportText(QStringLiteral("Diário de Recebimentos"));
    QVERIFY2(text.contains(QStringLiteral("C/ Emissão de : %1").arg(reportMonthStart().toString(QStringLiteral("dd/MM/yyyy")))), qPrintable(text.left(2000)));
    const QStringList lines = text.split(QLatin1Char('\n'));
    QSqlQuery q = db::exec(db::club(), QStringLiteral("SELECT RECIBO, VALTOT FROM CLB_CLICOBREC WHERE TIPDOCLIQ IS NOT NULL "
                                                      "AND DATEMI >= :D1 AND DATEMI <= :D2"),
                           {{QStringLiteral(":D1"), reportMonthStart()}, {QStringLiteral(":D2"), reportMonthEnd()}});
    Money4 total;
    int receipts = 0;
    while (q.next()) {
        const Money4 v = db::money4(q.value(1));
        total += v;
        ++receipts;
        const QList<Money4> printed = journalAmounts(lines, q.value(0).toString());
        QVERIFY2(!printed.isEmpty() && printed.last() == v, qPrintable(q.value(0).toString() + QLatin1Char('\n') + text));
    }
    QVERIFY(receipts > 0);   // the member's receipt of the road
    const QList<Money4> totals = journalAmounts(lines, QStringLiteral("Totais ... :"));
    QVERIFY2(!totals.isEmpty() && totals.last() == total, qPrintable(text));
}

// Club menu "C/Correntes", "E - Diário de Facturação": every member, the working year typed (the
// dues and the joining fee are issued on their own dates), printed and exported: the summary's
// joining fees and dues are the year's documents of each kind.
void walkMemberBillingJournal()
{
    mainMenu();
    const QDate first(session::DataTrabalho.year(), 1, 1), last(session::DataTrabalho.year(), 12, 31);
    const QString year = first.toString(QStringLiteral("ddMMyyyy")) + QStringLiteral("\r") + last.toString(QStringLiteral("ddMMyyyy"));
    QVERIFY2(walk(QStringLiteral("{Ctrl+1}{Alt+C}e\r\r%1\r{Alt+I}{Wait}{Ctrl+E}{Wait}\r{Esc}{Wait}{Alt+T}").arg(year)).isEmpty(),
             qPrintable(lastTrail()));
    const QString text = exportedReportText(QStringLiteral("Diário de Facturação de Sócios"));
    QVERIFY2(text.contains(QStringLiteral("C/ Emissão de : %1").arg(first.toString(QStringLiteral("dd/MM/yyyy")))), qPrintable(text.left(2000)));
    const QStringList lines = text.split(QLatin1Char('\n'));
    const auto stored = [&](const QString &kind) {
        QSqlQuery q = db::exec(db::club(), QStringLiteral("SELECT VALDOC FROM CLB_CLICOBMAS WHERE UPPER(TIPDOC) LIKE :K AND DATEMI >= :D1 AND DATEMI <= :D2"),
                               {{QStringLiteral(":K"), kind + QLatin1Char('%')}, {QStringLiteral(":D1"), first}, {QStringLiteral(":D2"), last}});
        Money4 sum;
        while (q.next())
            sum += db::money4(q.value(0));
        return sum;
    };
    // Gross and net alike: neither has discounts.
    for (const QString &kind : {QStringLiteral("JOIA"), QStringLiteral("QUOTA")}) {
        const Money4 sum = stored(kind);
        QCOMPARE(journalAmounts(lines, kind + QLatin1Char('S')), (QList<Money4>{sum, sum}));
    }
}

// Commercial menu "F - Facturação", "F - Diário de Facturação": every customer (the range
// proposed), the month typed, "Imprimir" to its preview, whose "Exportar PDF" (Ctrl+E) writes the
// name proposed in the folder root; Escape closes the preview.
void walkSalesJournal()
{
    mainMenu();
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+F}f\r\r%1\r{Alt+I}{Wait}{Ctrl+E}{Wait}\r{Esc}{Wait}{Alt+T}").arg(reportMonthTyped())).isEmpty(),
             qPrintable(lastTrail()));
    const QString text = exportedReportText(QStringLiteral("Relatório de Vendas"));
    QVERIFY2(text.contains(QStringLiteral("Da Data de : ") + reportMonthStart().toString(QStringLiteral("dd/MM/yyyy")))
                 && text.contains(QStringLiteral("à Data de : ") + reportMonthEnd().toString(QStringLiteral("dd/MM/yyyy"))),
             qPrintable(text.left(2000)));
    const QStringList lines = text.split(QLatin1Char('\n'));

    // The summary: each type's sums, then "TOTAIS" with the credit documents subtracted; the
    // annulled documents in none.
    const QList<std::pair<QString, QString>> summary{{QStringLiteral("2"), QStringLiteral("Vendas a Dinheiro")},
                                                     {QStringLiteral("1"), QStringLiteral("Facturas")},
                                                     {QStringLiteral("4"), QStringLiteral("Notas de Débito")},
                                                     {QStringLiteral("3"), QStringLiteral("Notas de Crédito")},
                                                     {QStringLiteral("5"), QStringLiteral("Avisos Lanc. Crédito")}};
    const QList<MonthDocument> stored = monthDocuments();
    QList<Money4> signedSums(6);
    for (const auto &[tipdoc, caption] : summary) {
        QList<Money4> sums(6);   // gross, discounts, extras (none), base, VAT, total
        for (const MonthDocument &d : stored) {
            if (d.tipdoc != tipdoc || d.annulled)
                continue;
            const QList<Money4> v{d.valmerc, d.valdesc, Money4(), d.valincid, d.valiva, d.valtot};
            for (int i = 0; i < 6; ++i) {
                sums[i] += v[i];
                signedSums[i] += creditSalesDocument(tipdoc) ? -v[i] : v[i];
            }
        }
        QCOMPARE(journalAmounts(lines, caption), sums);
    }
    QCOMPARE(journalAmounts(lines, QStringLiteral("TOTAIS")), signedSums);
    // Each document on its line of its type's pages, its total the stored one (each type numbers
    // its documents from the year's first: the same number is on several types' pages).
    const auto pagesOf = [&lines](const QString &tipdoc) {
        const QString heading = QStringLiteral("DIÁRIO DE VENDAS - ");
        QStringList out;
        bool in = false;
        for (const QString &l : lines) {
            if (l.trimmed().startsWith(heading))
                in = l.trimmed() == heading + commercial::sales::SalesJournal::sectionCaption(tipdoc);
            else if (in)
                out << l;
        }
        return out;
    };
    for (const MonthDocument &d : stored) {
        const QString number = QStringLiteral("%1 - %2").arg(d.serie).arg(d.docnro);
        const QList<Money4> printed = journalAmounts(pagesOf(d.tipdoc), number);
        QVERIFY2(!printed.isEmpty() && printed.last() == d.valtot, qPrintable(d.tipdoc + QLatin1Char('/') + number));
    }
}

// Commercial menu "Z - SAF-T_PT": the month typed, "Iniciar" writes the file under the folder
// root's "Xml", the message that says so answered by Enter.
void walkSaft()
{
    mainMenu();
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+Z}%1\r{Alt+I}{Wait}\r{Alt+T}").arg(reportMonthTyped())).isEmpty(), qPrintable(lastTrail()));
    // The one file of the installation, named by the company's tax number and the month.
    const QDir folder(settings().folderRoot + QStringLiteral("/Xml"));
    const QStringList written = folder.entryList({QStringLiteral("500000000_*.XML")}, QDir::Files);
    QVERIFY2(written.size() == 1, qPrintable(written.join(QLatin1Char(' ')) + QLatin1Char('\n') + lastTrail()));
    const QString xml = folder.filePath(written.first());
    const QString schema = safttest::schemaErrors(xml);
    QVERIFY2(schema.isEmpty(), qPrintable(schema));
    QFile f(xml);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    QCOMPARE(safttest::valueOf(text, QStringLiteral("StartDate")), reportMonthStart().toString(Qt::ISODate));
    QCOMPARE(safttest::valueOf(text, QStringLiteral("EndDate")), reportMonthEnd().toString(Qt::ISODate));

    // The control totals: every closed document of the month counted, the bases of those not
    // annulled added, credit notes and credit notices as debits.
    const QList<MonthDocument> stored = monthDocuments();
    if (stored.isEmpty()) {
        QVERIFY(!text.contains(QStringLiteral("<SalesInvoices>")));
        return;
    }
    Money4 debit, credit;
    for (const MonthDocument &d : stored) {
        if (!d.annulled)
            (creditSalesDocument(d.tipdoc) ? debit : credit) += d.valincid;
        // Each document with its stored total: invoices "FT", cash sales "VD", debit notices "ND",
        // credit notes "NC" and credit notices "NC AV", numbered by series.
        const QString code = d.tipdoc == QLatin1String("1")   ? QStringLiteral("FT ")
                             : d.tipdoc == QLatin1String("2") ? QStringLiteral("VD ")
                             : d.tipdoc == QLatin1String("4") ? QStringLiteral("ND ")
                             : d.tipdoc == QLatin1String("5") ? QStringLiteral("NC AV")
                                                              : QStringLiteral("NC ");
        const QString number = code + QStringLiteral("%1/%2").arg(d.serie).arg(d.docnro);
        const QString invoice = safttest::invoiceOf(text, number);
        QVERIFY2(!invoice.isEmpty(), qPrintable(number));
        QCOMPARE(safttest::valueOf(invoice, QStringLiteral("InvoiceStatus")), d.annulled ? QStringLiteral("A") : QStringLiteral("N"));
        if (!d.annulled)
            QCOMPARE(safttest::unitsOf(safttest::valueOf(invoice, QStringLiteral("GrossTotal"))), qint64(d.valtot.units()));
    }
    QCOMPARE(safttest::valueOf(text, QStringLiteral("NumberOfEntries")).toInt(), stored.size());
    QCOMPARE(safttest::unitsOf(safttest::valueOf(text, QStringLiteral("TotalDebit"))), qint64(debit.units()));
    QCOMPARE(safttest::unitsOf(safttest::valueOf(text, QStringLiteral("TotalCredit"))), qint64(credit.units()));
}

} // namespace rz::test::road
