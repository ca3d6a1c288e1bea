<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CurrentAccountJournal</name>
    <message>
        <source>Do Fornecedor Nº : </source>
        <translation>Del Proveedor Nº : </translation>
    </message>
    <message>
        <source>Do Cliente : </source>
        <translation>Del Cliente : </translation>
    </message>
    <message>
        <source>ao : </source>
        <translation>al : </translation>
    </message>
    <message>
        <source>ao Cliente : </source>
        <translation>al Cliente : </translation>
    </message>
    <message>
        <source>Do Aviso Nº : </source>
        <translation>Del Aviso Nº : </translation>
    </message>
    <message>
        <source>Doc(s) c/ Emissão de : </source>
        <translation>Doc(s) emitidos de : </translation>
    </message>
    <message>
        <source>Da Data : </source>
        <translation>De la Fecha : </translation>
    </message>
    <message>
        <source>a : </source>
        <translation>a : </translation>
    </message>
    <message>
        <source>à Data : </source>
        <translation>a la Fecha : </translation>
    </message>
    <message>
        <source>Todos os Recibos</source>
        <translation>Todos los Recibos</translation>
    </message>
    <message>
        <source>Só os não emitidos</source>
        <translation>Sólo los no emitidos</translation>
    </message>
    <message>
        <source>Só os emitidos</source>
        <translation>Sólo los emitidos</translation>
    </message>
    <message>
        <source>Aviso Nº</source>
        <translation>Aviso Nº</translation>
    </message>
    <message>
        <source>Dat.Emiss.</source>
        <translation>Fch.Emis.</translation>
    </message>
    <message>
        <source>Data.Liq</source>
        <translation>Fch.Liq</translation>
    </message>
    <message>
        <source>Dat.Venc.</source>
        <translation>Fch.Venc.</translation>
    </message>
    <message>
        <source>Forn. Nº</source>
        <translation>Prov. Nº</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Valor Descto</source>
        <translation>Valor Dto.</translation>
    </message>
    <message>
        <source>Retenção IRS</source>
        <translation>Retención IRS</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>T.Recibo</source>
        <translation>T.Recibo</translation>
    </message>
    <message>
        <source>Recibo Nº</source>
        <translation>Recibo Nº</translation>
    </message>
    <message>
        <source>Dt. Emiss.</source>
        <translation>Fch. Emis.</translation>
    </message>
    <message>
        <source>Cliente Nº</source>
        <translation>Cliente Nº</translation>
    </message>
    <message>
        <source>Val.Desconto</source>
        <translation>Val.Descuento</translation>
    </message>
    <message>
        <source>Total do Recibo</source>
        <translation>Total del Recibo</translation>
    </message>
    <message>
        <source>C.Iva</source>
        <translation>C.IVA</translation>
    </message>
    <message>
        <source>Valor IVA</source>
        <translation>Valor IVA</translation>
    </message>
    <message>
        <source>Impr.</source>
        <translation>Impr.</translation>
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
</context>
<context>
    <name>IssueScreen</name>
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
        <source>Nº Fornecedor</source>
        <translation>Nº Proveedor</translation>
    </message>
    <message>
        <source>Cliente Nº</source>
        <translation>Cliente Nº</translation>
    </message>
    <message>
        <source>Nome do Fornecedor</source>
        <translation>Nombre del Proveedor</translation>
    </message>
    <message>
        <source>Nome do Cliente</source>
        <translation>Nombre del Cliente</translation>
    </message>
    <message>
        <source>Procura Simples</source>
        <translation>Búsqueda Simple</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Búsqueda Alfabética</translation>
    </message>
    <message>
        <source>Tecla &lt;Insert&gt; - Procura Simples, &lt;Ctrl-Insert&gt; - Procura Alfabética</source>
        <translation>Tecla &lt;Insert&gt; - Búsqueda Simple, &lt;Ctrl-Insert&gt; - Búsqueda Alfabética</translation>
    </message>
    <message>
        <source>Cliente Nº : </source>
        <translation>Cliente Nº : </translation>
    </message>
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
        <translation>Fch.Emis.</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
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
        <source>Fornecedor Nº : </source>
        <translation>Proveedor Nº : </translation>
    </message>
    <message>
        <source>Do aviso Nº : </source>
        <translation>Del aviso Nº : </translation>
    </message>
    <message>
        <source>Av.Nrº</source>
        <translation>Av.Nº</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Retensão IRS</source>
        <translation>Retención IRS</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Imp.</source>
        <translation>Imp.</translation>
    </message>
</context>
<context>
    <name>Journals</name>
    <message>
        <source>Digite de [1...99999999]</source>
        <translation>Escriba de [1...99999999]</translation>
    </message>
    <message>
        <source>Selecção Inválida</source>
        <translation>Selección Inválida</translation>
    </message>
    <message>
        <source>Limite de Nºs de Aviso Inválido ...</source>
        <translation>Límite de Nºs de Aviso Inválido ...</translation>
    </message>
    <message>
        <source>Erro na Introdução de Datas ...</source>
        <translation>Error en la introducción de fechas ...</translation>
    </message>
    <message>
        <source>Só os emitidos</source>
        <translation>Sólo los emitidos</translation>
    </message>
    <message>
        <source>Só os não emitidos</source>
        <translation>Sólo los no emitidos</translation>
    </message>
    <message>
        <source>Emitidos e não emitidos</source>
        <translation>Emitidos y no emitidos</translation>
    </message>
</context>
<context>
    <name>ReceiptIssue</name>
    <message>
        <source>Limite de Recibos inválido ...</source>
        <translation>Límite de Recibos inválido ...</translation>
    </message>
    <message>
        <source>Limite inválido inválida ...</source>
        <translation>Límite inválido ...</translation>
    </message>
    <message>
        <source>Selecção inválida ...</source>
        <translation>Selección inválida ...</translation>
    </message>
    <message>
        <source>Limite de Datas Inválido ...</source>
        <translation>Límite de Fechas Inválido ...</translation>
    </message>
    <message>
        <source>Erro na parametrização das Vias do Documento</source>
        <translation>Error en la parametrización de las copias del documento</translation>
    </message>
    <message>
        <source>ERRO NA PARAMETRIZAÇÃO DA VIAS DO DOCUMENTO</source>
        <translation>ERROR EN LA PARAMETRIZACIÓN DE LAS COPIAS DEL DOCUMENTO</translation>
    </message>
</context>
<context>
    <name>ReceiptIssueScreen</name>
    <message>
        <source>Emissão de Recibos</source>
        <translation>Emisión de Recibos</translation>
    </message>
</context>
<context>
    <name>ReceiptsJournalScreen</name>
    <message>
        <source>Diário de Recebimentos</source>
        <translation>Diario de Cobros</translation>
    </message>
    <message>
        <source>Diário de Recebimentos de Clientes</source>
        <translation>Diario de Cobros de Clientes</translation>
    </message>
</context>
<context>
    <name>AdviceIssueScreen</name>
    <message>
        <source>Emissão de Avisos de Pagamento</source>
        <translation>Emisión de Avisos de Pago</translation>
    </message>
</context>
<context>
    <name>PaymentsJournalScreen</name>
    <message>
        <source>Diário de Pagamentos</source>
        <translation>Diario de Pagos</translation>
    </message>
</context>
</TS>
