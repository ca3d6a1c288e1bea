/*
 * Turns what happened during sales entry into activity-log events and writes the permitted ones.
 * Each builder words its own event and passes it to make(), which adds the document's identity and
 * the time; building an event leaves the log untouched. headerChanges() compares a header as
 * opened with the same header as closed and gathers an event per difference. writeSalesLog() then
 * puts each event's switch against the options before it writes.
 */
#include "sales_log.h"

namespace rz::commercial::sales {

namespace {
using rz::commercial::LogSwitch;

// The time is taken when the event is built, not when it is written, so an event held back until
// the document closes still carries the moment it was built.
SalesLogEvent make(const LoggedDocument &d, LogSwitch sw, const QString &sigla, const QString &assunto)
{
    SalesLogEvent e;
    e.sw = sw;
    e.event.aplicacao = QStringLiteral("Facturação");
    e.event.programa = QStringLiteral("Vendas Merc. Interno");
    e.event.tipoDc = d.tipdoc;
    e.event.docNro = d.docnro;
    e.event.entidade = d.clinro;
    e.event.assuntoSigla = sigla;
    e.event.assunto = assunto;
    e.event.dataHora = QDateTime::currentDateTime();
    return e;
}
} // namespace

SalesLogEvent discountCodeChanged(const LoggedDocument &d, int oldCode, int newCode)
{
    return make(d, LogSwitch::Descto, QStringLiteral("Cód.Desconto"),
                QStringLiteral("Passou do Descto Nº : %1 Para o Descto Nº : %2").arg(oldCode).arg(newCode));
}

SalesLogEvent fixedDiscountChanged(const LoggedDocument &d, double oldPercent, double newPercent)
{
    return make(d, LogSwitch::Descto, QStringLiteral("Desconto Fixo"),
                QStringLiteral("Passou do Desc.Fixo : ") + shortNumber(oldPercent) + QStringLiteral(" Para o Desc.Fixo : ")
                    + shortNumber(newPercent));
}

SalesLogEvent conditionChanged(const LoggedDocument &d, int oldCode, int newCode)
{
    return make(d, LogSwitch::CndPgt, QStringLiteral("Cond.Pagamento"),
                QStringLiteral("Passou a Cond.Pagamento : %1 Para a Cond.Pagamento : %2").arg(oldCode).arg(newCode));
}

SalesLogEvent priceChanged(const LoggedDocument &d, const QString &artigo, Money8 oldPrice, Money8 newPrice)
{
    // The text is joined piece by piece instead of through arg(), so an article code that contains
    // something like "%1" is logged as it stands.
    return make(d, LogSwitch::Preco, QStringLiteral("Preço Venda"),
                QStringLiteral("No Artigo : ") + artigo + QStringLiteral(", passou o Preço de : ") + shortNumber(oldPrice)
                    + QStringLiteral(" para o Preço : ") + shortNumber(newPrice));
}

SalesLogEvent documentDeleted(const LoggedDocument &d, Money4 valtot)
{
    return make(d, LogSwitch::DelDoc, QStringLiteral("Docum.Eliminado"),
                QStringLiteral("Documento Eliminado no Valor de : ") + shortNumber(valtot) + QStringLiteral("€"));
}

SalesLogEvent lineDeleted(const LoggedDocument &d, const QString &artigo, double quantid, Money8 valliquido)
{
    return make(d, LogSwitch::DelArtg, QStringLiteral("Elim. Artigo"),
                QStringLiteral("Artigo : ") + artigo + QStringLiteral(", foi Eliminado, Qtd : ") + shortNumber(quantid)
                    + QStringLiteral(" Valor : ") + shortNumber(valliquido) + QStringLiteral("€"));
}

QList<SalesLogEvent> headerChanges(const LoggedDocument &d, const HeaderValues &opened, const HeaderValues &closed)
{
    QList<SalesLogEvent> out;
    if (opened.coddes != closed.coddes)
        out << discountCodeChanged(d, opened.coddes, closed.coddes);
    // The percentages are compared exactly: any difference between the two doubles, however small,
    // gives an event.
    if (opened.desfix != closed.desfix)
        out << fixedDiscountChanged(d, opened.desfix, closed.desfix);
    if (opened.cndpgt != closed.cndpgt)
        out << conditionChanged(d, opened.cndpgt, closed.cndpgt);
    return out;
}

int writeSalesLog(const QList<SalesLogEvent> &events, const rz::commercial::LogOptions &options)
{
    int n = 0;
    for (const SalesLogEvent &e : events) {
        // An event whose switch is off is passed over and not counted, so the result can be lower
        // than the number of events given, and 0 for an empty list.
        if (!rz::commercial::logAllowed(e.sw, options))
            continue;
        rz::commercial::writeLogGeral(e.event);
        ++n;
    }
    return n;
}

} // namespace rz::commercial::sales
