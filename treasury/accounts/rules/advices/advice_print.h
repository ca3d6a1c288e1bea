#pragma once
// Issuing supplier payment advices in their copies: the supplier member of the issue design of
// receipt_print.h, queued in AVISOIMPR.
#include <QCoreApplication>
#include <QSize>
#include <QSqlDatabase>
#include <QVariantMap>
#include <QVector>

#include "treasury/accounts/rules/receipts/receipt_print.h"

namespace rz::treasury::accounts {

class AdviceIssue {
    Q_DECLARE_TR_FUNCTIONS(AdviceIssue)
public:
    // The selection of the issue screen, ordered by number (AVISOPAG, DATEMI, FORNECEDOR,
    // RETENSAO_IRS, VALTOT, PRINTE).
    static QString listSql(const IssueSelection &sel);
    static db::Params listParams(const IssueSelection &sel);
    static QList<int> select(const QSqlDatabase &db, const IssueSelection &sel);
    // One row per queued copy of the user, in queue order: VIA, every advice column, the
    // supplier's block (NOME, MORADA1, MORADA2, LOCALIDADE, SIGLANIF, NIF: empty when the supplier
    // no longer exists) and the payment designation LIQDESCRI.
    static QVector<QVariantMap> copies(const QSqlDatabase &db, const QString &util, const QStringList &order = {});
    // The settlement lines of an advice with the document type's designation (TIPODESCRI).
    static QVector<QVariantMap> lines(const QSqlDatabase &db, int aviso);
    // PRINTE = "S" on each advice; one transaction.
    static void markPrinted(const QSqlDatabase &db, const QList<int> &avisos);
    // Letterhead positions of the advice (screen pixels): logo and lines left edges of the
    // member parameters; nothing when that row is missing.
    struct LetterheadPositions {
        int leftLogo = 1;
        int leftLines = 22;
    };
    static std::optional<LetterheadPositions> letterheadPositions(const QSqlDatabase &db);
    // The logo's size of company 1 (EMPRESAS.LOGOCOMPRIM, LOGOLARGURA of the general database);
    // nothing when the company row is missing. Throws db::DbError.
    static std::optional<QSize> companyLogoSize(const QSqlDatabase &general);
};

} // namespace rz::treasury::accounts
