#pragma once
// The program's own formats hold whatever the machine's locale (LANG=C.UTF-8, en_US.UTF-8, ...):
// numbers with a decimal comma ("1.234,50": rz::formatValor in money.h, rz::parseMoney in amounts.h,
// rz::parseNumber here) and dates
// dd/mm/yyyy (rz::formatData / rz::parseData in dates.h). Nothing reads or writes a number or a date
// through the system locale (QLocale::system()).
#include <QLocale>
#include <QString>

namespace rz {

// The locale widgets and validators start from: decimal comma, dates dd/MM/yyyy, whole numbers
// without groups of thousands (a grouped "1.000" is refused where a whole number is typed; amounts
// take their grouping through rz::ui::NumberValidator).
QLocale programLocale();
// Makes programLocale() the default locale (QLocale::setDefault). It runs by itself when the
// application object is created (every program and every test); the programs also call it first.
void useProgramFormats();

// A rate, percentage or quantity as typed (rz::readNumber's format); empty reads as 0. `ok` (when
// given) is false for anything else. A typed amount becomes money from its text instead
// (rz::parseMoney in amounts.h, rz::ui::moneyOf in a field), never a double.
double parseNumber(const QString &typed, bool *ok);

} // namespace rz
