<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_PT">
<context>
    <name>AccountMaintenance</name>
    <message>
        <source>O documento %1 nº %2 foi pago, alterado ou eliminado noutro posto. Nada foi gravado ... &lt;Enter&gt;</source>
        <translation>Document %1 no. %2 was paid, changed or deleted at another workstation. Nothing was saved ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>A %1 nº %2 liquidou outros documentos e não pode ser alterada: só pode ser eliminada ... &lt;Enter&gt;</source>
        <translation>%1 no. %2 settled other documents and cannot be changed: it can only be deleted ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O Valor do Documento não pode ser = 0</source>
        <translation>The Document Value cannot be = 0</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::AccountMaintenanceScreen</name>
    <message>
        <source>Sócio Nrº : </source>
        <translation>Member No. : </translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Dat.Emi.</source>
        <translation>Issue Dt.</translation>
    </message>
    <message>
        <source>Data Venc.</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Tipo Docum. : </source>
        <translation>Doc. Type : </translation>
    </message>
    <message>
        <source>Data Emissão : </source>
        <translation>Issue Date : </translation>
    </message>
    <message>
        <source>Vencimento : </source>
        <translation>Due Date : </translation>
    </message>
    <message>
        <source>Valor : </source>
        <translation>Value : </translation>
    </message>
    <message>
        <source> / </source>
        <translation> / </translation>
    </message>
    <message>
        <source>Prestação : </source>
        <translation>Instalment : </translation>
    </message>
    <message>
        <source>(S..N)</source>
        <translation>(S..N)</translation>
    </message>
    <message>
        <source>Confirma ? </source>
        <translation>Confirm ? </translation>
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
        <source>Novo Sócio</source>
        <translation>New Member</translation>
    </message>
    <message>
        <source>Seleccionar novo Sócio</source>
        <translation>Select another Member</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Alteração de C/Correntes</source>
        <translation>Current Account Maintenance</translation>
    </message>
    <message>
        <source>Sócio Inexistente ...</source>
        <translation>Member does not exist ...</translation>
    </message>
    <message>
        <source>Sócio Inactivo ... Não pode processar movimentos ...</source>
        <translation>Inactive Member ... No entries can be processed ...</translation>
    </message>
    <message>
        <source>Eliminação !!! Confirma ?</source>
        <translation>Delete !!! Ok ?</translation>
    </message>
    <message>
        <source>O Valor do Documento não pode ser = 0</source>
        <translation>The Document Value cannot be = 0</translation>
    </message>
    <message>
        <source>Tipo de documento inválido...</source>
        <translation>Invalid document type...</translation>
    </message>
    <message>
        <source>Insira a data de emissão...</source>
        <translation>Enter the issue date...</translation>
    </message>
    <message>
        <source>FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....</source>
        <translation>AN INVALID VALUE WAS ENTERED IN THIS FIELD  ....</translation>
    </message>
    <message>
        <source>Insira a data de vencimento...</source>
        <translation>Enter the due date...</translation>
    </message>
    <message>
        <source>Data Inválida ...</source>
        <translation>Invalid Date ...</translation>
    </message>
    <message>
        <source> Não especificou prestações!! Confirma? </source>
        <translation> No instalments given!! Confirm? </translation>
    </message>
    <message>
        <source> Não especificou total de prestações!! Confirma? </source>
        <translation> No number of instalments given!! Confirm? </translation>
    </message>
    <message>
        <source> Não especificou nºda prestação!! </source>
        <translation> No instalment number given!! </translation>
    </message>
    <message>
        <source>&amp;Inserir Lançamento</source>
        <translation>&amp;Insert Entry</translation>
    </message>
    <message>
        <source>&amp;Alterar Lançamento</source>
        <translation>&amp;Change Entry</translation>
    </message>
    <message>
        <source>&amp;Eliminar Lançamento</source>
        <translation>&amp;Delete Entry</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::PenaltiesScreen</name>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Data Venc.</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>NºDias</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Penalidade</source>
        <translation>Penalty</translation>
    </message>
    <message>
        <source>A Debitar</source>
        <translation>To Charge</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>Y/N</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>Confirmar Lançamento da Jóia</source>
        <translation>Confirm the charge</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Cancelar lançamento da Jóia</source>
        <translation>Cancel the charge</translation>
    </message>
    <message>
        <source>Penalidades</source>
        <translation>Penalties</translation>
    </message>
    <message>
        <source>Parametrização de Joias Inexistente ... &lt;Enter&gt;</source>
        <translation>Joining fee parameters missing ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Parametrização de Quotas Inexistente ... &lt;Enter&gt;</source>
        <translation>Dues parameters missing ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Sócio Nº : </source>
        <translation>Member No. : </translation>
    </message>
    <message>
        <source>Nome : </source>
        <translation>Name : </translation>
    </message>
    <message>
        <source>Apelido Familiar : </source>
        <translation>Family Name : </translation>
    </message>
    <message>
        <source>Valor a debitar inválido ... &lt;Enter&gt;</source>
        <translation>Invalid amount to charge ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>EXISTEM PENALIDADES A APLICAR POR ATRASO NOS PAGAMENTOS !!!</source>
        <translation>THERE ARE LATE-PAYMENT PENALTIES TO CHARGE !!!</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::DuesLaunchScreen</name>
    <message>
        <source>A data das quotas pendentes mais antigas: Enter lança</source>
        <translation>The date of the oldest pending dues: Enter launches them</translation>
    </message>
    <message>
        <source>Data Processamento :</source>
        <translation>Processing Date :</translation>
    </message>
    <message>
        <source>Sócio Nº</source>
        <translation>Member No.</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Apelido Familiar</source>
        <translation>Family Name</translation>
    </message>
    <message>
        <source>Nr.Prest.</source>
        <translation>Inst.No.</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Lançamento Automático de Quotas</source>
        <translation>Automatic Dues Launch</translation>
    </message>
    <message>
        <source>Não existem Quotas a Processar ... &lt;Enter&gt;</source>
        <translation>No Dues to Process ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Data Inválida ... &lt;Enter&gt;</source>
        <translation>Invalid date ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Confirma ?</source>
        <translation> Ok ?</translation>
    </message>
    <message>
        <source>A lançar as quotas ...</source>
        <translation>Launching the dues ...</translation>
    </message>
    <message>
        <source>Lançamento interrompido: %1 quotas lançadas; as restantes ficam por lançar.</source>
        <translation>Launch stopped: %1 dues launched; the others remain to be launched.</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::DuesLaunch</name>
    <message>
        <source>As prestações das quotas não estão definidas: preencha-as em &quot;B - Tabelas&quot;, &quot;K - Quotas&quot;.</source>
        <translation>The dues instalments are not defined: fill them in under &quot;B - Tabelas&quot;, &quot;K - Quotas&quot;.</translation>
    </message>
    <message>
        <source>Ainda não foram geradas as quotas dos sócios para %1: em &quot;B - Tabelas&quot;, &quot;K - Quotas&quot;, carregue no botão &quot;Sócios&quot;.</source>
        <translation>The members' dues for %1 have not been generated yet: under &quot;B - Tabelas&quot;, &quot;K - Quotas&quot;, press the &quot;Members&quot; button.</translation>
    </message>
    <message>
        <source>A próxima prestação a lançar é de %1, depois da data de trabalho (%2).</source>
        <translation>The next instalment to charge is of %1, after the working date (%2).</translation>
    </message>
    <message>
        <source>As prestações por lançar são de sócios inactivos.</source>
        <translation>The instalments still to charge belong to inactive members.</translation>
    </message>
    <message>
        <source>Todas as prestações de %1 já foram lançadas.</source>
        <translation>Every instalment of %1 has already been charged.</translation>
    </message>
    <message>
        <source>As prestações pendentes não têm a data de emissão das prestações definidas em &quot;K - Quotas&quot;.</source>
        <translation>The pending instalments do not have the emission date of the instalments defined under &quot;K - Quotas&quot;.</translation>
    </message>
</context>
</TS>
