<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>AccountMaintenance</name>
    <message>
        <source>O documento %1 nº %2 foi pago, alterado ou eliminado noutro posto. Nada foi gravado ... &lt;Enter&gt;</source>
        <translation>El documento %1 nº %2 fue pagado, alterado o eliminado en otro puesto. No se grabó nada ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>A %1 nº %2 liquidou outros documentos e não pode ser alterada: só pode ser eliminada ... &lt;Enter&gt;</source>
        <translation>La %1 nº %2 liquidó otros documentos y no se puede alterar: solo se puede eliminar ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O Valor do Documento não pode ser = 0</source>
        <translation>El Valor del Documento no puede ser = 0</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::AccountMaintenanceScreen</name>
    <message>
        <source>Sócio Nrº : </source>
        <translation>Socio Nº : </translation>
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
        <source>Data Venc.</source>
        <translation>Fecha Venc.</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Tipo Docum. : </source>
        <translation>Tipo Docum. : </translation>
    </message>
    <message>
        <source>Data Emissão : </source>
        <translation>Fecha Emisión : </translation>
    </message>
    <message>
        <source>Vencimento : </source>
        <translation>Vencimiento : </translation>
    </message>
    <message>
        <source>Valor : </source>
        <translation>Valor : </translation>
    </message>
    <message>
        <source> / </source>
        <translation> / </translation>
    </message>
    <message>
        <source>Prestação : </source>
        <translation>Plazo : </translation>
    </message>
    <message>
        <source>(S..N)</source>
        <translation>(S..N)</translation>
    </message>
    <message>
        <source>Confirma ? </source>
        <translation>Confirma ? </translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Novo Sócio</source>
        <translation>Nuevo Socio</translation>
    </message>
    <message>
        <source>Seleccionar novo Sócio</source>
        <translation>Seleccionar nuevo Socio</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Alteração de C/Correntes</source>
        <translation>Modificación de C/Corrientes</translation>
    </message>
    <message>
        <source>Sócio Inexistente ...</source>
        <translation>Socio Inexistente ...</translation>
    </message>
    <message>
        <source>Sócio Inactivo ... Não pode processar movimentos ...</source>
        <translation>Socio Inactivo ... No puede procesar movimientos ...</translation>
    </message>
    <message>
        <source>Eliminação !!! Confirma ?</source>
        <translation>Apagar !!! Confirma ?</translation>
    </message>
    <message>
        <source>O Valor do Documento não pode ser = 0</source>
        <translation>El Valor del Documento no puede ser = 0</translation>
    </message>
    <message>
        <source>Tipo de documento inválido...</source>
        <translation>Tipo de documento inválido...</translation>
    </message>
    <message>
        <source>Insira a data de emissão...</source>
        <translation>Introduzca la fecha de emisión...</translation>
    </message>
    <message>
        <source>FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....</source>
        <translation>SE INTRODUJO UN DATO INVÁLIDO EN ESTE CAMPO  ....</translation>
    </message>
    <message>
        <source>Insira a data de vencimento...</source>
        <translation>Introduzca la fecha de vencimiento...</translation>
    </message>
    <message>
        <source>Data Inválida ...</source>
        <translation>Fecha Invalida ...</translation>
    </message>
    <message>
        <source> Não especificou prestações!! Confirma? </source>
        <translation> No especificó plazos!! Confirma? </translation>
    </message>
    <message>
        <source> Não especificou total de prestações!! Confirma? </source>
        <translation> No especificó el total de plazos!! Confirma? </translation>
    </message>
    <message>
        <source> Não especificou nºda prestação!! </source>
        <translation> No especificó el nº del plazo!! </translation>
    </message>
    <message>
        <source>&amp;Inserir Lançamento</source>
        <translation>&amp;Insertar Movimiento</translation>
    </message>
    <message>
        <source>&amp;Alterar Lançamento</source>
        <translation>&amp;Modificar Movimiento</translation>
    </message>
    <message>
        <source>&amp;Eliminar Lançamento</source>
        <translation>&amp;Eliminar Movimiento</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::PenaltiesScreen</name>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>Data Venc.</source>
        <translation>Fecha Venc.</translation>
    </message>
    <message>
        <source>NºDias</source>
        <translation>NºDías</translation>
    </message>
    <message>
        <source>Penalidade</source>
        <translation>Penalidad</translation>
    </message>
    <message>
        <source>A Debitar</source>
        <translation>A Debitar</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>S/N</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>Confirmar Lançamento da Jóia</source>
        <translation>Confirmar el cargo</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancelar lançamento da Jóia</source>
        <translation>Cancelar el cargo</translation>
    </message>
    <message>
        <source>Penalidades</source>
        <translation>Penalidades</translation>
    </message>
    <message>
        <source>Parametrização de Joias Inexistente ... &lt;Enter&gt;</source>
        <translation>Parametrización de Cuotas de Entrada Inexistente ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Parametrização de Quotas Inexistente ... &lt;Enter&gt;</source>
        <translation>Parametrización de Cuotas Inexistente ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Sócio Nº : </source>
        <translation>Socio Nº : </translation>
    </message>
    <message>
        <source>Nome : </source>
        <translation>Nombre : </translation>
    </message>
    <message>
        <source>Apelido Familiar : </source>
        <translation>Apellido Familiar : </translation>
    </message>
    <message>
        <source>Valor a debitar inválido ... &lt;Enter&gt;</source>
        <translation>Valor a debitar inválido ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>EXISTEM PENALIDADES A APLICAR POR ATRASO NOS PAGAMENTOS !!!</source>
        <translation>EXISTEN PENALIDADES A APLICAR POR ATRASO EN LOS PAGOS !!!</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::DuesLaunchScreen</name>
    <message>
        <source>A data das quotas pendentes mais antigas: Enter lança</source>
        <translation>La fecha de las cuotas pendientes más antiguas: Enter las lanza</translation>
    </message>
    <message>
        <source>Data Processamento :</source>
        <translation>Fecha Proceso :</translation>
    </message>
    <message>
        <source>Sócio Nº</source>
        <translation>Socio Nº</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Apelido Familiar</source>
        <translation>Apellido Familiar</translation>
    </message>
    <message>
        <source>Nr.Prest.</source>
        <translation>Nº Plazo</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Lançamento Automático de Quotas</source>
        <translation>Lanzamiento Automático de Cuotas</translation>
    </message>
    <message>
        <source>Não existem Quotas a Processar ... &lt;Enter&gt;</source>
        <translation>No existen Cuotas a Procesar ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Data Inválida ... &lt;Enter&gt;</source>
        <translation>Fecha Invalida ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Confirma ?</source>
        <translation>Confirma ?</translation>
    </message>
    <message>
        <source>A lançar as quotas ...</source>
        <translation>Lanzando las cuotas ...</translation>
    </message>
    <message>
        <source>Lançamento interrompido: %1 quotas lançadas; as restantes ficam por lançar.</source>
        <translation>Lanzamiento interrumpido: %1 cuotas lanzadas; las restantes quedan por lanzar.</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::DuesLaunch</name>
    <message>
        <source>As prestações das quotas não estão definidas: preencha-as em &quot;B - Tabelas&quot;, &quot;K - Quotas&quot;.</source>
        <translation>Los plazos de las cuotas no están definidos: rellénelos en &quot;B - Tabelas&quot;, &quot;K - Quotas&quot;.</translation>
    </message>
    <message>
        <source>Ainda não foram geradas as quotas dos sócios para %1: em &quot;B - Tabelas&quot;, &quot;K - Quotas&quot;, carregue no botão &quot;Sócios&quot;.</source>
        <translation>Aún no se han generado las cuotas de los socios para %1: en &quot;B - Tabelas&quot;, &quot;K - Quotas&quot;, pulse el botón &quot;Socios&quot;.</translation>
    </message>
    <message>
        <source>A próxima prestação a lançar é de %1, depois da data de trabalho (%2).</source>
        <translation>El próximo plazo a cargar es del %1, después de la fecha de trabajo (%2).</translation>
    </message>
    <message>
        <source>As prestações por lançar são de sócios inactivos.</source>
        <translation>Los plazos pendientes son de socios inactivos.</translation>
    </message>
    <message>
        <source>Todas as prestações de %1 já foram lançadas.</source>
        <translation>Todos los plazos de %1 ya se han cargado.</translation>
    </message>
    <message>
        <source>As prestações pendentes não têm a data de emissão das prestações definidas em &quot;K - Quotas&quot;.</source>
        <translation>Los plazos pendientes no tienen la fecha de emisión de los plazos definidos en &quot;K - Quotas&quot;.</translation>
    </message>
</context>
</TS>
