<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>DuesSchedule</name>
    <message>
        <source>sem categoria</source>
        <translation>no category</translation>
    </message>
    <message>
        <source>a categoria &quot;%1&quot; não existe</source>
        <translation>the category &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>sem linha própria activa no Agregado Familiar</source>
        <translation>no active row of their own in the Family</translation>
    </message>
    <message>
        <source>Data inválida na prestação %1 (Emissão &quot;%2&quot;, Vencimento &quot;%3&quot;) ... &lt;Enter&gt;</source>
        <translation>Invalid date in instalment %1 (Issue &quot;%2&quot;, Due &quot;%3&quot;) ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Ano de trabalho inválido ... &lt;Enter&gt;</source>
        <translation>Invalid working year ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>FeeTable</name>
    <message>
        <source>Percentagem inválida ... &lt;Enter&gt;</source>
        <translation>Invalid percentage ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Número de dias inválido ... &lt;Enter&gt;</source>
        <translation>Invalid number of days ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>MemberParams</name>
    <message>
        <source>Código de situação inválido ... &lt;Enter&gt;</source>
        <translation>Invalid situation code ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Situacao Inexistente ... &lt;Enter&gt;</source>
        <translation>Situacao category ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Categoria Inexistente ... &lt;Enter&gt;</source>
        <translation>Inexistent category ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>ParamRow</name>
    <message>
        <source>Campo obrigatório: %1 ... &lt;Enter&gt;</source>
        <translation>Required field: %1 ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Número inválido em %1 ... &lt;Enter&gt;</source>
        <translation>Invalid number in %1 ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>rz::members::FeesScreen</name>
    <message>
        <source>A tabela de quotas não tem prestações.</source>
        <translation>The dues table has no instalments.</translation>
    </message>
    <message>
        <source>Sócios sem quotas geradas:</source>
        <translation>Members given no dues:</translation>
    </message>
    <message>
        <source>... e mais %1 sócios.</source>
        <translation>... and %1 more members.</translation>
    </message>
    <message>
        <source>Quotas de %1 atribuídas aos sócios: %2 prestações geradas (%3 pendentes substituídas).</source>
        <translation>Dues of %1 assigned to the members: %2 instalments generated (%3 pending ones replaced).</translation>
    </message>
    <message>
        <source>Valor Jóia : </source>
        <translation>Entrance fee : </translation>
    </message>
    <message>
        <source>Valor Quota : </source>
        <translation>Dues value : </translation>
    </message>
    <message>
        <source>Admissão, fora de Período de Vencimento : </source>
        <translation>Admission after the due period : </translation>
    </message>
    <message>
        <source>Nº de Dias</source>
        <translation>No. of days</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Gravar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>End</translation>
    </message>
    <message>
        <source>&amp;Sócios</source>
        <translation>&amp;Members</translation>
    </message>
    <message>
        <source>Atribuir Quota a Sócios</source>
        <translation>Assign dues to members</translation>
    </message>
    <message>
        <source>Joias</source>
        <translation>Entrance fees</translation>
    </message>
    <message>
        <source>Quotas</source>
        <translation>Dues</translation>
    </message>
    <message>
        <source>Prestação Nº</source>
        <translation>Instalment no.</translation>
    </message>
    <message>
        <source>% a liquidar</source>
        <translation>% to pay</translation>
    </message>
    <message>
        <source>Pagamento</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Valor : </source>
        <translation>Value : </translation>
    </message>
    <message>
        <source>Única : </source>
        <translation>Once : </translation>
    </message>
    <message>
        <source>Quadrimestral : </source>
        <translation>Every four months : </translation>
    </message>
    <message>
        <source>Semestral : </source>
        <translation>Half-yearly : </translation>
    </message>
    <message>
        <source>Anual : </source>
        <translation>Yearly : </translation>
    </message>
    <message>
        <source>Outra : </source>
        <translation>Other : </translation>
    </message>
    <message>
        <source>Penalidades</source>
        <translation>Penalties</translation>
    </message>
    <message>
        <source>Reduções/Isenções</source>
        <translation>Reductions/Exemptions</translation>
    </message>
    <message>
        <source>Histórico de alterações de Jóias</source>
        <translation>History of entrance fee changes</translation>
    </message>
    <message>
        <source>Histórico de alterações de Quotas</source>
        <translation>History of dues changes</translation>
    </message>
    <message>
        <source>Histórico de Alterações</source>
        <translation>History of Changes</translation>
    </message>
    <message>
        <source>Jóias</source>
        <translation>Entrance fees</translation>
    </message>
    <message>
        <source>Valor inválido ... &lt;Enter&gt;</source>
        <translation>Invalid value ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Número inválido ... &lt;Enter&gt;</source>
        <translation>Invalid number ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Prestações têm de ser 100% ...</source>
        <translation>Instalments must total 100% ...</translation>
    </message>
    <message>
        <source>Tabela de Jóias</source>
        <translation>Entrance Fee Table</translation>
    </message>
    <message>
        <source>Tabela de Quotas</source>
        <translation>Dues Table</translation>
    </message>
    <message>
        <source>Valor da Jóia : </source>
        <translation>Entrance fee : </translation>
    </message>
    <message>
        <source>Valor da Quota : </source>
        <translation>Dues value : </translation>
    </message>
    <message>
        <source>% : </source>
        <translation>% : </translation>
    </message>
    <message>
        <source>Atraso permitido : </source>
        <translation>Delay allowed : </translation>
    </message>
    <message>
        <source>Nº dias atraso : </source>
        <translation>Days of delay : </translation>
    </message>
    <message>
        <source>Periodicidade</source>
        <translation>Periodicity</translation>
    </message>
    <message>
        <source>mensal : </source>
        <translation>monthly : </translation>
    </message>
    <message>
        <source>BiMensal : </source>
        <translation>Every two months : </translation>
    </message>
    <message>
        <source>Dias : </source>
        <translation>Days : </translation>
    </message>
    <message>
        <source>Admissão, nº dias após Vencimento : </source>
        <translation>Admission, days after due date : </translation>
    </message>
    <message>
        <source>Forma de Pagamento</source>
        <translation>Payment Terms</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due</translation>
    </message>
