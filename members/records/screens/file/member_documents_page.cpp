// The member file's document archive page: subjects and the pages filed under them.
#include "member_documents_page.h"
#include "member_file.h"
#include "member_file_parts.h"

#include "members/records/rules/file/member_file_reads.h"
#include "members/tables/rules/archive.h"
#include "platform/core/dataset.h"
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

// Puts the subjects on the left and their pages on the right, each grid over its own dataset. The
// current row of docs_ decides what pages_ holds; no data is loaded until open is called.
MemberDocumentsPage::MemberDocumentsPage(MemberFileFrame &frame, QWidget *parent) : QWidget(parent), frame_(frame)
{
    QWidget *page = this;
    docs_ = filereads::subjectsDataset(this);
    pages_ = filereads::pagesDataset(this);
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
    // A double click does the same as the consult button, so it remains available when the page is
    // read-only.
    connect(grid5_, &QTableView::doubleClicked, this, &MemberDocumentsPage::consultDocument);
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
    // The frame is asked once, while the page is built, so its read-only state must be settled by
    // then. The five buttons that change the archive disappear and the consult button stays; the
    // editing methods test readOnly again because they are public.
    if (frame_.readOnly())
        for (QPushButton *b : {botAdd, botAlt, botDel, botAnexo, botDelAnexo})
            b->hide();
    connect(botAdd, &QPushButton::clicked, this, &MemberDocumentsPage::addSubject);
    connect(botAlt, &QPushButton::clicked, this, &MemberDocumentsPage::alterSubject);
    connect(botDel, &QPushButton::clicked, this, &MemberDocumentsPage::deleteSubject);
    connect(botAnexo, &QPushButton::clicked, this, &MemberDocumentsPage::attachDocument);
    connect(botDelAnexo, &QPushButton::clicked, this, &MemberDocumentsPage::deleteDocument);
    connect(botConsulta, &QPushButton::clicked, this, &MemberDocumentsPage::consultDocument);
    // Moving to another subject reloads its pages. Without a current subject an empty one is
    // passed, so the value is not read from a missing row.
    connect(docs_, &Dataset::currentChanged, this, [this] {
        filereads::openPages(*pages_, frame_.currentMember(),
                             docs_->current() >= 0 ? docs_->value(QStringLiteral("ASSUNTO")).toString() : QString());
    });
}

void MemberDocumentsPage::open()
{
    const int codigo = frame_.currentMember();
    filereads::openSubjects(*docs_, codigo);
    // A member without subjects has no row to select, so the pages are reloaded here for this
    // member instead of relying on the signal, and those of the member shown before do not remain.
    if (docs_->current() < 0)
        filereads::openPages(*pages_, codigo, QString());
    resetDate();
}

void MemberDocumentsPage::resetDate()
{
    dataDoc_->setDate(workingDate());
}

void MemberDocumentsPage::close()
{
    pages_->close();
    docs_->close();
}

namespace {
// Asks for a subject, offering the known ones. An empty optional means the user cancelled, which
// callers can tell apart from an accepted but empty text.
std::optional<QString> askSubject(QWidget *parent, const QStringList &offered, const QString &current)
{
    // When this hook is set it supplies the answer and no dialog appears.
    if (MemberFileScreen::subjectAnswer)
        return MemberFileScreen::subjectAnswer(offered, current);
    bool ok = false;
    QStringList items = offered;
    // The subject being renamed must be in the list to be preselected. With A and B offered and C
    // current, the list becomes C, A, B.
    if (!current.isEmpty() && !items.contains(current))
        items.prepend(current);
    // With no current subject the last entry is preselected: index 2 of three, and 0 for an empty
    // list, where size minus one would give -1. Otherwise indexOf always finds the text, since it
    // was added above if it was absent.
    const int at = current.isEmpty() ? qMax(0, int(items.size()) - 1) : int(items.indexOf(current));
    // The true argument makes the list editable, so a subject that is not yet known can be typed
    // in.
    const QString t = QInputDialog::getItem(parent, MemberDocumentsPage::tr("Arquivo de Documentos"),
                                            MemberDocumentsPage::tr("Assunto : "), items, at, true, &ok);
    if (!ok)
        return std::nullopt;
    return t;
}
} // namespace

