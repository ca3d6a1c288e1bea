<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>ArrearsJob</name>
    <message>
        <source>Parâmetros Gerais Inexistentes ...</source>
        <translation>General parameters missing ...</translation>
    </message>
    <message>
        <source>Parametrização de nr.de dias máximo de atraso, Inexistente ... ...</source>
        <translation>Maximum number of days overdue not set ... ...</translation>
    </message>
    <message>
        <source>Parametrização de Situação para sócios excluídos, Inexistente ... ...</source>
        <translation>Situation for excluded members not set ... ...</translation>
    </message>
    <message>
        <source>Não existem Sócios com Valores em Atraso há mais de %1 dias ... &lt;Enter&gt;</source>
        <translation>There are no members with amounts overdue for more than %1 days ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Criação de N/Crédito para o sócio nº %1</source>
        <translation>Creating a credit note for member no. %1</translation>
    </message>
    <message>
        <source>Actualização de Saldos por Idades em Curso ...</source>
        <translation>Updating balances by age ...</translation>
    </message>
</context>
<context>
    <name>ChildrenJob</name>
    <message>
        <source>Parâmetros Gerais Inexistentes ...</source>
        <translation>General parameters missing ...</translation>
    </message>
    <message>
        <source>Parametrização de Situação, Inexistente ... ...</source>
        <translation>Situation not set ... ...</translation>
    </message>
    <message>
        <source>Parametrização de idade limite dos filhos de sócios, Inexistente ... ...</source>
        <translation>Age limit of members&apos; children not set ... ...</translation>
    </message>
    <message>
        <source>Não existem Filhos de Sócios com idade superior a  %1 Anos ... &lt;Enter&gt;</source>
        <translation>There are no members&apos; children older than  %1 Years ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>OccasionalJob</name>
    <message>
        <source>Parâmetros Gerais Inexistentes ...</source>
        <translation>General parameters missing ...</translation>
    </message>
    <message>
        <source>Parametrização de Situação para sócios eventuais excluídos, Inexistente ... ...</source>
        <translation>Situation for excluded occasional members not set ... ...</translation>
    </message>
    <message>
        <source>Não existem Sócios com data limite de categoria inferior ou igual a %1 ... &lt;Enter&gt;</source>
        <translation>There are no members with a category limit date on or before %1 ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>ReactivationJob</name>
    <message>
        <source>Parâmetros Gerais Inexistentes ...</source>
        <translation>General parameters missing ...</translation>
    </message>
    <message>
        <source>Parâmetros de Quotas Inexistentes ...</source>
        <translation>Dues parameters missing ...</translation>
    </message>
    <message>
        <source>PERCENTAGEM DE REDUÇÃO DE QUOTA PARA SÓCIOS SUSPENSOS NÃO ESTÁ DEFINIDA ...</source>
        <translation>THE DUES REDUCTION PERCENTAGE FOR SUSPENDED MEMBERS IS NOT SET ...</translation>
    </message>
    <message>
        <source>CASO SE VERIFIQUEM VALORES EM ATRASO, AS NOVAS QUOTAS SERÃO PROCESSADAS COM O MESMO VALOR ...</source>
        <translation>WHERE AMOUNTS ARE OVERDUE, THE NEW DUES WILL BE ISSUED AT THE SAME VALUE ...</translation>
    </message>
    <message>
        <source>Não existem Sócios com termo de suspensão previsto para  %1 ... &lt;Enter&gt;</source>
        <translation>There are no members whose suspension ends by  %1 ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Reemissão das quotas do sócio nº %1</source>
        <translation>Reissuing the dues of member no. %1</translation>
    </message>
</context>
<context>
    <name>Resignation</name>
    <message>
        <source>Indique a data de demissão ...</source>
        <translation>Enter the resignation date ...</translation>
    </message>
    <message>
        <source>Não pode gravar sem inserir a forma comunicada!!!</source>
        <translation>You cannot save without entering how it was communicated!!!</translation>
    </message>
    <message>
        <source>Não pode gravar sem inserir o motivo da demissão!!!</source>
        <translation>You cannot save without entering the reason for the resignation!!!</translation>
    </message>
    <message>
        <source>O Sócio nº %1 não está activo ... &lt;Enter&gt;</source>
        <translation>Member no. %1 is not active ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>rz::members::ResignationScreen</name>
    <message>
        <source>Não tem autorização para alterar fichas de sócios: a demissão não foi gravada ...</source>
        <translation>You are not allowed to change member files: the resignation was not saved ...</translation>
    </message>
    <message>
        <source>Demissão de Sócios</source>
        <translation>Member Resignation</translation>
    </message>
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
        <source>Data de Demissão  : </source>
        <translation>Resignation Date  : </translation>
    </message>
    <message>
        <source>Forma Comunicada :</source>
        <translation>How Communicated :</translation>
    </message>
    <message>
        <source>Motivo : </source>
        <translation>Reason : </translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Écran Inicial</source>
        <translation>Main Screen</translation>
    </message>
    <message>
        <source>Indique a data de demissão ...</source>
        <translation>Enter the resignation date ...</translation>
    </message>
    <message>
        <source>Data de demissão Inválida  ....</source>
        <translation>Invalid resignation date  ....</translation>
    </message>
    <message>
        <source>CONFIRMA DEMISSÃO DE SÓCIO ?</source>
        <translation>CONFIRM THE MEMBER&apos;S RESIGNATION ?</translation>
    </message>
    <message>
        <source>O Sócio tem valores em C/Corrente. Irá ser gerada automáticamente uma Nota de Crédito para saldar estes valores !!!!</source>
        <translation>The member has amounts in the current account. A credit note will be created automatically to settle them !!!!</translation>
    </message>
    <message>
        <source>CONFIRMA DEMISSÃO DE SÓCIO E GERAÇÃO DE NOTA DE CRÉDITO?</source>
        <translation>CONFIRM THE MEMBER&apos;S RESIGNATION AND THE CREDIT NOTE?</translation>
    </message>
