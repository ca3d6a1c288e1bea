/*
 * Holds what the entry screens for notes of two types share: the head, customer and condition
 * fields, the document buttons, the switch between an open note and none, and the reporting of
 * errors. Fields must be created before the methods that lay them out or fill them, and
 * addDocumentButtons must run before readNoteGrants, which uses the delete button. Enter passes
 * through two methods: eventFilter notes the field it was pressed in, and keyPressEvent then
 * offers that field to enterHandled. What a particular note does comes in through chooseType,
 * enterHandled, noteOpen and the DocumentSteps.
 */
#include "note_screen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>

#include "commercial/sales/rules/documents/documents.h"
#include "commercial/tables/rules/articles.h"
#include "entry_grants.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/button_keys.h"
#include "platform/ui/messages.h"
#include "shell/rules/supervisor.h"
#include "shell/screens/supervisor_signin.h"

namespace rz::commercial::sales {

NoteScreen::NoteScreen(QWidget *parent) : ui::Screen(parent) {}

NoteScreen::~NoteScreen()
{
    // The fields are left as the dialog hides: their steps must not run on a screen half gone.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        disconnect(e, nullptr, this, nullptr);
}

QLineEdit *NoteScreen::box(QWidget *parent, const char *name, int maxLength, int width)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    // A width of 0 or less sets no limit, and the layout may stretch the box.
    if (width > 0)
        e->setMaximumWidth(width);
    return e;
}

void NoteScreen::createHead(const QString &firstName, const QString &first, const QString &secondName, const QString &second)
{
    type_ = new QComboBox(this);
    type_->setObjectName(QStringLiteral("Edit_TipDoc"));
    type_->addItems({firstName, secondName});
    // Connected after addItems, because adding the first entry changes the index from -1 to 0 and
    // would already call chooseType. Index 1 means the second type, any other the first.
    connect(type_, &QComboBox::currentIndexChanged, this, [this, first, second](int i) { chooseType(i == 1 ? second : first); });
    number_ = box(this, "Edit_DocNro", 9, 110);
    date_ = box(this, "Edit_DatDoc", 10, 110);
}

void NoteScreen::showType(bool second)
{
    // Showing a type is not choosing one: unblocked, the change of index would run chooseType.
    QSignalBlocker block(type_);
    type_->setCurrentIndex(second ? 1 : 0);
}

void NoteScreen::createCustomerFields(QWidget *panel)
{
    cliNro_ = box(panel, "Edit_CliNro", 8, 100);
    cliNom_ = box(panel, "Edit_CliNom", 60);
    morada1_ = box(panel, "Edit_CliMorada1", 30);
    morada2_ = box(panel, "Edit_CliMorada2", 30);
    codPostal_ = box(panel, "Edit_CliCodPostal", 8, 100);
    localidade_ = new QLabel(panel);
    localidade_->setObjectName(QStringLiteral("Edit_CliLocalidade"));
    sigla_ = box(panel, "Edit_CliSigla", 3, 50);
    nif_ = box(panel, "Edit_CliNif", 12, 130);
}

void NoteScreen::createConditionFields(QWidget *panel)
{
    cndpgt_ = box(panel, "Edit_CndPgt", 4, 60);
    cndpgtDesc_ = new QLabel(panel);
    cndpgtDesc_->setObjectName(QStringLiteral("Edit_CndPgtDesc"));
}

// Uses up five grid rows and leaves r on the next free one: from r = 0 the customer takes row 0,
// the address rows 1 to 3 and the tax number row 4, and r ends at 5.
void NoteScreen::addCustomerRows(QGridLayout *g, QWidget *panel, int &r)
{
    g->addWidget(new QLabel(tr("Cliente Nº : "), panel), r, 0);
    g->addWidget(cliNro_, r, 1);
    g->addWidget(cliNom_, r++, 2, 1, 3);
    addAddressRows(g, panel, r, morada1_, morada2_, codPostal_, localidade_, 4);
    g->addWidget(new QLabel(tr("Nº Contribuinte : "), panel), r, 0);
    g->addWidget(sigla_, r, 1);
    g->addWidget(nif_, r++, 2);
}

