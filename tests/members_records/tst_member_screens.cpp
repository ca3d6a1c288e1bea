// Member file screens offscreen: admission, editing with history, field checks, family rows and
// their limits, grants, deleting, the documents page, the consultation list and the sheet.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "members/records/screens/file/member_consultation.h"
#include "members/records/screens/file/member_file.h"
#include "members/tables/screens/member_photo.h"
#include "members/records/screens/file/member_sheet.h"
#include "members/tables/screens/table_forms.h"
#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/ui/button_keys.h"
#include "platform/ui/desktop.h"
#include "platform/ui/fields.h"
#include "shell/rules/rights.h"
#include "shell/screens/command_registry.h"
#include "tests/support/club_sql.h"
#include "tests/support/keys.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members;

namespace {
using rz::test::club;
using rz::test::run;
int count(const QString &sql, const db::Params &p = {}) { return db::scalar(club(), sql, p).toInt(); }
QString text(const QString &sql, const db::Params &p = {}) { return db::scalar(club(), sql, p).toString().trimmed(); }

using rz::test::child;

void grant(const QString &flags)   // ACEDER INSERIR ELIMINAR IMPRIMIR as "SSNS"
{
    db::exec(db::general(),
             QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ELIMINAR, "
                            "IMPRIMIR) VALUES ('RUDEZO', 'Fichas de Socios', 'Ficha de Socio', 'ANA', :A, :I, :E, :R)"),
             {{":A", flags.mid(0, 1)}, {":I", flags.mid(1, 1)}, {":E", flags.mid(2, 1)}, {":R", flags.mid(3, 1)}});
}

void addMember(int code, const QString &name, const QString &cat = QStringLiteral("EF"))
{
    run("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, DATAADMISSAO, CATEGORIA, ACTIVO) VALUES (:C, :N, :D, :K, 'S')",
        {{":C", code}, {":N", name}, {":D", QDate(2020, 1, 10)}, {":K", cat}});
    run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, SITUACAO, PRINTE) VALUES (:C, 'S', 1, 1, :N, 'S', 'SC', 'N')",
        {{":C", code}, {":N", name}});
}

