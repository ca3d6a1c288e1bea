<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>DuesSchedule</name>
    <message>
        <source>sem categoria</source>
        <translation>sin categoría</translation>
    </message>
    <message>
        <source>a categoria &quot;%1&quot; não existe</source>
        <translation>la categoría &quot;%1&quot; no existe</translation>
    </message>
    <message>
        <source>sem linha própria activa no Agregado Familiar</source>
        <translation>sin línea propia activa en la Familia</translation>
    </message>
    <message>
        <source>Data inválida na prestação %1 (Emissão &quot;%2&quot;, Vencimento &quot;%3&quot;) ... &lt;Enter&gt;</source>
        <translation>Fecha inválida en el plazo %1 (Emisión &quot;%2&quot;, Vencimiento &quot;%3&quot;) ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Ano de trabalho inválido ... &lt;Enter&gt;</source>
        <translation>Año de trabajo inválido ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>FeeTable</name>
    <message>
        <source>Percentagem inválida ... &lt;Enter&gt;</source>
        <translation>Porcentaje inválido ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Número de dias inválido ... &lt;Enter&gt;</source>
        <translation>Número de días inválido ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>MemberParams</name>
    <message>
        <source>Código de situação inválido ... &lt;Enter&gt;</source>
        <translation>Código de situación inválido ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Situacao Inexistente ... &lt;Enter&gt;</source>
        <translation>Situacao inexistente ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Categoria Inexistente ... &lt;Enter&gt;</source>
        <translation>Categoría inexistente ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>ParamRow</name>
    <message>
        <source>Campo obrigatório: %1 ... &lt;Enter&gt;</source>
        <translation>Campo obligatorio: %1 ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Número inválido em %1 ... &lt;Enter&gt;</source>
        <translation>Número inválido en %1 ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>rz::members::FeesScreen</name>
    <message>
        <source>A tabela de quotas não tem prestações.</source>
        <translation>La tabla de cuotas no tiene plazos.</translation>
    </message>
    <message>
        <source>Sócios sem quotas geradas:</source>
        <translation>Socios sin cuotas generadas:</translation>
    </message>
    <message>
        <source>... e mais %1 sócios.</source>
        <translation>... y %1 socios más.</translation>
    </message>
    <message>
        <source>Quotas de %1 atribuídas aos sócios: %2 prestações geradas (%3 pendentes substituídas).</source>
        <translation>Cuotas de %1 asignadas a los socios: %2 plazos generados (%3 pendientes sustituidos).</translation>
    </message>
    <message>
        <source>Valor Jóia : </source>
        <translation>Valor cuota de entrada : </translation>
    </message>
    <message>
        <source>Valor Quota : </source>
        <translation>Valor cuota : </translation>
    </message>
    <message>
        <source>Admissão, fora de Período de Vencimento : </source>
        <translation>Admisión fuera del período de vencimiento : </translation>
    </message>
    <message>
        <source>Nº de Dias</source>
        <translation>Nº de días</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Acabar</translation>
    </message>
    <message>
        <source>&amp;Sócios</source>
        <translation>&amp;Socios</translation>
    </message>
    <message>
        <source>Atribuir Quota a Sócios</source>
        <translation>Asignar cuota a socios</translation>
    </message>
    <message>
        <source>Joias</source>
        <translation>Cuotas de entrada</translation>
    </message>
    <message>
        <source>Quotas</source>
        <translation>Cuotas</translation>
    </message>
    <message>
        <source>Prestação Nº</source>
        <translation>Plazo nº</translation>
    </message>
    <message>
        <source>% a liquidar</source>
        <translation>% a liquidar</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Valor : </source>
        <translation>Valor : </translation>
    </message>
    <message>
        <source>Única : </source>
        <translation>Única : </translation>
    </message>
    <message>
        <source>Quadrimestral : </source>
        <translation>Cuatrimestral : </translation>
    </message>
    <message>
        <source>Semestral : </source>
        <translation>Semestral : </translation>
    </message>
    <message>
        <source>Anual : </source>
        <translation>Anual : </translation>
    </message>
    <message>
        <source>Outra : </source>
        <translation>Otra : </translation>
    </message>
    <message>
        <source>Penalidades</source>
        <translation>Penalizaciones</translation>
    </message>
    <message>
        <source>Reduções/Isenções</source>
        <translation>Reducciones/Exenciones</translation>
    </message>
    <message>
        <source>Histórico de alterações de Jóias</source>
        <translation>Histórico de cambios de cuotas de entrada</translation>
    </message>
    <message>
        <source>Histórico de alterações de Quotas</source>
        <translation>Histórico de cambios de cuotas</translation>
    </message>
    <message>
        <source>Histórico de Alterações</source>
        <translation>Histórico de Cambios</translation>
    </message>
    <message>
        <source>Jóias</source>
        <translation>Cuotas de entrada</translation>
    </message>
    <message>
        <source>Valor inválido ... &lt;Enter&gt;</source>
        <translation>Valor inválido ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Número inválido ... &lt;Enter&gt;</source>
        <translation>Número inválido ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Prestações têm de ser 100% ...</source>
        <translation>Los plazos deben sumar 100% ...</translation>
    </message>
    <message>
        <source>Tabela de Jóias</source>
        <translation>Tabla de Cuotas de Entrada</translation>
    </message>
    <message>
        <source>Tabela de Quotas</source>
        <translation>Tabla de Cuotas</translation>
    </message>
    <message>
        <source>Valor da Jóia : </source>
        <translation>Valor de la cuota de entrada : </translation>
    </message>
    <message>
        <source>Valor da Quota : </source>
        <translation>Valor de la cuota : </translation>
    </message>
    <message>
        <source>% : </source>
        <translation>% : </translation>
    </message>
    <message>
        <source>Atraso permitido : </source>
        <translation>Retraso permitido : </translation>
    </message>
    <message>
        <source>Nº dias atraso : </source>
        <translation>Días de retraso : </translation>
    </message>
    <message>
        <source>Periodicidade</source>
        <translation>Periodicidad</translation>
    </message>
    <message>
        <source>mensal : </source>
        <translation>mensual : </translation>
    </message>
    <message>
        <source>BiMensal : </source>
        <translation>Bimestral : </translation>
    </message>
    <message>
        <source>Dias : </source>
        <translation>Días : </translation>
    </message>
    <message>
        <source>Admissão, nº dias após Vencimento : </source>
        <translation>Admisión, días tras vencimiento : </translation>
    </message>
    <message>
        <source>Forma de Pagamento</source>
        <translation>Forma de Pago</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
