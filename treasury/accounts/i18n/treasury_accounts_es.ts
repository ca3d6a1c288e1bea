<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>rz::treasury::accounts::PartyAgeingUpdateScreen</name>
    <message>
        <source>Reactualização de Saldos  p/ Idades</source>
        <translation>Reactualización de Saldos por Antigüedad</translation>
    </message>
    <message>
        <source>Iniciar Processamento</source>
        <translation>Iniciar Procesamiento</translation>
    </message>
    <message>
        <source>Act. Saldos Idades</source>
        <translation>Act. Saldos Antigüedad</translation>
    </message>
</context>
</TS>
