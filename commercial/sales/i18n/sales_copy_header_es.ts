<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>SalesCopyHeader</name>
    <message>
        <source>Nº </source>
        <translation>Nº </translation>
    </message>
    <message>
        <source>Data : </source>
        <translation>Fecha : </translation>
    </message>
    <message>
        <source>Pág.</source>
        <translation>Pág.</translation>
    </message>
    <message>
        <source>Exmo(s) Sr(s).</source>
        <translation>Estimado(s) Sr(es).</translation>
    </message>
    <message>
        <source>Cliente Nº : </source>
        <translation>Cliente Nº : </translation>
    </message>
    <message>
        <source>Nº Ident.Fiscal : </source>
        <translation>Nº Ident.Fiscal : </translation>
    </message>
</context>
</TS>
