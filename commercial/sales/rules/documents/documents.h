#pragma once
// Sales documents (invoices, cash sales, credit notes): the pieces every sales rule shares. The
// document's key, the working year's parameters the sales rules read, and the failure that stops
// an operation with a message for the user (nothing of the operation is then written).
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <initializer_list>
#include <optional>
#include <stdexcept>

#include "platform/core/money.h"

namespace rz::commercial::sales {

// Document types of the entry screen: "1" invoice, "2" cash sale, "3" credit note.
inline const QString TipFactura = QStringLiteral("1");
inline const QString TipVendaDinheiro = QStringLiteral("2");
inline const QString TipNotaCredito = QStringLiteral("3");

// "FACTURA", "VENDA A DINHEIRO", "N/ CRÉDITO"; empty for another type.
QString documentTypeName(const QString &tipdoc);
// The type of a name shown in the type field; empty when the name is none of the three.
QString documentTypeOfName(const QString &name);

struct DocKey {
    QString tipdoc;
    int serie = 0;
    int docnro = 0;
    bool operator==(const DocKey &o) const { return tipdoc == o.tipdoc && serie == o.serie && docnro == o.docnro; }
};

// The working year's invoicing parameters (PARGER) and the current-account codes of the sales
// documents (GTSPARGER).
struct SalesSettings {
    bool found = false;
    QString ano;
    QString stocks, stkProdutos, calculoPmc, tesouraria, tipoCusto;
    int trsFactura = 0, trsVendaDinheiro = 0, trsNotaCredito = 0, trsGuiaRemessa = 0;
    int prcDecimais = 0;
    double irsPerc = 0;
    int descFactura = 0, descNCredito = 0;   // CCDOCPARAM codes of invoices and credit notes
    bool stockParamsFound = false;            // STKPARGER row of the year

    // The stock transaction of a document type (0 = the type moves no stock).
    int trsOf(const QString &tipdoc) const;
    // The stock switch of a document of this type.
    bool postsStock(const QString &tipdoc) const { return stocks == QLatin1String("S") && trsOf(tipdoc) != 0; }
    bool postsAccounts() const { return tesouraria == QLatin1String("S"); }
    // The current-account document type of a sales document type (0 for a cash sale).
    int accountTypeOf(const QString &tipdoc) const;
};

// Reads the parameters of year `ano`; found is false when PARGER has no row for it.
SalesSettings readSalesSettings(const QSqlDatabase &db, const QString &ano);

// A refusal with the user's message; the operation's transaction is rolled back.
class SalesError : public std::runtime_error {
public:
    explicit SalesError(const QString &msg) : std::runtime_error(msg.toStdString()), message(msg) {}
    QString message;
};

// The header fields the entry screen edits (the totals are the lines' business).
struct HeaderFields {
    int clinro = 0;
    QString clinom, morada1, morada2, codpostal, sigla, nif, iseiva = QStringLiteral("N"), codprc = QStringLiteral("1");
    int coddes = 0;
    double desfix = 0;
    int cndpgt = 0, banco = 0;
    QString observ1, observ2, tipoFactura = QStringLiteral("N");
    int localcarga = 1, localdescarga = 0;
    QString descMorada1, descMorada2, descCodpostal, descLocalidade, metexpedicao, viatura;
    QDateTime horasaida;
};
// Refuses (SalesError with the typed-text message) when any of the texts holds a control
// character: the rules refuse what the screens refuse as it is typed, whoever calls them.
void refuseControlCharacters(std::initializer_list<const QString *> texts);
// A typed text and the width of the column that keeps it.
struct TypedText {
    const QString *text;
    int width;
};
// Refuses (SalesError with textTooLongMessage) a text longer than its column: nothing is cut
// without a word, whoever calls the rules (sales documents, delivery notes, notices).
void refuseTooLong(std::initializer_list<TypedText> texts);
// "O texto tem mais de N caracteres: encurte-o ...".
QString textTooLongMessage(int width);

std::optional<HeaderFields> readHeaderFields(const QSqlDatabase &db, const DocKey &key);
// Writes the fields; one statement. Text with a control character is refused
// (refuseControlCharacters), so is a typed text longer than its column (refuseTooLong: name 60,
// addresses and place 30, postal codes 8, tax number 12, observations 90, shipping 20, vehicle
// 10), and so is a customer number (other than 0, not yet
// chosen) that is not in the customer file (unknownCustomerMessage): nothing written.
void writeHeaderFields(const QSqlDatabase &db, const DocKey &key, const HeaderFields &f);
// "Cliente inexistente ...", the entry screen's refusal of a customer number not in the file.
QString unknownCustomerMessage();
// True when the customer file has `clinro`.
bool customerExists(const QSqlDatabase &db, int clinro);
// What a new document copies from its customer; nothing when the customer does not exist. The
// notes and notices take their customer block from it too.
std::optional<HeaderFields> customerDefaults(const QSqlDatabase &db, int clinro);
// The customer block (number, name, address, tax number, payment condition, shipping method)
// from one header to another of any kind that names its fields alike.
template <typename To, typename From>
void copyCustomerBlock(To &to, const From &from)
{
    to.clinro = from.clinro;
    to.clinom = from.clinom;
    to.morada1 = from.morada1;
    to.morada2 = from.morada2;
    to.codpostal = from.codpostal;
    to.sigla = from.sigla;
    to.nif = from.nif;
    to.cndpgt = from.cndpgt;
    to.metexpedicao = from.metexpedicao;
}

// Shortest form of a number in the log texts, messages and fields, in the program's format: "12,5", "20".
QString shortNumber(double v);
// The same for an amount.
QString shortNumber(Money8 v);

} // namespace rz::commercial::sales
