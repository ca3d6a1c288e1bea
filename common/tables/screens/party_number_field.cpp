/*
 * Attaches two searches to a number field and writes the chosen number into it. attach makes a
 * helper object as a child of the field, and of finds it again by its object name, so the two must
 * agree on that name. A menu action leads to search, which runs the lookup, fills and focuses the
 * field, and then calls the screen back.
 */
#include "common/tables/screens/party_number_field.h"

#include <QAction>
#include <QLineEdit>

#include "platform/core/db.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"

namespace rz::tables {

PartyNumberField::PartyNumberField(QLineEdit *field, NumberFieldPolicy policy, Chosen chosen)
    : QObject(field), field_(field), policy_(std::move(policy)), chosen_(std::move(chosen))
{
    setObjectName(QStringLiteral("PartyNumberField"));
}

PartyNumberField *PartyNumberField::attach(QLineEdit *field, NumberFieldPolicy policy, Chosen chosen)
{
    auto *f = new PartyNumberField(field, std::move(policy), std::move(chosen));
    if (!f->policy_.toolTip.isEmpty())
        field->setToolTip(f->policy_.toolTip);
    auto action = [f, field](const NumberSearch &s, Search how) {
        auto *a = new QAction(s.caption, field);
        a->setObjectName(s.objectName);
        QObject::connect(a, &QAction::triggered, f, [f, how] { f->search(how); });
        return a;
    };
    ui::addSearchMenu(field, {action(f->policy_.simple, Search::Simple), action(f->policy_.alphabetical, Search::Alphabetical)});
    return f;
}

PartyNumberField *PartyNumberField::of(const QLineEdit *field)
{
    return field ? field->findChild<PartyNumberField *>(QStringLiteral("PartyNumberField"), Qt::FindDirectChildrenOnly) : nullptr;
}

// A failed read is not caught here: search shows it, while a direct caller must handle db::DbError
// itself.
int PartyNumberField::run(QWidget *parent, const NumberSearch &search)
{
    const auto row = refLookup(parent, search.title, search.sql, search.columns);
    return row ? row->value(QStringLiteral("CODIGO")).toInt() : 0;
}

int PartyNumberField::search(Search how)
{
    if (field_->isReadOnly() || !field_->isEnabled())
        return 0;
    int number = 0;
    try {
        number = run(field_->window(), how == Search::Simple ? policy_.simple : policy_.alphabetical);
    } catch (const db::DbError &e) {
        ui::Messages::error(field_->window(), e.message);
        return 0;
    }
    if (number <= 0)
        return 0;   // a cancelled search leaves the field as it was
    // The text and the focus are set before the callback, so the screen can read the number from
    // the field at once.
    field_->setText(QString::number(number));
    field_->setFocus();
    if (chosen_)
        chosen_(how, number);
    return number;
}

std::optional<QString> PartyNumberField::typedName() const
{
    bool ok = false;
    // Spaces around the number are accepted; 12a or an empty field gives no name, without calling
    // the policy.
    const int number = field_->text().trimmed().toInt(&ok);
    if (!ok || !policy_.name)
        return std::nullopt;
    return policy_.name(number);
}

} // namespace rz::tables
