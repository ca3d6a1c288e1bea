#pragma once
// What the print forms of sales documents and notices read: one record per queued copy (the
// document's header as stored, its copy name, the locality of its postal code, its payment
// condition and loading place in words, and every VAT row that has a value), and the lines.
//
// A reprint shows the tax number stored in the document, never the customer's current one.
#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include "print_queue.h"
#include "platform/core/money.h"

namespace rz::commercial::sales {

struct PrintedVatRow {
    int codiva = 0;
    QString caption;   // "Isento" for an exempt row (rate 0), else the rate and "%"
    bool exempt = false;
    QString reason;    // an exempt row's legal precept (IVA.PRECEITO), when the table gives one
    Money8 base, vat;   // at the values' decimals, as stored
};

// What the year's parameters give every printed sales document: the decimals of its prices (2
// when not set, at most 6) and the closing remarks at the foot of its last page.
struct SalesFormText {
    int prcDecimais = 2;
    QString closing;
};

class SalesDocumentPrintData {
    Q_DECLARE_TR_FUNCTIONS(SalesDocumentPrintData)
public:
    // "FACTURA", "V.DINHEIRO", "N/ CRÉDITO", "NOTA DE DÉBITO", "NOTA DE CRÉDITO".
    static QString typeCaption(const QString &tipdoc);
    // A rate in its shortest form followed by "%" ("23%", "6.5%").
    static QString rateCaption(double rate);
    // The VAT rows of a document with a base or a tax other than 0, in code order.
    static QList<PrintedVatRow> vatRows(const QSqlDatabase &db, const SalesDocKey &doc);
    // One record per copy: the header columns, VIA, TITULO, LOCALIDADE, CONDICAO, CARGA1..CARGA3,
    // VATCOUNT and VAT<n>_CAPTION / _BASE / _VAT (n from 1), ISENCAO (the exemption reasons of its
    // exempt rows: "Isento: " and each precept, or "Isento" alone). Copies whose document no
    // longer exists are left out.
    static QVector<QVariantMap> copies(const QSqlDatabase &db, const QList<QueuedSalesCopy> &queue);
    // The year's form text; the defaults when the year has no parameter row.
    static SalesFormText formText(const QSqlDatabase &db, const QString &ano);
    // The document's lines in DETAIL order (not cancelled).
    static QVector<QVariantMap> lines(const QSqlDatabase &db, const SalesDocKey &doc);
};

} // namespace rz::commercial::sales
