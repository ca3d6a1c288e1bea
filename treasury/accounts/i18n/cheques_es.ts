<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ChequeFields</name>
    <message>
        <source>Procura</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>CÓDIGO</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>Procura Simples</source>
        <translation>Búsqueda Simple</translation>
    </message>
</context>
<context>
    <name>ChequePrint</name>
    <message>
        <source>Emissão de Cheques</source>
        <translation>Emisión de Cheques</translation>
    </message>
</context>
<context>
    <name>Cheques</name>
    <message>
        <source>Insira o Nº do último cheque !!!</source>
        <translation>¡¡¡ Introduzca el Nº del último cheque !!!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um número de cheque válido ...</source>
        <translation>&quot;%1&quot; no es un número de cheque válido ...</translation>
    </message>
    <message>
        <source>Digite de [1] ... [3]</source>
        <translation>Digite de [1] ... [3]</translation>
    </message>
    <message>
        <source>Insira um valor de margem esquerda !!!</source>
        <translation>¡¡¡ Introduzca un valor de margen izquierdo !!!</translation>
    </message>
    <message>
        <source>Insira um valor de margem de topo !!!</source>
        <translation>¡¡¡ Introduzca un valor de margen superior !!!</translation>
    </message>
    <message>
        <source>Margem inválida: de 0 a %1 mm ...</source>
        <translation>Margen inválido: de 0 a %1 mm ...</translation>
    </message>
    <message>
        <source>Limite inválido inválida ...</source>
        <translation>Límite inválido ...</translation>
    </message>
    <message>
        <source>Selecção inválida ...</source>
        <translation>Selección inválida ...</translation>
    </message>
    <message>
        <source>Limite de datas inválido ...</source>
        <translation>Límite de fechas inválido ...</translation>
    </message>
</context>
<context>
    <name>CollectionLetterPrint</name>
    <message>
        <source>Cartas de Cobrança</source>
        <translation>Cartas de Cobro</translation>
    </message>
    <message>
        <source>Exmo(s) Sr(s).</source>
        <translation>Estimado(s) Sr(es).</translation>
    </message>
    <message>
        <source>DOCUMENTO</source>
        <translation>DOCUMENTO</translation>
    </message>
    <message>
        <source>NÚMERO</source>
        <translation>NÚMERO</translation>
    </message>
    <message>
        <source>DATA EMISSÃO</source>
        <translation>FECHA EMISIÓN</translation>
    </message>
    <message>
        <source>DATA VENCIM.</source>
        <translation>FECHA VENCIM.</translation>
    </message>
    <message>
        <source>Nº DIAS</source>
        <translation>Nº DÍAS</translation>
    </message>
    <message>
        <source>VALOR DOCUMENTO</source>
        <translation>IMPORTE DOCUMENTO</translation>
    </message>
    <message>
        <source>P/ LIQUIDAR</source>
        <translation>POR LIQUIDAR</translation>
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
        <translation>Atentamente</translation>
    </message>
    <message>
        <source>Processado por Computador</source>
        <translation>Procesado por Ordenador</translation>
    </message>
</context>
<context>
    <name>CollectionLetters</name>
    <message>
        <source>Insira o Nrº da Carta de 01 a 10</source>
        <translation>Introduzca el Nº de la Carta de 01 a 10</translation>
    </message>
    <message>
        <source>DATA DE EMISSÃO DE CARTA INVÁLIDA !!!</source>
        <translation>¡¡¡ FECHA DE EMISIÓN DE CARTA INVÁLIDA !!!</translation>
    </message>
</context>
<context>
    <name>IssuedCheques</name>
    <message>
        <source>Digite de [1..99999999]</source>
        <translation>Digite de [1..99999999]</translation>
    </message>
    <message>
        <source>Selecção Inválida ...</source>
        <translation>Selección Inválida ...</translation>
    </message>
    <message>
        <source>Limite de Datas Inválido ...</source>
        <translation>Límite de Fechas Inválido ...</translation>
    </message>
</context>
<context>
    <name>IssuedChequesPrint</name>
    <message>
        <source>Relação de Cheques</source>
        <translation>Relación de Cheques</translation>
    </message>
    <message>
        <source>Do Fornecedor Nº : </source>
        <translation>Del Proveedor Nº : </translation>
    </message>
    <message>
        <source>ao Nº : </source>
        <translation>al Nº : </translation>
    </message>
    <message>
        <source>Nome do Fornecedor: </source>
        <translation>Nombre del Proveedor: </translation>
    </message>
    <message>
        <source>C/ Emissão de : </source>
        <translation>C/ Emisión de : </translation>
    </message>
    <message>
        <source>a : </source>
        <translation>a : </translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>Forn.Nº</source>
        <translation>Prov.Nº</translation>
    </message>
    <message>
        <source>Nome do Fornecedor</source>
        <translation>Nombre del Proveedor</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Nº do Cheque</source>
        <translation>Nº del Cheque</translation>
    </message>
    <message>
        <source>Valor Chq.</source>
        <translation>Importe Chq.</translation>
    </message>
    <message>
        <source>Total de Cheques ... : </source>
        <translation>Total de Cheques ... : </translation>
    </message>
