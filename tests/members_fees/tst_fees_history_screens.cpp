// The fees screens offscreen: the history through the screen, the dues schedule and the member
// parameters.
#include "fees_screens_fixture.h"
#include "tests/support/real_boxes.h"
#include "tests/support/test_classes.h"
#include "platform/ui/fields.h"
#include "common/tables/screens/reference_table_forms.h"

using namespace fees_screens;

// The fixture does the work, but the slots have to be declared here, as Qt Test finds them through
// the meta-object of the QObject class. Most tests end by queuing a No and calling reject(), so
// that the question about unsaved values does not hold the screen open.
class TstFeesHistoryScreens : public QObject, FeesScreensCase {
    Q_OBJECT

private slots:
    void initTestCase() { startCase(); }
    void cleanupTestCase() { endCase(); }
    void init() { startTest(); }

    // ---- history through the screen ----

    void historyOfAChangedFee()
    {
        // Declared before the screen, so it is destroyed after it and still stands in for message
        // boxes while the screen goes away.
        test::ScriptedMessages msgs;
        FeeTable(FeeKind::Quotas).loadOrCreate(club());
        // Stores a known starting point, above all the 10% for suspension that the screen then
        // changes to 20%.
        FeeTable(FeeKind::Quotas).save(club(), {{"PERC_SUSPENSAO", 10}, {"PER_ANUAL", "S"}, {"PEN_VALOR", 2}, {"QUOTA_DIASPAG_APOSVENC", 0},
                                                {"PER_UNICA", "N"}, {"PER_MENSAL", "N"}, {"PER_BIMENSAL", "N"}, {"PER_TRIMESTRAL", "N"},
                                                {"PER_QUADRIMESTRAL", "N"}, {"PER_SEMESTRAL", "N"}, {"PER_OUTRA", "N"}},
                                       "ANA", QDate(2026, 1, 2), QDateTime::currentDateTime());
        // Drops what the starting save logged, so the count below is about the change made on the
        // screen alone.
        run(QStringLiteral("DELETE FROM CLB_QUOTASALTER"));
        auto s = open(FeeKind::Quotas);
        child<QSpinBox>(s.get(), "Edit_PercQuota")->setValue(20);
        msgs.script.answers = {true};
        QVERIFY(s->save());
        msgs.script.answers = {true};
        QVERIFY(s->save());   // nothing changed since: no second row
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_QUOTASALTER"), 1);
        // The log keeps the old and the new value as text, together with the number of the field.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_QUOTASALTER WHERE CAMPO = 16 AND OLDVALOR = '10' AND NEWVALOR = '20'"), 1);

        // The history tab: the fee value is locked, the window opens a year back.
        child<QTabWidget>(s.get(), "NBMaster")->setCurrentIndex(1);
        QVERIFY(!child<QLineEdit>(s.get(), "Edit_QuotaValor")->isEnabled());
        auto *h = s->findChild<HistoryPage *>();
        QVERIFY(h);
        // One year before the working date of 14/12/2026 set by the fixture.
        QCOMPARE(child<ui::DateField>(h, "Edit_DataHist")->date(), QDate(2025, 12, 14));
        QCOMPARE(h->window()->rowCount(), 1);
        const QString moment = h->visibleGrid()->model()->index(0, 0).data().toString();
        // The moment comes from the real clock, so only its shape can be checked: day, month,
        // year, hours and minutes.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$")).match(moment).hasMatch(),
                 qPrintable(moment));   // date and time of the change

