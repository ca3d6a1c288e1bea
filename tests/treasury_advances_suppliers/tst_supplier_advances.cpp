// Supplier advance payment advices: the numbering shared with the ordinary advices, the advice
// row, the free advance document, the ageing row and the payment movement written together, the
// bank messages by payment kind, a failing posting that leaves nothing written, and an advance paid
// by bill that stays out of TITULOS.
#include <QRegularExpression>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <algorithm>

#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/treasury_advices/fixture.h"
#include "treasury/accounts/rules/advices/advice_deletion.h"
#include "treasury/accounts/rules/advices/advices.h"
#include "treasury/accounts/rules/settlement/settlement.h"
#include "treasury/advances/rules/advance_checks.h"
#include "treasury/advances/rules/supplier_advances.h"

using namespace rz;
using namespace rz::treasury::accounts;
using namespace rz::treasury::advances;
using namespace fx;

namespace {

// The rows of storedRowsOfAdvances below, as the advances have always written them.
const char *const kStoredRows = R"(FRNAVISOPAG
ACTCNT=~|AVISOPAG=20240001|BANCO=1|CHQPRINT=~|CNDPGT=0|CODIVA=2|CONCILIADO=N|DATEMI=2024-06-15|DATVENCLIQ=2024-06-15|DTULTALTER=~|FORNECEDOR=3|LIQDOCDAT=2024-06-15|NROCHQ=ABCDEFGHIJ12345|OBSERV1=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx|OBSERV2=Segunda linha|OPERACAO=~|PRINTE=N|RETENSAO_IRS=~|TESDOCNRO=1|TIPDOCLIQ=1|TIPOAVISO=A|TIPOPAG=C|UTILALTER=~|VALDESC=0|VALIVA=230|VALMER=1230|VALPAG=1230|VALTOT=1230
ACTCNT=~|AVISOPAG=20240002|BANCO=1|CHQPRINT=~|CNDPGT=0|CODIVA=0|CONCILIADO=N|DATEMI=2024-06-15|DATVENCLIQ=2024-06-15|DTULTALTER=~|FORNECEDOR=1|LIQDOCDAT=2024-06-15|NROCHQ=~|OBSERV1=~|OBSERV2=~|OPERACAO=~|PRINTE=N|RETENSAO_IRS=~|TESDOCNRO=0|TIPDOCLIQ=2|TIPOAVISO=A|TIPOPAG=T|UTILALTER=~|VALDESC=0|VALIVA=0|VALMER=100|VALPAG=100|VALTOT=100
ACTCNT=~|AVISOPAG=20240003|BANCO=1|CHQPRINT=~|CNDPGT=0|CODIVA=2|CONCILIADO=N|DATEMI=2024-06-15|DATVENCLIQ=2024-07-30|DTULTALTER=~|FORNECEDOR=2|LIQDOCDAT=2024-06-14|NROCHQ=CH3|OBSERV1=~|OBSERV2=~|OPERACAO=~|PRINTE=N|RETENSAO_IRS=~|TESDOCNRO=2|TIPDOCLIQ=3|TIPOAVISO=A|TIPOPAG=P|UTILALTER=~|VALDESC=0|VALIVA=46.841463419999997|VALMER=250.5|VALPAG=250.5|VALTOT=250.5
FRNCOBMAS
AVISOPAG=0|CNDPGT=1|CNTSIGLA=AD|DATABERTURA=TODAY|DATEMI=2024-06-15|DATPAG=~|DATVENC=2024-06-15|DEBCRE=D|DOCNRO=20240002|DTULTALTER=~|FORNECEDOR=1|FRNNOME=Fornecedor 1|NRDIAS=0|NROPAG=0|OBSERV=~|PREDAT=N|SALDO_N=~|SVALAPAGAR_N=-100|TIPDOC=8|TOTPAG=N|UTILALTER=~|VALAPAGAR_N=100|VALDESC=0|VALDOC=100|VALMER=100
AVISOPAG=0|CNDPGT=1|CNTSIGLA=AD|DATABERTURA=TODAY|DATEMI=2024-06-15|DATPAG=~|DATVENC=2024-06-15|DEBCRE=D|DOCNRO=20240003|DTULTALTER=~|FORNECEDOR=2|FRNNOME=Fornecedor 2|NRDIAS=0|NROPAG=0|OBSERV=~|PREDAT=N|SALDO_N=~|SVALAPAGAR_N=-250.5|TIPDOC=8|TOTPAG=N|UTILALTER=~|VALAPAGAR_N=250.5|VALDESC=0|VALDOC=250.5|VALMER=203.65853659000001
AVISOPAG=0|CNDPGT=1|CNTSIGLA=AD|DATABERTURA=TODAY|DATEMI=2024-06-15|DATPAG=~|DATVENC=2024-06-15|DEBCRE=D|DOCNRO=20240001|DTULTALTER=~|FORNECEDOR=3|FRNNOME=Fornecedor 3|NRDIAS=0|NROPAG=0|OBSERV=~|PREDAT=N|SALDO_N=~|SVALAPAGAR_N=-1230|TIPDOC=8|TOTPAG=N|UTILALTER=~|VALAPAGAR_N=1230|VALDESC=0|VALDOC=1230|VALMER=1000
FRNCOBDET
FRNVALCOB
CODIGO=1|DEB0=-100|DEB120180=0|DEB180=0|DEB3060=0|DEB30=0|DEB6090=0|DEB90120=0|PREDAT=0|TITULOS=0
CODIGO=2|DEB0=-250.5|DEB120180=0|DEB180=0|DEB3060=0|DEB30=0|DEB6090=0|DEB90120=0|PREDAT=250.5|TITULOS=0
CODIGO=3|DEB0=-1230|DEB120180=0|DEB180=0|DEB3060=0|DEB30=0|DEB6090=0|DEB90120=0|PREDAT=0|TITULOS=0
TESMOVIM
ACTCNT=~|ANO=2024|AUTOMANUAL=A|BANCO=1|CADEIA=1|CATIVADO=N|CATIVONRO=~|CATIV_AUTO=N|CLASS=0|CNTDATDOC=~|CNTDOCNRO=~|DATACATIVO=~|DATAUX=2024-06-15|DATAVALOR=~|DATDOC=2024-06-15|DEBCRE=P|DET_CATIVO=~|DOCAUX=ABCDEFGHIJ12345|DOCNRO=1|ENTIDADE=3|ENTNOME=Fornecedor 3|MES=6|NRDIAS=~|NRO_CAT=~|OPERACAO=~|PERIOD=~|RECONCILIADO=|REFLEX=~|SALDO=-730|TIPOENT=F|TIPOMOV=PAG|TIPOMOVSIGLA=PAG|VALCRE=0|VALDEB=1230|VENCAUX=2024-06-15
ACTCNT=~|ANO=2024|AUTOMANUAL=A|BANCO=1|CADEIA=2|CATIVADO=S|CATIVONRO=~|CATIV_AUTO=N|CLASS=0|CNTDATDOC=~|CNTDOCNRO=~|DATACATIVO=~|DATAUX=2024-06-14|DATAVALOR=~|DATDOC=2024-06-15|DEBCRE=P|DET_CATIVO=~|DOCAUX=CH3|DOCNRO=2|ENTIDADE=2|ENTNOME=Fornecedor 2|MES=6|NRDIAS=~|NRO_CAT=~|OPERACAO=~|PERIOD=~|RECONCILIADO=|REFLEX=~|SALDO=0|TIPOENT=F|TIPOMOV=PAG|TIPOMOVSIGLA=PAG|VALCRE=0|VALDEB=250.5|VENCAUX=2024-07-30
BANCOSSALDOS
CARGO=~|CLASSIF=0|CODIGO=1|DATABE=~|EMAIL=~|GESTORCONTA=~|NIB=~|SALDO_ACTUAL=-730|SALDO_DESCRI=Conta|SALDO_INICIAL=500|SALDO_PLAFOND=0|SWIFT=~|TELEMOVEL=~
BANCOS
AGENCIA=~|CODIGO=1|CODPOSTAL=~|FAX=~|MORADA1=~|MORADA2=~|NOME=Banco Um|PAIS=~|SALDO_DISPONIVEL=~|SALDO_PLAFOND=~|SALDO_RECON=0|SIGLA=BUM|TELCODZONA=~|TELEFONE1=~|TELEFONE2=~
TESCONTADOR
CODIGO=1|ULTDOCNRO=2)";

