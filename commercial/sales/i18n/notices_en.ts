<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>BatchIssue</name>
    <message>
        <source>LIMITE INVÁLIDO</source>
        <translation>INVALID RANGE</translation>
    </message>
    <message>
        <source>LIMITE DE DATAS INVÁLIDO</source>
        <translation>INVALID DATE RANGE</translation>
    </message>
</context>
<context>
    <name>NewYearParameters</name>
    <message>
        <source>Parâmetros Gerais já Existem !!! Deseja Reescrever ?</source>
        <translation>General Parameters already exist !!! Do you want to overwrite them ?</translation>
    </message>
    <message>
        <source>Parâmetros Gerais Inexistentes !!!</source>
        <translation>General Parameters do not exist !!!</translation>
    </message>
</context>
<context>
    <name>NoticeForm</name>
    <message>
        <source>EMISSÃO DO DOCUMENTO !!! Confirma ?</source>
        <translation>DOCUMENT ISSUE !!! Confirm ?</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Nº de %1 inválido !!!</source>
        <translation>Invalid %1 number !!!</translation>
    </message>
    <message>
        <source> Já existe - CANCELADO!!!</source>
        <translation> already exists - CANCELLED!!!</translation>
    </message>
    <message>
        <source> Já existe - DOCUMENTO AO ESTRANGEIRO!!!</source>
        <translation> already exists - FOREIGN DOCUMENT!!!</translation>
    </message>
    <message>
        <source> Já existe !!!</source>
        <translation> already exists !!!</translation>
    </message>
    <message>
        <source>Não foi possível reservar um número livre.</source>
        <translation>No free number could be reserved.</translation>
    </message>
    <message>
        <source>DOCUMENTO INVÁLIDO</source>
        <translation>INVALID DOCUMENT</translation>
    </message>
    <message>
        <source>AINDA NÃO PODE FECHAR O DOCUMENTO (Valor = 0)</source>
        <translation>THE DOCUMENT CANNOT BE CLOSED YET (Value = 0)</translation>
    </message>
    <message>
        <source>PROBLEMAS COM ACTUALIZAÇÃO DE C/CORRENTE !!!</source>
        <translation>PROBLEMS UPDATING THE CURRENT ACCOUNT !!!</translation>
    </message>
    <message>
        <source>TIPO DE DOCUMENTO C/CORRENTE NÃO PARAMETRIZADO !!!</source>
        <translation>CURRENT ACCOUNT DOCUMENT TYPE NOT SET UP !!!</translation>
    </message>
    <message>
        <source>NÃO PODE ALTERAR ESTE DOCUMENTO!!! ACTUALIZADO NA TESOURARIA</source>
        <translation>THIS DOCUMENT CANNOT BE CHANGED!!! POSTED TO THE TREASURY</translation>
    </message>
    <message>
        <source>JÁ FORAM EFECTUADOS PAGAMENTOS S/ ESTE DOCUMENTO !!!</source>
        <translation>PAYMENTS HAVE ALREADY BEEN MADE ON THIS DOCUMENT !!!</translation>
    </message>
    <message>
        <source>Utilizador sem série de documentos definida !!!</source>
        <translation>User without a document series !!!</translation>
    </message>
    <message>
        <source>O documento foi fechado, mas não foi lançado na conta corrente do cliente: o &quot;Módulo de C/Correntes&quot; não está activo nos Parâmetros Gerais da Gestão Comercial (&quot;T - Tabelas&quot;, &quot;A - Parâmetros Gerais&quot;).</source>
        <translation>The document was closed but not posted to the customer's current account: the &quot;Current Accounts Module&quot; is not active in the commercial General Parameters (&quot;T - Tabelas&quot;, &quot;A - Parâmetros Gerais&quot;).</translation>
    </message>
    <message>
        <source>O documento foi fechado, mas não foi lançado na conta corrente do cliente: os &quot;Dias p/ Lanç. Avisos em C/Corrente&quot; dos Parâmetros Gerais da Gestão Comercial (&quot;T - Tabelas&quot;, &quot;A - Parâmetros Gerais&quot;) são 0.
