/*
 * Selects the receipts of an issue run by number, date and customer, reads the rows that their
 * queued copies print, and flags the receipts afterwards. Selection and copies meet in the table
 * RECIBOIMPR: select returns plain numbers, and copies reads back what is queued there for one
 * user, so the queue has to be filled between the two. markPrinted belongs after the output,
 * because its flag is what hides a receipt from a later run without reprint. The limit checks and
 * the copy names serve supplier advices too, switched by the issue kind.
 */
#include "treasury/accounts/rules/receipts/receipt_print.h"

#include "platform/core/dates.h"

namespace rz::treasury::accounts {

void fillIssueLocality(QVector<QVariantMap> &rows)
{
    for (QVariantMap &m : rows) {
        const QString place = m.value(QStringLiteral("LOCALIDADE_CP")).toString().trimmed();
        const QString code = m.value(QStringLiteral("CODPOSTAL_CP")).toString().trimmed();
        // The test is on null rather than on empty text, since the left join leaves CODPOSTAL_CP
        // null when nothing matched. The outer trim drops the joining space when one part is
        // blank: code 1000 without a locality gives "1000".
        m.insert(QStringLiteral("LOCALIDADE"), m.value(QStringLiteral("CODPOSTAL_CP")).isNull() ? QString()
                                                                                                  : (code + QLatin1Char(' ') + place).trimmed());
    }
}

QString checkIssueSelection(const IssueSelection &sel, IssueKind kind)
{
    // Tested first, because last still holds a number when the field was empty (999999999 by
    // default) and would pass the next test.
    if (sel.lastEmpty)
        return kind == IssueKind::Receipts ? ReceiptIssue::tr("Limite de Recibos inválido ...") : ReceiptIssue::tr("Limite inválido inválida ...");
    // Equal limits pass, here and for the dates below, so 120 to 120 issues a single receipt.
    if (sel.last < sel.first)
        return ReceiptIssue::tr("Selecção inválida ...");
    if (!dateInRange(sel.from) || !dateInRange(sel.to))
        return dateRangeMessage();
    if (sel.to < sel.from)
        return ReceiptIssue::tr("Limite de Datas Inválido ...");
    return {};
}

std::optional<QStringList> issueCopyNames(const QSqlDatabase &db, IssueKind kind, const QString &ano)
{
    const bool receipts = kind == IssueKind::Receipts;
    // Both statements list their eight columns in number order because the loop below reads them
    // by position: index 0 is the first copy name.
    QSqlQuery q = db::exec(db,
                           receipts ? QStringLiteral("SELECT VIARECIBO1, VIARECIBO2, VIARECIBO3, VIARECIBO4, VIARECIBO5, "
                                                     "VIARECIBO6, VIARECIBO7, VIARECIBO8 FROM GTSPARGER WHERE ANO = :WANO")
                                    : QStringLiteral("SELECT VIAAVISOPAG1, VIAAVISOPAG2, VIAAVISOPAG3, VIAAVISOPAG4, VIAAVISOPAG5, "
                                                     "VIAAVISOPAG6, VIAAVISOPAG7, VIAAVISOPAG8 FROM GTSFRNPARGER WHERE ANO = :WANO"),
                           {{QStringLiteral(":WANO"), ano}});
    // A missing year is told apart from a year whose names are all blank, which returns eight
    // empty strings.
    if (!q.next())
        return std::nullopt;
    QStringList names;
    for (int i = 0; i < 8; ++i)
        names << q.value(i).toString().trimmed();
    return names;
}

QString missingCopyNamesMessage(IssueKind kind)
{
    return kind == IssueKind::Receipts ? ReceiptIssue::tr("Erro na parametrização das Vias do Documento")
                                       : ReceiptIssue::tr("ERRO NA PARAMETRIZAÇÃO DA VIAS DO DOCUMENTO");
}

QString ReceiptIssue::listSql(const IssueSelection &sel)
{
    // The bounds are inclusive. A row whose DATEMI is null fails the date comparisons and is left
    // out.
    QString sql = QStringLiteral("SELECT RECIBO, DATEMI, CLIENTE, VALTOT, PRINTE FROM CLICOBREC "
                                 "WHERE RECIBO >= :WRecibo1 AND RECIBO <= :WRecibo2 AND DATEMI >= :WData1 AND DATEMI <= :WData2");
    // listParams adds the matching value under the same test; change the two together, or
    // placeholder and value no longer pair up.
    if (sel.entity != 0)
        sql += QStringLiteral(" AND CLIENTE = :WCliNro");
    if (sel.advances)
        sql += QStringLiteral(" AND TIPOREC = 'A'");
    // In SQL a null PRINTE is not "different from S", so without the null test a receipt that was
    // never flagged would drop out of the run.
    if (!sel.reprint)
        sql += QStringLiteral(" AND (PRINTE IS NULL OR PRINTE <> 'S')");
    return sql + QStringLiteral(" ORDER BY RECIBO");
}

db::Params ReceiptIssue::listParams(const IssueSelection &sel)
{
    db::Params p{{QStringLiteral(":WRecibo1"), sel.first},
                 {QStringLiteral(":WRecibo2"), sel.last},
                 {QStringLiteral(":WData1"), sel.from},
                 {QStringLiteral(":WData2"), sel.to}};
    if (sel.entity != 0)
        p.push_back({QStringLiteral(":WCliNro"), sel.entity});
    return p;
}

QList<int> ReceiptIssue::select(const QSqlDatabase &db, const IssueSelection &sel)
{
    QList<int> out;
    QSqlQuery q = db::exec(db, listSql(sel), listParams(sel));
    while (q.next())
        out << q.value(0).toInt();
    return out;
}

QVector<QVariantMap> ReceiptIssue::copies(const QSqlDatabase &db, const QString &util, const QStringList &order)
{
    // Each copy carries its own customer block: a customer deleted since prints an empty block.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT Q.VIA, R.*, C.NOME, C.MORADA1, C.MORADA2, C.SIGLANIF, C.NIF, "
                                          "P.CODPOSTAL AS CODPOSTAL_CP, P.LOCALIDADE AS LOCALIDADE_CP, L.CNTDESCRI AS LIQDESCRI "
                                          "FROM RECIBOIMPR Q JOIN CLICOBREC R ON R.RECIBO = Q.RECIBO "
                                          "LEFT JOIN CLIENTES C ON C.CODIGO = R.CLIENTE "
                                          "LEFT JOIN CLB_CODPOSTAL P ON P.CODPOSTAL = C.CODPOSTAL "
                                          "LEFT JOIN LIQDOCPARAM L ON L.CODIGO = R.TIPDOCLIQ "
                                          "WHERE Q.UTIL = :WUtil ORDER BY Q.RECIBO, Q.VIA"),
                           {{QStringLiteral(":WUtil"), util}});
    QVector<QVariantMap> rows = db::rowMaps(q);
    PrintCopies::inCopyOrder(rows, QStringLiteral("RECIBO"), order);
    // Relies on the CODPOSTAL_CP alias of the statement above; without it LOCALIDADE would come
    // out empty on every copy, with no error.
    fillIssueLocality(rows);
    return rows;
}

