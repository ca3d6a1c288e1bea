/*
 * Keeps the member and date limits of a journal and reads its lists again as they change. The
 * field checks copy an accepted entry into limits_ and call openLists, which closes the lists,
 * passes limits_ to them as parameters and opens them. A refused entry leaves limits_ as it was,
 * so the printed header lines, built from limits_, give the last accepted values and not the text
 * in the fields. A derived class must create its datasets and grids and call setLists before the
 * lists are opened.
 */
#include "journal_screen.h"

#include "account_print_common.h"
#include "common/accounts/screens/account_report_helpers.h"
#include "members/tables/screens/member_photo.h"
#include "platform/core/dataset.h"
#include "platform/core/dates.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"
#include "shell/screens/spreadsheet_export.h"
#include "platform/ui/type_ahead.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace rz::members::accounts {

// body_ is left empty for the derived class to fill. `form` becomes the object name, and `program`
// is the key under which readGrants looks up the print grant.
JournalScreen::JournalScreen(const QString &form, const QString &program, QWidget *parent)
    : ui::Screen(parent), program_(program)
{
    setObjectName(form);
    auto *lay = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *grid = new QGridLayout;
    soc1_ = makeMemberField(this, QStringLiteral("Edit_SocioNro1"), {});
    soc2_ = makeMemberField(this, QStringLiteral("Edit_SocioNro2"), {});
    dat1_ = ui::makeDateField(this, QStringLiteral("Edit_DatEmi1"), session::DataTrabalho);
    dat2_ = ui::makeDateField(this, QStringLiteral("Edit_DatEmi2"), session::DataTrabalho);
    grid->addWidget(new QLabel(tr("Do Sócio Nº : "), this), 0, 0);
    grid->addWidget(soc1_, 0, 1);
    grid->addWidget(new QLabel(tr("ao Nº : "), this), 0, 2);
    grid->addWidget(soc2_, 0, 3);
    grid->addWidget(new QLabel(tr("Data de Emissão de : "), this), 1, 0);
    grid->addWidget(dat1_, 1, 1);
    grid->addWidget(new QLabel(tr("a : "), this), 1, 2);
    grid->addWidget(dat2_, 1, 3);
    grid->setColumnStretch(4, 1);
    top->addLayout(grid, 1);
    photo_ = new QLabel(this);
    photo_->setObjectName(QStringLiteral("ImageSocio"));
    photo_->setFixedSize(100, 120);
    photo_->setFrameShape(QFrame::Box);
    photo_->setAlignment(Qt::AlignCenter);
    top->addWidget(photo_);
    lay->addLayout(top);
    body_ = new QVBoxLayout;
    lay->addLayout(body_, 1);

    const rz::accounts::PrintRow buttons = rz::accounts::addPrintRow(this, lay, tr("Imprimir"), tr("Terminar"), [this] { print(); });
    print_ = buttons.print;
    print_->setToolTip(tr("Imprimir"));
    excel_ = rz::accounts::addExportButton(buttons, tr("Excel"), tr("Exportar para Excel"), [this] { exportJournal(); });
}

// The grant is kept in mayPrint_ besides hiding the buttons, because print and exportJournal are
// public and can be called without them.
void JournalScreen::readGrants()
{
    // The export hands the journal out as the print does: both need the print grant.
    mayPrint_ = rights::ReadAcessosUtil(QStringLiteral("C/Correntes"), program_).imprimir;
    print_->setVisible(mayPrint_);
    excel_->setVisible(mayPrint_);
}

// Starts from the default limits with both dates on the working date, and writes them to the
// fields before reading, so that the fields show what is queried.
void JournalScreen::openDatasets()
{
    limits_ = JournalLimits();
    limits_.data1 = limits_.data2 = session::DataTrabalho;
    soc1_->setText(QString::number(limits_.socio1));
    soc2_->setText(QString::number(limits_.socio2));
    dat1_->setDate(limits_.data1);
    dat2_->setDate(limits_.data2);
    openLists();
    soc1_->setFocus();
}

// Unlike openDatasets, this keeps the limits the user has set; the grant and the rows are read
// afresh.
void JournalScreen::reactivated()
{
    readGrants();
    openLists();
}

void JournalScreen::closeDatasets()
{
    for (Dataset *ds : lists_)
        ds->close();
}

// Meant to be called once, after the datasets exist: a second call would add another connection
// for the photo. With no current line (row below 0) the photo is asked for member 0.
void JournalScreen::setLists(const QList<Dataset *> &lists)
{
    lists_ = lists;
    Dataset *first = lists_.value(0);
    if (first)
        connect(first, &Dataset::currentChanged, this,
                [this, first](int row) { showPhoto(row >= 0 ? first->value(row, QStringLiteral("SOCIONRO")).toInt() : 0); });
}