Preencha-os e feche o documento de novo para o lançar.</source>
        <translation>The document was closed but not posted to the customer's current account: the &quot;Days to Post Notices to the Account&quot; of the commercial General Parameters (&quot;T - Tabelas&quot;, &quot;A - Parâmetros Gerais&quot;) are 0.
Fill them in and close the document again to post it.</translation>
    </message>
    <message>
        <source>Valor Inválido ...</source>
        <translation>Invalid Value ...</translation>
    </message>
    <message>
        <source>Taxa de I.V.A., Inválida ...</source>
        <translation>Invalid VAT Rate ...</translation>
    </message>
    <message>
        <source>Data Inválida ...</source>
        <translation>Invalid Date ...</translation>
    </message>
</context>
<context>
    <name>SalesDocumentForm</name>
    <message>
        <source>Emissão Facturação Nacional</source>
        <translation>Domestic Invoicing Issue</translation>
    </message>
    <message>
        <source>Emissão de Avisos de Lançamento</source>
        <translation>Issue of Debit and Credit Notices</translation>
    </message>
    <message>
        <source>Cond. Pagamento : </source>
        <translation>Payment Terms : </translation>
    </message>
    <message>
        <source>Hora Saída : </source>
        <translation>Departure Time : </translation>
    </message>
    <message>
        <source>Local de Carga</source>
        <translation>Loading Place</translation>
    </message>
    <message>
        <source>Local de Descarga</source>
        <translation>Unloading Place</translation>
    </message>
    <message>
        <source>Expedição : </source>
        <translation>Shipping : </translation>
    </message>
    <message>
        <source>Viatura : </source>
        <translation>Vehicle : </translation>
    </message>
    <message>
        <source>G.Remessa</source>
        <translation>Del.Note</translation>
    </message>
    <message>
        <source>Código Artigo</source>
        <translation>Item Code</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Preço</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Descto</source>
        <translation>Disc.</translation>
    </message>
    <message>
        <source>Iva %</source>
        <translation>VAT %</translation>
    </message>
    <message>
        <source>Valor Líquido</source>
        <translation>Net Value</translation>
    </message>
    <message>
        <source>ARTIGO</source>
        <translation>ITEM</translation>
    </message>
    <message>
        <source>DESIGNAÇÃO</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>PREÇO</source>
        <translation>PRICE</translation>
    </message>
    <message>
        <source>IVA %</source>
        <translation>VAT %</translation>
    </message>
    <message>
        <source>VAL.LÍQUIDO</source>
        <translation>NET VALUE</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Incidência</source>
        <translation>Taxable Base</translation>
    </message>
    <message>
        <source>Valor IVA</source>
        <translation>VAT Amount</translation>
    </message>
    <message>
        <source>Valor Ilíquido</source>
        <translation>Gross Value</translation>
    </message>
    <message>
        <source>Valor Líquido : </source>
        <translation>Net Value : </translation>
    </message>
    <message>
        <source>Valor Descontos</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <source>Total IVA</source>
        <translation>Total VAT</translation>
    </message>
    <message>
        <source>Valor IVA : </source>
        <translation>VAT Amount : </translation>
    </message>
    <message>
        <source>Total do Documento</source>
        <translation>Document Total</translation>
    </message>
    <message>
        <source>Total do Documento : </source>
        <translation>Document Total : </translation>
    </message>
    <message>
        <source>Processado por Computador</source>
        <translation>Computer Processed</translation>
    </message>
    <message>
        <source>A Transportar</source>
        <translation>Carried Forward</translation>
    </message>
    <message>
        <source>ERRO NA PARAMETRIZAÇÃO DA VIAS DO DOCUMENTO</source>
        <translation>ERROR IN THE SETUP OF THE DOCUMENT COPIES</translation>
    </message>
    <message>
        <source>Isento</source>
        <translation>Exempt</translation>
    </message>
