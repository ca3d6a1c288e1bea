<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CurrentAccountRegister</name>
    <message>
        <source>DATA INVÁLIDA</source>
        <translation>FECHA NO VÁLIDA</translation>
    </message>
    <message>
        <source>Data Inválida ...</source>
        <translation>Fecha no válida ...</translation>
    </message>
    <message>
        <source>TEM QUE INDICAR AS CONDIÇÕES DE PAGAMENTO</source>
        <translation>TIENE QUE INDICAR LAS CONDICIONES DE PAGO</translation>
    </message>
    <message>
        <source>O Valor da Mercadoria não pode ser 0</source>
        <translation>El valor de la mercancía no puede ser 0</translation>
    </message>
    <message>
        <source>O Valor da Mercadoria não pode ser = 0</source>
        <translation>El valor de la mercancía no puede ser = 0</translation>
    </message>
    <message>
        <source>O Valor do Desconto não pode superior ao Valor da Mercadoria ...</source>
        <translation>El descuento no puede ser superior al valor de la mercancía ...</translation>
    </message>
    <message>
        <source>Tipo de Documento Inexistente ... &lt;ENTER&gt;</source>
        <translation>Tipo de documento inexistente ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Código de Movimento Inexistente ... &lt;Enter&gt;</source>
        <translation>Código de movimiento inexistente ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Este Documento já Existe ... &lt;ENTER&gt; ...</source>
        <translation>Este documento ya existe ... &lt;ENTER&gt; ...</translation>
    </message>
    <message>
        <source>Este movimento já foi Registado ... &lt;Enter&gt; ...</source>
        <translation>Este movimiento ya fue registrado ... &lt;Enter&gt; ...</translation>
    </message>
    <message>
        <source>O documento foi liquidado ou alterado noutro posto entretanto: a alteração não foi gravada.</source>
        <translation>El documento fue liquidado o modificado en otro puesto entretanto: la modificación no se grabó.</translation>
    </message>
    <message>
        <source>O documento foi liquidado ou alterado noutro posto entretanto: não foi eliminado.</source>
        <translation>El documento fue liquidado o modificado en otro puesto entretanto: no se eliminó.</translation>
    </message>
    <message>
        <source>PARAMETROS GERAIS (GESTÃO COMERCIAL), NÃO ESTÃO DEFINIDOS !!!</source>
        <translation>PARÁMETROS GENERALES (GESTIÓN COMERCIAL), NO ESTÁN DEFINIDOS !!!</translation>
    </message>
    <message>
        <source>pelo Adiantamento nº %1</source>
        <translation>por el anticipo nº %1</translation>
    </message>
    <message>
        <source>pelo Recibo nº %1</source>
        <translation>por el recibo nº %1</translation>
    </message>
    <message>
        <source>pela Factura nº %1 (Série %2)</source>
        <translation>por la factura nº %1 (serie %2)</translation>
    </message>
    <message>
        <source>pela Nota de Crédito nº %1 (Série %2)</source>
        <translation>por la nota de crédito nº %1 (serie %2)</translation>
    </message>
    <message>
        <source>pelo Aviso de Débito nº %1 (Série %2)</source>
        <translation>por el aviso de débito nº %1 (serie %2)</translation>
    </message>
    <message>
        <source>pelo Aviso de Crédito nº %1 (Série %2)</source>
        <translation>por el aviso de crédito nº %1 (serie %2)</translation>
    </message>
    <message>
        <source>Este documento foi lançado %1: não se elimina aqui, elimina-se ou anula-se nessa operação ... &lt;Enter&gt;</source>
        <translation>Este documento fue registrado %1: no se elimina aquí; se elimina o anula en esa operación ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Este documento foi lançado %1: o valor, o sinal e a data de emissão não se alteram aqui (só o vencimento, a condição e o pré-datado) ... &lt;Enter&gt;</source>
        <translation>Este documento fue registrado %1: el valor, el signo y la fecha de emisión no se modifican aquí (solo el vencimiento, la condición y el posfechado) ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>RegisterForm</name>
    <message>
        <source>Click c/ o Botão do lado direito do Rato</source>
        <translation>Clic con el botón derecho del ratón</translation>
    </message>
    <message>
        <source>Tipo Docum. : </source>
        <translation>Tipo Docum. : </translation>
    </message>
    <message>
        <source>Tecla &lt;Ins&gt; Procurar Tabela</source>
        <translation>Tecla &lt;Ins&gt; Buscar Tabla</translation>
    </message>
    <message>
        <source>Docum. Nrº : </source>
        <translation>Docum. N.º : </translation>
    </message>
    <message>
        <source>Doc. Nrº : </source>
        <translation>Doc. N.º : </translation>
    </message>
    <message>
        <source>Data Emissão : </source>
        <translation>Fecha Emisión : </translation>
    </message>
    <message>
        <source>Vencimento : </source>
        <translation>Vencimiento : </translation>
    </message>
    <message>
        <source>Cond.Pagam. : </source>
        <translation>Cond.Pago : </translation>
    </message>
    <message>
        <source>Pagamento : </source>
        <translation>Pago : </translation>
    </message>
    <message>
        <source>Tecla &lt;Insert&gt; Procurar Tabela</source>
        <translation>Tecla &lt;Insert&gt; Buscar Tabla</translation>
    </message>
    <message>
        <source>Pré-Datado ? </source>
        <translation>¿Posfechado? </translation>
    </message>
    <message>
        <source>Pré-Datado ? : </source>
        <translation>¿Posfechado? : </translation>
    </message>
    <message>
        <source>Mercadoria</source>
        <translation>Mercancía</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>DIGITE DE [1] a [999]</source>
        <translation>ESCRIBA DE [1] a [999]</translation>
    </message>
    <message>
        <source>Digite de (1..999)</source>
        <translation>Escriba de (1..999)</translation>
    </message>
    <message>
        <source>Tipo de Documento Inexistente ... &lt;ENTER&gt;</source>
        <translation>Tipo de documento inexistente ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Código de Movimento Inexistente ... &lt;Enter&gt;</source>
        <translation>Código de movimiento inexistente ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>NÃO PODE REGISTAR PREVISÕES DE TESOURARIA ... &lt;ENTER&gt;</source>
        <translation>NO PUEDE REGISTRAR PREVISIONES DE TESORERÍA ... &lt;ENTER&gt;</translation>
    </message>
    <message>
        <source>Digite 1º o Nº do Documento ...</source>
        <translation>Escriba primero el N.º del documento ...</translation>
    </message>
    <message>
        <source>Digite o Nº do Documento ...</source>
        <translation>Escriba el N.º del documento ...</translation>
    </message>
    <message>
        <source>Digite o Nº do Documento</source>
        <translation>Escriba el N.º del documento</translation>
    </message>
    <message>
        <source>Data Inválida ...</source>
        <translation>Fecha no válida ...</translation>
    </message>
    <message>
        <source>DATA INVÁLIDA</source>
        <translation>FECHA NO VÁLIDA</translation>
    </message>
    <message>
        <source>Digite (S...N) ...</source>
        <translation>Escriba (S...N) ...</translation>
    </message>
    <message>
        <source>Digite (S..N) ...</source>
        <translation>Escriba (S..N) ...</translation>
    </message>
    <message>
        <source>Valor inválido ...</source>
        <translation>Valor no válido ...</translation>
    </message>
    <message>
        <source>TEM QUE INDICAR AS CONDIÇÕES DE PAGAMENTO</source>
        <translation>TIENE QUE INDICAR LAS CONDICIONES DE PAGO</translation>
    </message>
    <message>
        <source>Eliminação !!! Confirma ?</source>
        <translation>Eliminación !!! ¿Confirma?</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Nrº</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>DESIGNAÇÃO</source>
        <translation>DESIGNACIÓN</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>T.Doc.</source>
        <translation>T.Doc.</translation>
    </message>
    <message>
        <source>Nº de Dias</source>
        <translation>Nº de Días</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>% Descto</source>
        <translation>% Dto.</translation>
    </message>
