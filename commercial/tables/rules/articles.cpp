/*
 * Supplies the rules for articles and what hangs on them: VAT prices, existence lookups, deletion,
 * pictures, supplier conditions, discounts, families and delivery places. The functions keep no
 * changing state and work on the club database and the session settings. Deletion ties several
 * together: deleteArticle repeats articleDeleteBlock inside its transaction, removes the rows and
 * only then the files. Picture paths come from picturePath, which is empty when no folder is set.
 * Lookups that find nothing answer false, an empty text or no value; database errors go to the
 * caller, except in articleOpeningDate.
 */
#include "articles.h"

#include "archive.h"
#include "platform/core/dataset.h"
#include "platform/core/amounts.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/owner_files.h"
#include "platform/core/session.h"
#include "platform/core/settings.h"
#include "platform/core/sql_values.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace rz::commercial {

namespace {
db::Params one(const char *name, const QVariant &v)
{
    return {{QString::fromLatin1(name), v}};
}

// Table and condition become part of the SQL text, so they have to be fixed text, with the values
// bound through p. A table that this database does not have counts as 0 rows instead of raising an
// error.
int countWhere(const QSqlDatabase &c, const QString &table, const QString &where, const db::Params &p)
{
    if (!db::dialect::tableExists(c, table))
        return 0;
    return db::scalar(c, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), p).toInt();
}

// Up to 12 significant digits without trailing zeros: 2.50 gives "2.5" and 10 gives "10".
QString numberText(double v)
{
    return QString::number(v, 'g', 12);
}
} // namespace

const QStringList &articleTypes()
{
    static const QStringList t{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                               QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("9")};
    return t;
}

// ---- prices -----------------------------------------------------------------------------------

std::optional<double> vatRateOf(int codiva)
{
    // Code 0 is a zero rate that needs no row in IVA. Any other code without a row gives no value,
    // so the caller can tell an unknown code from a rate of zero.
    if (codiva == 0)
        return 0.0;
    QSqlQuery q = db::exec(db::club(), QStringLiteral("SELECT PRCIVA FROM IVA WHERE CODIGO = :C"), one(":C", codiva));
    if (!q.next())
        return std::nullopt;
    return q.value(0).toDouble();
}

Money4 priceWithVat(Money8 price, double rate)
{
    // The VAT is rounded to cents by itself before it is added, and the sum is rounded again. For
    // 1.234 at 23 % the VAT 0.28382 becomes 0.28 and the sum 1.514 becomes 1.51, whereas a single
    // rounding of 1.51782 would give 1.52.
    const Money8 vat = rate == 0.0 ? Money8() : percentOf(price, rate, Rounding::cents());
    return toMoney4(price + vat, Rounding::cents());
}

Money4 priceWithoutVat(Money8 withVat, double rate)
{
    // With no VAT to take out, only the rounding to cents is left. Otherwise 12.30 at 23 % comes
    // back as 10.00.
    if (rate == 0.0)
        return toMoney4(withVat, Rounding::cents());
    return toMoney4(withoutVat(withVat, rate, Rounding::cents()), Rounding::cents());
}

// ---- lookups ------------------------------------------------------------------------------------

QDate articleOpeningDate()
{
    QDate d;
    // The database server's date is preferred, so that workstations with different clocks agree.
    // The empty handler is deliberate: after an error d stays invalid and the local date is used.
    try {
        d = db::scalar(db::club(), QStringLiteral("SELECT %1").arg(db::dialect::serverToday(db::club()))).toDate();
    } catch (const db::DbError &) {
    }
    return d.isValid() ? d : QDate::currentDate();
}

QStringList articleSheetColumns()
{
    QStringList columns = db::dialect::columnNames(db::club(), QStringLiteral("ARTIGOSCLS"));
    // removeAll compares whole names with case, so this relies on columnNames giving the name in
    // capitals.
    columns.removeAll(QStringLiteral("SUBFAMILIA"));
    return columns;
}

bool articleExists(const QString &code)
{
    return db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM ARTIGOSCLS WHERE CODIGO = :C"), one(":C", code)).toInt() > 0;
}

