/*
 * Builds a member selection dialog whose filters re-query a read-only grid, and prints the same
 * selection in a chosen layout. Filter clicks lead to openList, which has readControls copy the
 * widgets into sel_ and then runs the SQL and parameters made from it. Years and dates take
 * another path: otherFieldLeft writes them to sel_ when a field is left. busy_ holds openList back
 * while several controls change together. The accessCodes flag given to the constructor selects a
 * variant with other columns, an e-mail filter and some controls hidden, and decides which radio
 * button arrays get filled.
 */
#include "member_listing.h"

#include "member_listing_print.h"
#include "members/records/screens/file/access_codes.h"
#include "platform/core/dataset.h"
#include "platform/core/dates.h"
#include "platform/core/session.h"
#include "platform/ui/batch.h"
#include "platform/ui/messages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/ui/readonly_grid.h"

namespace rz::members {

// The base class is built before accessCodes_ is initialised, so its arguments must use the
// accessCodes parameter and not the member. With the flag set, the base receives the form code of
// AccessCodesScreen instead of this class's own.
MemberListingScreen::MemberListingScreen(QWidget *parent, bool accessCodes)
    : MemberSelectionScreen(parent, accessCodes ? QString::fromLatin1(AccessCodesScreen::formCode) : QString::fromLatin1(formCode),
                        {QStringLiteral("CODIGO"), QStringLiteral("TIPO"), QStringLiteral("DETAIL")}),
      accessCodes_(accessCodes)
{
    resize(1180, 760);

    auto *v = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    v->addLayout(top);
    auto *left = new QVBoxLayout;
    top->addLayout(left);
    left->addLayout(rangeFields(true));

    buildSituationBoxes(left, accessCodes);

    buildListChoices(top, accessCodes);

    // The access-code variant adds EMAIL and leaves out CODIGO_ANTIGO and MODO_ADMISSAO. Each
    // column names a field of list_, so a new column also needs that field in the query openList
    // runs.
    grid_ = ui::makeReadOnlyGrid(this, QStringLiteral("DBGrid1"), list_,
                           accessCodes ? QList<ui::DatasetModel::Column>{{QStringLiteral("CODIGO"), tr("Sócio Nº"), Qt::AlignRight | Qt::AlignVCenter},
                                                                         {QStringLiteral("NOMESOCIO"), tr("Nome do Sócio")},
                                                                         {QStringLiteral("DATANASC"), tr("Data Nascim.")},
                                                                         {QStringLiteral("DATAADMISSAO"), tr(" Admissão")},
                                                                         {QStringLiteral("CATEGORIA"), tr("Categoria")},
                                                                         {QStringLiteral("SITUACAO"), tr("Situação")},
                                                                         {QStringLiteral("EMAIL"), tr("Email")},
                                                                         {QStringLiteral("ACTIVO"), tr("Act.?")}}
                                       : QList<ui::DatasetModel::Column>{{QStringLiteral("CODIGO"), tr("Sócio Nº"), Qt::AlignRight | Qt::AlignVCenter},
                                                                         {QStringLiteral("CODIGO_ANTIGO"), tr("Nº Antigo")},
                                                                         {QStringLiteral("NOMESOCIO"), tr("Nome do Sócio")},
                                                                         {QStringLiteral("DATANASC"), tr("Data Nascim.")},
                                                                         {QStringLiteral("DATAADMISSAO"), tr(" Admissão")},
                                                                         {QStringLiteral("MODO_ADMISSAO"), tr("Modo Admissão")},
                                                                         {QStringLiteral("CATEGORIA"), tr("Categoria")},
                                                                         {QStringLiteral("SITUACAO"), tr("Situação")},
                                                                         {QStringLiteral("ACTIVO"), tr("Act.?")}});
    v->addWidget(grid_, 1);

    auto *b = new QHBoxLayout;
    b->addStretch();
    addPrintButtons(b);
    auto *def = selection::rowButton(this, b, QStringLiteral("BotDefault"), tr("Repôr valores "), tr("Reposição de Valores Defeito"));
    auto *term = selection::rowButton(this, b, QStringLiteral("BitTerminar"), tr("Terminar"), tr("Terminar"));
    v->addLayout(b);
    connect(def, &QPushButton::clicked, this, &MemberListingScreen::restoreDefaults);
    connect(term, &QPushButton::clicked, this, &QDialog::reject);
}

// Who is listed, between which years or dates, grouped and ordered how, in which layout.
void MemberListingScreen::buildListChoices(QHBoxLayout *top, bool accessCodes)
{
    auto *mid = new QVBoxLayout;
    top->addLayout(mid);
    auto *memBox = new QGroupBox(accessCodes ? tr("Consulta") : tr("Membros"), this);
    auto *ml = new QVBoxLayout(memBox);
    // Only one of the two arrays is filled: members_ stays null with access codes, email_ stays
    // null without. Code that touches either must test accessCodes_ first, as readControls and
    // restoreDefaults do.
    if (!accessCodes) {
        const char *memNames[] = {"Rad_Socios", "Rad_Agregado", "Rad_Conjuges", "Rad_Filhos"};
        const QString memTexts[] = {tr("Sócios"), tr("Agregado Familiar"), tr("Cônjuges"), tr("Filhos")};
        // readControls casts the button's index straight to ListingSelection::Members, so names,
        // texts and enum must keep the same order.
        for (int i = 0; i < 4; ++i) {
            members_[i] = new QRadioButton(memTexts[i], memBox);
            members_[i]->setObjectName(QString::fromLatin1(memNames[i]));
            ml->addWidget(members_[i]);
            connect(members_[i], &QRadioButton::clicked, this, &MemberListingScreen::openList);
        }
    } else {
        const char *mailNames[] = {"RadEmail_Todos", "RadEmail_Sim", "RadEmail_Nao"};
        const QString mailTexts[] = {tr("Todos "), tr("Com Email "), tr("Sem Email ")};
        for (int i = 0; i < 3; ++i) {
            email_[i] = new QRadioButton(mailTexts[i], memBox);
            email_[i]->setObjectName(QString::fromLatin1(mailNames[i]));
            ml->addWidget(email_[i]);
            connect(email_[i], &QRadioButton::clicked, this, &MemberListingScreen::openList);
        }
    }
    mid->addWidget(memBox);

    auto *selBox = new QGroupBox(tr("Selecção"), this);
    auto *sl = new QGridLayout(selBox);
    const char *modeNames[] = {"RadSel_Tudo", "RadSel_Anos", "RadSel_Datas"};
    const QString modeTexts[] = {tr("Tudo"), tr("Entre Anos"), tr("Entre Datas")};
    // Radio buttons with the same parent exclude each other by default in Qt, which is why each
    // set of choices gets its own group box as parent. The index is also the
    // ListingSelection::Mode value.
    for (int i = 0; i < 3; ++i) {
        mode_[i] = new QRadioButton(modeTexts[i], selBox);
        mode_[i]->setObjectName(QString::fromLatin1(modeNames[i]));
        sl->addWidget(mode_[i], 0, i);
        connect(mode_[i], &QRadioButton::clicked, this, &MemberListingScreen::modeClicked);
    }
    sl->addWidget(new QLabel(tr("Selecção Entre Anos"), selBox), 1, 1, 1, 2);
    sl->addWidget(new QLabel(tr("Selecção Entre Datas"), selBox), 1, 3, 1, 2);
    const char *yearNames[] = {"Edit_AnoAdm1", "Edit_AnoAdm2", "Edit_AnoNasc1", "Edit_AnoNasc2"};
    const char *dateNames[] = {"Edit_DatAdm1", "Edit_DatAdm2", "Edit_DatNasc1", "Edit_DatNasc2"};
    sl->addWidget(new QLabel(tr("Admissão : "), selBox), 2, 0);
    sl->addWidget(new QLabel(tr("Nascimento : "), selBox), 3, 0);
    // Even indexes are lower limits and odd ones upper limits; 0 and 1 are admission, 2 and 3
    // birth. otherFieldLeft relies on this order for both arrays.
    for (int i = 0; i < 4; ++i) {
        years_[i] = selection::filteredLine(this, QString::fromLatin1(yearNames[i]));
        years_[i]->setMaxLength(4);
        years_[i]->setMaximumWidth(60);
        dates_[i] = selection::filteredLine(this, QString::fromLatin1(dateNames[i]));
        // The mask leaves its slashes in text() even when nothing is typed, so an empty field
        // reads as two slashes and not as an empty string.
        dates_[i]->setInputMask(QStringLiteral("99/99/9999;_"));
        dates_[i]->setMaximumWidth(100);
        // For example, i = 2 gives row 3, with the year in column 1 and the date in column 3: the
        // lower birth limits.
        sl->addWidget(years_[i], 2 + i / 2, 1 + i % 2);
        sl->addWidget(dates_[i], 2 + i / 2, 3 + i % 2);
    }
    mid->addWidget(selBox);

    auto *right = new QVBoxLayout;
    top->addLayout(right);
    auto *grpBox = new QGroupBox(tr("Grupagem"), this);
    auto *gl = new QVBoxLayout(grpBox);
    const char *grpNames[] = {"RadGrup_Sem", "RadGrup_Cat", "RadGrup_Sit", "RadGrup_Pais", "RadGrup_Dist", "RadGrup_Zona", "RadGrup_ModAdm", "RadGrup_Cpostal"};
    const QString grpTexts[] = {tr("Sem grupagem"), tr("Categoria"), tr("Situação"), tr("País"), tr("País - Distrito/Provincia/Estado"),
                                tr("País - Zona Geográfica"), tr("Modo de admissão"), tr("Código Postal")};
    // The buttons are created in both variants because restoreDefaults checks group_[0] without
    // looking at accessCodes_. The index doubles as the ListingSelection::Grouping value.
    for (int i = 0; i < 8; ++i) {
        group_[i] = new QRadioButton(grpTexts[i], grpBox);
        group_[i]->setObjectName(QString::fromLatin1(grpNames[i]));
        gl->addWidget(group_[i]);
        connect(group_[i], &QRadioButton::clicked, this, &MemberListingScreen::openList);
    }
    // Outside a layout the box would still be drawn over the dialog as its child, so the
    // access-code variant has to hide it.
    if (!accessCodes)
        right->addWidget(grpBox);
    else
        grpBox->hide();
    auto *ordBox = new QGroupBox(tr("Ordenação"), this);
    auto *ol = new QVBoxLayout(ordBox);
    order_[0] = new QRadioButton(tr("Numérica"), ordBox);
    order_[0]->setObjectName(QStringLiteral("RadCodigo"));
    order_[1] = new QRadioButton(tr("Alfabética"), ordBox);
    order_[1]->setObjectName(QStringLiteral("RadDesign"));
    ol->addWidget(order_[0]);
    ol->addWidget(order_[1]);
    right->addWidget(ordBox);
    auto *layBox = new QGroupBox(tr("Tipo de Listagem"), this);
    auto *ll = new QGridLayout(layBox);
    const char *layNames[] = {"RadEtiq", "RadSimples1", "RadCompleta1", "RadCompleta2", "RadFicha", "RadLista"};
    const QString layTexts[] = {tr("Etiqueta"), tr("Simples "), tr("Completa - Base"), tr("Completa - C/Agregado"), tr("Ficha de Sócio"),
                                tr("Lista de Presenças")};
    // The index passed on is the Layout enum value, so the button order must follow that enum.
    for (int i = 0; i < 6; ++i) {
        layouts_[i] = new QRadioButton(layTexts[i], layBox);
        layouts_[i]->setObjectName(QString::fromLatin1(layNames[i]));
        ll->addWidget(layouts_[i], i, 0);
        connect(layouts_[i], &QRadioButton::clicked, this, [this, i] { layoutClicked(i); });
    }
    firstLabel_ = new QSpinBox(layBox);
    firstLabel_->setObjectName(QStringLiteral("Edit_EtiqNro"));
    firstLabel_->setRange(1, 27);
    ll->addWidget(firstLabel_, 0, 1);
    // Hiding the box also keeps the user away from layoutClicked, which reads members_[0] and
    // would meet a null pointer with access codes. The widgets must still exist, since
    // restoreDefaults sets them and print reads firstLabel_.
    if (!accessCodes)
        right->addWidget(layBox);
    else
        layBox->hide();
}

// The situations and the categories the list takes.
void MemberListingScreen::buildSituationBoxes(QVBoxLayout *left, bool accessCodes)
{
    // Situations.
    auto *sitBox = new QGroupBox(tr("Situação"), this);
    auto *sg = new QGridLayout(sitBox);
    const char *kindNames[] = {"RadSit_Todos", "RadActivos", "RadNActivos"};
    const QString kindTexts[] = {tr("Todos"), tr("Activos"), tr("Inactivos")};
    const char *sitNames[] = {"RadSit_SC", "RadSit_RD", "RadSit_SP", "RadSit_EX", "RadSit_FL", "RadSit_EP", "RadSit_DM", "RadSit_OU"};
    const QString sitTexts[] = {tr("Sócios"),    tr("Readmitidos"), tr("Suspensos"), tr("Excluídos"),
                                tr("Falecidos"), tr("Expulsos"),    tr("Demitidos"), tr("Outros")};
    // An explicit group, so that exclusivity can be switched off for these three buttons below.
    auto *kindGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        kind_[i] = new QRadioButton(kindTexts[i], sitBox);
        kind_[i]->setObjectName(QString::fromLatin1(kindNames[i]));
        kindGroup->addButton(kind_[i]);
        sg->addWidget(kind_[i], 0, i);
        // clicked is sent for user clicks but not for setChecked, so clearing boxes here does not
        // run situationClicked, and the list is opened once, at the end.
        connect(kind_[i], &QRadioButton::clicked, this, [this, i] {
            if (i == 0)
                for (QCheckBox *c : sits_)
                    c->setChecked(false);
            // Situations below EX count as active, EX and those after it as inactive. Choosing
            // "Activos" (i = 1) clears the boxes from EX on and keeps ticks below it; "Inactivos"
            // (i = 2) does the reverse.
            for (int s = 0; s < ListingSelection::SituationCount; ++s)
                if ((i == 1 && s >= ListingSelection::EX) || (i == 2 && s < ListingSelection::EX))
                    sits_[s]->setChecked(false);
            openList();
        });
    }
    for (int s = 0; s < ListingSelection::SituationCount; ++s) {
        sits_[s] = new QCheckBox(sitTexts[s], sitBox);
        sits_[s]->setObjectName(QString::fromLatin1(sitNames[s]));
        sg->addWidget(sits_[s], 1 + s / 3, s % 3);
        connect(sits_[s], &QCheckBox::clicked, this, [this, s] { situationClicked(s); });
        // With access codes readControls forces the active kind, so the inactive situations are
        // not offered.
        if (accessCodes && s >= ListingSelection::EX)
            sits_[s]->hide();
    }
    if (accessCodes) {
        kindGroup->setExclusive(false);   // "Todos" and the boxes exclude each other by hand
        kind_[1]->hide();
        kind_[2]->hide();
    }
    left->addWidget(sitBox);

