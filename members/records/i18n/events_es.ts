<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>JoiningFee</name>
    <message>
        <source>Parametrização de Joias Inexistente ... &lt;Enter&gt;</source>
        <translation>Parametrización de Cuotas de Ingreso Inexistente ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Já existe Registo de Joia para este Sócio.Deseja Continuar ?</source>
        <translation>Ya existe Registro de Cuota de Ingreso para este Socio. ¿Desea Continuar ?</translation>
    </message>
</context>
<context>
    <name>Mandates</name>
    <message>
        <source>Orgão Social Inexistente ... &lt;Enter&gt;</source>
        <translation>Orgao Social inexistente ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Insira a Data de Início de Mandato  ....</source>
        <translation>Introduzca la Fecha de Inicio del Mandato  ....</translation>
    </message>
    <message>
        <source>FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....</source>
        <translation>SE HA INTRODUCIDO UN DATO NO VÁLIDO EN ESTE CAMPO  ....</translation>
    </message>
    <message>
        <source>Limite de Datas Inválido ... &lt;Enter&gt;</source>
        <translation>Fecha Invalida ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>O mandato foi alterado ou eliminado noutro posto. Consulte-o de novo ... &lt;Enter&gt;</source>
        <translation>El mandato fue modificado o eliminado en otro puesto. Consúltelo de nuevo ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>MemberCards</name>
    <message>
        <source>Seleccione pelo menos um elemento do agregado familiar ...</source>
        <translation>Seleccione por lo menos un elemento del grupo familiar ...</translation>
    </message>
</context>
<context>
    <name>SituationChanges</name>
    <message>
        <source>Indique a data da situação a registar ...</source>
        <translation>Indique la fecha de la situación a registrar ...</translation>
    </message>
    <message>
        <source>Data de Situação Inválida  ....</source>
        <translation>Fecha de Situación Inválida  ....</translation>
    </message>
    <message>
        <source>Este procedimento apenas se aplica ao sócio base ...</source>
        <translation>Este procedimiento sólo se aplica al socio base ...</translation>
    </message>
    <message>
        <source>Este procedimento apenas se aplica a sócios ...</source>
        <translation>Este procedimiento sólo se aplica a socios ...</translation>
    </message>
    <message>
        <source>Este procedimento apenas se aplica a sócios que estejam suspensos...</source>
        <translation>Este procedimiento sólo se aplica a socios suspendidos...</translation>
    </message>
    <message>
        <source>Este procedimento apenas se aplica a filhos de sócios ...</source>
        <translation>Este procedimiento sólo se aplica a hijos de socios ...</translation>
    </message>
    <message>
        <source>Não existem filhos nesta situação !!!</source>
        <translation>¡¡¡ No existen hijos en esta situación !!!</translation>
    </message>
    <message>
        <source>Este membro já passou a sócio ... </source>
        <translation>Esta persona ya pasó a socio ... </translation>
    </message>
    <message>
        <source>Este procedimento apenas se aplica a filhos de sócios que estejam activos... Por favor JUSTIFIQUE A ALTERAÇÃO ... </source>
        <translation>Este procedimiento sólo se aplica a hijos de socios activos... Por favor JUSTIFIQUE EL CAMBIO ... </translation>
    </message>
</context>
<context>
    <name>MemberCardsScreen</name>
    <message>
        <source>Emissão de cartões de Sócios</source>
        <translation>Emisión de carnés de Socios</translation>
    </message>
</context>
<context>
    <name>rz::members::MemberAccountPage</name>
    <message>
        <source>C/Vencim. : </source>
        <translation>C/Venc. : </translation>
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
        <source>Histórico ? </source>
        <translation>Histórico ? </translation>
    </message>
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
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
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
    <message>
        <source>Idade dos Saldos</source>
        <translation>Antigüedad de Saldos</translation>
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
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Data Inválida ... &lt;Enter&gt;</source>
        <translation>Fecha Invalida ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Não tem C/Corrente ...</source>
        <translation>No tiene C/Corriente ...</translation>
    </message>
    <message>
        <source>Não disponível</source>
        <translation>No disponible</translation>
    </message>
</context>
<context>
    <name>rz::members::JoiningFeeScreen</name>
    <message>
        <source>Sócio Nº : </source>
        <translation>Socio Nº : </translation>
    </message>
    <message>
        <source>Apelido Familiar : </source>
        <translation>Apellido Familiar : </translation>
    </message>
    <message>
        <source>Nome : </source>
        <translation>Nombre : </translation>
    </message>
    <message>
        <source>% Joia :  </source>
        <translation>% Cuota Ingreso :  </translation>
    </message>
    <message>
        <source>% Redução :  </source>
        <translation>% Reducción :  </translation>
    </message>
    <message>
        <source>Data Emissão :  </source>
        <translation>Fecha Emisión :  </translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source> Emissão</source>
        <translation> Emisión</translation>
    </message>
    <message>
        <source> Vencimento</source>
        <translation> Vencimiento</translation>
    </message>
    <message>
        <source>Nr.Dias</source>
        <translation>Nº Días</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>Confirmar Lançamento da Jóia</source>
        <translation>Confirmar Lanzamiento de la Cuota de Ingreso</translation>
    </message>
    <message>
        <source>C&amp;ancelar</source>
        <translation>C&amp;ancelar</translation>
    </message>
    <message>
        <source>Cancelar lançamento da Jóia</source>
        <translation>Cancelar lanzamiento de la Cuota de Ingreso</translation>
    </message>
    <message>
        <source>Processamento de Joia</source>
        <translation>Procesamiento de Cuota de Ingreso</translation>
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
        <source>Eliminação !!! Confirma ?</source>
        <translation>Apagar !!! Confirma ?</translation>
    </message>
