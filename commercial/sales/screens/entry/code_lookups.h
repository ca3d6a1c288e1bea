#pragma once
// The look-ups of a document's coded fields that the sales documents and the delivery notes both
// offer: Insert in the field opens the list, the chosen code goes into the field, a cancelled list
// leaves it as it was; a disabled or read-only field opens none. The focus goes back to the field
// through `refocus` (a screen that watches where its steps put the focus passes its own). The
// field's pop-up menu offers the list too, under the caption the field's form gives it ("Procurar"
// unless it names its own); the articles have two lists, by code (Insert) and by designation
// ("Procura Alfabética", Ctrl+Insert), the first captioned as the form says ("Procurar" on the
// notices, "Procura Simples" on the sales documents).
#include <functional>

#include <QCoreApplication>
#include <QList>
#include <QString>

#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/db.h"

class QLineEdit;
class QWidget;

namespace rz::commercial::sales {

class CodeLookups {
    Q_DECLARE_TR_FUNCTIONS(CodeLookups)
public:
    CodeLookups(QWidget *owner, std::function<void(QWidget *)> refocus);

    // A list of `columns` read by `sql` (with `params` read when it opens); `key` is the column put
    // into the field.
    void add(QLineEdit *field, const QString &sql, const QList<tables::RefLookupColumn> &columns, const QString &key,
             std::function<db::Params()> params = {}, const QString &caption = {}) const;
    void postalCode(QLineEdit *field) const;
    void paymentCondition(QLineEdit *field) const;
    void merchandiseDiscount(QLineEdit *field) const;
    void shippingMethod(QLineEdit *field) const;
    void vehicle(QLineEdit *field) const;
    void vatCode(QLineEdit *field) const;
    // Every article, by code ("Procurar") and by designation.
    void article(QLineEdit *field) const;
    // The articles a sales line may take (kinds below "6"), by code ("Procura Simples") and by
    // designation.
    void saleArticle(QLineEdit *field) const;

private:
    struct List {
        QString caption, objectName, sql;
        QList<tables::RefLookupColumn> columns;
        QString key;
        std::function<db::Params()> params;
    };
    // The look-up of one list, run on the field.
    std::function<void()> runner(QLineEdit *field, const List &list) const;
    // The lists on Insert and Ctrl+Insert, in the field's pop-up menu too.
    void addMenu(QLineEdit *field, const QList<List> &lists) const;
    // An article's two lists: `first` by code, then by designation ("Procura Alfabética"), the code's
    // column captioned `code`.
    struct ArticleLists {
        QString caption, objectName, byCode, byName, code;
    };
    void articleLists(QLineEdit *field, const ArticleLists &lists) const;

    QWidget *owner_;
    std::function<void(QWidget *)> refocus_;
};

} // namespace rz::commercial::sales
