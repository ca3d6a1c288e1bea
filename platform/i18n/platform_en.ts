<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>rz::Spool</name>
    <message>
        <source>O ficheiro temporário da impressão não pôde ser lido de novo: a impressão parou e nada foi impresso. Verifique o espaço livre na pasta temporária e repita ...</source>
        <translation>The print's temporary file could not be read back: the print stopped and nothing was printed. Check the free space in the temporary folder and try again ...</translation>
    </message>
</context>
<context>
    <name>rz::Dataset</name>
    <message>
        <source>O registo foi alterado ou eliminado noutro posto de trabalho.</source>
        <translation>The record was changed or deleted at another workstation.</translation>
    </message>
</context>
<context>
    <name>rz::InstallSettings</name>
    <message>
        <source>O ficheiro de configuração %1 não é um ficheiro normal.</source>
        <translation>The settings file %1 is not a regular file.</translation>
    </message>
    <message>
        <source>O ficheiro de configuração %1 não pode ser lido: %2</source>
        <translation>The settings file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>O ficheiro de configuração %1 não pode ser lido (formato inválido).</source>
        <translation>The settings file %1 cannot be read (invalid format).</translation>
    </message>
    <message>
        <source>Base de dados desconhecida no ficheiro de configuração %1: Backend=%2 (use &quot;sqlite&quot; ou &quot;postgresql&quot;).</source>
        <translation>Unknown database in the settings file %1: Backend=%2 (use &quot;sqlite&quot; or &quot;postgresql&quot;).</translation>
    </message>
    <message>
        <source>O ficheiro de configuração %1 guarda palavras passe e outros utilizadores podem lê-lo: deixe-o só ao seu dono (chmod 600).</source>
        <translation>The settings file %1 holds passwords and other users can read it: make it its owner's only (chmod 600).</translation>
    </message>
</context>
<context>
    <name>rz::db</name>
    <message>
        <source>O ficheiro %2 da base de dados %1 está danificado ou não é uma base de dados.
Restaure a base de dados da última cópia de segurança (programa tenbrisk, &quot;Restauro&quot;) antes de voltar a trabalhar.</source>
        <translation>The file %2 of the %1 database is damaged or is not a database.
Restore the database from the last backup (program tenbrisk, &quot;Restauro&quot;) before working again.</translation>
    </message>
    <message>
        <source>A base de dados %1 não pode ser alterada: o ficheiro %2 ou a sua pasta só permite leitura.
Dê ao utilizador deste posto permissão de escrita no ficheiro e na pasta e volte a abrir o programa.</source>
        <translation>The %1 database cannot be changed: the file %2 or its folder may only be read.
Give this workstation's user permission to write the file and the folder, and open the program again.</translation>
    </message>
    <message>
        <source>A base de dados %1 não abre (ficheiro %2).</source>
        <translation>The %1 database does not open (file %2).</translation>
    </message>
    <message>
        <source>Registo já existe ... &lt;Enter&gt;</source>
        <translation>Record already exists ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>A ligação à base de dados falhou: a operação não foi feita.</source>
        <translation>The connection to the database failed: the operation was not done.</translation>
    </message>
    <message>
        <source>A base de dados recusou os dados: falta um valor ou um valor não é válido. Nada foi gravado.</source>
        <translation>The database refused the data: a value is missing or not valid. Nothing was saved.</translation>
    </message>
    <message>
        <source>Erro na base de dados: a operação não foi feita.</source>
        <translation>Database error: the operation was not done.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a base de dados %1.</source>
        <translation>The database %1 could not be opened.</translation>
    </message>
    <message>
        <source>A base de dados %1 não existe: %2</source>
        <translation>The database %1 does not exist: %2</translation>
    </message>
    <message>
        <source>Os dados estão a ser alterados noutro posto de trabalho. Tente de novo dentro de momentos.</source>
        <translation>Another workstation is changing this data. Try again in a moment.</translation>
    </message>
    <message>
        <source>A base de dados %1 (ficheiro %2) está numa pasta de rede.
Uma base de dados SQLite numa pasta de rede pode ficar danificada: guarde o ficheiro num disco deste posto de trabalho ou, para vários postos de trabalho, use um servidor PostgreSQL (Backend=postgresql no ficheiro de configuração).</source>
        <translation>The %1 database (file %2) is in a network folder.
A SQLite database in a network folder may be damaged: keep the file on a disk of this workstation or, for several workstations, use a PostgreSQL server (Backend=postgresql in the settings file).</translation>
    </message>
    <message>
        <source>O utilizador %1 não tem permissão para esta operação na base de dados %2: a operação não foi feita.</source>
        <translation>The user %1 has no permission for this operation on the database %2: the operation was not done.</translation>
    </message>
</context>
<context>
    <name>rz::ui::Messages</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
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
        <translation>The amount cannot be greater than %1 ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>rz::dates</name>
    <message>
        <source>A data tem de estar entre 01/01/1900 e 31/12/2099 ... &lt;Enter&gt;</source>
        <translation>The date must be between 01/01/1900 and 31/12/2099 ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>rz::text</name>
    <message>
        <source>O texto tem caracteres de controlo (invisíveis) que não podem ser gravados: apague-os ou escreva o texto de novo ...</source>
        <translation>The text has (invisible) control characters that cannot be saved: delete them or type the text again ...</translation>
    </message>
    <message>
        <source>O campo %1 tem caracteres de controlo (invisíveis) que não podem ser gravados: apague-os ou escreva o texto de novo ...</source>
        <translation>The field %1 has (invisible) control characters that cannot be saved: delete them or type the text again ...</translation>
    </message>
</context>
<context>
    <name>rz::ui::Fields</name>
    <message>
        <source>Data inválida ... &lt;Enter&gt;</source>
        <translation>Invalid date ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>uma data válida, dd/mm/aaaa (por exemplo 31/01/2026)</source>
        <translation>a valid date, dd/mm/yyyy (for example 31/01/2026)</translation>
    </message>
    <message>
        <source>uma hora válida, hh:mm:ss</source>
        <translation>a valid time, hh:mm:ss</translation>
    </message>
    <message>
        <source>um número inteiro</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>um número</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>Campo &quot;%1&quot;: escreva %2.</source>
        <translation>Field &quot;%1&quot;: type %2.</translation>
    </message>
    <message>
        <source>Campo &quot;%1&quot;.</source>
        <translation>Field &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Escreva %1.</source>
        <translation>Type %1.</translation>
    </message>
</context>
<context>
    <name>rz::ui::Batch</name>
    <message>
        <source>Parar</source>
        <translation>Stop</translation>
    </message>
</context>
</TS>
