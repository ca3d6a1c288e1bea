/*
 * Prepares collection letters for customers with open overdue documents and records on those
 * documents that a letter went out. build() refreshes the days overdue, picks the documents in the
 * requested ranges, groups them into one letter per customer and stores a summary per user in
 * CLICOBIMPR. The caller keeps the returned letters and hands them to end(), which marks their
 * documents if they were delivered and clears the summary in both cases. The remaining functions
 * check input and supply the texts and address for the letter.
 */
#include "collection_letters.h"

#include <QRegularExpression>
#include <algorithm>
#include <QSqlQuery>

#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"
#include "treasury/accounts/rules/ageing/ageing.h"

namespace rz::treasury::accounts {

QString CollectionLetters::checkLetterNumber(const QString &text)
{
    // Two digits are required and the text is not trimmed: "01" and "10" pass, "1" and "11" do
    // not.
    static const QRegularExpression re(QStringLiteral("^(0[1-9]|10)$"));
    if (!re.match(text).hasMatch())
        return tr("Insira o Nrº da Carta de 01 a 10");
    return {};
}

QString CollectionLetters::checkDate(const QDate &d)
{
    if (!d.isValid() || !dateInRange(d))
        return tr("DATA DE EMISSÃO DE CARTA INVÁLIDA !!!");
    return {};
}

bool CollectionLetters::chosen(double n, const LetterRanges &r)
{
    // The ranges are independent switches and a document needs to match just one. In whole days,
    // 30 belongs to ate30 and 31 to ate60; 0 or less is not yet overdue and belongs to noPrazo.
    // With no switch set nothing is chosen.
    return (r.noPrazo && n <= 0) || (r.ate30 && n > 0 && n < 31) || (r.ate60 && n > 30 && n < 61)
           || (r.ate90 && n > 60 && n < 91) || (r.ate120 && n > 90 && n < 121) || (r.ate180 && n > 120 && n < 181)
           || (r.mais180 && n > 180);
}

QString CollectionLetters::monthName(int month)
{
    // The names hold non-ASCII letters such as the one in "Março", hence fromUtf8 below. An
    // invalid month gives an empty text.
    static const char *const names[12] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
                                          "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    return month >= 1 && month <= 12 ? QString::fromUtf8(names[month - 1]) : QString();
}

QString CollectionLetters::dateLine(const QString &localidade, const QDate &d)
{
    // For example "Lisboa, 5 de Março de 2024"; the day has no leading zero.
    return localidade.trimmed() + QStringLiteral(", ") + QString::number(d.day()) + QStringLiteral(" de ")
           + monthName(d.month()) + QStringLiteral(" de ") + QString::number(d.year());
}

QVector<CollectionLetter> CollectionLetters::build(const QSqlDatabase &db, const QString &util, const LetterRequest &req,
                                                   const QDate &workingDate, const Progress &refreshing,
                                                   const Progress &collecting)
{
    // The same condition goes into the count and the main query, and :WCLI is bound only when it
    // is present.
    const QString one = req.cliente != 0 ? QStringLiteral(" AND M.CLIENTE = :WCLI") : QString();

    db::Transaction tx(db);
    // Rows left by an earlier build() of this user that never reached end() would otherwise mix
    // with the new ones.
    db::exec(db, QStringLiteral("DELETE FROM CLICOBIMPR WHERE UTIL = :WUtil"), {{":WUtil", util}});
    // Days overdue as of the working date, on every open document of the selection, with their
    // amounts moved between the buckets of the ageing rows.
    reportProgress(refreshing, 0, 0);
    // This must run before the queries below, because they select and sort by NRDIAS and the
    // ranges are tested on it.
    const int refreshed = refreshDaysOverdue(db, Side::Customer, req.cliente, workingDate);
    reportProgress(refreshing, refreshed, refreshed);

    const db::Params listParams = req.cliente != 0 ? db::Params{{":WCLI", req.cliente}} : db::Params{};
    // The count serves only the progress display, so the query is saved when no callback was
    // given.
    const int listed = collecting ? db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLICOBMAS M WHERE M.TOTPAG = 'N' "
                                                                  "AND M.NRDIAS IS NOT NULL%1").arg(one), listParams).toInt()
                                  : 0;
    int tested = 0;
    reportProgress(collecting, 0, listed);
    // Ordering by customer first is essential: the loop starts a letter whenever the customer
    // changes, so unsorted rows would split one customer over several letters.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT M.CLIENTE, M.TIPDOC, M.SERIE, M.DOCNRO, M.DATEMI, M.DATVENC, M.NRDIAS, "
                                          "M.VALDOC, M.VALAPAGAR_N, M.DEBCRE, T.CNTDESCRI FROM CLICOBMAS M "
                                          "LEFT JOIN CCDOCPARAM T ON T.CODIGO = M.TIPDOC "
                                          "WHERE M.TOTPAG = 'N' AND M.NRDIAS IS NOT NULL%1 "
                                          "ORDER BY M.CLIENTE, M.NRDIAS, M.TIPDOC, M.SERIE, M.DOCNRO")
                               .arg(one),
                           listParams);
    QVector<CollectionLetter> letters;
    Money4 total;
    const db::Columns c(q);
    while (q.next()) {
        // Every row read counts, including those rejected below. The minimum keeps the progress
        // from passing the total, which is 0 without a callback.
        reportProgress(collecting, std::min(++tested, listed), listed);
        LetterDocument d;
        d.nrdias = c["NRDIAS"].toDouble();
        // Rejected before any letter is opened, so a customer with no document in the ranges gets
        // no letter.
        if (!chosen(d.nrdias, req.ranges))
            continue;
        const int cliente = q.value(0).toInt();
        d.tipdoc = q.value(1).toInt();
        d.serie = q.value(2).toInt();
        d.docnro = q.value(3).toInt();
        d.datemi = q.value(4).toDate();
        d.datvenc = q.value(5).toDate();
        d.valdoc = db::money4(c["VALDOC"]);
        d.valapagar = db::money4(c["VALAPAGAR_N"]);
        d.credit = c["DEBCRE"].toString() == QLatin1String("C");
        d.descricao = c["CNTDESCRI"].toString().trimmed();
        if (letters.isEmpty() || letters.last().cliente != cliente) {
            // The running total belongs to the previous customer and is stored before it is reset
            // for the new letter.
            if (!letters.isEmpty())
                letters.last().total = total;
            letters.push_back({cliente, req.carta, req.data, {}, {}});
            total = Money4();
        }
        // Credits reduce the debt: a debit of 100 and a credit of 30 leave a total of 70. A letter
        // made up of credits ends with a negative total.
        total += d.credit ? -d.valapagar : d.valapagar;
        letters.last().documents.push_back(d);
    }
    q.finish();
    // The last customer has no successor to trigger the store in the loop, so its total is set
    // here.
    if (!letters.isEmpty())
        letters.last().total = total;

    // Only the stored value is rounded to cents; the returned letter keeps the total as it was
    // summed.
    for (const CollectionLetter &l : letters)
        db::exec(db,
                 QStringLiteral("INSERT INTO CLICOBIMPR (UTIL, CLIENTE, CARTACOB, VALTOT, DATACOB) "
                                "VALUES (:WUTIL, :WCLI, :WCARTA, :WVAL, :WDATA)"),
                 {{":WUTIL", util}, {":WCLI", l.cliente}, {":WCARTA", l.carta}, {":WVAL", db::param(l.total.rounded(Rounding::cents()))},
                  {":WDATA", l.data}});
    tx.commit();
    return letters;
}

