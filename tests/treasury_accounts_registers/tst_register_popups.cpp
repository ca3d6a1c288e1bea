// The register screens' look-ups and pop-up menus walked as the user reaches them, each screen
// opened by its menu command: the party's searches, the list's "Inserir", "Alterar" and
// "Eliminar" offered while their buttons are, and "Procurar" on the document type and on the
// payment condition (Insert, or the pop-up menu) while a document is entered (the due date may be
// changed, so the condition is open), their reads run on the database.
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "commercial/tables/rules/lookup_lists.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/popup_menu.h"
#include "shell/rules/form_codes.h"
#include "shell/rules/rights.h"
#include "tests/support/club_sql.h"
#include "tests/support/lookup_walk.h"
#include "tests/support/screens.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/accounts/rules/registers/registers.h"
#include "treasury/accounts/screens/registers/register_commands.h"
#include "treasury/accounts/screens/registers/register_form.h"

using namespace rz;
using namespace rz::treasury::accounts;
using test::byKey;
using test::byMenu;
using test::PopupBy;

// The private slots share one set of test databases, built once and used by both data rows. walk()
// runs once per side and follows one path on one open form: choose the party, use the list's menu,
// enter insert mode, fill two code fields from look-ups, cancel. Each step relies on the focus and
// mode the step before it left, so steps cannot be reordered freely.
class TstRegisterPopups : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase()
    {
        const QDate today(2026, 12, 14);
        dbs = std::make_unique<test::TestDatabases>(true, today);
        session::UtilActual = QStringLiteral("ANA");
        session::CodAplicacao = QStringLiteral("RUDEZO");
        session::setDataTrabalho(today);
        // Codes 1 and 2 of CNDPGT are the two conditions chosen later in the walk. Each side's
        // parameter table holds only document type 1, so that look-up has a single possible
        // result. The year rows carry 2026 to match the working date set above.
        for (const char *sql :
             {"INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (1, 'CAFE CENTRAL', 'CAFE', 2), (4, 'ADEGA DO PORTO', 'ADEGA', 2)",
              "INSERT INTO FORNECEDORES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (1, 'PADARIA LDA', 'PAD', 2), (4, 'ARMAZEM SUL', 'ARM', 2)",
              "INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC) VALUES (1, 30, 'N', 'Trinta dias', 3), (2, 0, 'N', 'Pronto', 0)",
              "INSERT INTO CCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (1, 'Factura', 'FT', 'D', 'S', 'S')",
              "INSERT INTO FCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (1, 'Factura', 'FT', 'C', 'S', 'N')",
              "INSERT INTO GTSPARGER (ANO) VALUES ('2026')", "INSERT INTO GTSFRNPARGER (ANO) VALUES ('2026')",
              "INSERT INTO PARGER (ANO, ALTER_DATVENC) VALUES ('2026', 'S')"})
            test::run(QLatin1String(sql));
        // The form is opened through its menu command, so the commands must be registered before
        // the first walk() runs.
        registerCurrentAccountRegisterCommands();
    }

    void walk_data()
    {
        QTest::addColumn<bool>("supplier");
        QTest::newRow("customers") << false;
        QTest::newRow("suppliers") << true;
    }
    void walk()
    {
        QFETCH(bool, supplier);
        test::ScriptedMessages msgs;
        const Side side = supplier ? Side::Supplier : Side::Customer;
        const commercial::PartyKind kind = supplier ? commercial::PartyKind::Supplier : commercial::PartyKind::Customer;
        const QString chapter = supplier ? QStringLiteral("RerAre C/C - Fornecedores") : QStringLiteral("RerAre C/C - Clientes");
        // Grants of the previous row go first, so the supplier run holds only the supplier chapter
        // and cannot pass on the customers' rights. clearGrants() comes after the new row is
        // written, not before.
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        test::grant(chapter, QStringLiteral("Manutencao de C/Correntes"), QStringLiteral("SSSSSSSSS"), QStringLiteral("ANA"));
        rights::clearGrants();
        // A document of party 1, so that the list has one to change or delete.
        RegisterDocument d;
        d.side = side;
        d.entity = 1;
        d.tipdoc = 1;
        d.docnro = 77;
        d.datemi = d.datvenc = session::DataTrabalho;
        d.cndpgt = 2;
        d.valmer = d.valdoc = Money8::fromDouble(10);
        // The side of the entry follows type 1 of each parameter table: 'D' in CCDOCPARAM for a
        // customer invoice, 'C' in FCDOCPARAM for a supplier one.
        d.debcre = supplier ? QStringLiteral("C") : QStringLiteral("D");
        d.cntsigla = QStringLiteral("FT");
        // Inserted before the screen opens, because the list is checked for exactly one row as
        // soon as the party is read.
        QVERIFY(CurrentAccountRegister(db::club(), side, session::DataTrabalho).insert(d).ok());
        const CurrentAccountRegister rules(db::club(), side, session::DataTrabalho);
        QVERIFY(test::onScreen(supplier ? forms::supplierRegister : forms::customerRegister, [&](QDialog *dlg) {
            // The cast is unchecked, so both form codes must open a RegisterForm.
            auto *s = static_cast<RegisterForm *>(dlg);
            test::LookupAnswers answers;
            test::menusShow(s, {{"EdtEntidade", {QStringLiteral("Procura Simples"), QStringLiteral("Procura Alfabética")}}});
            // The answer is set before the walk that opens the look-up. Choosing CODIGO 1 picks
            // the party that owns document 77; party 4 has no documents, so a wrong pick would
            // show as an empty list.
            answers.choose(QStringLiteral("CODIGO"), 1);
            test::walk(s, answers,
                       {{"EdtEntidade", byKey(QKeySequence(Qt::Key_Insert)), commercial::lookups::partiesByNumber(kind), "EdtEntidade",
                         QStringLiteral("1")}});
            QTRY_VERIFY(s->grid()->hasFocus());   // the party read, its documents listed
            QCOMPARE(s->grid()->model()->rowCount(), 1);
            test::menusShow(s, {{"DBGrid1", {QStringLiteral("Inserir"), QStringLiteral("Alterar"), QStringLiteral("Eliminar")}}});
            // "Eliminar" asks first: No keeps the document.
            msgs.script.answers = {false};
            test::walk(s, answers, {{"DBGrid1", byMenu(PopupBy::ShiftF10, QStringLiteral("Eliminar")), {}}});
            QCOMPARE(msgs.script.last(), QStringLiteral("Eliminação !!! Confirma ?"));
            QCOMPARE(s->grid()->model()->rowCount(), 1);
            // Insert mode is needed for what follows: the type and condition fields offer
            // "Procurar" while a document is being entered.
            test::walk(s, answers, {{"DBGrid1", byMenu(PopupBy::RightButton, QStringLiteral("Inserir")), {}}});
            QCOMPARE(s->mode(), RegisterForm::Mode::Insert);
            QVERIFY(ui::popupCaptions(s->grid()).isEmpty());   // the buttons wait for the document
            test::menusShow(s, {{"EdtTipDoc", {QStringLiteral("Procurar")}}});
            answers.choose({}, {});
            test::walk(s, answers, {{"EdtTipDoc", byKey(QKeySequence(Qt::Key_Insert)), rules.documentTypesLookupSql(), "EdtTipDoc", QStringLiteral("1")}});
            test::menusShow(s, {{"EdtCndPgt", {QStringLiteral("Procurar")}}});
            // Condition 1 is taken through the menu and then condition 2 through the Insert key.
            // Because the two codes differ, the second check cannot pass on a value left by the
            // first.
            answers.choose(QStringLiteral("CODIGO"), 1);
            test::walk(s, answers,
                       {{"EdtCndPgt", byMenu(PopupBy::MenuKey, QStringLiteral("Procurar")), CurrentAccountRegister::conditionsLookupSql(),
                         "EdtCndPgt", QStringLiteral("1")}});
            answers.choose(QStringLiteral("CODIGO"), 2);
            test::walk(s, answers,
                       {{"EdtCndPgt", byKey(QKeySequence(Qt::Key_Insert)), CurrentAccountRegister::conditionsLookupSql(), "EdtCndPgt",
                         QStringLiteral("2")}});
            QVERIFY(msgs.script.shown.size() == 1);   // only the deletion's question: every code chosen was taken
            // Cancelling drops the half-entered document without a save. Back in browse mode the
            // type field must lose the menu it offered during entry, which shows that the menu
            // follows the mode.
            QTest::mouseClick(s->findChild<QPushButton *>(QStringLiteral("BitCancelar")), Qt::LeftButton);
            test::settle();
            QCOMPARE(s->mode(), RegisterForm::Mode::Browse);
            QVERIFY(ui::popupCaptions(test::child<QWidget>(s, "EdtTipDoc")).isEmpty());
        }));
        // The document is removed from the side just walked, so no current-account document is
        // carried into the next data row.
        test::run(supplier ? QStringLiteral("DELETE FROM FRNCOBMAS") : QStringLiteral("DELETE FROM CLICOBMAS"));
    }
};

RZ_TEST_MAIN(tst_register_popups, TstRegisterPopups)
#include "tst_register_popups.moc"
