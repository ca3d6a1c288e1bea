/*
 * Writes, changes, releases and removes treasury movements while keeping the running balance of
 * each touched account and its plafond in step. The public operations open a TreasuryScope first,
 * which supplies a transaction if none is open and locks the parameter row, then validate, write
 * and commit. New rows go through writeChain, which follows the mirror types from one row to the
 * next; rebuildFrom then recalculates SALDO from the changed position onward. Held rows (CATIVADO
 * 'S') stay outside balances and plafond until release turns them effective.
 */
#include "posting.h"

#include "commercial/tables/rules/parties.h"
#include "platform/core/dates.h"
#include "platform/core/amounts.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/core/sql_values.h"

#include <QSet>
#include <QSqlQuery>

namespace rz::treasury {

using db::Params;

namespace {
QString text(const QSqlQuery &q, const char *col)
{
    return q.value(QLatin1String(col)).toString().trimmed();
}
} // namespace

// Amounts are rounded here before they are tested, stored or compared, so a check for zero sees
// the same figure that the row would carry.
Money4 amount(Money8 v)
{
    return toMoney4(v, Rounding::cents());
}

// The code is trimmed and upper-cased before the lookup, and an empty code gives nullopt without a
// query. Callers treat nullopt as "no such type" and either refuse the operation or end the mirror
// chain.
std::optional<MovementType> readMovementType(const QSqlDatabase &db, const QString &code)
{
    const QString c = code.trimmed().toUpper();
    if (c.isEmpty())
        return std::nullopt;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT CODIGO, DESIGNACAO, TIPMOV, FIELD_DESCRI, CLASSIF, SIGLA, DESCACTIVAR_AUTO, "
                                          "REFLEX, AFECTA_PLAFOND, AFECTA_DEPOSITO FROM TESTIPOMOV WHERE CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), c}});
    if (!q.next())
        return std::nullopt;
    MovementType t;
    t.codigo = text(q, "CODIGO");
    t.designacao = text(q, "DESIGNACAO");
    // The side, the mirror code and the S/N flags are upper-cased because later code compares them
    // with capital letters, and REFLEX is in turn used as a lookup code.
    t.tipmov = text(q, "TIPMOV").toUpper();
    t.fieldDescri = text(q, "FIELD_DESCRI");
    t.classif = text(q, "CLASSIF");
    t.sigla = text(q, "SIGLA");
    t.descactivarAuto = text(q, "DESCACTIVAR_AUTO");
    t.reflex = text(q, "REFLEX").toUpper();
    t.afectaPlafond = text(q, "AFECTA_PLAFOND").toUpper();
    t.afectaDeposito = text(q, "AFECTA_DEPOSITO").toUpper();
    while (q.next()) {
    }
    return t;
}

// Tells whether giving type code the mirror reflex would close a loop. The proposed mirror comes
// in as an argument and the stored one of code is not read, so the answer holds before the change
// is saved. With code A, reflex B and B mirroring A, the walk sees A, B, then A again and returns
// true.
bool mirrorCycle(const QSqlDatabase &db, const QString &code, const QString &reflex)
{
    const QString start = code.trimmed().toUpper();
    QString next = reflex.trimmed().toUpper();
    QSet<QString> seen{start};
    while (!next.isEmpty()) {
        if (seen.contains(next))
            return true;
        seen.insert(next);
        const auto t = readMovementType(db, next);
        // A mirror code without a type ends the chain, so it counts as no cycle.
        if (!t)
            return false;
        next = t->reflex;
    }
    return false;
}

// An account is the pair of bank and class; nullopt means the pair has no balance row, and
// writeChain, alter and release refuse to go on in that case.
std::optional<Account> readAccount(const QSqlDatabase &db, int banco, const QString &classif)
{
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT CODIGO, CLASSIF, SALDO_DESCRI, SALDO_INICIAL, SALDO_ACTUAL, SALDO_PLAFOND "
                                          "FROM BANCOSSALDOS WHERE CODIGO = :WBANCO AND CLASSIF = :WCLASSIF"),
                           {{QStringLiteral(":WBANCO"), banco}, {QStringLiteral(":WCLASSIF"), classif}});
    if (!q.next())
        return std::nullopt;
    Account a;
    a.banco = banco;
    a.classif = classif;
    a.descricao = text(q, "SALDO_DESCRI");
    a.saldoInicial = db::money4(q.value(QStringLiteral("SALDO_INICIAL")));
    a.saldoActual = db::money4(q.value(QStringLiteral("SALDO_ACTUAL")));
    a.saldoPlafond = db::money4(q.value(QStringLiteral("SALDO_PLAFOND")));
    while (q.next()) {
    }
    return a;
}

bool bankExists(const QSqlDatabase &db, int banco)
{
    return db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM BANCOS WHERE CODIGO = :WBANCO"), {{QStringLiteral(":WBANCO"), banco}})
               .toInt() > 0;
}

