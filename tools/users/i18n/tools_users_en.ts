<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>GrantsListingPrint</name>
    <message>
        <source>Acessos por Utilizador</source>
        <translation>Access by User</translation>
    </message>
    <message>
        <source>Privilérios de Utilizadores por Aplicação</source>
        <translation>User Privileges by Application</translation>
    </message>
    <message>
        <source>Capítulo</source>
        <translation>Chapter</translation>
    </message>
    <message>
        <source>Programa</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Ins.</source>
        <translation>Ins.</translation>
    </message>
    <message>
        <source>Elim.</source>
        <translation>Del.</translation>
    </message>
    <message>
        <source>Imp.</source>
        <translation>Prt.</translation>
    </message>
    <message>
        <source>Aplicação </source>
        <translation>Application </translation>
    </message>
    <message>
        <source>Utilizador : </source>
        <translation>User : </translation>
    </message>
</context>
<context>
    <name>morvath</name>
    <message>
        <source>Erro na base de dados: %1</source>
        <translation>Database error: %1</translation>
    </message>
</context>
<context>
    <name>rz::users::FirstSupervisorDialog</name>
    <message>
        <source>Primeiro Super Utilizador</source>
        <translation>First Super User</translation>
    </message>
    <message>
        <source>Ainda não existe nenhum utilizador. Indique o código, o nome e a palavra passe do primeiro Super Utilizador.</source>
        <translation>There are no users yet. Enter the code, the name and the password of the first Super User.</translation>
    </message>
    <message>
        <source>Utilizador :</source>
        <translation>User :</translation>
    </message>
    <message>
        <source>Nome :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Palavra Passe :</source>
        <translation>Password :</translation>
    </message>
    <message>
        <source>Confirmar Palavra Passe :</source>
        <translation>Confirm Password :</translation>
    </message>
    <message>
        <source>Confirmar</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Já existem utilizadores: entre com um Super Utilizador ...</source>
        <translation>Users already exist: sign in as a Super User ...</translation>
    </message>
    <message>
        <source>Codigo Inválido ... &lt;Enter&gt;</source>
        <translation>Invalid Code ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Indique o nome do utilizador ... &lt;Enter&gt;</source>
        <translation>Enter the user&apos;s name ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Indique a palavra passe ... &lt;Enter&gt;</source>
        <translation>Enter the password ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>As palavras passe não coincidem ... &lt;Enter&gt;</source>
        <translation>The passwords do not match ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>A palavra passe tem no máximo %1 caracteres ... &lt;Enter&gt;</source>
        <translation>The password has at most %1 characters ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>rz::users::UsersMenuScreen</name>
    <message>
        <source>&amp;E - Armazéns por Utilizador</source>
        <translation>&amp;E - Warehouses per User</translation>
    </message>
    <message>
        <source>&amp;A - Sair</source>
        <translation>&amp;A - Finish</translation>
    </message>
    <message>
        <source>&amp;B - Abertura de Utilizadores</source>
        <translation>&amp;B - Open Users</translation>
    </message>
    <message>
        <source>&amp;C - Privilégios</source>
        <translation>&amp;C - Privileges</translation>
    </message>
    <message>
        <source>&amp;D - Listagem</source>
        <translation>&amp;D - Listing</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>rz::users::GrantsListingScreen</name>
    <message>
        <source>&amp;Procurar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Listagem de Privilégios por Utilizador</source>
        <translation>Listing of Privileges by User</translation>
    </message>
    <message>
        <source>Do Utilizador : </source>
        <translation>User : </translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Terminar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Utilizador Inexistente ...</source>
        <translation>Non-existent User ...</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Utilizador</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>rz::users::UsersScreen</name>
    <message>
        <source>Abertura e Manutenção de Utilizadores</source>
        <translation>Opening and Maintenance of Users</translation>
    </message>
    <message>
        <source>Utilizador :</source>
        <translation>User :</translation>
    </message>
    <message>
        <source>Palavra Passe :</source>
        <translation>Password :</translation>
    </message>
    <message>
        <source>Confirmar Palavra Passe :</source>
        <translation>Confirm Password :</translation>
    </message>
    <message>
        <source>Nome :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Título :</source>
        <translation>Title :</translation>
    </message>
    <message>
        <source>Morada :</source>
        <translation>Address :</translation>
    </message>
    <message>
        <source>Localidade :</source>
        <translation>Town :</translation>
    </message>
    <message>
        <source>Super Utilizador :</source>
        <translation>Super User :</translation>
    </message>
    <message>
        <source>Criar Log&apos;s : </source>
        <translation>Create Logs : </translation>
    </message>
    <message>
        <source>Consulta Log´s : </source>
        <translation>View Logs : </translation>
    </message>
    <message>
        <source>Série Facturação : </source>
        <translation>Invoicing Series : </translation>
    </message>
    <message>
        <source>Série Guias Remessa : </source>
        <translation>Delivery Notes Series : </translation>
    </message>
    <message>
        <source>Série Enc. Forn. : </source>
        <translation>Supplier Orders Series : </translation>
    </message>
    <message>
        <source>Série Guias Transp.Forn. : </source>
        <translation>Supplier Transport Notes Series : </translation>
    </message>
    <message>
        <source>Armazem Facturação : </source>
        <translation>Invoicing Warehouse : </translation>
    </message>
    <message>
        <source>Armazem Guas Remessa : </source>
        <translation>Delivery Notes Warehouse : </translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Utilizador</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Nome do Utilizador</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Super Util.</source>
        <translation>Super User</translation>
    </message>
    <message>
        <source>Digite [S...N]</source>
        <translation>Type [S...N]</translation>
    </message>
    <message>
        <source>Não pode retirar o último Super Utilizador ... &lt;Enter&gt;</source>
        <translation>The last Super User cannot lose the flag ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Digite [S...N] ...</source>
        <translation>Type [S...N] ...</translation>
    </message>
    <message>
        <source>Digite de (1...999)</source>
        <translation>Type from (1...999)</translation>
    </message>
    <message>
        <source>As palavras passe não coincidem ... &lt;Enter&gt;</source>
        <translation>The passwords do not match ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Falta a palavra passe do utilizador %1 ... &lt;Enter&gt;</source>
        <translation>User %1 has no password ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Erro ao gravar os utilizadores: %1</source>
        <translation>Error saving the users: %1</translation>
    </message>
    <message>
        <source>Utilizador já foi aberto ... &lt;Enter&gt;</source>
        <translation>User already opened ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Eliminação !!! Confirma ?</source>
        <translation>Deletion !!! Confirm ?</translation>
    </message>
    <message>
        <source>Não pode eliminar o último Super Utilizador ... &lt;Enter&gt;</source>
        <translation>The last Super User cannot be deleted ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>As alterações não foram gravadas. Abandonar as alterações ?</source>
        <translation>The changes were not saved. Discard the changes ?</translation>
    </message>
