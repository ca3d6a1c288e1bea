/*
 * Builds the screens for VAT rates, payment conditions, shipping methods and classifications, and
 * the reports they print. Each builder fills a configuration that base has started, adds fields
 * with their checks and the grid columns, creates the screen, sets its hooks and calls guard last,
 * since guard wraps hooks it finds. Numbers typed in boxes may stand in the row as text until the
 * save hook converts them through storeNumbers. Printing starts from the preview function in the
 * configuration, and smallTableReport picks title and columns by the screen's form name.
 */
#include "small_tables.h"
#include "shell/rules/form_codes.h"

#include "master_list.h"
#include "commercial/tables/rules/lookup_lists.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/formats.h"
#include "platform/core/amounts.h"
#include "platform/core/dates.h"
#include "platform/core/sql_values.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace rz::commercial {

using rz::tables::RefCheck;
using rz::tables::RefField;
using rz::tables::RefTableConfig;

namespace {
const char *const kSmallTablesContext = "SmallTables";

// Translates while the program runs. lupdate cannot collect texts from calls of this function, so
// a literal passed in must also be marked elsewhere, under the same context, or it stays
// untranslated.
QString tx(const char *s)
{
    return QCoreApplication::translate(kSmallTablesContext, s);
}
} // namespace

namespace smalltable {

// The object name comes from the column: PRCIVA gives Edit_PRCIVA. A caller that passes an empty
// column, as the VAT end date does, must set a name itself.
RefField textField(const QString &field, const char *label, int width, bool upper)
{
    RefField f;
    f.field = field;
    f.label = label;
    f.kind = upper ? RefField::Upper : RefField::Text;
    f.name = QStringLiteral("Edit_") + field;
    f.maxLength = width;
    return f;
}

// Turns the key into typed text, with no proposed value for a new record. It changes the
// configuration only, so it must run before the screen is constructed from it.
void typedTextKey(RefTableConfig &c, int length)
{
    c.textKey = true;
    c.textKeyLength = length;
    c.proposal = RefTableConfig::Proposal::None;
    c.parseKey = [length](RefTableScreen &, const QString &typed, QVariant *key) {
        // Trimming only decides whether the text is blank. The length test and the key use the
        // text as typed: with a length of 20, a name of 18 letters and 3 trailing spaces counts as
        // 21 and is refused.
        if (typed.trimmed().isEmpty())
            return RefCheck::beep();
        if (typed.size() > length)
            return RefCheck::fail(QCoreApplication::translate("SmallTables", "Texto com mais de %1 caracteres ...").arg(length));
        *key = typed;
        return RefCheck::pass();
    };
}

// A number typed in a text box: empty, or a number in the program's format.
RefField numberField(const QString &field, const char *label, bool required, const char *requiredMessage)
{
    // The check lets an empty box pass, since being required is a separate setting of the field.
    // Other text must be accepted by parseMoney, but it is not converted here; storeNumbers does
    // that before the save.
    RefField f = textField(field, label, 12);
    f.required = required;
    f.requiredMessage = requiredMessage;
    f.check = [](RefTableScreen &, const QString &value) {
        if (value.isEmpty())
            return RefCheck::pass();
        return parseMoney(value) ? RefCheck::pass() : RefCheck::fail(QCoreApplication::translate("SmallTables", "Valor Inválido ..."));
    };
    return f;
}

// Number columns typed in text boxes go back to the row as numbers (an empty box: no value): the
// decimal the text says (prices as typed, never through a double), met as a double only at the
// column edge.
void storeNumbers(RefTableScreen &s, const QStringList &fields)
{
    for (const QString &f : fields) {
        const QVariant v = s.dataset()->value(f);
        // A value that is already a number is left alone, so a second save attempt after a refusal
        // does no harm.
        if (v.typeId() != QMetaType::QString)
            continue;
        // A box holding only spaces counts as empty and stores a null, not a zero.
        const QString t = v.toString().trimmed();
        s.dataset()->setValue(f, t.isEmpty() ? QVariant() : db::param(parseMoney(t).value_or(Money8())));
    }
}

// Delete: refused while other records use the row; otherwise asked, deleted and applied.
// Without the grant to alter, existing rows are only looked at.
void guard(RefTableScreen *s, QList<Use> uses, const char *question)
{
    guard(s, [uses](const QVariant &key) { return usedBy(uses, key); }, question);
}

// Call it after the screen has set its own hooks. Three hooks are replaced by functions that hold
// a copy of the earlier one and call it, so a hook assigned later would throw the guard's part
// away. The question is kept as a pointer and translated at each click, so it must live as long as
// the screen, as a literal does.
void guard(RefTableScreen *s, std::function<QString(const QVariant &key)> usedByKey, const char *question)
{
    s->editCodigo()->setMinimumWidth(80);
    // Drops every connection from the delete button to the screen, whatever the signal, so a
    // deletion handler connected earlier does not run beside the one below. Further handlers with
    // the screen as receiver must be connected after this call.
    QObject::disconnect(s->botDelete(), nullptr, s, nullptr);
    QObject::connect(s->botDelete(), &QToolButton::clicked, s, [s, usedByKey, question] {
        Dataset *ds = s->dataset();
        if (s->state() != RefTableScreen::State::Browsing || ds->current() < 0)
            return;
        const QVariant key = ds->value(s->config().keyField);
        // The use check comes before the question, so the user is not asked about a row that
        // cannot go. A database error also ends the attempt, because it is then unknown whether
        // the row is in use.
        try {
            const QString used = usedByKey(key);
            if (!used.isEmpty()) {
                rz::ui::Messages::fieldError(s, deleteRefusedMessage(used));
                return;
            }
        } catch (const db::DbError &e) {
            rz::ui::Messages::error(s, e.message);
            return;
        }
        if (!rz::ui::Messages::ask(s, tx(question), rz::ui::Messages::Enter::No))
            return;
        // If the removal or its applying throws, the pending change is cancelled, so it does not
        // go out with a later one.
        try {
            ds->remove(ds->current());
            ds->applyUpdates();
        } catch (const db::DbError &e) {
            ds->cancelUpdates();
            rz::ui::Messages::error(s, e.message);
        }
        // Also reached after a failed removal, so the list is read again either way. It reopens at
        // the row now current; with no row left the key is a null QVariant.
        s->reopenAt(ds->current() >= 0 ? ds->value(ds->current(), s->config().keyField) : QVariant());
    });
    auto started = s->onChangeStarted;
    s->onChangeStarted = [started](RefTableScreen &scr) {
        // A screen without a program name has no right to test and may change its rows. On a
        // refusal the earlier hook is skipped, since the change has been abandoned.
        if (!scr.grant().alterar && !scr.config().program.isEmpty()) {
            scr.statusBar()->setText(QCoreApplication::translate("MasterList", "Sem autorização para alterar registos ..."));
            scr.abandon();
            return;
        }
        if (started)
            started(scr);
    };
    auto shown = s->onRowShown;
    // The earlier hook must run after the loop: the VAT screen opens or closes its clause box by
    // the kind of the row, and the loop, which treats the fields alike, would overwrite that.
    s->onRowShown = [shown](RefTableScreen &scr) {
        // Inserting counts as permitted, because the right tested here concerns existing rows.
        const bool may = scr.grant().alterar || scr.config().program.isEmpty() || scr.inserting();
        // A field without a column, such as the VAT end date, is found by its object name.
        for (const RefField &f : scr.config().fields)
            if (QWidget *w = scr.fieldWidget(f.field.isEmpty() ? f.name : f.field))
                w->setEnabled(may);
        if (shown)
            shown(scr);
    };
    auto inserted = s->onInsertStarted;
    // The row shown before may have left the fields disabled for want of the right to alter, so
    // they are enabled again for the new record.
    s->onInsertStarted = [inserted](RefTableScreen &scr) {
        for (const RefField &f : scr.config().fields)
            if (QWidget *w = scr.fieldWidget(f.field.isEmpty() ? f.name : f.field))
                w->setEnabled(true);
        if (inserted)
            inserted(scr);
    };
}

RefTableConfig base(const char *form, const char *caption, const QString &program, const QString &table, const QString &key)
{
    RefTableConfig c;
    c.formName = QString::fromLatin1(form);
    c.context = kSmallTablesContext;
    c.caption = caption;
    c.chapter = QStringLiteral("RerAre - Tabelas");
    c.program = program;
    c.table = table;
    c.keyField = key;
    c.selectSql = lookups::allRows(table, key);
    // The report lives only for this call, so a function set as smallTablePreviewAnswer must not
    // keep the reference it is given. While one is set, no preview opens.
    c.printPreview = [](RefTableScreen &s, int order) {
        auto r = smallTableReport(s, order);
        if (smallTablePreviewAnswer)
            smallTablePreviewAnswer(*r);
        else
            r->preview(&s);
    };
    return c;
}

// An end date that vatEndIsOpen takes as open gives a blank text. A value that yields no valid
// date directly is tried as a date with time, of which the day is kept.
QString dateText(const QVariant &v)
{
    QDate d = v.toDate();
    if (!d.isValid())
        d = v.toDateTime().date();
    return vatEndIsOpen(d) ? QString() : formatData(d);
}

// The columns are a copy, which placeSideBySide changes. It must run before the headings and the
// fields are added, as both are laid out from the positions it sets.
std::unique_ptr<rz::report::Report> columnReport(RefTableScreen &screen, const QString &title, QList<rz::report::Column> cols,
                                                 double detailHeight)
{
    auto r = std::make_unique<rz::report::Report>(title);
    r->setSource(*screen.dataset());
    r->setPrintIfEmpty(false);
    // Within the height of 22 the title takes 0 to 8, the headings 15 to 20, and the line lies at
    // 21. The gap from 8 to 15 leaves room for the order label that smallTableReport adds.
    auto &ph = r->pageHeader(22);
    ph.label({0, 0, r->contentWidth(), 8}, title).size(13).bold().center();
    rz::report::placeSideBySide(cols);
    rz::report::addColumnHeadings(ph, cols, 15, 5, 8);
    auto &d = r->detail(detailHeight);
    for (const rz::report::Column &c : cols) {
        rz::report::Element &e = rz::report::addColumnField(d, c, 5, 8);
        // Columns computed by an expression fill a row taller than 5: with a height of 12 they are
        // 12 high and start at the top, while plain fields stay 5 high.
        if (c.expr && detailHeight > 5) {
            e.rect.setHeight(detailHeight);
            e.top();
        }
    }
    ph.hline(21);
    rz::report::addStandardFooter(*r);
    return r;
}

void showReport(RefTableScreen &screen, rz::report::Report &r)
{
    if (smallTablePreviewAnswer)
        smallTablePreviewAnswer(r);
    else
        r.preview(&screen);
}
// Splits the input area in two columns: the fields from `firstRight` on go to the right.
void twoColumns(RefTableScreen *s, const QString &firstRight)
{
    QGridLayout *g = s->inputLayout();
    int split = -1;
    struct Item {
        QLayoutItem *item;
        int row, col, rs, cs;
    };
    QList<Item> moved;
    // Goes from the last item to the first, because takeAt shifts the indexes of the items behind
    // the one taken. Prepending restores the original order for adding them back.
    for (int i = g->count() - 1; i >= 0; --i) {
        int row, col, rs, cs;
        g->getItemPosition(i, &row, &col, &rs, &cs);
        // The split row is read at the first pass, before anything is taken out; later the widget
        // may have left the grid and its row could no longer be read.
        if (split < 0) {
            QWidget *w = s->fieldWidget(firstRight);
            int r2, c2, rs2, cs2;
            g->getItemPosition(g->indexOf(w), &r2, &c2, &rs2, &cs2);
            split = r2;
        }
        if (row >= split && row > 0)
            moved.prepend({g->takeAt(i), row, col, rs, cs});
    }
    // The moved rows start again at row 1, three columns further right. With a split at row 4, an
    // item at row 4, column 1 goes to row 1, column 4, and one at row 6, column 0 to row 3, column
    // 3. takeAt gave up the items, and addItem hands them back to the layout.
    for (const Item &m : moved)
        g->addItem(m.item, m.row - split + 1, m.col + 3, m.rs, m.cs);
    g->setColumnStretch(2, 1);
    g->setColumnStretch(5, 1);
}
} // namespace smalltable