</context>
<context>
    <name>CustomerRegisterScreen</name>
    <message>
        <source>Registo de C/Corrente</source>
        <translation>Registro de C/Corriente</translation>
    </message>
    <message>
        <source>Cliente Nrº : </source>
        <translation>Cliente N.º : </translation>
    </message>
    <message>
        <source>Novo Cliente</source>
        <translation>Nuevo Cliente</translation>
    </message>
    <message>
        <source>Cliente Inexistente ...</source>
        <translation>Cliente inexistente ...</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Dat.Emi.</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Data Venc.</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Valor (Nac)</source>
        <translation>Valor (Nac)</translation>
    </message>
    <message>
        <source>Tipos de Documentos C/C</source>
        <translation>Tipos de Documentos C/C</translation>
    </message>
    <message>
        <source>Cond.Pagamento</source>
        <translation>Cond.Pago</translation>
    </message>
    <message>
        <source>Condições de Pagamento</source>
        <translation>Condiciones de pago</translation>
    </message>
</context>
<context>
    <name>SupplierRegisterScreen</name>
    <message>
        <source>Registo de C/Corrente</source>
        <translation>Registro de C/Corriente</translation>
    </message>
    <message>
        <source>Forn. Nrº : </source>
        <translation>Prov. N.º : </translation>
    </message>
    <message>
        <source>Novo Fornecedor</source>
        <translation>Nuevo Proveedor</translation>
    </message>
    <message>
        <source>Fornecedor Inexistente ...</source>
        <translation>Proveedor inexistente ...</translation>
    </message>
    <message>
        <source>Docum.</source>
        <translation>Docum.</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Dat.Emi.</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Data Venc.</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Valor (Nac)</source>
        <translation>Valor (Nac)</translation>
    </message>
    <message>
        <source>Documentos C/Corrente</source>
        <translation>Documentos C/Corriente</translation>
    </message>
    <message>
        <source>Cond.Pagamento</source>
        <translation>Cond.Pago</translation>
    </message>
    <message>
        <source>Condições de Pagamento</source>
        <translation>Condiciones de pago</translation>
    </message>
    <message>
        <source>Fornecedores</source>
        <translation>Proveedores</translation>
    </message>
</context>
</TS>
