<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>PartySearch</name>
    <message>
        <source>Forn. Nº</source>
        <translation>Prov. Nº</translation>
    </message>
    <message>
        <source>Cliente Nº</source>
        <translation>Cliente Nº</translation>
    </message>
    <message>
        <source>Nome do Fornecedor</source>
        <translation>Nombre del Proveedor</translation>
    </message>
    <message>
        <source>Nome do Cliente</source>
        <translation>Nombre del Cliente</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Tecla &lt;Ins&gt; Seleccionar Fornecedor</source>
        <translation>Tecla &lt;Ins&gt; Seleccionar Proveedor</translation>
    </message>
    <message>
        <source>Tecla &lt;Ins&gt; Seleccionar Cliente</source>
        <translation>Tecla &lt;Ins&gt; Seleccionar Cliente</translation>
    </message>
    <message>
        <source>Procura Simples</source>
        <translation>Búsqueda Simple</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Búsqueda Alfabética</translation>
    </message>
</context>
</TS>