bool familyExists(const QString &family)
{
    if (family.trimmed().isEmpty())
        return false;
    return db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM FAMILIAS WHERE FAMILIA = :F"), one(":F", family)).toInt() > 0;
}

bool anyFamily()
{
    return db::exec(db::club(), QStringLiteral("SELECT 1 FROM FAMILIAS LIMIT 1")).next();
}

bool subFamilyExists(const QString &family, const QString &subFamily)
{
    return db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM SUBFAMILIAS WHERE FAMILIA = :F AND SUBFAMILIA = :S"),
                      {{QStringLiteral(":F"), family}, {QStringLiteral(":S"), subFamily}})
               .toInt()
        > 0;
}

bool classificationExists(int code, QString *designation)
{
    QSqlQuery q = db::exec(db::club(), QStringLiteral("SELECT DESIGNACAO FROM CLASARTG WHERE CODIGO = :C"), one(":C", code));
    if (!q.next())
        return false;
    // The designation is optional: a null pointer skips it, and when the code is not found the
    // caller's text is left untouched.
    if (designation)
        *designation = q.value(0).toString().trimmed();
    return true;
}

bool stocksEnabled(const QString &ano)
{
    // Only "S", after trimming, turns stocks on; an empty or NULL setting counts as off.
    return db::scalar(db::club(), QStringLiteral("SELECT STOCKS FROM PARGER WHERE ANO = :A"), one(":A", ano)).toString().trimmed()
        == QLatin1String("S");
}

// ---- deleting -----------------------------------------------------------------------------------

QString ArticleDeleteBlock::message(const QString &code) const
{
    if (kind == Stock)
        return QCoreApplication::translate("Articles", "Artigo %1 c/ : %2 Registos em Stock, não pode ser eliminado !!").arg(code).arg(count);
    if (kind == Sales)
        return QCoreApplication::translate("Articles", "Artigo %1 c/ : %2 Registos de Facturação, não pode ser eliminado !!").arg(code).arg(count);
    return {};
}

// Stock movements are looked at first and only when stocks are on and the type is not "3"; sales
// lines are checked in every case. The first table with rows decides, so an article with 4
// movements and 9 sales lines reports Stock with 4. With nothing found, kind is None and count 0.
ArticleDeleteBlock articleDeleteBlock(const QString &code, const QString &type, bool stocks)
{
    const QSqlDatabase c = db::club();
    ArticleDeleteBlock b;
    if (stocks && type.trimmed() != QLatin1String("3")) {
        b.count = countWhere(c, QStringLiteral("STKMOV"), QStringLiteral("ARTNRO = :C"), one(":C", code));
        if (b.count > 0) {
            b.kind = ArticleDeleteBlock::Stock;
            return b;
        }
    }
    b.count = countWhere(c, QStringLiteral("FACMOVDET"), QStringLiteral("ARTIGO = :C"), one(":C", code));
    b.kind = b.count > 0 ? ArticleDeleteBlock::Sales : ArticleDeleteBlock::None;
    return b;
}

ArticleBelongings articleBelongings(const QString &code)
{
    const QSqlDatabase c = db::club();
    ArticleBelongings b;
    // These are the things deleteArticle removes along with the article, so the counts can be
    // shown before the user agrees to the deletion.
    b.conditions = countWhere(c, QStringLiteral("STKARTGFORN"), QStringLiteral("CODARTG = :C"), one(":C", code));
    b.documents = countWhere(c, QStringLiteral("ARTIGOSDOCS"), QStringLiteral("CODIGO = :C"), one(":C", code));
    const QString pic = picturePath(code);
    b.picture = !pic.isEmpty() && QFileInfo::exists(pic);
    return b;
}

