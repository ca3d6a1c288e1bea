<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>DeliveryNotes</name>
    <message>
        <source>Não tem série de documentos definida ...</source>
        <translation>No tiene serie de documentos definida ...</translation>
    </message>
    <message>
        <source>TIPO  DE DOCUMENTO INVÁLIDO</source>
        <translation>TIPO  DE DOCUMENTO NO VÁLIDO</translation>
    </message>
    <message>
        <source>Parametrização de Stocks inexistente ...</source>
        <translation>Parametrización de Stocks inexistente ...</translation>
    </message>
    <message>
        <source>Não foi possível reservar um número livre.</source>
        <translation>No fue posible reservar un número libre.</translation>
    </message>
    <message>
        <source>DOCUMENTO INVÁLIDO</source>
        <translation>DOCUMENTO NO VÁLIDO</translation>
    </message>
    <message>
        <source>DOCUMENTO FACTURADO !!! Não Pode Alterar ...</source>
        <translation>DOCUMENTO FACTURADO !!! No se puede modificar ...</translation>
    </message>
    <message>
        <source>ATENÇÃO !!! ESTA GUIA JÁ FOI FACTURADA !!! Confirma Alteração ?</source>
        <translation>ATENCIÓN !!! ESTE ALBARÁN YA FUE FACTURADO !!! ¿Confirma la modificación?</translation>
    </message>
    <message>
        <source>DOCUMENTO JÁ FOI ENVIADO PARA O CLIENTE !!! Não Pode Alterar ...</source>
        <translation>DOCUMENTO YA ENVIADO AL CLIENTE !!! No se puede modificar ...</translation>
    </message>
</context>
<context>
    <name>NoteForm</name>
    <message>
        <source>Emissão de Guias</source>
        <translation>Emisión de Albaranes</translation>
    </message>
    <message>
        <source>Local de Descarga</source>
        <translation>Lugar de Descarga</translation>
    </message>
    <message>
        <source>Expedição : </source>
        <translation>Expedición : </translation>
    </message>
    <message>
        <source>Viatura : </source>
        <translation>Vehículo : </translation>
    </message>
    <message>
        <source>Saída : </source>
        <translation>Salida : </translation>
    </message>
    <message>
        <source>Qtd. Total : </source>
        <translation>Cant. Total : </translation>
    </message>
    <message>
        <source>Processado por Computador</source>
        <translation>Procesado por Ordenador</translation>
    </message>
    <message>
        <source>Emissão do Documento !!! Confirma ?</source>
        <translation>Emisión del Documento !!! ¿Confirma?</translation>
    </message>
    <message>
        <source>ERRO NA PARAMETRIZAÇÃO DAS VIAS DO DOCUMENTO</source>
        <translation>ERROR EN LA PARAMETRIZACIÓN DE LAS COPIAS DEL DOCUMENTO</translation>
    </message>
    <message>
        <source>Cód.Artigo</source>
        <translation>Cód.Artículo</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Designación</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Preço</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>(  O Expedido por  )</source>
        <translation>(  Expedido por  )</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>(  O Cliente  )</source>
        <translation>(  El Cliente  )</translation>
    </message>
</context>
<context>
    <name>NoteLines</name>
    <message>
        <source>ARTIGO INEXISTENTE ...</source>
        <translation>ARTÍCULO INEXISTENTE ...</translation>
    </message>
    <message>
        <source>Código de Barras Inexistente na Tabela de Artigos ...</source>
        <translation>Código de Barras Inexistente en la Tabla de Artículos ...</translation>
    </message>
    <message>
        <source>DIGITE A QUANTIDADE ...</source>
        <translation>INTRODUZCA LA CANTIDAD ...</translation>
    </message>
    <message>
        <source>DIGITE O ARMAZÉM ...</source>
        <translation>INTRODUZCA EL ALMACÉN ...</translation>
    </message>
    <message>
        <source>Não tem acesso a este armazém !!!</source>
        <translation>No tiene acceso a este almacén !!!</translation>
    </message>
    <message>
        <source>ARMAZEM INEXISTENTE !!! </source>
        <translation>ALMACÉN INEXISTENTE !!! </translation>
    </message>
    <message>
        <source>O Armazém nº %1 foi bloqueado por um utilizador com privilégios para o efeito. Contacte o gestor do sistema ...</source>
        <translation>El Almacén nº %1 fue bloqueado por un usuario con privilegios para ello. Contacte con el gestor del sistema ...</translation>
    </message>
    <message>
        <source>DOCUMENTO INVÁLIDO</source>
        <translation>DOCUMENTO NO VÁLIDO</translation>
    </message>
    <message>
        <source> Armazém nº %1 inexistente ...</source>
        <translation> Almacén nº %1 inexistente ...</translation>
    </message>
    <message>
        <source>Percentagem inválida ...</source>
        <translation>Porcentaje no válido ...</translation>
    </message>
