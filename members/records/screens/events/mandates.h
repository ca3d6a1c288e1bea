#pragma once
// Governing-body mandates (MandatesScreen "Órgãos Sociais - Registo de Mandatos") of one person of a
// member's family: browsing the mandates, entering a new one, changing the dates of one.
#include <QDate>
#include <QVariant>

#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

namespace rz::members {

class MandatesScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::mandates;
    MandatesScreen(int codigo, const QString &tipo, int detail, QWidget *parent = nullptr);
    ~MandatesScreen() override;

    void insertMandate();    // BotSitInserir
    void editCurrent();      // leaving the mandate grid: the current mandate's dates
    void cancelEntry();      // BotSitCancelar
    void deleteMandate();    // BotSitDelete
    // "Localizar Orgaõs Sociais" (Insert), or the bodies by designation (`byName`, Ctrl+Insert).
    void lookupBody(bool byName = false);
    // Leaving one of the entry fields (what the focus leaving it runs).
    void leaveField(QLineEdit *field);
    bool entering() const { return entering_; }
    Dataset *mandates() const { return os_; }
    QTableView *grid() const { return grid1_; }

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void openMandates(int detail = 0);
    void browse();
    void showDates();
    void save();
    int codigo_;
    QString tipo_;
    int detail_;
    bool entering_ = false;
    bool inserting_ = false;
    QDate start, end;
    QVariant oldStart_, oldEnd_;
    Dataset *row_ = nullptr, *os_ = nullptr;
    QTableView *grid1_ = nullptr, *grid2_ = nullptr;
    QLineEdit *body_ = nullptr, *start_ = nullptr, *end_ = nullptr;
    QLabel *designacao_ = nullptr;
    QPushButton *insert_ = nullptr, *delete_ = nullptr, *cancel_ = nullptr, *tables_ = nullptr, *close_ = nullptr;
};

} // namespace rz::members
