<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>BatchIssue</name>
    <message>
        <source>LIMITE INVÁLIDO</source>
        <translation>LÍMITE INVÁLIDO</translation>
    </message>
    <message>
        <source>LIMITE DE DATAS INVÁLIDO</source>
        <translation>LÍMITE DE FECHAS INVÁLIDO</translation>
    </message>
</context>
<context>
    <name>NewYearParameters</name>
    <message>
        <source>Parâmetros Gerais já Existem !!! Deseja Reescrever ?</source>
        <translation>Los Parámetros Generales ya existen !!! ¿Desea reescribirlos ?</translation>
    </message>
    <message>
        <source>Parâmetros Gerais Inexistentes !!!</source>
        <translation>Parámetros Generales inexistentes !!!</translation>
    </message>
</context>
<context>
    <name>NoticeForm</name>
    <message>
        <source>EMISSÃO DO DOCUMENTO !!! Confirma ?</source>
        <translation>EMISIÓN DEL DOCUMENTO !!! ¿Confirma ?</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Nº de %1 inválido !!!</source>
        <translation>Nº de %1 inválido !!!</translation>
    </message>
    <message>
        <source> Já existe - CANCELADO!!!</source>
        <translation> ya existe - ANULADO!!!</translation>
    </message>
    <message>
        <source> Já existe - DOCUMENTO AO ESTRANGEIRO!!!</source>
        <translation> ya existe - DOCUMENTO AL EXTRANJERO!!!</translation>
    </message>
    <message>
        <source> Já existe !!!</source>
        <translation> ya existe !!!</translation>
    </message>
    <message>
        <source>Não foi possível reservar um número livre.</source>
        <translation>No fue posible reservar un número libre.</translation>
    </message>
    <message>
        <source>DOCUMENTO INVÁLIDO</source>
        <translation>DOCUMENTO INVÁLIDO</translation>
    </message>
    <message>
        <source>AINDA NÃO PODE FECHAR O DOCUMENTO (Valor = 0)</source>
        <translation>AÚN NO PUEDE CERRAR EL DOCUMENTO (Valor = 0)</translation>
    </message>
    <message>
        <source>PROBLEMAS COM ACTUALIZAÇÃO DE C/CORRENTE !!!</source>
        <translation>PROBLEMAS AL ACTUALIZAR LA C/CORRIENTE !!!</translation>
    </message>
    <message>
        <source>TIPO DE DOCUMENTO C/CORRENTE NÃO PARAMETRIZADO !!!</source>
        <translation>TIPO DE DOCUMENTO C/CORRIENTE NO PARAMETRIZADO !!!</translation>
    </message>
    <message>
        <source>NÃO PODE ALTERAR ESTE DOCUMENTO!!! ACTUALIZADO NA TESOURARIA</source>
        <translation>NO PUEDE MODIFICAR ESTE DOCUMENTO!!! ACTUALIZADO EN TESORERÍA</translation>
    </message>
    <message>
        <source>JÁ FORAM EFECTUADOS PAGAMENTOS S/ ESTE DOCUMENTO !!!</source>
        <translation>YA SE EFECTUARON PAGOS SOBRE ESTE DOCUMENTO !!!</translation>
    </message>
    <message>
        <source>Utilizador sem série de documentos definida !!!</source>
        <translation>Usuario sin serie de documentos definida !!!</translation>
    </message>
    <message>
        <source>O documento foi fechado, mas não foi lançado na conta corrente do cliente: o &quot;Módulo de C/Correntes&quot; não está activo nos Parâmetros Gerais da Gestão Comercial (&quot;T - Tabelas&quot;, &quot;A - Parâmetros Gerais&quot;).</source>
        <translation>El documento se ha cerrado, pero no se ha anotado en la cuenta corriente del cliente: el &quot;Módulo de C/Corrientes&quot; no está activo en los Parámetros Generales de la Gestión Comercial (&quot;T - Tabelas&quot;, &quot;A - Parâmetros Gerais&quot;).</translation>
    </message>
    <message>
        <source>O documento foi fechado, mas não foi lançado na conta corrente do cliente: os &quot;Dias p/ Lanç. Avisos em C/Corrente&quot; dos Parâmetros Gerais da Gestão Comercial (&quot;T - Tabelas&quot;, &quot;A - Parâmetros Gerais&quot;) são 0.
