#pragma once
// What the member file screen reads: its statements, its lists as datasets with their
// statements, keys and parameters (members, family rows, document subjects and pages, the change
// history and one field's history, every column for the export), and the small look-ups its
// buttons and checks make. Reads only; what the screen writes goes through MemberFile,
// FamilyRows, MemberArchive and MemberHistory.
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <memory>

#include "members/records/rules/file/member_codes.h"

class QObject;

namespace rz {
class Dataset;
}

namespace rz::members::filereads {

// The member list (CODIGO, NOMESOCIO, DATAADMISSAO, ACTIVO) in number order, or in name then
// number order.
QString listSql(bool byName = false);
// The find over the members (CODIGO, NOMESOCIO), in the same orders.
QString findSql(bool byName);
// The members who may have proposed the member bound as :WCODIGO (every other one), for the
// lookup (CODIGO, NOMESOCIO), in the same orders.
QString proposerLookupSql(bool byName);
// Every column of the members in number order, or of the member bound as :WCODIGO alone (the
// spreadsheet export).
QString exportSql(bool oneMember);
// The family rows of the member bound as :WCODIGO, in display order.
QString familySql();
// The member's document subjects (:WCODIGO), and the pages of one subject (:WCODIGO,
// :WASSUNTO) by date and page.
QString subjectsSql();
QString pagesSql();
// The pages archived under a subject of the member.
int pageCount(const QSqlDatabase &db, int codigo, const QString &assunto);

// The member list (CODIGO, NOMESOCIO, DATAADMISSAO, ACTIVO), in number order.
Dataset *membersDataset(QObject *parent);
// The list read again in number order, or in name then number order (the finds); closed and
// reopened, the caller goes to the member.
void orderMembers(Dataset &members, bool byName);
// The family rows of a member (:WCODIGO), in display order; opened by openFamily.
Dataset *familyDataset(QObject *parent);
void openFamily(Dataset &family, int codigo);
// The member's document subjects, and the pages of one subject by date and page.
Dataset *subjectsDataset(QObject *parent);
Dataset *pagesDataset(QObject *parent);
void openSubjects(Dataset &subjects, int codigo);
void openPages(Dataset &pages, int codigo, const QString &assunto);
// The history page's window of a member from a date, with or without the rows marked as errors.
Dataset *historyDataset(QObject *parent);
void openHistory(Dataset &history, int codigo, const QDate &from, bool hideErrors);
// One field's history of a member (history type and field number) from a date.
std::unique_ptr<Dataset> fieldHistoryDataset(int codigo, const QString &tipo, int campo);
void openFieldHistory(Dataset &rows, const QDate &from);
// Every column of the members in number order, or of one member only: the export, opened.
std::unique_ptr<Dataset> exportDataset(bool oneMember, int codigo);

// Whether the member's record says he is inactive (ACTIVO "N"); false for a missing member.
bool memberInactive(const QSqlDatabase &db, int codigo);
// The designation of a typed code (empty when the code is empty or unknown), and whether the
// code has a limit date (a category or situation with LIMITE "S").
QString codeDesignation(const QSqlDatabase &db, MemberCodes::Table table, const QString &sigla);
bool codeLimited(const QSqlDatabase &db, MemberCodes::Table table, const QString &sigla);

} // namespace rz::members::filereads
