#pragma once
// Screen tests: the test user's rights on a program and pictures of the screens as drawn.
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QWidget;

namespace rz::test {

// Grants `user` the rights in `flags` (ACEDER, INSERIR, ALTERAR, ELIMINAR, IMPORTAR, IMPRIMIR,
// ARQUIVAR, MAIL, SCANNER: "S" or "N" each) on a program of a chapter. The rights read before
// stay cached until rz::rights::clearGrants.
void grant(const QString &chapter, const QString &program, const QString &flags = QStringLiteral("SSSSSSSSS"),
           const QString &user = QStringLiteral("TESTE"));

// The widget as drawn, saved as <build folder>/<name>_<backend>.png.
void grab(QWidget *w, const QString &name);

// The captions of a grid's shown columns that lie past its right edge, which the user must scroll
// sideways to see; empty when every column is in sight.
QStringList columnsOutOfSight(const QAbstractItemView *grid);

} // namespace rz::test