Preencha-os e feche o documento de novo para o lançar.</source>
        <translation>El documento se ha cerrado, pero no se ha anotado en la cuenta corriente del cliente: los &quot;Días p/ Anotar Avisos en C/Corriente&quot; de los Parámetros Generales de la Gestión Comercial (&quot;T - Tabelas&quot;, &quot;A - Parâmetros Gerais&quot;) son 0.
Rellénelos y cierre el documento de nuevo para anotarlo.</translation>
    </message>
    <message>
        <source>Valor Inválido ...</source>
        <translation>Valor Inválido ...</translation>
    </message>
    <message>
        <source>Taxa de I.V.A., Inválida ...</source>
        <translation>Tasa de I.V.A. Inválida ...</translation>
    </message>
    <message>
        <source>Data Inválida ...</source>
        <translation>Fecha Inválida ...</translation>
    </message>
</context>
<context>
    <name>SalesDocumentForm</name>
    <message>
        <source>Emissão Facturação Nacional</source>
        <translation>Emisión Facturación Nacional</translation>
    </message>
    <message>
        <source>Emissão de Avisos de Lançamento</source>
        <translation>Emisión de Avisos de Lanzamiento</translation>
    </message>
    <message>
        <source>Cond. Pagamento : </source>
        <translation>Cond. Pago : </translation>
    </message>
    <message>
        <source>Hora Saída : </source>
        <translation>Hora Salida : </translation>
    </message>
    <message>
        <source>Local de Carga</source>
        <translation>Lugar de Carga</translation>
    </message>
    <message>
        <source>Local de Descarga</source>
        <translation>Lugar de Descarga</translation>
    </message>
    <message>
        <source>Expedição : </source>
        <translation>Expedición : </translation>
    </message>
    <message>
        <source>Viatura : </source>
        <translation>Vehículo : </translation>
    </message>
    <message>
        <source>G.Remessa</source>
        <translation>Albarán</translation>
    </message>
    <message>
        <source>Código Artigo</source>
        <translation>Código Artículo</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Designación</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Preço</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Descto</source>
        <translation>Dto.</translation>
    </message>
    <message>
        <source>Iva %</source>
        <translation>IVA %</translation>
    </message>
    <message>
        <source>Valor Líquido</source>
        <translation>Valor Líquido</translation>
    </message>
    <message>
        <source>ARTIGO</source>
        <translation>ARTÍCULO</translation>
    </message>
    <message>
        <source>DESIGNAÇÃO</source>
        <translation>DESIGNACIÓN</translation>
    </message>
    <message>
        <source>PREÇO</source>
        <translation>PRECIO</translation>
    </message>
    <message>
        <source>IVA %</source>
        <translation>IVA %</translation>
    </message>
    <message>
        <source>VAL.LÍQUIDO</source>
        <translation>VAL.LÍQUIDO</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>Incidência</source>
        <translation>Base Imponible</translation>
    </message>
    <message>
        <source>Valor IVA</source>
        <translation>Importe IVA</translation>
    </message>
    <message>
        <source>Valor Ilíquido</source>
        <translation>Valor Bruto</translation>
    </message>
    <message>
        <source>Valor Líquido : </source>
        <translation>Valor Líquido : </translation>
    </message>
    <message>
        <source>Valor Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Total IVA</source>
        <translation>Total IVA</translation>
    </message>
    <message>
        <source>Valor IVA : </source>
        <translation>Importe IVA : </translation>
    </message>
    <message>
        <source>Total do Documento</source>
        <translation>Total del Documento</translation>
    </message>
    <message>
        <source>Total do Documento : </source>
        <translation>Total del Documento : </translation>
    </message>
    <message>
        <source>Processado por Computador</source>
        <translation>Procesado por Ordenador</translation>
    </message>
    <message>
        <source>A Transportar</source>
        <translation>Suma y Sigue</translation>
    </message>
    <message>
        <source>ERRO NA PARAMETRIZAÇÃO DA VIAS DO DOCUMENTO</source>
        <translation>ERROR EN LA PARAMETRIZACIÓN DE LAS COPIAS DEL DOCUMENTO</translation>
    </message>
    <message>
        <source>Isento</source>
        <translation>Exento</translation>
    </message>