</context>
<context>
    <name>DeliveryNotesScreen</name>
    <message>
        <source>O NOME DO CLIENTE DEVERÁ SER PREENCHIDO</source>
        <translation>EL NOMBRE DEL CLIENTE DEBE RELLENARSE</translation>
    </message>
    <message>
        <source>Tipo : </source>
        <translation>Tipo : </translation>
    </message>
    <message>
        <source>Doc.Nº : </source>
        <translation>Doc.Nº : </translation>
    </message>
    <message>
        <source>Data : </source>
        <translation>Fecha : </translation>
    </message>
    <message>
        <source>Condições de Entrega</source>
        <translation>Condiciones de Entrega</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Inserir Linha</source>
        <translation>Insertar Línea</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Alterar Linha</source>
        <translation>Modificar Línea</translation>
    </message>
    <message>
        <source>Eli</source>
        <translation>Eli</translation>
    </message>
    <message>
        <source>Eliminar Linha</source>
        <translation>Eliminar Línea</translation>
    </message>
    <message>
        <source>Can</source>
        <translation>Can</translation>
    </message>
    <message>
        <source>Cancelar Linha</source>
        <translation>Cancelar Línea</translation>
    </message>
    <message>
        <source>Fech</source>
        <translation>Cerr</translation>
    </message>
    <message>
        <source>Guias de Remessa e Transporte</source>
        <translation>Albaranes de Entrega y Transporte</translation>
    </message>
    <message>
        <source>Utilizador %1 foi eliminado ...</source>
        <translation>El usuario %1 fue eliminado ...</translation>
    </message>
    <message>
        <source>&lt;PARAMETROS GERAIS&gt; INEXISTENTES</source>
        <translation>&lt;PARÁMETROS GENERALES&gt; INEXISTENTES</translation>
    </message>
    <message>
        <source>Data Inválida ...</source>
        <translation>Fecha No Válida ...</translation>
    </message>
    <message>
        <source>CLIENTE INEXISTENTE</source>
        <translation>CLIENTE INEXISTENTE</translation>
    </message>
    <message>
        <source>ELIMINAR DOCUMENTO !!! Confirma ?</source>
        <translation>ELIMINAR DOCUMENTO !!! ¿Confirma?</translation>
    </message>
    <message>
        <source>Qtd. Total : </source>
        <translation>Cant. Total : </translation>
    </message>
</context>
<context>
    <name>DeliveryNotePicker</name>
    <message>
        <source>Guias de Remessa</source>
        <translation>Albaranes de Entrega</translation>
    </message>
    <message>
        <source>Guias de Transporte</source>
        <translation>Albaranes de Transporte</translation>
    </message>
    <message>
        <source>Guias de Remessa e de Transporte</source>
        <translation>Albaranes de Entrega y de Transporte</translation>
    </message>
    <message>
        <source>TD</source>
        <translation>TD</translation>
    </message>
    <message>
        <source>Docum.Nº</source>
        <translation>Docum.Nº</translation>
    </message>
    <message>
        <source>Data Emis.</source>
        <translation>Fecha Emis.</translation>
    </message>
    <message>
        <source>Cliente Nº</source>
        <translation>Cliente Nº</translation>
    </message>
    <message>
        <source>Nome do Cliente</source>
        <translation>Nombre del Cliente</translation>
    </message>
    <message>
        <source>Qtd. Total</source>
        <translation>Cant. Total</translation>
    </message>
</context>
<context>
    <name>DocumentListPicker</name>
    <message>
        <source>A r t i g o s  d o  D o c u m e n t o  . . . .</source>
        <translation>A r t í c u l o s  d e l  D o c u m e n t o  . . . .</translation>
    </message>
    <message>
        <source>&amp;Alteração</source>
        <translation>&amp;Modificación</translation>
    </message>
    <message>
        <source>Alterar Documento</source>
        <translation>Modificar Documento</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Écran Anterior</source>
        <translation>Pantalla Anterior</translation>
    </message>
    <message>
        <source>Artigo Nº</source>
        <translation>Artículo Nº</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Designación</translation>
    </message>
    <message>
        <source>Quantid.</source>
        <translation>Cantid.</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Ud</translation>
    </message>