// There are three outcomes: a name, nullopt when the code is not in the table of its kind, and an
// empty string when the kind itself is not one of those handled. postDocument stops on nullopt but
// goes on with an empty name.
std::optional<QString> partyName(const QSqlDatabase &db, const QString &kind, int code)
{
    // Customers, suppliers and treasury entities through the commercial tables' lookup (on the
    // club connection); banks and members, and other connections, read here.
    if (db.connectionName() == db::Club
        && (kind == QLatin1String("C") || kind == QLatin1String("F") || kind == QLatin1String("E"))) {
        const auto k = kind == QLatin1String("C")   ? commercial::PartyKind::Customer
                       : kind == QLatin1String("F") ? commercial::PartyKind::Supplier
                                                    : commercial::PartyKind::Entity;
        // This lookup takes no connection argument, which is why it is used just when the given
        // connection is the club one.
        const auto p = commercial::findParty(k, code);
        if (!p)
            return std::nullopt;
        return p->nome;
    }
    QString sql;
    if (kind == QLatin1String("B"))
        sql = QStringLiteral("SELECT NOME FROM BANCOS WHERE CODIGO = :WCODIGO");
    else if (kind == QLatin1String("C"))
        sql = QStringLiteral("SELECT NOME FROM CLIENTES WHERE CODIGO = :WCODIGO");
    else if (kind == QLatin1String("F"))
        sql = QStringLiteral("SELECT NOME FROM FORNECEDORES WHERE CODIGO = :WCODIGO");
    else if (kind == QLatin1String("E"))
        sql = QStringLiteral("SELECT NOME FROM ENTIDADES WHERE CODIGO = :WCODIGO");
    else if (kind == QLatin1String("S"))
        sql = QStringLiteral("SELECT NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = :WCODIGO");
    else
        return QString();
    QSqlQuery q = db::exec(db, sql, {{QStringLiteral(":WCODIGO"), code}});
    if (!q.next())
        return std::nullopt;
    const QString name = q.value(0).toString().trimmed();
    while (q.next()) {
    }
    return name;
}

// ---------------------------------------------------------------------------------------------

TreasuryScope::TreasuryScope(const QSqlDatabase &db)
{
    // Inside a caller's transaction tx_ stays empty, so the work becomes part of that transaction
    // and its owner decides whether it is kept.
    if (!db::inTransaction(db))
        tx_ = std::make_unique<db::Transaction>(db);
    // The lock comes before the operation reads any movement or balance, so what it reads cannot
    // be changed by another scope before it finishes.
    params_ = Posting::lockTreasury(db);
}

TreasuryScope::~TreasuryScope() = default;

void TreasuryScope::commit()
{
    // With an outer transaction this does nothing. An operation that returns a refusal skips the
    // commit, but under an outer transaction whatever was already written stays pending there
    // until the owner rolls back.
    if (tx_)
        tx_->commit();
}

// ---------------------------------------------------------------------------------------------


Posting::Posting(const QSqlDatabase &db) : db_(db) {}

// Setting CODIGO to itself changes no data, but it makes the transaction a writer of row 1, so
// other scopes wait until this one ends. Without row 1 no row is affected and nothing is locked;
// the false result is what insert and postDocument refuse on.
bool Posting::lockTreasury(const QSqlDatabase &db)
{
    QSqlQuery q = db::exec(db, QStringLiteral("UPDATE TESPARGER SET CODIGO = CODIGO WHERE CODIGO = 1"));
    return q.numRowsAffected() > 0;
}

// Gives the next movement number, creating the counter row on first use. With the counter at 40
// and a highest DOCNRO of 45 the result is 46; with a highest DOCNRO of 38 it is 41. Since the
// counter does not go back, deleting the latest movement does not free its number.
int Posting::nextNumber()
{
    // One relative update of the counter inside the posting's transaction; it never goes below
    // a number already in the table (movements written before the counter existed).
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("INSERT INTO TESCONTADOR (CODIGO, ULTDOCNRO) VALUES (1, (SELECT COALESCE(MAX(DOCNRO), 0) + 1 "
                                          "FROM TESMOVIM)) ON CONFLICT (CODIGO) DO UPDATE SET ULTDOCNRO = COALESCE((SELECT MAX(M.DOCNRO) "
                                          "FROM TESMOVIM M WHERE M.DOCNRO > TESCONTADOR.ULTDOCNRO), TESCONTADOR.ULTDOCNRO) + 1 "
                                          "RETURNING ULTDOCNRO"));
    int n = 0;
    if (q.next())
        n = q.value(0).toInt();
    while (q.next()) {
    }
    return n;
}

// Reserves nothing: it shows the number that would come next, and another posting may take it
// first. MAX skips the NULL of an empty movement table, so with no counter row either the result
// is 1.
int Posting::peekNextNumber()
{
    return db::scalar(db_, QStringLiteral("SELECT COALESCE(MAX(N), 0) + 1 FROM (SELECT ULTDOCNRO AS N FROM TESCONTADOR WHERE CODIGO = 1 "
                                          "UNION ALL SELECT MAX(DOCNRO) AS N FROM TESMOVIM) T"))
        .toInt();
}