</context>
<context>
    <name>rz::users::GrantsScreen</name>
    <message>
        <source>Privilégios por Utilizador</source>
        <translation>Privileges by User</translation>
    </message>
    <message>
        <source>Utilizador</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Capítulos</source>
        <translation>Chapters</translation>
    </message>
    <message>
        <source>Programa</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Aceder</source>
        <translation>Access</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Erro ao criar os privilégios do utilizador: %1</source>
        <translation>Error creating the user&apos;s privileges: %1</translation>
    </message>
    <message>
        <source>Erro ao gravar os privilégios: %1</source>
        <translation>Error saving the privileges: %1</translation>
    </message>
    <message>
        <source>As alterações não foram gravadas. Abandonar as alterações ?</source>
        <translation>The changes were not saved. Discard the changes ?</translation>
    </message>
</context>
<context>
    <name>rz::users::WarehouseGrantsScreen</name>
    <message>
        <source>O armazém nº %1 já não existe.</source>
        <translation>Warehouse no. %1 no longer exists.</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Armazéns em que o utilizador movimenta stock</source>
        <translation>Warehouses where the user moves stock</translation>
    </message>
    <message>
        <source>Utilizadores</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Armazéns por Utilizador</source>
        <translation>Warehouses per User</translation>
    </message>
</context>
</TS>
