<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CustomerReceipts</name>
    <message>
        <source>Insira até 15 Caracteres ...</source>
        <translation>Introduzca hasta 15 caracteres ...</translation>
    </message>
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
    <message>
        <source>O Pagamento foi reduzido ao valor em aberto do Documento: %1</source>
        <translation>El pago se redujo al importe pendiente del documento: %1</translation>
    </message>
</context>
<context>
    <name>ReceiptDeletion</name>
    <message>
        <source>O Recibo nº %1 já não existe ...</source>
        <translation>El recibo nº %1 ya no existe ...</translation>
    </message>
    <message>
        <source>O Recibo nº %1 foi alterado ou substituído noutro posto de trabalho: não foi eliminado. Veja a lista de novo ...</source>
        <translation>El recibo nº %1 fue modificado o sustituido en otro puesto de trabajo: no se ha eliminado. Vea la lista de nuevo ...</translation>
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
<context>
    <name>CustomerReceiptsScreen</name>
    <message>
        <source>Tecla &lt;Ins&gt; Procura Simples, &lt;Ctrl+Ins&gt; Procura Alfabética</source>
        <translation>Tecla &lt;Ins&gt; Búsqueda Simple, &lt;Ctrl+Ins&gt; Búsqueda Alfabética</translation>
    </message>
    <message>
        <source>Tecla &lt;Ins&gt; Procurar Tabela</source>
        <translation>Tecla &lt;Ins&gt; Buscar Tabla</translation>
    </message>
    <message>
        <source>Data : </source>
        <translation>Fecha : </translation>
    </message>
    <message>
        <source>Recibo Nº : </source>
        <translation>Recibo Nº : </translation>
    </message>
    <message>
        <source>Cliente Nrº : </source>
        <translation>Cliente Nº : </translation>
    </message>
    <message>
        <source> Valor  : </source>
        <translation> Valor  : </translation>
    </message>
    <message>
        <source> Desconto  : </source>
        <translation> Descuento  : </translation>
    </message>
    <message>
        <source>Por Liquidar : </source>
        <translation>Por Liquidar : </translation>
    </message>
    <message>
        <source>Tecla &lt;Insert&gt;, efectuar pagamento</source>
        <translation>Tecla &lt;Insert&gt;, efectuar pago</translation>
    </message>
    <message>
        <source>TD</source>
        <translation>TD</translation>
    </message>
    <message>
        <source>Doc.Nº</source>
        <translation>Doc.Nº</translation>
    </message>
    <message>
        <source>Dat.Emi.</source>
        <translation>F.Emi.</translation>
    </message>
    <message>
        <source>Dat.Venc.</source>
        <translation>F.Venc.</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Documentos Liquidação</source>
        <translation>Documentos Liquidación</translation>
    </message>
    <message>
        <source>Anular Recebimento</source>
        <translation>Anular Cobro</translation>
    </message>
    <message>
        <source>Parâmetros gerais da Tesouraria não estão definidos ...</source>
        <translation>Los parámetros generales de tesorería no están definidos ...</translation>
    </message>
    <message>
        <source>Parâmetros gerais da Facturação não estão definidos ...</source>
        <translation>Los parámetros generales de facturación no están definidos ...</translation>
    </message>
    <message>
        <source>Parâmetros gerais de tesouraria Inexistente</source>
        <translation>Parámetros generales de tesorería inexistentes</translation>
    </message>
    <message>
        <source>Digite a data do Recibo ...</source>
        <translation>Introduzca la fecha del recibo ...</translation>
    </message>
    <message>
        <source>Cliente Inexistente ...</source>
        <translation>Cliente inexistente ...</translation>
    </message>
    <message>
        <source>Cliente não tem C/ Corrente ...</source>
        <translation>El cliente no tiene cuenta corriente ...</translation>
    </message>
    <message>
        <source>Data inválida ...</source>
        <translation>Fecha inválida ...</translation>
    </message>
    <message>
        <source>Se desejar Adicionar a um talão de Depósito, Digite um Nº </source>
        <translation>Si desea añadirlo a un talón de depósito, introduzca un nº </translation>
    </message>
    <message>
        <source>DIGITE DE [1] a [999]</source>
        <translation>DIGITE DE [1] a [999]</translation>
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
        <source>Condição de Pagamento Eliminada : %1 Actualize a Tabela ...</source>
        <translation>Condición de pago eliminada : %1 Actualice la tabla ...</translation>
    </message>
    <message>
        <source>Desconto Inválido !! Deseja Continuar ?</source>
        <translation>¡¡ Descuento inválido !! ¿ Desea continuar ?</translation>
    </message>
    <message>
        <source>C/Corrente Totalmente Liquidada !! Deseja Registar Adiantamento ?</source>
        <translation>¡¡ Cuenta corriente totalmente liquidada !! ¿ Desea registrar un anticipo ?</translation>
    </message>
    <message>
        <source>Todos os Pagamentos Registados serão anulados</source>
        <translation>Todos los pagos registrados serán anulados</translation>
    </message>
    <message>
        <source>Liquidação Efectuada !!</source>
        <translation>¡¡ Liquidación efectuada !!</translation>
    </message>
    <message>
        <source>Não pode terminar sem efectuar todos os Recebimentos ...</source>
        <translation>No puede terminar sin efectuar todos los cobros ...</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Búsqueda Alfabética</translation>
    </message>
    <message>
        <source>CÓDIGO</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>PAÍS</source>
        <translation>PAÍS</translation>
    </message>
    <message>
        <source>Procura Simples</source>
        <translation>Búsqueda Simple</translation>
    </message>
    <message>
        <source>SIGLA</source>
        <translation>SIGLA</translation>
    </message>
    <message>
        <source>Para pagar um documento: tecla &lt;Insert&gt; ou duplo clique na sua linha</source>
        <translation>Para pagar un documento: tecla &lt;Insert&gt; o doble clic en su línea</translation>
    </message>
