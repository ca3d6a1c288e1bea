<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>CommercialArchive</name>
    <message>
        <source>Ficheiro : %1 ,não foi encontrado</source>
        <translation>Fichero : %1 ,no se ha encontrado</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta %1</source>
        <translation>No se ha podido crear la carpeta %1</translation>
    </message>
    <message>
        <source>Já existe o ficheiro %1: o documento não foi arquivado</source>
        <translation>Ya existe el fichero %1: el documento no se ha archivado</translation>
    </message>
    <message>
        <source>Não foi possível copiar %1 para %2: o documento não foi arquivado</source>
        <translation>No se ha podido copiar %1 a %2: el documento no se ha archivado</translation>
    </message>
</context>
<context>
    <name>CommercialPostal</name>
    <message>
        <source>Código Postal Inexistente ... &lt;Enter&gt;</source>
        <translation>Código Postal Inexistente ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>CommercialTables</name>
    <message>
        <source>Marítimo</source>
        <translation>Marítimo</translation>
    </message>
    <message>
        <source>Ferroviário</source>
        <translation>Ferroviario</translation>
    </message>
    <message>
        <source>Rodoviário</source>
        <translation>Por carretera</translation>
    </message>
    <message>
        <source>Aéreo</source>
        <translation>Aéreo</translation>
    </message>
    <message>
        <source>Remessas Postais</source>
        <translation>Envíos postales</translation>
    </message>
    <message>
        <source>Inst.Fixas de Transporte</source>
        <translation>Instalaciones fijas de transporte</translation>
    </message>
    <message>
        <source>Transp.p/Navegação Interior</source>
        <translation>Transporte por navegación interior</translation>
    </message>
    <message>
        <source>Propulsão própria</source>
        <translation>Propulsión propia</translation>
    </message>
    <message>
        <source>Classificação de Clientes</source>
        <translation>Clasificación de Clientes</translation>
    </message>
    <message>
        <source>Classificação de Fornecedores</source>
        <translation>Clasificación de Proveedores</translation>
    </message>
    <message>
        <source>Classificação de Artigos</source>
        <translation>Clasificación de Artículos</translation>
    </message>
</context>
<context>
    <name>CommercialUse</name>
    <message>
        <source>documentos de venda</source>
        <translation>documentos de venta</translation>
    </message>
    <message>
        <source>guias</source>
        <translation>albaranes</translation>
    </message>
    <message>
        <source>documentos de conta corrente</source>
        <translation>documentos de cuenta corriente</translation>
    </message>
    <message>
        <source>documentos de conta corrente de clientes</source>
        <translation>documentos de cuenta corriente de clientes</translation>
    </message>
    <message>
        <source>documentos de conta corrente de fornecedores</source>
        <translation>documentos de cuenta corriente de proveedores</translation>
    </message>
    <message>
        <source>recibos</source>
        <translation>recibos</translation>
    </message>
    <message>
        <source>movimentos de tesouraria</source>
        <translation>movimientos de tesorería</translation>
    </message>
    <message>
        <source>avisos de pagamento</source>
        <translation>avisos de pago</translation>
    </message>
    <message>
        <source>clientes</source>
        <translation>clientes</translation>
    </message>
    <message>
        <source>fornecedores</source>
        <translation>proveedores</translation>
    </message>
    <message>
        <source>artigos</source>
        <translation>artículos</translation>
    </message>
    <message>
        <source>Não pode ser eliminado: ainda é usado em %1.</source>
        <translation>No se puede eliminar: todavía se usa en %1.</translation>
    </message>
