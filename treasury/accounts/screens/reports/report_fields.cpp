#include "treasury/accounts/screens/reports/report_fields.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>

#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/dataset.h"
#include "platform/core/dates.h"
#include "platform/ui/grids.h"

namespace rz::treasury::accounts {

namespace {

int lookup(QWidget *parent, Side side, bool byName)
{
    const bool cust = side == Side::Customer;
    const QString table = tables(side).entities;
    const QList<tables::RefLookupColumn> number = {{QStringLiteral("CODIGO"), cust ? QCoreApplication::translate("PartyReports", "Cliente Nº") : QCoreApplication::translate("PartyReports", "Forn. Nº")}};
    const QList<tables::RefLookupColumn> name = {{QStringLiteral("NOME"), cust ? QCoreApplication::translate("PartyReports", "Nome do Cliente") : QCoreApplication::translate("PartyReports", "Nome do Fornecedor")}};
    const auto row = byName ? tables::refLookup(parent, QCoreApplication::translate("PartyReports", "Localizar"), QStringLiteral("SELECT NOME, CODIGO FROM %1 ORDER BY NOME, CODIGO").arg(table), name + number)
                            : tables::refLookup(parent, QCoreApplication::translate("PartyReports", "Localizar"), QStringLiteral("SELECT CODIGO, NOME FROM %1 ORDER BY CODIGO").arg(table), number + name);
    return row ? row->value(QStringLiteral("CODIGO")).toInt() : 0;
}

} // namespace

int simpleLookup(QWidget *parent, Side side) { return lookup(parent, side, false); }
int alphabeticLookup(QWidget *parent, Side side) { return lookup(parent, side, true); }

QLineEdit *partyField(QWidget *parent, const QString &name, Side side, std::function<void(int)> chosen)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaximumWidth(110);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), e));
    e->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *simple = new QAction(QCoreApplication::translate("PartyReports", "Procura Simples"), e);
    simple->setObjectName(QStringLiteral("ProcuraSimples"));
    auto *alpha = new QAction(QCoreApplication::translate("PartyReports", "Procura Alfabética"), e);
    alpha->setObjectName(QStringLiteral("ProcuraAlfabetica"));
    e->addAction(simple);
    e->addAction(alpha);
    auto take = [e, chosen](int codigo) {
        if (codigo <= 0)
            return;
        e->setText(QString::number(codigo));
        if (chosen)
            chosen(codigo);
    };
    QObject::connect(simple, &QAction::triggered, e, [e, side, take] { take(simpleLookup(e, side)); });
    QObject::connect(alpha, &QAction::triggered, e, [e, side, take] { take(alphabeticLookup(e, side)); });
    QObject::connect(e, &QWidget::customContextMenuRequested, e, [e, simple, alpha](const QPoint &pos) {
        QMenu menu(e);
        menu.addAction(simple);
        menu.addAction(alpha);
        menu.exec(e->mapToGlobal(pos));
    });
    return e;
}

QLineEdit *dateField(QWidget *parent, const QString &name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setMaximumWidth(100);
    return e;
}

QDate fieldDate(const QLineEdit *e)
{
    return parseData(e->text());
}

void setFieldDate(QLineEdit *e, const QDate &d)
{
    e->setText(formatData(d));
}


QPushButton *reportButton(QWidget *parent, const QString &name, const QString &text, const QString &hint)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

} // namespace rz::treasury::accounts
