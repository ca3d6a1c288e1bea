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
</TS>
