<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>GrantsListingPrint</name>
    <message>
        <source>Acessos por Utilizador</source>
        <translation>Accesos por Usuario</translation>
    </message>
    <message>
        <source>Privilérios de Utilizadores por Aplicação</source>
        <translation>Privilegios de Usuarios por Aplicación</translation>
    </message>
    <message>
        <source>Capítulo</source>
        <translation>Capítulo</translation>
    </message>
    <message>
        <source>Programa</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Ins.</source>
        <translation>Ins.</translation>
    </message>
    <message>
        <source>Elim.</source>
        <translation>Elim.</translation>
    </message>
    <message>
        <source>Imp.</source>
        <translation>Imp.</translation>
    </message>
    <message>
        <source>Aplicação </source>
        <translation>Aplicación </translation>
    </message>
    <message>
        <source>Utilizador : </source>
        <translation>Usuario : </translation>
    </message>
</context>
<context>
    <name>morvath</name>
    <message>
        <source>Erro na base de dados: %1</source>
        <translation>Error en la base de datos: %1</translation>
    </message>
</context>
<context>
    <name>rz::users::FirstSupervisorDialog</name>
    <message>
        <source>Primeiro Super Utilizador</source>
        <translation>Primer Superusuario</translation>
    </message>
    <message>
        <source>Ainda não existe nenhum utilizador. Indique o código, o nome e a palavra passe do primeiro Super Utilizador.</source>
        <translation>Todavía no existe ningún usuario. Indique el código, el nombre y la contraseña del primer Superusuario.</translation>
    </message>
    <message>
        <source>Utilizador :</source>
        <translation>Usuario :</translation>
    </message>
    <message>
        <source>Nome :</source>
        <translation>Nombre :</translation>
    </message>
    <message>
        <source>Palavra Passe :</source>
        <translation>Contraseña :</translation>
    </message>
    <message>
        <source>Confirmar Palavra Passe :</source>
        <translation>Confirmar Contraseña :</translation>
    </message>
    <message>
        <source>Confirmar</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Já existem utilizadores: entre com um Super Utilizador ...</source>
        <translation>Ya existen usuarios: entre con un Superusuario ...</translation>
    </message>
    <message>
        <source>Codigo Inválido ... &lt;Enter&gt;</source>
        <translation>Código Inválido ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Indique o nome do utilizador ... &lt;Enter&gt;</source>
        <translation>Indique el nombre del usuario ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Indique a palavra passe ... &lt;Enter&gt;</source>
        <translation>Indique la contraseña ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>As palavras passe não coincidem ... &lt;Enter&gt;</source>
        <translation>Las contraseñas no coinciden ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>A palavra passe tem no máximo %1 caracteres ... &lt;Enter&gt;</source>
        <translation>La contraseña tiene como máximo %1 caracteres ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>rz::users::UsersMenuScreen</name>
    <message>
        <source>&amp;E - Armazéns por Utilizador</source>
        <translation>&amp;E - Almacenes por Usuario</translation>
    </message>
    <message>
        <source>&amp;A - Sair</source>
        <translation>&amp;A - Salir</translation>
    </message>
    <message>
        <source>&amp;B - Abertura de Utilizadores</source>
        <translation>&amp;B - Abertura de Utilizadores</translation>
    </message>
    <message>
        <source>&amp;C - Privilégios</source>
        <translation>&amp;C - Privilegios</translation>
    </message>
    <message>
        <source>&amp;D - Listagem</source>
        <translation>&amp;D - Listado</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
