<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AdviceDeletion</name>
    <message>
        <source>Eliminação do Documento !!! Confirma ?</source>
        <translation>Eliminación del Documento !!! ¿Confirma?</translation>
    </message>
    <message>
        <source>O Aviso de Pagamento nº %1 já não existe ...</source>
        <translation>El Aviso de Pago nº %1 ya no existe ...</translation>
    </message>
    <message>
        <source>O Aviso de Pagamento nº %1 foi alterado ou substituído noutro posto de trabalho: não foi eliminado. Veja a lista de novo ...</source>
        <translation>El Aviso de Pago nº %1 fue modificado o sustituido en otro puesto de trabajo: no se ha eliminado. Vea la lista de nuevo ...</translation>
    </message>
    <message>
        <source>Este Pagamento já está na Contabilidade, Não pode Eliminá-lo</source>
        <translation>Este Pago ya está en la Contabilidad, no puede eliminarlo</translation>
    </message>
    <message>
        <source>Os Avisos de Adiantamento eliminam-se nos Adiantamentos ...</source>
        <translation>Los Avisos de Anticipo se eliminan en los Anticipos ...</translation>
    </message>
    <message>
        <source>Documento da Tesouraria não foi Encontrado : </source>
        <translation>Documento de Tesorería no encontrado : </translation>
    </message>
    <message>
        <source>Tipo de Documento Eliminado, Documento: </source>
        <translation>Tipo de Documento eliminado, Documento: </translation>
    </message>
    <message>
        <source>Registo sem Cond. Pagamento, Documento: </source>
        <translation>Registro sin Cond. de Pago, Documento: </translation>
    </message>
</context>
<context>
    <name>AdviceDialogRows</name>
    <message>
        <source>Fornecedor : </source>
        <translation>Proveedor : </translation>
    </message>
    <message>
        <source>Nome : </source>
        <translation>Nombre : </translation>
    </message>
    <message>
        <source>Nº Contrib. : </source>
        <translation>NIF : </translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
</context>
<context>
    <name>AdviceIrs</name>
    <message>
        <source>A Retenção de IRS tem de estar entre 0 e o Valor Liquidado (%1) ...</source>
        <translation>La Retención de IRS debe estar entre 0 y el Valor Liquidado (%1) ...</translation>
    </message>
    <message>
        <source>Deseja fazer a Retenção de IRS no Fornecedor ? Nif = </source>
        <translation>¿Desea hacer la Retención de IRS al Proveedor ? NIF = </translation>
    </message>
</context>
<context>
    <name>Advices</name>
    <message>
        <source>As Observações têm no máximo 80 caracteres ...</source>
        <translation>Las Observaciones tienen como máximo 80 caracteres ...</translation>
    </message>
    <message>
        <source>As Observações têm no máximo 50 caracteres ...</source>
        <translation>Las Observaciones tienen como máximo 50 caracteres ...</translation>
    </message>
    <message>
        <source>Parâmetros Gerais de Tesouraria, não estão definidos ...</source>
        <translation>Parámetros Generales de Tesorería no definidos ...</translation>
    </message>
    <message>
        <source>Parâmetros Gerais (Facturação) não definidos ...</source>
        <translation>Parámetros Generales (Facturación) no definidos ...</translation>
    </message>
    <message>
        <source>Não Digitou o Banco, o movimento não vai ser executado ..</source>
        <translation>No ha digitado el Banco, el movimiento no se va a ejecutar ..</translation>
    </message>
    <message>
        <source>Banco Inexistente ... &lt;Enter&gt; </source>
        <translation>Banco inexistente ... &lt;Enter&gt; </translation>
    </message>
    <message>
        <source>Tipo de Movimento de Tesouraria Inexistente : </source>
        <translation>Tipo de Movimiento de Tesorería inexistente : </translation>
    </message>
    <message>
        <source>O Movimento não vai ser executado, Conta Inexistente</source>
        <translation>El Movimiento no se va a ejecutar, Cuenta inexistente</translation>
    </message>
    <message>
        <source>Parâmetros gerais de tesouraria Inexistente</source>
        <translation>Parámetros generales de tesorería inexistentes</translation>
    </message>
    <message>
        <source>O Aviso de Pagamento não tem documentos pagos ...</source>
        <translation>El Aviso de Pago no tiene documentos pagados ...</translation>
    </message>
    <message>
        <source>O Valor Liquidado não pode ser negativo: anule o pagamento ou pague mais documentos ...</source>
        <translation>El Valor Liquidado no puede ser negativo: anule el pago o pague más documentos ...</translation>
    </message>
    <message>
        <source>O Aviso de Pagamento nº %1 já não está reservado: foi fechado ou eliminado noutro posto.</source>
        <translation>El Aviso de Pago nº %1 ya no está reservado: fue cerrado o eliminado en otro puesto.</translation>
    </message>
    <message>
        <source>Fornecedor Inexistente ... </source>
        <translation>Proveedor inexistente ... </translation>
    </message>
    <message>
        <source>O pagamento não foi lançado na Tesouraria ...</source>
        <translation>El pago no fue registrado en la Tesorería ...</translation>
    </message>
    <message>
        <source>Já existe um Adiantamento nº %1 deste Fornecedor ...</source>
        <translation>Ya existe un Anticipo nº %1 de este Proveedor ...</translation>
    </message>
