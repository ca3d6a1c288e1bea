#pragma once
// Governing-body mandates of one person of a member's family (CLB_SOCIOS_OS). Mandate numbers
// run over all the member's mandates (every family row): highest + 1, taken inside the saving
// transaction. The end of a mandate is never before its start.
#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace rz::members {

class Mandates {
    Q_DECLARE_TR_FUNCTIONS(Mandates)
public:
    struct Key {
        int codigo = 0;
        QString tipo;
        int socDetail = 0;
        int detail = 0;
    };
    struct Result {
        bool ok = true;
        QString message;
        int detail = 0;
    };

    // The next mandate number of the member (1 for his first).
    static int nextDetail(const QSqlDatabase &db, int codigo);
    // A body code: its designation, or the message when it is empty or unknown.
    static QString checkBody(const QSqlDatabase &db, const QString &sigla, QString *designacao);
    // The two typed dates: empty start, not a date, end before start.
    static QString checkStart(const QString &text, QDate *start);
    static QString checkEnd(const QString &text, const QDate &start, QDate *end, bool *empty);

    // A new mandate of the family row (codigo, tipo, socDetail): one transaction.
    static Result add(const QSqlDatabase &db, int codigo, const QString &tipo, int socDetail, const QString &sigla,
                      const QDate &start, const QDate &end);
    // New dates of a mandate, matched on the dates read: a change made meanwhile is refused.
    static Result changeDates(const QSqlDatabase &db, const Key &k, const QVariant &oldStart, const QVariant &oldEnd,
                              const QDate &start, const QDate &end);
    static void remove(const QSqlDatabase &db, const Key &k);

    // The family row's mandates by start date (:WCODIGO, :WTIPO, :WSOCDETAIL).
    static QString listSql();
    // The family row the mandates belong to (:WCODIGO, :WTIPO, :WDETAIL): CODIGO, TIPO, DETAIL,
    // NOME, EMAIL, TELEMOVEL.
    static QString familyRowSql();
    // The social bodies for the lookup (CODIGO, DESIGNACAO, SIGLA), by code or by designation.
    static QString bodyLookupSql(bool byName = false);
};

} // namespace rz::members
