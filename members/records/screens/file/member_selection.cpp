/*
 * Builds the filter part of a member list screen: two number bounds, a name pattern and the print
 * and export buttons. Leaving a field raises a FocusOut that eventFilter() hands to fieldLeft(),
 * which checks the text, stores a bound through the derived screen's bound() and calls its
 * openList(). A lookup writes text and bound directly instead. The derived screen supplies the
 * grid, and it must call addPrintButtons() before readPrintGrant(), which uses the buttons made
 * there.
 */
#include "member_selection.h"

#include "member_lookup.h"
#include "platform/core/dataset.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"
#include "shell/screens/spreadsheet_export.h"

#include <QBoxLayout>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace rz::members {

QLineEdit *selection::filteredLine(QWidget *screen, const QString &name, const QString &text)
{
    auto *e = new QLineEdit(text, screen);
    e->setObjectName(name);
    // The screen becomes the event filter, so the focus changes of this field reach its
    // eventFilter().
    e->installEventFilter(screen);
    return e;
}

QPushButton *selection::rowButton(QWidget *screen, QBoxLayout *row, const QString &name, const QString &text, const QString &hint)
{
    auto *x = new QPushButton(text, screen);
    x->setObjectName(name);
    x->setToolTip(hint);
    // Without a focus policy a click leaves the focus in the current field, so pressing the button
    // raises no FocusOut and starts no field check.
    x->setFocusPolicy(Qt::NoFocus);
    row->addWidget(x);
    return x;
}

void selection::reopen(QWidget *screen, Dataset &list, const QString &sql, const db::Params &params)
{
    // The list is closed before it gets a new statement, and the parameters follow setSql()
    // because they belong to that statement.
    list.close();
    list.setSql(sql);
    for (const auto &p : params)
        list.setParam(p.first, p.second);
    try {
        list.open();
    } catch (const db::DbError &e) {
        ui::Messages::error(screen, e.message);
    }
}

MemberSelectionScreen::MemberSelectionScreen(QWidget *parent, const QString &formName, const QStringList &rowKey) : ui::Screen(parent)
{
    setObjectName(formName);
    list_ = new Dataset(db::Club, this);
    list_->setRowKey(rowKey);
    // These are just the texts the fields start with. bound() is pure virtual and cannot be called
    // from this constructor, so the numbers behind them are left to the derived screen.
    from_ = selection::filteredLine(this, QStringLiteral("Edit_SocioNro1"), QStringLiteral("1"));
    to_ = selection::filteredLine(this, QStringLiteral("Edit_SocioNro2"), QStringLiteral("999999999"));
    name_ = selection::filteredLine(this, QStringLiteral("Edit_Nome"), QStringLiteral("%"));
    // Each bound's look-ups: by number (Insert) and by name (Ctrl+Insert), in its pop-up menu too.
    for (QLineEdit *e : {from_, to_}) {
        // Each search captures its own copy of this flag, which is how lookup() later knows which
        // bound to fill.
        const bool upper = e == to_;
        ui::addSearches(e, {{tr("Busca Numérica"), [this, upper] { lookup(upper, false); }},
                            {tr("Busca Alfabética"), [this, upper] { lookup(upper, true); }}});
    }
}

QLineEdit *MemberSelectionScreen::field(const QString &name) const
{
    // The result is null when no line edit below this screen has that object name.
    return findChild<QLineEdit *>(name);
}

QPushButton *MemberSelectionScreen::button(const QString &name) const
{
    return findChild<QPushButton *>(name);
}

void MemberSelectionScreen::closeDatasets()
{
    list_->close();
}

QGridLayout *MemberSelectionScreen::rangeFields(bool boundsOnOneLine)
{
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(tr("Do Sócio Nº : "), this), 0, 0);
    g->addWidget(from_, 0, 1);
    // On one line the upper bound takes row 0, columns 2 and 3, and the name goes to row 1 across
    // columns 1 to 3. Otherwise the upper bound takes row 1, columns 0 and 1, and the name row 2
    // with a single column.
    const int toRow = boundsOnOneLine ? 0 : 1, toColumn = boundsOnOneLine ? 2 : 0;
    g->addWidget(new QLabel(tr("Ao Sócio Nº : "), this), toRow, toColumn);
    g->addWidget(to_, toRow, toColumn + 1);
    g->addWidget(new QLabel(tr("Nome do Sócio : "), this), toRow + 1, 0);
    g->addWidget(name_, toRow + 1, 1, 1, boundsOnOneLine ? 3 : 1);
    return g;
}

