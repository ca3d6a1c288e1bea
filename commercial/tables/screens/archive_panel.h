#pragma once
// The archived documents of a record on its screen: the list of the current record's documents
// with the file's path below it, and the buttons that add a document (copied into the archive
// folder), change its description, delete it and show it with the desktop's program.
#include "commercial/tables/rules/archive.h"
#include "common/tables/screens/reference_table_screen.h"

#include <QObject>
#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QTableView;

namespace rz::commercial {

using rz::tables::RefTableScreen;

// Tests answer the file and document dialogs here.
inline std::function<QString()> archiveFileAnswer;
inline std::function<std::optional<DocumentInfo>(const DocumentInfo &start)> archiveDialogAnswer;

// The documents dialog "Arquivo de Documentos": nothing when cancelled.
std::optional<DocumentInfo> documentDialog(QWidget *parent, const DocumentInfo &start, const QStringList &subjects, bool withContact);

class ArchivePanel : public QObject {
    Q_OBJECT
public:
    // The documents of the screen's current record (its CODIGO); the box is placed by the caller,
    // its buttons beside the list or, where the box is narrow, below it.
    ArchivePanel(ArchiveKind kind, RefTableScreen *screen, QObject *parent, bool buttonsBelow = false);
    QGroupBox *box() const { return box_; }

    void refresh();
    void addDocument();
    void changeDocument();
    void deleteDocument();
    void showDocument();

private:
    ArchiveKind kind_;
    RefTableScreen *s_;
    QGroupBox *box_ = nullptr;
    Dataset *docs_ = nullptr;
    QTableView *docsGrid_ = nullptr;
    QLabel *docPath_ = nullptr;
};

} // namespace rz::commercial