</context>
<context>
    <name>rz::users::GrantsListingScreen</name>
    <message>
        <source>&amp;Procurar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Listagem de Privilégios por Utilizador</source>
        <translation>Listado de Privilegios por Usuario</translation>
    </message>
    <message>
        <source>Do Utilizador : </source>
        <translation>Del Usuario : </translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Terminar</source>
        <translation>&amp;Terminar</translation>
    </message>
    <message>
        <source>Utilizador Inexistente ...</source>
        <translation>Usuario Inexistente ...</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Utilizador</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>rz::users::UsersScreen</name>
    <message>
        <source>Abertura e Manutenção de Utilizadores</source>
        <translation>Apertura y Mantenimiento de Usuarios</translation>
    </message>
    <message>
        <source>Utilizador :</source>
        <translation>Usuario :</translation>
    </message>
    <message>
        <source>Palavra Passe :</source>
        <translation>Contraseña :</translation>
    </message>
    <message>
        <source>Confirmar Palavra Passe :</source>
        <translation>Confirmar Contraseña :</translation>
    </message>
    <message>
        <source>Nome :</source>
        <translation>Nombre :</translation>
    </message>
    <message>
        <source>Título :</source>
        <translation>Título :</translation>
    </message>
    <message>
        <source>Morada :</source>
        <translation>Dirección :</translation>
    </message>
    <message>
        <source>Localidade :</source>
        <translation>Localidad :</translation>
    </message>
    <message>
        <source>Super Utilizador :</source>
        <translation>Superusuario :</translation>
    </message>
    <message>
        <source>Criar Log&apos;s : </source>
        <translation>Crear Logs : </translation>
    </message>
    <message>
        <source>Consulta Log´s : </source>
        <translation>Consulta Logs : </translation>
    </message>
    <message>
        <source>Série Facturação : </source>
        <translation>Serie Facturación : </translation>
    </message>
    <message>
        <source>Série Guias Remessa : </source>
        <translation>Serie Albaranes : </translation>
    </message>
    <message>
        <source>Série Enc. Forn. : </source>
        <translation>Serie Ped. Prov. : </translation>
    </message>
    <message>
        <source>Série Guias Transp.Forn. : </source>
        <translation>Serie Guías Transp.Prov. : </translation>
    </message>
    <message>
        <source>Armazem Facturação : </source>
        <translation>Almacén Facturación : </translation>
    </message>
    <message>
        <source>Armazem Guas Remessa : </source>
        <translation>Almacén Albaranes : </translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Utilizador</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Nome do Utilizador</source>
        <translation>Nombre del Usuario</translation>
    </message>
    <message>
        <source>Super Util.</source>
        <translation>Superus.</translation>
    </message>
    <message>
        <source>Digite [S...N]</source>
        <translation>Digite [S...N]</translation>
    </message>
    <message>
        <source>Não pode retirar o último Super Utilizador ... &lt;Enter&gt;</source>
        <translation>No se puede quitar el último Superusuario ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Digite [S...N] ...</source>
        <translation>Digite [S...N] ...</translation>
    </message>
    <message>
        <source>Digite de (1...999)</source>
        <translation>Digite de (1...999)</translation>
    </message>
    <message>
        <source>As palavras passe não coincidem ... &lt;Enter&gt;</source>
        <translation>Las contraseñas no coinciden ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Falta a palavra passe do utilizador %1 ... &lt;Enter&gt;</source>
        <translation>Falta la contraseña del usuario %1 ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Erro ao gravar os utilizadores: %1</source>
        <translation>Error al grabar los usuarios: %1</translation>
    </message>
    <message>
        <source>Utilizador já foi aberto ... &lt;Enter&gt;</source>
        <translation>Usuario ya fue abierto ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Eliminação !!! Confirma ?</source>
        <translation>Eliminación !!! ¿Confirma ?</translation>
    </message>
    <message>
        <source>Não pode eliminar o último Super Utilizador ... &lt;Enter&gt;</source>
        <translation>No se puede eliminar el último Superusuario ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>As alterações não foram gravadas. Abandonar as alterações ?</source>
        <translation>Los cambios no se han grabado. ¿Descartar los cambios ?</translation>
    </message>
</context>
<context>
    <name>rz::users::GrantsScreen</name>
    <message>
        <source>Privilégios por Utilizador</source>
        <translation>Privilegios por Usuario</translation>
    </message>
    <message>
        <source>Utilizador</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Capítulos</source>
        <translation>Capítulos</translation>
    </message>
    <message>
        <source>Programa</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Aceder</source>
        <translation>Acceder</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Erro ao criar os privilégios do utilizador: %1</source>
        <translation>Error al crear los privilegios del usuario: %1</translation>
    </message>
    <message>
        <source>Erro ao gravar os privilégios: %1</source>
        <translation>Error al grabar los privilegios: %1</translation>
    </message>
    <message>
        <source>As alterações não foram gravadas. Abandonar as alterações ?</source>
        <translation>Los cambios no se han grabado. ¿Descartar los cambios ?</translation>
    </message>
</context>
<context>
    <name>rz::users::WarehouseGrantsScreen</name>
    <message>
        <source>O armazém nº %1 já não existe.</source>
        <translation>El almacén nº %1 ya no existe.</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Armazéns em que o utilizador movimenta stock</source>
        <translation>Almacenes en los que el usuario mueve existencias</translation>
    </message>
    <message>
        <source>Utilizadores</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Armazéns por Utilizador</source>
        <translation>Almacenes por Usuario</translation>
    </message>
</context>
</TS>
