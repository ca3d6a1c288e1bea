// Held movements: the list chosen by bank, due date, party and type, the days to or past each
// due date, the forecast per month and week with its bar chart, the print, and the release of a
// held movement (effective, or onto a deposit slip for the deposit types).
#include "held_movements.h"
#include "shell/rules/setup_paths.h"

#include "platform/core/dates.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"
#include "screens.h"
#include "shell/rules/rights.h"
#include "treasury/banks/rules/bank_tables.h"
#include "treasury/banks/rules/consultations.h"
#include "treasury/banks/rules/deposits.h"
#include "treasury/banks/rules/params.h"
#include "shell/rules/form_codes.h"

#include <QAction>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace rz::treasury {

using ui::Messages;

// ---- HeldMovementsScreen -------------------------------------------------------------------------------

HeldMovementsScreen::HeldMovementsScreen(QWidget *parent) : ui::Screen(parent)
{
    // Widgets, datasets and signals are set up here, but no list is read. The starting filter
    // values come from openDatasets, the print right from readGrants and the field checks from
    // enableEvents; the lists are filled by reread.
    setObjectName(QLatin1String(formCode));
    setWindowTitle(QStringLiteral("Consulta de Movimentos Cativos"));
    auto *lay = new QVBoxLayout(this);
    auto *f = new QGridLayout;
    auto pair = [&](int row, const QString &caption, QWidget *a, QWidget *b) {
        f->addWidget(new QLabel(caption, this), row, 0);
        f->addWidget(a, row, 1);
        f->addWidget(b, row, 2);
    };
    banco1_ = ui::makeField(this, QStringLiteral("Edit_Banco1"), 80, 6);
    banco2_ = ui::makeField(this, QStringLiteral("Edit_Banco2"), 80, 6);
    // The limits match those openDatasets fills in, so the default range 0 to 999999 takes in
    // every code that can be typed, and the value fits the int of the filter.
    for (QLineEdit *e : {banco1_, banco2_})
        e->setValidator(new QIntValidator(0, 999999, e));
    pair(0, QStringLiteral("Banco Nº :"), banco1_, banco2_);
    venc1_ = ui::makeDateField(this, QStringLiteral("Edit_DatVenc1"), session::DataTrabalho);
    venc2_ = ui::makeDateField(this, QStringLiteral("Edit_DatVenc2"), session::DataTrabalho.addDays(365));
    pair(1, QStringLiteral("Data Vencim. :"), venc1_, venc2_);
    kind_ = ui::makeField(this, QStringLiteral("Edit_TipoEnt"), 30, 1);
    f->addWidget(new QLabel(QStringLiteral("Da Entidade :"), this), 2, 0);
    f->addWidget(kind_, 2, 1);
    ent1_ = ui::makeField(this, QStringLiteral("Edit_Entidade1"), 90, 8);
    ent2_ = ui::makeField(this, QStringLiteral("Edit_Entidade2"), 90, 8);
    for (QLineEdit *e : {ent1_, ent2_})
        e->setValidator(new QIntValidator(0, 99999999, e));
    f->addWidget(ent1_, 2, 2);
    f->addWidget(ent2_, 2, 3);
    tipo1_ = ui::makeField(this, QStringLiteral("Edit_TipoMov1"), 60, 3);
    tipo2_ = ui::makeField(this, QStringLiteral("Edit_TipoMov2"), 60, 3);
    pair(3, QStringLiteral("Do T.Mov :"), tipo1_, tipo2_);
    auto *box = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto *bl = new QHBoxLayout(box);
    auto *group = new QButtonGroup(this);
    const QStringList names{QStringLiteral("Ambos"), QStringLiteral("Recebimentos"), QStringLiteral("Pagamentos")};
    // The button index is also its group id and the end of its object name: 0 both directions, 1
    // receipts, 2 payments. The first is checked in code, which does not raise idClicked, so
    // building the screen starts no read.
    for (int i = 0; i < 3; ++i) {
        auto *rb = new QRadioButton(names[i], box);
        rb->setObjectName(QStringLiteral("Rad%1").arg(i));
        rb->setChecked(i == 0);
        group->addButton(rb, i);
        bl->addWidget(rb);
    }
    connect(group, &QButtonGroup::idClicked, this, [this](int id) {
        // The direction is kept in filter_ because no text field holds it; filter() copies it from
        // there. Id 1 gives "R", id 2 gives "P" and id 0 an empty string for both.
        filter_.direction = id == 1 ? QStringLiteral("R") : id == 2 ? QStringLiteral("P") : QString();
        reread();
    });
    f->addWidget(box, 0, 4, 2, 1);
    legend_ = new QLabel(QStringLiteral("0 - Todas as Entidades\n1 - Bancos\n2 - Clientes\n3 - Fornecedores\n4 - Entidades"), this);
    legend_->setVisible(false);
    f->addWidget(legend_, 2, 4, 2, 1);
    lay->addLayout(f);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("PageControl"));
    auto *p1 = new QWidget;
    auto *l1 = new QVBoxLayout(p1);
    movs_ = new Dataset(db::Club, this);
    // The document number identifies a row, and releaseCurrent takes the movement to release from
    // the same column.
    movs_->setRowKey({QStringLiteral("DOCNRO")});
    // VALDEB is shown as the payment and VALCRE as the receipt; printList uses the same pairing,
    // so the two must change together.
    grid_ = makeGrid(p1, movs_,
                     {{QStringLiteral("BANCO"), QStringLiteral("Banco")}, {QStringLiteral("TIPOMOVSIGLA"), QStringLiteral("Movimento")},
                      {QStringLiteral("DOCAUX"), QStringLiteral("Nº Docum.")}, {QStringLiteral("DATAUX"), QStringLiteral("Data Mov.")},
                      {QStringLiteral("VENCAUX"), QStringLiteral("Vencimento")}, {QStringLiteral("NRDIAS"), QStringLiteral("Dias")},
                      {QStringLiteral("TIPOENT"), QStringLiteral("T")}, {QStringLiteral("ENTNOME"), QStringLiteral("Entidade")},
                      {QStringLiteral("VALDEB"), QStringLiteral("Pagamento"), 2}, {QStringLiteral("VALCRE"), QStringLiteral("Recebimento"), 2}},
                     QStringLiteral("DBGrid1"));
    grid_->setToolTip(QStringLiteral("Click 2 Vezes para Libertar o Movimento"));
    l1->addWidget(grid_);
    total_ = new QLabel(p1);
    total_->setObjectName(QStringLiteral("Label_Total"));
    l1->addWidget(total_);
    tabs_->addTab(p1, QStringLiteral(" Movimentos "));
    auto *p2 = new QWidget;
    auto *l2 = new QVBoxLayout(p2);
    work_ = HeldMovements::forecastDataset(this);
    // The forecast rows carry the user besides year and month, and reread binds WUTIL to the
    // current user before opening them.
    work_->setRowKey({QStringLiteral("UTIL"), QStringLiteral("ANO"), QStringLiteral("MES")});
    // Each direction has four amount columns for the parts of a month, then its total. Three parts
    // are seven days long and the last takes the rest: day 21 belongs under "15 a 21", day 22 and
    // day 31 under "22 a 31".
    l2->addWidget(makeGrid(p2, work_,
                           {{QStringLiteral("LEGENDA"), QStringLiteral("Data")}, {QStringLiteral("VALPAGSEM1"), QStringLiteral("1 a 7"), 2},
                            {QStringLiteral("VALPAGSEM2"), QStringLiteral("8 a 14"), 2}, {QStringLiteral("VALPAGSEM3"), QStringLiteral("15 a 21"), 2},
                            {QStringLiteral("VALPAGSEM4"), QStringLiteral("22 a 31"), 2}, {QStringLiteral("VALPAGTOT"), QStringLiteral("Total Pagam."), 2},
                            {QStringLiteral("VALRECSEM1"), QStringLiteral("1 a 7"), 2}, {QStringLiteral("VALRECSEM2"), QStringLiteral("8 a 14"), 2},
                            {QStringLiteral("VALRECSEM3"), QStringLiteral("15 a 21"), 2}, {QStringLiteral("VALRECSEM4"), QStringLiteral("22 a 31"), 2},
                            {QStringLiteral("VALRECTOT"), QStringLiteral("Total Receb."), 2}},
                           QStringLiteral("DBGridPrevisao")));
    chart_ = new QChartView(p2);
    chart_->setObjectName(QStringLiteral("Chart"));
    chart_->setMinimumHeight(220);
    l2->addWidget(chart_);
    totals2_ = new QLabel(p2);
    totals2_->setObjectName(QStringLiteral("Label_Totais"));
    l2->addWidget(totals2_);
    tabs_->addTab(p2, QStringLiteral(" Previsão "));
    lay->addWidget(tabs_, 1);
    auto *b = new QHBoxLayout;
    b->addStretch();
    auto *deps = new QPushButton(QStringLiteral("Manutenção de Depósitos"), this);
    deps->setObjectName(QStringLiteral("BotDepositos"));
    print_ = new QPushButton(QStringLiteral("Imprimir"), this);
    print_->setObjectName(QStringLiteral("BotPrint"));
    auto *fim = new QPushButton(QStringLiteral("Terminar"), this);
    fim->setObjectName(QStringLiteral("BotTerminar"));
    // Taking the focus on one of these buttons does not run the field checks, so a filter field
    // left half filled does not stand in the way of closing the screen.
    for (QPushButton *x : {deps, print_, fim}) {
        ui::Screen::skipChecksOnFocus(x);
        b->addWidget(x);
    }
    lay->addLayout(b);
    connect(fim, &QPushButton::clicked, this, &QDialog::accept);
    connect(print_, &QPushButton::clicked, this, &HeldMovementsScreen::printList);
    connect(deps, &QPushButton::clicked, this, &HeldMovementsScreen::showDeposits);
    actOnKeys(grid_, QStringLiteral("Liberta o Movimento Cativo"), [this] { releaseCurrent(); });
    // Upper case matters to the range check on the types, which compares text: a lower-case "a"
    // sorts after "ZZZ", the default upper end. textEdited is raised by typing and not by setText,
    // so the handler does not call itself.
    connect(tipo1_, &QLineEdit::textEdited, tipo1_, [this](const QString &t) { tipo1_->setText(t.toUpper()); });
    connect(tipo2_, &QLineEdit::textEdited, tipo2_, [this](const QString &t) { tipo2_->setText(t.toUpper()); });
    // Brings the focus changes of the kind field to eventFilter, which shows and hides the legend.
    kind_->installEventFilter(this);
    addLookups();
    resize(1000, 640);
}

