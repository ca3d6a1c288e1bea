<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>MemberLookup</name>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Sócio Nº</source>
        <translation>Socio Nº</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>SuspendedReport</name>
    <message>
        <source>Insira o Ano</source>
        <translation>Introduzca el Año</translation>
    </message>
    <message>
        <source>Insira um Ano Válido</source>
        <translation>Introduzca un Año Válido</translation>
    </message>
</context>
<context>
    <name>Suspensions</name>
    <message>
        <source>Insira o ano de início de suspensão ...</source>
        <translation>Introduzca el año de inicio de suspensión ...</translation>
    </message>
    <message>
        <source>Ano de Início de Suspensão Inválido  ....</source>
        <translation>Año de Inicio de Suspensión Inválido  ....</translation>
    </message>
    <message>
        <source>Insira o ano de fim de suspensão ...</source>
        <translation>Introduzca el año de fin de suspensión ...</translation>
    </message>
    <message>
        <source>Ano de Fim de Suspensão Inválido  ....</source>
        <translation>Año de Fin de Suspensión Inválido  ....</translation>
    </message>
    <message>
        <source>Limite de Anos Inválido ...</source>
        <translation>Límite de Años Inválido ...</translation>
    </message>
    <message>
        <source>Digite &lt;D&gt; para deferir o pedido ... &lt;I&gt; para Indeferir</source>
        <translation>Escriba &lt;D&gt; para conceder la solicitud ... &lt;I&gt; para Denegar</translation>
    </message>
    <message>
        <source>O pedido indeferido já foi deferido ou eliminado noutro posto ...</source>
        <translation>La solicitud denegada ya fue concedida o eliminada en otro puesto ...</translation>
    </message>
    <message>
        <source>O pedido foi eliminado noutro posto ...</source>
        <translation>La solicitud fue eliminada en otro puesto ...</translation>
    </message>
    <message>
        <source>O Sócio encontra-se SUSPENSO !!! PARA ALTERAR A SITUAÇÃO DEVERÁ PROCEDER À SUA READMISSÃO EM OPÇÃO PRÓPRIA NA SEPARATA DO AGREGADO FAMILIAR</source>
        <translation>¡¡¡ El Socio está SUSPENDIDO !!! PARA CAMBIAR LA SITUACIÓN DEBE PROCEDER A SU READMISIÓN EN LA OPCIÓN PROPIA DE LA PESTAÑA DEL GRUPO FAMILIAR</translation>
    </message>
</context>
<context>
    <name>SuspensionLetters</name>
    <message>
        <source>Pedido de Suspensão -  Carta Aviso Indeferimento</source>
        <translation>Solicitud de Suspensión -  Carta Aviso Denegación</translation>
    </message>
    <message>
        <source>Pedido de Suspensão -  Carta Aviso Deferimento</source>
        <translation>Solicitud de Suspensión -  Carta Aviso Concesión</translation>
    </message>
