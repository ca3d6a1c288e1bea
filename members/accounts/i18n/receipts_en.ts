<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>Receipts</name>
    <message>
        <source>O Recibo nº %1 está a ser introduzido noutro posto: só pode ser eliminado depois de terminado ou cancelado lá ... &lt;Enter&gt;</source>
        <translation>Receipt no. %1 is being entered on another workstation: it can only be deleted once it is finished or cancelled there ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O valor tem de ser superior a zero ... &lt;Enter&gt;</source>
        <translation>The amount must be above zero ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Não pode ultrapassar o Valor da Liquidação ... &lt;ENTER&gt; </source>
        <translation>Cannot exceed the Settlement Amount ... &lt;ENTER&gt; </translation>
    </message>
    <message>
        <source>O Valor da Liquidação não pode ser =(0) ...</source>
        <translation>The Settlement Amount cannot be =(0) ...</translation>
    </message>
    <message>
        <source>O Recibo nº %1 já não existe: foi eliminado noutro posto.</source>
        <translation>Receipt no. %1 no longer exists: it was deleted at another workstation.</translation>
    </message>
    <message>
        <source>O Recibo nº %1 Já existe !!!</source>
        <translation>Receipt no. %1 Already exists !!!</translation>
    </message>
    <message>
        <source>SOCIO INEXISTENTE !!</source>
        <translation>MEMBER DOES NOT EXIST !!</translation>
    </message>
    <message>
        <source>Indique o Banco da Operação ...</source>
        <translation>Enter the Bank of the Operation ...</translation>
    </message>
    <message>
        <source>BANCO INEXISTENTE !!! ... &lt;ENTER&gt; </source>
        <translation>BANK DOES NOT EXIST !!! ... &lt;ENTER&gt; </translation>
    </message>
    <message>
        <source>O Recibo nº %1 já não existe ...</source>
        <translation>Receipt no. %1 no longer exists ...</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::MemberReceiptsScreen</name>
    <message>
        <source>Sócio Nrº : </source>
        <translation>Member No. : </translation>
    </message>
    <message>
        <source>Recibo Nº : </source>
        <translation>Receipt No. : </translation>
    </message>
    <message>
        <source>Data Depósito : </source>
        <translation>Deposit Date : </translation>
    </message>
    <message>
        <source> Valor</source>
        <translation> Amount</translation>
    </message>
    <message>
        <source>Por Liquidar</source>
        <translation>To Settle</translation>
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
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Nr.Dias</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Mais informações do Sócio</source>
        <translation>More member information</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>PARAMETROS GERAIS (FACTURAÇÃO) NÃO ESTÃO DEFINIDOS !!!</source>
        <translation>GENERAL PARAMETERS (INVOICING) ARE NOT DEFINED !!!</translation>
    </message>
    <message>
        <source>Digite a data do Recibo ...</source>
        <translation>Type the Receipt date ...</translation>
    </message>
    <message>
        <source>SOCIO INEXISTENTE !!</source>
        <translation>MEMBER DOES NOT EXIST !!</translation>
    </message>
    <message>
        <source>Sócio não tem C/Corrente ...</source>
        <translation>Member has no Current Account ...</translation>
    </message>
    <message>
        <source>Nº de Recibo inválido !!!</source>
        <translation>Invalid Receipt No. !!!</translation>
    </message>
    <message>
        <source>DIGITE DE [1] a [200]</source>
        <translation>TYPE FROM [1] to [200]</translation>
    </message>
    <message>
        <source>CÓDIGO DE MOVIMENTO INEXISTENTE ... &lt;ENTER&gt;</source>
        <translation>MOVEMENT CODE DOES NOT EXIST ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>TIPO DE DOCUMENTO DE LIQUIDAÇÃO MAL PARAMETRIZADO... &lt;ENTER&gt;</source>
        <translation>SETTLEMENT DOCUMENT TYPE WRONGLY SET UP... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Tipo de Movimento de Tesouraria Inexistente : %1 Veja a Parametrização de Documentos de Liquidação !!</source>
        <translation>Treasury Movement Type does not exist : %1 See the Settlement Documents set-up !!</translation>
    </message>
    <message>
        <source>Insira até 10 Caracteres ...</source>
        <translation>Enter up to 10 Characters ...</translation>
    </message>
    <message>
        <source>Data inválida ...</source>
        <translation>Invalid date ...</translation>
    </message>
    <message>
        <source>O Valor da Liquidação não pode ser =(0) ...</source>
        <translation>The Settlement Amount cannot be =(0) ...</translation>
    </message>
    <message>
        <source>Indique o Banco da Operação ...</source>
        <translation>Enter the Bank of the Operation ...</translation>
    </message>
    <message>
        <source>BANCO INEXISTENTE !!! ... &lt;ENTER&gt; </source>
        <translation>BANK DOES NOT EXIST !!! ... &lt;ENTER&gt; </translation>
    </message>
    <message>
        <source>Se desejar Adicionar a um talão de Depósito, Digite um Nº </source>
        <translation>To Add it to a Deposit slip, Type a No. </translation>
    </message>
    <message>
        <source>C/Corrente Totalmente Liquidada !! Deseja Registar Adiantamento ?</source>
        <translation>Current Account Fully Settled !! Record an Advance ?</translation>
    </message>
    <message>
        <source>Todos os Pagamentos Registados serão anulados</source>
        <translation>All Recorded Payments will be cancelled</translation>
    </message>
    <message>
        <source>Liquidação Efectuada !!</source>
        <translation>Settlement Done !!</translation>
    </message>
    <message>
        <source>NÃO PODE TERMINAR SEM EFECTUAR TODOS OS PAGAMENTOS</source>
        <translation>CANNOT FINISH WITHOUT MAKING ALL THE PAYMENTS</translation>
    </message>
    <message>
        <source>SAÍDA DE DOCUMENTO INVÁLIDA!! FAÇA &lt;TERMINAR&gt;, &lt;CANCELAR&gt;, OU &lt;ANULAR&gt;</source>
        <translation>INVALID DOCUMENT EXIT!! USE &lt;FINISH&gt;, &lt;CANCEL&gt;, OR &lt;DELETE&gt;</translation>
    </message>
    <message>
        <source>Procura Simples</source>
        <translation>Simple Search</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Alphabetical Search</translation>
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
        <source>A Pagar</source>
        <translation>To Pay</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::MemberReceiptDeletionScreen</name>
    <message>
        <source>Do Sócio Nº : </source>
        <translation>From Member No. : </translation>
    </message>
    <message>
        <source>Ao Sócio Nº : </source>
        <translation>To Member No. : </translation>
    </message>
    <message>
        <source>Da Data : </source>
        <translation>From Date : </translation>
    </message>
    <message>
        <source>À Data : </source>
        <translation>To Date : </translation>
    </message>
    <message>
        <source>Recibo Nº</source>
        <translation>Receipt No.</translation>
    </message>
    <message>
        <source>Data Emis.</source>
        <translation>Issue Date</translation>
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
        <source>Total Recibo</source>
        <translation>Receipt Total</translation>
    </message>
    <message>
        <source>Data Dep.</source>
        <translation>Dep. Date</translation>
    </message>
    <message>
        <source>Nº Depósito</source>
        <translation>Deposit No.</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Doc.Nº (Tesour)</source>
        <translation>Doc.No. (Treasury)</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Eliminação de Recibos</source>
        <translation>Receipt Deletion</translation>
    </message>
    <message>
        <source>Parâmetros gerais de Gestão Comercial Inexistentes ...</source>
        <translation>Commercial Management general parameters do not exist ...</translation>
    </message>
    <message>
        <source>Limite de Sócios Inválido ...</source>
        <translation>Invalid Member Limit ...</translation>
    </message>
    <message>
        <source>Limite de datas inválido ...</source>
        <translation>Invalid date limit ...</translation>
    </message>
</context>
</TS>
