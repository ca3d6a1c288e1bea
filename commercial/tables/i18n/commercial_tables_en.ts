<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>CommercialArchive</name>
    <message>
        <source>Ficheiro : %1 ,não foi encontrado</source>
        <translation>File : %1 ,was not found</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1</source>
        <translation>The folder %1 could not be created</translation>
    </message>
    <message>
        <source>Já existe o ficheiro %1: o documento não foi arquivado</source>
        <translation>The file %1 already exists: the document was not archived</translation>
    </message>
    <message>
        <source>Não foi possível copiar %1 para %2: o documento não foi arquivado</source>
        <translation>%1 could not be copied to %2: the document was not archived</translation>
    </message>
</context>
<context>
    <name>CommercialPostal</name>
    <message>
        <source>Código Postal Inexistente ... &lt;Enter&gt;</source>
        <translation>Inexistent Postal code ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>CommercialTables</name>
    <message>
        <source>Marítimo</source>
        <translation>Sea</translation>
    </message>
    <message>
        <source>Ferroviário</source>
        <translation>Rail</translation>
    </message>
    <message>
        <source>Rodoviário</source>
        <translation>Road</translation>
    </message>
    <message>
        <source>Aéreo</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Remessas Postais</source>
        <translation>Postal consignments</translation>
    </message>
    <message>
        <source>Inst.Fixas de Transporte</source>
        <translation>Fixed transport installations</translation>
    </message>
    <message>
        <source>Transp.p/Navegação Interior</source>
        <translation>Inland waterway transport</translation>
    </message>
    <message>
        <source>Propulsão própria</source>
        <translation>Own propulsion</translation>
    </message>
    <message>
        <source>Classificação de Clientes</source>
        <translation>Customer Classification</translation>
    </message>
    <message>
        <source>Classificação de Fornecedores</source>
        <translation>Supplier Classification</translation>
    </message>
    <message>
        <source>Classificação de Artigos</source>
        <translation>Article Classification</translation>
    </message>
</context>
<context>
    <name>CommercialUse</name>
    <message>
        <source>documentos de venda</source>
        <translation>sales documents</translation>
    </message>
    <message>
        <source>guias</source>
        <translation>delivery notes</translation>
    </message>
    <message>
        <source>documentos de conta corrente</source>
        <translation>current-account documents</translation>
    </message>
    <message>
        <source>documentos de conta corrente de clientes</source>
        <translation>customer current-account documents</translation>
    </message>
    <message>
        <source>documentos de conta corrente de fornecedores</source>
        <translation>supplier current-account documents</translation>
    </message>
    <message>
        <source>recibos</source>
        <translation>receipts</translation>
    </message>
    <message>
        <source>movimentos de tesouraria</source>
        <translation>treasury movements</translation>
    </message>
    <message>
        <source>avisos de pagamento</source>
        <translation>payment advices</translation>
    </message>
    <message>
        <source>clientes</source>
        <translation>customers</translation>
    </message>
    <message>
        <source>fornecedores</source>
        <translation>suppliers</translation>
    </message>
    <message>
        <source>artigos</source>
        <translation>articles</translation>
    </message>
    <message>
        <source>Não pode ser eliminado: ainda é usado em %1.</source>
        <translation>It cannot be deleted: it is still used in %1.</translation>
    </message>