ArticleDeleteBlock deleteArticle(const QString &code)
{
    const QSqlDatabase c = db::club();
    // Collected inside the transaction but used after it, when the rows that named the files no
    // longer exist.
    QList<QPair<QString, QString>> files;   // stored path, file
    {
        db::Transaction tx(c);
        QSqlQuery a = db::exec(c, QStringLiteral("SELECT TIPOARTIGO FROM ARTIGOSCLS WHERE CODIGO = :C"), one(":C", code));
        if (!a.next())
            return {};   // deleted meanwhile: nothing left to do
        // The type is read from the row itself, not taken from the caller, so the check below and
        // the stock delete follow what is stored now.
        const QString type = a.value(0).toString().trimmed();
        const bool stocks = stocksEnabled(session::AnoTrabalho);
        // Checked again inside the transaction: a sale saved meanwhile still refuses the delete.
        const ArticleDeleteBlock block = articleDeleteBlock(code, type, stocks);
        // Nothing has been deleted yet at this point, so leaving without a commit gives up no
        // work.
        if (block.kind != ArticleDeleteBlock::None)
            return block;
        QSqlQuery d = db::exec(c, QStringLiteral("SELECT PATH FROM ARTIGOSDOCS WHERE CODIGO = :C"), one(":C", code));
        while (d.next())
            files.append({d.value(0).toString(), documentFile(ArchiveKind::Article, d.value(0).toString())});
        if (stocks && type != QLatin1String("3"))
            db::exec(c, QStringLiteral("DELETE FROM STKARTGARMZ WHERE ARTIGO = :C"), one(":C", code));
        db::exec(c, QStringLiteral("DELETE FROM STKARTGFORN WHERE CODARTG = :C"), one(":C", code));
        db::exec(c, QStringLiteral("DELETE FROM ARTIGOSDOCS WHERE CODIGO = :C"), one(":C", code));
        db::exec(c, QStringLiteral("DELETE FROM ARTIGOSCLS WHERE CODIGO = :C"), one(":C", code));
        tx.commit();
    }
    // The files go once the rows are gone; a file another document row still names stays.
    for (const auto &[stored, file] : files) {
        // The article's own rows are already gone, so any count above 0 comes from another
        // article's document with the same stored path.
        const int others = db::scalar(c, QStringLiteral("SELECT COUNT(*) FROM ARTIGOSDOCS WHERE PATH = :P"), one(":P", stored)).toInt();
        if (others == 0)
            QFile::remove(file);
    }
    const QString pic = picturePath(code);
    if (!pic.isEmpty())
        QFile::remove(pic);
    return {};
}

// ---- picture --------------------------------------------------------------------------------------

QString pictureFileName(const QString &code)
{
    QString name;
    // Turns a code into a file name that different codes do not share by accident: letters A to Z,
    // digits and "-" stay, other characters become "_" plus their UTF-8 bytes in hex. "A/B" gives
    // "A_2FB" and "ç" gives "_C3A7". The underscore is escaped too, so the code "A_2F" becomes
    // "A_5F2F" and does not meet "A/", which becomes "A_2F".
    for (const QChar ch : code) {
        const ushort u = ch.unicode();
        const bool plain = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-';
        if (plain) {
            name += ch;
            continue;
        }
        name += QLatin1Char('_');
        for (const char b : QString(ch).toUtf8())
            name += QStringLiteral("%1").arg(uchar(b), 2, 16, QLatin1Char('0')).toUpper();
    }
    QString ext = session::ExtFotoArtigos.trimmed();
    // The extension is a setting: anything that is not a plain extension falls back to the default.
    static const QRegularExpression plainExt(QStringLiteral("^\\.[A-Za-z0-9]{1,8}$"));
    // The pattern wants a dot and one to eight letters or digits: ".png" passes, while "png" or a
    // text with a slash gives ".Jpg". This also keeps the setting from adding a folder to the
    // name.
    if (!plainExt.match(ext).hasMatch())
        ext = QStringLiteral(".Jpg");
    return name + ext;
}

QString pictureFolder()
{
    const QString setting = session::PathFotosArtigos.trimmed();
    // Unlike archiveFolder there is no default folder: an empty setting means no pictures, so
    // picturePath is empty and loadPicture answers with its message.
    if (setting.isEmpty())
        return {};
    QString p = rz::folderPath(setting);
    while (p.endsWith(QLatin1Char('/')) && p.size() > 1)
        p.chop(1);
    return p;
}

