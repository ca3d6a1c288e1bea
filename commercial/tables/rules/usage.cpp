/*
 * Finds out whether a record is still named by rows of other tables, and words the refusal to
 * delete it. Each list function describes, for one kind of record, the tables and columns to
 * search. usedBy() counts the matching rows in each and joins the non-zero counts into one text,
 * which deleteRefusedMessage() puts in its sentence. A new table that refers to such a record has
 * to be added to the matching list, or its rows go unnoticed.
 */
#include "usage.h"

#include "platform/core/db.h"

#include <QCoreApplication>

namespace rz::commercial {

QList<Use> customerUses()
{
    // TESMOVIM keeps customers, suppliers and entities in the same ENTIDADE column. Without the
    // TIPOENT condition, supplier 12's movements would count as uses of customer 12.
    return {{"FACMOVIM", "CLINRO", nullptr, QT_TRANSLATE_NOOP("CommercialUse", "documentos de venda")},
            {"GUIMOVIM", "CLINRO", nullptr, QT_TRANSLATE_NOOP("CommercialUse", "guias")},
            {"CLICOBMAS", "CLIENTE", nullptr, QT_TRANSLATE_NOOP("CommercialUse", "documentos de conta corrente")},
            {"CLICOBREC", "CLIENTE", nullptr, QT_TRANSLATE_NOOP("CommercialUse", "recibos")},
            {"TESMOVIM", "ENTIDADE", "TIPOENT = 'C'", QT_TRANSLATE_NOOP("CommercialUse", "movimentos de tesouraria")}};
}

QList<Use> supplierUses()
{
    return {{"FRNCOBMAS", "FORNECEDOR", nullptr, QT_TRANSLATE_NOOP("CommercialUse", "documentos de conta corrente")},
            {"FRNAVISOPAG", "FORNECEDOR", nullptr, QT_TRANSLATE_NOOP("CommercialUse", "avisos de pagamento")},
            {"TESMOVIM", "ENTIDADE", "TIPOENT = 'F'", QT_TRANSLATE_NOOP("CommercialUse", "movimentos de tesouraria")}};
}

QList<Use> entityUses()
{
    return {{"TESMOVIM", "ENTIDADE", "TIPOENT = 'E'", QT_TRANSLATE_NOOP("CommercialUse", "movimentos de tesouraria")}};
}

QList<Use> paymentConditionUses()
{
    // Both the master records and the documents carry the condition's code, so each is searched on
    // its own.
    return {{"CLIENTES", "CNDPGT", nullptr, QT_TRANSLATE_NOOP("CommercialUse", "clientes")},
            {"FORNECEDORES", "CNDPGT", nullptr, QT_TRANSLATE_NOOP("CommercialUse", "fornecedores")},
            {"CLICOBMAS", "CNDPGT", nullptr, QT_TRANSLATE_NOOP("CommercialUse", "documentos de conta corrente de clientes")},
            {"FRNCOBMAS", "CNDPGT", nullptr, QT_TRANSLATE_NOOP("CommercialUse", "documentos de conta corrente de fornecedores")},
            {"CLICOBREC", "CNDPGT", nullptr, QT_TRANSLATE_NOOP("CommercialUse", "recibos")},
            {"FRNAVISOPAG", "CNDPGT", nullptr, QT_TRANSLATE_NOOP("CommercialUse", "avisos de pagamento")}};
}

QList<Use> vatUses()
{
    return {{"ARTIGOSCLS", "CODIVA", nullptr, QT_TRANSLATE_NOOP("CommercialUse", "artigos")},
            {"FACMOVIM", "CODIVA", nullptr, QT_TRANSLATE_NOOP("CommercialUse", "documentos de venda")}};
}

QList<Use> shippingMethodUses()
{
    return {{"CLIENTES", "METEXPEDICAO", nullptr, QT_TRANSLATE_NOOP("CommercialUse", "clientes")},
            {"FACMOVIM", "METEXPEDICAO", nullptr, QT_TRANSLATE_NOOP("CommercialUse", "documentos de venda")},
            {"GUIMOVIM", "METEXPEDICAO", nullptr, QT_TRANSLATE_NOOP("CommercialUse", "guias")}};
}

QList<Use> customerClassUses()
{
    // The column has the same name as the table classTable() gives for this classification; the
    // supplier and article lists below follow the same pattern.
    return {{"CLIENTES", "CLASCLI", nullptr, QT_TRANSLATE_NOOP("CommercialUse", "clientes")}};
}

QList<Use> supplierClassUses()
{
    return {{"FORNECEDORES", "CLASFRN", nullptr, QT_TRANSLATE_NOOP("CommercialUse", "fornecedores")}};
}

QList<Use> articleClassUses()
{
    return {{"ARTIGOSCLS", "CLASARTG", nullptr, QT_TRANSLATE_NOOP("CommercialUse", "artigos")}};
}

QString usedBy(const QList<Use> &uses, const QVariant &key)
{
    const QSqlDatabase c = db::club();
    QStringList parts;
    for (const Use &u : uses) {
        const QString table = QString::fromLatin1(u.table);
        // Checked before the count, because a SELECT on a missing table would throw and stop the
        // whole search.
        if (!db::dialect::tableExists(c, table))
            continue;
        // Table and column come from the fixed lists and go into the text; only the key is bound.
        QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :WKEY").arg(table, QString::fromLatin1(u.column));
        // The condition is added after AND without brackets, so one containing OR would have to
        // bring its own.
        if (u.condition)
            sql += QStringLiteral(" AND ") + QString::fromLatin1(u.condition);
        const int n = db::scalar(c, sql, {{QStringLiteral(":WKEY"), key}}).toInt();
        // With 3 rows in GUIMOVIM and 1 in CLICOBREC the result is "guias (3), recibos (1)", in
        // the order of the list.
        if (n > 0)
            parts << QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("CommercialUse", u.what)).arg(n);
    }
    return parts.join(QStringLiteral(", "));
}

QString deleteRefusedMessage(const QString &uses)
{
    // Expects the non-empty text of usedBy(); an empty one would leave a gap in the sentence.
    return QCoreApplication::translate("CommercialUse", "Não pode ser eliminado: ainda é usado em %1.").arg(uses);
}

} // namespace rz::commercial
