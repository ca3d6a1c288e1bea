<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>AgeingReports</name>
    <message>
        <source>Primeiro Registo</source>
        <translation>Primer Registro</translation>
    </message>
    <message>
        <source>Registo Anterior</source>
        <translation>Registro Anterior</translation>
    </message>
    <message>
        <source>Próximo Registo</source>
        <translation>Registro Siguiente</translation>
    </message>
    <message>
        <source>Último Registo</source>
        <translation>Último Registro</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Búsqueda Alfabética</translation>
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
        <source>Procura Simples</source>
        <translation>Búsqueda Simple</translation>
    </message>
</context>
<context>
    <name>MemberLetters</name>
    <message>
        <source>Nº Inválido, Digite de (1...999999)</source>
        <translation>Nº Inválido, Teclee de (1...999999)</translation>
    </message>
    <message>
        <source>Limite de Sócios Inválido ...</source>
        <translation>Límite de Socios Inválido ...</translation>
    </message>
</context>
<context>
    <name>MemberAgeingMapPrint</name>
    <message>
        <source>MAPA DE SALDOS POR IDADES</source>
        <translation>MAPA DE SALDOS POR ANTIGÜEDAD</translation>
    </message>
    <message>
        <source>Ano de </source>
        <translation>Año </translation>
    </message>
    <message>
        <source>Ordenação Alfabética</source>
        <translation>Orden Alfabético</translation>
    </message>
    <message>
        <source>Ordenação Numérica</source>
        <translation>Orden Numérico</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>JOIAS</source>
        <translation>CUOTAS DE INGRESO</translation>
    </message>
    <message>
        <source>QUOTAS</source>
        <translation>CUOTAS</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>PENALI-</source>
        <translation>PENALI-</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Nome do Sócio</source>
        <translation>Nombre del Socio</translation>
    </message>
    <message>
        <source>Anos Anteriores</source>
        <translation>Años Anteriores</translation>
    </message>
    <message>
        <source>Anos Posteriores</source>
        <translation>Años Posteriores</translation>
    </message>
    <message>
        <source>ZAÇÕES</source>
        <translation>ZACIONES</translation>
    </message>
    <message>
        <source>TOTAIS</source>
        <translation>TOTALES</translation>
    </message>
    <message>
        <source> Sócios         Quantidades</source>
        <translation> Socios         Cantidades</translation>
    </message>