// Lists the rows written by one posting, in number order, whichever of them docnro names, because
// they share the CADEIA of the first row. The list is empty when the movement does not exist.
QList<int> Posting::postingOf(int docnro)
{
    QList<int> out;
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT DOCNRO FROM TESMOVIM WHERE CADEIA = (SELECT C.CADEIA FROM TESMOVIM C WHERE C.DOCNRO = :WDOCNRO) "
                                          "ORDER BY DOCNRO"),
                           {{QStringLiteral(":WDOCNRO"), docnro}});
    while (q.next())
        out << q.value(0).toInt();
    if (!out.contains(docnro)
        && db::scalar(db_, QStringLiteral("SELECT COUNT(*) FROM TESMOVIM WHERE DOCNRO = :WDOCNRO"), {{QStringLiteral(":WDOCNRO"), docnro}})
                   .toInt() > 0)
        out = {docnro};   // a row written without its posting's mark stands alone
    return out;
}

// Recalculates the running balance of one account from the position (datdoc, docnro) onward, then
// copies the last balance to the account. Movements are ordered by date and then by number, so a
// back-dated one also shifts the later balances. The position need not belong to an existing row,
// which lets removeMovement call this after its delete. An invalid date means the whole account.
void Posting::rebuildFrom(int banco, const QString &classif, const QDate &datdoc, int docnro)
{
    Params p{{QStringLiteral(":WBANCO"), banco}, {QStringLiteral(":WCLASS"), classif}};
    QVariant base;
    QString from;
    if (datdoc.isValid()) {
        // The position is bound in a copy, because p may hold the date and number placeholders
        // only if the final UPDATE really contains them.
        Params pp = p;
        pp.push_back({QStringLiteral(":WDATDOC"), datdoc});
        pp.push_back({QStringLiteral(":WDOCNRO"), docnro});
        base = db::scalar(db_,
                          QStringLiteral("SELECT SALDO FROM TESMOVIM WHERE BANCO = :WBANCO AND CLASS = :WCLASS AND CATIVADO = 'N' "
                                         "AND (DATDOC, DOCNRO) < (:WDATDOC, :WDOCNRO) "
                                         "ORDER BY DATDOC DESC, DOCNRO DESC LIMIT 1"),
                          pp);
        // From the movement on; from the start when nothing comes before it.
        if (base.isValid() && !base.isNull()) {
            from = QStringLiteral(" AND (DATDOC, DOCNRO) >= (:WDATDOC, :WDOCNRO)");
            p = pp;
        }
    }
    // With no earlier effective movement, or one whose SALDO is NULL, the calculation starts from
    // the opening balance; from is then still empty, so every effective row of the account is
    // covered.
    if (!base.isValid() || base.isNull())
        base = db::scalar(db_,
                          QStringLiteral("SELECT COALESCE(SALDO_INICIAL, 0) FROM BANCOSSALDOS WHERE CODIGO = :WBANCO AND CLASSIF = :WCLASS"),
                          {{QStringLiteral(":WBANCO"), banco}, {QStringLiteral(":WCLASS"), classif}});
    p.push_back({QStringLiteral(":WBASE"), db::param(db::money8(base))});
    // The window sum adds the signed amounts row by row to the base: a base of 100.00 followed by
    // +50.00 and -20.00 stores 150.00 and 130.00. Rows that already carry the right balance are
    // left unwritten. Both texts go into one arg call, so a percent sign in an inserted text is
    // not taken for a placeholder.
    db::exec(db_,
             QStringLiteral("UPDATE TESMOVIM SET SALDO = R.S FROM (SELECT DOCNRO, %2 AS S FROM TESMOVIM "
                            "WHERE BANCO = :WBANCO AND CLASS = :WCLASS AND CATIVADO = 'N'%1) R "
                            "WHERE TESMOVIM.DOCNRO = R.DOCNRO AND (TESMOVIM.SALDO IS NULL OR TESMOVIM.SALDO <> R.S)")
                 .arg(from,
                      db::dialect::roundedTo(db_, QStringLiteral(":WBASE + SUM(%1) OVER (ORDER BY DATDOC, DOCNRO "
                                                                 "ROWS BETWEEN UNBOUNDED PRECEDING AND CURRENT ROW)").arg(kSignedAmountSql),
                                             kAmountScale)),
             p);
    // This must follow the row update, because it reads the balance just stored in the last
    // effective movement. When the account has none left, the opening balance is used.
    db::exec(db_,
             QStringLiteral("UPDATE BANCOSSALDOS SET SALDO_ACTUAL = COALESCE((SELECT SALDO FROM TESMOVIM WHERE BANCO = :WBANCO "
                            "AND CLASS = :WCLASS AND CATIVADO = 'N' ORDER BY DATDOC DESC, DOCNRO DESC LIMIT 1), SALDO_INICIAL, 0) "
                            "WHERE CODIGO = :WBANCO AND CLASSIF = :WCLASS"),
             {{QStringLiteral(":WBANCO"), banco}, {QStringLiteral(":WCLASS"), classif}});
}

