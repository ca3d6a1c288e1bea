/*
 * Seeds member-account tables with plain SQL for the report tests, so the reports read rows whose
 * every column the test controls. A test opens the databases first, starts each case on emptied
 * tables, then inserts the rows it needs and runs a report over them. The insert helpers don't
 * call one another: a payment line leaves its document's open amount alone, and a receipt isn't
 * totalled from its lines. The caller must therefore pass figures that agree, or that disagree on
 * purpose.
 */
#pragma once
// Small member-account fixtures written straight into the tables, as the account routines or an
// older program would have left them.
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <memory>

#include "members/accounts/rules/reports/statements.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "tests/support/test_db.h"
#include "tests/support/club_sql.h"

namespace fixture {

// The working date of the report tests.
inline const QDate kToday(2024, 6, 15);

using rz::test::club;
using rz::test::run;
using rz::test::val;

inline void clear()
{
    // Table names can't be bound as SQL parameters, so they are joined into the text. A table that
    // a new helper fills must be added here, or its rows carry over into the next case.
    for (const char *t : {"CLB_CLICOBMAS", "CLB_CLICOBDET", "CLB_CLICOBREC", "CLB_CLIVALCOB", "CLB_SOCIOS", "CLB_CODPOSTAL",
                          "LIQDOCPARAM", "CLB_WORKCLIGTS", "CLB_WORKGTSCLICOBMAS", "CLB_WORKGTSDATPAG", "CLB_PARAMTABLES"})
        run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
}

// The rule tests' databases: opened on `today`, with every index the program makes.
inline std::unique_ptr<rz::test::TestDatabases> reportDatabases(const QDate &today = kToday)
{
    return rz::test::indexedDatabases(today);
}

// Each case starts from empty tables on the working date.
inline void startCase()
{
    // The date is set again for each case, so one that moved it doesn't affect the next. It is
    // kToday even when the databases were opened on another date.
    clear();
    rz::session::setDataTrabalho(kToday);
}

inline void member(int codigo, const QString &nome, const QString &codpostal = QString())
{
    run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, MORADA, CODPOSTAL, TELEMOVEL, EMAIL) VALUES (:C, :N, :M, :P, :T, :E)"),
        {{":C", codigo}, {":N", nome}, {":M", QStringLiteral("Rua %1").arg(codigo)}, {":P", codpostal}, {":T", QStringLiteral("91000000%1").arg(codigo)},
         {":E", QStringLiteral("socio%1@clube.pt").arg(codigo)}});
}

struct Doc {
    int socio = 1;
    QString tipdoc = QStringLiteral("Quota");
    int docnro = 1;
    // Has no default, so a case sets it; an invalid datvenc falls back to it.
    QDate datemi;
    QDate datvenc;
    double valdoc = 10;
    QString debcre = QStringLiteral("D");
    // Not worked out from valapagar: a fully paid document needs both valapagar = 0 and its own
    // totpag value.
    QString totpag = QStringLiteral("N");
    double valapagar = -1;   // -1: the value (open)
    int notacred = 0;
    QString observ;
};

inline void doc(const Doc &d)
{
    const double open = d.valapagar < 0 ? d.valdoc : d.valapagar;
    // Only SVALAPAGAR carries the sign. A credit of 10 with 4 still open stores VALDOC 10,
    // VALAPAGAR 4 and SVALAPAGAR -4.
    const double sopen = d.debcre == QLatin1String("C") ? -open : open;
    // NRDIAS and SALDO get the same constants for every document, so they don't follow from its
    // dates or amounts.
    run(QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, TOTPAG, DEBCRE, NROPAG, "
                       "NRDIAS, SALDO, SVALAPAGAR, OBSERV, NOTACRED) VALUES (:S, :T, :N, :E, :V, :X, :A, :P, :D, 0, 777, 555, :SA, :O, :NC)"),
        {{":S", d.socio}, {":T", d.tipdoc}, {":N", d.docnro}, {":E", d.datemi}, {":V", d.datvenc.isValid() ? d.datvenc : d.datemi},
         {":X", d.valdoc}, {":A", open}, {":P", d.totpag}, {":D", d.debcre}, {":SA", sopen},
         {":O", d.observ.isEmpty() ? QStringLiteral("%1 %2").arg(d.tipdoc).arg(d.docnro) : d.observ}, {":NC", d.notacred}});
}

