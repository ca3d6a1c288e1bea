/*
 * Builds the read-only family grid in one place, so that the screens calling it show the same
 * columns in the same order over whatever dataset they pass in.
 */
#include "family_grid.h"

#include "platform/ui/readonly_grid.h"

#include <QTableView>

namespace rz::members {

QTableView *MemberFamilyGrid::make(QWidget *parent, const QString &name, Dataset *rows)
{
    // The first text of an entry names a column of rows and the second is its translated caption,
    // so renaming a column in the query means renaming it here.
    return ui::makeReadOnlyGrid(parent, name, rows,
                                {{QStringLiteral("TIPO"), tr("TP")},
                                 {QStringLiteral("DETAIL"), tr("S"), Qt::AlignRight | Qt::AlignVCenter},
                                 {QStringLiteral("NOME"), tr("Nome")},
                                 {QStringLiteral("SEXO"), tr("Sexo")},
                                 {QStringLiteral("DATANASC"), tr("Data.Nasc.")},
                                 {QStringLiteral("SITUACAO"), tr("Sit.")},
                                 {QStringLiteral("EMAIL"), tr("EMail")},
                                 {QStringLiteral("TELEMOVEL"), tr("Telemóvel")},
                                 {QStringLiteral("ACTIVO"), tr("Activo")}});
}

} // namespace rz::members
