#pragma once
// "Guias de Remessa e Transporte": delivery and transport notes. The type and the date
// open a note (its number taken then), the header's two pages take the customer and the delivery
// conditions, the lines take articles (by code or bar code) with their warehouse and quantity, or
// free text. "Fech" closes the note and prints it; "&A" takes an existing note for alteration
// after a supervisor's authorisation; "&C" abandons a new note; "&E" deletes the open note.
#include <functional>
#include <memory>
#include <optional>

#include "commercial/sales/rules/notes/delivery_notes.h"
#include "commercial/sales/rules/notes/note_lines.h"
#include "commercial/sales/screens/entry/note_screen.h"
#include "shell/rules/form_codes.h"

class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace rz::commercial::sales {

class TableButtons;
class DeliveryNotePicker;
class DeliveryNoteHeaderPages;
class NoteLineEditor;

// The frame of the notes screen: the type, number and date that open a note, the table buttons,
// the note's buttons (close and print, alter, delete, abandon), the grants, and the focus handed
// from the header pages (DeliveryNoteHeaderPages) to the lines (NoteLineEditor) and back.
class DeliveryNotesScreen : public KeyedNoteScreen<NoteKey, DeliveryNotePicker> {
    Q_OBJECT
public:
    // The key of the menu and of the rights.
    static constexpr const char *formCode = forms::deliveryNotes;

    explicit DeliveryNotesScreen(QWidget *parent = nullptr);
    ~DeliveryNotesScreen() override;

    // The steps the fields run when they are left; each returns false when it refused.
    void chooseType(const QString &tipdoc) override;   // "1" or "2": a new proposal
    bool acceptDate();                        // opens the note
    bool acceptCustomer();
    bool acceptPostalCode();
    bool acceptCondition();
    void useCustomerAddress();                // "Morada do Cliente"
    // The line steps (the line editor's), with the grant to insert.
    void newLine();                           // "Ins"
    bool acceptBarcode();
    bool acceptArticle();
    bool acceptWarehouse();
    // The article searches of the bar-code and article fields' pop-up menu.
    void searchArticle(int order);
    bool saveLine();                          // "GRAVAÇÃO !!! Confirma ?"
    bool alterLine();                         // "Alt" on the current row
    void cancelLine();                        // "Can"
    bool deleteLine();                        // "Eli" on the current row
    bool closeNote();                         // "Fech"
    bool cancelNote();                        // "&C"
    bool deleteNote();                        // "&E"
    bool alterNote();                         // "&A"

    QLineEdit *field(const char *name) const;

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;

private:
    // A date typed dd/mm/yyyy (invalid otherwise).
    static QDate typedDate(const QString &t);
    // The form's parts, in the order Enter takes them: the type, number and date; the header
    // pages; the lines with the article's stock and picture; the line's fields; the buttons.
    QWidget *createHeadRow();
    void createHeaderPages();
    QLayout *createLinesArea();
    QLayout *createButtons();
    // The steps the fields run as they are left, and the line buttons.
    void connectSteps();
    void addLookups();
    void propose();
    void setIdle();
    void showNote();
    // Enter goes no further after a step placed the focus; on the second observation line it goes
    // on to the delivery conditions, on the departure time to the lines.
    bool enterHandled(QWidget *from) override;
    // Enter on the departure time: the header pages close and the lines grid takes the focus.
    void toLines();
    NoteHeader headerFromFields() const;
    // The customer's price column (1 to 4) for the article prices; empty when the customer is gone.
    QString priceColumnOf(int clinro) const;
    void showHeader(const NoteHeader &h);
    // The open note's total quantity as stored (empty without a note).
    void showTotal();
    bool writeHeader();
    // A line open (its fields take the keys) or none (the grid and the buttons do).
    void lineFieldsEnabled(bool on);
    // After a table's screen opened from the note: the parameters are located again (after the
    // customers or the articles) and the current article's stock shown again.
    void tableScreenClosed(const QString &form);

    std::unique_ptr<DeliveryNotes> notes_;
    std::unique_ptr<NoteLines> lineRules_;
    NoteUser user_;
    QString tipdoc_ = QStringLiteral("1");
    std::optional<NoteHeader> opened_;   // an altered note as it was picked
    QString codprc_ = QStringLiteral("1");

    DeliveryNoteHeaderPages *pages_;
    NoteLineEditor *editor_;
    QPushButton *insLine_, *altLine_, *eliLine_, *canLine_;
    TableButtons *tables_;
    QLineEdit *totQtd_ = nullptr;
};

} // namespace rz::commercial::sales
