// Member situations: active flag, limit date, and whether the situation is assigned to the
// person (personal) or to the whole family (general). The fixed siglas of the automatic
// procedures decide the scope themselves.
#include "members/tables/screens/table_forms.h"
#include "platform/ui/type_ahead.h"
#include "shell/rules/form_codes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace rz::members {

namespace {
const QStringList Personal = {QStringLiteral("FL"), QStringLiteral("CJ"), QStringLiteral("FH"), QStringLiteral("EX")};
const QStringList General = {QStringLiteral("DM"), QStringLiteral("EP"), QStringLiteral("SP"), QStringLiteral("RD")};
const QStringList Fixed = {QStringLiteral("SC"), QStringLiteral("FL"), QStringLiteral("CJ"), QStringLiteral("DM"),
                           QStringLiteral("FH"), QStringLiteral("SP"), QStringLiteral("RD"), QStringLiteral("EX"),
                           QStringLiteral("EP")};

void setFlag(RefTableScreen &s, const QString &field, const QString &value)
{
    s.lineEdit(field)->setText(value);
    s.dataset()->setValue(field, value);
}

const char *const ScopeAtEntry = "rzScopeAtEntry";

// The scope typed as the field is left ("X" where the field had none when it was entered) sends
// the focus to "Activa", from the last field too, whose Enter would otherwise go on to the list
// and save: the row is saved once the fields are gone through again, the scope then as it was. A
// click into another field keeps the click; a save's own checks of the fields move nothing.
void toActiveWhenTyped(RefTableScreen &s, QLineEdit *self)
{
    QLineEdit *activo = s.lineEdit(QStringLiteral("ACTIVO"));
    if (!s.leavingFor() || s.leavingFor() == activo || s.keepsClick(activo)
        || self->property(ScopeAtEntry).toString() == QLatin1String("X"))
        return;
    self->setProperty(ScopeAtEntry, QStringLiteral("X"));
    activo->setFocus();
}

// "X" in one of general / personal empties and locks the other.
void exclusive(RefTableScreen &s, const QString &self, const QString &other, const QString &value)
{
    QLineEdit *o = s.lineEdit(other);
    if (value == QLatin1String("X")) {
        setFlag(s, other, QString());
        // The focus first: the other scope may be the field Enter was taking it to.
        toActiveWhenTyped(s, s.lineEdit(self));
        o->setEnabled(false);
    } else {
        o->setEnabled(true);
    }
}
} // namespace

