<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>SpreadsheetExport</name>
    <message>
        <source>Folha de cálculo guardada em &quot;%1&quot;.</source>
        <translation>Spreadsheet saved in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Os dados da grelha não estão abertos.</source>
        <translation>The grid&apos;s data is not open.</translation>
    </message>
    <message>
        <source>A grelha tem %1 linhas; uma folha de cálculo leva no máximo %2.</source>
        <translation>The grid has %1 rows; a spreadsheet holds at most %2.</translation>
    </message>
    <message>
        <source>A grelha tem colunas a mais para uma folha de cálculo.</source>
        <translation>The grid has too many columns for a spreadsheet.</translation>
    </message>
    <message>
        <source>Sem memória para criar o livro.</source>
        <translation>Not enough memory to create the workbook.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta &quot;%1&quot;.</source>
        <translation>The folder &quot;%1&quot; could not be created.</translation>
    </message>
    <message>
        <source>Não foi possível criar a folha de cálculo &quot;%1&quot;.
%2</source>
        <translation>The spreadsheet &quot;%1&quot; could not be created.
%2</translation>
    </message>
    <message>
        <source>A folha de cálculo foi guardada em &quot;%1&quot;, mas não foi possível abri-la: não há programa de folhas de cálculo.</source>
        <translation>The spreadsheet was saved in &quot;%1&quot;, but it could not be opened: there is no spreadsheet program.</translation>
    </message>
    <message>
        <source>Esta grelha não tem dados para exportar.</source>
        <translation>This grid has no data to export.</translation>
    </message>
</context>
<context>
    <name>rz::shell::TUpdateErrorForm</name>
    <message>
        <source>Valor inválido na linha %1: &quot;%2&quot; ... &lt;Enter&gt;</source>
        <translation>Invalid value on line %1: &quot;%2&quot; ... &lt;Enter&gt;</translation>
    </message>
</context>
</TS>
