// What the document and bank code tables do beyond the reference-table pattern: ranges of the
// document types, account kinds, movement types and the banks' accounts.
#include "tables_case.h"
#include "tests/support/test_classes.h"

#include <QTabWidget>

namespace {

// A bank's account chosen in the list of its accounts, by the code the list shows.
void pickAccount(BanksScreen *s, const QString &code)
{
    // Compares the text of column 0, so the code is passed as shown ("0", "1"). When nothing
    // matches, QFAIL marks the test as failed but returns only from this helper, and the test goes
    // on with the old selection.
    auto *list = test::child<QTableView>(s, "DBGrid2");
    for (int row = 0; row < list->model()->rowCount(); ++row)
        if (list->model()->index(row, 0).data().toString() == code)
            return list->setCurrentIndex(list->model()->index(row, 0));
    QFAIL(qPrintable(QStringLiteral("no account %1 in the list").arg(code)));
}

} // namespace

// Checks the screens that add rules of their own to the pattern, with the fixture's helpers (open,
// script, startChange, insertCode) taken from RefTablesCase. QObject must stay the first base, as
// moc requires. The table screens report state(), while BanksScreen is a screen apart with its own
// mode(), so the bank tests compare that instead.
class TstRefTablesDocuments : public QObject, RefTablesCase {
    Q_OBJECT

private slots:
    // QTest finds these three by name among the slots of the Q_OBJECT class, so they are declared
    // here and pass the work on to the base.
    void initTestCase() { startCase(); }
    void cleanupTestCase() { endCase(); }
    void init() { startTest(); }

    // ---- document types --------------------------------------------------------------------

    void settlementTypeRanges_data()
    {
        QTest::addColumn<bool>("suppliers");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        // Each limit is tried from just outside: 0 and 201 around 1 to 200 for customers, 200 and
        // 401 around 201 to 400 for suppliers. The ranges do not overlap, so a code tells which
        // side it belongs to.
        QTest::newRow("customers 0") << false << "0" << "DIGITE DE [1] a [200]";
        QTest::newRow("customers 201") << false << "201" << "DIGITE DE [1] a [200]";
        QTest::newRow("suppliers 200") << true << "200" << "Digite de (201 a 400)";
        QTest::newRow("suppliers 401") << true << "401" << "Digite de (201 a 400)";
    }
    void settlementTypeRanges()
    {
        QFETCH(bool, suppliers);
        QFETCH(QString, code);
        QFETCH(QString, message);
        auto *s = open(suppliers ? createSupplierSettlementTypesScreen(nullptr) : createCustomerSettlementTypesScreen(nullptr));
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotInserir")), Qt::LeftButton);
        settle();
        // With no rows yet the proposal is the start of the range, 201 for suppliers and not 1.
        QCOMPARE(s->editCodigo()->text(), suppliers ? QStringLiteral("201") : QStringLiteral("1"));
        typeEnter(nullptr, code);
        QCOMPARE(script().last(), message);
        // A code out of range is refused in place: the user stays in the field.
        QCOMPARE(QApplication::focusWidget(), s->editCodigo());
    }

    void receiptAndBillExcludeEachOther()
    {
        auto *s = open(createCustomerSettlementTypesScreen(nullptr));
        QVERIFY(!s->findChild<QToolButton *>("BotTipoMov")->isVisible());   // banks not integrated
        // Takes the proposed code, 1 in the empty table, which the count below relies on.
        insertCode(s);
        typeEnter(nullptr, "Cheque");
        typeEnter(nullptr, "CHQ");
        typeEnter(nullptr, "c");
        typeEnter(nullptr, "S");   // receipt
        // A receipt settles the other question by itself: LETRA is set to N and disabled, so Enter
        // passes over it.
        QCOMPARE(s->lineEdit("LETRA")->text(), QStringLiteral("N"));
        QVERIFY(!s->lineEdit("LETRA")->isEnabled());
        // The focus may arrive only after further events are processed, so the check is repeated
        // until it holds or times out.
        QTRY_COMPARE(QApplication::focusWidget(), s->fieldWidget("TIPOPAG"));
        auto *combo = qobject_cast<QComboBox *>(s->fieldWidget("TIPOPAG"));
        // The box is wide enough for what is typed in it.
        QVERIFY2(combo->lineEdit()->width() >= combo->fontMetrics().horizontalAdvance(QStringLiteral("MM")),
                 qPrintable(QString::number(combo->lineEdit()->width())));
        combo->setCurrentText("C");
        // Entering the grid writes the row. DEBCRE was typed as "c" and is looked for as 'C'.
        s->grid()->setFocus();
        settle();
        QCOMPARE(count("LIQDOCPARAM", "CODIGO = 1 AND RECIBO = 'S' AND LETRA = 'N' AND DEBCRE = 'C' AND TIPOPAG = 'C'"), 1);
        // A bill of exchange is no receipt.
        startChange(s, 0);
        // Answering N frees LETRA again. S is then typed there, and the lock works the other way
        // round: RECIBO stays N and is disabled.
        typeEnter(s->lineEdit("RECIBO"), "N");
        QVERIFY(s->lineEdit("LETRA")->isEnabled());
        typeEnter(s->lineEdit("LETRA"), "S");
        QCOMPARE(s->lineEdit("RECIBO")->text(), QStringLiteral("N"));
        QVERIFY(!s->lineEdit("RECIBO")->isEnabled());
    }

