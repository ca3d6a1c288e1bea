// Supply conditions of one article: per supplier the supplier's designation and reference, the
// price, delivery time, fixed discount, six quantity tiers and two order-value tiers.
#include "article_screens.h"
#include "shell/rules/form_codes.h"
#include "party_search.h"
#include "small_tables.h"

#include "commercial/tables/rules/articles.h"
#include "commercial/tables/rules/lookup_lists.h"
#include "commercial/tables/rules/parties.h"
#include "platform/core/db.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace rz::commercial {

using namespace smalltable;
using rz::tables::RefCheck;

namespace {
// Builds the dialog that keeps one article's supply conditions, with the supplier number as the
// key the user types. A RefTableConfig describes the key, fields and list columns and is handed to
// a RefTableScreen, whose dataset is then tied to the article and whose hooks are set. An accepted
// number fills in the article code, the supplier's name and a proposed designation; a label shows
// the supplier's address and payment terms, refreshed as rows are shown. Number boxes are turned
// back into numbers just before saving.
const char *const kArticlesContext = "Articles";


// Names the 27 number columns (3 single ones, 6 x 3 for quantities, 2 x 3 for order values) that
// onBeforeSave stores. It has to agree with the numberField entries of the screen: a number field
// added there and not here would not be converted with the others.
QStringList tierFields()
{
    QStringList f{QStringLiteral("PRECO"), QStringLiteral("PRAZO"), QStringLiteral("PRCDESC")};
    for (int i = 1; i <= 6; ++i)
        f << QStringLiteral("DESCQTD%1").arg(i) << QStringLiteral("DESCPRCDESC%1").arg(i) << QStringLiteral("QTDSUP%1").arg(i);
    for (int i = 1; i <= 2; ++i)
        f << QStringLiteral("LIMVALOR%1").arg(i) << QStringLiteral("PERCDESC%1").arg(i) << QStringLiteral("VALORDESC%1").arg(i);
    return f;
}

// What the supplier of the current (or typed) row is: name, address, locality, payment condition.
QString supplierText(int supplier)
{
    // A supplier that is not found gives an empty text, which simply leaves the label blank.
    const std::optional<PartyInfo> f = findParty(PartyKind::Supplier, supplier);
    if (!f)
        return {};
    // With no known locality only the postal code remains, and the trim below removes the space
    // left after it.
    const QString locality = postalLocality(f->codPostal).value_or(QString());
    QStringList lines{f->nome, f->morada1, f->morada2, (f->codPostal + QLatin1Char(' ') + locality).trimmed()};
    // The payment condition is shown whether or not the postal code is known.
    const QString cond = paymentConditionText(f->cndPgt);
    if (!cond.isEmpty())
        lines << QCoreApplication::translate("Articles", "Cond. Pagamento : %1").arg(cond);
    // Drops the blank lines, so a supplier without a second address line shows no gap between the
    // first one and the postal code.
    lines.removeAll(QString());
    return lines.join(QLatin1Char('\n'));
}
} // namespace

