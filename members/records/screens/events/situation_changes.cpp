/*
 * Shows a member above the family rows of his account and applies one of three changes of
 * situation to the row the grid stands on. openSocios reloads both datasets for the same member
 * number, and showRow then repaints the photograph and the stored reasons. The actions check the
 * row, obtain a date and a confirmation, hand the work to SituationChanges and reload. pending_
 * joins two presses of the child's change: the first may come back asking for a reason, the second
 * sends it. While it is set, moving in the grid leaves the typed lines alone.
 */
#include "situation_changes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "members/tables/screens/member_photo.h"
#include "members/records/rules/events/events.h"
#include "members/records/rules/events/situations.h"
#include "platform/core/dataset.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "platform/ui/readonly_grid.h"

namespace rz::members {

SituationChangesScreen::SituationChangesScreen(int codigo, QWidget *parent) : rz::ui::Screen(parent), codigo_(codigo)
{
    setObjectName(QString::fromLatin1(formCode));
    socio_ = new Dataset(db::Club, this);
    socio_->setSql(SituationChanges::memberSql());
    socio_->setRowKey({QStringLiteral("CODIGO")});
    det_ = new Dataset(db::Club, this);
    det_->setSql(SituationChanges::familySql());
    // Family rows share the member's CODIGO, so a row is told apart by TIPO and DETAIL too;
    // openSocios uses this pair to return to a row after a reload.
    det_->setRowKey({QStringLiteral("CODIGO"), QStringLiteral("TIPO"), QStringLiteral("DETAIL")});

    auto *top = new QVBoxLayout(this);
    grid1_ = ui::makeReadOnlyGrid(this, QStringLiteral("DBGrid1"), socio_,
                            {{QStringLiteral("CODIGO"), tr("Sócio Nº")},
                             {QStringLiteral("NOMESOCIO"), tr("Nome do Sócio")},
                             {QStringLiteral("CODPOSTAL"), tr("Cód.Postal")},
                             {QStringLiteral("TELEFONE"), tr("Telefone")},
                             {QStringLiteral("TELEMOVEL"), tr("Telemóvel")},
                             {QStringLiteral("CATEGORIA"), tr("Categoria")},
                             {QStringLiteral("DATAADMISSAO"), tr("Dt.Admissão")},
                             {QStringLiteral("MODOADMISSAO"), tr("Modo Admissão")}});
    grid1_->setMaximumHeight(60);
    top->addWidget(grid1_);
    auto *mid = new QHBoxLayout;
    auto *family = new QGroupBox(tr("A g r e g a d o  F a m i l i a r"), this);
    auto *fl = new QVBoxLayout(family);
    grid2_ = ui::makeReadOnlyGrid(family, QStringLiteral("DBGrid2"), det_,
                            {{QStringLiteral("TIPO"), tr("TP")},
                             {QStringLiteral("DETAIL"), tr("S")},
                             {QStringLiteral("NOME"), tr("Nome")},
                             {QStringLiteral("SEXO"), tr("Sexo")},
                             {QStringLiteral("DATANASC"), tr("Data.Nasc.")},
                             {QStringLiteral("SITUACAO"), tr("Sit.")},
                             {QStringLiteral("PROFISSAO"), tr("Profissão")},
                             {QStringLiteral("TELEMOVEL"), tr("Telemóvel")},
                             {QStringLiteral("ACTIVO"), tr("Activo")}});
    fl->addWidget(grid2_);
    mid->addWidget(family, 3);
    auto *photoBox = new QGroupBox(tr("Fotografia"), this);
    auto *pl = new QVBoxLayout(photoBox);
    photo_ = new QLabel(photoBox);
    photo_->setObjectName(QStringLiteral("ImageSocio"));
    photo_->setFixedSize(140, 170);
    pl->addWidget(photo_);
    mid->addWidget(photoBox);
    top->addLayout(mid, 1);

    auto *form = new QGridLayout;
    form->addWidget(new QLabel(tr("Data Alteração : "), this), 0, 0);
    datSit_ = new QLineEdit(this);
    datSit_->setObjectName(QStringLiteral("Edit_DatSit"));
    datSit_->setInputMask(QStringLiteral("99/99/9999;_"));
    datSit_->setMaximumWidth(110);
    form->addWidget(datSit_, 0, 1);
    form->addWidget(new QLabel(tr("Justificação para a alteração  "), this), 1, 0);
    for (int i = 0; i < 4; ++i) {
        justif_[i] = new QLineEdit(this);
        // Edit_Justif1 to Edit_Justif4 pair with the columns SIT_JUSTIF1 to SIT_JUSTIF4 that
        // showRow reads, so index 0 goes with number 1 in both places.
        justif_[i]->setObjectName(QStringLiteral("Edit_Justif%1").arg(i + 1));
        justif_[i]->setMaxLength(50);
        form->addWidget(justif_[i], 1 + i, 1, 1, 3);
    }
    top->addLayout(form);
    auto *buttons = new QHBoxLayout;
    auto button = [this, buttons](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    auto *botDeath = button("BotFalecimento", tr("Falecimento Sócio"));
    auto *botChild = button("BotFilhos", tr("Filho atingiu Idade Limite"));
    auto *botReadmit = button("BotReadmissao", tr("Readmissão de sócio"));
    botJustif_ = button("BotJustif", tr("Gravar"));
    buttons->addStretch();
    auto *close = button("BitTerminar", tr("Terminar"));
    close->setToolTip(tr("Écran Inicial"));
    Screen::skipChecksOnFocus(close);
    top->addLayout(buttons);
    connect(botDeath, &QPushButton::clicked, this, &SituationChangesScreen::death);
    connect(botChild, &QPushButton::clicked, this, &SituationChangesScreen::childToMember);
    // "Gravar" runs the same method as the child button; childToMember tells the two passes apart
    // by pending_, not by the button pressed.
    connect(botJustif_, &QPushButton::clicked, this, &SituationChangesScreen::childToMember);
    connect(botReadmit, &QPushButton::clicked, this, &SituationChangesScreen::readmission);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(det_, &Dataset::currentChanged, this, [this] { showRow(); });
    resize(900, 560);
}

SituationChangesScreen::~SituationChangesScreen() = default;

void SituationChangesScreen::setLanguage()
{
    setWindowTitle(tr("Alteração de Situação"));
}

void SituationChangesScreen::openDatasets()
{
    botJustif_->setEnabled(false);
    pending_ = false;
    openSocios();
    // Has to follow openSocios, which ends in showRow and so fills in the stored reasons of the
    // current row. Blanking them afterwards opens the form with empty lines until the grid moves
    // to a row.
    clearJustification();
    // The session's working date is proposed; today's date stands in when the session has none.
    const QDate working = session::DataTrabalho.isValid() ? session::DataTrabalho : QDate::currentDate();
    datSit_->setText(formatData(working));
    datSit_->setFocus();
}

// Reloads both grids for codigo_ and, when a type is given, puts the family grid back on that row;
// with an empty type no row is looked for. A database error is shown and showRow still runs, so
// the photograph and reasons follow whatever the dataset then holds.
void SituationChangesScreen::openSocios(const QString &tipo, int detail)
{
    try {
        socio_->close();
        socio_->setParam(QStringLiteral(":WSOCIONRO"), codigo_);
        socio_->open();
        det_->close();
        det_->setParam(QStringLiteral(":WSOCIONRO"), codigo_);
        det_->open();
        if (!tipo.isEmpty())
            det_->locate({QStringLiteral("TIPO"), QStringLiteral("DETAIL")}, {tipo, detail});
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    showRow();
}

void SituationChangesScreen::showRow()
{
    photo_->clear();
    const bool has = det_->current() >= 0;
    if (has)
        showMemberPhoto(photo_, det_->value(QStringLiteral("FOTO")).toString());
    // A reason is being typed for the child's change: overwriting or disabling the lines now would
    // lose it.
    if (pending_)
        return;
    // The row's stored justification, in red when there is one.
    for (int i = 0; i < 4; ++i) {
        const QString t = has ? det_->value(QStringLiteral("SIT_JUSTIF%1").arg(i + 1)).toString().trimmed() : QString();
        justif_[i]->setText(t);
        justif_[i]->setStyleSheet(t.isEmpty() ? QString() : QStringLiteral("color: red"));
        justif_[i]->setEnabled(false);
    }
}

void SituationChangesScreen::clearJustification()
{
    for (QLineEdit *e : justif_) {
        e->clear();
        e->setStyleSheet(QString());
        e->setEnabled(false);
    }
}

// Hands back true with the parsed date, or shows the message of SituationChanges::checkDate and
// puts the cursor back in the field. Callers must stop on false, as the date is then not to be
// used.
bool SituationChangesScreen::readDate(QDate *date)
{
    const QString message = SituationChanges::checkDate(datSit_->text(), date);
    if (message.isEmpty())
        return true;
    ui::Messages::fieldError(this, message);
    if (!blankDate(datSit_->text()))
        datSit_->clear();
    datSit_->setFocus();
    return false;
}

// A reason half entered for a child's change is dropped first, so a later press of the child
// button starts from its first pass. The refusal depends on the row's type and comes before the
// question, so the user isn't asked to confirm a change that would be turned down.
void SituationChangesScreen::death()
{
    botJustif_->setEnabled(false);
    pending_ = false;
    clearJustification();
    if (det_->current() < 0)
        return;
    const QString tipo = det_->value(QStringLiteral("TIPO")).toString().trimmed();
    const QString refusal = SituationChanges::refuseDeath(tipo);
    if (!refusal.isEmpty()) {
        ui::Messages::fieldError(this, refusal);
        return;
    }
    if (!ui::Messages::ask(this, tr("Confirma nova situação?"), ui::Messages::Enter::Yes))
        return;
    QDate date;
    if (!readDate(&date))
        return;
    try {
        const auto r = SituationChanges::death(db::club(), codigo_, tipo, date, WorkContext::fromSession(db::club()));
        if (!r.ok)
            ui::Messages::fieldError(this, r.message);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    // Runs after success, refusal and database error alike, so the grids show what is stored; the
    // cursor goes to row S 1 instead of the row chosen before.
    openSocios(QStringLiteral("S"), 1);
    grid2_->setFocus();
}

// Works in up to two passes. In the first the row must be of type F, the user confirms, and
// `lines` goes out empty. If the rule answers needsJustification, pending_ is set and the four
// lines and "Gravar" open. In the second the type check and the question are skipped, and four
// entries go out with the date, blank ones included. Success ends the wait and shows the new
// member's number.
void SituationChangesScreen::childToMember()
{
    botJustif_->setEnabled(false);
    if (det_->current() < 0)
        return;
    const QString tipo = det_->value(QStringLiteral("TIPO")).toString().trimmed();
    const int detail = det_->value(QStringLiteral("DETAIL")).toInt();
    QDate date;
    QStringList lines;
    if (!pending_) {
        if (tipo != QLatin1String("F")) {
            ui::Messages::fieldError(this, tr("Este procedimento apenas se aplica a filhos de sócios ..."));
            return;
        }
        if (!ui::Messages::ask(this, tr("Confirma passagem de filho a sócio ?"), ui::Messages::Enter::Yes))
            return;
        if (!readDate(&date))
            return;
        clearJustification();
    } else {
        if (!readDate(&date)) {
            // It was switched off at the top of the method; without this the user could correct
            // the date but not press "Gravar" again.
            botJustif_->setEnabled(true);
            return;
        }
        for (QLineEdit *e : justif_)
            lines << e->text();
    }
    try {
        const auto r = SituationChanges::childToMember(db::club(), codigo_, tipo, detail, date, lines, WorkContext::fromSession(db::club()));
        if (!r.ok) {
            ui::Messages::fieldError(this, r.message);
            if (r.needsJustification) {
                // The user types why and presses "Gravar".
                pending_ = true;
                for (QLineEdit *e : justif_) {
                    e->setEnabled(true);
                    e->setStyleSheet(QString());
                }
                botJustif_->setEnabled(true);
                // Has to follow the loop above: a disabled field doesn't take the focus.
                justif_[0]->setFocus();
            }
            return;
        }
        // Must be cleared before openSocios, or showRow would return early and leave the typed
        // reason on screen, still open for entry.
        pending_ = false;
        ui::Messages::info(this, tr("Novo sócio nº %1").arg(r.newMember));
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return;
    }
    openSocios(tipo, detail);
    grid2_->setFocus();
}

// Needs both the type and the situation of the row, since refuseReadmission judges them together.
// Unlike in death, the date is read before the question, so a wrong date ends the action without a
// confirmation being asked.
void SituationChangesScreen::readmission()
{
    botJustif_->setEnabled(false);
    pending_ = false;
    clearJustification();
    if (det_->current() < 0)
        return;
    const QString tipo = det_->value(QStringLiteral("TIPO")).toString().trimmed();
    const QString situacao = det_->value(QStringLiteral("SITUACAO")).toString().trimmed();
    const QString refusal = SituationChanges::refuseReadmission(tipo, situacao);
    if (!refusal.isEmpty()) {
        ui::Messages::fieldError(this, refusal);
        return;
    }
    QDate date;
    if (!readDate(&date))
        return;
    if (!ui::Messages::ask(this, tr("Confirma Readmissão de sócio ?"), ui::Messages::Enter::Yes))
        return;
    try {
        const auto r = SituationChanges::readmit(db::club(), codigo_, tipo, situacao, date, WorkContext::fromSession(db::club()));
        if (!r.ok)
            ui::Messages::fieldError(this, r.message);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    // DETAIL is read while the old rows are still loaded, since arguments are evaluated before the
    // call, so the reload can return to the same row.
    openSocios(tipo, det_->value(QStringLiteral("DETAIL")).toInt());
    grid2_->setFocus();
}

} // namespace rz::members