// "Procurar" (Insert, or the field's pop-up menu) on each filter field: the banks, the parties of
// the kind chosen (none while it is "0", all parties) and the movement types. The code chosen goes
// into the field, checked when the field is left.
void HeldMovementsScreen::addLookups()
{
    // Puts one search action on a field. The action outlives this call, so it keeps its own copies
    // of the field pointer and of `pick`, which returns the code as text or nullopt when nothing
    // was chosen.
    auto add = [this](QLineEdit *field, std::function<std::optional<QString>()> pick) {
        auto *search = new QAction(QStringLiteral("Procurar"), field);
        search->setObjectName(QStringLiteral("Procurar"));
        connect(search, &QAction::triggered, field, [field, pick] {
            if (!field->isEnabled() || field->isReadOnly())
                return;
            // A cancelled search leaves the typed text as it was. The focus returns to the field
            // in either case, so the code is checked when the user moves on.
            if (const auto code = pick())
                field->setText(*code);
            field->setFocus();
        });
        ui::addSearchMenu(field, {search});
    };
    const auto bank = [this]() -> std::optional<QString> {
        const auto b = lookupBank(this);
        return b ? std::optional<QString>(QString::number(*b)) : std::nullopt;
    };
    const auto party = [this]() -> std::optional<QString> {
        // Turns the digit typed as kind into the letter the party look-up expects: "2" opens the
        // search on "C", for instance. A digit outside the table, "0" included, gives an empty
        // letter, for which the look-up yields nothing.
        static const QHash<QString, QString> kinds{{QStringLiteral("1"), QStringLiteral("B")},
                                                   {QStringLiteral("2"), QStringLiteral("C")},
                                                   {QStringLiteral("3"), QStringLiteral("F")},
                                                   {QStringLiteral("4"), QStringLiteral("E")}};
        const auto r = lookupParty(this, kinds.value(kind_->text().trimmed()));
        return r ? std::optional<QString>(r->value(QStringLiteral("CODIGO")).toString()) : std::nullopt;
    };
    // No direction is passed, so both ends offer the movement types of receipts and payments
    // alike, whichever radio button is checked.
    const auto type = [this] { return lookupMovementType(this); };
    add(banco1_, bank);
    add(banco2_, bank);
    add(ent1_, party);
    add(ent2_, party);
    add(tipo1_, type);
    add(tipo2_, type);
}

