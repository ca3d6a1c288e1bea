<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DeliveryNotes</name>
    <message>
        <source>Não tem série de documentos definida ...</source>
        <translation>No document series defined ...</translation>
    </message>
    <message>
        <source>TIPO  DE DOCUMENTO INVÁLIDO</source>
        <translation>INVALID  DOCUMENT TYPE</translation>
    </message>
    <message>
        <source>Parametrização de Stocks inexistente ...</source>
        <translation>Stock parameters missing ...</translation>
    </message>
    <message>
        <source>Não foi possível reservar um número livre.</source>
        <translation>A free number could not be reserved.</translation>
    </message>
    <message>
        <source>DOCUMENTO INVÁLIDO</source>
        <translation>INVALID DOCUMENT</translation>
    </message>
    <message>
        <source>DOCUMENTO FACTURADO !!! Não Pode Alterar ...</source>
        <translation>DOCUMENT INVOICED !!! It cannot be changed ...</translation>
    </message>
    <message>
        <source>ATENÇÃO !!! ESTA GUIA JÁ FOI FACTURADA !!! Confirma Alteração ?</source>
        <translation>WARNING !!! THIS NOTE HAS ALREADY BEEN INVOICED !!! Confirm change ?</translation>
    </message>
    <message>
        <source>DOCUMENTO JÁ FOI ENVIADO PARA O CLIENTE !!! Não Pode Alterar ...</source>
        <translation>DOCUMENT ALREADY SENT TO THE CUSTOMER !!! It cannot be changed ...</translation>
    </message>
</context>
<context>
    <name>NoteForm</name>
    <message>
        <source>Emissão de Guias</source>
        <translation>Printing of Notes</translation>
    </message>
    <message>
        <source>Local de Descarga</source>
        <translation>Delivery Place</translation>
    </message>
    <message>
        <source>Expedição : </source>
        <translation>Shipping : </translation>
    </message>
    <message>
        <source>Viatura : </source>
        <translation>Vehicle : </translation>
    </message>
    <message>
        <source>Saída : </source>
        <translation>Departure : </translation>
    </message>
    <message>
        <source>Qtd. Total : </source>
        <translation>Total Qty. : </translation>
    </message>
    <message>
        <source>Processado por Computador</source>
        <translation>Computer Processed</translation>
    </message>
    <message>
        <source>Emissão do Documento !!! Confirma ?</source>
        <translation>Print the Document !!! Confirm ?</translation>
    </message>
    <message>
        <source>ERRO NA PARAMETRIZAÇÃO DAS VIAS DO DOCUMENTO</source>
        <translation>ERROR IN THE SETUP OF THE DOCUMENT COPIES</translation>
    </message>
    <message>
        <source>Cód.Artigo</source>
        <translation>Article Code</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Preço</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>(  O Expedido por  )</source>
        <translation>(  Shipped by  )</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>(  O Cliente  )</source>
        <translation>(  The Customer  )</translation>
    </message>
</context>
<context>
    <name>NoteLines</name>
    <message>
        <source>ARTIGO INEXISTENTE ...</source>
        <translation>ARTICLE DOES NOT EXIST ...</translation>
    </message>
    <message>
        <source>Código de Barras Inexistente na Tabela de Artigos ...</source>
        <translation>Bar Code not in the Articles Table ...</translation>
    </message>
    <message>
        <source>DIGITE A QUANTIDADE ...</source>
        <translation>TYPE THE QUANTITY ...</translation>
    </message>
    <message>
        <source>DIGITE O ARMAZÉM ...</source>
        <translation>TYPE THE WAREHOUSE ...</translation>
    </message>
    <message>
        <source>Não tem acesso a este armazém !!!</source>
        <translation>You have no access to this warehouse !!!</translation>
    </message>
    <message>
        <source>ARMAZEM INEXISTENTE !!! </source>
        <translation>WAREHOUSE DOES NOT EXIST !!! </translation>
    </message>
    <message>
        <source>O Armazém nº %1 foi bloqueado por um utilizador com privilégios para o efeito. Contacte o gestor do sistema ...</source>
        <translation>Warehouse no. %1 was blocked by a user with the privileges to do so. Contact the system manager ...</translation>
    </message>
    <message>
        <source>DOCUMENTO INVÁLIDO</source>
        <translation>INVALID DOCUMENT</translation>
    </message>
    <message>
        <source> Armazém nº %1 inexistente ...</source>
        <translation> Warehouse no. %1 does not exist ...</translation>
    </message>
    <message>
        <source>Percentagem inválida ...</source>
        <translation>Invalid percentage ...</translation>
    </message>
