// The look-ups and pop-up menus of the sales documents, walked as the clerk reaches them: every
// coded field of the header and of a line offers its list by Insert (the article's by designation
// by Ctrl+Insert) and in its pop-up menu (right button, Menu key, Shift+F10) under the caption its
// form gives it; the delivery place lists the document's customer's places and "Morada do Cliente"
// takes the customer's address; "Repetir Nº  Anterir" puts back the delivery note typed last; the
// lines grid's menu by the right button; the limits of the sales journal and the batch issue's
// customer offer the customers' two searches.
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "commercial/sales/rules/entry/entry_lookups.h"
#include "commercial/sales/rules/entry/warehouses.h"
#include "commercial/sales/screens/documents/sales_documents.h"
#include "commercial/sales/screens/entry/line_grid_menu.h"
#include "commercial/sales/screens/prints/batch_issue.h"
#include "commercial/sales/screens/prints/sales_journal.h"
#include "commercial/tables/rules/lookup_lists.h"
#include "platform/core/session.h"
#include "tests/commercial_sales/sales_screen_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/lookup_walk.h"
#include "tests/support/popup_walk.h"
#include "tests/support/real_boxes.h"
#include "tests/support/sales_fixture.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::commercial::sales;

// Named apart: the test programs of this folder are compiled together.
namespace sales_lookups {

namespace {

const QDate kToday(2010, 6, 30);
using test::child;
using test::sales::run;
namespace lk = commercial::lookups;

const QString kProcurar = QStringLiteral("Procurar");
const QString kSimples = QStringLiteral("Procura Simples");
const QString kAlfabetica = QStringLiteral("Procura Alfabética");
const QString kMorada = QStringLiteral("Morada do Cliente");

QLineEdit *field(QWidget *s, const char *name) { return child<QLineEdit>(s, name); }

// A look-up of one statement: Insert and the one entry `caption` open it, Ctrl+Insert nothing.
test::ControlLookups one(const char *control, const QString &sql, const QString &caption = kProcurar)
{
    return {control, {caption}, {sql}, sql, {}};
}

// The customers' two searches.
test::ControlLookups customers(const char *control)
{
    const QString byNumber = lk::partiesByNumber(commercial::PartyKind::Customer), byName = lk::partiesByName(commercial::PartyKind::Customer);
    return {control, {kSimples, kAlfabetica}, {byNumber, byName}, byNumber, byName};
}

// What a real look-up list shows as it opens: its column captions and its rows' first two cells.
struct Shown {
    QStringList columns, rows;
};
// Answers the real list that opens with `keys` (its current row moved, Enter or Escape), keeping
// what it showed.
std::unique_ptr<test::RealBoxes> answerList(Shown *shown, const QString &keys)
{
    return std::make_unique<test::RealBoxes>([shown, keys](QWidget *box) {
        if (auto *view = box->findChild<QTableView *>()) {
            const QAbstractItemModel *m = view->model();
            for (int c = 0; c < m->columnCount(); ++c)
                shown->columns << m->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < m->rowCount(); ++r)
                shown->rows << m->index(r, 0).data().toString().trimmed() + QLatin1Char('|') + m->index(r, 1).data().toString().trimmed();
        }
        test::typeAhead(keys);
    });
}

} // namespace

