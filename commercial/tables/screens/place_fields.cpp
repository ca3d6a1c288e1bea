/*
 * Gives a reference-table screen a postal code box with its locality shown beside it. The field
 * description carries the check and goes into the screen's configuration; the attach step runs
 * once the screen exists and adds the label, the look-up and the button. Typing, checking,
 * choosing and moving to another row all refresh the label through one helper, which finds it by
 * object name and does nothing while there is none.
 */
#include "place_fields.h"

#include "commercial/tables/rules/articles.h"
#include "commercial/tables/rules/lookup_lists.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/db.h"
#include "shell/screens/command_registry.h"
#include "shell/screens/rights_ui.h"
#include "shell/rules/form_codes.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace rz::commercial::place_fields {

using rz::tables::RefCheck;

namespace {

QLabel *localityLabel(RefTableScreen &s)
{
    return s.findChild<QLabel *>(QStringLiteral("Label_Localidade"));
}

// An unknown code and a database error both leave the label blank. The error is not reported here,
// as this runs at each change of the text; the field's check reports it.
void showLocality(RefTableScreen &s, const QString &code)
{
    QLabel *l = localityLabel(s);
    if (!l)
        return;
    try {
        l->setText(postalLocality(code).value_or(QString()));
    } catch (const db::DbError &) {
        l->clear();
    }
}
} // namespace

RefField postalCode(const char *label)
{
    RefField f;
    f.field = QStringLiteral("CODPOSTAL");
    f.label = label;
    f.name = QStringLiteral("Edit_CODPOSTAL");
    f.maxLength = 8;
    f.check = [](RefTableScreen &s, const QString &value) {
        std::optional<QString> loc;
        try {
            loc = postalLocality(value);
        } catch (const db::DbError &e) {
            return RefCheck::fail(e.message);
        }
        // Box, row and label are emptied together, so no refused code stays behind in one of them.
        if (!loc) {
            s.lineEdit(QStringLiteral("CODPOSTAL"))->clear();
            s.dataset()->setValue(QStringLiteral("CODPOSTAL"), QString());
            showLocality(s, QString());
            return RefCheck::beep();
        }
        showLocality(s, value);
        return RefCheck::pass();
    };
    return f;
}

void attachPostalCode(RefTableScreen *s)
{
    QLineEdit *e = s->lineEdit(QStringLiteral("CODPOSTAL"));
    e->setToolTip(QCoreApplication::translate("ArticleTables", "Tecla <Insert> Procurar Tabela"));
    auto *loc = new QLabel(s);
    loc->setObjectName(QStringLiteral("Label_Localidade"));
    // Beside the postal code, in its row of the input area.
    QGridLayout *g = s->inputLayout();
    int row = -1, col = 0, rs = 0, cs = 0;
    const int idx = g->indexOf(e);
    // The label goes just right of the box: a box at row 4, column 1, one column wide, puts it at
    // row 4, column 2. A box outside the grid sends it to the extra area.
    if (idx >= 0) {
        g->getItemPosition(idx, &row, &col, &rs, &cs);
        g->addWidget(loc, row, col + cs);
    } else {
        s->extraArea()->addWidget(loc);
    }
    // textChanged also fires when code sets the text, so each keystroke and each setText looks the
    // locality up.
    QObject::connect(e, &QLineEdit::textChanged, s, [s](const QString &text) { showLocality(*s, text); });
    rz::tables::refOnInsertKey(e, [s, e] {
        if (s->state() == RefTableScreen::State::Browsing)
            return;
        const auto row = rz::tables::refLookup(s, QCoreApplication::translate("ArticleTables", "Localizar"),
                                                lookups::postalCodes(),
                                                {{QStringLiteral("CODPOSTAL"), QCoreApplication::translate("ArticleTables", "COD.POSTAL")}, {QStringLiteral("LOCALIDADE"), QCoreApplication::translate("ArticleTables", "LOCALIDADE")}});
        if (!row)
            return;
        const QString code = row->value(QStringLiteral("CODPOSTAL")).toString();
        e->setText(code);
        s->dataset()->setValue(QStringLiteral("CODPOSTAL"), code);
        showLocality(*s, code);
    });
    auto *table = new QPushButton(QCoreApplication::translate("ArticleTables", "Cód.Postais"), s);
    table->setObjectName(QStringLiteral("BotCodPostal"));
    table->setToolTip(QCoreApplication::translate("ArticleTables", "Tabela de Customização"));
    table->setAutoDefault(false);
    // A click leaves the focus where it is, so it does not make the current field lose it.
    table->setFocusPolicy(Qt::NoFocus);
    s->buttonRow()->addWidget(table);
    QObject::connect(table, &QPushButton::clicked, s, [s] {
        if (s->state() != RefTableScreen::State::Browsing)
            return;
        rz::shell::openScreen(QLatin1String(forms::postalCodes), s);
    });
    // The earlier hook is copied and called from the new one. A hook assigned to the screen after
    // this call would replace both, so the screen's own hooks must be set first.
    auto opened = s->onOpen;
    s->onOpen = [table, opened](RefTableScreen &scr) {
        rz::rights::ShowIfAcesso(table, QStringLiteral("Tabelas"), QStringLiteral("Codigos Postais"));
        if (opened)
            opened(scr);
    };
    auto shown = s->onRowShown;
    s->onRowShown = [shown](RefTableScreen &scr) {
        const int r = scr.dataset()->current();
        showLocality(scr, r >= 0 ? scr.dataset()->value(r, QStringLiteral("CODPOSTAL")).toString() : QString());
        if (shown)
            shown(scr);
    };
}

} // namespace rz::commercial::place_fields
