#pragma once
// What the SAF-T tests share: the company record, a small business written straight into the sales
// tables with every document type and the awkward cases of real data, and readers of the file (an
// element's text, an invoice, its lines and totals, the schema's verdict).
#include <QDate>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "tests/support/club_sql.h"

namespace safttest {

using rz::db::exec;
using rz::test::club;

inline void company(const QString &nif, const QString &postal = QStringLiteral("1000-001"))
{
    exec(rz::db::general(), QStringLiteral("DELETE FROM EMPRESAS"));
    exec(rz::db::general(), QStringLiteral(
        "INSERT INTO EMPRESAS (EMPNRO, NIF, NOME, NOME_SOCIAL, MORADA1, MORADA2, LOCALIDADE, CODPOSTAL, WEBPAGE) "
        "VALUES (1, :NIF, 'Clube & <Amigos> da Ribeira', 'Clube Ribeira', 'Rua Direita 1', ', 2º', 'Lisboa', :CP, "
        "'https://clube.example.pt')"), {{QStringLiteral(":NIF"), nif}, {QStringLiteral(":CP"), postal}});
    rz::session::NroEmpresa = 1;
}

struct DocRow {
    QString tipdoc;
    int docnro;
    QDate datemi;
    int clinro;
    double valtot;
    QString canc = QStringLiteral("N");
    QString tipoFactura = QStringLiteral("N");
    QString iseiva = QStringLiteral("N");
    int codiva = 0;
    bool closed = true;
};

inline void doc(const DocRow &d)
{
    exec(club(), QStringLiteral(
        "INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, CLINRO, CLINOM, NIF, MORADA1, CODPOSTAL, LOCALCARGA, "
        "DESC_MORADA1, DESC_CODPOSTAL, VALMERC, VALDESC, VALINCID, VALIVA, VALTOT, CANC, TIPFAC, TIPO_FACTURA, "
        "ISEIVA, CODIVA, UTILIZADOR, DATAABERTURA, HORAABERTURA) VALUES (:T, 1, :N, :D, :C, 'Cliente antigo', "
        "'987654321', 'Rua Velha', '1000-001', 1, 'Armazém do cliente', '2000-001', :V, 0, :V, 0, :V, :CANC, 'N', "
        ":TF, :ISE, :CI, :U, :DA, :HA)"),
        {{QStringLiteral(":T"), d.tipdoc}, {QStringLiteral(":N"), d.docnro}, {QStringLiteral(":D"), d.datemi},
         {QStringLiteral(":C"), d.clinro}, {QStringLiteral(":V"), d.valtot}, {QStringLiteral(":CANC"), d.canc},
         {QStringLiteral(":TF"), d.tipoFactura}, {QStringLiteral(":ISE"), d.iseiva}, {QStringLiteral(":CI"), d.codiva},
         {QStringLiteral(":U"), d.closed ? QStringLiteral("ANA") : QString(QLatin1String(""))},
         {QStringLiteral(":DA"), d.closed ? QVariant(d.datemi) : QVariant()},
         {QStringLiteral(":HA"), QDateTime(QDate(1899, 12, 30), QTime(14, 5, 9))}});
}

inline void line(const QString &tipdoc, int docnro, int detail, const QString &tiporeg, const QString &artigo,
          const QString &design, double qty, double price, double prcdesc, int codiva, double prciva,
          int guinro = 0, const QDate &guidata = {})
{
    const double gross = qty * price;
    const double net = gross - gross * prcdesc / 100;
    exec(club(), QStringLiteral(
        "INSERT INTO FACMOVDET (TIPDOC, SERIE, DOCNRO, DETAIL, GUINRO, GUIDATA, TIPOREG, ARTIGO, DESIGNACAO, "
        "PRECOVENDA, QUANTID, UNVEND, PRCDESC, CODIVA, PRCIVA, VALLIQUIDO, VALILIQUIDO, CANC) "
        "VALUES (:T, 1, :N, :L, :G, :GD, :R, :A, :DS, :P, :Q, 'UN', :PD, :CI, :PI, :NET, :GROSS, 'N')"),
        {{QStringLiteral(":T"), tipdoc}, {QStringLiteral(":N"), docnro}, {QStringLiteral(":L"), detail},
         {QStringLiteral(":G"), guinro}, {QStringLiteral(":GD"), guidata.isValid() ? QVariant(guidata) : QVariant()},
         {QStringLiteral(":R"), tiporeg}, {QStringLiteral(":A"), artigo}, {QStringLiteral(":DS"), design},
         {QStringLiteral(":P"), price}, {QStringLiteral(":Q"), qty}, {QStringLiteral(":PD"), prcdesc},
         {QStringLiteral(":CI"), codiva}, {QStringLiteral(":PI"), prciva}, {QStringLiteral(":NET"), net},
         {QStringLiteral(":GROSS"), gross}});
}

// A small business with every document type and the awkward cases of real data.
inline void business()
{
    const QSqlDatabase db = club();
    exec(db, QStringLiteral("INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, SIGLA, DESIGNACAO) VALUES (1, 'PT', 'P', 'Portugal')"));
    exec(db, QStringLiteral("INSERT INTO CLB_DIST_PROV_EST (CODIGO, SIGLA, DESIGNACAO, CODIGOAREA) VALUES (1, 'LX', 'Lisboa', 1)"));
    exec(db, QStringLiteral("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO, CODPAIS, CODIGOAREA) "
                            "VALUES (1, '1000-001', 'Lisboa', 'LX', 1, 1)"));
    // A postal code without a district.
    exec(db, QStringLiteral("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO, CODPAIS, CODIGOAREA) "
                            "VALUES (2, '2000-001', 'Santarém', '', 1, 1)"));
    exec(db, QStringLiteral("INSERT INTO IVA (CODIGO, PRCIVA, PAIS, TIPO, MERCADO, PRECEITO) VALUES "
                            "(1, 23, 'Portugal', 'NOR', 'N', ''), (2, 0, 'Portugal', 'ISE', 'N', 'Artigo 14.º do CIVA')"));
    exec(db, QStringLiteral("INSERT INTO IVA (CODIGO, PRCIVA, PAIS, TIPO, DATA_FIM, MERCADO, PRECEITO) "
                            "VALUES (3, 13, 'Portugal', 'INT', :F, 'N', '')"), {{QStringLiteral(":F"), QDate(2010, 6, 30)}});
    exec(db, QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, NIF, MORADA1, MORADA2, CODPOSTAL, TELEFONE, CNDPGT) VALUES "
                            "(1, 'Café & <Bar> Conceição', 'CAFE', '123456789', 'Praça 5 de Outubro, 12', 'Apartado 7', '1000-001', '210000000', 1), "
                            "(2, 'Sem Contribuinte', 'SEMNIF', NULL, NULL, NULL, NULL, NULL, 1)"));
    exec(db, QStringLiteral("INSERT INTO FORNECEDORES (CODIGO, NOME, SIGLA, NIF, MORADA1, CODPOSTAL, CNDPGT) VALUES "
                            "(1, 'Distribuidora Ibérica', 'DIST', '501000000', 'Avenida', '9999-999', 1)"));
    exec(db, QStringLiteral("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODBARRAS) VALUES "
                            "('A1', 'Cerveja', '2', 'BEB', '5601234567890'), ('S5', 'Aluguer da sala', '5', '', NULL), "
                            "('MAQ', 'Máquina de café', '1', 'EQP', NULL)"));
    exec(db, QStringLiteral("INSERT INTO LOCCARGA (CODIGO, NOME, MORADA1, CODPOSTAL) VALUES (1, 'Sede', 'Rua da Sede', '1000-001')"));

    const QDate d(2010, 1, 10);
    // An invoice: 10 % off 100, a line without an article, an observation line.
    doc({QStringLiteral("1"), 201000001, d, 1, 110.70});
    line(QStringLiteral("1"), 201000001, 1, QStringLiteral("A"), QStringLiteral("A1"), QStringLiteral("Cerveja ✓ gelada"), 10, 10, 10, 1, 23);
    line(QStringLiteral("1"), 201000001, 2, QStringLiteral("E"), QString(), QStringLiteral("Portes"), 1, 0, 0, 1, 23);
    line(QStringLiteral("1"), 201000001, 3, QStringLiteral("O"), QString(), QStringLiteral("Obrigado"), 0, 0, 0, 0, 0);
    // A cash sale to a customer without tax number or postal code.
    doc({QStringLiteral("2"), 201000001, d, 2, 61.50});
    line(QStringLiteral("2"), 201000001, 1, QStringLiteral("A"), QStringLiteral("S5"), QStringLiteral("Aluguer da sala"), 1, 50, 0, 1, 23);
    // A credit note of fixed assets, and a sale of fixed assets.
    doc({QStringLiteral("3"), 201000001, d.addDays(1), 1, 123, QStringLiteral("N"), QStringLiteral("S")});
    line(QStringLiteral("3"), 201000001, 1, QStringLiteral("A"), QStringLiteral("MAQ"), QStringLiteral("Máquina de café"), 1, 100, 0, 1, 23);
    doc({QStringLiteral("1"), 201000002, d.addDays(1), 1, 246, QStringLiteral("N"), QStringLiteral("S")});
    line(QStringLiteral("1"), 201000002, 1, QStringLiteral("A"), QStringLiteral("MAQ"), QStringLiteral("Máquina de café"), 1, 200, 0, 3, 13);
    // A debit notice, and a credit notice without customer numbered like the credit note.
    doc({QStringLiteral("4"), 201000001, d.addDays(2), 1, 12.30});
    line(QStringLiteral("4"), 201000001, 1, QStringLiteral("A"), QStringLiteral("S5"), QStringLiteral("Juros"), 1, 10, 0, 1, 23);
    doc({QStringLiteral("5"), 201000001, d.addDays(2), 0, 24.60});
    line(QStringLiteral("5"), 201000001, 1, QStringLiteral("A"), QStringLiteral("S5"), QStringLiteral("Acerto"), 1, 20, 0, 1, 23);
    // An exempt customer's invoice: its lines carry no code, the document its exemption.
    doc({QStringLiteral("1"), 201000003, d.addDays(3), 1, 40, QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("S"), 2});
    line(QStringLiteral("1"), 201000003, 1, QStringLiteral("A"), QStringLiteral("A1"), QStringLiteral("Cerveja"), 4, 10, 0, 0, 0);
    // A cancelled invoice; a deleted customer and article with a line taken over from a delivery
    // note; a negative total. (Invoice 201000005 was deleted.)
    doc({QStringLiteral("1"), 201000004, d.addDays(4), 1, 12.30, QStringLiteral("S")});
    line(QStringLiteral("1"), 201000004, 1, QStringLiteral("A"), QStringLiteral("A1"), QStringLiteral("Cerveja"), 1, 10, 0, 1, 23);
    doc({QStringLiteral("1"), 201000006, d.addDays(5), 77, 24.60});
    line(QStringLiteral("1"), 201000006, 1, QStringLiteral("A"), QStringLiteral("VELHO"), QStringLiteral("Artigo retirado"), 2, 10, 0, 1, 23,
         5, QDate(2010, 1, 2));
    doc({QStringLiteral("2"), 201000002, d.addDays(6), 1, -5});
    line(QStringLiteral("2"), 201000002, 1, QStringLiteral("A"), QStringLiteral("A1"), QStringLiteral("Devolução"), -1, 5, 0, 0, 0);
    // Outside the period.
    doc({QStringLiteral("1"), 201000007, QDate(2010, 2, 1), 1, 12.30});
    line(QStringLiteral("1"), 201000007, 1, QStringLiteral("A"), QStringLiteral("A1"), QStringLiteral("Cerveja"), 1, 10, 0, 1, 23);
}

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// How many of the program's open descriptors name a file of the folder (a dropped part whose
// space is still held, the name gone or never given).
inline int heldInFolder(const QString &folder)
{
    const QString prefix = QDir(folder).canonicalPath() + QLatin1Char('/');
    int held = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::Files | QDir::System))
        held += QFile::symLinkTarget(fds.filePath(fd)).startsWith(prefix) ? 1 : 0;
    return held;
}

