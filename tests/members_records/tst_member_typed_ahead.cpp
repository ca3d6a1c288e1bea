// The member file typed fast and by two clerks at once: a family row typed as one burst through the
// admission date's question, a member whose number another workstation took while he was typed, the
// joining fee's window typed ahead after the save; and the mail links of the member and family row.
#include "member_screens_fixture.h"
#include <QMessageBox>
#include <QTimer>

#include "members/records/screens/commands.h"
#include "members/records/screens/events/joining_fee.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"
#include "platform/ui/button_keys.h"
#include "platform/ui/type_ahead.h"
#include "tests/support/key_burst.h"
#include "tests/support/test_classes.h"
#include "tests/support/workstations.h"

using namespace member_screens;

// Whether each box that shows is asked from a focus move left for later (platform/ui/type_ahead.h):
// then the keys typed ahead of it are held for it, wherever the window system sent them.
class BoxesAskedLater : public QObject {
public:
    BoxesAskedLater() { qApp->installEventFilter(this); }
    QStringList shown;
    QList<bool> later;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (auto *box = qobject_cast<QMessageBox *>(o); box && e->type() == QEvent::Show) {
            shown << box->text();
            later << ui::movingLater();
        }
        return false;
    }
};

class TstMemberTypedAhead : public QObject, MemberScreensCase {
    Q_OBJECT

private slots:
    void initTestCase() { startCase(); }
    void cleanupTestCase() { dbs.reset(); }
    void init() { startTest(); }

