#include "menu_commands.h"

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/core/settings.h"
#include "shell/rules/backup.h"
#include "shell/rules/rights.h"

#include <QDir>
#include <QFileInfo>

namespace rz::shell::menu {

namespace {

QString u(const char *s) { return QString::fromUtf8(s); }

struct PairRow {
    const char *reader;
    const char *capitulo;
    const char *programa;
    std::initializer_list<const char *> items;
    std::initializer_list<const char *> buttons;
};

GrantPair toPair(const PairRow &r)
{
    GrantPair p{u(r.reader), u(r.capitulo), u(r.programa), {}, {}};
    for (const char *i : r.items)
        p.items << u(i);
    for (const char *b : r.buttons)
        p.buttons << u(b);
    return p;
}

} // namespace

const QList<GrantPair> &grantPairs()
{
    static const QList<GrantPair> pairs = [] {
        QList<GrantPair> l;
        const auto add = [&l](const PairRow &r) { l.push_back(toPair(r)); };
        // ReadTabelas
        add({"ReadTabelas", "Tabelas", "Parametros Gerais", {"TAB000"}, {"BotTab000"}});
        add({"ReadTabelas", "Tabelas", "Categorias", {"TAB001"}, {"BotTab001"}});
        add({"ReadTabelas", "Tabelas", "Modos de Admissao", {"TAB002"}, {"BotTab002"}});
        add({"ReadTabelas", "Tabelas", "Situacao", {"TAB003"}, {"BotTab003"}});
        add({"ReadTabelas", "Tabelas", "Paises", {"TAB004"}, {"BotTab004"}});
        add({"ReadTabelas", "Tabelas", "Areas - Zonas Geograficas", {"TAB005"}, {"BotTab005"}});
        add({"ReadTabelas", "Tabelas", "Distritos-Provinc-Estado", {"TAB006"}, {"BotTab006"}});
        add({"ReadTabelas", "Tabelas", "Codigos Postais", {"TAB007"}, {"BotTab007"}});
        add({"ReadTabelas", "Tabelas", "Orgaos Sociais", {"TAB008"}, {"BotTab008"}});
        add({"ReadTabelas", "Tabelas", "Joias", {"TAB009"}, {"BotTab009"}});
        add({"ReadTabelas", "Tabelas", "Quotas", {"TAB010"}, {"BotTab010"}});
        add({"ReadTabelas", "Tabelas", "Bancos", {"TAB011", "GesTab012"}, {"BotTab011", "BotGes012"}});
        add({"ReadTabelas", "Tabelas", "Tipos de Recebimentos", {"TAB012", "GesTab013"}, {"BotTab012", "BotGes013"}});
        add({"ReadTabelas", "Tabelas", "Tipos de Pagamentos", {"TAB012A", "GesTab014"}, {"BotTab012A", "BotGes014"}});
        // The commercial menu's movement types open the same screen as the club's and follow its grant.
        add({"ReadTabelas", "Tabelas", "Tipos de Movimentos - Bancos", {"TAB013", "GesTab015"}, {"BotTab013", "BotGes015"}});
        // ReadSocios
        add({"ReadSocios", "Fichas de Socios", "Ficha de Socio", {"SOC001"}, {"BotFic001"}});
        add({"ReadSocios", "Fichas de Socios", "Listagem de Socios", {"SOC003"}, {"BotFic003"}});
        add({"ReadSocios", "Fichas de Socios", "Atribuicao de Palavra-Passe", {"SOC004"}, {"BotFic004"}});
        // ReadSociosCCorrentes
        add({"ReadSociosCCorrentes", "C/Correntes", "Lancamento Automatico de Quotas", {"C01"}, {"BotC01"}});
        add({"ReadSociosCCorrentes", "C/Correntes", "Notificacao, Lançamento Quotas", {"C01A"}, {"BotC01A"}});
        add({"ReadSociosCCorrentes", "C/Correntes", "Manutencao de C/Correntes", {"C02"}, {"BotC02"}});
        add({"ReadSociosCCorrentes", "C/Correntes", "Emissao de N/Credito", {"C21"}, {"BotC21"}});
        add({"ReadSociosCCorrentes", "C/Correntes", "Recebimentos", {"C03"}, {"BotC03"}});
        add({"ReadSociosCCorrentes", "C/Correntes", "Emissao de Recibos", {"C04"}, {"BotC04"}});
        add({"ReadSociosCCorrentes", "C/Correntes", "Diario de Recebimentos", {"C05"}, {"BotC05"}});
        add({"ReadSociosCCorrentes", "C/Correntes", "Eliminacao de Recibos", {"C06"}, {"BotC06"}});
        add({"ReadSociosCCorrentes", "C/Correntes", "Consulta C/Corrente de Socios", {"C10"}, {"BotC10"}});
        add({"ReadSociosCCorrentes", "C/Correntes", "Extracto de C/Corrente de Socios", {"C11"}, {"BotC11"}});
        add({"ReadSociosCCorrentes", "C/Correntes", "Analise de Saldos por Idades", {"C12"}, {"BotC12"}});
        add({"ReadSociosCCorrentes", "C/Correntes", "Mapa de Saldos por Idades", {"C13"}, {"BOTC13"}});
        add({"ReadSociosCCorrentes", "C/Correntes", "Consulta C/Correntes, todos os Socios", {"C14"}, {"BotC14"}});
        add({"ReadSociosCCorrentes", "C/Correntes", "Diario de Facturacao", {"C15"}, {"BotC15"}});
        add({"ReadSociosCCorrentes", "C/Correntes", "Cartas de Cobranca", {"C20"}, {"BotC20"}});
        add({"ReadSociosCCorrentes", "C/Correntes", "Actualizacao Saldos por Idades", {"C99"}, {"BotC99"}});
        // ReadSociosRelatorios
        add({"ReadSociosRelatorios", "Relatorios", "Socios Suspensos", {"R01"}, {"BotR01"}});
        add({"ReadSociosRelatorios", "Relatorios", "Movimentos com Socios", {"R02"}, {"BotR02"}});
        // ReadSociosFechoAno
        add({"ReadSociosFechoAno", "Fecho Ano", "Desactivacao de Sócios", {"U00"}, {"BotU00"}});
        add({"ReadSociosFechoAno", "Fecho Ano", "Desactivacao de Filhos de Sócios", {"U01"}, {"BotU01"}});
        add({"ReadSociosFechoAno", "Fecho Ano", "Desactivacao de Sócios Eventuais", {"U02"}, {"BotU02"}});
        add({"ReadSociosFechoAno", "Fecho Ano", "Reactivação de Sócios Suspensos", {"U03"}, {"BotU03"}});
        // ReadRerAreTabelas
        const char *rt = "ReadRerAreTabelas";
        const char *ct = "RerAre - Tabelas";
        add({rt, ct, "Parametros Gerais", {"GesTab000"}, {"BotGes000"}});
        add({rt, ct, "Classificacao Clientes", {"GesTab016"}, {"BotGes016"}});
        add({rt, ct, "Classificacao Fornecedores", {"GesTab017"}, {"BotGes017"}});
        add({rt, ct, "Classificacao Artigos", {"GesTab018"}, {"BotGes018"}});
        add({rt, ct, "Condicoes de Pagamento", {"GesTab001"}, {"BotGes001"}});
        add({rt, ct, "Metodos Expedicao", {"GesTab002"}, {"BotGes002"}});
        add({rt, ct, "Viaturas", {"GesTab003"}, {"BotGes003"}});
        add({rt, ct, "Descontos de Mercadorias", {"GesTab004"}, {"BotGes004"}});
        add({rt, ct, "I.V.A.", {"GesTab005"}, {"BotGes005"}});
        add({rt, ct, "Familias de Artigos", {"GesTab006"}, {"BotGes006"}});
        add({rt, ct, "Sub-Familias de Artigos", {"GesTab007"}, {"BotGes007"}});
        add({rt, ct, "Locais de Carga", {"GesTab019"}, {"BotGes019"}});
        add({rt, ct, "Locais Entrega (Clientes)", {"GesTab020"}, {"BotGes020"}});
        add({rt, ct, "Tipos de Documentos C/C", {"GesTab021", "GesTab021A"}, {"BotGes021", "BotGes021A"}});
        add({rt, ct, "Clientes", {"GesTab008"}, {"BotGes008"}});
        add({rt, ct, "Fornecedores", {"GesTab009"}, {"BotGes009"}});
        // ReadRerAreVendas
        const char *rv = "ReadRerAreVendas";
        const char *cv = "RerAre - Vendas";
        add({rv, cv, "Facturacao", {"TABFAC001"}, {"BOTFAC001"}});
        add({rv, cv, "Emissao de Facturacao", {"TABFAC002"}, {"BOTFAC002"}});
        add({rv, cv, "Guias de Remessa e Transp", {"TABFAC003"}, {"BOTFAC003"}});
        add({rv, cv, "Avisos de Lancamento", {"TABFAC004"}, {"BOTFAC004"}});
        add({rv, cv, "Notas de Lancamento", {"TABFAC005"}, {"BOTFAC005"}});
        add({rv, cv, "Consulta de Documentos", {"TABFAC006"}, {"BOTFAC006"}});
        add({rv, cv, "Diario de Vendas", {"TABFAC007"}, {"BOTFAC007"}});
        // ReadRerAreUtilitarios
        add({"ReadRerAreUtilitarios", "RerAre - Utilitarios", "Abertura novo ano, Facturacao", {"UTILFAC001"}, {"BotUtilFac001"}});
        add({"ReadRerAreUtilitarios", "RerAre - Utilitarios", "Abertura novo ano, C/Correntes", {"UTILFAC002"}, {"BotUtilFac002"}});
        add({"ReadRerAreUtilitarios", "SAT-T_PT", "Geracao de Ficheiro", {"SAFT001"}, {}});
        // ReadGtsTabelas
        const char *rc = "ReadGtsTabelas";
        const char *cc = "RerAre C/C - Clientes";
        add({rc, cc, "Parametros Gerais", {"TABCOBCLI001"}, {"BOTCOBCLI001"}});
        add({rc, cc, "Manutencao de C/Correntes", {"TABCOBCLI002"}, {"BOTCOBCLI002"}});
        add({rc, cc, "Recebimentos", {"TABCOBCLI003"}, {"BOTCOBCLI003"}});
        add({rc, cc, "Emissao Recibos", {"TABCOBCLI004"}, {"BOTCOBCLI004"}});
        add({rc, cc, "Diario Recebimentos", {"TABCOBCLI005"}, {"BOTCOBCLI005"}});
        add({rc, cc, "Eliminacao de Recibos", {"TABCOBCLI006"}, {"BOTCOBCLI006"}});
        add({rc, cc, "Relacao de Depositos", {"TABCOBCLI007"}, {"BOTCOBCLI007"}});
        add({rc, cc, "Emissao de Cartas", {"TABCOBCLI008"}, {"BOTCOBCLI008"}});
        add({rc, cc, "Consulta C/Correntes", {"TABCOBCLI009"}, {"BOTCOBCLI009"}});
        add({rc, cc, "Extracto de C/Corrente", {"TABCOBCLI010"}, {"BOTCOBCLI010"}});
        add({rc, cc, "Mapa de Saldos p/Idades", {"TABCOBCLI011"}, {"BOTCOBCLI011"}});
        add({rc, cc, "Consulta C/Corrente, todos Clientes", {"TABCOBCLI012"}, {"BOTCOBCLI012"}});
        add({rc, cc, "Analise de Saldos por Idades", {"TABCOBCLI013"}, {"BOTCOBCLI013"}});
        add({rc, cc, "Actualizacao Saldos p/ Idades", {"TABCOBCLIFRN001"}, {"BOTCOBCLIFRN001"}});
        // ReadGtsClientesAdiantamentos
        const char *ra = "ReadGtsClientesAdiantamentos";
        const char *ca = "RerAre C/C - Cli.adiantamentos";
        add({ra, ca, "Registo de Adiantamentos", {"TABCOBCLIADIANT001"}, {"BOTCOBCLIADIANT001"}});
        add({ra, ca, "Eliminacao Recibos", {"TABCOBCLIADIANT002"}, {"BOTCOBCLIADIANT002"}});
        add({ra, ca, "Emissao Recibos", {"TABCOBCLIADIANT003"}, {"BOTCOBCLIADIANT003"}});
        add({ra, ca, "Conciliacao de Documentos", {"TABCOBCLIADIANT004"}, {"BOTCOBCLIADIANT004"}});
        // ReadGtsFornecedoresAdiantamentos
        const char *rf = "ReadGtsFornecedoresAdiantamentos";
        const char *cf = "RerAre C/C - Frn.adiantamentos";
        add({rf, cf, "Registo de Adiantamentos", {"TABCOBFRNADIANT001"}, {"BOTCOBFRNADIANT001"}});
        add({rf, cf, "Eliminacao Av.Pagamento", {"TABCOBFRNADIANT002"}, {"BOTCOBFRNADIANT002"}});
        add({rf, cf, "Emissao Av.Pagamento", {"TABCOBFRNADIANT003"}, {"BOTCOBFRNADIANT003"}});
        add({rf, cf, "Conciliacao de Documentos", {"TABCOBFRNADIANT004"}, {"BOTCOBFRNADIANT004"}});
        // ReadGtsFrnTabelas
        const char *rs = "ReadGtsFrnTabelas";
        const char *cs = "RerAre C/C - Fornecedores";
        add({rs, cs, "Parametros Gerais", {"TABCOBFRN001"}, {"BOTCOBFRN001"}});
        add({rs, cs, "Manutencao de C/Correntes", {"TABCOBFRN002"}, {"BOTCOBFRN002"}});
        add({rs, cs, "Pagamentos", {"TABCOBFRN003"}, {"BOTCOBFRN003"}});
        add({rs, cs, "Eliminacao Pagamentos", {"TABCOBFRN004"}, {"BOTCOBFRN004"}});
        add({rs, cs, "Emissao Avisos Pagamento", {"TABCOBFRN005"}, {"BOTCOBFRN005"}});
        add({rs, cs, "Emissao de Cheques", {"TABCOBFRN006"}, {"BOTCOBFRN006"}});
        add({rs, cs, "Diario de Pagamentos", {"TABCOBFRN007"}, {"BOTCOBFRN007"}});
        add({rs, cs, "Mapa Retensao IRS", {"TABCOBFRN008"}, {"BOTCOBFRN008"}});
        add({rs, cs, "Relacao de Cheques Emitidos", {"TABCOBFRN009"}, {"BOTCOBFRN009"}});
        add({rs, cs, "Consulta C/Correntes", {"TABCOBFRN010"}, {"BOTCOBFRN010"}});
        add({rs, cs, "Extracto de C/Corrente", {"TABCOBFRN011"}, {"BOTCOBFRN011"}});
        add({rs, cs, "Mapa de Saldos por Idades", {"TABCOBFRN012"}, {"BOTCOBFRN012"}});
        add({rs, cs, "Analise de Saldos por Idades", {"TABCOBFRN013"}, {"BOTCOBFRN013"}});
        // ReadBancos
        const char *rb = "ReadBancos";
        const char *cb = "RerAre C/C - Bancos";
        add({rb, cb, "Parametros Gerais", {"TABBNC000"}, {"BOTBNC000"}});
        add({rb, cb, "Registo de Movimentos", {"TABBNC001"}, {"BOTBNC001"}});
        add({rb, cb, "Reconciliacao de Movimentos", {"TABBNC002"}, {"BOTBNC002"}});
        add({rb, cb, "Consulta Posicao Bancaria", {"TABBNC003"}, {"BOTBNC003"}});
        add({rb, cb, "Extracto de Conta", {"TABBNC004"}, {"BOTBNC004"}});
        add({rb, cb, "Consulta de Cativos", {"TABBNC005"}, {"BOTBNC005"}});
        // Commands that open data screens or copy whole databases are not left to everybody:
        // customers' entities and articles follow their catalogue programs, the backup its own.
        add({"ReadRerAreTabelas", ct, "Entidades", {"GesTab010"}, {"BotGes010"}});
        add({"ReadRerAreTabelas", ct, "Artigos", {"GesTab011"}, {"BotGes011"}});
        add({"ReadUtilitarios", "Utilitarios", "Copias de Seguranca", {"DCpiasdeSegurana1"}, {}});
        return l;
    }();
    return pairs;
}

const QHash<QString, ControlAction> &actions()
{
    static const QHash<QString, ControlAction> map = [] {
        QHash<QString, ControlAction> m;
        const auto screen = [&m](std::initializer_list<const char *> controls, const char *form, bool dues = false) {
            for (const char *c : controls)
                m.insert(u(c), {Action::Screen, u(form), dues});
        };
        const auto pdf = [&m](const char *item, const char *button, const char *file) {
            m.insert(u(item), {Action::MemberPdf, u(file), false});
            m.insert(u(button), {Action::MemberPdf, u(file), false});
        };
        m.insert(QStringLiteral("Informacoes"), {Action::ReleaseNotes, QStringLiteral("Rudezo.pdf"), false});
        m.insert(QStringLiteral("DCpiasdeSegurana1"), {Action::Backup, QLatin1String(backup::formCode), false});
        m.insert(QStringLiteral("Sair1"), {Action::Exit, {}, false});

        // Club tables.
        screen({"TAB000", "BotTab000"}, "TFACF1000");
        screen({"TAB001", "BotTab001"}, "TFACF1001");
        screen({"TAB002", "BotTab002"}, "TFACF1002");
        screen({"TAB003", "BotTab003"}, "TFACF1003");
        screen({"TAB004", "BotTab004"}, "TFACF1004");
        screen({"TAB005", "BotTab005"}, "TFACF1005");
        screen({"TAB006", "BotTab006"}, "TFACF1006");
        screen({"TAB007", "BotTab007"}, "TFACF1007");
        screen({"TAB008", "BotTab008"}, "TFACF1008");
        screen({"TAB009", "BotTab009"}, "TFACF1009");
        screen({"TAB010", "BotTab010"}, "TFACF1010", true);
        screen({"TAB011", "BotTab011", "GesTab012", "BotGes012"}, "TFACF1011");
        screen({"TAB012", "BotTab012", "GesTab013", "BotGes013"}, "TFACF1012");
        screen({"BotTab012A", "GesTab014", "BotGes014"}, "TFACF1012A");   // the item TAB012A has no command
        screen({"TAB013", "BotTab013", "GesTab015", "BotGes015"}, "TFACF1013");
        // Member documents and member file.
        pdf("SOCN01", "BotFicN01", "N01.pdf");
        pdf("SOCM01", "BotFicM01", "M01.pdf");
        pdf("SOCM02", "BotFicM02", "M02.pdf");
        pdf("SOCN02", "BotFicN02", "N02.pdf");
        pdf("SOCN03", "BotFicN03", "N03.pdf");
        pdf("SOCM03", "BotFicM03", "M03.pdf");
        pdf("SOCM04", "BotFicM04", "M04.pdf");
        pdf("SOCM05", "BotFicM05", "M05.pdf");
        pdf("SOCM06", "BotFicM06", "M06.pdf");
        pdf("SOCM07", "BotFicM07", "M07.pdf");
        pdf("SOCN08", "BotFicN08", "N08.pdf");
        pdf("SOCM08", "BotFicM08", "M08.pdf");
        pdf("SOCM09", "BotFicM09", "M09.pdf");
        screen({"SOC001", "BotFic001"}, "TFACF1050");
        screen({"SOC003", "BotFic003"}, "TFACF1051");
        screen({"SOC004", "BotFic004"}, "TFACF1052");
        // Member current accounts.
        screen({"C01", "BotC01"}, "TFACF1065", true);
        screen({"C01A", "BotC01A"}, "TFACF1068");
        screen({"C02", "BotC02"}, "TFACF1060");
        screen({"C21", "BotC21"}, "TFACF1081");
        screen({"C15", "BotC15"}, "TFACF1067");
        screen({"C03", "BotC03"}, "TFACF1062");
        screen({"C04", "BotC04"}, "TFACF1063");
        screen({"C05", "BotC05"}, "TFACF1064");
        screen({"C06", "BotC06"}, "TFACF1066");
        screen({"C10", "BotC10"}, "TFACF1070");
        screen({"C11", "BotC11"}, "TFACF1071");
        screen({"C13", "BOTC13"}, "TFACF1073");
        screen({"C14", "BotC14"}, "TFACF1074");
        screen({"C12", "BotC12"}, "TFACF1072");
        screen({"C20", "BotC20"}, "TFACF1080");
        screen({"C99", "BotC99"}, "TFACF1079");
        // Reports and year end.
        screen({"R01", "BotR01"}, "TFACF1053");
        screen({"R02", "BotR02"}, "TFACF1082");
        screen({"U00", "BotU00"}, "TFACF1069");
        screen({"U01", "BotU01"}, "TFACF1076");
        screen({"U02", "BotU02"}, "TFACF1077");
        screen({"U03", "BotU03"}, "TFACF1078");

        // Commercial tables.
        screen({"GesTab000", "BotGes000"}, "TFACF000");
        screen({"GesTab016", "BotGes016"}, "TFACF013");
        screen({"GesTab017", "BotGes017"}, "TFACF014");
        screen({"GesTab001", "BotGes001"}, "TFACF003A");
        screen({"GesTab002", "BotGes002"}, "TFACF017");
        screen({"GesTab003", "BotGes003"}, "TFACF020");
        screen({"GesTab019", "BotGes019"}, "TFACF037");
        screen({"GesTab020", "BotGes020"}, "TFACF036");
        screen({"GesTab018", "BotGes018"}, "TFACF015");
        screen({"GesTab004", "BotGes004"}, "TFACF002");
        screen({"GesTab005", "BotGes005"}, "TFACF003");
        screen({"GesTab006", "BotGes006"}, "TFACF011");
        screen({"GesTab007", "BotGes007"}, "TFACF012");
        screen({"GesTab008", "BotGes008"}, "TFACF032");
        screen({"GesTab009", "BotGes009"}, "TFACF033");
        screen({"GesTab010", "BotGes010"}, "TFACF041");
        screen({"GesTab011", "BotGes011"}, "TFACF035");
        screen({"GesTab021", "BotGes021"}, "TFACF1014");
        screen({"GesTab021A", "BotGes021A"}, "TGTSF004");
        // Invoicing: "Notas de lançamento" opens the invoices from its button only; "Consulta de
        // Documentos" does nothing.
        screen({"TABFAC001", "BOTFAC001", "BOTFAC005"}, "TFACF101");
        screen({"TABFAC002", "BOTFAC002"}, "TFACF120");
        screen({"TABFAC004", "BOTFAC004"}, "TFACF104");
        screen({"TABFAC007", "BOTFAC007"}, "TFACF200");
        screen({"TABFAC003", "BOTFAC003"}, "TFACF103");
        // Customer and supplier current accounts.
        const char *cli[] = {"TGTSF000", "TGTSF010", "TGTSF012", "TGTSF014", "TGTSF015", "TGTSF013", "TGTSF047",
                             "TGTSF018", "TGTSF031", "TGTSF041", "TGTSF045", "TGTSF032", "TGTSF043"};
        for (int i = 0; i < 13; ++i) {
            const QString n = QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'));
            m.insert(QStringLiteral("TABCOBCLI") + n, {Action::Screen, u(cli[i]), false});
            m.insert(QStringLiteral("BOTCOBCLI") + n, {Action::Screen, u(cli[i]), false});
        }
        const char *frn[] = {"TGTSF003", "TGTSF050", "TGTSF051", "TGTSF052", "TGTSF055", "TGTSF077", "TGTSF057",
                             "TGTSF057A", "TGTSF058", "TGTSF053", "TGTSF071", "TGTSF075", "TGTSF073"};
        for (int i = 0; i < 13; ++i) {
            const QString n = QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'));
            m.insert(QStringLiteral("TABCOBFRN") + n, {Action::Screen, u(frn[i]), false});
            m.insert(QStringLiteral("BOTCOBFRN") + n, {Action::Screen, u(frn[i]), false});
        }
        screen({"TABCOBCLIFRN001", "BOTCOBCLIFRN001"}, "TGTSF900");
        // Advances.
        const char *acli[] = {"TGTSF024", "TGTSF025", "TGTSF023", "TGTSF027"};
        const char *afrn[] = {"TGTSF060", "TGTSF063", "TGTSF061", "TGTSF064"};
        for (int i = 0; i < 4; ++i) {
            const QString n = QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'));
            m.insert(QStringLiteral("TABCOBCLIADIANT") + n, {Action::Screen, u(acli[i]), false});
            m.insert(QStringLiteral("BOTCOBCLIADIANT") + n, {Action::Screen, u(acli[i]), false});
            m.insert(QStringLiteral("TABCOBFRNADIANT") + n, {Action::Screen, u(afrn[i]), false});
            m.insert(QStringLiteral("BOTCOBFRNADIANT") + n, {Action::Screen, u(afrn[i]), false});
        }
        // Banks.
        const char *bnc[] = {"TGTSF300", "TGTSF303", "TGTSF305", "TGTSF309", "TGTSF304", "TGTSF306"};
        for (int i = 0; i < 6; ++i) {
            const QString n = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
            m.insert(QStringLiteral("TABBNC") + n, {Action::Screen, u(bnc[i]), false});
            m.insert(QStringLiteral("BOTBNC") + n, {Action::Screen, u(bnc[i]), false});
        }
        // Utilities and SAF-T.
        screen({"UTILFAC001", "BotUtilFac001"}, "TFACF905");
        screen({"UTILFAC002", "BotUtilFac002"}, "TGTSF902");
        screen({"SAFT001"}, "TFACF920");
        return m;
    }();
    return map;
}

ControlAction actionOf(const QString &control)
{
    return actions().value(control);
}

QHash<QString, bool> grantStates()
{
    // Grants read once per run are looked up pair by pair; without them the user's rows are
    // read in one statement rather than one per pair.
    QHash<QString, bool> userRows;   // CAPITULO|PROGRAMA -> ACEDER is not "N"
    const bool cached = rights::grantsLoaded();
    if (!cached) {
        QSqlQuery q = db::exec(db::general(),
                               QStringLiteral("SELECT CAPITULO, PROGRAMA, ACEDER FROM APLICACAODET "
                                              "WHERE APLICACAO = :A AND UTIL = :U"),
                               {{QStringLiteral(":A"), session::CodAplicacao}, {QStringLiteral(":U"), session::UtilActual}});
        while (q.next())
            userRows.insert(q.value(0).toString().trimmed() + QLatin1Char('|') + q.value(1).toString().trimmed(),
                            q.value(2).toString().trimmed().compare(QLatin1String("N"), Qt::CaseInsensitive) != 0);
    }
    QHash<QString, bool> states;
    for (const GrantPair &p : grantPairs()) {
        bool on;
        if (cached) {
            on = rights::menuAccess(p.capitulo, p.programa);
        } else {
            session::CapituloActual = p.capitulo;
            on = userRows.value(p.capitulo + QLatin1Char('|') + p.programa, false);
        }
        for (const QString &c : p.items)
            states.insert(c, on);
        for (const QString &c : p.buttons)
            states.insert(c, on);
    }
    return states;
}

namespace {
// The file of that name in the folder, its name compared without regard to case; empty when
// there is none.
QString findNoCase(const QString &folder, const QString &file)
{
    const QDir dir(folder);
    if (!dir.exists())
        return {};
    const QFileInfo exact(dir.filePath(file));
    if (exact.isFile())
        return exact.absoluteFilePath();
    for (const QFileInfo &fi : dir.entryInfoList(QDir::Files))
        if (fi.fileName().compare(file, Qt::CaseInsensitive) == 0)
            return fi.absoluteFilePath();
    return {};
}

// Only a plain file name ("N01.pdf") is looked up; anything with a folder in it is refused.
bool plainName(const QString &file)
{
    return !file.isEmpty() && !file.contains(QLatin1Char('/')) && !file.contains(QLatin1Char('\\'))
           && file != QLatin1String("..") && file != QLatin1String(".");
}

QString pdfIn(const char *mainFolder, const char *spareFolder, const QString &file)
{
    if (!plainName(file))
        return {};
    const QString found = findNoCase(folderPath(QString::fromLatin1(mainFolder)), file);
    if (!found.isEmpty())
        return found;
    return folderPath(QString::fromLatin1(spareFolder)) + file;
}
} // namespace

QString memberPdfPath(const QString &file)
{
    return pdfIn("C:\\Velmorad\\Programas\\Socios\\Pdf\\", "X:\\Programas\\Socios\\Pdf\\", file);
}

QString releaseNotesPath()
{
    return pdfIn("C:\\Velmorad\\Programas\\Pdf\\", "X:\\Programas\\Pdf\\", QStringLiteral("Rudezo.pdf"));
}

} // namespace rz::shell::menu
