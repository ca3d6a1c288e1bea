<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AdviceDeletion</name>
    <message>
        <source>Eliminação do Documento !!! Confirma ?</source>
        <translation>Delete the document !!! Confirm ?</translation>
    </message>
    <message>
        <source>O Aviso de Pagamento nº %1 já não existe ...</source>
        <translation>Payment advice no. %1 no longer exists ...</translation>
    </message>
    <message>
        <source>O Aviso de Pagamento nº %1 foi alterado ou substituído noutro posto de trabalho: não foi eliminado. Veja a lista de novo ...</source>
        <translation>Payment advice no. %1 was changed or replaced on another workstation: it was not deleted. Look at the list again ...</translation>
    </message>
    <message>
        <source>Este Pagamento já está na Contabilidade, Não pode Eliminá-lo</source>
        <translation>This payment is already in the accounts, it cannot be deleted</translation>
    </message>
    <message>
        <source>Os Avisos de Adiantamento eliminam-se nos Adiantamentos ...</source>
        <translation>Advance advices are deleted in the advances ...</translation>
    </message>
    <message>
        <source>Documento da Tesouraria não foi Encontrado : </source>
        <translation>Treasury document not found : </translation>
    </message>
    <message>
        <source>Tipo de Documento Eliminado, Documento: </source>
        <translation>Document type deleted, document: </translation>
    </message>
    <message>
        <source>Registo sem Cond. Pagamento, Documento: </source>
        <translation>Record without payment condition, document: </translation>
    </message>
</context>
<context>
    <name>AdviceDialogRows</name>
    <message>
        <source>Fornecedor : </source>
        <translation>Supplier : </translation>
    </message>
    <message>
        <source>Nome : </source>
        <translation>Name : </translation>
    </message>
    <message>
        <source>Nº Contrib. : </source>
        <translation>Tax no. : </translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Finish</translation>
    </message>
</context>
<context>
    <name>AdviceIrs</name>
    <message>
        <source>A Retenção de IRS tem de estar entre 0 e o Valor Liquidado (%1) ...</source>
        <translation>The IRS withheld must lie between 0 and the amount paid (%1) ...</translation>
    </message>
    <message>
        <source>Deseja fazer a Retenção de IRS no Fornecedor ? Nif = </source>
        <translation>Withhold IRS from the supplier ? Tax no. = </translation>
    </message>
</context>
<context>
    <name>Advices</name>
    <message>
        <source>As Observações têm no máximo 80 caracteres ...</source>
        <translation>Observations take at most 80 characters ...</translation>
    </message>
    <message>
        <source>As Observações têm no máximo 50 caracteres ...</source>
        <translation>Observations take at most 50 characters ...</translation>
    </message>
    <message>
        <source>Parâmetros Gerais de Tesouraria, não estão definidos ...</source>
        <translation>Treasury general parameters are not defined ...</translation>
    </message>
    <message>
        <source>Parâmetros Gerais (Facturação) não definidos ...</source>
        <translation>General parameters (invoicing) not defined ...</translation>
    </message>
    <message>
        <source>Não Digitou o Banco, o movimento não vai ser executado ..</source>
        <translation>No bank typed, the movement will not be made ..</translation>
    </message>
    <message>
        <source>Banco Inexistente ... &lt;Enter&gt; </source>
        <translation>Bank does not exist ... &lt;Enter&gt; </translation>
    </message>
    <message>
        <source>Tipo de Movimento de Tesouraria Inexistente : </source>
        <translation>Treasury movement type does not exist : </translation>
    </message>
    <message>
        <source>O Movimento não vai ser executado, Conta Inexistente</source>
        <translation>The movement will not be made, account does not exist</translation>
    </message>
    <message>
        <source>Parâmetros gerais de tesouraria Inexistente</source>
        <translation>Treasury general parameters missing</translation>
    </message>
    <message>
        <source>O Aviso de Pagamento não tem documentos pagos ...</source>
        <translation>The payment advice has no documents paid ...</translation>
    </message>
    <message>
        <source>O Valor Liquidado não pode ser negativo: anule o pagamento ou pague mais documentos ...</source>
        <translation>The amount paid cannot be negative: annul the payment or pay more documents ...</translation>
    </message>
    <message>
        <source>O Aviso de Pagamento nº %1 já não está reservado: foi fechado ou eliminado noutro posto.</source>
        <translation>Payment advice no. %1 is no longer reserved: it was closed or deleted at another workstation.</translation>
    </message>
    <message>
        <source>Fornecedor Inexistente ... </source>
        <translation>Supplier does not exist ... </translation>
    </message>
    <message>
        <source>O pagamento não foi lançado na Tesouraria ...</source>
        <translation>The payment was not posted to the treasury ...</translation>
    </message>
    <message>
        <source>Já existe um Adiantamento nº %1 deste Fornecedor ...</source>
        <translation>Advance no. %1 of this supplier already exists ...</translation>
    </message>
