#include "ageing_update.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"
#include "treasury/accounts/rules/ageing/ageing.h"

namespace rz::treasury::accounts {

TGTSF900::TGTSF900(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QStringLiteral("TGTSF900"));
    auto *v = new QVBoxLayout(this);
    auto *caption = new QLabel(tr("Reactualização de Saldos  p/ Idades"), this);
    caption->setObjectName(QStringLiteral("Label1"));
    QFont f = caption->font();
    f.setPointSizeF(f.pointSizeF() * 1.4);
    f.setBold(true);
    caption->setFont(f);
    caption->setAlignment(Qt::AlignCenter);
    v->addWidget(caption);
    v->addSpacing(20);
    auto *b = new QHBoxLayout;
    begin_ = new QPushButton(tr("&Iniciar"), this);
    begin_->setObjectName(QStringLiteral("BotBegin"));
    begin_->setToolTip(tr("Iniciar Processamento"));
    close_ = new QPushButton(tr("Terminar"), this);
    close_->setObjectName(QStringLiteral("BItTerminar"));
    b->addStretch();
    b->addWidget(begin_);
    b->addWidget(close_);
    v->addLayout(b);
    connect(begin_, &QPushButton::clicked, this, &TGTSF900::start);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    resize(460, 160);
}

void TGTSF900::setLanguage()
{
    setWindowTitle(tr("Act. Saldos Idades"));
}

void TGTSF900::readGrants()
{
    begin_->setEnabled(rights::ReadAcessosUtil(QStringLiteral("RerAre C/C - Clientes"), QStringLiteral("Actualizacao Saldos p/ Idades")).inserir);
}

bool TGTSF900::start()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        updateAgeingBalances(db::club(), session::DataTrabalho);
    } catch (const db::DbError &e) {
        QApplication::restoreOverrideCursor();
        ui::Messages::error(this, e.message);
        return false;
    }
    QApplication::restoreOverrideCursor();
    return true;
}

} // namespace rz::treasury::accounts