inline void line(int socio, const QString &tipdoc, int docnro, int detail, double valpag, const QDate &datpag, int recibo = 0,
                 const QDate &datvenc = {}, int tipdocliq = 1)
{
    // Writes the detail row alone. For 4 paid on a document of 10, the caller also gives the
    // document valapagar = 6. A recibo other than 0 doesn't create the receipt's own row.
    run(QStringLiteral("INSERT INTO CLB_CLICOBDET (SOCIONRO, TIPDOC, DOCNRO, DETAIL, DOCLIQ, TIPDOCLIQ, TIPOPAG, DATPAG, DATVENC, VALPAG, "
                       "APAGAR, RECIBONRO) VALUES (:S, :T, :N, :D, 'CHQ1', :L, 'N', :P, :V, :X, 0, :R)"),
        {{":S", socio}, {":T", tipdoc}, {":N", docnro}, {":D", detail}, {":L", tipdocliq}, {":P", datpag},
         {":V", datvenc.isValid() ? datvenc : datpag}, {":X", valpag}, {":R", recibo}});
}

// A closed receipt (its settlement type 1).
inline void receipt(int recibo, int socio, const QDate &datemi, double total, const QString &tipopag = QStringLiteral("N"),
                    const QDate &vencliq = {})
{
    run(QStringLiteral("INSERT INTO CLB_CLICOBREC (RECIBO, SOCIONRO, DATEMI, VALTOT, TIPOPAG, DATVENCLIQ, TIPDOCLIQ) VALUES (:R, :S, :E, :V, :P, :L, 1)"),
        {{":R", recibo}, {":S", socio}, {":E", datemi}, {":V", total}, {":P", tipopag}, {":L", vencliq.isValid() ? vencliq : datemi}});
}

inline void settlementType(int codigo, const QString &descri)
{
    run(QStringLiteral("INSERT INTO LIQDOCPARAM (CODIGO, CNTDESCRI, TIPOPAG) VALUES (:C, :D, 'N')"), {{":C", codigo}, {":D", descri}});
}

// Member parameters: the account window in years (invalid QVariant: NULL).
inline void accountYears(const QVariant &back, const QVariant &ahead)
{
    // Removing the old row first lets a case call this repeatedly and still have one parameter
    // row.
    run(QStringLiteral("DELETE FROM CLB_PARAMTABLES"));
    // An absent value becomes a null of type int, so the row exists with NULL in that column,
    // which differs from the empty table that clear() leaves.
    run(QStringLiteral("INSERT INTO CLB_PARAMTABLES (CODIGO, CC_ANOSINI, CC_ANOSFIM) VALUES (1, :I, :F)"),
        {{":I", back.isValid() ? back : QVariant(QMetaType::fromType<int>())}, {":F", ahead.isValid() ? ahead : QVariant(QMetaType::fromType<int>())}});
}

inline void ageingRow(int codigo, double deb0, double deb30 = 0, double predat = 0)
{
    // The amounts are stored as given, not computed from the documents; the columns without an
    // argument stay at 0.
    run(QStringLiteral("INSERT INTO CLB_CLIVALCOB (CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT) "
                       "VALUES (:C, :A, :B, 0, 0, 0, 0, 0, :P)"),
        {{":C", codigo}, {":A", deb0}, {":B", deb30}, {":P", predat}});
}

// The document statement's rows as the statement screen takes them, one at a time, kept in order.
inline QVector<QVariantMap> documentStatement(const QSqlDatabase &db, const rz::members::accounts::StatementSelection &sel,
                                              const QDate &today, const rz::StopAsked &stop = {})
{
    QVector<QVariantMap> rows;
    // The lambda appends to the local list by reference, so it is valid only during this call.
    // Each row is moved in, which keeps the order of delivery without copying the map.
    rz::members::accounts::documentStatementInto(db, sel, today, [&rows](QVariantMap &&row) { rows.append(std::move(row)); },
                                                 stop);
    return rows;
}

} // namespace fixture
