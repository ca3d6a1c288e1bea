// The notices screen from the keyboard: the table buttons by the grants and their keys, the
// look-ups of the coded fields (Insert, Ctrl+Insert and the pop-up entries), the lines' pop-up
// menu, the postal code's exit, and the article's picture on the lines and in the picker.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>

#include "commercial/sales/screens/entry/line_grid_menu.h"
#include "commercial/sales/screens/notices/notice_picker.h"
#include "commercial/sales/screens/notices/notices.h"
#include "commercial/tables/rules/articles.h"
#include "commercial/tables/rules/lookup_lists.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/session.h"
#include "platform/ui/button_keys.h"
#include "shell/rules/form_codes.h"
#include "shell/rules/rights.h"
#include "shell/screens/command_registry.h"
#include "tests/commercial_sales/line_grid_fixture.h"
#include "tests/support/popup_walk.h"
#include "tests/support/keys.h"
#include "tests/support/locales.h"
#include "tests/support/real_boxes.h"
#include "tests/support/sales_fixture.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::commercial::sales;

// Named apart: the test programs of this folder are compiled together.
namespace notice_fields {

namespace {

const QDate kToday(2026, 12, 14);
using test::sales::run;
using test::sales::val;

void grant(const char *chapter, const char *program, const char *aceder)
{
    db::exec(db::general(),
             QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, ELIMINAR, IMPRIMIR) "
                            "VALUES ('RUDEZO', :C, :P, 'ANA', :A, 'S', 'S', 'S', 'S')"),
             {{":C", QString::fromUtf8(chapter)}, {":P", QString::fromUtf8(program)}, {":A", QString::fromLatin1(aceder)}});
    rights::clearGrants();
}

QLineEdit *field(QWidget *s, const char *name) { return test::child<QLineEdit>(s, name); }

// A key as the clerk presses it, on the control that has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyClick(test::focused(), key, mods);
    test::settle();
}

void press(const QKeySequence &k)
{
    press(k[0].key(), k[0].keyboardModifiers());
}

// The field emptied and `text` typed into it, no Enter.
void retype(const QString &text)
{
    auto *e = qobject_cast<QLineEdit *>(test::focused());
    QVERIFY(e);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}

// Enter from field to field, as the clerk goes, until `w` has the focus (a dozen at the most).
bool enterUntil(QWidget *w)
{
    for (int i = 0; i < 12 && test::focused() != w; ++i)
        test::enter();
    return test::focused() == w;
}

bool pictured(QWidget *w)
{
    return !test::child<QLabel>(w, "ImageFoto")->pixmap().isNull();
}

} // namespace

class TstNoticeFields : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;

    // The screen shown and active, the focus on the type.
    std::unique_ptr<NoticesScreen> openScreen()
    {
        auto s = test::sales::shownScreen<NoticesScreen>();
        s->activateWindow();
        if (!QTest::qWaitForWindowActive(s.get()))
            qFatal("the notices screen never became active");
        test::settle();
        return s;
    }
    // Enter on the type, the number and the date: a new notice, the focus on the customer.
    static void openNotice(NoticesScreen *s)
    {
        test::child<QComboBox>(s, "Edit_TipDoc")->setFocus();
        test::settle();
        test::enter();
        test::enter();
        test::enter();
        QCOMPARE(test::focused(), field(s, "Edit_CliNro"));
    }
    // From the customer's number to the lines: the number and Enter through the fields.
    static void customerToLines(NoticesScreen *s, const QString &customer)
    {
        test::enter(customer, true);
        QVERIFY(enterUntil(field(s, "Edit_CndPgt")));
        test::enter(QStringLiteral("1"), true);
        QCOMPARE(test::focused(), static_cast<QWidget *>(s->linesGrid()));
    }

