/*
 * Edits the lines of one sales document: a grid shows the stored lines and a row of fields holds
 * the single line being typed. beginLine opens a line, new or copied from the grid, the field
 * checks fill in and validate its values, and queueSave defers the write to saveCurrentLine, which
 * stores the line and reads the grid again. lineOpen_ decides which side is live: the fields while
 * a line is open, the grid and its buttons otherwise. Keys that arrive while a save is queued or
 * running are held and sent on afterwards. The document, the header's terms and the error handling
 * come through host_, so each step asks it for the document and stops when there is none.
 */
#include "sales_line_editor.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "commercial/sales/rules/entry/discounts.h"
#include "commercial/sales/rules/entry/entry_lookups.h"
#include "commercial/sales/rules/entry/stock.h"
#include "commercial/sales/rules/entry/warehouses.h"
#include "commercial/sales/screens/entry/article_picture.h"
#include "commercial/sales/screens/entry/code_lookups.h"
#include "commercial/sales/screens/entry/line_grid_menu.h"
#include "commercial/sales/screens/entry/line_save_question.h"
#include "commercial/tables/rules/articles.h"
#include "commercial/tables/rules/lookup_lists.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/amounts.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/formats.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/fields.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/screen.h"
#include "platform/ui/type_ahead.h"
#include "sales_fields.h"

