<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_PT">
<context>
    <name>SalesDocuments</name>
    <message>
        <source>O texto tem mais de %1 caracteres: encurte-o ...</source>
        <translation>El texto tiene más de %1 caracteres: acórtelo ...</translation>
    </message>
    <message>
        <source>Cliente inexistente ...</source>
        <translation>Cliente inexistente ...</translation>
    </message>
</context>
<context>
    <name>SalesClosing</name>
    <message>
        <source>O documento foi alterado ou eliminado noutro posto de trabalho. Nada foi eliminado ...</source>
        <translation>El documento fue modificado o eliminado en otro puesto de trabajo. No se eliminó nada ...</translation>
    </message>
    <message>
        <source>Documento sem valores ! Vai ser marcado como ANULADO !!! Confirma ?</source>
        <translation>¡Documento sin valores! ¡¡¡ Se marcará como ANULADO !!! ¿Confirma?</translation>
    </message>
    <message>
        <source>ELIMINAR DOCUMENTO !!! Confirma ?</source>
        <translation>¡¡¡ ELIMINAR DOCUMENTO !!! ¿Confirma?</translation>
    </message>
    <message>
        <source>ESTE DOCUMENTO JÁ FOI ACTUALIZADO NA TESOURARIA !!! Confirma Eliminação ?</source>
        <translation>¡¡¡ ESTE DOCUMENTO YA FUE ACTUALIZADO EN TESORERÍA !!! ¿Confirma la eliminación?</translation>
    </message>
    <message>
        <source>JÁ FORAM EFECTUADOS PAGAMENTOS S/ ESTE DOCUMENTO !!!</source>
        <translation>¡¡¡ YA SE HAN EFECTUADO PAGOS SOBRE ESTE DOCUMENTO !!!</translation>
    </message>
    <message>
        <source>PROBLEMAS COM ACTUALIZAÇÃO DE C/CORRENTE !!!</source>
        <translation>¡¡¡ PROBLEMAS AL ACTUALIZAR LA CUENTA CORRIENTE !!!</translation>
    </message>
    <message>
        <source>Condição de Pagamento Inexistente : %1</source>
        <translation>Condición de pago inexistente: %1</translation>
    </message>
    <message>
        <source>Documento de C/Corrente Inexistente : %1</source>
        <translation>Documento de cuenta corriente inexistente: %1</translation>
    </message>
    <message>
        <source>Documento Inválido ...</source>
        <translation>Documento no válido ...</translation>
    </message>
    <message>
        <source>TIPO DE DOCUMENTO C/CORRENTE NÃO PARAMETRIZADO !!!</source>
        <translation>¡¡¡ TIPO DE DOCUMENTO DE CUENTA CORRIENTE NO PARAMETRIZADO !!!</translation>
    </message>
    <message>
        <source>O número não pode ficar vago na série: o documento fica ANULADO ...</source>
        <translation>El número no puede quedar vacío en la serie: el documento queda ANULADO ...</translation>
    </message>
    <message>
        <source>Factura</source>
        <translation>Factura</translation>
    </message>
    <message>
        <source>Venda a Dinheiro</source>
        <translation>Venta al Contado</translation>
    </message>
    <message>
        <source>Nota de Crédito</source>
        <translation>Nota de Crédito</translation>
    </message>
    <message>
        <source>Aviso de Débito</source>
        <translation>Aviso de Débito</translation>
    </message>
    <message>
        <source>Aviso de Crédito</source>
        <translation>Aviso de Crédito</translation>
    </message>
    <message>
        <source>%1 nº %2 (Série %3)</source>
        <translation>%1 nº %2 (Serie %3)</translation>
    </message>
    <message>
        <source>Nos &quot;Parâmetros Gerais&quot; das C/Correntes de Clientes (&quot;C - C/Correntes&quot;, &quot;1 - Clientes&quot;, &quot;A - Parâmetros Gerais&quot;) as facturas, as notas de crédito e os avisos têm de ter tipos de documento diferentes. Nada foi gravado.</source>
        <translation>En los &quot;Parâmetros Gerais&quot; de las C/Corrientes de Clientes (&quot;C - C/Correntes&quot;, &quot;1 - Clientes&quot;, &quot;A - Parâmetros Gerais&quot;) las facturas, las notas de crédito y los avisos deben tener tipos de documento diferentes. No se ha grabado nada.</translation>
    </message>
    <message>
        <source>o documento %1</source>
        <translation>el documento %1</translation>
    </message>
    <message>
        <source>um documento</source>
        <translation>un documento</translation>
    </message>
    <message>
        <source>Não se pode lançar o documento %1 na conta corrente do cliente %2: a conta já tem %3 com o mesmo tipo de documento de C/Corrente (%4) e o mesmo número.</source>
        <translation>No se puede anotar el documento %1 en la cuenta corriente del cliente %2: la cuenta ya tiene %3 con el mismo tipo de documento de C/Corriente (%4) y el mismo número.</translation>
    </message>
    <message>
        <source>O documento %1 do cliente %2 não pode ser alterado nem eliminado: a linha da conta corrente com o seu tipo de documento de C/Corrente (%3) e o seu número é do documento %4.</source>
        <translation>El documento %1 del cliente %2 no se puede modificar ni eliminar: la línea de la cuenta corriente con su tipo de documento de C/Corriente (%3) y su número es del documento %4.</translation>
    </message>
    <message>
        <source>Não se pode lançar o documento %1 na conta corrente do cliente %2: a conta já tem, com o mesmo tipo de documento de C/Corrente (%3) e o mesmo número, o documento %4 nº %5 (Série %6) de %7, no valor de %8, lançado à mão na &quot;Manutenção de C/Correntes&quot;.</source>
        <translation>No se puede anotar el documento %1 en la cuenta corriente del cliente %2: la cuenta ya tiene, con el mismo tipo de documento de C/Corriente (%3) y el mismo número, el documento %4 nº %5 (Serie %6) de %7, por valor de %8, anotado a mano en &quot;Manutenção de C/Correntes&quot;.</translation>
    </message>
    <message>
        <source>Se esse lançamento não é devido, elimine-o em &quot;C - C/Correntes&quot;, &quot;1 - Clientes&quot;, &quot;B - Manutenção de C/Correntes&quot; (cliente %1) e feche de novo o documento. Nada foi gravado.</source>
        <translation>Si esa anotación no se debe, elimínela en &quot;C - C/Correntes&quot;, &quot;1 - Clientes&quot;, &quot;B - Manutenção de C/Correntes&quot; (cliente %1) y cierre de nuevo el documento. No se ha grabado nada.</translation>
    </message>