using namespace smalltable;

// ---- VAT ----------------------------------------------------------------------------------

RefTableScreen *createVatRatesScreen(QWidget *parent)
{
    RefTableConfig c = base(forms::vatRates, QT_TRANSLATE_NOOP("SmallTables", "Tabela do IVA"), QStringLiteral("I.V.A."),
                            QStringLiteral("IVA"), QStringLiteral("CODIGO"));
    c.codeMin = 1;
    c.codeMax = VatCodeMax;
    c.invalidCodeMessage = QT_TRANSLATE_NOOP("SmallTables", "Digite de [1...999]");
    c.existsMessage = QT_TRANSLATE_NOOP("SmallTables", "Registo já existe ... <Enter>");
    RefField rate = numberField(QStringLiteral("PRCIVA"), QT_TRANSLATE_NOOP("SmallTables", "Taxa do I.V.A. : "), true,
                                QT_TRANSLATE_NOOP("SmallTables", "Taxo do IVA Inválida ..."));
    // The check from numberField is kept and called first, so text that is no number is refused
    // before the value is compared with 0.
    auto rateCheck = rate.check;
    rate.check = [rateCheck](RefTableScreen &s, const QString &value) {
        const RefCheck r = rateCheck(s, value);
        if (!r.ok)
            return r;
        if (parseNumber(value, nullptr) == 0.0) {
            // An exempt rate: the kind is "ISE" and its legal clause is asked for.
            s.lineEdit(QStringLiteral("TIPO"))->setText(QStringLiteral("ISE"));
            s.dataset()->setValue(QStringLiteral("TIPO"), QStringLiteral("ISE"));
            s.lineEdit(QStringLiteral("PRECEITO"))->setEnabled(true);
        }
        return RefCheck::pass();
    };
    RefField kind = textField(QStringLiteral("TIPO"), QT_TRANSLATE_NOOP("SmallTables", "Tipo. : "), 3, true);
    kind.allowed = vatKinds();
    kind.allowedMessage = QT_TRANSLATE_NOOP("SmallTables", "Insira o Tipo de Taxa do IVA !!!");
    kind.hint = "( INT-Intermédia ; RED-Reduzida ; NOR-Normal ) ( ISE-Isenta; OUT-Outros )";
    // The clause box is open only for a kind that needs a legal clause. Closing it does not clear
    // a text already in it.
    kind.accepted = [](RefTableScreen &s, const QString &value) {
        QLineEdit *clause = s.lineEdit(QStringLiteral("PRECEITO"));
        clause->setEnabled(vatClauseRequired(value));
    };
    RefField market = textField(QStringLiteral("MERCADO"), QT_TRANSLATE_NOOP("SmallTables", "Mercado : "), 1, true);
    market.allowed = vatMarkets();
    market.allowedMessage = QT_TRANSLATE_NOOP("SmallTables", "Defina o Mercado da Taxa de IVA");
    market.hint = "( N - Nacional ; E - Intracomunitário ; O - Outros Mercados )";
    RefField country = textField(QStringLiteral("PAIS"), QT_TRANSLATE_NOOP("SmallTables", "País : "), 20);
    country.required = true;
    country.requiredMessage = QT_TRANSLATE_NOOP("SmallTables", "Insira o País de vigência do imposto !!!");
    country.hint = "(Tecla <Insert> Procurar País)";
    // A country's designation in any case, its sigla or its tax prefix is taken as the country.
    country.check = [](RefTableScreen &s, const QString &value) {
        try {
            const QString found = vatCountryDesignation(value);
            if (found.isEmpty())
                return RefCheck::fail(QCoreApplication::translate("SmallTables", "País de vigência do imposto Inexistente!!!")
                                      + QStringLiteral("\n")
                                      + QCoreApplication::translate("SmallTables", "\"%1\" não é um país da tabela de Países: escreva a "
                                                                                   "designação ou a sigla de um país, ou prima <Insert> "
                                                                                   "para o escolher.")
                                            .arg(value.trimmed()));
            // Box and row are rewritten together when the designation differs from the trimmed
            // text, for example after a sigla was typed.
            if (found != value.trimmed()) {
                s.lineEdit(QStringLiteral("PAIS"))->setText(found);
                s.dataset()->setValue(QStringLiteral("PAIS"), found);
            }
        } catch (const db::DbError &e) {
            return RefCheck::fail(e.message);
        }
        return RefCheck::pass();
    };
    // This field names no column, so its check writes DATA_FIM itself and the hooks below fill or
    // clear the box.
    RefField end = textField(QString(), QT_TRANSLATE_NOOP("SmallTables", "Data Fim : "), 10);
    end.name = QStringLiteral("Edit_DataFim");
    end.check = [](RefTableScreen &s, const QString &value) {
        if (value.isEmpty())
            return RefCheck::pass();   // a blank end date leaves the stored one as it is
        const QDate d = QDate::fromString(value, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            return RefCheck::fail(QCoreApplication::translate("SmallTables", "Data Inválida ... (dd/mm/aaaa)"));
        s.dataset()->setValue(QStringLiteral("DATA_FIM"), d);
        return RefCheck::pass();
    };
    RefField clause = textField(QStringLiteral("PRECEITO"), QT_TRANSLATE_NOOP("SmallTables", "Preceito Legal Aplicável à  Isenção : "), 60);
    clause.check = [](RefTableScreen &s, const QString &value) {
        // The kind is read from its box, so one typed a moment ago already counts.
        if (vatClauseRequired(s.lineEdit(QStringLiteral("TIPO"))->text()) && value.isEmpty())
            return RefCheck::fail(QCoreApplication::translate("SmallTables", "Insira o Precito legal aplicável à isenção de IVA para este código"));
        return RefCheck::pass();
    };
    c.fields = {rate, kind, market, country, end, clause};
    c.columns = {{QStringLiteral("CODIGO"), QT_TRANSLATE_NOOP("SmallTables", "Código"), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("PRCIVA"), QT_TRANSLATE_NOOP("SmallTables", "Taxa"), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("TIPO"), QT_TRANSLATE_NOOP("SmallTables", "Tipo")},
                 {QStringLiteral("MERCADO"), QT_TRANSLATE_NOOP("SmallTables", "Merc.")},
                 {QStringLiteral("PRECEITO"), QT_TRANSLATE_NOOP("SmallTables", "Preceito Legal")}};
    auto *s = new RefTableScreen(c, parent);
    // Without a current row the date is blank and the clause box closed. The hook set by guard
    // calls this one after it has enabled or disabled the fields.
    s->onRowShown = [](RefTableScreen &scr) {
        const int r = scr.dataset()->current();
        scr.lineEdit(QStringLiteral("Edit_DataFim"))->setText(r >= 0 ? dateText(scr.dataset()->value(r, QStringLiteral("DATA_FIM"))) : QString());
        scr.lineEdit(QStringLiteral("PRECEITO"))->setEnabled(r >= 0 && vatClauseRequired(scr.dataset()->value(r, QStringLiteral("TIPO")).toString()));
    };
    // The end date box belongs to no column, so without this a new record would still show the
    // date of the row shown before.
    s->onInsertStarted = [](RefTableScreen &scr) {
        scr.lineEdit(QStringLiteral("Edit_DataFim"))->clear();
    };
    s->onBeforeSave = [](RefTableScreen &scr) {
        storeNumbers(scr, {QStringLiteral("PRCIVA")});
        // A rate of 0 is an exemption whatever was typed as its kind.
        const QString k = vatKindForRate(scr.dataset()->value(QStringLiteral("PRCIVA")).toDouble(),
                                         scr.dataset()->value(QStringLiteral("TIPO")).toString().trimmed());
        if (k != scr.dataset()->value(QStringLiteral("TIPO")).toString().trimmed())
            scr.dataset()->setValue(QStringLiteral("TIPO"), k);
        // The clause is tested again because the kind may have changed just above, after the
        // clause box was left. Trimming makes a clause of spaces count as missing.
        if (vatClauseRequired(k) && scr.dataset()->value(QStringLiteral("PRECEITO")).toString().trimmed().isEmpty()) {
            QLineEdit *clause = scr.lineEdit(QStringLiteral("PRECEITO"));
            // Enabled before the refusal points to it, since a disabled widget cannot take the
            // focus.
            clause->setEnabled(true);
            scr.refuseAt(clause, QCoreApplication::translate("SmallTables", "Insira o Precito legal aplicável à isenção de IVA para este código"));
            return false;
        }
        return true;
    };
    rz::tables::refOnInsertKey(s->lineEdit(QStringLiteral("PAIS")), [s] {
        if (s->state() == RefTableScreen::State::Browsing)
            return;
        const auto row = rz::tables::refLookup(s, QCoreApplication::translate("SmallTables", "PAÍS"), lookups::countriesByName(),
                                                {{QStringLiteral("DESIGNACAO"), QCoreApplication::translate("SmallTables", "PAÍS")}});
        if (!row)
            return;
        s->lineEdit(QStringLiteral("PAIS"))->setText(row->value(QStringLiteral("DESIGNACAO")).toString().trimmed());
        s->dataset()->setValue(QStringLiteral("PAIS"), row->value(QStringLiteral("DESIGNACAO")).toString().trimmed());
    });
    guard(s, vatUses(), QT_TRANSLATE_NOOP("SmallTables", "Eliminação !!! Confirma ?"));
    return s;
}

// ---- payment conditions ---------------------------------------------------------------------

RefTableScreen *createPaymentConditionsScreen(QWidget *parent)
{
    RefTableConfig c = base(forms::paymentConditions, QT_TRANSLATE_NOOP("SmallTables", "Condições de Pagamento"),
                            QStringLiteral("Condicoes de Pagamento"), QStringLiteral("CNDPGT"), QStringLiteral("CODIGO"));
    c.codeMin = 1;
    c.codeMax = PaymentConditionMax;
    c.invalidCodeMessage = QT_TRANSLATE_NOOP("SmallTables", "CÓDIGO DE REGISTO INVÁLIDO... DIGITE DE [1] a [9999]");
    c.existsMessage = QT_TRANSLATE_NOOP("SmallTables", "REGISTO JÁ FOI ABERTO ... <ENTER>");
    // VENCDOC has neither a field nor a grid column on this screen, so a new record gets its F
    // from here; the printed list shows it.
    c.defaults = {{QStringLiteral("TIPDOC"), QStringLiteral("C")}, {QStringLiteral("VENCDOC"), QStringLiteral("F")}};
    RefField kind = textField(QStringLiteral("TIPDOC"), QT_TRANSLATE_NOOP("SmallTables", "Tipo Liquidação :"), 1, true);
    kind.allowed = settlementKinds();
    kind.allowedMessage = QT_TRANSLATE_NOOP("SmallTables", "DIGITE [C ; L ; T ; D ; V ; M]");
    kind.hint = "(C)heque, (L)etra, (T)ransf., (D)inheiro (V)isa, (M)ultibanco";
    // The number fields here must match the list given to storeNumbers in the save hook. One left
    // out there would reach the save as typed text.
    c.fields = {numberField(QStringLiteral("NRDIAS"), QT_TRANSLATE_NOOP("SmallTables", "Nº de Dias :"), false, nullptr), kind,
                textField(QStringLiteral("DESCRI"), QT_TRANSLATE_NOOP("SmallTables", "Designação :"), 25),
                numberField(QStringLiteral("PRCDESC"), QT_TRANSLATE_NOOP("SmallTables", "Desconto (%) :"), false, nullptr)};
    c.columns = {{QStringLiteral("CODIGO"), QT_TRANSLATE_NOOP("SmallTables", "Código"), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("NRDIAS"), QT_TRANSLATE_NOOP("SmallTables", "Nº Dias"), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("TIPDOC"), QT_TRANSLATE_NOOP("SmallTables", "Tipo Liq.")},
                 {QStringLiteral("DESCRI"), QT_TRANSLATE_NOOP("SmallTables", "Designação")},
                 {QStringLiteral("PRCDESC"), QT_TRANSLATE_NOOP("SmallTables", "% Descto"), Qt::AlignRight | Qt::AlignVCenter}};
    auto *s = new RefTableScreen(c, parent);
    s->onBeforeSave = [](RefTableScreen &scr) {
        storeNumbers(scr, {QStringLiteral("NRDIAS"), QStringLiteral("PRCDESC")});
        return true;
    };
    guard(s, paymentConditionUses(), QT_TRANSLATE_NOOP("SmallTables", "ELIMINAÇÃO !!! Confirma ?"));
    return s;
}

// ---- shipping methods -----------------------------------------------------------------------

RefTableScreen *createShippingMethodsScreen(QWidget *parent)
{
    RefTableConfig c = base(forms::shippingMethods, QT_TRANSLATE_NOOP("SmallTables", "Metodos de Expedição"), QStringLiteral("Metodos Expedicao"),
                            QStringLiteral("METEXPEDICAO"), QStringLiteral("METEXPEDICAO"));
    // The name is kept exactly as typed (letter case included), at most what the column holds.
    typedTextKey(c, 20);
    c.codeLabel = QT_TRANSLATE_NOOP("SmallTables", "Mét.Expedição : ");
    c.existsMessage = QT_TRANSLATE_NOOP("SmallTables", "MÉT.EXPEDIÇÃO JÁ EXISTE ... <ENTER>");
    RefField mode = textField(QStringLiteral("TIPO"), QT_TRANSLATE_NOOP("SmallTables", "Modo Transporte : "), 1);
    mode.allowed = transportModes();
    mode.allowedMessage = QT_TRANSLATE_NOOP("SmallTables", "Modo de Transporte Inválido !!!");
    c.fields = {mode, numberField(QStringLiteral("PERCUSTO"), QT_TRANSLATE_NOOP("SmallTables", "(%) Custo : "), false, nullptr)};
    c.columns = {{QStringLiteral("METEXPEDICAO"), QT_TRANSLATE_NOOP("SmallTables", "Met.Expedição")},
                 {QStringLiteral("TIPO"), QT_TRANSLATE_NOOP("SmallTables", "Tipo")},
                 {QStringLiteral("PERCUSTO"), QT_TRANSLATE_NOOP("SmallTables", "(%) Custo"), Qt::AlignRight | Qt::AlignVCenter}};
    auto *s = new RefTableScreen(c, parent);
    // The box stops at the same 20 characters that typedTextKey checks, so the two numbers must
    // change together.
    s->editCodigo()->setMaxLength(20);
    s->editCodigo()->setMaximumWidth(220);
    auto *panel = new QLabel(s);
    panel->setObjectName(QStringLiteral("PanelModos"));
    QStringList lines{QCoreApplication::translate("SmallTables", "Modo de Transporte")};
    // The legend is built from the same list the field accepts, so a mode added to transportModes
    // appears in both.
    for (const QString &m : transportModes())
        lines << m + QStringLiteral(" - ") + transportModeText(m);
    panel->setText(lines.join(QLatin1Char('\n')));
    s->extraArea()->addWidget(panel);
    s->onBeforeSave = [](RefTableScreen &scr) {
        storeNumbers(scr, {QStringLiteral("PERCUSTO")});
        return true;
    };
    guard(s, shippingMethodUses(), QT_TRANSLATE_NOOP("SmallTables", "Eliminação !!! Confirma ?"));
    return s;
}

// ---- classifications ------------------------------------------------------------------------

RefTableScreen *createClassification(ClassTable table, QWidget *parent)
{
    // One builder serves three tables. Whatever is neither customers nor suppliers is treated as
    // articles, both here and in the uses given to guard.
    const char *form = table == ClassTable::Customers ? forms::customerClasses : table == ClassTable::Suppliers ? forms::supplierClasses : forms::articleClasses;
    const QString name = classTable(table);
    // The caption stays empty because it depends on the table: the open hook sets the window
    // title, which smallTableReport later prints as its heading.
    RefTableConfig c = base(form, "", classProgram(table), name, QStringLiteral("CODIGO"));
    // Replaces the context set by base, since the column headings below are marked under RefTable.
    c.context = "RefTable";
    c.codeMin = 1;
    c.codeMax = ClassificationMax;
    c.storableMax = ClassificationMax;
    c.uniqueField = QStringLiteral("SIGLA");
    c.fields = {rz::tables::refSiglaField(QStringLiteral("SIGLA"), 3), rz::tables::refDesignacaoField(30)};
    c.columns = {{QStringLiteral("CODIGO"), QT_TRANSLATE_NOOP("RefTable", "Código")},
                 {QStringLiteral("SIGLA"), QT_TRANSLATE_NOOP("RefTable", "Sigla"), Qt::AlignCenter},
                 {QStringLiteral("DESIGNACAO"), QT_TRANSLATE_NOOP("RefTable", "Designação")}};
    // The position in this list is the order number smallTableReport works with: 0 by code, 1 by
    // designation. Swapping the entries would print the wrong label. CODIGO as second sort column
    // gives rows with equal designations a fixed order.
    c.printOrders = {{QT_TRANSLATE_NOOP("SmallTables", "Ord.Numérica"), lookups::allRows(name, QStringLiteral("CODIGO"))},
                     {QT_TRANSLATE_NOOP("SmallTables", "Ord.Alfabética"),
                      lookups::allRows(name, QStringLiteral("DESIGNACAO, CODIGO"))}};
    auto *s = new RefTableScreen(c, parent);
    s->onOpen = [table](RefTableScreen &scr) { scr.setWindowTitle(classCaption(table)); };
    // The question is marked under SmallTables although the screen uses RefTable, because guard
    // translates it with tx, which ignores the screen's context.
    guard(s, table == ClassTable::Customers ? customerClassUses() : table == ClassTable::Suppliers ? supplierClassUses() : articleClassUses(),
          QT_TRANSLATE_NOOP("SmallTables", "Eliminação !!! Confirma ?"));
    return s;
}

// ---- print forms ----------------------------------------------------------------------------

std::unique_ptr<rz::report::Report> smallTableReport(RefTableScreen &screen, int order)
{
    using rz::report::Context;
    using rz::report::fieldColumn;
    // The form name decides the layout. A form without a branch of its own falls to the last one,
    // which prints CODIGO, SIGLA and DESIGNACAO, so a new table without these columns needs its
    // own branch.
    const QString form = screen.config().formName;
    QString title;
    QString orderLabel;
    QList<rz::report::Column> cols;
    if (form == QLatin1String(forms::vatRates)) {
        title = QCoreApplication::translate("SmallTables", "Tabela do I.V.A.");
        cols = {fieldColumn(QStringLiteral("CODIGO"), QCoreApplication::translate("SmallTables", "Código"), 20, true),
                fieldColumn(QStringLiteral("PRCIVA"), QCoreApplication::translate("SmallTables", "Taxa"), 25, true),
                fieldColumn(QStringLiteral("TIPO"), QCoreApplication::translate("SmallTables", "Tipo"), 20)};
    } else if (form == QLatin1String(forms::paymentConditions)) {
        title = QCoreApplication::translate("SmallTables", "Condições de Pagamento");
        cols = {fieldColumn(QStringLiteral("CODIGO"), QCoreApplication::translate("SmallTables", "Código"), 18, true),
                fieldColumn(QStringLiteral("TIPDOC"), QCoreApplication::translate("SmallTables", "Doc.Liq."), 18),
                fieldColumn(QStringLiteral("VENCDOC"), QCoreApplication::translate("SmallTables", "Doc.Venc."), 18),
                fieldColumn(QStringLiteral("DESCRI"), QCoreApplication::translate("SmallTables", "Designação"), 60),
                fieldColumn(QStringLiteral("PRCDESC"), QCoreApplication::translate("SmallTables", "% Desconto"), 25, true)};
    } else if (form == QLatin1String(forms::shippingMethods)) {
        title = QCoreApplication::translate("SmallTables", "Métodos de Expedição");
        // The mode is printed as its description, worked out from TIPO for each row, where the
        // grid shows the bare code.
        cols = {fieldColumn(QStringLiteral("METEXPEDICAO"), QCoreApplication::translate("SmallTables", "Mét.Expedição"), 50),
                rz::report::textColumn([](const Context &c) { return transportModeText(c.value(QStringLiteral("TIPO")).toString()); },
                                       QCoreApplication::translate("SmallTables", "Modo de Transporte"), 60),
                fieldColumn(QStringLiteral("PERCUSTO"), QCoreApplication::translate("SmallTables", "(%) Custo"), 25, true)};
    } else {
        title = screen.windowTitle();
        orderLabel = tx(order == 1 ? "Ord.Alfabética" : "Ord.Numérica");
        cols = {fieldColumn(QStringLiteral("CODIGO"), QCoreApplication::translate("RefTable", "Código"), 20, true),
                fieldColumn(QStringLiteral("SIGLA"), QCoreApplication::translate("RefTable", "Sigla"), 20),
                fieldColumn(QStringLiteral("DESIGNACAO"), QCoreApplication::translate("RefTable", "Designação"), 80)};
    }
    auto r = columnReport(screen, title, cols);
    // Asks for the header with the same 22 that columnReport used. The label lies from 9 to 14,
    // between the title, which ends at 8, and the headings, which start at 15.
    if (!orderLabel.isEmpty())
        r->pageHeader(22).label({0, 9, r->contentWidth(), 5}, orderLabel).size(9).center().named(QStringLiteral("QRLabel_TipoOrd"));
    return r;
}

} // namespace rz::commercial
