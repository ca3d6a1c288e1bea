/*
 * Makes the customer or supplier number field and reads a party's name, with the PartyFile value
 * choosing the policy and the table in both cases. The field starts from the shared party policy,
 * whose captions, titles and columns are replaced before it is attached to the edit.
 */
#include "printing_fields.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTableView>

#include "commercial/tables/screens/party_search.h"
#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/ui/grids.h"

namespace rz::treasury::accounts {

QLineEdit *makePartyNumberField(QWidget *parent, const QString &name, PartyFile file, const QString &second,
                                std::function<void()> chosen)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(9);
    e->setMaximumWidth(110);
    // Nine digits at most, so the largest number, 999999999, still fits an int.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), e));
    // The shared searches, under these screens' own titles and captions.
    tables::NumberFieldPolicy p =
        commercial::partyNumberPolicy(file == PartyFile::Customers ? commercial::PartyKind::Customer : commercial::PartyKind::Supplier);
    // Both searches show these columns, so the SELECT set below must go on returning CODIGO and
    // NOME.
    const QList<tables::RefLookupColumn> columns = {{QStringLiteral("CODIGO"), QCoreApplication::translate("ChequeFields", "CÓDIGO")},
                                                    {QStringLiteral("NOME"), QCoreApplication::translate("ChequeFields", "NOME")}};
    const QString table = file == PartyFile::Customers ? QStringLiteral("CLIENTES") : QStringLiteral("FORNECEDORES");
    p.simple.caption = QCoreApplication::translate("ChequeFields", "Procura Simples");
    p.simple.title = p.alphabetical.title = QCoreApplication::translate("ChequeFields", "Procura");
    p.simple.columns = p.alphabetical.columns = columns;
    p.alphabetical.caption = second;
    p.alphabetical.sql = QStringLiteral("SELECT CODIGO, NOME FROM %1 ORDER BY NOME").arg(table);
    // The callback is copied into the handler, which outlives this call, and it may be empty,
    // hence the test before running it.
    tables::PartyNumberField::attach(e, std::move(p), [chosen](tables::PartyNumberField::Search, int) {
        if (chosen)
            chosen();
    });
    return e;
}

QString partyName(PartyFile file, int code)
{
    // Zero stands for no party, so it is answered without a query.
    if (code == 0)
        return {};
    const QString table = file == PartyFile::Customers ? QStringLiteral("CLIENTES") : QStringLiteral("FORNECEDORES");
    return db::scalar(db::club(), QStringLiteral("SELECT NOME FROM %1 WHERE CODIGO = :WCOD").arg(table), {{":WCOD", code}})
        .toString()
        .trimmed();
}


} // namespace rz::treasury::accounts
