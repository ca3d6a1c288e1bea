/*
 * Builds the field definitions that the files of parties have in common, the texts shown beside
 * coded fields, and the Insert-key look-ups. A field's check is a lambda that runs later, when the
 * screen hands it the typed text; most checks consult the database and turn a database error into
 * a failed check carrying its message. Fields, descriptions and look-ups are tied together only by
 * the field name, so a renamed column has to change in all three. The definitions need no screen,
 * but attachLookups does, as it hooks onto existing line edits. No state is kept here between
 * calls.
 */
#include "party_file_fields.h"
#include "master_list.h"
#include "small_tables.h"

#include "commercial/tables/rules/lookup_lists.h"
#include "commercial/tables/rules/postal_codes.h"
#include "commercial/tables/rules/small_tables.h"
#include "common/tables/rules/reference_tables.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/db.h"
#include "platform/ui/messages.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace rz::commercial::party_file_fields {

using rz::tables::RefCheck;

namespace {

using rz::tables::reftables::keyExists;

// Accepts whole numbers from 1 to max, with blanks around them ignored. Empty text, letters, 0 and
// negative numbers give false and leave *out untouched. The number is read as 64 bits and compared
// before it is narrowed to int, so 4294967297 is refused rather than wrapping round to 1.
bool wholeNumber(const QString &s, int max, int *out)
{
    bool ok = false;
    const qlonglong v = s.trimmed().toLongLong(&ok);
    if (!ok || v < 1 || v > max)
        return false;
    *out = int(v);
    return true;
}

// A code of `table` refused (empty, not a number or not found): the message, then what to do,
// in the session language: while the table is still empty, where it is filled; else to type
// one of its codes or look it up.
RefCheck refusedCode(const char *message, const QString &table, const char *whereFilled)
{
    QString text = masterListText(message);
    try {
        text += QLatin1Char('\n');
        // The table is asked only after a code has been refused, so an accepted code does not cost
        // this extra question.
        text += !hasCodes(table)
                    ? masterListText(whereFilled)
                    : masterListText(QT_TRANSLATE_NOOP("MasterList", "Digite um dos códigos da tabela (tecla Insert: procurar)."));
    } catch (const db::DbError &e) {
        // When the question itself fails, the text built so far is dropped and the database
        // message is shown alone.
        return RefCheck::fail(e.message);
    }
    return RefCheck::fail(text);
}

// Any table other than CLASFRN gets the customers' directions, so a further classification table
// needs its own branch. The result is an untranslated literal, which refusedCode passes through
// masterListText.
const char *classificationTable(const QString &table)
{
    return table == QLatin1String("CLASFRN")
               ? QT_TRANSLATE_NOOP("MasterList", "A tabela está vazia: crie as classificações em Gest.Comercial, \"T - Tabelas\", "
                                                 "\"B - Tabelas para Terceiros\", \"B - Classificação de Fornecedores\" "
                                                 "(ou no botão \"Classificação\").")
               : QT_TRANSLATE_NOOP("MasterList", "A tabela está vazia: crie as classificações em Gest.Comercial, \"T - Tabelas\", "
                                                 "\"B - Tabelas para Terceiros\", \"A - Classificação de Clientes\" "
                                                 "(ou no botão \"Classificação\").");
}
} // namespace

RefField text(const QString &field, const char *label, int width, bool upper)
{
    return smalltable::textField(field, label, width, upper);
}

RefField required(const QString &field, const char *label, int width, const char *message)
{
    RefField f = text(field, label, width);
    f.required = true;
    f.requiredMessage = message;
    return f;
}

// The field is one character wide and takes S or N only. The last argument of text asks for
// capitals, in keeping with the allowed list, which has no small letters.
RefField flag(const QString &field, const char *label, const char *message, const char *hint)
{
    RefField f = text(field, label, 1, true);
    f.allowed = {QStringLiteral("S"), QStringLiteral("N")};
    f.allowedMessage = message;
    f.hint = hint;
    return f;
}

