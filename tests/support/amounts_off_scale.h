#pragma once
// The amounts the two databases hold off their column's scale (the catalogue's: amounts at two
// decimals, stock values and quantities at their own): binary dust a sum left, or a fraction of a
// cent. A test calls it after a run of operations: QVERIFY2(amountsOffScale().isEmpty(), ...).
#include <QStringList>

namespace rz::test {

// One line per value off its scale, "CLIVALCOB.DEB0 [CODIGO=7]: 2.27373675443232e-13", over
// every scaled column of every table of both databases; empty when all are at their scale.
QStringList amountsOffScale();

// The same lines joined for a failing check's message.
QByteArray offScaleReport(const QStringList &lines);

} // namespace rz::test
