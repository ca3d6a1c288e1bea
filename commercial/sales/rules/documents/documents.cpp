/*
 * Reads and writes the header data of a sales document and the yearly settings that steer it, and
 * maps document types to their labels and configured codes. The functions keep no state between
 * calls: each works on the connection and key it is given, and none opens or commits a
 * transaction, so that stays with the caller. Header values travel as one HeaderFields, filled
 * either from a stored document or from the customer's record, and go back through a single write
 * that checks them first. A missing row comes back as an empty optional or an unset flag, while
 * values that may not be stored raise SalesError.
 */
#include "documents.h"

#include "platform/core/db.h"
#include "platform/core/sql_values.h"
#include "platform/core/money.h"
#include "platform/core/typed_text.h"

namespace rz::commercial::sales {

// The labels are also the lookup keys of documentTypeOfName, so changing one changes which names
// are recognised there. A type outside the three gives an empty string.
QString documentTypeName(const QString &tipdoc)
{
    if (tipdoc == TipFactura)
        return QStringLiteral("FACTURA");
    if (tipdoc == TipVendaDinheiro)
        return QStringLiteral("VENDA A DINHEIRO");
    if (tipdoc == TipNotaCredito)
        return QStringLiteral("N/ CRÉDITO");
    return {};
}

// Inverse of documentTypeName, found by comparing the name with each type's label, so the two
// cannot drift apart. Only the outer blanks are forgiven: " FACTURA " gives TipFactura, while
// "factura" gives an empty string because the comparison is case-sensitive.
QString documentTypeOfName(const QString &name)
{
    for (const QString &t : {TipFactura, TipVendaDinheiro, TipNotaCredito})
        if (documentTypeName(t) == name.trimmed())
            return t;
    return {};
}

// The code comes from the settings of the year that was read; 0 is the answer for a type outside
// the three, and also for a known type whose column is empty or 0.
int SalesSettings::trsOf(const QString &tipdoc) const
{
    if (tipdoc == TipFactura)
        return trsFactura;
    if (tipdoc == TipVendaDinheiro)
        return trsVendaDinheiro;
    if (tipdoc == TipNotaCredito)
        return trsNotaCredito;
    return 0;
}

// A cash sale (TipVendaDinheiro) has no branch here and so gets 0, as an unknown type does; only
// invoices and credit notes have a configured account type.
int SalesSettings::accountTypeOf(const QString &tipdoc) const
{
    if (tipdoc == TipFactura)
        return descFactura;
    if (tipdoc == TipNotaCredito)
        return descNCredito;
    return 0;
}

// Gathers the settings of one year from three tables, each read independently. A year without a
// PARGER row is no error: `found` stays unset and the fields keep their initial values, so callers
// must test it before relying on them.
SalesSettings readSalesSettings(const QSqlDatabase &db, const QString &ano)
{
    SalesSettings s;
    s.ano = ano;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT STOCKS, STK_PRODUTOS, CALCULOPMC, TESOURARIA, TIPOCUSTO, TRSCODFACTURA, "
                                          "TRSCODVDINHEIRO, TRSCODNCREDITO, TRSCODGUIREM, PRC_DECIMAIS, IRS_PERC "
                                          "FROM PARGER WHERE ANO = :WANO"),
                           {{QStringLiteral(":WANO"), ano}});
    const db::Columns c(q);
    if (q.next()) {
        s.found = true;
        // Values read by number depend on the order of the SELECT list: a column inserted among
        // the first six shifts them, while those read by name are unaffected. The text codes are
        // trimmed so that padding does not upset later comparisons.
        s.stocks = q.value(0).toString().trimmed();
        s.stkProdutos = q.value(1).toString().trimmed();
        s.calculoPmc = q.value(2).toString().trimmed();
        s.tesouraria = q.value(3).toString().trimmed();
        s.tipoCusto = q.value(4).toString().trimmed();
        s.trsFactura = q.value(5).toInt();
        s.trsVendaDinheiro = c["TRSCODVDINHEIRO"].toInt();
        s.trsNotaCredito = c["TRSCODNCREDITO"].toInt();
        s.trsGuiaRemessa = c["TRSCODGUIREM"].toInt();
        s.prcDecimais = c["PRC_DECIMAIS"].toInt();
        s.irsPerc = c["IRS_PERC"].toDouble();
    }
    // Read even when PARGER had no row for the year, so the account types can be filled while
    // `found` is false.
    QSqlQuery g = db::exec(db, QStringLiteral("SELECT DESCFACTURA, DESCNCREDITO FROM GTSPARGER WHERE ANO = :WANO"),
                           {{QStringLiteral(":WANO"), ano}});
    if (g.next()) {
        s.descFactura = g.value(0).toInt();
        s.descNCredito = g.value(1).toInt();
    }
    // COUNT(*) returns a row even for a year without parameters, so 0 means none and any higher
    // count sets the flag.
    s.stockParamsFound = db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM STKPARGER WHERE ANO = :WANO"),
                                    {{QStringLiteral(":WANO"), ano}})
                             .toInt() > 0;
    return s;
}

