// Customer current-account document types (Portuguese texts only). Closing the screen writes
// the pending change; a refused write opens the update-error dialog.
#include "members/tables/screens/table_forms.h"
#include "shell/rules/form_codes.h"

namespace rz::members {

// Configured apart from the other code tables: texts are plain literals without a translation
// context, and codes have their own range and messages. No unique field is set, which matches the
// catalogue, where CCDOCPARAM has no unique index, so two types may share a sigla.
RefTableScreen *createDocumentTypesScreen(QWidget *parent)
{
    RefTableConfig c;
    c.formName = QString::fromLatin1(forms::customerDocumentTypes);
    c.caption = "Documentos C/Corrente, Clientes";
    c.translated = false;
    c.messagesTranslated = false;
    c.deleteQuestionTranslated = false;
    c.chapter = QStringLiteral("RerAre - Tabelas");
    c.program = QStringLiteral("Tipos de Documentos C/C");
    c.cancelAlwaysVisible = true;
    c.finishOnlyBrowsing = true;
    c.highlightLabels = true;
    c.table = QStringLiteral("CCDOCPARAM");
    c.selectSql = reftables::codeTableSql(QStringLiteral("CCDOCPARAM"));
    c.updateErrorDialog = true;
    c.writeOnClose = true;
    c.cancelledState = false;
    // Codes run from 1 to 999, the range named in the message below; a change here must be made in
    // that text too.
    c.codeMin = 1;
    c.codeMax = 999;
    // The largest signed 32-bit value, since CODIGO is an integer column here and not a smallint
    // as in most code tables.
    c.storableMax = 2147483647;
    c.codeLabel = "Docum.Nº :";
    c.invalidCodeMessage = "DIGITE DE [1] a [999]";
    c.existsMessage = "CÓDIGO DE MOVIMENTO JÁ EXISTE ... <ENTER>";
    // The lengths 12 and 5 are the widths of CNTDESCRI and CNTSIGLA in the catalogue.
    const RefField descri = refTextField(QStringLiteral("CNTDESCRI"), "Descrição : ", QStringLiteral("Edit_CntDescri"), 12, "A DESIGNAÇÃO DO MOVIMENTO DEVERÁ SER PREEENCHIDA");
    const RefField sigla = refTextField(QStringLiteral("CNTSIGLA"), "Sigla : ", QStringLiteral("Edit_CntSigla"), 5, "A SIGLA DO MOVIMENTO DEVERÁ SER PREEENCHIDA");
    // Shared by the due-date and discount flags; the movement type has its own pair, "D" and "C".
    const QStringList sn = {QStringLiteral("S"), QStringLiteral("N")};
    c.fields = {descri, sigla,
                refFlagField(QStringLiteral("DEBCRE"), "Tipo Movimento :", QStringLiteral("Edit_DebCre"),
                          {QStringLiteral("D"), QStringLiteral("C")}, "DIGITE \"D\" OU \"C\" ... <ENTER>", "[D .. C]"),
                refFlagField(QStringLiteral("DATAVENC"), "Afecta Vencimento : ", QStringLiteral("Edit_DatVenc"), sn,
                          "DIGITE \"S\" OU \"N\" ... <ENTER>", "[S .. N]"),
                refFlagField(QStringLiteral("DESCONTO"), "Afecta Desconto : ", QStringLiteral("Edit_Desconto"), sn,
                          "DIGITE \"S\" OU \"N\" ... <ENTER>", "[S .. N]")};
    c.columns = {{QStringLiteral("CODIGO"), "Código"},
                 {QStringLiteral("CNTDESCRI"), "Descrição"},
                 {QStringLiteral("CNTSIGLA"), "Sigla"},
                 {QStringLiteral("DEBCRE"), "D/C", Qt::AlignCenter},
                 {QStringLiteral("DATAVENC"), "Dat.Venc", Qt::AlignCenter},
                 {QStringLiteral("DESCONTO"), "Desc.", Qt::AlignCenter}};
    c.printPreview = refShowPrintForm;
    auto *s = new RefTableScreen(c, parent);
    // The widgets exist only once the screen is constructed, so the tooltips come after it. They
    // are looked up by column name, not by the Edit_ names.
    s->fieldWidget(QStringLiteral("DEBCRE"))->setToolTip(QStringLiteral("Tipo de Movimento : (D)ébito - (C)rédito"));
    s->fieldWidget(QStringLiteral("DATAVENC"))->setToolTip(QStringLiteral("Afecta Data de Vencimento do Documento"));
    s->fieldWidget(QStringLiteral("DESCONTO"))->setToolTip(QStringLiteral("Cálcula Desconto (S/N)"));
    return s;
}

} // namespace rz::members