RefField postalCode()
{
    RefField f = text(QStringLiteral("CODPOSTAL"), QT_TRANSLATE_NOOP("MasterList", "Cód.Postal : "), 8);
    // The typed value is not used here, because the MasterList makes the check on its own screen.
    // The helper is looked up when the check runs, as no screen exists while the field is being
    // defined; without a helper the check passes.
    f.check = [](RefTableScreen &s, const QString &) {
        MasterList *m = masterListOf(&s);
        if (m && !m->checkPostalCode())
            return RefCheck::fail(postalNotFoundMessage());
        return RefCheck::pass();
    };
    return f;
}

// Builds on required, so an empty number has its own message, and adds the search for another
// record with the same number. The lambda keeps duplicateMessage as a bare pointer, so the text
// must outlive the field; a string literal does.
RefField taxNumber(PartyKind kind, const char *duplicateMessage)
{
    RefField f = required(QStringLiteral("NIF"), QT_TRANSLATE_NOOP("MasterList", "Nº Contribuinte : "), 12,
                          QT_TRANSLATE_NOOP("MasterList", "Nº Contribuinte Inválido !!!"));
    f.check = [kind, duplicateMessage](RefTableScreen &s, const QString &value) {
        int other = 0;
        try {
            // The number of the record on screen goes along with the search. A database error does
            // refuse the field, unlike a duplicate.
            other = nifOwner(kind, value, s.currentCode().toInt());
        } catch (const db::DbError &e) {
            return RefCheck::fail(e.message);
        }
        // Reported, and the record may be saved all the same: the focus moves on.
        if (other > 0)
            rz::ui::Messages::fieldError(&s, masterListText(duplicateMessage) + QString::number(other));
        return RefCheck::pass();
    };
    return f;
}

RefField taxPrefix()
{
    return text(QStringLiteral("SIGLANIF"), QT_TRANSLATE_NOOP("MasterList", "Sigla NIF : "), 3);
}

RefField classification(const QString &field, const QString &table, const char *label)
{
    RefField f = text(field, label, 5);
    // An empty value is refused here, unlike in bank and shippingMethod, because wholeNumber does
    // not accept it. The table name is captured by value since the check outlives this call.
    f.check = [table](RefTableScreen &, const QString &value) {
        const char *message = QT_TRANSLATE_NOOP("MasterList", "Classificação Inexistente ...");
        int code = 0;
        // Five characters allow up to 99999 to be typed, so anything from 32768 up is turned back
        // before the table is searched.
        if (!wholeNumber(value, 32767, &code))
            return refusedCode(message, table, classificationTable(table));
        try {
            if (!keyExists(table, QStringLiteral("CODIGO"), code))
                return refusedCode(message, table, classificationTable(table));
        } catch (const db::DbError &e) {
            return RefCheck::fail(e.message);
        }
        return RefCheck::pass();
    };
    return f;
}

RefField paymentCondition()
{
    RefField f = text(QStringLiteral("CNDPGT"), QT_TRANSLATE_NOOP("MasterList", "Cond.Pagamento : "), 4);
    f.check = [](RefTableScreen &, const QString &value) {
        const char *message = QT_TRANSLATE_NOOP("MasterList", "Condição de Pagamento Inexistente ...");
        const char *where = QT_TRANSLATE_NOOP("MasterList", "A tabela está vazia: crie as condições em Gest.Comercial, \"T - Tabelas\", "
                                                            "\"B - Tabelas para Terceiros\", \"C - Condições de Pagamento\" "
                                                            "(ou no botão \"Cond.Pagamento\").");
        int code = 0;
        if (!wholeNumber(value, 9999, &code))
            return refusedCode(message, QStringLiteral("CNDPGT"), where);
        // The exception is caught inside the check because Qt does not support exceptions passing
        // through its event handling.
        try {
            if (!keyExists(QStringLiteral("CNDPGT"), QStringLiteral("CODIGO"), code))
                return refusedCode(message, QStringLiteral("CNDPGT"), where);
        } catch (const db::DbError &e) {
            return RefCheck::fail(e.message);
        }
        return RefCheck::pass();
    };
    return f;
}

