/*
 * Closes sales documents, posts them to the customer's current account, and deletes them or leaves
 * them annulled in their series. Closing recomputes the totals from the lines, writes the header,
 * brings the account row in line and then marks the delivery notes; deletion undoes the account
 * row and the stock movements before it gives the number back. Each of the two runs in one
 * transaction, so a thrown SalesError or an early return leaves the database as it was, and the
 * sales log is written after the commit. The account functions share one difficulty: an account
 * row is keyed by account type, not by sales type, so two kinds of document can claim the same
 * row.
 */
#include "commercial/sales/rules/entry/doc_key.h"
#include "closing.h"

#include <QDateTime>
#include <QSet>
#include <algorithm>

#include "commercial/sales/rules/entry/numbering.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/amounts.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"
#include "commercial/sales/rules/entry/stock.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/accounts/rules/settlement/documents.h"
#include "commercial/sales/rules/entry/yearly_numbers.h"

namespace rz::commercial::sales {

namespace ta = rz::treasury::accounts;

namespace {
using P = db::Params;
// A copy of the two columns that tell whether a row may still be touched: totpag is "S" once
// settled, and nropag counts the payments. With found false the other fields mean nothing.
struct AccountRow {
    bool found = false;
    QString totpag;
    int nropag = 0;
};

// Finds the row by customer, account type, series and number. The sales type is no part of the
// key, so a row found here may belong to another kind of document; accountRowHolder tells whose it
// is.
AccountRow accountRow(const QSqlDatabase &db, int customer, int code, const DocKey &k)
{
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT TOTPAG, NROPAG FROM CLICOBMAS WHERE CLIENTE = :WCLI AND TIPDOC = :WCODE AND "
                                          "SERIE = :WSERIE AND DOCNRO = :WDOCNRO"),
                           {{QStringLiteral(":WCLI"), customer}, {QStringLiteral(":WCODE"), code}, {QStringLiteral(":WSERIE"), k.serie},
                            {QStringLiteral(":WDOCNRO"), k.docnro}});
    AccountRow r;
    if (q.next()) {
        r.found = true;
        r.totpag = q.value(0).toString().trimmed();
        r.nropag = q.value(1).toInt();
    }
    return r;
}

// The delivery notes a sales document's lines name (by number, for its customer). A note counts
// as invoiced while a closed, uncancelled sales document of that customer names it; the mark is
// set and taken off inside the operation that changes the documents.
QList<int> notesNamed(const QSqlDatabase &db, const DocKey &key)
{
    QList<int> out;
    // Lines without a note hold no positive GUINRO and are left out. DISTINCT gives a note once
    // even when several lines name it.
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT DISTINCT GUINRO FROM FACMOVDET WHERE GUINRO > 0 AND ") + kDocKeyWhere, docKeyParams(key));
    while (q.next())
        out << q.value(0).toInt();
    return out;
}

// The mark is worked out afresh from the tables rather than switched on or off, so this must run
// after the lines and header have their final state. If documents 10 and 11 both name note 7 and
// 10 is deleted, the subquery still finds 11 and note 7 stays "S"; once 11 goes too, it becomes
// "N".
void markInvoicedNotes(const QSqlDatabase &db, const QList<int> &notes, int clinro)
{
    for (int n : notes)
        db::exec(db,
                 QStringLiteral("UPDATE GUIMOVIM SET ACTFAC = CASE WHEN EXISTS (SELECT 1 FROM FACMOVDET D JOIN FACMOVIM M ON M.TIPDOC = D.TIPDOC "
                                "AND M.SERIE = D.SERIE AND M.DOCNRO = D.DOCNRO WHERE D.GUINRO = :WNOTE AND M.CLINRO = :WCLI AND "
                                "COALESCE(M.UTILIZADOR, '') <> '' AND COALESCE(M.CANC, 'N') <> 'S') THEN 'S' ELSE 'N' END "
                                "WHERE TIPDOC = '1' AND DOCNRO = :WNOTE2 AND CLINRO = :WCLI2"),
                 {{QStringLiteral(":WNOTE"), n}, {QStringLiteral(":WCLI"), clinro}, {QStringLiteral(":WNOTE2"), n}, {QStringLiteral(":WCLI2"), clinro}});
}

} // namespace

// Finds another sales document of the same customer, series and number that is marked posted and
// whose kind has the same account type in that year's parameters. If invoices and credit notes
// both use type 1, invoice 25 and credit note 25 of one series meet here. When several match, the
// lowest TIPDOC is returned.
std::optional<DocKey> accountRowHolder(const QSqlDatabase &db, const QString &ano, int customer, int type, const DocKey &own)
{
    // Type 0 means the kind has no account type; kinds left unset in the parameters would
    // otherwise match each other as if they shared one.
    if (type == 0)
        return std::nullopt;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT F.TIPDOC FROM FACMOVIM F, GTSPARGER G WHERE G.ANO = :WANO AND F.CLINRO = :WCLI AND "
                                          "F.SERIE = :WSERIE AND F.DOCNRO = :WDOCNRO AND F.TIPDOC <> :WOWN AND F.ACTCOB = 'S' AND "
                                          "((F.TIPDOC = '1' AND G.DESCFACTURA = :WT1) OR (F.TIPDOC = '3' AND G.DESCNCREDITO = :WT3) OR "
                                          "(F.TIPDOC = '4' AND G.DESCAVDEBITO = :WT4) OR (F.TIPDOC = '5' AND G.DESCAVCREDITO = :WT5)) "
                                          "ORDER BY F.TIPDOC"),
                           {{QStringLiteral(":WANO"), ano},
                            {QStringLiteral(":WCLI"), customer},
                            {QStringLiteral(":WSERIE"), own.serie},
                            {QStringLiteral(":WDOCNRO"), own.docnro},
                            {QStringLiteral(":WOWN"), own.tipdoc},
                            {QStringLiteral(":WT1"), type},
                            {QStringLiteral(":WT3"), type},
                            {QStringLiteral(":WT4"), type},
                            {QStringLiteral(":WT5"), type}});
    if (!q.next())
        return std::nullopt;
    const DocKey holder{q.value(0).toString().trimmed(), own.serie, own.docnro};
    db::drain(q);
    return holder;
}

