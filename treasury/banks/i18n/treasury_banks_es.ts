<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>Deposits</name>
    <message>
        <source>Parâmetros gerais Inválidos ...</source>
        <translation>Parámetros generales no válidos ...</translation>
    </message>
    <message>
        <source>Banco Inválido, o Movimento na tesouraria não vai ser executado ..</source>
        <translation>Banco no válido, el movimiento de tesorería no se realizará ..</translation>
    </message>
    <message>
        <source>Tipo de Movimento de Tesouraria Inexistente : </source>
        <translation>Tipo de movimiento de tesorería inexistente : </translation>
    </message>
    <message>
        <source>A Conta não existe </source>
        <translation>La cuenta no existe </translation>
    </message>
    <message>
        <source>OPERAÇÃO DE TESOURARIA NÃO DEFINIDA EM PARÂMETROS GERAIS!!!</source>
        <translation>¡¡¡OPERACIÓN DE TESORERÍA NO DEFINIDA EN PARÁMETROS GENERALES!!!</translation>
    </message>
    <message>
        <source>TIPO DE MOVIMENTO P/DEPÓSITOS NÃO DEFINIDO EM PARÂMETROS GERAIS!!!</source>
        <translation>¡¡¡TIPO DE MOVIMIENTO P/DEPÓSITOS NO DEFINIDO EN PARÁMETROS GENERALES!!!</translation>
    </message>
    <message>
        <source>Tem que Inserir o Banco para Depósito !!!</source>
        <translation>¡¡¡Tiene que introducir el banco del depósito!!!</translation>
    </message>
    <message>
        <source>Banco Inexistente ...</source>
        <translation>Banco inexistente ...</translation>
    </message>
    <message>
        <source>Este tipo de Movimento Afecta Depósito !!!</source>
        <translation>¡¡¡Este tipo de movimiento afecta a depósito!!!</translation>
    </message>
    <message>
        <source>O Documento não foi encontrado ... : </source>
        <translation>El documento no se encontró ... : </translation>
    </message>
    <message>
        <source>ESTE MOVIMENTO NÃO É UMA CATIVAÇÃO !!!</source>
        <translation>¡¡¡ESTE MOVIMIENTO NO ES UNA RETENCIÓN!!!</translation>
    </message>
    <message>
        <source>Tipo de Movimento Inexistente : </source>
        <translation>Tipo de movimiento inexistente : </translation>
    </message>
    <message>
        <source>O %1 é uma Caixa: as Caixas (código 900 ou superior) não levam Depósitos ...</source>
        <translation>El %1 es una Caja: las Cajas (código 900 o superior) no llevan Depósitos ...</translation>
    </message>
    <message>
        <source>O Movimento nº %1 da Tesouraria não é o deste Depósito: o Depósito não foi actualizado ...</source>
        <translation>El Movimiento nº %1 de Tesorería no es el de este Depósito: el Depósito no fue actualizado ...</translation>
    </message>
