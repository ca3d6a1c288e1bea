// Supplier discount update: one set of discounts and free quantities written into every supply
// condition of a supplier over a range of article codes.
#include "article_screens.h"
#include "shell/rules/form_codes.h"
#include "small_tables.h"

#include "commercial/tables/rules/articles.h"
#include "commercial/tables/rules/lookup_lists.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/formats.h"
#include "platform/core/money.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/screen.h"
#include "platform/ui/type_ahead.h"
#include "shell/rules/rights.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rz::commercial {

namespace {

// Writes one set of discounts and free quantities into a supplier's conditions for a range of
// articles. The constructor builds the boxes and hangs a check on the supplier number and on the
// end of the article range; processa runs both checks again, gathers the boxes into a DiscountSet,
// has its tiers checked, asks for confirmation and only then writes. Each time the focus enters
// the supplier box, the range and all the amounts are emptied, so a run starts with the supplier
// and the rest is typed after it.
class SupplierDiscountsScreen : public rz::ui::Screen {
public:
    static constexpr const char *formCode = forms::supplierDiscounts;

    explicit SupplierDiscountsScreen(QWidget *parent) : rz::ui::Screen(parent)
    {
        setObjectName(QLatin1String(formCode));
        setWindowTitle(QCoreApplication::translate("Articles", "Actualização de Descontos e Bonificações"));
        auto *v = new QVBoxLayout(this);
        auto *top = new QGridLayout;
        auto edit = [this](const QString &name, int maxLength) {
            auto *e = new QLineEdit(this);
            e->setObjectName(name);
            e->setMaxLength(maxLength);
            return e;
        };
        supplier_ = edit(QStringLiteral("Edit_Fornecedor"), 9);
        // The upper limit matches the nine characters the box takes and fits an int, so the toInt
        // calls on this box cannot overflow.
        supplier_->setValidator(new QIntValidator(1, 999999999, supplier_));
        supplierName_ = new QLabel(this);
        supplierName_->setObjectName(QStringLiteral("Label_NomeFornecedor"));
        from_ = edit(QStringLiteral("Edit_DoArtigo"), ArticleCodeMax);
        to_ = edit(QStringLiteral("Edit_AoArtigo"), ArticleCodeMax);
        top->addWidget(new QLabel(QCoreApplication::translate("Articles", "Forn. Nº : "), this), 0, 0);
        top->addWidget(supplier_, 0, 1);
        top->addWidget(supplierName_, 0, 2, 1, 3);
        top->addWidget(new QLabel(QCoreApplication::translate("Articles", "Do Artigo : "), this), 1, 0);
        top->addWidget(from_, 1, 1);
        top->addWidget(new QLabel(QCoreApplication::translate("Articles", "ao Artigo : "), this), 1, 2);
        top->addWidget(to_, 1, 3);
        v->addLayout(top);

        auto *g = new QGridLayout;
        // Makes a number box and also enters it in amounts_. A box made any other way would not be
        // emptied by eventFilter and would carry its figure over to the next supplier.
        auto amount = [this](const QString &name) {
            auto *e = new QLineEdit(this);
            e->setObjectName(name);
            rz::ui::setNumberEntry(e, 4);
            e->setMaximumWidth(110);
            amounts_ << e;
            return e;
        };
        g->addWidget(new QLabel(QCoreApplication::translate("Articles", "% Desconto Fixo : "), this), 0, 0);
        fixed_ = amount(QStringLiteral("Edit_PrcDesc"));
        g->addWidget(fixed_, 0, 1);
        g->addWidget(new QLabel(QCoreApplication::translate("Articles", "Qtds."), this), 1, 1);
        g->addWidget(new QLabel(QCoreApplication::translate("Articles", "% Descto."), this), 1, 2);
        g->addWidget(new QLabel(QCoreApplication::translate("Articles", "Qtd.Oferta"), this), 1, 3);
        // Arrays and loop count from 0, while names and labels count from 1: i = 0 gives
        // Edit_DescQtd1 in grid row 2 and i = 5 gives Edit_DescQtd6 in row 7, which leaves row 8
        // free for the order-value headings.
        for (int i = 0; i < 6; ++i) {
            g->addWidget(new QLabel(QStringLiteral("%1").arg(i + 1), this), i + 2, 0, Qt::AlignRight);
            qty_[i] = amount(QStringLiteral("Edit_DescQtd%1").arg(i + 1));
            pct_[i] = amount(QStringLiteral("Edit_DescPrcDesc%1").arg(i + 1));
            free_[i] = amount(QStringLiteral("Edit_QtdSup%1").arg(i + 1));
            g->addWidget(qty_[i], i + 2, 1);
            g->addWidget(pct_[i], i + 2, 2);
            g->addWidget(free_[i], i + 2, 3);
        }
        g->addWidget(new QLabel(QCoreApplication::translate("Articles", "Valor Enc."), this), 8, 1);
        g->addWidget(new QLabel(QCoreApplication::translate("Articles", "% Descto."), this), 8, 2);
        g->addWidget(new QLabel(QCoreApplication::translate("Articles", "Valor Descto."), this), 8, 3);
        for (int i = 0; i < 2; ++i) {
            g->addWidget(new QLabel(QStringLiteral("%1").arg(i + 1), this), i + 9, 0, Qt::AlignRight);
            value_[i] = amount(QStringLiteral("Edit_LimValor%1").arg(i + 1));
            valuePct_[i] = amount(QStringLiteral("Edit_PercDesc%1").arg(i + 1));
            valueAmount_[i] = amount(QStringLiteral("Edit_ValorDesc%1").arg(i + 1));
            g->addWidget(value_[i], i + 9, 1);
            g->addWidget(valuePct_[i], i + 9, 2);
            g->addWidget(valueAmount_[i], i + 9, 3);
        }
        v->addLayout(g);
        auto *buttons = new QHBoxLayout;
        process_ = new QPushButton(QCoreApplication::translate("Articles", "&Processar"), this);
        process_->setObjectName(QStringLiteral("BotProcessa"));
        process_->setAutoDefault(false);
        auto *close = new QPushButton(QCoreApplication::translate("Articles", "Terminar"), this);
        close->setObjectName(QStringLiteral("BitTerminar"));
        close->setAutoDefault(false);
        rz::ui::Screen::skipChecksOnFocus(close);
        buttons->addStretch(1);
        buttons->addWidget(process_);
        buttons->addWidget(close);
        v->addLayout(buttons);
        connect(process_, &QPushButton::clicked, this, &SupplierDiscountsScreen::processa);
        connect(close, &QPushButton::clicked, this, &QDialog::reject);

        // The check does more than accept or refuse: it also fills the name label beside the
        // number.
        addFieldCheck(supplier_, [this]() -> QString { return checkSupplier(); });
        // The range is checked at its end, when both limits have been typed; the start box has no
        // check of its own. A refused range sends the focus back to the start, and that move waits
        // until the current event is over because the check can run while the focus is still
        // changing.
        addFieldCheck(to_, [this]() -> QString {
            if (!articleRangeValid(from_->text(), to_->text())) {
                rz::ui::afterCurrentEvent(from_, [this] { from_->setFocus(); });
                return QCoreApplication::translate("Articles", "Limite de Artigos Inválido ...");
            }
            return {};
        });
        supplier_->installEventFilter(this);
        // Reads the supplier number at the moment of the search, so the list follows what is in
        // the box then. If no row is chosen, the article box keeps its text. The menu entries
        // below copy this lambda and the box pointer, since they are used long after the
        // constructor has returned.
        auto search = [this](QLineEdit *e, bool byName) {
            const lookups::Read read = lookups::articlesOfSupplier(supplier_->text().toInt(), byName);
            const auto row = rz::tables::refLookup(
                this, byName ? QCoreApplication::translate("Articles", "Busca Alfabética") : QCoreApplication::translate("Articles", "Busca Numérica"),
                read.sql,
                {{QStringLiteral("CODARTG"), QCoreApplication::translate("Articles", "Código")}, {QStringLiteral("DESIGNACAO"), QCoreApplication::translate("Articles", "Designação")}},
                read.params);
            if (row)
                e->setText(row->value(QStringLiteral("CODARTG")).toString());
        };
        // The supplier's articles by code (Insert) or by designation (Ctrl+Insert).
        for (QLineEdit *e : {from_, to_})
            rz::ui::addSearches(e, {{QCoreApplication::translate("Articles", "Busca Numérica"), [search, e] { search(e, false); }, {},
                                     QStringLiteral("BuscaNumerica")},
                                    {QCoreApplication::translate("Articles", "Busca Alfabética"), [search, e] { search(e, true); }, {},
                                     QStringLiteral("BuscaAlfabetica")}});
    }

