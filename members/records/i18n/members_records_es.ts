<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>FamilyRules</name>
    <message>
        <source>Digite [S..C..F] ... &lt;Enter&gt;</source>
        <translation>Pulsa [S..C..F] ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O tipo (S), só pode ter um elemento Activo ...</source>
        <translation>O tipo (S), solamente puede tener un elemento ativo ...</translation>
    </message>
    <message>
        <source>O tipo (S), só pode ter um elemento ...</source>
        <translation>O tipo (S), solamente puede tener un elemento ...</translation>
    </message>
    <message>
        <source>O tipo (C), só pode ter um elemento ...</source>
        <translation>O tipo (C), solamente puede tener un elemento ...</translation>
    </message>
    <message>
        <source>O tipo (F), só pode ter um 20 elementos ...</source>
        <translation>O tipo (F), solamente puede tener 20 elementos ...</translation>
    </message>
</context>
<context>
    <name>MemberArchive</name>
    <message>
        <source>FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....</source>
        <translation>SE HA INTRODUCIDO UN DATO INVÁLIDO EN ESTE CAMPO  ....</translation>
    </message>
    <message>
        <source>Registo já existe ... &lt;Enter&gt;</source>
        <translation>El registro existe ya ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Tem de eliminar os anexos primeiro</source>
        <translation>Elimina primero los anexos</translation>
    </message>
    <message>
        <source>A pasta dos documentos não existe: %1</source>
        <translation>La carpeta de documentos no existe: %1</translation>
    </message>
    <message>
        <source>O ficheiro não pode ser lido: %1</source>
        <translation>El fichero no se puede leer: %1</translation>
    </message>
    <message>
        <source>O caminho do arquivo é demasiado longo: %1</source>
        <translation>La ruta del archivo es demasiado larga: %1</translation>
    </message>
    <message>
        <source>Não foi possível copiar o ficheiro para %1</source>
        <translation>No se pudo copiar el fichero a %1</translation>
    </message>
    <message>
        <source>Ficheiro : </source>
        <translation>Fichero : </translation>
    </message>
    <message>
        <source>,não foi encontrado</source>
        <translation>,no fue encontrado</translation>
    </message>
    <message>
        <source>Tem de ter mais de 6 anos</source>
        <translation>Tiene que tener más que 6 años</translation>
    </message>
    <message>
        <source>Ainda não indicou a localização do Arquivo ...</source>
        <translation>Todavía no indicó la ubicación del archivo ...</translation>
    </message>
    <message>
        <source>A pasta das fotografias não existe: %1</source>
        <translation>La carpeta de fotografías no existe: %1</translation>
    </message>
    <message>
        <source>O ficheiro não é uma fotografia JPEG legível: %1</source>
        <translation>El fichero no es una fotografía JPEG legible: %1</translation>
    </message>
</context>
<context>
    <name>MemberConsultation</name>
    <message>
        <source>Ordenado por Nº Sócio</source>
        <translation>Ord. por Nº Socio</translation>
    </message>
    <message>
        <source>Ordenado por Distrito</source>
        <translation>Ord. por Codigo Postal</translation>
    </message>
    <message>
        <source>Ordenado por Nome do Sócio</source>
        <translation>Ord. Nombre del socio</translation>
    </message>
    <message>
        <source>Ordenado por Data de Admissão</source>
        <translation>Ord. Fecha de Admisión</translation>
    </message>
    <message>
        <source>Sócios Activos</source>
        <translation>Sócios Activos</translation>
    </message>
    <message>
        <source>Sócios Inactivos</source>
        <translation>Sócios Inactivos</translation>
    </message>
    <message>
        <source>Activos/Inactivos</source>
        <translation>Activos/Inactivos</translation>
    </message>
</context>
<context>
    <name>MemberFile</name>
    <message>
        <source>Codigo Inválido ... &lt;Enter&gt;</source>
        <translation>Codigo Inválido ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>As Quotas não foram definidas ... &lt;Enter&gt;</source>
        <translation>Las cuotas no han sido definidas ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O sócio nº %1 já existe (gravado noutro posto de trabalho). Proposto o nº %2 ... &lt;Enter&gt;</source>
        <translation>El socio nº %1 ya existe (grabado en otro puesto de trabajo). Propuesto el nº %2 ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O sócio tem documentos de conta corrente: não pode ser eliminado ... &lt;Enter&gt;</source>
        <translation>El socio tiene documentos de cuenta corriente: no se puede eliminar ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Tem de eliminar os anexos primeiro</source>
        <translation>Elimina primero los anexos</translation>
    </message>
