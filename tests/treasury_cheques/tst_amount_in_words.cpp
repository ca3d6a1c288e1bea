// The amount of a cheque in words, character for character, and the closing equals signs that
// depend on the length of the text in characters (the words carry accented letters).
#include <QTest>

#include "tests/support/test_classes.h"
#include "treasury/accounts/rules/cheques_letters/amount_in_words.h"

using rz::Money8;
using rz::treasury::accounts::ExtensoRout;

// Each _data slot fills a table of rows, and Qt Test runs the slot of the same name once for each
// row, so a new amount needs only a new row.
class TstAmountInWords : public QObject {
    Q_OBJECT
private slots:
    void words_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("text");
        // The expected texts hold accented letters, so the literals are decoded as UTF-8 before
        // they are compared.
        const auto row = [](const char *name, double v, const char *t) {
            QTest::newRow(name) << v << QString::fromUtf8(t);
        };
        // A zero integer part gives no words at all: the text starts with the space that stands
        // before EUROS. The 0.50 and 0.05 rows keep that same leading space.
        row("0.00", 0.00, " EUROS ============");
        row("0.50", 0.50, " EUROS E CINQUENTA  CENTIMOS============");
        row("1.00", 1.00, "UM  EUROS ============");
        row("17.01", 17.01, "DEZASSETE  EUROS E UM  CENTIMOS============");
        row("21.00", 21.00, "VINTE UM  EUROS ============");
        row("100.00", 100.00, "CEM  EUROS ============");
        row("101.00", 101.00, "CENTO UM  EUROS ============");
        row("1 000.00", 1000.00, "MIL  EUROS ============");
        row("1 001.00", 1001.00, "MIL UM  EUROS ============");
        row("1 234.56", 1234.56, "MIL DUZENTOS TRINTA QUATRO  EUROS E CINQUENTA SEIS  CENTIMOS============");
        row("1 500.00", 1500.00, "MIL QUINHENTOS  EUROS ============");
        // An E follows the thousands from two thousand up, as here and in 2 500, while 1 001 and 1
        // 500 go straight on after MIL.
        row("2 001.00", 2001.00, "DOIS MIL E UM  EUROS ============");
        row("2 500.00", 2500.00, "DOIS MIL E QUINHENTOS  EUROS ============");
        row("100 500.00", 100500.00, "CEM MIL E QUINHENTOS  EUROS ============");
        row("101 000.00", 101000.00, "CENTO E UM MIL  EUROS ============");
        // The same three digits read differently by group: hundreds of thousands take an E (CENTO
        // E VINTE TRÊS), the last group does not (QUATROCENTOS CINQUENTA SEIS).
        row("123 456.00", 123456.00, "CENTO E VINTE TRÊS MIL E QUATROCENTOS CINQUENTA SEIS  EUROS ============");
        row("200 500.00", 200500.00, "DUZENTOS MIL E QUINHENTOS  EUROS ============");
        row("201 500.00", 201500.00, "DUZENTOS E UM MIL E QUINHENTOS  EUROS ============");
        row("250 000.00", 250000.00, "DUZENTOS E CINQUENTA MIL  EUROS ============");
        row("250.00", 250.00, "DUZENTOS CINQUENTA  EUROS ============");
        row("1 000 000.00", 1000000.00, "UM MILHÃO  EUROS ============");
        row("1 001 000.00", 1001000.00, "UM MILHÃO , MIL  EUROS ============");
        row("2 000 000.50", 2000000.50, "DOIS MILHÕES  EUROS E CINQUENTA  CENTIMOS============");
        // 101 million takes the E and the singular MILHÃO, whereas 250 million below has no E and
        // the plural.
        row("101 000 000.00", 101000000.00, "CENTO E UM MILHÃO  EUROS ============");
        row("250 000 000.00", 250000000.00, "DUZENTOS CINQUENTA MILHÕES  EUROS ============");
        row("1 000 000 000.00", 1000000000.00, "UM BILIÃO  EUROS ============");
        row("2 000 000 001.00", 2000000001.00, "DOIS BILIÕES , UM  EUROS ============");
        row("0.05", 0.05, " EUROS E CINCO  CENTIMOS============");
        row("10.10", 10.10, "DEZ  EUROS E DEZ  CENTIMOS============");
        // Half a cent goes away from zero on the amount's decimals (1.005 x 100.0 in binary is 100.4999...).
        row("1.005", 1.005, "UM  EUROS E UM  CENTIMOS============");
        // 2.675 is stored as 2.67499999..., yet 68 cents are expected, not 67.
        row("2.675", 2.675, "DOIS  EUROS E SESSENTA OITO  CENTIMOS============");
    }
    void words()
    {
        QFETCH(double, valor);
        QFETCH(QString, text);
        // The whole string is compared, so the double spaces and the number of equals signs count
        // too.
        QCOMPARE(ExtensoRout(Money8::fromDouble(valor)), text);
    }

    // The equals signs are added while the words take at most 118 characters, counted as
    // characters: the accented letters would make the byte count of the longest texts larger.
    void lengthRule_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("filled");
        // 110 characters of words plus 12 equals signs make 122; the next row's 136 are words
        // alone, past the limit of 118.
        QTest::newRow("99 999 999.99") << 99999999.99 << 122 << true;
        QTest::newRow("9 999 999 999.99") << 9999999999.99 << 136 << false;
    }
    void lengthRule()
    {
        QFETCH(double, valor);
        QFETCH(int, length);
        QFETCH(bool, filled);
        const QString s = ExtensoRout(Money8::fromDouble(valor));
        QCOMPARE(s.size(), length);
        QCOMPARE(s.endsWith(QStringLiteral("=")), filled);
        // Only a filled text has 12 signs to take off. The 110 belongs to the one filled row, so
        // another filled row of a different length would fail here.
        if (filled)
            QCOMPARE(s.size() - 12, 110);
    }

    void outsideRange()
    {
        QVERIFY(ExtensoRout(Money8::fromDouble(-1)).isEmpty());
        // The first amount refused at the top: 9 999 999 999.99, one cent less, still gives words
        // in lengthRule.
        QVERIFY(ExtensoRout(Money8::fromDouble(10000000000.0)).isEmpty());
    }
};

RZ_TEST_GUILESS_MAIN(tst_amount_in_words, TstAmountInWords)
#include "tst_amount_in_words.moc"
