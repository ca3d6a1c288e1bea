// The look-ups, keys and pop-up menus of the commercial tables walked as the user reaches them:
// each screen opened from the menu (and the ones it opens by its buttons), each control brought
// to the state in which it looks up (the list at rest, a record being changed, a new one), then
// each look-up run by its key and by its pop-up menu opened with the right button, the Menu key
// and Shift+F10. What opens is the look-up's read (run on the database and its first row
// chosen), or what the entry does; the menu offers the control's entries and nothing else.
// Then the files of customers and suppliers fit the office monitor without scrolling.
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "commercial/tables/rules/lookup_lists.h"
#include "commercial/tables/rules/params.h"
#include "commercial/tables/screens/commands.h"
#include "commercial/tables/screens/master_list.h"
#include "common/tables/rules/reference_tables.h"
#include "common/tables/screens/reference_table_forms.h"
#include "ctest.h"
#include "platform/ui/button_keys.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/screen.h"
#include "tests/support/screens.h"
#include "screens_case.h"
#include "shell/rules/form_codes.h"
#include "shell/screens/command_registry.h"
#include "tests/support/lookup_walk.h"
#include "tests/support/popup_walk.h"
#include "tests/support/real_boxes.h"
#include "tests/support/test_classes.h"

using namespace rz;
using namespace rz::commercial;
using ctest::exec;
using ctest::settle;
using tables::RefTableScreen;
using test::PopupBy;