// Returns nothing when no document has this type, series and number. Names, addresses and remarks
// are passed on as stored, whereas the short codes are trimmed for comparison.
std::optional<HeaderFields> readHeaderFields(const QSqlDatabase &db, const DocKey &key)
{
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT CLINRO, CLINOM, MORADA1, MORADA2, CODPOSTAL, SIGLA, NIF, ISEIVA, CODPRC, CODDES, DESFIX, "
                                          "CNDPGT, BANCO, OBSERV1, OBSERV2, TIPO_FACTURA, LOCALCARGA, LOCALDESCARGA, DESC_MORADA1, "
                                          "DESC_MORADA2, DESC_CODPOSTAL, DESC_LOCALIDADE, METEXPEDICAO, VIATURA, HORASAIDA FROM FACMOVIM "
                                          "WHERE TIPDOC = :WTIPDOC AND SERIE = :WSERIE AND DOCNRO = :WDOCNRO"),
                           {{QStringLiteral(":WTIPDOC"), key.tipdoc}, {QStringLiteral(":WSERIE"), key.serie}, {QStringLiteral(":WDOCNRO"), key.docnro}});
    const db::Columns c(q);
    if (!q.next())
        return std::nullopt;
    HeaderFields f;
    // Positions 0 to 5 follow the SELECT list, so its first six columns must keep their order.
    f.clinro = q.value(0).toInt();
    f.clinom = q.value(1).toString();
    f.morada1 = q.value(2).toString();
    f.morada2 = q.value(3).toString();
    f.codpostal = q.value(4).toString();
    f.sigla = q.value(5).toString();
    f.nif = c["NIF"].toString();
    f.iseiva = c["ISEIVA"].toString().trimmed();
    f.codprc = c["CODPRC"].toString().trimmed();
    f.coddes = c["CODDES"].toInt();
    f.desfix = c["DESFIX"].toDouble();
    f.cndpgt = c["CNDPGT"].toInt();
    f.banco = c["BANCO"].toInt();
    f.observ1 = c["OBSERV1"].toString();
    f.observ2 = c["OBSERV2"].toString();
    f.tipoFactura = c["TIPO_FACTURA"].toString().trimmed();
    f.localcarga = c["LOCALCARGA"].toInt();
    f.localdescarga = c["LOCALDESCARGA"].toInt();
    f.descMorada1 = c["DESC_MORADA1"].toString();
    f.descMorada2 = c["DESC_MORADA2"].toString();
    f.descCodpostal = c["DESC_CODPOSTAL"].toString();
    f.descLocalidade = c["DESC_LOCALIDADE"].toString();
    f.metexpedicao = c["METEXPEDICAO"].toString();
    f.viatura = c["VIATURA"].toString();
    // A NULL departure time becomes an invalid QDateTime, which writeHeaderFields turns back into
    // NULL, so reading and saving a header keeps it empty.
    f.horasaida = c["HORASAIDA"].toDateTime();
    return f;
}

