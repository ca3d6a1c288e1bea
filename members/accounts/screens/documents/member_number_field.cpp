#include "member_number_field.h"

#include <QCoreApplication>

#include "platform/core/db.h"

namespace rz::members::accounts {

tables::NumberFieldPolicy memberNumberPolicy()
{
    const QString number = QCoreApplication::translate("MemberNumberField", "Sócio Nº");
    const QString family = QCoreApplication::translate("MemberNumberField", "Apelido Familiar");
    const QString name = QCoreApplication::translate("MemberNumberField", "Nome do Sócio");
    const QString title = QCoreApplication::translate("MemberNumberField", "Localizar");
    tables::NumberFieldPolicy p;
    p.simple = {QCoreApplication::translate("MemberNumberField", "Procura Simples"), QStringLiteral("ProcuraSimples"), title,
                QStringLiteral("SELECT CODIGO, APELIDOFAMILIAR, NOMESOCIO FROM CLB_SOCIOS ORDER BY CODIGO"),
                {{QStringLiteral("CODIGO"), number}, {QStringLiteral("APELIDOFAMILIAR"), family}, {QStringLiteral("NOMESOCIO"), name}}};
    p.alphabetical = {QCoreApplication::translate("MemberNumberField", "Procura Alfabética"), QStringLiteral("ProcuraAlfabetica"), title,
                      QStringLiteral("SELECT NOMESOCIO, CODIGO, APELIDOFAMILIAR FROM CLB_SOCIOS ORDER BY NOMESOCIO, CODIGO"),
                      {{QStringLiteral("NOMESOCIO"), name}, {QStringLiteral("CODIGO"), number}, {QStringLiteral("APELIDOFAMILIAR"), family}}};
    p.toolTip = QCoreApplication::translate("MemberNumberField", "Tecla <Insert> - Procura Simples, <Ctrl-Insert> - Procura Alfabética");
    p.name = [](int socio) -> std::optional<QString> {
        const QVariant v = db::scalar(db::club(), QStringLiteral("SELECT NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = :WCODIGO"),
                                      {{QStringLiteral(":WCODIGO"), socio}});
        if (!v.isValid())
            return std::nullopt;
        return v.toString().trimmed();
    };
    return p;
}

tables::PartyNumberField *addMemberSearches(QLineEdit *field, std::function<void(MemberSearch, int)> chosen)
{
    auto relay = [chosen](tables::PartyNumberField::Search how, int socio) {
        if (chosen)
            chosen(how == tables::PartyNumberField::Search::Simple ? MemberSearch::ByNumber : MemberSearch::ByName, socio);
    };
    return tables::PartyNumberField::attach(field, memberNumberPolicy(), relay);
}

} // namespace rz::members::accounts
