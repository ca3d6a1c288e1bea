<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CurrentAccountRegister</name>
    <message>
        <source>DATA INVÁLIDA</source>
        <translation>INVALID DATE</translation>
    </message>
    <message>
        <source>Data Inválida ...</source>
        <translation>Invalid date ...</translation>
    </message>
    <message>
        <source>TEM QUE INDICAR AS CONDIÇÕES DE PAGAMENTO</source>
        <translation>YOU MUST GIVE THE PAYMENT TERMS</translation>
    </message>
    <message>
        <source>O Valor da Mercadoria não pode ser 0</source>
        <translation>The goods amount cannot be 0</translation>
    </message>
    <message>
        <source>O Valor da Mercadoria não pode ser = 0</source>
        <translation>The goods amount cannot be = 0</translation>
    </message>
    <message>
        <source>O Valor do Desconto não pode superior ao Valor da Mercadoria ...</source>
        <translation>The discount cannot be above the goods amount ...</translation>
    </message>
    <message>
        <source>Tipo de Documento Inexistente ... &lt;ENTER&gt;</source>
        <translation>Document type does not exist ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Código de Movimento Inexistente ... &lt;Enter&gt;</source>
        <translation>Movement code does not exist ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Este Documento já Existe ... &lt;ENTER&gt; ...</source>
        <translation>This document already exists ... &lt;ENTER&gt; ...</translation>
    </message>
    <message>
        <source>Este movimento já foi Registado ... &lt;Enter&gt; ...</source>
        <translation>This movement has already been entered ... &lt;Enter&gt; ...</translation>
    </message>
    <message>
        <source>O documento foi liquidado ou alterado noutro posto entretanto: a alteração não foi gravada.</source>
        <translation>The document was settled or changed on another workstation meanwhile: the change was not saved.</translation>
    </message>
    <message>
        <source>O documento foi liquidado ou alterado noutro posto entretanto: não foi eliminado.</source>
        <translation>The document was settled or changed on another workstation meanwhile: it was not deleted.</translation>
    </message>
    <message>
        <source>PARAMETROS GERAIS (GESTÃO COMERCIAL), NÃO ESTÃO DEFINIDOS !!!</source>
        <translation>GENERAL PARAMETERS (COMMERCIAL), ARE NOT DEFINED !!!</translation>
    </message>
    <message>
        <source>pelo Adiantamento nº %1</source>
        <translation>by advance no. %1</translation>
    </message>
    <message>
        <source>pelo Recibo nº %1</source>
        <translation>by receipt no. %1</translation>
    </message>
    <message>
        <source>pela Factura nº %1 (Série %2)</source>
        <translation>by invoice no. %1 (series %2)</translation>
    </message>
    <message>
        <source>pela Nota de Crédito nº %1 (Série %2)</source>
        <translation>by credit note no. %1 (series %2)</translation>
    </message>
    <message>
        <source>pelo Aviso de Débito nº %1 (Série %2)</source>
        <translation>by debit notice no. %1 (series %2)</translation>
    </message>
    <message>
        <source>pelo Aviso de Crédito nº %1 (Série %2)</source>
        <translation>by credit notice no. %1 (series %2)</translation>
    </message>
    <message>
        <source>Este documento foi lançado %1: não se elimina aqui, elimina-se ou anula-se nessa operação ... &lt;Enter&gt;</source>
        <translation>This document was posted %1: it is not deleted here; delete or annul it in that operation ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Este documento foi lançado %1: o valor, o sinal e a data de emissão não se alteram aqui (só o vencimento, a condição e o pré-datado) ... &lt;Enter&gt;</source>
        <translation>This document was posted %1: its value, sign and issue date are not changed here (only the due date, the condition and the post-dated flag) ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>RegisterForm</name>
    <message>
        <source>Click c/ o Botão do lado direito do Rato</source>
        <translation>Right-click for options</translation>
    </message>
    <message>
        <source>Tipo Docum. : </source>
        <translation>Doc. Type : </translation>
    </message>
    <message>
        <source>Tecla &lt;Ins&gt; Procurar Tabela</source>
        <translation>&lt;Ins&gt; key: search table</translation>
    </message>
    <message>
        <source>Docum. Nrº : </source>
        <translation>Doc. No. : </translation>
    </message>
    <message>
        <source>Doc. Nrº : </source>
        <translation>Doc. No. : </translation>
    </message>
    <message>
        <source>Data Emissão : </source>
        <translation>Issue Date : </translation>
    </message>
    <message>
        <source>Vencimento : </source>
        <translation>Due Date : </translation>
    </message>
    <message>
        <source>Cond.Pagam. : </source>
        <translation>Pay.Terms : </translation>
    </message>
    <message>
        <source>Pagamento : </source>
        <translation>Payment : </translation>
    </message>
    <message>
        <source>Tecla &lt;Insert&gt; Procurar Tabela</source>
        <translation>&lt;Insert&gt; key: search table</translation>
    </message>
    <message>
        <source>Pré-Datado ? </source>
        <translation>Post-dated ? </translation>
    </message>
    <message>
        <source>Pré-Datado ? : </source>
        <translation>Post-dated ? : </translation>
    </message>
    <message>
        <source>Mercadoria</source>
        <translation>Goods</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>DIGITE DE [1] a [999]</source>
        <translation>TYPE FROM [1] to [999]</translation>
    </message>
    <message>
        <source>Digite de (1..999)</source>
        <translation>Type from (1..999)</translation>
    </message>
    <message>
        <source>Tipo de Documento Inexistente ... &lt;ENTER&gt;</source>
        <translation>Document type does not exist ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Código de Movimento Inexistente ... &lt;Enter&gt;</source>
        <translation>Movement code does not exist ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>NÃO PODE REGISTAR PREVISÕES DE TESOURARIA ... &lt;ENTER&gt;</source>
        <translation>TREASURY FORECASTS CANNOT BE ENTERED HERE ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Digite 1º o Nº do Documento ...</source>
        <translation>First type the document number ...</translation>
    </message>
    <message>
        <source>Digite o Nº do Documento ...</source>
        <translation>Type the document number ...</translation>
    </message>
    <message>
        <source>Digite o Nº do Documento</source>
        <translation>Type the document number</translation>
    </message>
    <message>
        <source>Data Inválida ...</source>
        <translation>Invalid date ...</translation>
    </message>
    <message>
        <source>DATA INVÁLIDA</source>
        <translation>INVALID DATE</translation>
    </message>
    <message>
        <source>Digite (S...N) ...</source>
        <translation>Type (S...N) ...</translation>
    </message>
    <message>
        <source>Digite (S..N) ...</source>
        <translation>Type (S..N) ...</translation>
    </message>
    <message>
        <source>Valor inválido ...</source>
        <translation>Invalid amount ...</translation>
    </message>
    <message>
        <source>TEM QUE INDICAR AS CONDIÇÕES DE PAGAMENTO</source>
        <translation>YOU MUST GIVE THE PAYMENT TERMS</translation>
    </message>
    <message>
        <source>Eliminação !!! Confirma ?</source>
        <translation>Delete !!! Confirm ?</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Nrº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>DESIGNAÇÃO</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>T.Doc.</source>
        <translation>Doc.T.</translation>
    </message>
    <message>
        <source>Nº de Dias</source>
        <translation>No. of Days</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>% Descto</source>
        <translation>% Disc.</translation>
    </message>
