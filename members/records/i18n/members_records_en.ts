<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>FamilyRules</name>
    <message>
        <source>Digite [S..C..F] ... &lt;Enter&gt;</source>
        <translation>Type [S..C..F] ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O tipo (S), só pode ter um elemento Activo ...</source>
        <translation>The type (S), it only can have an Active element ...</translation>
    </message>
    <message>
        <source>O tipo (S), só pode ter um elemento ...</source>
        <translation>The type (S), it only can have an element ...</translation>
    </message>
    <message>
        <source>O tipo (C), só pode ter um elemento ...</source>
        <translation>The type (C), it only can have an element ...</translation>
    </message>
    <message>
        <source>O tipo (F), só pode ter um 20 elementos ...</source>
        <translation>The type (F), it only can have 20 elements ...</translation>
    </message>
</context>
<context>
    <name>MemberArchive</name>
    <message>
        <source>FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....</source>
        <translation>AN INVALID VALUE WAS ENTERED IN THIS FIELD  ....</translation>
    </message>
    <message>
        <source>Registo já existe ... &lt;Enter&gt;</source>
        <translation>Record already exists ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Tem de eliminar os anexos primeiro</source>
        <translation>Please delete the annexes first</translation>
    </message>
    <message>
        <source>A pasta dos documentos não existe: %1</source>
        <translation>The documents folder does not exist: %1</translation>
    </message>
    <message>
        <source>O ficheiro não pode ser lido: %1</source>
        <translation>The file cannot be read: %1</translation>
    </message>
    <message>
        <source>O caminho do arquivo é demasiado longo: %1</source>
        <translation>The archive path is too long: %1</translation>
    </message>
    <message>
        <source>Não foi possível copiar o ficheiro para %1</source>
        <translation>The file could not be copied to %1</translation>
    </message>
    <message>
        <source>Ficheiro : </source>
        <translation>File : </translation>
    </message>
    <message>
        <source>,não foi encontrado</source>
        <translation>,was not found</translation>
    </message>
    <message>
        <source>Tem de ter mais de 6 anos</source>
        <translation>It must have more then 6 years</translation>
    </message>
    <message>
        <source>Ainda não indicou a localização do Arquivo ...</source>
        <translation>The archive location has not been set yet ...</translation>
    </message>
    <message>
        <source>A pasta das fotografias não existe: %1</source>
        <translation>The photo folder does not exist: %1</translation>
    </message>
    <message>
        <source>O ficheiro não é uma fotografia JPEG legível: %1</source>
        <translation>The file is not a readable JPEG photo: %1</translation>
    </message>
</context>
<context>
    <name>MemberConsultation</name>
    <message>
        <source>Ordenado por Nº Sócio</source>
        <translation>Order by Partner Nº</translation>
    </message>
    <message>
        <source>Ordenado por Distrito</source>
        <translation>Order by Postal Code</translation>
    </message>
    <message>
        <source>Ordenado por Nome do Sócio</source>
        <translation>Order by Patners Name</translation>
    </message>
    <message>
        <source>Ordenado por Data de Admissão</source>
        <translation>Order by Admission Date</translation>
    </message>
    <message>
        <source>Sócios Activos</source>
        <translation>Sócios Activos</translation>
    </message>
    <message>
        <source>Sócios Inactivos</source>
        <translation>Sócios Inactivos</translation>
    </message>
    <message>
        <source>Activos/Inactivos</source>
        <translation>Activos/Inactivos</translation>
    </message>
</context>
<context>
    <name>MemberFile</name>
    <message>
        <source>Codigo Inválido ... &lt;Enter&gt;</source>
        <translation>Invalid Code ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>As Quotas não foram definidas ... &lt;Enter&gt;</source>
        <translation>The dues have not been defined ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O sócio nº %1 já existe (gravado noutro posto de trabalho). Proposto o nº %2 ... &lt;Enter&gt;</source>
        <translation>Partner nº %1 already exists (saved at another workstation). Proposed nº %2 ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O sócio tem documentos de conta corrente: não pode ser eliminado ... &lt;Enter&gt;</source>
        <translation>The partner has current account documents: it cannot be deleted ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Tem de eliminar os anexos primeiro</source>
        <translation>Please delete the annexes first</translation>
    </message>
