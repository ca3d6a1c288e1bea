#include "notice_picker.h"

#include <QPushButton>

#include "notice_print.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"

namespace rz::commercial::sales {

namespace {

NoticeKey noticeKey(const PickedKey &k) { return {k.tipdoc, k.serie, k.docnro}; }

} // namespace

DocumentListPicker::Form TFACF104DOCUM::form()
{
    return {QStringLiteral("TFACF104DOCUM"),
            {QStringLiteral("4"), QStringLiteral("5")},
            {tr("N/Débito"), tr("N/Crédito")},
            {QStringLiteral("RadNdeb"), QStringLiteral("RadNcred")}};
}

TFACF104DOCUM::TFACF104DOCUM(Notices &notices, int serie, bool mayAlter, QWidget *parent)
    : DocumentListPicker(form(), mayAlter, parent), notices_(notices), serie_(serie)
{
    auto *print = new QPushButton(tr("&Imprimir"), this);
    print->setObjectName(QStringLiteral("BotPrint"));
    addButton(print);
    connect(print, &QPushButton::clicked, this, &TFACF104DOCUM::reprint);
    reload();
}

void TFACF104DOCUM::setLanguage()
{
    setWindowTitle(tr("Avisos Lançamento S/ Vendas ( Mercado Interno )"));
}

std::optional<NoticeKey> TFACF104DOCUM::chosen() const
{
    if (const auto k = picked())
        return noticeKey(*k);
    return std::nullopt;
}

QStringList TFACF104DOCUM::listCaptions() const
{
    return {tr("TD"), tr("Docum.Nº"), tr("Dat.Emis."), tr("Cli. Nº"), tr("Nome do Cliente"), tr("Valor Total")};
}

QList<PickerRow> TFACF104DOCUM::readRows(const QString &tipdoc)
{
    QList<PickerRow> rows;
    for (const NoticeHeader &h : notices_.list(tipdoc, serie_))
        rows.append({{h.key.tipdoc, h.key.serie, h.key.docnro}, h.datemi, h.customer.clinro, h.customer.clinom,
                     report::formatValue(h.valtot.toDouble(), report::Format::Money)});
    return rows;
}

QList<PickerLine> TFACF104DOCUM::readLines(const PickedKey &key)
{
    QList<PickerLine> lines;
    for (const NoticeLine &l : notices_.lines(noticeKey(key)))
        lines.append({l.artigo, l.designacao, l.tiporeg == QLatin1String("O") ? QString() : QStringLiteral("1"), l.unvend});
    return lines;
}

DocumentListPicker::Take TFACF104DOCUM::checkAlteration(PickedKey &key, QString &refusal)
{
    refusal = notices_.alterationRefusal(noticeKey(key));
    return refusal.isEmpty() ? Take::Yes : Take::Refused;
}

void TFACF104DOCUM::reprint()
{
    const auto k = current();
    if (!k) {
        reject();
        return;
    }
    if (!notices_.header(noticeKey(*k))) {
        ui::Messages::beep();
        ui::Messages::error(this, tr("DOCUMENTO INVÁLIDO"));
        return;
    }
    printNotice(this, noticeKey(*k));
}

} // namespace rz::commercial::sales