    auto *catBox = new QGroupBox(tr("Categorias"), this);
    auto *cg = new QGridLayout(catBox);
    catAll_ = new QRadioButton(tr("Todos"), catBox);
    catAll_->setObjectName(QStringLiteral("Rad_CatTodas"));
    // The handlers below keep this button's state, not Qt: it is on exactly when no category box
    // is ticked.
    catAll_->setAutoExclusive(false);
    cg->addWidget(catAll_, 0, 0);
    connect(catAll_, &QRadioButton::clicked, this, [this] {
        // A click toggles a button that is not exclusive, so clicking it while it is on would
        // switch it off; it is set again to stay on.
        catAll_->setChecked(true);
        for (QCheckBox *c : cats_)
            c->setChecked(false);
        openList();
    });
    const char *catNames[] = {"Chk_CatHN", "Chk_CatBN", "Chk_CatFD", "Chk_CatEF", "Chk_CatEV", "Chk_CatAU"};
    const QString catTexts[] = {tr("Honorário"), tr("Benemérito"), tr("Fundador"), tr("Efectivo"), tr("Eventual"), tr("Auxiliar")};
    for (int c = 0; c < ListingSelection::CategoryCount; ++c) {
        cats_[c] = new QCheckBox(catTexts[c], catBox);
        cats_[c]->setObjectName(QString::fromLatin1(catNames[c]));
        cg->addWidget(cats_[c], 1 + c / 3, c % 3);
        connect(cats_[c], &QCheckBox::clicked, this, [this] {
            bool any = false;
            for (QCheckBox *x : cats_)
                any = any || x->isChecked();
            catAll_->setChecked(!any);
            openList();
        });
    }
    left->addWidget(catBox);
}

