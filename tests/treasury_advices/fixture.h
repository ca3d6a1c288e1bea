/*
 * Puts the database and the session into one known state for a test, then gives short ways to add
 * a document and to read back what a payment wrote. reset() comes first, because document() goes
 * through the real register and relies on the supplier, document type and payment condition rows
 * seeded there. The key document() returns leads doc() back to the same row. snapshot() is taken
 * before and after an action and the two texts compared.
 */
#pragma once
// A small commercial office for the payment-advice cases: suppliers 1 to 3 (1 and 2 with tax
// numbers that ask for IRS, 3 with one that does not), the year's supplier parameters and
// commercial parameters with banks in use, supplier document types (invoice "C", credit note
// "D"), settlement types (cheque, transfer), a payment condition without discount, bank 1 with its
// current account, the treasury parameters and the payment movement type.
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "treasury/accounts/rules/registers/registers.h"
#include "tests/support/club_sql.h"

namespace fx {

// The year has to agree with the ANO '2024' rows that reset() seeds.
inline const QDate kToday(2024, 6, 15);

using rz::test::club;
using rz::test::run;
using rz::test::val;
// The name goes into the SQL as it stands, so a WHERE clause can follow the table name in the same
// text.
inline int count(const QString &table) { return val(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }

// Without a WHERE the update reaches every year's row; reset() leaves a single one, for 2024, with
// banks on.
inline void setBanks(bool on)
{
    run(QStringLiteral("UPDATE PARGER SET BANCOS = :B"), {{":B", on ? QStringLiteral("S") : QStringLiteral("N")}});
}
// Call it after reset(), which puts the limit back to 0.
inline void setLineLimit(int n)
{
    run(QStringLiteral("UPDATE GTSFRNPARGER SET LINHAS_AVISOPAG = :N"), {{":N", n}});
}

// Call it before each case: it replaces the rows of the listed tables and also overwrites the work
// date and user held in the session.
inline void reset()
{
    // Documents, advices and treasury movements are emptied and not seeded again, so numbering and
    // totals start afresh in each case.
    for (const char *t : {"FRNCOBMAS", "FRNCOBDET", "FRNAVISOPAG", "FRNVALCOB", "FORNECEDORES", "PARGER", "GTSFRNPARGER", "FLIQDOCPARAM",
                          "FCDOCPARAM", "CNDPGT", "TESMOVIM", "TESPARGER", "TESTIPOMOV", "BANCOS", "BANCOSSALDOS"})
        run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    rz::session::setDataTrabalho(kToday);
    rz::session::UtilActual = QStringLiteral("TESTE");
    // Indexed by supplier code less one: supplier 3 takes nifs[2], "501234567".
    const char *nifs[] = {"123456789", "299999999", "501234567"};
    for (int s = 1; s <= 3; ++s)
        run(QStringLiteral("INSERT INTO FORNECEDORES (CODIGO, NOME, SIGLA, SIGLANIF, NIF, CNDPGT) VALUES (:C, :N, :S, 'PT', :F, 1)"),
            {{":C", s}, {":N", QStringLiteral("Fornecedor %1").arg(s)}, {":S", QStringLiteral("F%1").arg(s)}, {":F", QLatin1String(nifs[s - 1])}});
    run(QStringLiteral("INSERT INTO PARGER (ANO, BANCOS) VALUES ('2024', 'S')"));
    run(QStringLiteral("INSERT INTO GTSFRNPARGER (ANO, TIPOAVISO, LINHAS_AVISOPAG) VALUES ('2024', 'N', 0)"));
    // Codes 1 and 2 and their DEBCRE and CNTSIGLA values are repeated by hand in document();
    // change both places together.
    run(QStringLiteral("INSERT INTO FCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (1, 'Factura', 'FT', 'C', 'N', 'N')"));
    run(QStringLiteral("INSERT INTO FCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (2, 'Nota Crédito', 'NC', 'D', 'N', 'N')"));
    run(QStringLiteral("INSERT INTO CNDPGT (CODIGO, NRDIAS, DESCRI, PRCDESC) VALUES (1, 30, 'A 30 dias', 0)"));
    // TIPOMOV 'PAG' is the code of the TESTIPOMOV row seeded below, so the two must keep the same
    // text.
    run(QStringLiteral("INSERT INTO FLIQDOCPARAM (CODIGO, SIGLA, CNTDESCRI, DEBCRE, TIPOPAG, TIPOMOV) VALUES (1, 'CH', 'Cheque', 'D', 'C', 'PAG')"));
    run(QStringLiteral("INSERT INTO FLIQDOCPARAM (CODIGO, SIGLA, CNTDESCRI, DEBCRE, TIPOPAG, TIPOMOV) VALUES (2, 'TR', 'Transfer.', 'D', 'T', 'PAG')"));
    run(QStringLiteral("INSERT INTO TESPARGER (CODIGO, NDIAS, TIPOMOV, CATIVONRO) VALUES (1, 15, 'DEP', 0)"));
    run(QStringLiteral("INSERT INTO TESTIPOMOV (CODIGO, DESIGNACAO, TIPMOV, CLASSIF, SIGLA, DESCACTIVAR_AUTO, REFLEX, AFECTA_PLAFOND, "
                       "AFECTA_DEPOSITO) VALUES ('PAG', 'Pagamentos', 'P', '0', 'PAG', 'N', NULL, 'N', 'N')"));
    run(QStringLiteral("INSERT INTO BANCOS (CODIGO, NOME, SIGLA, SALDO_RECON) VALUES (1, 'Banco Um', 'BUM', 0)"));
    // Opening and current balance start equal at 500, so a payment through the bank shows as a
    // difference between them.
    run(QStringLiteral("INSERT INTO BANCOSSALDOS (CODIGO, CLASSIF, SALDO_DESCRI, SALDO_INICIAL, SALDO_ACTUAL, SALDO_PLAFOND) "
                       "VALUES (1, '0', 'Conta', 500, 500, 0)"));
}

// A supplier document open at its value: type 1 invoice ("C"), type 2 credit note ("D").
inline rz::treasury::accounts::DocumentKey document(int supplier, int tipdoc, int docnro, double valor, const QDate &datvenc = kToday)
{
    using namespace rz::treasury::accounts;
    // The document is entered through CurrentAccountRegister rather than by a plain INSERT, so the
    // case starts from what the program itself writes.
    RegisterDocument d;
    d.side = Side::Supplier;
    d.entity = supplier;
    d.tipdoc = tipdoc;
    d.docnro = docnro;
    // Thirty days matches NRDIAS of payment condition 1: due on 15 June 2024, the document is
    // issued on 16 May 2024. The issue date is part of the key that doc() searches by.
    d.datemi = datvenc.addDays(-30);
    d.datvenc = datvenc;
    d.cndpgt = 1;
    d.valmer = d.valdoc = rz::Money8::fromDouble(valor);
    // Any type other than 1 is treated as a credit note, but reset() seeds parameters for types 1
    // and 2 alone.
    d.debcre = tipdoc == 1 ? QStringLiteral("C") : QStringLiteral("D");
    d.cntsigla = tipdoc == 1 ? QStringLiteral("FT") : QStringLiteral("NC");
    const RegisterResult r = CurrentAccountRegister(club(), Side::Supplier, kToday).insert(d);
    // QVERIFY cannot be used in a function that returns a value, and a case without its document
    // would prove nothing, so a refusal ends the whole run with the register's message.
    if (!r.ok())
        qFatal("document: %s", qPrintable(r.message));
    return d.key();
}

inline QString doc(const rz::treasury::accounts::DocumentKey &k, const QString &column)
{
    // A column name cannot be a bound value, so it is put into the text, while the four key parts
    // are bound. Trimming lets callers compare without padding blanks.
    return val(QStringLiteral("SELECT %1 FROM FRNCOBMAS WHERE FORNECEDOR = :S AND TIPDOC = :T AND DOCNRO = :N AND DATEMI = :D").arg(column),
               {{":S", k.entity}, {":T", k.tipdoc}, {":N", k.docnro}, {":D", k.datemi}})
        .toString()
        .trimmed();
}

inline QString advice(int avisopag, const QString &column)
{
    return val(QStringLiteral("SELECT %1 FROM FRNAVISOPAG WHERE AVISOPAG = :A").arg(column), {{":A", avisopag}}).toString().trimmed();
}

// Everything an advice may write, as one text, to compare a state before and after.
inline QString snapshot()
{
    QStringList out;
    // Each read has an ORDER BY, since otherwise two equal states could give their rows in a
    // different order and compare as different. A column to be watched must be added here.
    const QStringList reads = {
        QStringLiteral("SELECT FORNECEDOR, TIPDOC, DOCNRO, VALAPAGAR_N, NROPAG, TOTPAG, VALDESC FROM FRNCOBMAS ORDER BY FORNECEDOR, TIPDOC, DOCNRO"),
        QStringLiteral("SELECT FORNECEDOR, TIPDOC, DOCNRO, DETAIL, VALPAG, VALDESC, APAGAR, AVISOPAG FROM FRNCOBDET ORDER BY FORNECEDOR, TIPDOC, DOCNRO, DETAIL"),
        QStringLiteral("SELECT AVISOPAG, FORNECEDOR, VALTOT, RETENSAO_IRS, TIPDOCLIQ, BANCO, TESDOCNRO, TIPOAVISO FROM FRNAVISOPAG ORDER BY AVISOPAG"),
        QStringLiteral("SELECT CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT FROM FRNVALCOB ORDER BY CODIGO"),
        QStringLiteral("SELECT DOCNRO, BANCO, VALDEB, SALDO FROM TESMOVIM ORDER BY DOCNRO"),
        QStringLiteral("SELECT CODIGO, CLASSIF, SALDO_ACTUAL FROM BANCOSSALDOS ORDER BY CODIGO, CLASSIF")};
    for (const QString &sql : reads) {
        QSqlQuery q = rz::db::exec(club(), sql);
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i).toString();
            out << row.join(QLatin1Char('|'));
        }
        // Closes each read even when it gave no rows, so a row cannot seem to belong to the next
        // table.
        out << QStringLiteral("--");
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace fx