void HeldMovementsScreen::readGrants()
{
    // The print right is applied by showing or hiding the button, which is why print_ is kept as a
    // member.
    print_->setVisible(rights::ReadAcessosUtil(QStringLiteral("RerAre C/C - Bancos"), QStringLiteral("Consulta de Cativos")).imprimir);
}

// Sets the widest filter on banks, parties and types, and due dates from the working date to 365
// days later. No list is read yet: that waits for a direction button or for one of the checks that
// end in reread.
void HeldMovementsScreen::openDatasets()
{
    banco1_->setText(QStringLiteral("0"));
    banco2_->setText(QStringLiteral("999999"));
    kind_->setText(QStringLiteral("0"));
    ent1_->setText(QStringLiteral("0"));
    ent2_->setText(QStringLiteral("99999999"));
    tipo1_->setText(QStringLiteral("0"));
    tipo2_->setText(QStringLiteral("ZZZ"));
    venc1_->setDate(session::DataTrabalho);
    venc2_->setDate(session::DataTrabalho.addDays(365));
    // Empties the current user's forecast work rows, so that figures left from an earlier use do
    // not show up before the first read.
    HeldMovements::clearForecast(db::club(), session::UtilActual);
    if (!TreasuryParameters::read(db::club()).found) {
        Messages::fieldError(this, TreasuryParameters::missingMessage() + QLatin1Char('\n') + shell::setup::treasuryParameters());
        // The rejection is queued, so the screen closes once control is back in the event loop and
        // not in the middle of this call.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    venc1_->setFocus();
}

// Adds the checks that run as fields are left. Each returns the message that refuses the value, or
// an empty string when it has nothing more to report. The upper end of each range also triggers
// reread, so the lists follow the filter without a search button.
void HeldMovementsScreen::enableEvents()
{
    ui::Screen::enableEvents();
    // Makes the pair of checks for a numeric range. The lower end is tested for being empty; the
    // order is judged when the upper end is left, as by then both should be filled. The messages
    // are copied into the checks, which live on after this method returns.
    auto range = [this](QLineEdit *from, QLineEdit *to, const QString &empty, const QString &bad) {
        addFieldCheck(from, [from, empty]() -> QString { return from->text().trimmed().isEmpty() ? empty : QString(); });
        addFieldCheck(to, [this, from, to, empty, bad]() -> QString {
            if (to->text().trimmed().isEmpty())
                return empty;
            // Equal ends pass, so 7 to 7 selects a single code, while 10 to 5 is refused. That
            // refusal is shown here and sends the focus to the lower end; returning an empty
            // string keeps the message from being reported a second time.
            if (to->text().toLongLong() < from->text().toLongLong()) {
                Messages::fieldError(this, bad);
                from->setFocus();
                return {};
            }
            reread();
            return {};
        });
    };
    range(banco1_, banco2_, QStringLiteral("Código do Banco Inválido"), QStringLiteral("Limite de Códigos Inválidos"));
    range(ent1_, ent2_, QStringLiteral("Código do Entidade Inválido"), QStringLiteral("Limite de Códigos Inválidos"));
    addFieldCheck(venc1_, [this] { return venc1_->date().isValid() ? QString() : ui::DateField::invalidMessage(); });
    // The end date may equal the start date. Here the order error is returned as the check's
    // message, unlike the numeric ranges, which report it themselves and move the focus.
    addFieldCheck(venc2_, [this]() -> QString {
        if (!venc2_->date().isValid())
            return ui::DateField::invalidMessage();
        if (!venc1_->date().isValid())
            return {};   // the first end is checked when its field is left
        if (venc2_->date() < venc1_->date())
            return QStringLiteral("Limite de Datas Inválido");
        reread();
        return {};
    });
    addFieldCheck(kind_, [this]() -> QString {
        const QString k = kind_->text().trimmed();
        // The length test is needed because contains looks for a substring: "12" is found in
        // "01234", and so is an empty string.
        if (k.size() != 1 || !QStringLiteral("01234").contains(k))
            return QStringLiteral("Tipo de Entidade Inválida");
        // Kind "0" means all parties, so a narrower range typed earlier is widened again and the
        // focus skips the two party fields. The lists are not read at this point; a later check
        // does that.
        if (k == QLatin1String("0")) {
            ent1_->setText(QStringLiteral("0"));
            ent2_->setText(QStringLiteral("99999999"));
            tipo1_->setFocus();
        }
        return {};
    });
    // Type codes are compared as text, character by character, so the defaults "0" and "ZZZ" hold
    // the right order although they are not numbers.
    addFieldCheck(tipo2_, [this]() -> QString {
        if (tipo2_->text() < tipo1_->text())
            return QStringLiteral("Limite de Códigos Inválido");
        reread();
        return {};
    });
}

bool HeldMovementsScreen::eventFilter(QObject *o, QEvent *e)
{
    // The legend of kinds is visible just while the kind field has the focus. The event is passed
    // on to the base class in any case, so its own handling of the field goes on as before.
    if (o == kind_ && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut))
        legend_->setVisible(e->type() == QEvent::FocusIn);
    return ui::Screen::eventFilter(o, e);
}

