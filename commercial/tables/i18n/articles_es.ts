<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES">
<context>
    <name>ArticleTables</name>
    <message>
        <source>Famílias de Artigos</source>
        <translation>Familias de Artículos</translation>
    </message>
    <message>
        <source>Família : </source>
        <translation>Familia : </translation>
    </message>
    <message>
        <source>Família já foi aberta ... &lt;Enter&gt;</source>
        <translation>La familia ya existe ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Familia</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Sub-Famílias de Artigos</source>
        <translation>Subfamilias de Artículos</translation>
    </message>
    <message>
        <source>Família Inexistente ... &lt;Enter&gt;</source>
        <translation>Familia inexistente ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Sub-Família : </source>
        <translation>Subfamilia : </translation>
    </message>
    <message>
        <source>Sub-Familia já foi aberta ... &lt;Enter&gt;</source>
        <translation>La subfamilia ya existe ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Sub-Familia</source>
        <translation>Subfamilia</translation>
    </message>
    <message>
        <source>FAMÍLIA</source>
        <translation>FAMILIA</translation>
    </message>
    <message>
        <source>FAMÍLIAS</source>
        <translation>FAMILIAS</translation>
    </message>
    <message>
        <source>% DE DESCONTO INVÁLIDA ...</source>
        <translation>% DE DESCUENTO NO VÁLIDO ...</translation>
    </message>
    <message>
        <source>Percentagem Inválida ... (0 a 100)</source>
        <translation>Porcentaje no válido ... (0 a 100)</translation>
    </message>
    <message>
        <source>Descontos de Mercadorias</source>
        <translation>Descuentos de Mercancías</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>% DESC.01</source>
        <translation>% DESC.01</translation>
    </message>
    <message>
        <source>% DESC.02</source>
        <translation>% DESC.02</translation>
    </message>
    <message>
        <source>% DESC.03</source>
        <translation>% DESC.03</translation>
    </message>
    <message>
        <source>% DESC.04</source>
        <translation>% DESC.04</translation>
    </message>
    <message>
        <source>Descritivo</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Descontos de Mercadoria</source>
        <translation>Descuentos de Mercancía</translation>
    </message>
    <message>
        <source>DIGITE DE [1] a [999]</source>
        <translation>DIGITE DE [1] a [999]</translation>
    </message>
    <message>
        <source>CÓDIGO DE DESCONTO JÁ EXISTE ... &lt;ENTER&gt;</source>
        <translation>EL CÓDIGO DE DESCUENTO YA EXISTE ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Descrição :</source>
        <translation>Descripción :</translation>
    </message>
    <message>
        <source>DESIGNAÇÃO INVÁLIDA</source>
        <translation>DESIGNACIÓN NO VÁLIDA</translation>
    </message>
    <message>
        <source>% Desconto :</source>
        <translation>% Descuento :</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Descto - 1</source>
        <translation>Dto - 1</translation>
    </message>
    <message>
        <source>Descto - 2</source>
        <translation>Dto - 2</translation>
    </message>
    <message>
        <source>Descto - 3</source>
        <translation>Dto - 3</translation>
    </message>
    <message>
        <source>Descto - 4</source>
        <translation>Dto - 4</translation>
    </message>
    <message>
        <source>Desconto Combinado : %1 %</source>
        <translation>Descuento Combinado : %1 %</translation>
    </message>
    <message>
        <source>Viaturas</source>
        <translation>Vehículos</translation>
    </message>
    <message>
        <source>Matrícula</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Condutores do Veículo</source>
        <translation>Conductores del Vehículo</translation>
    </message>
    <message>
        <source>Tabela de Viaturas</source>
        <translation>Tabla de Vehículos</translation>
    </message>
    <message>
        <source>Matrícula : </source>
        <translation>Matrícula : </translation>
    </message>
    <message>
        <source>Viatura já Existe ... &lt;ENTER&gt;</source>
        <translation>El vehículo ya existe ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Marca : </source>
        <translation>Marca : </translation>
    </message>
    <message>
        <source>Modelo : </source>
        <translation>Modelo : </translation>
    </message>
    <message>
        <source>Condutores 1,2,3 : </source>
        <translation>Conductores 1,2,3 : </translation>
    </message>
    <message>
        <source>Tara : </source>
        <translation>Tara : </translation>
    </message>
    <message>
        <source>Peso Bruto : </source>
        <translation>Peso Bruto : </translation>
    </message>
    <message>
        <source>Locais de Carga</source>
        <translation>Lugares de Carga</translation>
    </message>
    <message>
        <source>Código :</source>
        <translation>Código :</translation>
    </message>
    <message>
        <source>DIGITE DE [1] a [99999]</source>
        <translation>DIGITE DE [1] a [99999]</translation>
    </message>
    <message>
        <source>REGISTO JÁ FOI ABERTO ... &lt;ENTER&gt;</source>
        <translation>EL REGISTRO YA HA SIDO ABIERTO ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Designação :</source>
        <translation>Designación :</translation>
    </message>
    <message>
        <source>Morada  :</source>
        <translation>Dirección  :</translation>
    </message>
    <message>
        <source>Código Postal :</source>
        <translation>Código Postal :</translation>
    </message>
    <message>
        <source>Telefone :</source>
        <translation>Teléfono :</translation>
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
        <translation>Lugar de Entrega</translation>
    </message>
    <message>
        <source>Telefone - 1</source>
        <translation>Teléfono - 1</translation>
    </message>
    <message>
        <source>Locais de Entrega (Clientes)</source>
        <translation>Lugares de Entrega (Clientes)</translation>
    </message>
    <message>
        <source>Código : </source>
        <translation>Código :</translation>
    </message>
    <message>
        <source>Código Inválido INVÁLIDO... DIGITE DE [1] a [9999]</source>
        <translation>Código NO VÁLIDO... DIGITE DE [1] a [9999]</translation>
    </message>
    <message>
        <source>LOCAL DE DESCARGA JÁ FOI ABERTO ... &lt;ENTER&gt;</source>
        <translation>EL LUGAR DE DESCARGA YA EXISTE ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Ident.Empresa : </source>
        <translation>Ident.Empresa : </translation>
    </message>
    <message>
        <source>Morada : </source>
        <translation>Dirección : </translation>
    </message>
    <message>
        <source>Código Postal : </source>
        <translation>Código postal : </translation>
    </message>
    <message>
        <source>Telefone : </source>
        <translation>Teléfono : </translation>
    </message>
    <message>
        <source>Fax : </source>
        <translation>Fax : </translation>
    </message>
    <message>
        <source>EMail : </source>
        <translation>EMail : </translation>
    </message>
    <message>
        <source>Contacto : </source>
        <translation>Contacto : </translation>
    </message>
    <message>
        <source>Cliente Nº</source>
        <translation>Cliente Nº</translation>
    </message>
    <message>
        <source>Cód.Morada</source>
        <translation>Cód.Dirección</translation>
    </message>
    <message>
        <source>Identificação da Empresa</source>
        <translation>Identificación de la compañía</translation>
    </message>
    <message>
        <source>Click 2 x para  escolher cliente</source>
        <translation>Doble clic para elegir cliente</translation>
    </message>
    <message>
        <source>Identificação do Cliente :</source>
        <translation>Identificación del Cliente :</translation>
    </message>
    <message>
        <source>Click 2 x para Local de Entrega</source>
        <translation>Doble clic para los lugares de entrega</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Cliente Inválido INVÁLIDO... DIGITE DE [1] a [99999999]</source>
        <translation>Cliente NO VÁLIDO... DIGITE DE [1] a [99999999]</translation>
    </message>
    <message>
        <source>Tecla &lt;Insert&gt; Procurar Tabela</source>
        <translation>Tecla &lt;Insert&gt; Buscar en la Tabla</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>COD.POSTAL</source>
        <translation>COD.POSTAL</translation>
    </message>
    <message>
        <source>LOCALIDADE</source>
        <translation>LOCALIDAD</translation>
    </message>
    <message>
        <source>Cód.Postais</source>
        <translation>Cód.Postales</translation>
    </message>
    <message>
        <source>Tabela de Customização</source>
        <translation>Tabla de Personalización</translation>
    </message>
    <message>
        <source>Inserir Morada</source>
        <translation>Insertar Dirección</translation>
    </message>
