#pragma once
// Rules of the member tables that go beyond the generic code-table ones: district siglas within a
// country, country names. The generic code-table rules (common/tables/rules/reference_tables.h) are
// reachable under the same reftables:: name.
#include "common/tables/rules/reference_tables.h"

#include <QVector>

namespace rz::members::reftables {

using namespace rz::tables::reftables;

// Districts whose sigla is `sigla` and whose area belongs to the country `countrySigla`.
int countDistrictSigla(const QString &sigla, const QString &countrySigla, int excludeCode);

// Country name of a SIGLA_NIF (empty when none).
QString countryName(const QString &siglaNif);

// ---- reads of the screens ----------------------------------------------------------------
// Every row of a code table by code (its screen's read and lookups), and its rows in no order
// (the base of its print orders). `table` is a fixed upper-case name written in code.
QString codeTableSql(const QString &table);
QString codeTableBaseSql(const QString &table);
// The areas with their country's name (PAISDESIGN), the base of their print orders.
QString areasPrintBaseSql();
// The districts with their area and country (AREAZONDESIGN, SIGLAPAIS, PAISDESIGN): by code,
// and in no order (print orders over the columns DIST.CODIGO and DIST.DESIGNACAO).
QString districtsSql();
QString districtsBaseSql();
// An area's designation and country sigla; nothing when the area does not exist.
struct Area {
    QString designacao, countrySigla;
};
std::optional<Area> readArea(int code);
// The postal codes with their district, area and country, by country and code; the print
// orders by country and code or by country and locality.
QString postalCodesSql();
QString postalCodesPrintSql(bool byLocality);
// The districts by sigla for the lookup (SIGLA, DESIGNACAO, CODIGO, CODIGOAREA, SIGLAPAIS,
// CODPAIS), and the districts of one sigla (several countries may use it), by code.
QString districtLookupSql();
QVector<QVariantMap> districtsOfSigla(const QString &sigla);
// The lookups of the member parameters: categories (CODIGO, DESIGNACAO, SIGLA, LIMITE) and
// situations (CODIGO, DESIGNACAO, SIGLA), by code.
QString categoryLookupSql();
QString situationLookupSql();
// The photo file of a member: that of the member's first family row (empty when none).
QString memberPhotoFile(int socio);

} // namespace rz::members::reftables
