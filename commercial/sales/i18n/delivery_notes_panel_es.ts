<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TableButtons</name>
    <message>
        <source>Clientes</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Locais Descarga</source>
        <translation>Lugares de Descarga</translation>
    </message>
    <message>
        <source>Códigos Postais</source>
        <translation>Códigos Postales</translation>
    </message>
    <message>
        <source>Condições de Pagamento</source>
        <translation>Condiciones de Pago</translation>
    </message>
    <message>
        <source>Métodos de Expedição</source>
        <translation>Métodos de Expedición</translation>
    </message>
    <message>
        <source>Viaturas</source>
        <translation>Vehículos</translation>
    </message>
    <message>
        <source>Descontos de Mercadorias</source>
        <translation>Descuentos de Mercancías</translation>
    </message>
    <message>
        <source>Artigos</source>
        <translation>Artículos</translation>
    </message>
    <message>
        <source>I.V.A.</source>
        <translation>I.V.A.</translation>
    </message>
</context>
</TS>