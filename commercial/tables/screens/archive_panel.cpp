/*
 * Shows the documents attached to the current record of a RefTableScreen and lets the user add,
 * change, delete and open them. The panel has its own dataset on the club database, which the
 * constructor prepares and refresh() fills for the screen's current record. The add, change and
 * delete actions work only while the screen is browsing, and reload the list once they have called
 * the archive function. The dialog for a document's details is shared by adding and changing. The
 * archive kind decides which documents are selected and whether a contact is shown.
 */
#include "archive_panel.h"

#include "platform/core/session.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/desktop.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "platform/ui/grids.h"
#include "shell/rules/form_codes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace rz::commercial {

// The documents dialog "Arquivo de Documentos": nothing when cancelled.
std::optional<DocumentInfo> documentDialog(QWidget *parent, const DocumentInfo &start, const QStringList &subjects, bool withContact)
{
    // When archiveDialogAnswer is set it supplies the answer, and no window is built.
    if (archiveDialogAnswer)
        return archiveDialogAnswer(start);
    QDialog d(parent);
    d.setObjectName(QLatin1String(forms::documentArchive));
    d.setWindowTitle(QCoreApplication::translate("MasterList", "Arquivo de Documentos"));
    auto *form = new QFormLayout(&d);
    auto *assunto = new QComboBox(&d);
    assunto->setEditable(true);
    assunto->addItems(subjects);
    assunto->lineEdit()->setMaxLength(15);
    assunto->setEditText(start.assunto);
    // An invalid start date falls back to today, so the field opens with a usable value.
    auto *data = rz::ui::makeDateField(&d, QStringLiteral("Edit_Data"), start.data.isValid() ? start.data : QDate::currentDate());
    auto *hora = new QSpinBox(&d);
    hora->setRange(1, 24);
    // An hour outside the range is pulled to the nearest end: 0 becomes 1 and 30 becomes 24.
    hora->setValue(qBound(1, start.hora, 24));
    auto *contacto = new QLineEdit(start.contacto, &d);
    contacto->setMaxLength(30);
    auto *observ = new QLineEdit(start.observ, &d);
    observ->setMaxLength(30);
    form->addRow(QCoreApplication::translate("MasterList", "Assunto : "), assunto);
    form->addRow(QCoreApplication::translate("MasterList", "Data : "), data);
    form->addRow(QCoreApplication::translate("MasterList", "Hora : "), hora);
    // The field exists even when no contact is wanted, because its text is read at the end. Left
    // out of the layout it would still appear as a child of the dialog, so it is hidden, and the
    // starting contact is returned unchanged but trimmed.
    if (withContact)
        form->addRow(QCoreApplication::translate("MasterList", "Contacto : "), contacto);
    else
        contacto->hide();
    form->addRow(QCoreApplication::translate("MasterList", "Observ : "), observ);
    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(QCoreApplication::translate("MasterList", "Gravar"), &d);
    auto *cancel = new QPushButton(QCoreApplication::translate("MasterList", "Cancelar"), &d);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    form->addRow(buttons);
    // The button does not accept directly: with an invalid date the dialog stays open, shows the
    // error and goes back to the date, so an accepted answer has a valid one.
    QObject::connect(ok, &QPushButton::clicked, &d, [&d, data] {
        if (data->date().isValid()) {
            d.accept();
            return;
        }
        rz::ui::Messages::fieldError(&d, rz::ui::DateField::invalidMessage());
        data->setFocus();
    });
    QObject::connect(cancel, &QPushButton::clicked, &d, &QDialog::reject);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    DocumentInfo out;
    out.assunto = assunto->currentText().trimmed();
    out.data = data->date();
    out.hora = hora->value();
    out.contacto = contacto->text().trimmed();
    out.observ = observ->text().trimmed();
    return out;
}

