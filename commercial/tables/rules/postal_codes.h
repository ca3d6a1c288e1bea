#pragma once
// The postal-code lookup of the address screens: a typed code's locality, district, area and
// country, and the country and area it gives the record.
#include <QString>

namespace rz::commercial {

struct PostalInfo {
    bool exists = false;      // the code is in the postal-code table with its area and country
    bool districtFound = false;
    QString localidade, siglaDistrito, distrito, area, siglaPais, pais;
    int codArea = 0;
    // Found as the screens need it: the code and its district.
    bool found() const { return exists && districtFound; }
};

// Looks the code up exactly as typed (no trimming, letter case kept). Throws db::DbError.
PostalInfo lookupPostalCode(const QString &code);

// "Código Postal Inexistente ... <Enter>" in the session language.
QString postalNotFoundMessage();

} // namespace rz::commercial
