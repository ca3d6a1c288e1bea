#pragma once
// The screen that rebuilds, on request ("&Iniciar"), every party's ageing rows and the open amounts
// and days of their documents as of the working date. "&Iniciar" needs the grant to insert on the
// variant's chapter and program; while a rebuild runs the busy cursor shows and a second start of
// the same screen is refused with a beep. Each account (members; customers and suppliers) gives its
// caption, its grant and its rule.
#include "platform/ui/screen.h"

class QPushButton;

namespace rz::accounts {

class AgeingUpdateScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    bool start();   // "&Iniciar"; false when the database refused (the message is shown) or it was running
    QPushButton *beginButton() const { return begin_; }

protected:
    struct Form {
        QString name;      // the form name
        QString caption;   // the heading over the button
        QString tip;       // the button's tooltip
        QString chapter, program;   // the grant
    };
    AgeingUpdateScreen(const Form &form, QWidget *parent);
    void readGrants() override;
    // The variant's rebuild as of `date`; throws db::DbError.
    virtual void rebuild(const QDate &date) = 0;

private:
    Form form_;
    QPushButton *begin_ = nullptr;
};

} // namespace rz::accounts