// Recognises a row typed by hand by elimination: no posted sales document holds the key, the row
// is not the origin of an advance, and yet it exists. An empty result therefore does not mean that
// the key is free.
std::optional<HandTypedRow> handTypedAccountRow(const QSqlDatabase &db, const QString &ano, int customer, int type, const DocKey &own)
{
    if (accountRowHolder(db, ano, customer, type, own))
        return std::nullopt;
    // The money a receipt left over, or an advance, holds its row as its own document.
    if (ta::advanceOrigin(db, ta::DocumentKey{ta::Side::Customer, customer, type, own.docnro, own.serie, QDate()}))
        return std::nullopt;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT CNTSIGLA, DATEMI, VALDOC FROM CLICOBMAS WHERE CLIENTE = :WCLI AND TIPDOC = :WCODE AND "
                                          "SERIE = :WSERIE AND DOCNRO = :WDOCNRO"),
                           {{QStringLiteral(":WCLI"), customer}, {QStringLiteral(":WCODE"), type}, {QStringLiteral(":WSERIE"), own.serie},
                            {QStringLiteral(":WDOCNRO"), own.docnro}});
    if (!q.next())
        return std::nullopt;
    HandTypedRow row{customer, type, own.serie, own.docnro, q.value(0).toString().trimmed(), q.value(1).toDate(), db::money4(q.value(2))};
    db::drain(q);
    return row;
}

// Returns quietly only when no row exists under the key; otherwise it throws, which undoes the
// transaction of the close in progress. The row typed by hand is tried first because its message
// can tell the user which entry to remove.
void refuseHeldAccountKey(const QSqlDatabase &db, const QString &ano, int customer, int type, const DocKey &own)
{
    if (!accountRow(db, customer, type, own).found)
        return;
    if (const auto typed = handTypedAccountRow(db, ano, customer, type, own))
        throw SalesError(SalesClosing::handTypedRowMessage(own, *typed));
    // The holder can be empty here, as for a row that is the origin of an advance; the message
    // then speaks of "um documento" without naming it.
    throw SalesError(SalesClosing::accountKeyTakenMessage(own, customer, type, accountRowHolder(db, ano, customer, type, own)));
}

// An empty string means the document may be altered; otherwise the result is the text to show. It
// only reads, so the state can change between this answer and the later close, which looks for
// another holder again.
QString alterationRefusal(const QSqlDatabase &db, const SalesSettings &settings, const DocKey &key)
{
    const std::optional<SalesHeader> h = readHeader(db, key);
    if (!h)
        return SalesClosing::tr("Documento Inválido ...");
    // A document not marked posted has no account row of its own to protect, so a row found under
    // its key must not block the change.
    if (!settings.postsAccounts() || h->actcob != QLatin1String("S"))
        return {};
    const int code = settings.accountTypeOf(key.tipdoc);
    // Ownership is settled before payments are looked at; otherwise payments made on another
    // document's row would be reported as made on this one.
    if (const auto holder = accountRowHolder(db, settings.ano, h->clinro, code, key))
        return SalesClosing::accountRowOfAnotherMessage(key, h->clinro, code, *holder);
    const AccountRow row = accountRow(db, h->clinro, code, key);
    if (row.found && row.nropag != 0)
        return SalesClosing::paymentsMessage();
    return {};
}

// The working date is what days overdue are counted to, and it becomes the opening date of new
// account rows. The closing and alteration times on the header come from the system clock instead.
SalesClosing::SalesClosing(const QSqlDatabase &db, const SalesSettings &settings, const QDate &workingDate, const QString &util,
                           const rz::commercial::LogOptions &logOptions)
    : db_(db), settings_(settings), working_(workingDate), util_(util), logOptions_(logOptions)
{
}

// Written to OBSERV1 when a document is closed with a zero total; OBSERV2 is blanked at the same
// time.
QString SalesClosing::annulledText() { return QStringLiteral(" ++++++ DOCUMENTO ANULADO +++++ "); }
QString SalesClosing::zeroQuestion() { return tr("Documento sem valores ! Vai ser marcado como ANULADO !!! Confirma ?"); }
QString SalesClosing::deleteQuestion() { return tr("ELIMINAR DOCUMENTO !!! Confirma ?"); }
QString SalesClosing::postedQuestion() { return tr("ESTE DOCUMENTO JÁ FOI ACTUALIZADO NA TESOURARIA !!! Confirma Eliminação ?"); }
QString SalesClosing::paymentsMessage() { return tr("JÁ FORAM EFECTUADOS PAGAMENTOS S/ ESTE DOCUMENTO !!!"); }
QString SalesClosing::postingProblem() { return tr("PROBLEMAS COM ACTUALIZAÇÃO DE C/CORRENTE !!!"); }

