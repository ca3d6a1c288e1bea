<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>rz::report::Footer</name>
    <message>
        <source>Data :</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Página :</source>
        <translation>Page :</translation>
    </message>
    <message>
        <source>Empresa : </source>
        <translation>Company : </translation>
    </message>
</context>
<context>
    <name>rz::report::Pdf</name>
    <message>
        <source>Não foi possível gravar o ficheiro PDF %1 ...</source>
        <translation>Could not write the PDF file %1 ...</translation>
    </message>
</context>
<context>
    <name>rz::report::PreviewDialog</name>
    <message>
        <source>A preparar as páginas ...</source>
        <translation>Preparing the pages ...</translation>
    </message>
    <message>
        <source>Não foi possível imprimir ...</source>
        <translation>Could not print ...</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Exportar PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>Ampliar</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Reduzir</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Largura da página</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>Página inteira</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Primeira</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Seguinte</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Última</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Exportar para PDF</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <source>Ficheiros PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
</context>
</TS>
