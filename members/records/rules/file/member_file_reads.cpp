/*
 * Supplies the member screen with its SELECT statements and with datasets built on them, plus a
 * few small checks on single records. Each list has a function that creates the dataset with its
 * statement and row key, and the lists that depend on a member have another that binds the
 * parameters and opens it. Reopening follows one pattern: close, change the statement or
 * parameters, open. The history list differs in that its statement is chosen only at opening,
 * because it depends on whether error rows are hidden.
 */
#include "members/records/rules/file/member_file_reads.h"

#include "members/records/rules/file/member_file.h"
#include "members/records/rules/file/member_history.h"
#include "platform/core/dataset.h"
#include "platform/core/db.h"

namespace rz::members::filereads {

namespace {

// The members of `select` by number, or by name (then number).
QString inMemberOrder(const QString &select, bool byName)
{
    // CODIGO after the name gives members with the same name a fixed order, so the list does not
    // shuffle between readings.
    return select + (byName ? QStringLiteral(" ORDER BY NOMESOCIO, CODIGO") : QStringLiteral(" ORDER BY CODIGO"));
}

Dataset *made(QObject *parent, const QString &sql, const QStringList &key)
{
    auto *d = new Dataset(db::Club, parent);
    // An empty statement is allowed for a list whose SQL is known only when it is opened, as with
    // the history.
    if (!sql.isEmpty())
        d->setSql(sql);
    d->setRowKey(key);
    return d;
}

} // namespace

QString listSql(bool byName)
{
    return inMemberOrder(QStringLiteral("SELECT CODIGO, NOMESOCIO, DATAADMISSAO, ACTIVO FROM CLB_SOCIOS"), byName);
}

QString findSql(bool byName)
{
    return inMemberOrder(QStringLiteral("SELECT CODIGO, NOMESOCIO FROM CLB_SOCIOS"), byName);
}

QString proposerLookupSql(bool byName)
{
    // The member himself is left out, so he can't be picked as his own proposer.
    return inMemberOrder(QStringLiteral("SELECT CODIGO, NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO <> :WCODIGO"), byName);
}

// The :WCODIGO parameter exists only in the single-member form, so callers must bind it in that
// case alone.
QString exportSql(bool oneMember)
{
    return oneMember ? QStringLiteral("SELECT * FROM CLB_SOCIOS WHERE CODIGO = :WCODIGO ORDER BY CODIGO")
                     : QStringLiteral("SELECT * FROM CLB_SOCIOS ORDER BY CODIGO");
}

QString familySql()
{
    return QStringLiteral("SELECT * FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO ORDER BY CODIGO, ORDENA, TIPO, DETAIL");
}

QString subjectsSql()
{
    return QStringLiteral("SELECT CODIGO, ASSUNTO FROM CLB_SOCIOSDOCS WHERE CODIGO = :WCODIGO ORDER BY CODIGO, ASSUNTO");
}

QString pagesSql()
{
    return QStringLiteral("SELECT * FROM CLB_SOCIOSDOCSDET WHERE CODIGO = :WCODIGO AND ASSUNTO = :WASSUNTO "
                          "ORDER BY CODIGO, ASSUNTO, DATA, PAGINA");
}

int pageCount(const QSqlDatabase &db, int codigo, const QString &assunto)
{
    // Counting by subject as well as member keeps pages filed under the member's other subjects
    // out of the result.
    return db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLB_SOCIOSDOCSDET WHERE CODIGO = :WCODIGO AND ASSUNTO = :WASSUNTO"),
                      {{QStringLiteral(":WCODIGO"), codigo}, {QStringLiteral(":WASSUNTO"), assunto}})
        .toInt();
}

Dataset *membersDataset(QObject *parent)
{
    return made(parent, listSql(), {QStringLiteral("CODIGO")});
}

void orderMembers(Dataset &members, bool byName)
{
    // The dataset is closed before its statement is replaced and then read again from the start,
    // so the current position is lost.
    members.close();
    members.setSql(listSql(byName));
    members.open();
}

Dataset *familyDataset(QObject *parent)
{
    // DETAIL alone does not identify a family row: the same number can occur under different TIPO
    // values, so all three columns form the key.
    return made(parent, familySql(), {QStringLiteral("CODIGO"), QStringLiteral("TIPO"), QStringLiteral("DETAIL")});
}

