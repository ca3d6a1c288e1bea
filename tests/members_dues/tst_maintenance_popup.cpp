// The account upkeep's document list has a pop-up menu, opened by the Menu key: "Inserir
// Lançamento", "Alterar Lançamento" and "Eliminar Lançamento" each offered only while its button is
// shown (the grants), available only while its button is, and doing what its button does.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "members/accounts/screens/documents/account_maintenance.h"
#include "platform/core/dates.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "shell/rules/rights.h"
#include "tests/support/club_sql.h"
#include "tests/support/keys.h"
#include "tests/support/screens.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members::accounts;
using namespace rz::test;

namespace {

const QDate kPopupToday(2024, 4, 20);

// An entry of the pop-up as shown: its caption without the mnemonic's mark, and whether it may be chosen.
struct Entry {
    QString text;
    bool enabled;
    bool operator==(const Entry &o) const { return text == o.text && enabled == o.enabled; }
};

// Presses the Menu key on `list`, reads the pop-up it opens and types `keys` into it.
QList<Entry> popup(QWidget *list, const QString &keys)
{
    QList<Entry> shown;
    QTimer::singleShot(0, list, [&shown, keys] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *a : menu->actions())
            shown.append({a->text().remove(QLatin1Char('&')), a->isEnabled()});
        typeAhead(keys);
    });
    QTest::keyClick(list, Qt::Key_Menu);
    // The menu closed: the window system makes the screen the active window again.
    list->window()->activateWindow();
    (void)QTest::qWaitForWindowActive(list->window());
    settle();
    return shown;
}

const QString kInsert = QStringLiteral("Inserir Lançamento");
const QString kAlter = QStringLiteral("Alterar Lançamento");
const QString kDelete = QStringLiteral("Eliminar Lançamento");

} // namespace

class TstMaintenancePopup : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;

    // The screen on member 1 with his documents listed, the focus on the list.
    void openOnMember(AccountMaintenanceScreen &s)
    {
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        enter(QStringLiteral("1"), true);
        QCOMPARE(focused(), child<QTableWidget>(&s, "DBGrid1"));
    }
    void dueOf(double value)
    {
        NewDocument q;
        q.socio = 1;
        q.kind = Kind::Quota;
        q.datemi = q.datvenc = kPopupToday;
        q.valdoc = Money4::fromDouble(value);
        Accounts(club(), kPopupToday).addDocument(q);
    }

private slots:
    void initTestCase() { dbs = test::indexedDatabases(kPopupToday); }
    void init()
    {
        for (const char *t : {"CLB_CLICOBMAS", "CLB_CLICOBDET", "CLB_CLIVALCOB", "CLB_SOCIOS"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, APELIDOFAMILIAR, ACTIVO) VALUES (1, 'SOCIO 1', 'FAM', 'S')"));
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        session::CodAplicacao = QStringLiteral("RUDEZO");
        session::UtilActual = QStringLiteral("TESTE");
        session::setDataTrabalho(kPopupToday);
        rights::clearGrants();
        msgs = std::make_unique<test::ScriptedMessages>();
    }
    void cleanup() { msgs.reset(); }

    // The entries follow the buttons the grants show (INSERIR: insert; INSERIR and ALTERAR: alter;
    // ELIMINAR: delete); none shown, no menu.
    void entriesFollowTheGrants_data()
    {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("all") << "SSSSSSSSS" << QStringList{kInsert, kAlter, kDelete};
        QTest::newRow("insert only") << "SSNNSSSSS" << QStringList{kInsert};
        QTest::newRow("insert and alter") << "SSSNSSSSS" << QStringList{kInsert, kAlter};
        QTest::newRow("delete only") << "SNSSSSSSS" << QStringList{kDelete};
        QTest::newRow("none") << "SNNNSSSSS" << QStringList{};
    }
    void entriesFollowTheGrants()
    {
        QFETCH(QString, flags);
        QFETCH(QStringList, entries);
        grant(QStringLiteral("C/Correntes"), QStringLiteral("Manutencao de C/Correntes"), flags);
        dueOf(10);
        AccountMaintenanceScreen s;
        openOnMember(s);
        QList<Entry> expected;
        for (const QString &e : entries)
            expected.append({e, true});
        QCOMPARE(popup(child<QTableWidget>(&s, "DBGrid1"), QStringLiteral("{Esc}")), expected);
        QVERIFY(!QApplication::activePopupWidget());
    }

    // Each entry does what its button does: insert opens a new document on its kind, alter the
    // current one on its emission date, delete asks (Enter answers Não) and deletes on Sim.
    void entriesDoWhatTheirButtonsDo()
    {
        grant(QStringLiteral("C/Correntes"), QStringLiteral("Manutencao de C/Correntes"));
        dueOf(10);
        AccountMaintenanceScreen s;
        openOnMember(s);
        auto *list = child<QTableWidget>(&s, "DBGrid1");
        auto *kind = child<QComboBox>(&s, "Edit_TipDoc");
        auto *cancel = child<QPushButton>(&s, "BotCancelar");

        popup(list, QStringLiteral("i"));
        QVERIFY(kind->isEnabled());
        QCOMPARE(focused(), static_cast<QWidget *>(kind));
        QCOMPARE(child<QLineEdit>(&s, "Edit_Confirma")->text(), QStringLiteral("S"));
        // While a document is entered the list's entries are not available.
        cancel->click();
        settle();

        list->setFocus();
        settle();
        popup(list, QStringLiteral("a"));
        QVERIFY(!kind->isEnabled());
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_DatEmi"));
        QCOMPARE(child<QLineEdit>(&s, "Edit_DatEmi")->text(), formatData(kPopupToday));
        cancel->click();
        settle();

        list->setFocus();
        settle();
        msgs->script.answers = {false};
        popup(list, QStringLiteral("e"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Eliminação !!! Confirma ?"));
        QCOMPARE(list->rowCount(), 1);
        msgs->script.answers = {true};
        popup(list, QStringLiteral("e"));
        QCOMPARE(list->rowCount(), 0);
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBMAS").toInt(), 0);
    }

    // A credit note that settled documents may only be deleted: its "Alterar Lançamento" is shown
    // but not available, as its button.
    void settlingNoteCannotBeAltered()
    {
        grant(QStringLiteral("C/Correntes"), QStringLiteral("Manutencao de C/Correntes"));
        Accounts a(club(), kPopupToday);
        NewDocument q;
        q.socio = 1;
        q.kind = Kind::Quota;
        q.datemi = q.datvenc = kPopupToday;
        q.valdoc = Money4::fromDouble(30);
        const DocumentKey due{1, QStringLiteral("Quota"), a.addDocument(q)};
        NewDocument note;
        note.socio = 1;
        note.datemi = kPopupToday;
        note.valdoc = Money4::fromDouble(30);
        a.addCreditNote(note, {due});
        AccountMaintenanceScreen s;
        openOnMember(s);
        auto *list = child<QTableWidget>(&s, "DBGrid1");
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(popup(list, QStringLiteral("a{Esc}")),
                 (QList<Entry>{{kInsert, true}, {kAlter, false}, {kDelete, true}}));
        QVERIFY(child<QComboBox>(&s, "Edit_TipDoc")->isEnabled() == false);
        QVERIFY(!child<QLineEdit>(&s, "Edit_DatEmi")->isEnabled());
    }
};

RZ_TEST_MAIN(tst_maintenance_popup, TstMaintenancePopup)
#include "tst_maintenance_popup.moc"
