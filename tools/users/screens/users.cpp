/*
 * Lets a supervisor browse, add, change and delete users in a list with edit boxes beside it. The
 * dataset util_ holds the rows and buffers the changes: load() copies the current row into the
 * boxes and store() copies a box back when it is left. Nothing goes to the database until
 * writeBack(), which runs when the list regains the focus, before a deletion and on closing. Focus
 * moves therefore drive most of the work, through eventFilter(). While insertMode_ is set, the
 * current row is a new user, and it takes no other values until codeBoxExit() has given it a code.
 */
#include "users.h"

#include "platform/core/dataset.h"
#include "platform/core/passwords.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/messages.h"
#include "shell/rules/password.h"
#include "tools/users/rules/users.h"
#include "platform/ui/uppercase.h"
#include "platform/ui/grids.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace rz::users {

using rz::ui::Messages;

namespace {
// Boxes turn yellow while they have the focus; the password boxes show "£" for each character.
const char *const Style = "QLineEdit:focus { background: yellow; } QLineEdit { background: white; }";
const char *const PasswordStyle = "QLineEdit { lineedit-password-character: 163; }";

// Only focus moves within the screen count. A message box opened by a handler takes the active
// window and gives it back on closing; if that return counted, the handler for the list or box
// would run again.
bool focusReasonCounts(QEvent *e)
{
    const auto r = static_cast<QFocusEvent *>(e)->reason();
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}
} // namespace