    void movementTypesButtonNeedsAccessNotJustARow()
    {
        // With the banks integrated the button is shown; whether it can be used is a separate
        // question, answered by the grant.
        exec("UPDATE PARGER SET BANCOS = 'S'");
        db::exec(db::general(), "DELETE FROM APLICACAODET WHERE PROGRAMA = 'Tipos de Movimentos - Bancos'");
        // The old row is deleted first so that a single one remains. It exists but has N for
        // access, which must leave the button visible and disabled.
        reftest::grant(QStringLiteral("Tipos de Movimentos - Bancos"), QStringLiteral("NNNNNNNNN"));
        auto *s = open(createCustomerSettlementTypesScreen(nullptr));
        QVERIFY(s->findChild<QToolButton *>("BotTipoMov")->isVisible());
        QVERIFY(!s->findChild<QToolButton *>("BotTipoMov")->isEnabled());
    }

    void withBanksIntegratedTheMovementTypeIsChosenBelow()
    {
        exec("UPDATE PARGER SET BANCOS = 'S'");
        // One receipt (R) and one payment (P), so that a list which does not filter would show two
        // rows.
        exec("INSERT INTO TESTIPOMOV (CODIGO, DESIGNACAO, TIPMOV, SIGLA, CLASSIF) VALUES ('DEP', 'Depósito Cheques', 'R', 'Dep', '0'), "
             "('PAG', 'Pagamento', 'P', 'Pag', '0')");
        auto *s = open(createCustomerSettlementTypesScreen(nullptr));
        auto *grid2 = s->findChild<QTableView *>("DBGrid2");
        QCOMPARE(grid2->model()->rowCount(), 1);   // receipts only
        QVERIFY(s->findChild<QToolButton *>("BotTipoMov")->isVisible());
        QVERIFY(s->findChild<QToolButton *>("BotTipoMov")->isEnabled());
        insertCode(s);
        typeEnter(nullptr, "Cheque");
        typeEnter(nullptr, "CHQ");
        typeEnter(nullptr, "C");
        typeEnter(nullptr, "S");
        QTRY_COMPARE(QApplication::focusWidget(), s->fieldWidget("TIPOPAG"));
        qobject_cast<QComboBox *>(s->fieldWidget("TIPOPAG"))->setCurrentText("C");
        // With the banks integrated the row is not finished after the form of payment: the focus
        // goes to the list of movements below, not to the main grid, and BotSelect appears.
        grid2->setFocus();   // leaving the form of payment
        settle();
        auto *select = s->findChild<QToolButton *>("BotSelect");
        QVERIFY(select->isVisible());
        grid2->setCurrentIndex(grid2->model()->index(0, 0));
        // The selection completes the row and saves it: the screen is browsing again although the
        // main grid was not entered.
        QTest::mouseClick(select, Qt::LeftButton);
        settle();
        QCOMPARE(s->state(), RefTableScreen::State::Browsing);
        QCOMPARE(count("LIQDOCPARAM", "CODIGO = 1 AND TIPOMOV = 'DEP'"), 1);
        QCOMPARE(s->findChild<QLabel *>("Label_TipoMov")->text(), QStringLiteral("Depósito Cheques"));
        // The listing shows the movement's designation.
        const auto doc = refTableReport(*s, 0)->layout();
        QVERIFY(doc.hasText(0, "Depósito Cheques", true));
    }

    void parentTableButtonsNeedTheirGrant()
    {
        // Only the grant for countries is taken away. The areas screen must lose its button to
        // them, while the districts screen keeps its button to the areas, whose grant is still
        // there.
        db::exec(db::general(), "DELETE FROM APLICACAODET WHERE PROGRAMA = 'Paises'");
        auto *a = open(createGeographicAreasScreen(nullptr));
        // isHidden() reports the button's own flag, whereas isVisible() would also be false when a
        // parent is not on screen.
        QVERIFY(a->findChild<QToolButton *>("BotPaises")->isHidden());
        auto *d = open(createDistrictsScreen(nullptr));
        QVERIFY(!d->findChild<QToolButton *>("BotZonGeo")->isHidden());
    }

