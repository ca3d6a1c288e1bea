/*
 * Selects receipts and credit notes for printing, builds one data row per printed copy and marks
 * what was printed. For both kinds the path is the same: select turns the user's choice into keys,
 * copies turns queued copies into rows holding document, member header and copy name, lines
 * supplies the detail, and markPrinted sets the flag that later selections test. Documents and
 * member headers are cached for one run of copies, so several copies of a document cost one read.
 */
#include "receipt_print.h"

#include <QSqlQuery>

#include <functional>

#include "members/accounts/rules/documents/numbering.h"
#include "platform/core/dates.h"

namespace rz::members::accounts {

namespace {

// The conditions the two lists share: number range, date range, one member, not yet printed.
QString selectionWhere(const PrintSelection &s, const QString &numberColumn)
{
    // Both ranges include their ends. The column name goes in as text, while the values are bound
    // by selectionParams. The clause always starts with WHERE, so callers can append further
    // conditions with AND.
    QString w = QStringLiteral(" WHERE %1 BETWEEN :WNUM1 AND :WNUM2 AND DATEMI BETWEEN :WDATA1 AND :WDATA2").arg(numberColumn);
    if (s.socio != 0)
        w += QStringLiteral(" AND SOCIONRO = :WSOCIO");
    if (!s.reprint)
        w += QStringLiteral(" AND PRINTE = 'N'");
    return w;
}

// Must bind exactly the placeholders that selectionWhere writes; :WSOCIO therefore depends on the
// same test of the member number, where 0 means every member.
db::Params selectionParams(const PrintSelection &s)
{
    db::Params p{{QStringLiteral(":WNUM1"), s.numero1},
                 {QStringLiteral(":WNUM2"), s.numero2},
                 {QStringLiteral(":WDATA1"), s.data1},
                 {QStringLiteral(":WDATA2"), s.data2}};
    if (s.socio != 0)
        p.emplace_back(QStringLiteral(":WSOCIO"), s.socio);
    return p;
}

// The copy `via` of the document known by `key`: its row read once per run (`read`), the copy
// name in VIA. A document no longer there (an empty row) has no copy.
template <class Key>
void addCopy(QVector<QVariantMap> &out, QHash<Key, QVariantMap> &rows, const Key &key, const QString &via,
             const std::function<QVariantMap()> &read)
{
    // An empty row is cached as well, so a document that is gone is looked up once and not again
    // for each of its copies.
    auto it = rows.find(key);
    if (it == rows.end())
        it = rows.insert(key, read());
    if (it->isEmpty())
        return;
    // The copy name goes into a duplicate of the row; the cached one stays neutral for the next
    // copy of the same document.
    QVariantMap row = *it;
    row.insert(QStringLiteral("VIA"), via);
    out.append(row);
}

// Member headers read once per run.
class HeaderCache {
public:
    explicit HeaderCache(const QSqlDatabase &db) : db_(db) {}
    // Use the reference before the next call, since inserting another member may move the stored
    // headers.
    const MemberHeader &get(int socio)
    {
        auto it = cache_.find(socio);
        if (it == cache_.end())
            it = cache_.insert(socio, MemberHeader::read(db_, socio));
        return *it;
    }

private:
    QSqlDatabase db_;
    QHash<int, MemberHeader> cache_;
};

} // namespace

// ---- member header -------------------------------------------------------------------------

QString MemberHeader::taxLine() const
{
    // Joins the country prefix and the tax number with a blank only when both exist, "PT
    // 123456789" for instance; otherwise the one present stands alone.
    if (siglaNif.isEmpty())
        return nif;
    if (nif.isEmpty())
        return siglaNif;
    return siglaNif + QLatin1Char(' ') + nif;
}

// Collects the header from up to four tables. Only the member row is essential: without it the
// header comes back blank with found false, while a missing post code, family row or country just
// leaves its own fields empty.
MemberHeader MemberHeader::read(const QSqlDatabase &db, int socio)
{
    MemberHeader h;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT NOMESOCIO, MORADA, MORADA1, CODPOSTAL FROM CLB_SOCIOS WHERE CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), socio}});
    if (!q.next())
        return h;
    h.found = true;
    h.nome = q.value(0).toString().trimmed();
    h.morada = q.value(1).toString().trimmed();
    h.morada1 = q.value(2).toString().trimmed();
    const QString codPostal = q.value(3).toString().trimmed();
    q.finish();
    if (!codPostal.isEmpty()) {
        const QVariant loc = db::scalar(db, QStringLiteral("SELECT LOCALIDADE FROM CLB_CODPOSTAL WHERE CODPOSTAL = :WCOD"),
                                        {{QStringLiteral(":WCOD"), codPostal}});
        // The locality line needs a match in the post code table; without one the line stays empty
        // and the code itself is not shown either.
        if (loc.isValid())
            h.localidade = codPostal + QLatin1Char(' ') + loc.toString().trimmed();
    }
    // The member's own family row: the first by its order.
    QSqlQuery d = db::exec(db, QStringLiteral("SELECT PAIS, NIF FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO "
                                              "ORDER BY ORDENA, TIPO, DETAIL LIMIT 1"),
                           {{QStringLiteral(":WCODIGO"), socio}});
    if (d.next()) {
        const QString pais = d.value(0).toString().trimmed();
        h.nif = d.value(1).toString().trimmed();
        d.finish();
        // The tax number is kept whether or not the country is found; only the prefix and the
        // country name depend on this lookup.
        if (!pais.isEmpty()) {
            QSqlQuery c = db::exec(db, QStringLiteral("SELECT SIGLA_NIF, DESIGNACAO FROM CLB_PAISES WHERE SIGLA_NIF = :WSIGLA"),
                                   {{QStringLiteral(":WSIGLA"), pais}});
            if (c.next()) {
                h.siglaNif = c.value(0).toString().trimmed();
                h.pais = c.value(1).toString().trimmed();
            }
        }
    }
    return h;
}

