// Receipt printing: the copies form shared with the credit notes, the print run through the
// user's queue, and the selection screen "Emissão de Recibos".
#include "receipt_print.h"

#include "common/accounts/screens/account_report_helpers.h"
#include "common/accounts/screens/issue_limits.h"
#include "members/accounts/rules/receipts/print_settings.h"
#include "members/accounts/rules/receipts/receipts.h"
#include "members/accounts/screens/reports/account_print_common.h"
#include "members/tables/screens/member_photo.h"
#include "platform/ui/readonly_grid.h"
#include "platform/core/dataset.h"
#include "platform/core/session.h"
#include "platform/report/letterhead.h"
#include "platform/report/columns.h"
#include "platform/report/report.h"
#include "platform/ui/batch.h"
#include "platform/ui/messages.h"
#include "shell/rules/data_modules.h"
#include "shell/rules/rights.h"
#include "platform/ui/type_ahead.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace rz::members::accounts {

using namespace rz::report;

// ---- the print form ------------------------------------------------------------------------

namespace {

QString dateText(const QVariant &v)
{
    return formatValue(v, Format::Date);
}

QString moneyText(const QVariant &v)
{
    return formatValue(v, Format::Money);
}

// Logo size of company 1 on prints (screen pixels), 0 when not set.
QSize logoSize()
{
    try {
        return companyLogoSize(db::general());
    } catch (const db::DbError &) {
        // The letterhead reads the company again and reports nothing either: default size.
    }
    // A default QSize is -1 by -1, not 0 by 0, which is why the layout below tests the width and
    // height for being above 0.
    return {};
}

} // namespace

