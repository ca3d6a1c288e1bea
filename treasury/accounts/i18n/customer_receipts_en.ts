<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
