<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>Receipts</name>
    <message>
        <source>O Recibo nº %1 está a ser introduzido noutro posto: só pode ser eliminado depois de terminado ou cancelado lá ... &lt;Enter&gt;</source>
        <translation>El Recibo nº %1 se está introduciendo en otro puesto: solo puede eliminarse después de terminado o cancelado allí ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O valor tem de ser superior a zero ... &lt;Enter&gt;</source>
        <translation>El valor tiene que ser superior a cero ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Não pode ultrapassar o Valor da Liquidação ... &lt;ENTER&gt; </source>
        <translation>No puede sobrepasar el Valor de la Liquidación ... &lt;ENTER&gt; </translation>
    </message>
    <message>
        <source>O Valor da Liquidação não pode ser =(0) ...</source>
        <translation>El Valor de la Liquidación no puede ser =(0) ...</translation>
    </message>
    <message>
        <source>O Recibo nº %1 já não existe: foi eliminado noutro posto.</source>
        <translation>El Recibo nº %1 ya no existe: fue eliminado en otro puesto.</translation>
    </message>
    <message>
        <source>O Recibo nº %1 Já existe !!!</source>
        <translation>El Recibo nº %1 Ya existe !!!</translation>
    </message>
    <message>
        <source>SOCIO INEXISTENTE !!</source>
        <translation>SOCIO INEXISTENTE !!</translation>
    </message>
    <message>
        <source>Indique o Banco da Operação ...</source>
        <translation>Indique el Banco de la Operación ...</translation>
    </message>
    <message>
        <source>BANCO INEXISTENTE !!! ... &lt;ENTER&gt; </source>
        <translation>BANCO INEXISTENTE !!! ... &lt;ENTER&gt; </translation>
    </message>
    <message>
        <source>O Recibo nº %1 já não existe ...</source>
        <translation>El Recibo nº %1 ya no existe ...</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::MemberReceiptsScreen</name>
    <message>
        <source>Sócio Nrº : </source>
        <translation>Socio Nº : </translation>
    </message>
    <message>
        <source>Recibo Nº : </source>
        <translation>Recibo Nº : </translation>
    </message>
    <message>
        <source>Data Depósito : </source>
        <translation>Fecha Depósito : </translation>
    </message>
    <message>
        <source> Valor</source>
        <translation> Valor</translation>
    </message>
    <message>
        <source>Por Liquidar</source>
        <translation>Por Liquidar</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Dat.Emi.</source>
        <translation>Fec.Emi.</translation>
    </message>
    <message>
        <source>Dat.Venc.</source>
        <translation>Fec.Venc.</translation>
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
        <source>Nr.Dias</source>
        <translation>Nº Días</translation>
    </message>
    <message>
        <source>Mais informações do Sócio</source>
        <translation>Más información del Socio</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>PARAMETROS GERAIS (FACTURAÇÃO) NÃO ESTÃO DEFINIDOS !!!</source>
        <translation>PARÁMETROS GENERALES (FACTURACIÓN) NO ESTÁN DEFINIDOS !!!</translation>
    </message>
    <message>
        <source>Digite a data do Recibo ...</source>
        <translation>Digite la fecha del Recibo ...</translation>
    </message>
    <message>
        <source>SOCIO INEXISTENTE !!</source>
        <translation>SOCIO INEXISTENTE !!</translation>
    </message>
    <message>
        <source>Sócio não tem C/Corrente ...</source>
        <translation>El Socio no tiene C/Corriente ...</translation>
    </message>
    <message>
        <source>Nº de Recibo inválido !!!</source>
        <translation>Nº de Recibo inválido !!!</translation>
    </message>
    <message>
        <source>DIGITE DE [1] a [200]</source>
        <translation>DIGITE DE [1] a [200]</translation>
    </message>
    <message>
        <source>CÓDIGO DE MOVIMENTO INEXISTENTE ... &lt;ENTER&gt;</source>
        <translation>CÓDIGO DE MOVIMIENTO INEXISTENTE ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>TIPO DE DOCUMENTO DE LIQUIDAÇÃO MAL PARAMETRIZADO... &lt;ENTER&gt;</source>
        <translation>TIPO DE DOCUMENTO DE LIQUIDACIÓN MAL PARAMETRIZADO... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Tipo de Movimento de Tesouraria Inexistente : %1 Veja a Parametrização de Documentos de Liquidação !!</source>
        <translation>Tipo de Movimiento de Tesorería Inexistente : %1 Vea la Parametrización de Documentos de Liquidación !!</translation>
    </message>
    <message>
        <source>Insira até 10 Caracteres ...</source>
        <translation>Inserte hasta 10 Caracteres ...</translation>
    </message>
    <message>
        <source>Data inválida ...</source>
        <translation>Fecha inválida ...</translation>
    </message>
    <message>
        <source>O Valor da Liquidação não pode ser =(0) ...</source>
        <translation>El Valor de la Liquidación no puede ser =(0) ...</translation>
    </message>
    <message>
        <source>Indique o Banco da Operação ...</source>
        <translation>Indique el Banco de la Operación ...</translation>
    </message>
    <message>
        <source>BANCO INEXISTENTE !!! ... &lt;ENTER&gt; </source>
        <translation>BANCO INEXISTENTE !!! ... &lt;ENTER&gt; </translation>
    </message>
    <message>
        <source>Se desejar Adicionar a um talão de Depósito, Digite um Nº </source>
        <translation>Si desea Añadir a un talón de Depósito, Digite un Nº </translation>
    </message>
    <message>
        <source>C/Corrente Totalmente Liquidada !! Deseja Registar Adiantamento ?</source>
        <translation>C/Corriente Totalmente Liquidada !! ¿Desea Registrar Anticipo ?</translation>
    </message>
    <message>
        <source>Todos os Pagamentos Registados serão anulados</source>
        <translation>Todos los Pagos Registrados serán anulados</translation>
    </message>
    <message>
        <source>Liquidação Efectuada !!</source>
        <translation>Liquidación Efectuada !!</translation>
    </message>
    <message>
        <source>NÃO PODE TERMINAR SEM EFECTUAR TODOS OS PAGAMENTOS</source>
        <translation>NO PUEDE TERMINAR SIN EFECTUAR TODOS LOS PAGOS</translation>
    </message>
    <message>
        <source>SAÍDA DE DOCUMENTO INVÁLIDA!! FAÇA &lt;TERMINAR&gt;, &lt;CANCELAR&gt;, OU &lt;ANULAR&gt;</source>
        <translation>SALIDA DE DOCUMENTO INVÁLIDA!! HAGA &lt;TERMINAR&gt;, &lt;CANCELAR&gt;, O &lt;ANULAR&gt;</translation>
    </message>
    <message>
        <source>Procura Simples</source>
        <translation>Búsqueda Simple</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Búsqueda Alfabética</translation>
    </message>
    <message>
        <source>Sócio Nº</source>
        <translation>Socio Nº</translation>
    </message>
    <message>
        <source>Nome do Sócio</source>
        <translation>Nombre del Socio</translation>
    </message>
    <message>
        <source>A Pagar</source>
        <translation>A Pagar</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::MemberReceiptDeletionScreen</name>
    <message>
        <source>Do Sócio Nº : </source>
        <translation>Del Socio Nº : </translation>
    </message>
    <message>
        <source>Ao Sócio Nº : </source>
        <translation>Al Socio Nº : </translation>
    </message>
    <message>
        <source>Da Data : </source>
        <translation>De la Fecha : </translation>
    </message>
    <message>
        <source>À Data : </source>
        <translation>A la Fecha : </translation>
    </message>
    <message>
        <source>Recibo Nº</source>
        <translation>Recibo Nº</translation>
    </message>
    <message>
        <source>Data Emis.</source>
        <translation>Fecha Emis.</translation>
    </message>
    <message>
        <source>Sócio Nº</source>
        <translation>Socio Nº</translation>
    </message>
    <message>
        <source>Nome do Sócio</source>
        <translation>Nombre del Socio</translation>
    </message>
    <message>
        <source>Total Recibo</source>
        <translation>Total Recibo</translation>
    </message>
    <message>
        <source>Data Dep.</source>
        <translation>Fecha Dep.</translation>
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
        <source>Parâmetros gerais de Gestão Comercial Inexistentes ...</source>
        <translation>Parámetros generales de Gestión Comercial Inexistentes ...</translation>
    </message>
    <message>
        <source>Limite de Sócios Inválido ...</source>
        <translation>Límite de Socios Inválido ...</translation>
    </message>
    <message>
        <source>Limite de datas inválido ...</source>
        <translation>Límite de fechas inválido ...</translation>
    </message>
</context>
</TS>
