#pragma once
// Member letters: the dues notification letters (with a statement of the open documents) and
// the collection letters (with the overdue documents): who gets one, the documents they list,
// the club's particulars, the penalty amounts of the fee tables and the date forms they print.
#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

#include "penalties.h"
#include "platform/core/db.h"

namespace rz::members::accounts {

// The club's particulars printed on the letters. They belong to the installation: the [Club]
// group of the settings file (keys Nome, Morada, Apartado, CodPostal, LocalCarta, Banco, Nib,
// Email); an empty or missing value prints an empty line.
struct ClubParticulars {
    QString nomeClube, moradaClube, apartadoClube, codPostalClube, localCartaClube, bancoClube, nibClube, emailClube;
    static ClubParticulars fromSettingsFile(const QString &file);
    static ClubParticulars fromSettings();   // the installation's settings file
};

// The late-payment penalty of a fee table as the letters word it: the amount, a value ("5,00€")
// or a percentage of the open amount ("10% do valor em dívida"), then its period ("por cada mês
// de atraso", "por cada trimestre de atraso", "por atraso", "por atraso superior a 45 dias").
// Empty when the table charges no penalty. Portuguese whatever the session language: the letters
// go to the members.
QString penaltyRuleText(const PenaltyParams &p);

// The penalties of the dues (CLB_QUOTAS) and of the joining fee (CLB_JOIAS), row 1 of each, as
// worded by penaltyRuleText; empty when a row is missing or charges nothing.
struct LetterPenalties {
    QString quota;
    QString joia;
    bool any() const { return !quota.isEmpty() || !joia.isEmpty(); }
};
LetterPenalties readLetterPenalties(const QSqlDatabase &db);

// Whether the header texts of the documents (FACTURAOBS row 1) exist: the letters are not
// printed without them.
bool letterHeaderTextsExist(const QSqlDatabase &db);

// Date forms of the letters:
// dues letter "9 Janeiro 2010"; collection letter "9 de  Janeiro de 2010"; document lines "31 Mar 2010".
QString duesLetterDate(const QDate &d);
QString collectionLetterDate(const QDate &d);
QString shortLetterDate(const QDate &d);
// "<place>, <date>" (the place followed by a comma, then the date).
QString letterDateLine(const QString &place, const QString &dateText);

// Members in the range (both ends included) whose postal code and its country exist. The same
// selection feeds a screen's list and both print forms.
//  Dues letters: open total (every document's SVALAPAGAR) above zero and a processed dues
//  schedule row of the year.
//  Collection letters: overdue total (open documents due before the working date) above zero.
// Columns: CODIGO, NOMESOCIO, APELIDOFAMILIAR, MORADA, MORADA1, CODPOSTAL, LOCALIDADE, PAIS,
// DATAADMISSAO, VALOR; ordered by CODIGO.
struct LetterSelection {
    QString sql;
    db::Params params;
};
LetterSelection duesLetterMembers(int first, int last, const QString &year);
// The rows of a selection (column names in upper case), read at once.
QVector<QVariantMap> selectionRows(const QSqlDatabase &db, const LetterSelection &s);
LetterSelection collectionLetterMembers(int first, int last, const QDate &workingDate);

// The member's dues value of the year: VALOR_QUOTA of his first processed instalment, invalid
// when there is none.
QVariant duesValue(const QSqlDatabase &db, int socio, const QString &year);

// Documents a letter lists: DATEMI, OBSERV, DATVENC, SVALAPAGAR ordered by due date.
// The dues statement: every open document; the collection letter: the overdue ones.
LetterSelection openDocuments(int socio);
LetterSelection overdueDocuments(int socio, const QDate &workingDate);

// Range checks of the letter screens: the message for a member number field, empty when good.
inline constexpr int kLetterMaxMember = 999999;
QString letterNumberProblem(const QString &text);
QString letterRangeProblem(int first, int last);

} // namespace rz::members::accounts
