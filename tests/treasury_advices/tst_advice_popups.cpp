// The supplier payment screens' look-ups and pop-up menus walked as the user reaches them, each
// screen opened by its menu command: the payment's supplier searches, "Seleccionar Tipo de
// Documento", "Próximo Cheque", the bank's "Procurar", "Efectuar Pagamento" on the list, and
// "Terminar" in the IRS and observations dialogs of the close; the IRS map's and the issued
// cheques' supplier searches (the cheques' name field searching for the supplier number entered
// last). Every read runs on the database.
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "commercial/tables/rules/lookup_lists.h"
#include "common/tables/rules/reference_tables.h"
#include "fixture.h"
#include "shell/rules/form_codes.h"
#include "shell/rules/rights.h"
#include "tests/support/lookup_walk.h"
#include "tests/support/screens.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/accounts/rules/advices/advices.h"
#include "treasury/accounts/screens/advices/advice_commands.h"
#include "treasury/accounts/screens/cheques_letters/cheque_letter_commands.h"
#include "treasury/banks/rules/bank_tables.h"

using namespace rz;
using namespace rz::treasury::accounts;
using namespace fx;
using test::byKey;
using test::byMenu;
using test::PopupBy;

// Each test opens one screen through test::onScreen and works it inside a lambda. A failing
// QVERIFY or QCOMPARE there returns from the lambda alone, not from the test. The databases are
// made once for the class, while their rows, the rights and the scripted messages are renewed for
// each test.
class TstAdvicePopups : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    // Answers the program's message boxes and records them; a fresh one per test keeps shown and
    // last() free of earlier messages.
    std::unique_ptr<test::ScriptedMessages> msgs;

