<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>RefTable</name>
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
    <name>TFACF1001</name>
    <message>
        <source>Tabela de Categorias</source>
        <translation>Tabla de categorías</translation>
    </message>
    <message>
        <source>Limite Temporal? </source>
        <translation>Límite Temporal? </translation>
    </message>
    <message>
        <source>Paga Joia ? </source>
        <translation>Pagado Joya ? </translation>
    </message>
    <message>
        <source>% Joia : </source>
        <translation>% Joya : </translation>
    </message>
    <message>
        <source>Paga Quota ? </source>
        <translation>Pagado Cota ? </translation>
    </message>
    <message>
        <source>% Quota : </source>
        <translation>% Cota : </translation>
    </message>
    <message>
        <source>Limitação Temporária?</source>
        <translation>Limitación Temporal?</translation>
    </message>
</context>
<context>
    <name>TFACF1002</name>
    <message>
        <source>Tabela de Modos de Admissão</source>
        <translation>Tabla de modos de la admisión</translation>
    </message>
    <message>
        <source>Obriga a Sócio : </source>
        <translation>Obliga a socio :</translation>
    </message>
    <message>
        <source>Redução de Jóia ? </source>
        <translation>Reducción de Joya ? </translation>
    </message>
    <message>
        <source>% Redução :  </source>
        <translation>% Reducción :  </translation>
    </message>
    <message>
        <source>Obriga a Sócio ?</source>
        <translation>Obliga a socio ?</translation>
    </message>
    <message>
        <source>Reduz Joia?</source>
        <translation>Reduce Joyas?</translation>
    </message>
    <message>
        <source>% Redução</source>
        <translation>% Reducción</translation>
    </message>
</context>
<context>
    <name>TFACF1003</name>
    <message>
        <source>Tabela de Situação</source>
        <translation>Tabla de la situación</translation>
    </message>
    <message>
        <source>Activa : </source>
        <translation>Activo : </translation>
    </message>
    <message>
        <source>Limite Temporal? </source>
        <translation>Límite Temporal? </translation>
    </message>
    <message>
        <source>Geral : </source>
        <translation>General : </translation>
    </message>
    <message>
        <source>Pessoal : </source>
        <translation>Personal : </translation>
    </message>
    <message>
        <source>Tipos de Siglas Fixas ( Proced.Automáticos)</source>
        <translation>Siglas Fijas ( Proced.Automáticos)</translation>
    </message>
    <message>
        <source>Geral?</source>
        <translation>¿General?</translation>
    </message>
    <message>
        <source>Pessoal?</source>
        <translation>¿Personal?</translation>
    </message>
</context>
<context>
    <name>TFACF1004</name>
    <message>
        <source>Tabela de Países</source>
        <translation>Tabla de Países</translation>
    </message>
    <message>
        <source>Indicativo País : </source>
        <translation>Indicative del país : </translation>
    </message>
    <message>
        <source>Sigla País</source>
        <translation>Sigla País</translation>
    </message>
    <message>
        <source>Indicativo País</source>
        <translation>Indicativo País</translation>
    </message>
</context>
<context>
    <name>TFACF1005</name>
    <message>
        <source>Tabela de Áreas/Zonas Geográficas</source>
        <translation>Tabla de Áreas/Zonas Geográficas</translation>
    </message>
    <message>
        <source>Sigla não Existe ...</source>
        <translation>La Sigla non Existe ...</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Países</source>
        <translation>Países</translation>
    </message>
</context>
<context>
    <name>TFACF1006</name>
    <message>
        <source>Tabela de Distritos/Províncias/Estados</source>
        <translation>Tabla de Distritos/Provincias/Estados</translation>
    </message>
    <message>
        <source>Área/Z.Geográfica : </source>
        <translation>Área/Z.Geográfica : </translation>
    </message>
    <message>
        <source>Área/Zona Geográfica não Existe ...</source>
        <translation>Área/Zona geográfico no existe ...</translation>
    </message>
    <message>
        <source>Área/Z.Geográfico</source>
        <translation>Área/Z.Geográfica</translation>
    </message>
    <message>
        <source>País</source>
        <translation>País</translation>
    </message>
    <message>
        <source>País : </source>
        <translation>País : </translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Áreas/Zonas</source>
        <translation>Áreas/Zonas</translation>
    </message>
