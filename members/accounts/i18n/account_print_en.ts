<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AccountPrint</name>
    <message>
        <source>Tecla &lt;Insert&gt; - Procura Simples, &lt;Ctrl-Insert&gt; - Procura Alfabética</source>
        <translation>&lt;Insert&gt; key - Simple Search, &lt;Ctrl-Insert&gt; - Alphabetical Search</translation>
    </message>
    <message>
        <source>Nome do Sócio</source>
        <translation>Member's Name</translation>
    </message>
    <message>
        <source>Sócio Nº</source>
        <translation>Member No.</translation>
    </message>
    <message>
        <source>Apelido Familiar</source>
        <translation>Family Name</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Procura Simples</source>
        <translation>Simple Search</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Alphabetical Search</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::DocumentPrintScreen</name>
    <message>
        <source>Reimprime Documentos ?</source>
        <translation>Reprint Documents ?</translation>
    </message>
    <message>
        <source>Sócio Nº : </source>
        <translation>Member No. : </translation>
    </message>
    <message>
        <source>Seleccione as Vias do Documento</source>
        <translation>Select the Document's Copies</translation>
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
        <source>Parâmetros Gerais Inexistentes ...</source>
        <translation>General parameters do not exist ...</translation>
    </message>
    <message>
        <source>Limite de Recibos inválido ...</source>
        <translation>Invalid receipt limits ...</translation>
    </message>
    <message>
        <source>Limite de datas inválido</source>
        <translation>Invalid date limits</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::JournalScreen</name>
    <message>
        <source>Do Sócio Nº : </source>
        <translation>From Member No. : </translation>
    </message>
    <message>
        <source>ao Nº : </source>
        <translation>to No. : </translation>
    </message>
    <message>
        <source>Data de Emissão de : </source>
        <translation>Issue Date from : </translation>
    </message>
    <message>
        <source>a : </source>
        <translation>to : </translation>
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
    <message>
        <source>Limite de Sócios Inválido ...</source>
        <translation>Invalid member limits ...</translation>
    </message>
    <message>
        <source>Limite de datas inválido ...</source>
        <translation>Invalid date limits ...</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::MemberReceiptPrintScreen</name>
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
        <source>Sócio</source>
        <translation>Member</translation>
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
        <source>Emissão de Recibos</source>
        <translation>Receipt Printing</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::MemberReceiptsJournalScreen</name>
    <message>
        <source>Recibo Nº</source>
        <translation>Receipt No.</translation>
    </message>
    <message>
        <source>Dt. Emiss.</source>
        <translation>Issue Dt.</translation>
    </message>
    <message>
        <source>Sócio Nº</source>
        <translation>Member No.</translation>
    </message>
    <message>
        <source>Nome do Sócio</source>
        <translation>Member's Name</translation>
    </message>
    <message>
        <source>Total do Recibo</source>
        <translation>Receipt Total</translation>
    </message>
    <message>
        <source>Impresso?</source>
        <translation>Printed?</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Socio Nº</source>
        <translation>Member No.</translation>
    </message>
    <message>
        <source>Joias</source>
        <translation>Joining Fees</translation>
    </message>
    <message>
        <source>Quotas</source>
        <translation>Dues</translation>
    </message>
    <message>
        <source>Penal.Joia</source>
        <translation>Pen.Join.Fee</translation>
    </message>
    <message>
        <source>Penal.Quota</source>
        <translation>Pen.Dues</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Amount</translation>
    </message>
    <message>
        <source>Diário de Recebimentos</source>
        <translation>Receipts Journal</translation>
    </message>
    <message>
        <source>Diário de Recebimentos de Sócios</source>
        <translation>Members' Receipts Journal</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::BillingJournalScreen</name>
    <message>
        <source>Tipo Documento</source>
        <translation>Document Type</translation>
    </message>
    <message>
        <source>Doc. Nº</source>
        <translation>Doc. No.</translation>
    </message>
    <message>
        <source>Dt. Emiss.</source>
        <translation>Issue Dt.</translation>
    </message>
    <message>
        <source>Sócio Nº</source>
        <translation>Member No.</translation>
    </message>
    <message>
        <source>Nome do Sócio</source>
        <translation>Member's Name</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Diário de Facturação</source>
        <translation>Billing Journal</translation>
    </message>
    <message>
        <source>Diário de Facturação de Sócios</source>
        <translation>Members' Billing Journal</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::CreditNotePrintScreen</name>
    <message>
        <source>Da N/ Crédito nº : </source>
        <translation>From Credit Note no. : </translation>
    </message>
    <message>
        <source>N/Crédito Nº</source>
        <translation>Credit Note No.</translation>
    </message>
    <message>
        <source>Data Emis.</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Sócio</source>
        <translation>Member</translation>
    </message>
    <message>
        <source>Valor </source>
        <translation>Amount </translation>
    </message>
    <message>
        <source>Prt</source>
        <translation>Prt</translation>
    </message>
    <message>
        <source>Emissão de Notas de Crédito</source>
        <translation>Credit Note Printing</translation>
    </message>
</context>
</TS>
