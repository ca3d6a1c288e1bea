// Treasury movement types: payment or receipt, the account kind affected, the counter-movement
// and the plafond / deposit / automatic deactivation flags.
#include "treasury/banks/screens/bank_tables.h"

#include "treasury/banks/rules/bank_tables.h"
#include "treasury/banks/rules/posting.h"
#include "shell/rules/form_codes.h"

#include <QGridLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace rz::treasury {

using namespace rz::tables;

namespace {
using banktables::accountKindName;

// Reads the type from the database at every call, so the name is current even for a type saved a
// moment ago. An unknown code gives an empty name.
QString movementTypeName(const QString &code)
{
    const auto t = readMovementType(db::club(), code);
    return t ? t->designacao : QString();
}

// "Procurar" on the Insert key of the counter-movement and of the account kind.
void addMovementTypeLookups(RefTableScreen *s)
{
    // The labels are searched for when the key is pressed, not here. They must exist by then, as
    // the result is used without a test.
    refOnInsertKey(s->lineEdit(QStringLiteral("REFLEX")), [s] {
        if (s->state() == RefTableScreen::State::Browsing)
            return;
        // Types of both directions are offered, unlike on the settlement screens, so the list has
        // a column that tells payments from receipts.
        const auto r = refLookup(s, QStringLiteral("Localizar"),
                                 banktables::movementTypeLookupSql(),
                                 {{QStringLiteral("DESIGNACAO"), QStringLiteral("Designação")},
                                  {QStringLiteral("CODIGO"), QStringLiteral("Código")},
                                  {QStringLiteral("TIPMOV"), QStringLiteral("Pag/Rec")}});
        if (r) {
            // The trimmed code goes into the editor and the row, and its name into the label, so
            // the three agree.
            const QString code = r->value(QStringLiteral("CODIGO")).toString().trimmed();
            s->lineEdit(QStringLiteral("REFLEX"))->setText(code);
            s->dataset()->setValue(QStringLiteral("REFLEX"), code);
            s->findChild<QLabel *>(QStringLiteral("Label_Reflex"))->setText(movementTypeName(code));
        }
        s->lineEdit(QStringLiteral("REFLEX"))->setFocus();
    });
    refOnInsertKey(s->lineEdit(QStringLiteral("CLASSIF")), [s] {
        if (s->state() == RefTableScreen::State::Browsing)
            return;
        const auto r = refLookup(s, QStringLiteral("Localizar"), banktables::accountKindsSql(),
                                 {{QStringLiteral("CLASSIF"), QStringLiteral("Código")},
                                  {QStringLiteral("SALDO_DESCRI"), QStringLiteral("Descrição")}});
        if (r) {
            const QString k = r->value(QStringLiteral("CLASSIF")).toString().trimmed();
            s->lineEdit(QStringLiteral("CLASSIF"))->setText(k);
            s->dataset()->setValue(QStringLiteral("CLASSIF"), k);
            s->findChild<QLabel *>(QStringLiteral("Label_Classif"))->setText(accountKindName(k));
        }
        // The focus returns to the field whether or not something was chosen.
        s->lineEdit(QStringLiteral("CLASSIF"))->setFocus();
    });
}
} // namespace

