#pragma once
// "Localizar": members by number or by name; the number of the member the user picked, nothing
// when the dialog was closed without picking one.
#include <QCoreApplication>
#include <functional>
#include <optional>

class QWidget;

namespace rz::members {

class MemberLookup {
    Q_DECLARE_TR_FUNCTIONS(MemberLookup)
public:
    static std::optional<int> pick(QWidget *parent, bool byName);
    // Tests answer the lookups here.
    static inline std::function<std::optional<int>(bool byName)> answer;
};

} // namespace rz::members
