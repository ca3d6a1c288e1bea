/*
 * Lays out a heading with a start and a close button, and runs the variant's rebuild for the
 * session's working date. start takes one of two paths: a plain variant hands rebuild to
 * Batch::run, while a stoppable one gets a Batch of its own with a gauge and a stop question. On
 * the second path the outcome is noted inside the batch's block and reported after it.
 */
#include "common/accounts/screens/ageing_update_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/batch.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"

namespace rz::accounts {

AgeingUpdateScreen::AgeingUpdateScreen(const Form &form, QWidget *parent) : ui::Screen(parent), form_(form)
{
    setObjectName(form.name);
    auto *v = new QVBoxLayout(this);
    auto *caption = new QLabel(form.caption, this);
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
    begin_->setToolTip(form.tip);
    auto *close = new QPushButton(tr("Terminar"), this);
    close->setObjectName(QStringLiteral("BItTerminar"));
    b->addStretch();
    b->addWidget(begin_);
    b->addWidget(close);
    v->addLayout(b);
    connect(begin_, &QPushButton::clicked, this, &AgeingUpdateScreen::start);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    resize(460, 160);
}

void AgeingUpdateScreen::readGrants()
{
    // Read from the variant's own chapter and program; without the insert grant the button stays
    // disabled.
    begin_->setEnabled(rights::ReadAcessosUtil(form_.chapter, form_.program).inserir);
}

// This default ignores the gauge and the stop question, so a variant that sets stoppable has to
// override it for "Parar" to have any effect.
void AgeingUpdateScreen::rebuildWatched(const QDate &date, const Progress &, const StopAsked &)
{
    rebuild(date);
}

bool AgeingUpdateScreen::start()
{
    const QString text = tr("A actualizar os saldos por idades ...");
    if (!form_.stoppable)
        return ui::Batch::run(this, objectName(), text, [this] { rebuild(session::DataTrabalho); });
    db::ErrorText error;
    bool stopped = false;
    {
        // The busy cursor and the guard go before the message shows.
        ui::Batch batch(this, objectName());
        // A refused start leaves without reaching the messages below.
        if (!batch.started())
            return false;
        batch.allowStop();
        batch.status(text);
        try {
            rebuildWatched(session::DataTrabalho, batch.gauge(text), batch.stopQuestion());
            return true;
        } catch (const db::DbError &e) {
            error = e.message;
        } catch (const Stopped &) {
            stopped = true;
        }
    }
    // Only a caught stop or database error gets here, since success has already returned from
    // inside the block.
    if (stopped)
        ui::Messages::info(this, tr("Actualização interrompida: os saldos ficaram como estavam."));
    else
        ui::Messages::error(this, error);
    return false;
}

} // namespace rz::accounts
