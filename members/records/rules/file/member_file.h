#pragma once
// The member file: members (CLB_SOCIOS) and their family rows (CLB_SOCIOSDET). Numbers, the
// family limits, ages, admission with the dues schedule, saving with the change history, and
// deleting; each business operation is one transaction.
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <optional>

namespace rz::members {

// The session values an operation needs, passed explicitly so that tests can set them.
struct WorkContext {
    QString user;
    QDate workingDate;
    QDateTime now;
    int childLimitAge = 0;   // FilhosIdadeLimite: last age at which a child is a member's child
    int childDataAge = 0;    // FilhosIdadeDados: upper end of the "#" fields' age band
    int binifAge = 0;        // FILHOS_BINIF_ANOS: age from which the "#" fields are asked
    // From the session and the member parameters row.
    static WorkContext fromSession(const QSqlDatabase &db);
};

// Age in whole calendar years on a date (a birthday counts from its day); 0 without a birth
// date or for one before 1900.
int calendarAge(const QDate &birth, const QDate &on);

// The family-row rules of the member file.
class FamilyRules {
    Q_DECLARE_TR_FUNCTIONS(FamilyRules)
public:
    struct Proposal {
        int detail = 0;        // the ordinal the new row gets
        QString error;         // the message when the type is refused (empty: accepted)
    };
    // The next ordinal of a new row of `tipo` for the member, or the refusal with its message.
    static Proposal proposeRow(const QSqlDatabase &db, int codigo, const QString &tipo);
    // Display order from type and ordinal: "S1" 1, "C1".."C4" 2, "Fn" n + 2 (n <= 20); null outside.
    static QVariant ordena(const QString &tipo, int detail);
    // The "#" fields (profession, mobile, e-mail, identity card, tax number) are asked from the
    // age FILHOS_BINIF_ANOS up to FilhosIdadeDados.
    static bool hashFieldsAsked(int age, const WorkContext &ctx);
    // 31 December of the year in which a child born on `birth` reaches the age limit.
    static QDate childLimitDate(const QDate &birth, int limitAge);
};

class MemberFile {
    Q_DECLARE_TR_FUNCTIONS(MemberFile)
public:
    struct Result {
        bool ok = true;
        QString message;     // shown when !ok (nothing written)
        QString warning;     // shown when ok but something was left out (dues parameters missing)
        int codigo = 0;
        int proposal = 0;    // after a number clash: the next free number
        bool numberTaken = false;
    };

    static constexpr int MaxNumber = 999999;

    // Highest member number + 1 (1 for an empty file).
    static int proposeNumber(const QSqlDatabase &db);
    // A typed member number: empty message and *number set when it is a whole number from 1 to
    // 999999; else "Codigo Inválido ... <Enter>".
    static QString checkNumber(const QString &text, int *number);
    static bool exists(const QSqlDatabase &db, int codigo);

    // A typed value for a column of CLB_SOCIOS or CLB_SOCIOSDET: numbers from text, dates from
    // QDate or "dd/mm/yyyy", texts trimmed and cut to the column. *error says what is wrong.
    static QVariant typed(const QString &table, const QString &column, const QVariant &value, QString *error);

    // Admits a new member in one transaction: the member row (number as given, the proposal when
    // 0), its own family row "S" 1, and the working year's dues schedule. A number taken
    // meanwhile gives numberTaken with the message and a new proposal; a failing schedule leaves
    // nothing written.
    static Result admit(const QSqlDatabase &db, const QVariantMap &values, const WorkContext &ctx);
    // Whether the joining-fee step applies after an admission: the category pays a joining fee
    // and the member has no 'Joia' document yet.
    static bool joiningFeeDue(const QSqlDatabase &db, int codigo);

    // Saves an edited member in one transaction: the changed columns (matched on their old
    // values: a change made meanwhile at another workstation is refused), the category limit
    // date cleared when the category has none, the history rows, and the family situation dates
    // brought in line with the admission date.
    static Result update(const QSqlDatabase &db, int codigo, const QVariantMap &before, const QVariantMap &after,
                         const WorkContext &ctx);