    QLineEdit *supplier() const { return supplier_; }

protected:
    // The right is the one to alter articles, not one belonging to this form. Both a found grant
    // and its alter flag are needed; a missing grant leaves the button disabled.
    void readGrants() override
    {
        // Writing discounts into the conditions is a change of the articles' data.
        const rights::Grant g = rights::ReadAcessosUtil(QStringLiteral("RerAre - Tabelas"), QStringLiteral("Artigos"));
        mayProcess_ = g.found && g.alterar;
        process_->setEnabled(mayProcess_);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Entering the supplier starts afresh.
        if (o == supplier_ && e->type() == QEvent::FocusIn) {
            // Covers the fixed discount, the six quantity tiers and the two order-value tiers in
            // one pass. The supplier number and its name are left as they are.
            for (QLineEdit *a : amounts_)
                a->clear();
            from_->clear();
            to_->clear();
        }
        // The event is passed on and not swallowed, so the box still receives its focus normally.
        return rz::ui::Screen::eventFilter(o, e);
    }

private:
    QString checkSupplier()
    {
        // Emptied before anything is tested, so a refused number never stays beside the name of
        // the supplier accepted before it.
        supplierName_->clear();
        if (supplier_->text().trimmed().isEmpty())
            return QCoreApplication::translate("Articles", "Digite o Nº do Fornecedor ...");
        try {
            // The name is looked up through the supply conditions: a number that yields none is
            // refused here, before a range or any amounts are worked on.
            const std::optional<QString> name = supplierNameOfConditions(supplier_->text().toInt());
            if (!name)
                return QCoreApplication::translate("Articles", "Não existem artigos para este fornecedor ....");
            supplierName_->setText(*name);
        } catch (const db::DbError &e) {
            // A database failure goes back as the message of a failed check, so callers need
            // handle only one kind of refusal. An empty string means the field passed.
            return e.message;
        }
        return {};
    }

