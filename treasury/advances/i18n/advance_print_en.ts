<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AdvanceIssue</name>
    <message>
        <source>( Iva Incluído à Taxa de </source>
        <translation>( VAT included at the rate of </translation>
    </message>
    <message>
        <source>%   : </source>
        <translation>%   : </translation>
    </message>
    <message>
        <source> € )</source>
        <translation> € )</translation>
    </message>
</context>
<context>
    <name>AdviceDeletion</name>
    <message>
        <source>O Aviso de Pagamento nº %1 não é um Adiantamento ...</source>
        <translation>Payment advice no. %1 is not an advance ...</translation>
    </message>
    <message>
        <source>O Adiantamento nº %1 já foi conciliado, não pode ser eliminado ...</source>
        <translation>Advance no. %1 has already been reconciled and cannot be deleted ...</translation>
    </message>
    <message>
        <source>O Adiantamento deste Aviso já foi utilizado noutro Pagamento, não pode eliminá-lo ...</source>
        <translation>This advice's advance has already been used in another payment; it cannot be deleted ...</translation>
    </message>
</context>
<context>
    <name>CustomerAdvanceIssueScreen</name>
    <message>
        <source>Emissão de Recibos S/Adiantamentos</source>
        <translation>Issue of Advance Receipts</translation>
    </message>
</context>
<context>
    <name>SupplierAdvanceIssueScreen</name>
    <message>
        <source>Prt</source>
        <translation>Prt</translation>
    </message>
    <message>
        <source>Emissão de Avisos de Pagamento s/Adiantamentos</source>
        <translation>Issue of Advance Payment Advices</translation>
    </message>
</context>
<context>
    <name>rz::treasury::accounts::AdviceDeletionScreen</name>
    <message>
        <source>Nome Fornecedor</source>
        <translation>Supplier Name</translation>
    </message>
    <message>
        <source>Eliminar Recibo</source>
        <translation>Delete Receipt</translation>
    </message>
    <message>
        <source>PARAMETROS GERAIS (FACTURAÇÃO) NÃO ESTÃO DEFINIDOS !!!</source>
        <translation>GENERAL PARAMETERS (INVOICING) ARE NOT DEFINED !!!</translation>
    </message>
    <message>
        <source>Parâmetros Gerais  (Adiantamentos) não estão definidos ...</source>
        <translation>General Parameters (Advances) are not defined ...</translation>
    </message>
    <message>
        <source>ELIMINAÇÃO DO DOCUMENTO !!! Confirma ?</source>
        <translation>DOCUMENT DELETION !!! Confirm ?</translation>
    </message>
</context>
</TS>