// Stops at the first offending text, and the message does not say which field it was. The pointers
// must not be null.
void refuseControlCharacters(std::initializer_list<const QString *> texts)
{
    for (const QString *t : texts)
        if (text::hasControlCharacter(*t))
            throw SalesError(text::controlCharacterMessage());
}

// A text exactly as long as its width passes: with width 30, 30 characters are accepted and 31
// throw. The length is QString's, counted in UTF-16 units, so a character outside the basic plane
// counts as two.
void refuseTooLong(std::initializer_list<TypedText> texts)
{
    for (const TypedText &t : texts)
        if (t.text->size() > t.width)
            throw SalesError(textTooLongMessage(t.width));
}

QString textTooLongMessage(int width)
{
    // A free function has no tr(), so the context is given by hand; translations are looked up by
    // this context and the exact source text, and altering either loses them.
    return QCoreApplication::translate("SalesDocuments", "O texto tem mais de %1 caracteres: encurte-o ...").arg(width);
}

QString unknownCustomerMessage()
{
    return QCoreApplication::translate("SalesDocuments", "Cliente inexistente ...");
}

// Selecting the constant 1 makes the answer depend on the row alone, not on whether some customer
// column is filled.
bool customerExists(const QSqlDatabase &db, int clinro)
{
    return db::scalar(db, QStringLiteral("SELECT 1 FROM CLIENTES WHERE CODIGO = :WCLI"), {{QStringLiteral(":WCLI"), clinro}}).isValid();
}

// Replaces every header field listed in the UPDATE, so the caller must pass a complete set,
// normally one from readHeaderFields with its changes applied; a field left at its default
// overwrites the stored value. All checks run before the UPDATE, so a refusal leaves the row as it
// was.
void writeHeaderFields(const QSqlDatabase &db, const DocKey &key, const HeaderFields &f)
{
    refuseControlCharacters({&f.clinom, &f.morada1, &f.morada2, &f.codpostal, &f.sigla, &f.nif, &f.iseiva, &f.codprc, &f.observ1,
                             &f.observ2, &f.tipoFactura, &f.descMorada1, &f.descMorada2, &f.descCodpostal, &f.descLocalidade,
                             &f.metexpedicao, &f.viatura});
    // The widths must agree with the left() calls in the bindings below: were one larger here, the
    // text between the two limits would be cut without a message. SIGLA, ISEIVA, CODPRC and
    // TIPO_FACTURA are not in this list and are simply shortened there, for example a four-letter
    // SIGLA to its first three.
    refuseTooLong({{&f.clinom, 60}, {&f.morada1, 30}, {&f.morada2, 30}, {&f.codpostal, 8}, {&f.nif, 12}, {&f.observ1, 90},
                   {&f.observ2, 90}, {&f.descMorada1, 30}, {&f.descMorada2, 30}, {&f.descCodpostal, 8}, {&f.descLocalidade, 30},
                   {&f.metexpedicao, 20}, {&f.viatura, 10}});
    // Customer 0 stands for no customer and is accepted without a lookup; any other number must
    // exist in CLIENTES.
    if (f.clinro != 0 && !customerExists(db, f.clinro))
        throw SalesError(unknownCustomerMessage());
    db::exec(db,
             QStringLiteral("UPDATE FACMOVIM SET CLINRO = :CLINRO, CLINOM = :CLINOM, MORADA1 = :MORADA1, MORADA2 = :MORADA2, "
                            "CODPOSTAL = :CODPOSTAL, SIGLA = :SIGLA, NIF = :NIF, ISEIVA = :ISEIVA, CODPRC = :CODPRC, CODDES = :CODDES, "
                            "DESFIX = :DESFIX, CNDPGT = :CNDPGT, BANCO = :BANCO, OBSERV1 = :OBSERV1, OBSERV2 = :OBSERV2, "
                            "TIPO_FACTURA = :TIPOF, LOCALCARGA = :LOCALCARGA, LOCALDESCARGA = :LOCALDESCARGA, DESC_MORADA1 = :DM1, "
                            "DESC_MORADA2 = :DM2, DESC_CODPOSTAL = :DCP, DESC_LOCALIDADE = :DLOC, METEXPEDICAO = :METEXP, "
                            "VIATURA = :VIATURA, HORASAIDA = :HORA WHERE TIPDOC = :WTIPDOC AND SERIE = :WSERIE AND DOCNRO = :WDOCNRO"),
             {{QStringLiteral(":CLINRO"), f.clinro},
              {QStringLiteral(":CLINOM"), f.clinom.left(60)},
              {QStringLiteral(":MORADA1"), f.morada1.left(30)},
              {QStringLiteral(":MORADA2"), f.morada2.left(30)},
              {QStringLiteral(":CODPOSTAL"), f.codpostal.left(8)},
              {QStringLiteral(":SIGLA"), f.sigla.left(3)},
              {QStringLiteral(":NIF"), f.nif.left(12)},
              {QStringLiteral(":ISEIVA"), f.iseiva.left(1)},
              {QStringLiteral(":CODPRC"), f.codprc.left(1)},
              {QStringLiteral(":CODDES"), f.coddes},
              {QStringLiteral(":DESFIX"), f.desfix},
              {QStringLiteral(":CNDPGT"), f.cndpgt},
              {QStringLiteral(":BANCO"), f.banco},
              {QStringLiteral(":OBSERV1"), f.observ1.left(90)},
              {QStringLiteral(":OBSERV2"), f.observ2.left(90)},
              {QStringLiteral(":TIPOF"), f.tipoFactura.left(1)},
              {QStringLiteral(":LOCALCARGA"), f.localcarga},
              {QStringLiteral(":LOCALDESCARGA"), f.localdescarga},
              {QStringLiteral(":DM1"), f.descMorada1.left(30)},
              {QStringLiteral(":DM2"), f.descMorada2.left(30)},
              {QStringLiteral(":DCP"), f.descCodpostal.left(8)},
              {QStringLiteral(":DLOC"), f.descLocalidade.left(30)},
              {QStringLiteral(":METEXP"), f.metexpedicao.left(20)},
              {QStringLiteral(":VIATURA"), f.viatura.left(10)},
              {QStringLiteral(":HORA"), f.horasaida.isValid() ? QVariant(f.horasaida) : QVariant()},
              {QStringLiteral(":WTIPDOC"), key.tipdoc},
              {QStringLiteral(":WSERIE"), key.serie},
              {QStringLiteral(":WDOCNRO"), key.docnro}});
}

