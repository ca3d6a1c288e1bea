<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>AgeingReports</name>
    <message>
        <source>Primeiro Registo</source>
        <translation>First Record</translation>
    </message>
    <message>
        <source>Registo Anterior</source>
        <translation>Previous Record</translation>
    </message>
    <message>
        <source>Próximo Registo</source>
        <translation>Next Record</translation>
    </message>
    <message>
        <source>Último Registo</source>
        <translation>Last Record</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Search by Name</translation>
    </message>
    <message>
        <source>Nome do Sócio</source>
        <translation>Member Name</translation>
    </message>
    <message>
        <source>Sócio Nº</source>
        <translation>Member No.</translation>
    </message>
    <message>
        <source>Procura Simples</source>
        <translation>Simple Search</translation>
    </message>
</context>
<context>
    <name>MemberLetters</name>
    <message>
        <source>Nº Inválido, Digite de (1...999999)</source>
        <translation>Invalid No., Type from (1...999999)</translation>
    </message>
    <message>
        <source>Limite de Sócios Inválido ...</source>
        <translation>Invalid Member Limit ...</translation>
    </message>
</context>
<context>
    <name>MemberAgeingMapPrint</name>
    <message>
        <source>MAPA DE SALDOS POR IDADES</source>
        <translation>AGEING BALANCES MAP</translation>
    </message>
    <message>
        <source>Ano de </source>
        <translation>Year </translation>
    </message>
    <message>
        <source>Ordenação Alfabética</source>
        <translation>Alphabetical Order</translation>
    </message>
    <message>
        <source>Ordenação Numérica</source>
        <translation>Numerical Order</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>JOIAS</source>
        <translation>JOINING FEES</translation>
    </message>
    <message>
        <source>QUOTAS</source>
        <translation>DUES</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>PENALI-</source>
        <translation>PENAL-</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Nome do Sócio</source>
        <translation>Member Name</translation>
    </message>
    <message>
        <source>Anos Anteriores</source>
        <translation>Previous Years</translation>
    </message>
    <message>
        <source>Anos Posteriores</source>
        <translation>Later Years</translation>
    </message>
    <message>
        <source>ZAÇÕES</source>
        <translation>TIES</translation>
    </message>
    <message>
        <source>TOTAIS</source>
        <translation>TOTALS</translation>
    </message>
    <message>
        <source> Sócios         Quantidades</source>
        <translation> Members         Quantities</translation>
    </message>
