<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>rz::schema::Ladder</name>
    <message>
        <source>A base de dados está na versão %1, mais recente que a deste programa (%2).
Instale a versão actual do programa ... &lt;Enter&gt;</source>
        <translation>The database is at version %1, newer than this program's (%2).
Install the current version of the program ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Versão da base de dados desconhecida: &quot;%1&quot;.
A actualização de versão não foi feita ... &lt;Enter&gt;</source>
        <translation>Unknown database version: &quot;%1&quot;.
The version update was not carried out ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>rz::shell::VersionUpgradeScreen</name>
    <message>
        <source>Cópia de segurança feita antes da actualização:
%1</source>
        <translation>Backup made before the upgrade:
%1</translation>
    </message>
    <message>
        <source>A actualização da versão não foi feita: a cópia de segurança falhou.
%1</source>
        <translation>The version upgrade was not made: the backup failed.
%1</translation>
    </message>
    <message>
        <source>Actualização de Versão ...</source>
        <translation>Version Update ...</translation>
    </message>
    <message>
        <source>Versão  Anterior : </source>
        <translation>Previous  Version : </translation>
    </message>
    <message>
        <source>Actualização da Versão finalizada</source>
        <translation>Version update finished</translation>
    </message>
    <message>
        <source>com Sucesso !!! </source>
        <translation>successfully !!! </translation>
    </message>
    <message>
        <source>Nova Versão :</source>
        <translation>New Version :</translation>
    </message>
    <message>
        <source>A actualização da versão parou na versão %1:
%2</source>
        <translation>The version update stopped at version %1:
%2</translation>
    </message>
</context>
</TS>
