// The files of parties on the master-list screen: customers and suppliers (with the change
// audit, the archived documents and the log of deletions) and treasury entities.
#include "master_list.h"
#include "shell/rules/form_codes.h"
#include "party_file_fields.h"

#include "commercial/tables/rules/lookup_lists.h"
#include "commercial/tables/rules/small_tables.h"
#include "platform/ui/popup_menu.h"

#include <QCoreApplication>

#include <QLabel>
#include <QLineEdit>

namespace rz::commercial {

namespace {
using namespace party_file_fields;

// The classification caption of the working year's parameters: "<caption> : ".
void showClassificationCaption(RefTableScreen &s, const QString &field, ClassTable table)
{
    // A caption ending in " ..." loses those four characters, then gets the colon of the other
    // labels: "Zona ..." becomes "Zona : ".
    QString c = classCaption(table);
    if (c.endsWith(QLatin1String(" ...")))
        c.chop(4);
    // The label is found through its buddy, the widget of the field, so field must name a field
    // that the screen has.
    for (QLabel *l : s.findChildren<QLabel *>())
        if (l->buddy() == s.fieldWidget(field))
            l->setText(c.trimmed() + QStringLiteral(" : "));
}

// What tells one file of parties from another: its screen, grant, number key and export title.
struct PartyFile {
    // Filled by position in brace lists, so the order of the members counts: five neighbouring
    // texts have the same type, and two of them swapped would still compile. proposal comes last
    // so that it can be left out; customers and suppliers do so and get TableMaxPlusOne, while the
    // treasury entities pass None.
    PartyKind kind;
    QString form, program;
    const char *caption, *codeLabel, *invalidNumber, *numberExists, *exportTitle;
    RefTableConfig::Proposal proposal = RefTableConfig::Proposal::TableMaxPlusOne;
};

// The screen of a file of parties: its table in number order, the number key and the button
// that opens the postal codes.
MasterListSpec partySpec(const PartyFile &p)
{
    // Gives the part common to the three files. The caller still has to add the fields, list
    // columns, uses and export columns before the screen is made.
    MasterListSpec m;
    m.kind = p.kind;
    // A reference into m, so what is set through c is part of the spec returned.
    RefTableConfig &c = m.cfg;
    c.formName = p.form;
    // The same context as in the QT_TRANSLATE_NOOP marks in this file. Those only mark the
    // literals, and a translation is found later only under the context they were marked with.
    c.context = "MasterList";
    c.caption = p.caption;
    c.chapter = QStringLiteral("RerAre - Tabelas");
    c.program = p.program;
    c.table = partyTable(p.kind);
    c.selectSql = lookups::allRows(c.table, QStringLiteral("CODIGO"));
    c.proposal = p.proposal;
    c.codeLabel = p.codeLabel;
    numberKey(c, p.invalidNumber, p.numberExists);
    m.exportTitle = p.exportTitle;
    // This assigns the list, so buttons of a particular file must be appended afterwards, as
    // tradeSpec() does; assigning again would lose the postal codes.
    m.tableButtons = {{QStringLiteral("BotCodPostal"), QT_TRANSLATE_NOOP("MasterList", "Abertura Códigos Postais"),
                       QStringLiteral("Tabelas"), QStringLiteral("Codigos Postais"), QLatin1String(forms::postalCodes)}};
    return m;
}

// Name, short name and address: the first fields of every party.
QList<RefField> nameAndAddress(int nameWidth)
{
    // nameWidth is the length of NOME alone, 60 for customers and suppliers and 40 for treasury
    // entities; the other widths are shared.
    return {required(QStringLiteral("NOME"), QT_TRANSLATE_NOOP("MasterList", "Nome : "), nameWidth,
                     QT_TRANSLATE_NOOP("MasterList", "Nome Inválido !!!")),
            required(QStringLiteral("SIGLA"), QT_TRANSLATE_NOOP("MasterList", "Sigla : "), 15, QT_TRANSLATE_NOOP("MasterList", "Sigla Inválida !!!")),
            text(QStringLiteral("MORADA1"), QT_TRANSLATE_NOOP("MasterList", "Morada : "), 30),
            text(QStringLiteral("MORADA2"), QT_TRANSLATE_NOOP("MasterList", "Morada (2) : "), 30),
            postalCode()};
}

// The contact fields in the order given.
QList<RefField> contacts(const QStringList &order)
{
    struct Contact {
        const char *field, *label;
        int width;
    };
    // Label and width of each contact field are kept once here, so the files differ only in the
    // order they ask for.
    static const Contact all[] = {{"CONTACTO", QT_TRANSLATE_NOOP("MasterList", "Contacto : "), 30},
                                  {"TELEFONE", QT_TRANSLATE_NOOP("MasterList", "Telefone : "), 20},
                                  {"TELEFONE2", QT_TRANSLATE_NOOP("MasterList", "Telefone (2) : "), 20},
                                  {"FAX", QT_TRANSLATE_NOOP("MasterList", "Fax : "), 20},
                                  {"TELEMOVEL", QT_TRANSLATE_NOOP("MasterList", "Telemóvel : "), 20},
                                  {"EMAIL", QT_TRANSLATE_NOOP("MasterList", "E-mail : "), 80}};
    QList<RefField> out;
    // The outer loop runs over order, so the result follows it and not the table above: FAX before
    // TELEMOVEL gives the fax first. A name that is not in the table adds no field and raises no
    // error.
    for (const QString &f : order)
        for (const Contact &c : all)
            if (f == QLatin1String(c.field))
                out << text(f, c.label, c.width);
    return out;
}

// The list's columns: the number, those given, the opening date.
QList<RefTableConfig::Column> listColumns(const QList<RefTableConfig::Column> &middle)
{
    // With NOME and SIGLA as middle, as for suppliers, the list shows CODIGO, NOME, SIGLA and
    // DATAABERTURA. The number is aligned to the right so that its digits line up.
    QList<RefTableConfig::Column> cols{{QStringLiteral("CODIGO"), QT_TRANSLATE_NOOP("MasterList", "Número"), Qt::AlignRight | Qt::AlignVCenter}};
    cols << middle;
    cols.append({QStringLiteral("DATAABERTURA"), QT_TRANSLATE_NOOP("MasterList", "Data Abertura")});
    return cols;
}

// The export's first columns: number, names and address.
QStringList addressExport()
{
    // The three files start their export with these eight columns and append their own, so a
    // change here moves the columns of all of them.
    return {"CODIGO", "NOME", "SIGLA", "MORADA1", "MORADA2", "CODPOSTAL", "SIGLAPAIS", "CODIGOAREA"};
}

// Customers and suppliers: parties of trade with a classification, a current account and
// archived documents. Goods fields (the customer's) sit between the tax prefix and the VAT
// exemption, and on the right-hand page; their buttons between the banks and the payment
// conditions.
struct TradeParty {
    // Filled by position like PartyFile, which is its first member. goods and goodsButtons are
    // left empty for suppliers, and tradeSpec() then adds nothing in their places.
    PartyFile file;
    QString classTable;     // CLASCLI, CLASFRN: also the field
    ClassTable classes;
    QString classProgram, classForm, classButton;   // the classification table's button: grant, screen, control
    const char *nifDuplicate;                       // the tax number is another record's
    const char *analysisCaption;                    // the list of records opened and altered
    QString analysisForm;
    ArchiveKind archive;
    QList<Use> uses;
    QList<RefField> goods;
    QList<TableButton> goodsButtons;
};

// Turns the description of a customer or supplier file into a full spec, except for the list
// columns and the export columns, which each factory sets on the result. goods and goodsButtons
// are copied here, so they must be filled before the call.
MasterListSpec tradeSpec(const TradeParty &t)
{
    MasterListSpec m = partySpec(t.file);
    RefTableConfig &c = m.cfg;
    // The assignment starts the field list and the lines below extend it in the order of the form:
    // name and address, classification, contacts, tax number and prefix, goods, VAT exemption,
    // payment condition, bank and account.
    c.fields = nameAndAddress(60);
    c.fields << classification(t.classTable, t.classTable, QT_TRANSLATE_NOOP("MasterList", "Classificação : "))
             << contacts({QStringLiteral("CONTACTO"), QStringLiteral("TELEFONE"), QStringLiteral("TELEFONE2"), QStringLiteral("FAX"),
                          QStringLiteral("TELEMOVEL"), QStringLiteral("EMAIL")})
             << taxNumber(t.file.kind, t.nifDuplicate) << taxPrefix() << t.goods
             << flag(QStringLiteral("ISEIVA"), QT_TRANSLATE_NOOP("MasterList", "Isento de IVA : "), QT_TRANSLATE_NOOP("MasterList", "Digite [S..N]"), "(S..N)")
             << paymentCondition() << bank() << text(QStringLiteral("NIB"), QT_TRANSLATE_NOOP("MasterList", "Nº Conta (NIB) : "), 21);
    // A new record starts as not exempt from VAT.
    c.defaults.append({QStringLiteral("ISEIVA"), QStringLiteral("N")});
    // The right-hand page names its fields again, apart from c.fields. A field added to the second
    // half of the form has to be named here too, except the goods fields, which the loop below
    // takes from t.goods.
    m.rightFields = {QStringLiteral("NIF"), QStringLiteral("SIGLANIF")};
    for (const RefField &f : t.goods)
        m.rightFields << f.field;
    m.rightFields << QStringLiteral("ISEIVA") << QStringLiteral("CNDPGT") << QStringLiteral("BANCO") << QStringLiteral("NIB");
    m.rightTitle = QT_TRANSLATE_NOOP("MasterList", "Mercadorias/Contas Correntes");
    m.archive = t.archive;
    m.uses = t.uses;
    // The order of the appends is the order of the buttons. Customers get BotCodPostal, BotBancos,
    // BotMetExp, BotCndPgt and BotClasCli; suppliers have the same row without BotMetExp and with
    // BotClasFrn at the end.
    m.tableButtons.append({QStringLiteral("BotBancos"), QT_TRANSLATE_NOOP("MasterList", "Bancos"), QStringLiteral("Tabelas"),
                           QStringLiteral("Bancos"), QLatin1String(forms::banks)});
    m.tableButtons << t.goodsButtons;
    m.tableButtons.append({QStringLiteral("BotCndPgt"), QT_TRANSLATE_NOOP("MasterList", "Cond.Pagamento"), QStringLiteral("RerAre - Tabelas"),
                           QStringLiteral("Condicoes de Pagamento"), QLatin1String(forms::paymentConditions)});
    m.tableButtons.append({t.classButton, QT_TRANSLATE_NOOP("MasterList", "Classificação"), QStringLiteral("RerAre - Tabelas"), t.classProgram,
                           t.classForm});
    m.analysisForm = t.analysisForm;
    m.analysisCaption = t.analysisCaption;
    // The same text that taxNumber() was given above, so both places report a repeated tax number
    // in the same words.
    m.nifDuplicateMessage = t.nifDuplicate;
    // classTable is passed twice because the classification table and the field that refers to it
    // share one name, such as CLASCLI.
    m.descriptions = {classificationDescription(t.classTable, t.classTable), paymentConditionDescription(), bankDescription()};
    return m;
}

// Takes the spec by value and moves it on, so the caller's m is spent, while t is only read during
// the call. The screen returned is owned by the caller, or by parent if that deletes it first.
RefTableScreen *createTrade(MasterListSpec m, const TradeParty &t, QWidget *parent)
{
    RefTableScreen *s = createMasterList(std::move(m), parent);
    attachLookups(s, t.classTable, t.classTable);
    // The handler already on the screen is kept and called first, and the caption is set after it.
    // This step therefore comes after createMasterList() and attachLookups(), and relies on a
    // handler being in place by then.
    auto open = s->onOpen;
    // field and classes are copied into the handler, because t is a local of the factory and is
    // gone when the screen opens. The caption is asked for at each opening, not once when the
    // screen is built.
    s->onOpen = [open, field = t.classTable, classes = t.classes](RefTableScreen &scr) {
        open(scr);
        showClassificationCaption(scr, field, classes);
    };
    return s;
}
} // namespace

RefTableScreen *createCustomersScreen(QWidget *parent)
{
    // Not const, unlike the suppliers' one: the two empty lists at the end are filled below,
    // before tradeSpec() reads them.
    TradeParty t{{PartyKind::Customer, QLatin1String(forms::customers), QStringLiteral("Clientes"), QT_TRANSLATE_NOOP("MasterList", "Clientes"),
                  QT_TRANSLATE_NOOP("MasterList", "Nº Cliente : "),
                  QT_TRANSLATE_NOOP("MasterList", "Código de Cliente Inválido ... Digite de [1..999999999]"),
                  QT_TRANSLATE_NOOP("MasterList", "Cliente já foi aberto ..."), QT_TRANSLATE_NOOP("MasterList", "Tabela de Clientes")},
                 QStringLiteral("CLASCLI"),
                 ClassTable::Customers,
                 QStringLiteral("Classificacao Clientes"),
                 QLatin1String(forms::customerClasses),
                 QStringLiteral("BotClasCli"),
                 QT_TRANSLATE_NOOP("MasterList", "Já existe um Cliente c/ este Nº de Contribuinte : "),
                 QT_TRANSLATE_NOOP("MasterList", "Análise Abertura/Alteração de Clientes"),
                 QLatin1String(forms::customerAuditList),
                 ArchiveKind::Customer,
                 customerUses(),
                 {},
                 {}};
    // One character, limited to the digits 1 to 4. The permitted values, the message and the hint
    // are three separate settings that must agree if the range changes.
    RefField codprc = text(QStringLiteral("CODPRC"), QT_TRANSLATE_NOOP("MasterList", "Código Preço : "), 1);
    codprc.allowed = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    codprc.allowedMessage = QT_TRANSLATE_NOOP("MasterList", "Digite de [1...4]");
    codprc.hint = "(1..4)";
    // The order here is used twice by tradeSpec(), for the fields of the form and for those of the
    // right-hand page.
    t.goods = {shippingMethod(), codprc,
               flag(QStringLiteral("IMPPRC"), QT_TRANSLATE_NOOP("MasterList", "Imp.Preço G.R. : "), QT_TRANSLATE_NOOP("MasterList", "Digite [S..N]"), "(S..N)")};
    t.goodsButtons = {{QStringLiteral("BotMetExp"), QT_TRANSLATE_NOOP("MasterList", "Mét.Expedição"), QStringLiteral("RerAre - Tabelas"),
                       QStringLiteral("Metodos Expedicao"), QLatin1String(forms::shippingMethods)}};
    MasterListSpec m = tradeSpec(t);
    // Each prepend goes to the front, so IMPPRC ends up before CODPRC and both before ISEIVA. The
    // defaults have to satisfy the fields' own rules: "1" is among the permitted price codes and
    // "N" fits S..N.
    m.cfg.defaults.prepend({QStringLiteral("CODPRC"), QStringLiteral("1")});
    m.cfg.defaults.prepend({QStringLiteral("IMPPRC"), QStringLiteral("N")});
    m.cfg.columns = listColumns({{QStringLiteral("NOME"), QT_TRANSLATE_NOOP("MasterList", "Nome")},
                                 {QStringLiteral("SIGLA"), QT_TRANSLATE_NOOP("MasterList", "Sigla")},
                                 {QStringLiteral("TELEFONE"), QT_TRANSLATE_NOOP("MasterList", "Telefone")},
                                 {QStringLiteral("FAX"), QT_TRANSLATE_NOOP("MasterList", "Fax")},
                                 {QStringLiteral("TELEMOVEL"), QT_TRANSLATE_NOOP("MasterList", "Telemóvel")}});
    // The export has its own list of columns, separate from the form and from the list on screen;
    // a new field does not reach the export until it is named here.
    m.exportColumns = addressExport()
                      + QStringList{"TELEFONE", "TELEFONE2", "FAX", "TELEMOVEL", "EMAIL", "SIGLANIF", "NIF", "NIB", "ISEIVA", "CODPRC",
                                    "METEXPEDICAO", "IMPPRC", "BANCO", "CNDPGT", "DATAABERTURA", "UTIL_ABERTURA", "DTULTALTER",
                                    "UTILALTER", "ALTERADO"};
    return createTrade(std::move(m), t, parent);
}

RefTableScreen *createSuppliersScreen(QWidget *parent)
{
    // With no goods fields or buttons, tradeSpec() puts ISEIVA directly after the tax prefix, and
    // the right-hand page holds NIF, SIGLANIF, ISEIVA, CNDPGT, BANCO and NIB.
    const TradeParty t{{PartyKind::Supplier, QLatin1String(forms::suppliers), QStringLiteral("Fornecedores"),
                        QT_TRANSLATE_NOOP("MasterList", "Fornecedores"), QT_TRANSLATE_NOOP("MasterList", "Nº Fornecedor : "),
                        QT_TRANSLATE_NOOP("MasterList", "Código de Fornecedor Inválido ... Digite de [1..999999999]"),
                        QT_TRANSLATE_NOOP("MasterList", "Fornecedor já foi aberto ..."),
                        QT_TRANSLATE_NOOP("MasterList", "Tabela de Fornecedores")},
                       QStringLiteral("CLASFRN"),
                       ClassTable::Suppliers,
                       QStringLiteral("Classificacao Fornecedores"),
                       QLatin1String(forms::supplierClasses),
                       QStringLiteral("BotClasFrn"),
                       QT_TRANSLATE_NOOP("MasterList", "Já existe um Fornecedor c/ este Nº de Contribuinte : "),
                       QT_TRANSLATE_NOOP("MasterList", "Análise Abertura/Alteração de Fornecedores"),
                       QLatin1String(forms::supplierAuditList),
                       ArchiveKind::Supplier,
                       supplierUses(),
                       {},
                       {}};
    MasterListSpec m = tradeSpec(t);
    m.cfg.columns = listColumns({{QStringLiteral("NOME"), QT_TRANSLATE_NOOP("MasterList", "Nome")},
                                 {QStringLiteral("SIGLA"), QT_TRANSLATE_NOOP("MasterList", "Sigla")}});
    // Kept apart from the customers' list, from which it differs in its columns, so a column meant
    // for both exports has to be added in both places.
    m.exportColumns = addressExport()
                      + QStringList{"CLASFRN", "CONTACTO", "TELEFONE", "TELEFONE2", "FAX", "TELEMOVEL", "EMAIL", "SIGLANIF", "NIF", "NIB",
                                    "SWIFT", "IBAN", "ISEIVA", "BANCO", "CNDPGT", "DATAABERTURA", "UTIL_ABERTURA", "DTULTALTER",
                                    "UTILALTER", "ALTERADO"};
    return createTrade(std::move(m), t, parent);
}

// Builds on partySpec() directly, because an entity has no classification, payment condition, bank
// or archived documents; that is why createTrade() and its caption handler are not used either.
RefTableScreen *createTreasuryEntitiesScreen(QWidget *parent)
{
    // The final None replaces the default proposal, so no next number is worked out for a new
    // entity.
    MasterListSpec m = partySpec({PartyKind::Entity, QLatin1String(forms::treasuryEntities), QStringLiteral("Entidades"),
                                  QT_TRANSLATE_NOOP("MasterList", "Entidades ( Tesouraria )"), QT_TRANSLATE_NOOP("MasterList", "Nº Entidade : "),
                                  QT_TRANSLATE_NOOP("MasterList", "Digite de [1...999999999]"),
                                  QT_TRANSLATE_NOOP("MasterList", "Entidade já Existe ... <Enter>"),
                                  QT_TRANSLATE_NOOP("MasterList", "Tabela de Entidades"), RefTableConfig::Proposal::None});
    RefTableConfig &c = m.cfg;
    // Unlike the trade files, the contacts start with the telephone and end with CONTACTO, and the
    // tax prefix comes before the tax number.
    c.fields = nameAndAddress(40);
    c.fields << contacts({QStringLiteral("TELEFONE"), QStringLiteral("TELEFONE2"), QStringLiteral("TELEMOVEL"), QStringLiteral("FAX"),
                          QStringLiteral("EMAIL"), QStringLiteral("CONTACTO")})
             << taxPrefix()
             << taxNumber(PartyKind::Entity, QT_TRANSLATE_NOOP("MasterList", "Já existe uma Entidade c/ este Nº de Contribuinte : "));
    c.columns = listColumns({{QStringLiteral("NOME"), QT_TRANSLATE_NOOP("MasterList", "Nome da Entidade")},
                             {QStringLiteral("TELEFONE"), QT_TRANSLATE_NOOP("MasterList", "Telefone")}});
    m.uses = entityUses();
    m.exportColumns = addressExport()
                      + QStringList{"TELEFONE", "TELEFONE2", "TELEMOVEL", "FAX", "EMAIL", "CONTACTO", "SIGLANIF", "NIF", "DATAABERTURA"};
    // The list's Insert key looks the entities up by number (Inserir has its own key).
    c.insertKeyOnList = false;
    // c refers into m, so the settings made through it must be finished before m is moved away
    // here.
    RefTableScreen *s = createMasterList(std::move(m), parent);
    attachLookups(s, QString(), QString());
    // The list's pop-up menu: the entities by number (Insert) and by name (Ctrl+Insert).
    MasterList *list = masterListOf(s);
    // Goes with both searches and is true only in the Browsing state, so neither is meant for a
    // moment when a record is being edited. The state is read when the condition is called, not
    // when the menu is built.
    const auto browsing = [s] { return s->state() == RefTableScreen::State::Browsing; };
    // These captions are translated at once, unlike the marked literals above. A free function has
    // no tr() of its own, so the context is named in the call.
    rz::ui::addSearches(s->grid(), {{QCoreApplication::translate("MasterList", "Procura Numérica"), [list] { list->searchByNumber(); },
                                     {}, QStringLiteral("ProcuraNumerica"), browsing},
                                    {QCoreApplication::translate("MasterList", "Procura Alfabética"), [list] { list->searchByName(); },
                                     {}, QStringLiteral("ProcuraAlfabetica"), browsing}});
    return s;
}

} // namespace rz::commercial
