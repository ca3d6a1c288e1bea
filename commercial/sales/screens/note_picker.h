#pragma once
// TFACF103DOCUM "Guias de Remessa e de Transporte": the delivery or transport notes of the working
// year from the user's series up, with the lines of the current one; takes a note for alteration
// after the invoiced and sent checks, or asks the note screen to close ("Sair").
#include <optional>

#include "commercial/sales/rules/delivery_notes.h"
#include "platform/ui/screen.h"

class QPushButton;
class QRadioButton;
class QTableWidget;

namespace rz::commercial::sales {

class TFACF103DOCUM : public rz::ui::Screen {
    Q_OBJECT
public:
    TFACF103DOCUM(DeliveryNotes &notes, int serie, bool mayAlter, QWidget *parent = nullptr);

    // The note taken for alteration; nothing after "Sair" or the close box.
    std::optional<NoteKey> chosen() const { return chosen_; }
    QString type() const { return type_; }
    void setType(const QString &tipdoc);
    bool select(int docnro);
    // "&Alteração" on the current row.
    void alter();
    QTableWidget *list() const { return list_; }
    QTableWidget *lines() const { return lines_; }
    QPushButton *alterButton() const { return alter_; }

protected:
    void setLanguage() override;

private:
    void reload();
    void showLines();
    std::optional<NoteKey> current() const;

    DeliveryNotes &notes_;
    int serie_;
    QString type_ = QStringLiteral("1");
    QList<NoteHeader> rows_;
    std::optional<NoteKey> chosen_;
    QRadioButton *delivery_, *transport_;
    QTableWidget *list_, *lines_;
    QPushButton *alter_, *leave_;
};

} // namespace rz::commercial::sales