</context>
<context>
    <name>MemberRowWriter</name>
    <message>
        <source>FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....</source>
        <translation>SE HA INTRODUCIDO UN DATO INVÁLIDO EN ESTE CAMPO  ....</translation>
    </message>
</context>
<context>
    <name>FamilyRows</name>
    <message>
        <source>Registo já existe ... &lt;Enter&gt;</source>
        <translation>El registro existe ya ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>MemberSheet</name>
    <message>
        <source>Ficha de Sócio</source>
        <translation>Ficha de Socio</translation>
    </message>
    <message>
        <source>FICHA DE SÓCIO</source>
        <translation>FICHA DE SOCIO</translation>
    </message>
    <message>
        <source>Sócio Nr </source>
        <translation>Socio Nr </translation>
    </message>
    <message>
        <source>Admitido em : </source>
        <translation>Admitido el : </translation>
    </message>
    <message>
        <source>Nome de Família : </source>
        <translation>Apellido Familiar : </translation>
    </message>
    <message>
        <source>Nome : </source>
        <translation>Nombre : </translation>
    </message>
    <message>
        <source>Morada : </source>
        <translation>Dirección : </translation>
    </message>
    <message>
        <source>Código Postal : </source>
        <translation>Código Postal : </translation>
    </message>
    <message>
        <source>País : </source>
        <translation>País : </translation>
    </message>
    <message>
        <source>Telemóvel : </source>
        <translation>Móvil : </translation>
    </message>
    <message>
        <source>Telefone : </source>
        <translation>Teléfono : </translation>
    </message>
    <message>
        <source>Fax : </source>
        <translation>Fax : </translation>
    </message>
    <message>
        <source>E-mail : </source>
        <translation>E-mail : </translation>
    </message>
    <message>
        <source>Admissão :</source>
        <translation>Admisión :</translation>
    </message>
    <message>
        <source>Modo : </source>
        <translation>Modo : </translation>
    </message>
    <message>
        <source>por : </source>
        <translation>por : </translation>
    </message>
    <message>
        <source>Situação : </source>
        <translation>Situación : </translation>
    </message>
    <message>
        <source>Desde : </source>
        <translation>Desde : </translation>
    </message>
    <message>
        <source>a : </source>
        <translation>a : </translation>
    </message>
    <message>
        <source>Notas : </source>
        <translation>Notas : </translation>
    </message>
    <message>
        <source>Socio :</source>
        <translation>Socio :</translation>
    </message>
    <message>
        <source>Conjuge :</source>
        <translation>Cónyuge :</translation>
    </message>
    <message>
        <source>Filho :</source>
        <translation>Hijo :</translation>
    </message>
    <message>
        <source>Data Nascimento : </source>
        <translation>Fecha Nacimiento : </translation>
    </message>
    <message>
        <source>Profissão :</source>
        <translation>Profesión :</translation>
    </message>
    <message>
        <source>E-mail :</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Sexo :</source>
        <translation>Sexo :</translation>
    </message>
    <message>
        <source>Natural de :</source>
        <translation>Natural de :</translation>
    </message>
    <message>
        <source>Nacionalidade :</source>
        <translation>Nacionalidad :</translation>
    </message>
    <message>
        <source>Nº Cartão de Cidadão (BI) :</source>
        <translation>Nº Documento de Identidad :</translation>
    </message>
    <message>
        <source>Contribuinte nº :</source>
        <translation>Contribuyente nº :</translation>
    </message>
    <message>
        <source>Órgão Social :</source>
        <translation>Órgano Social :</translation>
    </message>
    <message>
        <source>De : </source>
        <translation>De : </translation>
    </message>
    <message>
        <source>a </source>
        <translation>a </translation>
    </message>
    <message>
        <source>Pagina :</source>
        <translation>Página :</translation>
    </message>
