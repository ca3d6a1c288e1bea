<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_PT">
<context>
    <name>SalesDocuments</name>
    <message>
        <source>O texto tem mais de %1 caracteres: encurte-o ...</source>
        <translation>The text is longer than %1 characters: shorten it ...</translation>
    </message>
    <message>
        <source>Cliente inexistente ...</source>
        <translation>Customer does not exist ...</translation>
    </message>
</context>
<context>
    <name>SalesClosing</name>
    <message>
        <source>O documento foi alterado ou eliminado noutro posto de trabalho. Nada foi eliminado ...</source>
        <translation>The document was changed or deleted at another workstation. Nothing was deleted ...</translation>
    </message>
    <message>
        <source>Documento sem valores ! Vai ser marcado como ANULADO !!! Confirma ?</source>
        <translation>Document without values! It will be marked as CANCELLED !!! Confirm?</translation>
    </message>
    <message>
        <source>ELIMINAR DOCUMENTO !!! Confirma ?</source>
        <translation>DELETE DOCUMENT !!! Confirm?</translation>
    </message>
    <message>
        <source>ESTE DOCUMENTO JÁ FOI ACTUALIZADO NA TESOURARIA !!! Confirma Eliminação ?</source>
        <translation>THIS DOCUMENT HAS ALREADY BEEN POSTED TO THE TREASURY !!! Confirm deletion?</translation>
    </message>
    <message>
        <source>JÁ FORAM EFECTUADOS PAGAMENTOS S/ ESTE DOCUMENTO !!!</source>
        <translation>PAYMENTS HAVE ALREADY BEEN MADE ON THIS DOCUMENT !!!</translation>
    </message>
    <message>
        <source>PROBLEMAS COM ACTUALIZAÇÃO DE C/CORRENTE !!!</source>
        <translation>PROBLEMS UPDATING THE CURRENT ACCOUNT !!!</translation>
    </message>
    <message>
        <source>Condição de Pagamento Inexistente : %1</source>
        <translation>Payment condition does not exist: %1</translation>
    </message>
    <message>
        <source>Documento de C/Corrente Inexistente : %1</source>
        <translation>Current-account document type does not exist: %1</translation>
    </message>
    <message>
        <source>Documento Inválido ...</source>
        <translation>Invalid document ...</translation>
    </message>
    <message>
        <source>TIPO DE DOCUMENTO C/CORRENTE NÃO PARAMETRIZADO !!!</source>
        <translation>CURRENT-ACCOUNT DOCUMENT TYPE NOT SET UP !!!</translation>
    </message>
    <message>
        <source>O número não pode ficar vago na série: o documento fica ANULADO ...</source>
        <translation>The number may not be left vacant in the series: the document stays ANNULLED ...</translation>
    </message>
    <message>
        <source>Factura</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <source>Venda a Dinheiro</source>
        <translation>Cash Sale</translation>
    </message>
    <message>
        <source>Nota de Crédito</source>
        <translation>Credit Note</translation>
    </message>
    <message>
        <source>Aviso de Débito</source>
        <translation>Debit Notice</translation>
    </message>
    <message>
        <source>Aviso de Crédito</source>
        <translation>Credit Notice</translation>
    </message>
    <message>
        <source>%1 nº %2 (Série %3)</source>
        <translation>%1 no. %2 (Series %3)</translation>
    </message>
    <message>
        <source>Nos &quot;Parâmetros Gerais&quot; das C/Correntes de Clientes (&quot;C - C/Correntes&quot;, &quot;1 - Clientes&quot;, &quot;A - Parâmetros Gerais&quot;) as facturas, as notas de crédito e os avisos têm de ter tipos de documento diferentes. Nada foi gravado.</source>
        <translation>In the customers' current-account &quot;Parâmetros Gerais&quot; (&quot;C - C/Correntes&quot;, &quot;1 - Clientes&quot;, &quot;A - Parâmetros Gerais&quot;) invoices, credit notes and notices must have different document types. Nothing was saved.</translation>
    </message>
    <message>
        <source>o documento %1</source>
        <translation>the document %1</translation>
    </message>
    <message>
        <source>um documento</source>
        <translation>a document</translation>
    </message>
    <message>
        <source>Não se pode lançar o documento %1 na conta corrente do cliente %2: a conta já tem %3 com o mesmo tipo de documento de C/Corrente (%4) e o mesmo número.</source>
        <translation>The document %1 cannot be posted to the current account of customer %2: the account already holds %3 with the same current-account document type (%4) and the same number.</translation>
    </message>
    <message>
        <source>O documento %1 do cliente %2 não pode ser alterado nem eliminado: a linha da conta corrente com o seu tipo de documento de C/Corrente (%3) e o seu número é do documento %4.</source>
        <translation>The document %1 of customer %2 cannot be altered or deleted: the current-account row with its current-account document type (%3) and its number belongs to the document %4.</translation>
    </message>
    <message>
        <source>Não se pode lançar o documento %1 na conta corrente do cliente %2: a conta já tem, com o mesmo tipo de documento de C/Corrente (%3) e o mesmo número, o documento %4 nº %5 (Série %6) de %7, no valor de %8, lançado à mão na &quot;Manutenção de C/Correntes&quot;.</source>
        <translation>Document %1 cannot be posted to the current account of customer %2: the account already holds, under the same current-account document type (%3) and the same number, document %4 no. %5 (Series %6) of %7, worth %8, typed by hand in &quot;Manutenção de C/Correntes&quot;.</translation>
    </message>
    <message>
        <source>Se esse lançamento não é devido, elimine-o em &quot;C - C/Correntes&quot;, &quot;1 - Clientes&quot;, &quot;B - Manutenção de C/Correntes&quot; (cliente %1) e feche de novo o documento. Nada foi gravado.</source>
        <translation>If that entry is not owed, delete it in &quot;C - C/Correntes&quot;, &quot;1 - Clientes&quot;, &quot;B - Manutenção de C/Correntes&quot; (customer %1) and close the document again. Nothing was saved.</translation>
    </message>
