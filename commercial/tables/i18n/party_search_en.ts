<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>PartySearch</name>
    <message>
        <source>Forn. Nº</source>
        <translation>Supp. No.</translation>
    </message>
    <message>
        <source>Cliente Nº</source>
        <translation>Customer No.</translation>
    </message>
    <message>
        <source>Nome do Fornecedor</source>
        <translation>Supplier Name</translation>
    </message>
    <message>
        <source>Nome do Cliente</source>
        <translation>Customer Name</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Tecla &lt;Ins&gt; Seleccionar Fornecedor</source>
        <translation>&lt;Ins&gt; key: choose a supplier</translation>
    </message>
    <message>
        <source>Tecla &lt;Ins&gt; Seleccionar Cliente</source>
        <translation>&lt;Ins&gt; key: choose a customer</translation>
    </message>
    <message>
        <source>Procura Simples</source>
        <translation>Simple Search</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Alphabetical Search</translation>
    </message>
</context>
</TS>