</context>
<context>
    <name>MasterList</name>
    <message>
        <source>Clientes</source>
        <translation>Customers</translation>
    </message>
    <message>
        <source>Nº Cliente : </source>
        <translation>Customer No. : </translation>
    </message>
    <message>
        <source>Código de Cliente Inválido ... Digite de [1..999999999]</source>
        <translation>Invalid Customer Code ... Type from [1..999999999]</translation>
    </message>
    <message>
        <source>Cliente já foi aberto ...</source>
        <translation>Customer already opened ...</translation>
    </message>
    <message>
        <source>Código Preço : </source>
        <translation>Price Code : </translation>
    </message>
    <message>
        <source>Digite de [1...4]</source>
        <translation>Type from [1...4]</translation>
    </message>
    <message>
        <source>Nome : </source>
        <translation>Name : </translation>
    </message>
    <message>
        <source>Nome Inválido !!!</source>
        <translation>Invalid Name !!!</translation>
    </message>
    <message>
        <source>Sigla : </source>
        <translation>Short name : </translation>
    </message>
    <message>
        <source>Sigla Inválida !!!</source>
        <translation>Invalid Short Name !!!</translation>
    </message>
    <message>
        <source>Morada : </source>
        <translation>Address : </translation>
    </message>
    <message>
        <source>Morada (2) : </source>
        <translation>Address (2) : </translation>
    </message>
    <message>
        <source>Classificação : </source>
        <translation>Classification : </translation>
    </message>
    <message>
        <source>Contacto : </source>
        <translation>Contact : </translation>
    </message>
    <message>
        <source>Telefone : </source>
        <translation>Telephone : </translation>
    </message>
    <message>
        <source>Telefone (2) : </source>
        <translation>Telephone (2) : </translation>
    </message>
    <message>
        <source>Fax : </source>
        <translation>Fax : </translation>
    </message>
    <message>
        <source>Telemóvel : </source>
        <translation>Mobile : </translation>
    </message>
    <message>
        <source>E-mail : </source>
        <translation>E-mail : </translation>
    </message>
    <message>
        <source>Já existe um Cliente c/ este Nº de Contribuinte : </source>
        <translation>A Customer with this Tax Number already exists : </translation>
    </message>
    <message>
        <source>Imp.Preço G.R. : </source>
        <translation>Prices on D.N. : </translation>
    </message>
    <message>
        <source>Digite [S..N]</source>
        <translation>Type [S..N]</translation>
    </message>
    <message>
        <source>Isento de IVA : </source>
        <translation>VAT exempt : </translation>
    </message>
    <message>
        <source>Nº Conta (NIB) : </source>
        <translation>Account No. (NIB) : </translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Short name</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Telemóvel</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Data Abertura</source>
        <translation>Opening Date</translation>
    </message>
    <message>
        <source>Mercadorias/Contas Correntes</source>
        <translation>Goods/Current Accounts</translation>
    </message>
    <message>
        <source>Tabela de Clientes</source>
        <translation>Customers Table</translation>
    </message>
    <message>
        <source>Abertura Códigos Postais</source>
        <translation>Open Postal Codes</translation>
    </message>
    <message>
        <source>Bancos</source>
        <translation>Banks</translation>
    </message>
    <message>
        <source>Mét.Expedição</source>
        <translation>Shipping Method</translation>
    </message>
    <message>
        <source>Cond.Pagamento</source>
        <translation>Payment Cond.</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Análise Abertura/Alteração de Clientes</source>
        <translation>Customers Opened/Altered Analysis</translation>
    </message>
    <message>
        <source>Fornecedores</source>
        <translation>Suppliers</translation>
    </message>
    <message>
        <source>Nº Fornecedor : </source>
        <translation>Supplier No. : </translation>
    </message>
    <message>
        <source>Código de Fornecedor Inválido ... Digite de [1..999999999]</source>
        <translation>Invalid Supplier Code ... Type from [1..999999999]</translation>
    </message>
    <message>
        <source>Fornecedor já foi aberto ...</source>
        <translation>Supplier already opened ...</translation>
    </message>
    <message>
        <source>Já existe um Fornecedor c/ este Nº de Contribuinte : </source>
        <translation>A Supplier with this Tax Number already exists : </translation>
    </message>
    <message>
        <source>Tabela de Fornecedores</source>
        <translation>Suppliers Table</translation>
    </message>
    <message>
        <source>Análise Abertura/Alteração de Fornecedores</source>
        <translation>Suppliers Opened/Altered Analysis</translation>
    </message>
    <message>
        <source>Entidades ( Tesouraria )</source>
        <translation>Entities ( Treasury )</translation>
    </message>
    <message>
        <source>Nº Entidade : </source>
        <translation>Entity No. : </translation>
    </message>
    <message>
        <source>Digite de [1...999999999]</source>
        <translation>Type from [1...999999999]</translation>
    </message>
    <message>
        <source>Entidade já Existe ... &lt;Enter&gt;</source>
        <translation>Entity already Exists ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Já existe uma Entidade c/ este Nº de Contribuinte : </source>
        <translation>An Entity with this Tax Number already exists : </translation>
    </message>
    <message>
        <source>Nome da Entidade</source>
        <translation>Entity Name</translation>
    </message>
    <message>
        <source>Tabela de Entidades</source>
        <translation>Entities Table</translation>
    </message>
    <message>
        <source>Arquivo de Documentos</source>
        <translation>Document Archive</translation>
    </message>
    <message>
        <source>Assunto : </source>
        <translation>Subject : </translation>
    </message>
    <message>
        <source>Data : </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>Hora : </source>
        <translation>Hour : </translation>
    </message>
    <message>
        <source>Observ : </source>
        <translation>Notes : </translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Parâmetros Gerais Inexistentes ...</source>
        <translation>General Parameters Missing ...</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>Alfa</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Anexação Documentos</source>
        <translation>Attached Documents</translation>
    </message>
    <message>
        <source>Assunto</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Contacto</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Anexar Documento</source>
        <translation>Attach Document</translation>
    </message>
    <message>
        <source>Alterar Parâmetros do Documento</source>
        <translation>Change Document Details</translation>
    </message>
    <message>
        <source>Eliminar Documento</source>
        <translation>Delete Document</translation>
    </message>
    <message>
        <source>Visualizar Documento</source>
        <translation>View Document</translation>
    </message>
    <message>
        <source>Sem autorização para alterar registos ...</source>
        <translation>Not authorised to change records ...</translation>
    </message>
    <message>
        <source>Procura Numérica</source>
        <translation>Search by Number</translation>
    </message>
    <message>
        <source>Nº Contribuinte</source>
        <translation>Tax Number</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Search by Name</translation>
    </message>
    <message>
        <source>O Documento não vai ser Arquivado</source>
        <translation>The Document will not be Archived</translation>
    </message>
    <message>
        <source>Ficheiro : %1 ,não foi encontrado</source>
        <translation>File : %1 ,was not found</translation>
    </message>
    <message>
        <source>Seleccione 1º o Ficheiro que Deseja ...</source>
        <translation>Select the File you Want first ...</translation>
    </message>
    <message>
        <source>Não foi possível abrir %1</source>
        <translation>%1 could not be opened</translation>
    </message>
    <message>
        <source>Cód.Postal : </source>
        <translation>Postal Code : </translation>
    </message>
    <message>
        <source>Nº Contribuinte : </source>
        <translation>Tax Number : </translation>
    </message>
    <message>
        <source>Nº Contribuinte Inválido !!!</source>
        <translation>Invalid Tax Number !!!</translation>
    </message>
    <message>
        <source>Sigla NIF : </source>
        <translation>Tax No. Prefix : </translation>
    </message>
    <message>
        <source>Classificação Inexistente ...</source>
        <translation>Classification does not exist ...</translation>
    </message>
    <message>
        <source>Cond.Pagamento : </source>
        <translation>Payment Cond. : </translation>
    </message>
    <message>
        <source>Condição de Pagamento Inexistente ...</source>
        <translation>Payment Condition does not exist ...</translation>
    </message>
    <message>
        <source>Banco : </source>
        <translation>Bank : </translation>
    </message>
    <message>
        <source>Banco Inexistente ...</source>
        <translation>Bank does not exist ...</translation>
    </message>
    <message>
        <source>Mét.Expedição : </source>
        <translation>Shipping Method : </translation>
    </message>
    <message>
        <source>Método de Expedição Inexistente ...</source>
        <translation>Shipping Method does not exist ...</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Localizar Código Postal</source>
        <translation>Find Postal Code</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Localidade</source>
        <translation>Locality</translation>
    </message>
    <message>
        <source>Área</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Distrito</source>
        <translation>District</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Digite um dos códigos da tabela (tecla Insert: procurar).</source>
        <translation>Type one of the codes of the table (Insert key: search).</translation>
    </message>
    <message>
        <source>A tabela está vazia: crie as classificações em Gest.Comercial, &quot;T - Tabelas&quot;, &quot;B - Tabelas para Terceiros&quot;, &quot;B - Classificação de Fornecedores&quot; (ou no botão &quot;Classificação&quot;).</source>
        <translation>The table is empty: create the classifications in the commercial menu (Gest.Comercial), &quot;T - Tabelas&quot;, &quot;B - Tabelas para Terceiros&quot;, &quot;B - Classificação de Fornecedores&quot; (supplier classifications), or with the &quot;Classification&quot; button.</translation>
    </message>
    <message>
        <source>A tabela está vazia: crie as classificações em Gest.Comercial, &quot;T - Tabelas&quot;, &quot;B - Tabelas para Terceiros&quot;, &quot;A - Classificação de Clientes&quot; (ou no botão &quot;Classificação&quot;).</source>
        <translation>The table is empty: create the classifications in the commercial menu (Gest.Comercial), &quot;T - Tabelas&quot;, &quot;B - Tabelas para Terceiros&quot;, &quot;A - Classificação de Clientes&quot; (customer classifications), or with the &quot;Classification&quot; button.</translation>
    </message>
    <message>
        <source>A tabela está vazia: crie as condições em Gest.Comercial, &quot;T - Tabelas&quot;, &quot;B - Tabelas para Terceiros&quot;, &quot;C - Condições de Pagamento&quot; (ou no botão &quot;Cond.Pagamento&quot;).</source>
        <translation>The table is empty: create the conditions in the commercial menu (Gest.Comercial), &quot;T - Tabelas&quot;, &quot;B - Tabelas para Terceiros&quot;, &quot;C - Condições de Pagamento&quot; (payment conditions), or with the &quot;Payment Cond.&quot; button.</translation>
    </message>
