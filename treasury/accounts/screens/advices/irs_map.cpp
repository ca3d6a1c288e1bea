/*
 * Lets the user choose a range of issue dates and suppliers, lists the advices that withheld IRS
 * and prints the same rows. Everything goes through selection(), which turns the four fields into
 * an IrsMapSelection, and IrsMap, which judges the ranges and reads the rows. reload() fills both
 * rows_ and the grid, and printMap() calls it again before building the report, so the paper
 * follows the fields as they stand. The last accepted supplier range outlives the screen in two
 * variables of this file.
 */
#include "irs_map.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "commercial/tables/screens/party_search.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"
#include "common/accounts/screens/account_report_helpers.h"
#include "treasury/accounts/screens/advices/irs_map_print.h"

namespace rz::treasury::accounts {

namespace {
// The supplier range kept from one run of the screen to the next.
int gSupplierFrom = 1, gSupplierTo = 999999999;

// Nothing for an empty text, for one that is not a whole number and for one too large for an int,
// so callers need only one test.
std::optional<int> number(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}
} // namespace

IrsMapScreen::IrsMapScreen(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    auto *v = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    auto mk = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaximumWidth(110);
        return e;
    };
    date1_ = mk("Edit_DatEmi1");
    date2_ = mk("Edit_DatEmi2");
    frn1_ = mk("Edit_FrnNro1");
    frn2_ = mk("Edit_FrnNro2");
    // "Procura Simples" (Insert) and "Procura Alfabética" (Ctrl+Insert) on either supplier, also in
    // its pop-up menu: the number chosen goes into the field, checked when it is left.
    for (QLineEdit *e : {frn1_, frn2_}) {
        // The policy is made anew for each field because attach takes it by move; the tooltip has
        // to be cleared before that.
        tables::NumberFieldPolicy suppliers = commercial::partyNumberPolicy(commercial::PartyKind::Supplier);
        suppliers.toolTip.clear();
        tables::PartyNumberField::attach(e, std::move(suppliers));
    }
    g->addWidget(new QLabel(tr("C/ Emissão de : "), this), 0, 0);
    g->addWidget(date1_, 0, 1);
    g->addWidget(new QLabel(tr("a : "), this), 0, 2);
    g->addWidget(date2_, 0, 3);
    g->addWidget(new QLabel(tr("Do Fornecedor Nº : "), this), 1, 0);
    g->addWidget(frn1_, 1, 1);
    g->addWidget(new QLabel(tr("ao : "), this), 1, 2);
    g->addWidget(frn2_, 1, 3);
    g->setColumnStretch(4, 1);
    v->addLayout(g);

    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    model_ = new QStandardItemModel(0, 6, this);
    grid_->setModel(model_);
    v->addWidget(grid_, 1);

    const rz::accounts::PrintRow ends = rz::accounts::addPrintRow(this, v, tr("Imprimir"), tr("Terminar"), [this] { printMap(); });
    print_ = ends.print;
    print_->setToolTip(tr("Imprimir"));
    close_ = ends.close;

    // The first date has no check of its own, so an error in either date is reported when the
    // second one is left. A returned text refuses the field and an empty one accepts it.
    addFieldCheck(date2_, [this]() -> QString {
        QString m;
        const auto s = selection(&m);
        if (!s)
            return m;
        if (const QString d = IrsMap::checkDates(*s); !d.isEmpty()) {
            // Both dates are readable here but the range is refused, so the correction starts at
            // the first one.
            date1_->setFocus();
            return d;
        }
        reload();
        return {};
    });
    // Only the number itself is checked. The range waits for the second supplier, which may still
    // be about to change.
    addFieldCheck(frn1_, [this]() -> QString {
        if (frn1_->text().trimmed().isEmpty())
            return tr("Digite de [1...99999999]");
        if (!number(frn1_->text()))
            return tr("Número inválido ...");
        return {};
    });
    addFieldCheck(frn2_, [this]() -> QString {
        if (frn2_->text().trimmed().isEmpty())
            return tr("Digite de [1...99999999]");
        QString m;
        const auto s = selection(&m);
        if (!s)
            return m;
        if (const QString r = IrsMap::checkSuppliers(*s); !r.isEmpty()) {
            // reload() refuses the same selection and so empties the grid; rows of the previous
            // range do not stay beside fields that no longer match them.
            reload();
            frn1_->setFocus();
            return r;
        }
        reload();
        return {};
    });
    resize(760, 480);
}

