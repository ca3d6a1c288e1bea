#pragma once
// The header of a sales document on three pages: " Inform.Cliente " (the customer's number fills
// its particulars), " Condições Venda " (VAT exemption, price code, discounts, payment condition,
// bank, observations, sale of fixed assets) and " Cond.Entrega " (loading and delivery places,
// the delivery address, F1 taking the customer's, the shipping method, the vehicle, the departure
// time). Each field is checked as it is left (the checks are the screen's field checks); leaving
// the customer's tax number goes on to the conditions, the last condition to the delivery, and
// the departure time ends the header (`headerDone`).
#include <functional>
#include <utility>

#include <QList>
#include <QTabWidget>

#include "commercial/sales/rules/documents/documents.h"

class QLabel;
class QLineEdit;

namespace rz::ui {
class Screen;
}

namespace rz::commercial::sales {

class SalesHeaderPages : public QTabWidget {
    Q_OBJECT
public:
    struct Host {
        std::function<bool()> documentOpen;
        std::function<bool()> altered;     // the document was opened for alteration
        std::function<bool()> typingHeader;   // the header is being typed (not yet the lines)
    };
    // What a new line takes from the header.
    struct LineTerms {
        int codprc = 0;   // the price column, 1 to 4 (else none)
        bool vatExempt = false;
        double desfix = 0;   // the fixed discount as typed
    };
    SalesHeaderPages(ui::Screen *screen, Host host);

    // Every field and caption empty, no delivery address taken from the customer.
    void clear();
    // The pages of an open document: an altered one keeps its customer, VAT exemption and
    // discounts; the focus on the customer's number (a new one) or address (an altered one).
    void lockCustomer(bool altered);
    void focusFirst(bool altered);
    void showHeader(const HeaderFields &f);
    void readInto(HeaderFields &f) const;
    LineTerms lineTerms() const;
    // The fields the header stores checked again as a save or a close stores them: the first one
    // whose value its check refuses is shown on its page and refused there as leaving it refuses
    // it (its message, the focus back to it). That field, or null when every value may be stored.
    QLineEdit *refusedField();
    int customer() const;

signals:
    void headerDone();

private:
    void build();
    void addCustomerChecks(ui::Screen *screen);
    void addConditionChecks(ui::Screen *screen);
    void addDeliveryChecks(ui::Screen *screen);
    void addLookups();
    // What the checks refuse, without what they fill in beside the field.
    QString yesNoRefusal(QLineEdit *field, const QString &message);
    QString iseIvaRefusal();
    QString tipoFacturaRefusal();
    QString codPrcRefusal() const;
    QString codDesRefusal() const;
    QString bancoRefusal() const;
    QString locCargaRefusal() const;
    static QString conditionMessage();
    static QString locDescargaMessage();
    struct StoredCheck {
        QLineEdit *field;
        int page;
        std::function<QString()> refusal;
    };
    QList<StoredCheck> storedChecks();
    void addCustomerAddressKeys();
    void refreshDescriptions();   // the second page's descriptions from the header's codes
    // The header's fields that hold a text of the header as it is, and those that hold a code
    // (shown empty for 0): both ways through one list.
    QList<std::pair<QLineEdit *, QString HeaderFields::*>> headerTexts() const;
    QList<std::pair<QLineEdit *, int HeaderFields::*>> headerCodes() const;

    Host host_;
    ui::Screen *screen_ = nullptr;
    bool deliveryFromCustomer_ = false;   // "Morada do Cliente" on the delivery place of this document
    int filledCustomer_ = 0;  // the customer whose particulars the header holds
    QLineEdit *cliNro_ = nullptr, *cliNom_ = nullptr, *morada1_ = nullptr, *morada2_ = nullptr, *codPostal_ = nullptr,
              *sigla_ = nullptr, *nif_ = nullptr;
    QLabel *localidade_ = nullptr;
    QLineEdit *iseIva_ = nullptr, *codPrc_ = nullptr, *codDes_ = nullptr, *desFix_ = nullptr, *cndPgt_ = nullptr, *banco_ = nullptr,
              *observ1_ = nullptr, *observ2_ = nullptr, *tipoFactura_ = nullptr;
    QLabel *codDesName_ = nullptr, *cndPgtName_ = nullptr, *bancoName_ = nullptr;
    QLineEdit *locCarga_ = nullptr, *locDescarga_ = nullptr, *ldMorada1_ = nullptr, *ldMorada2_ = nullptr, *ldCodPostal_ = nullptr,
              *metExpedicao_ = nullptr, *viatura_ = nullptr, *horaSaida_ = nullptr;
    QLabel *locCargaName_ = nullptr, *locDescargaName_ = nullptr, *ldLocalidade_ = nullptr;
};

} // namespace rz::commercial::sales
