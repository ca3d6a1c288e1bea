#include "dataset.h"

#include <QRegularExpression>

namespace rz {

Dataset::Dataset(const QString &alias, QObject *parent) : QObject(parent), alias_(alias) {}

Dataset::~Dataset() = default;

QSqlDatabase Dataset::database() const
{
    return db::Connections::get(alias_);
}

void Dataset::setSql(const QString &select)
{
    sql_ = select;
}

void Dataset::setParam(const QString &name, const QVariant &value)
{
    const QString n = name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
    for (auto &p : params_) {
        if (p.first.compare(n, Qt::CaseInsensitive) == 0) {
            p.second = value;
            return;
        }
    }
    params_.append({n, value});
}

QVariant Dataset::param(const QString &name) const
{
    const QString n = name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
    for (const auto &p : params_)
        if (p.first.compare(n, Qt::CaseInsensitive) == 0)
            return p.second;
    return {};
}

void Dataset::setUpdateTable(const QString &table, const QStringList &keyFields)
{
    table_ = table;
    baseFields_.clear();
    keys_.clear();
    for (const QString &k : keyFields)
        keys_ << k.toUpper();
    insertSql_.clear();
    deleteSql_.clear();
}

void Dataset::setMaster(Dataset *master, const QStringList &masterFields, const QStringList &params)
{
    auto follow = [this, master, masterFields, params] {
        for (int i = 0; i < masterFields.size() && i < params.size(); ++i)
            setParam(params.at(i), master->value(masterFields.at(i)));
        if (open_) {
            close();
            open();
        }
    };
    connect(master, &Dataset::currentChanged, this, follow);
    follow();
}

bool Dataset::isEmpty() const
{
    return rows_.isEmpty();
}

QVariant Dataset::value(int row, int field) const
{
    if (row < 0 || row >= rows_.size() || field < 0 || field >= fields_.size())
        return {};
    return rows_.at(row).values.at(field);
}

QVariant Dataset::value(int row, const QString &field) const
{
    return value(row, fieldIndex(field));
}

QVariant Dataset::oldValue(int row, const QString &field) const
{
    const int f = fieldIndex(field);
    if (row < 0 || row >= rows_.size() || f < 0)
        return {};
    return rows_.at(row).original.at(f);
}

QVariant Dataset::changeValue(int row, int field) const
{
    if (row >= 0)
        return value(row, field);
    const int d = -1 - row;
    if (d >= deleted_.size() || field < 0 || field >= fields_.size())
        return {};
    return deleted_.at(d).values.at(field);
}

QVariant Dataset::changeOldValue(int row, int field) const
{
    if (field < 0 || field >= fields_.size())
        return {};
    if (row >= 0)
        return row < rows_.size() ? rows_.at(row).original.at(field) : QVariant();
    const int d = -1 - row;
    return d < deleted_.size() ? deleted_.at(d).original.at(field) : QVariant();
}

void Dataset::setChangeValue(int row, int field, const QVariant &v)
{
    if (field < 0 || field >= fields_.size())
        return;
    if (row >= 0) {
        setValue(row, fields_.at(field), v);
        return;
    }
    const int d = -1 - row;
    if (d < deleted_.size())
        deleted_[d].values[field] = v;
}

Dataset::RowState Dataset::rowState(int row) const
{
    return row >= 0 && row < rows_.size() ? rows_.at(row).state : RowState::Unchanged;
}

void Dataset::setCurrent(int row)
{
    if (row >= rows_.size())
        row = int(rows_.size()) - 1;
    if (row < -1)
        row = -1;
    if (row == current_)
        return;
    current_ = row;
    emit currentChanged(row);
}

bool Dataset::locate(const QStringList &fields, const QVariantList &values)
{
    QVector<int> idx;
    for (const QString &f : fields)
        idx << fieldIndex(f);
    if (idx.contains(-1))
        return false;
    auto same = [](const QVariant &a, const QVariant &b) {
        if (a.isNull() || b.isNull())
            return a.isNull() && b.isNull();
        return a.toString().trimmed().compare(b.toString().trimmed(), Qt::CaseInsensitive) == 0;
    };
    // The rows held from `from` on: the first that matches becomes current.
    const auto held = [&](int from) {
        for (int row = from; row < rows_.size(); ++row) {
            bool ok = true;
            for (int i = 0; i < idx.size() && ok; ++i)
                ok = same(rows_.at(row).values.at(idx.at(i)), values.value(i));
            if (ok) {
                setCurrent(row);
                return true;
            }
        }
        return false;
    };
    if (held(0))
        return true;
    if (!canFetchMore() && !canFetchBefore())
        return false;
    // Numbers in number columns are looked up through the index (the rows held match texts
    // loosely: trimmed, in any case, which the database does not).
    const auto isNumber = [](const QVariant &v) {
        const int t = v.typeId();
        return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::UInt || t == QMetaType::ULongLong
               || t == QMetaType::Short || t == QMetaType::Double;
    };
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    bool numbers = true;
    for (int i = 0; i < idx.size() && numbers; ++i) {
        const QVariant held = rows_.isEmpty() ? QVariant() : rows_.first().values.at(idx.at(i));
        numbers = isNumber(values.value(i)) && (held.isNull() || isNumber(held)) && plainName.match(fields_.at(idx.at(i))).hasMatch();
    }
    if (numbers && mayMoveWindow())
        return lookUp(idx, values);
    if (canFetchBefore()) {
        while (canFetchBefore())
            fetchBefore(100000);
        if (held(0))
            return true;
    }
    for (;;) {
        const int from = rows_.size();
        if (!canFetchMore() || fetchMore(4096) == 0)
            return false;
        if (held(from))
            return true;
    }
}

void Dataset::setValue(int row, const QString &field, const QVariant &v)
{
    const int f = fieldIndex(field);
    if (row < 0 || row >= rows_.size() || f < 0)
        return;
    Row &r = rows_[row];
    if (r.values.at(f) == v && r.values.at(f).isNull() == v.isNull())
        return;
    if (existingReadOnly_ && r.state != RowState::Inserted)
        return;
    r.values[f] = v;
    if (r.state == RowState::Unchanged)
        r.state = RowState::Modified;
    emit valueChanged(row, f);
}

void Dataset::setReadValue(int row, const QString &field, const QVariant &v)
{
    const int f = fieldIndex(field);
    if (row < 0 || row >= rows_.size() || f < 0)
        return;
    Row &r = rows_[row];
    r.values[f] = v;
    r.original[f] = v;
    emit valueChanged(row, f);
}

bool Dataset::rowEditable(int row) const
{
    if (row < 0 || row >= rows_.size())
        return false;
    return !existingReadOnly_ || rows_.at(row).state == RowState::Inserted;
}

int Dataset::append()
{
    if (!open_)
        throw db::DbError(db::DbError::Other, QStringLiteral("dataset not open"));
    Row r;
    r.values.resize(fields_.size());
    r.original = r.values;
    r.state = RowState::Inserted;
    const int at = rows_.size();
    emit rowsAboutToBeInserted(at, at);
    rows_.append(r);
    emit rowsInserted(at, at);
    setCurrent(at);
    return at;
}

void Dataset::remove(int row)
{
    if (row < 0 || row >= rows_.size())
        return;
    emit rowsAboutToBeRemoved(row, row);
    Row r = rows_.takeAt(row);
    emit rowsRemoved(row, row);
    if (r.state != RowState::Inserted) {
        r.values = r.original;
        r.state = RowState::Deleted;
        if (cached_)
            deleted_.append(r);
        else
            writeNowDeleted(r);
    }
    if (current_ >= rows_.size() || current_ == row) {
        const int c = qMin(row, int(rows_.size()) - 1);
        current_ = -2;   // force the signal
        setCurrent(c);
    }
}

bool Dataset::updatesPending() const
{
    return pendingCount() > 0;
}

int Dataset::pendingCount() const
{
    int n = deleted_.size();
    for (const Row &r : rows_)
        if (r.state != RowState::Unchanged)
            ++n;
    return n;
}

} // namespace rz