// Builds the form for both kinds of document. Each map in the copies is one printed copy and
// supplies its header and footer; the document lines are read from the club database while the
// report is being produced, so that connection must still be usable then.
std::unique_ptr<Report> documentCopiesReport(CopyKind kind, const QVector<QVariantMap> &copies, const PrintSettings &settings)
{
    const bool note = kind == CopyKind::CreditNote;
    auto r = std::make_unique<Report>(QStringLiteral("Emissão Recibos"));
    r->setPaper(QPageSize::A4, QPageLayout::Landscape);
    r->setMargins(8, 8, 8, 8);
    r->setColumns(2, 8, ColumnOrder::Down);
    r->setSource(RowsSource::fromMaps(copies));
    // Positions below are in millimetres from the left edge of one column, and the last item of a
    // row is sized from W so that it ends at the column's edge.
    const double W = r->columnWidth();

    // Every copy is a group of its own: its header, its lines, its footer at the foot of the column.
    Group &g = r->addGroup([](const Row &row) { return QVariant(row.index()); });
    g.keepWithNext = false;

    const QSize logoPx = logoSize();
    // Without a stored logo size the logo gets 30 by 18 mm. The company lines start 1 mm under it,
    // and their width of 66 keeps them clear of the right-hand block, which begins at 74.
    const double logoH = logoPx.height() > 0 ? pixelsToMm(logoPx.height()) : 18.0;
    LetterheadPlacement place;
    place.logo = QRectF(0, 0, logoPx.width() > 0 ? pixelsToMm(logoPx.width()) : 30.0, logoH);
    place.lines = QPointF(0, logoH + 1);
    place.lineWidth = 66;
    place.lineHeight = 3.8;
    place.defaultStyle.size = 8;
    place.companyWhenEmpty = true;   // a receipt always names the club that issues it
    // Room for eight company lines. With the default logo this is 18 + 1 + 8 * 3.8 = 49.4.
    const double linesBottom = logoH + 1 + 8 * place.lineHeight;

    const double X = 74;            // the right-hand block
    const double RW = W - X;
    // The text under the letterhead starts at 58 unless a tall logo pushes it down. The default
    // logo gives max(58, 50.4) = 58; one 40 mm high puts the lines' end at 71.4 and the text at
    // 72.4.
    const double sentenceTop = std::max(58.0, linesBottom + 1);
    const double reasonsTop = sentenceTop;
    // Leaves space for what comes before the column headings: five reason lines of 4 mm plus 2 on
    // a credit note, the 13 mm sentence plus 1 on a receipt. From a start of 58 the headings come
    // at 80 and at 72.
    const double headTop = note ? reasonsTop + 5 * 4.0 + 2 : sentenceTop + 14;
    Band &h = g.header(headTop + 6.5);
    addLetterhead(*r, h, place, LetterheadRule::BoldOnly);
    // Applies the left offsets of the print settings to the letterhead in this band, so it has to
    // come after addLetterhead().
    positionLetterhead(h, settings.leftLogo, settings.leftLines, logoPx.width(), logoPx.height());

    h.field({W - 50, 0, 50, 5}, QStringLiteral("VIA")).bold().size(10).right();
    // These functions run when the report is produced, after this one has returned, so they
    // capture the kind by value and take everything else from the row.
    h.expr({X, 7, RW, 5.5}, [note](const Context &c) {
        return note ? QStringLiteral("Nota de Crédito Nº : ") + c.value(QStringLiteral("DOCNRO")).toString()
                    : QStringLiteral("Recibo Nº : ") + c.value(QStringLiteral("RECIBO")).toString() + QStringLiteral(" / A");
    }).bold().size(10);
    h.expr({X, 13, RW, 4.5}, [](const Context &c) {
        return QStringLiteral("Data Emissão : ") + dateText(c.value(QStringLiteral("DATEMI")));
    });
    h.expr({X, 17.5, RW, 4.5}, [](const Context &c) {
        return QStringLiteral("Sócio Nº : ") + c.value(QStringLiteral("SOCIONRO")).toString();
    });
    h.expr({X, 22, RW, 4.5}, [](const Context &c) {
        return QStringLiteral("Nº Ident. Fiscal : ") + c.value(QStringLiteral("NIF")).toString();
    });
    h.label({X, 30, RW, 4.5}, QStringLiteral("Exmo. Sr."));
    h.field({X, 35, RW, 4.5}, QStringLiteral("NOMESOCIO")).bold();
    h.field({X, 39.5, RW, 4.5}, QStringLiteral("MORADA"));
    h.field({X, 44, RW, 4.5}, QStringLiteral("MORADA1"));
    h.field({X, 48.5, RW, 4.5}, QStringLiteral("LOCALIDADE"));
    h.field({X, 53, RW, 4.5}, QStringLiteral("PAIS"));

    QList<Column> cols;
    if (note) {
        // The reasons come from fields RAZAO1 to RAZAO5, each on its own 4 mm line; with a start
        // of 58 the fifth sits at 74.
        for (int i = 1; i <= 5; ++i)
            h.field({0, reasonsTop + (i - 1) * 4.0, W, 4.0}, QStringLiteral("RAZAO%1").arg(i)).size(8);
        cols = {{0, 50, "Documento", "OBSERV", Format::Text},
                {52, 25, "Data Emissão", "DATEMI", Format::Date},
                {79, 27, "Data Vencimento", "DATVENC", Format::Date},
                {108, W - 108, "Valor Documento", "VALDOC", Format::Money}};
    } else {
        // The sentence wraps inside its 13 mm, the space set aside for it in headTop. A longer
        // text or a larger type needs both figures changed together.
        h.expr({0, sentenceTop, W, 13}, [](const Context &c) {
            return QStringLiteral("Acusamos a recepção de  : ") + c.value(QStringLiteral("CNTDESCRI")).toString() +
                   QStringLiteral(" com o nº : ") + c.value(QStringLiteral("NROCHQ")).toString().trimmed() +
                   QStringLiteral(" c/ emissão em : ") + dateText(c.value(QStringLiteral("DATDOCLIQ"))) +
                   QStringLiteral(" e vencimento em : ") + dateText(c.value(QStringLiteral("DATVENCLIQ"))) +
                   QStringLiteral(" no valor de : ") + moneyText(c.value(QStringLiteral("VALTOT"))) +
                   QStringLiteral(" para liquidação dos documentos abaixo discriminados.");
        }).wrapped().size(8.5);
        // Each column gives its left edge and its width, and the next starts just after: 35 + 19
        // ends at 54 and the following one begins at 55. The same list draws the headings and the
        // detail fields, which keeps them aligned.
        cols = {{0, 34, "Documento", "OBSERV", Format::Text},
                {35, 19, "Data Emissão", "DATEMI", Format::Date},
                {55, 19, "Data Vencim.", "DATVENC", Format::Date},
                {75, 20, "Valor Docum.", "VALDOC", Format::Money},
                {96, 19, "Liquidado", "VALPAG", Format::Money},
                {116, W - 116, "P/ Liquidar", "APAGAR", Format::Money}};
    }
    addColumnHeadings(h, cols, headTop, 5, 7);
    h.hline(headTop + 5.5, 0, W, 0.3);

    // Called for the copy being printed, so the lines are read again for every copy of the same
    // document. A credit note is found by member and document number together, a receipt by its
    // number alone.
    SubDetail &sd = r->addSubDetail([note](const Row &m) {
        const QSqlDatabase db = db::club();
        if (note)
            return RowsSource::fromMaps(CreditNotePrint::lines(
                db, {m.value(QStringLiteral("SOCIONRO")).toInt(), m.value(QStringLiteral("DOCNRO")).toInt()}));
        return RowsSource::fromMaps(ReceiptPrint::lines(db, m.value(QStringLiteral("RECIBO")).toInt()));
    });
    addColumnFields(sd.detail(4.5), cols, 4.5, 8);

    Band &f = g.footer(24);
    f.alignBottom = true;
    f.hline(1, 0, W, 0.3);
    f.label({0, 3, 60, 4}, QStringLiteral("Processado por Computador")).size(7).italic();
    // The total comes from the copy's own row, not from adding up the lines: the document value on
    // a credit note, the receipt total on a receipt.
    f.expr({W - 80, 3, 80, 5.5}, [note](const Context &c) {
        return QStringLiteral("Total €uros : ") + moneyText(c.value(note ? QStringLiteral("VALDOC") : QStringLiteral("VALTOT")));
    }).bold().size(10).right();
    f.label({W - 60, 11, 60, 4.5}, QStringLiteral("Atentamente")).center();
    f.label({W - 60, 17, 60, 4.5}, QStringLiteral("A Direcção")).center();
    return r;
}

