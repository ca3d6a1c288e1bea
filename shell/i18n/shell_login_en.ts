<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>rz::shell::SupervisorSignIn</name>
    <message>
        <source>Identificação do Super Utilizador</source>
        <translation>Super User Sign-in</translation>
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
        <source>Confirmar</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Utilizador sem acesso a este programa (não é Super Utilizador) ...</source>
        <translation>User without access to this program (not a Super User) ...</translation>
    </message>
    <message>
        <source>Utilizador inexistente ...</source>
        <translation>Non-existent user ...</translation>
    </message>
    <message>
        <source>Palavra passe inválida ...</source>
        <translation>Invalid password ...</translation>
    </message>
</context>
<context>
    <name>rz::shell::PasswordChangeScreen</name>
    <message>
        <source>A palavra passe foi alterada.</source>
        <translation>The password was changed.</translation>
    </message>
    <message>
        <source>Alteração de Palavra Passe</source>
        <translation>Changing Password</translation>
    </message>
    <message>
        <source>Palavra Passe Actual : </source>
        <translation>Present Password : </translation>
    </message>
    <message>
        <source>Nova Palavra Passe : </source>
        <translation>New Password : </translation>
    </message>
    <message>
        <source>Confirme : </source>
        <translation>Confirm : </translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>Confirmar Alteração</source>
        <translation>Confirm Alteration</translation>
    </message>
    <message>
        <source>&amp;Anular</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancelar Alteração</source>
        <translation>Cancel Alteration</translation>
    </message>
</context>
<context>
    <name>rz::shell::LoginScreen</name>
    <message>
        <source>Gestão de Sócios</source>
        <translation>Management of Partners</translation>
    </message>
    <message>
        <source>Entrar</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Entrar na Aplicação</source>
        <translation>Enter in the Aplicacion</translation>
    </message>
    <message>
        <source>Utilizador</source>
        <translation>User</translation>
    </message>
    <message>
        <source>&amp;Terminar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Sair da Aplicação</source>
        <translation>Finish Aplicacion</translation>
    </message>
    <message>
        <source>Empresa : </source>
        <translation>Company :</translation>
    </message>
    <message>
        <source>Palavra Passe</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Alteração dados da Empresa</source>
        <translation>Change Company Inform</translation>
    </message>
    <message>
        <source>Ainda não existe nenhum utilizador: execute o programa &quot;morvath&quot; para criar o primeiro supervisor.</source>
        <translation>There is no user yet: run the program &quot;morvath&quot; to create the first supervisor.</translation>
    </message>
    <message>
        <source>Gestão de Rudezo</source>
        <translation>Gestão de Rudezo</translation>
    </message>
    <message>
        <source>Utilizador inexistente ...</source>
        <translation>Inexistent user ...</translation>
    </message>
    <message>
        <source>Palavra passe inválida ...</source>
        <translation>Invalid password ...</translation>
    </message>
    <message>
        <source>Indique o código e a palavra passe de um supervisor para alterar os dados da Empresa ...</source>
        <translation>Type the code and password of a supervisor to change the Company data ...</translation>
    </message>
    <message>
        <source>Só um supervisor pode alterar os dados da Empresa ...</source>
        <translation>Only a supervisor may change the Company data ...</translation>
    </message>
</context>
<context>
    <name>rz::shell::CompanyScreen</name>
    <message>
        <source>Alteração dados da Empresa</source>
        <translation>Change Company Inform</translation>
    </message>
    <message>
        <source>Nome da Empresa : </source>
        <translation>Enterprise name : </translation>
    </message>
    <message>
        <source>Gestão de Sócios</source>
        <translation>Management of Partners</translation>
    </message>
    <message>
        <source>País : </source>
        <translation>Country :</translation>
    </message>
    <message>
        <source>C.Postal / Localid.: </source>
        <translation>Post.Cod / Local. : </translation>
    </message>
    <message>
        <source>Nº Indent. Fiscal : </source>
        <translation>Nº Fiscal Indentific. : </translation>
    </message>
    <message>
        <source>Telefone : </source>
        <translation>Phone Nrº :</translation>
    </message>
    <message>
        <source>Fax : </source>
        <translation>Fax :</translation>
    </message>
    <message>
        <source>EMail : </source>
        <translation>EMail :</translation>
    </message>
    <message>
        <source>Web Page : </source>
        <translation>Web Page :</translation>
    </message>
    <message>
        <source>Comprimento : </source>
        <translation>Width :</translation>
    </message>
    <message>
        <source>Altura : </source>
        <translation>High :</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <source>Im&amp;primir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Terminar</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>Gravação !!! Confirma ?</source>
        <translation>Record !!! Ok ?</translation>
    </message>
    <message>
        <source>O caminho do logotipo tem mais de %1 caracteres: copie o ficheiro para uma pasta de caminho mais curto ...</source>
        <translation>The logo path has more than %1 characters: copy the file to a folder with a shorter path ...</translation>
    </message>
