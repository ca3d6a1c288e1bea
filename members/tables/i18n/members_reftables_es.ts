<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>CategoriesTable</name>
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
    <name>AdmissionModesTable</name>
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
    <name>SituationsTable</name>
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
    <message>
        <source>Escreva X (sim) ou deixe em branco (não) ... &lt;Enter&gt;</source>
        <translation>Escriba X (sí) o déjelo en blanco (no) ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>CountriesTable</name>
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
    <name>GeographicAreasTable</name>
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
    <message>
        <source>A Sigla é a Sigla NIF do País da área (ex.: PT), da tabela &quot;E - Países&quot; (tecla Insert: procurar).</source>
        <translation>La Sigla es la Sigla NIF del País del área (ej.: PT), de la tabla &quot;E - Países&quot; (tecla Insert: buscar).</translation>
    </message>
    <message>
        <source>Localizar País</source>
        <translation>Localizar País</translation>
    </message>
</context>
<context>
    <name>DistrictsTable</name>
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
    <message>
        <source>Localizar Área/Zona Geográfica</source>
        <translation>Localizar Área/Zona Geográfica</translation>
    </message>
</context>
<context>
    <name>PostalCodesTable</name>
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
    <message>
        <source>Localizar Dist./Prov./Estado</source>
        <translation>Localizar Dist./Prov./Estado</translation>
    </message>
</context>
<context>
    <name>GoverningBodiesTable</name>
    <message>
        <source>Orgãos Sociais</source>
        <translation>Órganos Sociales</translation>
    </message>
</context>
<context>
    <name>CategoriesTablePrint</name>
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
    <name>AdmissionModesTablePrint</name>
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
    <name>CountriesTablePrint</name>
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
    <name>GeographicAreasTablePrint</name>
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
    <name>DistrictsTablePrint</name>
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
    <name>PostalCodesTablePrint</name>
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
    <name>GoverningBodiesTablePrint</name>
    <message>
        <source>Tabela de Orgãos Sociais</source>
        <translation>Tabla de Orgãos Sociais</translation>
    </message>
</context>
</TS>
