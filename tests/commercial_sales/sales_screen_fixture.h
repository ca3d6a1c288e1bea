#pragma once
// What the sales entry screen's tests share: the screen shown, a field typed and left, a new
// document of a type taken to its lines on customer 1, and the clerk's grants on the program.
#include <memory>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "commercial/sales/screens/documents/sales_documents.h"
#include "platform/core/db.h"
#include "shell/rules/rights.h"
#include "tests/support/keys.h"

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

// A new document of the type up to the line area, on customer 1.
inline void startDocument(commercial::sales::SalesDocumentsScreen *s, const QString &typeName)
{
    using State = commercial::sales::SalesDocumentsScreen::State;
    auto *t = test::child<QComboBox>(s, "Edit_TipDoc");
    t->setCurrentText(typeName);
    QVERIFY(s->checkField(t));
    QVERIFY(s->checkField(test::child<QLineEdit>(s, "Edit_DocNro")));
    type(s, "Edit_DatDoc", "30/06/2010");
    QCOMPARE(s->state(), State::Header);
    type(s, "Edit_CliNro", "1");
    QCOMPARE(test::child<QLineEdit>(s, "Edit_CliNom")->text(), QString("CAFE CENTRAL"));
    type(s, "Edit_HorSai", "10:00:00");
    QCOMPARE(s->state(), State::Lines);
}

// User ANA may do everything on the sales documents' program.
inline void grantInvoicing()
{
    db::exec(db::general(), "INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, ELIMINAR, IMPRIMIR) "
                            "VALUES ('RUDEZO', 'RerAre - Vendas', 'Facturacao', 'ANA', 'S', 'S', 'S', 'S', 'S')");
    rights::clearGrants();
}

} // namespace rz::test::sales
