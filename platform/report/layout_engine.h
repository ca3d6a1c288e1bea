#pragma once
// The layout engine behind Report::layout and LayoutRun: walks the report's rows and lays its
// bands out into pages (groups, sub-details, sums, columns, page bands, the page count).
#include "platform/report/report.h"

#include <QDateTime>
#include <QHash>
#include <QVector>
#include <functional>
#include <vector>

namespace rz::report {

// Lays the bands of one run out into pages.
class Engine {
public:
    explicit Engine(Report &r) : r_(r), progress_(r.progress_), stop_(r.stop_) {}
    Document run();

    // The run in steps (LayoutRun): begin, then rows a few at a time; the last step ends the
    // pages. The same pages as run() whatever the steps.
    void begin();
    bool step(int rows);
    bool finished() const { return finished_; }
    int rowsDone() const { return next_; }
    int rowCount() const { return n_; }
    int pagesReady() const { return int(doc_.pages.size()) - (pageOpen_ && !finished_ ? 1 : 0); }
    const Document &document() const { return doc_; }
    Document take() { return std::move(doc_); }
    // Packs the pages laid out whole since the last call (Document::pack).
    void packReady()
    {
        for (const int ready = pagesReady(); packed_ < ready; ++packed_) {
            lastItems_ = doc_.pages.at(packed_).items.size();
            doc_.pack(packed_);
        }
    }
    void setProgress(Progress progress, std::function<bool()> stop)
    {
        progress_ = std::move(progress);
        stop_ = std::move(stop);
    }

    // What Context reads.
    Row row(int levelsUp) const
    {
        const int i = int(rows_.size()) - 1 - levelsUp;
        return i >= 0 ? rows_.at(i) : Row();
    }
    int page() const { return pageNumber_; }
    int physicalPage() const { return doc_.pages.size(); }
    QString pageCountText();
    Money4 sum(const QString &name) const { return sums_.value(name); }
    QDateTime moment() const { return moment_; }
    const Report &report() const { return r_; }

private:
    struct Eval {
        const Element *e;
        QString text;
        QRectF rect;
    };
    struct SumState {
        const SumDef *def;
        const SubDetail *owner;   // nullptr: master rows
    };

    // Flow of the bands.
    void beginMaster();
    void masterRow(int i);
    void endMaster();
    void finish();
    void processSub(SubDetail &sd);
    void flowBand(const Band &b, bool detailCell, int groupLevel = -1, const SubDetail *sumsOf = nullptr,
                  bool countSums = false);
    void startPage(bool restartNumber);
    void endPage(bool last);
    void fixedBand(const Band &b, double y, int groupLevel = -1);
    void skipCells(int n);
    void newColumnOrPage();
    // Across: a cell of height h takes the next place of the row being filled; the row's last cell
    // closes it (the flow moves down past its tallest cell).
    void takeCell(double h);
    void closeRow();

    // Evaluating and emitting a band.
    bool prepare(const Band &b, Context &ctx, std::vector<Eval> &out, double &height, int groupLevel);
    void place(const std::vector<Eval> &ev, double x0, double y0, double width);
    void runAfter(const Band &b, const Context &ctx);
    QString fieldText(const Element &e, const Context &ctx) const;
    int imageFor(const QString &path);

    void accumulate(const SubDetail *owner);
    void resetSums(Reset kind, int groupLevel = 0, const SubDetail *owner = nullptr);
    void collectSums(const std::vector<SumDef> &defs, const SubDetail *owner);
    void collectSubSums(const SubDetail &sd);

    Report &r_;
    Progress progress_;
    std::function<bool()> stop_;
    int n_ = 0;            // master rows listed
    int next_ = 0;         // the next master row to lay out
    bool finished_ = false;
    Document doc_;
    QDateTime moment_;
    std::vector<Row> rows_;
    std::vector<SumState> sumDefs_;
    QHash<QString, Money4> sums_;
    QHash<QString, int> imageCache_;
    // A field's column in the master rows' block (-1: none), and the text it gave last.
    struct BlockField {
        int column = -1;
        bool made = false;
        QString last;
    };
    mutable QHash<const Element *, BlockField> blockFields_;
    QVector<QVariant> groupKeys_;
    std::vector<bool> groupOpen_;

    double pageW_ = 0, pageH_ = 0;
    double contentW_ = 0, columnW_ = 0;   // the report's, read once (each reading builds a page size)
    double y_ = 0;
    double flowTop_ = 0;
    double bottom_ = 0;     // lowest y the flow may reach (above the page footer)
    int col_ = 0;
    double rowHeight_ = 0;  // Across: tallest cell of the row being filled
    bool pageOpen_ = false;
    bool pageHasFlow_ = false;
    bool inPageBands_ = false;
    int pageNumber_ = 0;
    bool usedPageCount_ = false;
    qsizetype lastItems_ = 0;   // items of the last page packed
    int packed_ = 0;            // the pages packed so far (packReady)
    double keepNext_ = 0;   // room the next bands need on the same page as the band being placed
};

} // namespace rz::report