</context>
<context>
    <name>rz::members::SuspensionsScreen</name>
    <message>
        <source>Identificação de Sócio</source>
        <translation>Identificación del Socio</translation>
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
    <message>
        <source>Data Pedido</source>
        <translation>Fecha Solicitud</translation>
    </message>
    <message>
        <source>Do Ano</source>
        <translation>Del Año</translation>
    </message>
    <message>
        <source>Ao Ano</source>
        <translation>Al Año</translation>
    </message>
    <message>
        <source>Data Deferimento</source>
        <translation>Fecha Concesión</translation>
    </message>
    <message>
        <source>Sit.</source>
        <translation>Sit.</translation>
    </message>
    <message>
        <source>D e f e r i m e n t o   /   I n d e f e r i m e n t o</source>
        <translation>C o n c e s i ó n   /   D e n e g a c i ó n</translation>
    </message>
    <message>
        <source>Data de Pedido  : </source>
        <translation>Fecha de Solicitud  : </translation>
    </message>
    <message>
        <source>P e r í o d o</source>
        <translation>P e r í o d o</translation>
    </message>
    <message>
        <source>Do Ano  : </source>
        <translation>Del Año  : </translation>
    </message>
    <message>
        <source>Ao Ano  : </source>
        <translation>Al Año  : </translation>
    </message>
    <message>
        <source>Pedido de Suspensão  : </source>
        <translation>Solicitud de Suspensión  : </translation>
    </message>
    <message>
        <source>( D - Deferido ..  I - Indeferido )</source>
        <translation>( D - Concedido ..  I - Denegado )</translation>
    </message>
    <message>
        <source>Data Deferimento : </source>
        <translation>Fecha Concesión : </translation>
    </message>
    <message>
        <source>Motivo : </source>
        <translation>Motivo : </translation>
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
        <source>Gravar</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Deferir Pedido</source>
        <translation>Conceder Solicitud</translation>
    </message>
    <message>
        <source>Emite Carta ?</source>
        <translation>¿Emite Carta ?</translation>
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
        <source>Écran Inicial</source>
        <translation>Pantalla Inicial</translation>
    </message>
    <message>
        <source>Pedidos de Suspensão de Sócios</source>
        <translation>Solicitudes de Suspensión de Socios</translation>
    </message>
    <message>
        <source>Indique a data do Pedido de Suspensão ...</source>
        <translation>Indique la fecha de la Solicitud de Suspensión ...</translation>
    </message>
    <message>
        <source>Data Pedido Inválida  ....</source>
        <translation>Fecha de Solicitud Inválida  ....</translation>
    </message>
    <message>
        <source>Digite &lt;D&gt; para deferir o pedido ... &lt;I&gt; para Indeferir</source>
        <translation>Escriba &lt;D&gt; para conceder la solicitud ... &lt;I&gt; para Denegar</translation>
    </message>
    <message>
        <source>Indique a data de deferimento ...</source>
        <translation>Indique la fecha de concesión ...</translation>
    </message>
    <message>
        <source>Data de Deferimento Inválida  ....</source>
        <translation>Fecha de Concesión Inválida  ....</translation>
    </message>
    <message>
        <source>A data de deferimento não pode ser anterior à data do pedido ....</source>
        <translation>La fecha de concesión no puede ser anterior a la fecha de la solicitud ....</translation>
    </message>
    <message>
        <source>CONFIRMA DEFERIMENTO DE PEDIDO ?</source>
        <translation>¿CONFIRMA CONCESIÓN DE LA SOLICITUD ?</translation>
    </message>
    <message>
        <source>Não pode gravar sem inserir o motivo do indeferimento!!!</source>
        <translation>¡¡¡No puede grabar sin introducir el motivo de la denegación!!!</translation>
    </message>
    <message>
        <source>Não pode gravar sem inserir o motivo do deferimento!!!</source>
        <translation>¡¡¡No puede grabar sin introducir el motivo de la concesión!!!</translation>
    </message>
    <message>
        <source>CONFIRMA GRAVAÇÃO DE PEDIDO ?</source>
        <translation>¿CONFIRMA GRABAR LA SOLICITUD ?</translation>
    </message>
    <message>
        <source>Emite Carta Aviso ?</source>
        <translation>¿Emite Carta de Aviso ?</translation>
    </message>
    <message>
        <source>O Sócio tem valores de conta corrente em atraso !!! O pedido vai ser INDEFERIDO ...</source>
        <translation>¡¡¡ El Socio tiene importes de cuenta corriente en atraso !!! La solicitud será DENEGADA ...</translation>
    </message>
    <message>
        <source>ESTE PROCEDIMENTO APLICA-SE APENAS PARA OS CASOS EM QUE EXISTA ENGANO NO PEDIDO DE SUSPENSÃO (EX: NO SÓCIO) E SE DESEJE ELIMINAR O REGISTO</source>
        <translation>ESTE PROCEDIMIENTO SE APLICA SOLO CUANDO LA SOLICITUD DE SUSPENSIÓN TIENE UN ERROR (EJ: EN EL SOCIO) Y SE DESEA ELIMINAR EL REGISTRO</translation>
    </message>
    <message>
        <source>O Sócio encontra-se SUSPENSO !!! PARA ALTERAR A SITUAÇÃO DEVERÁ PROCEDER À SUA READMISSÃO EM OPÇÃO PRÓPRIA NA SEPARATA DO AGREGADO FAMILIAR</source>
        <translation>¡¡¡ El Socio está SUSPENDIDO !!! PARA CAMBIAR LA SITUACIÓN DEBE PROCEDER A SU READMISIÓN EN LA OPCIÓN PROPIA DE LA PESTAÑA DEL GRUPO FAMILIAR</translation>
    </message>
    <message>
        <source>Já foi emitida carta a sócio a informar o Indeferimento !!! TEM A CERTEZA QUE DESEJA ANULAR O O PEDIDO ??</source>
        <translation>¡¡¡ Ya se emitió carta al socio informando de la Denegación !!! ¿¿ ESTÁ SEGURO DE QUE DESEA ANULAR LA SOLICITUD ??</translation>
    </message>
    <message>
        <source>CONFIRMA ANULAÇÃO DE PEDIDO ?</source>
        <translation>¿CONFIRMA ANULACIÓN DE LA SOLICITUD ?</translation>
    </message>
    <message>
        <source>Não foi possível preparar a mensagem: %1</source>
        <translation>No fue posible preparar el mensaje: %1</translation>
    </message>
    <message>
        <source>O programa de correio do ambiente de trabalho não abriu a mensagem ...</source>
        <translation>El programa de correo del escritorio no abrió el mensaje ...</translation>
    </message>
