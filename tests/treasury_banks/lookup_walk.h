#pragma once
// A walk through a screen's look-ups, keys and pop-up menus as the user reaches them: the screen
// opened by its menu command, each control triggered by its key (Insert, Ctrl+Insert, an F-key)
// or by its pop-up menu (right button, Menu key, Shift+F10) and what opens seen. The look-ups are
// answered without their window, their read run on the club database (so that each read holds on
// both backends) and a row of what it returned chosen.
#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <functional>

#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/db.h"
#include "shell/screens/command_registry.h"
#include "tests/support/keys.h"
#include "tests/support/popup_walk.h"
#include "tests/support/real_boxes.h"

namespace rz::test {

// How a control is triggered: a key, or its pop-up menu opened `by` and the entry `caption` chosen.
struct Trigger {
    QKeySequence key;
    PopupBy by = PopupBy::RightButton;
    QString caption;
    QString name() const { return key.isEmpty() ? QStringLiteral("menu '%1'").arg(caption) : key.toString(); }
};
inline Trigger byKey(QKeySequence key) { return {std::move(key), PopupBy::RightButton, {}}; }
inline Trigger byMenu(PopupBy by, const QString &caption) { return {{}, by, caption}; }
inline const QList<PopupBy> everyWay = {PopupBy::RightButton, PopupBy::MenuKey, PopupBy::ShiftF10};

// Answers the look-ups (tables::refLookupAnswer) while it lives: each read is kept in `reads`, run
// with the parameters bound that it names, and the row whose `column` holds `value` (the first
// row when none is set, or none) is chosen.
class LookupAnswers {
public:
    LookupAnswers()
    {
        tables::refLookupAnswer = [this](const QString &sql) -> std::optional<QVariantMap> {
            reads << sql;
            db::Params bound;
            for (const auto &[name, value] : params)
                if (sql.contains(name, Qt::CaseInsensitive))
                    bound.emplace_back(name, value);
            QSqlQuery q = db::exec(db::club(), sql, bound);
            const QVector<QVariantMap> rows = db::rowMaps(q);
            for (const QVariantMap &row : rows)
                if (column.isEmpty() || row.value(column).toString().trimmed() == value.toString())
                    return row;
            return std::nullopt;
        };
    }
    ~LookupAnswers() { tables::refLookupAnswer = nullptr; }
    void choose(const QString &col, const QVariant &v)
    {
        column = col;
        value = v;
    }
    QStringList reads;
    db::Params params;
    QString column;
    QVariant value;
};

// The user works in `w`, in the window in front: the window is put back in front once a window it
// opened has gone (as the window system does), and `w` takes the focus.
inline void workIn(QWidget *w)
{
    if (QApplication::activeWindow() != w->window()) {
        w->window()->activateWindow();
        (void)QTest::qWaitForWindowActive(w->window());
    }
    w->setFocus();
    settle();
}

// The control that has the focus in `screen`'s window, whether or not the window is in front yet.
inline QWidget *focusIn(QWidget *screen)
{
    return screen->window()->focusWidget();
}

// Enter in the field that has the focus, after putting `text` in it when given (or when `replace`
// says so), as the user types it once the window is back in front (a loaded machine may take a
// while to hand it back after a menu or a window closed).
inline void enterIn(QWidget *screen, const QString &text = {}, bool replace = false)
{
    QWidget *w = focusIn(screen);
    workIn(w ? w : screen);
    w = focusIn(screen);
    if (auto *e = qobject_cast<QLineEdit *>(w); e && (replace || !text.isEmpty()))
        e->setText(text);
    QTest::keyClick(w ? w : screen, Qt::Key_Return);
    settle();
}

// Triggers `t` on `w`, worked in first. False when the pop-up menu did not offer the entry.
inline bool fire(QWidget *w, const Trigger &t)
{
    workIn(w);
    bool chosen = true;
    if (t.key.isEmpty()) {
        openPopup(w, t.by, t.caption, &chosen);
    } else {
        const QKeyCombination k = t.key[0];
        QTest::keyClick(w, k.key(), k.keyboardModifiers());
    }
    settle();
    return chosen;
}

// One step of a walk: `control` triggered; `read` the look-up that opens (empty: none); then
// `shows` (a line edit or label) holds `text` when it is named.
struct Step {
    const char *control;
    Trigger by;
    QString read;
    const char *shows = nullptr;
    QString text = {};
};

inline QString shownText(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    return w->property("text").toString();
}

// Walks `steps` on `screen` (or a window it opened); failures name the step.
inline void walk(QWidget *screen, LookupAnswers &answers, const QList<Step> &steps)
{
    for (const Step &s : steps) {
        const QByteArray where = QByteArray(s.control) + " by " + s.by.name().toUtf8();
        answers.reads.clear();
        QVERIFY2(fire(child<QWidget>(screen, s.control), s.by), where.constData());
        QVERIFY2(answers.reads == (s.read.isEmpty() ? QStringList() : QStringList{s.read}),
                 (where + ": read " + answers.reads.join(QStringLiteral(" | ")).toUtf8()).constData());
        if (s.shows)
            QVERIFY2(shownText(child<QWidget>(screen, s.shows)) == s.text,
                     (where + ": " + s.shows + " shows '" + shownText(child<QWidget>(screen, s.shows)).toUtf8() + "'").constData());
    }
}

// The entries each control's pop-up menu shows, the same by the right button, the Menu key and
// Shift+F10.
inline void menusShow(QWidget *screen, const QList<std::pair<const char *, QStringList>> &menus)
{
    for (const auto &[control, captions] : menus)
        for (const PopupBy by : everyWay) {
            QWidget *w = child<QWidget>(screen, control);
            workIn(w);
            const QStringList shown = openPopup(w, by);
            QVERIFY2(shown == captions, (QByteArray(control) + " shows " + shown.join(QStringLiteral(", ")).toUtf8()).constData());
        }
}

// Opens `form` by its menu command and runs `on` on the screen once it is in front; the screen is
// closed afterwards, whatever happened in `on`.
inline void onScreen(const char *form, const std::function<void(QDialog *)> &on)
{
    bool ran = false;
    whenModal(
        [&](QWidget *m) {
            ran = true;
            auto *d = qobject_cast<QDialog *>(m);
            const auto close = qScopeGuard([d] {
                if (d && d->isVisible())
                    d->done(QDialog::Rejected);
                if (d && d->isVisible())
                    d->QDialog::done(QDialog::Rejected);   // a screen that refused to close
            });
            settle();
            on(d);
        },
        form);
    QVERIFY(shell::openScreen(QLatin1String(form), nullptr));
    QVERIFY2(ran, form);
}

} // namespace rz::test