// Builds an advance to supplier 3 dated kToday, without writing it. The settlement type is read
// through the rules, but the VAT code is taken as given and its rate comes straight from the IVA
// table, so a test can set up a bad advance without being stopped by the field checks.
SupplierAdvance advance(int avisopag, int tipo, double valor, int banco, int codiva = 0)
{
    SupplierAdvances as(club(), kToday, true);
    SupplierAdvance a;
    a.avisopag = avisopag;
    a.datemi = kToday;
    a.fornecedor = 3;
    // Called outside the assertion because it fills a.tipo, which would otherwise stay empty where
    // Q_ASSERT is compiled out.
    const QString refused = as.checkSettlementType(QString::number(tipo), &a.tipo);
    Q_ASSERT(refused.isEmpty());
    a.nrochq = QStringLiteral("CH%1").arg(avisopag % 1000);
    a.liqdocdat = a.datvencliq = kToday;
    a.valtot = Money8::fromDouble(valor);
    a.banco = banco;
    if (codiva) {
        a.codiva = codiva;
        a.rate = val("SELECT PRCIVA FROM IVA WHERE CODIGO = :C", {{":C", codiva}}).toDouble();
    }
    return a;
}

// Reserves the advice number in the 2024 series and then saves under it. With banks false no
// payment movement is posted and the result has tesdocnro 0.
SupplierAdvanceSaved save(const SupplierAdvance &a, bool banks = true)
{
    SettlementNumbering(club(), NumberSeries::Advices).reserve(a.avisopag, a.datemi, 2024);
    return SupplierAdvances(club(), kToday, banks).save(a);
}

