#pragma once
// What the bank screen's parts share: a field of its pages, the deletion question.
#include "platform/ui/binder.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace rz::treasury {

// A field's caption and line edit on a row of the page's grid, bound to the column of the
// binder's dataset.
inline QLineEdit *addBankField(QWidget *owner, QGridLayout *g, int row, const QString &label, const QString &name,
                               const QString &field, rz::ui::Binder *binder, int maxLength)
{
    auto *e = new QLineEdit(owner);
    e->setObjectName(name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    g->addWidget(new QLabel(label, owner), row, 0);
    g->addWidget(e, row, 1);
    if (binder && !field.isEmpty())
        binder->bind(e, field);
    return e;
}

// The screen speaks Portuguese but for the deletion question.
inline QString bankDeleteQuestion()
{
    return QCoreApplication::translate("RefTable", "Eliminação !!! Confirma ?");
}

} // namespace rz::treasury
