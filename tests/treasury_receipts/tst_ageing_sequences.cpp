// The customer and supplier ageing rows after each step of a generated sequence of register, receipt,
// advice and advance work equal the full rebuild of the working date.
#include "ageing_paths_fixture.h"
#include "tests/support/test_classes.h"

using namespace ageing_paths;

// One generated run over the same parties of what settles documents besides the receipts: each step
// works on one entity of one side and says what it did in `what`.
struct AdvicesSequence {
    // The seed is fixed and the caller draws its step choices from this same generator, so a
    // failure repeats exactly. A draw added, dropped or moved anywhere changes the work of all the
    // steps after it.
    QRandomGenerator rng{20261215};
    // The run opens on 16/08/2026, 120 days before kToday. It must stay declared above
    // receiptsUpTo and advicesUpTo, which take their first value from it.
    QDate date = kToday.addDays(-120);
    // docnro is the last number used (the first document is 1001), while recibo and avisopag are
    // the next numbers to use. They move on only when something is really written, so a step that
    // finds nothing to do uses up no number.
    int docnro = 1000, recibo = 20260001, avisopag = 20260001;
    // Receipts and advices are dated in the order of their numbers: one dated back goes no
    // further back than the last one of its series.
    QDate receiptsUpTo = date, advicesUpTo = date;
    // Both sides' tables, so that a refused change to one side is also seen to leave the other
    // side alone.
    const QStringList everyTable = {"CLICOBMAS", "CLICOBDET", "CLICOBREC", "CLIVALCOB", "FRNCOBMAS", "FRNCOBDET", "FRNAVISOPAG", "FRNVALCOB"};
    int entity = 1;
    Side side = Side::Customer;
    QString what;

    // Draws 0 to 3 days back from the working date, held at upTo. With the date at 20/08 and the
    // last of the series at 19/08, a draw of 3 gives 17/08 and the result is 19/08. upTo is never
    // after date, because the working date never goes back.
    QDate back(const QDate &upTo) { return std::max(upTo, date.addDays(-int(rng.bounded(4)))); }

    // Enters an invoice of 1,00 to 500,99 on the step's side. A failed check here leaves only this
    // method; the caller sees it through currentTestFailed.
    void insertDocument()
    {
        const double v = roundDecimals(1 + rng.bounded(50000) / 100.0, 2);
        RegisterDocument d = invoice(entity, ++docnro, v, date.addDays(int(rng.bounded(120)) - 80));
        // Due from 80 days before the working date to 39 days after it, so documents enter both
        // overdue and not yet due.
        d.side = side;
        what = QStringLiteral("insert %1").arg(v);
        QVERIFY(CurrentAccountRegister(club(), side, date).insert(d).ok());
        // Some customer invoices are a sales document's.
        if (side == Side::Customer && rng.bounded(2)) {
            // Only the sales row is written here: the document itself was entered by the register
            // just above. changeRegister later meets such a document as one with an origin.
            run("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, CLINRO) VALUES ('1', 1, :N, :C)", {{":N", docnro}, {":C", entity}});
            what += QStringLiteral(" posted by a sales invoice");
        }
    }

