#pragma once
// The SAF-T (PT) audit file of one period: the period's checks, the company record it is made
// for, the file names and the export itself (header, master files, sales documents).
#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/core/progress.h"

namespace rz::commercial::saft {

// The company the file is made for (general database, EMPRESAS).
struct Company {
    int number = 0;
    QString nif, name, socialName, address1, address2, locality, postalCode, webPage;
};

struct Period {
    QDate start, end;
    bool partial = false;   // "Extracção parcial ?"
    QString fiscalYear() const { return start.isValid() ? QString::number(start.year()) : QString(); }
};

// Which date field a refused period sends the cursor back to.
enum class PeriodField { None, Start, End };
struct PeriodCheck {
    QString message;   // empty when the period is good
    PeriodField field = PeriodField::None;
    bool ok() const { return message.isEmpty(); }
};

class Export {
    Q_DECLARE_TR_FUNCTIONS(SaftExport)
public:
    // Reads the company record; the message names what is missing or wrong (empty when good).
    static QString loadCompany(int number, Company *company);
    // Start and end in the same year, start not after end, year 2010 or later. An invalid date
    // stands for an empty field.
    static PeriodCheck checkPeriod(const QDate &start, const QDate &end);
    // The name of the text file without its extension: "NIF_2010" for the whole year;
    // "NIF_2010_1_31" for a partial run or a period from 1 January (named by its end);
    // "NIF_2010_12_1_12_31" for any other period (its start and end). Empty when the tax number
    // is not a plain nine-digit number.
    static QString baseName(const Company &company, const Period &period);
    // The folder of the files: the folder root's "Xml".
    static QString folder();
    // Finishes the switch of a pair that an interrupted run left in `folder` (the new pair when
    // its switch was due, else the earlier one stays) and drops its part files. Empty when done,
    // else the message for the user.
    static QString finishInterrupted(const QString &folder);

    struct Result {
        bool ok = false;
        QString xmlPath;        // the ".XML" file written
        QString message;        // why nothing was written
        bool stopped = false;   // stopped on request: nothing written, the earlier files as they were
        QStringList warnings;   // documents written without a part (a VAT code not found)
        qint64 documents = 0;
        qint64 lines = 0;
    };
    // Writes "<folder>/<baseName>.txt" and its ".XML" twin (after finishInterrupted); today is
    // the file's creation date. Everything is read in one snapshot of the database. On failure
    // the earlier files stay as they were. `progress` follows the documents written of the
    // period's (busy while the master files and totals are read); `stop` is asked as it goes, and
    // a stop writes nothing. Given a `stop` (a screen's run), the file's reads and lines are made
    // on a worker thread with a connection of its own while this thread turns the loop: `stop`
    // and `progress` are then called here, every few milliseconds, the gauge at the worker's last
    // step; a stop returns at once, the worker then ending the read, dropping the parts and closing
    // its connection on its own. `afterTotals` (tests) runs once the header's totals are read, on
    // the thread that reads (on the worker, possibly after a stopped run has returned).
    // The documents read a statement, about: the period is read in spans of dates that hold
    // about this many each (tests make it small). Each statement sorts its span before its first
    // row comes, with the screen waiting: a few thousand documents keep that wait short.
    static inline qint64 documentsPerRead = 2000;
    // The period's documents are read once, written aside while their lines' totals are
    // gathered (not for a period with documents exempt by their header's code, whose lines take
    // the tax table's rate: their lines are read first). Tests turn it off to compare. A period
    // of more documents than readOnceUpTo reads its lines first too: its documents set aside
    // would outgrow what the system keeps in memory unwritten, and the disk then takes them
    // once more, which costs more than the second read (a million documents: 3.9 GB).
    static inline bool readOnce = true;
    static inline qint64 readOnceUpTo = 250000;

    static Result run(const Company &company, const Period &period, const QString &folder,
                      const QDate &today = QDate::currentDate(), const std::function<void()> &afterTotals = {},
                      const Progress &progress = {}, const StopAsked &stop = {});
};

} // namespace rz::commercial::saft