</context>
<context>
    <name>RefTable</name>
    <message>
        <source>Eliminação !!! Confirma ?</source>
        <translation>Delete !!! Ok ?</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Short name</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>SmallTables</name>
    <message>
        <source>Valor Inválido ...</source>
        <translation>Invalid Value ...</translation>
    </message>
    <message>
        <source>Tabela do IVA</source>
        <translation>VAT Table</translation>
    </message>
    <message>
        <source>Digite de [1...999]</source>
        <translation>Type from [1...999]</translation>
    </message>
    <message>
        <source>Registo já existe ... &lt;Enter&gt;</source>
        <translation>Record already exists ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Taxa do I.V.A. : </source>
        <translation>VAT Rate : </translation>
    </message>
    <message>
        <source>Taxo do IVA Inválida ...</source>
        <translation>Invalid VAT Rate ...</translation>
    </message>
    <message>
        <source>Tipo. : </source>
        <translation>Kind : </translation>
    </message>
    <message>
        <source>Insira o Tipo de Taxa do IVA !!!</source>
        <translation>Enter the Kind of VAT Rate !!!</translation>
    </message>
    <message>
        <source>Mercado : </source>
        <translation>Market : </translation>
    </message>
    <message>
        <source>Defina o Mercado da Taxa de IVA</source>
        <translation>Set the Market of the VAT Rate</translation>
    </message>
    <message>
        <source>País : </source>
        <translation>Country : </translation>
    </message>
    <message>
        <source>Insira o País de vigência do imposto !!!</source>
        <translation>Enter the Country where the tax applies !!!</translation>
    </message>
    <message>
        <source>País de vigência do imposto Inexistente!!!</source>
        <translation>Country of the tax does not exist!!!</translation>
    </message>
    <message>
        <source>Data Fim : </source>
        <translation>End Date : </translation>
    </message>
    <message>
        <source>Data Inválida ... (dd/mm/aaaa)</source>
        <translation>Invalid Date ... (dd/mm/yyyy)</translation>
    </message>
    <message>
        <source>Preceito Legal Aplicável à  Isenção : </source>
        <translation>Legal Clause of the Exemption : </translation>
    </message>
    <message>
        <source>Insira o Precito legal aplicável à isenção de IVA para este código</source>
        <translation>Enter the legal clause of the VAT exemption for this code</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Merc.</source>
        <translation>Market</translation>
    </message>
    <message>
        <source>Preceito Legal</source>
        <translation>Legal Clause</translation>
    </message>
    <message>
        <source>PAÍS</source>
        <translation>COUNTRY</translation>
    </message>
    <message>
        <source>Eliminação !!! Confirma ?</source>
        <translation>Delete !!! Ok ?</translation>
    </message>
    <message>
        <source>Condições de Pagamento</source>
        <translation>Payment Conditions</translation>
    </message>
    <message>
        <source>CÓDIGO DE REGISTO INVÁLIDO... DIGITE DE [1] a [9999]</source>
        <translation>INVALID RECORD CODE... TYPE FROM [1] to [9999]</translation>
    </message>
    <message>
        <source>REGISTO JÁ FOI ABERTO ... &lt;ENTER&gt;</source>
        <translation>RECORD ALREADY OPENED ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Tipo Liquidação :</source>
        <translation>Settlement Kind :</translation>
    </message>
    <message>
        <source>DIGITE [C ; L ; T ; D ; V ; M]</source>
        <translation>TYPE [C ; L ; T ; D ; V ; M]</translation>
    </message>
    <message>
        <source>Nº de Dias :</source>
        <translation>No. of Days :</translation>
    </message>
    <message>
        <source>Designação :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Desconto (%) :</source>
        <translation>Discount (%) :</translation>
    </message>
    <message>
        <source>Nº Dias</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Tipo Liq.</source>
        <translation>Settl. Kind</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>% Descto</source>
        <translation>% Disc.</translation>
    </message>
    <message>
        <source>ELIMINAÇÃO !!! Confirma ?</source>
        <translation>DELETE !!! Ok ?</translation>
    </message>
    <message>
        <source>Metodos de Expedição</source>
        <translation>Shipping Methods</translation>
    </message>
    <message>
        <source>Mét.Expedição : </source>
        <translation>Shipping Method : </translation>
    </message>
    <message>
        <source>MÉT.EXPEDIÇÃO JÁ EXISTE ... &lt;ENTER&gt;</source>
        <translation>SHIPPING METHOD ALREADY EXISTS ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Texto com mais de %1 caracteres ...</source>
        <translation>Text longer than %1 characters ...</translation>
    </message>
    <message>
        <source>Modo Transporte : </source>
        <translation>Transport Mode : </translation>
    </message>
    <message>
        <source>Modo de Transporte Inválido !!!</source>
        <translation>Invalid Transport Mode !!!</translation>
    </message>
    <message>
        <source>(%) Custo : </source>
        <translation>(%) Cost : </translation>
    </message>
    <message>
        <source>Met.Expedição</source>
        <translation>Shipping Method</translation>
    </message>
    <message>
        <source>(%) Custo</source>
        <translation>(%) Cost</translation>
    </message>
    <message>
        <source>Modo de Transporte</source>
        <translation>Transport Mode</translation>
    </message>
    <message>
        <source>Ord.Numérica</source>
        <translation>Order By Number</translation>
    </message>
    <message>
        <source>Ord.Alfabética</source>
        <translation>Alphabetical Order</translation>
    </message>
    <message>
        <source>Tabela do I.V.A.</source>
        <translation>VAT Table</translation>
    </message>
    <message>
        <source>Doc.Liq.</source>
        <translation>Settl.Doc.</translation>
    </message>
    <message>
        <source>Doc.Venc.</source>
        <translation>Due Doc.</translation>
    </message>
    <message>
        <source>% Desconto</source>
        <translation>% Discount</translation>
    </message>
    <message>
        <source>Métodos de Expedição</source>
        <translation>Shipping Methods</translation>
    </message>
    <message>
        <source>Mét.Expedição</source>
        <translation>Shipping Method</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um país da tabela de Países: escreva a designação ou a sigla de um país, ou prima &lt;Insert&gt; para o escolher.</source>
        <translation>&quot;%1&quot; is not a country of the Countries table: type a country&apos;s name or code, or press &lt;Insert&gt; to choose it.</translation>
    </message>
