// The look-ups and pop-up menus of the member screens, walked as the clerk reaches them: each screen
// opened from the menu (the mandates from the member file's family page), each control reached
// as he reaches it, and a table of (screen, control, trigger, what opens): Insert, Ctrl+Insert and
// the control's pop-up menu by the right button, the Menu key and Shift+F10. What opens is the
// list the look-up reads (its window's title and its rows, the statement run on the backend under
// test), and the row chosen is what the field then shows; the menus offer the entries their
// control's look-ups and commands give, no others.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "members/records/screens/commands.h"
#include "members/records/screens/file/member_file.h"
#include "members/tables/screens/commands.h"
#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/ui/screen.h"
#include "shell/rules/catalogue.h"
#include "shell/rules/form_codes.h"
#include "shell/rules/rights.h"
#include "shell/screens/command_registry.h"
#include "tests/support/club_sql.h"
#include "tests/support/keys.h"
#include "tests/support/lookup_walk.h"
#include "tests/support/popup_walk.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;

// Named apart: the test programs of this folder are compiled together.
namespace member_lookups {

using test::byKey;
using test::byMenu;
using test::PopupBy;
using test::run;

const test::Trigger kInsert = byKey(QKeySequence(Qt::Key_Insert));
const test::Trigger kCtrlInsert = byKey(QKeySequence(Qt::CTRL | Qt::Key_Insert));

// The look-up lists that open while it lives, each answered as the clerk answers it: the first row
// made current, then the list accepted (an empty list is a fault). Screens and boxes are left alone.
class Lists : public QObject {
public:
    Lists()
    {
        connect(&tick_, &QTimer::timeout, this, [this] { look(); });
        tick_.start(5);
    }
    QStringList titles;
    QStringList empty;

private:
    void look()
    {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || d == answered_ || qobject_cast<ui::Screen *>(d) || qobject_cast<QMessageBox *>(d)
            || QApplication::activeWindow() != d)
            return;
        auto *view = d->findChild<QTableView *>();
        if (!view)
            return;
        answered_ = d;
        titles << d->windowTitle();
        if (view->model()->rowCount() > 0)
            view->setCurrentIndex(view->model()->index(0, 0));
        else
            empty << d->windowTitle() + QStringLiteral(": an empty list");
        // The window it stood over is active again once it closed, as the window system does.
        const QPointer<QWidget> back = d->parentWidget() ? d->parentWidget()->window() : nullptr;
        d->accept();
        if (back)
            back->activateWindow();
    }
    QTimer tick_;
    QPointer<QDialog> answered_;
};

// The tab `index` of the screen's notebook, clicked.
void clickPage(QDialog &s, int index)
{
    QTabBar *bar = s.findChild<QTabWidget *>(QStringLiteral("NB"))->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    test::settle();
}

void click(QDialog &s, const char *button)
{
    auto *b = s.findChild<QAbstractButton *>(QLatin1String(button));
    QVERIFY2(b, button);
    QTest::mouseClick(b, Qt::LeftButton);
    test::settle();
}

// What a control that is no field shows, by the screen's own reading of it.
using Shown = std::function<QString(QWidget *)>;

// One row of a screen's table: on `control`, `by` opens the list titled `opens` (none when empty),
// and `shows` (unless null) is then what the field named `into` (the control itself when none)
// shows, or what `shown` reads of a control that is no field. A field that a look-up of its own
// fills is emptied first, as the clerk tabs to it.
test::Step look(const char *control, test::Trigger by, const QString &opens, const QString &shows, const char *into = nullptr,
                const Shown &shown = {})
{
    test::Step s{control, std::move(by), opens};
    if (!shows.isNull() && shown) {
        s.check = [shown, shows](QWidget *, QWidget *w) {
            const QString now = shown(w);
            return now == shows ? QString() : QStringLiteral("shows \"%1\"").arg(now);
        };
    } else if (!shows.isNull()) {
        s.shows = into ? into : control;
        s.text = shows;
    }
    if (!into && !opens.isEmpty())
        s.setUp = [control](QWidget *screen) {
            if (auto *e = screen->findChild<QLineEdit *>(QLatin1String(control))) {
                e->setFocus(Qt::TabFocusReason);
                test::settle();
                e->selectAll();
                QTest::keyClick(e, Qt::Key_Delete);
            }
            return true;
        };
    return s;
}

