#include "code_lookups.h"

#include <QLineEdit>

#include "commercial/tables/rules/lookup_lists.h"

namespace rz::commercial::sales {

CodeLookups::CodeLookups(QWidget *owner, std::function<void(QWidget *)> refocus) : owner_(owner), refocus_(std::move(refocus)) {}

void CodeLookups::add(QLineEdit *field, const QString &sql, const QList<tables::RefLookupColumn> &columns, const QString &key,
                      std::function<db::Params()> params) const
{
    tables::refOnInsertKey(field, [owner = owner_, refocus = refocus_, field, sql, columns, key, params] {
        if (!field->isEnabled() || field->isReadOnly())
            return;
        const auto row = tables::refLookup(owner, tr("Localizar"), sql, columns, params ? params() : db::Params{});
        if (row)
            field->setText(row->value(key).toString().trimmed());
        refocus(field);
    });
}

void CodeLookups::postalCode(QLineEdit *field) const
{
    add(field, lookups::postalCodes(), {{QStringLiteral("CODPOSTAL"), tr("COD.POSTAL")}, {QStringLiteral("LOCALIDADE"), tr("LOCALIDADE")}},
        QStringLiteral("CODPOSTAL"));
}

void CodeLookups::paymentCondition(QLineEdit *field) const
{
    add(field, lookups::paymentConditions(),
        {{QStringLiteral("CODIGO"), tr("CÓDIGO")}, {QStringLiteral("NRDIAS"), tr("NR.DIAS")}, {QStringLiteral("DESCRI"), tr("DESCRIÇÃO")},
         {QStringLiteral("PRCDESC"), tr("%DESCTO.")}},
        QStringLiteral("CODIGO"));
}

void CodeLookups::merchandiseDiscount(QLineEdit *field) const
{
    add(field, lookups::merchandiseDiscounts(), {{QStringLiteral("CODIGO"), tr("CÓDIGO")}, {QStringLiteral("DESCRI"), tr("DESCONTO")}},
        QStringLiteral("CODIGO"));
}

void CodeLookups::shippingMethod(QLineEdit *field) const
{
    add(field, lookups::shippingMethods(), {{QStringLiteral("METEXPEDICAO"), tr("DESCRIÇÃO")}}, QStringLiteral("METEXPEDICAO"));
}

void CodeLookups::vehicle(QLineEdit *field) const
{
    add(field, lookups::vehicles(),
        {{QStringLiteral("VIATURA"), tr("VIATURA")}, {QStringLiteral("MARCA"), tr("MARCA")}, {QStringLiteral("MODELO"), tr("MODELO")}},
        QStringLiteral("VIATURA"));
}

} // namespace rz::commercial::sales
