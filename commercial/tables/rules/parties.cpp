/*
 * Turns a PartyKind into SQL over the club database: three small functions give the table, the
 * mirror table and the audit letter, and the rest builds its statements from them. An edit runs
 * takeSnapshot first, then on save compareWithSnapshot, whose list goes to writeAudit, or on
 * cancel dropSnapshot. Between those calls the old values live in the mirror table, keyed by user
 * and number, not in memory. Entities have neither mirror nor audit letter, so for them these
 * calls return early without touching the database. The select functions only give a Dataset its
 * SQL and parameters.
 */
#include "parties.h"

#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/sql_values.h"

#include <QSqlRecord>

namespace rz::commercial {

namespace {
// Has to stay letter for letter the :WCODIGO written in the SQL strings below, as values are bound
// by name.
const QString Wn = QStringLiteral(":WCODIGO");
// Matches the 60 characters of OLD_VALOR and NEW_VALOR in ALTCLIFRN; widen the columns and this
// together.
constexpr int AuditValueWidth = 60;

// Makes NULL, an empty string and blanks alike, which lets the comparison treat a missing value
// and an empty one as equal. Leading blanks go too.
QString text(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}
} // namespace

QString partyTable(PartyKind k)
{
    switch (k) {
    case PartyKind::Customer: return QStringLiteral("CLIENTES");
    case PartyKind::Supplier: return QStringLiteral("FORNECEDORES");
    case PartyKind::Entity: return QStringLiteral("ENTIDADES");
    }
    return {};
}

// The empty name is also the switch that keeps a kind out of the snapshots: takeSnapshot,
// dropSnapshot and compareWithSnapshot stop on it before building any SQL.
QString partyMirror(PartyKind k)
{
    return k == PartyKind::Customer ? QStringLiteral("MIRROR_CLI") : k == PartyKind::Supplier ? QStringLiteral("MIRROR_FRN") : QString();
}

QString partyAuditType(PartyKind k)
{
    return k == PartyKind::Customer ? QStringLiteral("C") : k == PartyKind::Supplier ? QStringLiteral("F") : QString();
}

int nifOwner(PartyKind k, const QString &nif, int exceptNumber)
{
    const QString n = nif.trimmed();
    if (n.isEmpty() || n == QLatin1String("."))
        return 0;
    // MIN over no rows gives NULL, which toInt turns into 0, the answer for no owner. With several
    // owners the lowest number is returned. The excluded number keeps a record being edited from
    // finding itself.
    return db::scalar(db::club(),
                      QStringLiteral("SELECT MIN(CODIGO) FROM %1 WHERE NIF = :WNIF AND CODIGO <> :WCODIGO").arg(partyTable(k)),
                      {{QStringLiteral(":WNIF"), n}, {Wn, exceptNumber}})
        .toInt();
}

QList<AuditedField> auditedFields(PartyKind k)
{
    QList<AuditedField> f = {
        {QStringLiteral("NOME"), QStringLiteral("Nome")},
        {QStringLiteral("MORADA1"), QStringLiteral("Morada - 1")},
        {QStringLiteral("MORADA2"), QStringLiteral("Morada - 2")},
        {QStringLiteral("CODPOSTAL"), QStringLiteral("Cod.Postal")},
        {QStringLiteral("TELEFONE"), QStringLiteral("Telefone - 1 ")},
        {QStringLiteral("TELEFONE2"), QStringLiteral("Telefone - 2")},
        {QStringLiteral("FAX"), QStringLiteral("Fax")},
        {QStringLiteral("SIGLANIF"), QStringLiteral("Sigla Nif")},
        {QStringLiteral("NIF"), QStringLiteral("NIF")},
        {QStringLiteral("ISEIVA"), QStringLiteral("Isento Iva")},
    };
    if (k == PartyKind::Customer)
        f += QList<AuditedField>{{QStringLiteral("CODPRC"), QStringLiteral("Código Preço")},
                                 {QStringLiteral("METEXPEDICAO"), QStringLiteral("Met.Expedição")},
                                 {QStringLiteral("IMPPRC"), QStringLiteral("Imp.Preço G.Remessa")}};
    // The true flag has BANCO and CNDPGT compared as numbers, so a NULL bank that comes back as 0
    // is no change; as text, empty against "0" would be one.
    f += QList<AuditedField>{{QStringLiteral("BANCO"), QStringLiteral("Banco"), true},
                             {QStringLiteral("CNDPGT"), QStringLiteral("Cond.Pagmto."), true},
                             {QStringLiteral("SIGLA"), QStringLiteral("Sigla")},
                             {QStringLiteral("NIB"), QStringLiteral("Nib")}};
    // The entity table lacks several of these columns, such as NIB and ISEIVA, so its list has to
    // come out empty.
    if (k == PartyKind::Entity)
        f.clear();
    return f;
}

namespace {
// Columns copied into the snapshot: every audited one plus the few others the mirror carries.
QStringList snapshotColumns(PartyKind k)
{
    // Built on auditedFields so that a field added to the audit is copied too. Such a column must
    // exist under the same name in both the party table and its mirror.
    QStringList c;
    for (const auto &f : auditedFields(k))
        c << f.column;
    c << QStringLiteral("SIGLAPAIS") << QStringLiteral("CODIGOAREA") << QStringLiteral("TELEMOVEL") << QStringLiteral("EMAIL");
    if (k == PartyKind::Supplier)
        c << QStringLiteral("CLASFRN") << QStringLiteral("CONTACTO") << QStringLiteral("SWIFT") << QStringLiteral("IBAN");
    return c;
}
} // namespace

void takeSnapshot(PartyKind k, const QString &util, int number)
{
    const QString mirror = partyMirror(k);
    if (mirror.isEmpty())
        return;
    const QSqlDatabase c = db::club();
    const QString cols = snapshotColumns(k).join(QStringLiteral(", "));
    // The mirror's key is UTIL and CODIGO, so a snapshot left by an earlier edit would block the
    // insert; delete and insert therefore go together.
    db::Transaction tx(c);
    db::exec(c, QStringLiteral("DELETE FROM %1 WHERE UTIL = :WUTIL AND CODIGO = :WCODIGO").arg(mirror),
             {{QStringLiteral(":WUTIL"), util}, {Wn, number}});
    // One column list serves both INSERT and SELECT, so values cannot land in the wrong column. If
    // the number is not in the party table nothing is inserted, and a later comparison reports no
    // changes.
    db::exec(c,
             QStringLiteral("INSERT INTO %1 (UTIL, CODIGO, %2) SELECT :WUTIL, CODIGO, %2 FROM %3 WHERE CODIGO = :WCODIGO")
                 .arg(mirror, cols, partyTable(k)),
             {{QStringLiteral(":WUTIL"), util}, {Wn, number}});
    tx.commit();
}

void dropSnapshot(PartyKind k, const QString &util, int number)
{
    const QString mirror = partyMirror(k);
    if (mirror.isEmpty())
        return;
    const QSqlDatabase c = db::club();
    db::Transaction tx(c);
    db::exec(c, QStringLiteral("DELETE FROM %1 WHERE UTIL = :WUTIL AND CODIGO = :WCODIGO").arg(mirror),
             {{QStringLiteral(":WUTIL"), util}, {Wn, number}});
    tx.commit();
}

QList<FieldChange> compareWithSnapshot(PartyKind k, const QString &util, int number,
                                       const std::function<QVariant(const QString &)> &current)
{
    QList<FieldChange> out;
    const QString mirror = partyMirror(k);
    if (mirror.isEmpty())
        return out;
    QSqlQuery q = db::exec(db::club(), QStringLiteral("SELECT * FROM %1 WHERE UTIL = :WUTIL AND CODIGO = :WCODIGO").arg(mirror),
                           {{QStringLiteral(":WUTIL"), util}, {Wn, number}});
    if (!q.next())
        return out;
    for (const AuditedField &f : auditedFields(k)) {
        const QVariant was = q.value(f.column);
        const QVariant now = current(f.column);
        if (f.integer) {
            // Text that is empty or not a number converts to 0, so NULL equals "0", and "07"
            // equals "7".
            const qlonglong a = text(was).toLongLong(), b = text(now).toLongLong();
            if (a != b)
                out.append({f.caption, QString::number(a), QString::number(b)});
        } else {
            // Exact text, as stored: trailing blanks of fixed-width reads do not count.
            const QString a = text(was), b = text(now);
            if (a != b)
                out.append({f.caption, a, b});
        }
    }
    return out;
}

QString auditMomentText(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss.zzz"));
}

QDateTime writeAudit(PartyKind k, int number, const QList<FieldChange> &changes, const QString &util, QDateTime moment)
{
    if (changes.isEmpty() || partyAuditType(k).isEmpty())
        return moment;
    const QSqlDatabase c = db::club();
    const QString tipo = partyAuditType(k);
    // Two guards keep saves apart: the count skips moments already stored, and the key of
    // ALTCLIFRN (TIPO, CODIGO, DATA_ACT, CAMPO) catches one that another session writes in
    // between. With .123 and .124 taken, the rows go in at .125.
    for (int attempt = 0;; ++attempt) {
        try {
            db::Transaction tx(c);
            // A moment this record's audit already holds is taken by an earlier save.
            while (db::scalar(c,
                              QStringLiteral("SELECT COUNT(*) FROM ALTCLIFRN WHERE TIPO = :WTIPO AND CODIGO = :WCODIGO "
                                             "AND DATA_ACT = :WDATA"),
                              {{QStringLiteral(":WTIPO"), tipo}, {Wn, number}, {QStringLiteral(":WDATA"), auditMomentText(moment)}})
                       .toInt() > 0)
                moment = moment.addMSecs(1);
            const QString act = auditMomentText(moment);
            // DATAHORA gets whole seconds; the milliseconds are kept in DATA_ACT alone.
            const QDateTime stamp = QDateTime(moment.date(), QTime(moment.time().hour(), moment.time().minute(), moment.time().second()));
            // CAMPO is part of the key, so captions must differ within their first 20 characters,
            // or two changes of one save would collide.
            for (const FieldChange &ch : changes)
                db::exec(c,
                         QStringLiteral("INSERT INTO ALTCLIFRN (TIPO, CODIGO, DATA_ACT, CAMPO, OLD_VALOR, DATAHORA, NEW_VALOR, UTIL, "
                                        "ENVIADO) VALUES (:TIPO, :CODIGO, :DATA_ACT, :CAMPO, :OLD, :DATAHORA, :NEW, :UTIL, 'N')"),
                         {{QStringLiteral(":TIPO"), tipo},
                          {QStringLiteral(":CODIGO"), number},
                          {QStringLiteral(":DATA_ACT"), act},
                          {QStringLiteral(":CAMPO"), ch.caption.left(20)},
                          {QStringLiteral(":OLD"), ch.oldValue.left(AuditValueWidth)},
                          {QStringLiteral(":DATAHORA"), stamp},
                          {QStringLiteral(":NEW"), ch.newValue.left(AuditValueWidth)},
                          {QStringLiteral(":UTIL"), util}});
            tx.commit();
            return moment;
        } catch (const db::DbError &e) {
            // Another workstation saved the same record in the same millisecond: next one.
            if (e.kind != db::DbError::UniqueViolation || attempt >= 5)
                throw;
            // The Transaction went out of scope with the try block, so the next turn opens a new
            // one. Attempts count from 0, so the sixth violation in a row goes to the caller.
            moment = moment.addMSecs(1);
        }
    }
}

std::optional<PartyInfo> findParty(PartyKind k, int number)
{
    // Entities have neither column, so constants take their names and one reading path serves all
    // three kinds. They stand last to leave positions 0 to 5 unchanged.
    const QString extra = k == PartyKind::Entity ? QStringLiteral("0 AS CNDPGT, 0 AS BANCO") : QStringLiteral("CNDPGT, BANCO");
    QSqlQuery q = db::exec(db::club(),
                           QStringLiteral("SELECT CODIGO, NOME, SIGLA, NIF, SIGLANIF, MORADA1, MORADA2, CODPOSTAL, %1 FROM %2 "
                                          "WHERE CODIGO = :WCODIGO")
                               .arg(extra, partyTable(k)),
                           {{Wn, number}});
    const db::Columns c(q);
    if (!q.next())
        return std::nullopt;
    PartyInfo p;
    p.number = q.value(0).toInt();
    p.nome = text(q.value(1));
    p.sigla = text(q.value(2));
    p.nif = text(q.value(3));
    p.siglaNif = text(q.value(4));
    p.morada1 = text(q.value(5));
    p.morada2 = text(c["MORADA2"]);
    p.codPostal = text(c["CODPOSTAL"]);
    p.cndPgt = c["CNDPGT"].toInt();
    p.banco = c["BANCO"].toInt();
    return p;
}

namespace {
QString auditOrder(AuditListOrder o, bool changed)
{
    QString by = o == AuditListOrder::Name          ? QStringLiteral("NOME, CODIGO")
                 : o == AuditListOrder::OpeningDate ? QStringLiteral("DATAABERTURA, CODIGO")
                                                    : QStringLiteral("CODIGO");
    if (changed)
        by += QStringLiteral(", DATA_ACT");
    return by;
}
} // namespace

void selectOpenedParties(Dataset &ds, PartyKind k, qint64 from, qint64 to, const QDate &first, const QDate &last,
                         AuditListOrder order)
{
    // Date ranges take the whole last day.
    ds.setSql(QStringLiteral("SELECT CODIGO, NOME, SIGLA, DATAABERTURA, UTIL_ABERTURA FROM %1 WHERE CODIGO >= :WN1 AND "
                             "CODIGO <= :WN2 AND DATAABERTURA >= :WD1 AND DATAABERTURA < :WD2 ORDER BY %2")
                  .arg(partyTable(k), auditOrder(order, false)));
    ds.setParam(QStringLiteral(":WD1"), first);
    // When first and last are the same day, :WD1 is its midnight and :WD2 the next one, so 23:59
    // still counts; a test of <= last would match that day's midnight alone.
    ds.setParam(QStringLiteral(":WD2"), last.addDays(1));
    ds.setParam(QStringLiteral(":WN1"), from);
    ds.setParam(QStringLiteral(":WN2"), to);
}

void selectChangedParties(Dataset &ds, PartyKind k, qint64 from, qint64 to, const QDate &first, const QDate &last,
                          AuditListOrder order)
{
    // A save of three fields has three audit rows; DISTINCT folds them into one. TIPO is tested
    // because a customer and a supplier may have the same number. The join leaves out records no
    // longer in the party table.
    ds.setSql(QStringLiteral("SELECT CODIGO, NOME, SIGLA, DATAABERTURA, UTIL_ABERTURA, DATA_ACT, UTIL FROM (SELECT DISTINCT "
                             "A.CODIGO, C.NOME, C.SIGLA, C.DATAABERTURA, C.UTIL_ABERTURA, A.DATA_ACT, A.UTIL FROM ALTCLIFRN A "
                             "JOIN %1 C ON C.CODIGO = A.CODIGO WHERE A.TIPO = :WTIPO AND A.CODIGO >= :WN1 AND A.CODIGO <= :WN2 "
                             "AND A.DATAHORA >= :WD1 AND A.DATAHORA < :WD2) X ORDER BY %2")
                  .arg(partyTable(k), auditOrder(order, true)));
    ds.setParam(QStringLiteral(":WTIPO"), partyAuditType(k));
    ds.setParam(QStringLiteral(":WD1"), first);
    ds.setParam(QStringLiteral(":WD2"), last.addDays(1));
    ds.setParam(QStringLiteral(":WN1"), from);
    ds.setParam(QStringLiteral(":WN2"), to);
}

void selectAuditRows(Dataset &ds, PartyKind k, const QVariant &number)
{
    // Saves within one second share DATAHORA; their DATA_ACT then differs only in milliseconds, so
    // its text order is the time order.
    ds.setSql(QStringLiteral("SELECT DATA_ACT, DATAHORA, CAMPO, OLD_VALOR, NEW_VALOR FROM ALTCLIFRN "
                             "WHERE TIPO = :WTIPO AND CODIGO = :WCODIGO ORDER BY DATAHORA DESC, DATA_ACT DESC, CAMPO"));
    ds.setParam(QStringLiteral(":WTIPO"), partyAuditType(k));
    ds.setParam(QStringLiteral(":WCODIGO"), number);
}

} // namespace rz::commercial
