<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ConciliationPanel</name>
    <message>
        <source>C/Corrente</source>
        <translation>Current Account</translation>
    </message>
    <message>
        <source>Recebimentos</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>Idade dos Saldos</source>
        <translation>Balance Ageing</translation>
    </message>
    <message>
        <source>Recibo Nº</source>
        <translation>Receipt No.</translation>
    </message>
    <message>
        <source>Doc.Liq.</source>
        <translation>Settl.Doc.</translation>
    </message>
    <message>
        <source>Doc.Liq.Nº</source>
        <translation>Settl.Doc.No.</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>Data Pag.</source>
        <translation>Pay. Date</translation>
    </message>
    <message>
        <source>Data Venc.</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Valor Liq.</source>
        <translation>Settled</translation>
    </message>
    <message>
        <source>Doc.</source>
        <translation>Doc.</translation>
    </message>
    <message>
        <source>Nº Doc.</source>
        <translation>Doc. No.</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Descto.Inválido!</source>
        <translation>Invalid Disc.!</translation>
    </message>
</context>
</TS>
