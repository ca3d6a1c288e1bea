#pragma once
// The fees screen's "Penalidades" page: the penalty (a value or a percentage, not both), the
// allowed delay and its days, and the periodicity (with the days of "other").
#include <QVariantMap>
#include <QWidget>

#include "platform/ui/screen.h"

class QButtonGroup;

namespace rz::members {

class FeesScreen;

class FeePenaltiesPage : public QWidget {
    Q_OBJECT
public:
    explicit FeePenaltiesPage(FeesScreen *screen, QWidget *parent = nullptr);

    // The page's columns of the table row: shown, and as typed.
    void load(const QVariantMap &row);
    void fill(QVariantMap &row) const;
    // Without the right to save, the fields are read-only.
    void setMayChange(bool on);
    // The checks run when the fields are left (the screen's enableEvents).
    void addChecks();
    // The first field whose value a save refuses, with its message; null when all are good.
    QWidget *refusedField(QString *message) const;

private:
    void build();

    FeesScreen *screen_;
    QLineEdit *editPenValor_ = nullptr, *editPenPerc_ = nullptr, *editAtrsDias_ = nullptr, *editOutrasDias_ = nullptr;
    QCheckBox *chkAtrs_ = nullptr;
    QButtonGroup *periodicity_ = nullptr;
    QList<QRadioButton *> radios_;
};

} // namespace rz::members
