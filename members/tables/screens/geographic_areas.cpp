// Geographic areas / zones: the sigla is the SIGLA_NIF of the area's country, which must exist.
#include "members/tables/screens/table_forms.h"

#include "shell/screens/command_registry.h"
#include "shell/rules/form_codes.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QHBoxLayout>

namespace rz::members {

// Sets up a generic table screen for CLB_ZONGEO and adds what is special to it: the country behind
// each sigla. The configuration must be filled in before the screen is constructed; the hooks, the
// label and the extra button are attached to the finished screen. The label with the country's
// name is refreshed on four paths: a row is shown, an insert starts, a typed sigla is accepted, or
// a country is picked with the Insert key.
RefTableScreen *createGeographicAreasScreen(QWidget *parent)
{
    RefTableConfig c;
    c.formName = QString::fromLatin1(forms::geographicAreas);
    c.context = "GeographicAreasTable";
    c.caption = QT_TRANSLATE_NOOP("GeographicAreasTable", "Tabela de Áreas/Zonas Geográficas");
    c.program = QStringLiteral("Areas - Zonas Geograficas");
    c.table = QStringLiteral("CLB_ZONGEO");
    c.selectSql = reftables::codeTableSql(QStringLiteral("CLB_ZONGEO"));
    RefField pais = refSiglaField(QStringLiteral("SIGLA"), 2);
    // Several areas may lie in the same country, so a sigla that is already in use must not be
    // refused.
    pais.unique = false;
    pais.check = [](RefTableScreen &s, const QString &value) {
        if (reftables::countOthers(QStringLiteral("CLB_PAISES"), QStringLiteral("SIGLA_NIF"), value, QStringLiteral("CODIGO"), {}) == 0)
            // The message says what the sigla is: the code of the area's country.
            return RefCheck::fail(s.text(QT_TRANSLATE_NOOP("GeographicAreasTable", "Sigla não Existe ...")) + QLatin1Char('\n')
                                  + s.text(QT_TRANSLATE_NOOP("GeographicAreasTable", "A Sigla é a Sigla NIF do País da área (ex.: PT), "
                                                                          "da tabela \"E - Países\" (tecla Insert: procurar).")));
        return RefCheck::pass();
    };
    // The label is made only after the screen, so it cannot be captured here and is looked up by
    // its object name at each call. Renaming the label means changing this lookup too.
    pais.accepted = [](RefTableScreen &s, const QString &value) {
        if (auto *l = s.findChild<QLabel *>(QStringLiteral("Label_Pais")))
            l->setText(reftables::countryName(value));
    };
    c.fields = {refDesignacaoField(), pais};
    c.columns = {{QStringLiteral("CODIGO"), QT_TRANSLATE_NOOP("RefTable", "Código")},
                 {QStringLiteral("DESIGNACAO"), QT_TRANSLATE_NOOP("RefTable", "Designação")},
                 {QStringLiteral("SIGLA"), QT_TRANSLATE_NOOP("RefTable", "Sigla"), Qt::AlignCenter}};
    // The listing shows the country's name: the print orders read it along.
    c.printOrders = refCodeAndNameOrders(reftables::areasPrintBaseSql(), QStringLiteral("Z.CODIGO"), QStringLiteral("Z.DESIGNACAO"));
    c.printPreview = refShowPrintForm;
    auto *s = new RefTableScreen(c, parent);

    QLineEdit *edit = s->lineEdit(QStringLiteral("SIGLA"));
    auto *label = new QLabel(s);
    label->setObjectName(QStringLiteral("Label_Pais"));
    // The generic screen has already placed the field. Its row is read back and the field put
    // again into column 1 alone, which frees column 2 of that row for the country's name. The
    // field must be a direct item of this layout for the lookup to work.
    const int idx = s->inputLayout()->indexOf(edit);
    int row = 0, col = 0, rs = 0, cs = 0;
    s->inputLayout()->getItemPosition(idx, &row, &col, &rs, &cs);
    s->inputLayout()->removeWidget(edit);
    s->inputLayout()->addWidget(edit, row, 1);
    s->inputLayout()->addWidget(label, row, 2);
    s->onRowShown = [label](RefTableScreen &scr) {
        label->setText(reftables::countryName(scr.dataset()->value(QStringLiteral("SIGLA")).toString().trimmed()));
    };
    // A new area has no country yet; without this the name from the row shown before would stay
    // next to an empty sigla.
    s->onInsertStarted = [label](RefTableScreen &) { label->clear(); };
    refOnInsertKey(edit, [s, edit, label] {
        // The lookup writes to the dataset, so it is open only during an insert or a change.
        if (s->state() == RefTableScreen::State::Browsing)
            return;
        const auto row = refLookup(s, QCoreApplication::translate("GeographicAreasTable", "Localizar"),
                                   reftables::codeTableSql(QStringLiteral("CLB_PAISES")),
                                   {{QStringLiteral("SIGLA_NIF"), QStringLiteral("Sigla NIF")},
                                    {QStringLiteral("CODIGO"), QStringLiteral("Código")},
                                    {QStringLiteral("DESIGNACAO"), QStringLiteral("Designação")},
                                    {QStringLiteral("SIGLA"), QStringLiteral("Sigla")}});
        // Without a chosen row, the field, the dataset and the label stay as they were.
        if (row) {
            edit->setText(row->value(QStringLiteral("SIGLA_NIF")).toString().trimmed());
            // Setting the text from code does not count as typing in Qt (textEdited is not
            // emitted), so the value is also put into the dataset here.
            s->dataset()->setValue(QStringLiteral("SIGLA"), edit->text());
            // The chosen row already holds the name, so no further query is needed.
            label->setText(row->value(QStringLiteral("DESIGNACAO")).toString().trimmed());
        }
        edit->setFocus();
    }, QCoreApplication::translate("GeographicAreasTable", "Localizar País"));

    // The countries screen, for users who may open it.
    auto *bot = new QToolButton(s);
    bot->setObjectName(QStringLiteral("BotPaises"));
    bot->setText(QCoreApplication::translate("GeographicAreasTable", "Países"));
    // A click does not take the focus from the field being edited, so opening the countries does
    // not count as leaving it.
    bot->setFocusPolicy(Qt::NoFocus);
    // Hidden until onOpen has asked for the user's right to the countries.
    bot->setVisible(false);
    // Goes in just before the last item of the button row, which keeps its place at the end.
    s->buttonRow()->insertWidget(s->buttonRow()->count() - 1, bot);
    QObject::connect(bot, &QToolButton::clicked, s, [s] { rz::shell::openScreen(QString::fromLatin1(forms::countries), s); });
    s->onOpen = [bot](RefTableScreen &) { bot->setVisible(refMayOpen(QStringLiteral("Paises"))); };
    return s;
}

} // namespace rz::members