// Gathers the filter from the fields as they stand, on top of the direction kept in filter_.
// Nothing is validated: an empty number reads as 0, and callers that need valid dates test them
// first.
HeldFilter HeldMovementsScreen::filter() const
{
    HeldFilter f = filter_;
    f.bancoDe = banco1_->text().toInt();
    f.bancoAte = banco2_->text().toInt();
    f.kind = kind_->text().trimmed();
    f.entDe = ent1_->text().toInt();
    f.entAte = ent2_->text().toInt();
    f.vencDe = venc1_->date();
    f.vencAte = venc2_->date();
    f.tipoDe = tipo1_->text();
    f.tipoAte = tipo2_->text();
    return f;
}

// Rebuilds everything the two tabs show from one copy of the filter, so that list, totals,
// forecast and chart answer the same question.
void HeldMovementsScreen::reread()
{
    // The direction buttons and the other ranges get here without having looked at the dates, so
    // an incomplete period ends the call quietly; the date fields have their own messages.
    if (!venc1_->date().isValid() || !venc2_->date().isValid())
        return;   // the lists wait for both due dates
    const HeldFilter f = filter();
    HeldTotals t;
    try {
        // The forecast is worked out before work_ is reopened further down, because that grid
        // shows its rows for the current user. The call also returns the two totals.
        t = HeldMovements::forecast(db::club(), f, session::UtilActual, session::DataTrabalho);
        // The text of the query depends on the filter, so the dataset is closed, given the new
        // statement and then its parameters before it is opened again.
        movs_->close();
        movs_->setSql(HeldMovements::listSql(f));
        // The names in listParams come with a leading character, the colon of the SQL, that
        // setParam does not take; mid(1) drops it.
        for (const auto &[name, value] : HeldMovements::listParams(f))
            movs_->setParam(name.mid(1), value);
        movs_->open();
        movs_->fetchAll();
        work_->close();
        work_->setParam(QStringLiteral("WUTIL"), session::UtilActual);
        work_->open();
        // All rows are fetched now because buildChart draws from this dataset at the end of the
        // method.
        work_->fetchAll();
    } catch (const db::DbError &e) {
        // After a failed read the labels, the selected tab and the chart keep what they showed
        // before.
        Messages::error(this, e.message);
        return;
    }
    const QString text = QStringLiteral("Total ...   Total Pagamentos : %1   Total Recebimentos : %2").arg(formatValor(t.pagamentos), formatValor(t.recebimentos));
    total_->setText(text);
    totals2_->setText(text);
    // Each successful read goes back to the movements tab, even when it was started by a release.
    tabs_->setCurrentIndex(0);
    buildChart();
}