ArchivePanel::ArchivePanel(ArchiveKind kind, RefTableScreen *screen, QObject *parent, bool buttonsBelow)
    : QObject(parent), kind_(kind), s_(screen)
{
    // The box is a child of the screen, not of this object, which is a plain QObject and cannot be
    // a widget's parent.
    box_ = new QGroupBox(QCoreApplication::translate("MasterList", "Anexação Documentos"), s_);
    // The cast gives both branches of the conditional a common type; two different layout pointers
    // would not compile.
    QBoxLayout *bl = buttonsBelow ? static_cast<QBoxLayout *>(new QVBoxLayout(box_)) : new QHBoxLayout(box_);
    docs_ = new Dataset(db::Club, this);
    // There is no record code yet, and the dataset is not opened here: the list stays unloaded
    // until refresh() runs.
    selectDocuments(*docs_, kind_, QVariant());
    // Rows are identified by the record's code and the document's DETAIL together.
    docs_->setRowKey({QStringLiteral("CODIGO"), QStringLiteral("DETAIL")});
    docsGrid_ = new QTableView(box_);
    docsGrid_->setObjectName(QStringLiteral("DBGrid2"));
    auto *model = new rz::ui::DatasetModel(docs_, docsGrid_);
    QList<rz::ui::DatasetModel::Column> cols{{QStringLiteral("ASSUNTO"), QCoreApplication::translate("MasterList", "Assunto")},
                                            {QStringLiteral("DATA"), QCoreApplication::translate("MasterList", "Data")},
                                            {QStringLiteral("HORA"), QCoreApplication::translate("MasterList", "Hora")}};
    if (kind_ != ArchiveKind::Article)   // articles' documents have no contact
        cols.append({QStringLiteral("CONTACTO"), QCoreApplication::translate("MasterList", "Contacto")});
    cols.append({QStringLiteral("OBSERV"), QCoreApplication::translate("MasterList", "Observações")});
    model->setColumns(cols);
    // The model has to be set before selectionModel() is used below, because setModel() installs a
    // new selection model and a connection to the earlier one would be lost.
    docsGrid_->setModel(model);
    docsGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    docsGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    docsGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    docsGrid_->setFocusPolicy(Qt::ClickFocus);
    rz::ui::fitColumns(docsGrid_);
    docsGrid_->setMaximumHeight(130);
    connect(docsGrid_, &QTableView::doubleClicked, this, &ArchivePanel::showDocument);
    // Keeps the dataset on the row chosen in the grid, since the actions read the document from
    // docs_ and not from the grid. docPath_ is only assigned further down, so nothing in between
    // may change the current row.
    connect(docsGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &cur) {
        if (cur.isValid())
            docs_->setCurrent(cur.row());
        docPath_->setText(docs_->current() >= 0 ? docs_->value(QStringLiteral("PATH")).toString() : QString());
    });
    auto *left = new QVBoxLayout;
    left->addWidget(docsGrid_);
    docPath_ = new QLabel(box_);
    docPath_->setObjectName(QStringLiteral("Label_Path"));
    left->addWidget(docPath_);
    bl->addLayout(left, 1);
    // Beside the list, one below the other; below it, two by two.
    auto *buttons = new QGridLayout;
    auto docButton = [this, buttons, buttonsBelow](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, box_);
        b->setObjectName(name);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        // The count before adding gives the position: the third button has n = 2, which is row 1,
        // column 0 in two columns, or row 2 in a single one.
        const int n = buttons->count();
        if (buttonsBelow)
            buttons->addWidget(b, n / 2, n % 2);
        else
            buttons->addWidget(b, n, 0);
        return b;
    };
    connect(docButton(QStringLiteral("BotAnexo"), QCoreApplication::translate("MasterList", "Anexar Documento")), &QPushButton::clicked, this, &ArchivePanel::addDocument);
    connect(docButton(QStringLiteral("BotAlterar"), QCoreApplication::translate("MasterList", "Alterar Parâmetros do Documento")), &QPushButton::clicked, this,
            &ArchivePanel::changeDocument);
    connect(docButton(QStringLiteral("BotDelAnexo"), QCoreApplication::translate("MasterList", "Eliminar Documento")), &QPushButton::clicked, this,
            &ArchivePanel::deleteDocument);
    connect(docButton(QStringLiteral("BotVisualizar"), QCoreApplication::translate("MasterList", "Visualizar Documento")), &QPushButton::clicked, this,
            &ArchivePanel::showDocument);
    // The first unused row takes the spare height, which keeps the buttons together at the top.
    buttons->setRowStretch(buttons->rowCount(), 1);
    bl->addLayout(buttons);
    if (buttonsBelow)
        bl->addStretch(1);
}