QDialog *createSupplyConditionsScreen(const QString &article, const QString &designation, QWidget *parent)
{
    // The key is the supplier alone, since the article is fixed for the whole screen. The article
    // is added where it matters: in keyExists, in the new row and in the update key.
    RefTableConfig c = base(forms::supplyConditions, QT_TRANSLATE_NOOP("Articles", "Condições de Fornecimento"), QStringLiteral("Artigos"),
                            QStringLiteral("STKARTGFORN"), QStringLiteral("CODFORN"));
    c.context = kArticlesContext;
    c.selectSql = lookups::supplyConditionsRows();
    c.codeLabel = QT_TRANSLATE_NOOP("Articles", "Forn. Nº : ");
    // The range allows nine digits, the same length the number box is limited to further down;
    // change the two together.
    c.codeMin = 1;
    c.codeMax = 999999999;
    c.storableMax = 2147483647;
    c.proposal = RefTableConfig::Proposal::None;
    c.invalidCodeMessage = QT_TRANSLATE_NOOP("Articles", "Fornecedor Inexistente ... <Enter>");
    c.existsMessage = QT_TRANSLATE_NOOP("Articles", "FORNECEDOR JÁ FOI ABERTO ... <ENTER>");
    c.writeOnClose = true;
    c.updateErrorDialog = true;
    // A condition names a supplier of the supplier file: an unknown code is refused.
    c.parseKey = [article, designation](RefTableScreen &s, const QString &typed, QVariant *key) {
        // Empty text, letters and numbers too large for an int all leave ok false and get only a
        // beep, as do zero and negative numbers.
        bool ok = false;
        const int code = typed.trimmed().toInt(&ok);
        if (!ok || code <= 0)
            return RefCheck::beep();
        std::optional<QString> name;
        try {
            name = supplierName(code);
        } catch (const db::DbError &e) {
            return RefCheck::fail(e.message);
        }
        if (!name)
            return RefCheck::fail(QCoreApplication::translate("Articles", "Fornecedor Inexistente ... <Enter>"));
        *key = code;
        // Only after the supplier is known are the other values of the row filled in. The article
        // completes the key, and the designation starts as the article's own, cut to the 40
        // characters its field takes, for the user to change.
        s.dataset()->setValue(QStringLiteral("CODARTG"), article);
        s.dataset()->setValue(QStringLiteral("NOME"), name->left(40));
        s.dataset()->setValue(QStringLiteral("DESIGNACAO"), designation.trimmed().left(40));
        // The box is given the same text as the row, so that the two agree when editing goes on.
        s.lineEdit(QStringLiteral("DESIGNACAO"))->setText(designation.trimmed().left(40));
        // Found by name because the label does not exist yet when this lambda is written; it is
        // created after the screen.
        if (auto *l = s.findChild<QLabel *>(QStringLiteral("Label_Fornecedor")))
            l->setText(supplierText(code));
        return RefCheck::pass();
    };
    // A supplier counts as a duplicate only within this article; the same number may have
    // conditions for others.
    c.keyExists = [article](RefTableScreen &, const QVariant &key) { return conditionExists(article, key.toInt()); };
    RefField desig = textField(QStringLiteral("DESIGNACAO"), QT_TRANSLATE_NOOP("Articles", "Designação : "), 40);
    desig.required = true;
    desig.requiredMessage = QT_TRANSLATE_NOOP("Articles", "Insira a Designação do Fornecedor para este Artigo ...");
    RefField price = numberField(QStringLiteral("PRECO"), QT_TRANSLATE_NOOP("Articles", "Preço  : "), true, nullptr);
    RefField prazo = numberField(QStringLiteral("PRAZO"), QT_TRANSLATE_NOOP("Articles", "Prazo Entrega : "), false, nullptr);
    prazo.hint = "(Dias)";
    c.fields = {desig, textField(QStringLiteral("VOSREF"), QT_TRANSLATE_NOOP("Articles", "Referência Forn. : "), 20), price, prazo,
                numberField(QStringLiteral("PRCDESC"), QT_TRANSLATE_NOOP("Articles", "% Desconto Fixo : "), false, nullptr)};
    static const char *const qty[] = {QT_TRANSLATE_NOOP("Articles", "Qtds. 1 : "), QT_TRANSLATE_NOOP("Articles", "Qtds. 2 : "),
                                      QT_TRANSLATE_NOOP("Articles", "Qtds. 3 : "), QT_TRANSLATE_NOOP("Articles", "Qtds. 4 : "),
                                      QT_TRANSLATE_NOOP("Articles", "Qtds. 5 : "), QT_TRANSLATE_NOOP("Articles", "Qtds. 6 : ")};
    // The order of the fields matters: the five before DESCQTD1 stay on the left, and twoColumns
    // moves everything from that field on to the right.
    for (int i = 1; i <= 6; ++i) {
        c.fields << numberField(QStringLiteral("DESCQTD%1").arg(i), qty[i - 1], false, nullptr)
                 << numberField(QStringLiteral("DESCPRCDESC%1").arg(i), QT_TRANSLATE_NOOP("Articles", "% Descto. : "), false, nullptr)
                 << numberField(QStringLiteral("QTDSUP%1").arg(i), QT_TRANSLATE_NOOP("Articles", "Qtd.Oferta : "), false, nullptr);
    }
    static const char *const val[] = {QT_TRANSLATE_NOOP("Articles", "Valor Enc. 1 : "), QT_TRANSLATE_NOOP("Articles", "Valor Enc. 2 : ")};
    for (int i = 1; i <= 2; ++i) {
        c.fields << numberField(QStringLiteral("LIMVALOR%1").arg(i), val[i - 1], false, nullptr)
                 << numberField(QStringLiteral("PERCDESC%1").arg(i), QT_TRANSLATE_NOOP("Articles", "% Descto. : "), false, nullptr)
                 << numberField(QStringLiteral("VALORDESC%1").arg(i), QT_TRANSLATE_NOOP("Articles", "Valor Descto. : "), false, nullptr);
    }
    c.columns = {{QStringLiteral("CODFORN"), QT_TRANSLATE_NOOP("Articles", "Forn. Nº"), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("NOME"), QT_TRANSLATE_NOOP("Articles", "Nome do Fornecedor")},
                 {QStringLiteral("VOSREF"), QT_TRANSLATE_NOOP("Articles", "V/ Referência")},
                 {QStringLiteral("PRECO"), QT_TRANSLATE_NOOP("Articles", "Preço"), Qt::AlignRight | Qt::AlignVCenter}};
    c.printPreview = nullptr;
    auto *s = new RefTableScreen(c, parent);
    s->setWindowTitle(QCoreApplication::translate("Articles", "Condições de Fornecimento") + QStringLiteral(" - ") + article + QStringLiteral(" ") + designation.trimmed());
    // Both columns are needed to single out a row. With the supplier alone, a change could reach
    // that supplier's conditions for other articles.
    s->dataset()->setUpdateTable(QStringLiteral("STKARTGFORN"), {QStringLiteral("CODARTG"), QStringLiteral("CODFORN")});
    lookups::setSupplyConditionsArticle(*s->dataset(), article);
    s->editCodigo()->setMaxLength(9);
    // The supplier's number: by number (Insert) or by name (Ctrl+Insert); leaving the field checks it.
    tables::NumberFieldPolicy suppliers = partyNumberPolicy(PartyKind::Supplier);
    suppliers.simple.caption = suppliers.simple.title = QCoreApplication::translate("Articles", "Procura Numérica");
    suppliers.simple.objectName = QStringLiteral("ProcuraNumerica");
    suppliers.simple.columns = {{QStringLiteral("CODIGO"), QCoreApplication::translate("Articles", "CÓDIGO")},
                                {QStringLiteral("NOME"), QCoreApplication::translate("Articles", "NOME")}};
    suppliers.alphabetical.caption = suppliers.alphabetical.title = QCoreApplication::translate("Articles", "Procura Alfabética");
    tables::PartyNumberField::attach(s->editCodigo(), suppliers);
    twoColumns(s, QStringLiteral("DESCQTD1"));
    auto *info = new QLabel(s);
    // parseKey looks the label up under exactly this name.
    info->setObjectName(QStringLiteral("Label_Fornecedor"));
    s->extraArea()->addWidget(info);
    // The configuration has no print preview, so the button has nothing to open and is hidden.
    s->onOpen = [](RefTableScreen &scr) { scr.botPrint()->hide(); };
    s->onRowShown = [info](RefTableScreen &scr) {
        const int r = scr.dataset()->current();
        try {
            // A negative index means there is no current row, for instance in an empty list, and
            // the label is blanked.
            info->setText(r >= 0 ? supplierText(scr.dataset()->value(r, QStringLiteral("CODFORN")).toInt()) : QString());
        } catch (const db::DbError &) {
            // A failed read clears the label and shows no message; otherwise the previous
            // supplier's details would stand beside this row.
            info->clear();
        }
    };
    // A new row has no supplier yet, so the label stays empty until parseKey accepts a number.
    s->onInsertStarted = [info](RefTableScreen &) { info->clear(); };
    s->onBeforeSave = [](RefTableScreen &scr) {
        storeNumbers(scr, tierFields());
        return true;
    };
    // The empty list says there are no uses to check; the question and the grants still apply. Its
    // type is written out because a bare pair of braces would fit both overloads of guard.
    guard(s, QList<Use>{}, QT_TRANSLATE_NOOP("SmallTables", "ELIMINAÇÃO !!! Confirma ?"));
    return s;
}

} // namespace rz::commercial