UsersScreen::UsersScreen(QWidget *parent) : Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    setStyleSheet(QString::fromLatin1(Style));
    // The dataset is created here because the model needs it, but it is opened only in
    // openDatasets().
    util_ = usersDataset();

    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    model_ = new rz::ui::DatasetModel(util_.get(), this);
    grid_->setModel(model_);
    grid_->installEventFilter(this);
    grid_->setMinimumWidth(380);

    auto *form = new QGridLayout;
    int row = 0;
    QLabel *hint = nullptr;   // set before caption() for a box with a hint label beside it
    // Places a box on the current grid row with its label, and returns the label so that
    // setLanguage() can fill it. The caller advances row. A length of 1 or 4 gives a narrow box of
    // 60 pixels; 10, 15 or 30 gives one at least 32 average characters wide.
    auto caption = [&](QWidget *w, int maxLength) {
        auto *l = new QLabel(this);
        l->setBuddy(w);
        form->addWidget(l, row, 0, Qt::AlignRight);
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            e->setMaxLength(maxLength);
            if (maxLength <= 4)
                e->setFixedWidth(60);
            else   // a name or an address of 30 characters is seen whole
                e->setMinimumWidth(e->fontMetrics().averageCharWidth() * 32);
        }
        if (hint) {
            auto *cell = new QHBoxLayout;
            cell->addWidget(w);
            cell->addWidget(hint);
            cell->addStretch(1);
            form->addLayout(cell, row, 1);
            // Cleared after use, otherwise the next box without a hint would get this label too.
            hint = nullptr;
        } else {
            form->addWidget(w, row, 1);
        }
        return l;
    };
    code_ = new QLineEdit(this);
    code_->setObjectName(QStringLiteral("Edit_UtilNro"));
    // User codes are upper case: the main program's login turns what is typed to upper case.
    rz::ui::typeUpperCase(code_);
    codeCaption_ = caption(code_, 15);
    code_->installEventFilter(this);
    ++row;
    pw1_ = new QLineEdit(this);
    pw1_->setObjectName(QStringLiteral("Edit_Password"));
    pw2_ = new QLineEdit(this);
    pw2_->setObjectName(QStringLiteral("Edit_Password2"));
    // Passwords of 1 to 15 characters in upper case: what the main program's login takes.
    for (QLineEdit *p : {pw1_, pw2_}) {
        p->setEchoMode(QLineEdit::Password);
        // This style adds to the screen's own one, so the password boxes still turn yellow with
        // the focus.
        p->setStyleSheet(QString::fromLatin1(PasswordStyle));
        rz::ui::typeUpperCase(p);
    }
    // The password boxes follow the name: a new code sends the focus to the name, and Enter
    // then goes on to the password (which a new user cannot leave empty) before the rest.
    auto passwordRows = [&] {
        pw1Caption_ = caption(pw1_, rz::shell::password::MaxLength);
        ++row;
        pw2Caption_ = caption(pw2_, rz::shell::password::MaxLength);
        ++row;
    };

    // One line for each plain field: object name, dataset column, kind, longest text and hint. The
    // order matters in three places: setLanguage() matches its captions by position, the password
    // rows are put in after the first entry, and codeBoxExit() sends the focus to the first entry
    // as the name.
    const struct {
        const char *name, *field;
        Kind kind;
        int len;
        int hint;   // 0 none, 1 "(S..N)", 2 "(1...999)"
    } defs[] = {
        {"Edit_Nome", "NOM", Kind::Text, 30, 0},
        {"Edit_Titulo", "TITULO", Kind::Text, 10, 0},
        {"Edit_Morada", "MORADA", Kind::Text, 30, 0},
        {"Edit_Morada1", "MORADA1", Kind::Text, 30, 0},
        {"Edit_Localidade", "LOCALIDADE", Kind::Text, 30, 0},
        {"Edit_SupUtil", "SUPUTIL", Kind::Flag, 1, 1},
        {"Edit_LogGeral", "LOGGERAL", Kind::Upper, 1, 1},
        {"Edit_ConsultaLog", "CONSULTALOG", Kind::Flag, 1, 1},
        {"Edit_SerieFac", "SERIEFAC", Kind::Number, 4, 2},
        {"Edit_SerieGrm", "SERIEGRM", Kind::Number, 4, 2},
        {"Edit_SerieFrn", "SERIEFRN", Kind::Number, 4, 2},
        {"Edit_SerieGui", "SERIEGUI", Kind::Number, 4, 2},
        {"Edit_ArmzFac", "ARMZ_FAC", Kind::Number, 4, 2},
        {"Edit_ArmzGrm", "ARMZ_GRM", Kind::Number, 4, 2},
    };
    for (const auto &d : defs) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(d.name));
        if (d.hint) {
            hint = new QLabel(d.hint == 1 ? QStringLiteral("(S..N)") : QStringLiteral("(1...999)"), this);
            hints_.append(hint);
        }
        QLabel *l = caption(e, d.len);
        boxes_.append({e, l, QString::fromLatin1(d.field), d.kind});
        ++row;
        // After the name box the two password rows are inserted: the code is on grid row 0, the
        // name on 1, the passwords on 2 and 3, and the title follows on 4.
        if (boxes_.size() == 1)
            passwordRows();
    }
    // Enter and Tab follow the boxes as they are laid out.
    QWidget *previous = code_;
    for (QWidget *w : {static_cast<QWidget *>(boxes_.first().edit), static_cast<QWidget *>(pw1_), static_cast<QWidget *>(pw2_)}) {
        setTabOrder(previous, w);
        previous = w;
    }
    // Starts at 1 because the name box, entry 0, was already linked before the passwords.
    for (int i = 1; i < boxes_.size(); ++i) {
        setTabOrder(previous, boxes_[i].edit);
        previous = boxes_[i].edit;
    }
    // The row after the last box takes all spare height, so the boxes stay together at the top
    // when the window grows.
    form->setRowStretch(row, 1);

    auto *buttons = new QHBoxLayout;
    auto button = [&](const char *name) {
        auto *b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        // The buttons take no focus: pressing one leaves the focus (and the list's state) where it is.
        b->setFocusPolicy(Qt::NoFocus);
        // Enter must move between the boxes and not press a button, which an auto-default button
        // in a dialog would allow.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    inserir_ = button("BotInserir");
    cancelar_ = button("BotCancelar");
    eliminar_ = button("BotDelete");
    buttons->addStretch(1);
    terminar_ = button("BitTerminar");
    skipChecksOnFocus(cancelar_);
    skipChecksOnFocus(terminar_);

    auto *top = new QHBoxLayout;
    top->addWidget(grid_, 1);
    top->addLayout(form);
    auto *main = new QVBoxLayout(this);
    main->addLayout(top, 1);
    main->addLayout(buttons);
    resize(860, 560);

    connect(inserir_, &QPushButton::clicked, this, &UsersScreen::BotInserirClick);
    connect(cancelar_, &QPushButton::clicked, this, &UsersScreen::BotCancelarClick);
    connect(eliminar_, &QPushButton::clicked, this, &UsersScreen::BotDeleteClick);
    connect(terminar_, &QPushButton::clicked, this, &QDialog::accept);
}

