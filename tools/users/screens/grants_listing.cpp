/*
 * Turns the grants of one user or of all users into a printable report, and offers a small dialog
 * to choose whom to list. The dialog's box is checked against the open users dataset; a code found
 * there is kept in selected_, and print() passes it to the print form, where an empty code means
 * everybody. build() copies the listing lines into a row source, lays out the bands and returns a
 * report that the print form owns. The dataset opens after the constructor, so the lookup and the
 * check both test that it is open.
 */
#include "grants_listing.h"

#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/messages.h"
#include "platform/ui/grids.h"
#include "tools/users/rules/grants.h"
#include "tools/users/rules/users.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace rz::users {

using rz::ui::Messages;
using namespace rz::report;

// ---- Print form --------------------------------------------------------------------------------

namespace {
// Used three times in build(): as the band's height, as the top of the continuation line under it,
// and as the base of the taller band, 8 + 5 = 13.
constexpr double GroupHeaderHeight = 8;
} // namespace

GrantsListingPrint::GrantsListingPrint() = default;
GrantsListingPrint::~GrantsListingPrint() = default;

Report &GrantsListingPrint::build(const QString &util)
{
    // One row per line of the listing; the break cells (chapter, application) come filled only
    // where they print.
    auto rows = std::make_shared<RowsSource>();
    // The names pair with the addRow values by position, eight of each, so a field added or moved
    // here needs the same change there.
    rows->setFields({QStringLiteral("UTIL"), QStringLiteral("CAPITULO"), QStringLiteral("PROGRAMA"),
                     QStringLiteral("INSERIR"), QStringLiteral("ELIMINAR"), QStringLiteral("IMPRIMIR"),
                     QStringLiteral("APLICACAO"), QStringLiteral("CAPITULO_LINHA")});
    for (const ListingGroup &g : grantsListing(CodAplicacao, util))
        for (const ListingLine &l : g.lines)
            rows->addRow(QVector<QVariant>{l.util, l.capitulo, l.programa, l.inserir, l.eliminar, l.imprimir,
                                           l.aplicacaoCell, l.capituloLinha});
    // The footer's company: the company record of the general database.
    if (session::EmpNomSessao.isEmpty())
        session::EmpNomSessao = companyName();

    // Replaces the report of the previous call, so a reference returned earlier no longer points
    // to a live report.
    report_ = std::make_unique<Report>(tr("Acessos por Utilizador"));
    Report &r = *report_;
    r.setPaper(QPageSize::A4, QPageLayout::Portrait);
    r.setMargins(10, 10, 10, 10);
    r.setSource(rows);
    r.setPrintIfEmpty(true);
    const double w = r.contentWidth();

    Band &ph = r.pageHeader(10);
    ph.label({0, 1, w, 7}, tr("Privilérios de Utilizadores por Aplicação")).size(13).bold().center();

    // Framed column headings.
    const struct {
        // Each x is the sum of the widths before it: 60 + 75 + 12 + 12 + 12 = 171, and the last
        // column takes what is left of w. The detail fields repeat these positions by hand, the
        // text ones inset by 1 on both sides (a width of 60 gives 58 from x = 1), so both places
        // must change together.
        double x, width;
        const char *text;
    } cols[] = {{0, 60, QT_TR_NOOP("Capítulo")},  {60, 75, QT_TR_NOOP("Programa")}, {135, 12, QT_TR_NOOP("Ins.")},
                {147, 12, QT_TR_NOOP("Elim.")},   {159, 12, QT_TR_NOOP("Imp.")},    {171, w - 171, QT_TR_NOOP("Aplicação ")}};
    Band &ch = r.columnHeader(7);
    for (const auto &c : cols) {
        ch.box({c.x, 0.5, c.width, 6});
        ch.label({c.x + 1, 0.5, c.width - 2, 6}, tr(c.text)).bold();
    }

    Group &g = r.addGroup(QStringLiteral("UTIL"));
    g.newPage = true;
    // A user with more programs than a page holds: the user is named again on each further page.
    g.reprintHeader = true;
    Band &gh = g.header(GroupHeaderHeight);
    gh.label({0, 1.5, 25, 5}, tr("Utilizador : ")).bold();
    gh.field({25, 1.5, 60, 5}, QStringLiteral("UTIL")).bold();
    // On a further page of the same user the header prints again; when the page goes on with a
    // chapter begun on the page before, that chapter is named under it, in the chapter column.
    gh.field({1, GroupHeaderHeight, 58, 5}, QStringLiteral("CAPITULO_LINHA")).named(QStringLiteral("capitulo_continua"));
    // When both cells are empty, the next line continues a chapter and the band grows to 13 to
    // make room for its name. When either is filled, the line opens a chapter or application
    // itself, so the extra field is hidden and the band stays at 8.
    gh.onBeforePrint([](Context &c) {
        const Row line = c.row();   // the line that prints next
        if (line.text(QStringLiteral("CAPITULO")).isEmpty() && line.text(QStringLiteral("APLICACAO")).isEmpty())
            c.setHeight(GroupHeaderHeight + 5);
        else
            c.setVisible(QStringLiteral("capitulo_continua"), false);
    });

    Band &d = r.detail(5);
    d.field({1, 0, 58, 5}, QStringLiteral("CAPITULO"));
    d.field({61, 0, 73, 5}, QStringLiteral("PROGRAMA"));
    d.field({135, 0, 12, 5}, QStringLiteral("INSERIR")).center();
    d.field({147, 0, 12, 5}, QStringLiteral("ELIMINAR")).center();
    d.field({159, 0, 12, 5}, QStringLiteral("IMPRIMIR")).center();
    d.field({172, 0, w - 173, 5}, QStringLiteral("APLICACAO"));

    addStandardFooter(r);
    return r;
}

