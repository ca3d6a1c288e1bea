<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>BackupForm</name>
    <message>
        <source>Backup das Base de dados (RUDEZO e VIDOVOVUDAR)</source>
        <translation>Backup of the databases (RUDEZO and VIDOVOVUDAR)</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Iniciar Backup</source>
        <translation>Start Backup</translation>
    </message>
</context>
<context>
    <name>MainMenuScreen</name>
    <message>
        <source> Existem Quotas a Processar para a data de %1 </source>
        <translation> There are dues to process for the date %1 </translation>
    </message>
</context>
<context>
    <name>DatabaseBackupScreen</name>
    <message>
        <source>A guardar as cópias para o restauro</source>
        <translation>Keeping the copies for the restore</translation>
    </message>
    <message>
        <source>Cópia de segurança da base de dados %1</source>
        <translation>Backup of the %1 database</translation>
    </message>
    <message>
        <source>  para o ficheiro &quot;%1&quot;</source>
        <translation>  to the file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a base de dados não existe (%1)</source>
        <translation>the database does not exist (%1)</translation>
    </message>
    <message>
        <source>a base de dados está vazia</source>
        <translation>the database is empty</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o programa de backup (%1): %2</source>
        <translation>The backup program could not be started (%1): %2</translation>
    </message>
    <message>
        <source>Erro no backup da base de dados %1:
%2</source>
        <translation>Error backing up the database %1:
%2</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta de backup %1</source>
        <translation>The backup folder %1 could not be created</translation>
    </message>
    <message>
        <source>O ficheiro de backup %1 já existe</source>
        <translation>The backup file %1 already exists</translation>
    </message>
    <message>
        <source>ficheiro não criado</source>
        <translation>file not created</translation>
    </message>
</context>
<context>
    <name>rz::shell::MainMenuScreen</name>
    <message>
        <source>Não disponível</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>Sem acesso</source>
        <translation>No access</translation>
    </message>
</context>
<context>
    <name>rz::shell::DatabaseBackupScreen</name>
    <message>
        <source>Cópia de segurança parada: as cópias anteriores ficam como estavam.</source>
        <translation>Backup stopped: the earlier copies stay as they were.</translation>
    </message>
    <message>
        <source>Backup Bases de Dados Sócios</source>
        <translation>Members&apos; Databases Backup</translation>
    </message>
    <message>
        <source>Executar Backup !!! Confirma ?</source>
        <translation>Run Backup !!! Ok ?</translation>
    </message>
    <message>
        <source>Fim do Processo de Backup ...</source>
        <translation>Backup Process Finished ...</translation>
    </message>
</context>
</TS>
