/*
 * Edits one line of a note at a time beside a grid of the lines as stored. newLine or alterLine
 * opens a line by leaving mode None; the accept steps then check what was typed and move the focus
 * on, and saveLine or cancelLine closes the line through setMode(false). The open note, the focus
 * and the handling of database refusals come from the Host functions, and a false from attempt
 * ends a step with the line still open. setRules has to run before a line is opened or a note's
 * lines are listed, because the rule pointers start out null.
 */
#include "note_line_editor.h"

#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "commercial/sales/rules/documents/documents.h"
#include "commercial/sales/rules/entry/entry_lookups.h"
#include "commercial/sales/rules/entry/stock.h"
#include "commercial/sales/rules/entry/warehouses.h"
#include "commercial/sales/screens/entry/article_picture.h"
#include "commercial/sales/screens/entry/code_lookups.h"
#include "commercial/sales/screens/entry/line_save_question.h"
#include "commercial/sales/screens/entry/note_screen.h"
#include "commercial/tables/rules/lookup_lists.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/amounts.h"
#include "platform/core/db.h"
#include "platform/core/formats.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"

namespace rz::commercial::sales {

double NoteLineEditor::number(const QLineEdit *e)
{
    return parseNumber(e->text(), nullptr);
}

NoteLineEditor::NoteLineEditor(QTableWidget *grid, Host host, QWidget *screen) : QWidget(screen), grid_(grid), host_(std::move(host))
{
    // createFields has to come before connectSteps and addSearches: both use the field pointers,
    // which hold no valid value until then.
    createStockBox(screen);
    createFields();
    connectSteps();
    addSearches();
}

void NoteLineEditor::createStockBox(QWidget *screen)
{
    // The stock of the current article per warehouse, its total below: red when negative.
    stockBox_ = new QWidget(screen);
    // The box and the picture are children of the screen, not of this panel, so they can be laid
    // out beside the grid.
    stockBox_->setObjectName(QStringLiteral("PanelExistencias"));
    stockBox_->setMaximumWidth(160);
    auto *sb = new QVBoxLayout(stockBox_);
    sb->setContentsMargins(0, 0, 0, 0);
    sb->addWidget(new QLabel(tr("Existências"), stockBox_));
    stock_ = new QListWidget(stockBox_);
    stock_->setObjectName(QStringLiteral("DBGridStock"));
    // Without focus the list cannot take the cursor away from the line being typed when it is
    // clicked or tabbed past.
    stock_->setFocusPolicy(Qt::NoFocus);
    sb->addWidget(stock_, 1);
    stockTotal_ = new QLabel(stockBox_);
    stockTotal_->setObjectName(QStringLiteral("PanelStockTotal"));
    // showStock colours the total through its palette, and a plain label paints its palette's
    // Window colour only with this switched on.
    stockTotal_->setAutoFillBackground(true);
    stockTotal_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sb->addWidget(stockTotal_);
    stockBox_->setVisible(false);
    picture_ = new ArticlePicture(QStringLiteral("ImageFoto"), QSize(160, 160), screen);
    picture_->setToolTip(tr("Foto"));
}

QWidget *NoteLineEditor::picture() const
{
    return picture_;
}

void NoteLineEditor::createFields()
{
    auto *lp = new QGridLayout(this);
    lp->setContentsMargins(0, 0, 0, 0);
    codBarras_ = NoteScreen::box(this, "Edit_CodBarras", 20, 140);
    artigo_ = NoteScreen::box(this, "Edit_Artigo", 16, 140);
    armazem_ = NoteScreen::box(this, "Edit_Armazem", 6, 60);
    design_ = NoteScreen::box(this, "Edit_Design", 60);
    quantid_ = NoteScreen::box(this, "Edit_Quantid", 12, 90);
    unvend_ = NoteScreen::box(this, "Edit_UnVend", 3, 50);
    preco_ = NoteScreen::box(this, "Edit_Preco", 14, 100);
    coddes_ = NoteScreen::box(this, "Edit_Desconto", 4, 60);
    prcdesc_ = NoteScreen::box(this, "Edit_DescFixo", 8, 80);
    // Each caption left of its field, in the order Enter takes them.
    const struct {
        QString caption;
        QLineEdit *field;
        int row, col, span;
    } fields[] = {{tr("Cód.Barras"), codBarras_, 0, 0, 1}, {tr("Artigo"), artigo_, 0, 2, 1},   {tr("Arm."), armazem_, 0, 4, 1},
                  {tr("Designação"), design_, 1, 0, 5},    {tr("Quantid."), quantid_, 2, 0, 1}, {tr("Und."), unvend_, 2, 2, 1},
                  {tr("Preço"), preco_, 2, 4, 1},          {tr("Desc."), coddes_, 3, 0, 1},     {tr("% Desc."), prcdesc_, 3, 2, 1}};
    // A caption sits in its column and the field in the next one. The designation, with column 0
    // and span 5, fills columns 1 to 5 and so ends level with the warehouse and price fields above
    // and below it.
    for (const auto &f : fields) {
        lp->addWidget(new QLabel(f.caption, this), f.row, f.col);
        lp->addWidget(f.field, f.row, f.col + 1, 1, f.span);
    }
}

// reset and newLine cast each entry to QLineEdit without a check, so nothing but line edits may be
// listed here.
QList<QWidget *> NoteLineEditor::fields() const
{
    return {codBarras_, artigo_, armazem_, design_, quantid_, unvend_, preco_, coddes_, prcdesc_};
}

// editingFinished comes on Enter and also when a field loses the focus, so the accept steps run
// when the user tabs or clicks away too. The editing() test makes them do nothing while no line is
// open.
void NoteLineEditor::connectSteps()
{
    connect(codBarras_, &QLineEdit::editingFinished, this, [this] { if (editing()) acceptBarcode(); });
    connect(artigo_, &QLineEdit::editingFinished, this, [this] { if (editing()) acceptArticle(); });
    connect(armazem_, &QLineEdit::editingFinished, this, [this] { if (editing()) acceptWarehouse(); });
    // Enter saves from the designation only for a text line, one without an article; an article
    // line is saved from the last field, the discount percentage.
    connect(design_, &QLineEdit::returnPressed, this, [this] { if (editing() && artigo_->text().trimmed().isEmpty()) saveLine(); });
    connect(prcdesc_, &QLineEdit::returnPressed, this, [this] { if (editing()) saveLine(); });
    // While a line is open the panel keeps showing the article being typed, whatever row becomes
    // current. With no current row (-1) the article is empty and the stock box is hidden.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (editing())
            return;
        const QString artigo = row >= 0 && grid_->item(row, 2) ? grid_->item(row, 2)->text() : QString();
        showArticle(artigo);
    });
}

