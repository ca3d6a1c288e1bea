#pragma once
// The header of a delivery note on its two pages: "Identificação" (the customer block and the
// payment condition, which the screen lays on it, then the discount code, the fixed discount and
// the observations) and "Condições de Entrega" (loading and delivery places, the delivery address,
// the shipping method, the vehicle, the departure date and time). Each coded field is checked as
// it is left while a note is open; "Morada do Cliente" is asked of the screen
// (`customerAddressAsked`), which holds the customer's address.
#include <functional>

#include <QTabWidget>

#include "commercial/sales/rules/notes/delivery_notes.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rz::commercial::sales {

class DeliveryNoteHeaderPages : public QTabWidget {
    Q_OBJECT
public:
    struct Host {
        // Lays the customer block from row `r` of the first page on (r left on the next free row).
        std::function<void(QWidget *page, QGridLayout *g, int &r)> customerRows;
        std::function<bool()> noteOpen;
        std::function<int()> customer;   // the customer's number typed, for its delivery places
        std::function<void(QWidget *)> focusTo;
    };
    DeliveryNoteHeaderPages(Host host, QWidget *screen);

    // Every field and caption empty.
    void clear();
    // A new note: its departure now.
    void proposeDeparture();
    // The pages' fields read into, or shown from, a note's header.
    void readInto(NoteHeader &h) const;
    void showHeader(const NoteHeader &h);
    double fixedDiscount() const;

    bool acceptDiscount();
    bool acceptLoadingPlace();
    bool acceptDeliveryPlace();
    // Enter on the last observation line goes on to the delivery conditions; on the departure time
    // the header is done.
    bool isLastObservation(const QWidget *w) const;
    bool isDepartureTime(const QWidget *w) const;
    void toDelivery();
    // The departure time typed is a time (or empty); otherwise said, and the focus kept on it.
    bool departureTimeValid();
    void focusShipping();

signals:
    void customerAddressAsked();   // "Morada do Cliente"

private:
    QWidget *createIdentificationPage();
    QWidget *createDeliveryPage();
    void connectSteps();
    void addLookups();
    static QDate typedDate(const QString &t);

    Host host_;
    QLineEdit *coddes_, *desfix_, *observ1_, *observ2_;
    QLineEdit *localCarga_, *localDescarga_, *descMorada1_, *descMorada2_, *descCodPostal_, *metExp_, *viatura_, *dataSaida_, *horaSaida_;
    QLabel *coddesDesc_, *cargaDesc_, *descargaDesc_, *descLocalidade_;
    QPushButton *customerAddress_;
};

} // namespace rz::commercial::sales
