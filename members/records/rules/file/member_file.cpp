#include "member_file.h"
#include "member_file_parts.h"

#include "member_history.h"
#include "members/tables/rules/archive.h"
#include "members/tables/rules/dues_schedule.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/core/sql_values.h"
#include "shell/rules/schema/catalog.h"

#include <algorithm>
#include <QFile>
#include <QSqlQuery>

namespace rz::members {

using namespace fileparts;

// ---------------------------------------------------------------------------------------------

WorkContext WorkContext::fromSession(const QSqlDatabase &db)
{
    WorkContext c;
    c.user = session::UtilActual;
    c.workingDate = session::DataTrabalho.isValid() ? session::DataTrabalho : QDate::currentDate();
    c.now = QDateTime::currentDateTime();
    c.childLimitAge = session::FilhosIdadeLimite;
    c.childDataAge = session::FilhosIdadeDados;
    c.binifAge = db::scalar(db, QStringLiteral("SELECT FILHOS_BINIF_ANOS FROM CLB_PARAMTABLES WHERE CODIGO = 1")).toInt();
    return c;
}

int calendarAge(const QDate &birth, const QDate &on)
{
    if (!birth.isValid() || !on.isValid() || birth.year() < 1900 || on < birth)
        return 0;
    int age = on.year() - birth.year();
    if (on.month() < birth.month() || (on.month() == birth.month() && on.day() < birth.day()))
        --age;
    return age;
}

// ---------------------------------------------------------------------------------------------

FamilyRules::Proposal FamilyRules::proposeRow(const QSqlDatabase &db, int codigo, const QString &tipoText)
{
    Proposal p;
    const QString tipo = tipoText.trimmed().toUpper();
    if (tipo != QLatin1String("S") && tipo != QLatin1String("C") && tipo != QLatin1String("F")) {
        p.error = tr("Digite [S..C..F] ... <Enter>");
        return p;
    }
    int last = 0;
    QString lastActivo;
    {
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT DETAIL, ACTIVO FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO AND "
                                              "TIPO = :WSITTIPO ORDER BY DETAIL DESC LIMIT 1"),
                               {{QStringLiteral(":WCODIGO"), codigo}, {QStringLiteral(":WSITTIPO"), tipo}});
        if (q.next()) {
            last = q.value(0).toInt();
            lastActivo = q.value(1).toString().trimmed();
        }
    }
    p.detail = last + 1;
    if (tipo == QLatin1String("S")) {
        if (p.detail > 1 && lastActivo == QLatin1String("S"))
            p.error = tr("O tipo (S), só pode ter um elemento Activo ...");
        else if (p.detail >= 3)
            p.error = tr("O tipo (S), só pode ter um elemento ...");
    } else if (tipo == QLatin1String("C")) {
        if (p.detail > 1
            && db::scalar(db,
                          QStringLiteral("SELECT COUNT(*) FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO AND TIPO = 'C' "
                                         "AND ACTIVO = 'S'"),
                          {{QStringLiteral(":WCODIGO"), codigo}})
                       .toInt()
                   > 0)
            p.error = tr("O tipo (C), só pode ter um elemento ...");
    } else if (p.detail >= 21) {
        p.error = tr("O tipo (F), só pode ter um 20 elementos ...");
    }
    return p;
}

QVariant FamilyRules::ordena(const QString &tipoText, int detail)
{
    const QString tipo = tipoText.trimmed().toUpper();
    if (tipo == QLatin1String("S") && detail == 1)
        return 1;
    if (tipo == QLatin1String("C") && detail >= 1 && detail <= 4)
        return 2;
    if (tipo == QLatin1String("F") && detail >= 1 && detail <= 20)
        return detail + 2;
    return QVariant(QMetaType(QMetaType::Int));
}

bool FamilyRules::hashFieldsAsked(int age, const WorkContext &ctx)
{
    return age >= ctx.binifAge && age <= ctx.childDataAge;
}

QDate FamilyRules::childLimitDate(const QDate &birth, int limitAge)
{
    if (!birth.isValid())
        return {};
    return QDate(birth.year() + limitAge, 12, 31);
}

// ---------------------------------------------------------------------------------------------

