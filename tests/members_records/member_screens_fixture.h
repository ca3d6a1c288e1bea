#pragma once
// What the member file's screen tests share: the codes and members a case is typed with, the screen
// opened as the clerk finds it, and what each case starts from (the tables emptied, the grants given).
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "members/records/screens/file/member_consultation.h"
#include "members/records/screens/file/member_file.h"
#include "members/tables/screens/member_photo.h"
#include "members/records/screens/file/member_sheet.h"
#include "members/tables/screens/table_forms.h"
#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/ui/button_keys.h"
#include "platform/ui/desktop.h"
#include "platform/ui/fields.h"
#include "shell/rules/rights.h"
#include "shell/screens/command_registry.h"
#include "tests/support/club_sql.h"
#include "tests/support/keys.h"
#include "tests/support/real_boxes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members;

namespace member_screens {

using rz::test::club;
using rz::test::run;
inline int count(const QString &sql, const db::Params &p = {}) { return db::scalar(club(), sql, p).toInt(); }
inline QString text(const QString &sql, const db::Params &p = {}) { return db::scalar(club(), sql, p).toString().trimmed(); }

using rz::test::child;

inline void grant(const QString &flags)   // ACEDER INSERIR ELIMINAR IMPRIMIR as "SSNS"
{
    db::exec(db::general(),
             QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ELIMINAR, "
                            "IMPRIMIR) VALUES ('RUDEZO', 'Fichas de Socios', 'Ficha de Socio', 'ANA', :A, :I, :E, :R)"),
             {{":A", flags.mid(0, 1)}, {":I", flags.mid(1, 1)}, {":E", flags.mid(2, 1)}, {":R", flags.mid(3, 1)}});
}

inline void addMember(int code, const QString &name, const QString &cat = QStringLiteral("EF"))
{
    run("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, DATAADMISSAO, CATEGORIA, ACTIVO) VALUES (:C, :N, :D, :K, 'S')",
        {{":C", code}, {":N", name}, {":D", QDate(2020, 1, 10)}, {":K", cat}});
    run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, SITUACAO, PRINTE) VALUES (:C, 'S', 1, 1, :N, 'S', 'SC', 'N')",
        {{":C", code}, {":N", name}});
}