</context>
<context>
    <name>SalesDocumentPrintData</name>
    <message>
        <source>FACTURA</source>
        <translation>FACTURA</translation>
    </message>
    <message>
        <source>V.DINHEIRO</source>
        <translation>V.CONTADO</translation>
    </message>
    <message>
        <source>N/ CRÉDITO</source>
        <translation>N/ CRÉDITO</translation>
    </message>
    <message>
        <source>NOTA DE DÉBITO</source>
        <translation>NOTA DE DÉBITO</translation>
    </message>
    <message>
        <source>NOTA DE CRÉDITO</source>
        <translation>NOTA DE CRÉDITO</translation>
    </message>
    <message>
        <source>Isento</source>
        <translation>Exento</translation>
    </message>
    <message>
        <source>Isento: %1</source>
        <translation>Exento: %1</translation>
    </message>
</context>
<context>
    <name>SalesJournal</name>
    <message>
        <source>FACTURAÇÃO</source>
        <translation>FACTURACIÓN</translation>
    </message>
    <message>
        <source>V.DINHEIRO</source>
        <translation>V.CONTADO</translation>
    </message>
    <message>
        <source>N/CRÉDITO</source>
        <translation>N/CRÉDITO</translation>
    </message>
    <message>
        <source>AV.DÉBITO</source>
        <translation>AV.DÉBITO</translation>
    </message>
    <message>
        <source>AV.CRÉDITO</source>
        <translation>AV.CRÉDITO</translation>
    </message>
    <message>
        <source>Facturas</source>
        <translation>Facturas</translation>
    </message>
    <message>
        <source>Vendas a Dinheiro</source>
        <translation>Ventas al Contado</translation>
    </message>
    <message>
        <source>Notas de Crédito</source>
        <translation>Notas de Crédito</translation>
    </message>
    <message>
        <source>Notas de Débito</source>
        <translation>Notas de Débito</translation>
    </message>
    <message>
        <source>Avisos Lanc. Crédito</source>
        <translation>Avisos Lanz. Crédito</translation>
    </message>
    <message>
        <source>Mercadorias</source>
        <translation>Mercancías</translation>
    </message>
    <message>
        <source>Produtos</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Serviços</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Limite de Clientes Inválido ...</source>
        <translation>Límite de Clientes Inválido ...</translation>
    </message>
    <message>
        <source>Limite de Datas Inválido ...</source>
        <translation>Límite de Fechas Inválido ...</translation>
    </message>
    <message>
        <source>Isento</source>
        <translation>Exento</translation>
    </message>
</context>
<context>
    <name>SalesJournalForm</name>
    <message>
        <source>A preparar as páginas ...</source>
        <translation>Preparando las páginas ...</translation>
    </message>
    <message>
        <source>A ler os documentos ...</source>
        <translation>Leyendo los documentos ...</translation>
    </message>
    <message>
        <source>Anulado</source>
        <translation>Anulado</translation>
    </message>
    <message>
        <source>ANULADO</source>
        <translation>ANULADO</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Líquido</translation>
    </message>
    <message>
        <source>Valor do IVA</source>
        <translation>Importe del IVA</translation>
    </message>
    <message>
        <source>Valor TOTAL</source>
        <translation>Valor TOTAL</translation>
    </message>
    <message>
        <source>ANÁLISE DO IVA</source>
        <translation>ANÁLISIS DEL IVA</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>Incidência</source>
        <translation>Base Imponible</translation>
    </message>
    <message>
        <source>Iva</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Isento</source>
        <translation>Exento</translation>
    </message>
    <message>
        <source>Somas</source>
        <translation>Sumas</translation>
    </message>
    <message>
        <source>CLASSIFICAÇÃO</source>
        <translation>CLASIFICACIÓN</translation>
    </message>
    <message>
        <source>Do Cliente Nº : </source>
        <translation>Del Cliente Nº : </translation>
    </message>
    <message>
        <source>ao Cliente Nº : </source>
        <translation>al Cliente Nº : </translation>
    </message>
    <message>
        <source>Da Data de : </source>
        <translation>De la Fecha : </translation>
    </message>
    <message>
        <source>à Data de : </source>
        <translation>a la Fecha : </translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>TOTAIS</source>
        <translation>TOTALES</translation>
    </message>
    <message>
        <source>Documento Nº</source>
        <translation>Documento Nº</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Cliente Nº</source>
        <translation>Cliente Nº</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Desct.</source>
        <translation>Dto.</translation>
    </message>
    <message>
        <source>Relatório de Vendas</source>
        <translation>Informe de Ventas</translation>
    </message>
    <message>
        <source>DIÁRIO DE VENDAS</source>
        <translation>DIARIO DE VENTAS</translation>
    </message>
    <message>
        <source>Totais Gerais</source>
        <translation>Totales Generales</translation>
    </message>
    <message>
        <source>Vendas Mercado Interno/Externo</source>
        <translation>Ventas Mercado Interno/Externo</translation>
    </message>
    <message>
        <source>Tecla &lt;Insert&gt; e &lt;CTRL Insert&gt; procurar Cliente</source>
        <translation>Tecla &lt;Insert&gt; y &lt;CTRL Insert&gt; buscar Cliente</translation>
    </message>
    <message>
        <source>Limite de Clientes : </source>
        <translation>Límite de Clientes : </translation>
    </message>
    <message>
        <source>Limite Datas : </source>
        <translation>Límite Fechas : </translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Diário de Vendas</source>
        <translation>Diario de Ventas</translation>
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
        <source>Data Emis.</source>
        <translation>Fecha Emis.</translation>
    </message>
    <message>
        <source>Valor Mercadoria</source>
        <translation>Valor Mercancía</translation>
    </message>
    <message>
        <source>Valor IVA</source>
        <translation>Importe IVA</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Limite de Clientes Inválido ...</source>
        <translation>Límite de Clientes Inválido ...</translation>
    </message>
    <message>
        <source>BDE Alias: RUDEZO</source>
        <translation>BDE Alias: RUDEZO</translation>
    </message>
    <message>
        <source>Tabela: </source>
        <translation>Tabla: </translation>
    </message>
    <message>
        <source>CÓDIGO</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NOMBRE</translation>
    </message>
