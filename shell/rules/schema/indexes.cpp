#include "indexes.h"

#include "ddl.h"
#include "platform/core/db.h"

#include <QSet>
#include <tuple>

namespace rz::schema {

const std::vector<Index> &secondaryIndexes()
{
    static const std::vector<Index> list = {
        // ---- Member file: lookups and listings by name, admission date, postal code, category;
        // the dues schedule by member and its pending instalments by emission date.
        {"CLB_SOCIOS", "IX_CLB_SOCIOS_NOME", {"NOMESOCIO", "CODIGO"}},
        {"CLB_SOCIOS", "IX_CLB_SOCIOS_ADMISSAO", {"DATAADMISSAO", "CODIGO"}},
        {"CLB_SOCIOS", "IX_CLB_SOCIOS_CODPOSTAL", {"CODPOSTAL", "CODIGO"}},
        {"CLB_SOCIOS", "IX_CLB_SOCIOS_CATEGORIA", {"CATEGORIA", "CODIGO"}},
        {"CLB_SOCIOSQUOTAS", "IX_CLB_SOCIOSQUOTAS_SOCIO", {"SOCIONRO", "ANO", "PREST_QUOTA"}},
        {"CLB_SOCIOSQUOTAS", "IX_CLB_SOCIOSQUOTAS_PENDENTES", {"PROCESSADA", "DATA_QUOTA"}},
        // The dues launch's list: a year's pending rows by member and instalment, their dates
        // with them (a partial launch leaves its first members' rows launched: they are skipped).
        {"CLB_SOCIOSQUOTAS", "IX_CLB_SOCIOSQUOTAS_ANO_PENDENTES", {"ANO", "PROCESSADA", "SOCIONRO", "PREST_QUOTA", "DATA_QUOTA"}},
        // The member history's running number (highest + 1 at each save).
        {"CLB_SOCIOSALTER", "IX_CLB_SOCIOSALTER_DETAIL", {"DETAIL"}},
        {"CLB_CODPOSTAL", "IX_CLB_CODPOSTAL_LOCALIDADE", {"LOCALIDADE", "CODIGO"}},

        // ---- Member suspensions, listings and access codes: family rows by situation (the
        // suspended members report), each member's own row by kind (listings of spouses or
        // children), the access codes by their digest (unique).
        {"CLB_SOCIOSDET", "IX_CLB_SOCIOSDET_SITUACAO", {"SITUACAO", "TIPO", "DETAIL", "CODIGO"}},
        {"CLB_SOCIOSDET", "IX_CLB_SOCIOSDET_TIPO", {"TIPO", "CODIGO", "DETAIL"}},
        {"CLB_SOCIOSPASSWORD", "IX_CLB_SOCIOSPASSWORD_CODIGO", {"COD_ACESSO"}, true},

        // ---- Member accounts: documents by due date (all, and the open ones), payment lines by
        // receipt, receipts by member, by date and by their treasury movement.
        {"CLB_CLICOBMAS", "IX_CLB_CLICOBMAS_VENC", {"DATVENC", "SOCIONRO", "TIPDOC", "DOCNRO"}},
        {"CLB_CLICOBMAS", "IX_CLB_CLICOBMAS_ABERTOS", {"TOTPAG", "DATVENC"}},
        // Document numbers are unique per kind (numbered per kind family and year).
        {"CLB_CLICOBMAS", "IX_CLB_CLICOBMAS_NUMERO", {"TIPDOC", "DOCNRO"}, true},
        {"CLB_CLICOBDET", "IX_CLB_CLICOBDET_RECIBO", {"RECIBONRO"}},
        {"CLB_CLICOBREC", "IX_CLB_CLICOBREC_SOCIO", {"SOCIONRO", "RECIBO"}},
        {"CLB_CLICOBREC", "IX_CLB_CLICOBREC_EMI", {"DATEMI", "RECIBO"}},
        {"CLB_CLICOBREC", "IX_CLB_CLICOBREC_TESDOC", {"TESDOCNRO"}},
        // Member documents issued in a period (billing journal, credit-note printing).
        {"CLB_CLICOBMAS", "IX_CLB_CLICOBMAS_EMI", {"DATEMI", "DOCNRO"}},
        // The value movements of a year: documents of a kind by emission year and payment lines
        // of a kind by payment year, read from the indexes alone.
        {"CLB_CLICOBMAS", "IX_CLB_CLICOBMAS_TIPEMI", {"TIPDOC", "DATEMI", "SOCIONRO", "DOCNRO", "VALDOC"}},
        {"CLB_CLICOBDET", "IX_CLB_CLICOBDET_TIPPAG", {"TIPDOC", "DATPAG", "VALPAG"}},
        {"CLB_CLICOBDET", "IX_CLB_CLICOBDET_TIPNRO", {"TIPDOC", "DOCNRO", "SOCIONRO", "DATPAG", "VALPAG"}},
        // The documents a credit note cancelled (NOTACRED is 0 on every other document).
        {"CLB_CLICOBMAS", "IX_CLB_CLICOBMAS_NOTACRED", {"NOTACRED", "SOCIONRO"}},
        // The open documents member by member (the ageing map, the totals per member). It holds
        // no amount: the daily ageing rebuild rewrites open amounts and days without touching it.
        {"CLB_CLICOBMAS", "IX_CLB_CLICOBMAS_ABERTOS_SOCIO", {"TOTPAG", "SOCIONRO"}},
        // A member's payment lines by payment date: his first and last payment, the lines paid in
        // the months before the last one with their due dates (mean payment delays).
        {"CLB_CLICOBDET", "IX_CLB_CLICOBDET_SOCIO_DATPAG", {"SOCIONRO", "DATPAG", "DATVENC"}},
        // The totals per member's list in the order it opens in (overdue amount, largest first):
        // a user's rows walked in that order, so that its first page and each next one are read
        // without sorting all his members. The list's other orders sort them (an index for each
        // would cost the fill more than those sorts take).
        {"CLB_WORKCLIGTS", "IX_CLB_WORKCLIGTS_ATRASO", {"UTIL", "VALOR_ATRASO DESC", "SOCIONRO"}},

        // ---- Member letters: the members' postal codes found by code (address and country).
        {"CLB_CODPOSTAL", "IX_CLB_CODPOSTAL_CODPOSTAL", {"CODPOSTAL", "CODPAIS"}},

        // ---- Treasury movements: an account's movements by date (balances, statements), the
        // shared list by class, held movements by due date, a series of instalments, a party's
        // movements.
        {"TESMOVIM", "IX_TESMOVIM_BANCO", {"BANCO", "CLASS", "DATDOC", "DOCNRO"}},
        {"TESMOVIM", "IX_TESMOVIM_CLASS_DATAUX", {"CLASS", "DATAUX", "DOCNRO"}},
        {"TESMOVIM", "IX_TESMOVIM_CLASS", {"CLASS", "DOCNRO"}},
        {"TESMOVIM", "IX_TESMOVIM_CATIVADO", {"CATIVADO", "VENCAUX", "DOCNRO"}},
        {"TESMOVIM", "IX_TESMOVIM_CATIVONRO", {"CATIVONRO", "DET_CATIVO"}},
        {"TESMOVIM", "IX_TESMOVIM_ENTIDADE", {"TIPOENT", "ENTIDADE", "DATDOC"}},
        {"TESMOVIM", "IX_TESMOVIM_CADEIA", {"CADEIA", "DOCNRO"}},
        // Deposit slips changed on a working day (posted again when they do not carry their total).
        {"TESDEPOSITOSMAS", "IX_TESDEPOSITOSMAS_ALTERA", {"DATAALTERA", "DATDEP", "DEPNRO"}},

        // ---- Customers and suppliers: alphabetical lookups, the tax-number check.
        {"CLIENTES", "IX_CLIENTES_NOME", {"NOME", "CODIGO"}},
        {"CLIENTES", "IX_CLIENTES_NIF", {"NIF"}},
        {"FORNECEDORES", "IX_FORNECEDORES_NOME", {"NOME", "CODIGO"}},
        {"FORNECEDORES", "IX_FORNECEDORES_NIF", {"NIF"}},
        // Opened and altered in a period (change audit lists), entities by name, the log's
        // running number per company and user.
        {"CLIENTES", "IX_CLIENTES_DATAABERTURA", {"DATAABERTURA", "CODIGO"}},
        {"FORNECEDORES", "IX_FORNECEDORES_DATAABERTURA", {"DATAABERTURA", "CODIGO"}},
        {"ALTCLIFRN", "IX_ALTCLIFRN_DATAHORA", {"TIPO", "DATAHORA"}},
        {"ENTIDADES", "IX_ENTIDADES_NOME", {"NOME", "CODIGO"}},
        {"LOGGERAL", "IX_LOGGERAL_DETAIL", {"EMPNRO", "UTIL", "DETAIL"}},

        // ---- Customer and supplier current accounts: documents by due date (all, open ones),
        // settlement lines by receipt / payment advice, receipts and advices by party, by date
        // and by their treasury movement.
        {"CLICOBMAS", "IX_CLICOBMAS_VENC", {"DATVENC", "CLIENTE", "TIPDOC", "SERIE", "DOCNRO"}},
        {"CLICOBMAS", "IX_CLICOBMAS_ABERTOS", {"TOTPAG", "DATVENC"}},
        {"CLICOBDET", "IX_CLICOBDET_RECIBO", {"RECIBONRO"}},
        {"CLICOBREC", "IX_CLICOBREC_CLIENTE", {"CLIENTE", "RECIBO"}},
        {"CLICOBREC", "IX_CLICOBREC_EMI", {"DATEMI", "RECIBO"}},
        {"CLICOBREC", "IX_CLICOBREC_TESDOC", {"TESDOCNRO"}},
        {"FRNCOBMAS", "IX_FRNCOBMAS_VENC", {"DATVENC", "FORNECEDOR", "TIPDOC", "DOCNRO", "DATEMI"}},
        {"FRNCOBMAS", "IX_FRNCOBMAS_ABERTOS", {"TOTPAG", "DATVENC"}},
        {"FRNCOBDET", "IX_FRNCOBDET_AVISO", {"AVISOPAG"}},
        {"FRNAVISOPAG", "IX_FRNAVISOPAG_FORN", {"FORNECEDOR", "AVISOPAG"}},
        {"FRNAVISOPAG", "IX_FRNAVISOPAG_EMI", {"DATEMI", "AVISOPAG"}},
        {"FRNAVISOPAG", "IX_FRNAVISOPAG_TESDOC", {"TESDOCNRO"}},
        // The ageing: a party's open documents by due date, a customer document's lines by
        // customer, type and number (the series is not part of the match), a customer document by
        // the same three, and the post-dated cheques and bills by maturity.
        {"CLICOBMAS", "IX_CLICOBMAS_CLIABERTOS", {"CLIENTE", "TOTPAG", "DATVENC"}},
        {"CLICOBMAS", "IX_CLICOBMAS_DOC", {"CLIENTE", "TIPDOC", "DOCNRO"}},
        {"CLICOBDET", "IX_CLICOBDET_DOC", {"CLIENTE", "TIPDOC", "DOCNRO", "DETAIL"}},
        // A customer's payment lines by payment date: his last payment and the lines of the months
        // before it with their due dates (the mean payment delays of the all-customers list).
        {"CLICOBDET", "IX_CLICOBDET_CLIENTE_DATPAG", {"CLIENTE", "DATPAG", "DATVENC"}},
        {"CLICOBREC", "IX_CLICOBREC_VENCLIQ", {"TIPOPAG", "DATVENCLIQ", "CLIENTE"}},
        {"FRNCOBMAS", "IX_FRNCOBMAS_FRNABERTOS", {"FORNECEDOR", "TOTPAG", "DATVENC"}},
        {"FRNAVISOPAG", "IX_FRNAVISOPAG_VENCLIQ", {"TIPOPAG", "DATVENCLIQ", "FORNECEDOR"}},

        // ---- Sales documents and delivery notes: by date (journals, SAF-T), by customer; lines
        // by article; stock movements of an article and year in posting order.
        {"FACMOVIM", "IX_FACMOVIM_EMI", {"DATEMI", "TIPDOC", "SERIE", "DOCNRO"}},
        {"FACMOVIM", "IX_FACMOVIM_CLIENTE", {"CLINRO", "DATEMI"}},
        {"FACMOVDET", "IX_FACMOVDET_ARTIGO", {"ARTIGO"}},
        // Sales numbering: the year's highest number and sequence of a type and series; stock
        // document numbers already given to documents and notes.
        {"FACMOVIM", "IX_FACMOVIM_SERIE_ANO", {"TIPDOC", "SERIE", "ANO", "DOCNRO"}},
        {"FACMOVIM", "IX_FACMOVIM_STKDOC", {"STKDOCNRO"}},
        {"GUIMOVIM", "IX_GUIMOVIM_STKDOC", {"STKDOCNRO"}},
        {"GUIMOVIM", "IX_GUIMOVIM_EMI", {"DATEMI", "TIPDOC", "SERIE", "DOCNRO"}},
        {"GUIMOVIM", "IX_GUIMOVIM_CLIENTE", {"CLINRO", "DATEMI"}},
        {"GUIMOVDET", "IX_GUIMOVDET_ARTIGO", {"ARTIGO"}},
        {"GUIMOVIMIMPR", "IX_GUIMOVIMIMPR_UTIL", {"UTIL", "TIPDOC", "SERIE", "DOCNRO"}},
        {"STKMOV", "IX_STKMOV_ARTIGO", {"ARTNRO", "ANO", "DATMOV", "SEQNRO"}},

        // ---- Articles: alphabetical lookup, by family; an article's suppliers by supplier.
        {"ARTIGOSCLS", "IX_ARTIGOSCLS_DESIGNACAO", {"DESIGNACAO", "CODIGO"}},
        {"ARTIGOSCLS", "IX_ARTIGOSCLS_FAMILIA", {"FAMILIA", "SUBFAMILIA"}},
        {"STKARTGFORN", "IX_STKARTGFORN_FORN", {"CODFORN"}},

        // ---- General database: a user's grants.
        {"APLICACAODET", "IX_APLICACAODET_UTIL", {"UTIL", "APLICACAO", "CAPITULO", "PROGRAMA"}},
    };
    return list;
}

QString createIndexSql(const Index &ix)
{
    QStringList cols;
    for (const char *c : ix.columns)
        cols << QString::fromLatin1(c);
    return QStringLiteral("CREATE %4INDEX IF NOT EXISTS %1 ON %2 (%3)")
        .arg(QString::fromLatin1(ix.name), QString::fromLatin1(ix.table), cols.join(QStringLiteral(", ")),
             ix.unique ? QStringLiteral("UNIQUE ") : QString());
}

QString indexColumnName(const char *column)
{
    return QString::fromLatin1(column).section(QLatin1Char(' '), 0, 0);
}

namespace {

bool hasRepeatedKeys(const QSqlDatabase &db, const Index &ix)
{
    QStringList cols;
    for (const char *c : ix.columns)
        cols << indexColumnName(c);
    return db::scalar(db, QStringLiteral("SELECT 1 FROM %1 GROUP BY %2 HAVING COUNT(*) > 1 LIMIT 1")
                              .arg(QString::fromLatin1(ix.table), cols.join(QStringLiteral(", "))))
        .isValid();
}

// Indexes earlier versions created that no query uses any more (each costs every write of its
// table): dropped where present.
const std::pair<const char *, const char *> kRetired[] = {
    {"CLB_CLICOBDET", "IX_CLB_CLICOBDET_PAGOS"},   // replaced by IX_CLB_CLICOBDET_TIPNRO (same columns)
};

void dropRetired(const QSqlDatabase &db, Db which, const QSet<QString> &present)
{
    for (const auto &[table, name] : kRetired) {
        const Table *t = findTable(table);
        if (t && t->db == which && present.contains(QString::fromLatin1(name)))
            db::execScript(db, {QStringLiteral("DROP INDEX IF EXISTS %1").arg(QString::fromLatin1(name))});
    }
}

QStringList createMissing(const QSqlDatabase &db, Db which)
{
    const QStringList have = indexNames(db);
    const QSet<QString> present(have.cbegin(), have.cend());
    dropRetired(db, which, present);
    std::vector<const Index *> missing;
    for (const Index &ix : secondaryIndexes()) {
        const Table *t = findTable(ix.table);
        if (t && t->db == which && !present.contains(QString::fromLatin1(ix.name).toUpper()))
            missing.push_back(&ix);
    }
    QStringList created;
    if (missing.empty())
        return created;
    QHash<QString, bool> tables;
    db::Transaction tx(db);
    for (const Index *ix : missing) {
        const QString table = QString::fromLatin1(ix->table);
        auto it = tables.find(table);
        if (it == tables.end())
            it = tables.insert(table, db::dialect::tableExists(db, table));
        if (!it.value())
            continue;
        // A unique index over older rows that repeat its key waits until they no longer do,
        // rather than stopping the program's start.
        if (ix->unique && hasRepeatedKeys(db, *ix))
            continue;
        db::execScript(db, {createIndexSql(*ix)});
        created << QString::fromLatin1(ix->name);
    }
    tx.commit();
    return created;
}

} // namespace

// Columns added to a table's layout after databases had already reached the program's version
// (the version's own step has them too): added where missing, before the indexes, which may name
// them. Each is added once; later layouts go into a new version step instead.
void addLateColumns(const QSqlDatabase &db, Db which)
{
    static const std::pair<const char *, const char *> late[] = {
        {"CLB_SOCIOSQUOTAS", "SUSP_DETAIL"},   // the suspension grant that reduced a dues row
    };
    for (const auto &[table, column] : late) {
        const Table *t = findTable(table);
        if (!t || t->db != which || !db::dialect::tableExists(db, QString::fromLatin1(table)))
            continue;
        if (db::dialect::columnNames(db, QString::fromLatin1(table)).contains(QString::fromLatin1(column)))
            continue;
        db::Transaction tx(db);
        addColumn(db, *t, column);
        tx.commit();
    }
}

// PostgreSQL writes an updated row as a new version. When no indexed column changes and the
// version fits in the row's own page, no index entry is written (a heap-only update); in a full
// page every index of the table gets a new entry, eight of them for a member document. The
// documents written together share their pages (a launch's dues, the penalties and credit notes
// of a batch), and a rebuild may rewrite every row of such a page: the open ones' days overdue
// each day, the documents credit notes settled and the notes themselves once. Half of each page
// is kept free, room for a new version of every row in the page itself (with 30 % free, three in
// five of those rows moved to other pages and wrote eight index entries each). A back-dated
// stock line re-values every later movement of its article's year, thousands of rows written in
// the order they were made: with a quarter of each page free, the replay of an article's 20,003
// movements and its commit took half the time they took in full pages. The setting applies to
// the pages written from then on; it is set where it differs.
// The totals per member's work rows are read a page of the list at a time, sorted for each order
// but the one the list opens in: a parallel plan over a user's 50,000 rows started a helper
// process for each page and took longer than the scan it shared (65-100 ms against 15 ms).
void ensureStorage(const QSqlDatabase &db, Db which)
{
    if (db::backend(db) != db::Backend::PostgreSQL)
        return;
    static const std::tuple<const char *, const char *, int> options[] = {
        {"CLB_CLICOBMAS", "fillfactor", 50},
        {"STKMOV", "fillfactor", 75},
        {"CLB_WORKCLIGTS", "parallel_workers", 0},
    };
    for (const auto &[table, option, value] : options) {
        const Table *t = findTable(table);
        if (!t || t->db != which)
            continue;
        const QString want = QStringLiteral("%1=%2").arg(QLatin1String(option)).arg(value);
        const QVariant have = db::scalar(db, QStringLiteral("SELECT COALESCE(array_to_string(reloptions, ','), '') FROM pg_class "
                                                            "WHERE oid = to_regclass(:WTABELA)"),
                                         {{QStringLiteral(":WTABELA"), QString::fromLatin1(table).toLower()}});
        if (!have.isValid() || have.toString().split(QLatin1Char(',')).contains(want))
            continue;
        db::execScript(db, {QStringLiteral("ALTER TABLE %1 SET (%2 = %3)").arg(QString::fromLatin1(table), QLatin1String(option)).arg(value)});
    }
}

QStringList ensureIndexes(const QSqlDatabase &db, Db which)
{
    try {
        addLateColumns(db, which);
    } catch (const db::DbError &) {
        // Another workstation added it at the same moment: the next start looks again.
    }
    try {
        ensureStorage(db, which);
    } catch (const db::DbError &) {
        // Another workstation set it at the same moment: the next start looks again.
    }
    try {
        return createMissing(db, which);
    } catch (const db::DbError &) {
        // Another workstation may have created the same index at the same moment (PostgreSQL
        // reports the clash of names instead of waiting): look again once.
        return createMissing(db, which);
    }
}

QStringList ensureIndexes()
{
    QStringList created = ensureIndexes(db::club(), Db::Club);
    created << ensureIndexes(db::general(), Db::General);
    return created;
}

} // namespace rz::schema
