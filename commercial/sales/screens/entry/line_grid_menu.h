#pragma once
// The pop-up menu of a lines grid (sales documents, delivery notes, notices): "Inserir",
// "Eliminar" and "Alterar", each doing what its button does and offered while its button shows
// and may be clicked. It is the grid's pop-up menu of rz::ui::addPopupMenu (the right button, the
// Menu key and Shift+F10, over the current line); its entries are chosen by their letters, or the
// arrows and Enter, and a key given to an entry runs it on the grid.
#include <QCoreApplication>
#include <QKeySequence>

class QAbstractItemView;
class QPushButton;

namespace rz::commercial::sales {

class LineGridMenu {
    Q_DECLARE_TR_FUNCTIONS(LineGridMenu)
public:
    // The grid's buttons (null: no such entry) and the keys that run them on the grid (none: the
    // menu only; the key shows beside the entry).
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