</context>
<context>
    <name>SalesLines</name>
    <message>
        <source>Documento Inválido ...</source>
        <translation>Invalid document ...</translation>
    </message>
    <message>
        <source>A linha %1 do documento já não existe ...</source>
        <translation>Line %1 of the document no longer exists ...</translation>
    </message>
    <message>
        <source>Artigo inexistente : %1</source>
        <translation>Article does not exist: %1</translation>
    </message>
    <message>
        <source>Quantidade inválida ...</source>
        <translation>Invalid quantity ...</translation>
    </message>
    <message>
        <source>Percentagem inválida ...</source>
        <translation>Invalid percentage ...</translation>
    </message>
    <message>
        <source>Código de I.V.A. inexistente ...</source>
        <translation>VAT code does not exist ...</translation>
    </message>
</context>
<context>
    <name>SalesNumbering</name>
    <message>
        <source>Nº de %1 %2 já não é o seguinte da série: o seguinte é o nº %3 !!!</source>
        <translation>%1 number %2 is no longer the next one of the series: the next one is number %3 !!!</translation>
    </message>
    <message>
        <source>Nº de %1 fora da série do ano (%2 a %3) !!!</source>
        <translation>%1 number outside the year&apos;s series (%2 to %3) !!!</translation>
    </message>
    <message>
        <source>A data do documento tem de ser do ano de trabalho (%1) ...</source>
        <translation>The document date must be in the working year (%1) ...</translation>
    </message>
    <message>
        <source>Utilizador sem série de documentos definida !!!</source>
        <translation>User without a document series !!!</translation>
    </message>
    <message>
        <source>TIPO DE DOCUMENTO INVÁLIDO</source>
        <translation>INVALID DOCUMENT TYPE</translation>
    </message>
    <message>
        <source>Já existe um Documento c/ Data Superior à data que introduziu ...</source>
        <translation>There is already a document dated after the date you typed ...</translation>
    </message>
    <message>
        <source>Nº de %1 inválido !!!</source>
        <translation>Invalid %1 number !!!</translation>
    </message>
    <message>
        <source>%1 nº %2 Já existe - CANCELADO!!!</source>
        <translation>%1 no. %2 already exists - CANCELLED!!!</translation>
    </message>
    <message>
        <source>%1 nº %2 Já existe !!!</source>
        <translation>%1 no. %2 already exists !!!</translation>
    </message>
    <message>
        <source>Data inválida ...</source>
        <translation>Invalid date ...</translation>
    </message>