</context>
<context>
    <name>Posting</name>
    <message>
        <source>O Movimento não vai ser executado, Conta Inexistente</source>
        <translation>El movimiento no se realizará, cuenta inexistente</translation>
    </message>
    <message>
        <source>Movimento de Reflexão Inválido ...</source>
        <translation>Movimiento de reflejo no válido ...</translation>
    </message>
    <message>
        <source>Parâmetros gerais de tesouraria Inexistente</source>
        <translation>Parámetros generales de tesorería inexistentes</translation>
    </message>
    <message>
        <source>Tipo de Movimento Inexistente : </source>
        <translation>Tipo de movimiento inexistente : </translation>
    </message>
    <message>
        <source>Valorize o Movimento ...</source>
        <translation>Valore el movimiento ...</translation>
    </message>
    <message>
        <source>Nº de Documento com mais de 15 caracteres</source>
        <translation>Nº de documento con más de 15 caracteres</translation>
    </message>
    <message>
        <source>Data de Vencimento Inválida</source>
        <translation>Fecha de vencimiento no válida</translation>
    </message>
    <message>
        <source>Código do Banco Inexistente</source>
        <translation>Código de banco inexistente</translation>
    </message>
    <message>
        <source>O Documento não foi encontrado ... : </source>
        <translation>El documento no se encontró ... : </translation>
    </message>
    <message>
        <source>Não pode alterar Registos Automáticos... </source>
        <translation>No puede modificar registros automáticos... </translation>
    </message>
    <message>
        <source>Não Digitou o Banco, o movimento não vai ser executado .. Banco/Caixa = 0</source>
        <translation>No introdujo el banco, el movimiento no se realizará .. Banco/Caja = 0</translation>
    </message>
    <message>
        <source>Tipo de Movimento de Tesouraria Inexistente : </source>
        <translation>Tipo de movimiento de tesorería inexistente : </translation>
    </message>
    <message>
        <source>Documento Inválido na Tesouraria : </source>
        <translation>Documento no válido en tesorería : </translation>
    </message>
    <message>
        <source>ESTE MOVIMENTO NÃO É UMA CATIVAÇÃO !!!</source>
        <translation>¡¡¡ESTE MOVIMIENTO NO ES UNA RETENCIÓN!!!</translation>
    </message>
    <message>
        <source>Este tipo de Movimento Afecta Depósito !!!</source>
        <translation>¡¡¡Este tipo de movimiento afecta a depósito!!!</translation>
    </message>
    <message>
        <source>A Conta não existe </source>
        <translation>La cuenta no existe </translation>
    </message>
    <message>
        <source>O Documento não foi encontrado na Tesouraria : </source>
        <translation>El Documento no fue encontrado en Tesorería : </translation>
    </message>
    <message>
        <source>Código do Movimento Inex ... : </source>
        <translation>Código del Movimiento Inexistente ... : </translation>
    </message>
    <message>
        <source>Este Pagamento não tem Banco, o movimento não Vai ser executado ..</source>
        <translation>Este Pago no tiene Banco, el movimiento no será ejecutado ..</translation>
    </message>
    <message>
        <source>Este Recibo não tem Banco, o movimento não vai ser executado ..</source>
        <translation>Este Recibo no tiene Banco, el movimiento no será ejecutado ..</translation>
    </message>
    <message>
        <source>O Movimento nº %1 da Tesouraria não é o deste documento: não foi estornado ...</source>
        <translation>El Movimiento nº %1 de Tesorería no es el de este documento: no fue anulado ...</translation>
    </message>
</context>
<context>
    <name>Reconciliation</name>
    <message>
        <source>O Documento não foi encontrado ... : </source>
        <translation>El documento no se encontró ... : </translation>
    </message>
    <message>
        <source>Banco Inexistente : </source>
        <translation>Banco inexistente : </translation>
    </message>
</context>
<context>
    <name>Series</name>
    <message>
        <source>Quinzenal</source>
        <translation>Quincenal</translation>
    </message>
    <message>
        <source>Mensal</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Bimensal</source>
        <translation>Bimestral</translation>
    </message>
    <message>
        <source>Trimestral</source>
        <translation>Trimestral</translation>
    </message>
    <message>
        <source>Semestral</source>
        <translation>Semestral</translation>
    </message>
    <message>
        <source>Anual</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Opção Inválida, Leia o Rodapé</source>
        <translation>Opción no válida, lea el pie</translation>
    </message>
    <message>
        <source>Digite o Nº de Prestações a Registar</source>
        <translation>Introduzca el nº de plazos a registrar</translation>
    </message>
    <message>
        <source>PARÂMETROS GERAIS DE TESOURARIA INEXISTENTES !!!</source>
        <translation>¡¡¡PARÁMETROS GENERALES DE TESORERÍA INEXISTENTES!!!</translation>
    </message>
    <message>
        <source>Valorize o Movimento ...</source>
        <translation>Valore el movimiento ...</translation>
    </message>
    <message>
        <source>Data de Vencimento Inválida</source>
        <translation>Fecha de vencimiento no válida</translation>
    </message>
</context>
<context>
    <name>AccountKindsTable</name>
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
    <name>TreasuryMovementTypes</name>
    <message>
        <source>Não existe nenhum Tipo de Conta: crie-os em Tabelas &gt; Bancos, botão &quot;...&quot; (Abertura de Tipos de Conta).</source>
        <translation>No existe ningún Tipo de Cuenta: créelos en Tablas &gt; Bancos, botón &quot;...&quot; (Apertura de Tipos de Cuenta).</translation>
    </message>
</context>
<context>
    <name>TreasuryParameters</name>
    <message>
        <source>Parâmetros gerais de tesouraria Inexistente</source>
        <translation>Parámetros generales de tesorería inexistentes</translation>
    </message>
</context>
</TS>
