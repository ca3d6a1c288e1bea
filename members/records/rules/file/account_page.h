#pragma once
// The member file's account page: the member's documents of a due-date period, their days
// overdue and the running balance, computed for the screen only (nothing is written), and the
// payment lines of a document.
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>

#include "platform/core/money.h"

namespace rz::members {

class AccountPage {
public:
    struct Period {
        QDate from, to;
    };
    struct Line {
        QString tipdoc;
        int docnro = 0;
        QString observ;
        QDate datemi, datvenc;
        int nrdias = 0;
        Money4 valdoc;
        Money4 valapagar;
        Money4 saldo;     // running balance of the lines listed so far
        QString totpag;
    };

    // The period proposed around the working date: CC_ANOSINI years back, CC_ANOSFIM years on
    // (1 each when the parameter is empty).
    static Period proposedPeriod(const QSqlDatabase &db, const QDate &workingDate);
    // The member's documents due in the period (open ones only unless `history`), by due date:
    // days = working date - due date; the running balance adds each signed open amount and is
    // rounded to cents after each addition.
    static QList<Line> documents(const QSqlDatabase &db, int socio, const Period &p, bool history, const QDate &workingDate);
    // The payment lines of one document by receipt number, with the settlement type's description
    // (CNTDESCRI); keys as the columns.
    static QList<QVariantMap> payments(const QSqlDatabase &db, int socio, const QString &tipdoc, int docnro);
    // The member's name and contacts shown above the page (trimmed); all empty when the member
    // does not exist.
    struct Contact {
        QString nome, telefone, telemovel, fax, email;
    };
    static Contact contact(const QSqlDatabase &db, int socio);
    // The member's ageing row: DEB0 .. DEB180, PREDAT; empty when he has none.
    static QVariantMap ageing(const QSqlDatabase &db, int socio);
};

} // namespace rz::members