</context>
<context>
    <name>SalesStock</name>
    <message>
        <source>PROBLEMA C/ LANÇAMENTO EM STOCKS, ERRO GRAVE</source>
        <translation>PROBLEM POSTING TO STOCK, SERIOUS ERROR</translation>
    </message>
    <message>
        <source>INCOMPATIBILIDADE C/ MOVIMENTOS EM STOCKS, ERRO GRAVE</source>
        <translation>MISMATCH WITH STOCK MOVEMENTS, SERIOUS ERROR</translation>
    </message>
    <message>
        <source>Artigo inexistente : %1</source>
        <translation>Article does not exist: %1</translation>
    </message>
    <message>
        <source>ARMAZEM INEXISTENTE %1</source>
        <translation>WAREHOUSE DOES NOT EXIST %1</translation>
    </message>
    <message>
        <source>O Armazém nº %1 foi bloqueado por um utilizador com privilégios para o efeito. Contacte o gestor do sistema ...</source>
        <translation>Warehouse no. %1 was blocked by a user with the rights to do so. Contact the system manager ...</translation>
    </message>
    <message>
        <source>TRANSACÇÃO INEXISTENTE %1</source>
        <translation>TRANSACTION DOES NOT EXIST %1</translation>
    </message>
    <message>
        <source>TIPO DE CÁLCULO INVÁLIDO : %1</source>
        <translation>INVALID VALUATION RULE: %1</translation>
    </message>
</context>
<context>
    <name>SalesDocumentsScreen</name>
    <message>
        <source>Documento : </source>
        <translation>Document: </translation>
    </message>
    <message>
        <source>Doc.Nº : </source>
        <translation>Doc. No.: </translation>
    </message>
    <message>
        <source>Data : </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>&amp;A</source>
        <translation>&amp;A</translation>
    </message>
    <message>
        <source>Alterar Documento</source>
        <translation>Alter document</translation>
    </message>
    <message>
        <source>&amp;C</source>
        <translation>&amp;C</translation>
    </message>
    <message>
        <source>Cancelar Documento</source>
        <translation>Cancel document</translation>
    </message>
    <message>
        <source>&amp;E</source>
        <translation>&amp;E</translation>
    </message>
    <message>
        <source>Eliminar Documento</source>
        <translation>Delete document</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fechar o écran</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>Vendas Mercado Interno</source>
        <translation>Domestic sales</translation>
    </message>
    <message>
        <source>Parametros Gerais,  Inexistentes ...</source>
        <translation>General parameters do not exist ...</translation>
    </message>
    <message>
        <source>Parametrização de Stocks inexistente ...</source>
        <translation>Stock parameters do not exist ...</translation>
    </message>
    <message>
        <source>Nº de %1 %2 já não era o seguinte da série (tomado noutro posto de trabalho): o documento fica com o nº %3.</source>
        <translation>%1 no. %2 was no longer the next of the series (taken on another workstation): the document takes no. %3.</translation>
    </message>
    <message>
        <source>Emissão do Documento !!! Confirma ?</source>
        <translation>Print the Document !!! Confirm ?</translation>
    </message>
</context>
<context>
    <name>SalesDocumentPicker</name>
    <message>
        <source>Vendas Mercado Interno</source>
        <translation>Domestic sales</translation>
    </message>
    <message>
        <source>Facturas</source>
        <translation>Invoices</translation>
    </message>
    <message>
        <source>Vendas a Dinheiro</source>
        <translation>Cash sales</translation>
    </message>
    <message>
        <source>Notas de Crédito</source>
        <translation>Credit notes</translation>
    </message>
    <message>
        <source>D o c u m  e n t o s</source>
        <translation>D o c u m e n t s</translation>
    </message>
    <message>
        <source>TD</source>
        <translation>DT</translation>
    </message>
    <message>
        <source>Docum.Nº</source>
        <translation>Doc. No.</translation>
    </message>
    <message>
        <source>Dat.Emis.</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Cli. Nº</source>
        <translation>Cust. No.</translation>
    </message>
    <message>
        <source>Nome do Cliente</source>
        <translation>Customer name</translation>
    </message>
    <message>
        <source>Total Documento</source>
        <translation>Document total</translation>
    </message>
    <message>
        <source>A r t i g o s  d o  D o c u m e n t o  . . . .</source>
        <translation>A r t i c l e s  o f  t h e  D o c u m e n t  . . . .</translation>
    </message>
    <message>
        <source>Guia.Rem.</source>
        <translation>Deliv.note</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Arm.Nº</source>
        <translation>Whs. No.</translation>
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
    <message>
        <source>Alterar</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Alterar Documento</source>
        <translation>Alter document</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Écran Anterior</source>
        <translation>Previous screen</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Por fechar</source>
        <translation>Not closed</translation>
    </message>
    <message>
        <source>O documento nº %1 nunca foi fechado: pode estar a ser digitado noutro posto de trabalho. Retomar o documento (para o fechar, ou eliminar para o anular) ?</source>
        <translation>Document no. %1 was never closed: it may be being entered on another workstation. Take the document up (to close it, or delete it to annul it) ?</translation>
    </message>