</context>
<context>
    <name>ReceiptDeletionScreen</name>
    <message>
        <source>Recibo Nº</source>
        <translation>Recibo Nº</translation>
    </message>
    <message>
        <source>Data Emis.</source>
        <translation>F.Emisión</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Nome do Cliente</source>
        <translation>Nombre del Cliente</translation>
    </message>
    <message>
        <source>Total Recibo</source>
        <translation>Total Recibo</translation>
    </message>
    <message>
        <source>Data Dep.</source>
        <translation>F.Dep.</translation>
    </message>
    <message>
        <source>Nº Depósito</source>
        <translation>Nº Depósito</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Doc.Nº (Tesour)</source>
        <translation>Doc.Nº (Tesor.)</translation>
    </message>
    <message>
        <source>Primeiro Registo</source>
        <translation>Primer Registro</translation>
    </message>
    <message>
        <source>Registo Anterior</source>
        <translation>Registro Anterior</translation>
    </message>
    <message>
        <source>Próximo Registo</source>
        <translation>Registro Siguiente</translation>
    </message>
    <message>
        <source>Último Registo</source>
        <translation>Último Registro</translation>
    </message>
    <message>
        <source>&amp;Eliminar</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Eliminação de Recibos</source>
        <translation>Eliminación de Recibos</translation>
    </message>
    <message>
        <source>Parâmetros Gerais &lt;Facturação&gt;, não definidos ...</source>
        <translation>Parámetros generales &lt;Facturación&gt; no definidos ...</translation>
    </message>
    <message>
        <source>Parâmetros Gerais de &lt;Tesouraria&gt; Inexistentes ...</source>
        <translation>Parámetros generales de &lt;Tesorería&gt; inexistentes ...</translation>
    </message>
    <message>
        <source>Eliminação do Recibo !!! Confirma ?</source>
        <translation>¡¡¡ Eliminación del recibo !!! ¿ Confirma ?</translation>
    </message>
</context>
<context>
    <name>LineEntries</name>
    <message>
        <source>O valor digitado não é válido ...</source>
        <translation>El valor digitado no es válido ...</translation>
    </message>
    <message>
        <source>O Valor do Pagamento não pode ser =(0) ...</source>
        <translation>El valor del pago no puede ser =(0) ...</translation>
    </message>
    <message>
        <source>O Valor do Pagamento não pode ser = 0 </source>
        <translation>El Valor del Pago no puede ser = 0 </translation>
    </message>
</context>
</TS>