// Builds the header values a customer brings to a document, without writing anything. What
// CLIENTES does not supply here, such as discounts, bank, remarks and unloading address, keeps its
// HeaderFields default, so saving the result as it is would replace those values in an existing
// document.
std::optional<HeaderFields> customerDefaults(const QSqlDatabase &db, int clinro)
{
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT NOME, MORADA1, MORADA2, SIGLANIF, NIF, CODPOSTAL, ISEIVA, CODPRC, CNDPGT, METEXPEDICAO "
                                          "FROM CLIENTES WHERE CODIGO = :WCLI"),
                           {{QStringLiteral(":WCLI"), clinro}});
    if (!q.next())
        return std::nullopt;
    const db::Columns c(q);
    HeaderFields f;
    f.clinro = clinro;
    f.clinom = q.value(0).toString();
    f.morada1 = q.value(1).toString();
    f.morada2 = q.value(2).toString();
    f.sigla = q.value(3).toString();
    f.nif = q.value(4).toString();
    f.codpostal = q.value(5).toString();
    // A blank exemption flag counts as "N", so the header always receives an explicit value.
    f.iseiva = c["ISEIVA"].toString().trimmed().isEmpty() ? QStringLiteral("N") : c["ISEIVA"].toString().trimmed();
    f.codprc = c["CODPRC"].toString().trimmed();
    f.cndpgt = c["CNDPGT"].toInt();
    f.metexpedicao = c["METEXPEDICAO"].toString();
    return f;
}

QString shortNumber(double v)
{
    return formatNumber(v);
}

// Goes through double so that both overloads share one formatting and equal amounts look the same.
QString shortNumber(Money8 v)
{
    return formatNumber(v.toDouble());
}

} // namespace rz::commercial::sales
