/*
 * Offers a small dialog that recalculates the ageing balances of all members as of the working
 * date. The user's grants decide whether the start button is enabled, and start runs the rebuild
 * inside a batch guard. Its result tells the caller whether the rebuild finished, and a database
 * error is shown once the guard has gone.
 */
#include "ageing_rebuild.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "members/accounts/rules/rebuild.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/batch.h"
#include "platform/ui/messages.h"
#include "shell/screens/rightsui.h"

namespace rz::members::accounts {

TFACF1079::TFACF1079(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QStringLiteral("TFACF1079"));
    auto *v = new QVBoxLayout(this);
    auto *caption = new QLabel(tr("Actualização de Saldos por Idades"), this);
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
    begin_->setToolTip(tr("Iniciar Consulta"));
    auto *close = new QPushButton(tr("Terminar"), this);
    close->setObjectName(QStringLiteral("BItTerminar"));
    b->addStretch();
    b->addWidget(begin_);
    b->addWidget(close);
    v->addLayout(b);
    connect(begin_, &QPushButton::clicked, this, &TFACF1079::start);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    resize(460, 160);
}

void TFACF1079::setLanguage()
{
    setWindowTitle(tr("Actualização de  Saldos Idades"));
}

// Rebuilding writes balances, so the button follows the insert grant for this function.
void TFACF1079::readGrants()
{
    begin_->setEnabled(rights::ReadAcessosUtil(QStringLiteral("C/Correntes"), QStringLiteral("Actualizacao Saldos por Idades")).inserir);
}

// True means the rebuild ran to its end. False comes either from a batch that did not start, with
// no message from here, or from a database error.
bool TFACF1079::start()
{
    // The busy cursor and the guard go before the message shows.
    db::ErrorText error;
    {
        ui::Batch batch(this, objectName());
        if (!batch.started())
            return false;
        try {
            rebuildAllAgeing(db::club(), session::DataTrabalho);
            return true;
        } catch (const db::DbError &e) {
            // The text is copied out because the exception ends with its handler, while the
            // message is shown after the batch's block has closed.
            error = e.message;
        }
    }
    ui::Messages::error(this, error);
    return false;
}

} // namespace rz::members::accounts