</context>
<context>
    <name>ValueMovementsPrint</name>
    <message>
        <source>Ano de </source>
        <translation>Year </translation>
    </message>
    <message>
        <source>Anos anteriores</source>
        <translation>Previous years</translation>
    </message>
    <message>
        <source>PENALIDADES</source>
        <translation>PENALTIES</translation>
    </message>
    <message>
        <source>Soma</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>JOIAS</source>
        <translation>JOINING FEES</translation>
    </message>
    <message>
        <source>QUOTAS</source>
        <translation>DUES</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Mapa de Saldos por Idades </source>
        <translation>Ageing Balances Map </translation>
    </message>
    <message>
        <source>MAPA DE MOVIMENTAÇÃO COM SÓCIOS NO ANO </source>
        <translation>MEMBER MOVEMENTS MAP FOR THE YEAR </translation>
    </message>
    <message>
        <source>Rubricas</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Saldos Iniciais</source>
        <translation>Opening Balances</translation>
    </message>
    <message>
        <source>Processadas</source>
        <translation>Processed</translation>
    </message>
    <message>
        <source>Cobradas</source>
        <translation>Collected</translation>
    </message>
    <message>
        <source>Excluidas</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Saldo Final</source>
        <translation>Closing Balance</translation>
    </message>
    <message>
        <source>Qtd</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::LetterScreen</name>
    <message>
        <source>Notificação do Lançamento de Quotas</source>
        <translation>Dues Launch Notification</translation>
    </message>
    <message>
        <source>Emissão de Cartas de Cobrança</source>
        <translation>Collection Letters</translation>
    </message>
    <message>
        <source>Do Sócio Nº : </source>
        <translation>From Member No. : </translation>
    </message>
    <message>
        <source>ao Sócio Nº : </source>
        <translation>to Member No. : </translation>
    </message>
    <message>
        <source>S ó c i o s  s e l e c c i o n a d o s</source>
        <translation>S e l e c t e d  m e m b e r s</translation>
    </message>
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
        <source>Localidade</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Data Admis.</source>
        <translation>Admission</translation>
    </message>
    <message>
        <source>Valor €</source>
        <translation>Amount €</translation>
    </message>
    <message>
        <source>Primeiro Registo</source>
        <translation>First Record</translation>
    </message>
    <message>
        <source>Registo Anterior</source>
        <translation>Previous Record</translation>
    </message>
    <message>
        <source>Próximo Registo</source>
        <translation>Next Record</translation>
    </message>
    <message>
        <source>Último Registo</source>
        <translation>Last Record</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Faltam os textos do cabeçalho dos documentos: as cartas não podem ser impressas ...</source>
        <translation>The document header texts are missing: the letters cannot be printed ...</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::MemberAgeingAnalysisScreen</name>
    <message>
        <source>No Prazo</source>
        <translation>Not Due</translation>
    </message>
    <message>
        <source>0 a 30 </source>
        <translation>0 to 30 </translation>
    </message>
    <message>
        <source>30 a 60</source>
        <translation>30 to 60</translation>
    </message>
    <message>
        <source>60 a 90</source>
        <translation>60 to 90</translation>
    </message>
    <message>
        <source>90 a 120</source>
        <translation>90 to 120</translation>
    </message>
    <message>
        <source>120 a 180</source>
        <translation>120 to 180</translation>
    </message>
    <message>
        <source>(+) 180</source>
        <translation>(+) 180</translation>
    </message>
    <message>
        <source>Chq.Pré-Dat.</source>
        <translation>Post-dated Chq.</translation>
    </message>
    <message>
        <source>Analise de Saldos por Idades</source>
        <translation>Ageing Balances Analysis</translation>
    </message>
    <message>
        <source>Sócio Nº : </source>
        <translation>Member No. : </translation>
    </message>
    <message>
        <source>&amp;Consultar</source>
        <translation>&amp;Query</translation>
    </message>
    <message>
        <source>Deseja Visualizar Histórico ? </source>
        <translation>Show History ? </translation>
    </message>
    <message>
        <source>Historico de Documentos?</source>
        <translation>Document History?</translation>
    </message>
    <message>
        <source>Idade dos Saldos</source>
        <translation>Balance Ageing</translation>
    </message>
    <message>
        <source>Clientes neste Prazo</source>
        <translation>Members in this Period</translation>
    </message>
    <message>
        <source>Total ...</source>
        <translation>Total ...</translation>
    </message>
    <message>
        <source>Resp. Total</source>
        <translation>Total Owed</translation>
    </message>
    <message>
        <source> Idade do Saldos </source>
        <translation> Balance Ageing </translation>
    </message>
    <message>
        <source>Sócio Nº</source>
        <translation>Member No.</translation>
    </message>
    <message>
        <source>Apelido Familiar</source>
        <translation>Family Name</translation>
    </message>
    <message>
        <source> Selecção dos Sócios </source>
        <translation> Member Selection </translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Doc.Nº</source>
        <translation>Doc.No.</translation>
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
        <translation>PT</translation>
    </message>
    <message>
        <source>Data Pag.</source>
        <translation>Paid on</translation>
    </message>
    <message>
        <source>Data Venc.</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Valor Liq.</source>
        <translation>Amount Paid</translation>
    </message>
    <message>
        <source>Respons.Total : </source>
        <translation>Total Owed : </translation>
    </message>
    <message>
        <source>Sócio</source>
        <translation>Member</translation>
    </message>
    <message>
        <source>Mais informações do Sócio</source>
        <translation>More about the Member</translation>
    </message>
    <message>
        <source>C/Corrente</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Todos os Sócios</source>
        <translation>All Members</translation>
    </message>
    <message>
        <source>Sócio Inexistente</source>
        <translation>No Such Member</translation>
    </message>
    <message>
        <source>Sócio não tem C/Corrente ...</source>
        <translation>The member has no account ...</translation>
    </message>
    <message>
        <source>C/Corrente - </source>
        <translation>Account - </translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::MemberAgeingMapScreen</name>
    <message>
        <source>A ler os saldos dos sócios ...</source>
        <translation>Reading the members' balances ...</translation>
    </message>
    <message>
        <source>Mapa de Saldos por Idades </source>
        <translation>Ageing Balances Map </translation>
    </message>
    <message>
        <source>do Sócio Nº : </source>
        <translation>from Member No. : </translation>
    </message>
    <message>
        <source>ao Nº : </source>
        <translation>to No. : </translation>
    </message>
    <message>
        <source>Ordenação</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Numerica</source>
        <translation>Numerical</translation>
    </message>
    <message>
        <source>Alfabética</source>
        <translation>Alphabetical</translation>
    </message>
    <message>
        <source>Sócios seleccionados</source>
        <translation>Selected members</translation>
    </message>
    <message>
        <source>Sócio Nº</source>
        <translation>Member No.</translation>
    </message>
    <message>
        <source>Nome do Sócio</source>
        <translation>Member Name</translation>
    </message>
    <message>
        <source>Primeiro Registo</source>
        <translation>First Record</translation>
    </message>
    <message>
        <source>Registo Anterior</source>
        <translation>Previous Record</translation>
    </message>
    <message>
        <source>Próximo Registo</source>
        <translation>Next Record</translation>
    </message>
    <message>
        <source>Último Registo</source>
        <translation>Last Record</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Digite de [1...999999999]</source>
        <translation>Type from [1...999999999]</translation>
    </message>
</context>
<context>
    <name>rz::members::accounts::ValueMovementsScreen</name>
    <message>
        <source>A calcular os movimentos de valores ...</source>
        <translation>Computing the value movements ...</translation>
    </message>
    <message>
        <source>Movimentação de Valores com Sócios</source>
        <translation>Member Value Movements</translation>
    </message>
    <message>
        <source>Movimentos até ao ano :</source>
        <translation>Movements up to year :</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Insira o Ano !!</source>
        <translation>Enter the Year !!</translation>
    </message>
    <message>
        <source>Ano inválido ...</source>
        <translation>Invalid year ...</translation>
    </message>
</context>
</TS>