</context>
<context>
    <name>SalesLines</name>
    <message>
        <source>Documento Inválido ...</source>
        <translation>Documento no válido ...</translation>
    </message>
    <message>
        <source>A linha %1 do documento já não existe ...</source>
        <translation>La línea %1 del documento ya no existe ...</translation>
    </message>
    <message>
        <source>Artigo inexistente : %1</source>
        <translation>Artículo inexistente: %1</translation>
    </message>
    <message>
        <source>Quantidade inválida ...</source>
        <translation>Cantidad no válida ...</translation>
    </message>
    <message>
        <source>Percentagem inválida ...</source>
        <translation>Porcentaje no válido ...</translation>
    </message>
    <message>
        <source>Código de I.V.A. inexistente ...</source>
        <translation>Código de I.V.A. inexistente ...</translation>
    </message>
</context>
<context>
    <name>SalesNumbering</name>
    <message>
        <source>Nº de %1 %2 já não é o seguinte da série: o seguinte é o nº %3 !!!</source>
        <translation>¡¡¡ Nº de %1 %2 ya no es el siguiente de la serie: el siguiente es el nº %3 !!!</translation>
    </message>
    <message>
        <source>Nº de %1 fora da série do ano (%2 a %3) !!!</source>
        <translation>¡¡¡ Nº de %1 fuera de la serie del año (%2 a %3) !!!</translation>
    </message>
    <message>
        <source>A data do documento tem de ser do ano de trabalho (%1) ...</source>
        <translation>La fecha del documento tiene que ser del año de trabajo (%1) ...</translation>
    </message>
    <message>
        <source>Utilizador sem série de documentos definida !!!</source>
        <translation>¡¡¡ Usuario sin serie de documentos definida !!!</translation>
    </message>
    <message>
        <source>TIPO DE DOCUMENTO INVÁLIDO</source>
        <translation>TIPO DE DOCUMENTO NO VÁLIDO</translation>
    </message>
    <message>
        <source>Já existe um Documento c/ Data Superior à data que introduziu ...</source>
        <translation>Ya existe un documento con fecha posterior a la introducida ...</translation>
    </message>
    <message>
        <source>Nº de %1 inválido !!!</source>
        <translation>¡¡¡ Nº de %1 no válido !!!</translation>
    </message>
    <message>
        <source>%1 nº %2 Já existe - CANCELADO!!!</source>
        <translation>%1 nº %2 ya existe - ¡¡¡CANCELADO!!!</translation>
    </message>
    <message>
        <source>%1 nº %2 Já existe !!!</source>
        <translation>¡¡¡ %1 nº %2 ya existe !!!</translation>
    </message>
    <message>
        <source>Data inválida ...</source>
        <translation>Fecha no válida ...</translation>
    </message>
