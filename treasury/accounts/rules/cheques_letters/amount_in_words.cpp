/*
 * Spells an amount by cutting it into digits and looking each up in word tables. ExtensoRout
 * checks the range in cents, has integerWords spell the euros from billions down to units, then
 * adds the currency word, the cents and the closing fill. Each group of three digits has its own
 * joining rules, so the branches look alike but are not interchangeable. A group that is followed
 * only by zeros ends the text at once, which keeps a dangling comma or "E" from being written.
 */
#include "amount_in_words.h"

#include <cmath>

namespace rz::treasury::accounts {

namespace {

// Every word carries its trailing blank and is appended with it.
const char16_t *const kUnits[10] = {u"", u"UM ", u"DOIS ", u"TRÊS ", u"QUATRO ", u"CINCO ", u"SEIS ", u"SETE ", u"OITO ", u"NOVE "};
const char16_t *const kTeens[10] = {u"DEZ ", u"ONZE ", u"DOZE ", u"TREZE ", u"CATORZE ", u"QUINZE ", u"DEZASSEIS ", u"DEZASSETE ",
                                    u"DEZOITO ", u"DEZANOVE "};
const char16_t *const kTens[10] = {u"", u"DEZ ", u"VINTE ", u"TRINTA ", u"QUARENTA ", u"CINQUENTA ", u"SESSENTA ", u"SETENTA ",
                                   u"OITENTA ", u"NOVENTA "};
// "CEM " serves only a group of exactly 100; from 101 to 199 the code writes CENTO instead.
const char16_t *const kHundreds[10] = {u"", u"CEM ", u"DUZENTOS ", u"TREZENTOS ", u"QUATROCENTOS ", u"QUINHENTOS ", u"SEISCENTOS ",
                                       u"SETECENTOS ", u"OITOCENTOS ", u"NOVECENTOS "};

QString w(const char16_t *s) { return QString::fromUtf16(s); }

const QString E = QStringLiteral("E ");
const QString CENTO = QStringLiteral("CENTO ");
const QString MIL = QStringLiteral("MIL ");
const QString MILHAO = QStringLiteral("MILHÃO ");
const QString MILHOES = QStringLiteral("MILHÕES ");
const QString BILIAO = QStringLiteral("BILIÃO ");
const QString BILIOES = QStringLiteral("BILIÕES ");
const QString COMMA = QStringLiteral(", ");

// Tens digit t and units digit u: "DEZ", "ONZE" .. "DEZANOVE", or the tens word followed
// directly by the units word (VINTE UM).
QString tensPhrase(int t, int u)
{
    // The units digit alone picks the word here: 1 and 6 give "DEZASSEIS ".
    if (t == 1)
        return w(kTeens[u]);
    return w(kTens[t]) + (u >= 1 ? w(kUnits[u]) : QString());
}

struct Hundreds {
    int h = 0, t = 0, u = 0;
    int value() const { return h * 100 + t * 10 + u; }
    bool zero() const { return value() == 0; }
};

// The remainders drop the higher digits, so callers only divide: 1234567890 gives 234 for the
// millions, 567 for the thousands and 890 for the units, with the leading 1 taken separately.
Hundreds groupOf(qint64 n) { return {int(n / 100 % 10), int(n / 10 % 10), int(n % 10)}; }

// The words of the integer part; true when the text is finished before the units group.
QString integerWords(qint64 whole)
{
    const int b = int(whole / 1000000000 % 10);
    const Hundreds m = groupOf(whole / 1000000);
    const Hundreds k = groupOf(whole / 1000);
    const Hundreds un = groupOf(whole);
    QString s;

    if (b >= 1) {
        s += w(kUnits[b]) + (b == 1 ? BILIAO : BILIOES);
        if (m.zero() && k.zero() && un.zero())
            return s;
        s += COMMA;
    }

    if (!m.zero()) {
        if (m.value() == 100) {
            s += w(kHundreds[1]) + MILHOES;
            if (k.zero() && un.zero())
                return s;
            s += COMMA;
        } else {
            if (m.h == 1)
                s += CENTO + E;
            else if (m.h >= 2)
                s += w(kHundreds[m.h]);
            // Only round hundreds from 200 up get here, since 100 was handled above: 200 gives
            // "DUZENTOS MILHÕES ".
            if (m.h >= 1 && m.t == 0 && m.u == 0)
                s += MILHOES;
            else if (m.t >= 1)
                s += tensPhrase(m.t, m.u) + MILHOES;
            else
                s += w(kUnits[m.u]) + (m.u == 1 ? MILHAO : MILHOES);
            if (k.zero() && un.zero())
                return s;
            s += COMMA;
        }
    }

    if (!k.zero()) {
        if (k.value() == 100) {
            s += w(kHundreds[1]) + MIL;
            if (un.zero())
                return s;
            s += E;
        } else {
            // Unlike the millions, thousands also put "E" after hundreds from 200 up, unless
            // nothing follows: 250 gives "DUZENTOS E CINQUENTA MIL ", 200 gives "DUZENTOS MIL ".
            if (k.h == 1)
                s += CENTO + E;
            else if (k.h >= 2)
                s += w(kHundreds[k.h]) + (k.t == 0 && k.u == 0 ? QString() : E);
            if (k.h >= 1 && k.t == 0 && k.u == 0) {
                s += MIL;
            } else if (k.t >= 1) {
                s += tensPhrase(k.t, k.u) + MIL;
            } else if (k.value() == 1) {
                // A lone thousand: "MIL", never "UM MIL", and no "E" before the units.
                s += MIL;
                if (un.zero())
                    return s;
                // Jumps past the "E" below: 1234 gives "MIL DUZENTOS TRINTA QUATRO ", but 2234
                // gives "DOIS MIL E DUZENTOS TRINTA QUATRO ". An initialised variable declared
                // between the enclosing block and the label would stop this from compiling.
                goto units;
            } else {
                s += w(kUnits[k.u]) + MIL;
            }
            if (un.zero())
                return s;
            s += E;
        }
    }

units:
    if (un.value() == 100)
        return s + w(kHundreds[1]);
    // No "E" inside the units group: 123 gives "CENTO VINTE TRÊS ".
    if (un.h == 1)
        s += CENTO;
    else if (un.h >= 2)
        s += w(kHundreds[un.h]);
    if (un.t >= 1)
        s += tensPhrase(un.t, un.u);
    else if (un.u >= 1)
        s += w(kUnits[un.u]);
    return s;
}

} // namespace

QString ExtensoRout(Money8 valor)
{
    if (valor < Money8())
        return {};
    const qint64 cents = valor.cents();
    // Tested after the conversion to cents, so an amount that rounds up to 10 000 000 000.00 is
    // refused as well.
    if (cents >= 1000000000000LL)
        return {};
    const qint64 whole = cents / 100;
    const int c = int(cents % 100);

    QString s = integerWords(whole);
    s += QStringLiteral(" EUROS ");
    if (c != 0) {
        const int ct = c / 10, cu = c % 10;
        // Below ten cents the units table is used directly: 5 gives "E CINCO " and 21 gives "E
        // VINTE UM ", each before the cents word.
        s += E + (ct >= 1 ? tensPhrase(ct, cu) : w(kUnits[cu])) + QStringLiteral(" CENTIMOS");
    }
    // The length is measured before the fill is added, so the returned line may exceed the limit
    // by the fill's own length.
    if (s.size() <= kExtensoFillLimit)
        s += QStringLiteral("============");
    return s;
}

} // namespace rz::treasury::accounts
