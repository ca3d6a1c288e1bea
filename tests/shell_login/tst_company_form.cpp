// The company form: what it saves, what its boxes take, its print and its look.
#include <QDir>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include "fixtures.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "shell/rules/company.h"
#include "shell/rules/data_modules.h"
#include "shell/screens/company.h"
#include "shell/screens/company_print.h"
#include "tests/support/keys.h"
#include "tests/support/real_boxes.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::shell;

// Runs the company form and its printed record against test databases that live for the whole
// class. Before each case the fixture resets the session and tables and leaves company 1 with just
// a name and an address, so a case that needs a logo or contacts adds them by UPDATE first. A case
// then builds its own EMPRESAS dataset, hands it to the form or to the print, and compares the
// widgets, the table read back by SQL or the laid-out page with what is expected. Questions are
// answered from a script, except where a case asks for real boxes.
class TstCompanyForm : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    // Made anew for each case, so answers left in the queue and texts already shown do not reach
    // the next one.
    std::unique_ptr<test::ScriptedMessages> msgs;

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(); }
    void cleanupTestCase()
    {
        // The modules go first, so that none is left when the databases under them are dropped.
        DestroyDataModules();
        dbs.reset();
    }
    void init()
    {
        // The reset is done here and not in cleanup, so a case that stopped halfway at a failed
        // check leaves nothing for the next.
        test::startFormCase();
        msgs = std::make_unique<test::ScriptedMessages>();
    }
    void cleanup() { msgs.reset(); }

    void companyFormSaves()
    {
        CreateDataModules({});
        // Declared before the form so that it is destroyed after it: the form is handed the bare
        // pointer.
        std::unique_ptr<Dataset> e(company::createEmpresas(nullptr));
        CompanyScreen f(e.get());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.Edit_Nome->text(), QStringLiteral("Clube Recreativo de Velmorad"));
        QCOMPARE(f.Edit_LogoComprim->value(), 150);   // empty sizes start at the lowest

        // Ten characters more than the column holds. QLineEdit cuts a set text at its maximum
        // length too, so the save below writes 50.
        f.Edit_Nome->setText(QString(60, QLatin1Char('N')));
        f.Edit_LogoComprim->setValue(300);
        // The picture follows the size box at once, before anything is saved.
        QCOMPARE(f.ImageEmpr->width(), 300);
        auto name = [] { return db::scalar(db::general(), QStringLiteral("SELECT NOME FROM EMPRESAS")).toString(); };
        // The queued value answers the next question: false is "No", true is "Sim".
        msgs->script.answers = {false};
        f.BotGravarClick();
        QCOMPARE(msgs->script.last(), QStringLiteral("Gravação !!! Confirma ?"));
        QCOMPARE(name(), QStringLiteral("Clube Recreativo de Velmorad"));   // "No" changes nothing
        msgs->script.answers = {true};
        f.BotGravarClick();
        QCOMPARE(name(), QString(50, QLatin1Char('N')));
        QCOMPARE(db::scalar(db::general(), QStringLiteral("SELECT LOGOCOMPRIM FROM EMPRESAS")).toInt(), 300);
        QVERIFY(f.isVisible());   // the form stays open
    }

    // "Gravar" asks "Gravação !!! Confirma ?" in a real box, and Enter there answers Sim: the
    // record is saved.
    void companyFormSavedByEnterOnTheQuestion()
    {
        CreateDataModules({});
        std::unique_ptr<Dataset> e(company::createEmpresas(nullptr));
        CompanyScreen f(e.get());
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.Edit_Nome->setText(QStringLiteral("Clube Novo"));
        // Takes the question out of the script that init installed, so that it comes up as a real
        // window for the next object to note in its list.
        test::UnscriptedMessages real;
        test::RealBoxes boxes;
        f.BotGravarClick();
        test::settle();
        QCOMPARE(boxes.shown, QStringList{QStringLiteral("Gravação !!! Confirma ?")});
        QCOMPARE(db::scalar(db::general(), QStringLiteral("SELECT NOME FROM EMPRESAS")).toString(), QStringLiteral("Clube Novo"));
    }

    // A company box takes no more than its column: nothing typed is cut when it is saved.
    void companyBoxesTakeWhatTheirColumnsHold()
    {
        std::unique_ptr<Dataset> e(company::createEmpresas(nullptr));
        CompanyScreen f(e.get());
        // Pairs each box with its column; the column's name also serves as the failure text in the
        // loop.
        const struct {
            QLineEdit *box;
            const char *column;
        } boxes[] = {{f.Edit_Nome, "NOME"},           {f.Edit_Morada1, "MORADA1"},     {f.Edit_Morada2, "MORADA2"},
                     {f.Edit_NomeSocial, "NOME_SOCIAL"}, {f.Edit_CodPostal, "CODPOSTAL"}, {f.Edit_Localidade, "LOCALIDADE"},
                     {f.Edit_Pais, "PAIS"},           {f.Edit_Nif, "NIF"},             {f.Edit_Telefone, "TELEFONE"},
                     {f.Edit_Fax, "TELFAX"},          {f.Edit_EMail, "EMAIL"},         {f.Edit_WebPage, "WEBPAGE"},
                     {f.Edit_PathFotosLogo, "PATHFOTOSLOGO"}};
        for (const auto &b : boxes) {
            const int width = company::columnWidth(QLatin1String(b.column));
            // A width of zero or less would make the comparison below meaningless, so it fails
            // first, under the column's name.
            QVERIFY2(width > 0, b.column);
            QCOMPARE(b.box->maxLength(), width);
        }
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.Edit_Nome->clear();
        f.Edit_Nome->setFocus();
        // Real key presses this time: 60 are sent and the width of the column remains.
        QTest::keyClicks(f.Edit_Nome, QString(60, QLatin1Char('N')));
        QCOMPARE(f.Edit_Nome->text().size(), company::columnWidth(QStringLiteral("NOME")));
    }

    // Previews one record in the three languages and reads the page back. The footer is checked in
    // each of them, the captions, contacts and logo in Portuguese and English.
    void companyPrintForm()
    {
        const QString logoPath = test::writeLogo(dbs->folderRoot());
        db::exec(db::general(),
                 QStringLiteral("UPDATE EMPRESAS SET NIF = '501234567', TELEFONE = '+351 213 456 789', "
                                "TELFAX = '+351 213 456 780', EMAIL = 'secretaria@crvelmorad.pt', "
                                "WEBPAGE = 'www.crvelmorad.pt', PATHFOTOSLOGO = :P, LOGOCOMPRIM = 340, LOGOLARGURA = 145"),
                 {{":P", logoPath}});
        std::unique_ptr<Dataset> e(company::createEmpresas(nullptr));
        // Opened after the UPDATE, so that the record read holds the logo path and sizes set
        // above.
        e->open();
        // The footer takes the company's name from the session and not from the record, so it has
        // to be set here, where nobody logs in.
        session::EmpNomSessao = QStringLiteral("Clube Recreativo de Velmorad");
        // The footer in this form's words, per language: "compañía : " and "Paginación : " in Spanish.
        const QStringList footers[] = {{QStringLiteral("Empresa : Clube Recreativo de Velmorad"), QStringLiteral("Página : 1")},
                                       {QStringLiteral("Company : Clube Recreativo de Velmorad"), QStringLiteral("Page : 1")},
                                       {QStringLiteral("compañía : Clube Recreativo de Velmorad"), QStringLiteral("Paginación : 1")}};
        // The number is the language and also the index into footers: 0 Portuguese, 1 English, 2
        // Spanish.
        for (int lingua : {2, 0, 1}) {
            i18n::setLanguage(lingua);
            // The language is held both by i18n and by the session; the two are kept equal.
            session::LinguaActiva = lingua;
            const QString pdf = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../tfprempresa.pdf"));
            bool written = false;
            // An empty file name makes the helper skip the export, so the PDF is written in the
            // Portuguese round alone and written stays false in the others.
            const report::Document doc = test::previewedCompanyRecord(e.get(), lingua == 0 ? pdf : QString(), &written);
            QCOMPARE(doc.pageCount(), 1);
            for (const QString &f : footers[lingua])
                QVERIFY2(doc.hasText(0, f), qPrintable(doc.texts(0).join(QLatin1Char('|'))));
            if (lingua == 2)
                continue;
            QVERIFY(doc.hasText(0, QStringLiteral("Clube Recreativo de Velmorad")));
            QVERIFY(doc.hasText(0, QStringLiteral("1200-192")));
            QVERIFY(doc.hasText(0, QStringLiteral("secretaria@crvelmorad.pt")));
            QVERIFY(doc.hasText(0, lingua ? QStringLiteral("Identification of the Company")
                                          : QStringLiteral("Identificação da Empresa")));
            QVERIFY(doc.hasText(0, lingua ? QStringLiteral("Company name : ") : QStringLiteral("Nome da Empresa : ")));
            // The logo prints at the size kept with the company: 340 x 145 pixels, below its path
            // and clear of the texts.
            QCOMPARE(doc.count(report::PageItem::Image, 0), 1);
            QRectF logo, path;
            for (const report::PageItem &it : doc.itemsOf(0))
                if (it.kind == report::PageItem::Image)
                    logo = it.rect;
            // When the path is not on the page, value(0) gives a default item; its null rectangle
            // fails the next check, where the position check further down could pass by chance.
            path = doc.findText(0, logoPath).value(0).rect;
            QVERIFY(!path.isNull());
            // Compared in whole tenths of a millimetre, so that rounding in the layout does not
            // count.
            QCOMPARE(qRound(logo.width() * 10), qRound(report::pixelsToMm(340) * 10));
            QCOMPARE(qRound(logo.height() * 10), qRound(report::pixelsToMm(145) * 10));
            QVERIFY(logo.top() >= path.bottom());
            if (lingua == 0)
                QVERIFY(written);
        }
        session::EmpNomSessao.clear();
        i18n::setLanguage(0);
    }

    // What the office sees of the company form, logo included (build folder, tfempresa_*.png).
    void screenshotOfCompanyForm()
    {
        const QString logoPath = test::writeLogo(dbs->folderRoot());
        db::exec(db::general(),
                 QStringLiteral("UPDATE EMPRESAS SET NIF = '501234567', TELEFONE = '+351 213 456 789', "
                                "EMAIL = 'secretaria@crvelmorad.pt', WEBPAGE = 'www.crvelmorad.pt', "
                                "NOME_SOCIAL = 'Clube Recreativo de Velmorad, Associação', "
                                "PATHFOTOSLOGO = :P, LOGOCOMPRIM = 200, LOGOLARGURA = 80"),
                 {{":P", logoPath}});
        std::unique_ptr<Dataset> e(company::createEmpresas(nullptr));
        CompanyScreen f(e.get());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        test::settle();   // pending layout requests
        QVERIFY(!f.ImageEmpr->pixmap().isNull());
        // The size comes from the row, not from the picture file, which is 300 x 120.
        QCOMPARE(f.ImageEmpr->size(), QSize(200, 80));
        const QImage img = f.grab().toImage();
        // The name of the database backend is part of the file name, so runs on different backends
        // do not overwrite each other's picture.
        const QString shot = QDir(QCoreApplication::applicationDirPath())
                                 .absoluteFilePath(QStringLiteral("../tfempresa_%1.png").arg(test::backendName()));
        QVERIFY(img.save(shot));
        qInfo("company form: %s", qPrintable(QDir::cleanPath(shot)));
    }
};

// The moc include below has to stay, because the class with Q_OBJECT is declared in this source
// file and not in a header.
RZ_TEST_MAIN(tst_company_form, TstCompanyForm)
#include "tst_company_form.moc"
