#pragma once
// Print forms: a report declared as bands, laid out into pages (page_model.h), shown in the
// preview, printed or written to PDF.
//
// A listing with a group, a total per group and the standard footer:
//
//     using namespace rz::report;
//     Report r(tr("Listagem de Sócios"));                 // also the preview window's title
//     r.setPaper(QPageSize::A4, QPageLayout::Portrait);   // or Letter, Landscape
//     r.setMargins(10, 10, 10, 10);                        // millimetres (left, top, right, bottom)
//     r.setSource(ds);                                     // a Dataset, or std::make_shared<...>:
//                                                          // RowsSource::fromQuery(q), RowsSource::fromMaps(rows)
//     Band &ph = r.pageHeader(14);                         // top of every page
//     ph.label({0, 0, 190, 7}, tr("Listagem de Sócios")).size(13).bold().center();
//     ph.label({0, 8, 20, 5}, tr("Nº")).bold().right();
//     ph.label({22, 8, 100, 5}, tr("Nome")).bold();
//     ph.label({150, 8, 40, 5}, tr("Valor")).bold().right();
//     ph.hline(13.5);                                      // a rule across the page
//
//     Group &g = r.addGroup(QStringLiteral("CATEGORIA"));  // or addGroup([](const Row &row) { return ...; })
//     g.header(7).field({0, 1, 120, 5}, QStringLiteral("CATEGORIA")).bold();
//     g.footer(7).money({150, 1, 40, 5}, [](const Context &c) { return c.sum(QStringLiteral("TOTCAT")); }).bold();
//     // g.newPage = true; g.restartPageNumbers = true;   // each category on its own pages, numbered from 1
//     // g.reprintHeader = true;                          // header again on every page of the group
//
//     Band &d = r.detail(5);                               // one per row
//     d.field({0, 0, 20, 5}, QStringLiteral("CODIGO"), Format::Integer);      // numbers align right
//     d.field({22, 0, 120, 5}, QStringLiteral("NOMESOCIO"));
//     d.date({125, 0, 22, 5}, QStringLiteral("DATA_ADMISSAO"));               // "14/12/2026"
//     d.money({150, 0, 40, 5}, QStringLiteral("VALOR"));                      // "1.234,50"
//
//     r.addSum(QStringLiteral("TOTCAT"), QStringLiteral("VALOR"), Reset::Group, 0);   // per group 0
//     r.addSum(QStringLiteral("TOTAL"), QStringLiteral("VALOR"));                     // whole report
//     r.summary(8).money({150, 2, 40, 5}, [](const Context &c) { return c.sum(QStringLiteral("TOTAL")); });
//     addStandardFooter(r);    // date/time, TextoRodape, "Empresa : " + company, "Página : n"
//
//     r.preview(this);          // modal preview: print, zoom, pages, export to PDF; page 1 shows
//                               // while the rest are laid out
//     r.print(this);            // straight to the default printer
//     r.exportPdf(path, &err);  // to a file
//     Document doc = r.layout();   // the pages, for tests: doc.pageCount(), doc.hasText(0, "..."), doc.texts(0)
//
// Elements are placed in millimetres from their band's top-left corner; the setters chain
// (.bold().size(8).right().color(...).wrapped(true) for a multi-line text that grows its band).
// Hooks: band.onBeforePrint([](Context &c) { c.setText(QStringLiteral("name"), ...); c.hide(); })
// runs each time the band is about to print (name elements with .named("name")); changes last
// for that print only. Context gives the band's row (c.value("FIELD"), c.master() in sub-details),
// the running sums so far (c.sum), the page number (c.page()) and the page count
// (c.pageCountText()). "A Transportar": a page footer showing c.sum(...) of a sum that the group
// header resets (Reset::Group) gives the lines printed so far; the next page header can show it too.
// Sub-details: r.addSubDetail([](const Row &m) { return RowsSource::fromQuery(...lines of m...); })
// with header/detail/footer and sums of their own (Reset::SubDetail: per master row).
// Label sheets and cards: setMargins(0,0,0,0); setColumns(2, 1, ColumnOrder::Down) (left column
// top to bottom, then the right one; Across fills rows); setStartPosition(n) leaves n-1 blank.
// Band options: child(h) (printed right after), alignBottom (at the foot of the page), and for
// page header/footer printOnFirstPage / printOnLastPage. setPrintIfEmpty(false): no rows, no page.
// Letterhead (logo and the document-header lines): addLetterhead in letterhead.h.
#include <QCoreApplication>
#include <QDateTime>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/money.h"
#include "platform/core/progress.h"
#include "platform/report/page_model.h"
#include "platform/report/row_source.h"

