#include "party_search.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>

#include "common/tables/screens/reference_table_forms.h"
#include "platform/ui/search_keys.h"

namespace rz::commercial {

int searchParty(QWidget *parent, PartyKind kind, PartySearch how)
{
    const bool supplier = kind == PartyKind::Supplier;
    const QString number = supplier ? QCoreApplication::translate("PartySearch", "Forn. Nº") : QCoreApplication::translate("PartySearch", "Cliente Nº");
    const QString name = supplier ? QCoreApplication::translate("PartySearch", "Nome do Fornecedor") : QCoreApplication::translate("PartySearch", "Nome do Cliente");
    const QString table = supplier ? QStringLiteral("FORNECEDORES") : QStringLiteral("CLIENTES");
    const bool byName = how == PartySearch::Alphabetical;
    const QList<tables::RefLookupColumn> cols =
        byName ? QList<tables::RefLookupColumn>{{QStringLiteral("NOME"), name}, {QStringLiteral("CODIGO"), number}}
               : QList<tables::RefLookupColumn>{{QStringLiteral("CODIGO"), number}, {QStringLiteral("NOME"), name}};
    // The table name is one of two fixed words, never typed text.
    const QString sql = byName ? QStringLiteral("SELECT NOME, CODIGO FROM %1 ORDER BY NOME, CODIGO").arg(table)
                               : QStringLiteral("SELECT CODIGO, NOME FROM %1 ORDER BY CODIGO").arg(table);
    const auto row = tables::refLookup(parent, QCoreApplication::translate("PartySearch", "Localizar"), sql, cols);
    return row ? row->value(QStringLiteral("CODIGO")).toInt() : 0;
}

void addPartySearches(QLineEdit *field, PartyKind kind, std::function<void(PartySearch, int)> chosen)
{
    field->setToolTip(kind == PartyKind::Supplier ? QCoreApplication::translate("PartySearch", "Tecla <Ins> Seleccionar Fornecedor")
                                                  : QCoreApplication::translate("PartySearch", "Tecla <Ins> Seleccionar Cliente"));
    auto run = [field, kind, chosen](PartySearch how) {
        if (field->isReadOnly() || !field->isEnabled())
            return;
        const int codigo = searchParty(field->window(), kind, how);
        if (codigo <= 0)
            return;   // a cancelled search leaves the field as it was
        field->setText(QString::number(codigo));
        field->setFocus();
        if (chosen)
            chosen(how, codigo);
    };
    auto *simple = new QAction(QCoreApplication::translate("PartySearch", "Procura Simples"), field);
    simple->setObjectName(QStringLiteral("ProcuraSimples"));
    auto *alpha = new QAction(QCoreApplication::translate("PartySearch", "Procura Alfabética"), field);
    alpha->setObjectName(QStringLiteral("ProcuraAlfabetica"));
    QObject::connect(simple, &QAction::triggered, field, [run] { run(PartySearch::Simple); });
    QObject::connect(alpha, &QAction::triggered, field, [run] { run(PartySearch::Alphabetical); });
    ui::addSearchMenu(field, {simple, alpha});
}

} // namespace rz::commercial