</context>
<context>
    <name>MemberRowWriter</name>
    <message>
        <source>FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....</source>
        <translation>AN INVALID VALUE WAS ENTERED IN THIS FIELD  ....</translation>
    </message>
</context>
<context>
    <name>FamilyRows</name>
    <message>
        <source>Registo já existe ... &lt;Enter&gt;</source>
        <translation>Record already exists ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>MemberSheet</name>
    <message>
        <source>Ficha de Sócio</source>
        <translation>Partner File</translation>
    </message>
    <message>
        <source>FICHA DE SÓCIO</source>
        <translation>PARTNER FILE</translation>
    </message>
    <message>
        <source>Sócio Nr </source>
        <translation>Partner Nr </translation>
    </message>
    <message>
        <source>Admitido em : </source>
        <translation>Admitted on : </translation>
    </message>
    <message>
        <source>Nome de Família : </source>
        <translation>Family Name : </translation>
    </message>
    <message>
        <source>Nome : </source>
        <translation>Name : </translation>
    </message>
    <message>
        <source>Morada : </source>
        <translation>Address : </translation>
    </message>
    <message>
        <source>Código Postal : </source>
        <translation>Postal Code : </translation>
    </message>
    <message>
        <source>País : </source>
        <translation>Country : </translation>
    </message>
    <message>
        <source>Telemóvel : </source>
        <translation>Mobile : </translation>
    </message>
    <message>
        <source>Telefone : </source>
        <translation>Phone : </translation>
    </message>
    <message>
        <source>Fax : </source>
        <translation>Fax : </translation>
    </message>
    <message>
        <source>E-mail : </source>
        <translation>E-mail : </translation>
    </message>
    <message>
        <source>Admissão :</source>
        <translation>Admission :</translation>
    </message>
    <message>
        <source>Modo : </source>
        <translation>Mode : </translation>
    </message>
    <message>
        <source>por : </source>
        <translation>by : </translation>
    </message>
    <message>
        <source>Situação : </source>
        <translation>Situation : </translation>
    </message>
    <message>
        <source>Desde : </source>
        <translation>Since : </translation>
    </message>
    <message>
        <source>a : </source>
        <translation>to : </translation>
    </message>
    <message>
        <source>Notas : </source>
        <translation>Notes : </translation>
    </message>
    <message>
        <source>Socio :</source>
        <translation>Partner :</translation>
    </message>
    <message>
        <source>Conjuge :</source>
        <translation>Spouse :</translation>
    </message>
    <message>
        <source>Filho :</source>
        <translation>Child :</translation>
    </message>
    <message>
        <source>Data Nascimento : </source>
        <translation>Birth Date : </translation>
    </message>
    <message>
        <source>Profissão :</source>
        <translation>Profession :</translation>
    </message>
    <message>
        <source>E-mail :</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Sexo :</source>
        <translation>Sex :</translation>
    </message>
    <message>
        <source>Natural de :</source>
        <translation>Born in :</translation>
    </message>
    <message>
        <source>Nacionalidade :</source>
        <translation>Nationality :</translation>
    </message>
    <message>
        <source>Nº Cartão de Cidadão (BI) :</source>
        <translation>Citizen Card Nº (ID) :</translation>
    </message>
    <message>
        <source>Contribuinte nº :</source>
        <translation>Tax nº :</translation>
    </message>
    <message>
        <source>Órgão Social :</source>
        <translation>Governing Body :</translation>
    </message>
    <message>
        <source>De : </source>
        <translation>From : </translation>
    </message>
    <message>
        <source>a </source>
        <translation>to </translation>
    </message>
    <message>
        <source>Pagina :</source>
        <translation>Page :</translation>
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
    <name>rz::members::MemberFileScreen</name>
    <message>
        <source>Sócio Nº</source>
        <translation>Partner Nº</translation>
    </message>
    <message>
        <source> Identificação </source>
        <translation> Identification </translation>
    </message>
    <message>
        <source>Agregado Familiar</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Arquivo Documental</source>
        <translation>Document Archive</translation>
    </message>
    <message>
        <source>Histórico de Alterações</source>
        <translation>Description of Alterations</translation>
    </message>
    <message>
        <source>C/Corrente</source>
        <translation>Current Account</translation>
    </message>
    <message>
        <source>Campos Obrigatórios</source>
        <translation>Required Fields</translation>
    </message>
    <message>
        <source>Consultar Sócios</source>
        <translation>Consult Partners</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Écran Inicial</source>
        <translation>Initial Screen</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Consulta Ficha de Sócios</source>
        <translation>Partner File Consultation</translation>
    </message>
    <message>
        <source>Abertura de Fichas de Sócios</source>
        <translation>Partners Files</translation>
    </message>
    <message>
        <source>Localizar Código Postal</source>
        <translation>Locate Postal Code</translation>
    </message>
    <message>
        <source>Código Postal</source>
        <translation>Postal Code</translation>
    </message>
    <message>
        <source>Localidade</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Localizar Categoria</source>
        <translation>Locate Category</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Designation</translation>
    </message>
    <message>
        <source>Localizar Modo de Admissão</source>
        <translation>Locate Mode of Admission</translation>
    </message>
    <message>
        <source>Localizar Situação</source>
        <translation>Locate Situation</translation>
    </message>
    <message>
        <source>Localizar País</source>
        <translation>Locate Country</translation>
    </message>
    <message>
        <source>Localizar por Nome</source>
        <translation>Locate by Name</translation>
    </message>
    <message>
        <source>Localizar Sócio</source>
        <translation>Locate Partner</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Alphabetic Search</translation>
    </message>
    <message>
        <source>Busca por Nº de Sócio</source>
        <translation>Search by Partner Nº</translation>
    </message>
    <message>
        <source>Busca por Nome de Sócio</source>
        <translation>Search by Partner Name</translation>
    </message>
