#include "treasury/advances/rules/supplier_advances.h"

#include <QSqlQuery>
#include <QVariant>

#include "platform/core/sqlvalues.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/typedtext.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/accounts/rules/settlement/documents.h"
#include "treasury/accounts/rules/advices/irs.h"
#include "treasury/accounts/rules/settlement/settlement.h"
#include "treasury/banks/rules/posting.h"

namespace rz::treasury::advances {

using accounts::SettlementError;
using accounts::Side;
using accounts::SupplierSettlementType;


SupplierAdvances::SupplierAdvances(const QSqlDatabase &db, const QDate &workingDate, bool banks) : db_(db), working_(workingDate), banks_(banks) {}

std::optional<AdvanceParameters> SupplierAdvances::parameters(const QSqlDatabase &db, const QString &ano, QString *refusal)
{
    AdvanceParameters p;
    p.advanceType = db::scalar(db, QStringLiteral("SELECT DESCADIANT FROM GTSFRNPARGER WHERE ANO = :WANO"), {{QStringLiteral(":WANO"), ano}}).toInt();
    if (p.advanceType == 0) {
        *refusal = tr("Parâmetros Gerais (Adiantamentos) não estão definidos !!!");
        return std::nullopt;
    }
    if (!db::scalar(db, QStringLiteral("SELECT 1 FROM FCDOCPARAM WHERE CODIGO = :WCODIGO"), {{QStringLiteral(":WCODIGO"), p.advanceType}}).isValid()) {
        *refusal = tr("Parametrização de Adiantamentos Inexistente !!!");
        return std::nullopt;
    }
    const auto banks = accounts::CustomerReceipts::banksInUse(db, ano);
    if (!banks) {
        *refusal = tr("Parâmetros Gerais (Facturação) não estão definidos !!!");
        return std::nullopt;
    }
    p.banks = *banks;
    return p;
}

QString SupplierAdvances::checkSupplier(const QString &text, int *fornecedor, QString *nome) const
{
    bool ok = false;
    const int code = text.trimmed().toInt(&ok);
    if (!ok || code <= 0)
        return tr("Fornecedor Inválido ...");
    const auto s = accounts::readSupplier(db_, code);
    if (!s)
        return tr("Fornecedor Inexistente ...");
    if (nome)
        *nome = s->nome;
    *fornecedor = code;
    return {};
}

QString SupplierAdvances::checkSettlementType(const QString &text, SupplierSettlementType *out) const
{
    bool ok = false;
    const int codigo = text.trimmed().toInt(&ok);
    if (!ok || codigo < 1 || codigo > 999)
        return tr("DIGITE DE [1] a [999]");
    const auto t = accounts::readSupplierSettlementType(db_, codigo);
    if (!t)
        return tr("CÓDIGO DE MOVIMENTO INEXISTENTE ... <ENTER>");
    *out = *t;
    return {};
}

QString SupplierAdvances::checkBank(const QString &tipopag, const QString &text, int *banco, QString *nome) const
{
    *banco = 0;
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QLatin1String("0")) {
        if (tipopag == QLatin1String("T"))
            return tr("Tem de inserir o Banco de onde vai fazer a transferência ...");
        if (tipopag == QLatin1String("F"))
            return tr("Tem de inserir o Banco para Factoring ...");
        return tr("Código do Banco Inválido ...");
    }
    bool ok = false;
    const int code = t.toInt(&ok);
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT NOME FROM BANCOS WHERE CODIGO = :WCODIGO"), {{QStringLiteral(":WCODIGO"), ok ? code : -1}});
    if (!ok || !q.next())
        return tr("Banco Inexistente ...");
    if (nome)
        *nome = q.value(0).toString().trimmed();
    db::drain(q);
    *banco = code;
    return {};
}