    // Receipts exist for customers only, so the entity drawn is taken as a customer whatever the
    // step's side is.
    void takeReceipt()
    {
        // This settlement, with number 0 and value 0, serves only to obtain the policy the open
        // documents are read with. It is never closed.
        Liquidacao probe = CustomerReceipts::newSettlement(receipt(0, entity, kCash, 0, date));
        const QList<OpenDocument> open = readOpenDocuments(club(), probe.policy(), entity);
        QList<QPair<int, double>> pay;
        double paying = 0;
        QList<OpenDocument> advances;
        for (const OpenDocument &d : open) {
            if (d.key.tipdoc == 9)
                advances << d;
            // Only invoices are drawn for payment; advances are set aside for the netting below,
            // and documents of other types are left out.
            if (d.key.tipdoc == 1 && rng.bounded(2) == 0) {
                // In pay a value of 0,0 stands for the whole open amount. The floor of 0,01
                // therefore matters: half of a document with 0,01 open must not round down to 0
                // and change its meaning.
                const double v = rng.bounded(2) ? 0.0 : roundDecimals(std::max(0.01, d.valapagar.toDouble() / 2), 2);
                pay.append({d.key.docnro, v});
                // A whole payment is held as 0,0 in the list, so its real amount has to be added
                // here for the limit on netting to be right.
                paying += v > 0 ? v : d.valapagar.toDouble();
            }
        }
        // Nothing drawn: the step ends with `what` empty and no number used, and the caller still
        // compares the rows.
        if (pay.isEmpty())
            return;
        what = QStringLiteral("receipt %1 of %2 documents").arg(recibo).arg(pay.size());
        // Some net an advance's document, wholly or in part, never above what they pay.
        if (!advances.isEmpty() && paying >= 0.04 && rng.bounded(2)) {
            const OpenDocument a = advances[int(rng.bounded(advances.size()))];
            // At most half of what is paid is netted, so the receipt keeps a positive total.
            // Paying 80,00, an advance of 30,00 is netted whole and one of 100,00 gives 40,00. The
            // minimum of 0,04 above keeps that half from rounding to nothing.
            const double net = roundDecimals(std::min(a.valapagar.toDouble(), paying / 2), 2);
            // An advance used up goes in as 0,0, the same mark for a whole amount as on the
            // invoices.
            pay.append({a.key.docnro, net >= a.valapagar.toDouble() ? 0.0 : net});
            what += QStringLiteral(" netting %1 of advance %2").arg(net).arg(a.key.docnro);
        }
        const int tipo = QList<int>{kCash, kCheque, kPostDated}[int(rng.bounded(3))];
        what += QStringLiteral(" by %1").arg(tipo);
        // Some bring more than they pay, left as an advance, some dated a few days back.
        LeftAsAdvance rest;
        // One receipt in three brings 1,00 to 100,99 beyond its payments. The date is drawn back
        // only for these.
        if (rng.bounded(3) == 0) {
            rest.value = roundDecimals(1 + rng.bounded(10000) / 100.0, 2);
            // closeReceipt takes a number of days and not a date, so the date drawn is turned back
            // into its distance from the working date.
            rest.daysBack = int(back(receiptsUpTo).daysTo(date));
            what += QStringLiteral(" leaving %1 as an advance, dated %2 days back").arg(rest.value).arg(rest.daysBack);
        }
        closeReceipt(recibo++, entity, tipo, pay, date, club(), true, rest);
        // Customer advances share the receipts' series, so this limit also holds for the next
        // advance that takeAdvance dates.
        receiptsUpTo = date.addDays(-rest.daysBack);
    }

    // The supplier's counterpart of takeReceipt: the entity is taken as a supplier whatever the
    // step's side is. Lines are applied to the settlement first, and a number is reserved only
    // once there is something to close.
    void sendAdvice()
    {
        // An advice paying some of the supplier's invoices, whole or half.
        Liquidacao liq(Advices::policy(Advices::readParameters(club(), QStringLiteral("2026"))));
        liq.begin();
        const int tipo = 1 + int(rng.bounded(3));
        AdviceHeader h;
        // Copied before the reservation below moves avisopag on; filled in after it, the header
        // would carry the following number.
        h.avisopag = avisopag;
        h.datemi = date;
        h.fornecedor = entity;
        h.tipo = *readSupplierSettlementType(club(), tipo);
        // The last three digits of the number: advice 20260001 gives AV1. A step uses at most one
        // advice number, so they do not repeat within the 240 steps.
        h.nrochq = QStringLiteral("AV%1").arg(avisopag % 1000);
        h.liqdocdat = date;
        // 400 days is more than the 120 the whole run covers, so no post-dated cheque matures
        // before the last step. One sent on 16/08/2026 falls due on 20/09/2027.
        h.datvencliq = tipo == 3 ? date.addDays(400) : date;
        h.banco = 3;
        int lines = 0;
        double total = 0;
        QList<OpenDocument> advances;
        for (const OpenDocument &d : readOpenDocuments(club(), liq.policy(), entity)) {
            // The advance's document is type 8 on the supplier side, where takeReceipt looks for
            // type 9.
            if (d.key.tipdoc == 8)
                advances << d;
            if (d.key.tipdoc == 1 && rng.bounded(2) == 0) {
                const double full = liq.proposedPayment(d, date).toDouble();
                // Unlike the list in takeReceipt, apply is given the amount itself, so a whole
                // payment is passed as its full value and never as 0.
                const double v = rng.bounded(2) ? full : roundDecimals(std::max(0.01, full / 2), 2);
                QVERIFY(liq.apply(d, Money8::fromDouble(v), Money8()).ok);
                total += v;
                ++lines;
            }
        }
        // Without a line the settlement is dropped before any number is reserved.
        if (!lines)
            return;
        what = QStringLiteral("advice %1 of %2 documents by %3").arg(avisopag).arg(lines).arg(h.tipo.tipopag);
        // Some net an advance's document, wholly or in part, never above what they pay.
        if (!advances.isEmpty() && total >= 0.04 && rng.bounded(2)) {
            const OpenDocument a = advances[int(rng.bounded(advances.size()))];
            const double net = roundDecimals(std::min(a.valapagar.toDouble(), total / 2), 2);
            QVERIFY(liq.apply(a, Money8::fromDouble(net), Money8()).ok);
            // The advance lowers what the cheque or transfer has to pay, and the tax below is
            // worked on what remains. With 100,00 of invoices and an advance of 60,00, 50,00 is
            // netted, 50,00 remains and a quarter of it is 12,50.
            total = roundDecimals(total - net, 2);
            what += QStringLiteral(" netting %1 of advance %2").arg(net).arg(a.key.docnro);
        }
        // Some with IRS withheld.
        h.irs = Money8::fromDouble(rng.bounded(3) == 0 ? roundDecimals(total / 4, 2) : 0);
        // The number is reserved before the advice that carries it is closed, and the reservation
        // moves the counter on for the next one.
        SettlementNumbering(club(), NumberSeries::Advices).reserve(avisopag++, date, kYear);
        Advices(club(), date).close(h, liq, true);
        advicesUpTo = date;
    }

