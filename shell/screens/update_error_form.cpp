/*
 * Runs the modal dialog that answers a failed buffered write with Retry, Skip or Abort. A failure
 * comes in through the handler from updateErrorHandler, and a new form is built for it.
 * ShowErroActualizacao fills the labels, ReadValoresCampos fills the grid, and exec() waits for
 * the decision. Editing a new value marks its row in marks_; on Retry, WriteValoresCampos turns
 * the marked texts back into typed values and puts them into the dataset. Grid row, fields_ index
 * and marks_ index are the same number throughout.
 */
#include "update_error_form.h"

#include "platform/core/amounts.h"
#include "platform/core/sql_values.h"
#include "platform/core/dates.h"
#include "platform/ui/messages.h"

#include <QDate>
#include <QDateTime>
#include <QFrame>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace rz::shell {

namespace {

// Passed to done() and read back from exec(). AbortResult has to stay 0, the value of
// QDialog::Rejected: Escape or the window's close button ends exec() with it, so leaving without a
// button counts as Abort.
enum Choice { AbortResult = 0, RetryResult = 1, SkipResult = 2 };

// The grid whose open editor can be committed before the dialog reads it.
class UpdateGrid : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    // state(), commitData() and closeEditor() are protected in the Qt base, hence the subclass.
    // commitData() writes the editor's text into the item, which fires itemChanged and so marks
    // the row. With no edit in progress the call does nothing.
    void commitOpenEditor()
    {
        if (state() != EditingState)
            return;
        if (QWidget *ed = indexWidget(currentIndex())) {
            commitData(ed);
            closeEditor(ed, QAbstractItemDelegate::NoHint);
        }
    }
};

// The pattern demands the full ten characters and fromString a real calendar day: "2024-02-30"
// fits the pattern but is no date, so it is handled as plain text.
bool isIsoDate(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    return re.match(s).hasMatch() && QDate::fromString(s, Qt::ISODate).isValid();
}

// Checks only the shape, with seconds optional: "2024-13-01 10:00" passes. Callers still have to
// test what parseMoment returns.
bool isIsoMoment(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}[T ]\\d{2}:\\d{2}(:\\d{2})?$"));
    return re.match(s).hasMatch();
}

// Tries the dd/MM/yyyy forms first, then the ISO ones, and takes the first that parses.
// "05/03/2024 14:30" fails the format with seconds and matches the next, giving 14:30:00. A text
// with only a day, if parseData reads it, becomes that day at midnight; anything else returns an
// invalid QDateTime.
QDateTime parseMoment(const QString &t)
{
    for (const char *f : {"dd/MM/yyyy hh:mm:ss", "dd/MM/yyyy hh:mm", "yyyy-MM-ddThh:mm:ss", "yyyy-MM-dd hh:mm:ss",
                          "yyyy-MM-ddThh:mm", "yyyy-MM-dd hh:mm"}) {
        const QDateTime d = QDateTime::fromString(t, QLatin1String(f));
        if (d.isValid())
            return d;
    }
    const QDate d = parseData(t);
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

QDate parseDay(const QString &t)
{
    QDate d = parseData(t);
    if (!d.isValid())
        d = QDate::fromString(t, Qt::ISODate);
    return d;
}

} // namespace