// ---- the print run -------------------------------------------------------------------------

bool printQueuedCopies(QWidget *parent, const QueuedCopies &run, const QList<int> &numbers, const QStringList &vias)
{
    // The run goes through the user's print queue: the numbers and copy names are queued, read
    // back, turned into rows by run.copies and shown in the preview. The result is what the
    // preview reports, and false when the batch doesn't start or the database fails.
    const QSqlDatabase db = db::club();
    const QString util = session::UtilActual;
    bool delivered = false;
    try {
        const PrintSettings settings = PrintSettings::read(db);
        {
            // The block ends the batch before the preview opens, so its gauge covers the queueing
            // only. If the batch can't start, nothing has been queued yet and there is nothing to
            // clear.
            ui::Batch batch(parent, run.form);
            if (!batch.started())
                return false;
            PrintCopies::queue(db, util, numbers, vias, CopyQueue::Receipts, batch.gauge(run.caption));
        }
        const QList<QueuedCopy> queue = PrintCopies::queued(db, util, rz::accounts::CopyQueue::Receipts, vias);
        auto report = documentCopiesReport(run.kind, run.copies(db, queue), settings);
        delivered = previewReport(*report, parent);
        // The documents are marked as printed only once the preview reports delivery; after a
        // cancelled preview they keep their mark. The queue is emptied in both cases.
        if (delivered)
            run.markPrinted(db, queue);
        PrintCopies::clear(db, util);
    } catch (const db::DbError &e) {
        // The error is shown first and the queue emptied afterwards, in a try of its own, so a
        // second failure can't escape from the handler.
        ui::Messages::error(parent, e.message);
        try {
            PrintCopies::clear(db, util);
        } catch (const db::DbError &) {
            // Left for the next run of this user, which empties the queue first.
        }
        return false;
    }
    return delivered;
}

bool printReceipts(QWidget *parent, const QList<int> &recibos, const QStringList &vias)
{
    // Supplies what is particular to receipts: the form key, the caption, the query for the copies
    // and the marking. The queue holds an entry per copy, so the marking works on the receipt
    // numbers drawn from it.
    const QueuedCopies run{QString::fromLatin1(MemberReceiptPrintScreen::formCode),
                           QCoreApplication::translate("rz::members::accounts::MemberReceiptPrintScreen", "Emissão de Recibos"), CopyKind::Receipt,
                           &ReceiptPrint::copies,
                           [](const QSqlDatabase &db, const QList<QueuedCopy> &queue) {
                               ReceiptPrint::markPrinted(db, PrintCopies::numbers(queue));
                           }};
    return printQueuedCopies(parent, run, recibos, vias);
}

