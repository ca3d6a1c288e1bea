/*
 * Supplies the treasury screens with shared pieces: grids that act on keys, look-ups that return
 * the picked row, report previews, bar charts, and the panel where a bank and its account are
 * chosen. In the panel, a code typed or searched for goes to read(), which recomputes the bank,
 * loads its accounts and fills the labels; the panel then emits chosen. Moving through the
 * accounts emits accountChanged, and returning to the code field clears the panel and emits
 * cleared. bank_ and contas_ hold the choice that the other methods and the printed header use.
 */
#include "common.h"

#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/dates.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"
#include "platform/report/report.h"
#include "platform/ui/readonly_grid.h"
#include "platform/ui/screen.h"
#include "treasury/banks/rules/bank_tables.h"
#include "treasury/banks/rules/posting.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QValueAxis>
#include <QVBoxLayout>

namespace rz::treasury {

// Runs the same action on a double click, Space, Return or the keypad's Enter. The action is
// copied into both connections, so the caller's function object may go away, but whatever it
// refers to must last as long as the grid. A grid's own tooltip has to be set before this call, or
// the key hint is not joined to it.
void actOnKeys(QTableView *grid, const QString &caption, const std::function<void()> &act)
{
    QObject::connect(grid, &QTableView::doubleClicked, grid, [act] { act(); });
    auto *a = new QAction(caption, grid);
    a->setShortcuts({QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // Limits the shortcuts to the moment when the grid itself has the focus; with a wider context
    // Space and Enter would be taken from the screen's other fields.
    a->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(a, &QAction::triggered, grid, [act] { act(); });
    grid->addAction(a);
    // The list's own hint ("Click 2 Vezes para ...") keeps its words, with the keys after it.
    grid->setToolTip(grid->toolTip().isEmpty() ? QStringLiteral("Espaço, Enter ou duplo clique: %1").arg(caption)
                                               : grid->toolTip() + QStringLiteral(" (Espaço ou Enter)"));
}

QTableView *makeGrid(QWidget *parent, Dataset *ds, const QList<GridColumn> &cols, const QString &name)
{
    QList<ui::DatasetModel::Column> mc;
    for (const GridColumn &c : cols) {
        ui::DatasetModel::Column m;
        m.field = c.field;
        m.caption = c.caption;
        m.decimals = c.decimals;
        // Zero or more decimals marks a numeric column, which is aligned right: a balance with 2
        // decimals is, while a column with a negative count keeps the model's default alignment.
        if (c.decimals >= 0)
            m.align = Qt::AlignRight | Qt::AlignVCenter;
        mc << m;
    }
    return ui::makeReadOnlyGrid(parent, name, ds, mc);
}

void showReport(report::Report &r, QWidget *parent)
{
    // When previewAnswer is set it receives the finished report in place of the preview, and no
    // preview is opened from here.
    if (previewAnswer)
        previewAnswer(r);
    else
        r.preview(parent);
}

std::optional<QVariantMap> lookup(QWidget *parent, const QString &sql, const QList<QPair<QString, QString>> &cols,
                                  const QVariantMap &params)
{
    QList<tables::RefLookupColumn> columns;
    for (const auto &c : cols)
        columns.append({c.first, c.second});
    db::Params bound;
    // Parameter names are accepted with or without the leading colon: "WCODIGO" is bound as
    // ":WCODIGO", and ":WCODIGO" stays as it is.
    for (auto it = params.begin(); it != params.end(); ++it)
        bound.emplace_back(it.key().startsWith(QLatin1Char(':')) ? it.key() : QLatin1Char(':') + it.key(), it.value());
    return tables::refLookup(parent, QStringLiteral("Localizar"), sql, columns, bound);
}

std::optional<int> lookupBank(QWidget *parent)
{
    const auto r = lookup(parent, banktables::partyLookupSql(QStringLiteral("B")),
                          {{QStringLiteral("NOME"), QStringLiteral("Nome do Banco")}, {QStringLiteral("CODIGO"), QStringLiteral("Cód.Banco")}});
    // No row picked is passed on as an empty result, so callers can leave their field untouched
    // instead of reading a code 0.
    if (!r)
        return std::nullopt;
    return r->value(QStringLiteral("CODIGO")).toInt();
}

std::optional<QString> lookupMovementType(QWidget *parent, const QString &direction)
{
    const auto r = lookup(parent, banktables::movementTypeLookupSql(direction),
                          {{QStringLiteral("DESIGNACAO"), QStringLiteral("Designação")},
                           {QStringLiteral("CODIGO"), QStringLiteral("Código")},
                           {QStringLiteral("TIPMOV"), QStringLiteral("Pag/Rec")}});
    if (!r)
        return std::nullopt;
    return r->value(QStringLiteral("CODIGO")).toString().trimmed();
}

std::optional<QVariantMap> lookupParty(QWidget *parent, const QString &kind)
{
    const QString sql = banktables::partyLookupSql(kind);
    // A kind for which there is no statement opens no window. The caller gets the same empty
    // result as when the user picks nothing.
    if (sql.isEmpty())
        return std::nullopt;
    return lookup(parent, sql, {{QStringLiteral("NOME"), QStringLiteral("Nome")}, {QStringLiteral("CODIGO"), QStringLiteral("Código")}});
}

QLabel *docNumberLabel(QWidget *parent, Dataset *movements)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QStringLiteral("Label_DocNro"));
    // The text is set only when the current row changes, so the label stays empty until the first
    // such signal. The label is the connection's context, which ends the connection when the label
    // is destroyed.
    QObject::connect(movements, &Dataset::currentChanged, l, [l, movements] {
        l->setText(QStringLiteral("Doc.Nº : ") + (movements->current() >= 0 ? movements->value(QStringLiteral("DOCNRO")).toString() : QString()));
    });
    return l;
}

// Adds the caller's buttons first, then print and finish, in that order. Finish is already
// connected to accept(); the print button is returned unconnected, for the caller to attach its
// own report.
QPushButton *addPrintAndFinish(QDialog *screen, QHBoxLayout *row, const QList<QPushButton *> &before)
{
    auto *print = new QPushButton(QStringLiteral("Imprimir"), screen);
    print->setObjectName(QStringLiteral("BotPrint"));
    print->setToolTip(QStringLiteral("Imprimir"));
    auto *fim = new QPushButton(QStringLiteral("Terminar"), screen);
    fim->setObjectName(QStringLiteral("BotTerminar"));
    for (QPushButton *b : before + QList<QPushButton *>{print, fim}) {
        ui::Screen::skipChecksOnFocus(b);
        row->addWidget(b);
    }
    QObject::connect(fim, &QPushButton::clicked, screen, &QDialog::accept);
    return print;
}

QChart *barChart(const QList<QBarSet *> &sets, const QStringList &labels, const QString &labelsFormat)
{
    auto *chart = new QChart;
    auto *series = new QBarSeries;
    for (QBarSet *set : sets)
        series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsFormat(labelsFormat);
    // The series and each axis must be in the chart before attachAxis() is called, as Qt refuses
    // to join those that are not. The chart then owns them, the series owns its bar sets, and the
    // chart itself belongs to the caller.
    chart->addSeries(series);
    auto *x = new QBarCategoryAxis;
    x->append(labels);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto *y = new QValueAxis;
    y->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    return chart;
}

// Builds one bar set for each pair of legend name and column, with one bar per row. Two pairs over
// 12 rows give two sets of 12 values and 12 labels; both loops read the rows in the same order, so
// each label stands under its own bars.
QChart *barChart(const Dataset *rows, const QList<QPair<QString, QString>> &sets, const QString &labelColumn, const QString &labelsFormat)
{
    QList<QBarSet *> bars;
    for (const auto &[name, column] : sets) {
        auto *set = new QBarSet(name);
        for (int r = 0; r < rows->rowCount(); ++r)
            *set << rows->value(r, column).toDouble();   // a bar's height, a position on the chart
        bars << set;
    }
    QStringList labels;
    for (int r = 0; r < rows->rowCount(); ++r)
        labels << rows->value(r, labelColumn).toString().trimmed();
    return barChart(bars, labels, labelsFormat);
}

// Joins the party's type and name with a space. The space is there even when both are blank, so
// the result is not an empty string.
QString printedParty(const report::Context &c)
{
    return c.value(QStringLiteral("TIPOENT")).toString().trimmed() + QStringLiteral(" ") + c.value(QStringLiteral("ENTNOME")).toString().trimmed();
}

// ---------------------------------------------------------------------------------------------

BankPanel::BankPanel(ui::Screen *screen, bool showRecon) : QObject(screen), screen_(screen)
{
    box_ = new QWidget(screen);
    auto *lay = new QVBoxLayout(box_);
    lay->setContentsMargins(0, 0, 0, 0);
    auto *head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("Banco Nº : "), box_));
    // The field is made for the screen, but the layout moves it into box_ with the rest of the
    // head row.
    edit_ = ui::makeField(screen, QStringLiteral("Edit_Banco"), 80, 6);
    head->addWidget(edit_);
    nome_ = new QLabel(box_);
    nome_->setObjectName(QStringLiteral("Label_NomeBanco"));
    nome_->setMinimumWidth(240);
    head->addWidget(nome_);
    recon_ = new QLabel(box_);
    recon_->setObjectName(QStringLiteral("Label_SaldoRecon"));
    recon_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Hiding the label is all showRecon does; its text is still kept up to date.
    recon_->setVisible(showRecon);
    head->addWidget(recon_);
    head->addStretch();
    lay->addLayout(head);
    auto *body = new QHBoxLayout;
    contas_ = banktables::accountsDataset(this);
    // The account kind repeats from bank to bank, so a row is identified only by bank and kind
    // together.
    contas_->setRowKey({QStringLiteral("CODIGO"), QStringLiteral("CLASSIF")});
    // Gives the query's parameter a value from the start. The dataset is not opened here; read()
    // sets the real code and opens it.
    contas_->setParam(QStringLiteral("WCODIGO"), 0);
    grid_ = makeGrid(box_, contas_,
                     {{QStringLiteral("CLASSIF"), QStringLiteral("C")}, {QStringLiteral("SALDO_DESCRI"), QStringLiteral("Conta")},
                      {QStringLiteral("NIB"), QStringLiteral("N.I.B.")}, {QStringLiteral("SALDO_ACTUAL"), QStringLiteral("Saldo Actual"), 2},
                      {QStringLiteral("SALDO_PLAFOND"), QStringLiteral("Plafond"), 2}},
                     QStringLiteral("DBGridContas"));
    grid_->setMaximumHeight(110);
    // The account is picked with the arrows; Enter (or Space, as on a list one ticks) goes on to
    // the period, as from a field.
    ui::Screen::enterLeaves(grid_);
    grid_->installEventFilter(this);
    body->addWidget(grid_, 3);
    auto *info = new QGridLayout;
    auto addInfo = [&](int row, const QString &caption, QLabel *&l, const QString &name) {
        info->addWidget(new QLabel(caption, box_), row, 0);
        l = new QLabel(box_);
        l->setObjectName(name);
        info->addWidget(l, row, 1);
    };
    addInfo(0, QStringLiteral("Conta : "), conta_, QStringLiteral("Label_Conta"));
    addInfo(1, QStringLiteral("Gestor : "), gestor_, QStringLiteral("Label_Gestor"));
    addInfo(2, QStringLiteral("Telefone : "), tel_, QStringLiteral("Label_Telefone"));
    addInfo(3, QStringLiteral("Telemóvel : "), telemovel_, QStringLiteral("Label_Telemovel"));
    body->addLayout(info, 2);
    lay->addLayout(body);
    // While read() or clear() reloads the accounts, loading_ holds back the row changes this
    // causes. Otherwise the labels would be redrawn halfway and listeners told of an account
    // change before the bank was in place.
    connect(contas_, &Dataset::currentChanged, this, [this] {
        if (loading_)
            return;
        showAccount();
        emit accountChanged();
    });
    edit_->installEventFilter(this);
    // "Procurar" (Insert, or the field's pop-up menu): a bank by name.
    ui::addSearches(edit_, {{QStringLiteral("Procurar"), [this] {
                                 // Setting the text by code does not run the field's check, so the
                                 // search reads the bank and announces it itself. If the read
                                 // fails, chosen is not emitted.
                                 if (const auto b = lookupBank(screen_)) {
                                     edit_->setText(QString::number(*b));
                                     if (read(*b))
                                         emit chosen();
                                 }
                             }}});
}