QVector<QVariantMap> ReceiptIssue::lines(const QSqlDatabase &db, int recibo)
{
    // The settled document is matched by customer, type, series and number together. The left
    // joins keep a settlement line whose document is gone; its issue date and value are then null.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT D.TIPDOC, D.DOCNRO, M.DATEMI, D.DATVENC, M.VALDOC, D.VALPAG, D.VALDESC, D.APAGAR, "
                                          "T.CNTDESCRI AS TIPODESCRI FROM CLICOBDET D "
                                          "LEFT JOIN CLICOBMAS M ON M.CLIENTE = D.CLIENTE AND M.TIPDOC = D.TIPDOC "
                                          "AND M.SERIE = D.SERIE AND M.DOCNRO = D.DOCNRO "
                                          "LEFT JOIN CCDOCPARAM T ON T.CODIGO = D.TIPDOC "
                                          "WHERE D.RECIBONRO = :WRecibo ORDER BY D.CLIENTE, D.TIPDOC, D.SERIE, D.DOCNRO, D.DETAIL"),
                           {{QStringLiteral(":WRecibo"), recibo}});
    return db::rowMaps(q);
}

void ReceiptIssue::markPrinted(const QSqlDatabase &db, const QList<int> &recibos)
{
    // The single commit follows the last update, so a run is flagged as a whole. Flagging a
    // receipt twice changes nothing, so repeated numbers in the list do no harm.
    db::Transaction t(db);
    for (const int r : recibos)
        db::exec(db, QStringLiteral("UPDATE CLICOBREC SET PRINTE = 'S' WHERE RECIBO = :WRecibo"), {{QStringLiteral(":WRecibo"), r}});
    t.commit();
}

} // namespace rz::treasury::accounts
