// The joining-fee and dues screens offscreen, on the backend of the run: instalments, proposed amounts
// and the questions on closing. The history, the dues schedule and the member parameters are the
// program's other class.
#include "fees_screens_fixture.h"
#include "tests/support/test_classes.h"

using namespace fees_screens;

class TstFeesScreens : public QObject, FeesScreensCase {
    Q_OBJECT

private slots:
    void initTestCase() { startCase(); }
    void cleanupTestCase() { endCase(); }
    void init() { startTest(); }

    // ---- joining fee: instalments must make 100 before the screen closes ----

    void closingNeedsInstalmentsOf100_data()
    {
        QTest::addColumn<QList<double>>("percs");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("50 + 50") << QList<double>{50, 50} << true << "100,00";
        QTest::newRow("50 + 30 + 30") << QList<double>{50, 30, 30} << false << "110,00";
        QTest::newRow("none") << QList<double>{} << false << "0,00";
        QTest::newRow("thirds") << QList<double>{33.33, 33.33, 33.34} << true << "100,00";
    }
    void closingNeedsInstalmentsOf100()
    {
        QFETCH(QList<double>, percs);
        QFETCH(bool, closes);
        QFETCH(QString, shown);
        int n = 0;
        for (double p : percs)
            FeeTable(FeeKind::Joias).writeInstalment(club(), {++n, p, 30});
        test::ScriptedMessages msgs;
        auto s = open(FeeKind::Joias);
        auto *label = child<QLabel>(s.get(), "Label_Percent");
        QCOMPARE(label->text(), shown);
        double total = 0;
        for (double p : percs)
            total += p;
        QCOMPARE(label->palette().color(QPalette::Window) == QColor(Qt::red), total > 100);
        child<QTabWidget>(s.get(), "NB")->setCurrentIndex(1);
        msgs.script.answers = {false};   // the save question: No
        s->reject();
        QCOMPARE(s->isVisible(), !closes);
        if (!closes) {
            QCOMPARE(msgs.script.last(), QStringLiteral("Prestações têm de ser 100% ..."));
            QCOMPARE(child<QTabWidget>(s.get(), "NB")->currentIndex(), 0);
        } else {
            QVERIFY(msgs.script.shown.isEmpty());   // nothing changed: nothing asked
            QCOMPARE(count("SELECT COUNT(*) FROM CLB_JOIASALTER"), 0);
        }
    }

