/*
 * Lets the user pick a member from CLB_SOCIOS in a lookup window and puts the chosen number into a
 * line edit. addMemberSearches hangs two actions on the field, and both go through searchMember,
 * which differs between them only in column order and sorting. Only a positive number reaches the
 * field, and after it the caller's callback.
 */
#include "member_number_field.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>

#include "members/tables/screens/table_forms.h"
#include "platform/ui/search_keys.h"

namespace rz::members::accounts {

int searchMember(QWidget *parent, MemberSearch how)
{
    const QString number = QCoreApplication::translate("MemberNumberField", "Sócio Nº");
    const QString family = QCoreApplication::translate("MemberNumberField", "Apelido Familiar");
    const QString name = QCoreApplication::translate("MemberNumberField", "Nome do Sócio");
    const bool byName = how == MemberSearch::ByName;
    // The column being searched comes first, and each list names its fields in the same order as
    // the matching SELECT below.
    const QList<RefLookupColumn> cols =
        byName ? QList<RefLookupColumn>{{QStringLiteral("NOMESOCIO"), name}, {QStringLiteral("CODIGO"), number},
                                        {QStringLiteral("APELIDOFAMILIAR"), family}}
               : QList<RefLookupColumn>{{QStringLiteral("CODIGO"), number}, {QStringLiteral("APELIDOFAMILIAR"), family},
                                        {QStringLiteral("NOMESOCIO"), name}};
    const auto row = refLookup(parent, QCoreApplication::translate("MemberNumberField", "Localizar"),
                               byName ? QStringLiteral("SELECT NOMESOCIO, CODIGO, APELIDOFAMILIAR FROM CLB_SOCIOS ORDER BY NOMESOCIO, CODIGO")
                                      : QStringLiteral("SELECT CODIGO, APELIDOFAMILIAR, NOMESOCIO FROM CLB_SOCIOS ORDER BY CODIGO"),
                               cols);
    // The value is read by field name, so one line serves both column orders. A dismissed lookup
    // gives 0, the same as a CODIGO that does not convert to a number.
    return row ? row->value(QStringLiteral("CODIGO")).toInt() : 0;
}

void addMemberSearches(QLineEdit *field, std::function<void(MemberSearch, int)> chosen)
{
    field->setToolTip(QCoreApplication::translate("MemberNumberField", "Tecla <Insert> - Procura Simples, <Ctrl-Insert> - Procura Alfabética"));
    // The lambda holds its own copies of field and chosen, because the actions fire long after
    // this function has returned. Using field as the context object of the connections ends them
    // when the field is destroyed.
    auto run = [field, chosen](MemberSearch how) {
        const int socio = searchMember(field->window(), how);
        if (socio <= 0)
            return;
        // The text is set before the callback, so the callback already finds the new number in the
        // field.
        field->setText(QString::number(socio));
        field->setFocus();
        if (chosen)
            chosen(how, socio);
    };
    auto *simple = new QAction(QCoreApplication::translate("MemberNumberField", "Procura Simples"), field);
    simple->setObjectName(QStringLiteral("ProcuraSimples"));
    auto *alpha = new QAction(QCoreApplication::translate("MemberNumberField", "Procura Alfabética"), field);
    alpha->setObjectName(QStringLiteral("ProcuraAlfabetica"));
    QObject::connect(simple, &QAction::triggered, field, [run] { run(MemberSearch::ByNumber); });
    QObject::connect(alpha, &QAction::triggered, field, [run] { run(MemberSearch::ByName); });
    ui::addSearchMenu(field, {simple, alpha});
}

} // namespace rz::members::accounts