</context>
<context>
    <name>rz::commercial::AuditListScreen</name>
    <message>
        <source>do Cliente Nº : </source>
        <translation>from Customer No. : </translation>
    </message>
    <message>
        <source>do Fornecedor Nº : </source>
        <translation>from Supplier No. : </translation>
    </message>
    <message>
        <source>ao Nº : </source>
        <translation>to No. : </translation>
    </message>
    <message>
        <source>Data Abertura de : </source>
        <translation>Opening Date from : </translation>
    </message>
    <message>
        <source>até : </source>
        <translation>to : </translation>
    </message>
    <message>
        <source>Data Ult.Alter. de : </source>
        <translation>Last Change from : </translation>
    </message>
    <message>
        <source>Consulta</source>
        <translation>Consultation</translation>
    </message>
    <message>
        <source>Data Abertura</source>
        <translation>Opening Date</translation>
    </message>
    <message>
        <source>Data Ult.Alter.</source>
        <translation>Last Change Date</translation>
    </message>
    <message>
        <source>Ordenação</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Numérica</source>
        <translation>Numeric</translation>
    </message>
    <message>
        <source>Alfabética</source>
        <translation>Alphabetic</translation>
    </message>
    <message>
        <source>Detalhar Alterações (Sim ?)</source>
        <translation>Detail Changes (Yes ?)</translation>
    </message>
    <message>
        <source>Abertura de Clientes</source>
        <translation>Customers Opened</translation>
    </message>
    <message>
        <source>Abertura de Fornecedores</source>
        <translation>Suppliers Opened</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Short name</translation>
    </message>
    <message>
        <source>Utilizador</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Alteração de Clientes</source>
        <translation>Customers Altered</translation>
    </message>
    <message>
        <source>Alteração de Fornecedores</source>
        <translation>Suppliers Altered</translation>
    </message>
    <message>
        <source>Alteração</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Data/Hora</source>
        <translation>Date/Time</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Valor Anterior</source>
        <translation>Old Value</translation>
    </message>
    <message>
        <source>Novo Valor</source>
        <translation>New Value</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Seleccione a sua listagem</source>
        <translation>Select your listing</translation>
    </message>
    <message>
        <source>Cliente Inválido ...</source>
        <translation>Invalid Customer ...</translation>
    </message>
    <message>
        <source>Fornecedor Inválido ...</source>
        <translation>Invalid Supplier ...</translation>
    </message>
    <message>
        <source>Limite de Clientes Inválido ...</source>
        <translation>Invalid Customer Range ...</translation>
    </message>
    <message>
        <source>Limite de FORNECEDORES Inválido ...</source>
        <translation>Invalid SUPPLIER Range ...</translation>
    </message>
    <message>
        <source>Limite de Datas de Abertura Inválidas ...</source>
        <translation>Invalid Opening Date Range ...</translation>
    </message>
    <message>
        <source>Limite de Datas de Última Alteração Inválidas ...</source>
        <translation>Invalid Last Change Date Range ...</translation>
    </message>
    <message>
        <source>Análise de Abertura de Clientes</source>
        <translation>Customers Opened Analysis</translation>
    </message>
    <message>
        <source>Análise de Abertura de Fornecedores</source>
        <translation>Suppliers Opened Analysis</translation>
    </message>
    <message>
        <source>Análise de Alteração de Clientes</source>
        <translation>Customers Altered Analysis</translation>
    </message>
    <message>
        <source>Análise de Alteração de Fornecedores</source>
        <translation>Suppliers Altered Analysis</translation>
    </message>
    <message>
        <source>Busca Alfabética</source>
        <translation>Search by Name</translation>
    </message>
    <message>
        <source>Busca Numérica</source>
        <translation>Search by Number</translation>
    </message>