QString picturePath(const QString &code)
{
    const QString folder = pictureFolder();
    if (folder.isEmpty() || code.isEmpty())
        return {};
    return folder + QLatin1Char('/') + pictureFileName(code);
}

// Returns an empty text on success and the message to show otherwise. The picture takes the name
// made from the code, with the extension of the setting, whatever the source file is called; its
// content is copied as it is.
QString loadPicture(const QString &code, const QString &source)
{
    const QString target = picturePath(code);
    if (target.isEmpty())
        return QCoreApplication::translate("Articles", "Ainda não indicou a Localização do Arquivo ...");
    if (!QFileInfo(source).isFile())
        return QCoreApplication::translate("Articles", "Ficheiro : %1, Não foi encontrado").arg(source);
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return QCoreApplication::translate("Articles", "Não foi possível criar a pasta %1").arg(QFileInfo(target).absolutePath());
    // The copy goes to a temporary name beside the target, so a copy that fails halfway does not
    // touch the current picture.
    const QString pending = target + QStringLiteral(".rz-%1").arg(QDateTime::currentMSecsSinceEpoch());
    if (!files::copyOwnerOnly(source, pending)) {
        QFile::remove(pending);
        return QCoreApplication::translate("Articles", "Não foi possível copiar %1 para %2").arg(source, target);
    }
    // QFile::rename refuses an existing target, so the old picture has to go before the new one
    // can take its name.
    QFile::remove(target);
    if (!QFile::rename(pending, target)) {
        QFile::remove(pending);
        return QCoreApplication::translate("Articles", "Não foi possível copiar %1 para %2").arg(source, target);
    }
    return {};
}

// ---- supply conditions --------------------------------------------------------------------------

void selectArticleSuppliers(Dataset &ds, const QString &article)
{
    // The left join keeps conditions whose supplier no longer has a row in FORNECEDORES; their
    // SIGLA is then NULL.
    ds.setSql(QStringLiteral("SELECT S.CODARTG, S.CODFORN, F.SIGLA, S.PRECO, S.VOSREF FROM STKARTGFORN S "
                             "LEFT JOIN FORNECEDORES F ON F.CODIGO = S.CODFORN WHERE S.CODARTG = :WCODARTG ORDER BY S.CODFORN"));
    ds.setParam(QStringLiteral(":WCODARTG"), article);
}

std::optional<QString> supplierName(int supplier)
{
    QSqlQuery q = db::exec(db::club(), QStringLiteral("SELECT NOME FROM FORNECEDORES WHERE CODIGO = :C"), one(":C", supplier));
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString().trimmed();
}

bool conditionExists(const QString &article, int supplier)
{
    return db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM STKARTGFORN WHERE CODARTG = :A AND CODFORN = :F"),
                      {{QStringLiteral(":A"), article}, {QStringLiteral(":F"), supplier}})
               .toInt()
        > 0;
}

std::optional<QString> supplierNameOfConditions(int supplier)
{
    // Reads the name kept in the condition rows, not the one in FORNECEDORES as supplierName does.
    // With several rows, the one with the lowest article code answers.
    QSqlQuery q = db::exec(db::club(), QStringLiteral("SELECT NOME FROM STKARTGFORN WHERE CODFORN = :F ORDER BY CODARTG"),
                           {{QStringLiteral(":F"), supplier}});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString().trimmed();
}

QString paymentConditionText(int cndpgt)
{
    QSqlQuery q = db::exec(db::club(), QStringLiteral("SELECT NRDIAS, DESCRI, PRCDESC FROM CNDPGT WHERE CODIGO = :C"), one(":C", cndpgt));
    if (!q.next())
        return {};
    // A row with 30, "Dias" and 2.5 reads "30 Dias 2.5 %"; a discount of 0 is left out.
    QString t = QString::number(q.value(0).toInt()) + QLatin1Char(' ') + q.value(1).toString().trimmed();
    const double pct = q.value(2).toDouble();
    if (pct > 0)
        t += QLatin1Char(' ') + numberText(pct) + QStringLiteral(" %");
    return t;
}

