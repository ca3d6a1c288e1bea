// What each code table does beyond the reference-table pattern: defaults, scopes, existence
// checks, ranges of the document types, account kinds, movement types and the banks' accounts.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include "members/tables/rules/table_rules.h"
#include <QToolButton>
#include <QPushButton>
#include <memory>

#include "members/tables/screens/table_forms.h"
#include "treasury/banks/screens/bank_tables.h"
#include "treasury/banks/screens/banks.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "ref_test.h"
#include "tests/support/real_boxes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members;
using namespace rz::treasury;
using reftest::count;
using reftest::enter;
using reftest::settle;
using reftest::typeEnter;

class TstRefTablesTables : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;
    std::unique_ptr<QDialog> screen;

    rz::ui::Messages::Script &script() { return msgs->script; }

    template <typename S>
    S *open(S *s)
    {
        screen.reset(s);
        s->show();
        if (!QTest::qWaitForWindowActive(s))
            qWarning("screen not active");
        settle();
        return s;
    }

    static void exec(const QString &sql, const db::Params &p = {}) { db::exec(db::club(), sql, p); }

    // Insert button, then the code typed (or the proposal kept) and Enter.
    static void insertCode(RefTableScreen *s, const QString &code = QString())
    {
        QTest::mouseClick(s->botInserir(), Qt::LeftButton);
        settle();
        if (code.isNull())
            enter();
        else
            typeEnter(nullptr, code);
    }

    static void startChange(RefTableScreen *s, int row)
    {
        s->grid()->setFocus();
        settle();
        s->grid()->setCurrentIndex(s->grid()->model()->index(row, 0));
        enter();
    }

    static void seedGeography()
    {
        exec("INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, SIGLA, DESIGNACAO) VALUES (1, 'PT', 'P', 'Portugal'), (2, 'ES', 'E', 'Espanha')");
        exec("INSERT INTO CLB_ZONGEO (CODIGO, SIGLA, DESIGNACAO, CODPAIS) VALUES (1, 'PT', 'Norte', 1), (2, 'PT', 'Sul', 1), "
             "(3, 'ES', 'Galiza', 2)");
        exec("INSERT INTO CLB_DIST_PROV_EST (CODIGO, SIGLA, DESIGNACAO, CODIGOAREA) VALUES (1, 'PO', 'Porto', 1), "
             "(2, 'LX', 'Lisboa', 2)");
    }

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>();
        msgs = std::make_unique<test::ScriptedMessages>();
        refPreviewAnswer = [](rz::report::Report &) {};
    }
    void cleanupTestCase()
    {
        screen.reset();
        msgs.reset();
        dbs.reset();
    }
    void init()
    {
        screen.reset();
        refLookupAnswer = nullptr;
        msgs->script.clear();
        rz::i18n::setLanguage(0);
        reftest::signIn();
        for (const char *t : {"CLB_CATEGORIAS", "CLB_SITUACAO", "CLB_PAISES", "CLB_ZONGEO", "CLB_DIST_PROV_EST", "CLB_CODPOSTAL",
                              "CLB_MODOSADMISSAO", "LIQDOCPARAM", "FLIQDOCPARAM", "CCDOCPARAM", "TESTIPOMOV", "BANCOS",
                              "BANCOSSALDOS", "BANCOSTABSALDOS", "PARGER", "CLB_SOCIOS", "CLB_CLICOBREC", "FRNAVISOPAG", "CLICOBMAS"})
            exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        db::exec(db::general(), "DELETE FROM APLICACAODET");
        for (const char *p : {"Categorias", "Situacao", "Paises", "Areas - Zonas Geograficas", "Distritos-Provinc-Estado",
                              "Codigos Postais", "Modos de Admissao", "Tipos de Recebimentos", "Tipos de Pagamentos",
                              "Tipos de Movimentos - Bancos", "Bancos"})
            reftest::grant(QString::fromLatin1(p));
        reftest::grant("Tipos de Documentos C/C", "SSSSSSSSS", "RerAre - Tabelas");
        rz::session::setDataTrabalho(QDate(2026, 12, 14));
        exec("INSERT INTO PARGER (ANO, BANCOS) VALUES ('2026', 'N')");
    }

    // ---- categories, admission modes, situations --------------------------------------------

    void newCategoryTakesItsDefaultsAndTheShownPercentages()
    {
        auto *s = open(createCategoriesScreen(nullptr));
        insertCode(s);
        typeEnter(nullptr, "ef");
        typeEnter(nullptr, "Efectivo");
        qobject_cast<QSpinBox *>(s->fieldWidget("Edit_PercJoia"))->setValue(50);
        qobject_cast<QSpinBox *>(s->fieldWidget("Edit_PercQuota"))->setValue(0);
        s->grid()->setFocus();
        settle();
        QVERIFY(script().shown.isEmpty());
        QCOMPARE(count("CLB_CATEGORIAS", "SIGLA = 'EF' AND PAGAJOIA = 'S' AND PAGAQUOTA = 'S' AND PERCJOIA = 50 "
                                         "AND PERCQUOTA = 0 AND LIMITE = 'N'"), 1);
        // Changing only a percentage writes it.
        startChange(s, 0);
        qobject_cast<QSpinBox *>(s->fieldWidget("Edit_PercJoia"))->setValue(75);
        s->grid()->setFocus();
        settle();
        QCOMPARE(count("CLB_CATEGORIAS", "PERCJOIA = 75"), 1);
        // The next new category starts at 100 / 100, whatever the row shown holds.
        insertCode(s);
        QCOMPARE(qobject_cast<QSpinBox *>(s->fieldWidget("Edit_PercJoia"))->value(), 100);
        QCOMPARE(qobject_cast<QSpinBox *>(s->fieldWidget("Edit_PercQuota"))->value(), 100);
        typeEnter(nullptr, "ho");
        typeEnter(nullptr, "Honorarios");
        s->grid()->setFocus();
        settle();
        QCOMPARE(count("CLB_CATEGORIAS", "SIGLA = 'HO' AND PERCJOIA = 100 AND PERCQUOTA = 100"), 1);
        QCOMPARE(qobject_cast<QSpinBox *>(s->fieldWidget("Edit_PercJoia"))->minimum(), 1);
        QCOMPARE(qobject_cast<QSpinBox *>(s->fieldWidget("Edit_PercQuota"))->minimum(), 0);
    }

    void admissionReductionPercentOnlyWithTheFlag()
    {
        exec("INSERT INTO CLB_MODOSADMISSAO (CODIGO, SIGLA, DESIGNACAO, OBRIGA_SOCIO, REDUZJOIA_SN, REDUZJOIA_PERC) "
             "VALUES (1, 'PR', 'Proposta', 'S', 'S', 25)");
        auto *s = open(createAdmissionModesScreen(nullptr));
        QLineEdit *perc = s->lineEdit("REDUZJOIA_PERC");
        QVERIFY(perc->isEnabled());
        startChange(s, 0);
        QCheckBox *flag = s->checkBox("REDUZJOIA_SN");
        flag->setFocus();
        settle();
        flag->setChecked(false);
        perc->setFocus();   // leaving the flag
        settle();
        QVERIFY(!perc->isEnabled());
        QVERIFY(perc->text().isEmpty());
        flag->setFocus();
        settle();
        flag->setChecked(true);
        perc->setFocus();
        settle();
        QVERIFY(perc->isEnabled());
        for (const QString &bad : {QString(), QStringLiteral("0"), QStringLiteral("100,5"), QStringLiteral("-5")}) {
            script().clear();
            typeEnter(perc, bad);
            QCOMPARE(script().beeps, 1);
            QVERIFY(script().shown.isEmpty());
            QCOMPARE(QApplication::focusWidget(), perc);
        }
        flag->setFocus();
        settle();
        flag->setChecked(false);
        s->grid()->setFocus();
        settle();
        QCOMPARE(count("CLB_MODOSADMISSAO", "REDUZJOIA_SN = 'N' AND REDUZJOIA_PERC = 0"), 1);
    }

    void situationScopeFollowsTheFixedSiglas_data()
    {
        QTest::addColumn<QString>("sigla");
        QTest::addColumn<QString>("geral");
        QTest::addColumn<QString>("pessoal");
        QTest::newRow("suspended: general") << "SP" << "X" << "";
        QTest::newRow("deceased: personal") << "FL" << "" << "X";
        QTest::newRow("ordinary: as it was") << "SC" << "" << "";
    }
    void situationScopeFollowsTheFixedSiglas()
    {
        QFETCH(QString, sigla);
        QFETCH(QString, geral);
        QFETCH(QString, pessoal);
        auto *s = open(createSituationsScreen(nullptr));
        insertCode(s);
        typeEnter(nullptr, sigla);
        QCOMPARE(s->lineEdit("GERAL")->text(), geral);
        QCOMPARE(s->lineEdit("PESSOAL")->text(), pessoal);
        typeEnter(nullptr, "Situacao");   // designation, then the active flag is entered
        if (sigla == QLatin1String("SC")) {
            // Once the user stops at it.
            QTRY_COMPARE(script().last(), QStringLiteral("Escolha a opção Pessoal ou Geral para atribuição da situação ..."));
            QTRY_COMPARE(QApplication::focusWidget(), s->lineEdit("GERAL"));
        }
        // A typed "S" (or anything but X) is refused in the active, general and personal flags,
        // with a message saying what to type.
        for (const char *f : {"ACTIVO", "GERAL", "PESSOAL"}) {
            if (!s->lineEdit(f)->isEnabled() || (sigla == QLatin1String("SC") && QByteArray(f) == "ACTIVO"))
                continue;
            script().clear();
            typeEnter(s->lineEdit(f), "s");
            QCOMPARE(script().beeps, 1);
            QCOMPARE(script().last(), QStringLiteral("Escreva X (sim) ou deixe em branco (não) ... <Enter>"));
            QTRY_COMPARE(QApplication::focusWidget(), s->lineEdit(f));
            s->lineEdit(f)->clear();
        }
    }

    // "X" typed in "Pessoal" (or "Geral") and Enter: the other scope is emptied and locked and
    // the focus goes to "Activa", the row not yet saved; Enter from there goes on through the
    // fields and Enter on the last one saves the row as typed.
    void scopeTypedSendsTheFocusToActiveThenEnterSaves_data()
    {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<bool>("insert");
        QTest::newRow("personal, new row") << "PESSOAL" << true;
        QTest::newRow("general, new row") << "GERAL" << true;
        QTest::newRow("personal, change") << "PESSOAL" << false;
    }
    void scopeTypedSendsTheFocusToActiveThenEnterSaves()
    {
        QFETCH(QString, scope);
        QFETCH(bool, insert);
        exec("INSERT INTO CLB_SITUACAO (CODIGO, SIGLA, DESIGNACAO, ACTIVO) VALUES (1, 'OU', 'Outra', 'X')");
        auto *s = open(createSituationsScreen(nullptr));
        const QString other = scope == QLatin1String("PESSOAL") ? QStringLiteral("GERAL") : QStringLiteral("PESSOAL");
        if (insert) {
            insertCode(s);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ZZ"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ausente"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            startChange(s, 0);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);   // the sigla as it is
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);   // the designation
        }
        settle();
        QCOMPARE(QApplication::focusWidget(), s->lineEdit("ACTIVO"));
        // Activa, the limit box, then the scope typed and Enter, key after key.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        if (scope == QLatin1String("PESSOAL"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);   // Geral left empty
        QCOMPARE(QApplication::focusWidget(), s->lineEdit(scope));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        QCOMPARE(QApplication::focusWidget(), s->lineEdit("ACTIVO"));
        QVERIFY(s->state() != RefTableScreen::State::Browsing);
        QVERIFY(!s->lineEdit(other)->isEnabled());
        QCOMPARE(count("CLB_SITUACAO", scope + QStringLiteral(" = 'X'")), 0);
        QVERIFY(script().shown.isEmpty());
        QCOMPARE(script().beeps, 0);
        // On from "Activa": Enter through the rest saves the row as typed.
        for (int i = 0; i < 5 && s->state() != RefTableScreen::State::Browsing; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        QCOMPARE(s->state(), RefTableScreen::State::Browsing);
        QCOMPARE(count("CLB_SITUACAO", QStringLiteral("SIGLA = :S AND %1 = 'X' AND COALESCE(%2, '') = '' AND ACTIVO = 'X'").arg(scope, other),
                       {{":S", insert ? QStringLiteral("ZZ") : QStringLiteral("OU")}}),
                 1);
        QVERIFY(script().shown.isEmpty());
    }

    // ---- codes still in use --------------------------------------------------------------------

    // A code that other rows keep is neither deleted nor has its sigla changed; the message
    // names what keeps it. Unused, both go through.
    void codesInUseAreKept()
    {
        seedGeography();
        exec("INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, DESIGNACAO) VALUES (1, 'EF', 'Efectivo'), (2, 'HO', 'Honorário')");
        exec("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, CATEGORIA, SIGLAPAIS, ACTIVO) VALUES (1, 'Ana', 'EF', 'PT', 'S')");
        exec("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO, CODPAIS, CODIGOAREA) "
             "VALUES (1, '4000-001', 'Porto', 'PO', 1, 1)");

        auto *c = open(createCategoriesScreen(nullptr));
        c->dataset()->setCurrent(0);   // EF, kept by a member
        script().answers = {true};
        QTest::mouseClick(c->botDelete(), Qt::LeftButton);
        settle();
        QCOMPARE(script().last(), QStringLiteral("Código em uso em Sócios (1 registos): não pode ser eliminado ... <Enter>"));
        QCOMPARE(count("CLB_CATEGORIAS"), 2);
        startChange(c, 0);
        typeEnter(c->lineEdit("SIGLA"), "EX");
        c->grid()->setFocus();
        settle();
        QVERIFY(script().last().startsWith(QStringLiteral("EF em uso em Sócios")));
        QCOMPARE(count("CLB_CATEGORIAS", "SIGLA = 'EF'"), 1);
        QTest::mouseClick(c->botCancelar(), Qt::LeftButton);
        settle();
        c->dataset()->setCurrent(1);   // HO, kept by nobody
        script().clear();
        script().answers = {true};
        QTest::mouseClick(c->botDelete(), Qt::LeftButton);
        settle();
        QCOMPARE(count("CLB_CATEGORIAS"), 1);

        // A country's sigla kept by its areas, a district's by its postal codes.
        auto *p = open(createCountriesScreen(nullptr));
        startChange(p, 0);
        script().clear();
        typeEnter(p->lineEdit("SIGLA_NIF"), "PX");
        p->grid()->setFocus();
        settle();
        QVERIFY2(script().last().startsWith(QStringLiteral("PT em uso em Áreas geográficas")), qPrintable(script().last()));
        QCOMPARE(count("CLB_PAISES", "SIGLA_NIF = 'PT'"), 1);
        QTest::mouseClick(p->botCancelar(), Qt::LeftButton);
        settle();
        auto *d = open(createDistrictsScreen(nullptr));
        d->dataset()->setCurrent(0);   // PO
        script().clear();
        script().answers = {true};
        QTest::mouseClick(d->botDelete(), Qt::LeftButton);
        settle();
        QCOMPARE(script().last(), QStringLiteral("Código em uso em Códigos postais (1 registos): não pode ser eliminado ... <Enter>"));
        QCOMPARE(count("CLB_DIST_PROV_EST"), 2);
    }

    // Settlement and current-account document types kept by receipts, payment advices and
    // documents are neither deleted nor renumbered.
    void documentTypesInUseAreKept_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("what");
        QTest::newRow("member receipt") << "LIQDOCPARAM"
                                        << "INSERT INTO CLB_CLICOBREC (RECIBO, SOCIONRO, TIPDOCLIQ) VALUES (1, 1, 5)"
                                        << "Recibos de sócios";
        QTest::newRow("payment advice") << "FLIQDOCPARAM"
                                        << "INSERT INTO FRNAVISOPAG (AVISOPAG, TIPDOCLIQ) VALUES (1, 5)" << "Avisos de pagamento";
        QTest::newRow("customer document") << "CCDOCPARAM"
                                           << "INSERT INTO CLICOBMAS (CLIENTE, TIPDOC, SERIE, DOCNRO) VALUES (1, 5, 1, 1)"
                                           << "Documentos de clientes";
    }
    void documentTypesInUseAreKept()
    {
        QFETCH(QString, table);
        QFETCH(QString, user);
        QFETCH(QString, what);
        using rz::tables::reftables::usedBy;
        QVERIFY(usedBy(db::club(), table, "CODIGO", 5, {}, true).isEmpty());
        exec(user);
        QCOMPARE(usedBy(db::club(), table, "CODIGO", 5, {}, true),
                 QStringLiteral("Código em uso em %1 (1 registos): não pode ser eliminado ... <Enter>").arg(what));
        QVERIFY(usedBy(db::club(), table, "CODIGO", 6, {}, false).isEmpty());
    }

    // A new district's code follows the table's highest code, also one written meanwhile.
    void districtProposalFollowsTheHighestCode()
    {
        seedGeography();
        auto *d = open(createDistrictsScreen(nullptr));
        exec("INSERT INTO CLB_DIST_PROV_EST (CODIGO, SIGLA, DESIGNACAO, CODIGOAREA) VALUES (7, 'BR', 'Braga', 1)");
        QTest::mouseClick(d->botInserir(), Qt::LeftButton);
        settle();
        QCOMPARE(d->findChild<QLineEdit *>("Edit_Codigo")->text(), QStringLiteral("8"));
        QTest::mouseClick(d->botCancelar(), Qt::LeftButton);
        settle();
    }

    // ---- geography -------------------------------------------------------------------------

    void areaCountryMustExistAndDistrictSiglaIsUniquePerCountry()
    {
        seedGeography();
        auto *a = open(createGeographicAreasScreen(nullptr));
        insertCode(a);
        typeEnter(nullptr, "Centro");
        typeEnter(nullptr, "xx");
        // The screen's own message, then what the sigla is.
        QCOMPARE(script().last(), QStringLiteral("Sigla não Existe ...\nA Sigla é a Sigla NIF do País da área (ex.: PT), "
                                                 "da tabela \"E - Países\" (tecla Insert: procurar)."));
        typeEnter(nullptr, "pt");   // a second area of the same country is fine
        QCOMPARE(a->state(), RefTableScreen::State::Browsing);
        QCOMPARE(count("CLB_ZONGEO", "SIGLA = 'PT'"), 3);

        auto *d = open(createDistrictsScreen(nullptr));
        QCOMPARE(d->dataset()->rowCount(), 2);
        insertCode(d);
        script().clear();
        typeEnter(nullptr, "0");
        QCOMPARE(script().last(), QStringLiteral("Área/Zona Geográfica não Existe ..."));
        typeEnter(nullptr, "2");   // Sul, Portugal
        typeEnter(nullptr, "PO");   // Porto's sigla in the same country
        QCOMPARE(script().last(), QStringLiteral("Sigla já Existe ..."));
        typeEnter(nullptr, "ZZ");
        typeEnter(nullptr, "Sul Interior");
        QCOMPARE(d->state(), RefTableScreen::State::Browsing);
        // The same sigla in another country is accepted.
        insertCode(d);
        script().clear();
        typeEnter(nullptr, "3");   // Galiza, Spain
        typeEnter(nullptr, "PO");
        QVERIFY(script().shown.isEmpty());
        typeEnter(nullptr, "Pontevedra");
        QCOMPARE(d->state(), RefTableScreen::State::Browsing);
        QCOMPARE(count("CLB_DIST_PROV_EST", "SIGLA = 'PO'"), 2);
        QCOMPARE(d->dataset()->rowCount(), 4);
        QCOMPARE(d->findChild<QLabel *>("Label_Pais")->text(), QStringLiteral("Espanha"));
    }

    // Enter on the last field saves the row: the screen is back to browsing with nothing
    // pending, so finishing asks nothing. Inserted and changed rows alike.
    void enterOnTheLastFieldSavesAndLeavesNothingPending_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("insert");
        QTest::newRow("situations, new row") << "TFACF1003" << true;
        QTest::newRow("situations, change") << "TFACF1003" << false;
        QTest::newRow("areas, new row") << "TFACF1005" << true;
        QTest::newRow("areas, change") << "TFACF1005" << false;
    }
    void enterOnTheLastFieldSavesAndLeavesNothingPending()
    {
        QFETCH(QString, table);
        QFETCH(bool, insert);
        seedGeography();
        exec("INSERT INTO CLB_SITUACAO (CODIGO, SIGLA, DESIGNACAO, ACTIVO, GERAL) VALUES (1, 'SP', 'Suspenso', 'X', 'X')");
        const bool areas = table == QLatin1String("TFACF1005");
        RefTableScreen *s = open(areas ? createGeographicAreasScreen(nullptr) : createSituationsScreen(nullptr));
        if (insert) {
            insertCode(s);
            typeEnter(nullptr, areas ? "Centro" : "DM");
            typeEnter(nullptr, areas ? "pt" : "Suspensa");
        } else {
            startChange(s, 0);
            typeEnter(nullptr, areas ? "Norte Litoral" : "SP");
        }
        // On through the rest of the fields, Enter on each.
        for (int i = 0; i < 8 && s->state() != RefTableScreen::State::Browsing; ++i)
            enter();
        settle();
        QCOMPARE(s->state(), RefTableScreen::State::Browsing);
        QVERIFY(reftest::browsingButtonsEnabled(s));
        QVERIFY(!s->dataset()->updatesPending());
        if (areas)
            QCOMPARE(count("CLB_ZONGEO", insert ? "DESIGNACAO = 'Centro'" : "DESIGNACAO = 'Norte Litoral'"), 1);
        else
            QCOMPARE(count("CLB_SITUACAO", insert ? "DESIGNACAO = 'Suspensa' AND GERAL = 'X'" : "SIGLA = 'SP'"), 1);
        script().clear();
        QTest::mouseClick(s->bitTerminar(), Qt::LeftButton);
        settle();
        QVERIFY(script().shown.isEmpty());
        QVERIFY(!s->isVisible());

        // Looking at a saved row's fields changes nothing: finishing asks nothing either.
        s = open(areas ? createGeographicAreasScreen(nullptr) : createSituationsScreen(nullptr));
        s->grid()->setFocus();
        settle();
        QTest::mouseClick(s->fieldWidget(areas ? "SIGLA" : "PESSOAL"), Qt::LeftButton);
        settle();
        QCOMPARE(s->state(), RefTableScreen::State::Changing);
        QTest::mouseClick(s->bitTerminar(), Qt::LeftButton);
        settle();
        QVERIFY(script().shown.isEmpty());
        QVERIFY(!s->isVisible());
    }

    // A click on a field of the row starts its change there: what is typed goes where the user
    // clicked; the fields passed over are still checked when the row is saved.
    void clickOnAFieldStartsTheChangeThere()
    {
        seedGeography();
        exec("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO, CODIGOAREA, CODPAIS) VALUES "
             "(12, '4000-001', 'Porto', 'PO', 1, 1)");
        auto *s = open(createPostalCodesScreen(nullptr));
        s->grid()->setFocus();
        settle();
        QLineEdit *cp = s->lineEdit("CODPOSTAL");
        QTest::mouseClick(cp, Qt::LeftButton);
        settle();
        QCOMPARE(s->state(), RefTableScreen::State::Changing);
        QCOMPARE(QApplication::focusWidget(), cp);
        cp->selectAll();
        QTest::keyClicks(cp, "4000-009");
        QCOMPARE(s->lineEdit("DIST_PROV_ESTADO")->text(), QStringLiteral("PO"));
        enter();
        QCOMPARE(QApplication::focusWidget(), s->lineEdit("LOCALIDADE"));
        enter();
        QCOMPARE(s->state(), RefTableScreen::State::Browsing);
        QCOMPARE(count("CLB_CODPOSTAL", "CODPOSTAL = '4000-009' AND DIST_PROV_ESTADO = 'PO'"), 1);

        // The check of the field a click leaves runs: an emptied district is refused and keeps
        // the focus.
        s->grid()->setFocus();
        settle();
        QLineEdit *district = s->lineEdit("DIST_PROV_ESTADO");
        QTest::mouseClick(district, Qt::LeftButton);
        settle();
        QCOMPARE(QApplication::focusWidget(), district);
        district->clear();
        script().clear();
        QTest::mouseClick(s->lineEdit("LOCALIDADE"), Qt::LeftButton);
        settle();
        QCOMPARE(script().beeps, 1);
        QTRY_COMPARE(QApplication::focusWidget(), district);
        QCOMPARE(count("CLB_CODPOSTAL", "DIST_PROV_ESTADO = 'PO'"), 1);
    }

    void postalCodeProposalAndDuplicate()
    {
        seedGeography();
        exec("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO, CODIGOAREA, CODPAIS) VALUES "
             "(57, '1000-001', 'Lisboa', 'LX', 2, 1), (12, '4000-001', 'Porto', 'PO', 1, 1)");
        auto *s = open(createPostalCodesScreen(nullptr));
        QCOMPARE(s->dataset()->value(s->dataset()->rowCount() - 1, "CODIGO").toInt(), 12);   // last in the grid
        // The district comes from the lookup: area and country with it.
        refLookupAnswer = [](const QString &) {
            return std::optional<QVariantMap>(QVariantMap{{"SIGLA", "PO"}, {"DESIGNACAO", "Porto"}, {"CODIGO", 1},
                                                          {"CODIGOAREA", 1}, {"SIGLAPAIS", "PT"}, {"CODPAIS", 1}});
        };
        QTest::mouseClick(s->botInserir(), Qt::LeftButton);
        settle();
        QCOMPARE(s->editCodigo()->text(), QStringLiteral("58"));
        enter();
        QTRY_COMPARE(s->lineEdit("DIST_PROV_ESTADO")->text(), QStringLiteral("PO"));
        enter();
        typeEnter(nullptr, "4000-002");
        typeEnter(nullptr, "Porto Norte");
        QCOMPARE(s->state(), RefTableScreen::State::Browsing);
        QCOMPARE(count("CLB_CODPOSTAL", "CODIGO = 58 AND CODIGOAREA = 1 AND CODPAIS = 1"), 1);
        QCOMPARE(s->dataset()->value("CODIGO").toInt(), 58);   // listed after saving
        // A duplicate postal code abandons the whole change.
        refLookupAnswer = nullptr;
        startChange(s, 0);
        script().clear();
        typeEnter(s->lineEdit("CODPOSTAL"), "4000-001");
        QCOMPARE(script().last(), QStringLiteral("Código Postal já Existe ..."));
        QCOMPARE(s->state(), RefTableScreen::State::Browsing);
        QVERIFY(reftest::browsingButtonsEnabled(s));
        QCOMPARE(count("CLB_CODPOSTAL", "CODPOSTAL = '4000-001'"), 1);
        QCOMPARE(count("CLB_CODPOSTAL"), 3);
    }

    // A new postal code typed with no pause (Inserir, the code proposed, the district's sigla,
    // the postal code, the locality) stores exactly what was typed: the district look-up offered
    // on entering the district takes none of it, whether the keys wait for the program or the
    // program keeps up with them (the district entered before the next key comes). Stopping at
    // the district still opens it.
    void postalCodeTypedFastKeepsEveryKey_data()
    {
        QTest::addColumn<QStringList>("bursts");
        QTest::newRow("all typed ahead") << QStringList{"\rLX\r1100-148\rLisboa (Baixa)\r"};
        QTest::newRow("the program keeps up") << QStringList{"\r", "LX\r", "1100-148\r", "Lisboa (Baixa)\r"};
    }
    void postalCodeTypedFastKeepsEveryKey()
    {
        QFETCH(QStringList, bursts);
        seedGeography();
        auto *s = open(createPostalCodesScreen(nullptr));
        test::RealBoxes lookups([](QWidget *m) { QTest::keyClick(m, Qt::Key_Escape); });
        QTest::mouseClick(s->botInserir(), Qt::LeftButton);
        settle();
        for (const QString &keys : std::as_const(bursts)) {
            test::typeAhead(keys);
            settle();
            QCOMPARE(lookups.shown, QStringList());
        }
        QCOMPARE(s->state(), RefTableScreen::State::Browsing);
        QCOMPARE(count("CLB_CODPOSTAL"), 1);
        QCOMPARE(count("CLB_CODPOSTAL", "CODIGO = 1 AND CODPOSTAL = '1100-148' AND LOCALIDADE = 'Lisboa (Baixa)' "
                                        "AND DIST_PROV_ESTADO = 'LX' AND CODIGOAREA = 2 AND CODPAIS = 1"),
                 1);
        QVERIFY(script().shown.isEmpty());

        // The user stops at the district: the look-up opens (here left with Escape) and the focus
        // stays on the district.
        QTest::mouseClick(s->botInserir(), Qt::LeftButton);
        settle();
        test::typeAhead(QStringLiteral("\r"));
        settle();
        QTRY_COMPARE(lookups.shown.size(), 1);
        // The screen active again, as the window system makes it once the look-up closes: the
        // focus is back on the district and the look-up does not open again for that.
        s->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s));
        QTRY_COMPARE(QApplication::focusWidget(), s->lineEdit("DIST_PROV_ESTADO"));
        QTest::qWait(2 * QApplication::keyboardInputInterval());
        QCOMPARE(lookups.shown.size(), 1);
        QCOMPARE(lookups.stuck, 0);
    }

    // ---- document types --------------------------------------------------------------------

    void settlementTypeRanges_data()
    {
        QTest::addColumn<bool>("suppliers");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("customers 0") << false << "0" << "DIGITE DE [1] a [200]";
        QTest::newRow("customers 201") << false << "201" << "DIGITE DE [1] a [200]";
        QTest::newRow("suppliers 200") << true << "200" << "Digite de (201 a 400)";
        QTest::newRow("suppliers 401") << true << "401" << "Digite de (201 a 400)";
    }
    void settlementTypeRanges()
    {
        QFETCH(bool, suppliers);
        QFETCH(QString, code);
        QFETCH(QString, message);
        auto *s = open(suppliers ? createSupplierSettlementTypesScreen(nullptr) : createCustomerSettlementTypesScreen(nullptr));
        QTest::mouseClick(s->botInserir(), Qt::LeftButton);
        settle();
        QCOMPARE(s->editCodigo()->text(), suppliers ? QStringLiteral("201") : QStringLiteral("1"));
        typeEnter(nullptr, code);
        QCOMPARE(script().last(), message);
        QCOMPARE(QApplication::focusWidget(), s->editCodigo());
    }

    void receiptAndBillExcludeEachOther()
    {
        auto *s = open(createCustomerSettlementTypesScreen(nullptr));
        QVERIFY(!s->findChild<QToolButton *>("BotTipoMov")->isVisible());   // banks not integrated
        insertCode(s);
        typeEnter(nullptr, "Cheque");
        typeEnter(nullptr, "CHQ");
        typeEnter(nullptr, "c");
        typeEnter(nullptr, "S");   // receipt
        QCOMPARE(s->lineEdit("LETRA")->text(), QStringLiteral("N"));
        QVERIFY(!s->lineEdit("LETRA")->isEnabled());
        QTRY_COMPARE(QApplication::focusWidget(), s->fieldWidget("TIPOPAG"));
        auto *combo = qobject_cast<QComboBox *>(s->fieldWidget("TIPOPAG"));
        // The box is wide enough for what is typed in it.
        QVERIFY2(combo->lineEdit()->width() >= combo->fontMetrics().horizontalAdvance(QStringLiteral("MM")),
                 qPrintable(QString::number(combo->lineEdit()->width())));
        combo->setCurrentText("C");
        s->grid()->setFocus();
        settle();
        QCOMPARE(count("LIQDOCPARAM", "CODIGO = 1 AND RECIBO = 'S' AND LETRA = 'N' AND DEBCRE = 'C' AND TIPOPAG = 'C'"), 1);
        // A bill of exchange is no receipt.
        startChange(s, 0);
        typeEnter(s->lineEdit("RECIBO"), "N");
        QVERIFY(s->lineEdit("LETRA")->isEnabled());
        typeEnter(s->lineEdit("LETRA"), "S");
        QCOMPARE(s->lineEdit("RECIBO")->text(), QStringLiteral("N"));
        QVERIFY(!s->lineEdit("RECIBO")->isEnabled());
    }

    void movementTypesButtonNeedsAccessNotJustARow()
    {
        exec("UPDATE PARGER SET BANCOS = 'S'");
        db::exec(db::general(), "DELETE FROM APLICACAODET WHERE PROGRAMA = 'Tipos de Movimentos - Bancos'");
        reftest::grant(QStringLiteral("Tipos de Movimentos - Bancos"), QStringLiteral("NNNNNNNNN"));
        auto *s = open(createCustomerSettlementTypesScreen(nullptr));
        QVERIFY(s->findChild<QToolButton *>("BotTipoMov")->isVisible());
        QVERIFY(!s->findChild<QToolButton *>("BotTipoMov")->isEnabled());
    }

    void withBanksIntegratedTheMovementTypeIsChosenBelow()
    {
        exec("UPDATE PARGER SET BANCOS = 'S'");
        exec("INSERT INTO TESTIPOMOV (CODIGO, DESIGNACAO, TIPMOV, SIGLA, CLASSIF) VALUES ('DEP', 'Depósito Cheques', 'R', 'Dep', '0'), "
             "('PAG', 'Pagamento', 'P', 'Pag', '0')");
        auto *s = open(createCustomerSettlementTypesScreen(nullptr));
        auto *grid2 = s->findChild<QTableView *>("DBGrid2");
        QCOMPARE(grid2->model()->rowCount(), 1);   // receipts only
        QVERIFY(s->findChild<QToolButton *>("BotTipoMov")->isVisible());
        QVERIFY(s->findChild<QToolButton *>("BotTipoMov")->isEnabled());
        insertCode(s);
        typeEnter(nullptr, "Cheque");
        typeEnter(nullptr, "CHQ");
        typeEnter(nullptr, "C");
        typeEnter(nullptr, "S");
        QTRY_COMPARE(QApplication::focusWidget(), s->fieldWidget("TIPOPAG"));
        qobject_cast<QComboBox *>(s->fieldWidget("TIPOPAG"))->setCurrentText("C");
        grid2->setFocus();   // leaving the form of payment
        settle();
        auto *select = s->findChild<QToolButton *>("BotSelect");
        QVERIFY(select->isVisible());
        grid2->setCurrentIndex(grid2->model()->index(0, 0));
        QTest::mouseClick(select, Qt::LeftButton);
        settle();
        QCOMPARE(s->state(), RefTableScreen::State::Browsing);
        QCOMPARE(count("LIQDOCPARAM", "CODIGO = 1 AND TIPOMOV = 'DEP'"), 1);
        QCOMPARE(s->findChild<QLabel *>("Label_TipoMov")->text(), QStringLiteral("Depósito Cheques"));
        // The listing shows the movement's designation.
        const auto doc = refTableReport(*s, 0)->layout();
        QVERIFY(doc.hasText(0, "Depósito Cheques", true));
    }

    void parentTableButtonsNeedTheirGrant()
    {
        db::exec(db::general(), "DELETE FROM APLICACAODET WHERE PROGRAMA = 'Paises'");
        auto *a = open(createGeographicAreasScreen(nullptr));
        QVERIFY(a->findChild<QToolButton *>("BotPaises")->isHidden());
        auto *d = open(createDistrictsScreen(nullptr));
        QVERIFY(!d->findChild<QToolButton *>("BotZonGeo")->isHidden());
    }

    void situationListingIsPortugueseWhateverTheLanguage()
    {
        exec("INSERT INTO CLB_SITUACAO (CODIGO, SIGLA, DESIGNACAO, ACTIVO) VALUES (1, 'SC', 'Sócio', 'X')");
        auto *s = open(createSituationsScreen(nullptr));
        rz::i18n::setLanguage(1);
        const auto doc = refTableReport(*s, 0)->layout();
        rz::i18n::setLanguage(0);
        QVERIFY(doc.hasText(0, "Tabela de Situação"));
        QVERIFY(doc.hasText(0, "Activa?"));
        QVERIFY(doc.hasText(0, "Order By Number"));
    }

    // Each code table prints its own form (title and columns), in English where its form follows the
    // session language and in Portuguese where it never does, and its screen keeps its translated caption.
    void everyTablePrintsItsOwnForm()
    {
        using Make = RefTableScreen *(*)(QWidget *);
        const struct {
            Make make;
            const char *caption;   // the screen's title in English; null: not checked
            const char *title;     // the print form's title
            const char *column;    // one of its own column titles
        } tables[] = {
            {createCategoriesScreen, "Table of Categories", "Table of Categories", "Pay Entr. Fee?"},
            {createAdmissionModesScreen, "Table in Modes of Admission", "Table in Modes of Admission", "It compels the Partner"},
            {createSituationsScreen, "Table of Situation", "Tabela de Situação", "Activa?"},
            {createCountriesScreen, "Country Table", "Country Table", "Country Dialling Code"},
            {createGeographicAreasScreen, "Table of Geographic Areas/Zones", "Table of Geographic Areas/Zones", "Country"},
            {createDistrictsScreen, "Table of Districts/Provinces/States", "Table of Districts/Provinces/States",
             "Geographic Area/Zone"},
            {createPostalCodesScreen, "Table of Postal Codes", "Table of Postal Codes", "Postal Code"},
            {createGoverningBodiesScreen, "Governing Bodies", "Table in Social Organs", "Designation"},
            {createDocumentTypesScreen, nullptr, "Documentos de C/Corrente, Clientes", "Vencimento ?"},
            {createAccountKindsScreen, "Account Types", "Tipos de Conta", "Tipo de Conta"},
            {createCustomerSettlementTypesScreen, nullptr, "Documentos de Liquidação, Clientes", "Recibo?"},
            {createSupplierSettlementTypesScreen, nullptr, "Documentos de Liquidação, Fornecedores", "Tipo Pagam."},
            {createMovementTypesScreen, nullptr, "Tipos de Movimentos (Tesouraria)", "Descrição do Campo"},
        };
        rz::i18n::setLanguage(1);
        for (const auto &t : tables) {
            auto *s = open(t.make(nullptr));
            if (t.caption)
                QCOMPARE(s->windowTitle(), QString::fromUtf8(t.caption));
            const auto doc = refTableReport(*s, 0)->layout();
            QVERIFY2(doc.hasText(0, QString::fromUtf8(t.title)), t.title);
            QVERIFY2(doc.hasText(0, QString::fromUtf8(t.column), true), t.column);
        }
        rz::i18n::setLanguage(0);
    }

    void settlementTypesNeedTheYearsParameters()
    {
        exec("DELETE FROM PARGER");
        auto *s = createCustomerSettlementTypesScreen(nullptr);
        screen.reset(s);
        s->show();
        QVERIFY(script().last().startsWith(QStringLiteral("Parâmetros Gerais Inexistentes (Facturação) ...")));
        QVERIFY(script().last().contains(QStringLiteral("Tabelas > Parâmetros Gerais")));
        QTRY_VERIFY(!s->isVisible());
    }

    void currentAccountTypesRangeAndWriteOnClose()
    {
        exec("INSERT INTO CCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (1, 'Factura', 'FT', 'D', 'S', 'N')");
        auto *s = open(createDocumentTypesScreen(nullptr));
        for (const char *bad : {"0", "1000"}) {
            QTest::mouseClick(s->botInserir(), Qt::LeftButton);
            settle();
            script().clear();
            typeEnter(nullptr, bad);
            QCOMPARE(script().last(), QStringLiteral("DIGITE DE [1] a [999]"));
            QTest::mouseClick(s->botCancelar(), Qt::LeftButton);
            settle();
        }
        insertCode(s, "999");
        QCOMPARE(s->state(), RefTableScreen::State::Inserting);
        script().clear();
        typeEnter(nullptr, "Nota");
        typeEnter(nullptr, "");   // empty sigla
        QCOMPARE(script().last(), QStringLiteral("A SIGLA DO MOVIMENTO DEVERÁ SER PREEENCHIDA"));
        QTest::mouseClick(s->botCancelar(), Qt::LeftButton);
        settle();
        // What closing writes is checked first: a refused value keeps the screen open on it.
        startChange(s, 0);
        s->lineEdit(QStringLiteral("DEBCRE"))->setText(QStringLiteral("X"));   // typed, the field not left
        script().clear();
        s->close();
        settle();
        QVERIFY(s->isVisible());
        QCOMPARE(script().last(), QStringLiteral("DIGITE \"D\" OU \"C\" ... <ENTER>"));
        QTRY_COMPARE(QApplication::focusWidget(), s->lineEdit(QStringLiteral("DEBCRE")));
        QCOMPARE(count("CCDOCPARAM", "DEBCRE = 'X'"), 0);
        QTest::mouseClick(s->botCancelar(), Qt::LeftButton);
        settle();
        // A change left by closing the screen is written.
        startChange(s, 0);
        typeEnter(nullptr, "Fact.Rec");
        typeEnter(nullptr, "FR");
        typeEnter(nullptr, "d");   // stored upper case
        QVERIFY(!s->bitTerminar()->isEnabled());
        s->close();
        settle();
        QCOMPARE(count("CCDOCPARAM", "CNTDESCRI = 'Fact.Rec' AND CNTSIGLA = 'FR' AND DEBCRE = 'D'"), 1);
    }

    // ---- account kinds, movement types -----------------------------------------------------

    void accountKindCodes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");   // empty: accepted as kind `kind`
        QTest::addColumn<QString>("kind");
        QTest::newRow("existing kind") << "5" << "Registo já Existe ... <ENTER>" << "";
        QTest::newRow("a letter") << "A" << "Digite de [0] a [9]" << "";
        QTest::newRow("12 is kind 1") << "12" << "" << "1";
    }
    void accountKindCodes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, kind);
        exec("INSERT INTO BANCOSTABSALDOS (CLASSIF, SALDO_DESCRI) VALUES ('0', 'Depósitos Ordem'), ('5', 'Prazo')");
        auto *s = open(createAccountKindsScreen(nullptr));
        QVERIFY(s->botInserir()->isVisible());   // no grant row of its own
        insertCode(s, typed);
        if (!message.isEmpty()) {
            QCOMPARE(script().last(), message);
            return;
        }
        typeEnter(nullptr, "Caucao");
        QCOMPARE(count("BANCOSTABSALDOS", "CLASSIF = :K AND SALDO_DESCRI = 'Caucao'", {{":K", kind}}), 1);
    }

    void movementTypeDefaultsCodeAndCounterMovement()
    {
        exec("INSERT INTO BANCOSTABSALDOS (CLASSIF, SALDO_DESCRI) VALUES ('0', 'Depósitos Ordem')");
        exec("INSERT INTO TESTIPOMOV (CODIGO, DESIGNACAO, TIPMOV, SIGLA, CLASSIF, REFLEX) VALUES ('DEP', 'Depósito', 'R', 'Dep', '0', '')");
        auto *s = open(createMovementTypesScreen(nullptr));
        insertCode(s, "abcd");
        QCOMPARE(s->editCodigo()->text(), QStringLiteral("ABC"));
        typeEnter(nullptr, "Transferencia");
        typeEnter(nullptr, "Transf");
        typeEnter(nullptr, "p");
        enter();                       // field caption
        enter();                       // account kind "0" kept
        typeEnter(nullptr, "ZZZ");     // no such counter-movement
        QCOMPARE(script().last(), QStringLiteral("Movimento de Reflexao Inválido"));
        typeEnter(nullptr, "");        // none is fine
        s->grid()->setFocus();
        settle();
        QCOMPARE(count("TESTIPOMOV", "CODIGO = 'ABC' AND CLASSIF = '0' AND AFECTA_DEPOSITO = 'N' AND AFECTA_PLAFOND = 'N' "
                                     "AND DESCACTIVAR_AUTO = 'S' AND TIPMOV = 'P'"), 1);
        // A type that is another's counter-movement is not deleted while it is.
        exec("UPDATE TESTIPOMOV SET REFLEX = 'ABC' WHERE CODIGO = 'DEP'");
        s->dataset()->locate({"CODIGO"}, {"ABC"});
        script().answers = {true};
        QTest::mouseClick(s->botDelete(), Qt::LeftButton);
        QCOMPARE(script().last(),
                 QStringLiteral("Código em uso em Tipos de movimento de tesouraria (1 registos): não pode ser eliminado ... <Enter>"));
        QCOMPARE(count("TESTIPOMOV", "CODIGO = 'ABC'"), 1);
        exec("UPDATE TESTIPOMOV SET REFLEX = '' WHERE CODIGO = 'DEP'");
        s->dataset()->locate({"CODIGO"}, {"ABC"});
        script().answers = {true};
        QTest::mouseClick(s->botDelete(), Qt::LeftButton);
        QCOMPARE(count("TESTIPOMOV", "CODIGO = 'ABC'"), 0);
    }

    // ---- banks -----------------------------------------------------------------------------

    void bankCodesAndAccountZero()
    {
        exec("INSERT INTO BANCOSTABSALDOS (CLASSIF, SALDO_DESCRI) VALUES ('0', 'Depósitos Ordem'), ('1', 'Prazo')");
        auto *s = open(new BanksScreen);
        QVERIFY(!s->findChild<QToolButton *>(QStringLiteral("BotSaldo0"))->isHidden());
        QVERIFY(!s->findChild<QToolButton *>(QStringLiteral("BotSaldo1"))->isHidden());
        QVERIFY(s->findChild<QToolButton *>(QStringLiteral("BotSaldo2"))->isHidden());
        QVERIFY(!s->findChild<QToolButton *>(QStringLiteral("BotSaldo1"))->isEnabled());   // only while a bank is changed
        QCOMPARE(s->findChild<QToolButton *>(QStringLiteral("BotSaldo1"))->toolTip(), QStringLiteral("Prazo"));
        for (const char *bad : {"0", "-5", "100000"}) {
            QTest::mouseClick(s->botInserir(), Qt::LeftButton);
            settle();
            script().clear();
            typeEnter(nullptr, bad);
            QCOMPARE(script().last(), QStringLiteral("Digite DE [1...99999]"));
            QTest::mouseClick(s->botCancelar(), Qt::LeftButton);
            settle();
        }
        QTest::mouseClick(s->botInserir(), Qt::LeftButton);
        settle();
        typeEnter(nullptr, "99999");
        QCOMPARE(QApplication::focusWidget(), s->edit("Edit_Nome"));
        typeEnter(nullptr, "Banco Exemplo");
        typeEnter(nullptr, "BEX");
        s->grid()->setFocus();   // the save point; the reconciled balance was left empty
        settle();
        QCOMPARE(s->mode(), BanksScreen::Browsing);
        QCOMPARE(count("BANCOS", "CODIGO = 99999 AND SALDO_RECON = 0"), 1);
        QCOMPARE(count("BANCOSSALDOS", "CODIGO = 99999 AND CLASSIF = '0' AND SALDO_DESCRI = 'Depósitos Ordem'"), 1);
        QCOMPARE(QDateTime::fromString(reftest::value("SELECT DATABE FROM BANCOSSALDOS WHERE CODIGO = 99999").toString().left(19),
                                       Qt::ISODate).date(),
                 QDate::currentDate());

        // Closing writes the pending bank, checked first: without its sigla the screen stays open
        // on the sigla; Cancel then lets it close with nothing written.
        QTest::mouseClick(s->botInserir(), Qt::LeftButton);
        settle();
        typeEnter(nullptr, "7");
        typeEnter(nullptr, "Banco Sete");
        s->close();
        settle();
        QVERIFY(s->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), s->edit("Edit_Sigla"));
        QCOMPARE(count("BANCOS", "CODIGO = 7"), 0);
        QTest::mouseClick(s->botCancelar(), Qt::LeftButton);
        settle();
        s->close();
        settle();
        QVERIFY(!s->isVisible());
        QCOMPARE(count("BANCOS", "CODIGO = 7"), 0);
    }

    // A new bank's accounts open right away: a kind chosen while the bank is typed saves it first
    // (with its account "0") and opens the account; after a save the kinds stay usable.
    void newBankAccountsOpenAfterItsFirstSave()
    {
        exec("INSERT INTO BANCOSTABSALDOS (CLASSIF, SALDO_DESCRI) VALUES ('0', 'Depósitos Ordem'), ('1', 'Prazo')");
        auto *s = open(new BanksScreen);
        QTest::mouseClick(s->botInserir(), Qt::LeftButton);
        settle();
        QVERIFY(!s->findChild<QToolButton *>(QStringLiteral("BotSaldo1"))->isEnabled());   // no code yet
        typeEnter(nullptr, "900");
        QVERIFY(s->findChild<QToolButton *>(QStringLiteral("BotSaldo1"))->isEnabled());
        typeEnter(nullptr, "Caixa");
        typeEnter(nullptr, "CX");
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotSaldo1")), Qt::LeftButton);
        settle();
        QCOMPARE(count("BANCOS", "CODIGO = 900"), 1);
        QCOMPARE(count("BANCOSSALDOS", "CODIGO = 900"), 2);
        QCOMPARE(s->mode(), BanksScreen::Changing);
        QCOMPARE(s->edit("Edit_Classif")->text(), QStringLiteral("1"));
        QVERIFY(s->edit("Edit_GesConta")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), s->edit("Edit_GesConta"));
        s->grid()->setFocus();
        settle();
        QCOMPARE(s->mode(), BanksScreen::Browsing);

        // Saved by entering the list: its kinds open at once.
        QTest::mouseClick(s->botInserir(), Qt::LeftButton);
        settle();
        typeEnter(nullptr, "1");
        typeEnter(nullptr, "Banco Um");
        typeEnter(nullptr, "B1");
        s->grid()->setFocus();
        settle();
        QCOMPARE(count("BANCOSSALDOS", "CODIGO = 1"), 1);
        QVERIFY(s->findChild<QToolButton *>(QStringLiteral("BotSaldo1"))->isEnabled());
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotSaldo1")), Qt::LeftButton);
        settle();
        QCOMPARE(s->mode(), BanksScreen::Changing);
        QCOMPARE(count("BANCOSSALDOS", "CODIGO = 1"), 2);
        QCOMPARE(s->edit("Edit_Classif")->text(), QStringLiteral("1"));
        QTest::mouseClick(s->botCancelar(), Qt::LeftButton);
        settle();
    }

    void bankAccountDetailsAreWrittenAndDeletesKeepAccountZero()
    {
        exec("INSERT INTO BANCOSTABSALDOS (CLASSIF, SALDO_DESCRI) VALUES ('0', 'Depósitos Ordem'), ('1', 'Prazo')");
        exec("INSERT INTO BANCOS (CODIGO, NOME, SIGLA, SALDO_RECON, SALDO_DISPONIVEL) VALUES (1, 'Banco Um', 'B1', 0, 500)");
        auto *s = open(new BanksScreen);
        QCOMPARE(count("BANCOSSALDOS", "CODIGO = 1 AND CLASSIF = '0'"), 1);   // ensured when shown
        // Change the bank: account 1 is opened and its details typed, then the grid entered.
        s->grid()->setFocus();
        settle();
        enter();
        QCOMPARE(s->mode(), BanksScreen::Changing);
        QVERIFY(s->findChild<QToolButton *>(QStringLiteral("BotSaldo1"))->isEnabled());
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotSaldo1")), Qt::LeftButton);
        settle();
        QCOMPARE(count("BANCOSSALDOS", "CODIGO = 1 AND CLASSIF = '1'"), 1);
        s->edit("Edit_GesConta")->setText("Rui Sousa");
        s->edit("Edit_Nib")->setText("003500000000000000000");
        s->edit("Edit_SaldoIni")->setText("1500,50");
        for (const char *n : {"Edit_GesConta", "Edit_Nib", "Edit_SaldoIni"})
            emit s->edit(n)->editingFinished();
        // Meanwhile a posting changes the bank's available balance: it must survive the save.
        exec("UPDATE BANCOS SET SALDO_DISPONIVEL = 750 WHERE CODIGO = 1");
        s->grid()->setFocus();
        settle();
        QCOMPARE(s->mode(), BanksScreen::Browsing);
        QCOMPARE(count("BANCOSSALDOS", "CODIGO = 1 AND CLASSIF = '1' AND GESTORCONTA = 'Rui Sousa' "
                                       "AND NIB = '003500000000000000000' AND SALDO_INICIAL = 1500.5"), 1);
        QCOMPARE(reftest::value("SELECT SALDO_DISPONIVEL FROM BANCOS WHERE CODIGO = 1").toDouble(), 750.0);
        s->notebook()->setCurrentIndex(1);
        settle();
        QVERIFY(s->grab().toImage().save(QDir(QCoreApplication::applicationDirPath()).filePath(
            QStringLiteral("../tfacf1011_%1.png").arg(test::backendName()))));
        // Account "0" cannot be deleted; account 1 can.
        s->contas()->locate({"CLASSIF"}, {"0"});
        script().answers = {true};
        s->eliminarConta();
        QCOMPARE(script().last(), QStringLiteral("Não pode eliminar a Conta de Depósitos à Ordem"));
        QCOMPARE(count("BANCOSSALDOS", "CODIGO = 1"), 2);
        s->contas()->locate({"CLASSIF"}, {"1"});
        script().answers = {true};
        s->eliminarConta();
        QCOMPARE(count("BANCOSSALDOS", "CODIGO = 1"), 1);
        // Deleting the bank takes its accounts along.
        script().answers = {true};
        QTest::mouseClick(s->botDelete(), Qt::LeftButton);
        QCOMPARE(count("BANCOS"), 0);
        QCOMPARE(count("BANCOSSALDOS"), 0);
    }

    // The bank and its accounts are written in one transaction: an account that cannot be
    // written leaves the bank's change unwritten too; a new bank comes with its account "0".
    void bankAndAccountsAreOneWrite()
    {
        exec("INSERT INTO BANCOSTABSALDOS (CLASSIF, SALDO_DESCRI) VALUES ('0', 'Depósitos Ordem')");
        exec("INSERT INTO BANCOS (CODIGO, NOME, SIGLA, SALDO_RECON, SALDO_DISPONIVEL) VALUES (1, 'Banco Um', 'B1', 0, 0)");
        // Another program's rule: an account manager called "FALHA" is refused by the database.
        if (test::wantPostgres()) {
            db::execScript(db::club(), {"CREATE FUNCTION RZ_FALHA() RETURNS trigger AS $$ BEGIN IF NEW.GESTORCONTA = 'FALHA' THEN "
                                        "RAISE EXCEPTION 'falha'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql",
                                        "CREATE TRIGGER RZ_FALHA BEFORE UPDATE ON BANCOSSALDOS FOR EACH ROW EXECUTE FUNCTION RZ_FALHA()"});
        } else {
            db::execScript(db::club(), {"CREATE TRIGGER RZ_FALHA BEFORE UPDATE ON BANCOSSALDOS WHEN NEW.GESTORCONTA = 'FALHA' "
                                        "BEGIN SELECT RAISE(ABORT, 'falha'); END"});
        }
        auto *s = open(new BanksScreen);
        s->grid()->setFocus();
        settle();
        enter();
        QCOMPARE(s->mode(), BanksScreen::Changing);
        s->edit("Edit_Nome")->setText("Banco Mudado");
        emit s->edit("Edit_Nome")->editingFinished();
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotSaldo0")), Qt::LeftButton);
        settle();
        s->edit("Edit_GesConta")->setText("FALHA");
        emit s->edit("Edit_GesConta")->editingFinished();
        script().clear();
        QVERIFY(!s->save());
        // The database's words only as the message's detail.
        QVERIFY(!script().shown.isEmpty());
        QVERIFY2(script().shown.last().detail.contains(QStringLiteral("falha")), qPrintable(script().shown.last().detail));
        QVERIFY(!script().last().contains(QStringLiteral("falha")));
        QCOMPARE(count("BANCOS", "NOME = 'Banco Um'"), 1);   // nothing of the bank written either
        s->edit("Edit_GesConta")->setText("Rui Sousa");
        emit s->edit("Edit_GesConta")->editingFinished();
        QVERIFY(s->save());
        QCOMPARE(count("BANCOS", "NOME = 'Banco Mudado'"), 1);
        QCOMPARE(count("BANCOSSALDOS", "CODIGO = 1 AND CLASSIF = '0' AND GESTORCONTA = 'Rui Sousa'"), 1);
        if (test::wantPostgres())
            db::execScript(db::club(), {"DROP TRIGGER RZ_FALHA ON BANCOSSALDOS", "DROP FUNCTION RZ_FALHA()"});
        else
            db::execScript(db::club(), {"DROP TRIGGER RZ_FALHA"});
    }

    void missingKindZeroIsReportedAndNoAccountCreated()
    {
        exec("INSERT INTO BANCOS (CODIGO, NOME, SIGLA) VALUES (1, 'Banco Um', 'B1')");
        open(new BanksScreen);
        QCOMPARE(script().last(), QStringLiteral("Código Inválido, Tabela de Saldos - < 0 >"));
        QCOMPARE(count("BANCOSSALDOS"), 0);
    }
};

QTEST_MAIN(TstRefTablesTables)
#include "tst_reftables_tables.moc"