class TstSalesLookups : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kToday);
        test::sales::setUpSalesScreen(kToday);
        run("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE) VALUES (1, '1000-001', 'LISBOA'), (2, '4000-123', 'PORTO')");
        run("UPDATE CLIENTES SET CODPOSTAL = '1000-001', MORADA1 = 'RUA DIREITA 1', MORADA2 = 'LOJA A' WHERE CODIGO = 1");
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT, ISEIVA, CODPRC, CODPOSTAL) VALUES (2, 'BAR DO LARGO', 'BAR', 1, 'N', '1', '1000-001')");
        run("INSERT INTO LOCDESCARGA (CLINRO, CODIGO, IDENTIFICACAO, MORADA1, MORADA2, CODPOSTAL) VALUES "
            "(1, 1, 'ARMAZEM NORTE', 'ZONA INDUSTRIAL', 'LOTE 4', '4000-123'), (1, 2, 'LOJA SUL', 'AV. DA PRAIA 9', '', '1000-001'), "
            "(2, 1, 'ESPLANADA', 'LARGO 1', '', '1000-001')");
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA, PRECO1, UNVENDA) VALUES "
            "('B2', 'ACUCAR', '2', 'F', 1, 1, 'KG'), ('Z9', 'AMOSTRA', '6', 'F', 1, 0, 'UN')");
        msgs = std::make_unique<test::ScriptedMessages>();
    }

    // The header of a new invoice for customer 1: each coded field's list by Insert and by its
    // pop-up entry (the bank's "Procurar Banco"), the customer's two searches by Insert and
    // Ctrl+Insert, the delivery place's "Morada do Cliente" after its list; nothing refused on the
    // way.
    void headerWalk()
    {
        msgs->script.clear();
        auto s = test::sales::openActiveSalesScreen();
        test::sales::startHeader(s.get(), QStringLiteral("FACTURA"));
        test::sales::type(s.get(), "Edit_CliNro", QStringLiteral("1"));
        const QList<test::ControlLookups> cases = {
            customers("Edit_CliNro"),
            one("Edit_CliCodPostal", lk::postalCodes()),
            one("Edit_CodDes", lk::merchandiseDiscounts()),
            one("Edit_CndPgt", lk::paymentConditions()),
            one("Edit_Banco", lk::banks(), QStringLiteral("Procurar Banco")),
            one("Edit_LocCarga", lk::loadingPlaces()),
            {"Edit_LDLocDescarga", {kProcurar, kMorada}, {lk::deliveryPlacesOf(0).sql, {}}, lk::deliveryPlacesOf(0).sql, {}},
            {"Edit_LdMorada1", {kMorada}, {}, {}, {}},
            one("Edit_LdCodPostal", lk::postalCodes()),
            one("Edit_MetExpedicao", lk::shippingMethods()),
            one("Edit_Viatura", lk::vehicles()),
        };
        const QStringList faults = test::walkLookups(s.get(), cases);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY2(msgs->script.shown.isEmpty(), qPrintable(msgs->script.last()));
        QCOMPARE(msgs->script.beeps, 0);
        child<QPushButton>(s.get(), "BotCancelar")->click();
        test::settle();
        s->close();
    }

    // A line of a new invoice: the article's lists of the articles a line may take, by code
    // ("Procura Simples", Insert) and by designation ("Procura Alfabética", Ctrl+Insert), the
    // user's warehouses, the discounts and the VAT codes; the delivery note's entry runs no list.
    void lineWalk()
    {
        msgs->script.clear();
        auto s = test::sales::openActiveSalesScreen();
        test::sales::startDocument(s.get(), QStringLiteral("FACTURA"));
        test::typeAhead(QStringLiteral("{Ins}\rA1\r"));
        test::settle();
        QCOMPARE(test::focused(), field(s.get(), "Edit_Armazem"));
        const QString byCode = saleArticlesLookup(ArticleListOrder::Code), byName = saleArticlesLookup(ArticleListOrder::Designation);
        const QList<test::ControlLookups> cases = {
            {"Edit_GuiNro", {QStringLiteral("Repetir Nº  Anterir")}, {}, {}, {}},
            {"Edit_Artigo", {kSimples, kAlfabetica}, {byCode, byName}, byCode, byName},
            one("Edit_Armazem", UserWarehouses::lookup(session::UtilActual).sql),
            one("Edit_LinCodDes", lk::merchandiseDiscounts()),
            one("Edit_CodIva", lk::vatCodes()),
        };
        const QStringList faults = test::walkLookups(s.get(), cases);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY2(msgs->script.shown.isEmpty(), qPrintable(msgs->script.last()));
        child<QPushButton>(s.get(), "BotCancLinha")->click();
        child<QPushButton>(s.get(), "BotCancelar")->click();
        test::settle();
        s->close();
    }

    // The article's real lists: Insert lists the articles a line may take by code, Ctrl+Insert by
    // designation (a sample, kind "6", in neither); the row chosen goes into the field.
    void articleListsInTheirOrder()
    {
        msgs->script.clear();
        auto s = test::sales::openActiveSalesScreen();
        test::sales::startDocument(s.get(), QStringLiteral("FACTURA"));
        test::typeAhead(QStringLiteral("{Ins}\r"));
        test::settle();
        auto *artigo = field(s.get(), "Edit_Artigo");
        QCOMPARE(test::focused(), artigo);
        const struct {
            Qt::KeyboardModifiers mods;
            QStringList columns, rows;
            QString chosen;   // the second row's
        } cases[] = {{Qt::NoModifier, {QStringLiteral("CODIGO"), QStringLiteral("DESIGNAÇÃO")}, {QStringLiteral("A1|CAFE EM GRAO"), QStringLiteral("B2|ACUCAR")},
                      QStringLiteral("B2")},
                     {Qt::ControlModifier, {QStringLiteral("DESIGNAÇÃO"), QStringLiteral("CODIGO")}, {QStringLiteral("ACUCAR|B2"), QStringLiteral("CAFE EM GRAO|A1")},
                      QStringLiteral("A1")}};
        for (const auto &c : cases) {
            artigo->clear();
            Shown shown;
            {
                const test::UnscriptedMessages real;
                const auto boxes = answerList(&shown, QStringLiteral("{Down}\r"));
                QTest::keyClick(artigo, Qt::Key_Insert, c.mods);
                QTRY_COMPARE(boxes->shown.size(), 1);
                QTRY_VERIFY(!QApplication::activeModalWidget());
                test::settle();
                QCOMPARE(boxes->stuck, 0);
            }
            QCOMPARE(shown.columns, c.columns);
            QCOMPARE(shown.rows, c.rows);
            QCOMPARE(artigo->text(), c.chosen);
            QCOMPARE(test::focused(), artigo);
        }
        child<QPushButton>(s.get(), "BotCancLinha")->click();
        child<QPushButton>(s.get(), "BotCancelar")->click();
        test::settle();
        s->close();
    }

    // The delivery place's list holds the document's customer's places only; the place chosen,
    // Enter takes its address and goes on to the shipping method. "Morada do Cliente" by F1 and by
    // the pop-up menu takes the customer's address, and the place is then not checked.
    void deliveryPlace()
    {
        msgs->script.clear();
        auto s = test::sales::openActiveSalesScreen();
        test::sales::startHeader(s.get(), QStringLiteral("FACTURA"));
        test::sales::type(s.get(), "Edit_CliNro", QStringLiteral("1"));
        auto *place = field(s.get(), "Edit_LDLocDescarga");
        test::showPageOf(s.get(), place);
        place->setFocus();
        test::settle();
        Shown shown;
        {
            const test::UnscriptedMessages real;
            const auto boxes = answerList(&shown, QStringLiteral("{Down}\r"));
            QTest::keyClick(place, Qt::Key_Insert);
            QTRY_COMPARE(boxes->shown.size(), 1);
            QTRY_VERIFY(!QApplication::activeModalWidget());
            test::settle();
        }
        QCOMPARE(shown.columns, (QStringList{QStringLiteral("Código"), QStringLiteral("Identificação")}));
        QCOMPARE(shown.rows, (QStringList{QStringLiteral("1|ARMAZEM NORTE"), QStringLiteral("2|LOJA SUL")}));
        QCOMPARE(place->text(), QStringLiteral("2"));
        QCOMPARE(test::focused(), place);
        test::enter();
        QCOMPARE(field(s.get(), "Edit_LdMorada1")->text(), QStringLiteral("AV. DA PRAIA 9"));
        QCOMPARE(field(s.get(), "Edit_LdCodPostal")->text(), QStringLiteral("1000-001"));
        QCOMPARE(test::focused(), field(s.get(), "Edit_MetExpedicao"));

        // "Morada do Cliente": F1 on the first address line, the pop-up menu of the place.
        const struct {
            const char *control;
            test::PopupBy by;
            bool key;
        } ways[] = {{"Edit_LdMorada1", test::PopupBy::RightButton, true}, {"Edit_LDLocDescarga", test::PopupBy::ShiftF10, false}};
        for (const auto &w : ways) {
            for (const char *f : {"Edit_LdMorada1", "Edit_LdMorada2", "Edit_LdCodPostal"})
                field(s.get(), f)->clear();
            auto *e = field(s.get(), w.control);
            e->setFocus();
            test::settle();
            if (w.key) {
                QTest::keyClick(e, Qt::Key_F1);
            } else {
                bool chosen = false;
                test::openPopup(e, w.by, kMorada, &chosen);
                QVERIFY(test::backToWindow(s.get()));
                QVERIFY(chosen);
            }
            test::settle();
            QCOMPARE(field(s.get(), "Edit_LdMorada1")->text(), QStringLiteral("RUA DIREITA 1"));
            QCOMPARE(field(s.get(), "Edit_LdMorada2")->text(), QStringLiteral("LOJA A"));
            QCOMPARE(field(s.get(), "Edit_LdCodPostal")->text(), QStringLiteral("1000-001"));
        }
        // Taken on the place: a place the customer has not is no longer refused.
        place->setText(QStringLiteral("9"));
        QVERIFY(s->checkField(place));
        QVERIFY(msgs->script.shown.isEmpty());
        child<QPushButton>(s.get(), "BotCancelar")->click();
        test::settle();
        s->close();
    }

    // "Repetir Nº  Anterir" on the delivery note of a line, by F1 and by its pop-up entry, puts
    // back the number typed last.
    void repeatDeliveryNote()
    {
        msgs->script.clear();
        auto s = test::sales::openActiveSalesScreen();
        test::sales::startDocument(s.get(), QStringLiteral("FACTURA"));
        test::typeAhead(QStringLiteral("{Ins}77\r"));
        test::settle();
        QCOMPARE(test::focused(), field(s.get(), "Edit_GuiData"));
        auto *guia = field(s.get(), "Edit_GuiNro");
        for (const test::PopupBy by : {test::PopupBy::MenuKey, test::PopupBy::RightButton}) {
            guia->setFocus();
            guia->clear();
            test::settle();
            QTest::keyClick(guia, Qt::Key_F1);
            QCOMPARE(guia->text(), QStringLiteral("77"));
            guia->clear();
            bool chosen = false;
            test::openPopup(guia, by, QStringLiteral("Repetir Nº  Anterir"), &chosen);
            QVERIFY(test::backToWindow(s.get()));
            QVERIFY(chosen);
            QCOMPARE(guia->text(), QStringLiteral("77"));
        }
        child<QPushButton>(s.get(), "BotCancLinha")->click();
        child<QPushButton>(s.get(), "BotCancelar")->click();
        test::settle();
        s->close();
    }

    // The lines grid's menu by the right button: its entries while their buttons may be
    // clicked, "Alterar" opening the current line.
    void gridMenuByTheRightButton()
    {
        msgs->script.clear();
        msgs->script.answers = {true};   // "GRAVAÇÃO !!! Confirma ?"
        auto s = test::sales::openActiveSalesScreen();
        test::sales::startDocument(s.get(), QStringLiteral("FACTURA"));
        test::typeAhead(QStringLiteral("{Ins}\rA1\r\r\r2\r\r\r\r\r"));
        test::settle();
        auto *grid = child<QTableView>(s.get(), "DBGrid1");
        QTRY_COMPARE(grid->model()->rowCount(), 1);
        QCOMPARE(test::focused(), static_cast<QWidget *>(grid));
        bool chosen = false;
        const QStringList entries = test::openPopup(grid, test::PopupBy::RightButton, LineGridMenu::alterText(), &chosen);
        QVERIFY(test::backToWindow(s.get()));
        QCOMPARE(entries, (QStringList{LineGridMenu::insertText(), LineGridMenu::deleteText(), LineGridMenu::alterText()}));
        QVERIFY(chosen);
        QCOMPARE(field(s.get(), "Edit_Artigo")->text(), QStringLiteral("A1"));
        QVERIFY(field(s.get(), "Edit_Artigo")->isEnabled());
        // A line open: the grid's buttons wait, and so does its menu.
        QVERIFY(test::openPopup(grid, test::PopupBy::RightButton).isEmpty());
        child<QPushButton>(s.get(), "BotCancLinha")->click();
        test::settle();
        s->close();
    }

    // The limits of the sales journal and the batch issue's customer: "Procura Simples" by Insert,
    // "Procura Alfabética" by Ctrl+Insert, both in the pop-up menu; the batch issue names the
    // customer chosen.
    void journalAndBatchIssueCustomers()
    {
        msgs->script.clear();
        {
            auto journal = test::sales::shownScreen<SalesJournalScreen>();
            const QStringList faults = test::walkLookups(journal.get(), {customers("Edit_Cli1"), customers("Edit_Cli2")});
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
            journal->reject();
        }
        auto batch = test::sales::shownScreen<BatchIssueScreen>();
        const QStringList faults = test::walkLookups(batch.get(), {customers("Edit_CliNro")});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        tables::refLookupAnswer = [](const QString &) -> std::optional<QVariantMap> { return QVariantMap{{QStringLiteral("CODIGO"), 2}}; };
        QTest::keyClick(field(batch.get(), "Edit_CliNro"), Qt::Key_Insert, Qt::ControlModifier);
        tables::refLookupAnswer = nullptr;
        test::settle();
        QCOMPARE(field(batch.get(), "Edit_CliNro")->text(), QStringLiteral("2"));
        QCOMPARE(child<QLabel>(batch.get(), "Label_CliNome")->text(), QStringLiteral("BAR DO LARGO"));
        QVERIFY(msgs->script.shown.isEmpty());
        batch->reject();
    }
};

} // namespace sales_lookups

using sales_lookups::TstSalesLookups;
RZ_TEST_MAIN(tst_sales_lookups, TstSalesLookups)
#include "tst_sales_lookups.moc"
