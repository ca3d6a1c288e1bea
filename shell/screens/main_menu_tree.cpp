// The main menu's menu bars and notebook pages: what they hold and how they are built.
#include "main_menu.h"
#include "main_menu_parts.h"

#include "database_backup.h"
#include "platform/core/db.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/core/settings.h"
#include "platform/ui/messages.h"
#include "shell/rules/catalogue.h"
#include "shell/rules/menu_session.h"
#include "shell/screens/command_registry.h"

#include "shell/screens/password_change.h"
#include "shell/screens/version_upgrade.h"

#include "platform/ui/desktop.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>
#include <functional>
#include <vector>


namespace rz::shell {

using namespace mainmenu;

namespace {

// The menus, as the user sees them. name "-" is a separator; an entry with children is a
// sub-menu; an entry whose name starts with "#" is a heading without command.
struct Node {
    const char *name;
    const char *caption;
    std::vector<Node> children = {};
};

const std::vector<Node> &clubMenu()
{
    static const std::vector<Node> m = {
        {"MenuGeral", "&A - Geral",
         {{"Actualizacoes", "&B - Procurar Actualizações"},
          {"Informacoes", "&C -Informação s/ últimas alterações"},
          {"DCpiasdeSegurana1", "&D - Cópias de Segurança"},
          {"-", ""},
          {"Sair1", "&Z - Sair"}}},
        {"MenuTabelas", "&B - Tabelas",
         {{"TAB000", "&A - Parâmetros Gerais"},
          {"TAB001", "&B - Categorias"},
          {"TAB002", "&C - Modos e Admissão"},
          {"TAB003", "&D - Situação"},
          {"TAB004", "&E - Países"},
          {"TAB005", "&F - Áreas/Zonas Geográficas"},
          {"TAB006", "&G - Distrito/Província/Estado"},
          {"TAB007", "&H - Códigos Postais"},
          {"TAB008", "&I - Orgãos Sociais"},
          {"TAB009", "&J - Jóias"},
          {"TAB010", "&K - Quotas"},
          {"-", ""},
          {"TAB011", "&L - Bancos"},
          {"TAB012", "&M - Tipos de Recebimentos"},
          {"TAB012A", ""},
          {"TAB013", "&N - Tipos de Movimentos (Bancos) "}}},
        {"MenuFichas", "&U - Fichas de Sócios",
         {{"#Minutas", "               M i n u t a s"},
          {"SOCN01", "&A -Admissão a Sócio - Normas "},
          {"SOCM01", "&B - Admissão a Sócio - Proposta "},
          {"SOCM02", "&C - Actualização da \"Ficha de Sócio\" "},
          {"SOCN02", "&D - Cartão de Sócio - Normas "},
          {"SOCN03", "&E - Suspensão - Normas "},
          {"SOCM03", "&F - Suspensão - Pedido"},
          {"SOCM04", "&G -Suspensão - Interrupção "},
          {"SOCM05", "&H - Passagem a Sócio Efectivo (Eventual, Filho ou Ex-Cônjuge) "},
          {"SOCM06", "&J -Pedido de Demissão "},
          {"SOCM07", "&K -Procuração para representação em Assembleia Geral "},
          {"SOCN08", "&L -Cedência das Instalações - Normas "},
          {"SOCM08", "&M -Cedência das Instalações - Pedido "},
          {"SOCM09", "&N - Comunicação com a Direcção "},
          {"-", ""},
          {"SOC001", "&O - Ficha de Sócio"},
          {"SOC003", "&P - Listagem de Sócios"},
          {"SOC004", "&Q - Atribuição de Palavra-Passe"}}},
        {"MenuCCorrentes", "&C/Correntes",
         {{"C01", "&A - Lançamento automático de  Quotas"},
          {"C01A", "&B - Notificação do Lançamento de Quotas ..."},
          {"-", ""},
          {"C02", "&C - Manutenção de C/Correntes"},
          {"C21", "&D - Emissão de Notas de Crédito"},
          {"C15", "&E - Diário de Facturação "},
          {"-", ""},
          {"C03", "&F - Recebimentos"},
          {"C04", "&G - Emissão de Recibos"},
          {"C05", "&H - Diário de Recebimentos"},
          {"C06", "&I - Eliminação de Recibos"},
          {"-", ""},
          {"C10", "&J -Consulta C/Corrente de Sócios"},
          {"C11", "&K - Emissão Extracto C/C de Sócios"},
          {"C13", "&L - Mapa de Saldos por Idades"},
          {"C14", "&M - Consulta C/Correntes, todos os Sócios"},
          {"C12", "&N - Análise de Saldos por Idades"},
          {"C20", "&O - Emissão de Cartas de Cobrança"},
          {"-", ""},
          {"C99", "&P - Actualização de Saldos por Idades"}}},
        {"MenuCirculares", "C - Circulares &Automáticas",
         {{"A1", "&A - Factura/Recibo da Quota/Jóia"},
          {"A2", "&B - Circular 2"},
          {"A3", "&C - Circular 3"},
          {"A4", "&D - Circular 4"},
          {"A5", "&E - Circular 5"},
          {"A6", "&F - Circular 6"},
          {"A7", "&G - COMUNICAÇÂO da demissão por atraso na liquidação da jóia/quota"}}},
        {"MenuRelatorios", "&R - Relatórios",
         {{"R01", "&A - Sócios Suspensos"}, {"R02", "&B - Movimentação com Sócios"}}},
        {"MenuAnalises", "&N - Análises", {}},
        {"MenuFechoAno", "&X - Fecho Ano",
         {{"U00", "&A - Desactivação de Sócios (C/Corrente em Atraso)"},
          {"U01", "&B - Desactivação de Filhos de Sócios"},
          {"U02", "&C - Desactivação de Sócios Eventuais"},
          {"U03", "&D - Reactivação de Sócios Suspensos"}}},
    };
    return m;
}

const std::vector<Node> &commercialMenu()
{
    static const std::vector<Node> m = {
        {"MenuGesTabelas", "&T - Tabelas",
         {{"GesTab000", "&A - Parâmetros Gerais"},
          {"MenuTerceiros", "&B - Tabelas para Terceiros",
           {{"GesTab016", "&A - Classificação de Clientes"},
            {"GesTab017", "&B - Classificação de Fornecedores"},
            {"GesTab001", "&C - Condições de Pagamento"},
            {"GesTab002", "&D - Metodos de Expedição"},
            {"GesTab003", "&E - Viaturas"},
            {"GesTab019", "&F - Locais de carga"},
            {"GesTab020", "&G - Locais de Descarga"}}},
          {"MenuArtigos", "&C - Tabelas para Artigos",
           {{"GesTab018", "&A - Classificação de Artigos"},
            {"GesTab004", "&B - Descontos de Mercadorias"},
            {"GesTab005", "&C - I.V.A."},
            {"GesTab006", "&D - Famílias"},
            {"GesTab007", "&E - Sub-Famílias"}}},
          {"GesTab008", "&D - Clientes"},
          {"GesTab009", "&E - Fornecedores"},
          {"GesTab010", "&F - Entidades"},
          {"GesTab011", "&G - Artigos"},
          {"-", ""},
          {"#GesTabTes", "Tabelas para Tesouraria"},
          {"GesTab012", "&H - Bancos"},
          {"GesTab021", "&I - TP. Documentos, Clientes"},
          {"GesTab021A", "&j - TP. Documentos, Fornecedores"},
          {"GesTab013", "&K - Tipos de Recebimentos"},
          {"GesTab014", "&L - Tipos de Pagamentos"},
          {"GesTab015", "&M - Tipos de Movimentos (Bancos)"}}},
        {"MenuFacturacao", "&F - Facturação",
         {{"TABFAC001", "&A - Facturacao"},
          {"TABFAC002", "&B - Emissão de Facturação"},
          {"TABFAC004", "&C - Avisos de Lançamento"},
          {"TABFAC005", "&D - Notas de lançamento"},
          {"TABFAC006", "&E - Consulta de Documentos"},
          {"TABFAC007", "&F - Diário de Facturação"},
          {"TABFAC003", "&G - Elaboração de Guias de Remessa"}}},
        {"MenuGesCCorrentes", "&C - C/Correntes",
         {{"MenuCobClientes", "&1 - Clientes ",
           {{"TABCOBCLI001", "&A - Parâmetros Gerais"},
            {"TABCOBCLI002", "&B - Manutenção de C/Correntes"},
            {"TABCOBCLI003", "&C - Recebimentos"},
            {"TABCOBCLI004", "&D - Emissão de Recibos"},
            {"TABCOBCLI005", "&E - Diário de Recebimentos"},
            {"TABCOBCLI006", "&F - Eliminação de Recibos"},
            {"TABCOBCLI007", "&G - Relação de Depósitos"},
            {"TABCOBCLI008", "&H - Emissão de Cartas à Cobrança"},
            {"TABCOBCLI009", "&I - Consulta de C/Corrente p/Cliente"},
            {"TABCOBCLI010", "&J - Emissão de Extracto C/Corrente"},
            {"TABCOBCLI011", "&K - Mapa de Saldos p/Idades"},
            {"TABCOBCLI012", "&L - Consulta C/Correntes - Todos os Clientes"},
            {"TABCOBCLI013", "&M - Análise de Saldos por Idades"}}},
          {"MenuCobFornecedores", "&2 - Fornecedores",
           {{"TABCOBFRN001", "&A - Parâmetros Gerais"},
            {"TABCOBFRN002", "&B - Manutenção de C/Correntes"},
            {"TABCOBFRN003", "&C - Pagamentos"},
            {"TABCOBFRN004", "&D - Eliminação de Pagamentos"},
            {"TABCOBFRN005", "&E - Emissão de Av. de Pagamento"},
            {"TABCOBFRN006", "&F - Emissão de Cheques"},
            {"TABCOBFRN007", "&G - Diário de Pagamentos"},
            {"TABCOBFRN008", "&H - Mapa de Retensão do IRS"},
            {"TABCOBFRN009", "&I - Relação de Cheques Emitidos"},
            {"TABCOBFRN010", "&J - Consulta C/C por Fornecedor"},
            {"TABCOBFRN011", "&K - Emissão Extracto de C/C"},
            {"TABCOBFRN012", "&L - Mapa de Saldos por Idades"},
            {"TABCOBFRN013", "&M - Análise de Saldos por Idades"}}},
          {"TABCOBCLIFRN001", "&3-  Actualização Saldos por Idades"}}},
        {"MenuAdiantamentos", "C/Correntes (Adiantamentos)",
         {{"MenuAdiantClientes", "&1 - Clientes",
           {{"TABCOBCLIADIANT001", "&A - Registo de Adiantamentos"},
            {"TABCOBCLIADIANT002", "&B - Eliminação de Recibos"},
            {"TABCOBCLIADIANT003", "&C - Emissão de Recibos"},
            {"TABCOBCLIADIANT004", "&D - Conciliação de Documentos"}}},
          {"MenuAdiantFornecedores", "&2 - Fornecedores",
           {{"TABCOBFRNADIANT001", "&A - Registo de Adiantamentos"},
            {"TABCOBFRNADIANT002", "&B - Eliminação de Avisos de Pagamento"},
            {"TABCOBFRNADIANT003", "&C - Emissão de Avisos de Pagamento"},
            {"TABCOBFRNADIANT004", "&D - Conciliação de Documentos"}}}}},
        {"MenuBancos", "&B - Bancos",
         {{"TABBNC000", "&A - Parâmetros Gerais"},
          {"TABBNC001", "&B - Registo de Movimentos"},
          {"TABBNC002", "&C - Reconciliação de Movimentos"},
          {"TABBNC003", "&D - Consulta Posição Bancária"},
          {"TABBNC004", "&E - Extracto de Conta"},
          {"TABBNC005", "&F - Consulta de Movimentos Cativos"}}},
        {"MenuGesRelatorios", "&R - Relatórios", {}},
        {"MenuUtilitarios", "&X - Utilitários",
         {{"UTILFAC001", "Abertura novo ano, Facturação"}, {"UTILFAC002", "Abertura novo ano, C/Correntes"}}},
        {"SAFT001", "&Z - SAF-T_PT"},
    };
    return m;
}

// The notebooks' pages: groups of buttons.
struct Btn {
    const char *name;
    const char *caption;
};
struct Group {
    const char *title;
    std::vector<Btn> buttons;
};
struct Page {
    const char *title;
    std::vector<Group> groups;
};

const std::vector<Page> &clubPages()
{
    static const std::vector<Page> p = {
        {"Tabelas",
         {{"Sócios",
           {{"BotTab000", "Parâmetros Gerais"}, {"BotTab001", "Categorias"}, {"BotTab002", "Modos de Admissão"},
            {"BotTab003", "Situação"}, {"BotTab004", "Países"}, {"BotTab005", "Áreas/Zonas Geográficas"},
            {"BotTab006", "Distrito/Província/Estado"}, {"BotTab007", "Códigos Postais"},
            {"BotTab008", "Orgãos Sociais"}, {"BotTab009", "Jóias"}, {"BotTab010", "Quotas"}}},
          {"Tesouraria",
           {{"BotTab011", "Bancos"}, {"BotTab012", "Tipos de Recebimentos"}, {"BotTab012A", "Tipos de Pagamentos"},
            {"BotTab013", "Tipos de Movimentos (Bancos)"}}}}},
        {"Fichas de Sócios",
         {{"Sócios",
           {{"BotFic001", "Ficha de Sócio"}, {"BotFic003", "Listagem de Sócios"},
            {"BotFic004", "Atribuição de Palavra-Passe"}}},
          {"Minutas",
           {{"BotFicN01", "Admissão a Sócio - Normas"}, {"BotFicM01", "Admissão a Sócio - Proposta"},
            {"BotFicM02", "Actualização da Ficha de Sócio"}, {"BotFicN02", "Cartão de Sócio - Normas"},
            {"BotFicN03", "Suspensão - Normas"}, {"BotFicM03", "Suspensão - Pedido"},
            {"BotFicM04", "Suspensão - Interrupção"}, {"BotFicM05", "Passagem a Sócio Efectivo"},
            {"BotFicM06", "Pedido de Demissão"}, {"BotFicM07", "Procuração para Assembleia Geral"},
            {"BotFicN08", "Cedência das Instalações - Normas"}, {"BotFicM08", "Cedência das Instalações - Pedido"},
            {"BotFicM09", "Comunicação com a Direcção"}}}}},
        {"C/Correntes",
         {{"Quotas", {{"BotC01", "Lançamento automático de Quotas"}, {"BotC01A", "Notificação do Lançamento de Quotas"}}},
          {"Documentos",
           {{"BotC02", "Manutenção de C/Correntes"}, {"BotC21", "Emissão de Notas de Crédito"},
            {"BotC15", "Diário de Facturação"}}},
          {"Recebimentos",
           {{"BotC03", "Recebimentos"}, {"BotC04", "Emissão de Recibos"}, {"BotC05", "Diário de Recebimentos"},
            {"BotC06", "Eliminação de Recibos"}}},
          {"Consultas e Mapas",
           {{"BotC10", "Consulta C/Corrente de Sócios"}, {"BotC11", "Emissão Extracto C/C de Sócios"},
            {"BOTC13", "Mapa de Saldos por Idades"}, {"BotC14", "Consulta C/Correntes, todos os Sócios"},
            {"BotC12", "Análise de Saldos por Idades"}, {"BotC20", "Emissão de Cartas de Cobrança"},
            {"BotC99", "Actualização de Saldos por Idades"}}}}},
        {"Circulares Automáticas",
         {{"",
           {{"BotA1", "Factura/Recibo da Quota/Jóia"}, {"BotA2", "Circular 2"}, {"BotA3", "Circular 3"},
            {"BotA4", "Circular 4"}, {"BotA5", "Circular 5"}, {"BotA6", "Circular 6"},
            {"BotA7", "Demissão por atraso na jóia/quota"}}}}},
        {"Relatórios", {{"", {{"BotR01", "Sócios Suspensos"}, {"BotR02", "Movimentação com Sócios"}}}}},
        {"Análises", {}},
        {"Fecho Ano",
         {{"",
           {{"BotU00", "Desactivação de Sócios (C/Corrente em Atraso)"},
            {"BotU01", "Desactivação de Filhos de Sócios"}, {"BotU02", "Desactivação de Sócios Eventuais"},
            {"BotU03", "Reactivação de Sócios Suspensos"}}}}},
    };
    return p;
}

const std::vector<Page> &commercialPages()
{
    static const std::vector<Page> p = {
        {"Tabelas",
         {{"Geral",
           {{"BotGes000", "Parâmetros Gerais"}, {"BotGes008", "Clientes"}, {"BotGes009", "Fornecedores"},
            {"BotGes010", "Entidades"}, {"BotGes011", "Artigos"}}},
          {"Tabelas para Terceiros",
           {{"BotGes016", "Classificação de Clientes"}, {"BotGes017", "Classificação de Fornecedores"},
            {"BotGes001", "Condições de Pagamento"}, {"BotGes002", "Metodos de Expedição"}, {"BotGes003", "Viaturas"},
            {"BotGes019", "Locais de Carga"}, {"BotGes020", "Locais de Descarga"}}},
          {"Tabelas para Artigos",
           {{"BotGes018", "Classificação de Artigos"}, {"BotGes004", "Descontos de Mercadorias"},
            {"BotGes005", "I.V.A."}, {"BotGes006", "Famílias"}, {"BotGes007", "Sub-Famílias"}}},
          {"Tabelas para Tesouraria",
           {{"BotGes012", "Bancos"}, {"BotGes021", "TP. Documentos, Clientes"},
            {"BotGes021A", "TP. Documentos, Fornecedores"}, {"BotGes013", "Tipos de Recebimentos"},
            {"BotGes014", "Tipos de Pagamentos"}, {"BotGes015", "Tipos de Movimentos (Bancos)"}}}}},
        {"Facturação",
         {{"",
           {{"BOTFAC001", "Facturação"}, {"BOTFAC002", "Emissão de Facturação"}, {"BOTFAC004", "Avisos de Lançamento"},
            {"BOTFAC005", "Notas de Lançamento ...... "}, {"BOTFAC006", "Consulta de Documentos"},
            {"BOTFAC007", "Diário de Facturação"}, {"BOTFAC003", "Guias de Remessa e Transporte"}}}}},
        {"C/Correntes",
         {{"Clientes",
           {{"BOTCOBCLI001", "Parâmetros Gerais"}, {"BOTCOBCLI002", "Manutenção de C/Correntes"},
            {"BOTCOBCLI003", "Recebimentos"}, {"BOTCOBCLI004", "Emissão de Recibos"},
            {"BOTCOBCLI005", "Diário de Recebimentos"}, {"BOTCOBCLI006", "Eliminação de Recibos"},
            {"BOTCOBCLI007", "Relação de Depósitos"}, {"BOTCOBCLI008", "Emissão de Cartas à Cobrança"},
            {"BOTCOBCLI009", "Consulta de C/Corrente p/Cliente"}, {"BOTCOBCLI010", "Emissão de Extracto C/Corrente"},
            {"BOTCOBCLI011", "Mapa de Saldos p/Idades"}, {"BOTCOBCLI012", "Consulta C/Correntes - Todos"},
            {"BOTCOBCLI013", "Análise de Saldos por Idades"}}},
          {"Fornecedores",
           {{"BOTCOBFRN001", "Parâmetros Gerais"}, {"BOTCOBFRN002", "Manutenção de C/Correntes"},
            {"BOTCOBFRN003", "Pagamentos"}, {"BOTCOBFRN004", "Eliminação de Pagamentos"},
            {"BOTCOBFRN005", "Emissão de Av. de Pagamento"}, {"BOTCOBFRN006", "Emissão de Cheques"},
            {"BOTCOBFRN007", "Diário de Pagamentos"}, {"BOTCOBFRN008", "Mapa de Retensão do IRS"},
            {"BOTCOBFRN009", "Relação de Cheques Emitidos"}, {"BOTCOBFRN010", "Consulta C/C por Fornecedor"},
            {"BOTCOBFRN011", "Emissão Extracto de C/C"}, {"BOTCOBFRN012", "Mapa de Saldos por Idades"},
            {"BOTCOBFRN013", "Análise de Saldos por Idades"}}},
          {"Clientes e Fornecedores", {{"BOTCOBCLIFRN001", "Actualização Saldos por Idades"}}}}},
        {"C/Correntes (Adiantamentos)",
         {{"Clientes",
           {{"BOTCOBCLIADIANT001", "Registo de Adiantamentos"}, {"BOTCOBCLIADIANT002", "Eliminação de Recibos"},
            {"BOTCOBCLIADIANT003", "Emissão de Recibos"}, {"BOTCOBCLIADIANT004", "Conciliação de Documentos"}}},
          {"Fornecedores",
           {{"BOTCOBFRNADIANT001", "Registo de Adiantamentos"},
            {"BOTCOBFRNADIANT002", "Eliminação de Avisos de Pagamento"},
            {"BOTCOBFRNADIANT003", "Emissão de Avisos de Pagamento"},
            {"BOTCOBFRNADIANT004", "Conciliação de Documentos"}}}}},
        {"Bancos",
         {{"",
           {{"BOTBNC000", "Parâmetros Gerais"}, {"BOTBNC001", "Registo de Movimentos"},
            {"BOTBNC002", "Reconciliação de Movimentos"}, {"BOTBNC003", "Consulta Posição Bancária"},
            {"BOTBNC004", "Extracto de Conta"}, {"BOTBNC005", "Consulta de Movimentos Cativos"}}}}},
        {"Relatórios", {}},
        {"Utilitários",
         {{"", {{"BotUtilFac001", "Abertura novo ano, Facturação"}, {"BotUtilFac002", "Abertura novo ano, C/Correntes"}}}}},
    };
    return p;
}

} // namespace

void MainMenuScreen::buildMenus()
{
    const auto build = [this](QMenuBar *bar, const std::vector<Node> &nodes) {
        std::function<void(QMenu *, const std::vector<Node> &)> fill = [&](QMenu *menu, const std::vector<Node> &list) {
            for (const Node &n : list) {
                const QString name = u(n.name);
                if (name == QLatin1String("-")) {
                    menu->addSeparator();
                } else if (!n.children.empty()) {
                    QMenu *sub = menu->addMenu(u(n.caption));
                    sub->setObjectName(name);
                    sub->setToolTipsVisible(true);
                    fill(sub, n.children);
                } else if (name.startsWith(QLatin1Char('#'))) {
                    QAction *h = menu->addAction(u(n.caption));
                    h->setObjectName(name.mid(1));
                    h->setEnabled(false);
                    QFont f = h->font();
                    f.setBold(true);
                    h->setFont(f);
                } else {
                    QAction *a = menu->addAction(u(n.caption));
                    a->setObjectName(name);
                    if (u(n.caption).isEmpty())
                        a->setVisible(false);   // an item without caption and without command
                    items_.insert(name, a);
                    connect(a, &QAction::triggered, this, [this, name] { runCommand(name); });
                }
            }
        };
        for (const Node &top : nodes) {
            const QString name = u(top.name);
            if (top.children.empty() && name.startsWith(QLatin1String("SAFT"))) {
                QAction *a = bar->addAction(u(top.caption));
                a->setObjectName(name);
                items_.insert(name, a);
                connect(a, &QAction::triggered, this, [this, name] { runCommand(name); });
                continue;
            }
            QMenu *m = bar->addMenu(u(top.caption));
            m->setObjectName(name);
            m->setToolTipsVisible(true);
            fill(m, top.children);
            if (top.children.empty())
                m->menuAction()->setEnabled(false);   // present, nothing in it yet
        }
    };
    MenuRudezo = new QMenuBar(this);
    MenuRudezo->setObjectName(QStringLiteral("MenuRudezo"));
    MenuRudezo->setNativeMenuBar(false);
    build(MenuRudezo, clubMenu());
    MenuGestCom = new QMenuBar(this);
    MenuGestCom->setObjectName(QStringLiteral("MenuGestCom"));
    MenuGestCom->setNativeMenuBar(false);
    build(MenuGestCom, commercialMenu());
}

void MainMenuScreen::buildNotebooks()
{
    const auto build = [this](QTabWidget *nb, const std::vector<Page> &pages) {
        for (const Page &page : pages) {
            auto *scroll = new QScrollArea(nb);
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            auto *content = new QWidget(scroll);
            auto *lay = new QVBoxLayout(content);
            lay->setContentsMargins(8, 8, 8, 8);
            lay->setSpacing(8);
            if (page.groups.empty()) {
                auto *none = new QLabel(u("Sem opções disponíveis."), content);
                none->setEnabled(false);
                lay->addWidget(none);
            }
            for (const Group &g : page.groups) {
                QWidget *box = content;
                QGridLayout *grid = nullptr;
                if (*g.title) {
                    auto *gb = new QGroupBox(u(g.title), content);
                    box = gb;
                    grid = new QGridLayout(gb);
                    lay->addWidget(gb);
                } else {
                    auto *w = new QWidget(content);
                    box = w;
                    grid = new QGridLayout(w);
                    grid->setContentsMargins(0, 0, 0, 0);
                    lay->addWidget(w);
                }
                grid->setHorizontalSpacing(6);
                grid->setVerticalSpacing(4);
                int i = 0;
                for (const Btn &b : g.buttons) {
                    const QString name = u(b.name);
                    auto *pb = new QPushButton(u(b.caption), box);
                    pb->setObjectName(name);
                    pb->setAutoDefault(false);
                    pb->setMinimumHeight(28);
                    pb->setMinimumWidth(60);
                    pb->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
                    pb->setCursor(Qt::PointingHandCursor);
                    pb->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding-left: 8px; }"));
                    buttons_.insert(name, pb);
                    connect(pb, &QPushButton::clicked, this, [this, name] { runCommand(name); });
                    // The classification buttons show the captions chosen in the commercial parameters.
                    QLabel **design = name == QLatin1String("BotGes016")   ? &Label_ClasCliDesign
                                      : name == QLatin1String("BotGes017") ? &Label_ClasFrnDesign
                                      : name == QLatin1String("BotGes018") ? &Label_ClasArtgDesign
                                                                           : nullptr;
                    if (design) {
                        auto *cell = new QWidget(box);
                        auto *cl = new QHBoxLayout(cell);
                        cl->setContentsMargins(0, 0, 0, 0);
                        cl->addWidget(pb, 1);
                        *design = new QLabel(cell);
                        (*design)->setObjectName(name == QLatin1String("BotGes016")   ? QStringLiteral("Label_ClasCliDesign")
                                                 : name == QLatin1String("BotGes017") ? QStringLiteral("Label_ClasFrnDesign")
                                                                                      : QStringLiteral("Label_ClasArtgDesign"));
                        (*design)->setStyleSheet(QStringLiteral("color: rgb(0,64,128); font-style: italic;"));
                        cl->addWidget(*design);
                        grid->addWidget(cell, i / 2, i % 2);
                    } else {
                        grid->addWidget(pb, i / 2, i % 2);
                    }
                    ++i;
                }
                grid->setColumnStretch(0, 1);
                grid->setColumnStretch(1, 1);
            }
            lay->addStretch(1);
            scroll->setWidget(content);
            nb->addTab(scroll, u(page.title));
        }
    };
    NB = new QTabWidget(this);
    NB->setObjectName(QStringLiteral("NB"));
    build(NB, clubPages());
    NBRerAre = new QTabWidget(this);
    NBRerAre->setObjectName(QStringLiteral("NBRerAre"));
    build(NBRerAre, commercialPages());
}

} // namespace rz::shell