</context>
<context>
    <name>rz::Dataset</name>
    <message>
        <source>O registo foi alterado ou eliminado noutro posto de trabalho.</source>
        <translation>El registro fue modificado o eliminado en otro puesto de trabajo.</translation>
    </message>
</context>
<context>
    <name>rz::members::MemberFileScreen</name>
    <message>
        <source>Sócio Nº</source>
        <translation>Socio Nº</translation>
    </message>
    <message>
        <source> Identificação </source>
        <translation> Identificación </translation>
    </message>
    <message>
        <source>Agregado Familiar</source>
        <translation>familia</translation>
    </message>
    <message>
        <source>Arquivo Documental</source>
        <translation>Archivo Documental</translation>
    </message>
    <message>
        <source>Histórico de Alterações</source>
        <translation>Descripción de alteraciones</translation>
    </message>
    <message>
        <source>C/Corrente</source>
        <translation>C/Corriente</translation>
    </message>
    <message>
        <source>Campos Obrigatórios</source>
        <translation>Campos Obligatorios</translation>
    </message>
    <message>
        <source>Consultar Sócios</source>
        <translation>Consultar Socios</translation>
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
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Consulta Ficha de Sócios</source>
        <translation>Consulta Ficha de Socios</translation>
    </message>
    <message>
        <source>Abertura de Fichas de Sócios</source>
        <translation>Apertura de Fichas de Socios</translation>
    </message>
    <message>
        <source>Localizar Código Postal</source>
        <translation>Localizar Código Postal</translation>
    </message>
    <message>
        <source>Código Postal</source>
        <translation>Código Postal</translation>
    </message>
    <message>
        <source>Localidade</source>
        <translation>Localidad</translation>
    </message>
    <message>
        <source>Localizar Categoria</source>
        <translation>Localizar Categoría</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Designación</translation>
    </message>
    <message>
        <source>Localizar Modo de Admissão</source>
        <translation>Localizar Modo de Admisión</translation>
    </message>
    <message>
        <source>Localizar Situação</source>
        <translation>Localizar Situación</translation>
    </message>
    <message>
        <source>Localizar País</source>
        <translation>Localizar País</translation>
    </message>
    <message>
        <source>Localizar por Nome</source>
        <translation>Localizar por Nombre</translation>
    </message>
    <message>
        <source>Localizar Sócio</source>
        <translation>Localizar Socio</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Búsqueda Alfabética</translation>
    </message>
    <message>
        <source>Busca por Nº de Sócio</source>
        <translation>Búsqueda por Nº de Socio</translation>
    </message>
    <message>
        <source>Busca por Nome de Sócio</source>
        <translation>Búsqueda por Nombre de Socio</translation>
    </message>