</context>
<context>
    <name>IrsMap</name>
    <message>
        <source>Erro na introdução de Datas ...</source>
        <translation>Error in the dates typed ...</translation>
    </message>
    <message>
        <source>Selecção Inválida</source>
        <translation>Invalid selection</translation>
    </message>
</context>
<context>
    <name>IrsMapPrint</name>
    <message>
        <source>Mapa Retenção de IRS</source>
        <translation>IRS withholding map</translation>
    </message>
    <message>
        <source>Retenção de IRS (Fornecedores)</source>
        <translation>IRS withheld (suppliers)</translation>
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
        <source>Do Fornecedor Nº : </source>
        <translation>From supplier no. : </translation>
    </message>
    <message>
        <source>ao Nº : </source>
        <translation>to no. : </translation>
    </message>
    <message>
        <source>Aviso Nº</source>
        <translation>Advice no.</translation>
    </message>
    <message>
        <source>Data Emis.</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Forn.Nº</source>
        <translation>Suppl.No.</translation>
    </message>
    <message>
        <source>Nome do Fornecedor</source>
        <translation>Supplier name</translation>
    </message>
    <message>
        <source>N.I.F.</source>
        <translation>Tax no.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Retenção IRS</source>
        <translation>IRS withheld</translation>
    </message>
    <message>
        <source>Total ...</source>
        <translation>Total ...</translation>
    </message>
</context>
<context>
    <name>rz::treasury::accounts::SupplierAdvicesScreen</name>
    <message>
        <source>Tecla &lt;Ins&gt; Procurar Tabela</source>
        <translation>&lt;Ins&gt; key: search the table</translation>
    </message>
    <message>
        <source>Data : </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>Aviso Pag. Nº : </source>
        <translation>Payment advice no. : </translation>
    </message>
    <message>
        <source>Forn. Nrº : </source>
        <translation>Supplier no. : </translation>
    </message>
    <message>
        <source>Doc.Liquid. : </source>
        <translation>Settlement doc. : </translation>
    </message>
    <message>
        <source>Nº Doc. : </source>
        <translation>Doc. no. : </translation>
    </message>
    <message>
        <source>Dat.Emis. : </source>
        <translation>Issue date : </translation>
    </message>
    <message>
        <source>Data Venc. : </source>
        <translation>Due date : </translation>
    </message>
    <message>
        <source>Banco Nrº : </source>
        <translation>Bank no. : </translation>
    </message>
    <message>
        <source>Efectuar Pagamento</source>
        <translation>Make payment</translation>
    </message>
    <message>
        <source>Descto.Inválido!</source>
        <translation>Invalid discount!</translation>
    </message>
    <message>
        <source>Val.Documento</source>
        <translation>Doc. amount</translation>
    </message>
    <message>
        <source>Val.Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Tot. Documts</source>
        <translation>Documents total</translation>
    </message>
    <message>
        <source>Tot. Desctos.</source>
        <translation>Discounts total</translation>
    </message>
    <message>
        <source>Valor Liquidado</source>
        <translation>Amount paid</translation>
    </message>
    <message>
        <source>Doc.Liq.</source>
        <translation>Settl.docs</translation>
    </message>
    <message>
        <source>Documentos Liquidação</source>
        <translation>Settlement documents</translation>
    </message>
    <message>
        <source>Anular</source>
        <translation>Annul</translation>
    </message>
    <message>
        <source>Anular Pagamento</source>
        <translation>Annul payment</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fechar Pagamento</source>
        <translation>Close payment</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cancelar Pagamento</source>
        <translation>Cancel payment</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Pagamentos a Fornecedores</source>
        <translation>Payments to suppliers</translation>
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
        <translation>Doc. balance</translation>
    </message>
    <message>
        <source>Saldo C/C</source>
        <translation>Account balance</translation>
    </message>
    <message>
        <source>Fornecedor Inexistente ... </source>
        <translation>Supplier does not exist ... </translation>
    </message>
    <message>
        <source>Este Pagamento já tem documentos de outro Fornecedor ...</source>
        <translation>This payment already has documents of another supplier ...</translation>
    </message>
    <message>
        <source>Fornecedor sem C/ Corrente ...</source>
        <translation>Supplier without current account ...</translation>
    </message>
    <message>
        <source>Fornecedor não tem C/Corrente ...</source>
        <translation>The supplier has no current account ...</translation>
    </message>
    <message>
        <source>Digite de (1...999) ...</source>
        <translation>Type from (1...999) ...</translation>
    </message>
    <message>
        <source>Código de Movimento Inexistente ... &lt;Enter&gt;</source>
        <translation>Movement code does not exist ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Tem de inserir o Banco de onde vai fazer a transferência ...</source>
        <translation>Type the bank the transfer is made from ...</translation>
    </message>
    <message>
        <source>Tem de inserir o Banco para Factoring ...</source>
        <translation>Type the factoring bank ...</translation>
    </message>
    <message>
        <source>Não Digitou o Banco, o movimento não vai ser executado ..</source>
        <translation>No bank typed, the movement will not be made ..</translation>
    </message>
    <message>
        <source>Banco Inexistente ... &lt;Enter&gt; </source>
        <translation>Bank does not exist ... &lt;Enter&gt; </translation>
    </message>
    <message>
        <source>Condição de Pagamento Eliminada : </source>
        <translation>Payment condition deleted : </translation>
    </message>
    <message>
        <source> Actualize a Tabela !!</source>
        <translation> Update the table !!</translation>
    </message>
    <message>
        <source>O valor digitado não é válido ...</source>
        <translation>The amount typed is not valid ...</translation>
    </message>
    <message>
        <source>Desconto Inválido !! Deseja Continuar ?</source>
        <translation>Invalid discount !! Continue ?</translation>
    </message>
    <message>
        <source>O Valor do Pagamento não pode ser = 0 </source>
        <translation>The payment amount cannot be = 0 </translation>
    </message>
    <message>
        <source>C/Corrente Totalmente Liquidada ...</source>
        <translation>Current account fully settled ...</translation>
    </message>
    <message>
        <source>O Valor Liquidado não pode ser negativo: anule o pagamento ou pague mais documentos ...</source>
        <translation>The amount paid cannot be negative: annul the payment or pay more documents ...</translation>
    </message>
    <message>
        <source>Liquidação Efectuada !!</source>
        <translation>Settlement done !!</translation>
    </message>
    <message>
        <source>Próximo Cheque</source>
        <translation>Next cheque</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Nome do Fornecedor</source>
        <translation>Supplier name</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Seleccionar Tipo de Documento</source>
        <translation>Select document type</translation>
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
        <source>Procurar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Nome do Banco</source>
        <translation>Bank name</translation>
    </message>