void IrsMapScreen::setLanguage()
{
    setWindowTitle(tr("Mapa Retenção de IRS"));
    // Six headings for the six columns the model was created with; reload() appends its items in
    // this order.
    model_->setHorizontalHeaderLabels(
        {tr("Aviso Nº"), tr("Data Emissão"), tr("Forn. Nº"), tr("Valor Desconto"), tr("Retenção IRS"), tr("Valor Total")});
}

void IrsMapScreen::readGrants()
{
    const rights::Grant g = rights::ReadAcessosUtil(QStringLiteral("RerAre C/C - Fornecedores"), QStringLiteral("Mapa Retensao IRS"));
    print_->setVisible(g.imprimir);
}

// The fields must be filled before reload(), which reads the selection back from them.
void IrsMapScreen::openDatasets()
{
    date1_->setText(formatData(session::DataTrabalho));
    date2_->setText(formatData(session::DataTrabalho));
    frn1_->setText(QString::number(gSupplierFrom));
    frn2_->setText(QString::number(gSupplierTo));
    reload();
    frn1_->setFocus();
}

// Only the dates return to the working date. The supplier range and the rows in the grid stay as
// they were until the next reload().
void IrsMapScreen::reactivated()
{
    date1_->setText(formatData(session::DataTrabalho));
    date2_->setText(formatData(session::DataTrabalho));
}

// Turns the texts into values without judging whether a range is in order; that is left to IrsMap.
// Dates are tested first, so when a date and a number are both wrong the date message is given.
// message may be null and is written only on refusal.
std::optional<IrsMapSelection> IrsMapScreen::selection(QString *message) const
{
    IrsMapSelection s;
    s.from = parseData(date1_->text());
    s.to = parseData(date2_->text());
    const auto a = number(frn1_->text()), b = number(frn2_->text());
    if (!s.from.isValid() || !s.to.isValid()) {
        if (message)
            *message = tr("Erro na introdução de Datas ...");
        return std::nullopt;
    }
    if (!a || !b) {
        if (message)
            *message = tr("Digite de [1...99999999]");
        return std::nullopt;
    }
    s.supplierFrom = *a;
    s.supplierTo = *b;
    return s;
}

bool IrsMapScreen::reload()
{
    // Emptied before anything can fail, so each false return leaves the grid and rows_ both empty.
    model_->removeRows(0, model_->rowCount());
    rows_.clear();
    const auto s = selection();
    if (!s || !IrsMap::check(*s).isEmpty()) {
        ui::fitColumns(grid_);
        return false;
    }
    // Kept only after the check has passed, so a refused range is not offered when the screen is
    // next opened.
    gSupplierFrom = s->supplierFrom;
    gSupplierTo = s->supplierTo;
    try {
        rows_ = IrsMap::rows(db::club(), *s);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return false;
    }
    for (const IrsMapRow &r : rows_) {
        auto num = [](const QString &t) {
            auto *i = new QStandardItem(t);
            i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return i;
        };
        // The model takes ownership of the items.
        model_->appendRow({num(QString::number(r.avisopag)), new QStandardItem(formatData(r.datemi)), num(QString::number(r.fornecedor)),
                           num(formatValor(r.valdesc)), num(formatValor(r.retensaoIrs)), num(formatValor(r.valtot))});
    }
    ui::fitColumns(grid_);
    return true;
}

// Repeats all the checks, since the button can be used without leaving the fields in turn. A valid
// selection with no advices still prints, as a map without lines.
bool IrsMapScreen::printMap()
{
    QString m;
    const auto s = selection(&m);
    if (!s) {
        ui::Messages::fieldError(this, m);
        date1_->setFocus();
        return false;
    }
    if (const QString r = IrsMap::check(*s); !r.isEmpty()) {
        // When the supplier range passes on its own the dates are at fault and get the focus;
        // otherwise the first supplier does.
        ui::Messages::fieldError(this, r);
        (IrsMap::checkSuppliers(*s).isEmpty() ? date1_ : frn1_)->setFocus();
        return false;
    }
    if (!reload())
        return false;
    // reload() has just filled rows_ from the same fields, so the heading made from *s and the
    // lines belong together.
    auto rep = irsMapReport(*s, rows_);
    if (irsMapPreviewAnswer)
        irsMapPreviewAnswer(*rep);
    else
        rep->preview(this);
    date1_->setFocus();
    return true;
}

} // namespace rz::treasury::accounts
