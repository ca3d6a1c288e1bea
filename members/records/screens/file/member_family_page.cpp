// The member file's family page: the family rows, their edit, save and delete, the age-dependent
// fields and the row's photo.
#include "member_family_page.h"
#include "family_grid.h"
#include "member_file.h"
#include "member_file_checks.h"
#include "member_file_parts.h"

#include "members/records/rules/file/family_rows.h"
#include "members/records/rules/file/family_rules.h"
#include "members/records/rules/file/member_file_reads.h"
#include "members/records/screens/events/mandates.h"
#include "members/records/screens/events/member_cards.h"
#include "members/records/screens/events/situation_changes.h"
#include "members/tables/rules/archive.h"
#include "members/tables/screens/member_photo.h"
#include "members/tables/screens/table_forms.h"
#include "platform/core/dataset.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "platform/ui/readonly_grid.h"
#include "platform/ui/type_ahead.h"
#include "shell/screens/command_registry.h"
#include "shell/screens/mail_link.h"
#include "shell/screens/spreadsheet_export.h"
#include "shell/rules/form_codes.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace rz::members {

using namespace memberfile;

// The order of the calls matters. The dataset must exist before the grid that shows it, and
// buildRecord has to make the fields and labels before addChecks attaches checks to them by name.
// The frame, the fields and the checks are held by reference, so they must outlive the page.
MemberFamilyPage::MemberFamilyPage(MemberFileFrame &frame, Fields &fields, FieldChecks &checks, QWidget *parent)
    : QWidget(parent), frame_(frame), fields_(fields), checks_(checks)
{
    QWidget *page = this;
    det_ = filereads::familyDataset(this);
    auto *v = new QVBoxLayout(page);
    grid2_ = MemberFamilyGrid::make(page, QStringLiteral("DBGrid2"), det_);
    grid2_->setMaximumHeight(170);
    v->addWidget(grid2_);
    buildRecord(page, v);
    buildButtons(page, v);
    // While a new row is being typed, a move in the dataset must not reach showRow, which would
    // write the current row's values over what was typed.
    connect(det_, &Dataset::currentChanged, this, [this] { if (!rowInserting_) showRow(); });
    addChecks();
}

// The field is registered in the shared fields_ under its name, and that name is how the rest of
// the page finds it again. Renaming one means changing showRow, rowValues and the checks with it.
QLineEdit *MemberFamilyPage::edit(const QString &name, int maxLength)
{
    return fields_.make(this, name, maxLength);
}

// Labels are fetched back with labels_.value(name) and used at once. QHash gives a null pointer
// for an unknown key, so a name has to be made here before showRow or a check asks for it.
QLabel *MemberFamilyPage::label(const QString &name)
{
    auto *l = new QLabel(this);
    l->setObjectName(name);
    labels_.insert(name, l);
    return l;
}

