<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>MemberAccounts</name>
    <message>
        <source>Não pode ultrapassar o Valor da Liquidação ... &lt;ENTER&gt; </source>
        <translation>Cannot exceed the Settlement Amount ... &lt;ENTER&gt; </translation>
    </message>
    <message>
        <source>O valor tem de ser superior a zero ... &lt;Enter&gt;</source>
        <translation>The amount must be above zero ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Documento %1 nº %2 inexistente ... &lt;Enter&gt;</source>
        <translation>Document %1 no. %2 does not exist ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Documento %1 nº %2 já está liquidado ... &lt;Enter&gt;</source>
        <translation>Document %1 no. %2 is already settled ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O documento nº %1 acabou de ser gravado noutro posto. Repita para obter novo número ... &lt;Enter&gt;</source>
        <translation>Document no. %1 has just been saved at another workstation. Repeat to get a new number ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Nº de Recibo inválido !!!</source>
        <translation>Invalid receipt number !!!</translation>
    </message>
    <message>
        <source>O Recibo nº %1 Já existe !!!</source>
        <translation>Receipt no. %1 already exists !!!</translation>
    </message>
    <message>
        <source>Existem recibos com numeração anterior e com data posterior --&gt; %1. INSIRA OUTRA DATA.</source>
        <translation>There are receipts with a lower number and a later date --&gt; %1. ENTER ANOTHER DATE.</translation>
    </message>
    <message>
        <source>Existem recibos com numeração superior e com data anterior  --&gt; %1. INSIRA OUTRA DATA.</source>
        <translation>There are receipts with a higher number and an earlier date  --&gt; %1. ENTER ANOTHER DATE.</translation>
    </message>
</context>
</TS>
