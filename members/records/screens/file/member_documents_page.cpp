// The member file's document archive page: subjects and the pages filed under them.
#include "member_file.h"
#include "member_file_parts.h"

#include "members/tables/rules/archive.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/desktop.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "platform/ui/readonly_grid.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace rz::members {

using namespace memberfile;

void MemberFileScreen::buildDocuments(QWidget *page)
{
    auto *h = new QHBoxLayout(page);
    auto *left = new QVBoxLayout;
    h->addLayout(left, 1);
    left->addWidget(new QLabel(tr("Assuntos de Arquivo"), page));
    grid4_ = ui::makeReadOnlyGrid(page, QStringLiteral("DBGrid4"), docs_, {{QStringLiteral("ASSUNTO"), tr("Assunto")}});
    left->addWidget(grid4_);
    auto *sb = new QHBoxLayout;
    auto *botAdd = button(page, QStringLiteral("BotAddDoc"), tr("Adicionar Arquivo"));
    auto *botAlt = button(page, QStringLiteral("BotAlteraDoc"), tr("Alterar Arquivo"));
    auto *botDel = button(page, QStringLiteral("BotDelDoc"), tr("Eliminar Documento"));
    for (QPushButton *b : {botAdd, botAlt, botDel})
        sb->addWidget(b);
    left->addLayout(sb);
    auto *right = new QVBoxLayout;
    h->addLayout(right, 2);
    right->addWidget(new QLabel(tr("Documentos Arquivados"), page));
    grid5_ = ui::makeReadOnlyGrid(page, QStringLiteral("DBGrid5"), pages_,
                      {{QStringLiteral("DATA"), tr("Data")},
                       {QStringLiteral("PAGINA"), tr("Página"), Qt::AlignRight | Qt::AlignVCenter},
                       {QStringLiteral("PATH"), tr("Caminho de Arquivo")}});
    right->addWidget(grid5_);
    connect(grid5_, &QTableView::doubleClicked, this, &MemberFileScreen::consultDocument);
    auto *pb = new QHBoxLayout;
    pb->addWidget(new QLabel(tr("Data : "), page));
    dataDoc_ = ui::makeDateField(page, "Edit_DataDoc");
    pb->addWidget(dataDoc_);
    auto *botAnexo = button(page, QStringLiteral("BotAnexoDocs"), tr("Anexar Documento"));
    auto *botDelAnexo = button(page, QStringLiteral("BotDelAnexo"), tr("Eliminar Documento"));
    auto *botConsulta = button(page, QStringLiteral("BotConsultaDoc"), tr("Consultar Documento"));
    for (QPushButton *b : {botAnexo, botDelAnexo, botConsulta})
        pb->addWidget(b);
    right->addLayout(pb);
    if (readOnly_)
        for (QPushButton *b : {botAdd, botAlt, botDel, botAnexo, botDelAnexo})
            b->hide();
    connect(botAdd, &QPushButton::clicked, this, &MemberFileScreen::addSubject);
    connect(botAlt, &QPushButton::clicked, this, &MemberFileScreen::alterSubject);
    connect(botDel, &QPushButton::clicked, this, &MemberFileScreen::deleteSubject);
    connect(botAnexo, &QPushButton::clicked, this, &MemberFileScreen::attachDocument);
    connect(botDelAnexo, &QPushButton::clicked, this, &MemberFileScreen::deleteDocument);
    connect(botConsulta, &QPushButton::clicked, this, &MemberFileScreen::consultDocument);
}

namespace {
std::optional<QString> askSubject(QWidget *parent, const QStringList &offered, const QString &current)
{
    if (MemberFileScreen::subjectAnswer)
        return MemberFileScreen::subjectAnswer(offered, current);
    bool ok = false;
    QStringList items = offered;
    if (!current.isEmpty() && !items.contains(current))
        items.prepend(current);
    const int at = current.isEmpty() ? qMax(0, int(items.size()) - 1) : int(items.indexOf(current));
    const QString t = QInputDialog::getItem(parent, QCoreApplication::translate("rz::members::MemberFileScreen", "Arquivo de Documentos"),
                                            QCoreApplication::translate("rz::members::MemberFileScreen", "Assunto : "), items, at, true, &ok);
    if (!ok)
        return std::nullopt;
    return t;
}
} // namespace