</context>
<context>
    <name>rz::members::MemberConsultationScreen</name>
    <message>
        <source>Do Sócio : </source>
        <translation>From Partner : </translation>
    </message>
    <message>
        <source>Apelido Familiar : </source>
        <translation>Family Name : </translation>
    </message>
    <message>
        <source>Nome de Sócio :</source>
        <translation>Partner Name :</translation>
    </message>
    <message>
        <source>Nome (Agregado)  :</source>
        <translation>Name (Family)  :</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>Activos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inactivos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Order by</translation>
    </message>
    <message>
        <source>Nº Sócio</source>
        <translation>Partner Nº</translation>
    </message>
    <message>
        <source>Distrito</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Nome do Sócio</source>
        <translation>Partner Name</translation>
    </message>
    <message>
        <source>Data Admissão</source>
        <translation>Admission Date</translation>
    </message>
    <message>
        <source>Fotografia</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Sócio Nº</source>
        <translation>Partner Nº</translation>
    </message>
    <message>
        <source>Cód.Postal</source>
        <translation>Postal Code</translation>
    </message>
    <message>
        <source>Localidade</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Telemóvel</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Data Adm.</source>
        <translation>Adm. Date</translation>
    </message>
    <message>
        <source>Modo Adm.</source>
        <translation>Adm. Mode</translation>
    </message>
    <message>
        <source>Suspenso?</source>
        <translation>Suspended?</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Data Limite</source>
        <translation>Limit Date</translation>
    </message>
    <message>
        <source>A g r e g a d o  F a m i l i a r</source>
        <translation>F a m i l y</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Imprimir Agregado Familiar?</source>
        <translation>Print Family?</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Exportar Sócios</source>
        <translation>Export Partners</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Exportar Agregado</source>
        <translation>Export Family</translation>
    </message>
    <message>
        <source>&amp;Terminar</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>Écran Anterior</source>
        <translation>Previous Screen</translation>
    </message>
    <message>
        <source>Consulta de Sócios</source>
        <translation>Partners Consultation</translation>
    </message>
    <message>
        <source>FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....</source>
        <translation>AN INVALID VALUE WAS ENTERED IN THIS FIELD  ....</translation>
    </message>
    <message>
        <source>Tabela de Sócios</source>
        <translation>Partners Table</translation>
    </message>
    <message>
        <source>Códi. Postal</source>
        <translation>Postal Code</translation>
    </message>
    <message>
        <source>Data de Admissão</source>
        <translation>Admission Date</translation>
    </message>
    <message>
        <source>Modo de Admissão</source>
        <translation>Mode of Admission</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>Y/N</translation>
    </message>
    <message>
        <source>Desde</source>
        <translation>Since</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Data Nasc.</source>
        <translation>Birth Date</translation>
    </message>
    <message>
        <source>Profissão</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>EMail</translation>
    </message>
    <message>
        <source>Sócios</source>
        <translation>Partners</translation>
    </message>
    <message>
        <source>Sócio : </source>
        <translation>Partner : </translation>
    </message>
    <message>
        <source>Agregado Familiar</source>
        <translation>Family</translation>
    </message>
