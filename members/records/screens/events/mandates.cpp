/*
 * Lists the governing-body mandates of one family row and lets the user add, redate or delete
 * them. Three states share the same fields: browsing, inserting (entering_ and inserting_ set) and
 * changing dates (entering_ alone). There is no save button: eventFilter sees the focus leave a
 * field and calls leaveField, which checks it, and an accepted end date leads to save. After a
 * write browse ends the entry and openMandates reads the list again. codigo_, tipo_ and detail_
 * stay the key of the family row throughout.
 */
#include "mandates.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "members/records/rules/events/events.h"
#include "members/records/rules/events/mandates.h"
#include "members/tables/screens/table_forms.h"
#include "platform/core/dataset.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/uppercase.h"
#include "platform/ui/readonly_grid.h"
#include "shell/screens/command_registry.h"
#include "platform/ui/type_ahead.h"
#include "shell/rules/form_codes.h"

namespace rz::members {

MandatesScreen::MandatesScreen(int codigo, const QString &tipo, int detail, QWidget *parent)
    : rz::ui::Screen(parent), codigo_(codigo), tipo_(tipo), detail_(detail)
{
    setObjectName(QString::fromLatin1(formCode));
    row_ = new Dataset(db::Club, this);
    row_->setSql(Mandates::familyRowSql());
    row_->setRowKey({QStringLiteral("CODIGO"), QStringLiteral("TIPO"), QStringLiteral("DETAIL")});
    os_ = new Dataset(db::Club, this);
    os_->setSql(Mandates::listSql());
    // SOC_DETAIL is the DETAIL of the family row; DETAIL here numbers the mandate within it.
    os_->setRowKey({QStringLiteral("CODIGO"), QStringLiteral("TIPO"), QStringLiteral("SOC_DETAIL"), QStringLiteral("DETAIL")});

    auto *top = new QVBoxLayout(this);
    auto *heading = new QLabel(tr("Órgãos Sociais - Registo de Mandatos"), this);
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    heading->setFont(f);
    top->addWidget(heading);
    auto *socio = new QGroupBox(tr("S ó c i o "), this);
    auto *sl = new QVBoxLayout(socio);
    grid2_ = ui::makeReadOnlyGrid(socio, QStringLiteral("DBGrid2"), row_,
                            {{QStringLiteral("CODIGO"), tr("Sócio Nº")},
                             {QStringLiteral("TIPO"), tr("TP")},
                             {QStringLiteral("DETAIL"), tr("DT")},
                             {QStringLiteral("NOME"), tr("Nome do Sócio")},
                             {QStringLiteral("EMAIL"), tr("Email")},
                             {QStringLiteral("TELEMOVEL"), tr("Telemóvel")}});
    grid2_->setMaximumHeight(60);
    // The upper grid just shows the person; without focus it stays out of the tab order, and the
    // focus moves that drive the entry concern the mandates grid and the fields.
    grid2_->setFocusPolicy(Qt::NoFocus);
    sl->addWidget(grid2_);
    top->addWidget(socio);
    grid1_ = ui::makeReadOnlyGrid(this, QStringLiteral("DBGrid1"), os_,
                            {{QStringLiteral("ORGAOSSOCIAIS"), tr("Sigla")},
                             {QStringLiteral("DESIGNACAO"), tr("Designação")},
                             {QStringLiteral("OS_INICIOMANDATO"), tr("Início de Mandato")},
                             {QStringLiteral("OS_FIMMANDATO"), tr("Fim de Mandato")}});
    // Leaving this grid for a field starts a date change, see eventFilter.
    grid1_->installEventFilter(this);
    top->addWidget(grid1_, 1);

    auto *form = new QGridLayout;
    form->addWidget(new QLabel(tr("Orgãos Sociais : "), this), 0, 0);
    body_ = new QLineEdit(this);
    rz::ui::typeUpperCase(body_);
    body_->setObjectName(QStringLiteral("Edit_SitOrgaosSociais"));
    body_->setMaxLength(3);
    body_->setMaximumWidth(60);
    body_->setToolTip(tr("Tecla <Insert> - Procura Numérica, <Ctrl-Insert> - Procura Alfabética"));
    form->addWidget(body_, 0, 1);
    designacao_ = new QLabel(this);
    designacao_->setObjectName(QStringLiteral("Label_Designacao"));
    form->addWidget(designacao_, 0, 2);
    form->addWidget(new QLabel(tr("Inicio de Mandato : "), this), 1, 0);
    start_ = new QLineEdit(this);
    start_->setObjectName(QStringLiteral("Edit_SitInicioMandato"));
    form->addWidget(start_, 1, 1);
    form->addWidget(new QLabel(tr("Fim de Mandato : "), this), 2, 0);
    end_ = new QLineEdit(this);
    end_->setObjectName(QStringLiteral("Edit_SitFimMandato"));
    form->addWidget(end_, 2, 1);
    for (QLineEdit *e : {start_, end_}) {
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        e->setMaximumWidth(110);
    }
    for (QLineEdit *e : {body_, start_, end_})
        e->installEventFilter(this);
    // The bodies by code (Insert) or by designation (Ctrl+Insert), offered while a new mandate's
    // body is typed.
    QList<ui::PopupEntry> searches;
    for (const bool byName : {false, true}) {
        ui::PopupEntry entry;
        entry.caption = byName ? tr("Procura Alfabética") : tr("Localizar Orgaõs Sociais");
        // byName is captured by value because the entry runs long after the loop variable is gone.
        entry.run = [this, byName] { lookupBody(byName); };
        entry.offered = [this] { return entering_ && inserting_; };
        searches.append(entry);
    }
    ui::addSearches(body_, searches);
    top->addLayout(form);

    auto *buttons = new QHBoxLayout;
    auto button = [this, buttons](const char *name, const QString &text, const QString &hint) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(hint);
        buttons->addWidget(b);
        return b;
    };
    insert_ = button("BotSitInserir", tr("Inserir"), tr("Inserir"));
    delete_ = button("BotSitDelete", tr("Eliminar"), tr("Eliminar"));
    cancel_ = button("BotSitCancelar", tr("Cancelar"), tr("Cancelar"));
    tables_ = button("BotOrgaosSociais", tr("Orgãos Sociais"), tr("Abertura de Situações"));
    buttons->addStretch();
    close_ = button("BitTerminar", tr("Terminar"), tr("Écran Inicial"));
    for (QPushButton *b : {cancel_, close_})
        Screen::skipChecksOnFocus(b);
    top->addLayout(buttons);
    connect(insert_, &QPushButton::clicked, this, &MandatesScreen::insertMandate);
    connect(delete_, &QPushButton::clicked, this, &MandatesScreen::deleteMandate);
    connect(cancel_, &QPushButton::clicked, this, &MandatesScreen::cancelEntry);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    connect(tables_, &QPushButton::clicked, this, [this] {
        shell::openScreen(QString::fromLatin1(forms::governingBodies), this);
    });
    // Moving through the list refreshes the fields, but during an entry that would overwrite what
    // the user has typed.
    connect(os_, &Dataset::currentChanged, this, [this] { if (!entering_) showDates(); });
    resize(720, 480);
}

