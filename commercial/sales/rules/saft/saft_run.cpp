#include "saft_run.h"

#include "platform/core/db.h"
#include "platform/core/statement_watch.h"
#include "saft_writer.h"

namespace rz::commercial::saft::detail {

Run::Run(const QSqlDatabase &db, const Company &c, const Period &p, const QDate &today,
         const std::function<void()> &afterTotals, const Progress &progress, const StopAsked &stop)
    : db_(db), afterTotals_(afterTotals), reads_(db, p, progress, stop), masters_(db, c, p, today, reads_, facts_),
      sales_(db, reads_, facts_)
{
}

QString Run::write(Writer &w)
{
    w.line("<?xml version=\"1.0\" encoding=\"windows-1252\" ?>");
    w.line("<AuditFile xmlns=\"urn:OECD:StandardAuditFile-Tax:PT_1.01_01\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"");
    w.line("    xsi:schemaLocation=\"urn:OECD:StandardAuditFile-Tax:PT_1.01_01 ../schemas/SAF-T.xsd\" "
           "xmlns:doc=\"urn:schemas-basda-org:schema-extensions:documentation\">");
    // A numbered document never closed would be a hole in its series: the file waits for it.
    if (const QString stop = sales_.unfinishedDocuments(); !stop.isEmpty())
        return stop;
    facts_.entries = rz::db::rows(db_, QStringLiteral("SELECT COUNT(*) FROM FACMOVIM M WHERE ") + docFilter(), reads_.periodParams())
                   .value(0).value(0).toLongLong();
    facts_.exempt = rz::db::rows(db_, QStringLiteral("SELECT DISTINCT M.CODIVA FROM FACMOVIM M WHERE ") + docFilter()
                                    + QStringLiteral(" AND M.ISEIVA = 'S' AND M.CODIVA > 0"), reads_.periodParams());
    facts_.oneRead = Export::readOnce && facts_.entries > 0 && facts_.entries <= Export::readOnceUpTo
                     && facts_.exempt.isEmpty();
    // Without the one read, the pass over the lines comes first: the header's totals and the
    // master files need it.
    if (!facts_.oneRead)
        sales_.linePass();
    masters_.header(w);
    w.line(" <MasterFiles>");
    masters_.parties(w, false);
    masters_.parties(w, true);
    QString stop = masters_.products(w);
    if (stop.isEmpty() && facts_.oneRead) {
        masters_.vatOfCodes();
        stop = sales_.documentsAside(w);
    }
    if (stop.isEmpty())
        stop = masters_.moreProducts(w);
    if (stop.isEmpty())
        stop = masters_.taxTable(w);
    if (!stop.isEmpty())
        return stop;
    w.line(" </MasterFiles>");
    if (afterTotals_)
        afterTotals_();
    if (!facts_.oneRead)
        reads_.report(0, facts_.entries);
    reads_.hearStop();
    w.line(" <SourceDocuments>");
    if (facts_.entries == 0) {
        // Sales invoices hold at least one document: a period without any leaves them out.
        w.line(" </SourceDocuments>");
        w.line("</AuditFile>");
        return {};
    }
    w.line("  <SalesInvoices>");
    w.integerElement(3, "NumberOfEntries", facts_.entries);
    w.unitsElement(3, "TotalDebit", facts_.totalDebit);
    w.unitsElement(3, "TotalCredit", facts_.totalCredit);
    if (facts_.oneRead) {
        // The documents written aside follow, copied behind the master files while the closing
        // waits for the disk (the gauge stays full).
        w.appendAside();
        w.line("  </SalesInvoices>");
        w.line(" </SourceDocuments>");
        w.line("</AuditFile>");
        return {};
    }
    stop = sales_.invoices(w);
    if (!stop.isEmpty())
        return stop;
    w.line("  </SalesInvoices>");
    w.line(" </SourceDocuments>");
    w.line("</AuditFile>");
    return {};
}

const QStringList &Run::warnings() const
{
    return sales_.warnings;
}

qint64 Run::documents() const
{
    return sales_.documents;
}

qint64 Run::lines() const
{
    return sales_.lines;
}

} // namespace rz::commercial::saft::detail