// Makes leaving the code field load the bank: the returned text is the error to show, and an empty
// one means the code was accepted. Text that is not a number converts to 0 and is looked up as
// bank 0. Listeners hear chosen only after read() has filled the panel.
void BankPanel::addBankCheck()
{
    screen_->addFieldCheck(edit_, [this]() -> QString {
        const QString t = edit_->text().trimmed();
        if (t.isEmpty())
            return QStringLiteral("Código do Banco Inválido");
        if (!read(t.toInt()))
            return QStringLiteral("Código do Banco Inexistente");
        emit chosen();
        return {};
    });
}

bool BankPanel::eventFilter(QObject *o, QEvent *e)
{
    if (o == grid_ && e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier) {
            // The substitute key passes through this filter as well, but as Return it does not
            // match the test for Space, so it is not sent again. sendEvent() delivers it before
            // returning, which is why it can live on the stack. Returning true keeps the original
            // Space from the grid.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(grid_, &enter);
            return true;
        }
    }
    if (o == edit_ && e->type() == QEvent::FocusIn) {
        // Coming back from its own pop-up menu or look-up window keeps the bank just chosen.
        const Qt::FocusReason why = static_cast<QFocusEvent *>(e)->reason();
        // Any other way into the field, such as Tab, a click or setFocus(), drops the bank, and it
        // has to be read again on leaving. The typed code itself stays in the field.
        if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason) {
            clear();
            emit cleared();
        }
    }
    return QObject::eventFilter(o, e);
}