// Exactly one of the two amounts is normally non-zero. A receipt of 30.00 (valcre) gives a delta
// of -30.00 when posted and +30.00 when removed. The change is relative, so each posting must be
// undone once, with the same amounts and on the same account; unlike SALDO, the plafond is not
// rebuilt from the movements here.
void Posting::plafond(int banco, const QString &classif, Money4 valdeb, Money4 valcre, bool removing)
{
    // Posting takes a receipt off the plafond and gives a payment back; removing undoes it.
    Money4 delta = amount(valdeb) - amount(valcre);
    if (removing)
        delta = -delta;
    if (delta.isZero())
        return;
    db::exec(db_,
             QStringLiteral("UPDATE BANCOSSALDOS SET SALDO_PLAFOND = %1 WHERE CODIGO = :WBANCO AND CLASSIF = :WCLASS")
                 .arg(db::dialect::roundedTo(db_, QStringLiteral("COALESCE(SALDO_PLAFOND, 0) + :WVALOR"), kAmountScale)),
             {{QStringLiteral(":WVALOR"), db::param(delta)}, {QStringLiteral(":WBANCO"), banco}, {QStringLiteral(":WCLASS"), classif}});
}

// Writes one row as given, with SALDO 0; the caller must run rebuildFrom afterwards if the row is
// effective. A payment goes to VALDEB and anything else to VALCRE, with zero on the other side.
void Posting::insertRow(const Row &r)
{
    const bool payment = r.debcre == QLatin1String("P");
    const Money4 v = amount(r.valor);
    // Name and document text are cut to 35 and 15 characters. ANO takes the session's working year
    // when one is set and otherwise the year of the date, while MES comes from the date in both
    // cases.
    Params p{{QStringLiteral(":WCLASS"), r.klass},
             {QStringLiteral(":WDOCNRO"), r.docnro},
             {QStringLiteral(":WDATDOC"), r.datdoc},
             {QStringLiteral(":WANO"), session::AnoTrabalho.isEmpty() ? QString::number(r.datdoc.year()) : session::AnoTrabalho},
             {QStringLiteral(":WMES"), r.datdoc.month()},
             {QStringLiteral(":WTIPOMOV"), r.tipomov},
             {QStringLiteral(":WSIGLA"), r.sigla},
             {QStringLiteral(":WDEBCRE"), r.debcre},
             {QStringLiteral(":WTIPOENT"), r.tipoent},
             {QStringLiteral(":WENTIDADE"), r.entidade},
             {QStringLiteral(":WENTNOME"), r.entnome.left(35)},
             {QStringLiteral(":WDOCAUX"), r.docaux.left(15)},
             {QStringLiteral(":WDATAUX"), r.dataux},
             {QStringLiteral(":WVENCAUX"), r.vencaux},
             {QStringLiteral(":WVALDEB"), db::param(payment ? v : Money4())},
             {QStringLiteral(":WVALCRE"), db::param(payment ? Money4() : v)},
             {QStringLiteral(":WBANCO"), r.banco},
             {QStringLiteral(":WAUTOMANUAL"), r.automatic ? QStringLiteral("A") : QStringLiteral("M")},
             {QStringLiteral(":WCATIVAUTO"), r.cativAuto},
             {QStringLiteral(":WCATIVADO"), r.held ? QStringLiteral("S") : QStringLiteral("N")},
             {QStringLiteral(":WREFLEX"), r.reflex},
             {QStringLiteral(":WCADEIA"), r.cadeia}};
    QString cols = QStringLiteral("CLASS, DOCNRO, DATDOC, ANO, MES, TIPOMOV, TIPOMOVSIGLA, DEBCRE, TIPOENT, ENTIDADE, ENTNOME, "
                                  "DOCAUX, DATAUX, VENCAUX, VALDEB, VALCRE, SALDO, RECONCILIADO, BANCO, AUTOMANUAL, CATIV_AUTO, "
                                  "CATIVADO, REFLEX, CADEIA");
    QString vals = QStringLiteral(":WCLASS, :WDOCNRO, :WDATDOC, :WANO, :WMES, :WTIPOMOV, :WSIGLA, :WDEBCRE, :WTIPOENT, :WENTIDADE, "
                                  ":WENTNOME, :WDOCAUX, :WDATAUX, :WVENCAUX, :WVALDEB, :WVALCRE, 0, '', :WBANCO, :WAUTOMANUAL, "
                                  ":WCATIVAUTO, :WCATIVADO, :WREFLEX, :WCADEIA");
    // Columns, values and parameters grow together in each branch; a placeholder added to one
    // without the others would break the binding.
    if (!r.automatic) {
        // Register movements: empty operation, series values and the accounting mark.
        cols += QStringLiteral(", OPERACAO, PERIOD, DET_CATIVO, CATIVONRO, NRO_CAT, ACTCNT");
        vals += QStringLiteral(", '', :WPERIOD, :WDET, :WCATIVONRO, :WNROCAT, 'N'");
        p.push_back({QStringLiteral(":WPERIOD"), r.period});
        p.push_back({QStringLiteral(":WDET"), r.detCativo});
        p.push_back({QStringLiteral(":WCATIVONRO"), r.cativonro});
        p.push_back({QStringLiteral(":WNROCAT"), r.nroCat});
    } else if (!r.operacao.isEmpty()) {
        cols += QStringLiteral(", OPERACAO");
        vals += QStringLiteral(", :WOPERACAO");
        p.push_back({QStringLiteral(":WOPERACAO"), r.operacao.left(20)});
    }
    db::exec(db_, QStringLiteral("INSERT INTO TESMOVIM (%1) VALUES (%2)").arg(cols, vals), p);
}

