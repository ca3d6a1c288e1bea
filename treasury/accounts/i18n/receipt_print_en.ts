<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CurrentAccountJournal</name>
    <message>
        <source>Do Fornecedor Nº : </source>
        <translation>From Supplier No. : </translation>
    </message>
    <message>
        <source>Do Cliente : </source>
        <translation>From Customer : </translation>
    </message>
    <message>
        <source>ao : </source>
        <translation>to : </translation>
    </message>
    <message>
        <source>ao Cliente : </source>
        <translation>to Customer : </translation>
    </message>
    <message>
        <source>Do Aviso Nº : </source>
        <translation>From Advice No. : </translation>
    </message>
    <message>
        <source>Doc(s) c/ Emissão de : </source>
        <translation>Doc(s) issued from : </translation>
    </message>
    <message>
        <source>Da Data : </source>
        <translation>From Date : </translation>
    </message>
    <message>
        <source>a : </source>
        <translation>to : </translation>
    </message>
    <message>
        <source>à Data : </source>
        <translation>to Date : </translation>
    </message>
    <message>
        <source>Todos os Recibos</source>
        <translation>All Receipts</translation>
    </message>
    <message>
        <source>Só os não emitidos</source>
        <translation>Not issued only</translation>
    </message>
    <message>
        <source>Só os emitidos</source>
        <translation>Issued only</translation>
    </message>
    <message>
        <source>Aviso Nº</source>
        <translation>Advice No.</translation>
    </message>
    <message>
        <source>Dat.Emiss.</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Data.Liq</source>
        <translation>Paym.Date</translation>
    </message>
    <message>
        <source>Dat.Venc.</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Forn. Nº</source>
        <translation>Supp. No.</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Valor Descto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Retenção IRS</source>
        <translation>IRS Withheld</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Amount</translation>
    </message>
    <message>
        <source>T.Recibo</source>
        <translation>Rcpt.T.</translation>
    </message>
    <message>
        <source>Recibo Nº</source>
        <translation>Receipt No.</translation>
    </message>
    <message>
        <source>Dt. Emiss.</source>
        <translation>Issue Dt.</translation>
    </message>
    <message>
        <source>Cliente Nº</source>
        <translation>Customer No.</translation>
    </message>
    <message>
        <source>Val.Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Total do Recibo</source>
        <translation>Receipt Total</translation>
    </message>
    <message>
        <source>C.Iva</source>
        <translation>VAT C.</translation>
    </message>
    <message>
        <source>Valor IVA</source>
        <translation>VAT Amount</translation>
    </message>
    <message>
        <source>Impr.</source>
        <translation>Prt.</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>IssueScreen</name>
    <message>
        <source>Seleccione as Vias do Documento</source>
        <translation>Select the Document Copies</translation>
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
        <source>Nº Fornecedor</source>
        <translation>Supplier No.</translation>
    </message>
    <message>
        <source>Cliente Nº</source>
        <translation>Customer No.</translation>
    </message>
    <message>
        <source>Nome do Fornecedor</source>
        <translation>Supplier Name</translation>
    </message>
    <message>
        <source>Nome do Cliente</source>
        <translation>Customer Name</translation>
    </message>
    <message>
        <source>Procura Simples</source>
        <translation>Simple Search</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Alphabetical Search</translation>
    </message>
    <message>
        <source>Tecla &lt;Insert&gt; - Procura Simples, &lt;Ctrl-Insert&gt; - Procura Alfabética</source>
        <translation>&lt;Insert&gt; key - Simple Search, &lt;Ctrl-Insert&gt; - Alphabetical Search</translation>
    </message>
    <message>
        <source>Cliente Nº : </source>
        <translation>Customer No. : </translation>
    </message>
    <message>
        <source>Do Recibo Nº : </source>
        <translation>From Receipt No. : </translation>
    </message>
    <message>
        <source>Recibo Nº</source>
        <translation>Receipt No.</translation>
    </message>
    <message>
        <source>Data Emis.</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Total Recibo</source>
        <translation>Receipt Total</translation>
    </message>
    <message>
        <source>Prt</source>
        <translation>Prt</translation>
    </message>
    <message>
        <source>Fornecedor Nº : </source>
        <translation>Supplier No. : </translation>
    </message>
    <message>
        <source>Do aviso Nº : </source>
        <translation>From advice No. : </translation>
    </message>
    <message>
        <source>Av.Nrº</source>
        <translation>Adv.No.</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Retensão IRS</source>
        <translation>IRS Withheld</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Imp.</source>
        <translation>Prt.</translation>
    </message>
</context>
<context>
    <name>Journals</name>
    <message>
        <source>Digite de [1...99999999]</source>
        <translation>Type from [1...99999999]</translation>
    </message>
    <message>
        <source>Selecção Inválida</source>
        <translation>Invalid Selection</translation>
    </message>
    <message>
        <source>Limite de Nºs de Aviso Inválido ...</source>
        <translation>Invalid Advice Number Limits ...</translation>
    </message>
    <message>
        <source>Erro na Introdução de Datas ...</source>
        <translation>Error in the dates entered ...</translation>
    </message>
    <message>
        <source>Só os emitidos</source>
        <translation>Issued only</translation>
    </message>
    <message>
        <source>Só os não emitidos</source>
        <translation>Not issued only</translation>
    </message>
    <message>
        <source>Emitidos e não emitidos</source>
        <translation>Issued and not issued</translation>
    </message>
</context>
<context>
    <name>ReceiptIssue</name>
    <message>
        <source>Limite de Recibos inválido ...</source>
        <translation>Invalid receipt limit ...</translation>
    </message>
    <message>
        <source>Limite inválido inválida ...</source>
        <translation>Invalid limit ...</translation>
    </message>
    <message>
        <source>Selecção inválida ...</source>
        <translation>Invalid selection ...</translation>
    </message>
    <message>
        <source>Limite de Datas Inválido ...</source>
        <translation>Invalid Date Limits ...</translation>
    </message>
    <message>
        <source>Erro na parametrização das Vias do Documento</source>
        <translation>Error in the settings of the document copies</translation>
    </message>
    <message>
        <source>ERRO NA PARAMETRIZAÇÃO DA VIAS DO DOCUMENTO</source>
        <translation>ERROR IN THE SETTINGS OF THE DOCUMENT COPIES</translation>
    </message>
</context>
<context>
    <name>ReceiptIssueScreen</name>
    <message>
        <source>Emissão de Recibos</source>
        <translation>Receipt Issue</translation>
    </message>
</context>
<context>
    <name>ReceiptsJournalScreen</name>
    <message>
        <source>Diário de Recebimentos</source>
        <translation>Receipts Journal</translation>
    </message>
    <message>
        <source>Diário de Recebimentos de Clientes</source>
        <translation>Customer Receipts Journal</translation>
    </message>
</context>
<context>
    <name>AdviceIssueScreen</name>
    <message>
        <source>Emissão de Avisos de Pagamento</source>
        <translation>Payment Advice Issue</translation>
    </message>
</context>
<context>
    <name>PaymentsJournalScreen</name>
    <message>
        <source>Diário de Pagamentos</source>
        <translation>Payments Journal</translation>
    </message>
</context>
</TS>