// Accepts the period only when both dates are given and the end is not before the start. A single
// day, the 10th to the 10th, is valid; the 10th to the 9th is refused with a message.
bool BankPanel::periodHolds(ui::DateField *from, ui::DateField *to)
{
    if (!ui::datesGiven(screen_, {from, to}))
        return false;
    if (to->date() >= from->date())
        return true;
    ui::Messages::fieldError(screen_, QStringLiteral("Limite de Datas Inválido"));
    // Moving the focus to the code field this way also makes eventFilter() clear the panel, so the
    // bank is read again before the next attempt.
    edit_->setFocus();
    return false;
}

report::Band &BankPanel::printHeader(report::Report &r, const QDate &from, const QDate &to) const
{
    using namespace report;
    r.setPaper(QPageSize::A4, QPageLayout::Portrait);
    // An A4 page is 210 mm wide, and margins of 10 on each side leave 190. That is the width of
    // the title and the right edge of the last column, so changing the margins means moving the
    // labels as well.
    r.setMargins(10, 10, 10, 10);
    r.setPrintIfEmpty(false);
    // Without an open dataset and a current row nothing is read from contas_: account texts are
    // printed blank and amounts as a formatted zero.
    const bool hasAcc = contas_->isOpen() && contas_->current() >= 0;
    auto accText = [&](const char *f) { return hasAcc ? contas_->value(QLatin1String(f)).toString().trimmed() : QString(); };
    auto accMoney = [&](const char *f) { return formatValor(hasAcc ? db::money8(contas_->value(QLatin1String(f))) : Money8()); };
    // The band is 40 high and the closing line is at 38, so the labels must stay above that. The
    // band is returned so that a report can add its own to it.
    Band &ph = r.pageHeader(40);
    ph.label({0, 0, 190, 7}, r.title()).size(13).bold().center();
    ph.label({0, 9, 20, 5}, QStringLiteral("Código"));
    ph.label({20, 9, 20, 5}, QString::number(bank_)).bold();
    ph.label({40, 9, 80, 5}, bankName()).bold();
    ph.label({118, 9, 35, 5}, QStringLiteral("Instituição Bancária"));
    ph.label({155, 9, 35, 5}, accText("SALDO_DESCRI"));
    ph.label({0, 15, 20, 5}, QStringLiteral("Da Data"));
    ph.label({20, 15, 25, 5}, formatData(from));
    ph.label({50, 15, 15, 5}, QStringLiteral("à Data"));
    ph.label({65, 15, 25, 5}, formatData(to));
    ph.label({0, 21, 60, 5}, QStringLiteral("Conta : ") + accText("NIB"));
    ph.label({62, 21, 60, 5}, QStringLiteral("Gestor : ") + accText("GESTORCONTA"));
    ph.label({124, 21, 66, 5}, QStringLiteral("Telefone : ") + phone());
    ph.label({0, 27, 60, 5}, QStringLiteral("Telemóvel : ") + accText("TELEMOVEL"));
    ph.label({62, 27, 30, 5}, QStringLiteral("Saldo Actual"));
    ph.label({90, 27, 30, 5}, accMoney("SALDO_ACTUAL")).right();
    ph.label({124, 27, 40, 5}, QStringLiteral("Plafond Disponivel"));
    ph.label({160, 27, 30, 5}, accMoney("SALDO_PLAFOND")).right();
    ph.label({124, 32, 40, 5}, QStringLiteral("Saldo Reconciliado"));
    ph.label({160, 32, 30, 5}, formatValor(reconBalance())).right();
    ph.hline(38);
    return ph;
}

