// The set-up road of README.md walked on an empty installation, step by step in its order: each
// step fills what its screen saves, the checks the program makes before a screen opens or a
// document is written hold at the point the README puts them, the first customer, supplier and
// article are typed on their screens with nothing but what the README named before them (a field
// that refuses stops the road with its message), and the road ends with a first member admitted
// with his joining fee and dues, the dues launched, a first member receipt in the cash box the
// receipts propose, and a first invoice to a final consumer posted to the customer's account.
#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <QTest>

#include "commercial/sales/rules/documents/closing.h"
#include "commercial/sales/rules/documents/documents.h"
#include "commercial/sales/rules/documents/lines.h"
#include "commercial/sales/rules/entry/numbering.h"
#include "commercial/tables/rules/params.h"
#include "commercial/tables/screens/article_screens.h"
#include "commercial/tables/screens/master_list.h"
#include "common/tables/screens/reference_table_screen.h"
#include "members/accounts/rules/dues/launch.h"
#include "members/accounts/rules/receipts/receipts.h"
#include "members/records/rules/file/member_file.h"
#include "members/tables/rules/dues_schedule.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "shell/rules/rights.h"
#include "tests/support/club_sql.h"
#include "tests/support/keys.h"
#include "tests/support/screens.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/banks/rules/bank_tables.h"

using namespace rz;

namespace {

const QDate kToday(2026, 2, 10);
const QString kYear = QStringLiteral("2026");

using rz::test::run;
using rz::test::val;

// A new record typed on its table screen as a user does it: "Inserir", the code, then Enter
// through every field, the values given typed into their fields and the others left as the
// screen proposes them. Empty when the record was saved, else the field that refused and what it
// said.
QString typeNewRecord(tables::RefTableScreen *s, const QString &code, const QMap<QString, QString> &values)
{
    std::unique_ptr<tables::RefTableScreen> owned(s);
    ui::Messages::Script *msgs = ui::Messages::script();
    s->show();
    if (!QTest::qWaitForWindowExposed(s))
        return QStringLiteral("%1 not shown").arg(s->objectName());
    test::settle();
    s->botInserir()->click();
    test::settle();
    msgs->clear();
    test::type(s->editCodigo(), code);
    for (int step = 0; step < 80 && s->state() != tables::RefTableScreen::State::Browsing; ++step) {
        QWidget *at = test::focused();
        if (!msgs->shown.isEmpty() || msgs->beeps)
            return QStringLiteral("%1: %2").arg(at ? at->objectName() : QString(), msgs->last());
        if (!at || !s->isAncestorOf(at))
            return QStringLiteral("the focus left the screen");
        for (auto it = values.begin(); it != values.end(); ++it)
            if (s->fieldWidget(it.key()) == at)
                if (auto *e = qobject_cast<QLineEdit *>(at))
                    e->setText(it.value());
        test::enter();
    }
    if (!msgs->shown.isEmpty() || msgs->beeps)
        return msgs->last();
    return s->state() == tables::RefTableScreen::State::Browsing ? QString() : QStringLiteral("never saved");
}

} // namespace