</context>
<context>
    <name>IrsMap</name>
    <message>
        <source>Erro na introdução de Datas ...</source>
        <translation>Error en la introducción de Fechas ...</translation>
    </message>
    <message>
        <source>Selecção Inválida</source>
        <translation>Selección inválida</translation>
    </message>
</context>
<context>
    <name>IrsMapPrint</name>
    <message>
        <source>Mapa Retenção de IRS</source>
        <translation>Mapa de Retención de IRS</translation>
    </message>
    <message>
        <source>Retenção de IRS (Fornecedores)</source>
        <translation>Retención de IRS (Proveedores)</translation>
    </message>
    <message>
        <source>C/ Emissão de : </source>
        <translation>C/ Emisión de : </translation>
    </message>
    <message>
        <source>a : </source>
        <translation>a : </translation>
    </message>
    <message>
        <source>Do Fornecedor Nº : </source>
        <translation>Del Proveedor Nº : </translation>
    </message>
    <message>
        <source>ao Nº : </source>
        <translation>al Nº : </translation>
    </message>
    <message>
        <source>Aviso Nº</source>
        <translation>Aviso Nº</translation>
    </message>
    <message>
        <source>Data Emis.</source>
        <translation>Fecha Emis.</translation>
    </message>
    <message>
        <source>Forn.Nº</source>
        <translation>Prov.Nº</translation>
    </message>
    <message>
        <source>Nome do Fornecedor</source>
        <translation>Nombre del Proveedor</translation>
    </message>
    <message>
        <source>N.I.F.</source>
        <translation>N.I.F.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Retenção IRS</source>
        <translation>Retención IRS</translation>
    </message>
    <message>
        <source>Total ...</source>
        <translation>Total ...</translation>
    </message>
