<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>IssueLimitFields</name>
    <message>
        <source>Reimpressão ?</source>
        <translation>Reprint ?</translation>
    </message>
    <message>
        <source>ao Nº : </source>
        <translation>to No. : </translation>
    </message>
    <message>
        <source>Limite Datas : </source>
        <translation>Date Limits : </translation>
    </message>
    <message>
        <source>a : </source>
        <translation>to : </translation>
    </message>
</context>
<context>
    <name>OrderChoice</name>
    <message>
        <source>Numerica</source>
        <translation>Numerical</translation>
    </message>
    <message>
        <source>Alfabética</source>
        <translation>Alphabetical</translation>
    </message>
</context>
<context>
    <name>ReceiptScreen</name>
    <message>
        <source>Recebimentos</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Data : </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>Doc.Liquid. : </source>
        <translation>Settl.Doc. : </translation>
    </message>
    <message>
        <source>Nº Documento : </source>
        <translation>Document No. : </translation>
    </message>
    <message>
        <source>Data Emissão : </source>
        <translation>Issue Date : </translation>
    </message>
    <message>
        <source>Data Venc. : </source>
        <translation>Due Date : </translation>
    </message>
    <message>
        <source>Val.Liquidação : </source>
        <translation>Settl.Amount : </translation>
    </message>
    <message>
        <source>Banco/Caixa  : </source>
        <translation>Bank/Cash  : </translation>
    </message>
    <message>
        <source>Depósito Nº : </source>
        <translation>Deposit No. : </translation>
    </message>
    <message>
        <source>Efectuar Pagamento</source>
        <translation>Make Payment</translation>
    </message>
    <message>
        <source>Seleccionar Tipo de Documento</source>
        <translation>Select Document Type</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição Documento</source>
        <translation>Document Description</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Instituição Bancária</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Localizar Depósito</source>
        <translation>Find Deposit</translation>
    </message>
    <message>
        <source>Dep.Nº</source>
        <translation>Dep.No.</translation>
    </message>
    <message>
        <source>Data Depósito</source>
        <translation>Deposit Date</translation>
    </message>
    <message>
        <source>Nome do Banco</source>
        <translation>Bank Name</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
</context>
<context>
    <name>rz::accounts::PainelIdades</name>
    <message>
        <source>Saldos por Idades</source>
        <translation>Balances by Age</translation>
    </message>
    <message>
        <source>No Prazo : </source>
        <translation>Not Due : </translation>
    </message>
    <message>
        <source>0 a 30 Dias : </source>
        <translation>0 to 30 Days : </translation>
    </message>
    <message>
        <source>30 a 60 Dias : </source>
        <translation>30 to 60 Days : </translation>
    </message>
    <message>
        <source>60 a 90 Dias : </source>
        <translation>60 to 90 Days : </translation>
    </message>
    <message>
        <source>90 a 120 Dias : </source>
        <translation>90 to 120 Days : </translation>
    </message>
    <message>
        <source>120 a 180 Dias : </source>
        <translation>120 to 180 Days : </translation>
    </message>
    <message>
        <source>+ 180 Dias : </source>
        <translation>+ 180 Days : </translation>
    </message>
    <message>
        <source>Respons.Total : </source>
        <translation>Total Liability : </translation>
    </message>
</context>
<context>
    <name>AgeingUpdateScreen</name>
    <message>
        <source>A actualizar os saldos por idades ...</source>
        <translation>Updating the balances by age ...</translation>
    </message>
    <message>
        <source>&amp;Iniciar</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Actualização interrompida: os saldos ficaram como estavam.</source>
        <translation>Update stopped: the balances were left as they were.</translation>
    </message>
</context>
</TS>
