// The road's first steps: the company form and the sign-in, then the members' tables of the club
// menu "B - Tabelas".
#include <QTest>

#include "platform/core/session.h"
#include "readme_road.h"
#include "shell/screens/login_form.h"
#include "shell/screens/main_menu.h"
#include "tools/users/rules/users.h"

namespace rz::test::road {

// The first start: the company form over the login form, typed and saved, then the supervisor
// morvath made signs in.
void walkCompanyAndSignIn()
{
    // The supervisor morvath asks for at the first start, with the series and warehouses of a
    // new user.
    QCOMPARE(users::createFirstSupervisor(QStringLiteral("SUPER"), QStringLiteral("Supervisor"), QStringLiteral("ROAD"),
                                          QStringLiteral("ROAD")),
             users::FirstSupervisor::Created);
    shell::LoginScreen login;
    int menus = 0;
    login.menuRunner = [&] { ++menus; };
    login.show();
    // "Gravação !!! Confirma ?" answered by Enter (Sim); the keys after "Terminar" go to the login.
    const QString typed = walk(QStringLiteral("{Wait}Clube Recreativo de Velmorad\rRua do Clube, 1\r\r"
                                              "Clube Recreativo de Velmorad\r4700-123\rBraga\rPortugal\r500000000\r"
                                              "253000000\r\rclube@velmorad.pt\r{Alt+G}\r{Alt+T}"
                                              "SUPER\rROAD{Tab}10/02/2026{Shift+Tab}\r"));
    QVERIFY2(typed.isEmpty(), qPrintable(typed));
    QVERIFY2(menus == 1, qPrintable(lastTrail()));
    QCOMPARE(db::scalar(db::general(), QStringLiteral("SELECT COUNT(*) FROM EMPRESAS WHERE EMPNRO = 1 AND NOME = :N "
                                                      "AND MORADA1 = 'Rua do Clube, 1' AND CODPOSTAL = '4700-123' "
                                                      "AND LOCALIDADE = 'Braga' AND PAIS = 'Portugal' AND NIF = '500000000' "
                                                      "AND TELEFONE = '253000000' AND EMAIL = 'clube@velmorad.pt'"),
                          {{":N", QStringLiteral("Clube Recreativo de Velmorad")}})
                 .toInt(),
             1);
    QCOMPARE(session::UtilActual, QStringLiteral("SUPER"));
    // The road's working day typed over the day the login proposes: every date and number of the
    // road follows it, whatever day the road is walked.
    QCOMPARE(session::DataTrabalho, kRoadDay);
}

// Situations, admission modes, categories, then the postal-code chain.
void walkMemberTables()
{
    mainMenu();
    const QString typed = walk(QStringLiteral("{Alt+B}d{Ins}1\rSC\rCorrente\rX\r\r\r\r{Ins}2\rSD\rDemitido\r\r\r\r\r{Esc}"));
    QVERIFY2(typed.isEmpty(), qPrintable(typed));
    RZ_ROAD_STORED("CLB_SITUACAO", "CODIGO = 1 AND SIGLA = 'SC' AND DESIGNACAO = 'Corrente' AND ACTIVO = 'X'");
    RZ_ROAD_STORED("CLB_SITUACAO", "CODIGO = 2 AND SIGLA = 'SD' AND DESIGNACAO = 'Demitido' AND COALESCE(ACTIVO, '') = ''");

    QVERIFY2(walk(QStringLiteral("{Alt+B}c{Ins}1\rPR\rProposta\r\r\r{Esc}")).isEmpty(), qPrintable(lastTrail()));
    RZ_ROAD_STORED("CLB_MODOSADMISSAO", "CODIGO = 1 AND SIGLA = 'PR' AND DESIGNACAO = 'Proposta'");
    QVERIFY2(walk(QStringLiteral("{Alt+B}b{Ins}1\rEF\rEfectivo\r\r\r\r\r\r{Esc}")).isEmpty(), qPrintable(lastTrail()));
    RZ_ROAD_STORED("CLB_CATEGORIAS", "CODIGO = 1 AND SIGLA = 'EF' AND DESIGNACAO = 'Efectivo' AND PAGAJOIA = 'S' AND PAGAQUOTA = 'S'");
    QVERIFY2(walk(QStringLiteral("{Alt+B}e{Ins}1\rPT\rPortugal\r351\r{Esc}")).isEmpty(), qPrintable(lastTrail()));
    RZ_ROAD_STORED("CLB_PAISES", "CODIGO = 1 AND SIGLA_NIF = 'PT' AND DESIGNACAO = 'Portugal' AND INDICATIVOPAIS = '351'");
    QVERIFY2(walk(QStringLiteral("{Alt+B}f{Ins}1\rNorte\rPT\r{Esc}")).isEmpty(), qPrintable(lastTrail()));
    RZ_ROAD_STORED("CLB_ZONGEO", "CODIGO = 1 AND DESIGNACAO = 'Norte'");
    QVERIFY2(walk(QStringLiteral("{Alt+B}g{Ins}1\r1\rBR\rBraga\r{Esc}")).isEmpty(), qPrintable(lastTrail()));
    RZ_ROAD_STORED("CLB_DIST_PROV_EST", "CODIGO = 1 AND CODIGOAREA = 1 AND SIGLA = 'BR' AND DESIGNACAO = 'Braga'");
    QVERIFY2(walk(QStringLiteral("{Alt+B}h{Ins}1\rBR\r4700-123\rBraga\r{Esc}")).isEmpty(), qPrintable(lastTrail()));
    RZ_ROAD_STORED("CLB_CODPOSTAL", "CODIGO = 1 AND DIST_PROV_ESTADO = 'BR' AND CODPOSTAL = '4700-123' AND LOCALIDADE = 'Braga' "
                                    "AND CODIGOAREA = 1");
}

} // namespace rz::test::road
