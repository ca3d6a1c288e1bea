/*
 * Lists supplier payment advices and deletes one together with its effects on the bank side and on
 * the supplier's documents. remove does all its work in one transaction: it reads the advice,
 * makes the checks that can refuse it, reverses the bank posting, reopens the settled documents,
 * deletes the rows and rebuilds the suppliers' accounts. The order matters, because the settlement
 * lines say what to give back and must be read before they are deleted. A refusal returns before
 * the commit, so the database stays as it was.
 */
#include "advice_deletion.h"

#include "platform/core/db.h"
#include "platform/core/money.h"
#include "treasury/accounts/rules/ageing.h"
#include "treasury/accounts/rules/documents.h"
#include "treasury/banks/rules/posting.h"

namespace rz::treasury::accounts {

AdviceDeletion::AdviceDeletion(const QSqlDatabase &db, const QDate &workingDate) : db_(db), working_(workingDate) {}

QList<AdviceListRow> AdviceDeletion::list(const QSqlDatabase &db, bool advances)
{
    QList<AdviceListRow> out;
    // A null TIPOAVISO counts as an ordinary advice and needs its own test, because in SQL a null
    // compared with <> 'A' is not true and the row would drop out of both lists. The left joins
    // keep advices whose supplier or bank is no longer on file.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT A.AVISOPAG, A.DATEMI, A.FORNECEDOR, F.NOME, A.VALDESC, A.RETENSAO_IRS, A.VALTOT, "
                                          "A.TESDOCNRO, A.BANCO, B.SIGLA, A.TIPDOCLIQ, F.SIGLA AS FSIGLA FROM FRNAVISOPAG A "
                                          "LEFT JOIN FORNECEDORES F ON F.CODIGO = A.FORNECEDOR LEFT JOIN BANCOS B ON B.CODIGO = A.BANCO WHERE ") +
                               (advances ? QStringLiteral("A.TIPOAVISO = 'A'")
                                         : QStringLiteral("A.TIPOAVISO IS NULL OR A.TIPOAVISO <> 'A'")) +
                               QStringLiteral(" ORDER BY A.AVISOPAG"));
    while (q.next()) {
        AdviceListRow r;
        r.avisopag = q.value(0).toInt();
        r.datemi = q.value(1).toDate();
        r.fornecedor = q.value(2).toInt();
        r.nome = q.value(3).toString().trimmed();
        r.valdesc = q.value(4).toDouble();
        r.retensaoIrs = q.value(5).toDouble();
        r.valtot = q.value(6).toDouble();
        r.tesdocnro = q.value(7).toInt();
        r.banco = q.value(8).toInt();
        r.bancoSigla = q.value(9).toString().trimmed();
        r.unfinished = q.value(10).isNull();
        r.sigla = q.value(11).toString().trimmed();
        out << r;
    }
    return out;
}

QString AdviceDeletion::confirmQuestion()
{
    return tr("Eliminação do Documento !!! Confirma ?");
}