</context>
<context>
    <name>SalesStock</name>
    <message>
        <source>PROBLEMA C/ LANÇAMENTO EM STOCKS, ERRO GRAVE</source>
        <translation>PROBLEMA AL REGISTRAR EN STOCKS, ERROR GRAVE</translation>
    </message>
    <message>
        <source>INCOMPATIBILIDADE C/ MOVIMENTOS EM STOCKS, ERRO GRAVE</source>
        <translation>INCOMPATIBILIDAD CON MOVIMIENTOS DE STOCKS, ERROR GRAVE</translation>
    </message>
    <message>
        <source>Artigo inexistente : %1</source>
        <translation>Artículo inexistente: %1</translation>
    </message>
    <message>
        <source>ARMAZEM INEXISTENTE %1</source>
        <translation>ALMACÉN INEXISTENTE %1</translation>
    </message>
    <message>
        <source>O Armazém nº %1 foi bloqueado por um utilizador com privilégios para o efeito. Contacte o gestor do sistema ...</source>
        <translation>El almacén nº %1 fue bloqueado por un usuario con privilegios para ello. Contacte con el gestor del sistema ...</translation>
    </message>
    <message>
        <source>TRANSACÇÃO INEXISTENTE %1</source>
        <translation>TRANSACCIÓN INEXISTENTE %1</translation>
    </message>
    <message>
        <source>TIPO DE CÁLCULO INVÁLIDO : %1</source>
        <translation>TIPO DE CÁLCULO NO VÁLIDO: %1</translation>
    </message>
</context>
<context>
    <name>SalesDocumentsScreen</name>
    <message>
        <source>Documento : </source>
        <translation>Documento: </translation>
    </message>
    <message>
        <source>Doc.Nº : </source>
        <translation>Doc. Nº: </translation>
    </message>
    <message>
        <source>Data : </source>
        <translation>Fecha: </translation>
    </message>
    <message>
        <source>&amp;A</source>
        <translation>&amp;A</translation>
    </message>
    <message>
        <source>Alterar Documento</source>
        <translation>Modificar documento</translation>
    </message>
    <message>
        <source>&amp;C</source>
        <translation>&amp;C</translation>
    </message>
    <message>
        <source>Cancelar Documento</source>
        <translation>Cancelar documento</translation>
    </message>
    <message>
        <source>&amp;E</source>
        <translation>&amp;E</translation>
    </message>
    <message>
        <source>Eliminar Documento</source>
        <translation>Eliminar documento</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Fechar o écran</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>Vendas Mercado Interno</source>
        <translation>Ventas mercado interior</translation>
    </message>
    <message>
        <source>Parametros Gerais,  Inexistentes ...</source>
        <translation>Parámetros generales inexistentes ...</translation>
    </message>
    <message>
        <source>Parametrização de Stocks inexistente ...</source>
        <translation>Parametrización de stocks inexistente ...</translation>
    </message>
    <message>
        <source>Nº de %1 %2 já não era o seguinte da série (tomado noutro posto de trabalho): o documento fica com o nº %3.</source>
        <translation>El nº de %1 %2 ya no era el siguiente de la serie (tomado en otro puesto de trabajo): el documento queda con el nº %3.</translation>
    </message>
    <message>
        <source>Emissão do Documento !!! Confirma ?</source>
        <translation>Emisión del Documento !!! ¿Confirma?</translation>
    </message>
