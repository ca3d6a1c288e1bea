#pragma once
// The member account rule tests' documents, receipts and payments written as the cases need them,
// their reading of the ageing rows and document columns, and the case start.
#include <QDate>
#include <QStringList>
#include <memory>

#include "members/accounts/rules/ageing/ageing.h"
#include "members/accounts/rules/documents/documents.h"
#include "platform/core/session.h"
#include "tests/support/club_sql.h"
#include "tests/support/test_db.h"

namespace accounts_fixture {

using namespace rz;
using namespace rz::members::accounts;

inline const QDate kToday(2024, 6, 15);

using rz::test::club;
using rz::test::run;
using rz::test::val;

// A document row written directly, as an older program or another year left it.
inline void putDocument(int socio, const QString &tipdoc, int docnro, const QDate &datemi, double valor = 10, const QDate &datvenc = {})
{
    run(QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, TOTPAG, DEBCRE, "
                       "NROPAG, NRDIAS, SALDO, SVALAPAGAR) VALUES (:S, :T, :N, :E, :V, :X, :X2, 'N', 'D', 0, 0, :X3, :X4)"),
        {{":S", socio}, {":T", tipdoc}, {":N", docnro}, {":E", datemi}, {":V", datvenc.isValid() ? datvenc : datemi},
         {":X", valor}, {":X2", valor}, {":X3", valor}, {":X4", valor}});
}

inline void putReceipt(int recibo, int socio, const QDate &datemi, double total = 10, const QString &tipopag = QStringLiteral("N"),
                const QDate &vencliq = {})
{
    run(QStringLiteral("INSERT INTO CLB_CLICOBREC (RECIBO, SOCIONRO, DATEMI, VALTOT, TIPOPAG, DATVENCLIQ, TIPDOCLIQ) VALUES (:R, :S, :E, :V, :P, :L, 1)"),
        {{":R", recibo}, {":S", socio}, {":E", datemi}, {":V", total}, {":P", tipopag}, {":L", vencliq.isValid() ? vencliq : datemi}});
}

inline double ageing(int socio, const QString &column)
{
    return val(QStringLiteral("SELECT %1 FROM CLB_CLIVALCOB WHERE CODIGO = :C").arg(column), {{":C", socio}}).toDouble();
}

// The seven buckets of the member's row, as "DEB0=..;DEB30=..;..." for readable failures.
inline QString ageingRow(int socio)
{
    QStringList out;
    for (int i = 0; i < kBucketCount; ++i)
        out << QStringLiteral("%1=%2").arg(bucketColumn(bucketAt(i))).arg(ageing(socio, bucketColumn(bucketAt(i))));
    return out.join(QLatin1Char(';'));
}

inline QString docCol(const DocumentKey &k, const QString &column)
{
    return val(QStringLiteral("SELECT %1 FROM CLB_CLICOBMAS WHERE SOCIONRO = :S AND TIPDOC = :T AND DOCNRO = :N").arg(column),
               {{":S", k.socio}, {":T", k.tipdoc}, {":N", k.docnro}})
        .toString();
}

inline NewDocument quota(int socio, double valor, const QDate &datvenc, const QDate &datemi = kToday)
{
    NewDocument d;
    d.socio = socio;
    d.kind = Kind::Quota;
    d.datemi = datemi;
    d.datvenc = datvenc;
    d.valdoc = Money4::fromDouble(valor);
    d.observ = QStringLiteral("Quota 2024 - 1/4");
    d.prest1 = QStringLiteral("1");
    d.prest2 = QStringLiteral("4");
    d.printe = QStringLiteral("N");
    return d;
}

inline Payment payment(double v, int recibo = 20240001, const QString &tipopag = QStringLiteral("N"))
{
    Payment p;
    p.valpag = Money4::fromDouble(v);
    p.recibo = recibo;
    p.datpag = kToday;
    p.docliq = QStringLiteral("CHQ123");
    p.tipdocliq = 1;
    p.tipopag = tipopag;
    return p;
}

// The databases of an account rules test, at the cases' working date.
inline std::unique_ptr<test::TestDatabases> accountsDatabases()
{
    return test::indexedDatabases(kToday);
}

// A case starts with no documents, receipts or ageing rows, at the cases' working date.
inline void startAccountsCase()
{
    for (const char *t : {"CLB_CLICOBMAS", "CLB_CLICOBDET", "CLB_CLICOBREC", "CLB_CLIVALCOB"})
        run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    session::setDataTrabalho(kToday);
}

} // namespace accounts_fixture