MemberListingScreen::~MemberListingScreen() = default;

// Finds a box by the object name given when it was built, at any depth in the dialog. The result
// is null for an unknown name, and also for a radio button's name, because the type must match
// too.
QCheckBox *MemberListingScreen::check(const QString &name) const { return findChild<QCheckBox *>(name); }
int MemberListingScreen::firstLabel() const { return firstLabel_->value(); }

void MemberListingScreen::setLanguage()
{
    setWindowTitle(accessCodes_ ? tr("Atribuição de Palavra-Passe") : tr("Listagem de Sócios"));
}

void MemberListingScreen::readGrants()
{
    // These names are not passed through tr(), so a translation cannot change which grant is asked
    // for.
    readPrintGrant(QStringLiteral("Fichas de Socios"),
                   accessCodes_ ? QStringLiteral("Atribuicao de Palavra-Passe") : QStringLiteral("Listagem de Socios"));
}

// Sets the choices restoreDefaults leaves alone, then calls it for the rest and for the first
// query. The buttons must be checked before that call, because its openList reads them.
void MemberListingScreen::openDatasets()
{
    kind_[accessCodes_ ? 0 : 1]->setChecked(true);
    mode_[0]->setChecked(true);
    if (accessCodes_)
        email_[0]->setChecked(true);
    // setChecked on mode_[0] does not run modeClicked, so the year and date fields are disabled
    // here to match "Tudo".
    for (int i = 0; i < 4; ++i) {
        years_[i]->setEnabled(false);
        dates_[i]->setEnabled(false);
    }
    restoreDefaults();
    from_->setFocus();
}

