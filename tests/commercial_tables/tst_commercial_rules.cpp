// Rules of the commercial tables: parameters and the log switch, the change audit, the document
// archive, the activity log, postal codes, delete refusals and the small tables' checks.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "commercial/tables/rules/activity_log.h"
#include "commercial/tables/rules/archive.h"
#include "commercial/tables/rules/params.h"
#include "commercial/tables/rules/parties.h"
#include "commercial/tables/rules/postal_codes.h"
#include "commercial/tables/rules/small_tables.h"
#include "commercial/tables/rules/usage.h"
#include "ctest.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/core/settings.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::commercial;

// The tests call the rules of the commercial tables directly, with no screen open, and compare
// what the rules return with what they leave in the tables. One set of test databases serves the
// whole run, and init() signs in and empties the tables before each test, so a test seeds the rows
// it relies on. Two databases are involved: the log and the users are reached through
// db::general(), the commercial tables through the ctest helpers. Some rules also read session
// values such as CriarLogs or the archive folder, so a test sets these before the call.
class TstCommercialRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    // Qt Test runs this once, before the first test, so rows written by one test stay in the
    // databases until init() deletes them.
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(); }
    void cleanupTestCase() { dbs.reset(); }
    // Runs before each test and before each data row of a data-driven one. Without the emptying,
    // ensureParGer() would find the year of an earlier test and return false.
    void init()
    {
        ctest::signIn();
        for (const char *t : {"PARGER", "FACTURAOBS", "CLIENTES", "FORNECEDORES", "ENTIDADES", "MIRROR_CLI", "MIRROR_FRN",
                              "ALTCLIFRN", "CLIENTESDOCS", "FORNECEDORESDOCS", "CLB_CODPOSTAL", "CLB_DIST_PROV_EST",
                              "CLB_ZONGEO", "CLB_PAISES", "CLICOBMAS", "FRNCOBMAS", "TESMOVIM", "CNDPGT"})
            ctest::exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        // These two tables live in the general database, so the loop above cannot clear them. The
        // log test expects numbering to start at 1, and the log switch test inserts user ANA again
        // for each of its rows.
        db::exec(db::general(), "DELETE FROM LOGGERAL");
        db::exec(db::general(), "DELETE FROM UTILIZADORES");
    }

    // ---- parameters -------------------------------------------------------------------------

    void newYearRowTakesEveryDefault()
    {
        // True means that this call made the row of the year, which holds here because init() left
        // PARGER empty.
        QVERIFY(ensureParGer("2026"));
        QVERIFY(!ensureParGer("2026"));   // second call: nothing to create
        // Checked after both calls: the observations row comes with the parameters and is not
        // doubled by the second call.
        QCOMPARE(ctest::count("FACTURAOBS", "CODIGO = 1"), 1);
        // The column name is put into the text of the query because an identifier cannot be bound
        // as a parameter. Both sides are compared as text, so a number and its written form count
        // as equal.
        for (const auto &d : parGerDefaults())
            QCOMPARE(ctest::value(QStringLiteral("SELECT %1 FROM PARGER WHERE ANO = '2026'").arg(d.first)).toString(),
                     d.second.toString());
        // The loop takes its expected values from parGerDefaults() itself and would accept a wrong
        // default there. The values written out from here on fix some of them independently.
        QCOMPARE(ctest::value("SELECT BANCOS FROM PARGER WHERE ANO = '2026'").toString(), QStringLiteral("S"));
        QCOMPARE(ctest::value("SELECT TIPOCUSTO FROM PARGER WHERE ANO = '2026'").toString(), QStringLiteral("1"));
        // The database defaults the plain insert used to lose.
        QCOMPARE(ctest::value("SELECT POS_PRZVALID FROM PARGER WHERE ANO = '2026'").toString(), QStringLiteral("S"));
        QCOMPARE(ctest::value("SELECT BLOQUEIO_GUIAS FROM PARGER WHERE ANO = '2026'").toString(), QStringLiteral("S"));
    }

    void costBasisAndPictureExtension()
    {
        // An empty cost basis is accepted as well as 1 to 3.
        for (const char *ok : {"", "1", "2", "3"})
            QVERIFY2(tipoCustoValid(QString::fromLatin1(ok)), ok);
        // "12" consists of two accepted digits and is still refused, so the whole text has to
        // match, not its first character.
        for (const char *bad : {"4", "0", "a", "12"})
            QVERIFY2(!tipoCustoValid(QString::fromLatin1(bad)), bad);
        // An empty extension becomes ".Jpg" in exactly this case, while a typed one is put in
        // capitals and kept to four characters: ".jpeg" becomes ".JPEG" and is cut to ".JPE".
        QCOMPARE(extFotoToStore(""), QStringLiteral(".Jpg"));
        QCOMPARE(extFotoToStore("bmp"), QStringLiteral("BMP"));
        QCOMPARE(extFotoToStore(".jpeg"), QStringLiteral(".JPE"));
    }

    // Qt Test runs the function of the same name without "_data" once for each row below. The
    // values of a row must follow the order in which the columns are added.
    void logSwitchFollowsUserAndParameters_data()
    {
        QTest::addColumn<QString>("userLog");
        QTest::addColumn<bool>("parger");
        QTest::addColumn<QString>("logUtil");
        QTest::addColumn<QString>("expected");
        QTest::newRow("user S, parameters S") << "S" << true << "S" << "S";
        // For a user with S, an empty LOGUTIL leaves the log on; it takes an explicit N to turn it
        // off.
        QTest::newRow("user S, LOGUTIL empty") << "S" << true << "" << "S";
        QTest::newRow("user S, LOGUTIL N") << "S" << true << "N" << "N";
        QTest::newRow("user N") << "N" << true << "S" << "N";
        // The user's own flag works the other way round from LOGUTIL: empty counts as off.
        QTest::newRow("user never set") << "" << true << "S" << "N";
        // With no parameter row for the year the result is N, even for a user whose flag is S.
        QTest::newRow("no parameters for the year") << "S" << false << "S" << "N";
    }
    void logSwitchFollowsUserAndParameters()
    {
        QFETCH(QString, userLog);
        QFETCH(bool, parger);
        QFETCH(QString, logUtil);
        QFETCH(QString, expected);
        // The flag is stored for ANA, the signed-in user, because the switch depends on who is
        // working.
        db::exec(db::general(), "INSERT INTO UTILIZADORES (NRO, NOM, LOGGERAL) VALUES ('ANA', 'Ana', :L)", {{":L", userLog}});
        if (parger) {
            ensureParGer("2026");
            ctest::exec("UPDATE PARGER SET LOGUTIL = :L WHERE ANO = '2026'", {{":L", logUtil}});
        }
        // Call this after both rows are in place: it works out the switch from them and leaves the
        // result in session::CriarLogs.
        refreshCriarLogs();
        QCOMPARE(session::CriarLogs, expected);
    }

    // ---- numbers and tax numbers ----------------------------------------------------------------

    void taxNumbersAndPartyLookup()
    {
        ctest::seedCustomer(7, "Sete", "501234567");
        // Two customers share "." so that a lookup that treated it as a real number would find an
        // owner below.
        ctest::seedCustomer(8, "Oito", ".");
        ctest::seedCustomer(9, "Nove", ".");
        // The last argument is the number of the record being checked, which is left out of the
        // search. Asked for record 10, the owner is 7; asked for record 7, the answer is 0,
        // meaning nobody else has it.
        QCOMPARE(nifOwner(PartyKind::Customer, "501234567", 10), 7);
        QCOMPARE(nifOwner(PartyKind::Customer, "501234567", 7), 0);   // its own
        QCOMPARE(nifOwner(PartyKind::Customer, ".", 10), 0);          // "." is never a duplicate
        // Each kind of party is searched in its own table, so a customer's tax number does not
        // block a supplier.
        QCOMPARE(nifOwner(PartyKind::Supplier, "501234567", 1), 0);
        const auto p = findParty(PartyKind::Customer, 7);
        QVERIFY(p.has_value());
        QCOMPARE(p->nome, QStringLiteral("Sete"));
        QVERIFY(!findParty(PartyKind::Entity, 7).has_value());
    }

    // ---- change audit -------------------------------------------------------------------------

    void auditComparesWithTheUsersSnapshot()
    {
        ctest::seedCustomer(5, "Antiga Lda", "501234567");
        // A snapshot belongs to a user and a record together, so two users can have customer 5
        // open without overwriting each other's starting values.
        takeSnapshot(PartyKind::Customer, "ANA", 5);
        takeSnapshot(PartyKind::Customer, "RUI", 5);
        QCOMPARE(ctest::value(QStringLiteral("SELECT COUNT(*) FROM MIRROR_CLI WHERE UTIL = 'ANA' AND CODIGO = 5")).toInt(), 1);
        // ANA changes the name, the bank, the e-mail (not audited); RUI's snapshot is his own.
        auto current = [](const QString &c) -> QVariant {
            // This callback plays the part of the edited form: two columns give new values and the
            // others come from the table, so they equal the snapshot.
            if (c == QLatin1String("NOME"))
                return QStringLiteral("Nova Lda");
            if (c == QLatin1String("BANCO"))
                return 12;
            return ctest::value(QStringLiteral("SELECT %1 FROM CLIENTES WHERE CODIGO = 5").arg(c));
        };
        const auto changes = compareWithSnapshot(PartyKind::Customer, "ANA", 5, current);
        // The order matters to the checks that follow: the name comes before the bank.
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes.at(0).caption, QStringLiteral("Nome"));
        QCOMPARE(changes.at(0).oldValue, QStringLiteral("Antiga Lda"));
        QCOMPARE(changes.at(1).caption, QStringLiteral("Banco"));
        // The seeded customer has no bank. Because a missing number is read as 0, an empty bank
        // compared with 0 would not be reported as a change.
        QCOMPARE(changes.at(1).oldValue, QStringLiteral("0"));   // missing counts 0
        QCOMPARE(changes.at(1).newValue, QStringLiteral("12"));
        // Unchanged row: nothing.
        auto stored = [](const QString &c) { return ctest::value(QStringLiteral("SELECT %1 FROM CLIENTES WHERE CODIGO = 5").arg(c)); };
        // The new values existed only in the callback and were not written, so the stored row
        // still equals RUI's snapshot.
        QVERIFY(compareWithSnapshot(PartyKind::Customer, "RUI", 5, stored).isEmpty());
        // No snapshot: nothing recorded.
        dropSnapshot(PartyKind::Customer, "ANA", 5);
        // The callback still gives two different values, so the empty result comes from the
        // missing snapshot and not from equal data.
        QVERIFY(compareWithSnapshot(PartyKind::Customer, "ANA", 5, current).isEmpty());
        // Adding or removing an audited field changes these totals, which differ between customers
        // and suppliers.
        QCOMPARE(auditedFields(PartyKind::Customer).size(), 17);
        QCOMPARE(auditedFields(PartyKind::Supplier).size(), 14);
    }

    void secondSaveInTheSameMomentIsRecorded()
    {
        // A fixed moment, milliseconds included, lets both saves ask for exactly the same time.
        const QDateTime at(QDate(2026, 12, 14), QTime(10, 30, 15, 250));
        const QList<FieldChange> one{{"Nome", "A", "B"}, {"Banco", "0", "3"}};
        // The return value is the moment really stored, which can be later than the one asked for.
        const QDateTime first = writeAudit(PartyKind::Customer, 5, one, "ANA", at);
        const QDateTime second = writeAudit(PartyKind::Customer, 5, {{"Nome", "B", "C"}}, "ANA", at);
        QCOMPARE(first, at);
        QVERIFY(second > first);
        // Two fields from the first save and one from the second make three rows, so neither save
        // replaced the other.
        QCOMPARE(ctest::count("ALTCLIFRN", "TIPO = 'C' AND CODIGO = 5"), 3);
        // The two rows of the first save keep the moment asked for. The second save was moved on,
        // so the rows of one save can still be told apart by their moment.
        QCOMPARE(ctest::count("ALTCLIFRN", "DATA_ACT = :D", {{":D", auditMomentText(at)}}), 2);
        QCOMPARE(ctest::value("SELECT ENVIADO FROM ALTCLIFRN WHERE CAMPO = 'Banco'").toString(), QStringLiteral("N"));
        // A supplier's rows are of their own kind.
        writeAudit(PartyKind::Supplier, 5, {{"Nome", "X", "Y"}}, "ANA", at);
        QCOMPARE(ctest::count("ALTCLIFRN", "TIPO = 'F' AND CODIGO = 5"), 1);
    }

    // ---- document archive -----------------------------------------------------------------------

    void archiveNamesNeverMeet()
    {
        // The underscore keeps the two numbers apart: without it, 1 with 23 and 12 with 3 would
        // both give "Cli123". The extension is taken from the source with its capitals unchanged.
        QCOMPARE(archiveFileName(ArchiveKind::Customer, 23, "1", "/x/carta.Pdf"), QStringLiteral("Cli23_1.Pdf"));
        QCOMPARE(archiveFileName(ArchiveKind::Customer, 3, "12", "/x/carta.Pdf"), QStringLiteral("Cli3_12.Pdf"));
        QCOMPARE(archiveFileName(ArchiveKind::Customer, 1, "23", "a.pdf"), QStringLiteral("Cli1_23.pdf"));
        QCOMPARE(archiveFileName(ArchiveKind::Customer, 12, "3", "a.pdf"), QStringLiteral("Cli12_3.pdf"));
        QCOMPARE(archiveFileName(ArchiveKind::Supplier, 23, "1", "a.pdf"), QStringLiteral("Frn23_1.pdf"));
        // The characters "/../" turn into four underscores, so the text cannot add a folder to the
        // name. A source without an extension gives a name without one.
        QCOMPARE(archiveFileName(ArchiveKind::Article, 4, "AB/../C", "a"), QStringLiteral("Artg4_AB____C"));
    }

    void archiveCopiesFirstAndDeletesOnlyItsOwnFile()
    {
        // The setting is a relative path with a backslash; the check on a.path below expects it to
        // end up under the test's own folder root.
        session::PathAnexosClientes = QStringLiteral("Anexos\\Cli");
        QTemporaryDir src;
        const QString file = src.filePath("contrato.pdf");
        {
            // The inner block closes the file, so its contents are on disk before it is copied.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("pdf");
        }
        DocumentInfo info;
        info.data = QDate(2026, 12, 14);
        info.assunto = "Contrato";
        const ArchiveResult a = archiveDocument(ArchiveKind::Customer, 1, file, info);
        const ArchiveResult b = archiveDocument(ArchiveKind::Customer, 1, file, info);   // the same file twice
        QVERIFY2(a.ok && b.ok, qPrintable(a.error + b.error));
        // Archiving one source twice gives two detail numbers, and with them two file names.
        QVERIFY(a.detail != b.detail);
        QVERIFY(QFile::exists(a.path) && QFile::exists(b.path));
        QVERIFY(a.path.startsWith(dbs->folderRoot()));
        QCOMPARE(ctest::count("CLIENTESDOCS", "CODIGO = 1"), 2);
        // The subject was used by both documents and is listed once.
        QCOMPARE(usedSubjects(ArchiveKind::Customer), QStringList{"Contrato"});

        // A failed copy writes no row: the source is missing, or the target name is taken.
        const ArchiveResult missing = archiveDocument(ArchiveKind::Customer, 1, src.filePath("nada.pdf"), info);
        QVERIFY(!missing.ok && !missing.error.isEmpty());
        // The failed attempt above took no number, so the next document is expected to get the one
        // after b.
        const int next = b.detail + 1;
        {
            // Takes the very name the next copy needs. In a customer's file name the document's
            // detail comes first and the customer's number second.
            QFile f(archiveFolder(ArchiveKind::Customer) + "/" + archiveFileName(ArchiveKind::Customer, next, "1", file));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const ArchiveResult taken = archiveDocument(ArchiveKind::Customer, 1, file, info);
        QVERIFY(!taken.ok);
        QCOMPARE(ctest::count("CLIENTESDOCS"), 2);
        // No half-made copy stays behind.
        QCOMPARE(QDir(archiveFolder(ArchiveKind::Customer)).entryList({".rz-*"}, QDir::Files | QDir::Hidden), QStringList());

        // Deleting one row removes its own file only.
        const DeleteResult d = deleteDocument(ArchiveKind::Customer, 1, a.detail);
        // The result reports whether the file was there to delete, separately from the row.
        QVERIFY(d.fileFound);
        QVERIFY(!QFile::exists(a.path));
        QVERIFY(QFile::exists(b.path));
        QCOMPARE(ctest::count("CLIENTESDOCS"), 1);
        // An older row naming the same file as another keeps the file for the other.
        ctest::exec("INSERT INTO CLIENTESDOCS (CODIGO, DETAIL, PATH) VALUES (9, 900, :P)", {{":P", "C:\\old\\" + QFileInfo(b.path).fileName()}});
        // The two rows name different folders and agree only in the file name. That is enough to
        // keep the file, because b's row still needs it.
        deleteDocument(ArchiveKind::Customer, 9, 900);
        QVERIFY(QFile::exists(b.path));
        // The folder is a session value and outlives this test, so it is emptied again.
        session::PathAnexosClientes.clear();
    }

    // ---- activity log -------------------------------------------------------------------------

    void logWritesOnlyWhenSwitchedOnAndNumbersPerUser()
    {
        // Options left as constructed allow the deletion log; the second set turns it off for
        // customers.
        LogOptions on;
        LogOptions off;
        off.cliEliminado = false;
        session::CriarLogs = "N";
        // The session switch and the option must both be on: here the switch stops the entry, and
        // in the next attempt the option does.
        QVERIFY(!logPartyDeletion(PartyKind::Customer, 5, "Cinco", on));
        session::CriarLogs = "S";
        QVERIFY(!logPartyDeletion(PartyKind::Customer, 5, "Cinco", off));
        QVERIFY(logPartyDeletion(PartyKind::Customer, 5, "Cinco", on));
        QVERIFY(logPartyDeletion(PartyKind::Supplier, 6, "Seis", on));
        QCOMPARE(db::scalar(db::general(), "SELECT COUNT(*) FROM LOGGERAL").toInt(), 2);
        // The two refused attempts used up no number, so ANA's entries are 1 and 2.
        QCOMPARE(db::scalar(db::general(), "SELECT MAX(DETAIL) FROM LOGGERAL WHERE UTIL = 'ANA' AND EMPNRO = 1").toInt(), 2);
        QCOMPARE(db::scalar(db::general(), "SELECT ASSUNTO FROM LOGGERAL WHERE DETAIL = 1").toString(),
                 QStringLiteral("Cliente Eliminado ..., Cinco"));
        QCOMPARE(db::scalar(db::general(), "SELECT PROGRAMA FROM LOGGERAL WHERE DETAIL = 2").toString(), QStringLiteral("Fornecedores"));
        // Another user starts at 1.
        session::UtilActual = "RUI";
        LogEvent e;
        e.programa = "Vendas Merc. Interno";
        e.assuntoSigla = "Excedeu Plafond";
        // The returned number is 1 although ANA already has 1 and 2, because the count runs
        // separately for each user.
        QCOMPARE(writeLogGeral(e), 1);
        // The number is the user's own: a second row with it is refused by the database.
        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 db::exec(db::general(), "INSERT INTO LOGGERAL (EMPNRO, UTIL, APLICACAO, PROGRAMA, DATAHORA, DETAIL) "
                                                         "VALUES (1, 'RUI', 'Facturação', 'Outro', :D, 1)",
                                          {{":D", QDateTime(QDate(2026, 1, 1), QTime(1, 0))}}));
        // An option never set counts as on.
        ensureParGer("2026");
        // The row just made carries defaults, so the column is set back to null to stand for an
        // option that was never chosen.
        ctest::exec("UPDATE PARGER SET LOG_CLIELIMINADO = NULL WHERE ANO = '2026'");
        QVERIFY(logOptions("2026").cliEliminado);
        session::CriarLogs.clear();
    }

    // ---- postal codes -------------------------------------------------------------------------

    void postalCodeLookup()
    {
        ctest::seedPostal();
        const PostalInfo p = lookupPostalCode("4700-001");
        QVERIFY(p.found());
        QCOMPARE(p.localidade, QStringLiteral("Braga"));
        QCOMPARE(p.distrito, QStringLiteral("Braga"));
        QCOMPARE(p.siglaPais, QStringLiteral("PT"));
        QCOMPARE(p.codArea, 3);
        // District missing: refused, the rest shown.
        const PostalInfo noDistrict = lookupPostalCode("4800-001");
        // found() is false although the locality is filled in, so a caller has to ask found() and
        // not test the locality.
        QVERIFY(!noDistrict.found());
        QCOMPARE(noDistrict.localidade, QStringLiteral("Guimarães"));
        // Any difference, spacing included, is not found.
        QVERIFY(!lookupPostalCode("4700-001 ").found());
        QVERIFY(!lookupPostalCode("").found());
        // Language 1 gives the English text; 0 and 2 both give the Portuguese one.
        for (int lang : {0, 1, 2}) {
            i18n::setLanguage(lang);
            QCOMPARE(postalNotFoundMessage(), lang == 1 ? QStringLiteral("Inexistent Postal code ... <Enter>")
                                                         : QStringLiteral("Código Postal Inexistente ... <Enter>"));
        }
        // The language is global to the program, so it goes back to 0 for the tests that follow.
        i18n::setLanguage(0);
    }

    // ---- delete refusals ------------------------------------------------------------------------

    void deletesRefusedWhileUsed()
    {
        ctest::seedCustomer(5, "Cinco");
        QVERIFY(usedBy(customerUses(), 5).isEmpty());
        ctest::exec("INSERT INTO TESMOVIM (CLASS, DOCNRO, TIPOENT, ENTIDADE) VALUES ('B', 1, 'C', 5)");
        // The answer names the kind of use with the number of rows in brackets; an empty answer
        // means the record may be deleted.
        QCOMPARE(usedBy(customerUses(), 5), QStringLiteral("movimentos de tesouraria (1)"));
        QVERIFY(usedBy(entityUses(), 5).isEmpty());   // a customer movement is not an entity's
        // The seeded customer carries payment condition 1 and classification 1, which is why both
        // show one use.
        QCOMPARE(usedBy(paymentConditionUses(), 1), QStringLiteral("clientes (1)"));
        // A condition named only by current-account documents of either side is still in use.
        ctest::exec("INSERT INTO CLICOBMAS (CLIENTE, TIPDOC, SERIE, DOCNRO, CNDPGT) VALUES (5, 1, 1, 7, 2)");
        // Two document numbers give a count of 2. Condition 2 has no row of its own in this test:
        // the rule counts the references to the code.
        ctest::exec("INSERT INTO FRNCOBMAS (FORNECEDOR, TIPDOC, DOCNRO, DATEMI, CNDPGT) VALUES (3, 1, 7, :D, 2), (3, 1, 8, :D2, 2)",
                    {{":D", QDate(2026, 3, 1)}, {":D2", QDate(2026, 3, 1)}});
        QCOMPARE(usedBy(paymentConditionUses(), 2),
                 QStringLiteral("documentos de conta corrente de clientes (1), documentos de conta corrente de fornecedores (2)"));
        QCOMPARE(usedBy(customerClassUses(), 1), QStringLiteral("clientes (1)"));
        QVERIFY(deleteRefusedMessage("clientes (1)").contains("clientes (1)"));
    }

    // ---- small tables ---------------------------------------------------------------------------

    void smallTableRules()
    {
        // A rate of 0 gives ISE whatever kind was passed in, while any other rate tested keeps its
        // kind.
        QCOMPARE(vatKindForRate(0, "NOR"), QStringLiteral("ISE"));
        QCOMPARE(vatKindForRate(23, "NOR"), QStringLiteral("NOR"));
        QVERIFY(vatClauseRequired("ISE"));
        QVERIFY(!vatClauseRequired("NOR"));
        QVERIFY(vatEndIsOpen(QDate()));
        // This early date counts as no end date, just like a null one.
        QVERIFY(vatEndIsOpen(QDate(1899, 12, 30)));
        QVERIFY(!vatEndIsOpen(QDate(2026, 1, 1)));
        ctest::seedPostal();
        // This check needs the exact designation, so typed text has to go through
        // vatCountryDesignation() first.
        QVERIFY(vatCountryExists("Portugal"));
        QVERIFY(!vatCountryExists("portugal"));
        // What a user types for the country: the designation in any case, the sigla, the prefix.
        for (const char *typed : {"Portugal", "portugal", " PORTUGAL ", "P", "pt"})
            QCOMPARE(vatCountryDesignation(typed), QStringLiteral("Portugal"));
        QVERIFY(vatCountryDesignation("Espanha").isEmpty());
        QVERIFY(vatCountryDesignation("").isEmpty());
        QCOMPARE(transportModeText("4"), QStringLiteral("Aéreo"));
        // An unknown code gives an empty text, and the list offered must not contain that code
        // either.
        QVERIFY(transportModeText("6").isEmpty());
        QVERIFY(!transportModes().contains("6"));
    }

    // A code table counts as filled once it holds a code other than 0 (the party screens say where
    // to fill an empty one); a payment condition reads back trimmed.
    void codeTableFilledAndPaymentCondition()
    {
        QVERIFY(!hasCodes("CNDPGT"));
        ctest::exec("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC) VALUES (0, 0, 'N', 'Pronto', 0)");
        QVERIFY(!hasCodes("CNDPGT"));
        ctest::exec("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC) VALUES (3, 30, 'N', ' Trinta dias ', 2.5)");
        QVERIFY(hasCodes("CNDPGT"));
        const auto c = paymentCondition(db::club(), 3);
        QVERIFY(c);
        QCOMPARE(c->nrdias, 30.0);
        QCOMPARE(c->descri, QStringLiteral("Trinta dias"));
        QCOMPARE(c->prcdesc, 2.5);
        // A code with no row gives an empty result, so callers must test it before reading the
        // fields.
        QVERIFY(!paymentCondition(db::club(), 4));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its moc output has to be included after the
// class.
RZ_TEST_MAIN(tst_commercial_rules, TstCommercialRules)
#include "tst_commercial_rules.moc"