void CollectionLetters::end(const QSqlDatabase &db, const QString &util, const QVector<CollectionLetter> &letters, bool delivered)
{
    db::Transaction tx(db);
    // The documents marked are those in the letters, not a new selection, so anything that became
    // overdue since build() stays unmarked. Customer, type, series and number together identify a
    // document.
    if (delivered)
        for (const CollectionLetter &l : letters)
            for (const LetterDocument &d : l.documents)
                db::exec(db,
                         QStringLiteral("UPDATE CLICOBMAS SET CARTACOB = :WCARTA, DATACOB = :WDATA WHERE CLIENTE = :WCLI "
                                        "AND TIPDOC = :WTIP AND SERIE = :WSERIE AND DOCNRO = :WDOC"),
                         {{":WCARTA", l.carta}, {":WDATA", l.data}, {":WCLI", l.cliente}, {":WTIP", d.tipdoc},
                          {":WSERIE", d.serie}, {":WDOC", d.docnro}});
    // Runs for undelivered letters too, which leaves their documents with the letter number and
    // date they had.
    db::exec(db, QStringLiteral("DELETE FROM CLICOBIMPR WHERE UTIL = :WUtil"), {{":WUtil", util}});
    tx.commit();
}

bool CollectionLetters::letterheadExists(const QSqlDatabase &db)
{
    // Row 1 of FACTURAOBS stands for the letterhead; only its existence is tested.
    return db::scalar(db, QStringLiteral("SELECT CODIGO FROM FACTURAOBS WHERE CODIGO = 1")).isValid();
}

std::optional<LetterAddress> CollectionLetters::address(const QSqlDatabase &db, int cliente)
{
    // A postal code may have several localities. MIN reduces them to one, as a subquery used as a
    // column must not return more than one row.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT C.NOME, C.MORADA1, C.MORADA2, C.CODPOSTAL, "
                                          "(SELECT MIN(P.LOCALIDADE) FROM CLB_CODPOSTAL P WHERE P.CODPOSTAL = C.CODPOSTAL) "
                                          "FROM CLIENTES C WHERE C.CODIGO = :WCLI"),
                           {{QStringLiteral(":WCLI"), cliente}});
    // No customer row gives nullopt, which the caller can tell apart from a customer whose address
    // fields are blank.
    if (!q.next())
        return std::nullopt;
    LetterAddress a;
    a.nome = q.value(0).toString().trimmed();
    a.morada1 = q.value(1).toString().trimmed();
    a.morada2 = q.value(2).toString().trimmed();
    // Without a known locality the whole postal line stays empty, even when the customer has a
    // postal code.
    a.postal = q.value(4).isNull() ? QString() : q.value(3).toString().trimmed() + QLatin1Char(' ') + q.value(4).toString().trimmed();
    return a;
}

} // namespace rz::treasury::accounts
