<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>rz::accounts::PainelIdades</name>
    <message>
        <source>Saldos por Idades</source>
        <translation>Saldos por Antigüedad</translation>
    </message>
    <message>
        <source>No Prazo : </source>
        <translation>En Plazo : </translation>
    </message>
    <message>
        <source>0 a 30 Dias : </source>
        <translation>0 a 30 Días : </translation>
    </message>
    <message>
        <source>30 a 60 Dias : </source>
        <translation>30 a 60 Días : </translation>
    </message>
    <message>
        <source>60 a 90 Dias : </source>
        <translation>60 a 90 Días : </translation>
    </message>
    <message>
        <source>90 a 120 Dias : </source>
        <translation>90 a 120 Días : </translation>
    </message>
    <message>
        <source>120 a 180 Dias : </source>
        <translation>120 a 180 Días : </translation>
    </message>
    <message>
        <source>+ 180 Dias : </source>
        <translation>+ 180 Días : </translation>
    </message>
    <message>
        <source>Respons.Total : </source>
        <translation>Respons.Total : </translation>
    </message>
</context>
<context>
    <name>AgeingUpdateScreen</name>
    <message>
        <source>&amp;Iniciar</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
</context>
</TS>
