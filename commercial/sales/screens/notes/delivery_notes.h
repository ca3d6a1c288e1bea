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
class QListWidget;
class QPushButton;
class QTabWidget;

namespace rz::commercial::sales {

class TableButtons;
class DeliveryNotePicker;

class DeliveryNotesScreen : public KeyedNoteScreen<NoteKey, DeliveryNotePicker> {
    Q_OBJECT
public:
    // The key of the menu and of the rights.
    static constexpr const char *formCode = forms::deliveryNotes;

    explicit DeliveryNotesScreen(QWidget *parent = nullptr);
    ~DeliveryNotesScreen() override;

    // Tests answer a choice among articles of one bar code instead of a user.
    static inline std::function<QString(const QList<NoteArticle> &)> chooseArticle;

    std::optional<NoteKey> openNote() const { return key_; }
    bool isNewNote() const { return isNew_; }
    QString authorisedBy() const { return authorisedBy_; }

    // The steps the fields run when they are left; each returns false when it refused.
    void chooseType(const QString &tipdoc) override;   // "1" or "2": a new proposal
    bool acceptDate();                        // opens the note
    bool acceptCustomer();
    bool acceptPostalCode();
    bool acceptCondition();
    bool acceptDiscount();
    bool acceptLoadingPlace();
    bool acceptDeliveryPlace();
    void useCustomerAddress();                // "Morada do Cliente"
    void newLine();                           // "Ins"
    bool acceptBarcode();
    bool acceptArticle();
    bool acceptWarehouse();
    // The article searches of the bar-code and article fields' pop-up menu.
    void searchArticle(int order) { searchArticle(order, true); }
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
    // A date typed dd/mm/yyyy (invalid otherwise) and a typed number (0 when none).
    static QDate typedDate(const QString &t);
    static double number(const QLineEdit *e);
    // The form's parts, in the order Enter takes them: the type, number and date; the
    // identification page (customer, payment condition, discount, observations); the delivery
    // conditions; the lines with the article's stock and picture; the line's fields; the buttons.
    QWidget *createHeadRow();
    QWidget *createIdentificationPage();
    QWidget *createDeliveryPage();
    QLayout *createLinesArea();
    void createLinePanel();
    QLayout *createButtons();
    // The steps the fields run as they are left, and the line buttons.
    void connectSteps();
    void propose();
    void setIdle();
    void showNote();
    void showLines();
    void showStock(const QString &artigo);
    void showPicture(const QString &artigo);
    // Enter goes no further after a step placed the focus; on the second observation line it goes
    // on to the delivery conditions, on the departure time to the lines.
    bool enterHandled(QWidget *from) override;
    // Enter on the departure time: the header pages close and the lines grid takes the focus.
    void toLines();
    NoteHeader headerFromFields() const;
    // The customer's price column (1 to 4) for the article prices; empty when the customer is gone.
    QString priceColumnOf(int clinro) const;
    void showHeader(const NoteHeader &h);
    bool writeHeader();
    void lineFieldsEnabled(bool on);
    void addLookups();
    // "Busca por Artigo" (0), "Busca por Codigo Barras" (1), "Busca por Designação" (2).
    void searchArticle(int order, bool fromArticleField);
    // After a table's screen opened from the note: the parameters are located again (after the
    // customers or the articles) and the current article's stock shown again.
    void tableScreenClosed(const QString &form);

    std::unique_ptr<DeliveryNotes> notes_;
    std::unique_ptr<NoteLines> lineRules_;
    NoteUser user_;
    QString tipdoc_ = QStringLiteral("1");
    std::optional<NoteHeader> opened_;   // an altered note as it was picked
    QString codprc_ = QStringLiteral("1");
    enum class LineMode { None, New, Alter } lineMode_ = LineMode::None;
    int lineDetail_ = 0;
    int lastWarehouse_ = 0;
    Money8 alterPrice_;
    QString tipoArtigo_;

    QTabWidget *pages_;
    QLineEdit *coddes_, *desfix_, *observ1_, *observ2_;
    QLineEdit *localCarga_, *localDescarga_, *descMorada1_, *descMorada2_, *descCodPostal_, *metExp_, *viatura_, *dataSaida_, *horaSaida_;
    QLabel *coddesDesc_, *cargaDesc_, *descargaDesc_, *descLocalidade_;
    QLineEdit *codBarras_, *artigo_, *armazem_, *design_, *quantid_, *unvend_, *preco_, *lineCoddes_, *prcdesc_;
    QListWidget *stock_;
    QWidget *stockBox_;
    QLabel *stockTotal_, *picture_;
    QPushButton *insLine_, *altLine_, *eliLine_, *canLine_, *customerAddress_;
    QWidget *linePanel_;
    TableButtons *tables_;
};

} // namespace rz::commercial::sales
