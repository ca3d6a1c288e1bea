#pragma once
// What the parts of the sales entry screen (its frame, header pages and line editor) make and
// read their fields with: a named field, a typed number, a percentage's check, a payment
// condition's text.
#include <functional>
#include <optional>

#include <QCoreApplication>
#include <QString>

class QLineEdit;
class QWidget;

namespace rz::commercial::sales {

class SalesFields {
    Q_DECLARE_TR_FUNCTIONS(SalesFields)
public:
    // A field named `name` on `page`, `maxLength` characters at most (0: no limit of its own).
    static QLineEdit *edit(QWidget *page, const QString &name, int maxLength = 0);
    static double number(const QLineEdit *e, bool *ok = nullptr);
    // A percentage from 0 to 100; empty is 0.
    static std::function<QString()> percentCheck(QLineEdit *field);
    // The payment condition typed, as shown beside its code; nothing when empty or unknown.
    static std::optional<QString> conditionOf(const QString &typed);
};

} // namespace rz::commercial::sales