</context>
<context>
    <name>SalesDocumentPrintData</name>
    <message>
        <source>FACTURA</source>
        <translation>INVOICE</translation>
    </message>
    <message>
        <source>V.DINHEIRO</source>
        <translation>CASH SALE</translation>
    </message>
    <message>
        <source>N/ CRÉDITO</source>
        <translation>CREDIT NOTE</translation>
    </message>
    <message>
        <source>NOTA DE DÉBITO</source>
        <translation>DEBIT NOTE</translation>
    </message>
    <message>
        <source>NOTA DE CRÉDITO</source>
        <translation>CREDIT NOTE</translation>
    </message>
    <message>
        <source>Isento</source>
        <translation>Exempt</translation>
    </message>
    <message>
        <source>Isento: %1</source>
        <translation>Exempt: %1</translation>
    </message>
</context>
<context>
    <name>SalesJournal</name>
    <message>
        <source>FACTURAÇÃO</source>
        <translation>INVOICING</translation>
    </message>
    <message>
        <source>V.DINHEIRO</source>
        <translation>CASH SALE</translation>
    </message>
    <message>
        <source>N/CRÉDITO</source>
        <translation>CREDIT NOTES</translation>
    </message>
    <message>
        <source>AV.DÉBITO</source>
        <translation>DEBIT NOTICES</translation>
    </message>
    <message>
        <source>AV.CRÉDITO</source>
        <translation>CREDIT NOTICES</translation>
    </message>
    <message>
        <source>Facturas</source>
        <translation>Invoices</translation>
    </message>
    <message>
        <source>Vendas a Dinheiro</source>
        <translation>Cash Sales</translation>
    </message>
    <message>
        <source>Notas de Crédito</source>
        <translation>Credit Notes</translation>
    </message>
    <message>
        <source>Notas de Débito</source>
        <translation>Debit Notes</translation>
    </message>
    <message>
        <source>Avisos Lanc. Crédito</source>
        <translation>Credit Notices</translation>
    </message>
    <message>
        <source>Mercadorias</source>
        <translation>Merchandise</translation>
    </message>
    <message>
        <source>Produtos</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>Serviços</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Limite de Clientes Inválido ...</source>
        <translation>Invalid Customer Range ...</translation>
    </message>
    <message>
        <source>Limite de Datas Inválido ...</source>
        <translation>Invalid Date Range ...</translation>
    </message>
    <message>
        <source>Isento</source>
        <translation>Exempt</translation>
    </message>
</context>
<context>
    <name>SalesJournalForm</name>
    <message>
        <source>A preparar as páginas ...</source>
        <translation>Preparing the pages ...</translation>
    </message>
    <message>
        <source>A ler os documentos ...</source>
        <translation>Reading the documents ...</translation>
    </message>
    <message>
        <source>Anulado</source>
        <translation>Annulled</translation>
    </message>
    <message>
        <source>ANULADO</source>
        <translation>ANNULLED</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Valor do IVA</source>
        <translation>VAT Amount</translation>
    </message>
    <message>
        <source>Valor TOTAL</source>
        <translation>TOTAL Value</translation>
    </message>
    <message>
        <source>ANÁLISE DO IVA</source>
        <translation>VAT ANALYSIS</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Incidência</source>
        <translation>Taxable Base</translation>
    </message>
    <message>
        <source>Iva</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Isento</source>
        <translation>Exempt</translation>
    </message>
    <message>
        <source>Somas</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>CLASSIFICAÇÃO</source>
        <translation>CLASSIFICATION</translation>
    </message>
    <message>
        <source>Do Cliente Nº : </source>
        <translation>From Customer No. : </translation>
    </message>
    <message>
        <source>ao Cliente Nº : </source>
        <translation>to Customer No. : </translation>
    </message>
    <message>
        <source>Da Data de : </source>
        <translation>From Date : </translation>
    </message>
    <message>
        <source>à Data de : </source>
        <translation>to Date : </translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>TOTAIS</source>
        <translation>TOTALS</translation>
    </message>
    <message>
        <source>Documento Nº</source>
        <translation>Document No.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Cliente Nº</source>
        <translation>Customer No.</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Desct.</source>
        <translation>Disc.</translation>
    </message>
    <message>
        <source>Relatório de Vendas</source>
        <translation>Sales Report</translation>
    </message>
    <message>
        <source>DIÁRIO DE VENDAS</source>
        <translation>SALES JOURNAL</translation>
    </message>
    <message>
        <source>Totais Gerais</source>
        <translation>Grand Totals</translation>
    </message>
    <message>
        <source>Vendas Mercado Interno/Externo</source>
        <translation>Domestic/Foreign Market Sales</translation>
    </message>
    <message>
        <source>Tecla &lt;Insert&gt; e &lt;CTRL Insert&gt; procurar Cliente</source>
        <translation>&lt;Insert&gt; and &lt;CTRL Insert&gt; keys search for a Customer</translation>
    </message>
    <message>
        <source>Limite de Clientes : </source>
        <translation>Customer Range : </translation>
    </message>
    <message>
        <source>Limite Datas : </source>
        <translation>Date Range : </translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Diário de Vendas</source>
        <translation>Sales Journal</translation>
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
        <source>Data Emis.</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Valor Mercadoria</source>
        <translation>Merchandise Value</translation>
    </message>
    <message>
        <source>Valor IVA</source>
        <translation>VAT Amount</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>Limite de Clientes Inválido ...</source>
        <translation>Invalid Customer Range ...</translation>
    </message>
    <message>
        <source>BDE Alias: RUDEZO</source>
        <translation>BDE Alias: RUDEZO</translation>
    </message>
    <message>
        <source>Tabela: </source>
        <translation>Table: </translation>
    </message>
    <message>
        <source>CÓDIGO</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
