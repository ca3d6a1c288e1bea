// Article families: the family name is the only field and is never changed once created. A
// family that articles or sub-families use is not deleted.
#include "article_screens.h"
#include "shell/rules/form_codes.h"
#include "small_tables.h"

#include "commercial/tables/rules/articles.h"
#include "platform/report/report.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace rz::commercial {

using namespace smalltable;
using rz::tables::RefCheck;

// Builds the screen over the FAMILIAS table, whose text key FAMILIA holds at most 20 characters.
// The configuration is complete before RefTableScreen is made from it; the typing limit and the
// deletion guard are then put on the finished screen. Printing builds a one-column report from
// that screen when asked.
RefTableScreen *createArticleFamiliesScreen(QWidget *parent)
{
    RefTableConfig c = base(forms::articleFamilies, QT_TRANSLATE_NOOP("ArticleTables", "Famílias de Artigos"), QStringLiteral("Familias de Artigos"),
                            QStringLiteral("FAMILIAS"), QStringLiteral("FAMILIA"));
    c.context = articleTablesContext;
    typedTextKey(c, 20);
    c.codeLabel = QT_TRANSLATE_NOOP("ArticleTables", "Família : ");
    c.existsMessage = QT_TRANSLATE_NOOP("ArticleTables", "Família já foi aberta ... <Enter>");
    c.columns = {{QStringLiteral("FAMILIA"), QT_TRANSLATE_NOOP("ArticleTables", "Familia")}};
    c.printPreview = [](RefTableScreen &s, int) {
        auto r = columnReport(s, QCoreApplication::translate("ArticleTables", "Famílias de Artigos"), {rz::report::fieldColumn(QStringLiteral("FAMILIA"), QCoreApplication::translate("ArticleTables", "Familia"), 60)});
        showReport(s, *r);
    };
    auto *s = new RefTableScreen(c, parent);
    s->editCodigo()->setMaxLength(20);
    // FAMILIA is itself the key, so the guard's argument is all familyUsedBy needs and no column
    // of the current row has to be read.
    guard(s, [](const QVariant &key) { return familyUsedBy(key.toString()); },
          QT_TRANSLATE_NOOP("SmallTables", "Eliminação !!! Confirma ?"));
    return s;
}

} // namespace rz::commercial