</context>
<context>
    <name>SalesDocumentPicker</name>
    <message>
        <source>Vendas Mercado Interno</source>
        <translation>Ventas mercado interior</translation>
    </message>
    <message>
        <source>Facturas</source>
        <translation>Facturas</translation>
    </message>
    <message>
        <source>Vendas a Dinheiro</source>
        <translation>Ventas al contado</translation>
    </message>
    <message>
        <source>Notas de Crédito</source>
        <translation>Notas de crédito</translation>
    </message>
    <message>
        <source>D o c u m  e n t o s</source>
        <translation>D o c u m e n t o s</translation>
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
        <source>Dat.Emis.</source>
        <translation>Fec.Emis.</translation>
    </message>
    <message>
        <source>Cli. Nº</source>
        <translation>Cli. Nº</translation>
    </message>
    <message>
        <source>Nome do Cliente</source>
        <translation>Nombre del cliente</translation>
    </message>
    <message>
        <source>Total Documento</source>
        <translation>Total documento</translation>
    </message>
    <message>
        <source>A r t i g o s  d o  D o c u m e n t o  . . . .</source>
        <translation>A r t í c u l o s  d e l  D o c u m e n t o  . . . .</translation>
    </message>
    <message>
        <source>Guia.Rem.</source>
        <translation>Albarán</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Arm.Nº</source>
        <translation>Alm.Nº</translation>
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
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Ud</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Alterar Documento</source>
        <translation>Modificar documento</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Écran Anterior</source>
        <translation>Pantalla anterior</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Por fechar</source>
        <translation>Por cerrar</translation>
    </message>
    <message>
        <source>O documento nº %1 nunca foi fechado: pode estar a ser digitado noutro posto de trabalho. Retomar o documento (para o fechar, ou eliminar para o anular) ?</source>
        <translation>El documento nº %1 nunca fue cerrado: puede estar siendo introducido en otro puesto de trabajo. ¿Retomar el documento (para cerrarlo, o eliminarlo para anularlo) ?</translation>
    </message>
</context>
<context>
    <name>UserWarehouses</name>
    <message>
        <source> Armazém nº %1 inexistente ...</source>
        <translation> El almacén nº %1 no existe ...</translation>
    </message>
    <message>
        <source>DIGITE O ARMAZÉM ...</source>
        <translation>INTRODUZCA EL ALMACÉN ...</translation>
    </message>
    <message>
        <source>O Armazém nº %1 foi bloqueado por um utilizador com privilégios para o efeito. Contacte o gestor do sistema ...</source>
        <translation>El almacén nº %1 fue bloqueado por un usuario con privilegios para ello. Contacte con el gestor del sistema ...</translation>
    </message>
    <message>
        <source>Não tem acesso a este armazém !!!
Armazém nº %1: o supervisor concede armazéns aos utilizadores no programa de utilizadores (morvath), em &quot;E - Armazéns por Utilizador&quot;.</source>
        <translation>¡¡¡ No tiene acceso a este almacén !!!
Almacén nº %1: el supervisor concede almacenes a los usuarios en el programa de usuarios (morvath), en &quot;E - Almacenes por Usuario&quot;.</translation>
    </message>
</context>
<context>
    <name>SalesFields</name>
    <message>
        <source>Percentagem inválida ...</source>
        <translation>Porcentaje no válido ...</translation>
    </message>