const QStringList &MemberFile::memberColumns()
{
    static const QStringList c{
        QStringLiteral("NOMESOCIO"), QStringLiteral("APELIDOFAMILIAR"), QStringLiteral("MORADA"),
        QStringLiteral("MORADA1"), QStringLiteral("CODPOSTAL"), QStringLiteral("TELEFONE"),
        QStringLiteral("TELEMOVEL"), QStringLiteral("FAX"), QStringLiteral("EMAIL"),
        QStringLiteral("CATEGORIA"), QStringLiteral("MODOADMISSAO"), QStringLiteral("DATAADMISSAO"),
        QStringLiteral("ADMITIDOPOR"), QStringLiteral("CAT_DTLIMITE"), QStringLiteral("OBSERVACOES"),
        QStringLiteral("CODIGO_ANTIGO")};
    return c;
}

const QStringList &MemberFile::familyColumns()
{
    static const QStringList c{
        QStringLiteral("NOME"), QStringLiteral("DATANASC"), QStringLiteral("PROFISSAO"),
        QStringLiteral("TELEMOVEL"), QStringLiteral("EMAIL"), QStringLiteral("SEXO"),
        QStringLiteral("NATURALDE"), QStringLiteral("PAIS"), QStringLiteral("BI_NRO"),
        QStringLiteral("NIF"), QStringLiteral("SITUACAO"), QStringLiteral("DATASIT"),
        QStringLiteral("SIT_DTLIMITE"), QStringLiteral("DATA_ADMISSAO"), QStringLiteral("OBSERV1"),
        QStringLiteral("OBSERV2"), QStringLiteral("OBSERV3")};
    return c;
}

int MemberFile::proposeNumber(const QSqlDatabase &db)
{
    return db::scalar(db, QStringLiteral("SELECT MAX(CODIGO) FROM CLB_SOCIOS")).toInt() + 1;
}

QString MemberFile::checkNumber(const QString &text, int *number)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > MaxNumber)
        return tr("Codigo Inválido ... <Enter>");
    if (number)
        *number = n;
    return {};
}

bool MemberFile::exists(const QSqlDatabase &db, int codigo)
{
    return db::scalar(db, QStringLiteral("SELECT CODIGO FROM CLB_SOCIOS WHERE CODIGO = :WCODIGO"),
                      {{QStringLiteral(":WCODIGO"), codigo}})
        .isValid();
}

QVariant MemberFile::typed(const QString &table, const QString &column, const QVariant &value, QString *error)
{
    const schema::Table *t = schema::findTable(table.toLatin1().constData());
    const schema::Column *c = nullptr;
    if (t)
        for (const schema::Column &x : t->columns)
            if (column.compare(QLatin1String(x.name), Qt::CaseInsensitive) == 0)
                c = &x;
    if (!c)
        return value;
    const auto bad = [&] {
        if (error)
            *error = tr("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....");
    };
    if (isEmptyValue(value)) {
        switch (c->type) {
        case schema::ColType::SmallInt:
        case schema::ColType::Int: return QVariant(QMetaType(QMetaType::Int));
        case schema::ColType::DateTime: return QVariant(QMetaType(QMetaType::QDate));
        case schema::ColType::Float:
        case schema::ColType::Numeric: return QVariant(QMetaType(QMetaType::Double));
        default: return QVariant(QMetaType(QMetaType::QString));
        }
    }
    switch (c->type) {
    case schema::ColType::SmallInt:
    case schema::ColType::Int: {
        bool ok = false;
        const qlonglong n = value.toString().trimmed().toLongLong(&ok);
        const qlonglong limit = c->type == schema::ColType::SmallInt ? 32767 : 2147483647;
        if (!ok || n > limit || n < -limit) {
            bad();
            return QVariant(QMetaType(QMetaType::Int));
        }
        return int(n);
    }
    case schema::ColType::DateTime: {
        const QDate d = asDate(value);
        if (!d.isValid() || d.year() < 1900 || d.year() > 2999) {
            bad();
            return QVariant(QMetaType(QMetaType::QDate));
        }
        return d;
    }
    case schema::ColType::Varchar: return value.toString().trimmed().left(c->length);
    default: return value;
    }
}

