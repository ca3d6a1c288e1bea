#pragma once
// The texts that tell a member the decision on a suspension request: the letters' date line,
// the number of years in words and the list of years, the member's open documents with their
// days and running balance, and the decision e-mail (subject and body) prepared for the
// desktop's mail program. The texts are Portuguese whatever the session language.
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include "platform/core/money.h"

namespace rz::members {

struct SuspensionOpenDoc {
    QString observ;
    QDate datemi, datvenc;
    Money4 valdoc;
    Money4 svalapagar;       // signed open amount (credits negative)
    int days = 0;            // working date - due date (negative when not yet due)
    Money4 running;          // running balance of the signed open amounts, this one included, in cents
};

// What a notice says: the member, the decision and the period.
struct SuspensionNoticeData {
    int socio = 0;
    QString nome, email, sexo;   // sexo "M", "F" or other
    QString tipo;                // "D" grant, "I" refusal
    int anoInicio = 0, anoFim = 0;
    int percentage = 0;          // the dues table's suspension percentage
    Money4 balance;              // the member's total balance
    QVector<SuspensionOpenDoc> docs;   // refusals: the open documents in due-date order
};

class SuspensionNotice {
public:
    // "Lisboa, 5 de Março de 2026".
    static QString dateLine(const QString &town, const QDate &workingDate);
    static QString monthName(int month);
    // The number of years of the grant letter: "  um  ", " dois ", " três ", "quatro", " cinco",
    // " seis "; beyond six the number itself.
    static QString yearCountWord(int years);
    // " para o ano de 2027." or " para o(s) ano(s) de 2026, 2027 e 2028.".
    static QString yearsLabel(int start, int end);
    // "2026, 2027 e 2028" (a single year alone).
    static QString yearList(int start, int end);
    // The e-mail's period sentence for one to six years (followed by the years and "."); empty
    // for any other number of years.
    static QString periodSentence(int start, int end);
    // Salutation by sex ("Exmo. Senhor," / "Exma. Senhora,"); empty for any other value.
    static QString salutation(const QString &sexo);
    // The dues sentence with the configured percentage: "... reduzida em 80%, ou seja, pagará
    // apenas 20% ...".
    static QString reducedBy(int percentage);

    // The member's address block of the letter (CODIGO, NOMESOCIO, MORADA, MORADA1, LOCALIDADE,
    // PAISDESIGN): the postal code with its locality and the country only when the member's
    // country is known, no postal line without a known postal code; empty without the member.
    static QVariantMap address(const QSqlDatabase &club, int socio);
    // The town of the date line: that of company 1, else of the first company; empty without
    // any (or when the general database cannot be read).
    static QString companyTown(const QSqlDatabase &general);

    // The member's open documents (TOTPAG "N") in due-date order, the days counted from the
    // working date and the running balance built from the signed open amounts.
    static QVector<SuspensionOpenDoc> openDocuments(const QSqlDatabase &db, int socio, const QDate &workingDate);
    // Fills sexo, nome, email, percentage, balance and (refusals) the open documents.
    static SuspensionNoticeData load(const QSqlDatabase &db, int socio, const QString &tipo, int anoInicio, int anoFim,
                                     const QDate &workingDate);

    // The e-mail: subject and plain-text body (paragraphs separated by blank lines).
    static QString mailSubject(const QString &tipo);
    static QString mailBody(const SuspensionNoticeData &d);
    // An Internet message, not yet sent (X-Unsent), for the desktop's mail program: To, Subject
    // (encoded), UTF-8 plain-text body.
    static QByteArray emlMessage(const QString &to, const QString &subject, const QString &body);
    // "mailto:" link with the subject and the body; empty when it would be longer than the
    // length a mail program is sure to take.
    static QString mailtoLink(const QString &to, const QString &subject, const QString &body, int maxLength = 1900);
};

} // namespace rz::members
