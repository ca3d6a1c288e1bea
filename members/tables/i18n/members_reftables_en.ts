<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>CategoriesTable</name>
    <message>
        <source>Tabela de Categorias</source>
        <translation>Table of Categories</translation>
    </message>
    <message>
        <source>Limite Temporal? </source>
        <translation>Time Limit? </translation>
    </message>
    <message>
        <source>Paga Joia ? </source>
        <translation>Pay Entrance Fee ? </translation>
    </message>
    <message>
        <source>% Joia : </source>
        <translation>% Entrance Fee : </translation>
    </message>
    <message>
        <source>Paga Quota ? </source>
        <translation>Pay Quota ? </translation>
    </message>
    <message>
        <source>% Quota : </source>
        <translation>% Quota : </translation>
    </message>
    <message>
        <source>Limitação Temporária?</source>
        <translation>Time Limitation?</translation>
    </message>
</context>
<context>
    <name>AdmissionModesTable</name>
    <message>
        <source>Tabela de Modos de Admissão</source>
        <translation>Table in Modes of Admission</translation>
    </message>
    <message>
        <source>Obriga a Sócio : </source>
        <translation>It compels the Partner : </translation>
    </message>
    <message>
        <source>Redução de Jóia ? </source>
        <translation>Entrance Fee Reduction ? </translation>
    </message>
    <message>
        <source>% Redução :  </source>
        <translation>% Reduction :  </translation>
    </message>
    <message>
        <source>Obriga a Sócio ?</source>
        <translation>It compels the Partner ?</translation>
    </message>
    <message>
        <source>Reduz Joia?</source>
        <translation>Reduces Fee?</translation>
    </message>
    <message>
        <source>% Redução</source>
        <translation>% Reduction</translation>
    </message>
</context>
<context>
    <name>SituationsTable</name>
    <message>
        <source>Tabela de Situação</source>
        <translation>Table of Situation</translation>
    </message>
    <message>
        <source>Activa : </source>
        <translation>Activ : </translation>
    </message>
    <message>
        <source>Limite Temporal? </source>
        <translation>Time Limit? </translation>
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
        <translation>Fixed Abbreviations ( Automatic Procedures)</translation>
    </message>
    <message>
        <source>Geral?</source>
        <translation>General?</translation>
    </message>
    <message>
        <source>Pessoal?</source>
        <translation>Personal?</translation>
    </message>
    <message>
        <source>Escreva X (sim) ou deixe em branco (não) ... &lt;Enter&gt;</source>
        <translation>Type X (yes) or leave it blank (no) ... &lt;Enter&gt;</translation>
    </message>
</context>
<context>
    <name>CountriesTable</name>
    <message>
        <source>Tabela de Países</source>
        <translation>Country Table</translation>
    </message>
    <message>
        <source>Indicativo País : </source>
        <translation>Indicative of the country : </translation>
    </message>
    <message>
        <source>Sigla País</source>
        <translation>Country Abbrev.</translation>
    </message>
    <message>
        <source>Indicativo País</source>
        <translation>Country Dialling Code</translation>
    </message>
</context>
<context>
    <name>GeographicAreasTable</name>
    <message>
        <source>Tabela de Áreas/Zonas Geográficas</source>
        <translation>Table of Geographic Areas/Zones</translation>
    </message>
    <message>
        <source>Sigla não Existe ...</source>
        <translation>Abbreviation Does not exist ...</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Locate</translation>
    </message>
    <message>
        <source>Países</source>
        <translation>Countries</translation>
    </message>
    <message>
        <source>A Sigla é a Sigla NIF do País da área (ex.: PT), da tabela &quot;E - Países&quot; (tecla Insert: procurar).</source>
        <translation>The abbreviation is the tax-number abbreviation of the area's country (e.g. PT), from the table &quot;E - Countries&quot; (Insert key: search).</translation>
    </message>
    <message>
        <source>Localizar País</source>
        <translation>Locate Country</translation>
    </message>
</context>
<context>
    <name>DistrictsTable</name>
    <message>
        <source>Tabela de Distritos/Províncias/Estados</source>
        <translation>Table of Districts/Provinces/States</translation>
    </message>
    <message>
        <source>Área/Z.Geográfica : </source>
        <translation>Geographic Area/Zone : </translation>
    </message>
    <message>
        <source>Área/Zona Geográfica não Existe ...</source>
        <translation>Geographic Área/Zona Does not exist ...</translation>
    </message>
    <message>
        <source>Área/Z.Geográfico</source>
        <translation>Geographic Area/Zone</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>País : </source>
        <translation>Country : </translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Locate</translation>
    </message>
    <message>
        <source>Áreas/Zonas</source>
        <translation>Areas/Zones</translation>
    </message>
    <message>
        <source>Localizar Área/Zona Geográfica</source>
        <translation>Locate Geographic Area/Zone</translation>
    </message>