// Writes all six keys even for a member that was not found, so a print always meets them, blank if
// need be. Values already in the row under these names are replaced.
void MemberHeader::fill(QVariantMap &row) const
{
    row.insert(QStringLiteral("NOMESOCIO"), nome);
    row.insert(QStringLiteral("MORADA"), morada);
    row.insert(QStringLiteral("MORADA1"), morada1);
    row.insert(QStringLiteral("LOCALIDADE"), localidade);
    row.insert(QStringLiteral("NIF"), taxLine());
    row.insert(QStringLiteral("PAIS"), pais);
}

// ---- receipts ------------------------------------------------------------------------------

QString ReceiptPrint::listSql(const PrintSelection &s)
{
    // The closedReceipt condition is applied again in copies, so a receipt that no longer meets it
    // by the time of printing yields no copy.
    return QStringLiteral("SELECT RECIBO, DATEMI, SOCIONRO, VALTOT, PRINTE FROM CLB_CLICOBREC") +
           selectionWhere(s, QStringLiteral("RECIBO")) + QStringLiteral(" AND ") + closedReceipt() + QStringLiteral(" ORDER BY RECIBO");
}

db::Params ReceiptPrint::listParams(const PrintSelection &s)
{
    return selectionParams(s);
}

QList<int> ReceiptPrint::select(const QSqlDatabase &db, const PrintSelection &s)
{
    QList<int> out;
    QSqlQuery q = db::exec(db, listSql(s), listParams(s));
    while (q.next())
        out << q.value(0).toInt();
    return out;
}

// Rows come out in the order of the queue, one for each queued copy whose receipt is still found.
QVector<QVariantMap> ReceiptPrint::copies(const QSqlDatabase &db, const QList<QueuedCopy> &queue)
{
    QVector<QVariantMap> out;
    HeaderCache headers(db);
    QHash<int, QVariantMap> receipts;
    for (const QueuedCopy &c : queue)
        addCopy(out, receipts, c.numero, c.via, [&] {
            // The left join keeps receipts whose TIPDOCLIQ has no entry in LIQDOCPARAM; their
            // CNTDESCRI is then blank.
            QSqlQuery q = db::exec(db, QStringLiteral("SELECT R.RECIBO, R.DATEMI, R.SOCIONRO, R.VALTOT, R.NROCHQ, R.DATDOCLIQ, "
                                                      "R.DATVENCLIQ, L.CNTDESCRI FROM CLB_CLICOBREC R "
                                                      "LEFT JOIN LIQDOCPARAM L ON L.CODIGO = R.TIPDOCLIQ WHERE R.RECIBO = :WRECIBO AND ") +
                                       closedReceipt(QStringLiteral("R")),
                                   {{QStringLiteral(":WRECIBO"), c.numero}});
            // Left empty when no receipt is found, which addCopy takes as the sign to skip the
            // copy.
            QVariantMap row;
            if (q.next()) {
                row = db::rowMap(q);
                row[QStringLiteral("CNTDESCRI")] = row.value(QStringLiteral("CNTDESCRI")).toString().trimmed();
                headers.get(row.value(QStringLiteral("SOCIONRO")).toInt()).fill(row);
            }
            return row;
        });
    return out;
}

