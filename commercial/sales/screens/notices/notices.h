#pragma once
// "Avisos de Lançamento S/ Vendas (Mercado Nacional)": debit and credit notices to
// customers. A number is taken (the header written at once), then the issue date, the customer
// and the payment condition, then the lines (an amount with a designation and a VAT rate). "&Fechar"
// closes the notice, posts it to the customer account when the parameters ask for it, and
// prints it; "&A" takes an existing notice for alteration after a supervisor's authorisation.
#include <functional>
#include <optional>

#include "commercial/sales/rules/notices/notices.h"
#include "commercial/sales/screens/entry/note_screen.h"
#include "shell/rules/form_codes.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace rz::commercial::sales {

class ArticlePicture;
class NoticePicker;
class TableButtons;

class NoticesScreen : public KeyedNoteScreen<NoticeKey, NoticePicker> {
    Q_OBJECT
public:
    // The key of the menu and of the rights.
    static constexpr const char *formCode = forms::notices;

    explicit NoticesScreen(QWidget *parent = nullptr);
    ~NoticesScreen() override;

    // The steps the fields run when they are left; each returns false when it refused.
    void chooseType(const QString &tipdoc) override;   // "4" or "5": a new proposal
    bool acceptNumber();
    bool acceptDate();
    bool acceptCustomer();
    bool acceptPostalCode();
    bool acceptCondition();
    void newLine();
    bool acceptArticle();
    bool acceptVat();
    bool saveLine();           // "GRAVAÇÃO !!! Confirma ?"
    void cancelLine();
    bool deleteLine();         // the current line of the grid
    bool closeNotice();        // "&Fechar"
    void abandonNotice();      // "&C"
    bool deleteNotice();       // "&E"
    bool alterNotice();        // "&A"

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    // Enter in a field whose step placed the focus itself (the article on its designation, the
    // customer on the name) goes no further.
    bool enterHandled(QWidget *from) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void propose();
    QString takeDate();   // the typed issue date taken, or why it is refused
    void setIdle();
    void loadNotice();
    void showLines();
    void writeCustomer();
    NoticeCustomer customerFromFields() const;
    void showCustomer(const NoticeCustomer &c);
    void showConditionText();
    // A field left for another window (a look-up, a message): its step waits for the field's own exit.
    bool leftForAnotherWindow() const;
    void addLookups();
    // A table's screen closed: the parameters read again after the customers' or articles' screen.
    void tableScreenClosed(const QString &form);
    // The picture of the current line's article while the lines have the focus, none otherwise.
    void showLinePicture(bool linesFocused);

    std::unique_ptr<Notices> notices_;
    NoticeParameters params_;
    int serie_ = 0;
    QString tipdoc_ = QStringLiteral("4");
    int proposal_ = 0;
    bool lineOpen_ = false;

    QLineEdit *iseIva_, *tipoFactura_;
    QLabel *rate_;
    QLineEdit *artigo_, *design_, *valor_, *iva_;
    QPushButton *insertLine_, *deleteLine_, *cancelLine_;
    QWidget *customerPanel_, *linePanel_;
    TableButtons *tables_;
    ArticlePicture *picture_;
};

} // namespace rz::commercial::sales
