#pragma once
// What the main menu reads and writes besides the rights: the parameter copies read at every
// activation, the pending-dues notice, the working date and the end of the session.
#include <QDate>
#include <QString>

namespace rz::shell::menu {

// Captions of the commercial notebook's classification labels after a reload (empty when the
// working year has no commercial-parameters row).
struct ParameterLabels {
    bool pargerFound = false;
    QString clasCli, clasFrn, clasArtg;
};

// The parameter copies of the session, read at every activation of the main menu:
// - member parameters (CLB_PARAMTABLES row 1, created empty when missing): PathFotosSocios,
//   FilhosIdadeLimite, FilhosIdadeDados, FilhosCategoria;
// - IntegraBancos "N", then the commercial parameters of the working year (PARGER, ANO =
//   AnoTrabalho): DesignClasCli/Frn/Artg (+ " ..."), PathFotosArtigos, ExtFotoArtigos (4
//   characters), the three attachment folders and IntegraBancos (first character of BANCOS);
//   without that row these keep what they held.
// Throws db::DbError.
ParameterLabels reloadParameters();

// Only the member photo folder again (after the member-parameters screen).
void reloadMemberPhotoFolder();

// Dues instalments of the year `ano` due to be launched on or before `data` and not yet
// processed, of active members, whose instalment's emission day and month match the date.
struct PendingDues {
    int contador = 0;
    QDate datemi;     // earliest such date
};
PendingDues findPendingDues(const QString &ano, const QDate &data);
// The scrolling notice for them (" Existem Quotas a Processar para a data de dd/MM/yyyy ").
QString pendingDuesText(const QDate &datemi);

// The calendar's change: DataTrabalho and AnoTrabalho from the date, DataHoje today. True when
// the working year is today's year (the date panel is light blue, else red).
bool setWorkingDate(const QDate &d, const QDate &today = QDate::currentDate());

// Closing the menu: deletes the open-session row of UtilActual / CodAplicacao (PARAMTMP).
void closeSession();

} // namespace rz::shell::menu