// RZ_GRAB_DIR set: the screen is written there as a picture to look at.
inline void grab(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("RZ_GRAB_DIR");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Every message shown, one text.
inline QString said(const test::ScriptedMessages &msgs)
{
    QStringList all;
    for (const auto &m : msgs.script.shown)
        all << m.text;
    return all.join(QLatin1Char('|'));
}

// Types a date as the user does (an invalid one: the field blanked) and presses Enter.
inline void typeDate(ui::DateField *w, const QDate &d)
{
    test::typeDate(w, d);
    QTest::keyClick(w, Qt::Key_Return);
    test::settle();
}

// Leaves the focused field for the list, as the user does.
inline void backToList(MemberFileScreen *s)
{
    s->memberGrid()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

// Types each value into the focused field and presses Enter, key after key as a fast clerk types
// (no pause, nothing run in between); an empty value only presses Enter.
inline void keyIn(const QStringList &values)
{
    for (const QString &v : values) {
        if (!v.isEmpty())
            QTest::keyClicks(QApplication::focusWidget(), v);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    test::settle();
}

// The member file's notebook of pages.
inline QTabWidget *notebookOf(MemberFileScreen *s)
{
    return test::child<QTabWidget>(s, "NB");
}

// A mouse click on one of the notebook's tabs.
inline void clickTab(MemberFileScreen *s, int index)
{
    QTabBar *bar = notebookOf(s)->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    test::settle();
}

// What a new member is typed with, field after field from the number on (Enter after each), and
// the columns they land in. The proposer is member 5, the postal code and the mode exist.
inline const QStringList NewMemberKeys = {"", "JOAO NOVO", "NOVO", "RUA DA PRAIA 1", "2 ESQ", "4000-001", "253000111", "912000111",
                                   "253000112", "joao@novo.pt", "10032026", "PR", "5", "EF", "", "77"};
inline const QList<QPair<const char *, const char *>> NewMemberColumns = {
    {"NOMESOCIO", "JOAO NOVO"}, {"APELIDOFAMILIAR", "NOVO"}, {"MORADA", "RUA DA PRAIA 1"}, {"MORADA1", "2 ESQ"},
    {"CODPOSTAL", "4000-001"}, {"TELEFONE", "253000111"}, {"TELEMOVEL", "912000111"}, {"FAX", "253000112"},
    {"EMAIL", "joao@novo.pt"}, {"MODOADMISSAO", "PR"}, {"ADMITIDOPOR", "5"}, {"CATEGORIA", "EF"}, {"CODIGO_ANTIGO", "77"}};

class MemberScreensCase {
protected:
    std::unique_ptr<test::TestDatabases> dbs;

    std::unique_ptr<MemberFileScreen> open()
    {
        auto s = std::make_unique<MemberFileScreen>();
        s->show();
        s->activateWindow();
        if (!QTest::qWaitForWindowExposed(s.get()))
            qFatal("screen not exposed");
        QCoreApplication::processEvents();
        return s;
    }

    void startCase()
    {
        dbs = std::make_unique<test::TestDatabases>();
        session::UtilActual = QStringLiteral("ANA");
        session::CodAplicacao = QStringLiteral("RUDEZO");
        session::setDataTrabalho(QDate(2026, 6, 15));
    }
    void startTest()
    {
        for (const char *t : {"CLB_SOCIOSQUOTAS", "CLB_SOCIOSDET", "CLB_SOCIOS", "CLB_SOCIOSALTER", "CLB_CATEGORIAS",
                              "CLB_SITUACAO", "CLB_QUOTAS", "CLB_QUOTASPRESTACOES", "CLB_CLICOBMAS", "CLB_PARAMTABLES",
                              "CLB_SOCIOSDOCS", "CLB_SOCIOSDOCSDET", "CLB_MODOSADMISSAO"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        run("INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, DESIGNACAO, PAGAQUOTA, PERCQUOTA, PAGAJOIA, LIMITE) VALUES (1, 'EF', 'Efectivo', 'S', 100, 'S', 'N')");
        run("INSERT INTO CLB_SITUACAO (CODIGO, SIGLA, DESIGNACAO, ACTIVO, LIMITE) VALUES (1, 'SC', 'Corrente', 'S', 'N')");
        run("INSERT INTO CLB_PARAMTABLES (CODIGO, SOC_NOMESOCIO, SOC_CATEGORIA, FILHOS_BINIF_ANOS) VALUES (1, 'S', 'S', 12)");
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        grant(QStringLiteral("SSSS"));
        rights::clearGrants();
        session::LinguaActiva = 0;
        i18n::setLanguage(0);
        session::FilhosIdadeLimite = 25;
        session::FilhosIdadeDados = 25;
    }

    // The proposer, the postal code and the admission mode a new member is typed with.
    static void seedNewMemberCodes()
    {
        addMember(5, QStringLiteral("PROPONENTE"));
        run("DELETE FROM CLB_CODPOSTAL");
        run("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO, CODPAIS, CODIGOAREA) "
            "VALUES (1, '4000-001', 'Porto', 'PO', 1, 1)");
        run("INSERT INTO CLB_MODOSADMISSAO (CODIGO, SIGLA, DESIGNACAO, OBRIGA_SOCIO) VALUES (1, 'PR', 'Proposta', 'N')");
        shell::registerScreen(QStringLiteral("TFACF1050E"), [](QWidget *) {});
    }
    static void verifyNewMember(int codigo)
    {
        for (const auto &c : NewMemberColumns)
            QCOMPARE(text(QStringLiteral("SELECT %1 FROM CLB_SOCIOS WHERE CODIGO = :C").arg(QLatin1String(c.first)), {{":C", codigo}}),
                     QString::fromUtf8(c.second));
        QCOMPARE(text("SELECT DATAADMISSAO FROM CLB_SOCIOS WHERE CODIGO = :C", {{":C", codigo}}).left(10), QStringLiteral("2026-03-10"));
    }
};

} // namespace member_screens