MandatesScreen::~MandatesScreen() = default;

void MandatesScreen::setLanguage()
{
    setWindowTitle(tr("Órgãos Sociais - Registo de Mandatos"));
}

void MandatesScreen::readGrants()
{
    // The button that opens the governing bodies table is shown only to users who may open that
    // table.
    tables_->setVisible(refMayOpen(QStringLiteral("Orgaos Sociais")));
}

void MandatesScreen::openDatasets()
{
    try {
        row_->close();
        row_->setParam(QStringLiteral(":WCODIGO"), codigo_);
        row_->setParam(QStringLiteral(":WTIPO"), tipo_);
        row_->setParam(QStringLiteral(":WDETAIL"), detail_);
        row_->open();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    // Runs even if the heading row could not be read; openMandates reports its own errors.
    openMandates();
    browse();
    grid1_->setFocus();
}

// Reads the mandates again and, for a detail other than 0, returns to that row, so a mandate just
// saved is the current one. With 0 no row is looked for.
void MandatesScreen::openMandates(int detail)
{
    try {
        os_->close();
        os_->setParam(QStringLiteral(":WCODIGO"), codigo_);
        os_->setParam(QStringLiteral(":WTIPO"), tipo_);
        os_->setParam(QStringLiteral(":WSOCDETAIL"), detail_);
        os_->open();
        if (detail)
            os_->locate({QStringLiteral("DETAIL")}, {detail});
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void MandatesScreen::browse()
{
    // The flags are cleared first, as the rest of the class takes the state from them. Both
    // buttons are enabled even on an empty list; deleteMandate checks for a current row itself.
    entering_ = inserting_ = false;
    for (QLineEdit *e : {body_, start_, end_})
        e->setEnabled(false);
    insert_->setEnabled(true);
    delete_->setEnabled(true);
    showDates();
}

void MandatesScreen::showDates()
{
    // Without a current row the texts are emptied and the dates are formatted from an invalid
    // QDate, so nothing of the previous row stays on screen.
    const bool has = os_->current() >= 0;
    auto text = [this, has](const char *col) {
        const QDate d = has ? os_->value(QString::fromLatin1(col)).toDate() : QDate();
        return formatData(d);
    };
    body_->setText(has ? os_->value(QStringLiteral("ORGAOSSOCIAIS")).toString().trimmed() : QString());
    designacao_->setText(has ? os_->value(QStringLiteral("DESIGNACAO")).toString().trimmed() : QString());
    start_->setText(text("OS_INICIOMANDATO"));
    end_->setText(text("OS_FIMMANDATO"));
}

void MandatesScreen::insertMandate()
{
    // Set before the fields change, so that a row change in the list no longer refills them.
    entering_ = inserting_ = true;
    // Dates accepted in an earlier entry must not linger: checkEnd compares the typed end with
    // start.
    start = end = QDate();
    body_->clear();
    designacao_->clear();
    start_->clear();
    end_->clear();
    for (QLineEdit *e : {body_, start_, end_})
        e->setEnabled(true);
    insert_->setEnabled(false);
    delete_->setEnabled(false);
    body_->setFocus();
}

// Opens the current mandate for a change of dates. The body field stays disabled, so a mandate
// keeps its body; another body means a new mandate.
void MandatesScreen::editCurrent()
{
    if (entering_ || os_->current() < 0)
        return;
    entering_ = true;
    inserting_ = false;
    // The stored values are kept as read, because save hands them to changeDates beside the new
    // ones.
    oldStart_ = os_->value(QStringLiteral("OS_INICIOMANDATO"));
    oldEnd_ = os_->value(QStringLiteral("OS_FIMMANDATO"));
    // start begins with the stored date, so checkEnd has something to compare with even if the
    // user goes straight to the end date.
    start = oldStart_.toDate();
    end = QDate();
    insert_->setEnabled(false);
    delete_->setEnabled(false);
    start_->setEnabled(true);
    end_->setEnabled(true);
    start_->setFocus();
}

void MandatesScreen::cancelEntry()
{
    // Nothing was written yet, so returning to browsing is enough: it puts the current row's
    // values back over the typed ones.
    browse();
    grid1_->setFocus();
}

void MandatesScreen::leaveField(QLineEdit *field)
{
    // Calls are delayed until after the focus event, so the entry may have been cancelled or saved
    // by now.
    if (!entering_ || !field->isEnabled())
        return;
    // Going back to an earlier field (a refusal there, or the user's own choice) checks nothing.
    QWidget *now = QApplication::focusWidget();
    // When checkBody refuses, the focus jumps from start_ back to body_. The delayed call for
    // start_ then finds now == body_ and returns; otherwise the user would get a second message
    // about a start date not yet typed.
    if ((field == start_ && now == body_) || (field == end_ && (now == body_ || now == start_)))
        return;
    if (field == body_) {
        QString designacao;
        const QString message = Mandates::checkBody(db::club(), body_->text(), &designacao);
        if (!message.isEmpty()) {
            ui::Messages::fieldError(this, message);
            body_->setFocus();
            return;
        }
        designacao_->setText(designacao);
        // Moves on only if the focus is still in the body field; a user who went elsewhere is left
        // there.
        if (QApplication::focusWidget() == body_)
            start_->setFocus();
    } else if (field == start_) {
        const QString message = Mandates::checkStart(start_->text(), &start);
        if (!message.isEmpty()) {
            ui::Messages::fieldError(this, message);
            start_->clear();
            start_->setFocus();
        }
    } else if (field == end_) {
        bool empty = false;
        QDate typed;
        const QString message = Mandates::checkEnd(end_->text(), start, &typed, &empty);
        // An empty end date brings the focus back without a message, so nothing is saved until a
        // date is typed. Cancelar and Terminar still work, as eventFilter makes no check on the
        // way to them.
        if (empty) {
            end_->setFocus();
            return;
        }
        if (!message.isEmpty()) {
            ui::Messages::fieldError(this, message);
            // Text that is no date, such as 31/02/2024, is cleared to be typed again. A real date
            // that was refused stays, and the focus goes to the start date, since either of the
            // two may be the wrong one.
            if (!typedDate(end_->text()).isValid()) {
                end_->clear();
                end_->setFocus();
            } else {
                start_->setFocus();
            }
            return;
        }
        end = typed;
        save();
    }
}

void MandatesScreen::save()
{
    // The body and the start date are checked again: the user may have come round another way.
    QDate s;
    // The result goes into s, and it is s that is written, not the member start, which may be
    // older than the text now in the field.
    if (!Mandates::checkStart(start_->text(), &s).isEmpty()) {
        start_->setFocus();
        return;
    }
    try {
        Mandates::Result r;
        if (inserting_) {
            r = Mandates::add(db::club(), codigo_, tipo_, detail_, body_->text(), s, end);
        } else {
            // The mandate's number comes from the current row of os_, so the key must be built
            // before the list is reopened.
            const Mandates::Key k{codigo_, tipo_, detail_, os_->value(QStringLiteral("DETAIL")).toInt()};
            r = Mandates::changeDates(db::club(), k, oldStart_, oldEnd_, s, end);
        }
        if (!r.ok) {
            ui::Messages::fieldError(this, r.message);
            // A refused insert keeps the entry open with its typed values. A refused date change
            // goes on instead: the entry ends and the list is read again, showing the stored
            // dates.
            if (inserting_) {
                body_->setFocus();
                return;
            }
        }
        // The entry has to end before the reload, because the row-change handler ignores the list
        // while entering_ is set.
        browse();
        openMandates(r.detail);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        // The write threw before browse was reached, so the entry is still open and the typed
        // values are kept.
        return;
    }
    // browse filled the fields from the old list; they are filled again now that the saved row has
    // been located.
    showDates();
    grid1_->setFocus();
}

void MandatesScreen::deleteMandate()
{
    if (entering_ || os_->current() < 0)
        return;
    // Enter answers No, so a deletion needs a deliberate choice.
    if (!ui::Messages::ask(this, tr("Eliminação !!! Confirma ?"), ui::Messages::Enter::No))
        return;
    try {
        Mandates::remove(db::club(), Mandates::Key{codigo_, tipo_, detail_, os_->value(QStringLiteral("DETAIL")).toInt()});
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    // The list is read again even after an error, so that it shows what is really stored.
    openMandates();
    showDates();
    grid1_->setFocus();
}

void MandatesScreen::lookupBody(bool byName)
{
    // The body can be chosen only for a new mandate, the same condition under which the menu
    // offers the search.
    if (!entering_ || !inserting_)
        return;
    const auto chosen = refLookup(this, tr("Localizar"), Mandates::bodyLookupSql(byName),
                                  {{QStringLiteral("CODIGO"), tr("Código")},
                                   {QStringLiteral("DESIGNACAO"), tr("Designação")},
                                   {QStringLiteral("SIGLA"), tr("Sigla")}});
    if (!chosen)
        return;
    // The field takes the SIGLA, not the CODIGO. Its designation is filled in later, when leaving
    // the field runs checkBody.
    body_->setText(chosen->value(QStringLiteral("SIGLA")).toString().trimmed());
    body_->setFocus();
}

bool MandatesScreen::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusOut && isVisible()) {
        QWidget *next = QApplication::focusWidget();
        // No check is due when the window loses the focus, a message box or lookup takes it, or
        // the user goes to Cancelar or Terminar.
        const bool away = !next || next->window() != this || next == cancel_ || next == close_;
        // Inserir, Eliminar and the tables button work from the browsing state, so moving to them
        // from the grid must not open the current row for editing.
        if (o == grid1_ && !away && next != insert_ && next != delete_ && next != tables_) {
            rz::ui::afterCurrentEvent(this, [this] { if (!grid1_->hasFocus()) editCurrent(); });
        } else if ((o == body_ || o == start_ || o == end_) && !away) {
            auto *field = static_cast<QLineEdit *>(o);
            // Delayed until the focus change is complete, because leaveField may show a message or
            // move the focus itself. If the field has the focus again by then, there is nothing to
            // check.
            rz::ui::afterCurrentEvent(this, [this, field] {
                if (!field->hasFocus())
                    leaveField(field);
            });
        }
    }
    return rz::ui::Screen::eventFilter(o, e);
}

} // namespace rz::members
