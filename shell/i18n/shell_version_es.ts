<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>rz::schema::Ladder</name>
    <message>
        <source>A base de dados está na versão %1, mais recente que a deste programa (%2).
Instale a versão actual do programa ... &lt;Enter&gt;</source>
        <translation>La base de datos está en la versión %1, más reciente que la de este programa (%2).
Instale la versión actual del programa ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Versão da base de dados desconhecida: &quot;%1&quot;.
A actualização de versão não foi feita ... &lt;Enter&gt;</source>
        <translation>Versión de la base de datos desconocida: &quot;%1&quot;.
La actualización de versión no se ha realizado ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>rz::shell::VersionUpgradeScreen</name>
    <message>
        <source>Cópia de segurança feita antes da actualização:
%1</source>
        <translation>Copia de seguridad hecha antes de la actualización:
%1</translation>
    </message>
    <message>
        <source>A actualização da versão não foi feita: a cópia de segurança falhou.
%1</source>
        <translation>La actualización de versión no se hizo: la copia de seguridad falló.
%1</translation>
    </message>
    <message>
        <source>Actualização de Versão ...</source>
        <translation>Actualización de Versión ...</translation>
    </message>
    <message>
        <source>Versão  Anterior : </source>
        <translation>Versión  Anterior : </translation>
    </message>
    <message>
        <source>Actualização da Versão finalizada</source>
        <translation>Actualización de la Versión finalizada</translation>
    </message>
    <message>
        <source>com Sucesso !!! </source>
        <translation>con Éxito !!! </translation>
    </message>
    <message>
        <source>Nova Versão :</source>
        <translation>Nueva Versión :</translation>
    </message>
    <message>
        <source>A actualização da versão parou na versão %1:
%2</source>
        <translation>La actualización de versión se detuvo en la versión %1:
%2</translation>
    </message>
</context>
</TS>
