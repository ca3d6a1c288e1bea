<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>JoiningFee</name>
    <message>
        <source>Parametrização de Joias Inexistente ... &lt;Enter&gt;</source>
        <translation>Joining-fee parameters missing ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Já existe Registo de Joia para este Sócio.Deseja Continuar ?</source>
        <translation>A joining fee already exists for this member. Continue ?</translation>
    </message>
</context>
<context>
    <name>Mandates</name>
    <message>
        <source>Orgão Social Inexistente ... &lt;Enter&gt;</source>
        <translation>Inexistent Social Organ ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Insira a Data de Início de Mandato  ....</source>
        <translation>Enter the start date of the mandate  ....</translation>
    </message>
    <message>
        <source>FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....</source>
        <translation>AN INVALID VALUE WAS ENTERED IN THIS FIELD  ....</translation>
    </message>
    <message>
        <source>Limite de Datas Inválido ... &lt;Enter&gt;</source>
        <translation>Invalid date ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O mandato foi alterado ou eliminado noutro posto. Consulte-o de novo ... &lt;Enter&gt;</source>
        <translation>The mandate was changed or deleted at another workstation. Look it up again ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>MemberCards</name>
    <message>
        <source>Seleccione pelo menos um elemento do agregado familiar ...</source>
        <translation>Select at least one member of the family ...</translation>
    </message>
</context>
<context>
    <name>SituationChanges</name>
    <message>
        <source>Indique a data da situação a registar ...</source>
        <translation>Enter the date of the situation to record ...</translation>
    </message>
    <message>
        <source>Data de Situação Inválida  ....</source>
        <translation>Invalid situation date  ....</translation>
    </message>
    <message>
        <source>Este procedimento apenas se aplica ao sócio base ...</source>
        <translation>This procedure only applies to the base member ...</translation>
    </message>
    <message>
        <source>Este procedimento apenas se aplica a sócios ...</source>
        <translation>This procedure only applies to members ...</translation>
    </message>
    <message>
        <source>Este procedimento apenas se aplica a sócios que estejam suspensos...</source>
        <translation>This procedure only applies to suspended members...</translation>
    </message>
    <message>
        <source>Este procedimento apenas se aplica a filhos de sócios ...</source>
        <translation>This procedure only applies to members&apos; children ...</translation>
    </message>
    <message>
        <source>Não existem filhos nesta situação !!!</source>
        <translation>There are no children in this situation !!!</translation>
    </message>
    <message>
        <source>Este membro já passou a sócio ... </source>
        <translation>This person is already a member ... </translation>
    </message>
    <message>
        <source>Este procedimento apenas se aplica a filhos de sócios que estejam activos... Por favor JUSTIFIQUE A ALTERAÇÃO ... </source>
        <translation>This procedure only applies to active members&apos; children... Please JUSTIFY THE CHANGE ... </translation>
    </message>
</context>
<context>
    <name>MemberCardsScreen</name>
    <message>
        <source>Emissão de cartões de Sócios</source>
        <translation>Member cards</translation>
    </message>
