<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>rz::Dataset</name>
    <message>
        <source>O registo foi alterado ou eliminado noutro posto de trabalho.</source>
        <translation>The record was changed or deleted at another workstation.</translation>
    </message>
</context>
<context>
    <name>rz::db</name>
    <message>
        <source>Os dados estão a ser alterados noutro posto de trabalho. Tente de novo dentro de momentos.</source>
        <translation>Another workstation is changing this data. Try again in a moment.</translation>
    </message>
</context>
<context>
    <name>rz::ui::Messages</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
</TS>