// Draws one group of two bars for each forecast row, payments beside receipts, from the month
// totals and not the weekly columns. It relies on reread having opened and fully fetched work_.
void HeldMovementsScreen::buildChart()
{
    QChart *chart = barChart(work_, {{QStringLiteral("Pag."), QStringLiteral("VALPAGTOT")}, {QStringLiteral("Rec."), QStringLiteral("VALRECTOT")}},
                             QStringLiteral("LEGENDA"), QStringLiteral("@value"));
    chart_->setChart(chart);
}

// Releases the movement on the current row. The movement type decides the way: one that affects
// deposits needs the treasury parameters and a slip, any other needs a plain confirmation. Each
// early return leaves the list as it is.
void HeldMovementsScreen::releaseCurrent()
{
    // The list stays closed until the first reread, and an empty one has no current row; in both
    // cases there is nothing to release.
    if (!movs_->isOpen() || movs_->current() < 0)
        return;
    const int n = movs_->value(QStringLiteral("DOCNRO")).toInt();
    if (n < 1)
        return;
    const QString code = movs_->value(QStringLiteral("TIPOMOV")).toString().trimmed();
    const auto type = readMovementType(db::club(), code);
    if (!type) {
        Messages::fieldError(this, QStringLiteral("Tipo de Movimento Inexistente : ") + code);
        return;
    }
    QStringList messages;
    try {
        // "S" in the type sends the movement to the deposit branch. Any other value asks for
        // confirmation and is released through Posting.
        if (type->afectaDeposito != QLatin1String("S")) {
            if (!Messages::ask(this, QStringLiteral("Liberta o Movimento Cativo ? Confirma ?"), Messages::Enter::Yes))
                return;
            messages = Posting(db::club()).release(n);
        } else {
            // The parameters are read again for each release, so a change made while the screen is
            // open counts. The tests go from the missing record to its single fields, and the
            // first one that fails gives the message.
            const TreasuryParams p = TreasuryParameters::read(db::club());
            QString refusal;
            if (!p.found)
                refusal = TreasuryParameters::missingMessage();
            else if (p.opertesour == QLatin1String("S") && p.operacao.isEmpty())
                refusal = QStringLiteral("OPERAÇÃO DE TESOURARIA NÃO DEFINIDA EM PARÂMETROS GERAIS!!!");
            else if (p.tipomov.isEmpty())
                refusal = QStringLiteral("TIPO DE MOVIMENTO P/DEPÓSITOS NÃO DEFINIDO EM PARÂMETROS GERAIS!!!");
            if (!refusal.isEmpty()) {
                Messages::fieldError(this, refusal);
                // Unlike a cancelled confirmation, missing parameters close the whole screen,
                // since no deposit movement could be released without them.
                reject();
                return;
            }
            // The dialog starts with the movement's own bank, but the slip returned may be of
            // another one. Without a slip nothing has been changed yet.
            const auto slip = askDeposit(this, movs_->value(QStringLiteral("BANCO")).toInt());
            if (!slip)
                return;
            messages = Deposits(db::club()).releaseHeld(n, *slip).messages;
        }
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        return;
    }
    // By now the release has gone through; these are its notices, and they do not hold back the
    // new read that follows.
    for (const QString &m : messages)
        Messages::fieldError(this, m);
    reread();
}

