#pragma once
// The ageing, letter and value-movement screens, by form name.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "platform/core/dataset.h"
#include "platform/ui/screen.h"

class QChartView;
class QCheckBox;
class QTabWidget;
class QStandardItemModel;

namespace rz::members::accounts {

// "Mapa de Saldos por Idades ": the range and the order, the members selected, the map's preview.
class TFACF1073 : public ui::Screen {
    Q_OBJECT
public:
    explicit TFACF1073(QWidget *parent = nullptr);
    QLineEdit *socio1() const { return socio1_; }
    QLineEdit *socio2() const { return socio2_; }
    QRadioButton *alfabetica() const { return alfa_; }
    QPushButton *printButton() const { return print_; }
    Dataset *members() const { return members_; }
    int first() const { return first_; }
    int last() const { return last_; }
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
    QLineEdit *socio1_, *socio2_;
    QRadioButton *num_, *alfa_;
    QPushButton *print_;
    QTableView *grid_;
    Dataset *members_;
    int first_ = 1, last_ = 999999999;
};

// "Movimentação de Valores com Sócios": the year, then the map's preview.
class TFACF1082 : public ui::Screen {
    Q_OBJECT
public:
    explicit TFACF1082(QWidget *parent = nullptr);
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
class LetterScreen : public ui::Screen {
    Q_OBJECT
public:
    enum Kind { Dues, Collection };
    LetterScreen(Kind kind, QWidget *parent = nullptr);
    QLineEdit *socio1() const { return socio1_; }
    QLineEdit *socio2() const { return socio2_; }
    QPushButton *printButton() const { return print_; }
    Dataset *members() const { return members_; }
    int first() const { return first_; }
    int last() const { return last_; }
    void print();

protected:
    void readGrants() override;
    void openDatasets() override;
    void closeDatasets() override;

private:
    void reopen();
    void leave1();
    void leave2();
    Kind kind_;
    QLineEdit *socio1_, *socio2_;
    QPushButton *print_;
    QTableView *grid_;
    Dataset *members_;
    int first_ = 1, last_ = 999999;
    bool busy_ = false;
};

// "Notificação do Lançamento de Quotas".
class TFACF1068 : public LetterScreen {
    Q_OBJECT
public:
    explicit TFACF1068(QWidget *parent = nullptr) : LetterScreen(Dues, parent) {}
};

// "Emissão de Cartas de Cobrança".
class TFACF1080 : public LetterScreen {
    Q_OBJECT
public:
    explicit TFACF1080(QWidget *parent = nullptr) : LetterScreen(Collection, parent) {}
};

// "Analise de Saldos por Idades".
class TFACF1072 : public ui::Screen {
    Q_OBJECT
public:
    explicit TFACF1072(QWidget *parent = nullptr);
    QLineEdit *socio() const { return socio_; }
    QLabel *nome() const { return nome_; }
    QPushButton *consultar() const { return consultar_; }
    QPushButton *bucketButton(int i) const { return buckets_[i]; }
    QLabel *countLabel(int i) const { return counts_[i]; }
    QLabel *sumLabel(int i) const { return sums_[i]; }
    QLabel *totalLabel() const { return total_; }
    QLabel *respLabel() const { return resp_; }
    QCheckBox *history() const { return history_; }
    Dataset *list() const { return list_; }
    QTableView *listGrid() const { return listGrid_; }
    QStandardItemModel *documents() const { return docs_; }
    QTabWidget *leftBook() const { return nb1_; }
    QWidget *rightBook() const { return nb_; }
    QChartView *totalsChart() const { return chart1_; }
    QChartView *memberChart() const { return chart6_; }
    QLabel *memberPanelLabel(int i) const { return panel_[i]; }
    int shownMember() const { return shown_; }

    void consult();
    void chooseBucket(int index);
    void showMember(int socio);

protected:
    void readGrants() override;
    void openDatasets() override;
    void closeDatasets() override;

private:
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