</context>
<context>
    <name>rz::members::FeeInstalmentsPage</name>
    <message>
        <source>Prestação Nº</source>
        <translation>Instalment no.</translation>
    </message>
    <message>
        <source>% a liquidar</source>
        <translation>% to pay</translation>
    </message>
    <message>
        <source>Nº Dias</source>
        <translation>No. days</translation>
    </message>
    <message>
        <source>Dia/Mês (Emissão)</source>
        <translation>Day/Month (Issue)</translation>
    </message>
    <message>
        <source>Dia/Mês (Vencim)</source>
        <translation>Day/Month (Due)</translation>
    </message>
    <message>
        <source>Prest. Nº : </source>
        <translation>Inst. no. : </translation>
    </message>
    <message>
        <source>% a Liquidar : </source>
        <translation>% to pay : </translation>
    </message>
    <message>
        <source>Dia/Mes Emissão : </source>
        <translation>Issue day/month : </translation>
    </message>
    <message>
        <source>Nº Dias : </source>
        <translation>No. days : </translation>
    </message>
    <message>
        <source>Dia/Mês Vencim. : </source>
        <translation>Due day/month : </translation>
    </message>
    <message>
        <source>DDMM</source>
        <translation>DDMM</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Percentagem inválida (maior que 0 e até 100) ... &lt;Enter&gt;</source>
        <translation>Invalid percentage (above 0 and up to 100) ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Dia/Mês inválido (DDMM) ... &lt;Enter&gt;</source>
        <translation>Invalid day/month (DDMM) ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Número de dias inválido ... &lt;Enter&gt;</source>
        <translation>Invalid number of days ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>A prestação %1 foi entretanto gravada noutro posto de trabalho: fica com o número %2 ... &lt;Enter&gt;</source>
        <translation>Instalment %1 was saved meanwhile at another workstation: this one takes number %2 ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>rz::members::FeePenaltiesPage</name>
    <message>
        <source>Valor : </source>
        <translation>Value : </translation>
    </message>
    <message>
        <source>Percentagem : </source>
        <translation>Percentage : </translation>
    </message>
    <message>
        <source>Atraso Permitido : </source>
        <translation>Delay allowed : </translation>
    </message>
    <message>
        <source>Nº Dias : </source>
        <translation>No. days : </translation>
    </message>
    <message>
        <source>P e r i o d i c i d a d e</source>
        <translation>P e r i o d i c i t y</translation>
    </message>
    <message>
        <source>Única : </source>
        <translation>Once : </translation>
    </message>
    <message>
        <source>Mensal : </source>
        <translation>Monthly : </translation>
    </message>
    <message>
        <source>Bimensal : </source>
        <translation>Every two months : </translation>
    </message>
    <message>
        <source>Trimestral : </source>
        <translation>Quarterly : </translation>
    </message>
    <message>
        <source>Quadrimestral : </source>
        <translation>Every four months : </translation>
    </message>
    <message>
        <source>Semestral : </source>
        <translation>Half-yearly : </translation>
    </message>
    <message>
        <source>Anual : </source>
        <translation>Yearly : </translation>
    </message>
    <message>
        <source>Outra : </source>
        <translation>Other : </translation>
    </message>
    <message>
        <source>Valor inválido ... &lt;Enter&gt;</source>
        <translation>Invalid value ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Percentagem inválida (maior que 0 e até 100) ... &lt;Enter&gt;</source>
        <translation>Invalid percentage (above 0 and up to 100) ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Percentagem superior a 100 ... &lt;Enter&gt;</source>
        <translation>Percentage above 100 ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Indique a penalização, por valor ou por percentagem ... &lt;Enter&gt;</source>
        <translation>Enter the penalty, as a value or a percentage ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Indique o número de dias ... &lt;Enter&gt;</source>
        <translation>Enter the number of days ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Número inválido ... &lt;Enter&gt;</source>
        <translation>Invalid number ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>rz::members::FeeReductionsPage</name>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Reduz Joia?</source>
        <translation>Reduces fee?</translation>
    </message>
    <message>
        <source>% Redução</source>
        <translation>% Reduction</translation>
    </message>
    <message>
        <source>Modos de Admissão</source>
        <translation>Admission modes</translation>
    </message>
    <message>
        <source>Abertura de Modos de Admissão</source>
        <translation>Open admission modes</translation>
    </message>
    <message>
        <source>Paga Jóia?</source>
        <translation>Pays entrance fee?</translation>
    </message>
    <message>
        <source>% Jóia</source>
        <translation>% Fee</translation>
    </message>
    <message>
        <source>Paga Quota?</source>
        <translation>Pays dues?</translation>
    </message>
    <message>
        <source>% Quota</source>
        <translation>% Dues</translation>
    </message>
    <message>
        <source>Redução em caso de suspensão : </source>
        <translation>Reduction when suspended : </translation>
    </message>
    <message>
        <source>% </source>
        <translation>% </translation>
    </message>
    <message>
        <source>Categorias</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>Abertura de Modos de Categorias</source>
        <translation>Open categories</translation>
    </message>
