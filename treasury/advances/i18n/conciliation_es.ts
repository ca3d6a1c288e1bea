<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Conciliation</name>
    <message>
        <source>O Adiantamento nº %1 foi alterado noutro posto. Nada foi gravado ... &lt;Enter&gt;</source>
        <translation>El Anticipo nº %1 fue modificado en otro puesto. No se grabó nada ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Liquidação Efectuada !!</source>
        <translation>Liquidación Efectuada !!</translation>
    </message>
    <message>
        <source>C/Corrente Totalmente Liquidada !! </source>
        <translation>C/Corriente Totalmente Liquidada !! </translation>
    </message>
    <message>
        <source>C/Corrente Totalmente Liquidada !!</source>
        <translation>C/Corriente Totalmente Liquidada !!</translation>
    </message>
    <message>
        <source>PARAMETROS GERAIS (TESOURARIA) NÃO ESTÃO DEFINIDOS !!!</source>
        <translation>PARÁMETROS GENERALES (TESORERÍA) NO ESTÁN DEFINIDOS !!!</translation>
    </message>
    <message>
        <source>Parâmetros Gerais  (Adiantamentos) não estão definidos ...</source>
        <translation>Parámetros Generales  (Anticipos) no están definidos ...</translation>
    </message>
    <message>
        <source>PARAMETROS GERAIS (FACTURAÇÃO) NÃO ESTÃO DEFINIDOS !!!</source>
        <translation>PARÁMETROS GENERALES (FACTURACIÓN) NO ESTÁN DEFINIDOS !!!</translation>
    </message>
    <message>
        <source>Insira um recibo !!!</source>
        <translation>Introduzca un recibo !!!</translation>
    </message>
    <message>
        <source>Insira um Aviso de Pagamento !!!</source>
        <translation>Introduzca un Aviso de Pago !!!</translation>
    </message>
    <message>
        <source>AVISOPAG Inexistente !!!</source>
        <translation>Aviso de pago inexistente !!!</translation>
    </message>
    <message>
        <source>Recibo Inexistente !!!</source>
        <translation>Recibo Inexistente !!!</translation>
    </message>
    <message>
        <source>Recibo s/ Adiantamento Inexistente !!!</source>
        <translation>Recibo sin Anticipo Inexistente !!!</translation>
    </message>
    <message>
        <source>AVISOPAG s/ Adiantamento Inexistente !!!</source>
        <translation>Aviso de pago sin Anticipo Inexistente !!!</translation>
    </message>
    <message>
        <source>Documento de Liqiudação : %1 Inexistente !!</source>
        <translation>Documento de Liquidación : %1 Inexistente !!</translation>
    </message>
    <message>
        <source>O VALOR DO PAGAMENTO NÃO PODE SER ZERO !!!</source>
        <translation>EL IMPORTE DEL PAGO NO PUEDE SER CERO !!!</translation>
    </message>
    <message>
        <source>NÃO PODE ULTRAPASSAR O VALOR DE LIQUIDAÇÃO !!! &lt;ENTER&gt; </source>
        <translation>NO PUEDE SOBREPASAR EL IMPORTE DE LIQUIDACIÓN !!! &lt;ENTER&gt; </translation>
    </message>
    <message>
        <source>TIPO DE DOCUMENTO ELIMINADO. Documento: %1 %2</source>
        <translation>TIPO DE DOCUMENTO ELIMINADO. Documento: %1 %2</translation>
    </message>
    <message>
        <source>REGISTO SEM COND.DE PAGAMENTO. Documento: %1 %2</source>
        <translation>REGISTRO SIN COND. DE PAGO. Documento: %1 %2</translation>
    </message>
