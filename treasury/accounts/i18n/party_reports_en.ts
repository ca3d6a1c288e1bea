<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AccountDetail</name>
    <message>
        <source>Conta Corrente</source>
        <translation>Current Account</translation>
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
        <source>Dat.Emi.</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Dat.Venc.</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Saldo Doc.</source>
        <translation>Doc. Bal.</translation>
    </message>
    <message>
        <source>Saldo C/C</source>
        <translation>Account Bal.</translation>
    </message>
    <message>
        <source>Recebimentos</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>Pagamentos</source>
        <translation>Payments</translation>
    </message>
    <message>
        <source>Recibo Nº</source>
        <translation>Receipt No.</translation>
    </message>
    <message>
        <source>Aviso Pag. Nº</source>
        <translation>Pay. Advice No.</translation>
    </message>
    <message>
        <source>Doc.Liq.</source>
        <translation>Settl.Doc.</translation>
    </message>
    <message>
        <source>Doc.Liq.Nº</source>
        <translation>Settl.Doc.No.</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>Data Pag.</source>
        <translation>Pay. Date</translation>
    </message>
    <message>
        <source>Data Venc.</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Valor Liq.</source>
        <translation>Settled</translation>
    </message>
    <message>
        <source>Artigos por Documento</source>
        <translation>Articles per Document</translation>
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
        <source>Preço</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Documento = 0, Inválido</source>
        <translation>Document = 0, Invalid</translation>
    </message>
</context>
<context>
    <name>AccountViews</name>
    <message>
        <source>Tipo de documento eliminado,  Documento: </source>
        <translation>Document type deleted,  Document: </translation>
    </message>
    <message>
        <source>Registo sem cond. de pagamento, Documento: </source>
        <translation>Record without payment condition, Document: </translation>
    </message>
</context>
<context>
    <name>AccountingStatementPrint</name>
    <message>
        <source>Extracto de C/Corrente (Clientes)</source>
        <translation>Current Account Statement (Customers)</translation>
    </message>
    <message>
        <source>Extracto de C/Corrente (Fornecedores)</source>
        <translation>Current Account Statement (Suppliers)</translation>
    </message>
    <message>
        <source>Cliente Nº : </source>
        <translation>Customer No. : </translation>
    </message>
    <message>
        <source>Forn.Nº : </source>
        <translation>Suppl.No. : </translation>
    </message>
    <message>
        <source>Morada : </source>
        <translation>Address : </translation>
    </message>
    <message>
        <source>Cód.Postal : </source>
        <translation>Post Code : </translation>
    </message>
    <message>
        <source>Telemóvel : </source>
        <translation>Mobile : </translation>
    </message>
    <message>
        <source>Telem. : </source>
        <translation>Mobile : </translation>
    </message>
    <message>
        <source>EMail : </source>
        <translation>EMail : </translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Data Emis.</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Data Venc.</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Débito</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Crédito</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Saldo C/C</source>
        <translation>Account Bal.</translation>
    </message>
    <message>
        <source>Saldo anterior ....</source>
        <translation>Previous balance ....</translation>
    </message>
    <message>
        <source>Total ....  </source>
        <translation>Total ....  </translation>
    </message>
