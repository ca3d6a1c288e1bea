// Merchandise discounts: up to four percentages applied one after the other, on the small-table
// screen, with the combined percentage shown beside them.
#include "article_screens.h"
#include "shell/rules/form_codes.h"
#include "small_tables.h"

#include "commercial/tables/rules/articles.h"
#include "platform/core/formats.h"
#include "platform/core/money.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace rz::commercial {

using namespace smalltable;
using rz::tables::RefCheck;

namespace {

// A percentage: empty, or a number from 0 to 100.
RefField percentField(const QString &field, const char *label, bool required)
{
    // The refusal text goes only with a required field; an optional percentage passes null
    // instead.
    RefField f = numberField(field, label, required, required ? QT_TRANSLATE_NOOP("ArticleTables", "% DE DESCONTO INVÁLIDA ...") : nullptr);
    // The check made by numberField is copied out before f.check is replaced. The new lambda holds
    // that copy by value, because f is a local that is gone by the time the screen runs the check.
    auto numberCheck = f.check;
    f.check = [numberCheck](RefTableScreen &s, const QString &value) {
        const RefCheck r = numberCheck(s, value);
        // A refused value keeps the number check's own message, and a blank one keeps its verdict,
        // so whether a blank is accepted is not decided here.
        if (!r.ok || value.trimmed().isEmpty())
            return r;
        const double v = parseNumber(value, nullptr);
        // Both ends are allowed: 0 and 100 pass, while -1 and 100.5 are refused.
        if (v < 0 || v > 100)
            return RefCheck::fail(QCoreApplication::translate("ArticleTables", "Percentagem Inválida ... (0 a 100)"));
        return RefCheck::pass();
    };
    // Seven characters hold 100 with a decimal mark and three decimals, as in 100.000.
    f.maxLength = 7;
    return f;
}
} // namespace

std::unique_ptr<rz::report::Report> merchandiseDiscountReport(RefTableScreen &screen)
{
    // The widths add up to 18 + 4 × 22 + 50 = 156 in the units of fieldColumn, a sum to keep in
    // mind when a column is widened.
    return columnReport(screen, QCoreApplication::translate("ArticleTables", "Descontos de Mercadorias"),
                        {rz::report::fieldColumn(QStringLiteral("CODIGO"), QCoreApplication::translate("ArticleTables", "Código"), 18, true),
                         rz::report::fieldColumn(QStringLiteral("DESC01"), QCoreApplication::translate("ArticleTables", "% DESC.01"), 22, true),
                         rz::report::fieldColumn(QStringLiteral("DESC02"), QCoreApplication::translate("ArticleTables", "% DESC.02"), 22, true),
                         rz::report::fieldColumn(QStringLiteral("DESC03"), QCoreApplication::translate("ArticleTables", "% DESC.03"), 22, true),
                         rz::report::fieldColumn(QStringLiteral("DESC04"), QCoreApplication::translate("ArticleTables", "% DESC.04"), 22, true),
                         rz::report::fieldColumn(QStringLiteral("DESCRI"), QCoreApplication::translate("ArticleTables", "Descritivo"), 50)});
}

