// Supplier cheques: which advices get one, the pages of three from the start position, what each
// cheque shows where (read from the laid-out pages), the numbering written only once printed,
// the claim that keeps two workstations off the same advice, and reprints keeping the old number.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "tests/support/club_sql.h"
#include "tests/support/keys.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"
#include "treasury/accounts/rules/cheques_letters/amount_in_words.h"
#include "treasury/accounts/rules/cheques_letters/cheques.h"
#include "treasury/accounts/screens/cheques_letters/cheque_issue.h"
#include "treasury/accounts/screens/cheques_letters/cheque_print.h"
#include "treasury/accounts/screens/cheques_letters/issued_cheques.h"
#include "treasury/accounts/screens/cheques_letters/issued_cheques_print.h"

using namespace rz;
using namespace rz::treasury::accounts;

namespace {
const QDate kToday(2026, 12, 14);
using rz::test::club;
using rz::test::run;
using rz::test::val;

void advice(int aviso, int frn, double valor, const QString &tipopag = QStringLiteral("C"), const QString &printed = QStringLiteral("N"),
            const QString &nrochq = QString(), const QDate &venc = QDate(2011, 3, 5))
{
    run("INSERT INTO FRNAVISOPAG (AVISOPAG, FORNECEDOR, DATEMI, VALTOT, TIPOPAG, CHQPRINT, NROCHQ, DATVENCLIQ, TIPDOCLIQ) "
        "VALUES (:A, :F, :D, :V, :T, :P, :N, :VC, 201)",
        {{":A", aviso}, {":F", frn}, {":D", kToday}, {":V", valor}, {":T", tipopag}, {":P", printed},
         {":N", nrochq.isNull() ? QVariant() : QVariant(nrochq)}, {":VC", venc}});
}

ChequeSelection today()
{
    ChequeSelection s;
    s.dataDe = s.dataAte = kToday;
    return s;
}

// The text printed at a band position (mm from the band's corner) on a page, margins applied.
QString at(const report::Document &doc, int page, double left, double top, double x, double y)
{
    for (const report::PageItem &it : doc.itemsOf(page))
        if (it.kind == report::PageItem::Text && std::abs(it.rect.left() - (left + x)) < 0.01
            && std::abs(it.rect.top() - (top + y)) < 0.01)
            return it.text;
    return QString();
}

QString flag(int aviso) { return val("SELECT CHQPRINT FROM FRNAVISOPAG WHERE AVISOPAG = :A", {{":A", aviso}}).toString(); }
QString number(int aviso) { return val("SELECT NROCHQ FROM FRNAVISOPAG WHERE AVISOPAG = :A", {{":A", aviso}}).toString(); }
int queued() { return val("SELECT COUNT(*) FROM CHEQIMPR").toInt(); }

const double kDigitLeft[8] = {79.64, 84.93, 90.49, 96.31, 102.13, 107.95, 113.77, 119.59};
const double kDateLeft[8] = {90.49, 96.31, 102.13, 107.95, 113.77, 119.59, 126.47, 131.76};
const double kBoxTop[3] = {19.84, 105.83, 190.50};
const double kDateTop[3] = {38.10, 124.09, 208.76};
const double kPayeeTop[3] = {45.77, 130.97, 217.49};
const double kWordsTop[3] = {52.92, 138.11, 224.63};
} // namespace

