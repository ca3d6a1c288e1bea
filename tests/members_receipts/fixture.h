/*
 * Puts the club database into a known state for receipt tests and reads back what the rules wrote
 * there. A case calls reset() first, since it empties the tables and creates the members and
 * parameters the rest relies on, then opens documents with dues() and passes the returned key to
 * doc(). The small readers fetch one value each, while snapshot() turns the tables a receipt
 * touches into one text, so that two states can be compared whole. Everything works on the same
 * connection, club(), and on the fixed day kToday.
 */
#pragma once
// A small club for the receipt cases: members 1 to 3, the year's commercial parameters with
// banks in use, settlement types (cheque, post-dated cheque, cash, transfer), bank 1 and cash box
// 900 with their current accounts, the treasury parameters and movement types.
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include "members/accounts/rules/documents/documents.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "tests/support/club_sql.h"

namespace fx {

// Serves as both the work date and the date given to Accounts, so results do not depend on the day
// of the run. Its year must match the PARGER row made in reset().
inline const QDate kToday(2024, 6, 15);

using rz::test::club;
using rz::test::run;
using rz::test::val;
inline int count(const QString &table) { return val(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }

// Updates every PARGER row; after reset() that is the single one for 2024, with banks on.
inline void setBanks(bool on)
{
    run(QStringLiteral("UPDATE PARGER SET BANCOS = :B"), {{":B", on ? QStringLiteral("S") : QStringLiteral("N")}});
}

inline void reset()
{
    // Everything is emptied first, so reset() can be called before each case without leftovers or
    // duplicate codes.
    for (const char *t : {"CLB_CLICOBMAS", "CLB_CLICOBDET", "CLB_CLICOBREC", "CLB_CLIVALCOB", "CLB_SOCIOS", "PARGER", "LIQDOCPARAM",
                          "TESMOVIM", "TESPARGER", "TESTIPOMOV", "BANCOS", "BANCOSSALDOS", "TESDEPOSITOSMAS", "TESDEPOSITOSDET"})
        run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    rz::session::setDataTrabalho(kToday);
    rz::session::UtilActual = QStringLiteral("TESTE");
    for (int s = 1; s <= 3; ++s)
        run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO) VALUES (:C, :N)"), {{":C", s}, {":N", QStringLiteral("Sócio %1").arg(s)}});
    run(QStringLiteral("INSERT INTO PARGER (ANO, BANCOS) VALUES ('2024', 'S')"));
    // Type 5 shares payment kind 'C' with the cheque and differs in RECIBO 'N', which gives the
    // cases a type not marked for receipts.
    const struct {
        int code;
        const char *descri, *tipopag, *tipomov, *recibo;
    } types[] = {{1, "Cheque", "C", "REC", "S"}, {2, "Cheque Pré-D.", "P", "REC", "S"}, {3, "Numerário", "D", "REC", "S"},
                 {4, "Transferência", "T", "REC", "S"}, {5, "Pagamentos", "C", "REC", "N"}};
    for (const auto &t : types)
        run(QStringLiteral("INSERT INTO LIQDOCPARAM (CODIGO, SIGLA, CNTDESCRI, DEBCRE, RECIBO, TIPOPAG, TIPOMOV) "
                           "VALUES (:C, 'SG', :D, 'C', :R, :P, :M)"),
            {{":C", t.code}, {":D", QString::fromUtf8(t.descri)}, {":R", QLatin1String(t.recibo)}, {":P", QLatin1String(t.tipopag)},
             {":M", QLatin1String(t.tipomov)}});
    run(QStringLiteral("INSERT INTO TESPARGER (CODIGO, NDIAS, TIPOMOV, CATIVONRO) VALUES (1, 15, 'DEP', 0)"));
    // Both codes are referred to above, REC by the settlement types and DEP by the treasury
    // parameters, so both need their row here.
    for (const char *code : {"REC", "DEP"})
        run(QStringLiteral("INSERT INTO TESTIPOMOV (CODIGO, DESIGNACAO, TIPMOV, CLASSIF, SIGLA, DESCACTIVAR_AUTO, REFLEX, AFECTA_PLAFOND, "
                           "AFECTA_DEPOSITO) VALUES (:C, :C2, 'R', '0', :C3, 'S', NULL, 'N', 'N')"),
            {{":C", QLatin1String(code)}, {":C2", QLatin1String(code)}, {":C3", QLatin1String(code)}});
    for (int b : {1, 900}) {
        run(QStringLiteral("INSERT INTO BANCOS (CODIGO, NOME, SIGLA, SALDO_RECON) VALUES (:B, :N, :S, 0)"),
            {{":B", b}, {":N", b == 900 ? QStringLiteral("Caixa") : QStringLiteral("Banco Um")}, {":S", b == 900 ? QStringLiteral("CX") : QStringLiteral("BUM")}});
        // Balances start at zero, so SALDO_ACTUAL afterwards is simply the sum of what was posted.
        run(QStringLiteral("INSERT INTO BANCOSSALDOS (CODIGO, CLASSIF, SALDO_DESCRI, SALDO_INICIAL, SALDO_ACTUAL, SALDO_PLAFOND) "
                           "VALUES (:B, '0', 'Conta', 0, 0, 0)"),
            {{":B", b}});
    }
}

// A dues document open at its value (number chosen by the rules).
inline rz::members::accounts::DocumentKey dues(int socio, double valor, const QDate &datvenc)
{
    rz::members::accounts::NewDocument d;
    d.socio = socio;
    d.kind = rz::members::accounts::Kind::Quota;
    // Issue and due date are the same, so datvenc alone decides the age: 16 May 2024 makes the
    // document 30 days overdue on kToday.
    d.datemi = datvenc;
    d.datvenc = datvenc;
    d.valdoc = rz::Money4::fromDouble(valor);
    d.observ = QStringLiteral("Quota 2024 - 1/4");
    d.printe = QStringLiteral("N");
    const int nro = rz::members::accounts::Accounts(club(), kToday).addDocument(d);
    // The type text has to equal what is stored in TIPDOC for this kind, because doc() looks the
    // row up by all three parts of the key.
    return {socio, QStringLiteral("Quota"), nro};
}

inline QString doc(const rz::members::accounts::DocumentKey &k, const QString &column)
{
    // A column name cannot be a bound parameter, so it is put into the text, while the key values
    // are bound.
    return val(QStringLiteral("SELECT %1 FROM CLB_CLICOBMAS WHERE SOCIONRO = :S AND TIPDOC = :T AND DOCNRO = :N").arg(column),
               {{":S", k.socio}, {":T", k.tipdoc}, {":N", k.docnro}})
        .toString();
}

inline double ageing(int socio, const QString &column)
{
    return val(QStringLiteral("SELECT %1 FROM CLB_CLIVALCOB WHERE CODIGO = :C").arg(column), {{":C", socio}}).toDouble();
}

inline QString receiptCol(int recibo, const QString &column)
{
    // Trimmed so that padding in a fixed-width column does not upset comparisons.
    return val(QStringLiteral("SELECT %1 FROM CLB_CLICOBREC WHERE RECIBO = :R").arg(column), {{":R", recibo}}).toString().trimmed();
}

// Everything a receipt may write, as one text, to compare a state before and after.
inline QString snapshot()
{
    QStringList out;
    // Each query is ordered by its key columns; without that, equal contents could come back in
    // another order and look like a change.
    const QStringList reads = {
        QStringLiteral("SELECT SOCIONRO, TIPDOC, DOCNRO, VALAPAGAR, SVALAPAGAR, NROPAG, TOTPAG FROM CLB_CLICOBMAS ORDER BY SOCIONRO, TIPDOC, DOCNRO"),
        QStringLiteral("SELECT SOCIONRO, TIPDOC, DOCNRO, DETAIL, VALPAG, APAGAR, RECIBONRO FROM CLB_CLICOBDET ORDER BY SOCIONRO, TIPDOC, DOCNRO, DETAIL"),
        QStringLiteral("SELECT RECIBO, SOCIONRO, VALTOT, TIPDOCLIQ, BANCO, NRODEPOSITO, TESDOCNRO FROM CLB_CLICOBREC ORDER BY RECIBO"),
        QStringLiteral("SELECT CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT FROM CLB_CLIVALCOB ORDER BY CODIGO"),
        QStringLiteral("SELECT DOCNRO, BANCO, VALCRE FROM TESMOVIM ORDER BY DOCNRO"),
        QStringLiteral("SELECT BANCO, DEPNRO, VALOR FROM TESDEPOSITOSMAS ORDER BY BANCO, DEPNRO"),
        QStringLiteral("SELECT BANCO, DEPNRO, RECIBO, VALOR FROM TESDEPOSITOSDET ORDER BY BANCO, DEPNRO, RECIBO"),
        QStringLiteral("SELECT CODIGO, CLASSIF, SALDO_ACTUAL FROM BANCOSSALDOS ORDER BY CODIGO, CLASSIF")};
    for (const QString &sql : reads) {
        QSqlQuery q = rz::db::exec(club(), sql);
        while (q.next()) {
            QStringList row;
            // A NULL is read as empty text, so it looks the same as an empty string in the result.
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i).toString();
            out << row.join(QLatin1Char('|'));
        }
        // Closes each table even when it has no rows, so rows of one cannot be taken for rows of
        // the next. With all eight empty the result is eight such lines.
        out << QStringLiteral("--");
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace fx
