<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>ArrearsJob</name>
    <message>
        <source>Parâmetros Gerais Inexistentes ...</source>
        <translation>Parámetros Generales Inexistentes ...</translation>
    </message>
    <message>
        <source>Parametrização de nr.de dias máximo de atraso, Inexistente ... ...</source>
        <translation>Parametrización de nº de días máximo de atraso, Inexistente ... ...</translation>
    </message>
    <message>
        <source>Parametrização de Situação para sócios excluídos, Inexistente ... ...</source>
        <translation>Parametrización de Situación para socios excluidos, Inexistente ... ...</translation>
    </message>
    <message>
        <source>Não existem Sócios com Valores em Atraso há mais de %1 dias ... &lt;Enter&gt;</source>
        <translation>No existen Socios con Valores en Atraso hace más de %1 días ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Criação de N/Crédito para o sócio nº %1</source>
        <translation>Creación de N/Crédito para el socio nº %1</translation>
    </message>
    <message>
        <source>Actualização de Saldos por Idades em Curso ...</source>
        <translation>Actualización de Saldos por Antigüedad en Curso ...</translation>
    </message>
</context>
<context>
    <name>ChildrenJob</name>
    <message>
        <source>Parâmetros Gerais Inexistentes ...</source>
        <translation>Parámetros Generales Inexistentes ...</translation>
    </message>
    <message>
        <source>Parametrização de Situação, Inexistente ... ...</source>
        <translation>Parametrización de Situación, Inexistente ... ...</translation>
    </message>
    <message>
        <source>Parametrização de idade limite dos filhos de sócios, Inexistente ... ...</source>
        <translation>Parametrización de edad límite de los hijos de socios, Inexistente ... ...</translation>
    </message>
    <message>
        <source>Não existem Filhos de Sócios com idade superior a  %1 Anos ... &lt;Enter&gt;</source>
        <translation>No existen Hijos de Socios con edad superior a  %1 Años ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>OccasionalJob</name>
    <message>
        <source>Parâmetros Gerais Inexistentes ...</source>
        <translation>Parámetros Generales Inexistentes ...</translation>
    </message>
    <message>
        <source>Parametrização de Situação para sócios eventuais excluídos, Inexistente ... ...</source>
        <translation>Parametrización de Situación para socios eventuales excluidos, Inexistente ... ...</translation>
    </message>
    <message>
        <source>Não existem Sócios com data limite de categoria inferior ou igual a %1 ... &lt;Enter&gt;</source>
        <translation>No existen Socios con fecha límite de categoría inferior o igual a %1 ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>ReactivationJob</name>
    <message>
        <source>Parâmetros Gerais Inexistentes ...</source>
        <translation>Parámetros Generales Inexistentes ...</translation>
    </message>
    <message>
        <source>Parâmetros de Quotas Inexistentes ...</source>
        <translation>Parámetros de Cuotas Inexistentes ...</translation>
    </message>
    <message>
        <source>PERCENTAGEM DE REDUÇÃO DE QUOTA PARA SÓCIOS SUSPENSOS NÃO ESTÁ DEFINIDA ...</source>
        <translation>EL PORCENTAJE DE REDUCCIÓN DE CUOTA PARA SOCIOS SUSPENDIDOS NO ESTÁ DEFINIDO ...</translation>
    </message>
    <message>
        <source>CASO SE VERIFIQUEM VALORES EM ATRASO, AS NOVAS QUOTAS SERÃO PROCESSADAS COM O MESMO VALOR ...</source>
        <translation>SI HAY VALORES EN ATRASO, LAS NUEVAS CUOTAS SE PROCESARÁN CON EL MISMO VALOR ...</translation>
    </message>
    <message>
        <source>Não existem Sócios com termo de suspensão previsto para  %1 ... &lt;Enter&gt;</source>
        <translation>No existen Socios con fin de suspensión previsto para  %1 ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Reemissão das quotas do sócio nº %1</source>
        <translation>Reemisión de las cuotas del socio nº %1</translation>
    </message>