SupplierAdvanceSaved SupplierAdvances::save(const SupplierAdvance &a)
{
    if (a.valtot <= 0)
        throw SettlementError(SettlementError::Refused, tr("Indique o Valor do Adiantamento ..."));
    if (!valorInRange(a.valtot))
        throw SettlementError(SettlementError::Refused, valorRangeMessage());
    if (!CustomerAdvances::observationFits(a.observ1) || !CustomerAdvances::observationFits(a.observ2))
        throw SettlementError(SettlementError::Refused, tr("As Observações têm no máximo 80 caracteres ..."));
    if (const QString m = advanceVatRefusal(db_, a.codiva, a.rate); !m.isEmpty())
        throw SettlementError(SettlementError::Refused, m);
    if (text::hasControlCharacter(a.observ1) || text::hasControlCharacter(a.observ2))
        throw SettlementError(SettlementError::Refused, text::controlCharacterMessage());
    int banco = 0;
    if (const QString m = checkBank(a.tipo.tipopag, QString::number(a.banco), &banco); !m.isEmpty())
        throw SettlementError(SettlementError::Refused, m);
    const double value = RoundValor(a.valtot);
    const VatSplit split = a.codiva != 0 ? splitVat(value, a.rate) : VatSplit{Money8::fromDouble(value), {}};

    db::Transaction tx(db_);
    const db::Params who = {{QStringLiteral(":WAVISOPAG"), a.avisopag}};
    db::exec(db_, QStringLiteral("UPDATE FRNAVISOPAG SET AVISOPAG = AVISOPAG WHERE AVISOPAG = :WAVISOPAG"), who);   // row lock
    if (!accounts::SettlementNumbering(db_, accounts::NumberSeries::Advices).reserved(a.avisopag))
        throw SettlementError(SettlementError::NotFound,
                              tr("O Aviso de Pagamento nº %1 já não está reservado: foi fechado ou eliminado noutro posto.").arg(a.avisopag));
    const auto supplier = accounts::readSupplier(db_, a.fornecedor);
    if (!supplier)
        throw SettlementError(SettlementError::NotFound, tr("Fornecedor Inexistente ..."));
    const int cndpgt =
        db::scalar(db_, QStringLiteral("SELECT CNDPGT FROM FORNECEDORES WHERE CODIGO = :WCODIGO"), {{QStringLiteral(":WCODIGO"), a.fornecedor}}).toInt();
    QString refusal;
    const auto params = parameters(db_, QString::number(working_.year()), &refusal);
    if (!params)
        throw SettlementError(SettlementError::Refused, refusal);
    QSqlQuery t = db::exec(db_, QStringLiteral("SELECT DEBCRE, CNTSIGLA FROM FCDOCPARAM WHERE CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), params->advanceType}});
    t.next();
    const QString debcre = t.value(0).toString().trimmed();
    const QString cntsigla = t.value(1).toString().trimmed();
    db::drain(t);
    accounts::AdviceHeader h;
    h.banco = banco;
    h.tipo = a.tipo;
    if (banks_)
        if (const QString m = accounts::Advices(db_, working_).checkBankSide(h); !m.isEmpty())
            throw SettlementError(SettlementError::Refused, m);

    db::exec(db_,
             QStringLiteral("UPDATE FRNAVISOPAG SET FORNECEDOR = :WFORNECEDOR, DATEMI = :WDATEMI, CNDPGT = 0, TIPDOCLIQ = :WTIPDOCLIQ, "
                            "TIPOPAG = :WTIPOPAG, NROCHQ = :WNROCHQ, LIQDOCDAT = :WLIQDOCDAT, DATVENCLIQ = :WDATVENCLIQ, BANCO = :WBANCO, "
                            "VALTOT = :WV1, VALMER = :WV2, VALPAG = :WV3, VALDESC = 0, PRINTE = 'N', TIPOAVISO = 'A', CONCILIADO = 'N', "
                            "CODIVA = :WCODIVA, VALIVA = :WVALIVA, OBSERV1 = :WOBS1, OBSERV2 = :WOBS2, TESDOCNRO = 0 WHERE AVISOPAG = :WAVISOPAG"),
             {{QStringLiteral(":WFORNECEDOR"), a.fornecedor},
              {QStringLiteral(":WDATEMI"), a.datemi},
              {QStringLiteral(":WTIPDOCLIQ"), a.tipo.codigo},
              {QStringLiteral(":WTIPOPAG"), db::textOrNull(a.tipo.tipopag)},
              {QStringLiteral(":WNROCHQ"), db::textOrNull(a.nrochq.left(15))},
              {QStringLiteral(":WLIQDOCDAT"), db::dateOrNull(a.liqdocdat)},
              {QStringLiteral(":WDATVENCLIQ"), db::dateOrNull(a.datvencliq)},
              {QStringLiteral(":WBANCO"), banco},
              {QStringLiteral(":WV1"), value},
              {QStringLiteral(":WV2"), value},
              {QStringLiteral(":WV3"), value},
              {QStringLiteral(":WCODIVA"), a.codiva},
              {QStringLiteral(":WVALIVA"), split.vat.toDouble()},
              {QStringLiteral(":WOBS1"), db::textOrNull(a.observ1)},
              {QStringLiteral(":WOBS2"), db::textOrNull(a.observ2)},
              {QStringLiteral(":WAVISOPAG"), a.avisopag}});
    try {
        db::exec(db_,
                 QStringLiteral("INSERT INTO FRNCOBMAS (FORNECEDOR, TIPDOC, DOCNRO, DATEMI, FRNNOME, CNTSIGLA, DATVENC, CNDPGT, DATPAG, VALDOC, VALMER, "
                                "VALDESC, VALAPAGAR_N, SVALAPAGAR_N, TOTPAG, DEBCRE, AVISOPAG, DATABERTURA, NROPAG, PREDAT, NRDIAS) VALUES "
                                "(:WFORNECEDOR, :WTIPDOC, :WDOCNRO, :WDATEMI, :WNOME, :WSIGLA, :WDATVENC, :WCNDPGT, NULL, :WVALDOC, :WVALMER, 0, "
                                ":WAPAGAR, :WSAPAGAR, 'N', :WDEBCRE, 0, :WHOJE, 0, 'N', 0)"),
                 {{QStringLiteral(":WFORNECEDOR"), a.fornecedor},
                  {QStringLiteral(":WTIPDOC"), params->advanceType},
                  {QStringLiteral(":WDOCNRO"), a.avisopag},
                  {QStringLiteral(":WDATEMI"), a.datemi},
                  {QStringLiteral(":WNOME"), supplier->nome.left(60)},
                  {QStringLiteral(":WSIGLA"), db::textOrNull(cntsigla.left(5))},
                  {QStringLiteral(":WDATVENC"), a.datemi},
                  {QStringLiteral(":WCNDPGT"), cndpgt},
                  {QStringLiteral(":WVALDOC"), value},
                  {QStringLiteral(":WVALMER"), split.net.toDouble()},
                  {QStringLiteral(":WAPAGAR"), value},
                  {QStringLiteral(":WSAPAGAR"), accounts::signedAmount(Side::Supplier, debcre, Money4::fromDouble(value)).toDouble()},
                  {QStringLiteral(":WDEBCRE"), db::textOrNull(debcre)},
                  {QStringLiteral(":WHOJE"), QDate::currentDate()}});
    } catch (const db::DbError &e) {
        if (e.kind != db::DbError::UniqueViolation)
            throw;
        throw SettlementError(SettlementError::Refused, tr("Já existe um Adiantamento nº %1 deste Fornecedor ...").arg(a.avisopag));
    }
    // The advance counts in the ageing row as its document does: by its side, not yet due.
    accounts::settleInAgeing(db_, Side::Supplier, a.fornecedor, 0, -accounts::signedAmount(Side::Supplier, debcre, Money4::fromDouble(value)),
                             Money4());
    accounts::settlementPostDated(db_, Side::Supplier, a.fornecedor, a.tipo.tipopag, a.datvencliq, Money4::fromDouble(value), working_, 1);

    SupplierAdvanceSaved res;
    if (banks_) {
        DocumentInput d;
        d.banco = banco;
        d.tipomov = a.tipo.tipomov;
        d.debcre = QStringLiteral("P");
        d.datdoc = a.datemi;
        d.tipoent = QStringLiteral("F");
        d.entidade = a.fornecedor;
        d.entnome = supplier->nome.left(35);
        d.docaux = a.nrochq;
        d.dataux = a.liqdocdat;
        d.vencaux = a.datvencliq;
        d.valor = value;
        const PostResult posted = Posting(db_).postDocument(d);
        if (!posted.ok() || !posted.messages.isEmpty())
            throw SettlementError(SettlementError::Refused,
                                  posted.messages.isEmpty() ? tr("O pagamento não foi lançado na Tesouraria ...") : posted.messages.join(QLatin1Char('\n')));
        res.tesdocnro = posted.first;
        db::exec(db_, QStringLiteral("UPDATE FRNAVISOPAG SET TESDOCNRO = :WTESDOCNRO WHERE AVISOPAG = :WAVISOPAG"),
                 {{QStringLiteral(":WTESDOCNRO"), res.tesdocnro}, {QStringLiteral(":WAVISOPAG"), a.avisopag}});
    }
    tx.commit();
    return res;
}

} // namespace rz::treasury::advances
