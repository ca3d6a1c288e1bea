#pragma once
// The member file's change history page ("Histórico de Alterações"): the member's changes from a
// date on, errors filtered or not, their justifications and error marks; and the history of one
// field in a dialog of its own.
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QTableView;

namespace rz::ui {
class DateField;
}
namespace rz {
class Dataset;
namespace members::memberfile {
class Fields;
}
}

namespace rz::members {

class MemberFileFrame;

class MemberHistoryPage : public QWidget {
    Q_OBJECT
public:
    // `fields` gives the member's names for the titles of the exports.
    MemberHistoryPage(MemberFileFrame &frame, const memberfile::Fields &fields, QWidget *parent);

    // The page opened: the changes of the last year up to the working date.
    void open();
    void close();
    void reopenHistory();
    void justifyChange();
    void cancelJustification();
    void markError();            // "Considerar Erro", F1 on the list
    void clearError();           // "Eliminar Justificação de Erro", Delete on the list
    void exportHistory();

    // The changes of field number `field` (1..33) of member `codigo` (`tipo` names the family row
    // for a family field) from a date typed.
    static void showFieldHistory(QWidget *parent, int codigo, const QString &tipo, int field, const QString &apelido);

    Dataset *history() const { return hist_; }

private:
    MemberFileFrame &frame_;
    const memberfile::Fields &fields_;
    Dataset *hist_ = nullptr;
    QTableView *grid3_ = nullptr;
    ui::DateField *dataHist_ = nullptr;
    QCheckBox *chkErros_ = nullptr;
    QLineEdit *justif_ = nullptr, *justifData_ = nullptr, *justifUtil_ = nullptr;
};

} // namespace rz::members