void MemberFamilyPage::buildRecord(QWidget *page, QBoxLayout *into)
{
    auto *h = new QHBoxLayout;
    into->addLayout(h, 1);
    auto *form = new QGridLayout;
    h->addLayout(form, 3);
    int r = 0;
    // Each call fills one line of the grid, with a caption and widget in columns 0 and 1 and, when
    // w2 is given, a second pair in columns 2 and 3. The counter r is captured by reference, so
    // the order of the calls is the order on screen.
    const auto row = [&](const QString &c1, QWidget *w1, const QString &c2 = {}, QWidget *w2 = nullptr) {
        form->addWidget(new QLabel(c1, page), r, 0);
        form->addWidget(w1, r, 1);
        if (w2) {
            form->addWidget(new QLabel(c2, page), r, 2);
            form->addWidget(w2, r, 3);
        }
        ++r;
    };
    // The type combo is not made through fields_, so the event filter is installed on it by hand
    // and the loops over fields_.all() do not govern it. Insert, cancel and save switch it on and
    // off themselves.
    sitTipo_ = new QComboBox(page);
    sitTipo_->setObjectName(QStringLiteral("Edit_SitTipo"));
    sitTipo_->addItems({QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("F")});
    sitTipo_->setEditable(true);
    sitTipo_->setEnabled(false);
    sitTipo_->installEventFilter(fields_.filter());
    // This field shows the row's DETAIL number. It is never typed: showRow fills it from the
    // stored row, and the type check fills it on a new one.
    auto *ord = edit(QStringLiteral("Edit_SitTipo2"));
    ord->setReadOnly(true);
    ord->setFocusPolicy(Qt::NoFocus);
    row(tr("Tipo : "), sitTipo_, QString(), ord);
    row(tr("Nome : "), edit(QStringLiteral("Edit_SitNome"), 70));
    // The four date fields are made ahead of the layout so that they share the mask, and the row
    // calls below place them by looking them up in fields_.
    for (const char *d : {"Edit_SitDataNasc", "Edit_SitDataSit", "Edit_Sit_DtLimite", "Edit_DtAdm"})
        edit(QString::fromLatin1(d))->setInputMask(QStringLiteral("99/99/9999;_"));
    labelIdade_ = label(QStringLiteral("Label_Idade"));
    row(tr("Data Nascim. : "), fields_[QStringLiteral("Edit_SitDataNasc")], QString(), labelIdade_);
    row(tr("Profissão : "), edit(QStringLiteral("Edit_SitProfissao"), 30), tr("Telemóvel : "), edit(QStringLiteral("Edit_SitTelemovel"), 20));
    // The row's address with its mail link beside it.
    auto *email = new QWidget(page);
    auto *emailRow = new QHBoxLayout(email);
    emailRow->setContentsMargins(0, 0, 0, 0);
    emailRow->addWidget(edit(QStringLiteral("Edit_SitEMail"), 70), 1);
    mailAgregado_ = mailLink(email, QStringLiteral("MailAgregado"), tr("Enviar Email"));
    emailRow->addWidget(mailAgregado_);
    row(tr("Email : "), email, tr("Sexo : "), edit(QStringLiteral("Edit_SitSexo"), 1));
    row(tr("Natural de  : "), edit(QStringLiteral("Edit_SitNaturalDe"), 25), tr("Nacionalidade : "), edit(QStringLiteral("Edit_SitPais"), 2));
    row(QString(), new QLabel(page), QString(), label(QStringLiteral("Label_SitPais")));
    row(tr("BI Nº : "), edit(QStringLiteral("Edit_SitBI"), 15), tr("N.I.F. : "), edit(QStringLiteral("Edit_SitNif"), 12));
    row(tr("Situação : "), edit(QStringLiteral("Edit_SitSituacao"), 2), QString(), label(QStringLiteral("Label_SitSituacao")));
    row(tr("Data Sit. : "), fields_[QStringLiteral("Edit_SitDataSit")], tr("Data Limite : "), fields_[QStringLiteral("Edit_Sit_DtLimite")]);
    row(tr("Data Admissão : "), fields_[QStringLiteral("Edit_DtAdm")], QString(), label(QStringLiteral("Label_SitOrgaosSociais")));
    row(tr("Notas : "), edit(QStringLiteral("Edit_SitObserv1"), 50));
    row(QString(), edit(QStringLiteral("Edit_SitObserv2"), 50));
    row(QString(), edit(QStringLiteral("Edit_SitObserv3"), 50));
    // By now r is the first unused line. Giving it the stretch sends spare height below the notes
    // instead of spreading the rows apart.
    form->setRowStretch(r, 1);

    auto *side = new QVBoxLayout;
    h->addLayout(side, 1);
    photo_ = new QLabel(page);
    photo_->setObjectName(QStringLiteral("ImageSocio"));
    photo_->setFixedSize(150, 180);
    photo_->setFrameShape(QFrame::Box);
    photo_->setAlignment(Qt::AlignCenter);
    side->addWidget(photo_, 0, Qt::AlignHCenter);
    // This caption is fixed text. Whether a photo is accepted is decided in locatePhoto by
    // MemberArchive::photoRefusal, so a change of the age there needs a change here too.
    side->addWidget(new QLabel(tr("(Se >= 6 anos)"), page), 0, Qt::AlignHCenter);
    auto *botLocalizar = button(page, QStringLiteral("BotLocalizar"), tr("Localizar"));
    auto *botDeleteFoto = button(page, QStringLiteral("BotDeleteFoto"), tr("Eliminar Foto"));
    side->addWidget(botLocalizar);
    side->addWidget(botDeleteFoto);
    side->addStretch();
    if (frame_.readOnly())
        for (QPushButton *b : {botLocalizar, botDeleteFoto})
            b->hide();
    connect(botLocalizar, &QPushButton::clicked, this, &MemberFamilyPage::locatePhoto);
    connect(botDeleteFoto, &QPushButton::clicked, this, &MemberFamilyPage::deletePhoto);
}

