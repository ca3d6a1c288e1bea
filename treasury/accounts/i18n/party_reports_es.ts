<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccountDetail</name>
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
        <translation>F.Emis.</translation>
    </message>
    <message>
        <source>Dat.Venc.</source>
        <translation>F.Venc.</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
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
        <translation>Fecha Pago</translation>
    </message>
    <message>
        <source>Data Venc.</source>
        <translation>Fecha Venc.</translation>
    </message>
    <message>
        <source>Valor Liq.</source>
        <translation>Valor Liq.</translation>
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
        <translation>Designación</translation>
    </message>
    <message>
        <source>Quantid.</source>
        <translation>Cantid.</translation>
    </message>
    <message>
        <source>Preço</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Documento = 0, Inválido</source>
        <translation>Documento = 0, No válido</translation>
    </message>
</context>
<context>
    <name>AccountViews</name>
    <message>
        <source>Tipo de documento eliminado,  Documento: </source>
        <translation>Tipo de documento eliminado,  Documento: </translation>
    </message>
    <message>
        <source>Registo sem cond. de pagamento, Documento: </source>
        <translation>Registro sin cond. de pago, Documento: </translation>
    </message>
</context>
<context>
    <name>AccountingStatementPrint</name>
    <message>
        <source>Extracto de C/Corrente (Clientes)</source>
        <translation>Extracto de Cuenta Corriente (Clientes)</translation>
    </message>
    <message>
        <source>Extracto de C/Corrente (Fornecedores)</source>
        <translation>Extracto de Cuenta Corriente (Proveedores)</translation>
    </message>
    <message>
        <source>Cliente Nº : </source>
        <translation>Cliente Nº : </translation>
    </message>
    <message>
        <source>Forn.Nº : </source>
        <translation>Prov.Nº : </translation>
    </message>
    <message>
        <source>Morada : </source>
        <translation>Dirección : </translation>
    </message>
    <message>
        <source>Cód.Postal : </source>
        <translation>Cód.Postal : </translation>
    </message>
    <message>
        <source>Telemóvel : </source>
        <translation>Móvil : </translation>
    </message>
    <message>
        <source>Telem. : </source>
        <translation>Móvil : </translation>
    </message>
    <message>
        <source>EMail : </source>
        <translation>EMail : </translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Data Emis.</source>
        <translation>Fecha Emis.</translation>
    </message>
    <message>
        <source>Data Venc.</source>
        <translation>Fecha Venc.</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Débito</source>
        <translation>Débito</translation>
    </message>
    <message>
        <source>Crédito</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Saldo C/C</source>
        <translation>Saldo C/C</translation>
    </message>
    <message>
        <source>Saldo anterior ....</source>
        <translation>Saldo anterior ....</translation>
    </message>
    <message>
        <source>Total ....  </source>
        <translation>Total ....  </translation>
    </message>
