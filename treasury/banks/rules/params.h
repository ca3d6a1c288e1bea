#pragma once
// Treasury parameters: the single row CODIGO = 1 of TESPARGER (deposit movement type and its
// operation text, days ahead for held movements, the last instalment series number).
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

namespace rz::treasury {

struct TreasuryParams {
    bool found = false;
    int ndias = 0;
    QString tipomov;       // movement type of deposits
    QString operacao;      // operation text of deposit movements
    QString opertesour;    // "S": a deposit needs the operation text ("N" when empty)
    int cativonro = 0;     // last instalment series number
};

class TreasuryParameters {
    Q_DECLARE_TR_FUNCTIONS(TreasuryParameters)
public:
    static constexpr int DefaultNDias = 15;
    static QString defaultTipoMov() { return QStringLiteral("DEP"); }

    static TreasuryParams read(const QSqlDatabase &db);
    // Writes NDIAS and TIPOMOV of row 1, creating the row (with the defaults for the rest) when
    // missing; one transaction, never a second row.
    static void save(const QSqlDatabase &db, int ndias, const QString &tipomov);
    // The next series number, taken atomically inside the caller's transaction (0 when row 1 is
    // missing).
    static int takeSeriesNumber(const QSqlDatabase &db);
    // "Parâmetros gerais de tesouraria Inexistente"
    static QString missingMessage() { return tr("Parâmetros gerais de tesouraria Inexistente"); }
};

} // namespace rz::treasury
