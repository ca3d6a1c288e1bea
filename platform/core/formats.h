#pragma once
// The program's own formats hold whatever the machine's locale (LANG=C.UTF-8, en_US.UTF-8, ...):
// numbers with a decimal comma ("1.234,50": rz::formatValor / rz::parseValor in money.h) and dates
// dd/mm/yyyy (rz::formatData / rz::parseData in dates.h). Nothing reads or writes a number or a date
// through the system locale (QLocale::system()).
#include <QLocale>

namespace rz {

// The locale widgets and validators start from: decimal comma, dates dd/MM/yyyy, whole numbers
// without groups of thousands (a grouped "1.000" is refused where a whole number is typed; amounts
// take their grouping through rz::ui::NumberValidator).
QLocale programLocale();
// Makes programLocale() the default locale (QLocale::setDefault). It runs by itself when the
// application object is created (every program and every test); the programs also call it first.
void useProgramFormats();

} // namespace rz
