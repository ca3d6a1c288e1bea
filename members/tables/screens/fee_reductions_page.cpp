/*
 * Shows the lists of categories and admission modes that bear on a fee, and for dues edits the
 * percentage taken off during a suspension. The constructor only prepares the queries; open()
 * reads them, enter() reads them again when the page is shown, and close() ends them. load() and
 * fill() carry the percentage between the table row and its spin box. What belongs to one fee kind
 * stays null for the other, and the later methods test those pointers instead of asking for the
 * kind.
 */
#include "fee_reductions_page.h"

#include "fees_screen.h"
#include "platform/ui/messages.h"
#include "platform/ui/readonly_grid.h"
#include "shell/rules/form_codes.h"
#include "shell/rules/rights.h"
#include "shell/screens/command_registry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace rz::members {

FeeReductionsPage::FeeReductionsPage(FeesScreen *screen, FeeKind kind, QWidget *parent) : QWidget(parent), screen_(screen)
{
    categorias_ = new Dataset(db::Club, this);
    categorias_->setSql(FeeTable::categoriesSql());
    if (kind == FeeKind::Joias) {
        modos_ = new Dataset(db::Club, this);
        modos_->setSql(FeeTable::admissionModesSql());
    }
    // The datasets must exist before this call, because the grids are given their pointers while
    // they are built.
    build(kind);
}

void FeeReductionsPage::build(FeeKind kind)
{
    auto *redLay = new QGridLayout(this);
    if (kind == FeeKind::Joias) {
        redLay->addWidget(ui::makeReadOnlyGrid(nullptr, QStringLiteral("DBGrid10"), modos_,
                                               {{QStringLiteral("CODIGO"), tr("Código"), Qt::AlignRight | Qt::AlignVCenter},
                                                {QStringLiteral("DESIGNACAO"), tr("Designação")},
                                                {QStringLiteral("REDUZJOIA_SN"), tr("Reduz Joia?"), Qt::AlignHCenter | Qt::AlignVCenter},
                                                {QStringLiteral("REDUZJOIA_PERC"), tr("% Redução"), Qt::AlignRight | Qt::AlignVCenter, 2}},
                                               ui::GridCurrent::Own),
                          0, 0);
        botModos_ = new QPushButton(tr("Modos de Admissão"));
        botModos_->setObjectName(QStringLiteral("BotModosAdmissao"));
        botModos_->setToolTip(tr("Abertura de Modos de Admissão"));
        connect(botModos_, &QPushButton::clicked, this, [this] { openTableScreen(QString::fromLatin1(forms::admissionModes), modos_); });
        redLay->addWidget(botModos_, 0, 1, Qt::AlignTop);
        redLay->addWidget(ui::makeReadOnlyGrid(nullptr, QStringLiteral("DBGrid11"), categorias_,
                                               {{QStringLiteral("CODIGO"), tr("Código"), Qt::AlignRight | Qt::AlignVCenter},
                                                {QStringLiteral("DESIGNACAO"), tr("Designação")},
                                                {QStringLiteral("PAGAJOIA"), tr("Paga Jóia?"), Qt::AlignHCenter | Qt::AlignVCenter},
                                                {QStringLiteral("PERCJOIA"), tr("% Jóia"), Qt::AlignRight | Qt::AlignVCenter}},
                                               ui::GridCurrent::Own),
                          1, 0);
    } else {
        redLay->addWidget(ui::makeReadOnlyGrid(nullptr, QStringLiteral("DBGrid20"), categorias_,
                                               {{QStringLiteral("CODIGO"), tr("Código"), Qt::AlignRight | Qt::AlignVCenter},
                                                {QStringLiteral("DESIGNACAO"), tr("Designação")},
                                                {QStringLiteral("PAGAQUOTA"), tr("Paga Quota?"), Qt::AlignHCenter | Qt::AlignVCenter},
                                                {QStringLiteral("PERCQUOTA"), tr("% Quota"), Qt::AlignRight | Qt::AlignVCenter}},
                                               ui::GridCurrent::Own),
                          1, 0);
        // Row 0 holds what differs between the kinds: the admission modes for joining fees, this
        // reduction for dues. The categories are in row 1 for both, so their button can be placed
        // once, after the branch.
        auto *susp = new QHBoxLayout;
        susp->addWidget(new QLabel(tr("Redução em caso de suspensão : ")));
        editPercQuota_ = new QSpinBox;
        editPercQuota_->setObjectName(QStringLiteral("Edit_PercQuota"));
        // The range also limits what load() puts in: a stored 120 would show as 100, and fill()
        // would then hand back 100.
        editPercQuota_->setRange(0, 100);
        susp->addWidget(editPercQuota_);
        susp->addWidget(new QLabel(tr("% ")));
        susp->addStretch();
        redLay->addLayout(susp, 0, 0);
    }
    botCategorias_ = new QPushButton(tr("Categorias"));
    botCategorias_->setObjectName(QStringLiteral("BotCategorias"));
    botCategorias_->setToolTip(tr("Abertura de Modos de Categorias"));
    connect(botCategorias_, &QPushButton::clicked, this,
            [this] { openTableScreen(QString::fromLatin1(forms::categories), categorias_); });
    redLay->addWidget(botCategorias_, 1, 1, Qt::AlignTop);
}

void FeeReductionsPage::applyGrants(bool mayChange)
{
    if (editPercQuota_)
        editPercQuota_->setReadOnly(!mayChange);
    // A missing grant hides the button just as a refused one does. These buttons depend on the
    // rights of the tables they open, not on mayChange.
    const rights::Grant cat = rights::ReadAcessosUtil(QStringLiteral("Tabelas"), QStringLiteral("Categorias"));
    botCategorias_->setVisible(cat.found && cat.aceder);
    if (botModos_) {
        const rights::Grant modos = rights::ReadAcessosUtil(QStringLiteral("Tabelas"), QStringLiteral("Modos de Admissao"));
        botModos_->setVisible(modos.found && modos.aceder);
    }
}

void FeeReductionsPage::open()
{
    // A database error is not caught here; the screen's openDatasets() catches and shows it. If
    // the categories fail, the admission modes are not tried.
    categorias_->open();
    if (modos_)
        modos_->open();
}

void FeeReductionsPage::close()
{
    categorias_->close();
    if (modos_)
        modos_->close();
}

void FeeReductionsPage::enter()
{
    try {
        categorias_->refresh();
        if (modos_)
            modos_->refresh();
    } catch (const db::DbError &e) {
        // The error is only shown, so the page is still entered and the focus is still set below.
        ui::Messages::error(screen_, e.message);
    }
    if (editPercQuota_)
        screen_->focusLater(editPercQuota_);
}

void FeeReductionsPage::load(const QVariantMap &row)
{
    // A null or missing column converts to 0, which shows as no reduction.
    if (editPercQuota_)
        editPercQuota_->setValue(row.value(QStringLiteral("PERC_SUSPENSAO")).toInt());
}

void FeeReductionsPage::fill(QVariantMap &row) const
{
    // For joining fees the column is left out of the row altogether, rather than written as 0.
    if (editPercQuota_)
        row.insert(QStringLiteral("PERC_SUSPENSAO"), editPercQuota_->value());
}

void FeeReductionsPage::openTableScreen(const QString &form, Dataset *ds)
{
    // The list is closed before the other screen is opened and read again once openScreen()
    // returns, so that changes made there appear in the grid.
    ds->close();
    shell::openScreen(form, screen_);
    try {
        ds->open();
    } catch (const db::DbError &e) {
        ui::Messages::error(screen_, e.message);
    }
}

} // namespace rz::members