        QStringList offered;
        // Takes the place of the justification dialog: it receives the texts on offer and returns
        // the one chosen, or nullopt for a cancel. It refers to the local list, so it must be
        // removed before this function ends.
        HistoryPage::justifyAnswer = [&offered](const QStringList &o) -> std::optional<QString> {
            offered = o;
            return QStringLiteral("Decisão da direcção");
        };
        h->justifyCurrent();
        QCOMPARE(h->window()->value(QStringLiteral("JUSTIFICADO")).toString(), QStringLiteral("S"));
        QCOMPARE(child<QLineEdit>(h, "Edit_JustifTexto")->text(), QStringLiteral("Decisão da direcção"));
        // Taking the justification back clears both the mark and the text.
        h->cancelJustification();
        QCOMPARE(h->window()->value(QStringLiteral("JUSTIFICADO")).toString(), QStringLiteral("N"));
        QVERIFY(child<QLineEdit>(h, "Edit_JustifTexto")->text().isEmpty());
        HistoryPage::justifyAnswer = [](const QStringList &) -> std::optional<QString> { return std::nullopt; };
        h->justifyCurrent();   // cancelled in the dialog: nothing written
        QCOMPARE(h->window()->value(QStringLiteral("JUSTIFICADO")).toString(), QStringLiteral("N"));
        // With the hook removed, justifyCurrent() opens the real dialog, which the loop below
        // needs.
        HistoryPage::justifyAnswer = nullptr;
        // The dialog itself: Escape and the close box cancel as its Cancel button does.
        for (const bool escape : {true, false}) {
            bool seen = false;
            // Set up before justifyCurrent(), because that call does not return until the dialog
            // has closed.
            test::whenModal([&](QWidget *d) {
                seen = true;
                if (escape)
                    QTest::keyClick(d, Qt::Key_Escape);
                else
                    d->close();
            });
            h->justifyCurrent();
            // Without this, a dialog that never opened would pass too, as the mark would still be
            // 'N'.
            QVERIFY(seen);
            QCOMPARE(h->window()->value(QStringLiteral("JUSTIFICADO")).toString(), QStringLiteral("N"));
            // Asks the table as well, since the window could show 'N' while the row had been
            // written.
            QCOMPARE(count("SELECT COUNT(*) FROM CLB_QUOTASALTER WHERE JUSTIFICADO = 'S'"), 0);
        }

        // a later "from" date empties the window
        child<ui::DateField>(h, "Edit_DataHist")->setDate(QDate(2027, 1, 1));
        // reopen() reads the history again for the date now in the field; the change made above
        // lies before 2027 and drops out.
        h->reopen();
        QCOMPARE(h->window()->rowCount(), 0);