    void situationListingIsPortugueseWhateverTheLanguage()
    {
        exec("INSERT INTO CLB_SITUACAO (CODIGO, SIGLA, DESIGNACAO, ACTIVO) VALUES (1, 'SC', 'Sócio', 'X')");
        auto *s = open(createSituationsScreen(nullptr));
        rz::i18n::setLanguage(1);
        const auto doc = refTableReport(*s, 0)->layout();
        // Restored before the checks, since a failing check leaves the method at once and would
        // otherwise leave English set.
        rz::i18n::setLanguage(0);
        QVERIFY(doc.hasText(0, "Tabela de Situação"));
        QVERIFY(doc.hasText(0, "Activa?"));
        // The line that names the order does follow the language, although the title and the
        // columns do not.
        QVERIFY(doc.hasText(0, "Order By Number"));
    }

    // Each code table prints its own form (title and columns), in English where its form follows the
    // session language and in Portuguese where it never does, and its screen keeps its translated caption.
    void everyTablePrintsItsOwnForm()
    {
        using Make = RefTableScreen *(*)(QWidget *);
        // One row per screen: a new table is covered by adding its factory and the texts expected
        // on its form. Caption and form title are separate texts, as governing bodies shows with
        // "Governing Bodies" on the screen and "Table in Social Organs" on paper.
        const struct {
            Make make;
            const char *caption;   // the screen's title in English; null: not checked
            const char *title;     // the print form's title
            const char *column;    // one of its own column titles
        } tables[] = {
            {createCategoriesScreen, "Table of Categories", "Table of Categories", "Pay Entr. Fee?"},
            {createAdmissionModesScreen, "Table in Modes of Admission", "Table in Modes of Admission", "It compels the Partner"},
            {createSituationsScreen, "Table of Situation", "Tabela de Situação", "Activa?"},
            {createCountriesScreen, "Country Table", "Country Table", "Country Dialling Code"},
            {createGeographicAreasScreen, "Table of Geographic Areas/Zones", "Table of Geographic Areas/Zones", "Country"},
            {createDistrictsScreen, "Table of Districts/Provinces/States", "Table of Districts/Provinces/States",
             "Geographic Area/Zone"},
            {createPostalCodesScreen, "Table of Postal Codes", "Table of Postal Codes", "Postal Code"},
            {createGoverningBodiesScreen, "Governing Bodies", "Table in Social Organs", "Designation"},
            {createDocumentTypesScreen, nullptr, "Documentos de C/Corrente, Clientes", "Vencimento ?"},
            {createAccountKindsScreen, "Account Types", "Tipos de Conta", "Tipo de Conta"},
            {createCustomerSettlementTypesScreen, nullptr, "Documentos de Liquidação, Clientes", "Recibo?"},
            {createSupplierSettlementTypesScreen, nullptr, "Documentos de Liquidação, Fornecedores", "Tipo Pagam."},
            {createMovementTypesScreen, nullptr, "Tipos de Movimentos (Tesouraria)", "Descrição do Campo"},
        };
        // Set before the loop because the captions are compared as the screens are built.
        rz::i18n::setLanguage(1);
        for (const auto &t : tables) {
            // Each pass replaces the screen of the one before, so `s` is valid only within its
            // pass.
            auto *s = open(t.make(nullptr));
            if (t.caption)
                QCOMPARE(s->windowTitle(), QString::fromUtf8(t.caption));
            const auto doc = refTableReport(*s, 0)->layout();
            // The title is passed on as the failure text, which tells which table of the loop went
            // wrong.
            QVERIFY2(doc.hasText(0, QString::fromUtf8(t.title)), t.title);
            QVERIFY2(doc.hasText(0, QString::fromUtf8(t.column), true), t.column);
        }
        rz::i18n::setLanguage(0);
    }

    void settlementTypesNeedTheYearsParameters()
    {
        exec("DELETE FROM PARGER");
        // Shown by hand and not with open(), which is meant for a screen that stays: this one
        // reports the missing parameters and closes itself.
        auto *s = createCustomerSettlementTypesScreen(nullptr);
        // Hands the screen to the fixture, which deletes it later.
        screen.reset(s);
        s->show();
        QVERIFY(script().last().startsWith(QStringLiteral("Parâmetros Gerais Inexistentes (Facturação) ...")));
        QVERIFY(script().last().contains(QStringLiteral("Tabelas > Parâmetros Gerais")));
        // The screen closes in a later pass of the event loop, so the check waits for it.
        QTRY_VERIFY(!s->isVisible());
    }