class TstSetupRoad : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kToday);
        msgs = std::make_unique<test::ScriptedMessages>();
        session::UtilActual = QStringLiteral("SUPER");
        session::CodAplicacao = QStringLiteral("RUDEZO");
        session::NroEmpresa = 1;
        session::setDataTrabalho(kToday);
        db::exec(db::general(), "INSERT INTO UTILIZADORES (NRO, NOM, SUPUTIL, SERIEFAC, ARMZ_FAC, LOGGERAL) VALUES ('SUPER', 'Supervisor', 'S', 1, 1, 'S')");
    }
    void cleanupTestCase()
    {
        msgs.reset();
        dbs.reset();
    }

    void walkTheRoad()
    {
        // 1. Members' tables: situations, admission modes, categories.
        run("INSERT INTO CLB_SITUACAO (CODIGO, SIGLA, DESIGNACAO, ACTIVO, LIMITE) VALUES (1, 'SC', 'Corrente', 'S', 'N'), "
            "(2, 'SD', 'Demitido', 'N', 'N')");
        run("INSERT INTO CLB_MODOSADMISSAO (CODIGO, SIGLA, DESIGNACAO, OBRIGA_SOCIO, REDUZJOIA_SN) VALUES (1, 'PR', 'Proposta', 'N', 'N')");
        run("INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, DESIGNACAO, PAGAJOIA, PERCJOIA, PAGAQUOTA, PERCQUOTA, LIMITE) VALUES "
            "(1, 'EF', 'Efectivo', 'S', 100, 'S', 100, 'N')");
        //    The postal-code chain: country, area, district, postal code.
        run("INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, SIGLA, DESIGNACAO) VALUES (1, 'PT', 'P', 'Portugal')");
        run("INSERT INTO CLB_ZONGEO (CODIGO, SIGLA, DESIGNACAO, CODPAIS) VALUES (1, 'PT', 'Norte', 1)");
        run("INSERT INTO CLB_DIST_PROV_EST (CODIGO, SIGLA, DESIGNACAO, CODIGOAREA) VALUES (1, 'BR', 'Braga', 1)");
        run("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO, CODPAIS, CODIGOAREA) VALUES "
            "(1, '4700-123', 'Braga', 'BR', 1, 1)");
        //    Joining fee and dues: amounts and instalments; the schedule of the members in the file
        //    (none yet: the "Sócios" button makes an empty one, and says so).
        run("INSERT INTO CLB_JOIAS (CODIGO, JOIA_VALOR) VALUES (1, 50)");
        run("INSERT INTO CLB_JOIASPRESTACOES (PREST_NRO, PREST_PERC, PREST_DIAS) VALUES (1, 100, 30)");
        run("INSERT INTO CLB_QUOTAS (CODIGO, QUOTA_VALOR, QUOTA_DIASPAG_APOSVENC) VALUES (1, 120, 30)");
        run("INSERT INTO CLB_QUOTASPRESTACOES (PREST_NRO, PREST_EMIS_DIAMES, PREST_VENC_DIAMES) VALUES (1, '0102', '2802'), "
            "(2, '0108', '3108')");
        QVERIFY(members::DuesSchedule::generate(db::club(), kYear, members::DuesParams::read(db::club())).ok);
        //    Without members the launch has nothing to do, and says why.
        members::accounts::DuesLaunch early(db::club(), kToday);
        QVERIFY(!early.processingDate().isValid());
        QVERIFY2(early.nothingPendingReason().contains(QStringLiteral("Sócios")), qPrintable(early.nothingPendingReason()));
        //    The member parameters.
        run("INSERT INTO CLB_PARAMTABLES (CODIGO, SOC_NOMESOCIO, SOC_CATEGORIA, RECIBO_VIA1) VALUES (1, 'S', 'S', 'ORIGINAL')");

        // 2. Banks: the club's bank, the cash box, their accounts and the movement types.
        for (int b : {1, 900}) {
            run("INSERT INTO BANCOS (CODIGO, NOME, SIGLA, SALDO_RECON) VALUES (:B, :N, :S, 0)",
                {{":B", b}, {":N", b == 900 ? QStringLiteral("Caixa") : QStringLiteral("Banco Um")},
                 {":S", b == 900 ? QStringLiteral("CX") : QStringLiteral("BUM")}});
            run("INSERT INTO BANCOSSALDOS (CODIGO, CLASSIF, SALDO_DESCRI, SALDO_INICIAL, SALDO_ACTUAL, SALDO_PLAFOND) "
                "VALUES (:B, '0', 'Conta', 0, 0, 0)",
                {{":B", b}});
        }
        for (const char *code : {"REC", "DEP"})
            run("INSERT INTO TESTIPOMOV (CODIGO, DESIGNACAO, TIPMOV, CLASSIF, SIGLA, DESCACTIVAR_AUTO, AFECTA_PLAFOND, AFECTA_DEPOSITO) "
                "VALUES (:C, :C, 'R', '0', :C, 'S', 'N', 'N')",
                {{":C", QLatin1String(code)}});

        // The settlement types of step 4 refuse to open before the commercial parameters exist.
        QVERIFY(!treasury::banktables::integraBancos(kYear));

        // 3. Commercial parameters: the year's row as the screen makes it, the current accounts
        //    module and the days in which notices post.
        QVERIFY(commercial::ensureParGer(kYear));
        run("UPDATE PARGER SET TESOURARIA = 'S', BANCOS = 'S', DIASCOB = 30, FCVIA1 = 'ORIGINAL' WHERE ANO = :A", {{":A", kYear}});

        // 4. Now the settlement types open.
        QCOMPARE(treasury::banktables::integraBancos(kYear), std::optional<QString>(QStringLiteral("S")));
        run("INSERT INTO LIQDOCPARAM (CODIGO, SIGLA, CNTDESCRI, DEBCRE, RECIBO, TIPOPAG, TIPOMOV) VALUES "
            "(1, 'NU', 'Numerário', 'C', 'S', 'D', 'REC'), (2, 'CH', 'Cheque', 'C', 'S', 'C', 'REC')");

        // 5. Treasury parameters.
        run("INSERT INTO TESPARGER (CODIGO, NDIAS, TIPOMOV, CATIVONRO) VALUES (1, 15, 'DEP', 0)");

        // 6. Commercial tables in the order the screens ask for them: the customer and supplier
        //    classifications and a payment condition; a family and the VAT rates (an exempt
        //    rate with its precept). Then the final consumer, a supplier and an article, typed on
        //    their screens with the user of the road.
        run("INSERT INTO CLASCLI (CODIGO, DESIGNACAO, SIGLA) VALUES (1, 'Geral', 'GER')");
        run("INSERT INTO CLASFRN (CODIGO, DESIGNACAO, SIGLA) VALUES (1, 'Geral', 'GER')");
        run("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC) VALUES (1, 0, 'N', 'Pronto Pagamento', 0)");
        run("INSERT INTO FAMILIAS (FAMILIA, MARGEMCOM) VALUES ('BAR', 0)");
        run("INSERT INTO IVA (CODIGO, PRCIVA, TIPO, MERCADO, PRECEITO) VALUES (1, 23, 'NOR', 'N', ''), "
            "(2, 0, 'ISE', 'N', 'Artigo 9.º do CIVA')");
        for (const char *program : {"Clientes", "Fornecedores", "Artigos"})
            test::grant(QStringLiteral("RerAre - Tabelas"), QLatin1String(program), QStringLiteral("SSSSSSSSS"), QStringLiteral("SUPER"));
        rights::clearGrants();
        const QString customer = typeNewRecord(commercial::createCustomersScreen(nullptr), QStringLiteral("1"),
                                               {{"NOME", "Consumidor Final"}, {"SIGLA", "CF"}, {"CODPOSTAL", "4700-123"},
                                                {"CLASCLI", "1"}, {"NIF", "999999990"}, {"CNDPGT", "1"}});
        QVERIFY2(customer.isEmpty(), qPrintable(customer));
        const QString supplier = typeNewRecord(commercial::createSuppliersScreen(nullptr), QStringLiteral("1"),
                                               {{"NOME", "Torrefacção do Norte, Lda"}, {"SIGLA", "TN"}, {"CODPOSTAL", "4700-123"},
                                                {"CLASFRN", "1"}, {"NIF", "501234567"}, {"CNDPGT", "1"}});
        QVERIFY2(supplier.isEmpty(), qPrintable(supplier));
        const QString article = typeNewRecord(commercial::createArticlesScreen(nullptr), QStringLiteral("CAFE"),
                                              {{"DESIGNACAO", "Café"}, {"TIPOARTIGO", "3"}, {"UNVENDA", "UN"}, {"FAMILIA", "BAR"},
                                               {"CODIVA", "1"}, {"PRECO1", "0,70"}});
        QVERIFY2(article.isEmpty(), qPrintable(article));
        QCOMPARE(val("SELECT COUNT(*) FROM CLIENTES WHERE CODIGO = 1 AND NIF = '999999990' AND SIGLANIF = 'PT' AND CNDPGT = 1").toInt(), 1);
        QCOMPARE(val("SELECT COUNT(*) FROM FORNECEDORES WHERE CODIGO = 1 AND CLASFRN = 1").toInt(), 1);
        QCOMPARE(val("SELECT COUNT(*) FROM ARTIGOSCLS WHERE CODIGO = 'CAFE' AND FAMILIA = 'BAR' AND CODIVA = 1").toInt(), 1);

        // 7. Current accounts: document types and which type an invoice posts as.
        run("INSERT INTO CCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES "
            "(1, 'Factura', 'FT', 'D', 'S', 'N'), (2, 'N/Crédito', 'NC', 'C', 'S', 'N'), "
            "(11, 'Av.Débito', 'AD', 'D', 'S', 'N'), (12, 'Av.Crédito', 'AC', 'C', 'S', 'N')");
        run("INSERT INTO GTSPARGER (ANO, DESCFACTURA, DESCNCREDITO, DESCAVDEBITO, DESCAVCREDITO) VALUES (:A, 1, 2, 11, 12)",
            {{":A", kYear}});

        // Then: a member admitted with his category has his dues schedule and his joining fee due.
        const members::WorkContext ctx = members::WorkContext::fromSession(db::club());
        const auto admitted = members::MemberFile::admit(db::club(),
                                                          {{"CODIGO", 1}, {"NOMESOCIO", "Ana Sócia"}, {"CATEGORIA", "EF"},
                                                           {"MODOADMISSAO", "PR"}, {"CODPOSTAL", "4700-123"},
                                                           {"DATAADMISSAO", QDate(2026, 1, 5)}},
                                                          ctx);
        QVERIFY2(admitted.ok, qPrintable(admitted.message));
        QVERIFY(admitted.warning.isEmpty());
        QVERIFY(val("SELECT COUNT(*) FROM CLB_SOCIOSQUOTAS WHERE SOCIONRO = 1 AND ANO = '2026'").toInt() > 0);
        QVERIFY(members::MemberFile::joiningFeeDue(db::club(), 1));

        // The dues launch finds the first instalment and charges it.
        members::accounts::DuesLaunch launch(db::club(), kToday);
        const QDate d = launch.processingDate();
        QCOMPARE(d, QDate(2026, 2, 1));
        const auto launched = launch.launch(d);
        QCOMPARE(launched.launched, 1);

        // The first member receipt, in cash, pays it.
        const QList<members::accounts::OpenDocument> open = members::accounts::openDocuments(db::club(), 1);
        QCOMPARE(open.size(), 1);
        members::accounts::Receipt r;
        r.recibo = 20260001;
        r.socio = 1;
        r.datemi = kToday;
        r.tipo = *members::accounts::readSettlementType(db::club(), 1);
        r.banco = members::accounts::kFirstCashBox;
        r.valtot = open.first().valapagar;
        r.payments = {{open.first().key, open.first().valapagar}};
        const bool banks = members::accounts::banksInUse(db::club(), kYear).value_or(false);
        QVERIFY(banks);
        members::accounts::Receipts receipts(db::club(), kToday, banks);
        receipts.start(r.recibo, r.socio, r.datemi, r.valtot);
        const auto closed = receipts.close(r);
        QVERIFY2(closed.messages.isEmpty(), qPrintable(closed.messages.join(QLatin1Char('\n'))));
        QCOMPARE(val("SELECT TOTPAG FROM CLB_CLICOBMAS WHERE SOCIONRO = 1 AND TIPDOC = 'Quota'").toString(), QStringLiteral("S"));
        QVERIFY(closed.tesdocnro > 0);

        // The first invoice, to the final consumer, closed and posted to his account.
        using namespace commercial::sales;
        const SalesSettings settings = readSalesSettings(db::club(), kYear);
        QVERIFY(settings.found);
        SalesNumbering numbering(db::club(), kYear);
        const NumberProposal proposal = numbering.propose(QStringLiteral("1"), 1);
        const AcceptResult accepted = numbering.accept(QStringLiteral("1"), 1, proposal.docnro, kToday);
        QVERIFY(accepted.ok());
        numbering.setDate(accepted.key, kToday, nullptr);
        run("UPDATE FACMOVIM SET CLINRO = 1, CLINOM = 'Consumidor Final', CNDPGT = 1, ISEIVA = 'N', CODPRC = '1', SIGLA = 'PT', "
            "NIF = '999999990' WHERE TIPDOC = '1' AND SERIE = 1 AND DOCNRO = :D",
            {{":D", accepted.key.docnro}});
        SalesLine line;
        line.artigo = QStringLiteral("CAFE");
        line.designacao = QStringLiteral("Café");
        line.quantid = 10;
        line.precovenda = Money8::fromDouble(0.7);
        line.codiva = 1;
        line.prciva = 23;
        SalesLines(db::club(), settings, QStringLiteral("SUPER")).save(accepted.key, line);
        const CloseResult invoice = SalesClosing(db::club(), settings, kToday, QStringLiteral("SUPER")).close({accepted.key});
        QVERIFY2(invoice.messages.isEmpty(), qPrintable(invoice.messages.join(QLatin1Char('\n'))));
        QVERIFY(invoice.posted);
        QCOMPARE(invoice.totals.valtot.toDouble(), 8.61);
        QCOMPARE(val("SELECT VALDOC FROM CLICOBMAS WHERE CLIENTE = 1 AND TIPDOC = 1 AND DOCNRO = :D", {{":D", accepted.key.docnro}})
                     .toDouble(),
                 8.61);
    }
};

RZ_TEST_MAIN(tst_setup_road, TstSetupRoad)
#include "tst_setup_road.moc"
