<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CustomerReceipts</name>
    <message>
        <source>Insira até 15 Caracteres ...</source>
        <translation>Enter up to 15 characters ...</translation>
    </message>
    <message>
        <source>Cliente Inexistente ...</source>
        <translation>Customer not found ...</translation>
    </message>
    <message>
        <source>Cliente não tem C/ Corrente ...</source>
        <translation>The customer has no open current account ...</translation>
    </message>
    <message>
        <source>DIGITE DE [1] a [999]</source>
        <translation>TYPE FROM [1] to [999]</translation>
    </message>
    <message>
        <source>CÓDIGO DE MOVIMENTO INEXISTENTE ... &lt;ENTER&gt;</source>
        <translation>MOVEMENT CODE NOT FOUND ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>TIPO DE DOCUMENTO DE LIQUIDAÇÃO MAL PARAMETRIZADO... &lt;ENTER&gt;</source>
        <translation>SETTLEMENT DOCUMENT TYPE WRONGLY SET UP... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Tipo de Movimento de Tesouraria Inexistente : %1 Veja a Parametrização de Documentos de Liquidação !!</source>
        <translation>Treasury movement type not found : %1 Check the settlement document types !!</translation>
    </message>
    <message>
        <source>Insira até 10 Caracteres ...</source>
        <translation>Enter up to 10 characters ...</translation>
    </message>
    <message>
        <source>O Valor da Liquidação não pode ser =(0) ...</source>
        <translation>The settlement amount cannot be =(0) ...</translation>
    </message>
    <message>
        <source>Indique o Banco da Operação ...</source>
        <translation>Give the bank of the operation ...</translation>
    </message>
    <message>
        <source>Banco Inexistente ... &lt;Enter&gt; </source>
        <translation>Bank not found ... &lt;Enter&gt; </translation>
    </message>
    <message>
        <source>O Movimento não vai ser executado, Conta Banco ou Caixa Inex</source>
        <translation>The movement will not be posted, bank or cash account not found</translation>
    </message>
    <message>
        <source>Não pode ultrapassar o Valor da Liquidação ... &lt;ENTER&gt; </source>
        <translation>You cannot exceed the settlement amount ... &lt;ENTER&gt; </translation>
    </message>
    <message>
        <source>Não pode terminar sem efectuar recebimentos ...</source>
        <translation>You cannot finish without allocating the receipt ...</translation>
    </message>
    <message>
        <source>O Recibo nº %1 já não está reservado: foi fechado ou eliminado noutro posto.</source>
        <translation>Receipt no. %1 is no longer reserved: it was closed or deleted on another workstation.</translation>
    </message>
    <message>
        <source>NÃO FOI PARAMETRIZADO O TIPO DE DOCUMENTO PARA ADIANTAMENTOS</source>
        <translation>THE DOCUMENT TYPE FOR ADVANCES HAS NOT BEEN SET UP</translation>
    </message>
    <message>
        <source>Já existe um Adiantamento nº %1 deste Cliente ... &lt;Enter&gt;</source>
        <translation>An advance no. %1 of this customer already exists ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O talão de depósito não foi actualizado ... &lt;Enter&gt;</source>
        <translation>The deposit slip was not updated ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O Movimento não vai ser executado ... &lt;Enter&gt;</source>
        <translation>The movement will not be posted ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>Liquidacao</name>
    <message>
        <source>Não pode fazer mais pagamentos, excedeu o nº de documentos por Av.Pagamento ...</source>
        <translation>No more payments allowed, the number of documents per payment advice has been reached ...</translation>
    </message>
    <message>
        <source>O valor não pode ser negativo ... &lt;Enter&gt;</source>
        <translation>The amount cannot be negative ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O Valor do Pagamento não pode ser =(0) ...</source>
        <translation>The payment amount cannot be =(0) ...</translation>
    </message>
    <message>
        <source>O Valor do Pagamento não pode ser = 0 </source>
        <translation>The payment amount cannot be = 0 </translation>
    </message>
    <message>
        <source>O Documento já não tem valor em aberto ... &lt;Enter&gt;</source>
        <translation>The document has nothing left open ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Não pode ultrapassar o Valor da Liquidação ... &lt;ENTER&gt; </source>
        <translation>You cannot exceed the settlement amount ... &lt;ENTER&gt; </translation>
    </message>
    <message>
        <source>O Documento %1 %2 foi alterado ou liquidado noutro posto. Nada foi gravado ... &lt;Enter&gt;</source>
        <translation>Document %1 %2 was changed or settled on another workstation. Nothing was saved ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O Pagamento foi reduzido ao valor em aberto do Documento: %1</source>
        <translation>The payment was reduced to the document's open amount: %1</translation>
    </message>