// Writes the movement and then a row for each type reached through REFLEX, each with its own
// number and in the class of its own type, but with the same bank, dates and amount. A message can
// come back together with numbers: if a mirror fails, the rows before it stay. Only a failure on
// the first row leaves the result without numbers.
PostResult Posting::writeChain(Row row, const MovementType &firstType, bool automatic)
{
    PostResult res;
    MovementType t = firstType;
    QSet<QString> seen;
    bool first = true;
    for (;;) {
        row.klass = t.classif;
        // The account is checked before a number is taken, so a refused row does not use one up.
        if (!readAccount(db_, row.banco, row.klass)) {
            res.messages << tr("O Movimento não vai ser executado, Conta Inexistente");
            break;
        }
        row.docnro = nextNumber();
        // The first row's number marks the whole posting; the mirrors keep it in CADEIA, and
        // postingOf finds them by it.
        if (first)
            row.cadeia = row.docnro;
        row.tipomov = t.codigo;
        row.sigla = t.sigla;
        // An automatic posting may choose the side of its first row. Mirrors and register
        // movements take the side of their type, so a mirror can move the opposite way.
        if (!(first && automatic && !row.debcre.isEmpty()))
            row.debcre = t.tipmov;
        row.cativAuto = first && row.deposit ? QStringLiteral("N") : t.descactivarAuto;
        row.reflex = t.reflex;
        // Held: due after its date; automatic postings hold only in the current account; a
        // slip's deposit movement never.
        row.held = row.vencaux.isValid() && row.dataux.isValid() && row.vencaux > row.dataux
                   && (!automatic || row.klass == QLatin1String("0")) && !row.deposit;
        insertRow(row);
        res.numbers << row.docnro;
        if (first)
            res.first = row.docnro;
        // A held row keeps SALDO 0 and leaves both balance and plafond alone; release applies them
        // later.
        if (!row.held) {
            rebuildFrom(row.banco, row.klass, row.datdoc, row.docnro);
            if (t.plafond()) {
                const bool payment = row.debcre == QLatin1String("P");
                plafond(row.banco, row.klass, payment ? row.valor : Money4(), payment ? Money4() : row.valor, false);
            }
        }
        first = false;
        // Codes are remembered so that a loop ends: with A mirroring B and B mirroring A, the rows
        // A and B are written, then the return to A gives the invalid mirror message instead of a
        // third row.
        seen.insert(t.codigo);
        if (t.reflex.isEmpty())
            break;
        const auto next = seen.contains(t.reflex) ? std::nullopt : readMovementType(db_, t.reflex);
        if (!next) {
            res.messages << tr("Movimento de Reflexão Inválido ...");
            break;
        }
        t = *next;
    }
    return res;
}

namespace {
// The part of a stored movement needed to check it and to undo its effects after the row has been
// changed or deleted.
struct Stored {
    bool found = false;
    int banco = 0, entidade = 0;
    QString klass, tipomov, debcre, automanual, cativado, reconciliado, tipoent, docaux;
    QDate datdoc;
    Money4 valdeb, valcre;
};

// Text comes back trimmed, so it can be compared directly with codes such as "A" and "S". If the
// movement is missing, found stays false and the other values stay at their defaults.
Stored readStored(const QSqlDatabase &db, int docnro)
{
    Stored s;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT BANCO, CLASS, TIPOMOV, DEBCRE, AUTOMANUAL, CATIVADO, RECONCILIADO, DATDOC, VALDEB, "
                                          "VALCRE, TIPOENT, ENTIDADE, DOCAUX FROM TESMOVIM WHERE DOCNRO = :WDOCNRO"),
                           {{QStringLiteral(":WDOCNRO"), docnro}});
    const db::Columns c(q);
    if (q.next()) {
        s.found = true;
        s.banco = q.value(0).toInt();
        s.klass = q.value(1).toString().trimmed();
        s.tipomov = q.value(2).toString().trimmed();
        s.debcre = q.value(3).toString().trimmed();
        s.automanual = q.value(4).toString().trimmed();
        s.cativado = q.value(5).toString().trimmed();
        s.reconciliado = c["RECONCILIADO"].toString().trimmed();
        s.datdoc = c["DATDOC"].toDate();
        s.valdeb = db::money4(c["VALDEB"]);
        s.valcre = db::money4(c["VALCRE"]);
        s.tipoent = c["TIPOENT"].toString().trimmed();
        s.entidade = c["ENTIDADE"].toInt();
        s.docaux = c["DOCAUX"].toString().trimmed();
    }
    while (q.next()) {
    }
    return s;
}
} // namespace

// Returns the refusal text, or an empty string when the input is acceptable. In that case type is
// filled, which is why insert and alter can dereference it without another test.
QString Posting::checkInput(const MovementInput &m, bool newMovement, std::optional<MovementType> &type) const
{
    type = readMovementType(db_, m.tipomov);
    if (!type)
        return tr("Tipo de Movimento Inexistente : ") + m.tipomov.trimmed();
    // The test is on the rounded amount, so 0.004 is refused as nothing to post, just like zero or
    // a negative value.
    if (amount(m.valor) <= Money4())
        return tr("Valorize o Movimento ...");
    if (!valorInRange(m.valor))
        return valorRangeMessage();
    if (m.docaux.trimmed().size() > 15)
        return tr("Nº de Documento com mais de 15 caracteres");
    // Equal document and due dates pass; only an earlier due date is refused. The movement date is
    // checked for new movements alone, because alter keeps the stored one.
    if ((newMovement && !m.datdoc.isValid()) || !m.dataux.isValid() || !m.vencaux.isValid() || m.vencaux < m.dataux)
        return tr("Data de Vencimento Inválida");
    if ((newMovement && !dateInRange(m.datdoc)) || !dateInRange(m.dataux) || !dateInRange(m.vencaux))
        return dateRangeMessage();
    return {};
}

