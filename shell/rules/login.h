#pragma once
// Login of rudezo: the user check and the open-session row (the slow-down of repeated failures is
// shell/rules/password_throttle.h).
#include "platform/core/dataset.h"

#include <QString>

namespace rz::shell::login {

enum class Result { Ok = 0, NoUser = 1, BadPassword = 2 };

// Looks the user code up exactly (UTILIZADORES.NRO) and checks the typed password against the
// stored hash. A stored plain password that matches is replaced by its hash (one transaction).
Result ReadUtilizadores(const QString &util, const QString &password);

// True when UTILIZADORES has no row: the first supervisor is created with the users program.
bool usersEmpty();

// A supervisor's code and password (UTILIZADORES.SUPUTIL = "S"), asked before the company
// record may be changed.
enum class SupervisorCheck { Ok, NoUser, BadPassword, NotSupervisor };
SupervisorCheck checkSupervisor(const QString &util, const QString &password);
// The same on the users of the connection given (the caller's own, on any thread).
SupervisorCheck checkSupervisor(const QSqlDatabase &db, const QString &util, const QString &password);

// Writes the open-session row of UtilActual / CodAplicacao through usersData.PARAMTMP (or the
// dataset given): edits the row when it exists, else inserts it; company 1, NomeEmpresa cut to
// 40 characters, DataTrabalho. Applies, reopens and leaves that row current; its EMPNOM becomes
// EmpNomSessao (the company name of the print footers).
void CreateParamTmp(Dataset &paramtmp);
void CreateParamTmp();

} // namespace rz::shell::login
