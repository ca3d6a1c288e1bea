/*
 * Turns a suspension decision into text, in two stages: a few functions read the database, the
 * rest are pure string building on the values handed to them. For the e-mail, load gathers the
 * member, the percentage, the balance and, on a refusal, the open documents into one
 * SuspensionNoticeData. mailBody then lays this out as paragraphs, drawing on the salutation,
 * period and percentage helpers. The finished subject and body go to emlMessage or mailtoLink,
 * which only encode them. No state is kept between calls.
 */
#include "suspension_letters.h"

#include "suspensions.h"
#include "members/accounts/rules/reports/consultation.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/sql_values.h"

#include <QSqlQuery>
#include <QUrl>

namespace rz::members {

// The range check comes before the table lookup, so month 0 or 13 gives an empty string instead of
// reading outside the array; month 3 reads names[2], "Março". The literals hold UTF-8 bytes, hence
// fromUtf8.
QString SuspensionNotice::monthName(int month)
{
    static const char *const names[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
                                        "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    return month >= 1 && month <= 12 ? QString::fromUtf8(names[month - 1]) : QString();
}

// Both joins are outer joins, so a member without a base detail row or a known country still
// yields his name and street lines. MIN reduces a postal code shared by several localities to one
// value; a plain join there would return several rows for one member. An unknown member returns an
// empty map, with none of the keys present.
QVariantMap SuspensionNotice::address(const QSqlDatabase &club, int socio)
{
    QVariantMap m;
    QSqlQuery q = db::exec(club,
                           QStringLiteral("SELECT S.CODIGO, S.NOMESOCIO, S.MORADA, S.MORADA1, S.CODPOSTAL, P.DESIGNACAO AS PAISDESIGN, "
                                          "(SELECT MIN(CP.LOCALIDADE) FROM CLB_CODPOSTAL CP WHERE CP.CODPOSTAL = S.CODPOSTAL) AS LOCALIDADE "
                                          "FROM CLB_SOCIOS S LEFT JOIN CLB_SOCIOSDET D ON D.CODIGO = S.CODIGO AND D.TIPO = 'S' AND D.DETAIL = 1 "
                                          "LEFT JOIN CLB_PAISES P ON P.SIGLA_NIF = D.PAIS WHERE S.CODIGO = :C"),
                           {{QStringLiteral(":C"), socio}});
    const db::Columns c(q);
    if (!q.next())
        return m;
    m.insert(QStringLiteral("CODIGO"), q.value(0));
    m.insert(QStringLiteral("NOMESOCIO"), q.value(1).toString().trimmed());
    m.insert(QStringLiteral("MORADA"), q.value(2).toString().trimmed());
    m.insert(QStringLiteral("MORADA1"), q.value(3).toString().trimmed());
    const QString pais = q.value(5).toString().trimmed();
    const QString localidade = c["LOCALIDADE"].toString().trimmed();
    // Without a known country neither line prints; without a known postal code no postal line.
    m.insert(QStringLiteral("LOCALIDADE"),
             !pais.isEmpty() && !c["LOCALIDADE"].isNull() ? q.value(4).toString().trimmed() + QLatin1Char(' ') + localidade : QString());
    m.insert(QStringLiteral("PAISDESIGN"), pais);
    return m;
}

// Reads the companies in number order and stops at number 1; the first row is kept as the fallback
// for when there is no company 1. A failed read is swallowed here and gives the same empty result
// as an empty table, so callers cannot tell the two apart.
QString SuspensionNotice::companyTown(const QSqlDatabase &general)
{
    try {
        QSqlQuery q = db::exec(general, QStringLiteral("SELECT EMPNRO, LOCALIDADE FROM EMPRESAS ORDER BY EMPNRO"));
        QString first;
        bool any = false;
        while (q.next()) {
            if (q.value(0).toInt() == 1)
                return q.value(1).toString().trimmed();
            // A flag is used rather than testing whether `first` is empty: a first company with a
            // blank town stays the fallback and is not replaced by the second one's town.
            if (!any)
                first = q.value(1).toString().trimmed();
            any = true;
        }
        return first;
    } catch (const db::DbError &) {
        return {};
    }
}

// An invalid date leaves the town alone on the line. The day is written without a leading zero.
QString SuspensionNotice::dateLine(const QString &town, const QDate &d)
{
    if (!d.isValid())
        return town.trimmed();
    return QStringLiteral("%1, %2 de %3 de %4").arg(town.trimmed()).arg(d.day()).arg(monthName(d.month())).arg(d.year());
}

// Each word is padded to six characters, so the text around it keeps its position whichever word
// is used. Numbers outside one to six come back as unpadded digits.
QString SuspensionNotice::yearCountWord(int years)
{
    static const char *const words[] = {"  um  ", " dois ", " três ", "quatro", " cinco", " seis "};
    if (years >= 1 && years <= 6)
        return QString::fromUtf8(words[years - 1]);
    return QString::number(years);
}

// Both ends are included. For 2026 to 2028 the last year is taken off, the other two are joined as
// "2026, 2027", and " e 2028" is appended. An end before the start gives an empty string.
QString SuspensionNotice::yearList(int start, int end)
{
    QStringList years;
    for (int y = start; y <= end; ++y)
        years << QString::number(y);
    if (years.size() <= 1)
        return years.join(QString());
    const QString last = years.takeLast();
    return years.join(QStringLiteral(", ")) + QStringLiteral(" e ") + last;
}

QString SuspensionNotice::yearsLabel(int start, int end)
{
    if (end == start)
        return QStringLiteral(" para o ano de ") + QString::number(start) + QLatin1Char('.');
    return QStringLiteral(" para o(s) ano(s) de ") + yearList(start, end) + QLatin1Char('.');
}

// The count includes both ends: 2026 to 2028 is 2028 - 2026 + 1 = 3, which picks words[2], "três
// anos". The sentence starts in lower case because mailBody appends it to an opening that ends in
// a space. An empty result makes mailBody use its own wording without the count.
QString SuspensionNotice::periodSentence(int start, int end)
{
    static const char *const words[] = {"um ano", "dois anos", "três anos", "quatro anos", "cinco anos", "seis anos"};
    const int n = end - start + 1;
    if (n < 1 || n > 6)
        return {};
    if (n == 1)
        return QStringLiteral("foi DEFERIDO, pelo período de um ano, nomeadamente para o ano de ") + QString::number(start)
               + QLatin1Char('.');
    return QStringLiteral("foi DEFERIDO, pelo período de ") + QString::fromUtf8(words[n - 1])
           + QStringLiteral(", nomeadamente para o(s) ano(s) de ") + yearList(start, end) + QLatin1Char('.');
}

// Case and surrounding blanks are ignored, so "m " matches too. For other values mailBody leaves
// the whole paragraph out.
QString SuspensionNotice::salutation(const QString &sexo)
{
    const QString s = sexo.trimmed().toUpper();
    if (s == QLatin1String("M"))
        return QStringLiteral("Exmo. Senhor,");
    if (s == QLatin1String("F"))
        return QStringLiteral("Exma. Senhora,");
    return {};
}

// Ends in a comma because mailBody continues the same sentence after it. The bare % after each
// placeholder is printed as it stands: 80 gives "80%" and "20%".
QString SuspensionNotice::reducedBy(int percentage)
{
    return QStringLiteral("no 1º trimestre de cada ano é reduzida em %1%, ou seja, pagará apenas %2% do valor da quota anual em vigor,")
        .arg(percentage)
        .arg(100 - percentage);
}

// The running balance is added up in the order the rows arrive, so the ORDER BY decides what each
// row shows; type and number settle the order among documents due on the same day.
QVector<SuspensionOpenDoc> SuspensionNotice::openDocuments(const QSqlDatabase &db, int socio, const QDate &workingDate)
{
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT OBSERV, DATEMI, DATVENC, VALDOC, SVALAPAGAR, TIPDOC, DOCNRO FROM CLB_CLICOBMAS "
                                          "WHERE SOCIONRO = :S AND TOTPAG = 'N' ORDER BY DATVENC, TIPDOC, DOCNRO"),
                           {{QStringLiteral(":S"), socio}});
    QVector<SuspensionOpenDoc> docs;
    accounts::RunningBalance running;   // the account lists' running balance, in cents
    while (q.next()) {
        SuspensionOpenDoc d;
        d.observ = q.value(0).toString().trimmed();
        d.datemi = q.value(1).toDate();
        d.datvenc = q.value(2).toDate();
        d.valdoc = db::money4(q.value(3));
        d.svalapagar = db::money4(q.value(4));
        // Days overdue: due on 1 March with a working date of 31 March gives 30. If either date is
        // missing the count is 0, the same as a document due today.
        d.days = d.datvenc.isValid() && workingDate.isValid() ? int(d.datvenc.daysTo(workingDate)) : 0;
        d.running = running.add(d.svalapagar);
        docs.push_back(d);
    }
    return docs;
}