</context>
<context>
    <name>AgeingAnalysisScreen</name>
    <message>
        <source>Deseja Visualizar Histórico ? </source>
        <translation>Show History ? </translation>
    </message>
    <message>
        <source>Visualizar Histórico ? </source>
        <translation>Show History ? </translation>
    </message>
    <message>
        <source>Historico de Documentos?</source>
        <translation>Document History?</translation>
    </message>
    <message>
        <source>&amp;Iniciar</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Iniciar Consulta</source>
        <translation>Start Inquiry</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cliente Nº : </source>
        <translation>Customer No. : </translation>
    </message>
    <message>
        <source>Forn. Nº : </source>
        <translation>Suppl. No. : </translation>
    </message>
    <message>
        <source>Idade dos Saldos</source>
        <translation>Balance Ageing</translation>
    </message>
    <message>
        <source>Clientes neste Prazo</source>
        <translation>Customers in this Period</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Resp. Total</source>
        <translation>Total Resp.</translation>
    </message>
    <message>
        <source> Idade do Saldos </source>
        <translation> Balance Ageing </translation>
    </message>
    <message>
        <source>Cliente Nº</source>
        <translation>Customer No.</translation>
    </message>
    <message>
        <source>Forn. Nº</source>
        <translation>Suppl. No.</translation>
    </message>
    <message>
        <source>Nome do Cliente</source>
        <translation>Customer Name</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Respons.Total</source>
        <translation>Total Resp.</translation>
    </message>
    <message>
        <source>Total Clientes na Idade</source>
        <translation>Customers in the Period</translation>
    </message>
    <message>
        <source> Clientes </source>
        <translation> Customers </translation>
    </message>
    <message>
        <source> Fornecedores </source>
        <translation> Suppliers </translation>
    </message>
    <message>
        <source>Análise de Saldos por Idades ( Clientes )</source>
        <translation>Balance Ageing Analysis ( Customers )</translation>
    </message>
    <message>
        <source>Análise de Saldos por Idades ( Fornecedores )</source>
        <translation>Balance Ageing Analysis ( Suppliers )</translation>
    </message>
    <message>
        <source>Parâmetros Teesouraia Inex. ...</source>
        <translation>Treasury Parameters missing ...</translation>
    </message>
    <message>
        <source>Parâmetros Gerais Comercial Facturação Inexistentes ...</source>
        <translation>Commercial Billing General Parameters missing ...</translation>
    </message>
    <message>
        <source>Todos os Clientes</source>
        <translation>All Customers</translation>
    </message>
    <message>
        <source>Todos os Fornecedores</source>
        <translation>All Suppliers</translation>
    </message>
    <message>
        <source>Cliente Inexistente</source>
        <translation>Customer does not exist</translation>
    </message>
    <message>
        <source>Fornecedor Inexistente ...</source>
        <translation>Supplier does not exist ...</translation>
    </message>
    <message>
        <source>Cliente s/ C/Corrente ...</source>
        <translation>Customer without current account ...</translation>
    </message>
    <message>
        <source>No Prazo</source>
        <translation>Not Due</translation>
    </message>
    <message>
        <source>0 a 30 </source>
        <translation>0 to 30 </translation>
    </message>
    <message>
        <source>30 a 60</source>
        <translation>30 to 60</translation>
    </message>
    <message>
        <source>60 a 90</source>
        <translation>60 to 90</translation>
    </message>
    <message>
        <source>90 a 120</source>
        <translation>90 to 120</translation>
    </message>
    <message>
        <source>120 a 180</source>
        <translation>120 to 180</translation>
    </message>
    <message>
        <source>(+) 180</source>
        <translation>(+) 180</translation>
    </message>
    <message>
        <source>Chq.Pré-Dat.</source>
        <translation>Post-dated Chq.</translation>
    </message>
