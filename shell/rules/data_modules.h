#pragma once
// The data modules of rudezo: containers of the datasets that many screens share, created once
// per run (CreateDataModules, at the login form's first activation) and living to the end of it.
//   rz::shell::DTRUDEZO->dataset("CLB_SOCIOS")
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
    QStringList datasetNames() const { return order_; }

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
    QStringList order_;
};

// The two database connections (general first, then club); a new installation's empty
// databases get every table here.
class TDTDATABASE : public DataModule {
    Q_OBJECT
public:
    explicit TDTDATABASE(QObject *parent = nullptr);
    ~TDTDATABASE() override;
    bool createdSchema() const { return createdSchema_; }
private:
    bool createdSchema_ = false;
};

// Users, rights catalogue and grants, open-session rows, activity log (general database).
class TDTEMPRESAS : public DataModule {
    Q_OBJECT
public:
    explicit TDTEMPRESAS(QObject *parent = nullptr);
    ~TDTEMPRESAS() override;
};

// Member side: reference tables, member file, member accounts.
class TDTRUDEZO : public DataModule {
    Q_OBJECT
public:
    explicit TDTRUDEZO(QObject *parent = nullptr);
};

// Commercial side: banks, commercial parameters and tables, letterhead texts.
class TDTRERARE : public DataModule {
    Q_OBJECT
public:
    explicit TDTRERARE(QObject *parent = nullptr);
};

// Stock: warehouses, stock parameters, transaction types, stock per article.
class TDTSTKPRD : public DataModule {
    Q_OBJECT
public:
    TDTSTKPRD(Dataset::UpdateErrorHandler handler, QObject *parent = nullptr);
};

// Current accounts and treasury.
class TDTGTS : public DataModule {
    Q_OBJECT
public:
    TDTGTS(Dataset::UpdateErrorHandler handler, QObject *parent = nullptr);
};

// Schema version (created by the program entry).
class TDTVERSAO : public DataModule {
    Q_OBJECT
public:
    explicit TDTVERSAO(QObject *parent = nullptr);
};

inline TDTDATABASE *DTDATABASE = nullptr;
inline TDTEMPRESAS *DTEMPRESAS = nullptr;
inline TDTRUDEZO *DTRUDEZO = nullptr;
inline TDTRERARE *DTRERARE = nullptr;
inline TDTSTKPRD *DTSTKPRD = nullptr;
inline TDTGTS *DTGTS = nullptr;
inline TDTVERSAO *DTVERSAO = nullptr;

// Creates, in this order, DTDATABASE, DTEMPRESAS, DTRUDEZO, DTRERARE, DTSTKPRD, DTGTS and reads
// the grants of "RUDEZO" (once per run). Does nothing when they exist. handler: the update-error
// decision of the DTGTS and DTSTKPRD datasets that have one.
void CreateDataModules(const Dataset::UpdateErrorHandler &handler);
bool dataModulesCreated();
// End of the run (and between tests): frees the data modules in reverse order.
void DestroyDataModules();

void CreateDtVersao();
void DestroyDtVersao();

} // namespace rz::shell
