#pragma once
// The per-user print queue of sales documents and notices (FACMOVIMIMPR): one row per document
// and copy name. A print run replaces the user's rows with the document's copies (the names of
// the working year's parameters, in their order, each once), the print form reads them, and the
// run empties the user's rows again. Documents are marked printed only once their pages went to
// a printer or a PDF file. Each user touches only his own rows.
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/core/progress.h"

namespace rz::commercial::sales {

struct SalesDocKey {
    QString tipdoc;
    int serie = 0;
    int docnro = 0;
    bool operator==(const SalesDocKey &o) const { return tipdoc == o.tipdoc && serie == o.serie && docnro == o.docnro; }
};

struct QueuedSalesCopy {
    SalesDocKey doc;
    QString via;
};

class SalesPrintQueue {
public:
    // The copy columns of a document type: FCVIA (1 invoice), VDVIA (2 cash sale), NCVIA (3 credit
    // note), AVVIA (4 and 5 notices); empty for another type.
    static QString copyPrefix(const QString &tipdoc);
    // The copy names of the type in the year's parameters, in order, empty ones and repeats left
    // out; nothing when the year has no parameter row.
    // The eight copy names of the type in the year's parameters, in their places, as stored;
    // nothing when the year has no parameter row.
    static std::optional<QStringList> copySlots(const QSqlDatabase &db, const QString &year, const QString &tipdoc);
    static std::optional<QStringList> copyNames(const QSqlDatabase &db, const QString &year, const QString &tipdoc);
    // Replaces the user's rows with one per document and copy name; one transaction.
    static void queue(const QSqlDatabase &db, const QString &util, const QList<SalesDocKey> &docs, const QStringList &vias,
                      const Progress &progress = {});
    // The user's rows: documents in key order, each document's copies in the order of `order`
    // (names not in it last, by name).
    static QList<QueuedSalesCopy> queued(const QSqlDatabase &db, const QString &util, const QStringList &order = {});
    static void clear(const QSqlDatabase &db, const QString &util);
    // PRINTE = "S" on the documents; one transaction.
    static void markPrinted(const QSqlDatabase &db, const QList<SalesDocKey> &docs);
};

} // namespace rz::commercial::sales
