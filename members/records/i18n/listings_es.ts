<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>AccessCodes</name>
    <message>
        <source>Erro de atribuição de palavra-passe a sócio nº %1</source>
        <translation>Error de asignación de contraseña al socio nº %1</translation>
    </message>
</context>
<context>
    <name>ListingQuery</name>
    <message>
        <source>Insira o Ano ...</source>
        <translation>Introduzca el Año ...</translation>
    </message>
    <message>
        <source>Ano Inválido ...</source>
        <translation>Año Inválido ...</translation>
    </message>
</context>
<context>
    <name>rz::members::MemberListingScreen</name>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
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
        <source>Sócios</source>
        <translation>Socios</translation>
    </message>
    <message>
        <source>Readmitidos</source>
        <translation>Readmitidos</translation>
    </message>
    <message>
        <source>Suspensos</source>
        <translation>Suspendidos</translation>
    </message>
    <message>
        <source>Excluídos</source>
        <translation>Excluidos</translation>
    </message>
    <message>
        <source>Falecidos</source>
        <translation>Fallecidos</translation>
    </message>
    <message>
        <source>Expulsos</source>
        <translation>Expulsados</translation>
    </message>
    <message>
        <source>Demitidos</source>
        <translation>Dimitidos</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Categorias</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Honorário</source>
        <translation>Honorario</translation>
    </message>
    <message>
        <source>Benemérito</source>
        <translation>Benemérito</translation>
    </message>
    <message>
        <source>Fundador</source>
        <translation>Fundador</translation>
    </message>
    <message>
        <source>Efectivo</source>
        <translation>Efectivo</translation>
    </message>
    <message>
        <source>Eventual</source>
        <translation>Eventual</translation>
    </message>
    <message>
        <source>Auxiliar</source>
        <translation>Auxiliar</translation>
    </message>
    <message>
        <source>Consulta</source>
        <translation>Consulta</translation>
    </message>
    <message>
        <source>Membros</source>
        <translation>Miembros</translation>
    </message>
    <message>
        <source>Agregado Familiar</source>
        <translation>Grupo Familiar</translation>
    </message>
    <message>
        <source>Cônjuges</source>
        <translation>Cónyuges</translation>
    </message>
    <message>
        <source>Filhos</source>
        <translation>Hijos</translation>
    </message>
    <message>
        <source>Todos </source>
        <translation>Todos </translation>
    </message>
    <message>
        <source>Com Email </source>
        <translation>Con Email </translation>
    </message>
    <message>
        <source>Sem Email </source>
        <translation>Sin Email </translation>
    </message>
    <message>
        <source>Selecção</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Tudo</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Entre Anos</source>
        <translation>Entre Años</translation>
    </message>
    <message>
        <source>Entre Datas</source>
        <translation>Entre Fechas</translation>
    </message>
    <message>
        <source>Selecção Entre Anos</source>
        <translation>Selección Entre Años</translation>
    </message>
    <message>
        <source>Selecção Entre Datas</source>
        <translation>Selección Entre Fechas</translation>
    </message>
    <message>
        <source>Admissão : </source>
        <translation>Admisión : </translation>
    </message>
    <message>
        <source>Nascimento : </source>
        <translation>Nacimiento : </translation>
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
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>País</source>
        <translation>País</translation>
    </message>
    <message>
        <source>País - Distrito/Provincia/Estado</source>
        <translation>País - Distrito/Provincia/Estado</translation>
    </message>
    <message>
        <source>País - Zona Geográfica</source>
        <translation>País - Zona Geográfica</translation>
    </message>
    <message>
        <source>Modo de admissão</source>
        <translation>Modo de admisión</translation>
    </message>
    <message>
        <source>Código Postal</source>
        <translation>Código Postal</translation>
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
        <source>Tipo de Listagem</source>
        <translation>Tipo de Listado</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Simples </source>
        <translation>Simple </translation>
    </message>
    <message>
        <source>Completa - Base</source>
        <translation>Completa - Base</translation>
    </message>
    <message>
        <source>Completa - C/Agregado</source>
        <translation>Completa - C/Grupo Familiar</translation>
    </message>
    <message>
        <source>Ficha de Sócio</source>
        <translation>Ficha de Socio</translation>
    </message>
    <message>
        <source>Lista de Presenças</source>
        <translation>Lista de Asistencia</translation>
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
        <source>Data Nascim.</source>
        <translation>Fecha Nacim.</translation>
    </message>
    <message>
        <source> Admissão</source>
        <translation> Admisión</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Act.?</source>
        <translation>Act.?</translation>
    </message>
    <message>
        <source>Nº Antigo</source>
        <translation>Nº Antiguo</translation>
    </message>
    <message>
        <source>Modo Admissão</source>
        <translation>Modo Admisión</translation>
    </message>
    <message>
        <source>Repôr valores </source>
        <translation>Reponer valores </translation>
    </message>
    <message>
        <source>Reposição de Valores Defeito</source>
        <translation>Reposición de Valores por Defecto</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Atribuição de Palavra-Passe</source>
        <translation>Asignación de Contraseña</translation>
    </message>
    <message>
        <source>Listagem de Sócios</source>
        <translation>Listado de Socios</translation>
    </message>
    <message>
        <source>Tipo de listagem exclusiva para opção - Sócios</source>
        <translation>Tipo de listado exclusivo para la opción - Socios</translation>
    </message>
    <message>
        <source>Tipo de listagem exclusiva para  Sócios Activos</source>
        <translation>Tipo de listado exclusivo para  Socios Activos</translation>
    </message>
    <message>
        <source>Limite de Anos de Admissão Inválidos !!!</source>
        <translation>¡¡¡ Límite de Años de Admisión Inválido !!!</translation>
    </message>
    <message>
        <source>Limite de Anos de Nascimento Inválido !!!</source>
        <translation>¡¡¡ Límite de Años de Nacimiento Inválido !!!</translation>
    </message>
    <message>
        <source>Insira a Data ...</source>
        <translation>Introduzca la Fecha ...</translation>
    </message>
    <message>
        <source>Data Inválida ...</source>
        <translation>Fecha Inválida ...</translation>
    </message>
    <message>
        <source>Limite de Datas Inválido !!!</source>
        <translation>¡¡¡ Límite de Fechas Inválido !!!</translation>
    </message>
    <message>
        <source>A ler os sócios ...</source>
        <translation>Leyendo los socios ...</translation>
    </message>
</context>
<context>
    <name>rz::members::AccessCodesScreen</name>
    <message>
        <source>As palavras-passe são mostradas só na carta em que são atribuídas: cada impressão atribui novas palavras-passe aos sócios com email e as anteriores deixam de valer.</source>
        <translation>Las contraseñas se muestran solo en la carta en que se asignan: cada impresión asigna contraseñas nuevas a los socios con email y las anteriores dejan de valer.</translation>
    </message>
    <message>
        <source>Serão atribuídas novas palavras-passe aos sócios com email da selecção; as anteriores deixam de valer. Continua ?</source>
        <translation>Se asignarán contraseñas nuevas a los socios con email de la selección; las anteriores dejan de valer. ¿Continúa ?</translation>
    </message>
</context>
</TS>