    // Picks among the finished advices of both suppliers, not only the step's entity. A listed
    // advice must really be deleted: a refusal fails the run, where deleteAdvance accepts one for
    // suppliers.
    void deleteAdvice()
    {
        QList<AdviceListRow> listed;
        for (const AdviceListRow &r : AdviceDeletion::list(club()))
            if (!r.unfinished)
                listed << r;
        if (listed.isEmpty())
            return;
        const AdviceListRow r = listed[int(rng.bounded(listed.size()))];
        what = QStringLiteral("delete advice %1").arg(r.avisopag);
        const AdviceDeletionResult res = AdviceDeletion(club(), date).remove(r);
        QVERIFY2(res.deleted, qPrintable(res.messages.join(QLatin1Char('\n'))));
    }

    // Takes an advance of 1,00 to 400,99 with no document paid. The limit of the side's own series
    // moves with the date drawn, so later numbers are not dated before this one.
    void takeAdvance()
    {
        const double v = roundDecimals(1 + rng.bounded(40000) / 100.0, 2);
        // Some dated a few days before the working date.
        const QDate dated = back(side == Side::Customer ? receiptsUpTo : advicesUpTo);
        (side == Side::Customer ? receiptsUpTo : advicesUpTo) = dated;
        if (side == Side::Customer) {
            CustomerAdvances as(club(), date, true);
            CustomerAdvance a;
            a.receipt = receipt(recibo, entity, kCash, v, dated);
            what = QStringLiteral("customer advance %1 of %2 dated %3").arg(recibo).arg(v).arg(dated.toString(Qt::ISODate));
            // The reservation carries the working date even when the advance is dated back. The
            // receipt and `what` already hold the number, so it can move on here.
            SettlementNumbering(club(), NumberSeries::Receipts).reserve(recibo++, date, kYear);
            as.save(a);
        } else {
            SupplierAdvances as(club(), date, true);
            SupplierAdvance a;
            a.avisopag = avisopag;
            a.datemi = dated;
            a.fornecedor = entity;
            // The check also fills a.tipo through the pointer, so it has to run before the advance
            // is saved; an empty message means the type was accepted.
            QVERIFY(as.checkSettlementType(QStringLiteral("1"), &a.tipo).isEmpty());
            a.nrochq = QStringLiteral("AD%1").arg(avisopag % 1000);
            a.liqdocdat = a.datvencliq = dated;
            a.valtot = Money8::fromDouble(v);
            a.banco = 3;
            what = QStringLiteral("supplier advance %1 of %2 dated %3").arg(avisopag).arg(v).arg(dated.toString(Qt::ISODate));
            SettlementNumbering(club(), NumberSeries::Advices).reserve(avisopag++, date, kYear);
            as.save(a);
        }
    }

