// The program's own formats whatever the machine's locale (this program also runs under LANG=C.UTF-8
// and en_US.UTF-8): how a typed number reads, how a number shows, what an amount field takes, and
// every kind of field the screens are built from typed at the keyboard.
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <ctime>

#include "platform/core/amounts.h"
#include "platform/core/dates.h"
#include "platform/core/formats.h"
#include "platform/core/money.h"
#include "platform/ui/fields.h"
#include "tests/support/locales.h"
#include "tests/support/test_classes.h"

using namespace rz;

namespace {

// Focuses a field, types `text` into it as a user does and presses Enter.
void typeAndEnter(QWidget *w, const QString &text)
{
    w->setFocus();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Delete);
    QTest::keyClicks(w, text);
    QTest::keyClick(w, Qt::Key_Return);
}

} // namespace

class TstFormats : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { test::verifyMachineLocale(); }

    // The time zone is read once: TZ unset becomes the machine's own zone file, the same zone; a
    // zone the user set, UTC or empty included, is left alone.
    void timeZoneIsReadOnce()
    {
        const QByteArray before = qgetenv("TZ");
        const bool wasSet = qEnvironmentVariableIsSet("TZ");
        const QDateTime winter(QDate(2026, 1, 15), QTime(12, 0)), summer(QDate(2026, 7, 15), QTime(12, 0));
        qunsetenv("TZ");
        tzset();
        const int offsets[] = {winter.toLocalTime().offsetFromUtc(), QDateTime(summer.date(), summer.time()).offsetFromUtc()};
        readTimeZoneOnce();
        QCOMPARE(qgetenv("TZ"), QByteArray(":/etc/localtime"));
        QCOMPARE(QDateTime(winter.date(), winter.time()).offsetFromUtc(), offsets[0]);
        QCOMPARE(QDateTime(summer.date(), summer.time()).offsetFromUtc(), offsets[1]);
        for (const QByteArray &own : {QByteArray("UTC"), QByteArray("Europe/Lisbon"), QByteArray()}) {
            qputenv("TZ", own);
            readTimeZoneOnce();
            QCOMPARE(qgetenv("TZ"), own);
        }
        if (wasSet)
            qputenv("TZ", before);
        else
            qputenv("TZ", ":/etc/localtime");
        tzset();
    }

    void typedNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("comma decimals") << "10,00" << true << 10.0;
        QTest::newRow("grouped thousands") << "1.234,50" << true << 1234.5;
        QTest::newRow("no whole digits typed") << ",5" << true << 0.5;
        QTest::newRow("half") << "0,5" << true << 0.5;
        QTest::newRow("a million") << "1.000.000" << true << 1000000.0;
        QTest::newRow("thousands alone") << "1.234" << true << 1234.0;
        QTest::newRow("keypad point") << "1234.56" << true << 1234.56;
        QTest::newRow("keypad point, zero") << "0.500" << true << 0.5;
        QTest::newRow("spaces in thousands") << "1 234,56" << true << 1234.56;
        QTest::newRow("negative") << "-3,25" << true << -3.25;
        QTest::newRow("empty") << "  " << true << 0.0;
        QTest::newRow("shown amount again") << formatValor(1000) << true << 1000.0;
        QTest::newRow("exponent") << "1e3" << false << 0.0;
        QTest::newRow("exponent as Qt writes it") << "1.0000e+03" << false << 0.0;
        QTest::newRow("infinity") << "inf" << false << 0.0;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0;
        QTest::newRow("broken grouping") << "1.23.4" << false << 0.0;
        QTest::newRow("grouping after the comma") << "1,234.5" << false << 0.0;
        QTest::newRow("en_US grouping") << "1,234.50" << false << 0.0;
        QTest::newRow("letters") << "12a" << false << 0.0;
        QTest::newRow("other digits") << QString::fromUtf8("١٢") << false << 0.0;
    }
    void typedNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        QFETCH(double, value);
        bool good = !ok;
        QCOMPARE(parseNumber(typed, &good), value);
        QCOMPARE(good, ok);
        // The exact reader takes and refuses the same texts, and gives the same amounts.
        QCOMPARE(parseMoney(typed), ok ? std::optional<Money8>(Money8::fromDouble(value)) : std::nullopt);
        QCOMPARE(ui::moneyOf(typed), ok && !typed.trimmed().isEmpty() ? parseMoney(typed) : std::nullopt);
    }

    // A typed amount becomes money from its text, digit for digit: no binary fraction on the way,
    // so long and large amounts stay exact where a double would lose their last digits.
    void typedAmountsExact_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("exact");   // eight decimals, empty when refused
        QTest::addColumn<bool>("inRange");
        QTest::newRow("grouped") << "1.234,50" << "1234.50000000" << true;
        QTest::newRow("grouped, spaces") << "-1 234 567,89" << "-1234567.89000000" << true;
        QTest::newRow("plus sign") << "+7,1" << "7.10000000" << true;
        QTest::newRow("minus zero") << "-0,00" << "0.00000000" << true;
        QTest::newRow("leading zeros") << "007,05" << "7.05000000" << true;
        QTest::newRow("eight decimals") << "0,12345678" << "0.12345678" << true;
        QTest::newRow("ninth decimal rounds up") << "0,123456785" << "0.12345679" << true;
        QTest::newRow("ninth decimal rounds up, negative") << "-0,123456785" << "-0.12345679" << true;
        QTest::newRow("ninth decimal rounds down") << "2,000000004999" << "2.00000000" << true;
        QTest::newRow("the largest amount") << "999.999.999,99" << "999999999.99000000" << true;
        QTest::newRow("a thousandth past it") << "999.999.999,991" << "999999999.99100000" << false;
        QTest::newRow("past a double's digits") << "12.345.678.901.234,56789012" << "12345678901234.56789012" << false;
        QTest::newRow("29 whole digits") << "99999999999999999999999999999" << "99999999999999999999999999999.00000000"
                                         << false;
        QTest::newRow("huge: the largest held") << "-1234567890123456789012345678901234567890"
                                                << "-100000000000000000000000000000.00000000" << false;
        QTest::newRow("empty") << "" << "0.00000000" << true;
        QTest::newRow("sign alone") << "-" << "" << false;
        QTest::newRow("two signs") << "--1" << "" << false;
        QTest::newRow("comma alone") << "," << "" << false;
        QTest::newRow("exponent") << "1e3" << "" << false;
        QTest::newRow("broken grouping") << "12.34,5" << "" << false;
    }
    void typedAmountsExact()
    {
        QFETCH(QString, typed);
        QFETCH(QString, exact);
        QFETCH(bool, inRange);
        const std::optional<Money8> m = parseMoney(typed);
        QCOMPARE(m.has_value(), !exact.isEmpty());
        if (m) {
            QCOMPARE(m->toString(8), exact);
            QCOMPARE(valorInRange(*m), inRange);
        }
        // The amount fields read the same exact amount (nothing when empty).
        QCOMPARE(ui::moneyOf(typed), typed.isEmpty() ? std::nullopt : m);
    }

    // Shown numbers go back to the same value when typed again, and never show an exponent.
    void shownNumbersReadBack()
    {
        QCOMPARE(formatNumber(0.5), QStringLiteral("0,5"));
        QCOMPARE(formatNumber(1000), QStringLiteral("1000"));
        QCOMPARE(formatNumber(-0.0), QStringLiteral("0"));
        QCOMPARE(formatNumber(1234.5678), QStringLiteral("1234,5678"));
        QCOMPARE(formatValor(1e9), QStringLiteral("1.000.000.000,00"));
        for (double v : {0.0, 0.5, 10.0, 1000.0, 1234.5, 999999999.99, -42.1, 1e-4, 123456789.1234}) {
            for (const QString &shown : {formatValor(v, 4), formatNumber(v)}) {
                QVERIFY2(!shown.contains(QLatin1Char('e')) && !shown.contains(QLatin1Char('E')), qPrintable(shown));
                bool ok = false;
                QCOMPARE(parseNumber(shown, &ok), v);
                QVERIFY(ok);
            }
        }
        QCOMPARE(formatData(QDate(2026, 1, 31)), QStringLiteral("31/01/2026"));
        QCOMPARE(parseData(QStringLiteral("31/01/2026")), QDate(2026, 1, 31));
    }

    void amountValidator_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("state");
        QTest::newRow("amount") << "1.234,50" << int(QValidator::Acceptable);
        QTest::newRow("on the way to grouping") << "1.234.5" << int(QValidator::Intermediate);
        QTest::newRow("comma pending") << "12," << int(QValidator::Acceptable);
        QTest::newRow("empty") << "" << int(QValidator::Intermediate);
        QTest::newRow("too many decimals") << "1,23456" << int(QValidator::Invalid);
        QTest::newRow("minus refused") << "-1" << int(QValidator::Invalid);
        QTest::newRow("exponent") << "1e3" << int(QValidator::Invalid);
        QTest::newRow("letters") << "abc" << int(QValidator::Invalid);
    }
    void amountValidator()
    {
        QFETCH(QString, typed);
        QFETCH(int, state);
        ui::NumberValidator v(4, false, nullptr);
        int pos = int(typed.size());
        QString text = typed;
        QCOMPARE(int(v.validate(text, pos)), state);
        QCOMPARE(text, typed);   // never rewritten
    }

    // Every kind of field typed at the keyboard: what is typed is what is read, and Enter on a
    // field that shows an amount leaves it as it is.
    void fieldKindsAtTheKeyboard()
    {
        QWidget form;
        auto *amount = new QLineEdit(&form);
        ui::setNumberEntry(amount, 4);
        auto *whole = new QLineEdit(&form);
        whole->setValidator(new QIntValidator(0, 999999, whole));
        auto *spin = new QDoubleSpinBox(&form);
        spin->setDecimals(2);
        spin->setMaximum(999999);
        QLineEdit *digits = ui::makeDigitsField(&form, QStringLiteral("Edit_Nro"), 4);
        ui::DateField *date = ui::makeDateField(&form, "Edit_Data");
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        for (const auto &[typed, value] : {std::pair{QStringLiteral("10,00"), 10.0}, std::pair{QStringLiteral("1.234,50"), 1234.5},
                                           std::pair{QStringLiteral("0,5"), 0.5}}) {
            int finished = 0;
            const auto c = connect(amount, &QLineEdit::editingFinished, this, [&finished] { ++finished; });
            typeAndEnter(amount, typed);
            disconnect(c);
            QCOMPARE(amount->text(), typed);
            QCOMPARE(finished, 1);
            QCOMPARE(ui::moneyOf(amount->text()), std::optional<Money8>(Money8::fromDouble(value)));
            // Shown as stored, Enter again: the same value.
            amount->setText(formatValor(value));
            amount->setFocus();
            QTest::keyClick(amount, Qt::Key_Return);
            QCOMPARE(ui::moneyOf(amount->text()), std::optional<Money8>(Money8::fromDouble(value)));
        }

        // Whole numbers take no grouping of thousands (their text reads with toInt()).
        typeAndEnter(whole, QStringLiteral("1.000"));
        QCOMPARE(whole->text(), QStringLiteral("1000"));
        typeAndEnter(whole, QStringLiteral("2,000"));
        QCOMPARE(whole->text(), QStringLiteral("2000"));

        // A number field takes digits only, as many as it holds: no sign, no separators.
        typeAndEnter(digits, QStringLiteral("-1.2,3 4567"));
        QCOMPARE(digits->text(), QStringLiteral("1234"));

        spin->setValue(1234.5);
        QCOMPARE(spin->text(), QStringLiteral("1234,50"));
        typeAndEnter(spin, QStringLiteral("0,5"));
        QCOMPARE(spin->value(), 0.5);

        // A date shows as dd/mm/yyyy and is typed as its digits.
        date->setDate(QDate(2026, 1, 31));
        QCOMPARE(date->text(), QStringLiteral("31/01/2026"));
        date->setDate(QDate());
        date->setFocus();
        QTest::keyClick(date, Qt::Key_Home);
        QTest::keyClicks(date, QStringLiteral("28022026"));
        QCOMPARE(date->date(), QDate(2026, 2, 28));
    }
};

RZ_TEST_MAIN(tst_formats, TstFormats)
#include "tst_formats.moc"
