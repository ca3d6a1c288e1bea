// The article list's pop-up menu: the searches by code (Insert) and by designation (Ctrl+Insert),
// the deletion of the article shown (Delete) and the search through the supply conditions (F2).
// The article chosen becomes the list's current row.
#include "article_screens.h"

#include "commercial/tables/rules/lookup_lists.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/ui/popup_menu.h"

#include <QCoreApplication>
#include <QTableView>

namespace rz::commercial {

namespace {

// Runs a look-up over the articles (its CODIGO column named `codeColumn`) and shows the one chosen.
void lookUpAndShow(RefTableScreen *s, const QString &title, const QString &sql, const QList<rz::tables::RefLookupColumn> &columns,
                   const QString &codeColumn)
{
    // A search moves the list's current row, so it starts only while browsing. During an entry or
    // a change it ends here, before the look-up dialog opens.
    if (s->state() != RefTableScreen::State::Browsing)
        return;
    const auto row = rz::tables::refLookup(s, title, sql, columns);
    // Without a chosen row the list stays on the article it had.
    if (!row)
        return;
    // The chosen row belongs to the look-up's own query, so the article is found again in the list
    // by its code. The column names may differ: the supplier search passes CODARTG, and a row
    // whose CODARTG is A10 moves the list to the article whose CODIGO is A10.
    s->dataset()->locate({QStringLiteral("CODIGO")}, {row->value(codeColumn).toString()});
    // The focus goes back to the list, so the keyboard continues from the article just found.
    s->grid()->setFocus();
}

} // namespace

// The entries keep the screen's pointer, so the screen must live as long as the menu on its grid.
void addArticleListMenu(RefTableScreen *s, std::function<void()> removeShown)
{
    // One test shared by the four entries. It reads the state when called, not when the menu is
    // built.
    const auto browsing = [s] { return s->state() == RefTableScreen::State::Browsing; };
    const QList<rz::ui::PopupEntry> entries = {
        {QCoreApplication::translate("Articles", "Procura Numérica"),
         [s] {
             lookUpAndShow(s, QCoreApplication::translate("Articles", "Procura Numérica"), lookups::articleList(false),
                           {{QStringLiteral("CODIGO"), QCoreApplication::translate("Articles", "Código Nº")},
                            {QStringLiteral("FICTEC"), QCoreApplication::translate("Articles", "F")},
                            {QStringLiteral("DESIGNACAO"), QCoreApplication::translate("Articles", "Designação")}},
                           QStringLiteral("CODIGO"));
         },
         QKeySequence(Qt::Key_Insert), QStringLiteral("ProcuraNumerica"), browsing},
        {QCoreApplication::translate("Articles", "Procura Alfabética"),
         [s] {
             lookUpAndShow(s, QCoreApplication::translate("Articles", "Procura Alfabética"), lookups::articleList(true),
                           {{QStringLiteral("DESIGNACAO"), QCoreApplication::translate("Articles", "Designação")},
                            {QStringLiteral("CODIGO"), QCoreApplication::translate("Articles", "Artigo Nº")},
                            {QStringLiteral("TIPOARTIGO"), QCoreApplication::translate("Articles", "T.A.")},
                            {QStringLiteral("FICTEC"), QCoreApplication::translate("Articles", "Fic.Tec.?")}},
                           QStringLiteral("CODIGO"));
         },
         QKeySequence(Qt::CTRL | Qt::Key_Insert), QStringLiteral("ProcuraAlfabetica"), browsing},
        {QCoreApplication::translate("Articles", "Eliminar Artigo"), std::move(removeShown), QKeySequence(Qt::Key_Delete), QStringLiteral("EliminarArtigo"), browsing},
        {QCoreApplication::translate("Articles", "Busca por Fornecedor"),
         [s] {
             // CODARTG is not among the columns listed here, yet the query must return it, because
             // the code of the chosen article is read from it.
             lookUpAndShow(s, QCoreApplication::translate("Articles", "Busca por Fornecedor"), lookups::articlesBySupplier(),
                           {{QStringLiteral("DESIGNACAO"), QCoreApplication::translate("Articles", "Artigo")},
                            {QStringLiteral("CUSTOPADRAO"), QCoreApplication::translate("Articles", "Pr.Custo")},
                            {QStringLiteral("PRECOIVA1"), QCoreApplication::translate("Articles", "P.V.P.")},
                            {QStringLiteral("NOME"), QCoreApplication::translate("Articles", "Nome ")}},
                           QStringLiteral("CODARTG"));
         },
         QKeySequence(Qt::Key_F2), QStringLiteral("BuscaPorFornecedor"), browsing},
    };
    rz::ui::addPopupMenu(s->grid(), entries);
}

} // namespace rz::commercial
