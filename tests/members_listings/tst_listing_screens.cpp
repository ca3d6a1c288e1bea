// Member listing screen offscreen and its layouts through the page model: the label sheet's
// start position, the layouts' bands, the refusals of the screen, the lookups; the access-code
// letters (codes shown once, stored as digests); on the backend of the run.
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "members/records/rules/file/access_codes.h"
#include "members/records/screens/file/access_codes.h"
#include "members/records/screens/file/member_lookup.h"
#include "members/records/screens/listings/member_listing.h"
#include "members/records/screens/listings/member_listing_print.h"
#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/row_block.h"
#include "platform/core/session.h"
#include "platform/report/preview.h"
#include "platform/ui/batch.h"
#include "shell/rules/rights.h"
#include "tests/support/club_sql.h"
#include "tests/support/keys.h"
#include "tests/support/screens.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members;

namespace {
using rz::test::run;
using rz::test::val;

// Inserts one permission row for user ANA with every right but printing fixed at 'S', so a test
// varies only the program and the print flag. The row is written by plain SQL, so
// rights::clearGrants() is called afterwards, before a screen is opened.
void grant(const QString &programa, const QString &imprimir)
{
    db::exec(db::general(),
             QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, ELIMINAR, IMPRIMIR) "
                            "VALUES ('RUDEZO', 'Fichas de Socios', :P, 'ANA', 'S', 'S', 'S', 'S', :I)"),
             {{":P", programa}, {":I", imprimir}});
}

// The label texts with their page and top edge: "name@page:row,column".
QStringList labelPlaces(const report::Document &doc)
{
    QStringList out;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const auto &it : doc.findText(p, QStringLiteral("SOCIO "), true)) {
            const int column = it.rect.left() < 104.5 ? 1 : 2;
            // The division is cut to a whole number, so a label belongs to the band its top edge
            // falls in: a top of 80 gives 80 / 36.8 = 2.17, cut to 2, and so row 3.
            const int row = int(it.rect.top() / 36.8) + 1;
            out << QStringLiteral("%1@%2:%3,%4").arg(it.text).arg(p + 1).arg(row).arg(column);
        }
    return out;
}
} // namespace