</context>
<context>
    <name>rz::members::MemberConsultationScreen</name>
    <message>
        <source>Do Sócio : </source>
        <translation>Del Socio : </translation>
    </message>
    <message>
        <source>Apelido Familiar : </source>
        <translation>Apellido Familiar : </translation>
    </message>
    <message>
        <source>Nome de Sócio :</source>
        <translation>Nombre de Socio :</translation>
    </message>
    <message>
        <source>Nome (Agregado)  :</source>
        <translation>Nombre (Familia)  :</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Activos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inactivos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Ordenar por</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Nº Sócio</source>
        <translation>Nº Socio</translation>
    </message>
    <message>
        <source>Distrito</source>
        <translation>Distrito</translation>
    </message>
    <message>
        <source>Nome do Sócio</source>
        <translation>Nombre del Socio</translation>
    </message>
    <message>
        <source>Data Admissão</source>
        <translation>Fecha Admisión</translation>
    </message>
    <message>
        <source>Fotografia</source>
        <translation>Fotografía</translation>
    </message>
    <message>
        <source>Sócio Nº</source>
        <translation>Socio Nº</translation>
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
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Telemóvel</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Data Adm.</source>
        <translation>Fecha Adm.</translation>
    </message>
    <message>
        <source>Modo Adm.</source>
        <translation>Modo Adm.</translation>
    </message>
    <message>
        <source>Suspenso?</source>
        <translation>Suspendido?</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Data Limite</source>
        <translation>Fecha Límite</translation>
    </message>
    <message>
        <source>A g r e g a d o  F a m i l i a r</source>
        <translation>F a m i l i a</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Imprimir Agregado Familiar?</source>
        <translation>Imprimir Familia?</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Exportar Sócios</source>
        <translation>Exportar Socios</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Exportar para Excel</translation>
    </message>
    <message>
        <source>Exportar Agregado</source>
        <translation>Exportar Familia</translation>
    </message>
    <message>
        <source>&amp;Terminar</source>
        <translation>&amp;Terminar</translation>
    </message>
    <message>
        <source>Écran Anterior</source>
        <translation>Pantalla Anterior</translation>
    </message>
    <message>
        <source>Consulta de Sócios</source>
        <translation>Consulta de Socios</translation>
    </message>
    <message>
        <source>FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....</source>
        <translation>SE HA INTRODUCIDO UN DATO INVÁLIDO EN ESTE CAMPO  ....</translation>
    </message>
    <message>
        <source>Tabela de Sócios</source>
        <translation>Tabla de Socios</translation>
    </message>
    <message>
        <source>Códi. Postal</source>
        <translation>Cód. Postal</translation>
    </message>
    <message>
        <source>Data de Admissão</source>
        <translation>Fecha de Admisión</translation>
    </message>
    <message>
        <source>Modo de Admissão</source>
        <translation>Modo de Admisión</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>S/N</translation>
    </message>
    <message>
        <source>Desde</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Data Nasc.</source>
        <translation>Fecha Nac.</translation>
    </message>
    <message>
        <source>Profissão</source>
        <translation>Profesión</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>EMail</translation>
    </message>
    <message>
        <source>Sócios</source>
        <translation>Socios</translation>
    </message>
    <message>
        <source>Sócio : </source>
        <translation>Socio : </translation>
    </message>
    <message>
        <source>Agregado Familiar</source>
        <translation>familia</translation>
    </message>
</context>
<context>
    <name>MemberFamilyGrid</name>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Data.Nasc.</source>
        <translation>Fecha Nac.</translation>
    </message>
    <message>
        <source>Sit.</source>
        <translation>Sit.</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>EMail</translation>
    </message>
    <message>
        <source>Telemóvel</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Activo</source>
        <translation>Activo</translation>
    </message>
</context>
<context>
    <name>rz::members::MemberDocumentsPage</name>
    <message>
        <source>Assuntos de Arquivo</source>
        <translation>Asuntos de Archivo</translation>
    </message>
    <message>
        <source>Assunto</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Adicionar Arquivo</source>
        <translation>Añadir Archivo</translation>
    </message>
    <message>
        <source>Alterar Arquivo</source>
        <translation>Cambiar Archivo</translation>
    </message>
    <message>
        <source>Eliminar Documento</source>
        <translation>Eliminar Documento</translation>
    </message>
    <message>
        <source>Documentos Arquivados</source>
        <translation>Documentos Archivados</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Caminho de Arquivo</source>
        <translation>Ruta de Archivo</translation>
    </message>
    <message>
        <source>Data : </source>
        <translation>Fecha : </translation>
    </message>
    <message>
        <source>Anexar Documento</source>
        <translation>Anexar Documento</translation>
    </message>
    <message>
        <source>Consultar Documento</source>
        <translation>Consultar Documento</translation>
    </message>
    <message>
        <source>Arquivo de Documentos</source>
        <translation>Archivo de Documentos</translation>
    </message>
    <message>
        <source>Assunto : </source>
        <translation>Asunto : </translation>
    </message>
    <message>
        <source>Tem de eliminar os anexos primeiro</source>
        <translation>Elimina primero los anexos</translation>
    </message>
    <message>
        <source>Eliminação !!! Confirma ?</source>
        <translation>Apagar !!! Confirma ?</translation>
    </message>
    <message>
        <source>Todos os ficheiros (*)</source>
        <translation>Todos los ficheros (*)</translation>
    </message>
    <message>
        <source>Seleccione 1º o Ficheiro que Deseja ...</source>
        <translation>Seleccione primero el fichero ...</translation>
    </message>
