#include "advice_observations.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/messages.h"

namespace rz::treasury::accounts {

TGTSF051B::TGTSF051B(const SupplierInfo &s, QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QStringLiteral("TGTSF051B"));
    auto *v = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    auto ro = [this](const QString &text) {
        auto *e = new QLineEdit(text, this);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    f->addRow(tr("Fornecedor : "), ro(QString::number(s.codigo)));
    f->addRow(tr("Nome : "), ro(s.nome));
    f->addRow(tr("Nº Contrib. : "), ro((s.siglanif + QLatin1Char(' ') + s.nif).trimmed()));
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
        connect(e, &QLineEdit::textChanged, this, [this, e, c] { typed(e, c); });
    };
    row("Edit_Observ1", "LabelTam1", obs1_, tam1_);
    row("Edit_Observ2", "LabelTam2", obs2_, tam2_);
    v->addLayout(f);
    auto *b = new QHBoxLayout;
    close_ = new QPushButton(tr("Terminar"), this);
    close_->setObjectName(QStringLiteral("BotTerminar"));
    close_->setAutoDefault(false);
    b->addStretch();
    b->addWidget(close_);
    v->addLayout(b);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
}

void TGTSF051B::setLanguage()
{
    setWindowTitle(tr("Registo de Observações"));
    obs1_->setFocus();
}

void TGTSF051B::typed(QLineEdit *e, QLabel *counter)
{
    if (e->text().size() > kMaxChars) {
        ui::Messages::beep();
        const QSignalBlocker block(e);
        e->setText(e->text().left(kMaxChars));
    }
    counter->setText(QString::number(e->text().size()));
}

QString TGTSF051B::observ1() const
{
    return obs1_->text().left(kMaxChars);
}

QString TGTSF051B::observ2() const
{
    return obs2_->text().left(kMaxChars);
}

} // namespace rz::treasury::accounts