// On a read-only frame the buttons that change rows and those that open other screens are hidden,
// while the spreadsheet export stays available.
void MemberFamilyPage::buildButtons(QWidget *page, QBoxLayout *into)
{
    auto *buttons = new QHBoxLayout;
    botSitInserir_ = button(page, QStringLiteral("BotSitInserir"), tr("Inserir"));
    botSitCancelar_ = button(page, QStringLiteral("BotSitCancelar"), tr("Cancelar"));
    botSitDelete_ = button(page, QStringLiteral("BotSitDelete"), tr("Eliminar"));
    auto *botExcel1 = button(page, QStringLiteral("BotExcel1"), tr("Exportar para Excel"));
    for (QPushButton *b : {botSitInserir_, botSitCancelar_, botSitDelete_, botExcel1})
        buttons->addWidget(b);
    buttons->addStretch();
    // The dialogs of the current row (situation change, mandates, cards) and the two tables.
    const struct {
        const char *name, *form;
        QString text;
    } rowButtons[] = {{"BotAltSit", SituationChangesScreen::formCode, tr("&Alt. Situação")},
                      {"Bot_OS", MandatesScreen::formCode, tr("&Orgãos Sociais")},
                      {"BotCartoes", MemberCardsScreen::formCode, tr("&Cartões")},
                      {"BotSituacao", forms::situations, tr("Abertura de Situações")},
                      {"BotPaises", forms::countries, tr("Abertura de Países")}};
    for (const auto &t : rowButtons) {
        auto *b = button(page, QString::fromLatin1(t.name), t.text);
        buttons->addWidget(b);
        if (frame_.readOnly())
            b->hide();
        // The lambda outlives the local rowButtons array, so it captures its own copy of the form
        // code and not the loop's reference.
        const QString form = QString::fromLatin1(t.form);
        connect(b, &QPushButton::clicked, this, [this, form] {
            // Nothing opens while a new row is being typed, because the refreshFamily at the end
            // would replace the unsaved values with a stored row.
            const int codigo = frame_.currentMember();
            if (rowInserting_ || codigo == 0)
                return;
            // Mandates look at the ACTIVO value of the row selected in the grid. The cards test
            // below asks about the member as a whole instead.
            if (form == QLatin1String(MandatesScreen::formCode) && det_->value(QStringLiteral("ACTIVO")).toString().trimmed() != QLatin1String("S")) {
                ui::Messages::error(this, tr("Esta opção é válida apenas para sócios que estejam activos."));
                return;
            }
            if (form == QLatin1String(MemberCardsScreen::formCode) && filereads::memberInactive(db::club(), codigo)) {
                ui::Messages::fieldError(this, tr("Só pode imprimir cartões para sócios activos ..."));
                return;
            }
            // The row's key is taken before the screen opens, because the rows are read again
            // afterwards and only TIPO and DETAIL can find the same row in the new set.
            const QString tipo = rowTipo();
            const int detail = rowDetail();
            session::SocioConsulta = codigo;
            if (!shell::openScreen(form, window()))
                ui::Messages::info(this, tr("Não disponível"));
            frame_.refreshMembers(codigo);
            refreshFamily(tipo, detail);
        });
    }
    into->addLayout(buttons);
    if (frame_.readOnly())
        for (QPushButton *b : {botSitInserir_, botSitCancelar_, botSitDelete_})
            b->hide();
    connect(botSitInserir_, &QPushButton::clicked, this, &MemberFamilyPage::insertFamilyRow);
    connect(botSitCancelar_, &QPushButton::clicked, this, &MemberFamilyPage::cancelFamilyRow);
    connect(botSitDelete_, &QPushButton::clicked, this, &MemberFamilyPage::deleteFamilyRow);
    // The heading takes the member's name from Edit_NomeSocio, a field this page does not make but
    // reaches through the shared fields_.
    connect(botExcel1, &QPushButton::clicked, this, [this] {
        shell::ExportGridToSpreadsheet(grid2_, session::NomeEmpresa,
                                       tr("Sócio : ") + fields_[QStringLiteral("Edit_NomeSocio")]->text(),
                                       tr("Agregado Familiar"));
    });
}

// It relies on age_ being current, so showRow and the birth date check both set the age before
// calling it.
void MemberFamilyPage::paintAgeFields()
{
    // The "#" fields are asked only from FILHOS_BINIF_ANOS up to FilhosIdadeDados.
    WorkContext c;
    c.binifAge = binifAge_;
    c.childDataAge = session::FilhosIdadeDados;
    const bool asked = FamilyRules::hashFieldsAsked(age_, c);
    for (const char *n : {"Edit_SitProfissao", "Edit_SitTelemovel", "Edit_SitEMail", "Edit_SitBI", "Edit_SitNif"}) {
        // The property rzFlagRequired keeps the field's own setting and is only read here. A field
        // that stops being required because of the age therefore becomes required again when
        // another row or birth date brings the age back into range.
        QLineEdit *e = fields_[QString::fromLatin1(n)];
        setRequired(e, e->property("rzFlagRequired").toBool() && asked);
    }
}

// The source depends on rowInserting_: the combo, in upper case, for a new row, and the dataset's
// current row otherwise. With no current row the result is empty, which refreshFamily takes as no
// row to look for.
QString MemberFamilyPage::rowTipo() const
{
    return rowInserting_ ? sitTipo_->currentText().trimmed().toUpper()
                         : (det_->current() >= 0 ? det_->value(QStringLiteral("TIPO")).toString().trimmed() : QString());
}

// This is the second half of the row's key, read from the same source as rowTipo. It is 0 when
// there is no current row, or when a new row has no number yet, since toInt gives 0 for empty
// text.
int MemberFamilyPage::rowDetail() const
{
    return rowInserting_ ? fields_[QStringLiteral("Edit_SitTipo2")]->text().toInt()
                         : (det_->current() >= 0 ? det_->value(QStringLiteral("DETAIL")).toInt() : 0);
}