// Walks `steps` on screen `s`, each list answered by `lists`; `menus` gives each control's pop-up
// entries.
void walkLooks(QDialog &s, Lists &lists, const QList<test::Step> &steps, const QHash<QString, QStringList> &menus)
{
    lists.empty.clear();
    const QStringList faults = test::walkSteps(&s, lists.titles, steps, {menus, Qt::TabFocusReason, true}) + lists.empty;
    QVERIFY2(faults.isEmpty(), qPrintable(s.objectName() + QStringLiteral(": ") + faults.join(QLatin1Char('\n'))));
}

// The five triggers of a control with one look-up: Insert and its menu entry open `opens`;
// Ctrl+Insert opens nothing.
QList<test::Step> oneLookUp(const char *control, const QString &entry, const QString &opens, const QString &shows)
{
    return {look(control, kInsert, opens, shows),
            look(control, byMenu(PopupBy::RightButton, entry), opens, shows),
            look(control, byMenu(PopupBy::MenuKey, entry), opens, shows),
            look(control, byMenu(PopupBy::ShiftF10, entry), opens, shows),
            look(control, kCtrlInsert, {}, shows)};
}

// The five triggers of a control with two look-ups: Insert and the first entry open `first`
// (showing `byCode`), Ctrl+Insert and the second open `second` (showing `byName`, last).
QList<test::Step> twoLookUps(const char *control, const QStringList &entries, const QString &first, const QString &second,
                             const QString &byCode, const QString &byName, const Shown &shown = {})
{
    return {look(control, kInsert, first, byCode, nullptr, shown),
            look(control, byMenu(PopupBy::RightButton, entries.at(0)), first, byCode, nullptr, shown),
            look(control, kCtrlInsert, second, byName, nullptr, shown),
            look(control, byMenu(PopupBy::ShiftF10, entries.at(0)), first, byCode, nullptr, shown),
            look(control, byMenu(PopupBy::MenuKey, entries.at(1)), second, byName, nullptr, shown)};
}

} // namespace member_lookups

using namespace member_lookups;