class QWidget;
class QTextDocument;
class QPaintDevice;
class QFont;

namespace rz {
class Dataset;
}

namespace rz::report {

class Context;
class Engine;
class Report;

// How a field's value becomes text. Null values print empty.
enum class Format {
    Text,       // as it is
    Money,      // "1.234,50" (decimals: 2 unless said)
    Number,     // as Money, with the element's decimals
    Integer,    // "1234"
    Date,       // "14/12/2026"
    DateTime,   // "14/12/2026 10:31"
};
QString formatValue(const QVariant &v, Format f, int decimals = 2);
// The same text as formatValue(rows.value(row, column), f, decimals), the value read in place.
QString formatCell(const db::RowBlock &rows, int row, int column, Format f, int decimals = 2);

// One thing drawn in a band. The setters return the element so that they chain.
struct Element {
    enum Kind { Label, Field, Expr, Image, Line, Box };
    Kind kind = Label;
    QString name;          // for hooks (Context::element / setText)
    QRectF rect;           // mm from the band's top-left corner; a Line runs from topLeft to bottomRight
    QString text;          // Label: the caption; Field: the field name; Image: the picture file
    std::function<QString(const Context &)> expr;   // Expr: the text; Image: the picture file
    Format format = Format::Text;
    int decimals = 2;
    bool blankWhenZero = false;
    int masterLevel = 0;   // Field: 0 the band's own row, 1 its master row, ...
    TextStyle style;
    int align = Qt::AlignLeft | Qt::AlignVCenter;
    bool wrap = false;     // word wrap inside the rectangle
    bool stretch = false;  // the band grows to show every wrapped line
    double pen = 0.2;      // Line / Box outline in mm (0: none)
    QColor penColor = Qt::black;
    QColor fill;           // Box fill; none when invalid
    bool keepAspect = true;   // Image
    bool toEdge = false;      // Line: runs to the right edge of the band's area (page or column)
    bool visible = true;

    Element &named(const QString &n) { name = n; return *this; }
    Element &font(const QString &family) { style.family = family; return *this; }
    Element &size(double pt) { style.size = pt; return *this; }
    Element &bold(bool on = true) { style.bold = on; return *this; }
    Element &italic(bool on = true) { style.italic = on; return *this; }
    Element &color(const QColor &c) { style.color = c; penColor = c; return *this; }
    Element &right() { align = (align & ~Qt::AlignHorizontal_Mask) | Qt::AlignRight; return *this; }
    Element &center() { align = (align & ~Qt::AlignHorizontal_Mask) | Qt::AlignHCenter; return *this; }
    Element &top() { align = (align & ~Qt::AlignVertical_Mask) | Qt::AlignTop; return *this; }
    Element &alignment(int a) { align = a; return *this; }
    Element &wrapped(bool grow = false) { wrap = true; stretch = grow; top(); return *this; }
    Element &blankZero(bool on = true) { blankWhenZero = on; return *this; }
    Element &fromMaster(int levels = 1) { masterLevel = levels; return *this; }
    Element &filled(const QColor &c) { fill = c; return *this; }
};

// A horizontal strip of a page. Heights and positions in millimetres.
class Band {
public:
    explicit Band(double h = 0) : height(h) {}
    double height = 0;
    bool enabled = false;          // set by the Report accessors; a disabled band never prints
    bool alignBottom = false;      // printed at the bottom of the page (or column), above the page footer
    bool printOnFirstPage = true;  // page header / page footer
    bool printOnLastPage = true;
    std::vector<Element> elements;

