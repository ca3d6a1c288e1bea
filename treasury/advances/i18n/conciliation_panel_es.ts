<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ConciliationPanel</name>
    <message>
        <source>C/Corrente</source>
        <translation>C/Corriente</translation>
    </message>
    <message>
        <source>Recebimentos</source>
        <translation>Cobros</translation>
    </message>
    <message>
        <source>Idade dos Saldos</source>
        <translation>Antigüedad de Saldos</translation>
    </message>
    <message>
        <source>Recibo Nº</source>
        <translation>Recibo Nº</translation>
    </message>
    <message>
        <source>Doc.Liq.</source>
        <translation>Doc.Liq.</translation>
    </message>
    <message>
        <source>Doc.Liq.Nº</source>
        <translation>Doc.Liq.Nº</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>Data Pag.</source>
        <translation>Fecha Pago</translation>
    </message>
    <message>
        <source>Data Venc.</source>
        <translation>Fecha Venc.</translation>
    </message>
    <message>
        <source>Valor Liq.</source>
        <translation>Valor Liq.</translation>
    </message>
    <message>
        <source>Doc.</source>
        <translation>Doc.</translation>
    </message>
    <message>
        <source>Nº Doc.</source>
        <translation>Nº Doc.</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Descto.Inválido!</source>
        <translation>¡Dto. Inválido!</translation>
    </message>
</context>
</TS>
