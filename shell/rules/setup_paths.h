#pragma once
// Where the set-up rows a screen needs are made, in the menu words the user sees: a line to put
// under the message of a screen that refuses to open (or to go on) without them.
#include <QString>

namespace rz::shell::setup {

// The commercial parameters of a working year: Gest.Comercial, Tabelas > Parâmetros Gerais.
QString commercialParameters(const QString &year);
// The treasury parameters: Gest.Comercial, Bancos > Parâmetros Gerais.
QString treasuryParameters();
// The joining-fee and dues parameters: Gestão de Sócios, Tabelas > Jóias / Quotas.
QString joiningFeeParameters();
QString duesParameters();
// A bank's accounts (one per class of movement): Gestão de Sócios, Tabelas > Bancos.
QString bankAccounts();
// The settlement document types of receipts and their movement types: Gestão de Sócios,
// Tabelas > Tipos de Recebimentos.
QString settlementTypes();

} // namespace rz::shell::setup
