<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Conciliation</name>
    <message>
        <source>O Adiantamento nº %1 foi alterado noutro posto. Nada foi gravado ... &lt;Enter&gt;</source>
        <translation>Advance no. %1 was changed at another workstation. Nothing was saved ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Liquidação Efectuada !!</source>
        <translation>Settlement Done !!</translation>
    </message>
    <message>
        <source>C/Corrente Totalmente Liquidada !! </source>
        <translation>Current Account Fully Settled !! </translation>
    </message>
    <message>
        <source>C/Corrente Totalmente Liquidada !!</source>
        <translation>Current Account Fully Settled !!</translation>
    </message>
    <message>
        <source>PARAMETROS GERAIS (TESOURARIA) NÃO ESTÃO DEFINIDOS !!!</source>
        <translation>GENERAL PARAMETERS (TREASURY) ARE NOT DEFINED !!!</translation>
    </message>
    <message>
        <source>Parâmetros Gerais  (Adiantamentos) não estão definidos ...</source>
        <translation>General Parameters  (Advances) are not defined ...</translation>
    </message>
    <message>
        <source>PARAMETROS GERAIS (FACTURAÇÃO) NÃO ESTÃO DEFINIDOS !!!</source>
        <translation>GENERAL PARAMETERS (INVOICING) ARE NOT DEFINED !!!</translation>
    </message>
    <message>
        <source>Insira um recibo !!!</source>
        <translation>Enter a receipt !!!</translation>
    </message>
    <message>
        <source>Insira um Aviso de Pagamento !!!</source>
        <translation>Enter a Payment Advice !!!</translation>
    </message>
    <message>
        <source>AVISOPAG Inexistente !!!</source>
        <translation>Payment advice does not exist !!!</translation>
    </message>
    <message>
        <source>Recibo Inexistente !!!</source>
        <translation>Receipt does not exist !!!</translation>
    </message>
    <message>
        <source>Recibo s/ Adiantamento Inexistente !!!</source>
        <translation>No advance with this receipt !!!</translation>
    </message>
    <message>
        <source>AVISOPAG s/ Adiantamento Inexistente !!!</source>
        <translation>No advance with this payment advice !!!</translation>
    </message>
    <message>
        <source>Documento de Liqiudação : %1 Inexistente !!</source>
        <translation>Settlement Document : %1 does not exist !!</translation>
    </message>
    <message>
        <source>O VALOR DO PAGAMENTO NÃO PODE SER ZERO !!!</source>
        <translation>THE PAYMENT AMOUNT CANNOT BE ZERO !!!</translation>
    </message>
    <message>
        <source>NÃO PODE ULTRAPASSAR O VALOR DE LIQUIDAÇÃO !!! &lt;ENTER&gt; </source>
        <translation>CANNOT EXCEED THE SETTLEMENT AMOUNT !!! &lt;ENTER&gt; </translation>
    </message>
    <message>
        <source>TIPO DE DOCUMENTO ELIMINADO. Documento: %1 %2</source>
        <translation>DOCUMENT TYPE DELETED. Document: %1 %2</translation>
    </message>
    <message>
        <source>REGISTO SEM COND.DE PAGAMENTO. Documento: %1 %2</source>
        <translation>RECORD WITHOUT PAYMENT TERMS. Document: %1 %2</translation>
    </message>
</context>
<context>
    <name>ConciliationForm</name>
    <message>
        <source>Conciliação de Adiantamentos</source>
        <translation>Advance Reconciliation</translation>
    </message>
    <message>
        <source>Cliente Nrº : </source>
        <translation>Customer No. : </translation>
    </message>
    <message>
        <source>Fornec. Nrº : </source>
        <translation>Supplier No. : </translation>
    </message>
    <message>
        <source>Recibo Nrº : </source>
        <translation>Receipt No. : </translation>
    </message>
    <message>
        <source>Aviso Pag. Nº : </source>
        <translation>Pay. Advice No. : </translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Advance</translation>
    </message>
    <message>
        <source>Por Conciliar</source>
        <translation>To Reconcile</translation>
    </message>
    <message>
        <source>Total ...</source>
        <translation>Total ...</translation>
    </message>
    <message>
        <source>Observações : </source>
        <translation>Remarks : </translation>
    </message>
    <message>
        <source> Valor  : </source>
        <translation> Amount  : </translation>
    </message>
    <message>
        <source> Desconto  : </source>
        <translation> Discount  : </translation>
    </message>
    <message>
        <source>Tecla &lt;Insert&gt;, Procurar</source>
        <translation>&lt;Insert&gt; key, Search</translation>
    </message>
    <message>
        <source>Doc.</source>
        <translation>Doc.</translation>
    </message>
    <message>
        <source>Nº Doc.</source>
        <translation>Doc. No.</translation>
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
        <source>Valor Doc.</source>
        <translation>Doc. Amount</translation>
    </message>
    <message>
        <source>Saldo Doc.</source>
        <translation>Doc. Balance</translation>
    </message>
    <message>
        <source>Tecla &lt;Insert&gt;, efectuar pagamento</source>
        <translation>&lt;Insert&gt; key, make payment</translation>
    </message>
    <message>
        <source>NºDoc.</source>
        <translation>Doc.No.</translation>
    </message>
    <message>
        <source>Valor Pago</source>
        <translation>Amount Paid</translation>
    </message>
    <message>
        <source>Tecla &lt;Delete&gt;, Eliminar Conciliação</source>
        <translation>&lt;Delete&gt; key, Delete Reconciliation</translation>
    </message>
    <message>
        <source>Documentos Conciliados</source>
        <translation>Reconciled Documents</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fechar Pagamento</source>
        <translation>Close Payment</translation>
    </message>
    <message>
        <source>Eliminar Conciliação</source>
        <translation>Delete Reconciliation</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancelar Pagamento</source>
        <translation>Cancel Payment</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>CLIENTE INEXISTENTE !!</source>
        <translation>CUSTOMER DOES NOT EXIST !!</translation>
    </message>
    <message>
        <source>Fornecedor Inexistente !!! </source>
        <translation>Supplier does not exist !!! </translation>
    </message>
    <message>
        <source>Não existem Documentos a conciliar !!!</source>
        <translation>There are no Documents to reconcile !!!</translation>
    </message>
    <message>
        <source>Condição de Pagamento Eliminada : %1 Actualize a Tabela !!</source>
        <translation>Payment Terms Deleted : %1 Update the Table !!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor válido</source>
        <translation>&apos;%1&apos; is not a valid amount</translation>
    </message>
    <message>
        <source>Desconto Inválido !! Deseja Continuar ?</source>
        <translation>Invalid Discount !! Do you wish to continue ?</translation>
    </message>
    <message>
        <source>O VALOR DO PAGAMENTO NÃO PODE SER ZERO !!!</source>
        <translation>THE PAYMENT AMOUNT CANNOT BE ZERO !!!</translation>
    </message>
    <message>
        <source>&amp;Procurar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Recibo Nº</source>
        <translation>Receipt No.</translation>
    </message>
    <message>
        <source>Aviso Pag. nº</source>
        <translation>Pay. Advice No.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Valor (€)</source>
        <translation>Amount (€)</translation>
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
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Efectuar Pagamento</source>
        <translation>Make Payment</translation>
    </message>
</context>
</TS>
