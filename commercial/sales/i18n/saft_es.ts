<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>SaftExport</name>
    <message>
        <source>O código do artigo %1 não serve para o ficheiro SAF-T (vazio ou repetido depois de limpo) ...</source>
        <translation>El código del artículo %1 no sirve para el fichero SAF-T (vacío o repetido una vez limpio) ...</translation>
    </message>
    <message>
        <source>Código de IVA %1: o país ou o tipo não servem para o ficheiro SAF-T ...</source>
        <translation>Código de IVA %1: el país o el tipo no sirven para el fichero SAF-T ...</translation>
    </message>
    <message>
        <source>O documento %1 não tem linhas: o ficheiro SAF-T não foi gerado ...</source>
        <translation>El documento %1 no tiene líneas: el fichero SAF-T no se ha generado ...</translation>
    </message>
    <message>
        <source>O cliente %1 do documento %2 não está no ficheiro SAF-T ...</source>
        <translation>El cliente %1 del documento %2 no está en el fichero SAF-T ...</translation>
    </message>
    <message>
        <source>O artigo %1 do documento %2 não está no ficheiro SAF-T ...</source>
        <translation>El artículo %1 del documento %2 no está en el fichero SAF-T ...</translation>
    </message>
    <message>
        <source>Factura</source>
        <translation>Factura</translation>
    </message>
    <message>
        <source>V/Dinheiro</source>
        <translation>Venta al contado</translation>
    </message>
    <message>
        <source>N/Crédito</source>
        <translation>Nota de crédito</translation>
    </message>
    <message>
        <source>Aviso Débito</source>
        <translation>Aviso de débito</translation>
    </message>
    <message>
        <source>Aviso Crédito</source>
        <translation>Aviso de crédito</translation>
    </message>
    <message>
        <source>Código de IVA inválido %1 %2 nº %3%4</source>
        <translation>Código de IVA no válido %1 %2 nº %3%4</translation>
    </message>
    <message>
        <source>Empresa %1 Inexistente ...</source>
        <translation>Empresa %1 inexistente ...</translation>
    </message>
    <message>
        <source>NºIdentificação Fiscal da Empresa não definido ...</source>
        <translation>NIF de la empresa no definido ...</translation>
    </message>
    <message>
        <source>Nome da Empresa não definido ...</source>
        <translation>Nombre de la empresa no definido ...</translation>
    </message>
    <message>
        <source>Morada da Empresa não definida ...</source>
        <translation>Dirección de la empresa no definida ...</translation>
    </message>
    <message>
        <source>Localidade Empresa não definida ...</source>
        <translation>Localidad de la empresa no definida ...</translation>
    </message>
    <message>
        <source>Codigo Postal Empresa não definido ...</source>
        <translation>Código postal de la empresa no definido ...</translation>
    </message>
    <message>
        <source>NºIdentificação Fiscal da Empresa inválido (nove algarismos) ...</source>
        <translation>NIF de la empresa no válido (nueve cifras) ...</translation>
    </message>
    <message>
        <source>Codigo Postal Empresa inválido (0000-000) ...</source>
        <translation>Código postal de la empresa no válido (0000-000) ...</translation>
    </message>
    <message>
        <source>Insira a Data Início ...</source>
        <translation>Introduzca la fecha de inicio ...</translation>
    </message>
    <message>
        <source>Insira a Data Fim ...</source>
        <translation>Introduzca la fecha final ...</translation>
    </message>
    <message>
        <source>Limite de Datas Inválido ...</source>
        <translation>Límite de fechas no válido ...</translation>
    </message>
    <message>
        <source>Escolha datas dentro do mesmo ano ...</source>
        <translation>Elija fechas dentro del mismo año ...</translation>
    </message>
    <message>
        <source>Esta versão do SAF-T_PT não se destina a anos anteriores a 2010 ...</source>
        <translation>Esta versión del SAF-T_PT no está destinada a años anteriores a 2010 ...</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1 ...</source>
        <translation>No se ha podido crear la carpeta %1 ...</translation>
    </message>
    <message>
        <source>Não foi possível escrever o ficheiro %1 : %2</source>
        <translation>No se ha podido escribir el fichero %1 : %2</translation>
    </message>
    <message>
        <source>Não foi possível concluir a exportação interrompida na pasta %1 : %2</source>
        <translation>No fue posible concluir la exportación interrumpida en la carpeta %1 : %2</translation>
    </message>
    <message>
        <source>e mais %1</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>Há documentos do período numerados e ainda não fechados: %1. Feche-os ou anule-os (Facturação, Avisos de Lançamento) antes de exportar: o ficheiro não pode ter números em falta ...</source>
        <translation>Hay documentos del período numerados y aún no cerrados: %1. Ciérrelos o anúlelos (Facturación, Avisos de Lanzamiento) antes de exportar: el fichero no puede tener números en falta ...</translation>
    </message>
    <message>
        <source>Exportação interrompida: nenhum ficheiro foi gravado ...</source>
        <translation>Exportación interrumpida: no se ha grabado ningún fichero ...</translation>
    </message>
</context>
<context>
    <name>rz::commercial::SaftExportScreen</name>
    <message>
        <source>A gerar o ficheiro SAF-T ...</source>
        <translation>Generando el fichero SAF-T ...</translation>
    </message>
    <message>
        <source>Data Início  :</source>
        <translation>Fecha inicio  :</translation>
    </message>
    <message>
        <source>Data Fim  :</source>
        <translation>Fecha final  :</translation>
    </message>
    <message>
        <source>Exportação de dados SAF-T PT</source>
        <translation>Exportación de datos SAF-T PT</translation>
    </message>
    <message>
        <source>Extracção parcial ?</source>
        <translation>¿Extracción parcial?</translation>
    </message>
    <message>
        <source>Iniciar</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>... e mais %1 linhas com código de IVA inválido</source>
        <translation>... y %1 líneas más con código de IVA no válido</translation>
    </message>
    <message>
        <source>Ficheiro -&gt; </source>
        <translation>Fichero -&gt; </translation>
    </message>
    <message>
        <source> : Gerado com sucesso ...</source>
        <translation> : Generado con éxito ...</translation>
    </message>
</context>
</TS>