    // Uses an advance already on file to settle invoices of the same entity, by way of the common
    // Conciliation class. The order matters: parameters, then the choice of the advance, then the
    // lines, and for a supplier the closing.
    void conciliate()
    {
        // Conciliation lines of a free advance against the open debits, whole or half.
        std::unique_ptr<Conciliation> c;
        if (side == Side::Customer)
            c = std::make_unique<CustomerConciliation>(club(), date);
        else
            c = std::make_unique<SupplierConciliation>(club(), date);
        QVERIFY(c->readParameters(kYear).isEmpty());
        const QList<FreeAdvance> free = c->freeAdvances(entity);
        if (free.isEmpty())
            return;
        const FreeAdvance a = free[int(rng.bounded(free.size()))];
        QVERIFY(c->choose(entity, QString::number(a.number)).isEmpty());
        int lines = 0;
        // Up to three lines, as long as the advance has something free. The documents are asked
        // for again at each pass, so that a line sees what the earlier ones left.
        for (int tries = 0; tries < 3 && c->free().toDouble() > 0; ++tries) {
            QList<OpenDocument> debits;
            for (const OpenDocument &d : c->documents())
                if (d.key.tipdoc == 1)
                    debits << d;
            if (debits.isEmpty())
                break;
            const OpenDocument d = debits[int(rng.bounded(debits.size()))];
            // A line never takes more than the advance still has: a document of 80,00 against
            // 50,00 free gives 50,00, or 25,00 when half is drawn.
            const double full = std::min(c->proposedPayment(d).toDouble(), c->free().toDouble());
            // The document drawn may have nothing left to pay; the lines then stop here, and those
            // already accepted are kept.
            if (full <= 0)
                break;
            const double v = rng.bounded(2) ? full : roundDecimals(std::max(0.01, full / 2), 2);
            const Conciliation::LineResult r = c->accept(d, Money8::fromDouble(v), Money8());
            QVERIFY2(r.ok, qPrintable(r.message));
            ++lines;
        }
        if (!lines)
            return;
        // Only the supplier side has a closing call here, and `side` chose the class above, so the
        // cast is right. Half the time it is given a quarter of what the lines used, rounded to
        // cents: 50,00 used gives 12,50.
        if (side == Side::Supplier)
            QVERIFY(static_cast<SupplierConciliation *>(c.get())->close(rng.bounded(2) ? quotientOf(c->used(), 4, Rounding::cents()) : Money8()).isEmpty());
        what = QStringLiteral("conciliation of %1 with %2 lines").arg(a.number).arg(lines);
    }

    // Looks up the entity's conciliated advances directly in the side's receipts table, then goes
    // through choose as conciliate does, because undo works on the advance chosen.
    void undoConciliation()
    {
        std::unique_ptr<Conciliation> c;
        if (side == Side::Customer)
            c = std::make_unique<CustomerConciliation>(club(), date);
        else
            c = std::make_unique<SupplierConciliation>(club(), date);
        QVERIFY(c->readParameters(kYear).isEmpty());
        const SideTables &t = rz::treasury::accounts::tables(side);
        // The two sides differ in column names as well as in the table, so each has its own
        // statement; the %1 is filled with the side's table name below.
        const QString sql = side == Side::Customer
                                ? QStringLiteral("SELECT RECIBO FROM %1 WHERE CLIENTE = :E AND TIPOREC = 'A' AND CONCILIADO = 'S'")
                                : QStringLiteral("SELECT AVISOPAG FROM %1 WHERE FORNECEDOR = :E AND TIPOAVISO = 'A' AND CONCILIADO = 'S'");
        QList<int> conciliated;
        QSqlQuery q = db::exec(club(), sql.arg(t.receipts), {{":E", entity}});
        while (q.next())
            conciliated << q.value(0).toInt();
        if (conciliated.isEmpty())
            return;
        const int n = conciliated[int(rng.bounded(conciliated.size()))];
        QVERIFY(c->choose(entity, QString::number(n)).isEmpty());
        what = QStringLiteral("undo the conciliation of %1").arg(n);
        QCOMPARE(c->undo(), QString());
    }