</context>
<context>
    <name>rz::members::FeeInstalmentsPage</name>
    <message>
        <source>Prestação Nº</source>
        <translation>Plazo nº</translation>
    </message>
    <message>
        <source>% a liquidar</source>
        <translation>% a liquidar</translation>
    </message>
    <message>
        <source>Nº Dias</source>
        <translation>Nº días</translation>
    </message>
    <message>
        <source>Dia/Mês (Emissão)</source>
        <translation>Día/Mes (Emisión)</translation>
    </message>
    <message>
        <source>Dia/Mês (Vencim)</source>
        <translation>Día/Mes (Vencim.)</translation>
    </message>
    <message>
        <source>Prest. Nº : </source>
        <translation>Plazo nº : </translation>
    </message>
    <message>
        <source>% a Liquidar : </source>
        <translation>% a liquidar : </translation>
    </message>
    <message>
        <source>Dia/Mes Emissão : </source>
        <translation>Día/Mes emisión : </translation>
    </message>
    <message>
        <source>Nº Dias : </source>
        <translation>Nº días : </translation>
    </message>
    <message>
        <source>Dia/Mês Vencim. : </source>
        <translation>Día/Mes vencim. : </translation>
    </message>
    <message>
        <source>DDMM</source>
        <translation>DDMM</translation>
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
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Percentagem inválida (maior que 0 e até 100) ... &lt;Enter&gt;</source>
        <translation>Porcentaje inválido (mayor que 0 y hasta 100) ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Dia/Mês inválido (DDMM) ... &lt;Enter&gt;</source>
        <translation>Día/Mes inválido (DDMM) ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Número de dias inválido ... &lt;Enter&gt;</source>
        <translation>Número de días inválido ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>A prestação %1 foi entretanto gravada noutro posto de trabalho: fica com o número %2 ... &lt;Enter&gt;</source>
        <translation>La prestación %1 fue grabada entretanto en otro puesto de trabajo: queda con el número %2 ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>rz::members::FeePenaltiesPage</name>
    <message>
        <source>Valor : </source>
        <translation>Valor : </translation>
    </message>
    <message>
        <source>Percentagem : </source>
        <translation>Porcentaje : </translation>
    </message>
    <message>
        <source>Atraso Permitido : </source>
        <translation>Retraso permitido : </translation>
    </message>
    <message>
        <source>Nº Dias : </source>
        <translation>Nº días : </translation>
    </message>
    <message>
        <source>P e r i o d i c i d a d e</source>
        <translation>P e r i o d i c i d a d</translation>
    </message>
    <message>
        <source>Única : </source>
        <translation>Única : </translation>
    </message>
    <message>
        <source>Mensal : </source>
        <translation>Mensual : </translation>
    </message>
    <message>
        <source>Bimensal : </source>
        <translation>Bimestral : </translation>
    </message>
    <message>
        <source>Trimestral : </source>
        <translation>Trimestral : </translation>
    </message>
    <message>
        <source>Quadrimestral : </source>
        <translation>Cuatrimestral : </translation>
    </message>
    <message>
        <source>Semestral : </source>
        <translation>Semestral : </translation>
    </message>
    <message>
        <source>Anual : </source>
        <translation>Anual : </translation>
    </message>
    <message>
        <source>Outra : </source>
        <translation>Otra : </translation>
    </message>
    <message>
        <source>Valor inválido ... &lt;Enter&gt;</source>
        <translation>Valor inválido ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Percentagem inválida (maior que 0 e até 100) ... &lt;Enter&gt;</source>
        <translation>Porcentaje inválido (mayor que 0 y hasta 100) ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Percentagem superior a 100 ... &lt;Enter&gt;</source>
        <translation>Porcentaje superior a 100 ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Indique a penalização, por valor ou por percentagem ... &lt;Enter&gt;</source>
        <translation>Indique la penalización, por valor o por porcentaje ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Indique o número de dias ... &lt;Enter&gt;</source>
        <translation>Indique el número de días ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Número inválido ... &lt;Enter&gt;</source>
        <translation>Número inválido ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>rz::members::FeeReductionsPage</name>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Designación</translation>
    </message>
    <message>
        <source>Reduz Joia?</source>
        <translation>¿Reduce cuota?</translation>
    </message>
    <message>
        <source>% Redução</source>
        <translation>% Reducción</translation>
    </message>
    <message>
        <source>Modos de Admissão</source>
        <translation>Modos de admisión</translation>
    </message>
    <message>
        <source>Abertura de Modos de Admissão</source>
        <translation>Abrir modos de admisión</translation>
    </message>
    <message>
        <source>Paga Jóia?</source>
        <translation>¿Paga cuota de entrada?</translation>
    </message>
    <message>
        <source>% Jóia</source>
        <translation>% Cuota entrada</translation>
    </message>
    <message>
        <source>Paga Quota?</source>
        <translation>¿Paga cuota?</translation>
    </message>
    <message>
        <source>% Quota</source>
        <translation>% Cuota</translation>
    </message>
    <message>
        <source>Redução em caso de suspensão : </source>
        <translation>Reducción en caso de suspensión : </translation>
    </message>
    <message>
        <source>% </source>
        <translation>% </translation>
    </message>
    <message>
        <source>Categorias</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Abertura de Modos de Categorias</source>
        <translation>Abrir categorías</translation>
    </message>
