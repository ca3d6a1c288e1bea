<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CurrentAccountParameters</name>
    <message>
        <source>PARAMETROS GERAIS (C/CORRENTES), NÃO ESTÃO DEFINIDOS !!!</source>
        <translation>PARÁMETROS GENERALES (C/CORRIENTES) NO ESTÁN DEFINIDOS !!!</translation>
    </message>
</context>
<context>
    <name>NewYearOpening</name>
    <message>
        <source>Parâmetros Gerais Clientes ano </source>
        <translation>Parámetros Generales Clientes año </translation>
    </message>
    <message>
        <source> inexistentes ...</source>
        <translation> inexistentes ...</translation>
    </message>
    <message>
        <source>Parâmetros Gerais Fornecedores ano </source>
        <translation>Parámetros Generales Proveedores año </translation>
    </message>
    <message>
        <source>Parâmetros Gerais Clientes já Existem !!! Deseja Reescrever ?</source>
        <translation>Parámetros Generales Clientes ya Existen !!! ¿Desea Reescribir ?</translation>
    </message>
    <message>
        <source>Parâmetros Gerais Fornecedores já Existem !!! Deseja Reescrever ?</source>
        <translation>Parámetros Generales Proveedores ya Existen !!! ¿Desea Reescribir ?</translation>
    </message>
</context>
<context>
    <name>SupplierDocumentTypes</name>
    <message>
        <source>Documentos de C/Corrente, Fornecedores</source>
        <translation>Documentos de C/Corriente, Proveedores</translation>
    </message>
    <message>
        <source>Número : </source>
        <translation>Número : </translation>
    </message>
    <message>
        <source>Digite de (1...999) ...</source>
        <translation>Escriba de (1...999) ...</translation>
    </message>
    <message>
        <source>Código do movimento já existe ... &lt;ENTER&gt;</source>
        <translation>El código del movimiento ya existe ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Descrição : </source>
        <translation>Descripción : </translation>
    </message>
    <message>
        <source>A Drsignação do movimento deverá ser preenchida ...</source>
        <translation>La designación del movimiento debe rellenarse ...</translation>
    </message>
    <message>
        <source>Sigla : </source>
        <translation>Sigla : </translation>
    </message>
    <message>
        <source>A Sigla do movimento deverá ser preenchida ...</source>
        <translation>La sigla del movimiento debe rellenarse ...</translation>
    </message>
    <message>
        <source>Tipo de Movimento :  </source>
        <translation>Tipo de Movimiento :  </translation>
    </message>
    <message>
        <source>Digite (D,C,P) ... &lt;ENTER&gt;</source>
        <translation>Escriba (D,C,P) ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>D Débito, C Crédito, P Previsão Tesouraria </source>
        <translation>D Débito, C Crédito, P Previsión Tesorería </translation>
    </message>
    <message>
        <source>Afecta Vencimento :  </source>
        <translation>Afecta Vencimiento :  </translation>
    </message>
    <message>
        <source>Digite (S...N) ... &lt;ENTER&gt;</source>
        <translation>Escriba (S...N) ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Afecta Desconto : </source>
        <translation>Afecta Descuento : </translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>D/C</source>
        <translation>D/C</translation>
    </message>
    <message>
        <source>Dat.Venc</source>
        <translation>Fch.Venc</translation>
    </message>
    <message>
        <source>Desc.</source>
        <translation>Desc.</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Designación</translation>
    </message>
    <message>
        <source>Tipo de Movimento</source>
        <translation>Tipo de Movimiento</translation>
    </message>
    <message>
        <source>Afecta Vencimento?</source>
        <translation>¿Afecta Vencimiento?</translation>
    </message>
    <message>
        <source>Afecta Desconto? </source>
        <translation>¿Afecta Descuento? </translation>
    </message>
    <message>
        <source>Tipo de Movimento : (D)ébito - (C)rédito</source>
        <translation>Tipo de Movimiento : (D)ébito - (C)rédito</translation>
    </message>
    <message>
        <source>Afecta Data de Vencimento do Documento</source>
        <translation>Afecta la Fecha de Vencimiento del Documento</translation>
    </message>
    <message>
        <source>Cálcula Desconto (S/N)</source>
        <translation>Calcula Descuento (S/N)</translation>
    </message>
</context>
<context>
    <name>rz::treasury::accounts::NewYearScreen</name>
    <message>
        <source>Abertura Tabelas Novo Ano</source>
        <translation>Apertura Tablas Año Nuevo</translation>
    </message>
    <message>
        <source>Abertura Ano : </source>
        <translation>Apertura Año : </translation>
    </message>
    <message>
        <source>&amp;Iniciar</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Iniciar Processamento</source>
        <translation>Iniciar Procesamiento</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
