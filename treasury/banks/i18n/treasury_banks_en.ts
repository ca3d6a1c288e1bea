<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>Deposits</name>
    <message>
        <source>Parâmetros gerais Inválidos ...</source>
        <translation>Invalid general parameters ...</translation>
    </message>
    <message>
        <source>Banco Inválido, o Movimento na tesouraria não vai ser executado ..</source>
        <translation>Invalid bank, the treasury movement will not be made ..</translation>
    </message>
    <message>
        <source>Tipo de Movimento de Tesouraria Inexistente : </source>
        <translation>Treasury movement type does not exist : </translation>
    </message>
    <message>
        <source>A Conta não existe </source>
        <translation>The account does not exist </translation>
    </message>
    <message>
        <source>OPERAÇÃO DE TESOURARIA NÃO DEFINIDA EM PARÂMETROS GERAIS!!!</source>
        <translation>TREASURY OPERATION NOT SET IN THE GENERAL PARAMETERS!!!</translation>
    </message>
    <message>
        <source>TIPO DE MOVIMENTO P/DEPÓSITOS NÃO DEFINIDO EM PARÂMETROS GERAIS!!!</source>
        <translation>DEPOSIT MOVEMENT TYPE NOT SET IN THE GENERAL PARAMETERS!!!</translation>
    </message>
    <message>
        <source>Tem que Inserir o Banco para Depósito !!!</source>
        <translation>The deposit bank must be entered !!!</translation>
    </message>
    <message>
        <source>Banco Inexistente ...</source>
        <translation>Bank does not exist ...</translation>
    </message>
    <message>
        <source>Este tipo de Movimento Afecta Depósito !!!</source>
        <translation>This movement type goes to a deposit !!!</translation>
    </message>
    <message>
        <source>O Documento não foi encontrado ... : </source>
        <translation>The document was not found ... : </translation>
    </message>
    <message>
        <source>ESTE MOVIMENTO NÃO É UMA CATIVAÇÃO !!!</source>
        <translation>THIS MOVEMENT IS NOT A HELD MOVEMENT !!!</translation>
    </message>
    <message>
        <source>Tipo de Movimento Inexistente : </source>
        <translation>Movement type does not exist : </translation>
    </message>
    <message>
        <source>O %1 é uma Caixa: as Caixas (código 900 ou superior) não levam Depósitos ...</source>
        <translation>%1 is a cash box: cash boxes (code 900 and above) take no deposits ...</translation>
    </message>
    <message>
        <source>O Movimento nº %1 da Tesouraria não é o deste Depósito: o Depósito não foi actualizado ...</source>
        <translation>Treasury movement no. %1 is not this deposit's: the deposit was not updated ...</translation>
    </message>
