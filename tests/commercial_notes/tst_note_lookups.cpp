// The look-ups and pop-up menus of the delivery notes, walked as the clerk reaches them: the
// coded fields of the header ("Procurar"), the delivery place's and the delivery address's
// "Morada do Cliente", the customer address's "Condições de Entrega", the customer's searches on
// the number and on the note's total quantity; the bar-code and article fields' four entries
// (Insert searching by what the field holds), the warehouse and the discount; the total quantity
// as the lines leave it; the lines grid's menu by the right button.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "commercial/sales/rules/entry/warehouses.h"
#include "commercial/sales/screens/entry/line_grid_menu.h"
#include "commercial/sales/screens/notes/delivery_notes.h"
#include "commercial/sales/screens/notes/note_picker.h"
#include "commercial/tables/rules/lookup_lists.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "shell/rules/rights.h"
#include "tests/support/keys.h"
#include "tests/support/lookup_walk.h"
#include "tests/support/popup_walk.h"
#include "tests/support/sales_fixture.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::commercial::sales;

// Named apart: the test programs of this folder are compiled together.
namespace note_lookups {

namespace {

const QDate kToday(2026, 12, 14);
using test::child;
using test::sales::run;
using test::sales::val;
namespace lk = commercial::lookups;

const QString kProcurar = QStringLiteral("Procurar");
const QString kMorada = QStringLiteral("Morada do Cliente");

test::ControlLookups one(const char *control, const QString &sql)
{
    return {control, {kProcurar}, {sql}, sql, {}};
}

test::ControlLookups customers(const char *control)
{
    const QString byNumber = lk::partiesByNumber(commercial::PartyKind::Customer), byName = lk::partiesByName(commercial::PartyKind::Customer);
    return {control, {QStringLiteral("Procura Simples"), QStringLiteral("Procura Alfabética")}, {byNumber, byName}, byNumber, byName};
}

// The bar-code and article fields: Insert searches by `insert`.
test::ControlLookups articles(const char *control, lk::ArticleOrder insert)
{
    return {control,
            {QStringLiteral("Busca por Artigo"), QStringLiteral("Busca por Codigo Barras"), QStringLiteral("Busca por Designação"),
             QStringLiteral("Cancelar")},
            {lk::articles(lk::ArticleOrder::Code), lk::articles(lk::ArticleOrder::BarCode), lk::articles(lk::ArticleOrder::Designation), {}},
            lk::articles(insert),
            {}};
}

} // namespace

class TstNoteLookups : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;
    std::unique_ptr<DeliveryNotesScreen> screen;

    QLineEdit *field(const char *name) const { return screen->field(name); }

    // The screen shown and active; Enter on the type and the date opens a new note, then the
    // customer's number 1 and Enter.
    void newNoteForCustomer1()
    {
        screen = test::sales::shownScreen<DeliveryNotesScreen>();
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        child<QComboBox>(screen.get(), "Edit_TipDoc")->setFocus();
        test::settle();
        test::typeAhead(QStringLiteral("\r\r"));
        test::settle();
        QCOMPARE(test::focused(), field("Edit_CliNro"));
        test::typeAhead(QStringLiteral("1\r"));
        test::settle();
        QCOMPARE(field("Edit_CliNom")->text(), QStringLiteral("CAFE CENTRAL"));
    }