// ---- Selection dialog -------------------------------------------------------------------------

GrantsListingScreen::GrantsListingScreen(GrantsListingPrint *printForm, QWidget *parent) : Screen(parent), form_(printForm)
{
    // The print form is kept as a plain pointer and never deleted here, so it must outlive the
    // screen.
    setObjectName(QLatin1String(formCode));
    util_ = userNamesDataset();
    caption_ = new QLabel(this);
    box_ = new QLineEdit(this);
    box_->setObjectName(QStringLiteral("Edit_Utilizador"));
    box_->setMaxLength(15);
    box_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *procurar = new QAction(this);
    procurar->setObjectName(QStringLiteral("Procurar"));
    procurar->setShortcut(Qt::Key_Insert);
    procurar->setShortcutContext(Qt::WidgetShortcut);
    box_->addAction(procurar);
    connect(procurar, &QAction::triggered, this, &GrantsListingScreen::lookup);
    // textEdited fires for typing but not for setText, so the upper-casing does not trigger
    // itself. setText puts the cursor at the end, hence the saved position: typing in the middle
    // of a code would otherwise make it jump.
    connect(box_, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int pos = box_->cursorPosition();
        box_->setText(t.toUpper());
        box_->setCursorPosition(pos);
    });
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("Label_Nome"));
    name_->setMinimumWidth(200);
    imprimir_ = new QPushButton(this);
    imprimir_->setObjectName(QStringLiteral("BotImprimir"));
    terminar_ = new QPushButton(this);
    terminar_->setObjectName(QStringLiteral("BitTerminar"));
    // Without this, Enter pressed in the box could click one of the buttons, as a dialog does with
    // its auto-default buttons.
    for (QPushButton *b : {imprimir_, terminar_})
        b->setAutoDefault(false);
    skipChecksOnFocus(terminar_);
    connect(imprimir_, &QPushButton::clicked, this, [this] { print(true); });
    connect(terminar_, &QPushButton::clicked, this, &QDialog::accept);

    auto *row = new QHBoxLayout;
    row->addWidget(caption_);
    row->addWidget(box_);
    row->addWidget(name_, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(imprimir_);
    buttons->addWidget(terminar_);
    auto *main = new QVBoxLayout(this);
    main->addLayout(row);
    main->addStretch(1);
    main->addLayout(buttons);
    resize(560, 150);
    procurar->setText(tr("&Procurar"));
}

