<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>AccessCodes</name>
    <message>
        <source>Erro de atribuição de palavra-passe a sócio nº %1</source>
        <translation>Password assignment error for member no. %1</translation>
    </message>
</context>
<context>
    <name>ListingQuery</name>
    <message>
        <source>Insira o Ano ...</source>
        <translation>Enter the Year ...</translation>
    </message>
    <message>
        <source>Ano Inválido ...</source>
        <translation>Invalid Year ...</translation>
    </message>
</context>
<context>
    <name>rz::members::MemberListingScreen</name>
    <message>
        <source>Situação</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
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
        <source>Sócios</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>Readmitidos</source>
        <translation>Readmitted</translation>
    </message>
    <message>
        <source>Suspensos</source>
        <translation>Suspended</translation>
    </message>
    <message>
        <source>Excluídos</source>
        <translation>Excluded</translation>
    </message>
    <message>
        <source>Falecidos</source>
        <translation>Deceased</translation>
    </message>
    <message>
        <source>Expulsos</source>
        <translation>Expelled</translation>
    </message>
    <message>
        <source>Demitidos</source>
        <translation>Resigned</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Categorias</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>Honorário</source>
        <translation>Honorary</translation>
    </message>
    <message>
        <source>Benemérito</source>
        <translation>Benefactor</translation>
    </message>
    <message>
        <source>Fundador</source>
        <translation>Founder</translation>
    </message>
    <message>
        <source>Efectivo</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Eventual</source>
        <translation>Occasional</translation>
    </message>
    <message>
        <source>Auxiliar</source>
        <translation>Auxiliary</translation>
    </message>
    <message>
        <source>Consulta</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>Membros</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>Agregado Familiar</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Cônjuges</source>
        <translation>Spouses</translation>
    </message>
    <message>
        <source>Filhos</source>
        <translation>Children</translation>
    </message>
    <message>
        <source>Todos </source>
        <translation>All </translation>
    </message>
    <message>
        <source>Com Email </source>
        <translation>With Email </translation>
    </message>
    <message>
        <source>Sem Email </source>
        <translation>Without Email </translation>
    </message>
    <message>
        <source>Selecção</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Tudo</source>
        <translation>Everything</translation>
    </message>
    <message>
        <source>Entre Anos</source>
        <translation>Between Years</translation>
    </message>
    <message>
        <source>Entre Datas</source>
        <translation>Between Dates</translation>
    </message>
    <message>
        <source>Selecção Entre Anos</source>
        <translation>Selection Between Years</translation>
    </message>
    <message>
        <source>Selecção Entre Datas</source>
        <translation>Selection Between Dates</translation>
    </message>
    <message>
        <source>Admissão : </source>
        <translation>Admission : </translation>
    </message>
    <message>
        <source>Nascimento : </source>
        <translation>Birth : </translation>
    </message>
    <message>
        <source>Grupagem</source>
        <translation>Grouping</translation>
    </message>
    <message>
        <source>Sem grupagem</source>
        <translation>No grouping</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>País - Distrito/Provincia/Estado</source>
        <translation>Country - District/Province/State</translation>
    </message>
    <message>
        <source>País - Zona Geográfica</source>
        <translation>Country - Geographic Area</translation>
    </message>
    <message>
        <source>Modo de admissão</source>
        <translation>Admission mode</translation>
    </message>
    <message>
        <source>Código Postal</source>
        <translation>Postal Code</translation>
    </message>
    <message>
        <source>Ordenação</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Numérica</source>
        <translation>Numerical</translation>
    </message>
    <message>
        <source>Alfabética</source>
        <translation>Alphabetical</translation>
    </message>
    <message>
        <source>Tipo de Listagem</source>
        <translation>Listing Type</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Simples </source>
        <translation>Simple </translation>
    </message>
    <message>
        <source>Completa - Base</source>
        <translation>Complete - Base</translation>
    </message>
    <message>
        <source>Completa - C/Agregado</source>
        <translation>Complete - W/Family</translation>
    </message>
    <message>
        <source>Ficha de Sócio</source>
        <translation>Member Sheet</translation>
    </message>
    <message>
        <source>Lista de Presenças</source>
        <translation>Attendance List</translation>
    </message>
    <message>
        <source>Sócio Nº</source>
        <translation>Member No.</translation>
    </message>
    <message>
        <source>Nome do Sócio</source>
        <translation>Member Name</translation>
    </message>
    <message>
        <source>Data Nascim.</source>
        <translation>Birth Date</translation>
    </message>
    <message>
        <source> Admissão</source>
        <translation> Admission</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Act.?</source>
        <translation>Act.?</translation>
    </message>
    <message>
        <source>Nº Antigo</source>
        <translation>Old No.</translation>
    </message>
    <message>
        <source>Modo Admissão</source>
        <translation>Admission Mode</translation>
    </message>
    <message>
        <source>Repôr valores </source>
        <translation>Reset values </translation>
    </message>
    <message>
        <source>Reposição de Valores Defeito</source>
        <translation>Restore Default Values</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Atribuição de Palavra-Passe</source>
        <translation>Password Assignment</translation>
    </message>
    <message>
        <source>Listagem de Sócios</source>
        <translation>Member Listing</translation>
    </message>
    <message>
        <source>Tipo de listagem exclusiva para opção - Sócios</source>
        <translation>Listing type only for the option - Members</translation>
    </message>
    <message>
        <source>Tipo de listagem exclusiva para  Sócios Activos</source>
        <translation>Listing type only for  Active Members</translation>
    </message>
    <message>
        <source>Limite de Anos de Admissão Inválidos !!!</source>
        <translation>Invalid Admission Year Range !!!</translation>
    </message>
    <message>
        <source>Limite de Anos de Nascimento Inválido !!!</source>
        <translation>Invalid Birth Year Range !!!</translation>
    </message>
    <message>
        <source>Insira a Data ...</source>
        <translation>Enter the Date ...</translation>
    </message>
    <message>
        <source>Data Inválida ...</source>
        <translation>Invalid Date ...</translation>
    </message>
    <message>
        <source>Limite de Datas Inválido !!!</source>
        <translation>Invalid Date Range !!!</translation>
    </message>
    <message>
        <source>A ler os sócios ...</source>
        <translation>Reading the members ...</translation>
    </message>
</context>
<context>
    <name>rz::members::AccessCodesScreen</name>
    <message>
        <source>As palavras-passe são mostradas só na carta em que são atribuídas: cada impressão atribui novas palavras-passe aos sócios com email e as anteriores deixam de valer.</source>
        <translation>Passwords are shown only on the letter that issues them: every printing issues new passwords to the members with an email and the former ones stop working.</translation>
    </message>
    <message>
        <source>Serão atribuídas novas palavras-passe aos sócios com email da selecção; as anteriores deixam de valer. Continua ?</source>
        <translation>New passwords will be issued to the selected members with an email; the former ones stop working. Continue ?</translation>
    </message>
</context>
</TS>