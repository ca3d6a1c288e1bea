#pragma once
// Lines of delivery and transport notes (GUIMOVDET): article lines with quantity, unit, price and
// discount, and text lines. An article line of an article that moves stock posts one movement
// out of its warehouse through the stock engine, in the transaction that writes the line: a
// line whose movement cannot be written is not written either, and altering a line replaces its
// movement in the same transaction, so abandoning an alteration (or the whole note) leaves the
// stock as it was. The note's total quantity is the sum of its lines, rewritten with every change.
//
// The notes value stock by the weighted average cost whatever the year's parameters say, leave the
// last entry price alone, keep the stored price of value-typed movements when re-valuing, and
// let every article kind but services move stock.
#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "delivery_notes.h"
#include "commercial/sales/rules/entry/stock.h"
#include "commercial/sales/rules/entry/warehouses.h"
#include "platform/core/money.h"

namespace rz::commercial::sales {

// The valuation the notes' stock engine runs with.
inline StockValuation noteValuation() { return StockValuation{false, false}; }

struct NoteLine {
    int detail = 0;                              // 0: a new line
    QString tiporeg = QStringLiteral("A");       // "A" article line, "O" text line
    QString artigo, designacao, unvend;
    int armazem = 0;
    Money8 precovenda;
    double quantid = 0;
    int stkdocnro = 0, stkdetail = 0;
    int coddes = 0;
    double prcdesc = 0;
    QString prcdescri;
};

// What an article gives a new line.
struct NoteArticle {
    QString codigo, designacao, unvend, codbarras, tipoartigo;
    Money8 preco;              // PRECO1..PRECO4 by the customer's price code
};


struct NoteLineResult {
    int detail = 0;
    bool posted = false;            // a stock movement was written
    bool movementMissing = false;   // the line's former movement was not found (the save went on)
};

class NoteLines {
    Q_DECLARE_TR_FUNCTIONS(NoteLines)
public:
    NoteLines(const QSqlDatabase &club, const NoteSettings &settings, const QString &util);

    QList<NoteLine> lines(const NoteKey &key) const;
    std::optional<NoteLine> line(const NoteKey &key, int detail) const;

    std::optional<NoteArticle> article(const QString &codigo, const QString &codprc = QStringLiteral("1")) const;
    // Articles with this bar code, by designation then code.
    QList<NoteArticle> byBarcode(const QString &codbarras) const;
    // Whether a line of this article posts stock (stock posting on, not a service).
    bool postsStock(const QString &tipoartigo) const;

    // A line's warehouse checked against the user's warehouses (UTIL_ARMAZEM), and its message.
    WarehouseCheck checkWarehouse(int armazem, bool typed = true) const;
    static QString warehouseMessage(WarehouseCheck c, int armazem);

    // Saves a line (new when detail is 0): checks, the line, its stock movement (the former one
    // replaced) and the note's total, in one transaction. Throws SalesError with the message; a line
    // that would take the note's total quantity above kMaxValor with valorRangeMessage.
    NoteLineResult save(const NoteKey &key, const NoteLine &line);
    // The checks of `save` on a line's own values (quantity, price and their product within kMaxValor, discount
    // 0-100, text without control characters); throws SalesError with the screen's message.
    static void checkLine(const NoteLine &line);
    // Deletes a line with its stock movement and brings the total back, in one transaction.
    NoteLineResult remove(const NoteKey &key, int detail);

    // The discount text of a line: the percentage with two decimals followed by "%" (empty for 0).
    static QString discountText(double prcdesc);

    static QString unknownArticleMessage();   // "ARTIGO INEXISTENTE ..."
    static QString unknownBarcodeMessage();   // "Código de Barras Inexistente na Tabela de Artigos ..."
    static QString quantityMessage();         // "DIGITE A QUANTIDADE ..."

private:
    void writeTotal(const NoteKey &key);

    QSqlDatabase db_;
    NoteSettings settings_;
    QString util_;
};

} // namespace rz::commercial::sales