// Copies the current dataset row into the fields, the labels, the age and the photo. Without a
// current row v returns an empty QVariant for every column, so the same calls blank the record
// instead of leaving the previous person on screen.
void MemberFamilyPage::showRow()
{
    const bool has = det_->current() >= 0;
    const auto v = [&](const char *c) { return has ? det_->value(QString::fromLatin1(c)) : QVariant(); };
    const auto set = [&](const char *name, const char *col) {
        fields_[QString::fromLatin1(name)]->setText(text(v(col)).trimmed());
    };
    // The combo is editable, so setCurrentText also shows a stored type that is not among S, C and
    // F.
    sitTipo_->setCurrentText(v("TIPO").toString().trimmed());
    set("Edit_SitTipo2", "DETAIL");
    set("Edit_SitNome", "NOME");
    set("Edit_SitDataNasc", "DATANASC");
    set("Edit_SitProfissao", "PROFISSAO");
    set("Edit_SitTelemovel", "TELEMOVEL");
    set("Edit_SitEMail", "EMAIL");
    set("Edit_SitSexo", "SEXO");
    set("Edit_SitNaturalDe", "NATURALDE");
    set("Edit_SitPais", "PAIS");
    set("Edit_SitBI", "BI_NRO");
    set("Edit_SitNif", "NIF");
    set("Edit_SitSituacao", "SITUACAO");
    set("Edit_SitDataSit", "DATASIT");
    set("Edit_Sit_DtLimite", "SIT_DTLIMITE");
    set("Edit_DtAdm", "DATA_ADMISSAO");
    set("Edit_SitObserv1", "OBSERV1");
    set("Edit_SitObserv2", "OBSERV2");
    set("Edit_SitObserv3", "OBSERV3");
    mailAgregado_->setMailTo(fields_.textOf(QStringLiteral("Edit_SitEMail")));
    labels_.value(QStringLiteral("Label_SitPais"))
        ->setText(filereads::codeDesignation(db::club(), MemberCodes::Table::Country, v("PAIS").toString()));
    labels_.value(QStringLiteral("Label_SitSituacao"))
        ->setText(filereads::codeDesignation(db::club(), MemberCodes::Table::Situation, v("SITUACAO").toString()));
    // The social body is only displayed. It has no field of its own and rowValues does not send
    // it, so saving the row passes no value for it.
    labels_.value(QStringLiteral("Label_SitOrgaosSociais"))
        ->setText(filereads::codeDesignation(db::club(), MemberCodes::Table::SocialBody, v("ORGAOSSOCIAIS").toString()));
    // age_ is kept beyond this method: paintAgeFields uses it next, and locatePhoto later hands it
    // to the photo rule. The label stays empty when the birth date is missing, so that no
    // meaningless age is shown.
    age_ = calendarAge(asDate(v("DATANASC")), workingDate());
    labelIdade_->setText(has && asDate(v("DATANASC")).isValid() ? tr("%1 anos").arg(age_) : QString());
    paintAgeFields();
    showPhoto();
}

// The old picture is cleared first, so a new row or an empty list never shows the photo of the row
// before it.
void MemberFamilyPage::showPhoto()
{
    photo_->clear();
    if (det_->current() >= 0 && !rowInserting_)
        showMemberPhoto(photo_, det_->value(QStringLiteral("FOTO")).toString());
}

// The fields object is shared with the rest of the member file, so the row's own fields are picked
// out by the prefix Edit_Sit. Edit_DtAdm lacks the prefix and is named apart. A read-only frame
// overrides the argument, and the number field stays locked in any case.
void MemberFamilyPage::setRowFieldsEnabled(bool on)
{
    for (auto it = fields_.all().constBegin(); it != fields_.all().constEnd(); ++it)
        if (it.key().startsWith(QLatin1String("Edit_Sit")) || it.key() == QLatin1String("Edit_DtAdm"))
            it.value()->setReadOnly(frame_.readOnly() || !on || it.key() == QLatin1String("Edit_SitTipo2"));
}

// Covers fields the clerk never entered, whose checks have not run by leaving them. It stops at
// the first refusal, so one problem is reported at a time.
bool MemberFamilyPage::testRowFields()
{
    for (const char *n : {"Edit_SitNome", "Edit_SitDataNasc", "Edit_SitProfissao", "Edit_SitTelemovel", "Edit_SitEMail",
                          "Edit_SitSexo", "Edit_SitNaturalDe", "Edit_SitPais", "Edit_SitBI", "Edit_SitNif",
                          "Edit_SitSituacao"}) {
        QLineEdit *e = fields_[QString::fromLatin1(n)];
        // Optional fields are skipped. For the five fields governed by age, isRequired reflects
        // the last paintAgeFields, so a new row is tested by the birth date typed in it.
        if (isRequired(e) && !checks_.run(e))
            return false;
    }
    return true;
}

// Maps table columns to the texts on screen, dates included. TIPO and DETAIL are left out because
// saveRow passes them to FamilyRows::save separately as the row's key. A new field on the page has
// to be added both here and in showRow.
QVariantMap MemberFamilyPage::rowValues() const
{
    QVariantMap v;
    const auto put = [&](const char *col, const char *name) {
        v.insert(QString::fromLatin1(col), fields_.textOf(QString::fromLatin1(name)));
    };
    put("NOME", "Edit_SitNome");
    put("DATANASC", "Edit_SitDataNasc");
    put("PROFISSAO", "Edit_SitProfissao");
    put("TELEMOVEL", "Edit_SitTelemovel");
    put("EMAIL", "Edit_SitEMail");
    put("SEXO", "Edit_SitSexo");
    put("NATURALDE", "Edit_SitNaturalDe");
    put("PAIS", "Edit_SitPais");
    put("BI_NRO", "Edit_SitBI");
    put("NIF", "Edit_SitNif");
    put("SITUACAO", "Edit_SitSituacao");
    put("DATASIT", "Edit_SitDataSit");
    put("SIT_DTLIMITE", "Edit_Sit_DtLimite");
    put("DATA_ADMISSAO", "Edit_DtAdm");
    put("OBSERV1", "Edit_SitObserv1");
    put("OBSERV2", "Edit_SitObserv2");
    put("OBSERV3", "Edit_SitObserv3");
    return v;
}

// Reads the member's rows again and, when a type is given, moves to that row. showRow is then
// called outright, so the record is filled whether or not the move has signalled a change.
void MemberFamilyPage::refreshFamily(const QString &tipo, int detail)
{
    filereads::openFamily(*det_, frame_.currentMember());
    if (!tipo.isEmpty())
        det_->locate({QStringLiteral("TIPO"), QStringLiteral("DETAIL")}, {tipo, detail});
    showRow();
}