void NoteLineEditor::addSearches()
{
    const CodeLookups lookups(this, host_.focusTo);
    lookups.merchandiseDiscount(coddes_);
    // The query text is fixed when the panel is built, but its parameters come from a function, so
    // the user is read from the session when that function is called.
    lookups.add(armazem_, UserWarehouses::lookup(QString()).sql,
                {{QStringLiteral("ARMAZEM"), tr("Arm.Nº")}, {QStringLiteral("NOME"), tr("Nome do Armazém")}}, QStringLiteral("ARMAZEM"),
                [] { return UserWarehouses::lookup(session::UtilActual).params; });
    // The bar-code and article fields: three article searches and "Cancelar"; Insert searches by
    // what the field holds (the article by code, the bar code by bar code).
    for (QLineEdit *f : {codBarras_, artigo_}) {
        const bool article = f == artigo_;
        // Binds a search order to the field it starts from: search(2) on the bar-code field gives
        // a function that calls searchArticle(2, false).
        const auto search = [this, article](int order) { return [this, order, article] { searchArticle(order, article); }; };
        ui::PopupEntry cancel;
        cancel.caption = tr("Cancelar");
        cancel.objectName = QStringLiteral("Cancelar");
        cancel.run = [this] { cancelLine(); };
        ui::addPopupMenu(f, {{tr("Busca por Artigo"), search(0), article ? QKeySequence(Qt::Key_Insert) : QKeySequence(), QStringLiteral("BuscaArtigo")},
                             {tr("Busca por Codigo Barras"), search(1), article ? QKeySequence() : QKeySequence(Qt::Key_Insert),
                              QStringLiteral("BuscaCodBarras")},
                             {tr("Busca por Designação"), search(2), {}, QStringLiteral("BuscaDesignacao")},
                             cancel});
    }
}

// Keeps plain pointers and never deletes them, so both objects must outlive their use by this
// panel.
void NoteLineEditor::setRules(DeliveryNotes *notes, NoteLines *lines, int userWarehouse)
{
    notes_ = notes;
    rules_ = lines;
    userWarehouse_ = userWarehouse;
}

