<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AdvanceScreen</name>
    <message>
        <source>Tecla &lt;Ins&gt; Seleccionar Tipo de Documento</source>
        <translation>Tecla &lt;Ins&gt; Seleccionar Tipo de Documento</translation>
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