// Shows the deposit slips with the lines of the current slip below them. The dialog lives on the
// stack, and both datasets are made with it as parent, so they last as long as it does.
void HeldMovementsScreen::showDeposits()
{
    QDialog d(this);
    d.setObjectName(QStringLiteral("ManutencaoDepositos"));
    d.setWindowTitle(QStringLiteral("Manutenção de Depósitos"));
    auto *lay = new QVBoxLayout(&d);
    Dataset &slips = *MovementLists::slipsDataset(&d);
    slips.setRowKey({QStringLiteral("BANCO"), QStringLiteral("DATDEP"), QStringLiteral("DEPNRO")});
    Dataset &lines = *MovementLists::slipLinesDataset(&d);
    lines.setRowKey({QStringLiteral("BANCO"), QStringLiteral("DATDEP"), QStringLiteral("DEPNRO"), QStringLiteral("LINHA")});
    // Bank, date and number together identify a slip, so the lines are tied to the master by all
    // three; the number alone is not the key.
    lines.setMaster(&slips, {QStringLiteral("BANCO"), QStringLiteral("DATDEP"), QStringLiteral("DEPNRO")},
                    {QStringLiteral("BANCO"), QStringLiteral("DATDEP"), QStringLiteral("DEPNRO")});
    lay->addWidget(makeGrid(&d, &slips,
                            {{QStringLiteral("BANCONOME"), QStringLiteral("Nome do Banco")}, {QStringLiteral("DATDEP"), QStringLiteral("Data Dep.")},
                             {QStringLiteral("DEPNRO"), QStringLiteral("Dep.Nº")}, {QStringLiteral("VALOR"), QStringLiteral("Valor Dep."), 2},
                             {QStringLiteral("TESOURARIA"), QStringLiteral(" T ")}},
                            QStringLiteral("DBGridDepositos")));
    lay->addWidget(makeGrid(&d, &lines,
                            {{QStringLiteral("RECIBO"), QStringLiteral("Recibo Nº")}, {QStringLiteral("CLINRO"), QStringLiteral("Ent./Cli.")},
                             {QStringLiteral("TIPDOCLIQDESC"), QStringLiteral("Tipo Mov.")}, {QStringLiteral("CHEQUENRO"), QStringLiteral("Nº Doc.")},
                             {QStringLiteral("VALOR"), QStringLiteral("Valor Recibo"), 2}},
                            QStringLiteral("DBGridLinhas")));
    try {
        // The slips are the ones opened here; the lines depend on the master link. Making the
        // first row current gives them a slip to follow, and the count is tested because an empty
        // table has no row 0.
        slips.open();
        if (slips.rowCount() > 0)
            slips.setCurrent(0);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        return;
    }
    d.resize(640, 420);
    // A test receives the filled dialog in place of the modal loop, which would otherwise wait for
    // a user.
    if (depositsViewAnswer)
        depositsViewAnswer(d);
    else
        d.exec();
}

