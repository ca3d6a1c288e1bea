#pragma once
// The update-error dialog: shown when a buffered write fails, it lets the user retry with
// corrected values, skip the row or abort the whole apply.
//
// It shows the kind of write ("Modified", "Inserted", "Deleted"), the server's message and, one
// grid row per field of the dataset, the row's new and old value (no column of field names; a
// row's field is named on its tool tip). It is centred on the screen. New values can
// be edited; an edited row is marked "*" and only marked values are written back, on "&Repetir".
// Its texts stay as they are whatever the session language; only its input messages follow it.
#include "platform/core/dataset.h"
#include "platform/ui/screen.h"

#include <QStringList>
#include <QVector>

namespace rz::shell {

class TUpdateErrorForm : public rz::ui::Screen {
    Q_OBJECT
public:
    explicit TUpdateErrorForm(QWidget *parent = nullptr);

    // Shows the dialog modally for one failed row (the row number the dataset's handler was
    // given) and returns the decision: Retry (corrected values already written into the row),
    // Skip, or Abort (also when the window is closed any other way).
    Dataset::UpdateAction ShowErroActualizacao(Dataset &ds, int row, Dataset::UpdateKind kind,
                                               const db::DbError &error);

    // The parts, for tests and callers that drive the dialog.
    // "*" for a field whose new value the user has edited, else empty; one entry per field.
    const QStringList &marks() const { return marks_; }

    static QString kindName(Dataset::UpdateKind kind);
    // A value as the grid shows it, and a typed text back in the type of `like` (the field's
    // value). False when the text does not fit that type.
    static QString valueText(const QVariant &v);
    static bool textToValue(const QString &text, const QVariant &like, QVariant *out);

private:
    void ReadValoresCampos(Dataset &ds, int row);
    bool WriteValoresCampos();
    void UpdateDataSetEditText(int gridRow);
    void commitEditor();
    void centreOnScreen();
    QVariant typeSample(int field) const;

    QLabel *updateType_ = nullptr;
    QLabel *errorText_ = nullptr;
    QTableWidget *grid_ = nullptr;
    QPushButton *retry_ = nullptr;
    QPushButton *skip_ = nullptr;
    QPushButton *abort_ = nullptr;

    Dataset *ds_ = nullptr;
    int row_ = 0;
    QStringList fields_;
    QStringList marks_;
    bool filling_ = false;
};

// The update-error decision of the datasets that have the handler:
//   ds->setUpdateErrorHandler(rz::shell::updateErrorHandler(this));
Dataset::UpdateErrorHandler updateErrorHandler(QWidget *parent = nullptr);

// Shows the dialog for one failed row and returns the user's decision.
Dataset::UpdateAction ShowErroActualizacao(QWidget *parent, Dataset &ds, int row, Dataset::UpdateKind kind,
                                           const db::DbError &error);

} // namespace rz::shell
