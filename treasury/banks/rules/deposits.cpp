/*
 * Keeps bank deposit slips in step with the treasury. A slip is one TESDEPOSITOSMAS row with the
 * total, and its lines are in TESDEPOSITOSDET. Adding a line, releasing a held movement or
 * removing a receipt changes the lines and the total, then calls sync, which makes the slip's
 * treasury movement agree: it posts it, changes its amount or removes it, and stamps the receipts.
 * sync reads the total back from the database, so the slip must be written first. sync and addLine
 * open no TreasuryScope; the entry points hold one and commit it at the end.
 */
#include "deposits.h"

#include "params.h"
#include "common/tables/rules/reference_tables.h"
#include "platform/core/dates.h"
#include "platform/core/amounts.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"
#include "platform/core/session.h"

#include <QSet>
#include <QSqlQuery>

namespace rz::treasury {

using db::Params;

// The code goes into ORIGEM of the slip lines. sync picks the receipts to stamp by the literals
// 'C' and 'S', so a code changed here must change in those statements too. "M" lines stamp no
// receipt.
QString receiptKindCode(ReceiptKind k)
{
    switch (k) {
    case ReceiptKind::Member:
        return QStringLiteral("S");
    case ReceiptKind::Customer:
        return QStringLiteral("C");
    case ReceiptKind::Held:
        break;
    }
    return QStringLiteral("M");
}

namespace {
// Binds the three names kSlip uses. Statements built with kSlip start from this list and append
// their own names to it.
Params slipParams(const SlipKey &s)
{
    return {{QStringLiteral(":WBANCO"), s.banco}, {QStringLiteral(":WDATDEP"), s.datdep}, {QStringLiteral(":WDEPNRO"), s.depnro}};
}
// These columns are the unique key of TESDEPOSITOSMAS, which the ON CONFLICT in addLine relies on,
// so there the condition finds at most one row; on TESDEPOSITOSDET it finds all the lines of the
// slip.
const QString kSlip = QStringLiteral("BANCO = :WBANCO AND DATDEP = :WDATDEP AND DEPNRO = :WDEPNRO");
} // namespace

// posting_ works on the same connection, so its movements are written together with the slip rows.
Deposits::Deposits(const QSqlDatabase &db) : db_(db), posting_(db) {}

QString Deposits::slipsOfBankSql()
{
    return tables::reftables::depositSlipLookupSql();
}

// Returns the first reason why the slip could not get a deposit movement, or an empty list. It
// only reads. sync dereferences the movement type without a test of its own because this check has
// passed just before.
QStringList Deposits::checkPostable(const SlipKey &slip)
{
    const TreasuryParams p = TreasuryParameters::read(db_);
    if (!p.found)
        return {TreasuryParameters::missingMessage()};
    if (p.tipomov.isEmpty())
        return {tr("Parâmetros gerais Inválidos ...")};
    if (slip.banco == 0)
        return {tr("Banco Inválido, o Movimento na tesouraria não vai ser executado ..")};
    if (slip.banco >= CashBoxes)
        return {tr("O %1 é uma Caixa: as Caixas (código 900 ou superior) não levam Depósitos ...").arg(slip.banco)};
    // The account is the bank plus a class, and the class comes from the deposit movement type, so
    // the type has to be read before the account can be looked for.
    const auto type = readMovementType(db_, p.tipomov);
    if (!type)
        return {tr("Tipo de Movimento de Tesouraria Inexistente : ") + p.tipomov};
    if (!readAccount(db_, slip.banco, type->classif))
        return {tr("A Conta não existe ") + QString::number(slip.banco)};
    return {};
}

// Adds the amount to the slip's total and to its lines, creating the slip when it is new. It
// checks nothing and posts nothing: callers run the checks before it and sync after it. The total
// and the line get the same rounded value, so that the total stays the sum of the lines.
void Deposits::addLine(const DepositLine &l)
{
    const Money4 v = amount(l.valor);
    Params p = slipParams(l.slip);
    const QString name = partyName(db_, QStringLiteral("B"), l.slip.banco).value_or(QString()).left(30);
    Params m = p;
    m.push_back({QStringLiteral(":WNOME"), name});
    m.push_back({QStringLiteral(":WVALOR"), db::param(v)});
    m.push_back({QStringLiteral(":WUTIL"), session::UtilActual});
    // DATAALTERA is what postChanged selects by, so the stamp is the working date whenever one is
    // set. An existing slip gets a new stamp and total but keeps its bank name, user and posted
    // state; sync needs that state to find the movement.
    m.push_back({QStringLiteral(":WDATA"), session::DataTrabalho.isValid() ? session::DataTrabalho : QDate::currentDate()});
    // The slip row first: it locks the slip for the line number below.
    db::exec(db_,
             QStringLiteral("INSERT INTO TESDEPOSITOSMAS (BANCO, DATDEP, DEPNRO, BANCONOME, VALOR, TESOURARIA, UTIL, DATAALTERA) "
                            "VALUES (:WBANCO, :WDATDEP, :WDEPNRO, :WNOME, :WVALOR, 'N', :WUTIL, :WDATA) "
                            "ON CONFLICT (BANCO, DATDEP, DEPNRO) DO UPDATE SET VALOR = %1, DATAALTERA = :WDATA")
                 .arg(db::dialect::roundedTo(db_, QStringLiteral("COALESCE(TESDEPOSITOSMAS.VALOR, 0) + :WVALOR"), kAmountScale)),
             m);
    const QString kind = receiptKindCode(l.kind);
    if (l.kind != ReceiptKind::Held && l.recibo != 0) {
        Params u = p;
        u.push_back({QStringLiteral(":WVALOR"), db::param(v)});
        u.push_back({QStringLiteral(":WORIGEM"), kind});
        u.push_back({QStringLiteral(":WRECIBO"), l.recibo});
        QSqlQuery q = db::exec(db_,
                               QStringLiteral("UPDATE TESDEPOSITOSDET SET VALOR = %2 WHERE %1 "
                                              "AND ORIGEM = :WORIGEM AND RECIBO = :WRECIBO")
                                   .arg(kSlip, db::dialect::roundedTo(db_, QStringLiteral("COALESCE(VALOR, 0) + :WVALOR"), kAmountScale)),
                               u);
        if (q.numRowsAffected() > 0)
            return;
    }
    const int line = db::scalar(db_, QStringLiteral("SELECT COALESCE(MAX(LINHA), 0) + 1 FROM TESDEPOSITOSDET WHERE %1").arg(kSlip), p)
                         .toInt();
    Params i = p;
    i.push_back({QStringLiteral(":WLINHA"), line});
    i.push_back({QStringLiteral(":WORIGEM"), kind});
    i.push_back({QStringLiteral(":WTIPDOCLIQ"), l.tipdocliq});
    i.push_back({QStringLiteral(":WCHEQUE"), QString::fromLatin1("") + l.chequenro.trimmed().left(15)});   // not null
    i.push_back({QStringLiteral(":WOPERACAO"), l.operacao.left(20)});
    i.push_back({QStringLiteral(":WRECIBO"), l.recibo});
    i.push_back({QStringLiteral(":WVALOR"), db::param(v)});
    i.push_back({QStringLiteral(":WDESC"), l.tipdocliqdesc.left(12)});
    i.push_back({QStringLiteral(":WCLINRO"), l.clinro});
    db::exec(db_,
             QStringLiteral("INSERT INTO TESDEPOSITOSDET (BANCO, DATDEP, DEPNRO, LINHA, ORIGEM, TIPDOCLIQ, CHEQUENRO, OPERACAO, RECIBO, "
                            "VALOR, TIPDOCLIQDESC, CLINRO) VALUES (:WBANCO, :WDATDEP, :WDEPNRO, :WLINHA, :WORIGEM, :WTIPDOCLIQ, "
                            ":WCHEQUE, :WOPERACAO, :WRECIBO, :WVALOR, :WDESC, :WCLINRO)"),
             i);
}

// Returns a message only when the slip's recorded movement exists and belongs to something else. A
// slip that is missing, not posted or without a movement number passes with an empty list.
QStringList Deposits::checkSlipMovement(const SlipKey &slip)
{
    // A posted slip keeps its deposit movement's number; that movement must still be the slip's
    // (automatic, of the deposit type, in the slip's bank, dated the deposit date and carrying
    // the slip number). A movement deleted meanwhile is no hindrance: the slip is posted again.
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT TESOURARIA, TESDOCNRO FROM TESDEPOSITOSMAS WHERE %1").arg(kSlip), slipParams(slip));
    if (!q.next())
        return {};
    const bool posted = q.value(0).toString().trimmed() == QLatin1String("S");
    const int docnro = q.value(1).toInt();
    // Reads to the end so that this query is closed before the next statement runs.
    while (q.next()) {
    }
    if (!posted || docnro <= 0)
        return {};
    // Read before the movement: no other statement runs while a PostgreSQL read is still open
    // (it would lose that read's rows).
    const QString depositType = TreasuryParameters::read(db_).tipomov;
    QSqlQuery m = db::exec(db_, QStringLiteral("SELECT AUTOMANUAL, TIPOMOV, BANCO, DATDOC, DOCAUX FROM TESMOVIM WHERE DOCNRO = :WDOCNRO"),
                           {{QStringLiteral(":WDOCNRO"), docnro}});
    if (!m.next())
        return {};
    // All five must agree. Slip 12 of bank 3 expects BANCO 3, DOCAUX "12" and the slip's own date
    // in DATDOC; a movement with DOCAUX "13" is refused. The type is compared with the parameter
    // as it stands now.
    const bool ours = m.value(0).toString().trimmed() == QLatin1String("A")
                      && m.value(1).toString().trimmed().toUpper() == depositType
                      && m.value(2).toInt() == slip.banco && m.value(3).toDate() == slip.datdep
                      && m.value(4).toString().trimmed() == QString::number(slip.depnro);
    while (m.next()) {
    }
    if (ours)
        return {};
    return {tr("O Movimento nº %1 da Tesouraria não é o deste Depósito: o Depósito não foi actualizado ...").arg(docnro)};
}

// Gives the new amount to the slip's movement and to those posted with it. Each is read
// separately, since each row has its own bank, class and direction, and these decide which column
// takes the amount and which balances are rebuilt.
void Deposits::setChainAmount(int docnro, Money4 value)
{
    for (int n : posting_.postingOf(docnro)) {
        QSqlQuery r = db::exec(db_,
                               QStringLiteral("SELECT BANCO, CLASS, DEBCRE, VALDEB, VALCRE, DATDOC, CATIVADO, TIPOMOV FROM TESMOVIM "
                                              "WHERE DOCNRO = :WDOCNRO"),
                               {{QStringLiteral(":WDOCNRO"), n}});
        const db::Columns c(r);
        if (!r.next())
            continue;
        const int banco = r.value(0).toInt();
        const QString klass = r.value(1).toString().trimmed();
        const bool payment = r.value(2).toString().trimmed() == QLatin1String("P");
        // Kept from before the update, because the plafond step below needs the old amounts once
        // the row no longer has them.
        const Money4 oldDeb = db::money4(r.value(3)), oldCre = db::money4(r.value(4));
        const QDate datdoc = r.value(5).toDate();
        const bool held = c["CATIVADO"].toString().trimmed() == QLatin1String("S");
        const QString code = c["TIPOMOV"].toString();
        while (r.next()) {
        }
        const auto type = readMovementType(db_, code);
        // Just one side carries the amount and the other becomes zero: 150 on a receipt gives
        // VALCRE 150 and VALDEB 0, on a payment the reverse.
        db::exec(db_, QStringLiteral("UPDATE TESMOVIM SET VALDEB = :WDEB, VALCRE = :WCRE WHERE DOCNRO = :WDOCNRO"),
                 {{QStringLiteral(":WDEB"), db::param(payment ? value : Money4())}, {QStringLiteral(":WCRE"), db::param(payment ? Money4() : value)},
                  {QStringLiteral(":WDOCNRO"), n}});
        // Held movements count in neither balance nor plafond, so for them the new amount is
        // enough.
        if (!held) {
            posting_.rebuildFrom(banco, klass, datdoc, n);
            if (type && type->plafond()) {
                // The old amounts are passed first with the flag true, then the new ones with
                // false, so the plafond moves by the difference: from 100 to 150 it changes by 50.
                posting_.plafond(banco, klass, oldDeb, oldCre, true);
                posting_.plafond(banco, klass, payment ? value : Money4(), payment ? Money4() : value, false);
            }
        }
    }
}

// Brings the movement into line with the slip's stored total. A live movement gets the new amount,
// or is removed when the total is zero; without one, a total other than zero posts a new movement.
// Returns the messages, and an empty list when the slip does not exist. `posted` may be null.
QStringList Deposits::sync(const SlipKey &slip, PostResult *posted)
{
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT VALOR, TESOURARIA, TESDOCNRO FROM TESDEPOSITOSMAS WHERE %1").arg(kSlip),
                           slipParams(slip));
    if (!q.next())
        return {};
    const Money4 total = amount(db::money4(q.value(0)));
    const bool isPosted = q.value(1).toString().trimmed() == QLatin1String("S");
    const int docnro = q.value(2).toInt();
    while (q.next()) {
    }
    // Comes before any write, so that a movement that is not this slip's is neither changed nor
    // removed.
    const QStringList foreign = checkSlipMovement(slip);
    if (!foreign.isEmpty())
        return foreign;
    // The posted flag alone is not enough: the movement may have been deleted since, and then the
    // slip is posted again under a new number.
    const bool movementExists = isPosted && docnro > 0
                                && db::scalar(db_, QStringLiteral("SELECT COUNT(*) FROM TESMOVIM WHERE DOCNRO = :WDOCNRO"),
                                              {{QStringLiteral(":WDOCNRO"), docnro}})
                                           .toInt() > 0;
    int number = docnro;
    if (movementExists) {
        if (total.isZero()) {
            // Nothing left on the slip: its movement and the mirrors made with it go.
            for (int n : posting_.postingOf(docnro))
                posting_.removeMovement(n);
            // Back to unposted, so that a later line on this slip posts a fresh movement instead
            // of looking for the removed one.
            db::exec(db_, QStringLiteral("UPDATE TESDEPOSITOSMAS SET TESOURARIA = 'N', TESDOCNRO = 0 WHERE %1").arg(kSlip),
                     slipParams(slip));
            return {};
        }
        setChainAmount(docnro, total);
    } else {
        if (total.isZero())
            return {};
        const QStringList refused = checkPostable(slip);
        if (!refused.isEmpty())
            return refused;
        const TreasuryParams p = TreasuryParameters::read(db_);
        const auto type = readMovementType(db_, p.tipomov);
        // One member line is enough to make the whole movement a members' one: a slip with one 'S'
        // line and three 'C' lines is posted as "Socios Diversos".
        const bool members = db::scalar(db_,
                                        QStringLiteral("SELECT COUNT(*) FROM TESDEPOSITOSDET WHERE %1 AND ORIGEM = 'S'").arg(kSlip),
                                        slipParams(slip))
                                 .toInt() > 0;
        // Looks at the lines' OPERACAO, which releaseHeld fills from the parameters. One such line
        // gives the movement that operation. This is settled at first posting; later lines change
        // just the amount.
        const bool held = db::scalar(db_,
                                     QStringLiteral("SELECT COUNT(*) FROM TESDEPOSITOSDET WHERE %1 AND OPERACAO IS NOT NULL "
                                                    "AND OPERACAO <> ''").arg(kSlip),
                                     slipParams(slip))
                              .toInt() > 0;
        Posting::Row r;
        r.automatic = true;
        r.deposit = true;
        r.datdoc = r.dataux = r.vencaux = slip.datdep;
        r.debcre = QStringLiteral("R");
        r.tipoent = members ? QStringLiteral("S") : QStringLiteral("C");
        r.entnome = members ? QStringLiteral("Socios Diversos") : QStringLiteral("Clientes Diversos");
        r.entidade = 0;
        r.operacao = held ? p.operacao : QString();
        // checkSlipMovement later recognises the movement by this number, together with the bank,
        // date and type, so these fields must stay as that check expects them.
        r.docaux = QString::number(slip.depnro);
        r.valor = total;
        r.banco = slip.banco;
        const PostResult res = posting_.writeChain(r, *type, true);
        if (posted)
            *posted = res;
        if (!res.ok())
            return res.messages;
        number = res.first;
        // Recorded only after the posting succeeded; a refused slip stays unposted and is tried
        // again at the next sync.
        db::exec(db_, QStringLiteral("UPDATE TESDEPOSITOSMAS SET TESOURARIA = 'S', TESDOCNRO = :WDOCNRO WHERE %1").arg(kSlip),
                 [&] {
                     Params pp = slipParams(slip);
                     pp.push_back({QStringLiteral(":WDOCNRO"), number});
                     return pp;
                 }());
    }
    // When an existing movement was only changed, no posting filled this in, so the caller still
    // learns the movement's number.
    if (posted && posted->first == 0)
        posted->first = number;
    // The slip's receipts carry its deposit movement, slip number and date. Only the rows that
    // do not yet are written: the others stay unlocked, so that a receipt of the slip being
    // closed or deleted at another workstation (its row locked first) is not waited for while
    // this one holds the slip that it waits for.
    Params st = slipParams(slip);
    st.push_back({QStringLiteral(":WDOCNRO"), number});
    db::exec(db_,
             QStringLiteral("UPDATE CLICOBREC SET TESDOCNRO = :WDOCNRO, NRODEPOSITO = :WDEPNRO, DATDEPOSITO = :WDATDEP, BANCO = :WBANCO "
                            "WHERE RECIBO IN (SELECT RECIBO FROM TESDEPOSITOSDET WHERE %1 AND ORIGEM = 'C' AND RECIBO <> 0) "
                            "AND (TESDOCNRO IS NULL OR TESDOCNRO <> :WDOCNRO OR NRODEPOSITO IS NULL OR NRODEPOSITO <> :WDEPNRO "
                            "OR DATDEPOSITO IS NULL OR DATDEPOSITO <> :WDATDEP OR BANCO IS NULL OR BANCO <> :WBANCO)")
                 .arg(kSlip),
             st);
    db::exec(db_,
             QStringLiteral("UPDATE CLB_CLICOBREC SET TESDOCNRO = :WDOCNRO, NRODEPOSITO = :WDEPNRO, DATDEPOSITO = :WDATDEP "
                            "WHERE RECIBO IN (SELECT RECIBO FROM TESDEPOSITOSDET WHERE %1 AND ORIGEM = 'S' AND RECIBO <> 0) "
                            "AND (TESDOCNRO IS NULL OR TESDOCNRO <> :WDOCNRO OR NRODEPOSITO IS NULL OR NRODEPOSITO <> :WDEPNRO "
                            "OR DATDEPOSITO IS NULL OR DATDEPOSITO <> :WDATDEP)")
                 .arg(kSlip),
             st);
    return posted ? posted->messages : QStringList();
}

