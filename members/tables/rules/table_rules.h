#pragma once
// Rules of the member tables that go beyond the generic code-table ones: district siglas within a
// country, country names. The generic code-table rules (common/tables/rules/reference_tables.h) are
// reachable under the same reftables:: name.
#include "common/tables/rules/reference_tables.h"

namespace rz::members::reftables {

using namespace rz::tables::reftables;

// Districts whose sigla is `sigla` and whose area belongs to the country `countrySigla`.
int countDistrictSigla(const QString &sigla, const QString &countrySigla, int excludeCode);

// Country name of a SIGLA_NIF (empty when none).
QString countryName(const QString &siglaNif);

} // namespace rz::members::reftables
