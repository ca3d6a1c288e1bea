// Member listing selection: members, situations, categories, kinds of family row, years and
// dates, each grouping and order on a small fixture; the selection summary texts; access codes
// (drawn at random, unique, stored only as digests, a reprint replaces the code); on the
// backend of the run.
#include <QSet>
#include <QSqlQuery>
#include <QTest>

#include "members/records/rules/file/access_codes.h"
#include "members/records/rules/listings/listing_query.h"
#include "platform/core/db.h"
#include "tests/support/club_sql.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members;

namespace {
using rz::test::club;
using rz::test::run;
using rz::test::val;

// Inserts the member file row, with ACTIVO always 'S' and the area always 1. Whether a member is
// listed as active hangs on its detail row instead: member 3 is 'S' here, but its own row is 'N'
// and the default listing leaves it out. A null QString is stored as a missing value.
void member(int code, const QString &name, const QString &cat, const QString &pais, const QString &cp, const QString &modo,
            const QDate &adm, const QString &email = QString())
{
    run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, CATEGORIA, SIGLAPAIS, CODPOSTAL, MODOADMISSAO, DATAADMISSAO, "
                       "CODIGOAREA, EMAIL, ACTIVO) VALUES (:C, :N, :CAT, :P, :CP, :M, :A, 1, :E, 'S')"),
        {{":C", code}, {":N", name}, {":CAT", cat}, {":P", pais}, {":CP", cp}, {":M", modo}, {":A", adm}, {":E", email}});
}
// Inserts a detail row: TIPO 'S' for the member's own, 'C' for a spouse, 'F' for a child. ORDENA
// takes the value of DETAIL, so a row that must sort differently has to be inserted by hand.
void row(int code, const QString &tipo, int detail, const QString &nome, const QString &sit, const QString &activo, const QDate &nasc)
{
    run(QStringLiteral("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, SITUACAO, ACTIVO, DATANASC) "
                       "VALUES (:C, :T, :D, :O, :N, :S, :A, :B)"),
        {{":C", code}, {":T", tipo}, {":D", detail}, {":O", detail}, {":N", nome}, {":S", sit}, {":A", activo}, {":B", nasc}});
}

// "CODIGO TIPO DETAIL" of each listed row, in order.
QStringList listed(const ListingSelection &s, ListingQuery::Use use = ListingQuery::Use::List)
{
    // Statement and parameters are built from the same selection and use, because the bound names
    // must match those in the text.
    QSqlQuery q = db::exec(club(), ListingQuery::sql(s, use), ListingQuery::params(s, use));
    QStringList out;
    while (q.next()) {
        const QString t = q.value(1).toString().trimmed();
        const int d = q.value(2).toInt();
        // The member's own first row is written as the bare number and other rows with kind and
        // number: (1, S, 1) gives "1", (1, C, 1) gives "1C1" and (3, S, 2) gives "3S2".
        out << (t == QLatin1String("S") && d == 1 ? q.value(0).toString() : q.value(0).toString() + t + QString::number(d));
    }
    return out;
}
} // namespace