    Element &label(const QRectF &r, const QString &text);
    Element &field(const QRectF &r, const QString &field, Format f = Format::Text);
    Element &money(const QRectF &r, const QString &field);                        // right-aligned amount
    Element &money(const QRectF &r, std::function<double(const Context &)> value);
    Element &date(const QRectF &r, const QString &field);
    Element &expr(const QRectF &r, std::function<QString(const Context &)> text);
    Element &image(const QRectF &r, const QString &file);
    Element &image(const QRectF &r, std::function<QString(const Context &)> file);
    Element &line(double x1, double y1, double x2, double y2, double penMm = 0.2);
    Element &hline(double y, double x1 = 0, double x2 = -1, double penMm = 0.2);   // x2 < 0: to the right edge
    Element &box(const QRectF &r, double penMm = 0.2, const QColor &fill = QColor());

    // Runs each time the band is about to print, in the order added; may hide the band or change
    // texts for this print. After-print hooks run once the band is on the page.
    void onBeforePrint(std::function<void(Context &)> hook) { before_.push_back(std::move(hook)); }
    void onAfterPrint(std::function<void(const Context &)> hook) { after_.push_back(std::move(hook)); }

    // A band printed right after this one, when this one prints (may fall on the next page).
    Band &child(double h);
    Band *childBand() const { return child_.get(); }

    const std::vector<std::function<void(Context &)>> &beforeHooks() const { return before_; }
    const std::vector<std::function<void(const Context &)>> &afterHooks() const { return after_; }
    Element *find(const QString &name);

private:
    friend class Report;
    friend class Group;
    friend class SubDetail;
    double widthHint_ = 0;   // content width, for hline(x2 < 0)
    std::vector<std::function<void(Context &)>> before_;
    std::vector<std::function<void(const Context &)>> after_;
    std::unique_ptr<Band> child_;
};

// When a running sum starts again from zero.
enum class Reset { Never, Page, Group, SubDetail };

// A running sum adds exact amounts: a field's value read at the column edge (db::money4), or what a
// function of the row gives as a Money4.
struct SumDef {
    QString name;
    std::function<Money4(const Row &)> value;
    Reset reset = Reset::Never;
    int groupLevel = 0;   // Reset::Group: the group (0 = outermost) whose header restarts it
};

// A group of master rows: header before its first row, footer after its last; a new group starts
// when the key changes.
class Group {
public:
    std::function<QVariant(const Row &)> key;
    bool newPage = false;              // every group starts on a page of its own
    bool restartPageNumbers = false;   // with newPage: pages are numbered from 1 in each group
    bool reprintHeader = false;        // the header prints again at the top of each further page
    bool keepWithNext = true;          // the header moves to the next page rather than stay alone at the foot

    Band &header(double h) { header_.height = h; header_.enabled = true; header_.widthHint_ = widthHint_; return header_; }
    Band &footer(double h) { footer_.height = h; footer_.enabled = true; footer_.widthHint_ = widthHint_; return footer_; }

private:
    friend class Report;
    friend class Engine;
    double widthHint_ = 0;
    Band header_, footer_;
};

// Lines of each master row from a source of their own (the receipt's settlement lines, the
// member's family rows). Nests: a sub-detail may have sub-details of its own.
class SubDetail {
public:
    std::function<std::shared_ptr<RowSource>(const Row &master)> source;
    bool printIfEmpty = false;   // header and footer print even without lines

    Band &header(double h) { return enable(header_, h); }
    Band &detail(double h) { return enable(detail_, h); }
    Band &footer(double h) { return enable(footer_, h); }
    SubDetail &addSubDetail(std::function<std::shared_ptr<RowSource>(const Row &master)> src);
    void addSum(const QString &name, const QString &field, Reset reset = Reset::SubDetail, int groupLevel = 0);
    void addSum(const QString &name, std::function<Money4(const Row &)> value, Reset reset = Reset::SubDetail,
                int groupLevel = 0);

private:
    friend class Report;
    friend class Engine;
    Band &enable(Band &b, double h) { b.height = h; b.enabled = true; b.widthHint_ = widthHint_; return b; }
    double widthHint_ = 0;
    Band header_, detail_, footer_;
    std::vector<std::unique_ptr<SubDetail>> children_;
    std::vector<SumDef> sums_;
};

enum class ColumnOrder { Down, Across };   // Down: fill a column top to bottom, then the next

// What a hook sees and may change. The change methods work in before-print hooks only, and
// only for the print under way.
class Context {
public:
    Row row() const;                           // the band's own row (master or sub-detail line)
    Row master(int levels = 1) const;          // the row that many levels up
    QVariant value(const QString &field) const { return row().value(field); }
    int page() const;                          // page number as printed
    int physicalPage() const;                  // 1-based position in the document
    QString pageCountText() const;             // the number of pages, filled in after layout
    double sum(const QString &name) const;     // rounded to cents, as the band shows it
    Money4 sum4(const QString &name) const;
    QDateTime printMoment() const;
    const Report &report() const;
    int groupLevel() const { return groupLevel_; }   // for group bands: the group (0 outermost)

