<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>SupplierAdvances</name>
    <message>
        <source>Parâmetros Gerais (Adiantamentos) não estão definidos !!!</source>
        <translation>¡¡¡ Parámetros Generales (Anticipos) no están definidos !!!</translation>
    </message>
    <message>
        <source>Parametrização de Adiantamentos Inexistente !!!</source>
        <translation>¡¡¡ Parametrización de Anticipos Inexistente !!!</translation>
    </message>
    <message>
        <source>Parâmetros Gerais (Facturação) não estão definidos !!!</source>
        <translation>¡¡¡ Parámetros Generales (Facturación) no están definidos !!!</translation>
    </message>
    <message>
        <source>Fornecedor Inválido ...</source>
        <translation>Proveedor Inválido ...</translation>
    </message>
    <message>
        <source>Fornecedor Inexistente ...</source>
        <translation>Proveedor Inexistente ...</translation>
    </message>
    <message>
        <source>DIGITE DE [1] a [999]</source>
        <translation>INTRODUZCA DE [1] a [999]</translation>
    </message>
    <message>
        <source>CÓDIGO DE MOVIMENTO INEXISTENTE ... &lt;ENTER&gt;</source>
        <translation>CÓDIGO DE MOVIMIENTO INEXISTENTE ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Tem de inserir o Banco de onde vai fazer a transferência ...</source>
        <translation>Tiene que indicar el Banco desde donde hace la transferencia ...</translation>
    </message>
    <message>
        <source>Tem de inserir o Banco para Factoring ...</source>
        <translation>Tiene que indicar el Banco para Factoring ...</translation>
    </message>
    <message>
        <source>Código do Banco Inválido ...</source>
        <translation>Código del Banco Inválido ...</translation>
    </message>
    <message>
        <source>Banco Inexistente ...</source>
        <translation>Banco Inexistente ...</translation>
    </message>
    <message>
        <source>Indique o Valor do Adiantamento ...</source>
        <translation>Indique el Valor del Anticipo ...</translation>
    </message>
    <message>
        <source>As Observações têm no máximo 80 caracteres ...</source>
        <translation>Las Observaciones tienen como máximo 80 caracteres ...</translation>
    </message>
</context>
<context>
    <name>SupplierAdvancesScreen</name>
    <message>
        <source>Registo de Adiantamentos</source>
        <translation>Registro de Anticipos</translation>
    </message>
    <message>
        <source>Documentos Liquidação</source>
        <translation>Documentos de Liquidación</translation>
    </message>
    <message>
        <source>Aviso Pagamento Nº : </source>
        <translation>Aviso de Pago Nº : </translation>
    </message>
    <message>
        <source>Fornecedor Nrº : </source>
        <translation>Proveedor Nº : </translation>
    </message>
    <message>
        <source>Nº de Aviso de Pagamento inválido !!!</source>
        <translation>¡¡¡ Nº de Aviso de Pago inválido !!!</translation>
    </message>
    <message>
        <source>O Aviso de Pagamento nº %1 Já existe !!!</source>
        <translation>¡¡¡ El Aviso de Pago nº %1 Ya existe !!!</translation>
    </message>
    <message>
        <source>Liquidação Efectuada !!</source>
        <translation>¡¡ Liquidación Efectuada !!</translation>
    </message>
</context>
</TS>