void MemberListingScreen::restoreDefaults()
{
    // Until busy_ is cleared openList returns at once, so handlers set off by the changes below
    // cannot query a half-reset selection.
    busy_ = true;
    // The mode buttons are not reset, so the mode is carried over the assignment that replaces the
    // whole selection.
    const ListingSelection::Mode mode = sel_.mode;
    // The working date is the base for the defaults; today stands in when it is not valid.
    sel_ = ListingSelection::defaults(session::DataTrabalho.isValid() ? session::DataTrabalho : QDate::currentDate());
    sel_.mode = mode;
    // readControls does not read the two number fields, so these texts have to agree with the
    // range defaults() put in sel_. The upper text, 999999999, still fits the int that bound()
    // returns.
    from_->setText(QStringLiteral("1"));
    to_->setText(QStringLiteral("999999999"));
    name_->setText(QStringLiteral("%"));
    for (int i = 0; i < 4; ++i) {
        years_[i]->clear();
        dates_[i]->clear();
    }
    // layout_ and the checked layout button must change together; layouts_[0] is checked further
    // down.
    layout_ = Labels;
    order_[0]->setChecked(true);
    // With access codes members_ is null and kind_[1] is hidden, so this part is for the plain
    // listing alone.
    if (!accessCodes_) {
        members_[0]->setChecked(true);
        kind_[1]->setChecked(true);
        for (int s = ListingSelection::EX; s < ListingSelection::SituationCount; ++s)
            sits_[s]->setChecked(false);
    }
    catAll_->setChecked(true);
    for (QCheckBox *c : cats_)
        c->setChecked(false);
    group_[0]->setChecked(true);
    layouts_[0]->setChecked(true);
    firstLabel_->setValue(1);
    busy_ = false;
    // One query for the whole reset, after busy_ has been cleared.
    openList();
}