</context>
<context>
    <name>rz::treasury::accounts::CollectionLettersScreen</name>
    <message>
        <source>Calculo de Atrasos</source>
        <translation>Cálculo de atrasos</translation>
    </message>
    <message>
        <source>Impressão</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Búsqueda Alfabética</translation>
    </message>
    <message>
        <source>Do Cliente : </source>
        <translation>Del Cliente : </translation>
    </message>
    <message>
        <source>Data Emissão : </source>
        <translation>Fecha Emisión : </translation>
    </message>
    <message>
        <source>Carta Nrº : </source>
        <translation>Carta Nº : </translation>
    </message>
    <message>
        <source>(01 ... 10)</source>
        <translation>(01 ... 10)</translation>
    </message>
    <message>
        <source>De 0 a 30</source>
        <translation>De 0 a 30</translation>
    </message>
    <message>
        <source>De 30 a 60</source>
        <translation>De 30 a 60</translation>
    </message>
    <message>
        <source>De 60 a 90</source>
        <translation>De 60 a 90</translation>
    </message>
    <message>
        <source>De 90 a 120</source>
        <translation>De 90 a 120</translation>
    </message>
    <message>
        <source>de 120 a 180</source>
        <translation>de 120 a 180</translation>
    </message>
    <message>
        <source>Mais de 180</source>
        <translation>Más de 180</translation>
    </message>
    <message>
        <source>No Prazo ?</source>
        <translation>¿ En Plazo ?</translation>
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
        <source>Emissão de Cartas de Cobrança</source>
        <translation>Emisión de Cartas de Cobro</translation>
    </message>
    <message>
        <source>Parametrização de cartas Inexistente ...</source>
        <translation>Parametrización de cartas Inexistente ...</translation>
    </message>
    <message>
        <source>Cabeçalho dos documentos Inexistente ...</source>
        <translation>Cabecera de los documentos Inexistente ...</translation>
    </message>
    <message>
        <source>Não há documentos nos limites escolhidos ...</source>
        <translation>No hay documentos en los límites elegidos ...</translation>
    </message>
</context>
<context>
    <name>rz::treasury::accounts::IssuedChequesScreen</name>
    <message>
        <source>Procura Alfabética</source>
        <translation>Búsqueda Alfabética</translation>
    </message>
    <message>
        <source>Do Fornecedor Nº : </source>
        <translation>Del Proveedor Nº : </translation>
    </message>
    <message>
        <source>ao : </source>
        <translation>al : </translation>
    </message>
    <message>
        <source>Doc(s) c/ Emissão de : </source>
        <translation>Doc(s) c/ Emisión de : </translation>
    </message>
    <message>
        <source>a : </source>
        <translation>a : </translation>
    </message>
    <message>
        <source>Nome do Fornecedor : </source>
        <translation>Nombre del Proveedor : </translation>
    </message>
    <message>
        <source>Listagem Completa</source>
        <translation>Listado Completo</translation>
    </message>
    <message>
        <source>Listagem Simples</source>
        <translation>Listado Simple</translation>
    </message>
    <message>
        <source>Forn. Nº</source>
        <translation>Prov. Nº</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Nome do Fornecedor</source>
        <translation>Nombre del Proveedor</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Cheque Nº</source>
        <translation>Cheque Nº</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Importe</translation>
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
        <source>Relação de Cheques</source>
        <translation>Relación de Cheques</translation>
    </message>
</context>
<context>
    <name>rz::treasury::accounts::ChequeIssueScreen</name>
    <message>
        <source>Procura Completa</source>
        <translation>Búsqueda Completa</translation>
    </message>
    <message>
        <source>Fornecedor Nº : </source>
        <translation>Proveedor Nº : </translation>
    </message>
    <message>
        <source>Do aviso Nº : </source>
        <translation>Del aviso Nº : </translation>
    </message>
    <message>
        <source>Limite Datas : </source>
        <translation>Límite Fechas : </translation>
    </message>
    <message>
        <source>Próximo Cheque :  </source>
        <translation>Próximo Cheque :  </translation>
    </message>
    <message>
        <source>Sequência Impr : </source>
        <translation>Secuencia Impr : </translation>
    </message>
    <message>
        <source>(1..2..3)</source>
        <translation>(1..2..3)</translation>
    </message>
    <message>
        <source>Marg. Esquerda : </source>
        <translation>Marg. Izquierdo : </translation>
    </message>
    <message>
        <source>(mm)</source>
        <translation>(mm)</translation>
    </message>
    <message>
        <source>Marg. de Topo  : </source>
        <translation>Marg. Superior  : </translation>
    </message>
    <message>
        <source>Reimpressão ?</source>
        <translation>¿ Reimpresión ?</translation>
    </message>
    <message>
        <source>Av.Nrº</source>
        <translation>Av.Nº</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Imp.</source>
        <translation>Imp.</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Gravar novo Parâmetro</source>
        <translation>Grabar nuevo Parámetro</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Emissão de Cheques </source>
        <translation>Emisión de Cheques </translation>
    </message>
    <message>
        <source>ERRO NA PARAMETRIZAÇÃO DA VIAS DO DOCUMENTO</source>
        <translation>ERROR EN LA PARAMETRIZACIÓN DE LAS VÍAS DEL DOCUMENTO</translation>
    </message>
    <message numerus="yes">
        <source>%n aviso(s) em impressão noutro posto de trabalho: ficam de fora.</source>
        <translation><numerusform>%n aviso en impresión en otro puesto de trabajo: queda fuera.</numerusform><numerusform>%n avisos en impresión en otro puesto de trabajo: quedan fuera.</numerusform></translation>
    </message>
    <message>
        <source>Não há avisos para emitir cheque ...</source>
        <translation>No hay avisos para emitir cheque ...</translation>
    </message>
    <message>
        <source>Números de cheque já emitidos nesta conta bancária, passados à frente: %1</source>
        <translation>Números de cheque ya emitidos en esta cuenta bancaria, saltados: %1</translation>
    </message>
</context>
</TS>
