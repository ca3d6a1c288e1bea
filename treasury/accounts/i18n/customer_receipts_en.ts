<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CustomerReceipts</name>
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
</context>
<context>
    <name>ReceiptDeletion</name>
    <message>
        <source>O Recibo nº %1 já não existe ...</source>
        <translation>Receipt no. %1 no longer exists ...</translation>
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
</TS>