// Copies the choices into sel_ but leaves the number range, years and dates alone: those are
// stored as their fields are left or the mode changes. print and buildReport call it too, so they
// pick up choices made since the last openList.
void MemberListingScreen::readControls()
{
    sel_.kind = kind_[1]->isChecked() ? ListingSelection::Kind::Active
                : kind_[2]->isChecked() ? ListingSelection::Kind::Inactive
                                        : ListingSelection::Kind::All;
    if (accessCodes_)
        sel_.kind = ListingSelection::Kind::Active;   // only active members get codes
    for (int s = 0; s < ListingSelection::SituationCount; ++s)
        sel_.situations[s] = sits_[s]->isChecked();
    for (int c = 0; c < ListingSelection::CategoryCount; ++c)
        sel_.categories[c] = cats_[c]->isChecked();
    // members_ holds null pointers with access codes, and sel_.members then keeps its default.
    if (!accessCodes_)
        for (int i = 0; i < 4; ++i)
            if (members_[i]->isChecked())
                sel_.members = ListingSelection::Members(i);
    sel_.email = accessCodes_ ? (email_[1]->isChecked() ? ListingSelection::Email::With
                                 : email_[2]->isChecked() ? ListingSelection::Email::Without
                                                          : ListingSelection::Email::All)
                              : ListingSelection::Email::All;
    for (int i = 0; i < 3; ++i)
        if (mode_[i]->isChecked())
            sel_.mode = ListingSelection::Mode(i);
    // Grouping starts from None, and the loop does not run with access codes, so the hidden
    // grouping buttons cannot affect that variant.
    sel_.grouping = ListingSelection::Grouping::None;
    for (int i = 0; i < 8 && !accessCodes_; ++i)
        if (group_[i]->isChecked())
            sel_.grouping = ListingSelection::Grouping(i);
    sel_.order = order_[1]->isChecked() ? ListingSelection::Order::Name : ListingSelection::Order::Number;
    // A blank name becomes the same "%" restoreDefaults puts in the field. Other text is passed as
    // typed, including spaces around it.
    sel_.name = name_->text().trimmed().isEmpty() ? QStringLiteral("%") : name_->text();
}

