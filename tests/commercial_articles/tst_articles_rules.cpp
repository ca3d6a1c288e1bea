// Rules of articles and their tables: prices with and without VAT, combined discounts, the delete
// guard and what a delete takes with it, the picture's file name, supplier discount tiers and
// their range update, delivery places.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "commercial/tables/rules/articles.h"
#include "commercial/tables/rules/params.h"
#include "platform/core/session.h"
#include "platform/core/settings.h"
#include "tests/commercial_tables/ctest.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::commercial;

namespace {
// Adds an article of family GERAL, which familiesInUse() relies on. Type "2" can be blocked by its
// stock movements; type "3" is used for a service.
void seedArticle(const QString &code, const QString &type = QStringLiteral("2"))
{
    ctest::exec("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA) VALUES (:C, 'ARTIGO', :T, 'GERAL')",
                {{":C", code}, {":T", type}});
}

// Starts with a fixed discount of 1 and a first tier of 7 and 7. The range update test writes
// other numbers, so a row still showing 1 was not touched.
void seedCondition(const QString &article, int supplier)
{
    ctest::exec("INSERT INTO STKARTGFORN (CODARTG, CODFORN, NOME, PRECO, PRCDESC, DESCQTD1, DESCPRCDESC1) "
                "VALUES (:A, :F, 'FORN', 5, 1, 7, 7)",
                {{":A", article}, {":F", supplier}});
}

// Creates the folder first, since QFile does not. A failed QVERIFY returns just from this helper:
// the test that called it goes on, although it is marked as failed.
void writeFile(const QString &path, const QByteArray &data = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}
} // namespace

