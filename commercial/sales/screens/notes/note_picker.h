#pragma once
// "Guias de Remessa e de Transporte": the delivery or transport notes of the working
// year from the user's series up, with the lines of the current one; takes a note for alteration
// after the invoiced and sent checks, or asks the note screen to close ("Sair").
#include <optional>

#include "commercial/sales/rules/notes/delivery_notes.h"
#include "commercial/sales/screens/entry/document_list_picker.h"
#include "shell/rules/form_codes.h"

namespace rz::commercial::sales {

class DeliveryNotePicker : public DocumentListPicker {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::deliveryNotePicker;

    DeliveryNotePicker(DeliveryNotes &notes, int serie, bool mayAlter, QWidget *parent = nullptr);

    // The note taken for alteration; nothing after "Sair" or the close box.
    std::optional<NoteKey> chosen() const;

protected:
    QList<PickerRow> readRows(const QString &tipdoc) override;
    QList<PickerLine> readLines(const PickedKey &key) override;
    Take checkAlteration(PickedKey &key, QString &refusal) override;

private:
    DeliveryNotes &notes_;
    int serie_;
};

} // namespace rz::commercial::sales
