<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>NoteScreen</name>
    <message>
        <source>Cliente Nº : </source>
        <translation>Customer No. : </translation>
    </message>
    <message>
        <source>Nº Contribuinte : </source>
        <translation>Tax No. : </translation>
    </message>
    <message>
        <source>Cond.Pagamento : </source>
        <translation>Payment Terms : </translation>
    </message>
    <message>
        <source>Morada : </source>
        <translation>Address : </translation>
    </message>
    <message>
        <source>Cód.Postal : </source>
        <translation>Postal Code : </translation>
    </message>
    <message>
        <source>Fechar Documento</source>
        <translation>Close Document</translation>
    </message>
    <message>
        <source>&amp;A</source>
        <translation>&amp;A</translation>
    </message>
    <message>
        <source>Alterar Documento</source>
        <translation>Change Document</translation>
    </message>
    <message>
        <source>&amp;E</source>
        <translation>&amp;E</translation>
    </message>
    <message>
        <source>Eliminar Documento</source>
        <translation>Delete Document</translation>
    </message>
    <message>
        <source>&amp;C</source>
        <translation>&amp;C</translation>
    </message>
    <message>
        <source>Cancelar Documento</source>
        <translation>Cancel Document</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>FECHE PRIMEIRO O DOCUMENTO</source>
        <translation>CLOSE THE DOCUMENT FIRST</translation>
    </message>
</context>
<context>
    <name>CodeLookups</name>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>COD.POSTAL</source>
        <translation>POSTAL CODE</translation>
    </message>
    <message>
        <source>LOCALIDADE</source>
        <translation>LOCALITY</translation>
    </message>
    <message>
        <source>CÓDIGO</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>NR.DIAS</source>
        <translation>DAYS</translation>
    </message>
    <message>
        <source>DESCRIÇÃO</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>%DESCTO.</source>
        <translation>%DISC.</translation>
    </message>
    <message>
        <source>DESCONTO</source>
        <translation>DISCOUNT</translation>
    </message>
    <message>
        <source>VIATURA</source>
        <translation>VEHICLE</translation>
    </message>
    <message>
        <source>MARCA</source>
        <translation>MAKE</translation>
    </message>
    <message>
        <source>MODELO</source>
        <translation>MODEL</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Alphabetical Search</translation>
    </message>
    <message>
        <source>TAXA</source>
        <translation>RATE</translation>
    </message>
    <message>
        <source>DESIGNAÇÃO</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>Procura Simples</source>
        <translation>Simple Search</translation>
    </message>
    <message>
        <source>CODIGO</source>
        <translation>CODE</translation>
    </message>
</context>
</TS>
