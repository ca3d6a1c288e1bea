<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CurrentAccountParameters</name>
    <message>
        <source>PARAMETROS GERAIS (C/CORRENTES), NÃO ESTÃO DEFINIDOS !!!</source>
        <translation>GENERAL PARAMETERS (CURRENT ACCOUNTS) ARE NOT DEFINED !!!</translation>
    </message>
</context>
<context>
    <name>NewYearOpening</name>
    <message>
        <source>Parâmetros Gerais Clientes ano </source>
        <translation>Customers General Parameters year </translation>
    </message>
    <message>
        <source> inexistentes ...</source>
        <translation> missing ...</translation>
    </message>
    <message>
        <source>Parâmetros Gerais Fornecedores ano </source>
        <translation>Suppliers General Parameters year </translation>
    </message>
    <message>
        <source>Parâmetros Gerais Clientes já Existem !!! Deseja Reescrever ?</source>
        <translation>Customers General Parameters already Exist !!! Overwrite ?</translation>
    </message>
    <message>
        <source>Parâmetros Gerais Fornecedores já Existem !!! Deseja Reescrever ?</source>
        <translation>Suppliers General Parameters already Exist !!! Overwrite ?</translation>
    </message>
</context>
<context>
    <name>SupplierDocumentTypes</name>
    <message>
        <source>Documentos de C/Corrente, Fornecedores</source>
        <translation>Current Account Documents, Suppliers</translation>
    </message>
    <message>
        <source>Número : </source>
        <translation>Number : </translation>
    </message>
    <message>
        <source>Digite de (1...999) ...</source>
        <translation>Type from (1...999) ...</translation>
    </message>
    <message>
        <source>Código do movimento já existe ... &lt;ENTER&gt;</source>
        <translation>The movement code already exists ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Descrição : </source>
        <translation>Description : </translation>
    </message>
    <message>
        <source>A Drsignação do movimento deverá ser preenchida ...</source>
        <translation>The movement&apos;s designation must be filled in ...</translation>
    </message>
    <message>
        <source>Sigla : </source>
        <translation>Abbreviation : </translation>
    </message>
    <message>
        <source>A Sigla do movimento deverá ser preenchida ...</source>
        <translation>The movement&apos;s abbreviation must be filled in ...</translation>
    </message>
    <message>
        <source>Tipo de Movimento :  </source>
        <translation>Movement Type :  </translation>
    </message>
    <message>
        <source>Digite (D,C,P) ... &lt;ENTER&gt;</source>
        <translation>Type (D,C,P) ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>D Débito, C Crédito, P Previsão Tesouraria </source>
        <translation>D Debit, C Credit, P Treasury Forecast </translation>
    </message>
    <message>
        <source>Afecta Vencimento :  </source>
        <translation>Affects Due Date :  </translation>
    </message>
    <message>
        <source>Digite (S...N) ... &lt;ENTER&gt;</source>
        <translation>Type (S...N) ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Afecta Desconto : </source>
        <translation>Affects Discount : </translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Abbrev.</translation>
    </message>
    <message>
        <source>D/C</source>
        <translation>D/C</translation>
    </message>
    <message>
        <source>Dat.Venc</source>
        <translation>Due Dt</translation>
    </message>
    <message>
        <source>Desc.</source>
        <translation>Disc.</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Designation</translation>
    </message>
    <message>
        <source>Tipo de Movimento</source>
        <translation>Movement Type</translation>
    </message>
    <message>
        <source>Afecta Vencimento?</source>
        <translation>Affects Due Date?</translation>
    </message>
    <message>
        <source>Afecta Desconto? </source>
        <translation>Affects Discount? </translation>
    </message>
    <message>
        <source>Tipo de Movimento : (D)ébito - (C)rédito</source>
        <translation>Movement Type : (D)ebit - (C)redit</translation>
    </message>
    <message>
        <source>Afecta Data de Vencimento do Documento</source>
        <translation>Affects the Document's Due Date</translation>
    </message>
    <message>
        <source>Cálcula Desconto (S/N)</source>
        <translation>Computes Discount (S/N)</translation>
    </message>
