/*
 * Builds the policy a customer or supplier number field runs on: one search listed by number, one
 * by name, and a function that turns a number into a name. Attaching hands this policy and the
 * caller's callback to the shared field, which does the rest.
 */
#include "party_search.h"

#include "commercial/tables/rules/lookup_lists.h"

#include <QCoreApplication>

namespace rz::commercial {

tables::NumberFieldPolicy partyNumberPolicy(PartyKind kind)
{
    const bool supplier = kind == PartyKind::Supplier;
    const QString number = supplier ? QCoreApplication::translate("PartySearch", "Forn. Nº") : QCoreApplication::translate("PartySearch", "Cliente Nº");
    const QString name = supplier ? QCoreApplication::translate("PartySearch", "Nome do Fornecedor") : QCoreApplication::translate("PartySearch", "Nome do Cliente");
    const QString title = QCoreApplication::translate("PartySearch", "Localizar");
    tables::NumberFieldPolicy p;
    p.simple = {QCoreApplication::translate("PartySearch", "Procura Simples"), QStringLiteral("ProcuraSimples"), title,
                lookups::partiesByNumber(kind),
                {{QStringLiteral("CODIGO"), number}, {QStringLiteral("NOME"), name}}};
    // The columns are swapped against the simple search, so the name being searched comes first.
    p.alphabetical = {QCoreApplication::translate("PartySearch", "Procura Alfabética"), QStringLiteral("ProcuraAlfabetica"), title,
                      lookups::partiesByName(kind),
                      {{QStringLiteral("NOME"), name}, {QStringLiteral("CODIGO"), number}}};
    p.toolTip = supplier ? QCoreApplication::translate("PartySearch", "Tecla <Ins> Seleccionar Fornecedor")
                         : QCoreApplication::translate("PartySearch", "Tecla <Ins> Seleccionar Cliente");
    // Captures the kind by value, so the function may outlive this call. It gives nullopt when
    // findParty finds nobody with this number, which keeps that apart from a party with an empty
    // name.
    p.name = [kind](int n) -> std::optional<QString> {
        if (const auto party = findParty(kind, n))
            return party->nome;
        return std::nullopt;
    };
    return p;
}

tables::PartyNumberField *addPartySearches(QLineEdit *field, PartyKind kind, std::function<void(PartySearch, int)> chosen)
{
    return tables::PartyNumberField::attach(field, partyNumberPolicy(kind), std::move(chosen));
}

} // namespace rz::commercial
