/*
 * Builds the SELECTs that show a member's account and works out its running balance in memory.
 * Dates from `accountWindow` go into `documentsStatement`, whose SQL and parameters the caller
 * opens as a dataset. `fillRunningBalance` then replaces SALDOCC, which the SELECT delivers as a
 * mere copy of SVALAPAGAR. The balance follows row order, so it depends on that statement's ORDER
 * BY.
 */
#include "consultation.h"

#include <QSqlQuery>
#include <QVariant>

#include "members/accounts/rules/ageing/ageing.h"
#include "platform/core/dataset.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"

namespace rz::members::accounts {

Money4 RunningBalance::add(Money4 amount)
{
    // The sum is rounded, not the amount, and the rounded value is carried on: three additions of
    // 0.004 leave 0.00, though together they make 0.012.
    balance_ = (balance_ + amount).rounded(2);
    return balance_;
}

AccountWindow accountWindow(const QSqlDatabase &db, const QDate &workingDate)
{
    int back = 1, ahead = 1;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT CC_ANOSINI, CC_ANOSFIM FROM CLB_PARAMTABLES WHERE CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), 1}});
    if (q.next()) {
        if (!q.value(0).isNull())
            back = q.value(0).toInt();
        if (!q.value(1).isNull())
            ahead = q.value(1).toInt();
    }
    // With 1 and 1, 15 March 2024 gives 15 March 2023 to 15 March 2025. An invalid working date
    // gives an invalid window, which `documentsStatement` treats as no date limit.
    return {workingDate.addYears(-back), workingDate.addYears(ahead)};
}

Statement documentsStatement(const QSqlDatabase &db, int socio, bool history, const QDate &workingDate, const AccountWindow &window)
{
    Statement s;
    s.params = {{QStringLiteral(":WSOCIONRO"), socio}, {QStringLiteral(":WDATA"), workingDate}};
    QString where = QStringLiteral("SOCIONRO = :WSOCIONRO");
    // Condition and parameters are added together, so no name is bound that the SQL lacks.
    if (window.isValid()) {
        where += QStringLiteral(" AND DATVENC >= :WDATVENC1 AND DATVENC <= :WDATVENC2");
        s.params.emplace_back(QStringLiteral(":WDATVENC1"), window.first);
        s.params.emplace_back(QStringLiteral(":WDATVENC2"), window.last);
    }
    if (!history)
        where += QStringLiteral(" AND TOTPAG = 'N'");
    s.sql = QStringLiteral("SELECT SOCIONRO, TIPDOC, DOCNRO, OBSERV, DATEMI, DATVENC, %1 AS DIAS, VALDOC, VALAPAGAR, SVALAPAGAR, "
                           "SVALAPAGAR AS SALDOCC, DEBCRE, TOTPAG FROM CLB_CLICOBMAS WHERE %2 ORDER BY DATVENC, TIPDOC, DOCNRO")
                .arg(db::dialect::daysBetween(db, QStringLiteral("DATVENC"), QStringLiteral(":WDATA")), where);
    return s;
}

void fillRunningBalance(Dataset &documents)
{
    // The loop runs up to rowCount(), so all rows are read first.
    documents.fetchAll();
    RunningBalance running;
    for (int r = 0; r < documents.rowCount(); ++r)
        documents.setReadValue(r, QStringLiteral("SALDOCC"),
                               running.add(db::money4(documents.value(r, QStringLiteral("SVALAPAGAR")))).toDouble());
}

QString consultationPaymentsSql()
{
    return QStringLiteral("SELECT D.RECIBONRO, L.CNTDESCRI, D.DOCLIQ, D.TIPOPAG, D.DATPAG, D.DATVENC, D.VALPAG, D.SOCIONRO, D.TIPDOC, "
                          "D.DOCNRO, D.DETAIL FROM CLB_CLICOBDET D JOIN LIQDOCPARAM L ON L.CODIGO = D.TIPDOCLIQ "
                          "WHERE D.SOCIONRO = :WSOCIONRO AND D.TIPDOC = :WTIPDOC AND D.DOCNRO = :WDOCNRO ORDER BY RECIBONRO, DETAIL");
}

bool memberExists(const QSqlDatabase &db, int socio)
{
    return db::scalar(db, QStringLiteral("SELECT CODIGO FROM CLB_SOCIOS WHERE CODIGO = :WCODIGO"), {{QStringLiteral(":WCODIGO"), socio}})
        .isValid();
}

} // namespace rz::members::accounts
