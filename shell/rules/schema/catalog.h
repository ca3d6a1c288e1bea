#pragma once
// Declarative catalogue of every table of the two databases, in its present (final) layout.
// The schema ladder creates each table from this catalogue (minus the columns that later
// steps add) and the tests compare a freshly built database against it.
#include <initializer_list>
#include <vector>

namespace rz::schema {

enum class Db { Club, General };

enum class ColType {
    SmallInt,   // smallint
    Int,        // int
    Float,      // float (money, quantities): double precision / REAL; `scale` > 0: the decimals
                // every value is stored at (an amount, a quantity), 0: no fixed scale (rates, figures kept unrounded)
    Numeric,    // numeric(p,s): length = precision, scale = scale
    Varchar,    // varchar(n); char(n) is declared as Varchar too (values trimmed on read)
    DateTime,   // datetime: a date ("YYYY-MM-DD") or a moment ("YYYY-MM-DDTHH:MM:SS")
    Text,       // text / varchar(max) / ntext
    Blob        // image / varbinary
};

struct Column {
    const char *name;
    ColType type;
    int length = 0;              // varchar length or numeric precision
    bool notNull = false;
    const char *defaultSql = nullptr;  // SQL literal valid on both backends: "'N'", "0", "1.5"
    int scale = 0;               // numeric scale; of a float, the decimals its values are stored at
};

struct Table {
    const char *name;
    Db db;
    std::vector<Column> columns;
    std::vector<const char *> primaryKey = {};        // empty: no primary key
    std::vector<std::vector<const char *>> uniques = {};   // extra unique indexes
};

// Column shorthands. NN = not null.
constexpr bool NN = true;
inline Column SI(const char *n, bool nn = false, const char *def = nullptr) { return {n, ColType::SmallInt, 0, nn, def}; }
inline Column I(const char *n, bool nn = false, const char *def = nullptr) { return {n, ColType::Int, 0, nn, def}; }
inline Column F(const char *n, bool nn = false, const char *def = nullptr) { return {n, ColType::Float, 0, nn, def}; }
// An amount at two decimals (money), and a float kept at `s` decimals (a stock value, a quantity).
inline Column M(const char *n, bool nn = false, const char *def = nullptr) { return {n, ColType::Float, 0, nn, def, 2}; }
inline Column FS(const char *n, int s, bool nn = false, const char *def = nullptr) { return {n, ColType::Float, 0, nn, def, s}; }
inline Column NUM(const char *n, int p, int s, bool nn = false, const char *def = nullptr) { return {n, ColType::Numeric, p, nn, def, s}; }
inline Column VC(const char *n, int len, bool nn = false, const char *def = nullptr) { return {n, ColType::Varchar, len, nn, def}; }
inline Column DT(const char *n, bool nn = false, const char *def = nullptr) { return {n, ColType::DateTime, 0, nn, def}; }
inline Column TX(const char *n, bool nn = false) { return {n, ColType::Text, 0, nn, nullptr}; }
inline Column BL(const char *n) { return {n, ColType::Blob, 0, false, nullptr}; }

// Append one nullable varchar column of the given length for each name; flags are varchar(1).
inline void addVarchars(std::vector<Column> &cols, int len, std::initializer_list<const char *> names)
{
    for (const char *n : names)
        cols.push_back(VC(n, len));
}
inline void addFlags(std::vector<Column> &cols, std::initializer_list<const char *> names)
{
    addVarchars(cols, 1, names);
}

// The pieces of a list put together, in order: a table's columns, an area's tables.
template <class T>
std::vector<T> joined(std::initializer_list<std::vector<T>> parts)
{
    std::vector<T> all;
    for (const std::vector<T> &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// One function per owning area; catalog.cpp joins them.
std::vector<Table> tablesShell();             // users, companies, rights, sessions, version, log
std::vector<Table> tablesMemberTables();      // member reference tables, member document types
std::vector<Table> tablesMemberRecords();     // member file and its satellites, work tables
std::vector<Table> tablesTreasuryBanks();     // banks and accounts, movement and settlement types, movements, deposits, parameters
std::vector<Table> tablesMemberAccounts();    // member current accounts
std::vector<Table> tablesCommercial();        // customers, suppliers, articles, commercial tables
std::vector<Table> tablesCurrentAccounts();   // customer and supplier current accounts
std::vector<Table> tablesSales();             // sales documents, delivery notes, stock
std::vector<Table> tablesAdvances();          // advances (work tables, if any)

const std::vector<Table> &allTables();
const Table *findTable(const char *name);    // case-insensitive

} // namespace rz::schema
