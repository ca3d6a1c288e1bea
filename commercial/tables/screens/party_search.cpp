#include "party_search.h"

#include <QCoreApplication>

namespace rz::commercial {

tables::NumberFieldPolicy partyNumberPolicy(PartyKind kind)
{
    const bool supplier = kind == PartyKind::Supplier;
    const QString number = supplier ? QCoreApplication::translate("PartySearch", "Forn. Nº") : QCoreApplication::translate("PartySearch", "Cliente Nº");
    const QString name = supplier ? QCoreApplication::translate("PartySearch", "Nome do Fornecedor") : QCoreApplication::translate("PartySearch", "Nome do Cliente");
    const QString table = supplier ? QStringLiteral("FORNECEDORES") : QStringLiteral("CLIENTES");
    const QString title = QCoreApplication::translate("PartySearch", "Localizar");
    tables::NumberFieldPolicy p;
    // The table name is one of two fixed words, never typed text.
    p.simple = {QCoreApplication::translate("PartySearch", "Procura Simples"), QStringLiteral("ProcuraSimples"), title,
                QStringLiteral("SELECT CODIGO, NOME FROM %1 ORDER BY CODIGO").arg(table),
                {{QStringLiteral("CODIGO"), number}, {QStringLiteral("NOME"), name}}};
    p.alphabetical = {QCoreApplication::translate("PartySearch", "Procura Alfabética"), QStringLiteral("ProcuraAlfabetica"), title,
                      QStringLiteral("SELECT NOME, CODIGO FROM %1 ORDER BY NOME, CODIGO").arg(table),
                      {{QStringLiteral("NOME"), name}, {QStringLiteral("CODIGO"), number}}};
    p.toolTip = supplier ? QCoreApplication::translate("PartySearch", "Tecla <Ins> Seleccionar Fornecedor")
                         : QCoreApplication::translate("PartySearch", "Tecla <Ins> Seleccionar Cliente");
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