// Types other than 1 to 4 fall through to the credit advice, which suits the holders
// accountRowHolder can return: 1, 3, 4 or 5.
QString SalesClosing::documentText(const DocKey &key)
{
    QString kind;
    if (key.tipdoc == TipFactura)
        kind = tr("Factura");
    else if (key.tipdoc == TipVendaDinheiro)
        kind = tr("Venda a Dinheiro");
    else if (key.tipdoc == TipNotaCredito)
        kind = tr("Nota de Crédito");
    else if (key.tipdoc == QLatin1String("4"))
        kind = tr("Aviso de Débito");
    else
        kind = tr("Aviso de Crédito");
    return tr("%1 nº %2 (Série %3)").arg(kind).arg(key.docnro).arg(key.serie);
}

namespace {
// Shared ending for the two messages about a key claimed by two sales documents. It says that
// nothing was saved, so it belongs only where the operation is refused or rolled back.
QString accountTypesAdvice()
{
    return SalesClosing::tr("Nos \"Parâmetros Gerais\" das C/Correntes de Clientes (\"C - C/Correntes\", \"1 - Clientes\", "
                            "\"A - Parâmetros Gerais\") as facturas, as notas de crédito e os avisos têm de ter tipos de documento "
                            "diferentes. Nada foi gravado.");
}
} // namespace

QString SalesClosing::accountKeyTakenMessage(const DocKey &own, int customer, int type, const std::optional<DocKey> &holder)
{
    const QString held = holder ? tr("o documento %1").arg(documentText(*holder)) : tr("um documento");
    return tr("Não se pode lançar o documento %1 na conta corrente do cliente %2: a conta já tem %3 com o mesmo tipo de documento "
              "de C/Corrente (%4) e o mesmo número.")
               .arg(documentText(own), QString::number(customer), held, QString::number(type))
           + QLatin1Char('\n') + accountTypesAdvice();
}

// The values go in through one arg call, so a percent sign inside the stored sigla is not taken
// for a placeholder. The second text has its own %1, filled before the parts are joined.
QString SalesClosing::handTypedRowMessage(const DocKey &own, const HandTypedRow &row)
{
    return tr("Não se pode lançar o documento %1 na conta corrente do cliente %2: a conta já tem, com o mesmo tipo de documento "
              "de C/Corrente (%3) e o mesmo número, o documento %4 nº %5 (Série %6) de %7, no valor de %8, lançado à mão na "
              "\"Manutenção de C/Correntes\".")
               .arg(documentText(own), QString::number(row.customer), QString::number(row.type), row.sigla, QString::number(row.docnro),
                    QString::number(row.serie), formatData(row.datemi), formatValor(Money8(row.valdoc)))
           + QLatin1Char('\n')
           + tr("Se esse lançamento não é devido, elimine-o em \"C - C/Correntes\", \"1 - Clientes\", \"B - Manutenção de C/Correntes\" "
                "(cliente %1) e feche de novo o documento. Nada foi gravado.")
                 .arg(row.customer);
}

QString SalesClosing::accountRowOfAnotherMessage(const DocKey &own, int customer, int type, const DocKey &holder)
{
    return tr("O documento %1 do cliente %2 não pode ser alterado nem eliminado: a linha da conta corrente com o seu tipo de "
              "documento de C/Corrente (%3) e o seu número é do documento %4.")
               .arg(documentText(own), QString::number(customer), QString::number(type), documentText(holder))
           + QLatin1Char('\n') + accountTypesAdvice();
}

// Changes to a row that already exists go through here, with the SQL passed as a callback, so that
// the ageing totals move with the row. A new row is the exception: createAccountRow adds its
// amount to the ageing itself.
void SalesClosing::changeAccountRow(int customer, int code, const DocKey &key, const std::function<void()> &change)
{
    // Only this document moves in the customer's ageing row, by increments.
    ta::changeDocument(db_, ta::DocumentKey{ta::Side::Customer, customer, code, key.docnro, key.serie, QDate()}, change);
}

