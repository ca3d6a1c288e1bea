/*
 * Edits the two parameter rows of the member module, general parameters and letterhead, on four
 * tabs. The page builders register each control under its column name in controls_ or
 * letterControls_, and load() and collect() walk these maps, so a registered control is filled and
 * saved without further code. openDatasets() fills the controls, enableEvents() attaches the field
 * checks, and canClose() repeats those checks and writes both rows. There is no separate save
 * command. The controls have to be built before any of these steps runs.
 */
#include "member_parameters.h"
#include "write_or_show.h"

#include "common/tables/screens/reference_table_forms.h"
#include "members/tables/rules/params.h"
#include "members/tables/rules/table_rules.h"
#include "platform/core/db.h"
#include "platform/report/letterhead.h"
#include "platform/ui/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace rz::members {

namespace {
// Null and blank values both become an empty string, and padding around stored text is removed, so
// a padded "S" still ticks its box.
QString textOf(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}
} // namespace

MemberParametersScreen::MemberParametersScreen(QWidget *parent) : Screen(parent)
{
    setObjectName(QString::fromLatin1(formCode));
    buildUi();
}

// Accepts the column name in any case, and looks among the parameters before the letterhead. An
// unknown column gives a null pointer, so the caller has to test the result.
QWidget *MemberParametersScreen::control(const QString &column) const
{
    const QString c = column.toUpper();
    return controls_.contains(c) ? controls_.value(c) : letterControls_.value(c);
}

