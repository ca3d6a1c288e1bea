/*
 * Stores the lines of delivery and transport notes in GUIMOVDET, together with the stock movement
 * and the header total that depend on them. A save checks the values, reads the note's header,
 * settles the line's kind and warehouse, swaps the stock movement through the stock engine,
 * rewrites the row and then sums the note again. Removing a line takes the same path backwards.
 * Both run in one transaction that is committed last, so an exception or an early return leaves
 * line, movement and total as they were. The line's STKDOCNRO and STKDETAIL are the link to its
 * movement, and zeros mean it has none.
 */
#include "commercial/sales/rules/entry/doc_key.h"
#include "note_lines.h"

#include <QSqlQuery>

#include "commercial/sales/rules/documents/documents.h"
#include "platform/core/db.h"
#include "platform/core/amounts.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"
#include "platform/core/typed_text.h"
#include "commercial/sales/rules/entry/line_block.h"
#include "commercial/sales/rules/entry/stock.h"

namespace rz::commercial::sales {

namespace {
using P = db::Params;
// Notes value stock by the weighted average cost and let every article kind but services move.
StockEngine noteStock(const QSqlDatabase &db) { return StockEngine(db, QStringLiteral("1"), QStringLiteral("S"), noteValuation()); }
const QString kLineColumns = kLineBlockColumns + QStringLiteral(", TIPOREG");
// The kind is reduced to two values: "O" stays a text line, and anything else, a null or blank
// TIPOREG included, is read as an article line "A".
NoteLine readLine(const db::Columns &c)
{
    NoteLine l;
    readLineBlock(c, l);
    l.tiporeg = c["TIPOREG"].toString().trimmed() == QLatin1String("O") ? QStringLiteral("O") : QStringLiteral("A");
    return l;
}
} // namespace

NoteLines::NoteLines(const QSqlDatabase &club, const NoteSettings &settings, const QString &util)
    : db_(club), settings_(settings), util_(util)
{
}

QString NoteLines::unknownArticleMessage() { return tr("ARTIGO INEXISTENTE ..."); }
QString NoteLines::unknownBarcodeMessage() { return tr("Código de Barras Inexistente na Tabela de Artigos ..."); }
QString NoteLines::quantityMessage() { return tr("DIGITE A QUANTIDADE ..."); }

// Tests for exactly 0, so a line without discount gets an empty text instead of a zero percentage.
// save builds PRCDESCRI from the percentage with this method and ignores the prcdescri it
// receives, so the two stored columns agree.
QString NoteLines::discountText(double prcdesc)
{
    return prcdesc == 0 ? QString() : formatValor(prcdesc) + QLatin1Char('%');
}

QList<NoteLine> NoteLines::lines(const NoteKey &key) const
{
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT ") + kLineColumns + QStringLiteral(" FROM GUIMOVDET WHERE ") + kDocKeyWhere
                                    + QStringLiteral(" ORDER BY DETAIL"),
                           docKeyParams(key));
    const db::Columns c(q);
    QList<NoteLine> out;
    while (q.next())
        out.append(readLine(c));
    return out;
}

// Returns nullopt when the note has no line of that number. save and remove call it inside their
// own transaction to learn which stock movement the stored line owns.
std::optional<NoteLine> NoteLines::line(const NoteKey &key, int detail) const
{
    P p = docKeyParams(key);
    p.emplace_back(QStringLiteral(":WDETAIL"), detail);
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT ") + kLineColumns + QStringLiteral(" FROM GUIMOVDET WHERE ") + kDocKeyWhere
                                    + QStringLiteral(" AND DETAIL = :WDETAIL"),
                           p);
    if (!q.next())
        return std::nullopt;
    return readLine(db::Columns(q));
}