</context>
<context>
    <name>rz::treasury::accounts::AdviceIrsScreen</name>
    <message>
        <source>Retenção de IRS : </source>
        <translation>IRS withheld : </translation>
    </message>
    <message>
        <source>Retenção de Irs</source>
        <translation>IRS withholding</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor válido</source>
        <translation>&apos;%1&apos; is not a valid amount</translation>
    </message>
</context>
<context>
    <name>rz::treasury::accounts::AdviceObservationsScreen</name>
    <message>
        <source>Observ. : </source>
        <translation>Notes : </translation>
    </message>
    <message>
        <source>Registo de Observações</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>rz::treasury::accounts::AdviceDeletionScreen</name>
    <message>
        <source>&amp;Eliminar</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Eliminação de Pagamentos</source>
        <translation>Deletion of payments</translation>
    </message>
    <message>
        <source>Aviso Nº</source>
        <translation>Advice no.</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue date</translation>
    </message>
    <message>
        <source>Forn. Nº</source>
        <translation>Supplier no.</translation>
    </message>
    <message>
        <source>Valor Descto.</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Retensao IRS</source>
        <translation>IRS withheld</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Doc.Nº (Tesour)</source>
        <translation>Doc.No. (Treasury)</translation>
    </message>
    <message>
        <source>Primeiro Registo</source>
        <translation>First record</translation>
    </message>
    <message>
        <source>Registo Anterior</source>
        <translation>Previous record</translation>
    </message>
    <message>
        <source>Próximo Registo</source>
        <translation>Next record</translation>
    </message>
    <message>
        <source>Último Registo</source>
        <translation>Last record</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Parâmetros Gerais, Gestão Comercial não definidos ...</source>
        <translation>General parameters, commercial management not defined ...</translation>
    </message>
</context>
<context>
    <name>rz::treasury::accounts::IrsMapScreen</name>
    <message>
        <source>C/ Emissão de : </source>
        <translation>Issued from : </translation>
    </message>
    <message>
        <source>a : </source>
        <translation>to : </translation>
    </message>
    <message>
        <source>Do Fornecedor Nº : </source>
        <translation>From supplier no. : </translation>
    </message>
    <message>
        <source>ao : </source>
        <translation>to : </translation>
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
        <source>Digite de [1...99999999]</source>
        <translation>Type from [1...99999999]</translation>
    </message>
    <message>
        <source>Número inválido ...</source>
        <translation>Invalid number ...</translation>
    </message>
    <message>
        <source>Mapa Retenção de IRS</source>
        <translation>IRS withholding map</translation>
    </message>
    <message>
        <source>Aviso Nº</source>
        <translation>Advice no.</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue date</translation>
    </message>
    <message>
        <source>Forn. Nº</source>
        <translation>Supplier no.</translation>
    </message>
    <message>
        <source>Valor Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Retenção IRS</source>
        <translation>IRS withheld</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Erro na introdução de Datas ...</source>
        <translation>Error in the dates typed ...</translation>
    </message>
</context>
</TS>