</context>
<context>
    <name>MasterList</name>
    <message>
        <source>Clientes</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Nº Cliente : </source>
        <translation>Nº Cliente : </translation>
    </message>
    <message>
        <source>Código de Cliente Inválido ... Digite de [1..999999999]</source>
        <translation>Código de Cliente Inválido ... Escriba de [1..999999999]</translation>
    </message>
    <message>
        <source>Cliente já foi aberto ...</source>
        <translation>El cliente ya ha sido abierto ...</translation>
    </message>
    <message>
        <source>Código Preço : </source>
        <translation>Código Precio : </translation>
    </message>
    <message>
        <source>Digite de [1...4]</source>
        <translation>Escriba de [1...4]</translation>
    </message>
    <message>
        <source>Nome : </source>
        <translation>Nombre : </translation>
    </message>
    <message>
        <source>Nome Inválido !!!</source>
        <translation>Nombre Inválido !!!</translation>
    </message>
    <message>
        <source>Sigla : </source>
        <translation>Sigla : </translation>
    </message>
    <message>
        <source>Sigla Inválida !!!</source>
        <translation>Sigla Inválida !!!</translation>
    </message>
    <message>
        <source>Morada : </source>
        <translation>Dirección : </translation>
    </message>
    <message>
        <source>Morada (2) : </source>
        <translation>Dirección (2) : </translation>
    </message>
    <message>
        <source>Classificação : </source>
        <translation>Clasificación : </translation>
    </message>
    <message>
        <source>Contacto : </source>
        <translation>Contacto : </translation>
    </message>
    <message>
        <source>Telefone : </source>
        <translation>Teléfono : </translation>
    </message>
    <message>
        <source>Telefone (2) : </source>
        <translation>Teléfono (2) : </translation>
    </message>
    <message>
        <source>Fax : </source>
        <translation>Fax : </translation>
    </message>
    <message>
        <source>Telemóvel : </source>
        <translation>Móvil : </translation>
    </message>
    <message>
        <source>E-mail : </source>
        <translation>E-mail : </translation>
    </message>
    <message>
        <source>Já existe um Cliente c/ este Nº de Contribuinte : </source>
        <translation>Ya existe un Cliente con este NIF : </translation>
    </message>
    <message>
        <source>Imp.Preço G.R. : </source>
        <translation>Imp.Precio Albarán : </translation>
    </message>
    <message>
        <source>Digite [S..N]</source>
        <translation>Escriba [S..N]</translation>
    </message>
    <message>
        <source>Isento de IVA : </source>
        <translation>Exento de IVA : </translation>
    </message>
    <message>
        <source>Nº Conta (NIB) : </source>
        <translation>Nº Cuenta (NIB) : </translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Telemóvel</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Data Abertura</source>
        <translation>Fecha Apertura</translation>
    </message>
    <message>
        <source>Mercadorias/Contas Correntes</source>
        <translation>Mercancías/Cuentas Corrientes</translation>
    </message>
    <message>
        <source>Tabela de Clientes</source>
        <translation>Tabla de Clientes</translation>
    </message>
    <message>
        <source>Abertura Códigos Postais</source>
        <translation>Apertura Códigos Postales</translation>
    </message>
    <message>
        <source>Bancos</source>
        <translation>Bancos</translation>
    </message>
    <message>
        <source>Mét.Expedição</source>
        <translation>Mét.Expedición</translation>
    </message>
    <message>
        <source>Cond.Pagamento</source>
        <translation>Cond.Pago</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Análise Abertura/Alteração de Clientes</source>
        <translation>Análisis Apertura/Modificación de Clientes</translation>
    </message>
    <message>
        <source>Fornecedores</source>
        <translation>Proveedores</translation>
    </message>
    <message>
        <source>Nº Fornecedor : </source>
        <translation>Nº Proveedor : </translation>
    </message>
    <message>
        <source>Código de Fornecedor Inválido ... Digite de [1..999999999]</source>
        <translation>Código de Proveedor Inválido ... Escriba de [1..999999999]</translation>
    </message>
    <message>
        <source>Fornecedor já foi aberto ...</source>
        <translation>El proveedor ya ha sido abierto ...</translation>
    </message>
    <message>
        <source>Já existe um Fornecedor c/ este Nº de Contribuinte : </source>
        <translation>Ya existe un Proveedor con este NIF : </translation>
    </message>
    <message>
        <source>Tabela de Fornecedores</source>
        <translation>Tabla de Proveedores</translation>
    </message>
    <message>
        <source>Análise Abertura/Alteração de Fornecedores</source>
        <translation>Análisis Apertura/Modificación de Proveedores</translation>
    </message>
    <message>
        <source>Entidades ( Tesouraria )</source>
        <translation>Entidades ( Tesorería )</translation>
    </message>
    <message>
        <source>Nº Entidade : </source>
        <translation>Nº Entidad : </translation>
    </message>
    <message>
        <source>Digite de [1...999999999]</source>
        <translation>Escriba de [1...999999999]</translation>
    </message>
    <message>
        <source>Entidade já Existe ... &lt;Enter&gt;</source>
        <translation>La Entidad ya Existe ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Já existe uma Entidade c/ este Nº de Contribuinte : </source>
        <translation>Ya existe una Entidad con este NIF : </translation>
    </message>
    <message>
        <source>Nome da Entidade</source>
        <translation>Nombre de la Entidad</translation>
    </message>
    <message>
        <source>Tabela de Entidades</source>
        <translation>Tabla de Entidades</translation>
    </message>
    <message>
        <source>Arquivo de Documentos</source>
        <translation>Archivo de Documentos</translation>
    </message>
    <message>
        <source>Assunto : </source>
        <translation>Asunto : </translation>
    </message>
    <message>
        <source>Data : </source>
        <translation>Fecha : </translation>
    </message>
    <message>
        <source>Hora : </source>
        <translation>Hora : </translation>
    </message>
    <message>
        <source>Observ : </source>
        <translation>Observ : </translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Parâmetros Gerais Inexistentes ...</source>
        <translation>Parámetros Generales Inexistentes ...</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Núm</translation>
    </message>
    <message>
        <source>Alfa</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Anexação Documentos</source>
        <translation>Documentos Anexos</translation>
    </message>
    <message>
        <source>Assunto</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Contacto</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Anexar Documento</source>
        <translation>Anexar Documento</translation>
    </message>
    <message>
        <source>Alterar Parâmetros do Documento</source>
        <translation>Modificar Datos del Documento</translation>
    </message>
    <message>
        <source>Eliminar Documento</source>
        <translation>Eliminar Documento</translation>
    </message>
    <message>
        <source>Visualizar Documento</source>
        <translation>Ver Documento</translation>
    </message>
    <message>
        <source>Sem autorização para alterar registos ...</source>
        <translation>Sin autorización para modificar registros ...</translation>
    </message>
    <message>
        <source>Procura Numérica</source>
        <translation>Búsqueda Numérica</translation>
    </message>
    <message>
        <source>Nº Contribuinte</source>
        <translation>NIF</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Búsqueda Alfabética</translation>
    </message>
    <message>
        <source>O Documento não vai ser Arquivado</source>
        <translation>El Documento no será Archivado</translation>
    </message>
    <message>
        <source>Ficheiro : %1 ,não foi encontrado</source>
        <translation>Fichero : %1 ,no se ha encontrado</translation>
    </message>
    <message>
        <source>Seleccione 1º o Ficheiro que Deseja ...</source>
        <translation>Seleccione primero el Fichero que Desea ...</translation>
    </message>
    <message>
        <source>Não foi possível abrir %1</source>
        <translation>No se ha podido abrir %1</translation>
    </message>
    <message>
        <source>Cód.Postal : </source>
        <translation>Cód.Postal : </translation>
    </message>
    <message>
        <source>Nº Contribuinte : </source>
        <translation>NIF : </translation>
    </message>
    <message>
        <source>Nº Contribuinte Inválido !!!</source>
        <translation>NIF Inválido !!!</translation>
    </message>
    <message>
        <source>Sigla NIF : </source>
        <translation>Sigla NIF : </translation>
    </message>
    <message>
        <source>Classificação Inexistente ...</source>
        <translation>Clasificación Inexistente ...</translation>
    </message>
    <message>
        <source>Cond.Pagamento : </source>
        <translation>Cond.Pago : </translation>
    </message>
    <message>
        <source>Condição de Pagamento Inexistente ...</source>
        <translation>Condición de Pago Inexistente ...</translation>
    </message>
    <message>
        <source>Banco : </source>
        <translation>Banco : </translation>
    </message>
    <message>
        <source>Banco Inexistente ...</source>
        <translation>Banco Inexistente ...</translation>
    </message>
    <message>
        <source>Mét.Expedição : </source>
        <translation>Mét.Expedición : </translation>
    </message>
    <message>
        <source>Método de Expedição Inexistente ...</source>
        <translation>Método de Expedición Inexistente ...</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Localizar Código Postal</source>
        <translation>Localizar Código Postal</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Localidade</source>
        <translation>Localidad</translation>
    </message>
    <message>
        <source>Área</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Distrito</source>
        <translation>Distrito</translation>
    </message>
    <message>
        <source>País</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Designación</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Digite um dos códigos da tabela (tecla Insert: procurar).</source>
        <translation>Digite uno de los códigos de la tabla (tecla Insert: buscar).</translation>
    </message>
    <message>
        <source>A tabela está vazia: crie as classificações em Gest.Comercial, &quot;T - Tabelas&quot;, &quot;B - Tabelas para Terceiros&quot;, &quot;B - Classificação de Fornecedores&quot; (ou no botão &quot;Classificação&quot;).</source>
        <translation>La tabla está vacía: cree las clasificaciones en el menú comercial (Gest.Comercial), &quot;T - Tabelas&quot;, &quot;B - Tabelas para Terceiros&quot;, &quot;B - Classificação de Fornecedores&quot; (clasificaciones de proveedores), o con el botón &quot;Clasificación&quot;.</translation>
    </message>
    <message>
        <source>A tabela está vazia: crie as classificações em Gest.Comercial, &quot;T - Tabelas&quot;, &quot;B - Tabelas para Terceiros&quot;, &quot;A - Classificação de Clientes&quot; (ou no botão &quot;Classificação&quot;).</source>
        <translation>La tabla está vacía: cree las clasificaciones en el menú comercial (Gest.Comercial), &quot;T - Tabelas&quot;, &quot;B - Tabelas para Terceiros&quot;, &quot;A - Classificação de Clientes&quot; (clasificaciones de clientes), o con el botón &quot;Clasificación&quot;.</translation>
    </message>
    <message>
        <source>A tabela está vazia: crie as condições em Gest.Comercial, &quot;T - Tabelas&quot;, &quot;B - Tabelas para Terceiros&quot;, &quot;C - Condições de Pagamento&quot; (ou no botão &quot;Cond.Pagamento&quot;).</source>
        <translation>La tabla está vacía: cree las condiciones en el menú comercial (Gest.Comercial), &quot;T - Tabelas&quot;, &quot;B - Tabelas para Terceiros&quot;, &quot;C - Condições de Pagamento&quot; (condiciones de pago), o con el botón &quot;Cond.Pago&quot;.</translation>
    </message>
