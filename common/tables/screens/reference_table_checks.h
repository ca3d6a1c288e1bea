#pragma once
// The reference-table screen's field checks: the code typed on insert (range, what the column
// holds, taken), and each field's own (required, allowed values, uniqueness, the table's check).
// A refused value keeps the focus; a taken code or a duplicate that abandons ends the change.
#include <QString>

class QWidget;

namespace rz::tables {

class RefTableScreen;
struct RefCheck;

class RefTableChecks {
public:
    explicit RefTableChecks(RefTableScreen &screen);

    // Attaches the checks to the code and to the fields that have any.
    void attach();

private:
    QString runFieldCheck(int index);
    QString runCodeCheck();
    QString refuse(QWidget *w, const RefCheck &c);

    RefTableScreen &s_;
};

} // namespace rz::tables
