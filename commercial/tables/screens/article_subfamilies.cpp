// Article sub-families: a family (which must exist) and a sub-family name unique within it.
// Nothing of a sub-family is edited after it is created; one that articles use is not deleted.
#include "article_screens.h"
#include "shell/rules/form_codes.h"
#include "small_tables.h"

#include "commercial/tables/rules/articles.h"
#include "commercial/tables/rules/lookup_lists.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/report/report.h"
#include "shell/screens/rights_ui.h"
#include "shell/screens/command_registry.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace rz::commercial {

using namespace smalltable;
using rz::tables::RefCheck;

// Builds the screen over SUBFAMILIAS, where a row is known by the pair FAMILIA and SUBFAMILIA
// although the screen's key field holds the family alone. The family typed passes parseKey, then
// the sub-family's check tests the pair while inserting. Outside an insertion the key field just
// mirrors the current row and the sub-family field is disabled. The deletion guard reads both
// names from the dataset, since the key cannot tell which sub-family is meant.
RefTableScreen *createArticleSubfamiliesScreen(QWidget *parent)
{
    RefTableConfig c = base(forms::articleSubfamilies, QT_TRANSLATE_NOOP("ArticleTables", "Sub-Famílias de Artigos"),
                            QStringLiteral("Sub-Familias de Artigos"), QStringLiteral("SUBFAMILIAS"), QStringLiteral("FAMILIA"));
    c.context = articleTablesContext;
    c.selectSql = lookups::allRows(QStringLiteral("SUBFAMILIAS"), QStringLiteral("FAMILIA, SUBFAMILIA"));
    c.textKey = true;
    c.textKeyLength = 20;
    c.proposal = RefTableConfig::Proposal::None;
    c.codeLabel = QT_TRANSLATE_NOOP("ArticleTables", "Família : ");
    // The family typed first must exist; the pair is checked on the sub-family.
    c.parseKey = [](RefTableScreen &, const QString &typed, QVariant *key) {
        // A blank family gets a beep without reaching the database.
        if (typed.trimmed().isEmpty())
            return RefCheck::beep();
        try {
            if (!familyExists(typed))
                return RefCheck::fail(QCoreApplication::translate("ArticleTables", "Família Inexistente ... <Enter>"));
        } catch (const db::DbError &e) {
            return RefCheck::fail(e.message);
        }
        *key = typed;
        return RefCheck::pass();
    };
    // A family repeats once for each of its sub-families, so finding it in the table is no
    // duplicate. With Bebidas / Sumos stored, typing Bebidas again must pass here; typing Sumos
    // after it is what the check below refuses.
    c.keyExists = [](RefTableScreen &, const QVariant &) { return false; };
    RefField sub = textField(QStringLiteral("SUBFAMILIA"), QT_TRANSLATE_NOOP("ArticleTables", "Sub-Família : "), 20);
    sub.required = true;
    sub.check = [](RefTableScreen &s, const QString &value) {
        // Outside an insertion the pair shown is already in the table, so the test would refuse
        // the row for being itself.
        if (!s.inserting())
            return RefCheck::pass();
        try {
            if (subFamilyExists(s.editCodigo()->text(), value))
                return RefCheck::fail(QCoreApplication::translate("ArticleTables", "Sub-Familia já foi aberta ... <Enter>"));
        } catch (const db::DbError &e) {
            return RefCheck::fail(e.message);
        }
        return RefCheck::pass();
    };
    c.fields = {sub};
    c.columns = {{QStringLiteral("FAMILIA"), QT_TRANSLATE_NOOP("ArticleTables", "Familia")},
                 {QStringLiteral("SUBFAMILIA"), QT_TRANSLATE_NOOP("ArticleTables", "Sub-Familia")}};
    c.printPreview = [](RefTableScreen &s, int) {
        auto r = columnReport(s, QCoreApplication::translate("ArticleTables", "Sub-Famílias de Artigos"),
                              {rz::report::fieldColumn(QStringLiteral("FAMILIA"), QCoreApplication::translate("ArticleTables", "Familia"), 50), rz::report::fieldColumn(QStringLiteral("SUBFAMILIA"), QCoreApplication::translate("ArticleTables", "Sub-Familia"), 50)});
        showReport(s, *r);
    };
    auto *s = new RefTableScreen(c, parent);
    // Both columns are given because FAMILIA alone does not single out a row when a family has
    // several sub-families.
    s->dataset()->setUpdateTable(QStringLiteral("SUBFAMILIAS"), {QStringLiteral("FAMILIA"), QStringLiteral("SUBFAMILIA")});
    s->editCodigo()->setMaxLength(20);
    // Moving in the list shows the row's family in the key field.
    auto shown = [](RefTableScreen &scr) {
        // The current row is negative when the list has none, and the key field is then emptied.
        // While inserting, the text is left alone so that the family being typed is not replaced.
        const int r = scr.dataset()->current();
        if (!scr.inserting())
            scr.editCodigo()->setText(r >= 0 ? scr.dataset()->value(r, QStringLiteral("FAMILIA")).toString() : QString());
        scr.lineEdit(QStringLiteral("SUBFAMILIA"))->setEnabled(scr.inserting());
    };
    s->onRowShown = shown;
    s->onInsertStarted = [](RefTableScreen &scr) { scr.lineEdit(QStringLiteral("SUBFAMILIA"))->setEnabled(true); };
    // Existing sub-families are not edited: leaving the list starts nothing.
    s->onChangeStarted = [](RefTableScreen &scr) { scr.abandon(); };
    rz::tables::refOnInsertKey(s->editCodigo(), [s] {
        // For a stored row the key field just shows its family, so the look-up works during an
        // insertion only.
        if (!s->inserting())
            return;
        const auto row = rz::tables::refLookup(s, QCoreApplication::translate("ArticleTables", "FAMÍLIA"), lookups::families(),
                                                {{QStringLiteral("FAMILIA"), QCoreApplication::translate("ArticleTables", "FAMÍLIA")}});
        if (row)
            s->editCodigo()->setText(row->value(QStringLiteral("FAMILIA")).toString());
    });
    auto *families = new QPushButton(QCoreApplication::translate("ArticleTables", "FAMÍLIAS"), s);
    families->setObjectName(QStringLiteral("BotFamilias"));
    // Enter pressed in a field must not press this button, and clicking it must not take the focus
    // from the field.
    families->setAutoDefault(false);
    families->setFocusPolicy(Qt::NoFocus);
    s->buttonRow()->addWidget(families);
    QObject::connect(families, &QPushButton::clicked, s, [s] {
        if (s->state() != RefTableScreen::State::Browsing)
            return;
        rz::shell::openScreen(QLatin1String(forms::articleFamilies), s);
    });
    // The hook already on the screen is kept and run after the rights test; assigning a new one
    // without this copy would lose it.
    auto opened = s->onOpen;
    s->onOpen = [families, opened](RefTableScreen &scr) {
        rz::rights::ShowIfAcesso(families, QStringLiteral("RerAre - Tabelas"), QStringLiteral("Familias de Artigos"));
        if (opened)
            opened(scr);
    };
    // The key passed in is ignored because it names the family alone; the current row gives the
    // pair to test.
    guard(s, [s](const QVariant &) {
              const Dataset *ds = s->dataset();
              return subFamilyUsedBy(ds->value(QStringLiteral("FAMILIA")).toString(), ds->value(QStringLiteral("SUBFAMILIA")).toString());
          },
          QT_TRANSLATE_NOOP("SmallTables", "Eliminação !!! Confirma ?"));
    return s;
}

} // namespace rz::commercial