// Gives false, with a message, when the payment condition or the account document type is missing,
// and throws when the key is taken. These checks come before the INSERT, so a false return has
// written nothing to the account.
bool SalesClosing::createAccountRow(const SalesHeader &h, const DocumentTotals &t, QStringList &messages)
{
    const int code = settings_.accountTypeOf(h.key.tipdoc);
    QSqlQuery c = db::exec(db_, QStringLiteral("SELECT NRDIAS, PRCDESC FROM CNDPGT WHERE CODIGO = :WCOD"),
                           {{QStringLiteral(":WCOD"), h.cndpgt}});
    if (!c.next()) {
        messages << tr("Condição de Pagamento Inexistente : %1").arg(h.cndpgt);
        return false;
    }
    const int nrdias = int(c.value(0).toDouble());
    const double prcdesc = c.value(1).toDouble();
    QSqlQuery d = db::exec(db_, QStringLiteral("SELECT CNTSIGLA, DEBCRE, DATAVENC, DESCONTO FROM CCDOCPARAM WHERE CODIGO = :WCOD"),
                           {{QStringLiteral(":WCOD"), code}});
    if (!d.next()) {
        messages << tr("Documento de C/Corrente Inexistente : %1").arg(code);
        return false;
    }
    const QString sigla = d.value(0).toString();
    const QString debcre = d.value(1).toString().trimmed();
    // A type with DATAVENC "N" falls due on its issue date; others add the condition's days.
    // Issued on 10 March with 30 days, a document is due on 9 April.
    const QDate datvenc = d.value(2).toString().trimmed() == QLatin1String("N") ? h.datemi : h.datemi.addDays(nrdias);
    // Positive when overdue, negative while there is time left: due on 9 April with a working date
    // of 20 March gives -20.
    const int days = int(datvenc.daysTo(working_));
    // Never over a row already under the key: another document's, or one entered by hand.
    refuseHeldAccountKey(db_, settings_.ano, h.clinro, code, h.key);
    // Needs a type that allows discount, a condition with a percentage, and a document not yet
    // overdue; the due date itself (0 days) still counts as in time.
    const bool discount = d.value(3).toString().trimmed() == QLatin1String("S") && prcdesc > 0 && days <= 0;
    const Money8 valdesc = discount ? percentOf(t.valincid, prcdesc, Rounding::fourThenCents()) : Money8();
    // The account keeps four decimals. The same unsigned amount fills both VALDOC and VALAPAGAR_N,
    // as nothing is paid yet, while the signed one goes to SVALAPAGAR_N and to the ageing.
    const Money4 amount = toMoney4(t.valtot, Rounding::fourDecimals());
    const Money4 signedAmount = ta::signedAmount(ta::Side::Customer, debcre, amount);
    // The name comes from the document's own header, so the account row shows the customer as the
    // document does. It is cut to 60 characters for CLINOME.
    const QString nome = db::scalar(db_, QStringLiteral("SELECT CLINOM FROM FACMOVIM WHERE ") + kDocKeyWhere, docKeyParams(h.key)).toString();
    db::exec(db_,
             QStringLiteral("INSERT INTO CLICOBMAS (CLIENTE, TIPDOC, SERIE, DOCNRO, CLINOME, DATEMI, CNTSIGLA, DATVENC, CNDPGT, DATPAG, "
                            "VALDOC, VALMER, VALDESC, VALAPAGAR_N, SVALAPAGAR_N, TOTPAG, DEBCRE, RECIBO, DATABERTURA, NROPAG, PREDAT, "
                            "NRDIAS) VALUES (:CLI, :TIP, :SERIE, :DOCNRO, :NOME, :DATEMI, :SIGLA, :DATVENC, :CNDPGT, :DATEMI, :VALDOC, "
                            ":VALMER, :VALDESC, :VALDOC, :SVAL, 'N', :DEBCRE, 0, :ABERTURA, 0, 'N', :NRDIAS)"),
             {{QStringLiteral(":CLI"), h.clinro},
              {QStringLiteral(":TIP"), code},
              {QStringLiteral(":SERIE"), h.key.serie},
              {QStringLiteral(":DOCNRO"), h.key.docnro},
              {QStringLiteral(":NOME"), nome.left(60)},
              {QStringLiteral(":DATEMI"), h.datemi},
              {QStringLiteral(":SIGLA"), sigla},
              {QStringLiteral(":DATVENC"), datvenc},
              {QStringLiteral(":CNDPGT"), h.cndpgt},
              {QStringLiteral(":VALDOC"), db::param(amount)},
              {QStringLiteral(":VALMER"), db::param(t.valincid.rounded(Rounding::cents()))},
              {QStringLiteral(":VALDESC"), db::param(valdesc)},
              {QStringLiteral(":SVAL"), db::param(signedAmount)},
              {QStringLiteral(":DEBCRE"), debcre},
              {QStringLiteral(":ABERTURA"), working_},
              {QStringLiteral(":NRDIAS"), days}});
    // Must use the same days and signed amount as the row just inserted, or the ageing would no
    // longer agree with the rows it sums up.
    ta::addToAgeing(db_, ta::Side::Customer, h.clinro, days, signedAmount);
    return true;
}

// A first closing's date order, after the year's turn, and the customer: refused (SalesError)
// before anything is written.
void SalesClosing::checkBeforeClosing(const CloseRequest &req, const SalesHeader &h, bool altered)
{
    // An alteration skips the date check, since the document took its place in the series at its
    // first closing.
    if (!altered && h.datemi.isValid()) {
        // Closed with the date it holds: the date order is checked again, after the year's turn
        // (the date field's check may never have run on it, as for a header closed with its
        // provisional date, and another workstation may have dated a lower number later since).
        const int year = h.datemi.year();
        // The turn comes before the check, so that another workstation cannot slip in a
        // conflicting date between the check and the commit. The year is that of the document's
        // date, not the one in the settings.
        YearlyNumbers(db_, NumberedFile::Documents, req.key.tipdoc, req.key.serie, year).takeTurn();
        const QString refusal = SalesNumbering(db_, QString::number(year)).checkDateOrder(req.key, h.datemi);
        if (!refusal.isEmpty())
            throw SalesError(refusal);
    }
    // The document is the customer's: one not in the file is neither closed nor posted.
    if (!customerExists(db_, h.clinro))
        throw SalesError(unknownCustomerMessage());
}

