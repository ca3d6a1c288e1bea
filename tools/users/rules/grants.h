#pragma once
// Per-user grants (APLICACAODET): the seeding of every grant a user is missing from the rights
// catalogue (APLICACAOCAP / APLICACAOMST), the chapters, and the rows of the grants listing.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace rz {
class Dataset;
}

namespace rz::users {


// Gives a user the grants it is missing from the catalogue of `aplicacao` (one row per catalogue
// program, exact keys), with the defaults that the user's SUPUTIL decides ("S": every flag; any
// other value: open, insert and print). Existing rows keep their flags. Returns the rows added.
int seedGrantsForUser(const QString &aplicacao, const QString &util);

// Chapters of the catalogue of an application, in order.
QStringList chapters(const QString &aplicacao);

// ---- Grants screen ---------------------------------------------------------------------------
// The users (NRO, SUPUTIL, NOM) by name, a user without a name last; read only.
std::unique_ptr<Dataset> usersByNameDataset();
// The chapters (APLICACAO, CAPITULO) of the catalogue of `aplicacao`, in order; read only.
std::unique_ptr<Dataset> chaptersDataset(const QString &aplicacao);
// The grant rows of one user in one chapter, by program, written back to APLICACAODET by their
// keys; selectGrants sets the application, chapter and user it reads (before it is opened).
std::unique_ptr<Dataset> grantsDataset();
void selectGrants(Dataset &grants, const QString &aplicacao, const QString &capitulo, const QString &util);

// ---- Grants listing --------------------------------------------------------------------------
struct ListingLine {
    QString util;
    QString aplicacao;
    QString capitulo;      // empty when it repeats the line before in the same user's group
    QString capituloLinha; // the line's chapter, always filled
    QString aplicacaoCell; // empty when it repeats the line before in the same user's group
    QString programa;
    QString inserir, eliminar, imprimir;
};
struct ListingGroup {
    QString util;
    QList<ListingLine> lines;
};
// Users (one, or all when `util` is empty) with the programs of `aplicacao` they may open
// (ACEDER "S"), ordered by user, application, chapter and program.
QList<ListingGroup> grantsListing(const QString &aplicacao, const QString &util);
// The name of the company (record 1 of EMPRESAS) for the listing's footer; empty when there is
// no company record yet or it cannot be read.
QString companyName();

} // namespace rz::users
