<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>rz::Spool</name>
    <message>
        <source>O ficheiro temporário da impressão não pôde ser lido de novo: a impressão parou e nada foi impresso. Verifique o espaço livre na pasta temporária e repita ...</source>
        <translation>El archivo temporal de la impresión no se pudo volver a leer: la impresión se detuvo y no se imprimió nada. Compruebe el espacio libre en la carpeta temporal y repita ...</translation>
    </message>
</context>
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
        <source>O ficheiro %2 da base de dados %1 está danificado ou não é uma base de dados.
Restaure a base de dados da última cópia de segurança (programa tenbrisk, &quot;Restauro&quot;) antes de voltar a trabalhar.</source>
        <translation>El fichero %2 de la base de datos %1 está dañado o no es una base de datos.
Restaure la base de datos desde la última copia de seguridad (programa tenbrisk, &quot;Restauro&quot;) antes de volver a trabajar.</translation>
    </message>
    <message>
        <source>A base de dados %1 não pode ser alterada: o ficheiro %2 ou a sua pasta só permite leitura.
Dê ao utilizador deste posto permissão de escrita no ficheiro e na pasta e volte a abrir o programa.</source>
        <translation>La base de datos %1 no se puede modificar: el fichero %2 o su carpeta solo permite lectura.
Dé al usuario de este puesto permiso de escritura en el fichero y en la carpeta y vuelva a abrir el programa.</translation>
    </message>
    <message>
        <source>A base de dados %1 não abre (ficheiro %2).</source>
        <translation>La base de datos %1 no se abre (fichero %2).</translation>
    </message>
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
    <message>
        <source>A base de dados %1 (ficheiro %2) está numa pasta de rede.
Uma base de dados SQLite numa pasta de rede pode ficar danificada: guarde o ficheiro num disco deste posto de trabalho ou, para vários postos de trabalho, use um servidor PostgreSQL (Backend=postgresql no ficheiro de configuração).</source>
        <translation>La base de datos %1 (fichero %2) está en una carpeta de red.
Una base de datos SQLite en una carpeta de red puede dañarse: guarde el fichero en un disco de este puesto de trabajo o, para varios puestos de trabajo, use un servidor PostgreSQL (Backend=postgresql en el fichero de configuración).</translation>
    </message>
    <message>
        <source>O utilizador %1 não tem permissão para esta operação na base de dados %2: a operação não foi feita.</source>
        <translation>El usuario %1 no tiene permiso para esta operación en la base de datos %2: la operación no se ha hecho.</translation>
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
<context>
    <name>rz::text</name>
    <message>
        <source>O texto tem caracteres de controlo (invisíveis) que não podem ser gravados: apague-os ou escreva o texto de novo ...</source>
        <translation>El texto tiene caracteres de control (invisibles) que no se pueden grabar: bórrelos o escriba el texto de nuevo ...</translation>
    </message>
    <message>
        <source>O campo %1 tem caracteres de controlo (invisíveis) que não podem ser gravados: apague-os ou escreva o texto de novo ...</source>
        <translation>El campo %1 tiene caracteres de control (invisibles) que no se pueden grabar: bórrelos o escriba el texto de nuevo ...</translation>
    </message>
</context>
<context>
    <name>rz::ui::Fields</name>
    <message>
        <source>Data inválida ... &lt;Enter&gt;</source>
        <translation>Fecha inválida ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>uma data válida, dd/mm/aaaa (por exemplo 31/01/2026)</source>
        <translation>una fecha válida, dd/mm/aaaa (por ejemplo 31/01/2026)</translation>
    </message>
    <message>
        <source>uma hora válida, hh:mm:ss</source>
        <translation>una hora válida, hh:mm:ss</translation>
    </message>
    <message>
        <source>um número inteiro</source>
        <translation>un número entero</translation>
    </message>
    <message>
        <source>um número</source>
        <translation>un número</translation>
    </message>
    <message>
        <source>Campo &quot;%1&quot;: escreva %2.</source>
        <translation>Campo &quot;%1&quot;: escriba %2.</translation>
    </message>
    <message>
        <source>Campo &quot;%1&quot;.</source>
        <translation>Campo «%1».</translation>
    </message>
    <message>
        <source>Escreva %1.</source>
        <translation>Escriba %1.</translation>
    </message>
</context>
<context>
    <name>rz::ui::Batch</name>
    <message>
        <source>Parar</source>
        <translation>Detener</translation>
    </message>
</context>
</TS>
