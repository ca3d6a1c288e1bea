#pragma once
// Every beep, message box and question of the program goes through here, so that tests can
// script the answers and read what was shown.
#include <QList>
#include <QString>

class QWidget;

namespace rz::db {
class ErrorText;
}

namespace rz::ui {

class Messages {
public:
    enum class Kind { Info, Warning, Error, Question };
    struct Shown {
        Kind kind;
        QString text;
        QString detail = {};   // a database failure's technical text, shown apart from the message
    };
    // A test installs a script: nothing is shown, every message is recorded, questions take
    // their answers from the front of `answers` (No when it is empty).
    struct Script {
        QList<Shown> shown;
        QList<bool> answers;
        int beeps = 0;
        QString last() const { return shown.isEmpty() ? QString() : shown.last().text; }
        void clear() { shown.clear(); answers.clear(); beeps = 0; }
    };
    static void setScript(Script *script);
    static Script *script();

    static void info(QWidget *parent, const QString &text);
    static void warning(QWidget *parent, const QString &text);
    static void error(QWidget *parent, const QString &text);
    // A database failure: its message in the session language, the driver's text as the box's
    // detailed text (never as the message itself).
    static void error(QWidget *parent, const db::ErrorText &text);
    // What Enter answers to a question (its default button), chosen by the one who asks: Yes
    // where Yes saves or carries out what the user just asked for (Gravação, Actualização,
    // Emissão), No where Yes deletes, annuls, replaces, stops or abandons what is there.
    enum class Enter { Yes, No };
    // Yes / No question; true for Yes.
    static bool ask(QWidget *parent, const QString &text, Enter enter);
    static void beep();
    // How many messages, questions and beeps the program raised so far (shown or scripted).
    static int raised();
    // Beep, then an error box: how a field check reports.
    static void fieldError(QWidget *parent, const QString &text);
    static void fieldError(QWidget *parent, const db::ErrorText &text);
    // How many field errors the program raised so far (a refused value: rz::ui::selectOnFocus).
    static int refusals();
};

} // namespace rz::ui
