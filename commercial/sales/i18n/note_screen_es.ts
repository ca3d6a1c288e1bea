<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>NoteScreen</name>
    <message>
        <source>Cliente Nº : </source>
        <translation>Cliente Nº : </translation>
    </message>
    <message>
        <source>Nº Contribuinte : </source>
        <translation>Nº Contribuyente : </translation>
    </message>
    <message>
        <source>Cond.Pagamento : </source>
        <translation>Cond.Pago : </translation>
    </message>
    <message>
        <source>Morada : </source>
        <translation>Dirección : </translation>
    </message>
    <message>
        <source>Cód.Postal : </source>
        <translation>Cód.Postal : </translation>
    </message>
    <message>
        <source>Fechar Documento</source>
        <translation>Cerrar Documento</translation>
    </message>
    <message>
        <source>&amp;A</source>
        <translation>&amp;A</translation>
    </message>
    <message>
        <source>Alterar Documento</source>
        <translation>Modificar Documento</translation>
    </message>
    <message>
        <source>&amp;E</source>
        <translation>&amp;E</translation>
    </message>
    <message>
        <source>Eliminar Documento</source>
        <translation>Eliminar Documento</translation>
    </message>
    <message>
        <source>&amp;C</source>
        <translation>&amp;C</translation>
    </message>
    <message>
        <source>Cancelar Documento</source>
        <translation>Cancelar Documento</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>FECHE PRIMEIRO O DOCUMENTO</source>
        <translation>CIERRE PRIMERO EL DOCUMENTO</translation>
    </message>
</context>
<context>
    <name>CodeLookups</name>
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
        <source>CÓDIGO</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>NR.DIAS</source>
        <translation>Nº DÍAS</translation>
    </message>
    <message>
        <source>DESCRIÇÃO</source>
        <translation>DESCRIPCIÓN</translation>
    </message>
    <message>
        <source>%DESCTO.</source>
        <translation>%DESCTO.</translation>
    </message>
    <message>
        <source>DESCONTO</source>
        <translation>DESCUENTO</translation>
    </message>
    <message>
        <source>VIATURA</source>
        <translation>VEHÍCULO</translation>
    </message>
    <message>
        <source>MARCA</source>
        <translation>MARCA</translation>
    </message>
    <message>
        <source>MODELO</source>
        <translation>MODELO</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Procura Alfabética</source>
        <translation>Búsqueda Alfabética</translation>
    </message>
    <message>
        <source>TAXA</source>
        <translation>TASA</translation>
    </message>
    <message>
        <source>DESIGNAÇÃO</source>
        <translation>DESIGNACIÓN</translation>
    </message>
    <message>
        <source>Procura Simples</source>
        <translation>Búsqueda Simple</translation>
    </message>
    <message>
        <source>CODIGO</source>
        <translation>CÓDIGO</translation>
    </message>
</context>
</TS>