namespace {

// The state a control looks up in: the list at rest, a record being changed, a new record (its
// code still to type, or typed and accepted), or any (screens that are not tables).
enum class Prep { Browse, Change, New, NewAccepted, Any };

struct WalkStep {
    const char *screen;    // the window's form
    Prep prep;
    const char *control;
    QString caption;       // the pop-up entry
    QKeySequence key;      // its key
    QString sql;           // the look-up it opens (empty: `done` says what it did)
    QString take;          // the column of the chosen row that the control takes (empty: not checked)
    std::function<QString(QWidget *screen)> done = {};   // a fault, or empty
};

QKeySequence ins() { return QKeySequence(Qt::Key_Insert); }
QKeySequence ctrlIns() { return QKeySequence(Qt::CTRL | Qt::Key_Insert); }

QList<WalkStep> walkTable()
{
    using namespace lookups;
    const QString procurar = QStringLiteral("Procurar");
    const QString numerica = QStringLiteral("Procura Numérica"), alfabetica = QStringLiteral("Procura Alfabética");
    const QString buscaNum = QStringLiteral("Busca Numérica"), buscaAlfa = QStringLiteral("Busca Alfabética");
    const char *cust = forms::customers, *supp = forms::suppliers, *ent = forms::treasuryEntities, *art = forms::articles;
    QList<WalkStep> t = {
        {cust, Prep::Change, "Edit_CODPOSTAL", "Localizar Código Postal", ins(), postalCodesWithCountry(), "CODPOSTAL"},
        {cust, Prep::Change, "Edit_CLASCLI", procurar, ins(), classifications("CLASCLI"), "CODIGO"},
        {cust, Prep::Change, "Edit_METEXPEDICAO", procurar, ins(), shippingMethods(), "METEXPEDICAO"},
        {cust, Prep::Change, "Edit_CNDPGT", procurar, ins(), paymentConditions(), "CODIGO"},
        {cust, Prep::Change, "Edit_BANCO", procurar, ins(), banks(), "CODIGO"},
        {forms::customerAuditList, Prep::Any, "Edit_DoNumero", buscaNum, ins(), partiesByNumber(PartyKind::Customer), "CODIGO"},
        {forms::customerAuditList, Prep::Any, "Edit_DoNumero", buscaAlfa, ctrlIns(), partiesByName(PartyKind::Customer), "CODIGO"},
        {forms::customerAuditList, Prep::Any, "Edit_AoNumero", buscaNum, ins(), partiesByNumber(PartyKind::Customer), "CODIGO"},
        {forms::customerAuditList, Prep::Any, "Edit_AoNumero", buscaAlfa, ctrlIns(), partiesByName(PartyKind::Customer), "CODIGO"},
        {supp, Prep::Change, "Edit_CODPOSTAL", "Localizar Código Postal", ins(), postalCodesWithCountry(), "CODPOSTAL"},
        {supp, Prep::Change, "Edit_CLASFRN", procurar, ins(), classifications("CLASFRN"), "CODIGO"},
        {supp, Prep::Change, "Edit_CNDPGT", procurar, ins(), paymentConditions(), "CODIGO"},
        {supp, Prep::Change, "Edit_BANCO", procurar, ins(), banks(), "CODIGO"},
        {forms::supplierAuditList, Prep::Any, "Edit_AoNumero", buscaNum, ins(), partiesByNumber(PartyKind::Supplier), "CODIGO"},
        {forms::supplierAuditList, Prep::Any, "Edit_AoNumero", buscaAlfa, ctrlIns(), partiesByName(PartyKind::Supplier), "CODIGO"},
        {ent, Prep::Change, "Edit_CODPOSTAL", "Localizar Código Postal", ins(), postalCodesWithCountry(), "CODPOSTAL"},
        {ent, Prep::Browse, "DBGrid1", numerica, ins(), partiesByNumber(PartyKind::Entity), "CODIGO"},
        {ent, Prep::Browse, "DBGrid1", alfabetica, ctrlIns(), partiesByName(PartyKind::Entity), "CODIGO"},
        {art, Prep::Change, "Edit_FAMILIA", procurar, ins(), families(), "FAMILIA"},
        {art, Prep::Change, "Edit_SUBFAMILIA", procurar, ins(), subFamiliesOf(QString()).sql, {}},
        {art, Prep::Change, "Edit_CODIVA", procurar, ins(), vatCodes(), "CODIGO"},
        {art, Prep::Change, "Edit_CLASARTG", procurar, ins(), classifications("CLASARTG"), "CODIGO"},
        {art, Prep::Browse, "DBGrid1", numerica, ins(), articleList(false), "CODIGO"},
        {art, Prep::Browse, "DBGrid1", alfabetica, ctrlIns(), articleList(true), "CODIGO"},
        {art, Prep::Browse, "DBGrid1", "Eliminar Artigo", QKeySequence(Qt::Key_Delete), {}, {},
         [](QWidget *) -> QString {
             // The deletion asks first (answered No: the article stays).
             const auto *script = ui::Messages::script();
             if (!script || !script->last().endsWith(QStringLiteral("Eliminação !!! Confirma ?")))
                 return QStringLiteral("no deletion question (%1)").arg(script ? script->last() : QString());
             return ctest::count("ARTIGOSCLS") == 3 ? QString() : QStringLiteral("an article went");
         }},
        {art, Prep::Browse, "DBGrid1", "Busca por Fornecedor", QKeySequence(Qt::Key_F2), articlesBySupplier(), "CODARTG"},
        {forms::supplyConditions, Prep::New, "Edit_Codigo", numerica, ins(), partiesByNumber(PartyKind::Supplier), "CODIGO"},
        {forms::supplyConditions, Prep::New, "Edit_Codigo", alfabetica, ctrlIns(), partiesByName(PartyKind::Supplier), "CODIGO"},
        {forms::supplierDiscounts, Prep::Any, "Edit_DoArtigo", buscaNum, ins(), articlesOfSupplier(0, false).sql, {}},
        {forms::supplierDiscounts, Prep::Any, "Edit_DoArtigo", buscaAlfa, ctrlIns(), articlesOfSupplier(0, true).sql, {}},
        {forms::supplierDiscounts, Prep::Any, "Edit_AoArtigo", buscaNum, ins(), articlesOfSupplier(0, false).sql, {}},
        {forms::supplierDiscounts, Prep::Any, "Edit_AoArtigo", buscaAlfa, ctrlIns(), articlesOfSupplier(0, true).sql, {}},
        {forms::vatRates, Prep::Change, "Edit_PAIS", procurar, ins(), countriesByName(), "DESIGNACAO"},
        {forms::articleSubfamilies, Prep::New, "Edit_Codigo", procurar, ins(), families(), "FAMILIA"},
        {forms::deliveryPlaces, Prep::Browse, "DBGridClient", "Inserir Morada", ins(), {}, {},
         [](QWidget *s) -> QString {
             // The customer's places: their list takes the focus.
             return QApplication::focusWidget() == s->findChild<QWidget *>(QStringLiteral("DBGrid1"))
                        ? QString()
                        : QStringLiteral("the places' list did not take the focus");
         }},
        {forms::deliveryPlaces, Prep::NewAccepted, "Edit_CODPOSTAL", procurar, ins(), postalCodes(), "CODPOSTAL"},
        {forms::loadingPlaces, Prep::Change, "Edit_CODPOSTAL", procurar, ins(), postalCodes(), "CODPOSTAL"},
    };
    return t;
}

// Rows for every look-up to find: a customer, supplier, entity and article of each kind, the
// tables their codes name, the year's parameters, and the user's grants.
void seedWalkedTables()
{
    ensureParGer("2026");
    ctest::seedPostal();
    exec("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI) VALUES (1, 30, 'C', 'A 30 dias')");
    exec("INSERT INTO CLASCLI (CODIGO, DESIGNACAO, SIGLA) VALUES (1, 'Retalho', 'RET')");
    exec("INSERT INTO CLASFRN (CODIGO, DESIGNACAO, SIGLA) VALUES (1, 'Geral', 'GER')");
    exec("INSERT INTO CLASARTG (CODIGO, DESIGNACAO, SIGLA) VALUES (1, 'Corrente', 'COR')");
    exec("INSERT INTO BANCOS (CODIGO, NOME, SIGLA, AGENCIA) VALUES (1, 'Banco Um', 'B1', 'Sede')");
    exec("INSERT INTO METEXPEDICAO (METEXPEDICAO, TIPO, PERCUSTO) VALUES ('AEREO', '2', 0)");
    exec("INSERT INTO IVA (CODIGO, PRCIVA, PAIS, TIPO, MERCADO) VALUES (1, 23, 'Portugal', 'NOR', 'N')");
    exec("INSERT INTO FAMILIAS (FAMILIA) VALUES ('VINHOS')");
    exec("INSERT INTO FAMILIAS (FAMILIA) VALUES ('AGUAS')");
    exec("INSERT INTO LOCCARGA (CODIGO, NOME, CODPOSTAL) VALUES (1, 'Armazém', '4700-001')");
    for (int n : {1, 2}) {
        const QString name = n == 1 ? QStringLiteral("Zeta Lda") : QStringLiteral("Alfa Lda");
        ctest::seedCustomer(n, name);
        ctest::seedSupplier(n, name);
        exec("INSERT INTO ENTIDADES (CODIGO, NOME, SIGLA, NIF, CODPOSTAL) VALUES (:C, :N, 'E', '.', '4700-001')", {{":C", n}, {":N", name}});
    }
    exec("UPDATE CLIENTES SET CODPOSTAL = '4700-001', SIGLAPAIS = 'PT', SIGLANIF = 'PT', CODIGOAREA = 3");
    exec("UPDATE FORNECEDORES SET CODPOSTAL = '4700-001', SIGLAPAIS = 'PT', SIGLANIF = 'PT', CODIGOAREA = 3");
    for (const char *a : {"A01,Vinho Tinto,VINHOS", "B01,Agua do Luso,AGUAS", "C01,Sumo,AGUAS"}) {
        const QStringList f = QString::fromLatin1(a).split(QLatin1Char(','));
        exec("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODBARRAS, FICTEC, CODIVA, CLASARTG) "
             "VALUES (:C, :D, '2', :F, :C, 'N', 1, 1)",
             {{":C", f[0]}, {":D", f[1]}, {":F", f[2]}});
    }
    exec("INSERT INTO STKARTGFORN (CODARTG, CODFORN, NOME, DESIGNACAO, PRECO) VALUES ('A01', 1, 'Zeta Lda', 'Tinto', 3)");
    exec("INSERT INTO STKARTGFORN (CODARTG, CODFORN, NOME, DESIGNACAO, PRECO) VALUES ('B01', 2, 'Alfa Lda', 'Luso', 1)");
    for (const char *p : {"Clientes", "Fornecedores", "Entidades", "Artigos", "I.V.A.", "Sub-Familias de Artigos",
                          "Locais Entrega (Clientes)", "Locais de Carga"})
        ctest::grant(QString::fromUtf8(p));
}

// Walks the table's rows of each screen it reaches, the look-ups answered by `answers` (their
// reads run on the database, the first row chosen): each row by its key and by its entry through
// the three ways to the pop-up menu, whose entries are the control's rows of the table.
class LookupWalk {
public:
    LookupWalk(const QList<WalkStep> &table, test::LookupAnswers &answers) : table_(table), answers_(answers) {}
    QStringList faults;
    QStringList walked;   // the screens reached

