#pragma once
// "Avisos Lançamento S/ Vendas ( Mercado Interno )": the debit or credit notices
// of the working year in the user's series with the lines of the current one; takes a notice for
// alteration (after the customer-account checks) or reprints it.
#include <optional>

#include "commercial/sales/rules/notices/notices.h"
#include "commercial/sales/screens/entry/document_list_picker.h"
#include "shell/rules/form_codes.h"

namespace rz::commercial::sales {

class ArticlePicture;

class NoticePicker : public DocumentListPicker {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::noticePicker;

    NoticePicker(Notices &notices, int serie, bool mayAlter, QWidget *parent = nullptr);

    // The notice taken for alteration; nothing after "Sair".
    std::optional<NoticeKey> chosen() const;
    // "&Imprimir" on the current row.
    void reprint();

protected:
    QList<PickerRow> readRows(const QString &tipdoc) override;
    QList<PickerLine> readLines(const PickedKey &key) override;
    Take checkAlteration(PickedKey &key, QString &refusal) override;

private:
    // The picture of the current line's article (the first line's when none is current yet).
    void showLinePicture();

    Notices &notices_;
    int serie_;
    ArticlePicture *picture_;
    QTableWidget *lines_;
    bool picturePending_ = false;
};

} // namespace rz::commercial::sales