QVector<QVariantMap> ReceiptPrint::lines(const QSqlDatabase &db, int recibo)
{
    // Driven by the payment lines: one whose document is missing is still listed, with the
    // document's columns null. The due date comes from the line, not from the document.
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT M.OBSERV, M.DATEMI, D.DATVENC, M.VALDOC, D.VALPAG, D.APAGAR "
                                              "FROM CLB_CLICOBDET D LEFT JOIN CLB_CLICOBMAS M ON M.SOCIONRO = D.SOCIONRO "
                                              "AND M.TIPDOC = D.TIPDOC AND M.DOCNRO = D.DOCNRO WHERE D.RECIBONRO = :WRECIBO "
                                              "ORDER BY D.DATVENC, D.TIPDOC, D.DOCNRO, D.DETAIL"),
                           {{QStringLiteral(":WRECIBO"), recibo}});
    return db::rowMaps(q);
}

void ReceiptPrint::markPrinted(const QSqlDatabase &db, const QList<int> &recibos)
{
    if (recibos.isEmpty())
        return;
    // One transaction for the whole list, so a failure part way does not leave half of a print run
    // marked.
    db::Transaction t(db);
    for (const int r : recibos)
        db::exec(db, QStringLiteral("UPDATE CLB_CLICOBREC SET PRINTE = 'S' WHERE RECIBO = :WRECIBO"),
                 {{QStringLiteral(":WRECIBO"), r}});
    t.commit();
}

// ---- credit notes --------------------------------------------------------------------------

const QString CreditNotePrint::kTipDoc = QStringLiteral("N/Crédito");

// Notes are identified by member and number together, hence both columns are read and both take
// part in the order.
QString CreditNotePrint::listSql(const PrintSelection &s)
{
    return QStringLiteral("SELECT SOCIONRO, TIPDOC, DOCNRO, DATEMI, VALDOC, PRINTE FROM CLB_CLICOBMAS") +
           selectionWhere(s, QStringLiteral("DOCNRO")) + QStringLiteral(" AND TIPDOC = :WTIPDOC ORDER BY DOCNRO, SOCIONRO");
}

db::Params CreditNotePrint::listParams(const PrintSelection &s)
{
    // Adds the one placeholder that this list has beyond the shared selection.
    db::Params p = selectionParams(s);
    p.emplace_back(QStringLiteral(":WTIPDOC"), kTipDoc);
    return p;
}

QList<NoteKey> CreditNotePrint::select(const QSqlDatabase &db, const PrintSelection &s)
{
    QList<NoteKey> out;
    QSqlQuery q = db::exec(db, listSql(s), listParams(s));
    // Columns 0 and 2 are the member and the note number; changing the column order in listSql
    // would break the keys.
    while (q.next())
        out.append({q.value(0).toInt(), q.value(2).toInt()});
    return out;
}

// Builds the explanation printed on a note from the remark stored with it. The result has five
// entries in every case, because copies reads them by index; a remark other than the two
// recognised ones gives five blank lines.
QStringList CreditNotePrint::reasons(const QSqlDatabase &db, const NoteKey &note, const QString &observ)
{
    static const QString first = QStringLiteral("A presente Nota de Crédito foi gerada  para  efeitos de estorno  de "
                                                "C/Corrente  pelo motivo de");
    QStringList r(5);
    const QString o = observ.trimmed();
    if (o == QStringLiteral("Estorno-Demitido")) {
        r[0] = first;
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT FORMA, DATA_PEDIDO, JUSTIF1, JUSTIF2, JUSTIF3, JUSTIF4 FROM CLB_SOCIOS_DEM "
                                                  "WHERE SOCIONRO = :WSOCIO AND NOTACRED = :WNOTA"),
                               {{QStringLiteral(":WSOCIO"), note.socio}, {QStringLiteral(":WNOTA"), note.docnro}});
        // With a resignation record the text tells how and when it was announced, and the four
        // justification fields are joined in pairs into the last two lines. Without one only the
        // short sentence follows the introduction.
        if (q.next()) {
            auto t = [&](int i) { return q.value(i).toString().trimmed(); };
            r[1] = QStringLiteral("demissão de sócio ,  comunicado por  ") + t(0) + QStringLiteral(" em ") +
                   formatData(q.value(1).toDate()) + QLatin1Char('.');
            r[2] = QStringLiteral("Pedido de demissão justificado por : ");
            r[3] = t(2) + QLatin1Char(' ') + t(3);
            r[4] = t(4) + QLatin1Char(' ') + t(5);
        } else {
            r[1] = QStringLiteral("demissão de sócio.");
        }
    } else if (o == QStringLiteral("Estorno-Excluído")) {
        // The shorter exclusion text starts on the third line and leaves the first two and the
        // last blank.
        r[2] = first;
        r[3] = QStringLiteral("exclusão de sócio.");
    }
    return r;
}