</context>
<context>
    <name>AgeingMapPrint</name>
    <message>
        <source>Mapa de Saldos por Idades ( Clientes ) </source>
        <translation>Balance Ageing Map ( Customers ) </translation>
    </message>
    <message>
        <source>Mapa de Saldos por Idades ( Fornecedores )  </source>
        <translation>Balance Ageing Map ( Suppliers )  </translation>
    </message>
    <message>
        <source>Do Cliente : </source>
        <translation>From Customer : </translation>
    </message>
    <message>
        <source>Do Fornecedor : </source>
        <translation>From Supplier : </translation>
    </message>
    <message>
        <source>ao Cliente : </source>
        <translation>to Customer : </translation>
    </message>
    <message>
        <source>ao Fornecedor : </source>
        <translation>to Supplier : </translation>
    </message>
    <message>
        <source>Resp.Total</source>
        <translation>Total Resp.</translation>
    </message>
    <message>
        <source>No Prazo</source>
        <translation>Not Due</translation>
    </message>
    <message>
        <source>0 a 30 Dias</source>
        <translation>0 to 30 Days</translation>
    </message>
    <message>
        <source>30 a 60 Dias</source>
        <translation>30 to 60 Days</translation>
    </message>
    <message>
        <source>60 a 90 Dias</source>
        <translation>60 to 90 Days</translation>
    </message>
    <message>
        <source>90 a 120 Dias</source>
        <translation>90 to 120 Days</translation>
    </message>
    <message>
        <source>120 a 180 Dias</source>
        <translation>120 to 180 Days</translation>
    </message>
    <message>
        <source>+ de 180 Dias</source>
        <translation>Over 180 Days</translation>
    </message>
    <message>
        <source>Chq.Pré-Dat.</source>
        <translation>Post-dated Chq.</translation>
    </message>
    <message>
        <source>Chq.Pré-Datados</source>
        <translation>Post-dated Cheques</translation>
    </message>
    <message>
        <source>Cli. Nº</source>
        <translation>Cust. No.</translation>
    </message>
    <message>
        <source>Forn. Nº</source>
        <translation>Suppl. No.</translation>
    </message>
    <message>
        <source>Nome </source>
        <translation>Name </translation>
    </message>
    <message>
        <source>Resp. Total</source>
        <translation>Total Resp.</translation>
    </message>
    <message>
        <source>0 a 30</source>
        <translation>0 to 30</translation>
    </message>
    <message>
        <source>30 a 60</source>
        <translation>30 to 60</translation>
    </message>
    <message>
        <source>60 a 90</source>
        <translation>60 to 90</translation>
    </message>
    <message>
        <source>90 a 120</source>
        <translation>90 to 120</translation>
    </message>
    <message>
        <source>120 a 180</source>
        <translation>120 to 180</translation>
    </message>
    <message>
        <source>a (+) de 180 </source>
        <translation>over 180 </translation>
    </message>