// The configuration is filled first and the hooks are set after construction, because the combined
// label and its connections need the screen's line edits.
RefTableScreen *createMerchandiseDiscountsScreen(QWidget *parent)
{
    RefTableConfig c = base(forms::merchandiseDiscounts, QT_TRANSLATE_NOOP("ArticleTables", "Descontos de Mercadoria"),
                            QStringLiteral("Descontos de Mercadorias"), QStringLiteral("DESCMERC"), QStringLiteral("CODIGO"));
    c.context = articleTablesContext;
    c.codeMin = 1;
    c.codeMax = 999;
    c.invalidCodeMessage = QT_TRANSLATE_NOOP("ArticleTables", "DIGITE DE [1] a [999]");
    c.existsMessage = QT_TRANSLATE_NOOP("ArticleTables", "CÓDIGO DE DESCONTO JÁ EXISTE ... <ENTER>");
    RefField descri = textField(QStringLiteral("DESCRI"), QT_TRANSLATE_NOOP("ArticleTables", "Descrição :"), 15);
    // An empty description is reported, and the row is saved all the same.
    descri.check = [](RefTableScreen &s, const QString &value) {
        // Blanks alone count as empty, since the text is trimmed first.
        if (value.trimmed().isEmpty())
            rz::ui::Messages::fieldError(&s, QCoreApplication::translate("ArticleTables", "DESIGNAÇÃO INVÁLIDA"));
        return RefCheck::pass();
    };
    // Of the percentages only DESC01 is required, so a code can carry from one to four discounts.
    c.fields = {percentField(QStringLiteral("DESC01"), QT_TRANSLATE_NOOP("ArticleTables", "% Desconto :"), true),
                percentField(QStringLiteral("DESC02"), QT_TRANSLATE_NOOP("ArticleTables", "+"), false),
                percentField(QStringLiteral("DESC03"), QT_TRANSLATE_NOOP("ArticleTables", "+"), false),
                percentField(QStringLiteral("DESC04"), QT_TRANSLATE_NOOP("ArticleTables", "+"), false), descri};
    c.columns = {{QStringLiteral("CODIGO"), QT_TRANSLATE_NOOP("ArticleTables", "Código"), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("DESCRI"), QT_TRANSLATE_NOOP("ArticleTables", "Descrição")},
                 {QStringLiteral("DESC01"), QT_TRANSLATE_NOOP("ArticleTables", "Descto - 1"), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("DESC02"), QT_TRANSLATE_NOOP("ArticleTables", "Descto - 2"), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("DESC03"), QT_TRANSLATE_NOOP("ArticleTables", "Descto - 3"), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("DESC04"), QT_TRANSLATE_NOOP("ArticleTables", "Descto - 4"), Qt::AlignRight | Qt::AlignVCenter}};
    // The report belongs to this callback and is destroyed when it returns, so showReport must
    // have finished with the reference by then.
    c.printPreview = [](RefTableScreen &s, int) {
        auto r = merchandiseDiscountReport(s);
        showReport(s, *r);
    };
    auto *s = new RefTableScreen(c, parent);
    auto *combined = new QLabel(s);
    combined->setObjectName(QStringLiteral("Label_DescCombinado"));
    s->extraArea()->addWidget(combined);
    // The percentages are read from the line edits, not from the dataset, so the label follows the
    // text while it is being typed.
    auto showCombined = [s, combined] {
        double d[4];
        // The array counts from 0 and the field names from 1: i = 0 reads DESC01 and i = 3 reads
        // DESC04.
        for (int i = 0; i < 4; ++i)
            d[i] = parseNumber(s->lineEdit(QStringLiteral("DESC0%1").arg(i + 1))->text(), nullptr);
        combined->setText(QCoreApplication::translate("ArticleTables", "Desconto Combinado : %1 %").arg(formatValor(combinedDiscount(d[0], d[1], d[2], d[3]), 3)));
    };
    // The label is the context object of the connections, so they end when it is destroyed and the
    // lambda cannot run on a dead label.
    for (int i = 1; i <= 4; ++i)
        QObject::connect(s->lineEdit(QStringLiteral("DESC0%1").arg(i)), &QLineEdit::textChanged, combined, showCombined);
    // textChanged stays silent when the next row holds the same texts, and the label is blank
    // until its first refresh, so the value is also computed whenever a row is shown.
    s->onRowShown = [showCombined](RefTableScreen &) { showCombined(); };
    // The hook returns true whatever the fields hold; refusing a bad percentage is the work of the
    // field checks.
    s->onBeforeSave = [](RefTableScreen &scr) {
        storeNumbers(scr, {QStringLiteral("DESC01"), QStringLiteral("DESC02"), QStringLiteral("DESC03"), QStringLiteral("DESC04")});
        return true;
    };
    // The list of uses is empty, so no table is named here that would refuse a delete.
    guard(s, QList<Use>{}, QT_TRANSLATE_NOOP("SmallTables", "ELIMINAÇÃO !!! Confirma ?"));
    return s;
}

} // namespace rz::commercial