</context>
<context>
    <name>DeliveryNoteHeaderPages</name>
    <message>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Condições de Entrega</source>
        <translation>Condiciones de Entrega</translation>
    </message>
    <message>
        <source>Cód.Desconto : </source>
        <translation>Cód.Descuento : </translation>
    </message>
    <message>
        <source>Desc.Fixo : </source>
        <translation>Desc.Fijo : </translation>
    </message>
    <message>
        <source>Observações : </source>
        <translation>Observaciones : </translation>
    </message>
    <message>
        <source>Morada do Cliente</source>
        <translation>Dirección del Cliente</translation>
    </message>
    <message>
        <source>Local de Carga : </source>
        <translation>Lugar de Carga : </translation>
    </message>
    <message>
        <source>Local de Descarga : </source>
        <translation>Lugar de Descarga : </translation>
    </message>
    <message>
        <source>Expedição : </source>
        <translation>Expedición : </translation>
    </message>
    <message>
        <source>Viatura : </source>
        <translation>Vehículo : </translation>
    </message>
    <message>
        <source>Data Saída : </source>
        <translation>Fecha Salida : </translation>
    </message>
    <message>
        <source>Hora Saída : </source>
        <translation>Hora Salida : </translation>
    </message>
    <message>
        <source>Data Inválida ...</source>
        <translation>Fecha No Válida ...</translation>
    </message>
    <message>
        <source>CÓDIGO</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>LUGAR</translation>
    </message>
    <message>
        <source>MORADA1</source>
        <translation>DIRECCIÓN1</translation>
    </message>
    <message>
        <source>MORADA2</source>
        <translation>DIRECCIÓN2</translation>
    </message>
    <message>
        <source>Morada - 1</source>
        <translation>Dirección - 1</translation>
    </message>
    <message>
        <source>Morada - 2</source>
        <translation>Dirección - 2</translation>
    </message>
    <message>
        <source>LOCAL DE CARGA INVÁLIDO</source>
        <translation>LUGAR DE CARGA NO VÁLIDO</translation>
    </message>
    <message>
        <source>LOCAL DE DESCARGA INVÁLIDO</source>
        <translation>LUGAR DE DESCARGA NO VÁLIDO</translation>
    </message>
    <message>
        <source>Hora Inválida ...</source>
        <translation>Hora Inválida ...</translation>
    </message>
</context>
<context>
    <name>NoteLineEditor</name>
    <message>
        <source>Existências</source>
        <translation>Existencias</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Cód.Barras</source>
        <translation>Cód.Barras</translation>
    </message>
    <message>
        <source>Artigo</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Arm.</source>
        <translation>Alm.</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Designación</translation>
    </message>
    <message>
        <source>Quantid.</source>
        <translation>Cantid.</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Ud.</translation>
    </message>
    <message>
        <source>Preço</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Desc.</source>
        <translation>Desc.</translation>
    </message>
    <message>
        <source>% Desc.</source>
        <translation>% Desc.</translation>
    </message>
    <message>
        <source>Arm.Nº</source>
        <translation>Alm.Nº</translation>
    </message>
    <message>
        <source>Nome do Armazém</source>
        <translation>Nombre del Almacén</translation>
    </message>
    <message>
        <source>Busca por Artigo</source>
        <translation>Buscar por Artículo</translation>
    </message>
    <message>
        <source>Busca por Codigo Barras</source>
        <translation>Buscar por Código de Barras</translation>
    </message>
    <message>
        <source>Busca por Designação</source>
        <translation>Buscar por Designación</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Cod.Barras</source>
        <translation>Cód.Barras</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>LIn</source>
        <translation>Lín</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Alm</translation>
    </message>
    <message>
        <source>Descto.</source>
        <translation>Dto.</translation>
    </message>
    <message>
        <source>Armz. %1 : %2</source>
        <translation>Alm. %1 : %2</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>ELIMINAR LINHA DO DOCUMENTO !!! Confirma ?</source>
        <translation>ELIMINAR LÍNEA DEL DOCUMENTO !!! ¿Confirma?</translation>
    </message>
</context>
</TS>
