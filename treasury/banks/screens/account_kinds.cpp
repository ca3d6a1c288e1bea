// Account kinds "0" to "9" of the banks' accounts; reached from the banks screen only.
#include "treasury/banks/screens/bank_tables.h"

#include "treasury/banks/rules/bank_tables.h"
#include "shell/rules/form_codes.h"

#include <QLineEdit>

namespace rz::treasury {

using namespace rz::tables;

// Describes the table to the generic RefTableScreen through a RefTableConfig: rows keyed by the
// one-character text CLASSIF, with the description as the one field besides the key. The limit of
// 15 on that field matches the width of SALDO_DESCRI in the schema.
RefTableScreen *createAccountKindsScreen(QWidget *parent)
{
    RefTableConfig c;
    c.formName = QLatin1String(forms::accountKinds);
    c.context = "AccountKindsTable";
    c.caption = QT_TRANSLATE_NOOP("AccountKindsTable", "Tipos de Conta");
    c.messagesTranslated = false;
    c.program.clear();   // no grant row of its own
    c.table = QStringLiteral("BANCOSTABSALDOS");
    c.keyField = QStringLiteral("CLASSIF");
    c.selectSql = banktables::accountKindsSql();
    c.textKey = true;
    c.textKeyLength = 1;
    c.proposal = RefTableConfig::Proposal::None;
    c.existsMessage = "Registo já Existe ... <ENTER>";
    // A text from "0" to "9" (compared as text): its first character is the kind.
    c.parseKey = [](RefTableScreen &, const QString &text, QVariant *key) {
        // The comparison goes character by character, not by number: "10" sorts between "0" and
        // "9" and gives the key "1", while "95" sorts after "9" and is refused. Spaces are trimmed
        // first, so " 3" gives "3".
        const QString t = text.trimmed();
        if (t.isEmpty() || t < QLatin1String("0") || t > QLatin1String("9"))
            return RefCheck::fail(QStringLiteral("Digite de [0] a [9]"));
        *key = t.left(1);
        return RefCheck::pass();
    };
    const RefField descri = refTextField(QStringLiteral("SALDO_DESCRI"), QT_TRANSLATE_NOOP("AccountKindsTable", "Descrição : "), QStringLiteral("Edit_Descri"), 15, "DDesignação Inválida");
    c.fields = {descri};
    c.columns = {{QStringLiteral("CLASSIF"), QT_TRANSLATE_NOOP("AccountKindsTable", "Tipo"), Qt::AlignCenter},
                 {QStringLiteral("SALDO_DESCRI"), QT_TRANSLATE_NOOP("AccountKindsTable", "Tipo Conta")}};
    c.printPreview = refShowPrintForm;
    auto *s = new RefTableScreen(c, parent);
    // The box takes two characters although the key has one; parseKey cuts the text to its first
    // character.
    s->editCodigo()->setMaxLength(2);
    return s;
}

} // namespace rz::treasury