    // A spouse typed as one burst with real boxes, as the clerk types the values of the family
    // row: the situation date and the admission date typed over the ones given (with their
    // slashes) or kept, empty fields left with Enter. The admission date's question, asked on every
    // exit, takes the one Enter typed for it and the keys after it go on to the notes; the last
    // Enter saves the row.
    void familyRowTypedAsOneBurstThroughTheAdmissionQuestion_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QDate>("situation");
        QTest::addColumn<QDate>("admission");
        QTest::addColumn<QStringList>("notes");
        QTest::newRow("empty notes") << QStringList{"C", "Marta Gomes Pereira", "22/07/1982", "Enfermeira", "916333444", "", "F",
                                                    "Porto", "PT", "11223344", "234567891", "SC", "01/12/2026", "", "01/12/2026\r",
                                                    "", "", ""}
                                     << QDate(2026, 12, 1) << QDate(2026, 12, 1) << QStringList{"", "", ""};
        QTest::newRow("notes typed") << QStringList{"C", "Marta Gomes Pereira", "22071982", "Enfermeira", "916333444", "", "F",
                                                    "Porto", "PT", "11223344", "234567891", "SC", "01122026", "", "02122026\r",
                                                    "NOTA", "", "FIM"}
                                     << QDate(2026, 12, 1) << QDate(2026, 12, 2) << QStringList{"NOTA", "", "FIM"};
        // A spouse's admission proposed on the working date, kept with the question's Enter.
        QTest::newRow("admission kept") << QStringList{"C", "Marta Gomes Pereira", "22071982", "Enfermeira", "916333444", "", "F",
                                                       "Porto", "PT", "11223344", "234567891", "SC", "01122026", "", "\r",
                                                       "NOTA", "", ""}
                                        << QDate(2026, 12, 1) << QDate(2026, 12, 18) << QStringList{"NOTA", "", ""};
    }
    void familyRowTypedAsOneBurstThroughTheAdmissionQuestion()
    {
        QFETCH(QStringList, values);
        QFETCH(QDate, situation);
        QFETCH(QDate, admission);
        QFETCH(QStringList, notes);
        session::setDataTrabalho(QDate(2026, 12, 18));
        addMember(31, QStringLiteral("TITULAR"));
        run("DELETE FROM CLB_PAISES");
        run("INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, DESIGNACAO) VALUES (1, 'PT', 'Portugal')");
        test::ScriptedMessages msgs;
        auto s = open();
        QVERIFY(s->goToMember(31));
        clickTab(s.get(), 1);
        QVERIFY(QTest::qWaitForWindowActive(s.get()));
        test::UnscriptedMessages real;
        BoxesAskedLater asked;
        test::KeyBurst burst;
        // The member saved, the box that says the dues are not set up yet, then the fee's window.
        QVERIFY2(burst.type(QStringLiteral("{Alt+I}") + values.join(QLatin1Char('\r')) + QLatin1Char('\r')), qPrintable(burst.trailText()));
        test::settle();
        session::setDataTrabalho(QDate(2026, 6, 15));
        QCOMPARE(asked.shown, QStringList{QStringLiteral("Confirma Data de Admissão ?")});
        QVERIFY2(burst.stuck == 0, qPrintable(burst.trailText()));
        QCOMPARE(asked.later, QList<bool>{true});
        QCOMPARE(QApplication::focusWidget(), s->familyGrid());
        const QString row = QStringLiteral("FROM CLB_SOCIOSDET WHERE CODIGO = 31 AND TIPO = 'C' AND DETAIL = 1");
        QCOMPARE(count("SELECT COUNT(*) " + row), 1);
        const QList<QPair<const char *, QString>> stored{
            {"NOME", "Marta Gomes Pereira"}, {"PROFISSAO", "Enfermeira"}, {"TELEMOVEL", "916333444"}, {"EMAIL", ""},
            {"SEXO", "F"}, {"NATURALDE", "Porto"}, {"PAIS", "PT"}, {"BI_NRO", "11223344"}, {"NIF", "234567891"},
            {"SITUACAO", "SC"}, {"OBSERV1", notes.at(0)}, {"OBSERV2", notes.at(1)}, {"OBSERV3", notes.at(2)}};
        for (const auto &c : stored)
            QCOMPARE(c.first + (" " + text(QStringLiteral("SELECT COALESCE(%1, '') ").arg(QLatin1String(c.first)) + row)),
                     c.first + (" " + c.second));
        const QList<QPair<const char *, QDate>> dates{{"DATANASC", {1982, 7, 22}}, {"DATASIT", situation}, {"DATA_ADMISSAO", admission}};
        for (const auto &d : dates)
            QCOMPARE(db::scalar(club(), QStringLiteral("SELECT %1 ").arg(QLatin1String(d.first)) + row).toDate(), d.second);
    }

    // "Não" to the admission date's question keeps the focus on the date and writes nothing; the
    // date left again is asked about again, and "Sim" lets the row go on to its save.
    void admissionDateRefusedKeepsTheFocus()
    {
        addMember(32, QStringLiteral("TITULAR"));
        run("DELETE FROM CLB_PAISES");
        run("INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, DESIGNACAO) VALUES (1, 'PT', 'Portugal')");
        test::ScriptedMessages msgs;
        auto s = open();
        QVERIFY(s->goToMember(32));
        clickTab(s.get(), 1);
        QTest::keyClick(test::focused(), Qt::Key_I, Qt::AltModifier);
        test::settle();
        msgs.script.answers = {false};
        test::typeAhead(QStringList{"C", "RUTE", "01021985", "", "", "", "F", "", "PT", "", "", "SC", "", "", "03062026", ""}.join(QLatin1Char('\r')));
        test::settle();
        QCOMPARE(msgs.script.last(), QStringLiteral("Confirma Data de Admissão ?"));
        QCOMPARE(QApplication::focusWidget(), s->field("Edit_DtAdm"));
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSDET WHERE CODIGO = 32 AND TIPO = 'C'"), 0);
        msgs.script.clear();
        msgs.script.answers = {true};
        test::typeAhead(QStringLiteral("\r\r\r\r"));
        test::settle();
        QCOMPARE(msgs.script.shown.size(), 1);
        QCOMPARE(QApplication::focusWidget(), s->familyGrid());
        QCOMPARE(db::scalar(club(), "SELECT DATA_ADMISSAO FROM CLB_SOCIOSDET WHERE CODIGO = 32 AND TIPO = 'C'").toDate(), QDate(2026, 6, 3));
    }

    // The member's and the family row's addresses as mail links, on the member file and on the
    // read-only one: each shows the address of the record shown, a click opens the mail program on
    // a new message to it, and an address typed goes to the link when its field is left.
    void mailLinksOfTheMemberAndTheFamilyRow_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("member file") << false;
        QTest::newRow("read-only member file") << true;
    }
    void mailLinksOfTheMemberAndTheFamilyRow()
    {
        QFETCH(bool, readOnly);
        addMember(42, QStringLiteral("COM EMAIL"));
        run("UPDATE CLB_SOCIOS SET EMAIL = 'socio42@clube.pt' WHERE CODIGO = 42");
        run("UPDATE CLB_SOCIOSDET SET EMAIL = 'titular42@casa.pt' WHERE CODIGO = 42");
        ui::Desktop::Recorder opened;
        ui::Desktop::setRecorder(&opened);
        test::ScriptedMessages msgs;
        session::SocioConsulta = 42;
        std::unique_ptr<MemberFileScreen> s;
        if (readOnly) {
            s = std::make_unique<MemberFileScreen>(nullptr, true);
            s->show();
            QVERIFY(QTest::qWaitForWindowExposed(s.get()));
        } else {
            s = open();
            QVERIFY(s->goToMember(42));
        }
        session::SocioConsulta = 0;
        auto *mailSocio = child<QLabel>(s.get(), "MailSocio");
        QVERIFY(mailSocio->isVisible());
        QCOMPARE(mailSocio->text(), QStringLiteral("socio42@clube.pt"));
        QTest::mouseClick(mailSocio, Qt::LeftButton);
        QCOMPARE(opened.last().toString(), QStringLiteral("mailto:socio42@clube.pt?Subject=&cc=&bcc="));
        if (!readOnly) {
            // A new address typed: the link follows it once the field is left.
            QTest::keyClick(s->memberGrid(), Qt::Key_Return);
            s->field("Edit_EMail")->setFocus(Qt::TabFocusReason);
            test::settle();
            s->field("Edit_EMail")->selectAll();
            QTest::keyClicks(s->field("Edit_EMail"), QStringLiteral("novo42@clube.pt"));
            QTest::keyClick(s->field("Edit_EMail"), Qt::Key_Return);
            test::settle();
            QCOMPARE(mailSocio->text(), QStringLiteral("novo42@clube.pt"));
            backToList(s.get());
            QCOMPARE(text("SELECT EMAIL FROM CLB_SOCIOS WHERE CODIGO = 42"), QStringLiteral("novo42@clube.pt"));
        }
        clickTab(s.get(), 1);
        auto *mailAgregado = child<QLabel>(s.get(), "MailAgregado");
        QVERIFY(mailAgregado->isVisible());
        QCOMPARE(mailAgregado->text(), QStringLiteral("titular42@casa.pt"));
        QTest::mouseClick(mailAgregado, Qt::LeftButton);
        QCOMPARE(opened.last().toString(), QStringLiteral("mailto:titular42@casa.pt?Subject=&cc=&bcc="));
        QCOMPARE(opened.opened.size(), 2);
        ui::Desktop::setRecorder(nullptr);
    }

    // Two clerks admit a member at once and both are proposed the same number: the other
    // workstation saves first, before this clerk leaves the number or while he types the rest. The
    // member typed here is saved once, under the next number, every field as typed, and the clerk is
    // told beside the buttons, in no box: the keys he typed ahead for what follows the save (the
    // notice that no dues are set up yet, the joining fee's "Enter, Enter, Alt+C") go on to it, real
    // boxes showing, and the fee is charged. The other workstation's member stays as it typed him.
    void memberTypedWhileAnotherWorkstationTakesHisNumber_data()
    {
        QTest::addColumn<int>("typedFirst");   // keys typed before the other workstation saves
        QTest::newRow("taken before the number is left") << 0;
        QTest::newRow("taken before the save") << int(NewMemberKeys.join(QLatin1Char('\r')).size());
    }
    void memberTypedWhileAnotherWorkstationTakesHisNumber()
    {
        QFETCH(int, typedFirst);
        seedNewMemberCodes();
        registerMemberEventCommands();   // the joining fee's window
        run("UPDATE CLB_CATEGORIAS SET PERCJOIA = 100");
        run("DELETE FROM CLB_JOIAS");
        run("DELETE FROM CLB_JOIASPRESTACOES");
        run("INSERT INTO CLB_JOIAS (CODIGO, JOIA_VALOR) VALUES (1, 25)");
        run("INSERT INTO CLB_JOIASPRESTACOES (PREST_NRO, PREST_PERC, PREST_DIAS) VALUES (1, 60, 0)");
        run("INSERT INTO CLB_JOIASPRESTACOES (PREST_NRO, PREST_PERC, PREST_DIAS) VALUES (2, 40, 30)");
        auto s = open();
        const test::OtherConnection other(QStringLiteral("MEMBERS_WS2"));
        QTest::keyClick(test::focused(), Qt::Key_I, Qt::AltModifier);
        test::settle();
        QCOMPARE(s->field("Edit_Codigo")->text(), QStringLiteral("6"));
        QCOMPARE(MemberFile::proposeNumber(other), 6);
        test::UnscriptedMessages real;
        BoxesAskedLater asked;
        test::KeyBurst burst;
        // Every field's value and Enter, the Enter that saves, the one for the notice that no dues
        // are set up yet, then the fee's keys: what the clerk types for any new member.
        const QString keys = NewMemberKeys.join(QLatin1Char('\r')) + QStringLiteral("\r\r\r\r{Alt+C}");
        if (typedFirst)
            QVERIFY2(burst.type(keys.left(typedFirst)), qPrintable(burst.trailText()));
        test::settle();
        const QVariantMap theirs{{QStringLiteral("CODIGO"), 6}, {QStringLiteral("NOMESOCIO"), QStringLiteral("RUI OUTRO POSTO")},
                                 {QStringLiteral("APELIDOFAMILIAR"), QStringLiteral("OUTRO")}, {QStringLiteral("CATEGORIA"), QStringLiteral("EF")},
                                 {QStringLiteral("DATAADMISSAO"), QStringLiteral("11/03/2026")}};
        const MemberFile::Result r = MemberFile::admit(other, theirs, WorkContext::fromSession(other));
        QVERIFY2(r.ok, qPrintable(r.message));
        QCOMPARE(r.codigo, 6);
        QVERIFY2(burst.type(keys.mid(typedFirst)), qPrintable(burst.trailText()));
        test::settle();
        QVERIFY2(burst.stuck == 0 && burst.missed == 0, qPrintable(burst.trailText(12)));
        QVERIFY2(!s->inserting(), qPrintable(burst.trailText()));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(QApplication::focusWidget(), s->memberGrid());
        QCOMPARE(s->currentMember(), 7);
        QCOMPARE(s->field("Edit_Codigo")->text(), QStringLiteral("7"));
        verifyNewMember(7);
        QCOMPARE(text("SELECT NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = 6"), QStringLiteral("RUI OUTRO POSTO"));
        QCOMPARE(text("SELECT APELIDOFAMILIAR FROM CLB_SOCIOS WHERE CODIGO = 6"), QStringLiteral("OUTRO"));
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOS"), 3);
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSDET WHERE TIPO = 'S' AND CODIGO IN (6, 7)"), 2);
        QCOMPARE(text("SELECT NOME FROM CLB_SOCIOSDET WHERE CODIGO = 7 AND TIPO = 'S'"), QStringLiteral("JOAO NOVO"));
        // Told beside the buttons; the boxes are those of any new member's save.
        const QString moved = QStringLiteral("O sócio nº 6 já existe (gravado noutro posto de trabalho). Gravado com o nº 7.");
        QCOMPARE(child<QLabel>(s.get(), "Label_AvisoNumero")->text(), moved);
        QVERIFY2(!asked.shown.join(QLatin1Char('|')).contains(QLatin1String("já existe")), qPrintable(asked.shown.join(QLatin1Char('|'))));
        QVERIFY2(asked.shown.contains(QStringLiteral("Confirma ?")), qPrintable(asked.shown.join(QLatin1Char('|'))));
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE SOCIONRO = 7 AND TIPDOC = 'Joia'"), 2);
        QCOMPARE(db::money4(db::scalar(club(), "SELECT COALESCE(SUM(VALDOC), 0) FROM CLB_CLICOBMAS WHERE SOCIONRO = 7 AND TIPDOC = 'Joia'")),
                 Money4::fromDouble(25));
        // The notice stays while the member is shown, and goes with him.
        QVERIFY(s->goToMember(5));
        QCOMPARE(child<QLabel>(s.get(), "Label_AvisoNumero")->text(), QString());
    }

    // A new member of a category with a joining fee typed as one burst with the fee's keys after
    // it, as the README has the clerk charge it: Enter leaves the emission date, Enter answers
    // Sim to "Confirma ?", Alt+C ("Confirmar") closes the window. The fee is charged once, and
    // the window's buttons each have a key of their own.
    void joiningFeeTypedAheadIsCharged_data()
    {
        QTest::addColumn<QString>("feeKeys");
        QTest::addColumn<int>("instalments");
        QTest::newRow("Enter, Enter, Alt+C") << "\r\r{Alt+C}" << 2;
        // "Confirmar" typed from the date confirms the date first; Não writes nothing.
        QTest::newRow("Alt+C answered Sim") << "{Alt+C}\r" << 2;
        QTest::newRow("Alt+C answered Não") << "{Alt+C}{Esc}" << 0;
    }
    void joiningFeeTypedAheadIsCharged()
    {
        QFETCH(QString, feeKeys);
        QFETCH(int, instalments);
        seedNewMemberCodes();
        registerMemberEventCommands();
        run("UPDATE CLB_CATEGORIAS SET PERCJOIA = 100");
        run("DELETE FROM CLB_JOIAS");
        run("DELETE FROM CLB_JOIASPRESTACOES");
        run("INSERT INTO CLB_JOIAS (CODIGO, JOIA_VALOR) VALUES (1, 25)");
        run("INSERT INTO CLB_JOIASPRESTACOES (PREST_NRO, PREST_PERC, PREST_DIAS) VALUES (1, 60, 0)");
        run("INSERT INTO CLB_JOIASPRESTACOES (PREST_NRO, PREST_PERC, PREST_DIAS) VALUES (2, 40, 30)");
        auto s = open();
        test::UnscriptedMessages real;
        QStringList keys;
        BoxesAskedLater asked;
        test::KeyBurst burst;
        // The joining fee window shows: its buttons' keys as the clerk sees them.
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto *fee = qobject_cast<JoiningFeeScreen *>(QApplication::activeModalWidget());
            if (!fee || !keys.isEmpty())
                return;
            for (const char *b : {"BotOk", "BotCancelar"})
                keys << ui::buttonKey(child<QPushButton>(fee, b)).toString();
        });
        look.start(5);
        // The member, the Enter that saves him, the Enter for the box that says this club has no
        // dues set up yet, then the fee's keys.
        QVERIFY2(burst.type(QStringLiteral("{Alt+I}") + NewMemberKeys.join(QLatin1Char('\r')) + QStringLiteral("\r\r") + feeKeys),
                 qPrintable(burst.trailText()));
        test::settle();
        look.stop();
        QVERIFY2(burst.stuck == 0 && burst.missed == 0, qPrintable(burst.trailText(12)));
        QVERIFY2(!s->inserting(), qPrintable(burst.trailText()));
        verifyNewMember(6);
        QVERIFY(!qobject_cast<JoiningFeeScreen *>(QApplication::activeModalWidget()));
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE SOCIONRO = 6 AND TIPDOC = 'Joia'"), instalments);
        QCOMPARE(db::money4(db::scalar(club(), "SELECT COALESCE(SUM(VALDOC), 0) FROM CLB_CLICOBMAS WHERE SOCIONRO = 6 AND TIPDOC = 'Joia'")),
                 Money4::fromDouble(instalments ? 25 : 0));
        QVERIFY2(asked.shown.contains(QStringLiteral("Confirma ?")), qPrintable(asked.shown.join(QLatin1Char('|'))));
        QCOMPARE(keys, (QStringList{QStringLiteral("Alt+C"), QStringLiteral("Alt+A")}));
    }
};

RZ_TEST_CLASS(tst_member_screens, TstMemberTypedAhead)
#include "tst_member_typed_ahead.moc"