namespace rz::commercial::sales {

using ui::Messages;

namespace {

double number(const QLineEdit *e, bool *ok = nullptr)
{
    return SalesFields::number(e, ok);
}

} // namespace

// The order matters: build creates the widgets that the later steps connect to, check and filter.
// Qt calls the most recently installed event filter first, which is why this object's filters come
// after addLookups and connectActions have attached theirs.
SalesLineEditor::SalesLineEditor(ui::Screen *screen, Host host) : QWidget(screen), host_(std::move(host))
{
    build(screen);
    connectActions(screen);
    addChecks(screen);
    addLookups();
    // Installed last, so that it sees the keys before the fields' look-ups and the grid's keys.
    for (QLineEdit *e : lineFields())
        e->installEventFilter(this);
    grid_->installEventFilter(this);
}

SalesLineEditor::~SalesLineEditor() = default;

// The grid, the fields of the line being typed with the article's stock and picture, the buttons.
void SalesLineEditor::build(ui::Screen *screen)
{
    auto *la = new QVBoxLayout(this);
    la->setContentsMargins(0, 0, 0, 0);
    // The eleven columns follow the order in which refreshLines appends its items, so a column
    // added or moved here must be changed there too. Row n of the model stands for lines_[n];
    // selection, alteration and deletion index lines_ by the grid's row and rely on that.
    model_ = new QStandardItemModel(0, 11, this);
    model_->setHorizontalHeaderLabels({tr("Lin"), tr("Guia Nº"), tr("Arm."), tr("Código do Artigo"), tr("Designação"), tr("Quantidade"),
                                       tr("Und."), tr("Preço"), tr("Desconto"), tr("%Iva"), tr("Val.Líquido")});
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setModel(model_);
    // Moving through the lines shows the stock and the picture of each line's article.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        const int row = current.row();
        // While a line is open, the picture and the stock panel belong to the article being typed,
        // so a row change must not overwrite them.
        if (lineOpen_)
            return;
        // The row is -1 when the model has been emptied, and then the article is taken as an empty
        // string instead of indexing lines_.
        const QString artigo = row >= 0 && row < lines_.size() ? lines_[row].artigo : QString();
        picture_->showArticle(artigo);
        if (!artigo.isEmpty())
            showStock(artigo);
    });
    grid_->setToolTip(tr("Tecla <Insert> Inserir Linha"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    ui::fitColumns(grid_);
    la->addWidget(grid_, 1);
    auto *lf = new QWidget(this);
    auto *lg = new QGridLayout(lf);
    lg->setContentsMargins(0, 0, 0, 0);
    // Takes the member pointer by reference, so one call creates the label at the given column,
    // the field in the next one, and stores the field in its member. A call with column 2
    // therefore fills columns 2 and 3.
    auto lineField = [&](int row, int col, const QString &text, QLineEdit *&e, const QString &name, int max) {
        lg->addWidget(new QLabel(text, lf), row, col);
        e = SalesFields::edit(lf, name, max);
        lg->addWidget(e, row, col + 1);
    };
    lineField(0, 0, tr("G. Remessa: "), guiNro_, QStringLiteral("Edit_GuiNro"), 9);
    lineField(0, 2, tr("Data Guia : "), guiData_, QStringLiteral("Edit_GuiData"), 0);
    // With a mask, an untouched field still returns its separators (\"//\") as text, so an isEmpty
    // test would not detect a missing date. The check on this field parses the text instead.
    guiData_->setInputMask(QStringLiteral("99/99/9999;_"));
    lineField(1, 0, tr("Artigo : "), artigo_, QStringLiteral("Edit_Artigo"), 16);
    lineField(1, 2, tr("Armazem : "), armazem_, QStringLiteral("Edit_Armazem"), 6);
    // One character more than the column, so that going beyond it is seen and said.
    lineField(2, 0, tr("Designação : "), designacao_, QStringLiteral("Edit_Designacao"), kDesignacaoMax + 1);
    lg->addWidget(designLength_ = new QLabel(lf), 2, 2);
    lineField(3, 0, tr("Quantidade : "), quantid_, QStringLiteral("Edit_Quantid"), 12);
    unvend_ = SalesFields::edit(lf, QStringLiteral("Edit_UnVend"), 3);
    lg->addWidget(unvend_, 3, 2);
    lineField(4, 0, tr("Desconto : "), lineCodDes_, QStringLiteral("Edit_LinCodDes"), 6);
    prcDesc_ = SalesFields::edit(lf, QStringLiteral("Edit_PrcDesc"), 8);
    lg->addWidget(prcDesc_, 4, 2);
    lg->addWidget(new QLabel(QStringLiteral("%"), lf), 4, 3);
    lineField(5, 0, tr("Preço  : "), preco_, QStringLiteral("Edit_Preco"), 14);
    lineField(5, 2, tr("I.V.A. : "), codIva_, QStringLiteral("Edit_CodIva"), 4);
    lg->addWidget(prcIva_ = new QLabel(lf), 5, 4);
    stockPanel_ = new QLabel(lf);
    stockPanel_->setObjectName(QStringLiteral("PanelExistencias"));
    stockPanel_->setAutoFillBackground(true);
    stockPanel_->setVisible(false);
    lg->addWidget(stockPanel_, 0, 5, 6, 1);
    picture_ = new ArticlePicture(QStringLiteral("Image_Artigo"), QSize(120, 90), lf);
    lg->addWidget(picture_, 0, 6, 6, 1);
    la->addWidget(lf);
    // "Repetir Nº  Anterir" (F1, and in the pop-up menu) on the delivery note puts back the last
    // number typed in it.
    ui::PopupEntry repeat;
    repeat.caption = tr("Repetir Nº  Anterir");
    repeat.key = QKeySequence(Qt::Key_F1);
    repeat.objectName = QStringLiteral("RepetirNumero");
    repeat.run = [this] {
        // The number is put back only while the field can be edited, that is with a line open, and
        // only once the field's check has kept one. reset leaves lastGuia_ alone, so a number
        // typed in one document can be repeated in the next.
        if (guiNro_->isEnabled() && !lastGuia_.isEmpty())
            guiNro_->setText(lastGuia_);
    };
    ui::addPopupMenu(guiNro_, {repeat});
    auto *lb = new QHBoxLayout;
    auto lineButton = [&](const QString &caption, const QString &name, const QString &hint = {}) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        if (!hint.isEmpty())
            b->setToolTip(hint);
        lb->addWidget(b);
        screen->skipChecksOnFocus(b);
        return b;
    };
    cancelLine_ = lineButton(tr("Cancelar"), QStringLiteral("BotCancLinha"));
    deleteLine_ = lineButton(tr("Eliminar Artigo"), QStringLiteral("BotDeleteLinha"));
    closeDoc_ = lineButton(tr("&Fechar"), QStringLiteral("BotGravar"), tr("Fechar Documento"));
    insertLine_ = lineButton(tr("Inserir Artigo"), QStringLiteral("BotInserirLinha"));
    alterLine_ = lineButton(tr("Alterar Artigo"), QStringLiteral("BotAlterarLinha"));
    lb->addStretch(1);
    la->addLayout(lb);
}

