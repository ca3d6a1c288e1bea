<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>MemberAccounts</name>
    <message>
        <source>Não pode ultrapassar o Valor da Liquidação ... &lt;ENTER&gt; </source>
        <translation>No puede sobrepasar el Valor de la Liquidación ... &lt;ENTER&gt; </translation>
    </message>
    <message>
        <source>O valor tem de ser superior a zero ... &lt;Enter&gt;</source>
        <translation>El importe tiene que ser superior a cero ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Documento %1 nº %2 inexistente ... &lt;Enter&gt;</source>
        <translation>Documento %1 nº %2 inexistente ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Documento %1 nº %2 já está liquidado ... &lt;Enter&gt;</source>
        <translation>Documento %1 nº %2 ya está liquidado ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O documento nº %1 acabou de ser gravado noutro posto. Repita para obter novo número ... &lt;Enter&gt;</source>
        <translation>El documento nº %1 acaba de ser grabado en otro puesto. Repita para obtener un nuevo número ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Nº de Recibo inválido !!!</source>
        <translation>Nº de Recibo inválido !!!</translation>
    </message>
    <message>
        <source>O Recibo nº %1 Já existe !!!</source>
        <translation>El Recibo nº %1 ya existe !!!</translation>
    </message>
    <message>
        <source>Existem recibos com numeração anterior e com data posterior --&gt; %1. INSIRA OUTRA DATA.</source>
        <translation>Existen recibos con numeración anterior y con fecha posterior --&gt; %1. INTRODUZCA OTRA FECHA.</translation>
    </message>
    <message>
        <source>Existem recibos com numeração superior e com data anterior  --&gt; %1. INSIRA OUTRA DATA.</source>
        <translation>Existen recibos con numeración superior y con fecha anterior  --&gt; %1. INTRODUZCA OTRA FECHA.</translation>
    </message>
</context>
</TS>