</context>
<context>
    <name>rz::members::ArrearsDeactivationScreen</name>
    <message>
        <source>Desactivação de Sócios </source>
        <translation>Member Deactivation </translation>
    </message>
    <message>
        <source>Sócio Nr.</source>
        <translation>Member No.</translation>
    </message>
    <message>
        <source>Nome de Sócio</source>
        <translation>Member Name</translation>
    </message>
    <message>
        <source>NºDias</source>
        <translation>No.Days</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Confirma a desactivação dos sócios seleccionados ?</source>
        <translation>Deactivate the selected members ?</translation>
    </message>
    <message>
        <source>Desactivação de sócios com c/corrente em atraso há mais de %1 dias</source>
        <translation>Deactivation of members with account overdue for more than %1 days</translation>
    </message>
</context>
<context>
    <name>rz::members::ChildrenAgeLimitScreen</name>
    <message>
        <source>Desactivação de filhos de sócios em idade limite</source>
        <translation>Deactivation of members&apos; children at the age limit</translation>
    </message>
    <message>
        <source>Sócio Nr.</source>
        <translation>Member No.</translation>
    </message>
    <message>
        <source>Nome de Filho</source>
        <translation>Child&apos;s Name</translation>
    </message>
    <message>
        <source>Data Nasc.</source>
        <translation>Birth Date</translation>
    </message>
    <message>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Filhos de Sócios sem Data de Nascimento Definida</source>
        <translation>Members&apos; Children without a Birth Date</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Anomalias em filhos de Sócios</source>
        <translation>Anomalies in Members&apos; Children</translation>
    </message>
    <message>
        <source>- sem data de nascimento definida</source>
        <translation>- without a birth date</translation>
    </message>
    <message>
        <source>Confirma a desactivação dos filhos de sócios seleccionados ?</source>
        <translation>Deactivate the selected members&apos; children ?</translation>
    </message>
    <message>
        <source>Desactivação de filhos de sócios com idade superior a  %1 Anos</source>
        <translation>Deactivation of members&apos; children older than  %1 Years</translation>
    </message>
</context>
<context>
    <name>rz::members::OccasionalLimitScreen</name>
    <message>
        <source>Desactivação de Sócios  Eventuais</source>
        <translation>Occasional  Member Deactivation</translation>
    </message>
    <message>
        <source>Sócio Nr.</source>
        <translation>Member No.</translation>
    </message>
    <message>
        <source>Nome de Sócio</source>
        <translation>Member Name</translation>
    </message>
    <message>
        <source>Data Limite</source>
        <translation>Limit Date</translation>
    </message>
    <message>
        <source>Sócios Eventuais sem Data Limite definida</source>
        <translation>Occasional Members without a Limit Date</translation>
    </message>
    <message>
        <source>Anomalias em Sócios Eventuais</source>
        <translation>Anomalies in Occasional Members</translation>
    </message>
    <message>
        <source>- sem data limite definida</source>
        <translation>- without a limit date</translation>
    </message>
    <message>
        <source>Confirma a desactivação dos sócios seleccionados ?</source>
        <translation>Deactivate the selected members ?</translation>
    </message>
    <message>
        <source>Desactivação de Sócios Eventuais</source>
        <translation>Occasional Member Deactivation</translation>
    </message>
</context>
<context>
    <name>rz::members::ReactivationScreen</name>
    <message>
        <source>Reactivação de Sócios Suspensos</source>
        <translation>Reactivation of Suspended Members</translation>
    </message>
    <message>
        <source>Sócio Nr.</source>
        <translation>Member No.</translation>
    </message>
    <message>
        <source>Nome de Sócio</source>
        <translation>Member Name</translation>
    </message>
    <message>
        <source>Data Limite</source>
        <translation>Limit Date</translation>
    </message>
    <message>
        <source>Valor em Atraso</source>
        <translation>Amount Overdue</translation>
    </message>
    <message>
        <source>Datas de Situação ou Datas Limite não definidas correctamente no agregado familiar</source>
        <translation>Situation or limit dates not set correctly in the family</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>Data Situação</source>
        <translation>Situation Date</translation>
    </message>
    <message>
        <source>Anomalias Sócios Suspensos</source>
        <translation>Anomalies Suspended Members</translation>
    </message>
    <message>
        <source>Datas de situação/limite não definidas ou diferentes no agregado familiar</source>
        <translation>Situation/limit dates missing or different in the family</translation>
    </message>
    <message>
        <source>Confirma o termo de suspensão para os sócios seleccionados ?</source>
        <translation>End the suspension of the selected members ?</translation>
    </message>
</context>
<context>
    <name>rz::members::YearEndJobScreen</name>
    <message>
        <source>Processa ?</source>
        <translation>Process ?</translation>
    </message>
    <message>
        <source>ANOMALIAS DETECTADAS</source>
        <translation>ANOMALIES FOUND</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>C&amp;onfirm</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Data de Processamento : </source>
        <translation>Processing Date : </translation>
    </message>
    <message>
        <source>Deseja Continuar ?</source>
        <translation>Do you want to continue ?</translation>
    </message>
    <message>
        <source>Não há registos seleccionados para processar ... &lt;Enter&gt;</source>
        <translation>No rows are selected to process ... &lt;Enter&gt;</translation>
    </message>
</context>
</TS>