</context>
<context>
    <name>rz::members::MemberFamilyPage</name>
    <message>
        <source>Enviar Email</source>
        <translation>Enviar correo electrónico</translation>
    </message>
    <message>
        <source>Tipo : </source>
        <translation>Tipo : </translation>
    </message>
    <message>
        <source>Nome : </source>
        <translation>Nombre : </translation>
    </message>
    <message>
        <source>Data Nascim. : </source>
        <translation>Fecha Nacim. : </translation>
    </message>
    <message>
        <source>Profissão : </source>
        <translation>Profesión : </translation>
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
        <source>Sexo : </source>
        <translation>Sexo : </translation>
    </message>
    <message>
        <source>Natural de  : </source>
        <translation>Natural de  : </translation>
    </message>
    <message>
        <source>Nacionalidade : </source>
        <translation>Nacionalidad : </translation>
    </message>
    <message>
        <source>BI Nº : </source>
        <translation>DNI Nº : </translation>
    </message>
    <message>
        <source>N.I.F. : </source>
        <translation>N.I.F. : </translation>
    </message>
    <message>
        <source>Situação : </source>
        <translation>Situación : </translation>
    </message>
    <message>
        <source>Data Sit. : </source>
        <translation>Fecha Sit. : </translation>
    </message>
    <message>
        <source>Data Limite : </source>
        <translation>Fecha Límite : </translation>
    </message>
    <message>
        <source>Data Admissão : </source>
        <translation>Fecha Admisión : </translation>
    </message>
    <message>
        <source>Notas : </source>
        <translation>Notas : </translation>
    </message>
    <message>
        <source>(Se &gt;= 6 anos)</source>
        <translation>(Si &gt;= 6 años)</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Eliminar Foto</source>
        <translation>Eliminar Foto</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Exportar para Excel</translation>
    </message>
    <message>
        <source>&amp;Alt. Situação</source>
        <translation>&amp;Alt. Situación</translation>
    </message>
    <message>
        <source>&amp;Orgãos Sociais</source>
        <translation>&amp;Órganos Sociales</translation>
    </message>
    <message>
        <source>&amp;Cartões</source>
        <translation>&amp;Tarjetas</translation>
    </message>
    <message>
        <source>Abertura de Situações</source>
        <translation>Apertura de Situaciones</translation>
    </message>
    <message>
        <source>Abertura de Países</source>
        <translation>Apertura de Países</translation>
    </message>
    <message>
        <source>Esta opção é válida apenas para sócios que estejam activos.</source>
        <translation>Esta opción es válida solamente para socios activos.</translation>
    </message>
    <message>
        <source>Só pode imprimir cartões para sócios activos ...</source>
        <translation>Solo puede imprimir tarjetas para socios activos ...</translation>
    </message>
    <message>
        <source>Não disponível</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Sócio : </source>
        <translation>Socio : </translation>
    </message>
    <message>
        <source>Agregado Familiar</source>
        <translation>familia</translation>
    </message>
    <message>
        <source>%1 anos</source>
        <translation>%1 años</translation>
    </message>
    <message>
        <source>Eliminação !!! Confirma ?</source>
        <translation>Apagar !!! Confirma ?</translation>
    </message>
    <message>
        <source>Esta fotografia já existe !!! Deseja Continuar ?</source>
        <translation>Esta fotografía ya existe !!! Desea continuar ?</translation>
    </message>
    <message>
        <source>A fotografia vai ser eliminada !!! Confirma Eliminação ?</source>
        <translation>La fotografía será eliminada !!! Confirma eliminación ?</translation>
    </message>
    <message>
        <source>Fotografias (*.jpg *.Jpg *.jpeg)</source>
        <translation>Fotografías (*.jpg *.Jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Nome Inválido ... &lt;Enter&gt;</source>
        <translation>Nombre inválido ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Digite [F..M] ... &lt;Enter&gt;</source>
        <translation>Pulsa [F..M] ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>País Inexistente ... &lt;Enter&gt;</source>
        <translation>País inexistente ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Escreva a sigla do país (a tecla &lt;Insert&gt; lista os países).</source>
        <translation>Escriba la sigla del país (la tecla &lt;Insert&gt; lista los países).</translation>
    </message>
    <message>
        <source>Situação Inexistente ... &lt;Enter&gt;</source>
        <translation>Situación inexistente ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Escreva a sigla da situação (a tecla &lt;Insert&gt; lista as situações).</source>
        <translation>Escriba la sigla de la situación (la tecla &lt;Insert&gt; lista las situaciones).</translation>
    </message>
    <message>
        <source>FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....</source>
        <translation>SE HA INTRODUCIDO UN DATO INVÁLIDO EN ESTE CAMPO  ....</translation>
    </message>
    <message>
        <source>Confirma Data de Admissão ?</source>
        <translation>Confirma Fecha de Admisión ?</translation>
    </message>
</context>
<context>
    <name>rz::members::MemberHistoryPage</name>
    <message>
        <source>Data/Hora</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <source>Utilizador</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Alteração</source>
        <translation>Alteración</translation>
    </message>
    <message>
        <source>Antes</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Depois</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Justif?</source>
        <translation>Justif?</translation>
    </message>
    <message>
        <source>A partir de : </source>
        <translation>A partir de : </translation>
    </message>
    <message>
        <source>Filtrar erros?</source>
        <translation>Filtrar errores?</translation>
    </message>
    <message>
        <source>Tecla &lt;F1&gt;, Considerar erro</source>
        <translation>Tecla &lt;F1&gt;, Considerar error</translation>
    </message>
    <message>
        <source>J.Erro</source>
        <translation>Err.</translation>
    </message>
    <message>
        <source>Justificação : </source>
        <translation>Justificación : </translation>
    </message>
    <message>
        <source>Justificar Alteração</source>
        <translation>Justificar Alteración</translation>
    </message>
    <message>
        <source>Anular Justificação</source>
        <translation>Anular Justificación</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Exportar para Excel</translation>
    </message>
    <message>
        <source>Justificação</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source>Sócio : </source>
        <translation>Socio : </translation>
    </message>
    <message>
        <source>Histórico de Alterações</source>
        <translation>Descripción de alteraciones</translation>
    </message>
    <message>
        <source>Registo histórico de alterações</source>
        <translation>Registro histórico de alteraciones</translation>
    </message>
    <message>
        <source>&amp;Terminar</source>
        <translation>&amp;Terminar</translation>
    </message>
    <message>
        <source>Considerar Erro</source>
        <translation>Considerar Error</translation>
    </message>
    <message>
        <source>Eliminar Justificação de Erro</source>
        <translation>Eliminar Justificación de Error</translation>
    </message>
</context>
<context>
    <name>rz::members::MemberIdentificationPage</name>
    <message>
        <source>Enviar Email</source>
        <translation>Enviar correo electrónico</translation>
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
        <source>Admissão</source>
        <translation>Admisión</translation>
    </message>
    <message>
        <source>Act.</source>
        <translation>Act.</translation>
    </message>
    <message>
        <source>&lt;Ins&gt; Busca por nº de sócio ; &lt;Ctrl+Ins&gt; Busca por nome de sócio</source>
        <translation>&lt;Ins&gt; Busca por nº de socio ; &lt;Ctrl+Ins&gt; Busca por nombre de socio</translation>
    </message>
    <message>
        <source>Nome Família</source>
        <translation>Apellido Familiar</translation>
    </message>
    <message>
        <source>Morada : </source>
        <translation>Dirección : </translation>
    </message>
    <message>
        <source>Tecla &lt;Insert&gt; - Procura Numérica, &lt;Ctrl-Insert&gt; - Procura Alfabética</source>
        <translation>Tecla &lt;Insert&gt; - Búsqueda Numérica, &lt;Ctrl-Insert&gt; - Búsqueda Alfabética</translation>
    </message>
    <message>
        <source>Código Postal : </source>
        <translation>Código Postal : </translation>
    </message>
    <message>
        <source>Distrito : </source>
        <translation>Distrito : </translation>
    </message>
    <message>
        <source>País : </source>
        <translation>País : </translation>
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
        <source>Dat.Admis. : </source>
        <translation>Fecha Admis. : </translation>
    </message>
    <message>
        <source>Modo Admis.: </source>
        <translation>Modo Admis.: </translation>
    </message>
    <message>
        <source>Admitido por : </source>
        <translation>Admitido por : </translation>
    </message>
    <message>
        <source>Categoria : </source>
        <translation>Categoría : </translation>
    </message>
    <message>
        <source>Data Limite : </source>
        <translation>Fecha Límite : </translation>
    </message>
    <message>
        <source>Nº  Antigo : </source>
        <translation>Nº  Antiguo : </translation>
    </message>
    <message>
        <source>Notas : </source>
        <translation>Notas : </translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Exportar para Excel</translation>
    </message>
    <message>
        <source>Ficha</source>
        <translation>Ficha</translation>
    </message>
    <message>
        <source>Abertura Códigos Postais</source>
        <translation>Apertura Códigos Postales</translation>
    </message>
    <message>
        <source>Abertura de Categorias</source>
        <translation>Apertura de Categorías</translation>
    </message>
    <message>
        <source>Abertura de Modos de Admissão</source>
        <translation>Apertura de Modos de Admisión</translation>
    </message>
    <message>
        <source>Suspensão</source>
        <translation>Suspensión</translation>
    </message>
    <message>
        <source>Demissão</source>
        <translation>Dimisión</translation>
    </message>
    <message>
        <source>´Função Inválida para Sócios Inactivos ...</source>
        <translation>Función inválida para socios inactivos ...</translation>
    </message>
    <message>
        <source>Não disponível</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Activo</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Inactivo</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Suspenso até </source>
        <translation>Suspendido hasta </translation>
    </message>
    <message>
        <source>O sócio foi gravado sem Categoria: a Jóia será lançada quando a Categoria for preenchida.</source>
        <translation>El socio se ha guardado sin Categoría: la cuota de ingreso se cargará cuando se rellene la Categoría.</translation>
    </message>
    <message>
        <source>Registo já existe ... &lt;Enter&gt;</source>
        <translation>El registro existe ya ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Eliminação !!! Confirma ?</source>
        <translation>Apagar !!! Confirma ?</translation>
    </message>
    <message>
        <source>Sócios</source>
        <translation>Socios</translation>
    </message>
    <message>
        <source>Busca por Nome de Sócio</source>
        <translation>Búsqueda por Nombre de Socio</translation>
    </message>
    <message>
        <source>Busca por Nº de Sócio</source>
        <translation>Búsqueda por Nº de Socio</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Nome de Sócio Inválido ... &lt;Enter&gt;</source>
        <translation>Nombre de Socio Inválido ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Apelido Familar Inválido ... &lt;Enter&gt;</source>
        <translation>Apodo Familiar Inválido ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Morada Inválida ... &lt;Enter&gt;</source>
        <translation>Morada Inválida ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Código Postal Inexistente ... &lt;Enter&gt;</source>
        <translation>Código Postal Inexistente ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Categoria Inexistente ... &lt;Enter&gt;</source>
        <translation>Categoría inexistente ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Escreva a sigla da categoria (a tecla &lt;Insert&gt; lista as categorias).</source>
        <translation>Escriba la sigla de la categoría (la tecla &lt;Insert&gt; lista las categorías).</translation>
    </message>
    <message>
        <source>Modo de Admissão Inexistente ... &lt;Enter&gt;</source>
        <translation>Modo de la admisión inexistente ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Escreva a sigla do modo de admissão (a tecla &lt;Insert&gt; lista os modos de admissão).</source>
        <translation>Escriba la sigla del modo de admisión (la tecla &lt;Insert&gt; lista los modos de admisión).</translation>
    </message>
    <message>
        <source>Insira a data limite para a categoria seleccionada ou altere a categoria!!!</source>
        <translation>Introduzca la fecha límite de la categoría elegida o cambie la categoría!!!</translation>
    </message>
    <message>
        <source>FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....</source>
        <translation>SE HA INTRODUCIDO UN DATO INVÁLIDO EN ESTE CAMPO  ....</translation>
    </message>
    <message>
        <source>Sócio Inexistente ... &lt;Enter&gt;</source>
        <translation>Socio inexistente ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Sócio Inválido ... &lt;Enter&gt;</source>
        <translation>Socio Inválido ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O sócio nº %1 já existe (gravado noutro posto de trabalho). Gravado com o nº %2.</source>
        <translation>El socio nº %1 ya existe (grabado en otro puesto de trabajo). Grabado con el nº %2.</translation>
    </message>
</context>
</TS>