</context>
<context>
    <name>NoticesScreen</name>
    <message>
        <source>Tipo : </source>
        <translation>Type : </translation>
    </message>
    <message>
        <source>Doc.Nº : </source>
        <translation>Doc.No. : </translation>
    </message>
    <message>
        <source>Data : </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Digite [S] ou [N]</source>
        <translation>Type [S] or [N]</translation>
    </message>
    <message>
        <source>Isento de IVA : </source>
        <translation>VAT Exempt : </translation>
    </message>
    <message>
        <source>Alienação de Activos ?  : </source>
        <translation>Sale of Fixed Assets ?  : </translation>
    </message>
    <message>
        <source>(S..N)</source>
        <translation>(S..N)</translation>
    </message>
    <message>
        <source>Tecla &lt;Insert&gt; Inserir Linha</source>
        <translation>&lt;Insert&gt; key Insert Line</translation>
    </message>
    <message>
        <source>Artigo :</source>
        <translation>Item :</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Iva</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Inserir Artigo</source>
        <translation>Insert Item</translation>
    </message>
    <message>
        <source>Eliminar Artigo</source>
        <translation>Delete Item</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Avisos de Lançamento S/ Vendas (Mercado Nacional)</source>
        <translation>Debit and Credit Notices on Sales (Domestic Market)</translation>
    </message>
    <message>
        <source>&lt;PARAMETROS GERAIS&gt; INEXISTENTES</source>
        <translation>&lt;GENERAL PARAMETERS&gt; MISSING</translation>
    </message>
    <message>
        <source>AINDA NAO PARAMETRIZOU O TIPO DE IMPRESSAO !!!</source>
        <translation>THE PRINT TYPE HAS NOT BEEN SET UP YET !!!</translation>
    </message>
    <message>
        <source>Data Inválida ...</source>
        <translation>Invalid Date ...</translation>
    </message>
    <message>
        <source>CLIENTE INEXISTENTE : </source>
        <translation>CUSTOMER DOES NOT EXIST : </translation>
    </message>
    <message>
        <source>Indique se o documento se refere a Venda ou Devolução de Activos do Imobilizado ...</source>
        <translation>State whether the document is a Sale or Return of Fixed Assets ...</translation>
    </message>
    <message>
        <source>Lin</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Artigo Nº</source>
        <translation>Item No.</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>%Iva</source>
        <translation>%VAT</translation>
    </message>
    <message>
        <source>ARTIGO INEXISTENTE ...</source>
        <translation>ITEM DOES NOT EXIST ...</translation>
    </message>
    <message>
        <source>Taxa de I.V.A., Inválida ...</source>
        <translation>Invalid VAT Rate ...</translation>
    </message>
    <message>
        <source>Valor Inválido ...</source>
        <translation>Invalid Value ...</translation>
    </message>
    <message>
        <source>GRAVAÇÃO !!! Confirma ?</source>
        <translation>SAVE !!! Confirm ?</translation>
    </message>
    <message>
        <source>ELIMINAR LINHA DO DOCUMENTO !!! Confirma ?</source>
        <translation>DELETE DOCUMENT LINE !!! Confirm ?</translation>
    </message>
    <message>
        <source>ELIMINAR DOCUMENTO !!! Confirma ?</source>
        <translation>DELETE DOCUMENT !!! Confirm ?</translation>
    </message>
    <message>
        <source>ESTE DOCUMENTO JÁ FOI ACTUALIZADO NA TESOURARIA !!! Confirma Eliminação ?</source>
        <translation>THIS DOCUMENT HAS ALREADY BEEN POSTED TO THE TREASURY !!! Confirm Deletion ?</translation>
    </message>