void MemberParametersScreen::buildUi()
{
    auto *lay = new QVBoxLayout(this);
    nb_ = new QTabWidget;
    nb_->setObjectName(QStringLiteral("NB"));
    lay->addWidget(nb_, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    auto *terminar = new QPushButton(tr("Terminar"));
    terminar->setObjectName(QStringLiteral("BitTerminar"));
    // Moving to this button need not run the check of the field being left, because canClose()
    // checks the fields itself.
    Screen::skipChecksOnFocus(terminar);
    connect(terminar, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(terminar);
    lay->addLayout(bottom);
    nb_->addTab(buildMembersPage(), tr("Tabela de Sócios"));
    nb_->addTab(buildGeneralPage(), tr("Informação Geral"));
    nb_->addTab(buildReceiptsPage(), tr("Recebimentos"));
    nb_->addTab(buildLetterheadPage(), tr("Identificação Empresa"));
    resize(780, 600);
}

// The column name is both the key in controls_ and the end of the object name. It must be in
// capitals, since control() converts the name it is given to capitals before searching. The
// right-to-left layout puts the caption to the left of the box.
QCheckBox *MemberParametersScreen::check(const QString &column, const QString &caption)
{
    auto *c = new QCheckBox(caption);
    c->setObjectName(QStringLiteral("Chk_") + column);
    c->setLayoutDirection(Qt::RightToLeft);
    controls_.insert(column, c);
    return c;
}

// Creates a plain text field with no validator; limits on what may be typed come from the checks
// added in enableEvents(). Without a name, the column supplies it: MAXDIASATRASO becomes
// "Edit_MAXDIASATRASO".
QLineEdit *MemberParametersScreen::numberEdit(const QString &column, const QString &name)
{
    auto *e = new QLineEdit;
    e->setObjectName(name.isEmpty() ? QStringLiteral("Edit_") + column : name);
    e->setMaximumWidth(70);
    e->setAlignment(Qt::AlignRight);
    controls_.insert(column, e);
    return e;
}

// The length limit stops the typing itself, so a text that is too long cannot be entered and needs
// no message.
QLineEdit *MemberParametersScreen::textEdit(const QString &column, const QString &name, int maxLen)
{
    auto *e = new QLineEdit;
    e->setObjectName(name);
    e->setMaxLength(maxLen);
    controls_.insert(column, e);
    return e;
}

// The page "Tabela de Sócios": mandatory fields and children.
QWidget *MemberParametersScreen::buildMembersPage()
{
    auto *page = new QWidget;
    auto *g = new QGridLayout(page);
    auto *head = new QLabel(tr("Coloque um visto nos campos de preenchimento obrigatório"));
    head->setStyleSheet(QStringLiteral("font-weight: bold"));
    g->addWidget(head, 0, 0, 1, 2);
    auto *soc = new QGroupBox(tr("Sócios"));
    auto *socLay = new QVBoxLayout(soc);
    // The first part of each pair is the column under which the box is loaded and saved, the
    // second its caption. Adding a pair is enough to show a box, but the column must also exist in
    // the parameter row.
    const QList<QPair<QString, QString>> socFields{
        {"SOC_NOMESOCIO", tr("Nome do Sócio : ")},   {"SOC_APELIDOFAMILIAR", tr("Apelido Familiar : ")},
        {"SOC_MORADA", tr("Morada : ")},             {"SOC_MORADA1", tr("Morada 1 : ")},
        {"SOC_CODPOSTAL", tr("Código Postal : ")},   {"SOC_TELEFONE", tr("Telefone : ")},
        {"SOC_TELEMOVEL", tr("Telemóvel : ")},       {"SOC_FAX", tr("Fax : ")},
        {"SOC_EMAIL", tr("EMail : ")},               {"SOC_CATEGORIA", tr("Categoria : ")},
        {"SOC_MODOADMISSAO", tr("Modo Admissão : ")}, {"SOC_DATAADMISSAO", tr("Data Admissão : ")},
        {"SOC_ADMITIDOPOR", tr("Admitido por : ")}};
    for (const auto &f : socFields)
        socLay->addWidget(check(f.first, f.second));
    g->addWidget(soc, 1, 0);
    auto *fam = new QGroupBox(tr("Agregado Familiar"));
    auto *famLay = new QVBoxLayout(fam);
    const QList<QPair<QString, QString>> famFields{
        {"SOCD_SITUACAO", tr("Situação : ")},       {"SOCD_DATASIT", tr("Data Situação : ")},
        {"SOCD_NOME", tr("Nome : ")},               {"SOCD_DATANASC", tr("Data Nascimimento : ")},
        {"SOCD_PROFISSAO", tr("# Profissão : ")},   {"SOCD_TELEMOVEL", tr("# Telemóvel : ")},
        {"SOCD_EMAIL", tr("# EMail : ")},           {"SOCD_SEXO", tr("Sexo : ")},
        {"SOCD_NATURALDE", tr("Natural de  : ")},   {"SOCD_PAIS", tr("Nacionalidade : ")},
        {"SOCD_BINRO", tr("# BI Nº : ")},           {"SOCD_NIF", tr("# N.I.F. : ")}};
    for (const auto &f : famFields)
        famLay->addWidget(check(f.first, f.second));
    famLay->addStretch();
    g->addWidget(fam, 1, 1);
    auto *kids = new QGroupBox(tr("Filhos de Sócios"));
    auto *k = new QGridLayout(kids);
    k->addWidget(new QLabel(tr("Idade Máx. que usufrui : ")), 0, 0);
    k->addWidget(numberEdit(QStringLiteral("FILHOS_FIMSOCIO_ANOS"), QStringLiteral("Edit_FimSocio")), 0, 1);
    k->addWidget(new QLabel(tr("Anos")), 0, 2);
    k->addWidget(new QLabel(tr("Categoria (quando passa a sócio) : ")), 1, 0);
    editFilhosCat_ = textEdit(QStringLiteral("FILHOS_CATEGORIA"), QStringLiteral("Edit_Filhos_Cat"), 2);
    editFilhosCat_->setMaximumWidth(50);
    editFilhosCat_->setToolTip(tr("Tecla Insert: Localizar Categoria"));
    // textEdited comes only from the user's typing and not from setText(), so this handler does
    // not call itself, and values put in by load() or the lookup are left as they are.
    connect(editFilhosCat_, &QLineEdit::textEdited, editFilhosCat_, [this](const QString &t) {
        // setText() moves the cursor to the end, so its place is kept. Typing "b" in front of "A"
        // gives "bA" with the cursor at 1; without the restore it would jump to 2.
        const int pos = editFilhosCat_->cursorPosition();
        editFilhosCat_->setText(t.toUpper());
        editFilhosCat_->setCursorPosition(pos);
    });
    tables::refOnInsertKey(editFilhosCat_, [this] { lookupCategoria(); }, tr("Localizar Categoria"));
    k->addWidget(editFilhosCat_, 1, 1);
    // Refers to the family captions above that start with "#"; the number of years entered here
    // concerns those fields.
    k->addWidget(new QLabel(tr("Preencher Campos marcados C/ #, a partir dos  : ")), 2, 0);
    k->addWidget(numberEdit(QStringLiteral("FILHOS_BINIF_ANOS"), QStringLiteral("Edit_BINIF_Anos")), 2, 1);
    k->addWidget(new QLabel(tr("Anos")), 2, 2);
    k->setColumnStretch(3, 1);
    g->addWidget(kids, 2, 0, 1, 2);
    return page;
}

// The page "Informação Geral".
QWidget *MemberParametersScreen::buildGeneralPage()
{
    auto *page = new QWidget;
    auto *g = new QGridLayout(page);
    // The next free grid row. It is advanced by the last widget of a row, so widgets that share a
    // row must be added before the r++.
    int r = 0;
    // For fields of a single letter. No cursor handling is needed, as the text is never longer
    // than one character. The inner handler captures the field by value, because it outlives this
    // function.
    auto upperEdit = [&](const QString &column, const QString &name) {
        QLineEdit *e = textEdit(column, name, 1);
        e->setMaximumWidth(30);
        connect(e, &QLineEdit::textEdited, e, [e](const QString &t) { e->setText(t.toUpper()); });
        return e;
    };
    g->addWidget(new QLabel(tr("Numeração por Agregado ou Membro")), r, 0);
    g->addWidget(upperEdit(QStringLiteral("NUMERAGREGMEMBRO"), QStringLiteral("Edit_Numer_AgregMembro")), r, 1);
    g->addWidget(new QLabel(tr("(A..M)")), r++, 2);
    g->addWidget(new QLabel(tr("Passagem do conjugue a Sócio p/ falecimento")), r, 0);
    g->addWidget(upperEdit(QStringLiteral("ALTERASOCIO"), QStringLiteral("Edit_AlteracaoSocio")), r, 1);
    g->addWidget(new QLabel(tr("(S..N)")), r++, 2);

    // Builds a situation code field and, through the last parameter, the label that will show its
    // designation. The label's object name drops the five characters of "Edit_":
    // "Edit_SitInactivo" gives "Label_SitInactivo". The caller places both in its own grid. The
    // text of the label is filled by the check in enableEvents().
    auto situationEdit = [&](const QString &column, const QString &name, QLabel **label) {
        QLineEdit *e = numberEdit(column, name);
        e->setToolTip(tr("Tecla Insert: Localizar Situação"));
        tables::refOnInsertKey(e, [this, e] { lookupSituacao(e); }, tr("Localizar Situação"));
        *label = new QLabel;
        (*label)->setObjectName(QStringLiteral("Label_") + name.mid(5));
        (*label)->setMinimumWidth(200);
        return e;
    };
    auto *arrears = new QGroupBox(tr("Inactividade por atraso no pagamento de quotas"));
    auto *a = new QGridLayout(arrears);
    a->addWidget(new QLabel(tr("Máx. Dias Atraso : ")), 0, 0);
    a->addWidget(numberEdit(QStringLiteral("MAXDIASATRASO")), 0, 1);
    a->addWidget(new QLabel(tr("Dias")), 0, 2);
    a->addWidget(new QLabel(tr("Cód. Situação : ")), 1, 0);
    editSitInactivo_ = situationEdit(QStringLiteral("SIT_INACTIVO"), QStringLiteral("Edit_SitInactivo"), &labelSitInactivo_);
    a->addWidget(editSitInactivo_, 1, 1);
    a->addWidget(labelSitInactivo_, 1, 2, 1, 2);
    a->setColumnStretch(3, 1);
    g->addWidget(arrears, r++, 0, 1, 4);

    auto *fee = new QGroupBox(tr("Demissão por incumprimento do pagamento da :"));
    auto *f = new QGridLayout(fee);
    f->addWidget(new QLabel(tr("Jóia : ")), 0, 0);
    f->addWidget(numberEdit(QStringLiteral("JOIAMESES"), QStringLiteral("Edit_JoiaMeses")), 0, 1);
    f->addWidget(new QLabel(tr("Meses")), 0, 2);
    f->setColumnStretch(3, 1);
    g->addWidget(fee, r++, 0, 1, 4);

    auto *occ = new QGroupBox(tr("Inactividade por atingir a data limite de sócio Eventual"));
    auto *o = new QGridLayout(occ);
    o->addWidget(new QLabel(tr("Cód. Situação : ")), 0, 0);
    editSitEventuais_ = situationEdit(QStringLiteral("SIT_EVENTUAIS"), QStringLiteral("Edit_SitEventuais"), &labelSitEventuais_);
    o->addWidget(editSitEventuais_, 0, 1);
    o->addWidget(labelSitEventuais_, 0, 2);
    o->setColumnStretch(3, 1);
    g->addWidget(occ, r++, 0, 1, 4);

    g->addWidget(new QLabel(tr("Observações a incluir em  \"Notas\" na ficha de sócio")), r++, 0, 1, 4);
    g->addWidget(textEdit(QStringLiteral("EXC_OBSERV1"), QStringLiteral("Edit_ExcObserv1"), 120), r++, 0, 1, 4);
    g->addWidget(textEdit(QStringLiteral("EXC_OBSERV2"), QStringLiteral("Edit_ExcObserv2"), 120), r++, 0, 1, 4);
    g->addWidget(new QLabel(tr("Pasta para Arquivo de Fotos e Documentos")), r++, 0, 1, 4);
    g->addWidget(textEdit(QStringLiteral("PATHFOTOS"), QStringLiteral("Edit_PathFotos"), 100), r++, 0, 1, 4);
    // r is now the first unused row. Giving it the stretch keeps the rows above together at the
    // top of the page.
    g->setRowStretch(r, 1);
    g->setColumnStretch(3, 1);
    return page;
}

// The page "Recebimentos".
QWidget *MemberParametersScreen::buildReceiptsPage()
{
    auto *page = new QWidget;
    auto *g = new QVBoxLayout(page);
    auto *vias = new QGroupBox(tr("Vias para emissão de Recibos"));
    auto *v = new QGridLayout(vias);
    // The number is part of the column and of the object name, so i = 1 gives RECIBO_VIA1 and
    // "Edit_Via1" in grid row 0, and i = 4 ends in row 3.
    for (int i = 1; i <= 4; ++i) {
        v->addWidget(new QLabel(tr("Via Nº %1 : ").arg(i)), i - 1, 0);
        QLineEdit *e = textEdit(QStringLiteral("RECIBO_VIA%1").arg(i), QStringLiteral("Edit_Via%1").arg(i), 15);
        e->setMaximumWidth(160);
        v->addWidget(e, i - 1, 1);
    }
    v->setColumnStretch(2, 1);
    g->addWidget(vias);
    auto *logo = new QGroupBox(tr("Parâmetros Localização Logotipo e Informação da Empresa"));
    auto *l = new QGridLayout(logo);
    l->addWidget(new QLabel(tr("Margem Esq. Logotipo : ")), 0, 0);
    l->addWidget(numberEdit(QStringLiteral("LEFT_LOGO"), QStringLiteral("Edit_LeftLogo")), 0, 1);
    l->addWidget(new QLabel(tr("Margem Esq. Inf.Empresa : ")), 1, 0);
    l->addWidget(numberEdit(QStringLiteral("LEFT_DESCRIEMPR"), QStringLiteral("Edit_LeftDescriEmpr")), 1, 1);
    l->setColumnStretch(2, 1);
    g->addWidget(logo);
    auto *dates = new QGroupBox(tr("Parâmetros de Datas  Defeito para Consultas"));
    auto *d = new QGridLayout(dates);
    d->addWidget(new QLabel(tr("Data Início : ")), 0, 0);
    // The two fields hold a number of years before and after, not dates, which is why they are
    // built and checked as numbers.
    d->addWidget(numberEdit(QStringLiteral("CC_ANOSINI"), QStringLiteral("Edit_CCAnosIni")), 0, 1);
    d->addWidget(new QLabel(tr("(nº de  anos anteriores)")), 0, 2);
    d->addWidget(new QLabel(tr("Data Final : ")), 1, 0);
    d->addWidget(numberEdit(QStringLiteral("CC_ANOSFIM"), QStringLiteral("Edit_CCAnosFim")), 1, 1);
    d->addWidget(new QLabel(tr("(nº de  anos posteriores)")), 1, 2);
    d->setColumnStretch(3, 1);
    g->addWidget(dates);
    g->addStretch();
    return page;
}

// The page "Identificação Empresa": the eight letterhead lines.
QWidget *MemberParametersScreen::buildLetterheadPage()
{
    auto *page = new QWidget;
    auto *g = new QGridLayout(page);
    auto *head = new QLabel(tr("Cabeçalho Identificação da Empresa"));
    head->setStyleSheet(QStringLiteral("font-weight: bold"));
    g->addWidget(head, 0, 0, 1, 6);
    g->addWidget(new QLabel(tr("Identificação da Empresa")), 1, 1);
    g->addWidget(new QLabel(tr("Fonts")), 1, 2);
    g->addWidget(new QLabel(tr("Negrito?")), 1, 5);
    // Each letterhead line has five controls, registered in letterControls_ and not in controls_,
    // because they are stored in the other row and saved as a separate map.
    for (int i = 1; i <= 8; ++i) {
        const int r = i + 1;
        g->addWidget(new QLabel(QStringLiteral("%1.").arg(i)), r, 0);
        auto *text = new QLineEdit;
        text->setObjectName(QStringLiteral("Edit_LogoDes%1").arg(i));
        text->setMaxLength(60);
        letterControls_.insert(QStringLiteral("LOGODES%1").arg(i), text);
        g->addWidget(text, r, 1);
        auto *font = new QComboBox;
        font->setObjectName(QStringLiteral("Edit_LogoFont%1").arg(i));
        // Editable, so that a stored font missing from the list can still be shown and is saved
        // again unchanged. The colour box works in the same way.
        font->setEditable(true);
        font->addItems(report::letterheadFontNames());
        font->lineEdit()->setMaxLength(15);
        letterControls_.insert(QStringLiteral("LOGOFONT%1").arg(i), font);
        g->addWidget(font, r, 2);
        auto *size = new QLineEdit;
        size->setObjectName(QStringLiteral("Edit_LogoTam%1").arg(i));
        size->setMaximumWidth(40);
        size->setAlignment(Qt::AlignRight);
        // enableEvents() finds this field by its key and reads it as a QLineEdit, so the control
        // under LOGOTAM has to stay one.
        letterControls_.insert(QStringLiteral("LOGOTAM%1").arg(i), size);
        g->addWidget(size, r, 3);
        auto *colour = new QComboBox;
        colour->setObjectName(QStringLiteral("Edit_LogoCor%1").arg(i));
        colour->setEditable(true);
        colour->addItems(report::letterheadColourNames());
        colour->lineEdit()->setMaxLength(15);
        letterControls_.insert(QStringLiteral("LOGOCOR%1").arg(i), colour);
        g->addWidget(colour, r, 4);
        auto *bold = new QCheckBox;
        bold->setObjectName(QStringLiteral("Chk_LogoB0%1").arg(i));
        letterControls_.insert(QStringLiteral("LOGOB0%1").arg(i), bold);
        g->addWidget(bold, r, 5, Qt::AlignHCenter);
    }
    g->setColumnStretch(1, 1);
    g->setRowStretch(10, 1);
    return page;
}

// Sets the title and also returns to the first tab, whichever page was open before.
void MemberParametersScreen::setLanguage()
{
    setWindowTitle(tr("Parâmetros Gerais"));
    nb_->setCurrentIndex(0);
}

// Fills the controls by column name. A column absent from the map gives a null value, so its box
// is unticked or its text emptied, and nothing from an earlier load remains.
void MemberParametersScreen::load(const QVariantMap &params, const QVariantMap &letterhead)
{
    auto put = [](QWidget *w, const QVariant &v) {
        // Loading is not editing: signals are blocked so that no handler takes a stored value for
        // a change by the user.
        const QSignalBlocker b(w);
        if (auto *c = qobject_cast<QCheckBox *>(w))
            c->setChecked(textOf(v) == QLatin1String("S"));
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setText(textOf(v));
        else if (auto *cb = qobject_cast<QComboBox *>(w))
            cb->setEditText(textOf(v));
    };
    for (auto it = controls_.constBegin(); it != controls_.constEnd(); ++it)
        put(it.value(), params.value(it.key()));
    for (auto it = letterControls_.constBegin(); it != letterControls_.constEnd(); ++it)
        put(it.value(), letterhead.value(it.key()));
}

// The reverse of load(): ticked boxes become "S" and the others "N", and texts are trimmed.
// Numbers are returned as the typed text, without conversion. The argument selects which of the
// two control maps is read.
QVariantMap MemberParametersScreen::collect(bool letterhead) const
{
    QVariantMap m;
    const auto &src = letterhead ? letterControls_ : controls_;
    for (auto it = src.constBegin(); it != src.constEnd(); ++it) {
        QWidget *w = it.value();
        if (auto *c = qobject_cast<QCheckBox *>(w))
            m.insert(it.key(), c->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            m.insert(it.key(), e->text().trimmed());
        else if (auto *cb = qobject_cast<QComboBox *>(w))
            m.insert(it.key(), cb->currentText().trimmed());
    }
    return m;
}

void MemberParametersScreen::openDatasets()
{
    // An approval from an earlier use must not remain, or canClose() would return at once and the
    // new changes would not be saved.
    closeApproved_ = false;
    try {
        // Both rows are created when missing, so that the screen always edits row 1.
        const QVariantMap p = MemberParams::params().loadOrCreate(db::club());
        const QVariantMap l = MemberParams::letterhead().loadOrCreate(db::club());
        // Runs only when both rows have been read. If either read fails, the controls keep what
        // they had and the error is shown.
        load(p, l);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

// Attaches a check to each field that needs one. A check returns the message to show, or an empty
// string to accept the value. The controls should be loaded by now, because the two situation
// fields are checked at the end to fill their labels.
void MemberParametersScreen::enableEvents()
{
    Screen::enableEvents();
    addFieldCheck(editFilhosCat_, [this] { return MemberParams::checkCategory(db::club(), editFilhosCat_->text()); });
    // The two situation fields share one check, which does two jobs: it validates the code and
    // puts the text it finds into the label. The label is set even when the code is refused, so it
    // does not go on showing the previous situation.
    for (auto [edit, label] : {std::pair{editSitInactivo_, labelSitInactivo_}, std::pair{editSitEventuais_, labelSitEventuais_}}) {
        addFieldCheck(edit, [edit, label] {
            QString text;
            const QString msg = MemberParams::checkSituation(db::club(), edit->text(), &text);
            label->setText(text);
            return msg;
        });
    }
    // Whole numbers: a text that is not one is refused here rather than at closing.
    auto numberCheck = [this](const ParamRow &row, const QString &col, QWidget *w) {
        // The field is also noted in numericFields_, so that canClose() checks it again; a field
        // added here is covered there without further work.
        numericFields_ << w;
        // The row description is captured as a copy, since the check runs long after the local
        // variables of this function are gone.
        addFieldCheck(w, [row, col, w] {
            const QString text = static_cast<QLineEdit *>(w)->text();
            QString error;
            // Called only for its error text; the converted value is not used. The same row
            // description that defines the column thus decides what counts as valid.
            row.typed(col, text, &error);
            if (error.isEmpty())
                return QString();
            // An empty field and a wrong number both fail the conversion, but get different
            // messages: "" is reported as mandatory, "12x" as an invalid number.
            return text.trimmed().isEmpty() ? tr("Campo obrigatório ... <Enter>") : tr("Número inválido ... <Enter>");
        });
    };
    const ParamRow params = MemberParams::params();
    // These columns were built with numberEdit(). A new whole-number field has to be added to this
    // list to be checked. SIT_INACTIVO and SIT_EVENTUAIS are absent because they have their own
    // check above.
    for (const char *c : {"FILHOS_FIMSOCIO_ANOS", "FILHOS_BINIF_ANOS", "JOIAMESES", "MAXDIASATRASO", "LEFT_LOGO",
                          "LEFT_DESCRIEMPR", "CC_ANOSINI", "CC_ANOSFIM"})
        numberCheck(params, QLatin1String(c), controls_.value(QLatin1String(c)));
    const ParamRow letter = MemberParams::letterhead();
    for (int i = 1; i <= 8; ++i)
        numberCheck(letter, QStringLiteral("LOGOTAM%1").arg(i), letterControls_.value(QStringLiteral("LOGOTAM%1").arg(i)));
    // The labels show the stored situations (and a situation deleted meanwhile is reported).
    checkField(editSitInactivo_);
    checkField(editSitEventuais_);
}

// Checks and saves everything before the screen may close. It returns true only when the fields
// passed and both rows were written, or when an earlier call has already done so.
bool MemberParametersScreen::canClose()
{
    // A second call during the same closing must not check and write again.
    if (closeApproved_)
        return true;
    // Everything typed is saved on closing; a refused value or write keeps the screen open
    // with what was typed.
    // Each field's tab is shown before its check, so that a refused field is in view when the
    // focus returns to it.
    const int page = nb_->currentIndex();
    // The text and code fields come first, then the numbers in the order in which enableEvents()
    // registered them. The first refusal ends the loop, so the user gets one message at a time.
    QList<QWidget *> checked{editSitInactivo_, editSitEventuais_, editFilhosCat_};
    checked += numericFields_;
    for (QWidget *w : checked) {
        // The field sits inside a group box or directly on a page, so its parents are climbed
        // until one of them is a tab of nb_. Parents that are not tabs give -1 and are passed
        // over.
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            if (nb_->indexOf(p) >= 0)
                nb_->setCurrentWidget(p);
        if (!checkField(w))
            return false;
    }
    // Reached only when nothing was refused. The loop has switched tabs, so the one the user was
    // on is restored; after a refusal the tab of the refused field stays open instead.
    nb_->setCurrentIndex(page);
    // Both maps go to one save() call, parameters first and letterhead second. On failure
    // closeApproved_ stays false, so the next attempt checks and writes everything again.
    if (!writeOrShow(this, [this] { MemberParams::save(db::club(), collect(false), collect(true)); }))
        return false;
    closeApproved_ = true;
    return true;
}

// Puts the category's SIGLA into the field, not its CODIGO, since that is what the field holds. If
// nothing is chosen the text stays, and the focus returns to the field in both cases.
void MemberParametersScreen::lookupCategoria()
{
    const auto row = tables::refLookup(this, tr("Localizar Categoria"), reftables::categoryLookupSql(),
                                       {{QStringLiteral("CODIGO"), tr("Código")},
                                        {QStringLiteral("DESIGNACAO"), tr("Designação")},
                                        {QStringLiteral("SIGLA"), tr("Sigla")},
                                        {QStringLiteral("LIMITE"), tr("Limitação Temporária?")}});
    if (row)
        editFilhosCat_->setText(row->value(QStringLiteral("SIGLA")).toString().trimmed());
    editFilhosCat_->setFocus();
}

// Serves both situation fields, so the one to fill is passed in. Here the CODIGO is taken, written
// as a plain whole number. The label beside the field is not touched; it follows when the field's
// check runs.
void MemberParametersScreen::lookupSituacao(QLineEdit *target)
{
    const auto row = tables::refLookup(this, tr("Localizar Situação"), reftables::situationLookupSql(),
                                       {{QStringLiteral("CODIGO"), tr("Código")},
                                        {QStringLiteral("DESIGNACAO"), tr("Designação")},
                                        {QStringLiteral("SIGLA"), tr("Sigla")}});
    if (row)
        target->setText(QString::number(row->value(QStringLiteral("CODIGO")).toInt()));
    target->setFocus();
}

} // namespace rz::members
