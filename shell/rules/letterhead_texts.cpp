/*
 * Fills one LetterheadData from two databases: eight styled text lines from the club's, then the
 * logo and identity lines of the company from the general one. The hasTexts and hasCompany flags
 * tell which row was found.
 */
#include "letterhead_texts.h"

#include "platform/core/db.h"

#include <QSqlQuery>

namespace rz::shell {

report::LetterheadData readLetterhead()
{
    report::LetterheadData d;
    {
        QSqlQuery q = db::exec(db::club(), QStringLiteral("SELECT * FROM FACTURAOBS WHERE CODIGO = :WCODIGO"),
                               {{QStringLiteral(":WCODIGO"), 1}});
        if (q.next()) {
            d.hasTexts = true;
            // Column suffixes run from 1 and the array from 0: LOGODES1 goes to lines[0], LOGODES8
            // to lines[7].
            for (int n = 1; n <= 8; ++n) {
                auto &l = d.lines[n - 1];
                const QString i = QString::number(n);
                l.text = q.value(QStringLiteral("LOGODES") + i);
                l.font = q.value(QStringLiteral("LOGOFONT") + i);
                l.size = q.value(QStringLiteral("LOGOTAM") + i);
                l.color = q.value(QStringLiteral("LOGOCOR") + i);
                l.bold = q.value(QStringLiteral("LOGOB0") + i);
                l.italic = q.value(QStringLiteral("LOGOS0") + i);
            }
        }
    }
    QSqlQuery e = db::exec(db::general(),
                           QStringLiteral("SELECT EMPNRO, PATHFOTOSLOGO, LOGOCOMPRIM, LOGOLARGURA, NOME, MORADA1, MORADA2, "
                                          "CODPOSTAL, LOCALIDADE, NIF FROM EMPRESAS WHERE EMPNRO = :WEMPNRO"),
                           {{QStringLiteral(":WEMPNRO"), 1}});
    if (e.next()) {
        d.hasCompany = true;
        d.logoPath = e.value(1).toString().trimmed();
        d.logoWidth = e.value(2).toInt();
        d.logoHeight = e.value(3).toInt();
        // Indexes follow the SELECT list, so keep both in step: 4 is NOME, 7 CODPOSTAL, 9 NIF.
        const auto text = [&e](int i) { return e.value(i).toString().trimmed(); };
        // The outer trim removes the joining space when either part is empty, so an empty place
        // adds no line.
        const QString place = (text(7) + QLatin1Char(' ') + text(8)).trimmed();
        for (const QString &l : {text(4), text(5), text(6), place})
            if (!l.isEmpty())
                d.companyLines << l;
        if (!text(9).isEmpty())
            d.companyLines << QStringLiteral("Nº Ident. Fiscal : ") + text(9);
    }
    return d;
}

} // namespace rz::shell
