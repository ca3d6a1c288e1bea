<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>MemberNumberField</name>
    <message>
        <source>Apelido Familiar</source>
        <translation>Apellido Familiar</translation>
    </message>
    <message>
        <source>Tecla &lt;Insert&gt; - Procura Simples, &lt;Ctrl-Insert&gt; - Procura Alfabética</source>
        <translation>Tecla &lt;Insert&gt; - Búsqueda Simple, &lt;Ctrl-Insert&gt; - Búsqueda Alfabética</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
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
        <source>Procura Simples</source>
        <translation>Búsqueda Simple</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Búsqueda Alfabética</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::AccountView</name>
    <message>
        <source>Nome : </source>
        <translation>Nombre : </translation>
    </message>
    <message>
        <source>Telefone : </source>
        <translation>Teléfono : </translation>
    </message>
    <message>
        <source>Telemóvel : </source>
        <translation>Móvil : </translation>
    </message>
    <message>
        <source>Fax : </source>
        <translation>Fax : </translation>
    </message>
    <message>
        <source>Email : </source>
        <translation>Email : </translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Dat.Emi.</source>
        <translation>Fec.Emi.</translation>
    </message>
    <message>
        <source>Dat.Venc.</source>
        <translation>Fec.Venc.</translation>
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
</context>
<context>
    <name>rz::members::accounts::MemberAccountConsultationScreen</name>
    <message>
        <source>Histórico ? </source>
        <translation>¿Histórico ? </translation>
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
        <source>Sócio</source>
        <translation>Socio</translation>
    </message>
    <message>
        <source>Mais informações do Sócio</source>
        <translation>Más información del Socio</translation>
    </message>
    <message>
        <source>Sócio Nº : </source>
        <translation>Socio Nº : </translation>
    </message>
    <message>
        <source>C/Vencim. : </source>
        <translation>Vencim. : </translation>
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
        <source>Consulta de C/ Correntes, Sócios</source>
        <translation>Consulta de Cuentas Corrientes, Socios</translation>
    </message>
    <message>
        <source>Sócio Inexistente ...</source>
        <translation>Socio Inexistente ...</translation>
    </message>
    <message>
        <source>Data inválida ... &lt;Enter&gt;</source>
        <translation>Fecha inválida ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Não tem C/Corrente ...</source>
        <translation>No tiene Cuenta Corriente ...</translation>
    </message>
    <message>
        <source>Extracto de C/ Corrente Sócio Nº : </source>
        <translation>Extracto de Cuenta Corriente Socio Nº : </translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::MemberStatementsScreen</name>
    <message>
        <source>A ler os extractos ...</source>
        <translation>Leyendo los extractos ...</translation>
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
        <source>C/ emissão de : </source>
        <translation>Emitidos desde : </translation>
    </message>
    <message>
        <source>a : </source>
        <translation>a : </translation>
    </message>
    <message>
        <source>C/ vencim. de : </source>
        <translation>Vencimiento desde : </translation>
    </message>
    <message>
        <source>Histórico ? </source>
        <translation>¿Histórico ? </translation>
    </message>
    <message>
        <source>Tipo Extrato</source>
        <translation>Tipo de Extracto</translation>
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
        <source>Sócio Nº</source>
        <translation>Socio Nº</translation>
    </message>
    <message>
        <source>Nome do Sócio</source>
        <translation>Nombre del Socio</translation>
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
        <source>Extractos C/Corrente de Sócios</source>
        <translation>Extractos de Cuenta Corriente de Socios</translation>
    </message>
    <message>
        <source>Digite de [1...999999999]</source>
        <translation>Digite de [1...999999999]</translation>
    </message>
    <message>
        <source>Selecção Inválida</source>
        <translation>Selección Inválida</translation>
    </message>
    <message>
        <source>Data inválida ... &lt;Enter&gt;</source>
        <translation>Fecha inválida ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::MemberAccountTotalsScreen</name>
    <message>
        <source>A calcular os totais por sócio ...</source>
        <translation>Calculando los totales por socio ...</translation>
    </message>
    <message>
        <source>Ordenação</source>
        <translation>Ordenación</translation>
    </message>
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
        <translation>Val.Atraso</translation>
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
        <source>Atraso em Dias</source>
        <translation>Retraso en Días</translation>
    </message>
    <message>
        <source>AT</source>
        <translation>AT</translation>
    </message>
    <message>
        <source>Nome do Sócio</source>
        <translation>Nombre del Socio</translation>
    </message>
    <message>
        <source>Resp. total</source>
        <translation>Resp. total</translation>
    </message>
    <message>
        <source>Val. Atrz.</source>
        <translation>Val. Atras.</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Méd.Úl.Meses</source>
        <translation>Med.Últ.Meses</translation>
    </message>
    <message>
        <source>Total ... : </source>
        <translation>Total ... : </translation>
    </message>
    <message>
        <source> Histórico ? </source>
        <translation> ¿Histórico ? </translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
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
        <source>Consulta de C/ Correntes , com totais por Sócio</source>
        <translation>Consulta de Cuentas Corrientes, con totales por Socio</translation>
    </message>
    <message>
        <source>Sócio Inexistente !!</source>
        <translation>Socio Inexistente !!</translation>
    </message>
    <message>
        <source>Não tem C/Corrente ...</source>
        <translation>No tiene Cuenta Corriente ...</translation>
    </message>
    <message>
        <source>Extracto de C/ Corrente Sócio Nº : </source>
        <translation>Extracto de Cuenta Corriente Socio Nº : </translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::MemberAgeingRebuildScreen</name>
    <message>
        <source>Actualização de Saldos por Idades</source>
        <translation>Actualización de Saldos por Antigüedad</translation>
    </message>
    <message>
        <source>Iniciar Consulta</source>
        <translation>Iniciar Consulta</translation>
    </message>
    <message>
        <source>Actualização de  Saldos Idades</source>
        <translation>Actualización de Saldos por Antigüedad</translation>
    </message>
</context>
</TS>