void MemberListingScreen::openList()
{
    if (busy_)
        return;
    readControls();
    // The SQL and its parameters must come from the same state of sel_, so nothing may change it
    // between the two calls.
    selection::reopen(this, *list_, ListingQuery::sql(sel_), ListingQuery::params(sel_));
}

// Runs after Qt has changed the box, so isChecked() is already the new state. Unticking only
// reopens the list; ticking also brings the kind buttons and the other boxes into line.
void MemberListingScreen::situationClicked(int box)
{
    if (!sits_[box]->isChecked()) {
        openList();
        return;
    }
    // Active and inactive situations are never checked together.
    const bool inactive = box >= ListingSelection::EX;
    if (!accessCodes_)
        kind_[inactive ? 2 : 1]->setChecked(true);
    else
        kind_[0]->setChecked(false);
    // Clears the boxes of the opposite group: with inactive true, those below EX differ from it
    // and are unticked, while ticks from EX on stay.
    for (int s = 0; s < ListingSelection::SituationCount; ++s)
        if ((s >= ListingSelection::EX) != inactive)
            sits_[s]->setChecked(false);
    openList();
}

void MemberListingScreen::layoutClicked(int index)
{
    // Complete and the layouts after it need "Sócios" as the chosen members; Labels and Simple
    // work with family rows too.
    if (index >= Complete && !members_[0]->isChecked()) {
        ui::Messages::fieldError(this, tr("Tipo de listagem exclusiva para opção - Sócios"));
        // layout_ still holds the last accepted layout, so checking its button undoes the click
        // without entering this handler again.
        layouts_[layout_]->setChecked(true);
        return;
    }
    if (index == Attendance && kind_[2]->isChecked())
        ui::Messages::fieldError(this, tr("Tipo de listagem exclusiva para  Sócios Activos"));
    layout_ = index;
}

// Empties the year and date fields, enables those of the chosen mode and prefills them. Only
// "Tudo" queries at once; the other two modes wait until an upper limit is left, which
// otherFieldLeft handles.
void MemberListingScreen::modeClicked()
{
    busy_ = true;
    for (int i = 0; i < 4; ++i) {
        years_[i]->clear();
        dates_[i]->clear();
        years_[i]->setEnabled(mode_[1]->isChecked());
        dates_[i]->setEnabled(mode_[2]->isChecked());
    }
    // The year limits are zeroed with their fields, so values from an earlier use of the mode do
    // not linger.
    sel_.admYear1 = sel_.admYear2 = sel_.birthYear1 = sel_.birthYear2 = 0;
    busy_ = false;
    if (mode_[0]->isChecked()) {
        sel_.mode = ListingSelection::Mode::All;
        openList();
    } else if (mode_[1]->isChecked()) {
        sel_.mode = ListingSelection::Mode::Years;
        const QString y = session::AnoTrabalho;
        // Only the texts are set here; sel_ receives the years when otherFieldLeft reads each
        // field.
        years_[0]->setText(y);
        years_[1]->setText(y);
        years_[0]->setFocus();
    } else {
        sel_.mode = ListingSelection::Mode::Dates;
        const ListingSelection d = ListingSelection::defaults(session::DataTrabalho.isValid() ? session::DataTrabalho : QDate::currentDate());
        // Unlike the years, the date limits go into sel_ together with their texts, so both agree
        // before any field is left.
        sel_.adm1 = d.adm1;
        sel_.adm2 = d.adm2;
        sel_.birth1 = d.birth1;
        sel_.birth2 = d.birth2;
        dates_[0]->setText(formatData(d.adm1));
        dates_[1]->setText(formatData(d.adm2));
        dates_[2]->setText(formatData(d.birth1));
        dates_[3]->setText(formatData(d.birth2));
        dates_[0]->setFocus();
    }
}

