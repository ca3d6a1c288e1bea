// Admission modes: proposing member required, joining-fee reduction and its percentage.
#include "members/tables/screens/table_forms.h"
#include "platform/core/formats.h"
#include "platform/core/money.h"
#include "shell/rules/form_codes.h"

#include <QCheckBox>
#include <QLineEdit>

namespace rz::members {

namespace {
// A percentage as typed ("12,5" or "12.5"); false when it is not a number.
bool percent(const QString &text, double *v)
{
    // The number is written to *v even when the result is false, so callers must test the result
    // before using it.
    bool ok = false;
    *v = parseNumber(text, &ok);
    // Blank text is refused here separately, whatever parseNumber reports for it.
    return ok && !text.trimmed().isEmpty();
}
} // namespace

// The percentage edit follows the reduction flag: showing a row, starting a new one, ticking the
// box and leaving it each set whether the edit is open. The save hook then settles both flags and
// the percentage, so the stored row is consistent whichever fields were visited.
RefTableScreen *createAdmissionModesScreen(QWidget *parent)
{
    RefTableConfig c;
    c.formName = QString::fromLatin1(forms::admissionModes);
    c.context = "AdmissionModesTable";
    c.caption = QT_TRANSLATE_NOOP("AdmissionModesTable", "Tabela de Modos de Admissão");
    c.program = QStringLiteral("Modos de Admissao");
    c.table = QStringLiteral("CLB_MODOSADMISSAO");
    c.selectSql = reftables::codeTableSql(QStringLiteral("CLB_MODOSADMISSAO"));
    c.uniqueField = QStringLiteral("SIGLA");
    RefField obriga;
    obriga.field = QStringLiteral("OBRIGA_SOCIO");
    obriga.label = QT_TRANSLATE_NOOP("AdmissionModesTable", "Obriga a Sócio : ");
    obriga.kind = RefField::Check;
    obriga.name = QStringLiteral("Edit_Obriga_Socio");
    // Copied to take over the check-box kind; the column, label and name must then be replaced, or
    // both boxes would share one column.
    RefField reduz = obriga;
    reduz.field = QStringLiteral("REDUZJOIA_SN");
    reduz.label = QT_TRANSLATE_NOOP("AdmissionModesTable", "Redução de Jóia ? ");
    reduz.name = QStringLiteral("ChkReduzJoia_SN");
    // Leaving the reduction flag: the percentage is typed only with a reduction, else it is 0.
    reduz.accepted = [](RefTableScreen &s, const QString &value) {
        auto *perc = s.lineEdit(QStringLiteral("REDUZJOIA_PERC"));
        const bool on = value == QLatin1String("S");
        perc->setEnabled(on);
        // Clearing the edit alone would leave the old percentage in the row, so the column is set
        // to 0 as well.
        if (!on) {
            perc->clear();
            s.dataset()->setValue(QStringLiteral("REDUZJOIA_PERC"), 0.0);
        }
    };
    RefField perc;
    perc.field = QStringLiteral("REDUZJOIA_PERC");
    perc.label = QT_TRANSLATE_NOOP("AdmissionModesTable", "% Redução :  ");
    perc.name = QStringLiteral("Edit_RedusJoia_Perc");
    perc.maxLength = 12;
    perc.check = [](RefTableScreen &s, const QString &value) {
        // Without a reduction the percentage is 0, which the range test below would refuse, so a
        // closed edit passes untested.
        if (!s.lineEdit(QStringLiteral("REDUZJOIA_PERC"))->isEnabled())
            return RefCheck::pass();
        // For example "12,5" is stored as 12.5 and "100" is accepted, while "0", "100,5" and an
        // empty text beep and leave the row's value alone.
        double v = 0;
        // A reduction is more than nothing and at most the whole fee.
        if (value.isEmpty() || !percent(value, &v) || v <= 0 || v > 100)
            return RefCheck::beep();
        s.dataset()->setValue(QStringLiteral("REDUZJOIA_PERC"), v);
        return RefCheck::pass();
    };
    c.fields = {refSiglaField(QStringLiteral("SIGLA"), 2), refDesignacaoField(), obriga, reduz, perc};
    c.columns = {{QStringLiteral("CODIGO"), QT_TRANSLATE_NOOP("RefTable", "Código")},
                 {QStringLiteral("SIGLA"), QT_TRANSLATE_NOOP("RefTable", "Sigla"), Qt::AlignCenter},
                 {QStringLiteral("DESIGNACAO"), QT_TRANSLATE_NOOP("RefTable", "Designação")},
                 {QStringLiteral("OBRIGA_SOCIO"), QT_TRANSLATE_NOOP("AdmissionModesTable", "Obriga a Sócio ?"), Qt::AlignCenter},
                 {QStringLiteral("REDUZJOIA_SN"), QT_TRANSLATE_NOOP("AdmissionModesTable", "Reduz Joia?"), Qt::AlignCenter},
                 {QStringLiteral("REDUZJOIA_PERC"), QT_TRANSLATE_NOOP("AdmissionModesTable", "% Redução"), Qt::AlignRight | Qt::AlignVCenter}};
    c.printOrders = refCodeAndNameOrders(reftables::codeTableBaseSql(QStringLiteral("CLB_MODOSADMISSAO")), QStringLiteral("CODIGO"),
                                         QStringLiteral("DESIGNACAO"));
    c.printPreview = refShowPrintForm;
    auto *s = new RefTableScreen(c, parent);
    // While rows are shown, the edit opens or closes by the stored flag, so a row with "N" never
    // offers its percentage.
    s->onRowShown = [](RefTableScreen &scr) {
        const bool on = scr.dataset()->value(QStringLiteral("REDUZJOIA_SN")).toString() == QLatin1String("S");
        scr.lineEdit(QStringLiteral("REDUZJOIA_PERC"))->setEnabled(on);
    };
    // A new row has no reduction yet; the edit stays closed until the box is ticked, even if the
    // row shown before had it open.
    s->onInsertStarted = [](RefTableScreen &scr) { scr.lineEdit(QStringLiteral("REDUZJOIA_PERC"))->setEnabled(false); };
    // Ticking the reduction opens its percentage at once (the next field is reachable by Enter).
    QObject::connect(s->checkBox(QStringLiteral("REDUZJOIA_SN")), &QCheckBox::toggled, s, [s](bool on) {
        // toggled also fires when the program sets the box, as when another row is shown, so only
        // changes made while editing count.
        if (s->state() == RefTableScreen::State::Browsing || s->cancelled())
            return;
        // Unticking does nothing here: closing the edit and zeroing the column wait for the
        // accepted handler, when the field is left.
        if (on)
            s->lineEdit(QStringLiteral("REDUZJOIA_PERC"))->setEnabled(true);
    });
    s->onBeforeSave = [](RefTableScreen &scr) {
        Dataset *ds = scr.dataset();
        // A box that was never touched can leave its column empty; it is stored as "N" so that
        // readers find only a definite answer.
        for (const char *flag : {"OBRIGA_SOCIO", "REDUZJOIA_SN"})
            if (ds->value(QString::fromLatin1(flag)).toString().isEmpty())
                ds->setValue(QString::fromLatin1(flag), QStringLiteral("N"));
        double v = 0;
        // The percentage survives only with the flag at "S" and a readable number: "S" with 12.5
        // stays 12.5, "N" with 25 becomes 0.
        if (ds->value(QStringLiteral("REDUZJOIA_SN")).toString() != QLatin1String("S")
            || !percent(ds->value(QStringLiteral("REDUZJOIA_PERC")).toString(), &v))
            v = 0;
        ds->setValue(QStringLiteral("REDUZJOIA_PERC"), v);
        return true;
    };
    return s;
}

} // namespace rz::members
