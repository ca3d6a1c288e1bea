// The article screens offscreen: opening an article from the keyboard with its prices worked out
// and its standard cost kept, code checks, supply conditions refusing an unknown supplier, the
// discount update's tier check, delivery places proposing their number and identification, the
// families' delete refusal and the print forms. Amounts typed in the program's format whatever the
// machine's locale (this program also runs under LANG=C.UTF-8 and en_US.UTF-8).
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "commercial/tables/rules/params.h"
#include "commercial/tables/screens/article_screens.h"
#include "commercial/tables/screens/small_tables.h"
#include "platform/core/i18n.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "shell/screens/update_error_form.h"
#include "tests/commercial_tables/ctest.h"
#include "tests/support/locales.h"
#include "tests/support/ref_table_screens.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::commercial;
using ctest::settle;

// Drives each screen the way a user would and judges it by three things: the messages it gave, the
// text and focus of its fields, and the rows it left in the database. A case seeds rows with plain
// SQL, opens a screen into the shared `screen`, types into named fields, and returns to the list
// before reading the table back. Messages collect in `msgs->script`, so a case that expects
// silence must clear it first. The cases share one database, and `init` empties the tables before
// each of them, which lets them reuse codes such as 'A1' and count rows exactly.
class TstArticlesScreens : public QObject, public test::RefTableScreens {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        test::verifyMachineLocale();
        startProgram();
    }
    void cleanupTestCase() { endProgram(); }
    // Qt Test runs this before every test function and again for each data row, so the three rows
    // of typedAmounts can all create article 'A1'. Emptying PARGER matters too:
    // articleScreenNeedsTheYearsParameters relies on finding no parameters there, and the other
    // article cases must put them back with ensureParGer.
    void init()
    {
        startCase();
        ctest::signIn();
        // Table names cannot be bound as SQL parameters, so they are put into the text; the list
        // is fixed here and takes nothing from outside.
        for (const char *t : {"PARGER", "FACTURAOBS", "ARTIGOSCLS", "STKARTGFORN", "FAMILIAS", "SUBFAMILIAS", "IVA", "CLASARTG",
                              "FORNECEDORES", "CLIENTES", "LOCDESCARGA", "CNDPGT", "DESCMERC", "VIATURAS"})
            ctest::exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        db::exec(db::general(), "DELETE FROM APLICACAODET");
    }

    // Walks one new article through its fields in entry order, with a refused value before the
    // accepted one where a field has a check. Later steps depend on earlier ones: the IVA code
    // must be set before the prices, because the tax rate links each price to its price with tax.
    void articleOpenedFromTheKeyboard()
    {
        // init has emptied PARGER, and without the year's parameters the article screen does not
        // stay open.
        ensureParGer("2026");
        ctest::grant("Artigos");
        ctest::exec("INSERT INTO FAMILIAS (FAMILIA) VALUES ('BEBIDAS')");
        ctest::exec("INSERT INTO IVA (CODIGO, PRCIVA, TIPO, MERCADO, PAIS) VALUES (2, 23, 'NOR', 'N', 'Portugal')");
        ctest::exec("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA) VALUES ('EXISTE', 'Velho', '2', 'BEBIDAS')");
        openScreen(createArticlesScreen(nullptr));

        screen->findChild<QToolButton *>(QStringLiteral("BotInserir"))->click();
        settle();
        // Seventeen characters, one over the limit. The refusal keeps the focus in the code field,
        // so the next code can be typed without pressing Insert again.
        typeInto(screen->editCodigo(), "12345678901234567");
        QCOMPARE(msgs->script.last(), QStringLiteral("o Nº de dígitos do Código não pode ultrapassar os 16"));
        QCOMPARE(QApplication::focusWidget(), screen->editCodigo());
        // An article that exists: nothing written, the list shows it.
        typeInto(screen->editCodigo(), "EXISTE");
        QCOMPARE(msgs->script.last(), QStringLiteral("Artigo Já foi Aberto ... <Enter>"));
        settle();
        QCOMPARE(screen->dataset()->value(QStringLiteral("CODIGO")).toString(), QStringLiteral("EXISTE"));

        // The duplicate code ended the insertion and left the list on 'EXISTE', so a new insertion
        // has to be started.
        screen->findChild<QToolButton *>(QStringLiteral("BotInserir"))->click();
        settle();
        typeInto(screen->editCodigo(), "1234567890123456");   // 16 characters: accepted
        // Accepting the code fills in two proposals, the code itself as bar code and '2' as
        // article type. Both are typed over below.
        QCOMPARE(edit("CODBARRAS")->text(), QStringLiteral("1234567890123456"));
        QCOMPARE(edit("TIPOARTIGO")->text(), QStringLiteral("2"));
        typeInto(edit("DESIGNACAO"), "Agua mineral 1,5 l");
        typeInto(edit("CODBARRAS"), "5601234567890");
        // 4 is missing from the list of valid types, so it is refused and the field has to be
        // typed again.
        typeInto(edit("TIPOARTIGO"), "4");
        QCOMPARE(msgs->script.last(), QStringLiteral("Digite, (1,2,3,6,8,9) para Tipo de Artigo ..."));
        typeInto(edit("TIPOARTIGO"), "2");
        typeInto(edit("UNVENDA"), "Cx");
        // The sales unit just typed is proposed as the purchase unit.
        QCOMPARE(edit("UNCOMPRA")->text(), QStringLiteral("Cx"));
        typeInto(edit("UNCOMPRA"), "Cx");
        typeInto(edit("FACTCONV"), "6");
        typeInto(edit("UNCONV"), "Cx");
        // Every refusal of the family says why; with no families at all it says where they are made.
        const int beeps = msgs->script.beeps;
        typeInto(edit("FAMILIA"), "NENHUMA");
        // The beep counter runs on through the whole case, so it is compared with its value before
        // the refusal and not with a fixed number.
        QVERIFY(msgs->script.beeps > beeps);
        QCOMPARE(msgs->script.last(), QStringLiteral("Família Inexistente ... <Enter>"));
        QCOMPARE(QApplication::focusWidget(), edit("FAMILIA"));
        // With the last family gone, the same refusal gains a second line that says where families
        // are made. An empty family is refused as well, so the field cannot be passed by leaving
        // it blank.
        ctest::exec("DELETE FROM FAMILIAS");
        typeInto(edit("FAMILIA"), "");
        QCOMPARE(msgs->script.last(), QStringLiteral("Família Inexistente ... <Enter>\n"
                                                     "Crie as famílias em Gest.Comercial: Tabelas > Tabelas para Artigos > Famílias."));
        QCOMPARE(QApplication::focusWidget(), edit("FAMILIA"));
        // The family has to exist again, or the focus could not move on to the remaining fields.
        ctest::exec("INSERT INTO FAMILIAS (FAMILIA) VALUES ('BEBIDAS')");
        typeInto(edit("FAMILIA"), "BEBIDAS");
        // Unlike the family, the subfamily and the class may stay empty; init has emptied both of
        // their tables.
        typeInto(edit("SUBFAMILIA"), "");
        typeInto(edit("CLASARTG"), "");
        // Selects the IVA row seeded above. Its 23 percent is the rate behind the price figures
        // that follow.
        typeInto(edit("CODIVA"), "2");
        QCOMPARE(screen->findChild<QLabel *>("Label_PrcIva")->text(), QStringLiteral("23,00 %"));
        // A price computed from the other shows with a decimal comma, as a stored price does.
        typeInto(edit("PRECO1"), "10");
        // 10 x 1.23 = 12.30.
        QCOMPARE(edit("PRECOIVA1")->text(), QStringLiteral("12,30"));
        // The other direction: 10 / 1.23 = 8.13008..., shown rounded to 8,13. The value typed last
        // is kept and its partner is recomputed, so PRECO1 loses the 10 typed before.
        typeInto(edit("PRECOIVA1"), "10");
        QCOMPARE(edit("PRECO1")->text(), QStringLiteral("8,13"));
        // Typed with a point, which is read here as the decimal sign, so 4.5 is stored. In the
        // 1.234,50 of typedAmounts the point separates thousands instead.
        typeInto(edit("CUSTOPADRAO"), "4.5");
        backToList();
        QCOMPARE(ctest::value("SELECT CUSTOPADRAO FROM ARTIGOSCLS WHERE CODIGO = '1234567890123456'").toDouble(), 4.5);
        // The rounded 8.13 is what reaches the table, not the longer quotient 8.13008...
        QCOMPARE(ctest::value("SELECT PRECO1 FROM ARTIGOSCLS WHERE CODIGO = '1234567890123456'").toDouble(), 8.13);
        QCOMPARE(ctest::value("SELECT PRECOIVA1 FROM ARTIGOSCLS WHERE CODIGO = '1234567890123456'").toDouble(), 10.0);
        // FICTEC, UTIL_ABERTURA and DTABERTURA were not typed above, so these three checks cover
        // what a new article receives without the user's help.
        QCOMPARE(ctest::value("SELECT FICTEC FROM ARTIGOSCLS WHERE CODIGO = '1234567890123456'").toString(), QStringLiteral("N"));
        QCOMPARE(ctest::value("SELECT UTIL_ABERTURA FROM ARTIGOSCLS WHERE CODIGO = '1234567890123456'").toString(), QStringLiteral("ANA"));
        QVERIFY(!ctest::value("SELECT DTABERTURA FROM ARTIGOSCLS WHERE CODIGO = '1234567890123456'").isNull());
    }

    // Two workstations on one article: a change to another column is kept; a change to the same
    // column is reported (the update-error form) and never overwritten unseen.
    void articleChangedMeanwhile()
    {
        ensureParGer("2026");
        ctest::grant("Artigos");
        ctest::exec("INSERT INTO FAMILIAS (FAMILIA) VALUES ('BEBIDAS')");
        ctest::exec("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, PRECO1) VALUES ('EXISTE', 'Velho', '2', 'BEBIDAS', 5)");
        // The row is read here, before the direct updates below, so the screen goes on holding
        // 'Velho' and 5 as the values it knows.
        openScreen(createArticlesScreen(nullptr));
        QCOMPARE(screen->dataset()->value(QStringLiteral("CODIGO")).toString(), QStringLiteral("EXISTE"));

        ctest::exec("UPDATE ARTIGOSCLS SET DESIGNACAO = 'Outro' WHERE CODIGO = 'EXISTE'");   // the other workstation
        typeInto(edit("PRECO1"), "7");
        backToList();
        // Both changes survive. Had the screen written back every column it holds, 'Velho' would
        // have replaced 'Outro'.
        QCOMPARE(ctest::value("SELECT DESIGNACAO FROM ARTIGOSCLS WHERE CODIGO = 'EXISTE'").toString(), QStringLiteral("Outro"));
        QCOMPARE(ctest::value("SELECT PRECO1 FROM ARTIGOSCLS WHERE CODIGO = 'EXISTE'").toDouble(), 7.0);

        // The screen knows 7 from its own save, while the table now holds 9. The 8 typed next
        // therefore meets a column that changed underneath it.
        ctest::exec("UPDATE ARTIGOSCLS SET PRECO1 = 9 WHERE CODIGO = 'EXISTE'");   // the other workstation again
        QString seen;
        // The error form is modal and holds up the call that opened it, so the test cannot answer
        // it from the next line. The timer fires inside the form's own event loop and answers from
        // there.
        QTimer driver;
        driver.setInterval(20);
        connect(&driver, &QTimer::timeout, this, [&seen] {
            // Most ticks find no modal window or one of another type, and the cast then gives
            // null. A filled `seen` means the form has been answered, so it is not clicked twice.
            auto *form = qobject_cast<shell::TUpdateErrorForm *>(QApplication::activeModalWidget());
            if (!form || !form->isVisible() || !seen.isEmpty())
                return;
            // The text is read before the click, because aborting closes the form.
            seen = form->findChild<QLabel *>(QStringLiteral("ErrorText"))->text();
            form->findChild<QPushButton *>(QStringLiteral("BotAbortar"))->click();
        });
        // Must run before the typing that brings the form up; started later, nothing would close
        // the form and the case would hang.
        driver.start();
        typeInto(edit("PRECO1"), "8");
        backToList();
        // Fails if the conflict was not reported with a text; waiting also gives the timer a
        // chance to fire.
        QTRY_VERIFY(!seen.isEmpty());
        driver.stop();
        // Aborting leaves the other workstation's 9 in place, neither the 8 typed nor the 7 saved
        // earlier.
        QCOMPARE(ctest::value("SELECT PRECO1 FROM ARTIGOSCLS WHERE CODIGO = 'EXISTE'").toDouble(), 9.0);
    }

    // Qt Test pairs this with typedAmounts by its name. The rows cover a plain decimal comma, a
    // point for thousands together with a decimal comma, and an amount below one.
    void typedAmounts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::newRow("10,00") << "10,00" << 10.0;
        QTest::newRow("1.234,50") << "1.234,50" << 1234.5;
        QTest::newRow("0,5") << "0,5" << 0.5;
    }

    // Every amount field of an article takes the program's format: what is typed is stored, and
    // Enter through the fields of the stored article (showing "1.234,50") changes nothing.
    void typedAmounts()
    {
        QFETCH(QString, typed);
        QFETCH(double, value);
        ensureParGer("2026");
        ctest::grant("Artigos");
        ctest::exec("INSERT INTO FAMILIAS (FAMILIA) VALUES ('BEBIDAS')");
        openScreen(createArticlesScreen(nullptr));
        screen->findChild<QToolButton *>(QStringLiteral("BotInserir"))->click();
        settle();
        typeInto(screen->editCodigo(), "A1");
        typeInto(edit("DESIGNACAO"), "Artigo");
        typeInto(edit("FAMILIA"), "BEBIDAS");
        // Each price stands before its price with tax. No IVA code is chosen in this case, so
        // typing one leaves its partner equal and both can store the same value. At 23 percent, 10
        // typed into PRECOIVA1 would turn PRECO1 into 8,13 and the final comparison would fail.
        const QStringList amounts = {"FACTCONV", "PRECO1", "PRECOIVA1", "PRECO2", "PRECOIVA2", "PRECO3", "PRECOIVA3",
                                     "PRECO4", "PRECOIVA4", "CUSTOPADRAO", "PTOENC", "STKMIN", "STKMAX"};
        // Cleared so that the two checks for silence below cover the amounts, the return to the
        // list, the reopening and the pass with Enter.
        msgs->script.clear();
        for (const QString &f : amounts) {
            QVERIFY2(qobject_cast<const ui::NumberValidator *>(edit(f)->validator()), qPrintable(f));
            typeInto(edit(f), typed);
            // Compared as amounts and not as text, since a field may show its value with other
            // decimals than were typed. Text that cannot be read as an amount gives an empty
            // optional and fails.
            QCOMPARE(ui::moneyOf(edit(f)->text()), std::optional<Money8>(Money8::fromDouble(value)));   // as typed, or as stored
        }
        QVERIFY2(msgs->script.shown.isEmpty(), qPrintable(msgs->script.last()));
        backToList();
        const QString sql = QStringLiteral("SELECT %1 FROM ARTIGOSCLS WHERE CODIGO = 'A1'");
        for (const QString &f : amounts)
            QCOMPARE(ctest::value(sql.arg(f)).toDouble(), value);

        // The stored article again: prices show as amounts, the rest as typed numbers; Enter through
        // each field and back to the list leaves every value as it was.
        screen->reopenAt(QStringLiteral("A1"));
        settle();
        QCOMPARE(edit("PRECO1")->text(), formatValor(value));
        QCOMPARE(edit("CUSTOPADRAO")->text(), formatNumber(value));
        for (const QString &f : amounts) {
            edit(f)->setFocus();
            settle();
            QTest::keyClick(edit(f), Qt::Key_Return);
            settle();
            // An e in the text would mean a number shown in scientific notation, such as 1.2e+03
            // for 1234.5.
            QVERIFY2(!edit(f)->text().contains(QLatin1Char('e')), qPrintable(edit(f)->text()));
        }
        backToList();
        QVERIFY2(msgs->script.shown.isEmpty(), qPrintable(msgs->script.last()));
        for (const QString &f : amounts)
            QCOMPARE(ctest::value(sql.arg(f)).toDouble(), value);
    }

    // The supplier discount update takes every discount, quantity and value in the program's format.
    void supplierDiscountsTyped()
    {
        ctest::grant("Artigos");
        ctest::seedSupplier(7, "Fornecedor Sete");
        ctest::exec("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA) VALUES ('A1', 'Artigo um', '2', 'F')");
        // A single condition for supplier 7 and article 'A1', which is why the message further
        // down counts exactly 1 update.
        ctest::exec("INSERT INTO STKARTGFORN (CODARTG, CODFORN, NOME) VALUES ('A1', 7, 'Fornecedor Sete')");
        // A plain dialog with no list behind it, so it is owned here and its fields are found with
        // test::child instead of `edit`.
        std::unique_ptr<QDialog> d(createSupplierDiscountsScreen(nullptr));
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        settle();
        QList<QLineEdit *> amounts;
        for (QLineEdit *e : d->findChildren<QLineEdit *>())
            if (qobject_cast<const ui::NumberValidator *>(e->validator()))
                amounts << e;
        // 25 = 1 general discount + 6 tiers x 3 fields + 2 value limits x 3 fields, the same sum
        // as the column list built below. A new amount field needs its column added there and this
        // number raised.
        QCOMPARE(amounts.size(), 25);
        const QStringList columns = [] {
            QStringList c{QStringLiteral("PRCDESC")};
            for (int i = 1; i <= 6; ++i)
                c << QStringLiteral("DESCQTD%1").arg(i) << QStringLiteral("DESCPRCDESC%1").arg(i) << QStringLiteral("QTDSUP%1").arg(i);
            for (int i = 1; i <= 2; ++i)
                c << QStringLiteral("LIMVALOR%1").arg(i) << QStringLiteral("PERCDESC%1").arg(i) << QStringLiteral("VALORDESC%1").arg(i);
            return c;
        }();
        // All three amounts go through the same open dialog and the same row. Each round must
        // replace the values of the one before, so an update that wrote nothing would show from
        // the second round on.
        for (const auto &[typed, value] : {std::pair{QStringLiteral("10,00"), 10.0}, std::pair{QStringLiteral("1.234,50"), 1234.5},
                                           std::pair{QStringLiteral("0,5"), 0.5}}) {
            typeInto(test::child<QLineEdit>(d.get(), "Edit_Fornecedor"), "7");
            typeInto(test::child<QLineEdit>(d.get(), "Edit_DoArtigo"), "A1");
            typeInto(test::child<QLineEdit>(d.get(), "Edit_AoArtigo"), "A1");
            for (QLineEdit *e : amounts) {
                typeInto(e, typed);
                // Here the text itself must stay as typed after the field is left, a stricter
                // check than the comparison by amount in typedAmounts.
                QCOMPARE(e->text(), typed);
            }
            msgs->script.clear();
            // Processing asks for confirmation; the yes has to be queued before the click.
            msgs->script.answers = {true};
            test::child<QPushButton>(d.get(), "BotProcessa")->click();
            settle();
            QCOMPARE(msgs->script.last(), QStringLiteral("1 condições de fornecimento actualizadas."));
            for (const QString &c : columns)
                QCOMPARE(ctest::value(QStringLiteral("SELECT %1 FROM STKARTGFORN WHERE CODARTG = 'A1'").arg(c)).toDouble(), value);
        }
    }

    // A click on "Preço 1" of an article puts the focus there: the price typed goes into it, not
    // into the designation.
    void clickedPriceTakesWhatIsTyped()
    {
        ensureParGer("2026");
        ctest::grant("Artigos");
        ctest::exec("INSERT INTO FAMILIAS (FAMILIA) VALUES ('BEBIDAS')");
        ctest::exec("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, PRECO1) VALUES ('EXISTE', 'Velho', '2', 'BEBIDAS', 5)");
        openScreen(createArticlesScreen(nullptr));
        // Starts from the list, so that the mouse click alone has to move the focus and begin the
        // change.
        screen->grid()->setFocus();
        settle();
        QTest::mouseClick(edit("PRECO1"), Qt::LeftButton);
        settle();
        QCOMPARE(screen->state(), tables::RefTableScreen::State::Changing);
        QCOMPARE(QApplication::focusWidget(), edit("PRECO1"));
        // Selects the stored 5 so that the keys replace it instead of adding digits to it.
        edit("PRECO1")->selectAll();
        // The keys go to whichever widget has the focus, not to PRECO1 by name. If the focus had
        // slipped to the designation, the next check would catch the 10 there.
        QTest::keyClicks(QApplication::focusWidget(), "10");
        QCOMPARE(edit("DESIGNACAO")->text(), QStringLiteral("Velho"));
        backToList();
        QCOMPARE(screen->state(), tables::RefTableScreen::State::Browsing);
        QCOMPARE(ctest::value("SELECT DESIGNACAO FROM ARTIGOSCLS WHERE CODIGO = 'EXISTE'").toString(), QStringLiteral("Velho"));
        QCOMPARE(ctest::value("SELECT PRECO1 FROM ARTIGOSCLS WHERE CODIGO = 'EXISTE'").toDouble(), 10.0);
    }

    // The one article case that leaves out ensureParGer, so PARGER is still empty from init.
    void articleScreenNeedsTheYearsParameters()
    {
        ctest::grant("Artigos");
        // Shown without waiting for the window to be exposed, because the screen is expected to be
        // gone again once events are handled.
        screen.reset(createArticlesScreen(nullptr));
        screen->show();
        settle();
        // The message names the session's working year, taken from the session here too, so the
        // check holds whatever year that is.
        QCOMPARE(msgs->script.last(), QStringLiteral("Parâmetros Gerais Inexistentes" "\nCrie os parâmetros do ano %1 em Gest.Comercial: Tabelas > Parâmetros Gerais.").arg(session::AnoTrabalho));
        QVERIFY(!screen->isVisible());
    }

    void supplyConditionsRefuseAnUnknownSupplier()
    {
        ctest::grant("Artigos");
        ctest::seedSupplier(7, "Fornecedor Sete");
        ctest::exec("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA) VALUES ('A1', 'Artigo um', '2', 'F')");
        // The cast is not checked at run time: it holds only as long as this factory really builds
        // a RefTableScreen.
        screen.reset(static_cast<tables::RefTableScreen *>(createSupplyConditionsScreen("A1", "Artigo um", nullptr)));
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        settle();
        screen->findChild<QToolButton *>(QStringLiteral("BotInserir"))->click();
        settle();
        // On this screen the code field takes the supplier number. 99 was not seeded; after the
        // refusal the insertion is still open and 7 can be typed straight away.
        typeInto(screen->editCodigo(), "99");
        QCOMPARE(msgs->script.last(), QStringLiteral("Fornecedor Inexistente ... <Enter>"));
        typeInto(screen->editCodigo(), "7");
        // Proposed from the designation handed to the factory, then typed over with the supplier's
        // own wording.
        QCOMPARE(edit("DESIGNACAO")->text(), QStringLiteral("Artigo um"));
        typeInto(edit("DESIGNACAO"), "Agua");
        typeInto(edit("VOSREF"), "REF-7");
        typeInto(edit("PRECO"), "3,25");
        backToList();
        QCOMPARE(ctest::value("SELECT PRECO FROM STKARTGFORN WHERE CODARTG = 'A1' AND CODFORN = 7").toDouble(), 3.25);
        // NOME was not typed; it comes from the supplier's record.
        QCOMPARE(ctest::value("SELECT NOME FROM STKARTGFORN WHERE CODARTG = 'A1' AND CODFORN = 7").toString(),
                 QStringLiteral("Fornecedor Sete"));
        // The same supplier twice for one article is refused.
        screen->findChild<QToolButton *>(QStringLiteral("BotInserir"))->click();
        settle();
        typeInto(screen->editCodigo(), "7");
        QCOMPARE(msgs->script.last(), QStringLiteral("FORNECEDOR JÁ FOI ABERTO ... <ENTER>"));
        // Still one row: the refused duplicate left nothing behind.
        QCOMPARE(ctest::count("STKARTGFORN"), 1);
    }

    void deliveryPlaceProposesNumberAndIdentification()
    {
        ctest::grant("Locais Entrega (Clientes)");
        ctest::seedCustomer(5, "COMPANHIA DE DISTRIBUICAO DO NORTE LIMITADA");
        // The gap after 2 is deliberate. The number proposed below is 6, the highest plus one; the
        // first free number would be 3 and the row count plus one would be 4.
        for (int c : {1, 2, 5})
            ctest::exec("INSERT INTO LOCDESCARGA (CLINRO, CODIGO, IDENTIFICACAO) VALUES (5, :C, 'X')", {{":C", c}});
        ctest::seedPostal();
        openScreen(createDeliveryPlacesScreen(nullptr));
        QCOMPARE(screen->dataset()->rowCount(), 3);
        screen->findChild<QToolButton *>(QStringLiteral("BotInserir"))->click();
        settle();
        QCOMPARE(screen->editCodigo()->text(), QStringLiteral("6"));
        // The customer's name has 43 characters and only the first 34 are proposed. The cut falls
        // between words, so no trailing space may remain.
        QCOMPARE(edit("IDENTIFICACAO")->text(), QStringLiteral("COMPANHIA DE DISTRIBUICAO DO NORTE"));
        typeInto(screen->editCodigo(), "2");
        QCOMPARE(msgs->script.last(), QStringLiteral("LOCAL DE DESCARGA JÁ FOI ABERTO ... <ENTER>"));
        // As with articles, a code already in use ends the insertion, so Insert is pressed again.
        screen->findChild<QToolButton *>(QStringLiteral("BotInserir"))->click();
        settle();
        // One above the upper bound of 9999. A code out of range leaves the insertion open, and 6
        // is typed next without a new Insert.
        typeInto(screen->editCodigo(), "10000");
        QCOMPARE(msgs->script.last(), QStringLiteral("Código Inválido INVÁLIDO... DIGITE DE [1] a [9999]"));
        typeInto(screen->editCodigo(), "6");
        edit("IDENTIFICACAO")->setFocus();   // the proposal kept: Enter only
        QTest::keyClick(edit("IDENTIFICACAO"), Qt::Key_Return);
        settle();
        typeInto(edit("MORADA1"), "Rua A");
        typeInto(edit("MORADA2"), "");
        const int beeps = msgs->script.beeps;
        // A refused postal code beeps and empties the field, so the wrong text cannot be stored by
        // leaving it there.
        typeInto(edit("CODPOSTAL"), "9999-999");
        QVERIFY(msgs->script.beeps > beeps);
        QVERIFY(edit("CODPOSTAL")->text().isEmpty());
        typeInto(edit("CODPOSTAL"), "4700-001");
        backToList();
        // The proposed identification was accepted with Enter alone, so this shows that a proposal
        // is stored just like typed text.
        QCOMPARE(ctest::value("SELECT IDENTIFICACAO FROM LOCDESCARGA WHERE CLINRO = 5 AND CODIGO = 6").toString(),
                 QStringLiteral("COMPANHIA DE DISTRIBUICAO DO NORTE"));
        QCOMPARE(ctest::value("SELECT CODPOSTAL FROM LOCDESCARGA WHERE CLINRO = 5 AND CODIGO = 6").toString(), QStringLiteral("4700-001"));
    }

    void familyInUseIsNotDeleted()
    {
        ctest::grant("Familias de Artigos");
        ctest::exec("INSERT INTO FAMILIAS (FAMILIA) VALUES ('BEBIDAS')");
        // The article refers to the family by its name, and this single reference is the 1 that
        // the refusal counts.
        ctest::exec("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA) VALUES ('A1', 'Agua', '2', 'BEBIDAS')");
        openScreen(createArticleFamiliesScreen(nullptr));
        screen->botDelete()->click();
        settle();
        // Looks for just the part that names the table in use and its number of rows; the rest of
        // the wording is free to change.
        QVERIFY(msgs->script.last().contains(QStringLiteral("artigos (1)")));
        QCOMPARE(ctest::count("FAMILIAS"), 1);
    }

    void discountsAndVehiclesPrint()
    {
        ctest::grant("Descontos de Mercadorias");
        ctest::exec("INSERT INTO DESCMERC (CODIGO, DESC01, DESC02, DESC03, DESC04, DESCRI) VALUES (1, 10, 5, 0, 0, 'Revenda')");
        openScreen(createMerchandiseDiscountsScreen(nullptr));
        // The discounts apply one after the other: 100 less 10 percent is 90, less 5 percent is
        // 85.5, a combined discount of 14.5 percent and not 15. The two zeros change nothing.
        QVERIFY(screen->findChild<QLabel *>("Label_DescCombinado")->text().contains(QStringLiteral("14,500")));
        // The report is built from the open screen and only laid out, so its text can be searched
        // without a printer.
        auto printed = merchandiseDiscountReport(*screen)->layout();
        QVERIFY(printed.hasText(0, QStringLiteral("Descontos de Mercadorias")));
        QVERIFY(printed.hasText(0, QStringLiteral("% DESC.04")));
        QVERIFY(printed.hasText(0, QStringLiteral("Revenda")));
        // A percentage above 100 is refused.
        screen->findChild<QToolButton *>(QStringLiteral("BotInserir"))->click();
        settle();
        // Code 1 is taken by the seeded row, so 2 gets past the code check and the percentage is
        // reached.
        typeInto(screen->editCodigo(), "2");
        typeInto(edit("DESC01"), "120");
        QCOMPARE(msgs->script.last(), QStringLiteral("Percentagem Inválida ... (0 a 100)"));

        ctest::grant("Viaturas");
        ctest::exec("INSERT INTO VIATURAS (VIATURA, MARCA, MODELO, CONDUTOR1) VALUES ('12-AB-34', 'Marca', 'Modelo', 'Rui')");
        // `screen` now holds the vehicles screen; the discounts screen and its unfinished
        // insertion are not used after this point.
        openScreen(createVehiclesScreen(nullptr));
        auto vehicles = vehicleReport(*screen)->layout();
        QVERIFY(vehicles.hasText(0, QStringLiteral("Condutores do Veículo")));
        QVERIFY(vehicles.hasText(0, QStringLiteral("12-AB-34")));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its generated moc code has to be included
// here at the end, after the class is complete.
RZ_TEST_MAIN(tst_articles_screens, TstArticlesScreens)
#include "tst_articles_screens.moc"
