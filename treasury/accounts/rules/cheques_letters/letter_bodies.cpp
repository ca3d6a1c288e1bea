// The built-in bodies of the ten collection letters, in the small HTML a club's own files use
// (<p>, <br> and <b> only). A file <root>/cartascob/NN.html replaces the body of letter NN.
#include "treasury/accounts/rules/cheques_letters/letter_bodies.h"

namespace rz::treasury::accounts {

// Letter n sits at index n - 1, so letter 3 is bodies[2] and letter 10 is bodies[9]. The result is
// a new QString on each call, so a caller may change it freely. The texts hold no placeholders:
// customer, documents and total have to come from whoever puts the letter together.
QString builtInLetterBody(int n)
{
    // The order of the entries is the letter numbering; inserting one in the middle would renumber
    // those after it. Most bodies speak of the documents "abaixo discriminados", so the document
    // list has to follow the body on the page. The line breaks inside the raw strings are part of
    // the text, but HTML treats them as plain spaces; only the tags start a new paragraph.
    static const char *const bodies[10] = {
        // 01
        R"(<p>Exmos. Senhores,</p>
<p>Verificámos que, à data desta carta, se encontram por liquidar os documentos abaixo discriminados.
Admitimos que se trate de um simples esquecimento e solicitamos a V. Exas. a sua <b>regularização logo que possível</b>.</p>
<p>Caso o pagamento já tenha sido efectuado, pedimos que considerem esta carta sem efeito.</p>)",
        // 02
        R"(<p>Exmos. Senhores,</p>
<p>Não tendo obtido resposta à nossa carta anterior, voltamos a lembrar que os documentos abaixo discriminados
continuam por liquidar. Agradecemos a sua <b>regularização no prazo de 15 dias</b>.</p>
<p>Caso o pagamento já tenha sido efectuado, pedimos que nos enviem o respectivo comprovativo.</p>)",
        // 03
        R"(<p>Exmos. Senhores,</p>
<p>Apesar das nossas cartas anteriores, os documentos abaixo discriminados continuam por liquidar.
Solicitamos a V. Exas. que procedam à sua <b>regularização no prazo de 8 dias</b> ou que nos contactem
para esclarecer qualquer dúvida sobre os valores em dívida.</p>)",
        // 04
        R"(<p>Exmos. Senhores,</p>
<p>Os documentos abaixo discriminados encontram-se vencidos há já algum tempo. Informamos que, não sendo
regularizados no <b>prazo de 8 dias</b>, seremos forçados a <b>suspender o crédito</b> concedido a V. Exas.</p>)",
        // 05
        R"(<p>Exmos. Senhores,</p>
<p>Lamentamos informar que, por falta de pagamento dos documentos abaixo discriminados, os
<b>fornecimentos a V. Exas. ficam suspensos</b> até à regularização integral dos valores em dívida.</p>
<p>Estamos ao dispor para acordar a forma de pagamento que melhor convenha a ambas as partes.</p>)",
        // 06
        R"(<p>Exmos. Senhores,</p>
<p>Tendo em conta o montante em dívida, propomos a V. Exas. um <b>plano de pagamento em prestações</b>
dos documentos abaixo discriminados. Pedimos que nos contactem no prazo de 8 dias para o acordarmos.</p>)",
        // 07
        R"(<p>Exmos. Senhores,</p>
<p>Não tendo sido cumprido o plano de pagamento acordado, informamos que o <b>valor total em dívida</b>,
correspondente aos documentos abaixo discriminados, se considera imediatamente vencido.</p>
<p>Solicitamos o seu pagamento integral no prazo de 8 dias.</p>)",
        // 08
        R"(<p>Exmos. Senhores,</p>
<p>Esgotadas as diligências amigáveis, concedemos a V. Exas. um <b>último prazo de 8 dias</b> para a liquidação
dos documentos abaixo discriminados. Findo este prazo, o processo será entregue aos nossos serviços jurídicos,
sendo da responsabilidade de V. Exas. os <b>encargos e juros de mora</b> que daí resultem.</p>)",
        // 09
        R"(<p>Exmos. Senhores,</p>
<p>Informamos que, não tendo sido liquidados os documentos abaixo discriminados, o respectivo processo foi
<b>entregue ao nosso advogado</b> para cobrança judicial. Qualquer contacto sobre este assunto deverá, a partir
desta data, ser feito directamente com ele.</p>)",
        // 10
        R"(<p>Exmos. Senhores,</p>
<p>Com vista à conferência das nossas contas, enviamos a relação dos documentos em aberto na conta
de V. Exas. Agradecemos que nos comuniquem, no <b>prazo de 15 dias</b>, qualquer divergência que encontrem;
não o fazendo, consideraremos o saldo <b>confirmado</b>.</p>)",
    };
    // Tested before the array is touched: 0 would read index -1 and 11 would read index 10, both
    // outside the ten entries. The null string returned here is how a caller tells that there is
    // no such letter.
    if (n < 1 || n > 10)
        return {};
    // The bodies are full of accented Portuguese letters, two bytes each in UTF-8. Reading them as
    // Latin-1 would turn each of those letters into two wrong characters.
    return QString::fromUtf8(bodies[n - 1]);
}

} // namespace rz::treasury::accounts
