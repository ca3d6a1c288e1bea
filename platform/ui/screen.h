#pragma once
// Base of every screen: the life cycle (on first activation: language, grants, datasets, field
// checks; on close: checks off, datasets closed), Enter moving to the next control, and field
// checks run when the focus leaves a field (beep, message, focus back).
#include <QDialog>
#include <QHash>
#include <functional>

namespace rz::ui {

class Screen : public QDialog {
    Q_OBJECT
public:
    explicit Screen(QWidget *parent = nullptr);

    // A check of one field: returns the message to show, empty when the value is good.
    using FieldCheck = std::function<QString()>;
    void addFieldCheck(QWidget *field, FieldCheck check);
    // Runs a field's check now (as leaving it would); true when it passes.
    bool checkField(QWidget *field);
    // Field checks are attached by enableEvents and detached by disableEvents.
    void setFieldChecksEnabled(bool on) { checksOn_ = on; }
    bool fieldChecksEnabled() const { return checksOn_; }
    // Widgets that may take the focus without the field being checked (Cancel, Close).
    static void skipChecksOnFocus(QWidget *w);

    int activationCount() const { return activations_; }

protected:
    // Life cycle, in this order on the first activation.
    virtual void setLanguage() {}
    virtual void readGrants() {}
    virtual void openDatasets() {}
    virtual void enableEvents() { setFieldChecksEnabled(true); }
    // Every activation after the first (returning from a dialog this screen opened).
    virtual void reactivated() {}
    // On close.
    virtual void disableEvents() { setFieldChecksEnabled(false); }
    virtual void closeDatasets() {}
    // Asked before closing; false keeps the screen open.
    virtual bool canClose() { return true; }

    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void done(int r) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void activate();
    bool closing_ = false;
    bool checksOn_ = false;
    bool inCheck_ = false;
    int activations_ = 0;
    QHash<QWidget *, FieldCheck> checks_;
};

} // namespace rz::ui