// The rules are called directly, without screens, and their effect is read back with SQL or from
// the disk. One database serves the whole class, so each test starts by emptying the tables that
// it may count.
class TstArticlesRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(); }
    void cleanupTestCase() { dbs.reset(); }
    void init()
    {
        ctest::signIn();
        for (const char *t : {"PARGER", "ARTIGOSCLS", "ARTIGOSDOCS", "STKARTGFORN", "STKMOV", "STKARTGARMZ", "FACMOVDET", "IVA",
                              "FAMILIAS", "SUBFAMILIAS", "LOCDESCARGA", "FORNECEDORES"})
            ctest::exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        // These are globals that some tests fill in; left set, they would give the next test a
        // picture or document folder that it did not ask for.
        session::PathFotosArtigos.clear();
        session::ExtFotoArtigos.clear();
        session::PathAnexosArtigos.clear();
    }

    void pricesWithAndWithoutVat_data()
    {
        QTest::addColumn<bool>("fromWithout");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("expected");
        // 23% of 10.00 is 2.30, which gives 12.30; the next row goes back, 12.30 / 1.23 = 10.00.
        QTest::newRow("10.00 at 23% gives 12.30") << true << 10.00 << 23.0 << 12.30;
        QTest::newRow("12.30 with VAT gives 10.00") << false << 12.30 << 23.0 << 10.00;
        // 10.00 / 1.23 = 8.1300..., kept as 8.13.
        QTest::newRow("10.00 with VAT gives 8.13") << false << 10.00 << 23.0 << 8.13;
        QTest::newRow("no VAT: the same price") << true << 7.25 << 0.0 << 7.25;
        QTest::newRow("no VAT either way") << false << 7.25 << 0.0 << 7.25;
        QTest::newRow("cents round half up") << true << 0.50 << 13.0 << 0.57;   // 0.065 -> 0.07
    }
    void pricesWithAndWithoutVat()
    {
        QFETCH(bool, fromWithout);
        QFETCH(double, typed);
        QFETCH(double, rate);
        QFETCH(double, expected);
        const double got = (fromWithout ? priceWithVat(Money8::fromDouble(typed), rate) : priceWithoutVat(Money8::fromDouble(typed), rate)).toDouble();
        // Compared as text with two decimals, because the doubles on the two sides may differ in
        // their last bits.
        QCOMPARE(QString::number(got, 'f', 2), QString::number(expected, 'f', 2));
    }

    void vatRateOfCodes()
    {
        ctest::exec("INSERT INTO IVA (CODIGO, PRCIVA, TIPO, MERCADO, PAIS) VALUES (2, 23, 'NOR', 'N', 'Portugal')");
        // Code 0 means a rate of 0 although the table has no such row. An unknown code such as 9
        // gives no value at all, so it cannot be taken for an article free of VAT.
        QCOMPARE(vatRateOf(0).value(), 0.0);
        QCOMPARE(vatRateOf(2).value(), 23.0);
        QVERIFY(!vatRateOf(9).has_value());
    }

    void combinedDiscounts_data()
    {
        QTest::addColumn<QList<double>>("d");
        QTest::addColumn<double>("expected");
        QTest::newRow("first alone") << QList<double>{10, 0, 0, 0} << 10.0;
        // Each percentage applies to what the one before left, so they do not add up: 100 becomes
        // 90, then 85.5, a discount of 14.5 and not 15.
        QTest::newRow("10 and 5") << QList<double>{10, 5, 0, 0} << 14.5;
        // 100, 90, 81, 72.9: together 27.1.
        QTest::newRow("three tens") << QList<double>{10, 10, 10, 0} << 27.1;
        // A zero in the middle takes nothing; the percentages after it still apply.
        QTest::newRow("10, 0 and 5") << QList<double>{10, 0, 5, 0} << 14.5;
        // 100, 50, 25, 12.5, 6.25: together 93.75.
        QTest::newRow("four") << QList<double>{50, 50, 50, 50} << 93.75;
    }
    void combinedDiscounts()
    {
        QFETCH(QList<double>, d);
        QFETCH(double, expected);
        // QCOMPARE compares doubles with a small tolerance, which values such as 27.1 need, having
        // no exact binary form.
        QCOMPARE(combinedDiscount(d[0], d[1], d[2], d[3]), expected);
    }

    void deleteGuardOnStockAndSales()
    {
        // The year's row must exist before the UPDATE, which would otherwise change nothing and
        // leave stock posting as it was. articleDeleteBlock() is told about stock posting by its
        // last argument; deleteArticle() takes no such argument.
        ensureParGer("2026");
        ctest::exec("UPDATE PARGER SET STOCKS = 'S' WHERE ANO = '2026'");
        seedArticle("MERC");
        seedArticle("SERV", "3");
        // DETAIL is 1 for MERC and 2 for SERV, and 3 in the next insert, so the three lines of
        // document 1 stay distinct.
        for (const char *a : {"MERC", "SERV"})
            ctest::exec("INSERT INTO STKMOV (DOCNRO, DATMOV, STKENTSAI, DETAIL, ARTNRO) VALUES (1, '2026-01-02', 'E', :D, :A)",
                        {{":D", QString::fromLatin1(a) == QLatin1String("MERC") ? 1 : 2}, {":A", QString::fromLatin1(a)}});
        ctest::exec("INSERT INTO STKMOV (DOCNRO, DATMOV, STKENTSAI, DETAIL, ARTNRO) VALUES (1, '2026-01-02', 'S', 3, 'MERC')");

        // Both movements of MERC count, the 'E' and the 'S', hence the 2 in the message.
        const ArticleDeleteBlock stock = articleDeleteBlock("MERC", "2", true);
        QCOMPARE(stock.kind, ArticleDeleteBlock::Stock);
        QCOMPARE(stock.message("MERC"), QStringLiteral("Artigo MERC c/ : 2 Registos em Stock, não pode ser eliminado !!"));
        QCOMPARE(articleDeleteBlock("MERC", "2", false).kind, ArticleDeleteBlock::None);   // stock posting off
        // A service never carries stock: its movements do not block, and its stock rows stay.
        ctest::exec("INSERT INTO STKARTGARMZ (ARTIGO, ANO, CODIGO) VALUES ('SERV', '2026', 1)");
        QCOMPARE(deleteArticle("SERV").kind, ArticleDeleteBlock::None);
        QCOMPARE(ctest::count("ARTIGOSCLS", "CODIGO = 'SERV'"), 0);
        QCOMPARE(ctest::count("STKARTGARMZ", "ARTIGO = 'SERV'"), 1);

        // VEND has no stock movements, so the sales line alone is what blocks it.
        seedArticle("VEND");
        ctest::exec("INSERT INTO FACMOVDET (TIPDOC, SERIE, DOCNRO, DETAIL, ARTIGO) VALUES ('F', 1, 1, 1, 'VEND')");
        const ArticleDeleteBlock sales = articleDeleteBlock("VEND", "2", true);
        QCOMPARE(sales.kind, ArticleDeleteBlock::Sales);
        QCOMPARE(sales.message("VEND"), QStringLiteral("Artigo VEND c/ : 1 Registos de Facturação, não pode ser eliminado !!"));
        // Checked again inside the delete itself.
        QCOMPARE(deleteArticle("VEND").kind, ArticleDeleteBlock::Sales);
        QCOMPARE(ctest::count("ARTIGOSCLS", "CODIGO = 'VEND'"), 1);
    }

    void deleteTakesConditionsDocumentsAndPicture()
    {
        QTemporaryDir root;
        // The picture and document folders set below are relative to this root, so the files are
        // made and deleted inside the temporary folder.
        settings().folderRoot = root.path();
        ensureParGer("2026");
        ctest::exec("UPDATE PARGER SET STOCKS = 'S' WHERE ANO = '2026'");
        session::PathFotosArtigos = QStringLiteral("Fotos");
        session::PathAnexosArtigos = QStringLiteral("Anexos");
        seedArticle("A1");
        // A2 shares the supplier and the picture folder with A1, so a delete that reached too far
        // would show on it.
        seedArticle("A2");
        seedCondition("A1", 7);
        seedCondition("A2", 7);
        ctest::exec("INSERT INTO STKARTGARMZ (ARTIGO, ANO, CODIGO) VALUES ('A1', '2026', 1)");
        ctest::exec("INSERT INTO ARTIGOSDOCS (CODIGO, DETAIL, DATA, HORA, ASSUNTO, PATH) VALUES ('A1', 1, '2026-12-01', 9, 'Ficha', 'Artg1_A1.pdf')");
        const QString doc = QDir(root.path()).filePath("Anexos/Artg1_A1.pdf");
        writeFile(doc);
        writeFile(picturePath("A1"));
        writeFile(picturePath("A2"));

        // Read before the delete: this is what goes with the article, and it counts the conditions
        // and documents but just says whether there is a picture.
        const ArticleBelongings b = articleBelongings("A1");
        QCOMPARE(b.conditions, 1);
        QCOMPARE(b.documents, 1);
        QVERIFY(b.picture);
        QCOMPARE(deleteArticle("A1").kind, ArticleDeleteBlock::None);
        QCOMPARE(ctest::count("ARTIGOSCLS", "CODIGO = 'A1'"), 0);
        QCOMPARE(ctest::count("STKARTGFORN", "CODARTG = 'A1'"), 0);
        QCOMPARE(ctest::count("ARTIGOSDOCS", "CODIGO = 'A1'"), 0);
        QCOMPARE(ctest::count("STKARTGARMZ", "ARTIGO = 'A1'"), 0);
        QVERIFY(!QFileInfo::exists(doc));
        QVERIFY(!QFileInfo::exists(picturePath("A1")));
        // The other article keeps everything.
        QCOMPARE(ctest::count("STKARTGFORN", "CODARTG = 'A2'"), 1);
        QVERIFY(QFileInfo::exists(picturePath("A2")));
        // The temporary folder goes when the test ends, and init() does not clear this setting, so
        // it must not be left pointing there.
        settings().folderRoot.clear();
    }

    void pictureNamesStayInTheirFolderAndApart()
    {
        // Every character that is not plain is written in hex: nothing leaves the folder, two
        // codes never share a name.
        QCOMPARE(pictureFileName("AB-12"), QStringLiteral("AB-12.Jpg"));
        // A dot is 2E and a slash 2F in hex, each behind an underscore, so "../x" becomes one
        // plain name with no path in it.
        QCOMPARE(pictureFileName("../x"), QStringLiteral("_2E_2E_2Fx.Jpg"));
        QCOMPARE(pictureFileName("A/B"), QStringLiteral("A_2FB.Jpg"));
        // Were an underscore kept as it is, the code "A_2FB" would get the very name written for
        // "A/B", and two articles would share a picture.
        QVERIFY(pictureFileName("A_2FB") != pictureFileName("A/B"));
        // The hex is of the UTF-8 bytes: Ç is the two bytes C3 87 behind one underscore, the space
        // is 20, and the 1 stays.
        QCOMPARE(pictureFileName("Ç 1"), QStringLiteral("_C387_201.Jpg"));
        // An extension that carries a path is dropped for the usual .Jpg, so the setting cannot
        // lead out of the folder either; .PNG is accepted as written.
        session::ExtFotoArtigos = QStringLiteral("/../../x");
        QCOMPARE(pictureFileName("A"), QStringLiteral("A.Jpg"));
        session::ExtFotoArtigos = QStringLiteral(".PNG");
        QCOMPARE(pictureFileName("A"), QStringLiteral("A.PNG"));

        QTemporaryDir root;
        settings().folderRoot = root.path();
        QVERIFY(picturePath("A").isEmpty());   // no folder set
        // The source does not exist either, yet the message is about the folder: that is checked
        // first.
        QCOMPARE(loadPicture("A", "/nope"), QStringLiteral("Ainda não indicou a Localização do Arquivo ..."));
        session::PathFotosArtigos = QStringLiteral("Fotos");
        const QString source = QDir(root.path()).filePath("escolhida.jpg");
        writeFile(source, "jpeg");
        // An empty text means success. The stored name takes its extension from the setting, .PNG,
        // and not from the chosen .jpg file.
        QCOMPARE(loadPicture("../../fora", source), QString());
        const QString folder = QDir(root.path()).filePath("Fotos");
        QVERIFY(QFileInfo::exists(folder + "/_2E_2E_2F_2E_2E_2Ffora.PNG"));
        // One file in the folder and none outside it: the code's "../../" became part of the name.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
        QVERIFY(!QFileInfo::exists(QDir(root.path()).filePath("../fora.PNG")));
        settings().folderRoot.clear();
    }

    void discountTierChecks_data()
    {
        QTest::addColumn<int>("tier");
        QTest::addColumn<double>("qty");
        QTest::addColumn<double>("pct");
        QTest::addColumn<double>("free");
        QTest::addColumn<QString>("message");
        QTest::newRow("discount without quantity") << 3 << 0.0 << 5.0 << 0.0 << "Desconto [3] sem quantidade associada ...";
        QTest::newRow("free goods without quantity") << 6 << 0.0 << 0.0 << 1.0 << "Bonificação [6] sem quantidade associada ...";
        QTest::newRow("quantity alone") << 2 << 10.0 << 0.0 << 0.0 << "Quantidade [2] sem bonificação/desconto associados ...";
        // An empty message stands for no problem found.
        QTest::newRow("consistent") << 1 << 10.0 << 5.0 << 0.0 << "";
    }
    void discountTierChecks()
    {
        QFETCH(int, tier);
        QFETCH(double, qty);
        QFETCH(double, pct);
        QFETCH(double, free);
        QFETCH(QString, message);
        DiscountSet set;
        // Tiers are numbered from 1 in the messages and from 0 in the array, so tier 3 is
        // tiers[2]. The other tiers keep their defaults and must raise no problem.
        set.tiers[tier - 1] = {qty, pct, free};
        const auto problem = checkTiers(set);
        QCOMPARE(problem ? problem->message : QString(), message);
        if (problem)
            QCOMPARE(problem->tier, tier);
    }

    void discountRangeUpdate()
    {
        for (const char *a : {"A", "B", "C", "D"})
            seedArticle(QString::fromLatin1(a));
        for (const char *a : {"A", "B", "C", "D"})
            seedCondition(QString::fromLatin1(a), 7);
        // The same article from another supplier: it must stay as it was when supplier 7 is
        // updated.
        seedCondition("B", 8);
        seedCondition("BX", 7);   // a condition whose article is gone
        // A range may hold a single article but may not run backwards.
        QVERIFY(!articleRangeValid("C", "B"));
        QVERIFY(articleRangeValid("B", "B"));
        // The four values set here land in PRCDESC, DESCQTD1, DESCPRCDESC1 and LIMVALOR2.
        // orderValue[1] goes to the column numbered 2, since the array counts from 0.
        DiscountSet set;
        set.fixed = 3;
        set.tiers[0] = {20, 10, 0};
        set.orderValue[1] = Money8::fromDouble(500);
        // The result is the number of conditions changed: B and C. BX sorts between them, so just
        // its missing article keeps it out.
        QCOMPARE(applyDiscountRange(7, "B", "C", set), 2);
        QCOMPARE(ctest::count("STKARTGFORN", "PRCDESC = 3 AND DESCQTD1 = 20 AND DESCPRCDESC1 = 10 AND LIMVALOR2 = 500"), 2);
        QCOMPARE(ctest::value("SELECT PRCDESC FROM STKARTGFORN WHERE CODARTG = 'A' AND CODFORN = 7").toDouble(), 1.0);
        QCOMPARE(ctest::value("SELECT PRCDESC FROM STKARTGFORN WHERE CODARTG = 'B' AND CODFORN = 8").toDouble(), 1.0);
        QCOMPARE(ctest::value("SELECT PRCDESC FROM STKARTGFORN WHERE CODARTG = 'BX'").toDouble(), 1.0);
        // Empty fields write 0 into every tier.
        QCOMPARE(applyDiscountRange(7, "D", "D", DiscountSet{}), 1);
        // The seeded row adds up to 7 + 7 + 1 = 15; a sum of 0 shows that all three were
        // overwritten.
        QCOMPARE(ctest::value("SELECT DESCQTD1 + DESCPRCDESC1 + PRCDESC FROM STKARTGFORN WHERE CODARTG = 'D'").toDouble(), 0.0);
    }

    void deliveryPlaceProposals()
    {
        QCOMPARE(nextDeliveryCode(5), 1);
        for (int c : {1, 2, 5})
            ctest::exec("INSERT INTO LOCDESCARGA (CLINRO, CODIGO) VALUES (5, :C)", {{":C", c}});
        // The next code is the highest plus one, 5 + 1 = 6; the gap at 3 is not filled.
        QCOMPARE(nextDeliveryCode(5), 6);
        QVERIFY(deliveryPlaceExists(5, 2));
        // Codes belong to a customer: 2 exists for customer 5 and not for 6.
        QVERIFY(!deliveryPlaceExists(6, 2));
        const QString name40 = QStringLiteral("COMPANHIA DE DISTRIBUICAO DO NORTE LIMI");
        // The name has 39 characters and the added X makes 40. The proposal leaves out the whole
        // last word, "LIMIX", and does not end in a piece of it.
        QCOMPARE(proposedIdentification(name40 + "X"), QStringLiteral("COMPANHIA DE DISTRIBUICAO DO NORTE"));
    }

    void familiesInUse()
    {
        ctest::exec("INSERT INTO FAMILIAS (FAMILIA) VALUES ('GERAL')");
        ctest::exec("INSERT INTO SUBFAMILIAS (FAMILIA, SUBFAMILIA) VALUES ('GERAL', 'MIUDOS')");
        // There are no articles yet, so the sub-family alone is enough to count as use.
        QVERIFY(!familyUsedBy("GERAL").isEmpty());      // its sub-family
        QVERIFY(subFamilyUsedBy("GERAL", "MIUDOS").isEmpty());
        seedArticle("A");
        // No WHERE is needed: the article added just above is the only one in the table.
        ctest::exec("UPDATE ARTIGOSCLS SET SUBFAMILIA = 'MIUDOS'");
        QCOMPARE(subFamilyUsedBy("GERAL", "MIUDOS"), QStringLiteral("artigos (1)"));
        // Just the start is compared, because the sub-family also uses the family and articles are
        // named first.
        QVERIFY(familyUsedBy("GERAL").startsWith(QStringLiteral("artigos (1)")));
        QVERIFY(subFamilyExists("GERAL", "MIUDOS"));
        // A sub-family is found by family and name together, so the same name under another family
        // does not exist.
        QVERIFY(!subFamilyExists("OUTRA", "MIUDOS"));
    }
};

// These rules open no window, so the test runs without a GUI application.
RZ_TEST_GUILESS_MAIN(tst_articles_rules, TstArticlesRules)
#include "tst_articles_rules.moc"
