<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>FamilyRules</name>
    <message>
        <source>Digite [S..C..F] ... &lt;Enter&gt;</source>
        <translation>Type [S..C..F] ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O tipo (S), só pode ter um elemento Activo ...</source>
        <translation>The type (S), it only can have an Active element ...</translation>
    </message>
    <message>
        <source>O tipo (S), só pode ter um elemento ...</source>
        <translation>The type (S), it only can have an element ...</translation>
    </message>
    <message>
        <source>O tipo (C), só pode ter um elemento ...</source>
        <translation>The type (C), it only can have an element ...</translation>
    </message>
    <message>
        <source>O tipo (F), só pode ter um 20 elementos ...</source>
        <translation>The type (F), it only can have 20 elements ...</translation>
    </message>
</context>
<context>
    <name>MemberArchive</name>
    <message>
        <source>FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....</source>
        <translation>AN INVALID VALUE WAS ENTERED IN THIS FIELD  ....</translation>
    </message>
    <message>
        <source>Registo já existe ... &lt;Enter&gt;</source>
        <translation>Record already exists ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Tem de eliminar os anexos primeiro</source>
        <translation>Please delete the annexes first</translation>
    </message>
    <message>
        <source>A pasta dos documentos não existe: %1</source>
        <translation>The documents folder does not exist: %1</translation>
    </message>
    <message>
        <source>O ficheiro não pode ser lido: %1</source>
        <translation>The file cannot be read: %1</translation>
    </message>
    <message>
        <source>O caminho do arquivo é demasiado longo: %1</source>
        <translation>The archive path is too long: %1</translation>
    </message>
    <message>
        <source>Não foi possível copiar o ficheiro para %1</source>
        <translation>The file could not be copied to %1</translation>
    </message>
    <message>
        <source>Ficheiro : </source>
        <translation>File : </translation>
    </message>
    <message>
        <source>,não foi encontrado</source>
        <translation>,was not found</translation>
    </message>
    <message>
        <source>Tem de ter mais de 6 anos</source>
        <translation>It must have more then 6 years</translation>
    </message>
    <message>
        <source>Ainda não indicou a localização do Arquivo ...</source>
        <translation>The archive location has not been set yet ...</translation>
    </message>
    <message>
        <source>A pasta das fotografias não existe: %1</source>
        <translation>The photo folder does not exist: %1</translation>
    </message>
    <message>
        <source>O ficheiro não é uma fotografia JPEG legível: %1</source>
        <translation>The file is not a readable JPEG photo: %1</translation>
    </message>
</context>
<context>
    <name>MemberConsultation</name>
    <message>
        <source>Ordenado por Nº Sócio</source>
        <translation>Order by Partner Nº</translation>
    </message>
    <message>
        <source>Ordenado por Distrito</source>
        <translation>Order by Postal Code</translation>
    </message>
    <message>
        <source>Ordenado por Nome do Sócio</source>
        <translation>Order by Patners Name</translation>
    </message>
    <message>
        <source>Ordenado por Data de Admissão</source>
        <translation>Order by Admission Date</translation>
    </message>
    <message>
        <source>Sócios Activos</source>
        <translation>Sócios Activos</translation>
    </message>
    <message>
        <source>Sócios Inactivos</source>
        <translation>Sócios Inactivos</translation>
    </message>
    <message>
        <source>Activos/Inactivos</source>
        <translation>Activos/Inactivos</translation>
    </message>
</context>
<context>
    <name>MemberFile</name>
    <message>
        <source>Codigo Inválido ... &lt;Enter&gt;</source>
        <translation>Invalid Code ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....</source>
        <translation>AN INVALID VALUE WAS ENTERED IN THIS FIELD  ....</translation>
    </message>
    <message>
        <source>As Quotas não foram definidas ... &lt;Enter&gt;</source>
        <translation>The dues have not been defined ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O sócio nº %1 já existe (gravado noutro posto de trabalho). Proposto o nº %2 ... &lt;Enter&gt;</source>
        <translation>Partner nº %1 already exists (saved at another workstation). Proposed nº %2 ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Registo já existe ... &lt;Enter&gt;</source>
        <translation>Record already exists ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O sócio tem documentos de conta corrente: não pode ser eliminado ... &lt;Enter&gt;</source>
        <translation>The partner has current account documents: it cannot be deleted ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Tem de eliminar os anexos primeiro</source>
        <translation>Please delete the annexes first</translation>
    </message>
</context>
<context>
    <name>rz::Dataset</name>
    <message>
        <source>O registo foi alterado ou eliminado noutro posto de trabalho.</source>
        <translation>The record was changed or deleted at another workstation.</translation>
    </message>
</context>
</TS>