void ArchivePanel::refresh()
{
    // Does nothing when there is no dataset.
    if (!docs_)
        return;
    // Closed first, so that the new selection is read afresh by open() below.
    docs_->close();
    const int r = s_->dataset()->current();
    selectDocuments(*docs_, kind_, r >= 0 && s_->state() != RefTableScreen::State::Inserting
                                       ? s_->dataset()->value(r, QStringLiteral("CODIGO"))
                                       : (kind_ == ArchiveKind::Article ? QVariant(QString()) : QVariant(-1)));
    try {
        docs_->open();
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(s_, e.message);
    }
    // Set here as well as in the row-change handler, so the label does not keep the path of the
    // record shown before.
    docPath_->setText(docs_->current() >= 0 ? docs_->value(QStringLiteral("PATH")).toString() : QString());
}

void ArchivePanel::addDocument()
{
    Dataset *ds = s_->dataset();
    // A document needs a record to belong to, so nothing happens without a current row or while
    // the screen is inserting or editing.
    if (s_->state() != RefTableScreen::State::Browsing || ds->current() < 0)
        return;
    // Taken before the dialogs open, so the document goes to the record that was current when the
    // button was pressed.
    const QVariant code = ds->value(QStringLiteral("CODIGO"));
    // archiveFileAnswer, when set, replaces the file dialog; an empty name from either one ends
    // the action silently.
    const QString file = archiveFileAnswer
        ? archiveFileAnswer()
        : QFileDialog::getOpenFileName(s_, QCoreApplication::translate("MasterList", "Anexar Documento"), QString(),
                                       QStringLiteral("All Files (*.Pdf *.pdf *.Msg *.msg *.Avi *.avi *.Mpg *.mpg *.Wmv *.wmv *.Jpg "
                                                      "*.jpg *.Doc *.doc *.Xls *.xls *.Pps *.pps *.Cdr *.cdr);;* (*)"));
    if (file.isEmpty())
        return;
    QStringList subjects;
    // The subjects are only suggestions for the combo box. If reading them fails, the list stays
    // empty and the user can still type one.
    try {
        subjects = usedSubjects(kind_);
    } catch (const db::DbError &) {
    }
    // A new document starts with the session's working date, 9 as the hour and the last of the
    // subjects read.
    DocumentInfo start;
    start.data = session::DataTrabalho;
    start.hora = 9;
    start.assunto = subjects.isEmpty() ? QString() : subjects.last();
    const auto info = documentDialog(s_, start, subjects, kind_ != ArchiveKind::Article);
    if (!info) {
        rz::ui::Messages::fieldError(s_, QCoreApplication::translate("MasterList", "O Documento não vai ser Arquivado"));
        return;
    }
    // Failure is reported in the result and not by an exception caught here; the list is then left
    // as it was.
    const ArchiveResult r = archiveDocument(kind_, code, file, *info);
    if (!r.ok) {
        rz::ui::Messages::error(s_, r.error);
        return;
    }
    // The new row is in the list only after the reload, so locating it has to come second. DETAIL
    // alone is enough, as the list holds one record's documents.
    refresh();
    docs_->locate({QStringLiteral("DETAIL")}, {r.detail});
}

