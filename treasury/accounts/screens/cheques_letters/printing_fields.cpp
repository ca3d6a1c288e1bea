#include "printing_fields.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <QTableView>

#include "common/tables/screens/reference_table_forms.h"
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
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), e));
    e->setContextMenuPolicy(Qt::CustomContextMenu);
    const QString table = file == PartyFile::Customers ? QStringLiteral("CLIENTES") : QStringLiteral("FORNECEDORES");
    auto pick = [e, table, chosen](const QString &sql) {
        const auto row = tables::refLookup(e, QCoreApplication::translate("ChequeFields", "Procura"), sql,
                                           {{QStringLiteral("CODIGO"), QCoreApplication::translate("ChequeFields", "CÓDIGO")}, {QStringLiteral("NOME"), QCoreApplication::translate("ChequeFields", "NOME")}});
        if (!row)
            return;
        e->setText(row->value(QStringLiteral("CODIGO")).toString());
        if (chosen)
            chosen();
    };
    QObject::connect(e, &QWidget::customContextMenuRequested, e, [e, table, second, pick](const QPoint &at) {
        QMenu menu(e);
        QAction *simple = menu.addAction(QCoreApplication::translate("ChequeFields", "Procura Simples"));
        QAction *full = menu.addAction(second);
        QAction *got = menu.exec(e->mapToGlobal(at));
        if (got == simple)
            pick(QStringLiteral("SELECT CODIGO, NOME FROM %1 ORDER BY CODIGO").arg(table));
        else if (got == full)
            pick(QStringLiteral("SELECT CODIGO, NOME FROM %1 ORDER BY NOME").arg(table));
    });
    return e;
}

QString partyName(PartyFile file, int code)
{
    if (code == 0)
        return {};
    const QString table = file == PartyFile::Customers ? QStringLiteral("CLIENTES") : QStringLiteral("FORNECEDORES");
    return db::scalar(db::club(), QStringLiteral("SELECT NOME FROM %1 WHERE CODIGO = :WCOD").arg(table), {{":WCOD", code}})
        .toString()
        .trimmed();
}


} // namespace rz::treasury::accounts