    void hide() { hidden_ = true; }
    bool isHidden() const { return hidden_; }
    Element &element(const QString &name);     // a copy of the band's element for this print
    void setText(const QString &name, const QString &text);
    void setVisible(const QString &name, bool visible);
    void setHeight(double mm) { height_ = mm; }
    double height() const { return height_; }

private:
    friend class Engine;
    Engine *e_ = nullptr;
    const Band *band_ = nullptr;
    std::vector<Element> own_;   // the band's elements, copied once a hook changes one
    bool copied_ = false;
    Element scratch_;            // stands in for a name the band does not have
    bool hidden_ = false;
    double height_ = 0;
    int groupLevel_ = -1;
};

class Report {
public:
    explicit Report(const QString &title = QString());
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    QString title() const { return title_; }
    void setTitle(const QString &t) { title_ = t; }

    // Paper and margins (mm). Default A4 portrait, 10 mm each side.
    void setPaper(QPageSize::PageSizeId size, QPageLayout::Orientation o = QPageLayout::Portrait);
    void setMargins(double left, double top, double right, double bottom);
    QSizeF paperSize() const;        // mm, orientation applied
    double contentWidth() const;     // paper width less the side margins
    QPageSize pageSize() const { return QPageSize(pageSize_); }
    QPageLayout::Orientation orientation() const { return orientation_; }
    double marginLeft() const { return ml_; }
    double marginTop() const { return mt_; }

    // Detail in columns (labels, cards). width 0: the content width shared out.
    void setColumns(int count, double spacing = 0, ColumnOrder order = ColumnOrder::Down, double width = 0);
    double columnWidth() const;
    // First detail position used (1-based); the ones before it stay blank (label sheets).
    void setStartPosition(int position) { startPosition_ = position < 1 ? 1 : position; }
    // With no rows: one page with the headers and footers (true) or no page at all.
    void setPrintIfEmpty(bool on) { printIfEmpty_ = on; }

    // Bands (created on first call; the height of the last call holds).
    Band &titleBand(double h);      // first page, under the page header
    Band &pageHeader(double h);
    Band &columnHeader(double h);   // every page, under the page header
    Band &detail(double h);
    Band &summary(double h);        // after the last row
    Band &pageFooter(double h);     // bottom of every page

    Group &addGroup(std::function<QVariant(const Row &)> key);
    Group &addGroup(const QString &field);
    Group &group(int level) { return *groups_.at(level); }   // 0 = outermost
    SubDetail &addSubDetail(std::function<std::shared_ptr<RowSource>(const Row &master)> src);

    // Running sums over the master rows printed so far (see Reset).
    void addSum(const QString &name, const QString &field, Reset reset = Reset::Never, int groupLevel = 0);
    void addSum(const QString &name, std::function<Money4(const Row &)> value, Reset reset = Reset::Never,
                int groupLevel = 0);

    void setSource(std::shared_ptr<RowSource> src) { source_ = std::move(src); }
    void setSource(Dataset &ds);
    std::shared_ptr<RowSource> source() const { return source_; }

    // Runs at the start of every layout (reset the form's own state here).
    void onBeforeReport(std::function<void()> hook) { beforeReport_.push_back(std::move(hook)); }
    // Date and time shown by the footer; the moment of the layout unless set.
    void setPrintMoment(const QDateTime &m) { moment_ = m; }