void MemberFileScreen::addSubject()
{
    const int codigo = currentMember();
    if (readOnly_ || codigo == 0)
        return;
    try {
        const auto s = askSubject(this, MemberArchive::knownSubjects(db::club()), QString());
        if (!s)
            return;
        const MemberArchive::Result r = MemberArchive::addSubject(db::club(), codigo, *s);
        if (!r.ok) {
            ui::Messages::fieldError(this, r.message);
            return;
        }
        docs_->close();
        docs_->open();
        docs_->locate({QStringLiteral("ASSUNTO")}, {s->trimmed().left(15)});
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void MemberFileScreen::alterSubject()
{
    if (readOnly_ || docs_->current() < 0)
        return;
    const QString from = docs_->value(QStringLiteral("ASSUNTO")).toString();
    try {
        const auto s = askSubject(this, MemberArchive::knownSubjects(db::club()), from.trimmed());
        if (!s)
            return;
        const MemberArchive::Result r = MemberArchive::renameSubject(db::club(), currentMember(), from, *s);
        if (!r.ok) {
            ui::Messages::fieldError(this, r.message);
            return;
        }
        docs_->close();
        docs_->open();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void MemberFileScreen::deleteSubject()
{
    if (readOnly_ || docs_->current() < 0)
        return;
    const QString s = docs_->value(QStringLiteral("ASSUNTO")).toString();
    try {
        if (MemberFile::pageCount(db::club(), currentMember(), s) > 0) {
            ui::Messages::error(this, tr("Tem de eliminar os anexos primeiro"));
            return;
        }
        if (!ui::Messages::ask(this, tr("Eliminação !!! Confirma ?")))
            return;
        const MemberArchive::Result r = MemberArchive::deleteSubject(db::club(), currentMember(), s);
        if (!r.ok)
            ui::Messages::error(this, r.message);
        docs_->close();
        docs_->open();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void MemberFileScreen::attachDocument()
{
    if (readOnly_ || docs_->current() < 0)
        return;
    const QString source = chooseFile ? chooseFile(QStringLiteral("*.*"))
                                      : QFileDialog::getOpenFileName(this, tr("Anexar Documento"), QString(), tr("Todos os ficheiros (*)"));
    if (source.isEmpty())
        return;
    if (!ui::datesGiven(this, {dataDoc_}))
        return;
    const QString assunto = docs_->value(QStringLiteral("ASSUNTO")).toString();
    try {
        const MemberArchive::Result r = MemberArchive::attachPage(db::club(), currentMember(), assunto, dataDoc_->date(),
                                                                  source, session::PathAnexosClientes);
        if (!r.ok) {
            ui::Messages::beep();
            ui::Messages::error(this, r.message);
            return;
        }
        pages_->close();
        pages_->open();
        pages_->locate({QStringLiteral("PAGINA")}, {r.page});
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void MemberFileScreen::deleteDocument()
{
    if (readOnly_ || pages_->current() < 0)
        return;
    if (!ui::Messages::ask(this, tr("Eliminação !!! Confirma ?")))
        return;
    try {
        const MemberArchive::Result r = MemberArchive::deletePage(
            db::club(), currentMember(), pages_->value(QStringLiteral("ASSUNTO")).toString(),
            asDate(pages_->value(QStringLiteral("DATA"))), pages_->value(QStringLiteral("PAGINA")).toInt());
        if (!r.message.isEmpty())
            ui::Messages::info(this, r.message);
        pages_->close();
        pages_->open();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void MemberFileScreen::consultDocument()
{
    const QString path = pages_->current() >= 0 ? pages_->value(QStringLiteral("PATH")).toString().trimmed() : QString();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        ui::Messages::info(this, tr("Seleccione 1º o Ficheiro que Deseja ..."));
        return;
    }
    ui::Desktop::openFile(path);
}

} // namespace rz::members