// Checks, adds the line and posts, all in one scope. The checks of slip and movement come before
// addLine, so a slip that cannot be posted does not take the line. `first` of the result is the
// slip's movement.
PostResult Deposits::add(const DepositLine &line)
{
    PostResult res;
    if (!valorInRange(line.valor)) {
        res.messages << valorRangeMessage();
        return res;
    }
    if (!dateInRange(line.slip.datdep)) {
        res.messages << dateRangeMessage();
        return res;
    }
    TreasuryScope scope(db_);
    // Tested after rounding, so an amount that rounds to zero also ends here, with no message and
    // no slip created.
    if (amount(line.valor).isZero())
        return res;
    res.messages = checkPostable(line.slip);
    if (res.messages.isEmpty())
        res.messages = checkSlipMovement(line.slip);
    if (!res.messages.isEmpty())
        return res;
    addLine(line);
    res.messages = sync(line.slip, &res);
    scope.commit();
    return res;
}

// Takes a receipt off the slip and lets sync lower or remove the movement. A receipt that is not
// on the slip deletes no line, and the rest still runs.
QStringList Deposits::removeReceipt(ReceiptKind kind, int recibo, const SlipKey &slip)
{
    TreasuryScope scope(db_);
    const QStringList foreign = checkSlipMovement(slip);
    if (!foreign.isEmpty())
        return foreign;
    Params p = slipParams(slip);
    p.push_back({QStringLiteral(":WORIGEM"), receiptKindCode(kind)});
    p.push_back({QStringLiteral(":WRECIBO"), recibo});
    db::exec(db_, QStringLiteral("DELETE FROM TESDEPOSITOSDET WHERE %1 AND ORIGEM = :WORIGEM AND RECIBO = :WRECIBO").arg(kSlip), p);
    // Summed again from the remaining lines rather than subtracted: with 100, 50 and 30, removing
    // the 50 gives 130. With no lines left SUM gives NULL, which the delete below allows for.
    db::exec(db_,
             QStringLiteral("UPDATE TESDEPOSITOSMAS SET VALOR = %2 WHERE %1")
                 .arg(kSlip, db::dialect::roundedTo(db_, QStringLiteral("(SELECT SUM(D.VALOR) FROM TESDEPOSITOSDET D WHERE D.BANCO = :WBANCO "
                                                                        "AND D.DATDEP = :WDATDEP AND D.DEPNRO = :WDEPNRO)"),
                                                    kAmountScale)),
             slipParams(slip));
    // Must run while the slip row still exists: sync finds the movement through it, and with the
    // row gone would return at once and leave the movement standing. With null passed, only
    // refusals come back as messages.
    const QStringList messages = sync(slip, nullptr);
    db::exec(db_, QStringLiteral("DELETE FROM TESDEPOSITOSMAS WHERE %1 AND (VALOR IS NULL OR VALOR = 0)").arg(kSlip), slipParams(slip));
    scope.commit();
    return messages;
}

