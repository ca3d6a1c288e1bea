#pragma once
// Numbers of debit and credit notices: per type, series and year, the year's four digits followed
// by "00001", then the year's highest + 1; the sequence within the series (SEQ_SERIE) likewise
// from 1. The proposal is read inside the transaction that writes the header, and the header's
// key (type, series, number) is unique, so two workstations never keep the same number.
#include <QSqlDatabase>
#include <QString>

namespace rz::commercial::sales {

struct NoticeNumber {
    int docnro = 0;
    int seq = 0;
};

class NoticeNumbering {
public:
    // The next free number and sequence of the type and series in the numbering year `year`.
    static NoticeNumber propose(const QSqlDatabase &db, const QString &tipdoc, int serie, int year);
};

} // namespace rz::commercial::sales
