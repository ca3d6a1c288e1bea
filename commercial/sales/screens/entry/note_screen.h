#pragma once
// The design the delivery and transport notes (DeliveryNotesScreen) and the debit and credit notices
// (NoticesScreen) share: the type, number and date at the top, the customer block, the lines grid, the
// document buttons ("Fechar", "&A", "&E", "&C", "Terminar"), the alteration authorised by a
// supervisor and taken through the kind's picker, and a screen that will not close while a document
// is open. Each kind lays out its own fields and keeps its own steps; the pieces are built here in
// the order the kind calls them, so that each keeps its focus order.
#include <functional>
#include <optional>

#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "platform/ui/screen.h"

class QComboBox;
class QGridLayout;
class QHBoxLayout;

namespace rz::commercial::sales {

class NoteScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    ~NoteScreen() override;

    QTableWidget *linesGrid() const { return lines_; }

    // A named field of the form.
    static QLineEdit *box(QWidget *parent, const char *name, int maxLength, int width = 0);
    // An address of two lines and a postal code with its locality, `span` columns wide.
    static void addAddressRows(QGridLayout *g, QWidget *panel, int &r, QLineEdit *line1, QLineEdit *line2, QLineEdit *codpostal,
                               QLabel *locality, int span);
    // The locality of a postal code (null when there is none).
    static QString locality(const QString &codpostal);

    // Tests answer the supervisor's authorisation of an alteration (the supervisor's code, or
    // nothing) instead of a user.
    static inline std::function<std::optional<QString>(QWidget *)> authorise;

protected:
    explicit NoteScreen(QWidget *parent);

    // Whether a note is open: the screen does not close then ("FECHE PRIMEIRO O DOCUMENTO").
    virtual bool noteOpen() const = 0;
    // A type chosen in the type box: a new proposal.
    virtual void chooseType(const QString &tipdoc) = 0;
    bool canClose() override;

    // The type box with the kind's two types (their names and codes), the number and the date fields.
    void createHead(const QString &firstName, const QString &first, const QString &secondName, const QString &second);
    // The type shown without running its step: the first (false) or the second type (true).
    void showType(bool second);
    // The customer's fields from the number to the tax number, on `panel` (the name as wide as the
    // customer file's and the header's column: a name is never cut); then the payment condition
    // with its description, which a kind may create after fields of its own.
    void createCustomerFields(QWidget *panel);
    void createConditionFields(QWidget *panel);
    // The rows of the customer's number and name, address, postal code and tax number, from row `r`
    // on (left on the next free row); the payment condition's row likewise.
    void addCustomerRows(QGridLayout *g, QWidget *panel, int &r);
    void addConditionRow(QGridLayout *g, QWidget *panel, int &r);
    void createLinesGrid();
    // "Fechar" (its caption given), "&A", "&E", "&C" after the buttons `before`, then "Terminar" at
    // the far end of the row; the first four run the kind's steps.
    struct DocumentSteps {
        std::function<void()> close, alter, remove, cancel;
    };
    void addDocumentButtons(QHBoxLayout *row, const QString &closeCaption, const DocumentSteps &steps, const QList<QPushButton *> &before = {});
    // The grants of the kind's program: inserting shows the new-line and cancel-line buttons,
    // deleting the delete buttons.
    void readNoteGrants(const char *program, QPushButton *insertLine, QPushButton *cancelLine, QPushButton *deleteLine);
    // The document buttons while a note is open ("&C", "&E" with its grant; "&A" hidden) or
    // while none is ("&A" alone).
    void showDocumentButtons(bool open);
    // A note taken for alteration at the top: its type and date shown, neither of them nor the
    // customer's number and name to be changed; the document buttons of an open note.
    void showAlteredHead(bool secondType, int docnro, const QDate &datemi);
    // No note open: the type and the date wait for a new one, the customer's number and name may
    // be typed again, the lines and the customer's captions are empty, the document buttons those
    // of no note.
    void showNoNote();

