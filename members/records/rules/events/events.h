#pragma once
// What the member events (joining fee, situation changes, mandates, cards) share: the step hook
// that lets a test break an event half-way, and the date form of the event dialogs.
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <functional>

namespace rz::members {

// Called between the statements of an event, inside its transaction. Tests make it throw to
// check that an event left half done leaves nothing behind; empty in the programs.
inline std::function<void(const QString &step)> eventStepHook;
inline void eventStep(const QString &step)
{
    if (eventStepHook)
        eventStepHook(step);
}

// A date typed as "dd/mm/yyyy" (blank mask characters ignored): invalid when it is not a date.
QDate typedDate(const QString &text);
// True when the typed text holds no digit ("  /  /    ").
bool blankDate(const QString &text);

// The member shown at the top of an event dialog (resignation, suspension): his particulars as
// stored (not trimmed) and the photo of his own family row ("S" 1); `found` false and all empty
// when the member does not exist.
struct EventMember {
    bool found = false;
    QString codigo, nome, apelido, codPostal, telefone, telemovel, email;
    QString foto;
    static EventMember read(const QSqlDatabase &db, int socio);
};

} // namespace rz::members