    // Lays the pages out, each kept packed once laid out (Document::pack: read them with
    // itemsOf, texts, ...), so that a long run's memory does not grow with its pages.
    Document layout();
    // While laying out: the master rows done of the rows listed (every few rows), and a question
    // asked as it goes; true stops the layout, which then throws Stopped. The print run from a
    // screen sets both itself (a gauge with "Parar") unless the form did; the preview lays the
    // pages out while it shows, under a gauge of its own (LayoutRun, preview.h).
    struct Stopped {};
    void setProgress(Progress progress, std::function<bool()> stop = {});
    // Lays out and writes a PDF; false with a message in the session language when it cannot
    // (a database failure while laying out included).
    bool exportPdf(const QString &path, QString *error = nullptr);
    // Shows the modal preview (print, zoom, export to PDF), laying the pages out while it shows:
    // the first page at once, the rest under the preview's gauge with "Parar" (preview.h). A
    // database failure while laying out is shown to the user.
    void preview(QWidget *parent = nullptr, bool maximised = true);
    // Lays out and prints straight to the default printer (askPrinter: the print dialog first).
    // False when nothing was printed; failures are shown to the user.
    bool print(QWidget *parent = nullptr, bool askPrinter = false);

private:
    friend class Engine;
    friend class ReportOutput;
    Band &enable(Band &b, double h);
    Progress progress_;
    std::function<bool()> stop_;
    QString title_;
    QPageSize::PageSizeId pageSize_ = QPageSize::A4;
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
    double ml_ = 10, mt_ = 10, mr_ = 10, mb_ = 10;
    int columns_ = 1;
    double colSpacing_ = 0;
    double colWidth_ = 0;
    ColumnOrder colOrder_ = ColumnOrder::Down;
    int startPosition_ = 1;
    bool printIfEmpty_ = true;
    Band title_band_, pageHeader_, columnHeader_, detail_, summary_, pageFooter_;
    std::vector<std::unique_ptr<Group>> groups_;
    std::vector<std::unique_ptr<SubDetail>> subDetails_;
    std::vector<SumDef> sums_;
    std::shared_ptr<RowSource> source_;
    std::vector<std::function<void()>> beforeReport_;
    QDateTime moment_;
};

// A layout done in steps, so that its first pages can show while the rest are laid out (the
// preview does so). Its pages are those of Report::layout, whatever the steps, each kept packed
// once laid out (Document::pack: read them with itemsOf, texts, ...); the report's
// progress and stop are not asked (the caller shows rowsDone() of rowCount() and stops by
// taking no more steps). The report outlives the run.
class LayoutRun {
public:
    explicit LayoutRun(Report &r);
    ~LayoutRun();
    LayoutRun(const LayoutRun &) = delete;
    LayoutRun &operator=(const LayoutRun &) = delete;

    // Lays out up to `rows` more master rows (the first step starts the run); true once every
    // page is laid out. A database failure throws db::DbError; the run is then over.
    bool step(int rows);
    bool finished() const;
    int rowsDone() const;
    int rowCount() const;
    // The pages laid out whole: all of them once finished, else every page but the one filling.
    int pagesReady() const;
    // The pages so far (the last one may still be filling; "of N" texts wait for the end).
    const Document &document() const;
    // The pages, once finished.
    Document take();

private:
    std::unique_ptr<Engine> e_;
    bool begun_ = false;
};

// The captions of that footer a print form gives in its own words (the company print's Spanish
// "compañía : " and "Paginación : "); an empty caption is the footer's own, in the session language.
struct FooterCaptions {
    QString company, page;
};

// The page footer every listing carries: a rule, the date and time of printing, the footer text
// (TextoRodape), "Empresa : " with the session's company name (at most 40 characters) and
// "Página :" with the page number. Returns the band (extra elements may be added).
Band &addStandardFooter(Report &r, double height = 9, const FooterCaptions &captions = {});

// Text height in mm of a text wrapped at a width (the stretch of multi-line fields uses it).
double textHeight(const TextStyle &style, const QString &text, double widthMm, bool wrap = true);

// The laid-out document of a text with bold pieces (boldPiece), `widthPx` wide on the device.
std::unique_ptr<QTextDocument> markedDocument(const QString &marked, const QFont &font, const QColor &color, int align,
                                              double widthPx, QPaintDevice *device);

// True when the font every print form uses is installed (without it PDFs carry no text).
bool reportFontAvailable();

} // namespace rz::report