    void currentAccountTypesRangeAndWriteOnClose()
    {
        exec("INSERT INTO CCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (1, 'Factura', 'FT', 'D', 'S', 'N')");
        auto *s = open(createDocumentTypesScreen(nullptr));
        // 0 and 1000 lie just outside the range 1 to 999. Each round cancels its insert, so the
        // next one starts from browsing.
        for (const char *bad : {"0", "1000"}) {
            QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotInserir")), Qt::LeftButton);
            settle();
            script().clear();
            typeEnter(nullptr, bad);
            QCOMPARE(script().last(), QStringLiteral("DIGITE DE [1] a [999]"));
            QTest::mouseClick(s->botCancelar(), Qt::LeftButton);
            settle();
        }
        // The upper limit itself is accepted and the insert goes on.
        insertCode(s, "999");
        QCOMPARE(s->state(), RefTableScreen::State::Inserting);
        script().clear();
        typeEnter(nullptr, "Nota");
        typeEnter(nullptr, "");   // empty sigla
        QCOMPARE(script().last(), QStringLiteral("A SIGLA DO MOVIMENTO DEVERÁ SER PREEENCHIDA"));
        QTest::mouseClick(s->botCancelar(), Qt::LeftButton);
        settle();
        // What closing writes is checked first: a refused value keeps the screen open on it.
        startChange(s, 0);
        // setText() does not leave the field, so the check made on leaving has not run yet.
        // Closing has to make it, or the X would be stored.
        s->lineEdit(QStringLiteral("DEBCRE"))->setText(QStringLiteral("X"));   // typed, the field not left
        script().clear();
        s->close();
        settle();
        QVERIFY(s->isVisible());
        QCOMPARE(script().last(), QStringLiteral("DIGITE \"D\" OU \"C\" ... <ENTER>"));
        // The screen does more than stay open: it takes the user to the field with the refused
        // value.
        QTRY_COMPARE(QApplication::focusWidget(), s->lineEdit(QStringLiteral("DEBCRE")));
        QCOMPARE(count("CCDOCPARAM", "DEBCRE = 'X'"), 0);
        QTest::mouseClick(s->botCancelar(), Qt::LeftButton);
        settle();
        // A change left by closing the screen is written.
        startChange(s, 0);
        typeEnter(nullptr, "Fact.Rec");
        typeEnter(nullptr, "FR");
        typeEnter(nullptr, "d");   // stored upper case
        // BitTerminar is disabled during a change, so the window is closed directly. Here closing
        // saves valid values without a question, where the governing bodies screen asks whether to
        // drop them.
        QVERIFY(!s->findChild<QPushButton *>(QStringLiteral("BitTerminar"))->isEnabled());
        s->close();
        settle();
        QCOMPARE(count("CCDOCPARAM", "CNTDESCRI = 'Fact.Rec' AND CNTSIGLA = 'FR' AND DEBCRE = 'D'"), 1);
    }

    // ---- account kinds, movement types -----------------------------------------------------