</context>
<context>
    <name>PostalCodesTable</name>
    <message>
        <source>Localizar</source>
        <translation>Locate</translation>
    </message>
    <message>
        <source>Tabela de Códigos Postais</source>
        <translation>Table of Postal Codes</translation>
    </message>
    <message>
        <source>Código Postal já Existe ...</source>
        <translation>Postal Code Already Exists ...</translation>
    </message>
    <message>
        <source>Dist./Prov.//Estado : </source>
        <translation>Dist./Prov./State : </translation>
    </message>
    <message>
        <source>Sigla do Dist./Prov./Estado não Existe ...</source>
        <translation>Abbreviation of Districts/Provinces/States Does not exist ...</translation>
    </message>
    <message>
        <source>Código Postal : </source>
        <translation>Postal Code : </translation>
    </message>
    <message>
        <source>Localidade : </source>
        <translation>Locality : </translation>
    </message>
    <message>
        <source>Cod.Postal</source>
        <translation>Post.Code</translation>
    </message>
    <message>
        <source>Dist./Prov./Estado</source>
        <translation>Dist./Prov./State</translation>
    </message>
    <message>
        <source>Área</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Área/Z.Geografica</source>
        <translation>Geographic Area/Zone</translation>
    </message>
    <message>
        <source>País, Cód. Postal</source>
        <translation>Country,Post.Code</translation>
    </message>
    <message>
        <source>País, Localidade</source>
        <translation>Country, Local</translation>
    </message>
    <message>
        <source>País : </source>
        <translation>Country : </translation>
    </message>
    <message>
        <source>Área/Z.Geográfica : </source>
        <translation>Geographic Area/Zone : </translation>
    </message>
    <message>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Localidade</source>
        <translation>Locality</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Abbrev.</translation>
    </message>
    <message>
        <source>Designação</source>
        <translation>Designation</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Zon.Geog/Área</source>
        <translation>Geo.Zone/Area</translation>
    </message>
    <message>
        <source>Localizar Dist./Prov./Estado</source>
        <translation>Locate District/Province/State</translation>
    </message>
</context>
<context>
    <name>GoverningBodiesTable</name>
    <message>
        <source>Orgãos Sociais</source>
        <translation>Governing Bodies</translation>
    </message>
</context>
<context>
    <name>CategoriesTablePrint</name>
    <message>
        <source>Tabela de Categorias</source>
        <translation>Table of Categories</translation>
    </message>
    <message>
        <source>Paga Jóia?</source>
        <translation>Pay Entr. Fee?</translation>
    </message>
    <message>
        <source>% Jóia?</source>
        <translation>% Entr. Fee?</translation>
    </message>
    <message>
        <source>Paga Quota?</source>
        <translation>Pay Quota?</translation>
    </message>
    <message>
        <source>% Quota?</source>
        <translation>% Quota?</translation>
    </message>
    <message>
        <source>Conjugue?</source>
        <translation>Spouse?</translation>
    </message>
    <message>
        <source>Filho?</source>
        <translation>Son?</translation>
    </message>
    <message>
        <source>Limite Temp.?</source>
        <translation>Time Limit?</translation>
    </message>
</context>
<context>
    <name>AdmissionModesTablePrint</name>
    <message>
        <source>Tabela de Modos de Admissão</source>
        <translation>Table in Modes of Admission</translation>
    </message>
    <message>
        <source>Obriga a Sócio</source>
        <translation>It compels the Partner</translation>
    </message>
    <message>
        <source>Reduz Jóia ?</source>
        <translation>Reduces Fee ?</translation>
    </message>
    <message>
        <source>% Redução</source>
        <translation>% Reduction</translation>
    </message>
</context>
<context>
    <name>CountriesTablePrint</name>
    <message>
        <source>Tabela de Países</source>
        <translation>Country Table</translation>
    </message>
    <message>
        <source>Indicativo do País</source>
        <translation>Country Dialling Code</translation>
    </message>
</context>
<context>
    <name>GeographicAreasTablePrint</name>
    <message>
        <source>Tabela de Áreas/Zonas Geográficas</source>
        <translation>Table of Geographic Areas/Zones</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Country</translation>
    </message>
</context>
<context>
    <name>DistrictsTablePrint</name>
    <message>
        <source>Tabela de Distritos/Províncias/Estados</source>
        <translation>Table of Districts/Provinces/States</translation>
    </message>
    <message>
        <source>Área/Z.Geografica</source>
        <translation>Geographic Area/Zone</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Country</translation>
    </message>
</context>
<context>
    <name>PostalCodesTablePrint</name>
    <message>
        <source>Tabela de Códigos Postais</source>
        <translation>Table of Postal Codes</translation>
    </message>
    <message>
        <source>Código Postal</source>
        <translation>Postal Code</translation>
    </message>
    <message>
        <source>Localidade</source>
        <translation>Locality</translation>
    </message>
    <message>
        <source>Dist./Prov./Estado</source>
        <translation>Dist./Prov./State</translation>
    </message>
    <message>
        <source>Área/Z.Geografica</source>
        <translation>Geographic Area/Zone</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Ordenado por País, Cód.Postal</source>
        <translation>Order By Country, Postal Code</translation>
    </message>
    <message>
        <source>Ordenado por País, Localidade</source>
        <translation>Order By Country, Locality</translation>
    </message>
</context>
<context>
    <name>GoverningBodiesTablePrint</name>
    <message>
        <source>Tabela de Orgãos Sociais</source>
        <translation>Table in Social Organs</translation>
    </message>
</context>
</TS>