class TstCheques : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kToday);
        session::UtilActual = QStringLiteral("ANA");
        session::setDataTrabalho(kToday);
        session::LocalidadeEmpresa = QStringLiteral("Lisboa");
        run("INSERT INTO FORNECEDORES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (5, 'Armazém Norte', 'NORTE', 1), "
            "(6, 'Adega Sul', 'SUL', 1)");
    }
    void init()
    {
        chequePreviewAnswer = nullptr;
        run("DELETE FROM FRNAVISOPAG");
        run("DELETE FROM CHEQIMPR");
        run("DELETE FROM CHEQHIST");
    }

    // Five advices from start position 2: the first sheet holds two cheques from the top (the
    // bottom one blank), the second the other three. Margins with decimals move every item.
    void pagesFromStartPosition()
    {
        for (int i = 1; i <= 5; ++i)
            advice(i, i % 2 ? 5 : 6, 10.0 * i);
        const ChequeRun r = Cheques::start(club(), QStringLiteral("ANA"), today(), QStringLiteral("1000"), 2);
        QCOMPARE(r.pages.size(), 2);
        QCOMPARE(r.pages.at(0), (ChequePage{1, 2, 0}));
        QCOMPARE(r.pages.at(1), (ChequePage{3, 4, 5}));
        QCOMPARE(Cheques::paginate({7}, 3), (QVector<ChequePage>{{7, 0, 0}}));
        QCOMPARE(Cheques::paginate({1, 2, 3, 4}, 1), (QVector<ChequePage>{{1, 2, 3}, {4, 0, 0}}));

        const double L = 12.5, T = 7.25;
        const report::Document doc =
            chequeForm(Cheques::printRows(club(), QStringLiteral("ANA"), QStringLiteral("1000"), QStringLiteral("Lisboa")), L, T)
                ->layout();
        QCOMPARE(doc.pageCount(), 2);
        QCOMPARE(at(doc, 0, L, T, 4.23, kPayeeTop[0]), QStringLiteral("Armazém Norte"));
        QCOMPARE(at(doc, 0, L, T, 4.23, kPayeeTop[1]), QStringLiteral("Adega Sul"));
        QCOMPARE(at(doc, 0, L, T, 4.23, kPayeeTop[2]), QString());
        QCOMPARE(at(doc, 0, L, T, 84.67, 115.36), QStringLiteral("Lisboa"));
        QCOMPARE(at(doc, 0, L, T, 86.78, 200.03), QString());
        QCOMPARE(at(doc, 1, L, T, 86.78, 200.03), QStringLiteral("Lisboa"));
        QCOMPARE(at(doc, 1, L, T, 4.23, kWordsTop[2]), ExtensoRout(Money8::fromDouble(50)));
        Cheques::finish(club(), r, false);
    }

    // Integer boxes, cents boxes and date boxes as printed, for each cheque of a sheet.
    void boxes_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("cents");
        QTest::newRow("1 234.50") << 1234.50 << "----1234" << "50";
        QTest::newRow("0.07") << 0.07 << "-------0" << "07";
        QTest::newRow("12 345 678.00") << 12345678.0 << "12345678" << "00";
        QTest::newRow("100 000 000.00") << 100000000.0 << "" << "00";
        QTest::newRow("250 000 000.10") << 250000000.10 << "" << "10";
    }
    void boxes()
    {
        QFETCH(double, valor);
        QFETCH(QString, digits);
        QFETCH(QString, cents);
        for (int i = 1; i <= 3; ++i)
            advice(i, 5, valor);
        const ChequeRun r = Cheques::start(club(), QStringLiteral("ANA"), today(), QStringLiteral("1"), 1);
        const report::Document doc =
            chequeForm(Cheques::printRows(club(), QStringLiteral("ANA"), QStringLiteral("1"), QStringLiteral("Lisboa")), 1, 0)->layout();
        QCOMPARE(doc.pageCount(), 1);
        for (int k = 0; k < 3; ++k) {
            QString printed, date;
            for (int i = 0; i < 8; ++i) {
                printed += at(doc, 0, 1, 0, kDigitLeft[i], kBoxTop[k]);
                date += at(doc, 0, 1, 0, kDateLeft[i], kDateTop[k]);
            }
            QCOMPARE(printed, digits);
            QCOMPARE(at(doc, 0, 1, 0, 125.68, kBoxTop[k]) + at(doc, 0, 1, 0, 131.50, kBoxTop[k]), cents);
            QCOMPARE(date, QStringLiteral("20110305"));
            QCOMPARE(at(doc, 0, 1, 0, 4.23, kWordsTop[k]), ExtensoRout(Money8::fromDouble(valor)));
        }
        Cheques::finish(club(), r, false);
    }

    // Numbers and the printed flag are written only when the pages went out; otherwise the
    // advices are as before and can be printed again.
    void numberedOnlyWhenPrinted()
    {
        advice(1, 5, 10);
        advice(2, 5, 20, QStringLiteral("C"), QStringLiteral("N"), QStringLiteral("777"));   // number typed on the advice
        advice(3, 6, 30);
        advice(4, 6, 40, QStringLiteral("T"));   // paid by transfer: no cheque
        QCOMPARE(Cheques::list(club(), today()).size(), 3);

        ChequeRun r = Cheques::start(club(), QStringLiteral("ANA"), today(), QStringLiteral("1000"), 1);
        QCOMPARE(r.cheques.size(), 3);
        QCOMPARE(number(1), QString());
        Cheques::finish(club(), r, false);
        QCOMPARE(flag(1), QStringLiteral("N"));
        QCOMPARE(number(2), QStringLiteral("777"));
        QCOMPARE(queued(), 0);
        QCOMPARE(val("SELECT COUNT(*) FROM CHEQHIST").toInt(), 0);

        // Printed through the preview this time.
        chequePreviewAnswer = [](const report::Document &d) { return d.pageCount() == 1; };
        r = Cheques::start(club(), QStringLiteral("ANA"), today(), QStringLiteral("1000"), 1);
        QVERIFY(printChequeRun(nullptr, r, 1, 0));
        QCOMPARE((QStringList{number(1), number(2), number(3), number(4)}), (QStringList{"1000", "1001", "1002", ""}));
        QCOMPARE((QStringList{flag(1), flag(2), flag(3), flag(4)}), (QStringList{"S", "S", "S", "N"}));
        QCOMPARE(queued(), 0);
        QCOMPARE(val("SELECT COUNT(*) FROM CHEQHIST WHERE AVISOPAG = 2").toInt(), 2);   // 777 and 1001
        QVERIFY(Cheques::list(club(), today()).isEmpty());

        // A reprint gives new numbers; the old ones stay in the history.
        ChequeSelection again = today();
        again.reimpressao = true;
        again.avisoDe = again.avisoAte = 3;
        r = Cheques::start(club(), QStringLiteral("ANA"), again, QStringLiteral("2000"), 1);
        QVERIFY(printChequeRun(nullptr, r, 1, 0));
        QCOMPARE(number(3), QStringLiteral("2000"));
        QCOMPARE(val("SELECT COUNT(*) FROM CHEQHIST WHERE AVISOPAG = 3 AND NROCHQ IN ('1002', '2000')").toInt(), 2);
        QCOMPARE(flag(3), QStringLiteral("S"));
    }

    // While one workstation's cheques are in its preview, another sees and claims none of them;
    // each user's pages are their own.
    void twoWorkstations()
    {
        advice(1, 5, 10);
        advice(2, 5, 20);
        const ChequeRun ana = Cheques::start(club(), QStringLiteral("ANA"), today(), QStringLiteral("100"), 1);
        QVERIFY(Cheques::list(club(), today()).isEmpty());
        const ChequeRun rui = Cheques::start(club(), QStringLiteral("RUI"), today(), QStringLiteral("500"), 1);
        QVERIFY(rui.isEmpty());
        QCOMPARE(rui.busy, 2);
        QVERIFY(Cheques::printRows(club(), QStringLiteral("RUI"), QStringLiteral("100"), QString()).isEmpty());
        Cheques::finish(club(), rui, true);
        Cheques::finish(club(), ana, true);
        QCOMPARE(number(1), QStringLiteral("100"));
        QCOMPARE(number(2), QStringLiteral("101"));

        // A run that never ended is given back when its user starts the next one.
        advice(3, 5, 30);
        Cheques::start(club(), QStringLiteral("ANA"), today(), QStringLiteral("200"), 1);
        QCOMPARE(flag(3), QStringLiteral("P"));
        const ChequeRun next = Cheques::start(club(), QStringLiteral("ANA"), today(), QStringLiteral("300"), 1);
        QCOMPARE(next.cheques.size(), 1);
        Cheques::finish(club(), next, true);
        QCOMPARE(number(3), QStringLiteral("300"));
    }

    // Post-dated cheques get their cheque like ordinary ones (the cheque carries the payment's due
    // date); transfers and cash none.
    void postDatedChequesOffered()
    {
        advice(1, 5, 10, QStringLiteral("P"), QStringLiteral("N"), QString(), QDate(2027, 2, 1));
        advice(2, 5, 20, QStringLiteral("C"));
        advice(3, 5, 30, QStringLiteral("T"));
        advice(4, 5, 40, QStringLiteral("D"));
        QList<int> listed;
        for (const ChequeAdvice &a : Cheques::list(club(), today()))
            listed << a.aviso;
        QCOMPARE(listed, (QList<int>{1, 2}));
        chequePreviewAnswer = [](const report::Document &) { return true; };
        const ChequeRun r = Cheques::start(club(), QStringLiteral("ANA"), today(), QStringLiteral("40"), 1);
        QCOMPARE(r.cheques.size(), 2);
        const report::Document doc =
            chequeForm(Cheques::printRows(club(), QStringLiteral("ANA"), QStringLiteral("40"), QStringLiteral("Lisboa")), 1, 0)->layout();
        QString date;
        for (int i = 0; i < 8; ++i)
            date += at(doc, 0, 1, 0, kDateLeft[i], kDateTop[0]);
        QCOMPARE(date, QStringLiteral("20270201"));
        QVERIFY(printChequeRun(nullptr, r, 1, 0));
        QCOMPARE((QStringList{number(1), number(2), number(3)}), (QStringList{"40", "41", ""}));
        QCOMPARE(flag(1), QStringLiteral("S"));

        // Both are cheques issued: the list shows the post-dated one beside the ordinary one.
        run("DELETE FROM FLIQDOCPARAM");
        run("INSERT INTO FLIQDOCPARAM (CODIGO, CNTDESCRI, TIPOPAG) VALUES (201, 'CGD Cheque', 'C'), (203, 'Chq Pre-Dat', 'P'), "
            "(204, 'Transfer.', 'T')");
        run("UPDATE FRNAVISOPAG SET TIPDOCLIQ = 203 WHERE AVISOPAG = 1");
        run("UPDATE FRNAVISOPAG SET TIPDOCLIQ = 204, NROCHQ = 'TR9' WHERE AVISOPAG = 3");
        QStringList issued;
        QSqlQuery q = db::exec(club(), IssuedCheques::sql(), IssuedCheques::params({1, 999999999, QStringLiteral("%"), kToday, kToday}));
        while (q.next())
            issued << q.value(QStringLiteral("NROCHQ")).toString().trimmed() + QLatin1Char(' ') + q.value(QStringLiteral("CNTDESCRI")).toString();
        QCOMPARE(issued, (QStringList{"40 Chq Pre-Dat", "41 CGD Cheque"}));
    }

    // A cheque number is given once per bank account: a later run typed from a number already
    // given (printed, typed on an advice, or kept in the history) passes over it and says so;
    // another account may give the same number.
    void chequeNumberGivenOnce()
    {
        for (int i = 1; i <= 6; ++i)
            advice(i, 5, 10.0 * i);
        run("UPDATE FRNAVISOPAG SET BANCO = 1");
        run("UPDATE FRNAVISOPAG SET BANCO = 2 WHERE AVISOPAG = 6");
        run("UPDATE FRNAVISOPAG SET NROCHQ = '503' WHERE AVISOPAG = 5");   // typed when it was closed
        run("INSERT INTO CHEQHIST (AVISOPAG, NROCHQ) VALUES (5, '504')");   // a number it carried before
        ChequeSelection first = today();
        first.avisoDe = 1;
        first.avisoAte = 2;
        ChequeRun r = Cheques::start(club(), QStringLiteral("ANA"), first, QStringLiteral("500"), 1);
        QVERIFY(r.skipped.isEmpty());
        Cheques::finish(club(), r, true);
        QCOMPARE((QStringList{number(1), number(2)}), (QStringList{"500", "501"}));

        // Typed from 500 again: 500, 501 (printed), 503 (typed on advice 5) and 504 (its history)
        // are passed over on bank 1; bank 2 has given none of them.
        ChequeSelection second = today();
        second.avisoDe = 3;
        second.avisoAte = 6;
        second.reimpressao = false;
        r = Cheques::start(club(), QStringLiteral("ANA"), second, QStringLiteral("500"), 1);
        QCOMPARE(r.skipped, (QStringList{"500", "501", "503", "504"}));
        Cheques::finish(club(), r, true);
        QCOMPARE((QStringList{number(3), number(4), number(5), number(6)}), (QStringList{"502", "505", "506", "507"}));

        // A run not printed gives its numbers back.
        advice(7, 5, 70);
        run("UPDATE FRNAVISOPAG SET BANCO = 1 WHERE AVISOPAG = 7");
        ChequeSelection third = today();
        third.avisoDe = third.avisoAte = 7;
        r = Cheques::start(club(), QStringLiteral("ANA"), third, QStringLiteral("508"), 1);
        Cheques::finish(club(), r, false);
        r = Cheques::start(club(), QStringLiteral("RUI"), third, QStringLiteral("508"), 1);
        QVERIFY(r.skipped.isEmpty());
        QCOMPARE(r.cheques.first().numero, QStringLiteral("508"));
        Cheques::finish(club(), r, false);
    }

    // Two workstations, each with its own connection, print cheques of one bank account typed
    // from the same number at the same time: every number goes to one advice only. The first
    // run holds its numbers while its pages are in the preview.
    void twoWorkstationsOneChequeBook()
    {
        run("DELETE FROM GTSFRNPARGER");
        run("INSERT INTO GTSFRNPARGER (ANO, LEFTMARG, TOPMARG) VALUES ('2026', 3.5, 2)");
        for (int i = 1; i <= 4; ++i)
            advice(i, i <= 2 ? 5 : 6, 10.0 * i);
        run("UPDATE FRNAVISOPAG SET BANCO = 1");
        {
            const test::OtherConnection other(QStringLiteral("CHEQUES2"));
            ChequeSelection ana = today(), rui = today();
            ana.fornecedor = 5;
            rui.fornecedor = 6;
            const ChequeRun a = Cheques::start(club(), QStringLiteral("ANA"), ana, QStringLiteral("500"), 1);
            const ChequeRun b = Cheques::start(other, QStringLiteral("RUI"), rui, QStringLiteral("500"), 1);
            QCOMPARE(b.skipped, (QStringList{"500", "501"}));
            Cheques::finish(other, b, true);
            Cheques::finish(club(), a, true);
        }
        QCOMPARE((QStringList{number(1), number(2), number(3), number(4)}), (QStringList{"500", "501", "502", "503"}));

        // At the same moment: a number is never given twice.
        run("DELETE FROM FRNAVISOPAG");
        run("DELETE FROM CHEQHIST");
        for (int i = 1; i <= 12; ++i)
            advice(i, i % 2 ? 5 : 6, 10.0 * i);
        run("UPDATE FRNAVISOPAG SET BANCO = 1");
        const test::AtOnce both = test::atOnce(2, QStringLiteral("CLERK"), [](test::Workstation &w) {
            const int frn = 4 + w.n;   // suppliers 5 and 6
            ChequeSelection sel;
            sel.dataDe = sel.dataAte = kToday;
            sel.fornecedor = frn;
            for (int i = 0; i < 3; ++i) {
                sel.avisoDe = 4 * i + 1;
                sel.avisoAte = 4 * i + 4;
                const ChequeRun r = Cheques::start(w.conn, QStringLiteral("U%1").arg(frn), sel, QStringLiteral("900"), 1);
                Cheques::finish(w.conn, r, true);
            }
        });
        QVERIFY2(both.errors.isEmpty(), qPrintable(both.errors.join(QLatin1Char('\n'))));
        QCOMPARE(val("SELECT COUNT(DISTINCT NROCHQ) FROM FRNAVISOPAG WHERE NROCHQ IS NOT NULL").toInt(), 12);
        run("DELETE FROM GTSFRNPARGER");
    }

    // A supplier deleted since: only the place, the date and the cents "0" "0"; the other
    // cheques of the sheet in full.
    void deletedSupplier()
    {
        advice(1, 99, 15.25);
        advice(2, 5, 20);
        const ChequeRun r = Cheques::start(club(), QStringLiteral("ANA"), today(), QStringLiteral("1"), 1);
        const report::Document doc =
            chequeForm(Cheques::printRows(club(), QStringLiteral("ANA"), QStringLiteral("1"), QStringLiteral("Lisboa")), 1, 0)->layout();
        QCOMPARE(at(doc, 0, 1, 0, 4.23, kPayeeTop[0]), QString());
        QCOMPARE(at(doc, 0, 1, 0, 4.23, kWordsTop[0]), QString());
        QCOMPARE(at(doc, 0, 1, 0, kDigitLeft[7], kBoxTop[0]), QString());
        QCOMPARE(at(doc, 0, 1, 0, 125.68, kBoxTop[0]) + at(doc, 0, 1, 0, 131.50, kBoxTop[0]), QStringLiteral("00"));
        QCOMPARE(at(doc, 0, 1, 0, 84.67, 29.10), QStringLiteral("Lisboa"));
        QCOMPARE(at(doc, 0, 1, 0, 4.23, kPayeeTop[1]), QStringLiteral("Armazém Norte"));
        Cheques::finish(club(), r, false);
    }


    // Only advices paid with a cheque-type settlement document and carrying a number; the name
    // pattern; both print forms with the total (zero for an empty list).
    void issuedList()
    {
        run("DELETE FROM FLIQDOCPARAM");
        run("INSERT INTO FLIQDOCPARAM (CODIGO, CNTDESCRI, TIPOPAG) VALUES (201, 'CGD Cheque', 'C'), (202, 'Transfer.', 'T')");
        advice(1, 5, 100, QStringLiteral("C"), QStringLiteral("S"), QStringLiteral("1000"));
        advice(2, 5, 200, QStringLiteral("C"), QStringLiteral("N"), QString());        // no number
        advice(3, 6, 300, QStringLiteral("C"), QStringLiteral("S"), QStringLiteral("1001"));
        advice(4, 6, 400, QStringLiteral("T"), QStringLiteral("N"), QStringLiteral("TR55"));
        run("UPDATE FRNAVISOPAG SET TIPDOCLIQ = 202 WHERE AVISOPAG = 4");
        IssuedChequeSelection sel{1, 999999999, QStringLiteral("%"), kToday, kToday};
        auto read = [](const IssuedChequeSelection &s) {
            QStringList out;
            QSqlQuery q = db::exec(club(), IssuedCheques::sql(), IssuedCheques::params(s));
            while (q.next())
                out << q.value(QStringLiteral("NROCHQ")).toString();
            return out;
        };
        QCOMPARE(read(sel), (QStringList{"1000", "1001"}));
        sel.nome = QStringLiteral("ad%");
        QCOMPARE(read(sel), QStringList{"1001"});
        sel.nome = QString();
        QCOMPARE(read(sel).size(), 2);
        // A backslash is itself on both backends, at the end of the text too (no database error).
        for (const QString &typed : {QStringLiteral("\\"), QStringLiteral("ad\\"), QStringLiteral("%\\%")}) {
            sel.nome = typed;
            QCOMPARE(read(sel).size(), 0);
        }
        sel.nome = QString();

        Dataset list(db::Club);
        list.setSql(IssuedCheques::sql());
        for (const auto &[n, v] : IssuedCheques::params(sel))
            list.setParam(n, v);
        list.setRowKey({QStringLiteral("AVISOPAG")});
        list.open();
        report::Document full = issuedChequesForm(list, sel, false)->layout();
        QVERIFY(full.hasText(0, QStringLiteral("Adega Sul")));
        QVERIFY(full.hasText(0, QStringLiteral("CGD Cheque")));
        QVERIFY(!full.hasText(0, QStringLiteral("TR55")));
        QVERIFY(full.hasText(0, QStringLiteral("Total de Cheques ... : ")));
        QVERIFY(full.hasText(0, QStringLiteral("400,00")));   // 100 + 300
        const report::Document shortList = issuedChequesForm(list, sel, true)->layout();
        QVERIFY(!shortList.hasText(0, QStringLiteral("Adega Sul")));
        QVERIFY(shortList.hasText(0, QStringLiteral("1001")));
        list.close();

        sel.frnDe = sel.frnAte = 77;
        list.setParam(QStringLiteral(":WFRN1"), 77);
        list.setParam(QStringLiteral(":WFRN2"), 77);
        list.open();
        const report::Document empty = issuedChequesForm(list, sel, false)->layout();
        QCOMPARE(empty.pageCount(), 1);
        QVERIFY(empty.hasText(0, QStringLiteral("Relação de Cheques")));
        QVERIFY(empty.hasText(0, QStringLiteral("0,00")));
        QCOMPARE(IssuedCheques::checkSupplierRange(9, 3), QStringLiteral("Selecção Inválida ..."));
        QCOMPARE(IssuedCheques::checkSupplierNumber(QString()), QStringLiteral("Digite de [1..99999999]"));
        QCOMPARE(IssuedCheques::checkDates(kToday, kToday.addDays(-1)), QStringLiteral("Limite de Datas Inválido ..."));
    }

    // The screen: an empty next cheque number is refused and nothing is claimed; with a number
    // the advices are printed and numbered, the field cleared.
    void screenFlow()
    {
        test::ScriptedMessages msgs;
        run("INSERT INTO GTSFRNPARGER (ANO, LEFTMARG, TOPMARG) VALUES ('2026', 3.5, 2)");
        advice(1, 5, 10);
        advice(2, 6, 20);
        ChequeIssueScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QCOMPARE(s.Edit_Left->text(), QStringLiteral("3,5"));
        QCOMPARE(s.list()->rowCount(), 2);
        QVERIFY(!s.print());
        QCOMPARE(msgs.script.last(), QStringLiteral("Insira o Nº do último cheque !!!"));
        QCOMPARE(flag(1), QStringLiteral("N"));

        s.Edit_Cheque->setText(QStringLiteral("1000"));
        s.Edit_SeqImpr->setText(QStringLiteral("3"));
        int pages = 0;
        chequePreviewAnswer = [&pages](const report::Document &d) { pages = d.pageCount(); return true; };
        // A limit date left blank is refused where it is typed and by the print: nothing claimed.
        test::typeDate(s.Edit_Data2, QDate());
        QVERIFY(!s.checkField(s.Edit_Data2));
        QCOMPARE(msgs.script.last(), QStringLiteral("Data inválida ... <Enter>"));
        QVERIFY(!s.print());
        QCOMPARE(msgs.script.last(), QStringLiteral("Data inválida ... <Enter>"));
        QCOMPARE(flag(1), QStringLiteral("N"));
        QCOMPARE(pages, 0);
        test::typeDate(s.Edit_Data2, kToday);
        QVERIFY(s.checkField(s.Edit_Data2));
        QCOMPARE(s.list()->rowCount(), 2);
        QVERIFY(s.print());
        QCOMPARE(pages, 2);   // one cheque on the first sheet, one on the second
        QCOMPARE(number(2), QStringLiteral("1001"));
        QVERIFY(s.Edit_Cheque->text().isEmpty());
        QCOMPARE(s.list()->rowCount(), 0);

        // Typed from 1000 again: the numbers already given are passed over, and said.
        advice(3, 5, 30);
        s.Edit_Cheque->setText(QStringLiteral("1000"));
        s.Edit_SeqImpr->setText(QStringLiteral("1"));
        QVERIFY(s.print());
        QCOMPARE(number(3), QStringLiteral("1002"));
        QVERIFY(std::any_of(msgs.script.shown.cbegin(), msgs.script.shown.cend(), [](const auto &m) {
            return m.text == QStringLiteral("Números de cheque já emitidos nesta conta bancária, passados à frente: 1000, 1001");
        }));
        s.close();
        run("DELETE FROM GTSFRNPARGER");
    }

    // The list screen: a second supplier number lower than the first is refused and the list
    // stays as it was; both layouts print the rows shown.
    void issuedListScreen()
    {
        test::ScriptedMessages msgs;
        run("DELETE FROM FLIQDOCPARAM");
        run("INSERT INTO FLIQDOCPARAM (CODIGO, CNTDESCRI, TIPOPAG) VALUES (201, 'CGD Cheque', 'C')");
        advice(1, 5, 100, QStringLiteral("C"), QStringLiteral("S"), QStringLiteral("1000"));
        advice(2, 6, 300, QStringLiteral("C"), QStringLiteral("S"), QStringLiteral("1001"));
        IssuedChequesScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QCOMPARE(s.list()->rowCount(), 2);
        s.Edit_FrnNro1->setText(QStringLiteral("6"));
        QVERIFY(s.checkField(s.Edit_FrnNro1));
        QCOMPARE(s.list()->rowCount(), 1);
        s.Edit_FrnNro2->setText(QStringLiteral("5"));
        s.checkField(s.Edit_FrnNro2);
        QCOMPARE(msgs.script.last(), QStringLiteral("Selecção Inválida ..."));
        QCOMPARE(s.list()->rowCount(), 1);
        QCOMPARE(s.selection().frnAte, 999999999);
        // Emission dates as typed: a blank one is refused and the list stays; a later day lists none.
        test::typeDate(s.Edit_DatEmi1, QDate());
        QVERIFY(!s.checkField(s.Edit_DatEmi1));
        QCOMPARE(msgs.script.last(), QStringLiteral("Data inválida ... <Enter>"));
        QCOMPARE(s.list()->rowCount(), 1);
        test::typeDate(s.Edit_DatEmi1, kToday.addDays(1));
        QVERIFY(s.checkField(s.Edit_DatEmi1));
        QCOMPARE(s.list()->rowCount(), 0);
        test::typeDate(s.Edit_DatEmi1, kToday);
        QVERIFY(s.checkField(s.Edit_DatEmi1));
        QCOMPARE(s.list()->rowCount(), 1);
        QStringList printed;
        issuedChequesPreviewAnswer = [&printed](report::Report &r) {
            const report::Document d = r.layout();
            printed << (d.hasText(0, QStringLiteral("1001")) && !d.hasText(0, QStringLiteral("1000")) ? "ok" : "wrong");
        };
        s.print();
        s.RadSimples->setChecked(true);
        s.print();
        issuedChequesPreviewAnswer = nullptr;
        QCOMPARE(printed, (QStringList{"ok", "ok"}));
        s.close();
    }

    // The foot row: the navigator at the left, then Imprimir and Terminar; Tab goes from print to
    // close, and a click on Terminar from a field holding a refused value closes the screen
    // without checking it.
    void issuedListFootRow()
    {
        test::ScriptedMessages msgs;
        IssuedChequesScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        auto *print = s.findChild<QPushButton *>(QStringLiteral("BotPrint"));
        auto *close = s.findChild<QPushButton *>(QStringLiteral("BotTerminar"));
        auto *first = s.findChild<QPushButton *>(QStringLiteral("BotPrimeiro"));
        QVERIFY(print && close && first);
        QCOMPARE(print->nextInFocusChain(), close);
        QVERIFY(first->x() < print->x() && print->x() < close->x());
        s.Edit_FrnNro1->setText(QStringLiteral("6"));
        s.Edit_FrnNro2->setText(QStringLiteral("5"));
        s.Edit_FrnNro2->setFocus();
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!s.isVisible());
        QVERIFY(msgs.script.shown.isEmpty());
    }

    void fieldChecks()
    {
        QCOMPARE(Cheques::checkNextCheque(QString()), QStringLiteral("Insira o Nº do último cheque !!!"));
        QVERIFY(!Cheques::checkNextCheque(QStringLiteral("12a")).isEmpty());
        QVERIFY(Cheques::checkNextCheque(QStringLiteral("1000")).isEmpty());
        QCOMPARE(Cheques::checkStartPosition(QStringLiteral("4")), QStringLiteral("Digite de [1] ... [3]"));
        QCOMPARE(Cheques::checkMargin(QString(), true), QStringLiteral("Insira um valor de margem esquerda !!!"));
        QCOMPARE(Cheques::checkMargin(QString(), false), QStringLiteral("Insira um valor de margem de topo !!!"));
        double m = 0;
        QVERIFY(Cheques::checkMargin(QStringLiteral("12,5"), true, &m).isEmpty());
        QCOMPARE(m, 12.5);
        QVERIFY(!Cheques::checkMargin(QStringLiteral("-3"), true).isEmpty());
        bool first = false;
        QCOMPARE(Cheques::checkAdviceRange(QStringLiteral("1"), QString(), &first), QStringLiteral("Limite inválido inválida ..."));
        QCOMPARE(Cheques::checkAdviceRange(QStringLiteral("9"), QStringLiteral("3"), &first), QStringLiteral("Selecção inválida ..."));
        QVERIFY(first);
        QCOMPARE(Cheques::checkDates(kToday, kToday.addDays(-1)), QStringLiteral("Limite de datas inválido ..."));
    }
};

RZ_TEST_MAIN(tst_cheques, TstCheques)
#include "tst_cheques.moc"
