#pragma once
// The grid of a member's family rows, as the member file and the member consultation show it:
// type, order, name, sex, birth date, situation, email, mobile and the active mark.
#include <QCoreApplication>

class QTableView;
class QWidget;

namespace rz {
class Dataset;
}

namespace rz::members {

class MemberFamilyGrid {
    Q_DECLARE_TR_FUNCTIONS(MemberFamilyGrid)
public:
    // A read-only grid named `name` over `rows` (the columns TIPO, DETAIL, NOME, SEXO, DATANASC,
    // SITUACAO, EMAIL, TELEMOVEL and ACTIVO).
    static QTableView *make(QWidget *parent, const QString &name, Dataset *rows);
};

} // namespace rz::members
