<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>SettlementTypes</name>
    <message>
        <source>Crie os parâmetros do ano %1 em Gestão Comercial: Tabelas &gt; Parâmetros Gerais.</source>
        <translation>Cree los parámetros del año %1 en Gestión Comercial: Tablas &gt; Parámetros Generales.</translation>
    </message>
</context>
<context>
    <name>TreasuryMovementTypes</name>
    <message>
        <source>Não existe nenhum Tipo de Conta: crie-os em Tabelas &gt; Bancos, botão &quot;...&quot; (Abertura de Tipos de Conta).</source>
        <translation>No existe ningún Tipo de Cuenta: créelos en Tablas &gt; Bancos, botón &quot;...&quot; (Apertura de Tipos de Cuenta).</translation>
    </message>
</context>
</TS>