</context>
<context>
    <name>UserWarehouses</name>
    <message>
        <source> Armazém nº %1 inexistente ...</source>
        <translation> Warehouse no. %1 does not exist ...</translation>
    </message>
    <message>
        <source>DIGITE O ARMAZÉM ...</source>
        <translation>TYPE THE WAREHOUSE ...</translation>
    </message>
    <message>
        <source>O Armazém nº %1 foi bloqueado por um utilizador com privilégios para o efeito. Contacte o gestor do sistema ...</source>
        <translation>Warehouse no. %1 was blocked by a user entitled to do so. Contact the system manager ...</translation>
    </message>
    <message>
        <source>Não tem acesso a este armazém !!!
Armazém nº %1: o supervisor concede armazéns aos utilizadores no programa de utilizadores (morvath), em &quot;E - Armazéns por Utilizador&quot;.</source>
        <translation>You have no access to this warehouse !!!
Warehouse no. %1: the supervisor grants warehouses to users in the users program (morvath), under &quot;E - Warehouses per User&quot;.</translation>
    </message>
</context>
<context>
    <name>SalesFields</name>
    <message>
        <source>Percentagem inválida ...</source>
        <translation>Invalid percentage ...</translation>
    </message>
</context>
<context>
    <name>SalesHeaderPages</name>
    <message>
        <source> Inform.Cliente </source>
        <translation> Customer </translation>
    </message>
    <message>
        <source>Cliente Nº : </source>
        <translation>Customer No.: </translation>
    </message>
    <message>
        <source>Nome : </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Morada : </source>
        <translation>Address: </translation>
    </message>
    <message>
        <source>Cód.Postal : </source>
        <translation>Postal code: </translation>
    </message>
    <message>
        <source>N.I.F. : </source>
        <translation>Tax No.: </translation>
    </message>
    <message>
        <source> Condições Venda </source>
        <translation> Sale terms </translation>
    </message>
    <message>
        <source>Isento Iva ? </source>
        <translation>VAT exempt? </translation>
    </message>
    <message>
        <source>(S..N)</source>
        <translation>(S..N)</translation>
    </message>
    <message>
        <source>Cód. Preço : </source>
        <translation>Price code: </translation>
    </message>
    <message>
        <source>(1..4)</source>
        <translation>(1..4)</translation>
    </message>
    <message>
        <source>Cód.Desconto : </source>
        <translation>Discount code: </translation>
    </message>
    <message>
        <source>% Desc.Fixo : </source>
        <translation>% Fixed disc.: </translation>
    </message>
    <message>
        <source>Cond.Pagto : </source>
        <translation>Payment cond.: </translation>
    </message>
    <message>
        <source>Banco : </source>
        <translation>Bank: </translation>
    </message>
    <message>
        <source>Observações : </source>
        <translation>Remarks: </translation>
    </message>
    <message>
        <source>Alienação de Activos ?  : </source>
        <translation>Sale of fixed assets?: </translation>
    </message>
    <message>
        <source> Cond.Entrega </source>
        <translation> Delivery </translation>
    </message>
    <message>
        <source>Local de Carga :</source>
        <translation>Loading place:</translation>
    </message>
    <message>
        <source>Local de Descarga :</source>
        <translation>Delivery place:</translation>
    </message>
    <message>
        <source>Morada :</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Cód.Postal :</source>
        <translation>Postal code:</translation>
    </message>
    <message>
        <source>Mét.de Expedição :</source>
        <translation>Shipping method:</translation>
    </message>
    <message>
        <source>Viatura :</source>
        <translation>Vehicle:</translation>
    </message>
    <message>
        <source>Hora de Saída :</source>
        <translation>Departure time:</translation>
    </message>
    <message>
        <source>Cliente inexistente ...</source>
        <translation>Customer does not exist ...</translation>
    </message>
    <message>
        <source>Código Postal inexistente ...</source>
        <translation>Postal code does not exist ...</translation>
    </message>
    <message>
        <source>Digite S ou N ...</source>
        <translation>Type S or N ...</translation>
    </message>
    <message>
        <source>Digite de 1 a 4 ...</source>
        <translation>Type 1 to 4 ...</translation>
    </message>
    <message>
        <source>Código de Desconto inexistente ...</source>
        <translation>Discount code does not exist ...</translation>
    </message>
    <message>
        <source>Condição de Pagamento inexistente ...</source>
        <translation>Payment condition does not exist ...</translation>
    </message>
    <message>
        <source>Banco inexistente ...</source>
        <translation>Bank does not exist ...</translation>
    </message>
    <message>
        <source>Indique se o documento se refere a Venda ou Devolução de Activos do Imobilizado ...</source>
        <translation>State whether the document is a sale or return of fixed assets ...</translation>
    </message>
    <message>
        <source>Local de Carga inexistente ...</source>
        <translation>Loading place does not exist ...</translation>
    </message>
    <message>
        <source>Local de Descarga inexistente ...</source>
        <translation>Delivery place does not exist ...</translation>
    </message>
    <message>
        <source>CÓDIGO</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>PLACE</translation>
    </message>
    <message>
        <source>Procurar Banco</source>
        <translation>Search Bank</translation>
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
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Morada do Cliente</source>
        <translation>Customer&apos;s Address</translation>
    </message>
