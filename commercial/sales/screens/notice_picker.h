#pragma once
// TFACF104DOCUM "Avisos Lançamento S/ Vendas ( Mercado Interno )": the debit or credit notices
// of the working year in the user's series with the lines of the current one; takes a notice for
// alteration (after the customer-account checks) or reprints it.
#include <optional>

#include "commercial/sales/rules/notices.h"
#include "platform/ui/screen.h"

class QPushButton;
class QRadioButton;
class QTableWidget;

namespace rz::commercial::sales {

class TFACF104DOCUM : public rz::ui::Screen {
    Q_OBJECT
public:
    TFACF104DOCUM(Notices &notices, int serie, bool mayAlter, QWidget *parent = nullptr);

    // The notice taken for alteration; nothing after "Sair".
    std::optional<NoticeKey> chosen() const { return chosen_; }
    QString type() const { return type_; }
    void setType(const QString &tipdoc);
    // Moves to the row of a number; false when it is not listed.
    bool select(int docnro);
    // "&Alteração" and "&Imprimir" on the current row.
    void alter();
    void reprint();
    QTableWidget *list() const { return list_; }
    QTableWidget *lines() const { return lines_; }

protected:
    void setLanguage() override;

private:
    void reload();
    void showLines();
    std::optional<NoticeKey> current() const;

    Notices &notices_;
    int serie_;
    QString type_ = QStringLiteral("4");
    QList<NoticeHeader> rows_;
    std::optional<NoticeKey> chosen_;
    QRadioButton *debit_, *credit_;
    QTableWidget *list_, *lines_;
    QPushButton *alter_, *print_, *leave_;
};

} // namespace rz::commercial::sales
