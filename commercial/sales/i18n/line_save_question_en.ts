<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>LineSaveQuestion</name>
    <message>
        <source>GRAVAÇÃO !!! Confirma ?</source>
        <translation>SAVE !!! Confirm ?</translation>
    </message>
    <message>
        <source>Linha não gravada: continua como foi escrita ...</source>
        <translation>Line not saved: it stays as typed ...</translation>
    </message>
</context>
</TS>
