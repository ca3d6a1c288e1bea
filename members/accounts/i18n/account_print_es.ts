<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccountPrint</name>
    <message>
        <source>Tecla &lt;Insert&gt; - Procura Simples, &lt;Ctrl-Insert&gt; - Procura Alfabética</source>
        <translation>Tecla &lt;Insert&gt; - Búsqueda Simple, &lt;Ctrl-Insert&gt; - Búsqueda Alfabética</translation>
    </message>
    <message>
        <source>Nome do Sócio</source>
        <translation>Nombre del Socio</translation>
    </message>
    <message>
        <source>Sócio Nº</source>
        <translation>Socio Nº</translation>
    </message>
    <message>
        <source>Apelido Familiar</source>
        <translation>Apellido Familiar</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Procura Simples</source>
        <translation>Búsqueda Simple</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Búsqueda Alfabética</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::DocumentPrintScreen</name>
    <message>
        <source>Reimprime Documentos ?</source>
        <translation>¿Reimprime Documentos ?</translation>
    </message>
    <message>
        <source>Sócio Nº : </source>
        <translation>Socio Nº : </translation>
    </message>
    <message>
        <source>Seleccione as Vias do Documento</source>
        <translation>Seleccione las Copias del Documento</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Parâmetros Gerais Inexistentes ...</source>
        <translation>Parámetros Generales inexistentes ...</translation>
    </message>
    <message>
        <source>Limite de Recibos inválido ...</source>
        <translation>Límite de Recibos no válido ...</translation>
    </message>
    <message>
        <source>Limite de datas inválido</source>
        <translation>Límite de fechas no válido</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::JournalScreen</name>
    <message>
        <source>Do Sócio Nº : </source>
        <translation>Del Socio Nº : </translation>
    </message>
    <message>
        <source>ao Nº : </source>
        <translation>al Nº : </translation>
    </message>
    <message>
        <source>Data de Emissão de : </source>
        <translation>Fecha de Emisión de : </translation>
    </message>
    <message>
        <source>a : </source>
        <translation>a : </translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Limite de Sócios Inválido ...</source>
        <translation>Límite de Socios no válido ...</translation>
    </message>
    <message>
        <source>Limite de datas inválido ...</source>
        <translation>Límite de fechas no válido ...</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::MemberReceiptPrintScreen</name>
    <message>
        <source>Do Recibo Nº : </source>
        <translation>Del Recibo Nº : </translation>
    </message>
    <message>
        <source>Recibo Nº</source>
        <translation>Recibo Nº</translation>
    </message>
    <message>
        <source>Data Emis.</source>
        <translation>Fecha Emis.</translation>
    </message>
    <message>
        <source>Sócio</source>
        <translation>Socio</translation>
    </message>
    <message>
        <source>Total Recibo</source>
        <translation>Total Recibo</translation>
    </message>
    <message>
        <source>Prt</source>
        <translation>Imp</translation>
    </message>
    <message>
        <source>Emissão de Recibos</source>
        <translation>Emisión de Recibos</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::MemberReceiptsJournalScreen</name>
    <message>
        <source>Recibo Nº</source>
        <translation>Recibo Nº</translation>
    </message>
    <message>
        <source>Dt. Emiss.</source>
        <translation>Fch. Emis.</translation>
    </message>
    <message>
        <source>Sócio Nº</source>
        <translation>Socio Nº</translation>
    </message>
    <message>
        <source>Nome do Sócio</source>
        <translation>Nombre del Socio</translation>
    </message>
    <message>
        <source>Total do Recibo</source>
        <translation>Total del Recibo</translation>
    </message>
    <message>
        <source>Impresso?</source>
        <translation>¿Impreso?</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Socio Nº</source>
        <translation>Socio Nº</translation>
    </message>
    <message>
        <source>Joias</source>
        <translation>Cuotas de Ingreso</translation>
    </message>
    <message>
        <source>Quotas</source>
        <translation>Cuotas</translation>
    </message>
    <message>
        <source>Penal.Joia</source>
        <translation>Penal.Ingreso</translation>
    </message>
    <message>
        <source>Penal.Quota</source>
        <translation>Penal.Cuota</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Diário de Recebimentos</source>
        <translation>Diario de Cobros</translation>
    </message>
    <message>
        <source>Diário de Recebimentos de Sócios</source>
        <translation>Diario de Cobros de Socios</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::BillingJournalScreen</name>
    <message>
        <source>Tipo Documento</source>
        <translation>Tipo Documento</translation>
    </message>
    <message>
        <source>Doc. Nº</source>
        <translation>Doc. Nº</translation>
    </message>
    <message>
        <source>Dt. Emiss.</source>
        <translation>Fch. Emis.</translation>
    </message>
    <message>
        <source>Sócio Nº</source>
        <translation>Socio Nº</translation>
    </message>
    <message>
        <source>Nome do Sócio</source>
        <translation>Nombre del Socio</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Diário de Facturação</source>
        <translation>Diario de Facturación</translation>
    </message>
    <message>
        <source>Diário de Facturação de Sócios</source>
        <translation>Diario de Facturación de Socios</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::CreditNotePrintScreen</name>
    <message>
        <source>Da N/ Crédito nº : </source>
        <translation>De la N/ Crédito nº : </translation>
    </message>
    <message>
        <source>N/Crédito Nº</source>
        <translation>N/Crédito Nº</translation>
    </message>
    <message>
        <source>Data Emis.</source>
        <translation>Fecha Emis.</translation>
    </message>
    <message>
        <source>Sócio</source>
        <translation>Socio</translation>
    </message>
    <message>
        <source>Valor </source>
        <translation>Valor </translation>
    </message>
    <message>
        <source>Prt</source>
        <translation>Imp</translation>
    </message>
    <message>
        <source>Emissão de Notas de Crédito</source>
        <translation>Emisión de Notas de Crédito</translation>
    </message>
</context>
</TS>
