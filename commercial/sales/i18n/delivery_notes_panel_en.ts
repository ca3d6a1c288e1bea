<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TableButtons</name>
    <message>
        <source>Clientes</source>
        <translation>Customers</translation>
    </message>
    <message>
        <source>Locais Descarga</source>
        <translation>Delivery Places</translation>
    </message>
    <message>
        <source>Códigos Postais</source>
        <translation>Postal Codes</translation>
    </message>
    <message>
        <source>Condições de Pagamento</source>
        <translation>Payment Terms</translation>
    </message>
    <message>
        <source>Métodos de Expedição</source>
        <translation>Shipping Methods</translation>
    </message>
    <message>
        <source>Viaturas</source>
        <translation>Vehicles</translation>
    </message>
    <message>
        <source>Descontos de Mercadorias</source>
        <translation>Merchandise Discounts</translation>
    </message>
    <message>
        <source>Artigos</source>
        <translation>Articles</translation>
    </message>
    <message>
        <source>I.V.A.</source>
        <translation>VAT</translation>
    </message>
</context>
</TS>