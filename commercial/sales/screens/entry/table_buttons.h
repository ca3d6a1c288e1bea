#pragma once
// The row of buttons ("PanelTabelas") above a document's header that open the maintenance screens
// of the tables the document names: "Cli" customers, "Ent" delivery places, "Cps" postal codes,
// "Pag" payment conditions, "Exp" shipping methods, "Via" vehicles, "Des" merchandise discounts,
// "Art" articles, "Iva" VAT rates. Each button ("Bot" + caption) is shown only to a user whose
// grant row of that table lets him in, and opens the table's screen by its form name, modally,
// with the document screen as owner.
#include <QList>
#include <QWidget>
#include <functional>

class QPushButton;

namespace rz::commercial::sales {

class TableButtons : public QWidget {
    Q_OBJECT
public:
    // The buttons named by their captions, in that order; an unknown caption is left out.
    TableButtons(const QStringList &captions, QWidget *screen);

    // Shows each button by its grant (the row missing, or its ACEDER "N", hides it); a button
    // shown always stays shown.
    void readGrants();
    // The button of `caption` is shown whatever the grants say (its table's screen asks itself).
    void showAlways(const QString &caption);
    QPushButton *button(const QString &caption) const;

    // Run after a table's screen has closed, with its form name: the document takes up what the
    // table's screen may have changed.
    std::function<void(const QString &form)> afterScreen;

private:
    struct Entry {
        QPushButton *button;
        QString caption, chapter, program;
        bool always = false;
    };
    QList<Entry> entries_;
};

} // namespace rz::commercial::sales
