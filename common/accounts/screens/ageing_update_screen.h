#pragma once
// The screen that rebuilds, on request ("&Iniciar"), every party's ageing rows and the open amounts
// and days of their documents as of the working date. "&Iniciar" needs the grant to insert on the
// variant's chapter and program; while a rebuild runs its text shows at once and a second start of
// the same screen is refused with a beep. Each account (members; customers and suppliers) gives its
// caption, its grant and its rule; a variant whose rule follows a gauge and may stop says so, and
// its run then shows the gauge with "Parar" (a stop leaves every row as it was).
#include "platform/core/progress.h"
#include "platform/ui/screen.h"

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
        bool stoppable = false;     // the rule takes a gauge and a stop (rebuildWatched)
    };
    AgeingUpdateScreen(const Form &form, QWidget *parent);
    void readGrants() override;
    // The variant's rebuild as of `date`; throws db::DbError.
    virtual void rebuild(const QDate &date) = 0;
    // The same, for a stoppable variant: `progress` moves the gauge, `stop` is asked as it goes,
    // and a stop throws Stopped with nothing changed.
    virtual void rebuildWatched(const QDate &date, const Progress &progress, const StopAsked &stop);

private:
    Form form_;
    QPushButton *begin_ = nullptr;
};

} // namespace rz::accounts
