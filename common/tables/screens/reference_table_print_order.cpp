/*
 * Dialog that lets the user pick one of the orders its table screen is configured with and preview
 * the table's printout in it. It holds no rows of its own: orders, captions and data come from the
 * screen it refers to, which must outlive it. Previewing stores the chosen order in the screen,
 * reloads the rows with that order's SQL and then calls the configured print function.
 */
#include "common/tables/screens/reference_table_print_order.h"

#include "common/tables/screens/reference_table_screen.h"
#include "shell/rules/form_codes.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace rz::tables {

namespace {
const char *const Ctx = "RefTablePrintOrder";
const char *const TxtOrdenacao = QT_TRANSLATE_NOOP("RefTablePrintOrder", " Ordenação ");
const char *const TxtImprimir = QT_TRANSLATE_NOOP("RefTablePrintOrder", "Imprimir");
const char *const TxtTerminar = QT_TRANSLATE_NOOP("RefTablePrintOrder", "Terminar");
} // namespace

RefTablePrintOrder::RefTablePrintOrder(RefTableScreen &screen, QWidget *parent) : rz::ui::Screen(parent), screen_(screen)
{
    setObjectName(forms::printOrderOf(screen.config().formName));
    auto *outer = new QVBoxLayout(this);
    group_ = new QGroupBox(this);
    auto *gl = new QVBoxLayout(group_);
    const auto &orders = screen.config().printOrders;
    for (int i = 0; i < orders.size(); ++i) {
        auto *r = new QRadioButton(group_);
        // Radio i stands for printOrders[i] throughout, so the index alone finds the label and the
        // SQL. The first two have fixed names and later ones are numbered, the third being
        // RadOrdem2.
        r->setObjectName(i == 0 ? QStringLiteral("RadNumerica") : i == 1 ? QStringLiteral("RadAlfabetica")
                                                                          : QStringLiteral("RadOrdem%1").arg(i));
        r->setChecked(i == 0);
        gl->addWidget(r);
        radios_ << r;
    }
    outer->addWidget(group_);
    auto *row = new QHBoxLayout;
    preview_ = new QToolButton(this);
    preview_->setObjectName(QStringLiteral("BitPreview"));
    terminar_ = new QToolButton(this);
    terminar_->setObjectName(QStringLiteral("BitTerminar"));
    row->addWidget(preview_);
    row->addStretch(1);
    row->addWidget(terminar_);
    outer->addLayout(row);
    connect(preview_, &QToolButton::clicked, this, &RefTablePrintOrder::preview);
    connect(terminar_, &QToolButton::clicked, this, [this] { accept(); });
    setLanguage();
}

// 0 is also the answer with no button checked, so the configuration must list at least one order
// for preview() to have an entry to read.
int RefTablePrintOrder::chosen() const
{
    for (int i = 0; i < radios_.size(); ++i)
        if (radios_.at(i)->isChecked())
            return i;
    return 0;
}

void RefTablePrintOrder::setLanguage()
{
    const auto &cfg = screen_.config();
    setWindowTitle(screen_.text(cfg.printDialogCaption ? cfg.printDialogCaption : cfg.caption));
    const bool tr = cfg.translated;
    auto t = [tr](const char *s) { return tr ? QCoreApplication::translate(Ctx, s) : QString::fromUtf8(s); };
    group_->setTitle(t(TxtOrdenacao));
    for (int i = 0; i < radios_.size(); ++i) {
        const char *src = cfg.printOrders.at(i).label;
        // The screen's context is asked first; this dialog's own serves labels which that context
        // leaves unchanged. With translation off, text() has already given the Portuguese.
        const QString own = screen_.text(src);
        radios_.at(i)->setText(own == QString::fromUtf8(src) && tr ? QCoreApplication::translate(Ctx, src) : own);
    }
    preview_->setText(t(TxtImprimir));
    preview_->setToolTip(t(TxtImprimir));
    terminar_->setText(t(TxtTerminar));
    terminar_->setToolTip(t(TxtTerminar));
}

void RefTablePrintOrder::preview()
{
    const int order = chosen();
    screen_.setPrintOrder(order);
    // The rows are reloaded before the print function runs, since the report reads them from the
    // screen's dataset in the order they stand there.
    screen_.reload(screen_.config().printOrders.at(order).sql);
    if (screen_.config().printPreview)
        screen_.config().printPreview(screen_, order);
}

} // namespace rz::tables
