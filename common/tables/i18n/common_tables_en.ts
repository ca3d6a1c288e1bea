<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>RefTable</name>
    <message>
        <source>Procurar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>As alterações não foram gravadas. Abandonar as alterações ?</source>
        <translation>The changes were not saved. Discard the changes ?</translation>
    </message>
    <message>
        <source>Sigla : </source>
        <translation>Abbreviation : </translation>
    </message>
    <message>
        <source>Designação : </source>
        <translation>Designation : </translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Primeiro Registo</source>
        <translation>First Record</translation>
    </message>
    <message>
        <source>Registo Anterior</source>
        <translation>Preview Record</translation>
    </message>
    <message>
        <source>Próximo Registo</source>
        <translation>Next Record</translation>
    </message>
    <message>
        <source>Último Registo</source>
        <translation>Last Record</translation>
    </message>
    <message>
        <source>Eliminação !!! Confirma ?</source>
        <translation>Delete !!! Ok ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não é um número inteiro válido ... &lt;Enter&gt;</source>
        <translation>&quot;%1&quot; is not a valid whole number ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Codigo Inválido ... &lt;Enter&gt;</source>
        <translation>Invalid Code ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Registo já existe ... &lt;Enter&gt;</source>
        <translation>Record already exists ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>Código : </source>
        <translation>Code : </translation>
    </message>
    <message>
        <source>Sigla já Existe ...</source>
        <translation>Abbreviation Already Exists ...</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Designation</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Abbrev.</translation>
    </message>
</context>
<context>
    <name>RefTablePrint</name>
    <message>
        <source>Ord.Numérica</source>
        <translation>Order By Number</translation>
    </message>
    <message>
        <source>Ord.Alfabética</source>
        <translation>Alphabetical Order</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Abbrev.</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Designation</translation>
    </message>
</context>
<context>
    <name>RefTablePrintOrder</name>
    <message>
        <source>Numérica</source>
        <translation>Numerical</translation>
    </message>
    <message>
        <source>Alfabética</source>
        <translation>Alphabetical</translation>
    </message>
    <message>
        <source> Ordenação </source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Finish</translation>
    </message>
</context>
<context>
    <name>rz::tables::reftables</name>
    <message>
        <source>Sócios</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>Parâmetros dos sócios</source>
        <translation>Member parameters</translation>
    </message>
    <message>
        <source>Situações dos sócios</source>
        <translation>Member situations</translation>
    </message>
    <message>
        <source>Órgãos sociais dos sócios</source>
        <translation>Members' governing bodies</translation>
    </message>
    <message>
        <source>Áreas geográficas</source>
        <translation>Geographic areas</translation>
    </message>
    <message>
        <source>Códigos postais</source>
        <translation>Postal codes</translation>
    </message>
    <message>
        <source>Bancos</source>
        <translation>Banks</translation>
    </message>
    <message>
        <source>Distritos</source>
        <translation>Districts</translation>
    </message>
    <message>
        <source>Contas dos bancos</source>
        <translation>Bank accounts</translation>
    </message>
    <message>
        <source>Tipos de movimento de tesouraria</source>
        <translation>Treasury movement types</translation>
    </message>
    <message>
        <source>Liquidações de clientes</source>
        <translation>Customer settlements</translation>
    </message>
    <message>
        <source>Recibos de clientes</source>
        <translation>Customer receipts</translation>
    </message>
    <message>
        <source>Liquidações de sócios</source>
        <translation>Member settlements</translation>
    </message>
    <message>
        <source>Recibos de sócios</source>
        <translation>Member receipts</translation>
    </message>
    <message>
        <source>Liquidações de fornecedores</source>
        <translation>Supplier settlements</translation>
    </message>
    <message>
        <source>Avisos de pagamento</source>
        <translation>Payment advices</translation>
    </message>
    <message>
        <source>Documentos de clientes</source>
        <translation>Customer documents</translation>
    </message>
    <message>
        <source>Documentos de fornecedores</source>
        <translation>Supplier documents</translation>
    </message>
    <message>
        <source>Movimentos de tesouraria</source>
        <translation>Treasury movements</translation>
    </message>
    <message>
        <source>Tipos de documento de liquidação</source>
        <translation>Settlement document types</translation>
    </message>
    <message>
        <source>Depósitos</source>
        <translation>Deposits</translation>
    </message>
    <message>
        <source>Código em uso em %1 (%2 registos): não pode ser eliminado ... &lt;Enter&gt;</source>
        <translation>Code in use in %1 (%2 records): it cannot be deleted ... &lt;Enter&gt;</translation>
    </message>
    <message>
        <source>%1 em uso em %2 (%3 registos): não pode ser alterado ... &lt;Enter&gt;</source>
        <translation>%1 in use in %2 (%3 records): it cannot be changed ... &lt;Enter&gt;</translation>
    </message>
</context>
</TS>