    void accountKindCodes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");   // empty: accepted as kind `kind`
        QTest::addColumn<QString>("kind");
        QTest::newRow("existing kind") << "5" << "Registo já Existe ... <ENTER>" << "";
        QTest::newRow("a letter") << "A" << "Digite de [0] a [9]" << "";
        // Only the first character counts: "12" becomes kind 1, which is free because the seeded
        // kinds are 0 and 5.
        QTest::newRow("12 is kind 1") << "12" << "" << "1";
    }
    void accountKindCodes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, kind);
        exec("INSERT INTO BANCOSTABSALDOS (CLASSIF, SALDO_DESCRI) VALUES ('0', 'Depósitos Ordem'), ('5', 'Prazo')");
        auto *s = open(createAccountKindsScreen(nullptr));
        QVERIFY(s->findChild<QToolButton *>(QStringLiteral("BotInserir"))->isVisible());   // no grant row of its own
        insertCode(s, typed);
        if (!message.isEmpty()) {
            QCOMPARE(script().last(), message);
            // A refused code creates no kind, so the description is typed only for the accepted
            // row.
            return;
        }
        typeEnter(nullptr, "Caucao");
        QCOMPARE(count("BANCOSTABSALDOS", "CLASSIF = :K AND SALDO_DESCRI = 'Caucao'", {{":K", kind}}), 1);
    }

    void movementTypeDefaultsCodeAndCounterMovement()
    {
        // Kind 0 must exist, since the new movement type keeps it as its account kind below.
        exec("INSERT INTO BANCOSTABSALDOS (CLASSIF, SALDO_DESCRI) VALUES ('0', 'Depósitos Ordem')");
        exec("INSERT INTO TESTIPOMOV (CODIGO, DESIGNACAO, TIPMOV, SIGLA, CLASSIF, REFLEX) VALUES ('DEP', 'Depósito', 'R', 'Dep', '0', '')");
        auto *s = open(createMovementTypesScreen(nullptr));
        insertCode(s, "abcd");
        // The code is put in upper case and cut to three characters: "abcd" becomes "ABC".
        QCOMPARE(s->editCodigo()->text(), QStringLiteral("ABC"));
        typeEnter(nullptr, "Transferencia");
        typeEnter(nullptr, "Transf");
        typeEnter(nullptr, "p");
        enter();                       // field caption
        enter();                       // account kind "0" kept
        // A counter-movement must be the code of an existing type; here those are reached through
        // DEP, and ZZZ is not among them.
        typeEnter(nullptr, "ZZZ");     // no such counter-movement
        QCOMPARE(script().last(), QStringLiteral("Movimento de Reflexao Inválido"));
        typeEnter(nullptr, "");        // none is fine
        s->grid()->setFocus();
        settle();
        // The two AFECTA fields and DESCACTIVAR_AUTO were not typed, so N, N and S are the
        // defaults the screen gives a new type. The "p" typed above is stored as P.
        QCOMPARE(count("TESTIPOMOV", "CODIGO = 'ABC' AND CLASSIF = '0' AND AFECTA_DEPOSITO = 'N' AND AFECTA_PLAFOND = 'N' "
                                     "AND DESCACTIVAR_AUTO = 'S' AND TIPMOV = 'P'"), 1);
        // A type that is another's counter-movement is not deleted while it is.
        exec("UPDATE TESTIPOMOV SET REFLEX = 'ABC' WHERE CODIGO = 'DEP'");
        // Puts the dataset on ABC, as the delete acts on the current row.
        s->dataset()->locate({"CODIGO"}, {"ABC"});
        // The deletion is confirmed and refused all the same, so the last message is the refusal;
        // its "1 registos" is the DEP row.
        script().answers = {true};
        QTest::mouseClick(s->botDelete(), Qt::LeftButton);
        QCOMPARE(script().last(),
                 QStringLiteral("Código em uso em Tipos de movimento de tesouraria (1 registos): não pode ser eliminado ... <Enter>"));
        QCOMPARE(count("TESTIPOMOV", "CODIGO = 'ABC'"), 1);
        // Once no type refers to ABC, the same click and the same answer delete it.
        exec("UPDATE TESTIPOMOV SET REFLEX = '' WHERE CODIGO = 'DEP'");
        s->dataset()->locate({"CODIGO"}, {"ABC"});
        script().answers = {true};
        QTest::mouseClick(s->botDelete(), Qt::LeftButton);
        QCOMPARE(count("TESTIPOMOV", "CODIGO = 'ABC'"), 0);
    }

    // ---- banks -----------------------------------------------------------------------------

    void bankCodesAndAccountZero()
    {
        exec("INSERT INTO BANCOSTABSALDOS (CLASSIF, SALDO_DESCRI) VALUES ('0', 'Depósitos Ordem'), ('1', 'Prazo')");
        auto *s = open(new BanksScreen);
        // The kinds' buttons follow the kinds table: with 0 and 1 seeded the first two are shown
        // and the third is hidden. The tooltip comes from the kind's description.
        QVERIFY(!s->findChild<QToolButton *>(QStringLiteral("BotSaldo0"))->isHidden());
        QVERIFY(!s->findChild<QToolButton *>(QStringLiteral("BotSaldo1"))->isHidden());
        QVERIFY(s->findChild<QToolButton *>(QStringLiteral("BotSaldo2"))->isHidden());
        QVERIFY(!s->findChild<QToolButton *>(QStringLiteral("BotSaldo1"))->isEnabled());   // only while a bank is changed
        QCOMPARE(s->findChild<QToolButton *>(QStringLiteral("BotSaldo1"))->toolTip(), QStringLiteral("Prazo"));
        // Zero, a negative number and 100000, one above the highest code allowed.
        for (const char *bad : {"0", "-5", "100000"}) {
            QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotInserir")), Qt::LeftButton);
            settle();
            script().clear();
            typeEnter(nullptr, bad);
            QCOMPARE(script().last(), QStringLiteral("Digite DE [1...99999]"));
            QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotCancelar")), Qt::LeftButton);
            settle();
        }
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotInserir")), Qt::LeftButton);
        settle();
        // The highest code is accepted and the focus moves on to the name.
        typeEnter(nullptr, "99999");
        QCOMPARE(QApplication::focusWidget(), s->edit("Edit_Nome"));
        typeEnter(nullptr, "Banco Exemplo");
        typeEnter(nullptr, "BEX");
        s->grid()->setFocus();   // the save point; the reconciled balance was left empty
        settle();
        QCOMPARE(s->mode(), BanksScreen::Browsing);
        // A balance left empty is stored as 0, not as null.
        QCOMPARE(count("BANCOS", "CODIGO = 99999 AND SALDO_RECON = 0"), 1);
        // Saving the bank also creates its account "0", described with the text of kind 0.
        QCOMPARE(count("BANCOSSALDOS", "CODIGO = 99999 AND CLASSIF = '0' AND SALDO_DESCRI = 'Depósitos Ordem'"), 1);
        // The first 19 characters are the date and time up to the seconds (10 + 1 + 8), which
        // drops any fraction the database adds. Only the day is compared, so the time of the run
        // does not matter.
        QCOMPARE(QDateTime::fromString(reftest::value("SELECT DATABE FROM BANCOSSALDOS WHERE CODIGO = 99999").toString().left(19),
                                       Qt::ISODate).date(),
                 QDate::currentDate());

        // Closing writes the pending bank, checked first: without its sigla the screen stays open
        // on the sigla; Cancel then lets it close with nothing written.
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotInserir")), Qt::LeftButton);
        settle();
        typeEnter(nullptr, "7");
        typeEnter(nullptr, "Banco Sete");
        s->close();
        settle();
        QVERIFY(s->isVisible());
        // The name was given but the sigla was not, so closing stops there and code 7 is not
        // written.
        QTRY_COMPARE(QApplication::focusWidget(), s->edit("Edit_Sigla"));
        QCOMPARE(count("BANCOS", "CODIGO = 7"), 0);
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotCancelar")), Qt::LeftButton);
        settle();
        s->close();
        settle();
        QVERIFY(!s->isVisible());
        QCOMPARE(count("BANCOS", "CODIGO = 7"), 0);
    }

    // A new bank's accounts open right away: a kind chosen while the bank is typed saves it first
    // (with its account "0") and opens the account; after a save the kinds stay usable.
    void newBankAccountsOpenAfterItsFirstSave()
    {
        exec("INSERT INTO BANCOSTABSALDOS (CLASSIF, SALDO_DESCRI) VALUES ('0', 'Depósitos Ordem'), ('1', 'Prazo')");
        auto *s = open(new BanksScreen);
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotInserir")), Qt::LeftButton);
        settle();
        QVERIFY(!s->findChild<QToolButton *>(QStringLiteral("BotSaldo1"))->isEnabled());   // no code yet
        typeEnter(nullptr, "900");
        QVERIFY(s->findChild<QToolButton *>(QStringLiteral("BotSaldo1"))->isEnabled());
        typeEnter(nullptr, "Caixa");
        typeEnter(nullptr, "CX");
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotSaldo1")), Qt::LeftButton);
        settle();
        QCOMPARE(count("BANCOS", "CODIGO = 900"), 1);
        // Two accounts: "0", which comes with the bank, and "1", which the button opened.
        QCOMPARE(count("BANCOSSALDOS", "CODIGO = 900"), 2);
        // The bank has a row now, so the insert goes on as a change.
        QCOMPARE(s->mode(), BanksScreen::Changing);
        QCOMPARE(s->edit("Edit_Classif")->text(), QStringLiteral("1"));
        QVERIFY(s->edit("Edit_GesConta")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), s->edit("Edit_GesConta"));
        // Commits the account before the second half starts from browsing.
        s->grid()->setFocus();
        settle();
        QCOMPARE(s->mode(), BanksScreen::Browsing);

        // Saved by entering the list: its kinds open at once.
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotInserir")), Qt::LeftButton);
        settle();
        typeEnter(nullptr, "1");
        typeEnter(nullptr, "Banco Um");
        typeEnter(nullptr, "B1");
        s->grid()->setFocus();
        settle();
        QCOMPARE(count("BANCOSSALDOS", "CODIGO = 1"), 1);
        QVERIFY(s->findChild<QToolButton *>(QStringLiteral("BotSaldo1"))->isEnabled());
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotSaldo1")), Qt::LeftButton);
        settle();
        // Here the click comes while browsing, and it starts the change of the bank by itself.
        QCOMPARE(s->mode(), BanksScreen::Changing);
        QCOMPARE(count("BANCOSSALDOS", "CODIGO = 1"), 2);
        QCOMPARE(s->edit("Edit_Classif")->text(), QStringLiteral("1"));
        // Leaves nothing pending when the screen is taken down.
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotCancelar")), Qt::LeftButton);
        settle();
    }

    void bankAccountDetailsAreWrittenAndDeletesKeepAccountZero()
    {
        exec("INSERT INTO BANCOSTABSALDOS (CLASSIF, SALDO_DESCRI) VALUES ('0', 'Depósitos Ordem'), ('1', 'Prazo')");
        // Written directly, so the bank starts without an account; the screen has to add the
        // missing "0" when it shows the bank.
        exec("INSERT INTO BANCOS (CODIGO, NOME, SIGLA, SALDO_RECON, SALDO_DISPONIVEL) VALUES (1, 'Banco Um', 'B1', 0, 500)");
        auto *s = open(new BanksScreen);
        QCOMPARE(count("BANCOSSALDOS", "CODIGO = 1 AND CLASSIF = '0'"), 1);   // ensured when shown
        // Change the bank: account 1 is opened and its details typed, then the grid entered.
        s->grid()->setFocus();
        settle();
        // Enter on the grid starts the change, and the kinds' buttons can then be used.
        enter();
        QCOMPARE(s->mode(), BanksScreen::Changing);
        QVERIFY(s->findChild<QToolButton *>(QStringLiteral("BotSaldo1"))->isEnabled());
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotSaldo1")), Qt::LeftButton);
        settle();
        // The account's row is created as soon as its button is clicked, before any detail is
        // typed.
        QCOMPARE(count("BANCOSSALDOS", "CODIGO = 1 AND CLASSIF = '1'"), 1);
        s->edit("Edit_GesConta")->setText("Rui Sousa");
        s->edit("Edit_Nib")->setText("003500000000000000000");
        // Typed with a decimal comma and expected in the database as the number 1500.5.
        s->edit("Edit_SaldoIni")->setText("1500,50");
        // setText() does not emit editingFinished(), the signal that typing and leaving a field
        // would send, so it is emitted by hand for each field before saving.
        for (const char *n : {"Edit_GesConta", "Edit_Nib", "Edit_SaldoIni"})
            emit s->edit(n)->editingFinished();
        // Meanwhile a posting changes the bank's available balance: it must survive the save.
        exec("UPDATE BANCOS SET SALDO_DISPONIVEL = 750 WHERE CODIGO = 1");
        s->grid()->setFocus();
        settle();
        QCOMPARE(s->mode(), BanksScreen::Browsing);
        QCOMPARE(count("BANCOSSALDOS", "CODIGO = 1 AND CLASSIF = '1' AND GESTORCONTA = 'Rui Sousa' "
                                       "AND NIB = '003500000000000000000' AND SALDO_INICIAL = 1500.5"), 1);
        // Still 750 and not the 500 read when the screen was opened: the save must not write back
        // a balance it only displayed.
        QCOMPARE(reftest::value("SELECT SALDO_DISPONIVEL FROM BANCOS WHERE CODIGO = 1").toDouble(), 750.0);
        // Brings the second page of the tabs to the front, so that it is the one in the picture.
        test::child<QTabWidget>(s, "TB")->setCurrentIndex(1);
        settle();
        QVERIFY(s->grab().toImage().save(QDir(QCoreApplication::applicationDirPath()).filePath(
            QStringLiteral("../tfacf1011_%1.png").arg(test::backendName()))));
        // Account "0" cannot be deleted; account 1 can.
        pickAccount(s, "0");
        // The answer is Yes, so it is the rule about account "0" that stops the deletion and not
        // the user.
        script().answers = {true};
        s->eliminarConta();
        QCOMPARE(script().last(), QStringLiteral("Não pode eliminar a Conta de Depósitos à Ordem"));
        QCOMPARE(count("BANCOSSALDOS", "CODIGO = 1"), 2);
        pickAccount(s, "1");
        script().answers = {true};
        s->eliminarConta();
        // Account "0" is what remains.
        QCOMPARE(count("BANCOSSALDOS", "CODIGO = 1"), 1);
        // Deleting the bank takes its accounts along.
        script().answers = {true};
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotDelete")), Qt::LeftButton);
        QCOMPARE(count("BANCOS"), 0);
        QCOMPARE(count("BANCOSSALDOS"), 0);
    }

    // The bank and its accounts are written in one transaction: an account that cannot be
    // written leaves the bank's change unwritten too; a new bank comes with its account "0".
    void bankAndAccountsAreOneWrite()
    {
        exec("INSERT INTO BANCOSTABSALDOS (CLASSIF, SALDO_DESCRI) VALUES ('0', 'Depósitos Ordem')");
        exec("INSERT INTO BANCOS (CODIGO, NOME, SIGLA, SALDO_RECON, SALDO_DISPONIVEL) VALUES (1, 'Banco Um', 'B1', 0, 0)");
        // Another program's rule: an account manager called "FALHA" is refused by the database.
        if (test::wantPostgres()) {
            // PostgreSQL needs a function for the trigger to call, while the other branch puts the
            // condition and RAISE(ABORT) in the trigger itself. Both fire on UPDATE only, so the
            // screen can still insert account "0" when it shows the bank.
            db::execScript(db::club(), {"CREATE FUNCTION RZ_FALHA() RETURNS trigger AS $$ BEGIN IF NEW.GESTORCONTA = 'FALHA' THEN "
                                        "RAISE EXCEPTION 'falha'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql",
                                        "CREATE TRIGGER RZ_FALHA BEFORE UPDATE ON BANCOSSALDOS FOR EACH ROW EXECUTE FUNCTION RZ_FALHA()"});
        } else {
            db::execScript(db::club(), {"CREATE TRIGGER RZ_FALHA BEFORE UPDATE ON BANCOSSALDOS WHEN NEW.GESTORCONTA = 'FALHA' "
                                        "BEGIN SELECT RAISE(ABORT, 'falha'); END"});
        }
        auto *s = open(new BanksScreen);
        s->grid()->setFocus();
        settle();
        enter();
        QCOMPARE(s->mode(), BanksScreen::Changing);
        // The bank's own change is valid. It is made together with the failing account so that a
        // partial write would show up as a changed name.
        s->edit("Edit_Nome")->setText("Banco Mudado");
        emit s->edit("Edit_Nome")->editingFinished();
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotSaldo0")), Qt::LeftButton);
        settle();
        s->edit("Edit_GesConta")->setText("FALHA");
        emit s->edit("Edit_GesConta")->editingFinished();
        script().clear();
        // Called directly rather than by entering the grid, to get the result of the save.
        QVERIFY(!s->save());
        // The database's words only as the message's detail.
        QVERIFY(!script().shown.isEmpty());
        QVERIFY2(script().shown.last().detail.contains(QStringLiteral("falha")), qPrintable(script().shown.last().detail));
        // The message itself is worded for the user, without the text raised by the trigger.
        QVERIFY(!script().last().contains(QStringLiteral("falha")));
        QCOMPARE(count("BANCOS", "NOME = 'Banco Um'"), 1);   // nothing of the bank written either
        s->edit("Edit_GesConta")->setText("Rui Sousa");
        emit s->edit("Edit_GesConta")->editingFinished();
        // The failed save kept the typed values, so correcting the manager is enough: the name
        // changed earlier is written now, together with the account.
        QVERIFY(s->save());
        QCOMPARE(count("BANCOS", "NOME = 'Banco Mudado'"), 1);
        QCOMPARE(count("BANCOSSALDOS", "CODIGO = 1 AND CLASSIF = '0' AND GESTORCONTA = 'Rui Sousa'"), 1);
        // The trigger belongs to the schema and would outlast the rows of this test. In PostgreSQL
        // it goes before the function, which cannot be dropped while the trigger depends on it.
        if (test::wantPostgres())
            db::execScript(db::club(), {"DROP TRIGGER RZ_FALHA ON BANCOSSALDOS", "DROP FUNCTION RZ_FALHA()"});
        else
            db::execScript(db::club(), {"DROP TRIGGER RZ_FALHA"});
    }

    void missingKindZeroIsReportedAndNoAccountCreated()
    {
        // The bank is there but no kind is seeded, so account "0" has no kind to take its
        // description from.
        exec("INSERT INTO BANCOS (CODIGO, NOME, SIGLA) VALUES (1, 'Banco Um', 'B1')");
        // Opening is enough: the screen tries to add the missing account when it shows the bank,
        // reports the missing kind and creates nothing.
        open(new BanksScreen);
        QCOMPARE(script().last(), QStringLiteral("Código Inválido, Tabela de Saldos - < 0 >"));
        QCOMPARE(count("BANCOSSALDOS"), 0);
    }
};

RZ_TEST_CLASS(tst_reftables_tables, TstRefTablesDocuments)
#include "tst_reftables_documents.moc"