    // Works on the advances of the whole side, not only those of the step's entity. The flag given
    // to list and to remove must agree, since the same calls without it serve ordinary receipts
    // and advices.
    void deleteAdvance()
    {
        if (side == Side::Customer) {
            const QList<DeletableReceipt> listed = ReceiptDeletion(club(), date, true).list(true);
            if (listed.isEmpty())
                return;
            const DeletableReceipt r = listed[int(rng.bounded(listed.size()))];
            what = QStringLiteral("delete customer advance %1").arg(r.recibo);
            QCOMPARE(ReceiptDeletion(club(), date, true).remove(r, true), QStringList());
        } else {
            QList<AdviceListRow> listed;
            for (const AdviceListRow &r : AdviceDeletion::list(club(), true))
                if (!r.unfinished)
                    listed << r;
            if (listed.isEmpty())
                return;
            const AdviceListRow r = listed[int(rng.bounded(listed.size()))];
            what = QStringLiteral("delete supplier advance %1").arg(r.avisopag);
            const AdviceDeletionResult res = AdviceDeletion(club(), date).remove(r, true);
            // A refusal is a valid outcome here: it is noted in `what`, and the caller's
            // comparison still has to hold after it.
            if (!res.deleted)
                what += QStringLiteral(" refused: ") + res.messages.join(QLatin1Char(' '));
        }
    }

    // Picks among the listed receipts of both customers, whatever the step's side and entity.
    void deleteReceipt()
    {
        const QList<DeletableReceipt> listed = ReceiptDeletion(club(), date, true).list();
        if (listed.isEmpty())
            return;
        const DeletableReceipt r = listed[int(rng.bounded(listed.size()))];
        what = QStringLiteral("delete receipt %1").arg(r.recibo);
        QCOMPARE(ReceiptDeletion(club(), date, true).remove(r), QStringList());
    }

    void consult()
    {
        // The range is wide enough to take in the documents of the whole run, so only the entity
        // narrows the consultation.
        ConsultRange range;
        range.entity = entity;
        range.first = QDate(2000, 1, 1);
        range.last = QDate(2100, 1, 1);
        what = QStringLiteral("consultation");
        Consultation::run(club(), side, range, date);
    }

    void changeRegister()
    {
        // The register on any unsettled document: an invoice entered here, one a sales
        // invoice posted, an advance's document. A change of value or a deletion of what
        // another operation made is refused and changes nothing; a new due date is not.
        CurrentAccountRegister reg(club(), side, date);
        const QList<StoredDocument> unsettled = reg.openDocuments(entity);
        if (unsettled.isEmpty())
            return;
        const StoredDocument s = unsettled[int(rng.bounded(unsettled.size()))];
        // Empty when the register itself entered the document; otherwise it names what made it,
        // and the refusal's message is expected to contain that text.
        const QString origin = reg.originOf(s.doc.key());
        // 0 changes the value, 1 the due date, 2 deletes. A deletion also draws a due date into
        // the copy below, but remove is given the stored document and not the copy.
        const int change = int(rng.bounded(3));
        RegisterDocument c = s.doc;
        // The value only goes up, by 1,00 to 300,99, so it always differs from the stored one and
        // cannot fall below what was already paid.
        if (change == 0)
            c.valmer = c.valdoc = Money8::fromDouble(roundDecimals(s.doc.valdoc.toDouble() + 1 + rng.bounded(30000) / 100.0, 2));
        else
            c.datvenc = std::max(c.datemi, c.datvenc.addDays(int(rng.bounded(61)) - 30));
        what = QStringLiteral("register %1 of %2 %3").arg(QList<QString>{"value", "due date", "deletion"}[change]).arg(s.doc.docnro).arg(origin);
        // Taken before the call, as it is the only record of the state a refused change must
        // leave.
        const QString before = test::tableSnapshot(everyTable);
        const RegisterResult res = change == 2 ? reg.remove(s) : reg.alter(s, c);
        // Only a change of value or a deletion of a document with an origin must be refused; the
        // other combinations must succeed.
        if (!origin.isEmpty() && change != 1) {
            QCOMPARE(res.status, RegisterResult::Status::Invalid);
            QVERIFY(res.message.contains(origin));
            QCOMPARE(test::tableSnapshot(everyTable), before);
        } else {
            QVERIFY2(res.ok(), qPrintable(what + QLatin1Char(' ') + res.message));
        }
    }
};