QVariantMap MemberFile::load(const QSqlDatabase &db, int codigo)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT * FROM CLB_SOCIOS WHERE CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), codigo}});
    return q.next() ? db::rowMap(q) : QVariantMap();
}

QVariantMap MemberFile::loadFamilyRow(const QSqlDatabase &db, int codigo, const QString &tipo, int detail)
{
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT * FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO AND TIPO = :WTIPO "
                                          "AND DETAIL = :WDETAIL"),
                           {{QStringLiteral(":WCODIGO"), codigo},
                            {QStringLiteral(":WTIPO"), tipo},
                            {QStringLiteral(":WDETAIL"), detail}});
    return q.next() ? db::rowMap(q) : QVariantMap();
}

// ---- reads the member file screen names -------------------------------------------------------

namespace {

// The members of `select` by number, or by name (then number).
QString inMemberOrder(const QString &select, bool byName)
{
    return select + (byName ? QStringLiteral(" ORDER BY NOMESOCIO, CODIGO") : QStringLiteral(" ORDER BY CODIGO"));
}

} // namespace

QString MemberFile::listSql(bool byName)
{
    return inMemberOrder(QStringLiteral("SELECT CODIGO, NOMESOCIO, DATAADMISSAO, ACTIVO FROM CLB_SOCIOS"), byName);
}

QString MemberFile::findSql(bool byName)
{
    return inMemberOrder(QStringLiteral("SELECT CODIGO, NOMESOCIO FROM CLB_SOCIOS"), byName);
}

QString MemberFile::proposerLookupSql(bool byName)
{
    return inMemberOrder(QStringLiteral("SELECT CODIGO, NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO <> :WCODIGO"), byName);
}

QString MemberFile::exportSql(bool oneMember)
{
    return oneMember ? QStringLiteral("SELECT * FROM CLB_SOCIOS WHERE CODIGO = :WCODIGO ORDER BY CODIGO")
                     : QStringLiteral("SELECT * FROM CLB_SOCIOS ORDER BY CODIGO");
}

QString MemberFile::familySql()
{
    return QStringLiteral("SELECT * FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO ORDER BY CODIGO, ORDENA, TIPO, DETAIL");
}

QString MemberFile::subjectsSql()
{
    return QStringLiteral("SELECT CODIGO, ASSUNTO FROM CLB_SOCIOSDOCS WHERE CODIGO = :WCODIGO ORDER BY CODIGO, ASSUNTO");
}

QString MemberFile::pagesSql()
{
    return QStringLiteral("SELECT * FROM CLB_SOCIOSDOCSDET WHERE CODIGO = :WCODIGO AND ASSUNTO = :WASSUNTO "
                          "ORDER BY CODIGO, ASSUNTO, DATA, PAGINA");
}

int MemberFile::pageCount(const QSqlDatabase &db, int codigo, const QString &assunto)
{
    return db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLB_SOCIOSDOCSDET WHERE CODIGO = :WCODIGO AND ASSUNTO = :WASSUNTO"),
                      {{QStringLiteral(":WCODIGO"), codigo}, {QStringLiteral(":WASSUNTO"), assunto}})
        .toInt();
}

std::optional<QDate> MemberFile::suspendedUntil(const QSqlDatabase &db, int codigo)
{
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT SIT_DTLIMITE FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO AND TIPO = 'S' "
                                          "AND SITUACAO = 'SP' ORDER BY DETAIL DESC LIMIT 1"),
                           {{QStringLiteral(":WCODIGO"), codigo}});
    if (!q.next())
        return std::nullopt;
    return asDate(q.value(0));
}

