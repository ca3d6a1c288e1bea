/*
 * Adds the common top and bottom of a supplier dialog: display fields filled from a SupplierInfo,
 * and a closing button. The caller connects the returned button's clicked signal itself, which
 * lets one dialog check its input first and another simply accept.
 */
#include "treasury/accounts/screens/advices/advice_dialog_rows.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/popup_menu.h"

namespace rz::treasury::accounts {

void addSupplierRows(QWidget *parent, QFormLayout *form, const SupplierInfo &s)
{
    auto ro = [parent](const QString &text) {
        auto *e = new QLineEdit(text, parent);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    form->addRow(QCoreApplication::translate("AdviceDialogRows", "Fornecedor : "), ro(QString::number(s.codigo)));
    form->addRow(QCoreApplication::translate("AdviceDialogRows", "Nome : "), ro(s.nome));
    // Trimmed because an empty prefix or number would leave the joining space at one end: an empty
    // prefix with 123 gives "123".
    form->addRow(QCoreApplication::translate("AdviceDialogRows", "Nº Contrib. : "), ro((s.siglanif + QLatin1Char(' ') + s.nif).trimmed()));
}

QPushButton *addCloseButton(QWidget *parent, QVBoxLayout *layout, const QList<QWidget *> &fields)
{
    auto *b = new QHBoxLayout;
    auto *close = new QPushButton(QCoreApplication::translate("AdviceDialogRows", "Terminar"), parent);
    close->setObjectName(QStringLiteral("BotTerminar"));
    close->setAutoDefault(false);
    b->addStretch();
    b->addWidget(close);
    layout->addLayout(b);
    // The fields must already exist, so callers create their edits before asking for the button.
    for (QWidget *f : fields)
        ui::addPopupMenu(f, {ui::buttonEntry(close, QCoreApplication::translate("AdviceDialogRows", "Terminar"))});
    return close;
}

} // namespace rz::treasury::accounts