private slots:
    // The databases must exist before the first init(), which already writes to them, and the
    // commands must be registered before a test opens a screen by its form code.
    void initTestCase()
    {
        dbs = test::indexedDatabases(kToday);
        registerAdviceCommands();
        registerChequeAndLetterCommands();
    }
    // APLICACAODET is in the general database and not in reset()'s list, so it is emptied here.
    // Rights are cleared as well, which is why irsMap() and issuedCheques() each grant their own
    // before opening the screen.
    void init()
    {
        reset();
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        session::CodAplicacao = QStringLiteral("RUDEZO");
        rights::clearGrants();
        msgs = std::make_unique<test::ScriptedMessages>();
    }
    // Runs after a failed test too. Without it, init() would build the next ScriptedMessages while
    // the old one was still alive.
    void cleanup() { msgs.reset(); }

    // An advice paying supplier 1's only invoice, every field reached by its look-up, closed with
    // IRS withheld and an observation, each dialog ended by its "Terminar" entry.
    void payment()
    {
        document(1, 1, 1, 100);
        QVERIFY(test::onScreen(forms::supplierAdvices, [&](QDialog *s) {
            test::LookupAnswers answers;
            // Focus moves while events are handled, so the check is retried for a while instead of
            // being made once.
            QTRY_COMPARE(test::focusIn(s), test::child<QWidget>(s, "Edit_DatAviso"));
            test::enterIn(s, QStringLiteral("15/06/2024"));
            test::enterIn(s);
            QTRY_COMPARE(test::focusIn(s), test::child<QWidget>(s, "Edit_FrnNro"));
            test::menusShow(s, {{"Edit_FrnNro", {QStringLiteral("Procura Simples"), QStringLiteral("Procura Alfabética")}}});
            // The choice is set before the walk, because the look-up opens and must be answered
            // while walk() is running.
            answers.choose(QStringLiteral("CODIGO"), 1);
            // A step gives the field to start from, the way the pop-up is called, the SQL the
            // look-up must run, and the field and text expected afterwards.
            test::walk(s, answers,
                       {{"Edit_FrnNro", byKey(QKeySequence(Qt::CTRL | Qt::Key_Insert)), suppliersByNameLookupSql(), "Edit_FrnNro", QStringLiteral("1")}});
            QTRY_COMPARE(test::focusIn(s), test::child<QWidget>(s, "Edit_TipDoc"));   // checked at once: on to the type
            test::menusShow(s, {{"Edit_TipDoc", {QStringLiteral("Seleccionar Tipo de Documento")}}});
            // The choice of CODIGO 1 made for the supplier is still in force and here picks
            // settlement type 1, the cheque. The bank look-up further down relies on it in the
            // same way.
            test::walk(s, answers,
                       {{"Edit_TipDoc", byKey(QKeySequence(Qt::Key_Insert)), tables::reftables::settlementTypeLookupSql(true), "Edit_TipDoc",
                         QStringLiteral("1")}});
            // "Próximo Cheque" gives back the number last typed in "Nº Doc.".
            auto *number = test::child<QLineEdit>(s, "Edit_DocLiq");
            test::menusShow(s, {{"Edit_DocLiq", {QStringLiteral("Próximo Cheque")}}});
            number->setText(QStringLiteral("CH1"));
            // The number field is left while it still holds "CH1" and is cleared only afterwards.
            // The text found after the walk must therefore come from the menu entry and not be
            // what was typed.
            test::workIn(test::child<QWidget>(s, "Edit_DatDocLiq"));
            number->clear();
            test::walk(s, answers, {{"Edit_DocLiq", byMenu(PopupBy::MenuKey, QStringLiteral("Próximo Cheque")), {}, "Edit_DocLiq", QStringLiteral("CH1")}});
            test::menusShow(s, {{"Edit_BncNro", {QStringLiteral("Procurar")}}});
            test::walk(s, answers,
                       {{"Edit_BncNro", byMenu(PopupBy::RightButton, QStringLiteral("Procurar")), tables::reftables::bankLookupSql(), "Edit_BncNro",
                         QStringLiteral("1")}});
            auto *grid = test::child<QTableView>(s, "DBGrid1");
            QTRY_COMPARE(test::focusIn(s), static_cast<QWidget *>(grid));
            test::menusShow(s, {{"DBGrid1", {QStringLiteral("Efectuar Pagamento")}}});
            // No SQL and no target field are given, as this entry opens no look-up; its effect is
            // the move of focus to "Edit_ValDoc" checked next.
            test::walk(s, answers, {{"DBGrid1", byKey(QKeySequence(Qt::Key_Insert)), {}}});
            QTRY_COMPARE(test::focusIn(s), test::child<QWidget>(s, "Edit_ValDoc"));
            // The close: IRS asked (Yes), then the two dialogs, each ended by its field's "Terminar".
            QStringList dialogs;
            // Both handlers must be in place before the Enter keys below, since a modal dialog
            // holds up the code that opened it and has to be worked from within. Each is tied to
            // its form code, and dialogs records the order in which they ran.
            test::whenModal(
                [&](QWidget *d) {
                    dialogs << d->objectName();
                    test::menusShow(d, {{"Edit_Retensao_Irs", {QStringLiteral("Terminar")}}});
                    test::child<QLineEdit>(d, "Edit_Retensao_Irs")->setText(QStringLiteral("10"));
                    test::walk(d, answers, {{"Edit_Retensao_Irs", byMenu(PopupBy::ShiftF10, QStringLiteral("Terminar")), {}}});
                },
                forms::adviceIrs);
            test::whenModal(
                [&](QWidget *d) {
                    dialogs << d->objectName();
                    test::menusShow(d, {{"Edit_Observ1", {QStringLiteral("Terminar")}}, {"Edit_Observ2", {QStringLiteral("Terminar")}}});
                    test::child<QLineEdit>(d, "Edit_Observ1")->setText(QStringLiteral("Pago por cheque"));
                    // The text is put in the first field but the dialog is ended from the second,
                    // so the stored OBSERV1 also shows that leaving from the other field loses
                    // nothing.
                    test::walk(d, answers, {{"Edit_Observ2", byMenu(PopupBy::RightButton, QStringLiteral("Terminar")), {}}});
                },
                forms::adviceObservations);
            // The one scripted answer is the Yes to the IRS question, and it has to be ready
            // before the close begins.
            msgs->script.answers = {true};
            test::enterIn(s);
            test::enterIn(s);
            // Compares order as well as presence: IRS first, then observations. The handlers hold
            // dialogs and answers by reference, so waiting here also keeps those locals alive
            // until both have run.
            QTRY_COMPARE(dialogs, (QStringList{QLatin1String(forms::adviceIrs), QLatin1String(forms::adviceObservations)}));
            QTRY_COMPARE(msgs->script.last(), QStringLiteral("Liquidação Efectuada !!"));
        }));
        // The advice number is the year followed by a four-digit counter. reset() emptied
        // FRNAVISOPAG, so the first advice of 2024 is 20240001.
        QCOMPARE(advice(20240001, "RETENSAO_IRS").toDouble(), 10.0);
        QCOMPARE(advice(20240001, "OBSERV1"), QStringLiteral("Pago por cheque"));
        QCOMPARE(advice(20240001, "NROCHQ"), QStringLiteral("CH1"));
    }

    void irsMap()
    {
        test::grant(QStringLiteral("RerAre C/C - Fornecedores"), QStringLiteral("Mapa Retensao IRS"));
        QVERIFY(test::onScreen(forms::irsMap, [&](QDialog *s) {
            test::LookupAnswers answers;
            const QStringList searches{QStringLiteral("Procura Simples"), QStringLiteral("Procura Alfabética")};
            test::menusShow(s, {{"Edit_FrnNro1", searches}, {"Edit_FrnNro2", searches}});
            // Both searches fill the same field, so the SQL that was run is what tells a search by
            // number from one by name.
            const QString byNumber = commercial::lookups::partiesByNumber(commercial::PartyKind::Supplier),
                          byName = commercial::lookups::partiesByName(commercial::PartyKind::Supplier);
            // No choice has been set yet, and supplier 1, the lowest number, is expected.
            test::walk(s, answers, {{"Edit_FrnNro1", byKey(QKeySequence(Qt::Key_Insert)), byNumber, "Edit_FrnNro1", QStringLiteral("1")}});
            answers.choose(QStringLiteral("CODIGO"), 3);
            // One choice serves both steps. The second finds 3 already in the field, so there it
            // is the SQL that proves "Procura Simples" ran.
            test::walk(s, answers,
                       {{"Edit_FrnNro2", byKey(QKeySequence(Qt::CTRL | Qt::Key_Insert)), byName, "Edit_FrnNro2", QStringLiteral("3")},
                        {"Edit_FrnNro2", byMenu(PopupBy::ShiftF10, QStringLiteral("Procura Simples")), byNumber, "Edit_FrnNro2", QStringLiteral("3")}});
            answers.choose(QStringLiteral("CODIGO"), 2);
            test::walk(s, answers,
                       {{"Edit_FrnNro1", byMenu(PopupBy::RightButton, QStringLiteral("Procura Alfabética")), byName, "Edit_FrnNro1", QStringLiteral("2")}});
            // Opening the screen and searching must raise no message, which would also catch a
            // refusal for lack of rights.
            QVERIFY(msgs->script.shown.isEmpty());
        }));
    }

    void issuedCheques()
    {
        test::grant(QStringLiteral("RerAre C/C - Fornecedores"), QStringLiteral("Relacao de Cheques Emitidos"));
        QVERIFY(test::onScreen(forms::issuedCheques, [&](QDialog *s) {
            test::LookupAnswers answers;
            const QStringList searches{QStringLiteral("Procura Simples"), QStringLiteral("Procura Alfabética")};
            test::menusShow(s, {{"Edit_FrnNro1", searches}, {"Edit_FrnNro2", searches}, {"Edit_FrnNome", searches}});
            // The search by name takes its SQL from the bank tables here, unlike the IRS map,
            // which uses the commercial look-up.
            const QString byNumber = commercial::lookups::partiesByNumber(commercial::PartyKind::Supplier),
                          byName = treasury::banktables::partyLookupSql(QStringLiteral("F"));
            // From the name, the number entered last takes the supplier chosen.
            answers.choose(QStringLiteral("CODIGO"), 3);
            test::walk(s, answers, {{"Edit_FrnNome", byKey(QKeySequence(Qt::Key_Insert)), byNumber, "Edit_FrnNro2", QStringLiteral("3")}});
            answers.choose(QStringLiteral("CODIGO"), 2);
            // Besides checking its own search, this step makes "Edit_FrnNro1" the number field
            // entered last, which decides where the next two choices land.
            test::walk(s, answers,
                       {{"Edit_FrnNro1", byMenu(PopupBy::RightButton, QStringLiteral("Procura Alfabética")), byName, "Edit_FrnNro1", QStringLiteral("2")}});
            answers.choose(QStringLiteral("CODIGO"), 1);
            // The supplier now goes to the first number, where 1 replaces 2. Each step picks a
            // supplier different from the one already there, so an old value cannot pass for a new
            // one.
            test::walk(s, answers,
                       {{"Edit_FrnNome", byMenu(PopupBy::MenuKey, QStringLiteral("Procura Alfabética")), byName, "Edit_FrnNro1", QStringLiteral("1")}});
            answers.choose(QStringLiteral("CODIGO"), 3);
            // Being in the name field does not count as entering a number, so the target is still
            // "Edit_FrnNro1", where 3 replaces 1.
            test::walk(s, answers, {{"Edit_FrnNome", byKey(QKeySequence(Qt::CTRL | Qt::Key_Insert)), byName, "Edit_FrnNro1", QStringLiteral("3")}});
            QVERIFY(msgs->script.shown.isEmpty());
        }));
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its generated .moc has to be included after
// it, at the end.
RZ_TEST_MAIN(tst_advice_popups, TstAdvicePopups)
#include "tst_advice_popups.moc"
