#pragma once
// Base of every screen: the life cycle (on first activation: language, grants, datasets, field
// checks; on close: checks off, datasets closed), Enter moving to the next control, and field
// checks run when the focus leaves a field (beep, message, focus back).
#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <functional>

namespace rz {
class Dataset;
}
class QAbstractButton;
class QScreen;
// The widgets screens keep pointers to, declared once for the screens' headers.
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace rz::ui {

class Screen : public QDialog {
    Q_OBJECT
public:
    explicit Screen(QWidget *parent = nullptr);

    // A check of one field: returns the message to show, empty when the value is good.
    using FieldCheck = std::function<QString()>;
    void addFieldCheck(QWidget *field, FieldCheck check);
    // Runs a field's check now (as leaving it would); true when it passes.
    bool checkField(QWidget *field);
    // Field checks are attached by enableEvents and detached by disableEvents.
    void setFieldChecksEnabled(bool on) { checksOn_ = on; }
    bool fieldChecksEnabled() const { return checksOn_; }
    // Widgets that may take the focus without the field being checked (Cancel, Close).
    static void skipChecksOnFocus(QWidget *w);
    // A list Enter leaves for the next control, as it leaves a field (a list of records whose
    // fields follow it); Enter on any other list or text box stays in it.
    static void enterLeaves(QWidget *list);

    // Editing that starts when a list is left for the fields: a field the user clicked into keeps
    // the focus (typing goes where the user clicked); any other move (keys, code) puts the focus
    // on `first`, now and once more after pending events.
    void editFrom(QWidget *first, Qt::FocusReason reason);
    // While the checks of a field being left run: where the focus goes (the next field, the list,
    // the control clicked into), else null; and the field clicked into when a mouse click leaves it.
    QWidget *leavingFor() const { return leavingFor_; }
    QWidget *clickTarget() const { return clickTarget_; }
    // True while such a check runs and nothing was refused so far (no message, no beep).
    bool nothingRefused() const;
    // True while the checks of a field a click leaves run and moving the focus to `w` would take
    // it from the field clicked into although nothing was refused: a check that moves on as the
    // user goes along leaves the focus where the user clicked (rz::ui::focusLater asks this).
    bool keepsClick(const QWidget *w) const;
    // A control that takes what is typed or chosen (not a button, not read-only), inside this screen.
    bool isField(const QWidget *w) const;

    // Also takes the return from another program as a reactivation (see reactivated()).
    void reactivateAfterOtherProgram();

    // Buttons beside a field that open the tables its check looks in (postal codes, families):
    // they act while a field refuses its value. Taking the focus from a refused field does not
    // run its check; the click acts and the focus goes back to the field, whose check runs again
    // when it is left. Leaving the button for any other control runs the skipped check first.
    void actsWhileRefused(QAbstractButton *button);

    // Room a screen may take on the monitor it shows on: the monitor's free area less the window
    // frame and title. On its first showing a screen larger than that is made to fit; a layout
    // that cannot shrink so far is put in a scroll area ("ScreenScroll").
    static QSize roomOn(const QScreen *screen);
    static QSize windowChrome() { return {16, 48}; }

    // The grant to alter (ALTERAR). Without it, rows that exist already are read-only: the
    // screen's editable datasets refuse changes to them (Dataset::setExistingRowsReadOnly), their
    // grid cells are not editable and their controls are read-only (or disabled) while such a
    // row is current; a new row stays editable until it is saved. A dataset bound to controls
    // through a rz::ui::Binder owned by the screen is an editable dataset without more ado;
    // other datasets the screen edits, and controls that write into one by code, are declared
    // with addEditable. The shared grant helper rz::rights::DisableAcessosBotoes sets the grant.
    void setMayAlter(bool on);
    bool mayAlter() const { return mayAlter_; }
    void addEditable(Dataset *ds, const QList<QWidget *> &controls = {});

    // The order Enter and Tab take through `fields`, as the screen's form lists them, whatever
    // the order they were made in (a date field made before the fields above it).
    static void setFieldOrder(const QList<QWidget *> &fields);
    // A group of fields that ends typed work (a document line, a document's amounts): Enter on
    // the last of them that can take the focus runs its check and then `finish` (the save, which
    // asks its question), and the focus stays in the group unless the save moves it. Enter
    // never carries typed work on from the group to the buttons after it (a "Cancelar").
    void endsOnEnter(const QList<QWidget *> &fields, std::function<void()> finish = {});

protected:
    // Life cycle, in this order on the first activation.
    virtual void setLanguage() {}
    virtual void readGrants() {}
    virtual void openDatasets() {}
    virtual void enableEvents() { setFieldChecksEnabled(true); }
    // The return to this screen from another screen of the program (a table screen opened from
    // here, the screen it was opened from): every activation after the first that follows the
    // activation of another rz::ui::Screen. Coming back from a message, a question, a lookup or
    // a preview this screen opened is no return from another screen: nothing runs, and what the
    // user typed stays as it is. Nor is coming back from another program, unless the screen asks
    // for it (reactivateAfterOtherProgram).
    virtual void reactivated() {}
    // On close.
    virtual void disableEvents() { setFieldChecksEnabled(false); }
    virtual void closeDatasets() {}
    // Asked before closing; false keeps the screen open.
    virtual bool canClose() { return true; }

    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void done(int r) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    bool event(QEvent *e) override;

private:
    struct Editable {
        QPointer<Dataset> ds;
        QList<QPointer<QWidget>> controls;
    };
    void activate();
    // On the first showing: the focus on the field the screen gave it (else its first field) and
    // Tab from there through every field before the buttons.
    void openOnField();
    void fitToScreen();
    void applyAlterGrant();
    void updateAlterControls();
    bool mayAlter_ = true;
    QList<Editable> declared_;
    QList<Editable> editables_;
    QList<QPointer<Dataset>> watched_;
    QList<QPointer<Dataset>> guarded_;
    bool closing_ = false;
    bool openedOnField_ = false;
    bool checksOn_ = false;
    bool inCheck_ = false;
    int activations_ = 0;
    quint64 seenScreens_ = 0;     // the activations of screens of the program, at this one's last
    bool otherProgram_ = false;   // the program was left since this screen was last active
    QHash<QWidget *, FieldCheck> checks_;
    QPointer<QWidget> skipped_;   // the field a refused-value button took the focus from
    struct EnterGroup {
        QList<QPointer<QWidget>> fields;
        std::function<void()> finish;
    };
    QList<EnterGroup> enterGroups_;
    bool endGroupOnEnter(QWidget *focused);
    // Enter on `focused`: a button is pressed, a grid or a text box keeps it, a field moves on.
    void enterOn(QWidget *focused);
    QPointer<QWidget> leavingFor_;
    QPointer<QWidget> clickTarget_;
    QPointer<QWidget> leaving_;     // the field being left
    // The field Enter or Tab took the focus to once the check of the field left passed, until a
    // key reaches it or it is left.
    QPointer<QWidget> passing_;
    int raisedAtLeave_ = -1;        // messages raised when its checks began
};

} // namespace rz::ui