// Prints the movements of the current filter fields, read anew from the database and not taken
// from the grid, so the paper follows the fields even if the list on screen was read earlier.
void HeldMovementsScreen::printList()
{
    // Where reread silently waits for valid dates, the print was asked for by the user, so it goes
    // through the dates check before anything is read.
    if (!ui::datesGiven(this, {venc1_, venc2_}))
        return;
    using namespace report;
    const HeldFilter f = filter();
    const QVector<QVariantMap> rows = HeldMovements::rows(db::club(), f);
    Report r(QStringLiteral("Listagem de Cativos"));
    r.setPaper(QPageSize::A4, QPageLayout::Landscape);
    r.setMargins(10, 10, 10, 10);
    r.setPrintIfEmpty(false);
    r.setSource(RowsSource::fromMaps(rows));
    Band &ph = r.pageHeader(24);
    // Landscape A4 is 297 mm wide; less the two margins of 10 that leaves 277, the width of this
    // title and the right edge of the other cells.
    ph.label({0, 0, 277, 7}, QStringLiteral("Listagem de Cativos")).size(13).bold().center();
    ph.label({0, 9, 130, 5}, QStringLiteral("Do Banco %1  Ao Banco %2   Da Entidade %3  À Entidade %4")
                                 .arg(f.bancoDe).arg(f.bancoAte).arg(f.entDe).arg(f.entAte));
    ph.label({135, 9, 142, 5}, QStringLiteral("Da Data Venc. %1  À Data Venc. %2   Do Tipo Mov. %3  Ao Tipo Mov. %4")
                                   .arg(formatData(f.vencDe), formatData(f.vencAte),
                                        f.tipoDe, f.tipoAte));
    // These positions have to agree with the cells of the detail band below. The amount cells
    // start 2 mm ahead of their captions, at 113 and 138 against 115 and 140.
    const QList<std::pair<double, QString>> cols{{0, QStringLiteral("Data Mov.")},  {20, QStringLiteral("Tipo Movim.")},
                                                 {45, QStringLiteral("Entidade")},  {115, QStringLiteral("Recebimento")},
                                                 {140, QStringLiteral("Pagamento")}, {165, QStringLiteral("Dat.Venc.")},
                                                 {187, QStringLiteral("Banco")},    {235, QStringLiteral("Doc.Aux.")},
                                                 {260, QStringLiteral("Numero")}};
    for (const auto &[x, t] : cols)
        ph.label({x, 17, 24, 5}, t).bold().size(8);
    ph.hline(23);
    Band &d = r.detail(5);
    d.date({0, 0, 20, 5}, QStringLiteral("DATAUX")).size(8);
    d.field({20, 0, 25, 5}, QStringLiteral("TIPOMOVSIGLA")).size(8);
    // Kind and name share one cell, which runs from 45 to 113 and so ends where the receipt amount
    // begins.
    d.expr({45, 0, 68, 5}, [](const Context &c) {
         return c.value(QStringLiteral("TIPOENT")).toString().trimmed() + QStringLiteral(" ") + c.value(QStringLiteral("ENTNOME")).toString().trimmed();
     }).size(8);
    d.money({113, 0, 24, 5}, QStringLiteral("VALCRE")).size(8);
    d.money({138, 0, 24, 5}, QStringLiteral("VALDEB")).size(8);
    d.date({165, 0, 20, 5}, QStringLiteral("VENCAUX")).size(8);
    // The rows hold the bank's code, so its name is looked up as each line is printed; a code
    // without a name leaves the cell blank.
    d.expr({187, 0, 46, 5}, [](const Context &c) {
         return partyName(db::club(), QStringLiteral("B"), c.value(QStringLiteral("BANCO")).toInt()).value_or(QString());
     }).size(8);
    d.field({235, 0, 24, 5}, QStringLiteral("DOCAUX")).size(8);
    // The number printed last is CATIVONRO, not the DOCNRO that keys the grid. The cell ends at
    // 260 plus 17, exactly the 277 available.
    d.field({260, 0, 17, 5}, QStringLiteral("CATIVONRO"), Format::Integer).size(8);
    addStandardFooter(r);
    showReport(r, this);
}

QWidget *createHeldMovementsScreen(QWidget *parent)
{
    return new HeldMovementsScreen(parent);
}

} // namespace rz::treasury
