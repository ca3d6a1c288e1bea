// Supplier current-account document types (FCDOCPARAM) and their print form TGTSFPR004. A type
// that supplier documents still use cannot be deleted.
#include "parameter_commands.h"

#include "commercial/tables/rules/lookup_lists.h"
#include "commercial/tables/screens/small_tables.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/report/report.h"
#include "shell/rules/form_codes.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace rz::treasury::accounts {

using rz::tables::RefField;
using rz::tables::RefTableConfig;
using rz::tables::RefTableScreen;

namespace {
// Translation context for the texts in the configuration. QT_TRANSLATE_NOOP only marks a literal
// for extraction and returns it untranslated, so the context written in each macro must stay equal
// to this value, or the later lookup finds no translation.
const char *const Ctx = "SupplierDocumentTypes";
} // namespace

// Builds the print form from the rows of the given screen and hands ownership to the caller. The
// texts are translated right here, unlike the merely marked ones in the configuration below. The
// field names are those of the FCDOCPARAM columns.
std::unique_ptr<rz::report::Report> supplierDocumentTypesReport(RefTableScreen &screen)
{
    auto r = rz::commercial::smalltable::columnReport(
        screen, QCoreApplication::translate("SupplierDocumentTypes", "Documentos de C/Corrente, Fornecedores"),
        {rz::report::fieldColumn(QStringLiteral("CODIGO"), QCoreApplication::translate("SupplierDocumentTypes", "Código"), 14, true),
         rz::report::fieldColumn(QStringLiteral("CNTDESCRI"), QCoreApplication::translate("SupplierDocumentTypes", "Designação"), 34),
         rz::report::fieldColumn(QStringLiteral("CNTSIGLA"), QCoreApplication::translate("SupplierDocumentTypes", "Sigla"), 16),
         rz::report::fieldColumn(QStringLiteral("DEBCRE"), QCoreApplication::translate("SupplierDocumentTypes", "Tipo de Movimento"), 30),
         rz::report::fieldColumn(QStringLiteral("DATAVENC"), QCoreApplication::translate("SupplierDocumentTypes", "Afecta Vencimento?"), 30),
         rz::report::fieldColumn(QStringLiteral("DESCONTO"), QCoreApplication::translate("SupplierDocumentTypes", "Afecta Desconto? "), 30)});
    r->setTitle(QCoreApplication::translate("SupplierDocumentTypes", "Documentos de C/Corrente, Fornecedores"));
    return r;
}