    // Saves a family row (new when `before` is empty) in one transaction: ORDENA, ACTIVO and
    // PRINTE set, the situation limit date cleared when the situation has none, the history rows
    // of a changed row, and the member's ACTIVO recomputed.
    static Result saveFamilyRow(const QSqlDatabase &db, int codigo, const QString &tipo, int detail,
                                const QVariantMap &before, const QVariantMap &after, const WorkContext &ctx);
    // Creates the member's own row "S" 1 when it is missing (name, mobile and e-mail copied,
    // situation date = admission date). True when it was created.
    static bool ensureOwnRow(const QSqlDatabase &db, int codigo, const WorkContext &ctx);
    // Deletes a family row with its history rows; its photo file is removed after the commit.
    static Result deleteFamilyRow(const QSqlDatabase &db, int codigo, const QString &tipo, int detail,
                                  const QString &photoFolder);

    // Deletes a member with its family rows, history, dues schedule, mandates and empty
    // document subjects in one transaction, the photo files after the commit. Refused while the
    // member has account documents or archived document pages.
    static Result deleteMember(const QSqlDatabase &db, int codigo, const QString &photoFolder);

    // The member row as a map by column (empty when missing).
    static QVariantMap load(const QSqlDatabase &db, int codigo);
    static QVariantMap loadFamilyRow(const QSqlDatabase &db, int codigo, const QString &tipo, int detail);

    // Columns a member edit writes (the screen's fields).
    static const QStringList &memberColumns();
    static const QStringList &familyColumns();

    // ---- reads the member file screen names ---------------------------------------------------
    // The member list (CODIGO, NOMESOCIO, DATAADMISSAO, ACTIVO) in number order, or in name then
    // number order.
    static QString listSql(bool byName = false);
    // The find over the members (CODIGO, NOMESOCIO), in the same orders.
    static QString findSql(bool byName);
    // The members who may have proposed the member bound as :WCODIGO (every other one), for the
    // lookup (CODIGO, NOMESOCIO), in the same orders.
    static QString proposerLookupSql(bool byName);
    // Every column of the members in number order, or of the member bound as :WCODIGO alone (the
    // spreadsheet export).
    static QString exportSql(bool oneMember);
    // The family rows of the member bound as :WCODIGO, in display order.
    static QString familySql();
    // The member's document subjects (:WCODIGO), and the pages of one subject (:WCODIGO,
    // :WASSUNTO) by date and page.
    static QString subjectsSql();
    static QString pagesSql();
    // The pages archived under a subject of the member.
    static int pageCount(const QSqlDatabase &db, int codigo, const QString &assunto);

    // The limit date of the member's own row last suspended (situation "SP"): nothing when none
    // is, an invalid date when that row has no limit date.
    static std::optional<QDate> suspendedUntil(const QSqlDatabase &db, int codigo);

    // The place of a postal code as the member file shows it: the locality, and "sigla
    // designation" of its district, of its area and of its country; nothing when the code is
    // empty or unknown.
    struct PostalPlace {
        QString localidade, distrito, area, pais;
    };
    static std::optional<PostalPlace> postalPlace(const QSqlDatabase &db, const QString &code);
    // The postal codes for the lookup (CODPOSTAL, LOCALIDADE), by code or by locality.
    static QString postalCodeLookupSql(bool byLocality);

    // The code tables the member file names by sigla (a country by its SIGLA_NIF).
    enum class CodeTable { Category, AdmissionMode, Situation, SocialBody, Country };
    struct Code {
        QString designacao;             // trimmed; empty when the code has none
        bool limited = false;           // a category or situation with a limit date (LIMITE "S")
        bool proposerRequired = false;  // an admission mode that asks for the proposer (OBRIGA_SOCIO "S")
    };
    // A typed code (trimmed) of one of those tables; nothing when it is empty or unknown.
    static std::optional<Code> readCode(const QSqlDatabase &db, CodeTable table, const QString &sigla);
    // The codes of one of those tables for the lookup (SIGLA, or SIGLA_NIF for the countries, and
    // DESIGNACAO), by code.
    static QString codeLookupSql(CodeTable table);

private:
    static void recomputeActive(const QSqlDatabase &db, int codigo);
    static void alignSituationDates(const QSqlDatabase &db, int codigo);
};

} // namespace rz::members