</context>
<context>
    <name>rz::members::HistoryJustifyDialog</name>
    <message>
        <source>Justificação</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>rz::members::HistoryPage</name>
    <message>
        <source>A partir de : </source>
        <translation>A partir de : </translation>
    </message>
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
        <translation>Cambio</translation>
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
        <translation>¿Justif?</translation>
    </message>
    <message>
        <source>Primeiro Registo</source>
        <translation>Primer registro</translation>
    </message>
    <message>
        <source>Registo Anterior</source>
        <translation>Registro anterior</translation>
    </message>
    <message>
        <source>Próximo Registo</source>
        <translation>Registro siguiente</translation>
    </message>
    <message>
        <source>Último Registo</source>
        <translation>Último registro</translation>
    </message>
    <message>
        <source>Justificação : </source>
        <translation>Justificación : </translation>
    </message>
    <message>
        <source>Justificar Alteração : </source>
        <translation>Justificar cambio : </translation>
    </message>
    <message>
        <source>Justificar</source>
        <translation>Justificar</translation>
    </message>
    <message>
        <source>Justificar Alteração</source>
        <translation>Justificar cambio</translation>
    </message>
    <message>
        <source>Anular Justificação : </source>
        <translation>Anular justificación : </translation>
    </message>
    <message>
        <source>Anular</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Anular Justificação</source>
        <translation>Anular justificación</translation>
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
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir Histórico Alterações</source>
        <translation>Imprimir histórico de cambios</translation>
    </message>
    <message>
        <source>a partir da Data : </source>
        <translation>a partir de la fecha : </translation>
    </message>
    <message>
        <source>J u s t i f i c a ç ã o</source>
        <translation>J u s t i f i c a c i ó n</translation>
    </message>
    <message>
        <source>Justificado</source>
        <translation>Justificado</translation>
    </message>
    <message>
        <source>Justificação</source>
        <translation>Justificación</translation>
    </message>