</context>
<context>
    <name>ValueMovementsPrint</name>
    <message>
        <source>Ano de </source>
        <translation>Año </translation>
    </message>
    <message>
        <source>Anos anteriores</source>
        <translation>Años anteriores</translation>
    </message>
    <message>
        <source>PENALIDADES</source>
        <translation>PENALIZACIONES</translation>
    </message>
    <message>
        <source>Soma</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>JOIAS</source>
        <translation>CUOTAS DE INGRESO</translation>
    </message>
    <message>
        <source>QUOTAS</source>
        <translation>CUOTAS</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Mapa de Saldos por Idades </source>
        <translation>Mapa de Saldos por Antigüedad </translation>
    </message>
    <message>
        <source>MAPA DE MOVIMENTAÇÃO COM SÓCIOS NO ANO </source>
        <translation>MAPA DE MOVIMIENTOS CON SOCIOS EN EL AÑO </translation>
    </message>
    <message>
        <source>Rubricas</source>
        <translation>Rúbricas</translation>
    </message>
    <message>
        <source>Saldos Iniciais</source>
        <translation>Saldos Iniciales</translation>
    </message>
    <message>
        <source>Processadas</source>
        <translation>Procesadas</translation>
    </message>
    <message>
        <source>Cobradas</source>
        <translation>Cobradas</translation>
    </message>
    <message>
        <source>Excluidas</source>
        <translation>Excluidas</translation>
    </message>
    <message>
        <source>Saldo Final</source>
        <translation>Saldo Final</translation>
    </message>
    <message>
        <source>Qtd</source>
        <translation>Cant</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::LetterScreen</name>
    <message>
        <source>Notificação do Lançamento de Quotas</source>
        <translation>Notificación del Lanzamiento de Cuotas</translation>
    </message>
    <message>
        <source>Emissão de Cartas de Cobrança</source>
        <translation>Emisión de Cartas de Cobro</translation>
    </message>
    <message>
        <source>Do Sócio Nº : </source>
        <translation>Del Socio Nº : </translation>
    </message>
    <message>
        <source>ao Sócio Nº : </source>
        <translation>al Socio Nº : </translation>
    </message>
    <message>
        <source>S ó c i o s  s e l e c c i o n a d o s</source>
        <translation>S o c i o s  s e l e c c i o n a d o s</translation>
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
        <source>Cód.Postal</source>
        <translation>Cód.Postal</translation>
    </message>
    <message>
        <source>Localidade</source>
        <translation>Localidad</translation>
    </message>
    <message>
        <source>País</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Data Admis.</source>
        <translation>Fecha Admis.</translation>
    </message>
    <message>
        <source>Valor €</source>
        <translation>Valor €</translation>
    </message>
    <message>
        <source>Primeiro Registo</source>
        <translation>Primer Registro</translation>
    </message>
    <message>
        <source>Registo Anterior</source>
        <translation>Registro Anterior</translation>
    </message>
    <message>
        <source>Próximo Registo</source>
        <translation>Registro Siguiente</translation>
    </message>
    <message>
        <source>Último Registo</source>
        <translation>Último Registro</translation>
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
        <source>Faltam os textos do cabeçalho dos documentos: as cartas não podem ser impressas ...</source>
        <translation>Faltan los textos de la cabecera de los documentos: las cartas no se pueden imprimir ...</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::MemberAgeingAnalysisScreen</name>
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
        <translation>Chq.Pre-Fech.</translation>
    </message>
    <message>
        <source>Analise de Saldos por Idades</source>
        <translation>Análisis de Saldos por Antigüedad</translation>
    </message>
    <message>
        <source>Sócio Nº : </source>
        <translation>Socio Nº : </translation>
    </message>
    <message>
        <source>&amp;Consultar</source>
        <translation>&amp;Consultar</translation>
    </message>
    <message>
        <source>Deseja Visualizar Histórico ? </source>
        <translation>¿Desea Ver el Histórico ? </translation>
    </message>
    <message>
        <source>Historico de Documentos?</source>
        <translation>¿Histórico de Documentos?</translation>
    </message>
    <message>
        <source>Idade dos Saldos</source>
        <translation>Antigüedad de los Saldos</translation>
    </message>
    <message>
        <source>Clientes neste Prazo</source>
        <translation>Socios en este Plazo</translation>
    </message>
    <message>
        <source>Total ...</source>
        <translation>Total ...</translation>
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
        <source>Sócio Nº</source>
        <translation>Socio Nº</translation>
    </message>
    <message>
        <source>Apelido Familiar</source>
        <translation>Apellido Familiar</translation>
    </message>
    <message>
        <source> Selecção dos Sócios </source>
        <translation> Selección de Socios </translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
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
        <source>Recibo Nº</source>
        <translation>Recibo Nº</translation>
    </message>
    <message>
        <source>Doc.Liq.</source>
        <translation>Doc.Liq.</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>Data Pag.</source>
        <translation>Fecha Pag.</translation>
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
        <source>Respons.Total : </source>
        <translation>Respons.Total : </translation>
    </message>
    <message>
        <source>Sócio</source>
        <translation>Socio</translation>
    </message>
    <message>
        <source>Mais informações do Sócio</source>
        <translation>Más información del Socio</translation>
    </message>
    <message>
        <source>C/Corrente</source>
        <translation>C/Corriente</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Todos os Sócios</source>
        <translation>Todos los Socios</translation>
    </message>
    <message>
        <source>Sócio Inexistente</source>
        <translation>Socio Inexistente</translation>
    </message>
    <message>
        <source>Sócio não tem C/Corrente ...</source>
        <translation>El socio no tiene C/Corriente ...</translation>
    </message>
    <message>
        <source>C/Corrente - </source>
        <translation>C/Corriente - </translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::MemberAgeingMapScreen</name>
    <message>
        <source>A ler os saldos dos sócios ...</source>
        <translation>Leyendo los saldos de los socios ...</translation>
    </message>
    <message>
        <source>Mapa de Saldos por Idades </source>
        <translation>Mapa de Saldos por Antigüedad </translation>
    </message>
    <message>
        <source>do Sócio Nº : </source>
        <translation>del Socio Nº : </translation>
    </message>
    <message>
        <source>ao Nº : </source>
        <translation>al Nº : </translation>
    </message>
    <message>
        <source>Ordenação</source>
        <translation>Orden</translation>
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
        <source>Sócios seleccionados</source>
        <translation>Socios seleccionados</translation>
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
        <source>Primeiro Registo</source>
        <translation>Primer Registro</translation>
    </message>
    <message>
        <source>Registo Anterior</source>
        <translation>Registro Anterior</translation>
    </message>
    <message>
        <source>Próximo Registo</source>
        <translation>Registro Siguiente</translation>
    </message>
    <message>
        <source>Último Registo</source>
        <translation>Último Registro</translation>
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
        <source>Digite de [1...999999999]</source>
        <translation>Teclee de [1...999999999]</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::ValueMovementsScreen</name>
    <message>
        <source>A calcular os movimentos de valores ...</source>
        <translation>Calculando los movimientos de valores ...</translation>
    </message>
    <message>
        <source>Movimentação de Valores com Sócios</source>
        <translation>Movimientos de Valores con Socios</translation>
    </message>
    <message>
        <source>Movimentos até ao ano :</source>
        <translation>Movimientos hasta el año :</translation>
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
        <source>Insira o Ano !!</source>
        <translation>¡¡ Introduzca el Año !!</translation>
    </message>
    <message>
        <source>Ano inválido ...</source>
        <translation>Año inválido ...</translation>
    </message>
</context>
</TS>