</context>
<context>
    <name>AgeingAnalysisScreen</name>
    <message>
        <source>Deseja Visualizar Histórico ? </source>
        <translation>¿Desea Ver Histórico ? </translation>
    </message>
    <message>
        <source>Visualizar Histórico ? </source>
        <translation>¿Ver Histórico ? </translation>
    </message>
    <message>
        <source>Historico de Documentos?</source>
        <translation>¿Histórico de Documentos?</translation>
    </message>
    <message>
        <source>&amp;Iniciar</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Iniciar Consulta</source>
        <translation>Iniciar Consulta</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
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
        <source>Idade dos Saldos</source>
        <translation>Antigüedad de los Saldos</translation>
    </message>
    <message>
        <source>Clientes neste Prazo</source>
        <translation>Clientes en este Plazo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Resp. Total</source>
        <translation>Resp. Total</translation>
    </message>
    <message>
        <source> Idade do Saldos </source>
        <translation> Antigüedad de Saldos </translation>
    </message>
    <message>
        <source>Cliente Nº</source>
        <translation>Cliente Nº</translation>
    </message>
    <message>
        <source>Forn. Nº</source>
        <translation>Prov. Nº</translation>
    </message>
    <message>
        <source>Nome do Cliente</source>
        <translation>Nombre del Cliente</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Respons.Total</source>
        <translation>Respons.Total</translation>
    </message>
    <message>
        <source>Total Clientes na Idade</source>
        <translation>Total Clientes en el Plazo</translation>
    </message>
    <message>
        <source> Clientes </source>
        <translation> Clientes </translation>
    </message>
    <message>
        <source> Fornecedores </source>
        <translation> Proveedores </translation>
    </message>
    <message>
        <source>Análise de Saldos por Idades ( Clientes )</source>
        <translation>Análisis de Saldos por Antigüedad ( Clientes )</translation>
    </message>
    <message>
        <source>Análise de Saldos por Idades ( Fornecedores )</source>
        <translation>Análisis de Saldos por Antigüedad ( Proveedores )</translation>
    </message>
    <message>
        <source>Parâmetros Teesouraia Inex. ...</source>
        <translation>Parámetros Tesorería inex. ...</translation>
    </message>
    <message>
        <source>Parâmetros Gerais Comercial Facturação Inexistentes ...</source>
        <translation>Parámetros Generales Comercial Facturación inexistentes ...</translation>
    </message>
    <message>
        <source>Todos os Clientes</source>
        <translation>Todos los Clientes</translation>
    </message>
    <message>
        <source>Todos os Fornecedores</source>
        <translation>Todos los Proveedores</translation>
    </message>
    <message>
        <source>Cliente Inexistente</source>
        <translation>Cliente inexistente</translation>
    </message>
    <message>
        <source>Fornecedor Inexistente ...</source>
        <translation>Proveedor inexistente ...</translation>
    </message>
    <message>
        <source>Cliente s/ C/Corrente ...</source>
        <translation>Cliente sin cuenta corriente ...</translation>
    </message>
    <message>
        <source>No Prazo</source>
        <translation>En Plazo</translation>
    </message>
    <message>
        <source>0 a 30 </source>
        <translation>0 a 30 </translation>
    </message>
    <message>
        <source>30 a 60</source>
        <translation>30 a 60</translation>
    </message>
    <message>
        <source>60 a 90</source>
        <translation>60 a 90</translation>
    </message>
    <message>
        <source>90 a 120</source>
        <translation>90 a 120</translation>
    </message>
    <message>
        <source>120 a 180</source>
        <translation>120 a 180</translation>
    </message>
    <message>
        <source>(+) 180</source>
        <translation>(+) 180</translation>
    </message>
    <message>
        <source>Chq.Pré-Dat.</source>
        <translation>Chq. Diferido</translation>
    </message>
</context>
<context>
    <name>AgeingMapPrint</name>
    <message>
        <source>Mapa de Saldos por Idades ( Clientes ) </source>
        <translation>Mapa de Saldos por Antigüedad ( Clientes ) </translation>
    </message>
    <message>
        <source>Mapa de Saldos por Idades ( Fornecedores )  </source>
        <translation>Mapa de Saldos por Antigüedad ( Proveedores )  </translation>
    </message>
    <message>
        <source>Do Cliente : </source>
        <translation>Del Cliente : </translation>
    </message>
    <message>
        <source>Do Fornecedor : </source>
        <translation>Del Proveedor : </translation>
    </message>
    <message>
        <source>ao Cliente : </source>
        <translation>al Cliente : </translation>
    </message>
    <message>
        <source>ao Fornecedor : </source>
        <translation>al Proveedor : </translation>
    </message>
    <message>
        <source>Resp.Total</source>
        <translation>Resp.Total</translation>
    </message>
    <message>
        <source>No Prazo</source>
        <translation>En Plazo</translation>
    </message>
    <message>
        <source>0 a 30 Dias</source>
        <translation>0 a 30 Días</translation>
    </message>
    <message>
        <source>30 a 60 Dias</source>
        <translation>30 a 60 Días</translation>
    </message>
    <message>
        <source>60 a 90 Dias</source>
        <translation>60 a 90 Días</translation>
    </message>
    <message>
        <source>90 a 120 Dias</source>
        <translation>90 a 120 Días</translation>
    </message>
    <message>
        <source>120 a 180 Dias</source>
        <translation>120 a 180 Días</translation>
    </message>
    <message>
        <source>+ de 180 Dias</source>
        <translation>Más de 180 Días</translation>
    </message>
    <message>
        <source>Chq.Pré-Dat.</source>
        <translation>Chq. Diferido</translation>
    </message>
    <message>
        <source>Chq.Pré-Datados</source>
        <translation>Cheques Diferidos</translation>
    </message>
    <message>
        <source>Cli. Nº</source>
        <translation>Cli. Nº</translation>
    </message>
    <message>
        <source>Forn. Nº</source>
        <translation>Prov. Nº</translation>
    </message>
    <message>
        <source>Nome </source>
        <translation>Nombre </translation>
    </message>
    <message>
        <source>Resp. Total</source>
        <translation>Resp. Total</translation>
    </message>
    <message>
        <source>0 a 30</source>
        <translation>0 a 30</translation>
    </message>
    <message>
        <source>30 a 60</source>
        <translation>30 a 60</translation>
    </message>
    <message>
        <source>60 a 90</source>
        <translation>60 a 90</translation>
    </message>
    <message>
        <source>90 a 120</source>
        <translation>90 a 120</translation>
    </message>
    <message>
        <source>120 a 180</source>
        <translation>120 a 180</translation>
    </message>
    <message>
        <source>a (+) de 180 </source>
        <translation>más de 180 </translation>
    </message>