std::optional<TierProblem> checkTiers(const DiscountSet &set)
{
    // Three separate passes set the priority: a percentage without quantity in tier 5 is reported
    // before free units without quantity in tier 2. Tier numbers in the result count from 1, and a
    // tier with all three values at 0 is accepted.
    for (int i = 0; i < 6; ++i)
        if (set.tiers[i].percent != 0 && set.tiers[i].quantity == 0)
            return TierProblem{i + 1, QCoreApplication::translate("Articles", "Desconto [%1] sem quantidade associada ...").arg(i + 1)};
    for (int i = 0; i < 6; ++i)
        if (set.tiers[i].free != 0 && set.tiers[i].quantity == 0)
            return TierProblem{i + 1, QCoreApplication::translate("Articles", "Bonificação [%1] sem quantidade associada ...").arg(i + 1)};
    for (int i = 0; i < 6; ++i)
        if (set.tiers[i].quantity != 0 && set.tiers[i].percent == 0 && set.tiers[i].free == 0)
            return TierProblem{i + 1, QCoreApplication::translate("Articles", "Quantidade [%1] sem bonificação/desconto associados ...").arg(i + 1)};
    return std::nullopt;
}

bool articleRangeValid(const QString &from, const QString &to)
{
    // Codes compare as text, character by character, not as numbers: "9" to "10" is refused
    // because "9" sorts after "1". Equal ends are a valid range of one code.
    return QString::compare(from, to, Qt::CaseSensitive) <= 0;
}

int applyDiscountRange(int supplier, const QString &from, const QString &to, const DiscountSet &set)
{
    // Each column is added together with its parameter, and the two lists have to stay in step.
    // All 25 columns are written: the fixed discount, three for each of six tiers and three for
    // each of two order limits, so a 0 in the set overwrites what a condition had. checkTiers and
    // articleRangeValid are not called here.
    QStringList sets{QStringLiteral("PRCDESC = :PRCDESC")};
    db::Params p{{QStringLiteral(":PRCDESC"), set.fixed}, {QStringLiteral(":FORN"), supplier},
                 {QStringLiteral(":DE"), from}, {QStringLiteral(":ATE"), to}};
    for (int i = 0; i < 6; ++i) {
        const QString n = QString::number(i + 1);
        sets << QStringLiteral("DESCQTD%1 = :DESCQTD%1").arg(n) << QStringLiteral("DESCPRCDESC%1 = :DESCPRCDESC%1").arg(n)
             << QStringLiteral("QTDSUP%1 = :QTDSUP%1").arg(n);
        p.push_back({QStringLiteral(":DESCQTD") + n, set.tiers[i].quantity});
        p.push_back({QStringLiteral(":DESCPRCDESC") + n, set.tiers[i].percent});
        p.push_back({QStringLiteral(":QTDSUP") + n, set.tiers[i].free});
    }
    for (int i = 0; i < 2; ++i) {
        const QString n = QString::number(i + 1);
        sets << QStringLiteral("LIMVALOR%1 = :LIMVALOR%1").arg(n) << QStringLiteral("PERCDESC%1 = :PERCDESC%1").arg(n)
             << QStringLiteral("VALORDESC%1 = :VALORDESC%1").arg(n);
        p.push_back({QStringLiteral(":LIMVALOR") + n, db::param(set.orderValue[i])});
        p.push_back({QStringLiteral(":PERCDESC") + n, set.orderPercent[i]});
        p.push_back({QStringLiteral(":VALORDESC") + n, db::param(set.orderAmount[i])});
    }
    const QSqlDatabase c = db::club();
    db::Transaction tx(c);
    // One statement changes the whole range, so either all its conditions get the new discounts or
    // none. EXISTS leaves out conditions whose article is no longer in ARTIGOSCLS.
    QSqlQuery q = db::exec(c,
                           QStringLiteral("UPDATE STKARTGFORN SET %1 WHERE CODFORN = :FORN AND CODARTG >= :DE AND CODARTG <= :ATE "
                                          "AND EXISTS (SELECT 1 FROM ARTIGOSCLS A WHERE A.CODIGO = STKARTGFORN.CODARTG)")
                               .arg(sets.join(QStringLiteral(", "))),
                           p);
    const int n = q.numRowsAffected();
    tx.commit();
    return n;
}

