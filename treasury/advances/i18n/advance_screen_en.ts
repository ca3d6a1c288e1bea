<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AdvanceScreen</name>
    <message>
        <source>Tecla &lt;Ins&gt; Seleccionar Tipo de Documento</source>
        <translation>&lt;Ins&gt; key: choose document type</translation>
    </message>
    <message>
        <source>Tecla &lt;Ins&gt; Procurar</source>
        <translation>&lt;Ins&gt; key: search</translation>
    </message>
    <message>
        <source>Data : </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>Doc.Liquid. : </source>
        <translation>Settl.Doc. : </translation>
    </message>
    <message>
        <source>Nº Documento : </source>
        <translation>Document No. : </translation>
    </message>
    <message>
        <source>Data Emissão : </source>
        <translation>Issue Date : </translation>
    </message>
    <message>
        <source>Data Venc. : </source>
        <translation>Due Date : </translation>
    </message>
    <message>
        <source>Valor : </source>
        <translation>Value : </translation>
    </message>
    <message>
        <source>Taxa Iva : </source>
        <translation>VAT Rate : </translation>
    </message>
    <message>
        <source>Banco/Caixa  : </source>
        <translation>Bank/Cash  : </translation>
    </message>
    <message>
        <source>Observações : </source>
        <translation>Observations : </translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Já existe um Documento c/ Data Superior à data que introduziu ...</source>
        <translation>A document dated after the date you typed already exists ...</translation>
    </message>
    <message>
        <source>As Observações têm no máximo 80 caracteres ...</source>
        <translation>Observations take at most 80 characters ...</translation>
    </message>
    <message>
        <source>Deseja Gravar ? </source>
        <translation>Save it ? </translation>
    </message>
    <message>
        <source>Seleccionar Tipo de Documento</source>
        <translation>Choose Document Type</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição Documento</source>
        <translation>Document Description</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Cód.Iva</source>
        <translation>VAT Code</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Instituição Bancária</source>
        <translation>Bank</translation>
    </message>
</context>
</TS>