RefField bank()
{
    RefField f = text(QStringLiteral("BANCO"), QT_TRANSLATE_NOOP("MasterList", "Banco : "), 9);
    f.check = [](RefTableScreen &, const QString &value) {
        // The bank is optional. Only truly empty text passes here; a lone blank goes on to
        // wholeNumber and is refused.
        if (value.isEmpty())
            return RefCheck::pass();
        int code = 0;
        // The limit is the largest number of nine digits, the width of the field, and still fits
        // an int.
        if (!wholeNumber(value, 999999999, &code))
            return RefCheck::fail(QCoreApplication::translate("MasterList", "Banco Inexistente ..."));
        try {
            if (!keyExists(QStringLiteral("BANCOS"), QStringLiteral("CODIGO"), code))
                return RefCheck::fail(QCoreApplication::translate("MasterList", "Banco Inexistente ..."));
        } catch (const db::DbError &e) {
            return RefCheck::fail(e.message);
        }
        return RefCheck::pass();
    };
    return f;
}

RefField shippingMethod()
{
    RefField f = text(QStringLiteral("METEXPEDICAO"), QT_TRANSLATE_NOOP("MasterList", "Mét.Expedição : "), 20);
    f.check = [](RefTableScreen &s, const QString &value) {
        if (value.isEmpty())
            return RefCheck::pass();
        try {
            if (!keyExists(QStringLiteral("METEXPEDICAO"), QStringLiteral("METEXPEDICAO"), value)) {
                // An unknown method is wiped from both the line edit and the dataset, so the
                // refused text does not stay in the row. The next check then finds an empty field
                // and passes. After a database error the text is kept, since nothing is known
                // about it.
                s.lineEdit(QStringLiteral("METEXPEDICAO"))->clear();
                s.dataset()->setValue(QStringLiteral("METEXPEDICAO"), QVariant());
                return RefCheck::fail(QCoreApplication::translate("MasterList", "Método de Expedição Inexistente ..."));
            }
        } catch (const db::DbError &e) {
            return RefCheck::fail(e.message);
        }
        return RefCheck::pass();
    };
    return f;
}

Description classificationDescription(const QString &field, const QString &table)
{
    return {field, [table](const QString &v) {
                // Text that is not a number becomes 0, which lies below the codes the field check
                // accepts.
                return classificationDesignation(table, v.toInt());
            }};
}

Description paymentConditionDescription()
{
    return {QStringLiteral("CNDPGT"), [](const QString &v) {
                // The qualification is needed: inside this namespace the plain name finds the
                // field builder above, which takes no arguments and hides the rule function.
                const std::optional<PaymentCondition> c = commercial::paymentCondition(db::club(), v.toInt());
                if (!c)
                    return QString();
                // With 30 days, the description Fatura and a discount of 2, the text reads "30
                // dias  Fatura  2 %"; a discount of 0 leaves out the last part. The description is
                // filled in last, so a percent sign in it cannot be taken for a place marker.
                QString s = QStringLiteral("%1 %2  %3").arg(c->nrdias).arg(QCoreApplication::translate("MasterList", "dias")).arg(c->descri);
                if (c->prcdesc != 0)
                    s += QStringLiteral("  %1 %").arg(c->prcdesc);
                return s;
            }};
}

Description bankDescription()
{
    return {QStringLiteral("BANCO"), [](const QString &v) {
                const std::optional<BankInfo> b = findBank(v.toInt());
                if (!b)
                    return QString();
                // Both values go in with one arg call, so a bank name containing %2 is not filled
                // in a second time.
                return QStringLiteral("%1 ( %2 )").arg(b->nome, b->agencia);
            }};
}