void MemberFamilyPage::insertFamilyRow()
{
    if (frame_.readOnly() || frame_.currentMember() == 0)
        return;
    frame_.showPage(1);
    // The flag goes up before the fields are cleared. From here on rowTipo and rowDetail read the
    // screen, and a change of the current row no longer refills the record.
    rowInserting_ = true;
    frame_.setEditState(MemberFileFrame::Editing);
    // Refusals left over from the previous row would otherwise make saveRow turn the new one down.
    checks_.forgetRefused();
    for (auto it = fields_.all().constBegin(); it != fields_.all().constEnd(); ++it)
        if (it.key().startsWith(QLatin1String("Edit_Sit")) || it.key() == QLatin1String("Edit_DtAdm"))
            it.value()->clear();
    for (const char *l : {"Label_SitPais", "Label_SitSituacao", "Label_SitOrgaosSociais"})
        labels_.value(QString::fromLatin1(l))->clear();
    mailAgregado_->setMailTo(QString());
    labelIdade_->clear();
    photo_->clear();
    sitTipo_->setEnabled(true);
    sitTipo_->setCurrentText(QString());
    setRowFieldsEnabled(true);
    sitTipo_->setFocus();
    // The type check is added on the first insert only, and has() prevents a second registration.
    // The lambda reads rowInserting_ and the current member each time it runs, so the one
    // registration serves every later insert.
    if (!checks_.has(sitTipo_))
        checks_.add(sitTipo_, [this] {
            // An existing row already has its number, so outside an insert the type is accepted
            // and nothing is filled in.
            if (!rowInserting_)
                return QString();
            const QString t = sitTipo_->currentText().trimmed().toUpper();
            if (t.isEmpty())
                return QString(BeepOnly);
            // The proposal brings either an error, which refuses the type, or the number for the
            // new row. Typing "s" with a proposed number of 2 leaves S in the combo and 2 in
            // Edit_SitTipo2, which together are the key saveRow uses.
            const FamilyRules::Proposal p = FamilyRules::proposeRow(db::club(), frame_.currentMember(), t);
            if (!p.error.isEmpty())
                return p.error;
            sitTipo_->setCurrentText(t);
            fields_[QStringLiteral("Edit_SitTipo2")]->setText(QString::number(p.detail));
            const QVariantMap m = MemberFile::load(db::club(), frame_.currentMember());
            // A row of type S takes the member's admission date as both its situation and its
            // admission date. Only number 1 also takes the member's name, mobile phone and email:
            // S 1 arrives with all five fields filled, S 2 with just the two dates.
            if (t == QLatin1String("S")) {
                const QString adm = text(m.value(QStringLiteral("DATAADMISSAO")));
                fields_[QStringLiteral("Edit_SitDataSit")]->setText(adm);
                fields_[QStringLiteral("Edit_DtAdm")]->setText(adm);
                if (p.detail == 1) {
                    fields_[QStringLiteral("Edit_SitNome")]->setText(m.value(QStringLiteral("NOMESOCIO")).toString().trimmed());
                    fields_[QStringLiteral("Edit_SitTelemovel")]->setText(m.value(QStringLiteral("TELEMOVEL")).toString().trimmed());
                    fields_[QStringLiteral("Edit_SitEMail")]->setText(m.value(QStringLiteral("EMAIL")).toString().trimmed());
                }
            }
            return QString();
        });
}

// Drops the new row or the change under way. Both marks of an edit, rowInserting_ and rowBefore_,
// are cleared before the focus goes back to the grid, so a saveRow run on that focus finds nothing
// to write. showRow comes after the flag is down, because showPhoto shows nothing during an
// insert.
void MemberFamilyPage::cancelFamilyRow()
{
    rowInserting_ = false;
    frame_.setEditState(MemberFileFrame::Cancelled);
    checks_.forgetRefused();
    rowBefore_.clear();
    sitTipo_->setEnabled(false);
    setRowFieldsEnabled(false);
    showRow();
    grid2_->setFocus();
}

// Opens the current row for change. It does nothing while the frame is Idle, the state in which
// open() leaves it, and nothing during an insert, which has already unlocked the fields.
void MemberFamilyPage::startRowEdit()
{
    if (frame_.readOnly() || rowInserting_ || frame_.editState() == MemberFileFrame::Idle)
        return;
    // Inserting and deleting are held back while a row is being changed. saveRow switches both
    // buttons on again.
    botSitInserir_->setEnabled(false);
    botSitDelete_->setEnabled(false);
    if (det_->current() < 0)
        return;
    // The row is loaded afresh from the database. A filled rowBefore_ is also what tells editing()
    // and saveRow that a change is under way.
    rowBefore_ = FamilyRows::load(db::club(), frame_.currentMember(), rowTipo(), rowDetail());
    checks_.forgetRefused();
    setRowFieldsEnabled(true);
}

