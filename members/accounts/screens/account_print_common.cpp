/*
 * Gives the account screens their common parts: report preview, column layout for printed bands,
 * ready-made input widgets, a check of the parameters receipts need, and the member's photo. One
 * PrintColumn list drives both addColumnHeadings and addColumnFields, so a heading and its values
 * share position, width and alignment. The widgets belong to the parent passed in. previewReport
 * shows a database error from the layout and returns false, showMemberPhoto swallows one, and
 * receiptParameters catches none, so its caller must.
 */
#include "account_print_common.h"

#include "members/accounts/screens/member_number_field.h"

#include "members/accounts/rules/receipts.h"

#include "members/tables/rules/archive.h"
#include "members/tables/screens/table_forms.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "shell/rules/setup_paths.h"
#include "treasury/banks/rules/params.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSqlQuery>

namespace rz::members::accounts {

// True means the preview dialog signalled delivery, not merely that the report was shown; closing
// the preview without it gives false, as does a database error while laying out.
bool previewReport(report::Report &r, QWidget *parent)
{
    report::Document doc;
    try {
        doc = r.layout();
    } catch (const db::DbError &e) {
        ui::Messages::error(parent, e.message);
        return false;
    }
    // When accountPreviewAnswer is set it receives the finished document and its answer is
    // returned, so no dialog opens.
    if (accountPreviewAnswer)
        return accountPreviewAnswer(doc);
    report::PreviewDialog dlg(std::move(doc), parent);
    bool delivered = false;
    QObject::connect(&dlg, &report::PreviewDialog::delivered, &dlg, [&delivered] { delivered = true; });
    dlg.setWindowState(dlg.windowState() | Qt::WindowMaximized);
    dlg.exec();
    return delivered;
}

namespace {

report::Element &alignNumbers(report::Element &e, report::Format f)
{
    if (f == report::Format::Money || f == report::Format::Integer)
        e.right();
    return e;
}

} // namespace

void addColumnHeadings(report::Band &b, const QList<PrintColumn> &cols, double y, double h, double size)
{
    for (const PrintColumn &c : cols)
        alignNumbers(b.label({c.x, y, c.w, h}, QString::fromUtf8(c.title)).bold().size(size), c.format);
}

void addColumnFields(report::Band &b, const QList<PrintColumn> &cols, double h, double size)
{
    for (const PrintColumn &c : cols)
        alignNumbers(b.field({c.x, 0, c.w, h}, QString::fromLatin1(c.field), c.format).size(size), c.format);
}

QLineEdit *makeMemberField(QWidget *parent, const QString &name, std::function<void(int)> chosen)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(9);
    e->setMaximumWidth(110);
    // Nine digits at most, so the largest entry, 999999999, still fits an int; the empty text is
    // valid too.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), e));
    addMemberSearches(e, [chosen](MemberSearch, int socio) {
        if (chosen)
            chosen(socio);
    });
    return e;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &text, const QString &hint)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    // A click on the button leaves the keyboard focus in the field being edited, so pressing it
    // does not count as leaving that field.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLineEdit *makeNumberField(QWidget *parent, const QString &name, const QString &text)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(9);
    e->setMaximumWidth(110);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), e));
    e->setText(text);
    return e;
}

QDateEdit *makeDateField(QWidget *parent, const QString &name, const QDate &d)
{
    auto *e = new QDateEdit(parent);
    e->setObjectName(name);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    e->setCalendarPopup(true);
    e->setDate(d);
    return e;
}

// Three outcomes: nullopt means a parameter set is missing and the user has been told; otherwise
// the value says whether banks are in use. Test has_value first, as an optional holding false
// still converts to true.
std::optional<bool> receiptParameters(QWidget *parent, const QString &noParameters)
{
    const QSqlDatabase db = db::club();
    const std::optional<bool> banks = banksInUse(db, session::AnoTrabalho);
    if (!banks) {
        ui::Messages::fieldError(parent, noParameters + QLatin1Char('\n') + shell::setup::commercialParameters(session::AnoTrabalho));
        return std::nullopt;
    }
    if (*banks && !treasury::TreasuryParameters::read(db).found) {
        ui::Messages::fieldError(parent, treasury::TreasuryParameters::missingMessage() + QLatin1Char('\n') + shell::setup::treasuryParameters());
        return std::nullopt;
    }
    return banks;
}

void showMemberPhoto(QLabel *box, int socio)
{
    if (!box)
        return;
    // Cleared before the number is looked at, so a member without a photo does not show the
    // previous member's.
    box->clear();
    if (socio <= 0)
        return;
    try {
        const QVariant foto = db::scalar(db::club(), QStringLiteral("SELECT FOTO FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO "
                                                                    "ORDER BY ORDENA, TIPO, DETAIL LIMIT 1"),
                                         {{QStringLiteral(":WCODIGO"), socio}});
        const QString path = MemberArchive::photoPath(session::PathFotosSocios, foto.toString());
        if (path.isEmpty() || !QFileInfo(path).isFile())
            return;
        QPixmap pm(path);
        // Scaled to fit inside the box: in a box of 110 by 130, a 400 by 400 picture becomes 110
        // by 110.
        if (!pm.isNull())
            box->setPixmap(pm.scaled(box->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } catch (const db::DbError &) {
        // The photo is a help to the eye: a failed read leaves the box empty.
    }
}

} // namespace rz::members::accounts