void NoteScreen::addConditionRow(QGridLayout *g, QWidget *panel, int &r)
{
    g->addWidget(new QLabel(tr("Cond.Pagamento : "), panel), r, 0);
    g->addWidget(cndpgt_, r, 1);
    g->addWidget(cndpgtDesc_, r++, 2, 1, 3);
}

void NoteScreen::addAddressRows(QGridLayout *g, QWidget *panel, int &r, QLineEdit *line1, QLineEdit *line2, QLineEdit *codpostal,
                                QLabel *locality, int span)
{
    g->addWidget(new QLabel(tr("Morada : "), panel), r, 0);
    g->addWidget(line1, r++, 1, 1, span);
    g->addWidget(line2, r++, 1, 1, span);
    g->addWidget(new QLabel(tr("Cód.Postal : "), panel), r, 0);
    g->addWidget(codpostal, r, 1);
    // The postal code takes the first column of the span and the locality the rest: with a span of
    // 4 the address lines cover columns 1 to 4 and the locality columns 2 to 4.
    g->addWidget(locality, r++, 2, 1, span - 1);
}

void NoteScreen::createLinesGrid()
{
    lines_ = new QTableWidget(this);
    lines_->setObjectName(QStringLiteral("DBGrid1"));
    lines_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lines_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lines_->setSelectionMode(QAbstractItemView::SingleSelection);
    lines_->verticalHeader()->hide();
}

void NoteScreen::addDocumentButtons(QHBoxLayout *row, const QString &closeCaption, const DocumentSteps &steps, const QList<QPushButton *> &before)
{
    const auto button = [this](const QString &caption, const char *name, const QString &hint) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        if (!hint.isEmpty())
            b->setToolTip(hint);
        return b;
    };
    fechar_ = button(closeCaption, "BotGravar", tr("Fechar Documento"));
    manut_ = button(tr("&A"), "BotManut", tr("Alterar Documento"));
    delete_ = button(tr("&E"), "BotDelete", tr("Eliminar Documento"));
    cancel_ = button(tr("&C"), "BotCancelar", tr("Cancelar Documento"));
    terminar_ = button(tr("Terminar"), "BitTerminar", {});
    // Alt+T ends the screen, as everywhere, whatever the line buttons ("Alt") would take.
    ui::keyButton(terminar_, QKeySequence(Qt::ALT | Qt::Key_T));
    // The caller's own buttons come first, then the four document buttons; the stretch after them
    // keeps "Terminar" apart at the far end.
    for (QPushButton *p : before + QList<QPushButton *>{fechar_, manut_, delete_, cancel_})
        row->addWidget(p);
    row->addStretch();
    row->addWidget(terminar_);
    connect(fechar_, &QPushButton::clicked, this, steps.close);
    connect(manut_, &QPushButton::clicked, this, steps.alter);
    connect(delete_, &QPushButton::clicked, this, steps.remove);
    connect(cancel_, &QPushButton::clicked, this, steps.cancel);
    connect(terminar_, &QPushButton::clicked, this, &QDialog::reject);
    skipChecksOnFocus(cancel_);
    skipChecksOnFocus(terminar_);
}

void NoteScreen::readNoteGrants(const char *program, QPushButton *insertLine, QPushButton *cancelLine, QPushButton *deleteLine)
{
    const auto g = readEntryGrants(program, insertLine, cancelLine, delete_, deleteLine);
    mayInsert_ = g.inserir;
    // Kept because the grant is needed again: showDocumentButtons enables and disables the delete
    // button as notes open and close.
    mayDelete_ = g.eliminar;
}

// With a note open it can be cancelled, and deleted if the grant allows, while the alter button is
// hidden; with none open it is the other way round.
void NoteScreen::showDocumentButtons(bool open)
{
    cancel_->setEnabled(open);
    delete_->setEnabled(open && mayDelete_);
    manut_->setVisible(!open);
    if (!open)
        manut_->setEnabled(true);
}

// Locks the type, date and customer of a note taken for alteration, as these are not to change any
// more. showNoNote unlocks the same four, so the two lists of fields must stay in step.
void NoteScreen::showAlteredHead(bool secondType, int docnro, const QDate &datemi)
{
    showType(secondType);
    number_->setText(QString::number(docnro));
    date_->setText(formatData(datemi));
    type_->setEnabled(false);
    date_->setEnabled(false);
    cliNro_->setEnabled(false);
    cliNom_->setEnabled(false);
    showDocumentButtons(true);
}