// Callers must judge the outcome by deleted, not by messages: a missing treasury document or a
// rebuild problem adds a message, yet the deletion still goes through.
AdviceDeletionResult AdviceDeletion::remove(int avisopag, bool advance)
{
    AdviceDeletionResult res;
    db::Transaction tx(db_);
    const db::Params who = {{QStringLiteral(":WAVISOPAG"), avisopag}};
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT FORNECEDOR, ACTCNT, TESDOCNRO, TIPDOCLIQ, BANCO, NROCHQ, VALTOT, TIPOAVISO, DATEMI "
                                          "FROM FRNAVISOPAG WHERE AVISOPAG = :WAVISOPAG") +
                               db::dialect::forUpdate(db_),
                           who);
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
    const double valtot = q.value(6).toDouble();
    const bool advanceAdvice = q.value(7).toString().trimmed() == QLatin1String("A");
    const QDate datemi = q.value(8).toDate();
    while (q.next()) {
    }
    if (inAccounts) {
        res.messages << tr("Este Pagamento já está na Contabilidade, Não pode Eliminá-lo");
        return res;
    }
    // The caller says which kind it deals in and the stored TIPOAVISO decides which kind this is;
    // a mismatch either way is refused, so an advance cannot be deleted as an ordinary advice and
    // leave its document behind.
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
    // :WDOCNRO serves twice here, as the number of the advance document and as the advice number
    // its own settlement lines carry. For advice 120, a line on that document with AVISOPAG 120 is
    // its own conciliation and passes, while one with AVISOPAG 131 means another payment used the
    // advance, and the deletion is refused.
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

    // The bank side first: a refused reversal leaves everything as it was.
    if (tesdocnro != 0) {
        Posting posting(db_);
        if (posting.postingOf(tesdocnro).isEmpty()) {
            // Only a notice: with no posting left to reverse, the deletion carries on.
            res.messages << tr("Documento da Tesouraria não foi Encontrado : ") + QString::number(tesdocnro);
        } else {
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

    // The documents it settled open again: each line gives back its payment and discount.
    struct Line {
        DocumentKey doc;
        double back = 0;
    };
    // The lines are collected in full before the first update. The same document can appear more
    // than once, and each appearance is given back separately.
    QList<Line> lines;
    QSqlQuery l = db::exec(db_, QStringLiteral("SELECT FORNECEDOR, TIPDOC, DOCNRO, DATEMI, VALPAG, VALDESC FROM FRNCOBDET WHERE AVISOPAG = :WAVISOPAG "
                                               "ORDER BY FORNECEDOR, TIPDOC, DOCNRO, DATEMI, DETAIL"),
                           who);
    while (l.next()) {
        Line x;
        x.doc.side = Side::Supplier;
        x.doc.entity = l.value(0).toInt();
        x.doc.tipdoc = l.value(1).toInt();
        x.doc.docnro = l.value(2).toInt();
        x.doc.datemi = l.value(3).toDate();
        x.back = RoundValor(l.value(4).toDouble() + l.value(5).toDouble());
        lines << x;
    }
    QList<int> entities;
    // With 20.00 still open and a line of 70.00 paid plus 10.00 discount, back is 80.00 and the
    // document returns to 100.00 open; NROPAG goes from 2 to 1 and TOTPAG to 'N'. The open value
    // is read afresh for each line, so a second line on the same document adds to what the first
    // one wrote. NROPAG stops at 0, also when it was null.
    for (const Line &x : lines) {
        const db::Params key = documentParams(x.doc);
        QSqlQuery d = db::exec(db_, QStringLiteral("SELECT VALAPAGAR_N FROM FRNCOBMAS WHERE ") + documentWhere(Side::Supplier) + db::dialect::forUpdate(db_),
                               key);
        if (d.next()) {
            const double open = RoundValor(d.value(0).toDouble() + x.back);
            while (d.next()) {
            }
            db::Params p = key;
            p.push_back({QStringLiteral(":WOPEN"), open});
            db::exec(db_,
                     QStringLiteral("UPDATE FRNCOBMAS SET VALAPAGAR_N = :WOPEN, "
                                    "NROPAG = CASE WHEN COALESCE(NROPAG, 0) > 0 THEN NROPAG - 1 ELSE 0 END, TOTPAG = 'N' WHERE ") +
                         documentWhere(Side::Supplier),
                     p);
        }
        // Noted even when the document itself was not found, so its supplier is still rebuilt.
        if (!entities.contains(x.doc.entity))
            entities << x.doc.entity;
    }
    // The amounts are already back on the documents, so the lines can go. For an advance, its own
    // document follows, chosen by the same condition that was checked for use by other payments.
    db::exec(db_, QStringLiteral("DELETE FROM FRNCOBDET WHERE AVISOPAG = :WAVISOPAG"), who);
    if (advance)
        db::exec(db_, QStringLiteral("DELETE FROM FRNCOBMAS WHERE ") + advWhere, adv);
    db::exec(db_, QStringLiteral("DELETE FROM FRNAVISOPAG WHERE AVISOPAG = :WAVISOPAG"), who);

    // An advice without settlement lines adds no supplier in the loop above, yet deleting an
    // advance has still removed one of that supplier's documents.
    if (fornecedor != 0 && !entities.contains(fornecedor))
        entities << fornecedor;
    for (int e : entities) {
        // Runs after the deletions and inside the same transaction, so each account is rebuilt
        // from what remains. A missing document type or payment condition is reported with the
        // document concerned, but does not stop the other suppliers or the commit.
        const RebuildResult r = rebuildEntity(db_, Side::Supplier, e, working_, RebuildVariant::adviceDeletion());
        if (r.status == RebuildResult::Status::MissingType)
            res.messages << tr("Tipo de Documento Eliminado, Documento: ") + r.cntsigla + QLatin1Char(' ') + QString::number(r.docnro);
        else if (r.status == RebuildResult::Status::MissingCondition)
            res.messages << tr("Registo sem Cond. Pagamento, Documento: ") + r.cntsigla + QLatin1Char(' ') + QString::number(r.docnro);
    }
    tx.commit();
    res.deleted = true;
    return res;
}

} // namespace rz::treasury::accounts
