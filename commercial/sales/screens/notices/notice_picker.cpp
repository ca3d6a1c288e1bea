/*
 * Fits the shared document list picker to debit and credit notices and adds a reprint button and a
 * picture of the current line's article. The constructor hands over the captions and type codes,
 * and the overrides supply the rows, the lines and the alteration check from notices_. Changes in
 * the lines grid queue one picture update, which runs when control is back in the event loop.
 */
#include "notice_picker.h"

#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "commercial/sales/screens/entry/article_picture.h"
#include "notice_print.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"

namespace rz::commercial::sales {

namespace {

NoticeKey noticeKey(const PickedKey &k) { return {k.tipdoc, k.serie, k.docnro}; }

// The type codes, captions and object names go together by position: "4" with N/Débito and
// RadNdeb, "5" with N/Crédito and RadNcred. A change of order has to be made in all three lists.
DocumentListPicker::Form noticeListForm()
{
    return {QLatin1String(NoticePicker::formCode),
            NoticePicker::tr("Avisos Lançamento S/ Vendas ( Mercado Interno )"),
            {QStringLiteral("4"), QStringLiteral("5")},
            {NoticePicker::tr("N/Débito"), NoticePicker::tr("N/Crédito")},
            {QStringLiteral("RadNdeb"), QStringLiteral("RadNcred")},
            {NoticePicker::tr("TD"),
             NoticePicker::tr("Docum.Nº"),
             NoticePicker::tr("Dat.Emis."),
             NoticePicker::tr("Cli. Nº"),
             NoticePicker::tr("Nome do Cliente"),
             NoticePicker::tr("Valor Total")}};
}

} // namespace

NoticePicker::NoticePicker(Notices &notices, int serie, bool mayAlter, QWidget *parent)
    : DocumentListPicker(noticeListForm(), mayAlter, parent), notices_(notices), serie_(serie)
{
    auto *print = new QPushButton(tr("&Imprimir"), this);
    print->setObjectName(QStringLiteral("BotPrint"));
    addButton(print);
    connect(print, &QPushButton::clicked, this, &NoticePicker::reprint);
    // The article's picture under the lines, following the current line; the lines are read
    // afresh with each notice, and the picture follows them once they are in.
    picture_ = new ArticlePicture(QStringLiteral("ImageFoto"), QSize(120, 90), this);
    // Inserting at count() - 1 puts the picture in front of the layout's last item instead of at
    // the very end.
    if (auto *v = qobject_cast<QVBoxLayout *>(layout()))
        v->insertWidget(v->count() - 1, picture_, 0, Qt::AlignLeft);
    // The lines grid is created by the base class and reached by its object name, so the name
    // DBGrid2 must stay as it is for the connections below.
    lines_ = findChild<QTableWidget *>(QStringLiteral("DBGrid2"));
    // Filling the grid emits a burst of signals. The first sets picturePending_ and queues one
    // call; the rest return at once, so three new lines of four cells still give a single picture
    // update.
    const auto later = [this] {
        if (picturePending_)
            return;
        picturePending_ = true;
        QMetaObject::invokeMethod(this, [this] { showLinePicture(); }, Qt::QueuedConnection);
    };
    connect(lines_, &QTableWidget::currentCellChanged, this, later);
    connect(lines_->model(), &QAbstractItemModel::rowsInserted, this, later);
    connect(lines_->model(), &QAbstractItemModel::rowsRemoved, this, later);
    connect(lines_->model(), &QAbstractItemModel::dataChanged, this, later);
    // The first read waits until here because a call from the base constructor would not reach the
    // overrides of this class, and notices_ would not be set yet.
    reload();
}

void NoticePicker::showLinePicture()
{
    // Cleared first, so that a change arriving from now on queues an update of its own.
    picturePending_ = false;
    if (lines_->currentRow() < 0 && lines_->rowCount() > 0) {
        // Making the first line current would emit currentCellChanged and queue a second update
        // for the picture about to be shown.
        QSignalBlocker block(lines_);
        lines_->setCurrentCell(0, 0);
    }
    const QTableWidgetItem *item = lines_->currentRow() >= 0 ? lines_->item(lines_->currentRow(), 0) : nullptr;
    picture_->showArticle(item ? item->text().trimmed() : QString());
}

std::optional<NoticeKey> NoticePicker::chosen() const
{
    return pickedAs<NoticeKey>();
}

QList<PickerRow> NoticePicker::readRows(const QString &tipdoc)
{
    QList<PickerRow> rows;
    for (const NoticeHeader &h : notices_.list(tipdoc, serie_))
        rows.append({{h.key.tipdoc, h.key.serie, h.key.docnro}, h.datemi, h.customer.clinro, h.customer.clinom,
                     report::formatValue(h.valtot.toDouble(), report::Format::Money)});
    return rows;
}

QList<PickerLine> NoticePicker::readLines(const PickedKey &key)
{
    QList<PickerLine> lines;
    // As in the list of lines elsewhere, a record of type "O" has no quantity and the others show
    // a fixed 1.
    for (const NoticeLine &l : notices_.lines(noticeKey(key)))
        lines.append({l.artigo, l.designacao, l.tiporeg == QLatin1String("O") ? QString() : QStringLiteral("1"), l.unvend});
    return lines;
}

// An empty text from alterationRefusal means the notice may be altered; the key is passed on
// unchanged.
DocumentListPicker::Take NoticePicker::checkAlteration(PickedKey &key, QString &refusal)
{
    refusal = notices_.alterationRefusal(noticeKey(key));
    return refusal.isEmpty() ? Take::Yes : Take::Refused;
}

void NoticePicker::reprint()
{
    const auto k = current();
    if (!k) {
        reject();
        return;
    }
    // Read again before printing, since the notice may have gone since the list was filled.
    if (!notices_.header(noticeKey(*k))) {
        ui::Messages::beep();
        ui::Messages::error(this, tr("DOCUMENTO INVÁLIDO"));
        return;
    }
    printNotice(this, noticeKey(*k));
}

} // namespace rz::commercial::sales
