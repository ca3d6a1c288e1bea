#pragma once
// The screen of the year-end member jobs: the job's parameters checked, its anomaly list (which
// blocks the job while it has rows), the user's work rows with a tick per row, "&Cancelar" to
// list them again from the member file and "&Confirmar" to apply the job to the ticked rows.
#include <QList>
#include <QSize>
#include <memory>

#include "members/records/rules/jobs/yearend_job.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

namespace rz::members {

class YearEndJobScreen : public ui::Screen {
    Q_OBJECT
public:
    struct Spec {
        QString caption;
        QSize size{776, 567};
        bool showDate = true;
        QList<ui::DatasetModel::Column> columns;          // the work grid's columns before "Processa ?"
        QString anomalyText;                              // what the anomaly list holds
        QList<ui::DatasetModel::Column> anomalyColumns;
        QString excelTitle2, excelTitle3;
        QString question;
    };

    YearEndJobScreen(QWidget *parent, const QString &formName, std::unique_ptr<YearEndJob> job, const Spec &spec);
    ~YearEndJobScreen() override;

    YearEndJob *job() const { return job_.get(); }
    Dataset *work() const { return work_; }
    // Ticks or unticks a work row (one click on its "Processa ?" cell).
    void toggle(int row);
    // The buttons' actions.
    void confirm();
    void cancelEdits();

protected:
    // The line above the list, once the parameters are known.
    virtual QString observation() const = 0;
    void openDatasets() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void start();
    void showWork();
    bool writeTicks();
    void exportAnomalies();
    void closeLater();

    std::unique_ptr<YearEndJob> job_;
    Spec spec_;
    Dataset *work_ = nullptr;
    Dataset *anomalies_ = nullptr;
    QTableView *grid_ = nullptr;
    QTableView *anomalyGrid_ = nullptr;
    QLabel *obs_ = nullptr;
    QLabel *date_ = nullptr;
    QLabel *progress_ = nullptr;
    QPushButton *ok_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QPushButton *excel_ = nullptr;
    int tickColumn_ = 0;
};

// The four jobs' screens, by form name.
class ArrearsDeactivationScreen : public YearEndJobScreen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::arrearsDeactivation;
    explicit ArrearsDeactivationScreen(QWidget *parent = nullptr);
protected:
    QString observation() const override;
};

class ChildrenAgeLimitScreen : public YearEndJobScreen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::childrenAgeLimit;
    explicit ChildrenAgeLimitScreen(QWidget *parent = nullptr);
protected:
    QString observation() const override;
};

class OccasionalLimitScreen : public YearEndJobScreen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::occasionalLimit;
    explicit OccasionalLimitScreen(QWidget *parent = nullptr);
protected:
    QString observation() const override;
};

class ReactivationScreen : public YearEndJobScreen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::reactivation;
    explicit ReactivationScreen(QWidget *parent = nullptr);
protected:
    QString observation() const override;
};

} // namespace rz::members