// Prints one receipt without a selection screen, with all four copies ticked;
// registerReceiptCommands() installs it as the hook for receipts that have just closed.
bool printReceipt(QWidget *parent, int recibo)
{
    QStringList vias;
    try {
        vias = PrintCopies::chosen(PrintSettings::read(db::club()).vias, {true, true, true, true});
    } catch (const db::DbError &e) {
        ui::Messages::error(parent, e.message);
        return false;
    }
    if (vias.isEmpty())
        vias << QString();   // no copy names set: one copy without a name
    return printReceipts(parent, {recibo}, vias);
}

// ---- the selection screens ----------------------------------------------------------------

DocumentPrintScreen::DocumentPrintScreen(const Texts &t, QWidget *parent) : ui::Screen(parent), texts_(t)
{
    setObjectName(t.form);
    auto *lay = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    // While the number is being entered only the member is read again; the list waits for
    // checkMember(), when the field is left.
    socio_ = makeMemberField(this, QStringLiteral("Edit_SocioNro"), [this](int) { readMember(); });
    socioNome_ = new QLabel(this);
    socioNome_->setObjectName(QStringLiteral("Label_SocioNome"));
    socioNome_->setMinimumWidth(260);
    const rz::accounts::IssueLimitFields limits = rz::accounts::makeIssueLimitFields(
        this, socio_, socioNome_, tr("Sócio Nº : "), t.numberLabel, QStringLiteral("Edit_Recibo1"), QStringLiteral("Edit_Recibo2"));
    num1_ = limits.first;
    num2_ = limits.last;
    data1_ = limits.from;
    data2_ = limits.to;
    reprint_ = limits.reprint;
    reprint_->setToolTip(tr("Reimprime Documentos ?"));
    top->addLayout(limits.grid);
    auto *viasBox = new QVBoxLayout;
    viasBox->addWidget(new QLabel(tr("Seleccione as Vias do Documento"), this));
    // The boxes are named from 1 to 4 but kept from 0 to 3 in vias_, the order in which
    // openDatasets() and print() match them with the copy names.
    for (int n = 1; n <= 4; ++n) {
        auto *c = new QCheckBox(this);
        c->setObjectName(QStringLiteral("ChkVia%1").arg(n));
        vias_ << c;
        viasBox->addWidget(c);
    }
    viasBox->addStretch();
    top->addLayout(viasBox);
    photo_ = new QLabel(this);
    photo_->setObjectName(QStringLiteral("ImageSocio"));
    photo_->setFixedSize(110, 130);
    photo_->setFrameShape(QFrame::Box);
    photo_->setAlignment(Qt::AlignCenter);
    top->addWidget(photo_);
    lay->addLayout(top);

    list_ = new Dataset(db::Club, this);
    list_->setRowKey(t.rowKey);
    QList<ui::DatasetModel::Column> cols;
    // The format follows the field name: names starting with VAL, such as VALTOT, are
    // right-aligned with two decimals, and SOCIONRO is right-aligned without them. A new amount
    // column whose name starts otherwise would get neither.
    for (const auto &[field, caption] : t.columns) {
        ui::DatasetModel::Column c{field, caption};
        if (field.startsWith(QLatin1String("VAL"))) {
            c.align = Qt::AlignRight | Qt::AlignVCenter;
            c.decimals = 2;
        } else if (field == QLatin1String("SOCIONRO")) {
            c.align = Qt::AlignRight | Qt::AlignVCenter;
        }
        cols << c;
    }
    grid_ = ui::makeReadOnlyGrid(this, QStringLiteral("DBGrid1"), list_, cols);
    grid_->setMinimumSize(560, 220);
    lay->addWidget(grid_, 1);
    connect(list_, &Dataset::currentChanged, this, [this](int row) {
        showMemberPhoto(photo_, row >= 0 ? list_->value(row, QStringLiteral("SOCIONRO")).toInt() : 0);
    });
    // Each toggle reloads the list, which is why openDatasets() blocks the signals while it resets
    // the box.
    connect(reprint_, &QCheckBox::toggled, this, [this] {
        sel_.reprint = reprint_->isChecked();
        openList();
    });

    const rz::accounts::PrintRow buttons = rz::accounts::addPrintRow(this, lay, tr("Imprimir"), tr("Terminar"), [this] { print(); });
    print_ = buttons.print;
}