// RZ_GRAB_DIR set: the screen is written there as a picture to look at.
void grab(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("RZ_GRAB_DIR");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Every message shown, one text.
QString said(const test::ScriptedMessages &msgs)
{
    QStringList all;
    for (const auto &m : msgs.script.shown)
        all << m.text;
    return all.join(QLatin1Char('|'));
}

// Types a date as the user does (an invalid one: the field blanked) and presses Enter.
void typeDate(ui::DateField *w, const QDate &d)
{
    test::typeDate(w, d);
    QTest::keyClick(w, Qt::Key_Return);
    test::settle();
}

// Leaves the focused field for the list, as the user does.
void backToList(MemberFileScreen *s)
{
    s->memberGrid()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

// Types each value into the focused field and presses Enter, key after key as a fast clerk types
// (no pause, nothing run in between); an empty value only presses Enter.
void keyIn(const QStringList &values)
{
    for (const QString &v : values) {
        if (!v.isEmpty())
            QTest::keyClicks(QApplication::focusWidget(), v);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    test::settle();
}

// A mouse click on one of the notebook's tabs.
void clickTab(MemberFileScreen *s, int index)
{
    QTabBar *bar = s->notebook()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    test::settle();
}

// What a new member is typed with, field after field from the number on (Enter after each), and
// the columns they land in. The proposer is member 5, the postal code and the mode exist.
const QStringList NewMemberKeys = {"", "JOAO NOVO", "NOVO", "RUA DA PRAIA 1", "2 ESQ", "4000-001", "253000111", "912000111",
                                   "253000112", "joao@novo.pt", "10032026", "PR", "5", "EF", "", "77"};
const QList<QPair<const char *, const char *>> NewMemberColumns = {
    {"NOMESOCIO", "JOAO NOVO"}, {"APELIDOFAMILIAR", "NOVO"}, {"MORADA", "RUA DA PRAIA 1"}, {"MORADA1", "2 ESQ"},
    {"CODPOSTAL", "4000-001"}, {"TELEFONE", "253000111"}, {"TELEMOVEL", "912000111"}, {"FAX", "253000112"},
    {"EMAIL", "joao@novo.pt"}, {"MODOADMISSAO", "PR"}, {"ADMITIDOPOR", "5"}, {"CATEGORIA", "EF"}, {"CODIGO_ANTIGO", "77"}};
} // namespace

class TstMemberScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

    std::unique_ptr<MemberFileScreen> open()
    {
        auto s = std::make_unique<MemberFileScreen>();
        s->show();
        s->activateWindow();
        if (!QTest::qWaitForWindowExposed(s.get()))
            qFatal("screen not exposed");
        QCoreApplication::processEvents();
        return s;
    }

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>();
        session::UtilActual = QStringLiteral("ANA");
        session::CodAplicacao = QStringLiteral("RUDEZO");
        session::setDataTrabalho(QDate(2026, 6, 15));
    }
    void cleanupTestCase() { dbs.reset(); }
    void init()
    {
        for (const char *t : {"CLB_SOCIOSQUOTAS", "CLB_SOCIOSDET", "CLB_SOCIOS", "CLB_SOCIOSALTER", "CLB_CATEGORIAS",
                              "CLB_SITUACAO", "CLB_QUOTAS", "CLB_QUOTASPRESTACOES", "CLB_CLICOBMAS", "CLB_PARAMTABLES",
                              "CLB_SOCIOSDOCS", "CLB_SOCIOSDOCSDET", "CLB_MODOSADMISSAO"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        run("INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, DESIGNACAO, PAGAQUOTA, PERCQUOTA, PAGAJOIA, LIMITE) VALUES (1, 'EF', 'Efectivo', 'S', 100, 'S', 'N')");
        run("INSERT INTO CLB_SITUACAO (CODIGO, SIGLA, DESIGNACAO, ACTIVO, LIMITE) VALUES (1, 'SC', 'Corrente', 'S', 'N')");
        run("INSERT INTO CLB_PARAMTABLES (CODIGO, SOC_NOMESOCIO, SOC_CATEGORIA, FILHOS_BINIF_ANOS) VALUES (1, 'S', 'S', 12)");
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        grant(QStringLiteral("SSSS"));
        rights::clearGrants();
        session::LinguaActiva = 0;
        i18n::setLanguage(0);
        session::FilhosIdadeLimite = 25;
        session::FilhosIdadeDados = 25;
    }

    void admissionFromTheScreen()
    {
        test::ScriptedMessages msgs;
        auto s = open();
        QVERIFY(child<QPushButton>(s.get(), "BotInserir")->isVisible());
        s->insertMember();
        QCOMPARE(s->field("Edit_Codigo")->text(), QStringLiteral("1"));
        s->field("Edit_NomeSocio")->setFocus();
        QCoreApplication::processEvents();
        s->field("Edit_NomeSocio")->setText(QStringLiteral("JOAO NOVO"));
        // The category is required: the member is not saved while it is blank.
        backToList(s.get());
        QVERIFY(s->inserting());
        QCOMPARE(msgs.script.last(), QStringLiteral("Categoria Inexistente ... <Enter>\nEscreva a sigla da categoria (a tecla <Insert> lista as categorias)."));
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOS"), 0);
        s->field("Edit_Categoria")->setText(QStringLiteral("EF"));
        s->field("Edit_DataAdmissao")->setText(QStringLiteral("10/03/2026"));
        msgs.script.clear();
        backToList(s.get());
        QVERIFY(!s->inserting());
        QCOMPARE(text("SELECT NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = 1"), QStringLiteral("JOAO NOVO"));
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSDET WHERE CODIGO = 1 AND TIPO = 'S'"), 1);
        QCOMPARE(msgs.script.last(), QStringLiteral("As Quotas não foram definidas ... <Enter>"));
        QCOMPARE(s->currentMember(), 1);
        grab(s.get(), QStringLiteral("member_file"));
    }

    // Where the category is not required, Tab from "Nome Família" goes on to the address and the
    // new member is not saved before the category can be typed; a member saved without one is
    // told so, and the joining fee opens once the category is given.
    void joiningFeeIsNeverLostToAnEarlySave()
    {
        run("UPDATE CLB_PARAMTABLES SET SOC_CATEGORIA = 'N'");
        QList<int> feeFor;
        shell::registerScreen(QStringLiteral("TFACF1050E"), [&](QWidget *) { feeFor << session::SocioConsulta; });
        test::ScriptedMessages msgs;
        auto s = open();
        s->insertMember();
        s->field("Edit_NomeSocio")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_NomeSocio")->setText(QStringLiteral("ANA NOVA"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), s->field("Edit_ApelidoFamiliar"));
        s->field("Edit_ApelidoFamiliar")->setText(QStringLiteral("NOVA"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), s->field("Edit_Morada"));
        QVERIFY(s->inserting());
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOS"), 0);
        s->field("Edit_Categoria")->setText(QStringLiteral("EF"));
        backToList(s.get());
        QVERIFY(!s->inserting());
        QCOMPARE(feeFor, QList<int>{1});

        // Saved from the list before the category: said, and the fee follows the category.
        feeFor.clear();
        s->insertMember();
        s->field("Edit_NomeSocio")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_NomeSocio")->setText(QStringLiteral("RUI SEM CATEGORIA"));
        msgs.script.clear();
        backToList(s.get());
        QVERIFY(!s->inserting());
        QCOMPARE(text("SELECT COALESCE(CATEGORIA, '') FROM CLB_SOCIOS WHERE CODIGO = 2"), QString());
        QVERIFY(feeFor.isEmpty());
        QVERIFY2(said(msgs).contains(QStringLiteral("sem Categoria")), qPrintable(said(msgs)));
        QVERIFY(s->goToMember(2));
        s->field("Edit_Categoria")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_Categoria")->setText(QStringLiteral("EF"));
        backToList(s.get());
        QCOMPARE(text("SELECT CATEGORIA FROM CLB_SOCIOS WHERE CODIGO = 2"), QStringLiteral("EF"));
        QCOMPARE(feeFor, QList<int>{2});
        shell::registerScreen(QStringLiteral("TFACF1050E"), [](QWidget *) {});
    }

private:
    // The proposer, the postal code and the admission mode a new member is typed with.
    static void seedNewMemberCodes()
    {
        addMember(5, QStringLiteral("PROPONENTE"));
        run("DELETE FROM CLB_CODPOSTAL");
        run("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO, CODPAIS, CODIGOAREA) "
            "VALUES (1, '4000-001', 'Porto', 'PO', 1, 1)");
        run("INSERT INTO CLB_MODOSADMISSAO (CODIGO, SIGLA, DESIGNACAO, OBRIGA_SOCIO) VALUES (1, 'PR', 'Proposta', 'N')");
        shell::registerScreen(QStringLiteral("TFACF1050E"), [](QWidget *) {});
    }
    static void verifyNewMember(int codigo)
    {
        for (const auto &c : NewMemberColumns)
            QCOMPARE(text(QStringLiteral("SELECT %1 FROM CLB_SOCIOS WHERE CODIGO = :C").arg(QLatin1String(c.first)), {{":C", codigo}}),
                     QString::fromUtf8(c.second));
        QCOMPARE(text("SELECT DATAADMISSAO FROM CLB_SOCIOS WHERE CODIGO = :C", {{":C", codigo}}).left(10), QStringLiteral("2026-03-10"));
    }

private slots:
    // A new member typed in full and then another page chosen with the mouse: the member is
    // saved with everything typed (nothing cleared, nothing lost) and the screen stays on the
    // identification, the new member current; the page opens at the next choice. A new member
    // a check refuses is kept as typed, with the message, and nothing is written.
    void newMemberIsSavedWhenAnotherPageIsChosen()
    {
        seedNewMemberCodes();
        test::ScriptedMessages msgs;
        auto s = open();
        QTest::mouseClick(child<QPushButton>(s.get(), "BotInserir"), Qt::LeftButton);
        keyIn(NewMemberKeys.mid(0, NewMemberKeys.size() - 1));
        QCOMPARE(QApplication::focusWidget(), s->field("DBEdit4"));
        QTest::keyClicks(s->field("DBEdit4"), QStringLiteral("77"));
        clickTab(s.get(), 1);
        QVERIFY2(!s->inserting(), qPrintable(said(msgs)));
        verifyNewMember(6);
        QCOMPARE(s->currentMember(), 6);
        QCOMPARE(s->notebook()->currentIndex(), 0);
        QCOMPARE(s->field("Edit_NomeSocio")->text(), QStringLiteral("JOAO NOVO"));
        QCOMPARE(s->field("DBEdit4")->text(), QStringLiteral("77"));
        clickTab(s.get(), 1);
        QCOMPARE(s->notebook()->currentIndex(), 1);
        QCOMPARE(s->family()->rowCount(), 1);
        QCOMPARE(s->family()->value(0, "NOME").toString().trimmed(), QStringLiteral("JOAO NOVO"));

        // Refused: the category is required and left blank.
        clickTab(s.get(), 0);
        QTest::mouseClick(child<QPushButton>(s.get(), "BotInserir"), Qt::LeftButton);
        keyIn({"", "ANA SEM CATEGORIA", "SEM", "RUA B"});
        msgs.script.clear();
        clickTab(s.get(), 3);
        QVERIFY(s->inserting());
        QCOMPARE(s->notebook()->currentIndex(), 0);
        QCOMPARE(msgs.script.last(), QStringLiteral("Categoria Inexistente ... <Enter>\nEscreva a sigla da categoria (a tecla <Insert> lista as categorias)."));
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOS WHERE CODIGO = 7"), 0);
        QCOMPARE(s->field("Edit_Codigo")->text(), QStringLiteral("7"));
        QCOMPARE(s->field("Edit_NomeSocio")->text(), QStringLiteral("ANA SEM CATEGORIA"));
        QCOMPARE(s->field("Edit_Morada")->text(), QStringLiteral("RUA B"));
        QCOMPARE(QApplication::focusWidget(), s->field("Edit_Categoria"));
        keyIn({"EF"});
        clickTab(s.get(), 1);
        QVERIFY(!s->inserting());
        QCOMPARE(text("SELECT MORADA FROM CLB_SOCIOS WHERE CODIGO = 7"), QStringLiteral("RUA B"));
    }

    // The keyboard alone admits a member and saves a change: Enter through every field, and
    // Enter on the last one ("Nº Antigo") saves as the list does when it takes the focus back;
    // Tab from it reaches the notes, and Tab from the notes saves.
    void enterOnTheLastFieldSavesTheMember()
    {
        seedNewMemberCodes();
        test::ScriptedMessages msgs;
        auto s = open();
        QTest::mouseClick(child<QPushButton>(s.get(), "BotInserir"), Qt::LeftButton);
        keyIn(NewMemberKeys);
        QVERIFY2(!s->inserting(), qPrintable(said(msgs)));
        verifyNewMember(6);
        QCOMPARE(s->currentMember(), 6);
        QCOMPARE(QApplication::focusWidget(), s->memberGrid());

        // A change from the keyboard: Enter on the list goes into the fields, Enter on to the
        // last one.
        QTest::keyClick(s->memberGrid(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s->field("Edit_NomeSocio"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("JOAO NOVO SILVA"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s->field("Edit_ApelidoFamiliar"));
        for (int i = 0; i < 20 && QApplication::focusWidget() != s->field("DBEdit4"); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s->field("DBEdit4"));
        QTest::keyClick(s->field("DBEdit4"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(s.get(), "Edit_Observ"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("SOCIO FUNDADOR"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        test::settle();
        QCOMPARE(QApplication::focusWidget(), s->memberGrid());
        QCOMPARE(text("SELECT NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = 6"), QStringLiteral("JOAO NOVO SILVA"));
        QCOMPARE(text("SELECT OBSERVACOES FROM CLB_SOCIOS WHERE CODIGO = 6"), QStringLiteral("SOCIO FUNDADOR"));
        QVERIFY2(msgs.script.shown.isEmpty() || !said(msgs).contains(QStringLiteral("Inv")), qPrintable(said(msgs)));
    }

    // Cancelar leaves the form as a fresh Inserir finds it, whatever came before (a page chosen
    // while the new member was refused, or nothing): the next new member's name goes to "Nome"
    // and "Nome Família" from the keyboard and by a click, never into the address.
    void insertAfterCancelTakesTheNames()
    {
        seedNewMemberCodes();
        test::ScriptedMessages msgs;
        auto s = open();
        auto *inserir = child<QPushButton>(s.get(), "BotInserir");
        auto *cancelar = child<QPushButton>(s.get(), "BotCancelar");
        for (const bool pageChosen : {true, false}) {
            QTest::mouseClick(inserir, Qt::LeftButton);
            keyIn({"", "PRIMEIRO", "P", "RUA"});
            if (pageChosen)
                clickTab(s.get(), 1);   // refused: no category
            QTest::mouseClick(cancelar, Qt::LeftButton);
            test::settle();
            QVERIFY(!s->inserting());
            QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOS"), 1);

            QTest::mouseClick(inserir, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), s->field("Edit_Codigo"));
            keyIn({"", "MARIA NOVA", "NOVA", "RUA C"});
            QCOMPARE(s->field("Edit_NomeSocio")->text(), QStringLiteral("MARIA NOVA"));
            QCOMPARE(s->field("Edit_ApelidoFamiliar")->text(), QStringLiteral("NOVA"));
            QCOMPARE(s->field("Edit_Morada")->text(), QStringLiteral("RUA C"));
            // A click on a name takes the focus and what is typed goes there.
            QTest::mouseClick(s->field("Edit_NomeSocio"), Qt::LeftButton);
            test::settle();
            QCOMPARE(QApplication::focusWidget(), s->field("Edit_NomeSocio"));
            QTest::keyClick(s->field("Edit_NomeSocio"), Qt::Key_End);
            QTest::keyClicks(s->field("Edit_NomeSocio"), QStringLiteral(" SILVA"));
            QCOMPARE(s->field("Edit_NomeSocio")->text(), QStringLiteral("MARIA NOVA SILVA"));
            QTest::mouseClick(s->field("Edit_ApelidoFamiliar"), Qt::LeftButton);
            test::settle();
            QCOMPARE(QApplication::focusWidget(), s->field("Edit_ApelidoFamiliar"));
            QTest::mouseClick(cancelar, Qt::LeftButton);
            test::settle();
        }
        // The last one saved after all: what was typed is what is written.
        QTest::mouseClick(inserir, Qt::LeftButton);
        keyIn({"", "MARIA NOVA", "NOVA", "RUA C"});
        s->field("Edit_Categoria")->setText(QStringLiteral("EF"));
        backToList(s.get());
        test::settle();
        QVERIFY2(!s->inserting(), qPrintable(said(msgs)));
        QCOMPARE(text("SELECT NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = 6"), QStringLiteral("MARIA NOVA"));
        QCOMPARE(text("SELECT MORADA FROM CLB_SOCIOS WHERE CODIGO = 6"), QStringLiteral("RUA C"));
    }

    void listReadsAsTheGridScrollsAndEnterMovesOn()
    {
        {
            db::Transaction tx(club());
            for (int i = 1; i <= 700; ++i)
                run("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, ACTIVO) VALUES (:C, :N, 'S')", {{":C", i}, {":N", QStringLiteral("S%1").arg(i)}});
            tx.commit();
        }
        test::ScriptedMessages msgs;
        auto s = open();
        QVERIFY(s->members()->rowCount() < 700);
        QVERIFY(s->members()->canFetchMore());
        QVERIFY(s->goToMember(650));
        QCOMPARE(s->field("Edit_NomeSocio")->text(), QStringLiteral("S650"));
        s->field("Edit_NomeSocio")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QTest::keyClick(s->field("Edit_NomeSocio"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s->field("Edit_ApelidoFamiliar"));
    }

    void memberNumberChecks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("zero") << "0" << "Codigo Inválido ... <Enter>";
        QTest::newRow("too big") << "1000000" << "Codigo Inválido ... <Enter>";
        QTest::newRow("letters") << "12A" << "Codigo Inválido ... <Enter>";
        QTest::newRow("taken") << "5" << "Registo já existe ... <Enter>";
        QTest::newRow("largest") << "999999" << "";
    }
    void memberNumberChecks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        addMember(5, QStringLiteral("EXISTE"));
        test::ScriptedMessages msgs;
        auto s = open();
        s->insertMember();
        QCOMPARE(s->field("Edit_Codigo")->text(), QStringLiteral("6"));
        s->field("Edit_Codigo")->setText(typed);
        s->field("Edit_NomeSocio")->setFocus(Qt::TabFocusReason);
        test::settle();
        QCOMPARE(msgs.script.last(), message);
        if (message == QStringLiteral("Registo já existe ... <Enter>"))
            QVERIFY(!s->inserting());
        else
            QVERIFY(s->inserting());
    }

    void editingWritesHistoryAndChecksFields()
    {
        addMember(3, QStringLiteral("ANTONIO"));
        test::ScriptedMessages msgs;
        auto s = open();
        QVERIFY(s->goToMember(3));
        s->field("Edit_NomeSocio")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(s->editState(), MemberFileScreen::Editing);
        s->field("Edit_NomeSocio")->setText(QStringLiteral("ANTONIO SILVA"));
        // A postal code that does not exist is refused when the field is left.
        s->field("Edit_CodPostal")->setFocus(Qt::TabFocusReason);
        s->field("Edit_CodPostal")->setText(QStringLiteral("9999-999"));
        s->field("Edit_Telefone")->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE_WITH_TIMEOUT(msgs.script.last(), QStringLiteral("Código Postal Inexistente ... <Enter>"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), s->field("Edit_CodPostal"), 5000);
        backToList(s.get());
        QCOMPARE(text("SELECT NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = 3"), QStringLiteral("ANTONIO"));   // not saved
        s->field("Edit_CodPostal")->clear();
        s->field("Edit_Telefone")->setFocus(Qt::TabFocusReason);
        test::settle();
        backToList(s.get());
        QCOMPARE(text("SELECT NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = 3"), QStringLiteral("ANTONIO SILVA"));
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSALTER WHERE CODIGO = 3 AND CAMPO = 1 AND TIPO = 'FC'"), 1);
        // The history page lists it, from the date typed on: a later date leaves it out, a field
        // left without a date is refused and the list stays as it was.
        s->notebook()->setCurrentIndex(3);
        QCOMPARE(s->history()->rowCount(), 1);
        auto *from = child<ui::DateField>(s.get(), "Edit_DataHist");
        typeDate(from, QDate(2026, 6, 16));
        QCOMPARE(s->history()->rowCount(), 0);
        typeDate(from, QDate(2026, 6, 15));
        QCOMPARE(s->history()->rowCount(), 1);
        typeDate(from, QDate());
        QCOMPARE(msgs.script.last(), QStringLiteral("Data inválida ... <Enter>"));
        QCOMPARE(QApplication::focusWidget(), from);
        QCOMPARE(s->history()->rowCount(), 1);
    }

    void findsLookupsAndFieldHistory()
    {
        addMember(3, QStringLiteral("ZULMIRA"));
        addMember(4, QStringLiteral("ALBERTO"));
        test::ScriptedMessages msgs;
        auto s = open();
        QString asked;
        refLookupAnswer = [&](const QString &sql) {
            asked = sql;
            return std::optional<QVariantMap>(QVariantMap{{"CODIGO", 4}, {"SIGLA", "EF"}});
        };
        // Ctrl+Insert on the list: find by name; the list then runs in name order.
        s->memberGrid()->setFocus();
        QTest::keyClick(s->memberGrid(), Qt::Key_Insert, Qt::ControlModifier);
        QVERIFY(asked.contains(QStringLiteral("ORDER BY NOMESOCIO")));
        QCOMPARE(s->currentMember(), 4);
        QCOMPARE(s->members()->value(0, "NOMESOCIO").toString(), QStringLiteral("ALBERTO"));
        // Insert on the category field copies the chosen sigla.
        s->field("Edit_Categoria")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_Categoria")->clear();
        QTest::keyClick(s->field("Edit_Categoria"), Qt::Key_Insert);
        QCOMPARE(s->field("Edit_Categoria")->text(), QStringLiteral("EF"));
        refLookupAnswer = nullptr;
        // The old number has its own history number; its changes show under it.
        s->field("DBEdit4")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("DBEdit4")->setText(QStringLiteral("77"));
        backToList(s.get());
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSALTER WHERE CODIGO = 4 AND CAMPO = 15"), 1);
        int shown = -1, campo = -1;
        MemberFileScreen::fieldHistoryShown = [&](Dataset &rows) {
            shown = rows.rowCount();
            campo = rows.value(0, "CAMPO").toInt();
        };
        s->fieldHistory();
        QCOMPARE(shown, 1);
        QCOMPARE(campo, 15);
        MemberFileScreen::fieldHistoryShown = nullptr;
    }

    // The member file from the keyboard alone: Ctrl+PgDn / Ctrl+PgUp turn the pages with the
    // focus going into the page shown, and its buttons act on their keys. "País" shows the
    // country of the member's postal code, not its area.
    void pagesButtonsAndCountryFromTheKeyboard()
    {
        run("DELETE FROM CLB_PAISES WHERE CODIGO = 91 OR SIGLA_NIF = 'PT'");
        run("INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, DESIGNACAO) VALUES (91, 'PT', 'Portugal')");
        run("DELETE FROM CLB_ZONGEO WHERE CODIGO = 93");
        run("INSERT INTO CLB_ZONGEO (CODIGO, SIGLA, DESIGNACAO, CODPAIS) VALUES (93, 'PT', 'Norte', 91)");
        run("DELETE FROM CLB_CODPOSTAL WHERE CODIGO = 991");
        run("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO, CODPAIS, CODIGOAREA) "
            "VALUES (991, '4999-001', 'PORTO', 'PO', 91, 93)");
        addMember(5, QStringLiteral("PAULA"));
        run("UPDATE CLB_SOCIOS SET CODPOSTAL = '4999-001' WHERE CODIGO = 5");
        test::ScriptedMessages msgs;
        auto s = open();
        QCOMPARE(s->currentMember(), 5);
        QCOMPARE(child<QLabel>(s.get(), "Label_Pais")->text(), QStringLiteral("PT Portugal"));

        QTabWidget *pages = s->notebook();
        QLineEdit *morada = s->field("Edit_Morada");
        morada->setFocus(Qt::TabFocusReason);
        test::settle();
        for (const int want : {1, 2, 3}) {
            QTest::keyClick(test::focused(), Qt::Key_PageDown, Qt::ControlModifier);
            test::settle();
            QCOMPARE(pages->currentIndex(), want);
            QVERIFY(pages->currentWidget()->isAncestorOf(test::focused()));
        }
        for (const int want : {2, 1, 0}) {
            QTest::keyClick(test::focused(), Qt::Key_PageUp, Qt::ControlModifier);
            test::settle();
            QCOMPARE(pages->currentIndex(), want);
        }
        QVERIFY(pages->currentWidget()->isAncestorOf(test::focused()));
        // "Terminar" on its key closes the file.
        QTest::keySequence(test::focused(), ui::buttonKey(child<QPushButton>(s.get(), "BitTerminar")));
        test::settle();
        QVERIFY(!s->isVisible());
    }

    void editsAreSavedWhenThePageChangesOrTheScreenCloses()
    {
        addMember(11, QStringLiteral("ANTES"));
        test::ScriptedMessages msgs;
        auto s = open();
        s->goToMember(11);
        s->field("Edit_NomeSocio")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_NomeSocio")->setText(QStringLiteral("DEPOIS"));
        s->notebook()->setCurrentIndex(3);
        QCOMPARE(text("SELECT NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = 11"), QStringLiteral("DEPOIS"));
        s->notebook()->setCurrentIndex(0);
        s->field("Edit_Morada")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_Morada")->setText(QStringLiteral("RUA DO FECHO"));
        s->reject();
        QCOMPARE(text("SELECT MORADA FROM CLB_SOCIOS WHERE CODIGO = 11"), QStringLiteral("RUA DO FECHO"));
    }

    void proposerChecks_data()
    {
        QTest::addColumn<QString>("obriga");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");   // "beep": beep only; "": accepted
        QTest::newRow("0 without a proposer needed") << "N" << "0" << "";
        QTest::newRow("0 with a proposer needed") << "S" << "0" << "beep";
        QTest::newRow("the member himself") << "S" << "14" << "Sócio Inválido ... <Enter>";
        QTest::newRow("no such member") << "S" << "999" << "Sócio Inexistente ... <Enter>";
        QTest::newRow("letters") << "S" << "1A" << "Sócio Inexistente ... <Enter>";
        QTest::newRow("another member") << "S" << "15" << "";
    }
    void proposerChecks()
    {
        QFETCH(QString, obriga);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        run("UPDATE CLB_PARAMTABLES SET SOC_ADMITIDOPOR = 'S'");
        run("INSERT INTO CLB_MODOSADMISSAO (CODIGO, SIGLA, DESIGNACAO, OBRIGA_SOCIO) VALUES (1, 'PR', 'Proposta', :O)", {{":O", obriga}});
        addMember(14, QStringLiteral("NOVO"));
        addMember(15, QStringLiteral("PROPONENTE"));
        test::ScriptedMessages msgs;
        auto s = open();
        s->goToMember(14);
        s->field("Edit_ModoAdmissao")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_ModoAdmissao")->setText(QStringLiteral("PR"));
        s->field("Edit_AdmitidoPor")->setFocus(Qt::TabFocusReason);
        s->field("Edit_AdmitidoPor")->setText(typed);
        msgs.script.clear();
        s->field("DBEdit4")->setFocus(Qt::TabFocusReason);
        test::settle();
        if (message.isEmpty()) {
            QCOMPARE(msgs.script.beeps, 0);
        } else if (message == QLatin1String("beep")) {
            QCOMPARE(msgs.script.beeps, 1);
            QVERIFY(msgs.script.shown.isEmpty());
        } else {
            QCOMPARE(msgs.script.last(), message);
        }
    }

    // A code typed for a category or admission mode must exist even where the field may stay
    // blank: a number typed for the category's code is refused on leaving the field (beep,
    // message, focus back), never kept without its description.
    void unknownCodesAreRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");   // "": accepted
        QTest::newRow("category number") << "Edit_Categoria" << "1"
                                         << "Categoria Inexistente ... <Enter>\nEscreva a sigla da categoria (a tecla <Insert> lista as categorias).";
        QTest::newRow("category code") << "Edit_Categoria" << "EF" << "";
        QTest::newRow("category blank") << "Edit_Categoria" << "" << "";
        QTest::newRow("mode unknown") << "Edit_ModoAdmissao" << "XX"
                                      << "Modo de Admissão Inexistente ... <Enter>\nEscreva a sigla do modo de admissão (a tecla <Insert> lista os modos de "
                                         "admissão).";
        QTest::newRow("mode code") << "Edit_ModoAdmissao" << "PR" << "";
    }
    void unknownCodesAreRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        run("UPDATE CLB_PARAMTABLES SET SOC_CATEGORIA = 'N', SOC_MODOADMISSAO = 'N'");
        run("INSERT INTO CLB_MODOSADMISSAO (CODIGO, SIGLA, DESIGNACAO, OBRIGA_SOCIO) VALUES (1, 'PR', 'Proposta', 'N')");
        addMember(16, QStringLiteral("CATEGORIA"));
        test::ScriptedMessages msgs;
        auto s = open();
        s->goToMember(16);
        QLineEdit *e = s->field(field);
        e->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        e->setText(typed);
        msgs.script.clear();
        s->field("DBEdit4")->setFocus(Qt::TabFocusReason);
        test::settle();
        if (message.isEmpty()) {
            QCOMPARE(msgs.script.beeps, 0);
            QVERIFY(msgs.script.shown.isEmpty());
        } else {
            QCOMPARE(msgs.script.beeps, 1);
            QCOMPARE(msgs.script.last(), message);
            QTRY_COMPARE(QApplication::focusWidget(), e);
        }
        if (field == QLatin1String("Edit_Categoria") && typed == QLatin1String("EF"))
            QCOMPARE(child<QLabel>(s.get(), "Label_Categoria")->text(), QStringLiteral("Efectivo"));
    }

    // Enter goes through each page's fields in the order the form shows them: from the admission
    // date through the mode, the proposer and the category to the limit date; on the family
    // page from the birth date to the profession and from the situation to its dates.
    void enterFollowsTheForm()
    {
        run("UPDATE CLB_PARAMTABLES SET SOC_CATEGORIA = 'N'");
        addMember(17, QStringLiteral("ORDEM"));
        test::ScriptedMessages msgs;
        auto s = open();
        s->goToMember(17);
        const auto walk = [&](const QStringList &names) {
            s->field(names.first())->setFocus(Qt::TabFocusReason);
            test::settle();
            for (int i = 1; i < names.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                test::settle();
                QVERIFY2(QApplication::focusWidget() == s->field(names[i]),
                         qPrintable(names[i - 1] + " -> " + (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "")));
            }
        };
        walk({"Edit_EMail", "Edit_DataAdmissao", "Edit_ModoAdmissao", "Edit_AdmitidoPor", "Edit_Categoria", "Edit_Cat_DtLimite", "DBEdit4"});
        QVERIFY(msgs.script.shown.isEmpty());
        s->notebook()->setCurrentIndex(1);
        test::settle();
        walk({"Edit_SitNome", "Edit_SitDataNasc", "Edit_SitProfissao", "Edit_SitTelemovel"});
        walk({"Edit_SitNif", "Edit_SitSituacao", "Edit_SitDataSit", "Edit_Sit_DtLimite", "Edit_DtAdm", "Edit_SitObserv1"});
        QVERIFY(msgs.script.shown.isEmpty());
    }

    void cancelDiscards()
    {
        addMember(4, QStringLiteral("MARIA"));
        test::ScriptedMessages msgs;
        auto s = open();
        s->goToMember(4);
        s->field("Edit_NomeSocio")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_NomeSocio")->setText(QStringLiteral("OUTRA"));
        s->cancelMember();
        QCoreApplication::processEvents();
        QCOMPARE(text("SELECT NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = 4"), QStringLiteral("MARIA"));
        QCOMPARE(s->field("Edit_NomeSocio")->text(), QStringLiteral("MARIA"));
    }

    void familyRowsAndLimits()
    {
        run("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, DATAADMISSAO, CATEGORIA, ACTIVO, TELEMOVEL) VALUES (8, 'PAI', :D, 'EF', 'S', '912')",
            {{":D", QDate(2020, 1, 10)}});
        for (int i = 1; i <= 20; ++i)
            run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, NOME, ACTIVO, PRINTE) VALUES (8, 'F', :D, 'FILHO', 'S', 'N')", {{":D", i}});
        test::ScriptedMessages msgs;
        auto s = open();
        s->goToMember(8);
        s->notebook()->setCurrentIndex(1);
        // Opening the page gives the member his own row, copied from the member record.
        QCOMPARE(text("SELECT TELEMOVEL FROM CLB_SOCIOSDET WHERE CODIGO = 8 AND TIPO = 'S' AND DETAIL = 1"), QStringLiteral("912"));
        QCOMPARE(s->family()->rowCount(), 21);
        s->insertFamilyRow();
        auto *tipo = child<QComboBox>(s.get(), "Edit_SitTipo");
        tipo->setCurrentText(QStringLiteral("F"));
        s->field("Edit_SitNome")->setFocus(Qt::TabFocusReason);
        test::settle();   // the refusal's focus move back to the type
        QCOMPARE(msgs.script.last(), QStringLiteral("O tipo (F), só pode ter um 20 elementos ..."));
        tipo->setCurrentText(QStringLiteral("c"));
        s->field("Edit_SitNome")->setFocus(Qt::TabFocusReason);
        test::settle();
        QCOMPARE(s->field("Edit_SitTipo2")->text(), QStringLiteral("1"));
        s->field("Edit_SitNome")->setText(QStringLiteral("ESPOSA"));
        s->field("Edit_SitDataNasc")->setText(QStringLiteral("02/03/1990"));
        s->familyGrid()->setFocus(Qt::TabFocusReason);
        test::settle();
        QCOMPARE(text("SELECT NOME FROM CLB_SOCIOSDET WHERE CODIGO = 8 AND TIPO = 'C' AND DETAIL = 1"), QStringLiteral("ESPOSA"));
        QCOMPARE(count("SELECT ORDENA FROM CLB_SOCIOSDET WHERE CODIGO = 8 AND TIPO = 'C'"), 2);
        // A second spouse while the first is active is refused.
        s->insertFamilyRow();
        tipo->setCurrentText(QStringLiteral("C"));
        s->field("Edit_SitNome")->setFocus(Qt::TabFocusReason);
        test::settle();
        QCOMPARE(msgs.script.last(), QStringLiteral("O tipo (C), só pode ter um elemento ..."));
        s->cancelFamilyRow();
        grab(s.get(), QStringLiteral("member_family"));
    }

    // A family row changed writes its history, which the row's field history and the history page
    // show.
    void editingAFamilyRowWritesItsHistory()
    {
        addMember(12, QStringLiteral("TITULAR"));
        run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, PRINTE) VALUES (12, 'F', 1, 3, 'FILHA', 'S', 'N')");
        test::ScriptedMessages msgs;
        auto s = open();
        s->goToMember(12);
        s->notebook()->setCurrentIndex(1);
        QVERIFY(s->family()->locate({"TIPO", "DETAIL"}, {"F", 1}));
        s->field("Edit_SitNome")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_SitNome")->setText(QStringLiteral("FILHA MAIS VELHA"));
        s->familyGrid()->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(text("SELECT NOME FROM CLB_SOCIOSDET WHERE CODIGO = 12 AND TIPO = 'F'"), QStringLiteral("FILHA MAIS VELHA"));
        QCOMPARE(text("SELECT TIPO FROM CLB_SOCIOSALTER WHERE CODIGO = 12 AND CAMPO = 21"), QStringLiteral("F1"));
        // The row's field history names the row; on the history page F1 marks the change as an
        // error and Delete takes the mark off.
        QVERIFY(s->family()->locate({"TIPO", "DETAIL"}, {"F", 1}));
        int shown = -1, campo = -1;
        MemberFileScreen::fieldHistoryShown = [&](Dataset &rows) {
            shown = rows.rowCount();
            campo = rows.value(0, "CAMPO").toInt();
        };
        s->fieldHistory();
        MemberFileScreen::fieldHistoryShown = nullptr;
        QCOMPARE(shown, 1);
        QCOMPARE(campo, 21);

        clickTab(s.get(), 3);
        QCOMPARE(s->history()->rowCount(), 1);
        auto *list = child<QTableView>(s.get(), "DBGrid3");
        const auto mark = [&] { return text("SELECT JUSTERRO FROM CLB_SOCIOSALTER WHERE CODIGO = 12 AND CAMPO = 21"); };
        list->setFocus();
        QTest::keyClick(list, Qt::Key_F1);
        QCOMPARE(mark(), QStringLiteral("S"));
        child<QCheckBox>(s.get(), "ChkErros")->setChecked(false);   // the marked change listed again
        QCOMPARE(s->history()->rowCount(), 1);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(mark(), QString());
    }

    // A new row's situation and admission dates follow its type and birth date, from the admission
    // date the identification shows: a child born after the admission from its birth, one born
    // before from the admission, a spouse from the working date.
    void newFamilyRowDatesFollowTheAdmission_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("since");
        QTest::newRow("child born after") << "F" << "02/03/2021" << "02/03/2021";
        QTest::newRow("child born before") << "F" << "02/03/2010" << "10/01/2020";
        QTest::newRow("spouse") << "C" << "02/03/1990" << "15/06/2026";
    }
    void newFamilyRowDatesFollowTheAdmission()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, birth);
        QFETCH(QString, since);
        addMember(19, QStringLiteral("TITULAR"));
        test::ScriptedMessages msgs;
        auto s = open();
        QVERIFY(s->goToMember(19));
        QCOMPARE(s->field("Edit_DataAdmissao")->text(), QStringLiteral("10/01/2020"));
        clickTab(s.get(), 1);
        s->insertFamilyRow();
        child<QComboBox>(s.get(), "Edit_SitTipo")->setCurrentText(tipo);
        s->field("Edit_SitNome")->setFocus(Qt::TabFocusReason);
        test::settle();
        QCOMPARE(s->field("Edit_SitTipo2")->text(), QStringLiteral("1"));
        s->field("Edit_SitDataNasc")->setFocus(Qt::TabFocusReason);
        s->field("Edit_SitDataNasc")->setText(birth);
        s->field("Edit_SitProfissao")->setFocus(Qt::TabFocusReason);
        test::settle();
        QVERIFY2(msgs.script.shown.isEmpty(), qPrintable(said(msgs)));
        QCOMPARE(s->field("Edit_SitDataSit")->text(), since);
        QCOMPARE(s->field("Edit_DtAdm")->text(), since);
        QCOMPARE(child<QLabel>(s.get(), "Label_Idade")->text(), QStringLiteral("%1 anos").arg(s->rowAge()));
        s->cancelFamilyRow();
    }


    // On the family page the keyboard alone changes a row: Enter on the list goes into the row,
    // Enter on through its fields, and Enter on the last note saves it as the list does.
    void enterOnTheLastFamilyFieldSavesTheRow()
    {
        addMember(18, QStringLiteral("TITULAR"));
        test::ScriptedMessages msgs;
        auto s = open();
        QVERIFY(s->goToMember(18));
        clickTab(s.get(), 1);
        QCOMPARE(QApplication::focusWidget(), s->familyGrid());
        QTest::keyClick(s->familyGrid(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s->field("Edit_SitNome"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("TITULAR DA FAMILIA"));
        for (int i = 0; i < 30 && QApplication::focusWidget() != s->field("Edit_SitObserv3"); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s->field("Edit_SitObserv3"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("NOTA"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        test::settle();
        QCOMPARE(QApplication::focusWidget(), s->familyGrid());
        QCOMPARE(text("SELECT NOME FROM CLB_SOCIOSDET WHERE CODIGO = 18 AND TIPO = 'S'"), QStringLiteral("TITULAR DA FAMILIA"));
        QCOMPARE(text("SELECT OBSERV3 FROM CLB_SOCIOSDET WHERE CODIGO = 18 AND TIPO = 'S'"), QStringLiteral("NOTA"));
    }

    // The member's own situation saved on the family page, then back to "Identificação" and on
    // through the fields: one workstation never meets a conflict with itself.
    void familySituationThenIdentificationMeetsNoConflict()
    {
        run("INSERT INTO CLB_SITUACAO (CODIGO, SIGLA, DESIGNACAO, ACTIVO, LIMITE) VALUES (2, 'SH', 'Honorário', 'S', 'N')");
        addMember(15, QStringLiteral("TITULAR"));
        addMember(16, QStringLiteral("OUTRO"));
        test::ScriptedMessages msgs;
        auto s = open();
        QVERIFY(s->goToMember(15));
        s->memberGrid()->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_Morada")->setFocus(Qt::TabFocusReason);   // leaving the list starts the edit
        QCoreApplication::processEvents();
        s->field("Edit_Morada")->setText(QStringLiteral("RUA DO CLUBE"));
        s->notebook()->setCurrentIndex(1);
        QCoreApplication::processEvents();
        QVERIFY(s->family()->locate({"TIPO", "DETAIL"}, {"S", 1}));
        s->field("Edit_SitSituacao")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_SitSituacao")->setText(QStringLiteral("SH"));
        s->familyGrid()->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(text("SELECT SITUACAO FROM CLB_SOCIOSDET WHERE CODIGO = 15 AND TIPO = 'S'"), QStringLiteral("SH"));
        s->notebook()->setCurrentIndex(0);
        QCoreApplication::processEvents();
        s->field("Edit_Telefone")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_Telefone")->setText(QStringLiteral("253111222"));
        backToList(s.get());
        const QString shown = said(msgs);
        QVERIFY2(!shown.contains(QStringLiteral("noutro posto")), qPrintable(shown));
        QCOMPARE(text("SELECT MORADA FROM CLB_SOCIOS WHERE CODIGO = 15"), QStringLiteral("RUA DO CLUBE"));
        QCOMPARE(text("SELECT TELEFONE FROM CLB_SOCIOS WHERE CODIGO = 15"), QStringLiteral("253111222"));

        // The same with the focus left in the situation field when the page is changed.
        msgs.script.clear();
        QVERIFY(s->goToMember(16));
        s->notebook()->setCurrentIndex(1);
        QCoreApplication::processEvents();
        QVERIFY(s->family()->locate({"TIPO", "DETAIL"}, {"S", 1}));
        s->field("Edit_SitSituacao")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_SitSituacao")->setText(QStringLiteral("SH"));
        s->notebook()->setCurrentIndex(0);
        QCoreApplication::processEvents();
        s->field("Edit_Morada")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        backToList(s.get());
        const QString said2 = said(msgs);
        QVERIFY2(!said2.contains(QStringLiteral("noutro posto")), qPrintable(said2));
        QCOMPARE(text("SELECT SITUACAO FROM CLB_SOCIOSDET WHERE CODIGO = 16 AND TIPO = 'S'"), QStringLiteral("SH"));
    }

    void hashFieldsFollowTheAge()
    {
        run("UPDATE CLB_PARAMTABLES SET SOCD_BINRO = 'S'");
        addMember(13, QStringLiteral("TITULAR"));
        // Working date 15/06/2026: 11 the day before the 12th birthday, 12 on it, 26 past the band.
        run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, PRINTE, DATANASC) VALUES (13, 'F', 1, 3, 'ONZE', 'S', 'N', :D)", {{":D", QDate(2014, 6, 16)}});
        run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, PRINTE, DATANASC) VALUES (13, 'F', 2, 4, 'DOZE', 'S', 'N', :D)", {{":D", QDate(2014, 6, 15)}});
        run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, PRINTE, DATANASC) VALUES (13, 'F', 3, 5, 'VINTE E SEIS', 'S', 'N', :D)", {{":D", QDate(2000, 6, 14)}});
        test::ScriptedMessages msgs;
        auto s = open();
        s->goToMember(13);
        s->notebook()->setCurrentIndex(1);
        const QList<QPair<int, bool>> cases{{1, false}, {2, true}, {3, false}};
        for (const auto &c : cases) {
            QVERIFY(s->family()->locate({"TIPO", "DETAIL"}, {"F", c.first}));
            QCOMPARE(s->isRequired(s->field("Edit_SitBI")), c.second);
        }
        QCOMPARE(s->rowAge(), 26);
    }

    void photoFromSixYears()
    {
        QTemporaryDir dir;
        session::PathFotosSocios = dir.path();
        addMember(9, QStringLiteral("PAI"));
        run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, PRINTE, DATANASC) VALUES (9, 'F', 1, 3, 'PEQUENO', 'S', 'N', :D)",
            {{":D", QDate(2020, 6, 16)}});   // 5 on the working date, 6 the day after
        QFile f(dir.filePath("p.jpg"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromHex("FFD8FFE000104A464946"));
        f.close();
        MemberFileScreen::chooseFile = [&](const QString &) { return dir.filePath("p.jpg"); };
        test::ScriptedMessages msgs;
        auto s = open();
        s->goToMember(9);
        s->notebook()->setCurrentIndex(1);
        QVERIFY(s->family()->locate({"TIPO", "DETAIL"}, {"F", 1}));
        QCOMPARE(s->rowAge(), 5);
        s->locatePhoto();
        QCOMPARE(msgs.script.last(), QStringLiteral("Tem de ter mais de 6 anos"));
        QVERIFY(s->family()->locate({"TIPO", "DETAIL"}, {"S", 1}));
        run("UPDATE CLB_SOCIOSDET SET DATANASC = :D WHERE CODIGO = 9 AND TIPO = 'S'", {{":D", QDate(1980, 1, 1)}});
        s->notebook()->setCurrentIndex(0);
        s->notebook()->setCurrentIndex(1);
        QVERIFY(s->family()->locate({"TIPO", "DETAIL"}, {"S", 1}));
        s->locatePhoto();
        QCOMPARE(text("SELECT FOTO FROM CLB_SOCIOSDET WHERE CODIGO = 9 AND TIPO = 'S'"), QStringLiteral("9S1.Jpg"));
        QVERIFY(QFile::exists(dir.filePath("9S1.Jpg")));
        // Replacing asks twice; No to the second keeps the old photo.
        msgs.script.answers = {true, false};
        s->locatePhoto();
        QVERIFY(QFile::exists(dir.filePath("9S1.Jpg")));
        MemberFileScreen::chooseFile = nullptr;
        session::PathFotosSocios.clear();
    }

    void memberPhotoShowsPlainNamesOfThePhotoFolderOnly()
    {
        QTemporaryDir dir;
        session::PathFotosSocios = dir.path() + QStringLiteral("/fotos");
        QVERIFY(QDir().mkpath(session::PathFotosSocios));
        QImage img(40, 60, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        QVERIFY(img.save(session::PathFotosSocios + QStringLiteral("/9S1.png")));
        QVERIFY(img.save(dir.filePath(QStringLiteral("fora.png"))));
        QLabel label;
        label.setFixedSize(110, 130);
        showMemberPhoto(&label, QStringLiteral("9S1.png"));
        QVERIFY(!label.pixmap().isNull());
        QCOMPARE(label.pixmap().size(), QSize(86, 130));   // scaled into the label, proportions kept
        const char *none[] = {"", "falta.png", "../fora.png"};
        for (const char *foto : none) {
            showMemberPhoto(&label, QString::fromLatin1(foto));
            QVERIFY2(label.pixmap().isNull(), foto);
        }

        // By member number: the first family row by ORDENA (the member before the spouse listed
        // first by type), with the same safety for the stored name.
        QImage square(60, 60, QImage::Format_RGB32);
        square.fill(Qt::darkBlue);
        QVERIFY(square.save(session::PathFotosSocios + QStringLiteral("/931C1.png")));
        QVERIFY(img.save(session::PathFotosSocios + QStringLiteral("/931S1.png")));
        addMember(931, QStringLiteral("COM FOTO"));
        run("UPDATE CLB_SOCIOSDET SET FOTO = '931S1.png' WHERE CODIGO = 931");
        run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, PRINTE, FOTO) VALUES (931, 'C', 1, 2, 'CONJUGE', 'S', 'N', '931C1.png')");
        showMemberPhoto(&label, 931);
        QCOMPARE(label.pixmap().size(), QSize(86, 130));
        addMember(932, QStringLiteral("FOTO FORA"));
        run("UPDATE CLB_SOCIOSDET SET FOTO = '../fora.png' WHERE CODIGO = 932");
        for (int socio : {932, 933, 0}) {
            showMemberPhoto(&label, 931);
            showMemberPhoto(&label, socio);
            QVERIFY2(label.pixmap().isNull(), qPrintable(QString::number(socio)));
        }
        session::PathFotosSocios.clear();
    }

    void grantsAndDelete()
    {
        addMember(20, QStringLiteral("COM DOCUMENTOS"));
        run("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, PENALIDADE, NOTACRED) VALUES (20, 'Quota', 202600001, 'N', 0)");
        addMember(21, QStringLiteral("SEM DOCUMENTOS"));
        test::ScriptedMessages msgs;
        {
            auto s = open();
            s->goToMember(20);
            msgs.script.answers = {true};
            s->deleteMember();
            QCOMPARE(msgs.script.last(), QStringLiteral("O sócio tem documentos de conta corrente: não pode ser eliminado ... <Enter>"));
            QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOS WHERE CODIGO = 20"), 1);
            s->goToMember(21);
            msgs.script.answers = {true};
            s->deleteMember();
            QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOS WHERE CODIGO = 21"), 0);
        }
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        grant(QStringLiteral("SNNN"));
        rights::clearGrants();
        auto s = open();
        QVERIFY(!child<QPushButton>(s.get(), "BotInserir")->isVisible());
        QVERIFY(!child<QPushButton>(s.get(), "BotCategorias")->isVisible());   // no "Tabelas"/"Categorias" row
        QVERIFY(!child<QPushButton>(s.get(), "BotDelete")->isVisible());
        QVERIFY(!child<QPushButton>(s.get(), "BotPrintFicha")->isVisible());
    }

    void statusChangesRefuseInactiveMembers()
    {
        addMember(60, QStringLiteral("INACTIVO"));
        run("UPDATE CLB_SOCIOS SET ACTIVO = 'N' WHERE CODIGO = 60");
        test::ScriptedMessages msgs;
        auto s = open();
        s->goToMember(60);
        child<QPushButton>(s.get(), "BotSuspensao")->click();
        QCOMPARE(msgs.script.last(), QStringLiteral("´Função Inválida para Sócios Inactivos ..."));
        s->notebook()->setCurrentIndex(1);
        child<QPushButton>(s.get(), "BotCartoes")->click();
        QCOMPARE(msgs.script.last(), QStringLiteral("Só pode imprimir cartões para sócios activos ..."));
    }

    void documentsPage()
    {
        QTemporaryDir docs;
        session::PathAnexosClientes = docs.path();
        addMember(30, QStringLiteral("DOC"));
        QFile f(docs.filePath("scan.pdf"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF");
        f.close();
        MemberFileScreen::subjectAnswer = [](const QStringList &, const QString &) { return std::optional<QString>(QStringLiteral("ADMISSAO")); };
        MemberFileScreen::chooseFile = [&](const QString &) { return docs.filePath("scan.pdf"); };
        ui::Desktop::Recorder rec;
        ui::Desktop::setRecorder(&rec);
        test::ScriptedMessages msgs;
        auto s = open();
        s->goToMember(30);
        s->notebook()->setCurrentIndex(2);
        s->addSubject();
        QCOMPARE(s->subjects()->rowCount(), 1);
        // A page is filed under the date typed; none is filed without one.
        auto *date = child<ui::DateField>(s.get(), "Edit_DataDoc");
        QCOMPARE(date->date(), QDate(2026, 6, 15));
        date->clear();
        s->attachDocument();
        QCOMPARE(msgs.script.last(), QStringLiteral("Data inválida ... <Enter>"));
        QCOMPARE(s->pages()->rowCount(), 0);
        typeDate(date, QDate(2026, 6, 1));
        s->attachDocument();
        s->attachDocument();
        grab(s.get(), QStringLiteral("member_documents"));
        QCOMPARE(s->pages()->rowCount(), 2);
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSDOCSDET WHERE CODIGO = 30 AND DATA = :D", {{":D", QDate(2026, 6, 1)}}), 2);
        s->consultDocument();
        QVERIFY(rec.last().isLocalFile());
        msgs.script.answers = {true};
        s->deleteSubject();
        QCOMPARE(msgs.script.last(), QStringLiteral("Tem de eliminar os anexos primeiro"));
        ui::Desktop::setRecorder(nullptr);
        MemberFileScreen::subjectAnswer = nullptr;
        MemberFileScreen::chooseFile = nullptr;
    }

    void readOnlyFileShowsTheConsultedMember()
    {
        addMember(40, QStringLiteral("PRIMEIRO"));
        addMember(41, QStringLiteral("CONSULTADO"));
        session::SocioConsulta = 41;
        MemberFileScreen s(nullptr, true);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QCOMPARE(s.field("Edit_NomeSocio")->text(), QStringLiteral("CONSULTADO"));
        QVERIFY(s.field("Edit_NomeSocio")->isReadOnly());
        QVERIFY(!child<QPushButton>(&s, "BotInserir")->isVisible());
        QCOMPARE(s.notebook()->count(), 4);
        session::SocioConsulta = 0;
    }

    void consultationListAndPrint()
    {
        addMember(1, QStringLiteral("ANA"));
        addMember(2, QStringLiteral("BRUNO"));
        run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, PRINTE) VALUES (2, 'F', 1, 3, 'ANABELA', 'S', 'N')");
        test::ScriptedMessages msgs;
        MemberConsultationScreen c;
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        QCOMPARE(c.members()->rowCount(), 2);
        auto *agrega = child<QLineEdit>(&c, "Edit_Agrega");
        agrega->setFocus();
        agrega->setText(QStringLiteral("ANAB%"));
        child<QLineEdit>(&c, "Edit_Nome")->setFocus(Qt::TabFocusReason);
        QCOMPARE(c.members()->rowCount(), 1);
        agrega->setFocus();
        agrega->clear();
        child<QLineEdit>(&c, "Edit_Nome")->setFocus(Qt::TabFocusReason);
        QCOMPARE(agrega->text(), QStringLiteral("%"));
        QCOMPARE(c.members()->rowCount(), 2);
        grab(&c, QStringLiteral("member_consultation"));
        auto plain = c.buildReport()->layout();
        QVERIFY(plain.hasText(0, QStringLiteral("Tabela de Sócios")));
        QVERIFY(!plain.hasText(0, QStringLiteral("ANABELA")));
        child<QCheckBox>(&c, "RadPrintOption")->setChecked(true);
        auto withFamily = c.buildReport()->layout();
        QVERIFY(withFamily.hasText(0, QStringLiteral("ANABELA")));
    }

    void memberSheet()
    {
        addMember(50, QStringLiteral("SOCIO DA FICHA"));
        run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, PAIS, PRINTE) VALUES (50, 'F', 1, 3, 'FILHO SEM PAIS', 'S', 'ZZ', 'N')");
        MemberSheet sheet;
        auto doc = sheet.build(50)->layout();
        QVERIFY(doc.hasText(0, QStringLiteral("FICHA DE SÓCIO")));
        QVERIFY(doc.hasText(0, QStringLiteral("FILHO SEM PAIS")));
        QString err;
        const QString pdf = qEnvironmentVariable("RZ_SHEET_PDF");
        if (!pdf.isEmpty())
            QVERIFY2(sheet.build(50)->exportPdf(pdf, &err), qPrintable(err));
    }
};

QTEST_MAIN(TstMemberScreens)
#include "tst_member_screens.moc"
