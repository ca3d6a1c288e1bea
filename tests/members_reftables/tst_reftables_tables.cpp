// What the member code tables do beyond the reference-table pattern: defaults, scopes, codes still in
// use, the geography's existence checks and proposals. The document types, account kinds, movement
// types and banks are the program's other class.
#include "tables_case.h"
#include "tests/support/test_classes.h"

class TstRefTablesTables : public QObject, RefTablesCase {
    Q_OBJECT

private slots:
    void initTestCase() { startCase(); }
    void cleanupTestCase() { endCase(); }
    void init() { startTest(); }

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
        QTest::mouseClick(d->findChild<QToolButton *>(QStringLiteral("BotInserir")), Qt::LeftButton);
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
        QTest::mouseClick(s->findChild<QPushButton *>(QStringLiteral("BitTerminar")), Qt::LeftButton);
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
        QTest::mouseClick(s->findChild<QPushButton *>(QStringLiteral("BitTerminar")), Qt::LeftButton);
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
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotInserir")), Qt::LeftButton);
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
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotInserir")), Qt::LeftButton);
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
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotInserir")), Qt::LeftButton);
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
};

RZ_TEST_CLASS(tst_reftables_tables, TstRefTablesTables)
#include "tst_reftables_tables.moc"
