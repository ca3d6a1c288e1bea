#pragma once
// The bank screen's page A, "Identificação": the bank's agency, address, postal code (with the
// place it names and a button that opens the postal codes), telephones, fax and reconciled
// balance, bound to the screen's bank row.
#include <QList>
#include <QWidget>

class QLabel;
class QToolButton;

namespace rz::ui {
class Binder;
}

namespace rz::treasury {

class BankIdentificationPage : public QWidget {
    Q_OBJECT
public:
    // binder: the screen's binder of the bank's fields.
    BankIdentificationPage(QWidget *screen, rz::ui::Binder *binder, QWidget *parent = nullptr);

    // The place of a postal code (locality, district, area, country), blank for none.
    void showPostalCode(const QString &code);
    // The postal codes' button follows the grant of their table.
    void setPostalCodesAllowed(bool on);

private:
    QWidget *screen_;
    QList<QLabel *> postalLabels_;
    QToolButton *botCodPostal_ = nullptr;
};

} // namespace rz::treasury