// Opening does not set the mode here: the caller has already chosen New or Alter. In both
// directions the mode is settled before the signal goes out, so a listener that asks editing()
// gets the new state.
void NoteLineEditor::setMode(bool open)
{
    if (!open)
        mode_ = Mode::None;
    emit editingChanged(open);
}

// Drops an open line without logging a cancellation and without emitting editingChanged, unlike
// cancelLine.
void NoteLineEditor::reset()
{
    mode_ = Mode::None;
    for (QWidget *w : fields())
        static_cast<QLineEdit *>(w)->clear();
    showArticle({});
}

void NoteLineEditor::log(const Note &n, const QString &what, const QString &text)
{
    notes_->log(n.key, n.clinro, what, text);
}

void NoteLineEditor::searchArticle(int order, bool fromArticleField)
{
    if (!editing())
        return;
    QList<tables::RefLookupColumn> cols = {{QStringLiteral("CODIGO"), tr("Código")},
                                           {QStringLiteral("DESIGNACAO"), tr("Designação")},
                                           {QStringLiteral("CODBARRAS"), tr("Cod.Barras")}};
    // The column searched by comes first: order 1 shows bar code, designation, code; order 2 shows
    // designation, bar code, code.
    if (order == 1)
        cols = {cols[2], cols[1], cols[0]};
    else if (order == 2)
        cols = {cols[1], cols[2], cols[0]};
    const auto row = tables::refLookup(this, tr("Localizar"),
                                       lookups::articles(order == 1   ? lookups::ArticleOrder::BarCode
                                                         : order == 2 ? lookups::ArticleOrder::Designation
                                                                      : lookups::ArticleOrder::Code),
                                       cols);
    if (!row)
        return;
    artigo_->setText(row->value(QStringLiteral("CODIGO")).toString().trimmed());
    const QString barcode = row->value(QStringLiteral("CODBARRAS")).toString().trimmed();
    // From the article field, an article without a bar code leaves the bar-code text alone. From
    // the bar-code field the text is replaced even by an empty one, so it does not keep a code
    // that belongs to another article.
    if (!barcode.isEmpty() || !fromArticleField)
        codBarras_->setText(barcode);
    // The search only fills in the codes. The article's type, price and unit are loaded by
    // acceptArticle once the user leaves the article field.
    host_.focusTo(artigo_);
}

