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
    <name>TGTSF060</name>
    <message>
        <source>Registo de Adiantamentos</source>
        <translation>Registro de Anticipos</translation>
    </message>
    <message>
        <source>Tecla &lt;Ins&gt; Seleccionar Tipo de Documento</source>
        <translation>Tecla &lt;Ins&gt; Seleccionar Tipo de Documento</translation>
    </message>
    <message>
        <source>Documentos Liquidação</source>
        <translation>Documentos de Liquidación</translation>
    </message>
    <message>
        <source>Tecla &lt;Ins&gt; Procurar</source>
        <translation>Tecla &lt;Ins&gt; Buscar</translation>
    </message>
    <message>
        <source>Data : </source>
        <translation>Fecha : </translation>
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
        <source>Doc.Liquid. : </source>
        <translation>Doc.Liquid. : </translation>
    </message>
    <message>
        <source>Nº Documento : </source>
        <translation>Nº Documento : </translation>
    </message>
    <message>
        <source>Data Emissão : </source>
        <translation>Fecha Emisión : </translation>
    </message>
    <message>
        <source>Data Venc. : </source>
        <translation>Fecha Venc. : </translation>
    </message>
    <message>
        <source>Valor : </source>
        <translation>Valor : </translation>
    </message>
    <message>
        <source>Taxa Iva : </source>
        <translation>Tasa IVA : </translation>
    </message>
    <message>
        <source>Banco/Caixa  : </source>
        <translation>Banco/Caja  : </translation>
    </message>
    <message>
        <source>Observações : </source>
        <translation>Observaciones : </translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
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
        <source>Já existe um Documento c/ Data Superior à data que introduziu ...</source>
        <translation>Ya existe un Documento con Fecha Superior a la que introdujo ...</translation>
    </message>
    <message>
        <source>As Observações têm no máximo 80 caracteres ...</source>
        <translation>Las Observaciones tienen como máximo 80 caracteres ...</translation>
    </message>
    <message>
        <source>Deseja Gravar ? </source>
        <translation>¿Desea Grabar ? </translation>
    </message>
    <message>
        <source>Liquidação Efectuada !!</source>
        <translation>¡¡ Liquidación Efectuada !!</translation>
    </message>
    <message>
        <source>Seleccionar Tipo de Documento</source>
        <translation>Seleccionar Tipo de Documento</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição Documento</source>
        <translation>Descripción Documento</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Cód.Iva</source>
        <translation>Cód.IVA</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>Instituição Bancária</source>
        <translation>Institución Bancaria</translation>
    </message>
</context>
</TS>