</context>
<context>
    <name>AgeingMapScreen</name>
    <message>
        <source>Do Cliente : </source>
        <translation>Del Cliente : </translation>
    </message>
    <message>
        <source>Do Fornecedor : </source>
        <translation>Del Proveedor : </translation>
    </message>
    <message>
        <source>ao : </source>
        <translation>al : </translation>
    </message>
    <message>
        <source>ao Fornecedor : </source>
        <translation>al Proveedor : </translation>
    </message>
    <message>
        <source>Ordenação ?</source>
        <translation>¿Orden?</translation>
    </message>
    <message>
        <source>Numerica</source>
        <translation>Numérica</translation>
    </message>
    <message>
        <source>Alfabética</source>
        <translation>Alfabética</translation>
    </message>
    <message>
        <source>Clientes s/ Responsabilidade</source>
        <translation>Clientes sin Saldo</translation>
    </message>
    <message>
        <source>Fornec.(s) s/ Respons.?</source>
        <translation>¿Proveedores sin Saldo?</translation>
    </message>
    <message>
        <source>Imprimir Clientes S/ Responsabilidade</source>
        <translation>Imprimir Clientes sin Saldo</translation>
    </message>
    <message>
        <source>Imprimir Fornecedores S/ Responsabilidade</source>
        <translation>Imprimir Proveedores sin Saldo</translation>
    </message>
    <message>
        <source>&amp;Excel</source>
        <translation>&amp;Excel</translation>
    </message>
    <message>
        <source>Impressão para Excel</source>
        <translation>Impresión para Excel</translation>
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
        <source>Mapa de Saldos por Idades ( Clientes )</source>
        <translation>Mapa de Saldos por Antigüedad ( Clientes )</translation>
    </message>
    <message>
        <source>Mapa de Saldos por Idades ( Fornecedores )</source>
        <translation>Mapa de Saldos por Antigüedad ( Proveedores )</translation>
    </message>
    <message>
        <source>PARÂMETROS GERAIS (GESTÃO COMERCIAL), NÃO ESTÃO DEFINIDOS !!!</source>
        <translation>PARÁMETROS GENERALES (GESTIÓN COMERCIAL), NO ESTÁN DEFINIDOS !!!</translation>
    </message>
    <message>
        <source>Parâmetros Gerais (Gestão Comercial), não definidos ...</source>
        <translation>Parámetros Generales (Gestión Comercial), no definidos ...</translation>
    </message>
    <message>
        <source>PARÂMETROS GERAIS (TESOURARIA), NÃO ESTÃO DEFINIDOS !!!</source>
        <translation>PARÁMETROS GENERALES (TESORERÍA), NO ESTÁN DEFINIDOS !!!</translation>
    </message>
    <message>
        <source>Parâmetros Gerais (Tesouraria), não definidos ...</source>
        <translation>Parámetros Generales (Tesorería), no definidos ...</translation>
    </message>
    <message>
        <source>Digite de (1...99999999)</source>
        <translation>Introduzca de (1...99999999)</translation>
    </message>
    <message>
        <source>Selecção Inválida</source>
        <translation>Selección no válida</translation>
    </message>
    <message>
        <source>Selecção Inválida ...</source>
        <translation>Selección no válida ...</translation>
    </message>
    <message>
        <source>No Prazo</source>
        <translation>En Plazo</translation>
    </message>
    <message>
        <source>0 a 30 Dias</source>
        <translation>0 a 30 Días</translation>
    </message>
    <message>
        <source>30 a 60 Dias</source>
        <translation>30 a 60 Días</translation>
    </message>
    <message>
        <source>60 a 90 Dias</source>
        <translation>60 a 90 Días</translation>
    </message>
    <message>
        <source>90 a 120 Dias</source>
        <translation>90 a 120 Días</translation>
    </message>
    <message>
        <source>120 a 180 Dias</source>
        <translation>120 a 180 Días</translation>
    </message>
    <message>
        <source>+ de 180 Dias</source>
        <translation>Más de 180 Días</translation>
    </message>
    <message>
        <source>Chq.Pré-Dat.</source>
        <translation>Chq. Diferido</translation>
    </message>
    <message>
        <source>Chq.Pré-Datados</source>
        <translation>Cheques Diferidos</translation>
    </message>
    <message>
        <source>Cli. Nº</source>
        <translation>Cli. Nº</translation>
    </message>
    <message>
        <source>Nome </source>
        <translation>Nombre </translation>
    </message>
    <message>
        <source>Resp.Total</source>
        <translation>Resp.Total</translation>
    </message>
    <message>
        <source>Forn. Nº</source>
        <translation>Prov. Nº</translation>
    </message>
