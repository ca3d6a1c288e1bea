#pragma once
// The buttons that end the row at the foot of the account screens, captioned in the screen's
// language: a deletion screen's delete button and "Terminar", and a print screen's "Imprimir"
// and "Terminar". Taking the focus with "Terminar" runs no field's check; the caller connects
// what each button does.
#include <QString>

class QBoxLayout;
class QPushButton;

namespace rz::ui {
class Screen;
}

namespace rz::accounts {

struct DeletionButtons {
    QPushButton *erase = nullptr;   // named `eraseName`
    QPushButton *close = nullptr;   // "BotTerminar"
};

// Neither button is pressed by Enter as the default one, and taking the focus with the delete
// button runs no field's check either.
DeletionButtons addDeletionButtons(rz::ui::Screen *screen, QBoxLayout *row, const QString &eraseCaption, const QString &closeCaption,
                                   const QString &eraseName = QStringLiteral("BotDelete"));

struct PrintAndClose {
    QPushButton *print = nullptr;   // "BotPrint"
    QPushButton *close = nullptr;   // "BotTerminar"
};

PrintAndClose addPrintAndClose(rz::ui::Screen *screen, QBoxLayout *row, const QString &printCaption, const QString &closeCaption);

} // namespace rz::accounts