</context>
<context>
    <name>SalesLineEditor</name>
    <message>
        <source>Lin</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Guia Nº</source>
        <translation>Note No.</translation>
    </message>
    <message>
        <source>Arm.</source>
        <translation>Whs.</translation>
    </message>
    <message>
        <source>Código do Artigo</source>
        <translation>Article code</translation>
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
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Preço</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>%Iva</source>
        <translation>%VAT</translation>
    </message>
    <message>
        <source>Val.Líquido</source>
        <translation>Net value</translation>
    </message>
    <message>
        <source>Tecla &lt;Insert&gt; Inserir Linha</source>
        <translation>&lt;Insert&gt; key: insert line</translation>
    </message>
    <message>
        <source>G. Remessa: </source>
        <translation>Delivery note: </translation>
    </message>
    <message>
        <source>Data Guia : </source>
        <translation>Note date: </translation>
    </message>
    <message>
        <source>Artigo : </source>
        <translation>Article: </translation>
    </message>
    <message>
        <source>Armazem : </source>
        <translation>Warehouse: </translation>
    </message>
    <message>
        <source>Designação : </source>
        <translation>Description: </translation>
    </message>
    <message>
        <source>Quantidade : </source>
        <translation>Quantity: </translation>
    </message>
    <message>
        <source>Desconto : </source>
        <translation>Discount: </translation>
    </message>
    <message>
        <source>Preço  : </source>
        <translation>Price: </translation>
    </message>
    <message>
        <source>I.V.A. : </source>
        <translation>VAT: </translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Eliminar Artigo</source>
        <translation>Delete article</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Fechar Documento</source>
        <translation>Close document</translation>
    </message>
    <message>
        <source>Inserir Artigo</source>
        <translation>Insert article</translation>
    </message>
    <message>
        <source>Alterar Artigo</source>
        <translation>Alter article</translation>
    </message>
    <message>
        <source>Excedeu o tamanho de Designação ...</source>
        <translation>The designation is too long ...</translation>
    </message>
    <message>
        <source>Insira a data da Guia de Remessa ..</source>
        <translation>Type the date of the delivery note ..</translation>
    </message>
    <message>
        <source>Artigo inexistente ...</source>
        <translation>Article does not exist ...</translation>
    </message>
    <message>
        <source>Quantidade inválida ...</source>
        <translation>Invalid quantity ...</translation>
    </message>
    <message>
        <source>Código de Desconto inexistente ...</source>
        <translation>Discount code does not exist ...</translation>
    </message>
    <message>
        <source>Código de I.V.A. inexistente ...</source>
        <translation>VAT code does not exist ...</translation>
    </message>
    <message>
        <source>DESIGNAÇÃO</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>CÓDIGO</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>TAXA</source>
        <translation>RATE</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Armazem</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Existências</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Armz.</source>
        <translation>Whs.</translation>
    </message>
    <message>
        <source>Exi.Qtd.</source>
        <translation>Stock qty</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Preço de venda = 0, Confirma gravação ?</source>
        <translation>Sale price = 0, save anyway?</translation>
    </message>
    <message>
        <source>ELIMINAR LINHA DO DOCUMENTO !!! Confirma ?</source>
        <translation>DELETE DOCUMENT LINE !!! Confirm?</translation>
    </message>
    <message>
        <source>A linha %1 do documento já não existe ...</source>
        <translation>Line %1 of the document no longer exists ...</translation>
    </message>
    <message>
        <source>Repetir Nº  Anterir</source>
        <translation>Repeat Previous No.</translation>
    </message>
</context>
<context>
    <name>SalesTotalsBar</name>
    <message>
        <source>Ilíquido</source>
        <translation>Gross</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <source>Valor I.V.A.</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Valor I.R.S.</source>
        <translation>IRS withheld</translation>
    </message>
    <message>
        <source>Total do Documento</source>
        <translation>Document total</translation>
    </message>
</context>
</TS>