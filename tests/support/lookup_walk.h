#pragma once
// A walk through a screen's look-ups, keys and pop-up menus as the user reaches them: each control
// of a table of steps brought to the state it works in, shown (its page turned to), put in front
// and focused, then triggered by its key (Insert, Ctrl+Insert, an F-key) or by its pop-up menu
// (right button, Menu key, Shift+F10, an entry chosen), and what opens seen. The look-ups are
// answered without their window (`LookupAnswers`): each read is kept, run on the club database
// with the parameters it names bound (so that each read holds on both backends) and a row of what
// it returned chosen, or none. The faults found name the control and the trigger.
#include <QDialog>
#include <QHash>
#include <QKeySequence>
#include <QStringList>
#include <QVariantMap>
#include <functional>

#include "platform/core/db.h"
#include "tests/support/popup_walk.h"

namespace rz::test {

// How a control is triggered: a key, or its pop-up menu opened `by` and the entry `caption`
// chosen (no caption: the menu only opened and closed, its captions seen).
struct Trigger {
    QKeySequence key;
    PopupBy by = PopupBy::RightButton;
    QString caption;
    QString name() const;
};
inline Trigger byKey(QKeySequence key) { return {std::move(key), PopupBy::RightButton, {}}; }
inline Trigger byMenu(PopupBy by, const QString &caption = {}) { return {{}, by, caption}; }
inline const QList<PopupBy> everyWay = {PopupBy::RightButton, PopupBy::MenuKey, PopupBy::ShiftF10};

// Answers the look-ups (tables::refLookupAnswer) while it lives: each read is kept in `reads` and,
// when every parameter it names is in `params`, run on the club database; the row whose `column`
// holds `value` (the first row when no column is set) is chosen, or none at all with
// `Answer::None` (the field stays as it was). A read the database refuses is a fault.
class LookupAnswers {
public:
    enum class Answer { Row, None };
    explicit LookupAnswers(Answer answer = Answer::Row);
    ~LookupAnswers();
    LookupAnswers(const LookupAnswers &) = delete;
    LookupAnswers &operator=(const LookupAnswers &) = delete;
    void choose(const QString &col, const QVariant &v)
    {
        column = col;
        value = v;
    }
    QStringList reads;
    db::Params params;
    QString column;
    QVariant value;
    QVariantMap chosen;   // the row chosen for the last read (empty: none)
    QStringList faults;

private:
    Answer answer_;
};

// One step of a walk: `control` (its object name) triggered `by`; `read` is what opens (empty:
// nothing); then `shows` (a line edit or label; none when null) holds `text`, and `check`, when
// given, finds no fault. `setUp`, when given, first brings the screen to the state the control
// works in (false: it could not).
struct Step {
    const char *control;
    Trigger by;
    QString read;
    const char *shows = nullptr;
    QString text = {};
    std::function<QString(QWidget *screen, QWidget *control)> check = {};
    std::function<bool(QWidget *screen)> setUp = {};
};

struct WalkOptions {
    QHash<QString, QStringList> menus;   // the captions a control's menu shows, seen each time it opens
    Qt::FocusReason focus = Qt::OtherFocusReason;   // how the control takes the focus
    bool trimmed = false;                // `shows` compared without its blanks at the ends
};

// Walks `steps` on `screen` (or a window it opened); `opened` is what the look-ups open (the
// reads asked, the lists' titles), emptied before each trigger. The faults found.
QStringList walkSteps(QWidget *screen, QStringList &opened, const QList<Step> &steps, const WalkOptions &options = {});

// A control's look-ups in full: its pop-up menu shows `entries` by each way; each entry with a
// read in `reads` opens it (chosen by one way after another, the focus back on the control
// after); Insert opens `insert` and Ctrl+Insert `ctrlInsert` (empty: nothing).
struct ControlLookups {
    const char *control;
    QStringList entries;
    QStringList reads;
    QString insert;
    QString ctrlInsert;
};

// Walks `cases` on `screen`, the look-ups answered with nothing chosen; the faults found.
QStringList walkLookups(QWidget *screen, const QList<ControlLookups> &cases);

// Triggers `t` on `w`, worked in first. False when the pop-up menu did not offer the entry.
bool fire(QWidget *w, const Trigger &t);

// Walks `steps` with `answers`, failing the test at the first fault.
void walk(QWidget *screen, LookupAnswers &answers, const QList<Step> &steps);

// The entries each control's pop-up menu shows, the same by every way; fails the test otherwise.
void menusShow(QWidget *screen, const QList<std::pair<const char *, QStringList>> &menus);

// The page of every tab widget above `w` (inside `screen`) turned to the one that holds it.
void showPageOf(QWidget *screen, QWidget *w);

// The user works in `w`, in the window in front: the window is put back in front once a window it
// opened has gone (as the window system does), and `w` takes the focus.
void workIn(QWidget *w);

// The control that has the focus in `screen`'s window, whether or not the window is in front yet.
QWidget *focusIn(QWidget *screen);

// Enter in the field that has the focus, after putting `text` in it when given (or when `replace`
// says so), as the user types it once the window is back in front.
void enterIn(QWidget *screen, const QString &text = {}, bool replace = false);

// Opens `form` by its menu command (or by `open`, a button of another screen) and runs `on` on it
// once it is the window in front; the screen is closed afterwards whatever happened in `on`, and
// the window it stood over is in front again. False when it never showed.
bool onScreen(const char *form, const std::function<void(QDialog *)> &on, const std::function<void()> &open = {});

} // namespace rz::test
