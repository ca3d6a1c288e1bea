<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MemberNumberField</name>
    <message>
        <source>Apelido Familiar</source>
        <translation>Family Name</translation>
    </message>
    <message>
        <source>Tecla &lt;Insert&gt; - Procura Simples, &lt;Ctrl-Insert&gt; - Procura Alfabética</source>
        <translation>&lt;Insert&gt; key - Simple Search, &lt;Ctrl-Insert&gt; - Alphabetical Search</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Sócio Nº</source>
        <translation>Member No</translation>
    </message>
    <message>
        <source>Nome do Sócio</source>
        <translation>Member Name</translation>
    </message>
    <message>
        <source>Procura Simples</source>
        <translation>Simple Search</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Alphabetical Search</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::AccountView</name>
    <message>
        <source>Nome : </source>
        <translation>Name : </translation>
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
        <source>Fax : </source>
        <translation>Fax : </translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>Email : </translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Dat.Emi.</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Dat.Venc.</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Saldo Doc.</source>
        <translation>Doc.Balance</translation>
    </message>
    <message>
        <source>Saldo C/C</source>
        <translation>Acc.Balance</translation>
    </message>
    <message>
        <source>Recebimentos</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>Recibo Nº</source>
        <translation>Receipt No</translation>
    </message>
    <message>
        <source>Doc.Liq.</source>
        <translation>Settl.Doc.</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>Data Pag.</source>
        <translation>Paid on</translation>
    </message>
    <message>
        <source>Data Venc.</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Valor Liq.</source>
        <translation>Paid</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::MemberAccountConsultationScreen</name>
    <message>
        <source>Histórico ? </source>
        <translation>History ? </translation>
    </message>
    <message>
        <source>&amp;Consultar</source>
        <translation>&amp;Consult</translation>
    </message>
    <message>
        <source>Iniciar Consulta</source>
        <translation>Start Consultation</translation>
    </message>
    <message>
        <source>Sócio</source>
        <translation>Member</translation>
    </message>
    <message>
        <source>Mais informações do Sócio</source>
        <translation>More about the Member</translation>
    </message>
    <message>
        <source>Sócio Nº : </source>
        <translation>Member No : </translation>
    </message>
    <message>
        <source>C/Vencim. : </source>
        <translation>Due : </translation>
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
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Consulta de C/ Correntes, Sócios</source>
        <translation>Members&apos; Current Account Consultation</translation>
    </message>
    <message>
        <source>Sócio Inexistente ...</source>
        <translation>Member does not exist ...</translation>
    </message>
    <message>
        <source>Data inválida ... &lt;Enter&gt;</source>
        <translation>Invalid date ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Não tem C/Corrente ...</source>
        <translation>No current account ...</translation>
    </message>
    <message>
        <source>Extracto de C/ Corrente Sócio Nº : </source>
        <translation>Current Account Statement Member No : </translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::MemberStatementsScreen</name>
    <message>
        <source>A ler os extractos ...</source>
        <translation>Reading the statements ...</translation>
    </message>
    <message>
        <source>do Sócio Nº : </source>
        <translation>from Member No : </translation>
    </message>
    <message>
        <source>ao Nº : </source>
        <translation>to No : </translation>
    </message>
    <message>
        <source>C/ emissão de : </source>
        <translation>Issued from : </translation>
    </message>
    <message>
        <source>a : </source>
        <translation>to : </translation>
    </message>
    <message>
        <source>C/ vencim. de : </source>
        <translation>Due from : </translation>
    </message>
    <message>
        <source>Histórico ? </source>
        <translation>History ? </translation>
    </message>
    <message>
        <source>Tipo Extrato</source>
        <translation>Statement Type</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Contabilidade</source>
        <translation>Accounting</translation>
    </message>
    <message>
        <source>Sócio Nº</source>
        <translation>Member No</translation>
    </message>
    <message>
        <source>Nome do Sócio</source>
        <translation>Member Name</translation>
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
        <source>Extractos C/Corrente de Sócios</source>
        <translation>Members&apos; Current Account Statements</translation>
    </message>
    <message>
        <source>Digite de [1...999999999]</source>
        <translation>Type from [1...999999999]</translation>
    </message>
    <message>
        <source>Selecção Inválida</source>
        <translation>Invalid Selection</translation>
    </message>
    <message>
        <source>Data inválida ... &lt;Enter&gt;</source>
        <translation>Invalid date ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::MemberAccountTotalsScreen</name>
    <message>
        <source>A calcular os totais por sócio ...</source>
        <translation>Computing the totals per member ...</translation>
    </message>
    <message>
        <source>Ordenação</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Resp.Total</source>
        <translation>Total Owed</translation>
    </message>
    <message>
        <source>Val.Atrazo</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>12 Meses</source>
        <translation>12 Months</translation>
    </message>
    <message>
        <source>6 Meses</source>
        <translation>6 Months</translation>
    </message>
    <message>
        <source>3 Meses</source>
        <translation>3 Months</translation>
    </message>
    <message>
        <source>Atraso em Dias</source>
        <translation>Delay in Days</translation>
    </message>
    <message>
        <source>AT</source>
        <translation>AR</translation>
    </message>
    <message>
        <source>Nome do Sócio</source>
        <translation>Member Name</translation>
    </message>
    <message>
        <source>Resp. total</source>
        <translation>Total owed</translation>
    </message>
    <message>
        <source>Val. Atrz.</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Méd.Úl.Meses</source>
        <translation>Avg.Last Months</translation>
    </message>
    <message>
        <source>Total ... : </source>
        <translation>Total ... : </translation>
    </message>
    <message>
        <source> Histórico ? </source>
        <translation> History ? </translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Current Account</translation>
    </message>
    <message>
        <source>Sócio</source>
        <translation>Member</translation>
    </message>
    <message>
        <source>Mais informações do Sócio</source>
        <translation>More about the Member</translation>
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
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Consulta de C/ Correntes , com totais por Sócio</source>
        <translation>Current Accounts, with Totals per Member</translation>
    </message>
    <message>
        <source>Sócio Inexistente !!</source>
        <translation>Member does not exist !!</translation>
    </message>
    <message>
        <source>Não tem C/Corrente ...</source>
        <translation>No current account ...</translation>
    </message>
    <message>
        <source>Extracto de C/ Corrente Sócio Nº : </source>
        <translation>Current Account Statement Member No : </translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::MemberAgeingRebuildScreen</name>
    <message>
        <source>Actualização de Saldos por Idades</source>
        <translation>Update of Balances by Age</translation>
    </message>
    <message>
        <source>Iniciar Consulta</source>
        <translation>Start Consultation</translation>
    </message>
    <message>
        <source>Actualização de  Saldos Idades</source>
        <translation>Ageing Balances Update</translation>
    </message>
</context>
</TS>
