#pragma once
// Ties edit controls to the fields of a dataset's current row: the row's values are shown when
// the current row changes, and what the user types goes back into the row when the control is left.
// Typed text holding control characters is refused with a message (a memo of several lines keeps
// its tabs and line breaks).
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

#include "platform/core/dataset.h"

class QWidget;

namespace rz::ui {

class Binder : public QObject {
    Q_OBJECT
public:
    explicit Binder(Dataset *ds, QObject *parent = nullptr);
    // QLineEdit, QComboBox (text), QSpinBox, QDoubleSpinBox, QPlainTextEdit, QLabel;
    // QCheckBox stores `on` / `off` ("S" / "N"); a rz::ui::DateField shows the date (dd/mm/yyyy)
    // and stores it as a date, a blank field as no value (one holding no date is left to the
    // screen's check and not stored).
    void bind(QWidget *w, const QString &field, const QString &on = QStringLiteral("S"),
              const QString &off = QStringLiteral("N"));
    void load();    // current row -> controls
    void store();   // controls -> current row
    void storeOne(QWidget *w);
    void setReadOnly(bool ro);
    Dataset *dataset() const { return ds_; }
    QList<QWidget *> widgets() const;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // A text with control characters is refused with a message (false: not stored); a memo
    // loses just those characters (v is the rest).
    bool refuseControlCharacters(QWidget *w, QVariant &v);
    struct Binding {
        QPointer<QWidget> w;
        QString field;
        QString on, off;
    };
    // The control shows what load() showed for the stored value (nothing typed or ticked since).
    bool showsStored(const Binding &b, const QVariant &stored) const;
    QPointer<Dataset> ds_;
    QList<Binding> bindings_;
    bool loading_ = false;
};

} // namespace rz::ui