</context>
<context>
    <name>DepositListPrint</name>
    <message>
        <source>Relação de Depósitos Bancários</source>
        <translation>Relación de Depósitos Bancarios</translation>
    </message>
    <message>
        <source>Do Banco : </source>
        <translation>Del Banco : </translation>
    </message>
    <message>
        <source>Ao Banco : </source>
        <translation>Al Banco : </translation>
    </message>
    <message>
        <source>Da Data : </source>
        <translation>De la Fecha : </translation>
    </message>
    <message>
        <source>à Data : </source>
        <translation>a la Fecha : </translation>
    </message>
    <message>
        <source>Banco : </source>
        <translation>Banco : </translation>
    </message>
    <message>
        <source>Data : </source>
        <translation>Fecha : </translation>
    </message>
    <message>
        <source>Nº : </source>
        <translation>Nº : </translation>
    </message>
    <message>
        <source>Valor : </source>
        <translation>Valor : </translation>
    </message>
    <message>
        <source>Recibo Nº</source>
        <translation>Recibo Nº</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Doc.Liquidação</source>
        <translation>Doc.Liquidación</translation>
    </message>
    <message>
        <source>Doc. Nº</source>
        <translation>Doc. Nº</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Total de Depósitos : </source>
        <translation>Total de Depósitos : </translation>
    </message>
    <message>
        <source>Total Geral : </source>
        <translation>Total General : </translation>
    </message>
    <message>
        <source>Emissão de Depósitos</source>
        <translation>Emisión de Depósitos</translation>
    </message>
    <message>
        <source>Cód.</source>
        <translation>Cód.</translation>
    </message>
    <message>
        <source>Instituição Bancária</source>
        <translation>Institución Bancaria</translation>
    </message>
    <message>
        <source>Conta Nº</source>
        <translation>Cuenta Nº</translation>
    </message>
    <message>
        <source>Data Dep.</source>
        <translation>Fecha Dep.</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
</context>
<context>
    <name>DepositLists</name>
    <message>
        <source>Código do Banco Inválido</source>
        <translation>Código de Banco no válido</translation>
    </message>
    <message>
        <source>Limite de Datas Inválido</source>
        <translation>Límite de Fechas no válido</translation>
    </message>
