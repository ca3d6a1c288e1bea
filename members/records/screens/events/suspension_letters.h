#pragma once
// The letters that tell a member without an e-mail address the decision on a suspension
// request: TFACFPR1050S_D (grant) and TFACFPR1050S_I (refusal, with the open documents).
// A4 portrait, letterhead, address block, date line, salutation; Portuguese only.
#include <QCoreApplication>
#include <QDate>
#include <functional>
#include <memory>

#include "members/records/rules/events/suspension_letters.h"
#include "platform/report/report.h"

class QWidget;

namespace rz::members {

class SuspensionLetters {
    Q_DECLARE_TR_FUNCTIONS(SuspensionLetters)
public:
    // The letter for the decision in `d` (refusal when d.tipo is "I", grant otherwise), dated
    // from the working date.
    static std::unique_ptr<report::Report> build(const SuspensionNoticeData &d, const QDate &workingDate);
    static void preview(QWidget *parent, const SuspensionNoticeData &d, const QDate &workingDate);
    // Tests take the letter here instead of the preview.
    static inline std::function<void(report::Report &)> previewAnswer;
};

} // namespace rz::members
