#pragma once
// The pop-up menu of a lines grid (sales documents, delivery notes): "Inserir", "Eliminar" and
// "Alterar", each doing what its button does, listed while its button shows and offered while it
// may be clicked. It opens on a right click and from the keyboard with the Menu key or Shift+F10,
// over the current line; its entries are chosen by their letters, or the arrows and Enter.
#include <QCoreApplication>
#include <QKeySequence>

class QAbstractItemView;
class QPushButton;

namespace rz::commercial::sales {

class LineGridMenu {
    Q_DECLARE_TR_FUNCTIONS(LineGridMenu)
public:
    // The grid's buttons and the keys they have on it (shown beside the entries; none: nothing shown).
    struct Buttons {
        QPushButton *insert = nullptr, *remove = nullptr, *alter = nullptr;
        QKeySequence insertKey, removeKey, alterKey;
    };
    static void add(QAbstractItemView *grid, const Buttons &buttons);
    // The entries' captions (tests choose them by these).
    static QString insertText();   // "Inserir"
    static QString deleteText();   // "Eliminar"
    static QString alterText();    // "Alterar"
};

} // namespace rz::commercial::sales