// Writes the new or changed row, if there is one, and closes the edit. A result of false means the
// row is still open with its values on screen. A call with nothing under way writes nothing, locks
// the fields and returns true.
bool MemberFamilyPage::saveRow()
{
    if (frame_.readOnly())
        return false;
    if (rowInserting_) {
        // A new row has all its required fields tested, since some may never have been visited.
        // For an existing row only fields already refused stop the save.
        if (checks_.anyRefused() || !testRowFields())
            return false;
        // An empty number means the type check has not yet succeeded. Running it now proposes the
        // number. Without it rowDetail would return 0 and the row would be saved under that key.
        if (fields_[QStringLiteral("Edit_SitTipo2")]->text().isEmpty() && !checks_.run(sitTipo_))
            return false;
    } else if (checks_.anyRefused()) {
        return false;
    }
    botSitInserir_->setEnabled(true);
    botSitDelete_->setEnabled(true);
    sitTipo_->setEnabled(false);
    // The key must be read while rowInserting_ is still set. Once the flag is cleared, rowTipo and
    // rowDetail describe the grid's current row and not the one just typed.
    const QString tipo = rowTipo();
    const int detail = rowDetail();
    if (frame_.editState() == MemberFileFrame::Editing && (rowInserting_ || !rowBefore_.isEmpty())) {
        try {
            // An empty map in place of the earlier values goes with a new row, while an existing
            // row sends what startRowEdit loaded.
            const MemberFile::Result r = FamilyRows::save(db::club(), frame_.currentMember(), tipo, detail,
                                                                   rowInserting_ ? QVariantMap() : rowBefore_, rowValues(),
                                                                   WorkContext::fromSession(db::club()));
            if (!r.ok) {
                ui::Messages::beep();
                ui::Messages::error(this, r.message);
                // A refused new row stays open so that it can be corrected. A refused change to an
                // existing row goes on to the reread below, which puts the stored values back on
                // screen.
                if (rowInserting_)
                    return false;
            }
            // The flag is lowered before the rows are read again, so that showRow also shows the
            // saved row's photo and later moves in the grid refill the record.
            rowInserting_ = false;
            const int codigo = frame_.currentMember();
            frame_.refreshMembers(codigo);
            refreshFamily(tipo, detail);
        } catch (const db::DbError &e) {
            // After a database error rowInserting_ and rowBefore_ keep their values, so the edit
            // is still under way and the save can be tried again.
            ui::Messages::error(this, e.message);
            return false;
        }
    }
    rowInserting_ = false;
    rowBefore_.clear();
    setRowFieldsEnabled(false);
    // The state left behind is Editing and not Idle, because startRowEdit refuses to open a row in
    // the Idle state.
    frame_.setEditState(MemberFileFrame::Editing);
    return true;
}