void openFamily(Dataset &family, int codigo)
{
    // The same dataset serves one member after another; closing it first makes open read the new
    // member's rows.
    family.close();
    family.setParam(QStringLiteral(":WCODIGO"), codigo);
    family.open();
}

Dataset *subjectsDataset(QObject *parent)
{
    return made(parent, subjectsSql(), {QStringLiteral("CODIGO"), QStringLiteral("ASSUNTO")});
}

Dataset *pagesDataset(QObject *parent)
{
    return made(parent, pagesSql(),
                {QStringLiteral("CODIGO"), QStringLiteral("ASSUNTO"), QStringLiteral("DATA"), QStringLiteral("PAGINA")});
}

void openSubjects(Dataset &subjects, int codigo)
{
    subjects.close();
    subjects.setParam(QStringLiteral(":WCODIGO"), codigo);
    subjects.open();
}

void openPages(Dataset &pages, int codigo, const QString &assunto)
{
    pages.close();
    pages.setParam(QStringLiteral(":WCODIGO"), codigo);
    pages.setParam(QStringLiteral(":WASSUNTO"), assunto);
    pages.open();
}

namespace {
// Shared by the full history and the one-field history, so a row is identified the same way in
// both.
const QStringList HistoryKey = {QStringLiteral("CODIGO"), QStringLiteral("DATA"), QStringLiteral("DETAIL"), QStringLiteral("TIPO")};
}

Dataset *historyDataset(QObject *parent)
{
    // Created without a statement; openHistory has to be called before it can show anything.
    return made(parent, QString(), HistoryKey);
}

void openHistory(Dataset &history, int codigo, const QDate &from, bool hideErrors)
{
    history.close();
    // The statement is set again on each opening because hideErrors may have changed, and the
    // parameters are bound after it.
    history.setSql(MemberHistory::windowSql(hideErrors));
    history.setParam(QStringLiteral(":WCODIGO"), codigo);
    history.setParam(QStringLiteral(":WDATAHIST"), ChangeHistory::dateText(from));
    history.open();
}

std::unique_ptr<Dataset> fieldHistoryDataset(int codigo, const QString &tipo, int campo)
{
    // No QObject parent is given, so the returned pointer is the sole owner. The date is still
    // unbound: openFieldHistory must supply it and open the dataset.
    std::unique_ptr<Dataset> rows(made(nullptr, MemberHistory::fieldWindowSql(), HistoryKey));
    rows->setParam(QStringLiteral(":WCODIGO"), codigo);
    rows->setParam(QStringLiteral(":WTIPO"), tipo);
    rows->setParam(QStringLiteral(":WCAMPO"), campo);
    return rows;
}

void openFieldHistory(Dataset &rows, const QDate &from)
{
    rows.close();
    // Only the start date varies between openings; member, type and field stay as bound at
    // creation.
    rows.setParam(QStringLiteral(":WDATAHIST"), ChangeHistory::dateText(from));
    rows.open();
}

std::unique_ptr<Dataset> exportDataset(bool oneMember, int codigo)
{
    std::unique_ptr<Dataset> all(made(nullptr, exportSql(oneMember), {QStringLiteral("CODIGO")}));
    // The statement for all members has no parameter to bind, and codigo is ignored in that case.
    if (oneMember)
        all->setParam(QStringLiteral(":WCODIGO"), codigo);
    all->open();
    return all;
}

bool memberInactive(const QSqlDatabase &db, int codigo)
{
    // A missing member loads as an empty map, whose ACTIVO text is empty and so does not equal
    // "N".
    return MemberFile::load(db, codigo).value(QStringLiteral("ACTIVO")).toString().trimmed() == QLatin1String("N");
}

QString codeDesignation(const QSqlDatabase &db, MemberCodes::Table table, const QString &sigla)
{
    const auto c = MemberCodes::read(db, table, sigla);
    return c ? c->designacao : QString();
}

bool codeLimited(const QSqlDatabase &db, MemberCodes::Table table, const QString &sigla)
{
    const auto c = MemberCodes::read(db, table, sigla);
    // An unknown code counts as unlimited, the same answer as for a known code without a limit.
    return c && c->limited;
}

} // namespace rz::members::filereads
