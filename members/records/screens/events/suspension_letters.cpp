/*
 * Builds the printed letter for a decision on a suspension request and shows it. The source holds
 * at most one row, the member's address, so the detail band with letterhead, address and
 * salutation prints once; its child band carries the running text. A refusal adds a sub-detail
 * listing the open documents, a grant has none; the closing and the page footer serve both. The
 * decision comes ready in SuspensionNoticeData, but the address and the company's town are queried
 * while building, and database errors are not caught here.
 */
#include "suspension_letters.h"

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/report/letterhead.h"

namespace rz::members {

std::unique_ptr<report::Report> SuspensionLetters::build(const SuspensionNoticeData &d, const QDate &workingDate)
{
    using namespace rz::report;
    // An "I" is the one value that means refusal; whatever else stands in tipo, an empty one
    // included, produces the grant letter.
    const bool refusal = d.tipo == QLatin1String("I");
    auto r = std::make_unique<Report>(refusal ? tr("Pedido de Suspensão -  Carta Aviso Indeferimento")
                                              : tr("Pedido de Suspensão -  Carta Aviso Deferimento"));
    r->setPaper(QPageSize::A4, QPageLayout::Portrait);
    r->setMargins(18, 12, 15, 10);
    const double w = r->contentWidth();

    QVariantMap member = SuspensionNotice::address(db::club(), d.socio);
    // No address found gives a source without rows and, with printing of an empty report turned
    // off, no letter, instead of a page with blank address lines.
    r->setSource(RowsSource::fromMaps(member.isEmpty() ? QVector<QVariantMap>() : QVector<QVariantMap>{member}));
    r->setPrintIfEmpty(false);

    // Letterhead, address block, member number, subject, date line and salutation.
    Band &head = r->detail(118);
    LetterheadPlacement place;
    place.logo = {0, 0, 45, 25};
    place.lines = {0, 26};
    place.lineWidth = 95;
    addLetterhead(*r, head, place, LetterheadRule::BoldOnly);
    // Used twice, over the address and as the salutation. When it comes back empty the two places
    // fall back to "Exmo. Sr." and "Exmo. Senhor,".
    const QString hello = SuspensionNotice::salutation(d.sexo);
    head.box({w - 85, 30, 85, 34}, 0.2);
    head.label({w - 82, 32, 80, 5}, hello.isEmpty() ? QStringLiteral("Exmo. Sr.") : hello).bold();
    head.field({w - 82, 38, 80, 5}, QStringLiteral("NOMESOCIO")).bold();
    head.field({w - 82, 43, 80, 5}, QStringLiteral("MORADA"));
    head.field({w - 82, 48, 80, 5}, QStringLiteral("MORADA1"));
    head.field({w - 82, 53, 80, 5}, QStringLiteral("LOCALIDADE"));
    head.field({w - 82, 58, 80, 5}, QStringLiteral("PAISDESIGN"));
    head.label({0, 72, 25, 5}, QStringLiteral("SÓCIO Nº : "));
    head.field({25, 72, 30, 5}, QStringLiteral("CODIGO"), Format::Integer).alignment(Qt::AlignLeft | Qt::AlignVCenter);
    head.label({0, 80, 20, 5}, QStringLiteral("Assunto : ")).bold();
    head.label({20, 80, w - 20, 10}, SuspensionNotice::mailSubject(d.tipo)).wrapped();
    // Carries the working date given by the caller, while the page footer shows the moment of
    // printing; the two can differ.
    head.label({0, 94, w, 5}, SuspensionNotice::dateLine(SuspensionNotice::companyTown(db::general()), workingDate)).right();
    head.label({0, 106, 80, 5}, hello.isEmpty() ? QStringLiteral("Exmo. Senhor,") : hello);

    Band &body = head.child(10);
    QString text;
    if (refusal) {
        // Bold parts are joined in as pieces. arg() binds to the literal just before it and not to
        // the whole sum, so %1 must stay inside that literal.
        text = QStringLiteral("Conforme estipulado no \"Regulamento Geral do Clube\", é ")
               + boldPiece(QStringLiteral("condição imprescindível para o DEFERIMENTO do pedido de suspensão parcial temporário "
                                          "de direitos e deveres de Sócio,"))
               + QStringLiteral(" este encontrar-se à data do pedido com toda a sua situação regularizada, nomeadamente no que se "
                                "refere a qualquer valor em divida ( quotas, jóias ou penalidades ), inclusive a quota do ano em que "
                                "apresenta o pedido.\n\n"
                                "Assim, e tendo em conta que a sua conta corrente com o clube apresenta um saldo a favor deste no "
                                "montante de %1 €, conforme o detalhe de seguida mencionado, vimos por este meio informar que o seu "
                                "pedido foi ")
                     .arg(formatValor(d.balance.toDouble()))
               + boldPiece(QStringLiteral("INDEFERIDO."));
    } else {
        // Both end years count: 2024 to 2026 gives 2026 - 2024 + 1 = 3, and a single year gives 1.
        const int n = d.anoFim - d.anoInicio + 1;
        // The three values go into one arg() call, which fills the places in a single pass, so a
        // percent sign inside a value isn't taken for a place. Nothing separates "nomeadamente"
        // from %2, so yearsLabel has to bring its own space.
        text = QStringLiteral("Vimos por este meio informá-lo que o seu ")
               + boldPiece(QStringLiteral("pedido de suspensão parcial temporário de direitos e deveres de Sócio, foi DEFERIDO"))
               + QStringLiteral(" pelo período de %1 ano(s), nomeadamente%2\n\n"
                                "Aproveitamos para recordar que, durante o período em que vigora o seu pedido de suspensão, a quota "
                                "anual a liquidar %3 o que não acontecendo, implicará automaticamente a ")
                     .arg(SuspensionNotice::yearCountWord(n).trimmed(), SuspensionNotice::yearsLabel(d.anoInicio, d.anoFim),
                          SuspensionNotice::reducedBy(d.percentage))
               + boldPiece(QStringLiteral("Anulação"))
               + QStringLiteral(" deste pedido.\n\nComo também é do seu conhecimento, e independentemente do motivo apresentado, a "
                                "situação de \"sócio suspenso\" ")
               + boldPiece(QStringLiteral("tem sempre como pressuposto a impossibilidade do sócio e/ou seu agregado familiar poder "
                                          "frequentar a sede do Pelmora Clube durante o seu período de funcionamento na época balnear."));
    }
    body.label({0, 0, w, 10}, text).wrapped(true).alignment(Qt::AlignJustify | Qt::AlignTop);

    if (refusal) {
        // A copy, captured by value: the rows are made when the report asks for them, which can be
        // after build has returned and `d` is gone.
        const QVector<SuspensionOpenDoc> docs = d.docs;
        SubDetail &sd = r->addSubDetail([docs](const Row &) {
            QVector<QVariantMap> rows;
            for (const SuspensionOpenDoc &doc : docs)
                rows.append({{QStringLiteral("OBSERV"), doc.observ},
                             {QStringLiteral("DATEMI"), doc.datemi},
                             {QStringLiteral("DATVENC"), doc.datvenc},
                             {QStringLiteral("DIAS"), doc.days},
                             {QStringLiteral("VALDOC"), doc.valdoc.toDouble()},
                             {QStringLiteral("SVALAPAGAR"), doc.svalapagar.toDouble()},
                             {QStringLiteral("SALDO"), doc.running.toDouble()}});
            return RowsSource::fromMaps(rows);
        });
        sd.printIfEmpty = true;
        // Columns stand one unit apart: 0 + 50 ends at 50 and the next starts at 51. The last
        // takes the remaining width, 154 + (w - 155) = w - 1, so it ends just inside the frame.
        // Heading and rows share this table, which keeps captions over their values; `field` must
        // match the keys set in the rows above.
        const struct {
            double x, width;
            const char *field;
            const char *caption;
        } cols[] = {{0, 50, "OBSERV", "Documento"},        {51, 20, "DATEMI", "Data Emis."}, {72, 20, "DATVENC", "Data Venc."},
                    {93, 12, "DIAS", "Dias"},              {106, 23, "VALDOC", "Valor Docum."},
                    {130, 23, "SVALAPAGAR", "Saldo Docum."}, {154, w - 155, "SALDO", "Saldo C/C"}};
        Band &h = sd.header(9);
        h.box({0, 2, w, 6}, 0.2);
        for (const auto &c : cols) {
            auto &e = h.label({c.x, 2.5, c.width, 5}, QString::fromUtf8(c.caption)).bold().size(8);
            if (c.x >= 93)
                e.right();
        }
        Band &row = sd.detail(5);
        // The format is chosen by column name and what matches no branch is printed as money, so a
        // new text column needs a branch of its own.
        for (const auto &c : cols) {
            const QString f = QString::fromLatin1(c.field);
            if (f == QLatin1String("DATEMI") || f == QLatin1String("DATVENC"))
                row.date({c.x, 0, c.width, 5}, f).size(8).center();
            else if (f == QLatin1String("DIAS"))
                row.field({c.x, 0, c.width, 5}, f, Format::Integer).size(8).right();
            else if (f == QLatin1String("OBSERV"))
                row.field({c.x, 0, c.width, 5}, f).size(8);
            else
                row.money({c.x, 0, c.width, 5}, f).size(8);
        }
        sd.footer(3).hline(1.5);
    }

    Band &closing = r->summary(40);
    closing.label({0, 6, w, 10},
                  QStringLiteral("Sem outro assunto de momento, e desde já ao seu inteiro dispor para qualquer esclarecimento adicional, "
                                 "apresentamos os nossos melhores cumprimentos."))
        .wrapped();
    closing.label({0, 20, w, 5}, QStringLiteral("Atentamente,"));
    closing.label({0, 30, w, 5}, QStringLiteral("A Direcção do Pelmora Clube")).bold();

    Band &pf = r->pageFooter(12);
    pf.hline(1);
    pf.label({0, 2, 20, 4.5}, QStringLiteral("Empresa : ")).size(7);
    pf.label({20, 2, 90, 4.5}, session::EmpNomSessao.left(40)).size(7);
    pf.label({w - 60, 2, 12, 4.5}, QStringLiteral("Data :")).size(7);
    pf.expr({w - 48, 2, 48, 4.5}, [](const Context &c) { return c.printMoment().toString(QStringLiteral("dd/MM/yyyy HH:mm")); })
        .size(7)
        .right();
    pf.label({0, 7, w, 4.5}, session::TextoRodape).size(7);
    return r;
}

// The report lives just as long as this call, so previewAnswer must not keep the reference it
// receives.
void SuspensionLetters::preview(QWidget *parent, const SuspensionNoticeData &d, const QDate &workingDate)
{
    auto r = build(d, workingDate);
    if (previewAnswer)
        previewAnswer(*r);
    else
        r->preview(parent);
}

} // namespace rz::members
