<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Liquidacao</name>
    <message>
        <source>Não pode fazer mais pagamentos, excedeu o nº de documentos por Av.Pagamento ...</source>
        <translation>No puede hacer más pagos, ha superado el nº de documentos por aviso de pago ...</translation>
    </message>
    <message>
        <source>O valor não pode ser negativo ... &lt;Enter&gt;</source>
        <translation>El valor no puede ser negativo ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O Valor do Pagamento não pode ser =(0) ...</source>
        <translation>El valor del pago no puede ser =(0) ...</translation>
    </message>
    <message>
        <source>O Valor do Pagamento não pode ser = 0 </source>
        <translation>El valor del pago no puede ser = 0 </translation>
    </message>
    <message>
        <source>O Documento já não tem valor em aberto ... &lt;Enter&gt;</source>
        <translation>El documento ya no tiene valor pendiente ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Não pode ultrapassar o Valor da Liquidação ... &lt;ENTER&gt; </source>
        <translation>No puede superar el valor de la liquidación ... &lt;ENTER&gt; </translation>
    </message>
    <message>
        <source>O Documento %1 %2 foi alterado ou liquidado noutro posto. Nada foi gravado ... &lt;Enter&gt;</source>
        <translation>El documento %1 %2 fue modificado o liquidado en otro puesto. No se grabó nada ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>SettlementNumbering</name>
    <message>
        <source>Nº de Recibo inválido !!!</source>
        <translation>¡¡¡ Nº de recibo inválido !!!</translation>
    </message>
    <message>
        <source>Nº de Aviso de Pagamento inválido !!!</source>
        <translation>¡¡¡ Nº de aviso de pago inválido !!!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número válido ... &lt;Enter&gt;</source>
        <translation>&apos;%1&apos; no es un número válido ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O Recibo nº %1 Já existe !!!</source>
        <translation>¡¡¡ El recibo nº %1 ya existe !!!</translation>
    </message>
    <message>
        <source>O Aviso de Pagamento nº %1 Já existe !!!</source>
        <translation>¡¡¡ El aviso de pago nº %1 ya existe !!!</translation>
    </message>
    <message>
        <source>Já existe um Documento c/ Data Superior à data que introduziu ...</source>
        <translation>Ya existe un documento con fecha posterior a la que introdujo ...</translation>
    </message>
    <message>
        <source>Já existe um Documento c/ Número Superior e Data Inferior à data que introduziu --&gt; %1 ...</source>
        <translation>Ya existe un documento con número superior y fecha anterior a la que introdujo --&gt; %1 ...</translation>
    </message>
</context>
</TS>