    // Opens `form` as the menu does, walks it and the screens it opens, and closes it.
    void openFromMenu(const char *form)
    {
        if (!test::onScreen(form, [this](QDialog *d) { walkScreen(d); }))
            faults << QLatin1String(form) + QStringLiteral(": not opened from the menu");
    }

private:
    void openByButton(QWidget *screen, const char *button, const char *form)
    {
        auto *b = screen->findChild<QPushButton *>(QLatin1String(button));
        if (!b || !b->isVisible()) {
            faults << QStringLiteral("%1: no button %2").arg(screen->objectName(), QLatin1String(button));
            return;
        }
        if (!test::onScreen(form, [this](QDialog *d) { walkScreen(d); }, [b] { b->click(); }))
            faults << QStringLiteral("%1: %2 does not open %3").arg(screen->objectName(), QLatin1String(button), QLatin1String(form));
        settle();
    }

    void walkScreen(QWidget *screen)
    {
        settle();
        const QString form = screen->objectName();
        walked << form;
        if (form == QLatin1String(forms::supplierDiscounts)) {
            // The articles of a supplier: the supplier first.
            auto *supplier = screen->findChild<QLineEdit *>(QStringLiteral("Edit_Fornecedor"));
            supplier->setFocus();
            settle();
            supplier->setText(QStringLiteral("1"));
        }
        test::WalkOptions options;
        QList<test::Step> steps;
        for (const WalkStep &s : table_)
            if (form == QLatin1String(s.screen)) {
                options.menus[QLatin1String(s.control)] << s.caption;
                const auto setUp = [this, &s](QWidget *on) { return prepare(on, s.prep); };
                const auto check = [this, &s](QWidget *on, QWidget *w) {
                    return s.sql.isEmpty() ? (s.done ? s.done(on) : QString()) : tookFault(on, w, s);
                };
                steps << test::Step{s.control, test::byKey(s.key), s.sql, nullptr, {}, check, setUp};
                for (const PopupBy by : test::everyWay)
                    steps << test::Step{s.control, test::byMenu(by, s.caption), s.sql, nullptr, {}, check, setUp};
            }
        for (const QString &f : test::walkSteps(screen, answers_.reads, steps, options))
            faults << form + QLatin1Char(' ') + f;
        auto *rs = qobject_cast<RefTableScreen *>(screen);
        if (rs && rs->state() != RefTableScreen::State::Browsing)
            rs->abandon();
        settle();
        if (rs && !rs->config().insertKeyOnList)
            insertsByItsKey(rs);
        // The screens this one opens by its buttons.
        if (form == QLatin1String(forms::customers))
            openByButton(screen, "BotAnalise", forms::customerAuditList);
        else if (form == QLatin1String(forms::suppliers))
            openByButton(screen, "BotAnalise", forms::supplierAuditList);
        else if (form == QLatin1String(forms::articles)) {
            rs->dataset()->locate({QStringLiteral("CODIGO")}, {QStringLiteral("A01")});
            rs->grid()->setFocus();
            settle();
            openByButton(screen, "BotCompras", forms::supplyConditions);
            openByButton(screen, "BotDescFrn", forms::supplierDiscounts);
        }
        if (rs && rs->state() != RefTableScreen::State::Browsing)
            rs->abandon();
    }

