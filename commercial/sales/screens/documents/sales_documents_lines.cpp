// The lines of the sales entry screen: the grid and the totals read back, the line being typed
// (its article's defaults, stock and picture), its save, its cancelling and a line's deletion.
#include "sales_documents.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

#include "commercial/sales/rules/entry/discounts.h"
#include "commercial/sales/rules/entry/entry_lookups.h"
#include "commercial/sales/rules/entry/stock.h"
#include "commercial/sales/rules/entry/warehouses.h"
#include "commercial/sales/screens/entry/line_save_question.h"
#include "commercial/tables/rules/articles.h"
#include "platform/core/amounts.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/fields.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "platform/ui/type_ahead.h"

namespace rz::commercial::sales {

using ui::Messages;

namespace {

// Runs the lines of the open document, from typing to the database and back to the grid. beginLine
// fills and opens the fields, takeArticle brings in an article's defaults, and queueSave leads to
// saveCurrentLine, which writes the line and has refreshLines read everything again, totals
// included. lines_ mirrors the grid row for row, and lineOpen_, lineAltered_ and lineBefore_
// describe the line being typed. Fields and grid take turns: while a line is open the grid and the
// buttons that start other work are disabled.
QStandardItem *right(const QString &text)
{
    auto *i = new QStandardItem(text);
    i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

} // namespace

void SalesDocumentsScreen::refreshTotals()
{
    if (!doc_)
        return;
    // The totals are asked for by document and not added up from lines_. With no result the
    // figures already shown stay.
    const auto t = shownTotals(db::club(), *doc_);
    if (!t)
        return;
    valmerc_->setText(formatValor(t->valmerc));
    valdesc_->setText(formatValor(t->valdesc));
    valiva_->setText(formatValor(t->valiva));
    valirs_->setText(formatValor(t->irsValor));
    valtot_->setText(formatValor(t->valtot));
    // The document as the user now has it, after the user's own changes.
    if (altered_)
        picked_ = readStamp(db::club(), *doc_);
}

void SalesDocumentsScreen::refreshLines()
{
    // Emptied before the read, so with no document or a failed read the grid stays empty and has
    // no current row for beginLine(true) or deleteLine to act on.
    model_->removeRows(0, model_->rowCount());
    if (!doc_)
        return;
    try {
        lines_ = readLines(db::club(), *doc_);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        return;
    }
    for (const SalesLine &l : std::as_const(lines_)) {
        // A line of type "O" carries text: its quantity, price, VAT and value cells stay blank
        // instead of showing zeros.
        const bool obs = l.tiporeg == QLatin1String("O");
        // Grid row n must remain lines_[n], since other methods index by row. A zero note or
        // warehouse shows as blank. Prices get at least two decimals: a setting of 0 gives 2, a
        // setting of 4 gives 4.
        model_->appendRow({right(QString::number(l.detail)), right(l.guinro ? QString::number(l.guinro) : QString()),
                           right(l.armazem ? QString::number(l.armazem) : QString()), new QStandardItem(l.artigo),
                           new QStandardItem(l.designacao), right(obs ? QString() : shortNumber(l.quantid)), new QStandardItem(l.unvend),
                           right(obs ? QString() : formatValor(l.precovenda, std::max(2, settings_.prcDecimais))),
                           new QStandardItem(l.prcdescri), right(obs ? QString() : shortNumber(l.prciva)),
                           right(obs ? QString() : formatValor(l.valliquido, std::max(2, settings_.prcDecimais)))});
    }
    ui::fitColumns(grid_);
    // Selecting the last line makes it current, which also brings up its article's stock through
    // the selection handler.
    if (!lines_.isEmpty())
        grid_->selectRow(int(lines_.size()) - 1);
    refreshTotals();
}

// The order matters: Enter follows it, and saveCurrentLine searches it backwards for the last
// enabled field. Enabling and clearing go through the same list, so a new line field belongs here.
QList<QLineEdit *> SalesDocumentsScreen::lineFields() const
{
    return {guiNro_, guiData_, artigo_, armazem_, designacao_, quantid_, unvend_, lineCodDes_, prcDesc_, preco_, codIva_};
}

// Switches between typing a line (true) and working in the grid (false). Opening a line enables
// every field again, which undoes what takeArticle closed for the previous article.
void SalesDocumentsScreen::setLineFieldsEnabled(bool on)
{
    for (QLineEdit *e : lineFields())
        e->setEnabled(on);
    grid_->setEnabled(!on);
    insertLine_->setEnabled(!on && mayInsert_);
    alterLine_->setEnabled(!on);
    deleteLine_->setEnabled(!on && mayDelete_);
    closeDoc_->setEnabled(!on);
}

void SalesDocumentsScreen::refreshDescriptions()
{
    // Cleared first, so an unknown code leaves a blank and not the description of an earlier one.
    // Blank or non-numeric text converts to 0, which counts as no code.
    codDesName_->clear();
    cndPgtName_->clear();
    bancoName_->clear();
    if (const int code = codDes_->text().toInt(); code != 0)
        if (const auto d = readDiscountCode(db::club(), code))
            codDesName_->setText(d->descri);
    if (const auto text = conditionOf(cndPgt_->text()))
        cndPgtName_->setText(*text);
    if (const int code = banco_->text().toInt(); code != 0)
        if (const auto name = bankName(db::club(), code))
            bancoName_->setText(*name);
}

void SalesDocumentsScreen::showPicture(const QString &artigo)
{
    picture_->clear();
    // The path comes from the article's code through the pictures folder: nothing in the code
    // can lead outside it.
    const QString path = artigo.isEmpty() ? QString() : commercial::picturePath(artigo);
    QPixmap pix;
    // The picture keeps its proportions inside the 120 by 90 label: one of 300 by 300 is drawn at
    // 90 by 90.
    if (!path.isEmpty() && QFileInfo::exists(path) && pix.load(path))
        picture_->setPixmap(pix.scaled(picture_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void SalesDocumentsScreen::clearLineFields()
{
    stockPanel_->setVisible(false);
    picture_->clear();
    for (QLineEdit *e : lineFields())
        e->clear();
    prcIva_->clear();
}

void SalesDocumentsScreen::beginLine(bool alter)
{
    // The header is stored before a line opens; if that fails, no line is opened and the fields
    // stay as they were.
    if (!doc_ || !storeHeader())
        return;
    clearLineFields();
    lineBefore_.reset();
    if (alter) {
        const int row = grid_->currentIndex().row();
        if (row < 0 || row >= lines_.size())
            return;
        const SalesLine &l = lines_[row];
        // The line as it was is kept for the save, which takes its number from it and compares the
        // prices for the log.
        lineBefore_ = l;
        guiNro_->setText(l.guinro ? QString::number(l.guinro) : QString());
        guiData_->setText(formatData(l.guidata));
        artigo_->setText(l.artigo);
        armazem_->setText(l.armazem ? QString::number(l.armazem) : QString());
        designacao_->setText(l.designacao);
        quantid_->setText(shortNumber(l.quantid));
        unvend_->setText(l.unvend);
        lineCodDes_->setText(l.coddes ? QString::number(l.coddes) : QString());
        prcDesc_->setText(l.prcdesc != 0 ? shortNumber(l.prcdesc) : QString());
        preco_->setText(shortNumber(l.precovenda));
        codIva_->setText(QString::number(l.codiva));
        prcIva_->setText(shortNumber(l.prciva));
        // The warehouse of the altered line becomes the proposal for the next new one.
        proposedWarehouse_ = l.armazem;
    } else if (settings_.postsStock(doc_->tipdoc)) {
        // The warehouse last used comes first, then the user's own; it is filled in just when it
        // exists.
        const int arm = proposedWarehouse_ > 0 ? proposedWarehouse_ : user_.armazem;
        if (warehouseExists(db::club(), arm))
            armazem_->setText(QString::number(arm));
    }
    lineOpen_ = true;
    lineAltered_ = alter;
    // Must come before the focus is set, because a disabled field can't take it.
    setLineFieldsEnabled(true);
    if (alter && lineBefore_->tiporeg == QLatin1String("O"))
        designacao_->setFocus();
    else
        guiNro_->setFocus();
}

// Fills the open line from the article typed. Needs doc_ set, as the document's type decides about
// stock. An unknown code returns early and leaves the other fields untouched.
void SalesDocumentsScreen::takeArticle()
{
    const auto a = saleArticle(db::club(), artigo_->text());
    if (!a)
        return;
    // Cut beforehand, so a long article name doesn't set off the warning about the length of the
    // text.
    designacao_->setText(a->designacao.left(kDesignacaoMax));
    unvend_->setText(a->unvenda);
    showPicture(artigo_->text().trimmed());
    const int prc = codPrc_->text().toInt();
    if (prc >= 1 && prc <= 4)
        preco_->setText(shortNumber(a->price(prc)));
    if (iseIva_->text() != QLatin1String("S")) {
        codIva_->setText(QString::number(a->codiva));
        codIva_->setEnabled(true);
        prcIva_->setText(shortNumber(a->prciva));
    } else {
        codIva_->setText(QStringLiteral("0"));
        prcIva_->setText(QStringLiteral("0"));
        codIva_->setEnabled(false);
    }
    // A discount code from an earlier article is dropped; the header's fixed percentage takes its
    // place, so 12.3456 is proposed as 12.346.
    lineCodDes_->clear();
    const double desfix = roundDecimals(number(desFix_), 3);
    prcDesc_->setText(desfix > 0 ? shortNumber(desfix) : QString());
    // The warehouse is open when both hold: this type of document posts stock and this type of
    // article moves it. Otherwise the field is closed and the stock panel hidden.
    const bool moves = settings_.postsStock(doc_->tipdoc)
                       && StockEngine(db::club(), settings_.calculoPmc, settings_.stkProdutos).articleMoves(a->tipoartigo);
    armazem_->setEnabled(moves);
    showStock(moves ? artigo_->text().trimmed() : QString());
    if (moves && armazem_->text().isEmpty())
        armazem_->setText(QString::number(proposedWarehouse_ > 0 ? proposedWarehouse_ : user_.armazem));
}

void SalesDocumentsScreen::showStock(const QString &artigo)
{
    stockPanel_->setVisible(!artigo.isEmpty());
    if (artigo.isEmpty())
        return;
    QStringList rows{tr("Existências"), tr("Armz.") + QStringLiteral("  ") + tr("Exi.Qtd.")};
    const PanelStock stock = articleStock(db::club(), artigo, session::AnoTrabalho);
    // Padding to 5 and 10 characters right-aligns both columns, so warehouse 3 is written after
    // four spaces.
    for (const auto &w : stock.byWarehouse)
        rows << QStringLiteral("%1  %2").arg(w.first, 5).arg(shortNumber(w.second), 10);
    const double total = stock.total;
    rows << QStringLiteral("%1  %2").arg(tr("Total"), 5).arg(shortNumber(total), 10);
    stockPanel_->setText(rows.join(QLatin1Char('\n')));
    QPalette pal = stockPanel_->palette();
    // The total alone decides the colour; one warehouse below zero doesn't turn the panel red.
    // Both colours are set every time, so the red of one article doesn't stay for the next.
    pal.setColor(QPalette::Window, total < 0 ? Qt::red : Qt::white);
    pal.setColor(QPalette::WindowText, total < 0 ? Qt::white : Qt::black);
    stockPanel_->setPalette(pal);
}

// Puts the save off until the current event is done. Further requests before it runs are dropped,
// so two in a row still lead to one save.
void SalesDocumentsScreen::queueSave()
{
    if (!lineOpen_ || saveQueued_)
        return;
    saveQueued_ = true;
    rz::ui::afterCurrentEvent(this, [this] {
        // Reset before the save, so that after a refusal Enter can ask for it again.
        saveQueued_ = false;
        saveCurrentLine();
    });
}

// Checks the open line again, since it may have been cancelled between the request and this call.
// A refused question or a failed save leaves the line open with what was typed.
void SalesDocumentsScreen::saveCurrentLine()
{
    if (!lineOpen_ || !doc_)
        return;
    const bool article = !artigo_->text().trimmed().isEmpty();
    if (!article && designacao_->text().trimmed().isEmpty()) {
        // Neither an article nor a text: nothing to keep, the line is dropped.
        cancelLine();
        return;
    }
    if (article) {
        if (!LineSaveQuestion::confirm(this)) {
            // The line stays as typed, the focus in it: on its last field, where Enter asks again.
            const QList<QLineEdit *> fields = lineFields();
            QWidget *f = QApplication::focusWidget();
            // With the focus outside the line, the search runs from the end: codIva_ first, or
            // preco_ when the customer is exempt and codIva_ is disabled.
            if (!fields.contains(qobject_cast<QLineEdit *>(f))) {
                for (auto it = fields.rbegin(); it != fields.rend(); ++it)
                    if ((*it)->isEnabled()) {
                        (*it)->setFocus();
                        break;
                    }
            }
            return;
        }
        // A blank or unreadable price counts as zero here, so it is asked about as well.
        if (parseMoney(preco_->text()).value_or(Money8()).isZero()) {
            Messages::beep();
            if (!Messages::ask(this, tr("Preço de venda = 0, Confirma gravação ?"))) {
                preco_->setFocus();
                return;
            }
        }
    }
    SalesLine l;
    if (lineAltered_ && lineBefore_)
        l.detail = lineBefore_->detail;
    l.guinro = guiNro_->text().toInt();
    l.guidata = parseData(guiData_->text());
    l.artigo = artigo_->text().trimmed();
    l.armazem = armazem_->text().toInt();
    l.designacao = designacao_->text();
    l.quantid = number(quantid_);
    l.unvend = unvend_->text();
    l.coddes = lineCodDes_->text().toInt();
    l.prcdesc = roundDecimals(number(prcDesc_), 3);
    // With a discount code the text is that code's description, empty if the code isn't found;
    // without one it is written from the percentage.
    l.prcdescri = l.coddes ? readDiscountCode(db::club(), l.coddes).value_or(DiscountCode{}).descri : percentText(l.prcdesc);
    l.precovenda = ui::moneyOf(preco_->text()).value_or(Money8());
    l.codiva = codIva_->text().toInt();
    l.prciva = vatRateOf(l.codiva).value_or(0);
    const bool saved = attempt(
        [&] {
            const SalesLine saved = SalesLines(db::club(), settings_, session::UtilActual).save(*doc_, l);
            // Logged when an article's price changes in a document being altered. The comparison
            // uses the line returned by the save, not the text typed.
            if (altered_ && lineAltered_ && lineBefore_ && lineBefore_->precovenda != saved.precovenda && article)
                writeSalesLog({priceChanged(loggedDocument(), saved.artigo, lineBefore_->precovenda, saved.precovenda)}, logOptions_);
            proposedWarehouse_ = saved.armazem;
            return true;
        },
        true);
    if (!saved)
        return;
    // Closed before refreshLines, because the selection handler shows no stock while lineOpen_ is
    // set.
    lineOpen_ = false;
    lineAltered_ = false;
    lineBefore_.reset();
    clearLineFields();
    setLineFieldsEnabled(false);
    refreshLines();
    grid_->setFocus();
}

void SalesDocumentsScreen::cancelLine()
{
    // Nothing of an open line is written before its save: dropping it is enough.
    lineOpen_ = false;
    lineAltered_ = false;
    lineBefore_.reset();
    clearLineFields();
    setLineFieldsEnabled(false);
    grid_->setFocus();
}

void SalesDocumentsScreen::deleteLine()
{
    const int row = grid_->currentIndex().row();
    if (!doc_ || row < 0 || row >= lines_.size())
        return;
    if (!Messages::ask(this, tr("ELIMINAR LINHA DO DOCUMENTO !!! Confirma ?")))
        return;
    const SalesLine l = lines_[row];
    attempt(
        [&] {
            // A false result means the line was already gone: the user is told and nothing is
            // logged.
            if (!SalesLines(db::club(), settings_, session::UtilActual).remove(*doc_, l.detail))
                Messages::warning(this, tr("A linha %1 do documento já não existe ...").arg(l.detail));
            else if (settings_.trsOf(doc_->tipdoc) != 0 && l.tiporeg == QLatin1String("A"))
                writeSalesLog({lineDeleted(loggedDocument(), l.artigo, l.quantid, l.valliquido)}, logOptions_);
            return true;
        },
        true);
    // Read again whatever the outcome, so the grid shows what the database holds.
    refreshLines();
    grid_->setFocus();
}

} // namespace rz::commercial::sales