// Fills one configuration and builds the generic table screen from it; only the tooltips are added
// afterwards. The new screen is returned to the caller, and parent is passed on to it.
RefTableScreen *createSupplierDocumentTypesScreen(QWidget *parent)
{
    RefTableConfig c;
    c.formName = QLatin1String(forms::supplierDocumentTypes);
    c.context = Ctx;
    c.caption = QT_TRANSLATE_NOOP("SupplierDocumentTypes", "Documentos de C/Corrente, Fornecedores");
    c.chapter = QStringLiteral("RerAre - Tabelas");
    c.program = QStringLiteral("Tipos de Documentos C/C");
    c.cancelAlwaysVisible = true;
    c.table = QStringLiteral("FCDOCPARAM");
    // Built from c.table, which therefore has to be set first.
    c.selectSql = commercial::lookups::allRows(c.table, QStringLiteral("CODIGO"));
    c.updateErrorDialog = true;
    c.writeOnClose = true;
    // The limits 1 and 999 are repeated in the text of invalidCodeMessage, so a change here needs
    // the same change there. storableMax is a separate limit: 2147483647 is the largest signed
    // 32-bit integer.
    c.codeMin = 1;
    c.codeMax = 999;
    c.storableMax = 2147483647;
    c.codeLabel = QT_TRANSLATE_NOOP("SupplierDocumentTypes", "Número : ");
    c.emptyCodeMessage = nullptr;
    c.invalidCodeMessage = QT_TRANSLATE_NOOP("SupplierDocumentTypes", "Digite de (1...999) ...");
    c.existsMessage = QT_TRANSLATE_NOOP("SupplierDocumentTypes", "Código do movimento já existe ... <ENTER>");
    const RefField descri = rz::tables::refTextField(QStringLiteral("CNTDESCRI"), QT_TRANSLATE_NOOP("SupplierDocumentTypes", "Descrição : "), QStringLiteral("Edit_CntDescri"), 12, QT_TRANSLATE_NOOP("SupplierDocumentTypes", "A Drsignação do movimento deverá ser preenchida ..."));
    const RefField sigla = rz::tables::refTextField(QStringLiteral("CNTSIGLA"), QT_TRANSLATE_NOOP("SupplierDocumentTypes", "Sigla : "), QStringLiteral("Edit_CntSigla"), 5, QT_TRANSLATE_NOOP("SupplierDocumentTypes", "A Sigla do movimento deverá ser preenchida ..."));
    // Shared by DATAVENC and DESCONTO, which take just S or N.
    const QStringList sn = {QStringLiteral("S"), QStringLiteral("N")};
    // DEBCRE accepts three values, D for debit, C for credit and P for a treasury forecast, as its
    // hint says. A value added to one of these lists needs the prompt and hint beside it changed
    // too, since both spell the values out.
    c.fields = {descri, sigla,
                rz::tables::refFlagField(QStringLiteral("DEBCRE"), QT_TRANSLATE_NOOP("SupplierDocumentTypes", "Tipo de Movimento :  "),
                                         QStringLiteral("Edit_DebCre"), {QStringLiteral("D"), QStringLiteral("C"), QStringLiteral("P")},
                                         QT_TRANSLATE_NOOP("SupplierDocumentTypes", "Digite (D,C,P) ... <ENTER>"),
                                         QT_TRANSLATE_NOOP("SupplierDocumentTypes", "D Débito, C Crédito, P Previsão Tesouraria ")),
                rz::tables::refFlagField(QStringLiteral("DATAVENC"), QT_TRANSLATE_NOOP("SupplierDocumentTypes", "Afecta Vencimento :  "),
                                         QStringLiteral("Edit_DatVenc"), sn,
                                         QT_TRANSLATE_NOOP("SupplierDocumentTypes", "Digite (S...N) ... <ENTER>"), "(S .. N)"),
                rz::tables::refFlagField(QStringLiteral("DESCONTO"), QT_TRANSLATE_NOOP("SupplierDocumentTypes", "Afecta Desconto : "),
                                         QStringLiteral("Edit_Desconto"), sn,
                                         QT_TRANSLATE_NOOP("SupplierDocumentTypes", "Digite (S...N) ... <ENTER>"), "(S .. N)")};
    // CODIGO is a grid column but not one of c.fields, because the code has its own label, limits
    // and messages above.
    c.columns = {{QStringLiteral("CODIGO"), QT_TRANSLATE_NOOP("SupplierDocumentTypes", "Código")},
                 {QStringLiteral("CNTDESCRI"), QT_TRANSLATE_NOOP("SupplierDocumentTypes", "Descrição")},
                 {QStringLiteral("CNTSIGLA"), QT_TRANSLATE_NOOP("SupplierDocumentTypes", "Sigla")},
                 {QStringLiteral("DEBCRE"), QT_TRANSLATE_NOOP("SupplierDocumentTypes", "D/C"), Qt::AlignCenter},
                 {QStringLiteral("DATAVENC"), QT_TRANSLATE_NOOP("SupplierDocumentTypes", "Dat.Venc"), Qt::AlignCenter},
                 {QStringLiteral("DESCONTO"), QT_TRANSLATE_NOOP("SupplierDocumentTypes", "Desc."), Qt::AlignCenter}};
    // The lambda captures nothing and works on the screen it is given. The report belongs to r and
    // is destroyed when the lambda returns, so a function set in
    // supplierDocumentTypesPreviewAnswer must not keep the reference.
    c.printPreview = [](RefTableScreen &s, int) {
        auto r = supplierDocumentTypesReport(s);
        // An empty std::function tests false, so normal use goes to the preview.
        if (supplierDocumentTypesPreviewAnswer)
            supplierDocumentTypesPreviewAnswer(*r);
        else
            r->preview(&s);
    };
    auto *s = new RefTableScreen(c, parent);
    // The names used here must be among c.fields, because the returned pointer is used directly.
    s->fieldWidget(QStringLiteral("DEBCRE"))->setToolTip(QCoreApplication::translate("SupplierDocumentTypes", "Tipo de Movimento : (D)ébito - (C)rédito"));
    s->fieldWidget(QStringLiteral("DATAVENC"))->setToolTip(QCoreApplication::translate("SupplierDocumentTypes", "Afecta Data de Vencimento do Documento"));
    s->fieldWidget(QStringLiteral("DESCONTO"))->setToolTip(QCoreApplication::translate("SupplierDocumentTypes", "Cálcula Desconto (S/N)"));
    return s;
}

} // namespace rz::treasury::accounts