// Turns a held movement into a line of the slip: the movement is deleted and its amount becomes
// part of the slip's deposit movement. Every check comes before the first write.
PostResult Deposits::releaseHeld(int docnro, const SlipKey &slip)
{
    PostResult res;
    TreasuryScope scope(db_);
    const TreasuryParams p = TreasuryParameters::read(db_);
    if (!p.found) {
        res.messages << TreasuryParameters::missingMessage();
        return res;
    }
    if (p.opertesour == QLatin1String("S") && p.operacao.isEmpty()) {
        res.messages << tr("OPERAÇÃO DE TESOURARIA NÃO DEFINIDA EM PARÂMETROS GERAIS!!!");
        return res;
    }
    if (p.tipomov.isEmpty()) {
        res.messages << tr("TIPO DE MOVIMENTO P/DEPÓSITOS NÃO DEFINIDO EM PARÂMETROS GERAIS!!!");
        return res;
    }
    if (slip.banco == 0) {
        res.messages << tr("Tem que Inserir o Banco para Depósito !!!");
        return res;
    }
    if (!bankExists(db_, slip.banco)) {
        res.messages << tr("Banco Inexistente ...");
        return res;
    }
    if (slip.depnro == 0) {
        res.messages << tr("Este tipo de Movimento Afecta Depósito !!!");
        return res;
    }
    if (!dateInRange(slip.datdep)) {
        res.messages << dateRangeMessage();
        return res;
    }
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT CATIVADO, TIPOMOV, TIPOMOVSIGLA, DOCAUX, ENTIDADE, VALCRE FROM TESMOVIM WHERE DOCNRO = :WDOCNRO"),
                           {{QStringLiteral(":WDOCNRO"), docnro}});
    if (!q.next()) {
        res.messages << tr("O Documento não foi encontrado ... : ") + QString::number(docnro);
        return res;
    }
    const bool held = q.value(0).toString().trimmed() == QLatin1String("S");
    const QString tipomov = q.value(1).toString().trimmed();
    // Filled from the movement itself, as a held line without receipt; the receipt found further
    // down, if any, replaces the kind, number and settlement type. The amount is VALCRE, the
    // receipt side.
    DepositLine line;
    line.slip = slip;
    line.tipdocliqdesc = q.value(2).toString().trimmed();
    line.chequenro = q.value(3).toString().trimmed();
    line.clinro = q.value(4).toInt();
    line.valor = db::money4(q.value(5));
    line.operacao = p.operacao;
    line.kind = ReceiptKind::Held;
    while (q.next()) {
    }
    if (!held) {
        res.messages << tr("ESTE MOVIMENTO NÃO É UMA CATIVAÇÃO !!!");
        return res;
    }
    if (!readMovementType(db_, tipomov)) {
        res.messages << tr("Tipo de Movimento Inexistente : ") + tipomov;
        return res;
    }
    res.messages = checkPostable(slip);
    if (res.messages.isEmpty())
        res.messages = checkSlipMovement(slip);
    if (!res.messages.isEmpty())
        return res;
    // The customer receipt that posted the held movement, when there is one.
    QSqlQuery r = db::exec(db_,
                           QStringLiteral("SELECT R.RECIBO, R.TIPDOCLIQ, L.CNTDESCRI FROM CLICOBREC R LEFT JOIN LIQDOCPARAM L "
                                          "ON L.CODIGO = R.TIPDOCLIQ WHERE R.TESDOCNRO = :WDOCNRO ORDER BY R.RECIBO"),
                           {{QStringLiteral(":WDOCNRO"), docnro}});
    // With a receipt the line becomes a customer line, so sync can stamp it. The left join keeps
    // the receipt even when its settlement type has no LIQDOCPARAM row; the description is then
    // empty.
    if (r.next()) {
        line.kind = ReceiptKind::Customer;
        line.recibo = r.value(0).toInt();
        line.tipdocliq = r.value(1).toInt();
        line.tipdocliqdesc = r.value(2).toString().trimmed();
    }
    while (r.next()) {
    }
    addLine(line);
    // Held, it carried no balance and no plafond: nothing to rebuild.
    db::exec(db_, QStringLiteral("DELETE FROM TESMOVIM WHERE DOCNRO = :WDOCNRO"), {{QStringLiteral(":WDOCNRO"), docnro}});
    // For a held 250 from receipt 37, the slip now has a 'C' line of 250 for receipt 37. sync adds
    // the 250 to the deposit movement, or posts one, and moves the receipt's TESDOCNRO from the
    // deleted number to that movement.
    res.messages = sync(slip, &res);
    scope.commit();
    return res;
}

// Runs sync over the slips stamped with the given date, by date, number and bank. Slips already in
// step keep their movement and amount. A refusal on one slip adds its messages and the next slip
// still runs; one commit covers them all.
QStringList Deposits::postChanged(const QDate &workingDate)
{
    TreasuryScope scope(db_);
    QList<SlipKey> slips;
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT BANCO, DATDEP, DEPNRO FROM TESDEPOSITOSMAS WHERE DATAALTERA = :WDATA "
                                          "ORDER BY DATDEP, DEPNRO, BANCO"),
                           {{QStringLiteral(":WDATA"), workingDate}});
    // The keys are all collected first, because sync runs its own statements and this read must be
    // finished by then.
    while (q.next())
        slips.append(SlipKey{q.value(0).toInt(), q.value(1).toDate(), q.value(2).toInt()});
    QStringList messages;
    for (const SlipKey &s : slips) {
        // Passed so that the messages of a successful posting come back as well; without it sync
        // returns only refusals.
        PostResult r;
        messages << sync(s, &r);
    }
    scope.commit();
    return messages;
}

} // namespace rz::treasury
