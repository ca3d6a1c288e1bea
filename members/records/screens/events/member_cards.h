#pragma once
// Member cards (MemberCardsScreen "Emissão de Cartões de Sócio"): the member's family rows with a tick
// for who gets a card, and their print (TFACFPR1050H, two cards across an A4 page).
#include <QList>
#include <functional>
#include <memory>

#include "members/records/rules/events/cards.h"
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

namespace rz::report {
class Report;
}

namespace rz::members {

// The print form of the cards: one card per entry, logo from `logoFile` when it exists.
std::unique_ptr<report::Report> memberCardsReport(const QList<MemberCards::Card> &cards, const QString &logoFile);

class MemberCardsScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::memberCards;
    explicit MemberCardsScreen(int codigo, QWidget *parent = nullptr);
    ~MemberCardsScreen() override;

    // Tests take the print form here instead of the modal preview.
    static inline std::function<void(report::Report &)> previewAnswer;

    void toggleCurrent();   // the "Imp.Cartão?" tick of the current row
    void printCards();      // BotImprimir
    Dataset *family() const { return det_; }
    QTableView *grid() const { return grid_; }

protected:
    void setLanguage() override;
    void openDatasets() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void reopen();
    void showPhoto();
    int codigo_;
    Dataset *det_ = nullptr;
    QTableView *grid_ = nullptr;
    QLabel *photo_ = nullptr;
};

} // namespace rz::members
