<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>LineSaveQuestion</name>
    <message>
        <source>GRAVAÇÃO !!! Confirma ?</source>
        <translation>GRABACIÓN !!! ¿Confirma?</translation>
    </message>
    <message>
        <source>Linha não gravada: continua como foi escrita ...</source>
        <translation>Línea no grabada: sigue tal como se escribió ...</translation>
    </message>
</context>
</TS>