</context>
<context>
    <name>AgeingMapScreen</name>
    <message>
        <source>Do Cliente : </source>
        <translation>From Customer : </translation>
    </message>
    <message>
        <source>Do Fornecedor : </source>
        <translation>From Supplier : </translation>
    </message>
    <message>
        <source>ao : </source>
        <translation>to : </translation>
    </message>
    <message>
        <source>ao Fornecedor : </source>
        <translation>to Supplier : </translation>
    </message>
    <message>
        <source>Ordenação ?</source>
        <translation>Order ?</translation>
    </message>
    <message>
        <source>Numerica</source>
        <translation>Numeric</translation>
    </message>
    <message>
        <source>Alfabética</source>
        <translation>Alphabetical</translation>
    </message>
    <message>
        <source>Clientes s/ Responsabilidade</source>
        <translation>Customers w/o Balance</translation>
    </message>
    <message>
        <source>Fornec.(s) s/ Respons.?</source>
        <translation>Suppliers w/o Balance?</translation>
    </message>
    <message>
        <source>Imprimir Clientes S/ Responsabilidade</source>
        <translation>Print Customers Without Balance</translation>
    </message>
    <message>
        <source>Imprimir Fornecedores S/ Responsabilidade</source>
        <translation>Print Suppliers Without Balance</translation>
    </message>
    <message>
        <source>&amp;Excel</source>
        <translation>&amp;Excel</translation>
    </message>
    <message>
        <source>Impressão para Excel</source>
        <translation>Print to Excel</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Mapa de Saldos por Idades ( Clientes )</source>
        <translation>Balance Ageing Map ( Customers )</translation>
    </message>
    <message>
        <source>Mapa de Saldos por Idades ( Fornecedores )</source>
        <translation>Balance Ageing Map ( Suppliers )</translation>
    </message>
    <message>
        <source>PARÂMETROS GERAIS (GESTÃO COMERCIAL), NÃO ESTÃO DEFINIDOS !!!</source>
        <translation>GENERAL PARAMETERS (COMMERCIAL), NOT DEFINED !!!</translation>
    </message>
    <message>
        <source>Parâmetros Gerais (Gestão Comercial), não definidos ...</source>
        <translation>General Parameters (Commercial), not defined ...</translation>
    </message>
    <message>
        <source>PARÂMETROS GERAIS (TESOURARIA), NÃO ESTÃO DEFINIDOS !!!</source>
        <translation>GENERAL PARAMETERS (TREASURY), NOT DEFINED !!!</translation>
    </message>
    <message>
        <source>Parâmetros Gerais (Tesouraria), não definidos ...</source>
        <translation>General Parameters (Treasury), not defined ...</translation>
    </message>
    <message>
        <source>Digite de (1...99999999)</source>
        <translation>Type from (1...99999999)</translation>
    </message>
    <message>
        <source>Selecção Inválida</source>
        <translation>Invalid Selection</translation>
    </message>
    <message>
        <source>Selecção Inválida ...</source>
        <translation>Invalid Selection ...</translation>
    </message>
    <message>
        <source>No Prazo</source>
        <translation>Not Due</translation>
    </message>
    <message>
        <source>0 a 30 Dias</source>
        <translation>0 to 30 Days</translation>
    </message>
    <message>
        <source>30 a 60 Dias</source>
        <translation>30 to 60 Days</translation>
    </message>
    <message>
        <source>60 a 90 Dias</source>
        <translation>60 to 90 Days</translation>
    </message>
    <message>
        <source>90 a 120 Dias</source>
        <translation>90 to 120 Days</translation>
    </message>
    <message>
        <source>120 a 180 Dias</source>
        <translation>120 to 180 Days</translation>
    </message>
    <message>
        <source>+ de 180 Dias</source>
        <translation>Over 180 Days</translation>
    </message>
    <message>
        <source>Chq.Pré-Dat.</source>
        <translation>Post-dated Chq.</translation>
    </message>
    <message>
        <source>Chq.Pré-Datados</source>
        <translation>Post-dated Cheques</translation>
    </message>
    <message>
        <source>Cli. Nº</source>
        <translation>Cust. No.</translation>
    </message>
    <message>
        <source>Nome </source>
        <translation>Name </translation>
    </message>
    <message>
        <source>Resp.Total</source>
        <translation>Total Resp.</translation>
    </message>
    <message>
        <source>Forn. Nº</source>
        <translation>Suppl. No.</translation>
    </message>
</context>
<context>
    <name>DepositListPrint</name>
    <message>
        <source>Relação de Depósitos Bancários</source>
        <translation>Bank Deposit List</translation>
    </message>
    <message>
        <source>Do Banco : </source>
        <translation>From Bank : </translation>
    </message>
    <message>
        <source>Ao Banco : </source>
        <translation>To Bank : </translation>
    </message>
    <message>
        <source>Da Data : </source>
        <translation>From Date : </translation>
    </message>
    <message>
        <source>à Data : </source>
        <translation>to Date : </translation>
    </message>
    <message>
        <source>Banco : </source>
        <translation>Bank : </translation>
    </message>
    <message>
        <source>Data : </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>Nº : </source>
        <translation>No. : </translation>
    </message>
    <message>
        <source>Valor : </source>
        <translation>Amount : </translation>
    </message>
    <message>
        <source>Recibo Nº</source>
        <translation>Receipt No.</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Doc.Liquidação</source>
        <translation>Settlement Doc.</translation>
    </message>
    <message>
        <source>Doc. Nº</source>
        <translation>Doc. No.</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Total de Depósitos : </source>
        <translation>Deposits Total : </translation>
    </message>
    <message>
        <source>Total Geral : </source>
        <translation>Grand Total : </translation>
    </message>
    <message>
        <source>Emissão de Depósitos</source>
        <translation>Deposit Slips</translation>
    </message>
    <message>
        <source>Cód.</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Instituição Bancária</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Conta Nº</source>
        <translation>Account No.</translation>
    </message>
    <message>
        <source>Data Dep.</source>
        <translation>Dep. Date</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
