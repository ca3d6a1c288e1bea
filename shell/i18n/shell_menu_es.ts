<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>BackupForm</name>
    <message>
        <source>Backup das Base de dados (RUDEZO e VIDOVOVUDAR)</source>
        <translation>Copia de seguridad de las bases de datos (RUDEZO y VIDOVOVUDAR)</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Iniciar Backup</source>
        <translation>Iniciar Copia de Seguridad</translation>
    </message>
</context>
<context>
    <name>MainMenuScreen</name>
    <message>
        <source> Existem Quotas a Processar para a data de %1 </source>
        <translation> Existen cuotas por procesar para la fecha %1 </translation>
    </message>
</context>
<context>
    <name>DatabaseBackupScreen</name>
    <message>
        <source>A guardar as cópias para o restauro</source>
        <translation>Guardando las copias para la restauración</translation>
    </message>
    <message>
        <source>Cópia de segurança da base de dados %1</source>
        <translation>Copia de seguridad de la base de datos %1</translation>
    </message>
    <message>
        <source>  para o ficheiro &quot;%1&quot;</source>
        <translation>  al fichero &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a base de dados não existe (%1)</source>
        <translation>la base de datos no existe (%1)</translation>
    </message>
    <message>
        <source>a base de dados está vazia</source>
        <translation>la base de datos está vacía</translation>
    </message>
    <message>
        <source>Não foi possível iniciar o programa de backup (%1): %2</source>
        <translation>No se pudo iniciar el programa de copia de seguridad (%1): %2</translation>
    </message>
    <message>
        <source>Erro no backup da base de dados %1:
%2</source>
        <translation>Error en la copia de seguridad de la base de datos %1:
%2</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta de backup %1</source>
        <translation>No se pudo crear la carpeta de copias de seguridad %1</translation>
    </message>
    <message>
        <source>O ficheiro de backup %1 já existe</source>
        <translation>El fichero de copia de seguridad %1 ya existe</translation>
    </message>
    <message>
        <source>ficheiro não criado</source>
        <translation>fichero no creado</translation>
    </message>
</context>
<context>
    <name>rz::shell::MainMenuScreen</name>
    <message>
        <source>Não disponível</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Sem acesso</source>
        <translation>Sin acceso</translation>
    </message>
</context>
<context>
    <name>rz::shell::DatabaseBackupScreen</name>
    <message>
        <source>Cópia de segurança parada: as cópias anteriores ficam como estavam.</source>
        <translation>Copia de seguridad parada: las copias anteriores quedan como estaban.</translation>
    </message>
    <message>
        <source>Backup Bases de Dados Sócios</source>
        <translation>Copia de Seguridad de las Bases de Datos de Socios</translation>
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
</TS>