UsersScreen::~UsersScreen()
{
    // Hiding during destruction moves the focus: nothing may reach the dataset any more.
    setFieldChecksEnabled(false);
    // The dataset is a member and is gone before the base class deletes the child widgets, so a
    // late editingFinished from a box would make store() use a destroyed dataset.
    for (const Box &b : boxes_)
        b.edit->disconnect(this);
    if (util_)
        util_->disconnect(this);
    grid_->selectionModel()->disconnect(this);
    for (QWidget *w : {static_cast<QWidget *>(grid_), static_cast<QWidget *>(code_), static_cast<QWidget *>(pw1_),
                       static_cast<QWidget *>(pw2_)})
        w->removeEventFilter(this);
}

void UsersScreen::setLanguage()
{
    setWindowTitle(tr("Abertura e Manutenção de Utilizadores"));
    codeCaption_->setText(tr("Utilizador :"));
    pw1Caption_->setText(tr("Palavra Passe :"));
    pw2Caption_->setText(tr("Confirmar Palavra Passe :"));
    // Captions in the order of the boxes built in the constructor, 14 for 14. The empty one
    // belongs to MORADA1, the second address line; adding a box means adding a caption at the same
    // position.
    const QStringList captions{tr("Nome :"),
                               tr("Título :"),
                               tr("Morada :"),
                               QString(),
                               tr("Localidade :"),
                               tr("Super Utilizador :"),
                               tr("Criar Log's : "),
                               tr("Consulta Log´s : "),
                               tr("Série Facturação : "),
                               tr("Série Guias Remessa : "),
                               tr("Série Enc. Forn. : "),
                               tr("Série Guias Transp.Forn. : "),
                               tr("Armazem Facturação : "),
                               tr("Armazem Guas Remessa : ")};
    for (int i = 0; i < boxes_.size(); ++i)
        boxes_[i].caption->setText(captions.value(i));
    inserir_->setText(tr("Inserir"));
    cancelar_->setText(tr("Cancelar"));
    eliminar_->setText(tr("Eliminar"));
    terminar_->setText(tr("Terminar"));
    model_->setColumns({{QStringLiteral("NRO"), tr("Utilizador")},
                        {QStringLiteral("TITULO"), tr("Título")},
                        {QStringLiteral("NOM"), tr("Nome do Utilizador")},
                        {QStringLiteral("SUPUTIL"), tr("Super Util.")}});
    // Columns count from 0, so the user's name takes the spare width.
    rz::ui::fitColumns(grid_, {.stretchColumn = 2});
}

void UsersScreen::openDatasets()
{
    try {
        util_->open();
    } catch (const db::DbError &e) {
        // The screen stays up with a closed dataset; BotInserirClick() and writeBack() test
        // isOpen() for this case.
        Messages::error(this, e.message);
    }
}