// The text of an element (first occurrence after `from`), as written in the file.
inline QString valueOf(const QString &text, const QString &element, qsizetype from = 0)
{
    const qsizetype a = text.indexOf(QLatin1Char('<') + element + QLatin1Char('>'), from);
    if (a < 0)
        return QStringLiteral("<none>");
    const qsizetype b = text.indexOf(QStringLiteral("</") + element + QLatin1Char('>'), a);
    return text.mid(a + element.size() + 2, b - a - element.size() - 2);
}

// The invoice element whose number is given.
inline QString invoiceOf(const QString &text, const QString &number)
{
    const qsizetype a = text.indexOf(QStringLiteral("<InvoiceNo>") + number + QStringLiteral("</InvoiceNo>"));
    if (a < 0)
        return {};
    return text.mid(a, text.indexOf(QStringLiteral("</Invoice>"), a) - a);
}

// What xmllint says of the file against the tax authority's schema kept with the sources; empty
// when it validates. A missing tool or schema is a failure, never a skip.
inline QString schemaErrors(const QString &file)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return QStringLiteral("xmllint is not installed (scripts/setup.sh installs libxml2-utils)");
    if (!QFile::exists(QString::fromUtf8(RZ_SAFT_XSD)))
        return QStringLiteral("the schema is missing: ") + QString::fromUtf8(RZ_SAFT_XSD);
    QProcess p;
    p.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("--schema"), QString::fromUtf8(RZ_SAFT_XSD), file});
    if (!p.waitForFinished(120000))
        return QStringLiteral("xmllint did not finish");
    return p.exitCode() == 0 ? QString() : QString::fromLocal8Bit(p.readAllStandardError());
}