</context>
<context>
    <name>rz::members::SituationChangesScreen</name>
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
        <source>Telefone</source>
        <translation>Teléfono</translation>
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
        <source>Dt.Admissão</source>
        <translation>Fec.Admisión</translation>
    </message>
    <message>
        <source>Modo Admissão</source>
        <translation>Modo Admisión</translation>
    </message>
    <message>
        <source>A g r e g a d o  F a m i l i a r</source>
        <translation>G r u p o  F a m i l i a r</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Data.Nasc.</source>
        <translation>Fec.Nac.</translation>
    </message>
    <message>
        <source>Sit.</source>
        <translation>Sit.</translation>
    </message>
    <message>
        <source>Profissão</source>
        <translation>Profesión</translation>
    </message>
    <message>
        <source>Activo</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Fotografia</source>
        <translation>Fotografía</translation>
    </message>
    <message>
        <source>Data Alteração : </source>
        <translation>Fecha Cambio : </translation>
    </message>
    <message>
        <source>Justificação para a alteração  </source>
        <translation>Justificación del cambio  </translation>
    </message>
    <message>
        <source>Falecimento Sócio</source>
        <translation>Fallecimiento Socio</translation>
    </message>
    <message>
        <source>Filho atingiu Idade Limite</source>
        <translation>Hijo alcanzó Edad Límite</translation>
    </message>
    <message>
        <source>Readmissão de sócio</source>
        <translation>Readmisión de socio</translation>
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
        <source>Alteração de Situação</source>
        <translation>Cambio de Situación</translation>
    </message>
    <message>
        <source>Confirma nova situação?</source>
        <translation>¿Confirma nueva situación?</translation>
    </message>
    <message>
        <source>Este procedimento apenas se aplica a filhos de sócios ...</source>
        <translation>Este procedimiento sólo se aplica a hijos de socios ...</translation>
    </message>
    <message>
        <source>Confirma passagem de filho a sócio ?</source>
        <translation>¿Confirma el paso de hijo a socio ?</translation>
    </message>
    <message>
        <source>Novo sócio nº %1</source>
        <translation>Nuevo socio nº %1</translation>
    </message>
    <message>
        <source>Confirma Readmissão de sócio ?</source>
        <translation>¿Confirma Readmisión de socio ?</translation>
    </message>
</context>
<context>
    <name>rz::members::MandatesScreen</name>
    <message>
        <source>Órgãos Sociais - Registo de Mandatos</source>
        <translation>Órganos Sociales - Registro de Mandatos</translation>
    </message>
    <message>
        <source>S ó c i o </source>
        <translation>S o c i o </translation>
    </message>
    <message>
        <source>Sócio Nº</source>
        <translation>Socio Nº</translation>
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
        <translation>Nombre del Socio</translation>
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
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Designación</translation>
    </message>
    <message>
        <source>Início de Mandato</source>
        <translation>Inicio de Mandato</translation>
    </message>
    <message>
        <source>Fim de Mandato</source>
        <translation>Fin de Mandato</translation>
    </message>
    <message>
        <source>Orgãos Sociais : </source>
        <translation>Órganos Sociales : </translation>
    </message>
    <message>
        <source>Tecla &lt;Insert&gt; - Procura Numérica, &lt;Ctrl-Insert&gt; - Procura Alfabética</source>
        <translation>Tecla &lt;Insert&gt; - Búsqueda Numérica, &lt;Ctrl-Insert&gt; - Búsqueda Alfabética</translation>
    </message>
    <message>
        <source>Inicio de Mandato : </source>
        <translation>Inicio de Mandato : </translation>
    </message>
    <message>
        <source>Fim de Mandato : </source>
        <translation>Fin de Mandato : </translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insertar</translation>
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
        <source>Orgãos Sociais</source>
        <translation>Órganos Sociales</translation>
    </message>
    <message>
        <source>Abertura de Situações</source>
        <translation>Apertura de Situaciones</translation>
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
        <source>Eliminação !!! Confirma ?</source>
        <translation>Apagar !!! Confirma ?</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Localizar Orgaõs Sociais</source>
        <translation>Localizar Órganos Sociales</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Búsqueda Alfabética</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Data.Nasc.</source>
        <translation>Fec.Nac.</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>EMail</translation>
    </message>
    <message>
        <source>Telemovel</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Imp.Cartão?</source>
        <translation>¿Imp.Carné?</translation>
    </message>
    <message>
        <source>Espaço ou duplo clique: Imp.Cartão?</source>
        <translation>Espacio o doble clic: ¿Imp.Carné?</translation>
    </message>
    <message>
        <source>Fotografia</source>
        <translation>Fotografía</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Imprimir Cartões</source>
        <translation>Imprimir Carnés</translation>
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
        <source>Emissão de Cartões de Sócio</source>
        <translation>Emisión de Carnés de Socio</translation>
    </message>
</context>
</TS>