// The rows are read again without a key, since the row that was current no longer exists. A
// database error is shown, and the list is then left as it was.
void MemberFamilyPage::deleteFamilyRow()
{
    if (frame_.readOnly() || rowInserting_ || det_->current() < 0)
        return;
    if (!ui::Messages::ask(this, tr("Eliminação !!! Confirma ?"), ui::Messages::Enter::No))
        return;
    try {
        // The photo folder goes along with the row's key, because the row may have a picture
        // stored there.
        FamilyRows::remove(db::club(), frame_.currentMember(), rowTipo(), rowDetail(), session::PathFotosSocios);
        refreshFamily();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

// Gives the current row a photo in stages: the rule on age and folder, the questions about a
// picture already there, the choice of a file, and the storing. A new row is turned away because
// it has no stored record to attach a picture to.
void MemberFamilyPage::locatePhoto()
{
    if (frame_.readOnly() || rowInserting_ || det_->current() < 0)
        return;
    const QString refusal = MemberArchive::photoRefusal(age_, session::PathFotosSocios);
    if (!refusal.isEmpty()) {
        ui::Messages::beep();
        ui::Messages::error(this, refusal);
        return;
    }
    const QString foto = det_->value(QStringLiteral("FOTO")).toString().trimmed();
    const QString current = MemberArchive::photoPath(session::PathFotosSocios, foto);
    // FOTO can name a file that is no longer in the folder, for instance after deletePhoto. The
    // questions are asked only when the file is really there.
    if (!current.isEmpty() && QFileInfo::exists(current)) {
        if (!ui::Messages::ask(this, tr("Esta fotografia já existe !!! Deseja Continuar ?"), ui::Messages::Enter::No))
            return;
        photo_->clear();
        if (!ui::Messages::ask(this, tr("A fotografia vai ser eliminada !!! Confirma Eliminação ?"), ui::Messages::Enter::No))
            return;
        MemberArchive::removePhoto(session::PathFotosSocios, foto);
    }
    // When MemberFileScreen::chooseFile is set, it supplies the path and the file dialog is not
    // opened.
    const QString source = MemberFileScreen::chooseFile ? MemberFileScreen::chooseFile(QStringLiteral("*.Jpg"))
                                      : QFileDialog::getOpenFileName(this, tr("Localizar"), settings().folderRoot,
                                                                     tr("Fotografias (*.jpg *.Jpg *.jpeg)"));
    // An empty path is what the dialog returns when it is cancelled.
    if (source.isEmpty())
        return;
    try {
        const QString tipo = rowTipo();
        const int detail = rowDetail();
        const MemberArchive::Result r = MemberArchive::setPhoto(db::club(), frame_.currentMember(), tipo, detail, source,
                                                                session::PathFotosSocios);
        if (!r.ok) {
            ui::Messages::beep();
            ui::Messages::error(this, r.message);
            return;
        }
        // The rows are read again so that the dataset carries the FOTO value now stored, and the
        // key brings the same person back as current.
        refreshFamily(tipo, detail);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

// Removes the file from the folder and empties the preview. The rows are not read again, so the
// dataset keeps its FOTO value until the next refresh.
void MemberFamilyPage::deletePhoto()
{
    if (frame_.readOnly() || det_->current() < 0)
        return;
    MemberArchive::removePhoto(session::PathFotosSocios, det_->value(QStringLiteral("FOTO")).toString());
    photo_->clear();
}

// Starts from the Idle state, so no row can be opened for change yet. The member's own row is
// ensured before refreshFamily, so that a row just made is among those read.
void MemberFamilyPage::open()
{
    const int codigo = frame_.currentMember();
    frame_.setEditState(MemberFileFrame::Idle);
    // A read-only frame never writes here. The member list is refreshed only when ensureOwnRow
    // reports true.
    if (codigo && !frame_.readOnly() && FamilyRows::ensureOwnRow(db::club(), codigo, WorkContext::fromSession(db::club())))
        frame_.refreshMembers(codigo);
    refreshFamily();
    setRowFieldsEnabled(false);
}

// This hides QWidget::close: called on a MemberFamilyPage it closes the rows, while through a
// QWidget pointer the same call would close the widget.
void MemberFamilyPage::close()
{
    det_->close();
}

// Insert and cancel are shown or hidden together. The frame's read-only state is not consulted, so
// on a read-only frame the caller has to pass false to keep hidden what buildButtons hid.
void MemberFamilyPage::setButtonsVisible(bool insert, bool remove)
{
    for (QPushButton *b : {botSitInserir_, botSitCancelar_})
        b->setVisible(insert);
    botSitDelete_->setVisible(remove);
}

// The row's field checks, each run when its field is left while editing.
void MemberFamilyPage::addChecks()
{
    // A check returns an empty string to accept the field and any other value to refuse it. The
    // field must already exist under its name when the check is added.
    const auto check = [this](const QString &name, std::function<QString()> fn) { checks_.add(fields_[name], std::move(fn)); };
    check(QStringLiteral("Edit_SitNome"), [this] {
        return isRequired(fields_[QStringLiteral("Edit_SitNome")]) && fields_.textOf(QStringLiteral("Edit_SitNome")).isEmpty()
                   ? tr("Nome Inválido ... <Enter>")
                   : QString();
    });
    for (const char *n : {"Edit_SitProfissao", "Edit_SitTelemovel", "Edit_SitEMail", "Edit_SitBI", "Edit_SitNif",
                          "Edit_SitNaturalDe"})
        check(QString::fromLatin1(n), [this, n] {
            // Capturing n copies only the pointer, which stays valid because it points to a string
            // literal.
            const QString typed = fields_.textOf(QString::fromLatin1(n));
            // An address typed goes to the mail link.
            if (QLatin1String(n) == QLatin1String("Edit_SitEMail") && !typed.isEmpty())
                mailAgregado_->setMailTo(typed);
            return isRequired(fields_[QString::fromLatin1(n)]) && typed.isEmpty() ? BeepOnly : QString();
        });
    check(QStringLiteral("Edit_SitSexo"), [this] {
        // The letter is put in upper case before it is compared, so "f" becomes F and passes. When
        // the field is not required, any other letter is accepted too.
        const QString t = fields_.textOf(QStringLiteral("Edit_SitSexo")).toUpper();
        if (!t.isEmpty())
            fields_[QStringLiteral("Edit_SitSexo")]->setText(t);
        return isRequired(fields_[QStringLiteral("Edit_SitSexo")]) && t != QLatin1String("F") && t != QLatin1String("M")
                   ? tr("Digite [F..M] ... <Enter>")
                   : QString();
    });
    check(QStringLiteral("Edit_SitPais"), [this] {
        const auto country = MemberCodes::read(db::club(), MemberCodes::Table::Country, fields_.textOf(QStringLiteral("Edit_SitPais")));
        // The name is written before the verdict, so an unknown code clears the label at once
        // instead of leaving the previous country beside it. If the field is not required, that
        // code is still accepted.
        labels_.value(QStringLiteral("Label_SitPais"))->setText(country ? country->designacao : QString());
        const bool exists = country.has_value();
        return isRequired(fields_[QStringLiteral("Edit_SitPais")]) && !exists ? tr("País Inexistente ... <Enter>") + QLatin1Char('\n')
                                                                                  + tr("Escreva a sigla do país (a tecla <Insert> lista os países).")
                                                                            : QString();
    });
    check(QStringLiteral("Edit_SitSituacao"), [this] {
        // It works like the country check, but on the situation table. The code typed here is read
        // again when the situation date is left, to decide whether a limit date is due.
        const auto situation = MemberCodes::read(db::club(), MemberCodes::Table::Situation, fields_.textOf(QStringLiteral("Edit_SitSituacao")));
        labels_.value(QStringLiteral("Label_SitSituacao"))->setText(situation ? situation->designacao : QString());
        const bool exists = situation.has_value();
        return isRequired(fields_[QStringLiteral("Edit_SitSituacao")]) && !exists ? tr("Situação Inexistente ... <Enter>") + QLatin1Char('\n')
                                                                                      + tr("Escreva a sigla da situação (a tecla <Insert> lista as situações).")
                                                                                : QString();
    });
    addDateChecks();
}

void MemberFamilyPage::confirmAdmissionLater(const QString &typed)
{
    // The question is asked after the current event, by which time the field may have been
    // destroyed. QPointer then turns null and the question is dropped.
    QPointer<QLineEdit> field = fields_[QStringLiteral("Edit_DtAdm")];
    rz::ui::afterCurrentEvent(this, [this, field, typed] {
        // Nothing to ask once the row is saved or given up, or the date typed again meanwhile.
        if (!field || !editing() || fields_.textOf(QStringLiteral("Edit_DtAdm")) != typed)
            return;
        if (!ui::Messages::ask(this, tr("Confirma Data de Admissão ?"), ui::Messages::Enter::Yes))
            checks_.refuse(field);   // No keeps the focus on the field
    });
}

void MemberFamilyPage::addDateChecks()
{
    const auto check = [this](const QString &name, std::function<QString()> fn) { checks_.add(fields_[name], std::move(fn)); };
    // The dates of the row; the birth date gives the age and, on a new row, its situation and
    // admission dates.
    for (const char *n : {"Edit_SitDataNasc", "Edit_SitDataSit", "Edit_Sit_DtLimite"})
        check(QString::fromLatin1(n), [this, n] {
            const QString t = fields_.textOf(QString::fromLatin1(n));
            if (t.isEmpty())
                return isRequired(fields_[QString::fromLatin1(n)]) ? QString(BeepOnly) : QString();
            const QDate d = parseData(t);
            // The same limit applies to all three dates: a year of 1899 is refused and 1900
            // passes.
            if (!d.isValid() || d.year() < 1900)
                return tr("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....");
            if (QLatin1String(n) == QLatin1String("Edit_SitDataNasc")) {
                const QDate working = workingDate();
                // The age follows the date as typed, before anything is saved, so the
                // age-dependent fields change their required state while the clerk is still on the
                // row.
                age_ = calendarAge(d, working);
                labelIdade_->setText(tr("%1 anos").arg(age_));
                paintAgeFields();
                if (rowInserting_) {
                    // Situation and admission dates of a new row from its type and birth date.
                    const QDate adm = parseData(fields_.textOf(QStringLiteral("Edit_DataAdmissao")));
                    // With an admission date of 10/03/2015, a row of type F born on 05/06/2018
                    // gets 05/06/2018, and one born in 2010 gets 10/03/2015. Birth on the
                    // admission day itself counts as later and gives the same date. Type C gets
                    // the working date, and other types the admission date.
                    QDate sit = adm;
                    if (rowTipo() == QLatin1String("F") && adm.isValid() && d >= adm)
                        sit = d;
                    else if (rowTipo() == QLatin1String("C"))
                        sit = working;
                    // Without a valid date to propose, as for type F when the member's admission
                    // date is empty, both fields keep what they hold.
                    if (sit.isValid()) {
                        fields_[QStringLiteral("Edit_SitDataSit")]->setText(formatData(sit));
                        fields_[QStringLiteral("Edit_DtAdm")]->setText(formatData(sit));
                    }
                }
            }
            // For type F with a situation that codeLimited reports as limited, the limit date is
            // worked out from the birth date and replaces whatever stood there. The situation must
            // be filled in by then, which fits its place before the date on the form. Without a
            // valid birth date the limit is left alone.
            if (QLatin1String(n) == QLatin1String("Edit_SitDataSit") && rowTipo() == QLatin1String("F")
                && filereads::codeLimited(db::club(), MemberCodes::Table::Situation, fields_.textOf(QStringLiteral("Edit_SitSituacao")))) {
                const QDate birth = parseData(fields_.textOf(QStringLiteral("Edit_SitDataNasc")));
                if (birth.isValid())
                    fields_[QStringLiteral("Edit_Sit_DtLimite")]
                        ->setText(formatData(FamilyRules::childLimitDate(birth, session::FilhosIdadeLimite)));
            }
            return QString();
        });
    // Every exit from the admission date asks for it, typed or as given, so that the clerk types
    // the question's Enter every time. Left with Enter, the question waits for the move to the
    // next field, and the keys typed after that Enter answer it and go on to the notes.
    check(QStringLiteral("Edit_DtAdm"), [this] {
        const QString t = fields_.textOf(QStringLiteral("Edit_DtAdm"));
        if (t.isEmpty() && isRequired(fields_[QStringLiteral("Edit_DtAdm")]))
            return QString(BeepOnly);
        const QDate d = parseData(t);
        // An empty date that is not required gets past both tests, so the confirmation is asked
        // for it as well.
        if (!t.isEmpty() && (!d.isValid() || d.year() < 1900))
            return tr("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....");
        // When the field is being left, the check accepts at once and the question follows after
        // the move. A No then refuses the field from confirmAdmissionLater.
        if (checks_.leaving()) {
            confirmAdmissionLater(t);
            return QString();
        }
        // Run in any other way, the check has no move to wait for, so the question is asked on the
        // spot. A No refuses the field through StayQuiet, since the clerk has just answered and
        // needs no further message.
        return ui::Messages::ask(this, tr("Confirma Data de Admissão ?"), ui::Messages::Enter::Yes) ? QString() : StayQuiet;
    });
}

} // namespace rz::members