    // A list whose Insert key looks up inserts by Alt+I, Inserir's key.
    void insertsByItsKey(RefTableScreen *rs)
    {
        if (!test::backToWindow(rs))
            return;
        rs->grid()->setFocus();
        settle();
        auto *inserir = rs->findChild<QToolButton *>(QStringLiteral("BotInserir"));
        if (ui::buttonKey(inserir) != QKeySequence(Qt::ALT | Qt::Key_I))
            faults << rs->objectName() + QStringLiteral(": Inserir's key is ") + ui::buttonKey(inserir).toString();
        QTest::keyClick(rs->grid(), Qt::Key_I, Qt::AltModifier);
        settle();
        if (!QTest::qWaitFor([rs] { return rs->state() == RefTableScreen::State::Inserting && QApplication::focusWidget() == rs->editCodigo(); },
                             2000))
            faults << rs->objectName() + QStringLiteral(": Alt+I on the list does not open a new record");
        rs->abandon();
        settle();
    }

    // The screen in the state its control looks up in (the messages said on the way forgotten).
    static bool prepare(QWidget *screen, Prep prep)
    {
        auto *rs = qobject_cast<RefTableScreen *>(screen);
        using State = RefTableScreen::State;
        if (rs) {
            const State wanted = prep == Prep::Browse ? State::Browsing : prep == Prep::Change ? State::Changing : State::Inserting;
            if (rs->state() != wanted && rs->state() != State::Browsing)
                rs->abandon();
            settle();
            if (wanted == State::Changing && rs->state() == State::Browsing) {
                rs->grid()->setFocus();
                settle();
                rs->grid()->setCurrentIndex(rs->grid()->model()->index(0, 0));
                QTest::keyClick(rs->grid(), Qt::Key_Return);
                settle();
            } else if (wanted == State::Inserting && rs->state() == State::Browsing) {
                if (screen->objectName() == QLatin1String(forms::deliveryPlaces)) {
                    // A customer's places: chosen from the customers' list.
                    rs->grid()->setFocus();
                    settle();
                }
                rs->findChild<QToolButton *>(QStringLiteral("BotInserir"))->click();
                settle();
                if (prep == Prep::NewAccepted) {
                    QTest::keyClick(rs->editCodigo(), Qt::Key_Return);   // the code proposed
                    settle();
                }
            }
            if (rs->state() != wanted)
                return false;
        }
        if (auto *script = ui::Messages::script())
            script->clear();
        return true;
    }

