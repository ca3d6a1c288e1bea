<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>rz::members::MemberSelectionScreen</name>
    <message>
        <source>Do Sócio Nº : </source>
        <translation>From Member No. : </translation>
    </message>
    <message>
        <source>Ao Sócio Nº : </source>
        <translation>To Member No. : </translation>
    </message>
    <message>
        <source>Nome do Sócio : </source>
        <translation>Member Name : </translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Tabela: </source>
        <translation>Table: </translation>
    </message>
    <message>
        <source>Cliente Inválido ...</source>
        <translation>Invalid Member ...</translation>
    </message>
    <message>
        <source>Limite de SOCIOS Inválido ...</source>
        <translation>Invalid MEMBER Range ...</translation>
    </message>
    <message>
        <source>Busca Numérica</source>
        <translation>Numerical Search</translation>
    </message>
    <message>
        <source>Busca Alfabética</source>
        <translation>Alphabetical Search</translation>
    </message>
</context>
</TS>