// ---- merchandise discounts -------------------------------------------------------------------------

double combinedDiscount(double d1, double d2, double d3, double d4)
{
    // Exact fixed point on a base of 100000, as the sales documents work it out: each discount
    // takes its percentage of what the ones before left.
    Money8 base = Money8::fromUnits(Money8::pow10(13));   // 100000
    Money8 total;
    // With 10, 5, 0 and 0, the first takes 10000 of 100000 and the second 4500 of the remaining
    // 90000. The total of 14500 comes out as 14.5, not 15. Zero and negative discounts are
    // skipped.
    for (const double d : {d1, d2, d3, d4}) {
        if (d <= 0)
            continue;
        const Money8 part = percentOf(base, d, Rounding::unrounded());
        base -= part;
        total += part;
    }
    // x 100 / 100000: the total's units are hundred-billionths of a percentage. Taken whole, not
    // rounded to eight decimals first, so that the caller's rounding to three decimals is the
    // only one (45.458, 97.946, 36.484 and 71.12 give 99.79449999952, that is 99.794). The units
    // (at most 10^13) and 10^11 are exact doubles: one correctly rounded division.
    return double(std::int64_t(total.units())) / 1e11;
}

// ---- families -------------------------------------------------------------------------------------

QString familyUsedBy(const QString &family)
{
    // Builds a text such as "artigos (12), sub-famílias (3)" for the user; an empty text means
    // that neither table uses the family.
    const QSqlDatabase c = db::club();
    QStringList out;
    const int arts = countWhere(c, QStringLiteral("ARTIGOSCLS"), QStringLiteral("FAMILIA = :F"), one(":F", family));
    if (arts > 0)
        out << QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("CommercialUse", "artigos")).arg(arts);
    const int subs = countWhere(c, QStringLiteral("SUBFAMILIAS"), QStringLiteral("FAMILIA = :F"), one(":F", family));
    if (subs > 0)
        out << QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("Articles", "sub-famílias")).arg(subs);
    return out.join(QStringLiteral(", "));
}

QString subFamilyUsedBy(const QString &family, const QString &subFamily)
{
    // The family is part of the condition because a sub-family is identified by both codes, as in
    // subFamilyExists.
    const int arts = countWhere(db::club(), QStringLiteral("ARTIGOSCLS"), QStringLiteral("FAMILIA = :F AND SUBFAMILIA = :S"),
                                {{QStringLiteral(":F"), family}, {QStringLiteral(":S"), subFamily}});
    if (arts == 0)
        return {};
    return QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("CommercialUse", "artigos")).arg(arts);
}

// ---- places ---------------------------------------------------------------------------------------

int nextDeliveryCode(int customer)
{
    // Numbers run per customer, starting at 1. The number is only read here, not reserved.
    return db::scalar(db::club(), QStringLiteral("SELECT COALESCE(MAX(CODIGO), 0) + 1 FROM LOCDESCARGA WHERE CLINRO = :C"),
                      one(":C", customer))
        .toInt();
}

bool deliveryPlaceExists(int customer, int code)
{
    return db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM LOCDESCARGA WHERE CLINRO = :C AND CODIGO = :K"),
                      {{QStringLiteral(":C"), customer}, {QStringLiteral(":K"), code}})
               .toInt()
        > 0;
}

QString proposedIdentification(const QString &customerName)
{
    // Trimmed a second time because the cut at DeliveryIdentMax can fall right after a space
    // between two words.
    return customerName.trimmed().left(DeliveryIdentMax).trimmed();
}

std::optional<QString> postalLocality(const QString &code)
{
    if (code.isEmpty())
        return std::nullopt;
    QSqlQuery q = db::exec(db::club(), QStringLiteral("SELECT LOCALIDADE FROM CLB_CODPOSTAL WHERE CODPOSTAL = :C"), one(":C", code));
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString().trimmed();
}

} // namespace rz::commercial
