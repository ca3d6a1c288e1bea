<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>rz::treasury::accounts::PartyAgeingUpdateScreen</name>
    <message>
        <source>Reactualização de Saldos  p/ Idades</source>
        <translation>Ageing Balances Update</translation>
    </message>
    <message>
        <source>Iniciar Processamento</source>
        <translation>Start Processing</translation>
    </message>
    <message>
        <source>Act. Saldos Idades</source>
        <translation>Upd. Ageing Balances</translation>
    </message>
</context>
</TS>