</context>
<context>
    <name>DepositLists</name>
    <message>
        <source>Código do Banco Inválido</source>
        <translation>Invalid Bank Code</translation>
    </message>
    <message>
        <source>Limite de Datas Inválido</source>
        <translation>Invalid Date Limit</translation>
    </message>
</context>
<context>
    <name>PartyListScreen</name>
    <message>
        <source>Clientes Seleccionados</source>
        <translation>Selected Customers</translation>
    </message>
    <message>
        <source>Fornecedores Seleccionados</source>
        <translation>Selected Suppliers</translation>
    </message>
    <message>
        <source>Cliente Nº</source>
        <translation>Customer No.</translation>
    </message>
    <message>
        <source>Forn. Nº</source>
        <translation>Suppl. No.</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>StatementPrint</name>
    <message>
        <source>Extracto de C/Corrente (Clientes)</source>
        <translation>Current Account Statement (Customers)</translation>
    </message>
    <message>
        <source>Extracto de C/Corrente (Fornecedores)</source>
        <translation>Current Account Statement (Suppliers)</translation>
    </message>
    <message>
        <source>C/ Emissão de : </source>
        <translation>Issued from : </translation>
    </message>
    <message>
        <source>a : </source>
        <translation>to : </translation>
    </message>
    <message>
        <source>C/ Vencimento de : </source>
        <translation>Due from : </translation>
    </message>
    <message>
        <source>C/Corrente em atraso ...</source>
        <translation>Account in arrears ...</translation>
    </message>
    <message>
        <source>C/CORRENTE EM ATRASO</source>
        <translation>ACCOUNT IN ARREARS</translation>
    </message>
    <message>
        <source>Cliente Nº : </source>
        <translation>Customer No. : </translation>
    </message>
    <message>
        <source>Forn.Nº : </source>
        <translation>Suppl.No. : </translation>
    </message>
    <message>
        <source>Cnd.Pag. : </source>
        <translation>Pay.Cond. : </translation>
    </message>
    <message>
        <source>Contacto : </source>
        <translation>Contact : </translation>
    </message>
    <message>
        <source>Telemóvel : </source>
        <translation>Mobile : </translation>
    </message>
    <message>
        <source>EMail : </source>
        <translation>EMail : </translation>
    </message>
    <message>
        <source>Morada : </source>
        <translation>Address : </translation>
    </message>
    <message>
        <source>Cód.Postal : </source>
        <translation>Post Code : </translation>
    </message>
    <message>
        <source>Documento Nº</source>
        <translation>Document No.</translation>
    </message>
    <message>
        <source>Data Emis.</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Data Venc.</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Valor Docum. (Nac)</source>
        <translation>Doc. Amount (Loc)</translation>
    </message>
    <message>
        <source>Saldo Docum. (Nac)</source>
        <translation>Doc. Balance (Loc)</translation>
    </message>
    <message>
        <source>Saldo C/C (Nac)</source>
        <translation>Account Bal. (Loc)</translation>
    </message>
    <message>
        <source>Doc.Nº</source>
        <translation>Doc.No.</translation>
    </message>
    <message>
        <source>Data Emiss.</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Valor Doc. (Nac)</source>
        <translation>Doc. Amount (Loc)</translation>
    </message>
    <message>
        <source>Saldo Doc. (Nac)</source>
        <translation>Doc. Bal. (Loc)</translation>
    </message>
    <message>
        <source>Documento de Liquidação</source>
        <translation>Settlement Document</translation>
    </message>
    <message>
        <source>Data Liquid.</source>
        <translation>Settl. Date</translation>
    </message>
    <message>
        <source>Recibo Nº</source>
        <translation>Receipt No.</translation>
    </message>
    <message>
        <source>Aviso Pag.</source>
        <translation>Pay. Advice</translation>
    </message>
    <message>
        <source>Documento Liquidação</source>
        <translation>Settlement Document</translation>
    </message>
    <message>
        <source>Data Liq.</source>
        <translation>Settl. Date</translation>
    </message>
    <message>
        <source>Valor (Nac)</source>
        <translation>Amount (Loc)</translation>
    </message>
    <message>
        <source>No Prazo</source>
        <translation>Not Due</translation>
    </message>
    <message>
        <source>0 a 30</source>
        <translation>0 to 30</translation>
    </message>
    <message>
        <source>30 a 60</source>
        <translation>30 to 60</translation>
    </message>
    <message>
        <source>60 a 90</source>
        <translation>60 to 90</translation>
    </message>
    <message>
        <source>90 a 120</source>
        <translation>90 to 120</translation>
    </message>
    <message>
        <source>120 a 180</source>
        <translation>120 to 180</translation>
    </message>
    <message>
        <source>a (+) de 180 </source>
        <translation>over 180 </translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Chq.Pré-Dat.</source>
        <translation>Post-dated Chq.</translation>
    </message>
    <message>
        <source>Resp. Total</source>
        <translation>Total Resp.</translation>
    </message>