// Rebuilds the whole grid from the stored lines. With no open note, or when the read is refused,
// the list stays empty and the grid shows its headings alone.
void NoteLineEditor::showLines()
{
    QList<NoteLine> ls;
    if (const auto n = host_.note())
        host_.attempt([&] { ls = rules_->lines(n->key); }, false);
    // clear() removes the headings as well as the cells, so they are set again on each call.
    grid_->clear();
    grid_->setColumnCount(8);
    grid_->setHorizontalHeaderLabels({tr("LIn"), tr("Arm"), tr("Artigo"), tr("Designação"), tr("Quantid."), tr("Und."), tr("Preço"), tr("Descto.")});
    grid_->setRowCount(int(ls.size()));
    for (int r = 0; r < ls.size(); ++r) {
        const NoteLine &l = ls[r];
        const bool text = l.tiporeg == QLatin1String("O");
        // The column order is relied on elsewhere: alterLine and deleteLine read the line number
        // back from column 0, and currentArticle and the row-change handler take the article from
        // column 2. A text line ("O") leaves warehouse, quantity and price blank instead of
        // showing zeros.
        const QStringList cells = {QString::number(l.detail),
                                   text ? QString() : QString::number(l.armazem),
                                   l.artigo,
                                   l.designacao,
                                   text ? QString() : shortNumber(l.quantid),
                                   l.unvend,
                                   text ? QString() : report::formatValue(l.precovenda.toDouble(), report::Format::Money),
                                   l.prcdescri};
        for (int c = 0; c < cells.size(); ++c)
            grid_->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    ui::fitColumns(grid_);
    emit linesShown();
}

// While a line is open its article field counts, because the grid's current row may belong to a
// different line.
QString NoteLineEditor::currentArticle() const
{
    if (!editing() && grid_->currentRow() >= 0 && grid_->item(grid_->currentRow(), 2))
        return grid_->item(grid_->currentRow(), 2)->text();
    return artigo_->text().trimmed();
}

void NoteLineEditor::showArticle(const QString &artigo)
{
    showStock(artigo);
    picture_->showArticle(artigo);
}

void NoteLineEditor::clearPicture()
{
    picture_->clear();
}

// Hides the box first and shows it again as the last step, so an empty article, an article that
// moves no stock or a refused read leaves no figures of the previous article on the screen.
void NoteLineEditor::showStock(const QString &artigo)
{
    stock_->clear();
    stockTotal_->clear();
    stockBox_->setVisible(false);
    if (!rules_ || artigo.isEmpty())
        return;
    host_.attempt(
        [&] {
            // Shown only for an article whose lines move stock.
            const auto a = rules_->article(artigo);
            if (!a || !rules_->postsStock(a->tipoartigo))
                return;
            const PanelStock stock = articleStock(db::club(), artigo, session::AnoTrabalho);
            for (const auto &s : stock.byWarehouse)
                stock_->addItem(tr("Armz. %1 : %2").arg(s.first).arg(shortNumber(s.second)));
            const double total = stock.total;
            stockTotal_->setText(tr("Total") + QStringLiteral(" : ") + shortNumber(total));
            QPalette pal = stockTotal_->palette();
            // Both colours are set every time because the label is reused: a total of -3 shows
            // white on red, and a following total of 0 or more has to bring the normal colours
            // back.
            pal.setColor(QPalette::Window, total < 0 ? Qt::red : palette().color(QPalette::Window));
            pal.setColor(QPalette::WindowText, total < 0 ? Qt::white : palette().color(QPalette::WindowText));
            stockTotal_->setPalette(pal);
            stockBox_->setVisible(true);
        },
        false);
}

void NoteLineEditor::newLine()
{
    const auto n = host_.note();
    if (!n || editing())
        return;
    mode_ = Mode::New;
    // Line number 0 stands for a line not stored yet; saveLine passes it to the rules and logs the
    // number that comes back in the result.
    detail_ = 0;
    // Otherwise acceptWarehouse would judge the new line by the type of the previous article.
    tipoArtigo_.clear();
    for (QWidget *w : fields())
        static_cast<QLineEdit *>(w)->clear();
    // The warehouse of the line last shown, else the user's.
    armazem_->setText(QString::number(lastWarehouse_ > 0 ? lastWarehouse_ : userWarehouse_));
    if (n->desfix > 0)
        prcdesc_->setText(shortNumber(n->desfix));
    setMode(true);
    host_.focusTo(codBarras_);
}

// Turns a bar code into an article code and leaves the rest to acceptArticle, whose result it
// returns. An empty bar code is accepted and just moves on to the article field.
bool NoteLineEditor::acceptBarcode()
{
    const QString code = codBarras_->text().trimmed();
    if (code.isEmpty()) {
        host_.focusTo(artigo_);
        return true;
    }
    QList<NoteArticle> hits;
    if (!host_.attempt([&] { hits = rules_->byBarcode(code); }, false))
        return false;
    if (hits.isEmpty()) {
        ui::Messages::error(this, NoteLines::unknownBarcodeMessage());
        host_.focusTo(codBarras_);
        return false;
    }
    QString chosen = hits.first().codigo;
    // Several articles may share one bar code, and then the choice is made from a list; giving up
    // the choice leaves the article field as it was.
    if (hits.size() > 1) {
        if (chooseArticle) {
            chosen = chooseArticle(hits);
        } else {
            QStringList items;
            for (const NoteArticle &a : hits)
                items << a.codigo + QStringLiteral(" - ") + a.designacao;
            bool ok = false;
            const QString item = QInputDialog::getItem(this, tr("Localizar"), tr("Designação"), items, 0, false, &ok);
            if (!ok)
                return false;
            // The list is not editable, so the returned text is one of the items and its position
            // is also the position in hits.
            chosen = hits.at(int(items.indexOf(item))).codigo;
        }
    }
    artigo_->setText(chosen);
    return acceptArticle();
}

// Looks the article up and, on a new line, fills the fields from it. An empty code is valid and
// makes a text line: the type is cleared and the designation comes next, where Enter saves.
bool NoteLineEditor::acceptArticle()
{
    const QString code = artigo_->text().trimmed();
    if (code.isEmpty()) {
        tipoArtigo_.clear();
        host_.focusTo(design_);
        return true;
    }
    const auto n = host_.note();
    std::optional<NoteArticle> a;
    // The price is looked up for the customer's price column, or column "1" when no note is open.
    if (!host_.attempt([&] { a = rules_->article(code, n ? n->codprc : QStringLiteral("1")); }, false))
        return false;
    if (!a) {
        ui::Messages::beep();
        ui::Messages::error(this, NoteLines::unknownArticleMessage());
        host_.focusTo(artigo_);
        return false;
    }
    tipoArtigo_ = a->tipoartigo;
    // An altered line keeps its stored designation, unit and price; only a new line takes them
    // from the article.
    if (mode_ == Mode::New) {
        design_->setText(a->designacao);
        unvend_->setText(a->unvend.trimmed());
        preco_->setText(shortNumber(a->preco));
        // A bar code typed or scanned before stays; only an empty field is filled from the
        // article.
        if (codBarras_->text().trimmed().isEmpty())
            codBarras_->setText(a->codbarras);
    }
    showArticle(a->codigo);
    const bool stock = rules_->postsStock(a->tipoartigo);
    // An article that moves no stock needs no warehouse, so the field is disabled and the focus
    // skips to the designation.
    armazem_->setEnabled(stock);
    host_.focusTo(stock ? armazem_ : design_);
    return true;
}

// Checks the warehouse only when an article is present and its type moves stock; otherwise it
// accepts at once and leaves the focus where it is.
bool NoteLineEditor::acceptWarehouse()
{
    if (!rules_->postsStock(tipoArtigo_) || artigo_->text().trimmed().isEmpty())
        return true;
    // Empty or non-numeric text becomes 0, and the rules judge that number like any other.
    const int arm = armazem_->text().trimmed().toInt();
    WarehouseCheck c = WarehouseCheck::Ok;
    if (!host_.attempt([&] { c = rules_->checkWarehouse(arm); }, false))
        return false;
    if (c == WarehouseCheck::Ok) {
        host_.focusTo(design_);
        return true;
    }
    ui::Messages::beep();
    ui::Messages::error(this, NoteLines::warehouseMessage(c, arm));
    // A blocked warehouse ends the whole line, with its cancellation logged; for other refusals
    // the line stays open and the user can type another number.
    if (c == WarehouseCheck::Blocked) {
        cancelLine();
        return false;
    }
    host_.focusTo(armazem_);
    return false;
}

// Checks the typed line, stores the header, then stores the line and writes the log in one
// attempt. Each false on the way leaves the line open with its text, so the user can correct it
// and try again.
bool NoteLineEditor::saveLine()
{
    const auto n = host_.note();
    if (!n || !editing())
        return false;
    const bool article = !artigo_->text().trimmed().isEmpty();
    if (article && quantid_->text().trimmed().isEmpty()) {
        ui::Messages::beep();
        ui::Messages::error(this, NoteLines::quantityMessage());
        host_.focusTo(quantid_);
        return false;
    }
    if (article && !LineSaveQuestion::confirm(this))
        return false;
    NoteLine l;
    l.detail = detail_;
    l.artigo = artigo_->text().trimmed();
    l.designacao = design_->text();
    l.armazem = armazem_->text().trimmed().toInt();
    // A text line is stored with quantity and price zero, whatever those fields hold.
    l.quantid = article ? number(quantid_) : 0;
    l.unvend = unvend_->text();
    l.precovenda = article ? ui::moneyOf(preco_->text()).value_or(Money8()) : Money8();
    l.coddes = coddes_->text().trimmed().toInt();
    l.prcdesc = number(prcdesc_);
    // Tested before writeHeader, so a value out of range stops the save before anything is stored.
    if (!valorInRange(l.precovenda) || !valorInRange(l.quantid)) {
        ui::Messages::error(this, valorRangeMessage());
        return false;
    }
    const bool altered = mode_ == Mode::Alter;
    if (!host_.writeHeader())
        return false;
    NoteLineResult r;
    if (!host_.attempt(
            [&] {
                r = rules_->save(n->key, l);
                // A missing stock movement is only a warning: the line counts as saved and the
                // steps below go on.
                if (r.movementMissing) {
                    ui::Messages::beep();
                    ui::Messages::warning(this, StockEngine::missingMessage());
                }
                // On a note that existed before, only a changed price of an altered line is
                // logged: 10 altered to 12 gives an entry, 10 kept at 10 gives none. On a new
                // note, article lines are logged as created.
                if (altered && !n->isNew && alterPrice_ != l.precovenda)
                    log(*n, QStringLiteral("Preço Venda"),
                        QStringLiteral("No Artigo : %1, passou o Preço de : %2 para o Preço : %3")
                            .arg(l.artigo, shortNumber(alterPrice_), shortNumber(l.precovenda)));
                else if (n->isNew && article)
                    log(*n, QStringLiteral("Criação "),
                        QStringLiteral("Criação de Linha nº : %1 Artigo : %2 Qtd : %3 Preço : %4")
                            .arg(QString::number(r.detail), l.artigo, shortNumber(l.quantid), shortNumber(l.precovenda)));
            },
            true))
        return false;
    if (article)
        emit articleSaved();
    lastWarehouse_ = l.armazem;
    // The line is closed before the grid is refilled and the focus moves, so an editingFinished
    // raised by the focus change finds editing() false and starts no accept step.
    setMode(false);
    picture_->clear();
    showLines();
    host_.focusTo(grid_);
    return true;
}

bool NoteLineEditor::alterLine()
{
    const auto n = host_.note();
    const int row = grid_->currentRow();
    if (!n || editing() || row < 0 || !grid_->item(row, 0))
        return false;
    // Read again by its number instead of taken from the grid, whose cells hold formatted text and
    // lack the discount code and line type. A line no longer stored cannot be opened.
    const auto l = rules_->line(n->key, grid_->item(row, 0)->text().toInt());
    if (!l)
        return false;
    mode_ = Mode::Alter;
    detail_ = l->detail;
    // Kept so that saveLine can tell whether the price was changed and log the old one.
    alterPrice_ = l->precovenda;
    log(*n, QStringLiteral("Alteração "), QStringLiteral("Alteração Linha nº : %1 Artigo : %2").arg(QString::number(l->detail), l->artigo));
    codBarras_->clear();
    artigo_->setText(l->artigo);
    armazem_->setText(QString::number(l->armazem));
    design_->setText(l->designacao);
    quantid_->setText(shortNumber(l->quantid));
    unvend_->setText(l->unvend.trimmed());
    preco_->setText(shortNumber(l->precovenda));
    // A discount code or percentage of zero is shown as an empty field, not as 0.
    coddes_->setText(l->coddes ? QString::number(l->coddes) : QString());
    prcdesc_->setText(l->prcdesc != 0 ? shortNumber(l->prcdesc) : QString());
    const auto a = rules_->article(l->artigo);
    tipoArtigo_ = a ? a->tipoartigo : QString();
    setMode(true);
    // Set after setMode(true), so this line's own state is applied after the signal has gone out.
    // The warehouse can be changed only on an "A" line whose article moves stock.
    armazem_->setEnabled(rules_->postsStock(tipoArtigo_) && l->tiporeg == QLatin1String("A"));
    host_.focusTo((l->tiporeg == QLatin1String("O") ? design_ : artigo_));
    return true;
}

void NoteLineEditor::cancelLine()
{
    if (!editing())
        return;
    // Nothing of the line was written yet: the line and its stock stay as stored.
    if (const auto n = host_.note())
        log(*n, QStringLiteral("Cancelamento "),
            QStringLiteral("Cancelamento Linha nº : %1 Artigo : %2 Qtd : %3 Preço : %4")
                .arg(QString::number(detail_), artigo_->text().trimmed(), quantid_->text().trimmed(), preco_->text().trimmed()));
    // The log entry above takes its values from the fields and detail_, so a new line given up is
    // logged with line number 0.
    setMode(false);
    host_.focusTo(grid_);
}

bool NoteLineEditor::deleteLine()
{
    const auto n = host_.note();
    const int row = grid_->currentRow();
    if (!n || editing() || row < 0 || !grid_->item(row, 0))
        return false;
    // Enter answers No here, so a line is not deleted by a stray key press.
    if (!ui::Messages::ask(this, tr("ELIMINAR LINHA DO DOCUMENTO !!! Confirma ?"), ui::Messages::Enter::No))
        return false;
    const int detail = grid_->item(row, 0)->text().toInt();
    if (!host_.attempt(
            [&] {
                // Read before the removal, because the log entry needs the article, quantity and
                // price that are gone afterwards.
                const auto l = rules_->line(n->key, detail);
                const NoteLineResult r = rules_->remove(n->key, detail);
                if (r.movementMissing) {
                    ui::Messages::beep();
                    ui::Messages::warning(this, StockEngine::missingMessage());
                }
                if (l)
                    log(*n, QStringLiteral("Elim. Artigo"),
                        QStringLiteral("Artigo : %1, foi Eliminado, Qtd : %2 c/ o Preço : %3€")
                            .arg(l->artigo, shortNumber(l->quantid), shortNumber(l->precovenda)));
            },
            true))
        return false;
    showLines();
    host_.focusTo(grid_);
    return true;
}

} // namespace rz::commercial::sales