// Gives the kind of the current account and falls back to "0" when there is none. A caller cannot
// tell from the result whether account 0 was picked or no account at all.
QString BankPanel::classif() const
{
    const QString k = contas_->isOpen() && contas_->current() >= 0 ? contas_->value(QStringLiteral("CLASSIF")).toString().trimmed() : QString();
    return k.isEmpty() ? QStringLiteral("0") : k;
}

bool BankPanel::read(int code)
{
    if (!bankExists(db::club(), code))
        return false;
    // The balances are recomputed before the bank and its accounts are read, so that the panel
    // shows the new figures. An unknown code has already returned false by now, leaving the panel
    // unchanged.
    Posting(db::club()).recomputeBank(code);
    bank_ = code;
    if (const auto b = banktables::readBank(db::club(), code)) {
        nome_->setText(b->nome);
        recon_->setText(formatValor(b->saldoRecon));
    }
    loading_ = true;
    contas_->close();
    // The parameter is changed between close and open so that the query runs for the new bank.
    contas_->setParam(QStringLiteral("WCODIGO"), code);
    contas_->open();
    if (contas_->rowCount() > 0)
        contas_->setCurrent(0);
    loading_ = false;
    // Called once by hand, since the row changes above were held back. accountChanged is not
    // emitted for a newly read bank; the callers emit chosen instead.
    showAccount();
    return true;
}