</context>
<context>
    <name>rz::members::HistoryJustifyDialog</name>
    <message>
        <source>Justificação</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>rz::members::HistoryPage</name>
    <message>
        <source>A partir de : </source>
        <translation>From : </translation>
    </message>
    <message>
        <source>Data/Hora</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Utilizador</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Alteração</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Antes</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>Depois</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Justif?</source>
        <translation>Justif?</translation>
    </message>
    <message>
        <source>Primeiro Registo</source>
        <translation>First record</translation>
    </message>
    <message>
        <source>Registo Anterior</source>
        <translation>Previous record</translation>
    </message>
    <message>
        <source>Próximo Registo</source>
        <translation>Next record</translation>
    </message>
    <message>
        <source>Último Registo</source>
        <translation>Last record</translation>
    </message>
    <message>
        <source>Justificação : </source>
        <translation>Justification : </translation>
    </message>
    <message>
        <source>Justificar Alteração : </source>
        <translation>Justify change : </translation>
    </message>
    <message>
        <source>Justificar</source>
        <translation>Justify</translation>
    </message>
    <message>
        <source>Justificar Alteração</source>
        <translation>Justify change</translation>
    </message>
    <message>
        <source>Anular Justificação : </source>
        <translation>Cancel justification : </translation>
    </message>
    <message>
        <source>Anular</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Anular Justificação</source>
        <translation>Cancel justification</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir Histórico Alterações</source>
        <translation>Print change history</translation>
    </message>
    <message>
        <source>a partir da Data : </source>
        <translation>from date : </translation>
    </message>
    <message>
        <source>J u s t i f i c a ç ã o</source>
        <translation>J u s t i f i c a t i o n</translation>
    </message>
    <message>
        <source>Justificado</source>
        <translation>Justified</translation>
    </message>
    <message>
        <source>Justificação</source>
        <translation>Justification</translation>
    </message>
