/*
 * Lets the user pick a member from a list in a modal dialog and returns the chosen number. The
 * dataset feeds the grid, and its current row is the selection: typing in the search box moves it,
 * and accepting the dialog reads the number from it. Cancelling, a failed query and a list without
 * a current row all give an empty result.
 */
#include "member_lookup.h"

#include "members/records/rules/file/consultation.h"
#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/ui/messages.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/ui/readonly_grid.h"

namespace rz::members {

std::optional<int> MemberLookup::pick(QWidget *parent, bool byName)
{
    // When set, the hook replaces the whole dialog, so neither a window nor a query is made.
    if (answer)
        return answer(byName);
    QDialog dlg(parent);
    dlg.setWindowTitle(tr("Localizar"));
    dlg.resize(520, 480);
    Dataset ds(db::Club);
    ds.setSql(MemberConsultation::membersLookupSql(byName));
    ds.setRowKey({QStringLiteral("CODIGO")});
    auto *v = new QVBoxLayout(&dlg);
    auto *search = new QLineEdit(&dlg);
    search->setObjectName(QStringLiteral("Edit_Procura"));
    v->addWidget(search);
    QList<ui::DatasetModel::Column> cols{{QStringLiteral("CODIGO"), tr("Sócio Nº"), Qt::AlignRight | Qt::AlignVCenter},
                                        {QStringLiteral("NOMESOCIO"), tr("Nome")}};
    // The column being searched comes first.
    if (byName)
        std::swap(cols[0], cols[1]);
    QTableView *grid = ui::makeReadOnlyGrid(&dlg, QStringLiteral("LookupGrid"), &ds, cols);
    v->addWidget(grid);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    v->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    QObject::connect(grid, &QTableView::doubleClicked, &dlg, &QDialog::accept);
    QObject::connect(search, &QLineEdit::textChanged, &dlg, [&ds, byName](const QString &t) {
        // Moves to the first member at or after what is typed.
        ds.fetchAll();
        // By number the match is a prefix: typing 12 stops at the first row whose number starts
        // with 12, be it 12 or 120. Without a match the current row stays where it was.
        for (int i = 0; i < ds.rowCount(); ++i) {
            const QString v = ds.value(i, byName ? QStringLiteral("NOMESOCIO") : QStringLiteral("CODIGO")).toString();
            if (byName ? v.compare(t, Qt::CaseInsensitive) >= 0 : v.startsWith(t.trimmed())) {
                ds.setCurrent(i);
                return;
            }
        }
    });
    try {
        ds.open();
    } catch (const db::DbError &e) {
        ui::Messages::error(parent, e.message);
        return std::nullopt;
    }
    // OK can be pressed with no current row, so acceptance alone does not prove a choice.
    if (dlg.exec() != QDialog::Accepted || ds.current() < 0)
        return std::nullopt;
    return ds.value(QStringLiteral("CODIGO")).toInt();
}

} // namespace rz::members
