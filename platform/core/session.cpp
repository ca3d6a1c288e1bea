/*
 * Changes session globals that have to move together: the language along with the program's texts,
 * and the whole set back to its starting values.
 */
#include "session.h"

#include "i18n.h"

namespace rz::session {

int setLinguaActiva(int lingua)
{
    if (lingua < 0 || lingua > 2)
        lingua = 0;
    LinguaActiva = lingua;
    i18n::setLanguage(lingua);
    return lingua;
}

// These values repeat the header's initialisers by hand, so a new global or a changed default
// (FlagCancela's 9, say) has to be entered in both places.
void reset()
{
    UtilActual.clear(); CodAplicacao.clear(); CapituloActual.clear();
    NroEmpresa = 0; NomeEmpresa.clear(); LocalidadeEmpresa.clear(); PathLogoEmpresa.clear(); EmpNomSessao.clear();
    DataTrabalho = {}; AnoTrabalho.clear(); DataHoje = {}; LinguaActiva = 0; TextoRodape.clear();
    PathFotosSocios.clear(); FilhosIdadeLimite = 0; FilhosIdadeDados = 0; FilhosCategoria.clear();
    IntegraBancos = QStringLiteral("N"); PathFotosArtigos.clear(); ExtFotoArtigos.clear();
    PathAnexosClientes.clear(); PathAnexosFornecedores.clear(); PathAnexosArtigos.clear();
    DesignClasCli.clear(); DesignClasFrn.clear(); DesignClasArtg.clear();
    CriarLogs.clear(); VersaoPrograma.clear(); VersaoBaseDados.clear(); NovaPassword.clear();
    FlagCancela = 9; SocioConsulta = 0;
}

} // namespace rz::session