</context>
<context>
    <name>ConciliationForm</name>
    <message>
        <source>Conciliação de Adiantamentos</source>
        <translation>Conciliación de Anticipos</translation>
    </message>
    <message>
        <source>Cliente Nrº : </source>
        <translation>Cliente Nº : </translation>
    </message>
    <message>
        <source>Fornec. Nrº : </source>
        <translation>Proveed. Nº : </translation>
    </message>
    <message>
        <source>Recibo Nrº : </source>
        <translation>Recibo Nº : </translation>
    </message>
    <message>
        <source>Aviso Pag. Nº : </source>
        <translation>Aviso Pago Nº : </translation>
    </message>
    <message>
        <source>Adiantamento</source>
        <translation>Anticipo</translation>
    </message>
    <message>
        <source>Por Conciliar</source>
        <translation>Por Conciliar</translation>
    </message>
    <message>
        <source>Total ...</source>
        <translation>Total ...</translation>
    </message>
    <message>
        <source>Observações : </source>
        <translation>Observaciones : </translation>
    </message>
    <message>
        <source> Valor  : </source>
        <translation> Importe  : </translation>
    </message>
    <message>
        <source> Desconto  : </source>
        <translation> Descuento  : </translation>
    </message>
    <message>
        <source>Tecla &lt;Insert&gt;, Procurar</source>
        <translation>Tecla &lt;Insert&gt;, Buscar</translation>
    </message>
    <message>
        <source>Doc.</source>
        <translation>Doc.</translation>
    </message>
    <message>
        <source>Nº Doc.</source>
        <translation>Nº Doc.</translation>
    </message>
    <message>
        <source>Dat.Emi.</source>
        <translation>Fecha Emi.</translation>
    </message>
    <message>
        <source>Dat.Venc.</source>
        <translation>Fecha Venc.</translation>
    </message>
    <message>
        <source>Valor Doc.</source>
        <translation>Importe Doc.</translation>
    </message>
    <message>
        <source>Saldo Doc.</source>
        <translation>Saldo Doc.</translation>
    </message>
    <message>
        <source>Tecla &lt;Insert&gt;, efectuar pagamento</source>
        <translation>Tecla &lt;Insert&gt;, efectuar pago</translation>
    </message>
    <message>
        <source>NºDoc.</source>
        <translation>NºDoc.</translation>
    </message>
    <message>
        <source>Valor Pago</source>
        <translation>Importe Pagado</translation>
    </message>
    <message>
        <source>Tecla &lt;Delete&gt;, Eliminar Conciliação</source>
        <translation>Tecla &lt;Supr&gt;, Eliminar Conciliación</translation>
    </message>
    <message>
        <source>Documentos Conciliados</source>
        <translation>Documentos Conciliados</translation>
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
        <source>Eliminar Conciliação</source>
        <translation>Eliminar Conciliación</translation>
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
        <source>CLIENTE INEXISTENTE !!</source>
        <translation>CLIENTE INEXISTENTE !!</translation>
    </message>
    <message>
        <source>Fornecedor Inexistente !!! </source>
        <translation>Proveedor Inexistente !!! </translation>
    </message>
    <message>
        <source>Não existem Documentos a conciliar !!!</source>
        <translation>No existen Documentos a conciliar !!!</translation>
    </message>
    <message>
        <source>Condição de Pagamento Eliminada : %1 Actualize a Tabela !!</source>
        <translation>Condición de Pago Eliminada : %1 Actualice la Tabla !!</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor válido</source>
        <translation>&apos;%1&apos; no es un importe válido</translation>
    </message>
    <message>
        <source>Desconto Inválido !! Deseja Continuar ?</source>
        <translation>Descuento Inválido !! ¿Desea Continuar ?</translation>
    </message>
    <message>
        <source>O VALOR DO PAGAMENTO NÃO PODE SER ZERO !!!</source>
        <translation>EL IMPORTE DEL PAGO NO PUEDE SER CERO !!!</translation>
    </message>
    <message>
        <source>&amp;Procurar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Recibo Nº</source>
        <translation>Recibo Nº</translation>
    </message>
    <message>
        <source>Aviso Pag. nº</source>
        <translation>Aviso Pago nº</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Valor (€)</source>
        <translation>Importe (€)</translation>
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
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Efectuar Pagamento</source>
        <translation>Efectuar Pago</translation>
    </message>
</context>
</TS>