void BankPanel::clear()
{
    // Zero stands for no bank. It is set before showAccount() runs, which then leaves the
    // reconciled balance blank instead of printing a figure.
    bank_ = 0;
    nome_->clear();
    recon_->clear();
    loading_ = true;
    contas_->close();
    loading_ = false;
    showAccount();
}

// Reads the balance from the database on each call instead of parsing the label's text, and gives
// zero when the bank cannot be read.
Money4 BankPanel::reconBalance() const
{
    const auto b = banktables::readBank(db::club(), bank_);
    return b ? b->saldoRecon : Money4();
}

QString BankPanel::bankName() const
{
    return nome_->text();
}

QString BankPanel::phone() const
{
    return tel_->text();
}

void BankPanel::showAccount()
{
    const bool has = contas_->isOpen() && contas_->current() >= 0;
    conta_->setText(has ? contas_->value(QStringLiteral("NIB")).toString().trimmed() : QString());
    gestor_->setText(has ? contas_->value(QStringLiteral("GESTORCONTA")).toString().trimmed() : QString());
    telemovel_->setText(has ? contas_->value(QStringLiteral("TELEMOVEL")).toString().trimmed() : QString());
    // The telephone belongs to the bank and not to the account, so it comes from the bank's
    // record, though it is shown only when there is a current account. phone() and the printed
    // header take it from this label.
    const auto b = has ? banktables::readBank(db::club(), bank_) : std::nullopt;
    tel_->setText(b ? b->telefone : QString());
    // Depends on the bank alone: a bank without accounts still shows its reconciled balance while
    // the other labels are blank.
    recon_->setText(bank_ ? formatValor(reconBalance()) : QString());
}

} // namespace rz::treasury