// Every column of every row the advances may touch, one "COLUMN=value" list per row with the
// columns in name order, the same text on both backends: NULL is "~", dates and moments in ISO
// form, today's date (the document's opening date, change stamps) as "TODAY".
QString storedRows()
{
    // Each query has an explicit order, because the rows are compared by position and a database
    // promises none without it.
    const QStringList reads = {
        "SELECT * FROM FRNAVISOPAG ORDER BY AVISOPAG", "SELECT * FROM FRNCOBMAS ORDER BY FORNECEDOR, TIPDOC, DOCNRO",
        "SELECT * FROM FRNCOBDET ORDER BY FORNECEDOR, TIPDOC, DOCNRO, DETAIL", "SELECT * FROM FRNVALCOB ORDER BY CODIGO",
        "SELECT * FROM TESMOVIM ORDER BY DOCNRO", "SELECT * FROM BANCOSSALDOS ORDER BY CODIGO, CLASSIF",
        "SELECT * FROM BANCOS ORDER BY CODIGO", "SELECT * FROM TESCONTADOR ORDER BY CODIGO"};
    QStringList out;
    for (const QString &sql : reads) {
        // Fields are counted from 0, so the fourth word of "SELECT * FROM FRNAVISOPAG ORDER BY
        // ..." is the table name. It is written even when the table has no rows, as FRNCOBDET
        // shows in the expected text.
        out << sql.section(QLatin1Char(' '), 3, 3);
        QSqlQuery q = db::exec(club(), sql);
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i) {
                const QVariant v = q.value(i);
                // NULL and an empty text stay distinct, "~" against nothing after the equals sign.
                // A date and time at midnight is written as a plain date, so a date column reads
                // the same whichever type the backend returns. Doubles get 17 significant digits,
                // enough to tell any two apart, hence 46.841463419999997.
                QString text;
                if (v.isNull())
                    text = QStringLiteral("~");
                else if (v.typeId() == QMetaType::QDateTime && v.toDateTime().time() == QTime(0, 0))
                    text = v.toDateTime().date().toString(Qt::ISODate);
                else if (v.typeId() == QMetaType::QDateTime)
                    text = v.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
                else if (v.typeId() == QMetaType::QDate)
                    text = v.toDate().toString(Qt::ISODate);
                else if (v.typeId() == QMetaType::Double)
                    text = QString::number(v.toDouble(), 'g', 17);
                else
                    text = v.toString();
                // Column names are put in capitals because the backends may report them in
                // different case.
                row << q.record().fieldName(i).toUpper() + QLatin1Char('=') + text;
            }
            // Sorted by name, so the order in which the columns were created does not matter.
            std::sort(row.begin(), row.end());
            out << row.join(QLatin1Char('|'));
        }
    }
    // Matches the date of the real clock with or without a time after it. The fixture's kToday is
    // the fixed 2024-06-15 and stays in the text as it is, so the dates that the rules take from
    // kToday are still compared.
    static const QRegularExpression today(QRegularExpression::escape(QDate::currentDate().toString(Qt::ISODate)) +
                                          QStringLiteral("(T\\d\\d:\\d\\d:\\d\\d(\\.\\d+)?)?"));
    return out.join(QLatin1Char('\n')).replace(today, QStringLiteral("TODAY"));
}

} // namespace

