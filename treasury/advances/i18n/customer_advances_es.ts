<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CustomerAdvances</name>
    <message>
        <source>PARAMETROS GERAIS (TESOURARIA) NÃO ESTÃO DEFINIDOS !!!</source>
        <translation>¡¡¡ PARÁMETROS GENERALES (TESORERÍA) NO ESTÁN DEFINIDOS !!!</translation>
    </message>
    <message>
        <source>Parametrização de Adiantamentos Inexistente !!!</source>
        <translation>¡¡¡ Parametrización de Anticipos Inexistente !!!</translation>
    </message>
    <message>
        <source>PARAMETROS GERAIS (FACTURAÇÃO) NÃO ESTÃO DEFINIDOS !!!</source>
        <translation>¡¡¡ PARÁMETROS GENERALES (FACTURACIÓN) NO ESTÁN DEFINIDOS !!!</translation>
    </message>
    <message>
        <source>Cliente Inválido ...</source>
        <translation>Cliente Inválido ...</translation>
    </message>
    <message>
        <source>Cliente Inexistente ...</source>
        <translation>Cliente Inexistente ...</translation>
    </message>
    <message>
        <source>Digite de (1..999)</source>
        <translation>Introduzca de (1..999)</translation>
    </message>
    <message>
        <source>Tipo de Liquidação Inexistente ...</source>
        <translation>Tipo de Liquidación Inexistente ...</translation>
    </message>
    <message>
        <source>Tipo de Liquidação mal Parametrizado ...</source>
        <translation>Tipo de Liquidación mal Parametrizado ...</translation>
    </message>
    <message>
        <source>Tipo de Movimento de Tesouraria Inexistente : %1 Veja a Parametrização de Documentos de Liquidação !!</source>
        <translation>Tipo de Movimiento de Tesorería Inexistente : %1 ¡¡ Vea la Parametrización de Documentos de Liquidación !!</translation>
    </message>
    <message>
        <source>Indique o Valor do Adiantamento ...</source>
        <translation>Indique el Valor del Anticipo ...</translation>
    </message>
    <message>
        <source>Indique o Banco da Operação ...</source>
        <translation>Indique el Banco de la Operación ...</translation>
    </message>
    <message>
        <source>Banco Inexistente ...</source>
        <translation>Banco Inexistente ...</translation>
    </message>
    <message>
        <source>O Movimento não vai ser executado, Conta Banco ou Caixa Inex</source>
        <translation>El Movimiento no se ejecutará, Cuenta Banco o Caja Inexistente</translation>
    </message>
    <message>
        <source>As Observações têm no máximo 80 caracteres ...</source>
        <translation>Las Observaciones tienen como máximo 80 caracteres ...</translation>
    </message>
</context>
<context>
    <name>CustomerAdvancesScreen</name>
    <message>
        <source>Registo de Adiantamentos</source>
        <translation>Registro de Anticipos</translation>
    </message>
    <message>
        <source>Tecla &lt;Ins&gt; Seleccione o Depósito</source>
        <translation>Tecla &lt;Ins&gt; Seleccione el Depósito</translation>
    </message>
    <message>
        <source>Recibo Nº : </source>
        <translation>Recibo Nº : </translation>
    </message>
    <message>
        <source>Cliente Nrº : </source>
        <translation>Cliente Nº : </translation>
    </message>
    <message>
        <source>Depósito : </source>
        <translation>Depósito : </translation>
    </message>
    <message>
        <source>Data Depósito : </source>
        <translation>Fecha Depósito : </translation>
    </message>
    <message>
        <source>DIGITE A DATA DO RECIBO !!!</source>
        <translation>¡¡¡ INTRODUZCA LA FECHA DEL RECIBO !!!</translation>
    </message>
    <message>
        <source>Nº de Recibo inválido !!!</source>
        <translation>¡¡¡ Nº de Recibo inválido !!!</translation>
    </message>
    <message>
        <source>O Recibo nº %1 Já existe !!!</source>
        <translation>¡¡¡ El Recibo nº %1 Ya existe !!!</translation>
    </message>
    <message>
        <source>Se desejar Adicionar a um talão de Depósito, Digite um Nº </source>
        <translation>Si desea Añadir a un talón de Depósito, Introduzca un Nº </translation>
    </message>
    <message>
        <source>Indique o Valor do Adiantamento ...</source>
        <translation>Indique el Valor del Anticipo ...</translation>
    </message>
    <message>
        <source>Seleccione o Depósito</source>
        <translation>Seleccione el Depósito</translation>
    </message>
    <message>
        <source>Data Depósito</source>
        <translation>Fecha Depósito</translation>
    </message>
    <message>
        <source>Dep.Nº</source>
        <translation>Dep.Nº</translation>
    </message>
    <message>
        <source>Nome do Banco</source>
        <translation>Nombre del Banco</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>ReceiptDeletion</name>
    <message>
        <source>O Recibo nº %1 não é um Adiantamento ...</source>
        <translation>El Recibo nº %1 no es un Anticipo ...</translation>
    </message>
    <message>
        <source>O Adiantamento nº %1 já foi conciliado, não pode ser eliminado ...</source>
        <translation>El Anticipo nº %1 ya fue conciliado, no puede eliminarse ...</translation>
    </message>
</context>
<context>
    <name>ReceiptDeletionScreen</name>
    <message>
        <source>Cliente Nº</source>
        <translation>Cliente Nº</translation>
    </message>
    <message>
        <source>Valor Recibo</source>
        <translation>Valor Recibo</translation>
    </message>
    <message>
        <source>Data Depos.</source>
        <translation>Fecha Depós.</translation>
    </message>
    <message>
        <source>Eliminar Recibo</source>
        <translation>Eliminar Recibo</translation>
    </message>
    <message>
        <source>Eliminação de Recibos (Adiantamentos)</source>
        <translation>Eliminación de Recibos (Anticipos)</translation>
    </message>
    <message>
        <source>Parâmetros Gerais  (Facturação) não estão definidos ...</source>
        <translation>Parámetros Generales (Facturación) no están definidos ...</translation>
    </message>
    <message>
        <source>Parâmetros Gerais  (Adiantamentos) não estão definidos ...</source>
        <translation>Parámetros Generales (Anticipos) no están definidos ...</translation>
    </message>
    <message>
        <source>Parâmetros gerais de tesouraria Inexistente</source>
        <translation>Parámetros generales de tesorería Inexistentes</translation>
    </message>
</context>
<context>
    <name>AdvanceChecks</name>
    <message>
        <source>O valor não pode ser negativo ... &lt;Enter&gt;</source>
        <translation>El valor no puede ser negativo ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Indique o Valor do Adiantamento ...</source>
        <translation>Indique el Valor del Anticipo ...</translation>
    </message>
    <message>
        <source>Código de Iva Inexistente ...</source>
        <translation>Código de IVA Inexistente ...</translation>
    </message>
    <message>
        <source>As Observações têm no máximo 80 caracteres ...</source>
        <translation>Las Observaciones tienen como máximo 80 caracteres ...</translation>
    </message>
    <message>
        <source>Parametrização de Adiantamentos Inexistente !!!</source>
        <translation>¡¡¡ Parametrización de Anticipos Inexistente !!!</translation>
    </message>
</context>
</TS>