void MemberSelectionScreen::addPrintButtons(QBoxLayout *row)
{
    botPreview_ = selection::rowButton(this, row, QStringLiteral("BitPreview"), tr("Imprimir"), tr("Imprimir"));
    botExcel_ = selection::rowButton(this, row, QStringLiteral("BotExcel"), tr("Exportar"), tr("Exportar para Excel"));
    connect(botPreview_, &QPushButton::clicked, this, [this] { print(); });
    connect(botExcel_, &QPushButton::clicked, this, [this] { exportList(); });
}

void MemberSelectionScreen::readPrintGrant(const QString &chapter, const QString &program)
{
    grant_ = rights::ReadAcessosUtil(chapter, program);
    // Printing and the spreadsheet both take the members' data out of the program.
    botPreview_->setVisible(grant_.imprimir);
    botExcel_->setVisible(grant_.imprimir);
}

QString MemberSelectionScreen::exportList()
{
    // The right is tested here as well as by hiding the button, since exportList() is public and
    // can be called without a click. An empty string is returned when it is lacking.
    if (!grant_.imprimir)
        return {};
    // The list is read again first, so the sheet is filled from the selection as it stands now.
    openList();
    return shell::ExportGridToSpreadsheet(grid_, session::NomeEmpresa, QString(), tr("Tabela: ") + QStringLiteral("CLB_SOCIOS"));
}

void MemberSelectionScreen::setBoundFromLookup(bool upper, int codigo)
{
    (upper ? to_ : from_)->setText(QString::number(codigo));
    // setText() raises no FocusOut, so the number is stored here too. The list is not read again
    // at this point; that happens when the field is left.
    bound(upper) = codigo;
}

void MemberSelectionScreen::lookup(bool upper, bool byName)
{
    if (const std::optional<int> c = MemberLookup::pick(this, byName))
        setBoundFromLookup(upper, *c);
}

void MemberSelectionScreen::refuse(QLineEdit *f, const QString &msg)
{
    // The message and setFocus() both move the focus while this runs. With busy_ set, fieldLeft()
    // ignores those changes; otherwise the refusal could set off another check and another
    // message.
    busy_ = true;
    ui::Messages::fieldError(this, msg);
    f->setFocus();
    busy_ = false;
}

void MemberSelectionScreen::fieldLeft(QLineEdit *e)
{
    if (busy_)
        return;
    if (e == from_ || e == to_) {
        const QString t = e->text().trimmed();
        bool ok = false;
        // toInt() clears ok for text such as "12a" and for numbers beyond the int range, so both
        // are refused like an empty field. "-3" is refused by the sign test, while 0 passes.
        const int n = t.toInt(&ok);
        if (t.isEmpty() || !ok || n < 0)
            return refuse(e, tr("Cliente Inválido ..."));
        bound(e == to_) = n;
        // The order of the bounds is tested on leaving the upper one: with 50 below and 20 above,
        // the focus goes to the lower field and the list is not read.
        if (e == to_ && bound(true) < bound(false))
            return refuse(from_, tr("Limite de SOCIOS Inválido ..."));
        openList();
    } else if (e == name_) {
        // A blank name becomes the pattern "%", which matches any text in an SQL LIKE.
        if (name_->text().trimmed().isEmpty())
            name_->setText(QStringLiteral("%"));
        openList();
    } else {
        otherFieldLeft(e);
    }
}

bool MemberSelectionScreen::eventFilter(QObject *o, QEvent *e)
{
    auto *edit = qobject_cast<QLineEdit *>(o);
    if (edit && e->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(e)->reason();
        // Switching to another window or opening a pop-up menu also takes the focus, but the user
        // has not finished with the field then, so no check runs.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            fieldLeft(edit);
    }
    return ui::Screen::eventFilter(o, e);
}

} // namespace rz::members