RefTableScreen *createSituationsScreen(QWidget *parent)
{
    RefTableConfig c;
    c.formName = QString::fromLatin1(forms::situations);
    c.context = "SituationsTable";
    c.caption = QT_TRANSLATE_NOOP("SituationsTable", "Tabela de Situação");
    c.program = QStringLiteral("Situacao");
    c.table = QStringLiteral("CLB_SITUACAO");
    c.selectSql = reftables::codeTableSql(QStringLiteral("CLB_SITUACAO"));
    c.uniqueField = QStringLiteral("SIGLA");

    RefField sigla = refSiglaField(QStringLiteral("SIGLA"), 2);
    sigla.accepted = [](RefTableScreen &s, const QString &value) {
        if (Personal.contains(value)) {
            setFlag(s, QStringLiteral("PESSOAL"), QStringLiteral("X"));
            setFlag(s, QStringLiteral("GERAL"), QString());
        } else if (General.contains(value)) {
            setFlag(s, QStringLiteral("PESSOAL"), QString());
            setFlag(s, QStringLiteral("GERAL"), QStringLiteral("X"));
        }
    };
    RefField activo;
    activo.field = QStringLiteral("ACTIVO");
    activo.label = QT_TRANSLATE_NOOP("SituationsTable", "Activa : ");
    activo.kind = RefField::Upper;
    activo.name = QStringLiteral("Edit_Activo");
    activo.maxLength = 1;
    activo.allowed = {QStringLiteral("X"), QString()};
    activo.allowedMessage = QT_TRANSLATE_NOOP("SituationsTable", "Escreva X (sim) ou deixe em branco (não) ... <Enter>");
    // The sigla is counted again here: it may have been taken meanwhile.
    activo.check = [](RefTableScreen &s, const QString &) {
        const QString sig = s.lineEdit(QStringLiteral("SIGLA"))->text().trimmed();
        const QVariant own = s.inserting() && !s.currentCode().isValid() ? QVariant() : s.currentCode();
        if (!sig.isEmpty()
            && reftables::countOthers(QStringLiteral("CLB_SITUACAO"), QStringLiteral("SIGLA"), sig, QStringLiteral("CODIGO"), own) > 0)
            s.refuseAt(s.lineEdit(QStringLiteral("SIGLA")), s.message(s.config().uniqueMessage));
        return RefCheck::pass();
    };
    RefField limite;
    limite.field = QStringLiteral("LIMITE");
    limite.label = QT_TRANSLATE_NOOP("SituationsTable", "Limite Temporal? ");
    limite.kind = RefField::Check;
    limite.name = QStringLiteral("ChkLimite");
    RefField geral;
    geral.field = QStringLiteral("GERAL");
    geral.label = QT_TRANSLATE_NOOP("SituationsTable", "Geral : ");
    geral.kind = RefField::Upper;
    geral.name = QStringLiteral("Edit_Geral");
    geral.maxLength = 1;
    geral.allowed = {QStringLiteral("X"), QString()};
    geral.allowedMessage = activo.allowedMessage;
    geral.accepted = [](RefTableScreen &s, const QString &v) { exclusive(s, QStringLiteral("GERAL"), QStringLiteral("PESSOAL"), v); };
    RefField pessoal = geral;
    pessoal.field = QStringLiteral("PESSOAL");
    pessoal.label = QT_TRANSLATE_NOOP("SituationsTable", "Pessoal : ");
    pessoal.name = QStringLiteral("Edit_Pessoal");
    pessoal.accepted = [](RefTableScreen &s, const QString &v) { exclusive(s, QStringLiteral("PESSOAL"), QStringLiteral("GERAL"), v); };
    c.fields = {sigla, refDesignacaoField(), activo, limite, geral, pessoal};
    c.columns = {{QStringLiteral("CODIGO"), QT_TRANSLATE_NOOP("RefTable", "Código")},
                 {QStringLiteral("DESIGNACAO"), QT_TRANSLATE_NOOP("RefTable", "Designação")},
                 {QStringLiteral("SIGLA"), QT_TRANSLATE_NOOP("RefTable", "Sigla"), Qt::AlignCenter},
                 {QStringLiteral("GERAL"), QT_TRANSLATE_NOOP("SituationsTable", "Geral?"), Qt::AlignCenter},
                 {QStringLiteral("PESSOAL"), QT_TRANSLATE_NOOP("SituationsTable", "Pessoal?"), Qt::AlignCenter}};
    c.printOrders = refCodeAndNameOrders(reftables::codeTableBaseSql(QStringLiteral("CLB_SITUACAO")), QStringLiteral("CODIGO"),
                                         QStringLiteral("DESIGNACAO"));
    c.printPreview = refShowPrintForm;
    auto *s = new RefTableScreen(c, parent);
    s->fieldWidget(QStringLiteral("ChkLimite"))
        ->setStyleSheet(QStringLiteral("QCheckBox { background: white; } QCheckBox:focus { background: yellow; }"));

    // The fixed siglas that the automatic procedures assign.
    auto *panel = new QGroupBox(s);
    panel->setObjectName(QStringLiteral("PanelSiglasFixas"));
    panel->setTitle(QCoreApplication::translate("SituationsTable", "Tipos de Siglas Fixas ( Proced.Automáticos)"));
    auto *pl = new QGridLayout(panel);
    const QList<QPair<QString, QString>> fixed = {
        {QStringLiteral("SC"), QStringLiteral("Sócio ")},
        {QStringLiteral("FL"), QStringLiteral(" Falecido")},
        {QStringLiteral("CJ"), QStringLiteral("Conjuge que passa a sócio após falecimento do sócio principal")},
        {QStringLiteral("FH"), QStringLiteral("Filho que passa a sócio após  atingir a data limite")},
        {QStringLiteral("SP"), QStringLiteral("Suspenso")},
        {QStringLiteral("RD"), QStringLiteral("Readmissão de Sócio")},
        {QStringLiteral("EX"), QStringLiteral("Excluído por não passar da  categoria de Sócio Eventual  para Sócio Efectivo "
                                              "ou a filhos de sócios que não  optem por passar a sócios na data limite")},
        {QStringLiteral("EP"), QStringLiteral("Expulso ")}};
    int row = 0;
    for (const auto &f : fixed) {
        pl->addWidget(new QLabel(f.first, panel), row, 0, Qt::AlignTop);
        auto *l = new QLabel(f.second, panel);
        l->setWordWrap(true);
        pl->addWidget(l, row++, 1);
    }
    pl->setColumnStretch(1, 1);
    pl->setVerticalSpacing(2);
    s->extraArea()->addWidget(panel);
    // Room for the panel's wrapped lines above a grid of useful height.
    s->resize(720, 720);

    // What each scope held when it was entered (see toActiveWhenTyped).
    for (const char *f : {"GERAL", "PESSOAL"}) {
        QLineEdit *e = s->lineEdit(QLatin1String(f));
        refOnFocusIn(e, [e] { e->setProperty(ScopeAtEntry, e->text().trimmed().toUpper()); });
    }

    // Entering the active flag of a fixed sigla with no scope chosen asks for one, once the user
    // stops there (keys typed on go to the fields they were typed for).
    QLineEdit *activoEdit = s->lineEdit(QStringLiteral("ACTIVO"));
    rz::ui::offerOnEntry(activoEdit, [s] {
        if (s->state() == RefTableScreen::State::Browsing || s->cancelled() || !s->fieldChecksEnabled())
            return false;
        const QString sig = s->lineEdit(QStringLiteral("SIGLA"))->text().trimmed();
        return Fixed.contains(sig) && s->lineEdit(QStringLiteral("GERAL"))->text().trimmed().isEmpty()
               && s->lineEdit(QStringLiteral("PESSOAL"))->text().trimmed().isEmpty();
    }, [s] {
        rz::ui::Messages::info(s, QStringLiteral("Escolha a opção Pessoal ou Geral para atribuição da situação ..."));
        s->focusLater(s->lineEdit(QStringLiteral("GERAL")));
    });
    s->onChangeStarted = [](RefTableScreen &scr) {
        scr.lineEdit(QStringLiteral("GERAL"))->setEnabled(true);
        scr.lineEdit(QStringLiteral("PESSOAL"))->setEnabled(true);
    };
    s->onInsertStarted = s->onChangeStarted;
    return s;
}

} // namespace rz::members