private slots:
    void initTestCase()
    {
        test::verifyMachineLocale();
        dbs = std::make_unique<test::TestDatabases>(true, kToday);
        test::sales::startSession(kToday);
        run("INSERT INTO PARGER (ANO, TESOURARIA, DIASCOB, TIPOAVISLANC, PRC_DECIMAIS, AVVIA1) VALUES ('2026', 'N', 10, '1', 2, 'ORIGINAL')");
        run("INSERT INTO GTSPARGER (ANO, DESCAVDEBITO, DESCAVCREDITO) VALUES ('2026', 11, 12)");
        run("INSERT INTO CCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (11, 'Av. Debito', 'AD', 'D', 'S', 'S')");
        run("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC) VALUES (1, 30, 'N', 'Trinta dias', 5)");
        run("INSERT INTO IVA (CODIGO, PRCIVA, TIPO) VALUES (1, 23, 'NOR'), (2, 6, 'RED')");
        run("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE) VALUES (1, '1000-001', 'LISBOA'), (2, '4000-123', 'PORTO')");
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT, ISEIVA, CODPRC, NIF, SIGLANIF, CODPOSTAL) "
            "VALUES (1, 'CAFE CENTRAL', 'CAFE', 1, 'N', '1', '501234567', 'PT', '4000-123')");
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, UNVENDA, PRECO1, CODIVA, TIPOARTIGO, FAMILIA) VALUES "
            "('SERV', 'Serviço', 'UN', 100, 1, '3', 'F'), ('TAXA', 'Taxa', 'UN', 10, 2, '3', 'F')");
        db::exec(db::general(), "INSERT INTO UTILIZADORES (NRO, NOM, SERIEFAC, SUPUTIL) VALUES ('ANA', 'Ana', 1, 'N')");
        grant("RerAre - Vendas", "Avisos de Lancamento", "S");
        msgs = std::make_unique<test::ScriptedMessages>();
        salesPreviewAnswer = [](const report::Document &) { return true; };
    }

    // Each table button shows by its grant row (the articles' always), waits for a notice, has a
    // key of its own in the window and opens its table's screen over the notices screen; back
    // from the customers' screen with no parameters left for the year, the screen says so.
    void tableButtonsByGrantsAndKeys()
    {
        grant("RerAre - Tabelas", "Clientes", "S");
        grant("Tabelas", "Codigos Postais", "N");
        grant("RerAre - Tabelas", "I.V.A.", "S");   // payment conditions and articles: no row
        QStringList opened;
        QList<QWidget *> owners;
        for (const char *form : {forms::customers, forms::postalCodes, forms::paymentConditions, forms::articles, forms::vatRates})
            shell::registerScreen(QLatin1String(form), [&opened, &owners, form](QWidget *parent) {
                opened << QLatin1String(form);
                owners << parent;
            });
        msgs->script.clear();
        auto s = openScreen();
        const struct {
            const char *button, *form;
            bool shown;
        } cases[] = {{"BotCli", forms::customers, true},
                     {"BotCps", forms::postalCodes, false},
                     {"BotPag", forms::paymentConditions, false},
                     {"BotArt", forms::articles, true},
                     {"BotIva", forms::vatRates, true}};
        QList<QKeySequence> keys;
        for (QPushButton *b : s->findChildren<QPushButton *>())
            if (b->isVisibleTo(s.get()))
                keys << ui::buttonKey(b);
        for (const auto &c : cases) {
            auto *b = test::child<QPushButton>(s.get(), c.button);
            QCOMPARE(b->isVisibleTo(s.get()), c.shown);
            if (!c.shown)
                continue;
            const QKeySequence key = ui::buttonKey(b);
            QVERIFY2(!key.isEmpty(), c.button);
            QVERIFY2(keys.count(key) == 1, c.button);   // no other button of the window has it
            QVERIFY(ui::keyHint(b).contains(key.toString(QKeySequence::NativeText)));
            press(key);   // no notice yet: nothing opens
        }
        QVERIFY(opened.isEmpty());

        openNotice(s.get());
        for (const auto &c : cases) {
            if (!c.shown)
                continue;
            press(ui::buttonKey(test::child<QPushButton>(s.get(), c.button)));
            QCOMPARE(opened.last(), QLatin1String(c.form));
            QCOMPARE(owners.last(), static_cast<QWidget *>(s.get()));
            QCOMPARE(test::focused(), field(s.get(), "Edit_CliNro"));
        }
        QCOMPARE(opened.size(), 3);
        QVERIFY(msgs->script.shown.isEmpty());

        run("UPDATE PARGER SET ANO = '2099'");
        press(ui::buttonKey(test::child<QPushButton>(s.get(), "BotCli")));
        QCOMPARE(msgs->script.last(), QStringLiteral("<PARAMETROS GERAIS> INEXISTENTES"));
        QVERIFY(s->isVisible());   // the notice open is finished first
        run("UPDATE PARGER SET ANO = '2026'");
        s->abandonNotice();
        s->reject();
    }

    // Insert and Ctrl+Insert on the customer's number, Insert on the postal code, the payment
    // condition, the article (Ctrl+Insert: by designation) and the VAT code: the chosen code goes
    // into the field, and its step runs as the field is left with Enter.
    void lookupsOnTheFields()
    {
        QStringList asked;
        tables::refLookupAnswer = [&asked](const QString &sql) -> std::optional<QVariantMap> {
            asked << sql;
            using namespace commercial;
            if (sql == lookups::partiesByNumber(PartyKind::Customer) || sql == lookups::partiesByName(PartyKind::Customer))
                return QVariantMap{{QStringLiteral("CODIGO"), 1}};
            if (sql == lookups::postalCodes())
                return QVariantMap{{QStringLiteral("CODPOSTAL"), QStringLiteral("1000-001")}};
            if (sql == lookups::paymentConditions() || sql == lookups::vatCodes())
                return QVariantMap{{QStringLiteral("CODIGO"), sql == lookups::vatCodes() ? 2 : 1}};
            if (sql == lookups::articles(lookups::ArticleOrder::Code) || sql == lookups::articles(lookups::ArticleOrder::Designation))
                return QVariantMap{{QStringLiteral("CODIGO"), QStringLiteral("SERV")}};
            return std::nullopt;
        };
        const auto answered = qScopeGuard([] { tables::refLookupAnswer = nullptr; });
        msgs->script.clear();
        auto s = openScreen();
        openNotice(s.get());
        const qlonglong number = field(s.get(), "Edit_DocNro")->text().toLongLong();
        using commercial::lookups::ArticleOrder;
        const struct {
            const char *field;
            Qt::KeyboardModifiers mods;
            QString read, chosen;
        } cases[] = {{"Edit_CliNro", Qt::NoModifier, commercial::lookups::partiesByNumber(commercial::PartyKind::Customer), QStringLiteral("1")},
                     {"Edit_CliNro", Qt::ControlModifier, commercial::lookups::partiesByName(commercial::PartyKind::Customer), QStringLiteral("1")},
                     {"Edit_CliCodPostal", Qt::NoModifier, commercial::lookups::postalCodes(), QStringLiteral("1000-001")},
                     {"Edit_CndPgt", Qt::NoModifier, commercial::lookups::paymentConditions(), QStringLiteral("1")},
                     {"Edit_Artigo", Qt::ControlModifier, commercial::lookups::articles(ArticleOrder::Designation), QStringLiteral("SERV")},
                     {"Edit_Artigo", Qt::NoModifier, commercial::lookups::articles(ArticleOrder::Code), QStringLiteral("SERV")},
                     {"Edit_Iva", Qt::NoModifier, commercial::lookups::vatCodes(), QStringLiteral("2")}};
        for (const auto &c : cases) {
            // Enter on to the field, as the clerk goes; Enter on the lines begins a line.
            QVERIFY2(enterUntil(field(s.get(), c.field)), c.field);
            retype(QString());
            press(Qt::Key_Insert, c.mods);
            QCOMPARE(asked.last(), c.read);
            QCOMPARE(field(s.get(), c.field)->text(), c.chosen);
            QCOMPARE(test::focused(), field(s.get(), c.field));
        }
        QCOMPARE(field(s.get(), "Edit_CliNom")->text(), QStringLiteral("CAFE CENTRAL"));   // the customer's step ran
        QCOMPARE(test::child<QLabel>(s.get(), "Edit_CliLocalidade")->text(), QStringLiteral("LISBOA"));
        QCOMPARE(field(s.get(), "Edit_Design")->text(), QStringLiteral("Serviço"));
        QCOMPARE(test::child<QLabel>(s.get(), "Edit_PrcIva")->text(), QStringLiteral("23"));   // the VAT code's step waits for Enter
        msgs->script.answers = {true};   // "GRAVAÇÃO !!! Confirma ?"
        test::enter();
        QCOMPARE(s->linesGrid()->rowCount(), 1);
        QCOMPARE(val("SELECT CODIVA FROM FACMOVDET WHERE TIPDOC = '4' AND DOCNRO = :N", {{":N", number}}).toInt(), 2);
        QCOMPARE(val("SELECT PRCIVA FROM FACMOVDET WHERE TIPDOC = '4' AND DOCNRO = :N", {{":N", number}}).toDouble(), 6.0);
        QCOMPARE(val("SELECT CODPOSTAL FROM FACMOVIM WHERE TIPDOC = '4' AND DOCNRO = :N", {{":N", number}}).toString(), QStringLiteral("1000-001"));
        QCOMPARE(val("SELECT CNDPGT FROM FACMOVIM WHERE TIPDOC = '4' AND DOCNRO = :N", {{":N", number}}).toInt(), 1);
        tables::refLookupAnswer = nullptr;

        // The pop-up menus offer the same lists, by the right button, the Menu key and Shift+F10.
        const struct {
            const char *field;
            QStringList entries;
        } menus[] = {{"Edit_CliNro", {QStringLiteral("Procura Simples"), QStringLiteral("Procura Alfabética")}},
                     {"Edit_Artigo", {QStringLiteral("Procurar"), QStringLiteral("Procura Alfabética")}},
                     {"Edit_CliCodPostal", {QStringLiteral("Procurar")}},
                     {"Edit_Iva", {QStringLiteral("Procurar")}},
                     {"Edit_CndPgt", {QStringLiteral("Procurar")}}};
        for (const auto &m : menus)
            for (const test::PopupBy by : {test::PopupBy::RightButton, test::PopupBy::MenuKey, test::PopupBy::ShiftF10})
                QVERIFY2(test::openPopup(field(s.get(), m.field), by) == m.entries, m.field);
        msgs->script.answers = {false};   // not printed
        s->closeNotice();
        s->reject();
    }

    // The lines' pop-up menu by the right button, the Menu key and Shift+F10: "Inserir" begins a
    // line, "Eliminar" asks its question (No keeps the line, Sim deletes it); without the grant
    // to delete, "Eliminar" is not offered.
    void linesMenu()
    {
        msgs->script.clear();
        auto s = openScreen();
        openNotice(s.get());
        customerToLines(s.get(), QStringLiteral("1"));
        auto *grid = s->linesGrid();
        const QStringList both{LineGridMenu::insertText(), LineGridMenu::deleteText()};
        for (const test::PopupBy by : {test::PopupBy::RightButton, test::PopupBy::MenuKey, test::PopupBy::ShiftF10}) {
            QCOMPARE(test::openPopup(grid, by), both);
            QVERIFY(test::backToWindow(s.get()));
        }
        bool chosen = false;
        test::openPopup(grid, test::PopupBy::RightButton, LineGridMenu::insertText(), &chosen);
        QVERIFY(test::backToWindow(s.get()));
        QVERIFY(chosen);
        QCOMPARE(test::focused(), field(s.get(), "Edit_Artigo"));
        test::enter(QStringLiteral("SERV"));
        test::enter();
        msgs->script.answers = {true};   // "GRAVAÇÃO !!! Confirma ?"
        test::enter();
        test::enter();
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(test::focused(), static_cast<QWidget *>(grid));
        for (const auto &[by, answer] : {std::pair{test::PopupBy::MenuKey, false}, std::pair{test::PopupBy::ShiftF10, true}}) {
            msgs->script.clear();
            msgs->script.answers = {answer};
            test::openPopup(grid, by, LineGridMenu::deleteText(), &chosen);
            QVERIFY(test::backToWindow(s.get()));
            QVERIFY(chosen);
            QCOMPARE(msgs->script.last(), QStringLiteral("ELIMINAR LINHA DO DOCUMENTO !!! Confirma ?"));
            QCOMPARE(grid->rowCount(), answer ? 0 : 1);
        }
        s->abandonNotice();
        s->reject();

        db::exec(db::general(), "UPDATE APLICACAODET SET ELIMINAR = 'N' WHERE PROGRAMA = 'Avisos de Lancamento'");
        rights::clearGrants();
        auto t = openScreen();
        openNotice(t.get());
        customerToLines(t.get(), QStringLiteral("1"));
        QCOMPARE(test::openPopup(t->linesGrid(), test::PopupBy::RightButton), QStringList{LineGridMenu::insertText()});
        db::exec(db::general(), "UPDATE APLICACAODET SET ELIMINAR = 'S' WHERE PROGRAMA = 'Avisos de Lancamento'");
        rights::clearGrants();
        t->abandonNotice();
        t->reject();
    }

    // A look-up opened on a field is no exit from it: the empty payment condition is not refused
    // (no beep) while its real list is up, and the focus comes back to it.
    void lookupIsNoExit()
    {
        msgs->script.clear();
        auto s = openScreen();
        openNotice(s.get());
        test::enter(QStringLiteral("1"), true);
        QVERIFY(enterUntil(field(s.get(), "Edit_CndPgt")));
        retype(QString());
        {
            test::RealBoxes boxes(Qt::Key_Escape);   // the list left with nothing chosen
            press(Qt::Key_Insert);
            QTRY_COMPARE(boxes.shown.size(), 1);
            QTRY_VERIFY(!QApplication::activeModalWidget());
            test::settle();
            QCOMPARE(boxes.stuck, 0);
        }
        QCOMPARE(msgs->script.beeps, 0);
        QCOMPARE(test::focused(), field(s.get(), "Edit_CndPgt"));
        test::enter(QStringLiteral("1"), true);
        QCOMPARE(test::focused(), static_cast<QWidget *>(s->linesGrid()));
        s->abandonNotice();
        s->reject();
    }

    // Leaving the postal code: an unknown or empty code beeps, is emptied and keeps the focus; a
    // known one shows its locality; a code of another locality drops the tax number's prefix,
    // the customer's own keeps it; with a customer the focus goes on to the VAT-exempt flag.
    void postalCodeExit()
    {
        msgs->script.clear();
        auto s = openScreen();
        openNotice(s.get());
        const qlonglong number = field(s.get(), "Edit_DocNro")->text().toLongLong();
        test::enter(QStringLiteral("1"), true);
        auto *postal = field(s.get(), "Edit_CliCodPostal");
        auto *locality = test::child<QLabel>(s.get(), "Edit_CliLocalidade");
        auto *sigla = field(s.get(), "Edit_CliSigla");
        QVERIFY(enterUntil(postal));
        const struct {
            QString typed, stored, locality, sigla;
            const char *focus;
            int beeps;
        } cases[] = {{QStringLiteral("4000-123"), QStringLiteral("4000-123"), QStringLiteral("PORTO"), QStringLiteral("PT"), "Edit_IseIva", 0},
                     {QStringLiteral("9999-999"), QString(), QStringLiteral("PORTO"), QStringLiteral("PT"), "Edit_CliCodPostal", 1},
                     {QString(), QString(), QStringLiteral("PORTO"), QStringLiteral("PT"), "Edit_CliCodPostal", 1},
                     {QStringLiteral("4000-123"), QStringLiteral("4000-123"), QStringLiteral("PORTO"), QStringLiteral("PT"), "Edit_IseIva", 0},
                     {QStringLiteral("1000-001"), QStringLiteral("1000-001"), QStringLiteral("LISBOA"), QString(), "Edit_IseIva", 0}};
        for (const auto &c : cases) {
            msgs->script.clear();
            test::type(postal, c.typed);
            QCOMPARE(postal->text(), c.stored);
            QCOMPARE(locality->text(), c.locality);
            QCOMPARE(sigla->text(), c.sigla);
            QCOMPARE(test::focused(), field(s.get(), c.focus));
            QCOMPARE(msgs->script.beeps, c.beeps);
            QVERIFY(msgs->script.shown.isEmpty());
        }
        QCOMPARE(test::child<QLabel>(s.get(), "Edit_CndPgtDesc")->text(), QStringLiteral("30 N Trinta dias 5%"));
        QVERIFY(enterUntil(s->linesGrid()));
        QCOMPARE(val("SELECT CODPOSTAL FROM FACMOVIM WHERE TIPDOC = '4' AND DOCNRO = :N", {{":N", number}}).toString(), QStringLiteral("1000-001"));
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIM WHERE CODPOSTAL = '9999-999'").toInt(), 0);
        s->abandonNotice();

        // No customer: a known code leaves the focus on to the tax number's prefix.
        openNotice(s.get());
        test::enter();
        test::enter(QStringLiteral("AVULSO"));
        QVERIFY(enterUntil(postal));
        test::type(postal, QStringLiteral("1000-001"));
        QCOMPARE(locality->text(), QStringLiteral("LISBOA"));
        QCOMPARE(test::focused(), static_cast<QWidget *>(sigla));
        s->abandonNotice();
        s->reject();
    }

    // The article's picture: shown as the article is typed, then for the current line while the
    // lines have the focus, none for a text line or once the lines are left; in the picker, for
    // the current line of the notice listed.
    void articlePictures()
    {
        session::PathFotosArtigos = QStringLiteral("Fotos");
        session::ExtFotoArtigos = QStringLiteral(".png");
        const QString pic = commercial::picturePath(QStringLiteral("SERV"));
        QVERIFY(QDir().mkpath(QFileInfo(pic).absolutePath()));
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QVERIFY(img.save(pic));

        msgs->script.clear();
        auto s = openScreen();
        openNotice(s.get());
        const int number = field(s.get(), "Edit_DocNro")->text().toInt();
        customerToLines(s.get(), QStringLiteral("1"));
        QVERIFY(!pictured(s.get()));
        test::enter();   // a new line
        test::enter(QStringLiteral("SERV"));
        QVERIFY(pictured(s.get()));
        test::enter();
        test::enter();
        msgs->script.answers = {true};
        test::enter();   // saved, back on the lines
        QCOMPARE(test::focused(), static_cast<QWidget *>(s->linesGrid()));
        QVERIFY(pictured(s.get()));
        press(Qt::Key_Insert);
        QCOMPARE(test::focused(), field(s.get(), "Edit_Artigo"));
        QVERIFY(!pictured(s.get()));   // the lines left
        test::enter();
        msgs->script.answers = {true};
        test::enter(QStringLiteral("Nota"));   // a text line, saved at once
        QCOMPARE(s->linesGrid()->rowCount(), 2);
        QCOMPARE(test::focused(), static_cast<QWidget *>(s->linesGrid()));
        QVERIFY(!pictured(s.get()));   // the current line has no article
        press(Qt::Key_Up);
        QVERIFY(pictured(s.get()));
        msgs->script.answers = {false};   // not printed
        press(ui::buttonKey(test::child<QPushButton>(s.get(), "BotGravar")));
        QVERIFY(test::child<QComboBox>(s.get(), "Edit_TipDoc")->isEnabled());

        // "&A": the picker shows the picture of its current line.
        NoticesScreen::authorise = [](QWidget *) { return std::optional<QString>(QStringLiteral("CHEFE")); };
        bool seen = false;
        NoticesScreen::pick = [&seen, number](NoticePicker &p) -> std::optional<NoticeKey> {
            test::settle();
            if (!p.select(number))
                return std::nullopt;
            test::settle();
            auto *lines = test::child<QTableWidget>(&p, "DBGrid2");
            const bool first = lines->rowCount() == 2 && pictured(&p);
            lines->setCurrentCell(1, 0);
            test::settle();
            const bool text = !pictured(&p);
            lines->setCurrentCell(0, 0);
            test::settle();
            seen = first && text && pictured(&p);
            return std::nullopt;
        };
        press(ui::buttonKey(test::child<QPushButton>(s.get(), "BotManut")));
        QVERIFY(seen);
        NoticesScreen::authorise = nullptr;
        NoticesScreen::pick = nullptr;
        session::PathFotosArtigos.clear();
        s->reject();
    }
};

} // namespace notice_fields

using notice_fields::TstNoticeFields;
RZ_TEST_MAIN(tst_notice_fields, TstNoticeFields)
#include "tst_notice_fields.moc"
