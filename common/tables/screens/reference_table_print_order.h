#pragma once
// Print-order dialog of the reference tables (TFACFSPR10xx): choose the order, preview the
// table's print form in it; the dialog stays open for another print.
#include "platform/ui/screen.h"

#include <QList>

class QGroupBox;
class QToolButton;

namespace rz::tables {

class RefTableScreen;

class RefTablePrintOrder : public rz::ui::Screen {
    Q_OBJECT
public:
    RefTablePrintOrder(RefTableScreen &screen, QWidget *parent = nullptr);
    QList<QRadioButton *> orders() const { return radios_; }
    int chosen() const;
    void preview();

protected:
    void setLanguage() override;

private:
    RefTableScreen &screen_;
    QGroupBox *group_ = nullptr;
    QList<QRadioButton *> radios_;
    QToolButton *preview_ = nullptr;
    QToolButton *terminar_ = nullptr;
};

} // namespace rz::tables