// An amount of the file in four-decimal units, exactly as written ("-12.5" is -125000).
inline qint64 unitsOf(const QString &text)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString t = negative ? text.mid(1) : text;
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? t : t.left(dot);
    const QString decimals = (dot < 0 ? QString() : t.mid(dot + 1)).leftJustified(4, QLatin1Char('0'));
    const qint64 u = whole.toLongLong() * 10000 + decimals.left(4).toLongLong();
    return negative ? -u : u;
}

// Four-decimal units rounded to whole cents, half away from zero (12.3450 gives 12.35).
inline qint64 toCents(qint64 units)
{
    const qint64 cents = (units < 0 ? -units + 50 : units + 50) / 100 * 100;
    return units < 0 ? -cents : cents;
}

// One line of the file in four-decimal units: quantity, unit price, amount and settlement amount.
struct FileLine {
    qint64 quantity = 0, price = 0, amount = 0, settlement = 0;
};

// One invoice of the file with the sums of its lines: their amounts, and their VAT by rate
// (amount x rate, exact, in units of 10^-8).
struct FileInvoice {
    QString number, status, type;
    qint64 lineSum = 0, net = 0, tax = 0, gross = 0;
    QMap<qint64, qint64> lineVatByRate;
    QList<FileLine> fileLines;
    int lines = 0;
    QString firstDescription, firstAmount;
};

