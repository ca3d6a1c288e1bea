<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>RefTable</name>
    <message>
        <source>Procurar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>As alterações não foram gravadas. Abandonar as alterações ?</source>
        <translation>Los cambios no se han grabado. ¿Descartar los cambios ?</translation>
    </message>
    <message>
        <source>Sigla : </source>
        <translation>Sigla : </translation>
    </message>
    <message>
        <source>Designação : </source>
        <translation>Designación : </translation>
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
        <source>Eliminar</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Acabar</translation>
    </message>
    <message>
        <source>Primeiro Registo</source>
        <translation>Primer registro</translation>
    </message>
    <message>
        <source>Registo Anterior</source>
        <translation>Registro anterior</translation>
    </message>
    <message>
        <source>Próximo Registo</source>
        <translation>Registro siguiente</translation>
    </message>
    <message>
        <source>Último Registo</source>
        <translation>Registro Pasado</translation>
    </message>
    <message>
        <source>Eliminação !!! Confirma ?</source>
        <translation>Apagar !!! Confirma ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um número inteiro válido ... &lt;Enter&gt;</source>
        <translation>&quot;%1&quot; no es un número entero válido ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Codigo Inválido ... &lt;Enter&gt;</source>
        <translation>Codigo Inválido ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Registo já existe ... &lt;Enter&gt;</source>
        <translation>El registro existe ya ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Código : </source>
        <translation>Código :</translation>
    </message>
    <message>
        <source>Sigla já Existe ...</source>
        <translation>La Sigla Existe Ya ...</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Designación</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
</context>
<context>
    <name>RefTablePrint</name>
    <message>
        <source>Ord.Numérica</source>
        <translation>Ordenanza numérica</translation>
    </message>
    <message>
        <source>Ord.Alfabética</source>
        <translation>Ordenanza alfabética</translation>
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
    <name>RefTablePrintOrder</name>
    <message>
        <source>Numérica</source>
        <translation>Numérico</translation>
    </message>
    <message>
        <source>Alfabética</source>
        <translation>Alfabético</translation>
    </message>
    <message>
        <source> Ordenação </source>
        <translation>ordenanza</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Acabar</translation>
    </message>
</context>
<context>
    <name>rz::tables::reftables</name>
    <message>
        <source>Sócios</source>
        <translation>Socios</translation>
    </message>
    <message>
        <source>Parâmetros dos sócios</source>
        <translation>Parámetros de los socios</translation>
    </message>
    <message>
        <source>Situações dos sócios</source>
        <translation>Situaciones de los socios</translation>
    </message>
    <message>
        <source>Órgãos sociais dos sócios</source>
        <translation>Órganos sociales de los socios</translation>
    </message>
    <message>
        <source>Áreas geográficas</source>
        <translation>Áreas geográficas</translation>
    </message>
    <message>
        <source>Códigos postais</source>
        <translation>Códigos postales</translation>
    </message>
    <message>
        <source>Bancos</source>
        <translation>Bancos</translation>
    </message>
    <message>
        <source>Distritos</source>
        <translation>Distritos</translation>
    </message>
    <message>
        <source>Contas dos bancos</source>
        <translation>Cuentas de los bancos</translation>
    </message>
    <message>
        <source>Tipos de movimento de tesouraria</source>
        <translation>Tipos de movimiento de tesorería</translation>
    </message>
    <message>
        <source>Liquidações de clientes</source>
        <translation>Liquidaciones de clientes</translation>
    </message>
    <message>
        <source>Recibos de clientes</source>
        <translation>Recibos de clientes</translation>
    </message>
    <message>
        <source>Liquidações de sócios</source>
        <translation>Liquidaciones de socios</translation>
    </message>
    <message>
        <source>Recibos de sócios</source>
        <translation>Recibos de socios</translation>
    </message>
    <message>
        <source>Liquidações de fornecedores</source>
        <translation>Liquidaciones de proveedores</translation>
    </message>
    <message>
        <source>Avisos de pagamento</source>
        <translation>Avisos de pago</translation>
    </message>
    <message>
        <source>Documentos de clientes</source>
        <translation>Documentos de clientes</translation>
    </message>
    <message>
        <source>Documentos de fornecedores</source>
        <translation>Documentos de proveedores</translation>
    </message>
    <message>
        <source>Movimentos de tesouraria</source>
        <translation>Movimientos de tesorería</translation>
    </message>
    <message>
        <source>Tipos de documento de liquidação</source>
        <translation>Tipos de documento de liquidación</translation>
    </message>
    <message>
        <source>Depósitos</source>
        <translation>Depósitos</translation>
    </message>
    <message>
        <source>Código em uso em %1 (%2 registos): não pode ser eliminado ... &lt;Enter&gt;</source>
        <translation>Código en uso en %1 (%2 registros): no se puede eliminar ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>%1 em uso em %2 (%3 registos): não pode ser alterado ... &lt;Enter&gt;</source>
        <translation>%1 en uso en %2 (%3 registros): no se puede cambiar ... &lt;Enter&gt;</translation>
    </message>
</context>
</TS>
