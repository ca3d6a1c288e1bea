#pragma once
// Rows written directly into the club database for the ageing and letter tests.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "tests/support/club_sql.h"

namespace agetest {

using rz::test::club;
using rz::test::run;
using rz::test::val;

// The member document kinds the tests write.
inline const QString Q = QStringLiteral("Quota");
inline const QString J = QStringLiteral("Joia");
inline const QString PQ = QStringLiteral("Penal. Quota");
inline const QString PJ = QStringLiteral("Penal. Joia");
inline const QString NC = QStringLiteral("N/Crédito");

inline void clearAll()
{
    for (const char *t : {"CLB_CLICOBMAS", "CLB_CLICOBDET", "CLB_CLICOBREC", "CLB_CLIVALCOB", "CLB_SOCIOS", "CLB_CODPOSTAL",
                          "CLB_PAISES", "CLB_SOCIOSQUOTAS", "CLB_QUOTAS", "CLB_JOIAS"})
        run(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
}

// Each case starts from empty tables on the tests' working date.
inline void startCase()
{
    clearAll();
    rz::session::setDataTrabalho(QDate(2024, 6, 15));
}

// A country and a postal code in it.
inline void putPostalCode(const QString &cp, const QString &localidade, int pais = 1, const QString &paisNome = QStringLiteral("Portugal"))
{
    run(QStringLiteral("INSERT INTO CLB_PAISES (CODIGO, DESIGNACAO) VALUES (:C, :D) ON CONFLICT (CODIGO) DO NOTHING"),
        {{":C", pais}, {":D", paisNome}});
    const int code = val(QStringLiteral("SELECT COALESCE(MAX(CODIGO), 0) + 1 FROM CLB_CODPOSTAL")).toInt();
    run(QStringLiteral("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, CODPAIS) VALUES (:C, :P, :L, :X)"),
        {{":C", code}, {":P", cp}, {":L", localidade}, {":X", pais}});
}

inline void putMember(int codigo, const QString &nome, const QString &cp = QStringLiteral("1000-001"))
{
    run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, APELIDOFAMILIAR, MORADA, MORADA1, CODPOSTAL, DATAADMISSAO) "
                       "VALUES (:C, :N, :A, :M, :M1, :P, :D)"),
        {{":C", codigo}, {":N", nome}, {":A", nome.section(' ', -1)}, {":M", QStringLiteral("Rua %1").arg(codigo)},
         {":M1", QStringLiteral("Porta %1").arg(codigo)}, {":P", cp}, {":D", QDate(2000, 1, 1)}});
}

// A document; a credit kind ("N/Crédito") is stored settled with a negative signed amount.
inline void putDocument(int socio, const QString &tipdoc, int docnro, const QDate &datemi, double valor, const QDate &datvenc = {},
                        double open = -1, int notacred = 0)
{
    const bool credit = tipdoc == QStringLiteral("N/Crédito");
    const double aPagar = open < 0 ? valor : open;
    run(QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, TOTPAG, DEBCRE, "
                       "NROPAG, NRDIAS, SALDO, SVALAPAGAR, OBSERV, NOTACRED, PENALIDADE) "
                       "VALUES (:S, :T, :N, :E, :V, :X, :A, :P, :D, 0, 0, 0, :SV, :O, :NC, 'N')"),
        {{":S", socio}, {":T", tipdoc}, {":N", docnro}, {":E", datemi}, {":V", datvenc.isValid() ? datvenc : datemi},
         {":X", valor}, {":A", credit ? valor : aPagar}, {":P", credit || aPagar == 0 || notacred ? "S" : "N"},
         {":D", credit ? "C" : "D"}, {":SV", credit ? -valor : aPagar}, {":O", QStringLiteral("%1 %2").arg(tipdoc).arg(docnro)},
         {":NC", notacred}});
}

inline void putLine(int socio, const QString &tipdoc, int docnro, int detail, const QDate &datpag, double valpag)
{
    run(QStringLiteral("INSERT INTO CLB_CLICOBDET (SOCIONRO, TIPDOC, DOCNRO, DETAIL, DATPAG, VALPAG, APAGAR, RECIBONRO) "
                       "VALUES (:S, :T, :N, :D, :P, :V, 0, 0)"),
        {{":S", socio}, {":T", tipdoc}, {":N", docnro}, {":D", detail}, {":P", datpag}, {":V", valpag}});
}