</context>
<context>
    <name>RefTable</name>
    <message>
        <source>Eliminação !!! Confirma ?</source>
        <translation>Apagar !!! Confirma ?</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Designación</translation>
    </message>
</context>
<context>
    <name>SmallTables</name>
    <message>
        <source>Valor Inválido ...</source>
        <translation>Valor Inválido ...</translation>
    </message>
    <message>
        <source>Tabela do IVA</source>
        <translation>Tabla del IVA</translation>
    </message>
    <message>
        <source>Digite de [1...999]</source>
        <translation>Escriba de [1...999]</translation>
    </message>
    <message>
        <source>Registo já existe ... &lt;Enter&gt;</source>
        <translation>El registro existe ya ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Taxa do I.V.A. : </source>
        <translation>Tipo del I.V.A. : </translation>
    </message>
    <message>
        <source>Taxo do IVA Inválida ...</source>
        <translation>Tipo de IVA Inválido ...</translation>
    </message>
    <message>
        <source>Tipo. : </source>
        <translation>Tipo : </translation>
    </message>
    <message>
        <source>Insira o Tipo de Taxa do IVA !!!</source>
        <translation>Introduzca el Tipo de Tasa del IVA !!!</translation>
    </message>
    <message>
        <source>Mercado : </source>
        <translation>Mercado : </translation>
    </message>
    <message>
        <source>Defina o Mercado da Taxa de IVA</source>
        <translation>Defina el Mercado del Tipo de IVA</translation>
    </message>
    <message>
        <source>País : </source>
        <translation>País : </translation>
    </message>
    <message>
        <source>Insira o País de vigência do imposto !!!</source>
        <translation>Introduzca el País de vigencia del impuesto !!!</translation>
    </message>
    <message>
        <source>País de vigência do imposto Inexistente!!!</source>
        <translation>País de vigencia del impuesto Inexistente!!!</translation>
    </message>
    <message>
        <source>Data Fim : </source>
        <translation>Fecha Fin : </translation>
    </message>
    <message>
        <source>Data Inválida ... (dd/mm/aaaa)</source>
        <translation>Fecha Inválida ... (dd/mm/aaaa)</translation>
    </message>
    <message>
        <source>Preceito Legal Aplicável à  Isenção : </source>
        <translation>Precepto Legal Aplicable a la Exención : </translation>
    </message>
    <message>
        <source>Insira o Precito legal aplicável à isenção de IVA para este código</source>
        <translation>Introduzca el precepto legal aplicable a la exención de IVA para este código</translation>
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
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Merc.</source>
        <translation>Merc.</translation>
    </message>
    <message>
        <source>Preceito Legal</source>
        <translation>Precepto Legal</translation>
    </message>
    <message>
        <source>PAÍS</source>
        <translation>PAÍS</translation>
    </message>
    <message>
        <source>Eliminação !!! Confirma ?</source>
        <translation>Apagar !!! Confirma ?</translation>
    </message>
    <message>
        <source>Condições de Pagamento</source>
        <translation>Condiciones de Pago</translation>
    </message>
    <message>
        <source>CÓDIGO DE REGISTO INVÁLIDO... DIGITE DE [1] a [9999]</source>
        <translation>CÓDIGO DE REGISTRO INVÁLIDO... ESCRIBA DE [1] a [9999]</translation>
    </message>
    <message>
        <source>REGISTO JÁ FOI ABERTO ... &lt;ENTER&gt;</source>
        <translation>EL REGISTRO YA HA SIDO ABIERTO ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Tipo Liquidação :</source>
        <translation>Tipo Liquidación :</translation>
    </message>
    <message>
        <source>DIGITE [C ; L ; T ; D ; V ; M]</source>
        <translation>ESCRIBA [C ; L ; T ; D ; V ; M]</translation>
    </message>
    <message>
        <source>Nº de Dias :</source>
        <translation>Nº de Días :</translation>
    </message>
    <message>
        <source>Designação :</source>
        <translation>Designación :</translation>
    </message>
    <message>
        <source>Desconto (%) :</source>
        <translation>Descuento (%) :</translation>
    </message>
    <message>
        <source>Nº Dias</source>
        <translation>Nº Días</translation>
    </message>
    <message>
        <source>Tipo Liq.</source>
        <translation>Tipo Liq.</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Designación</translation>
    </message>
    <message>
        <source>% Descto</source>
        <translation>% Dto.</translation>
    </message>
    <message>
        <source>ELIMINAÇÃO !!! Confirma ?</source>
        <translation>APAGAR !!! Confirma ?</translation>
    </message>
    <message>
        <source>Metodos de Expedição</source>
        <translation>Métodos de Expedición</translation>
    </message>
    <message>
        <source>Mét.Expedição : </source>
        <translation>Mét.Expedición : </translation>
    </message>
    <message>
        <source>MÉT.EXPEDIÇÃO JÁ EXISTE ... &lt;ENTER&gt;</source>
        <translation>EL MÉT.EXPEDICIÓN YA EXISTE ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Texto com mais de %1 caracteres ...</source>
        <translation>Texto con más de %1 caracteres ...</translation>
    </message>
    <message>
        <source>Modo Transporte : </source>
        <translation>Modo Transporte : </translation>
    </message>
    <message>
        <source>Modo de Transporte Inválido !!!</source>
        <translation>Modo de Transporte Inválido !!!</translation>
    </message>
    <message>
        <source>(%) Custo : </source>
        <translation>(%) Coste : </translation>
    </message>
    <message>
        <source>Met.Expedição</source>
        <translation>Mét.Expedición</translation>
    </message>
    <message>
        <source>(%) Custo</source>
        <translation>(%) Coste</translation>
    </message>
    <message>
        <source>Modo de Transporte</source>
        <translation>Modo de Transporte</translation>
    </message>
    <message>
        <source>Ord.Numérica</source>
        <translation>Ordenanza numérica</translation>
    </message>
    <message>
        <source>Ord.Alfabética</source>
        <translation>Ordenanza alfabética</translation>
    </message>
    <message>
        <source>Tabela do I.V.A.</source>
        <translation>Tabla del I.V.A.</translation>
    </message>
    <message>
        <source>Doc.Liq.</source>
        <translation>Doc.Liq.</translation>
    </message>
    <message>
        <source>Doc.Venc.</source>
        <translation>Doc.Venc.</translation>
    </message>
    <message>
        <source>% Desconto</source>
        <translation>% Descuento</translation>
    </message>
    <message>
        <source>Métodos de Expedição</source>
        <translation>Métodos de Expedición</translation>
    </message>
    <message>
        <source>Mét.Expedição</source>
        <translation>Mét.Expedición</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um país da tabela de Países: escreva a designação ou a sigla de um país, ou prima &lt;Insert&gt; para o escolher.</source>
        <translation>&quot;%1&quot; no es un país de la tabla de Países: escriba el nombre o la sigla de un país, o pulse &lt;Insert&gt; para elegirlo.</translation>
    </message>
