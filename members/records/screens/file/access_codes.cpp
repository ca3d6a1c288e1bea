/*
 * Gives the members of a selection new access codes and prints a letter for each that shows the
 * code. The rows of the selection are read once and feed both the issuing and the letters, with
 * the new codes passed alongside in a hash keyed by member number. Issuing comes before building,
 * so the codes are already replaced when the preview opens. Only print() checks the right and asks
 * for confirmation; building the report by the other path issues at once.
 */
#include "access_codes.h"

#include "members/records/screens/listings/member_listing_print.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/report/letterhead.h"
#include "platform/ui/messages.h"

#include <QLabel>
#include <QLayout>

namespace rz::members {

using namespace rz::report;

AccessCodesScreen::AccessCodesScreen(QWidget *parent) : MemberListingScreen(parent, true)
{
    auto *note = new QLabel(tr("As palavras-passe são mostradas só na carta em que são atribuídas: cada impressão atribui "
                               "novas palavras-passe aos sócios com email e as anteriores deixam de valer."),
                            this);
    note->setObjectName(QStringLiteral("Label_Aviso"));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #a00000"));
    // The base constructor must already have set a layout, and the note goes in at its end. The
    // qualified call picks QWidget's accessor even if a base class has a layout member of its own.
    QWidget::layout()->addWidget(note);
}

std::unique_ptr<Report> AccessCodesScreen::letters(std::shared_ptr<RowSource> rows, const QHash<int, QString> &codes)
{
    auto r = std::make_unique<Report>(QStringLiteral("Atribuição de Palavra-passe"));
    r->setPaper(QPageSize::A4, QPageLayout::Portrait);
    r->setMargins(18, 12, 15, 10);
    r->setPrintIfEmpty(false);
    r->setSource(std::move(rows));
    const double w = r->contentWidth();
    // Grouping by member number with a new page per group keeps two members' codes off the same
    // sheet.
    Group &g = r->addGroup([](const Row &row) { return row.value(QStringLiteral("CODIGO")); });
    g.newPage = true;
    Band &d = r->detail(120);
    LetterheadPlacement place;
    place.logo = {0, 0, 45, 25};
    place.lines = {0, 26};
    addLetterhead(*r, d, place, LetterheadRule::Full);
    d.label({0, 70, w, 8}, QStringLiteral("Atribuição de Palavra-passe")).bold().size(13).center();
    d.label({0, 84, 25, 5}, QStringLiteral("SÓCIO Nº : "));
    d.field({25, 84, 20, 5}, QStringLiteral("CODIGO"), Format::Integer).bold().alignment(Qt::AlignLeft | Qt::AlignVCenter);
    d.field({47, 84, w - 47, 5}, QStringLiteral("NOMESOCIO")).bold();
    d.label({0, 96, 35, 6}, QStringLiteral("Utilizador : ")).named(QStringLiteral("user_caption"));
    d.field({35, 96, w - 35, 6}, QStringLiteral("EMAIL")).named(QStringLiteral("user")).bold();
    d.label({0, 104, 35, 6}, QStringLiteral("Palavra-Passe : ")).named(QStringLiteral("code_caption"));
    d.label({35, 104, 60, 6}, QString()).named(QStringLiteral("code")).bold().size(12).font(QStringLiteral("DejaVu Sans Mono"));
    // The handler runs after this function has returned, so it holds its own shared copy of the
    // codes and not a reference to the argument.
    auto shared = std::make_shared<QHash<int, QString>>(codes);
    d.onBeforePrint([shared](Context &c) {
        const QString email = c.value(QStringLiteral("EMAIL")).toString().trimmed();
        // Without an e-mail the two captions become the two halves of one sentence. They are
        // widened from 35 to 170 to hold it, and the user and code texts are blanked.
        if (email.isEmpty()) {
            c.setText(QStringLiteral("user_caption"), QStringLiteral("IMPOSSIBILIDADE DE ATRIBUIÇÃO DE PALAVRA-PASSE PELA INEXISTÊNCIA"));
            c.element(QStringLiteral("user_caption")).rect.setWidth(170);
            c.setText(QStringLiteral("user"), QString());
            c.setText(QStringLiteral("code_caption"), QStringLiteral("DE E-MAIL NA SUA FICHA DE SÓCIO"));
            c.element(QStringLiteral("code_caption")).rect.setWidth(170);
            c.setText(QStringLiteral("code"), QString());
        } else {
            // A member number missing from the hash gives an empty string, so the letter then
            // shows no code.
            c.setText(QStringLiteral("code"), shared->value(c.value(QStringLiteral("CODIGO")).toInt()));
        }
    });
    Band &pf = r->pageFooter(12);
    pf.hline(1);
    pf.label({0, 2, 20, 4.5}, QStringLiteral("Empresa : ")).size(7);
    pf.label({20, 2, 90, 4.5}, session::EmpNomSessao.left(40)).size(7);
    pf.expr({w - 60, 2, 60, 4.5}, [](const Context &c) {
        return QStringLiteral("Data : ") + c.printMoment().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    }).size(7).right();
    pf.label({0, 7, w, 4.5}, session::TextoRodape).size(7);
    return r;
}

// Each failure shows its message and returns an empty pointer, which callers must test. The rows
// are read first, so a failed read stops before any code is issued.
std::unique_ptr<Report> AccessCodesScreen::issueAndBuild()
{
    openList();
    std::shared_ptr<RowSource> rows;
    try {
        rows = MemberListingPrint::rows(selection());
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return {};
    }
    QVector<AccessCodes::Member> members;
    for (int i = 0; i < rows->rowCount(); ++i)
        members.push_back({rows->value(i, QStringLiteral("CODIGO")).toInt(), rows->value(i, QStringLiteral("EMAIL")).toString()});
    const AccessCodes::Result res = AccessCodes::issue(db::club(), members);
    if (!res.ok) {
        ui::Messages::beep();
        ui::Messages::error(this, res.message);
        return {};
    }
    QHash<int, QString> codes;
    for (const AccessCodes::Issued &i : res.issued)
        codes.insert(i.socio, i.code);
    return letters(rows, codes);
}

std::unique_ptr<Report> AccessCodesScreen::buildReport()
{
    return issueAndBuild();
}

void AccessCodesScreen::print()
{
    if (!grant_.imprimir)
        return;
    session::FlagCancela = 0;
    // The proposed answer is No because closing the preview does not bring the earlier codes back.
    if (!ui::Messages::ask(this, tr("Serão atribuídas novas palavras-passe aos sócios com email da selecção; as anteriores deixam "
                                    "de valer. Continua ?"), ui::Messages::Enter::No))
        return;
    if (auto r = issueAndBuild())
        r->preview(this);
}

} // namespace rz::members
