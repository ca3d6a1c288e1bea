#pragma once
// The number field of a member, customer or supplier: "Procura Simples" (Insert) and
// "Procura Alfabética" (Ctrl+Insert) on the field and in its pop-up menu, and the name of the
// number typed in it. What the searches read and show, and how a number is named, come from the
// kind of party (its policy, given by the area that owns those parties). The chosen number is
// written into the field and handed back, so that the screen decides whether its check runs at
// once or when the field is left.
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "common/tables/screens/reference_table_forms.h"

class QLineEdit;
class QWidget;

namespace rz::tables {

struct NumberSearch {
    QString caption;      // the pop-up entry ("Procura Simples")
    QString objectName;   // the entry's object name ("ProcuraSimples")
    QString title;        // the lookup window's title
    QString sql;          // a fixed read (no typed text) whose CODIGO column is the number
    QList<RefLookupColumn> columns;
};

struct NumberFieldPolicy {
    NumberSearch simple;         // Insert
    NumberSearch alphabetical;   // Ctrl+Insert
    QString toolTip;             // empty: the field keeps its own
    // The party's name, nothing when there is no party with that number.
    std::function<std::optional<QString>(int number)> name;
};

class PartyNumberField : public QObject {
    Q_OBJECT
public:
    enum class Search { Simple, Alphabetical };
    using Chosen = std::function<void(Search, int number)>;

    // Gives `field` its searches; the object lives as long as the field.
    static PartyNumberField *attach(QLineEdit *field, NumberFieldPolicy policy, Chosen chosen = {});
    // The searches given to `field`, or null.
    static PartyNumberField *of(const QLineEdit *field);

    const NumberFieldPolicy &policy() const { return policy_; }

    // Runs one search (nothing while the field is read-only or disabled): the chosen number goes
    // into the field, which takes the focus, and is handed to the screen. 0 when nothing was
    // chosen (the field is left as it was). A failed read is shown.
    int search(Search how);
    // The name of the number typed in the field; nothing when the text is not a whole number or
    // no party has it.
    std::optional<QString> typedName() const;

    // One search on its own: the chosen number, or 0.
    static int run(QWidget *parent, const NumberSearch &search);

private:
    PartyNumberField(QLineEdit *field, NumberFieldPolicy policy, Chosen chosen);

    QLineEdit *field_;
    NumberFieldPolicy policy_;
    Chosen chosen_;
};

} // namespace rz::tables