// Checks and stores one year or date limit. A lower limit is stored without comparison, since its
// upper one may still be due to change; the pair is compared and the list opened when the upper
// field is left. A field in neither array is ignored.
void MemberListingScreen::otherFieldLeft(QLineEdit *e)
{
    for (int i = 0; i < 4; ++i) {
        // A disabled field belongs to a mode that is not chosen, so leaving it neither validates
        // nor queries.
        if (e == years_[i] && e->isEnabled()) {
            int y = 0;
            // A year that is not a number is refused here, before any query.
            const QString msg = ListingQuery::checkYear(e->text(), &y);
            if (!msg.isEmpty())
                return refuse(e, msg);
            // The targets follow the index order of years_, so i = 2 writes sel_.birthYear1.
            int *target[] = {&sel_.admYear1, &sel_.admYear2, &sel_.birthYear1, &sel_.birthYear2};
            *target[i] = y;
            // Equal limits are accepted and select a single year; 2015 after a lower limit of 2020
            // is refused.
            if (i == 1 && sel_.admYear2 < sel_.admYear1)
                return refuse(e, tr("Limite de Anos de Admissão Inválidos !!!"));
            if (i == 3 && sel_.birthYear2 < sel_.birthYear1)
                return refuse(e, tr("Limite de Anos de Nascimento Inválido !!!"));
            if (i % 2 == 1)
                openList();
            return;
        }
        if (e == dates_[i] && e->isEnabled()) {
            QString t = e->text();
            // remove() changes the copy t, so the untouched field text is read again for parsing.
            // Testing for empty first gives a blank date its own message instead of the
            // invalid-date one.
            if (t.remove(QLatin1Char('/')).trimmed().isEmpty())
                return refuse(e, tr("Insira a Data ..."));
            const QDate d = parseData(e->text());
            if (!d.isValid())
                return refuse(e, tr("Data Inválida ..."));
            QDate *target[] = {&sel_.adm1, &sel_.adm2, &sel_.birth1, &sel_.birth2};
            *target[i] = d;
            if ((i == 1 && sel_.adm2 < sel_.adm1) || (i == 3 && sel_.birth2 < sel_.birth1))
                return refuse(e, tr("Limite de Datas Inválido !!!"));
            if (i % 2 == 1)
                openList();
            return;
        }
    }
}

// Builds the report without a gauge or a way to stop. print calls listingReport itself because it
// has a stop question to pass, so overriding this method does not change what print shows.
std::unique_ptr<report::Report> MemberListingScreen::buildReport()
{
    readControls();
    return listingReport(layout_, sel_, firstLabel_->value());
}

void MemberListingScreen::print()
{
    if (!grant_.imprimir)
        return;
    session::FlagCancela = 0;
    readControls();
    // The rows read under the gauge with "Parar"; the pages are laid out while the preview shows,
    // its first page as soon as it is laid out.
    std::unique_ptr<report::Report> r;
    // The report and the error text live outside the block so that they outlast the batch, which
    // is destroyed before a message or preview opens.
    db::ErrorText error;
    {
        ui::Batch batch(this, objectName());
        if (!batch.started())
            return;
        batch.allowStop();
        batch.status(tr("A ler os sócios ..."));
        try {
            // The stop question lets the user break off the read, which arrives below as Stopped
            // and ends print without a message. A database error is kept and shown after the
            // block.
            r = listingReport(layout_, sel_, firstLabel_->value(), batch.stopQuestion());
        } catch (const db::DbError &e) {
            error = e.message;
        } catch (const Stopped &) {
            return;
        }
    }
    // r owns the report until print returns, so it stays alive while the preview is still laying
    // out pages.
    if (!error.isEmpty())
        ui::Messages::error(this, error);
    else if (listingPreview)
        listingPreview(*r);
    else
        r->preview(this);
}

} // namespace rz::members
