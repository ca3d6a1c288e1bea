<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>AccountConsultation</name>
    <message>
        <source>Histórico ? </source>
        <translation>¿Histórico? </translation>
    </message>
    <message>
        <source>&amp;Consultar</source>
        <translation>&amp;Consultar</translation>
    </message>
    <message>
        <source>Iniciar Consulta</source>
        <translation>Iniciar Consulta</translation>
    </message>
    <message>
        <source>&amp;Novo Cliente</source>
        <translation>&amp;Nuevo Cliente</translation>
    </message>
    <message>
        <source>&amp;Novo Forn.</source>
        <translation>&amp;Nuevo Prov.</translation>
    </message>
    <message>
        <source>Cliente Nº : </source>
        <translation>Cliente Nº : </translation>
    </message>
    <message>
        <source>Forn. Nº : </source>
        <translation>Prov. Nº : </translation>
    </message>
    <message>
        <source>C/Vencim. : </source>
        <translation>C/Vencim. : </translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>TD</source>
        <translation>TD</translation>
    </message>
    <message>
        <source>Doc.Nº</source>
        <translation>Doc.Nº</translation>
    </message>
    <message>
        <source>Dat.Emi.</source>
        <translation>Fch.Emi.</translation>
    </message>
    <message>
        <source>Dat.Venc.</source>
        <translation>Fch.Venc.</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Saldo Doc.</source>
        <translation>Saldo Doc.</translation>
    </message>
    <message>
        <source>Saldo C/C</source>
        <translation>Saldo C/C</translation>
    </message>
    <message>
        <source>Carta Nº : </source>
        <translation>Carta Nº : </translation>
    </message>
    <message>
        <source>Data Env.: </source>
        <translation>Fch. Env.: </translation>
    </message>
    <message>
        <source>Recebimentos</source>
        <translation>Cobros</translation>
    </message>
    <message>
        <source>Pagamentos</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <source>Recibo Nº</source>
        <translation>Recibo Nº</translation>
    </message>
    <message>
        <source>Aviso Pag. Nº</source>
        <translation>Aviso Pago Nº</translation>
    </message>
    <message>
        <source>Doc.Liq.</source>
        <translation>Doc.Liq.</translation>
    </message>
    <message>
        <source>Doc.Liq.Nº</source>
        <translation>Doc.Liq.Nº</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>Data Pag.</source>
        <translation>Fch. Pago</translation>
    </message>
    <message>
        <source>Data Venc.</source>
        <translation>Fch. Venc.</translation>
    </message>
    <message>
        <source>Valor Liq.</source>
        <translation>Importe Liq.</translation>
    </message>
    <message>
        <source>Artigos por Documento</source>
        <translation>Artículos por Documento</translation>
    </message>
    <message>
        <source>Artigo Nº</source>
        <translation>Artículo Nº</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Quantid.</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Preço</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Idade dos Saldos</source>
        <translation>Antigüedad de Saldos</translation>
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
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Consulta de C/ Correntes, Clientes</source>
        <translation>Consulta de C/ Corrientes, Clientes</translation>
    </message>
    <message>
        <source>Consulta de C/ Correntes, Fornecedores</source>
        <translation>Consulta de C/ Corrientes, Proveedores</translation>
    </message>
    <message>
        <source>Parâmetros Teesouraia Inexistentes ...</source>
        <translation>Parámetros de Tesorería Inexistentes ...</translation>
    </message>
    <message>
        <source>Parâmetros Gerais Comercial Inexistentes ...</source>
        <translation>Parámetros Generales Comerciales Inexistentes ...</translation>
    </message>
    <message>
        <source>Cliente Inexistente ...</source>
        <translation>Cliente Inexistente ...</translation>
    </message>
    <message>
        <source>Fornecedor Inexistente !!</source>
        <translation>¡¡ Proveedor Inexistente !!</translation>
    </message>
    <message>
        <source>C/Corrente em Atraso</source>
        <translation>C/Corriente en Atraso</translation>
    </message>
    <message>
        <source>Erro na introdução de Datas ...</source>
        <translation>Error en la introducción de Fechas ...</translation>
    </message>
    <message>
        <source>DOCUMENTO = 0, Inválido</source>
        <translation>DOCUMENTO = 0, Inválido</translation>
    </message>
</context>
<context>
    <name>Consultation</name>
    <message>
        <source>TIPO DE DOCUMENTO ELIMINADO. Documento: </source>
        <translation>TIPO DE DOCUMENTO ELIMINADO. Documento: </translation>
    </message>
    <message>
        <source>REGISTO SEM COND.DE PAGAMENTO. Documento: </source>
        <translation>REGISTRO SIN COND. DE PAGO. Documento: </translation>
    </message>
</context>
</TS>