// Call this after the screen has built its line edits. An empty classField leaves out the
// classification look-up, for files without such a field.
void attachLookups(RefTableScreen *s, const QString &classField, const QString &classTable)
{
    auto lookup = [s](const QString &field, const QString &title, const QString &sql,
                      const QList<rz::tables::RefLookupColumn> &cols, const QString &column) {
        QLineEdit *e = s->lineEdit(field);
        // A field the screen lacks is skipped, which lets one list of look-ups serve files with
        // different fields.
        if (!e)
            return;
        // Everything is captured by value, because the handler runs long after this function and
        // its arguments are gone.
        rz::tables::refOnInsertKey(e, [s, e, title, sql, cols, column, field] {
            // Insert does nothing while the list is only being browsed or the field is disabled,
            // so a look-up cannot change a row outside an edit.
            if (s->state() == RefTableScreen::State::Browsing || !e->isEnabled())
                return;
            const auto row = rz::tables::refLookup(s, title, sql, cols);
            if (!row)
                return;
            // The field shows the trimmed text, while the dataset receives the value just as the
            // look-up returned it.
            e->setText(row->value(column).toString().trimmed());
            s->dataset()->setValue(field, row->value(column));
            e->setFocus();
        }, title);
    };
    lookup(QStringLiteral("CODPOSTAL"), QCoreApplication::translate("MasterList", "Localizar Código Postal"),
           lookups::postalCodesWithCountry(),
           {{QStringLiteral("CODPOSTAL"), QCoreApplication::translate("MasterList", "Código")}, {QStringLiteral("LOCALIDADE"), QCoreApplication::translate("MasterList", "Localidade")},
            {QStringLiteral("CODIGOAREA"), QCoreApplication::translate("MasterList", "Área")}, {QStringLiteral("DIST_PROV_ESTADO"), QCoreApplication::translate("MasterList", "Distrito")},
            {QStringLiteral("PAIS"), QCoreApplication::translate("MasterList", "País")}},
           QStringLiteral("CODPOSTAL"));
    if (!classField.isEmpty())
        lookup(classField, QCoreApplication::translate("MasterList", "Procurar"), lookups::classifications(classTable),
               {{QStringLiteral("CODIGO"), QCoreApplication::translate("MasterList", "Código")}, {QStringLiteral("DESIGNACAO"), QCoreApplication::translate("MasterList", "Designação")},
                {QStringLiteral("SIGLA"), QCoreApplication::translate("MasterList", "Sigla")}},
               QStringLiteral("CODIGO"));
    lookup(QStringLiteral("CNDPGT"), QCoreApplication::translate("MasterList", "Procurar"), lookups::paymentConditions(),
           {{QStringLiteral("CODIGO"), QCoreApplication::translate("MasterList", "Código")}, {QStringLiteral("NRDIAS"), QCoreApplication::translate("MasterList", "Dias")},
            {QStringLiteral("DESCRI"), QCoreApplication::translate("MasterList", "Designação")}, {QStringLiteral("PRCDESC"), QCoreApplication::translate("MasterList", "Desconto")}},
           QStringLiteral("CODIGO"));
    lookup(QStringLiteral("BANCO"), QCoreApplication::translate("MasterList", "Procurar"), lookups::banks(),
           {{QStringLiteral("CODIGO"), QCoreApplication::translate("MasterList", "Número")}, {QStringLiteral("NOME"), QCoreApplication::translate("MasterList", "Nome")}, {QStringLiteral("AGENCIA"), QCoreApplication::translate("MasterList", "Agência")}},
           QStringLiteral("CODIGO"));
    // This table's key is the method's text itself, so the column taken is METEXPEDICAO and not
    // CODIGO.
    lookup(QStringLiteral("METEXPEDICAO"), QCoreApplication::translate("MasterList", "Procurar"), lookups::shippingMethods(),
           {{QStringLiteral("METEXPEDICAO"), QCoreApplication::translate("MasterList", "Mét.Expedição")}}, QStringLiteral("METEXPEDICAO"));
}

// Changes c in place and overwrites only the settings below, so a file that needs another value
// must set it after this call. One limit, PartyNumberMax, bounds both the codes and what can be
// stored.
void numberKey(RefTableConfig &c, const char *invalid, const char *exists)
{
    c.codeMin = 1;
    c.codeMax = PartyNumberMax;
    c.storableMax = PartyNumberMax;
    c.invalidCodeMessage = invalid;
    c.existsMessage = exists;
    c.messagesTranslated = true;
    c.deleteQuestionTranslated = true;
    c.cancelledState = true;
    c.writeOnClose = false;
    c.translated = true;
}

} // namespace rz::commercial::party_file_fields