// The type is trimmed here, and mailBody compares it untrimmed, so data built any other way must
// already be trimmed. An unknown member leaves name, e-mail and sex empty without an error.
// Documents are read for refusals only, as the grant text has no table.
SuspensionNoticeData SuspensionNotice::load(const QSqlDatabase &db, int socio, const QString &tipo, int anoInicio, int anoFim,
                                            const QDate &workingDate)
{
    SuspensionNoticeData d;
    d.socio = socio;
    d.tipo = tipo.trimmed();
    d.anoInicio = anoInicio;
    d.anoFim = anoFim;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT NOMESOCIO, EMAIL FROM CLB_SOCIOS WHERE CODIGO = :C"), {{QStringLiteral(":C"), socio}});
    if (q.next()) {
        d.nome = q.value(0).toString().trimmed();
        d.email = q.value(1).toString().trimmed();
    }
    // Releases the finished statement before further queries run on the same connection.
    q.finish();
    d.sexo = db::scalar(db, QStringLiteral("SELECT SEXO FROM CLB_SOCIOSDET WHERE CODIGO = :C AND TIPO = 'S' AND DETAIL = 1"),
                        {{QStringLiteral(":C"), socio}})
                 .toString()
                 .trimmed();
    d.percentage = Suspensions::percentage(db);
    d.balance = Suspensions::totalBalance(db, socio);
    if (d.tipo == QLatin1String("I"))
        d.docs = openDocuments(db, socio, workingDate);
    return d;
}