</context>
<context>
    <name>NoticesScreen</name>
    <message>
        <source>Tipo : </source>
        <translation>Tipo : </translation>
    </message>
    <message>
        <source>Doc.Nº : </source>
        <translation>Doc.Nº : </translation>
    </message>
    <message>
        <source>Data : </source>
        <translation>Fecha : </translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Digite [S] ou [N]</source>
        <translation>Teclee [S] o [N]</translation>
    </message>
    <message>
        <source>Isento de IVA : </source>
        <translation>Exento de IVA : </translation>
    </message>
    <message>
        <source>Alienação de Activos ?  : </source>
        <translation>Enajenación de Activos ?  : </translation>
    </message>
    <message>
        <source>(S..N)</source>
        <translation>(S..N)</translation>
    </message>
    <message>
        <source>Tecla &lt;Insert&gt; Inserir Linha</source>
        <translation>Tecla &lt;Insert&gt; Insertar Línea</translation>
    </message>
    <message>
        <source>Artigo :</source>
        <translation>Artículo :</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Iva</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Inserir Artigo</source>
        <translation>Insertar Artículo</translation>
    </message>
    <message>
        <source>Eliminar Artigo</source>
        <translation>Eliminar Artículo</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Avisos de Lançamento S/ Vendas (Mercado Nacional)</source>
        <translation>Avisos de Lanzamiento s/ Ventas (Mercado Nacional)</translation>
    </message>
    <message>
        <source>&lt;PARAMETROS GERAIS&gt; INEXISTENTES</source>
        <translation>&lt;PARÁMETROS GENERALES&gt; INEXISTENTES</translation>
    </message>
    <message>
        <source>AINDA NAO PARAMETRIZOU O TIPO DE IMPRESSAO !!!</source>
        <translation>AÚN NO PARAMETRIZÓ EL TIPO DE IMPRESIÓN !!!</translation>
    </message>
    <message>
        <source>Data Inválida ...</source>
        <translation>Fecha Inválida ...</translation>
    </message>
    <message>
        <source>CLIENTE INEXISTENTE : </source>
        <translation>CLIENTE INEXISTENTE : </translation>
    </message>
    <message>
        <source>Indique se o documento se refere a Venda ou Devolução de Activos do Imobilizado ...</source>
        <translation>Indique si el documento se refiere a Venta o Devolución de Activos del Inmovilizado ...</translation>
    </message>
    <message>
        <source>Lin</source>
        <translation>Lín</translation>
    </message>
    <message>
        <source>Artigo Nº</source>
        <translation>Artículo Nº</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Designación</translation>
    </message>
    <message>
        <source>%Iva</source>
        <translation>%IVA</translation>
    </message>
    <message>
        <source>ARTIGO INEXISTENTE ...</source>
        <translation>ARTÍCULO INEXISTENTE ...</translation>
    </message>
    <message>
        <source>Taxa de I.V.A., Inválida ...</source>
        <translation>Tasa de I.V.A. Inválida ...</translation>
    </message>
    <message>
        <source>Valor Inválido ...</source>
        <translation>Valor Inválido ...</translation>
    </message>
    <message>
        <source>GRAVAÇÃO !!! Confirma ?</source>
        <translation>GRABACIÓN !!! ¿Confirma ?</translation>
    </message>
    <message>
        <source>ELIMINAR LINHA DO DOCUMENTO !!! Confirma ?</source>
        <translation>ELIMINAR LÍNEA DEL DOCUMENTO !!! ¿Confirma ?</translation>
    </message>
    <message>
        <source>ELIMINAR DOCUMENTO !!! Confirma ?</source>
        <translation>ELIMINAR DOCUMENTO !!! ¿Confirma ?</translation>
    </message>
    <message>
        <source>ESTE DOCUMENTO JÁ FOI ACTUALIZADO NA TESOURARIA !!! Confirma Eliminação ?</source>
        <translation>ESTE DOCUMENTO YA FUE ACTUALIZADO EN TESORERÍA !!! ¿Confirma Eliminación ?</translation>
    </message>
