<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>IssueLimitFields</name>
    <message>
        <source>Reimpressão ?</source>
        <translation>¿Reimpresión?</translation>
    </message>
    <message>
        <source>ao Nº : </source>
        <translation>al Nº : </translation>
    </message>
    <message>
        <source>Limite Datas : </source>
        <translation>Límite Fechas : </translation>
    </message>
    <message>
        <source>a : </source>
        <translation>a : </translation>
    </message>
</context>
<context>
    <name>OrderChoice</name>
    <message>
        <source>Numerica</source>
        <translation>Numérica</translation>
    </message>
    <message>
        <source>Alfabética</source>
        <translation>Alfabética</translation>
    </message>
</context>
<context>
    <name>ReceiptScreen</name>
    <message>
        <source>Recebimentos</source>
        <translation>Cobros</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Data : </source>
        <translation>Fecha : </translation>
    </message>
    <message>
        <source>Doc.Liquid. : </source>
        <translation>Doc.Liquid. : </translation>
    </message>
    <message>
        <source>Nº Documento : </source>
        <translation>Nº Documento : </translation>
    </message>
    <message>
        <source>Data Emissão : </source>
        <translation>Fecha Emisión : </translation>
    </message>
    <message>
        <source>Data Venc. : </source>
        <translation>Fecha Venc. : </translation>
    </message>
    <message>
        <source>Val.Liquidação : </source>
        <translation>Val.Liquidación : </translation>
    </message>
    <message>
        <source>Banco/Caixa  : </source>
        <translation>Banco/Caja  : </translation>
    </message>
    <message>
        <source>Depósito Nº : </source>
        <translation>Depósito Nº : </translation>
    </message>
    <message>
        <source>Efectuar Pagamento</source>
        <translation>Efectuar Pago</translation>
    </message>
    <message>
        <source>Seleccionar Tipo de Documento</source>
        <translation>Seleccionar Tipo de Documento</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição Documento</source>
        <translation>Descripción Documento</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Instituição Bancária</source>
        <translation>Institución Bancaria</translation>
    </message>
    <message>
        <source>Localizar Depósito</source>
        <translation>Localizar Depósito</translation>
    </message>
    <message>
        <source>Dep.Nº</source>
        <translation>Dep.Nº</translation>
    </message>
    <message>
        <source>Data Depósito</source>
        <translation>Fecha Depósito</translation>
    </message>
    <message>
        <source>Nome do Banco</source>
        <translation>Nombre del Banco</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>rz::accounts::PainelIdades</name>
    <message>
        <source>Saldos por Idades</source>
        <translation>Saldos por Antigüedad</translation>
    </message>
    <message>
        <source>No Prazo : </source>
        <translation>En Plazo : </translation>
    </message>
    <message>
        <source>0 a 30 Dias : </source>
        <translation>0 a 30 Días : </translation>
    </message>
    <message>
        <source>30 a 60 Dias : </source>
        <translation>30 a 60 Días : </translation>
    </message>
    <message>
        <source>60 a 90 Dias : </source>
        <translation>60 a 90 Días : </translation>
    </message>
    <message>
        <source>90 a 120 Dias : </source>
        <translation>90 a 120 Días : </translation>
    </message>
    <message>
        <source>120 a 180 Dias : </source>
        <translation>120 a 180 Días : </translation>
    </message>
    <message>
        <source>+ 180 Dias : </source>
        <translation>+ 180 Días : </translation>
    </message>
    <message>
        <source>Respons.Total : </source>
        <translation>Respons.Total : </translation>
    </message>
</context>
<context>
    <name>AgeingUpdateScreen</name>
    <message>
        <source>A actualizar os saldos por idades ...</source>
        <translation>Actualizando los saldos por antigüedad ...</translation>
    </message>
    <message>
        <source>&amp;Iniciar</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Actualização interrompida: os saldos ficaram como estavam.</source>
        <translation>Actualización interrumpida: los saldos han quedado como estaban.</translation>
    </message>
</context>
</TS>
