<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>rz::shell::SupervisorSignIn</name>
    <message>
        <source>Identificação do Super Utilizador</source>
        <translation>Identificación del Superusuario</translation>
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
        <source>Confirmar</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Utilizador sem acesso a este programa (não é Super Utilizador) ...</source>
        <translation>Usuario sin acceso a este programa (no es Superusuario) ...</translation>
    </message>
    <message>
        <source>Utilizador inexistente ...</source>
        <translation>Usuario inexistente ...</translation>
    </message>
    <message>
        <source>Palavra passe inválida ...</source>
        <translation>Contraseña inválida ...</translation>
    </message>
</context>
<context>
    <name>rz::shell::PasswordChangeScreen</name>
    <message>
        <source>A palavra passe foi alterada.</source>
        <translation>La contraseña ha sido cambiada.</translation>
    </message>
    <message>
        <source>Alteração de Palavra Passe</source>
        <translation>Alteração Palabra del Paso</translation>
    </message>
    <message>
        <source>Palavra Passe Actual : </source>
        <translation>Palabra de Paso Actual : </translation>
    </message>
    <message>
        <source>Nova Palavra Passe : </source>
        <translation>Nueva Palabra de Paso :</translation>
    </message>
    <message>
        <source>Confirme : </source>
        <translation>Confirmar : </translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>Confirmar Alteração</source>
        <translation>Confirmar la alteración</translation>
    </message>
    <message>
        <source>&amp;Anular</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelar Alteração</source>
        <translation>Cancelar la alteración</translation>
    </message>
</context>
<context>
    <name>rz::shell::LoginScreen</name>
    <message>
        <source>Gestão de Sócios</source>
        <translation>Gerencia de Sócios</translation>
    </message>
    <message>
        <source>Entrar</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Entrar na Aplicação</source>
        <translation>Entrar en la aplicación</translation>
    </message>
    <message>
        <source>Utilizador</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>&amp;Terminar</source>
        <translation>Acabar</translation>
    </message>
    <message>
        <source>Sair da Aplicação</source>
        <translation>Dejar la Aplicación</translation>
    </message>
    <message>
        <source>Empresa : </source>
        <translation>Compañía : </translation>
    </message>
    <message>
        <source>Palavra Passe</source>
        <translation>Palabra de paso </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Alteração dados da Empresa</source>
        <translation>alteración dada de la compañía</translation>
    </message>
    <message>
        <source>Ainda não existe nenhum utilizador: execute o programa &quot;morvath&quot; para criar o primeiro supervisor.</source>
        <translation>Todavía no existe ningún usuario: ejecute el programa &quot;morvath&quot; para crear el primer supervisor.</translation>
    </message>
    <message>
        <source>Gestão de Rudezo</source>
        <translation>Gestão de Rudezo</translation>
    </message>
    <message>
        <source>Utilizador inexistente ...</source>
        <translation>Utilizador inexistente ...</translation>
    </message>
    <message>
        <source>Palavra passe inválida ...</source>
        <translation>Palabra de paso Inválida ...</translation>
    </message>
    <message>
        <source>Indique o código e a palavra passe de um supervisor para alterar os dados da Empresa ...</source>
        <translation>Indique el código y la palabra de paso de un supervisor para cambiar los datos de la compañía ...</translation>
    </message>
    <message>
        <source>Só um supervisor pode alterar os dados da Empresa ...</source>
        <translation>Sólo un supervisor puede cambiar los datos de la compañía ...</translation>
    </message>
</context>
<context>
    <name>rz::shell::CompanyScreen</name>
    <message>
        <source>Alteração dados da Empresa</source>
        <translation>alteración dada de la compañía</translation>
    </message>
    <message>
        <source>Nome da Empresa : </source>
        <translation>Nomb. compañía : </translation>
    </message>
    <message>
        <source>Gestão de Sócios</source>
        <translation>Gerencia de Sócios</translation>
    </message>
    <message>
        <source>País : </source>
        <translation>País : </translation>
    </message>
    <message>
        <source>C.Postal / Localid.: </source>
        <translation>Code/Local.Postal : </translation>
    </message>
    <message>
        <source>Nº Indent. Fiscal : </source>
        <translation>Nº Indentif. Fiscal : </translation>
    </message>
    <message>
        <source>Telefone : </source>
        <translation>Teléfono : </translation>
    </message>
    <message>
        <source>Fax : </source>
        <translation>Fax : </translation>
    </message>
    <message>
        <source>EMail : </source>
        <translation>EMail : </translation>
    </message>
    <message>
        <source>Web Page : </source>
        <translation>Pagin.del Web : </translation>
    </message>
    <message>
        <source>Comprimento : </source>
        <translation>Talla : </translation>
    </message>
    <message>
        <source>Altura : </source>
        <translation>Altura : </translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Registrar</translation>
    </message>
    <message>
        <source>Im&amp;primir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>&amp;Terminar</source>
        <translation>Acabar</translation>
    </message>
    <message>
        <source>Gravação !!! Confirma ?</source>
        <translation>Gravacion !!! Confirmas ?</translation>
    </message>
    <message>
        <source>O caminho do logotipo tem mais de %1 caracteres: copie o ficheiro para uma pasta de caminho mais curto ...</source>
        <translation>La ruta del logotipo tiene más de %1 caracteres: copie el fichero a una carpeta de ruta más corta ...</translation>
    </message>