// The header's totals, year and month, its closing user (a first closing) or its alteration, and
// its VAT rows, as the recomputed totals give them.
void SalesClosing::writeClosedTotals(const CloseRequest &req, const SalesHeader &h, const DocumentTotals &t, bool altered, bool annulled)
{
    // Read once, so that the date and the time stored for one closing cannot fall on different
    // sides of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    P p = totalsParams(req.key, t);
    p.insert(p.end(), {{QStringLiteral(":NOW"), now},
                       {QStringLiteral(":TODAY"), now.date()},
                       {QStringLiteral(":UTIL"), util_},
                       {QStringLiteral(":ANO"), QString::number(h.datemi.year())},
                       {QStringLiteral(":MES"), h.datemi.month()}});
    QString sql = QStringLiteral("UPDATE FACMOVIM SET VALMERC = :VALMERC, VALDESC = :VALDESC, VALINCID = :VALINCID, "
                                 "VALISENTO = :VALISENTO, VALIVA = :VALIVA, VALTOT = :VALTOT, IRS_VALOR = :IRS_VALOR, CANC = 'N', "
                                 "TIPFAC = 'N', ANO = :ANO, MES = :MES");
    // CANC is set to "N" by each close, a zero total included, so the observation text is what
    // shows that the document was annulled this way.
    if (annulled) {
        sql += QStringLiteral(", OBSERV1 = :OBS, OBSERV2 = ''");
        p.push_back({QStringLiteral(":OBS"), annulledText()});
    }
    // Filling UTILIZADOR is what makes the document closed: the next close finds it not empty and
    // counts as an alteration. ACTCOB "N" is provisional here, because close() writes the final
    // value once the posting is known.
    if (!altered) {
        sql += QStringLiteral(", DATAABERTURA = :TODAY, HORAABERTURA = :NOW, UTILIZADOR = :UTIL, UTILALTER = '', ACTCOB = 'N', PRINTE = 'N'");
        if (!settings_.postsStock(req.key.tipdoc))
            sql += QStringLiteral(", STKDOCNRO = 0");
    } else {
        // The opening date, the opening time and the first user stay as they were; only the last
        // alteration is recorded.
        sql += QStringLiteral(", DTULTALTER = :NOW, UTILALTER = :UTIL");
    }
    db::exec(db_, sql + QStringLiteral(" WHERE ") + kDocKeyWhere, p);
    // These are plain updates, so they rely on a row per VAT code being there already, and the
    // recomputation of the lines has to come first.
    for (auto it = t.vat.cbegin(); it != t.vat.cend(); ++it) {
        P v = docKeyParams(req.key);
        v.insert(v.end(), {{QStringLiteral(":WCOD"), it.key()}, {QStringLiteral(":WVAL"), db::param(it->valtotiva)}});
        db::exec(db_, QStringLiteral("UPDATE FACMOVIMIVADET SET VALTOTIVA = :WVAL WHERE ") + kDocKeyWhere + QStringLiteral(" AND CODIVA = :WCOD"), v);
    }
}

// The customer's current account after the close: a first posting, or the row of a document
// posted before brought in line (taken off when no value is left or the customer changed). True
// when the document is posted afterwards.
bool SalesClosing::postToAccount(const CloseRequest &req, const SalesHeader &h, const DocumentTotals &t, bool altered, QStringList &messages)
{
    // A posted mark on a document that was never closed is ignored, and it goes through the first
    // posting like a new one.
    bool posted = altered && h.actcob == QLatin1String("S");
    // Cash sales have no current account row, and with account posting switched off the mark is
    // handed back unchanged.
    if (!settings_.postsAccounts() || req.key.tipdoc == TipVendaDinheiro)
        return posted;
    const int code = settings_.accountTypeOf(req.key.tipdoc);
    SalesHeader now = h;
    now.valtot = toMoney4(t.valtot, Rounding::fourDecimals());
    // A missing parameter does not stop the close: the reason and the general warning go to the
    // caller, and the document is closed but not posted. A key already taken is different, since
    // the SalesError passes through here and rolls everything back.
    const auto firstPosting = [&] {
        QStringList msgs;
        if (createAccountRow(now, t, msgs))
            return true;
        messages << msgs << postingProblem();
        return false;
    };
    if (!posted)
        return !t.valtot.isZero() && firstPosting();
    // The existing row sits under the customer the document had when it was opened. If 120 was
    // changed to 345, the row is looked up and removed under 120, then posted anew under 345.
    const int before = req.openedCustomer > 0 ? req.openedCustomer : h.clinro;
    // The row under the key is another document's (the parameters gave its kind this account
    // type since): it is neither corrected nor taken off.
    if (const auto holder = accountRowHolder(db_, settings_.ano, before, code, req.key))
        throw SalesError(accountRowOfAnotherMessage(req.key, before, code, *holder));
    const AccountRow row = accountRow(db_, before, code, req.key);
    // A settled row is left as it is, and so is a missing one: it is not created again, and the
    // posted mark stays.
    if (!row.found || row.totpag == QLatin1String("S"))
        return posted;
    // The customer is part of the row's key, so a change of customer cannot be made as an update
    // in place.
    if (t.valtot.isZero() || before != h.clinro) {
        // Taken off the account: no value left, or now another customer's.
        changeAccountRow(before, code, req.key, [&] {
            db::exec(db_, QStringLiteral("DELETE FROM CLICOBMAS WHERE CLIENTE = :WCLI AND TIPDOC = :WCODE AND SERIE = :WSERIE "
                                         "AND DOCNRO = :WDOCNRO AND TOTPAG = 'N'"),
                     {{QStringLiteral(":WCLI"), before}, {QStringLiteral(":WCODE"), code},
                      {QStringLiteral(":WSERIE"), req.key.serie}, {QStringLiteral(":WDOCNRO"), req.key.docnro}});
        });
        // With no value left the document ends up unposted. For a new customer the result depends
        // on the fresh posting, which may find the key taken there and throw.
        return !t.valtot.isZero() && firstPosting();
    }
    updateAccountRow(h, t, code, messages);
    return posted;
}