GrantsListingScreen::~GrantsListingScreen() = default;

void GrantsListingScreen::setLanguage()
{
    setWindowTitle(tr("Listagem de Privilégios por Utilizador"));
    caption_->setText(tr("Do Utilizador : "));
    name_->setText(tr("Todos"));
    imprimir_->setText(tr("&Imprimir"));
    terminar_->setText(tr("&Terminar"));
    if (auto *a = findChild<QAction *>(QStringLiteral("Procurar")))
        a->setText(tr("&Procurar"));
}

void GrantsListingScreen::openDatasets()
{
    try {
        util_->open();
        util_->fetchAll();
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
}

void GrantsListingScreen::enableEvents()
{
    Screen::enableEvents();
    addFieldCheck(box_, [this] {
        return checkBox() ? QString() : tr("Utilizador Inexistente ...");
    });
    box_->setFocus();
}

void GrantsListingScreen::closeDatasets()
{
    util_->close();
}

bool GrantsListingScreen::checkBox()
{
    // Both results are cleared first, so a code that fails leaves selected_ empty while the box
    // still holds text; print() relies on that difference.
    name_->clear();
    selected_.clear();
    const QString code = box_->text().trimmed();
    if (code.isEmpty()) {
        name_->setText(tr("Todos"));
        return true;
    }
    // locate also moves the dataset to the user found, which is the row the name is read from and
    // the one lookup() starts on.
    if (util_->isOpen() && util_->locate({QStringLiteral("NRO")}, {code})) {
        selected_ = code;
        name_->setText(util_->value(QStringLiteral("NOM")).toString());
        return true;
    }
    name_->setText(QStringLiteral("...."));
    return false;
}

void GrantsListingScreen::print(bool show)
{
    // A code that is not a user lists nothing: no grant row has an unknown user.
    const QString code = box_->text().trimmed();
    // An empty box gives an empty util and lists everybody. An unknown "XYZ" leaves selected_
    // empty too, so the typed code is passed instead; passing the empty selection would print
    // every user.
    const QString util = selected_.isEmpty() && !code.isEmpty() ? code : selected_;
    try {
        Report &r = form_->build(util);
        if (show)
            r.preview(this, true);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
}

void GrantsListingScreen::lookup()
{
    if (!util_->isOpen())
        return;
    QDialog dlg(this);
    dlg.setWindowTitle(tr("Localizar"));
    auto *view = new QTableView(&dlg);
    auto *model = new rz::ui::DatasetModel(util_.get(), &dlg);
    model->setColumns({{QStringLiteral("NRO"), tr("Utilizador")}, {QStringLiteral("NOM"), tr("Nome")}});
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    rz::ui::fitColumns(view);
    if (util_->current() >= 0)
        view->setCurrentIndex(model->index(util_->current(), 0));
    // The user current when the list closes goes into the box however it is closed, so the list
    // offers no "Cancel" that would promise otherwise.
    auto *bb = new QDialogButtonBox(QDialogButtonBox::Ok, &dlg);
    connect(bb, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    connect(bb, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    connect(view, &QTableView::doubleClicked, &dlg, &QDialog::accept);
    auto *l = new QVBoxLayout(&dlg);
    l->addWidget(view);
    l->addWidget(bb);
    dlg.resize(420, 360);
    dlg.exec();
    // The row current when the list closes goes into the box, and the box is checked.
    const int r = view->currentIndex().isValid() ? view->currentIndex().row() : util_->current();
    // A negative row means there was no user to pick, and the box keeps its text.
    if (r >= 0) {
        box_->setText(util_->value(r, QStringLiteral("NRO")).toString());
        // Text set from code raises no textEdited, and without this call the name and selected_
        // would remain those of the previous code.
        checkField(box_);
    }
}

} // namespace rz::users
