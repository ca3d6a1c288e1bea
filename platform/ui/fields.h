#pragma once
// The plain entry fields of the hand-built screens: a named line edit of a fixed width, a masked
// date field (dd/mm/yyyy), a named label, and how an empty date field and a typed amount read.
#include <QDate>
#include <QLineEdit>
#include <QList>
#include <QString>
#include "platform/core/money.h"
#include <QValidator>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace rz::ui {

QLineEdit *makeField(QWidget *parent, const char *name, int width, int maxLength = 0);
QLineEdit *makeField(QWidget *parent, const QString &name, int width, int maxLength = 0);
// A field of digits only, at most `digits` of them (a party, document or receipt number, an end of
// a range of them): no sign and no separators, so that its text reads with toInt().
QLineEdit *makeDigitsField(QWidget *parent, const QString &name, int digits = 9, int maxWidth = 110);

// A masked date field (dd/mm/yyyy): the one way dates are typed on every screen. It reads and shows
// a QDate (an invalid one when the field is blank or holds no date) and tells when the date it
// holds changes, as the user types or the screen sets it.
class DateField : public QLineEdit {
    Q_OBJECT
public:
    explicit DateField(QWidget *parent = nullptr);
    QDate date() const;
    void setDate(const QDate &d);   // an invalid date blanks the field
    bool isBlank() const;
    // "Data inválida ... <Enter>" in the session language: what a screen says of a field that
    // holds no date where one is needed.
    static QString invalidMessage();
signals:
    void dateChanged(const QDate &date);

private:
    QDate shown_;
};
// The first of `fields` that holds no date is refused as a field check refuses it (beep,
// DateField::invalidMessage() over `screen`, the focus back to it once the current event is
// done); true when every one holds a date. What would run with the dates (a list, a print, a
// save) runs only then.
bool datesGiven(QWidget *screen, const QList<DateField *> &fields);
// A field left without a date (a blank one too, which never finishes its editing) is refused as
// datesGiven refuses it, over the field's window: for date fields outside a screen's field checks.
void refuseBlankWhenLeft(DateField *field);
DateField *makeDateField(QWidget *parent, const char *name);
DateField *makeDateField(QWidget *parent, const QString &name);
// The same, showing `d`.
DateField *makeDateField(QWidget *parent, const QString &name, const QDate &d);
QLabel *makeLabel(QWidget *parent, const char *name, int minWidth = 0);
// An empty masked date field reads as "//".
bool blankDate(const QLineEdit *e);
// The caption of the field that has the focus (a line edit, a list box, a spin box) (the label whose buddy it is, else the label to its
// left in its grid layout) is lit light yellow until the field loses the focus again.
void lightCaptions(QWidget *screen);
// A value the screen put in `field` (a proposed number, a code taken from a table) is selected
// whole when the screen's step gives the field the focus, as Tab and Enter do already: what is
// typed next replaces it instead of being added to it (a value refused and sent back to its field
// likewise). A click places the cursor as usual, a field that has the focus again when a message
// closes keeps its cursor, and masked fields keep their own cursor rules. Every line edit of a
// rz::ui::Screen has it from its first showing.
// A value refused (a field error raised since the field last took the focus) is selected whole
// whenever the focus comes back to it, by any means but a click, masked fields too; a key the
// field drops because it is full (a character typed past its width, a paste cut short) beeps.
// An editable list box and a spin box (`field` itself, not the line inside it) take only the
// refused value's selection; every one of them on a rz::ui::Screen has it too.
void selectOnFocus(QWidget *field);
// Selects the value of `field` (a line edit, an editable list box, a spin box) when it has the
// focus and was refused since it took it (a field check that sends the focus back to a field that
// kept it).
void selectRefused(QWidget *field);

// The generic refusal "FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO ...." (in any of the session
// languages) completed with the field's caption and what it takes ("dd/mm/aaaa" for a masked
// date); any other message comes back as it is.
QString nameInvalidData(QWidget *field, const QString &message);
// An amount as typed ("1.234,56", "1234.56") as the exact amount its text says, for the rules (the
// field edge of the money type); nothing when empty or not a number.
std::optional<Money8> moneyOf(const QString &text);

// What an amount, percentage or quantity field takes: the program's number format (rz::readNumber:
// "1.234,50", "0,5", "1234.5"), whatever the machine's locale, with at most `decimals` decimals and a
// minus sign only where negatives are allowed. It never rewrites what was typed; the range is the
// field check's to tell.
class NumberValidator : public QValidator {
    Q_OBJECT
public:
    NumberValidator(int decimals, bool negative, QObject *parent);
    State validate(QString &input, int &pos) const override;
    void fixup(QString &) const override {}

private:
    int decimals_;
    bool negative_;
};
// Gives `e` a NumberValidator, which makes it a figure field (figureEntry).
void setNumberEntry(QLineEdit *e, int decimals = 2, bool negative = false);

// A figure field (an amount, a percentage, a quantity: a field taking a NumberValidator) on top of
// what every line edit does:
// - a value the screen put there (a proposed 0,00, the stored amount), not typed over since, is
//   selected whole whenever the field takes the focus: by Tab or Enter, by the screen's own move,
//   when the window comes back, and by a click entering the field (a drag still chooses part of
//   it, and a click in a field that has the focus places the cursor), so that what is typed
//   replaces it instead of being added to it;
// - the numeric keypad's decimal key types the decimal comma: its '.' would read as a thousands
//   group ("2.345" is 2345). The main keyboard's '.' keeps that meaning.
// A NumberValidator made with its field as parent gives it this; so does every rz::ui::Screen to
// its fields that take one when it first shows.
void figureEntry(QLineEdit *field);

// Gives the focus to a field once the current event is done (a field check or a key handler that
// moves on), provided the field still exists and is enabled then.
void focusLater(QWidget *w);

} // namespace rz::ui