// The account row of a document posted before, changed in place: its condition, value, dates,
// days overdue and discount as the document now has them.
void SalesClosing::updateAccountRow(const SalesHeader &h, const DocumentTotals &t, int code, QStringList &messages)
{
    QSqlQuery c = db::exec(db_, QStringLiteral("SELECT NRDIAS, PRCDESC FROM CNDPGT WHERE CODIGO = :WCOD"), {{QStringLiteral(":WCOD"), h.cndpgt}});
    QSqlQuery d = db::exec(db_, QStringLiteral("SELECT DATAVENC, DESCONTO FROM CCDOCPARAM WHERE CODIGO = :WCOD"), {{QStringLiteral(":WCOD"), code}});
    // Without the type's parameters no due date can be worked out; the row keeps its old values,
    // the caller gets the message and the document stays marked as posted.
    if (!d.next()) {
        messages << tr("TIPO DE DOCUMENTO C/CORRENTE NÃO PARAMETRIZADO !!!");
        return;
    }
    // Unlike the first posting, a missing payment condition is no obstacle here: it counts as 0
    // days and no discount, so the document falls due on its issue date.
    const bool hasCond = c.next();
    const int nrdias = hasCond ? int(c.value(0).toDouble()) : 0;
    const double prcdesc = hasCond ? c.value(1).toDouble() : 0;
    const QDate datvenc = d.value(0).toString().trimmed() == QLatin1String("N") ? h.datemi : h.datemi.addDays(nrdias);
    const int days = int(datvenc.daysTo(working_));
    // The same discount base as the first posting: the taxable base.
    const bool discount = d.value(1).toString().trimmed() == QLatin1String("S") && prcdesc > 0 && days <= 0;
    const Money8 valdesc = discount ? percentOf(t.valincid, prcdesc, Rounding::fourThenCents()) : Money8();
    // The open amount is set back to the whole document value, which holds only for a row without
    // payments; alterationRefusal is the test for that. h.clinro is the right key here because
    // postToAccount has already dealt with a changed customer.
    changeAccountRow(h.clinro, code, h.key, [&] {
        db::exec(db_,
                 QStringLiteral("UPDATE CLICOBMAS SET CNDPGT = :CNDPGT, VALDOC = :VALDOC, VALMER = :VALMER, DATEMI = :DATEMI, "
                                "DATPAG = :DATEMI, DATVENC = :DATVENC, NRDIAS = :NRDIAS, VALDESC = :VALDESC, "
                                "VALAPAGAR_N = :VALDOC, CARTACOB = '' WHERE CLIENTE = :WCLI AND TIPDOC = :WCODE AND "
                                "SERIE = :WSERIE AND DOCNRO = :WDOCNRO"),
                 {{QStringLiteral(":CNDPGT"), h.cndpgt},
                  {QStringLiteral(":VALDOC"), db::param(t.valtot)},
                  {QStringLiteral(":VALMER"), db::param(t.valincid)},
                  {QStringLiteral(":DATEMI"), h.datemi},
                  {QStringLiteral(":DATVENC"), datvenc},
                  {QStringLiteral(":NRDIAS"), days},
                  {QStringLiteral(":VALDESC"), db::param(valdesc)},
                  {QStringLiteral(":WCLI"), h.clinro},
                  {QStringLiteral(":WCODE"), code},
                  {QStringLiteral(":WSERIE"), h.key.serie},
                  {QStringLiteral(":WDOCNRO"), h.key.docnro}});
    });
}

