#pragma once
// The data modules of rudezo: containers of the datasets that many screens share, created once
// per run (CreateDataModules, at the login form's first activation) and living to the end of it.
//   rz::shell::memberData->dataset("CLB_SOCIOS")
// Every dataset selects all columns of its table, ordered by the table's key unless told
// otherwise, and is buffered (edits kept until the screen applies them) unless told otherwise.
// Datasets with parameters filter on their key columns: ":W<COLUMN>" (e.g. ":WCODIGO").
#include "platform/core/dataset.h"

#include <QHash>
#include <QObject>
#include <QStringList>

namespace rz::shell {

// The districts with their area and country, and the postal codes with their district, area and
// country: inner joins, so that only rows whose references line up are listed. Their changes are
// written to CLB_DIST_PROV_EST and CLB_CODPOSTAL only. Without ORDER BY.
QString districtsJoinedSelect();
QString postalCodesJoinedSelect();


class DataModule : public QObject {
    Q_OBJECT
public:
    explicit DataModule(const QString &name, QObject *parent = nullptr);
    // The dataset of that name (case-insensitive); nullptr when the module has none.
    Dataset *dataset(const QString &name) const;
    Dataset *operator[](const QString &name) const { return dataset(name); }

protected:
    struct Options {
        QString alias = db::Club;
        QString select;                // a read of its own (joins) instead of SELECT * FROM table
        QString where;                 // condition with parameters, without WHERE
        QStringList orderBy;           // empty: the table's key
        bool buffered = true;
        bool readOnly = false;         // no update statements
        Dataset::UpdateErrorHandler handler;
    };
    Dataset *add(const QString &name, const QString &table, const Options &o);
    Dataset *add(const QString &name, const QString &table) { return add(name, table, Options{}); }

private:
    QHash<QString, Dataset *> sets_;
};

// The two database connections (general first, then club); a new installation's empty
// databases get every table here.
class DatabaseConnections : public DataModule {
    Q_OBJECT
public:
    explicit DatabaseConnections(QObject *parent = nullptr);
    ~DatabaseConnections() override;
};

// Users, rights catalogue and grants, open-session rows, activity log (general database).
class UsersData : public DataModule {
    Q_OBJECT
public:
    explicit UsersData(QObject *parent = nullptr);
    ~UsersData() override;
};

// Member side: reference tables, member file, member accounts.
class MemberData : public DataModule {
    Q_OBJECT
public:
    explicit MemberData(QObject *parent = nullptr);
};

// Commercial side: banks, commercial parameters and tables, letterhead texts.
class CommercialData : public DataModule {
    Q_OBJECT
public:
    explicit CommercialData(QObject *parent = nullptr);
};

// Stock: warehouses, stock parameters, transaction types, stock per article.
class StockData : public DataModule {
    Q_OBJECT
public:
    StockData(Dataset::UpdateErrorHandler handler, QObject *parent = nullptr);
};

// Current accounts and treasury.
class AccountsTreasuryData : public DataModule {
    Q_OBJECT
public:
    AccountsTreasuryData(Dataset::UpdateErrorHandler handler, QObject *parent = nullptr);
};

// Schema version (created by the program entry).
class SchemaVersionData : public DataModule {
    Q_OBJECT
public:
    explicit SchemaVersionData(QObject *parent = nullptr);
};

inline DatabaseConnections *databaseConnections = nullptr;
inline UsersData *usersData = nullptr;
inline MemberData *memberData = nullptr;
inline CommercialData *commercialData = nullptr;
inline StockData *stockData = nullptr;
inline AccountsTreasuryData *accountsTreasuryData = nullptr;
inline SchemaVersionData *schemaVersionData = nullptr;

// Creates, in this order, databaseConnections, usersData, memberData, commercialData, stockData, accountsTreasuryData and reads
// the grants of "RUDEZO" (once per run). Does nothing when they exist. handler: the update-error
// decision of the accountsTreasuryData and stockData datasets that have one.
void CreateDataModules(const Dataset::UpdateErrorHandler &handler);
// End of the run (and between tests): frees the data modules in reverse order.
void DestroyDataModules();

void createSchemaVersionData();
void destroySchemaVersionData();

} // namespace rz::shell