</context>
<context>
    <name>Posting</name>
    <message>
        <source>O Movimento não vai ser executado, Conta Inexistente</source>
        <translation>The movement will not be made, the account does not exist</translation>
    </message>
    <message>
        <source>Movimento de Reflexão Inválido ...</source>
        <translation>Invalid mirror movement ...</translation>
    </message>
    <message>
        <source>Parâmetros gerais de tesouraria Inexistente</source>
        <translation>Treasury general parameters do not exist</translation>
    </message>
    <message>
        <source>Tipo de Movimento Inexistente : </source>
        <translation>Movement type does not exist : </translation>
    </message>
    <message>
        <source>Valorize o Movimento ...</source>
        <translation>Give the movement an amount ...</translation>
    </message>
    <message>
        <source>Nº de Documento com mais de 15 caracteres</source>
        <translation>Document number longer than 15 characters</translation>
    </message>
    <message>
        <source>Data de Vencimento Inválida</source>
        <translation>Invalid due date</translation>
    </message>
    <message>
        <source>Código do Banco Inexistente</source>
        <translation>Bank code does not exist</translation>
    </message>
    <message>
        <source>O Documento não foi encontrado ... : </source>
        <translation>The document was not found ... : </translation>
    </message>
    <message>
        <source>Não pode alterar Registos Automáticos... </source>
        <translation>Automatic records cannot be altered... </translation>
    </message>
    <message>
        <source>Não Digitou o Banco, o movimento não vai ser executado .. Banco/Caixa = 0</source>
        <translation>No bank was typed, the movement will not be made .. Bank/Cash = 0</translation>
    </message>
    <message>
        <source>Tipo de Movimento de Tesouraria Inexistente : </source>
        <translation>Treasury movement type does not exist : </translation>
    </message>
    <message>
        <source>Documento Inválido na Tesouraria : </source>
        <translation>Invalid document in the treasury : </translation>
    </message>
    <message>
        <source>ESTE MOVIMENTO NÃO É UMA CATIVAÇÃO !!!</source>
        <translation>THIS MOVEMENT IS NOT A HELD MOVEMENT !!!</translation>
    </message>
    <message>
        <source>Este tipo de Movimento Afecta Depósito !!!</source>
        <translation>This movement type goes to a deposit !!!</translation>
    </message>
    <message>
        <source>A Conta não existe </source>
        <translation>The account does not exist </translation>
    </message>
    <message>
        <source>O Documento não foi encontrado na Tesouraria : </source>
        <translation>The document was not found in the treasury : </translation>
    </message>
    <message>
        <source>Código do Movimento Inex ... : </source>
        <translation>Movement code does not exist ... : </translation>
    </message>
    <message>
        <source>Este Pagamento não tem Banco, o movimento não Vai ser executado ..</source>
        <translation>This payment has no bank, the movement will not be made ..</translation>
    </message>
    <message>
        <source>Este Recibo não tem Banco, o movimento não vai ser executado ..</source>
        <translation>This receipt has no bank, the movement will not be made ..</translation>
    </message>
    <message>
        <source>O Movimento nº %1 da Tesouraria não é o deste documento: não foi estornado ...</source>
        <translation>Treasury movement no. %1 is not this document's: it was not reversed ...</translation>
    </message>
</context>
<context>
    <name>Reconciliation</name>
    <message>
        <source>O Documento não foi encontrado ... : </source>
        <translation>The document was not found ... : </translation>
    </message>
    <message>
        <source>Banco Inexistente : </source>
        <translation>Bank does not exist : </translation>
    </message>
</context>
<context>
    <name>Series</name>
    <message>
        <source>Quinzenal</source>
        <translation>Fortnightly</translation>
    </message>
    <message>
        <source>Mensal</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>Bimensal</source>
        <translation>Every two months</translation>
    </message>
    <message>
        <source>Trimestral</source>
        <translation>Quarterly</translation>
    </message>
    <message>
        <source>Semestral</source>
        <translation>Half-yearly</translation>
    </message>
    <message>
        <source>Anual</source>
        <translation>Yearly</translation>
    </message>
    <message>
        <source>Opção Inválida, Leia o Rodapé</source>
        <translation>Invalid option, read the footer</translation>
    </message>
    <message>
        <source>Digite o Nº de Prestações a Registar</source>
        <translation>Type the number of instalments to enter</translation>
    </message>
    <message>
        <source>PARÂMETROS GERAIS DE TESOURARIA INEXISTENTES !!!</source>
        <translation>TREASURY GENERAL PARAMETERS DO NOT EXIST !!!</translation>
    </message>
    <message>
        <source>Valorize o Movimento ...</source>
        <translation>Give the movement an amount ...</translation>
    </message>
    <message>
        <source>Data de Vencimento Inválida</source>
        <translation>Invalid due date</translation>
    </message>
</context>
<context>
    <name>AccountKindsTable</name>
    <message>
        <source>Tipos de Conta</source>
        <translation>Account Types</translation>
    </message>
    <message>
        <source>Descrição : </source>
        <translation>Description : </translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Tipo Conta</source>
        <translation>Account Type</translation>
    </message>
</context>
<context>
    <name>TreasuryMovementTypes</name>
    <message>
        <source>Não existe nenhum Tipo de Conta: crie-os em Tabelas &gt; Bancos, botão &quot;...&quot; (Abertura de Tipos de Conta).</source>
        <translation>There is no Account Kind: create them in Tables &gt; Banks, button &quot;...&quot; (Account Kinds).</translation>
    </message>
</context>
<context>
    <name>TreasuryParameters</name>
    <message>
        <source>Parâmetros gerais de tesouraria Inexistente</source>
        <translation>Treasury general parameters do not exist</translation>
    </message>
</context>
</TS>