// Posts a register movement, mirrors included. Every check that can refuse comes before the first
// write, apart from the account test, which writeChain makes for each row.
PostResult Posting::insert(const MovementInput &m)
{
    PostResult res;
    TreasuryScope scope(db_);
    if (!scope.paramsExist()) {
        res.messages << tr("Parâmetros gerais de tesouraria Inexistente");
        return res;
    }
    std::optional<MovementType> type;
    if (const QString refused = checkInput(m, true, type); !refused.isEmpty()) {
        res.messages << refused;
        return res;
    }
    if (!bankExists(db_, m.banco)) {
        res.messages << tr("Código do Banco Inexistente");
        return res;
    }
    Row r;
    r.datdoc = m.datdoc;
    r.tipoent = m.tipoent;
    r.entidade = m.entidade;
    r.entnome = m.entnome;
    r.docaux = m.docaux.trimmed();
    r.dataux = m.dataux;
    r.vencaux = m.vencaux;
    r.valor = amount(m.valor);
    r.banco = m.banco;
    r.cativonro = m.cativonro;
    r.detCativo = m.detCativo;
    r.nroCat = m.nroCat;
    r.period = m.period;
    // The commit follows even when writeChain returns a message, so a first row whose mirror was
    // refused is still kept; callers should look at the numbers as well as the messages.
    res = writeChain(r, *type, false);
    scope.commit();
    return res;
}

// Changes one register movement in place. Its number, date and held state stay as they were, and
// the other rows of its posting are not touched. Automatic movements are refused.
PostResult Posting::alter(int docnro, const MovementInput &m)
{
    PostResult res;
    TreasuryScope scope(db_);
    const Stored old = readStored(db_, docnro);
    if (!old.found) {
        res.messages << tr("O Documento não foi encontrado ... : ") + QString::number(docnro);
        return res;
    }
    if (old.automanual == QLatin1String("A")) {
        res.messages << tr("Não pode alterar Registos Automáticos... ");
        return res;
    }
    std::optional<MovementType> type;
    if (const QString refused = checkInput(m, false, type); !refused.isEmpty()) {
        res.messages << refused;
        return res;
    }
    if (!readAccount(db_, m.banco, type->classif)) {
        res.messages << tr("O Movimento não vai ser executado, Conta Inexistente");
        return res;
    }
    const bool effective = old.cativado != QLatin1String("S");
    // The plafond is undone with the stored account, type and amounts before the new ones are
    // applied. The old type may differ from the new one, so each decides for itself whether the
    // plafond is affected.
    if (effective) {
        const auto oldType = readMovementType(db_, old.tipomov);
        if (oldType && oldType->plafond())
            plafond(old.banco, old.klass, old.valdeb, old.valcre, true);
    }
    const bool payment = type->payment();
    const Money4 v = amount(m.valor);
    // MES and ANO follow the stored date, since the date in the input is not used for an existing
    // movement.
    db::exec(db_,
             QStringLiteral("UPDATE TESMOVIM SET MES = :WMES, ANO = :WANO, TIPOMOV = :WTIPOMOV, TIPOMOVSIGLA = :WSIGLA, "
                            "DEBCRE = :WDEBCRE, CLASS = :WCLASS, TIPOENT = :WTIPOENT, ENTIDADE = :WENTIDADE, ENTNOME = :WENTNOME, "
                            "DOCAUX = :WDOCAUX, DATAUX = :WDATAUX, VENCAUX = :WVENCAUX, VALDEB = :WVALDEB, VALCRE = :WVALCRE, "
                            "BANCO = :WBANCO WHERE DOCNRO = :WDOCNRO"),
             {{QStringLiteral(":WMES"), old.datdoc.month()},
              {QStringLiteral(":WANO"), session::AnoTrabalho.isEmpty() ? QString::number(old.datdoc.year()) : session::AnoTrabalho},
              {QStringLiteral(":WTIPOMOV"), type->codigo},
              {QStringLiteral(":WSIGLA"), type->sigla},
              {QStringLiteral(":WDEBCRE"), type->tipmov},
              {QStringLiteral(":WCLASS"), type->classif},
              {QStringLiteral(":WTIPOENT"), m.tipoent},
              {QStringLiteral(":WENTIDADE"), m.entidade},
              {QStringLiteral(":WENTNOME"), m.entnome.left(35)},
              {QStringLiteral(":WDOCAUX"), m.docaux.trimmed()},
              {QStringLiteral(":WDATAUX"), m.dataux},
              {QStringLiteral(":WVENCAUX"), m.vencaux},
              {QStringLiteral(":WVALDEB"), db::param(payment ? v : Money4())},
              {QStringLiteral(":WVALCRE"), db::param(payment ? Money4() : v)},
              {QStringLiteral(":WBANCO"), m.banco},
              {QStringLiteral(":WDOCNRO"), docnro}});
    if (effective) {
        // When the movement changes account, the old one must be recalculated too, from the place
        // the row has left. This runs after the UPDATE, so the row already counts in its new
        // account only.
        if (old.banco != m.banco || old.klass != type->classif)
            rebuildFrom(old.banco, old.klass, old.datdoc, docnro);
        rebuildFrom(m.banco, type->classif, old.datdoc, docnro);
        if (type->plafond())
            plafond(m.banco, type->classif, payment ? v : Money4(), payment ? Money4() : v, false);
    }
    res.first = docnro;
    res.numbers << docnro;
    scope.commit();
    return res;
}

