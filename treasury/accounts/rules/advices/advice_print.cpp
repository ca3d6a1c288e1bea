/*
 * Selects the supplier payment advices to issue, reads the data of their printed copies and marks
 * them as printed. listSql and listParams build one query between them and must be given the same
 * selection. copies reads the user's queued copies and lines the documents behind one advice. Once
 * markPrinted has run, an advice drops out of the normal selection and comes back only when a
 * reprint is asked for.
 */
#include "treasury/accounts/rules/advices/advice_print.h"

namespace rz::treasury::accounts {

QString AdviceIssue::listSql(const IssueSelection &sel)
{
    QString sql = QStringLiteral("SELECT AVISOPAG, DATEMI, FORNECEDOR, RETENSAO_IRS, VALTOT, PRINTE FROM FRNAVISOPAG "
                                 "WHERE AVISOPAG >= :WAvisoPag1 AND AVISOPAG <= :WAvisoPag2 AND DATEMI >= :WData1 AND DATEMI <= :WData2");
    // The supplier condition is added under the same test as its parameter in listParams; change
    // both together, or the statement and its bindings no longer match. 0 means every supplier.
    if (sel.entity != 0)
        sql += QStringLiteral(" AND FORNECEDOR = :WFrnNro");
    // Without this flag the selection is not limited to ordinary advices: advances are listed as
    // well.
    if (sel.advances)
        sql += QStringLiteral(" AND TIPOAVISO = 'A'");
    // An advice whose PRINTE is NULL counts as not printed. The parentheses keep the OR from
    // undoing the number, date and supplier conditions before it.
    if (!sel.reprint)
        sql += QStringLiteral(" AND (PRINTE IS NULL OR PRINTE <> 'S')");
    return sql + QStringLiteral(" ORDER BY AVISOPAG");
}

db::Params AdviceIssue::listParams(const IssueSelection &sel)
{
    db::Params p{{QStringLiteral(":WAvisoPag1"), sel.first},
                 {QStringLiteral(":WAvisoPag2"), sel.last},
                 {QStringLiteral(":WData1"), sel.from},
                 {QStringLiteral(":WData2"), sel.to}};
    if (sel.entity != 0)
        p.push_back({QStringLiteral(":WFrnNro"), sel.entity});
    return p;
}

// Takes the number from the first column, so AVISOPAG must stay first in listSql.
QList<int> AdviceIssue::select(const QSqlDatabase &db, const IssueSelection &sel)
{
    QList<int> out;
    QSqlQuery q = db::exec(db, listSql(sel), listParams(sel));
    while (q.next())
        out << q.value(0).toInt();
    return out;
}

// The inner join drops a queued copy whose advice row is gone, while the left joins keep a copy
// with no supplier, postal code or settlement type. SQL sorts by advice and copy number;
// inCopyOrder then arranges the rows by the caller's order of advices.
QVector<QVariantMap> AdviceIssue::copies(const QSqlDatabase &db, const QString &util, const QStringList &order)
{
    // Each copy carries its own supplier block: a supplier deleted since prints an empty block.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT Q.VIA, A.*, F.NOME, F.MORADA1, F.MORADA2, F.SIGLANIF, F.NIF, "
                                          "P.CODPOSTAL AS CODPOSTAL_CP, P.LOCALIDADE AS LOCALIDADE_CP, L.CNTDESCRI AS LIQDESCRI "
                                          "FROM AVISOIMPR Q JOIN FRNAVISOPAG A ON A.AVISOPAG = Q.AVISO "
                                          "LEFT JOIN FORNECEDORES F ON F.CODIGO = A.FORNECEDOR "
                                          "LEFT JOIN CLB_CODPOSTAL P ON P.CODPOSTAL = F.CODPOSTAL "
                                          "LEFT JOIN FLIQDOCPARAM L ON L.CODIGO = A.TIPDOCLIQ "
                                          "WHERE Q.UTIL = :WUtil ORDER BY Q.AVISO, Q.VIA"),
                           {{QStringLiteral(":WUtil"), util}});
    QVector<QVariantMap> rows = db::rowMaps(q);
    PrintCopies::inCopyOrder(rows, QStringLiteral("AVISOPAG"), order);
    fillIssueLocality(rows);
    return rows;
}

// A line whose document type is no longer defined is still returned, with an empty TIPODESCRI.
// DETAIL comes last in the sort, so several lines of one document keep a steady order.
QVector<QVariantMap> AdviceIssue::lines(const QSqlDatabase &db, int aviso)
{
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT D.TIPDOC, D.DOCNRO, D.DATEMI, D.VALDOC, D.VALDESC, D.VALPAG, "
                                          "T.CNTDESCRI AS TIPODESCRI FROM FRNCOBDET D LEFT JOIN FCDOCPARAM T ON T.CODIGO = D.TIPDOC "
                                          "WHERE D.AVISOPAG = :WAviso ORDER BY D.FORNECEDOR, D.TIPDOC, D.DOCNRO, D.DATEMI, D.DETAIL"),
                           {{QStringLiteral(":WAviso"), aviso}});
    return db::rowMaps(q);
}

// If one update throws, the commit is not reached and none of the advices is marked. A number with
// no advice row changes nothing and raises no error.
void AdviceIssue::markPrinted(const QSqlDatabase &db, const QList<int> &avisos)
{
    db::Transaction t(db);
    for (const int a : avisos)
        db::exec(db, QStringLiteral("UPDATE FRNAVISOPAG SET PRINTE = 'S' WHERE AVISOPAG = :WAviso"), {{QStringLiteral(":WAviso"), a}});
    t.commit();
}

// Empty means the row is missing. When the row exists but a column is NULL, toInt gives 0, not the
// defaults of the struct.
std::optional<AdviceIssue::LetterheadPositions> AdviceIssue::letterheadPositions(const QSqlDatabase &db)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT LEFT_LOGO, LEFT_DESCRIEMPR FROM CLB_PARAMTABLES WHERE CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), 1}});
    if (!q.next())
        return std::nullopt;
    return LetterheadPositions{q.value(0).toInt(), q.value(1).toInt()};
}

std::optional<QSize> AdviceIssue::companyLogoSize(const QSqlDatabase &general)
{
    QSqlQuery q = db::exec(general, QStringLiteral("SELECT LOGOCOMPRIM, LOGOLARGURA FROM EMPRESAS WHERE EMPNRO = :WEMP"),
                           {{QStringLiteral(":WEMP"), 1}});
    if (!q.next())
        return std::nullopt;
    // LOGOCOMPRIM becomes the width of the QSize and LOGOLARGURA its height; a NULL column gives
    // 0.
    return QSize(q.value(0).toInt(), q.value(1).toInt());
}

} // namespace rz::treasury::accounts