// Clears the labels and the grid only; the text in the edit boxes is left as it is.
void NoteScreen::showNoNote()
{
    for (QWidget *w : std::initializer_list<QWidget *>{type_, date_, cliNro_, cliNom_})
        w->setEnabled(true);
    localidade_->clear();
    cndpgtDesc_->clear();
    lines_->setRowCount(0);
    showDocumentButtons(false);
}

QString NoteScreen::locality(const QString &codpostal)
{
    return postalLocality(codpostal).value_or(QString());
}

// Returns the code of the supervisor who answers for the alteration, or nothing when the sign-in
// is cancelled or the database fails. The caller must take an empty result as a refusal.
std::optional<QString> NoteScreen::authoriseAlteration(const std::function<bool()> &signedInSupervisor)
{
    // A supervisor signed in goes on; anyone else has a supervisor sign in with code and password.
    try {
        if (signedInSupervisor())
            return session::UtilActual;
        // When set, this function stands in for the sign-in dialog and its answer is returned as
        // it comes.
        if (authorise)
            return authorise(this);
        // Declared before the dialog, which holds a pointer to it, so that it is destroyed after
        // the dialog.
        shell::PasswordThrottle throttle;
        throttle.setStateFile(shell::supervisor::stateFile());
        shell::SupervisorSignIn dlg(&throttle, this);
        if (dlg.exec() != QDialog::Accepted)
            return std::nullopt;
        return dlg.code();
    } catch (const db::DbError &e) {
        failed(e.message);
        return std::nullopt;
    }
}

// Covers only the fields that exist at the time of the call, so it belongs after they have all
// been created. Calling it again does not make a field report twice.
void NoteScreen::watchEnter()
{
    for (QLineEdit *e : findChildren<QLineEdit *>())
        e->installEventFilter(this);
}

void NoteScreen::focusTo(QWidget *w)
{
    // Set before the move, because setFocus can at once run the steps of the field being left, and
    // they should already find the flag set.
    focusPlaced_ = true;
    w->setFocus();
}

bool NoteScreen::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress && qobject_cast<QLineEdit *>(o)) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The filter sees the key before the field does. Remembering the field here matters
            // because its own step may move the focus before the key reaches keyPressEvent. The
            // key is not swallowed, so that step still runs.
            enterFrom_ = static_cast<QWidget *>(o);
            focusPlaced_ = false;
        }
    }
    return ui::Screen::eventFilter(o, e);
}

void NoteScreen::keyPressEvent(QKeyEvent *e)
{
    // Taken and cleared at once, so one Enter is handled once and a later key does not find an old
    // field. The QPointer turns null if the field is deleted meanwhile.
    const QPointer<QWidget> from = enterFrom_;
    enterFrom_ = nullptr;
    if (from && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && enterHandled(from)) {
        focusPlaced_ = false;
        e->accept();
        return;
    }
    ui::Screen::keyPressEvent(e);
}

// Runs the work and returns true only if it got through. Database errors and sales refusals become
// messages and give false, with a beep for refusals if asked; other exceptions pass on to the
// caller.
bool NoteScreen::attempt(const std::function<void()> &work, bool beepRefusal)
{
    try {
        work();
        return true;
    } catch (const db::DbError &e) {
        failed(e.message);
    } catch (const SalesError &e) {
        if (beepRefusal)
            ui::Messages::beep();
        failed(e.message);
    }
    return false;
}

void NoteScreen::failed(const QString &message)
{
    ui::Messages::error(this, message);
}

void NoteScreen::closeSoon()
{
    // Disabled at once, so nothing more can be typed or clicked before the event loop comes round
    // to closing it. The caller's own step finishes first.
    setEnabled(false);
    QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
}

bool NoteScreen::canClose()
{
    // Refuses and leaves the note untouched: the user has to close or cancel it first.
    if (noteOpen()) {
        ui::Messages::beep();
        ui::Messages::beep();
        ui::Messages::error(this, tr("FECHE PRIMEIRO O DOCUMENTO"));
        return false;
    }
    return true;
}

} // namespace rz::commercial::sales