</context>
<context>
    <name>rz::treasury::accounts::SupplierAdvicesScreen</name>
    <message>
        <source>Tecla &lt;Ins&gt; Procurar Tabela</source>
        <translation>Tecla &lt;Ins&gt; Buscar en la Tabla</translation>
    </message>
    <message>
        <source>Data : </source>
        <translation>Fecha : </translation>
    </message>
    <message>
        <source>Aviso Pag. Nº : </source>
        <translation>Aviso Pago Nº : </translation>
    </message>
    <message>
        <source>Forn. Nrº : </source>
        <translation>Prov. Nº : </translation>
    </message>
    <message>
        <source>Doc.Liquid. : </source>
        <translation>Doc.Liquid. : </translation>
    </message>
    <message>
        <source>Nº Doc. : </source>
        <translation>Nº Doc. : </translation>
    </message>
    <message>
        <source>Dat.Emis. : </source>
        <translation>Fec.Emis. : </translation>
    </message>
    <message>
        <source>Data Venc. : </source>
        <translation>Fecha Venc. : </translation>
    </message>
    <message>
        <source>Banco Nrº : </source>
        <translation>Banco Nº : </translation>
    </message>
    <message>
        <source>Efectuar Pagamento</source>
        <translation>Efectuar Pago</translation>
    </message>
    <message>
        <source>Descto.Inválido!</source>
        <translation>¡Descto.Inválido!</translation>
    </message>
    <message>
        <source>Val.Documento</source>
        <translation>Val.Documento</translation>
    </message>
    <message>
        <source>Val.Desconto</source>
        <translation>Val.Descuento</translation>
    </message>
    <message>
        <source>Tot. Documts</source>
        <translation>Tot. Documentos</translation>
    </message>
    <message>
        <source>Tot. Desctos.</source>
        <translation>Tot. Descuentos</translation>
    </message>
    <message>
        <source>Valor Liquidado</source>
        <translation>Valor Liquidado</translation>
    </message>
    <message>
        <source>Doc.Liq.</source>
        <translation>Doc.Liq.</translation>
    </message>
    <message>
        <source>Documentos Liquidação</source>
        <translation>Documentos de Liquidación</translation>
    </message>
    <message>
        <source>Anular</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Anular Pagamento</source>
        <translation>Anular Pago</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Fechar Pagamento</source>
        <translation>Cerrar Pago</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelar Pagamento</source>
        <translation>Cancelar Pago</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Pagamentos a Fornecedores</source>
        <translation>Pagos a Proveedores</translation>
    </message>
    <message>
        <source>TD</source>
        <translation>TD</translation>
    </message>
    <message>
        <source>Doc.Nº</source>
        <translation>Doc.Nº</translation>
    </message>
    <message>
        <source>Dat.Emi.</source>
        <translation>Fec.Emi.</translation>
    </message>
    <message>
        <source>Dat.Venc.</source>
        <translation>Fec.Venc.</translation>
    </message>
    <message>
        <source>Dias</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Saldo Doc.</source>
        <translation>Saldo Doc.</translation>
    </message>
    <message>
        <source>Saldo C/C</source>
        <translation>Saldo C/C</translation>
    </message>
    <message>
        <source>Fornecedor Inexistente ... </source>
        <translation>Proveedor inexistente ... </translation>
    </message>
    <message>
        <source>Este Pagamento já tem documentos de outro Fornecedor ...</source>
        <translation>Este Pago ya tiene documentos de otro Proveedor ...</translation>
    </message>
    <message>
        <source>Fornecedor sem C/ Corrente ...</source>
        <translation>Proveedor sin C/ Corriente ...</translation>
    </message>
    <message>
        <source>Fornecedor não tem C/Corrente ...</source>
        <translation>El Proveedor no tiene C/Corriente ...</translation>
    </message>
    <message>
        <source>Digite de (1...999) ...</source>
        <translation>Digite de (1...999) ...</translation>
    </message>
    <message>
        <source>Código de Movimento Inexistente ... &lt;Enter&gt;</source>
        <translation>Código de Movimiento inexistente ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Tem de inserir o Banco de onde vai fazer a transferência ...</source>
        <translation>Tiene que introducir el Banco desde donde va a hacer la transferencia ...</translation>
    </message>
    <message>
        <source>Tem de inserir o Banco para Factoring ...</source>
        <translation>Tiene que introducir el Banco para Factoring ...</translation>
    </message>
    <message>
        <source>Não Digitou o Banco, o movimento não vai ser executado ..</source>
        <translation>No ha digitado el Banco, el movimiento no se va a ejecutar ..</translation>
    </message>
    <message>
        <source>Banco Inexistente ... &lt;Enter&gt; </source>
        <translation>Banco inexistente ... &lt;Enter&gt; </translation>
    </message>
    <message>
        <source>Condição de Pagamento Eliminada : </source>
        <translation>Condición de Pago eliminada : </translation>
    </message>
    <message>
        <source> Actualize a Tabela !!</source>
        <translation> ¡¡Actualice la Tabla!!</translation>
    </message>
    <message>
        <source>O valor digitado não é válido ...</source>
        <translation>El valor digitado no es válido ...</translation>
    </message>
    <message>
        <source>Desconto Inválido !! Deseja Continuar ?</source>
        <translation>¡¡Descuento inválido!! ¿Desea continuar?</translation>
    </message>
    <message>
        <source>O Valor do Pagamento não pode ser = 0 </source>
        <translation>El Valor del Pago no puede ser = 0 </translation>
    </message>
    <message>
        <source>C/Corrente Totalmente Liquidada ...</source>
        <translation>C/Corriente totalmente liquidada ...</translation>
    </message>
    <message>
        <source>O Valor Liquidado não pode ser negativo: anule o pagamento ou pague mais documentos ...</source>
        <translation>El Valor Liquidado no puede ser negativo: anule el pago o pague más documentos ...</translation>
    </message>
    <message>
        <source>Liquidação Efectuada !!</source>
        <translation>¡¡Liquidación efectuada!!</translation>
    </message>
    <message>
        <source>Próximo Cheque</source>
        <translation>Próximo Cheque</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Nome do Fornecedor</source>
        <translation>Nombre del Proveedor</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Seleccionar Tipo de Documento</source>
        <translation>Seleccionar Tipo de Documento</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Nome do Banco</source>
        <translation>Nombre del Banco</translation>
    </message>
