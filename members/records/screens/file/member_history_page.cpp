// The member file's change history: the page, its justifications and error marks, and the
// history of one field.
#include "member_file.h"
#include "member_file_parts.h"

#include "members/records/rules/file/member_file_reads.h"
#include "members/records/rules/file/member_history.h"
#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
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

void MemberFileScreen::buildHistory(QWidget *page)
{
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
    const int lang = qBound(0, session::LinguaActiva, 2);
    const QString descri = QStringLiteral("CAMPO_DESCRI_L%1").arg(lang);
    grid3_ = ui::makeReadOnlyGrid(page, QStringLiteral("DBGrid3"), hist_,
                      {{QStringLiteral("DATAHORA"), tr("Data/Hora")},
                       {QStringLiteral("UTILIZADOR"), tr("Utilizador")},
                       {QStringLiteral("TIPO"), tr("Tipo")},
                       {descri, tr("Alteração")},
                       {QStringLiteral("OLDVALOR"), tr("Antes")},
                       {QStringLiteral("NEWVALOR"), tr("Depois")},
                       {QStringLiteral("JUSTIFICADO"), tr("Justif?")},
                       {QStringLiteral("JUSTERRO"), tr("J.Erro")}});
    grid3_->installEventFilter(this);
    v->addWidget(grid3_, 1);
    auto *j = new QHBoxLayout;
    j->addWidget(new QLabel(tr("Justificação : "), page));
    justif_ = new QLineEdit(page);
    justifData_ = new QLineEdit(page);
    justifUtil_ = new QLineEdit(page);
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
    if (readOnly_) {
        botJust->hide();
        botAnular->hide();
    }
    connect(botJust, &QPushButton::clicked, this, &MemberFileScreen::justifyChange);
    connect(botAnular, &QPushButton::clicked, this, &MemberFileScreen::cancelJustification);
    connect(botExcel2, &QPushButton::clicked, this, &MemberFileScreen::exportHistory);
    connect(chkErros_, &QCheckBox::toggled, this, &MemberFileScreen::reopenHistory);
    // The history follows the date as it is typed; a field left without a date is refused.
    connect(dataHist_, &ui::DateField::dateChanged, this, [this](const QDate &d) {
        if (d.isValid())
            reopenHistory();
    });
    ui::refuseBlankWhenLeft(dataHist_);
}