</context>
<context>
    <name>PartyListScreen</name>
    <message>
        <source>Clientes Seleccionados</source>
        <translation>Clientes Seleccionados</translation>
    </message>
    <message>
        <source>Fornecedores Seleccionados</source>
        <translation>Proveedores Seleccionados</translation>
    </message>
    <message>
        <source>Cliente Nº</source>
        <translation>Cliente Nº</translation>
    </message>
    <message>
        <source>Forn. Nº</source>
        <translation>Prov. Nº</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>StatementPrint</name>
    <message>
        <source>Extracto de C/Corrente (Clientes)</source>
        <translation>Extracto de Cuenta Corriente (Clientes)</translation>
    </message>
    <message>
        <source>Extracto de C/Corrente (Fornecedores)</source>
        <translation>Extracto de Cuenta Corriente (Proveedores)</translation>
    </message>
    <message>
        <source>C/ Emissão de : </source>
        <translation>Emitidos de : </translation>
    </message>
    <message>
        <source>a : </source>
        <translation>a : </translation>
    </message>
    <message>
        <source>C/ Vencimento de : </source>
        <translation>Vencimiento de : </translation>
    </message>
    <message>
        <source>C/Corrente em atraso ...</source>
        <translation>Cuenta corriente en mora ...</translation>
    </message>
    <message>
        <source>C/CORRENTE EM ATRASO</source>
        <translation>CUENTA CORRIENTE EN MORA</translation>
    </message>
    <message>
        <source>Cliente Nº : </source>
        <translation>Cliente Nº : </translation>
    </message>
    <message>
        <source>Forn.Nº : </source>
        <translation>Prov.Nº : </translation>
    </message>
    <message>
        <source>Cnd.Pag. : </source>
        <translation>Cond.Pago : </translation>
    </message>
    <message>
        <source>Contacto : </source>
        <translation>Contacto : </translation>
    </message>
    <message>
        <source>Telemóvel : </source>
        <translation>Móvil : </translation>
    </message>
    <message>
        <source>EMail : </source>
        <translation>EMail : </translation>
    </message>
    <message>
        <source>Morada : </source>
        <translation>Dirección : </translation>
    </message>
    <message>
        <source>Cód.Postal : </source>
        <translation>Cód.Postal : </translation>
    </message>
    <message>
        <source>Documento Nº</source>
        <translation>Documento Nº</translation>
    </message>
    <message>
        <source>Data Emis.</source>
        <translation>Fecha Emis.</translation>
    </message>
    <message>
        <source>Data Venc.</source>
        <translation>Fecha Venc.</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Valor Docum. (Nac)</source>
        <translation>Valor Docum. (Nac)</translation>
    </message>
    <message>
        <source>Saldo Docum. (Nac)</source>
        <translation>Saldo Docum. (Nac)</translation>
    </message>
    <message>
        <source>Saldo C/C (Nac)</source>
        <translation>Saldo C/C (Nac)</translation>
    </message>
    <message>
        <source>Doc.Nº</source>
        <translation>Doc.Nº</translation>
    </message>
    <message>
        <source>Data Emiss.</source>
        <translation>Fecha Emis.</translation>
    </message>
    <message>
        <source>Valor Doc. (Nac)</source>
        <translation>Valor Doc. (Nac)</translation>
    </message>
    <message>
        <source>Saldo Doc. (Nac)</source>
        <translation>Saldo Doc. (Nac)</translation>
    </message>
    <message>
        <source>Documento de Liquidação</source>
        <translation>Documento de Liquidación</translation>
    </message>
    <message>
        <source>Data Liquid.</source>
        <translation>Fecha Liquid.</translation>
    </message>
    <message>
        <source>Recibo Nº</source>
        <translation>Recibo Nº</translation>
    </message>
    <message>
        <source>Aviso Pag.</source>
        <translation>Aviso Pago</translation>
    </message>
    <message>
        <source>Documento Liquidação</source>
        <translation>Documento Liquidación</translation>
    </message>
    <message>
        <source>Data Liq.</source>
        <translation>Fecha Liq.</translation>
    </message>
    <message>
        <source>Valor (Nac)</source>
        <translation>Valor (Nac)</translation>
    </message>
    <message>
        <source>No Prazo</source>
        <translation>En Plazo</translation>
    </message>
    <message>
        <source>0 a 30</source>
        <translation>0 a 30</translation>
    </message>
    <message>
        <source>30 a 60</source>
        <translation>30 a 60</translation>
    </message>
    <message>
        <source>60 a 90</source>
        <translation>60 a 90</translation>
    </message>
    <message>
        <source>90 a 120</source>
        <translation>90 a 120</translation>
    </message>
    <message>
        <source>120 a 180</source>
        <translation>120 a 180</translation>
    </message>
    <message>
        <source>a (+) de 180 </source>
        <translation>más de 180 </translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Chq.Pré-Dat.</source>
        <translation>Chq. Diferido</translation>
    </message>
    <message>
        <source>Resp. Total</source>
        <translation>Resp. Total</translation>
    </message>
