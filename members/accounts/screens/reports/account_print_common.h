#pragma once
// Pieces the receipt, credit-note and journal screens share: the member-number fields with their
// simple and alphabetical searches, date fields, and the preview of a print form, which tells
// whether the pages went to a printer or a PDF file.
#include <QDate>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class QWidget;

namespace rz::report {
class Document;
class Report;
}

namespace rz::members::accounts {

// Tests answer the previews here instead of the modal window: given the laid-out pages, whether
// the user printed them or wrote them to a PDF file.
inline std::function<bool(const report::Document &)> accountPreviewAnswer;
// Lays the report out and shows it in the preview. True once the pages went to a printer or a
// PDF file (the preview may stay open after that); false when it was only looked at, or could
// not be laid out (the failure is shown).
bool previewReport(report::Report &r, QWidget *parent);

// A member-number field: digits only; its pop-up menu and the Insert / Ctrl+Insert keys offer
// "Procura Simples" (members by number) and "Procura Alfabética" (members by name). The number
// chosen is written into the field and handed to `chosen`.
QLineEdit *makeMemberField(QWidget *parent, const QString &name, std::function<void(int)> chosen);
// A button that takes no focus, with its tooltip.
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &text, const QString &hint);

// The banks flag of the working year's commercial parameters, the treasury parameters checked
// when it is set, as the receipt screens open. When either is missing the user is told (the
// commercial ones under `noParameters`, each with where to set them up) and nothing comes back.
std::optional<bool> receiptParameters(QWidget *parent, const QString &noParameters);

} // namespace rz::members::accounts