</context>
<context>
    <name>Resignation</name>
    <message>
        <source>Indique a data de demissão ...</source>
        <translation>Indique la fecha de baja ...</translation>
    </message>
    <message>
        <source>Não pode gravar sem inserir a forma comunicada!!!</source>
        <translation>¡¡¡No puede grabar sin indicar la forma comunicada!!!</translation>
    </message>
    <message>
        <source>Não pode gravar sem inserir o motivo da demissão!!!</source>
        <translation>¡¡¡No puede grabar sin indicar el motivo de la baja!!!</translation>
    </message>
    <message>
        <source>O Sócio nº %1 não está activo ... &lt;Enter&gt;</source>
        <translation>El Socio nº %1 no está activo ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>rz::members::ResignationScreen</name>
    <message>
        <source>Não tem autorização para alterar fichas de sócios: a demissão não foi gravada ...</source>
        <translation>No tiene autorización para modificar fichas de socios: la baja no se ha grabado ...</translation>
    </message>
    <message>
        <source>Demissão de Sócios</source>
        <translation>Baja de Socios</translation>
    </message>
    <message>
        <source>Identificação de Sócio</source>
        <translation>Identificación de Socio</translation>
    </message>
    <message>
        <source>Sócio Nº : </source>
        <translation>Socio Nº : </translation>
    </message>
    <message>
        <source>Nome  : </source>
        <translation>Nombre  : </translation>
    </message>
    <message>
        <source>Código Postal : </source>
        <translation>Código Postal : </translation>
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
        <source>Email : </source>
        <translation>Email : </translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Data de Demissão  : </source>
        <translation>Fecha de Baja  : </translation>
    </message>
    <message>
        <source>Forma Comunicada :</source>
        <translation>Forma Comunicada :</translation>
    </message>
    <message>
        <source>Motivo : </source>
        <translation>Motivo : </translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Écran Inicial</source>
        <translation>Pantalla Inicial</translation>
    </message>
    <message>
        <source>Indique a data de demissão ...</source>
        <translation>Indique la fecha de baja ...</translation>
    </message>
    <message>
        <source>Data de demissão Inválida  ....</source>
        <translation>Fecha de baja no válida  ....</translation>
    </message>
    <message>
        <source>CONFIRMA DEMISSÃO DE SÓCIO ?</source>
        <translation>¿CONFIRMA LA BAJA DEL SOCIO ?</translation>
    </message>
    <message>
        <source>O Sócio tem valores em C/Corrente. Irá ser gerada automáticamente uma Nota de Crédito para saldar estes valores !!!!</source>
        <translation>El Socio tiene valores en C/Corriente. Se generará automáticamente una Nota de Crédito para saldar estos valores !!!!</translation>
    </message>
    <message>
        <source>CONFIRMA DEMISSÃO DE SÓCIO E GERAÇÃO DE NOTA DE CRÉDITO?</source>
        <translation>¿CONFIRMA LA BAJA DEL SOCIO Y LA GENERACIÓN DE LA NOTA DE CRÉDITO?</translation>
    </message>
</context>
<context>
    <name>rz::members::ArrearsDeactivationScreen</name>
    <message>
        <source>Desactivação de Sócios </source>
        <translation>Desactivación de Socios </translation>
    </message>
    <message>
        <source>Sócio Nr.</source>
        <translation>Socio Nº</translation>
    </message>
    <message>
        <source>Nome de Sócio</source>
        <translation>Nombre de Socio</translation>
    </message>
    <message>
        <source>NºDias</source>
        <translation>NºDías</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Confirma a desactivação dos sócios seleccionados ?</source>
        <translation>¿Confirma la desactivación de los socios seleccionados ?</translation>
    </message>
    <message>
        <source>Desactivação de sócios com c/corrente em atraso há mais de %1 dias</source>
        <translation>Desactivación de socios con c/corriente en atraso hace más de %1 días</translation>
    </message>