</context>
<context>
    <name>rz::treasury::accounts::AdviceIrsScreen</name>
    <message>
        <source>Retenção de IRS : </source>
        <translation>Retención de IRS : </translation>
    </message>
    <message>
        <source>Retenção de Irs</source>
        <translation>Retención de IRS</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor válido</source>
        <translation>&apos;%1&apos; no es un valor válido</translation>
    </message>
</context>
<context>
    <name>rz::treasury::accounts::AdviceObservationsScreen</name>
    <message>
        <source>Observ. : </source>
        <translation>Observ. : </translation>
    </message>
    <message>
        <source>Registo de Observações</source>
        <translation>Registro de Observaciones</translation>
    </message>
</context>
<context>
    <name>rz::treasury::accounts::AdviceDeletionScreen</name>
    <message>
        <source>&amp;Eliminar</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Eliminação de Pagamentos</source>
        <translation>Eliminación de Pagos</translation>
    </message>
    <message>
        <source>Aviso Nº</source>
        <translation>Aviso Nº</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>Forn. Nº</source>
        <translation>Prov. Nº</translation>
    </message>
    <message>
        <source>Valor Descto.</source>
        <translation>Valor Descto.</translation>
    </message>
    <message>
        <source>Retensao IRS</source>
        <translation>Retención IRS</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Doc.Nº (Tesour)</source>
        <translation>Doc.Nº (Tesor.)</translation>
    </message>
    <message>
        <source>Primeiro Registo</source>
        <translation>Primer Registro</translation>
    </message>
    <message>
        <source>Registo Anterior</source>
        <translation>Registro Anterior</translation>
    </message>
    <message>
        <source>Próximo Registo</source>
        <translation>Siguiente Registro</translation>
    </message>
    <message>
        <source>Último Registo</source>
        <translation>Último Registro</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Parâmetros Gerais, Gestão Comercial não definidos ...</source>
        <translation>Parámetros Generales, Gestión Comercial no definidos ...</translation>
    </message>
</context>
<context>
    <name>rz::treasury::accounts::IrsMapScreen</name>
    <message>
        <source>C/ Emissão de : </source>
        <translation>C/ Emisión de : </translation>
    </message>
    <message>
        <source>a : </source>
        <translation>a : </translation>
    </message>
    <message>
        <source>Do Fornecedor Nº : </source>
        <translation>Del Proveedor Nº : </translation>
    </message>
    <message>
        <source>ao : </source>
        <translation>al : </translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Digite de [1...99999999]</source>
        <translation>Digite de [1...99999999]</translation>
    </message>
    <message>
        <source>Número inválido ...</source>
        <translation>Número inválido ...</translation>
    </message>
    <message>
        <source>Mapa Retenção de IRS</source>
        <translation>Mapa de Retención de IRS</translation>
    </message>
    <message>
        <source>Aviso Nº</source>
        <translation>Aviso Nº</translation>
    </message>
    <message>
        <source>Data Emissão</source>
        <translation>Fecha Emisión</translation>
    </message>
    <message>
        <source>Forn. Nº</source>
        <translation>Prov. Nº</translation>
    </message>
    <message>
        <source>Valor Desconto</source>
        <translation>Valor Descuento</translation>
    </message>
    <message>
        <source>Retenção IRS</source>
        <translation>Retención IRS</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Erro na introdução de Datas ...</source>
        <translation>Error en la introducción de Fechas ...</translation>
    </message>
</context>
</TS>