void MemberFileScreen::reopenHistory()
{
    try {
        filereads::openHistory(*hist_, readOnly_ && session::SocioConsulta ? session::SocioConsulta : currentMember(),
                               dataHist_->date(), chkErros_->isChecked());
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

namespace {
HistoryRow historyRow(Dataset *h)
{
    return {h->value(QStringLiteral("CODIGO")).toInt(), h->value(QStringLiteral("DATA")).toString(),
            h->value(QStringLiteral("DETAIL")).toInt(), h->value(QStringLiteral("TIPO")).toString()};
}
} // namespace

void MemberFileScreen::justifyChange()
{
    if (readOnly_ || hist_->current() < 0)
        return;
    const HistoryRow row = historyRow(hist_);
    try {
        const QStringList offered = MemberHistory::memberFields().justificationTexts(db::club());
        std::optional<QString> t;
        if (justifyAnswer) {
            t = justifyAnswer(offered);
        } else {
            bool ok = false;
            const QString s = QInputDialog::getItem(this, tr("Justificação"), tr("Justificação"), offered,
                                                    qMax(0, int(offered.size()) - 1), true, &ok);
            if (ok)
                t = s;
        }
        if (!t)
            return;
        if (MemberHistory::justify(db::club(), row, *t, session::UtilActual, QDateTime::currentDateTime())
            == MemberHistory::Outcome::NotFound)
            ui::Messages::beep();
        hist_->refresh();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void MemberFileScreen::cancelJustification()
{
    if (readOnly_ || hist_->current() < 0)
        return;
    try {
        if (MemberHistory::cancelJustification(db::club(), historyRow(hist_)) == MemberHistory::Outcome::NotFound)
            ui::Messages::beep();
        hist_->refresh();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void MemberFileScreen::markError()
{
    if (readOnly_ || hist_->current() < 0)
        return;
    try {
        if (MemberHistory::markError(db::club(), historyRow(hist_)) == MemberHistory::Outcome::NotFound)
            ui::Messages::beep();
        hist_->refresh();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void MemberFileScreen::clearError()
{
    if (readOnly_ || hist_->current() < 0)
        return;
    try {
        if (MemberHistory::clearError(db::club(), historyRow(hist_)) == MemberHistory::Outcome::NotFound)
            ui::Messages::beep();
        hist_->refresh();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void MemberFileScreen::exportHistory()
{
    shell::ExportGridToSpreadsheet(grid3_, session::NomeEmpresa,
                                   tr("Sócio : ") + edits_.value(QStringLiteral("Edit_NomeSocio"))->text(),
                                   tr("Histórico de Alterações"));
}

// The history of one field (TFACF1050A): the last numbered field that had the focus, from a
// date typed, in a dialog of its own.
void MemberFileScreen::fieldHistory()
{
    const int page = nb_->currentIndex();
    if ((page != 0 && page != 1) || histField_ < 1 || histField_ > 33 || currentMember() == 0)
        return;
    const QString tipo = MemberHistory::fieldTipo(histField_, rowTipo(), rowDetail());
    ui::Screen dlg(this);
    dlg.setObjectName(QLatin1String(forms::memberFieldHistory));
    dlg.setWindowTitle(tr("Registo histórico de alterações"));
    dlg.resize(900, 420);
    auto *v = new QVBoxLayout(&dlg);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("A partir de : "), &dlg));
    const QDate working = session::DataTrabalho.isValid() ? session::DataTrabalho : QDate::currentDate();
    ui::DateField *from = ui::makeDateField(&dlg, QStringLiteral("Edit_DataHist"), working.addDays(-365));
    top->addWidget(from);
    top->addStretch();
    v->addLayout(top);
    const std::unique_ptr<Dataset> owned = filereads::fieldHistoryDataset(currentMember(), tipo, histField_);
    Dataset &rows = *owned;
    const int lang = qBound(0, session::LinguaActiva, 2);
    QTableView *grid = ui::makeReadOnlyGrid(&dlg, QStringLiteral("DBGrid3"), &rows,
                                {{QStringLiteral("DATAHORA"), tr("Data/Hora")},
                                 {QStringLiteral("UTILIZADOR"), tr("Utilizador")},
                                 {QStringLiteral("TIPO"), tr("Tipo")},
                                 {QStringLiteral("CAMPO_DESCRI_L%1").arg(lang), tr("Alteração")},
                                 {QStringLiteral("OLDVALOR"), tr("Antes")},
                                 {QStringLiteral("NEWVALOR"), tr("Depois")},
                                 {QStringLiteral("JUSTIFICADO"), tr("Justif?")},
                                 {QStringLiteral("JUSTIFICACAO"), tr("Justificação : ")}});
    v->addWidget(grid, 1);
    const auto reopen = [&] {
        try {
            filereads::openFieldHistory(rows, from->date());
        } catch (const db::DbError &e) {
            ui::Messages::error(&dlg, e.message);
        }
    };
    QObject::connect(from, &ui::DateField::dateChanged, &dlg, [&](const QDate &d) {
        if (d.isValid())
            reopen();
    });
    dlg.addFieldCheck(from, [from] { return from->date().isValid() ? QString() : ui::DateField::invalidMessage(); });
    reopen();
    auto *b = new QHBoxLayout;
    auto *excel = button(&dlg, QStringLiteral("BotExcel"), tr("Exportar para Excel"));
    auto *close = button(&dlg, QStringLiteral("BitTerminar"), tr("&Terminar"));
    b->addStretch();
    b->addWidget(excel);
    b->addWidget(close);
    v->addLayout(b);
    const QString apelido = edits_.value(QStringLiteral("Edit_ApelidoFamiliar"))->text();
    QObject::connect(excel, &QPushButton::clicked, &dlg, [&] {
        shell::ExportGridToSpreadsheet(grid, session::NomeEmpresa, tr("Sócio : ") + apelido, tr("Histórico de Alterações"));
    });
    QObject::connect(close, &QPushButton::clicked, &dlg, &QDialog::accept);
    if (fieldHistoryShown)
        fieldHistoryShown(rows);
    else
        dlg.exec();
}

} // namespace rz::members
