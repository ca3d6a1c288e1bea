/*
 * Takes two lines of observations for a supplier's advice, each with a live character counter
 * beside it. Every text change goes through typed(), which cuts the text at kMaxChars and updates
 * that line's counter; the caller reads the results through observ1() and observ2().
 */
#include "advice_observations.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/messages.h"
#include "treasury/accounts/screens/advices/advice_dialog_rows.h"

namespace rz::treasury::accounts {

AdviceObservationsScreen::AdviceObservationsScreen(const SupplierInfo &s, QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    auto *v = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    addSupplierRows(this, f, s);
    auto row = [this, f](const char *name, const char *counter, QLineEdit *&e, QLabel *&c) {
        e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMinimumWidth(380);
        c = new QLabel(QStringLiteral("0"), this);
        c->setObjectName(QLatin1String(counter));
        auto *h = new QHBoxLayout;
        h->addWidget(e, 1);
        h->addWidget(c);
        f->addRow(tr("Observ. : "), h);
        // The lambda copies the pointers, so it must be connected after e and c have been assigned
        // above.
        connect(e, &QLineEdit::textChanged, this, [this, e, c] { typed(e, c); });
    };
    row("Edit_Observ1", "LabelTam1", obs1_, tam1_);
    row("Edit_Observ2", "LabelTam2", obs2_, tam2_);
    v->addLayout(f);
    close_ = addCloseButton(this, v, {obs1_, obs2_});
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
}

void AdviceObservationsScreen::setLanguage()
{
    setWindowTitle(tr("Registo de Observações"));
    obs1_->setFocus();
}

void AdviceObservationsScreen::typed(QLineEdit *e, QLabel *counter)
{
    if (e->text().size() > kMaxChars) {
        ui::Messages::beep();
        // Without the blocker, setText would emit textChanged and enter typed() again from inside
        // itself. The counter is still right, as it is updated below from the shortened text.
        const QSignalBlocker block(e);
        e->setText(e->text().left(kMaxChars));
    }
    counter->setText(QString::number(e->text().size()));
}

QString AdviceObservationsScreen::observ1() const
{
    return obs1_->text().left(kMaxChars);
}

QString AdviceObservationsScreen::observ2() const
{
    return obs2_->text().left(kMaxChars);
}

} // namespace rz::treasury::accounts
