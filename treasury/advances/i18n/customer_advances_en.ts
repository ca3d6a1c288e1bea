<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CustomerAdvances</name>
    <message>
        <source>PARAMETROS GERAIS (TESOURARIA) NÃO ESTÃO DEFINIDOS !!!</source>
        <translation>GENERAL PARAMETERS (TREASURY) ARE NOT DEFINED !!!</translation>
    </message>
    <message>
        <source>Parametrização de Adiantamentos Inexistente !!!</source>
        <translation>Advance settings do not exist !!!</translation>
    </message>
    <message>
        <source>PARAMETROS GERAIS (FACTURAÇÃO) NÃO ESTÃO DEFINIDOS !!!</source>
        <translation>GENERAL PARAMETERS (INVOICING) ARE NOT DEFINED !!!</translation>
    </message>
    <message>
        <source>Cliente Inválido ...</source>
        <translation>Invalid customer ...</translation>
    </message>
    <message>
        <source>Cliente Inexistente ...</source>
        <translation>Customer does not exist ...</translation>
    </message>
    <message>
        <source>Digite de (1..999)</source>
        <translation>Type from (1..999)</translation>
    </message>
    <message>
        <source>Tipo de Liquidação Inexistente ...</source>
        <translation>Settlement type does not exist ...</translation>
    </message>
    <message>
        <source>Tipo de Liquidação mal Parametrizado ...</source>
        <translation>Settlement type wrongly set up ...</translation>
    </message>
    <message>
        <source>Tipo de Movimento de Tesouraria Inexistente : %1 Veja a Parametrização de Documentos de Liquidação !!</source>
        <translation>Treasury movement type does not exist : %1 See the settlement document settings !!</translation>
    </message>
    <message>
        <source>Indique o Valor do Adiantamento ...</source>
        <translation>Give the value of the advance ...</translation>
    </message>
    <message>
        <source>Indique o Banco da Operação ...</source>
        <translation>Give the bank of the operation ...</translation>
    </message>
    <message>
        <source>Banco Inexistente ...</source>
        <translation>Bank does not exist ...</translation>
    </message>
    <message>
        <source>O Movimento não vai ser executado, Conta Banco ou Caixa Inex</source>
        <translation>The movement will not be made: bank or cash account does not exist</translation>
    </message>
    <message>
        <source>As Observações têm no máximo 80 caracteres ...</source>
        <translation>Observations take at most 80 characters ...</translation>
    </message>
</context>
<context>
    <name>CustomerAdvancesScreen</name>
    <message>
        <source>Registo de Adiantamentos</source>
        <translation>Advance Register</translation>
    </message>
    <message>
        <source>Tecla &lt;Ins&gt; Seleccione o Depósito</source>
        <translation>&lt;Ins&gt; key: choose the deposit</translation>
    </message>
    <message>
        <source>Recibo Nº : </source>
        <translation>Receipt No. : </translation>
    </message>
    <message>
        <source>Cliente Nrº : </source>
        <translation>Customer No. : </translation>
    </message>
    <message>
        <source>Depósito : </source>
        <translation>Deposit : </translation>
    </message>
    <message>
        <source>Data Depósito : </source>
        <translation>Deposit Date : </translation>
    </message>
    <message>
        <source>DIGITE A DATA DO RECIBO !!!</source>
        <translation>TYPE THE RECEIPT DATE !!!</translation>
    </message>
    <message>
        <source>Nº de Recibo inválido !!!</source>
        <translation>Invalid receipt number !!!</translation>
    </message>
    <message>
        <source>O Recibo nº %1 Já existe !!!</source>
        <translation>Receipt no. %1 already exists !!!</translation>
    </message>
    <message>
        <source>Se desejar Adicionar a um talão de Depósito, Digite um Nº </source>
        <translation>To add it to a deposit slip, type a number </translation>
    </message>
    <message>
        <source>Indique o Valor do Adiantamento ...</source>
        <translation>Give the value of the advance ...</translation>
    </message>
    <message>
        <source>Seleccione o Depósito</source>
        <translation>Choose the Deposit</translation>
    </message>
    <message>
        <source>Data Depósito</source>
        <translation>Deposit Date</translation>
    </message>
    <message>
        <source>Dep.Nº</source>
        <translation>Dep.No.</translation>
    </message>
    <message>
        <source>Nome do Banco</source>
        <translation>Bank Name</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>ReceiptDeletion</name>
    <message>
        <source>O Recibo nº %1 não é um Adiantamento ...</source>
        <translation>Receipt no. %1 is not an advance ...</translation>
    </message>
    <message>
        <source>O Adiantamento nº %1 já foi conciliado, não pode ser eliminado ...</source>
        <translation>Advance no. %1 has been conciliated and cannot be deleted ...</translation>
    </message>
</context>
<context>
    <name>ReceiptDeletionScreen</name>
    <message>
        <source>Cliente Nº</source>
        <translation>Customer No.</translation>
    </message>
    <message>
        <source>Valor Recibo</source>
        <translation>Receipt Value</translation>
    </message>
    <message>
        <source>Data Depos.</source>
        <translation>Dep. Date</translation>
    </message>
    <message>
        <source>Eliminar Recibo</source>
        <translation>Delete Receipt</translation>
    </message>
    <message>
        <source>Eliminação de Recibos (Adiantamentos)</source>
        <translation>Receipt Deletion (Advances)</translation>
    </message>
    <message>
        <source>Parâmetros Gerais  (Facturação) não estão definidos ...</source>
        <translation>General parameters (invoicing) are not defined ...</translation>
    </message>
    <message>
        <source>Parâmetros Gerais  (Adiantamentos) não estão definidos ...</source>
        <translation>General parameters (advances) are not defined ...</translation>
    </message>
    <message>
        <source>Parâmetros gerais de tesouraria Inexistente</source>
        <translation>Treasury general parameters do not exist</translation>
    </message>
</context>
<context>
    <name>AdvanceChecks</name>
    <message>
        <source>O valor não pode ser negativo ... &lt;Enter&gt;</source>
        <translation>The amount cannot be negative ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Indique o Valor do Adiantamento ...</source>
        <translation>Give the value of the advance ...</translation>
    </message>
    <message>
        <source>Código de Iva Inexistente ...</source>
        <translation>VAT code does not exist ...</translation>
    </message>
    <message>
        <source>As Observações têm no máximo 80 caracteres ...</source>
        <translation>Observations take at most 80 characters ...</translation>
    </message>
    <message>
        <source>Parametrização de Adiantamentos Inexistente !!!</source>
        <translation>Advance settings do not exist !!!</translation>
    </message>
</context>
</TS>
