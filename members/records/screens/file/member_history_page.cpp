// The member file's change history: the page, its justifications and error marks, and the
// history of one field.
#include "member_history_page.h"
#include "member_file.h"
#include "member_file_parts.h"

#include "members/records/rules/file/member_file_reads.h"
#include "members/records/rules/file/member_history.h"
#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/readonly_grid.h"
#include "shell/screens/spreadsheet_export.h"
#include "shell/rules/form_codes.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace rz::members {

using namespace memberfile;

namespace {
// The columns of a history list, but its last.
QList<ui::DatasetModel::Column> historyColumns()
{
    // The language becomes part of a column name, so it is held to 0..2: a value of 5 reads
    // CAMPO_DESCRI_L2 and a negative one CAMPO_DESCRI_L0.
    const int lang = qBound(0, session::LinguaActiva, 2);
    return {{QStringLiteral("DATAHORA"), MemberHistoryPage::tr("Data/Hora")},
            {QStringLiteral("UTILIZADOR"), MemberHistoryPage::tr("Utilizador")},
            {QStringLiteral("TIPO"), MemberHistoryPage::tr("Tipo")},
            {QStringLiteral("CAMPO_DESCRI_L%1").arg(lang), MemberHistoryPage::tr("Alteração")},
            {QStringLiteral("OLDVALOR"), MemberHistoryPage::tr("Antes")},
            {QStringLiteral("NEWVALOR"), MemberHistoryPage::tr("Depois")},
            {QStringLiteral("JUSTIFICADO"), MemberHistoryPage::tr("Justif?")}};
}
} // namespace

// The page keeps references to the frame and the field registry, so both must outlive it. The
// dataset is made before the grid and the connections that use it; nothing is read until open() or
// reopenHistory() is called.
MemberHistoryPage::MemberHistoryPage(MemberFileFrame &frame, const Fields &fields, QWidget *parent)
    : QWidget(parent), frame_(frame), fields_(fields)
{
    QWidget *page = this;
    hist_ = filereads::historyDataset(this);
    auto *v = new QVBoxLayout(page);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("A partir de : "), page));
    dataHist_ = ui::makeDateField(page, "Edit_DataHist");
    top->addWidget(dataHist_);
    chkErros_ = new QCheckBox(tr("Filtrar erros?"), page);
    chkErros_->setObjectName(QStringLiteral("ChkErros"));
    chkErros_->setChecked(true);
    top->addWidget(chkErros_);
    top->addStretch();
    top->addWidget(new QLabel(tr("Tecla <F1>, Considerar erro"), page));
    v->addLayout(top);
    grid3_ = ui::makeReadOnlyGrid(page, QStringLiteral("DBGrid3"), hist_,
                                  historyColumns() << ui::DatasetModel::Column{QStringLiteral("JUSTERRO"), tr("J.Erro")});
    // The list's pop-up menu: the error mark (F1) and its removal (Delete) of the change on which
    // the list stands, offered while the member's history may be changed and a change is listed.
    if (!frame_.readOnly()) {
        const auto onRow = [this] { return hist_->current() >= 0; };
        ui::addPopupMenu(grid3_, {{tr("Considerar Erro"), [this] { markError(); }, QKeySequence(Qt::Key_F1),
                                   QStringLiteral("ProcConsiderarErro"), onRow},
                                  {tr("Eliminar Justificação de Erro"), [this] { clearError(); }, QKeySequence(Qt::Key_Delete),
                                   QStringLiteral("EliminarJustificaodeErro1"), onRow}});
    }
    v->addWidget(grid3_, 1);
    auto *j = new QHBoxLayout;
    j->addWidget(new QLabel(tr("Justificação : "), page));
    justif_ = new QLineEdit(page);
    justifData_ = new QLineEdit(page);
    justifUtil_ = new QLineEdit(page);
    // These three fields only display the justification of the current change; the currentChanged
    // handler below fills them, and changes go through the buttons.
    for (QLineEdit *e : {justif_, justifData_, justifUtil_}) {
        e->setReadOnly(true);
        j->addWidget(e);
    }
    v->addLayout(j);
    auto *b = new QHBoxLayout;
    auto *botJust = button(page, QStringLiteral("BotJustifica"), tr("Justificar Alteração"));
    auto *botAnular = button(page, QStringLiteral("BotAnularJustif"), tr("Anular Justificação"));
    auto *botExcel2 = button(page, QStringLiteral("BotExcel2"), tr("Exportar para Excel"));
    for (QPushButton *x : {botJust, botAnular, botExcel2})
        b->addWidget(x);
    b->addStretch();
    v->addLayout(b);
    // A consulting screen keeps the export, which writes nothing to the history, and loses the two
    // buttons that do.
    if (frame_.readOnly()) {
        botJust->hide();
        botAnular->hide();
    }
    connect(botJust, &QPushButton::clicked, this, &MemberHistoryPage::justifyChange);
    connect(botAnular, &QPushButton::clicked, this, &MemberHistoryPage::cancelJustification);
    connect(botExcel2, &QPushButton::clicked, this, &MemberHistoryPage::exportHistory);
    connect(chkErros_, &QCheckBox::toggled, this, &MemberHistoryPage::reopenHistory);
    // The history follows the date as it is typed; a field left without a date is refused.
    connect(dataHist_, &ui::DateField::dateChanged, this, [this](const QDate &d) {
        if (d.isValid())
            reopenHistory();
    });
    ui::refuseBlankWhenLeft(dataHist_);
    // The justification fields follow the current row. With no row they are emptied, so the text
    // of a change shown earlier does not stay beside an empty list.
    connect(hist_, &Dataset::currentChanged, this, [this] {
        const bool has = hist_->current() >= 0;
        justif_->setText(has ? hist_->value(QStringLiteral("JUSTIFICACAO")).toString() : QString());
        justifData_->setText(has ? hist_->value(QStringLiteral("DATAJUSTIFICACAO")).toString() : QString());
        justifUtil_->setText(has ? hist_->value(QStringLiteral("UTILJUSTIFICACAO")).toString() : QString());
    });
}