</context>
<context>
    <name>rz::members::MemberAccountPage</name>
    <message>
        <source>C/Vencim. : </source>
        <translation>Due : </translation>
    </message>
    <message>
        <source>&amp;Consultar</source>
        <translation>&amp;Query</translation>
    </message>
    <message>
        <source>Iniciar Consulta</source>
        <translation>Start query</translation>
    </message>
    <message>
        <source>Histórico ? </source>
        <translation>History ? </translation>
    </message>
    <message>
        <source>Nome : </source>
        <translation>Name : </translation>
    </message>
    <message>
        <source>Telefone : </source>
        <translation>Phone : </translation>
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
        <source>Email : </source>
        <translation>Email : </translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Current Account</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Dat.Emi.</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Dat.Venc.</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Saldo Doc.</source>
        <translation>Doc. Balance</translation>
    </message>
    <message>
        <source>Saldo C/C</source>
        <translation>Account Balance</translation>
    </message>
    <message>
        <source>Recebimentos</source>
        <translation>Receipts</translation>
    </message>
    <message>
        <source>Recibo Nº</source>
        <translation>Receipt No.</translation>
    </message>
    <message>
        <source>Doc.Liq.</source>
        <translation>Settl.Doc.</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>Data Pag.</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Data Venc.</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Valor Liq.</source>
        <translation>Paid Amount</translation>
    </message>
    <message>
        <source>Idade dos Saldos</source>
        <translation>Balance Ageing</translation>
    </message>
    <message>
        <source>No Prazo : </source>
        <translation>Not due : </translation>
    </message>
    <message>
        <source>0 a 30 Dias : </source>
        <translation>0 to 30 Days : </translation>
    </message>
    <message>
        <source>30 a 60 Dias : </source>
        <translation>30 to 60 Days : </translation>
    </message>
    <message>
        <source>60 a 90 Dias : </source>
        <translation>60 to 90 Days : </translation>
    </message>
    <message>
        <source>90 a 120 Dias : </source>
        <translation>90 to 120 Days : </translation>
    </message>
    <message>
        <source>120 a 180 Dias : </source>
        <translation>120 to 180 Days : </translation>
    </message>
    <message>
        <source>+ 180 Dias : </source>
        <translation>+ 180 Days : </translation>
    </message>
    <message>
        <source>Respons.Total : </source>
        <translation>Total Due : </translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Data Inválida ... &lt;Enter&gt;</source>
        <translation>Invalid date ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Não tem C/Corrente ...</source>
        <translation>No current account ...</translation>
    </message>
    <message>
        <source>Não disponível</source>
        <translation>Not available</translation>
    </message>
</context>
<context>
    <name>rz::members::JoiningFeeScreen</name>
    <message>
        <source>Sócio Nº : </source>
        <translation>Member No. : </translation>
    </message>
    <message>
        <source>Apelido Familiar : </source>
        <translation>Family Name : </translation>
    </message>
    <message>
        <source>Nome : </source>
        <translation>Name : </translation>
    </message>
    <message>
        <source>% Joia :  </source>
        <translation>% Joining Fee :  </translation>
    </message>
    <message>
        <source>% Redução :  </source>
        <translation>% Reduction :  </translation>
    </message>
    <message>
        <source>Data Emissão :  </source>
        <translation>Issue Date :  </translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source> Emissão</source>
        <translation> Issued</translation>
    </message>
    <message>
        <source> Vencimento</source>
        <translation> Due</translation>
    </message>
    <message>
        <source>Nr.Dias</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>Confirmar Lançamento da Jóia</source>
        <translation>Confirm the joining fee</translation>
    </message>
    <message>
        <source>C&amp;ancelar</source>
        <translation>C&amp;ancel</translation>
    </message>
    <message>
        <source>Cancelar lançamento da Jóia</source>
        <translation>Cancel the joining fee</translation>
    </message>
    <message>
        <source>Processamento de Joia</source>
        <translation>Joining Fee Processing</translation>
    </message>
    <message>
        <source>Data Inválida ... &lt;Enter&gt;</source>
        <translation>Invalid date ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Confirma ?</source>
        <translation> Ok ?</translation>
    </message>
    <message>
        <source>Eliminação !!! Confirma ?</source>
        <translation>Delete !!! Ok ?</translation>
    </message>