    // The customer block shown from, or written into, a kind's header.
    template <class Customer>
    void showCustomerFields(const Customer &c);
    template <class Customer>
    void readCustomerFields(Customer &c) const;
    // The supervisor who authorises an alteration: the signed-in user when a supervisor, else one
    // who signs in with code and password (a test's `authorise` in place of the dialog). Nothing
    // when none did or the database failed (shown).
    std::optional<QString> authoriseAlteration(const std::function<bool()> &signedInSupervisor);
    // A note taken for alteration: authorised by a supervisor, then chosen in the kind's picker
    // (over `rules`, the user's series, opening on the type shown; a test's `answer` in place of
    // the dialog). No key when no supervisor authorised it, or when the picker was left ("Sair").
    template <class Key>
    struct Alteration {
        std::optional<Key> key;
        QString authorisedBy;
        bool pickerLeft = false;
    };
    template <class Picker, class Rules, class Key>
    Alteration<Key> pickForAlteration(Rules &rules, int serie, const QString &tipdoc, const std::function<bool()> &signedInSupervisor,
                                      const std::function<std::optional<Key>(Picker &)> &answer)
    {
        Alteration<Key> a;
        const auto by = authoriseAlteration(signedInSupervisor);
        if (!by)
            return a;
        Picker picker(rules, serie, mayInsert_, this);
        picker.setType(tipdoc);
        if (answer)
            a.key = answer(picker);
        else if (picker.exec() == QDialog::Accepted)
            a.key = picker.chosen();
        a.authorisedBy = *by;
        a.pickerLeft = !a.key;
        return a;
    }

    // Enter in a field: the field's step may have placed the focus itself (focusTo, or the kind's
    // own test in enterHandled), and Enter then goes no further; otherwise it moves on as on every
    // screen. watchEnter has the form's fields report their Enter (once the form is built).
    void watchEnter();
    void focusTo(QWidget *w);
    virtual bool enterHandled(QWidget *from) = 0;
    bool focusPlaced() const { return focusPlaced_; }
    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

    // Runs a step's database work: a database or sales refusal is shown and gives false (a sales
    // refusal beeps first with `beepRefusal`).
    bool attempt(const std::function<void()> &work, bool beepRefusal = false);
    void failed(const QString &message);
    // The screen ends as soon as the current event is done (its opening refused).
    void closeSoon();

    QComboBox *type_ = nullptr;
    QLineEdit *number_ = nullptr, *date_ = nullptr;
    QLineEdit *cliNro_ = nullptr, *cliNom_ = nullptr, *morada1_ = nullptr, *morada2_ = nullptr, *codPostal_ = nullptr, *sigla_ = nullptr,
              *nif_ = nullptr, *cndpgt_ = nullptr;
    QLabel *localidade_ = nullptr, *cndpgtDesc_ = nullptr;
    QTableWidget *lines_ = nullptr;
    QPushButton *fechar_ = nullptr, *manut_ = nullptr, *delete_ = nullptr, *cancel_ = nullptr, *terminar_ = nullptr;
    bool mayInsert_ = false, mayDelete_ = false;

private:
    QPointer<QWidget> enterFrom_;   // the field Enter was pressed in
    bool focusPlaced_ = false;      // a step placed the focus since
};

// A kind's screen over its note key and its picker: the note open (none while a new one is
// proposed), whether it is new or taken for alteration and the supervisor who authorised that.
template <class Key, class Picker>
class KeyedNoteScreen : public NoteScreen {
public:
    // Tests answer the kind's picker (the note chosen, or nothing) instead of a user.
    static inline std::function<std::optional<Key>(Picker &)> pick;

protected:
    using NoteScreen::NoteScreen;
    bool noteOpen() const override { return key_.has_value(); }
    template <class Rules>
    Alteration<Key> pickForAlteration(Rules &rules, int serie, const QString &tipdoc, const std::function<bool()> &signedInSupervisor)
    {
        return NoteScreen::pickForAlteration<Picker>(rules, serie, tipdoc, signedInSupervisor, pick);
    }
    // No note open (showNoNote); the kind clears its own fields.
    void forgetNote()
    {
        key_.reset();
        isNew_ = false;
        authorisedBy_.clear();
        showNoNote();
    }

    std::optional<Key> key_;
    bool isNew_ = false;
    QString authorisedBy_;
};

template <class Customer>
void NoteScreen::showCustomerFields(const Customer &c)
{
    cliNro_->setText(c.clinro ? QString::number(c.clinro) : QString());
    cliNom_->setText(c.clinom);
    morada1_->setText(c.morada1);
    morada2_->setText(c.morada2);
    codPostal_->setText(c.codpostal.trimmed());
    localidade_->setText(locality(c.codpostal.trimmed()));
    sigla_->setText(c.sigla.trimmed());
    nif_->setText(c.nif.trimmed());
    cndpgt_->setText(c.cndpgt ? QString::number(c.cndpgt) : QString());
}

template <class Customer>
void NoteScreen::readCustomerFields(Customer &c) const
{
    c.clinro = cliNro_->text().trimmed().toInt();
    c.clinom = cliNom_->text();
    c.morada1 = morada1_->text();
    c.morada2 = morada2_->text();
    c.codpostal = codPostal_->text().trimmed();
    c.sigla = sigla_->text().trimmed();
    c.nif = nif_->text().trimmed();
    c.cndpgt = cndpgt_->text().trimmed().toInt();
}

} // namespace rz::commercial::sales
