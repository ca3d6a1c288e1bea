<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ChequeFields</name>
    <message>
        <source>Procura</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>CÓDIGO</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Procura Simples</source>
        <translation>Simple Search</translation>
    </message>
</context>
<context>
    <name>ChequePrint</name>
    <message>
        <source>Emissão de Cheques</source>
        <translation>Cheque Printing</translation>
    </message>
</context>
<context>
    <name>Cheques</name>
    <message>
        <source>Insira o Nº do último cheque !!!</source>
        <translation>Enter the number of the last cheque !!!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um número de cheque válido ...</source>
        <translation>&quot;%1&quot; is not a valid cheque number ...</translation>
    </message>
    <message>
        <source>Digite de [1] ... [3]</source>
        <translation>Type from [1] ... [3]</translation>
    </message>
    <message>
        <source>Insira um valor de margem esquerda !!!</source>
        <translation>Enter a left margin value !!!</translation>
    </message>
    <message>
        <source>Insira um valor de margem de topo !!!</source>
        <translation>Enter a top margin value !!!</translation>
    </message>
    <message>
        <source>Margem inválida: de 0 a %1 mm ...</source>
        <translation>Invalid margin: from 0 to %1 mm ...</translation>
    </message>
    <message>
        <source>Limite inválido inválida ...</source>
        <translation>Invalid limit ...</translation>
    </message>
    <message>
        <source>Selecção inválida ...</source>
        <translation>Invalid selection ...</translation>
    </message>
    <message>
        <source>Limite de datas inválido ...</source>
        <translation>Invalid date limits ...</translation>
    </message>
</context>
<context>
    <name>CollectionLetterPrint</name>
    <message>
        <source>Cartas de Cobrança</source>
        <translation>Collection Letters</translation>
    </message>
    <message>
        <source>Exmo(s) Sr(s).</source>
        <translation>Dear Sir(s)</translation>
    </message>
    <message>
        <source>DOCUMENTO</source>
        <translation>DOCUMENT</translation>
    </message>
    <message>
        <source>NÚMERO</source>
        <translation>NUMBER</translation>
    </message>
    <message>
        <source>DATA EMISSÃO</source>
        <translation>ISSUE DATE</translation>
    </message>
    <message>
        <source>DATA VENCIM.</source>
        <translation>DUE DATE</translation>
    </message>
    <message>
        <source>Nº DIAS</source>
        <translation>DAYS</translation>
    </message>
    <message>
        <source>VALOR DOCUMENTO</source>
        <translation>DOCUMENT AMOUNT</translation>
    </message>
    <message>
        <source>P/ LIQUIDAR</source>
        <translation>OUTSTANDING</translation>
    </message>
    <message>
        <source>TOTAL </source>
        <translation>TOTAL </translation>
    </message>
    <message>
        <source> € </source>
        <translation> € </translation>
    </message>
    <message>
        <source>Atentamente</source>
        <translation>Yours faithfully</translation>
    </message>
    <message>
        <source>Processado por Computador</source>
        <translation>Computer processed</translation>
    </message>
</context>
<context>
    <name>CollectionLetters</name>
    <message>
        <source>Insira o Nrº da Carta de 01 a 10</source>
        <translation>Enter the Letter No. from 01 to 10</translation>
    </message>
    <message>
        <source>DATA DE EMISSÃO DE CARTA INVÁLIDA !!!</source>
        <translation>INVALID LETTER ISSUE DATE !!!</translation>
    </message>
</context>
<context>
    <name>IssuedCheques</name>
    <message>
        <source>Digite de [1..99999999]</source>
        <translation>Type from [1..99999999]</translation>
    </message>
    <message>
        <source>Selecção Inválida ...</source>
        <translation>Invalid Selection ...</translation>
    </message>
    <message>
        <source>Limite de Datas Inválido ...</source>
        <translation>Invalid Date Limits ...</translation>
    </message>
</context>
<context>
    <name>IssuedChequesPrint</name>
    <message>
        <source>Relação de Cheques</source>
        <translation>Cheque List</translation>
    </message>
    <message>
        <source>Do Fornecedor Nº : </source>
        <translation>From Supplier No. : </translation>
    </message>
    <message>
        <source>ao Nº : </source>
        <translation>to No. : </translation>
    </message>
    <message>
        <source>Nome do Fornecedor: </source>
        <translation>Supplier Name: </translation>
    </message>
    <message>
        <source>C/ Emissão de : </source>
        <translation>Issued from : </translation>
    </message>
    <message>
        <source>a : </source>
        <translation>to : </translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Forn.Nº</source>
        <translation>Supp.No.</translation>
    </message>
    <message>
        <source>Nome do Fornecedor</source>
        <translation>Supplier Name</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Nº do Cheque</source>
        <translation>Cheque No.</translation>
    </message>
    <message>
        <source>Valor Chq.</source>
        <translation>Cheque Amt.</translation>
    </message>
    <message>
        <source>Total de Cheques ... : </source>
        <translation>Cheques Total ... : </translation>
    </message>
