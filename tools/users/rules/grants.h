#pragma once
// Per-user grants (APLICACAODET): the seeding of every grant a user is missing from the rights
// catalogue (APLICACAOCAP / APLICACAOMST), the chapters, and the rows of the grants listing.
#include <QList>
#include <QString>
#include <QStringList>

namespace rz::users {

// The nine flags of a grant row, in table order.
const QStringList &grantFlags();

// Gives a user the grants it is missing from the catalogue of `aplicacao` (one row per catalogue
// program, exact keys), with the defaults that the user's SUPUTIL decides ("S": every flag; any
// other value: open, insert and print). Existing rows keep their flags. Returns the rows added.
int seedGrantsForUser(const QString &aplicacao, const QString &util);

// Chapters of the catalogue of an application, in order.
QStringList chapters(const QString &aplicacao);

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

} // namespace rz::users
