#pragma once
// The code tables the member file names by sigla (categories, admission modes, situations,
// social bodies, countries) and the postal codes with the place they stand for.
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace rz::members {

class MemberCodes {
public:
    // The code tables the member file names by sigla (a country by its SIGLA_NIF).
    enum class Table { Category, AdmissionMode, Situation, SocialBody, Country };
    struct Code {
        QString designacao;             // trimmed; empty when the code has none
        bool limited = false;           // a category or situation with a limit date (LIMITE "S")
        bool proposerRequired = false;  // an admission mode that asks for the proposer (OBRIGA_SOCIO "S")
    };
    // A typed code (trimmed) of one of those tables; nothing when it is empty or unknown.
    static std::optional<Code> read(const QSqlDatabase &db, Table table, const QString &sigla);
    // The codes of one of those tables for the lookup (SIGLA, or SIGLA_NIF for the countries, and
    // DESIGNACAO), by code.
    static QString lookupSql(Table table);

    // The place of a postal code as the member file shows it: the locality, and "sigla
    // designation" of its district, of its area and of its country; nothing when the code is
    // empty or unknown.
    struct PostalPlace {
        QString localidade, distrito, area, pais;
    };
    static std::optional<PostalPlace> postalPlace(const QSqlDatabase &db, const QString &code);
    // The postal codes for the lookup (CODPOSTAL, LOCALIDADE), by code or by locality.
    static QString postalLookupSql(bool byLocality);
};

} // namespace rz::members