// Two long runs, each from its own fixed seed, that compare the stored ageing rows with a rebuild
// after each step. The step's description goes into the failure message, so the first operation
// that breaks the rows is named.
class TstAgeingSequences : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(true, kToday); }
    // Qt Test calls this before each test function, so the second run does not start from the
    // documents of the first.
    void init() { setUp(); }

    // Covers the register, receipts, consultations and letters. No advance or advice is made here,
    // so each unsettled document came from the register and its changes and deletions must all
    // succeed.
    void generatedSequenceMatchesRebuild()
    {
        setUpSuppliers();
        QRandomGenerator rng(20261214);
        QDate date = kToday.addDays(-120);
        int docnro = 1000, recibo = 20260001;
        for (int step = 0; step < 200; ++step) {
            const int entity = 1 + int(rng.bounded(2));
            const Side side = rng.bounded(3) == 0 ? Side::Supplier : Side::Customer;
            CurrentAccountRegister reg(club(), side, date);
            // Read before the step is chosen, with a register made for this step's side and date;
            // the change and deletion cases pick from this list.
            const QList<StoredDocument> unsettled = reg.openDocuments(entity);
            QString what;
            switch (rng.bounded(9)) {
            case 0:
            case 1: {
                const double v = roundDecimals(1 + rng.bounded(50000) / 100.0, 2);
                RegisterDocument d = invoice(entity, ++docnro, v, date.addDays(int(rng.bounded(120)) - 80));
                d.side = side;
                if (side == Side::Supplier)
                    d.tipdoc = 1 + int(rng.bounded(2));
                what = QStringLiteral("insert %1").arg(v);
                QVERIFY(reg.insert(d).ok());
                break;
            }
            case 2:
                if (!unsettled.isEmpty()) {
                    const StoredDocument s = unsettled[int(rng.bounded(unsettled.size()))];
                    RegisterDocument c = s.doc;
                    // The new value is drawn afresh from 1,00 to 300,99 and may be lower than the
                    // old one, unlike in changeRegister.
                    c.valmer = c.valdoc = Money8::fromDouble(roundDecimals(1 + rng.bounded(30000) / 100.0, 2));
                    c.datvenc = c.datvenc.addDays(int(rng.bounded(61)) - 30);
                    // Moving the date up to 30 days back could put it before the issue date, so it
                    // is held there.
                    if (c.datvenc < c.datemi)
                        c.datvenc = c.datemi;
                    what = QStringLiteral("alter %1").arg(s.doc.docnro);
                    QVERIFY(reg.alter(s, c).ok());
                }
                break;
            case 3:
                if (!unsettled.isEmpty()) {
                    const StoredDocument s = unsettled[int(rng.bounded(unsettled.size()))];
                    what = QStringLiteral("delete %1").arg(s.doc.docnro);
                    QVERIFY(reg.remove(s).ok());
                }
                break;
            case 4:
            case 5: {
                Liquidacao probe = CustomerReceipts::newSettlement(receipt(0, entity, kCash, 0, date));
                const QList<OpenDocument> open = readOpenDocuments(club(), probe.policy(), entity);
                if (open.isEmpty())
                    break;
                QList<QPair<int, double>> pay;
                for (const OpenDocument &d : open)
                    if (d.key.tipdoc == 1 && rng.bounded(3) == 0)
                        pay.append({d.key.docnro, rng.bounded(2) ? 0.0 : roundDecimals(std::max(0.01, d.valapagar.toDouble() / 2), 2)});
                // With no invoice drawn, the first open document is paid whole, so this case
                // closes a receipt whenever the customer has something open.
                if (pay.isEmpty())
                    pay.append({open.first().key.docnro, 0.0});
                const int tipo = QList<int>{kCash, kCheque, kPostDated}[int(rng.bounded(3))];
                what = QStringLiteral("receipt %1 of %2 documents by %3").arg(recibo).arg(pay.size()).arg(tipo);
                closeReceipt(recibo++, entity, tipo, pay, date);
                break;
            }
            case 6: {
                const QList<DeletableReceipt> listed = ReceiptDeletion(club(), date, true).list();
                if (!listed.isEmpty()) {
                    const DeletableReceipt r = listed[int(rng.bounded(listed.size()))];
                    what = QStringLiteral("delete receipt %1").arg(r.recibo);
                    QCOMPARE(ReceiptDeletion(club(), date, true).remove(r), QStringList());
                }
                break;
            }
            case 7: {
                ConsultRange range;
                range.entity = entity;
                range.first = QDate(2000, 1, 1);
                range.last = QDate(2100, 1, 1);
                what = QStringLiteral("consultation");
                Consultation::run(club(), side, range, date);
                break;
            }
            case 8: {
                LetterRequest req;
                req.cliente = rng.bounded(2) ? entity : 0;
                req.carta = QStringLiteral("01");
                req.data = date;
                what = QStringLiteral("letters");
                CollectionLetters::build(club(), QStringLiteral("ANA"), req, date);
                break;
            }
            }
            // Compared even when the step found nothing to do, since the working date may have
            // moved since the last comparison.
            AGEING_MATCHES_REBUILD(date, QStringLiteral("step %1 on %2: %3").arg(step).arg(date.toString(Qt::ISODate), what));
            // The office moves on: some days later, the next day or the same day.
            date = date.addDays(QList<int>{0, 0, 1, 7, 23}[int(rng.bounded(5))]);
            // The moves average 6,2 days, so the 120 days are used up after about 20 steps and the
            // rest of the run works on 14/12/2026.
            if (date > kToday)
                date = kToday;
        }
    }
    // A generated sequence (fixed seed) over the same parties of what settles documents besides the
    // receipts: supplier advices by cheque, transfer and post-dated cheque (whole and partial
    // payments, some with IRS withheld, some netting an advance's document) and their deletion,
    // customer advance receipts and supplier advance advices, their conciliation against open
    // documents, its undo and the advances' deletion, between register inserts (some posted as
    // sales invoices), receipts (some netting an advance's document), register changes and
    // deletions of every kind of document and consultations: after every step the rows equal the
    // full rebuild, every advance's free amount is what its document has open, and a change the
    // register refuses leaves everything as it was.
    void generatedAdvicesAndAdvancesMatchRebuild()
    {
        setUpSuppliers();
        run("UPDATE GTSPARGER SET DESCFACTURA = 1");
        // setUp does not empty this table, and the document numbers start again at 1001: a row
        // left behind would give an origin to a document the register entered.
        run("DELETE FROM FACMOVIM");
        AdvicesSequence s;
        // References and not copies: the steps must draw from the one generator, and the date
        // moved on below must be the one the helpers work with.
        QRandomGenerator &rng = s.rng;
        QDate &date = s.date;
        const QString &what = s.what;
        for (int step = 0; step < 240; ++step) {
            s.entity = 1 + int(rng.bounded(2));
            s.side = rng.bounded(2) == 0 ? Side::Supplier : Side::Customer;
            // Kept from before the step so that the documents it adds can be told from the older
            // ones in the check after it.
            const auto documentsBefore = documentDays(false);
            // A helper that finds nothing to do returns without setting it, and the message would
            // otherwise name the step before.
            s.what.clear();
            switch (rng.bounded(14)) {
            case 0:
            case 1:
                s.insertDocument();
                break;
            case 2:
                s.takeReceipt();
                break;
            case 3:
            case 12:
                s.sendAdvice();
                break;
            case 4:
                s.deleteAdvice();
                break;
            case 5:
                s.takeAdvance();
                break;
            case 6:
            case 7:
                s.conciliate();
                break;
            case 8:
                s.undoConciliation();
                break;
            case 9:
                s.deleteAdvance();
                break;
            case 10:
                s.deleteReceipt();
                break;
            case 11:
                s.consult();
                break;
            case 13:
                s.changeRegister();
                break;
            }
            // A failed check inside a helper returns only from the helper. Without this the run
            // would go on from a broken state and report later steps instead of the one that
            // failed.
            if (QTest::currentTestFailed())
                return;
            AGEING_MATCHES_REBUILD(date, QStringLiteral("step %1 on %2: %3").arg(step).arg(date.toString(Qt::ISODate), what));
            const QStringList unaged = newDocumentsNotAgedAt(documentsBefore, date);
            QVERIFY2(unaged.isEmpty(), qPrintable(QStringLiteral("step %1: %2\n%3").arg(step).arg(what, unaged.join(QLatin1Char('\n')))));
            // Checked on its own because the ageing rows could agree with the rebuild while an
            // advance's free amount had drifted from its document.
            const QStringList off = advancesOffTheirDocuments();
            QVERIFY2(off.isEmpty(), qPrintable(QStringLiteral("step %1: %2\n%3").arg(step).arg(what, off.join(QLatin1Char('\n')))));
            date = date.addDays(QList<int>{0, 0, 1, 7, 23}[int(rng.bounded(5))]);
            if (date > kToday)
                date = kToday;
        }
    }
};

// The first name is the one TstAgeingPaths is registered under, so both classes belong to the same
// test program.
RZ_TEST_CLASS(tst_ageing_paths, TstAgeingSequences)
#include "tst_ageing_sequences.moc"