</context>
<context>
    <name>ReceiptDeletion</name>
    <message>
        <source>O Recibo nº %1 já não existe ...</source>
        <translation>Receipt no. %1 no longer exists ...</translation>
    </message>
    <message>
        <source>O Recibo nº %1 foi alterado ou substituído noutro posto de trabalho: não foi eliminado. Veja a lista de novo ...</source>
        <translation>Receipt no. %1 was changed or replaced on another workstation: it was not deleted. Look at the list again ...</translation>
    </message>
    <message>
        <source>Os Recibos de Adiantamento não se eliminam aqui ...</source>
        <translation>Advance receipts are not deleted here ...</translation>
    </message>
    <message>
        <source>O Adiantamento deste Recibo já foi utilizado noutro Recibo, não pode eliminá-lo ...</source>
        <translation>The advance of this receipt was already used by another receipt, it cannot be deleted ...</translation>
    </message>
    <message>
        <source>Tipo de Documento Eliminado, Documento: </source>
        <translation>Document type deleted, document: </translation>
    </message>
    <message>
        <source>Registo sem Cond. Pagamento, Documento: </source>
        <translation>Record without payment terms, document: </translation>
    </message>
</context>
<context>
    <name>SettlementNumbering</name>
    <message>
        <source>Nº de Recibo inválido !!!</source>
        <translation>Invalid receipt number !!!</translation>
    </message>
    <message>
        <source>Nº de Aviso de Pagamento inválido !!!</source>
        <translation>Invalid payment advice number !!!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número válido ... &lt;Enter&gt;</source>
        <translation>&apos;%1&apos; is not a valid number ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O Recibo nº %1 Já existe !!!</source>
        <translation>Receipt no. %1 already exists !!!</translation>
    </message>
    <message>
        <source>O Aviso de Pagamento nº %1 Já existe !!!</source>
        <translation>Payment advice no. %1 already exists !!!</translation>
    </message>
    <message>
        <source>Já existe um Documento c/ Data Superior à data que introduziu ...</source>
        <translation>A document dated after the date you entered already exists ...</translation>
    </message>
    <message>
        <source>Já existe um Documento c/ Número Superior e Data Inferior à data que introduziu --&gt; %1 ...</source>
        <translation>A document with a higher number is dated before the date you entered --&gt; %1 ...</translation>
    </message>
