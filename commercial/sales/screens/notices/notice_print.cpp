/*
 * Passes the notice's type, series and number to the shared sales document printing as a notice,
 * with its own confirmation question.
 */
#include "notice_print.h"

#include <QCoreApplication>

#include "commercial/sales/screens/prints/invoice_print.h"

namespace rz::commercial::sales {

bool printNotice(QWidget *parent, const NoticeKey &key)
{
    return printSalesDocument(parent, {key.tipdoc, key.serie, key.docnro}, SalesForm::Notice,
                              QCoreApplication::translate("NoticeForm", "EMISSÃO DO DOCUMENTO !!! Confirma ?"));
}

} // namespace rz::commercial::sales