</context>
<context>
    <name>SalesHeaderPages</name>
    <message>
        <source> Inform.Cliente </source>
        <translation> Inform.Cliente </translation>
    </message>
    <message>
        <source>Cliente Nº : </source>
        <translation>Cliente Nº: </translation>
    </message>
    <message>
        <source>Nome : </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <source>Morada : </source>
        <translation>Dirección: </translation>
    </message>
    <message>
        <source>Cód.Postal : </source>
        <translation>Cód.Postal: </translation>
    </message>
    <message>
        <source>N.I.F. : </source>
        <translation>N.I.F.: </translation>
    </message>
    <message>
        <source> Condições Venda </source>
        <translation> Condiciones venta </translation>
    </message>
    <message>
        <source>Isento Iva ? </source>
        <translation>¿Exento de IVA? </translation>
    </message>
    <message>
        <source>(S..N)</source>
        <translation>(S..N)</translation>
    </message>
    <message>
        <source>Cód. Preço : </source>
        <translation>Cód. Precio: </translation>
    </message>
    <message>
        <source>(1..4)</source>
        <translation>(1..4)</translation>
    </message>
    <message>
        <source>Cód.Desconto : </source>
        <translation>Cód.Descuento: </translation>
    </message>
    <message>
        <source>% Desc.Fixo : </source>
        <translation>% Desc.Fijo: </translation>
    </message>
    <message>
        <source>Cond.Pagto : </source>
        <translation>Cond.Pago: </translation>
    </message>
    <message>
        <source>Banco : </source>
        <translation>Banco: </translation>
    </message>
    <message>
        <source>Observações : </source>
        <translation>Observaciones: </translation>
    </message>
    <message>
        <source>Alienação de Activos ?  : </source>
        <translation>¿Enajenación de activos?: </translation>
    </message>
    <message>
        <source> Cond.Entrega </source>
        <translation> Cond.Entrega </translation>
    </message>
    <message>
        <source>Local de Carga :</source>
        <translation>Lugar de carga:</translation>
    </message>
    <message>
        <source>Local de Descarga :</source>
        <translation>Lugar de descarga:</translation>
    </message>
    <message>
        <source>Morada :</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Cód.Postal :</source>
        <translation>Cód.Postal:</translation>
    </message>
    <message>
        <source>Mét.de Expedição :</source>
        <translation>Mét. de expedición:</translation>
    </message>
    <message>
        <source>Viatura :</source>
        <translation>Vehículo:</translation>
    </message>
    <message>
        <source>Hora de Saída :</source>
        <translation>Hora de salida:</translation>
    </message>
    <message>
        <source>Cliente inexistente ...</source>
        <translation>Cliente inexistente ...</translation>
    </message>
    <message>
        <source>Código Postal inexistente ...</source>
        <translation>Código postal inexistente ...</translation>
    </message>
    <message>
        <source>Digite S ou N ...</source>
        <translation>Escriba S o N ...</translation>
    </message>
    <message>
        <source>Digite de 1 a 4 ...</source>
        <translation>Escriba de 1 a 4 ...</translation>
    </message>
    <message>
        <source>Código de Desconto inexistente ...</source>
        <translation>Código de descuento inexistente ...</translation>
    </message>
    <message>
        <source>Condição de Pagamento inexistente ...</source>
        <translation>Condición de pago inexistente ...</translation>
    </message>
    <message>
        <source>Banco inexistente ...</source>
        <translation>Banco inexistente ...</translation>
    </message>
    <message>
        <source>Indique se o documento se refere a Venda ou Devolução de Activos do Imobilizado ...</source>
        <translation>Indique si el documento se refiere a venta o devolución de activos del inmovilizado ...</translation>
    </message>
    <message>
        <source>Local de Carga inexistente ...</source>
        <translation>Lugar de carga inexistente ...</translation>
    </message>
    <message>
        <source>Local de Descarga inexistente ...</source>
        <translation>Lugar de descarga inexistente ...</translation>
    </message>
    <message>
        <source>CÓDIGO</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>NOME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>LOCAL</source>
        <translation>LUGAR</translation>
    </message>
    <message>
        <source>Procurar Banco</source>
        <translation>Buscar Banco</translation>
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
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Morada do Cliente</source>
        <translation>Dirección del Cliente</translation>
    </message>
