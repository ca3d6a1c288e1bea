/*
 * Sets up each button, then appends it to the caller's row, so the order of the list is the order
 * on screen.
 */
#include "treasury/advances/screens/click_buttons.h"

#include <QBoxLayout>
#include <QPushButton>

#include "platform/ui/screen.h"

namespace rz::treasury::advances {

void addClickButtons(QBoxLayout *row, const QList<QPushButton *> &buttons)
{
    for (QPushButton *b : buttons) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::ClickFocus);
        ui::Screen::skipChecksOnFocus(b);
        row->addWidget(b);
    }
}

} // namespace rz::treasury::advances
