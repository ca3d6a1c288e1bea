// Rules behind the main menu: rights catalogue and default grants, the menu's grant checks,
// parameter copies, pending-dues notice, document paths, session end.
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

#include "menu_fixture.h"
#include "platform/core/session.h"
#include "platform/core/settings.h"
#include "shell/rules/catalogue.h"
#include "shell/rules/menu_commands.h"
#include "shell/rules/menu_entries.h"
#include "shell/rules/menu_session.h"
#include "shell/rules/rights.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::shell;

// Runs the menu's rules against test databases, without building a menu window. The databases live
// for the whole run, and a fresh session is set up before each test function and each data row. A
// test writes its rows, calls the rule and compares what it returns, what the tables hold or what
// the session globals became. Order matters: the catalogue is seeded before a user's grants are
// derived from it, and a run's grant copy is loaded after the grant rows are written. Control
// names such as TAB001 tie the grant pairs, the grant states and the command table together.
class TstMenuRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(); }
    // Qt Test calls this once after the last test, so the databases go while the test object still
    // exists and not in its destructor.
    void cleanupTestCase() { dbs.reset(); }
    void init()
    {
        // Qt Test calls init() before each data row too, not just before each function. The tests
        // lean on a clean start: one expects all controls off because no grant row exists, another
        // counts the whole PARAMTMP table. No rule called below is told who is signed in, yet the
        // rows of ANA decide the results, so ANA has to be the session's user.
        test::freshMenuSession();
    }

    // Seeds twice around a row that is not in the built-in catalogue. The first pair of counts is
    // held against the catalogue lists, the second against the first, so a repeated seeding that
    // doubled rows or dropped the manual one would show.
    void catalogueSeedingIsCompleteAndIdempotent()
    {
        const QSqlDatabase g = db::general();
        // A row an administrator added by hand stays as it is.
        db::exec(g, QStringLiteral("INSERT INTO APLICACAOMST (APLICACAO, CAPITULO, PROGRAMA) VALUES ('RUDEZO', 'Extra', 'Manual')"));
        rights::seedCatalogue();
        const int caps = test::count(g, QStringLiteral("SELECT COUNT(*) FROM APLICACAOCAP WHERE APLICACAO = 'RUDEZO'"));
        const int progs = test::count(g, QStringLiteral("SELECT COUNT(*) FROM APLICACAOMST WHERE APLICACAO = 'RUDEZO'"));
        QCOMPARE(caps, rights::catalogueChapters().size());
        // The extra 1 is the 'Extra' / 'Manual' row inserted above: it must survive the seeding.
        // Its chapter gets no row of its own, which is why the chapter count has no such addition.
        QCOMPARE(progs, rights::catalogueEntries().size() + 1);
        rights::seedCatalogue();
        // These two counts have no APLICACAO filter, unlike the ones above, so they also fail if
        // the seeding leaves rows under another application.
        QCOMPARE(test::count(g, QStringLiteral("SELECT COUNT(*) FROM APLICACAOCAP")), caps);
        QCOMPARE(test::count(g, QStringLiteral("SELECT COUNT(*) FROM APLICACAOMST")), progs);

        // Every pair the menu checks can be granted: it is in the catalogue, under a seeded chapter.
        QSet<QString> seeded;
        // Chapter and program are joined with a bar into one string, so a pair matches as a whole
        // and exactly: a difference in case or accent makes it another key.
        QSqlQuery q = db::exec(g, QStringLiteral("SELECT CAPITULO, PROGRAMA FROM APLICACAOMST"));
        while (q.next())
            seeded.insert(q.value(0).toString() + QLatin1Char('|') + q.value(1).toString());
        // The two ends of the range come from separate calls, so catalogueChapters() has to hand
        // out the same list each time, by reference; two temporary copies would give iterators
        // that do not belong together.
        const QSet<QString> chapters(rights::catalogueChapters().begin(), rights::catalogueChapters().end());
        for (const menu::GrantPair &p : menu::grantPairs()) {
            QVERIFY2(seeded.contains(p.capitulo + QLatin1Char('|') + p.programa), qPrintable(p.capitulo + " / " + p.programa));
            QVERIFY2(chapters.contains(p.capitulo), qPrintable(p.capitulo));
        }
        // Pairs screens ask for beyond the menu, and the literal spellings that differ by accent.
        for (const auto &[c, p] : std::initializer_list<std::pair<const char *, const char *>>{
                 {"RerAre C/C - Bancos", "Tipos de Movimentos"},
                 {"Relatorios", "Socios Eventuais"},
                 {"Relatorios", "Filhos de Socios - Idade Limite"},
                 {"Utilitarios", "Atribuicao de Palavra-Passe"},
                 {"C/Correntes", "Notificacao, Lançamento Quotas"},
                 {"Fecho Ano", "Reactivação de Sócios Suspensos"}})
            QVERIFY2(seeded.contains(QString::fromUtf8(c) + QLatin1Char('|') + QString::fromUtf8(p)), p);
    }

    // seedUserGrants() returns how many rows it added: one per catalogue program for a new user, 0
    // when all are there, and just the difference when the catalogue has grown. Existing rows keep
    // their flags, whatever is passed as supervisor later.
    void userGrantsGetDefaultsOnce()
    {
        rights::seedCatalogue();
        const int n = rights::catalogueEntries().size();
        QCOMPARE(rights::seedUserGrants(QStringLiteral("ANA"), false), n);
        QCOMPARE(rights::seedUserGrants(QStringLiteral("CHEFE"), true), n);
        QCOMPARE(rights::seedUserGrants(QStringLiteral("ANA"), true), 0);   // a later supervisor flag changes nothing

        const QSqlDatabase g = db::general();
        // Joins the nine flags of one program into a string in the order of the SELECT, so a
        // single comparison covers them all. A user without that row gives an empty string, which
        // matches none of the expected values.
        const auto flags = [&](const QString &util) {
            QSqlQuery q = db::exec(g, QStringLiteral("SELECT ACEDER, INSERIR, ALTERAR, ELIMINAR, IMPORTAR, IMPRIMIR, ARQUIVAR, "
                                                     "MAIL, SCANNER FROM APLICACAODET WHERE UTIL = :U AND CAPITULO = 'Tabelas' "
                                                     "AND PROGRAMA = 'Categorias'"),
                                   {{":U", util}});
            QString s;
            if (q.next())
                for (int i = 0; i < 9; ++i)
                    s += q.value(i).toString();
            return s;
        };
        // Read by position, an ordinary user gets ACEDER, INSERIR and IMPRIMIR (places 1, 2 and 6)
        // and "N" for the other six; a supervisor gets "S" in all nine.
        QCOMPARE(flags(QStringLiteral("ANA")), QStringLiteral("SSNNNSNNN"));
        QCOMPARE(flags(QStringLiteral("CHEFE")), QStringLiteral("SSSSSSSSS"));

        // A cleared access stays cleared; a program new in the catalogue is added on the next call.
        db::exec(g, QStringLiteral("UPDATE APLICACAODET SET ACEDER = 'N' WHERE UTIL = 'ANA' AND PROGRAMA = 'Categorias'"));
        // The new program goes into the table and not into the built-in list, so the 1 returned
        // below shows that a user's grants are derived from the APLICACAOMST rows.
        db::exec(g, QStringLiteral("INSERT INTO APLICACAOMST (APLICACAO, CAPITULO, PROGRAMA) VALUES ('RUDEZO', 'Tabelas', 'Nova')"));
        QCOMPARE(rights::seedUserGrants(QStringLiteral("ANA"), false), 1);
        // Only the first place differs from the earlier "SSNNNSNNN": the "N" set by hand was not
        // put back to the default.
        QCOMPARE(flags(QStringLiteral("ANA")), QStringLiteral("NSNNNSNNN"));
        QCOMPARE(test::count(g, QStringLiteral("SELECT COUNT(*) FROM APLICACAODET WHERE UTIL = 'ANA'")), n + 1);
    }

    // A user created by the users program (catalogue seeded, then the user's default grants) may
    // use every command the menu puts under a grant: a supervisor and an ordinary user alike.
    void usersProgramGrantsOpenEveryCommand_data()
    {
        // Column names and types must match the QFETCH calls of the test function of the same name
        // without "_data"; Qt Test pairs the two by that name.
        QTest::addColumn<bool>("supervisor");
        QTest::addColumn<bool>("cached");
        QTest::newRow("supervisor") << true << false;
        QTest::newRow("supervisor, grants read once per run") << true << true;
        QTest::newRow("ordinary user") << false << false;
    }
    void usersProgramGrantsOpenEveryCommand()
    {
        QFETCH(bool, supervisor);
        QFETCH(bool, cached);
        // The catalogue comes first because the user's grants are made from its rows. The grant
        // copy is loaded last, since it has to hold the rows just written.
        rights::seedCatalogue();
        QVERIFY(rights::seedUserGrants(QStringLiteral("ANA"), supervisor) > 0);
        if (cached)
            rights::loadGrants(QStringLiteral("RUDEZO"));
        const QHash<QString, bool> s = menu::grantStates();
        int controls = 0;
        for (const menu::GrantPair &p : menu::grantPairs())
            for (const QString &c : p.items + p.buttons) {
                // The default false makes a control that is absent from the map fail just like one
                // that is denied.
                QVERIFY2(s.value(c, false), qPrintable(c + QStringLiteral(": ") + p.capitulo + QStringLiteral(" / ") + p.programa));
                ++controls;
            }
        // Without this floor the loop would pass on an empty list of pairs, having checked
        // nothing.
        QVERIFY(controls > 150);
        if (supervisor) {
            // Every flag of every program, the screens' own buttons included.
            for (const rights::CatalogueEntry &e : rights::catalogueEntries()) {
                // Asks for one program's rights directly, as a screen would, and not through the
                // menu's control map. The found flag is tested first, so a missing row is not
                // taken for a row with flags.
                const rights::Grant g = rights::ReadAcessosUtil(e.capitulo, e.programa);
                QVERIFY2(g.found && g.aceder && g.inserir && g.eliminar && g.imprimir && g.importar && g.scanner,
                         qPrintable(e.capitulo + QStringLiteral(" / ") + e.programa));
            }
        }
    }

    // Which controls a user may use, from a fixture of grant rows; read pair by pair from the
    // run's grant copy or in one statement, with the same result.
    void grantStatesFollowTheRows_data()
    {
        QTest::addColumn<bool>("cached");
        QTest::newRow("rows read by the menu") << false;
        QTest::newRow("grants read once per run") << true;
    }
    // Four rows exist and still must not open their program: ACEDER "N", a program spelled with an
    // accent, a chapter in lower case, and a row of another user. An empty ACEDER does grant
    // access, so the rule is "a row is there and is not N", not "the flag is S".
    void grantStatesFollowTheRows()
    {
        QFETCH(bool, cached);
        const QString ana = QStringLiteral("ANA");
        test::grant(QStringLiteral("Tabelas"), QStringLiteral("Categorias"), ana);
        test::grant(QStringLiteral("Tabelas"), QStringLiteral("Bancos"), ana, QStringLiteral("N"));
        test::grant(QStringLiteral("Tabelas"), QStringLiteral("Tipos de Movimentos - Bancos"), ana);
        test::grant(QStringLiteral("Fichas de Socios"), QStringLiteral("Listagem de Sócios"), ana);   // accent: another program
        test::grant(QStringLiteral("tabelas"), QStringLiteral("Quotas"), ana);                          // case: another chapter
        test::grant(QStringLiteral("C/Correntes"), QStringLiteral("Recebimentos"), ana, QVariant());    // empty ACEDER is not "N"
        test::grant(QStringLiteral("RerAre - Vendas"), QStringLiteral("Facturacao"), QStringLiteral("RUI"));   // someone else
        test::grant(QStringLiteral("Utilitarios"), QStringLiteral("Copias de Seguranca"), ana);
        if (cached)
            rights::loadGrants(QStringLiteral("RUDEZO"));

        // The map goes from control name to allowed or not. Menu items and notebook buttons are
        // separate keys, and the cases below check both kinds.
        const QHash<QString, bool> s = menu::grantStates();
        const QList<std::pair<const char *, bool>> cases = {
            {"TAB001", true},  {"BotTab001", true},
            {"TAB011", false}, {"GesTab012", false}, {"BotTab011", false}, {"BotGes012", false},
            {"TAB013", true},  {"GesTab015", true},  {"BotGes015", true},
            {"SOC003", false}, {"BotFic003", false},
            {"TAB010", false},
            {"C03", true},     {"BotC03", true},
            {"TABFAC001", false}, {"BOTFAC001", false},
            {"GesTab010", false}, {"GesTab011", false},
            {"DCpiasdeSegurana1", true},
            {"SAFT001", false},
        };
        for (const auto &[name, expected] : cases) {
            // Presence is checked before the value: value() returns false for an unknown name, so
            // a misspelt control would otherwise pass each case that expects false.
            QVERIFY2(s.contains(QString::fromLatin1(name)), name);
            QVERIFY2(s.value(QString::fromLatin1(name)) == expected, name);
        }
        // Commands no grant controls are not in the map.
        for (const char *free : {"Sair1", "SOCN01", "BotFicM09", "Informacoes"})
            QVERIFY2(!s.contains(QString::fromLatin1(free)), free);
        // Every control of a pair is in the command table or a control without command.
        for (const menu::GrantPair &p : menu::grantPairs())
            for (const QString &c : p.items + p.buttons)
                QVERIFY2(menu::actions().contains(c) || c == QLatin1String("TAB012A") || c == QLatin1String("TABFAC005")
                             || c.endsWith(QLatin1String("FAC006")),
                         qPrintable(c));
    }

    // The menu's rows: one key per item and per button, each button standing once on a notebook
    // page, every menu a row names built before it, a caption once per menu (the bar's and each
    // sub-menu's), and a form code for every screen a row opens.
    void menuRowsAreWhole()
    {
        // Starts with the two bars, the only menus that need no row of their own. Each menu row
        // adds its key as it is met, so a row placed before the menu it names fails, and the order
        // of menuEntries() is part of the rule.
        QSet<QString> keys, buttons, menus = {QString::fromLatin1(menu::kClubBar), QString::fromLatin1(menu::kCommercialBar)};
        QHash<QString, QSet<QString>> captions;   // menu -> captions in it
        for (const menu::MenuEntry &e : menu::menuEntries()) {
            const QString key = QString::fromUtf8(e.key), in = QString::fromUtf8(e.menu), caption = QString::fromUtf8(e.caption);
            QVERIFY2(menus.contains(in), qPrintable(key + QStringLiteral(" in ") + in));
            // A separator has to sit in a known menu as well, but it is left out of the checks on
            // key, caption and button.
            if (e.isSeparator())
                continue;
            QVERIFY2(!keys.contains(key), qPrintable(key));
            keys.insert(key);
            if (e.isMenu())
                menus.insert(key);
            if (!caption.isEmpty()) {
                // Captions are kept per menu, so the same caption may stand in two different menus
                // but not twice in one.
                QVERIFY2(!captions[in].contains(caption), qPrintable(in + QStringLiteral(": ") + caption));
                captions[in].insert(caption);
            }
            if (e.button) {
                QVERIFY2(!buttons.contains(QString::fromUtf8(e.button)) && e.buttonCaption && *e.buttonCaption, e.button);
                buttons.insert(QString::fromUtf8(e.button));
                // Compares addresses, not contents: entryOfButton() must return the very row of
                // menuEntries(), so that table has to stay in one place between calls.
                QCOMPARE(menu::entryOfButton(QString::fromUtf8(e.button)), &e);
            }
            // Reads the first character of the target, so a Screen row needs a target that is not
            // null as well as not empty.
            if (e.command.action == menu::Action::Screen)
                QVERIFY2(*e.command.target, e.key);
        }
        // A list and not a set, to keep duplicates. The size comparison below catches a button
        // placed twice, the set comparison one that is missing or unknown; with one button doubled
        // and another left out the sizes would agree and only the sets would differ.
        QStringList onPages;
        for (const auto *pages : {&menu::clubPages(), &menu::commercialPages()})
            for (const menu::NotebookPage &p : *pages)
                for (const menu::ButtonGroup &g : p.groups)
                    for (const char *b : g.buttons)
                        onPages << QString::fromUtf8(b);
        QCOMPARE(onPages.size(), buttons.size());
        QCOMPARE(QSet<QString>(onPages.begin(), onPages.end()), buttons);
        // A button runs what its item runs; where the item does nothing, its button alone does.
        QCOMPARE(menu::actionOf(QStringLiteral("BotTab001")).target, QStringLiteral("TFACF1001"));
        QCOMPARE(menu::actionOf(QStringLiteral("TAB001")).target, QStringLiteral("TFACF1001"));
        QCOMPARE(menu::actionOf(QStringLiteral("BOTFAC005")).target, QStringLiteral("TFACF101"));
        // The pair to the line above: the item has no command while its button opens a screen, so
        // actionOf() must look the two names up separately here.
        QCOMPARE(menu::actionOf(QStringLiteral("TABFAC005")).action, menu::Action::None);
        QCOMPARE(menu::actionOf(QStringLiteral("TABCOBFRN008")).target, QStringLiteral("TGTSF057A"));
        QCOMPARE(menu::actionOf(QStringLiteral("BOTBNC000")).target, QStringLiteral("TGTSF300"));
        QVERIFY(menu::actionOf(QStringLiteral("C01")).duesRecheck);
    }

    void userWithoutRowsHasEveryControlledCommandOff()
    {
        const QHash<QString, bool> s = menu::grantStates();
        // An empty map would make the loop below pass without a check.
        QVERIFY(s.size() > 150);
        for (auto it = s.cbegin(); it != s.cend(); ++it)
            QVERIFY2(!it.value(), qPrintable(it.key()));
    }

    void parametersReloadedFromRowsOfTheWorkingYear()
    {
        // The year of the working date selects the commercial parameter row, so it is set before
        // each reload that depends on it.
        session::setDataTrabalho(QDate(2026, 12, 14));
        // No member-parameters row: created empty. No commercial row: IntegraBancos "N".
        session::IntegraBancos = QStringLiteral("S");
        // IntegraBancos was set to "S" just before, so the "N" found afterwards proves that the
        // reload wrote it and did not merely leave a default.
        menu::ParameterLabels l = menu::reloadParameters();
        QVERIFY(!l.pargerFound);
        QCOMPARE(session::IntegraBancos, QStringLiteral("N"));
        QCOMPARE(test::count(db::club(), QStringLiteral("SELECT COUNT(*) FROM CLB_PARAMTABLES WHERE CODIGO = 1")), 1);
        QCOMPARE(session::PathFotosSocios, QString());

        db::exec(db::club(), QStringLiteral("UPDATE CLB_PARAMTABLES SET PATHFOTOS = 'fotos/socios', FILHOS_FIMSOCIO_ANOS = 25, "
                                            "FILHOS_CATEGORIA = 'EF' WHERE CODIGO = 1"));
        // The row carries the working year 2026. Its "Sector" comes back below as "Sector ...",
        // both in the session and in the labels returned.
        test::pargerRow(QStringLiteral("2026"), QStringLiteral("Sector"), QStringLiteral("S"), QStringLiteral(".jpg"));
        l = menu::reloadParameters();
        QVERIFY(l.pargerFound);
        QCOMPARE(session::PathFotosSocios, QStringLiteral("fotos/socios"));
        // One column, FILHOS_FIMSOCIO_ANOS, is set to 25 above, and both age values are expected
        // to follow it.
        QCOMPARE(session::FilhosIdadeLimite, 25);
        QCOMPARE(session::FilhosIdadeDados, 25);
        QCOMPARE(session::FilhosCategoria, QStringLiteral("EF"));
        QCOMPARE(session::IntegraBancos, QStringLiteral("S"));
        QCOMPARE(session::DesignClasCli, QStringLiteral("Sector ..."));
        QCOMPARE(l.clasCli, QStringLiteral("Sector ..."));
        QCOMPARE(session::DesignClasArtg, QStringLiteral("Gama ..."));
        QCOMPARE(session::ExtFotoArtigos, QStringLiteral(".jpg"));
        QCOMPARE(session::PathFotosArtigos, QStringLiteral("fotos/2026"));
        QCOMPARE(session::PathAnexosFornecedores, QStringLiteral("anexos/frn"));

        // Another year without a row: the copies of 2026 stay, IntegraBancos falls back to "N".
        session::setDataTrabalho(QDate(2027, 1, 4));
        l = menu::reloadParameters();
        QVERIFY(!l.pargerFound);
        // Without a row for the year just this switch is reset; labels and paths keep what the
        // last row found gave them, here that of 2026.
        QCOMPARE(session::IntegraBancos, QStringLiteral("N"));
        QCOMPARE(session::DesignClasCli, QStringLiteral("Sector ..."));
        QCOMPARE(session::PathFotosArtigos, QStringLiteral("fotos/2026"));
    }

    // A due counts when its member is active, it is not processed, its instalment exists with the
    // same day and month, its year is the one asked for and its date has been reached. The fixture
    // has three dues that meet the lasting conditions and four that each break one of them.
    void pendingDuesCountOnlyWhatIsDue()
    {
        test::member(1, true);
        test::member(2, true);
        test::member(3, false);
        test::instalment(1, QStringLiteral("0103"));   // 1 March
        test::instalment(2, QStringLiteral("0109"));   // 1 September
        test::due(1, 1, QDate(2026, 3, 1), QStringLiteral("N"));    // counts
        test::due(2, 1, QDate(2026, 3, 1), QStringLiteral("N"));    // counts
        test::due(1, 2, QDate(2026, 9, 1), QStringLiteral("N"));    // counts on or after 1 September
        test::due(3, 1, QDate(2026, 3, 1), QStringLiteral("N"));    // inactive member
        test::due(2, 2, QDate(2026, 9, 1), QStringLiteral("S"));    // processed
        test::due(1, 3, QDate(2026, 2, 15), QStringLiteral("N"));   // no such instalment
        // Instalment 4 falls on 1 February ('0102' is day, then month) while the due below is
        // dated 15 February, so the number matches and the date does not.
        db::exec(db::club(), QStringLiteral("INSERT INTO CLB_QUOTASPRESTACOES (PREST_NRO, PREST_EMIS_DIAMES) VALUES (4, '0102')"));
        test::due(2, 4, QDate(2026, 2, 15), QStringLiteral("N"));   // day and month do not match the instalment

        struct Case {
            const char *ano;
            QDate data;
            int contador;
            QDate datemi;
        };
        // On 28 February the count is 0 although two dues are dated 15 February, so those are
        // really left out. On 1 March two count, and on 1 September the third joins them while
        // datemi stays at 1 March, the earliest date. Year 2025 or an empty year finds nothing,
        // however late the date is.
        const Case cases[] = {
            {"2026", QDate(2026, 2, 28), 0, {}},
            {"2026", QDate(2026, 3, 1), 2, QDate(2026, 3, 1)},
            {"2026", QDate(2026, 8, 31), 2, QDate(2026, 3, 1)},
            {"2026", QDate(2026, 9, 1), 3, QDate(2026, 3, 1)},
            {"2025", QDate(2026, 12, 31), 0, {}},
            {"", QDate(2026, 12, 31), 0, {}},
        };
        for (const Case &c : cases) {
            const menu::PendingDues d = menu::findPendingDues(QString::fromLatin1(c.ano), c.data);
            QCOMPARE(d.contador, c.contador);
            // When nothing is due, the expected date is a null QDate, which equals another null
            // QDate.
            QCOMPARE(d.datemi, c.datemi);
        }
        // The blanks at both ends belong to the text, and the date is written day first:
        // 01/03/2026 is 1 March.
        QCOMPARE(menu::pendingDuesText(QDate(2026, 3, 1)), QStringLiteral(" Existem Quotas a Processar para a data de 01/03/2026 "));
    }

    void workingDateSetsYearAndPanel()
    {
        QVERIFY(menu::setWorkingDate(QDate(2026, 5, 2), QDate(2026, 12, 14)));
        QCOMPARE(session::DataTrabalho, QDate(2026, 5, 2));
        QCOMPARE(session::AnoTrabalho, QStringLiteral("2026"));
        QCOMPARE(session::DataHoje, QDate(2026, 12, 14));
        // A return of false is not a refusal: 2 January 2027 against a today in 2026 gives false,
        // yet the working year has become 2027 on the next line.
        QVERIFY(!menu::setWorkingDate(QDate(2027, 1, 2), QDate(2026, 12, 14)));
        QCOMPARE(session::AnoTrabalho, QStringLiteral("2027"));
    }

    void documentsFoundUnderTheFolderRoot()
    {
        // folderPath() turns the Windows-style path into a folder the test can create; the
        // expected paths below go through it too, so they hold wherever the root lies.
        const QString folder = folderPath(QStringLiteral("C:\\Velmorad\\Programas\\Socios\\Pdf\\"));
        QVERIFY(QDir().mkpath(folder));
        QFile f(folder + QStringLiteral("N03.Pdf"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
        // Closed before the lookup, so the file is completely written and no longer held open.
        f.close();
        // Found whatever the case of its extension; a missing one points at the spare folder.
        QCOMPARE(menu::memberPdfPath(QStringLiteral("N03.pdf")), QFileInfo(f).absoluteFilePath());
        QCOMPARE(menu::memberPdfPath(QStringLiteral("M01.pdf")),
                 folderPath(QStringLiteral("X:\\Programas\\Socios\\Pdf\\")) + QStringLiteral("M01.pdf"));
        // A name that climbs out of the folder gives an empty path and not the spare folder, so a
        // caller can tell it from a document that is merely missing.
        QVERIFY(menu::memberPdfPath(QStringLiteral("../N03.pdf")).isEmpty());
        // Just the end is compared, because the part before it depends on the root of the run.
        QVERIFY(menu::releaseNotesPath().endsWith(QStringLiteral("/Programas/Pdf/Rudezo.pdf")));
    }

    void closingDeletesOnlyTheUsersSessionRow()
    {
        const QSqlDatabase g = db::general();
        for (const char *u : {"ANA", "RUI"})
            db::exec(g, QStringLiteral("INSERT INTO PARAMTMP (UTIL, APLICACAO, EMPNRO, EMPNOM) VALUES (:U, 'RUDEZO', 1, 'Clube')"),
                     {{":U", QString::fromLatin1(u)}});
        // With this row the table holds three: ANA and RUI in RUDEZO, and ANA in another
        // application. Closing must match user and application together; matching on either one
        // alone would delete two rows and leave 1 instead of 2.
        db::exec(g, QStringLiteral("INSERT INTO PARAMTMP (UTIL, APLICACAO, EMPNRO) VALUES ('ANA', 'MORVATH', 1)"));
        menu::closeSession();
        QCOMPARE(test::count(g, QStringLiteral("SELECT COUNT(*) FROM PARAMTMP WHERE UTIL = 'ANA' AND APLICACAO = 'RUDEZO'")), 0);
        QCOMPARE(test::count(g, QStringLiteral("SELECT COUNT(*) FROM PARAMTMP")), 2);
    }
};

// The Q_OBJECT class is declared in a .cpp, so the file moc generates for it is included at the
// end, where the class is already known.
RZ_TEST_MAIN(tst_menu_rules, TstMenuRules)
#include "tst_menu_rules.moc"