</context>
<context>
    <name>SalesLineEditor</name>
    <message>
        <source>Lin</source>
        <translation>Lín</translation>
    </message>
    <message>
        <source>Guia Nº</source>
        <translation>Albarán Nº</translation>
    </message>
    <message>
        <source>Arm.</source>
        <translation>Alm.</translation>
    </message>
    <message>
        <source>Código do Artigo</source>
        <translation>Código del artículo</translation>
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
        <source>Und.</source>
        <translation>Ud.</translation>
    </message>
    <message>
        <source>Preço</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>%Iva</source>
        <translation>%IVA</translation>
    </message>
    <message>
        <source>Val.Líquido</source>
        <translation>Val.Neto</translation>
    </message>
    <message>
        <source>Tecla &lt;Insert&gt; Inserir Linha</source>
        <translation>Tecla &lt;Insert&gt; Insertar línea</translation>
    </message>
    <message>
        <source>G. Remessa: </source>
        <translation>Albarán: </translation>
    </message>
    <message>
        <source>Data Guia : </source>
        <translation>Fecha albarán: </translation>
    </message>
    <message>
        <source>Artigo : </source>
        <translation>Artículo: </translation>
    </message>
    <message>
        <source>Armazem : </source>
        <translation>Almacén: </translation>
    </message>
    <message>
        <source>Designação : </source>
        <translation>Designación: </translation>
    </message>
    <message>
        <source>Quantidade : </source>
        <translation>Cantidad: </translation>
    </message>
    <message>
        <source>Desconto : </source>
        <translation>Descuento: </translation>
    </message>
    <message>
        <source>Preço  : </source>
        <translation>Precio: </translation>
    </message>
    <message>
        <source>I.V.A. : </source>
        <translation>I.V.A.: </translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Eliminar Artigo</source>
        <translation>Eliminar artículo</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Fechar Documento</source>
        <translation>Cerrar documento</translation>
    </message>
    <message>
        <source>Inserir Artigo</source>
        <translation>Insertar artículo</translation>
    </message>
    <message>
        <source>Alterar Artigo</source>
        <translation>Modificar artículo</translation>
    </message>
    <message>
        <source>Excedeu o tamanho de Designação ...</source>
        <translation>Se ha excedido el tamaño de la designación ...</translation>
    </message>
    <message>
        <source>Insira a data da Guia de Remessa ..</source>
        <translation>Introduzca la fecha del albarán ..</translation>
    </message>
    <message>
        <source>Artigo inexistente ...</source>
        <translation>Artículo inexistente ...</translation>
    </message>
    <message>
        <source>Quantidade inválida ...</source>
        <translation>Cantidad no válida ...</translation>
    </message>
    <message>
        <source>Código de Desconto inexistente ...</source>
        <translation>Código de descuento inexistente ...</translation>
    </message>
    <message>
        <source>Código de I.V.A. inexistente ...</source>
        <translation>Código de I.V.A. inexistente ...</translation>
    </message>
    <message>
        <source>DESIGNAÇÃO</source>
        <translation>DESIGNACIÓN</translation>
    </message>
    <message>
        <source>CÓDIGO</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>TAXA</source>
        <translation>TASA</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Armazem</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Existências</source>
        <translation>Existencias</translation>
    </message>
    <message>
        <source>Armz.</source>
        <translation>Alm.</translation>
    </message>
    <message>
        <source>Exi.Qtd.</source>
        <translation>Exi.Cant.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Preço de venda = 0, Confirma gravação ?</source>
        <translation>Precio de venta = 0, ¿confirma la grabación?</translation>
    </message>
    <message>
        <source>ELIMINAR LINHA DO DOCUMENTO !!! Confirma ?</source>
        <translation>¡¡¡ ELIMINAR LÍNEA DEL DOCUMENTO !!! ¿Confirma?</translation>
    </message>
    <message>
        <source>A linha %1 do documento já não existe ...</source>
        <translation>La línea %1 del documento ya no existe ...</translation>
    </message>
    <message>
        <source>Repetir Nº  Anterir</source>
        <translation>Repetir Nº Anterior</translation>
    </message>
</context>
<context>
    <name>SalesTotalsBar</name>
    <message>
        <source>Ilíquido</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Valor I.V.A.</source>
        <translation>Valor I.V.A.</translation>
    </message>
    <message>
        <source>Valor I.R.S.</source>
        <translation>Valor I.R.P.F.</translation>
    </message>
    <message>
        <source>Total do Documento</source>
        <translation>Total del documento</translation>
    </message>
</context>
</TS>