</context>
<context>
    <name>StatementScreen</name>
    <message>
        <source>Do Cliente : </source>
        <translation>Del Cliente : </translation>
    </message>
    <message>
        <source>Do Fornecedor : </source>
        <translation>Del Proveedor : </translation>
    </message>
    <message>
        <source>ao : </source>
        <translation>al : </translation>
    </message>
    <message>
        <source>C/ Emissão de : </source>
        <translation>Emitidos de : </translation>
    </message>
    <message>
        <source>a : </source>
        <translation>a : </translation>
    </message>
    <message>
        <source>C/ Venc. de : </source>
        <translation>Vencen de : </translation>
    </message>
    <message>
        <source>Tipo Extrato</source>
        <translation>Tipo Extracto</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Contabilidade</source>
        <translation>Contabilidad</translation>
    </message>
    <message>
        <source>Histórico ? </source>
        <translation>Histórico ? </translation>
    </message>
    <message>
        <source>Imprimir Histórico ?</source>
        <translation>¿Imprimir Histórico?</translation>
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
        <source>Extractos C/Corrente Clientes</source>
        <translation>Extractos de Cuenta Corriente Clientes</translation>
    </message>
    <message>
        <source>Extractos C/Corrente Fornecedores</source>
        <translation>Extractos de Cuenta Corriente Proveedores</translation>
    </message>
    <message>
        <source>Parâmetros Gerais (Gestão Comercial), não estão definidos ...</source>
        <translation>Parámetros Generales (Gestión Comercial), no están definidos ...</translation>
    </message>
    <message>
        <source>Parâmetros Gerais (Tesouraria), não estão definidos ...</source>
        <translation>Parámetros Generales (Tesorería), no están definidos ...</translation>
    </message>
</context>
<context>
    <name>Statements</name>
    <message>
        <source>Digite de (1...99999999)</source>
        <translation>Introduzca de (1...99999999)</translation>
    </message>
    <message>
        <source>Digite de (1...999999999)</source>
        <translation>Introduzca de (1...999999999)</translation>
    </message>
    <message>
        <source>Selecção Inválida</source>
        <translation>Selección no válida</translation>
    </message>
    <message>
        <source>Selecção Inválida ...</source>
        <translation>Selección no válida ...</translation>
    </message>
    <message>
        <source>Erro na introdução de Datas ...</source>
        <translation>Error en la introducción de Fechas ...</translation>
    </message>
    <message>
        <source>Erro na introdução de datas ...</source>
        <translation>Error en la introducción de fechas ...</translation>
    </message>
    <message>
        <source>Recibo nº </source>
        <translation>Recibo nº </translation>
    </message>
    <message>
        <source>Av.Pagamento nº </source>
        <translation>Aviso de Pago nº </translation>
    </message>
