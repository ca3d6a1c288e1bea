/*
 * Keeps a history of changed member and family fields as rows of CLB_SOCIOSALTER, and handles the
 * error mark and justification of those rows. A before map and an after map are normalised and
 * compared against a field catalogue, and the resulting changes are inserted inside the caller's
 * transaction. Later operations find a row by its four key columns and read its marks before
 * changing it. Error and justification exclude each other: a marked row is not justified and a
 * justified row is not marked until the first state is undone. The window functions only build
 * SQL; the caller binds and runs it.
 */
#include "member_history.h"

#include "platform/core/dates.h"
#include "platform/core/db.h"

namespace rz::members {

namespace {
using K = HistoryField::Kind;

// Names are upper case because normalised() looks them up after upper-casing the key. A date
// column added to either catalogue belongs here too, or the same day held as a date and as text
// could compare as a change.
const QStringList &dateColumns()
{
    static const QStringList cols{QStringLiteral("DATAADMISSAO"), QStringLiteral("CAT_DTLIMITE"),
                                  QStringLiteral("DATANASC"), QStringLiteral("DATASIT"),
                                  QStringLiteral("SIT_DTLIMITE")};
    return cols;
}

// The map with its date columns as "dd/mm/yyyy" texts and its keys upper case.
QVariantMap normalised(const QVariantMap &m)
{
    QVariantMap out;
    for (auto i = m.constBegin(); i != m.constEnd(); ++i) {
        // Keys that differ only in case fall together here, and the one visited last wins.
        const QString k = i.key().toUpper();
        out.insert(k, dateColumns().contains(k) ? QVariant(MemberHistory::dateText(i.value())) : i.value());
    }
    return out;
}

// Starts with a space because it is appended straight to a statement, and setErrorMark adds a
// further AND behind it. Its four placeholders must match the names bound in keyOf().
const QString where = QStringLiteral(" WHERE CODIGO = :WCODIGO AND DATA = :WDATA AND DETAIL = :WDETAIL AND TIPO = :WTIPO");

db::Params keyOf(const HistoryRow &r)
{
    return {{QStringLiteral(":WCODIGO"), r.codigo},
            {QStringLiteral(":WDATA"), r.data},
            {QStringLiteral(":WDETAIL"), r.detail},
            {QStringLiteral(":WTIPO"), r.tipo}};
}
} // namespace

// Catalogue of the member's own fields, numbered 1 to 15. The numbers are stored in CAMPO, so
// renumbering an entry would change the meaning of rows already written. Date columns are of kind
// Text since they reach the comparison already formatted.
const ChangeHistory &MemberHistory::memberFields()
{
    static const ChangeHistory h(QStringLiteral("CLB_SOCIOSALTER"), {
        {1, QStringLiteral("NOMESOCIO"), K::Text, QStringLiteral("Nome de Sócio"), QStringLiteral("Partners Name"), QStringLiteral("Nombre de Socio")},
        {2, QStringLiteral("APELIDOFAMILIAR"), K::Text, QStringLiteral("Apelido Familiar"), QStringLiteral("Familiar NikName"), QStringLiteral("Apodo Familiar")},
        {3, QStringLiteral("MORADA"), K::Text, QStringLiteral("Morada"), QStringLiteral("Address"), QStringLiteral("Direccionamiento")},
        {4, QStringLiteral("MORADA1"), K::Text, QStringLiteral("Morada 1"), QStringLiteral("Address 1"), QStringLiteral("Direccionamiento 1")},
        {5, QStringLiteral("CODPOSTAL"), K::Text, QStringLiteral("Código Postal"), QStringLiteral("Postal Code"), QStringLiteral("Código Postal")},
        {6, QStringLiteral("TELEFONE"), K::Text, QStringLiteral("Telefone"), QStringLiteral("Phone Nº"), QStringLiteral("Teléfono")},
        {7, QStringLiteral("TELEMOVEL"), K::Text, QStringLiteral("Telemóvel"), QStringLiteral("Cel phone"), QStringLiteral("Telemovel")},
        {8, QStringLiteral("FAX"), K::Text, QStringLiteral("Fax"), QStringLiteral("Fax"), QStringLiteral("Fax")},
        {9, QStringLiteral("EMAIL"), K::Text, QStringLiteral("EMail"), QStringLiteral("EMail"), QStringLiteral("EMail")},
        {10, QStringLiteral("CATEGORIA"), K::Text, QStringLiteral("Categoria"), QStringLiteral("Category"), QStringLiteral("Categoria")},
        {11, QStringLiteral("MODOADMISSAO"), K::Text, QStringLiteral("Modo de Admissão"), QStringLiteral("Mode of admission"), QStringLiteral("Modo de la admision")},
        {12, QStringLiteral("DATAADMISSAO"), K::Text, QStringLiteral("Data admissão"), QStringLiteral("Admission date"), QStringLiteral("Fecha de la admision")},
        {13, QStringLiteral("ADMITIDOPOR"), K::Whole, QStringLiteral("Admitido por"), QStringLiteral("Admited by"), QStringLiteral("Admitido por")},
        {14, QStringLiteral("CAT_DTLIMITE"), K::Text, QStringLiteral("Data Limite"), QStringLiteral("Limited Date"), QStringLiteral("Él fecha límite")},
        // The old number has a number of its own, so that its changes are not taken for the
        // mobile telephone's.
        {15, QStringLiteral("CODIGO_ANTIGO"), K::Whole, QStringLiteral("Nº Antigo"), QStringLiteral("Former Nº"), QStringLiteral("Nº Antiguo")},
    });
    return h;
}

// Catalogue of the family fields, numbered 21 to 33 so that they never meet the member numbers in
// the same table. TELEMOVEL and EMAIL occur in both catalogues and are told apart by number: 7 and
// 9 there, 24 and 25 here.
const ChangeHistory &MemberHistory::familyFields()
{
    static const ChangeHistory h(QStringLiteral("CLB_SOCIOSALTER"), {
        {21, QStringLiteral("NOME"), K::Text, QStringLiteral("Nome"), QStringLiteral("Name"), QStringLiteral("Nombre")},
        {22, QStringLiteral("DATANASC"), K::Text, QStringLiteral("Data de Nascimento"), QStringLiteral("Date of Birth"), QStringLiteral("Fecha nacimiento")},
        {23, QStringLiteral("PROFISSAO"), K::Text, QStringLiteral("Profissão"), QStringLiteral("Profession"), QStringLiteral("Profesión")},
        {24, QStringLiteral("TELEMOVEL"), K::Text, QStringLiteral("Telemóvel"), QStringLiteral("Cel phone"), QStringLiteral("Telemovel")},
        {25, QStringLiteral("EMAIL"), K::Text, QStringLiteral("EMail"), QStringLiteral("EMail"), QStringLiteral("EMail")},
        {26, QStringLiteral("SEXO"), K::Text, QStringLiteral("Sexo"), QStringLiteral("Sex"), QStringLiteral("Sexo")},
        {27, QStringLiteral("NATURALDE"), K::Text, QStringLiteral("Natural de"), QStringLiteral("Natural of"), QStringLiteral("Natural de")},
        {28, QStringLiteral("PAIS"), K::Text, QStringLiteral("País"), QStringLiteral("Country"), QStringLiteral("País")},
        {29, QStringLiteral("BI_NRO"), K::Text, QStringLiteral("Bilhete Identidade"), QStringLiteral("Identity Card"), QStringLiteral("Identification")},
        {30, QStringLiteral("NIF"), K::Text, QStringLiteral("Nº Contrbuinte"), QStringLiteral("VAT Nº"), QStringLiteral("N.I.F.")},
        {31, QStringLiteral("SITUACAO"), K::Text, QStringLiteral("Situação"), QStringLiteral("Situation"), QStringLiteral("Situación")},
        {32, QStringLiteral("DATASIT"), K::Text, QStringLiteral("Data da Situação"), QStringLiteral("Situation date"), QStringLiteral("Fecha Situación")},
        {33, QStringLiteral("SIT_DTLIMITE"), K::Text, QStringLiteral("Situação,Data Limite"), QStringLiteral("Situat.,Dates Limit"), QStringLiteral("Situac.,Fecha límite")},
    });
    return h;
}

// The two number ranges do not overlap, so the order of the lookups does not affect the result. A
// number in neither catalogue gets whatever the family lookup gives for an unknown one.
const HistoryField *MemberHistory::field(int campo)
{
    if (const HistoryField *f = memberFields().field(campo))
        return f;
    return familyFields().field(campo);
}

// Joins the trimmed, upper-cased letter and the number: " d" with 2 gives "D2".
QString MemberHistory::rowTipo(const QString &tipo, int detail)
{
    return tipo.trimmed().toUpper() + QString::number(detail);
}

// Brings a date, a date-time or a text to one display form, so that equal days compare equal
// whatever type they arrive in. Null, blank and invalid dates all become an empty text.
QString MemberHistory::dateText(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return {};
    QDate d;
    if (v.typeId() == QMetaType::QDate)
        d = v.toDate();
    else if (v.typeId() == QMetaType::QDateTime)
        d = v.toDateTime().date();
    else {
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
            return {};
        // Only the first ten characters are read, which drops a time part: "2024-03-05T10:30:00"
        // is taken as 2024-03-05. Other forms go to parseData with the whole text.
        d = QDate::fromString(s.left(10), Qt::ISODate);
        if (!d.isValid())
            d = parseData(s);
        // Text that cannot be read as a date is kept as it is, so a change to or from it still
        // shows in the history.
        if (!d.isValid())
            return s;
    }
    return d.isValid() ? formatData(d) : QString();
}

// Both sides pass through normalised(), so a map from the database and one from a form can differ
// in key case and date type without producing false changes.
QVector<HistoryChange> MemberHistory::compareMember(const QVariantMap &before, const QVariantMap &after)
{
    return memberFields().compare(normalised(before), normalised(after));
}

QVector<HistoryChange> MemberHistory::compareFamily(const QVariantMap &before, const QVariantMap &after)
{
    return familyFields().compare(normalised(before), normalised(after));
}

// Inserts one row per change, with consecutive DETAIL numbers. It opens no transaction itself; the
// caller's must already be running. New rows start neither justified ('N') nor marked as an error
// (blank).
void MemberHistory::write(const QSqlDatabase &db, int codigo, const QString &tipo, const QVector<HistoryChange> &changes,
                          const QString &user, const QDate &workingDate, const QDateTime &now)
{
    if (changes.isEmpty())
        return;
    // DETAIL is the table's highest + 1, taken inside the saving transaction (the write lock
    // is held on SQLite; on PostgreSQL the key includes the member, so a clash is a unique
    // violation that fails the save rather than overwriting anything).
    int detail = db::scalar(db, QStringLiteral("SELECT MAX(DETAIL) FROM CLB_SOCIOSALTER")).toInt();
    const QString sql = QStringLiteral(
        "INSERT INTO CLB_SOCIOSALTER (CODIGO, DATA, DETAIL, TIPO, CAMPO, OLDVALOR, NEWVALOR, DATAHORA, UTILIZADOR, "
        "CAMPO_DESCRI_L0, CAMPO_DESCRI_L1, CAMPO_DESCRI_L2, JUSTIFICADO, JUSTERRO) "
        "VALUES (:WCODIGO, :WDATA, :WDETAIL, :WTIPO, :WCAMPO, :WOLD, :WNEW, :WDATAHORA, :WUTIL, :WL0, :WL1, :WL2, 'N', ' ')");
    // MAX over an empty table is NULL, which toInt() turns into 0, so the first row gets 1. With a
    // highest of 41, three changes get 42, 43 and 44.
    for (const HistoryChange &c : changes) {
        ++detail;
        // DATA goes through ChangeHistory::dateText, not this class's dateText, which gives the
        // display form. Texts are cut to fixed lengths before binding; "Situação,Data Limite"
        // fills the 20 characters of a caption exactly, so a longer caption would lose its end.
        db::exec(db, sql,
                 {{QStringLiteral(":WCODIGO"), codigo},
                  {QStringLiteral(":WDATA"), ChangeHistory::dateText(workingDate)},
                  {QStringLiteral(":WDETAIL"), detail},
                  {QStringLiteral(":WTIPO"), tipo.left(3)},
                  {QStringLiteral(":WCAMPO"), c.field->campo},
                  {QStringLiteral(":WOLD"), c.oldText.left(70)},
                  {QStringLiteral(":WNEW"), c.newText.left(70)},
                  {QStringLiteral(":WDATAHORA"), now},
                  {QStringLiteral(":WUTIL"), user.left(15)},
                  {QStringLiteral(":WL0"), c.field->captionPt.left(20)},
                  {QStringLiteral(":WL1"), c.field->captionEn.left(20)},
                  {QStringLiteral(":WL2"), c.field->captionEs.left(20)}});
    }
}

namespace {
// The defaults describe a row that was not found, so found has to be tested before the other two
// flags mean anything.
struct HistoryRowCheck {
    bool found = false;
    bool justified = false;
    bool error = false;
};
HistoryRowCheck stateOf(const QSqlDatabase &db, const HistoryRow &row)
{
    HistoryRowCheck s;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT JUSTIFICADO, JUSTERRO FROM CLB_SOCIOSALTER") + where, keyOf(row));
    if (q.next()) {
        s.found = true;
        // Values are trimmed before the test, and only "S" counts as set; NULL, blank and 'N' all
        // read as false.
        s.justified = q.value(0).toString().trimmed() == QLatin1String("S");
        s.error = q.value(1).toString().trimmed() == QLatin1String("S");
    }
    return s;
}

// Sets or clears the mark in one transaction with the check before it. A justified row, or one
// already in the wanted state, is reported as Unchanged and nothing is written.
MemberHistory::Outcome setErrorMark(const QSqlDatabase &db, const HistoryRow &row, bool mark)
{
    db::Transaction tx(db);
    const HistoryRowCheck s = stateOf(db, row);
    if (!s.found)
        return MemberHistory::Outcome::NotFound;
    if (s.justified || s.error == mark)
        return MemberHistory::Outcome::Unchanged;
    db::Params p = keyOf(row);
    p.push_back({QStringLiteral(":WERRO"), mark ? QStringLiteral("S") : QStringLiteral(" ")});
    // The justified test is repeated in the statement itself, so a row justified since the read is
    // not touched. COALESCE is needed because NULL <> 'S' is not true in SQL and would leave out
    // rows without a value.
    db::exec(db, QStringLiteral("UPDATE CLB_SOCIOSALTER SET JUSTERRO = :WERRO") + where
                     + QStringLiteral(" AND COALESCE(JUSTIFICADO, 'N') <> 'S'"),
             p);
    tx.commit();
    return MemberHistory::Outcome::Done;
}

MemberHistory::Outcome fromShared(ChangeHistory::Outcome o)
{
    switch (o) {
    case ChangeHistory::Outcome::Done: return MemberHistory::Outcome::Done;
    case ChangeHistory::Outcome::Unchanged: return MemberHistory::Outcome::Unchanged;
    case ChangeHistory::Outcome::NotFound: break;
    }
    return MemberHistory::Outcome::NotFound;
}
} // namespace

MemberHistory::Outcome MemberHistory::markError(const QSqlDatabase &db, const HistoryRow &row)
{
    return setErrorMark(db, row, true);
}

MemberHistory::Outcome MemberHistory::clearError(const QSqlDatabase &db, const HistoryRow &row)
{
    return setErrorMark(db, row, false);
}

// A row marked as an error is refused with Unchanged; clearError has to come first. The rest is
// left to the shared justify, called through memberFields() for family rows as well, since both
// catalogues name the same table.
MemberHistory::Outcome MemberHistory::justify(const QSqlDatabase &db, const HistoryRow &row, const QString &text,
                                              const QString &user, const QDateTime &now)
{
    {
        const HistoryRowCheck s = stateOf(db, row);
        if (!s.found)
            return Outcome::NotFound;
        if (s.error)
            return Outcome::Unchanged;
    }
    return fromShared(memberFields().justify(db, row, text, user, now));
}

// Puts the row back to the 'N' and blank marks that write() gives a new one, and empties the
// justification's text, date and user. After this markError accepts the row again.
MemberHistory::Outcome MemberHistory::cancelJustification(const QSqlDatabase &db, const HistoryRow &row)
{
    db::Transaction tx(db);
    const HistoryRowCheck s = stateOf(db, row);
    if (!s.found)
        return Outcome::NotFound;
    if (!s.justified)
        return Outcome::Unchanged;
    db::exec(db,
             QStringLiteral("UPDATE CLB_SOCIOSALTER SET JUSTIFICACAO = NULL, DATAJUSTIFICACAO = NULL, "
                            "UTILJUSTIFICACAO = NULL, JUSTIFICADO = 'N', JUSTERRO = ' '")
                 + where,
             keyOf(row));
    tx.commit();
    return Outcome::Done;
}

QString MemberHistory::windowSql(bool hideErrors)
{
    // The NULL test keeps rows without a mark in the list, as JUSTERRO <> 'S' alone would drop
    // them.
    return QStringLiteral("SELECT * FROM CLB_SOCIOSALTER WHERE CODIGO = :WCODIGO AND DATA >= :WDATAHIST")
           + (hideErrors ? QStringLiteral(" AND (JUSTERRO IS NULL OR JUSTERRO <> 'S')") : QString())
           + QStringLiteral(" ORDER BY CODIGO, DATA, DETAIL, TIPO");
}

// Narrows the window to one field of one TIPO; fieldTipo() gives the value to bind for :WTIPO.
// Rows marked as errors are included.
QString MemberHistory::fieldWindowSql()
{
    return QStringLiteral("SELECT * FROM CLB_SOCIOSALTER WHERE CODIGO = :WCODIGO AND TIPO = :WTIPO AND CAMPO = :WCAMPO "
                          "AND DATA >= :WDATAHIST ORDER BY CODIGO, DATA, DETAIL, TIPO");
}

QString MemberHistory::fieldTipo(int campo, const QString &rowTipoLetter, int rowDetail)
{
    // The limit of 19 lies in the gap between the catalogues: field 15 gives memberTipo(), while
    // field 22 with letter "D" and detail 2 gives "D2". A new member field must stay at 19 or
    // below.
    return campo <= 19 ? memberTipo() : rowTipo(rowTipoLetter, rowDetail);
}

} // namespace rz::members
