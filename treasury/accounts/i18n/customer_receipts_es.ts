<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CustomerReceipts</name>
    <message>
        <source>Cliente Inexistente ...</source>
        <translation>Cliente inexistente ...</translation>
    </message>
    <message>
        <source>Cliente não tem C/ Corrente ...</source>
        <translation>El cliente no tiene cuenta corriente ...</translation>
    </message>
    <message>
        <source>DIGITE DE [1] a [999]</source>
        <translation>DIGITE DE [1] a [999]</translation>
    </message>
    <message>
        <source>CÓDIGO DE MOVIMENTO INEXISTENTE ... &lt;ENTER&gt;</source>
        <translation>CÓDIGO DE MOVIMIENTO INEXISTENTE ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>TIPO DE DOCUMENTO DE LIQUIDAÇÃO MAL PARAMETRIZADO... &lt;ENTER&gt;</source>
        <translation>TIPO DE DOCUMENTO DE LIQUIDACIÓN MAL CONFIGURADO... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Tipo de Movimento de Tesouraria Inexistente : %1 Veja a Parametrização de Documentos de Liquidação !!</source>
        <translation>Tipo de movimiento de tesorería inexistente : %1 ¡¡ Revise la configuración de los documentos de liquidación !!</translation>
    </message>
    <message>
        <source>Insira até 10 Caracteres ...</source>
        <translation>Introduzca hasta 10 caracteres ...</translation>
    </message>
    <message>
        <source>O Valor da Liquidação não pode ser =(0) ...</source>
        <translation>El valor de la liquidación no puede ser =(0) ...</translation>
    </message>
    <message>
        <source>Indique o Banco da Operação ...</source>
        <translation>Indique el banco de la operación ...</translation>
    </message>
    <message>
        <source>Banco Inexistente ... &lt;Enter&gt; </source>
        <translation>Banco inexistente ... &lt;Enter&gt; </translation>
    </message>
    <message>
        <source>O Movimento não vai ser executado, Conta Banco ou Caixa Inex</source>
        <translation>El movimiento no se va a ejecutar, cuenta de banco o caja inexistente</translation>
    </message>
    <message>
        <source>Não pode ultrapassar o Valor da Liquidação ... &lt;ENTER&gt; </source>
        <translation>No puede superar el valor de la liquidación ... &lt;ENTER&gt; </translation>
    </message>
    <message>
        <source>Não pode terminar sem efectuar recebimentos ...</source>
        <translation>No puede terminar sin efectuar los cobros ...</translation>
    </message>
    <message>
        <source>O Recibo nº %1 já não está reservado: foi fechado ou eliminado noutro posto.</source>
        <translation>El recibo nº %1 ya no está reservado: fue cerrado o eliminado en otro puesto.</translation>
    </message>
    <message>
        <source>NÃO FOI PARAMETRIZADO O TIPO DE DOCUMENTO PARA ADIANTAMENTOS</source>
        <translation>NO SE HA CONFIGURADO EL TIPO DE DOCUMENTO PARA ANTICIPOS</translation>
    </message>
    <message>
        <source>Já existe um Adiantamento nº %1 deste Cliente ... &lt;Enter&gt;</source>
        <translation>Ya existe un anticipo nº %1 de este cliente ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O talão de depósito não foi actualizado ... &lt;Enter&gt;</source>
        <translation>El talón de depósito no se actualizó ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O Movimento não vai ser executado ... &lt;Enter&gt;</source>
        <translation>El movimiento no se va a ejecutar ... &lt;Enter&gt;</translation>
    </message>
</context>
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
    <name>ReceiptDeletion</name>
    <message>
        <source>O Recibo nº %1 já não existe ...</source>
        <translation>El recibo nº %1 ya no existe ...</translation>
    </message>
    <message>
        <source>Os Recibos de Adiantamento não se eliminam aqui ...</source>
        <translation>Los recibos de anticipo no se eliminan aquí ...</translation>
    </message>
    <message>
        <source>O Adiantamento deste Recibo já foi utilizado noutro Recibo, não pode eliminá-lo ...</source>
        <translation>El anticipo de este recibo ya se utilizó en otro recibo, no puede eliminarlo ...</translation>
    </message>
    <message>
        <source>Tipo de Documento Eliminado, Documento: </source>
        <translation>Tipo de documento eliminado, documento: </translation>
    </message>
    <message>
        <source>Registo sem Cond. Pagamento, Documento: </source>
        <translation>Registro sin condición de pago, documento: </translation>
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
