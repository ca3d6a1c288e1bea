/*
 * Gives a member-number field its two searches and the lookup that turns a number into a name.
 * memberNumberPolicy builds the settings, and addMemberSearches hands them to the shared number
 * field, translating that field's search kind into MemberSearch for the caller.
 */
#include "member_number_field.h"

#include <QCoreApplication>

#include "members/accounts/rules/receipts/receipts.h"
#include "platform/core/db.h"

namespace rz::members::accounts {

tables::NumberFieldPolicy memberNumberPolicy()
{
    // These are free functions without a tr() of their own, so the translation context is spelled
    // out in each call.
    const QString number = QCoreApplication::translate("MemberNumberField", "Sócio Nº");
    const QString family = QCoreApplication::translate("MemberNumberField", "Apelido Familiar");
    const QString name = QCoreApplication::translate("MemberNumberField", "Nome do Sócio");
    const QString title = QCoreApplication::translate("MemberNumberField", "Localizar");
    tables::NumberFieldPolicy p;
    p.simple = {QCoreApplication::translate("MemberNumberField", "Procura Simples"), QStringLiteral("ProcuraSimples"), title,
                memberFamilyLookupSql(false),
                {{QStringLiteral("CODIGO"), number}, {QStringLiteral("APELIDOFAMILIAR"), family}, {QStringLiteral("NOMESOCIO"), name}}};
    // Same three columns as the simple search, but with the name first; the flag passed to
    // memberFamilyLookupSql changes with it.
    p.alphabetical = {QCoreApplication::translate("MemberNumberField", "Procura Alfabética"), QStringLiteral("ProcuraAlfabetica"), title,
                      memberFamilyLookupSql(true),
                      {{QStringLiteral("NOMESOCIO"), name}, {QStringLiteral("CODIGO"), number}, {QStringLiteral("APELIDOFAMILIAR"), family}}};
    p.toolTip = QCoreApplication::translate("MemberNumberField", "Tecla <Insert> - Procura Simples, <Ctrl-Insert> - Procura Alfabética");
    // The club database is asked for at each lookup, so the policy holds no connection.
    p.name = [](int socio) { return memberName(db::club(), socio); };
    return p;
}

tables::PartyNumberField *addMemberSearches(QLineEdit *field, std::function<void(MemberSearch, int)> chosen)
{
    // chosen is captured by copy because the relay is handed on to the field; an empty chosen is
    // accepted and simply not called.
    auto relay = [chosen](tables::PartyNumberField::Search how, int socio) {
        if (chosen)
            chosen(how == tables::PartyNumberField::Search::Simple ? MemberSearch::ByNumber : MemberSearch::ByName, socio);
    };
    return tables::PartyNumberField::attach(field, memberNumberPolicy(), relay);
}

} // namespace rz::members::accounts
