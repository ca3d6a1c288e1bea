// The note's lines: an article found by code, bar code or a search, its warehouse checked and its
// stock and picture shown, saved, altered, cancelled or deleted one by one.
#include "delivery_notes.h"

#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>

#include "commercial/sales/rules/documents/documents.h"
#include "commercial/sales/rules/entry/entry_lookups.h"
#include "commercial/sales/rules/entry/stock.h"
#include "commercial/sales/screens/entry/line_save_question.h"
#include "commercial/tables/rules/articles.h"
#include "commercial/tables/rules/lookup_lists.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/amounts.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"

namespace rz::commercial::sales {

// Opens the article list in one of three orders and puts the chosen code in artigo_. The same
// number picks both the column order and the sorted query: 1 is bar code, 2 is designation, and
// any other value is code. Nothing else of the article is loaded here; that is left to
// acceptArticle.
void DeliveryNotesScreen::searchArticle(int order, bool fromArticleField)
{
    if (lineMode_ == LineMode::None)
        return;
    QList<tables::RefLookupColumn> cols = {{QStringLiteral("CODIGO"), tr("Código")},
                                           {QStringLiteral("DESIGNACAO"), tr("Designação")},
                                           {QStringLiteral("CODBARRAS"), tr("Cod.Barras")}};
    // The column searched by comes first, so order 1 shows CODBARRAS, DESIGNACAO, CODIGO and order
    // 2 shows DESIGNACAO, CODBARRAS, CODIGO.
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
    // An article without a bar code empties the bar code field only when the search did not start
    // from the article field; otherwise the text already there stays.
    if (!barcode.isEmpty() || !fromArticleField)
        codBarras_->setText(barcode);
    focusTo(artigo_);
}


// Switches the screen between typing a line and working on the grid, so that the two sides are not
// enabled together. With on false and no note key, everything here ends up disabled.
void DeliveryNotesScreen::lineFieldsEnabled(bool on)
{
    linePanel_->setEnabled(on);
    lines_->setEnabled(!on && key_.has_value());
    insLine_->setEnabled(!on && key_.has_value());
    altLine_->setEnabled(!on && key_.has_value());
    eliLine_->setEnabled(!on && key_.has_value());
    canLine_->setEnabled(on);
    fechar_->setEnabled(!on && key_.has_value());
}

// Rebuilds the whole grid from the stored lines. Column 0 must keep the line number, because
// alterLine and deleteLine read it back from there to find the line.
void DeliveryNotesScreen::showLines()
{
    QList<NoteLine> ls;
    if (key_) {
        attempt([&] { ls = lineRules_->lines(*key_); });
    }
    // clear() drops the headings along with the cells, so they have to be set again on each call.
    lines_->clear();
    lines_->setColumnCount(8);
    lines_->setHorizontalHeaderLabels({tr("LIn"), tr("Arm"), tr("Artigo"), tr("Designação"), tr("Quantid."), tr("Und."), tr("Preço"), tr("Descto.")});
    lines_->setRowCount(int(ls.size()));
    for (int r = 0; r < ls.size(); ++r) {
        const NoteLine &l = ls[r];
        // Lines of type "O" carry text only, so warehouse, quantity and price are left blank
        // instead of showing 0.
        const bool text = l.tiporeg == QLatin1String("O");
        const QStringList cells = {QString::number(l.detail),
                                   text ? QString() : QString::number(l.armazem),
                                   l.artigo,
                                   l.designacao,
                                   text ? QString() : shortNumber(l.quantid),
                                   l.unvend,
                                   text ? QString() : report::formatValue(l.precovenda.toDouble(), report::Format::Money),
                                   l.prcdescri};
        // The table takes ownership of the items and frees them at the next clear().
        for (int c = 0; c < cells.size(); ++c)
            lines_->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    ui::fitColumns(lines_);
}

// Empties and hides the stock box first and shows it again only as the last step, so an early
// return or a database error never leaves the previous article's figures in view.
void DeliveryNotesScreen::showStock(const QString &artigo)
{
    stock_->clear();
    stockTotal_->clear();
    stockBox_->setVisible(false);
    if (!lineRules_ || artigo.isEmpty())
        return;
    try {
        // Shown only for an article whose lines move stock.
        const auto a = lineRules_->article(artigo);
        if (!a || !lineRules_->postsStock(a->tipoartigo))
            return;
        const PanelStock stock = articleStock(db::club(), artigo, session::AnoTrabalho);
        for (const auto &s : stock.byWarehouse)
            stock_->addItem(tr("Armz. %1 : %2").arg(s.first).arg(shortNumber(s.second)));
        const double total = stock.total;
        stockTotal_->setText(tr("Total") + QStringLiteral(" : ") + shortNumber(total));
        // The label keeps its palette from one article to the next, so both colours are set each
        // time: a total of -3 gives white on red, while 0 or more brings back the screen's own
        // colours.
        QPalette pal = stockTotal_->palette();
        pal.setColor(QPalette::Window, total < 0 ? Qt::red : palette().color(QPalette::Window));
        pal.setColor(QPalette::WindowText, total < 0 ? Qt::white : palette().color(QPalette::WindowText));
        stockTotal_->setPalette(pal);
        // A DbError is reported below and goes no further, so acceptArticle carries on even when
        // the stock cannot be read.
        stockBox_->setVisible(true);
    } catch (const db::DbError &e) {
        failed(e.message);
    }
}

// Shows the article's picture scaled to the label with its proportions kept. An empty code, a
// missing file or an image that cannot be loaded leaves the label empty.
void DeliveryNotesScreen::showPicture(const QString &artigo)
{
    picture_->clear();
    // The path comes from the article's code through the pictures folder: no code leads outside it.
    const QString path = artigo.isEmpty() ? QString() : commercial::picturePath(artigo);
    QPixmap pix;
    if (!path.isEmpty() && QFileInfo::exists(path) && pix.load(path))
        picture_->setPixmap(pix.scaled(picture_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Starts an empty line, but only with a note open, no other line in progress and mayInsert_ set.
void DeliveryNotesScreen::newLine()
{
    if (!key_ || lineMode_ != LineMode::None || !mayInsert_)
        return;
    lineMode_ = LineMode::New;
    // Zero stands for a line without a number yet; saveLine hands it on and gets the number back
    // in the result.
    lineDetail_ = 0;
    tipoArtigo_.clear();
    for (QLineEdit *e : {codBarras_, artigo_, armazem_, design_, quantid_, unvend_, preco_, lineCoddes_, prcdesc_})
        e->clear();
    // The warehouse of the line last shown, else the user's.
    armazem_->setText(QString::number(lastWarehouse_ > 0 ? lastWarehouse_ : user_.armazem));
    // The note's fixed discount is proposed for the line. Zero or less leaves the field blank.
    const double desfix = number(desfix_);
    if (desfix > 0)
        prcdesc_->setText(shortNumber(desfix));
    lineFieldsEnabled(true);
    focusTo(codBarras_);
}

// Turns the typed bar code into an article code and goes on to acceptArticle, whose result it
// returns. An empty bar code is accepted and just moves on to the article field.
bool DeliveryNotesScreen::acceptBarcode()
{
    const QString code = codBarras_->text().trimmed();
    if (code.isEmpty()) {
        focusTo(artigo_);
        return true;
    }
    QList<NoteArticle> hits;
    if (!attempt([&] { hits = lineRules_->byBarcode(code); }))
        return false;
    if (hits.isEmpty()) {
        ui::Messages::error(this, NoteLines::unknownBarcodeMessage());
        focusTo(codBarras_);
        return false;
    }
    QString chosen = hits.first().codigo;
    if (hits.size() > 1) {
        // One bar code may belong to several articles. When chooseArticle is set it makes the
        // choice and no dialog opens.
        if (chooseArticle) {
            chosen = chooseArticle(hits);
        } else {
            QStringList items;
            for (const NoteArticle &a : hits)
                items << a.codigo + QStringLiteral(" - ") + a.designacao;
            bool ok = false;
            // The list is not editable, so the text returned is one of items and its position
            // leads back to the same place in hits.
            const QString item = QInputDialog::getItem(this, tr("Localizar"), tr("Designação"), items, 0, false, &ok);
            if (!ok)
                return false;
            chosen = hits.at(int(items.indexOf(item))).codigo;
        }
    }
    artigo_->setText(chosen);
    return acceptArticle();
}

// Checks the typed article code and fills the line from it. No code at all is valid: the line is
// then plain text, the article type is emptied and the entry moves to the designation.
bool DeliveryNotesScreen::acceptArticle()
{
    const QString code = artigo_->text().trimmed();
    if (code.isEmpty()) {
        tipoArtigo_.clear();
        focusTo(design_);
        return true;
    }
    std::optional<NoteArticle> a;
    // codprc_ is passed here because this is the lookup whose price is used; the other lookups in
    // these methods need only the article's type.
    if (!attempt([&] { a = lineRules_->article(code, codprc_); }))
        return false;
    if (!a) {
        ui::Messages::beep();
        ui::Messages::error(this, NoteLines::unknownArticleMessage());
        focusTo(artigo_);
        return false;
    }
    tipoArtigo_ = a->tipoartigo;
    // Only a new line takes its designation, unit and price from the article. On an altered line
    // the stored or typed values stay.
    if (lineMode_ == LineMode::New) {
        design_->setText(a->designacao);
        unvend_->setText(a->unvend.trimmed());
        preco_->setText(shortNumber(a->preco));
        if (codBarras_->text().trimmed().isEmpty())
            codBarras_->setText(a->codbarras);
    }
    showStock(a->codigo);
    showPicture(a->codigo);
    const bool stock = lineRules_->postsStock(a->tipoartigo);
    // The warehouse matters only to articles that move stock; for the others the field is disabled
    // and passed over.
    armazem_->setEnabled(stock);
    if (stock)
        focusTo(armazem_);
    else
        focusTo(design_);
    return true;
}

// Lets the entry go on when the warehouse suits the line. Lines without an article, or whose
// article moves no stock, pass unchecked.
bool DeliveryNotesScreen::acceptWarehouse()
{
    if (!lineRules_->postsStock(tipoArtigo_) || artigo_->text().trimmed().isEmpty())
        return true;
    // Blank or non-numeric text becomes 0 and is checked like any other number.
    const int arm = armazem_->text().trimmed().toInt();
    WarehouseCheck c = WarehouseCheck::Ok;
    if (!attempt([&] { c = lineRules_->checkWarehouse(arm); }))
        return false;
    if (c == WarehouseCheck::Ok) {
        focusTo(design_);
        return true;
    }
    ui::Messages::beep();
    ui::Messages::error(this, NoteLines::warehouseMessage(c, arm));
    // A blocked warehouse ends the whole line, and cancelLine has already moved the focus to the
    // grid. Any other refusal only sends the user back to the field.
    if (c == WarehouseCheck::Blocked) {
        cancelLine();
        return false;
    }
    focusTo(armazem_);
    return false;
}

// Checks the line, writes the note's header, then the line and its log entry. Every false return
// leaves lineMode_ as it was, so the typed line is not lost and can be saved again.
bool DeliveryNotesScreen::saveLine()
{
    if (!key_ || lineMode_ == LineMode::None)
        return false;
    // Without an article the line is text: no quantity is demanded, no question is asked, and
    // quantity and price are stored as zero.
    const bool article = !artigo_->text().trimmed().isEmpty();
    if (article && quantid_->text().trimmed().isEmpty()) {
        ui::Messages::beep();
        ui::Messages::error(this, NoteLines::quantityMessage());
        focusTo(quantid_);
        return false;
    }
    if (article && !LineSaveQuestion::confirm(this))
        return false;
    NoteLine l;
    l.detail = lineDetail_;
    l.artigo = artigo_->text().trimmed();
    l.designacao = design_->text();
    l.armazem = armazem_->text().trimmed().toInt();
    l.quantid = article ? number(quantid_) : 0;
    l.unvend = unvend_->text();
    l.precovenda = article ? ui::moneyOf(preco_->text()).value_or(Money8()) : Money8();
    l.coddes = lineCoddes_->text().trimmed().toInt();
    l.prcdesc = number(prcdesc_);
    // Tested before writeHeader, so a value out of range writes nothing at all.
    if (!valorInRange(l.precovenda) || !valorInRange(l.quantid)) {
        ui::Messages::error(this, valorRangeMessage());
        return false;
    }
    const bool altered = lineMode_ == LineMode::Alter;
    if (!writeHeader())
        return false;
    NoteLineResult r;
    if (!attempt(
            [&] {
                r = lineRules_->save(*key_, l);
                // A missing stock movement is only a warning: the save and the log entry still go
                // ahead.
                if (r.movementMissing) {
                    ui::Messages::beep();
                    ui::Messages::warning(this, StockEngine::missingMessage());
                }
                // Compares with the price alterLine kept when it opened the line: 10 changed to 12
                // is logged, 10 saved again as 10 is not.
                if (altered && !isNew_ && alterPrice_ != l.precovenda)
                    notes_->log(*key_, cliNro_->text().toInt(), QStringLiteral("Preço Venda"),
                                QStringLiteral("No Artigo : %1, passou o Preço de : %2 para o Preço : %3")
                                    .arg(l.artigo, shortNumber(alterPrice_), shortNumber(l.precovenda)));
                else if (isNew_ && article)
                    notes_->log(*key_, cliNro_->text().toInt(), QStringLiteral("Criação "),
                                QStringLiteral("Criação de Linha nº : %1 Artigo : %2 Qtd : %3 Preço : %4")
                                    .arg(QString::number(r.detail), l.artigo, shortNumber(l.quantid), shortNumber(l.precovenda)));
            },
            true))
        return false;
    if (article) {
        // From the first article line on, the note can only be closed.
        cancel_->setEnabled(false);
        delete_->setEnabled(false);
    }
    // newLine proposes this warehouse next. A 0 from a blank field makes it fall back on the
    // user's.
    lastWarehouse_ = l.armazem;
    lineMode_ = LineMode::None;
    // The grid has to be enabled again before focusTo can give it the focus.
    lineFieldsEnabled(false);
    picture_->clear();
    showLines();
    focusTo(lines_);
    return true;
}

// Opens the selected line for alteration. It is read again by its number, since the cells hold
// formatted text and lack fields such as the discount code.
bool DeliveryNotesScreen::alterLine()
{
    const int row = lines_->currentRow();
    if (!key_ || lineMode_ != LineMode::None || row < 0 || !lines_->item(row, 0))
        return false;
    const auto l = lineRules_->line(*key_, lines_->item(row, 0)->text().toInt());
    if (!l)
        return false;
    lineMode_ = LineMode::Alter;
    lineDetail_ = l->detail;
    // Kept for saveLine, which logs the change of price against it.
    alterPrice_ = l->precovenda;
    notes_->log(*key_, cliNro_->text().toInt(), QStringLiteral("Alteração "),
                QStringLiteral("Alteração Linha nº : %1 Artigo : %2").arg(QString::number(l->detail), l->artigo));
    codBarras_->clear();
    artigo_->setText(l->artigo);
    armazem_->setText(QString::number(l->armazem));
    design_->setText(l->designacao);
    quantid_->setText(shortNumber(l->quantid));
    unvend_->setText(l->unvend.trimmed());
    preco_->setText(shortNumber(l->precovenda));
    // A zero discount code is shown as blank, and saveLine turns the blank back into 0.
    lineCoddes_->setText(l->coddes ? QString::number(l->coddes) : QString());
    prcdesc_->setText(l->prcdesc != 0 ? shortNumber(l->prcdesc) : QString());
    const auto a = lineRules_->article(l->artigo);
    tipoArtigo_ = a ? a->tipoartigo : QString();
    lineFieldsEnabled(true);
    // Only lines of type "A" whose article moves stock may change warehouse.
    armazem_->setEnabled(lineRules_->postsStock(tipoArtigo_) && l->tiporeg == QLatin1String("A"));
    focusTo((l->tiporeg == QLatin1String("O") ? design_ : artigo_));
    return true;
}

// Leaves the line being typed and logs what the fields hold at that moment, not what is stored. A
// new line is logged with number 0. acceptWarehouse also ends here when the warehouse is blocked.
void DeliveryNotesScreen::cancelLine()
{
    if (lineMode_ == LineMode::None)
        return;
    // Nothing of the line was written yet: the line and its stock stay as stored.
    if (key_)
        notes_->log(*key_, cliNro_->text().toInt(), QStringLiteral("Cancelamento "),
                    QStringLiteral("Cancelamento Linha nº : %1 Artigo : %2 Qtd : %3 Preço : %4")
                        .arg(QString::number(lineDetail_), artigo_->text().trimmed(), quantid_->text().trimmed(), preco_->text().trimmed()));
    lineMode_ = LineMode::None;
    lineFieldsEnabled(false);
    focusTo(lines_);
}

// Deletes the selected line after a confirmation. If the deletion fails, the grid is not reloaded
// and the selection stays.
bool DeliveryNotesScreen::deleteLine()
{
    const int row = lines_->currentRow();
    if (!key_ || lineMode_ != LineMode::None || row < 0 || !lines_->item(row, 0))
        return false;
    if (!ui::Messages::ask(this, tr("ELIMINAR LINHA DO DOCUMENTO !!! Confirma ?")))
        return false;
    const int detail = lines_->item(row, 0)->text().toInt();
    if (!attempt(
            [&] {
                // Read before the removal, because the log entry needs the article, quantity and
                // price that are gone afterwards.
                const auto l = lineRules_->line(*key_, detail);
                const NoteLineResult r = lineRules_->remove(*key_, detail);
                if (r.movementMissing) {
                    ui::Messages::beep();
                    ui::Messages::warning(this, StockEngine::missingMessage());
                }
                if (l)
                    notes_->log(*key_, cliNro_->text().toInt(), QStringLiteral("Elim. Artigo"),
                                QStringLiteral("Artigo : %1, foi Eliminado, Qtd : %2 c/ o Preço : %3€")
                                    .arg(l->artigo, shortNumber(l->quantid), shortNumber(l->precovenda)));
            },
            true))
        return false;
    showLines();
    focusTo(lines_);
    return true;
}


} // namespace rz::commercial::sales