void UsersScreen::enableEvents()
{
    Screen::enableEvents();
    // The current row's code follows into the code box unless a new user is being typed.
    connect(util_.get(), &Dataset::currentChanged, this, [this] { load(); });
    connect(util_.get(), &Dataset::reset, this, [this] { load(); });
    // Carries a move in the list over to the dataset. When load() moves the list itself, the row
    // already equals the current one and the handler stops, so the two do not call each other for
    // ever.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
        if (!i.isValid() || i.row() == util_->current())
            return;
        if (insertMode_) {
            // A new user is being typed: the list keeps pointing at it.
            load();
            return;
        }
        util_->setCurrent(i.row());
    });
    for (const Box &b : boxes_) {
        QLineEdit *e = b.edit;
        if (b.kind == Kind::Upper || b.kind == Kind::Flag)
            connect(e, &QLineEdit::textEdited, this, [e](const QString &t) {
                // setText() sends the cursor to the end, so its place is kept and put back;
                // otherwise typing in the middle of a text would jump. setText() does not emit
                // textEdited, so this does not call itself.
                const int pos = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(pos);
            });
        // The Box is captured by copy, because the loop's reference does not outlive the loop.
        connect(e, &QLineEdit::editingFinished, this, [this, b] { store(b); });
        // A check returns the text of its refusal, or an empty string when the value is accepted.
        // A box matching none of the cases below, such as the name, keeps an empty check and gets
        // none.
        FieldCheck check;
        if (b.kind == Kind::Number)
            check = [this, e] { return checkSeries(e); };
        else if (b.field == QLatin1String("SUPUTIL"))
            check = [this, e] {
                const QString v = e->text().trimmed();
                if (!isFlag(v))
                    return tr("Digite [S...N]");
                const int r = util_->current();
                // Only taking the flag from a stored supervisor needs the database: "S" stored and
                // "N" typed asks isLastSupervisor(), while a new row or a stored "N" passes
                // straight on. oldValue() is compared because value() may already hold an unsaved
                // change.
                if (v == QLatin1String("N") && r >= 0 && util_->rowState(r) != Dataset::RowState::Inserted
                    && util_->oldValue(r, QStringLiteral("SUPUTIL")).toString().trimmed() == QLatin1String("S")) {
                    try {
                        if (isLastSupervisor(util_->oldValue(r, QStringLiteral("NRO")).toString()))
                            return tr("Não pode retirar o último Super Utilizador ... <Enter>");
                    } catch (const db::DbError &err) {
                        // When the question cannot be answered the value is refused, with the
                        // database's message as the reason.
                        return QString(err.message);
                    }
                }
                return QString();
            };
        else if (b.field == QLatin1String("CONSULTALOG"))
            check = [this, e] { return isFlag(e->text().trimmed()) ? QString() : tr("Digite [S...N] ..."); };
        if (check) {
            // Kept in checks_ as well as given to the screen, because store() runs the same check
            // itself before it takes a value.
            checks_.insert(e, check);
            addFieldCheck(e, check);
        }
    }
    pw1_->installEventFilter(this);
    pw2_->installEventFilter(this);
    // The dataset may already be open when its signals are connected here, so the boxes are filled
    // once by hand.
    load();
    setButtons(true);
    grid_->setFocus();
}

void UsersScreen::closeDatasets()
{
    util_->close();
}

// Follows the convention of the field checks: empty means accepted, any other text is the message
// to show.
QString UsersScreen::checkSeries(QLineEdit *e) const
{
    return isSeriesValue(e->text()) ? QString() : tr("Digite de (1...999)");
}

// Fills the boxes from the current row, or empties them when there is none. It runs on each change
// of the current row and after most actions, so text not yet stored in the row is lost here.
void UsersScreen::load()
{
    const int r = util_->current();
    for (const Box &b : boxes_) {
        const QSignalBlocker block(b.edit);
        b.edit->setText(r >= 0 ? rz::ui::DatasetModel::displayText(util_->value(r, b.field)) : QString());
    }
    // The stored password is never shown: the boxes only take a new one.
    pw1_->clear();
    pw2_->clear();
    // While a new user is being typed, the code box holds text the row does not have yet, so it is
    // left alone.
    if (!insertMode_)
        code_->setText(r >= 0 ? util_->value(r, QStringLiteral("NRO")).toString() : QString());
    // The list is moved only if it stands elsewhere, and only to a row the model already has.
    if (r >= 0 && r < model_->rowCount() && grid_->currentIndex().row() != r)
        grid_->setCurrentIndex(model_->index(r, 0));
}

