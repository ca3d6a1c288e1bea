<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>MemberLookup</name>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Sócio Nº</source>
        <translation>Member No.</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>SuspendedReport</name>
    <message>
        <source>Insira o Ano</source>
        <translation>Enter the Year</translation>
    </message>
    <message>
        <source>Insira um Ano Válido</source>
        <translation>Enter a Valid Year</translation>
    </message>
</context>
<context>
    <name>Suspensions</name>
    <message>
        <source>Insira o ano de início de suspensão ...</source>
        <translation>Enter the suspension start year ...</translation>
    </message>
    <message>
        <source>Ano de Início de Suspensão Inválido  ....</source>
        <translation>Invalid Suspension Start Year  ....</translation>
    </message>
    <message>
        <source>Insira o ano de fim de suspensão ...</source>
        <translation>Enter the suspension end year ...</translation>
    </message>
    <message>
        <source>Ano de Fim de Suspensão Inválido  ....</source>
        <translation>Invalid Suspension End Year  ....</translation>
    </message>
    <message>
        <source>Limite de Anos Inválido ...</source>
        <translation>Invalid Year Range ...</translation>
    </message>
    <message>
        <source>Digite &lt;D&gt; para deferir o pedido ... &lt;I&gt; para Indeferir</source>
        <translation>Type &lt;D&gt; to grant the request ... &lt;I&gt; to Refuse</translation>
    </message>
    <message>
        <source>O pedido indeferido já foi deferido ou eliminado noutro posto ...</source>
        <translation>The refused request was already granted or deleted at another workstation ...</translation>
    </message>
    <message>
        <source>O pedido foi eliminado noutro posto ...</source>
        <translation>The request was deleted at another workstation ...</translation>
    </message>
    <message>
        <source>O Sócio encontra-se SUSPENSO !!! PARA ALTERAR A SITUAÇÃO DEVERÁ PROCEDER À SUA READMISSÃO EM OPÇÃO PRÓPRIA NA SEPARATA DO AGREGADO FAMILIAR</source>
        <translation>The Member is SUSPENDED !!! TO CHANGE THE SITUATION READMIT THE MEMBER WITH ITS OWN OPTION ON THE FAMILY PAGE</translation>
    </message>
</context>
<context>
    <name>SuspensionLetters</name>
    <message>
        <source>Pedido de Suspensão -  Carta Aviso Indeferimento</source>
        <translation>Suspension Request -  Refusal Notice Letter</translation>
    </message>
    <message>
        <source>Pedido de Suspensão -  Carta Aviso Deferimento</source>
        <translation>Suspension Request -  Grant Notice Letter</translation>
    </message>