std::optional<NoteArticle> NoteLines::article(const QString &codigo, const QString &codprc) const
{
    // The code is cut to 16 characters before trimming, the length checkLine allows for a line's
    // article.
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT CODIGO, DESIGNACAO, UNVENDA, CODBARRAS, TIPOARTIGO, PRECO1, PRECO2, PRECO3, PRECO4 "
                                          "FROM ARTIGOSCLS WHERE CODIGO = :WART"),
                           {{QStringLiteral(":WART"), codigo.left(16).trimmed()}});
    if (!q.next())
        return std::nullopt;
    NoteArticle a;
    a.codigo = q.value(0).toString().trimmed();
    a.designacao = q.value(1).toString();
    a.unvend = q.value(2).toString();
    a.codbarras = q.value(3).toString().trimmed();
    a.tipoartigo = q.value(4).toString().trimmed();
    // The price code picks one of four columns, and text that is not a number gives 0, which the
    // clamp turns into 1. PRECO1 to PRECO4 are result columns 5 to 8, so code "3" reads column 4 +
    // 3 = 7, PRECO3, while "9" is held at 4 and reads PRECO4.
    const int column = std::clamp(codprc.trimmed().toInt(), 1, 4);
    a.preco = db::money8(q.value(4 + column));
    return a;
}

QList<NoteArticle> NoteLines::byBarcode(const QString &codbarras) const
{
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT CODIGO FROM ARTIGOSCLS WHERE CODBARRAS = :WCB ORDER BY DESIGNACAO, CODIGO"),
                           {{QStringLiteral(":WCB"), codbarras.trimmed()}});
    // The codes are read to the end before article runs its own query for each. The articles come
    // back with PRECO1, because article is called here with its default price code, and a code
    // that no longer resolves is left out.
    QStringList codes;
    while (q.next())
        codes << q.value(0).toString();
    QList<NoteArticle> out;
    for (const QString &c : codes)
        if (auto a = article(c))
            out.append(*a);
    return out;
}

// Both conditions must hold: posting switched on in the note settings and an article kind other
// than "3". An empty kind therefore moves stock.
bool NoteLines::postsStock(const QString &tipoartigo) const
{
    return settings_.postsStock() && tipoartigo.trimmed() != QLatin1String("3");
}

WarehouseCheck NoteLines::checkWarehouse(int armazem, bool typed) const
{
    return UserWarehouses(db_, util_).check(armazem, typed);
}

QString NoteLines::warehouseMessage(WarehouseCheck c, int armazem)
{
    switch (c) {
    case WarehouseCheck::Empty: return tr("DIGITE O ARMAZÉM ...");
    case WarehouseCheck::NotGranted: return UserWarehouses::notGrantedMessage(armazem);
    case WarehouseCheck::Unknown: return tr("ARMAZEM INEXISTENTE !!! ") + QString::number(armazem);
    case WarehouseCheck::Blocked: return UserWarehouses::blockedMessage(armazem);
    case WarehouseCheck::Ok: break;
    }
    return {};
}

// The total is summed afresh from the stored lines instead of being adjusted by a difference, so
// it must run after the line has been written or deleted. COALESCE gives 0 when the last line is
// gone.
void NoteLines::writeTotal(const NoteKey &key)
{
    db::exec(db_,
             QStringLiteral("UPDATE GUIMOVIM SET TTOTQTD = (SELECT COALESCE(SUM(QUANTID), 0) FROM GUIMOVDET D WHERE D.TIPDOC = :WTIPDOC "
                            "AND D.SERIE = :WSERIE AND D.DOCNRO = :WDOCNRO) WHERE ")
                 + kDocKeyWhere,
             docKeyParams(key));
}

void NoteLines::checkLine(const NoteLine &l)
{
    refuseControlCharacters({&l.artigo, &l.designacao, &l.unvend, &l.prcdescri});
    refuseTooLong({{&l.artigo, 16}, {&l.designacao, 60}, {&l.unvend, 3}});
    // A line without an article is a text line. Its quantity and price are not checked because
    // save sets them to zero.
    if (l.artigo.trimmed().isEmpty())
        return;
    // The product is checked as well as its factors, since two values that each fit can multiply
    // to an amount that does not.
    if (!valorInRange(l.quantid) || !valorInRange(l.precovenda) || !valorInRange(l.quantid * l.precovenda.toDouble()))
        throw SalesError(valorRangeMessage());
    if (!percentInRange(l.prcdesc))
        throw SalesError(tr("Percentagem inválida ..."));
}

