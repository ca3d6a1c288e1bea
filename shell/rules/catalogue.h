#pragma once
// The access-rights catalogue: chapters (APLICACAOCAP) and programs (APLICACAOMST) of an
// application, seeded so that every chapter and program a screen asks for can be granted; and
// the seeding of a user's missing grants (APLICACAODET) from it.
#include <QString>

namespace rz::rights {

// Inserts the catalogue rows that are missing (existing rows are left as they are).
void seedCatalogue(const QString &aplicacao = QStringLiteral("RUDEZO"));

} // namespace rz::rights