void DocumentPrintScreen::readGrants()
{
    const rights::Grant g = rights::ReadAcessosUtil(QStringLiteral("C/Correntes"), texts_.program);
    // Without the right to print the button is hidden, not just disabled; the list can still be
    // consulted.
    print_->setVisible(g.imprimir);
}

void DocumentPrintScreen::openDatasets()
{
    photo_->clear();
    try {
        const PrintSettings s = PrintSettings::read(db::club());
        // Missing parameters are reported but the screen stays open, with the copy boxes left as
        // they were built.
        if (!s.found) {
            ui::Messages::fieldError(this, tr("Parâmetros Gerais Inexistentes ..."));
        } else {
            viaNames_ = s.vias;
            // A position past the end of the names reads as an empty text, so with two names set
            // the third and fourth boxes are blank, unticked and disabled.
            for (int n = 0; n < 4; ++n) {
                vias_[n]->setText(viaNames_.value(n));
                vias_[n]->setChecked(!viaNames_.value(n).isEmpty());
                vias_[n]->setEnabled(!viaNames_.value(n).isEmpty());
            }
        }
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    // The selection starts afresh each time the data is opened; the fields are then filled to
    // match before the list is read.
    sel_ = PrintSelection();
    sel_.data1 = sel_.data2 = session::DataTrabalho;
    num1_->setText(QStringLiteral("1"));
    num2_->setText(QStringLiteral("999999999"));
    data1_->setDate(session::DataTrabalho);
    data2_->setDate(session::DataTrabalho);
    // With the signals on, unticking the box would load the list here, before the member has been
    // filled in.
    reprint_->blockSignals(true);
    reprint_->setChecked(false);
    reprint_->blockSignals(false);
    int socio = 0;
    // When the texts ask for it, the member selected in the shared list is proposed. This needs
    // the shared module to exist and its dataset to be open on a row; otherwise the field starts
    // empty.
    if (texts_.memberFromSharedList && shell::memberData) {
        if (Dataset *m = shell::memberData->dataset(QStringLiteral("CLB_SOCIOS")); m && m->isOpen() && m->current() >= 0)
            socio = m->value(QStringLiteral("CODIGO")).toInt();
    }
    socio_->setText(socio > 0 ? QString::number(socio) : QString());
    // The member goes into the selection first, so that the list is opened with it.
    readMember();
    openList();
    socio_->setFocus();
}

void DocumentPrintScreen::enableEvents()
{
    ui::Screen::enableEvents();
    addFieldCheck(socio_, [this] { return checkMember(); });
    // The lower number is only stored, and the lower date only tested for validity; comparing the
    // limits and reloading the list wait until the upper field is left.
    addFieldCheck(num1_, [this] {
        sel_.numero1 = num1_->text().trimmed().toInt();
        return QString();
    });
    addFieldCheck(num2_, [this] { return checkUpperNumber(); });
    addFieldCheck(data1_, [this] { return data1_->date().isValid() ? QString() : ui::DateField::invalidMessage(); });
    addFieldCheck(data2_, [this] { return checkUpperDate(); });
}

void DocumentPrintScreen::readMember()
{
    const QString t = socio_->text().trimmed();
    // Empty or non-numeric text converts to 0, and a negative number is set to 0 as well, meaning
    // that no member was given. The old name is cleared before anything can fail, so it never
    // stays beside another number.
    sel_.socio = t.toInt();
    socioNome_->clear();
    if (sel_.socio <= 0) {
        sel_.socio = 0;
        return;
    }
    try {
        // A number without a member shows an empty name but stays in the selection.
        socioNome_->setText(memberName(db::club(), sel_.socio).value_or(QString()));
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

QString DocumentPrintScreen::checkMember()
{
    readMember();
    // An emptied field sets the member to 0 without reloading the list at once; the next reload
    // picks it up.
    if (!socio_->text().trimmed().isEmpty())
        openList();
    return {};
}

QString DocumentPrintScreen::checkUpperNumber()
{
    const QString t = num2_->text().trimmed();
    // An empty upper number sets the limit to 0, beeps and brings the cursor back, without
    // reloading the list.
    if (t.isEmpty()) {
        sel_.numero2 = 0;
        ui::Messages::beep();
        rz::ui::afterCurrentEvent(num2_, [this] { num2_->setFocus(); });
        return {};
    }
    // The lower number is read again from its field, so the comparison uses both as they stand.
    // With 200 and 150 the message appears, the cursor goes to the lower field and the list isn't
    // reloaded.
    sel_.numero1 = num1_->text().trimmed().toInt();
    sel_.numero2 = t.toInt();
    if (sel_.numero2 < sel_.numero1) {
        ui::Messages::fieldError(this, tr("Limite de Recibos inválido ..."));
        rz::ui::afterCurrentEvent(num1_, [this] { num1_->setFocus(); });
        return {};
    }
    openList();
    return {};
}

QString DocumentPrintScreen::checkUpperDate()
{
    if (!data2_->date().isValid())
        return ui::DateField::invalidMessage();
    // The lower date is tested again, since both are needed for the comparison. When it is the
    // invalid one, the cursor goes there while the message is returned to the caller.
    if (!data1_->date().isValid()) {
        rz::ui::afterCurrentEvent(data1_, [this] { data1_->setFocus(); });
        return ui::DateField::invalidMessage();
    }
    sel_.data1 = data1_->date();
    sel_.data2 = data2_->date();
    // This message is shown here, so the returned text is empty. Equal dates pass and select one
    // day.
    if (sel_.data2 < sel_.data1) {
        ui::Messages::fieldError(this, tr("Limite de datas inválido"));
        rz::ui::afterCurrentEvent(data1_, [this] { data1_->setFocus(); });
        return {};
    }
    openList();
    return {};
}

void DocumentPrintScreen::openList()
{
    // The list follows the date fields as they stand (an inverted range lists nothing).
    sel_.data1 = data1_->date();
    sel_.data2 = data2_->date();
    // If the list can't be reopened, the photo is left alone; otherwise it is set from the current
    // row, or with number 0 when there is none.
    if (!ui::reopenList(this, list_, listSql(), listParams()))
        return;
    showMemberPhoto(photo_, list_->current() >= 0 ? list_->value(QStringLiteral("SOCIONRO")).toInt() : 0);
}

void DocumentPrintScreen::print()
{
    // The limits as the fields stand (their checks may speak; the run goes on with them).
    checkMember();
    checkUpperNumber();
    checkUpperDate();
    // Needed because checkUpperNumber() returns before storing the lower number when the upper one
    // is empty.
    sel_.numero1 = num1_->text().trimmed().toInt();
    QList<bool> ticks;
    for (QCheckBox *c : vias_)
        ticks << c->isChecked();
    try {
        // Only the names of the ticked copies are meant for the run, and the derived screen
        // decides which documents go with them. Database errors from its selection are caught
        // here.
        printSelected(PrintCopies::chosen(viaNames_, ticks));
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    // Read again because the run may have changed the printed marks, which the receipts grid shows
    // in its PRINTE column.
    openList();
    socio_->setFocus();
}

// ---- "Emissão de Recibos" -------------------------------------------------------------------

MemberReceiptPrintScreen::MemberReceiptPrintScreen(QWidget *parent)
    : DocumentPrintScreen({QString::fromLatin1(formCode), QStringLiteral("Emissao de Recibos"), tr("Do Recibo Nº : "),
                           {{QStringLiteral("RECIBO"), tr("Recibo Nº")},
                            {QStringLiteral("DATEMI"), tr("Data Emis.")},
                            {QStringLiteral("SOCIONRO"), tr("Sócio")},
                            {QStringLiteral("VALTOT"), tr("Total Recibo")},
                            {QStringLiteral("PRINTE"), tr("Prt")}},
                           {QStringLiteral("RECIBO")},
                           true},
                          parent)
{
}

void MemberReceiptPrintScreen::setLanguage()
{
    setWindowTitle(tr("Emissão de Recibos"));
}

void MemberReceiptPrintScreen::printSelected(const QStringList &vias)
{
    // The receipts are selected from the database with the current limits, not taken from the rows
    // of the grid, so the selected row has no effect on what is printed.
    printReceipts(this, ReceiptPrint::select(db::club(), sel_), vias);
}

} // namespace rz::members::accounts
