<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>rz::Dataset</name>
    <message>
        <source>O registo foi alterado ou eliminado noutro posto de trabalho.</source>
        <translation>El registro fue modificado o eliminado en otro puesto de trabajo.</translation>
    </message>
</context>
<context>
    <name>rz::InstallSettings</name>
    <message>
        <source>O ficheiro de configuração %1 não é um ficheiro normal.</source>
        <translation>El fichero de configuración %1 no es un fichero normal.</translation>
    </message>
    <message>
        <source>O ficheiro de configuração %1 não pode ser lido: %2</source>
        <translation>El fichero de configuración %1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>O ficheiro de configuração %1 não pode ser lido (formato inválido).</source>
        <translation>El fichero de configuración %1 no se puede leer (formato no válido).</translation>
    </message>
    <message>
        <source>Base de dados desconhecida no ficheiro de configuração %1: Backend=%2 (use &quot;sqlite&quot; ou &quot;postgresql&quot;).</source>
        <translation>Base de datos desconocida en el fichero de configuración %1: Backend=%2 (use &quot;sqlite&quot; o &quot;postgresql&quot;).</translation>
    </message>
    <message>
        <source>O ficheiro de configuração %1 guarda palavras passe e outros utilizadores podem lê-lo: deixe-o só ao seu dono (chmod 600).</source>
        <translation>El fichero de configuración %1 guarda contraseñas y otros usuarios pueden leerlo: déjelo solo a su propietario (chmod 600).</translation>
    </message>
</context>
<context>
    <name>rz::db</name>
    <message>
        <source>Registo já existe ... &lt;Enter&gt;</source>
        <translation>El registro existe ya ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>A ligação à base de dados falhou: a operação não foi feita.</source>
        <translation>La conexión con la base de datos ha fallado: la operación no se ha hecho.</translation>
    </message>
    <message>
        <source>A base de dados recusou os dados: falta um valor ou um valor não é válido. Nada foi gravado.</source>
        <translation>La base de datos ha rechazado los datos: falta un valor o un valor no es válido. No se ha grabado nada.</translation>
    </message>
    <message>
        <source>Erro na base de dados: a operação não foi feita.</source>
        <translation>Error en la base de datos: la operación no se ha hecho.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a base de dados %1.</source>
        <translation>No se ha podido abrir la base de datos %1.</translation>
    </message>
    <message>
        <source>A base de dados %1 não existe: %2</source>
        <translation>La base de datos %1 no existe: %2</translation>
    </message>
    <message>
        <source>Os dados estão a ser alterados noutro posto de trabalho. Tente de novo dentro de momentos.</source>
        <translation>Los datos se están modificando en otro puesto de trabajo. Inténtelo de nuevo dentro de unos momentos.</translation>
    </message>
</context>
<context>
    <name>rz::ui::Messages</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>rz::money</name>
    <message>
        <source>O valor não pode ser superior a %1 ... &lt;Enter&gt;</source>
        <translation>El importe no puede ser superior a %1 ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>rz::dates</name>
    <message>
        <source>A data tem de estar entre 01/01/1900 e 31/12/2099 ... &lt;Enter&gt;</source>
        <translation>La fecha debe estar entre 01/01/1900 y 31/12/2099 ... &lt;Enter&gt;</translation>
    </message>
</context>
</TS>
