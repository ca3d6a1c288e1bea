#include "account_print_common.h"

#include "members/records/rules/archive.h"
#include "members/tables/screens/reftableforms.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QRegularExpressionValidator>
#include <QSqlQuery>

namespace rz::members::accounts {

bool previewReport(report::Report &r, QWidget *parent)
{
    report::Document doc;
    try {
        doc = r.layout();
    } catch (const db::DbError &e) {
        ui::Messages::error(parent, e.message);
        return false;
    }
    if (accountPreviewAnswer)
        return accountPreviewAnswer(doc);
    report::PreviewDialog dlg(std::move(doc), parent);
    bool delivered = false;
    QObject::connect(&dlg, &report::PreviewDialog::delivered, &dlg, [&delivered] { delivered = true; });
    dlg.setWindowState(dlg.windowState() | Qt::WindowMaximized);
    dlg.exec();
    return delivered;
}

QLineEdit *makeMemberField(QWidget *parent, const QString &name, std::function<void(int)> chosen)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(9);
    e->setMaximumWidth(110);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), e));
    e->setToolTip(QCoreApplication::translate("AccountPrint", "Tecla <Insert> - Procura Simples, <Ctrl-Insert> - Procura Alfabética"));
    auto search = [e, parent, chosen](bool byName) {
        const QString sql = byName ? QStringLiteral("SELECT NOMESOCIO, CODIGO, APELIDOFAMILIAR FROM CLB_SOCIOS ORDER BY NOMESOCIO, CODIGO")
                                   : QStringLiteral("SELECT CODIGO, APELIDOFAMILIAR, NOMESOCIO FROM CLB_SOCIOS ORDER BY CODIGO");
        QList<RefLookupColumn> cols;
        if (byName)
            cols = {{QStringLiteral("NOMESOCIO"), QCoreApplication::translate("AccountPrint", "Nome do Sócio")},
                    {QStringLiteral("CODIGO"), QCoreApplication::translate("AccountPrint", "Sócio Nº")},
                    {QStringLiteral("APELIDOFAMILIAR"), QCoreApplication::translate("AccountPrint", "Apelido Familiar")}};
        else
            cols = {{QStringLiteral("CODIGO"), QCoreApplication::translate("AccountPrint", "Sócio Nº")},
                    {QStringLiteral("APELIDOFAMILIAR"), QCoreApplication::translate("AccountPrint", "Apelido Familiar")},
                    {QStringLiteral("NOMESOCIO"), QCoreApplication::translate("AccountPrint", "Nome do Sócio")}};
        const auto row = refLookup(parent, QCoreApplication::translate("AccountPrint", "Localizar"), sql, cols);
        if (!row)
            return;
        const int codigo = row->value(QStringLiteral("CODIGO")).toInt();
        if (codigo <= 0)
            return;
        e->setText(QString::number(codigo));
        e->setFocus();
        if (chosen)
            chosen(codigo);
    };
    auto *simples = new QAction(QCoreApplication::translate("AccountPrint", "Procura Simples"), e);
    simples->setObjectName(QStringLiteral("ProcuraSimples"));
    simples->setShortcut(QKeySequence(Qt::Key_Insert));
    simples->setShortcutContext(Qt::WidgetShortcut);
    auto *alfa = new QAction(QCoreApplication::translate("AccountPrint", "Procura Alfabética"), e);
    alfa->setObjectName(QStringLiteral("ProcuraAlfabetica"));
    alfa->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    alfa->setShortcutContext(Qt::WidgetShortcut);
    e->addAction(simples);
    e->addAction(alfa);
    QObject::connect(simples, &QAction::triggered, e, [search] { search(false); });
    QObject::connect(alfa, &QAction::triggered, e, [search] { search(true); });
    e->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(e, &QWidget::customContextMenuRequested, e, [e, simples, alfa](const QPoint &p) {
        QMenu menu(e);
        menu.addAction(simples);
        menu.addAction(alfa);
        menu.exec(e->mapToGlobal(p));
    });
    return e;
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

void showMemberPhoto(QLabel *box, int socio)
{
    if (!box)
        return;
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
        if (!pm.isNull())
            box->setPixmap(pm.scaled(box->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } catch (const db::DbError &) {
        // The photo is a help to the eye: a failed read leaves the box empty.
    }
}

} // namespace rz::members::accounts