    // An amount comes back as it was typed, with its two decimals; closing asks to save only
    // when a field holds something other than what is stored.
    void closingAsksOnlyAfterAChange_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("field");
        QTest::newRow("Jóias") << int(FeeKind::Joias) << "Edit_JoiaValor";
        QTest::newRow("Quotas") << int(FeeKind::Quotas) << "Edit_QuotaValor";
    }
    void closingAsksOnlyAfterAChange()
    {
        QFETCH(int, kind);
        QFETCH(QString, field);
        const auto k = FeeKind(kind);
        if (k == FeeKind::Joias)
            FeeTable(k).writeInstalment(club(), {1, 100, 30});
        test::ScriptedMessages msgs;
        {
            auto s = open(k);
            auto *valor = child<QLineEdit>(s.get(), field.toLatin1().constData());
            auto *pen = child<QLineEdit>(s.get(), "Edit_Pen_Valor");
            valor->setFocus();
            valor->selectAll();
            QTest::keyClicks(valor, QStringLiteral("25,00"));
            pen->setFocus();
            pen->selectAll();
            QTest::keyClicks(pen, QStringLiteral("1,5"));
            msgs.script.answers = {true};
            s->reject();
            QVERIFY(!s->isVisible());
            QCOMPARE(msgs.script.last(), QStringLiteral("Gravação !!! Confirma ?"));
        }
        msgs.script.clear();
        auto s = open(k);
        QCOMPARE(child<QLineEdit>(s.get(), field.toLatin1().constData())->text(), QStringLiteral("25,00"));
        QCOMPARE(child<QLineEdit>(s.get(), "Edit_Pen_Valor")->text(), QStringLiteral("1,50"));
        s->reject();
        QVERIFY(!s->isVisible());
        QVERIFY(msgs.script.shown.isEmpty());
    }

    // The proposed amounts are selected when their field takes the focus, by the screen's own
    // move or by a click: what is typed replaces them.
    void proposedAmountsAreTypedOver_data() { closingAsksOnlyAfterAChange_data(); }
    void proposedAmountsAreTypedOver()
    {
        QFETCH(int, kind);
        QFETCH(QString, field);
        test::ScriptedMessages msgs;
        auto s = open(FeeKind(kind));
        s->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.get()));
        test::settle();
        auto *valor = child<QLineEdit>(s.get(), field.toLatin1().constData());
        QCOMPARE(valor->text(), QStringLiteral("0,00"));
        QCOMPARE(QApplication::focusWidget(), valor);
        test::typeAhead(QStringLiteral("25,00"));
        QCOMPARE(valor->text(), QStringLiteral("25,00"));
        auto *pen = child<QLineEdit>(s.get(), "Edit_Pen_Valor");
        pen->setText(QStringLiteral("0,00"));
        QTest::mouseClick(pen, Qt::LeftButton, {}, QPoint(4, pen->height() / 2));
        test::settle();
        test::typeAhead(QStringLiteral("1,5"));
        QCOMPARE(pen->text(), QStringLiteral("1,5"));
        QVERIFY(msgs.script.shown.isEmpty());
        s->reject();
    }

    void closingRulesFollowLanguageAndRights()
    {
        // Instalments of 60%: the refusal is the same Portuguese text in every language ...
        FeeTable(FeeKind::Joias).writeInstalment(club(), {1, 60, 30});
        session::LinguaActiva = 1;
        i18n::setLanguage(1);
        {
            test::ScriptedMessages msgs;
            auto s = open(FeeKind::Joias);
            s->reject();
            QVERIFY(s->isVisible());
            QCOMPARE(msgs.script.last(), QStringLiteral("Prestações têm de ser 100% ..."));
            session::LinguaActiva = 0;
            i18n::setLanguage(0);
            FeeTable(FeeKind::Joias).writeInstalment(club(), {2, 40, 60});
            msgs.script.answers = {false};
            s->reject();
            QVERIFY(!s->isVisible());
        }
        // ... and a user who may not enter instalments is not held by it (nor asked to save).
        FeeTable(FeeKind::Joias).deleteInstalment(club(), 2);
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        grant(QStringLiteral("Joias"), QStringLiteral("SNNS"));
        rights::clearGrants();
        test::ScriptedMessages msgs;
        auto s = open(FeeKind::Joias);
        s->reject();
        QVERIFY(!s->isVisible());
        QVERIFY(msgs.script.shown.isEmpty());
    }

    void instalmentEntry()
    {
        test::ScriptedMessages msgs;
        auto s = open(FeeKind::Joias);
        auto *perc = child<QLineEdit>(s.get(), "Edit_Prest_Perc");
        auto *dias = child<QLineEdit>(s.get(), "Edit_Prest_Dias");
        for (int nro : {1, 2}) {
            s->instalmentsPage()->insertInstalment();
            QCOMPARE(child<QLineEdit>(s.get(), "Edit_Prest_Nro")->text(), QString::number(nro));
            QVERIFY(perc->isEnabled());
            for (const char *bad : {"", "0", "abc", "120"}) {
                type(perc, QLatin1String(bad));
                QVERIFY2(!s->checkField(perc), bad);
            }
            type(perc, QStringLiteral("50"));
            QVERIFY(s->checkField(perc));
            type(dias, QStringLiteral("x"));
            QVERIFY(!s->checkField(dias));   // not written
            QCOMPARE(count("SELECT COUNT(*) FROM CLB_JOIASPRESTACOES"), nro - 1);
            type(dias, QString::number(30 * nro));
            QVERIFY(s->checkField(dias));    // leaving the days writes the instalment
            QVERIFY(!perc->isEnabled());   // the instalment written, its fields closed
        }
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_JOIASPRESTACOES"), 2);
        QCOMPARE(s->instalmentsPage()->instalments()->rowCount(), 2);
        QCOMPARE(child<QLabel>(s.get(), "Label_Percent")->text(), QStringLiteral("100,00"));

        // A bad percentage found only when the days are left: nothing written, and the focus
        // goes to the percentage, the field to correct.
        s->instalmentsPage()->insertInstalment();
        type(perc, QStringLiteral("0"));
        type(dias, QStringLiteral("30"));
        s->setFieldChecksEnabled(false);   // the percentage is never left
        test::settle();
        dias->setFocus();
        test::settle();
        s->setFieldChecksEnabled(true);
        msgs.script.clear();
        s->checkField(dias);
        QCOMPARE(msgs.script.last(), QStringLiteral("Percentagem inválida (maior que 0 e até 100) ... <Enter>"));
        QTRY_COMPARE(QApplication::focusWidget(), perc);
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_JOIASPRESTACOES"), 2);
        s->instalmentsPage()->cancelInstalment();

        // Cancel drops a pending insert; delete asks first.
        s->instalmentsPage()->insertInstalment();
        s->instalmentsPage()->cancelInstalment();
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_JOIASPRESTACOES"), 2);
        msgs.script.answers = {false};
        s->instalmentsPage()->deleteInstalment();
        QCOMPARE(msgs.script.last(), QStringLiteral("Eliminação !!! Confirma ?"));
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_JOIASPRESTACOES"), 2);
        msgs.script.answers = {true};
        s->instalmentsPage()->deleteInstalment();
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_JOIASPRESTACOES"), 1);
    }

    // A keyboard user inserts and saves instalments: letters are refused as they are typed,
    // Enter on the last field saves, and a field the user went on to keeps what is typed.
    void instalmentsFromTheKeyboard()
    {
        test::ScriptedMessages msgs;
        auto s = open(FeeKind::Joias);
        auto *perc = child<QLineEdit>(s.get(), "Edit_Prest_Perc");
        auto *dias = child<QLineEdit>(s.get(), "Edit_Prest_Dias");
        auto *grid = child<QTableView>(s.get(), "DBGrid1");
        QTest::mouseClick(child<QPushButton>(s.get(), "BotInserir"), Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), perc);
        QTest::keyClicks(perc, QStringLiteral("5a0"));
        QCOMPARE(perc->text(), QStringLiteral("50"));
        QTest::keyClick(perc, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), dias);
        QTest::keyClicks(dias, QStringLiteral("3x0"));
        QCOMPARE(dias->text(), QStringLiteral("30"));
        QTest::keyClick(dias, Qt::Key_Return);
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_JOIASPRESTACOES"), 1);
        QVERIFY(!perc->isEnabled());   // the instalment written, its fields closed
        QTRY_COMPARE(QApplication::focusWidget(), grid);
        QVERIFY2(msgs.script.shown.isEmpty(), qPrintable(msgs.script.last()));

        // The second one is saved by going on to the fee's value: what is typed there stays.
        QTest::mouseClick(child<QPushButton>(s.get(), "BotInserir"), Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), perc);
        QTest::keyClicks(perc, QStringLiteral("50"));
        QTest::keyClick(perc, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), dias);
        QTest::keyClicks(dias, QStringLiteral("60"));
        auto *valor = child<QLineEdit>(s.get(), "Edit_JoiaValor");
        valor->setFocus();
        test::settle();   // the move back to the list the save queued finds the user in the value
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_JOIASPRESTACOES"), 2);
        QTest::keyClicks(valor, QStringLiteral("7"));
        test::settle();
        QCOMPARE(QApplication::focusWidget(), valor);
        QVERIFY(valor->text().endsWith(QLatin1Char('7')));
        s->reject();
    }

    // "Quotas" from the keyboard alone: Inserir by its key, the instalment typed and saved by
    // Enter, and Tab leaves the instalments' list again.
    void duesInstalmentsFromTheKeyboardAlone()
    {
        test::ScriptedMessages msgs;
        auto s = open(FeeKind::Quotas);
        s->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.get()));
        auto *emis = child<QLineEdit>(s.get(), "Edit_Prest_Perc");
        auto *grid = child<QTableView>(s.get(), "DBGrid1");
        grid->setFocus(Qt::TabFocusReason);
        test::settle();
        QTest::keySequence(grid, ui::buttonKey(child<QPushButton>(s.get(), "BotInserir")));
        test::settle();
        QCOMPARE(QApplication::focusWidget(), emis);
        test::typeAhead(QStringLiteral("0103\r1503\r"));
        test::settle();
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_QUOTASPRESTACOES WHERE PREST_EMIS_DIAMES = '0103'"), 1);
        QCOMPARE(QApplication::focusWidget(), grid);
        QTest::keyClick(grid, Qt::Key_Tab);
        test::settle();
        QVERIFY(QApplication::focusWidget() != grid);
        QVERIFY2(msgs.script.shown.isEmpty(), qPrintable(msgs.script.last()));
        s->reject();
    }

    void duesInstalmentDayMonths()
    {
        test::ScriptedMessages msgs;
        auto s = open(FeeKind::Quotas);
        auto *emis = child<QLineEdit>(s.get(), "Edit_Prest_Perc");
        auto *venc = child<QLineEdit>(s.get(), "Edit_Prest_Dias");
        s->instalmentsPage()->insertInstalment();
        for (const char *bad : {"", "0", "3102", "1513", "ab12"}) {
            type(emis, QLatin1String(bad));
            QVERIFY2(!s->checkField(emis), bad);
        }
        type(emis, QStringLiteral("2902"));
        QVERIFY(s->checkField(emis));
        type(venc, QStringLiteral("3002"));
        QVERIFY(!s->checkField(venc));
        type(venc, QString());   // an empty due day-month is accepted
        QVERIFY(s->checkField(venc));
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_QUOTASPRESTACOES WHERE PREST_EMIS_DIAMES = '2902'"), 1);
    }

    void penaltyChecks()
    {
        test::ScriptedMessages msgs;
        auto s = open(FeeKind::Joias);
        auto *valor = child<QLineEdit>(s.get(), "Edit_Pen_Valor");
        auto *perc = child<QLineEdit>(s.get(), "Edit_Pen_Perc");
        auto *atrs = child<QCheckBox>(s.get(), "Chk_Atrs_SN");
        auto *atrsDias = child<QLineEdit>(s.get(), "Edit_Atrs_Dias");
        auto *outraDias = child<QLineEdit>(s.get(), "Edit_Per_OutrasDias");

        type(perc, "10");
        type(valor, "5");
        QVERIFY(s->checkField(valor));
        QCOMPARE(perc->text(), QStringLiteral("0"));
        type(perc, "10");
        QVERIFY(s->checkField(perc));
        QCOMPARE(valor->text(), QStringLiteral("0"));
        type(perc, "150");
        QVERIFY(!s->checkField(perc));
        // A penalty is required: with value and percentage both 0 the value is asked for.
        type(valor, "0");
        type(perc, "0");
        msgs.script.clear();
        s->checkField(perc);
        QCOMPARE(msgs.script.last(), QStringLiteral("Indique a penalização, por valor ou por percentagem ... <Enter>"));
        QTRY_COMPARE(QApplication::focusWidget(), valor);
        type(perc, "10");
        QVERIFY(s->checkField(perc));
        type(valor, "abc");
        QVERIFY(!s->checkField(valor));
        type(valor, "0");
        QVERIFY(s->checkField(valor));

        // The allowed delay's days: typed only while the delay is allowed; missing days send
        // the focus back to the box, which may be unticked.
        atrs->setChecked(true);
        QVERIFY(atrsDias->isEnabled());
        for (const char *bad : {"", "0"}) {
            type(atrsDias, QLatin1String(bad));
            test::settle();   // the focus moves of the checks above are done
            atrsDias->setFocus();
            msgs.script.clear();
            s->checkField(atrsDias);
            QVERIFY(msgs.script.beeps > 0);
            QTRY_COMPARE(QApplication::focusWidget(), atrs);
        }
        type(atrsDias, "15");
        QVERIFY(s->checkField(atrsDias));
        atrs->setChecked(false);
        QCOMPARE(atrsDias->text(), QStringLiteral("0"));
        QVERIFY(!atrsDias->isEnabled());
        QVERIFY(s->checkField(atrsDias));

        child<QRadioButton>(s.get(), "ChkOutra")->setChecked(true);
        QVERIFY(outraDias->isEnabled());
        type(outraDias, "45");
        QVERIFY(s->checkField(outraDias));
        child<QRadioButton>(s.get(), "ChkMensal")->setChecked(true);
        QCOMPARE(outraDias->text(), QStringLiteral("0"));
        QVERIFY(!outraDias->isEnabled());   // days only for "other"
        child<QRadioButton>(s.get(), "ChkOutra")->setChecked(true);
        QCOMPARE(outraDias->text(), QStringLiteral("0"));
        QVERIFY(!s->checkField(outraDias));   // "other" needs its days
        child<QRadioButton>(s.get(), "ChkUnica")->setChecked(true);
        QVERIFY(s->checkField(outraDias));
    }

    void aRefusedValueIsNeitherSavedNorClosedOn()
    {
        test::ScriptedMessages msgs;
        auto s = open(FeeKind::Quotas);
        auto *perc = child<QLineEdit>(s.get(), "Edit_Pen_Perc");
        type(perc, "150");   // typed, never left through its check
        QVERIFY(!s->save());
        QCOMPARE(msgs.script.shown.size(), 1);   // no save question
        QCOMPARE(msgs.script.last(), QStringLiteral("Percentagem superior a 100 ... <Enter>"));
        QCOMPARE(child<QTabWidget>(s.get(), "NB")->currentIndex(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), perc);
        s->reject();
        QVERIFY(s->isVisible());
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_QUOTAS WHERE PEN_PERC > 100"), 0);
        type(perc, "10");
        msgs.script.answers = {true};
        s->reject();
        QVERIFY(!s->isVisible());
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_QUOTAS WHERE PEN_PERC = 10"), 1);
    }

    // Closing runs what saving and leaving the fields check: a penalty by value or by
    // percentage, not both; the days of an allowed delay and of an "other" periodicity.
    void closingChecksWhatSavingChecks()
    {
        test::ScriptedMessages msgs;
        auto s = open(FeeKind::Quotas);
        auto *valor = child<QLineEdit>(s.get(), "Edit_Pen_Valor");
        auto *perc = child<QLineEdit>(s.get(), "Edit_Pen_Perc");
        auto *atrs = child<QCheckBox>(s.get(), "Chk_Atrs_SN");
        auto *atrsDias = child<QLineEdit>(s.get(), "Edit_Atrs_Dias");
        auto *outraDias = child<QLineEdit>(s.get(), "Edit_Per_OutrasDias");
        s->setFieldChecksEnabled(false);   // typed without leaving the fields
        type(valor, "5");
        type(perc, "10");
        s->reject();
        QVERIFY(s->isVisible());
        QCOMPARE(msgs.script.last(), QStringLiteral("Indique a penalização, por valor ou por percentagem ... <Enter>"));
        type(perc, "0");
        atrs->setChecked(true);
        type(atrsDias, "0");
        msgs.script.clear();
        s->reject();
        QVERIFY(s->isVisible());
        QCOMPARE(msgs.script.last(), QStringLiteral("Indique o número de dias ... <Enter>"));
        type(atrsDias, "10");
        child<QRadioButton>(s.get(), "ChkOutra")->setChecked(true);
        type(outraDias, "");
        msgs.script.clear();
        s->reject();
        QVERIFY(s->isVisible());
        QCOMPARE(msgs.script.last(), QStringLiteral("Indique o número de dias ... <Enter>"));
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_QUOTAS WHERE PEN_VALOR = 5"), 0);
        type(outraDias, "45");
        msgs.script.answers = {true};
        s->reject();
        QVERIFY(!s->isVisible());
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_QUOTAS WHERE PEN_VALOR = 5 AND ATRS_DIAS = 10 AND PER_OUTRADIAS = 45"), 1);
    }
};

RZ_TEST_CLASS(tst_fees_screens, TstFeesScreens)
#include "tst_fees_screens.moc"