</context>
<context>
    <name>rz::treasury::accounts::CollectionLettersScreen</name>
    <message>
        <source>Calculo de Atrasos</source>
        <translation>Working out days overdue</translation>
    </message>
    <message>
        <source>Impressão</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Alphabetical Search</translation>
    </message>
    <message>
        <source>Do Cliente : </source>
        <translation>Customer : </translation>
    </message>
    <message>
        <source>Data Emissão : </source>
        <translation>Issue Date : </translation>
    </message>
    <message>
        <source>Carta Nrº : </source>
        <translation>Letter No. : </translation>
    </message>
    <message>
        <source>(01 ... 10)</source>
        <translation>(01 ... 10)</translation>
    </message>
    <message>
        <source>De 0 a 30</source>
        <translation>From 0 to 30</translation>
    </message>
    <message>
        <source>De 30 a 60</source>
        <translation>From 30 to 60</translation>
    </message>
    <message>
        <source>De 60 a 90</source>
        <translation>From 60 to 90</translation>
    </message>
    <message>
        <source>De 90 a 120</source>
        <translation>From 90 to 120</translation>
    </message>
    <message>
        <source>de 120 a 180</source>
        <translation>from 120 to 180</translation>
    </message>
    <message>
        <source>Mais de 180</source>
        <translation>Over 180</translation>
    </message>
    <message>
        <source>No Prazo ?</source>
        <translation>Not Yet Due ?</translation>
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
        <source>Emissão de Cartas de Cobrança</source>
        <translation>Collection Letters Printing</translation>
    </message>
    <message>
        <source>Parametrização de cartas Inexistente ...</source>
        <translation>Letter parameters missing ...</translation>
    </message>
    <message>
        <source>Cabeçalho dos documentos Inexistente ...</source>
        <translation>Document header texts missing ...</translation>
    </message>
    <message>
        <source>Não há documentos nos limites escolhidos ...</source>
        <translation>There are no documents within the chosen limits ...</translation>
    </message>
</context>
<context>
    <name>rz::treasury::accounts::IssuedChequesScreen</name>
    <message>
        <source>Procura Alfabética</source>
        <translation>Alphabetical Search</translation>
    </message>
    <message>
        <source>Do Fornecedor Nº : </source>
        <translation>From Supplier No. : </translation>
    </message>
    <message>
        <source>ao : </source>
        <translation>to : </translation>
    </message>
    <message>
        <source>Doc(s) c/ Emissão de : </source>
        <translation>Doc(s) issued from : </translation>
    </message>
    <message>
        <source>a : </source>
        <translation>to : </translation>
    </message>
    <message>
        <source>Nome do Fornecedor : </source>
        <translation>Supplier Name : </translation>
    </message>
    <message>
        <source>Listagem Completa</source>
        <translation>Full Listing</translation>
    </message>
    <message>
        <source>Listagem Simples</source>
        <translation>Simple Listing</translation>
    </message>
    <message>
        <source>Forn. Nº</source>
        <translation>Supp. No.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Nome do Fornecedor</source>
        <translation>Supplier Name</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Cheque Nº</source>
        <translation>Cheque No.</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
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
        <source>Relação de Cheques</source>
        <translation>Cheque List</translation>
    </message>
</context>
<context>
    <name>rz::treasury::accounts::ChequeIssueScreen</name>
    <message>
        <source>Procura Completa</source>
        <translation>Full Search</translation>
    </message>
    <message>
        <source>Fornecedor Nº : </source>
        <translation>Supplier No. : </translation>
    </message>
    <message>
        <source>Do aviso Nº : </source>
        <translation>From advice No. : </translation>
    </message>
    <message>
        <source>Limite Datas : </source>
        <translation>Date Limits : </translation>
    </message>
    <message>
        <source>Próximo Cheque :  </source>
        <translation>Next Cheque :  </translation>
    </message>
    <message>
        <source>Sequência Impr : </source>
        <translation>Print Sequence : </translation>
    </message>
    <message>
        <source>(1..2..3)</source>
        <translation>(1..2..3)</translation>
    </message>
    <message>
        <source>Marg. Esquerda : </source>
        <translation>Left Margin : </translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <source>Marg. de Topo  : </source>
        <translation>Top Margin  : </translation>
    </message>
    <message>
        <source>Reimpressão ?</source>
        <translation>Reprint ?</translation>
    </message>
    <message>
        <source>Av.Nrº</source>
        <translation>Adv.No.</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Imp.</source>
        <translation>Prt.</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Gravar novo Parâmetro</source>
        <translation>Save new Parameter</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Emissão de Cheques </source>
        <translation>Cheque Printing </translation>
    </message>
    <message>
        <source>ERRO NA PARAMETRIZAÇÃO DA VIAS DO DOCUMENTO</source>
        <translation>ERROR IN THE DOCUMENT COPIES PARAMETERS</translation>
    </message>
    <message numerus="yes">
        <source>%n aviso(s) em impressão noutro posto de trabalho: ficam de fora.</source>
        <translation><numerusform>%n advice being printed at another workstation: left out.</numerusform><numerusform>%n advices being printed at another workstation: left out.</numerusform></translation>
    </message>
    <message>
        <source>Não há avisos para emitir cheque ...</source>
        <translation>There are no advices to print a cheque for ...</translation>
    </message>
    <message>
        <source>Números de cheque já emitidos nesta conta bancária, passados à frente: %1</source>
        <translation>Cheque numbers already issued on this bank account, passed over: %1</translation>
    </message>
</context>
</TS>