std::optional<MemberFile::PostalPlace> MemberFile::postalPlace(const QSqlDatabase &db, const QString &code)
{
    const QString cp = code.trimmed();
    if (cp.isEmpty())
        return std::nullopt;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT P.LOCALIDADE, D.SIGLA, D.DESIGNACAO, Z.SIGLA, Z.DESIGNACAO, C.SIGLA_NIF, C.DESIGNACAO "
                                          "FROM CLB_CODPOSTAL P "
                                          "LEFT JOIN CLB_DIST_PROV_EST D ON D.SIGLA = P.DIST_PROV_ESTADO AND D.CODIGOAREA = P.CODIGOAREA "
                                          "LEFT JOIN CLB_ZONGEO Z ON Z.CODIGO = P.CODIGOAREA "
                                          "LEFT JOIN CLB_PAISES C ON C.CODIGO = P.CODPAIS WHERE P.CODPOSTAL = :WCODPOSTAL"),
                           {{QStringLiteral(":WCODPOSTAL"), cp}});
    if (!q.next())
        return std::nullopt;
    const auto pair = [&q](int sigla, int name) {
        return (q.value(sigla).toString().trimmed() + QLatin1Char(' ') + q.value(name).toString().trimmed()).trimmed();
    };
    return PostalPlace{q.value(0).toString().trimmed(), pair(1, 2), pair(3, 4), pair(5, 6)};
}

QString MemberFile::postalCodeLookupSql(bool byLocality)
{
    return byLocality ? QStringLiteral("SELECT CODPOSTAL, LOCALIDADE FROM CLB_CODPOSTAL ORDER BY LOCALIDADE, CODPOSTAL")
                      : QStringLiteral("SELECT CODPOSTAL, LOCALIDADE FROM CLB_CODPOSTAL ORDER BY CODPOSTAL");
}

std::optional<MemberFile::Code> MemberFile::readCode(const QSqlDatabase &db, CodeTable table, const QString &sigla)
{
    const QString key = sigla.trimmed();
    if (key.isEmpty())
        return std::nullopt;
    QString sql;
    switch (table) {
    case CodeTable::Category:
        sql = QStringLiteral("SELECT DESIGNACAO, LIMITE FROM CLB_CATEGORIAS WHERE SIGLA = :WSIGLA");
        break;
    case CodeTable::AdmissionMode:
        sql = QStringLiteral("SELECT DESIGNACAO, OBRIGA_SOCIO FROM CLB_MODOSADMISSAO WHERE SIGLA = :WSIGLA");
        break;
    case CodeTable::Situation:
        sql = QStringLiteral("SELECT DESIGNACAO, LIMITE FROM CLB_SITUACAO WHERE SIGLA = :WSIGLA");
        break;
    case CodeTable::SocialBody:
        sql = QStringLiteral("SELECT DESIGNACAO FROM CLB_ORGAOSSOCIAIS WHERE SIGLA = :WSIGLA");
        break;
    case CodeTable::Country:
        sql = QStringLiteral("SELECT DESIGNACAO FROM CLB_PAISES WHERE SIGLA_NIF = :WSIGLA");
        break;
    }
    QSqlQuery q = db::exec(db, sql, {{QStringLiteral(":WSIGLA"), key}});
    if (!q.next())
        return std::nullopt;
    Code c;
    c.designacao = q.value(0).toString().trimmed();
    // The second column, where the table has one, is the flag.
    const auto flagged = [&q] { return q.value(1).toString().trimmed() == QLatin1String("S"); };
    if (table == CodeTable::AdmissionMode)
        c.proposerRequired = flagged();
    else if (table == CodeTable::Category || table == CodeTable::Situation)
        c.limited = flagged();
    return c;
}

QString MemberFile::codeLookupSql(CodeTable table)
{
    switch (table) {
    case CodeTable::Category:
        return QStringLiteral("SELECT SIGLA, DESIGNACAO FROM CLB_CATEGORIAS ORDER BY SIGLA");
    case CodeTable::AdmissionMode:
        return QStringLiteral("SELECT SIGLA, DESIGNACAO FROM CLB_MODOSADMISSAO ORDER BY SIGLA");
    case CodeTable::Situation:
        return QStringLiteral("SELECT SIGLA, DESIGNACAO FROM CLB_SITUACAO ORDER BY SIGLA");
    case CodeTable::SocialBody:
        return QStringLiteral("SELECT SIGLA, DESIGNACAO FROM CLB_ORGAOSSOCIAIS ORDER BY SIGLA");
    case CodeTable::Country:
        return QStringLiteral("SELECT SIGLA_NIF, DESIGNACAO FROM CLB_PAISES ORDER BY SIGLA_NIF");
    }
    return {};
}

} // namespace rz::members