inline QList<FileInvoice> invoicesOf(const QString &text)
{
    QList<FileInvoice> out;
    static const QRegularExpression amount(QStringLiteral("<(?:Credit|Debit)Amount>([^<]*)</"));
    qsizetype at = 0;
    while ((at = text.indexOf(QStringLiteral("<Invoice>"), at)) >= 0) {
        const qsizetype end = text.indexOf(QStringLiteral("</Invoice>"), at);
        const QString inv = text.mid(at, end - at);
        at = end;
        FileInvoice f;
        f.number = valueOf(inv, QStringLiteral("InvoiceNo"));
        f.status = valueOf(inv, QStringLiteral("InvoiceStatus"));
        f.type = valueOf(inv, QStringLiteral("InvoiceType"));
        for (qsizetype l = inv.indexOf(QStringLiteral("<Line>")); l >= 0; l = inv.indexOf(QStringLiteral("<Line>"), l + 1)) {
            const QString one = inv.mid(l, inv.indexOf(QStringLiteral("</Line>"), l) - l);
            const qint64 units = unitsOf(amount.match(one).captured(1));
            f.lineSum += units;
            const QString rate = valueOf(one, QStringLiteral("TaxPercentage"));
            if (rate != QLatin1String("<none>"))
                f.lineVatByRate[unitsOf(rate)] += units * (unitsOf(rate) / 100);
            f.fileLines << FileLine{unitsOf(valueOf(one, QStringLiteral("Quantity"))), unitsOf(valueOf(one, QStringLiteral("UnitPrice"))), units,
                                    unitsOf(valueOf(one, QStringLiteral("SettlementAmount")))};
            ++f.lines;
        }
        f.firstDescription = valueOf(inv, QStringLiteral("ProductDescription"));
        const QString credit = valueOf(inv, QStringLiteral("CreditAmount"));
        f.firstAmount = credit == QLatin1String("<none>") ? valueOf(inv, QStringLiteral("DebitAmount")) : credit;
        f.net = unitsOf(valueOf(inv, QStringLiteral("NetTotal")));
        f.tax = unitsOf(valueOf(inv, QStringLiteral("TaxPayable")));
        f.gross = unitsOf(valueOf(inv, QStringLiteral("GrossTotal")));
        out << f;
    }
    return out;
}

