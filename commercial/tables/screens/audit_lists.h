#pragma once
// "Seleccione a sua listagem": the customers (or suppliers) opened in a period and those altered
// in a period, with the detail of each change.
#include "commercial/tables/rules/parties.h"
#include "platform/core/dataset.h"
#include "platform/ui/fields.h"
#include "platform/ui/screen.h"

class QStackedWidget;

namespace rz::commercial {

class AuditListScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    AuditListScreen(PartyKind kind, QWidget *parent = nullptr);

    // Reads the chosen list again.
    void rerun();
    QString exportOpened();
    QString exportAltered();

protected:
    void setLanguage() override;
    void openDatasets() override;
    void enableEvents() override;

private:
    AuditListOrder order() const;
    QString checkNumber(QLineEdit *e);

    PartyKind kind_;
    QLineEdit *from_ = nullptr, *to_ = nullptr;
    rz::ui::DateField *openFrom_ = nullptr, *openTo_ = nullptr, *altFrom_ = nullptr, *altTo_ = nullptr;
    QRadioButton *byOpening_ = nullptr, *byAlteration_ = nullptr;
    QRadioButton *ordNumber_ = nullptr, *ordName_ = nullptr, *ordDate_ = nullptr;
    QCheckBox *detailed_ = nullptr;
    QStackedWidget *pages_ = nullptr;
    Dataset *opened_ = nullptr, *altered_ = nullptr, *detail_ = nullptr;
    QTableView *openedGrid_ = nullptr, *alteredGrid_ = nullptr, *detailGrid_ = nullptr;
};

} // namespace rz::commercial