// Order matters: checks, recomputed totals, header, account, posted mark, delivery notes, commit.
// Problems that forbid the close are thrown as SalesError, a zero total comes back as a status,
// and failures of posting that allow the close are listed in messages.
CloseResult SalesClosing::close(const CloseRequest &req)
{
    CloseResult r;
    db::Transaction tx(db_);
    std::optional<SalesHeader> h = readHeader(db_, req.key);
    if (!h)
        throw SalesError(tr("Documento Inválido ..."));
    const bool altered = !h->utilizador.isEmpty();
    checkBeforeClosing(req, *h, altered);
    // An exempt document gets the lowest national exemption code before its totals are recomputed.
    // MIN makes the choice the same each time when the table holds several such codes.
    if (h->iseiva == QLatin1String("S")) {
        P p = docKeyParams(req.key);
        db::exec(db_,
                 QStringLiteral("UPDATE FACMOVIM SET CODIVA = (SELECT MIN(CODIGO) FROM IVA WHERE TIPO = 'ISE' AND MERCADO = 'N') WHERE ")
                     + kDocKeyWhere,
                 p);
    }
    // The totals come from the lines as they stand inside this transaction, not from those stored
    // in the header, and they feed the header, the VAT rows and the account alike.
    const DocumentTotals t = closedTotals(SalesLines(db_, settings_, util_).recompute(req.key));
    r.totals = t;
    // A total the system cannot take (lines written before their totals were checked) is never
    // closed nor posted: its open amount could never be settled.
    if (!valorInRange(t.valtot))
        throw SalesError(valorRangeMessage());
    // The caller is expected to ask and to call again with confirmZero set. That second call
    // starts from the beginning, so lines changed in the meantime are taken into account.
    if (t.valtot.isZero() && !req.confirmZero) {
        r.status = CloseResult::Status::NeedsZeroConfirmation;
        return r;   // rolled back: nothing written
    }
    r.annulled = t.valtot.isZero();
    writeClosedTotals(req, *h, t, altered, r.annulled);
    const bool posted = postToAccount(req, *h, t, altered, r.messages);
    // Written after the posting because only then is the result known. It also takes the mark off
    // an altered document whose account row was removed and not replaced.
    P a = docKeyParams(req.key);
    a.push_back({QStringLiteral(":ACTCOB"), posted ? QStringLiteral("S") : QStringLiteral("N")});
    db::exec(db_, QStringLiteral("UPDATE FACMOVIM SET ACTCOB = :ACTCOB WHERE ") + kDocKeyWhere, a);
    // Comes after the header update, since a note counts as invoiced only through a document whose
    // UTILIZADOR is filled and whose CANC is not "S".
    markInvoicedNotes(db_, notesNamed(db_, req.key), h->clinro);
    tx.commit();
    r.posted = posted;

    // Logged after the commit, so a close that was rolled back leaves no entry. The closing
    // updates do not touch the three compared fields, which is why the header read at the start
    // still serves as the new state.
    if (altered && req.opened) {
        const LoggedDocument d{req.key.tipdoc, req.key.docnro, h->clinro};
        writeSalesLog(headerChanges(d, *req.opened, HeaderValues{h->coddes, h->desfix, h->cndpgt}), logOptions_);
    }
    return r;
}

// Totals are compared in cents, so 10.0010 and 10.0000 count as the same and a difference in the
// hidden decimals does not pass for a change.
bool DocumentStamp::operator==(const DocumentStamp &o) const
{
    return clinro == o.clinro && datemi == o.datemi && valtot.rounded(Rounding::cents()) == o.valtot.rounded(Rounding::cents()) && opened == o.opened;
}

// NULL customer and total become 0, and a NULL opening time becomes an invalid QDateTime, which
// equals another invalid one. A document never closed can thus still match its own stamp.
std::optional<DocumentStamp> readStamp(const QSqlDatabase &db, const DocKey &key)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT COALESCE(CLINRO, 0), DATEMI, COALESCE(VALTOT, 0), HORAABERTURA FROM FACMOVIM WHERE ") + kDocKeyWhere,
                           docKeyParams(key));
    if (!q.next())
        return std::nullopt;
    DocumentStamp s;
    s.clinro = q.value(0).toInt();
    s.datemi = q.value(1).toDate();
    s.valtot = db::money4(q.value(2));
    s.opened = q.value(3).isNull() ? QDateTime() : q.value(3).toDateTime();
    return s;
}

QString SalesClosing::keptAnnulledMessage()
{
    return tr("O número não pode ficar vago na série: o documento fica ANULADO ...");
}

QString SalesClosing::changedMessage()
{
    return tr("O documento foi alterado ou eliminado noutro posto de trabalho. Nada foi eliminado ...");
}