class TstMemberLookups : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>();
        msgs = std::make_unique<test::ScriptedMessages>();
        members::registerMembersTablesCommands();
        members::registerMemberRecordsCommands();
        session::UtilActual = QStringLiteral("ANA");
        session::CodAplicacao = QStringLiteral("RUDEZO");
        session::LinguaActiva = 0;
        session::setDataTrabalho(QDate(2026, 6, 15));
        i18n::setLanguage(0);
        rights::seedCatalogue();
        rights::seedUserGrants(QStringLiteral("ANA"), true);
        rights::clearGrants();
        // Each list's first row by code differs from its first by name.
        run("INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, SIGLA, DESIGNACAO) VALUES (1, 'PT', 'P', 'Portugal'), (2, 'ES', 'E', 'Espanha')");
        run("INSERT INTO CLB_ZONGEO (CODIGO, SIGLA, DESIGNACAO, CODPAIS) VALUES (1, 'PT', 'Norte', 1), (2, 'ES', 'Galiza', 2)");
        run("INSERT INTO CLB_DIST_PROV_EST (CODIGO, SIGLA, DESIGNACAO, CODIGOAREA) VALUES (1, 'PO', 'Porto', 1), (2, 'BR', 'Braga', 1)");
        run("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO, CODIGOAREA, CODPAIS) VALUES "
            "(1, '4000-001', 'Porto', 'PO', 1, 1), (2, '4700-001', 'Braga', 'BR', 1, 1), (3, '4900-001', 'Viana', 'BR', 1, 1)");
        run("INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, DESIGNACAO, PAGAQUOTA, PERCQUOTA, PAGAJOIA, LIMITE) VALUES "
            "(1, 'EF', 'Efectivo', 'S', 100, 'N', 'N'), (2, 'AJ', 'Juvenil', 'S', 50, 'N', 'N')");
        run("INSERT INTO CLB_MODOSADMISSAO (CODIGO, SIGLA, DESIGNACAO, OBRIGA_SOCIO) VALUES (1, 'PR', 'Proposta', 'N'), "
            "(2, 'CV', 'Convite', 'N')");
        run("INSERT INTO CLB_SITUACAO (CODIGO, SIGLA, DESIGNACAO, ACTIVO, LIMITE) VALUES (1, 'SC', 'Corrente', 'S', 'N'), "
            "(2, 'SH', 'Honorário', 'S', 'N')");
        run("INSERT INTO CLB_ORGAOSSOCIAIS (CODIGO, SIGLA, DESIGNACAO) VALUES (1, 'DIR', 'Direcção'), (2, 'AG', 'Assembleia Geral')");
        run("INSERT INTO CLB_PARAMTABLES (CODIGO, FILHOS_BINIF_ANOS) VALUES (1, 12)");
        for (const auto &m : QList<QPair<int, QString>>{{3, "ZULMIRA"}, {4, "ALBERTO"}, {5, "MANUEL"}}) {
            run("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, DATAADMISSAO, CATEGORIA, ACTIVO, CODPOSTAL) VALUES (:C, :N, :D, 'EF', 'S', '4000-001')",
                {{":C", m.first}, {":N", m.second}, {":D", QDate(2020, 1, 10)}});
            run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, SITUACAO, PAIS, PRINTE) "
                "VALUES (:C, 'S', 1, 1, :N, 'S', 'SH', 'PT', 'N')",
                {{":C", m.first}, {":N", m.second}});
        }
    }
    void cleanupTestCase()
    {
        msgs.reset();
        dbs.reset();
    }
    void init() { msgs->script.clear(); }

    // The member file: the member list's finds, the record's code fields, the family row's
    // situation and nationality, the mandates of the family row, and the change history's marks.
    void memberFile()
    {
        Lists lists;
        const QHash<QString, QStringList> menus{
            {"DBGrid1", {"Busca por Nº de Sócio", "Busca por Nome de Sócio"}},
            {"Edit_CodPostal", {"Localizar Código Postal", "Procura Alfabética"}},
            {"Edit_Categoria", {"Localizar Categoria"}},
            {"Edit_ModoAdmissao", {"Localizar Modo de Admissão"}},
            {"Edit_AdmitidoPor", {"Localizar Sócio", "Localizar por Nome"}},
            {"Edit_SitSituacao", {"Localizar Situação"}},
            {"Edit_SitPais", {"Localizar País"}},
            {"Edit_SitOrgaosSociais", {"Localizar Orgaõs Sociais", "Procura Alfabética"}},
            {"DBGrid3", {"Considerar Erro", "Eliminar Justificação de Erro"}}};
        const bool shown = test::onScreen(forms::memberFile, [&](QDialog *d) {
            auto &s = static_cast<members::MemberFileScreen &>(*d);
            // The list, by number (member 3 first) and by name (ALBERTO, nº 4, first).
            const auto current = [&s](QWidget *) { return QString::number(s.currentMember()); };
            walkLooks(s, lists,
                      twoLookUps("DBGrid1", menus.value("DBGrid1"), "Busca por Nº de Sócio", "Busca por Nome de Sócio", "3", "4", current),
                      menus);
            if (QTest::currentTestFailed())
                return;
            // Enter on the list starts the change of the member, nº 4; his code fields.
            QTest::keyClick(s.memberGrid(), Qt::Key_Return);
            test::settle();
            QList<test::Step> looks = twoLookUps("Edit_CodPostal", menus.value("Edit_CodPostal"), "Localizar Código Postal",
                                           "Localizar Código Postal", "4000-001", "4700-001");
            looks << oneLookUp("Edit_Categoria", "Localizar Categoria", "Localizar Categoria", "AJ")
                  << oneLookUp("Edit_ModoAdmissao", "Localizar Modo de Admissão", "Localizar Modo de Admissão", "CV")
                  << twoLookUps("Edit_AdmitidoPor", menus.value("Edit_AdmitidoPor"), "Localizar Sócio", "Localizar por Nome", "3", "5");
            walkLooks(s, lists, looks, menus);
            if (QTest::currentTestFailed())
                return;
            // The family page: its list takes the member's save, Enter on it starts the row's change.
            clickPage(s, 1);
            QCOMPARE(QApplication::focusWidget(), s.familyGrid());
            QCOMPARE(text("SELECT CATEGORIA FROM CLB_SOCIOS WHERE CODIGO = 4"), QStringLiteral("AJ"));
            QTest::keyClick(s.familyGrid(), Qt::Key_Return);
            test::settle();
            walkLooks(s, lists,
                      oneLookUp("Edit_SitSituacao", "Localizar Situação", "Localizar Situação", "SC")
                          + oneLookUp("Edit_SitPais", "Localizar País", "Localizar País", "ES"),
                      menus);
            if (QTest::currentTestFailed())
                return;
            // Back on the list the row is saved; "Orgãos Sociais" opens the row's mandates, where a
            // new mandate's body is looked up by code (DIR) or by designation (AG).
            s.familyGrid()->setFocus(Qt::TabFocusReason);
            test::settle();
            QCOMPARE(text("SELECT SITUACAO FROM CLB_SOCIOSDET WHERE CODIGO = 4 AND TIPO = 'S'"), QStringLiteral("SC"));
            const bool mandates = test::onScreen(
                forms::mandates,
                [&](QDialog *m) {
                    click(*m, "BotSitInserir");
                    walkLooks(*m, lists,
                              twoLookUps("Edit_SitOrgaosSociais", menus.value("Edit_SitOrgaosSociais"), "Localizar", "Localizar",
                                         "DIR", "AG"),
                              menus);
                    click(*m, "BotSitCancelar");
                },
                [&s] { click(s, "Bot_OS"); });
            QVERIFY(mandates);
            if (QTest::currentTestFailed())
                return;
            // The change history of the member's changes: F1 and its entry mark a change as an
            // error, Delete and its entry take the mark off, on the change the list stands on.
            clickPage(s, 3);
            QTest::mouseClick(child<QCheckBox>(&s, "ChkErros"), Qt::LeftButton);   // the marked changes listed too
            test::settle();
            QVERIFY(s.history()->rowCount() > 0);
            auto *list = child<QTableView>(&s, "DBGrid3");
            list->setFocus();
            test::settle();
            const auto mark = [&s](QWidget *) { return s.history()->value(QStringLiteral("JUSTERRO")).toString().trimmed(); };
            QCOMPARE(mark(list), QString());
            walkLooks(s, lists,
                      {look("DBGrid3", byMenu(PopupBy::RightButton, "Considerar Erro"), {}, "S", nullptr, mark),
                       look("DBGrid3", byMenu(PopupBy::MenuKey, "Eliminar Justificação de Erro"), {}, "", nullptr, mark),
                       look("DBGrid3", byMenu(PopupBy::ShiftF10, "Considerar Erro"), {}, "S", nullptr, mark)},
                      menus);
            QTest::keyClick(list, Qt::Key_Delete);
            test::settle();
            QCOMPARE(mark(list), QString());
            QTest::keyClick(list, Qt::Key_F1);
            test::settle();
            QCOMPARE(mark(list), QStringLiteral("S"));
            // With no change listed the list offers nothing.
            auto *from = child<QLineEdit>(&s, "Edit_DataHist");
            test::typeDate(from, QDate(2026, 12, 31));
            QTest::keyClick(from, Qt::Key_Return);
            test::settle();
            QCOMPARE(s.history()->rowCount(), 0);
            QCOMPARE(test::openPopup(list, test::PopupBy::RightButton), QStringList());
        });
        QVERIFY(shown);
    }

    // The member parameters: the children's category and the two situations.
    void memberParameters()
    {
        Lists lists;
        const QHash<QString, QStringList> menus{{"Edit_Filhos_Cat", {"Localizar Categoria"}},
                                                {"Edit_SitInactivo", {"Localizar Situação"}},
                                                {"Edit_SitEventuais", {"Localizar Situação"}}};
        const bool shown = test::onScreen(forms::memberParameters, [&](QDialog *d) {
            QDialog &s = *d;
            walkLooks(s, lists, oneLookUp("Edit_Filhos_Cat", "Localizar Categoria", "Localizar Categoria", "EF"), menus);
            if (QTest::currentTestFailed())
                return;
            clickPage(s, 1);
            walkLooks(s, lists,
                      oneLookUp("Edit_SitInactivo", "Localizar Situação", "Localizar Situação", "1")
                          + oneLookUp("Edit_SitEventuais", "Localizar Situação", "Localizar Situação", "1"),
                      menus);
            click(s, "BitTerminar");
        });
        QVERIFY(shown);
        QCOMPARE(text("SELECT FILHOS_CATEGORIA FROM CLB_PARAMTABLES WHERE CODIGO = 1"), QStringLiteral("EF"));
        QCOMPARE(text("SELECT SIT_EVENTUAIS FROM CLB_PARAMTABLES WHERE CODIGO = 1"), QStringLiteral("1"));
    }

    // The address tables: a new area's country, a new district's area, a new postal code's
    // district (from its own field and from the postal code's).
    void addressTables_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("typed");   // from the code on, before the look-ups' field
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("shows");
        QTest::newRow("areas") << QString::fromLatin1(forms::geographicAreas) << QStringList{"", "Centro"} << "Edit_Sigla"
                               << "Localizar País" << "PT";
        QTest::newRow("districts") << QString::fromLatin1(forms::districts) << QStringList{""} << "Edit_CodigoArea"
                                   << "Localizar Área/Zona Geográfica" << "1";
        QTest::newRow("postal codes") << QString::fromLatin1(forms::postalCodes) << QStringList{""} << "Edit_SiglaDistrito"
                                      << "Localizar Dist./Prov./Estado" << "BR";
    }
    void addressTables()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, typed);
        QFETCH(QString, field);
        QFETCH(QString, entry);
        QFETCH(QString, shows);
        Lists lists;
        const QByteArray control = field.toLatin1();
        const QByteArray name = form.toLatin1();
        const QHash<QString, QStringList> menus{{field, {entry}}, {"Edit_CodPostal", {entry}}};
        const bool shown = test::onScreen(name.constData(), [&](QDialog *d) {
            auto &s = static_cast<tables::RefTableScreen &>(*d);
            // Insert on the list starts a new row; its code proposed, then the fields before the look-up's.
            QTest::keyClick(s.grid(), Qt::Key_Insert);
            test::settle();
            for (const QString &t : typed)
                test::enter(t, !t.isEmpty());
            QVERIFY(QApplication::focusWidget() == s.findChild<QWidget *>(field));
            const bool postal = form == QLatin1String(forms::postalCodes);
            // A new postal code's district opens its list as the clerk stops there.
            if (postal)
                QTRY_COMPARE(lists.titles, QStringList{"Localizar"});
            else
                QCOMPARE(lists.titles, QStringList());
            walkLooks(s, lists, oneLookUp(control.constData(), entry, QStringLiteral("Localizar"), shows), menus);
            if (postal && !QTest::currentTestFailed()) {
                // From the postal code typed too: the district's list, the district filled and
                // the focus back on it.
                s.lineEdit(QStringLiteral("CODPOSTAL"))->setFocus(Qt::TabFocusReason);
                test::settle();
                QTest::keyClicks(s.lineEdit(QStringLiteral("CODPOSTAL")), QStringLiteral("4990-001"));
                walkLooks(s, lists,
                          {look("Edit_CodPostal", kInsert, QStringLiteral("Localizar"), shows, "Edit_SiglaDistrito"),
                           look("Edit_CodPostal", byMenu(PopupBy::RightButton, entry), QStringLiteral("Localizar"), shows, "Edit_SiglaDistrito")},
                          menus);
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(s.lineEdit(QStringLiteral("DIST_PROV_ESTADO"))));
            }
            s.abandon();
        });
        QVERIFY(shown);
    }

    // The member listings' bounds: members by number (nº 3 first) or by name (ALBERTO, nº 4).
    void listingBounds_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("member listing") << QString::fromLatin1(forms::memberListing);
        QTest::newRow("access codes") << QString::fromLatin1(forms::accessCodes);
        QTest::newRow("suspended members") << QString::fromLatin1(forms::suspendedReport);
    }
    void listingBounds()
    {
        QFETCH(QString, form);
        Lists lists;
        const QStringList entries{"Busca Numérica", "Busca Alfabética"};
        const QHash<QString, QStringList> menus{{"Edit_SocioNro1", entries}, {"Edit_SocioNro2", entries}};
        const QByteArray name = form.toLatin1();
        const bool shown = test::onScreen(name.constData(), [&](QDialog *d) {
            QDialog &s = *d;
            walkLooks(s, lists,
                      twoLookUps("Edit_SocioNro1", entries, "Localizar", "Localizar", "3", "4")
                          + twoLookUps("Edit_SocioNro2", entries, "Localizar", "Localizar", "3", "4"),
                      menus);
        });
        QVERIFY(shown);
    }

private:
    static QString text(const char *sql) { return db::scalar(test::club(), QString::fromUtf8(sql)).toString().trimmed(); }
    template <typename T> static T *child(QWidget *w, const char *name) { return test::child<T>(w, name); }
};

RZ_TEST_MAIN(tst_member_lookups, TstMemberLookups)
#include "tst_member_lookups.moc"