</context>
<context>
    <name>rz::treasury::accounts::NewYearScreen</name>
    <message>
        <source>Abertura Tabelas Novo Ano</source>
        <translation>New Year Tables Opening</translation>
    </message>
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
</context>
<context>
    <name>rz::treasury::accounts::ParameterScreen</name>
    <message>
        <source>Parâmetros Gerais</source>
        <translation>General Parameters</translation>
    </message>
    <message>
        <source>Integração : </source>
        <translation>Integration : </translation>
    </message>
    <message>
        <source>Facturação ?</source>
        <translation>Invoicing ?</translation>
    </message>
    <message>
        <source>Facturas : </source>
        <translation>Invoices : </translation>
    </message>
    <message>
        <source>Código de Movimentos Inexistente ... &lt;ENTER&gt;</source>
        <translation>Movements Code Does Not Exist ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Nota de Crédito : </source>
        <translation>Credit Note : </translation>
    </message>
    <message>
        <source>Aviso a Débito : </source>
        <translation>Debit Notice : </translation>
    </message>
    <message>
        <source>Aviso a Crédito : </source>
        <translation>Credit Notice : </translation>
    </message>
    <message>
        <source>Notas Lançamento : </source>
        <translation>Posting Notes : </translation>
    </message>
    <message>
        <source>Adiantamentos :</source>
        <translation>Advances :</translation>
    </message>
    <message>
        <source>Previsões de Tesouraria : </source>
        <translation>Treasury Forecasts : </translation>
    </message>
    <message>
        <source>Código de Movimento Inexistente ... &lt;ENTER&gt;</source>
        <translation>Movement Code Does Not Exist ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Cod.Desc. &quot;V/Factura&quot;  : </source>
        <translation>Code &quot;Your Invoice&quot;  : </translation>
    </message>
    <message>
        <source>Adiantamentos : </source>
        <translation>Advances : </translation>
    </message>
    <message>
        <source>CÓDIGO DE MOVIMENTO INEXISTENTE ... &lt;ENTER&gt;</source>
        <translation>MOVEMENT CODE DOES NOT EXIST ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Notas de Lançamento : </source>
        <translation>Posting Notes : </translation>
    </message>
    <message>
        <source>Notas de Débito : </source>
        <translation>Debit Notes : </translation>
    </message>
    <message>
        <source>Notas de Crédito : </source>
        <translation>Credit Notes : </translation>
    </message>
    <message>
        <source>Recibos</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>Avisos de Pagamento</source>
        <translation>Payment Advices</translation>
    </message>
    <message>
        <source>Descrição das Vias</source>
        <translation>Copy Names</translation>
    </message>
    <message>
        <source>Recibos à Cobrança</source>
        <translation>Receipts for Collection</translation>
    </message>
    <message>
        <source>Tipo Impressão : </source>
        <translation>Print Type : </translation>
    </message>
    <message>
        <source>Últ. Actualiz. Saldos : </source>
        <translation>Last Balance Update : </translation>
    </message>
    <message>
        <source>Nº Dias Intervalo : </source>
        <translation>Interval Days : </translation>
    </message>
    <message>
        <source>Tipo de Impressão : </source>
        <translation>Print Type : </translation>
    </message>
    <message>
        <source>Últ. Actualização de Saldos : </source>
        <translation>Last Balance Update : </translation>
    </message>
    <message>
        <source>NºDias Intervalo : </source>
        <translation>Interval Days : </translation>
    </message>
    <message>
        <source>Margem Esquerda : </source>
        <translation>Left Margin : </translation>
    </message>
    <message>
        <source>Margem do Topo  : </source>
        <translation>Top Margin  : </translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <source>Nº Facturas por Pagamento : </source>
        <translation>Invoices per Payment : </translation>
    </message>
    <message>
        <source>se 0 = a sem limite</source>
        <translation>if 0 = no limit</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Parâmetros Gerais do ano %1 inexistentes: sem autorização para os criar ...</source>
        <translation>General Parameters of year %1 missing: not authorised to create them ...</translation>
    </message>
    <message>
        <source>Data Inválida ...</source>
        <translation>Invalid Date ...</translation>
    </message>
    <message>
        <source>Data da última actualização de Saldos inválida ...</source>
        <translation>Invalid date of the last Balance update ...</translation>
    </message>
    <message>
        <source>Data da última actualização de saldos inválida ...</source>
        <translation>Invalid date of the last balance update ...</translation>
    </message>
    <message>
        <source>Digite de (1...999)</source>
        <translation>Type from (1...999)</translation>
    </message>
    <message>
        <source>Digite (S..N) ... </source>
        <translation>Type (S..N) ... </translation>
    </message>
    <message>
        <source>Seleccione</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Nrº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>DESIGNAÇÃO</source>
        <translation>DESIGNATION</translation>
    </message>
</context>
</TS>
