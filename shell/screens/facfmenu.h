#pragma once
// The main menu (club and commercial menus), opened modally by the login form.
#include "platform/ui/screen.h"

namespace rz::shell {

class TFACFMENU : public rz::ui::Screen {
    Q_OBJECT
public:
    explicit TFACFMENU(QWidget *parent = nullptr);
};

} // namespace rz::shell