NoteLineResult NoteLines::save(const NoteKey &key, const NoteLine &input)
{
    NoteLineResult r;
    NoteLine l = input;
    checkLine(l);
    db::Transaction tx(db_);
    // The header is read with the dialect's row lock clause before anything is numbered. The next
    // DETAIL and the note's stock document are both worked out from stored values below, and two
    // saves of one note must not work them out side by side.
    QSqlQuery h = db::exec(db_, QStringLiteral("SELECT DATEMI, STKDOCNRO FROM GUIMOVIM WHERE ") + kDocKeyWhere + db::dialect::forUpdate(db_),
                           docKeyParams(key));
    if (!h.next())
        throw SalesError(tr("DOCUMENTO INVÁLIDO"));
    const QDate datemi = h.value(0).toDate();
    int stkdoc = h.value(1).toInt();
    std::optional<NoteLine> original;
    if (l.detail > 0)
        original = line(key, l.detail);
    else
        l.detail = db::scalar(db_, QStringLiteral("SELECT COALESCE(MAX(DETAIL), 0) + 1 FROM GUIMOVDET WHERE ") + kDocKeyWhere, docKeyParams(key))
                       .toInt();
    r.detail = l.detail;

    QString tipoartigo;
    // The kind follows from the article alone, whatever tiporeg the caller sent. A text line loses
    // its quantity and price here, so it adds nothing to the note's total.
    if (l.artigo.trimmed().isEmpty()) {
        l.tiporeg = QStringLiteral("O");
        l.artigo.clear();
        l.quantid = 0;
        l.precovenda = Money8();
    } else {
        l.tiporeg = QStringLiteral("A");
        const auto a = article(l.artigo);
        if (!a)
            throw SalesError(unknownArticleMessage());
        // The code as the article file holds it replaces the typed one, so the line and its
        // movement carry the same key.
        l.artigo = a->codigo;
        tipoartigo = a->tipoartigo;
    }
    const bool stock = l.tiporeg == QLatin1String("A") && postsStock(tipoartigo);
    if (stock) {
        // The user's warehouses are checked just for lines that will move stock. Other lines keep
        // the warehouse they came with, or get 1 when it is zero or negative.
        const WarehouseCheck c = checkWarehouse(l.armazem);
        if (c != WarehouseCheck::Ok)
            throw SalesError(c == WarehouseCheck::Unknown ? tr(" Armazém nº %1 inexistente ...").arg(l.armazem)
                                                           : warehouseMessage(c, l.armazem));
    } else if (l.armazem <= 0) {
        l.armazem = 1;
    }

    StockEngine engine = noteStock(db_);
    try {
        // The former movement goes, the new one comes, in this transaction.
        if (original && original->stkdocnro != 0 && original->stkdetail != 0)
            r.movementMissing = !engine.remove(original->stkdocnro, original->stkdetail, true);
        // The links are cleared after the former movement is removed, so a line that stops moving
        // stock, for instance because its article became a service, is stored without pointing at
        // a movement that is gone.
        l.stkdocnro = 0;
        l.stkdetail = 0;
        if (stock) {
            // The note gets its stock document with its first line that moves stock, numbered in
            // the year of the note's date. Storing it in the header lets later lines join the same
            // document.
            if (stkdoc <= 0) {
                stkdoc = engine.allocateDocument(QString::number(datemi.year()));
                P s = docKeyParams(key);
                s.emplace_back(QStringLiteral(":WSTK"), stkdoc);
                db::exec(db_, QStringLiteral("UPDATE GUIMOVIM SET STKDOCNRO = :WSTK WHERE ") + kDocKeyWhere, s);
            }
            StockMovement m;
            m.docnro = stkdoc;
            // An altered line keeps its movement number when it stays in the same stock document:
            // a line stored as 120/3 is posted again as 120/3. This relies on the old movement
            // having been removed above. Other lines take the document's next number.
            m.detail = original && original->stkdocnro == stkdoc && original->stkdetail > 0 ? original->stkdetail : engine.nextDetail(stkdoc);
            m.date = datemi;
            m.artigo = l.artigo;
            m.armazem = l.armazem;
            m.trscod = settings_.trscod;
            m.quantidade = l.quantid;
            m.docAuxTipdoc = key.tipdoc;
            m.docAuxDocnro = key.docnro;
            m.docAuxData = datemi;
            m.util = util_;
            // When post returns false the line is still saved, with zero links and posted left
            // false. A SalesError instead ends the save, with the stock failure text put in front
            // of its message.
            if (engine.post(m)) {
                l.stkdocnro = m.docnro;
                l.stkdetail = m.detail;
                r.posted = true;
            }
        }
    } catch (const SalesError &e) {
        throw SalesError(StockEngine::failureMessage() + QLatin1Char('\n') + e.message);
    }

    // The order of this list matters: the three document key values come first and :DETAIL fourth,
    // because the DELETE below takes its parameters as p[0] to p[3].
    P p = docKeyParams(key);
    p.insert(p.end(), {{QStringLiteral(":DETAIL"), l.detail},
                       {QStringLiteral(":TIPOREG"), l.tiporeg},
                       {QStringLiteral(":ARTIGO"), l.artigo.left(16)},
                       {QStringLiteral(":DESIGNACAO"), l.designacao.left(60)},
                       {QStringLiteral(":ARMAZEM"), l.armazem},
                       {QStringLiteral(":PRECO"), db::param(l.precovenda)},
                       {QStringLiteral(":QTD"), l.quantid},
                       {QStringLiteral(":UNVEND"), l.unvend.left(3)},
                       {QStringLiteral(":STKDOC"), l.stkdocnro},
                       {QStringLiteral(":STKDET"), l.stkdetail},
                       {QStringLiteral(":CODDES"), l.coddes},
                       {QStringLiteral(":PRCDESC"), l.prcdesc},
                       {QStringLiteral(":PRCDESCRI"), discountText(l.prcdesc).left(15)}});
    // An altered line is deleted and inserted again under the same DETAIL, so one INSERT serves
    // new and altered lines. The delete must come first or the two rows would share a number.
    if (original)
        db::exec(db_, QStringLiteral("DELETE FROM GUIMOVDET WHERE ") + kDocKeyWhere + QStringLiteral(" AND DETAIL = :DETAIL"),
                 {p[0], p[1], p[2], p[3]});
    db::exec(db_,
             QStringLiteral("INSERT INTO GUIMOVDET (TIPDOC, SERIE, DOCNRO, DETAIL, TIPOREG, ARTIGO, DESIGNACAO, ARMAZEM, PRECOVENDA, QUANTID, "
                            "UNVEND, STKDOCNRO, STKDETAIL, CODDES, PRCDESC, PRCDESCRI) VALUES (:WTIPDOC, :WSERIE, :WDOCNRO, :DETAIL, "
                            ":TIPOREG, :ARTIGO, :DESIGNACAO, :ARMAZEM, :PRECO, :QTD, :UNVEND, :STKDOC, :STKDET, :CODDES, :PRCDESC, "
                            ":PRCDESCRI)"),
             p);
    writeTotal(key);
    // The note's total stays within what the system takes: the line that would pass it is refused.
    if (!valorInRange(db::scalar(db_, QStringLiteral("SELECT TTOTQTD FROM GUIMOVIM WHERE ") + kDocKeyWhere, docKeyParams(key)).toDouble()))
        throw SalesError(valorRangeMessage());
    tx.commit();
    return r;
}

NoteLineResult NoteLines::remove(const NoteKey &key, int detail)
{
    NoteLineResult r;
    r.detail = detail;
    db::Transaction tx(db_);
    // A line that does not exist is not an error: the result comes back with its number and both
    // flags false, and nothing is written.
    const auto l = line(key, detail);
    if (!l)
        return r;
    if (l->stkdocnro != 0 && l->stkdetail != 0) {
        try {
            // The movement is removed while the line that holds its number is still at hand. If
            // none is found the deletion goes on and the result says so.
            r.movementMissing = !noteStock(db_).remove(l->stkdocnro, l->stkdetail, true);
        } catch (const SalesError &e) {
            throw SalesError(StockEngine::failureMessage() + QLatin1Char('\n') + e.message);
        }
    }
    P p = docKeyParams(key);
    p.emplace_back(QStringLiteral(":WDETAIL"), detail);
    db::exec(db_, QStringLiteral("DELETE FROM GUIMOVDET WHERE ") + kDocKeyWhere + QStringLiteral(" AND DETAIL = :WDETAIL"), p);
    writeTotal(key);
    tx.commit();
    return r;
}

} // namespace rz::commercial::sales
