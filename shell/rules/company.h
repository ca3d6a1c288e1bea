#pragma once
// The company record (EMPRESAS, general database): the system uses row 1 only.
#include "platform/core/dataset.h"

#include <QObject>
#include <QVariantMap>

namespace rz::shell::company {

// The login form's EMPRESAS query: every row ordered by EMPNRO, buffered, written to EMPRESAS
// keyed on EMPNRO.
Dataset *createEmpresas(QObject *parent);

// Close and reopen, then make company 1 current; false when it does not exist.
bool reopenAndSeek(Dataset &empresas);

// Inserts row 1 with every other column empty, applies it, reopens and seeks it.
void createCompany1(Dataset &empresas);

// Width of a text column of EMPRESAS (0 for a number).
int columnWidth(const QString &column);

// Stores the values (column -> value) into company 1: texts cut to their column's width;
// applies (one transaction), reopens and seeks row 1 again.
void saveCompany(Dataset &empresas, const QVariantMap &values);

// Session values of the company shown: NroEmpresa 1 and the name, town and logo path of the
// current row (empty when there is none).
void toSession(const Dataset &empresas);

} // namespace rz::shell::company
