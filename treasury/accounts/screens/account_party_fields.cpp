/*
 * Builds the party number field, looks up a party's name, and makes the button and article picture
 * that account screens use. Both party functions turn Side into a commercial::PartyKind, with
 * anything other than Customer taken as Supplier. No state is kept here: widgets belong to the Qt
 * parent passed in, and the picture is worked out afresh from the dataset's current row at each
 * call.
 */
#include "treasury/accounts/screens/account_party_fields.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>

#include "commercial/tables/rules/parties.h"
#include "commercial/tables/screens/party_search.h"
#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/ui/fields.h"
#include "platform/ui/grids.h"
#include "treasury/accounts/rules/reports/consultation.h"
#include "treasury/banks/rules/bank_tables.h"

namespace rz::treasury::accounts {

QLineEdit *partyField(QWidget *parent, const QString &name, Side side, std::function<void(int)> chosen, const QString &byName)
{
    QLineEdit *e = ui::makeDigitsField(parent, name);
    tables::NumberFieldPolicy p =
        commercial::partyNumberPolicy(side == Side::Customer ? commercial::PartyKind::Customer : commercial::PartyKind::Supplier);
    // Without byName the policy keeps the texts, columns and SQL from partyNumberPolicy; with it,
    // only the alphabetical search gets new SQL.
    if (!byName.isEmpty()) {
        // The shared searches, under the cheque and letter screens' own titles and captions.
        const QList<tables::RefLookupColumn> columns = {{QStringLiteral("CODIGO"), QCoreApplication::translate("ChequeFields", "CÓDIGO")},
                                                        {QStringLiteral("NOME"), QCoreApplication::translate("ChequeFields", "NOME")}};
        p.simple.caption = QCoreApplication::translate("ChequeFields", "Procura Simples");
        p.simple.title = p.alphabetical.title = QCoreApplication::translate("ChequeFields", "Procura");
        p.simple.columns = p.alphabetical.columns = columns;
        p.alphabetical.caption = byName;
        p.alphabetical.sql = banktables::partyLookupSql(side == Side::Customer ? QStringLiteral("C") : QStringLiteral("F"));
    }
    // The policy is moved from, so p must not be read after this. The lambda holds its own copy of
    // chosen because it outlives the call, and tests it because calling an empty std::function
    // throws.
    tables::PartyNumberField::attach(e, std::move(p), [chosen](tables::PartyNumberField::Search, int codigo) {
        if (chosen)
            chosen(codigo);
    });
    return e;
}

QString partyName(Side side, int code)
{
    if (code == 0)
        return {};
    const auto party = commercial::findParty(side == Side::Customer ? commercial::PartyKind::Customer : commercial::PartyKind::Supplier, code);
    return party ? party->nome : QString();
}


QPushButton *reportButton(QWidget *parent, const QString &name, const QString &text, const QString &hint)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

void showArticlePicture(QLabel *picture, const Dataset *articles)
{
    if (!picture)
        return;
    // Cleared before the later returns, so an article without a picture does not keep showing the
    // previous one.
    picture->clear();
    if (!articles->isOpen() || articles->current() < 0)
        return;
    const QString path = articlePicturePath(articles->value(QStringLiteral("ARTIGO")).toString().trimmed());
    QPixmap pix;
    // Proportions are kept: a 400x200 image in a 100x100 label becomes 100x50.
    if (!path.isEmpty() && pix.load(path))
        picture->setPixmap(pix.scaled(picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace rz::treasury::accounts