</context>
<context>
    <name>MemberFamilyGrid</name>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Data.Nasc.</source>
        <translation>Birth Date</translation>
    </message>
    <message>
        <source>Sit.</source>
        <translation>Sit.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>EMail</translation>
    </message>
    <message>
        <source>Telemóvel</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Activo</source>
        <translation>Active</translation>
    </message>
</context>
<context>
    <name>rz::members::MemberDocumentsPage</name>
    <message>
        <source>Assuntos de Arquivo</source>
        <translation>Archive Subjects</translation>
    </message>
    <message>
        <source>Assunto</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Adicionar Arquivo</source>
        <translation>Add Archive</translation>
    </message>
    <message>
        <source>Alterar Arquivo</source>
        <translation>Change Archive</translation>
    </message>
    <message>
        <source>Eliminar Documento</source>
        <translation>Delete Document</translation>
    </message>
    <message>
        <source>Documentos Arquivados</source>
        <translation>Archived Documents</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Caminho de Arquivo</source>
        <translation>Archive Path</translation>
    </message>
    <message>
        <source>Data : </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>Anexar Documento</source>
        <translation>Attach Document</translation>
    </message>
    <message>
        <source>Consultar Documento</source>
        <translation>Consult Document</translation>
    </message>
    <message>
        <source>Arquivo de Documentos</source>
        <translation>Document Archive</translation>
    </message>
    <message>
        <source>Assunto : </source>
        <translation>Subject : </translation>
    </message>
    <message>
        <source>Tem de eliminar os anexos primeiro</source>
        <translation>Please delete the annexes first</translation>
    </message>
    <message>
        <source>Eliminação !!! Confirma ?</source>
        <translation>Delete !!! Ok ?</translation>
    </message>
    <message>
        <source>Todos os ficheiros (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>Seleccione 1º o Ficheiro que Deseja ...</source>
        <translation>Select the file first ...</translation>
    </message>
</context>
<context>
    <name>rz::members::MemberFamilyPage</name>
    <message>
        <source>Enviar Email</source>
        <translation>Send e-mail</translation>
    </message>
    <message>
        <source>Tipo : </source>
        <translation>Type : </translation>
    </message>
    <message>
        <source>Nome : </source>
        <translation>Name : </translation>
    </message>
    <message>
        <source>Data Nascim. : </source>
        <translation>Birth Date : </translation>
    </message>
    <message>
        <source>Profissão : </source>
        <translation>Profession : </translation>
    </message>
    <message>
        <source>Telemóvel : </source>
        <translation>Mobile : </translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>Email : </translation>
    </message>
    <message>
        <source>Sexo : </source>
        <translation>Sex : </translation>
    </message>
    <message>
        <source>Natural de  : </source>
        <translation>Born in  : </translation>
    </message>
    <message>
        <source>Nacionalidade : </source>
        <translation>Nationality : </translation>
    </message>
    <message>
        <source>BI Nº : </source>
        <translation>ID Nº : </translation>
    </message>
    <message>
        <source>N.I.F. : </source>
        <translation>V.A.T. : </translation>
    </message>
    <message>
        <source>Situação : </source>
        <translation>Situation : </translation>
    </message>
    <message>
        <source>Data Sit. : </source>
        <translation>Sit. Date : </translation>
    </message>
    <message>
        <source>Data Limite : </source>
        <translation>Limit Date : </translation>
    </message>
    <message>
        <source>Data Admissão : </source>
        <translation>Admission Date : </translation>
    </message>
    <message>
        <source>Notas : </source>
        <translation>Notes : </translation>
    </message>
    <message>
        <source>(Se &gt;= 6 anos)</source>
        <translation>(If &gt;= 6 years)</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Locate</translation>
    </message>
    <message>
        <source>Eliminar Foto</source>
        <translation>Delete Photo</translation>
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
        <source>Exportar para Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>&amp;Alt. Situação</source>
        <translation>&amp;Chg. Situation</translation>
    </message>
    <message>
        <source>&amp;Orgãos Sociais</source>
        <translation>&amp;Governing Bodies</translation>
    </message>
    <message>
        <source>&amp;Cartões</source>
        <translation>&amp;Cards</translation>
    </message>
    <message>
        <source>Abertura de Situações</source>
        <translation>Situations Table</translation>
    </message>
    <message>
        <source>Abertura de Países</source>
        <translation>Countries Table</translation>
    </message>
    <message>
        <source>Esta opção é válida apenas para sócios que estejam activos.</source>
        <translation>This option is valid only for active partners.</translation>
    </message>
    <message>
        <source>Só pode imprimir cartões para sócios activos ...</source>
        <translation>Cards can only be printed for active partners ...</translation>
    </message>
    <message>
        <source>Não disponível</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>Sócio : </source>
        <translation>Partner : </translation>
    </message>
    <message>
        <source>Agregado Familiar</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>%1 anos</source>
        <translation>%1 years</translation>
    </message>
    <message>
        <source>Eliminação !!! Confirma ?</source>
        <translation>Delete !!! Ok ?</translation>
    </message>
    <message>
        <source>Esta fotografia já existe !!! Deseja Continuar ?</source>
        <translation>This photo already exists !!! Continue ?</translation>
    </message>
    <message>
        <source>A fotografia vai ser eliminada !!! Confirma Eliminação ?</source>
        <translation>The photo will be deleted !!! Confirm deletion ?</translation>
    </message>
    <message>
        <source>Fotografias (*.jpg *.Jpg *.jpeg)</source>
        <translation>Photos (*.jpg *.Jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Nome Inválido ... &lt;Enter&gt;</source>
        <translation>Invalid Name ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Digite [F..M] ... &lt;Enter&gt;</source>
        <translation>Type [F..M] ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>País Inexistente ... &lt;Enter&gt;</source>
        <translation>Inexistent Country ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Escreva a sigla do país (a tecla &lt;Insert&gt; lista os países).</source>
        <translation>Type the country's code (the &lt;Insert&gt; key lists the countries).</translation>
    </message>
    <message>
        <source>Situação Inexistente ... &lt;Enter&gt;</source>
        <translation>Inexistent Situation ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Escreva a sigla da situação (a tecla &lt;Insert&gt; lista as situações).</source>
        <translation>Type the situation's code (the &lt;Insert&gt; key lists the situations).</translation>
    </message>
    <message>
        <source>FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....</source>
        <translation>AN INVALID VALUE WAS ENTERED IN THIS FIELD  ....</translation>
    </message>
    <message>
        <source>Confirma Data de Admissão ?</source>
        <translation>Confirm Admission Date ?</translation>
    </message>
</context>
<context>
    <name>rz::members::MemberHistoryPage</name>
    <message>
        <source>Data/Hora</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Utilizador</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Alteração</source>
        <translation>Alteration</translation>
    </message>
    <message>
        <source>Antes</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Depois</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Justif?</source>
        <translation>Justif?</translation>
    </message>
    <message>
        <source>A partir de : </source>
        <translation>From : </translation>
    </message>
    <message>
        <source>Filtrar erros?</source>
        <translation>Filter errors?</translation>
    </message>
    <message>
        <source>Tecla &lt;F1&gt;, Considerar erro</source>
        <translation>Key &lt;F1&gt;, Mark as error</translation>
    </message>
    <message>
        <source>J.Erro</source>
        <translation>Err.</translation>
    </message>
    <message>
        <source>Justificação : </source>
        <translation>Justification : </translation>
    </message>
    <message>
        <source>Justificar Alteração</source>
        <translation>Justify Alteration</translation>
    </message>
    <message>
        <source>Anular Justificação</source>
        <translation>Cancel Justification</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Justificação</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source>Sócio : </source>
        <translation>Partner : </translation>
    </message>
    <message>
        <source>Histórico de Alterações</source>
        <translation>Description of Alterations</translation>
    </message>
    <message>
        <source>Registo histórico de alterações</source>
        <translation>Record of alterations</translation>
    </message>
    <message>
        <source>&amp;Terminar</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>Considerar Erro</source>
        <translation>Consider Error</translation>
    </message>
    <message>
        <source>Eliminar Justificação de Erro</source>
        <translation>Delete Error Justification</translation>
    </message>
</context>
<context>
    <name>rz::members::MemberIdentificationPage</name>
    <message>
        <source>Enviar Email</source>
        <translation>Send e-mail</translation>
    </message>
    <message>
        <source>Sócio Nº</source>
        <translation>Partner Nº</translation>
    </message>
    <message>
        <source>Nome do Sócio</source>
        <translation>Partner Name</translation>
    </message>
    <message>
        <source>Admissão</source>
        <translation>Admission</translation>
    </message>
    <message>
        <source>Act.</source>
        <translation>Act.</translation>
    </message>
    <message>
        <source>&lt;Ins&gt; Busca por nº de sócio ; &lt;Ctrl+Ins&gt; Busca por nome de sócio</source>
        <translation>&lt;Ins&gt; Search by partner nº ; &lt;Ctrl+Ins&gt; Search by partner name</translation>
    </message>
    <message>
        <source>Nome Família</source>
        <translation>Family Name</translation>
    </message>
    <message>
        <source>Morada : </source>
        <translation>Address : </translation>
    </message>
    <message>
        <source>Tecla &lt;Insert&gt; - Procura Numérica, &lt;Ctrl-Insert&gt; - Procura Alfabética</source>
        <translation>Key &lt;Insert&gt; - Numeric Search, &lt;Ctrl-Insert&gt; - Alphabetic Search</translation>
    </message>
    <message>
        <source>Código Postal : </source>
        <translation>Postal Code : </translation>
    </message>
    <message>
        <source>Distrito : </source>
        <translation>District : </translation>
    </message>
    <message>
        <source>País : </source>
        <translation>Country : </translation>
    </message>
    <message>
        <source>Telefone : </source>
        <translation>Phone : </translation>
    </message>
    <message>
        <source>Telemóvel : </source>
        <translation>Mobile : </translation>
    </message>
    <message>
        <source>Fax : </source>
        <translation>Fax : </translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>Email : </translation>
    </message>
    <message>
        <source>Dat.Admis. : </source>
        <translation>Adm.Date : </translation>
    </message>
    <message>
        <source>Modo Admis.: </source>
        <translation>Adm. Mode: </translation>
    </message>
    <message>
        <source>Admitido por : </source>
        <translation>Admitted by : </translation>
    </message>
    <message>
        <source>Categoria : </source>
        <translation>Category : </translation>
    </message>
    <message>
        <source>Data Limite : </source>
        <translation>Limit Date : </translation>
    </message>
    <message>
        <source>Nº  Antigo : </source>
        <translation>Former Nº : </translation>
    </message>
    <message>
        <source>Notas : </source>
        <translation>Notes : </translation>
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
        <source>Exportar para Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Ficha</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Abertura Códigos Postais</source>
        <translation>Postal Codes Table</translation>
    </message>
    <message>
        <source>Abertura de Categorias</source>
        <translation>Categories Table</translation>
    </message>
    <message>
        <source>Abertura de Modos de Admissão</source>
        <translation>Modes of Admission Table</translation>
    </message>
    <message>
        <source>Suspensão</source>
        <translation>Suspension</translation>
    </message>
    <message>
        <source>Demissão</source>
        <translation>Resignation</translation>
    </message>
    <message>
        <source>´Função Inválida para Sócios Inactivos ...</source>
        <translation>Invalid function for inactive partners ...</translation>
    </message>
    <message>
        <source>Não disponível</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>Activo</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inactivo</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Suspenso até </source>
        <translation>Suspended until </translation>
    </message>
    <message>
        <source>O sócio foi gravado sem Categoria: a Jóia será lançada quando a Categoria for preenchida.</source>
        <translation>The member was saved without a Category: the joining fee will be charged when the Category is filled in.</translation>
    </message>
    <message>
        <source>Registo já existe ... &lt;Enter&gt;</source>
        <translation>Record already exists ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Eliminação !!! Confirma ?</source>
        <translation>Delete !!! Ok ?</translation>
    </message>
    <message>
        <source>Sócios</source>
        <translation>Partners</translation>
    </message>
    <message>
        <source>Busca por Nome de Sócio</source>
        <translation>Search by Partner Name</translation>
    </message>
    <message>
        <source>Busca por Nº de Sócio</source>
        <translation>Search by Partner Nº</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Nome de Sócio Inválido ... &lt;Enter&gt;</source>
        <translation>Invalid Partners Name ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Apelido Familar Inválido ... &lt;Enter&gt;</source>
        <translation>Invalid Familiar Nickname ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Morada Inválida ... &lt;Enter&gt;</source>
        <translation>Invalid Address ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Código Postal Inexistente ... &lt;Enter&gt;</source>
        <translation>Inexistent Postal code ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Categoria Inexistente ... &lt;Enter&gt;</source>
        <translation>Inexistent category ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Escreva a sigla da categoria (a tecla &lt;Insert&gt; lista as categorias).</source>
        <translation>Type the category's code (the &lt;Insert&gt; key lists the categories).</translation>
    </message>
    <message>
        <source>Modo de Admissão Inexistente ... &lt;Enter&gt;</source>
        <translation>Inexistent Mode of Admission ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Escreva a sigla do modo de admissão (a tecla &lt;Insert&gt; lista os modos de admissão).</source>
        <translation>Type the admission mode's code (the &lt;Insert&gt; key lists the admission modes).</translation>
    </message>
    <message>
        <source>Insira a data limite para a categoria seleccionada ou altere a categoria!!!</source>
        <translation>Enter the limit date of the chosen category or change the category!!!</translation>
    </message>
    <message>
        <source>FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....</source>
        <translation>AN INVALID VALUE WAS ENTERED IN THIS FIELD  ....</translation>
    </message>
    <message>
        <source>Sócio Inexistente ... &lt;Enter&gt;</source>
        <translation>Inexistent Partner ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Sócio Inválido ... &lt;Enter&gt;</source>
        <translation>Inválid Partner ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O sócio nº %1 já existe (gravado noutro posto de trabalho). Gravado com o nº %2.</source>
        <translation>Member no. %1 already exists (saved at another workstation). Saved as no. %2.</translation>
    </message>
</context>
</TS>