    // A line of `quantity` A1, typed by the line's steps and saved.
    void saveLine(const QString &quantity)
    {
        screen->newLine();
        field("Edit_Artigo")->setText(QStringLiteral("A1"));
        QVERIFY(screen->acceptArticle());
        QVERIFY(screen->acceptWarehouse());
        field("Edit_Quantid")->setText(quantity);
        msgs->script.answers = {true};
        QVERIFY(screen->saveLine());
        test::settle();
    }

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kToday);
        session::UtilActual = QStringLiteral("ANA");
        session::CodAplicacao = QStringLiteral("RUDEZO");
        session::CriarLogs = QStringLiteral("N");
        session::setDataTrabalho(kToday);
        run("INSERT INTO PARGER (ANO, STOCKS, TRSCODGUIREM, BLOQUEIO_GUIAS, GRVIA1) VALUES ('2026', 'S', 61, 'S', 'ORIGINAL')");
        run("INSERT INTO STKPARGER (ANO) VALUES ('2026')");
        run("INSERT INTO STKARMAZEM (CODIGO, NOME, BLOQUEADO) VALUES (1, 'CENTRAL', 'N')");
        run("INSERT INTO UTIL_ARMAZEM (UTIL, ARMAZEM) VALUES ('ANA', 1)");
        run("INSERT INTO STKTRS (TRSCOD, TRSNOM, REDNOM, TRSCALC, TRSTIP, PMCUST, PULENT, DEVOLUCAO) VALUES (61, 'Guia', 'GUIA', '3', 'S', 'S', 'N', 'N')");
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA, PRECO1, PMCUSTO, EXIQTD, EXIVAL, UNVENDA) "
            "VALUES ('A1', 'CAFE', '2', 'F', 1, 3, 5, 100, 500, 'KG')");
        run("INSERT INTO ARTGSTKANT (ARTIGO, ANO, EXIQTD, EXIVAL, PMC, PUE) VALUES ('A1', '2026', 100, 500, 5, 0)");
        run("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC) VALUES (1, 30, 'N', 'Trinta dias', 0)");
        run("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE) VALUES (1, '1200-001', 'LISBOA')");
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, MORADA1, CODPOSTAL, CNDPGT, CODPRC) VALUES (1, 'CAFE CENTRAL', 'CAFE', 'RUA DIREITA 1', "
            "'1200-001', 1, '1'), (2, 'BAR DO LARGO', 'BAR', 'LARGO 2', '1200-001', 1, '1')");
        db::exec(db::general(), "INSERT INTO UTILIZADORES (NRO, NOM, SERIEGRM, ARMZ_GRM, SUPUTIL) VALUES ('ANA', 'Ana', 1, 1, 'N')");
        db::exec(db::general(),
                 "INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, ELIMINAR, IMPRIMIR) "
                 "VALUES ('RUDEZO', 'RerAre - Vendas', 'Guias de Remessa e Transp', 'ANA', 'S', 'S', 'S', 'S', 'S')");
        rights::clearGrants();
        msgs = std::make_unique<test::ScriptedMessages>();
    }

    void cleanup()
    {
        if (screen && screen->field("Edit_Artigo")->isEnabled())
            screen->cancelLine();
        if (screen && child<QPushButton>(screen.get(), "BotCancelar")->isEnabled())
            screen->cancelNote();
        screen.reset();
    }

    // The header of a new note and a line: each control's pop-up menu by the three ways, its lists
    // by its entries and by Insert and Ctrl+Insert; nothing refused on the way.
    void walk()
    {
        msgs->script.clear();
        newNoteForCustomer1();
        const QList<test::ControlLookups> header = {
            customers("Edit_CliNro"),
            {"Edit_CliMorada1", {QStringLiteral("Condições de Entrega")}, {}, {}, {}},
            one("Edit_CliCodPostal", lk::postalCodes()),
            one("Edit_CndPgt", lk::paymentConditions()),
            one("Edit_CodDes", lk::merchandiseDiscounts()),
            customers("Edit_TTotQtd"),
            one("Edit_LocalCarga", lk::loadingPlaces()),
            {"Edit_LocalDescarga", {kProcurar, kMorada}, {lk::deliveryPlacesOf(0).sql, {}}, lk::deliveryPlacesOf(0).sql, {}},
            {"Edit_DescMorada1", {kMorada}, {}, {}, {}},
            one("Edit_DescCodPostal", lk::postalCodes()),
            one("Edit_MetExpedicao", lk::shippingMethods()),
            one("Edit_Viatura", lk::vehicles()),
        };
        QStringList faults = test::walkLookups(screen.get(), header);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        screen->newLine();
        test::settle();
        const QList<test::ControlLookups> line = {
            articles("Edit_CodBarras", lk::ArticleOrder::BarCode),
            articles("Edit_Artigo", lk::ArticleOrder::Code),
            one("Edit_Armazem", UserWarehouses::lookup(session::UtilActual).sql),
            one("Edit_Desconto", lk::merchandiseDiscounts()),
        };
        faults = test::walkLookups(screen.get(), line);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY2(msgs->script.shown.isEmpty(), qPrintable(msgs->script.last()));
    }

    // The entries that run no list: "Condições de Entrega" turns to the delivery conditions,
    // "Morada do Cliente" takes the customer's address, the article's "Cancelar" abandons the line.
    void entriesThatMove()
    {
        msgs->script.clear();
        newNoteForCustomer1();
        bool chosen = false;
        field("Edit_CliMorada1")->setFocus();
        test::openPopup(field("Edit_CliMorada1"), test::PopupBy::MenuKey, QStringLiteral("Condições de Entrega"), &chosen);
        QVERIFY(test::backToWindow(screen.get()));
        QVERIFY(chosen);
        QCOMPARE(test::focused(), field("Edit_LocalCarga"));
        for (const auto &[control, by] : {std::pair{"Edit_LocalDescarga", test::PopupBy::RightButton}, std::pair{"Edit_DescMorada1", test::PopupBy::ShiftF10}}) {
            field("Edit_DescMorada1")->clear();
            field(control)->setFocus();
            test::openPopup(field(control), by, kMorada, &chosen);
            QVERIFY(test::backToWindow(screen.get()));
            QVERIFY(chosen);
            QCOMPARE(field("Edit_DescMorada1")->text(), QStringLiteral("RUA DIREITA 1"));
            QCOMPARE(test::focused(), field("Edit_MetExpedicao"));
        }
        screen->newLine();
        test::settle();
        test::openPopup(field("Edit_Artigo"), test::PopupBy::RightButton, QStringLiteral("Cancelar"), &chosen);
        QVERIFY(test::backToWindow(screen.get()));
        QVERIFY(chosen);
        QVERIFY(!field("Edit_Artigo")->isEnabled());
        QCOMPARE(test::focused(), static_cast<QWidget *>(screen->linesGrid()));
        QVERIFY2(msgs->script.shown.isEmpty(), qPrintable(msgs->script.last()));
    }

    // The total quantity shows the note's as its lines leave it, and its customer's searches put
    // the number chosen into the customer's number; on a note taken for alteration, whose
    // customer stays, they are not offered.
    void totalQuantity()
    {
        msgs->script.clear();
        newNoteForCustomer1();
        auto *total = field("Edit_TTotQtd");
        QVERIFY(total->isReadOnly());
        QCOMPARE(total->text(), QStringLiteral("0"));
        tables::refLookupAnswer = [](const QString &sql) -> std::optional<QVariantMap> {
            if (sql != lk::partiesByName(commercial::PartyKind::Customer))
                return std::nullopt;
            return QVariantMap{{QStringLiteral("CODIGO"), 2}};
        };
        total->setFocus(Qt::MouseFocusReason);
        bool chosen = false;
        test::openPopup(total, test::PopupBy::RightButton, QStringLiteral("Procura Alfabética"), &chosen);
        tables::refLookupAnswer = nullptr;
        QVERIFY(test::backToWindow(screen.get()));
        QVERIFY(chosen);
        QCOMPARE(field("Edit_CliNro")->text(), QStringLiteral("2"));
        // Enter on the number takes that customer (the window system may have left the number
        // already as it gave the window back).
        field("Edit_CliNro")->setFocus();
        test::settle();
        test::typeAhead(QStringLiteral("\r"));
        test::settle();
        QCOMPARE(field("Edit_CliNom")->text(), QStringLiteral("BAR DO LARGO"));

        saveLine(QStringLiteral("2"));
        QCOMPARE(total->text(), QStringLiteral("2"));
        saveLine(QStringLiteral("3,5"));
        QCOMPARE(total->text(), QStringLiteral("5,5"));
        screen->linesGrid()->setCurrentCell(0, 0);
        msgs->script.answers = {true};   // "ELIMINAR LINHA DO DOCUMENTO !!! Confirma ?"
        QVERIFY(screen->deleteLine());
        QCOMPARE(total->text(), QStringLiteral("3,5"));
        const int number = child<QLineEdit>(screen.get(), "Edit_DocNro")->text().toInt();
        msgs->script.answers = {false};   // not printed
        QVERIFY(screen->closeNote());
        QVERIFY(total->text().isEmpty());
        QCOMPARE(val("SELECT TTOTQTD FROM GUIMOVIM WHERE DOCNRO = :N", {{":N", number}}).toDouble(), 3.5);

        // Taken again for alteration: its total shown, the customer's searches not offered.
        DeliveryNotesScreen::authorise = [](QWidget *) { return std::optional<QString>(QStringLiteral("CHEFE")); };
        DeliveryNotesScreen::pick = [number](DeliveryNotePicker &) { return std::optional<NoteKey>(NoteKey{"1", 1, number}); };
        const bool altered = screen->alterNote();
        DeliveryNotesScreen::pick = nullptr;
        DeliveryNotesScreen::authorise = nullptr;
        QVERIFY(altered);
        QCOMPARE(total->text(), QStringLiteral("3,5"));
        QVERIFY(test::openPopup(total, test::PopupBy::MenuKey).isEmpty());
        msgs->script.answers = {false};
        QVERIFY(screen->closeNote());
    }

    // The lines grid's menu by the right button: "Inserir" opens a new line.
    void gridMenuByTheRightButton()
    {
        msgs->script.clear();
        newNoteForCustomer1();
        saveLine(QStringLiteral("1"));
        QCOMPARE(test::focused(), static_cast<QWidget *>(screen->linesGrid()));
        bool chosen = false;
        const QStringList entries = test::openPopup(screen->linesGrid(), test::PopupBy::RightButton, LineGridMenu::insertText(), &chosen);
        QVERIFY(test::backToWindow(screen.get()));
        QCOMPARE(entries, (QStringList{LineGridMenu::insertText(), LineGridMenu::deleteText(), LineGridMenu::alterText()}));
        QVERIFY(chosen);
        QVERIFY(field("Edit_CodBarras")->isEnabled());
        QVERIFY(field("Edit_Artigo")->text().isEmpty());
        msgs->script.answers = {false};
        screen->cancelLine();
        QVERIFY(screen->closeNote());
    }
};

} // namespace note_lookups

using note_lookups::TstNoteLookups;
RZ_TEST_MAIN(tst_note_lookups, TstNoteLookups)
#include "tst_note_lookups.moc"