</context>
<context>
    <name>NoticePicker</name>
    <message>
        <source>N/Débito</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>N/Crédito</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Avisos Lançamento S/ Vendas ( Mercado Interno )</source>
        <translation>Notices on Sales ( Domestic Market )</translation>
    </message>
    <message>
        <source>TD</source>
        <translation>DT</translation>
    </message>
    <message>
        <source>Docum.Nº</source>
        <translation>Doc.No.</translation>
    </message>
    <message>
        <source>Dat.Emis.</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Cli. Nº</source>
        <translation>Cust. No.</translation>
    </message>
    <message>
        <source>Nome do Cliente</source>
        <translation>Customer Name</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <source>DOCUMENTO INVÁLIDO</source>
        <translation>INVALID DOCUMENT</translation>
    </message>
</context>
<context>
    <name>BatchIssueScreen</name>
    <message>
        <source>Facturas</source>
        <translation>Invoices</translation>
    </message>
    <message>
        <source>V/ Dinheiro</source>
        <translation>Cash Sales</translation>
    </message>
    <message>
        <source>N/Crédito</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Cliente Nº : </source>
        <translation>Customer No. : </translation>
    </message>
    <message>
        <source>Da Série Nº : </source>
        <translation>From Series No. : </translation>
    </message>
    <message>
        <source>Do Doc.Nº : </source>
        <translation>From Doc.No. : </translation>
    </message>
    <message>
        <source>Limite Datas : </source>
        <translation>Date Range : </translation>
    </message>
    <message>
        <source>Reimpressão ?</source>
        <translation>Reprint ?</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Emissão de Facturação ( Mercado Interno )</source>
        <translation>Invoice Issue ( Domestic Market )</translation>
    </message>
    <message>
        <source>ERRO NA PARAMETRIZAÇÃO DA VIAS DO DOCUMENTO</source>
        <translation>ERROR IN THE SETUP OF THE DOCUMENT COPIES</translation>
    </message>
    <message>
        <source>Doc.Nº</source>
        <translation>Doc.No.</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Cliente Nº</source>
        <translation>Customer No.</translation>
    </message>
    <message>
        <source>Imp?</source>
        <translation>Prt?</translation>
    </message>
    <message>
        <source>Artigo Nº</source>
        <translation>Article No.</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Quantid.</source>
        <translation>Qty.</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
</context>
<context>
    <name>NewYearParametersScreen</name>
    <message>
        <source>Abertura Ano : </source>
        <translation>Opening Year : </translation>
    </message>
    <message>
        <source>&amp;Iniciar</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Iniciar Processamento</source>
        <translation>Start Processing</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Abertura Tabelas Novo Ano</source>
        <translation>New Year Tables Opening</translation>
    </message>
</context>
</TS>