inline void putSchedule(int socio, const QString &ano, int prest, double valor, const QString &processada = QStringLiteral("S"))
{
    run(QStringLiteral("INSERT INTO CLB_SOCIOSQUOTAS (ANO, SOCIONRO, PREST_QUOTA, VALOR_QUOTA, PROCESSADA) VALUES (:A, :S, :P, :V, :X)"),
        {{":A", ano}, {":S", socio}, {":P", prest}, {":V", valor}, {":X", processada}});
}

// An ageing row; a null QVariant leaves the column NULL.
inline void putAgeing(int codigo, const QVariantList &eight)
{
    run(QStringLiteral("INSERT INTO CLB_CLIVALCOB (CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT) "
                       "VALUES (:C, :A, :B, :D, :E, :F, :G, :H, :P)"),
        {{":C", codigo}, {":A", eight.value(0)}, {":B", eight.value(1)}, {":D", eight.value(2)}, {":E", eight.value(3)},
         {":F", eight.value(4)}, {":G", eight.value(5)}, {":H", eight.value(6)}, {":P", eight.value(7)}});
}

// Row 1 of the dues (CLB_QUOTAS) or joining-fee (CLB_JOIAS) table with its penalty: a value or
// a percentage, and the period flag set ("PER_MENSAL", "PER_TRIMESTRAL", "PER_OUTRA", ...).
inline void putPenaltyRule(bool joia, double valor, double perc, const QString &period, int otherDays = 0)
{
    const QString table = joia ? QStringLiteral("CLB_JOIAS") : QStringLiteral("CLB_QUOTAS");
    run(QStringLiteral("DELETE FROM %1").arg(table));
    QStringList flags;
    for (const char *f : {"PER_UNICA", "PER_MENSAL", "PER_BIMENSAL", "PER_TRIMESTRAL", "PER_QUADRIMESTRAL", "PER_SEMESTRAL",
                          "PER_ANUAL", "PER_OUTRA"})
        flags << QString::fromLatin1(f);
    QStringList values;
    for (const QString &f : flags)
        values << (f == period ? QStringLiteral("'S'") : QStringLiteral("'N'"));
    run(QStringLiteral("INSERT INTO %1 (CODIGO, PEN_VALOR, PEN_PERC, ATRS_DIAS, PER_OUTRADIAS, %2) VALUES (1, :V, :P, 0, :D, %3)")
            .arg(table, flags.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))),
        {{":V", valor}, {":P", perc}, {":D", otherDays}});
}

// Fixed monthly penalties of both tables.
inline void putPenalties(double quota, double joia)
{
    putPenaltyRule(false, quota, 0, QStringLiteral("PER_MENSAL"));
    putPenaltyRule(true, joia, 0, QStringLiteral("PER_MENSAL"));
}

// Three members whose stored open amounts, days and ageing rows the rebuild changes: a document
// part paid, one paid in full still marked open, an ageing row wrong and one missing.
inline void putStaleAccounts()
{
    putMember(1, QStringLiteral("Ana Silva"));
    putMember(2, QStringLiteral("Rui Costa"));
    putMember(3, QStringLiteral("Eva Lopes"));
    putDocument(1, QStringLiteral("Quota"), 202400001, QDate(2024, 1, 15), 30, QDate(2024, 2, 15));
    putLine(1, QStringLiteral("Quota"), 202400001, 1, QDate(2024, 3, 1), 10);
    putDocument(2, QStringLiteral("Quota"), 202400002, QDate(2024, 1, 15), 25, QDate(2024, 2, 15));
    putLine(2, QStringLiteral("Quota"), 202400002, 1, QDate(2024, 3, 1), 25);
    putDocument(3, QStringLiteral("Joia"), 202400003, QDate(2024, 5, 1), 50, QDate(2024, 6, 1));
    run(QStringLiteral("INSERT INTO CLB_CLIVALCOB (CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT) "
                       "VALUES (1, 99, 0, 0, 0, 0, 0, 0, 0), (2, 0, 0, 25, 0, 0, 0, 0, 0)"));
}

} // namespace agetest
