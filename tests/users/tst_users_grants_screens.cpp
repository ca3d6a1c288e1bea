// The users program's screens offscreen: the first supervisor typed as the login form types, the grants
// by keyboard and the grants kept with their user and chapter.
#include "tests/support/test_classes.h"
#include "users_screens_fixture.h"

using namespace users_screens;

class TstUsersGrantsScreens : public QObject, UsersScreensCase {
    Q_OBJECT

private slots:
    void initTestCase() { startCase(); }
    void cleanupTestCase() { endCase(); }
    void init() { startTest(); }

    // A newcomer types the first supervisor with the keyboard only (Enter from box to box, Enter on
    // "Confirmar"), in lower case: the code is kept in upper case, as the main program's login
    // form sends it, and the boxes are wide enough to see what is typed.
    void firstSupervisorByKeyboardSignsInAsTheLoginFormTypes()
    {
        test::clearUsersAndGrants();
        FirstSupervisorDialog f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QVERIFY(f.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/../first_supervisor_screen_%1.png").arg(test::backendName())));
        for (const char *name : {"Edit_UtilNro", "Edit_Nome", "Edit_Password", "Edit_Password2"})
            QVERIFY2(box(&f, name)->width() >= box(&f, name)->fontMetrics().averageCharWidth() * 20, name);
        QCOMPARE(box(&f, "Edit_Password")->maxLength(), 15);
        QCOMPARE(box(&f, "Edit_Password2")->maxLength(), 15);
        QCOMPARE(QApplication::focusWidget(), box(&f, "Edit_UtilNro"));
        auto typeAndEnter = [](const QString &text) {
            QTest::keyClicks(QApplication::focusWidget(), text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        };
        typeAndEnter(QStringLiteral("ana"));
        QCOMPARE(box(&f, "Edit_UtilNro")->text(), QStringLiteral("ANA"));
        typeAndEnter(QStringLiteral("Ana Silva"));
        typeAndEnter(QStringLiteral("segredo"));
        typeAndEnter(QStringLiteral("segredo"));
        QCOMPARE(QApplication::focusWidget(), f.findChild<QPushButton *>(QStringLiteral("BotOk")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(countOf("SELECT COUNT(*) FROM UTILIZADORES WHERE NRO = 'ANA' AND SUPUTIL = 'S'"), 1);

        // The sign-in that follows, also by keyboard and in lower case, after a wrong password:
        // the code stays, the focus goes to the password, Enter in the password signs in.
        SignInThrottle throttle([](qint64) {});
        SignInDialog d(&throttle);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QVERIFY(d.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/../signin_screen_%1.png").arg(test::backendName())));
        QCOMPARE(box(&d, "Edit_Password")->maxLength(), 15);
        typeAndEnter(QStringLiteral("ana"));
        typeAndEnter(QStringLiteral("errada"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Palavra passe inválida ..."));
        QVERIFY(d.isVisible());
        QCOMPARE(box(&d, "Edit_Utilizador")->text(), QStringLiteral("ANA"));
        QCOMPARE(QApplication::focusWidget(), box(&d, "Edit_Password"));
        typeAndEnter(QStringLiteral("segredo"));
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(session::UtilActual, QStringLiteral("ANA"));
    }

    // The grants screen by keyboard: arrows choose a user, Enter goes on to the chapters and to the
    // grants, Space ticks or clears a flag, and leaving the grants writes them.
    void grantsByKeyboard()
    {
        addUser(QStringLiteral("ZE"), QStringLiteral("z"), false, QStringLiteral("Zeferino"));
        addUser(QStringLiteral("AAA"), QStringLiteral("a"), false, QStringLiteral("Zz"));
        db::exec(db::general(), "UPDATE UTILIZADORES SET NOM = NULL WHERE NRO = 'AAA'");   // no name: last on both databases
        GrantsScreen g;
        g.show();
        QVERIFY(QTest::qWaitForWindowActive(&g));
        auto *users = g.findChild<QTableView *>(QStringLiteral("DBGrid1"));
        auto *chapters = g.findChild<QTableView *>(QStringLiteral("DBGrid4"));
        QCOMPARE(QApplication::focusWidget(), users);
        QCOMPARE(g.users()->value(0, QStringLiteral("NRO")).toString(), QStringLiteral("ANA"));   // name order
        QCOMPARE(g.users()->value(2, QStringLiteral("NRO")).toString(), QStringLiteral("AAA"));
        QTest::keyClick(users, Qt::Key_Down);
        QCOMPARE(g.users()->value(QStringLiteral("NRO")).toString(), QStringLiteral("ZE"));
        QTest::keyClick(users, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), chapters);
        QTest::keyClick(chapters, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), g.findChild<QTableView *>(QStringLiteral("DBGridWorkDet")));
        Dataset *det = g.workDet();
        QVERIFY(det->rowCount() > 0);
        const QString cap = det->value(0, QStringLiteral("CAPITULO")).toString();
        const QString prog = det->value(0, QStringLiteral("PROGRAMA")).toString();
        g.findChild<QTableView *>(QStringLiteral("DBGridWorkDet"))->setCurrentIndex(g.findChild<QTableView *>(QStringLiteral("DBGridWorkDet"))->model()->index(0, 0));
        QTest::keyClick(g.findChild<QTableView *>(QStringLiteral("DBGridWorkDet")), Qt::Key_Right);   // to "Aceder"
        QTest::keyClick(g.findChild<QTableView *>(QStringLiteral("DBGridWorkDet")), Qt::Key_Space);
        QCOMPARE(det->value(0, QStringLiteral("ACEDER")).toString(), QStringLiteral("N"));
        QTest::keyClick(g.findChild<QTableView *>(QStringLiteral("DBGridWorkDet")), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), g.findChild<QPushButton *>(QStringLiteral("BitTerminar")));
        QCOMPARE(countOf("SELECT COUNT(*) FROM APLICACAODET WHERE UTIL = 'ZE' AND CAPITULO = :C AND PROGRAMA = :P "
                         "AND ACEDER = 'N'", {{":C", cap}, {":P", prog}}), 1);
        QCOMPARE(msgs->script.shown.size(), 0);
        g.close();
    }

    // Grants that cannot be written (the row went meanwhile, the write aborted) keep the lists on
    // the user and chapter they belong to: the next ticks are not taken for another user's.
    void unwrittenGrantsKeepTheirUserAndChapter()
    {
        addUser(QStringLiteral("ZE"), QStringLiteral("z"), false, QStringLiteral("Zeferino"));
        GrantsScreen g;
        g.show();
        QVERIFY(QTest::qWaitForWindowActive(&g));
        g.chooseUser(1);
        Dataset *det = g.workDet();
        det->setUpdateErrorHandler([](Dataset &, int, Dataset::UpdateKind, const db::DbError &) {
            return Dataset::UpdateAction::Abort;
        });
        const QString cap = det->value(0, QStringLiteral("CAPITULO")).toString();
        const QString prog = det->value(0, QStringLiteral("PROGRAMA")).toString();
        auto *model = g.findChild<QTableView *>(QStringLiteral("DBGridWorkDet"))->model();
        QVERIFY(model->setData(model->index(0, 3), Qt::Checked, Qt::CheckStateRole));
        db::exec(db::general(), "DELETE FROM APLICACAODET WHERE UTIL = 'ZE' AND CAPITULO = :C AND PROGRAMA = :P",
                 {{":C", cap}, {":P", prog}});
        auto *users = g.findChild<QTableView *>(QStringLiteral("DBGrid1"));
        auto *chapters = g.findChild<QTableView *>(QStringLiteral("DBGrid4"));
        for (const bool byChapter : {false, true}) {
            msgs->script.clear();
            if (byChapter)
                chapters->setCurrentIndex(chapters->model()->index(1, 0));
            else
                users->setCurrentIndex(users->model()->index(0, 0));
            QVERIFY(!msgs->script.shown.isEmpty());
            QCOMPARE(g.users()->value(QStringLiteral("NRO")).toString(), QStringLiteral("ZE"));
            QCOMPARE(users->currentIndex().row(), g.users()->current());
            QCOMPARE(g.chaptersSet()->value(QStringLiteral("CAPITULO")).toString(), cap);
            QCOMPARE(chapters->currentIndex().row(), g.chaptersSet()->current());
            QCOMPARE(det->value(0, QStringLiteral("UTIL")).toString(), QStringLiteral("ZE"));
            QVERIFY(det->updatesPending());
        }
        det->cancelUpdates();
        g.close();
    }

    void usersScreenTypesWhatTheLoginFormTakes()
    {
        auto s = openUsers();
        for (const char *name : {"Edit_Nome", "Edit_Morada", "Edit_Localidade"})
            QVERIFY2(box(s.get(), name)->width() >= box(s.get(), name)->fontMetrics().averageCharWidth() * 30, name);
        QCOMPARE(box(s.get(), "Edit_Password")->maxLength(), 15);
        QCOMPARE(box(s.get(), "Edit_Password2")->maxLength(), 15);
        s->BotInserirClick();
        QTest::keyClicks(box(s.get(), "Edit_UtilNro"), QStringLiteral("rui"));
        QCOMPARE(box(s.get(), "Edit_UtilNro")->text(), QStringLiteral("RUI"));
        focusTo(box(s.get(), "Edit_Nome"));
        box(s.get(), "Edit_Nome")->setText(QStringLiteral("Rui"));
        focusTo(box(s.get(), "Edit_Password"));
        QTest::keyClicks(box(s.get(), "Edit_Password"), QStringLiteral("Chave"));
        focusTo(box(s.get(), "Edit_Password2"));
        QTest::keyClicks(box(s.get(), "Edit_Password2"), QStringLiteral("chave"));
        focusTo(box(s.get(), "Edit_Titulo"));
        focusTo(grid(s.get()));
        QCOMPARE(countOf("SELECT COUNT(*) FROM UTILIZADORES WHERE NRO = 'RUI'"), 1);
        QCOMPARE(shell::login::ReadUtilizadores(QStringLiteral("RUI"), QStringLiteral("CHAVE")), shell::login::Result::Ok);
    }

    // An office worker types a whole new user with the keyboard alone: Enter goes from box to
    // box, nothing is skipped (the password comes right after the name), and Enter on the last
    // box returns to the list, which saves. Enter on the list starts editing the current user.
    void newUserByKeyboardAlone()
    {
        auto s = openUsers();
        QTest::mouseClick(s->findChild<QPushButton *>(QStringLiteral("BotInserir")), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), box(s.get(), "Edit_UtilNro"));
        auto typeAndEnter = [](const char *text) {
            QWidget *w = QApplication::focusWidget();
            QTest::keyClicks(w, QString::fromUtf8(text));
            QTest::keyClick(w, Qt::Key_Return);
            QApplication::processEvents();
        };
        typeAndEnter("rui");
        QCOMPARE(QApplication::focusWidget(), box(s.get(), "Edit_Nome"));
        typeAndEnter("Rui Dias");
        QCOMPARE(QApplication::focusWidget(), box(s.get(), "Edit_Password"));
        typeAndEnter("chave");
        QCOMPARE(QApplication::focusWidget(), box(s.get(), "Edit_Password2"));
        typeAndEnter("chave");
        QCOMPARE(QApplication::focusWidget(), box(s.get(), "Edit_Titulo"));
        for (int i = 0; i < 20 && QApplication::focusWidget() != grid(s.get()); ++i)
            typeAndEnter("");
        QCOMPARE(QApplication::focusWidget(), grid(s.get()));
        QCOMPARE(msgs->script.shown.size(), 0);
        QCOMPARE(stored("RUI", "NOM"), QStringLiteral("Rui Dias"));
        QCOMPARE(shell::login::ReadUtilizadores(QStringLiteral("RUI"), QStringLiteral("CHAVE")), shell::login::Result::Ok);
        QTRY_VERIFY(s->findChild<QPushButton *>(QStringLiteral("BotInserir"))->isEnabled());   // no longer inserting
        QCOMPARE(s->users()->value(QStringLiteral("NRO")).toString(), QStringLiteral("RUI"));   // stays on it

        // Enter on the list moves into the boxes of the current user.
        QVERIFY(s->users()->locate({QStringLiteral("NRO")}, {QStringLiteral("RUI")}));
        QTest::keyClick(grid(s.get()), Qt::Key_Return);
        QApplication::processEvents();
        QVERIFY(QApplication::focusWidget() != grid(s.get()));
        QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        QCOMPARE(box(s.get(), "Edit_UtilNro")->text(), QStringLiteral("RUI"));
    }

    // Closing the screen writes what is typed, the box being typed in included (no Enter needed).
    void closingWritesTheBoxBeingTyped_data()
    {
        QTest::addColumn<int>("how");   // 0 Escape, 1 the window's close
        QTest::addColumn<QString>("typed");     // into "Série Facturação"
        QTest::addColumn<QString>("message");   // empty: written and closed
        QTest::newRow("escape") << 0 << "7" << "";
        QTest::newRow("close") << 1 << "7" << "";
        QTest::newRow("escape, refused") << 0 << "0" << "Digite de (1...999)";
        QTest::newRow("close, refused") << 1 << "1000" << "Digite de (1...999)";
    }
    void closingWritesTheBoxBeingTyped()
    {
        QFETCH(int, how);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        auto s = openUsers();
        QVERIFY(s->users()->locate({QStringLiteral("NRO")}, {QStringLiteral("ANA")}));
        QLineEdit *nome = box(s.get(), "Edit_Nome");
        focusTo(nome);
        nome->selectAll();
        QTest::keyClicks(nome, QStringLiteral("Ana Maria"));
        focusTo(box(s.get(), "Edit_SerieFac"));
        QLineEdit *serie = box(s.get(), "Edit_SerieFac");
        serie->selectAll();
        QTest::keyClicks(serie, typed);
        if (how == 0)
            QTest::keyClick(serie, Qt::Key_Escape);
        else
            s->close();
        if (message.isEmpty()) {
            QTRY_VERIFY(!s->isVisible());
            QCOMPARE(stored("ANA", "NOM"), QStringLiteral("Ana Maria"));
            QCOMPARE(stored("ANA", "SERIEFAC"), typed);
        } else {
            // Refused: the message, then the question whether to abandon the changes; answered No,
            // the screen stays open with the focus back in the box, and nothing is written.
            QCOMPARE(msgs->script.shown.size(), 2);
            QCOMPARE(msgs->script.shown.first().text, message);
            QCOMPARE(msgs->script.last(), QStringLiteral("As alterações não foram gravadas. Abandonar as alterações ?"));
            QVERIFY(s->isVisible());
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(serie));
            QCOMPARE(stored("ANA", "SERIEFAC"), QStringLiteral("1"));
            s->BotCancelarClick();
            s->close();
        }
    }

    void menuLanguageAppliesToScreensOpenedAfter()
    {
        UsersMenuScreen menu;
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QVERIFY(menu.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/../menu_screen_%1.png").arg(test::backendName())));
        QCOMPARE(menu.findChild<QAction *>(QStringLiteral("ActUtilizadores"))->text(), QStringLiteral("&B - Abertura de Utilizadores"));
        menu.chooseLanguage(1);
        QCOMPARE(menu.actionSair()->text(), QStringLiteral("&A - Finish"));
        QCOMPARE(menu.findChild<QAction *>(QStringLiteral("ActUtilizadores"))->text(), QStringLiteral("&B - Open Users"));
        QCOMPARE(menu.findChild<QAction *>(QStringLiteral("ActAcessos"))->text(), QStringLiteral("&C - Privileges"));
        QCOMPARE(menu.findChild<QAction *>(QStringLiteral("ActListagem"))->text(), QStringLiteral("&D - Listing"));
        QCOMPARE(menu.windowTitle(), QStringLiteral("Gestão de Rudezo e Sócios"));
        {
            UsersScreen s;
            s.show();
            QCOMPARE(s.findChild<QPushButton *>(QStringLiteral("BotInserir"))->text(), QStringLiteral("Insert"));
            s.close();
        }
        menu.chooseLanguage(2);
        QCOMPARE(menu.actionSair()->text(), QStringLiteral("&A - Salir"));
        QCOMPARE(menu.findChild<QAction *>(QStringLiteral("ActUtilizadores"))->text(), QStringLiteral("&B - Abertura de Utilizadores"));
        QCOMPARE(menu.findChild<QAction *>(QStringLiteral("ActAcessos"))->text(), QStringLiteral("&C - Privilegios"));
        QCOMPARE(menu.findChild<QAction *>(QStringLiteral("ActListagem"))->text(), QStringLiteral("&D - Listado"));
        menu.chooseLanguage(0);
        QCOMPARE(menu.findChild<QAction *>(QStringLiteral("ActListagem"))->text(), QStringLiteral("&D - Listagem"));
        QCOMPARE(session::LinguaActiva, 0);
    }

    // The supervisor grants a user warehouses from the menu's "Armazéns por Utilizador": every
    // warehouse listed, ticked where granted; a tick is written at once, an untick takes it back.
    void warehouseGrantsScreen()
    {
        addUser(QStringLiteral("RUI"), QStringLiteral("rui"), false, QStringLiteral("Rui"));
        db::execScript(db::club(), {QStringLiteral("DELETE FROM UTIL_ARMAZEM"), QStringLiteral("DELETE FROM STKARMAZEM"),
                                    QStringLiteral("INSERT INTO STKARMAZEM (CODIGO, NOME, BLOQUEADO) VALUES (1, 'CENTRAL', 'N'), (2, 'LOJA', 'N')"),
                                    QStringLiteral("INSERT INTO UTIL_ARMAZEM (UTIL, ARMAZEM) VALUES ('ANA', 1)")});
        const auto granted = [](const char *util) {
            return db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM UTIL_ARMAZEM WHERE UTIL = :U"), {{":U", QString::fromLatin1(util)}}).toInt();
        };
        UsersMenuScreen menu;
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(menu.findChild<QAction *>(QStringLiteral("ActArmazens"))->text(), QStringLiteral("&E - Armazéns por Utilizador"));
        menu.close();
        WarehouseGrantsScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QCOMPARE(s.windowTitle(), QStringLiteral("Armazéns por Utilizador"));
        QCOMPARE(s.findChild<QListWidget *>(QStringLiteral("ListaUtilizadores"))->count(), 2);
        QCOMPARE(s.findChild<QListWidget *>(QStringLiteral("ListaUtilizadores"))->item(0)->text(), QStringLiteral("ANA - Ana"));
        QCOMPARE(s.findChild<QListWidget *>(QStringLiteral("ListaArmazens"))->count(), 2);
        QCOMPARE(s.findChild<QListWidget *>(QStringLiteral("ListaArmazens"))->item(0)->checkState(), Qt::Checked);
        QCOMPARE(s.findChild<QListWidget *>(QStringLiteral("ListaArmazens"))->item(1)->checkState(), Qt::Unchecked);
        // Rui gets the shop: its box ticked with the space bar.
        s.chooseUser(1);
        QCOMPARE(s.findChild<QListWidget *>(QStringLiteral("ListaArmazens"))->item(0)->checkState(), Qt::Unchecked);
        QListWidget *list = s.findChild<QListWidget *>(QStringLiteral("ListaArmazens"));
        list->setFocus();
        list->setCurrentRow(1);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->item(1)->checkState(), Qt::Checked);
        QCOMPARE(granted("RUI"), 1);
        QCOMPARE(db::scalar(db::club(), QStringLiteral("SELECT ARMAZEM FROM UTIL_ARMAZEM WHERE UTIL = 'RUI'")).toInt(), 2);
        // Ticked twice is still one grant; taken back from Ana.
        QVERIFY(setWarehouseGrant(QStringLiteral("RUI"), 2, true));
        QCOMPARE(granted("RUI"), 1);
        s.chooseUser(0);
        s.findChild<QListWidget *>(QStringLiteral("ListaArmazens"))->item(0)->setCheckState(Qt::Unchecked);
        QCOMPARE(granted("ANA"), 0);
        // A warehouse gone meanwhile is not granted.
        QVERIFY(!setWarehouseGrant(QStringLiteral("ANA"), 9, true));
        QCOMPARE(granted("ANA"), 0);
        s.close();
    }

    void grantsListingPrintsOneUserPerPage()
    {
        QVERIFY(report::reportFontAvailable());
        rights::seedCatalogue(CodAplicacao);
        addUser(QStringLiteral("BRUNO"), QStringLiteral("b"), false);
        addUser(QStringLiteral("CARLA"), QStringLiteral("c"), false);
        seedGrantsForUser(CodAplicacao, QStringLiteral("ANA"));
        seedGrantsForUser(CodAplicacao, QStringLiteral("BRUNO"));
        seedGrantsForUser(CodAplicacao, QStringLiteral("CARLA"));
        db::exec(db::general(), "UPDATE APLICACAODET SET ACEDER = 'N' WHERE UTIL = 'CARLA'");   // opens nothing

        GrantsListingPrint form;
        GrantsListingScreen dlg(&form);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // Unknown code refused; empty means every user.
        dlg.findChild<QLineEdit *>(QStringLiteral("Edit_Utilizador"))->setText(QStringLiteral("NINGUEM"));
        QVERIFY(!dlg.checkBox());
        QCOMPARE(dlg.nameLabel()->text(), QStringLiteral("...."));
        dlg.findChild<QLineEdit *>(QStringLiteral("Edit_Utilizador"))->clear();
        QVERIFY(dlg.checkBox());
        QCOMPARE(dlg.nameLabel()->text(), QStringLiteral("Todos"));
        QVERIFY(dlg.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/../listing_screen_%1.png").arg(test::backendName())));
        dlg.print(false);
        report::Document doc = form.report()->layout();
        const QVector<int> ana = doc.pagesWith(QStringLiteral("ANA"));
        const QVector<int> bruno = doc.pagesWith(QStringLiteral("BRUNO"));
        QVERIFY(!ana.isEmpty());
        QVERIFY(!bruno.isEmpty());
        QVERIFY(ana.last() < bruno.first());   // code order, a new page for each user
        QVERIFY(doc.pagesWith(QStringLiteral("CARLA")).isEmpty());
        QVERIFY(doc.hasText(0, QStringLiteral("Privilérios de Utilizadores por Aplicação")));
        QVERIFY(doc.hasText(0, QStringLiteral("Capítulo")));
        // Every page names its user, a user's continuation pages included.
        QVERIFY(doc.pageCount() > 2);
        for (int page = 0; page < doc.pageCount(); ++page) {
            QVERIFY2(doc.hasText(page, QStringLiteral("Utilizador : ")), qPrintable(QString::number(page)));
            QVERIFY2(ana.contains(page) != bruno.contains(page), qPrintable(QString::number(page)));
        }
        // Every page names the chapter of its first program, also when the chapter began on the
        // page before (the chapter's name printed level with the program or above it).
        QSet<QString> chapterNames;
        for (const QString &c : rights::catalogueChapters())
            chapterNames.insert(c);
        QSet<QString> programNames;
        for (const auto &e : rights::catalogueEntries())
            programNames.insert(e.programa);
        for (int page = 0; page < doc.pageCount(); ++page) {
            double firstProgram = 1e9, firstChapter = 1e9;
            for (const report::PageItem &it : doc.itemsOf(page)) {
                if (it.kind != report::PageItem::Text)
                    continue;
                if (it.rect.x() < 60 && chapterNames.contains(it.text))
                    firstChapter = qMin(firstChapter, it.rect.y());
                else if (it.rect.x() >= 60 && it.rect.x() < 140 && programNames.contains(it.text))
                    firstProgram = qMin(firstProgram, it.rect.y());
            }
            QVERIFY2(firstProgram < 1e9, qPrintable(QString::number(page)));
            QVERIFY2(firstChapter <= firstProgram + 0.5, qPrintable(QString::number(page)));
        }

        // "&Procurar" (Insert): the user current when the list closes, however it closes, goes
        // into the box and is checked; the list offers no "Cancel" that would promise otherwise.
        bool listSeen = false;
        QTimer::singleShot(0, [&] {
            auto *list = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(list);
            listSeen = true;
            QCOMPARE(list->windowTitle(), QStringLiteral("Localizar"));
            auto *bb = list->findChild<QDialogButtonBox *>();
            QVERIFY(bb);
            QVERIFY(!bb->button(QDialogButtonBox::Cancel));
            auto *view = list->findChild<QTableView *>();
            view->setCurrentIndex(view->model()->index(2, 0));   // ANA, BRUNO, CARLA
            QTest::keyClick(view, Qt::Key_Escape);
        });
        dlg.findChild<QLineEdit *>(QStringLiteral("Edit_Utilizador"))->setFocus();
        QTest::keyClick(dlg.findChild<QLineEdit *>(QStringLiteral("Edit_Utilizador")), Qt::Key_Insert);
        QVERIFY(listSeen);
        QCOMPARE(dlg.findChild<QLineEdit *>(QStringLiteral("Edit_Utilizador"))->text(), QStringLiteral("CARLA"));
        QCOMPARE(dlg.nameLabel()->text(), QStringLiteral("Nome"));   // checked: the user's name shown

        // One user.
        dlg.findChild<QLineEdit *>(QStringLiteral("Edit_Utilizador"))->setText(QStringLiteral("BRUNO"));
        QVERIFY(dlg.checkBox());
        QCOMPARE(dlg.nameLabel()->text(), QStringLiteral("Nome"));
        dlg.print(false);
        doc = form.report()->layout();
        QVERIFY(doc.pagesWith(QStringLiteral("ANA")).isEmpty());
        QCOMPARE(doc.pagesWith(QStringLiteral("BRUNO")).first(), 0);

        // The PDF carries readable text.
        const QString pdf = QCoreApplication::applicationDirPath() + QStringLiteral("/../privilegios_%1.pdf").arg(test::backendName());
        QVERIFY(form.report()->exportPdf(pdf));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (!pdftotext.isEmpty()) {
            QProcess p;
            p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
            QVERIFY(p.waitForFinished(30000));
            const QString text = QString::fromUtf8(p.readAllStandardOutput());
            QVERIFY2(text.contains(QStringLiteral("BRUNO")), qPrintable(text.left(400)));
            QVERIFY(text.contains(QStringLiteral("Utilizador")));
        }
    }
};

RZ_TEST_CLASS(tst_users_screens, TstUsersGrantsScreens)
#include "tst_users_grants_screens.moc"
