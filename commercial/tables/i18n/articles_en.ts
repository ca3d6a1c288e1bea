<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_GB">
<context>
    <name>ArticleTables</name>
    <message>
        <source>Famílias de Artigos</source>
        <translation>Article Families</translation>
    </message>
    <message>
        <source>Família : </source>
        <translation>Family : </translation>
    </message>
    <message>
        <source>Família já foi aberta ... &lt;Enter&gt;</source>
        <translation>Family already exists ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Familia</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Sub-Famílias de Artigos</source>
        <translation>Article Sub-Families</translation>
    </message>
    <message>
        <source>Família Inexistente ... &lt;Enter&gt;</source>
        <translation>Family does not exist ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Sub-Família : </source>
        <translation>Sub-Family : </translation>
    </message>
    <message>
        <source>Sub-Familia já foi aberta ... &lt;Enter&gt;</source>
        <translation>Sub-family already exists ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Sub-Familia</source>
        <translation>Sub-Family</translation>
    </message>
    <message>
        <source>FAMÍLIA</source>
        <translation>FAMILY</translation>
    </message>
    <message>
        <source>FAMÍLIAS</source>
        <translation>FAMILIES</translation>
    </message>
    <message>
        <source>% DE DESCONTO INVÁLIDA ...</source>
        <translation>INVALID DISCOUNT % ...</translation>
    </message>
    <message>
        <source>Percentagem Inválida ... (0 a 100)</source>
        <translation>Invalid percentage ... (0 to 100)</translation>
    </message>
    <message>
        <source>Descontos de Mercadorias</source>
        <translation>Merchandise Discounts</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>% DESC.01</source>
        <translation>% DISC.01</translation>
    </message>
    <message>
        <source>% DESC.02</source>
        <translation>% DISC.02</translation>
    </message>
    <message>
        <source>% DESC.03</source>
        <translation>% DISC.03</translation>
    </message>
    <message>
        <source>% DESC.04</source>
        <translation>% DISC.04</translation>
    </message>
    <message>
        <source>Descritivo</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Descontos de Mercadoria</source>
        <translation>Merchandise Discounts</translation>
    </message>
    <message>
        <source>DIGITE DE [1] a [999]</source>
        <translation>TYPE FROM [1] to [999]</translation>
    </message>
    <message>
        <source>CÓDIGO DE DESCONTO JÁ EXISTE ... &lt;ENTER&gt;</source>
        <translation>DISCOUNT CODE ALREADY EXISTS ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Descrição :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>DESIGNAÇÃO INVÁLIDA</source>
        <translation>INVALID DESCRIPTION</translation>
    </message>
    <message>
        <source>% Desconto :</source>
        <translation>% Discount :</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Descto - 1</source>
        <translation>Disc - 1</translation>
    </message>
    <message>
        <source>Descto - 2</source>
        <translation>Disc - 2</translation>
    </message>
    <message>
        <source>Descto - 3</source>
        <translation>Disc - 3</translation>
    </message>
    <message>
        <source>Descto - 4</source>
        <translation>Disc - 4</translation>
    </message>
    <message>
        <source>Desconto Combinado : %1 %</source>
        <translation>Combined Discount : %1 %</translation>
    </message>
    <message>
        <source>Viaturas</source>
        <translation>Vehicles</translation>
    </message>
    <message>
        <source>Matrícula</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Condutores do Veículo</source>
        <translation>Vehicle Drivers</translation>
    </message>
    <message>
        <source>Tabela de Viaturas</source>
        <translation>Vehicle Table</translation>
    </message>
    <message>
        <source>Matrícula : </source>
        <translation>Plate : </translation>
    </message>
    <message>
        <source>Viatura já Existe ... &lt;ENTER&gt;</source>
        <translation>Vehicle already exists ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Marca : </source>
        <translation>Make : </translation>
    </message>
    <message>
        <source>Modelo : </source>
        <translation>Model : </translation>
    </message>
    <message>
        <source>Condutores 1,2,3 : </source>
        <translation>Drivers 1,2,3 : </translation>
    </message>
    <message>
        <source>Tara : </source>
        <translation>Tare : </translation>
    </message>
    <message>
        <source>Peso Bruto : </source>
        <translation>Gross Weight : </translation>
    </message>
    <message>
        <source>Locais de Carga</source>
        <translation>Loading Places</translation>
    </message>
    <message>
        <source>Código :</source>
        <translation>Code :</translation>
    </message>
    <message>
        <source>DIGITE DE [1] a [99999]</source>
        <translation>TYPE FROM [1] to [99999]</translation>
    </message>
    <message>
        <source>REGISTO JÁ FOI ABERTO ... &lt;ENTER&gt;</source>
        <translation>RECORD ALREADY OPENED ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Designação :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Morada  :</source>
        <translation>Address  :</translation>
    </message>
    <message>
        <source>Código Postal :</source>
        <translation>Postal Code :</translation>
    </message>
    <message>
        <source>Telefone :</source>
        <translation>Telephone :</translation>
    </message>
    <message>
        <source>Fax :</source>
        <translation>Fax :</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Local de Entrega</source>
        <translation>Delivery Place</translation>
    </message>
    <message>
        <source>Telefone - 1</source>
        <translation>Telephone - 1</translation>
    </message>
    <message>
        <source>Locais de Entrega (Clientes)</source>
        <translation>Delivery Places (Customers)</translation>
    </message>
    <message>
        <source>Código : </source>
        <translation>Code : </translation>
    </message>
    <message>
        <source>Código Inválido INVÁLIDO... DIGITE DE [1] a [9999]</source>
        <translation>INVALID Code... TYPE FROM [1] to [9999]</translation>
    </message>
    <message>
        <source>LOCAL DE DESCARGA JÁ FOI ABERTO ... &lt;ENTER&gt;</source>
        <translation>DELIVERY PLACE ALREADY EXISTS ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Ident.Empresa : </source>
        <translation>Company Ident. : </translation>
    </message>
    <message>
        <source>Morada : </source>
        <translation>Address : </translation>
    </message>
    <message>
        <source>Código Postal : </source>
        <translation>Postal code : </translation>
    </message>
    <message>
        <source>Telefone : </source>
        <translation>Phone Nrº :</translation>
    </message>
    <message>
        <source>Fax : </source>
        <translation>Fax :</translation>
    </message>
    <message>
        <source>EMail : </source>
        <translation>EMail :</translation>
    </message>
    <message>
        <source>Contacto : </source>
        <translation>Contact : </translation>
    </message>
    <message>
        <source>Cliente Nº</source>
        <translation>Customer No.</translation>
    </message>
    <message>
        <source>Cód.Morada</source>
        <translation>Address Code</translation>
    </message>
    <message>
        <source>Identificação da Empresa</source>
        <translation>Identification of the Company</translation>
    </message>
    <message>
        <source>Click 2 x para  escolher cliente</source>
        <translation>Double click to choose a customer</translation>
    </message>
    <message>
        <source>Identificação do Cliente :</source>
        <translation>Customer Identification :</translation>
    </message>
    <message>
        <source>Click 2 x para Local de Entrega</source>
        <translation>Double click for the delivery places</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Cliente Inválido INVÁLIDO... DIGITE DE [1] a [99999999]</source>
        <translation>INVALID Customer... TYPE FROM [1] to [99999999]</translation>
    </message>
    <message>
        <source>Tecla &lt;Insert&gt; Procurar Tabela</source>
        <translation>&lt;Insert&gt; key: search the table</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Locate</translation>
    </message>
    <message>
        <source>COD.POSTAL</source>
        <translation>POSTAL CODE</translation>
    </message>
    <message>
        <source>LOCALIDADE</source>
        <translation>LOCALITY</translation>
    </message>
    <message>
        <source>Cód.Postais</source>
        <translation>Postal Codes</translation>
    </message>
    <message>
        <source>Tabela de Customização</source>
        <translation>Customisation Table</translation>
    </message>
    <message>
        <source>Inserir Morada</source>
        <translation>Insert Address</translation>
    </message>
