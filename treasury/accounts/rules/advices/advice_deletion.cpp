/*
 * Lists supplier payment advices and undoes one of them completely. A row read by list or find
 * goes back into remove, which compares it with the advice as it stands under a row lock, so an
 * outdated list does not delete a different advice. The work runs in a fixed order: the refusals,
 * the settled documents, the advance document, the ageing rows, the bank posting and last the
 * advice row. Ageing changes are gathered per supplier on the way and written together. A return
 * before the commit rolls everything back.
 */
#include "advice_deletion.h"

#include <QMap>

#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/retry.h"
#include "platform/core/sql_values.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/accounts/rules/settlement/documents.h"
#include "treasury/banks/rules/posting.h"

namespace rz::treasury::accounts {

AdviceDeletion::AdviceDeletion(const QSqlDatabase &db, const QDate &workingDate) : db_(db), working_(workingDate) {}

namespace {

// The text ends at WHERE, so each caller must append a condition. The left joins keep an advice
// whose supplier or bank row is gone. The supplier's SIGLA needs the FSIGLA alias because the
// bank's column has the same name.
QString listSelect()
{
    return QStringLiteral("SELECT A.AVISOPAG, A.DATEMI, A.FORNECEDOR, F.NOME, A.VALDESC, A.RETENSAO_IRS, A.VALTOT, "
                          "A.TESDOCNRO, A.BANCO, B.SIGLA, A.TIPDOCLIQ, F.SIGLA AS FSIGLA FROM FRNAVISOPAG A "
                          "LEFT JOIN FORNECEDORES F ON F.CODIGO = A.FORNECEDOR LEFT JOIN BANCOS B ON B.CODIGO = A.BANCO WHERE ");
}

// The first six fields are read by position and the rest by name, so the first six columns of
// listSelect must keep their order.
AdviceListRow readListed(const QSqlQuery &q, const db::Columns &c)
{
    AdviceListRow r;
    r.avisopag = q.value(0).toInt();
    r.datemi = q.value(1).toDate();
    r.fornecedor = q.value(2).toInt();
    r.nome = q.value(3).toString().trimmed();
    r.valdesc = db::money4(q.value(4));
    r.retensaoIrs = db::money4(q.value(5));
    r.valtot = db::money4(c["VALTOT"]);
    r.tesdocnro = c["TESDOCNRO"].toInt();
    r.banco = c["BANCO"].toInt();
    r.bancoSigla = c["SIGLA"].toString().trimmed();
    // The close fills TIPDOCLIQ, so NULL marks a number that is still only reserved. The test is
    // for NULL because toInt would turn it into 0.
    r.unfinished = c["TIPDOCLIQ"].isNull();
    r.sigla = c["FSIGLA"].toString().trimmed();
    return r;
}

} // namespace

QList<AdviceListRow> AdviceDeletion::list(const QSqlDatabase &db, bool advances)
{
    QList<AdviceListRow> out;
    // In SQL, NULL <> 'A' is not true, so without the IS NULL test the advices with no kind would
    // drop out of the list. The OR stands without parentheses because no other condition follows
    // it; one added with AND would need them.
    QSqlQuery q = db::exec(db, listSelect() +
                                   (advances ? QStringLiteral("A.TIPOAVISO = 'A'")
                                             : QStringLiteral("A.TIPOAVISO IS NULL OR A.TIPOAVISO <> 'A'")) +
                                   QStringLiteral(" ORDER BY A.AVISOPAG"));
    const db::Columns c(q);
    while (q.next())
        out << readListed(q, c);
    return out;
}

std::optional<AdviceListRow> AdviceDeletion::find(const QSqlDatabase &db, int avisopag)
{
    QSqlQuery q = db::exec(db, listSelect() + QStringLiteral("A.AVISOPAG = :WAVISOPAG"), {{QStringLiteral(":WAVISOPAG"), avisopag}});
    if (!q.next())
        return std::nullopt;
    return readListed(q, db::Columns(q));
}

QString AdviceDeletion::changedMessage(int avisopag)
{
    return tr("O Aviso de Pagamento nº %1 foi alterado ou substituído noutro posto de trabalho: não foi eliminado. Veja a lista de novo ...")
        .arg(avisopag);
}

QString AdviceDeletion::confirmQuestion()
{
    return tr("Eliminação do Documento !!! Confirma ?");
}

AdviceDeletionResult AdviceDeletion::remove(const AdviceListRow &picked, bool advance)
{
    // One transaction, run again whole when it crosses another workstation's (a deadlock).
    return db::retryOnConflict(db_, [&] { return removeOnce(picked, advance); });
}

// The result is local to each run, so a run repeated after a conflict starts with no messages left
// from the one before.
AdviceDeletionResult AdviceDeletion::removeOnce(const AdviceListRow &picked, bool advance)
{
    const int avisopag = picked.avisopag;
    AdviceDeletionResult res;
    db::Transaction tx(db_);
    const db::Params who = {{QStringLiteral(":WAVISOPAG"), avisopag}};
    // The row is locked where the dialect supports it, so what is checked below still holds when
    // the advice is deleted at the end.
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT FORNECEDOR, ACTCNT, TESDOCNRO, TIPDOCLIQ, BANCO, NROCHQ, VALTOT, TIPOAVISO, DATEMI, CONCILIADO, "
                                          "TIPOPAG, DATVENCLIQ FROM FRNAVISOPAG WHERE AVISOPAG = :WAVISOPAG") +
                               db::dialect::forUpdate(db_),
                           who);
    const db::Columns c(q);
    if (!q.next()) {
        res.messages << tr("O Aviso de Pagamento nº %1 já não existe ...").arg(avisopag);
        return res;
    }
    const int fornecedor = q.value(0).toInt();
    const bool inAccounts = q.value(1).toString().trimmed() == QLatin1String("S");
    const int tesdocnro = q.value(2).toInt();
    const int tipdocliq = q.value(3).toInt();
    const int banco = q.value(4).toInt();
    const QString nrochq = q.value(5).toString().trimmed();
    const Money4 valtot = db::money4(c["VALTOT"]);
    const bool advanceAdvice = c["TIPOAVISO"].toString().trimmed() == QLatin1String("A");
    const QDate datemi = c["DATEMI"].toDate();
    const QString tipopag = c["TIPOPAG"].toString();
    const QDate datvencliq = c["DATVENCLIQ"].toDate();
    // Read before the loop below moves the query off its row. tipdocliq has already turned a NULL
    // into 0, so it cannot tell this.
    const bool unfinished = q.value(3).isNull();
    while (q.next()) {
    }
    // Still the advice the user picked: a number deleted and given again meanwhile is another one.
    if (fornecedor != picked.fornecedor || datemi != picked.datemi || unfinished != picked.unfinished
        || valtot != picked.valtot) {
        res.messages << changedMessage(avisopag);
        return res;
    }
    if (inAccounts) {
        res.messages << tr("Este Pagamento já está na Contabilidade, Não pode Eliminá-lo");
        return res;
    }
    if (advanceAdvice && !advance) {
        res.messages << tr("Os Avisos de Adiantamento eliminam-se nos Adiantamentos ...");
        return res;
    }
    if (advance && !advanceAdvice) {
        res.messages << tr("O Aviso de Pagamento nº %1 não é um Adiantamento ...").arg(avisopag);
        return res;
    }
    // A conciliated advance goes too: the lines of its conciliation (numbered as the advice)
    // are undone below with the documents they settled.

    // The advance document: the supplier's document numbered and dated as the advice, of one of
    // the advance types the years were set up with (the one it was written with, whatever the
    // working year's is now). Nothing but its own conciliation may have settled any of it.
    const db::Params adv = {{QStringLiteral(":WFORNECEDOR"), fornecedor}, {QStringLiteral(":WDOCNRO"), avisopag}, {QStringLiteral(":WDATEMI"), datemi}};
    const QString advWhere = QStringLiteral("FORNECEDOR = :WFORNECEDOR AND DOCNRO = :WDOCNRO AND DATEMI = :WDATEMI AND "
                                            "TIPDOC IN (SELECT DESCADIANT FROM GTSFRNPARGER WHERE DESCADIANT IS NOT NULL AND DESCADIANT <> 0)");
    if (advance
        && db::scalar(db_,
                      QStringLiteral("SELECT 1 FROM FRNCOBMAS M WHERE %1 AND EXISTS (SELECT 1 "
                                     "FROM FRNCOBDET L WHERE L.FORNECEDOR = M.FORNECEDOR AND L.TIPDOC = M.TIPDOC AND L.DOCNRO = M.DOCNRO "
                                     "AND L.DATEMI = M.DATEMI AND L.AVISOPAG <> :WDOCNRO)")
                          .arg(advWhere),
                      adv)
               .isValid()) {
        res.messages << tr("O Adiantamento deste Aviso já foi utilizado noutro Pagamento, não pode eliminá-lo ...");
        return res;
    }

    // The documents it settled, in key order (the order an advice's close locks them in); only
    // they move in the ageing rows, by increments.
    QList<DocumentKey> settled;
    // DISTINCT matters because one document can have several lines under the advice, and reopening
    // it twice would count its ageing change twice.
    QSqlQuery l = db::exec(db_,
                           QStringLiteral("SELECT DISTINCT FORNECEDOR, TIPDOC, DOCNRO, DATEMI FROM FRNCOBDET WHERE AVISOPAG = :WAVISOPAG "
                                          "ORDER BY FORNECEDOR, TIPDOC, DOCNRO, DATEMI"),
                           who);
    while (l.next())
        settled << DocumentKey{Side::Supplier, l.value(0).toInt(), l.value(1).toInt(), l.value(2).toInt(), 1, l.value(3).toDate()};
    // Each share is taken while the settlement lines still exist, as the starting point for the
    // ageing difference. before[i] belongs to settled[i], so both lists must keep the same order.
    QList<AgeingShare> before;
    for (const DocumentKey &k : std::as_const(settled))
        before << lockDocumentShare(db_, k);
    db::exec(db_, QStringLiteral("DELETE FROM FRNCOBDET WHERE AVISOPAG = :WAVISOPAG"), who);
    // One change per supplier number, created empty on first use. QMap iterates in ascending key
    // order, so the ageing rows are written in that order too.
    QMap<int, AgeingChange> ageing;
    for (int i = 0; i < settled.size(); ++i)
        reopenDocument(db_, settled[i], working_, before[i], ageing[settled[i].entity]);
    // An advance whose document the advice netted gets that money back.
    for (const DocumentKey &k : std::as_const(settled))
        followAdvance(db_, k);
    // The advance document goes after the settled documents are reopened, because it may be one of
    // them. Its share is then read without this advice's lines and taken out of the ageing change
    // before the row is deleted, when it could no longer be read.
    if (advance) {
        QSqlQuery a = db::exec(db_, QStringLiteral("SELECT FORNECEDOR, TIPDOC, DOCNRO, DATEMI FROM FRNCOBMAS WHERE ") + advWhere + db::dialect::forUpdate(db_), adv);
        QList<DocumentKey> advances;
        while (a.next())
            advances << DocumentKey{Side::Supplier, a.value(0).toInt(), a.value(1).toInt(), a.value(2).toInt(), 1, a.value(3).toDate()};
        for (const DocumentKey &k : std::as_const(advances))
            ageing[k.entity].take(lockDocumentShare(db_, k));
        db::exec(db_, QStringLiteral("DELETE FROM FRNCOBMAS WHERE ") + advWhere, adv);
    }
    // The close made this same call with 1 and the net amount it stored in VALTOT; -1 takes that
    // back. An unfinished advice never went through the close, so there is nothing to take back.
    if (!unfinished)
        settlementPostDated(db_, Side::Supplier, fornecedor, tipopag, datvencliq, valtot, working_, -1, advanceAdvice);
    for (auto it = ageing.cbegin(); it != ageing.cend(); ++it)
        it.value().apply(db_, Side::Supplier, it.key());

    // The bank side after the documents and the ageing rows, as in an advice's close: a refused
    // reversal rolls everything back.
    if (tesdocnro != 0) {
        Posting posting(db_);
        // A missing movement does not stop the deletion: the message stays in the result and
        // deleted still becomes true. A caller must therefore show the messages after a success as
        // well.
        if (posting.postingOf(tesdocnro).isEmpty()) {
            res.messages << tr("Documento da Tesouraria não foi Encontrado : ") + QString::number(tesdocnro);
        } else {
            // The values repeat what the close gave the posting: side P, entity kind F, the
            // supplier, the paying number and the net amount.
            PostedDocument d;
            d.docnro = tesdocnro;
            d.debcre = QStringLiteral("P");
            d.tipdocliq = tipdocliq;
            d.banco = banco;
            d.tipoent = QStringLiteral("F");
            d.entidade = fornecedor;
            d.docaux = nrochq;
            d.valor = valtot;
            const QStringList refused = posting.reversePosting(d);
            if (!refused.isEmpty()) {
                res.messages = refused;
                return res;   // rolled back: nothing deleted
            }
        }
    }
    db::exec(db_, QStringLiteral("DELETE FROM FRNAVISOPAG WHERE AVISOPAG = :WAVISOPAG"), who);
    tx.commit();
    // Set after the commit, so a commit that throws cannot report a deletion.
    res.deleted = true;
    return res;
}

} // namespace rz::treasury::accounts