// Runs on editingFinished, which comes with Enter or with leaving the box, whatever the field
// check decided; that is why the check is repeated here. Without a current row, or for a new row
// still lacking its code, the text is not stored.
void UsersScreen::store(const Box &b)
{
    const int r = util_->current();
    if (r < 0 || (insertMode_ && util_->value(r, QStringLiteral("NRO")).toString().isEmpty()))
        return;
    // A value that its box's check refuses never reaches the row.
    const auto check = checks_.constFind(b.edit);
    if (check != checks_.constEnd() && !check.value()().isEmpty())
        return;
    const QString t = b.edit->text();
    QVariant v;
    switch (b.kind) {
    case Kind::Text:
        v = t;
        break;
    case Kind::Upper:
        v = t.toUpper();
        break;
    case Kind::Flag:
        v = t.trimmed();
        break;
    case Kind::Number:
        // toInt() gives 0 for text that is not a number; what isSeriesValue() refuses has already
        // been stopped by the check above.
        v = t.trimmed().toInt();
        break;
    }
    if (util_->value(r, b.field) != v)
        util_->setValue(r, b.field, v);
}

// Turns focus changes into the screen's actions. Apart from Enter on the list, events are only
// observed and passed on, so the widgets still handle their own focus. With the field checks
// switched off, as in the destructor, only the Enter key is acted on.
bool UsersScreen::eventFilter(QObject *o, QEvent *e)
{
    const bool checks = fieldChecksEnabled();
    if (o == grid_ && e->type() == QEvent::KeyPress) {
        // Enter on the list moves on to the boxes of the current user, as on every other control.
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    if (checks && o == grid_ && e->type() == QEvent::FocusIn && focusReasonCounts(e))
        DBGrid1Enter();
    else if (checks && o == grid_ && e->type() == QEvent::FocusOut && focusReasonCounts(e))
        DBGrid1Exit();
    else if (checks && o == code_ && e->type() == QEvent::FocusOut && focusReasonCounts(e))
        codeBoxExit();
    else if (checks && o == pw1_ && e->type() == QEvent::FocusOut && focusReasonCounts(e)) {
        // A new user must be given a password.
        QWidget *next = QApplication::focusWidget();
        // At FocusOut the application already names the widget that receives the focus, so the
        // destination can be tested; one marked rzSkipChecks may be reached without a password.
        const bool leaving = next && next->property("rzSkipChecks").toBool();
        // Once a password has been confirmed the row holds its hash, so a later visit may leave
        // this box empty.
        if (!leaving && pw1_->text().isEmpty() && newRowWithoutPassword()) {
            Messages::beep();
            pw1_->setFocus();
        }
    } else if (checks && o == pw2_ && e->type() == QEvent::FocusOut && focusReasonCounts(e))
        passwordConfirmExit();
    return Screen::eventFilter(o, e);
}

bool UsersScreen::newRowWithoutPassword()
{
    const int r = util_->current();
    return r >= 0 && util_->rowState(r) == Dataset::RowState::Inserted
           && util_->value(r, QStringLiteral("PASSWOR")).toString().isEmpty();
}

// Two empty boxes mean the password is unchanged and count as success. Two equal texts are hashed
// into the current row, so the row never receives the typed password. Text in only one box is a
// mismatch, which clears both and returns false.
bool UsersScreen::passwordConfirmExit()
{
    if (pw1_->text().isEmpty() && pw2_->text().isEmpty())
        return true;
    if (pw1_->text() != pw2_->text()) {
        pw1_->clear();
        pw2_->clear();
        Messages::fieldError(this, tr("As palavras passe não coincidem ... <Enter>"));
        pw1_->setFocus();
        return false;
    }
    const int r = util_->current();
    if (r >= 0)
        util_->setValue(r, QStringLiteral("PASSWOR"), passwords::hash(pw1_->text()));
    // Taken: the typed text goes from the screen at once.
    pw1_->clear();
    pw2_->clear();
    return true;
}

// The code box stays open while a new user is being typed, even when the list is not in use;
// inserting again is blocked until that ends.
void UsersScreen::setButtons(bool browsing)
{
    eliminar_->setEnabled(browsing);
    inserir_->setEnabled(browsing && !insertMode_);
    terminar_->setEnabled(browsing);
    code_->setEnabled(browsing || insertMode_);
}

// Takes what is still on the screen into the row, then writes all buffered changes. True means
// nothing is left to write, including when nothing was pending or the dataset is closed; false
// means a message or check stopped it and the changes remain buffered. The order matters: a box or
// password taken after the updatesPending() test could be missed.
bool UsersScreen::writeBack()
{
    // The box being typed in (closing by Escape or by the window leaves it without an Enter):
    // checked and taken like any box that is left.
    QWidget *focused = QApplication::focusWidget();
    for (const Box &b : boxes_) {
        if (b.edit != focused)
            continue;
        // A refused value stops the whole write, so the caller does not go on as if it had been
        // saved.
        if (!checkField(b.edit))
            return false;
        store(b);
    }
    // A new password typed but not yet confirmed is not dropped silently.
    if ((!pw1_->text().isEmpty() || !pw2_->text().isEmpty()) && !passwordConfirmExit())
        return false;
    if (!util_->isOpen() || !util_->updatesPending())
        return true;
    // A new user with no password could never sign in: ask for it before writing.
    for (int r = 0; r < util_->rowCount(); ++r) {
        if (util_->rowState(r) == Dataset::RowState::Inserted
            && util_->value(r, QStringLiteral("PASSWOR")).toString().isEmpty()) {
            // The user lacking a password need not be the current one, so it is made current
            // first; the password typed next then goes into that row.
            util_->setCurrent(r);
            Messages::fieldError(this, tr("Falta a palavra passe do utilizador %1 ... <Enter>")
                                           .arg(util_->value(r, QStringLiteral("NRO")).toString()));
            pw1_->setEnabled(true);
            pw1_->setFocus();
            return false;
        }
    }
    try {
        saveUsers(*util_);   // new users start without the warehouses of a deleted one
        return true;
    } catch (const db::DbError &e) {
        // The change stays buffered and is tried again at the next write.
        Messages::error(this, tr("Erro ao gravar os utilizadores: %1").arg(e.message));
        return false;
    }
}

// Coming back to the list is what saves the edits. The rows are read again only after a successful
// write, so changes that could not be written are not replaced by a refresh.
void UsersScreen::DBGrid1Enter()
{
    setButtons(true);
    code_->setEnabled(true);
    if (writeBack() && util_->isOpen()) {
        try {
            util_->refresh();
        } catch (const db::DbError &e) {
            Messages::error(this, e.message);
        }
    }
    insertMode_ = false;
    // setButtons() ran while insertMode_ could still be set, which keeps this button disabled, so
    // it is enabled again here.
    inserir_->setEnabled(true);
    load();
}

// Deleting, inserting and finishing work only from the list; Cancel stays available in the boxes.
// The code of an existing user is locked, while that of a new one must stay open to be typed.
void UsersScreen::DBGrid1Exit()
{
    eliminar_->setEnabled(false);
    inserir_->setEnabled(false);
    terminar_->setEnabled(false);
    if (!insertMode_)
        code_->setEnabled(false);
}

void UsersScreen::BotInserirClick()
{
    if (!util_->isOpen())
        return;
    // Set before append(), because a change of the current row calls load(), which would otherwise
    // overwrite the code box.
    insertMode_ = true;
    inserir_->setEnabled(false);
    util_->append();
    // A disabled box cannot take the focus, so it is enabled first; DBGrid1Exit() then leaves it
    // enabled because insertMode_ is set.
    code_->setEnabled(true);
    code_->clear();
    code_->setFocus();
}

// Decides what becomes of a new row when its code box is left. An empty code keeps the focus in
// the box, a code already in use drops the row and ends the insertion, and any other code fills
// the row with its defaults and moves on to the name.
void UsersScreen::codeBoxExit()
{
    if (!insertMode_ || inCodeCheck_)
        return;
    const int r = util_->current();
    if (r < 0 || util_->rowState(r) != Dataset::RowState::Inserted
        || !util_->value(r, QStringLiteral("NRO")).toString().isEmpty())
        return;   // the new row already has its code
    QWidget *next = QApplication::focusWidget();
    if (next && next->property("rzSkipChecks").toBool())
        return;
    // The message and the focus moves below can make the code box lose the focus again; the flag
    // keeps that from starting a second check inside this one.
    inCodeCheck_ = true;
    eliminar_->setEnabled(false);
    const QString code = code_->text().trimmed();
    if (code.isEmpty()) {
        Messages::beep();
        code_->setFocus();
        inCodeCheck_ = false;
        return;
    }
    bool exists = false;
    // The dataset may hold only part of the users so far, and a duplicate further on would be
    // missed without reading the rest.
    util_->fetchAll();
    // The new row is skipped in the search, so it cannot count as its own duplicate. The
    // comparison is exact: "ANA" matches "ANA" but not "ANA1".
    for (int i = 0; i < util_->rowCount() && !exists; ++i)
        exists = i != r && util_->value(i, QStringLiteral("NRO")).toString() == code;
    if (exists) {
        Messages::fieldError(this, tr("Utilizador já foi aberto ... <Enter>"));
        util_->remove(r);
        insertMode_ = false;
        inCodeCheck_ = false;
        grid_->setFocus();
        return;
    }
    setNewUserDefaults(*util_, r, code);
    load();
    inCodeCheck_ = false;
    boxes_.first().edit->setFocus();
}

void UsersScreen::BotCancelarClick()
{
    inserir_->setEnabled(true);
    insertMode_ = false;
    const int r = util_->current();
    if (r >= 0)
        util_->cancelRow(r);
    code_->setEnabled(true);
    // Must come before the focus moves: leaving a box can store its text, and after load() that
    // text is the row's own value again, not the cancelled one.
    load();
    grid_->setFocus();
}

// Deletes the current user after a confirmation whose Enter key means No. A row never written is
// just removed; a stored one is refused if it is the last supervisor. Otherwise its edits are
// dropped, the other pending changes are written, and only then is it deleted.
void UsersScreen::BotDeleteClick()
{
    const int r = util_->current();
    if (r < 0)
        return;
    if (!Messages::ask(this, tr("Eliminação !!! Confirma ?"), Messages::Enter::No))
        return;
    if (util_->rowState(r) == Dataset::RowState::Inserted) {
        util_->remove(r);   // never written: nothing to delete in the database
        insertMode_ = false;
        grid_->setFocus();
        return;
    }
    // The code as stored in the database is used, since the deletion goes there directly and not
    // through the buffered row.
    const QString code = util_->oldValue(r, QStringLiteral("NRO")).toString();
    try {
        if (isLastSupervisor(code)) {
            Messages::fieldError(this, tr("Não pode eliminar o último Super Utilizador ... <Enter>"));
            return;
        }
        util_->cancelRow(r);
        // If the other changes cannot be written, the user is not deleted, because the refresh
        // after the deletion must not meet unsaved rows.
        if (!writeBack())
            return;
        deleteUser(code);   // the user and every grant of it, in one transaction
        // deleteUser() works on the database by code, so the list has to be read again to lose the
        // row.
        util_->refresh();
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
    grid_->setFocus();
}

// Closing first tries to save. If that fails the user chooses between giving up all buffered
// changes and staying on the screen, and Enter means staying.
bool UsersScreen::canClose()
{
    if (writeBack())
        return true;
    if (Messages::ask(this, tr("As alterações não foram gravadas. Abandonar as alterações ?"), Messages::Enter::No)) {
        util_->cancelUpdates();
        return true;
    }
    return false;
}

} // namespace rz::users