TUpdateErrorForm::TUpdateErrorForm(QWidget *parent) : rz::ui::Screen(parent)
{
    setObjectName(QStringLiteral("UpdateErrorForm"));
    setWindowTitle(QStringLiteral("Erro de actualização no Servidor"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QFrame(this);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, QColor(175, 202, 228));   // 0xE4CAAF as the system stores it (BGR)
    panel->setPalette(pal);
    outer->addWidget(panel);

    auto *lay = new QVBoxLayout(panel);
    auto *top = new QGridLayout;
    auto *typeCaption = new QLabel(QStringLiteral("Tipo Actualização :"), panel);
    typeCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    updateType_ = new QLabel(panel);
    updateType_->setObjectName(QStringLiteral("UpdateType"));
    QFont bold = updateType_->font();
    bold.setBold(true);
    updateType_->setFont(bold);
    auto *errorCaption = new QLabel(QStringLiteral("Mensagem Erro :"), panel);
    errorCaption->setAlignment(Qt::AlignRight | Qt::AlignTop);
    errorText_ = new QLabel(panel);
    errorText_->setObjectName(QStringLiteral("ErrorText"));
    errorText_->setTextFormat(Qt::PlainText);   // a server message is never markup
    errorText_->setWordWrap(true);
    errorText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    errorText_->setFixedWidth(265);
    errorText_->setMinimumHeight(78);   // a longer server message makes the dialog taller
    errorText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont narrow = errorText_->font();
    narrow.setFamilies({QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow"), narrow.family()});
    errorText_->setFont(narrow);
    top->addWidget(typeCaption, 0, 0);
    top->addWidget(updateType_, 0, 1);
    top->addWidget(errorCaption, 1, 0);
    top->addWidget(errorText_, 1, 1);
    top->setColumnStretch(1, 1);
    lay->addLayout(top);

    auto *grid = new UpdateGrid(0, 2, panel);
    grid_ = grid;
    grid_->setObjectName(QStringLiteral("UpdateData"));
    grid_->setHorizontalHeaderLabels({QStringLiteral("New Value"), QStringLiteral("Old Value")});
    grid_->verticalHeader()->hide();
    // At least 15 pixels, more for a tall font: a font height of 10 gives max(15, 14) = 15, one of
    // 16 gives 20.
    grid_->verticalHeader()->setDefaultSectionSize(qMax(15, grid_->fontMetrics().height() + 4));
    grid_->setColumnWidth(0, 166);
    grid_->setColumnWidth(1, 169);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid_->setFixedSize(354, 213);
    grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    lay->addWidget(grid_, 0, Qt::AlignHCenter);
    // setItem() in ReadValoresCampos also fires itemChanged, so filling_ keeps the loading from
    // marking rows as edited.
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *it) {
        if (!filling_ && it->column() == 0)
            UpdateDataSetEditText(it->row());
    });

    auto *buttons = new QHBoxLayout;
    retry_ = new QPushButton(QStringLiteral("&Repetir"), panel);
    skip_ = new QPushButton(QStringLiteral("&Ignorar"), panel);
    abort_ = new QPushButton(QStringLiteral("&Abortar"), panel);
    retry_->setObjectName(QStringLiteral("BotRepetir"));
    skip_->setObjectName(QStringLiteral("BotIgnorar"));
    abort_->setObjectName(QStringLiteral("BotAbortar"));
    for (QPushButton *b : {retry_, skip_, abort_}) {
        // An auto-default button in a QDialog is pressed by Enter, the key that also ends an edit
        // in the grid.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    lay->addLayout(buttons);
    setTabOrder(grid_, retry_);
    setTabOrder(retry_, skip_);
    setTabOrder(skip_, abort_);

    // The open editor is committed first, since until then its text is not in the item and its row
    // may not be marked. A value that fails the check leaves done() uncalled, so the dialog stays
    // open for a correction.
    connect(retry_, &QPushButton::clicked, this, [this] {
        commitEditor();
        if (WriteValoresCampos())
            done(RetryResult);
    });
    connect(skip_, &QPushButton::clicked, this, [this] { done(SkipResult); });
    connect(abort_, &QPushButton::clicked, this, [this] { done(AbortResult); });

    setFixedSize(sizeHint().expandedTo(QSize(387, 381)));
}

QString TUpdateErrorForm::kindName(Dataset::UpdateKind kind)
{
    switch (kind) {
    case Dataset::UpdateKind::Modified:
        return QStringLiteral("Modified");
    case Dataset::UpdateKind::Inserted:
        return QStringLiteral("Inserted");
    case Dataset::UpdateKind::Deleted:
        return QStringLiteral("Deleted");
    }
    return {};
}

// Null shows as an empty cell, the same as an empty text. The date-and-time format is the first
// one parseMoment tries, so a shown moment reads back the same to the second.
QString TUpdateErrorForm::valueText(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        return formatData(v.toDate());
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    case QMetaType::Double:
    case QMetaType::Float:
        return formatNumber(v.toDouble());
    case QMetaType::QByteArray:
        return QStringLiteral("(BLOB)");
    default:
        break;
    }
    const QString s = v.toString();
    // Dates kept as ISO text (SQLite) show as the dates they are.
    if (isIsoDate(s))
        return formatData(QDate::fromString(s, Qt::ISODate));
    if (isIsoMoment(s)) {
        const QDateTime d = parseMoment(s);
        if (d.isValid())
            return d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    return s;
}

// `like` lends its type; its content matters only for text, where ISO dates and moments count as
// dates. On false, *out may already hold a zero or invalid value, so use it only after true.
bool TUpdateErrorForm::textToValue(const QString &text, const QVariant &like, QVariant *out)
{
    const QString t = text.trimmed();
    const int type = like.isValid() ? like.typeId() : QMetaType::UnknownType;
    // With the sample "2024-03-05" isText is false, so clearing the cell gives null; with "abc" it
    // gives an empty text.
    const bool isText = type == QMetaType::QString && !isIsoDate(like.toString()) && !isIsoMoment(like.toString());
    if (t.isEmpty()) {
        *out = isText ? QVariant(QStringLiteral("")) : QVariant();   // text stays text, others become null
        return true;
    }
    bool ok = true;
    switch (type) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort: {
        const qlonglong n = t.toLongLong(&ok);
        *out = n;
        return ok;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        // "1.234,50", the program's format, as the decimal it says; a double only as bound.
        const std::optional<Money8> m = parseMoney(t);
        *out = m ? db::param(*m) : QVariant(0.0);
        return m.has_value();
    }
    // Case does not matter: "S" gives true and "N" false, while "x" or "2" is refused.
    case QMetaType::Bool: {
        const QString l = t.toLower();
        if (l == QLatin1String("1") || l == QLatin1String("true") || l == QLatin1String("s")) {
            *out = true;
            return true;
        }
        if (l == QLatin1String("0") || l == QLatin1String("false") || l == QLatin1String("n")) {
            *out = false;
            return true;
        }
        return false;
    }
    case QMetaType::QDate: {
        const QDate d = parseDay(t);
        *out = d;
        return d.isValid();
    }
    case QMetaType::QDateTime: {
        const QDateTime d = parseMoment(t);
        *out = d;
        return d.isValid();
    }
    // ReadValoresCampos locks the cell when the new value is binary; this refuses typed text when
    // only the sample is, as with a null new value over a binary old one.
    case QMetaType::QByteArray:
        return false;
    default:
        break;
    }
    if (type == QMetaType::QString && isIsoDate(like.toString())) {
        const QDate d = parseDay(t);
        *out = d;
        return d.isValid();
    }
    if (type == QMetaType::QString && isIsoMoment(like.toString())) {
        const QDateTime d = parseMoment(t);
        *out = d;
        return d.isValid();
    }
    *out = text;   // text, or a field whose type nothing tells: the database converts it
    return true;
}

// Needs ds_ set, which WriteValoresCampos checks before calling. It looks at the failed row's new
// value, then its old value, then the old values of the rows from 0 up, and stops at the first
// that tells. With none, the result is invalid and textToValue passes a non-empty text on as
// typed.
QVariant TUpdateErrorForm::typeSample(int field) const
{
    // The field's type, from the failed row or else from any other row read.
    // An empty text tells nothing about the field's type.
    auto telling = [](const QVariant &v) {
        return v.isValid() && !v.isNull() && !(v.typeId() == QMetaType::QString && v.toString().isEmpty());
    };
    for (const QVariant &v : {ds_->changeValue(row_, field), ds_->changeOldValue(row_, field)})
        if (telling(v))
            return v;
    for (int r = 0; r < ds_->rowCount(); ++r) {
        const QVariant v = ds_->changeOldValue(r, field);
        if (telling(v))
            return v;
    }
    return {};
}

// Keeps a pointer to ds, which must live until the dialog has ended. marks_ is rebuilt with one
// empty entry per field, so it matches the grid's rows and no mark is left from an earlier call.
void TUpdateErrorForm::ReadValoresCampos(Dataset &ds, int row)
{
    ds_ = &ds;
    row_ = row;
    filling_ = true;
    fields_ = ds.fieldNames();
    marks_.clear();
    for (int i = 0; i < fields_.size(); ++i)
        marks_ << QString();
    grid_->clearContents();
    grid_->setRowCount(int(fields_.size()));
    for (int i = 0; i < fields_.size(); ++i) {
        const QVariant now = ds.changeValue(row, i);
        auto *newItem = new QTableWidgetItem(valueText(now));
        auto *oldItem = new QTableWidgetItem(valueText(ds.changeOldValue(row, i)));
        oldItem->setFlags(oldItem->flags() & ~Qt::ItemIsEditable);
        // The cell holds the placeholder "(BLOB)", not the bytes, so editing it could not give
        // back a value.
        if (now.typeId() == QMetaType::QByteArray)
            newItem->setFlags(newItem->flags() & ~Qt::ItemIsEditable);
        // The grid has no column of field names; the name shows when the mouse rests on a row.
        newItem->setToolTip(fields_.at(i));
        oldItem->setToolTip(fields_.at(i));
        grid_->setItem(i, 0, newItem);
        grid_->setItem(i, 1, oldItem);
    }
    if (!fields_.isEmpty())
        grid_->setCurrentCell(0, 0);
    filling_ = false;
}

// A mark stays once set, even when the user types the original text back; that field is then
// written too.
void TUpdateErrorForm::UpdateDataSetEditText(int gridRow)
{
    if (gridRow >= 0 && gridRow < marks_.size())
        marks_[gridRow] = QStringLiteral("*");
}

// The cast holds because the constructor alone sets grid_, and to an UpdateGrid.
void TUpdateErrorForm::commitEditor()
{
    static_cast<UpdateGrid *>(grid_)->commitOpenEditor();
}

// True also when nothing is marked: Retry then goes ahead with the row unchanged. On false the
// user has had the message and the focus is on the offending cell.
bool TUpdateErrorForm::WriteValoresCampos()
{
    if (!ds_)
        return true;
    // Every edited value is checked before any is written: a bad one writes nothing.
    QVector<QPair<int, QVariant>> values;
    for (int i = 0; i < marks_.size(); ++i) {
        if (marks_.at(i) != QLatin1String("*"))
            continue;
        const QString text = grid_->item(i, 0) ? grid_->item(i, 0)->text() : QString();
        QVariant v;
        if (!textToValue(text, typeSample(i), &v)) {
            rz::ui::Messages::fieldError(this, tr("Valor inválido na linha %1: \"%2\" ... <Enter>").arg(i + 1).arg(text));
            grid_->setCurrentCell(i, 0);
            grid_->setFocus();
            return false;
        }
        values.append({i, v});
    }
    for (const auto &[field, v] : values)
        ds_->setChangeValue(row_, field, v);
    return true;
}

// The order matters: the message is set before the size is worked out, since a long one makes the
// form taller, and the size before centring, which reads the frame.
Dataset::UpdateAction TUpdateErrorForm::ShowErroActualizacao(Dataset &ds, int row, Dataset::UpdateKind kind,
                                                             const db::DbError &error)
{
    updateType_->setText(kindName(kind));
    QString message = error.message;
    // A message of 700 characters is cut to 600 plus "...", 603 in all, which bounds the dialog's
    // height; the tool tip is not cut.
    if (message.size() > 600)
        message = message.left(600) + QStringLiteral("...");
    errorText_->setText(message);
    // The database's own words for whoever looks into the fault.
    errorText_->setToolTip(error.message.detail.isEmpty() ? QString(error.message) : error.message.detail);
    setFixedSize(sizeHint().expandedTo(QSize(387, 381)));
    ReadValoresCampos(ds, row);
    centreOnScreen();
    const int r = exec();
    // The dataset belongs to the caller, so the pointer is dropped with the call;
    // WriteValoresCampos takes null as nothing to write.
    ds_ = nullptr;
    switch (r) {
    case RetryResult:
        return Dataset::UpdateAction::Retry;
    case SkipResult:
        return Dataset::UpdateAction::Skip;
    default:
        return Dataset::UpdateAction::Abort;
    }
}

void TUpdateErrorForm::centreOnScreen()
{
    // Centred on the screen of the window it is shown over (the primary one when none).
    QScreen *screen = parentWidget() ? parentWidget()->window()->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

// The handler keeps just the raw parent pointer, so parent has to outlive every use of the
// handler.
Dataset::UpdateErrorHandler updateErrorHandler(QWidget *parent)
{
    return [parent](Dataset &ds, int row, Dataset::UpdateKind kind, const db::DbError &e) {
        return ShowErroActualizacao(parent, ds, row, kind, e);
    };
}

Dataset::UpdateAction ShowErroActualizacao(QWidget *parent, Dataset &ds, int row, Dataset::UpdateKind kind,
                                           const db::DbError &error)
{
    TUpdateErrorForm form(parent);
    return form.ShowErroActualizacao(ds, row, kind, error);
}

} // namespace rz::shell
