#pragma once
// The ageing, letter and value-movement screens, by form name.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "platform/core/apart.h"
#include "platform/core/dataset.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

class QChartView;
class QGroupBox;
class QStandardItemModel;

namespace rz::members::accounts {

// What the screens over a range of members share (the ageing map and the letter screens): the
// two member number fields, the members listed in a box with its navigator, the Print button and
// the range as accepted.
class AgeingMemberRangeScreen : public ui::Screen {
    Q_OBJECT
public:
    QLineEdit *socio1() const { return socio1_; }
    QLineEdit *socio2() const { return socio2_; }
    QPushButton *printButton() const { return print_; }
    Dataset *members() const { return members_; }

protected:
    // `form` names the screen; `last` is the range's upper end at first.
    AgeingMemberRangeScreen(const QString &form, int last, QWidget *parent);
    // The box captioned `caption` listing the members (a read-only grid with `columns`) with its
    // navigator, for the screen's layout.
    QGroupBox *membersBox(const QString &caption, const QList<ui::DatasetModel::Column> &columns);

    QLineEdit *socio1_ = nullptr, *socio2_ = nullptr;
    QPushButton *print_ = nullptr;
    QTableView *grid_ = nullptr;
    Dataset *members_;
    int first_ = 1, last_;
};

// "Mapa de Saldos por Idades ": the range and the order, the members selected, the map's preview.
class MemberAgeingMapScreen : public AgeingMemberRangeScreen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::memberAgeingMap;
    explicit MemberAgeingMapScreen(QWidget *parent = nullptr);
    // The map's worker, if any, ends on its own.
    ~MemberAgeingMapScreen() override;
    void print();

protected:
    void readGrants() override;
    void openDatasets() override;
    void reactivated() override;
    void closeDatasets() override;

private:
    void rebuild();
    QString check1();
    QString check2();
    QRadioButton *num_, *alfa_;
    // The map's reads, on a worker kept while the screen is open: a second "Imprimir" opens no
    // connection and reads warm.
    Apart reader_;
};

// "Movimentação de Valores com Sócios": the year, then the map's preview.
class ValueMovementsScreen : public ui::Screen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::valueMovements;
    explicit ValueMovementsScreen(QWidget *parent = nullptr);
    QLineEdit *ano() const { return ano_; }
    QPushButton *printButton() const { return print_; }
    void print();

protected:
    void readGrants() override;
    void openDatasets() override;
    void reactivated() override;

private:
    QLineEdit *ano_;
    QPushButton *print_;
    QString year_;
};

// The letter screens: a member range, the members the letters go to, two previews.
class LetterScreen : public AgeingMemberRangeScreen {
    Q_OBJECT
public:
    enum Kind { Dues, Collection };
    LetterScreen(Kind kind, const char *form, QWidget *parent = nullptr);
    void print();

protected:
    void readGrants() override;
    void openDatasets() override;

private:
    void reopen();
    void leave1();
    void leave2();
    Kind kind_;
    bool busy_ = false;
};

// "Notificação do Lançamento de Quotas".
class DuesNotificationScreen : public LetterScreen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::duesNotification;
    explicit DuesNotificationScreen(QWidget *parent = nullptr) : LetterScreen(Dues, formCode, parent) {}
};

// "Emissão de Cartas de Cobrança".
class MemberCollectionLettersScreen : public LetterScreen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::memberCollectionLetters;
    explicit MemberCollectionLettersScreen(QWidget *parent = nullptr) : LetterScreen(Collection, formCode, parent) {}
};

// "Analise de Saldos por Idades".
class MemberAgeingAnalysisScreen : public ui::Screen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::memberAgeingAnalysis;
    explicit MemberAgeingAnalysisScreen(QWidget *parent = nullptr);
    QLineEdit *socio() const { return socio_; }
    QLabel *nome() const { return nome_; }
    QCheckBox *history() const { return history_; }
    Dataset *list() const { return list_; }
    QStandardItemModel *documents() const { return docs_; }

    void consult();
    void chooseBucket(int index);
    void showMember(int socio);

protected:
    void readGrants() override;
    void openDatasets() override;

private:
    QWidget *buildBucketsPage();
    QWidget *buildSelectionPage();
    QWidget *buildAccountPage();
    void connectControls();
    bool leaveMember();
    void enterMember();
    void computeTotals();
    void openList();
    void showPayments(int row);
    void showPanel(int socio);
    QLineEdit *socio_;
    QLabel *nome_;
    QPushButton *consultar_;
    QPushButton *buckets_[8];
    QLabel *counts_[8];
    QLabel *sums_[8];
    QLabel *total_, *resp_, *listCount_, *listSum_, *title_;
    QLabel *panel_[8];
    QCheckBox *history_;
    QTabWidget *nb1_;
    QWidget *nb_;
    QChartView *chart1_, *chart6_;
    Dataset *list_;
    QTableView *listGrid_, *docsGrid_, *paysGrid_;
    QStandardItemModel *docs_, *pays_;
    QPushButton *procurar_;
    QLabel *photo_ = nullptr;
    int first_ = 1, last_ = 999999999;
    int bucket_ = 0;
    int shown_ = 0;
    bool listing_ = false;
};

} // namespace rz::members::accounts
