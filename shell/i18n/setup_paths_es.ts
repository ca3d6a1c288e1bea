<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>SetupPaths</name>
    <message>
        <source>Crie os parâmetros do ano %1 em Gest.Comercial: Tabelas &gt; Parâmetros Gerais.</source>
        <translation>Cree los parámetros del año %1 en Gest.Comercial: Tabelas &gt; Parâmetros Gerais (Tablas &gt; Parámetros Generales).</translation>
    </message>
    <message>
        <source>Crie os parâmetros de tesouraria em Gest.Comercial: Bancos &gt; Parâmetros Gerais.</source>
        <translation>Cree los parámetros de tesorería en Gest.Comercial: Bancos &gt; Parâmetros Gerais (Bancos &gt; Parámetros Generales).</translation>
    </message>
    <message>
        <source>Crie os parâmetros em Gestão de Sócios: Tabelas &gt; Parâmetros Gerais.</source>
        <translation>Cree los parámetros en Gestão de Sócios: Tabelas &gt; Parâmetros Gerais (Tablas &gt; Parámetros Generales).</translation>
    </message>
    <message>
        <source>Crie a parametrização em Gestão de Sócios: Tabelas &gt; Jóias.</source>
        <translation>Cree la configuración en Gestão de Sócios: Tabelas &gt; Jóias (Tablas &gt; Cuotas de Ingreso).</translation>
    </message>
    <message>
        <source>Crie a parametrização em Gestão de Sócios: Tabelas &gt; Quotas.</source>
        <translation>Cree la configuración en Gestão de Sócios: Tabelas &gt; Quotas (Tablas &gt; Cuotas).</translation>
    </message>
    <message>
        <source>Abra a conta do banco em Gestão de Sócios: Tabelas &gt; Bancos.</source>
        <translation>Abra la cuenta del banco en Gestão de Sócios: Tabelas &gt; Bancos (Tablas &gt; Bancos).</translation>
    </message>
    <message>
        <source>Veja os tipos em Gestão de Sócios: Tabelas &gt; Tipos de Recebimentos.</source>
        <translation>Vea los tipos en Gestão de Sócios: Tabelas &gt; Tipos de Recebimentos (Tablas &gt; Tipos de Cobros).</translation>
    </message>
</context>
</TS>