</context>
<context>
    <name>NoticePicker</name>
    <message>
        <source>N/Débito</source>
        <translation>N/Débito</translation>
    </message>
    <message>
        <source>N/Crédito</source>
        <translation>N/Crédito</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Avisos Lançamento S/ Vendas ( Mercado Interno )</source>
        <translation>Avisos Lanzamiento s/ Ventas ( Mercado Interno )</translation>
    </message>
    <message>
        <source>TD</source>
        <translation>TD</translation>
    </message>
    <message>
        <source>Docum.Nº</source>
        <translation>Docum.Nº</translation>
    </message>
    <message>
        <source>Dat.Emis.</source>
        <translation>Fec.Emis.</translation>
    </message>
    <message>
        <source>Cli. Nº</source>
        <translation>Cli. Nº</translation>
    </message>
    <message>
        <source>Nome do Cliente</source>
        <translation>Nombre del Cliente</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>DOCUMENTO INVÁLIDO</source>
        <translation>DOCUMENTO INVÁLIDO</translation>
    </message>
</context>
<context>
    <name>BatchIssueScreen</name>
    <message>
        <source>Facturas</source>
        <translation>Facturas</translation>
    </message>
    <message>
        <source>V/ Dinheiro</source>
        <translation>V/ Contado</translation>
    </message>
    <message>
        <source>N/Crédito</source>
        <translation>N/Crédito</translation>
    </message>
    <message>
        <source>Cliente Nº : </source>
        <translation>Cliente Nº : </translation>
    </message>
    <message>
        <source>Da Série Nº : </source>
        <translation>De la Serie Nº : </translation>
    </message>
    <message>
        <source>Do Doc.Nº : </source>
        <translation>Del Doc.Nº : </translation>
    </message>
    <message>
        <source>Limite Datas : </source>
        <translation>Límite Fechas : </translation>
    </message>
    <message>
        <source>Reimpressão ?</source>
        <translation>Reimpresión ?</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Emissão de Facturação ( Mercado Interno )</source>
        <translation>Emisión de Facturación ( Mercado Interno )</translation>
    </message>
    <message>
        <source>ERRO NA PARAMETRIZAÇÃO DA VIAS DO DOCUMENTO</source>
        <translation>ERROR EN LA PARAMETRIZACIÓN DE LAS COPIAS DEL DOCUMENTO</translation>
    </message>
    <message>
        <source>Doc.Nº</source>
        <translation>Doc.Nº</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>Cliente Nº</source>
        <translation>Cliente Nº</translation>
    </message>
    <message>
        <source>Imp?</source>
        <translation>Imp?</translation>
    </message>
    <message>
        <source>Artigo Nº</source>
        <translation>Artículo Nº</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Designación</translation>
    </message>
    <message>
        <source>Quantid.</source>
        <translation>Cantid.</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Ud.</translation>
    </message>
</context>
<context>
    <name>NewYearParametersScreen</name>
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
    <message>
        <source>Abertura Tabelas Novo Ano</source>
        <translation>Apertura Tablas Nuevo Año</translation>
    </message>
</context>
</TS>