        // The print of the history goes through the report layer's page model.
        child<ui::DateField>(h, "Edit_DataHist")->setDate(QDate(2025, 12, 14));
        // No reopen() comes between the new date and the print, yet the changed field is expected
        // on the page: the print must not depend on the window emptied above.
        const report::Document doc = h->buildReport()->layout();
        QVERIFY(doc.pageCount() >= 1);
        QVERIFY(doc.hasText(0, QStringLiteral("Histórico de alterações de Quotas")));
        QVERIFY(doc.hasText(0, QStringLiteral("a partir da Data : 14/12/2025")));
        QVERIFY(doc.hasText(0, QStringLiteral("% Redução Suspensão")));
        QVERIFY(doc.hasText(0, QStringLiteral("J u s t i f i c a ç ã o")));
        QVERIFY(doc.hasText(0, QStringLiteral("Clube Teste"), true) || doc.hasText(0, QStringLiteral("Empresa :"), true));
        msgs.script.answers = {false};
        s->reject();
    }

    // There is one grid per language, each with its own description column, and the screen shows
    // the one that fits the session.
    void historyGridFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("captionField");
        QTest::newRow("pt") << 0 << "DBGrid3" << "CAMPO_DESCRI_L0";
        QTest::newRow("en") << 1 << "DBGrid3A" << "CAMPO_DESCRI_L1";
        QTest::newRow("es") << 2 << "DBGrid3B" << "CAMPO_DESCRI_L2";
    }
    void historyGridFollowsTheLanguage()
    {
        QFETCH(int, lingua);
        QFETCH(QString, grid);
        QFETCH(QString, captionField);
        test::ScriptedMessages msgs;
        // Set before the screen is opened, so that it is built in the language under test.
        session::LinguaActiva = lingua;
        auto s = open(FeeKind::Joias);
        child<QTabWidget>(s.get(), "NBMaster")->setCurrentIndex(1);
        QTableView *g = s->findChild<HistoryPage *>()->visibleGrid();
        QCOMPARE(g->objectName(), grid);
        QVERIFY(g->isVisible());
        QStringList fields;
        // Collects the field names behind the visible columns, since the column's field is what
        // tells the three languages apart here.
        for (const shell::SheetColumn &c : shell::gridColumns(g))
            fields << c.field;
        QVERIFY(fields.contains(captionField));   // what the export writes
        session::LinguaActiva = 0;
        FeeTable(FeeKind::Joias).writeInstalment(club(), {1, 100.0, 0});
        msgs.script.answers = {false};
        s->reject();
    }

    // ---- dues schedule from the screen ----

    // The schedule is made from the saved and checked values: what is typed is saved first (asked),
    // a refused value never reaches it.
    void scheduleUsesTheSavedAndCheckedValues()
    {
        test::ScriptedMessages msgs;
        // The category pays 100% of the dues, so the expected sum is the fee itself.
        run(QStringLiteral("INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, DESIGNACAO, PAGAQUOTA, PERCQUOTA) VALUES (1, 'EF', 'Efectivo', 'S', 100)"));
        run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, DATAADMISSAO, CATEGORIA, ACTIVO) VALUES (7, 'Maria', :D, 'EF', 'S')"),
            {{":D", QDate(2001, 5, 5)}});
        run(QStringLiteral("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, SITUACAO, ACTIVO) VALUES (7, 'S', 1, 'SC', 'S')"));
        // Day and month of issue, then of the due date: "0101" and "3101" stand for 1 and 31
        // January, and the second instalment runs from 1 to 31 July.
        FeeTable(FeeKind::Quotas).writeInstalment(club(), {1, "0101", "3101"});
        FeeTable(FeeKind::Quotas).writeInstalment(club(), {2, "0107", "3107"});
        auto s = open(FeeKind::Quotas);
        // Total of the stored schedule. It is asked again after each refused run to show that
        // nothing moved.
        const auto sum = [] { return db::scalar(club(), QStringLiteral("SELECT SUM(VALOR_QUOTA) FROM CLB_SOCIOSQUOTAS")).toDouble(); };
        type(child<QLineEdit>(s.get(), "Edit_QuotaValor"), QStringLiteral("100,5"));   // typed, saved when asked
        // One answer is enough: of the two messages, the second only reports the result.
        msgs.script.answers = {true};
        s->generateSchedule();
        QCOMPARE(msgs.script.shown.size(), 2);   // the save question, then what was done
        QCOMPARE(msgs.script.last(), QStringLiteral("Quotas de 2026 atribuídas aos sócios: 2 prestações geradas (0 pendentes substituídas)."));
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSQUOTAS WHERE ANO = '2026'"), 2);
        // The fee is for the year and is spread over the instalments: two rows add up to 100.5,
        // not to 201.
        QCOMPARE(sum(), 100.5);
        // Read back from the table, to show that the typed value was saved before the schedule was
        // made.
        QCOMPARE(FeeTable(FeeKind::Quotas).loadOrCreate(club()).value("QUOTA_VALOR").toDouble(), 100.5);

        // A refused value is neither saved nor scheduled; nor is a value whose save is declined.
        msgs.script.clear();
        type(child<QLineEdit>(s.get(), "Edit_QuotaValor"), QStringLiteral("-5"));
        // The negative value is stopped by the field's check, so the schedule keeps its sum of
        // 100.5.
        s->generateSchedule();
        QCOMPARE(msgs.script.last(), QStringLiteral("Valor inválido ... <Enter>"));
        QCOMPARE(sum(), 100.5);
        type(child<QLineEdit>(s.get(), "Edit_QuotaValor"), QStringLiteral("300"));
        // No to the save question also gives up the schedule, which would otherwise be made from a
        // value other than the one on the screen.
        msgs.script.answers = {false};
        s->generateSchedule();
        QCOMPARE(sum(), 100.5);

        // a bad day-month stops the run with a message and leaves the schedule as it was
        type(child<QLineEdit>(s.get(), "Edit_QuotaValor"), QStringLiteral("100,5"));
        // 31 February, written straight to the table behind the open screen. The run still finds
        // it, so it works from the stored instalments.
        run(QStringLiteral("UPDATE CLB_QUOTASPRESTACOES SET PREST_VENC_DIAMES = '3102' WHERE PREST_NRO = 2"));
        s->generateSchedule();
        // The message quotes the bad value, so the user can tell which instalment to correct.
        QVERIFY(msgs.script.last().contains(QStringLiteral("3102")));
        QCOMPARE(sum(), 100.5);
        msgs.script.answers = {false};
        s->reject();
        QVERIFY(!s->isVisible());
    }

    // A member left without dues is named with the cause: a category's number typed for its
    // code gives no dues, and the run says which member and why.
    void scheduleNamesTheMembersLeftOut()
    {
        test::ScriptedMessages msgs;
        run(QStringLiteral("INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, DESIGNACAO, PAGAQUOTA, PERCQUOTA) VALUES (1, 'EF', 'Efectivo', 'S', 100)"));
        // Member 7 has the category's code 'EF'. Member 8 has "1", which is the category's number
        // and matches no code.
        for (const auto &[codigo, categoria] : {std::pair{7, "EF"}, std::pair{8, "1"}}) {
            run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, DATAADMISSAO, CATEGORIA, ACTIVO) VALUES (:C, :N, :D, :K, 'S')"),
                {{":C", codigo}, {":N", codigo == 7 ? "Maria" : "Rui Novo"}, {":D", QDate(2001, 5, 5)}, {":K", categoria}});
            run(QStringLiteral("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, SITUACAO, ACTIVO) VALUES (:C, 'S', 1, 'SC', 'S')"),
                {{":C", codigo}});
        }
        // A single instalment, so the one valid member gives exactly one row in the message below.
        FeeTable(FeeKind::Quotas).writeInstalment(club(), {1, "0101", "3101"});
        auto s = open(FeeKind::Quotas);
        type(child<QLineEdit>(s.get(), "Edit_QuotaValor"), QStringLiteral("60"));
        msgs.script.answers = {true};
        s->generateSchedule();
        // Shown as a warning although the run did its work, because a member was left out.
        QCOMPARE(msgs.script.shown.last().kind, ui::Messages::Kind::Warning);
        QCOMPARE(msgs.script.last(), QStringLiteral("Quotas de 2026 atribuídas aos sócios: 1 prestações geradas (0 pendentes substituídas).\n\n"
                                                    "Sócios sem quotas geradas:\n8 Rui Novo: a categoria \"1\" não existe"));
        msgs.script.answers = {false};
        s->reject();
    }

    // A new table's first save records no change that nobody made; a new instalment never takes
    // the place of one another workstation wrote meanwhile with its number.
    void firstSaveAndConcurrentInstalments()
    {
        test::ScriptedMessages msgs;
        auto s = open(FeeKind::Quotas);
        msgs.script.answers = {true};
        // The first save has no earlier values to compare with, so it must leave the change log
        // empty.
        QVERIFY(s->save());
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_QUOTASALTER"), 0);

        s->instalmentsPage()->insertInstalment();
        QVERIFY(child<QLineEdit>(s.get(), "Edit_Prest_Perc")->isEnabled());
        // The table is empty, so the number proposed is 1. It is not reserved: another workstation
        // can still take it before this one saves.
        QCOMPARE(child<QLineEdit>(s.get(), "Edit_Prest_Nro")->text(), QStringLiteral("1"));
        FeeTable(FeeKind::Quotas).writeInstalment(club(), {1, "0101", "3101"});   // another workstation
        // For dues, these two boxes take the day and month of issue and of the due date, although
        // for the joining fee they hold a percentage and a number of days.
        type(child<QLineEdit>(s.get(), "Edit_Prest_Perc"), QStringLiteral("0107"));
        type(child<QLineEdit>(s.get(), "Edit_Prest_Dias"), QStringLiteral("3107"));
        msgs.script.clear();
        // Checking the last field is what saves the instalment. Number 1 is taken by now, so this
        // first call only gives notice of the new number 2.
        s->checkField(child<QLineEdit>(s.get(), "Edit_Prest_Dias"));
        QVERIFY(msgs.script.last().contains(QStringLiteral("fica com o número 2")));
        // The other workstation's row keeps its own issue date of 0101.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_QUOTASPRESTACOES WHERE PREST_NRO = 1 AND PREST_EMIS_DIAMES = '0101'"), 1);
        // The second check saves the instalment under the number announced.
        QVERIFY(s->checkField(child<QLineEdit>(s.get(), "Edit_Prest_Dias")));
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_QUOTASPRESTACOES WHERE PREST_NRO = 2 AND PREST_EMIS_DIAMES = '0107'"), 1);
        msgs.script.answers = {false};
        s->reject();
    }

    void tablePrintForms_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("texts");
        // "0112" comes from the second instalment, so finding it shows that the print goes past
        // the first row.
        QTest::newRow("dues") << int(FeeKind::Quotas)
                              << QStringList{"Tabela de Quotas", "Valor da Quota : ", "Forma de Pagamento", "Emissão",
                                             "Vencimento", "0112", "Admissão, nº dias após Vencimento : "};
        // The percentages are printed with a decimal comma and two places: 60.0 becomes "60,00".
        QTest::newRow("joining fee") << int(FeeKind::Joias)
                                     << QStringList{"Tabela de Jóias", "Valor da Jóia : ", "Penalidades", "Periodicidade",
                                                    "% a liquidar", "Nº de Dias", "60,00", "40,00"};
    }
    void tablePrintForms()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, texts);
        test::ScriptedMessages msgs;
        const FeeKind k = FeeKind(kind);
        // The instalments differ by kind: day and month of issue and due date for dues, a
        // percentage and a number of days for the joining fee.
        if (k == FeeKind::Quotas) {
            FeeTable(k).writeInstalment(club(), {1, "0101", "3101"});
            FeeTable(k).writeInstalment(club(), {2, "0112", "3101"});
        } else {
            FeeTable(k).writeInstalment(club(), {1, 60.0, 0});
            FeeTable(k).writeInstalment(club(), {2, 40.0, 90});
        }
        auto s = open(k);
        const report::Document doc = s->buildReport()->layout();
        QCOMPARE(doc.pageCount(), 1);
        // A missing text is given as the failure message, so the output says which one it was.
        for (const QString &t : texts)
            QVERIFY2(doc.hasText(0, t), qPrintable(t));
        QVERIFY(!doc.hasText(0, QStringLiteral("Trimestral : ")));   // not printed
        QVERIFY(doc.hasText(0, QStringLiteral("Página"), true));
        msgs.script.answers = {false};
        s->reject();
    }

    void grantsHideButtons()
    {
        test::ScriptedMessages msgs;
        // The full rights that startTest() wrote have to go first, or the row below would be a
        // second one for the same screen.
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        // Opening and printing only. There is no row for 'Categorias' any more, and the button to
        // that table is hidden too.
        grant(QStringLiteral("Quotas"), QStringLiteral("SNNS"));
        rights::clearGrants();
        auto s = open(FeeKind::Quotas);
        // isVisibleTo() asks whether the button would show with its screen, so a button on a tab
        // that is not in front is judged properly.
        QVERIFY(!child<QPushButton>(s.get(), "BotGravar")->isVisibleTo(s.get()));
        QVERIFY(!child<QPushButton>(s.get(), "BotInserir")->isVisibleTo(s.get()));
        QVERIFY(!child<QPushButton>(s.get(), "BotSocios")->isVisibleTo(s.get()));
        QVERIFY(!child<QPushButton>(s.get(), "BotDelete")->isVisibleTo(s.get()));
        QVERIFY(!child<QPushButton>(s.get(), "BotCategorias")->isVisibleTo(s.get()));
        QVERIFY(child<QPushButton>(s.get(), "BotPrint")->isVisibleTo(s.get()));
        // no right to save: the row is read-only and closing does not offer to save it
        QVERIFY(child<QLineEdit>(s.get(), "Edit_QuotaValor")->isReadOnly());
        // A read-only field still accepts setText(), which gives the screen a value that differs
        // from the stored one.
        child<QLineEdit>(s.get(), "Edit_QuotaValor")->setText(QStringLiteral("999"));
        s->reject();
        QVERIFY(!s->isVisible());
        // No answer is queued: a user without the right to save must not be asked at all.
        QVERIFY(msgs.script.shown.isEmpty());
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_QUOTAS WHERE QUOTA_VALOR = 999"), 0);
    }

    void screenshotOfTheDuesScreen()
    {
        test::ScriptedMessages msgs;
        FeeTable(FeeKind::Quotas).writeInstalment(club(), {1, "0101", "3101"});
        // Three instalments and a filled-in fee, so the picture shows the screen with real
        // content.
        FeeTable(FeeKind::Quotas).writeInstalment(club(), {2, "0107", "3107"});
        FeeTable(FeeKind::Quotas).writeInstalment(club(), {3, "0112", "3101"});
        FeeTable(FeeKind::Quotas).loadOrCreate(club());
        FeeTable(FeeKind::Quotas).save(club(), {{"QUOTA_VALOR", 120}, {"QUOTA_DIASPAG_APOSVENC", 30}}, "ANA",
                                       QDate(2026, 12, 14), QDateTime::currentDateTime());
        auto s = open(FeeKind::Quotas);
        test::settle();   // its layout and the focus move it queued
        // RZ_BUILD_DIR must be a string literal, as it is joined to the file name at compile time.
        const QString path = QStringLiteral(RZ_BUILD_DIR "/dues_screen_%1.png").arg(test::runName());
        QVERIFY(s->grab().save(path));
        msgs.script.answers = {false};
        s->reject();
    }

    // ---- member parameters ----

    void memberParametersScreen()
    {
        test::ScriptedMessages msgs;
        run(QStringLiteral("INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, DESIGNACAO) VALUES (2, 'JV', 'Juvenil')"));
        run(QStringLiteral("INSERT INTO CLB_SITUACAO (CODIGO, SIGLA, DESIGNACAO) VALUES (4, 'IN', 'Inactivo')"));
        {
            // The block destroys the first screen before its values are read back from the table
            // below.
            MemberParametersScreen s;
            s.show();
            QVERIFY(QTest::qWaitForWindowExposed(&s));
            // startTest() emptied both tables, so these rows can only come from opening the
            // screen.
            QCOMPARE(count("SELECT COUNT(*) FROM CLB_PARAMTABLES WHERE CODIGO = 1"), 1);   // created on opening
            QCOMPARE(count("SELECT COUNT(*) FROM FACTURAOBS WHERE CODIGO = 1"), 1);
            QVERIFY(msgs.script.shown.isEmpty());

            // The controls are found by the name of the column they edit.
            auto *cat = qobject_cast<QLineEdit *>(s.control("FILHOS_CATEGORIA"));
            cat->setText(QStringLiteral("XX"));
            QVERIFY(!s.checkField(cat));
            QCOMPARE(msgs.script.last(), QStringLiteral("Categoria Inexistente ... <Enter>"));
            // Takes the place of the lookup window and tells the two lookups apart by the table
            // named in their query. It applies to the whole program, so it is removed once both
            // lookups are done.
            tables::refLookupAnswer = [](const QString &sql) {
                return std::optional<QVariantMap>(sql.contains(QLatin1String("CLB_CATEGORIAS"))
                                                      ? QVariantMap{{"CODIGO", 2}, {"SIGLA", "JV"}}
                                                      : QVariantMap{{"CODIGO", 4}, {"SIGLA", "IN"}});
            };
            s.lookupCategoria();
            QCOMPARE(cat->text(), QStringLiteral("JV"));   // the sigla
            auto *sit = qobject_cast<QLineEdit *>(s.control("SIT_INACTIVO"));
            s.lookupSituacao(sit);
            // Unlike the category, whose field keeps the short code, a situation is kept by its
            // number.
            QCOMPARE(sit->text(), QStringLiteral("4"));   // the code
            tables::refLookupAnswer = nullptr;
            QVERIFY(s.checkField(sit));
            QCOMPARE(s.findChild<QLabel *>(QStringLiteral("Label_SitInactivo"))->text(), QStringLiteral("IN Inactivo"));
            sit->setText(QStringLiteral("4x"));
            // A number followed by letters is refused as a whole, not read as 4.
            QVERIFY(!s.checkField(sit));
            sit->setText(QStringLiteral("4"));

            qobject_cast<QCheckBox *>(s.control("SOC_NOMESOCIO"))->setChecked(true);
            qobject_cast<QLineEdit *>(s.control("PATHFOTOS"))->setText(QStringLiteral("/srv/fotos/"));
            auto *left = qobject_cast<QLineEdit *>(s.control("LEFT_LOGO"));
            // The logo position must be a number, so a word fails the check and blocks the closing
            // below.
            left->setText(QStringLiteral("dois"));
            QVERIFY(!s.checkField(left));
            // closing with a bad number keeps the screen open and loses nothing
            s.reject();
            QVERIFY(s.isVisible());
            left->setText(QStringLiteral("3"));
            s.close();   // the close box saves too
            QVERIFY(!s.isVisible());
        }
        // Loads the row afresh, so the checks below are about what was stored and not about the
        // controls.
        const QVariantMap p = MemberParams::params().load(club());
        QCOMPARE(p.value("SOC_NOMESOCIO").toString(), QStringLiteral("S"));
        // A box left unticked is stored as 'N', not as null.
        QCOMPARE(p.value("SOC_MORADA").toString(), QStringLiteral("N"));
        QCOMPARE(p.value("FILHOS_CATEGORIA").toString(), QStringLiteral("JV"));
        QCOMPARE(p.value("SIT_INACTIVO").toInt(), 4);
        QVERIFY(p.value("SIT_EVENTUAIS").isNull());   // empty stays empty
        QCOMPARE(p.value("LEFT_LOGO").toInt(), 3);

        // A stored situation deleted meanwhile is reported on opening.
        run(QStringLiteral("DELETE FROM CLB_SITUACAO"));
        msgs.script.clear();
        {
            MemberParametersScreen s;
            s.show();
            QVERIFY(QTest::qWaitForWindowExposed(&s));
            QCOMPARE(msgs.script.last(), QStringLiteral("Situacao Inexistente ... <Enter>"));
            // Closing from the first tab: refused, with the field's tab shown and the focus on it.
            auto *tabs = s.findChild<QTabWidget *>();
            tabs->setCurrentIndex(0);
            msgs.script.clear();
            // accept() checks the fields again, even those on tabs that are not in front, and
            // stays open on the first refusal.
            s.accept();
            QVERIFY(s.isVisible());
            QCOMPARE(msgs.script.last(), QStringLiteral("Situacao Inexistente ... <Enter>"));
            auto *sit = qobject_cast<QLineEdit *>(s.control("SIT_INACTIVO"));
            QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Informação Geral"));
            // Waits for the focus, which may arrive only after the change of tab has been handled.
            QTRY_COMPARE(QApplication::focusWidget(), sit);
            // An empty situation is valid, so clearing the field is a way out when the stored one
            // no longer exists.
            sit->clear();
            s.accept();
            QVERIFY(!s.isVisible());
        }

        // The menu command reads the photo folder back into the session.
        registerMembersTablesCommands();
        // Emptied first, so the path found below can only have been set by the command.
        session::PathFotosSocios.clear();
        // Set up before openScreen(), which holds the test until the screen is closed. accept() is
        // the path that saves, and it passes now that the situation is empty.
        test::whenModal([](QWidget *m) {
            if (auto *w = qobject_cast<QDialog *>(m))
                w->accept();
        });
        QVERIFY(shell::openScreen(QStringLiteral("TFACF1000"), nullptr));
        // The path typed in the first block, kept as it was with its trailing slash.
        QCOMPARE(session::PathFotosSocios, QStringLiteral("/srv/fotos/"));
        QVERIFY(shell::hasScreen(QStringLiteral("TFACF1009")));
        QVERIFY(shell::hasScreen(QStringLiteral("TFACF1010")));
    }

    // The checks return their text in the active language, and neither code exists because
    // startTest() emptied both tables.
    void messagesInTheSessionLanguage()
    {
        test::ScriptedMessages msgs;
        session::LinguaActiva = 1;
        i18n::setLanguage(1);
        QCOMPARE(MemberParams::checkCategory(club(), QStringLiteral("ZZ")), QStringLiteral("Inexistent category ... <Enter>"));
        session::LinguaActiva = 2;
        i18n::setLanguage(2);
        QCOMPARE(MemberParams::checkCategory(club(), QStringLiteral("ZZ")), QStringLiteral("Categoría inexistente ... <Enter>"));
        QCOMPARE(MemberParams::checkSituation(club(), QStringLiteral("77"), nullptr), QStringLiteral("Situacao inexistente ... <Enter>"));
    }
};

RZ_TEST_CLASS(tst_fees_screens, TstFeesHistoryScreens)
#include "tst_fees_history_screens.moc"
