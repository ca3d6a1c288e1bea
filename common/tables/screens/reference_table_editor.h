#pragma once
// The reference-table screen's work on rows: leaving the grid starts a change, entering it saves
// (field checks, the write with its still-in-use checks, re-read); insert, abandon, delete, print.
#include "common/tables/screens/reference_table_screen.h"

#include <QString>
#include <QVariant>

namespace rz::tables {

class RefTableEditor {
public:
    using State = RefTableScreen::State;

    explicit RefTableEditor(RefTableScreen &screen);

    void inserir();
    void cancelar();
    void eliminar();
    void imprimir();
    void applyChecked();
    void reload(const QString &sql = {});
    void reopenAt(const QVariant &key);
    void abandon();
    bool save();

    void gridEntered();
    void gridLeft(Qt::FocusReason reason);
    void setBrowsingControls(bool browsing);
    void showCurrent();

private:
    // Reads the rows with `sql` and goes to the row of `key` (else the first); false, with its message, when the read failed.
    bool reopen(const QString &sql, const QVariant &key);

    RefTableScreen &s_;
};

} // namespace rz::tables