</context>
<context>
    <name>Articles</name>
    <message>
        <source>Família Inexistente ... &lt;Enter&gt;</source>
        <translation>Family does not exist ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Crie as famílias em Gest.Comercial: Tabelas &gt; Tabelas para Artigos &gt; Famílias.</source>
        <translation>Create the families in Gest.Comercial: Tabelas &gt; Tabelas para Artigos &gt; Famílias (Tables &gt; Article Tables &gt; Families).</translation>
    </message>
    <message>
        <source>Sub-Família Inexistente ... &lt;Enter&gt;</source>
        <translation>Sub-family does not exist ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Código de I.V.A. Inexistente ... &lt;Enter&gt;</source>
        <translation>VAT code does not exist ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Insira a Designação do Artigo ...</source>
        <translation>Enter the article's description ...</translation>
    </message>
    <message>
        <source>Designação : %1 / 60</source>
        <translation>Description : %1 / 60</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Mercadoria</source>
        <translation>Merchandise</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Mat.Prima</source>
        <translation>Raw Material</translation>
    </message>
    <message>
        <source>Mat. Subsid.</source>
        <translation>Subsid. Material</translation>
    </message>
    <message>
        <source>Mat.Diversos</source>
        <translation>Misc. Materials</translation>
    </message>
    <message>
        <source>Artigo %1 c/ : %2 Registos em Stock, não pode ser eliminado !!</source>
        <translation>Article %1 has : %2 Stock Records, it cannot be deleted !!</translation>
    </message>
    <message>
        <source>Artigo %1 c/ : %2 Registos de Facturação, não pode ser eliminado !!</source>
        <translation>Article %1 has : %2 Invoicing Records, it cannot be deleted !!</translation>
    </message>
    <message>
        <source>Ainda não indicou a Localização do Arquivo ...</source>
        <translation>The archive location has not been set yet ...</translation>
    </message>
    <message>
        <source>Ficheiro : %1, Não foi encontrado</source>
        <translation>File : %1, was not found</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1</source>
        <translation>The folder %1 could not be created</translation>
    </message>
    <message>
        <source>Não foi possível copiar %1 para %2</source>
        <translation>Could not copy %1 to %2</translation>
    </message>
    <message>
        <source>Desconto [%1] sem quantidade associada ...</source>
        <translation>Discount [%1] without an associated quantity ...</translation>
    </message>
    <message>
        <source>Bonificação [%1] sem quantidade associada ...</source>
        <translation>Free goods [%1] without an associated quantity ...</translation>
    </message>
    <message>
        <source>Quantidade [%1] sem bonificação/desconto associados ...</source>
        <translation>Quantity [%1] without associated free goods/discount ...</translation>
    </message>
    <message>
        <source>sub-famílias</source>
        <translation>sub-families</translation>
    </message>
    <message>
        <source>Valor Inválido ... (não pode ser negativo)</source>
        <translation>Invalid value ... (cannot be negative)</translation>
    </message>
    <message>
        <source>Abertura de Artigos</source>
        <translation>Articles</translation>
    </message>
    <message>
        <source>Artigo Nº : </source>
        <translation>Article No. : </translation>
    </message>
    <message>
        <source>Artigo Inválido ... &lt;Enter&gt;</source>
        <translation>Invalid Article ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Artigo Já foi Aberto ... &lt;Enter&gt;</source>
        <translation>Article already exists ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>o Nº de dígitos do Código não pode ultrapassar os 16</source>
        <translation>the Code cannot be longer than 16 characters</translation>
    </message>
    <message>
        <source>Designação : </source>
        <translation>Designation : </translation>
    </message>
    <message>
        <source>Código Barras :</source>
        <translation>Bar Code :</translation>
    </message>
    <message>
        <source>Tipo Artigo : </source>
        <translation>Article Type : </translation>
    </message>
    <message>
        <source>Digite, (1,2,3,6,8,9) para Tipo de Artigo ...</source>
        <translation>Type (1,2,3,6,8,9) for the Article Type ...</translation>
    </message>
    <message>
        <source>Unid.Venda : </source>
        <translation>Sale Unit : </translation>
    </message>
    <message>
        <source>Família :</source>
        <translation>Family :</translation>
    </message>
    <message>
        <source>Sub-Família :</source>
        <translation>Sub-Family :</translation>
    </message>
    <message>
        <source>Classificação : </source>
        <translation>Classification : </translation>
    </message>
    <message>
        <source> - Selecção inválida !!!</source>
        <translation> - Invalid selection !!!</translation>
    </message>
    <message>
        <source>I.V.A. : </source>
        <translation>VAT : </translation>
    </message>
    <message>
        <source>Preço 1 : </source>
        <translation>Price 1 : </translation>
    </message>
    <message>
        <source>Preço 2 : </source>
        <translation>Price 2 : </translation>
    </message>
    <message>
        <source>Preço 3 : </source>
        <translation>Price 3 : </translation>
    </message>
    <message>
        <source>Preço 4 : </source>
        <translation>Price 4 : </translation>
    </message>
    <message>
        <source>Preço 1 c/IVA : </source>
        <translation>Price 1 incl. VAT : </translation>
    </message>
    <message>
        <source>Preço 2 c/IVA : </source>
        <translation>Price 2 incl. VAT : </translation>
    </message>
    <message>
        <source>Preço 3 c/IVA : </source>
        <translation>Price 3 incl. VAT : </translation>
    </message>
    <message>
        <source>Preço 4 c/IVA : </source>
        <translation>Price 4 incl. VAT : </translation>
    </message>
    <message>
        <source>Unid.Compra : </source>
        <translation>Purchase Unit : </translation>
    </message>
    <message>
        <source>Factor Conv. : </source>
        <translation>Conv. Factor : </translation>
    </message>
    <message>
        <source>Unid.Covers. : </source>
        <translation>Conv. Unit : </translation>
    </message>
    <message>
        <source>Custo Padrão : </source>
        <translation>Standard Cost : </translation>
    </message>
    <message>
        <source>Pto Encomenda : </source>
        <translation>Reorder Point : </translation>
    </message>
    <message>
        <source>Stock Mínimo : </source>
        <translation>Minimum Stock : </translation>
    </message>
    <message>
        <source>Stock Máximo : </source>
        <translation>Maximum Stock : </translation>
    </message>
    <message>
        <source>Artigo Nº</source>
        <translation>Article No.</translation>
    </message>
    <message>
        <source>T.A.</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Fic.Tec.?</source>
        <translation>Tech.Sheet?</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Fornecedores</source>
        <translation>Suppliers</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Preço</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Vos.Ref.</source>
        <translation>Your Ref.</translation>
    </message>
    <message>
        <source>Fotografia</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Locate</translation>
    </message>
    <message>
        <source>Localizar Fotografia</source>
        <translation>Find Picture</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Eliminar Foto</source>
        <translation>Delete Photo</translation>
    </message>
    <message>
        <source>Anexação de Documentos</source>
        <translation>Attached Documents</translation>
    </message>
    <message>
        <source>Forns</source>
        <translation>Suppliers</translation>
    </message>
    <message>
        <source>Fr.Desc.</source>
        <translation>Sup.Disc.</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>I.V.A.</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Sub-Famílias</source>
        <translation>Sub-Families</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Parâmetros Gerais Inexistentes</source>
        <translation>General Parameters Missing</translation>
    </message>
    <message>
        <source>%1 Artigos</source>
        <translation>%1 Articles</translation>
    </message>
    <message>
        <source>Custo Médio : %1    Último Preço Compra : %2</source>
        <translation>Average Cost : %1    Last Purchase Price : %2</translation>
    </message>
    <message>
        <source>Não pode eliminar artigos !!!</source>
        <translation>You cannot delete articles !!!</translation>
    </message>
    <message>
        <source>Eliminação !!! Confirma ?</source>
        <translation>Delete !!! Ok ?</translation>
    </message>
    <message>
        <source>%1 condições de fornecimento</source>
        <translation>%1 supply conditions</translation>
    </message>
    <message>
        <source>%1 documentos arquivados</source>
        <translation>%1 archived documents</translation>
    </message>
    <message>
        <source>a fotografia</source>
        <translation>the picture</translation>
    </message>
    <message>
        <source>O artigo %1 é eliminado com: %2.</source>
        <translation>Article %1 is deleted together with: %2.</translation>
    </message>
    <message>
        <source>Esta Fotografia já existe !!! Deseja Continuar ?</source>
        <translation>This Picture already exists !!! Continue ?</translation>
    </message>
    <message>
        <source>Eliminação de Fotografia !!! Confirma ?</source>
        <translation>Delete Picture !!! Confirm ?</translation>
    </message>
    <message>
        <source>Tabela de Artigos</source>
        <translation>Article Table</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Sub-Família</source>
        <translation>Sub-Family</translation>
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
        <source>Sigla</source>
        <translation>Short name</translation>
    </message>
    <message>
        <source>Cond. Pagamento : %1</source>
        <translation>Payment Cond. : %1</translation>
    </message>
    <message>
        <source>Condições de Fornecimento</source>
        <translation>Supply Conditions</translation>
    </message>
    <message>
        <source>Forn. Nº : </source>
        <translation>Supplier No. : </translation>
    </message>
    <message>
        <source>Fornecedor Inexistente ... &lt;Enter&gt;</source>
        <translation>Supplier does not exist ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>FORNECEDOR JÁ FOI ABERTO ... &lt;ENTER&gt;</source>
        <translation>SUPPLIER ALREADY ENTERED ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Insira a Designação do Fornecedor para este Artigo ...</source>
        <translation>Enter the Supplier's Description of this Article ...</translation>
    </message>
    <message>
        <source>Preço  : </source>
        <translation>Price  : </translation>
    </message>
    <message>
        <source>Prazo Entrega : </source>
        <translation>Delivery Time : </translation>
    </message>
    <message>
        <source>Referência Forn. : </source>
        <translation>Supplier Ref. : </translation>
    </message>
    <message>
        <source>% Desconto Fixo : </source>
        <translation>% Fixed Discount : </translation>
    </message>
    <message>
        <source>Qtds. 1 : </source>
        <translation>Qty. 1 : </translation>
    </message>
    <message>
        <source>Qtds. 2 : </source>
        <translation>Qty. 2 : </translation>
    </message>
    <message>
        <source>Qtds. 3 : </source>
        <translation>Qty. 3 : </translation>
    </message>
    <message>
        <source>Qtds. 4 : </source>
        <translation>Qty. 4 : </translation>
    </message>
    <message>
        <source>Qtds. 5 : </source>
        <translation>Qty. 5 : </translation>
    </message>
    <message>
        <source>Qtds. 6 : </source>
        <translation>Qty. 6 : </translation>
    </message>
    <message>
        <source>% Descto. : </source>
        <translation>% Disc. : </translation>
    </message>
    <message>
        <source>Qtd.Oferta : </source>
        <translation>Free Qty : </translation>
    </message>
    <message>
        <source>Valor Enc. 1 : </source>
        <translation>Order Value 1 : </translation>
    </message>
    <message>
        <source>Valor Enc. 2 : </source>
        <translation>Order Value 2 : </translation>
    </message>
    <message>
        <source>Valor Descto. : </source>
        <translation>Disc. Amount : </translation>
    </message>
    <message>
        <source>Forn. Nº</source>
        <translation>Supplier No.</translation>
    </message>
    <message>
        <source>Nome do Fornecedor</source>
        <translation>Supplier Name</translation>
    </message>
    <message>
        <source>V/ Referência</source>
        <translation>Your Reference</translation>
    </message>
    <message>
        <source>Actualização de Descontos e Bonificações</source>
        <translation>Discounts and Free Goods Update</translation>
    </message>
    <message>
        <source>Do Artigo : </source>
        <translation>From Article : </translation>
    </message>
    <message>
        <source>ao Artigo : </source>
        <translation>to Article : </translation>
    </message>
    <message>
        <source>Qtds.</source>
        <translation>Qty.</translation>
    </message>
    <message>
        <source>% Descto.</source>
        <translation>% Disc.</translation>
    </message>
    <message>
        <source>Qtd.Oferta</source>
        <translation>Free Qty</translation>
    </message>
    <message>
        <source>Valor Enc.</source>
        <translation>Order Value</translation>
    </message>
    <message>
        <source>Valor Descto.</source>
        <translation>Disc. Amount</translation>
    </message>
    <message>
        <source>&amp;Processar</source>
        <translation>&amp;Process</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Limite de Artigos Inválido ...</source>
        <translation>Invalid Article Range ...</translation>
    </message>
    <message>
        <source>Busca Alfabética</source>
        <translation>Search by Name</translation>
    </message>
    <message>
        <source>Busca Numérica</source>
        <translation>Search by Number</translation>
    </message>
    <message>
        <source>Digite o Nº do Fornecedor ...</source>
        <translation>Type the Supplier No. ...</translation>
    </message>
    <message>
        <source>Não existem artigos para este fornecedor ....</source>
        <translation>There are no articles for this supplier ....</translation>
    </message>
    <message>
        <source>Actualização do Artigos Seleccionados !!! Confirma ?</source>
        <translation>Update the Selected Articles !!! Confirm ?</translation>
    </message>
    <message>
        <source>%1 condições de fornecimento actualizadas.</source>
        <translation>%1 supply conditions updated.</translation>
    </message>
    <message>
        <source>Procura Numérica</source>
        <translation>Search by Number</translation>
    </message>
    <message>
        <source>Código Nº</source>
        <translation>Code No.</translation>
    </message>
    <message>
        <source>F</source>
        <translation>T.S.</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Search by Name</translation>
    </message>
    <message>
        <source>Eliminar Artigo</source>
        <translation>Delete Article</translation>
    </message>
    <message>
        <source>Busca por Fornecedor</source>
        <translation>Search by Supplier</translation>
    </message>
    <message>
        <source>Artigo</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Pr.Custo</source>
        <translation>Cost Pr.</translation>
    </message>
    <message>
        <source>P.V.P.</source>
        <translation>Retail Pr.</translation>
    </message>
    <message>
        <source>Nome </source>
        <translation>Name </translation>
    </message>
    <message>
        <source>CÓDIGO</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NAME</translation>
    </message>
</context>
<context>
    <name>CommercialUse</name>
    <message>
        <source>artigos</source>
        <translation>articles</translation>
    </message>
</context>
<context>
    <name>SmallTables</name>
    <message>
        <source>Texto com mais de %1 caracteres ...</source>
        <translation>Text longer than %1 characters ...</translation>
    </message>
    <message>
        <source>Eliminação !!! Confirma ?</source>
        <translation>Delete !!! Ok ?</translation>
    </message>
    <message>
        <source>ELIMINAÇÃO !!! Confirma ?</source>
        <translation>DELETE !!! Ok ?</translation>
    </message>
</context>
</TS>