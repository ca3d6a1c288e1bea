#pragma once
// Small helpers for binding values and finishing statements.
#include <QByteArray>
#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "money.h"

namespace rz::db {

// A text bound as SQL NULL when it is empty.
inline QVariant textOrNull(const QString &s)
{
    return s.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s);
}

// A date bound as SQL NULL when it is not valid.
inline QVariant dateOrNull(const QDate &d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>());
}

// Amounts at the column edge: a stored amount read as the exact type, and the exact type bound as a
// parameter. The rules keep amounts in Money4/Money8 and meet a double only here.
inline Money4 money4(const QVariant &v) { return Money4::fromDouble(v.toDouble()); }
inline Money8 money8(const QVariant &v) { return Money8::fromDouble(v.toDouble()); }
inline QVariant param(Money4 m) { return m.toDouble(); }
inline QVariant param(Money8 m) { return m.toDouble(); }

// A statement's columns by name, looked up once per statement (QSqlQuery::value(QString) builds
// the statement's record again at every call). Names are matched whatever their case (PostgreSQL
// gives them in lower case); an expression takes a name with AS. A name the statement lacks is a
// programming error (std::logic_error naming it), and so is a name two columns share. Column names are written in upper case.
//
//     QSqlQuery q = db::exec(db, "SELECT CODIGO, NOME, COALESCE(VALOR, 0) AS VALOR FROM ...");
//     const db::Columns c(q);
//     while (q.next()) { r.nome = c["NOME"].toString(); r.valor = db::money4(c["VALOR"]); }
class Columns {
public:
    // The columns of the statement q has run (q is read, never copied: it must outlive this).
    explicit Columns(const QSqlQuery &q) : q_(&q)
    {
        const QSqlRecord r = q.record();
        names_.reserve(r.count());
        for (int i = 0; i < r.count(); ++i)
            names_.push_back(r.fieldName(i).toUpper().toLatin1());
    }
    // The column's position in the statement's rows.
    int index(const char *name) const
    {
        const qsizetype n = qstrlen(name);
        int at = -1;
        for (std::size_t i = 0; i < names_.size(); ++i)
            if (names_[i].size() == n && std::memcmp(names_[i].constData(), name, n) == 0) {
                if (at >= 0)
                    throw std::logic_error(std::string("the statement has two columns named ") + name);
                at = int(i);
            }
        if (at < 0)
            throw std::logic_error(std::string("the statement has no column ") + name);
        return at;
    }
    int index(const QString &name) const { return index(name.toUpper().toLatin1().constData()); }
    // The column's value in the query's current row.
    QVariant operator[](const char *name) const { return q_->value(index(name)); }

private:
    const QSqlQuery *q_;
    std::vector<QByteArray> names_;   // upper case, by position
};

// Reads a statement's remaining rows, so that SQLite finishes it before the next write.
inline void drain(QSqlQuery &q)
{
    while (q.next()) {
    }
}

} // namespace rz::db