</context>
<context>
    <name>TFACF1007</name>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Tabela de Códigos Postais</source>
        <translation>Tabla de los Códigos Postales</translation>
    </message>
    <message>
        <source>Código Postal já Existe ...</source>
        <translation>El Código postal Existe Ya ...</translation>
    </message>
    <message>
        <source>Dist./Prov.//Estado : </source>
        <translation>Dist./Prov./Estado : </translation>
    </message>
    <message>
        <source>Sigla do Dist./Prov./Estado não Existe ...</source>
        <translation>La Sigla del Districto/Província/Estado non Existe ...</translation>
    </message>
    <message>
        <source>Código Postal : </source>
        <translation>Código Postal : </translation>
    </message>
    <message>
        <source>Localidade : </source>
        <translation>Localidad : </translation>
    </message>
    <message>
        <source>Cod.Postal</source>
        <translation>Cód.Postal</translation>
    </message>
    <message>
        <source>Dist./Prov./Estado</source>
        <translation>Dist./Prov./Estado</translation>
    </message>
    <message>
        <source>Área</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Área/Z.Geografica</source>
        <translation>Área/Z.Geográfica</translation>
    </message>
    <message>
        <source>País, Cód. Postal</source>
        <translation>Pais, Cód.Postales</translation>
    </message>
    <message>
        <source>País, Localidade</source>
        <translation>País, Lugar</translation>
    </message>
    <message>
        <source>País : </source>
        <translation>País : </translation>
    </message>
    <message>
        <source>Área/Z.Geográfica : </source>
        <translation>Área/Z.Geográfica : </translation>
    </message>
    <message>
        <source>País</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Localidade</source>
        <translation>Localidad</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Designación</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Zon.Geog/Área</source>
        <translation>Zona Geog./Área</translation>
    </message>
</context>
<context>
    <name>TFACF1008</name>
    <message>
        <source>Orgãos Sociais</source>
        <translation>Órganos Sociales</translation>
    </message>
</context>
<context>
    <name>TFACF1011A</name>
    <message>
        <source>Tipos de Conta</source>
        <translation>Tipos de Cuenta</translation>
    </message>
    <message>
        <source>Descrição : </source>
        <translation>Descripción : </translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Tipo Conta</source>
        <translation>Tipo Cuenta</translation>
    </message>
</context>
<context>
    <name>TFACFPR1001</name>
    <message>
        <source>Tabela de Categorias</source>
        <translation>Tabla de categorías</translation>
    </message>
    <message>
        <source>Paga Jóia?</source>
        <translation>Paga Joya?</translation>
    </message>
    <message>
        <source>% Jóia?</source>
        <translation>% Joya?</translation>
    </message>
    <message>
        <source>Paga Quota?</source>
        <translation>Paga Cota?</translation>
    </message>
    <message>
        <source>% Quota?</source>
        <translation>%Cota?</translation>
    </message>
    <message>
        <source>Conjugue?</source>
        <translation>Consorte</translation>
    </message>
    <message>
        <source>Filho?</source>
        <translation>Hijo?</translation>
    </message>
    <message>
        <source>Limite Temp.?</source>
        <translation>Límite Temp.?</translation>
    </message>
</context>
<context>
    <name>TFACFPR1002</name>
    <message>
        <source>Tabela de Modos de Admissão</source>
        <translation>Tabla de modos de la admisión</translation>
    </message>
    <message>
        <source>Obriga a Sócio</source>
        <translation>Obliga a socio</translation>
    </message>
    <message>
        <source>Reduz Jóia ?</source>
        <translation>Reduce Joyas?</translation>
    </message>
    <message>
        <source>% Redução</source>
        <translation>% Reducción</translation>
    </message>
</context>
<context>
    <name>TFACFPR1004</name>
    <message>
        <source>Tabela de Países</source>
        <translation>Tabla de Países</translation>
    </message>
    <message>
        <source>Indicativo do País</source>
        <translation>Indicativo del País</translation>
    </message>
</context>
<context>
    <name>TFACFPR1005</name>
    <message>
        <source>Tabela de Áreas/Zonas Geográficas</source>
        <translation>Tabla de Áreas/Zonas Geográficas</translation>
    </message>
    <message>
        <source>País</source>
        <translation>País</translation>
    </message>
</context>
<context>
    <name>TFACFPR1006</name>
    <message>
        <source>Tabela de Distritos/Províncias/Estados</source>
        <translation>Tabla de Distritos/Provincias/Estados</translation>
    </message>
    <message>
        <source>Área/Z.Geografica</source>
        <translation>Área/Z.Geográfica</translation>
    </message>
    <message>
        <source>País</source>
        <translation>País</translation>
    </message>
</context>
<context>
    <name>TFACFPR1007</name>
    <message>
        <source>Tabela de Códigos Postais</source>
        <translation>Tabla de los Códigos Postales</translation>
    </message>
    <message>
        <source>Código Postal</source>
        <translation>Código Postal</translation>
    </message>
    <message>
        <source>Localidade</source>
        <translation>Localidad</translation>
    </message>
    <message>
        <source>Dist./Prov./Estado</source>
        <translation>Dist./Prov./Estado</translation>
    </message>
    <message>
        <source>Área/Z.Geografica</source>
        <translation>Área/Z.Geográfica</translation>
    </message>
    <message>
        <source>País</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Ordenado por País, Cód.Postal</source>
        <translation>Ordenanza por País, Codigos Postales</translation>
    </message>
    <message>
        <source>Ordenado por País, Localidade</source>
        <translation>Ordenanza por País, Lugar</translation>
    </message>
</context>
<context>
    <name>TFACFPR1008</name>
    <message>
        <source>Tabela de Orgãos Sociais</source>
        <translation>Tabla de Orgãos Sociais</translation>
    </message>
</context>
<context>
    <name>rz::members::reftables</name>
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
