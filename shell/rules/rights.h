#pragma once
// Access rights: the grant row of (application, chapter, program, user). A missing row means
// "N" for every flag.
#include <QString>

namespace rz::rights {

struct Grant {
    bool found = false;
    bool aceder = false, inserir = false, alterar = false, eliminar = false, importar = false,
         imprimir = false, arquivar = false, mail = false, scanner = false;
    // The main menu's test: the row exists and its ACEDER is anything but "N".
    bool acederNotN = false;
};

// Grants are read when the data modules are created and again at every login; a grant given or
// taken away in the users program counts from the next login.
void loadGrants(const QString &aplicacao);
void clearGrants();
bool grantsLoaded();

// The screen's lookup of its own grant row for the signed-in user (session UtilActual,
// CodAplicacao); sets CapituloActual. Reads the database when no grants were loaded.
Grant ReadAcessosUtil(const QString &capitulo, const QString &programa);
Grant readGrant(const QString &aplicacao, const QString &capitulo, const QString &programa, const QString &util);

// The menu's check of one command: the signed-in user's row exists and its ACEDER is not "N".
// Sets CapituloActual like every lookup.
bool menuAccess(const QString &capitulo, const QString &programa);

} // namespace rz::rights