</context>
<context>
    <name>rz::commercial::AuditListScreen</name>
    <message>
        <source>do Cliente Nº : </source>
        <translation>del Cliente Nº : </translation>
    </message>
    <message>
        <source>do Fornecedor Nº : </source>
        <translation>del Proveedor Nº : </translation>
    </message>
    <message>
        <source>ao Nº : </source>
        <translation>al Nº : </translation>
    </message>
    <message>
        <source>Data Abertura de : </source>
        <translation>Fecha Apertura de : </translation>
    </message>
    <message>
        <source>até : </source>
        <translation>hasta : </translation>
    </message>
    <message>
        <source>Data Ult.Alter. de : </source>
        <translation>Fecha Últ.Modif. de : </translation>
    </message>
    <message>
        <source>Consulta</source>
        <translation>Consulta</translation>
    </message>
    <message>
        <source>Data Abertura</source>
        <translation>Fecha Apertura</translation>
    </message>
    <message>
        <source>Data Ult.Alter.</source>
        <translation>Fecha Últ.Modif.</translation>
    </message>
    <message>
        <source>Ordenação</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Numérica</source>
        <translation>Numérica</translation>
    </message>
    <message>
        <source>Alfabética</source>
        <translation>Alfabética</translation>
    </message>
    <message>
        <source>Detalhar Alterações (Sim ?)</source>
        <translation>Detallar Modificaciones (Sí ?)</translation>
    </message>
    <message>
        <source>Abertura de Clientes</source>
        <translation>Apertura de Clientes</translation>
    </message>
    <message>
        <source>Abertura de Fornecedores</source>
        <translation>Apertura de Proveedores</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>Utilizador</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Alteração de Clientes</source>
        <translation>Modificación de Clientes</translation>
    </message>
    <message>
        <source>Alteração de Fornecedores</source>
        <translation>Modificación de Proveedores</translation>
    </message>
    <message>
        <source>Alteração</source>
        <translation>Modificación</translation>
    </message>
    <message>
        <source>Data/Hora</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Valor Anterior</source>
        <translation>Valor Anterior</translation>
    </message>
    <message>
        <source>Novo Valor</source>
        <translation>Valor Nuevo</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Seleccione a sua listagem</source>
        <translation>Seleccione su listado</translation>
    </message>
    <message>
        <source>Cliente Inválido ...</source>
        <translation>Cliente Inválido ...</translation>
    </message>
    <message>
        <source>Fornecedor Inválido ...</source>
        <translation>Proveedor Inválido ...</translation>
    </message>
    <message>
        <source>Limite de Clientes Inválido ...</source>
        <translation>Límite de Clientes Inválido ...</translation>
    </message>
    <message>
        <source>Limite de FORNECEDORES Inválido ...</source>
        <translation>Límite de PROVEEDORES Inválido ...</translation>
    </message>
    <message>
        <source>Limite de Datas de Abertura Inválidas ...</source>
        <translation>Límite de Fechas de Apertura Inválidas ...</translation>
    </message>
    <message>
        <source>Limite de Datas de Última Alteração Inválidas ...</source>
        <translation>Límite de Fechas de Última Modificación Inválidas ...</translation>
    </message>
    <message>
        <source>Análise de Abertura de Clientes</source>
        <translation>Análisis de Apertura de Clientes</translation>
    </message>
    <message>
        <source>Análise de Abertura de Fornecedores</source>
        <translation>Análisis de Apertura de Proveedores</translation>
    </message>
    <message>
        <source>Análise de Alteração de Clientes</source>
        <translation>Análisis de Modificación de Clientes</translation>
    </message>
    <message>
        <source>Análise de Alteração de Fornecedores</source>
        <translation>Análisis de Modificación de Proveedores</translation>
    </message>
    <message>
        <source>Busca Alfabética</source>
        <translation>Búsqueda Alfabética</translation>
    </message>
    <message>
        <source>Busca Numérica</source>
        <translation>Búsqueda Numérica</translation>
    </message>
