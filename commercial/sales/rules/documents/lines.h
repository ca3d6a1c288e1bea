#pragma once
// Lines of a sales document and the totals they give: the values of one line (gross, discount,
// net, VAT, IRS on services, cost by the costing rule, profit; credit-note signs), the header's
// totals and VAT analysis, and the writes: saving a line (the line, its stock movement, the VAT
// rows and the header totals) and deleting one, each one transaction.
//
// The header totals and the VAT rows are always worked out again from the stored lines, line
// after line as the document adds them: adding, altering and removing a line can never drift
// apart, and a line whose article was deleted meanwhile still counts.
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "documents.h"
#include "platform/core/db.h"
#include "platform/core/money.h"

namespace rz::commercial::sales {

struct SalesLine {
    int detail = 0;                 // 0 for a new line
    int guinro = 0;
    QDate guidata;
    QString tiporeg;                // "A" article, "O" observation (set by the save)
    QString artigo;
    QString tipoartigo;             // the article's kind when the line was saved
    QString designacao;
    int armazem = 0;
    Money8 precovenda;
    double quantid = 0;
    QString unvend;
    int coddes = 0;
    double prcdesc = 0;
    QString prcdescri;
    int codiva = 0;
    double prciva = 0;
    // Written by the save: gross, net, profit and sale value at the line's decimals, the cost
    // (quantity x unit cost) unrounded; a credit note's cost, profit and sale value negative.
    Money8 valiliquido, valliquido, prccusto, lucrobruto, valVenda;
    int stkdocnro = 0, stkdetail = 0;
};

// Unit cost of an article by TIPOCUSTO: "" none; "1" standard (else average); "2" average (else
// standard); "3" last entry (else standard). Services cost nothing.
Money8 unitCostOf(const QString &tipoCusto, const QString &tipoartigo, Money8 custopadrao, Money8 pmcusto, Money8 pulentra);

// Whether a VAT analysis row is the exempt one, printed "Isento": code 0, or a code whose rate is 0
// (the VAT table keeps no code 0; an exempt code is one of rate 0). The printed document and the
// sales journal both ask here.
bool isExemptVat(int codiva, double rate);

struct VatRow {
    double taxiva = 0;   // the rate
    Money8 valincid, valtotiva;
};

struct DocumentTotals {
    Money8 valmerc, valdesc, valiva, valincid, valisento, irsValor, valtot, lucrobruto;
    double irsPerc = 0;
    QMap<int, VatRow> vat;   // by VAT code, 0 = exempt
};

// The header totals of lines added one after the other (observation lines add nothing);
// VALIVA unrounded, VALTOT and IRS_VALOR to two decimals. Each line's stored values are set.
DocumentTotals addLines(QList<SalesLine> &lines, const QMap<int, double> &vatRates, int decimals, double irsPerc,
                        bool creditNote);

// The document's key and its header totals (VALMERC, VALDESC, VALINCID, VALISENTO, VALIVA, VALTOT,
// IRS_VALOR) as the parameters of an update of its header.
db::Params totalsParams(const DocKey &key, const DocumentTotals &t);

// The totals of a closed document in cents, each figure derived from the others so that the
// document, its VAT analysis and the journal agree: gross, base and exempt base rounded to cents;
// the discounts the gross less the base; each VAT row rounded to cents and the document's VAT
// their sum; the total gross - discounts + VAT - IRS.
DocumentTotals closedTotals(DocumentTotals t);

// The stored header a line save needs.
struct SalesHeader {
    DocKey key;
    QDate datemi;
    int clinro = 0;
    QString iseiva;
    int stkdocnro = 0;
    int cndpgt = 0, coddes = 0;
    double desfix = 0;
    QString actcob, utilizador;
    Money4 valtot;
};
std::optional<SalesHeader> readHeader(const QSqlDatabase &db, const DocKey &key);
QList<SalesLine> readLines(const QSqlDatabase &db, const DocKey &key);

class SalesLines {
    Q_DECLARE_TR_FUNCTIONS(SalesLines)
public:
    SalesLines(const QSqlDatabase &db, const SalesSettings &settings, const QString &util);

    // Saves a new line (detail 0: the next number) or an altered one (its stored values, movement
    // included, are replaced): the line, its stock movement, the VAT rows and the header totals in
    // one transaction. A stock movement that cannot be written throws SalesError with
    // "PROBLEMA C/ LANÇAMENTO EM STOCKS, ERRO GRAVE" and the reason; nothing is written.
    // Returns the line as stored. A line the sales screen would refuse (quantity, price, discount,
    // VAT code or rate, designation) throws SalesError with the screen's message; nothing is written.
    // So does a line that would take the document's total above kMaxValor (valorRangeMessage).
    SalesLine save(const DocKey &key, SalesLine line);
    // Deletes a line with its stock movement and brings the totals back, in one transaction.
    // Returns false when the line no longer exists.
    bool remove(const DocKey &key, int detail, SalesLine *removed = nullptr);
    // Works the document's VAT rows and header totals out again from its stored lines, as its
    // close stores them (closedTotals: what the screen shows is what the close keeps) (in the
    // caller's transaction when one is open). Returns the totals written.
    DocumentTotals recompute(const DocKey &key);

    // The VAT analysis rows of a new document: one per VAT code and the exempt row (code 0).
    static void createVatRows(const QSqlDatabase &db, const DocKey &key);

    // The checks of `save` on a line's own values, `exempt` for a customer exempt from VAT.
    static void checkLine(const QSqlDatabase &db, bool exempt, const SalesLine &line);

private:
    QSqlDatabase db_;
    SalesSettings settings_;
    QString util_;
};

} // namespace rz::commercial::sales