// All tests share the one fixture built in initTestCase(), and nothing restores it between them.
// The expected row lists hold only for members 1 to 4, so a test that adds rows deletes them at
// its end.
class TstListingRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>();
        // The lookup tables are emptied as well, so that captions and sort values come only from
        // the rows below.
        for (const char *t : {"CLB_SOCIOS", "CLB_SOCIOSDET", "CLB_CATEGORIAS", "CLB_PAISES", "CLB_CODPOSTAL", "CLB_DIST_PROV_EST",
                              "CLB_MODOSADMISSAO", "CLB_SITUACAO", "CLB_ZONGEO", "CLB_SOCIOSPASSWORD"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // The codes do not follow the alphabet: EF is 1, HN 2 and AU 3. Grouping by category is
        // expected to give AU, EF, HN, so a sort by CODIGO would be noticed. The countries are set
        // up the same way, with PT before ES.
        run("INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, DESIGNACAO) VALUES (1, 'EF', 'Efectivo')");
        run("INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, DESIGNACAO) VALUES (2, 'HN', 'Honorário')");
        run("INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, DESIGNACAO) VALUES (3, 'AU', 'Auxiliar')");
        run("INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, DESIGNACAO) VALUES (1, 'PT', 'Portugal')");
        run("INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, DESIGNACAO) VALUES (2, 'ES', 'Espanha')");
        run("INSERT INTO CLB_ZONGEO (CODIGO, SIGLA, DESIGNACAO) VALUES (1, 'CE', 'Centro')");
        run("INSERT INTO CLB_DIST_PROV_EST (CODIGO, SIGLA, DESIGNACAO, CODIGOAREA) VALUES (1, 'LX', 'Lisboa', 1)");
        run("INSERT INTO CLB_DIST_PROV_EST (CODIGO, SIGLA, DESIGNACAO, CODIGOAREA) VALUES (2, 'MD', 'Madrid', 1)");
        // Members 1 and 4 have different postal codes in the same district, LX, so grouping by
        // district keeps them together while grouping by postal code parts them.
        run("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO) VALUES (1, '1000-001', 'Lisboa', 'LX')");
        run("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO) VALUES (2, '2750-001', 'Cascais', 'LX')");
        run("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO) VALUES (3, '28001', 'Madrid', 'MD')");
        run("INSERT INTO CLB_MODOSADMISSAO (CODIGO, SIGLA, DESIGNACAO) VALUES (1, 'PR', 'Proposta')");
        run("INSERT INTO CLB_MODOSADMISSAO (CODIGO, SIGLA, DESIGNACAO) VALUES (2, 'HE', 'Herança')");
        // FL and XX, used by members 3 and 4, get no entry here. Both members must still be
        // listed, so a situation without a designation may not drop a row.
        run("INSERT INTO CLB_SITUACAO (CODIGO, SIGLA, DESIGNACAO) VALUES (1, 'SC', 'Corrente')");
        run("INSERT INTO CLB_SITUACAO (CODIGO, SIGLA, DESIGNACAO) VALUES (2, 'SP', 'Suspenso')");
        // Four members: names out of number order, different categories, countries, postal codes.
        member(1, "DIAS", "EF", "PT", "2750-001", "PR", QDate(1990, 5, 1), "d@x.pt");
        // Members 2 and 4 have no e-mail.
        member(2, "ALVES", "HN", "ES", "28001", "HE", QDate(2000, 1, 1));
        member(3, "COSTA", "EF", "PT", "1000-001", "HE", QDate(1995, 3, 3), "c@x.pt");
        member(4, "BRITO", "AU", "PT", "1000-001", "PR", QDate(2010, 7, 7));
        row(1, "S", 1, "DIAS", "SC", "S", QDate(1960, 1, 1));
        row(1, "C", 1, "ZITA DIAS", "SC", "S", QDate(1962, 1, 1));
        row(1, "F", 1, "ANA DIAS", "SC", "S", QDate(1990, 1, 1));
        row(2, "S", 1, "ALVES", "SP", "S", QDate(1970, 1, 1));
        // The member's own row is inactive, which keeps member 3 out of the default listing even
        // though the second row below is active.
        row(3, "S", 1, "COSTA", "FL", "N", QDate(1950, 1, 1));
        row(3, "S", 2, "COSTA 2", "SC", "S", QDate(1950, 1, 1));   // a second own row is not listed as the member
        // XX is none of the named situations and so counts among the others.
        row(4, "S", 1, "BRITO", "XX", "S", QDate(1980, 6, 6));
    }
    void cleanupTestCase() { dbs.reset(); }

    // Each row gives words that selections() turns into settings, and the expected rows in the
    // notation of listed(). Several words in one row apply together.
    void selections_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("rows");
        QTest::newRow("defaults: active own rows by number") << "" << "1,2,4";
        QTest::newRow("every kind") << "all" << "1,2,3,4";
        QTest::newRow("inactive") << "inactive" << "3";
        // Within a member the kinds come in the order C, F, S. Only active rows are listed, so
        // member 3 appears through its second own row alone.
        QTest::newRow("family") << "family" << "1C1,1F1,1,2,3S2,4";
        QTest::newRow("spouses") << "spouses" << "1C1";
        QTest::newRow("children") << "children" << "1F1";
        // The pattern DI% is held against the member's name, DIAS. ZITA DIAS and ANA DIAS do not
        // begin with DI, yet their rows are listed with the member.
        QTest::newRow("name pattern on the member's name") << "family name" << "1C1,1F1,1";
        QTest::newRow("honorary") << "HN" << "2";
        // Ticked categories widen the choice: a member needs to match only one of them.
        QTest::newRow("honorary or auxiliary") << "HN AU" << "2,4";
        QTest::newRow("suspended") << "SP" << "2";
        QTest::newRow("other situations") << "OU" << "4";
        QTest::newRow("excluded or dead, inactive") << "inactive FL EX" << "3";
        // Member 3 was admitted in 1995 and lies within the years, but its own row is inactive, so
        // only member 1 remains.
        QTest::newRow("admission years 1990-1995") << "adm" << "1";
        // Both end years are included: member 2 was born in 1970 and member 4 in 1980.
        QTest::newRow("birth years 1970-1980") << "birth" << "2,4";
        // Both pairs of dates must hold. Member 2, admitted on 1 January 2000, falls on the first
        // day and is in; member 4 fits by birth but was admitted on 7 July 2010, one day after the
        // last.
        QTest::newRow("admission dates, birth dates") << "dates" << "2";
        // The range is 2 to 3, and member 3 drops out as inactive.
        QTest::newRow("number range") << "range" << "2";
        // The kind is All, as in "every kind" above, yet member 3 with its inactive FL row is left
        // out for this use.
        QTest::newRow("attendance drops inactive situations") << "attendance" << "1,2,4";
    }
    void selections()
    {
        QFETCH(QString, change);
        QFETCH(QString, rows);
        // Starts from the defaults, so that each word changes only what it names; the fixed date
        // keeps the run's own day out of it.
        ListingSelection s = ListingSelection::defaults(QDate(2026, 12, 14));
        // An empty change gives no words at all, so the first data row tests the defaults
        // untouched. A word that the chain below does not know changes nothing, so a new word in
        // the data needs its branch here.
        const QStringList c = change.split(' ', Qt::SkipEmptyParts);
        auto use = ListingQuery::Use::List;
        for (const QString &w : c) {
            if (w == "all") s.kind = ListingSelection::Kind::All;
            else if (w == "inactive") s.kind = ListingSelection::Kind::Inactive;
            else if (w == "family") s.members = ListingSelection::Members::Family;
            else if (w == "spouses") s.members = ListingSelection::Members::Spouses;
            else if (w == "children") s.members = ListingSelection::Members::Children;
            else if (w == "name") s.name = "DI%";
            else if (w == "HN") s.categories[0] = true;   // HN is the first box
            else if (w == "AU") s.categories[5] = true;
            else if (w == "SP") s.situations[ListingSelection::SP] = true;
            else if (w == "OU") s.situations[ListingSelection::OU] = true;
            else if (w == "FL") s.situations[ListingSelection::FL] = true;
            else if (w == "EX") s.situations[ListingSelection::EX] = true;
            else if (w == "adm") { s.mode = ListingSelection::Mode::Years; s.admYear1 = 1990; s.admYear2 = 1995; }
            else if (w == "birth") { s.mode = ListingSelection::Mode::Years; s.birthYear1 = 1970; s.birthYear2 = 1980; }
            else if (w == "dates") {
                s.mode = ListingSelection::Mode::Dates;
                // The last day is one before member 4's admission, and the last birth date just
                // below is that member's own, so only the admission can exclude it.
                s.adm1 = QDate(2000, 1, 1); s.adm2 = QDate(2010, 7, 6);
                s.birth1 = QDate(1960, 1, 1); s.birth2 = QDate(1980, 6, 6);
            }
            else if (w == "range") { s.from = 2; s.to = 3; }
            else if (w == "attendance") { s.kind = ListingSelection::Kind::All; s.situations[ListingSelection::SC] = false; use = ListingQuery::Use::Attendance; }
        }
        QCOMPARE(listed(s, use).join(','), rows);
    }

    // The groupings and orders travel as int, which needs no registration with Qt's meta types,
    // and are cast back in the test. The group always sorts first and the order applies within it.
    void groupingsAndOrders_data()
    {
        QTest::addColumn<int>("grouping");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("rows");
        using G = ListingSelection::Grouping;
        using O = ListingSelection::Order;
        // Active own rows: 1 DIAS EF PT 2750 PR SC; 2 ALVES HN ES 28001 HE SP; 4 BRITO AU PT 1000 PR XX.
        QTest::newRow("none, number") << int(G::None) << int(O::Number) << "1,2,4";
        // By name: ALVES, BRITO, DIAS.
        QTest::newRow("none, name") << int(G::None) << int(O::Name) << "2,4,1";
        // The groups are AU, EF and HN, hence 4, 1, 2; sorting by the categories' CODIGO would
        // give 1, 2, 4.
        QTest::newRow("category, number") << int(G::Category) << int(O::Number) << "4,1,2";
        // The groups are SC, SP and XX with one member in each, so the name order 2, 4, 1 does not
        // show.
        QTest::newRow("situation, name") << int(G::Situation) << int(O::Name) << "1,2,4";
        QTest::newRow("country, number") << int(G::Country) << int(O::Number) << "2,1,4";
        // Spain comes first with member 2, then Lisbon in Portugal, where BRITO precedes DIAS.
        QTest::newRow("country and district, name") << int(G::District) << int(O::Name) << "2,4,1";
        // All members share one zone, so the country alone parts them, and members 1 and 4 follow
        // by number.
        QTest::newRow("country and zone, number") << int(G::Zone) << int(O::Number) << "2,1,4";
        // HE holds member 2; in PR, BRITO comes before DIAS.
        QTest::newRow("admission mode, name") << int(G::AdmissionMode) << int(O::Name) << "2,4,1";
        QTest::newRow("postal code, number") << int(G::PostalCode) << int(O::Number) << "4,1,2";
    }
    void groupingsAndOrders()
    {
        QFETCH(int, grouping);
        QFETCH(int, order);
        QFETCH(QString, rows);
        ListingSelection s;
        s.grouping = ListingSelection::Grouping(grouping);
        s.order = ListingSelection::Order(order);
        QCOMPARE(listed(s).join(','), rows);

        // A print reads only the columns it shows (and the key, sort and group codes): the same
        // rows in the same order, with the same values, from fewer columns.
        const QStringList some = {"NOMESOCIO", "CATEGORIA", "DISTDESIGN", "LOCALIDADE", "DATAADMISSAO",
                                  ListingQuery::groupCaptionField(s.grouping)};
        const db::RowBlock full = ListingQuery::rows(club(), s);
        const db::RowBlock part = ListingQuery::rows(club(), s, ListingQuery::Use::List, some);
        // Makes sure that columns were really left out; otherwise the comparison below would set
        // two identical reads side by side.
        QVERIFY(part.fields().size() < full.fields().size());
        QCOMPARE(part.rowCount(), full.rowCount());
        for (int c = 0; c < part.fields().size(); ++c) {
            // Columns are matched by name, as their positions differ between the two reads.
            const int f = full.fields().indexOf(part.fields().at(c));
            QVERIFY2(f >= 0, qPrintable(part.fields().at(c)));
            for (int r = 0; r < part.rowCount(); ++r)
                QCOMPARE(part.value(r, c), full.value(r, f));
        }
        // Each column asked for must be there, in whatever case its name comes back. An empty
        // caption name asks for no column and is passed over.
        for (const QString &name : some)
            if (!name.isEmpty())
                QVERIFY2(part.fields().contains(name, Qt::CaseInsensitive), qPrintable(name));
    }

    // The rows a print reads come in the order of the listing's statement, for every grouping and
    // order, of members and of family rows: codes missing, names that differ in case, accents,
    // characters beyond the first plane and equal names.
    void printedRowsInTheStatementsOrder()
    {
        // Lower case, and with no category, country, postal code or admission mode; the loop below
        // leaves its situation missing too. It tests where missing codes sort in each grouping.
        member(5, "alves", QString(), QString(), QString(), QString(), QDate(2001, 1, 1));
        member(6, QStringLiteral("ÁLVARO"), "EF", "PT", "1000-001", "PR", QDate(2002, 1, 1));
        // This name and the next differ only in their last character, U+1F600 against U+FF21. By
        // code point the first is the greater, but in UTF-16 it begins with the unit D83D, which
        // is below FF21. A sort in memory and one in the database can therefore disagree here.
        member(7, QStringLiteral("ALVES \U0001F600"), "HN", "ES", "28001", QString(), QDate(2003, 1, 1));
        member(8, QStringLiteral("ALVES \uFF21"), "EF", "PT", "2750-001", "HE", QDate(2004, 1, 1));
        // The same name as member 2, so the order by name needs a further key to settle the two.
        member(9, "ALVES", "EF", QString(), "1000-001", "PR", QDate(2005, 1, 1));
        for (int c = 5; c <= 9; ++c)
            row(c, "S", 1, QStringLiteral("SOCIO %1").arg(c), c == 5 ? QString() : QStringLiteral("SC"), "S", QDate(1970, 1, 1));
        // The second child goes in before the first, so that the order of insertion cannot pass
        // for the sorted one.
        row(9, "F", 2, "FILHO B", "SC", "S", QDate(2000, 1, 1));
        row(9, "F", 1, "FILHO A", "SC", "S", QDate(2001, 1, 1));
        row(9, "C", 1, "CONJUGE", "SC", "S", QDate(1971, 1, 1));
        // Written out because row() would set ORDENA to 3. With 0 this child must come before the
        // rest of the family.
        run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, SITUACAO, ACTIVO) VALUES (9, 'F', 3, 0, 'FILHO C', 'SC', 'S')");
        // The groupings are taken to run from 0 to PostalCode; one added after it would need this
        // limit moved.
        for (int g = 0; g <= int(ListingSelection::Grouping::PostalCode); ++g)
            for (const auto order : {ListingSelection::Order::Number, ListingSelection::Order::Name})
                for (const auto members : {ListingSelection::Members::Members, ListingSelection::Members::Family}) {
                    ListingSelection s;
                    s.kind = ListingSelection::Kind::All;
                    s.grouping = ListingSelection::Grouping(g);
                    s.order = order;
                    s.members = members;
                    // Only one column is asked for, yet the key columns looked up next must come
                    // along with it.
                    const db::RowBlock read = ListingQuery::rows(club(), s, ListingQuery::Use::List, {"NOMESOCIO"});
                    const int codigo = read.column(u"CODIGO"), tipo = read.column(u"TIPO"), detail = read.column(u"DETAIL");
                    QStringList printed;
                    for (int r = 0; r < read.rowCount(); ++r) {
                        const QString t = read.value(r, tipo).toString().trimmed();
                        const int d = read.value(r, detail).toInt();
                        const QString code = read.value(r, codigo).toString();
                        // The same notation as in listed(), so that the two lists can be compared
                        // as text.
                        printed << (t == QLatin1String("S") && d == 1 ? code : code + t + QString::number(d));
                    }
                    // The statement's own order is the reference, not a list written here, since
                    // the collation of names and the place of missing values depend on the
                    // backend.
                    QCOMPARE(printed.join(','), listed(s).join(','));
                    // Nine members have an own first row, so at least nine rows must come. Without
                    // this, two empty lists would pass as equal.
                    QVERIFY(printed.size() >= 9);
                }
        // The family rows under a member: in the family's order, then by kind and number.
        QStringList family;
        for (const QVariantMap &m : ListingQuery::related(club(), ListingSelection(), {9}, true, false, false).family.value(9))
            family << m.value("TIPO").toString().trimmed() + m.value("DETAIL").toString();
        // F3 has ORDENA 0 and leads. C1 and F1 share ORDENA 1, so the kind decides, C before F,
        // and F2 with 2 comes last.
        QCOMPARE(family.join(','), QStringLiteral("F3,C1,F1,F2"));
        // Takes the added rows out again, as the following tests count on the four members of the
        // fixture.
        run("DELETE FROM CLB_SOCIOSDET WHERE CODIGO >= 5");
        run("DELETE FROM CLB_SOCIOS WHERE CODIGO >= 5");
    }

    // The rows read into one block, a text kept once where the row read before has it too, give
    // each row its own values in the statement's order, for every grouping and order: texts shared
    // by neighbours of the read and parted by the order, accents, characters beyond the first
    // plane, empty and missing texts.
    void valuesAreEachRowsOwn()
    {
        // Equal texts stand next to each other, come back later and alternate with empty and
        // missing ones, so a text shared with the wrong row would show up.
        const QStringList streets = {"RUA A", "RUA A", QStringLiteral("RUA Ç"), QStringLiteral("RUA Ç"), "", "",
                                     QString(), QStringLiteral("RUA \U0001F600"), "RUA A", "RUA B"};
        for (int i = 0; i < streets.size(); ++i) {
            const int code = 20 + i;
            // Names run backwards against the numbers, from SOCIO Z for 20 to SOCIO Q for 29, so
            // ordering by name reverses neighbours. Category, country and admission mode change
            // with periods of 3, 2 and 4, so the groupings part them in different ways.
            member(code, QStringLiteral("SOCIO %1").arg(char('Z' - i)), i % 3 ? "EF" : "AU", i % 2 ? "PT" : "ES", "1000-001",
                   i % 4 ? "PR" : "HE", QDate(2000 + i % 2, 1, 1), i % 2 ? QStringLiteral("s@x.pt") : QString());
            // member() does not fill MORADA, so the street is set afterwards.
            run("UPDATE CLB_SOCIOS SET MORADA = :M WHERE CODIGO = :C", {{":M", streets.at(i)}, {":C", code}});
            row(code, "S", 1, QStringLiteral("SOCIO %1").arg(code), i % 2 ? "SC" : "SP", "S", QDate(1970 + i % 3, 1, 1));
        }
        for (int g = 0; g <= int(ListingSelection::Grouping::PostalCode); ++g)
            for (const auto order : {ListingSelection::Order::Number, ListingSelection::Order::Name}) {
                ListingSelection s;
                s.kind = ListingSelection::Kind::All;
                s.grouping = ListingSelection::Grouping(g);
                s.order = order;
                const db::RowBlock read = ListingQuery::rows(club(), s);
                // Reads the same selection straight from the driver, as the reference for each
                // value in the block.
                QSqlQuery q = db::exec(club(), ListingQuery::sql(s), ListingQuery::params(s));
                int r = 0;
                for (; q.next(); ++r) {
                    // Checked before the row is read, so that a block with too few rows fails here
                    // instead of being read past its end.
                    QVERIFY(r < read.rowCount());
                    for (int c = 0; c < read.columnCount(); ++c) {
                        const QString where = QStringLiteral("grouping %1, row %2, %3").arg(g).arg(r).arg(read.fields().at(c));
                        // Missing is compared with missing before the values are: as text, a null
                        // and an empty string would look the same.
                        QVERIFY2(read.isNull(r, c) == q.value(c).isNull(), qPrintable(where));
                        // A missing value prints nothing, whatever type a driver gives it.
                        if (!q.value(c).isNull())
                            QVERIFY2(read.value(r, c).toString() == q.value(c).toString(), qPrintable(where));
                    }
                }
                // r now holds the number of rows the statement gave, so rows too many in the block
                // are noticed as well.
                QCOMPARE(r, read.rowCount());
                QVERIFY(r >= 10);
            }
        run("DELETE FROM CLB_SOCIOSDET WHERE CODIGO >= 20");
        run("DELETE FROM CLB_SOCIOS WHERE CODIGO >= 20");
    }

    // The family rows and mandates printed under the listed members: only members that were
    // listed, never the member's own rows, inactive rows only when asked for.
    void relatedRowsOfTheListedMembers()
    {
        // An inactive child, added for this test and deleted at its end.
        row(1, "F", 2, "RUI DIAS", "SC", "N", QDate(1992, 1, 1));
        // initTestCase() does not empty this table, so it is done here.
        run("DELETE FROM CLB_SOCIOS_OS");
        run("INSERT INTO CLB_SOCIOS_OS (CODIGO, TIPO, SOC_DETAIL, DETAIL, DESIGNACAO, OS_INICIOMANDATO) "
            "VALUES (1, 'S', 1, 1, 'Direcção', '2020-01-01')");
        run("INSERT INTO CLB_SOCIOS_OS (CODIGO, TIPO, SOC_DETAIL, DETAIL, DESIGNACAO, OS_INICIOMANDATO) "
            "VALUES (2, 'S', 1, 1, 'Fiscal', '2021-01-01')");
        ListingSelection s = ListingSelection::defaults(QDate(2024, 6, 1));
        auto names = [](const QVector<QVariantMap> &rows, const char *field) {
            QStringList out;
            for (const auto &r : rows)
                out << r.value(QLatin1String(field)).toString().trimmed();
            return out.join(',');
        };
        // The three flags ask for family rows, for mandates, and for active rows only. Here
        // inactive ones are wanted too, so RUI DIAS must appear.
        const auto all = ListingQuery::related(club(), s, {1, 3}, true, true, false);
        // The spouse and the first child share ORDENA 1 and the spouse goes first; the child with
        // 2 follows.
        QCOMPARE(names(all.family.value(1), "NOME"), QStringLiteral("ZITA DIAS,ANA DIAS,RUI DIAS"));
        QVERIFY(!all.family.contains(3));   // a second own row is no family row
        QCOMPARE(names(all.mandates.value(1), "DESIGNACAO"), QStringLiteral("Direcção"));
        QVERIFY(!all.mandates.contains(2));   // member 2 was not listed
        // Active rows only, which drops RUI DIAS. Mandates are not asked for, so their map stays
        // empty although member 1 has one.
        const auto active = ListingQuery::related(club(), s, {1}, true, false, true);
        QCOMPARE(names(active.family.value(1), "NOME"), QStringLiteral("ZITA DIAS,ANA DIAS"));
        QVERIFY(active.mandates.isEmpty());
        run("DELETE FROM CLB_SOCIOS_OS");
        run("DELETE FROM CLB_SOCIOSDET WHERE CODIGO = 1 AND TIPO = 'F' AND DETAIL = 2");
    }

    void yearsAreCheckedBeforeAnyQuery()
    {
        int y = 0;
        // An empty text and a zero both count as no year entered, while a text with a letter in it
        // is an invalid one. An empty answer means that the year is good and has been put in y.
        QCOMPARE(ListingQuery::checkYear(QString(), &y), QStringLiteral("Insira o Ano ..."));
        QCOMPARE(ListingQuery::checkYear(QStringLiteral("0"), &y), QStringLiteral("Insira o Ano ..."));
        QCOMPARE(ListingQuery::checkYear(QStringLiteral("19a0"), &y), QStringLiteral("Ano Inválido ..."));
        QVERIFY(ListingQuery::checkYear(QStringLiteral("1990"), &y).isEmpty());
        QCOMPARE(y, 1990);
    }

    void summaryTexts()
    {
        ListingSelection s;
        s.kind = ListingSelection::Kind::Inactive;
        s.situations[ListingSelection::EX] = true;
        s.situations[ListingSelection::OU] = true;
        QCOMPARE(ListingQuery::kindText(s), QStringLiteral("Só Sócios Inactivos"));
        // The names follow the order of the boxes and are joined with a semicolon.
        QCOMPARE(ListingQuery::situationsText(s), QStringLiteral("Excluídos;Outros"));
        // No category ticked means no restriction, which reads as all of them.
        QCOMPARE(ListingQuery::categoriesText(s), QStringLiteral("Todas"));
        s.categories[0] = s.categories[5] = true;
        QCOMPARE(ListingQuery::categoriesText(s), QStringLiteral("Honorário;Auxiliar"));
        s.mode = ListingSelection::Mode::Years;
        s.admYear1 = 1990;
        s.admYear2 = 2000;
        QCOMPARE(ListingQuery::admissionLine(s), QStringLiteral(" Admissão : de 1990 a 2000"));
        // Birth years that are not set leave their places blank, which is why two spaces stand
        // between "de" and "a".
        QCOMPARE(ListingQuery::birthLine(s), QStringLiteral(" Nascimento : de  a "));
    }

    // ---- access codes ----

    void codesAreRandomUniqueAndNeverStoredInClear()
    {
        QSet<QString> seen;
        for (int i = 0; i < 200; ++i) {
            const QString c = AccessCodes::draw();
            QCOMPARE(c.size(), AccessCodes::Length);
            for (const QChar ch : c)
                QVERIFY(AccessCodes::alphabet().contains(ch));
            seen.insert(c);
        }
        // The set keeps each code once, so 200 entries mean that none was drawn twice.
        QCOMPARE(seen.size(), 200);

        // Member 2 has an empty e-mail and must be passed over without making the whole issue
        // fail.
        const QVector<AccessCodes::Member> members{{1, "d@x.pt"}, {2, ""}, {3, "c@x.pt"}};
        const auto first = AccessCodes::issue(club(), members);
        QVERIFY2(first.ok, qPrintable(first.message));
        QCOMPARE(first.issued.size(), 2);   // no e-mail, no code
        // The table was emptied in initTestCase(), so the count covers just this issue: one row
        // for each code.
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_SOCIOSPASSWORD").toInt(), 2);
        for (const auto &i : first.issued) {
            const QString stored = val("SELECT COD_ACESSO FROM CLB_SOCIOSPASSWORD WHERE SOCIONRO = :S", {{":S", i.socio}}).toString();
            // The code may not appear anywhere in the stored text, which has 20 characters and can
            // only be tested through matches().
            QVERIFY(!stored.contains(i.code));
            QCOMPARE(stored.size(), 20);
            QVERIFY(AccessCodes::matches(stored, i.code));
            // Tries the code in the other case, which must be refused. A code already in lower
            // case is raised instead, since lowering it would give the right code again.
            QVERIFY(!AccessCodes::matches(stored, i.code.toLower() == i.code ? i.code.toUpper() : i.code.toLower()));
        }
        QVERIFY(first.issued[0].code != first.issued[1].code);
        // Printing again issues new codes that replace the former ones: one row per member.
        const auto second = AccessCodes::issue(club(), members);
        QVERIFY(second.ok);
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_SOCIOSPASSWORD").toInt(), 2);
        // Index 0 is member 1 in both issues, so the codes compared belong to the same member.
        QVERIFY(second.issued[0].code != first.issued[0].code);
        const QString stored = val("SELECT COD_ACESSO FROM CLB_SOCIOSPASSWORD WHERE SOCIONRO = 1").toString();
        QVERIFY(AccessCodes::matches(stored, second.issued[0].code));
        // Once reprinted, the former code no longer opens anything: only the digest of the last
        // one is kept.
        QVERIFY(!AccessCodes::matches(stored, first.issued[0].code));
        QCOMPARE(val("SELECT COUNT(DISTINCT COD_ACESSO) FROM CLB_SOCIOSPASSWORD").toInt(), 2);
    }
};

// The class is declared in this source file with Q_OBJECT, so the moc output has to be included
// after it.
RZ_TEST_GUILESS_MAIN(tst_listing_rules, TstListingRules)
#include "tst_listing_rules.moc"
