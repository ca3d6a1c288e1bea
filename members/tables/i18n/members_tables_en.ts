<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>SettlementTypes</name>
    <message>
        <source>Crie os parâmetros do ano %1 em Gestão Comercial: Tabelas &gt; Parâmetros Gerais.</source>
        <translation>Create the parameters of year %1 in Commercial Management: Tables &gt; General Parameters.</translation>
    </message>
</context>
<context>
    <name>TreasuryMovementTypes</name>
    <message>
        <source>Não existe nenhum Tipo de Conta: crie-os em Tabelas &gt; Bancos, botão &quot;...&quot; (Abertura de Tipos de Conta).</source>
        <translation>There is no Account Kind: create them in Tables &gt; Banks, button &quot;...&quot; (Account Kinds).</translation>
    </message>
</context>
</TS>