</context>
<context>
    <name>DeliveryNotesScreen</name>
    <message>
        <source>O NOME DO CLIENTE DEVERÁ SER PREENCHIDO</source>
        <translation>THE CUSTOMER NAME MUST BE FILLED IN</translation>
    </message>
    <message>
        <source>Tipo : </source>
        <translation>Type : </translation>
    </message>
    <message>
        <source>Doc.Nº : </source>
        <translation>Doc.No. : </translation>
    </message>
    <message>
        <source>Data : </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>Condições de Entrega</source>
        <translation>Delivery Conditions</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Inserir Linha</source>
        <translation>Insert Line</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Chg</translation>
    </message>
    <message>
        <source>Alterar Linha</source>
        <translation>Change Line</translation>
    </message>
    <message>
        <source>Eli</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Eliminar Linha</source>
        <translation>Delete Line</translation>
    </message>
    <message>
        <source>Can</source>
        <translation>Can</translation>
    </message>
    <message>
        <source>Cancelar Linha</source>
        <translation>Cancel Line</translation>
    </message>
    <message>
        <source>Fech</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Guias de Remessa e Transporte</source>
        <translation>Delivery and Transport Notes</translation>
    </message>
    <message>
        <source>Utilizador %1 foi eliminado ...</source>
        <translation>User %1 was deleted ...</translation>
    </message>
    <message>
        <source>&lt;PARAMETROS GERAIS&gt; INEXISTENTES</source>
        <translation>&lt;GENERAL PARAMETERS&gt; MISSING</translation>
    </message>
    <message>
        <source>Data Inválida ...</source>
        <translation>Invalid Date ...</translation>
    </message>
    <message>
        <source>CLIENTE INEXISTENTE</source>
        <translation>CUSTOMER DOES NOT EXIST</translation>
    </message>
    <message>
        <source>ELIMINAR DOCUMENTO !!! Confirma ?</source>
        <translation>DELETE DOCUMENT !!! Confirm ?</translation>
    </message>
    <message>
        <source>Qtd. Total : </source>
        <translation>Total Qty. : </translation>
    </message>
</context>
<context>
    <name>DeliveryNotePicker</name>
    <message>
        <source>Guias de Remessa</source>
        <translation>Delivery Notes</translation>
    </message>
    <message>
        <source>Guias de Transporte</source>
        <translation>Transport Notes</translation>
    </message>
    <message>
        <source>Guias de Remessa e de Transporte</source>
        <translation>Delivery and Transport Notes</translation>
    </message>
    <message>
        <source>TD</source>
        <translation>DT</translation>
    </message>
    <message>
        <source>Docum.Nº</source>
        <translation>Doc.No.</translation>
    </message>
    <message>
        <source>Data Emis.</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Cliente Nº</source>
        <translation>Customer No.</translation>
    </message>
    <message>
        <source>Nome do Cliente</source>
        <translation>Customer Name</translation>
    </message>
    <message>
        <source>Qtd. Total</source>
        <translation>Total Qty.</translation>
    </message>
</context>
<context>
    <name>DocumentListPicker</name>
    <message>
        <source>A r t i g o s  d o  D o c u m e n t o  . . . .</source>
        <translation>D o c u m e n t  A r t i c l e s  . . . .</translation>
    </message>
    <message>
        <source>&amp;Alteração</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <source>Alterar Documento</source>
        <translation>Change Document</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Écran Anterior</source>
        <translation>Previous Screen</translation>
    </message>
    <message>
        <source>Artigo Nº</source>
        <translation>Article No.</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Quantid.</source>
        <translation>Qty.</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
