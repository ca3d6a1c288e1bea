/*
 * Builds the SQL selections and the fixed Portuguese wording that the members' letters are printed
 * from. The selection functions only pair a statement with its bound values; nothing is read until
 * selectionRows or another caller runs it. Both member selections start from the same columns and
 * end on the same debt threshold, each joining its own total per member under the alias T. The
 * text helpers return an empty string for an invalid date, a penalty that charges nothing or an
 * input without a problem. No state is kept between calls.
 */
#include "letters.h"

#include <QSettings>
#include <QSqlQuery>

#include "platform/core/money.h"
#include "platform/core/settings.h"

namespace rz::members::accounts {

namespace {

// Indexed by month number minus one. "Março" is not ASCII, so these names must be decoded as
// UTF-8.
const char *const kMonths[12] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                 "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
const char *const kShortMonths[12] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"};

// Needs m in 1..12. An invalid QDate gives month 0, which would read before the table, so the date
// functions test isValid first.
QString month(int m) { return QString::fromUtf8(kMonths[m - 1]); }

// The member's address and country: a member whose postal code or country is missing is left out.
QString memberColumns()
{
    // Not a complete statement: T is not defined here. The caller must append a join that supplies
    // T with SOCIONRO and VALOR, then its WHERE; the trailing blank keeps the pieces apart.
    return QStringLiteral("SELECT S.CODIGO, S.NOMESOCIO, S.APELIDOFAMILIAR, S.MORADA, S.MORADA1, S.CODPOSTAL, "
                          "C.LOCALIDADE, P.DESIGNACAO AS PAIS, S.DATAADMISSAO, T.VALOR "
                          "FROM CLB_SOCIOS S JOIN CLB_CODPOSTAL C ON C.CODPOSTAL = S.CODPOSTAL "
                          "JOIN CLB_PAISES P ON P.CODIGO = C.CODPAIS ");
}

// Above zero as an amount: sums of floating amounts that cancel out leave dust, not debt.
const QString kInDebt = QStringLiteral("T.VALOR > 0.00005");

} // namespace

ClubParticulars ClubParticulars::fromSettingsFile(const QString &file)
{
    // A missing file or key raises no error: value() gives an invalid variant and toString turns
    // it into an empty string.
    QSettings s(file, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Club"));
    ClubParticulars c;
    c.nomeClube = s.value(QStringLiteral("Nome")).toString();
    c.moradaClube = s.value(QStringLiteral("Morada")).toString();
    c.apartadoClube = s.value(QStringLiteral("Apartado")).toString();
    c.codPostalClube = s.value(QStringLiteral("CodPostal")).toString();
    c.localCartaClube = s.value(QStringLiteral("LocalCarta")).toString();
    c.bancoClube = s.value(QStringLiteral("Banco")).toString();
    c.nibClube = s.value(QStringLiteral("Nib")).toString();
    c.emailClube = s.value(QStringLiteral("Email")).toString();
    return c;
}

ClubParticulars ClubParticulars::fromSettings()
{
    return fromSettingsFile(InstallSettings::defaultFile());
}

QString penaltyRuleText(const PenaltyParams &p)
{
    // The fixed value wins when both are set, as in the penalty computed on a receipt.
    QString amount;
    if (p.fixed > Money4()) {
        amount = formatValor(p.fixed) + QStringLiteral("€");
    } else if (p.percent > 0) {
        // "10%", "2,5%": the percentage to two decimals, without trailing zeros.
        QString pc = formatValor(p.percent);
        // Only zeros after the decimal comma go, because the loop stops at the comma: "10,00"
        // becomes "10," and then "10", while "2,50" becomes "2,5".
        while (pc.endsWith(QLatin1Char('0')))
            pc.chop(1);
        if (pc.endsWith(QLatin1Char(',')))
            pc.chop(1);
        amount = pc + QStringLiteral("% do valor em dívida");
    } else {
        // Neither a fixed value nor a percentage is charged, so no period is worded either.
        return QString();
    }
    QString period;
    // The period is a number of months, except 0, a single charge per delay, and 13, which takes
    // its length in days from otherDays. A length without its own word falls to the default: 5
    // gives "por cada 5 meses de atraso".
    switch (p.period) {
    case 0: period = QStringLiteral("por atraso"); break;
    case 1: period = QStringLiteral("por cada mês de atraso"); break;
    case 2: period = QStringLiteral("por cada bimestre de atraso"); break;
    case 3: period = QStringLiteral("por cada trimestre de atraso"); break;
    case 4: period = QStringLiteral("por cada quadrimestre de atraso"); break;
    case 6: period = QStringLiteral("por cada semestre de atraso"); break;
    case 12: period = QStringLiteral("por cada ano de atraso"); break;
    case 13: period = QStringLiteral("por atraso superior a %1 dias").arg(p.otherDays); break;
    default: period = QStringLiteral("por cada %1 meses de atraso").arg(p.period); break;
    }
    return amount + QLatin1Char(' ') + period;
}

LetterPenalties readLetterPenalties(const QSqlDatabase &db)
{
    LetterPenalties l;
    // The flag picks the table: false reads the dues, true the joining fee. Without a row the text
    // stays empty.
    if (const std::optional<PenaltyParams> q = readPenaltyParams(db, false))
        l.quota = penaltyRuleText(*q);
    if (const std::optional<PenaltyParams> j = readPenaltyParams(db, true))
        l.joia = penaltyRuleText(*j);
    return l;
}

QString duesLetterDate(const QDate &d)
{
    if (!d.isValid())
        return QString();
    return QString::number(d.day()) + QLatin1Char(' ') + month(d.month()) + QLatin1Char(' ') + QString::number(d.year());
}

QString collectionLetterDate(const QDate &d)
{
    if (!d.isValid())
        return QString();
    // The day, " de ", then " <month> de " and the year: two blanks stand between the first "de"
    // and the month.
    return QString::number(d.day()) + QStringLiteral(" de ") + QLatin1Char(' ') + month(d.month()) + QStringLiteral(" de ")
        + QString::number(d.year());
}

QString shortLetterDate(const QDate &d)
{
    if (!d.isValid())
        return QString();
    // The short names are plain ASCII, so Latin-1 decoding is enough here, unlike for the full
    // names.
    return QString::number(d.day()) + QLatin1Char(' ') + QString::fromLatin1(kShortMonths[d.month() - 1]) + QLatin1Char(' ')
        + QString::number(d.year());
}

QString letterDateLine(const QString &place, const QString &dateText)
{
    return place + QStringLiteral(", ") + dateText;
}

LetterSelection duesLetterMembers(int first, int last, const QString &year)
{
    // The range stands in the subquery too, so that only the wanted members are summed. COALESCE
    // counts a null amount as zero. The schedule is tested with EXISTS rather than joined: a
    // member with four processed instalments still gives one row.
    return {memberColumns()
                + QStringLiteral("JOIN (SELECT SOCIONRO, SUM(COALESCE(SVALAPAGAR, 0)) AS VALOR FROM CLB_CLICOBMAS "
                                 "WHERE SOCIONRO BETWEEN :WSOCIONRO1 AND :WSOCIONRO2 GROUP BY SOCIONRO) T "
                                 "ON T.SOCIONRO = S.CODIGO "
                                 "WHERE S.CODIGO BETWEEN :WSOCIONRO1 AND :WSOCIONRO2 AND ")
                + kInDebt
                + QStringLiteral(" AND EXISTS (SELECT 1 FROM CLB_SOCIOSQUOTAS Q WHERE Q.SOCIONRO = S.CODIGO "
                                 "AND Q.ANO = :WANO AND Q.PROCESSADA = 'S') ORDER BY S.CODIGO"),
            {{QStringLiteral(":WSOCIONRO1"), first}, {QStringLiteral(":WSOCIONRO2"), last}, {QStringLiteral(":WANO"), year}}};
}

LetterSelection collectionLetterMembers(int first, int last, const QDate &workingDate)
{
    // The comparison is strict: with a working date of 31 March, a document due on 31 March is not
    // overdue yet and one due on 30 March is. The date test sits inside the sum, so VALOR holds
    // the overdue part only.
    return {memberColumns()
                + QStringLiteral("JOIN (SELECT SOCIONRO, SUM(COALESCE(SVALAPAGAR, 0)) AS VALOR FROM CLB_CLICOBMAS "
                                 "WHERE SOCIONRO BETWEEN :WSOCIONRO1 AND :WSOCIONRO2 AND TOTPAG = 'N' "
                                 "AND DATVENC < :WMENUDATA GROUP BY SOCIONRO) T ON T.SOCIONRO = S.CODIGO "
                                 "WHERE S.CODIGO BETWEEN :WSOCIONRO1 AND :WSOCIONRO2 AND ")
                + kInDebt + QStringLiteral(" ORDER BY S.CODIGO"),
            {{QStringLiteral(":WSOCIONRO1"), first},
             {QStringLiteral(":WSOCIONRO2"), last},
             {QStringLiteral(":WMENUDATA"), workingDate}}};
}

QVariant duesValue(const QSqlDatabase &db, int socio, const QString &year)
{
    // Ordering by PREST_QUOTA before LIMIT 1 makes the result the lowest-numbered processed
    // instalment; if instalment 1 is still pending and 2 is processed, the value comes from 2.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT VALOR_QUOTA FROM CLB_SOCIOSQUOTAS WHERE ANO = :WANO AND SOCIONRO = :WSOCIONRO "
                                          "AND PROCESSADA = 'S' ORDER BY PREST_QUOTA LIMIT 1"),
                           {{QStringLiteral(":WANO"), year}, {QStringLiteral(":WSOCIONRO"), socio}});
    QVariant v;
    if (q.next())
        v = q.value(0);
    // The value is already copied into v, so the statement can be released before returning.
    q.finish();
    return v;
}

