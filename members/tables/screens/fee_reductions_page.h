#pragma once
// The fees screen's "Reduções/Isenções" page: the admission modes (joining fee) and categories
// that reduce the fee, with buttons that open their tables, and the dues' reduction during a
// suspension.
#include <QVariantMap>
#include <QWidget>

#include "members/tables/rules/fees_tables.h"
#include "platform/core/dataset.h"
#include "platform/ui/screen.h"

class QSpinBox;

namespace rz::members {

class FeesScreen;

class FeeReductionsPage : public QWidget {
    Q_OBJECT
public:
    FeeReductionsPage(FeesScreen *screen, FeeKind kind, QWidget *parent = nullptr);

    void open();
    void close();
    // The page was selected: the tables read again (they may have been changed meanwhile).
    void enter();
    // The page's column of the table row (the dues' reduction during a suspension).
    void load(const QVariantMap &row);
    void fill(QVariantMap &row) const;
    // Without the right to save, the reduction is read-only; the buttons follow the grants of
    // their tables.
    void applyGrants(bool mayChange);

private:
    void build(FeeKind kind);
    void openTableScreen(const QString &form, Dataset *ds);

    FeesScreen *screen_;
    Dataset *categorias_ = nullptr, *modos_ = nullptr;
    QPushButton *botCategorias_ = nullptr, *botModos_ = nullptr;
    QSpinBox *editPercQuota_ = nullptr;
};

} // namespace rz::members