void SalesLineEditor::connectActions(ui::Screen *screen)
{
    connect(insertLine_, &QPushButton::clicked, this, [this] { beginLine(false); });
    connect(alterLine_, &QPushButton::clicked, this, [this] { beginLine(true); });
    connect(deleteLine_, &QPushButton::clicked, this, &SalesLineEditor::deleteLine);
    connect(cancelLine_, &QPushButton::clicked, this, &SalesLineEditor::cancelLine);
    // Cutting the text calls setText, which fires textChanged again before the beep. With 61
    // characters, the outer call shows 61 and sets the first 60; the inner call shows 60 and
    // returns at the length test; then the outer call beeps and warns. The counter therefore ends
    // on the right length without being set again here.
    connect(designacao_, &QLineEdit::textChanged, this, [this](const QString &t) {
        designLength_->setText(QString::number(t.size()));
        if (t.size() <= kDesignacaoMax)
            return;
        // Typed or pasted beyond the column: said, and cut to it.
        designacao_->setText(t.left(kDesignacaoMax));
        Messages::beep();
        Messages::warning(this, tr("Excedeu o tamanho de Designação ..."));
    });
    // On the grid: Insert a new line, F1 alters the current one, Delete deletes it, each the entry
    // of the grid's pop-up menu that offers the same. Caught as they reach the grid (not as
    // shortcuts), so that one held while a save was pending acts when it is sent on.
    LineGridMenu::add(grid_, {insertLine_, deleteLine_, alterLine_, QKeySequence(Qt::Key_Insert), QKeySequence(Qt::Key_Delete),
                              QKeySequence(Qt::Key_F1)});
    // Enter on the line's last field asks for its save again; it never goes on to "Cancelar".
    QList<QWidget *> line;
    for (QLineEdit *e : lineFields())
        line << e;
    // The price check has normally queued a save before this point. This second way in serves a
    // line whose save question was refused, and queueSave ignores the request if a save is already
    // queued.
    screen->endsOnEnter(line, [this] { queueSave(); });
}