// Files a new subject for the member shown and selects it. A member number of 0 is treated as no
// member, and nothing is asked.
void MemberDocumentsPage::addSubject()
{
    const int codigo = frame_.currentMember();
    if (frame_.readOnly() || codigo == 0)
        return;
    try {
        const auto s = askSubject(this, MemberArchive::knownSubjects(db::club()), QString());
        if (!s)
            return;
        const MemberArchive::Result r = MemberArchive::addSubject(db::club(), codigo, *s);
        // The archive rules decide whether the subject is acceptable; on a refusal the grid is
        // left as it was and their message is shown.
        if (!r.ok) {
            ui::Messages::fieldError(this, r.message);
            return;
        }
        docs_->close();
        docs_->open();
        // The row is sought by the text trimmed and cut to 15 characters, which has to agree with
        // the stored form: Contrato de trabalho is looked up as Contrato de tra.
        docs_->locate({QStringLiteral("ASSUNTO")}, {s->trimmed().left(15)});
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void MemberDocumentsPage::alterSubject()
{
    if (frame_.readOnly() || docs_->current() < 0)
        return;
    const QString from = docs_->value(QStringLiteral("ASSUNTO")).toString();
    try {
        // The dialog gets the subject without surrounding blanks, while renameSubject below gets
        // it exactly as read from the row, so the old name still matches the stored one.
        const auto s = askSubject(this, MemberArchive::knownSubjects(db::club()), from.trimmed());
        if (!s)
            return;
        const MemberArchive::Result r = MemberArchive::renameSubject(db::club(), frame_.currentMember(), from, *s);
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

void MemberDocumentsPage::deleteSubject()
{
    if (frame_.readOnly() || docs_->current() < 0)
        return;
    const QString s = docs_->value(QStringLiteral("ASSUNTO")).toString();
    try {
        // Pages are filed under their subject, so one that still has pages is refused, and this is
        // checked before the user is asked to confirm.
        if (filereads::pageCount(db::club(), frame_.currentMember(), s) > 0) {
            ui::Messages::error(this, tr("Tem de eliminar os anexos primeiro"));
            return;
        }
        if (!ui::Messages::ask(this, tr("Eliminação !!! Confirma ?"), ui::Messages::Enter::No))
            return;
        const MemberArchive::Result r = MemberArchive::deleteSubject(db::club(), frame_.currentMember(), s);
        if (!r.ok)
            ui::Messages::error(this, r.message);
        // Reached after a refused deletion too, so the grid shows what the database now holds in
        // both cases.
        docs_->close();
        docs_->open();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

// Files a chosen document as a new page of the current subject. The steps go from cheap to
// lasting: a subject must be selected, a file chosen and the date given before the archive is
// touched.
void MemberDocumentsPage::attachDocument()
{
    if (frame_.readOnly() || docs_->current() < 0)
        return;
    // As with the subject, a hook can stand in for the dialog; an empty path from either one ends
    // the action without a message.
    const QString source = MemberFileScreen::chooseFile ? MemberFileScreen::chooseFile(QStringLiteral("*.*"))
                                      : QFileDialog::getOpenFileName(this, tr("Anexar Documento"), QString(), tr("Todos os ficheiros (*)"));
    if (source.isEmpty())
        return;
    if (!ui::datesGiven(this, {dataDoc_}))
        return;
    const QString assunto = docs_->value(QStringLiteral("ASSUNTO")).toString();
    try {
        const MemberArchive::Result r = MemberArchive::attachPage(db::club(), frame_.currentMember(), assunto, dataDoc_->date(),
                                                                  source, session::PathAnexosClientes);
        if (!r.ok) {
            ui::Messages::beep();
            ui::Messages::error(this, r.message);
            return;
        }
        pages_->close();
        pages_->open();
        // The archive returns the number given to the page in its result, and that number is used
        // to select the new row after the reload.
        pages_->locate({QStringLiteral("PAGINA")}, {r.page});
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void MemberDocumentsPage::deleteDocument()
{
    if (frame_.readOnly() || pages_->current() < 0)
        return;
    if (!ui::Messages::ask(this, tr("Eliminação !!! Confirma ?"), ui::Messages::Enter::No))
        return;
    try {
        // The page is identified by subject, date and number taken from its own row, not from the
        // subject grid, so what is deleted is the row the user has selected.
        const MemberArchive::Result r = MemberArchive::deletePage(
            db::club(), frame_.currentMember(), pages_->value(QStringLiteral("ASSUNTO")).toString(),
            asDate(pages_->value(QStringLiteral("DATA"))), pages_->value(QStringLiteral("PAGINA")).toInt());
        // The message is shown whenever there is one, without testing ok, and the pages are
        // reloaded in either case.
        if (!r.message.isEmpty())
            ui::Messages::info(this, r.message);
        pages_->close();
        pages_->open();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void MemberDocumentsPage::consultDocument()
{
    const QString path = pages_->current() >= 0 ? pages_->value(QStringLiteral("PATH")).toString().trimmed() : QString();
    // No selected row, a blank path, a file that no longer exists and a path that is a folder all
    // end in the same message, so the desktop is handed nothing but an existing file.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        ui::Messages::info(this, tr("Seleccione 1º o Ficheiro que Deseja ..."));
        return;
    }
    ui::Desktop::openFile(path);
}

} // namespace rz::members
