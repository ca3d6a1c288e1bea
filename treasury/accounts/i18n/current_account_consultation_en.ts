<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>AccountConsultation</name>
    <message>
        <source>Histórico ? </source>
        <translation>History ? </translation>
    </message>
    <message>
        <source>&amp;Consultar</source>
        <translation>&amp;Consult</translation>
    </message>
    <message>
        <source>Iniciar Consulta</source>
        <translation>Start Consultation</translation>
    </message>
    <message>
        <source>&amp;Novo Cliente</source>
        <translation>&amp;New Customer</translation>
    </message>
    <message>
        <source>&amp;Novo Forn.</source>
        <translation>&amp;New Supp.</translation>
    </message>
    <message>
        <source>Cliente Nº : </source>
        <translation>Customer No. : </translation>
    </message>
    <message>
        <source>Forn. Nº : </source>
        <translation>Supp. No. : </translation>
    </message>
    <message>
        <source>C/Vencim. : </source>
        <translation>Due Date : </translation>
    </message>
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
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Dat.Venc.</source>
        <translation>Due Date</translation>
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
        <translation>Doc. Balance</translation>
    </message>
    <message>
        <source>Saldo C/C</source>
        <translation>Account Balance</translation>
    </message>
    <message>
        <source>Carta Nº : </source>
        <translation>Letter No. : </translation>
    </message>
    <message>
        <source>Data Env.: </source>
        <translation>Sent On: </translation>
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
        <translation>Paid On</translation>
    </message>
    <message>
        <source>Data Venc.</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Valor Liq.</source>
        <translation>Amount Settled</translation>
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
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Preço</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Idade dos Saldos</source>
        <translation>Balance Ageing</translation>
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
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Consulta de C/ Correntes, Clientes</source>
        <translation>Current Accounts Consultation, Customers</translation>
    </message>
    <message>
        <source>Consulta de C/ Correntes, Fornecedores</source>
        <translation>Current Accounts Consultation, Suppliers</translation>
    </message>
    <message>
        <source>Parâmetros Teesouraia Inexistentes ...</source>
        <translation>Treasury Parameters Missing ...</translation>
    </message>
    <message>
        <source>Parâmetros Gerais Comercial Inexistentes ...</source>
        <translation>Commercial General Parameters Missing ...</translation>
    </message>
    <message>
        <source>Cliente Inexistente ...</source>
        <translation>Customer Does Not Exist ...</translation>
    </message>
    <message>
        <source>Fornecedor Inexistente !!</source>
        <translation>Supplier Does Not Exist !!</translation>
    </message>
    <message>
        <source>C/Corrente em Atraso</source>
        <translation>Account in Arrears</translation>
    </message>
    <message>
        <source>Erro na introdução de Datas ...</source>
        <translation>Error in the Dates Entered ...</translation>
    </message>
    <message>
        <source>DOCUMENTO = 0, Inválido</source>
        <translation>DOCUMENT = 0, Invalid</translation>
    </message>
</context>
<context>
    <name>Consultation</name>
    <message>
        <source>TIPO DE DOCUMENTO ELIMINADO. Documento: </source>
        <translation>DOCUMENT TYPE DELETED. Document: </translation>
    </message>
    <message>
        <source>REGISTO SEM COND.DE PAGAMENTO. Documento: </source>
        <translation>RECORD WITHOUT PAYMENT TERMS. Document: </translation>
    </message>
</context>
</TS>