bool SalesLineEditor::eventFilter(QObject *o, QEvent *e)
{
    // A key that reaches the line or the grid while the line's save is pending (left for later,
    // or asking its questions) was typed for what comes after the save: it waits for it, and goes
    // then, in the order typed, to where the save left the focus (Insert to the grid: the next line).
    const QEvent::Type t = e->type();
    // saveQueued_ covers the wait until the save starts and saving_ covers the save itself,
    // including the time its questions are on screen, when events still arrive. Both are tested
    // because queueSave clears the first just before setting the second.
    if ((saveQueued_ || saving_) && (t == QEvent::KeyPress || t == QEvent::ShortcutOverride)) {
        // Qt sends a ShortcutOverride before the KeyPress of the same key. Accepting the override
        // stops the key from firing a shortcut and lets it come back as a plain KeyPress, and only
        // that one is stored, so a key is not held twice.
        if (t == QEvent::KeyPress) {
            // Kept as the program's own key (a clone would stay a typed one), so that when it goes
            // it meets the shortcuts first, as a typed key does.
            const auto *k = static_cast<QKeyEvent *>(e);
            keysAfterSave_.push_back(std::make_unique<QKeyEvent>(QEvent::KeyPress, k->key(), k->modifiers(), k->text(),
                                                                 k->isAutoRepeat(), k->count()));
        }
        e->accept();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void SalesLineEditor::replayKeysAfterSave()
{
    if (keysAfterSave_.empty())
        return;
    // A question the save asked has just closed: the keys go once the screen has the focus again
    // (the keys typed meanwhile wait behind them), however long the window system takes to give
    // it back.
    QWidget *to = QApplication::focusWidget();
    // Focus can be nowhere or still in a dialog's window at this point. One listener at most is
    // set up, guarded by waitingForFocus_, and it calls this method again once a widget of this
    // window gains the focus. If the window is hidden no listener is made and the keys stay in the
    // list.
    if (!to || to->window() != window()) {
        if (window()->isVisible() && !waitingForFocus_) {
            waitingForFocus_ = true;
            auto *once = new QObject(this);
            // The helper object is the context of the connection, so deleting it also ends the
            // connection. The replay is deferred once more so that it does not run inside the
            // focus change itself.
            connect(qApp, &QApplication::focusChanged, once, [this, once](QWidget *, QWidget *now) {
                if (!now || now->window() != window())
                    return;
                once->deleteLater();
                waitingForFocus_ = false;
                rz::ui::afterCurrentEvent(this, [this] { replayKeysAfterSave(); });
            });
        }
        return;
    }
    while (!keysAfterSave_.empty()) {
        std::unique_ptr<QKeyEvent> k = std::move(keysAfterSave_.front());
        keysAfterSave_.erase(keysAfterSave_.begin());
        // The target is looked up again for each key because the previous one may have moved the
        // focus. After Insert on the grid, for example, beginLine focuses the delivery note field,
        // and the digits held behind it belong there.
        if (QWidget *now = QApplication::focusWidget(); now && now->window() == window())
            to = now;
        k->setAccepted(false);
        QCoreApplication::sendEvent(to, k.get());
    }
}

void SalesLineEditor::addChecks(ui::Screen *screen)
{
    // The date is only editable with a non-zero delivery note number; empty or non-numeric text
    // converts to 0 and disables it. When the number is found, its recorded date replaces whatever
    // was in the date field.
    screen->addFieldCheck(guiNro_, [this]() -> QString {
        guiData_->setEnabled(guiNro_->text().toInt() != 0);
        if (guiNro_->text().toInt() != 0) {
            lastGuia_ = guiNro_->text().trimmed();
            if (const auto d = deliveryNoteDate(db::club(), guiNro_->text().toInt()))
                guiData_->setText(formatData(*d));
        }
        return {};
    });
    screen->addFieldCheck(guiData_, [this]() -> QString {
        if (guiNro_->text().toInt() != 0 && !parseData(guiData_->text()).isValid())
            return tr("Insira a data da Guia de Remessa ..");
        return {};
    });
    screen->addFieldCheck(artigo_, [this]() -> QString {
        if (!lineOpen_ || artigo_->text().trimmed().isEmpty())
            return {};
        // When an altered line still has its own article, the defaults must not be taken again:
        // takeArticle would replace the designation, price, discount and VAT stored in that line
        // with the article's current ones. Typing a different code does load them.
        if (lineAltered_ && lineBefore_ && artigo_->text().trimmed() == lineBefore_->artigo)
            return {};
        if (!saleArticle(db::club(), artigo_->text()))
            return tr("Artigo inexistente ...");
        takeArticle();
        return {};
    });
    screen->addFieldCheck(armazem_, [this]() -> QString {
        if (!lineOpen_ || !armazem_->isEnabled() || armazem_->text().trimmed().isEmpty())
            return {};
        const int arm = armazem_->text().toInt();
        const WarehouseCheck c = UserWarehouses(db::club(), session::UtilActual).check(arm, false);
        if (c == WarehouseCheck::Blocked) {
            // A blocked warehouse passes the check with no message and the line is dropped
            // afterwards. cancelLine clears and disables the fields and moves the focus, so it
            // waits until the event that is running this check has finished. The other refusals
            // return a text and leave the line open.
            rz::ui::afterCurrentEvent(this, [this, arm] {
                Messages::warning(this, UserWarehouses::blockedMessage(arm));
                cancelLine();
            });
        } else if (c != WarehouseCheck::Ok) {
            return UserWarehouses::refusal(c, arm);
        }
        return {};
    });
    screen->addFieldCheck(designacao_, [this]() -> QString {
        // A line without an article is a text line, complete once its designation is typed, so its
        // save is queued here and the quantity and price are not needed. If the designation is
        // empty as well, saveCurrentLine drops the line.
        if (artigo_->text().trimmed().isEmpty())
            queueSave();
        return {};
    });
    screen->addFieldCheck(quantid_, [this]() -> QString {
        bool ok = false;
        const double q = number(quantid_, &ok);
        // The test applies only to an open line, because cancelling or saving clears the field and
        // an empty quantity is then normal.
        if (lineOpen_ && (quantid_->text().trimmed().isEmpty() || !ok || !valorInRange(q)))
            return tr("Quantidade inválida ...");
        return {};
    });
    screen->addFieldCheck(lineCodDes_, [this]() -> QString {
        const int code = lineCodDes_->text().toInt();
        if (code == 0) {
            lineCodDes_->clear();
            // With no code the percentage is cleared, unless the header has a fixed discount. With
            // desfix 5, takeArticle has put 5 in the percentage and leaving the code empty keeps
            // it; with desfix 0 the field is emptied.
            if (host_.terms().desfix == 0)
                prcDesc_->clear();
            return {};
        }
        const auto d = readDiscountCode(db::club(), code);
        if (!d) {
            lineCodDes_->clear();
            return tr("Código de Desconto inexistente ...");
        }
        prcDesc_->setText(shortNumber(d->percent));
        return {};
    });
    screen->addFieldCheck(prcDesc_, SalesFields::percentCheck(prcDesc_));
    screen->addFieldCheck(preco_, [this]() -> QString {
        const std::optional<Money8> price = parseMoney(preco_->text());
        if (!price || !valorInRange(*price))
            return valorRangeMessage();
        // An acceptable price finishes an article line, so the save is queued from here, before
        // the VAT field is visited. queueSave only schedules it, which lets this check return
        // first.
        queueSave();
        return {};
    });
    screen->addFieldCheck(codIva_, [this]() -> QString {
        const auto rate = vatRateOf(codIva_->text().toInt());
        if (!rate)
            return tr("Código de I.V.A. inexistente ...");
        prcIva_->setText(shortNumber(*rate));
        return {};
    });
}

void SalesLineEditor::addLookups()
{
    const CodeLookups lookups(this, [](QWidget *field) { field->setFocus(); });
    lookups.merchandiseDiscount(lineCodDes_);
    lookups.saleArticle(artigo_);
    lookups.add(codIva_, lookups::vatCodes(), {{QStringLiteral("CODIGO"), tr("CÓDIGO")}, {QStringLiteral("PRCIVA"), tr("TAXA")}},
                QStringLiteral("CODIGO"));
    // Warehouses have their own look-up because the list is built for the current user. Closing it
    // without a choice leaves the field as it was, and the focus returns to it in both cases.
    tables::refOnInsertKey(armazem_, [this] {
        const lookups::Read read = UserWarehouses::lookup(session::UtilActual);
        const auto row = tables::refLookup(this, tr("Localizar"), read.sql,
                                           {{QStringLiteral("ARMAZEM"), tr("Armazem")}, {QStringLiteral("NOME"), tr("Nome")}}, read.params);
        if (row)
            armazem_->setText(row->value(QStringLiteral("ARMAZEM")).toString());
        armazem_->setFocus();
    });
}

void SalesLineEditor::setUp(const SalesSettings &settings, const UserSalesSetup &user, const LogOptions &log)
{
    settings_ = settings;
    user_ = user;
    logOptions_ = log;
}

// Only stores the rights. The buttons change the next time setLineFieldsEnabled runs.
void SalesLineEditor::setGrants(bool insert, bool remove)
{
    mayInsert_ = insert;
    mayDelete_ = remove;
}

void SalesLineEditor::reset()
{
    lineOpen_ = false;
    lineBefore_.reset();
    proposedWarehouse_ = 0;
    for (QLineEdit *e : findChildren<QLineEdit *>())
        e->clear();
    prcIva_->clear();
    // The rows go before lines_ is cleared, so a row change signalled during the removal still
    // finds the list that matches them.
    model_->removeRows(0, model_->rowCount());
    lines_.clear();
}

// Rebuilds the grid from the database. Without a document, or when the read fails, the grid stays
// empty and linesRead is not emitted, so listeners hear only of successful reads.
void SalesLineEditor::refreshLines()
{
    model_->removeRows(0, model_->rowCount());
    const auto doc = host_.document();
    if (!doc)
        return;
    try {
        lines_ = readLines(db::club(), doc->key);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        return;
    }
    const auto right = [](const QString &text) {
        auto *i = new QStandardItem(text);
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return i;
    };
    for (const SalesLine &l : std::as_const(lines_)) {
        // Lines of type \"O\" show blanks instead of zeros for quantity, price, VAT rate and net
        // value.
        const bool obs = l.tiporeg == QLatin1String("O");
        model_->appendRow({right(QString::number(l.detail)), right(l.guinro ? QString::number(l.guinro) : QString()),
                           right(l.armazem ? QString::number(l.armazem) : QString()), new QStandardItem(l.artigo),
                           new QStandardItem(l.designacao), right(obs ? QString() : shortNumber(l.quantid)), new QStandardItem(l.unvend),
                           right(obs ? QString() : formatValor(l.precovenda, std::max(2, settings_.prcDecimais))),
                           new QStandardItem(l.prcdescri), right(obs ? QString() : shortNumber(l.prciva)),
                           right(obs ? QString() : formatValor(l.valliquido, std::max(2, settings_.prcDecimais)))});
    }
    ui::fitColumns(grid_);
    // Selecting the last line also makes it the current row, so the handler connected in build
    // shows its picture and stock, provided no line is open.
    if (!lines_.isEmpty())
        grid_->selectRow(int(lines_.size()) - 1);
    emit linesRead();
}

QList<QLineEdit *> SalesLineEditor::lineFields() const
{
    return {guiNro_, guiData_, artigo_, armazem_, designacao_, quantid_, unvend_, lineCodDes_, prcDesc_, preco_, codIva_};
}

// Makes the fields and the grid exclude each other: while the fields are on, the grid, insert,
// alter, delete and close are off, so the document cannot be closed nor another row chosen with a
// line open. Turning the fields on also restores the warehouse and VAT fields that takeArticle may
// have disabled for the previous line.
void SalesLineEditor::setLineFieldsEnabled(bool on)
{
    for (QLineEdit *e : lineFields())
        e->setEnabled(on);
    grid_->setEnabled(!on);
    insertLine_->setEnabled(!on && mayInsert_);
    alterLine_->setEnabled(!on);
    deleteLine_->setEnabled(!on && mayDelete_);
    closeDoc_->setEnabled(!on);
}

void SalesLineEditor::enterLines()
{
    setLineFieldsEnabled(false);
    insertLine_->setEnabled(true);
    closeDoc_->setEnabled(true);
    grid_->setFocus();
}

void SalesLineEditor::clearLineFields()
{
    stockPanel_->setVisible(false);
    picture_->clear();
    for (QLineEdit *e : lineFields())
        e->clear();
    prcIva_->clear();
}

// Opens a line only when there is a document and its header was accepted by storeHeader. Every
// early return comes before lineOpen_ is set, so a refused header or an alteration with no current
// row leaves no line open.
void SalesLineEditor::beginLine(bool alter)
{
    const auto doc = host_.document();
    if (!doc || !host_.storeHeader())
        return;
    clearLineFields();
    lineBefore_.reset();
    if (alter) {
        const int row = grid_->currentIndex().row();
        if (row < 0 || row >= lines_.size())
            return;
        showLine(lines_[row]);
    } else if (settings_.postsStock(doc->key.tipdoc)) {
        // The warehouse last used comes before the user's own. If the last saved line went to
        // warehouse 3 and the user's default is 1, the new line proposes 3; after reset the
        // proposal is 0 and the default 1 is used. A number that does not exist is not proposed.
        const int arm = proposedWarehouse_ > 0 ? proposedWarehouse_ : user_.armazem;
        if (warehouseExists(db::club(), arm))
            armazem_->setText(QString::number(arm));
    }
    lineOpen_ = true;
    lineAltered_ = alter;
    // The fields must be enabled before the focus is set, since a disabled widget cannot take it.
    setLineFieldsEnabled(true);
    // lineBefore_ is certain to hold a value here, because the alter branch has just called
    // showLine, which sets it.
    if (alter && lineBefore_->tiporeg == QLatin1String("O"))
        designacao_->setFocus();
    else
        guiNro_->setFocus();
}

// Keeps a copy of the stored line in lineBefore_, from which the save later takes the line number
// and the old price to compare. Zero codes, numbers and percentages are mostly shown as empty
// fields, which convert back to 0 on saving.
void SalesLineEditor::showLine(const SalesLine &l)
{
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
    // Opening a line for alteration also makes its warehouse the proposal for the next new line. A
    // line with warehouse 0 brings back the user's own.
    proposedWarehouse_ = l.armazem;
}

// Fills the line with the article's defaults under the header's terms, replacing what the fields
// held. The article is looked up again here, so the method does not depend on what the check read.
void SalesLineEditor::takeArticle()
{
    const auto a = saleArticle(db::club(), artigo_->text());
    const auto doc = host_.document();
    if (!a || !doc)
        return;
    const Terms terms = host_.terms();
    designacao_->setText(a->designacao.left(kDesignacaoMax));
    unvend_->setText(a->unvenda);
    picture_->showArticle(artigo_->text().trimmed());
    // Only price codes 1 to 4 select one of the article's prices. With another code the price
    // field keeps its text and the user types the price.
    if (terms.codprc >= 1 && terms.codprc <= 4)
        preco_->setText(shortNumber(a->price(terms.codprc)));
    if (!terms.vatExempt) {
        codIva_->setText(QString::number(a->codiva));
        codIva_->setEnabled(true);
        prcIva_->setText(shortNumber(a->prciva));
    } else {
        // For an exempt document, the code and rate become 0 and the field is locked, so the
        // article's own VAT cannot be put back by hand on this line.
        codIva_->setText(QStringLiteral("0"));
        prcIva_->setText(QStringLiteral("0"));
        codIva_->setEnabled(false);
    }
    lineCodDes_->clear();
    // Rounded before the test, so a discount too small for three decimals, such as 0.0004, leaves
    // the field empty instead of showing 0.
    const double desfix = roundDecimals(terms.desfix, 3);
    prcDesc_->setText(desfix > 0 ? shortNumber(desfix) : QString());
    // A warehouse only matters when both the document type posts stock and the article's type
    // moves it. Otherwise the field is disabled, which also makes its check pass, and showStock
    // gets an empty code and hides the panel.
    const bool moves = settings_.postsStock(doc->key.tipdoc)
                       && StockEngine(db::club(), settings_.calculoPmc, settings_.stkProdutos).articleMoves(a->tipoartigo);
    armazem_->setEnabled(moves);
    showStock(moves ? artigo_->text().trimmed() : QString());
    if (moves && armazem_->text().isEmpty())
        armazem_->setText(QString::number(proposedWarehouse_ > 0 ? proposedWarehouse_ : user_.armazem));
}

// An empty code hides the panel and reads nothing. Otherwise the panel lists the stock per
// warehouse for the working year, and a negative total turns it white on red.
void SalesLineEditor::showStock(const QString &artigo)
{
    stockPanel_->setVisible(!artigo.isEmpty());
    if (artigo.isEmpty())
        return;
    QStringList rows{tr("Existências"), tr("Armz.") + QStringLiteral("  ") + tr("Exi.Qtd.")};
    const PanelStock stock = articleStock(db::club(), artigo, session::AnoTrabalho);
    for (const auto &w : stock.byWarehouse)
        rows << QStringLiteral("%1  %2").arg(w.first, 5).arg(shortNumber(w.second), 10);
    const double total = stock.total;
    rows << QStringLiteral("%1  %2").arg(tr("Total"), 5).arg(shortNumber(total), 10);
    stockPanel_->setText(rows.join(QLatin1Char('\n')));
    QPalette pal = stockPanel_->palette();
    pal.setColor(QPalette::Window, total < 0 ? Qt::red : Qt::white);
    pal.setColor(QPalette::WindowText, total < 0 ? Qt::white : Qt::black);
    stockPanel_->setPalette(pal);
}

// Defers the save until the current event is over, since it is requested from field checks and the
// save itself opens dialogs, disables fields and moves the focus. Requests made while one is
// queued are merged into it.
void SalesLineEditor::queueSave()
{
    if (!lineOpen_ || saveQueued_)
        return;
    saveQueued_ = true;
    rz::ui::afterCurrentEvent(this, [this] {
        saveQueued_ = false;
        saving_ = true;
        saveCurrentLine();
        // Must be cleared before the replay; otherwise eventFilter would hold the same keys again.
        saving_ = false;
        replayKeysAfterSave();
    });
}

// The questions before an article line is saved; false leaves the line as typed.
bool SalesLineEditor::confirmSave()
{
    if (!LineSaveQuestion::confirm(this)) {
        // The line stays as typed, the focus in it: on its last field, where Enter asks again.
        const QList<QLineEdit *> fields = lineFields();
        QWidget *f = QApplication::focusWidget();
        if (!fields.contains(qobject_cast<QLineEdit *>(f))) {
            // Searches from the end because the last field may be disabled. In a VAT-exempt
            // document the VAT field is locked, so the focus goes to the price.
            for (auto it = fields.rbegin(); it != fields.rend(); ++it)
                if ((*it)->isEnabled()) {
                    (*it)->setFocus();
                    break;
                }
        }
        return false;
    }
    // Text that does not parse counts as zero here, so it also brings up the question.
    if (parseMoney(preco_->text()).value_or(Money8()).isZero()) {
        Messages::beep();
        if (!Messages::ask(this, tr("Preço de venda = 0, Confirma gravação ?"), Messages::Enter::Yes)) {
            preco_->setFocus();
            return false;
        }
    }
    return true;
}

// Builds the line from the fields and stores it through host_.attempt. A refused question or a
// failed attempt returns with the line still open and the fields as typed, so the user can correct
// it and save again.
void SalesLineEditor::saveCurrentLine()
{
    const auto doc = host_.document();
    if (!lineOpen_ || !doc)
        return;
    const bool article = !artigo_->text().trimmed().isEmpty();
    if (!article && designacao_->text().trimmed().isEmpty()) {
        // Neither an article nor a text: nothing to keep, the line is dropped.
        cancelLine();
        return;
    }
    if (article && !confirmSave())
        return;
    SalesLine l;
    // Only an altered line carries its number over, so that the save concerns the stored line; a
    // new one leaves detail at its default.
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
    // The discount text shown in the grid is the description of the code when there is one, and
    // otherwise the percentage written out.
    l.prcdescri = l.coddes ? readDiscountCode(db::club(), l.coddes).value_or(DiscountCode{}).descri : percentText(l.prcdesc);
    l.precovenda = ui::moneyOf(preco_->text()).value_or(Money8());
    l.codiva = codIva_->text().toInt();
    l.prciva = vatRateOf(l.codiva).value_or(0);
    const bool saved = host_.attempt(
        [&] {
            const SalesLine saved = SalesLines(db::club(), settings_, session::UtilActual).save(doc->key, l);
            // A price change is logged only for an article line altered in a document that was
            // itself opened for alteration. The comparison uses the price returned by the save,
            // not the typed one.
            if (doc->altered && lineAltered_ && lineBefore_ && lineBefore_->precovenda != saved.precovenda && article)
                writeSalesLog({priceChanged(doc->logged, saved.artigo, lineBefore_->precovenda, saved.precovenda)}, logOptions_);
            proposedWarehouse_ = saved.armazem;
            return true;
        },
        true);
    if (!saved)
        return;
    // The line is closed before refreshLines runs, because the row change that it triggers is
    // ignored while lineOpen_ is true, and the picture and stock of the selected line would not
    // appear.
    lineOpen_ = false;
    lineAltered_ = false;
    lineBefore_.reset();
    clearLineFields();
    setLineFieldsEnabled(false);
    refreshLines();
    grid_->setFocus();
}

// Also reached from a blocked warehouse and from a save with nothing typed. If a save is still
// queued when the line is cancelled, saveCurrentLine finds lineOpen_ false and writes nothing.
void SalesLineEditor::cancelLine()
{
    // Nothing of an open line is written before its save: dropping it is enough.
    lineOpen_ = false;
    lineAltered_ = false;
    lineBefore_.reset();
    clearLineFields();
    setLineFieldsEnabled(false);
    grid_->setFocus();
}

void SalesLineEditor::deleteLine()
{
    const auto doc = host_.document();
    const int row = grid_->currentIndex().row();
    if (!doc || row < 0 || row >= lines_.size())
        return;
    if (!Messages::ask(this, tr("ELIMINAR LINHA DO DOCUMENTO !!! Confirma ?"), Messages::Enter::No))
        return;
    // Copied, so the closure and the log entry do not depend on lines_, which refreshLines
    // replaces.
    const SalesLine l = lines_[row];
    host_.attempt(
        [&] {
            // A line that is already gone gives a warning and still counts as a finished step;
            // nothing is logged for it.
            if (!SalesLines(db::club(), settings_, session::UtilActual).remove(doc->key, l.detail))
                Messages::warning(this, tr("A linha %1 do documento já não existe ...").arg(l.detail));
            else if (settings_.trsOf(doc->key.tipdoc) != 0 && l.tiporeg == QLatin1String("A"))
                writeSalesLog({lineDeleted(doc->logged, l.artigo, l.quantid, l.valliquido)}, logOptions_);
            return true;
        },
        true);
    // Runs whether or not the attempt succeeded, so the grid shows what the database holds now.
    refreshLines();
    grid_->setFocus();
}

} // namespace rz::commercial::sales
