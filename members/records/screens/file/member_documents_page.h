#pragma once
// The member file's document archive page ("Arquivo Documental"): the member's subjects and the
// pages filed under each, with the date a new page is filed under.
#include <QWidget>

class QTableView;

namespace rz {
class Dataset;
}
namespace rz::ui {
class DateField;
}

namespace rz::members {

class MemberFileFrame;

class MemberDocumentsPage : public QWidget {
    Q_OBJECT
public:
    MemberDocumentsPage(MemberFileFrame &frame, QWidget *parent);

    // The page opened for the member shown: his subjects, the pages of the first.
    void open();
    // The filing date back to the working date.
    void resetDate();
    void close();

    void addSubject();            // BotAddDoc
    void alterSubject();          // BotAlteraDoc
    void deleteSubject();         // BotDelDoc
    void attachDocument();        // BotAnexoDocs
    void deleteDocument();        // BotDelAnexo
    void consultDocument();       // BotConsultaDoc

    Dataset *subjects() const { return docs_; }
    Dataset *pages() const { return pages_; }

private:
    MemberFileFrame &frame_;
    Dataset *docs_ = nullptr, *pages_ = nullptr;
    QTableView *grid4_ = nullptr, *grid5_ = nullptr;
    ui::DateField *dataDoc_ = nullptr;
};

} // namespace rz::members
