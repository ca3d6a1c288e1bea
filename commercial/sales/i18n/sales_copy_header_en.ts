<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>SalesCopyHeader</name>
    <message>
        <source>Nº </source>
        <translation>No. </translation>
    </message>
    <message>
        <source>Data : </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>Pág.</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Exmo(s) Sr(s).</source>
        <translation>Dear Sir(s).</translation>
    </message>
    <message>
        <source>Cliente Nº : </source>
        <translation>Customer No. : </translation>
    </message>
    <message>
        <source>Nº Ident.Fiscal : </source>
        <translation>Tax No. : </translation>
    </message>
</context>
</TS>