// The databases are shared by the whole class, and init resets the fixture before each test and
// then adds what advances need. Tests can therefore drop parameters or the bank's account without
// putting them back.
class TstSupplierAdvances : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(true, kToday); }
    void init()
    {
        reset();
        run("DELETE FROM IVA");
        run("INSERT INTO IVA (CODIGO, PRCIVA) VALUES (2, 23)");
        // Document type 8 is the advance: a debit on the supplier side. It has to exist and
        // DESCADIANT has to point to it before an advance can be saved, so both are set after the
        // reset.
        run("INSERT INTO FCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (8, 'Adiantamento', 'AD', 'D', 'N', 'N')");
        run("UPDATE GTSFRNPARGER SET DESCADIANT = 8");
    }

    // Breaks one parameter at a time and expects its own message, then tries the field checks on
    // codes that are out of range, unknown and good.
    void parametersAndChecks()
    {
        QString why;
        QVERIFY(SupplierAdvances::parameters(club(), "2024", &why));
        // 0 means that no advance type was chosen, and 44 below is a chosen type that does not
        // exist; the two have different messages.
        run("UPDATE GTSFRNPARGER SET DESCADIANT = 0");
        QVERIFY(!SupplierAdvances::parameters(club(), "2024", &why));
        QCOMPARE(why, QStringLiteral("Parâmetros Gerais (Adiantamentos) não estão definidos !!!"));
        run("UPDATE GTSFRNPARGER SET DESCADIANT = 44");
        QVERIFY(!SupplierAdvances::parameters(club(), "2024", &why));
        QCOMPARE(why, QStringLiteral("Parametrização de Adiantamentos Inexistente !!!"));
        // Restored before PARGER is deleted, so that the last refusal can only be about PARGER.
        run("UPDATE GTSFRNPARGER SET DESCADIANT = 8");
        run("DELETE FROM PARGER");
        QVERIFY(!SupplierAdvances::parameters(club(), "2024", &why));
        QCOMPARE(why, QStringLiteral("Parâmetros Gerais (Facturação) não estão definidos !!!"));

        SupplierAdvances as(club(), kToday, true);
        int code = 0;
        // Two different refusals: 0 is not a supplier code at all, while 9 is a possible code with
        // no supplier behind it.
        QCOMPARE(as.checkSupplier("0", &code), QStringLiteral("Fornecedor Inválido ..."));
        QCOMPARE(as.checkSupplier("9", &code), QStringLiteral("Fornecedor Inexistente ..."));
        QVERIFY(as.checkSupplier("3", &code).isEmpty());
        SupplierSettlementType t;
        QCOMPARE(as.checkSettlementType("0", &t), QStringLiteral("DIGITE DE [1] a [999]"));
        QCOMPARE(as.checkSettlementType("77", &t), QStringLiteral("CÓDIGO DE MOVIMENTO INEXISTENTE ... <ENTER>"));
        int banco = 0;
        // An empty bank is refused for all three payment kinds, but the wording follows the kind:
        // T for a transfer, F for factoring, and the general message for a cheque, C.
        QCOMPARE(as.checkBank("T", "", &banco), QStringLiteral("Tem de inserir o Banco de onde vai fazer a transferência ..."));
        QCOMPARE(as.checkBank("F", "", &banco), QStringLiteral("Tem de inserir o Banco para Factoring ..."));
        QCOMPARE(as.checkBank("C", "", &banco), QStringLiteral("Código do Banco Inválido ..."));
        QCOMPARE(as.checkBank("C", "4", &banco), QStringLiteral("Banco Inexistente ..."));
        QVERIFY(as.checkBank("C", "1", &banco).isEmpty());
    }

    // A negative value is refused with the screen's message (not the ceiling's), nothing written.
    void negativeValueRefused()
    {
        Money4 v;
        QCOMPARE(AdvanceChecks::checkValue("-0,01", &v), QStringLiteral("O valor não pode ser negativo ... <Enter>"));
        SettlementNumbering(club(), NumberSeries::Advices).reserve(20240001, kToday, 2024);
        // Taken once the number is reserved, and over all columns of the tables concerned, so even
        // a changed counter or stamp would show after the refused save.
        const QString before = storedRows();
        // Stays empty if the save goes through, and the comparison below then fails.
        QString message;
        try {
            // advance() does not check the value, so -0.01 gets as far as save, which has to
            // refuse it by itself.
            SupplierAdvances(club(), kToday, true).save(advance(20240001, 1, -0.01, 1));
        } catch (const SettlementError &e) {
            message = e.message;
        }
        QCOMPARE(message, QStringLiteral("O valor não pode ser negativo ... <Enter>"));
        QCOMPARE(storedRows(), before);
    }

    // Follows a payment of 1230 with 23 % VAT included: 1230 / 1.23 = 1000 net and 230 of VAT. The
    // advice keeps the gross value as merchandise and the document the net one. A second advance
    // then shows what changes when the banks are not in use.
    void savedWithVatAndPosted()
    {
        SettlementNumbering n(club(), NumberSeries::Advices);
        QCOMPARE(n.propose(2024), 20240001);
        const SupplierAdvanceSaved r = save(advance(20240001, 1, 1230, 1, 2));
        QVERIFY(r.tesdocnro > 0);
        QCOMPARE(n.propose(2024), 20240002);   // one series with the ordinary advices
        QCOMPARE(advice(20240001, "TIPOAVISO"), QStringLiteral("A"));
        QCOMPARE(advice(20240001, "CONCILIADO"), QStringLiteral("N"));
        for (const char *c : {"VALTOT", "VALMER", "VALPAG"})
            QCOMPARE(advice(20240001, QLatin1String(c)).toDouble(), 1230.0);
        QVERIFY(qAbs(advice(20240001, "VALIVA").toDouble() - 230) < 1e-9);
        QCOMPARE(advice(20240001, "TESDOCNRO").toInt(), r.tesdocnro);
        QCOMPARE(val("SELECT VALDEB FROM TESMOVIM WHERE DOCNRO = :D", {{":D", r.tesdocnro}}).toDouble(), 1230.0);
        QCOMPARE(val("SELECT TIPOENT FROM TESMOVIM WHERE DOCNRO = :D", {{":D", r.tesdocnro}}).toString(), QStringLiteral("F"));
        // The account opens at 500 and ends at -730, so a payment larger than the balance is still
        // posted.
        QCOMPARE(val("SELECT SALDO_ACTUAL FROM BANCOSSALDOS WHERE CODIGO = 1").toDouble(), 500.0 - 1230);
        QVERIFY(qAbs(val("SELECT VALMER FROM FRNCOBMAS WHERE DOCNRO = 20240001").toDouble() - 1000) < 1e-9);
        // The whole 1230 is still available on the advance document, VAT included, although its
        // merchandise is the net 1000.
        QCOMPARE(val("SELECT VALAPAGAR_N FROM FRNCOBMAS WHERE DOCNRO = 20240001").toDouble(), 1230.0);
        QCOMPARE(val("SELECT TIPDOC FROM FRNCOBMAS WHERE DOCNRO = 20240001").toInt(), 8);
        QCOMPARE(val("SELECT DEB0 FROM FRNVALCOB WHERE CODIGO = 3").toDouble(), -1230.0);

        // Banks not in use: no movement, TESDOCNRO 0.
        const int movements = count("TESMOVIM");
        // The number of movements stays the same, but the advance itself is still written.
        QCOMPARE(save(advance(20240002, 2, 100, 1), false).tesdocnro, 0);
        QCOMPARE(count("TESMOVIM"), movements);
        QCOMPARE(advice(20240002, "TESDOCNRO").toInt(), 0);
        // The ageing does not depend on the bank side: both advances count, 1230 + 100 = 1330.
        QCOMPARE(val("SELECT DEB0 FROM FRNVALCOB WHERE CODIGO = 3").toDouble(), -1330.0);
    }

    // Every row a run of advances writes, compared whole: advices, documents, ageing rows, bank
    // movements, balances and counters. A cheque with VAT, a 15-character document number and
    // full observation lines; a transfer with banks not in use; a post-dated cheque.
    void storedRowsOfAdvances()
    {
        run("DELETE FROM TESCONTADOR");   // movements numbered from 1 whatever ran before
        // The post-dated cheque, payment kind P, is added here because this test needs a type 3.
        // In the expected rows its movement is held (CATIVADO is S) and the bank balance stays at
        // -730.
        run("INSERT INTO FLIQDOCPARAM (CODIGO, SIGLA, CNTDESCRI, DEBCRE, TIPOPAG, TIPOMOV) VALUES (3, 'CP', 'Cheque Pré', 'D', 'P', 'PAG')");
        SupplierAdvance a = advance(20240001, 1, 1230, 1, 2);
        // Exactly fifteen characters, and eighty on the first observation line below, so a column
        // or parameter that cut either short would show in the rows.
        a.nrochq = QStringLiteral("ABCDEFGHIJ12345");
        a.observ1 = QString(80, QLatin1Char('x'));
        a.observ2 = QStringLiteral("Segunda linha");
        save(a);
        SupplierAdvance b = advance(20240002, 2, 100, 1);
        // Each of the three advances goes to a different supplier, so each gets an ageing row of
        // its own and their values do not mix.
        b.fornecedor = 1;
        // An empty document number is expected to be stored as NULL, shown as "~".
        b.nrochq.clear();
        save(b, false);
        // 250.5 at 23 % does not divide evenly: the net is 203.65853659 and the VAT 46.84146342,
        // so the expected rows also fix the rounding to eight decimals.
        SupplierAdvance c = advance(20240003, 3, 250.5, 1, 2);
        c.fornecedor = 2;
        // Document date and due date are set apart from the advice date, so that swapped columns
        // would be noticed. Forty-five days after 2024-06-15 is 2024-07-30.
        c.liqdocdat = kToday.addDays(-1);
        c.datvencliq = kToday.addDays(45);
        save(c);
        const QStringList rows = storedRows().split(QLatin1Char('\n'));
        const QStringList expected = QString::fromUtf8(kStoredRows).split(QLatin1Char('\n'));
        // Compares row by row before the sizes, so a failure shows the first row that differs. The
        // shorter length bounds the loop, and the check after it catches missing or extra rows.
        for (qsizetype i = 0; i < std::min(rows.size(), expected.size()); ++i)
            QCOMPARE(rows.at(i), expected.at(i));
        QCOMPARE(rows.size(), expected.size());
    }

    // An advance counts only in its date bucket: paid by a bill not yet due it adds nothing to
    // TITULOS (an ordinary advice by bill does), and its deletion takes nothing off.
    void billAdvanceStaysOutOfTitulos()
    {
        // Payment kind L is the bill. The ordinary advice further down uses the same type and the
        // same due date, so that being an advance is what sets the two apart.
        run("INSERT INTO FLIQDOCPARAM (CODIGO, SIGLA, CNTDESCRI, DEBCRE, TIPOPAG, TIPOMOV) VALUES (4, 'LT', 'Letra', 'D', 'L', 'PAG')");
        SupplierAdvance a = advance(20240001, 4, 250, 1);
        a.datvencliq = kToday.addDays(60);
        save(a, false);
        const QString titulos = QStringLiteral("SELECT COALESCE(TITULOS, 0) FROM FRNVALCOB WHERE CODIGO = 3");
        QCOMPARE(val("SELECT DEB0 FROM FRNVALCOB WHERE CODIGO = 3").toDouble(), -250.0);
        QCOMPARE(val(titulos).toDouble(), 0.0);
        QCOMPARE(val("SELECT COALESCE(PREDAT, 0) FROM FRNVALCOB WHERE CODIGO = 3").toDouble(), 0.0);

        // An ordinary document to be paid by bill, for comparison. It is picked below by its
        // number, 10, because the supplier also has the free advance.
        document(3, 1, 10, 100);
        // The settlement takes the supplier policy and is begun before anything is applied to it;
        // the open documents are then read under that same policy.
        Liquidacao liq(SettlementPolicy::supplier(0));
        liq.begin();
        for (const OpenDocument &d : readOpenDocuments(club(), liq.policy(), 3))
            if (d.key.docnro == 10)
                QVERIFY(liq.apply(d, Money8::fromDouble(100), Money8()).ok);
        AdviceHeader h;
        h.avisopag = 20240002;
        h.datemi = h.liqdocdat = kToday;
        h.datvencliq = kToday.addDays(60);
        h.fornecedor = 3;
        // Dereferenced without a test because type 4 was inserted at the start of this test.
        h.tipo = *readSupplierSettlementType(club(), 4);
        h.banco = 1;
        // The ordinary advice takes the next number of the same series, and it is reserved before
        // the close just as it is before saving an advance.
        SettlementNumbering(club(), NumberSeries::Advices).reserve(20240002, kToday, 2024);
        Advices(club(), kToday).close(h, liq, false);
        QCOMPARE(val(titulos).toDouble(), 100.0);

        // The last argument asks for the deletion of an advance. The 250 must leave DEB0 but not
        // TITULOS, which would drop to -150 if the advance were taken off it too.
        const AdviceDeletionResult res = AdviceDeletion(club(), kToday).remove(*AdviceDeletion::find(club(), 20240001), true);
        QVERIFY2(res.deleted, qPrintable(res.messages.join(QLatin1Char(' '))));
        QCOMPARE(val(titulos).toDouble(), 100.0);
        QCOMPARE(val("SELECT DEB0 FROM FRNVALCOB WHERE CODIGO = 3").toDouble(), 0.0);
    }

    // The advice, the document and the ageing row must go back together when the bank side refuses
    // the payment.
    void failingPostingWritesNothing()
    {
        SettlementNumbering(club(), NumberSeries::Advices).reserve(20240001, kToday, 2024);
        run("DELETE FROM BANCOSSALDOS");   // the bank's account is gone: the posting is refused
        // Taken after both the reservation and the deleted account, so the failed save is the one
        // thing between the two texts.
        const QString before = snapshot();
        QVERIFY_THROWS_EXCEPTION(SettlementError, SupplierAdvances(club(), kToday, true).save(advance(20240001, 1, 50, 1)));
        QCOMPARE(snapshot(), before);
        QCOMPARE(count("FRNCOBMAS"), 0);
        // The number outlives the failure, so the same advance can be tried again without taking
        // another.
        QVERIFY(SettlementNumbering(club(), NumberSeries::Advices).reserved(20240001));
    }
};

// The moc output is included after the class because its Q_OBJECT class is defined in a .cpp and
// not in a header.
RZ_TEST_MAIN(tst_supplier_advances, TstSupplierAdvances)
#include "tst_supplier_advances.moc"
