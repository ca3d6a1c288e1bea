<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>Tenbrisk</name>
    <message>
        <source>A verificar a cópia de segurança da base de dados %1</source>
        <translation>Verificando la copia de seguridad de la base de datos %1</translation>
    </message>
    <message>
        <source>A substituir a base de dados %1: o restauro já não pode ser parado</source>
        <translation>Sustituyendo la base de datos %1: la restauración ya no se puede parar</translation>
    </message>
    <message>
        <source>A copiar o ficheiro %1</source>
        <translation>Copiando el fichero %1</translation>
    </message>
    <message>
        <source>A restaurar a base de dados %1</source>
        <translation>Restaurando la base de datos %1</translation>
    </message>
    <message>
        <source>Não foi possível ligar à base de dados %1: o restauro não foi feito.</source>
        <translation>No fue posible conectar con la base de datos %1: la restauración no se hizo.</translation>
    </message>
    <message>
        <source>Restauro da base de dados %1</source>
        <translation>Restauración de la base de datos %1</translation>
    </message>
    <message>
        <source>  a partir do ficheiro &quot;%1&quot;</source>
        <translation>  desde el fichero &quot;%1&quot;</translation>
    </message>
    <message>
        <source>  substitui todo o conteúdo de &quot;%1&quot;</source>
        <translation>  sustituye todo el contenido de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>A cópia %1 é da versão %2 e as bases de dados estão na versão %3: restaurada sozinha, deixaria as duas em versões diferentes.
Restaure-a juntamente com %4 (as duas bases de dados da mesma cópia).</source>
        <translation>La copia %1 es de la versión %2 y las bases de datos están en la versión %3: restaurada sola, dejaría las dos en versiones diferentes.
Restáurela junto con %4 (las dos bases de datos de la misma copia).</translation>
    </message>
    <message>
        <source>Não foi possível substituir o ficheiro %1: %2</source>
        <translation>No se ha podido sustituir el fichero %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o programa %1: %2</source>
        <translation>No se ha podido iniciar el programa %1: %2</translation>
    </message>
    <message>
        <source>O ficheiro %1 não é uma cópia de segurança da base de dados %2.</source>
        <translation>El fichero %1 no es una copia de seguridad de la base de datos %2.</translation>
    </message>
    <message>
        <source>A base de dados %1 está a ser utilizada por outra ligação (outro posto ou programa).
Feche os programas que a utilizam e repita o restauro.</source>
        <translation>La base de datos %1 está siendo utilizada por otra conexión (otro puesto o programa).
Cierre los programas que la utilizan y repita la restauración.</translation>
    </message>
    <message>
        <source>Base de dados %1 não configurada</source>
        <translation>Base de datos %1 no configurada</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1</source>
        <translation>No se ha podido crear la carpeta %1</translation>
    </message>
    <message>
        <source>Não foi possível copiar o ficheiro %1 para %2</source>
        <translation>No se ha podido copiar el fichero %1 a %2</translation>
    </message>
    <message>
        <source>O ficheiro de backup %1 não existe.</source>
        <translation>El fichero de copia de seguridad %1 no existe.</translation>
    </message>
    <message>
        <source>%1 e mais %2</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>O ficheiro %1 não é uma cópia de segurança completa da base de dados %2 da versão %3.</source>
        <translation>El fichero %1 no es una copia de seguridad completa de la base de datos %2 de la versión %3.</translation>
    </message>
    <message>
        <source>Faltam as tabelas %1.</source>
        <translation>Faltan las tablas %1.</translation>
    </message>
    <message>
        <source>Tem tabelas que esta versão não tem: %1.</source>
        <translation>Tiene tablas que esta versión no tiene: %1.</translation>
    </message>
    <message>
        <source>O restauro não foi feito.</source>
        <translation>La restauración no se ha hecho.</translation>
    </message>
    <message>
        <source>Não se sabe de que versão é a cópia %1: não é uma cópia de segurança completa da base de dados %2. O restauro não foi feito.</source>
        <translation>No se sabe de qué versión es la copia %1: no es una copia de seguridad completa de la base de datos %2. La restauración no se ha hecho.</translation>
    </message>
    <message>
        <source>Erro no restauro da base de dados %1: nada foi alterado.</source>
        <translation>Error en la restauración de la base de datos %1: no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Não foi possível criar a base de dados onde se restaura %1 (o utilizador precisa de poder criar bases de dados): nada foi alterado.</source>
        <translation>No se ha podido crear la base de datos donde se restaura %1 (el usuario necesita poder crear bases de datos): no se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>rz::tenbrisk::BackupScreen</name>
    <message>
        <source>Cópia de segurança parada: as cópias anteriores ficam como estavam.</source>
        <translation>Copia de seguridad parada: las copias anteriores quedan como estaban.</translation>
    </message>
    <message>
        <source>Backup Bases de Dados Sócios</source>
        <translation>Copia de Seguridad Bases de Datos Socios</translation>
    </message>
    <message>
        <source>Executar Backup !!! Confirma ?</source>
        <translation>Ejecutar Copia de Seguridad !!! ¿Confirma?</translation>
    </message>
    <message>
        <source>Fim do Processo de Backup ...</source>
        <translation>Fin del Proceso de Copia de Seguridad ...</translation>
    </message>