</context>
<context>
    <name>rz::members::ChildrenAgeLimitScreen</name>
    <message>
        <source>Desactivação de filhos de sócios em idade limite</source>
        <translation>Desactivación de hijos de socios en edad límite</translation>
    </message>
    <message>
        <source>Sócio Nr.</source>
        <translation>Socio Nº</translation>
    </message>
    <message>
        <source>Nome de Filho</source>
        <translation>Nombre de Hijo</translation>
    </message>
    <message>
        <source>Data Nasc.</source>
        <translation>Fecha Nac.</translation>
    </message>
    <message>
        <source>Idade</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Filhos de Sócios sem Data de Nascimento Definida</source>
        <translation>Hijos de Socios sin Fecha de Nacimiento Definida</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Anomalias em filhos de Sócios</source>
        <translation>Anomalías en hijos de Socios</translation>
    </message>
    <message>
        <source>- sem data de nascimento definida</source>
        <translation>- sin fecha de nacimiento definida</translation>
    </message>
    <message>
        <source>Confirma a desactivação dos filhos de sócios seleccionados ?</source>
        <translation>¿Confirma la desactivación de los hijos de socios seleccionados ?</translation>
    </message>
    <message>
        <source>Desactivação de filhos de sócios com idade superior a  %1 Anos</source>
        <translation>Desactivación de hijos de socios con edad superior a  %1 Años</translation>
    </message>
</context>
<context>
    <name>rz::members::OccasionalLimitScreen</name>
    <message>
        <source>Desactivação de Sócios  Eventuais</source>
        <translation>Desactivación de Socios  Eventuales</translation>
    </message>
    <message>
        <source>Sócio Nr.</source>
        <translation>Socio Nº</translation>
    </message>
    <message>
        <source>Nome de Sócio</source>
        <translation>Nombre de Socio</translation>
    </message>
    <message>
        <source>Data Limite</source>
        <translation>Fecha Límite</translation>
    </message>
    <message>
        <source>Sócios Eventuais sem Data Limite definida</source>
        <translation>Socios Eventuales sin Fecha Límite definida</translation>
    </message>
    <message>
        <source>Anomalias em Sócios Eventuais</source>
        <translation>Anomalías en Socios Eventuales</translation>
    </message>
    <message>
        <source>- sem data limite definida</source>
        <translation>- sin fecha límite definida</translation>
    </message>
    <message>
        <source>Confirma a desactivação dos sócios seleccionados ?</source>
        <translation>¿Confirma la desactivación de los socios seleccionados ?</translation>
    </message>
    <message>
        <source>Desactivação de Sócios Eventuais</source>
        <translation>Desactivación de Socios Eventuales</translation>
    </message>
</context>
<context>
    <name>rz::members::ReactivationScreen</name>
    <message>
        <source>Reactivação de Sócios Suspensos</source>
        <translation>Reactivación de Socios Suspendidos</translation>
    </message>
    <message>
        <source>Sócio Nr.</source>
        <translation>Socio Nº</translation>
    </message>
    <message>
        <source>Nome de Sócio</source>
        <translation>Nombre de Socio</translation>
    </message>
    <message>
        <source>Data Limite</source>
        <translation>Fecha Límite</translation>
    </message>
    <message>
        <source>Valor em Atraso</source>
        <translation>Valor en Atraso</translation>
    </message>
    <message>
        <source>Datas de Situação ou Datas Limite não definidas correctamente no agregado familiar</source>
        <translation>Fechas de Situación o Fechas Límite no definidas correctamente en la familia</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Data Situação</source>
        <translation>Fecha Situación</translation>
    </message>
    <message>
        <source>Anomalias Sócios Suspensos</source>
        <translation>Anomalías Socios Suspendidos</translation>
    </message>
    <message>
        <source>Datas de situação/limite não definidas ou diferentes no agregado familiar</source>
        <translation>Fechas de situación/límite no definidas o diferentes en la familia</translation>
    </message>
    <message>
        <source>Confirma o termo de suspensão para os sócios seleccionados ?</source>
        <translation>¿Confirma el fin de la suspensión de los socios seleccionados ?</translation>
    </message>
</context>
<context>
    <name>rz::members::YearEndJobScreen</name>
    <message>
        <source>Processa ?</source>
        <translation>¿Procesa ?</translation>
    </message>
    <message>
        <source>ANOMALIAS DETECTADAS</source>
        <translation>ANOMALÍAS DETECTADAS</translation>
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
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Data de Processamento : </source>
        <translation>Fecha de Procesamiento : </translation>
    </message>
    <message>
        <source>Deseja Continuar ?</source>
        <translation>¿Desea Continuar ?</translation>
    </message>
    <message>
        <source>Não há registos seleccionados para processar ... &lt;Enter&gt;</source>
        <translation>No hay registros seleccionados para procesar ... &lt;Enter&gt;</translation>
    </message>
</context>
</TS>