</context>
<context>
    <name>rz::members::SuspensionsScreen</name>
    <message>
        <source>Identificação de Sócio</source>
        <translation>Member Identification</translation>
    </message>
    <message>
        <source>Sócio Nº : </source>
        <translation>Member No. : </translation>
    </message>
    <message>
        <source>Nome  : </source>
        <translation>Name  : </translation>
    </message>
    <message>
        <source>Código Postal : </source>
        <translation>Postal Code : </translation>
    </message>
    <message>
        <source>Telefone : </source>
        <translation>Telephone : </translation>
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
        <source>Conta Corrente</source>
        <translation>Current Account</translation>
    </message>
    <message>
        <source>No Prazo : </source>
        <translation>Not Yet Due : </translation>
    </message>
    <message>
        <source>0 a 30 Dias : </source>
        <translation>0 to 30 Days : </translation>
    </message>
    <message>
        <source>30 a 60 Dias : </source>
        <translation>30 to 60 Days : </translation>
    </message>
    <message>
        <source>60 a 90 Dias : </source>
        <translation>60 to 90 Days : </translation>
    </message>
    <message>
        <source>90 a 120 Dias : </source>
        <translation>90 to 120 Days : </translation>
    </message>
    <message>
        <source>120 a 180 Dias : </source>
        <translation>120 to 180 Days : </translation>
    </message>
    <message>
        <source>+ 180 Dias : </source>
        <translation>+ 180 Days : </translation>
    </message>
    <message>
        <source>Respons.Total : </source>
        <translation>Total Balance : </translation>
    </message>
    <message>
        <source>Data Pedido</source>
        <translation>Request Date</translation>
    </message>
    <message>
        <source>Do Ano</source>
        <translation>From Year</translation>
    </message>
    <message>
        <source>Ao Ano</source>
        <translation>To Year</translation>
    </message>
    <message>
        <source>Data Deferimento</source>
        <translation>Decision Date</translation>
    </message>
    <message>
        <source>Sit.</source>
        <translation>Sit.</translation>
    </message>
    <message>
        <source>D e f e r i m e n t o   /   I n d e f e r i m e n t o</source>
        <translation>G r a n t   /   R e f u s a l</translation>
    </message>
    <message>
        <source>Data de Pedido  : </source>
        <translation>Request Date  : </translation>
    </message>
    <message>
        <source>P e r í o d o</source>
        <translation>P e r i o d</translation>
    </message>
    <message>
        <source>Do Ano  : </source>
        <translation>From Year  : </translation>
    </message>
    <message>
        <source>Ao Ano  : </source>
        <translation>To Year  : </translation>
    </message>
    <message>
        <source>Pedido de Suspensão  : </source>
        <translation>Suspension Request  : </translation>
    </message>
    <message>
        <source>( D - Deferido ..  I - Indeferido )</source>
        <translation>( D - Granted ..  I - Refused )</translation>
    </message>
    <message>
        <source>Data Deferimento : </source>
        <translation>Decision Date : </translation>
    </message>
    <message>
        <source>Motivo : </source>
        <translation>Reason : </translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Deferir Pedido</source>
        <translation>Grant Request</translation>
    </message>
    <message>
        <source>Emite Carta ?</source>
        <translation>Issue Letter ?</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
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
        <source>Pedidos de Suspensão de Sócios</source>
        <translation>Member Suspension Requests</translation>
    </message>
    <message>
        <source>Indique a data do Pedido de Suspensão ...</source>
        <translation>Enter the date of the Suspension Request ...</translation>
    </message>
    <message>
        <source>Data Pedido Inválida  ....</source>
        <translation>Invalid Request Date  ....</translation>
    </message>
    <message>
        <source>Digite &lt;D&gt; para deferir o pedido ... &lt;I&gt; para Indeferir</source>
        <translation>Type &lt;D&gt; to grant the request ... &lt;I&gt; to Refuse</translation>
    </message>
    <message>
        <source>Indique a data de deferimento ...</source>
        <translation>Enter the decision date ...</translation>
    </message>
    <message>
        <source>Data de Deferimento Inválida  ....</source>
        <translation>Invalid Decision Date  ....</translation>
    </message>
    <message>
        <source>A data de deferimento não pode ser anterior à data do pedido ....</source>
        <translation>The decision date cannot be before the request date ....</translation>
    </message>
    <message>
        <source>CONFIRMA DEFERIMENTO DE PEDIDO ?</source>
        <translation>CONFIRM GRANTING THE REQUEST ?</translation>
    </message>
    <message>
        <source>Não pode gravar sem inserir o motivo do indeferimento!!!</source>
        <translation>Cannot save without entering the reason for the refusal!!!</translation>
    </message>
    <message>
        <source>Não pode gravar sem inserir o motivo do deferimento!!!</source>
        <translation>Cannot save without entering the reason for the grant!!!</translation>
    </message>
    <message>
        <source>CONFIRMA GRAVAÇÃO DE PEDIDO ?</source>
        <translation>CONFIRM SAVING THE REQUEST ?</translation>
    </message>
    <message>
        <source>Emite Carta Aviso ?</source>
        <translation>Issue Notice Letter ?</translation>
    </message>
    <message>
        <source>O Sócio tem valores de conta corrente em atraso !!! O pedido vai ser INDEFERIDO ...</source>
        <translation>The Member has overdue current-account amounts !!! The request will be REFUSED ...</translation>
    </message>
    <message>
        <source>ESTE PROCEDIMENTO APLICA-SE APENAS PARA OS CASOS EM QUE EXISTA ENGANO NO PEDIDO DE SUSPENSÃO (EX: NO SÓCIO) E SE DESEJE ELIMINAR O REGISTO</source>
        <translation>THIS PROCEDURE ONLY APPLIES WHEN THE SUSPENSION REQUEST WAS ENTERED BY MISTAKE (E.G. WRONG MEMBER) AND THE RECORD IS TO BE DELETED</translation>
    </message>
    <message>
        <source>O Sócio encontra-se SUSPENSO !!! PARA ALTERAR A SITUAÇÃO DEVERÁ PROCEDER À SUA READMISSÃO EM OPÇÃO PRÓPRIA NA SEPARATA DO AGREGADO FAMILIAR</source>
        <translation>The Member is SUSPENDED !!! TO CHANGE THE SITUATION READMIT THE MEMBER WITH ITS OWN OPTION ON THE FAMILY PAGE</translation>
    </message>
    <message>
        <source>Já foi emitida carta a sócio a informar o Indeferimento !!! TEM A CERTEZA QUE DESEJA ANULAR O O PEDIDO ??</source>
        <translation>A letter telling the member of the Refusal was already issued !!! ARE YOU SURE YOU WANT TO CANCEL THE REQUEST ??</translation>
    </message>
    <message>
        <source>CONFIRMA ANULAÇÃO DE PEDIDO ?</source>
        <translation>CONFIRM CANCELLING THE REQUEST ?</translation>
    </message>
    <message>
        <source>Não foi possível preparar a mensagem: %1</source>
        <translation>The message could not be prepared: %1</translation>
    </message>
    <message>
        <source>O programa de correio do ambiente de trabalho não abriu a mensagem ...</source>
        <translation>The desktop's mail program did not open the message ...</translation>
    </message>