</context>
<context>
    <name>Articles</name>
    <message>
        <source>Família Inexistente ... &lt;Enter&gt;</source>
        <translation>Familia inexistente ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Crie as famílias em Gest.Comercial: Tabelas &gt; Tabelas para Artigos &gt; Famílias.</source>
        <translation>Cree las familias en Gest.Comercial: Tabelas &gt; Tabelas para Artigos &gt; Famílias (Tablas &gt; Tablas de Artículos &gt; Familias).</translation>
    </message>
    <message>
        <source>Sub-Família Inexistente ... &lt;Enter&gt;</source>
        <translation>Subfamilia inexistente ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Código de I.V.A. Inexistente ... &lt;Enter&gt;</source>
        <translation>Código de IVA inexistente ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Insira a Designação do Artigo ...</source>
        <translation>Introduzca la designación del artículo ...</translation>
    </message>
    <message>
        <source>Designação : %1 / 60</source>
        <translation>Designación : %1 / 60</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Mercadoria</source>
        <translation>Mercancía</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Mat.Prima</source>
        <translation>Mat.Prima</translation>
    </message>
    <message>
        <source>Mat. Subsid.</source>
        <translation>Mat. Subsid.</translation>
    </message>
    <message>
        <source>Mat.Diversos</source>
        <translation>Mat.Diversos</translation>
    </message>
    <message>
        <source>Artigo %1 c/ : %2 Registos em Stock, não pode ser eliminado !!</source>
        <translation>Artículo %1 c/ : %2 Registros en Stock, no puede eliminarse !!</translation>
    </message>
    <message>
        <source>Artigo %1 c/ : %2 Registos de Facturação, não pode ser eliminado !!</source>
        <translation>Artículo %1 c/ : %2 Registros de Facturación, no puede eliminarse !!</translation>
    </message>
    <message>
        <source>Ainda não indicou a Localização do Arquivo ...</source>
        <translation>Aún no indicó la Ubicación del Archivo ...</translation>
    </message>
    <message>
        <source>Ficheiro : %1, Não foi encontrado</source>
        <translation>Fichero : %1, No se encontró</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1</source>
        <translation>No se ha podido crear la carpeta %1</translation>
    </message>
    <message>
        <source>Não foi possível copiar %1 para %2</source>
        <translation>No se pudo copiar %1 a %2</translation>
    </message>
    <message>
        <source>Desconto [%1] sem quantidade associada ...</source>
        <translation>Descuento [%1] sin cantidad asociada ...</translation>
    </message>
    <message>
        <source>Bonificação [%1] sem quantidade associada ...</source>
        <translation>Bonificación [%1] sin cantidad asociada ...</translation>
    </message>
    <message>
        <source>Quantidade [%1] sem bonificação/desconto associados ...</source>
        <translation>Cantidad [%1] sin bonificación/descuento asociados ...</translation>
    </message>
    <message>
        <source>sub-famílias</source>
        <translation>subfamilias</translation>
    </message>
    <message>
        <source>Valor Inválido ... (não pode ser negativo)</source>
        <translation>Valor no válido ... (no puede ser negativo)</translation>
    </message>
    <message>
        <source>Abertura de Artigos</source>
        <translation>Apertura de Artículos</translation>
    </message>
    <message>
        <source>Artigo Nº : </source>
        <translation>Artículo Nº : </translation>
    </message>
    <message>
        <source>Artigo Inválido ... &lt;Enter&gt;</source>
        <translation>Artículo No Válido ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Artigo Já foi Aberto ... &lt;Enter&gt;</source>
        <translation>El Artículo ya existe ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>o Nº de dígitos do Código não pode ultrapassar os 16</source>
        <translation>el Código no puede superar los 16 caracteres</translation>
    </message>
    <message>
        <source>Designação : </source>
        <translation>Designación : </translation>
    </message>
    <message>
        <source>Código Barras :</source>
        <translation>Código Barras :</translation>
    </message>
    <message>
        <source>Tipo Artigo : </source>
        <translation>Tipo Artículo : </translation>
    </message>
    <message>
        <source>Digite, (1,2,3,6,8,9) para Tipo de Artigo ...</source>
        <translation>Digite (1,2,3,6,8,9) para Tipo de Artículo ...</translation>
    </message>
    <message>
        <source>Unid.Venda : </source>
        <translation>Unid.Venta : </translation>
    </message>
    <message>
        <source>Família :</source>
        <translation>Familia :</translation>
    </message>
    <message>
        <source>Sub-Família :</source>
        <translation>Subfamilia :</translation>
    </message>
    <message>
        <source>Classificação : </source>
        <translation>Clasificación : </translation>
    </message>
    <message>
        <source> - Selecção inválida !!!</source>
        <translation> - Selección no válida !!!</translation>
    </message>
    <message>
        <source>I.V.A. : </source>
        <translation>I.V.A. : </translation>
    </message>
    <message>
        <source>Preço 1 : </source>
        <translation>Precio 1 : </translation>
    </message>
    <message>
        <source>Preço 2 : </source>
        <translation>Precio 2 : </translation>
    </message>
    <message>
        <source>Preço 3 : </source>
        <translation>Precio 3 : </translation>
    </message>
    <message>
        <source>Preço 4 : </source>
        <translation>Precio 4 : </translation>
    </message>
    <message>
        <source>Preço 1 c/IVA : </source>
        <translation>Precio 1 c/IVA : </translation>
    </message>
    <message>
        <source>Preço 2 c/IVA : </source>
        <translation>Precio 2 c/IVA : </translation>
    </message>
    <message>
        <source>Preço 3 c/IVA : </source>
        <translation>Precio 3 c/IVA : </translation>
    </message>
    <message>
        <source>Preço 4 c/IVA : </source>
        <translation>Precio 4 c/IVA : </translation>
    </message>
    <message>
        <source>Unid.Compra : </source>
        <translation>Unid.Compra : </translation>
    </message>
    <message>
        <source>Factor Conv. : </source>
        <translation>Factor Conv. : </translation>
    </message>
    <message>
        <source>Unid.Covers. : </source>
        <translation>Unid.Conv. : </translation>
    </message>
    <message>
        <source>Custo Padrão : </source>
        <translation>Coste Estándar : </translation>
    </message>
    <message>
        <source>Pto Encomenda : </source>
        <translation>Pto Pedido : </translation>
    </message>
    <message>
        <source>Stock Mínimo : </source>
        <translation>Stock Mínimo : </translation>
    </message>
    <message>
        <source>Stock Máximo : </source>
        <translation>Stock Máximo : </translation>
    </message>
    <message>
        <source>Artigo Nº</source>
        <translation>Artículo Nº</translation>
    </message>
    <message>
        <source>T.A.</source>
        <translation>T.A.</translation>
    </message>
    <message>
        <source>Fic.Tec.?</source>
        <translation>Fic.Téc.?</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Designación</translation>
    </message>
    <message>
        <source>Fornecedores</source>
        <translation>Proveedores</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Preço</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Vos.Ref.</source>
        <translation>Su Ref.</translation>
    </message>
    <message>
        <source>Fotografia</source>
        <translation>Fotografía</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Localizar Fotografia</source>
        <translation>Buscar Fotografía</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Eliminar Foto</source>
        <translation>Eliminar Foto</translation>
    </message>
    <message>
        <source>Anexação de Documentos</source>
        <translation>Documentos Adjuntos</translation>
    </message>
    <message>
        <source>Forns</source>
        <translation>Provs</translation>
    </message>
    <message>
        <source>Fr.Desc.</source>
        <translation>Pr.Desc.</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Exportar para Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>I.V.A.</source>
        <translation>I.V.A.</translation>
    </message>
    <message>
        <source>Sub-Famílias</source>
        <translation>Subfamilias</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Parâmetros Gerais Inexistentes</source>
        <translation>Parámetros Generales Inexistentes</translation>
    </message>
    <message>
        <source>%1 Artigos</source>
        <translation>%1 Artículos</translation>
    </message>
    <message>
        <source>Custo Médio : %1    Último Preço Compra : %2</source>
        <translation>Coste Medio : %1    Último Precio Compra : %2</translation>
    </message>
    <message>
        <source>Não pode eliminar artigos !!!</source>
        <translation>No puede eliminar artículos !!!</translation>
    </message>
    <message>
        <source>Eliminação !!! Confirma ?</source>
        <translation>Apagar !!! Confirma ?</translation>
    </message>
    <message>
        <source>%1 condições de fornecimento</source>
        <translation>%1 condiciones de suministro</translation>
    </message>
    <message>
        <source>%1 documentos arquivados</source>
        <translation>%1 documentos archivados</translation>
    </message>
    <message>
        <source>a fotografia</source>
        <translation>la fotografía</translation>
    </message>
    <message>
        <source>O artigo %1 é eliminado com: %2.</source>
        <translation>El artículo %1 se elimina con: %2.</translation>
    </message>
    <message>
        <source>Esta Fotografia já existe !!! Deseja Continuar ?</source>
        <translation>Esta Fotografía ya existe !!! ¿Desea Continuar?</translation>
    </message>
    <message>
        <source>Eliminação de Fotografia !!! Confirma ?</source>
        <translation>Eliminación de Fotografía !!! ¿Confirma?</translation>
    </message>
    <message>
        <source>Tabela de Artigos</source>
        <translation>Tabla de Artículos</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Sub-Família</source>
        <translation>Subfamilia</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Taxa</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>Cond. Pagamento : %1</source>
        <translation>Cond. Pago : %1</translation>
    </message>
    <message>
        <source>Condições de Fornecimento</source>
        <translation>Condiciones de Suministro</translation>
    </message>
    <message>
        <source>Forn. Nº : </source>
        <translation>Prov. Nº : </translation>
    </message>
    <message>
        <source>Fornecedor Inexistente ... &lt;Enter&gt;</source>
        <translation>Proveedor inexistente ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>FORNECEDOR JÁ FOI ABERTO ... &lt;ENTER&gt;</source>
        <translation>EL PROVEEDOR YA EXISTE ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Insira a Designação do Fornecedor para este Artigo ...</source>
        <translation>Introduzca la Designación del Proveedor para este Artículo ...</translation>
    </message>
    <message>
        <source>Preço  : </source>
        <translation>Precio  : </translation>
    </message>
    <message>
        <source>Prazo Entrega : </source>
        <translation>Plazo Entrega : </translation>
    </message>
    <message>
        <source>Referência Forn. : </source>
        <translation>Referencia Prov. : </translation>
    </message>
    <message>
        <source>% Desconto Fixo : </source>
        <translation>% Descuento Fijo : </translation>
    </message>
    <message>
        <source>Qtds. 1 : </source>
        <translation>Ctds. 1 : </translation>
    </message>
    <message>
        <source>Qtds. 2 : </source>
        <translation>Ctds. 2 : </translation>
    </message>
    <message>
        <source>Qtds. 3 : </source>
        <translation>Ctds. 3 : </translation>
    </message>
    <message>
        <source>Qtds. 4 : </source>
        <translation>Ctds. 4 : </translation>
    </message>
    <message>
        <source>Qtds. 5 : </source>
        <translation>Ctds. 5 : </translation>
    </message>
    <message>
        <source>Qtds. 6 : </source>
        <translation>Ctds. 6 : </translation>
    </message>
    <message>
        <source>% Descto. : </source>
        <translation>% Dto. : </translation>
    </message>
    <message>
        <source>Qtd.Oferta : </source>
        <translation>Ctd.Oferta : </translation>
    </message>
    <message>
        <source>Valor Enc. 1 : </source>
        <translation>Valor Ped. 1 : </translation>
    </message>
    <message>
        <source>Valor Enc. 2 : </source>
        <translation>Valor Ped. 2 : </translation>
    </message>
    <message>
        <source>Valor Descto. : </source>
        <translation>Valor Dto. : </translation>
    </message>
    <message>
        <source>Forn. Nº</source>
        <translation>Prov. Nº</translation>
    </message>
    <message>
        <source>Nome do Fornecedor</source>
        <translation>Nombre del Proveedor</translation>
    </message>
    <message>
        <source>V/ Referência</source>
        <translation>Su Referencia</translation>
    </message>
    <message>
        <source>Actualização de Descontos e Bonificações</source>
        <translation>Actualización de Descuentos y Bonificaciones</translation>
    </message>
    <message>
        <source>Do Artigo : </source>
        <translation>Del Artículo : </translation>
    </message>
    <message>
        <source>ao Artigo : </source>
        <translation>al Artículo : </translation>
    </message>
    <message>
        <source>Qtds.</source>
        <translation>Ctds.</translation>
    </message>
    <message>
        <source>% Descto.</source>
        <translation>% Dto.</translation>
    </message>
    <message>
        <source>Qtd.Oferta</source>
        <translation>Ctd.Oferta</translation>
    </message>
    <message>
        <source>Valor Enc.</source>
        <translation>Valor Ped.</translation>
    </message>
    <message>
        <source>Valor Descto.</source>
        <translation>Valor Dto.</translation>
    </message>
    <message>
        <source>&amp;Processar</source>
        <translation>&amp;Procesar</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Limite de Artigos Inválido ...</source>
        <translation>Límite de Artículos No Válido ...</translation>
    </message>
    <message>
        <source>Busca Alfabética</source>
        <translation>Búsqueda Alfabética</translation>
    </message>
    <message>
        <source>Busca Numérica</source>
        <translation>Búsqueda Numérica</translation>
    </message>
    <message>
        <source>Digite o Nº do Fornecedor ...</source>
        <translation>Digite el Nº del Proveedor ...</translation>
    </message>
    <message>
        <source>Não existem artigos para este fornecedor ....</source>
        <translation>No existen artículos para este proveedor ....</translation>
    </message>
    <message>
        <source>Actualização do Artigos Seleccionados !!! Confirma ?</source>
        <translation>Actualización de los Artículos Seleccionados !!! ¿Confirma?</translation>
    </message>
    <message>
        <source>%1 condições de fornecimento actualizadas.</source>
        <translation>%1 condiciones de suministro actualizadas.</translation>
    </message>
    <message>
        <source>Procura Numérica</source>
        <translation>Búsqueda Numérica</translation>
    </message>
    <message>
        <source>Código Nº</source>
        <translation>Código Nº</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Búsqueda Alfabética</translation>
    </message>
    <message>
        <source>Eliminar Artigo</source>
        <translation>Eliminar Artículo</translation>
    </message>
    <message>
        <source>Busca por Fornecedor</source>
        <translation>Búsqueda por Proveedor</translation>
    </message>
    <message>
        <source>Artigo</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Pr.Custo</source>
        <translation>Pr.Coste</translation>
    </message>
    <message>
        <source>P.V.P.</source>
        <translation>P.V.P.</translation>
    </message>
    <message>
        <source>Nome </source>
        <translation>Nombre </translation>
    </message>
    <message>
        <source>CÓDIGO</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NOMBRE</translation>
    </message>
</context>
<context>
    <name>CommercialUse</name>
    <message>
        <source>artigos</source>
        <translation>artículos</translation>
    </message>
</context>
<context>
    <name>SmallTables</name>
    <message>
        <source>Texto com mais de %1 caracteres ...</source>
        <translation>Texto con más de %1 caracteres ...</translation>
    </message>
    <message>
        <source>Eliminação !!! Confirma ?</source>
        <translation>Apagar !!! Confirma ?</translation>
    </message>
    <message>
        <source>ELIMINAÇÃO !!! Confirma ?</source>
        <translation>APAGAR !!! Confirma ?</translation>
    </message>
</context>
</TS>