// Sets up the configuration, creates the screen from it, and then adds what needs live widgets:
// the key's upper-casing, the name labels and the lookups. The labels have to be in place before a
// row is shown, because onRowShown uses them without a test.
RefTableScreen *createMovementTypesScreen(QWidget *parent)
{
    RefTableConfig c;
    c.formName = QLatin1String(forms::movementTypes);
    c.caption = "Tipo de Movimentos (Tesouraria)";
    c.translated = false;
    c.messagesTranslated = false;
    // The settlement types screen asks for access rights under this same name before it enables
    // its button to this screen.
    c.program = QStringLiteral("Tipos de Movimentos - Bancos");
    c.cancelAlwaysVisible = true;
    c.table = QStringLiteral("TESTIPOMOV");
    c.selectSql = banktables::movementTypesSql();
    c.textKey = true;
    c.textKeyLength = 3;
    // The key is text, so no next code is proposed and the user types one.
    c.proposal = RefTableConfig::Proposal::None;
    c.codeLabel = "Código : ";
    c.existsMessage = "Código de Movimento já Existe ... <ENTER>";
    // Brings the typed text to the stored form and refuses nothing: " abcd" is trimmed to "abcd",
    // cut to "abc" and stored as "ABC".
    c.parseKey = [](RefTableScreen &, const QString &text, QVariant *key) {
        *key = text.trimmed().left(3).toUpper();
        return RefCheck::pass();
    };
    // The account kind "0" is a fallback. onInsertStarted replaces it with the first existing
    // kind, and it remains when there is none or the reading fails.
    c.defaults = {{QStringLiteral("CLASSIF"), QStringLiteral("0")},
                  {QStringLiteral("AFECTA_DEPOSITO"), QStringLiteral("N")},
                  {QStringLiteral("AFECTA_PLAFOND"), QStringLiteral("N")},
                  {QStringLiteral("DESCACTIVAR_AUTO"), QStringLiteral("S")}};
    const RefField nome = refTextField(QStringLiteral("DESIGNACAO"), "Descrição : ", QStringLiteral("Edit_Designacao"), 30, "Designação Inválida");
    const RefField sigla = refTextField(QStringLiteral("SIGLA"), "Desc.Red. : ", QStringLiteral("Edit_Sigla"), 12, "Descrição Reduzida Inválida");
    RefField tipMov = refFlagField(QStringLiteral("TIPMOV"), "Tipo : ", QStringLiteral("Edit_TipMov"),
                           {QStringLiteral("P"), QStringLiteral("R")}, "Digite [P] ou [R] ...", "P, Pagamento   R, Recebimento");
    RefField fieldDescri;
    fieldDescri.field = QStringLiteral("FIELD_DESCRI");
    fieldDescri.label = "Desc.Campo Especifico : ";
    fieldDescri.name = QStringLiteral("Edit_FieldDescri");
    fieldDescri.maxLength = 15;
    // No fixed letters are given, because the valid kinds are rows of a table. The check below
    // looks them up.
    RefField classif = refFlagField(QStringLiteral("CLASSIF"), "Conta a Afectar : ", QStringLiteral("Edit_Classif"), {}, nullptr, nullptr);
    classif.check = [](RefTableScreen &s, const QString &v) {
        const QString d = accountKindName(v);
        // An empty value is refused without a query. Otherwise the rows with this kind are
        // counted, with none excluded, so 0 means that it does not exist.
        if (v.isEmpty() || reftables::countOthers(QStringLiteral("BANCOSTABSALDOS"), QStringLiteral("CLASSIF"), v,
                                                  QStringLiteral("CLASSIF"), {}) == 0) {
            // With no account kind at all, say where they are made.
            if (banktables::accountKindCount() == 0)
                return RefCheck::fail(QStringLiteral("Tipo de Conta Inválida") + QLatin1Char('\n')
                                      + QCoreApplication::translate("TreasuryMovementTypes",
                                                                    "Não existe nenhum Tipo de Conta: crie-os em Tabelas > Bancos, "
                                                                    "botão \"...\" (Abertura de Tipos de Conta)."));
            return RefCheck::fail(QStringLiteral("Tipo de Conta Inválida"));
        }
        if (auto *l = s.findChild<QLabel *>(QStringLiteral("Label_Classif")))
            l->setText(d);
        return RefCheck::pass();
    };
    RefField reflex;
    reflex.field = QStringLiteral("REFLEX");
    reflex.label = "Contra-Partida : ";
    reflex.kind = RefField::Upper;
    reflex.name = QStringLiteral("Edit_Reflex");
    reflex.maxLength = 3;
    reflex.check = [](RefTableScreen &s, const QString &v) {
        auto *l = s.findChild<QLabel *>(QStringLiteral("Label_Reflex"));
        // The counter-movement is optional: an empty one clears the name and passes before the
        // existence and cycle tests.
        if (v.isEmpty()) {
            if (l)
                l->clear();
            return RefCheck::pass();
        }
        if (reftables::countOthers(QStringLiteral("TESTIPOMOV"), QStringLiteral("CODIGO"), v, QStringLiteral("CODIGO"), {}) == 0)
            return RefCheck::fail(QStringLiteral("Movimento de Reflexao Inválido"));
        // A chain of counter-movements that comes back to a type already in it would never end.
        QString self = s.dataset()->value(QStringLiteral("CODIGO")).toString().trimmed().toUpper();
        // A type being inserted may not have its code in the row yet, so the code is taken from
        // the key's editor. Both sources are trimmed and upper-cased, so "ab " is compared as
        // "AB".
        if (self.isEmpty())
            self = s.editCodigo()->text().trimmed().toUpper();
        // If A already has B as its counter-movement, giving A to B would lead from A to B and
        // back to A, so it is refused.
        if (mirrorCycle(db::club(), self, v))
            return RefCheck::fail(QStringLiteral("Contra-Partida Inválida, os Movimentos de Reflexão formariam um ciclo"));
        if (l)
            l->setText(movementTypeName(v));
        return RefCheck::pass();
    };
    const QStringList sn = {QStringLiteral("S"), QStringLiteral("N")};
    c.fields = {nome, sigla, tipMov, fieldDescri, classif, reflex,
                refFlagField(QStringLiteral("DESCACTIVAR_AUTO"), "Descativ. Auto. ? ", QStringLiteral("Edit_Descativar_Auto"), sn,
                     "Digite de [S] ou [N] ...", "(S...N)"),
                refFlagField(QStringLiteral("AFECTA_PLAFOND"), "Afecta Plafond ? ", QStringLiteral("Edit_Afecta_Plafond"), sn,
                     "Digite [S] ou [N] ...", "(S...N)"),
                refFlagField(QStringLiteral("AFECTA_DEPOSITO"), "Afecta Depósito? ", QStringLiteral("Edit_Afecta_Deposito"), sn,
                     "Digite [S] ou [N] ...", "(S...N)")};
    c.columns = {{QStringLiteral("CODIGO"), "Cód."}, {QStringLiteral("DESIGNACAO"), "Designação"},
                 {QStringLiteral("SIGLA"), "Sigla"}, {QStringLiteral("TIPMOV"), "T.M.", Qt::AlignCenter},
                 {QStringLiteral("CLASSIF"), "Conta Bnc.", Qt::AlignCenter}};
    c.printPreview = refShowPrintForm;
    auto *s = new RefTableScreen(c, parent);
    // A new type starts on an account kind that exists (the first one), not on a fixed "0".
    s->onInsertStarted = [](RefTableScreen &scr) {
        QString first;
        // A failed reading is passed over without a message and the default stays in the row. The
        // field's check still tests it against the table.
        try {
            first = banktables::firstAccountKind();
        } catch (const db::DbError &) {
        }
        if (!first.isEmpty())
            scr.dataset()->setValue(QStringLiteral("CLASSIF"), first);
    };
    s->editCodigo()->setMaxLength(3);
    // textEdited is emitted for typing but not for setText, so the correction does not call this
    // handler again.
    QObject::connect(s->editCodigo(), &QLineEdit::textEdited, s, [s](const QString &t) {
        // The text is written back only when it differs, because setText moves the cursor to the
        // end and would disturb typing in the middle of a code.
        if (t != t.toUpper())
            s->editCodigo()->setText(t.toUpper());
    });

    // Names beside the account kind and the counter-movement.
    for (const auto &[field, name] : {std::pair{"CLASSIF", "Label_Classif"}, std::pair{"REFLEX", "Label_Reflex"}}) {
        QLineEdit *e = s->lineEdit(QString::fromLatin1(field));
        int row = 0, col = 0, rs = 0, cs = 0;
        // The position has to be read before the editor is taken out of the layout, since
        // afterwards its row is no longer known.
        s->inputLayout()->getItemPosition(s->inputLayout()->indexOf(e), &row, &col, &rs, &cs);
        s->inputLayout()->removeWidget(e);
        // Put back in column 1 alone, which leaves column 2 of the same row for the name.
        s->inputLayout()->addWidget(e, row, 1);
        auto *l = new QLabel(s);
        // The checks, the lookups and onRowShown find the label by this object name.
        l->setObjectName(QString::fromLatin1(name));
        s->inputLayout()->addWidget(l, row, 2);
    }
    // Both names are read again for the row shown. A row without a counter-movement gets the empty
    // name of an unknown code, which clears the previous one.
    s->onRowShown = [](RefTableScreen &scr) {
        Dataset *ds = scr.dataset();
        scr.findChild<QLabel *>(QStringLiteral("Label_Classif"))->setText(accountKindName(ds->value(QStringLiteral("CLASSIF")).toString()));
        scr.findChild<QLabel *>(QStringLiteral("Label_Reflex"))->setText(movementTypeName(ds->value(QStringLiteral("REFLEX")).toString()));
    };
    addMovementTypeLookups(s);
    return s;
}

} // namespace rz::treasury