</context>
<context>
    <name>rz::members::SuspendedReportScreen</name>
    <message>
        <source>Selecção de Ano  de Suspensão</source>
        <translation>Selección de Año de Suspensión</translation>
    </message>
    <message>
        <source>No Ano Corrente</source>
        <translation>En el Año Corriente</translation>
    </message>
    <message>
        <source>Entre Anos</source>
        <translation>Entre Años</translation>
    </message>
    <message>
        <source>Todos os Anos</source>
        <translation>Todos los Años</translation>
    </message>
    <message>
        <source>No Ano</source>
        <translation>En el Año</translation>
    </message>
    <message>
        <source>Periodo de Suspensão</source>
        <translation>Periodo de Suspensión</translation>
    </message>
    <message>
        <source>Ano : </source>
        <translation>Año : </translation>
    </message>
    <message>
        <source>Grupagem</source>
        <translation>Agrupación</translation>
    </message>
    <message>
        <source>Sem grupagem</source>
        <translation>Sin agrupación</translation>
    </message>
    <message>
        <source>Por categoria</source>
        <translation>Por categoría</translation>
    </message>
    <message>
        <source>Por País</source>
        <translation>Por País</translation>
    </message>
    <message>
        <source>Por País - Distrito/Provincia/Estado</source>
        <translation>Por País - Distrito/Provincia/Estado</translation>
    </message>
    <message>
        <source>Por País - Zona Geográfica</source>
        <translation>Por País - Zona Geográfica</translation>
    </message>
    <message>
        <source>Por modo de admissão</source>
        <translation>Por modo de admisión</translation>
    </message>
    <message>
        <source>Por Código Postal</source>
        <translation>Por Código Postal</translation>
    </message>
    <message>
        <source>Ordenação</source>
        <translation>Ordenación</translation>
    </message>
    <message>
        <source>Numérica</source>
        <translation>Numérica</translation>
    </message>
    <message>
        <source>Alfabética</source>
        <translation>Alfabética</translation>
    </message>
    <message>
        <source>Data Termo</source>
        <translation>Fecha Término</translation>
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
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Data Início</source>
        <translation>Fecha Inicio</translation>
    </message>
    <message>
        <source>Data Fim</source>
        <translation>Fecha Fin</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Telemóvel</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Relatório de Sócios Suspensos</source>
        <translation>Informe de Socios Suspendidos</translation>
    </message>
    <message>
        <source>Entre os Anos : </source>
        <translation>Entre los Años : </translation>
    </message>
    <message>
        <source>No Ano de: </source>
        <translation>En el Año de: </translation>
    </message>
    <message>
        <source>Limite de Anos Inválido</source>
        <translation>Límite de Años Inválido</translation>
    </message>
    <message>
        <source>Do Sócio : </source>
        <translation>Del Socio : </translation>
    </message>
    <message>
        <source>Nome de Sócio : </source>
        <translation>Nombre del Socio : </translation>
    </message>
    <message>
        <source>Grupagem : </source>
        <translation>Agrupación : </translation>
    </message>
    <message>
        <source>Nº Sócio</source>
        <translation>Nº Socio</translation>
    </message>
    <message>
        <source>Início</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Termo</source>
        <translation>Término</translation>
    </message>
    <message>
        <source>Distrito</source>
        <translation>Distrito</translation>
    </message>
    <message>
        <source>Data :</source>
        <translation>Fecha :</translation>
    </message>
    <message>
        <source>Página :</source>
        <translation>Página :</translation>
    </message>
</context>
</TS>