</context>
<context>
    <name>CustomerRegisterScreen</name>
    <message>
        <source>Registo de C/Corrente</source>
        <translation>Current Account Register</translation>
    </message>
    <message>
        <source>Cliente Nrº : </source>
        <translation>Customer No. : </translation>
    </message>
    <message>
        <source>Novo Cliente</source>
        <translation>New Customer</translation>
    </message>
    <message>
        <source>Cliente Inexistente ...</source>
        <translation>Customer does not exist ...</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Dat.Emi.</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Data Venc.</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Valor (Nac)</source>
        <translation>Amount (Nat)</translation>
    </message>
    <message>
        <source>Tipos de Documentos C/C</source>
        <translation>Account Document Types</translation>
    </message>
    <message>
        <source>Cond.Pagamento</source>
        <translation>Payment Terms</translation>
    </message>
    <message>
        <source>Condições de Pagamento</source>
        <translation>Payment terms</translation>
    </message>
</context>
<context>
    <name>SupplierRegisterScreen</name>
    <message>
        <source>Registo de C/Corrente</source>
        <translation>Current Account Register</translation>
    </message>
    <message>
        <source>Forn. Nrº : </source>
        <translation>Supplier No. : </translation>
    </message>
    <message>
        <source>Novo Fornecedor</source>
        <translation>New Supplier</translation>
    </message>
    <message>
        <source>Fornecedor Inexistente ...</source>
        <translation>Supplier does not exist ...</translation>
    </message>
    <message>
        <source>Docum.</source>
        <translation>Doc.</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Dat.Emi.</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Data Venc.</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Valor (Nac)</source>
        <translation>Amount (Nat)</translation>
    </message>
    <message>
        <source>Documentos C/Corrente</source>
        <translation>Account Documents</translation>
    </message>
    <message>
        <source>Cond.Pagamento</source>
        <translation>Payment Terms</translation>
    </message>
    <message>
        <source>Condições de Pagamento</source>
        <translation>Payment terms</translation>
    </message>
    <message>
        <source>Fornecedores</source>
        <translation>Suppliers</translation>
    </message>
</context>
</TS>