// Starts the list 365 days before the working date: a working date of 10 March 2025 gives 10 March
// 2024.
void MemberHistoryPage::open()
{
    // Without the blocker, setting the date would also fire the dateChanged handler and read the
    // history twice. The explicit call below reads it once, even when the date set equals the one
    // already there.
    QSignalBlocker b(dataHist_);
    dataHist_->setDate(workingDate().addDays(-365));
    reopenHistory();
}

void MemberHistoryPage::close()
{
    hist_->close();
}

void MemberHistoryPage::reopenHistory()
{
    try {
        // The condition covers both tests before the "?": a consulting screen with SocioConsulta
        // at 120 lists member 120, while one with 0 there, or a screen that can edit, lists the
        // frame's current member.
        filereads::openHistory(*hist_, frame_.readOnly() && session::SocioConsulta ? session::SocioConsulta : frame_.currentMember(),
                               dataHist_->date(), chkErros_->isChecked());
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

namespace {
// Collects the four values by which MemberHistory finds a change. It reads the dataset's current
// row, so callers first make sure that current() is not negative.
HistoryRow historyRow(Dataset *h)
{
    return {h->value(QStringLiteral("CODIGO")).toInt(), h->value(QStringLiteral("DATA")).toString(),
            h->value(QStringLiteral("DETAIL")).toInt(), h->value(QStringLiteral("TIPO")).toString()};
}
} // namespace

// Asks for a justification text and stores it for the current change with the user and the time.
// Nothing happens on a consulting screen or with no change selected; a database error is shown and
// goes no further.
void MemberHistoryPage::justifyChange()
{
    if (frame_.readOnly() || hist_->current() < 0)
        return;
    // The key is taken before the question is put, so the answer applies to the change that was
    // current when the button was pressed.
    const HistoryRow row = historyRow(hist_);
    try {
        const QStringList offered = MemberHistory::memberFields().justificationTexts(db::club());
        std::optional<QString> t;
        // When justifyAnswer is set it replaces the dialog: it receives the same texts and returns
        // the one chosen, or no value to cancel.
        if (MemberFileScreen::justifyAnswer) {
            t = MemberFileScreen::justifyAnswer(offered);
        } else {
            bool ok = false;
            // The last text offered is preselected: four texts give index 3, and qMax keeps the
            // index at 0 for an empty list. The box is editable, so a text outside the list is
            // accepted too.
            const QString s = QInputDialog::getItem(this, tr("Justificação"), tr("Justificação"), offered,
                                                    qMax(0, int(offered.size()) - 1), true, &ok);
            if (ok)
                t = s;
        }
        // Only a cancelled question stops here. An empty text that was confirmed is still an
        // answer and goes on to be stored.
        if (!t)
            return;
        // A change no longer found gives a beep instead of a message. The refresh below runs in
        // both cases, so the list shows what is stored now.
        if (MemberHistory::justify(db::club(), row, *t, session::UtilActual, QDateTime::currentDateTime())
            == MemberHistory::Outcome::NotFound)
            ui::Messages::beep();
        hist_->refresh();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

// Withdraws the justification of the current change without asking first. The outcome is handled
// as in justifyChange: a beep when the change is not found, then a refresh.
void MemberHistoryPage::cancelJustification()
{
    if (frame_.readOnly() || hist_->current() < 0)
        return;
    try {
        if (MemberHistory::cancelJustification(db::club(), historyRow(hist_)) == MemberHistory::Outcome::NotFound)
            ui::Messages::beep();
        hist_->refresh();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

// Marks the current change as an error. The guard repeats the menu's own conditions because the
// method is public and can be called without the menu.
void MemberHistoryPage::markError()
{
    if (frame_.readOnly() || hist_->current() < 0)
        return;
    try {
        if (MemberHistory::markError(db::club(), historyRow(hist_)) == MemberHistory::Outcome::NotFound)
            ui::Messages::beep();
        // Reading the list again matters here: with the error filter on, the mark can decide
        // whether the change is still listed.
        hist_->refresh();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

// The counterpart of markError, with the same guard and the same beep and refresh. A change that
// the filter leaves out has to be listed first, since the method works on the current row.
void MemberHistoryPage::clearError()
{
    if (frame_.readOnly() || hist_->current() < 0)
        return;
    try {
        if (MemberHistory::clearError(db::club(), historyRow(hist_)) == MemberHistory::Outcome::NotFound)
            ui::Messages::beep();
        hist_->refresh();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void MemberHistoryPage::exportHistory()
{
    // Exports the grid as it is listed now. The title takes the name from the Edit_NomeSocio
    // field, which must have been made by then, because the registry returns a null pointer for an
    // unknown name.
    shell::ExportGridToSpreadsheet(grid3_, session::NomeEmpresa,
                                   tr("Sócio : ") + fields_[QStringLiteral("Edit_NomeSocio")]->text(),
                                   tr("Histórico de Alterações"));
}

// The history of one field (TFACF1050A): from a date typed, in a dialog of its own.
void MemberHistoryPage::showFieldHistory(QWidget *parent, int codigo, const QString &tipo, int field, const QString &apelido)
{
    // The dialog lives on the stack and runs inside this call. The lambdas below take locals by
    // reference, so replacing exec() with a show() that returns at once would leave them pointing
    // at variables that are gone.
    ui::Screen dlg(parent);
    dlg.setObjectName(QLatin1String(forms::memberFieldHistory));
    dlg.setWindowTitle(tr("Registo histórico de alterações"));
    dlg.resize(900, 420);
    auto *v = new QVBoxLayout(&dlg);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("A partir de : "), &dlg));
    ui::DateField *from = ui::makeDateField(&dlg, QStringLiteral("Edit_DataHist"), workingDate().addDays(-365));
    top->addWidget(from);
    top->addStretch();
    v->addLayout(top);
    const std::unique_ptr<Dataset> owned = filereads::fieldHistoryDataset(codigo, tipo, field);
    Dataset &rows = *owned;
    QTableView *grid = ui::makeReadOnlyGrid(&dlg, QStringLiteral("DBGrid3"), &rows,
                                            historyColumns() << ui::DatasetModel::Column{QStringLiteral("JUSTIFICACAO"),
                                                                                         tr("Justificação : ")});
    v->addWidget(grid, 1);
    // Used both for the first read and after a date change; an error is shown over the dialog,
    // which stays open.
    const auto reopen = [&] {
        try {
            filereads::openFieldHistory(rows, from->date());
        } catch (const db::DbError &e) {
            ui::Messages::error(&dlg, e.message);
        }
    };
    // An incomplete date is ignored, so the list keeps the rows of the last valid one while the
    // clerk types.
    QObject::connect(from, &ui::DateField::dateChanged, &dlg, [&](const QDate &d) {
        if (d.isValid())
            reopen();
    });
    // An empty string means that the date is accepted; otherwise the field's own message for an
    // invalid date is returned.
    dlg.addFieldCheck(from, [from] { return from->date().isValid() ? QString() : ui::DateField::invalidMessage(); });
    // The starting date was given when the field was made, before dateChanged was connected, so
    // the first read has to be asked for.
    reopen();
    auto *b = new QHBoxLayout;
    auto *excel = button(&dlg, QStringLiteral("BotExcel"), tr("Exportar para Excel"));
    auto *close = button(&dlg, QStringLiteral("BitTerminar"), tr("&Terminar"));
    b->addStretch();
    b->addWidget(excel);
    b->addWidget(close);
    v->addLayout(b);
    QObject::connect(excel, &QPushButton::clicked, &dlg, [&] {
        shell::ExportGridToSpreadsheet(grid, session::NomeEmpresa, tr("Sócio : ") + apelido, tr("Histórico de Alterações"));
    });
    QObject::connect(close, &QPushButton::clicked, &dlg, &QDialog::accept);
    // When fieldHistoryShown is set, it receives the rows already read and the dialog is not run.
    if (MemberFileScreen::fieldHistoryShown)
        MemberFileScreen::fieldHistoryShown(rows);
    else
        dlg.exec();
}

} // namespace rz::members