// Removes a single movement from the register in its own scope. Mirrors are separate rows and
// stay; reversePosting is the one that takes the whole posting.
QStringList Posting::remove(int docnro)
{
    TreasuryScope scope(db_);
    const Stored s = readStored(db_, docnro);
    if (!s.found)
        return {tr("O Documento não foi encontrado ... : ") + QString::number(docnro)};
    // An unknown type is refused here because removeMovement would delete the row without being
    // able to tell whether the plafond has to be given back.
    if (!readMovementType(db_, s.tipomov))
        return {tr("Tipo de Movimento Inexistente : ") + s.tipomov};
    const QStringList refused = removeMovement(docnro);
    if (!refused.isEmpty())
        return refused;
    scope.commit();
    return {};
}

// Opens no scope of its own: the caller must hold one, so that the deletion and the balances
// succeed or fail together.
QStringList Posting::removeMovement(int docnro)
{
    const Stored s = readStored(db_, docnro);
    if (!s.found)
        return {tr("O Documento não foi encontrado na Tesouraria : ") + QString::number(docnro)};
    // The row is read before it is deleted, since its account, date and amounts are needed
    // afterwards. The delete must precede the rebuild, or the removed amount would still be
    // summed.
    db::exec(db_, QStringLiteral("DELETE FROM TESMOVIM WHERE DOCNRO = :WDOCNRO"), {{QStringLiteral(":WDOCNRO"), docnro}});
    if (s.cativado != QLatin1String("S")) {
        rebuildFrom(s.banco, s.klass, s.datdoc, docnro);
        const auto type = readMovementType(db_, s.tipomov);
        if (type && type->plafond())
            plafond(s.banco, s.klass, s.valdeb, s.valcre, true);
    }
    return {};
}

// Posts the movement of a receipt, payment or similar document as an automatic one. An empty
// result without a message is possible: it comes from an amount that rounds to zero or from a
// party that is not found.
PostResult Posting::postDocument(const DocumentInput &d)
{
    PostResult res;
    TreasuryScope scope(db_);
    if (!scope.paramsExist()) {
        res.messages << tr("Parâmetros gerais de tesouraria Inexistente");
        return res;
    }
    if (d.banco == 0) {
        res.messages << tr("Não Digitou o Banco, o movimento não vai ser executado .. Banco/Caixa = 0");
        return res;
    }
    const auto type = readMovementType(db_, d.tipomov);
    if (!type) {
        res.messages << tr("Tipo de Movimento de Tesouraria Inexistente : ") + d.tipomov.trimmed();
        return res;
    }
    if (amount(d.valor).isZero())
        return res;
    if (!valorInRange(d.valor)) {
        res.messages << valorRangeMessage();
        return res;
    }
    // The two auxiliary dates may be missing, and then the movement is not held; when present they
    // must be in range. The movement date is required.
    if (!dateInRange(d.datdoc) || (d.dataux.isValid() && !dateInRange(d.dataux)) || (d.vencaux.isValid() && !dateInRange(d.vencaux))) {
        res.messages << dateRangeMessage();
        return res;
    }
    QString name = d.entnome;
    if (name.isEmpty()) {
        const auto n = partyName(db_, d.tipoent, d.entidade);
        if (!n)
            return res;   // the party is not in its table: nothing is posted
        name = *n;
    }
    Row r;
    r.automatic = true;
    r.datdoc = d.datdoc;
    // The document may state its side; the type's own side is just the fallback, and it applies to
    // the first row alone.
    r.debcre = d.debcre.isEmpty() ? type->tipmov : d.debcre;
    r.tipoent = d.tipoent;
    r.entidade = d.entidade;
    r.entnome = name;
    r.docaux = d.docaux.left(15);
    r.dataux = d.dataux;
    r.vencaux = d.vencaux;
    r.valor = amount(d.valor);
    r.banco = d.banco;
    res = writeChain(r, *type, true);
    scope.commit();
    return res;
}

