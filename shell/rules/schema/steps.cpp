/*
 * Holds the upgrade ladder as data and carries out its operations one at a time. The catalogue
 * describes only the final form of each table, so the form a table had at some earlier point is
 * worked out by taking the catalogue entry and undoing the operations that come later in the
 * ladder. That is why the alter, drop-column and set-key entries record what was there before
 * rather than what comes after. runOp asks for the layout just after its operation and applies it,
 * while rows of a table that is dropped and later made again wait in a holding table. Data
 * operations are plain SQL functions placed between the structural ones they depend on.
 */
#include "steps.h"

#include "amount_scales.h"
#include "ddl.h"
#include "platform/core/db.h"

#include <QSqlQuery>
#include <set>

namespace rz::schema {

namespace {

using Names = std::vector<const char *>;

// Carries only the name: createdLayout works out the columns and key when the operation runs, by
// undoing what the ladder does to the table afterwards.
Op create(const char *t)
{
    return {OpKind::Create, t};
}
// A first form that differs from the catalogue in some columns and/or its key.
Op createAs(const char *t, std::vector<Column> differing, Names key = {}, bool ownKey = false)
{
    // The listed columns replace those of the same name in the derived layout; a name that layout
    // lacks is ignored.
    Op o{OpKind::Create, t};
    o.columns = std::move(differing);
    o.key = std::move(key);
    // Tells an empty key that is meant (no primary key) from one that was simply not given, in
    // which case the derived key stays.
    o.ownKey = ownKey;
    return o;
}
// A first form with a layout of its own.
Op createOwn(const char *t, std::vector<Column> cols, Names key)
{
    Op o{OpKind::Create, t};
    o.columns = std::move(cols);
    o.key = std::move(key);
    // With ownForm set, createdLayout takes columns and key exactly as written and undoes nothing,
    // so the list has to be complete. It suits a form that a later step drops, such as the first
    // PARGER, because nothing of it can be derived from the catalogue.
    o.ownForm = o.ownKey = true;
    return o;
}
Op dropTable(const char *t)
{
    return {OpKind::DropTable, t};
}
// Names are enough here, since runOp looks the definitions up in the layout valid right after this
// operation. A name that layout does not hold makes runOp throw.
Op add(const char *t, Names cols)
{
    Op o{OpKind::AddColumns, t};
    o.names = std::move(cols);
    return o;
}
// Full definitions are needed although the columns go away: layoutAfter puts them back when it
// works out the table's form for an earlier step.
Op dropColumns(const char *t, std::vector<Column> cols)
{
    Op o{OpKind::DropColumns, t};
    o.columns = std::move(cols);
    return o;
}
// `before`: the column as it was; it becomes what the layout says from here on.
Op alter(const char *t, Column before)
{
    Op o{OpKind::AlterColumn, t};
    o.columns = {before};
    return o;
}
// The key given is the old one. runOp takes the new one from layoutAfter, so passing the new key
// here would give earlier steps the wrong key and leave this step's result unchanged.
Op setKey(const char *t, Names before)
{
    Op o{OpKind::SetKey, t};
    o.key = std::move(before);
    return o;
}
// Names no table, so layoutAfter passes over it; a data function must not change a table's
// structure, as the derived layouts would not know of it.
Op data(void (*fn)(const QSqlDatabase &))
{
    Op o{OpKind::Data};
    o.data = fn;
    return o;
}

// Runs the statements in list order, which matters because later ones often read what earlier ones
// wrote.
void runAll(const QSqlDatabase &db, const QStringList &statements)
{
    for (const QString &s : statements)
        db::exec(db, s);
}

// ---- data steps ------------------------------------------------------------------------------

// Members and postal codes get their area and country from the postal code's district.
void upVersao005(const QSqlDatabase &db)
{
    // Leads from the member's postal code to its district and from there to the zone. It serves
    // both as the source of the value and as the EXISTS test, so a member whose postal code leads
    // nowhere is left alone instead of being set to null.
    const QString zoneOfMember = QStringLiteral(
        "FROM CLB_CODPOSTAL P, CLB_DIST_PROV_EST D, CLB_ZONGEO Z WHERE P.CODPOSTAL = CLB_SOCIOS.CODPOSTAL "
        "AND D.SIGLA = P.DIST_PROV_ESTADO AND Z.CODIGO = D.CODIGOAREA");
    // The order counts: SIGLAPAIS is read through the CODIGOAREA written just before, and CODPAIS
    // of a postal code through the CODIGOAREA of the statement above it. Members without a zone
    // keep area 0. MIN picks one value when a code matches several rows.
    runAll(db, {QStringLiteral("UPDATE CLB_SOCIOS SET CODIGOAREA = 0"),
                QStringLiteral("UPDATE CLB_SOCIOS SET CODIGOAREA = (SELECT MIN(Z.CODIGO) %1) WHERE EXISTS (SELECT 1 %1)")
                    .arg(zoneOfMember),
                QStringLiteral("UPDATE CLB_SOCIOS SET SIGLAPAIS = (SELECT Z.SIGLA FROM CLB_ZONGEO Z WHERE Z.CODIGO = CLB_SOCIOS.CODIGOAREA) "
                               "WHERE EXISTS (SELECT 1 %1)")
                    .arg(zoneOfMember),
                QStringLiteral("UPDATE CLB_CODPOSTAL SET CODIGOAREA = (SELECT MIN(D.CODIGOAREA) FROM CLB_DIST_PROV_EST D "
                               "WHERE D.SIGLA = CLB_CODPOSTAL.DIST_PROV_ESTADO) "
                               "WHERE EXISTS (SELECT 1 FROM CLB_DIST_PROV_EST D WHERE D.SIGLA = CLB_CODPOSTAL.DIST_PROV_ESTADO)"),
                QStringLiteral("UPDATE CLB_CODPOSTAL SET CODPAIS = (SELECT MIN(C.CODIGO) FROM CLB_ZONGEO Z, CLB_PAISES C "
                               "WHERE Z.CODIGO = CLB_CODPOSTAL.CODIGOAREA AND C.SIGLA_NIF = Z.SIGLA) "
                               "WHERE EXISTS (SELECT 1 FROM CLB_ZONGEO Z, CLB_PAISES C "
                               "WHERE Z.CODIGO = CLB_CODPOSTAL.CODIGOAREA AND C.SIGLA_NIF = Z.SIGLA)")});
}

// Everybody active, except children past the age at which a child stops being a member.
void tabelasVersao006A(const QSqlDatabase &db)
{
    // Age is in days by the server's date and is divided by 365, so leap days bring the limit
    // forward by about one day in four years. A child without a birth date stays active, and so do
    // all children when the parameter row or its limit is empty, because the comparison is then
    // null.
    const QString age = db::dialect::daysBetween(db, QStringLiteral("DATANASC"), db::dialect::serverToday(db));
    runAll(db, {QStringLiteral("UPDATE CLB_SOCIOS SET ACTIVO = 'S'"), QStringLiteral("UPDATE CLB_SOCIOSDET SET ACTIVO = 'S'"),
                QStringLiteral("UPDATE CLB_SOCIOSDET SET ACTIVO = 'N' WHERE TIPO = 'F' AND DATANASC IS NOT NULL "
                               "AND (%1) / 365 > (SELECT P.FILHOS_FIMSOCIO_ANOS FROM CLB_PARAMTABLES P WHERE P.CODIGO = 1)")
                    .arg(age)});
}

// Family rows in an inactive situation become inactive; a member follows its member row.
void tabelasVersao007(const QSqlDatabase &db)
{
    // A null or blank S.ACTIVO marks a situation as inactive; a row whose situation is not in
    // CLB_SITUACAO keeps its flag. The second statement reads the flags the first has just set,
    // and takes the lowest DETAIL when a member has more than one 'S' row.
    runAll(db, {QStringLiteral("UPDATE CLB_SOCIOSDET SET ACTIVO = 'N' WHERE EXISTS (SELECT 1 FROM CLB_SITUACAO S "
                               "WHERE S.SIGLA = CLB_SOCIOSDET.SITUACAO AND COALESCE(TRIM(S.ACTIVO), '') = '')"),
                QStringLiteral("UPDATE CLB_SOCIOS SET ACTIVO = (SELECT D.ACTIVO FROM CLB_SOCIOSDET D WHERE D.CODIGO = CLB_SOCIOS.CODIGO "
                               "AND D.TIPO = 'S' ORDER BY D.DETAIL LIMIT 1) "
                               "WHERE EXISTS (SELECT 1 FROM CLB_SOCIOSDET D WHERE D.CODIGO = CLB_SOCIOS.CODIGO AND D.TIPO = 'S')")});
}

// Member rows renumbered: the living member row is 1, the deceased one 2 (1 when alone);
// joining-fee, dues and penalty documents are debits.
void tabelasVersao027(const QSqlDatabase &db)
{
    // DETAIL 3 is a parking place that keeps the two rows from sharing a number on the way. With
    // 'FL' at 1 and 'SC' at 2, 'FL' goes to 3, 'SC' to 1, the third statement finds a row at 1 and
    // does nothing, and 'FL' ends at 2. An 'FL' row on its own goes to 3 and then back to 1.
    runAll(db, {QStringLiteral("UPDATE CLB_SOCIOSDET SET DETAIL = 3, ORDENA = 2 WHERE TIPO = 'S' AND SITUACAO = 'FL'"),
                QStringLiteral("UPDATE CLB_SOCIOSDET SET DETAIL = 1, ORDENA = 1 WHERE TIPO = 'S' AND SITUACAO = 'SC'"),
                QStringLiteral("UPDATE CLB_SOCIOSDET SET DETAIL = 1, ORDENA = 1 WHERE TIPO = 'S' AND SITUACAO = 'FL' "
                               "AND NOT EXISTS (SELECT 1 FROM CLB_SOCIOSDET X WHERE X.CODIGO = CLB_SOCIOSDET.CODIGO "
                               "AND X.TIPO = 'S' AND X.DETAIL = 1)"),
                QStringLiteral("UPDATE CLB_SOCIOSDET SET DETAIL = 2, ORDENA = 2 WHERE TIPO = 'S' AND DETAIL = 3"),
                QStringLiteral("UPDATE CLB_CLICOBMAS SET DEBCRE = 'D' WHERE TIPDOC IN ('Joia', 'Quota', 'Penal. Joia', 'Penal. Quota')")});
}

// Existing mandates belong to the member row.
void upVersao029(const QSqlDatabase &db)
{
    // Has to run after the two columns are added and before UP_VERSAO_029A gives them their next
    // form and changes the table's key; until then existing rows have no value of their own in
    // them.
    runAll(db, {QStringLiteral("UPDATE CLB_SOCIOS_OS SET TIPO = 'S', SOC_DETAIL = 1")});
}

// Admission date of each family row; every member document marked as not printed.
void upVersao032(const QSqlDatabase &db)
{
    // A family row of type 'F' gets the later of its birth date and the member's admission: with
    // the member admitted in 2001, a child born in 2005 gets the birth date and one born in 1998
    // gets the 2001 date. If either date is null, neither comparison holds and DATA_ADMISSAO is
    // not written.
    const QString admission = QStringLiteral("(SELECT S.DATAADMISSAO FROM CLB_SOCIOS S WHERE S.CODIGO = CLB_SOCIOSDET.CODIGO)");
    runAll(db, {QStringLiteral("UPDATE CLB_SOCIOSDET SET DATA_ADMISSAO = %1 WHERE TIPO IN ('S', 'C')").arg(admission),
                QStringLiteral("UPDATE CLB_SOCIOSDET SET DATA_ADMISSAO = DATANASC WHERE TIPO = 'F' AND EXISTS (SELECT 1 FROM CLB_SOCIOS S "
                               "WHERE S.CODIGO = CLB_SOCIOSDET.CODIGO AND CLB_SOCIOSDET.DATANASC > S.DATAADMISSAO)"),
                QStringLiteral("UPDATE CLB_SOCIOSDET SET DATA_ADMISSAO = %1 WHERE TIPO = 'F' AND EXISTS (SELECT 1 FROM CLB_SOCIOS S "
                               "WHERE S.CODIGO = CLB_SOCIOSDET.CODIGO AND CLB_SOCIOSDET.DATANASC <= S.DATAADMISSAO)")
                    .arg(admission),
                QStringLiteral("UPDATE CLB_CLICOBMAS SET PRINTE = 'N'")});
}

// The movement counter starts at the highest movement number; every movement is a posting of
// its own, except the mirror movements the postings wrote right after the movement they mirror
// (the next number, the mirrored type's counter-type, same bank, date, document and origin),
// which join the posting of that movement.
// Every amount the databases hold goes to its column's scale: sums written before their
// increments were rounded left binary dust (an account settled to 2.27e-13 rather than 0).
void upVersao035Club(const QSqlDatabase &db)
{
    roundStoredAmounts(db, Db::Club);
}

// A data operation is a plain function pointer that receives only the connection, so each database
// needs a function of its own to say which set of amounts to round.
void upVersao035General(const QSqlDatabase &db)
{
    roundStoredAmounts(db, Db::General);
}

// Needs TESCONTADOR and the CADEIA column, which the same script creates just before. With no
// movements the counter starts at 0. CADEIA first gets each movement's own number, and the rounds
// below then pull mirrors into the posting they belong to.
void upVersao033(const QSqlDatabase &db)
{
    runAll(db, {QStringLiteral("INSERT INTO TESCONTADOR (CODIGO, ULTDOCNRO) SELECT 1, COALESCE(MAX(DOCNRO), 0) FROM TESMOVIM "
                               "WHERE NOT EXISTS (SELECT 1 FROM TESCONTADOR WHERE CODIGO = 1)"),
                QStringLiteral("UPDATE TESMOVIM SET CADEIA = DOCNRO")});
    // Document, origin and CATIVONRO treat null like blank or 0, whereas a null bank, date or type
    // never matches. The last condition leaves out rows that already share the number, without
    // which the count of changed rows would not fall to zero.
    const QString mirrored = QStringLiteral(
        "FROM TESMOVIM P WHERE P.DOCNRO = TESMOVIM.DOCNRO - 1 AND P.REFLEX = TESMOVIM.TIPOMOV AND P.BANCO = TESMOVIM.BANCO "
        "AND P.DATDOC = TESMOVIM.DATDOC AND COALESCE(P.DOCAUX, '') = COALESCE(TESMOVIM.DOCAUX, '') "
        "AND COALESCE(P.AUTOMANUAL, '') = COALESCE(TESMOVIM.AUTOMANUAL, '') "
        "AND COALESCE(P.CATIVONRO, 0) = COALESCE(TESMOVIM.CATIVONRO, 0) AND P.CADEIA <> TESMOVIM.CADEIA");
    // One link of every chain per round: a chain of n mirrors takes n rounds.
    for (int round = 0; round < 50; ++round) {
        // Take 10, 11 and 12, each mirroring the one before. If the statement reads rows as they
        // stood before it, round one sets 11 to 10 and 12 to 11, round two sets 12 to 10, and
        // round three changes nothing and ends the loop.
        QSqlQuery q = db::exec(db, QStringLiteral("UPDATE TESMOVIM SET CADEIA = (SELECT P.CADEIA %1) WHERE EXISTS (SELECT 1 %1)").arg(mirrored));
        // Qt returns -1 when the driver cannot tell the number of rows, and that ends the loop as
        // well.
        if (q.numRowsAffected() <= 0)
            break;
    }
}

// The position in this list is the step number that layoutAfter and createdAgain use: position 0
// leads from version 1 to 2. A change to the catalogue needs its matching operation here, with the
// old form where one is asked for; otherwise the earlier creations would already produce the new
// form. Operations run against tables as left by those before them, so their order within a step
// matters too.
std::vector<Step> buildSteps()
{
    const Db C = Db::Club, G = Db::General;
    std::vector<Step> s;
    // No scripts: only the version moves, from "01.001" to "01.002".
    s.push_back({1, 2, {}});
    s.push_back({2, 3, {{"TABELAS_VERSAO_003", C, {
        create("CLB_CLICOBDET"), create("CLB_CLICOBMAS"), create("CLB_CLICOBREC"), create("BANCOS"), create("BANCOSSALDOS"),
        create("BANCOSTABSALDOS"),
        createOwn("PARGER", {VC("ANO", 4, NN), VC("TESOURARIA", 1), VC("LIMCRE", 1), VC("BANCOS", 1)}, {}),
        create("CLB_CLIVALCOB"), create("RECIBOIMPR"), create("WORK_PENALIDADES"), create("FACTURAOBS"),
        create("TESDEPOSITOSDET"), create("TESDEPOSITOSMAS"), create("TESMOVIM"), create("TESPARGER"), create("TESTIPOMOV"),
        create("CLB_SOCIOSQUOTAS"), create("WORKGTSCLICOBMAS"), create("WORKGTSDATPAG"),
        add("CLB_PARAMTABLES", {"RECIBO_VIA1", "RECIBO_VIA2", "RECIBO_VIA3", "RECIBO_VIA4", "LEFT_LOGO", "LEFT_DESCRIEMPR"})}}}});
    s.push_back({3, 4, {{"TABELAS_VERSAO_004", C, {
        add("CLB_CLICOBMAS", {"PREST1", "PREST2", "FLAG_PAGMTO"}), add("CLB_SOCIOSALTER", {"JUSTERRO"})}}}});
    // The data script comes second because it fills columns that the first one adds.
    s.push_back({4, 5, {{"TABELAS_VERSAO_005", C, {
                            add("CLB_SOCIOS", {"SIGLAPAIS", "CODIGOAREA"}), add("CLB_ZONGEO", {"CODPAIS"}),
                            add("CLB_CODPOSTAL", {"CODPAIS", "CODIGOAREA"}),
                            createAs("WORKCLIGTS", {}, {"UTIL", "CLIENTE"}, true)}},
                        {"UP_VERSAO_005", C, {data(upVersao005)}}}});
    // The three dropped tables are created again only in the step to version 17, so rows found
    // here stay in their holding tables across all the steps between.
    s.push_back({5, 6, {{"TABELAS_VERSAO_006", C, {
                            dropTable("WORKCLIGTS"), dropTable("WORKGTSCLICOBMAS"), dropTable("WORKGTSDATPAG"),
                            add("CLB_PARAMTABLES", {"FILHOS_CATEGORIA"}), add("CLB_SOCIOS", {"ACTIVO"}),
                            create("CLB_WORKCLIGTS"), create("CLB_WORKGTSCLICOBMAS"), create("CLB_WORKGTSDATPAG")}},
                        {"TABELAS_VERSAO_006A", C, {data(tabelasVersao006A)}}}});
    s.push_back({6, 7, {{"TABELAS_VERSAO_007", C, {
        add("CLB_SOCIOS", {"CODIGO_ANTIGO"}), alter("CLB_CATEGORIAS", SI("PERCQUOTA", NN)), data(tabelasVersao007)}}}});
    s.push_back({7, 8, {{"TABELAS_VERSAO_008", C, {
        add("CLB_QUOTAS", {"PERC_SUSPENSAO"}), create("CLB_SOCIOS_OS"),
        createOwn("CLB_SOCIOSPASSWORD", {I("SOCIONRO", NN), VC("COD_ACESSO", 20)}, {"SOCIONRO"})}}}});
    // PARGER changes from its own first form to the one derived from the catalogue; its rows come
    // back through the columns both forms share.
    s.push_back({8, 9, {{"TABELAS_VERSAO_009", C, {
        dropTable("PARGER"), create("PARGER"), create("CNDPGT"), create("METEXPEDICAO"), create("VIATURAS"), create("IVA"),
        create("FAMILIAS"), create("DESCMERC"), create("CLIENTES"), create("CLIENTESDOCS"), create("MIRROR_CLI"),
        createAs("MIRROR_FRN", {VC("NOME", 40)}),
        add("CLB_SOCIOSDET", {"SIT_JUSTIF1", "SIT_JUSTIF2", "SIT_JUSTIF3", "SIT_JUSTIF4"})}}}});
    s.push_back({9, 10, {{"TABELAS_VERSAO_010", C, {
        dropTable("CLIENTES"), dropTable("MIRROR_CLI"), create("CLIENTES"), create("MIRROR_CLI"), create("ALTCLIFRN"),
        create("CLASCLI"), create("CLASFRN"), create("FORNECEDORES"), add("PARGER", {"CLASCLIDESIGN", "CLASFRNDESIGN"})}}}});
    // The two widths of 12 are the earlier ones. Because of them, the step to version 10 adds
    // CLASFRNDESIGN and CLASCLIDESIGN with 12 characters, and only here do they get their later
    // form.
    s.push_back({10, 11, {{"TABELAS_VERSAO_011", C, {
        create("ARTIGOSCLS"), create("CLASARTG"), create("STKARMAZEM"), create("STKARTGARMZ"), create("STKARTGFORN"),
        create("ARTGSTKANT"), add("PARGER", {"CLASARTGDESIGN"}), alter("PARGER", VC("CLASFRNDESIGN", 12)),
        alter("PARGER", VC("CLASCLIDESIGN", 12))}}}});
    s.push_back({11, 12, {{"TABELAS_VERSAO_012", C, {
        create("FORNECEDORESDOCS"), create("ARTIGOSDOCS"), create("SUBFAMILIAS"), create("ENTIDADES")}}}});
    // An empty list in setKey says the table had no key until then, so GUIMOVDET is first created
    // without one and gets it later in the same script. The columns dropped from ARTIGOSCLS are
    // likewise part of the form created in the step to version 11.
    s.push_back({12, 13, {{"TABELAS_VERSAO_013", C, {
                             create("CCDOCPARAM"), create("CLICOBDET"), create("CLICOBMAS"), create("CLICOBREC"),
                             create("CLIVALCOB"), create("FACMOVDET"), create("FACMOVIM"), create("FACMOVIMIMPR"),
                             create("FACMOVIMIVADET"), create("FACTDELLOG"), create("GTSPARGER"), create("GUIMOVDET"),
                             create("GUIMOVIM"), create("GUIMOVIMIMPR"), create("LOCCARGA"), create("LOCDESCARGA"),
                             create("STKMOV"), create("STKPARGER"), create("STKTIPDOC"), create("STKTRS"),
                             create("UTIL_ARMAZEM"), create("UTIL_STKTRS"), setKey("GUIMOVDET", {}), setKey("STKMOV", {}),
                             setKey("STKPARGER", {}), setKey("STKTRS", {}),
                             dropColumns("ARTIGOSCLS", {VC("FICHABASE", 50), VC("DESCONTINUADO", 1), SI("NROFOTOS"),
                                                        F("COMISSAO"), VC("COMPOSICAO", 1), VC("DESIGNACAO1", 60),
                                                        VC("DESIGNACAO2", 60)}),
                             add("ARTIGOSCLS", {"SUBFAMILIA"}), dropTable("STKARTGFORN")}},
                         {"TABELAS_VERSAO_013A", G, {
                             add("UTILIZADORES", {"SERIEFAC", "SERIEFRN", "SERIEGUI", "SERIEGRM", "ARMZ_FAC", "ARMZ_GRM"}),
                             alter("UTILIZADORES", SI("TIPO_EMAIL", NN))}}}});
    s.push_back({13, 14, {{"TABELAS_VERSAO_014", C, {dropTable("GTSPARGER"), create("GTSPARGER")}},
                          {"TABELAS_VERSAO_014A", C, {create("STKARTGFORN")}}}});
    s.push_back({14, 15, {{"TABELAS_VERSAO_015", C, {create("CLICOBIMPR")}}}});
    // Creating FRNCOBMAS leaves out UTILALTER and the key, since both are undone from the
    // catalogue form; the operations that follow bring them in.
    s.push_back({15, 16, {{"TABELAS_VERSAO_016", C, {
        create("FRNVALCOB"), create("FRNCOBMAS"), create("FRNCOBDET"), add("FRNCOBMAS", {"UTILALTER"}), setKey("FRNCOBMAS", {}),
        add("FRNCOBDET", {"UTILALTER"}), setKey("FRNCOBDET", {}), create("FRNCOBADIANT"), create("FRNAVISOPAG")}}}});
    s.push_back({16, 17, {{"TABELAS_VERSAO_017", C, {create("WORKGTSCLICOBMAS"), create("WORKCLIGTS"), create("WORKGTSDATPAG")}}}});
    s.push_back({17, 18, {{"TABELAS_VERSAO_018", C, {
        create("GTSFRNPARGER"), create("FCDOCPARAM"), create("FLIQDOCPARAM"), create("AVISOIMPR"), create("CHEQIMPR"),
        dropTable("MIRROR_FRN"), create("MIRROR_FRN")}}}});
    s.push_back({18, 19, {{"TABELAS_VERSAO_019", C, {dropTable("MIRROR_FRN")}},
                          {"TABELAS_VERSAO_019A", C, {create("MIRROR_FRN")}}}});
    s.push_back({19, 20, {{"TABELAS_VERSAO_020", C, {create("TESWORKSALDOS")}}}});
    s.push_back({20, 21, {{"TABELAS_VERSAO_021", C, {create("TESWORKGRAF")}}}});
    s.push_back({21, 22, {{"TABELAS_VERSAO_022", C, {
        add("CLICOBMAS", {"OBSERV"}), add("FRNCOBMAS", {"OBSERV"}), add("CLICOBREC", {"CONCILIADO", "CODIVA", "VALIVA"}),
        add("FRNAVISOPAG", {"CONCILIADO", "CODIVA", "VALIVA"})}}}});
    s.push_back({22, 23, {{"TABELAS_VERSAO_023", C, {
        add("IVA", {"PAIS", "TIPO", "DATA_FIM", "MERCADO", "PRECEITO"}), add("FACMOVIM", {"TIPO_FACTURA", "SEQ_SERIE", "CODIVA"})}}}});
    s.push_back({23, 24, {{"TABELAS_VERSAO_024", C, {
        add("CLB_PARAMTABLES", {"MAXDIASATRASO", "SIT_INACTIVO"}), add("CLB_SOCIOSDET", {"PRINTE"}),
        create("WORK_SOCIOSATRASOS"), create("WORK_IDADELIMITE")}}}});
    s.push_back({24, 25, {{"TABELAS_VERSAO_025", C, {
                             alter("CLB_SOCIOS", VC("NOMESOCIO", 50)), alter("CLB_SOCIOS", VC("MORADA", 30)),
                             alter("CLB_SOCIOS", VC("MORADA1", 30)), alter("CLB_SOCIOSDET", VC("NOME", 50)),
                             alter("CLB_SOCIOSQUOTAS", VC("NOMESOCIO", 50)), alter("CLB_WORKCLIGTS", VC("NOMESOCIO", 50, NN)),
                             dropTable("CLB_SOCIOSPASSWORD")}},
                         {"TABELAS_VERSAO_025A", C, {create("CLB_SOCIOSPASSWORD")}}}});
    // Both own forms last for one step only: the next drops them and creates differently named
    // tables.
    s.push_back({25, 26, {{"TABELAS_VERSAO_026", C, {
        create("CLB_SOCIOSEXCLUIDOS"), create("CLB_IDADELIMITE"),
        createOwn("CLB_CATDTLIMITE", {I("SOCIONRO", NN), VC("CATEGORIA", 2), DT("DATAPROC", NN), VC("NOME", 50),
                                      DT("DATALIMITE"), VC("UTIL", 15)},
                  {"SOCIONRO", "DATAPROC"}),
        createOwn("WORK_CATDTLIMITE", {VC("UTIL", 15, NN), I("SOCIONRO", NN), VC("CATEGORIA", 2), VC("NOME", 50),
                                       DT("DATALIMITE"), VC("PROCESSA", 1)},
                  {"UTIL", "SOCIONRO"})}}}});
    // Neither of the dropped tables is created again, so holdRows copies nothing and their rows go
    // with them.
    s.push_back({26, 27, {{"TABELAS_VERSAO_027", C, {
        dropTable("CLB_CATDTLIMITE"), dropTable("WORK_CATDTLIMITE"), create("CLB_DTLIMITE"), create("WORK_DTLIMITE"),
        alter("CLB_SOCIOSEXCLUIDOS", VC("OBSERV1", 50)), alter("CLB_SOCIOSEXCLUIDOS", VC("OBSERV2", 50)),
        alter("CLB_IDADELIMITE", VC("OBSERV1", 30)), alter("CLB_IDADELIMITE", VC("OBSERV2", 30)),
        add("CLB_IDADELIMITE", {"OBSERV3"}), add("CLB_PARAMTABLES", {"EXC_OBSERV1", "EXC_OBSERV2", "SIT_EVENTUAIS"}),
        data(tabelasVersao027)}}}});
    s.push_back({27, 28, {{"TABELAS_VERSAO_028", C, {add("CLB_CLICOBMAS", {"NOTACRED"})}}}});
    // Three stages in a fixed order: add the columns, fill them, then change their form and the
    // key. The key given is the one in force before this step.
    s.push_back({28, 29, {{"TABELAS_VERSAO_029", C, {
                             add("CLB_SOCIOS_OS", {"TIPO", "SOC_DETAIL"}), add("CLB_SITUACAO", {"GERAL", "PESSOAL"}),
                             create("CLB_SOCIOS_SIT"), create("CLB_SOCIOS_SUSP")}},
                         {"UP_VERSAO_029", C, {data(upVersao029)}},
                         {"UP_VERSAO_029A", C, {
                             alter("CLB_SOCIOS_OS", VC("TIPO", 1)), alter("CLB_SOCIOS_OS", I("SOC_DETAIL")),
                             setKey("CLB_SOCIOS_OS", {"CODIGO", "DETAIL"})}}}});
    s.push_back({29, 30, {{"TABELAS_VERSAO_030", C, {
        add("WORK_DTLIMITE", {"VALOR_ATRASO"}), add("CLB_DTLIMITE", {"VALOR_ATRASO"}),
        alter("CLB_DTLIMITE", VC("NOME", 50)), alter("CLB_IDADELIMITE", VC("NOME", 50)), alter("WORK_DTLIMITE", VC("NOME", 50)),
        alter("WORK_IDADELIMITE", VC("NOME", 50)), alter("WORK_SOCIOSATRASOS", VC("NOME", 50)),
        alter("CLB_SOCIOSEXCLUIDOS", VC("NOME", 50))}}}});
    s.push_back({30, 31, {{"TABELAS_VERSAO_031", C, {add("CLB_PARAMTABLES", {"CC_ANOSINI", "CC_ANOSFIM"})}}}});
    s.push_back({31, 32, {{"TABELAS_VERSAO_032", C, {
                             create("CLB_SOCIOS_DEM"), add("CLB_SOCIOSDET", {"DATA_ADMISSAO"}), add("CLB_CLICOBMAS", {"PRINTE"}),
                             add("CLB_SOCIOSQUOTAS", {"SUSP_DETAIL"})}},
                         {"UP_VERSAO_032", C, {data(upVersao032)}}}});
    s.push_back({32, 33, {{"TABELAS_VERSAO_033", C, {create("TESCONTADOR"), add("TESMOVIM", {"CADEIA"}), data(upVersao033)}}}});
    s.push_back({33, 34, {{"TABELAS_VERSAO_034", C, {create("CHEQHIST")}}}});
    s.push_back({34, 35, {{"UP_VERSAO_035", C, {data(upVersao035Club)}}, {"UP_VERSAO_035A", G, {data(upVersao035General)}}}});
    return s;
}

// Ignores case; a null name matches nothing, not even another null.
bool sameName(const char *a, const char *b)
{
    return a && b && qstricmp(a, b) == 0;
}

// The pointer goes into the caller's vector and lasts only until that vector is changed in size.
Column *findColumn(std::vector<Column> &cols, const char *name)
{
    for (Column &c : cols)
        if (sameName(c.name, name))
            return &c;
    return nullptr;
}

// The form a table has at the moment this operation creates it, before later additions,
// alterations or key changes reach it.
Table createdLayout(const char *table, int step, const Op &op)
{
    if (op.ownForm)
        return Table{op.table, Db::Club, op.columns, op.key, {}};
    // `op` has to be the element inside ladderSteps() itself, because layoutAfter finds its place
    // in the ladder by address.
    Table t = layoutAfter(table, step, &op);
    for (const Column &c : op.columns)
        if (Column *own = findColumn(t.columns, c.name))
            *own = c;
    if (op.ownKey)
        t.primaryKey = op.key;
    return t;
}

} // namespace

const std::vector<Step> &ladderSteps()
{
    // Built once and not changed afterwards, so addresses of its operations stay valid and can be
    // used to identify them.
    static const std::vector<Step> steps = buildSteps();
    return steps;
}

// Layout of `table` right after the operation `after`, or just before position `step` when `after`
// is null. It starts from the catalogue and undoes later operations up to the next creation or
// drop of the table. From position 0, CLB_SOCIOS comes out with NOMESOCIO at 50 characters and
// without SIGLAPAIS, CODIGOAREA, ACTIVO and CODIGO_ANTIGO.
Table layoutAfter(const char *table, int step, const Op *after)
{
    const Table *cat = findTable(table);
    // A table the catalogue does not know starts with no columns and can gain only those that a
    // later dropColumns lists.
    Table t = cat ? *cat : Table{table, Db::Club, {}, {}, {}};
    std::set<QByteArray> altered;
    bool keySeen = false;
    bool started = after == nullptr;
    const auto &steps = ladderSteps();
    for (size_t si = step < 0 ? 0 : size_t(step); si < steps.size(); ++si) {
        for (const Script &sc : steps[si].scripts) {
            for (const Op &op : sc.ops) {
                if (!started) {
                    // Compares addresses, not contents. A copy of the operation, or a `step`
                    // beyond its place, would never match, and the plain catalogue form would be
                    // returned. The operation itself is not undone, as the layout wanted is the
                    // one after it.
                    started = &op == after;
                    continue;
                }
                if (!sameName(op.table, table))
                    continue;
                switch (op.kind) {
                case OpKind::Create:
                case OpKind::DropTable:
                    // Beyond this point the table is a different one, so later changes say nothing
                    // about the present form. The jump leaves the switch and all three loops at
                    // once.
                    goto done;
                case OpKind::AddColumns:
                    for (const char *n : op.names)
                        std::erase_if(t.columns, [&](const Column &c) { return sameName(c.name, n); });
                    break;
                case OpKind::DropColumns:
                    // The columns are put back at the end, so their order may differ from the one
                    // the table once had.
                    t.columns.insert(t.columns.end(), op.columns.begin(), op.columns.end());
                    break;
                case OpKind::AlterColumn:
                    for (const Column &c : op.columns) {
                        const QByteArray key = QByteArray(c.name).toUpper();
                        // The earliest later alteration holds the form in force now; a second one
                        // would describe a state in between. A column that a later addition has
                        // already taken out is not found and stays out.
                        if (altered.insert(key).second)
                            if (Column *mine = findColumn(t.columns, c.name))
                                *mine = c;
                    }
                    break;
                case OpKind::SetKey:
                    // As with columns, only the first later key change tells the key in force now.
                    if (!keySeen)
                        t.primaryKey = op.key;
                    keySeen = true;
                    break;
                case OpKind::Data:
                    break;
                }
            }
        }
    }
done:
    // A unique constraint cannot be created while one of its columns does not exist yet, so such
    // constraints are left out of the layout.
    std::erase_if(t.uniques, [&](const std::vector<const char *> &u) {
        for (const char *n : u)
            if (!findColumn(t.columns, n))
                return true;
        return false;
    });
    return t;
}

// Whatever the catalogue has and no step creates belongs to the first release. A new catalogue
// table therefore needs a create operation in the ladder, or new installations would count it
// among these. ACTUAL_VERSAO is left out because testActualVersao makes it. The pointers lead into
// the catalogue and are not the caller's to free.
std::vector<const Table *> firstReleaseTables()
{
    std::set<QByteArray> created;
    for (const Step &s : ladderSteps())
        for (const Script &sc : s.scripts)
            for (const Op &op : sc.ops)
                if (op.kind == OpKind::Create)
                    created.insert(QByteArray(op.table).toUpper());
    std::vector<const Table *> out;
    for (const Table &t : allTables())
        if (!created.count(QByteArray(t.name).toUpper()) && qstricmp(t.name, "ACTUAL_VERSAO") != 0)
            out.push_back(&t);
    return out;
}

namespace {

// Where the rows of a table that a step drops and a later operation creates again wait meanwhile.
QString holdingTable(const char *table)
{
    return QString::fromLatin1(table).toUpper() + QStringLiteral("_RZANT");
}

// True when an operation of this step or a later one creates `table` again.
bool createdAgain(int step, const char *table)
{
    // Searches from the start of the step, across all its scripts, because a drop and its creation
    // can stand in different scripts, as with CLB_SOCIOSPASSWORD in the step to version 25.
    const auto &steps = ladderSteps();
    for (size_t k = size_t(qMax(step, 0)); k < steps.size(); ++k)
        for (const Script &sc : steps[k].scripts)
            for (const Op &o : sc.ops)
                if (o.kind == OpKind::Create && sameName(o.table, table))
                    return true;
    return false;
}

// A table dropped to be made again in a new form keeps its rows: they are copied aside first.
void holdRows(const QSqlDatabase &db, int step, const char *table)
{
    if (!createdAgain(step, table) || !db::dialect::tableExists(db, QString::fromLatin1(table)))
        return;
    const QString t = QString::fromLatin1(table).toUpper();
    // An empty table needs no copy; restoreRows then finds no holding table and has nothing to do.
    if (!db::scalar(db, QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(t)).isValid())
        return;
    // A holding table left from before would make the CREATE TABLE below fail.
    dropTableIfExists(db, holdingTable(table).toLatin1().constData());
    db::execScript(db, {QStringLiteral("CREATE TABLE %1 AS SELECT * FROM %2").arg(holdingTable(table), t)});
}

// The rows held aside go into the table made again: the columns both forms have; a new column
// that may not be empty takes an empty text or a zero.
void restoreRows(const QSqlDatabase &db, const Table &made)
{
    // The holding table is found by name alone, so rows set aside several steps or program runs
    // ago still come back.
    const QString hold = holdingTable(made.name);
    if (!db::dialect::tableExists(db, hold))
        return;
    const QStringList old = db::dialect::columnNames(db, hold);
    QStringList into, from;
    // `into` and `from` grow together, so each target column keeps its source at the same
    // position. Columns only the old form had are lost; new ones that may be null or have a
    // default are left out of the INSERT and filled by the database.
    for (const Column &c : made.columns) {
        const QString n = QString::fromLatin1(c.name).toUpper();
        if (old.contains(n)) {
            into << n;
            from << n;
        } else if (c.notNull && !c.defaultSql) {
            into << n;
            const bool text = c.type == ColType::Varchar || c.type == ColType::Text;
            from << (text ? QStringLiteral("''") : QStringLiteral("0"));
        }
    }
    if (!into.isEmpty())
        db::execScript(db, {QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                                .arg(QString::fromLatin1(made.name).toUpper(), into.join(QStringLiteral(", ")),
                                     from.join(QStringLiteral(", ")), hold)});
    // Dropped once its rows are back, so that a later creation of the same table does not insert
    // them again.
    dropTableIfExists(db, hold.toLatin1().constData());
}

} // namespace

// Carries out one operation on `db`. `op` must be a reference into ladderSteps() and `step` its
// position there, because the layouts are found from both. Transactions and the recording of the
// version are left to the caller.
void runOp(const QSqlDatabase &db, int step, const Op &op)
{
    switch (op.kind) {
    case OpKind::Create: {
        const Table t = createdLayout(op.table, step, op);
        createTableIfMissing(db, t);
        restoreRows(db, t);
        break;
    }
    case OpKind::DropTable:
        // Must come before the drop, since it copies the rows from the table itself.
        holdRows(db, step, op.table);
        dropTableIfExists(db, op.table);
        break;
    case OpKind::AddColumns: {
        // Gives the definition as it was at this step, not the final one: CLASCLIDESIGN is added
        // to PARGER with 12 characters in the step to version 10, even if the catalogue has
        // another width.
        const Table t = layoutAfter(op.table, step, &op);
        for (const char *n : op.names) {
            const Column *c = nullptr;
            for (const Column &x : t.columns)
                if (sameName(x.name, n))
                    c = &x;
            if (!c)
                throw db::DbError(db::DbError::Other, QStringLiteral("column %1.%2 not in the catalogue").arg(op.table, n));
            addColumnDef(db, op.table, *c);
        }
        break;
    }
    case OpKind::DropColumns:
        for (const Column &c : op.columns)
            dropColumn(db, op.table, c.name);
        break;
    case OpKind::AlterColumn: {
        // The target is the column's form after this operation, which is the catalogue's unless a
        // later step alters it again.
        Table t = layoutAfter(op.table, step, &op);
        for (const Column &before : op.columns) {
            const Column *after = findColumn(t.columns, before.name);
            if (!after)
                throw db::DbError(db::DbError::Other, QStringLiteral("column %1.%2 not in the catalogue").arg(op.table, before.name));
            alterColumn(db, op.table, before, *after);
        }
        break;
    }
    case OpKind::SetKey:
        setPrimaryKey(db, op.table, layoutAfter(op.table, step, &op).primaryKey);
        break;
    case OpKind::Data:
        op.data(db);
        break;
    }
}

} // namespace rz::schema
