// The member file's identification page: the member list and record, showing a member, the
// edit, the save and the new member, cancel and delete, the finds, the code descriptions and the
// record's checks.
#include "member_identification_page.h"
#include "member_file.h"
#include "member_file_checks.h"
#include "member_file_parts.h"
#include "member_sheet.h"

#include "members/accounts/rules/receipts/receipts.h"
#include "members/records/screens/events/joining_fee.h"
#include "members/records/screens/events/resignation.h"
#include "members/records/screens/events/suspensions.h"
#include "members/records/rules/file/member_file_reads.h"
#include "members/tables/screens/table_forms.h"
#include "platform/core/dataset.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "platform/ui/readonly_grid.h"
#include "shell/rules/rights.h"
#include "shell/screens/command_registry.h"
#include "shell/screens/mail_link.h"
#include "shell/screens/spreadsheet_export.h"
#include "platform/ui/type_ahead.h"
#include "shell/rules/form_codes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableView>
#include <QTextEdit>

namespace rz::members {

using namespace memberfile;

// Builds the page in an order the later steps rely on: the member dataset before its grid, and the
// header and record fields before addChecks, which looks them up by name. The frame, the field
// registry and the checks are kept by reference and must outlive the page.
MemberIdentificationPage::MemberIdentificationPage(MemberFileFrame &frame, Fields &fields, FieldChecks &checks,
                                                   QBoxLayout *header, QWidget *parent)
    : QWidget(parent), frame_(frame), fields_(fields), checks_(checks)
{
    QWidget *page = this;
    socios_ = filereads::membersDataset(this);
    buildHeader(header);
    auto *h = new QHBoxLayout(page);
    grid1_ = ui::makeReadOnlyGrid(page, QStringLiteral("DBGrid1"), socios_,
                      {{QStringLiteral("CODIGO"), tr("Sócio Nº"), Qt::AlignRight | Qt::AlignVCenter},
                       {QStringLiteral("NOMESOCIO"), tr("Nome do Sócio")},
                       {QStringLiteral("DATAADMISSAO"), tr("Admissão")},
                       {QStringLiteral("ACTIVO"), tr("Act.")}});
    grid1_->setToolTip(tr("<Ins> Busca por nº de sócio ; <Ctrl+Ins> Busca por nome de sócio"));
    // The list shares the event filter of the line fields, so its keys reach the same handler as
    // theirs.
    grid1_->installEventFilter(fields_.filter());
    // A consulting screen hides the list but still needs it: the dataset behind it says which
    // member is shown.
    if (frame_.readOnly())
        grid1_->hide();
    else
        h->addWidget(grid1_, 2);
    auto *form = new QGridLayout;
    h->addLayout(form, 3);
    int r = 0;
    buildRecord(page, form, r);
    buildButtons(page, form, r);
    form->setRowStretch(r, 1);
    // While a new member is typed, a move in the list must not load another record over the
    // fields.
    connect(socios_, &Dataset::currentChanged, this, [this] { if (!inserting_) showMember(); });
    addChecks();
}

QLineEdit *MemberIdentificationPage::edit(const QString &name, int maxLength)
{
    return fields_.make(this, name, maxLength);
}

// Makes a label and registers it by name: showLookups finds it there to fill in a description, and
// insertMember clears the registered labels together.
QLabel *MemberIdentificationPage::label(const QString &name)
{
    auto *l = new QLabel(this);
    l->setObjectName(name);
    labels_.insert(name, l);
    return l;
}

void MemberIdentificationPage::buildHeader(QBoxLayout *head)
{
    // The header fields become children of the page's parent, not of the page, since they stand in
    // a layout outside it. The parent is read during construction; if the page is put into another
    // container later, parentWidget() gives a different widget.
    QWidget *screen = parentWidget();
    head->addWidget(new QLabel(tr("Sócio Nº"), screen));
    head->addWidget(fields_.make(screen, QStringLiteral("Edit_Codigo"), 7));
    fields_[QStringLiteral("Edit_Codigo")]->setMaximumWidth(90);
    head->addWidget(fields_.make(screen, QStringLiteral("Edit_NomeSocio"), 70), 3);
    head->addWidget(new QLabel(tr("Nome Família"), screen));
    head->addWidget(fields_.make(screen, QStringLiteral("Edit_ApelidoFamiliar"), 25), 1);
    labelActivo_ = new QLabel(screen);
    labelActivo_->setObjectName(QStringLiteral("label_activo"));
    labelSuspenso_ = new QLabel(screen);
    labelSuspenso_->setObjectName(QStringLiteral("Label_Suspenso"));
    labelSuspenso_->setStyleSheet(QStringLiteral("color: red"));
    head->addWidget(labelActivo_);
    head->addWidget(labelSuspenso_);
}

void MemberIdentificationPage::buildRecord(QWidget *page, QGridLayout *form, int &r)
{
    // Adds one line to the grid and moves r on, so the next builder continues below. The caption
    // takes column 0; a field alone spans columns 1 to 3, and with a companion it takes column 1
    // and leaves 2 and 3 to that.
    const auto row = [&](const QString &caption, QWidget *w, QWidget *extra = nullptr) {
        form->addWidget(new QLabel(caption, page), r, 0);
        if (extra) {
            form->addWidget(w, r, 1);
            form->addWidget(extra, r, 2, 1, 2);
        } else {
            form->addWidget(w, r, 1, 1, 3);
        }
        ++r;
    };
    row(tr("Morada : "), edit(QStringLiteral("Edit_Morada"), 40));
    row(QString(), edit(QStringLiteral("Edit_Morada1"), 40));
    auto *cp = edit(QStringLiteral("Edit_CodPostal"), 8);
    cp->setToolTip(tr("Tecla <Insert> - Procura Numérica, <Ctrl-Insert> - Procura Alfabética"));
    row(tr("Código Postal : "), cp, label(QStringLiteral("Label_Localidade")));
    row(tr("Distrito : "), label(QStringLiteral("Label_Distrito")));
    row(tr("País : "), label(QStringLiteral("Label_Pais")));
    row(tr("Telefone : "), edit(QStringLiteral("Edit_Telefone"), 20));
    row(tr("Telemóvel : "), edit(QStringLiteral("Edit_Telemovel"), 20));
    row(tr("Fax : "), edit(QStringLiteral("Edit_Fax"), 20));
    mailSocio_ = mailLink(page, QStringLiteral("MailSocio"), tr("Enviar Email"));
    row(tr("Email : "), edit(QStringLiteral("Edit_EMail"), 70), mailSocio_);
    // The two date fields are made ahead of their rows so that both get the mask; the rows below
    // fetch them from the registry. A blank mask is not empty text, which is why values are read
    // through textOf.
    for (const char *d : {"Edit_DataAdmissao", "Edit_Cat_DtLimite"})
        edit(QString::fromLatin1(d))->setInputMask(QStringLiteral("99/99/9999;_"));
    row(tr("Dat.Admis. : "), fields_[QStringLiteral("Edit_DataAdmissao")]);
    row(tr("Modo Admis.: "), edit(QStringLiteral("Edit_ModoAdmissao"), 2), label(QStringLiteral("Label_ModoAdmissao")));
    row(tr("Admitido por : "), edit(QStringLiteral("Edit_AdmitidoPor"), 7), label(QStringLiteral("Label_AdmitidoPor")));
    row(tr("Categoria : "), edit(QStringLiteral("Edit_Categoria"), 2), label(QStringLiteral("Label_Categoria")));
    row(tr("Data Limite : "), fields_[QStringLiteral("Edit_Cat_DtLimite")]);
    // The old number is typed as text, and its check below demands a whole number; seven
    // characters keep it within an int.
    row(tr("Nº  Antigo : "), edit(QStringLiteral("DBEdit4"), 7));
    for (const char *n : {"Edit_CodPostal", "Edit_DataAdmissao", "Edit_ModoAdmissao", "Edit_AdmitidoPor", "Edit_Categoria",
                          "Edit_Cat_DtLimite", "DBEdit4"})
        fields_[QString::fromLatin1(n)]->setMaximumWidth(110);
    // Column 2 takes the spare width, which leaves room for the descriptions beside the narrow
    // code fields.
    form->setColumnStretch(2, 1);
    observ_ = new QTextEdit(page);
    observ_->setObjectName(QStringLiteral("Edit_Observ"));
    // Notes are stored as plain text, so pasted formatting is not taken in.
    observ_->setAcceptRichText(false);
    // Tab leaves the notes for the next control instead of typing a tab character.
    observ_->setTabChangesFocus(true);
    observ_->setReadOnly(frame_.readOnly());
    observ_->setMaximumHeight(90);
    row(tr("Notas : "), observ_);
}

// Adds two button rows under the record: the screens of tables and member events, then the actions
// on the member himself. It goes on from the grid row that buildRecord reached.
void MemberIdentificationPage::buildButtons(QWidget *page, QGridLayout *form, int &r)
{
    auto *buttons = new QHBoxLayout;
    botInserir_ = button(page, QStringLiteral("BotInserir"), tr("Inserir"));
    botCancelar_ = button(page, QStringLiteral("BotCancelar"), tr("Cancelar"));
    botDelete_ = button(page, QStringLiteral("BotDelete"), tr("Eliminar"));
    auto *botExcel = button(page, QStringLiteral("BotExcel"), tr("Exportar para Excel"));
    botPrint_ = button(page, QStringLiteral("BotPrintFicha"), tr("Ficha"));
    for (QPushButton *b : {botInserir_, botCancelar_, botDelete_, botExcel, botPrint_})
        buttons->addWidget(b);
    // Said beside the buttons without stopping the clerk: the new member was saved under another
    // number than the one typed, which another workstation took meanwhile. It stays while he is shown.
    numberNotice_ = new QLabel(page);
    numberNotice_->setObjectName(QStringLiteral("Label_AvisoNumero"));
    numberNotice_->setWordWrap(true);
    buttons->addWidget(numberNotice_, 1);
    auto *tables = new QHBoxLayout;
    const struct {
        const char *name, *form;
        QString text;
    } tableButtons[] = {{"BotCodPostal", forms::postalCodes, tr("Abertura Códigos Postais")},
                        {"BotCategorias", forms::categories, tr("Abertura de Categorias")},
                        {"BotModosAdmissao", forms::admissionModes, tr("Abertura de Modos de Admissão")},
                        {"BotSuspensao", SuspensionsScreen::formCode, tr("Suspensão")},
                        {"BotDemissao", ResignationScreen::formCode, tr("Demissão")}};
    for (const auto &t : tableButtons) {
        auto *b = button(page, QString::fromLatin1(t.name), t.text);
        tables->addWidget(b);
        const QString form = QString::fromLatin1(t.form);
        // Suspension and resignation act on the member's standing, so their buttons refuse an
        // inactive member; the three table buttons do not ask.
        const bool status = form == QLatin1String(SuspensionsScreen::formCode) || form == QLatin1String(ResignationScreen::formCode);
        connect(b, &QPushButton::clicked, this, [this, form, status] {
            // These screens work with a stored member, so nothing opens during an insertion or
            // with no member in the list.
            if (inserting_ || currentMember() == 0)
                return;
            if (status && filereads::memberInactive(db::club(), currentMember())) {
                ui::Messages::error(this, tr("´Função Inválida para Sócios Inactivos ..."));
                return;
            }
            // The member is handed over through the session, so this has to be set before the
            // screen opens.
            session::SocioConsulta = currentMember();
            if (!shell::openScreen(form, window()))
                ui::Messages::info(this, tr("Não disponível"));
            // The screen opened may have changed the member or the tables, so the list is read
            // again and put back on the same number, and the descriptions are looked up anew.
            const int codigo = currentMember();
            refreshMembers(codigo);
        });
        if (frame_.readOnly())
            b->hide();
    }
    form->addLayout(tables, r++, 0, 1, 4);
    // The export button is left out of this list and stays available on a consulting screen.
    if (frame_.readOnly())
        for (QPushButton *b : {botInserir_, botCancelar_, botDelete_, botPrint_})
            b->hide();
    form->addLayout(buttons, r++, 0, 1, 4);
    connect(botInserir_, &QPushButton::clicked, this, &MemberIdentificationPage::insertMember);
    connect(botCancelar_, &QPushButton::clicked, this, &MemberIdentificationPage::cancelMember);
    connect(botDelete_, &QPushButton::clicked, this, &MemberIdentificationPage::deleteMember);
    connect(botExcel, &QPushButton::clicked, this, &MemberIdentificationPage::exportMembers);
    connect(botPrint_, &QPushButton::clicked, this, &MemberIdentificationPage::printSheet);
}

// The number the page acts on. During an insertion it is working_, which stays 0 until the number
// check accepts a number; otherwise it comes from the list, with 0 for no row. Callers treat 0 as
// no member.
int MemberIdentificationPage::currentMember() const
{
    if (inserting_)
        return working_;
    return socios_->current() >= 0 ? socios_->value(QStringLiteral("CODIGO")).toInt() : 0;
}

// Fills the description labels from the codes now in the fields, not from the stored record, so it
// serves both showMember and the checks run while typing. An unknown code blanks its label. The
// result tells the checks what was found, which spares them a second read.
MemberIdentificationPage::ShownCodes MemberIdentificationPage::showLookups()
{
    ShownCodes shown;
    const auto place = MemberCodes::postalPlace(db::club(), fields_[QStringLiteral("Edit_CodPostal")]->text());
    shown.postalCode = place.has_value();
    labels_.value(QStringLiteral("Label_Localidade"))->setText(place ? place->localidade : QString());
    labels_.value(QStringLiteral("Label_Distrito"))->setText(place ? place->distrito : QString());
    labels_.value(QStringLiteral("Label_Pais"))->setText(place ? place->pais : QString());
    shown.category = MemberCodes::read(db::club(), MemberCodes::Table::Category,
                                          fields_[QStringLiteral("Edit_Categoria")]->text());
    labels_.value(QStringLiteral("Label_Categoria"))->setText(shown.category ? shown.category->designacao : QString());
    shown.admissionMode = MemberCodes::read(db::club(), MemberCodes::Table::AdmissionMode,
                                               fields_[QStringLiteral("Edit_ModoAdmissao")]->text());
    labels_.value(QStringLiteral("Label_ModoAdmissao"))->setText(shown.admissionMode ? shown.admissionMode->designacao : QString());
    // A proposer typed as anything but a member number names nobody.
    bool isNumber = false;
    // toInt reports failure for "12a" and for an empty field, and 0 stands for no proposer; in
    // these cases the label is blank, as it is for a number that has no member.
    const int por = fields_[QStringLiteral("Edit_AdmitidoPor")]->text().trimmed().toInt(&isNumber);
    labels_.value(QStringLiteral("Label_AdmitidoPor"))
        ->setText(isNumber && por != 0 ? accounts::memberName(db::club(), por).value_or(QString()) : QString());
    return shown;
}

// Loads the list's current member into the fields, replacing whatever was typed there. With no row
// the map is empty, so each field set from it becomes blank.
void MemberIdentificationPage::showMember()
{
    // The number comes from the list itself, because currentMember() would return working_ during
    // an insertion.
    const int codigo = socios_->current() >= 0 ? socios_->value(QStringLiteral("CODIGO")).toInt() : 0;
    // The notice about a changed number stays while its own member is shown. While the list is
    // read again the current row may pass over others, and these must not clear it.
    if (codigo != movedTo_ && !reopening_)
        setNumberNotice(0, 0);
    const QVariantMap m = codigo ? MemberFile::load(db::club(), codigo) : QVariantMap();
    const auto set = [&](const char *name, const char *col) {
        fields_[QString::fromLatin1(name)]->setText(text(m.value(QString::fromLatin1(col))).trimmed());
    };
    fields_[QStringLiteral("Edit_Codigo")]->setText(codigo ? QString::number(codigo) : QString());
    set("Edit_NomeSocio", "NOMESOCIO");
    set("Edit_ApelidoFamiliar", "APELIDOFAMILIAR");
    set("Edit_Morada", "MORADA");
    set("Edit_Morada1", "MORADA1");
    set("Edit_CodPostal", "CODPOSTAL");
    set("Edit_Telefone", "TELEFONE");
    set("Edit_Telemovel", "TELEMOVEL");
    set("Edit_Fax", "FAX");
    set("Edit_EMail", "EMAIL");
    set("Edit_DataAdmissao", "DATAADMISSAO");
    set("Edit_ModoAdmissao", "MODOADMISSAO");
    set("Edit_AdmitidoPor", "ADMITIDOPOR");
    set("Edit_Categoria", "CATEGORIA");
    set("Edit_Cat_DtLimite", "CAT_DTLIMITE");
    set("DBEdit4", "CODIGO_ANTIGO");
    observ_->setPlainText(m.value(QStringLiteral("OBSERVACOES")).toString());
    // The link gets the trimmed text of the field just filled, so a member without an address also
    // empties the link.
    mailSocio_->setMailTo(fields_.textOf(QStringLiteral("Edit_EMail")));
    showLookups();
    if (m.isEmpty()) {
        labelActivo_->hide();
        labelSuspenso_->hide();
        return;
    }
    // Only "S" counts as active; a blank or any other value shows the member as inactive.
    const bool activo = m.value(QStringLiteral("ACTIVO")).toString().trimmed() == QLatin1String("S");
    labelActivo_->setText(activo ? tr("Activo") : tr("Inactivo"));
    labelActivo_->setStyleSheet(activo ? QStringLiteral("color: green") : QStringLiteral("color: red"));
    labelActivo_->show();
    // Having a value means suspended, even if the date in it is invalid: the label then shows
    // without a date. No value hides the label.
    const std::optional<QDate> ate = MemberFile::suspendedUntil(db::club(), codigo);
    labelSuspenso_->setVisible(ate.has_value());
    labelSuspenso_->setText(tr("Suspenso até ") + (ate && ate->isValid() ? formatData(*ate) : QString()));
}

// Opens or locks the record's fields. A consulting screen keeps them locked whatever is asked. The
// member number is locked in either case, so insertMember has to unlock it after calling this.
void MemberIdentificationPage::setFieldsEnabled(bool on)
{
    for (const char *n : {"Edit_Morada", "Edit_Morada1", "Edit_CodPostal", "Edit_Telefone", "Edit_Telemovel",
                          "Edit_Fax", "Edit_EMail", "Edit_DataAdmissao", "Edit_ModoAdmissao", "Edit_AdmitidoPor",
                          "Edit_Categoria", "Edit_Cat_DtLimite", "DBEdit4", "Edit_NomeSocio", "Edit_ApelidoFamiliar"})
        fields_[QString::fromLatin1(n)]->setReadOnly(frame_.readOnly() || !on);
    observ_->setReadOnly(frame_.readOnly() || !on);
    fields_[QStringLiteral("Edit_Codigo")]->setReadOnly(true);
}

// Runs the checks of the required fields, among them those the clerk never entered. It stops at
// the first refusal, so the order of the names decides which field is reported first; fields not
// marked as required are passed over.
bool MemberIdentificationPage::testFields()
{
    for (const char *n : {"Edit_NomeSocio", "Edit_ApelidoFamiliar", "Edit_Morada", "Edit_Morada1", "Edit_CodPostal",
                          "Edit_Telefone", "Edit_Telemovel", "Edit_Fax", "Edit_EMail", "Edit_Categoria",
                          "Edit_ModoAdmissao", "Edit_DataAdmissao"}) {
        QLineEdit *e = fields_[QString::fromLatin1(n)];
        if (isRequired(e) && !checks_.run(e))
            return false;
    }
    return true;
}

// Gathers the record under the same column names that showMember reads. The values are trimmed
// text, dates included, but the notes go in exactly as typed. The member number is missing on
// purpose: save() adds it for a new member and passes it separately for an update.
QVariantMap MemberIdentificationPage::memberValues() const
{
    QVariantMap v;
    const auto put = [&](const char *col, const char *name) {
        v.insert(QString::fromLatin1(col), fields_.textOf(QString::fromLatin1(name)));
    };
    put("NOMESOCIO", "Edit_NomeSocio");
    put("APELIDOFAMILIAR", "Edit_ApelidoFamiliar");
    put("MORADA", "Edit_Morada");
    put("MORADA1", "Edit_Morada1");
    put("CODPOSTAL", "Edit_CodPostal");
    put("TELEFONE", "Edit_Telefone");
    put("TELEMOVEL", "Edit_Telemovel");
    put("FAX", "Edit_Fax");
    put("EMAIL", "Edit_EMail");
    put("CATEGORIA", "Edit_Categoria");
    put("MODOADMISSAO", "Edit_ModoAdmissao");
    put("DATAADMISSAO", "Edit_DataAdmissao");
    put("ADMITIDOPOR", "Edit_AdmitidoPor");
    put("CAT_DTLIMITE", "Edit_Cat_DtLimite");
    put("CODIGO_ANTIGO", "DBEdit4");
    v.insert(QStringLiteral("OBSERVACOES"), observ_->toPlainText());
    return v;
}

// Reads the list again and puts it on the given member; with 0 no position is looked for.
void MemberIdentificationPage::refreshMembers(int codigo)
{
    {
        // The rows the list passes while it is read again are not shown to the clerk.
        const QScopedValueRollback<bool> reading(reopening_, true);
        socios_->close();
        socios_->open();
        if (codigo > 0)
            socios_->locate({QStringLiteral("CODIGO")}, {codigo});
    }
    // Runs after the flag is restored, so the number notice is now judged against the member the
    // list finally stands on.
    showMember();
}

bool MemberIdentificationPage::goToMember(int codigo)
{
    const bool found = socios_->locate({QStringLiteral("CODIGO")}, {codigo});
    // Called whether or not the number was found: the fields then show the row on which the list
    // really stands, even if no currentChanged came.
    showMember();
    return found;
}

// Begins the edit of the member in the list. Inserting and deleting are switched off until the
// edit is saved or cancelled.
void MemberIdentificationPage::startEdit()
{
    if (frame_.readOnly() || inserting_)
        return;
    botInserir_->setEnabled(false);
    botDelete_->setEnabled(false);
    working_ = currentMember();
    // This copy of the stored values is what save() later compares with. If it stays empty, as
    // with no member, save() has nothing to update.
    before_ = working_ ? MemberFile::load(db::club(), working_) : QVariantMap();
    checks_.forgetRefused();
    setFieldsEnabled(working_ != 0);
    // The focus goes to the name only when it was still on the list; a clerk who went straight
    // into another field stays there.
    if (working_ && window()->focusWidget() == grid1_)
        fields_[QStringLiteral("Edit_NomeSocio")]->setFocus();
}

// Checks and stores the new or edited member, then locks the record again. A false return means
// that the save did not go through: a consulting screen, a refused field, a refusal by the rules
// or a database error.
bool MemberIdentificationPage::save()
{
    if (frame_.readOnly())
        return false;
    const int kept = currentMember();
    if (inserting_) {
        // The page is brought forward before the checks run, so a field they refuse is in view.
        frame_.showIdentification();
        // Earlier refusals are run again, since the values may have been corrected meanwhile. The
        // loop goes over its own copy of the list, which running a check cannot alter.
        const QList<QWidget *> refused = checks_.refused();
        for (QWidget *w : refused)
            if (!checks_.run(w))
                return false;
        // A new member may have required fields that were never entered, so these are tested here
        // before anything is stored.
        if (!testFields())
            return false;
    } else if (checks_.anyRefused()) {
        // In an edit, a refusal still standing stops the save without running the checks again.
        return false;
    }
    botInserir_->setEnabled(true);
    botDelete_->setEnabled(true);
    int target = kept;
    if (frame_.editState() == MemberFileFrame::Editing) {
        try {
            const WorkContext ctx = WorkContext::fromSession(db::club());
            if (inserting_) {
                QVariantMap v = memberValues();
                // The number the clerk saw first. If 512 was proposed and the number check moved
                // on to 513, taken_ is 512 and working_ 513, so the notice can name both.
                const int asked = taken_ ? taken_ : working_;
                v.insert(QStringLiteral("CODIGO"), working_);
                MemberFile::Result r = MemberFile::admit(db::club(), v, ctx);
                // Another workstation saved a member under this number meanwhile: the member
                // typed here takes the next free one, every field as typed, and the clerk is told.
                for (int tries = 0; !r.ok && r.numberTaken && tries < 5; ++tries) {
                    // Field, map and working_ take the new number together; the next attempt and
                    // the record shown would otherwise disagree. After five further attempts the
                    // last refusal is reported below.
                    working_ = r.proposal;
                    fields_[QStringLiteral("Edit_Codigo")]->setText(QString::number(r.proposal));
                    v.insert(QStringLiteral("CODIGO"), working_);
                    r = MemberFile::admit(db::club(), v, ctx);
                }
                if (!r.ok) {
                    // The insertion stays open with the fields as typed, so the clerk can correct
                    // them or cancel.
                    ui::Messages::error(this, r.message);
                    return false;
                }
                // Told beside the buttons, not in a box: the keys typed ahead for what follows the
                // save (its notices, the joining fee) go on to it.
                setNumberNotice(asked != 0 ? asked : r.codigo, r.codigo);
                // A notice on a member saved (no dues set up yet): it refuses nothing, so no beep,
                // and the Enter typed ahead for it answers it.
                if (!r.warning.isEmpty())
                    ui::Messages::warning(this, r.warning);
                target = r.codigo;
                // Cleared before the list is read again, so that its row changes count once more
                // and currentMember() comes from the list.
                inserting_ = false;
                refreshMembers(target);
                if (v.value(QStringLiteral("CATEGORIA")).toString().trimmed().isEmpty())
                    ui::Messages::warning(this, tr("O sócio foi gravado sem Categoria: a Jóia será lançada quando a "
                                                   "Categoria for preenchida."));
                joiningFee(target);
            } else if (working_ && !before_.isEmpty()) {
                // Only an edit that was started (its values read when the list was left) is
                // written: it is what the update compares with the stored row.
                const QVariantMap after = memberValues();
                const MemberFile::Result r = MemberFile::update(db::club(), working_, before_, after, ctx);
                if (!r.ok) {
                    ui::Messages::error(this, r.message);
                    // After a refused update the stored record is shown again, which drops the
                    // values typed.
                    refreshMembers(working_);
                    return false;
                }
                target = working_;
                refreshMembers(target);
                // A member saved without a category gets the joining fee once it is given.
                if (before_.value(QStringLiteral("CATEGORIA")).toString().trimmed().isEmpty()
                    && !after.value(QStringLiteral("CATEGORIA")).toString().trimmed().isEmpty())
                    joiningFee(target);
            }
        } catch (const db::DbError &e) {
            ui::Messages::error(this, e.message);
            return false;
        }
    }
    // Reached also when there was nothing to write, so a save without changes ends in the same
    // locked state.
    inserting_ = false;
    fields_[QStringLiteral("Edit_Codigo")]->setReadOnly(true);
    setFieldsEnabled(false);
    frame_.setEditState(MemberFileFrame::Editing);
    // With the snapshot gone, another save writes nothing until startEdit() loads a new one,
    // although the edit state above is Editing again.
    before_.clear();
    Q_UNUSED(target);
    return true;
}

// Shows the notice when the two numbers differ: 512 and 513 set movedTo_ to 513 and name both.
// Equal numbers, such as 0 and 0, clear it.
void MemberIdentificationPage::setNumberNotice(int asked, int saved)
{
    movedTo_ = asked != saved ? saved : 0;
    numberNotice_->setText(movedTo_ ? tr("O sócio nº %1 já existe (gravado noutro posto de trabalho). Gravado com o nº %2.")
                                          .arg(asked)
                                          .arg(saved)
                                    : QString());
}

// Called after a save, once the member has a stored number. An error while finding out is shown,
// and the saved member stays saved.
void MemberIdentificationPage::joiningFee(int codigo)
{
    // The joining-fee processing dialog opens here for a category that pays one, when the member
    // has no joining-fee document yet.
    try {
        if (!MemberFile::joiningFeeDue(db::club(), codigo))
            return;
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return;
    }
    // The dialog is opened by its form code alone, so the member goes to it through the session.
    session::SocioConsulta = codigo;
    shell::openScreen(QString::fromLatin1(JoiningFeeScreen::formCode), window());
}

// Starts a new member: clears the record, proposes a number and puts the focus on it. Nothing is
// stored until save().
void MemberIdentificationPage::insertMember()
{
    if (frame_.readOnly())
        return;
    frame_.showPage(0);
    labelActivo_->hide();
    labelSuspenso_->hide();
    // Set before the fields are cleared, so a move in the list can no longer fill them again.
    inserting_ = true;
    frame_.setEditState(MemberFileFrame::Editing);
    checks_.forgetRefused();
    // Stays 0 until the number check accepts a number, so currentMember() names nobody meanwhile.
    working_ = 0;
    taken_ = 0;
    // If the proposal cannot be read, the error is shown and the insertion goes on with 1, which
    // the clerk can overwrite.
    int proposal = 1;
    try {
        proposal = MemberFile::proposeNumber(db::club());
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    // Remembered so that the check can tell the proposal left as it was from a number typed by the
    // clerk.
    proposed_ = proposal;
    setNumberNotice(0, 0);
    // The registry also holds fields of other parts of the screen. Those whose names begin with
    // Edit_Sit, and Edit_DtAdm, keep their contents.
    for (auto it = fields_.all().constBegin(); it != fields_.all().constEnd(); ++it)
        if (!it.key().startsWith(QLatin1String("Edit_Sit")) && it.key() != QLatin1String("Edit_DtAdm"))
            it.value()->clear();
    observ_->clear();
    mailSocio_->setMailTo(QString());
    for (QLabel *l : labels_)
        l->clear();
    setHeaderEnabled(true);
    QLineEdit *code = fields_[QStringLiteral("Edit_Codigo")];
    code->setText(QString::number(proposal));
    code->setReadOnly(false);
    setFieldsEnabled(true);
    // Needed again here because setFieldsEnabled has just locked the number.
    code->setReadOnly(false);
    code->setFocus();
    code->selectAll();
    // The check is added at the first insertion and stays for later ones, so it reads the members'
    // current values and captures nothing but the page.
    if (!checks_.has(code))
        checks_.add(code, [this] {
            // The check outlives the insertion, and a number merely shown must not be tested as a
            // new one.
            if (!inserting_)
                return QString();
            const QString t = fields_.textOf(QStringLiteral("Edit_Codigo"));
            if (t.isEmpty())
                return QString(BeepOnly);
            int n = 0;
            const QString e = MemberFile::checkNumber(t, &n);
            if (!e.isEmpty())
                return e;
            // Only the untouched proposal moves on. With 512 proposed and meanwhile taken, the
            // field changes to the next free number; had the clerk typed another number in use,
            // the test further down would end the insertion.
            if (n == proposed_ && MemberFile::exists(db::club(), n)) {
                // The number proposed was taken by another workstation meanwhile: the member
                // goes on under the next free one (the clerk is told once he is saved).
                if (!taken_)
                    taken_ = n;
                n = MemberFile::proposeNumber(db::club());
                // Kept up to date, so a later run can move on again if this number is taken as
                // well, while taken_ still holds the first one lost.
                proposed_ = n;
                fields_[QStringLiteral("Edit_Codigo")]->setText(QString::number(n));
            }
            if (MemberFile::exists(db::club(), n)) {
                // A number typed that is taken: the insertion ends and the list takes the focus.
                rz::ui::afterCurrentEvent(this, [this] {
                    // Put off until the current event is over: the check runs while the focus is
                    // leaving the field, and cancelMember() moves the focus itself.
                    ui::Messages::fieldError(this, tr("Registo já existe ... <Enter>"));
                    cancelMember();
                });
                // Refuses nothing, so the focus is not held in a field whose insertion is about to
                // end; working_ does not take the number.
                return QString();
            }
            // From here on currentMember() returns the accepted number, which the proposer's check
            // uses to refuse the member as his own proposer.
            working_ = n;
            return QString();
        });
}

// Ends an insertion or an edit without storing. The fields are filled again from the list's row,
// which the insertion left alone, and the focus returns to the list.
void MemberIdentificationPage::cancelMember()
{
    inserting_ = false;
    frame_.setEditState(MemberFileFrame::Cancelled);
    checks_.forgetRefused();
    // Without the snapshot a later save() finds no edit to write.
    before_.clear();
    fields_[QStringLiteral("Edit_Codigo")]->setReadOnly(true);
    setFieldsEnabled(false);
    // Both buttons were switched off by startEdit().
    botInserir_->setEnabled(true);
    botDelete_->setEnabled(true);
    frame_.showIdentification();
    showMember();
    grid1_->setFocus();
}

// Deletes the stored member on which the list stands. During an insertion there is none, so
// nothing is done.
void MemberIdentificationPage::deleteMember()
{
    const int codigo = currentMember();
    if (frame_.readOnly() || inserting_ || codigo == 0)
        return;
    // Enter answers No here, so a key typed ahead does not delete a member.
    if (!ui::Messages::ask(this, tr("Eliminação !!! Confirma ?"), ui::Messages::Enter::No))
        return;
    try {
        const MemberFile::Result r = MemberFile::deleteMember(db::club(), codigo, session::PathFotosSocios);
        // A refusal by the rules leaves both the list and the session's member as they were.
        if (!r.ok) {
            ui::Messages::beep();
            ui::Messages::error(this, r.message);
            return;
        }
        // The session may still name the member just deleted, so it is cleared before the list is
        // read again.
        session::SocioConsulta = 0;
        refreshMembers(0);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void MemberIdentificationPage::exportMembers()
{
    // Every column of the member file, not only the list's four.
    std::unique_ptr<Dataset> all;
    try {
        all = filereads::exportDataset(frame_.readOnly(), currentMember());
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return;
    }
    QList<shell::SheetColumn> cols;
    // The field names serve as headings too; the notes get a width of 40 and other columns 14.
    for (const QString &f : all->fieldNames())
        cols.append({f, f, f == QLatin1String("OBSERVACOES") ? 40.0 : 14.0});
    shell::ExportGridToSpreadsheet(*all, cols, session::NomeEmpresa, QString(), tr("Sócios"), this);
}

void MemberIdentificationPage::printSheet()
{
    const int codigo = currentMember();
    // The sheet is made from the number alone, so a member not yet stored has nothing to print.
    if (codigo == 0 || inserting_)
        return;
    MemberSheet sheet;
    sheet.preview(this, codigo);
}

// Lets the clerk choose a member by number or by name and goes to him. It does nothing during an
// insertion, since showing the member found would overwrite the fields being typed.
void MemberIdentificationPage::findMember(bool byName)
{
    if (inserting_)
        return;
    const auto chosen = refLookup(this, byName ? tr("Busca por Nome de Sócio") : tr("Busca por Nº de Sócio"),
                                  filereads::findSql(byName),
                                  {{QStringLiteral("CODIGO"), tr("Código")}, {QStringLiteral("NOMESOCIO"), tr("Nome do Sócio")}});
    if (!chosen)
        return;
    // The list keeps the order of the find until a new member is inserted.
    filereads::orderMembers(*socios_, byName);
    // Comes after the ordering, so the member is looked for in the list as it is now sorted.
    goToMember(chosen->value(QStringLiteral("CODIGO")).toInt());
}

// Enables the three header fields as widgets, apart from the read-only state that setFieldsEnabled
// sets. A field takes typing only when both allow it, which is why insertMember calls both.
void MemberIdentificationPage::setHeaderEnabled(bool on)
{
    for (const char *n : {"Edit_Codigo", "Edit_NomeSocio", "Edit_ApelidoFamiliar"})
        fields_[QString::fromLatin1(n)]->setEnabled(on);
}

// Shows the buttons according to the user's rights; inserting and cancelling go by the same right.
// The export button is not touched.
void MemberIdentificationPage::setGrants(const rights::Grant &grant)
{
    for (QPushButton *b : {botInserir_, botCancelar_})
        b->setVisible(grant.inserir);
    botDelete_->setVisible(grant.eliminar);
    botPrint_->setVisible(grant.imprimir);
}

// The record's field checks, each run when its field is left while editing.
void MemberIdentificationPage::addChecks()
{
    // The field is looked up now, not when the check runs, so it must already have been made.
    const auto addCheck = [this](const QString &name, std::function<QString()> fn) { checks_.add(fields_[name], std::move(fn)); };
    // Whether the field is required is asked at each run, so a later setRequired() takes effect
    // without adding the check again.
    const auto requiredEmpty = [this, addCheck](const QString &name, const QString &msg) {
        addCheck(name, [this, name, msg] {
            return isRequired(fields_[name]) && fields_.textOf(name).isEmpty() ? msg : QString();
        });
    };
    requiredEmpty(QStringLiteral("Edit_NomeSocio"), tr("Nome de Sócio Inválido ... <Enter>"));
    requiredEmpty(QStringLiteral("Edit_ApelidoFamiliar"), tr("Apelido Familar Inválido ... <Enter>"));
    requiredEmpty(QStringLiteral("Edit_Morada"), tr("Morada Inválida ... <Enter>"));
    for (const char *n : {"Edit_Morada1", "Edit_Telefone", "Edit_Telemovel", "Edit_Fax"})
        requiredEmpty(QString::fromLatin1(n), BeepOnly);
    // An address typed goes to the mail link.
    addCheck(QStringLiteral("Edit_EMail"), [this] {
        const QString mail = fields_.textOf(QStringLiteral("Edit_EMail"));
        if (!mail.isEmpty())
            mailSocio_->setMailTo(mail);
        // Only a required address is refused when empty, with a beep; the form of the address is
        // not tested.
        return isRequired(fields_[QStringLiteral("Edit_EMail")]) && mail.isEmpty() ? QString(BeepOnly) : QString();
    });
    addCheck(QStringLiteral("Edit_CodPostal"), [this] {
        const QString cp = fields_.textOf(QStringLiteral("Edit_CodPostal"));
        // showLookups() stands first in the condition so that the place labels are refreshed
        // whatever the result. A code that is not found passes only when it is empty and not
        // required.
        if (!showLookups().postalCode && (isRequired(fields_[QStringLiteral("Edit_CodPostal")]) || !cp.isEmpty()))
            return tr("Código Postal Inexistente ... <Enter>");
        return QString();
    });
    addCheck(QStringLiteral("Edit_Categoria"), [this] {
        // Looked up before the field is judged, so the label already matches the code when the
        // message appears.
        const bool known = showLookups().category.has_value();
        const QString c = fields_.textOf(QStringLiteral("Edit_Categoria"));
        // A code typed must exist, asked for or not (a number typed for a code is not one).
        if (!known && (isRequired(fields_[QStringLiteral("Edit_Categoria")]) || !c.isEmpty()))
            return tr("Categoria Inexistente ... <Enter>") + QLatin1Char('\n')
                   + tr("Escreva a sigla da categoria (a tecla <Insert> lista as categorias).");
        return QString();
    });
    addCheck(QStringLiteral("Edit_ModoAdmissao"), [this] {
        // The same rule as for the category: an empty code passes unless the field is required,
        // and an unknown one is refused either way.
        const bool known = showLookups().admissionMode.has_value();
        const QString c = fields_.textOf(QStringLiteral("Edit_ModoAdmissao"));
        // A code typed must exist, asked for or not (a number typed for a code is not one).
        if (!known && (isRequired(fields_[QStringLiteral("Edit_ModoAdmissao")]) || !c.isEmpty()))
            return tr("Modo de Admissão Inexistente ... <Enter>") + QLatin1Char('\n')
                   + tr("Escreva a sigla do modo de admissão (a tecla <Insert> lista os modos de admissão).");
        return QString();
    });
    for (const char *n : {"Edit_DataAdmissao", "Edit_Cat_DtLimite"})
        addCheck(QString::fromLatin1(n), [this, n] {
            // Through textOf a blank mask arrives as empty text and takes the branch for a missing
            // date, not the one for a wrong date.
            const QString t = fields_.textOf(QString::fromLatin1(n));
            if (t.isEmpty()) {
                if (QLatin1String(n) == QLatin1String("Edit_DataAdmissao") && isRequired(fields_[QString::fromLatin1(n)]))
                    return QString(BeepOnly);
                // A category with a temporary limit needs its limit date.
                if (QLatin1String(n) == QLatin1String("Edit_Cat_DtLimite")
                    && isRequired(fields_[QStringLiteral("Edit_Categoria")])
                    && filereads::codeLimited(db::club(), MemberCodes::Table::Category, fields_.textOf(QStringLiteral("Edit_Categoria"))))
                    return tr("Insira a data limite para a categoria seleccionada ou altere a categoria!!!");
                return QString();
            }
            const QDate d = parseData(t);
            // Years before 1900 are refused even when the date exists: 31/12/1899 fails and
            // 01/01/1900 passes.
            return d.isValid() && d.year() >= 1900 ? QString() : tr("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....");
        });
    addCheck(QStringLiteral("DBEdit4"), [this] {
        const QString t = fields_.textOf(QStringLiteral("DBEdit4"));
        bool ok = true;
        // An empty field passes because ok starts as true; "12a" turns it false and is refused.
        if (!t.isEmpty())
            t.toInt(&ok);
        return ok ? QString() : tr("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....");
    });
    // Tests the proposer from the cheapest question to the dearest: an empty field, then text that
    // is no number, then 0, then the member himself, and last whether the number exists in the
    // database.
    addCheck(QStringLiteral("Edit_AdmitidoPor"), [this] {
        const QString t = fields_.textOf(QStringLiteral("Edit_AdmitidoPor"));
        const bool req = isRequired(fields_[QStringLiteral("Edit_AdmitidoPor")]);
        if (!req && t.isEmpty())
            return QString();
        if (t.isEmpty())
            return QString(BeepOnly);
        bool ok = false;
        const int n = t.toInt(&ok);
        if (!ok)
            return tr("Sócio Inexistente ... <Enter>");
        // 0 means that nobody proposed the member. It is refused, with a beep, only when the
        // admission mode now in its field is known and requires a proposer.
        if (n == 0) {
            const auto mode = MemberCodes::read(db::club(), MemberCodes::Table::AdmissionMode,
                                                   fields_.textOf(QStringLiteral("Edit_ModoAdmissao")));
            return mode && mode->proposerRequired ? QString(BeepOnly) : QString();
        }
        if (n == currentMember())
            return tr("Sócio Inválido ... <Enter>");
        if (!MemberFile::exists(db::club(), n))
            return tr("Sócio Inexistente ... <Enter>");
        // Puts the name of the accepted proposer in the label beside the field.
        showLookups();
        return QString();
    });
}

} // namespace rz::members
