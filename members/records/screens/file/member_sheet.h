#pragma once
// The member sheet (MemberSheet "Ficha de Sócio"): letterhead, the member's data, one
// block per family row with its mandates; Letter paper, page count per member.
#include <QCoreApplication>
#include <memory>

#include "platform/report/report.h"

class QWidget;

namespace rz::members {

class MemberSheet {
    Q_DECLARE_TR_FUNCTIONS(MemberSheet)
public:
    // The print form of one member (empty report when the member has no own row "S" 1).
    std::unique_ptr<report::Report> build(int codigo);
    void preview(QWidget *parent, int codigo);
};

} // namespace rz::members
