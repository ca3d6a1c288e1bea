#pragma once
// Reads a dataset's query in pages, each by a statement that runs to completion, so that no read
// snapshot, cursor or half-read result stays open while the user looks at a screen. The pages
// follow the query's final ORDER BY plus the row key (keyset paging); a query whose order cannot
// be followed so is read in growing LIMIT/OFFSET pages, a query with a LIMIT of its own whole.
//
// The reader keeps the two ends of the window of rows its caller holds: it reads on after the
// last row or before the first one, jumps to the result's first or last rows, or to a row looked
// up by the values of some of its fields.
#include <QPair>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

namespace rz {

struct DatasetRow;

class DatasetReader {
public:
    using Row = DatasetRow;
    using Params = QVector<QPair<QString, QVariant>>;

    explicit DatasetReader(const QString &alias);
    ~DatasetReader();

    // The query, with named parameters (":WCODIGO"), and their values.
    void setSql(const QString &select) { sql_ = select; }
    const QString &sql() const { return sql_; }
    void setParam(const QString &name, const QVariant &value);
    QVariant param(const QString &name) const;

    // The columns that identify a row: the row key when given, else the update table's key.
    void setRowKey(const QStringList &fields);
    void setUpdateKey(const QStringList &keys) { updateKey_ = keys; }

    // Reads the first page afresh; fields() then names the result's columns.
    QVector<Row> open();
    const QStringList &fields() const { return fields_; }
    void close();

    bool atEnd() const { return atEnd_; }       // nothing more after the window's last row
    bool atStart() const { return atStart_; }   // the window starts at the result's first row
    // Rows after the window's last row (held: how many rows the window holds; a reader who keeps
    // scrolling gets longer pages).
    QVector<Row> readAfter(int count, int held);
    // Rows before the window's first row, in the result's order.
    QVector<Row> readBefore(int count, int held);

    // The window may be moved (keyset paging, and no row written by this dataset is held).
    bool movable() const;
    // The result's last rows, read from its end: the new window.
    QVector<Row> readLast();
    // The result's first rows again: the new window.
    QVector<Row> readFirst();
    // A row found by the values of some of its fields (by position in fields()) through the index
    // that serves them, with the rows around it, a page in all: the new window, and the row's
    // place in it. False when the result holds no such row.
    bool lookUp(const QVector<int> &fields, const QVariantList &values, QVector<Row> *window, int *row);

    // A row the dataset wrote: a page that reads it later leaves it out (the window has it).
    void noteWritten(const QVector<QVariant> &values);

private:
    enum class Paging { Keyset, Offset, Whole };
    struct OrderItem {
        QString name;
        int field = -1;
        bool desc = false;
    };
    // Which end of the window a page read extends: the order values of its last row read are
    // kept as that end's (None: a row looked up, kept nowhere).
    enum class Edge { After, Before, None };
    bool readPage(const QString &sql, const Params &extra, int limit, QVector<Row> &out, Edge edge = Edge::After);
    int takeRows(const std::function<bool()> &next, const std::function<QVariant(int)> &value, QVector<Row> &out, Edge edge);
    bool startKeyset(int count, QVector<Row> &out);
    int fetchKeyset(int count, QVector<Row> &out, bool backward = false);
    QVector<OrderItem> keysetOrder(bool backward) const;
    QString orderedPage(const QVector<OrderItem> &order, const QString &where = {}) const;
    QString rowKeyText(const QVector<QVariant> &values) const;

    QString alias_;
    QString sql_;
    Params params_;
    QStringList rowKey_;
    QStringList updateKey_;
    bool atEnd_ = true;
    bool atStart_ = true;
    Paging paging_ = Paging::Whole;
    QString body_;                    // the query without its final ORDER BY
    QVector<OrderItem> order_;        // keyset order: the query's order, then the row key
    QVector<QVariant> last_;          // keyset: order values of the window's last row, as stored
    QVector<QVariant> first_;         // keyset: order values of the window's first row, as stored
    QVector<QVariant> pageFirst_;     // order values of the first row of the last page read
    qint64 readCount_ = 0;            // offset paging: rows read so far
    QSet<QString> written_;           // keys of rows the dataset wrote (not to be read twice)
    std::unique_ptr<QSqlQuery> page_; // the last page statement, kept prepared (no rows held)
    QString pageSql_;
    QStringList fields_;
};

} // namespace rz