LetterSelection openDocuments(int socio)
{
    // Document type and number break ties between equal due dates, which keeps the printed order
    // the same from one run to the next.
    return {QStringLiteral("SELECT DATEMI, OBSERV, DATVENC, SVALAPAGAR, TIPDOC, DOCNRO FROM CLB_CLICOBMAS "
                           "WHERE SOCIONRO = :WSOCIONRO AND TOTPAG = 'N' ORDER BY DATVENC, TIPDOC, DOCNRO"),
            {{QStringLiteral(":WSOCIONRO"), socio}}};
}

LetterSelection overdueDocuments(int socio, const QDate &workingDate)
{
    // Same conditions as the sum in collectionLetterMembers; change both together, or the
    // documents listed no longer add up to the letter's total.
    return {QStringLiteral("SELECT DATEMI, OBSERV, DATVENC, SVALAPAGAR, TIPDOC, DOCNRO FROM CLB_CLICOBMAS "
                           "WHERE SOCIONRO = :WSOCIONRO AND TOTPAG = 'N' AND DATVENC < :WMENUDATA "
                           "ORDER BY DATVENC, TIPDOC, DOCNRO"),
            {{QStringLiteral(":WSOCIONRO"), socio}, {QStringLiteral(":WMENUDATA"), workingDate}}};
}

QString letterNumberProblem(const QString &text)
{
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    // Empty text, letters and numbers too long for 64 bits all leave ok false. Text that passes
    // also fits an int, as the selections take it.
    if (!ok || n < 1 || n > kLetterMaxMember)
        return QCoreApplication::translate("MemberLetters", "Nº Inválido, Digite de (1...999999)");
    return QString();
}

QVector<QVariantMap> selectionRows(const QSqlDatabase &db, const LetterSelection &s)
{
    QSqlQuery q = db::exec(db, s.sql, s.params);
    return db::rowMaps(q);
}

bool letterHeaderTextsExist(const QSqlDatabase &db)
{
    // The selected column is the one matched against 1, so it cannot be null and a valid result
    // means the row exists.
    return db::scalar(db, QStringLiteral("SELECT CODIGO FROM FACTURAOBS WHERE CODIGO = :C"), {{QStringLiteral(":C"), 1}}).isValid();
}

QString letterRangeProblem(int first, int last)
{
    // Equal limits are accepted and select a single member. Reversed limits would make BETWEEN
    // match nothing.
    if (last < first)
        return QCoreApplication::translate("MemberLetters", "Limite de Sócios Inválido ...");
    return QString();
}

} // namespace rz::members::accounts