// Takes back a document's posting, mirrors included, after checking that the number still belongs
// to that document. The expected movement type is read from the settlement type's parameters, from
// one table for payments and another for receipts.
QStringList Posting::reversePosting(const PostedDocument &d)
{
    TreasuryScope scope(db_);
    const Stored s = readStored(db_, d.docnro);
    if (!s.found)
        return {tr("Documento Inválido na Tesouraria : ") + QString::number(d.docnro)};
    const bool payment = d.debcre == QLatin1String("P");
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT TIPOMOV FROM %1 WHERE CODIGO = :WCODIGO")
                               .arg(payment ? QStringLiteral("FLIQDOCPARAM") : QStringLiteral("LIQDOCPARAM")),
                           {{QStringLiteral(":WCODIGO"), d.tipdocliq}});
    if (!q.next())
        return {tr("Código do Movimento Inex ... : ") + QString::number(d.tipdocliq)};
    const QString tipomov = q.value(0).toString().trimmed().toUpper();
    while (q.next()) {
    }
    if (d.banco == 0)
        return {payment ? tr("Este Pagamento não tem Banco, o movimento não Vai ser executado ..")
                        : tr("Este Recibo não tem Banco, o movimento não vai ser executado ..")};
    if (!readMovementType(db_, tipomov))
        return {tr("Tipo de Movimento de Tesouraria Inexistente : ") + tipomov};
    // The movement under the document's number must still be the one its posting wrote.
    const bool same = s.automanual == QLatin1String("A") && s.tipomov.toUpper() == tipomov && s.banco == d.banco
                      && (d.tipoent.isEmpty() || (s.tipoent == d.tipoent && s.entidade == d.entidade))
                      && s.docaux == d.docaux.trimmed().left(15)
                      && (payment ? s.valdeb : s.valcre) == amount(d.valor);
    // Origin, type, bank, document text and the amount on the document's side must all match, and
    // the party too if the document names one. A reused or altered number therefore stops here
    // before anything is deleted. The text is cut to 15 characters because the stored one is.
    if (!same)
        return {tr("O Movimento nº %1 da Tesouraria não é o deste documento: não foi estornado ...").arg(d.docnro)};
    // The numbers are collected before the first deletion, because the lookup needs the movement's
    // own row to find the CADEIA. If one removal is refused, the method returns without
    // committing.
    for (int n : postingOf(d.docnro)) {
        const QStringList refused = removeMovement(n);
        if (!refused.isEmpty())
            return refused;
    }
    scope.commit();
    return {};
}

// Makes a held movement effective at its original date, so the balances of later movements in the
// account shift as well.
QStringList Posting::release(int docnro)
{
    TreasuryScope scope(db_);
    const Stored s = readStored(db_, docnro);
    if (!s.found)
        return {tr("O Documento não foi encontrado ... : ") + QString::number(docnro)};
    if (s.cativado != QLatin1String("S"))
        return {tr("ESTE MOVIMENTO NÃO É UMA CATIVAÇÃO !!!")};
    const auto type = readMovementType(db_, s.tipomov);
    if (!type)
        return {tr("Tipo de Movimento Inexistente : ") + s.tipomov};
    // Types that affect deposits are not released here; those movements go onto a deposit slip
    // instead.
    if (type->afectaDeposito == QLatin1String("S"))
        return {tr("Este tipo de Movimento Afecta Depósito !!!")};
    if (!readAccount(db_, s.banco, s.klass))
        return {tr("A Conta não existe ") + QString::number(s.banco)};
    // The mark has to change before the rebuild, which sums only rows with CATIVADO 'N'.
    db::exec(db_, QStringLiteral("UPDATE TESMOVIM SET CATIVADO = 'N' WHERE DOCNRO = :WDOCNRO"), {{QStringLiteral(":WDOCNRO"), docnro}});
    rebuildFrom(s.banco, s.klass, s.datdoc, docnro);
    // writeChain skipped the plafond while the movement was held, so its effect is applied now,
    // for the first time.
    if (type->plafond())
        plafond(s.banco, s.klass, s.valdeb, s.valcre, false);
    scope.commit();
    return {};
}

// The invalid date makes rebuildFrom start at the opening balance and cover the whole account.
void Posting::rebuildAccount(int banco, const QString &classif)
{
    TreasuryScope scope(db_);
    rebuildFrom(banco, classif, QDate(), 0);
    scope.commit();
}

// Returns an expression, not a statement: the opening balance plus the signed sum of effective
// movements. It refers to BANCOSSALDOS by name, so it works only in a statement over that table
// without an alias. An account with no movements gives its opening balance.
QString Posting::bookBalanceSql(const QSqlDatabase &db)
{
    return db::dialect::roundedTo(db,
                                  QStringLiteral("COALESCE(SALDO_INICIAL, 0) + COALESCE((SELECT SUM(%1) FROM TESMOVIM M "
                                                 "WHERE M.BANCO = BANCOSSALDOS.CODIGO AND M.CLASS = BANCOSSALDOS.CLASSIF "
                                                 "AND M.CATIVADO = 'N'), 0)")
                                      .arg(kSignedAmountSql),
                                  kAmountScale);
}

// Sets the current balance of all the bank's accounts straight from the sums. The SALDO of the
// individual movements is not corrected; rebuildAccount does that, one account at a time.
void Posting::recomputeBank(int banco)
{
    TreasuryScope scope(db_);
    db::exec(db_,
             QStringLiteral("UPDATE BANCOSSALDOS SET SALDO_ACTUAL = %1 WHERE CODIGO = :WBANCO").arg(bookBalanceSql(db_)),
             {{QStringLiteral(":WBANCO"), banco}});
    scope.commit();
}

} // namespace rz::treasury