</context>
<context>
    <name>rz::commercial::CommercialParametersScreen</name>
    <message>
        <source>Módulos</source>
        <translation>Módulos</translation>
    </message>
    <message>
        <source>Stocks Prod. Acabados ?</source>
        <translation>Stocks Prod. Acabados ?</translation>
    </message>
    <message>
        <source>Módulo de C/Correntes</source>
        <translation>Módulo de C/Corrientes</translation>
    </message>
    <message>
        <source>Módulo de Bancos</source>
        <translation>Módulo de Bancos</translation>
    </message>
    <message>
        <source>Stocks de Produtos</source>
        <translation>Stocks de Productos</translation>
    </message>
    <message>
        <source>Agrupar Guias de Remessa?</source>
        <translation>¿Agrupar Albaranes?</translation>
    </message>
    <message>
        <source>Logs de Utilização ? </source>
        <translation>Logs de Utilización ? </translation>
    </message>
    <message>
        <source>Geração de Ficheiro p/ Cliente ? </source>
        <translation>Generación de Fichero p/ Cliente ? </translation>
    </message>
    <message>
        <source>Ligação a Stocks</source>
        <translation>Enlace a Stocks</translation>
    </message>
    <message>
        <source>Facturação :</source>
        <translation>Facturación :</translation>
    </message>
    <message>
        <source>N/ de Crédito :</source>
        <translation>N/ de Crédito :</translation>
    </message>
    <message>
        <source>V. Dinheiro :</source>
        <translation>V. Contado :</translation>
    </message>
    <message>
        <source>Guias Remessa :</source>
        <translation>Albaranes :</translation>
    </message>
    <message>
        <source>Documentos</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Nº de Decimais (QTD) :</source>
        <translation>Nº de Decimales (CANT) :</translation>
    </message>
    <message>
        <source>Decimais (Preço €) :</source>
        <translation>Decimales (Precio €) :</translation>
    </message>
    <message>
        <source>Nº Linhas por Factura</source>
        <translation>Nº Líneas por Factura</translation>
    </message>
    <message>
        <source>(%) Retenção I.R.S. :</source>
        <translation>(%) Retención I.R.P.F. :</translation>
    </message>
    <message>
        <source>Lucro Bruto :</source>
        <translation>Beneficio Bruto :</translation>
    </message>
    <message>
        <source>1, Custo Padrão ; 2, Preço Médio Custo ; 3, Preço Últ. Entrada</source>
        <translation>1, Coste Estándar ; 2, Precio Medio Coste ; 3, Precio Últ. Entrada</translation>
    </message>
    <message>
        <source>Opções de Avisos (Log) em Documentos</source>
        <translation>Opciones de Avisos (Log) en Documentos</translation>
    </message>
    <message>
        <source>Alteração de Descto ?</source>
        <translation>¿Modificación de Dto.?</translation>
    </message>
    <message>
        <source>Alteração de Cond.Pag. ?</source>
        <translation>¿Modificación de Cond.Pago?</translation>
    </message>
    <message>
        <source>Alteração de Preços ?</source>
        <translation>¿Modificación de Precios?</translation>
    </message>
    <message>
        <source>Eliminação de Docum(s) ?</source>
        <translation>¿Eliminación de Docum(s)?</translation>
    </message>
    <message>
        <source>Eliminação de Artigos ?</source>
        <translation>¿Eliminación de Artículos?</translation>
    </message>
    <message>
        <source>Opções de Avisos (Log) em  Clientes</source>
        <translation>Opciones de Avisos (Log) en  Clientes</translation>
    </message>
    <message>
        <source>Eliminação de Cliente ?</source>
        <translation>¿Eliminación de Cliente?</translation>
    </message>
    <message>
        <source>Tabelas de Classificação</source>
        <translation>Tablas de Clasificación</translation>
    </message>
    <message>
        <source>Tabela de Classificação (Clientes)</source>
        <translation>Tabla de Clasificación (Clientes)</translation>
    </message>
    <message>
        <source>Tabela de Classificação (Fornecedores)</source>
        <translation>Tabla de Clasificación (Proveedores)</translation>
    </message>
    <message>
        <source>Tabela de Classificação (Artigos)</source>
        <translation>Tabla de Clasificación (Artículos)</translation>
    </message>
    <message>
        <source>Localização de Arquivos</source>
        <translation>Ubicación de Archivos</translation>
    </message>
    <message>
        <source>Fotografias de Artigos :</source>
        <translation>Fotografías de Artículos :</translation>
    </message>
    <message>
        <source>Extensão</source>
        <translation>Extensión</translation>
    </message>
    <message>
        <source>Informações de  Clientes :</source>
        <translation>Información de  Clientes :</translation>
    </message>
    <message>
        <source>Informações de  Fornecedores :</source>
        <translation>Información de  Proveedores :</translation>
    </message>
    <message>
        <source>Informações de  Artigos :</source>
        <translation>Información de  Artículos :</translation>
    </message>
    <message>
        <source>Arquivo de Documentos :</source>
        <translation>Archivo de Documentos :</translation>
    </message>
    <message>
        <source>Guias de Remessa</source>
        <translation>Albaranes</translation>
    </message>
    <message>
        <source>Guias de Transporte</source>
        <translation>Guías de Transporte</translation>
    </message>
    <message>
        <source>Facturas</source>
        <translation>Facturas</translation>
    </message>
    <message>
        <source>Vendas a Dinheiro</source>
        <translation>Ventas al Contado</translation>
    </message>
    <message>
        <source>N/ Crédito</source>
        <translation>N/ Crédito</translation>
    </message>
    <message>
        <source>N/Débito e Crédito (c/ afectação Vendas)</source>
        <translation>N/Débito y Crédito (c/ afectación Ventas)</translation>
    </message>
    <message>
        <source>N/ Débito e Crédito (sem afectação de vendas)</source>
        <translation>N/ Débito y Crédito (sin afectación de ventas)</translation>
    </message>
    <message>
        <source>N/ Débito/Crédito Fornecedores (c/ afectação de Compras)</source>
        <translation>N/ Débito/Crédito Proveedores (c/ afectación de Compras)</translation>
    </message>
    <message>
        <source>Via, c/ Visual. Preço</source>
        <translation>Copia, c/ Visual. Precio</translation>
    </message>
    <message>
        <source>Observações  Facturas N.Crédito V.Dinheiro</source>
        <translation>Observaciones  Facturas N.Crédito V.Contado</translation>
    </message>
    <message>
        <source>Observações  Guias de Remessa</source>
        <translation>Observaciones  Albaranes</translation>
    </message>
    <message>
        <source>Observações  Guias de Transporte</source>
        <translation>Observaciones  Guías de Transporte</translation>
    </message>
    <message>
        <source>Cabeçalho Identificação da Empresa</source>
        <translation>Cabecera Identificación de la Empresa</translation>
    </message>
    <message>
        <source>Negrito?</source>
        <translation>¿Negrita?</translation>
    </message>
    <message>
        <source>Gestão Comercial, Parâmetros Gerais</source>
        <translation>Gestión Comercial, Parámetros Generales</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Vias por Documento</source>
        <translation>Copias por Documento</translation>
    </message>
    <message>
        <source>Observações em Documentos</source>
        <translation>Observaciones en Documentos</translation>
    </message>
    <message>
        <source>Identificação Empresa (Documentos)</source>
        <translation>Identificación Empresa (Documentos)</translation>
    </message>
    <message>
        <source>Gravar</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Parâmetros Gerais Inexistentes ...</source>
        <translation>Parámetros Generales Inexistentes ...</translation>
    </message>
    <message>
        <source>Tem de escolher de [1..3]</source>
        <translation>Debe elegir de [1..3]</translation>
    </message>
    <message>
        <source>Dias p/ Lanç. Avisos em C/Corrente :</source>
        <translation>Días p/ Anotar Avisos en C/Corriente :</translation>
    </message>
    <message>
        <source>N/Débito e N/Crédito: dias após a emissão em que o aviso é lançado e pode ser alterado na conta corrente do cliente (0: os avisos não são lançados)</source>
        <translation>N/Débito y N/Crédito: días tras la emisión en que el aviso se anota y puede modificarse en la cuenta corriente del cliente (0: los avisos no se anotan)</translation>
    </message>
</context>
</TS>
