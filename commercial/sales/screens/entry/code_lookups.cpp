/*
 * Turns a description of a list (its SQL, columns, key column and captions) into an action on a
 * field that opens the list and writes the chosen key back. The public methods only supply
 * descriptions; add and articleLists pack them into List values, addMenu makes one action from
 * each, and runner holds the steps an action runs. No state changes after construction, so one
 * object can serve many fields.
 */
#include "code_lookups.h"

#include <QAction>
#include <QLineEdit>

#include "commercial/sales/rules/entry/entry_lookups.h"
#include "commercial/tables/rules/lookup_lists.h"
#include "platform/ui/popup_menu.h"

namespace rz::commercial::sales {

CodeLookups::CodeLookups(QWidget *owner, std::function<void(QWidget *)> refocus)
    : owner_(owner), refocus_(std::move(refocus))
{
}

std::function<void()> CodeLookups::runner(QLineEdit *field, const List &list) const
{
    // The lambda copies the owner pointer, the refocus function and the whole list, so it does not
    // need this object to live on. The owner widget does have to outlive the action.
    return [owner = owner_, refocus = refocus_, field, list] {
        // Tested at each run and not when the menu is built, since a screen may lock or unlock the
        // field in between.
        if (!field->isEnabled() || field->isReadOnly())
            return;
        const auto row = tables::refLookup(owner, tr("Localizar"), list.sql, list.columns, list.params ? list.params() : db::Params{});
        if (row)
            field->setText(row->value(list.key).toString().trimmed());
        // Reached after a choice and after a cancelled list alike; only the early return above
        // skips it.
        refocus(field);
    };
}

void CodeLookups::addMenu(QLineEdit *field, const QList<List> &lists) const
{
    QList<QAction *> actions;
    for (const List &l : lists) {
        auto *a = new QAction(l.caption, field);
        a->setObjectName(l.objectName);
        // The field is both the action's parent and the connection's context, so the action and
        // its step go when the field goes.
        QObject::connect(a, &QAction::triggered, field, runner(field, l));
        actions.append(a);
    }
    ui::addSearchMenu(field, actions);
}

void CodeLookups::add(QLineEdit *field, const QString &sql, const QList<tables::RefLookupColumn> &columns, const QString &key,
                      std::function<db::Params()> params, const QString &caption) const
{
    // An empty caption falls back to "Procurar"; the object name stays "Procurar" whatever the
    // caption.
    const List list{caption.isEmpty() ? tr("Procurar") : caption, QStringLiteral("Procurar"), sql, columns, key, std::move(params)};
    addMenu(field, {list});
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

void CodeLookups::vatCode(QLineEdit *field) const
{
    add(field, lookups::vatCodes(), {{QStringLiteral("CODIGO"), tr("CÓDIGO")}, {QStringLiteral("PRCIVA"), tr("TAXA")}}, QStringLiteral("CODIGO"));
}

void CodeLookups::article(QLineEdit *field) const
{
    articleLists(field, {tr("Procurar"), QStringLiteral("Procurar"), lookups::articles(lookups::ArticleOrder::Code),
                         lookups::articles(lookups::ArticleOrder::Designation), tr("CÓDIGO")});
}

void CodeLookups::saleArticle(QLineEdit *field) const
{
    articleLists(field, {tr("Procura Simples"), QStringLiteral("ProcuraSimples"), saleArticlesLookup(ArticleListOrder::Code),
                         saleArticlesLookup(ArticleListOrder::Designation), tr("CODIGO")});
}

void CodeLookups::articleLists(QLineEdit *field, const ArticleLists &l) const
{
    const tables::RefLookupColumn code{QStringLiteral("CODIGO"), l.code}, name{QStringLiteral("DESIGNACAO"), tr("DESIGNAÇÃO")};
    // The order matters: the first list goes on Insert, the second on Ctrl+Insert. The second puts
    // the designation column first, yet its key is CODIGO too, so a choice by name still writes
    // the code into the field.
    addMenu(field, {{l.caption, l.objectName, l.byCode, {code, name}, QStringLiteral("CODIGO"), {}},
                    {tr("Procura Alfabética"), QStringLiteral("ProcuraAlfabetica"), l.byName, {name, code}, QStringLiteral("CODIGO"), {}}});
}

} // namespace rz::commercial::sales
