<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>rz::accounts::PainelIdades</name>
    <message>
        <source>Saldos por Idades</source>
        <translation>Balances by Age</translation>
    </message>
    <message>
        <source>No Prazo : </source>
        <translation>Not Due : </translation>
    </message>
    <message>
        <source>0 a 30 Dias : </source>
        <translation>0 to 30 Days : </translation>
    </message>
    <message>
        <source>30 a 60 Dias : </source>
        <translation>30 to 60 Days : </translation>
    </message>
    <message>
        <source>60 a 90 Dias : </source>
        <translation>60 to 90 Days : </translation>
    </message>
    <message>
        <source>90 a 120 Dias : </source>
        <translation>90 to 120 Days : </translation>
    </message>
    <message>
        <source>120 a 180 Dias : </source>
        <translation>120 to 180 Days : </translation>
    </message>
    <message>
        <source>+ 180 Dias : </source>
        <translation>+ 180 Days : </translation>
    </message>
    <message>
        <source>Respons.Total : </source>
        <translation>Total Liability : </translation>
    </message>
</context>
<context>
    <name>AgeingUpdateScreen</name>
    <message>
        <source>&amp;Iniciar</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