void JournalScreen::openLists()
{
    closeDatasets();
    for (Dataset *ds : lists_)
        for (const auto &[name, value] : limits_.params())
            ds->setParam(name, value);
    try {
        for (Dataset *ds : lists_)
            ds->open();
    } catch (const db::DbError &e) {
        // The first failure ends the reading: the lists after it stay closed and the photo step
        // below is skipped.
        ui::Messages::error(this, e.message);
        return;
    }
    Dataset *first = lists_.value(0);
    showPhoto(first && first->current() >= 0 ? first->value(QStringLiteral("SOCIONRO")).toInt() : 0);
}

std::unique_ptr<report::Report> JournalScreen::journalReport(const QString &title, Dataset *source, double sideMargin) const
{
    auto r = std::make_unique<report::Report>(title);
    r->setPaper(QPageSize::A4, QPageLayout::Portrait);
    r->setMargins(sideMargin, 10, sideMargin, 10);
    source->fetchAll();
    // The report is given the dataset itself, not a copy made here, so the dataset must not be
    // closed or read again while the report is in use.
    r->setSource(*source);
    return r;
}

void JournalScreen::enableEvents()
{
    ui::Screen::enableEvents();
    addFieldCheck(soc1_, [this] { return checkFirstMember(); });
    addFieldCheck(soc2_, [this] { return checkLastMember(); });
    // Only validity is tested here. The order of the two dates is left to checkLastDate, so the
    // first date can be moved past the old last one before that one is changed.
    addFieldCheck(dat1_, [this] {
        if (!dat1_->date().isValid())
            return ui::DateField::invalidMessage();
        limits_.data1 = dat1_->date();
        openLists();
        return QString();
    });
    addFieldCheck(dat2_, [this] { return checkLastDate(); });
}

// An empty entry keeps the old limit and beeps. The focus is set after the current event, so that
// the focus change under way does not undo it. The accounts:: prefix is needed because this method
// hides the rule function of the same name.
QString JournalScreen::checkFirstMember()
{
    if (accounts::checkFirstMember(soc1_->text()) == LimitCheck::Empty) {
        ui::Messages::beep();
        rz::ui::afterCurrentEvent(soc1_, [this] { soc1_->setFocus(); });
        return {};
    }
    limits_.socio1 = memberNumber(soc1_->text());
    openLists();
    return {};
}

// The entry is compared with the accepted first member in limits_, not with the text in the other
// field. On a range error the cursor goes to the first field and socio2 keeps its earlier value.
QString JournalScreen::checkLastMember()
{
    switch (accounts::checkLastMember(soc2_->text(), limits_.socio1)) {
    case LimitCheck::Empty:
        ui::Messages::beep();
        rz::ui::afterCurrentEvent(soc2_, [this] { soc2_->setFocus(); });
        return {};
    case LimitCheck::MemberRange:
        ui::Messages::fieldError(this, tr("Limite de Sócios Inválido ..."));
        rz::ui::afterCurrentEvent(soc1_, [this] { soc1_->setFocus(); });
        return {};
    default:
        break;
    }
    limits_.socio2 = memberNumber(soc2_->text());
    openLists();
    return {};
}

QString JournalScreen::checkLastDate()
{
    if (!dat2_->date().isValid())
        return ui::DateField::invalidMessage();
    // The order can be judged only between two valid dates, so the first one is tested again and
    // gets the cursor if it is at fault.
    if (!dat1_->date().isValid()) {
        rz::ui::afterCurrentEvent(dat1_, [this] { dat1_->setFocus(); });
        return ui::DateField::invalidMessage();
    }
    if (checkDates(dat1_->date(), dat2_->date()) == LimitCheck::DateRange) {
        ui::Messages::fieldError(this, tr("Limite de datas inválido ..."));
        rz::ui::afterCurrentEvent(dat1_, [this] { dat1_->setFocus(); });
        return {};
    }
    limits_.data1 = dat1_->date();
    limits_.data2 = dat2_->date();
    openLists();
    return {};
}

void JournalScreen::followLimits(QWidget *first)
{
    QWidget::setTabOrder(dat2_, first);
}

void JournalScreen::showPhoto(int socio)
{
    showMemberPhoto(photo_, socio);
}

QString JournalScreen::memberLimitsText() const
{
    return QStringLiteral("Do Sócio Nº : %1    ao Nº : %2").arg(limits_.socio1).arg(limits_.socio2);
}

QString JournalScreen::dateLimitsText() const
{
    return QStringLiteral("C/ Emissão de : %1    a : %2")
        .arg(formatData(limits_.data1), formatData(limits_.data2));
}

void JournalScreen::print()
{
    if (!mayPrint_)
        return;
    auto r = makeReport();
    previewReport(*r, this);
    soc1_->setFocus();
}

void JournalScreen::exportJournal()
{
    if (!mayPrint_)
        return;
    // The columns exported are those of grid2_, so a derived class must have set it; changing
    // grid1_ does not alter the export.
    shell::ExportGridToSpreadsheet(grid2_, session::NomeEmpresa, QString(), exportTitle());
}

} // namespace rz::members::accounts
