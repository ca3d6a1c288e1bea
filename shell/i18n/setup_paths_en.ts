<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>SetupPaths</name>
    <message>
        <source>Crie os parâmetros do ano %1 em Gest.Comercial: Tabelas &gt; Parâmetros Gerais.</source>
        <translation>Create the parameters of year %1 in Gest.Comercial: Tabelas &gt; Parâmetros Gerais (Tables &gt; General Parameters).</translation>
    </message>
    <message>
        <source>Crie os parâmetros de tesouraria em Gest.Comercial: Bancos &gt; Parâmetros Gerais.</source>
        <translation>Create the treasury parameters in Gest.Comercial: Bancos &gt; Parâmetros Gerais (Banks &gt; General Parameters).</translation>
    </message>
    <message>
        <source>Crie os parâmetros em Gestão de Sócios: Tabelas &gt; Parâmetros Gerais.</source>
        <translation>Create the parameters in Gestão de Sócios: Tabelas &gt; Parâmetros Gerais (Tables &gt; General Parameters).</translation>
    </message>
    <message>
        <source>Crie a parametrização em Gestão de Sócios: Tabelas &gt; Jóias.</source>
        <translation>Create the settings in Gestão de Sócios: Tabelas &gt; Jóias (Tables &gt; Joining Fees).</translation>
    </message>
    <message>
        <source>Crie a parametrização em Gestão de Sócios: Tabelas &gt; Quotas.</source>
        <translation>Create the settings in Gestão de Sócios: Tabelas &gt; Quotas (Tables &gt; Dues).</translation>
    </message>
    <message>
        <source>Abra a conta do banco em Gestão de Sócios: Tabelas &gt; Bancos.</source>
        <translation>Open the bank&apos;s account in Gestão de Sócios: Tabelas &gt; Bancos (Tables &gt; Banks).</translation>
    </message>
    <message>
        <source>Veja os tipos em Gestão de Sócios: Tabelas &gt; Tipos de Recebimentos.</source>
        <translation>See the types in Gestão de Sócios: Tabelas &gt; Tipos de Recebimentos (Tables &gt; Receipt Types).</translation>
    </message>
</context>
</TS>
