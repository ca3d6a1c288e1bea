<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>rz::Dataset</name>
    <message>
        <source>O registo foi alterado ou eliminado noutro posto de trabalho.</source>
        <translation>El registro fue modificado o eliminado en otro puesto de trabajo.</translation>
    </message>
</context>
<context>
    <name>rz::db</name>
    <message>
        <source>Os dados estão a ser alterados noutro posto de trabalho. Tente de novo dentro de momentos.</source>
        <translation>Los datos se están modificando en otro puesto de trabajo. Inténtelo de nuevo dentro de unos momentos.</translation>
    </message>
</context>
<context>
    <name>rz::ui::Messages</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
</TS>
