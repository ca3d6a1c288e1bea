// DuesNotificationScreen "Notificação do Lançamento de Quotas" and MemberCollectionLettersScreen "Emissão de Cartas de Cobrança":
// a member range, the members the letters go to, and the two print forms of each, previewed one
// after the other. The list and the print forms take the same members.
#include "members/accounts/screens/ageing/ageing_reports_common.h"
#include "members/accounts/screens/ageing/ageing_reports_print.h"
#include "members/accounts/screens/ageing/ageing_reports_screens.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "members/accounts/rules/dues/letters.h"
#include "platform/ui/readonly_grid.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"

namespace rz::members::accounts {

using ui::Messages;

namespace {

void paintYellowOnFocus(QLineEdit *e)
{
    // The rule applies only while the field has the focus, so its usual background comes back by
    // itself on leaving.
    e->setStyleSheet(QStringLiteral("QLineEdit:focus { background: yellow; }"));
}

} // namespace

// One class serves both letter screens: kind_ picks the title here and later the rights entry, the
// member selection and the pair of reports. The constructor only builds the widgets; the bounds
// and the list are filled in openDatasets.
LetterScreen::LetterScreen(Kind kind, const char *form, QWidget *parent)
    : AgeingMemberRangeScreen(QString::fromLatin1(form), 999999, parent), kind_(kind)
{
    setWindowTitle(kind == Dues ? tr("Notificação do Lançamento de Quotas") : tr("Emissão de Cartas de Cobrança"));

    auto *lay = new QVBoxLayout(this);
    auto *range = new QGridLayout;
    const MemberRange members = addMemberRange(this, range, tr("Do Sócio Nº : "), tr("ao Sócio Nº : "));
    socio1_ = members.first;
    socio2_ = members.last;
    paintYellowOnFocus(socio1_);
    paintYellowOnFocus(socio2_);
    range->setColumnStretch(4, 1);
    lay->addLayout(range);

    // The column keys are matched with the fields of the selection opened in reopen(), so a field
    // renamed in that query must be renamed here too. The stretch of 1 gives the list the spare
    // height.
    lay->addWidget(membersBox(tr("S ó c i o s  s e l e c c i o n a d o s"),
                              {{QStringLiteral("CODIGO"), tr("Sócio Nº"), Qt::AlignRight | Qt::AlignVCenter},
                               {QStringLiteral("NOMESOCIO"), tr("Nome do Sócio")},
                               {QStringLiteral("CODPOSTAL"), tr("Cód.Postal")},
                               {QStringLiteral("LOCALIDADE"), tr("Localidade")},
                               {QStringLiteral("PAIS"), tr("País")},
                               {QStringLiteral("DATAADMISSAO"), tr("Data Admis.")},
                               {QStringLiteral("VALOR"), tr("Valor €"), Qt::AlignRight | Qt::AlignVCenter, 2}}),
                   1);

    print_ = addPrintRow(this, lay, tr("Imprimir"), tr("Terminar"), [this] { print(); }).print;
    // Leaving a bound checks it; after a message the focus moves on and the bound keeps the
    // number typed (0 when the field is empty or "0").
    connect(socio1_, &QLineEdit::editingFinished, this, [this] { leave1(); });
    connect(socio2_, &QLineEdit::editingFinished, this, [this] { leave2(); });
    // A member picked through a lookup takes the same path as a typed one, so the bound is stored
    // and the list reread at once.
    attachMemberLookups(socio1_, [this](int, bool) { leave1(); });
    attachMemberLookups(socio2_, [this](int, bool) { leave2(); });
    resize(820, 520);
}

// Stores the lower bound and rereads the list if the number is accepted. Nothing happens while
// openDatasets is filling the fields or while the screen is hidden.
void LetterScreen::leave1()
{
    if (busy_ || !isVisible())
        return;
    first_ = 0;
    const QString problem = letterNumberProblem(socio1_->text());
    const qlonglong n = socio1_->text().trimmed().toLongLong();
    // Text that is not a number converts to 0 and leaves the bound at 0. Larger values are capped
    // to fit an int: 12345678901 is stored as 999999999. This comes before the problem test, so
    // the bound follows the field even when a message is shown and the list is not reread.
    if (n > 0)
        first_ = int(std::min<qlonglong>(n, 999999999));
    if (!problem.isEmpty()) {
        Messages::fieldError(this, problem);
        return;
    }
    reopen();
}

// Works as leave1 does for the upper bound, and also checks it against the stored first_.
void LetterScreen::leave2()
{
    if (busy_ || !isVisible())
        return;
    last_ = 0;
    const qlonglong n = socio2_->text().trimmed().toLongLong();
    if (n > 0)
        last_ = int(std::min<qlonglong>(n, 999999999));
    // The number's own problem takes precedence, and the range is tested only when there is none,
    // so at most one message appears. last_ must already be set here, because the range test reads
    // the stored bounds and not the fields.
    QString problem = letterNumberProblem(socio2_->text());
    if (problem.isEmpty())
        problem = letterRangeProblem(first_, last_);
    if (!problem.isEmpty()) {
        Messages::fieldError(this, problem);
        return;
    }
    reopen();
}

void LetterScreen::readGrants()
{
    // The rights entry is found by these literal texts, so they stay untranslated and must match
    // the stored names exactly.
    const auto g = rights::ReadAcessosUtil(QStringLiteral("C/Correntes"), kind_ == Dues ? QStringLiteral("Notificacao, Lançamento Quotas")
                                                                                         : QStringLiteral("Cartas de Cobranca"));
    print_->setVisible(g.imprimir);
}

void LetterScreen::openDatasets()
{
    // The bounds are set directly because setText does not emit editingFinished, so leave1 and
    // leave2 would not pick them up; reopen() is called below for the same reason.
    first_ = 1;
    last_ = kLetterMaxMember;
    busy_ = true;
    socio1_->setText(QStringLiteral("1"));
    socio2_->setText(QString::number(kLetterMaxMember));
    busy_ = false;
    reopen();
    socio1_->setFocus();
}

void LetterScreen::reopen()
{
    // Dues letters are selected by the working year, collection letters by the working date.
    // print() makes the same choice with the same arguments; change both together, or the letters
    // will go to other members than those listed.
    const LetterSelection s = kind_ == Dues ? duesLetterMembers(first_, last_, session::AnoTrabalho)
                                            : collectionLetterMembers(first_, last_, session::DataTrabalho);
    ui::reopenList(this, members_, s.sql, s.params);
}

void LetterScreen::print()
{
    try {
        const QSqlDatabase club = db::club();
        // Checked before anything is read or built, so without the header texts no report is
        // opened.
        if (!letterHeaderTextsExist(club)) {
            Messages::warning(this, tr("Faltam os textos do cabeçalho dos documentos: as cartas não podem ser impressas ..."));
            return;
        }
        LetterContext ctx;
        ctx.club = ClubParticulars::fromSettings();
        ctx.penalties = readLetterPenalties(club);
        ctx.workingDate = session::DataTrabalho;
        // The selection is built from the stored bounds, not from the rows in the grid, and the
        // same one feeds both reports, so the second covers the same members as the first.
        const LetterSelection s = kind_ == Dues ? duesLetterMembers(first_, last_, session::AnoTrabalho)
                                                : collectionLetterMembers(first_, last_, session::DataTrabalho);
        auto first = kind_ == Dues ? duesLettersReport(s, ctx) : collectionLettersReport(s, ctx);
        showReport(*first, this);
        // Built only after showReport returns from the first. A database error while building
        // either report ends in the handler below, so a failure in the first means the second is
        // not shown.
        auto second = kind_ == Dues ? duesStatementsReport(s, ctx) : collectionSecondPagesReport(s, ctx);
        showReport(*second, this);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
}

} // namespace rz::members::accounts