// Only "I" gives the refusal; any other type, blank included, reads as a grant. mailBody splits
// the same way, which keeps subject and body in agreement.
QString SuspensionNotice::mailSubject(const QString &tipo)
{
    return tipo.trimmed() == QLatin1String("I")
               ? QStringLiteral("INDEFERIMENTO do seu pedido de Suspensão parcial temporária de direitos e deveres de Sócio")
               : QStringLiteral("DEFERIMENTO do seu pedido de Suspensão parcial temporária de direitos e deveres de Sócio");
}

namespace {
QString euros(Money8 v)
{
    return formatValor(v) + QStringLiteral(" €");
}
} // namespace

// Paragraphs are collected in a list and joined by a blank line at the end, so an optional one can
// be left out without leaving a gap. Line breaks are plain "\n"; emlMessage and mailtoLink convert
// them to CRLF for their own format.
QString SuspensionNotice::mailBody(const SuspensionNoticeData &d)
{
    QStringList paras;
    paras << QStringLiteral("Sócio nº %1 %2").arg(d.socio).arg(d.nome);
    const QString hello = salutation(d.sexo);
    if (!hello.isEmpty())
        paras << hello;
    const QString closing =
        QStringLiteral("Sem outro assunto de momento, e desde já ao seu inteiro dispor para qualquer esclarecimento adicional, "
                       "apresentamos os nossos melhores cumprimentos.\n\nAtentamente,\nA Direcção do Pelmora Clube");
    if (d.tipo == QLatin1String("I")) {
        paras << QStringLiteral("Conforme estipulado no \"Regulamento Geral do Clube\", é condição imprescindível para o DEFERIMENTO do "
                                "pedido de suspensão parcial temporário de direitos e deveres de Sócio, este encontrar-se à data do "
                                "pedido com toda a sua situação regularizada, nomeadamente no que se refere a qualquer valor em divida "
                                "(quotas, jóias ou penalidades), inclusive a quota do ano em que apresenta o pedido.");
        // This amount is the total balance fetched by load; it is not summed from the rows of the
        // table below.
        paras << QStringLiteral("Assim, e tendo em conta que a sua conta corrente com o clube apresenta um saldo a favor deste no "
                                "montante de %1, conforme o detalhe de seguida mencionado, vimos por este meio informar que o seu "
                                "pedido foi INDEFERIDO.")
                     .arg(euros(d.balance));
        QStringList table;
        // A negative width pads on the right (left-aligned), a positive one on the left. Widths
        // only pad and never cut, so the free-text first column is shortened to 24 characters to
        // keep the others in line.
        const auto row = [](const QString &a, const QString &b, const QString &c, const QString &e, const QString &f,
                            const QString &g, const QString &h) {
            return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                .arg(a.left(24), -24)
                .arg(b, -12)
                .arg(c, -12)
                .arg(e, 6)
                .arg(f, 16)
                .arg(g, 16)
                .arg(h, 16);
        };
        table << row(QStringLiteral("Documento"), QStringLiteral("Data Emissão"), QStringLiteral("Data Venc."), QStringLiteral("Dias"),
                     QStringLiteral("Valor Documento"), QStringLiteral("Saldo Documento"), QStringLiteral("Saldo C/C"));
        // The rule takes its length from the header row, which must therefore already be in the
        // list: widths of 102 plus six spaces make 108 underscores.
        table << QString(table.first().size(), QLatin1Char('_'));
        for (const SuspensionOpenDoc &doc : d.docs)
            table << row(doc.observ, formatData(doc.datemi), formatData(doc.datvenc), QString::number(doc.days), euros(doc.valdoc),
                         euros(doc.svalapagar), euros(doc.running));
        paras << table.join(QLatin1Char('\n'));
    } else {
        QString grant = QStringLiteral("Vimos por este meio informá-lo que o seu pedido de suspensão parcial temporário de direitos e "
                                       "deveres de Sócio ");
        const QString period = periodSentence(d.anoInicio, d.anoFim);
        // Used when the period is not one to six years: 2026 to 2032 counts seven, so the years
        // are listed without a number in words.
        grant += period.isEmpty() ? QStringLiteral("foi DEFERIDO, nomeadamente para o(s) ano(s) de ") + yearList(d.anoInicio, d.anoFim)
                                        + QLatin1Char('.')
                                  : period;
        paras << grant;
        paras << QStringLiteral("Aproveitamos para recordar que, durante o período em que vigora o seu pedido de suspensão, a quota "
                                "anual a liquidar ")
                     + reducedBy(d.percentage)
                     + QStringLiteral(" o que não acontecendo, implicará automaticamente a ANULAÇÃO deste pedido.");
        paras << QStringLiteral("Como também é do seu conhecimento, e independentemente do motivo apresentado, a situação de \"sócio "
                                "suspenso\" tem sempre como pressuposto a impossibilidade do sócio e/ou seu agregado familiar poder "
                                "frequentar a sede do Pelmora Clube durante o seu período de funcionamento na época balnear.");
    }
    paras << closing;
    return paras.join(QStringLiteral("\n\n"));
}