</context>
<context>
    <name>rz::commercial::CommercialParametersScreen</name>
    <message>
        <source>Módulos</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Stocks Prod. Acabados ?</source>
        <translation>Finished Goods Stock ?</translation>
    </message>
    <message>
        <source>Módulo de C/Correntes</source>
        <translation>Current Accounts Module</translation>
    </message>
    <message>
        <source>Módulo de Bancos</source>
        <translation>Banks Module</translation>
    </message>
    <message>
        <source>Stocks de Produtos</source>
        <translation>Product Stocks</translation>
    </message>
    <message>
        <source>Agrupar Guias de Remessa?</source>
        <translation>Group Delivery Notes?</translation>
    </message>
    <message>
        <source>Logs de Utilização ? </source>
        <translation>Usage Logs ? </translation>
    </message>
    <message>
        <source>Geração de Ficheiro p/ Cliente ? </source>
        <translation>File for Customer ? </translation>
    </message>
    <message>
        <source>Ligação a Stocks</source>
        <translation>Stock Link</translation>
    </message>
    <message>
        <source>Facturação :</source>
        <translation>Invoicing :</translation>
    </message>
    <message>
        <source>N/ de Crédito :</source>
        <translation>Credit Notes :</translation>
    </message>
    <message>
        <source>V. Dinheiro :</source>
        <translation>Cash Sales :</translation>
    </message>
    <message>
        <source>Guias Remessa :</source>
        <translation>Delivery Notes :</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Nº de Decimais (QTD) :</source>
        <translation>Quantity Decimals :</translation>
    </message>
    <message>
        <source>Decimais (Preço €) :</source>
        <translation>Price Decimals (€) :</translation>
    </message>
    <message>
        <source>Nº Linhas por Factura</source>
        <translation>Lines per Invoice</translation>
    </message>
    <message>
        <source>(%) Retenção I.R.S. :</source>
        <translation>(%) Income Tax Withholding :</translation>
    </message>
    <message>
        <source>Lucro Bruto :</source>
        <translation>Gross Profit :</translation>
    </message>
    <message>
        <source>1, Custo Padrão ; 2, Preço Médio Custo ; 3, Preço Últ. Entrada</source>
        <translation>1, Standard Cost ; 2, Average Cost ; 3, Last Purchase Price</translation>
    </message>
    <message>
        <source>Opções de Avisos (Log) em Documentos</source>
        <translation>Log Options in Documents</translation>
    </message>
    <message>
        <source>Alteração de Descto ?</source>
        <translation>Discount Change ?</translation>
    </message>
    <message>
        <source>Alteração de Cond.Pag. ?</source>
        <translation>Payment Cond. Change ?</translation>
    </message>
    <message>
        <source>Alteração de Preços ?</source>
        <translation>Price Change ?</translation>
    </message>
    <message>
        <source>Eliminação de Docum(s) ?</source>
        <translation>Document Deletion ?</translation>
    </message>
    <message>
        <source>Eliminação de Artigos ?</source>
        <translation>Article Deletion ?</translation>
    </message>
    <message>
        <source>Opções de Avisos (Log) em  Clientes</source>
        <translation>Log Options in  Customers</translation>
    </message>
    <message>
        <source>Eliminação de Cliente ?</source>
        <translation>Customer Deletion ?</translation>
    </message>
    <message>
        <source>Tabelas de Classificação</source>
        <translation>Classification Tables</translation>
    </message>
    <message>
        <source>Tabela de Classificação (Clientes)</source>
        <translation>Classification Table (Customers)</translation>
    </message>
    <message>
        <source>Tabela de Classificação (Fornecedores)</source>
        <translation>Classification Table (Suppliers)</translation>
    </message>
    <message>
        <source>Tabela de Classificação (Artigos)</source>
        <translation>Classification Table (Articles)</translation>
    </message>
    <message>
        <source>Localização de Arquivos</source>
        <translation>File Locations</translation>
    </message>
    <message>
        <source>Fotografias de Artigos :</source>
        <translation>Article Pictures :</translation>
    </message>
    <message>
        <source>Extensão</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Informações de  Clientes :</source>
        <translation>Customer  Information :</translation>
    </message>
    <message>
        <source>Informações de  Fornecedores :</source>
        <translation>Supplier  Information :</translation>
    </message>
    <message>
        <source>Informações de  Artigos :</source>
        <translation>Article  Information :</translation>
    </message>
    <message>
        <source>Arquivo de Documentos :</source>
        <translation>Document Archive :</translation>
    </message>
    <message>
        <source>Guias de Remessa</source>
        <translation>Delivery Notes</translation>
    </message>
    <message>
        <source>Guias de Transporte</source>
        <translation>Transport Notes</translation>
    </message>
    <message>
        <source>Facturas</source>
        <translation>Invoices</translation>
    </message>
    <message>
        <source>Vendas a Dinheiro</source>
        <translation>Cash Sales</translation>
    </message>
    <message>
        <source>N/ Crédito</source>
        <translation>Credit Notes</translation>
    </message>
    <message>
        <source>N/Débito e Crédito (c/ afectação Vendas)</source>
        <translation>Debit and Credit Notes (affecting Sales)</translation>
    </message>
    <message>
        <source>N/ Débito e Crédito (sem afectação de vendas)</source>
        <translation>Debit and Credit Notes (not affecting sales)</translation>
    </message>
    <message>
        <source>N/ Débito/Crédito Fornecedores (c/ afectação de Compras)</source>
        <translation>Supplier Debit/Credit Notes (affecting Purchases)</translation>
    </message>
    <message>
        <source>Via, c/ Visual. Preço</source>
        <translation>Copy showing Prices</translation>
    </message>
    <message>
        <source>Observações  Facturas N.Crédito V.Dinheiro</source>
        <translation>Notes  Invoices Credit Notes Cash Sales</translation>
    </message>
    <message>
        <source>Observações  Guias de Remessa</source>
        <translation>Notes  Delivery Notes</translation>
    </message>
    <message>
        <source>Observações  Guias de Transporte</source>
        <translation>Notes  Transport Notes</translation>
    </message>
    <message>
        <source>Cabeçalho Identificação da Empresa</source>
        <translation>Company Letterhead</translation>
    </message>
    <message>
        <source>Negrito?</source>
        <translation>Bold?</translation>
    </message>
    <message>
        <source>Gestão Comercial, Parâmetros Gerais</source>
        <translation>Commercial Management, General Parameters</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Vias por Documento</source>
        <translation>Copies per Document</translation>
    </message>
    <message>
        <source>Observações em Documentos</source>
        <translation>Notes on Documents</translation>
    </message>
    <message>
        <source>Identificação Empresa (Documentos)</source>
        <translation>Company Identification (Documents)</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Parâmetros Gerais Inexistentes ...</source>
        <translation>General Parameters Missing ...</translation>
    </message>
    <message>
        <source>Tem de escolher de [1..3]</source>
        <translation>You must choose from [1..3]</translation>
    </message>
    <message>
        <source>Dias p/ Lanç. Avisos em C/Corrente :</source>
        <translation>Days to Post Notices to the Account :</translation>
    </message>
    <message>
        <source>N/Débito e N/Crédito: dias após a emissão em que o aviso é lançado e pode ser alterado na conta corrente do cliente (0: os avisos não são lançados)</source>
        <translation>Debit and credit notices: days after issue in which the notice is posted to, and may be changed in, the customer's current account (0: notices are not posted)</translation>
    </message>
</context>
</TS>
