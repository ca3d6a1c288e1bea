#pragma once
// The positions of a delivery note: the line being typed (an article found by code, bar code or a
// search, its warehouse checked, the designation, quantity, price and discount), the stock of the
// article per warehouse and its picture beside the lines grid, and the grid's lines saved,
// altered, cancelled or deleted one by one. The note it works on, the focus and the database's
// refusals come from the screen through `Host`; the screen hears when a line opens or closes
// (`editingChanged`) and when an article line was saved (`articleSaved`: from then on the note
// can only be closed).
#include <functional>
#include <optional>

#include <QWidget>

#include "commercial/sales/rules/notes/delivery_notes.h"
#include "commercial/sales/rules/notes/note_lines.h"
#include "platform/core/money.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;

namespace rz::commercial::sales {

class ArticlePicture;

class NoteLineEditor : public QWidget {
    Q_OBJECT
public:
    // The open note as a line needs it.
    struct Note {
        NoteKey key;
        bool isNew = false;
        int clinro = 0;
        QString codprc;    // the customer's price column
        double desfix = 0;   // the header's fixed discount, proposed on a new line
    };
    struct Host {
        std::function<std::optional<Note>()> note;   // nothing while no note is open
        std::function<bool()> writeHeader;          // the header stored before a line is
        std::function<void(QWidget *)> focusTo;
        // Runs a step's database work; a refusal shown (beeped first when asked), false then.
        std::function<bool(const std::function<void()> &, bool beepRefusal)> attempt;
    };

    // The fields laid out on this panel; the stock and the picture made for the screen to place
    // beside `grid`.
    NoteLineEditor(QTableWidget *grid, Host host, QWidget *screen);

    // The rules the lines are read and written through, and the user's warehouse.
    void setRules(DeliveryNotes *notes, NoteLines *lines, int userWarehouse);
    QWidget *stockBox() const { return stockBox_; }
    QWidget *picture() const;
    QList<QWidget *> fields() const;

    // Tests answer a choice among articles of one bar code instead of a user.
    static inline std::function<QString(const QList<NoteArticle> &)> chooseArticle;

    bool editing() const { return mode_ != Mode::None; }
    // No line open, the stock and the picture of none.
    void reset();
    void showLines();
    // The stock and picture of the article on the grid's current row (or in the line's field).
    void showArticle(const QString &artigo);
    void showStock(const QString &artigo);
    void clearPicture();
    QString currentArticle() const;

    void newLine();
    bool acceptBarcode();
    bool acceptArticle();
    bool acceptWarehouse();
    // "Busca por Artigo" (0), "Busca por Codigo Barras" (1), "Busca por Designação" (2).
    void searchArticle(int order, bool fromArticleField);
    bool saveLine();
    bool alterLine();
    void cancelLine();
    bool deleteLine();

signals:
    void editingChanged(bool open);
    void articleSaved();
    void linesShown();   // the grid shows the note's lines as stored now

private:
    void createFields();
    void createStockBox(QWidget *screen);
    void connectSteps();
    void addSearches();
    void setMode(bool open);
    void log(const Note &n, const QString &what, const QString &text);
    static double number(const QLineEdit *e);

    QTableWidget *grid_;
    Host host_;
    DeliveryNotes *notes_ = nullptr;
    NoteLines *rules_ = nullptr;
    int userWarehouse_ = 0;
    enum class Mode { None, New, Alter } mode_ = Mode::None;
    int detail_ = 0;
    int lastWarehouse_ = 0;
    Money8 alterPrice_;
    QString tipoArtigo_;

    QLineEdit *codBarras_, *artigo_, *armazem_, *design_, *quantid_, *unvend_, *preco_, *coddes_, *prcdesc_;
    QWidget *stockBox_;
    QListWidget *stock_;
    QLabel *stockTotal_;
    ArticlePicture *picture_;
};

} // namespace rz::commercial::sales
