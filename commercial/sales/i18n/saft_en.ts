<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>SaftExport</name>
    <message>
        <source>O código do artigo %1 não serve para o ficheiro SAF-T (vazio ou repetido depois de limpo) ...</source>
        <translation>The code of article %1 cannot go into the SAF-T file (empty or repeated once cleaned) ...</translation>
    </message>
    <message>
        <source>Código de IVA %1: o país ou o tipo não servem para o ficheiro SAF-T ...</source>
        <translation>VAT code %1: its country or type cannot go into the SAF-T file ...</translation>
    </message>
    <message>
        <source>O documento %1 não tem linhas: o ficheiro SAF-T não foi gerado ...</source>
        <translation>Document %1 has no lines: the SAF-T file was not created ...</translation>
    </message>
    <message>
        <source>O cliente %1 do documento %2 não está no ficheiro SAF-T ...</source>
        <translation>Customer %1 of document %2 is not in the SAF-T file ...</translation>
    </message>
    <message>
        <source>O artigo %1 do documento %2 não está no ficheiro SAF-T ...</source>
        <translation>Article %1 of document %2 is not in the SAF-T file ...</translation>
    </message>
    <message>
        <source>Factura</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>V/Dinheiro</source>
        <translation>Cash sale</translation>
    </message>
    <message>
        <source>N/Crédito</source>
        <translation>Credit note</translation>
    </message>
    <message>
        <source>Aviso Débito</source>
        <translation>Debit notice</translation>
    </message>
    <message>
        <source>Aviso Crédito</source>
        <translation>Credit notice</translation>
    </message>
    <message>
        <source>Código de IVA inválido %1 %2 nº %3%4</source>
        <translation>Invalid VAT code %1 %2 no. %3%4</translation>
    </message>
    <message>
        <source>Empresa %1 Inexistente ...</source>
        <translation>Company %1 does not exist ...</translation>
    </message>
    <message>
        <source>NºIdentificação Fiscal da Empresa não definido ...</source>
        <translation>Company tax number not set ...</translation>
    </message>
    <message>
        <source>Nome da Empresa não definido ...</source>
        <translation>Company name not set ...</translation>
    </message>
    <message>
        <source>Morada da Empresa não definida ...</source>
        <translation>Company address not set ...</translation>
    </message>
    <message>
        <source>Localidade Empresa não definida ...</source>
        <translation>Company town not set ...</translation>
    </message>
    <message>
        <source>Codigo Postal Empresa não definido ...</source>
        <translation>Company postal code not set ...</translation>
    </message>
    <message>
        <source>NºIdentificação Fiscal da Empresa inválido (nove algarismos) ...</source>
        <translation>Company tax number invalid (nine digits) ...</translation>
    </message>
    <message>
        <source>Codigo Postal Empresa inválido (0000-000) ...</source>
        <translation>Company postal code invalid (0000-000) ...</translation>
    </message>
    <message>
        <source>Insira a Data Início ...</source>
        <translation>Enter the start date ...</translation>
    </message>
    <message>
        <source>Insira a Data Fim ...</source>
        <translation>Enter the end date ...</translation>
    </message>
    <message>
        <source>Limite de Datas Inválido ...</source>
        <translation>Invalid date range ...</translation>
    </message>
    <message>
        <source>Escolha datas dentro do mesmo ano ...</source>
        <translation>Choose dates within the same year ...</translation>
    </message>
    <message>
        <source>Esta versão do SAF-T_PT não se destina a anos anteriores a 2010 ...</source>
        <translation>This version of SAF-T_PT is not meant for years before 2010 ...</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1 ...</source>
        <translation>Could not create the folder %1 ...</translation>
    </message>
    <message>
        <source>Não foi possível escrever o ficheiro %1 : %2</source>
        <translation>Could not write the file %1 : %2</translation>
    </message>
    <message>
        <source>Não foi possível concluir a exportação interrompida na pasta %1 : %2</source>
        <translation>Could not finish the interrupted export in the folder %1 : %2</translation>
    </message>
    <message>
        <source>e mais %1</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>Há documentos do período numerados e ainda não fechados: %1. Feche-os ou anule-os (Facturação, Avisos de Lançamento) antes de exportar: o ficheiro não pode ter números em falta ...</source>
        <translation>The period holds documents that were numbered and never closed: %1. Close or annul them (Invoicing, Posting Notices) before exporting: the file may not have missing numbers ...</translation>
    </message>
    <message>
        <source>Exportação interrompida: nenhum ficheiro foi gravado ...</source>
        <translation>Export stopped: no file was written ...</translation>
    </message>
</context>
<context>
    <name>rz::commercial::SaftExportScreen</name>
    <message>
        <source>A gerar o ficheiro SAF-T ...</source>
        <translation>Generating the SAF-T file ...</translation>
    </message>
    <message>
        <source>Data Início  :</source>
        <translation>Start date  :</translation>
    </message>
    <message>
        <source>Data Fim  :</source>
        <translation>End date  :</translation>
    </message>
    <message>
        <source>Exportação de dados SAF-T PT</source>
        <translation>SAF-T PT data export</translation>
    </message>
    <message>
        <source>Extracção parcial ?</source>
        <translation>Partial extraction ?</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>... e mais %1 linhas com código de IVA inválido</source>
        <translation>... and %1 more lines with an invalid VAT code</translation>
    </message>
    <message>
        <source>Ficheiro -&gt; </source>
        <translation>File -&gt; </translation>
    </message>
    <message>
        <source> : Gerado com sucesso ...</source>
        <translation> : Created successfully ...</translation>
    </message>
</context>
</TS>