</context>
<context>
    <name>rz::tenbrisk::RestoreScreen</name>
    <message>
        <source>Restauro parado: as bases de dados ficam como estavam.</source>
        <translation>Restauración parada: las bases de datos quedan como estaban.</translation>
    </message>
    <message>
        <source>Restaurar as duas bases de dados ?</source>
        <translation>¿Restaurar las dos bases de datos ?</translation>
    </message>
    <message>
        <source>Restauro Base de Dados Sócios</source>
        <translation>Restauración Base de Datos Socios</translation>
    </message>
    <message>
        <source>Iniciar Restauro</source>
        <translation>Iniciar Restauración</translation>
    </message>
    <message>
        <source>Restaurar BD Rudezo</source>
        <translation>Restaurar BD Rudezo</translation>
    </message>
    <message>
        <source>Restauro das Base de dados (RUDEZO)</source>
        <translation>Restauración de la base de datos (RUDEZO)</translation>
    </message>
    <message>
        <source>Restaurar BD Geral</source>
        <translation>Restaurar BD General</translation>
    </message>
    <message>
        <source>Restauro das Base de dados (VIDOVOVUDAR)</source>
        <translation>Restauración de la base de datos (VIDOVOVUDAR)</translation>
    </message>
    <message>
        <source>Executar Restauro BD Rudezo !!! Confirma ?</source>
        <translation>Ejecutar Restauración BD Rudezo !!! ¿Confirma?</translation>
    </message>
    <message>
        <source>Executar Restauro BD Geral !!! Confirma ?</source>
        <translation>Ejecutar Restauración BD General !!! ¿Confirma?</translation>
    </message>
    <message>
        <source>Fim do Processo de Restauro ...</source>
        <translation>Fin del Proceso de Restauración ...</translation>
    </message>
</context>
<context>
    <name>rz::tenbrisk::BackupMenuScreen</name>
    <message>
        <source>Backup e Restauro de Bases de Dados de Sócios</source>
        <translation>Copia de Seguridad y Restauración de Bases de Datos de Socios</translation>
    </message>
    <message>
        <source>&amp;A - Sair</source>
        <translation>&amp;A - Salir</translation>
    </message>
    <message>
        <source>&amp;B - Cópia de Segurança</source>
        <translation>&amp;B - Copia de Seguridad</translation>
    </message>
    <message>
        <source>&amp;C - Restauro</source>
        <translation>&amp;C - Restauración</translation>
    </message>
    <message>
        <source>Cópia Segurança</source>
        <translation>Copia Seguridad</translation>
    </message>
    <message>
        <source>Iniciar Cópia de Segurança</source>
        <translation>Iniciar Copia de Seguridad</translation>
    </message>
    <message>
        <source>Restauro</source>
        <translation>Restauración</translation>
    </message>
    <message>
        <source>Iniciar Restauro</source>
        <translation>Iniciar Restauración</translation>
    </message>
</context>
</TS>
