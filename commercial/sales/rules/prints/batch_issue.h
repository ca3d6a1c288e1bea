#pragma once
// Batch issue of sales documents: every invoice, cash sale or credit note of a selection (type,
// customer, series range, number range, issue dates; documents already printed only when a
// reprint is asked for) queued in the copies ticked, printed in one run, and marked printed once
// the pages went to a printer or a PDF file.
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "print_queue.h"

namespace rz::commercial::sales {

struct BatchSelection {
    QString tipdoc = QStringLiteral("1");   // "1", "2" or "3"
    int customer = 0;                       // 0 = any customer
    int firstSerie = 0, lastSerie = 0;
    int firstNumber = 1, lastNumber = 999999999;
    QDate firstDate, lastDate;
    bool reprint = false;
};

struct BatchDocument {
    SalesDocKey key;
    QDate datemi;
    int clinro = 0;
    QString printe;
};

class BatchIssue {
    Q_DECLARE_TR_FUNCTIONS(BatchIssue)
public:
    // Empty when the selection is sound, else the message.
    static QString check(const BatchSelection &s);
    static QList<BatchDocument> select(const QSqlDatabase &db, const BatchSelection &s);
    // Replaces the user's queue with the documents' ticked copies (copy names in the order of the
    // settings, each once per document); one transaction. Returns the queue as the form reads it.
    static QList<QueuedSalesCopy> queue(const QSqlDatabase &db, const QString &util, const QList<BatchDocument> &docs,
                                        const QStringList &names, const QList<bool> &ticks, const Progress &progress = {});
};

} // namespace rz::commercial::sales
