// Customers: the customer file on the master-list screen, with the change audit, the archived
// documents and the log of deletions.
#include "masterlist.h"
#include "partyfields.h"

#include "commercial/tables/rules/smalltables.h"

#include <QLabel>
#include <QLineEdit>

namespace rz::commercial {

namespace {
// The classification caption of the working year's parameters: "<caption> : ".
void classificationCaption(RefTableScreen &s, const QString &field, ClassTable table)
{
    QString c = classCaption(table);
    if (c.endsWith(QLatin1String(" ...")))
        c.chop(4);
    for (QLabel *l : s.findChildren<QLabel *>())
        if (l->buddy() == s.fieldWidget(field))
            l->setText(c.trimmed() + QStringLiteral(" : "));
}
} // namespace

RefTableScreen *createTFACF032(QWidget *parent)
{
    using namespace partyfields;
    MasterListSpec m;
    m.kind = PartyKind::Customer;
    RefTableConfig &c = m.cfg;
    c.formName = QStringLiteral("TFACF032");
    c.context = "MasterList";
    c.caption = QT_TRANSLATE_NOOP("MasterList", "Clientes");
    c.chapter = QStringLiteral("RerAre - Tabelas");
    c.program = QStringLiteral("Clientes");
    c.table = QStringLiteral("CLIENTES");
    c.selectSql = QStringLiteral("SELECT * FROM CLIENTES ORDER BY CODIGO");
    c.proposal = RefTableConfig::Proposal::TableMaxPlusOne;
    c.codeLabel = QT_TRANSLATE_NOOP("MasterList", "Nº Cliente : ");
    numberKey(c, QT_TRANSLATE_NOOP("MasterList", "Código de Cliente Inválido ... Digite de [1..999999999]"),
              QT_TRANSLATE_NOOP("MasterList", "Cliente já foi aberto ..."));
    c.defaults = {{QStringLiteral("IMPPRC"), QStringLiteral("N")},
                  {QStringLiteral("CODPRC"), QStringLiteral("1")},
                  {QStringLiteral("ISEIVA"), QStringLiteral("N")}};
    RefField codprc = text(QStringLiteral("CODPRC"), QT_TRANSLATE_NOOP("MasterList", "Código Preço : "), 1);
    codprc.allowed = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    codprc.allowedMessage = QT_TRANSLATE_NOOP("MasterList", "Digite de [1...4]");
    codprc.hint = "(1..4)";
    c.fields = {
        required(QStringLiteral("NOME"), QT_TRANSLATE_NOOP("MasterList", "Nome : "), 60, QT_TRANSLATE_NOOP("MasterList", "Nome Inválido !!!")),
        required(QStringLiteral("SIGLA"), QT_TRANSLATE_NOOP("MasterList", "Sigla : "), 15, QT_TRANSLATE_NOOP("MasterList", "Sigla Inválida !!!")),
        text(QStringLiteral("MORADA1"), QT_TRANSLATE_NOOP("MasterList", "Morada : "), 30),
        text(QStringLiteral("MORADA2"), QT_TRANSLATE_NOOP("MasterList", "Morada (2) : "), 30),
        postalCode(),
        classification(QStringLiteral("CLASCLI"), QStringLiteral("CLASCLI"), QT_TRANSLATE_NOOP("MasterList", "Classificação : ")),
        text(QStringLiteral("CONTACTO"), QT_TRANSLATE_NOOP("MasterList", "Contacto : "), 30),
        text(QStringLiteral("TELEFONE"), QT_TRANSLATE_NOOP("MasterList", "Telefone : "), 20),
        text(QStringLiteral("TELEFONE2"), QT_TRANSLATE_NOOP("MasterList", "Telefone (2) : "), 20),
        text(QStringLiteral("FAX"), QT_TRANSLATE_NOOP("MasterList", "Fax : "), 20),
        text(QStringLiteral("TELEMOVEL"), QT_TRANSLATE_NOOP("MasterList", "Telemóvel : "), 20),
        text(QStringLiteral("EMAIL"), QT_TRANSLATE_NOOP("MasterList", "E-mail : "), 80),
        taxNumber(PartyKind::Customer, QT_TRANSLATE_NOOP("MasterList", "Já existe um Cliente c/ este Nº de Contribuinte : ")),
        taxPrefix(),
        shippingMethod(),
        codprc,
        flag(QStringLiteral("IMPPRC"), QT_TRANSLATE_NOOP("MasterList", "Imp.Preço G.R. : "), QT_TRANSLATE_NOOP("MasterList", "Digite [S..N]"), "(S..N)"),
        flag(QStringLiteral("ISEIVA"), QT_TRANSLATE_NOOP("MasterList", "Isento de IVA : "), QT_TRANSLATE_NOOP("MasterList", "Digite [S..N]"), "(S..N)"),
        paymentCondition(),
        bank(),
        text(QStringLiteral("NIB"), QT_TRANSLATE_NOOP("MasterList", "Nº Conta (NIB) : "), 21),
    };
    c.columns = {{QStringLiteral("CODIGO"), QT_TRANSLATE_NOOP("MasterList", "Número"), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("NOME"), QT_TRANSLATE_NOOP("MasterList", "Nome")},
                 {QStringLiteral("SIGLA"), QT_TRANSLATE_NOOP("MasterList", "Sigla")},
                 {QStringLiteral("TELEFONE"), QT_TRANSLATE_NOOP("MasterList", "Telefone")},
                 {QStringLiteral("FAX"), QT_TRANSLATE_NOOP("MasterList", "Fax")},
                 {QStringLiteral("TELEMOVEL"), QT_TRANSLATE_NOOP("MasterList", "Telemóvel")},
                 {QStringLiteral("DATAABERTURA"), QT_TRANSLATE_NOOP("MasterList", "Data Abertura")}};
    m.rightFields = {QStringLiteral("NIF"), QStringLiteral("SIGLANIF"), QStringLiteral("METEXPEDICAO"), QStringLiteral("CODPRC"),
                     QStringLiteral("IMPPRC"), QStringLiteral("ISEIVA"), QStringLiteral("CNDPGT"), QStringLiteral("BANCO"),
                     QStringLiteral("NIB")};
    m.rightTitle = QT_TRANSLATE_NOOP("MasterList", "Mercadorias/Contas Correntes");
    m.archive = ArchiveKind::Customer;
    m.uses = customerUses();
    m.exportTitle = QT_TRANSLATE_NOOP("MasterList", "Tabela de Clientes");
    m.exportColumns = {"CODIGO", "NOME", "SIGLA", "MORADA1", "MORADA2", "CODPOSTAL", "SIGLAPAIS", "CODIGOAREA", "TELEFONE",
                       "TELEFONE2", "FAX", "TELEMOVEL", "EMAIL", "SIGLANIF", "NIF", "NIB", "ISEIVA", "CODPRC", "METEXPEDICAO",
                       "IMPPRC", "BANCO", "CNDPGT", "DATAABERTURA", "UTIL_ABERTURA", "DTULTALTER", "UTILALTER", "ALTERADO"};
    m.tableButtons = {
        {QStringLiteral("BotCodPostal"), QT_TRANSLATE_NOOP("MasterList", "Abertura Códigos Postais"), QStringLiteral("Tabelas"),
         QStringLiteral("Codigos Postais"), QStringLiteral("TFACF1007")},
        {QStringLiteral("BotBancos"), QT_TRANSLATE_NOOP("MasterList", "Bancos"), QStringLiteral("Tabelas"), QStringLiteral("Bancos"),
         QStringLiteral("TFACF1011")},
        {QStringLiteral("BotMetExp"), QT_TRANSLATE_NOOP("MasterList", "Mét.Expedição"), QStringLiteral("RerAre - Tabelas"),
         QStringLiteral("Metodos Expedicao"), QStringLiteral("TFACF017")},
        {QStringLiteral("BotCndPgt"), QT_TRANSLATE_NOOP("MasterList", "Cond.Pagamento"), QStringLiteral("RerAre - Tabelas"),
         QStringLiteral("Condicoes de Pagamento"), QStringLiteral("TFACF003A")},
        {QStringLiteral("BotClasCli"), QT_TRANSLATE_NOOP("MasterList", "Classificação"), QStringLiteral("RerAre - Tabelas"),
         QStringLiteral("Classificacao Clientes"), QStringLiteral("TFACF013")}};
    m.analysisForm = QStringLiteral("TFACF032B");
    m.analysisCaption = QT_TRANSLATE_NOOP("MasterList", "Análise Abertura/Alteração de Clientes");
    m.nifDuplicateMessage = QT_TRANSLATE_NOOP("MasterList", "Já existe um Cliente c/ este Nº de Contribuinte : ");
    m.descriptions = {partyfields::classificationDescription(QStringLiteral("CLASCLI"), QStringLiteral("CLASCLI")),
                      paymentConditionDescription(), bankDescription()};
    RefTableScreen *s = createMasterList(std::move(m), parent);
    attachLookups(s, QStringLiteral("CLASCLI"), QStringLiteral("CLASCLI"));
    auto open = s->onOpen;
    s->onOpen = [open](RefTableScreen &scr) {
        open(scr);
        classificationCaption(scr, QStringLiteral("CLASCLI"), ClassTable::Customers);
    };
    return s;
}

RefTableScreen *createTFACF033(QWidget *parent)
{
    using namespace partyfields;
    MasterListSpec m;
    m.kind = PartyKind::Supplier;
    RefTableConfig &c = m.cfg;
    c.formName = QStringLiteral("TFACF033");
    c.context = "MasterList";
    c.caption = QT_TRANSLATE_NOOP("MasterList", "Fornecedores");
    c.chapter = QStringLiteral("RerAre - Tabelas");
    c.program = QStringLiteral("Fornecedores");
    c.table = QStringLiteral("FORNECEDORES");
    c.selectSql = QStringLiteral("SELECT * FROM FORNECEDORES ORDER BY CODIGO");
    c.proposal = RefTableConfig::Proposal::TableMaxPlusOne;
    c.codeLabel = QT_TRANSLATE_NOOP("MasterList", "Nº Fornecedor : ");
    numberKey(c, QT_TRANSLATE_NOOP("MasterList", "Código de Fornecedor Inválido ... Digite de [1..999999999]"),
              QT_TRANSLATE_NOOP("MasterList", "Fornecedor já foi aberto ..."));
    c.defaults = {{QStringLiteral("ISEIVA"), QStringLiteral("N")}};
    c.fields = {
        required(QStringLiteral("NOME"), QT_TRANSLATE_NOOP("MasterList", "Nome : "), 60, QT_TRANSLATE_NOOP("MasterList", "Nome Inválido !!!")),
        required(QStringLiteral("SIGLA"), QT_TRANSLATE_NOOP("MasterList", "Sigla : "), 15, QT_TRANSLATE_NOOP("MasterList", "Sigla Inválida !!!")),
        text(QStringLiteral("MORADA1"), QT_TRANSLATE_NOOP("MasterList", "Morada : "), 30),
        text(QStringLiteral("MORADA2"), QT_TRANSLATE_NOOP("MasterList", "Morada (2) : "), 30),
        postalCode(),
        classification(QStringLiteral("CLASFRN"), QStringLiteral("CLASFRN"), QT_TRANSLATE_NOOP("MasterList", "Classificação : ")),
        text(QStringLiteral("CONTACTO"), QT_TRANSLATE_NOOP("MasterList", "Contacto : "), 30),
        text(QStringLiteral("TELEFONE"), QT_TRANSLATE_NOOP("MasterList", "Telefone : "), 20),
        text(QStringLiteral("TELEFONE2"), QT_TRANSLATE_NOOP("MasterList", "Telefone (2) : "), 20),
        text(QStringLiteral("FAX"), QT_TRANSLATE_NOOP("MasterList", "Fax : "), 20),
        text(QStringLiteral("TELEMOVEL"), QT_TRANSLATE_NOOP("MasterList", "Telemóvel : "), 20),
        text(QStringLiteral("EMAIL"), QT_TRANSLATE_NOOP("MasterList", "E-mail : "), 80),
        taxNumber(PartyKind::Supplier, QT_TRANSLATE_NOOP("MasterList", "Já existe um Fornecedor c/ este Nº de Contribuinte : ")),
        taxPrefix(),
        flag(QStringLiteral("ISEIVA"), QT_TRANSLATE_NOOP("MasterList", "Isento de IVA : "), QT_TRANSLATE_NOOP("MasterList", "Digite [S..N]"), "(S..N)"),
        paymentCondition(),
        bank(),
        text(QStringLiteral("NIB"), QT_TRANSLATE_NOOP("MasterList", "Nº Conta (NIB) : "), 21),
    };
    c.columns = {{QStringLiteral("CODIGO"), QT_TRANSLATE_NOOP("MasterList", "Número"), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("NOME"), QT_TRANSLATE_NOOP("MasterList", "Nome")},
                 {QStringLiteral("SIGLA"), QT_TRANSLATE_NOOP("MasterList", "Sigla")},
                 {QStringLiteral("DATAABERTURA"), QT_TRANSLATE_NOOP("MasterList", "Data Abertura")}};
    m.rightFields = {QStringLiteral("NIF"), QStringLiteral("SIGLANIF"), QStringLiteral("ISEIVA"), QStringLiteral("CNDPGT"),
                     QStringLiteral("BANCO"), QStringLiteral("NIB")};
    m.rightTitle = QT_TRANSLATE_NOOP("MasterList", "Mercadorias/Contas Correntes");
    m.archive = ArchiveKind::Supplier;
    m.uses = supplierUses();
    m.exportTitle = QT_TRANSLATE_NOOP("MasterList", "Tabela de Fornecedores");
    m.exportColumns = {"CODIGO", "NOME", "SIGLA", "MORADA1", "MORADA2", "CODPOSTAL", "SIGLAPAIS", "CODIGOAREA", "CLASFRN",
                       "CONTACTO", "TELEFONE", "TELEFONE2", "FAX", "TELEMOVEL", "EMAIL", "SIGLANIF", "NIF", "NIB", "SWIFT",
                       "IBAN", "ISEIVA", "BANCO", "CNDPGT", "DATAABERTURA", "UTIL_ABERTURA", "DTULTALTER", "UTILALTER", "ALTERADO"};
    m.tableButtons = {
        {QStringLiteral("BotCodPostal"), QT_TRANSLATE_NOOP("MasterList", "Abertura Códigos Postais"), QStringLiteral("Tabelas"),
         QStringLiteral("Codigos Postais"), QStringLiteral("TFACF1007")},
        {QStringLiteral("BotBancos"), QT_TRANSLATE_NOOP("MasterList", "Bancos"), QStringLiteral("Tabelas"), QStringLiteral("Bancos"),
         QStringLiteral("TFACF1011")},
        {QStringLiteral("BotCndPgt"), QT_TRANSLATE_NOOP("MasterList", "Cond.Pagamento"), QStringLiteral("RerAre - Tabelas"),
         QStringLiteral("Condicoes de Pagamento"), QStringLiteral("TFACF003A")},
        {QStringLiteral("BotClasFrn"), QT_TRANSLATE_NOOP("MasterList", "Classificação"), QStringLiteral("RerAre - Tabelas"),
         QStringLiteral("Classificacao Fornecedores"), QStringLiteral("TFACF014")}};
    m.analysisForm = QStringLiteral("TFACF033B");
    m.analysisCaption = QT_TRANSLATE_NOOP("MasterList", "Análise Abertura/Alteração de Fornecedores");
    m.nifDuplicateMessage = QT_TRANSLATE_NOOP("MasterList", "Já existe um Fornecedor c/ este Nº de Contribuinte : ");
    m.descriptions = {partyfields::classificationDescription(QStringLiteral("CLASFRN"), QStringLiteral("CLASFRN")),
                      paymentConditionDescription(), bankDescription()};
    RefTableScreen *s = createMasterList(std::move(m), parent);
    attachLookups(s, QStringLiteral("CLASFRN"), QStringLiteral("CLASFRN"));
    auto open = s->onOpen;
    s->onOpen = [open](RefTableScreen &scr) {
        open(scr);
        classificationCaption(scr, QStringLiteral("CLASFRN"), ClassTable::Suppliers);
    };
    return s;
}

RefTableScreen *createTFACF041(QWidget *parent)
{
    using namespace partyfields;
    MasterListSpec m;
    m.kind = PartyKind::Entity;
    RefTableConfig &c = m.cfg;
    c.formName = QStringLiteral("TFACF041");
    c.context = "MasterList";
    c.caption = QT_TRANSLATE_NOOP("MasterList", "Entidades ( Tesouraria )");
    c.chapter = QStringLiteral("RerAre - Tabelas");
    c.program = QStringLiteral("Entidades");
    c.table = QStringLiteral("ENTIDADES");
    c.selectSql = QStringLiteral("SELECT * FROM ENTIDADES ORDER BY CODIGO");
    c.proposal = RefTableConfig::Proposal::None;
    c.codeLabel = QT_TRANSLATE_NOOP("MasterList", "Nº Entidade : ");
    numberKey(c, QT_TRANSLATE_NOOP("MasterList", "Digite de [1...999999999]"),
              QT_TRANSLATE_NOOP("MasterList", "Entidade já Existe ... <Enter>"));
    c.fields = {
        required(QStringLiteral("NOME"), QT_TRANSLATE_NOOP("MasterList", "Nome : "), 40, QT_TRANSLATE_NOOP("MasterList", "Nome Inválido !!!")),
        required(QStringLiteral("SIGLA"), QT_TRANSLATE_NOOP("MasterList", "Sigla : "), 15, QT_TRANSLATE_NOOP("MasterList", "Sigla Inválida !!!")),
        text(QStringLiteral("MORADA1"), QT_TRANSLATE_NOOP("MasterList", "Morada : "), 30),
        text(QStringLiteral("MORADA2"), QT_TRANSLATE_NOOP("MasterList", "Morada (2) : "), 30),
        postalCode(),
        text(QStringLiteral("TELEFONE"), QT_TRANSLATE_NOOP("MasterList", "Telefone : "), 20),
        text(QStringLiteral("TELEFONE2"), QT_TRANSLATE_NOOP("MasterList", "Telefone (2) : "), 20),
        text(QStringLiteral("TELEMOVEL"), QT_TRANSLATE_NOOP("MasterList", "Telemóvel : "), 20),
        text(QStringLiteral("FAX"), QT_TRANSLATE_NOOP("MasterList", "Fax : "), 20),
        text(QStringLiteral("EMAIL"), QT_TRANSLATE_NOOP("MasterList", "E-mail : "), 80),
        text(QStringLiteral("CONTACTO"), QT_TRANSLATE_NOOP("MasterList", "Contacto : "), 30),
        taxPrefix(),
        taxNumber(PartyKind::Entity, QT_TRANSLATE_NOOP("MasterList", "Já existe uma Entidade c/ este Nº de Contribuinte : ")),
    };
    c.columns = {{QStringLiteral("CODIGO"), QT_TRANSLATE_NOOP("MasterList", "Número"), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("NOME"), QT_TRANSLATE_NOOP("MasterList", "Nome da Entidade")},
                 {QStringLiteral("TELEFONE"), QT_TRANSLATE_NOOP("MasterList", "Telefone")},
                 {QStringLiteral("DATAABERTURA"), QT_TRANSLATE_NOOP("MasterList", "Data Abertura")}};
    m.uses = entityUses();
    m.exportTitle = QT_TRANSLATE_NOOP("MasterList", "Tabela de Entidades");
    m.exportColumns = {"CODIGO", "NOME", "SIGLA", "MORADA1", "MORADA2", "CODPOSTAL", "SIGLAPAIS", "CODIGOAREA", "TELEFONE",
                       "TELEFONE2", "TELEMOVEL", "FAX", "EMAIL", "CONTACTO", "SIGLANIF", "NIF", "DATAABERTURA"};
    m.tableButtons = {{QStringLiteral("BotCodPostal"), QT_TRANSLATE_NOOP("MasterList", "Abertura Códigos Postais"),
                       QStringLiteral("Tabelas"), QStringLiteral("Codigos Postais"), QStringLiteral("TFACF1007")}};
    RefTableScreen *s = createMasterList(std::move(m), parent);
    attachLookups(s, QString(), QString());
    return s;
}

} // namespace rz::commercial