</context>
<context>
    <name>CustomerReceiptsScreen</name>
    <message>
        <source>Tecla &lt;Ins&gt; Procura Simples, &lt;Ctrl+Ins&gt; Procura Alfabética</source>
        <translation>&lt;Ins&gt; key Simple Search, &lt;Ctrl+Ins&gt; Alphabetical Search</translation>
    </message>
    <message>
        <source>Tecla &lt;Ins&gt; Procurar Tabela</source>
        <translation>&lt;Ins&gt; key Search Table</translation>
    </message>
    <message>
        <source>Data : </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>Recibo Nº : </source>
        <translation>Receipt No. : </translation>
    </message>
    <message>
        <source>Cliente Nrº : </source>
        <translation>Customer No. : </translation>
    </message>
    <message>
        <source> Valor  : </source>
        <translation> Amount  : </translation>
    </message>
    <message>
        <source> Desconto  : </source>
        <translation> Discount  : </translation>
    </message>
    <message>
        <source>Por Liquidar : </source>
        <translation>To Allocate : </translation>
    </message>
    <message>
        <source>Tecla &lt;Insert&gt;, efectuar pagamento</source>
        <translation>&lt;Insert&gt; key, make payment</translation>
    </message>
    <message>
        <source>TD</source>
        <translation>DT</translation>
    </message>
    <message>
        <source>Doc.Nº</source>
        <translation>Doc.No.</translation>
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
        <source>Documentos Liquidação</source>
        <translation>Settlement Documents</translation>
    </message>
    <message>
        <source>Anular Recebimento</source>
        <translation>Annul Receipt</translation>
    </message>
    <message>
        <source>Parâmetros gerais da Tesouraria não estão definidos ...</source>
        <translation>The treasury general parameters are not defined ...</translation>
    </message>
    <message>
        <source>Parâmetros gerais da Facturação não estão definidos ...</source>
        <translation>The invoicing general parameters are not defined ...</translation>
    </message>
    <message>
        <source>Parâmetros gerais de tesouraria Inexistente</source>
        <translation>Treasury general parameters missing</translation>
    </message>
    <message>
        <source>Digite a data do Recibo ...</source>
        <translation>Type the receipt date ...</translation>
    </message>
    <message>
        <source>Cliente Inexistente ...</source>
        <translation>Customer not found ...</translation>
    </message>
    <message>
        <source>Cliente não tem C/ Corrente ...</source>
        <translation>The customer has no open current account ...</translation>
    </message>
    <message>
        <source>Data inválida ...</source>
        <translation>Invalid date ...</translation>
    </message>
    <message>
        <source>Se desejar Adicionar a um talão de Depósito, Digite um Nº </source>
        <translation>To add it to a deposit slip, type a number </translation>
    </message>
    <message>
        <source>DIGITE DE [1] a [999]</source>
        <translation>TYPE FROM [1] to [999]</translation>
    </message>
    <message>
        <source>O Valor da Liquidação não pode ser =(0) ...</source>
        <translation>The settlement amount cannot be =(0) ...</translation>
    </message>
    <message>
        <source>Indique o Banco da Operação ...</source>
        <translation>Give the bank of the operation ...</translation>
    </message>
    <message>
        <source>Condição de Pagamento Eliminada : %1 Actualize a Tabela ...</source>
        <translation>Payment terms deleted : %1 Update the table ...</translation>
    </message>
    <message>
        <source>Desconto Inválido !! Deseja Continuar ?</source>
        <translation>Invalid discount !! Continue ?</translation>
    </message>
    <message>
        <source>C/Corrente Totalmente Liquidada !! Deseja Registar Adiantamento ?</source>
        <translation>Current account fully settled !! Register an advance ?</translation>
    </message>
    <message>
        <source>Todos os Pagamentos Registados serão anulados</source>
        <translation>Every payment entered will be annulled</translation>
    </message>
    <message>
        <source>Liquidação Efectuada !!</source>
        <translation>Settlement done !!</translation>
    </message>
    <message>
        <source>Não pode terminar sem efectuar todos os Recebimentos ...</source>
        <translation>You cannot finish without allocating the whole receipt ...</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Alphabetical Search</translation>
    </message>
    <message>
        <source>CÓDIGO</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>PAÍS</source>
        <translation>COUNTRY</translation>
    </message>
    <message>
        <source>Procura Simples</source>
        <translation>Simple Search</translation>
    </message>
    <message>
        <source>SIGLA</source>
        <translation>SHORT NAME</translation>
    </message>
    <message>
        <source>Para pagar um documento: tecla &lt;Insert&gt; ou duplo clique na sua linha</source>
        <translation>To pay a document: the &lt;Insert&gt; key or a double click on its line</translation>
    </message>
</context>
<context>
    <name>ReceiptDeletionScreen</name>
    <message>
        <source>Recibo Nº</source>
        <translation>Receipt No.</translation>
    </message>
    <message>
        <source>Data Emis.</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Nome do Cliente</source>
        <translation>Customer Name</translation>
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
        <source>Primeiro Registo</source>
        <translation>First Record</translation>
    </message>
    <message>
        <source>Registo Anterior</source>
        <translation>Previous Record</translation>
    </message>
    <message>
        <source>Próximo Registo</source>
        <translation>Next Record</translation>
    </message>
    <message>
        <source>Último Registo</source>
        <translation>Last Record</translation>
    </message>
    <message>
        <source>&amp;Eliminar</source>
        <translation>&amp;Delete</translation>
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
        <source>Parâmetros Gerais &lt;Facturação&gt;, não definidos ...</source>
        <translation>General parameters &lt;Invoicing&gt; not defined ...</translation>
    </message>
    <message>
        <source>Parâmetros Gerais de &lt;Tesouraria&gt; Inexistentes ...</source>
        <translation>General parameters of &lt;Treasury&gt; missing ...</translation>
    </message>
    <message>
        <source>Eliminação do Recibo !!! Confirma ?</source>
        <translation>Delete the receipt !!! Confirm ?</translation>
    </message>
</context>
<context>
    <name>LineEntries</name>
    <message>
        <source>O valor digitado não é válido ...</source>
        <translation>The amount typed is not valid ...</translation>
    </message>
    <message>
        <source>O Valor do Pagamento não pode ser =(0) ...</source>
        <translation>The payment amount cannot be =(0) ...</translation>
    </message>
    <message>
        <source>O Valor do Pagamento não pode ser = 0 </source>
        <translation>The payment amount cannot be = 0 </translation>
    </message>
</context>
</TS>