</context>
<context>
    <name>rz::members::MemberParametersScreen</name>
    <message>
        <source>Terminar</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Coloque um visto nos campos de preenchimento obrigatório</source>
        <translation>Put a visa in the fields of obligator fulfilling</translation>
    </message>
    <message>
        <source>Sócios</source>
        <translation>Partners</translation>
    </message>
    <message>
        <source>Nome do Sócio : </source>
        <translation>Member name : </translation>
    </message>
    <message>
        <source>Apelido Familiar : </source>
        <translation>Family name : </translation>
    </message>
    <message>
        <source>Morada : </source>
        <translation>Address : </translation>
    </message>
    <message>
        <source>Morada 1 : </source>
        <translation>Address 1 : </translation>
    </message>
    <message>
        <source>Código Postal : </source>
        <translation>Postal code : </translation>
    </message>
    <message>
        <source>Telefone : </source>
        <translation>Telephone : </translation>
    </message>
    <message>
        <source>Telemóvel : </source>
        <translation>Mobile : </translation>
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
        <translation>Category : </translation>
    </message>
    <message>
        <source>Modo Admissão : </source>
        <translation>Admission mode : </translation>
    </message>
    <message>
        <source>Data Admissão : </source>
        <translation>Admission date : </translation>
    </message>
    <message>
        <source>Admitido por : </source>
        <translation>Admitted by : </translation>
    </message>
    <message>
        <source>Agregado Familiar</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Situação : </source>
        <translation>Situation : </translation>
    </message>
    <message>
        <source>Data Situação : </source>
        <translation>Situation date : </translation>
    </message>
    <message>
        <source>Nome : </source>
        <translation>Name : </translation>
    </message>
    <message>
        <source>Data Nascimimento : </source>
        <translation>Birth date : </translation>
    </message>
    <message>
        <source># Profissão : </source>
        <translation># Profession : </translation>
    </message>
    <message>
        <source># Telemóvel : </source>
        <translation># Mobile : </translation>
    </message>
    <message>
        <source># EMail : </source>
        <translation># E-mail : </translation>
    </message>
    <message>
        <source>Sexo : </source>
        <translation>Sex : </translation>
    </message>
    <message>
        <source>Natural de  : </source>
        <translation>Place of birth : </translation>
    </message>
    <message>
        <source>Nacionalidade : </source>
        <translation>Nationality : </translation>
    </message>
    <message>
        <source># BI Nº : </source>
        <translation># ID card no. : </translation>
    </message>
    <message>
        <source># N.I.F. : </source>
        <translation># Tax no. : </translation>
    </message>
    <message>
        <source>Filhos de Sócios</source>
        <translation>Members&apos; children</translation>
    </message>
    <message>
        <source>Idade Máx. que usufrui : </source>
        <translation>Maximum age of benefit : </translation>
    </message>
    <message>
        <source>Anos</source>
        <translation>Years</translation>
    </message>
    <message>
        <source>Categoria (quando passa a sócio) : </source>
        <translation>Category (on becoming a member) : </translation>
    </message>
    <message>
        <source>Tecla Insert: Localizar Categoria</source>
        <translation>Insert key: find category</translation>
    </message>
    <message>
        <source>Preencher Campos marcados C/ #, a partir dos  : </source>
        <translation>Fill the fields marked # from the age of : </translation>
    </message>
    <message>
        <source>Tabela de Sócios</source>
        <translation>Table of Partners</translation>
    </message>
    <message>
        <source>Numeração por Agregado ou Membro</source>
        <translation>Numbering by family or member</translation>
    </message>
    <message>
        <source>(A..M)</source>
        <translation>(A..M)</translation>
    </message>
    <message>
        <source>Passagem do conjugue a Sócio p/ falecimento</source>
        <translation>Spouse becomes member on death</translation>
    </message>
    <message>
        <source>(S..N)</source>
        <translation>(S..N)</translation>
    </message>
    <message>
        <source>Tecla Insert: Localizar Situação</source>
        <translation>Insert key: find situation</translation>
    </message>
    <message>
        <source>Inactividade por atraso no pagamento de quotas</source>
        <translation>Inactivity for late payment of dues</translation>
    </message>
    <message>
        <source>Máx. Dias Atraso : </source>
        <translation>Max. days late : </translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Cód. Situação : </source>
        <translation>Situation code : </translation>
    </message>
    <message>
        <source>Demissão por incumprimento do pagamento da :</source>
        <translation>Resignation for non-payment of the :</translation>
    </message>
    <message>
        <source>Jóia : </source>
        <translation>Entrance fee : </translation>
    </message>
    <message>
        <source>Meses</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>Inactividade por atingir a data limite de sócio Eventual</source>
        <translation>Inactivity on reaching the occasional member limit date</translation>
    </message>
    <message>
        <source>Observações a incluir em  &quot;Notas&quot; na ficha de sócio</source>
        <translation>Remarks to add to the &quot;Notes&quot; of the member file</translation>
    </message>
    <message>
        <source>Pasta para Arquivo de Fotos e Documentos</source>
        <translation>Folder for photos and documents</translation>
    </message>
    <message>
        <source>Informação Geral</source>
        <translation>General Information</translation>
    </message>
    <message>
        <source>Vias para emissão de Recibos</source>
        <translation>Receipt copies</translation>
    </message>
    <message>
        <source>Via Nº %1 : </source>
        <translation>Copy no. %1 : </translation>
    </message>
    <message>
        <source>Parâmetros Localização Logotipo e Informação da Empresa</source>
        <translation>Position of logo and company information</translation>
    </message>
    <message>
        <source>Margem Esq. Logotipo : </source>
        <translation>Logo left margin : </translation>
    </message>
    <message>
        <source>Margem Esq. Inf.Empresa : </source>
        <translation>Company info left margin : </translation>
    </message>
    <message>
        <source>Parâmetros de Datas  Defeito para Consultas</source>
        <translation>Default dates for queries</translation>
    </message>
    <message>
        <source>Data Início : </source>
        <translation>Start date : </translation>
    </message>
    <message>
        <source>(nº de  anos anteriores)</source>
        <translation>(years before)</translation>
    </message>
    <message>
        <source>Data Final : </source>
        <translation>End date : </translation>
    </message>
    <message>
        <source>(nº de  anos posteriores)</source>
        <translation>(years after)</translation>
    </message>
    <message>
        <source>Recebimentos</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>Cabeçalho Identificação da Empresa</source>
        <translation>Company identification header</translation>
    </message>
    <message>
        <source>Identificação da Empresa</source>
        <translation>Company identification</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>Negrito?</source>
        <translation>Bold?</translation>
    </message>
    <message>
        <source>Identificação Empresa</source>
        <translation>Company Identification</translation>
    </message>
    <message>
        <source>Parâmetros Gerais</source>
        <translation>General parameters</translation>
    </message>
    <message>
        <source>Localizar Categoria</source>
        <translation>Find category</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Limitação Temporária?</source>
        <translation>Time limited?</translation>
    </message>
    <message>
        <source>Localizar Situação</source>
        <translation>Find situation</translation>
    </message>
    <message>
        <source>Campo obrigatório ... &lt;Enter&gt;</source>
        <translation>Required field ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Número inválido ... &lt;Enter&gt;</source>
        <translation>Invalid number ... &lt;Enter&gt;</translation>
    </message>
</context>
</TS>