// Where the file's totals cannot be reproduced from its own lines: each invoice's totals are in
// cents, its net total the sum of its lines rounded to cents and its gross total the net total
// and the tax; the period's totals are the sums of the lines of the documents not annulled; the
// count is the count of invoices.
inline QStringList totalsProblems(const QString &text)
{
    QStringList out;
    qint64 debit = 0, credit = 0;
    const QList<FileInvoice> invoices = invoicesOf(text);
    for (const FileInvoice &f : invoices) {
        if (toCents(f.lineSum) != f.net)
            out << QStringLiteral("%1: lines %2, NetTotal %3").arg(f.number).arg(f.lineSum).arg(f.net);
        for (const qint64 v : {f.net, f.tax, f.gross})
            if (v % 100 != 0)
                out << QStringLiteral("%1: a total of more than two decimals, %2").arg(f.number).arg(v);
        if (f.net + f.tax != f.gross)
            out << QStringLiteral("%1: NetTotal %2 + TaxPayable %3, GrossTotal %4").arg(f.number).arg(f.net).arg(f.tax).arg(f.gross);
        if (f.status == QLatin1String("N"))
            (f.type == QLatin1String("NC") || f.type == QLatin1String("DA") ? debit : credit) += f.lineSum;
    }
    if (!invoices.isEmpty()) {
        if (unitsOf(valueOf(text, QStringLiteral("TotalDebit"))) != debit)
            out << QStringLiteral("TotalDebit %1, lines %2").arg(valueOf(text, QStringLiteral("TotalDebit"))).arg(debit);
        if (unitsOf(valueOf(text, QStringLiteral("TotalCredit"))) != credit)
            out << QStringLiteral("TotalCredit %1, lines %2").arg(valueOf(text, QStringLiteral("TotalCredit"))).arg(credit);
        if (valueOf(text, QStringLiteral("NumberOfEntries")).toInt() != invoices.size())
            out << QStringLiteral("NumberOfEntries %1, %2 invoices").arg(valueOf(text, QStringLiteral("NumberOfEntries"))).arg(invoices.size());
    }
    return out;
}

} // namespace safttest
