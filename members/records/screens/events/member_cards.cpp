/*
 * Shows the family rows of one member, lets the user tick who gets a card, and prints the ticked
 * ones. The ticks live in the database and not in the grid: toggling writes one through the
 * MemberCards rules and then rereads the rows. Printing reads the ticked cards back from there,
 * previews them, clears the ticks and rereads as well. The photo beside the grid follows the
 * dataset's current row.
 */
#include "member_cards.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "members/tables/screens/member_photo.h"
#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "platform/ui/readonly_grid.h"

namespace rz::members {

MemberCardsScreen::MemberCardsScreen(int codigo, QWidget *parent) : rz::ui::Screen(parent), codigo_(codigo)
{
    setObjectName(QString::fromLatin1(formCode));
    det_ = new Dataset(db::Club, this);
    det_->setSql(MemberCards::familySql());
    // The member code is shared by the whole family, so type and detail are needed to tell one row
    // from another. toggleCurrent() passes the same three values to address the tick.
    det_->setRowKey({QStringLiteral("CODIGO"), QStringLiteral("TIPO"), QStringLiteral("DETAIL")});

    auto *top = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    grid_ = ui::makeReadOnlyGrid(this, QStringLiteral("wwDBGrid1"), det_,
                           {{QStringLiteral("TIPO"), tr("TP")},
                            {QStringLiteral("DETAIL"), tr("S")},
                            {QStringLiteral("NOME"), tr("Nome")},
                            {QStringLiteral("SEXO"), tr("Sexo")},
                            {QStringLiteral("DATANASC"), tr("Data.Nasc.")},
                            {QStringLiteral("SITUACAO"), tr("Situação")},
                            {QStringLiteral("EMAIL"), tr("EMail")},
                            {QStringLiteral("TELEMOVEL"), tr("Telemovel")},
                            {QStringLiteral("PRINTE"), tr("Imp.Cartão?"), Qt::AlignCenter}});
    grid_->installEventFilter(this);
    grid_->setToolTip(tr("Espaço ou duplo clique: Imp.Cartão?"));
    // The clicked index is ignored: the click has already made that row current, and
    // toggleCurrent() works on the dataset's current row.
    connect(grid_, &QTableView::doubleClicked, this, [this] { toggleCurrent(); });
    row->addWidget(grid_, 3);
    auto *photoBox = new QVBoxLayout;
    photoBox->addWidget(new QLabel(tr("Fotografia"), this));
    photo_ = new QLabel(this);
    photo_->setObjectName(QStringLiteral("ImageSocio"));
    photo_->setFixedSize(150, 180);
    photo_->setFrameShape(QFrame::Box);
    photoBox->addWidget(photo_);
    photoBox->addStretch();
    row->addLayout(photoBox);
    top->addLayout(row, 1);
    auto *buttons = new QHBoxLayout;
    auto *print = new QPushButton(tr("Imprimir"), this);
    print->setObjectName(QStringLiteral("BotImprimir"));
    print->setToolTip(tr("Imprimir Cartões"));
    auto *close = new QPushButton(tr("&Terminar"), this);
    close->setObjectName(QStringLiteral("BitTerminar"));
    close->setToolTip(tr("Écran Anterior"));
    Screen::skipChecksOnFocus(close);
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(close);
    top->addLayout(buttons);
    connect(print, &QPushButton::clicked, this, &MemberCardsScreen::printCards);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(det_, &Dataset::currentChanged, this, [this] { showPhoto(); });
    resize(900, 420);
}

MemberCardsScreen::~MemberCardsScreen() = default;

void MemberCardsScreen::setLanguage()
{
    setWindowTitle(tr("Emissão de Cartões de Sócio"));
}

void MemberCardsScreen::openDatasets()
{
    reopen();
    grid_->setFocus();
}

// Rereads the rows and puts the cursor back by position, not by key. With the cursor at 2, a
// reread of three rows returns to 2. If only two rows come back, 2 < 2 fails and the cursor stays
// where open() left it.
void MemberCardsScreen::reopen()
{
    // Taken before close(), because the position belongs to the rows that are about to be dropped.
    const int row = det_->current();
    try {
        det_->close();
        det_->setParam(QStringLiteral(":WCODIGO"), codigo_);
        det_->open();
        if (row >= 0 && row < det_->rowCount())
            det_->setCurrent(row);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    // Also runs after a failed reread, so the picture is brought in line with whatever row is
    // current then.
    showPhoto();
}

void MemberCardsScreen::showPhoto()
{
    // Cleared first, so that with no current row the label is blank instead of keeping the
    // previous person's picture.
    photo_->clear();
    if (det_->current() >= 0)
        showMemberPhoto(photo_, det_->value(QStringLiteral("FOTO")).toString());
}

void MemberCardsScreen::toggleCurrent()
{
    if (det_->current() < 0)
        return;
    // The new state is the opposite of the stored one. "S" gives false; any other value, a null or
    // blank one included, gives true, so a row never ticked becomes ticked on the first press.
    const bool on = det_->value(QStringLiteral("PRINTE")).toString() != QLatin1String("S");
    try {
        MemberCards::setTicked(db::club(), codigo_, det_->value(QStringLiteral("TIPO")).toString(), det_->value(QStringLiteral("DETAIL")).toInt(), on);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    // Done after an error too, so the grid shows what the database holds and not what was asked
    // for.
    reopen();
}

void MemberCardsScreen::printCards()
{
    try {
        // With nothing ticked the method ends here, before the preview and before clearTicks().
        if (MemberCards::tickedCount(db::club(), codigo_) == 0) {
            ui::Messages::fieldError(this, MemberCards::noneTickedMessage());
            return;
        }
        // The cards are copied into a list before the ticks are cleared, so the report doesn't
        // depend on the ticks any more.
        const QList<MemberCards::Card> cards = MemberCards::ticked(db::club(), codigo_, session::PathFotosSocios);
        std::unique_ptr<report::Report> r = memberCardsReport(cards, session::PathLogoEmpresa);
        if (previewAnswer)
            previewAnswer(*r);
        else
            r->preview(this);
        // Comes after the preview. A DbError while counting or reading the cards jumps past this
        // line, and the ticks stay for another attempt.
        MemberCards::clearTicks(db::club(), codigo_);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    reopen();
}

bool MemberCardsScreen::eventFilter(QObject *o, QEvent *e)
{
    if (o == grid_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Space) {
        toggleCurrent();
        // Reports the key as handled, so the table doesn't also act on the space bar. Other events
        // go on to the base class filter.
        return true;
    }
    return rz::ui::Screen::eventFilter(o, e);
}

} // namespace rz::members