void ArchivePanel::changeDocument()
{
    if (!docs_ || docs_->current() < 0 || s_->state() != RefTableScreen::State::Browsing)
        return;
    DocumentInfo start;
    start.data = docs_->value(QStringLiteral("DATA")).toDate();
    // A value that does not convert straight to a date is tried as a date with time, keeping the
    // date part.
    if (!start.data.isValid())
        start.data = docs_->value(QStringLiteral("DATA")).toDateTime().date();
    // A NULL hour reads as 0, which the dialog raises to 1.
    start.hora = docs_->value(QStringLiteral("HORA")).toInt();
    start.assunto = docs_->value(QStringLiteral("ASSUNTO")).toString().trimmed();
    start.contacto = docs_->value(QStringLiteral("CONTACTO")).toString().trimmed();
    start.observ = docs_->value(QStringLiteral("OBSERV")).toString().trimmed();
    QStringList subjects;
    try {
        subjects = usedSubjects(kind_);
    } catch (const db::DbError &) {
    }
    const auto info = documentDialog(s_, start, subjects, kind_ != ArchiveKind::Article);
    if (!info)
        return;
    // Kept in a variable because refresh() closes and reloads the dataset, and the number is
    // needed afterwards to return to the same row.
    const int detail = docs_->value(QStringLiteral("DETAIL")).toInt();
    try {
        updateDocument(kind_, docs_->value(QStringLiteral("CODIGO")), detail, *info);
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(s_, e.message);
    }
    // Runs after a failed update too, so the list shows what the database holds and not what was
    // typed.
    refresh();
    docs_->locate({QStringLiteral("DETAIL")}, {detail});
}

void ArchivePanel::deleteDocument()
{
    if (!docs_ || docs_->current() < 0 || s_->state() != RefTableScreen::State::Browsing)
        return;
    // The question is asked with No as the answer for Enter, so a stray key press does not delete.
    if (!rz::ui::Messages::ask(s_, QCoreApplication::translate("RefTable", "Eliminação !!! Confirma ?"), rz::ui::Messages::Enter::No))
        return;
    try {
        // The qualified name is needed: inside this method a plain deleteDocument would find the
        // member itself, not the function of the namespace.
        const DeleteResult r = rz::commercial::deleteDocument(kind_, docs_->value(QStringLiteral("CODIGO")),
                                              docs_->value(QStringLiteral("DETAIL")).toInt());
        // A missing file is only a warning and the method still goes on to reload the list; a
        // database error is caught separately below.
        if (!r.fileFound)
            rz::ui::Messages::warning(s_, QCoreApplication::translate("MasterList", "Ficheiro : %1 ,não foi encontrado").arg(r.file));
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(s_, e.message);
    }
    refresh();
}

void ArchivePanel::showDocument()
{
    // There is no check of the screen's state here, so a document can also be viewed while the
    // record is being edited. Double-clicking a row arrives here too.
    if (!docs_ || docs_->current() < 0) {
        rz::ui::Messages::info(s_, QCoreApplication::translate("MasterList", "Seleccione 1º o Ficheiro que Deseja ..."));
        return;
    }
    // PATH is turned into a full file name according to the archive kind. An empty result or a
    // file that is not on disk gets the same message as having no row selected.
    const QString file = documentFile(kind_, docs_->value(QStringLiteral("PATH")).toString());
    if (file.isEmpty() || !QFileInfo::exists(file)) {
        rz::ui::Messages::info(s_, QCoreApplication::translate("MasterList", "Seleccione 1º o Ficheiro que Deseja ..."));
        return;
    }
    // The file exists at this point, so a failure here means the desktop could not open it.
    if (!rz::ui::Desktop::openFile(file))
        rz::ui::Messages::warning(s_, QCoreApplication::translate("MasterList", "Não foi possível abrir %1").arg(file));
}

} // namespace rz::commercial
