/*
 * Holds both programs' menus as one flat table and the notebook pages that show the same commands
 * as buttons. A row names its parent menu, so the tree is rebuilt from those names; MenuRudezo and
 * MenuGestCom are the two roots, which appear only as parents. menu_commands.cpp reads the rows to
 * build its grants and actions, and the pages refer to rows by button name, which entryOfButton()
 * resolves. Names are matched as exact text throughout, so a key, button or grant changed in one
 * place must be changed wherever it is repeated.
 */
#include "menu_entries.h"

#include <QHash>
#include <iterator>

#include "shell/rules/form_codes.h"

namespace rz::shell::menu {

// Tests the row's own key, not its parent: "MenuTabelas" is a submenu, while "TAB001", whose
// parent is MenuTabelas, is not. The match is on case and on the start of the key, so the key of a
// plain item must not begin with "Menu". A submenu may have no rows under it, as MenuAnalises and
// MenuGesRelatorios do.
bool MenuEntry::isMenu() const { return QByteArray(key).startsWith("Menu"); }
// Every separator has this same key, so a key does not identify a row by itself and a lookup by
// key must leave separators out. They do not disturb the tables of menu_commands.cpp: with no
// grant and no command, grantPairs() and actions() pass over them.
bool MenuEntry::isSeparator() const { return QByteArray(key) == "-"; }
// A heading is a caption inside a menu, such as "#Minutas" above the PDF forms or "#GesTabTes"
// above the treasury tables. It has neither grant nor command, so it never gets an action or an
// enabled state; whoever builds the menu has to recognise it here and not treat it as an item to
// click.
bool MenuEntry::isHeading() const { return QByteArray(key).startsWith('#'); }

namespace {

// A command for both the item and the button of its row, because buttonOnly is false: actions()
// then enters both names with the same target. Pass duesRecheck as true only where the screen can
// change what the pending-dues notice reports; the rows of dues (TAB010) and of duesLaunch (C01)
// do so. The form must come from forms::, since the same text is the key under which the screen is
// known elsewhere. The function is constexpr because kEntries is.
constexpr Command screen(const char *form, bool duesRecheck = false) { return {Action::Screen, form, duesRecheck, false}; }
// The same as screen() but for the button alone: actions() leaves the item's key out. So
// actionOf("TAB012A") gives Action::None, while actionOf("BotTab012A") gives the screen
// "TFACF1012A". The grant is not affected: grantPairs() still lists both the item and the button,
// and grantStates() gives both a state. A row using this must name a button, or nothing would
// carry its command.
constexpr Command buttonScreen(const char *form) { return {Action::Screen, form, false, true}; }
// The target is a bare file name, never a path: memberPdfPath() adds the folder and returns an
// empty string for a name with a slash or backslash in it. The rows that use this carry no grant,
// so they are absent from grantStates() and open to every user. The release notes have their own
// action and look in another folder, so their row is written out and does not use this helper.
constexpr Command pdf(const char *file) { return {Action::MemberPdf, file, false, false}; }

// The readers of the grants, each a chapter of the catalogue or a part of one.
constexpr const char *tabelas = "ReadTabelas";
// Guards the three member rows that open screens (SOC001, SOC003 and SOC004), all in the chapter
// "Fichas de Socios". The PDF rows of the same menu have no grant, so a user without any right
// here still sees the menu with its forms enabled.
constexpr const char *socios = "ReadSocios";
// Guards every item of MenuCCorrentes. The program texts are keys compared letter for letter with
// the stored grants, so do not tidy their spelling: "Lancamento Automatico de Quotas" has no
// cedilla, "Notificacao, Lançamento Quotas" has one, and a changed letter would find no row and
// disable the control.
constexpr const char *contas = "ReadSociosCCorrentes";
// Guards the two rows of the club's reports menu. Caption and grant are separate texts: the row
// captioned "Movimentação com Sócios" is granted as "Movimentos com Socios", so rewording a
// caption is harmless while rewording a grant is not.
constexpr const char *relatorios = "ReadSociosRelatorios";
// Guards the four rows U00 to U03 in the chapter "Fecho Ano". Some of its program texts hold
// accents, as "Desactivacao de Sócios" does; they reach the comparison intact because u() reads
// them as UTF-8, which means this source must stay saved in that encoding.
constexpr const char *fechoAno = "ReadSociosFechoAno";
// One chapter, "RerAre - Tabelas", spread over MenuGesTabelas and its submenus MenuTerceiros and
// MenuArtigos: the grant follows the chapter, not the place in the menu. GesTab021 and GesTab021A
// name the same program, "Tipos de Documentos C/C", so they form one pair and are enabled or
// disabled together although they open different screens.
constexpr const char *gesTabelas = "ReadRerAreTabelas";
// Guards the seven rows of MenuFacturacao. The grant belongs to the row and not to the screen:
// TABFAC001 and TABFAC005 both open "TFACF101", one under "Facturacao" and the other under "Notas
// de Lancamento", so a user may have one way in without the other.
constexpr const char *vendas = "ReadRerAreVendas";
// The one reader whose rows name two chapters: UTILFAC001 and UTILFAC002 use one, SAFT001 another.
// That is why grantPairs() compares reader, chapter and program together, and why a chapter must
// not be worked out from its reader.
constexpr const char *gesUtilitarios = "ReadRerAreUtilitarios";
// The reader's name does not mention customers, so go by this constant: its rows are in the
// chapter "RerAre C/C - Clientes". Besides the customers' submenu it guards TABCOBCLIFRN001, the
// update of balances by age that stands beside both submenus, so a user with suppliers' rights
// alone finds that row disabled.
constexpr const char *clientes = "ReadGtsTabelas";
// Advances have a chapter of their own, apart from the customers' accounts. "Emissao Recibos" is a
// program in both, granted separately: TABCOBCLI004 under "RerAre C/C - Clientes" and
// TABCOBCLIADIANT003 under this one. A program text means nothing without its chapter.
constexpr const char *adiantClientes = "ReadGtsClientesAdiantamentos";
// Checked before the suppliers' own reader, although its rows come later in the table:
// readerRank() gives 10 here and 11 to ReadGtsFrnTabelas. The order of the checks is set by
// kReaderOrder; moving rows changes it only within one reader.
constexpr const char *adiantFornecedores = "ReadGtsFornecedoresAdiantamentos";
// Guards the thirteen rows of MenuCobFornecedores. Several program texts are also used by the
// customers' chapter, for example "Consulta C/Correntes", so when copying a row from one side to
// the other change the reader, the chapter and the form together.
constexpr const char *fornecedores = "ReadGtsFrnTabelas";
// Covers the banks' movements and queries in MenuBancos, not the table of banks: that is the
// program "Bancos" of the chapter "Tabelas", checked by ReadTabelas from both menus. "Parametros
// Gerais" is likewise a program of five chapters, this one among them.
constexpr const char *bancos = "ReadBancos";
// Used by one row, the backup in MenuGeral. It is the first row in the table with a grant, yet the
// last pair checked, because its reader stands last in kReaderOrder. The row has no button, so its
// pair lists an item only.
constexpr const char *utilitarios = "ReadUtilitarios";

// Every entry, one row each: its menu, key, caption, grant, command and button.
// "Tipos de Pagamentos" has a button and no menu item; "Notas de lançamento" opens the
// invoices from its button only; the commercial menu's banks, receipt, payment and movement
// types open the club's screens under the club's grants.
constexpr MenuEntry kEntries[] = {
    {"MenuRudezo", "MenuGeral", "&A - Geral", {}, {}},
    {"MenuGeral", "Actualizacoes", "&B - Procurar Actualizações", {}, {}},
    {"MenuGeral", "Informacoes", "&C -Informação s/ últimas alterações", {}, {Action::ReleaseNotes, "Rudezo.pdf"}},
    {"MenuGeral", "DCpiasdeSegurana1", "&D - Cópias de Segurança", {utilitarios, "Utilitarios", "Copias de Seguranca"}, {Action::Backup, forms::databaseBackup}},
    {"MenuGeral", "-", "", {}, {}},
    {"MenuGeral", "Sair1", "&Z - Sair", {}, {Action::Exit}},

    {"MenuRudezo", "MenuTabelas", "&B - Tabelas", {}, {}},
    {"MenuTabelas", "TAB000", "&A - Parâmetros Gerais",
     {tabelas, "Tabelas", "Parametros Gerais"}, screen(forms::memberParameters), "BotTab000", "Parâmetros Gerais"},
    {"MenuTabelas", "TAB001", "&B - Categorias", {tabelas, "Tabelas", "Categorias"}, screen(forms::categories), "BotTab001", "Categorias"},
    {"MenuTabelas", "TAB002", "&C - Modos e Admissão",
     {tabelas, "Tabelas", "Modos de Admissao"}, screen(forms::admissionModes), "BotTab002", "Modos de Admissão"},
    {"MenuTabelas", "TAB003", "&D - Situação", {tabelas, "Tabelas", "Situacao"}, screen(forms::situations), "BotTab003", "Situação"},
    {"MenuTabelas", "TAB004", "&E - Países", {tabelas, "Tabelas", "Paises"}, screen(forms::countries), "BotTab004", "Países"},
    {"MenuTabelas", "TAB005", "&F - Áreas/Zonas Geográficas",
     {tabelas, "Tabelas", "Areas - Zonas Geograficas"}, screen(forms::geographicAreas), "BotTab005", "Áreas/Zonas Geográficas"},
    {"MenuTabelas", "TAB006", "&G - Distrito/Província/Estado",
     {tabelas, "Tabelas", "Distritos-Provinc-Estado"}, screen(forms::districts), "BotTab006", "Distrito/Província/Estado"},
    {"MenuTabelas", "TAB007", "&H - Códigos Postais",
     {tabelas, "Tabelas", "Codigos Postais"}, screen(forms::postalCodes), "BotTab007", "Códigos Postais"},
    {"MenuTabelas", "TAB008", "&I - Orgãos Sociais", {tabelas, "Tabelas", "Orgaos Sociais"}, screen(forms::governingBodies), "BotTab008", "Orgãos Sociais"},
    {"MenuTabelas", "TAB009", "&J - Jóias", {tabelas, "Tabelas", "Joias"}, screen(forms::joiningFees), "BotTab009", "Jóias"},
    {"MenuTabelas", "TAB010", "&K - Quotas", {tabelas, "Tabelas", "Quotas"}, screen(forms::dues, true), "BotTab010", "Quotas"},
    {"MenuTabelas", "-", "", {}, {}},
    {"MenuTabelas", "TAB011", "&L - Bancos", {tabelas, "Tabelas", "Bancos"}, screen(forms::banks), "BotTab011", "Bancos"},
    {"MenuTabelas", "TAB012", "&M - Tipos de Recebimentos",
     {tabelas, "Tabelas", "Tipos de Recebimentos"}, screen(forms::customerSettlementTypes), "BotTab012", "Tipos de Recebimentos"},
    {"MenuTabelas", "TAB012A", "", {tabelas, "Tabelas", "Tipos de Pagamentos"}, buttonScreen(forms::supplierSettlementTypes), "BotTab012A", "Tipos de Pagamentos"},
    {"MenuTabelas", "TAB013", "&N - Tipos de Movimentos (Bancos) ",
     {tabelas, "Tabelas", "Tipos de Movimentos - Bancos"}, screen(forms::movementTypes), "BotTab013", "Tipos de Movimentos (Bancos)"},

    {"MenuRudezo", "MenuFichas", "&U - Fichas de Sócios", {}, {}},
    {"MenuFichas", "#Minutas", "               M i n u t a s", {}, {}},
    {"MenuFichas", "SOCN01", "&A -Admissão a Sócio - Normas ", {}, pdf("N01.pdf"), "BotFicN01", "Admissão a Sócio - Normas"},
    {"MenuFichas", "SOCM01", "&B - Admissão a Sócio - Proposta ", {}, pdf("M01.pdf"), "BotFicM01", "Admissão a Sócio - Proposta"},
    {"MenuFichas", "SOCM02", "&C - Actualização da \"Ficha de Sócio\" ", {}, pdf("M02.pdf"), "BotFicM02", "Actualização da Ficha de Sócio"},
    {"MenuFichas", "SOCN02", "&D - Cartão de Sócio - Normas ", {}, pdf("N02.pdf"), "BotFicN02", "Cartão de Sócio - Normas"},
    {"MenuFichas", "SOCN03", "&E - Suspensão - Normas ", {}, pdf("N03.pdf"), "BotFicN03", "Suspensão - Normas"},
    {"MenuFichas", "SOCM03", "&F - Suspensão - Pedido", {}, pdf("M03.pdf"), "BotFicM03", "Suspensão - Pedido"},
    {"MenuFichas", "SOCM04", "&G -Suspensão - Interrupção ", {}, pdf("M04.pdf"), "BotFicM04", "Suspensão - Interrupção"},
    {"MenuFichas", "SOCM05", "&H - Passagem a Sócio Efectivo (Eventual, Filho ou Ex-Cônjuge) ",
     {}, pdf("M05.pdf"), "BotFicM05", "Passagem a Sócio Efectivo"},
    {"MenuFichas", "SOCM06", "&J -Pedido de Demissão ", {}, pdf("M06.pdf"), "BotFicM06", "Pedido de Demissão"},
    {"MenuFichas", "SOCM07", "&K -Procuração para representação em Assembleia Geral ",
     {}, pdf("M07.pdf"), "BotFicM07", "Procuração para Assembleia Geral"},
    {"MenuFichas", "SOCN08", "&L -Cedência das Instalações - Normas ", {}, pdf("N08.pdf"), "BotFicN08", "Cedência das Instalações - Normas"},
    {"MenuFichas", "SOCM08", "&M -Cedência das Instalações - Pedido ", {}, pdf("M08.pdf"), "BotFicM08", "Cedência das Instalações - Pedido"},
    {"MenuFichas", "SOCM09", "&N - Comunicação com a Direcção ", {}, pdf("M09.pdf"), "BotFicM09", "Comunicação com a Direcção"},
    {"MenuFichas", "-", "", {}, {}},
    {"MenuFichas", "SOC001", "&O - Ficha de Sócio",
     {socios, "Fichas de Socios", "Ficha de Socio"}, screen(forms::memberFile), "BotFic001", "Ficha de Sócio"},
    {"MenuFichas", "SOC003", "&P - Listagem de Sócios",
     {socios, "Fichas de Socios", "Listagem de Socios"}, screen(forms::memberListing), "BotFic003", "Listagem de Sócios"},
    {"MenuFichas", "SOC004", "&Q - Atribuição de Palavra-Passe",
     {socios, "Fichas de Socios", "Atribuicao de Palavra-Passe"}, screen(forms::accessCodes), "BotFic004", "Atribuição de Palavra-Passe"},

    {"MenuRudezo", "MenuCCorrentes", "&C/Correntes", {}, {}},
    {"MenuCCorrentes", "C01", "&A - Lançamento automático de  Quotas",
     {contas, "C/Correntes", "Lancamento Automatico de Quotas"}, screen(forms::duesLaunch, true), "BotC01", "Lançamento automático de Quotas"},
    {"MenuCCorrentes", "C01A", "&B - Notificação do Lançamento de Quotas ...",
     {contas, "C/Correntes", "Notificacao, Lançamento Quotas"}, screen(forms::duesNotification), "BotC01A", "Notificação do Lançamento de Quotas"},
    {"MenuCCorrentes", "-", "", {}, {}},
    {"MenuCCorrentes", "C02", "&C - Manutenção de C/Correntes",
     {contas, "C/Correntes", "Manutencao de C/Correntes"}, screen(forms::memberAccountMaintenance), "BotC02", "Manutenção de C/Correntes"},
    {"MenuCCorrentes", "C21", "&D - Emissão de Notas de Crédito",
     {contas, "C/Correntes", "Emissao de N/Credito"}, screen(forms::creditNotePrint), "BotC21", "Emissão de Notas de Crédito"},
    {"MenuCCorrentes", "C15", "&E - Diário de Facturação ",
     {contas, "C/Correntes", "Diario de Facturacao"}, screen(forms::billingJournal), "BotC15", "Diário de Facturação"},
    {"MenuCCorrentes", "-", "", {}, {}},
    {"MenuCCorrentes", "C03", "&F - Recebimentos", {contas, "C/Correntes", "Recebimentos"}, screen(forms::memberReceipts), "BotC03", "Recebimentos"},
    {"MenuCCorrentes", "C04", "&G - Emissão de Recibos",
     {contas, "C/Correntes", "Emissao de Recibos"}, screen(forms::memberReceiptPrint), "BotC04", "Emissão de Recibos"},
    {"MenuCCorrentes", "C05", "&H - Diário de Recebimentos",
     {contas, "C/Correntes", "Diario de Recebimentos"}, screen(forms::memberReceiptsJournal), "BotC05", "Diário de Recebimentos"},
    {"MenuCCorrentes", "C06", "&I - Eliminação de Recibos",
     {contas, "C/Correntes", "Eliminacao de Recibos"}, screen(forms::memberReceiptDeletion), "BotC06", "Eliminação de Recibos"},
    {"MenuCCorrentes", "-", "", {}, {}},
    {"MenuCCorrentes", "C10", "&J -Consulta C/Corrente de Sócios",
     {contas, "C/Correntes", "Consulta C/Corrente de Socios"}, screen(forms::memberAccountConsultation), "BotC10", "Consulta C/Corrente de Sócios"},
    {"MenuCCorrentes", "C11", "&K - Emissão Extracto C/C de Sócios",
     {contas, "C/Correntes", "Extracto de C/Corrente de Socios"}, screen(forms::memberStatements), "BotC11", "Emissão Extracto C/C de Sócios"},
    {"MenuCCorrentes", "C13", "&L - Mapa de Saldos por Idades",
     {contas, "C/Correntes", "Mapa de Saldos por Idades"}, screen(forms::memberAgeingMap), "BOTC13", "Mapa de Saldos por Idades"},
    {"MenuCCorrentes", "C14", "&M - Consulta C/Correntes, todos os Sócios",
     {contas, "C/Correntes", "Consulta C/Correntes, todos os Socios"}, screen(forms::memberAccountTotals), "BotC14", "Consulta C/Correntes, todos os Sócios"},
    {"MenuCCorrentes", "C12", "&N - Análise de Saldos por Idades",
     {contas, "C/Correntes", "Analise de Saldos por Idades"}, screen(forms::memberAgeingAnalysis), "BotC12", "Análise de Saldos por Idades"},
    {"MenuCCorrentes", "C20", "&O - Emissão de Cartas de Cobrança",
     {contas, "C/Correntes", "Cartas de Cobranca"}, screen(forms::memberCollectionLetters), "BotC20", "Emissão de Cartas de Cobrança"},
    {"MenuCCorrentes", "-", "", {}, {}},
    {"MenuCCorrentes", "C99", "&P - Actualização de Saldos por Idades",
     {contas, "C/Correntes", "Actualizacao Saldos por Idades"}, screen(forms::memberAgeingRebuild), "BotC99", "Actualização de Saldos por Idades"},

    // Its letter is not the A of "&A - Geral": a letter of the bar opens one menu.
    {"MenuRudezo", "MenuCirculares", "C - C&irculares Automáticas", {}, {}},
    {"MenuCirculares", "A1", "&A - Factura/Recibo da Quota/Jóia", {}, {}, "BotA1", "Factura/Recibo da Quota/Jóia"},
    {"MenuCirculares", "A2", "&B - Circular 2", {}, {}, "BotA2", "Circular 2"},
    {"MenuCirculares", "A3", "&C - Circular 3", {}, {}, "BotA3", "Circular 3"},
    {"MenuCirculares", "A4", "&D - Circular 4", {}, {}, "BotA4", "Circular 4"},
    {"MenuCirculares", "A5", "&E - Circular 5", {}, {}, "BotA5", "Circular 5"},
    {"MenuCirculares", "A6", "&F - Circular 6", {}, {}, "BotA6", "Circular 6"},
    {"MenuCirculares", "A7", "&G - COMUNICAÇÂO da demissão por atraso na liquidação da jóia/quota",
     {}, {}, "BotA7", "Demissão por atraso na jóia/quota"},

    {"MenuRudezo", "MenuRelatorios", "&R - Relatórios", {}, {}},
    {"MenuRelatorios", "R01", "&A - Sócios Suspensos",
     {relatorios, "Relatorios", "Socios Suspensos"}, screen(forms::suspendedReport), "BotR01", "Sócios Suspensos"},
    {"MenuRelatorios", "R02", "&B - Movimentação com Sócios",
     {relatorios, "Relatorios", "Movimentos com Socios"}, screen(forms::valueMovements), "BotR02", "Movimentação com Sócios"},

    {"MenuRudezo", "MenuAnalises", "&N - Análises", {}, {}},

    {"MenuRudezo", "MenuFechoAno", "&X - Fecho Ano", {}, {}},
    {"MenuFechoAno", "U00", "&A - Desactivação de Sócios (C/Corrente em Atraso)",
     {fechoAno, "Fecho Ano", "Desactivacao de Sócios"}, screen(forms::arrearsDeactivation), "BotU00", "Desactivação de Sócios (C/Corrente em Atraso)"},
    {"MenuFechoAno", "U01", "&B - Desactivação de Filhos de Sócios",
     {fechoAno, "Fecho Ano", "Desactivacao de Filhos de Sócios"}, screen(forms::childrenAgeLimit), "BotU01", "Desactivação de Filhos de Sócios"},
    {"MenuFechoAno", "U02", "&C - Desactivação de Sócios Eventuais",
     {fechoAno, "Fecho Ano", "Desactivacao de Sócios Eventuais"}, screen(forms::occasionalLimit), "BotU02", "Desactivação de Sócios Eventuais"},
    {"MenuFechoAno", "U03", "&D - Reactivação de Sócios Suspensos",
     {fechoAno, "Fecho Ano", "Reactivação de Sócios Suspensos"}, screen(forms::reactivation), "BotU03", "Reactivação de Sócios Suspensos"},

    {"MenuGestCom", "MenuGesTabelas", "&T - Tabelas", {}, {}},
    {"MenuGesTabelas", "GesTab000", "&A - Parâmetros Gerais",
     {gesTabelas, "RerAre - Tabelas", "Parametros Gerais"}, screen(forms::commercialParameters), "BotGes000", "Parâmetros Gerais"},
    {"MenuGesTabelas", "MenuTerceiros", "&B - Tabelas para Terceiros", {}, {}},
    {"MenuTerceiros", "GesTab016", "&A - Classificação de Clientes",
     {gesTabelas, "RerAre - Tabelas", "Classificacao Clientes"}, screen(forms::customerClasses), "BotGes016", "Classificação de Clientes"},
    {"MenuTerceiros", "GesTab017", "&B - Classificação de Fornecedores",
     {gesTabelas, "RerAre - Tabelas", "Classificacao Fornecedores"}, screen(forms::supplierClasses), "BotGes017", "Classificação de Fornecedores"},
    {"MenuTerceiros", "GesTab001", "&C - Condições de Pagamento",
     {gesTabelas, "RerAre - Tabelas", "Condicoes de Pagamento"}, screen(forms::paymentConditions), "BotGes001", "Condições de Pagamento"},
    {"MenuTerceiros", "GesTab002", "&D - Metodos de Expedição",
     {gesTabelas, "RerAre - Tabelas", "Metodos Expedicao"}, screen(forms::shippingMethods), "BotGes002", "Metodos de Expedição"},
    {"MenuTerceiros", "GesTab003", "&E - Viaturas", {gesTabelas, "RerAre - Tabelas", "Viaturas"}, screen(forms::vehicles), "BotGes003", "Viaturas"},
    {"MenuTerceiros", "GesTab019", "&F - Locais de carga",
     {gesTabelas, "RerAre - Tabelas", "Locais de Carga"}, screen(forms::loadingPlaces), "BotGes019", "Locais de Carga"},
    {"MenuTerceiros", "GesTab020", "&G - Locais de Descarga",
     {gesTabelas, "RerAre - Tabelas", "Locais Entrega (Clientes)"}, screen(forms::deliveryPlaces), "BotGes020", "Locais de Descarga"},
    {"MenuGesTabelas", "MenuArtigos", "&C - Tabelas para Artigos", {}, {}},
    {"MenuArtigos", "GesTab018", "&A - Classificação de Artigos",
     {gesTabelas, "RerAre - Tabelas", "Classificacao Artigos"}, screen(forms::articleClasses), "BotGes018", "Classificação de Artigos"},
    {"MenuArtigos", "GesTab004", "&B - Descontos de Mercadorias",
     {gesTabelas, "RerAre - Tabelas", "Descontos de Mercadorias"}, screen(forms::merchandiseDiscounts), "BotGes004", "Descontos de Mercadorias"},
    {"MenuArtigos", "GesTab005", "&C - I.V.A.", {gesTabelas, "RerAre - Tabelas", "I.V.A."}, screen(forms::vatRates), "BotGes005", "I.V.A."},
    {"MenuArtigos", "GesTab006", "&D - Famílias",
     {gesTabelas, "RerAre - Tabelas", "Familias de Artigos"}, screen(forms::articleFamilies), "BotGes006", "Famílias"},
    {"MenuArtigos", "GesTab007", "&E - Sub-Famílias",
     {gesTabelas, "RerAre - Tabelas", "Sub-Familias de Artigos"}, screen(forms::articleSubfamilies), "BotGes007", "Sub-Famílias"},
    {"MenuGesTabelas", "GesTab008", "&D - Clientes", {gesTabelas, "RerAre - Tabelas", "Clientes"}, screen(forms::customers), "BotGes008", "Clientes"},
    {"MenuGesTabelas", "GesTab009", "&E - Fornecedores",
     {gesTabelas, "RerAre - Tabelas", "Fornecedores"}, screen(forms::suppliers), "BotGes009", "Fornecedores"},
    {"MenuGesTabelas", "GesTab010", "&F - Entidades",
     {gesTabelas, "RerAre - Tabelas", "Entidades"}, screen(forms::treasuryEntities), "BotGes010", "Entidades"},
    {"MenuGesTabelas", "GesTab011", "&G - Artigos", {gesTabelas, "RerAre - Tabelas", "Artigos"}, screen(forms::articles), "BotGes011", "Artigos"},
    {"MenuGesTabelas", "-", "", {}, {}},
    {"MenuGesTabelas", "#GesTabTes", "Tabelas para Tesouraria", {}, {}},
    {"MenuGesTabelas", "GesTab012", "&H - Bancos", {tabelas, "Tabelas", "Bancos"}, screen(forms::banks), "BotGes012", "Bancos"},
    {"MenuGesTabelas", "GesTab021", "&I - TP. Documentos, Clientes",
     {gesTabelas, "RerAre - Tabelas", "Tipos de Documentos C/C"}, screen(forms::customerDocumentTypes), "BotGes021", "TP. Documentos, Clientes"},
    {"MenuGesTabelas", "GesTab021A", "&j - TP. Documentos, Fornecedores",
     {gesTabelas, "RerAre - Tabelas", "Tipos de Documentos C/C"}, screen(forms::supplierDocumentTypes), "BotGes021A", "TP. Documentos, Fornecedores"},
    {"MenuGesTabelas", "GesTab013", "&K - Tipos de Recebimentos",
     {tabelas, "Tabelas", "Tipos de Recebimentos"}, screen(forms::customerSettlementTypes), "BotGes013", "Tipos de Recebimentos"},
    {"MenuGesTabelas", "GesTab014", "&L - Tipos de Pagamentos",
     {tabelas, "Tabelas", "Tipos de Pagamentos"}, screen(forms::supplierSettlementTypes), "BotGes014", "Tipos de Pagamentos"},
    {"MenuGesTabelas", "GesTab015", "&M - Tipos de Movimentos (Bancos)",
     {tabelas, "Tabelas", "Tipos de Movimentos - Bancos"}, screen(forms::movementTypes), "BotGes015", "Tipos de Movimentos (Bancos)"},

    {"MenuGestCom", "MenuFacturacao", "&F - Facturação", {}, {}},
    {"MenuFacturacao", "TABFAC001", "&A - Facturacao", {vendas, "RerAre - Vendas", "Facturacao"}, screen(forms::salesDocuments), "BOTFAC001", "Facturação"},
    {"MenuFacturacao", "TABFAC002", "&B - Emissão de Facturação",
     {vendas, "RerAre - Vendas", "Emissao de Facturacao"}, screen(forms::batchIssue), "BOTFAC002", "Emissão de Facturação"},
    {"MenuFacturacao", "TABFAC004", "&C - Avisos de Lançamento",
     {vendas, "RerAre - Vendas", "Avisos de Lancamento"}, screen(forms::notices), "BOTFAC004", "Avisos de Lançamento"},
    {"MenuFacturacao", "TABFAC005", "&D - Notas de lançamento",
     {vendas, "RerAre - Vendas", "Notas de Lancamento"}, buttonScreen(forms::salesDocuments), "BOTFAC005", "Notas de Lançamento ...... "},
    {"MenuFacturacao", "TABFAC006", "&E - Consulta de Documentos",
     {vendas, "RerAre - Vendas", "Consulta de Documentos"}, {}, "BOTFAC006", "Consulta de Documentos"},
    {"MenuFacturacao", "TABFAC007", "&F - Diário de Facturação",
     {vendas, "RerAre - Vendas", "Diario de Vendas"}, screen(forms::salesJournal), "BOTFAC007", "Diário de Facturação"},
    {"MenuFacturacao", "TABFAC003", "&G - Elaboração de Guias de Remessa",
     {vendas, "RerAre - Vendas", "Guias de Remessa e Transp"}, screen(forms::deliveryNotes), "BOTFAC003", "Guias de Remessa e Transporte"},

    {"MenuGestCom", "MenuGesCCorrentes", "&C - C/Correntes", {}, {}},
    {"MenuGesCCorrentes", "MenuCobClientes", "&1 - Clientes ", {}, {}},
    {"MenuCobClientes", "TABCOBCLI001", "&A - Parâmetros Gerais",
     {clientes, "RerAre C/C - Clientes", "Parametros Gerais"}, screen(forms::customerParameters), "BOTCOBCLI001", "Parâmetros Gerais"},
    {"MenuCobClientes", "TABCOBCLI002", "&B - Manutenção de C/Correntes",
     {clientes, "RerAre C/C - Clientes", "Manutencao de C/Correntes"}, screen(forms::customerRegister), "BOTCOBCLI002", "Manutenção de C/Correntes"},
    {"MenuCobClientes", "TABCOBCLI003", "&C - Recebimentos",
     {clientes, "RerAre C/C - Clientes", "Recebimentos"}, screen(forms::customerReceipts), "BOTCOBCLI003", "Recebimentos"},
    {"MenuCobClientes", "TABCOBCLI004", "&D - Emissão de Recibos",
     {clientes, "RerAre C/C - Clientes", "Emissao Recibos"}, screen(forms::customerReceiptIssue), "BOTCOBCLI004", "Emissão de Recibos"},
    {"MenuCobClientes", "TABCOBCLI005", "&E - Diário de Recebimentos",
     {clientes, "RerAre C/C - Clientes", "Diario Recebimentos"}, screen(forms::customerReceiptsJournal), "BOTCOBCLI005", "Diário de Recebimentos"},
    {"MenuCobClientes", "TABCOBCLI006", "&F - Eliminação de Recibos",
     {clientes, "RerAre C/C - Clientes", "Eliminacao de Recibos"}, screen(forms::customerReceiptDeletion), "BOTCOBCLI006", "Eliminação de Recibos"},
    {"MenuCobClientes", "TABCOBCLI007", "&G - Relação de Depósitos",
     {clientes, "RerAre C/C - Clientes", "Relacao de Depositos"}, screen(forms::depositLists), "BOTCOBCLI007", "Relação de Depósitos"},
    {"MenuCobClientes", "TABCOBCLI008", "&H - Emissão de Cartas à Cobrança",
     {clientes, "RerAre C/C - Clientes", "Emissao de Cartas"}, screen(forms::customerCollectionLetters), "BOTCOBCLI008", "Emissão de Cartas à Cobrança"},
    {"MenuCobClientes", "TABCOBCLI009", "&I - Consulta de C/Corrente p/Cliente",
     {clientes, "RerAre C/C - Clientes", "Consulta C/Correntes"}, screen(forms::customerConsultation), "BOTCOBCLI009", "Consulta de C/Corrente p/Cliente"},
    {"MenuCobClientes", "TABCOBCLI010", "&J - Emissão de Extracto C/Corrente",
     {clientes, "RerAre C/C - Clientes", "Extracto de C/Corrente"}, screen(forms::customerStatements), "BOTCOBCLI010", "Emissão de Extracto C/Corrente"},
    {"MenuCobClientes", "TABCOBCLI011", "&K - Mapa de Saldos p/Idades",
     {clientes, "RerAre C/C - Clientes", "Mapa de Saldos p/Idades"}, screen(forms::customerAgeingMap), "BOTCOBCLI011", "Mapa de Saldos p/Idades"},
    {"MenuCobClientes", "TABCOBCLI012", "&L - Consulta C/Correntes - Todos os Clientes",
     {clientes, "RerAre C/C - Clientes", "Consulta C/Corrente, todos Clientes"}, screen(forms::allCustomers), "BOTCOBCLI012", "Consulta C/Correntes - Todos"},
    {"MenuCobClientes", "TABCOBCLI013", "&M - Análise de Saldos por Idades",
     {clientes, "RerAre C/C - Clientes", "Analise de Saldos por Idades"}, screen(forms::customerAgeingAnalysis), "BOTCOBCLI013", "Análise de Saldos por Idades"},
    {"MenuGesCCorrentes", "MenuCobFornecedores", "&2 - Fornecedores", {}, {}},
    {"MenuCobFornecedores", "TABCOBFRN001", "&A - Parâmetros Gerais",
     {fornecedores, "RerAre C/C - Fornecedores", "Parametros Gerais"}, screen(forms::supplierParameters), "BOTCOBFRN001", "Parâmetros Gerais"},
    {"MenuCobFornecedores", "TABCOBFRN002", "&B - Manutenção de C/Correntes",
     {fornecedores, "RerAre C/C - Fornecedores", "Manutencao de C/Correntes"}, screen(forms::supplierRegister), "BOTCOBFRN002", "Manutenção de C/Correntes"},
    {"MenuCobFornecedores", "TABCOBFRN003", "&C - Pagamentos",
     {fornecedores, "RerAre C/C - Fornecedores", "Pagamentos"}, screen(forms::supplierAdvices), "BOTCOBFRN003", "Pagamentos"},
    {"MenuCobFornecedores", "TABCOBFRN004", "&D - Eliminação de Pagamentos",
     {fornecedores, "RerAre C/C - Fornecedores", "Eliminacao Pagamentos"}, screen(forms::adviceDeletion), "BOTCOBFRN004", "Eliminação de Pagamentos"},
    {"MenuCobFornecedores", "TABCOBFRN005", "&E - Emissão de Av. de Pagamento",
     {fornecedores, "RerAre C/C - Fornecedores", "Emissao Avisos Pagamento"}, screen(forms::adviceIssue), "BOTCOBFRN005", "Emissão de Av. de Pagamento"},
    {"MenuCobFornecedores", "TABCOBFRN006", "&F - Emissão de Cheques",
     {fornecedores, "RerAre C/C - Fornecedores", "Emissao de Cheques"}, screen(forms::chequeIssue), "BOTCOBFRN006", "Emissão de Cheques"},
    {"MenuCobFornecedores", "TABCOBFRN007", "&G - Diário de Pagamentos",
     {fornecedores, "RerAre C/C - Fornecedores", "Diario de Pagamentos"}, screen(forms::paymentsJournal), "BOTCOBFRN007", "Diário de Pagamentos"},
    {"MenuCobFornecedores", "TABCOBFRN008", "&H - Mapa de Retensão do IRS",
     {fornecedores, "RerAre C/C - Fornecedores", "Mapa Retensao IRS"}, screen(forms::irsMap), "BOTCOBFRN008", "Mapa de Retensão do IRS"},
    {"MenuCobFornecedores", "TABCOBFRN009", "&I - Relação de Cheques Emitidos",
     {fornecedores, "RerAre C/C - Fornecedores", "Relacao de Cheques Emitidos"}, screen(forms::issuedCheques), "BOTCOBFRN009", "Relação de Cheques Emitidos"},
    {"MenuCobFornecedores", "TABCOBFRN010", "&J - Consulta C/C por Fornecedor",
     {fornecedores, "RerAre C/C - Fornecedores", "Consulta C/Correntes"}, screen(forms::supplierConsultation), "BOTCOBFRN010", "Consulta C/C por Fornecedor"},
    {"MenuCobFornecedores", "TABCOBFRN011", "&K - Emissão Extracto de C/C",
     {fornecedores, "RerAre C/C - Fornecedores", "Extracto de C/Corrente"}, screen(forms::supplierStatements), "BOTCOBFRN011", "Emissão Extracto de C/C"},
    {"MenuCobFornecedores", "TABCOBFRN012", "&L - Mapa de Saldos por Idades",
     {fornecedores, "RerAre C/C - Fornecedores", "Mapa de Saldos por Idades"}, screen(forms::supplierAgeingMap), "BOTCOBFRN012", "Mapa de Saldos por Idades"},
    {"MenuCobFornecedores", "TABCOBFRN013", "&M - Análise de Saldos por Idades",
     {fornecedores, "RerAre C/C - Fornecedores", "Analise de Saldos por Idades"}, screen(forms::supplierAgeingAnalysis), "BOTCOBFRN013", "Análise de Saldos por Idades"},
    {"MenuGesCCorrentes", "TABCOBCLIFRN001", "&3-  Actualização Saldos por Idades",
     {clientes, "RerAre C/C - Clientes", "Actualizacao Saldos p/ Idades"}, screen(forms::partyAgeingUpdate), "BOTCOBCLIFRN001", "Actualização Saldos por Idades"},

    {"MenuGestCom", "MenuAdiantamentos", "C/Correntes (&Adiantamentos)", {}, {}},
    {"MenuAdiantamentos", "MenuAdiantClientes", "&1 - Clientes", {}, {}},
    {"MenuAdiantClientes", "TABCOBCLIADIANT001", "&A - Registo de Adiantamentos",
     {adiantClientes, "RerAre C/C - Cli.adiantamentos", "Registo de Adiantamentos"}, screen(forms::customerAdvances), "BOTCOBCLIADIANT001", "Registo de Adiantamentos"},
    {"MenuAdiantClientes", "TABCOBCLIADIANT002", "&B - Eliminação de Recibos",
     {adiantClientes, "RerAre C/C - Cli.adiantamentos", "Eliminacao Recibos"}, screen(forms::customerAdvanceDeletion), "BOTCOBCLIADIANT002", "Eliminação de Recibos"},
    {"MenuAdiantClientes", "TABCOBCLIADIANT003", "&C - Emissão de Recibos",
     {adiantClientes, "RerAre C/C - Cli.adiantamentos", "Emissao Recibos"}, screen(forms::customerAdvanceIssue), "BOTCOBCLIADIANT003", "Emissão de Recibos"},
    {"MenuAdiantClientes", "TABCOBCLIADIANT004", "&D - Conciliação de Documentos",
     {adiantClientes, "RerAre C/C - Cli.adiantamentos", "Conciliacao de Documentos"}, screen(forms::customerConciliation), "BOTCOBCLIADIANT004", "Conciliação de Documentos"},
    {"MenuAdiantamentos", "MenuAdiantFornecedores", "&2 - Fornecedores", {}, {}},
    {"MenuAdiantFornecedores", "TABCOBFRNADIANT001", "&A - Registo de Adiantamentos",
     {adiantFornecedores, "RerAre C/C - Frn.adiantamentos", "Registo de Adiantamentos"}, screen(forms::supplierAdvances), "BOTCOBFRNADIANT001", "Registo de Adiantamentos"},
    {"MenuAdiantFornecedores", "TABCOBFRNADIANT002", "&B - Eliminação de Avisos de Pagamento",
     {adiantFornecedores, "RerAre C/C - Frn.adiantamentos", "Eliminacao Av.Pagamento"}, screen(forms::supplierAdvanceDeletion), "BOTCOBFRNADIANT002", "Eliminação de Avisos de Pagamento"},
    {"MenuAdiantFornecedores", "TABCOBFRNADIANT003", "&C - Emissão de Avisos de Pagamento",
     {adiantFornecedores, "RerAre C/C - Frn.adiantamentos", "Emissao Av.Pagamento"}, screen(forms::supplierAdvanceIssue), "BOTCOBFRNADIANT003", "Emissão de Avisos de Pagamento"},
    {"MenuAdiantFornecedores", "TABCOBFRNADIANT004", "&D - Conciliação de Documentos",
     {adiantFornecedores, "RerAre C/C - Frn.adiantamentos", "Conciliacao de Documentos"}, screen(forms::supplierConciliation), "BOTCOBFRNADIANT004", "Conciliação de Documentos"},

    {"MenuGestCom", "MenuBancos", "&B - Bancos", {}, {}},
    {"MenuBancos", "TABBNC000", "&A - Parâmetros Gerais",
     {bancos, "RerAre C/C - Bancos", "Parametros Gerais"}, screen(forms::treasuryParameters), "BOTBNC000", "Parâmetros Gerais"},
    {"MenuBancos", "TABBNC001", "&B - Registo de Movimentos",
     {bancos, "RerAre C/C - Bancos", "Registo de Movimentos"}, screen(forms::bankMovements), "BOTBNC001", "Registo de Movimentos"},
    {"MenuBancos", "TABBNC002", "&C - Reconciliação de Movimentos",
     {bancos, "RerAre C/C - Bancos", "Reconciliacao de Movimentos"}, screen(forms::reconciliation), "BOTBNC002", "Reconciliação de Movimentos"},
    {"MenuBancos", "TABBNC003", "&D - Consulta Posição Bancária",
     {bancos, "RerAre C/C - Bancos", "Consulta Posicao Bancaria"}, screen(forms::bankPosition), "BOTBNC003", "Consulta Posição Bancária"},
    {"MenuBancos", "TABBNC004", "&E - Extracto de Conta",
     {bancos, "RerAre C/C - Bancos", "Extracto de Conta"}, screen(forms::accountStatement), "BOTBNC004", "Extracto de Conta"},
    {"MenuBancos", "TABBNC005", "&F - Consulta de Movimentos Cativos",
     {bancos, "RerAre C/C - Bancos", "Consulta de Cativos"}, screen(forms::heldMovements), "BOTBNC005", "Consulta de Movimentos Cativos"},

    {"MenuGestCom", "MenuGesRelatorios", "&R - Relatórios", {}, {}},

    {"MenuGestCom", "MenuUtilitarios", "&X - Utilitários", {}, {}},
    {"MenuUtilitarios", "UTILFAC001", "&A - Abertura novo ano, Facturação",
     {gesUtilitarios, "RerAre - Utilitarios", "Abertura novo ano, Facturacao"}, screen(forms::salesNewYear), "BotUtilFac001", "Abertura novo ano, Facturação"},
    {"MenuUtilitarios", "UTILFAC002", "&B - Abertura novo ano, C/Correntes",
     {gesUtilitarios, "RerAre - Utilitarios", "Abertura novo ano, C/Correntes"}, screen(forms::newYearOpening), "BotUtilFac002", "Abertura novo ano, C/Correntes"},

    {"MenuGestCom", "SAFT001", "&Z - SAF-T_PT", {gesUtilitarios, "SAT-T_PT", "Geracao de Ficheiro"}, screen(forms::saftExport)},
};

} // namespace

// The row order is part of the data: it is the order of the items in a menu and, within one
// reader, of the grant checks. Each submenu's row stands before the rows that name it as parent,
// so the tree can be built in one pass. Belonging comes from the parent name and not from
// position: GesTab008 follows the rows of MenuArtigos but names MenuGesTabelas. To add a command,
// give it an unused key, the grant text exactly as stored, and, if it has a button, an unused
// button name that is also put on a page.
const std::vector<MenuEntry> &menuEntries()
{
    // Filled from kEntries on the first call and const from then on. Rows therefore keep their
    // addresses for the life of the program, which entryOfButton() relies on when it hands out
    // pointers to them. The copy takes the pointers to the literals and not their text.
    static const std::vector<MenuEntry> entries(std::begin(kEntries), std::end(kEntries));
    return entries;
}

// The pages of the club's notebook, each with a title, groups and the button names in each group.
// Only names are held here: caption, grant and command stay in the row that entryOfButton() finds,
// so a button's behaviour is changed in the table and its place here. A name must match the row's
// button letter for letter, as in "BOTC13", which is in capitals among neighbours written "BotC12"
// and "BotC14". A row left off the pages keeps its menu item but shows no button.
const std::vector<NotebookPage> &clubPages()
{
    // The braces nest as page, groups, group, buttons. "Tabelas" has two groups, "Sócios" and
    // "Tesouraria"; a page that is not divided, such as "Relatórios", still needs one group, with
    // an empty title, to hold its buttons; "Análises" has no groups at all, so code walking the
    // pages must cope with an empty list. The grouping is independent of the menu's separators:
    // "BotC02", "BotC21" and "BotC15" stand under "Documentos", a title that exists only here.
    static const std::vector<NotebookPage> p = {
        {"Tabelas",
         {{"Sócios", {"BotTab000", "BotTab001", "BotTab002", "BotTab003", "BotTab004", "BotTab005", "BotTab006", "BotTab007", "BotTab008",
                "BotTab009", "BotTab010"}},
          {"Tesouraria", {"BotTab011", "BotTab012", "BotTab012A", "BotTab013"}}}},
        {"Fichas de Sócios",
         {{"Sócios", {"BotFic001", "BotFic003", "BotFic004"}},
          {"Minutas", {"BotFicN01", "BotFicM01", "BotFicM02", "BotFicN02", "BotFicN03", "BotFicM03", "BotFicM04", "BotFicM05", "BotFicM06",
                "BotFicM07", "BotFicN08", "BotFicM08", "BotFicM09"}}}},
        {"C/Correntes",
         {{"Quotas", {"BotC01", "BotC01A"}},
          {"Documentos", {"BotC02", "BotC21", "BotC15"}},
          {"Recebimentos", {"BotC03", "BotC04", "BotC05", "BotC06"}},
          {"Consultas e Mapas", {"BotC10", "BotC11", "BOTC13", "BotC14", "BotC12", "BotC20", "BotC99"}}}},
        {"Circulares Automáticas",
         {{"", {"BotA1", "BotA2", "BotA3", "BotA4", "BotA5", "BotA6", "BotA7"}}}},
        {"Relatórios",
         {{"", {"BotR01", "BotR02"}}}},
        {"Análises", {}},
        {"Fecho Ano",
         {{"", {"BotU00", "BotU01", "BotU02", "BotU03"}}}},
    };
    return p;
}

// The same structure for the commercial program, whose buttons come from the rows under
// MenuGestCom. A submenu of the menu becomes a group here or a page of its own: MenuTerceiros is a
// group of "Tabelas", while MenuAdiantamentos is a page with its customers' and suppliers'
// submenus as groups. SAFT001 has no button in its row, so it is not on any page.
const std::vector<NotebookPage> &commercialPages()
{
    // Buttons of one group need not share a grant. In "Tabelas para Tesouraria", BotGes012,
    // BotGes013, BotGes014 and BotGes015 follow the club's chapter "Tabelas", while BotGes021 and
    // BotGes021A follow "RerAre - Tabelas", so part of the group may be enabled and part not.
    // "Geral" collects the buttons whose items stand directly in MenuGesTabelas outside its
    // treasury section: BotGes000 and then BotGes008 to BotGes011.
    static const std::vector<NotebookPage> p = {
        {"Tabelas",
         {{"Geral", {"BotGes000", "BotGes008", "BotGes009", "BotGes010", "BotGes011"}},
          {"Tabelas para Terceiros", {"BotGes016", "BotGes017", "BotGes001", "BotGes002", "BotGes003", "BotGes019", "BotGes020"}},
          {"Tabelas para Artigos", {"BotGes018", "BotGes004", "BotGes005", "BotGes006", "BotGes007"}},
          {"Tabelas para Tesouraria", {"BotGes012", "BotGes021", "BotGes021A", "BotGes013", "BotGes014", "BotGes015"}}}},
        {"Facturação",
         {{"", {"BOTFAC001", "BOTFAC002", "BOTFAC004", "BOTFAC005", "BOTFAC006", "BOTFAC007", "BOTFAC003"}}}},
        {"C/Correntes",
         {{"Clientes", {"BOTCOBCLI001", "BOTCOBCLI002", "BOTCOBCLI003", "BOTCOBCLI004", "BOTCOBCLI005", "BOTCOBCLI006", "BOTCOBCLI007",
                "BOTCOBCLI008", "BOTCOBCLI009", "BOTCOBCLI010", "BOTCOBCLI011", "BOTCOBCLI012", "BOTCOBCLI013"}},
          {"Fornecedores", {"BOTCOBFRN001", "BOTCOBFRN002", "BOTCOBFRN003", "BOTCOBFRN004", "BOTCOBFRN005", "BOTCOBFRN006", "BOTCOBFRN007",
                "BOTCOBFRN008", "BOTCOBFRN009", "BOTCOBFRN010", "BOTCOBFRN011", "BOTCOBFRN012", "BOTCOBFRN013"}},
          {"Clientes e Fornecedores", {"BOTCOBCLIFRN001"}}}},
        {"C/Correntes (Adiantamentos)",
         {{"Clientes", {"BOTCOBCLIADIANT001", "BOTCOBCLIADIANT002", "BOTCOBCLIADIANT003", "BOTCOBCLIADIANT004"}},
          {"Fornecedores", {"BOTCOBFRNADIANT001", "BOTCOBFRNADIANT002", "BOTCOBFRNADIANT003", "BOTCOBFRNADIANT004"}}}},
        {"Bancos",
         {{"", {"BOTBNC000", "BOTBNC001", "BOTBNC002", "BOTBNC003", "BOTBNC004", "BOTBNC005"}}}},
        {"Relatórios", {}},
        {"Utilitários",
         {{"", {"BotUtilFac001", "BotUtilFac002"}}}},
    };
    return p;
}

// Leads from a name on a notebook page to its row: "BotTab012A" gives the row with key "TAB012A",
// its caption, grant and command. The result points into the list of menuEntries(); the caller
// must not delete it and may keep it while the program runs. An unknown name gives nullptr, and
// since the comparison heeds case, so does "BotC13" for the button written "BOTC13".
const MenuEntry *entryOfButton(const QString &button)
{
    // Built once, on the first call, so later lookups do not scan the table. This is sound because
    // the rows never change afterwards; if they could be reloaded, this index would keep pointing
    // at the old ones.
    static const QHash<QString, const MenuEntry *> byButton = [] {
        QHash<QString, const MenuEntry *> h;
        // The loop must take each row by reference: &e is then the address of the element in the
        // static vector, whereas with a copy it would dangle after the step. Rows without a button
        // are skipped, or they would all land under the empty name. Two rows with the same button
        // name would leave only the later one, so button names must be unique across both
        // programs' menus.
        for (const MenuEntry &e : menuEntries())
            if (e.button)
                h.insert(QString::fromUtf8(e.button), &e);
        return h;
    }();
    // value() only reads, so asking for an unknown name does not add it to the index, as
    // operator[] on a non-const hash would.
    return byButton.value(button, nullptr);
}

} // namespace rz::shell::menu