// Qt Test runs the slots in the order they are declared, on one pair of seeded tables that they
// share. Members 1 to 3 are expected by nearly every case, so a slot that adds members or changes
// a right has to undo it before it ends.
class TstListingScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase()
    {
        // The databases come first because every grant and insert below goes through them.
        dbs = std::make_unique<test::TestDatabases>();
        // Must be the same user that grant() writes in UTIL; with another name the screens would
        // find no rights.
        session::UtilActual = QStringLiteral("ANA");
        session::CodAplicacao = QStringLiteral("RUDEZO");
        // The screen test expects 2026, the year of this date, as the default admission year.
        // Change both together.
        session::setDataTrabalho(QDate(2026, 12, 14));
        session::EmpNomSessao = QStringLiteral("PELMORA CLUBE");
        grant(QStringLiteral("Listagem de Socios"), QStringLiteral("S"));
        grant(QStringLiteral("Atribuicao de Palavra-Passe"), QStringLiteral("S"));
        rights::clearGrants();
        for (int i = 1; i <= 3; ++i) {
            // The three members differ on purpose: member 1 alone has observations, and member 2
            // alone has no e-mail. The complete list and the access-code letters are checked
            // against exactly these differences.
            run("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, MORADA, CODPOSTAL, EMAIL, CATEGORIA, DATAADMISSAO, ACTIVO, OBSERVACOES) "
                "VALUES (:C, :N, 'RUA', '1000-001', :E, 'EF', '2000-01-01', 'S', :O)",
                {{":C", i}, {":N", QStringLiteral("SOCIO %1").arg(i)}, {":E", i == 2 ? QString() : QStringLiteral("s%1@x.pt").arg(i)},
                 {":O", i == 1 ? QStringLiteral("NOTA") : QString()}});
            run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, SITUACAO, ACTIVO, SEXO) VALUES (:C, 'S', 1, 1, :N, 'SC', 'S', 'M')",
                {{":C", i}, {":N", QStringLiteral("SOCIO %1").arg(i)}});
        }
        // Member 1 gets an active spouse here and an inactive child below, so the layouts that
        // show the whole family can be told from those that show only its active rows.
        run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, SITUACAO, ACTIVO, SEXO) VALUES (1, 'C', 1, 2, 'CONJUGE', 'SC', 'S', 'F')");
        run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, SITUACAO, ACTIVO, SEXO) VALUES (1, 'F', 1, 3, 'FILHO', 'SC', 'N', 'M')");
    }
    void cleanupTestCase() { dbs.reset(); }

    // The positions run down a column of eight before moving right, sixteen to a sheet. Position 9
    // is therefore row 1 of column 2, and position 20 is 16 + 4: row 4 of column 1 on the second
    // sheet.
    void labelStartPositions_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("places");
        QTest::newRow("first position") << 1 << 1 << "SOCIO 1@1:1,1";
        QTest::newRow("position 3, two rows") << 3 << 2 << "SOCIO 1@1:3,1|SOCIO 2@1:4,1";
        QTest::newRow("position 9: the right column") << 9 << 1 << "SOCIO 1@1:1,2";
        QTest::newRow("position 20: the second sheet") << 20 << 2 << "SOCIO 1@2:4,1|SOCIO 2@2:5,1";
    }
    void labelStartPositions()
    {
        QFETCH(int, start);
        QFETCH(int, rows);
        QFETCH(QString, places);
        ListingSelection s;
        // The upper member number serves as the row count, since the seeded members are numbered
        // from 1 without gaps.
        s.to = rows;
        const auto r = MemberListingPrint::labels(s, start);
        const report::Document doc = r->layout();
        QCOMPARE(labelPlaces(doc).join('|'), places);
        // Looks at the last page because a start beyond 16 leaves the first sheet without labels;
        // with position 20 they are on page 2.
        QVERIFY(doc.hasText(doc.pageCount() - 1, QStringLiteral("Sócio Nº : 1")));
        QVERIFY(doc.hasText(doc.pageCount() - 1, QStringLiteral("1000-001"), true));
    }

    // Each layout is laid out twice, from its own row block and from a copy of the same rows as
    // plain values, and both must give the same texts page by page. The contents of single layouts
    // are checked after the loop.
    void layoutsLayOut()
    {
        ListingSelection s;
        s.members = ListingSelection::Members::Members;
        const QString dir = qEnvironmentVariable("RZ_PDF_DIR");
        // The index is the layout number given to listingReport(), so the order here has to follow
        // that numbering, and the loop bound the length of this list. The names serve only failure
        // messages and PDF file names.
        const char *names[] = {"etiquetas", "simples", "completa", "completa_agregado", "fichas", "presencas"};
        for (int layout = 0; layout < 6; ++layout) {
            const auto r = listingReport(layout, s, 1);
            // A fixed moment keeps a printed date or time from differing between the two layouts
            // compared below.
            r->setPrintMoment(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
            const report::Document doc = r->layout();
            QVERIFY2(doc.pageCount() >= 1, names[layout]);
            // Its rows, read into one block and printed from it in place, print what the same
            // rows held as values print.
            const db::RowBlock *block = r->source()->block();
            // A failed QVERIFY leaves the slot, so the block is not dereferenced when the source
            // has none.
            QVERIFY(block);
            auto values = std::make_shared<report::RowsSource>();
            values->setFields(block->fields());
            for (int i = 0; i < block->rowCount(); ++i) {
                // A new vector for each row, because addRow() takes it by move.
                QVector<QVariant> v;
                for (int c = 0; c < block->columnCount(); ++c)
                    v << block->value(i, c);
                values->addRow(std::move(v));
            }
            // The block belongs to the source replaced here, so all its fields and values have
            // been copied by now and it is not read again.
            r->setSource(values);
            const report::Document again = r->layout();
            // The page counts are compared first so that the loop below asks both documents only
            // for pages they have.
            QCOMPARE(again.pageCount(), doc.pageCount());
            for (int p = 0; p < doc.pageCount(); ++p)
                QCOMPARE(doc.texts(p), again.texts(p));
            // Only when RZ_PDF_DIR is set are the PDFs written, to be looked at by eye. They are
            // printed from the copied values, as the source was swapped above.
            if (!dir.isEmpty())
                QVERIFY(r->exportPdf(QDir(dir).filePath(QStringLiteral("listagem_%1.pdf").arg(QLatin1String(names[layout])))));
        }
        // Complete lists: one member a page; observations title only with observations.
        const report::Document complete = MemberListingPrint::complete(s, false)->layout();
        QCOMPARE(complete.pageCount(), 3);
        QVERIFY(complete.hasText(0, QStringLiteral("OBSERVAÇÕES :")));
        // Page index 1 is member 2, who was seeded without observations.
        QVERIFY(!complete.hasText(1, QStringLiteral("OBSERVAÇÕES :")));
        QVERIFY(!complete.hasText(0, QStringLiteral("ÓRGÃOS SOCIAIS : ")));
        const report::Document family = MemberListingPrint::complete(s, true)->layout();
        QVERIFY(family.hasText(0, QStringLiteral("Conjuge - ACTIVO")));
        // With the family included an inactive child is still listed, only marked; the member
        // sheets below leave the same child out.
        QVERIFY(family.hasText(0, QStringLiteral("Filho 1 *** INACTIVO ***")));
        // Member sheets: each from page 1, only active family rows.
        const report::Document sheets = MemberListingPrint::sheets(s)->layout();
        QCOMPARE(sheets.pageCount(), 3);
        // Page index 2 is the third member's sheet, so a number running through the whole document
        // would read 3 here.
        QVERIFY(sheets.hasText(2, QStringLiteral("Pagina : 1")));
        QVERIFY(sheets.hasText(0, QStringLiteral("CONJUGE")));
        QVERIFY(!sheets.hasText(0, QStringLiteral("FILHO")));
        // Simple list grouped by postal code: heading with the locality.
        s.grouping = ListingSelection::Grouping::PostalCode;
        // Comes last because the grouping stays set in the selection, and the layouts above are
        // checked without it.
        const report::Document simple = MemberListingPrint::simple(s)->layout();
        QVERIFY(simple.hasText(0, QStringLiteral("Grupagem : Por Código Postal")));
    }

    void screenRefusalsAndDefaults()
    {
        // Set up before the screen so that its messages are caught from the start; last() then
        // gives the text of the latest one.
        test::ScriptedMessages msgs;
        MemberListingScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        // Fetches the remaining rows first, so that the count is of the whole list and not of a
        // part loaded so far.
        s.list()->fetchAll();
        QCOMPARE(s.list()->rowCount(), 3);
        QVERIFY(s.button("BitPreview")->isVisible());
        QVERIFY(s.button("BotExcel")->isVisible());
        // Complete layout with children chosen: refused, the layout stays.
        test::child<QRadioButton>(&s, "Rad_Filhos")->click();
        test::child<QRadioButton>(&s, "RadCompleta1")->click();
        QCOMPARE(msgs.script.last(), QStringLiteral("Tipo de listagem exclusiva para opção - Sócios"));
        QCOMPARE(s.layout(), int(MemberListingScreen::Labels));
        // Back to members, so the refusal just tested does not interfere with the steps that
        // follow.
        test::child<QRadioButton>(&s, "Rad_Socios")->click();
        // Years: a text that is not a year is refused before any query.
        test::child<QRadioButton>(&s, "RadSel_Anos")->click();
        QCOMPARE(s.field("Edit_AnoAdm1")->text(), QStringLiteral("2026"));
        s.field("Edit_AnoAdm1")->setFocus();
        s.field("Edit_AnoAdm1")->setText("19x0");
        // Moving the focus away is what sets off the check of the field being left; setText()
        // alone does not bring the message.
        s.field("Edit_AnoAdm2")->setFocus();
        QCOMPARE(msgs.script.last(), QStringLiteral("Ano Inválido ..."));
        // Waits through the event loop, as the focus may come back to the refused field only after
        // the current event.
        QTRY_VERIFY(s.field("Edit_AnoAdm1")->hasFocus());
        s.field("Edit_AnoAdm1")->setText("2000");
        s.field("Edit_AnoAdm2")->setFocus();
        s.field("Edit_AnoAdm2")->setText("1999");
        // Both years are valid by themselves, but 2000 to 1999 runs backwards, so the message is
        // about the limits and not about a single year.
        s.field("Edit_AnoNasc1")->setFocus();
        QCOMPARE(msgs.script.last(), QStringLiteral("Limite de Anos de Admissão Inválidos !!!"));
        // Dates read as every date field reads them: a day the mask leaves with one digit
        // ("1_/02/2026") is the 1st; a day the month lacks is refused.
        test::child<QRadioButton>(&s, "RadSel_Datas")->click();
        s.field("Edit_DatAdm1")->setFocus();
        s.field("Edit_DatAdm1")->setText("31/02/2026");
        s.field("Edit_DatAdm2")->setFocus();
        QCOMPARE(msgs.script.last(), QStringLiteral("Data Inválida ..."));
        QTRY_VERIFY(s.field("Edit_DatAdm1")->hasFocus());
        s.field("Edit_DatAdm1")->setText("1/02/2026");
        s.field("Edit_DatAdm2")->setFocus();
        QCOMPARE(s.selection().adm1, QDate(2026, 2, 1));
        // Lookups act only on a picked member.
        MemberLookup::answer = [](bool) { return std::optional<int>(); };
        s.setBoundFromLookup(true, 2);
        QCOMPARE(s.field("Edit_SocioNro2")->text(), QStringLiteral("2"));
        // The hook is static, so it is cleared here and does not reach screens opened by later
        // tests.
        MemberLookup::answer = nullptr;
        test::child<QRadioButton>(&s, "RadSel_Tudo")->click();
        s.restoreDefaults();
        // The 2 entered above has given way to the default upper bound.
        QCOMPARE(s.field("Edit_SocioNro2")->text(), QStringLiteral("999999999"));
        QCOMPARE(s.layout(), int(MemberListingScreen::Labels));
    }

    // "Imprimir" reads the rows under a gauge with "Parar": pressed there, the screen is back at
    // once with nothing previewed and nothing said. Otherwise the preview lays the pages out while
    // it shows, and its own "Parar" leaves the pages laid out so far to be read.
    void printStopsAtEachStage()
    {
        // Adds 300 members so that the simple list runs over several pages. Numbers above 1000 let
        // the clean-up delete them without touching members 1 to 3.
        for (int i = 1001; i <= 1300; ++i) {
            run("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, CATEGORIA, DATAADMISSAO, ACTIVO) VALUES (:C, :N, 'EF', '2000-01-01', 'S')",
                {{":C", i}, {":N", QStringLiteral("SOCIO %1").arg(i)}});
            run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, SITUACAO, ACTIVO) VALUES (:C, 'S', 1, 1, :N, 'SC', 'S')",
                {{":C", i}, {":N", QStringLiteral("SOCIO %1").arg(i)}});
        }
        test::ScriptedMessages msgs;
        MemberListingScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        test::child<QRadioButton>(&s, "RadSimples1")->click();
        int previews = 0, whole = 0, stoppedAt = 0;
        bool stopped = false;
        // Stands in for the preview. It lays out the whole report once to learn its full page
        // count, then starts a dialog on the same report and stops it at once. It captures locals
        // by reference, so it must be cleared before the slot ends.
        listingPreview = [&](report::Report &r) {
            ++previews;
            whole = r.layout().pageCount();
            report::PreviewDialog dlg(r);
            QVERIFY(dlg.start());
            // start() has to return with pages still to come; otherwise stop() would have nothing
            // to interrupt.
            QVERIFY(dlg.layingOut());
            dlg.stop();
            stopped = dlg.stopped() && !dlg.layingOut();
            stoppedAt = dlg.document().pageCount();
        };
        {
            test::GaugeUnderTest gauge;
            // The press is arranged before the click, since the rows are read while the click is
            // being handled.
            gauge.pressStopAtFirstTurn(s.objectName());
            QTest::mouseClick(s.button("BitPreview"), Qt::LeftButton);
            QVERIFY(gauge.firedInRun);
            QVERIFY(gauge.pressed);
        }
        // Stopped while reading, the run never reached the preview hook.
        QCOMPARE(previews, 0);
        QVERIFY(msgs.script.shown.empty());
        QVERIFY(!ui::Batch::running(s.objectName()));
        // The gauge helper is out of scope, so this run reads to its end and calls the hook once.
        QTest::mouseClick(s.button("BitPreview"), Qt::LeftButton);
        listingPreview = nullptr;
        QCOMPARE(previews, 1);
        QVERIFY(whole > 2);
        QVERIFY(stopped);
        // At least one page must survive the stop, and fewer than the full count, or the stop had
        // no effect.
        QVERIFY2(stoppedAt >= 1 && stoppedAt < whole, qPrintable(QStringLiteral("%1 of %2").arg(stoppedAt).arg(whole)));
        // Restores the three seeded members; the access-code case counts one letter for each of
        // them.
        run("DELETE FROM CLB_SOCIOSDET WHERE CODIGO > 1000");
        run("DELETE FROM CLB_SOCIOS WHERE CODIGO > 1000");
    }

    void exportNeedsThePrintRight()
    {
        // The right is withdrawn and the grants cleared before the screen is built, so it opens
        // without printing. Both are put back at the end for the slots that follow.
        db::exec(db::general(), "UPDATE APLICACAODET SET IMPRIMIR = 'N' WHERE PROGRAMA = 'Listagem de Socios'");
        rights::clearGrants();
        test::ScriptedMessages msgs;
        MemberListingScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QVERIFY(!s.button("BitPreview")->isVisible());
        QVERIFY(!s.button("BotExcel")->isVisible());
        // Hiding the button is not enough: the export called directly must give nothing as well.
        QVERIFY(s.exportList().isEmpty());
        db::exec(db::general(), "UPDATE APLICACAODET SET IMPRIMIR = 'S' WHERE PROGRAMA = 'Listagem de Socios'");
        rights::clearGrants();
    }

    void accessCodeLettersShowTheCodeOnce()
    {
        // Starts from an empty table so that the count below is of the codes issued here.
        run("DELETE FROM CLB_SOCIOSPASSWORD");
        test::ScriptedMessages msgs;
        AccessCodesScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        const auto r = s.issueAndBuild();
        QVERIFY(r);
        const report::Document doc = r->layout();
        QCOMPARE(doc.pageCount(), 3);
        // Three letters but two codes: member 2 gets a letter saying that none could be assigned.
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_SOCIOSPASSWORD").toInt(), 2);
        // Member 1's letter carries a code that matches the stored digest; member 2 has no e-mail.
        QString code;
        // The code is known only from the printed letter, so it is searched for by shape: a text
        // of the right length made up wholly of letters from the code alphabet. The member's name
        // is ruled out in case it has that shape too.
        for (const QString &t : doc.texts(0)) {
            bool all = t.size() == AccessCodes::Length;
            for (const QChar c : t)
                all = all && AccessCodes::alphabet().contains(c);
            if (all && t != QStringLiteral("SOCIO 1"))
                code = t;
        }
        QVERIFY(!code.isEmpty());
        // The table holds a digest, so the printed code is checked through matches() and not by
        // comparing texts.
        QVERIFY(AccessCodes::matches(val("SELECT COD_ACESSO FROM CLB_SOCIOSPASSWORD WHERE SOCIONRO = 1").toString(), code));
        QVERIFY(doc.hasText(1, QStringLiteral("IMPOSSIBILIDADE DE ATRIBUIÇÃO DE PALAVRA-PASSE PELA INEXISTÊNCIA")));
        QVERIFY(s.findChild<QWidget *>(QStringLiteral("Label_Aviso")));
        const QString dir = qEnvironmentVariable("RZ_PDF_DIR");
        if (!dir.isEmpty())
            QVERIFY(r->exportPdf(QDir(dir).filePath("palavras_passe.pdf")));
    }
};

RZ_TEST_MAIN(tst_listing_screens, TstListingScreens)
#include "tst_listing_screens.moc"