    // What the control took from the chosen row, when the step says.
    QString tookFault(QWidget *screen, QWidget *w, const WalkStep &s) const
    {
        if (s.take.isEmpty())
            return {};
        if (answers_.chosen.isEmpty())
            return QStringLiteral("its read gave no row");
        const QString want = answers_.chosen.value(s.take).toString().trimmed();
        QString got;
        if (auto *e = qobject_cast<QLineEdit *>(w))
            got = e->text().trimmed();
        else if (auto *rs = qobject_cast<RefTableScreen *>(screen); rs && rs->dataset()->current() >= 0)
            got = rs->dataset()->value(QStringLiteral("CODIGO")).toString().trimmed();
        return got == want ? QString() : QStringLiteral("took \"%1\", not \"%2\"").arg(got, want);
    }

    const QList<WalkStep> &table_;
    test::LookupAnswers &answers_;
};

} // namespace

class TstTableLookups : public QObject, public ctest::CommercialScreensCase {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        startProgram();
        registerCommercialTablesCommands();
    }
    void cleanupTestCase() { endProgram(); }
    void init()
    {
        startCommercialCase();
        for (const char *t : {"ARTIGOSCLS", "STKARTGFORN", "FAMILIAS", "SUBFAMILIAS", "LOCDESCARGA", "LOCCARGA", "BANCOS"})
            exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    }

    // Every look-up of the table, by its key and by the three ways to its pop-up menu.
    void everyLookupByKeyAndMenu()
    {
        seedWalkedTables();
        test::LookupAnswers answers;
        const QList<WalkStep> table = walkTable();
        LookupWalk walk(table, answers);
        for (const char *form : {forms::customers, forms::suppliers, forms::treasuryEntities, forms::articles, forms::vatRates,
                                 forms::articleSubfamilies, forms::deliveryPlaces, forms::loadingPlaces})
            walk.openFromMenu(form);
        QStringList faults = walk.faults + answers.faults;
        for (const WalkStep &s : table)
            if (!walk.walked.contains(QLatin1String(s.screen)))
                faults << QLatin1String(s.screen) + QStringLiteral(": never opened");
        for (const QString &f : std::as_const(faults))
            qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, the first: %2").arg(faults.size()).arg(faults.value(0))));
    }

    // Customers and suppliers open on the office monitor (1366 x 768) whole, window frame and a
    // desktop panel included, in every language: nothing scrolls, and the list's number and name
    // columns and the number and name fields are in sight.
    void partyFilesFitTheOfficeMonitor_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("pt") << 0;
        QTest::newRow("en") << 1;
        QTest::newRow("es") << 2;
    }
    void partyFilesFitTheOfficeMonitor()
    {
        QFETCH(int, language);
        session::LinguaActiva = language;
        i18n::setLanguage(language);
        seedWalkedTables();
        // Every table button shows.
        for (const char *p : {"Codigos Postais", "Bancos"})
            ctest::grant(QLatin1String(p), QStringLiteral("SSSSSSSSS"), QStringLiteral("Tabelas"));
        for (const char *p : {"Metodos Expedicao", "Condicoes de Pagamento", "Classificacao Clientes", "Classificacao Fornecedores"})
            ctest::grant(QLatin1String(p));
        QStringList faults;
        for (const char *form : {forms::customers, forms::suppliers}) {
            test::whenModal(
                [&faults, form](QWidget *w) {
                    auto *s = qobject_cast<RefTableScreen *>(w);
                    settle();
                    test::grab(w, QLatin1String(form) + QStringLiteral("_%1").arg(session::LinguaActiva));
                    // The documents' page too; leaving the list for the record's name shows
                    // the fields' page again.
                    auto *pages = w->findChild<QTabWidget *>(QStringLiteral("NB"));
                    if (!pages || pages->count() != 2) {
                        faults << QLatin1String(form) + QStringLiteral(": no pages of fields and documents");
                    } else {
                        pages->setCurrentIndex(1);
                        settle();
                        test::grab(w, QLatin1String(form) + QStringLiteral("_documents_%1").arg(session::LinguaActiva));
                        s->grid()->setFocus();
                        settle();
                        QTest::keyClick(s->grid(), Qt::Key_Return);
                        settle();
                        if (QApplication::focusWidget() != s->fieldWidget(QStringLiteral("NOME")) || pages->currentIndex() != 0)
                            faults << QLatin1String(form) + QStringLiteral(": a change does not start on the fields' page");
                        s->abandon();
                    }
                    const QRect room = w->screen()->availableGeometry();
                    // An openbox title bar and borders, and a panel of the desktop.
                    const int frame = ui::Screen::windowChrome().height(), panel = 32;
                    const int least = w->layout()->totalMinimumSize().height();
                    const QString at = QLatin1String(form) + QStringLiteral(": ");
                    if (w->findChild<QScrollArea *>(QStringLiteral("ScreenScroll")))
                        faults << at + QStringLiteral("opens in a scroll area");
                    if (least + frame + panel > room.height())
                        faults << at + QStringLiteral("needs %1 px of height, the monitor has %2 with its frame and a panel")
                                           .arg(least)
                                           .arg(room.height() - frame - panel);
                    if (w->height() + frame > room.height() || w->width() + ui::Screen::windowChrome().width() > room.width())
                        faults << at + QStringLiteral("opens at %1 x %2").arg(w->width()).arg(w->height());
                    for (const char *name : {"Edit_Codigo", "Edit_NOME", "DBGrid1"}) {
                        auto *c = w->findChild<QWidget *>(QLatin1String(name));
                        const QRect shown = c ? QRect(c->mapTo(w, QPoint(0, 0)), c->size()) : QRect();
                        if (!c || !c->isVisible() || !w->rect().contains(shown))
                            faults << at + QLatin1String(name) + QStringLiteral(" is out of sight");
                    }
                    if (const QStringList hidden = test::columnsOutOfSight(s->grid()); !hidden.isEmpty())
                        faults << at + QStringLiteral("columns out of sight: ") + hidden.join(QStringLiteral(", "));
                    s->reject();
                },
                form);
            shell::openScreen(QLatin1String(form), nullptr);
        }
        for (const QString &f : std::as_const(faults))
            qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, the first: %2").arg(faults.size()).arg(faults.value(0))));
    }
};

RZ_TEST_MAIN(tst_table_lookups, TstTableLookups)
#include "tst_table_lookups.moc"
