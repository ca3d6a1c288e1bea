/*
 * Prepares the databases, the session and the rights for the tests of the joining fee and dues
 * screens, and opens either screen. A test class inherits FeesScreensCase and calls startCase()
 * and endCase() around the run and startTest() before each test. The free functions read counts,
 * write grants and fill fields. The databases must exist before a grant is written or a screen
 * opened.
 */
#pragma once
// What the fees screens' tests share: the screen opened for a kind of fee and what each case starts from.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "members/tables/rules/fees_tables.h"
#include "members/tables/rules/params.h"
#include "members/tables/screens/commands.h"
#include "members/tables/screens/member_parameters.h"
#include "members/tables/screens/fee_instalments_page.h"
#include "members/tables/screens/fees_screen.h"
#include "members/tables/screens/history_page.h"
#include "platform/core/db.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "shell/rules/rights.h"
#include "shell/screens/command_registry.h"
#include "shell/screens/spreadsheet_export.h"
#include "platform/ui/button_keys.h"
#include "tests/support/club_sql.h"
#include "tests/support/keys.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members;


namespace fees_screens {

using rz::test::club;
using rz::test::run;
inline int count(const QString &sql) { return db::scalar(club(), sql).toInt(); }

using rz::test::child;

// One letter per right, taken by position: "SNNS" allows opening and printing but neither
// inserting nor deleting. Call rights::clearGrants() afterwards, as startTest() does.
inline void grant(const QString &programa, const QString &flags)   // flags: ACEDER INSERIR ELIMINAR IMPRIMIR as "SSNS"
{
    db::exec(db::general(),
             QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ELIMINAR, "
                            "IMPRIMIR) VALUES ('RUDEZO', 'Tabelas', :P, 'ANA', :A, :I, :E, :R)"),
             {{":P", programa}, {":A", flags.mid(0, 1)}, {":I", flags.mid(1, 1)}, {":E", flags.mid(2, 1)}, {":R", flags.mid(3, 1)}});
}

// Sets the text in one go, without key events or leaving the field, so a test calls the check or
// the save itself.
inline void type(QLineEdit *e, const QString &text)
{
    e->setText(text);
}

class FeesScreensCase {
protected:
    std::unique_ptr<test::TestDatabases> dbs;

    // The screen has no parent, so the returned pointer is its sole owner.
    std::unique_ptr<FeesScreen> open(FeeKind kind)
    {
        std::unique_ptr<FeesScreen> s(kind == FeeKind::Joias ? createJoiningFeesScreen(nullptr) : createDuesScreen(nullptr));
        s->show();
        if (!QTest::qWaitForWindowExposed(s.get()))
            qFatal("screen not exposed");
        return s;
    }

    void startCase()
    {
        dbs = std::make_unique<test::TestDatabases>();
        session::UtilActual = QStringLiteral("ANA");
        session::CodAplicacao = QStringLiteral("RUDEZO");
        // Fixes the year of the dues at 2026 and the start of the history window at 14/12/2025.
        session::setDataTrabalho(QDate(2026, 12, 14));
        session::NomeEmpresa = QStringLiteral("Clube Teste");
    }
    void endCase() { dbs.reset(); }
    void startTest()
    {
        for (const char *t : {"CLB_SOCIOSQUOTAS", "CLB_SOCIOSDET", "CLB_SOCIOS", "CLB_CATEGORIAS", "CLB_SITUACAO",
                              "CLB_QUOTAS", "CLB_QUOTASPRESTACOES", "CLB_QUOTASALTER", "CLB_JOIAS",
                              "CLB_JOIASPRESTACOES", "CLB_JOIASALTER", "CLB_PARAMTABLES", "FACTURAOBS"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        // Full rights by default; a test that wants fewer must first delete these rows.
        for (const char *p : {"Joias", "Quotas", "Categorias"})
            grant(QLatin1String(p), QStringLiteral("SSSS"));
        rights::clearGrants();
        session::LinguaActiva = 0;
        i18n::setLanguage(0);
    }
};

} // namespace fees_screens