    void processa()
    {
        // Repeats the test behind the disabled button, so the update itself does not depend on the
        // button's state.
        if (!mayProcess_)
            return;
        // Both checks run again because the boxes may have changed since they were left. If the
        // supplier is refused, the range is not looked at; checking the end box covers both
        // limits.
        if (!checkField(supplier_) || !checkField(to_))
            return;
        DiscountSet set;
        set.fixed = parseNumber(fixed_->text(), nullptr);
        for (int i = 0; i < 6; ++i)
            set.tiers[i] = {parseNumber(qty_[i]->text(), nullptr), parseNumber(pct_[i]->text(), nullptr),
                            parseNumber(free_[i]->text(), nullptr)};
        for (int i = 0; i < 2; ++i) {
            // Order values and discount amounts are read as money, percentages as plain numbers. A
            // box from which no amount can be read counts as a default Money8.
            set.orderValue[i] = ui::moneyOf(value_[i]->text()).value_or(Money8());
            set.orderPercent[i] = parseNumber(valuePct_[i]->text(), nullptr);
            set.orderAmount[i] = ui::moneyOf(valueAmount_[i]->text()).value_or(Money8());
        }
        if (const auto problem = checkTiers(set)) {
            rz::ui::Messages::fieldError(this, problem->message);
            // The reported tier counts from 1 and the array from 0: a problem in tier 3 puts the
            // focus in pct_[2]. The return comes before the question, so a refused set is neither
            // confirmed nor written.
            pct_[problem->tier - 1]->setFocus();
            return;
        }
        if (!rz::ui::Messages::ask(this, QCoreApplication::translate("Articles", "Actualização do Artigos Seleccionados !!! Confirma ?"),
                                   rz::ui::Messages::Enter::Yes)) {
            // Going back to the supplier box also empties the range and the amounts, through
            // eventFilter.
            supplier_->setFocus();
            return;
        }
        try {
            // The limits are handed over just as typed, the same texts the range check accepted.
            // The count that comes back is the number shown to the user.
            const int n = applyDiscountRange(supplier_->text().toInt(), from_->text(), to_->text(), set);
            rz::ui::Messages::info(this, QCoreApplication::translate("Articles", "%1 condições de fornecimento actualizadas.").arg(n));
        } catch (const db::DbError &e) {
            rz::ui::Messages::error(this, e.message);
        }
        supplier_->setFocus();
    }

    QLineEdit *supplier_, *from_, *to_, *fixed_;
    QLabel *supplierName_;
    QLineEdit *qty_[6], *pct_[6], *free_[6], *value_[2], *valuePct_[2], *valueAmount_[2];
    // The same boxes the named members point to, 25 in all: 1 fixed, 18 for the quantity tiers and
    // 6 for the order values. The list owns nothing; the boxes are children of the screen.
    QList<QLineEdit *> amounts_;
    QPushButton *process_;
    // Stays false until readGrants has run, so processing is refused by default.
    bool mayProcess_ = false;
};
} // namespace

// The class is local to this file, so this is the way other code gets the dialog. With a parent
// given, Qt deletes the dialog together with it.
QDialog *createSupplierDiscountsScreen(QWidget *parent)
{
    return new SupplierDiscountsScreen(parent);
}

} // namespace rz::commercial
