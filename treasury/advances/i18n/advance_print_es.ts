<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AdvanceIssue</name>
    <message>
        <source>( Iva Incluído à Taxa de </source>
        <translation>( IVA incluido al tipo de </translation>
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
        <translation>El aviso de pago nº %1 no es un anticipo ...</translation>
    </message>
    <message>
        <source>O Adiantamento nº %1 já foi conciliado, não pode ser eliminado ...</source>
        <translation>El anticipo nº %1 ya fue conciliado, no se puede eliminar ...</translation>
    </message>
    <message>
        <source>O Adiantamento deste Aviso já foi utilizado noutro Pagamento, não pode eliminá-lo ...</source>
        <translation>El anticipo de este aviso ya se utilizó en otro pago, no se puede eliminar ...</translation>
    </message>
</context>
<context>
    <name>CustomerAdvanceIssueScreen</name>
    <message>
        <source>Emissão de Recibos S/Adiantamentos</source>
        <translation>Emisión de Recibos de Anticipos</translation>
    </message>
</context>
<context>
    <name>SupplierAdvanceIssueScreen</name>
    <message>
        <source>Prt</source>
        <translation>Imp</translation>
    </message>
    <message>
        <source>Emissão de Avisos de Pagamento s/Adiantamentos</source>
        <translation>Emisión de Avisos de Pago de Anticipos</translation>
    </message>
</context>
<context>
    <name>rz::treasury::accounts::AdviceDeletionScreen</name>
    <message>
        <source>Nome Fornecedor</source>
        <translation>Nombre Proveedor</translation>
    </message>
    <message>
        <source>Eliminar Recibo</source>
        <translation>Eliminar Recibo</translation>
    </message>
    <message>
        <source>PARAMETROS GERAIS (FACTURAÇÃO) NÃO ESTÃO DEFINIDOS !!!</source>
        <translation>¡¡¡ LOS PARÁMETROS GENERALES (FACTURACIÓN) NO ESTÁN DEFINIDOS !!!</translation>
    </message>
    <message>
        <source>Parâmetros Gerais  (Adiantamentos) não estão definidos ...</source>
        <translation>Los Parámetros Generales (Anticipos) no están definidos ...</translation>
    </message>
    <message>
        <source>ELIMINAÇÃO DO DOCUMENTO !!! Confirma ?</source>
        <translation>¡¡¡ ELIMINACIÓN DEL DOCUMENTO !!! ¿Confirma?</translation>
    </message>
</context>
</TS>