QByteArray SuspensionNotice::emlMessage(const QString &to, const QString &subject, const QString &body)
{
    QByteArray m;
    // Header values come from the member file: line breaks would open new header lines.
    QString cleanTo = to;
    cleanTo.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    m += "To: " + cleanTo.toUtf8() + "\r\n";
    // Base64 keeps the accented subject in plain ASCII; a line break inside it would be encoded as
    // well, so it needs no stripping as the address does.
    m += "Subject: =?UTF-8?B?" + subject.toUtf8().toBase64() + "?=\r\n";
    m += "X-Unsent: 1\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\n";
    // The second CRLF is the blank line that ends the headers; any header added later must come
    // before it.
    m += "Content-Transfer-Encoding: base64\r\n\r\n";
    QString crlf = body;
    // Existing CRLF pairs are first reduced to "\n", otherwise the second replacement would turn
    // them into "\r\r\n".
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray b64 = crlf.toUtf8().toBase64();
    // MIME limits encoded lines to 76 characters; 200 characters come out as lines of 76, 76 and
    // 48.
    for (int i = 0; i < b64.size(); i += 76)
        m += b64.mid(i, 76) + "\r\n";
    return m;
}

// The length is measured after encoding, which inflates accented text: "ã" is two UTF-8 bytes and
// becomes the six characters %C3%A3, as does each line break with %0D%0A. A link that is too long
// is dropped whole, never cut, so the caller must handle an empty result. The "@" is left
// unencoded in the address.
QString SuspensionNotice::mailtoLink(const QString &to, const QString &subject, const QString &body, int maxLength)
{
    QString link = QStringLiteral("mailto:") + QString::fromUtf8(QUrl::toPercentEncoding(to.trimmed(), "@")) + QStringLiteral("?subject=")
                   + QString::fromUtf8(QUrl::toPercentEncoding(subject)) + QStringLiteral("&body=")
                   + QString::fromUtf8(QUrl::toPercentEncoding(QString(body).replace(QLatin1Char('\n'), QStringLiteral("\r\n"))));
    return link.size() <= maxLength ? link : QString();
}

} // namespace rz::members