// Refusals and the request for confirmation come back as a status with a message, and leaving the
// block without a commit undoes the work. A failed stock revaluation is thrown instead. After the
// user confirms, the call runs again from the start, so the stamp and the payments are checked
// anew.
DeleteResult SalesClosing::remove(const DocKey &key, const DocumentStamp &picked, bool confirmedPosted)
{
    DeleteResult r;
    // Declared outside the transaction's block because the log entry, written after the commit,
    // still needs the customer and the value the document had.
    std::optional<SalesHeader> h;
    {
        db::Transaction tx(db_);
        h = readHeader(db_, key);
        if (!h) {
            r.status = DeleteResult::Status::Missing;
            r.message = tr("Documento Inválido ...");
            return r;
        }
        // The document must still be the one the user picked; a number can be freed and used again
        // by another workstation. Customer, date, total in cents and opening time are compared.
        if (readStamp(db_, key) != picked) {
            r.status = DeleteResult::Status::Changed;
            r.message = changedMessage();
            return r;
        }
        // A deleted document leaves no gap in its series, closed or never closed (left so by a
        // workstation that stopped): its number goes back only while it is the series' last,
        // otherwise the document stays in the series as annulled.
        const bool unfinished = h->utilizador.isEmpty();
        // Taken before anything is deleted, because whether the number is the last of its series
        // must stay true until the commit.
        YearlyNumbers(db_, NumberedFile::Documents, key.tipdoc, key.serie, settings_.ano.toInt()).takeTurn();
        const bool posted = h->actcob == QLatin1String("S") && !unfinished;
        const int code = settings_.accountTypeOf(key.tipdoc);
        // Only a document marked posted has a row in the account, and only while no other
        // document under its key is marked so.
        AccountRow row;
        if (settings_.postsAccounts() && key.tipdoc != TipVendaDinheiro && h->actcob == QLatin1String("S")) {
            if (const auto holder = accountRowHolder(db_, settings_.ano, h->clinro, code, key)) {
                r.status = DeleteResult::Status::Refused;
                r.message = accountRowOfAnotherMessage(key, h->clinro, code, *holder);
                return r;
            }
            row = accountRow(db_, h->clinro, code, key);
        }
        // Comes before the confirmation, so the user is not asked to confirm a deletion that would
        // then be refused.
        if (row.found && (row.nropag > 0 || row.totpag == QLatin1String("S"))) {
            r.status = DeleteResult::Status::Refused;
            r.message = paymentsMessage();
            return r;
        }
        if (posted && !confirmedPosted) {
            r.status = DeleteResult::Status::NeedsPostedConfirmation;
            r.message = postedQuestion();
            return r;
        }
        if (row.found) {
            changeAccountRow(h->clinro, code, key, [&] {
                db::exec(db_, QStringLiteral("DELETE FROM CLICOBMAS WHERE CLIENTE = :WCLI AND TIPDOC = :WCODE AND SERIE = :WSERIE AND "
                                             "DOCNRO = :WDOCNRO AND TOTPAG = 'N'"),
                         {{QStringLiteral(":WCLI"), h->clinro}, {QStringLiteral(":WCODE"), code}, {QStringLiteral(":WSERIE"), key.serie},
                          {QStringLiteral(":WDOCNRO"), key.docnro}});
            });
        }
        StockEngine stock(db_, settings_.calculoPmc, settings_.stkProdutos);
        // Collects each article and year once: three lines of the same article lead to one
        // revaluation, run after the movements have been removed.
        QList<QPair<QString, int>> revalue;
        for (const SalesLine &l : readLines(db_, key)) {
            // Only lines of kind "A" that point to a stock movement, with both numbers above zero,
            // have something to take back.
            if (l.tiporeg != QLatin1String("A") || l.stkdocnro <= 0 || l.stkdetail <= 0)
                continue;
            // A movement that is no longer there does not stop the deletion. It becomes a warning,
            // and its article is not put up for revaluation on account of that line.
            if (!stock.remove(l.stkdocnro, l.stkdetail, false)) {
                r.warnings << StockEngine::missingMessage();
                continue;
            }
            const QPair<QString, int> ay{l.artigo, h->datemi.year()};
            if (!revalue.contains(ay))
                revalue << ay;
        }
        // Pairs sort by article and then year, so the articles are revalued in the same order
        // whatever the order of the lines.
        std::sort(revalue.begin(), revalue.end());
        try {
            for (const auto &ay : std::as_const(revalue))
                stock.revalueYear(ay.first, ay.second);
        } catch (const SalesError &e) {
            // Puts the general failure text before the cause. The exception leaves the block
            // without a commit, so the account row and stock movements removed above come back.
            throw SalesError(StockEngine::failureMessage() + QLatin1Char('\n') + e.message);
        }
        // Has to be read before the lines are deleted, as they are the only link from the document
        // to its notes.
        const QList<int> notes = notesNamed(db_, key);
        db::exec(db_, QStringLiteral("DELETE FROM FACMOVDET WHERE ") + kDocKeyWhere, docKeyParams(key));
        r.annulled = releaseNumber(db_, key, settings_.ano.toInt(), util_) == SalesNumbering::Abandoned::Annulled;
        // With the lines gone, a note returns to "N" unless another closed document of the
        // customer still names it.
        markInvoicedNotes(db_, notes, h->clinro);
        P p = docKeyParams(key);
        p.push_back({QStringLiteral(":WUTIL"), util_});
        if (r.annulled && unfinished) {
            tx.commit();
            return r;   // kept in the series, and it never held a closed value: nothing to record
        }
        // Numbers the deletions per user and document key. When a number was given back, used
        // again and deleted a second time by the same user, the new record gets 2 instead of
        // clashing with 1.
        const int detail = db::scalar(db_, QStringLiteral("SELECT COALESCE(MAX(DETAIL), 0) + 1 FROM FACTDELLOG WHERE UTIL = :WUTIL AND ") + kDocKeyWhere, p).toInt();
        p.insert(p.end(), {{QStringLiteral(":DETAIL"), detail}, {QStringLiteral(":NOW"), QDateTime::currentDateTime()}});
        db::exec(db_, QStringLiteral("INSERT INTO FACTDELLOG (UTIL, TIPDOC, SERIE, DOCNRO, DETAIL, DATAHORA) VALUES (:WUTIL, :WTIPDOC, "
                                     ":WSERIE, :WDOCNRO, :DETAIL, :NOW)"),
                 p);
        tx.commit();
    }
    // Uses the total read before the deletion. A closed document kept as annulled is logged here
    // too; an unfinished one kept in the series has already returned.
    writeSalesLog({documentDeleted(LoggedDocument{key.tipdoc, key.docnro, h->clinro}, h->valtot)}, logOptions_);
    return r;
}

} // namespace rz::commercial::sales
