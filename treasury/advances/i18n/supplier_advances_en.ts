<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>SupplierAdvances</name>
    <message>
        <source>Parâmetros Gerais (Adiantamentos) não estão definidos !!!</source>
        <translation>General parameters (advances) are not defined !!!</translation>
    </message>
    <message>
        <source>Parametrização de Adiantamentos Inexistente !!!</source>
        <translation>Advance settings do not exist !!!</translation>
    </message>
    <message>
        <source>Parâmetros Gerais (Facturação) não estão definidos !!!</source>
        <translation>General parameters (invoicing) are not defined !!!</translation>
    </message>
    <message>
        <source>Fornecedor Inválido ...</source>
        <translation>Invalid supplier ...</translation>
    </message>
    <message>
        <source>Fornecedor Inexistente ...</source>
        <translation>Supplier does not exist ...</translation>
    </message>
    <message>
        <source>DIGITE DE [1] a [999]</source>
        <translation>TYPE FROM [1] to [999]</translation>
    </message>
    <message>
        <source>CÓDIGO DE MOVIMENTO INEXISTENTE ... &lt;ENTER&gt;</source>
        <translation>MOVEMENT CODE DOES NOT EXIST ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Tem de inserir o Banco de onde vai fazer a transferência ...</source>
        <translation>Give the bank the transfer is made from ...</translation>
    </message>
    <message>
        <source>Tem de inserir o Banco para Factoring ...</source>
        <translation>Give the bank for factoring ...</translation>
    </message>
    <message>
        <source>Código do Banco Inválido ...</source>
        <translation>Invalid bank code ...</translation>
    </message>
    <message>
        <source>Banco Inexistente ...</source>
        <translation>Bank does not exist ...</translation>
    </message>
    <message>
        <source>Indique o Valor do Adiantamento ...</source>
        <translation>Give the value of the advance ...</translation>
    </message>
    <message>
        <source>As Observações têm no máximo 80 caracteres ...</source>
        <translation>Observations take at most 80 characters ...</translation>
    </message>
</context>
<context>
    <name>SupplierAdvancesScreen</name>
    <message>
        <source>Registo de Adiantamentos</source>
        <translation>Advance Register</translation>
    </message>
    <message>
        <source>Documentos Liquidação</source>
        <translation>Settlement Documents</translation>
    </message>
    <message>
        <source>Aviso Pagamento Nº : </source>
        <translation>Payment Advice No. : </translation>
    </message>
    <message>
        <source>Fornecedor Nrº : </source>
        <translation>Supplier No. : </translation>
    </message>
    <message>
        <source>Nº de Aviso de Pagamento inválido !!!</source>
        <translation>Invalid payment advice number !!!</translation>
    </message>
    <message>
        <source>O Aviso de Pagamento nº %1 Já existe !!!</source>
        <translation>Payment advice no. %1 already exists !!!</translation>
    </message>
    <message>
        <source>Liquidação Efectuada !!</source>
        <translation>Settlement done !!</translation>
    </message>
</context>
</TS>
