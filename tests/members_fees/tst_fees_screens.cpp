// The member parameters, joining-fee and dues screens, offscreen, on the backend of the run.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "members/tables/rules/fees_tables.h"
#include "members/tables/rules/params.h"
#include "members/tables/screens/commands.h"
#include "members/tables/screens/member_parameters.h"
#include "members/tables/screens/fees_screen.h"
#include "members/tables/screens/history_page.h"
#include "platform/core/db.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "shell/rules/rights.h"
#include "shell/screens/command_registry.h"
#include "shell/screens/spreadsheet_export.h"
#include "platform/ui/button_keys.h"
#include "tests/support/club_sql.h"
#include "tests/support/keys.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members;

namespace {
using rz::test::club;
using rz::test::run;
int count(const QString &sql) { return db::scalar(club(), sql).toInt(); }

using rz::test::child;

void grant(const QString &programa, const QString &flags)   // flags: ACEDER INSERIR ELIMINAR IMPRIMIR as "SSNS"
{
    db::exec(db::general(),
             QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ELIMINAR, "
                            "IMPRIMIR) VALUES ('RUDEZO', 'Tabelas', :P, 'ANA', :A, :I, :E, :R)"),
             {{":P", programa}, {":A", flags.mid(0, 1)}, {":I", flags.mid(1, 1)}, {":E", flags.mid(2, 1)}, {":R", flags.mid(3, 1)}});
}

void type(QLineEdit *e, const QString &text)
{
    e->setText(text);
}
} // namespace

class TstFeesScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

    std::unique_ptr<FeesScreen> open(FeeKind kind)
    {
        std::unique_ptr<FeesScreen> s(kind == FeeKind::Joias ? createJoiningFeesScreen(nullptr) : createDuesScreen(nullptr));
        s->show();
        if (!QTest::qWaitForWindowExposed(s.get()))
            qFatal("screen not exposed");
        return s;
    }

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>();
        session::UtilActual = QStringLiteral("ANA");
        session::CodAplicacao = QStringLiteral("RUDEZO");
        session::setDataTrabalho(QDate(2026, 12, 14));
        session::NomeEmpresa = QStringLiteral("Clube Teste");
    }
    void cleanupTestCase() { dbs.reset(); }
    void init()
    {
        for (const char *t : {"CLB_SOCIOSQUOTAS", "CLB_SOCIOSDET", "CLB_SOCIOS", "CLB_CATEGORIAS", "CLB_SITUACAO",
                              "CLB_QUOTAS", "CLB_QUOTASPRESTACOES", "CLB_QUOTASALTER", "CLB_JOIAS",
                              "CLB_JOIASPRESTACOES", "CLB_JOIASALTER", "CLB_PARAMTABLES", "FACTURAOBS"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        for (const char *p : {"Joias", "Quotas", "Categorias"})
            grant(QLatin1String(p), QStringLiteral("SSSS"));
        rights::clearGrants();
        session::LinguaActiva = 0;
        i18n::setLanguage(0);
    }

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
            s->insertInstalment();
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
        QCOMPARE(s->instalments()->rowCount(), 2);
        QCOMPARE(child<QLabel>(s.get(), "Label_Percent")->text(), QStringLiteral("100,00"));

        // A bad percentage found only when the days are left: nothing written, and the focus
        // goes to the percentage, the field to correct.
        s->insertInstalment();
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
        s->cancelInstalment();

        // Cancel drops a pending insert; delete asks first.
        s->insertInstalment();
        s->cancelInstalment();
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_JOIASPRESTACOES"), 2);
        msgs.script.answers = {false};
        s->deleteInstalment();
        QCOMPARE(msgs.script.last(), QStringLiteral("Eliminação !!! Confirma ?"));
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_JOIASPRESTACOES"), 2);
        msgs.script.answers = {true};
        s->deleteInstalment();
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
        s->insertInstalment();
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

    // ---- history through the screen ----

    void historyOfAChangedFee()
    {
        test::ScriptedMessages msgs;
        FeeTable(FeeKind::Quotas).loadOrCreate(club());
        FeeTable(FeeKind::Quotas).save(club(), {{"PERC_SUSPENSAO", 10}, {"PER_ANUAL", "S"}, {"PEN_VALOR", 2}, {"QUOTA_DIASPAG_APOSVENC", 0},
                                                {"PER_UNICA", "N"}, {"PER_MENSAL", "N"}, {"PER_BIMENSAL", "N"}, {"PER_TRIMESTRAL", "N"},
                                                {"PER_QUADRIMESTRAL", "N"}, {"PER_SEMESTRAL", "N"}, {"PER_OUTRA", "N"}},
                                       "ANA", QDate(2026, 1, 2), QDateTime::currentDateTime());
        run(QStringLiteral("DELETE FROM CLB_QUOTASALTER"));
        auto s = open(FeeKind::Quotas);
        child<QSpinBox>(s.get(), "Edit_PercQuota")->setValue(20);
        msgs.script.answers = {true};
        QVERIFY(s->save());
        msgs.script.answers = {true};
        QVERIFY(s->save());   // nothing changed since: no second row
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_QUOTASALTER"), 1);
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_QUOTASALTER WHERE CAMPO = 16 AND OLDVALOR = '10' AND NEWVALOR = '20'"), 1);

        // The history tab: the fee value is locked, the window opens a year back.
        child<QTabWidget>(s.get(), "NBMaster")->setCurrentIndex(1);
        QVERIFY(!child<QLineEdit>(s.get(), "Edit_QuotaValor")->isEnabled());
        HistoryPage *h = s->historyPage();
        QCOMPARE(h->fromDate(), QDate(2025, 12, 14));
        QCOMPARE(h->window()->rowCount(), 1);
        const QString moment = h->visibleGrid()->model()->index(0, 0).data().toString();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$")).match(moment).hasMatch(),
                 qPrintable(moment));   // date and time of the change

        QStringList offered;
        HistoryPage::justifyAnswer = [&offered](const QStringList &o) -> std::optional<QString> {
            offered = o;
            return QStringLiteral("Decisão da direcção");
        };
        h->justifyCurrent();
        QCOMPARE(h->window()->value(QStringLiteral("JUSTIFICADO")).toString(), QStringLiteral("S"));
        QCOMPARE(child<QLineEdit>(h, "Edit_JustifTexto")->text(), QStringLiteral("Decisão da direcção"));
        h->cancelJustification();
        QCOMPARE(h->window()->value(QStringLiteral("JUSTIFICADO")).toString(), QStringLiteral("N"));
        QVERIFY(child<QLineEdit>(h, "Edit_JustifTexto")->text().isEmpty());
        HistoryPage::justifyAnswer = [](const QStringList &) -> std::optional<QString> { return std::nullopt; };
        h->justifyCurrent();   // cancelled in the dialog: nothing written
        QCOMPARE(h->window()->value(QStringLiteral("JUSTIFICADO")).toString(), QStringLiteral("N"));
        HistoryPage::justifyAnswer = nullptr;
        // The dialog itself: Escape and the close box cancel as its Cancel button does.
        for (const bool escape : {true, false}) {
            bool seen = false;
            QTimer::singleShot(100, [&] {
                QWidget *d = QApplication::activeModalWidget();
                if (!d)
                    return;
                seen = true;
                if (escape)
                    QTest::keyClick(d, Qt::Key_Escape);
                else
                    d->close();
            });
            h->justifyCurrent();
            QVERIFY(seen);
            QCOMPARE(h->window()->value(QStringLiteral("JUSTIFICADO")).toString(), QStringLiteral("N"));
            QCOMPARE(count("SELECT COUNT(*) FROM CLB_QUOTASALTER WHERE JUSTIFICADO = 'S'"), 0);
        }

        // a later "from" date empties the window
        h->setFromDate(QDate(2027, 1, 1));
        h->reopen();
        QCOMPARE(h->window()->rowCount(), 0);

        // The print of the history goes through the report layer's page model.
        h->setFromDate(QDate(2025, 12, 14));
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
        session::LinguaActiva = lingua;
        auto s = open(FeeKind::Joias);
        child<QTabWidget>(s.get(), "NBMaster")->setCurrentIndex(1);
        QTableView *g = s->historyPage()->visibleGrid();
        QCOMPARE(g->objectName(), grid);
        QVERIFY(g->isVisible());
        QStringList fields;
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
        run(QStringLiteral("INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, DESIGNACAO, PAGAQUOTA, PERCQUOTA) VALUES (1, 'EF', 'Efectivo', 'S', 100)"));
        run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, DATAADMISSAO, CATEGORIA, ACTIVO) VALUES (7, 'Maria', :D, 'EF', 'S')"),
            {{":D", QDate(2001, 5, 5)}});
        run(QStringLiteral("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, SITUACAO, ACTIVO) VALUES (7, 'S', 1, 'SC', 'S')"));
        FeeTable(FeeKind::Quotas).writeInstalment(club(), {1, "0101", "3101"});
        FeeTable(FeeKind::Quotas).writeInstalment(club(), {2, "0107", "3107"});
        auto s = open(FeeKind::Quotas);
        const auto sum = [] { return db::scalar(club(), QStringLiteral("SELECT SUM(VALOR_QUOTA) FROM CLB_SOCIOSQUOTAS")).toDouble(); };
        type(child<QLineEdit>(s.get(), "Edit_QuotaValor"), QStringLiteral("100,5"));   // typed, saved when asked
        msgs.script.answers = {true};
        s->generateSchedule();
        QCOMPARE(msgs.script.shown.size(), 2);   // the save question, then what was done
        QCOMPARE(msgs.script.last(), QStringLiteral("Quotas de 2026 atribuídas aos sócios: 2 prestações geradas (0 pendentes substituídas)."));
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSQUOTAS WHERE ANO = '2026'"), 2);
        QCOMPARE(sum(), 100.5);
        QCOMPARE(FeeTable(FeeKind::Quotas).loadOrCreate(club()).value("QUOTA_VALOR").toDouble(), 100.5);

        // A refused value is neither saved nor scheduled; nor is a value whose save is declined.
        msgs.script.clear();
        type(child<QLineEdit>(s.get(), "Edit_QuotaValor"), QStringLiteral("-5"));
        s->generateSchedule();
        QCOMPARE(msgs.script.last(), QStringLiteral("Valor inválido ... <Enter>"));
        QCOMPARE(sum(), 100.5);
        type(child<QLineEdit>(s.get(), "Edit_QuotaValor"), QStringLiteral("300"));
        msgs.script.answers = {false};
        s->generateSchedule();
        QCOMPARE(sum(), 100.5);

        // a bad day-month stops the run with a message and leaves the schedule as it was
        type(child<QLineEdit>(s.get(), "Edit_QuotaValor"), QStringLiteral("100,5"));
        run(QStringLiteral("UPDATE CLB_QUOTASPRESTACOES SET PREST_VENC_DIAMES = '3102' WHERE PREST_NRO = 2"));
        s->generateSchedule();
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
        for (const auto &[codigo, categoria] : {std::pair{7, "EF"}, std::pair{8, "1"}}) {
            run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, DATAADMISSAO, CATEGORIA, ACTIVO) VALUES (:C, :N, :D, :K, 'S')"),
                {{":C", codigo}, {":N", codigo == 7 ? "Maria" : "Rui Novo"}, {":D", QDate(2001, 5, 5)}, {":K", categoria}});
            run(QStringLiteral("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, SITUACAO, ACTIVO) VALUES (:C, 'S', 1, 'SC', 'S')"),
                {{":C", codigo}});
        }
        FeeTable(FeeKind::Quotas).writeInstalment(club(), {1, "0101", "3101"});
        auto s = open(FeeKind::Quotas);
        type(child<QLineEdit>(s.get(), "Edit_QuotaValor"), QStringLiteral("60"));
        msgs.script.answers = {true};
        s->generateSchedule();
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
        QVERIFY(s->save());
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_QUOTASALTER"), 0);

        s->insertInstalment();
        QVERIFY(child<QLineEdit>(s.get(), "Edit_Prest_Perc")->isEnabled());
        QCOMPARE(child<QLineEdit>(s.get(), "Edit_Prest_Nro")->text(), QStringLiteral("1"));
        FeeTable(FeeKind::Quotas).writeInstalment(club(), {1, "0101", "3101"});   // another workstation
        type(child<QLineEdit>(s.get(), "Edit_Prest_Perc"), QStringLiteral("0107"));
        type(child<QLineEdit>(s.get(), "Edit_Prest_Dias"), QStringLiteral("3107"));
        msgs.script.clear();
        s->checkField(child<QLineEdit>(s.get(), "Edit_Prest_Dias"));
        QVERIFY(msgs.script.last().contains(QStringLiteral("fica com o número 2")));
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_QUOTASPRESTACOES WHERE PREST_NRO = 1 AND PREST_EMIS_DIAMES = '0101'"), 1);
        QVERIFY(s->checkField(child<QLineEdit>(s.get(), "Edit_Prest_Dias")));
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_QUOTASPRESTACOES WHERE PREST_NRO = 2 AND PREST_EMIS_DIAMES = '0107'"), 1);
        msgs.script.answers = {false};
        s->reject();
    }

    void tablePrintForms_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("dues") << int(FeeKind::Quotas)
                              << QStringList{"Tabela de Quotas", "Valor da Quota : ", "Forma de Pagamento", "Emissão",
                                             "Vencimento", "0112", "Admissão, nº dias após Vencimento : "};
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
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        grant(QStringLiteral("Quotas"), QStringLiteral("SNNS"));
        rights::clearGrants();
        auto s = open(FeeKind::Quotas);
        QVERIFY(!child<QPushButton>(s.get(), "BotGravar")->isVisibleTo(s.get()));
        QVERIFY(!child<QPushButton>(s.get(), "BotInserir")->isVisibleTo(s.get()));
        QVERIFY(!child<QPushButton>(s.get(), "BotSocios")->isVisibleTo(s.get()));
        QVERIFY(!child<QPushButton>(s.get(), "BotDelete")->isVisibleTo(s.get()));
        QVERIFY(!child<QPushButton>(s.get(), "BotCategorias")->isVisibleTo(s.get()));
        QVERIFY(child<QPushButton>(s.get(), "BotPrint")->isVisibleTo(s.get()));
        // no right to save: the row is read-only and closing does not offer to save it
        QVERIFY(child<QLineEdit>(s.get(), "Edit_QuotaValor")->isReadOnly());
        child<QLineEdit>(s.get(), "Edit_QuotaValor")->setText(QStringLiteral("999"));
        s->reject();
        QVERIFY(!s->isVisible());
        QVERIFY(msgs.script.shown.isEmpty());
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_QUOTAS WHERE QUOTA_VALOR = 999"), 0);
    }

    void screenshotOfTheDuesScreen()
    {
        test::ScriptedMessages msgs;
        FeeTable(FeeKind::Quotas).writeInstalment(club(), {1, "0101", "3101"});
        FeeTable(FeeKind::Quotas).writeInstalment(club(), {2, "0107", "3107"});
        FeeTable(FeeKind::Quotas).writeInstalment(club(), {3, "0112", "3101"});
        FeeTable(FeeKind::Quotas).loadOrCreate(club());
        FeeTable(FeeKind::Quotas).save(club(), {{"QUOTA_VALOR", 120}, {"QUOTA_DIASPAG_APOSVENC", 30}}, "ANA",
                                       QDate(2026, 12, 14), QDateTime::currentDateTime());
        auto s = open(FeeKind::Quotas);
        test::settle();   // its layout and the focus move it queued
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
            MemberParametersScreen s;
            s.show();
            QVERIFY(QTest::qWaitForWindowExposed(&s));
            QCOMPARE(count("SELECT COUNT(*) FROM CLB_PARAMTABLES WHERE CODIGO = 1"), 1);   // created on opening
            QCOMPARE(count("SELECT COUNT(*) FROM FACTURAOBS WHERE CODIGO = 1"), 1);
            QVERIFY(msgs.script.shown.isEmpty());

            auto *cat = qobject_cast<QLineEdit *>(s.control("FILHOS_CATEGORIA"));
            cat->setText(QStringLiteral("XX"));
            QVERIFY(!s.checkField(cat));
            QCOMPARE(msgs.script.last(), QStringLiteral("Categoria Inexistente ... <Enter>"));
            MemberParametersScreen::lookupAnswer = [](const QString &table) -> QVariant {
                return table == QLatin1String("CLB_CATEGORIAS") ? QVariant(QStringLiteral("JV")) : QVariant(4);
            };
            s.lookupCategoria();
            QCOMPARE(cat->text(), QStringLiteral("JV"));   // the sigla
            auto *sit = qobject_cast<QLineEdit *>(s.control("SIT_INACTIVO"));
            s.lookupSituacao(sit);
            QCOMPARE(sit->text(), QStringLiteral("4"));   // the code
            MemberParametersScreen::lookupAnswer = nullptr;
            QVERIFY(s.checkField(sit));
            QCOMPARE(s.findChild<QLabel *>(QStringLiteral("Label_SitInactivo"))->text(), QStringLiteral("IN Inactivo"));
            sit->setText(QStringLiteral("4x"));
            QVERIFY(!s.checkField(sit));
            sit->setText(QStringLiteral("4"));

            qobject_cast<QCheckBox *>(s.control("SOC_NOMESOCIO"))->setChecked(true);
            qobject_cast<QLineEdit *>(s.control("PATHFOTOS"))->setText(QStringLiteral("/srv/fotos/"));
            auto *left = qobject_cast<QLineEdit *>(s.control("LEFT_LOGO"));
            left->setText(QStringLiteral("dois"));
            QVERIFY(!s.checkField(left));
            // closing with a bad number keeps the screen open and loses nothing
            s.reject();
            QVERIFY(s.isVisible());
            left->setText(QStringLiteral("3"));
            s.close();   // the close box saves too
            QVERIFY(!s.isVisible());
        }
        const QVariantMap p = MemberParams::params().load(club());
        QCOMPARE(p.value("SOC_NOMESOCIO").toString(), QStringLiteral("S"));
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
            s.accept();
            QVERIFY(s.isVisible());
            QCOMPARE(msgs.script.last(), QStringLiteral("Situacao Inexistente ... <Enter>"));
            auto *sit = qobject_cast<QLineEdit *>(s.control("SIT_INACTIVO"));
            QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Informação Geral"));
            QTRY_COMPARE(QApplication::focusWidget(), sit);
            sit->clear();
            s.accept();
            QVERIFY(!s.isVisible());
        }

        // The menu command reads the photo folder back into the session.
        registerMembersTablesCommands();
        session::PathFotosSocios.clear();
        QTimer::singleShot(100, [] {
            if (auto *w = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                w->accept();
        });
        QVERIFY(shell::openScreen(QStringLiteral("TFACF1000"), nullptr));
        QCOMPARE(session::PathFotosSocios, QStringLiteral("/srv/fotos/"));
        QVERIFY(shell::hasScreen(QStringLiteral("TFACF1009")));
        QVERIFY(shell::hasScreen(QStringLiteral("TFACF1010")));
    }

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

QTEST_MAIN(TstFeesScreens)
#include "tst_fees_screens.moc"