</context>
<context>
    <name>rz::members::SituationChangesScreen</name>
    <message>
        <source>Sócio Nº</source>
        <translation>Member No.</translation>
    </message>
    <message>
        <source>Nome do Sócio</source>
        <translation>Member Name</translation>
    </message>
    <message>
        <source>Cód.Postal</source>
        <translation>Postcode</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Telemóvel</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Dt.Admissão</source>
        <translation>Admitted</translation>
    </message>
    <message>
        <source>Modo Admissão</source>
        <translation>Admission Mode</translation>
    </message>
    <message>
        <source>A g r e g a d o  F a m i l i a r</source>
        <translation>F a m i l y</translation>
    </message>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Data.Nasc.</source>
        <translation>Birth Date</translation>
    </message>
    <message>
        <source>Sit.</source>
        <translation>Sit.</translation>
    </message>
    <message>
        <source>Profissão</source>
        <translation>Profession</translation>
    </message>
    <message>
        <source>Activo</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Fotografia</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Data Alteração : </source>
        <translation>Change Date : </translation>
    </message>
    <message>
        <source>Justificação para a alteração  </source>
        <translation>Reason for the change  </translation>
    </message>
    <message>
        <source>Falecimento Sócio</source>
        <translation>Member&apos;s Death</translation>
    </message>
    <message>
        <source>Filho atingiu Idade Limite</source>
        <translation>Child reached Age Limit</translation>
    </message>
    <message>
        <source>Readmissão de sócio</source>
        <translation>Member Readmission</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Écran Inicial</source>
        <translation>Initial Screen</translation>
    </message>
    <message>
        <source>Alteração de Situação</source>
        <translation>Situation Change</translation>
    </message>
    <message>
        <source>Confirma nova situação?</source>
        <translation>Confirm the new situation?</translation>
    </message>
    <message>
        <source>Este procedimento apenas se aplica a filhos de sócios ...</source>
        <translation>This procedure only applies to members&apos; children ...</translation>
    </message>
    <message>
        <source>Confirma passagem de filho a sócio ?</source>
        <translation>Confirm the child becoming a member ?</translation>
    </message>
    <message>
        <source>Novo sócio nº %1</source>
        <translation>New member no. %1</translation>
    </message>
    <message>
        <source>Confirma Readmissão de sócio ?</source>
        <translation>Confirm the member readmission ?</translation>
    </message>
</context>
<context>
    <name>rz::members::MandatesScreen</name>
    <message>
        <source>Órgãos Sociais - Registo de Mandatos</source>
        <translation>Governing Bodies - Mandates</translation>
    </message>
    <message>
        <source>S ó c i o </source>
        <translation>M e m b e r </translation>
    </message>
    <message>
        <source>Sócio Nº</source>
        <translation>Member No.</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>DT</source>
        <translation>DT</translation>
    </message>
    <message>
        <source>Nome do Sócio</source>
        <translation>Member Name</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Telemóvel</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Início de Mandato</source>
        <translation>Mandate Start</translation>
    </message>
    <message>
        <source>Fim de Mandato</source>
        <translation>Mandate End</translation>
    </message>
    <message>
        <source>Orgãos Sociais : </source>
        <translation>Governing Bodies : </translation>
    </message>
    <message>
        <source>Tecla &lt;Insert&gt; - Procura Numérica, &lt;Ctrl-Insert&gt; - Procura Alfabética</source>
        <translation>&lt;Insert&gt; key - Numeric Search, &lt;Ctrl-Insert&gt; - Alphabetic Search</translation>
    </message>
    <message>
        <source>Inicio de Mandato : </source>
        <translation>Mandate Start : </translation>
    </message>
    <message>
        <source>Fim de Mandato : </source>
        <translation>Mandate End : </translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Orgãos Sociais</source>
        <translation>Governing Bodies</translation>
    </message>
    <message>
        <source>Abertura de Situações</source>
        <translation>Governing Bodies Table</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Écran Inicial</source>
        <translation>Initial Screen</translation>
    </message>
    <message>
        <source>Eliminação !!! Confirma ?</source>
        <translation>Delete !!! Ok ?</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Localizar Orgaõs Sociais</source>
        <translation>Locate Social Organs</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Alphabetic Search</translation>
    </message>
</context>
<context>
    <name>rz::members::MemberCardsScreen</name>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Data.Nasc.</source>
        <translation>Birth Date</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>EMail</translation>
    </message>
    <message>
        <source>Telemovel</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Imp.Cartão?</source>
        <translation>Print Card?</translation>
    </message>
    <message>
        <source>Espaço ou duplo clique: Imp.Cartão?</source>
        <translation>Space or double click: Print Card?</translation>
    </message>
    <message>
        <source>Fotografia</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Imprimir Cartões</source>
        <translation>Print Cards</translation>
    </message>
    <message>
        <source>&amp;Terminar</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>Écran Anterior</source>
        <translation>Previous Screen</translation>
    </message>
    <message>
        <source>Emissão de Cartões de Sócio</source>
        <translation>Member Cards</translation>
    </message>
</context>
</TS>