</context>
<context>
    <name>rz::shell::CompanyPrint</name>
    <message>
        <source>Impressão Tabela de Empresas</source>
        <translation>Printing Table of Companies</translation>
    </message>
    <message>
        <source>Identificação da Empresa</source>
        <translation>Identification of the Company</translation>
    </message>
    <message>
        <source>Tabela de Empresas</source>
        <translation>Table of Companies</translation>
    </message>
    <message>
        <source>Nome da Empresa : </source>
        <translation>Company name : </translation>
    </message>
    <message>
        <source>Cod.Postal/Localidade : </source>
        <translation>Post.Cod / Local. : </translation>
    </message>
    <message>
        <source>País : </source>
        <translation>Country : </translation>
    </message>
    <message>
        <source>Nº Ident. Fiscal : </source>
        <translation>Nº Fiscal Indentific. : </translation>
    </message>
    <message>
        <source>Telefone : </source>
        <translation>Phone Nº : </translation>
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
        <translation>Web Page : </translation>
    </message>
    <message>
        <source>Logotipo : </source>
        <translation>Logotipo : </translation>
    </message>
    <message>
        <source>Empresa : </source>
        <translation>Company : </translation>
    </message>
    <message>
        <source>Página :</source>
        <translation>Page : </translation>
    </message>
</context>
<context>
    <name>rz::shell::startup</name>
    <message>
        <source>A base de dados %1 não existe (%2)</source>
        <translation>The database %1 does not exist (%2)</translation>
    </message>
    <message>
        <source>A base de dados %1 está vazia (%2)</source>
        <translation>The database %1 is empty (%2)</translation>
    </message>
    <message>
        <source>mas a base de dados %1 tem dados: não é uma instalação nova e nada foi criado. Reponha a base de dados em falta (restauro da sua cópia de segurança) ou corrija a configuração.</source>
        <translation>but the database %1 holds data: this is not a new installation and nothing was created. Put the missing database back (restore its backup) or correct the settings.</translation>
    </message>
    <message>
        <source>Parâmetros de Pc_Name não definidos ...</source>
        <translation>Not defined parameters of Pc_Name ...</translation>
    </message>
    <message>
        <source>Parâmetros de Tipo de Computador inválidos ...</source>
        <translation>Invalid parameters of Type of Computer ...</translation>
    </message>
    <message>
        <source>Parâmetros da Lingua do País ...</source>
        <translation>Parameters of the Lingua of the Country ...</translation>
    </message>
    <message>
        <source>A base de dados %1 (%2) tem tabelas, mas não as deste programa: é de outro programa ou não é a base de dados do clube.
Corrija a configuração (pasta ou nome da base de dados) ou restaure a base de dados da sua cópia de segurança (programa tenbrisk). Nada foi alterado.</source>
        <translation>The %1 database (%2) has tables, but not this program's: it belongs to another program or is not the club's database.
Correct the settings (folder or database name) or restore the database from its backup (program tenbrisk). Nothing was changed.</translation>
    </message>
    <message>
        <source>O utilizador %1 não tem permissão para criar tabelas na base de dados %2 (%3): a base de dados deve pertencer a esse utilizador.</source>
        <translation>The user %1 has no permission to create tables in the database %2 (%3): the database must belong to that user.</translation>
    </message>
    <message>
        <source>No servidor, como administrador: ALTER DATABASE &lt;base de dados&gt; OWNER TO &lt;utilizador&gt;; depois volte a abrir o programa.</source>
        <translation>On the server, as its administrator: ALTER DATABASE &lt;database&gt; OWNER TO &lt;user&gt;; then open the program again.</translation>
    </message>
</context>
</TS>
