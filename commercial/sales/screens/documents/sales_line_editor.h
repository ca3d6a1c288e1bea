#pragma once
// The positions of a sales document: the grid of its lines (Insert begins a new one), the fields of
// the line being typed (delivery note, article with its defaults, warehouse, designation,
// quantity, discount, price, VAT) with the article's stock and picture, the line buttons, and each
// line's save, cancelling and deletion. The document, the header's terms a line takes and the
// header's save come from the screen through `Host`; the screen hears when the lines were read
// again (`linesRead`: the totals follow) and owns "&Fechar" on the buttons' row.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QList>
#include <QWidget>

#include "commercial/sales/rules/documents/documents.h"
#include "commercial/sales/rules/documents/lines.h"
#include "commercial/sales/rules/entry/numbering.h"
#include "commercial/sales/rules/entry/sales_log.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace rz::ui {
class Screen;
}

namespace rz::commercial::sales {

class ArticlePicture;

class SalesLineEditor : public QWidget {
    Q_OBJECT
public:
    // The open document as its lines need it.
    struct Document {
        DocKey key;
        bool altered = false;   // opened for alteration: a changed price is logged
        LoggedDocument logged;
    };
    // What a new line takes from the header.
    struct Terms {
        int codprc = 0;
        bool vatExempt = false;
        double desfix = 0;
    };
    struct Host {
        std::function<std::optional<Document>()> document;
        std::function<Terms()> terms;
        std::function<bool()> storeHeader;   // false when the header was refused
        // Runs a step's work (false from it: the step stops there); a refusal shown.
        std::function<bool(const std::function<bool()> &, bool beep)> attempt;
    };
    SalesLineEditor(ui::Screen *screen, Host host);
    ~SalesLineEditor() override;

    void setUp(const SalesSettings &settings, const UserSalesSetup &user, const LogOptions &log);
    void setGrants(bool insert, bool remove);
    QPushButton *insertButton() const { return insertLine_; }
    QPushButton *cancelButton() const { return cancelLine_; }
    QPushButton *deleteButton() const { return deleteLine_; }
    QPushButton *closeButton() const { return closeDoc_; }
    QTableView *grid() const { return grid_; }
    bool lineOpen() const { return lineOpen_; }

    // No document: no line, no lines, nothing proposed.
    void reset();
    void refreshLines();
    // The lines' buttons and grid take the keys, no line open.
    void setLineFieldsEnabled(bool on);
    // The header is done: the grid takes the focus, a line may be inserted and the document closed.
    void enterLines();

signals:
    void linesRead();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void build(ui::Screen *screen);
    void connectActions(ui::Screen *screen);
    void addChecks(ui::Screen *screen);
    void addLookups();
    QList<QLineEdit *> lineFields() const;
    void beginLine(bool alter);
    void showLine(const SalesLine &l);
    void saveCurrentLine();
    // The line's save, asked once however many ways the line was left (price, Enter on its end).
    void queueSave();
    bool confirmSave();
    // The keys held while the save was pending, sent on to the screen's focus once it has it again
    // (or `until` passed).
    void replayKeysAfterSave();
    void deleteLine();
    void cancelLine();
    void clearLineFields();
    void takeArticle();
    void showStock(const QString &artigo);
    // Width of a line's designation (FACMOVDET.DESIGNACAO).
    static constexpr int kDesignacaoMax = 60;

    Host host_;
    SalesSettings settings_;
    UserSalesSetup user_;
    LogOptions logOptions_;
    bool mayInsert_ = true, mayDelete_ = true;
    bool lineOpen_ = false, lineAltered_ = false, saveQueued_ = false, saving_ = false;
    std::vector<std::unique_ptr<QKeyEvent>> keysAfterSave_;
    bool waitingForFocus_ = false;   // the keys above wait for the screen to have the focus again
    std::optional<SalesLine> lineBefore_;
    int proposedWarehouse_ = 0;
    QList<SalesLine> lines_;
    QString lastGuia_;   // the last delivery-note number typed (F1 puts it back)

    QTableView *grid_ = nullptr;
    QStandardItemModel *model_ = nullptr;
    QLineEdit *guiNro_ = nullptr, *guiData_ = nullptr, *artigo_ = nullptr, *armazem_ = nullptr, *designacao_ = nullptr,
              *quantid_ = nullptr, *unvend_ = nullptr, *lineCodDes_ = nullptr, *prcDesc_ = nullptr, *preco_ = nullptr,
              *codIva_ = nullptr;
    QLabel *prcIva_ = nullptr, *designLength_ = nullptr, *stockPanel_ = nullptr;
    ArticlePicture *picture_ = nullptr;
    QPushButton *cancelLine_ = nullptr, *deleteLine_ = nullptr, *closeDoc_ = nullptr, *insertLine_ = nullptr, *alterLine_ = nullptr;
};

} // namespace rz::commercial::sales
