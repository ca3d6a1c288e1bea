/*
 * Declares the screen on which bank movements are listed and entered, singly or as a series. The
 * public slots start, cancel or delete work on a movement, and mode_ tells which kind of entry is
 * under way. The protected overrides are reached through the ui::Screen base, for rights, datasets
 * and events. The private helpers work on the same entry widgets, and the field checks hand their
 * result back as a QString.
 */
#pragma once
// BankMovementsScreen "Registo de Movimentos Bancários".
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <optional>

#include "platform/core/dataset.h"
#include "platform/ui/fields.h"
#include "platform/ui/screen.h"
#include "treasury/banks/screens/screens.h"
#include "treasury/banks/rules/posting.h"
#include "shell/rules/form_codes.h"

// A forward declaration is enough here, because buildEntryFields takes the layout by pointer.
class QVBoxLayout;

namespace rz::treasury {

class BankMovementsScreen : public ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::bankMovements;
    explicit BankMovementsScreen(QWidget *parent = nullptr);
    enum class Mode { None, Insert, Alter, Series };
    Mode mode() const { return mode_; }

public slots:
    void startInsert();
    void startAlter();
    void deleteMovement();
    void startSeries();
    void alterSeries();
    void deleteSeries();
    void cancelEntry();

protected:
    void readGrants() override;
    void openDatasets() override;
    void enableEvents() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void buildEntryFields(QVBoxLayout *lay);
    void addFieldMenus();
    void buildUi();
    QList<QWidget *> entryFields() const;
    void refresh(int docnro);
    void updateCount();
    void openOther(const QString &form);
    int currentDocNro() const;
    void showCurrent();
    void showBank();
    void clearEntry();
    void setEntryEnabled(bool on);
    void beginEntry(Mode m);
    bool seriesAction();
    void openEditor(int series, bool deleteMode);
    MovementInput entered(Money8 value) const;
    QString checkPeriod();
    QString checkCount();
    QString checkType();
    QString checkBank();
    QString checkPartyKind();
    QString checkParty();
    QString checkDate();
    QString checkDue();
    QString checkValue();

    // These pointers have no initialiser, so they hold nothing usable until the screen's own code
    // assigns them.
    Dataset *movs_, *contas_;
    QTableView *grid_;
    QLabel *count_, *docNro_, *tipoNome_, *recPag_, *bancoNome_, *conta_, *entNome_, *entLabel_, *docLabel_, *status_;
    ui::DateField *dataSistema_, *datAux_, *vencAux_;
    QLineEdit *tipo_, *period_, *nroCat_, *banco_, *tipoEnt_, *entidade_, *docAux_, *valor_;
    QPushButton *botBancos_, *botClientes_, *botFornecedores_, *botEntidades_, *botTipos_;
    Mode mode_ = Mode::None;
    // Both permissions start refused, so a screen whose rights were not read offers neither.
    bool mayInsert_ = false, mayDelete_ = false;
    int alterDocNro_ = 0;
    int series_ = 0;
    QString klass_;
    // Empty while no movement type is held, so test it before reading the value.
    std::optional<MovementType> type_;
};

} // namespace rz::treasury
