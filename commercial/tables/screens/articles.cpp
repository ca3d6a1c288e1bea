// Articles: the article file with types, families, classification, VAT and the four prices with
// and without VAT; the supplier conditions shown beside, the picture, the archived documents;
// deleting only what was never moved or sold.
#include "archive_panel.h"
#include "shell/rules/form_codes.h"
#include "shell/rules/setup_paths.h"
#include "article_screens.h"
#include "small_tables.h"

#include "commercial/tables/rules/articles.h"
#include "commercial/tables/rules/lookup_lists.h"
#include "commercial/tables/rules/params.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/session.h"
#include "platform/core/amounts.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "platform/ui/grids.h"
#include "shell/screens/command_registry.h"
#include "shell/screens/rights_ui.h"
#include "shell/screens/spreadsheet_export.h"
#include "platform/ui/type_ahead.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace rz::commercial {

using namespace smalltable;
using rz::tables::RefCheck;

namespace {
// Builds the article screen over ARTIGOSCLS in layers: a configuration with the key, fields and
// checks, the screen made from it, then the extra widgets, row hooks and buttons. What is typed
// passes the key checks, each field's check and accepted step, and finally onBeforeSave, which
// completes the row. Each row shown refills the labels, supply conditions, picture and documents.
// Checks and hooks find the description labels by object name, while the other extras travel as
// pointers in ArticleExtras. The delete button and the list's Delete key share one routine.
const char *const Ctx = "Articles";

// The fields that get a number validator in placeFields and are converted, with blanks turned into
// 0, in onBeforeSave. A numeric field added to the screen must be named here too, or it gets
// neither. The VAT and classification codes belong to the list because they are stored as numbers.
const QStringList &numberFields()
{
    static const QStringList f{QStringLiteral("FACTCONV"), QStringLiteral("PRECO1"), QStringLiteral("PRECO2"), QStringLiteral("PRECO3"),
                               QStringLiteral("PRECO4"), QStringLiteral("PRECOIVA1"), QStringLiteral("PRECOIVA2"),
                               QStringLiteral("PRECOIVA3"), QStringLiteral("PRECOIVA4"), QStringLiteral("CUSTOPADRAO"),
                               QStringLiteral("PTOENC"), QStringLiteral("STKMIN"), QStringLiteral("STKMAX"),
                               QStringLiteral("CODIVA"), QStringLiteral("CLASARTG")};
    return f;
}

// A number field that takes no negative value (prices, costs, stock limits, factors).
RefField amountField(const QString &field, const char *label)
{
    RefField f = numberField(field, label, false, nullptr);
    // The check made by numberField is copied before f.check is replaced, so the new check can run
    // it first and add the range test to it.
    auto numberCheck = f.check;
    f.check = [numberCheck](RefTableScreen &s, const QString &value) {
        const RefCheck r = numberCheck(s, value);
        // An empty value passes here and is saved as 0 by onBeforeSave.
        if (!r.ok || value.trimmed().isEmpty())
            return r;
        const Money8 v = parseMoney(value).value_or(Money8());
        // Both limits are allowed: 0 and 999999999 pass, while -0,5 and 1000000000 are refused.
        if (v < Money8() || v > Money8::fromDouble(999999999.0))
            return RefCheck::fail(QCoreApplication::translate("Articles", "Valor Inválido ... (não pode ser negativo)"));
        return RefCheck::pass();
    };
    return f;
}

// The VAT rate of the code typed in the VAT field (0 for none).
double typedRate(RefTableScreen &s)
{
    // The rate comes from the code now in the field, not from the stored row, so a price typed
    // after changing the code uses the new rate. Empty or non-numeric text gives code 0.
    const int code = s.lineEdit(QStringLiteral("CODIVA"))->text().trimmed().toInt();
    try {
        return vatRateOf(code).value_or(0.0);
    } catch (const db::DbError &) {
        // A failed read counts as a rate of 0 without a message, since this runs while a price is
        // being converted; the VAT field's own check is the one that reports database errors.
        return 0.0;
    }
}

// Writes a value the program supplies to both places it lives: the dataset, which is what gets
// saved, and the edit, which is what the user sees. Setting one alone would leave the two in
// disagreement. A field without a line edit is set in the dataset only.
void setField(RefTableScreen &s, const QString &field, const QVariant &v)
{
    s.dataset()->setValue(field, v);
    if (QLineEdit *e = s.lineEdit(field))
        e->setText(v.toString());
}

// The article's code: typed as text, a new one taking its defaults, an existing one shown.
RefTableConfig articleConfig()
{
    RefTableConfig c = base(forms::articles, QT_TRANSLATE_NOOP("Articles", "Abertura de Artigos"), QStringLiteral("Artigos"),
                            QStringLiteral("ARTIGOSCLS"), QStringLiteral("CODIGO"));
    c.context = Ctx;
    c.textKey = true;
    c.textKeyLength = ArticleCodeMax;
    c.proposal = RefTableConfig::Proposal::None;
    c.codeLabel = QT_TRANSLATE_NOOP("Articles", "Artigo Nº : ");
    c.emptyCodeMessage = QT_TRANSLATE_NOOP("Articles", "Artigo Inválido ... <Enter>");
    c.existsMessage = QT_TRANSLATE_NOOP("Articles", "Artigo Já foi Aberto ... <Enter>");
    c.updateErrorDialog = true;
    // Besides checking the code, this fills a new article's first values, so they appear as soon
    // as the code is accepted.
    c.parseKey = [](RefTableScreen &s, const QString &typed, QVariant *key) {
        // The code is tested and kept exactly as typed, without trimming.
        if (typed.isEmpty())
            return RefCheck::fail(QCoreApplication::translate("Articles", "Artigo Inválido ... <Enter>"));
        if (typed.size() > ArticleCodeMax)
            return RefCheck::fail(QCoreApplication::translate("Articles", "o Nº de dígitos do Código não pode ultrapassar os 16"));
        *key = typed;
        // A new code takes its defaults: the bar code is the code, a merchandise sold by the unit.
        if (s.inserting()) {
            // The bar code is cut to its own limit because the article code may have a different
            // one. Going through setField makes these values visible at once, so the user can
            // overtype them. An article that already exists keeps its own, as the block runs while
            // inserting only.
            setField(s, QStringLiteral("CODBARRAS"), typed.left(BarCodeMax));
            setField(s, QStringLiteral("TIPOARTIGO"), QStringLiteral("2"));
            setField(s, QStringLiteral("UNVENDA"), QStringLiteral("Und"));
            setField(s, QStringLiteral("UNCOMPRA"), QStringLiteral("Und"));
            setField(s, QStringLiteral("UNCONV"), QStringLiteral("Und"));
            setField(s, QStringLiteral("FACTCONV"), 1);
        }
        return RefCheck::pass();
    };
    // An existing code: nothing is written and the list shows that article.
    c.keyExists = [](RefTableScreen &s, const QVariant &key) {
        // Answering true stops the entry. The list is reopened only after the current event,
        // because this runs inside the screen's own handling of the key and a reopening here would
        // change its state in the middle of that. The key is captured by value since the call
        // outlives this function.
        const bool exists = articleExists(key.toString());
        if (exists)
            rz::ui::afterCurrentEvent(&s, [&s, key] { s.reopenAt(key); });
        return exists;
    };
    return c;
}

// The classification's caption as the commercial parameters name it, without its closing dots.
QString classificationCaption()
{
    // Spaces are trimmed on both sides of the loop: "Marca ..." loses its three dots, becomes
    // "Marca " and ends as "Marca". A text of dots alone ends empty, which followRows takes as no
    // name given.
    QString caption = session::DesignClasArtg.trimmed();
    while (caption.endsWith(QLatin1Char('.')))
        caption.chop(1);
    return caption.trimmed();
}

// The fields checked against other tables: family, sub-family, classification and VAT.
QList<RefField> codedFields()
{
    RefField family = textField(QStringLiteral("FAMILIA"), QT_TRANSLATE_NOOP("Articles", "Família :"), 20);
    // An empty family gets no exception here, unlike an empty sub-family below: it is looked up
    // like any other name.
    family.check = [](RefTableScreen &, const QString &value) {
        try {
            if (familyExists(value))
                return RefCheck::pass();
            // No families at all (a new installation): say where they are made.
            QString m = QCoreApplication::translate("Articles", "Família Inexistente ... <Enter>");
            // Asked only after the look-up has failed, so a family that exists costs a single
            // query.
            if (!anyFamily())
                m += QLatin1Char('\n') + QCoreApplication::translate("Articles", "Crie as famílias em Gest.Comercial: "
                                                                                  "Tabelas > Tabelas para Artigos > Famílias.");
            return RefCheck::fail(m);
        } catch (const db::DbError &e) {
            return RefCheck::fail(e.message);
        }
    };
    RefField subFamily = textField(QStringLiteral("SUBFAMILIA"), QT_TRANSLATE_NOOP("Articles", "Sub-Família :"), 20);
    subFamily.check = [](RefTableScreen &s, const QString &value) {
        // The sub-family is optional.
        if (value.isEmpty())
            return RefCheck::pass();
        try {
            // The same sub-family name may exist under several families, so it is tested together
            // with the family now in the edit, which may not be saved yet.
            return subFamilyExists(s.lineEdit(QStringLiteral("FAMILIA"))->text(), value)
                       ? RefCheck::pass()
                       : RefCheck::fail(QCoreApplication::translate("Articles", "Sub-Família Inexistente ... <Enter>"));
        } catch (const db::DbError &e) {
            return RefCheck::fail(e.message);
        }
    };
    RefField clas = numberField(QStringLiteral("CLASARTG"), QT_TRANSLATE_NOOP("Articles", "Classificação : "), false, nullptr);
    clas.maxLength = 5;
    // This takes the place of the check numberField supplied. The digits are held to whole numbers
    // by the validator placeFields sets, and text that is no number converts to 0.
    clas.check = [](RefTableScreen &s, const QString &value) {
        // The label is made by placeFields after this configuration, so it is looked up by name
        // when the check runs, and its absence is tolerated.
        QLabel *desc = s.findChild<QLabel *>(QStringLiteral("Label_ClasArtg"));
        const int code = value.trimmed().toInt();
        // Empty and 0 both mean that the article has no classification: the old description is
        // cleared and nothing is looked up.
        if (value.trimmed().isEmpty() || code == 0) {
            if (desc)
                desc->clear();
            return RefCheck::pass();
        }
        QString d;
        bool ok = false;
        try {
            ok = classificationExists(code, &d);
        } catch (const db::DbError &e) {
            return RefCheck::fail(e.message);
        }
        // The label is updated before the refusal, so a wrong code does not keep the description
        // of the code before it.
        if (desc)
            desc->setText(ok ? d : QString());
        if (!ok)
            return RefCheck::fail(classificationCaption() + QCoreApplication::translate("Articles", " - Selecção inválida !!!"));
        return RefCheck::pass();
    };
    RefField vat = numberField(QStringLiteral("CODIVA"), QT_TRANSLATE_NOOP("Articles", "I.V.A. : "), false, nullptr);
    vat.maxLength = 3;
    vat.check = [](RefTableScreen &s, const QString &value) {
        QLabel *rate = s.findChild<QLabel *>(QStringLiteral("Label_PrcIva"));
        // Unlike the classification, an empty VAT code is not excused: it becomes 0 and must exist
        // as a code to pass.
        const int code = value.trimmed().toInt();
        std::optional<double> r;
        try {
            r = vatRateOf(code);
        } catch (const db::DbError &e) {
            return RefCheck::fail(e.message);
        }
        // An unknown code is removed from the field together with the rate beside it, so neither
        // the wrong code nor an old rate stays on view.
        if (!r) {
            s.lineEdit(QStringLiteral("CODIVA"))->clear();
            if (rate)
                rate->clear();
            return RefCheck::fail(QCoreApplication::translate("Articles", "Código de I.V.A. Inexistente ... <Enter>"));
        }
        if (rate)
            rate->setText(formatValor(*r) + QStringLiteral(" %"));
        return RefCheck::pass();
    };
    return {family, subFamily, clas, vat};
}

// The four prices, each without and with VAT: the one typed gives the other.
QList<RefField> priceFields()
{
    QList<RefField> prices;
    // The number builds the field names and, less one, picks the labels: for n = 2 the pair is
    // PRECO2 and PRECOIVA2 with the labels at index 1.
    for (int n = 1; n <= 4; ++n) {
        static const char *const labels[] = {QT_TRANSLATE_NOOP("Articles", "Preço 1 : "), QT_TRANSLATE_NOOP("Articles", "Preço 2 : "),
                                             QT_TRANSLATE_NOOP("Articles", "Preço 3 : "), QT_TRANSLATE_NOOP("Articles", "Preço 4 : ")};
        static const char *const withLabels[] = {QT_TRANSLATE_NOOP("Articles", "Preço 1 c/IVA : "), QT_TRANSLATE_NOOP("Articles", "Preço 2 c/IVA : "),
                                                 QT_TRANSLATE_NOOP("Articles", "Preço 3 c/IVA : "), QT_TRANSLATE_NOOP("Articles", "Preço 4 c/IVA : ")};
        const QString without = QStringLiteral("PRECO%1").arg(n);
        const QString with = QStringLiteral("PRECOIVA%1").arg(n);
        RefField p = amountField(without, labels[n - 1]);
        // The partner's name is captured by value because the loop's variables are gone by the
        // time a price is accepted.
        p.accepted = [with](RefTableScreen &s, const QString &value) {
            if (value.trimmed().isEmpty())
                return;
            // Only the partner of the price typed is set. At a rate of 23 %, 10,00 accepted in
            // PRECO1 puts 12,30 in PRECOIVA1.
            setField(s, with, formatValor(priceWithVat(ui::moneyOf(value).value_or(Money8()), typedRate(s)).toDouble()));
        };
        RefField pv = amountField(with, withLabels[n - 1]);
        // A price typed with VAT gives the price without it (all four prices alike).
        pv.accepted = [without](RefTableScreen &s, const QString &value) {
            const double rate = typedRate(s);
            // At a rate of 0, which typedRate also gives for an unknown code or a failed read, the
            // price without VAT keeps the value it had. Otherwise the conversion runs backwards:
            // at 23 %, 12,30 gives 10,00.
            if (value.trimmed().isEmpty() || rate == 0.0)
                return;
            setField(s, without, formatValor(priceWithoutVat(ui::moneyOf(value).value_or(Money8()), rate).toDouble()));
        };
        prices << p << pv;
    }
    return prices;
}

// Gathers the fields in the order placeFields counts on: the designation comes first, since its
// length label goes into the first row, and PRECO1 is where the second column starts.
QList<RefField> articleFields()
{
    RefField designation = textField(QStringLiteral("DESIGNACAO"), QT_TRANSLATE_NOOP("Articles", "Designação : "), ArticleDesignMax);
    designation.required = true;
    designation.requiredMessage = QT_TRANSLATE_NOOP("Articles", "Insira a Designação do Artigo ...");
    RefField barCode = textField(QStringLiteral("CODBARRAS"), QT_TRANSLATE_NOOP("Articles", "Código Barras :"), BarCodeMax);
    RefField type = textField(QStringLiteral("TIPOARTIGO"), QT_TRANSLATE_NOOP("Articles", "Tipo Artigo : "), 1, true);
    type.allowed = articleTypes();
    type.allowedMessage = QT_TRANSLATE_NOOP("Articles", "Digite, (1,2,3,6,8,9) para Tipo de Artigo ...");
    type.hint = "1-Produto 2-Mercadoria 3-Serviço 6-Mat.Prima 8-Mat. Subsid. 9-Mat.Diversos";
    RefField unSale = textField(QStringLiteral("UNVENDA"), QT_TRANSLATE_NOOP("Articles", "Unid.Venda : "), 3);
    // For a new article the sale unit is carried to the purchase and conversion units: Kg typed
    // here fills all three. They come later in the list and can still be changed. On an existing
    // article this would overwrite units already chosen, hence the test.
    unSale.accepted = [](RefTableScreen &s, const QString &value) {
        if (!s.inserting())
            return;
        setField(s, QStringLiteral("UNCOMPRA"), value);
        setField(s, QStringLiteral("UNCONV"), value);
    };
    QList<RefField> fields = {designation, barCode, type, unSale,
                              textField(QStringLiteral("UNCOMPRA"), QT_TRANSLATE_NOOP("Articles", "Unid.Compra : "), 3),
                              amountField(QStringLiteral("FACTCONV"), QT_TRANSLATE_NOOP("Articles", "Factor Conv. : ")),
                              textField(QStringLiteral("UNCONV"), QT_TRANSLATE_NOOP("Articles", "Unid.Covers. : "), 3)};
    fields += codedFields();
    fields += priceFields();
    fields += {amountField(QStringLiteral("CUSTOPADRAO"), QT_TRANSLATE_NOOP("Articles", "Custo Padrão : ")),
               amountField(QStringLiteral("PTOENC"), QT_TRANSLATE_NOOP("Articles", "Pto Encomenda : ")),
               amountField(QStringLiteral("STKMIN"), QT_TRANSLATE_NOOP("Articles", "Stock Mínimo : ")),
               amountField(QStringLiteral("STKMAX"), QT_TRANSLATE_NOOP("Articles", "Stock Máximo : "))};
    return fields;
}

// The widgets the article file adds around the table's fields.
struct ArticleExtras {
    // These pointers own nothing: the widgets, the dataset and the panel belong to the screen
    // through their Qt parents. That is why the struct can be copied into the hooks, and why it
    // must not be used once the screen is gone.
    QLabel *count = nullptr, *costs = nullptr, *image = nullptr;
    Dataset *conditions = nullptr;   // the article's supply conditions
    ArchivePanel *archive = nullptr;
    QPushButton *botLocalizar = nullptr, *botDelImage = nullptr, *botCompras = nullptr, *botDescFrn = nullptr, *botExcel = nullptr,
                *botIva = nullptr, *botSub = nullptr, *botClas = nullptr;
};

// Amounts, factors and stock limits in the program's format, the prices on the right, and beside
// the coded fields: the designation's length, the classification and the VAT rate.
void placeFields(RefTableScreen *s)
{
    // The edit takes one character more than a code may have, so an overlong code reaches the
    // length check in parseKey and is refused with a message instead of being cut without a word.
    s->editCodigo()->setMaxLength(ArticleCodeMax + 1);
    s->editCodigo()->setMinimumWidth(140);
    // The two codes as whole numbers.
    for (const QString &f : numberFields())
        if (QLineEdit *e = s->lineEdit(f))
            e->setValidator(f == QLatin1String("CODIVA") || f == QLatin1String("CLASARTG")
                                ? static_cast<QValidator *>(new QIntValidator(0, 99999, e))
                                : new rz::ui::NumberValidator(4, false, e));
    // The fields are split into two columns before any label is added, because besides reads the
    // place each field has in the grid at that moment.
    twoColumns(s, QStringLiteral("PRECO1"));

    QGridLayout *g = s->inputLayout();
    auto besides = [s, g](const QString &field, const QString &name) {
        auto *l = new QLabel(s);
        // The name is the link to the checks and to onRowShown, which find the label through it;
        // changing it here alone would leave the label empty.
        l->setObjectName(name);
        // The field gives up its second column to the label.
        QWidget *w = s->fieldWidget(field);
        // A field at row 3, column 1 that spans two columns is put back at row 3, column 1 with a
        // span of one, and its label goes to column 2. Taking the field out of the layout neither
        // deletes nor hides it.
        int row, col, rs, cs;
        g->getItemPosition(g->indexOf(w), &row, &col, &rs, &cs);
        g->removeWidget(w);
        g->addWidget(w, row, col);
        g->addWidget(l, row, col + 1);
        return l;
    };
    // The designation keeps its width: its length shows in the free room of the first row.
    auto *length = new QLabel(s);
    // The label has no text until the designation first changes.
    length->setObjectName(QStringLiteral("Label_Tamanho"));
    g->addWidget(length, 0, 2);
    // textChanged also fires when the program sets the text, so the length follows the rows of the
    // list as well as the typing. "Parafuso" shows 8 / 60.
    QObject::connect(s->lineEdit(QStringLiteral("DESIGNACAO")), &QLineEdit::textChanged, length, [length](const QString &text) {
        length->setText(QCoreApplication::translate("Articles", "Designação : %1 / 60").arg(text.size()));
    });
    besides(QStringLiteral("CLASARTG"), QStringLiteral("Label_ClasArtg"));
    besides(QStringLiteral("CODIVA"), QStringLiteral("Label_PrcIva"));
}

// Makes a button that stays out of the way of data entry: Enter in a field does not press it, and
// clicking it leaves the focus where it was. The object name identifies the button from outside.
QPushButton *addButton(RefTableScreen *s, QLayout *l, const QString &name, const QString &caption, const QString &hint = {})
{
    auto *b = new QPushButton(caption, s);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    l->addWidget(b);
    return b;
}

// Below the fields: the costs, the supply conditions, the picture, the archived documents and the
// buttons to the other screens.
ArticleExtras addExtras(RefTableScreen *s)
{
    ArticleExtras x;
    // Costs that stock posting keeps: shown, never edited here.
    x.costs = new QLabel(s);
    x.costs->setObjectName(QStringLiteral("Label_Custos"));
    s->extraArea()->addWidget(x.costs);

    auto *lower = new QHBoxLayout;
    auto *condBox = new QGroupBox(QCoreApplication::translate("Articles", "Fornecedores"), s);
    auto *cl = new QVBoxLayout(condBox);
    x.conditions = new Dataset(db::Club, s);
    // Nothing is read yet: the statement is set with an empty code, and showConditions gives it
    // the real one and opens the dataset.
    selectArticleSuppliers(*x.conditions, QString());
    // The list holds the conditions of one article, so the supplier's code identifies a row within
    // it.
    x.conditions->setRowKey({QStringLiteral("CODFORN")});
    auto *condGrid = new QTableView(condBox);
    condGrid->setObjectName(QStringLiteral("DBGrid2"));
    // A view does not take ownership of its model, so the model is made a child of the grid and
    // goes with it.
    auto *condModel = new rz::ui::DatasetModel(x.conditions, condGrid);
    condModel->setColumns({{QStringLiteral("SIGLA"), QCoreApplication::translate("Articles", "Fornecedor")},
                           {QStringLiteral("PRECO"), QCoreApplication::translate("Articles", "Preço"), Qt::AlignRight | Qt::AlignVCenter},
                           {QStringLiteral("VOSREF"), QCoreApplication::translate("Articles", "Vos.Ref.")}});
    condGrid->setModel(condModel);
    condGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    condGrid->setFocusPolicy(Qt::NoFocus);
    rz::ui::fitColumns(condGrid);
    condGrid->setMaximumHeight(120);
    cl->addWidget(condGrid);
    lower->addWidget(condBox, 2);

    auto *picBox = new QGroupBox(QCoreApplication::translate("Articles", "Fotografia"), s);
    auto *pl = new QVBoxLayout(picBox);
    x.image = new QLabel(picBox);
    x.image->setObjectName(QStringLiteral("Image_Foto"));
    // The size is fixed because showPicture scales to it; a label free to grow would change size
    // with every picture.
    x.image->setFixedSize(150, 110);
    x.image->setAlignment(Qt::AlignCenter);
    x.image->setFrameShape(QFrame::StyledPanel);
    pl->addWidget(x.image);
    auto *picButtons = new QHBoxLayout;
    x.botLocalizar = addButton(s, picButtons, QStringLiteral("BotLocalizar"), QCoreApplication::translate("Articles", "Localizar"),
                               QCoreApplication::translate("Articles", "Localizar Fotografia"));
    x.botDelImage = addButton(s, picButtons, QStringLiteral("BotDeleteImage"), QCoreApplication::translate("Articles", "Eliminar"),
                              QCoreApplication::translate("Articles", "Eliminar Foto"));
    pl->addLayout(picButtons);
    lower->addWidget(picBox);
    s->extraArea()->addLayout(lower);

    // The screen is passed twice: once as the screen whose record is followed, once as the parent
    // that owns the panel. The panel makes its box but leaves placing it to the caller.
    x.archive = new ArchivePanel(ArchiveKind::Article, s, s);
    x.archive->box()->setTitle(QCoreApplication::translate("Articles", "Anexação de Documentos"));
    s->extraArea()->addWidget(x.archive->box());

    QLayout *row = s->buttonRow();
    x.botCompras = addButton(s, row, QStringLiteral("BotCompras"), QCoreApplication::translate("Articles", "Forns"));
    x.botDescFrn = addButton(s, row, QStringLiteral("BotDescFrn"), QCoreApplication::translate("Articles", "Fr.Desc."));
    x.botExcel = addButton(s, row, QStringLiteral("BotExcel"), QCoreApplication::translate("Articles", "Excel"),
                           QCoreApplication::translate("Articles", "Exportar para Excel"));
    x.botIva = addButton(s, row, QStringLiteral("BotIva"), QCoreApplication::translate("Articles", "I.V.A."));
    x.botSub = addButton(s, row, QStringLiteral("BotSubFamilia"), QCoreApplication::translate("Articles", "Sub-Famílias"));
    x.botClas = addButton(s, row, QStringLiteral("BotClassificacao"), QCoreApplication::translate("Articles", "Classificação"));
    x.count = new QLabel(s);
    x.count->setObjectName(QStringLiteral("Label_Artigos"));
    s->buttonRow()->addWidget(x.count);
    return x;
}

// The code of the article shown, empty while one is being entered or changed.
QString currentCode(RefTableScreen *s)
{
    // The other functions read an empty result as no article: the button handlers stop on it, and
    // the picture and the conditions are shown empty. A list without rows gives the same result.
    const Dataset *ds = s->dataset();
    return s->state() == RefTableScreen::State::Browsing && ds->current() >= 0 ? ds->value(QStringLiteral("CODIGO")).toString()
                                                                                : QString();
}

// The label is cleared first, so an article without a picture never shows the one of the row
// before. No path, a missing file and a file that cannot be read as an image all end with the
// label empty.
void showPicture(RefTableScreen *s, QLabel *image)
{
    image->clear();
    const QString file = picturePath(currentCode(s));
    if (!file.isEmpty() && QFileInfo::exists(file)) {
        QPixmap pm(file);
        // The picture keeps its proportions inside the 150 by 110 label: one of 600 by 400 is
        // scaled by the smaller factor, 0,25 rather than 0,275, to 150 by 100.
        if (!pm.isNull())
            image->setPixmap(pm.scaled(image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

void showConditions(RefTableScreen *s, Dataset *conditions)
{
    // The dataset is closed before it takes a new statement and is reopened for the current code.
    // If the read fails, the user is told and the rest of the screen goes on working.
    conditions->close();
    selectArticleSuppliers(*conditions, currentCode(s));
    try {
        conditions->open();
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(s, e.message);
    }
}

// What the screen shows as it opens and as its rows change.
void followRows(RefTableScreen *s, const ArticleExtras &x)
{
    // The struct is copied into the hook, because the one passed in is a local variable of
    // createArticlesScreen and is gone when the screen opens.
    s->onOpen = [x](RefTableScreen &scr) {
        try {
            if (!parGerExists(session::AnoTrabalho)) {
                rz::ui::Messages::error(&scr, QCoreApplication::translate("Articles", "Parâmetros Gerais Inexistentes") + QLatin1Char('\n')
                                                   + rz::shell::setup::commercialParameters(session::AnoTrabalho));
                // Rejecting waits for the event loop, since this hook runs while the screen is
                // still opening. The screen is also the timer's context, so nothing is called if
                // it has been destroyed meanwhile.
                QTimer::singleShot(0, &scr, [&scr] { scr.reject(); });
                return;
            }
        } catch (const db::DbError &e) {
            // A failed read is reported but does not close the screen: unlike missing parameters,
            // it falls through to the rest of the opening.
            rz::ui::Messages::error(&scr, e.message);
        }
        // The classification's label is recognised as the buddy of its field. An empty caption
        // leaves the label's configured text; "Marca ..." in the parameters shows as "Marca : ".
        const QString caption = classificationCaption();
        if (!caption.isEmpty())
            for (QLabel *l : scr.findChildren<QLabel *>())
                if (l->buddy() == scr.fieldWidget(QStringLiteral("CLASARTG")))
                    l->setText(caption + QStringLiteral(" : "));
        // The articles have no print preview configured, so the print button would have nothing to
        // show.
        scr.botPrint()->hide();
        rz::rights::ShowIfAcesso(x.botIva, QStringLiteral("RerAre - Tabelas"), QStringLiteral("I.V.A."));
        rz::rights::ShowIfAcesso(x.botSub, QStringLiteral("RerAre - Tabelas"), QStringLiteral("Sub-Familias de Artigos"));
        rz::rights::ShowIfAcesso(x.botClas, QStringLiteral("RerAre - Tabelas"), QStringLiteral("Classificacao Artigos"));
    };
    s->onRowShown = [x](RefTableScreen &scr) {
        const Dataset *ds = scr.dataset();
        // Negative when the list is empty, so each read of the row below is guarded by this value.
        const int r = ds->current();
        x.count->setText(QCoreApplication::translate("Articles", "%1 Artigos").arg(ds->rowCount()));
        if (r >= 0)
            x.costs->setText(QCoreApplication::translate("Articles", "Custo Médio : %1    Último Preço Compra : %2")
                                 .arg(formatValor(ds->value(r, QStringLiteral("PMCUSTO")).toDouble()),
                                      formatValor(ds->value(r, QStringLiteral("PULENTRA")).toDouble())));
        else
            x.costs->clear();
        // The prices with two decimals after a comma, as the ones computed from them.
        for (int n = 1; n <= 4; ++n)
            for (const QString &f : {QStringLiteral("PRECO%1").arg(n), QStringLiteral("PRECOIVA%1").arg(n)})
                if (QLineEdit *e = scr.lineEdit(f); e && r >= 0 && !ds->value(r, f).isNull())
                    e->setText(formatValor(ds->value(r, f).toDouble()));
        // The descriptions beside the coded fields follow the row.
        if (auto *rate = scr.findChild<QLabel *>(QStringLiteral("Label_PrcIva"))) {
            // Without a row, or with a code that has no rate, the result is empty and so is the
            // label.
            const auto v = r >= 0 ? vatRateOf(ds->value(r, QStringLiteral("CODIVA")).toInt()) : std::optional<double>();
            rate->setText(v ? formatValor(*v) + QStringLiteral(" %") : QString());
        }
        if (auto *cl = scr.findChild<QLabel *>(QStringLiteral("Label_ClasArtg"))) {
            QString d;
            // Called for the description it puts in d, not for its answer. Code 0 stands for no
            // classification and is not looked up.
            if (r >= 0 && ds->value(r, QStringLiteral("CLASARTG")).toInt() != 0)
                classificationExists(ds->value(r, QStringLiteral("CLASARTG")).toInt(), &d);
            cl->setText(d);
        }
        showPicture(&scr, x.image);
        showConditions(&scr, x.conditions);
        x.archive->refresh();
    };
    // Starting an insertion takes the screen out of browsing, so currentCode is empty and these
    // calls remove the picture and conditions of the article that was shown before.
    s->onInsertStarted = [x](RefTableScreen &scr) {
        showPicture(&scr, x.image);
        showConditions(&scr, x.conditions);
        x.archive->refresh();
    };
    s->onBeforeSave = [](RefTableScreen &scr) {
        // The typed numbers are stored first, because the loop after it looks at what is still
        // null in the dataset. A blank minimum stock is thus saved as 0, not as null.
        storeNumbers(scr, numberFields());
        Dataset *ds = scr.dataset();
        for (const QString &f : numberFields())
            if (ds->value(f).isNull())
                ds->setValue(f, 0);
        // The limits are applied to the dataset's values, which are what gets written, whatever
        // the edits allowed.
        ds->setValue(QStringLiteral("DESIGNACAO"), ds->value(QStringLiteral("DESIGNACAO")).toString().left(ArticleDesignMax));
        ds->setValue(QStringLiteral("CODBARRAS"), ds->value(QStringLiteral("CODBARRAS")).toString().left(BarCodeMax));
        if (scr.inserting()) {
            // What an article starts with; the standard cost typed with it is kept.
            ds->setValue(QStringLiteral("DTABERTURA"), articleOpeningDate());
            ds->setValue(QStringLiteral("UTIL_ABERTURA"), session::UtilActual);
            ds->setValue(QStringLiteral("VOSREF"), QString());
            ds->setValue(QStringLiteral("FICTEC"), QStringLiteral("N"));
            ds->setValue(QStringLiteral("ROTURA"), QStringLiteral("N"));
            // Set for a new article only: doing this on a change would wipe the average cost and
            // the last purchase price that stock posting keeps.
            for (const char *f : {"PMCUSTO", "PULENTRA", "EXIQTD", "EXIVAL"})
                ds->setValue(QString::fromLatin1(f), 0);
        } else {
            // The time is rebuilt from hours, minutes and seconds to drop the milliseconds:
            // 14:05:09.732 is stored as 14:05:09.
            QDateTime now = QDateTime::currentDateTime();
            now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
            ds->setValue(QStringLiteral("DTULTALTER"), now);
            ds->setValue(QStringLiteral("UTILALTER"), session::UtilActual);
        }
        // Returning true lets the save go ahead; no check here refuses it.
        return true;
    };
}

// Delete (the button, or the list's Delete key): never what stock or sales name; with its
// conditions, documents and picture.
void deleteArticleShown(RefTableScreen *s)
{
    // An empty code covers both a list without rows and an article being entered or changed, so
    // the Delete key does nothing then.
    const QString code = currentCode(s);
    if (code.isEmpty())
        return;
    // The right to delete is tested here because both the button and the list's menu come through
    // this routine.
    if (!s->grant().eliminar) {
        rz::ui::Messages::fieldError(s, QCoreApplication::translate("Articles", "Não pode eliminar artigos !!!"));
        return;
    }
    try {
        // The first test comes before the question, so the user is not asked to confirm a deletion
        // that would be refused anyway.
        const ArticleDeleteBlock block = articleDeleteBlock(code, s->dataset()->value(QStringLiteral("TIPOARTIGO")).toString(),
                                                            stocksEnabled(session::AnoTrabalho));
        if (block.kind != ArticleDeleteBlock::None) {
            rz::ui::Messages::fieldError(s, block.message(code));
            return;
        }
        const ArticleBelongings b = articleBelongings(code);
        QString question = QCoreApplication::translate("Articles", "Eliminação !!! Confirma ?");
        // What goes with the article is named ahead of the usual question. With two conditions and
        // a picture, article A10 gives "O artigo A10 é eliminado com: 2 condições de fornecimento,
        // a fotografia." and the confirmation on the next line.
        if (b.any()) {
            QStringList what;
            if (b.conditions > 0)
                what << QCoreApplication::translate("Articles", "%1 condições de fornecimento").arg(b.conditions);
            if (b.documents > 0)
                what << QCoreApplication::translate("Articles", "%1 documentos arquivados").arg(b.documents);
            if (b.picture)
                what << QCoreApplication::translate("Articles", "a fotografia");
            question = QCoreApplication::translate("Articles", "O artigo %1 é eliminado com: %2.").arg(code, what.join(QStringLiteral(", "))) + QLatin1Char('\n') + question;
        }
        // Enter alone answers No, so a key pressed by habit deletes nothing.
        if (!rz::ui::Messages::ask(s, question, rz::ui::Messages::Enter::No))
            return;
        // The deletion can still come back with a block, because the article may have been used
        // elsewhere while the question was on the screen. That block is reported like the first.
        const ArticleDeleteBlock late = deleteArticle(code);
        if (late.kind != ArticleDeleteBlock::None)
            rz::ui::Messages::fieldError(s, late.message(code));
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(s, e.message);
    }
    // Reached after a deletion, a late block or a database error alike, so the list shows what the
    // table now holds. No key is passed, since the article may no longer exist.
    s->reopenAt(QVariant());
}

// Replaces the screen's own delete handling, which knows nothing of blocks and belongings. The
// order matters: the new connection also has the screen as receiver, so disconnecting after it
// would remove it too.
void deleteOnButton(RefTableScreen *s)
{
    QObject::disconnect(s->botDelete(), nullptr, s, nullptr);
    QObject::connect(s->botDelete(), &QToolButton::clicked, s, [s] { deleteArticleShown(s); });
}

// The picture's buttons: load one from a file into the pictures folder, delete it.
void connectPicture(RefTableScreen *s, const ArticleExtras &x)
{
    // The handlers outlive the struct passed in, so they copy the label's pointer rather than
    // refer to x.
    QLabel *image = x.image;
    QObject::connect(x.botLocalizar, &QPushButton::clicked, s, [s, image] {
        const QString code = currentCode(s);
        if (code.isEmpty())
            return;
        // Without a pictures folder there is nowhere to copy to, so this is settled before the
        // user is asked anything or picks a file.
        if (pictureFolder().isEmpty()) {
            rz::ui::Messages::fieldError(s, QCoreApplication::translate("Articles", "Ainda não indicou a Localização do Arquivo ..."));
            return;
        }
        // Replacing an existing picture is confirmed before the file dialog opens, with No as the
        // answer to Enter.
        if (QFileInfo::exists(picturePath(code)) && !rz::ui::Messages::ask(s, QCoreApplication::translate("Articles", "Esta Fotografia já existe !!! Deseja Continuar ?"),
                                                                           rz::ui::Messages::Enter::No))
            return;
        const QString file = pictureFileAnswer ? pictureFileAnswer()
                                               : QFileDialog::getOpenFileName(s, QCoreApplication::translate("Articles", "Localizar Fotografia"), QString(),
                                                                              QStringLiteral("All Files (*.Jpg *.jpg *.jpeg *.JPG)"));
        if (file.isEmpty())
            return;
        // The result is an error text, empty on success. The picture is shown again either way, so
        // the label matches the file now in the folder.
        const QString err = loadPicture(code, file);
        if (!err.isEmpty())
            rz::ui::Messages::error(s, err);
        showPicture(s, image);
    });
    QObject::connect(x.botDelImage, &QPushButton::clicked, s, [s, image] {
        const QString code = currentCode(s);
        // The empty code is tested first, so no question appears when there is no article to act
        // on.
        if (code.isEmpty() || !rz::ui::Messages::ask(s, QCoreApplication::translate("Articles", "Eliminação de Fotografia !!! Confirma ?"),
                                                     rz::ui::Messages::Enter::No))
            return;
        const QString file = picturePath(code);
        if (file.isEmpty() || !QFileInfo::exists(file)) {
            rz::ui::Messages::fieldError(s, QCoreApplication::translate("Articles", "Ficheiro : %1, Não foi encontrado").arg(file));
            return;
        }
        // The picture is read again from the folder instead of just clearing the label, so a file
        // that could not be removed stays visible.
        QFile::remove(file);
        showPicture(s, image);
    });
}

// The buttons to the other screens and the spreadsheet export.
void connectOtherScreens(RefTableScreen *s, const ArticleExtras &x)
{
    Dataset *conditions = x.conditions;
    QObject::connect(x.botCompras, &QPushButton::clicked, s, [s, conditions] {
        // Articles of type 1 do not open the supply conditions; the type is trimmed before the
        // comparison, so padding does not matter.
        const QString code = currentCode(s);
        if (code.isEmpty() || s->dataset()->value(QStringLiteral("TIPOARTIGO")).toString().trimmed() == QLatin1String("1"))
            return;
        // The dialog is owned here although it has a parent; otherwise each opening would leave
        // one more hidden dialog until the screen closes.
        std::unique_ptr<QDialog> d(createSupplyConditionsScreen(code, s->dataset()->value(QStringLiteral("DESIGNACAO")).toString(), s));
        d->exec();
        // The conditions may have been edited in the dialog, so the list beside the article is
        // read again.
        showConditions(s, conditions);
    });
    QObject::connect(x.botDescFrn, &QPushButton::clicked, s, [s] {
        if (s->state() != RefTableScreen::State::Browsing)
            return;
        std::unique_ptr<QDialog> d(createSupplierDiscountsScreen(s));
        d->exec();
    });
    for (auto [b, form] : {std::pair{x.botIva, forms::vatRates}, std::pair{x.botSub, forms::articleSubfamilies}, std::pair{x.botClas, forms::articleClasses}}) {
        // The form's code is copied into a string that the handler keeps, since the loop's
        // variables end with each turn.
        const QString f = QString::fromLatin1(form);
        // Open while an article is being entered too: what was typed stays.
        s->actsWhileRefused(b);
        QObject::connect(b, &QPushButton::clicked, s, [s, f] { rz::shell::openScreen(f, s); });
    }
    QObject::connect(x.botExcel, &QPushButton::clicked, s, [s] {
        if (s->state() != RefTableScreen::State::Browsing)
            return;
        // The sheet takes its columns from articleSheetColumns, not from the four shown in the
        // list, and uses each field's name for both parts of the column.
        QList<rz::shell::SheetColumn> cols;
        for (const QString &col : articleSheetColumns())
            cols.append({col, col});
        rz::shell::ExportGridToSpreadsheet(*s->dataset(), cols, session::NomeEmpresa, QStringLiteral("BDE Alias: RUDEZO"),
                                           QCoreApplication::translate("Articles", "Tabela de Artigos"), s);
    });
}

// The look-ups of the coded fields (Insert).
void addArticleLookups(RefTableScreen *s)
{
    // Ties Insert on one field to a look-up whose statement is fixed when the screen is built. The
    // inner handler captures by value because these parameters are gone when the key is pressed.
    auto lookup = [s](const QString &field, const QString &title, const QString &sql, const QList<rz::tables::RefLookupColumn> &cols,
                      const QString &take) {
        rz::tables::refOnInsertKey(s->lineEdit(field), [=] {
            // The opposite of the list's menu: a look-up fills a field, so it works while an
            // article is entered or changed and does nothing while browsing.
            if (s->state() == RefTableScreen::State::Browsing)
                return;
            const auto row = rz::tables::refLookup(s, title, sql, cols);
            if (row)
                setField(*s, field, row->value(take).toString().trimmed());
        });
    };
    lookup(QStringLiteral("FAMILIA"), QCoreApplication::translate("Articles", "Família"), lookups::families(),
           {{QStringLiteral("FAMILIA"), QCoreApplication::translate("Articles", "Família")}}, QStringLiteral("FAMILIA"));
    rz::tables::refOnInsertKey(s->lineEdit(QStringLiteral("SUBFAMILIA")), [s] {
        // Kept apart from the helper above because its statement depends on the family in the edit
        // at the moment the key is pressed.
        if (s->state() == RefTableScreen::State::Browsing)
            return;
        // The sub-families of the family typed: its value goes in as a parameter of the read.
        const lookups::Read read = lookups::subFamiliesOf(s->lineEdit(QStringLiteral("FAMILIA"))->text());
        const auto row = rz::tables::refLookup(s, QCoreApplication::translate("Articles", "Sub-Família"), read.sql,
                                                {{QStringLiteral("FAMILIA"), QCoreApplication::translate("Articles", "Família")}, {QStringLiteral("SUBFAMILIA"), QCoreApplication::translate("Articles", "Sub-Família")}},
                                                read.params);
        if (row)
            setField(*s, QStringLiteral("SUBFAMILIA"), row->value(QStringLiteral("SUBFAMILIA")).toString().trimmed());
    });
    // The list shows code and rate, but the field takes the code; the rate label is set by the
    // field's check.
    lookup(QStringLiteral("CODIVA"), QCoreApplication::translate("Articles", "I.V.A."), lookups::vatCodes(),
           {{QStringLiteral("CODIGO"), QCoreApplication::translate("Articles", "Código")}, {QStringLiteral("PRCIVA"), QCoreApplication::translate("Articles", "Taxa")}}, QStringLiteral("CODIGO"));
    lookup(QStringLiteral("CLASARTG"), QCoreApplication::translate("Articles", "Classificação"), lookups::classifications(classTable(ClassTable::Articles)),
           {{QStringLiteral("CODIGO"), QCoreApplication::translate("Articles", "Código")}, {QStringLiteral("DESIGNACAO"), QCoreApplication::translate("Articles", "Designação")}, {QStringLiteral("SIGLA"), QCoreApplication::translate("Articles", "Sigla")}},
           QStringLiteral("CODIGO"));
}

} // namespace

RefTableScreen *createArticlesScreen(QWidget *parent)
{
    RefTableConfig c = articleConfig();
    c.fields = articleFields();
    c.columns = {{QStringLiteral("CODIGO"), QT_TRANSLATE_NOOP("Articles", "Artigo Nº")},
                 {QStringLiteral("TIPOARTIGO"), QT_TRANSLATE_NOOP("Articles", "T.A."), Qt::AlignCenter},
                 {QStringLiteral("FICTEC"), QT_TRANSLATE_NOOP("Articles", "Fic.Tec.?"), Qt::AlignCenter},
                 {QStringLiteral("DESIGNACAO"), QT_TRANSLATE_NOOP("Articles", "Designação")}};
    c.printPreview = nullptr;
    // Insert on the list looks the articles up (Inserir has its own key).
    c.insertKeyOnList = false;

    auto *s = new RefTableScreen(c, parent);
    // The labels made here must exist before the rows are shown, and addExtras must run before the
    // functions that receive its pointers.
    placeFields(s);
    const ArticleExtras x = addExtras(s);
    followRows(s, x);
    deleteOnButton(s);
    connectPicture(s, x);
    connectOtherScreens(s, x);
    addArticleLookups(s);
    // The Delete key gets the same routine as the button, so both apply the same rights, blocks
    // and question.
    addArticleListMenu(s, [s] { deleteArticleShown(s); });
    return s;
}

} // namespace rz::commercial
