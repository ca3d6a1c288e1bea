<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>rz::report::Footer</name>
    <message>
        <source>Data :</source>
        <translation>Fecha :</translation>
    </message>
    <message>
        <source>Página :</source>
        <translation>Página :</translation>
    </message>
    <message>
        <source>Empresa : </source>
        <translation>Compañía : </translation>
    </message>
</context>
<context>
    <name>rz::report::Pdf</name>
    <message>
        <source>Não foi possível gravar o ficheiro PDF %1 ...</source>
        <translation>No fue posible grabar el fichero PDF %1 ...</translation>
    </message>
</context>
<context>
    <name>rz::report::PreviewDialog</name>
    <message>
        <source>A preparar as páginas ...</source>
        <translation>Preparando las páginas ...</translation>
    </message>
    <message>
        <source>Não foi possível imprimir ...</source>
        <translation>No fue posible imprimir ...</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Exportar PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Ampliar</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Reduzir</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Largura da página</source>
        <translation>Ancho de página</translation>
    </message>
    <message>
        <source>Página inteira</source>
        <translation>Página entera</translation>
    </message>
    <message>
        <source>Primeira</source>
        <translation>Primera</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Seguinte</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Última</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Exportar para PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>Ficheiros PDF (*.pdf)</source>
        <translation>Ficheros PDF (*.pdf)</translation>
    </message>
</context>
</TS>