</context>
<context>
    <name>rz::members::SuspendedReportScreen</name>
    <message>
        <source>Selecção de Ano  de Suspensão</source>
        <translation>Suspension Year Selection</translation>
    </message>
    <message>
        <source>No Ano Corrente</source>
        <translation>In the Current Year</translation>
    </message>
    <message>
        <source>Entre Anos</source>
        <translation>Between Years</translation>
    </message>
    <message>
        <source>Todos os Anos</source>
        <translation>All Years</translation>
    </message>
    <message>
        <source>No Ano</source>
        <translation>In the Year</translation>
    </message>
    <message>
        <source>Periodo de Suspensão</source>
        <translation>Suspension Period</translation>
    </message>
    <message>
        <source>Ano : </source>
        <translation>Year : </translation>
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
        <source>Por categoria</source>
        <translation>By category</translation>
    </message>
    <message>
        <source>Por País</source>
        <translation>By Country</translation>
    </message>
    <message>
        <source>Por País - Distrito/Provincia/Estado</source>
        <translation>By Country - District/Province/State</translation>
    </message>
    <message>
        <source>Por País - Zona Geográfica</source>
        <translation>By Country - Geographic Area</translation>
    </message>
    <message>
        <source>Por modo de admissão</source>
        <translation>By admission mode</translation>
    </message>
    <message>
        <source>Por Código Postal</source>
        <translation>By Postal Code</translation>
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
        <source>Data Termo</source>
        <translation>End Date</translation>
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
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Data Início</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Data Fim</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Telemóvel</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Relatório de Sócios Suspensos</source>
        <translation>Suspended Members Report</translation>
    </message>
    <message>
        <source>Entre os Anos : </source>
        <translation>Between the Years : </translation>
    </message>
    <message>
        <source>No Ano de: </source>
        <translation>In the Year of: </translation>
    </message>
    <message>
        <source>Limite de Anos Inválido</source>
        <translation>Invalid Year Range</translation>
    </message>
    <message>
        <source>Do Sócio : </source>
        <translation>From Member : </translation>
    </message>
    <message>
        <source>Nome de Sócio : </source>
        <translation>Member Name : </translation>
    </message>
    <message>
        <source>Grupagem : </source>
        <translation>Grouping : </translation>
    </message>
    <message>
        <source>Nº Sócio</source>
        <translation>Member No.</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Termo</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Distrito</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Data :</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Página :</source>
        <translation>Page :</translation>
    </message>
</context>
</TS>