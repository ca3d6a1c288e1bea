#pragma once
// The picker of the working year's notes of one kind (delivery or transport notes, debit or credit
// notices): the notes of the user's series of the type chosen by the two buttons at the top, the
// lines of the current one below; "&Alteração" takes the current note once the kind's checks let
// it, "Sair" closes with nothing chosen. Each kind gives its captions, its reads and its checks.
#include <optional>

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/ui/screen.h"

class QHBoxLayout;

namespace rz::commercial::sales {

// A listed note: its key and what the list shows of it.
struct PickedKey {
    QString tipdoc;
    int serie = 0;
    int docnro = 0;
};
struct PickerRow {
    PickedKey key;
    QDate datemi;
    int clinro = 0;
    QString clinom;
    QString total;   // the last column, as the kind shows it
};
struct PickerLine {
    QString artigo, designacao, quantity, unvend;
};

class DocumentListPicker : public rz::ui::Screen {
    Q_OBJECT
public:
    // The form's name and title, its two types (their codes, button captions and button names)
    // and the captions of the list's columns.
    struct Form {
        QString name;
        QString title;
        QString types[2];
        QString captions[2];
        QString buttons[2];
        QStringList listCaptions;
    };
    QString type() const { return type_; }
    void setType(const QString &tipdoc);
    // Moves to the row of a number; false when it is not listed.
    bool select(int docnro);
    // "&Alteração" on the current row.
    void alter();

protected:
    DocumentListPicker(const Form &form, bool mayAlter, QWidget *parent);

    // What a check of the row for alteration decided.
    enum class Take {
        Yes,       // taken: the picker closes with it
        Refused,   // the refusal is shown, the list keeps the focus
        Stay,      // the user answered no: nothing more
    };

    // Reads the list afresh; a kind calls it at the end of its constructor.
    void reload();
    // A button of the kind between "&Alteração" and "Sair".
    void addButton(QPushButton *button);
    std::optional<PickedKey> current() const;
    // The note taken, as the kind's key.
    template <class Key>
    std::optional<Key> pickedAs() const
    {
        if (picked_)
            return Key{picked_->tipdoc, picked_->serie, picked_->docnro};
        return std::nullopt;
    }

    // The reads and the check may throw db::DbError (shown by the picker).
    virtual QList<PickerRow> readRows(const QString &tipdoc) = 0;
    virtual QList<PickerLine> readLines(const PickedKey &key) = 0;
    // May change the key taken (another series) and ask the user.
    virtual Take checkAlteration(PickedKey &key, QString &refusal) = 0;

    void setLanguage() override;

private:
    void showLines();

    Form form_;
    QString type_;
    QList<PickerRow> rows_;
    std::optional<PickedKey> picked_;
    QRadioButton *first_, *second_;
    QTableWidget *list_, *lines_;
    QHBoxLayout *buttons_;
    QPushButton *alter_, *leave_;
};

} // namespace rz::commercial::sales
