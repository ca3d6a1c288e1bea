#pragma once
// What the sales entry screen's tests share: the screen shown, a field typed and left, a new
// document of a type begun (its type, number and date) or taken to its lines on customer 1, a
// header field found on its page, and the clerk's grants on the program.
#include <memory>

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "commercial/sales/screens/documents/sales_documents.h"
#include "platform/core/db.h"
#include "shell/rules/rights.h"
#include "tests/support/keys.h"
#include "tests/support/sales_fixture.h"

namespace rz::test::sales {

inline std::unique_ptr<commercial::sales::SalesDocumentsScreen> openSalesScreen()
{
    auto s = std::make_unique<commercial::sales::SalesDocumentsScreen>();
    s->show();
    if (!QTest::qWaitForWindowExposed(s.get()))
        qFatal("not shown");
    test::settle();
    return s;
}

// `text` put in the field and the field left (its check must pass).
inline void type(ui::Screen *s, const char *name, const QString &text)
{
    auto *e = test::child<QLineEdit>(s, name);
    e->setText(text);
    QVERIFY2(s->checkField(e), name);
    test::settle();
}

// The screen shown and the active window, as the clerk finds it.
inline std::unique_ptr<commercial::sales::SalesDocumentsScreen> openActiveSalesScreen()
{
    auto s = openSalesScreen();
    s->activateWindow();
    if (!QTest::qWaitForWindowActive(s.get()))
        qFatal("not active");
    return s;
}

// The document type chosen: its next number proposed.
inline void chooseType(commercial::sales::SalesDocumentsScreen *s, const QString &typeName)
{
    auto *t = test::child<QComboBox>(s, "Edit_TipDoc");
    t->setCurrentText(typeName);
    QVERIFY(s->checkField(t));
}

// A new document of the type on the number proposed, dated 30/06/2010: its header begun.
inline void startHeader(commercial::sales::SalesDocumentsScreen *s, const QString &typeName)
{
    chooseType(s, typeName);
    QVERIFY(s->checkField(test::child<QLineEdit>(s, "Edit_DocNro")));
    type(s, "Edit_DatDoc", "30/06/2010");
    QCOMPARE(s->state(), commercial::sales::SalesDocumentsScreen::State::Header);
}

// A new document of the type up to the line area, on customer 1.
inline void startDocument(commercial::sales::SalesDocumentsScreen *s, const QString &typeName)
{
    startHeader(s, typeName);
    if (QTest::currentTestFailed())
        return;
    type(s, "Edit_CliNro", "1");
    QCOMPARE(test::child<QLineEdit>(s, "Edit_CliNom")->text(), QString("CAFE CENTRAL"));
    type(s, "Edit_HorSai", "10:00:00");
    QCOMPARE(s->state(), commercial::sales::SalesDocumentsScreen::State::Lines);
}

// A header field where the clerk finds it: its page shown and the field focused.
struct HeaderField {
    const char *name;
    int page;
    QString text;
};
inline QLineEdit *focusHeaderField(commercial::sales::SalesDocumentsScreen *s, const HeaderField &f)
{
    test::child<QTabWidget>(s, "tbtopo")->setCurrentIndex(f.page);
    auto *e = test::child<QLineEdit>(s, f.name);
    e->setFocus();
    test::settle();
    return e;
}

// User ANA may do everything on the sales documents' program.
inline void grantInvoicing()
{
    db::exec(db::general(), "INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, ELIMINAR, IMPRIMIR) "
                            "VALUES ('RUDEZO', 'RerAre - Vendas', 'Facturacao', 'ANA', 'S', 'S', 'S', 'S', 'S')");
    rights::clearGrants();
}

// The year 2010 of the sales screens' tests, on `today`: stock kept (transactions 51 "Venda" and 52
// "Devolucao", warehouse 1 granted to ANA), invoices posted to the account as type 1, customer 1,
// article A1 "CAFE EM GRAO" at 12,50 (23 %) with 10 in stock; ANA sells in series 2, RUI in none,
// and ANA may do everything on the sales documents.
inline void setUpSalesScreen(const QDate &today)
{
    startSession(today);
    insertParameters("2010", {.stocks = true, .stockProducts = true, .trsInvoice = 51, .trsCashSale = 51, .trsCreditNote = 52});
    insertDocumentTypes(false);
    insertPaymentCondition();
    insertVatRates();
    insertCustomer(true);
    run("INSERT INTO STKARMAZEM (CODIGO, NOME, BLOQUEADO) VALUES (1, 'CENTRAL', 'N')");
    run("INSERT INTO UTIL_ARMAZEM (UTIL, ARMAZEM) VALUES ('ANA', 1)");
    run("INSERT INTO STKTRS (TRSCOD, TRSNOM, REDNOM, TRSCALC, TRSTIP, PMCUST, PULENT, DEVOLUCAO) VALUES "
        "(51, 'Venda', 'VENDA', '3', 'S', 'S', 'N', 'N'), (52, 'Devolucao', 'DEVOL', '3', 'E', 'S', 'N', 'N')");
    run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA, PRECO1, UNVENDA, PMCUSTO, EXIQTD, EXIVAL) VALUES "
        "('A1', 'CAFE EM GRAO', '2', 'F', 1, 12.5, 'KG', 5, 10, 50)");
    run("INSERT INTO ARTGSTKANT (ARTIGO, ANO, EXIQTD, EXIVAL, PMC, PUE) VALUES ('A1', '2010', 10, 50, 5, 0)");
    run("INSERT INTO STKARTGARMZ (ARTIGO, ANO, CODIGO, EXIQTD00, EXIVAL00, EXIQTD, EXIVAL) VALUES ('A1', '2010', 1, 10, 50, 10, 50)");
    db::exec(db::general(), "INSERT INTO UTILIZADORES (NRO, NOM, SERIEFAC, ARMZ_FAC) VALUES ('ANA', 'ANA', 2, 1), ('RUI', 'RUI', 0, 1)");
    grantInvoicing();
}

} // namespace rz::test::sales
