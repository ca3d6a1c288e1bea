<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>SpreadsheetExport</name>
    <message>
        <source>Folha de cálculo guardada em &quot;%1&quot;.</source>
        <translation>Hoja de cálculo guardada en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Os dados da grelha não estão abertos.</source>
        <translation>Los datos de la rejilla no están abiertos.</translation>
    </message>
    <message>
        <source>A grelha tem %1 linhas; uma folha de cálculo leva no máximo %2.</source>
        <translation>La rejilla tiene %1 líneas; una hoja de cálculo admite como máximo %2.</translation>
    </message>
    <message>
        <source>A grelha tem colunas a mais para uma folha de cálculo.</source>
        <translation>La rejilla tiene demasiadas columnas para una hoja de cálculo.</translation>
    </message>
    <message>
        <source>Sem memória para criar o livro.</source>
        <translation>Memoria insuficiente para crear el libro.</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta &quot;%1&quot;.</source>
        <translation>No se pudo crear la carpeta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Não foi possível criar a folha de cálculo &quot;%1&quot;.
%2</source>
        <translation>No se pudo crear la hoja de cálculo &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>A folha de cálculo foi guardada em &quot;%1&quot;, mas não foi possível abri-la: não há programa de folhas de cálculo.</source>
        <translation>La hoja de cálculo se guardó en &quot;%1&quot;, pero no se pudo abrir: no hay programa de hojas de cálculo.</translation>
    </message>
    <message>
        <source>Esta grelha não tem dados para exportar.</source>
        <translation>Esta rejilla no tiene datos para exportar.</translation>
    </message>
</context>
<context>
    <name>rz::shell::TUpdateErrorForm</name>
    <message>
        <source>Valor inválido na linha %1: &quot;%2&quot; ... &lt;Enter&gt;</source>
        <translation>Valor no válido en la línea %1: &quot;%2&quot; ... &lt;Enter&gt;</translation>
    </message>
</context>
</TS>