</context>
<context>
    <name>rz::shell::CompanyPrint</name>
    <message>
        <source>Impressão Tabela de Empresas</source>
        <translation>Impresión del vector de compañías</translation>
    </message>
    <message>
        <source>Identificação da Empresa</source>
        <translation>Identificación de la compañía</translation>
    </message>
    <message>
        <source>Tabela de Empresas</source>
        <translation>Vector de compañías</translation>
    </message>
    <message>
        <source>Nome da Empresa : </source>
        <translation>Nombre de la compañía : </translation>
    </message>
    <message>
        <source>Cod.Postal/Localidade : </source>
        <translation>Code/Local.Postal : </translation>
    </message>
    <message>
        <source>País : </source>
        <translation>País : </translation>
    </message>
    <message>
        <source>Nº Ident. Fiscal : </source>
        <translation>Nº Indentif. Fiscal : </translation>
    </message>
    <message>
        <source>Telefone : </source>
        <translation>Teléfono : </translation>
    </message>
    <message>
        <source>Fax : </source>
        <translation>Fax : </translation>
    </message>
    <message>
        <source>EMail : </source>
        <translation>Email : </translation>
    </message>
    <message>
        <source>Web Page : </source>
        <translation>Pagin.del Web : </translation>
    </message>
    <message>
        <source>Logotipo : </source>
        <translation>Logotipo : </translation>
    </message>
    <message>
        <source>Empresa : </source>
        <translation>compañía : </translation>
    </message>
    <message>
        <source>Página :</source>
        <translation>Paginación : </translation>
    </message>
</context>
<context>
    <name>rz::shell::startup</name>
    <message>
        <source>A base de dados %1 não existe (%2)</source>
        <translation>La base de datos %1 no existe (%2)</translation>
    </message>
    <message>
        <source>A base de dados %1 está vazia (%2)</source>
        <translation>La base de datos %1 está vacía (%2)</translation>
    </message>
    <message>
        <source>mas a base de dados %1 tem dados: não é uma instalação nova e nada foi criado. Reponha a base de dados em falta (restauro da sua cópia de segurança) ou corrija a configuração.</source>
        <translation>pero la base de datos %1 tiene datos: no es una instalación nueva y no se ha creado nada. Reponga la base de datos que falta (restauración de su copia de seguridad) o corrija la configuración.</translation>
    </message>
    <message>
        <source>Parâmetros de Pc_Name não definidos ...</source>
        <translation>Parámetros no definidos de Pc_Name ...</translation>
    </message>
    <message>
        <source>Parâmetros de Tipo de Computador inválidos ...</source>
        <translation>Parámetros inválidos del tipo de ordenador ...</translation>
    </message>
    <message>
        <source>Parâmetros da Lingua do País ...</source>
        <translation>Parámetros de la lengua del país ...</translation>
    </message>
    <message>
        <source>A base de dados %1 (%2) tem tabelas, mas não as deste programa: é de outro programa ou não é a base de dados do clube.
Corrija a configuração (pasta ou nome da base de dados) ou restaure a base de dados da sua cópia de segurança (programa tenbrisk). Nada foi alterado.</source>
        <translation>La base de datos %1 (%2) tiene tablas, pero no las de este programa: es de otro programa o no es la base de datos del club.
Corrija la configuración (carpeta o nombre de la base de datos) o restaure la base de datos de su copia de seguridad (programa tenbrisk). No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>O utilizador %1 não tem permissão para criar tabelas na base de dados %2 (%3): a base de dados deve pertencer a esse utilizador.</source>
        <translation>El usuario %1 no tiene permiso para crear tablas en la base de datos %2 (%3): la base de datos debe pertenecer a ese usuario.</translation>
    </message>
    <message>
        <source>No servidor, como administrador: ALTER DATABASE &lt;base de dados&gt; OWNER TO &lt;utilizador&gt;; depois volte a abrir o programa.</source>
        <translation>En el servidor, como administrador: ALTER DATABASE &lt;base de datos&gt; OWNER TO &lt;usuario&gt;; después vuelva a abrir el programa.</translation>
    </message>
</context>
</TS>