</context>
<context>
    <name>StatementScreen</name>
    <message>
        <source>Do Cliente : </source>
        <translation>From Customer : </translation>
    </message>
    <message>
        <source>Do Fornecedor : </source>
        <translation>From Supplier : </translation>
    </message>
    <message>
        <source>ao : </source>
        <translation>to : </translation>
    </message>
    <message>
        <source>C/ Emissão de : </source>
        <translation>Issued from : </translation>
    </message>
    <message>
        <source>a : </source>
        <translation>to : </translation>
    </message>
    <message>
        <source>C/ Venc. de : </source>
        <translation>Due from : </translation>
    </message>
    <message>
        <source>Tipo Extrato</source>
        <translation>Statement Type</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Contabilidade</source>
        <translation>Accounting</translation>
    </message>
    <message>
        <source>Histórico ? </source>
        <translation>History ? </translation>
    </message>
    <message>
        <source>Imprimir Histórico ?</source>
        <translation>Print History ?</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Extractos C/Corrente Clientes</source>
        <translation>Customer Account Statements</translation>
    </message>
    <message>
        <source>Extractos C/Corrente Fornecedores</source>
        <translation>Supplier Account Statements</translation>
    </message>
    <message>
        <source>Parâmetros Gerais (Gestão Comercial), não estão definidos ...</source>
        <translation>General Parameters (Commercial) are not defined ...</translation>
    </message>
    <message>
        <source>Parâmetros Gerais (Tesouraria), não estão definidos ...</source>
        <translation>General Parameters (Treasury) are not defined ...</translation>
    </message>
</context>
<context>
    <name>Statements</name>
    <message>
        <source>Digite de (1...99999999)</source>
        <translation>Type from (1...99999999)</translation>
    </message>
    <message>
        <source>Digite de (1...999999999)</source>
        <translation>Type from (1...999999999)</translation>
    </message>
    <message>
        <source>Selecção Inválida</source>
        <translation>Invalid Selection</translation>
    </message>
    <message>
        <source>Selecção Inválida ...</source>
        <translation>Invalid Selection ...</translation>
    </message>
    <message>
        <source>Erro na introdução de Datas ...</source>
        <translation>Error in the Dates entered ...</translation>
    </message>
    <message>
        <source>Erro na introdução de datas ...</source>
        <translation>Error in the dates entered ...</translation>
    </message>
    <message>
        <source>Recibo nº </source>
        <translation>Receipt no. </translation>
    </message>
    <message>
        <source>Av.Pagamento nº </source>
        <translation>Payment Advice no. </translation>
    </message>
