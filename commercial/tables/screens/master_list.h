#pragma once
// The master-list screen of customers, suppliers and treasury entities: the reference-table
// screen's cycle (the list is the resting place; leaving it starts an edit, returning checks
// and saves; Cancel writes nothing) with what a file of parties adds: the snapshot taken when an
// edit starts and the change audit written with the save, the tax-number warning, the
// postal-code description, look-ups of the tables a record names, the archived documents, the
// number and name searches, the spreadsheet export, delete refusals and the activity log.
#include "commercial/tables/rules/archive.h"
#include "commercial/tables/rules/parties.h"
#include "commercial/tables/rules/usage.h"
#include "archive_panel.h"
#include "common/tables/screens/reference_table_screen.h"

#include <QVariantMap>
#include <functional>
#include <optional>

class QLabel;
class QTabWidget;

namespace rz::commercial {

using rz::tables::RefField;
using rz::tables::RefTableConfig;
using rz::tables::RefTableScreen;

// A button that opens another screen (a table the record names).
struct TableButton {
    QString name;            // control name
    const char *caption;     // source text, context "MasterList"
    QString chapter, program;   // the grant that shows it
    QString form;            // registered screen
};

// A field that names a row of another table: its description is shown beside it.
struct Description {
    QString field;
    std::function<QString(const QString &value)> describe;   // empty text: nothing found
};

struct MasterListSpec {
    PartyKind kind = PartyKind::Customer;
    RefTableConfig cfg;                 // the screen, its fields and checks
    QStringList rightFields;            // the fields of the right-hand group (the others: left)
    const char *rightTitle = nullptr;   // caption of the right-hand group
    std::optional<ArchiveKind> archive;
    QList<Use> uses;                    // what refuses a delete
    const char *exportTitle = "";       // third title line of the export (context "MasterList")
    QStringList exportColumns;          // in order
    QList<TableButton> tableButtons;
    QString analysisForm;               // list of opened and altered records
    const char *analysisCaption = nullptr;
    const char *nifDuplicateMessage = nullptr;   // followed by the other record's number
    QList<Description> descriptions;
    const char *numberLabel = nullptr;
};


class MasterList;

// Creates the screen (not shown). The helper lives as long as the screen.
RefTableScreen *createMasterList(MasterListSpec spec, QWidget *parent);
MasterList *masterListOf(RefTableScreen *screen);

class MasterList : public QObject {
    Q_OBJECT
public:
    MasterList(MasterListSpec spec, RefTableScreen *screen);
    const MasterListSpec &spec() const { return spec_; }
    RefTableScreen *screen() const { return s_; }

    // The commands of the screen's own buttons.
    void cancel();
    void remove();
    void searchByNumber();
    void searchByName();
    QString exportSheet();
    void addDocument();
    void changeDocument();
    void deleteDocument();
    void showDocument();

    // Field check of the postal code; true when found (copies country and area into the row).
    bool checkPostalCode();
    void showPostalCode();

private:
    void layoutFields();
    void buildExtras();
    void rowShown();
    void changeStarted();
    bool beforeSave();
    void saved();
    void refreshDocuments();
    void normaliseNumbers();

    MasterListSpec spec_;
    RefTableScreen *s_;
    QHash<QString, QLabel *> postal_;
    QHash<QString, QLabel *> descriptions_;
    ArchivePanel *archive_ = nullptr;
    QTabWidget *pages_ = nullptr;   // the right-hand fields and the archive, when the file has one
    QLabel *count_ = nullptr;
    QList<FieldChange> pending_;
    bool editingExisting_ = false;
};

// A text of the master lists (context "MasterList") in the session language.
QString masterListText(const char *source);

// The screens.
RefTableScreen *createCustomersScreen(QWidget *parent);   // customers
RefTableScreen *createSuppliersScreen(QWidget *parent);   // suppliers
RefTableScreen *createTreasuryEntitiesScreen(QWidget *parent);   // treasury entities

} // namespace rz::commercial
