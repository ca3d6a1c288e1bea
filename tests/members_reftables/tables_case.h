/*
 * Keeps one set of test databases and one message script alive for a whole test class, and puts
 * rows, rights and session back to a fixed state before each case. startCase must run first, since
 * startTest and script() use what it creates; endCase takes it all down. In between, a case seeds
 * rows, hands a screen to open, and drives it with real clicks and keys through insertCode and
 * startChange, each of which lets events settle before going on.
 */
#pragma once
// What the code tables' screen tests share: the databases, the scripted messages, the screen open
// at the time, and the steps each case starts from (every table emptied, the grants given, the
// working date set).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include "members/tables/rules/table_rules.h"
#include <QToolButton>
#include <QPushButton>
#include <memory>

#include "members/tables/screens/table_forms.h"
#include "treasury/banks/screens/bank_tables.h"
#include "treasury/banks/screens/banks.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "ref_test.h"
#include "tests/support/real_boxes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members;
using namespace rz::treasury;
using reftest::count;
using reftest::enter;
using reftest::settle;
using reftest::typeEnter;

class RefTablesCase {
protected:
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;
    // Declared last, so it is destroyed first, while the messages and databases still exist.
    std::unique_ptr<QDialog> screen;

    rz::ui::Messages::Script &script() { return msgs->script; }

    // Takes ownership of the screen and deletes the one opened before it. The returned pointer is
    // good until the next open, startTest or endCase.
    template <typename S>
    S *open(S *s)
    {
        screen.reset(s);
        s->show();
        if (!QTest::qWaitForWindowActive(s))
            qWarning("screen not active");
        settle();
        return s;
    }

    static void exec(const QString &sql, const db::Params &p = {}) { db::exec(db::club(), sql, p); }

    // Insert button, then the code typed (or the proposal kept) and Enter.
    static void insertCode(RefTableScreen *s, const QString &code = QString())
    {
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotInserir")), Qt::LeftButton);
        settle();
        // Null and empty differ here: a null code keeps the proposal, while "" goes to typeEnter,
        // which clears the focused field before Enter.
        if (code.isNull())
            enter();
        else
            typeEnter(nullptr, code);
    }

    static void startChange(RefTableScreen *s, int row)
    {
        s->grid()->setFocus();
        settle();
        s->grid()->setCurrentIndex(s->grid()->model()->index(row, 0));
        enter();
    }

    // Rows link by code: Porto is in area 1 (Norte) and so in country 1, Portugal. The fixed codes
    // count on startTest having emptied these tables.
    static void seedGeography()
    {
        exec("INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, SIGLA, DESIGNACAO) VALUES (1, 'PT', 'P', 'Portugal'), (2, 'ES', 'E', 'Espanha')");
        exec("INSERT INTO CLB_ZONGEO (CODIGO, SIGLA, DESIGNACAO, CODPAIS) VALUES (1, 'PT', 'Norte', 1), (2, 'PT', 'Sul', 1), "
             "(3, 'ES', 'Galiza', 2)");
        exec("INSERT INTO CLB_DIST_PROV_EST (CODIGO, SIGLA, DESIGNACAO, CODIGOAREA) VALUES (1, 'PO', 'Porto', 1), "
             "(2, 'LX', 'Lisboa', 2)");
    }

    void startCase()
    {
        dbs = std::make_unique<test::TestDatabases>();
        msgs = std::make_unique<test::ScriptedMessages>();
        refPreviewAnswer = [](rz::report::Report &) {};
    }
    void endCase()
    {
        screen.reset();
        msgs.reset();
        dbs.reset();
    }
    void startTest()
    {
        screen.reset();
        refLookupAnswer = nullptr;
        msgs->script.clear();
        rz::i18n::setLanguage(0);
        reftest::signIn();
        // The databases outlive each case, so a table that a new test writes to must be listed
        // here or its rows reach the next case.
        for (const char *t : {"CLB_CATEGORIAS", "CLB_SITUACAO", "CLB_PAISES", "CLB_ZONGEO", "CLB_DIST_PROV_EST", "CLB_CODPOSTAL",
                              "CLB_MODOSADMISSAO", "LIQDOCPARAM", "FLIQDOCPARAM", "CCDOCPARAM", "TESTIPOMOV", "BANCOS",
                              "BANCOSSALDOS", "BANCOSTABSALDOS", "PARGER", "CLB_SOCIOS", "CLB_CLICOBREC", "FRNAVISOPAG", "CLICOBMAS"})
            exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        db::exec(db::general(), "DELETE FROM APLICACAODET");
        for (const char *p : {"Categorias", "Situacao", "Paises", "Areas - Zonas Geograficas", "Distritos-Provinc-Estado",
                              "Codigos Postais", "Modos de Admissao", "Tipos de Recebimentos", "Tipos de Pagamentos",
                              "Tipos de Movimentos - Bancos", "Bancos"})
            reftest::grant(QString::fromLatin1(p));
        // This program's grant sits under another chapter than reftest::grant's default, so the
        // loop above cannot cover it.
        reftest::grant("Tipos de Documentos C/C", "SSSSSSSSS", "RerAre - Tabelas");
        rz::session::setDataTrabalho(QDate(2026, 12, 14));
        // The year matches the working date set above, 2026.
        exec("INSERT INTO PARGER (ANO, BANCOS) VALUES ('2026', 'N')");
    }
};
