#pragma once
// The values this program keeps for the whole run: who is signed in, the company, the working
// date and year, the language and the parameter copies read at the main menu's activation.
// Plain globals, written at known moments by the shell and read by every screen.
#include <QDate>
#include <QString>

namespace rz::session {

inline QString UtilActual;          // signed-in user (UTILIZADORES.NRO), upper case
inline QString CodAplicacao;        // "RUDEZO"
inline QString CapituloActual;      // rights chapter of the grant lookup in progress
inline int NroEmpresa = 0;
inline QString NomeEmpresa;
inline QString LocalidadeEmpresa;
inline QString PathLogoEmpresa;
inline QString EmpNomSessao;        // company name of the open-session row (PARAMTMP.EMPNOM), print footers

inline QDate DataTrabalho;
inline QString AnoTrabalho;         // four characters
inline QDate DataHoje;
inline int LinguaActiva = 0;        // 0 Portuguese, 1 English, 2 Spanish
inline QString TextoRodape;

inline QString PathFotosSocios;
inline int FilhosIdadeLimite = 0;
inline int FilhosIdadeDados = 0;
inline QString FilhosCategoria;
inline QString IntegraBancos = QStringLiteral("N");
inline QString PathFotosArtigos;
inline QString ExtFotoArtigos;
inline QString PathAnexosClientes;
inline QString PathAnexosFornecedores;
inline QString PathAnexosArtigos;
inline QString DesignClasCli;
inline QString DesignClasFrn;
inline QString DesignClasArtg;

inline QString CriarLogs;
inline QString VersaoPrograma;
inline QString VersaoBaseDados;
inline QString NovaPassword;
inline int FlagCancela = 9;
inline int SocioConsulta = 0;

// Sets the working date and its four-character year together.
inline void setDataTrabalho(const QDate &d)
{
    DataTrabalho = d;
    AnoTrabalho = d.isValid() ? QString::number(d.year()) : QString();
}

// Sets the session language (0 Portuguese, 1 English, 2 Spanish; anything else 0) and switches
// the program's texts to it. Returns the language set.
int setLinguaActiva(int lingua);

// Back to the start-of-run state (tests; a new run).
void reset();

} // namespace rz::session