</context>
<context>
    <name>AllCustomersScreen</name>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Resp.Total</source>
        <translation>Total Resp.</translation>
    </message>
    <message>
        <source>Val.Atrazo</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>12 Meses</source>
        <translation>12 Months</translation>
    </message>
    <message>
        <source>6 Meses</source>
        <translation>6 Months</translation>
    </message>
    <message>
        <source>3 Meses</source>
        <translation>3 Months</translation>
    </message>
    <message>
        <source>Atrs?</source>
        <translation>Late?</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Amount</translation>
    </message>
    <message>
        <source>Val. Atrz.</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>06</source>
        <translation>06</translation>
    </message>
    <message>
        <source>03</source>
        <translation>03</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Atrs, dias</source>
        <translation>Late, days</translation>
    </message>
    <message>
        <source>Total Empresa : </source>
        <translation>Company Total : </translation>
    </message>
    <message>
        <source>Tempo Real ?</source>
        <translation>Real Time ?</translation>
    </message>
    <message>
        <source>Em tempo real não necessita do Botão Iniciar</source>
        <translation>In real time the Start button is not needed</translation>
    </message>
    <message>
        <source> Histórico ? </source>
        <translation> History ? </translation>
    </message>
    <message>
        <source>&amp;Iniciar</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Iniciar Consulta</source>
        <translation>Start Inquiry</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Consulta de C/ Correntes ( CLIENTES )</source>
        <translation>Current Accounts Inquiry ( CUSTOMERS )</translation>
    </message>
    <message>
        <source>Parâmetros Teesouraia Inexistentes ...</source>
        <translation>Treasury Parameters missing ...</translation>
    </message>
    <message>
        <source>Cliente Inexistente ...</source>
        <translation>Customer does not exist ...</translation>
    </message>
    <message>
        <source>Cliente s/ C/Corrente ...</source>
        <translation>Customer without current account ...</translation>
    </message>
    <message>
        <source>A ler as contas dos clientes ...</source>
        <translation>Reading the customers' accounts ...</translation>
    </message>
</context>
<context>
    <name>DepositListsScreen</name>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Do Banco : </source>
        <translation>From Bank : </translation>
    </message>
    <message>
        <source>Ao Banco : </source>
        <translation>To Bank : </translation>
    </message>
    <message>
        <source>Da Data : </source>
        <translation>From Date : </translation>
    </message>
    <message>
        <source>à Data : </source>
        <translation>to Date : </translation>
    </message>
    <message>
        <source>Depósitos Bancários</source>
        <translation>Bank Deposits</translation>
    </message>
    <message>
        <source>Nome do Banco</source>
        <translation>Bank Name</translation>
    </message>
    <message>
        <source>Data Dep.</source>
        <translation>Dep. Date</translation>
    </message>
    <message>
        <source>Dep.Nº</source>
        <translation>Dep.No.</translation>
    </message>
    <message>
        <source>Valor Dep.</source>
        <translation>Dep. Amount</translation>
    </message>
    <message>
        <source>Tes?</source>
        <translation>Tre?</translation>
    </message>
    <message>
        <source>Documentos do Depósito</source>
        <translation>Deposit Documents</translation>
    </message>
    <message>
        <source>Recibo Nº</source>
        <translation>Receipt No.</translation>
    </message>
    <message>
        <source>CLINRO</source>
        <translation>CLINRO</translation>
    </message>
    <message>
        <source>Tipo Doc.</source>
        <translation>Doc. Type</translation>
    </message>
    <message>
        <source>Nº Doc.</source>
        <translation>Doc. No.</translation>
    </message>
    <message>
        <source>Valor Recibo</source>
        <translation>Receipt Amount</translation>
    </message>
    <message>
        <source>&amp;Rel.Dep.</source>
        <translation>&amp;Dep.List</translation>
    </message>
    <message>
        <source>Relação de Depósitos</source>
        <translation>Deposit List</translation>
    </message>
    <message>
        <source>&amp;Emis.Dep.</source>
        <translation>&amp;Print Dep.</translation>
    </message>
    <message>
        <source>Imprimir Depósito</source>
        <translation>Print Deposit</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Data Inválida</source>
        <translation>Invalid Date</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Cód.Banco</source>
        <translation>Bank Code</translation>
    </message>
</context>
</TS>
