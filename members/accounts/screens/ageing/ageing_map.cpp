// MemberAgeingMapScreen "Mapa de Saldos por Idades ": chooses the member range and the order, shows the
// members that have open documents and previews the map.
#include "ageing_reports_common.h"
#include "ageing_reports_print.h"
#include "ageing_reports_screens.h"

#include <optional>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "common/accounts/screens/order_choice.h"
#include "members/accounts/rules/ageing/ageing_map.h"
#include "platform/ui/readonly_grid.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/batch.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"
#include "platform/ui/type_ahead.h"

namespace rz::members::accounts {

using ui::Messages;

MemberAgeingMapScreen::MemberAgeingMapScreen(QWidget *parent) : AgeingMemberRangeScreen(QString::fromLatin1(formCode), 999999999, parent)
{
    setWindowTitle(tr("Mapa de Saldos por Idades "));

    auto *lay = new QVBoxLayout(this);
    auto *range = new QGridLayout;
    const MemberRange members = addMemberRange(this, range, tr("do Sócio Nº : "), tr("ao Nº : "));
    socio1_ = members.first;
    socio2_ = members.last;
    const rz::accounts::OrderChoice order = rz::accounts::makeOrderChoice(this, tr("Ordenação"));
    num_ = order.numeric;
    alfa_ = order.alphabetic;
    range->addWidget(order.box, 0, 4);
    lay->addLayout(range);

    lay->addWidget(membersBox(tr("Sócios seleccionados"), {{QStringLiteral("CODIGO"), tr("Sócio Nº"), Qt::AlignRight | Qt::AlignVCenter},
                                                           {QStringLiteral("NOMESOCIO"), tr("Nome do Sócio")}}),
                   1);

    const PrintRow buttons = addPrintRow(this, lay, tr("Imprimir"), tr("Terminar"), [this] { print(); });
    print_ = buttons.print;
    print_->setToolTip(tr("Imprimir"));
    connect(num_, &QRadioButton::clicked, this, [this] { rebuild(); });
    connect(alfa_, &QRadioButton::clicked, this, [this] { rebuild(); });

    // The lookups fill the member field entered last, without its exit check.
    auto chosen = [this](QLineEdit *f) {
        return [this, f](int socio, bool) {
            if (f == socio1_)
                first_ = socio;
            else
                last_ = socio;
            Q_UNUSED(f);
        };
    };
    attachMemberLookups(socio1_, chosen(socio1_));
    attachMemberLookups(socio2_, chosen(socio2_));
    addFieldCheck(socio1_, [this] { return check1(); });
    addFieldCheck(socio2_, [this] { return check2(); });
    resize(620, 520);
}

QString MemberAgeingMapScreen::check1()
{
    const QString t = socio1_->text().trimmed();
    if (t.isEmpty() || t.toLongLong() == 0)
        return tr("Digite de [1...999999999]");
    first_ = t.toInt();
    rebuild();
    return QString();
}

QString MemberAgeingMapScreen::check2()
{
    const QString t = socio2_->text().trimmed();
    if (t.isEmpty() || t.toLongLong() == 0)
        return tr("Digite de [1...999999999]");
    last_ = t.toInt();
    if (last_ < first_) {
        Messages::beep();
        rz::ui::afterCurrentEvent(socio1_, [this] { socio1_->setFocus(); });
        return QString();
    }
    rebuild();
    return QString();
}

void MemberAgeingMapScreen::readGrants()
{
    const auto g = rights::ReadAcessosUtil(QStringLiteral("C/Correntes"), QStringLiteral("Mapa de Saldos por Idades"));
    print_->setVisible(g.imprimir);
}

void MemberAgeingMapScreen::openDatasets()
{
    // The map's worker and its connection start now, beside the members' list: the first
    // "Imprimir" reads at once.
    if (!print_->isHidden())
        AgeingMap::openReader(db::club(), reader_);
    first_ = 1;
    last_ = 999999999;
    num_->setChecked(true);
    reactivated();
}

void MemberAgeingMapScreen::reactivated()
{
    readGrants();
    socio1_->setText(QString::number(first_));
    socio2_->setText(QString::number(last_));
    rebuild();
    socio1_->setFocus();
}

void MemberAgeingMapScreen::rebuild()
{
    const AgeingMap map(first_, last_, session::DataTrabalho.year(), alfa_->isChecked());
    // The busy cursor alone: the list is read again from the range fields' checks, where a
    // status window taking the events of the moment would disturb the focus moves.
    ui::Batch::run(this, objectName(), QString(), [&] {
        members_->close();
        members_->setSql(map.membersSql());
        for (const auto &p : map.params())
            members_->setParam(p.first, p.second);
        members_->open();
    });
}

MemberAgeingMapScreen::~MemberAgeingMapScreen()
{
    reader_.letGo();
}

void MemberAgeingMapScreen::closeDatasets()
{
    // The map's worker closes its connection and ends on its own: the screen does not wait for it.
    reader_.letGo();
    AgeingMemberRangeScreen::closeDatasets();
}

void MemberAgeingMapScreen::print()
{
    const AgeingMap map(first_, last_, session::DataTrabalho.year(), alfa_->isChecked());
    // The read under the gauge with "Parar" (a stop gives the screen back with nothing shown).
    std::optional<MapData> data;
    db::ErrorText error;
    {
        ui::Batch batch(this, objectName());
        if (!batch.started())
            return;
        batch.allowStop();
        batch.status(tr("A ler os saldos dos sócios ..."));
        try {
            data = map.read(db::club(), batch.stopQuestion(), reader_);
        } catch (const db::DbError &e) {
            error = e.message;
        } catch (const Stopped &) {
        }
    }
    // A stop or a failure let the worker go: the next one starts now, while the user looks.
    if (!data)
        AgeingMap::openReader(db::club(), reader_);
    if (!error.isEmpty())
        Messages::error(this, error);
    if (data) {
        auto r = ageingMapReport(map, *data, alfa_->isChecked());
        showReport(*r, this);
    }
    socio1_->setFocus();
}

} // namespace rz::members::accounts