</context>
<context>
    <name>rz::members::MemberParametersScreen</name>
    <message>
        <source>Terminar</source>
        <translation>Acabar</translation>
    </message>
    <message>
        <source>Coloque um visto nos campos de preenchimento obrigatório</source>
        <translation>Pone una visa en los campos de satisfacer del obligator</translation>
    </message>
    <message>
        <source>Sócios</source>
        <translation>Socios</translation>
    </message>
    <message>
        <source>Nome do Sócio : </source>
        <translation>Nombre del socio : </translation>
    </message>
    <message>
        <source>Apelido Familiar : </source>
        <translation>Apellido familiar : </translation>
    </message>
    <message>
        <source>Morada : </source>
        <translation>Dirección : </translation>
    </message>
    <message>
        <source>Morada 1 : </source>
        <translation>Dirección 1 : </translation>
    </message>
    <message>
        <source>Código Postal : </source>
        <translation>Código postal : </translation>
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
        <source>EMail : </source>
        <translation>E-mail : </translation>
    </message>
    <message>
        <source>Categoria : </source>
        <translation>Categoría : </translation>
    </message>
    <message>
        <source>Modo Admissão : </source>
        <translation>Modo de admisión : </translation>
    </message>
    <message>
        <source>Data Admissão : </source>
        <translation>Fecha de admisión : </translation>
    </message>
    <message>
        <source>Admitido por : </source>
        <translation>Admitido por : </translation>
    </message>
    <message>
        <source>Agregado Familiar</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Situação : </source>
        <translation>Situación : </translation>
    </message>
    <message>
        <source>Data Situação : </source>
        <translation>Fecha situación : </translation>
    </message>
    <message>
        <source>Nome : </source>
        <translation>Nombre : </translation>
    </message>
    <message>
        <source>Data Nascimimento : </source>
        <translation>Fecha de nacimiento : </translation>
    </message>
    <message>
        <source># Profissão : </source>
        <translation># Profesión : </translation>
    </message>
    <message>
        <source># Telemóvel : </source>
        <translation># Móvil : </translation>
    </message>
    <message>
        <source># EMail : </source>
        <translation># E-mail : </translation>
    </message>
    <message>
        <source>Sexo : </source>
        <translation>Sexo : </translation>
    </message>
    <message>
        <source>Natural de  : </source>
        <translation>Natural de : </translation>
    </message>
    <message>
        <source>Nacionalidade : </source>
        <translation>Nacionalidad : </translation>
    </message>
    <message>
        <source># BI Nº : </source>
        <translation># DNI nº : </translation>
    </message>
    <message>
        <source># N.I.F. : </source>
        <translation># N.I.F. : </translation>
    </message>
    <message>
        <source>Filhos de Sócios</source>
        <translation>Hijos de socios</translation>
    </message>
    <message>
        <source>Idade Máx. que usufrui : </source>
        <translation>Edad máx. que disfruta : </translation>
    </message>
    <message>
        <source>Anos</source>
        <translation>Años</translation>
    </message>
    <message>
        <source>Categoria (quando passa a sócio) : </source>
        <translation>Categoría (al pasar a socio) : </translation>
    </message>
    <message>
        <source>Tecla Insert: Localizar Categoria</source>
        <translation>Tecla Insert: localizar categoría</translation>
    </message>
    <message>
        <source>Preencher Campos marcados C/ #, a partir dos  : </source>
        <translation>Rellenar campos marcados con # a partir de los : </translation>
    </message>
    <message>
        <source>Tabela de Sócios</source>
        <translation>Tabla de los socios</translation>
    </message>
    <message>
        <source>Numeração por Agregado ou Membro</source>
        <translation>Numeración por familia o miembro</translation>
    </message>
    <message>
        <source>(A..M)</source>
        <translation>(A..M)</translation>
    </message>
    <message>
        <source>Passagem do conjugue a Sócio p/ falecimento</source>
        <translation>Paso del cónyuge a socio por fallecimiento</translation>
    </message>
    <message>
        <source>(S..N)</source>
        <translation>(S..N)</translation>
    </message>
    <message>
        <source>Tecla Insert: Localizar Situação</source>
        <translation>Tecla Insert: localizar situación</translation>
    </message>
    <message>
        <source>Inactividade por atraso no pagamento de quotas</source>
        <translation>Inactividad por retraso en el pago de cuotas</translation>
    </message>
    <message>
        <source>Máx. Dias Atraso : </source>
        <translation>Máx. días de retraso : </translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Cód. Situação : </source>
        <translation>Cód. situación : </translation>
    </message>
    <message>
        <source>Demissão por incumprimento do pagamento da :</source>
        <translation>Baja por impago de la :</translation>
    </message>
    <message>
        <source>Jóia : </source>
        <translation>Cuota de entrada : </translation>
    </message>
    <message>
        <source>Meses</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Inactividade por atingir a data limite de sócio Eventual</source>
        <translation>Inactividad al alcanzar la fecha límite de socio eventual</translation>
    </message>
    <message>
        <source>Observações a incluir em  &quot;Notas&quot; na ficha de sócio</source>
        <translation>Observaciones a incluir en &quot;Notas&quot; de la ficha de socio</translation>
    </message>
    <message>
        <source>Pasta para Arquivo de Fotos e Documentos</source>
        <translation>Carpeta para fotos y documentos</translation>
    </message>
    <message>
        <source>Informação Geral</source>
        <translation>Información Generale</translation>
    </message>
    <message>
        <source>Vias para emissão de Recibos</source>
        <translation>Copias de recibos</translation>
    </message>
    <message>
        <source>Via Nº %1 : </source>
        <translation>Copia nº %1 : </translation>
    </message>
    <message>
        <source>Parâmetros Localização Logotipo e Informação da Empresa</source>
        <translation>Posición del logotipo e información de la empresa</translation>
    </message>
    <message>
        <source>Margem Esq. Logotipo : </source>
        <translation>Margen izq. logotipo : </translation>
    </message>
    <message>
        <source>Margem Esq. Inf.Empresa : </source>
        <translation>Margen izq. inf. empresa : </translation>
    </message>
    <message>
        <source>Parâmetros de Datas  Defeito para Consultas</source>
        <translation>Fechas por defecto para consultas</translation>
    </message>
    <message>
        <source>Data Início : </source>
        <translation>Fecha inicio : </translation>
    </message>
    <message>
        <source>(nº de  anos anteriores)</source>
        <translation>(nº de años anteriores)</translation>
    </message>
    <message>
        <source>Data Final : </source>
        <translation>Fecha final : </translation>
    </message>
    <message>
        <source>(nº de  anos posteriores)</source>
        <translation>(nº de años posteriores)</translation>
    </message>
    <message>
        <source>Recebimentos</source>
        <translation>Cobros</translation>
    </message>
    <message>
        <source>Cabeçalho Identificação da Empresa</source>
        <translation>Cabecera de identificación de la empresa</translation>
    </message>
    <message>
        <source>Identificação da Empresa</source>
        <translation>Identificación de la empresa</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Negrito?</source>
        <translation>¿Negrita?</translation>
    </message>
    <message>
        <source>Identificação Empresa</source>
        <translation>Información de la Empresa</translation>
    </message>
    <message>
        <source>Parâmetros Gerais</source>
        <translation>Parámetros generales</translation>
    </message>
    <message>
        <source>Localizar Categoria</source>
        <translation>Localizar categoría</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Designación</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>Limitação Temporária?</source>
        <translation>¿Limitación temporal?</translation>
    </message>
    <message>
        <source>Localizar Situação</source>
        <translation>Localizar situación</translation>
    </message>
    <message>
        <source>Campo obrigatório ... &lt;Enter&gt;</source>
        <translation>Campo obligatorio ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Número inválido ... &lt;Enter&gt;</source>
        <translation>Número inválido ... &lt;Enter&gt;</translation>
    </message>
</context>
</TS>
