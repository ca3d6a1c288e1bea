<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>SalesClosing</name>
    <message>
        <source>Documento sem valores ! Vai ser marcado como ANULADO !!! Confirma ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ELIMINAR DOCUMENTO !!! Confirma ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESTE DOCUMENTO JÁ FOI ACTUALIZADO NA TESOURARIA !!! Confirma Eliminação ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JÁ FORAM EFECTUADOS PAGAMENTOS S/ ESTE DOCUMENTO !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROBLEMAS COM ACTUALIZAÇÃO DE C/CORRENTE !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condição de Pagamento Inexistente : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento de C/Corrente Inexistente : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento Inválido ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIPO DE DOCUMENTO C/CORRENTE NÃO PARAMETRIZADO !!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SalesLines</name>
    <message>
        <source>Documento Inválido ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A linha %1 do documento já não existe ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artigo inexistente : %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SalesNumbering</name>
    <message>
        <source>Utilizador sem série de documentos definida !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIPO DE DOCUMENTO INVÁLIDO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Já existe um Documento c/ Data Superior à data que introduziu ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nº de %1 inválido !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nº %2 Já existe - CANCELADO!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nº %2 Já existe !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data inválida ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SalesStock</name>
    <message>
        <source>PROBLEMA C/ LANÇAMENTO EM STOCKS, ERRO GRAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INCOMPATIBILIDADE C/ MOVIMENTOS EM STOCKS, ERRO GRAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artigo inexistente : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARMAZEM INEXISTENTE %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O Armazém nº %1 foi bloqueado por um utilizador com privilégios para o efeito. Contacte o gestor do sistema ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRANSACÇÃO INEXISTENTE %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIPO DE CÁLCULO INVÁLIDO : %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