</context>
<context>
    <name>DeliveryNoteHeaderPages</name>
    <message>
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Condições de Entrega</source>
        <translation>Delivery Conditions</translation>
    </message>
    <message>
        <source>Cód.Desconto : </source>
        <translation>Discount Code : </translation>
    </message>
    <message>
        <source>Desc.Fixo : </source>
        <translation>Fixed Disc. : </translation>
    </message>
    <message>
        <source>Observações : </source>
        <translation>Remarks : </translation>
    </message>
    <message>
        <source>Morada do Cliente</source>
        <translation>Customer&apos;s Address</translation>
    </message>
    <message>
        <source>Local de Carga : </source>
        <translation>Loading Place : </translation>
    </message>
    <message>
        <source>Local de Descarga : </source>
        <translation>Delivery Place : </translation>
    </message>
    <message>
        <source>Expedição : </source>
        <translation>Shipping : </translation>
    </message>
    <message>
        <source>Viatura : </source>
        <translation>Vehicle : </translation>
    </message>
    <message>
        <source>Data Saída : </source>
        <translation>Departure Date : </translation>
    </message>
    <message>
        <source>Hora Saída : </source>
        <translation>Departure Time : </translation>
    </message>
    <message>
        <source>Data Inválida ...</source>
        <translation>Invalid Date ...</translation>
    </message>
    <message>
        <source>CÓDIGO</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>PLACE</translation>
    </message>
    <message>
        <source>MORADA1</source>
        <translation>ADDRESS1</translation>
    </message>
    <message>
        <source>MORADA2</source>
        <translation>ADDRESS2</translation>
    </message>
    <message>
        <source>Morada - 1</source>
        <translation>Address - 1</translation>
    </message>
    <message>
        <source>Morada - 2</source>
        <translation>Address - 2</translation>
    </message>
    <message>
        <source>LOCAL DE CARGA INVÁLIDO</source>
        <translation>INVALID LOADING PLACE</translation>
    </message>
    <message>
        <source>LOCAL DE DESCARGA INVÁLIDO</source>
        <translation>INVALID DELIVERY PLACE</translation>
    </message>
    <message>
        <source>Hora Inválida ...</source>
        <translation>Invalid Time ...</translation>
    </message>
</context>
<context>
    <name>NoteLineEditor</name>
    <message>
        <source>Existências</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Cód.Barras</source>
        <translation>Bar Code</translation>
    </message>
    <message>
        <source>Artigo</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Arm.</source>
        <translation>Wh.</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Quantid.</source>
        <translation>Qty.</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Preço</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Desc.</source>
        <translation>Disc.</translation>
    </message>
    <message>
        <source>% Desc.</source>
        <translation>% Disc.</translation>
    </message>
    <message>
        <source>Arm.Nº</source>
        <translation>Wh.No.</translation>
    </message>
    <message>
        <source>Nome do Armazém</source>
        <translation>Warehouse Name</translation>
    </message>
    <message>
        <source>Busca por Artigo</source>
        <translation>Search by Article</translation>
    </message>
    <message>
        <source>Busca por Codigo Barras</source>
        <translation>Search by Bar Code</translation>
    </message>
    <message>
        <source>Busca por Designação</source>
        <translation>Search by Description</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Cod.Barras</source>
        <translation>Bar Code</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>LIn</source>
        <translation>Ln</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Wh</translation>
    </message>
    <message>
        <source>Descto.</source>
        <translation>Disc.</translation>
    </message>
    <message>
        <source>Armz. %1 : %2</source>
        <translation>Wh. %1 : %2</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>ELIMINAR LINHA DO DOCUMENTO !!! Confirma ?</source>
        <translation>DELETE DOCUMENT LINE !!! Confirm ?</translation>
    </message>
</context>
</TS>
