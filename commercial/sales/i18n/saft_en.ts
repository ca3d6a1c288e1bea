<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>SaftExport</name>
    <message>
        <source>O código do artigo %1 não serve para o ficheiro SAF-T (vazio ou repetido depois de limpo) ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código de IVA %1: o país ou o tipo não servem para o ficheiro SAF-T ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O documento %1 não tem linhas: o ficheiro SAF-T não foi gerado ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O cliente %1 do documento %2 não está no ficheiro SAF-T ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O artigo %1 do documento %2 não está no ficheiro SAF-T ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V/Dinheiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/Crédito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aviso Débito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aviso Crédito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código de IVA inválido %1 %2 nº %3%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empresa %1 Inexistente ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NºIdentificação Fiscal da Empresa não definido ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome da Empresa não definido ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morada da Empresa não definida ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Localidade Empresa não definida ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codigo Postal Empresa não definido ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NºIdentificação Fiscal da Empresa inválido (nove algarismos) ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codigo Postal Empresa inválido (0000-000) ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insira a Data Início ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insira a Data Fim ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limite de Datas Inválido ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escolha datas dentro do mesmo ano ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esta versão do SAF-T_PT não se destina a anos anteriores a 2010 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Não foi possível escrever o ficheiro %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>rz::commercial::TFACF920</name>
    <message>
        <source>Data Início  :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Fim  :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportação de dados SAF-T PT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracção parcial ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... e mais %1 linhas com código de IVA inválido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ficheiro -&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> : Gerado com sucesso ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