// The queue holds only numbers, so the selected notes supply the members. With notes 202400005 of
// members 10 and 11, one queued copy of 202400005 gives two rows; a queued number without a
// selected note gives none.
QVector<QVariantMap> CreditNotePrint::copies(const QSqlDatabase &db, const QList<QueuedCopy> &queue, const QList<NoteKey> &notes)
{
    QVector<QVariantMap> out;
    HeaderCache headers(db);
    QHash<int, QList<NoteKey>> byNumber;
    // A note passed twice is kept once, as it would otherwise be printed twice for each queued
    // copy.
    for (const NoteKey &k : notes)
        if (!byNumber.value(k.docnro).contains(k))
            byNumber[k.docnro].append(k);
    QHash<QString, QVariantMap> read;
    for (const QueuedCopy &c : queue)
        for (const NoteKey &k : byNumber.value(c.numero))
            addCopy(out, read, QStringLiteral("%1/%2").arg(k.socio).arg(k.docnro), c.via, [&] {
                QSqlQuery q = db::exec(db, QStringLiteral("SELECT SOCIONRO, DOCNRO, DATEMI, VALDOC, OBSERV FROM CLB_CLICOBMAS "
                                                          "WHERE SOCIONRO = :WSOCIO AND TIPDOC = :WTIPDOC AND DOCNRO = :WDOCNRO"),
                                       {{QStringLiteral(":WSOCIO"), k.socio},
                                        {QStringLiteral(":WTIPDOC"), kTipDoc},
                                        {QStringLiteral(":WDOCNRO"), k.docnro}});
                QVariantMap row;
                if (q.next()) {
                    row = db::rowMap(q);
                    // Ends this read before reasons starts its own query on the same connection.
                    q.finish();
                    const QStringList why = reasons(db, k, row.value(QStringLiteral("OBSERV")).toString());
                    // The five reasons become RAZAO1 to RAZAO5, numbered from 1 although the list
                    // is indexed from 0.
                    for (int i = 0; i < 5; ++i)
                        row.insert(QStringLiteral("RAZAO%1").arg(i + 1), why.at(i));
                    headers.get(k.socio).fill(row);
                }
                return row;
            });
    return out;
}

// The documents settled by a note carry its number in NOTACRED; credit notes themselves are left
// out. A note that settled nothing gives an empty list.
QVector<QVariantMap> CreditNotePrint::lines(const QSqlDatabase &db, const NoteKey &note)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT OBSERV, DATEMI, DATVENC, VALDOC FROM CLB_CLICOBMAS "
                                              "WHERE SOCIONRO = :WSOCIO AND NOTACRED = :WNOTA AND TIPDOC <> :WTIPDOC "
                                              "ORDER BY DATVENC, TIPDOC, DOCNRO"),
                           {{QStringLiteral(":WSOCIO"), note.socio},
                            {QStringLiteral(":WNOTA"), note.docnro},
                            {QStringLiteral(":WTIPDOC"), kTipDoc}});
    return db::rowMaps(q);
}

// All three key parts are needed, since the table also holds dues and joining fees. As with
// receipts, the whole list is marked or none of it.
void CreditNotePrint::markPrinted(const QSqlDatabase &db, const QList<NoteKey> &notes)
{
    if (notes.isEmpty())
        return;
    db::Transaction t(db);
    for (const NoteKey &k : notes)
        db::exec(db, QStringLiteral("UPDATE CLB_CLICOBMAS SET PRINTE = 'S' WHERE SOCIONRO = :WSOCIO AND TIPDOC = :WTIPDOC "
                                    "AND DOCNRO = :WDOCNRO"),
                 {{QStringLiteral(":WSOCIO"), k.socio}, {QStringLiteral(":WTIPDOC"), kTipDoc}, {QStringLiteral(":WDOCNRO"), k.docnro}});
    t.commit();
}

} // namespace rz::members::accounts
