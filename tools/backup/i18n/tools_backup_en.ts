<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>Tenbrisk</name>
    <message>
        <source>A verificar a cópia de segurança da base de dados %1</source>
        <translation>Checking the backup of the %1 database</translation>
    </message>
    <message>
        <source>A substituir a base de dados %1: o restauro já não pode ser parado</source>
        <translation>Replacing the %1 database: the restore can no longer be stopped</translation>
    </message>
    <message>
        <source>A copiar o ficheiro %1</source>
        <translation>Copying the file %1</translation>
    </message>
    <message>
        <source>A restaurar a base de dados %1</source>
        <translation>Restoring the %1 database</translation>
    </message>
    <message>
        <source>Não foi possível ligar à base de dados %1: o restauro não foi feito.</source>
        <translation>Could not connect to the %1 database: the restore was not done.</translation>
    </message>
    <message>
        <source>Restauro da base de dados %1</source>
        <translation>Restore of the %1 database</translation>
    </message>
    <message>
        <source>  a partir do ficheiro &quot;%1&quot;</source>
        <translation>  from the file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>  substitui todo o conteúdo de &quot;%1&quot;</source>
        <translation>  replaces the whole content of &quot;%1&quot;</translation>
    </message>
    <message>
        <source>A cópia %1 é da versão %2 e as bases de dados estão na versão %3: restaurada sozinha, deixaria as duas em versões diferentes.
Restaure-a juntamente com %4 (as duas bases de dados da mesma cópia).</source>
        <translation>The backup %1 is of version %2 and the databases are at version %3: restored alone, it would leave the two at different versions.
Restore it together with %4 (both databases of the same backup).</translation>
    </message>
    <message>
        <source>Não foi possível substituir o ficheiro %1: %2</source>
        <translation>Could not replace the file %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o programa %1: %2</source>
        <translation>Could not start the program %1: %2</translation>
    </message>
    <message>
        <source>O ficheiro %1 não é uma cópia de segurança da base de dados %2.</source>
        <translation>The file %1 is not a backup of the database %2.</translation>
    </message>
    <message>
        <source>A base de dados %1 está a ser utilizada por outra ligação (outro posto ou programa).
Feche os programas que a utilizam e repita o restauro.</source>
        <translation>The database %1 is being used by another connection (another workstation or program).
Close the programs that use it and repeat the restore.</translation>
    </message>
    <message>
        <source>Base de dados %1 não configurada</source>
        <translation>Database %1 not configured</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1</source>
        <translation>Could not create the folder %1</translation>
    </message>
    <message>
        <source>Não foi possível copiar o ficheiro %1 para %2</source>
        <translation>Could not copy the file %1 to %2</translation>
    </message>
    <message>
        <source>O ficheiro de backup %1 não existe.</source>
        <translation>The backup file %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 e mais %2</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>O ficheiro %1 não é uma cópia de segurança completa da base de dados %2 da versão %3.</source>
        <translation>The file %1 is not a complete backup of the %2 database at version %3.</translation>
    </message>
    <message>
        <source>Faltam as tabelas %1.</source>
        <translation>The tables %1 are missing.</translation>
    </message>
    <message>
        <source>Tem tabelas que esta versão não tem: %1.</source>
        <translation>It holds tables this version does not have: %1.</translation>
    </message>
    <message>
        <source>O restauro não foi feito.</source>
        <translation>The restore was not done.</translation>
    </message>
    <message>
        <source>Não se sabe de que versão é a cópia %1: não é uma cópia de segurança completa da base de dados %2. O restauro não foi feito.</source>
        <translation>The version of the backup %1 is not known: it is not a complete backup of the %2 database. The restore was not done.</translation>
    </message>
    <message>
        <source>Erro no restauro da base de dados %1: nada foi alterado.</source>
        <translation>Error restoring the %1 database: nothing was changed.</translation>
    </message>
    <message>
        <source>Não foi possível criar a base de dados onde se restaura %1 (o utilizador precisa de poder criar bases de dados): nada foi alterado.</source>
        <translation>The database into which %1 is restored could not be created (the user needs the right to create databases): nothing was changed.</translation>
    </message>
</context>
<context>
    <name>rz::tenbrisk::BackupScreen</name>
    <message>
        <source>Cópia de segurança parada: as cópias anteriores ficam como estavam.</source>
        <translation>Backup stopped: the earlier copies stay as they were.</translation>
    </message>
    <message>
        <source>Backup Bases de Dados Sócios</source>
        <translation>Members Databases Backup</translation>
    </message>
    <message>
        <source>Executar Backup !!! Confirma ?</source>
        <translation>Run Backup !!! Confirm ?</translation>
    </message>
    <message>
        <source>Fim do Processo de Backup ...</source>
        <translation>Backup Process Finished ...</translation>
    </message>
</context>
<context>
    <name>rz::tenbrisk::RestoreScreen</name>
    <message>
        <source>Restauro parado: as bases de dados ficam como estavam.</source>
        <translation>Restore stopped: the databases stay as they were.</translation>
    </message>
    <message>
        <source>Restaurar as duas bases de dados ?</source>
        <translation>Restore both databases ?</translation>
    </message>
    <message>
        <source>Restauro Base de Dados Sócios</source>
        <translation>Members Database Restore</translation>
    </message>
    <message>
        <source>Iniciar Restauro</source>
        <translation>Start Restore</translation>
    </message>
    <message>
        <source>Restaurar BD Rudezo</source>
        <translation>Restore Rudezo DB</translation>
    </message>
    <message>
        <source>Restauro das Base de dados (RUDEZO)</source>
        <translation>Restore of the database (RUDEZO)</translation>
    </message>
    <message>
        <source>Restaurar BD Geral</source>
        <translation>Restore General DB</translation>
    </message>
    <message>
        <source>Restauro das Base de dados (VIDOVOVUDAR)</source>
        <translation>Restore of the database (VIDOVOVUDAR)</translation>
    </message>
    <message>
        <source>Executar Restauro BD Rudezo !!! Confirma ?</source>
        <translation>Run Rudezo DB Restore !!! Confirm ?</translation>
    </message>
    <message>
        <source>Executar Restauro BD Geral !!! Confirma ?</source>
        <translation>Run General DB Restore !!! Confirm ?</translation>
    </message>
    <message>
        <source>Fim do Processo de Restauro ...</source>
        <translation>Restore Process Finished ...</translation>
    </message>
</context>
<context>
    <name>rz::tenbrisk::BackupMenuScreen</name>
    <message>
        <source>Backup e Restauro de Bases de Dados de Sócios</source>
        <translation>Members Databases Backup and Restore</translation>
    </message>
    <message>
        <source>&amp;A - Sair</source>
        <translation>&amp;A - Finish</translation>
    </message>
    <message>
        <source>&amp;B - Cópia de Segurança</source>
        <translation>&amp;B - Backup</translation>
    </message>
    <message>
        <source>&amp;C - Restauro</source>
        <translation>&amp;C - Restore</translation>
    </message>
    <message>
        <source>Cópia Segurança</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Iniciar Cópia de Segurança</source>
        <translation>Start Backup</translation>
    </message>
    <message>
        <source>Restauro</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Iniciar Restauro</source>
        <translation>Start Restore</translation>
    </message>
</context>
</TS>
