<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>FamilyRules</name>
    <message>
        <source>Digite [S..C..F] ... &lt;Enter&gt;</source>
        <translation>Pulsa [S..C..F] ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O tipo (S), só pode ter um elemento Activo ...</source>
        <translation>O tipo (S), solamente puede tener un elemento ativo ...</translation>
    </message>
    <message>
        <source>O tipo (S), só pode ter um elemento ...</source>
        <translation>O tipo (S), solamente puede tener un elemento ...</translation>
    </message>
    <message>
        <source>O tipo (C), só pode ter um elemento ...</source>
        <translation>O tipo (C), solamente puede tener un elemento ...</translation>
    </message>
    <message>
        <source>O tipo (F), só pode ter um 20 elementos ...</source>
        <translation>O tipo (F), solamente puede tener 20 elementos ...</translation>
    </message>
</context>
<context>
    <name>MemberArchive</name>
    <message>
        <source>FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....</source>
        <translation>SE HA INTRODUCIDO UN DATO INVÁLIDO EN ESTE CAMPO  ....</translation>
    </message>
    <message>
        <source>Registo já existe ... &lt;Enter&gt;</source>
        <translation>El registro existe ya ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Tem de eliminar os anexos primeiro</source>
        <translation>Elimina primero los anexos</translation>
    </message>
    <message>
        <source>A pasta dos documentos não existe: %1</source>
        <translation>La carpeta de documentos no existe: %1</translation>
    </message>
    <message>
        <source>O ficheiro não pode ser lido: %1</source>
        <translation>El fichero no se puede leer: %1</translation>
    </message>
    <message>
        <source>O caminho do arquivo é demasiado longo: %1</source>
        <translation>La ruta del archivo es demasiado larga: %1</translation>
    </message>
    <message>
        <source>Não foi possível copiar o ficheiro para %1</source>
        <translation>No se pudo copiar el fichero a %1</translation>
    </message>
    <message>
        <source>Ficheiro : </source>
        <translation>Fichero : </translation>
    </message>
    <message>
        <source>,não foi encontrado</source>
        <translation>,no fue encontrado</translation>
    </message>
    <message>
        <source>Tem de ter mais de 6 anos</source>
        <translation>Tiene que tener más que 6 años</translation>
    </message>
    <message>
        <source>Ainda não indicou a localização do Arquivo ...</source>
        <translation>Todavía no indicó la ubicación del archivo ...</translation>
    </message>
    <message>
        <source>A pasta das fotografias não existe: %1</source>
        <translation>La carpeta de fotografías no existe: %1</translation>
    </message>
    <message>
        <source>O ficheiro não é uma fotografia JPEG legível: %1</source>
        <translation>El fichero no es una fotografía JPEG legible: %1</translation>
    </message>
</context>
<context>
    <name>MemberConsultation</name>
    <message>
        <source>Ordenado por Nº Sócio</source>
        <translation>Ord. por Nº Socio</translation>
    </message>
    <message>
        <source>Ordenado por Distrito</source>
        <translation>Ord. por Codigo Postal</translation>
    </message>
    <message>
        <source>Ordenado por Nome do Sócio</source>
        <translation>Ord. Nombre del socio</translation>
    </message>
    <message>
        <source>Ordenado por Data de Admissão</source>
        <translation>Ord. Fecha de Admisión</translation>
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
        <translation>Codigo Inválido ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....</source>
        <translation>SE HA INTRODUCIDO UN DATO INVÁLIDO EN ESTE CAMPO  ....</translation>
    </message>
    <message>
        <source>As Quotas não foram definidas ... &lt;Enter&gt;</source>
        <translation>Las cuotas no han sido definidas ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O sócio nº %1 já existe (gravado noutro posto de trabalho). Proposto o nº %2 ... &lt;Enter&gt;</source>
        <translation>El socio nº %1 ya existe (grabado en otro puesto de trabajo). Propuesto el nº %2 ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Registo já existe ... &lt;Enter&gt;</source>
        <translation>El registro existe ya ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O sócio tem documentos de conta corrente: não pode ser eliminado ... &lt;Enter&gt;</source>
        <translation>El socio tiene documentos de cuenta corriente: no se puede eliminar ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Tem de eliminar os anexos primeiro</source>
        <translation>Elimina primero los anexos</translation>
    </message>
</context>
<context>
    <name>rz::Dataset</name>
    <message>
        <source>O registo foi alterado ou eliminado noutro posto de trabalho.</source>
        <translation>El registro fue modificado o eliminado en otro puesto de trabajo.</translation>
    </message>
</context>
</TS>