</context>
<context>
    <name>rz::treasury::accounts::ParameterScreen</name>
    <message>
        <source>Parâmetros Gerais</source>
        <translation>Parámetros Generales</translation>
    </message>
    <message>
        <source>Integração : </source>
        <translation>Integración : </translation>
    </message>
    <message>
        <source>Facturação ?</source>
        <translation>Facturación ?</translation>
    </message>
    <message>
        <source>Facturas : </source>
        <translation>Facturas : </translation>
    </message>
    <message>
        <source>Código de Movimentos Inexistente ... &lt;ENTER&gt;</source>
        <translation>Código de Movimientos Inexistente ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Nota de Crédito : </source>
        <translation>Nota de Crédito : </translation>
    </message>
    <message>
        <source>Aviso a Débito : </source>
        <translation>Aviso de Débito : </translation>
    </message>
    <message>
        <source>Aviso a Crédito : </source>
        <translation>Aviso de Crédito : </translation>
    </message>
    <message>
        <source>Notas Lançamento : </source>
        <translation>Notas de Asiento : </translation>
    </message>
    <message>
        <source>Adiantamentos :</source>
        <translation>Anticipos :</translation>
    </message>
    <message>
        <source>Previsões de Tesouraria : </source>
        <translation>Previsiones de Tesorería : </translation>
    </message>
    <message>
        <source>Código de Movimento Inexistente ... &lt;ENTER&gt;</source>
        <translation>Código de Movimiento Inexistente ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Cod.Desc. &quot;V/Factura&quot;  : </source>
        <translation>Cód. &quot;S/Factura&quot;  : </translation>
    </message>
    <message>
        <source>Adiantamentos : </source>
        <translation>Anticipos : </translation>
    </message>
    <message>
        <source>CÓDIGO DE MOVIMENTO INEXISTENTE ... &lt;ENTER&gt;</source>
        <translation>CÓDIGO DE MOVIMIENTO INEXISTENTE ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Notas de Lançamento : </source>
        <translation>Notas de Asiento : </translation>
    </message>
    <message>
        <source>Notas de Débito : </source>
        <translation>Notas de Débito : </translation>
    </message>
    <message>
        <source>Notas de Crédito : </source>
        <translation>Notas de Crédito : </translation>
    </message>
    <message>
        <source>Recibos</source>
        <translation>Recibos</translation>
    </message>
    <message>
        <source>Avisos de Pagamento</source>
        <translation>Avisos de Pago</translation>
    </message>
    <message>
        <source>Descrição das Vias</source>
        <translation>Descripción de las Copias</translation>
    </message>
    <message>
        <source>Recibos à Cobrança</source>
        <translation>Recibos al Cobro</translation>
    </message>
    <message>
        <source>Tipo Impressão : </source>
        <translation>Tipo Impresión : </translation>
    </message>
    <message>
        <source>Últ. Actualiz. Saldos : </source>
        <translation>Últ. Actualiz. Saldos : </translation>
    </message>
    <message>
        <source>Nº Dias Intervalo : </source>
        <translation>Nº Días Intervalo : </translation>
    </message>
    <message>
        <source>Tipo de Impressão : </source>
        <translation>Tipo de Impresión : </translation>
    </message>
    <message>
        <source>Últ. Actualização de Saldos : </source>
        <translation>Última Actualización de Saldos : </translation>
    </message>
    <message>
        <source>NºDias Intervalo : </source>
        <translation>NºDías Intervalo : </translation>
    </message>
    <message>
        <source>Margem Esquerda : </source>
        <translation>Margen Izquierdo : </translation>
    </message>
    <message>
        <source>Margem do Topo  : </source>
        <translation>Margen Superior  : </translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <source>Nº Facturas por Pagamento : </source>
        <translation>Nº Facturas por Pago : </translation>
    </message>
    <message>
        <source>se 0 = a sem limite</source>
        <translation>si 0 = sin límite</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Parâmetros Gerais do ano %1 inexistentes: sem autorização para os criar ...</source>
        <translation>Parámetros Generales del año %1 inexistentes: sin autorización para crearlos ...</translation>
    </message>
    <message>
        <source>Data Inválida ...</source>
        <translation>Fecha Inválida ...</translation>
    </message>
    <message>
        <source>Data da última actualização de Saldos inválida ...</source>
        <translation>Fecha de la última actualización de Saldos inválida ...</translation>
    </message>
    <message>
        <source>Data da última actualização de saldos inválida ...</source>
        <translation>Fecha de la última actualización de saldos inválida ...</translation>
    </message>
    <message>
        <source>Digite de (1...999)</source>
        <translation>Escriba de (1...999)</translation>
    </message>
    <message>
        <source>Digite (S..N) ... </source>
        <translation>Escriba (S..N) ... </translation>
    </message>
    <message>
        <source>Seleccione</source>
        <translation>Seleccione</translation>
    </message>
    <message>
        <source>Nrº</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>DESIGNAÇÃO</source>
        <translation>DESIGNACIÓN</translation>
    </message>
</context>
</TS>
