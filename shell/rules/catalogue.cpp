/*
 * Holds a fixed table of chapter and program names and stores it in the database as the list of
 * rights that can be granted. Two accessors flatten the table into Qt lists on first use.
 * seedCatalogue inserts the rows of those lists that are missing, and seedUserGrants copies the
 * stored APLICACAOMST rows into one user's grants. The second reads the database and not the
 * lists, so a program yields no grant until it has been stored under the same aplicacao. Both
 * write to the general database, each in its own transaction, and skip rows already there.
 */
#include "catalogue.h"

#include "platform/core/db.h"

#include <vector>

namespace rz::rights {

namespace {

// The catalogue, chapter by chapter. Besides the pairs the main menu checks it holds every pair
// a screen looks up (its own row and the rows of the screens its buttons open), so that the
// users program can grant each of them. The chapters "Tabelas" and "Fichas de Socios", their
// first programs and the customers' ageing update are seeded here as well, so that a new
// installation needs no hand-made catalogue rows.
struct Chapter {
    const char *capitulo;
    std::vector<const char *> programas;
};

// A program is identified by its chapter and name together: "Parametros Gerais" stands in five
// chapters and gives five separate rights. The spelling is part of the key and seeding only
// inserts, so renaming an entry adds a new row and leaves the old one, with its grants, under the
// old name.
const std::vector<Chapter> kCatalogue = {
    {"Relatorios", {"Socios Suspensos", "Socios Eventuais", "Filhos de Socios - Idade Limite", "Movimentos com Socios"}},
    {"C/Correntes",
     {"Manutencao de C/Correntes", "Notificacao, Lançamento Quotas", "Lancamento Automatico de Quotas", "Recebimentos",
      "Emissao de Recibos", "Emissao de N/Credito", "Diario de Recebimentos", "Diario de Facturacao",
      "Eliminacao de Recibos", "Consulta C/Corrente de Socios", "Extracto de C/Corrente de Socios",
      "Cartas de Cobranca", "Analise de Saldos por Idades", "Actualizacao Saldos por Idades",
      "Mapa de Saldos por Idades", "Consulta C/Correntes, todos os Socios"}},
    {"RerAre - Tabelas",
     {"Parametros Gerais", "Classificacao Clientes", "Classificacao Fornecedores", "Classificacao Artigos",
      "Condicoes de Pagamento", "Metodos Expedicao", "Viaturas", "Descontos de Mercadorias", "I.V.A.",
      "Familias de Artigos", "Sub-Familias de Artigos", "Locais de Carga", "Locais Entrega (Clientes)",
      "Tipos de Documentos C/C", "Clientes", "Fornecedores", "Entidades", "Artigos"}},
    {"RerAre - Vendas",
     {"Facturacao", "Emissao de Facturacao", "Guias de Remessa e Transp", "Avisos de Lancamento",
      "Notas de Lancamento", "Consulta de Documentos", "Diario de Vendas"}},
    {"RerAre - Utilitarios", {"Abertura novo ano, Facturacao", "Abertura novo ano, C/Correntes"}},
    {"Utilitarios", {"Atribuicao de Palavra-Passe", "Copias de Seguranca"}},
    {"RerAre C/C - Clientes",
     {"Parametros Gerais", "Manutencao de C/Correntes", "Recebimentos", "Emissao Recibos", "Diario Recebimentos",
      "Eliminacao de Recibos", "Relacao de Depositos", "Emissao de Cartas", "Consulta C/Correntes",
      "Extracto de C/Corrente", "Mapa de Saldos p/Idades", "Consulta C/Corrente, todos Clientes",
      "Analise de Saldos por Idades", "Actualizacao Saldos p/ Idades"}},
    {"RerAre C/C - Fornecedores",
     {"Parametros Gerais", "Manutencao de C/Correntes", "Pagamentos", "Eliminacao Pagamentos",
      "Emissao Avisos Pagamento", "Emissao de Cheques", "Diario de Pagamentos", "Mapa Retensao IRS",
      "Relacao de Cheques Emitidos", "Consulta C/Correntes", "Extracto de C/Corrente", "Mapa de Saldos por Idades",
      "Analise de Saldos por Idades"}},
    {"RerAre C/C - Bancos",
     {"Parametros Gerais", "Registo de Movimentos", "Reconciliacao de Movimentos", "Consulta Posicao Bancaria",
      "Extracto de Conta", "Consulta de Cativos", "Tipos de Movimentos"}},
    {"RerAre C/C - Cli.adiantamentos",
     {"Registo de Adiantamentos", "Eliminacao Recibos", "Emissao Recibos", "Conciliacao de Documentos"}},
    {"RerAre C/C - Frn.adiantamentos",
     {"Registo de Adiantamentos", "Eliminacao Av.Pagamento", "Emissao Av.Pagamento", "Conciliacao de Documentos"}},
    {"SAT-T_PT", {"Geracao de Ficheiro"}},
    {"Fecho Ano",
     {"Desactivacao de Sócios", "Desactivacao de Filhos de Sócios", "Desactivacao de Sócios Eventuais",
      "Reactivação de Sócios Suspensos"}},
    {"Tabelas",
     {"Parametros Gerais", "Categorias", "Modos de Admissao", "Situacao", "Paises", "Areas - Zonas Geograficas",
      "Distritos-Provinc-Estado", "Codigos Postais", "Orgaos Sociais", "Joias", "Quotas", "Bancos",
      "Tipos de Recebimentos", "Tipos de Pagamentos", "Tipos de Movimentos - Bancos"}},
    {"Fichas de Socios", {"Ficha de Socio", "Listagem de Socios", "Atribuicao de Palavra-Passe"}},
};

} // namespace

const QStringList &catalogueChapters()
{
    // Filled on the first call and then shared, so the returned reference stays valid until the
    // program ends. A call from another file's static initialiser could come before kCatalogue is
    // built and would then keep an empty list for good.
    static const QStringList chapters = [] {
        QStringList l;
        for (const Chapter &c : kCatalogue)
            l << QString::fromUtf8(c.capitulo);
        return l;
    }();
    return chapters;
}

const QList<CatalogueEntry> &catalogueEntries()
{
    // One entry per program, with the chapter name repeated: "Utilitarios" gives ("Utilitarios",
    // "Atribuicao de Palavra-Passe") and ("Utilitarios", "Copias de Seguranca"). A chapter without
    // programs would give no entry here but still appear in catalogueChapters.
    static const QList<CatalogueEntry> entries = [] {
        QList<CatalogueEntry> l;
        for (const Chapter &c : kCatalogue)
            for (const char *p : c.programas)
                l.push_back({QString::fromUtf8(c.capitulo), QString::fromUtf8(p)});
        return l;
    }();
    return entries;
}

void seedCatalogue(const QString &aplicacao)
{
    const QSqlDatabase g = db::general();
    db::Transaction tx(g);
    // Each statement is prepared once and run for every row (this runs at every login).
    auto run = [&g](QSqlQuery &q) {
        if (!q.exec())
            throw db::DbError::from(q.lastError(), g);
    };
    QSqlQuery cap(g);
    // A row that already exists counts as success. The conflict target needs a unique key on
    // exactly the columns it names.
    if (!cap.prepare(QStringLiteral("INSERT INTO APLICACAOCAP (APLICACAO, CAPITULO) VALUES (:A, :C) "
                                    "ON CONFLICT (APLICACAO, CAPITULO) DO NOTHING")))
        throw db::DbError::from(cap.lastError(), g);
    for (const QString &c : catalogueChapters()) {
        cap.bindValue(QStringLiteral(":A"), aplicacao);
        cap.bindValue(QStringLiteral(":C"), c);
        run(cap);
    }
    QSqlQuery mst(g);
    if (!mst.prepare(QStringLiteral("INSERT INTO APLICACAOMST (APLICACAO, CAPITULO, PROGRAMA) VALUES (:A, :C, :P) "
                                    "ON CONFLICT (APLICACAO, CAPITULO, PROGRAMA) DO NOTHING")))
        throw db::DbError::from(mst.lastError(), g);
    for (const CatalogueEntry &e : catalogueEntries()) {
        mst.bindValue(QStringLiteral(":A"), aplicacao);
        mst.bindValue(QStringLiteral(":C"), e.capitulo);
        mst.bindValue(QStringLiteral(":P"), e.programa);
        run(mst);
    }
    // Chapters and programs are committed together, so a failure among the programs does not
    // commit the chapters alone.
    tx.commit();
}

int seedUserGrants(const QString &util, bool supervisor, const QString &aplicacao)
{
    const QString s = QStringLiteral("S");
    const QString n = QStringLiteral("N");
    const QString other = supervisor ? s : n;   // ALTERAR, ELIMINAR, IMPORTAR, ARQUIVAR, MAIL, SCANNER
    const QSqlDatabase g = db::general();
    db::Transaction tx(g);
    // The SELECT yields one row per stored program for which this user has no grant, so one
    // statement inserts the whole set. The casts give the parameters a type, which a bare
    // placeholder in a select list lacks. NOT EXISTS skips grants already there; ON CONFLICT
    // covers a row that another session adds after that check. In column order from ACEDER to
    // SCANNER an ordinary user gets S, S, N, N, N, S, N, N, N.
    QSqlQuery q = db::exec(
        g,
        QStringLiteral(
            "INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, ELIMINAR, "
            "IMPORTAR, IMPRIMIR, ARQUIVAR, MAIL, SCANNER) "
            "SELECT M.APLICACAO, M.CAPITULO, M.PROGRAMA, CAST(:U1 AS VARCHAR(15)), CAST(:S1 AS VARCHAR(1)), "
            "CAST(:S2 AS VARCHAR(1)), CAST(:O1 AS VARCHAR(1)), CAST(:O2 AS VARCHAR(1)), CAST(:O3 AS VARCHAR(1)), "
            "CAST(:S3 AS VARCHAR(1)), CAST(:O4 AS VARCHAR(1)), CAST(:O5 AS VARCHAR(1)), CAST(:O6 AS VARCHAR(1)) "
            "FROM APLICACAOMST M WHERE M.APLICACAO = :A AND NOT EXISTS (SELECT 1 FROM APLICACAODET D "
            "WHERE D.APLICACAO = M.APLICACAO AND D.CAPITULO = M.CAPITULO AND D.PROGRAMA = M.PROGRAMA AND D.UTIL = :U2) "
            "ON CONFLICT (APLICACAO, CAPITULO, PROGRAMA, UTIL) DO NOTHING"),
        {{QStringLiteral(":U1"), util}, {QStringLiteral(":S1"), s}, {QStringLiteral(":S2"), s},
         {QStringLiteral(":O1"), other}, {QStringLiteral(":O2"), other}, {QStringLiteral(":O3"), other},
         {QStringLiteral(":S3"), s}, {QStringLiteral(":O4"), other}, {QStringLiteral(":O5"), other},
         {QStringLiteral(":O6"), other}, {QStringLiteral(":A"), aplicacao}, {QStringLiteral(":U2"), util}});
    const int inserted = q.numRowsAffected();
    tx.commit();
    // Qt reports -1 when the count cannot be determined, and callers then see 0. A 0 can also mean
    // that the user had every grant already or that no program is stored for this aplicacao.
    return inserted < 0 ? 0 : inserted;
}

} // namespace rz::rights
