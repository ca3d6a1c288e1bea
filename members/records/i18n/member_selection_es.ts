<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>rz::members::MemberSelectionScreen</name>
    <message>
        <source>Do Sócio Nº : </source>
        <translation>Del Socio Nº : </translation>
    </message>
    <message>
        <source>Ao Sócio Nº : </source>
        <translation>Al Socio Nº : </translation>
    </message>
    <message>
        <source>Nome do Sócio : </source>
        <translation>Nombre del Socio : </translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>Tabela: </source>
        <translation>Tabla: </translation>
    </message>
    <message>
        <source>Cliente Inválido ...</source>
        <translation>Socio Inválido ...</translation>
    </message>
    <message>
        <source>Limite de SOCIOS Inválido ...</source>
        <translation>Límite de SOCIOS Inválido ...</translation>
    </message>
    <message>
        <source>Busca Numérica</source>
        <translation>Búsqueda Numérica</translation>
    </message>
    <message>
        <source>Busca Alfabética</source>
        <translation>Búsqueda Alfabética</translation>
    </message>
</context>
</TS>