</context>
<context>
    <name>AllCustomersScreen</name>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Resp.Total</source>
        <translation>Resp.Total</translation>
    </message>
    <message>
        <source>Val.Atrazo</source>
        <translation>Val.Retraso</translation>
    </message>
    <message>
        <source>12 Meses</source>
        <translation>12 Meses</translation>
    </message>
    <message>
        <source>6 Meses</source>
        <translation>6 Meses</translation>
    </message>
    <message>
        <source>3 Meses</source>
        <translation>3 Meses</translation>
    </message>
    <message>
        <source>Atrs?</source>
        <translation>¿Retr.?</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Val. Atrz.</source>
        <translation>Val. Retr.</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>06</source>
        <translation>06</translation>
    </message>
    <message>
        <source>03</source>
        <translation>03</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Atrs, dias</source>
        <translation>Retraso, días</translation>
    </message>
    <message>
        <source>Total Empresa : </source>
        <translation>Total Empresa : </translation>
    </message>
    <message>
        <source>Tempo Real ?</source>
        <translation>¿Tiempo Real?</translation>
    </message>
    <message>
        <source>Em tempo real não necessita do Botão Iniciar</source>
        <translation>En tiempo real no necesita el Botón Iniciar</translation>
    </message>
    <message>
        <source> Histórico ? </source>
        <translation> Histórico ? </translation>
    </message>
    <message>
        <source>&amp;Iniciar</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Iniciar Consulta</source>
        <translation>Iniciar Consulta</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Consulta de C/ Correntes ( CLIENTES )</source>
        <translation>Consulta de Cuentas Corrientes ( CLIENTES )</translation>
    </message>
    <message>
        <source>Parâmetros Teesouraia Inexistentes ...</source>
        <translation>Parámetros Tesorería inexistentes ...</translation>
    </message>
    <message>
        <source>Cliente Inexistente ...</source>
        <translation>Cliente inexistente ...</translation>
    </message>
    <message>
        <source>Cliente s/ C/Corrente ...</source>
        <translation>Cliente sin cuenta corriente ...</translation>
    </message>
    <message>
        <source>A ler as contas dos clientes ...</source>
        <translation>Leyendo las cuentas de los clientes ...</translation>
    </message>
</context>
<context>
    <name>DepositListsScreen</name>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Do Banco : </source>
        <translation>Del Banco : </translation>
    </message>
    <message>
        <source>Ao Banco : </source>
        <translation>Al Banco : </translation>
    </message>
    <message>
        <source>Da Data : </source>
        <translation>De la Fecha : </translation>
    </message>
    <message>
        <source>à Data : </source>
        <translation>a la Fecha : </translation>
    </message>
    <message>
        <source>Depósitos Bancários</source>
        <translation>Depósitos Bancarios</translation>
    </message>
    <message>
        <source>Nome do Banco</source>
        <translation>Nombre del Banco</translation>
    </message>
    <message>
        <source>Data Dep.</source>
        <translation>Fecha Dep.</translation>
    </message>
    <message>
        <source>Dep.Nº</source>
        <translation>Dep.Nº</translation>
    </message>
    <message>
        <source>Valor Dep.</source>
        <translation>Valor Dep.</translation>
    </message>
    <message>
        <source>Tes?</source>
        <translation>¿Tes?</translation>
    </message>
    <message>
        <source>Documentos do Depósito</source>
        <translation>Documentos del Depósito</translation>
    </message>
    <message>
        <source>Recibo Nº</source>
        <translation>Recibo Nº</translation>
    </message>
    <message>
        <source>CLINRO</source>
        <translation>CLINRO</translation>
    </message>
    <message>
        <source>Tipo Doc.</source>
        <translation>Tipo Doc.</translation>
    </message>
    <message>
        <source>Nº Doc.</source>
        <translation>Nº Doc.</translation>
    </message>
    <message>
        <source>Valor Recibo</source>
        <translation>Valor Recibo</translation>
    </message>
    <message>
        <source>&amp;Rel.Dep.</source>
        <translation>&amp;Rel.Dep.</translation>
    </message>
    <message>
        <source>Relação de Depósitos</source>
        <translation>Relación de Depósitos</translation>
    </message>
    <message>
        <source>&amp;Emis.Dep.</source>
        <translation>&amp;Emis.Dep.</translation>
    </message>
    <message>
        <source>Imprimir Depósito</source>
        <translation>Imprimir Depósito</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Data Inválida</source>
        <translation>Fecha no válida</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Cód.Banco</source>
        <translation>Cód.Banco</translation>
    </message>
</context>
</TS>
