#pragma once
// The access-rights catalogue: chapters (APLICACAOCAP) and programs (APLICACAOMST) of an
// application, seeded so that every chapter and program a screen asks for can be granted; and
// the seeding of a user's missing grants (APLICACAODET) from it.
#include <QList>
#include <QString>

namespace rz::rights {

// One program of the catalogue. Literals are matched exactly (case and accents count).
struct CatalogueEntry {
    QString capitulo;
    QString programa;
};

// Every chapter this program seeds, and every (chapter, program) pair, in seeding order.
const QStringList &catalogueChapters();
const QList<CatalogueEntry> &catalogueEntries();

// Inserts the catalogue rows that are missing (existing rows are left as they are), chapters
// first, in one transaction. Harmless to run at every login and from several workstations.
void seedCatalogue(const QString &aplicacao = QStringLiteral("RUDEZO"));

// Gives a user one grant row for every program of the application's catalogue that the user
// has no row for yet, with the default flags: a supervisor gets every flag "S"; an ordinary
// user gets ACEDER, INSERIR and IMPRIMIR "S" and the other six "N". Existing rows keep their
// flags. One transaction; returns the number of rows inserted. Throws db::DbError.
int seedUserGrants(const QString &util, bool supervisor, const QString &aplicacao = QStringLiteral("RUDEZO"));

} // namespace rz::rights
