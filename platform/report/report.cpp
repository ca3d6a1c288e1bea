#include "platform/report/report.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QImageReader>

#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/report/pdf.h"
#include "platform/report/preview.h"
#include "platform/ui/batch.h"
#include "platform/ui/messages.h"

namespace rz::report {

namespace {
// Marks where the page count goes until every page is laid out.
const QString kPageCountToken = pageCountToken();
const QChar kTokenChar(kPageCountMark);
} // namespace

QString formatValue(const QVariant &v, Format f, int decimals)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (f) {
    case Format::Text:
        // A number printed as text still takes the program's format ("0,5"), never a decimal point.
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
            return formatNumber(v.toDouble());
        return v.toString();
    case Format::Money:
    case Format::Number: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? formatValor(d, f == Format::Money && decimals < 0 ? 2 : decimals) : v.toString();
    }
    case Format::Integer: {
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        if (ok)
            return QString::number(n);
        const double d = v.toDouble(&ok);
        return ok ? QString::number(qRound64(d)) : v.toString();
    }
    case Format::Date:
    case Format::DateTime: {
        QDateTime dt;
        if (v.typeId() == QMetaType::QDate)
            dt = QDateTime(v.toDate(), QTime(0, 0));
        else if (v.typeId() == QMetaType::QDateTime)
            dt = v.toDateTime();
        else {
            const QString s = v.toString().trimmed();
            dt = QDateTime::fromString(s.left(19), Qt::ISODate);
            if (!dt.isValid())
                dt = QDateTime(QDate::fromString(s.left(10), Qt::ISODate), QTime(0, 0));
            if (!dt.isValid())
                return s;
        }
        if (!dt.isValid())
            return {};
        return f == Format::Date ? formatData(dt.date())
                                 : formatData(dt.date()) + QLatin1Char(' ') + dt.time().toString(QStringLiteral("hh:mm"));
    }
    }
    return v.toString();
}

// ---------------------------------------------------------------- bands

Element &Band::label(const QRectF &r, const QString &text)
{
    Element e;
    e.kind = Element::Label;
    e.rect = r;
    e.text = text;
    elements.push_back(std::move(e));
    return elements.back();
}

Element &Band::field(const QRectF &r, const QString &field, Format f)
{
    Element e;
    e.kind = Element::Field;
    e.rect = r;
    e.text = field;
    e.format = f;
    if (f == Format::Money || f == Format::Number || f == Format::Integer)
        e.align = Qt::AlignRight | Qt::AlignVCenter;
    elements.push_back(std::move(e));
    return elements.back();
}

Element &Band::money(const QRectF &r, const QString &f)
{
    return field(r, f, Format::Money);
}

Element &Band::money(const QRectF &r, std::function<double(const Context &)> value)
{
    return expr(r, [value = std::move(value)](const Context &c) { return formatValor(value(c)); }).right();
}

Element &Band::date(const QRectF &r, const QString &f)
{
    return field(r, f, Format::Date);
}

Element &Band::expr(const QRectF &r, std::function<QString(const Context &)> text)
{
    Element e;
    e.kind = Element::Expr;
    e.rect = r;
    e.expr = std::move(text);
    elements.push_back(std::move(e));
    return elements.back();
}

Element &Band::image(const QRectF &r, const QString &file)
{
    Element e;
    e.kind = Element::Image;
    e.rect = r;
    e.text = file;
    elements.push_back(std::move(e));
    return elements.back();
}

Element &Band::image(const QRectF &r, std::function<QString(const Context &)> file)
{
    Element e;
    e.kind = Element::Image;
    e.rect = r;
    e.expr = std::move(file);
    elements.push_back(std::move(e));
    return elements.back();
}

Element &Band::line(double x1, double y1, double x2, double y2, double penMm)
{
    Element e;
    e.kind = Element::Line;
    e.rect = QRectF(QPointF(x1, y1), QPointF(x2, y2));
    e.pen = penMm;
    elements.push_back(std::move(e));
    return elements.back();
}

Element &Band::hline(double y, double x1, double x2, double penMm)
{
    Element &e = line(x1, y, x2 < 0 ? widthHint_ : x2, y, penMm);
    e.toEdge = x2 < 0;
    return e;
}

Element &Band::box(const QRectF &r, double penMm, const QColor &fill)
{
    Element e;
    e.kind = Element::Box;
    e.rect = r;
    e.pen = penMm;
    e.fill = fill;
    elements.push_back(std::move(e));
    return elements.back();
}

Band &Band::child(double h)
{
    if (!child_)
        child_ = std::make_unique<Band>();
    child_->height = h;
    child_->enabled = true;
    child_->widthHint_ = widthHint_;
    return *child_;
}

Element *Band::find(const QString &name)
{
    for (auto &e : elements)
        if (e.name == name)
            return &e;
    return nullptr;
}

SubDetail &SubDetail::addSubDetail(std::function<std::shared_ptr<RowSource>(const Row &)> src)
{
    auto sd = std::make_unique<SubDetail>();
    sd->source = std::move(src);
    sd->widthHint_ = widthHint_;
    children_.push_back(std::move(sd));
    return *children_.back();
}

void SubDetail::addSum(const QString &name, const QString &field, Reset reset, int groupLevel)
{
    addSum(name, [field](const Row &r) { return r.value(field).toDouble(); }, reset, groupLevel);
}

void SubDetail::addSum(const QString &name, std::function<double(const Row &)> value, Reset reset, int groupLevel)
{
    sums_.push_back({name, std::move(value), reset, groupLevel});
}

// ---------------------------------------------------------------- report

Report::Report(const QString &title) : title_(title) {}
Report::~Report() = default;

void Report::setPaper(QPageSize::PageSizeId size, QPageLayout::Orientation o)
{
    pageSize_ = size;
    orientation_ = o;
}

void Report::setMargins(double left, double top, double right, double bottom)
{
    ml_ = left;
    mt_ = top;
    mr_ = right;
    mb_ = bottom;
}

QSizeF Report::paperSize() const
{
    const QSizeF s = QPageSize(pageSize_).size(QPageSize::Millimeter);
    return orientation_ == QPageLayout::Landscape ? s.transposed() : s;
}

double Report::contentWidth() const
{
    return paperSize().width() - ml_ - mr_;
}

void Report::setColumns(int count, double spacing, ColumnOrder order, double width)
{
    columns_ = count < 1 ? 1 : count;
    colSpacing_ = spacing;
    colOrder_ = order;
    colWidth_ = width;
}

double Report::columnWidth() const
{
    if (colWidth_ > 0)
        return colWidth_;
    return (contentWidth() - (columns_ - 1) * colSpacing_) / columns_;
}

Band &Report::enable(Band &b, double h)
{
    b.height = h;
    b.enabled = true;
    b.widthHint_ = contentWidth();
    return b;
}

Band &Report::titleBand(double h) { return enable(title_band_, h); }
Band &Report::pageHeader(double h) { return enable(pageHeader_, h); }
Band &Report::columnHeader(double h) { return enable(columnHeader_, h); }
Band &Report::detail(double h) { return enable(detail_, h); }
Band &Report::summary(double h) { return enable(summary_, h); }
Band &Report::pageFooter(double h) { return enable(pageFooter_, h); }

Group &Report::addGroup(std::function<QVariant(const Row &)> key)
{
    auto g = std::make_unique<Group>();
    g->key = std::move(key);
    g->widthHint_ = contentWidth();
    groups_.push_back(std::move(g));
    return *groups_.back();
}

Group &Report::addGroup(const QString &field)
{
    return addGroup([field](const Row &r) { return r.value(field); });
}

SubDetail &Report::addSubDetail(std::function<std::shared_ptr<RowSource>(const Row &)> src)
{
    auto sd = std::make_unique<SubDetail>();
    sd->source = std::move(src);
    sd->widthHint_ = columns_ > 1 ? columnWidth() : contentWidth();
    subDetails_.push_back(std::move(sd));
    return *subDetails_.back();
}

void Report::addSum(const QString &name, const QString &field, Reset reset, int groupLevel)
{
    addSum(name, [field](const Row &r) { return r.value(field).toDouble(); }, reset, groupLevel);
}

void Report::addSum(const QString &name, std::function<double(const Row &)> value, Reset reset, int groupLevel)
{
    sums_.push_back({name, std::move(value), reset, groupLevel});
}

void Report::setSource(Dataset &ds)
{
    source_ = std::make_shared<DatasetSource>(ds);
}

// ---------------------------------------------------------------- layout engine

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
    QString pageCountText()
    {
        usedPageCount_ = true;
        return kPageCountToken;
    }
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
    QVector<QVariant> groupKeys_;
    std::vector<bool> groupOpen_;

    double pageW_ = 0, pageH_ = 0;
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

Row Context::row() const { return e_ ? e_->row(0) : Row(); }
Row Context::master(int levels) const { return e_ ? e_->row(levels) : Row(); }
int Context::page() const { return e_ ? e_->page() : 0; }
int Context::physicalPage() const { return e_ ? e_->physicalPage() : 0; }
QString Context::pageCountText() const { return e_ ? e_->pageCountText() : QString(); }
double Context::sum(const QString &name) const { return sum4(name).rounded(Rounding::cents()).toDouble(); }
Money4 Context::sum4(const QString &name) const { return e_ ? e_->sum(name) : Money4(); }
QDateTime Context::printMoment() const { return e_ ? e_->moment() : QDateTime(); }
const Report &Context::report() const { return e_->report(); }

Element &Context::element(const QString &name)
{
    if (!copied_) {
        own_ = band_->elements;
        copied_ = true;
    }
    for (auto &e : own_)
        if (e.name == name)
            return e;
    // A name the band does not have: a stand-in that is never drawn, so that a hook never breaks
    // the run (and references to the band's elements stay valid).
    scratch_ = Element();
    scratch_.name = name;
    return scratch_;
}

void Context::setText(const QString &name, const QString &text)
{
    Element &e = element(name);
    if (e.kind == Element::Field || e.kind == Element::Expr) {
        e.kind = Element::Label;
        e.expr = nullptr;
    }
    e.text = text;
}

void Context::setVisible(const QString &name, bool visible)
{
    element(name).visible = visible;
}

void Engine::collectSums(const std::vector<SumDef> &defs, const SubDetail *owner)
{
    for (const auto &d : defs)
        sumDefs_.push_back({&d, owner});
}

void Engine::collectSubSums(const SubDetail &sd)
{
    collectSums(sd.sums_, &sd);
    for (const auto &c : sd.children_)
        collectSubSums(*c);
}

Document Engine::run()
{
    // Each page packed into the document's spool once laid out whole: a long run's memory does
    // not grow with its pages.
    begin();
    while (!step(200))
        packReady();
    packReady();
    return take();
}

void Engine::begin()
{
    for (auto &h : r_.beforeReport_)
        h();
    moment_ = r_.moment_.isValid() ? r_.moment_ : QDateTime::currentDateTime();
    doc_.title = r_.title_;
    doc_.pageSize = QPageSize(r_.pageSize_);
    doc_.orientation = r_.orientation_;
    doc_.styles.push_back(TextStyle());
    const QSizeF paper = r_.paperSize();
    pageW_ = paper.width();
    pageH_ = paper.height();

    collectSums(r_.sums_, nullptr);
    for (const auto &sd : r_.subDetails_)
        collectSubSums(*sd);
    for (const auto &s : sumDefs_)
        sums_.insert(s.def->name, Money4());

    n_ = r_.source_ ? r_.source_->rowCount() : 0;
    if (n_ == 0 && !r_.printIfEmpty_) {
        finished_ = true;
        return;
    }
    rows_.push_back(Row(r_.source_.get(), n_ > 0 ? 0 : -1));
    startPage(false);
    skipCells(r_.startPosition_ - 1);
    if (n_ > 0)
        beginMaster();
}

bool Engine::step(int rows)
{
    if (finished_)
        return true;
    const int end = rows >= n_ - next_ ? n_ : next_ + std::max(rows, 1);
    for (; next_ < end; ++next_)
        masterRow(next_);
    if (next_ >= n_)
        finish();
    return finished_;
}

void Engine::finish()
{
    if (n_ > 0)
        endMaster();
    if (r_.summary_.enabled)
        flowBand(r_.summary_, false);
    endPage(true);

    if (usedPageCount_) {
        const QString total = QString::number(doc_.pages.size());
        doc_.pageCountFill = total;   // the packed pages', as they are read
        for (auto &p : doc_.pages)
            for (auto &it : p.items)
                if (it.kind == PageItem::Text && it.text.contains(kTokenChar))
                    it.text.replace(kPageCountToken, total);
    }
    finished_ = true;
}

void Engine::beginMaster()
{
    const int G = int(r_.groups_.size());
    groupKeys_.resize(G);
    groupOpen_.assign(G, false);
    reportProgress(progress_, 0, n_);
}

void Engine::masterRow(int i)
{
    RowSource *src = r_.source_.get();
    const auto &groups = r_.groups_;
    const int G = int(groups.size());
    if (i % 200 == 0 && i > 0) {
        reportProgress(progress_, i, n_);
        if (stop_ && stop_())
            throw Report::Stopped();
    }
    const Row row(src, i);
    // First group whose key changed (all of them on the first row).
    int changed = G;
    QVector<QVariant> keys(G);
    for (int g = 0; g < G; ++g) {
        keys[g] = groups[g]->key ? groups[g]->key(row) : QVariant();
        if (changed == G && (i == 0 || keys[g] != groupKeys_[g]))
            changed = g;
    }
    if (i > 0) {
        for (int g = G - 1; g >= changed; --g) {   // footers on the previous row
            groupOpen_[g] = false;
            if (groups[g]->footer_.enabled)
                flowBand(groups[g]->footer_, false, g);
        }
    }
    rows_.back() = row;
    for (int g = changed; g < G; ++g) {
        groupKeys_[g] = keys[g];
        resetSums(Reset::Group, g);
        if (groups[g]->newPage) {
            if (pageHasFlow_) {
                endPage(false);
                startPage(groups[g]->restartPageNumbers);
            } else if (groups[g]->restartPageNumbers && pageNumber_ != 1) {
                // The page was started by the previous group: lay it out again as page 1.
                doc_.pages.removeLast();
                pageOpen_ = false;
                startPage(true);
            }
        }
        if (groups[g]->header_.enabled) {
            // A header does not stay alone at the foot of a page: it goes with the headers of
            // its inner groups and the first row.
            keepNext_ = 0;
            if (groups[g]->keepWithNext) {
                for (int inner = g + 1; inner < G; ++inner)
                    if (groups[inner]->header_.enabled)
                        keepNext_ += groups[inner]->header_.height;
                if (r_.detail_.enabled)
                    keepNext_ += r_.detail_.height;
            }
            flowBand(groups[g]->header_, false, g);
            keepNext_ = 0;
        }
        groupOpen_[g] = true;
    }
    if (r_.detail_.enabled)
        flowBand(r_.detail_, true, -1, nullptr, true);
    else
        accumulate(nullptr);
    for (const auto &sd : r_.subDetails_)
        processSub(*sd);
}

void Engine::endMaster()
{
    const auto &groups = r_.groups_;
    const int G = int(groups.size());
    for (int g = G - 1; g >= 0; --g) {
        groupOpen_[g] = false;
        if (groups[g]->footer_.enabled)
            flowBand(groups[g]->footer_, false, g);
    }
}

void Engine::processSub(SubDetail &sd)
{
    const Row master = rows_.back();
    std::shared_ptr<RowSource> src = sd.source ? sd.source(master) : nullptr;
    const int n = src ? src->rowCount() : 0;
    if (n == 0 && !sd.printIfEmpty)
        return;
    resetSums(Reset::SubDetail, 0, &sd);
    rows_.push_back(Row(src.get(), n > 0 ? 0 : -1));
    if (sd.header_.enabled) {
        keepNext_ = n > 0 && sd.detail_.enabled ? sd.detail_.height : 0;   // with its first line
        flowBand(sd.header_, false);
        keepNext_ = 0;
    }
    for (int j = 0; j < n; ++j) {
        rows_.back() = Row(src.get(), j);
        if (sd.detail_.enabled)
            flowBand(sd.detail_, true, -1, &sd, true);
        else
            accumulate(&sd);
        for (const auto &c : sd.children_)
            processSub(*c);
        rows_.back() = Row(src.get(), j);
    }
    if (sd.footer_.enabled)
        flowBand(sd.footer_, false);
    rows_.pop_back();
}

void Engine::accumulate(const SubDetail *owner)
{
    const Row row = rows_.back();
    for (const auto &s : sumDefs_)
        if (s.owner == owner)
            sums_[s.def->name] += Money4::fromDouble(s.def->value(row));
}

void Engine::resetSums(Reset kind, int groupLevel, const SubDetail *owner)
{
    for (const auto &s : sumDefs_) {
        if (s.def->reset != kind)
            continue;
        if (kind == Reset::Group && s.def->groupLevel < groupLevel)
            continue;   // an outer group's sum goes on through its inner groups
        if (kind == Reset::SubDetail && s.owner != owner)
            continue;
        sums_[s.def->name] = Money4();
    }
}

bool Engine::prepare(const Band &b, Context &ctx, std::vector<Eval> &out, double &height, int groupLevel)
{
    ctx.e_ = this;
    ctx.band_ = &b;
    ctx.height_ = b.height;
    ctx.groupLevel_ = groupLevel;
    for (const auto &h : b.beforeHooks()) {
        h(ctx);
        if (ctx.hidden_)
            return false;
    }
    const std::vector<Element> &els = ctx.copied_ ? ctx.own_ : b.elements;
    out.clear();
    out.reserve(els.size());
    double grow = 0, growFrom = 0;
    for (const auto &e : els) {
        if (!e.visible)
            continue;
        Eval ev{&e, QString(), e.rect};
        switch (e.kind) {
        case Element::Label:
            ev.text = e.text;
            break;
        case Element::Field:
        case Element::Expr:
            ev.text = fieldText(e, ctx);
            break;
        case Element::Image:
            ev.text = e.expr ? e.expr(ctx) : e.text;
            break;
        default:
            break;
        }
        if (e.stretch && e.wrap && !ev.text.isEmpty()) {
            const double need = textHeight(e.style, ev.text, e.rect.width(), true);
            if (need > e.rect.height() && need - e.rect.height() > grow) {
                grow = need - e.rect.height();
                growFrom = e.rect.bottom();
            }
            if (need > e.rect.height())
                ev.rect.setHeight(need);
        }
        out.push_back(std::move(ev));
    }
    if (grow > 0) {
        // What lies below a stretched text moves down with it.
        for (auto &ev : out)
            if (ev.rect.top() >= growFrom - 0.01)
                ev.rect.translate(0, grow);
    }
    height = ctx.height_ + grow;
    return true;
}

QString Engine::fieldText(const Element &e, const Context &ctx) const
{
    QString text;
    if (e.kind == Element::Expr) {
        text = e.expr ? e.expr(ctx) : QString();
        return text;
    }
    const QVariant v = row(e.masterLevel).value(e.text);
    if (e.blankWhenZero && !v.isNull() && (e.format == Format::Money || e.format == Format::Number ||
                                           e.format == Format::Integer)) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (ok && qAbs(d) < 0.005)
            return {};
    }
    return formatValue(v, e.format, e.decimals);
}

int Engine::imageFor(const QString &path)
{
    if (path.isEmpty())
        return -1;
    auto it = imageCache_.constFind(path);
    if (it != imageCache_.constEnd())
        return *it;
    int idx = -1;
    if (QFileInfo(path).isFile()) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        const QImage img = reader.read();
        if (!img.isNull()) {
            doc_.images.push_back(img);
            idx = doc_.images.size() - 1;
        }
    }
    imageCache_.insert(path, idx);   // a missing picture stays empty, without a message
    return idx;
}

void Engine::place(const std::vector<Eval> &ev, double x0, double y0, double width)
{
    auto &items = doc_.pages.last().items;
    for (const auto &v : ev) {
        const Element &e = *v.e;
        const QRectF r = v.rect.translated(x0, y0);
        PageItem it;
        switch (e.kind) {
        case Element::Label:
        case Element::Field:
        case Element::Expr:
            if (v.text.isEmpty())
                continue;
            it.kind = PageItem::Text;
            it.rect = r;
            if (hasBoldPieces(v.text)) {
                it.text = plainText(v.text);
                it.marked = v.text;
            } else {
                it.text = v.text;
            }
            it.style = doc_.styleIndex(e.style);
            it.align = e.align;
            it.wrap = e.wrap;
            break;
        case Element::Image: {
            const int idx = imageFor(v.text);
            if (idx < 0)
                continue;
            it.kind = PageItem::Image;
            it.image = idx;
            it.rect = r;
            if (e.keepAspect) {
                const QSizeF s = QSizeF(doc_.images.at(idx).size()).scaled(r.size(), Qt::KeepAspectRatio);
                it.rect = QRectF(r.topLeft(), s);
            }
            break;
        }
        case Element::Line:
            it.kind = PageItem::Line;
            it.rect = r;
            if (e.toEdge)
                it.rect.setRight(x0 + width);
            it.pen = e.pen;
            it.color = e.penColor;
            break;
        case Element::Box:
            it.kind = PageItem::Rect;
            it.rect = r;
            it.pen = e.pen;
            it.color = e.penColor;
            it.fill = e.fill;
            break;
        }
        items.push_back(std::move(it));
    }
}

void Engine::runAfter(const Band &b, const Context &ctx)
{
    for (const auto &h : b.afterHooks())
        h(ctx);
}

void Engine::fixedBand(const Band &b, double y, int groupLevel)
{
    Context ctx;
    std::vector<Eval> ev;
    double h = 0;
    if (!prepare(b, ctx, ev, h, groupLevel))
        return;
    place(ev, r_.ml_, y, r_.contentWidth());
    runAfter(b, ctx);
}

void Engine::startPage(bool restartNumber)
{
    // A page holds about as many items as the one before it.
    const qsizetype before = doc_.pages.isEmpty() ? 0 : doc_.pages.last().items.size();
    doc_.pages.push_back(Page());
    doc_.pages.last().items.reserve(std::max(before, lastItems_));
    pageNumber_ = restartNumber ? 1 : pageNumber_ + 1;
    doc_.pages.last().number = pageNumber_;
    pageOpen_ = true;
    pageHasFlow_ = false;
    col_ = 0;
    rowHeight_ = 0;
    y_ = r_.mt_;
    bottom_ = pageH_ - r_.mb_ - (r_.pageFooter_.enabled ? r_.pageFooter_.height : 0);
    resetSums(Reset::Page);

    inPageBands_ = true;
    const bool first = doc_.pages.size() == 1;
    auto put = [&](const Band &b) {
        if (!b.enabled)
            return;
        Context ctx;
        std::vector<Eval> ev;
        double h = 0;
        if (!prepare(b, ctx, ev, h, -1))
            return;
        place(ev, r_.ml_, y_, r_.contentWidth());
        y_ += h;
        runAfter(b, ctx);
    };
    if (r_.pageHeader_.enabled && (r_.pageHeader_.printOnFirstPage || !first))
        put(r_.pageHeader_);
    if (first)
        put(r_.title_band_);
    put(r_.columnHeader_);
    inPageBands_ = false;
    flowTop_ = y_;

    // Headers of the open groups that ask to be shown again on each page.
    for (size_t g = 0; g < groupOpen_.size(); ++g) {
        const Group &grp = *r_.groups_[g];
        if (groupOpen_[g] && grp.reprintHeader && grp.header_.enabled) {
            Context ctx;
            std::vector<Eval> ev;
            double h = 0;
            if (prepare(grp.header_, ctx, ev, h, int(g))) {
                place(ev, r_.ml_, y_, r_.contentWidth());
                y_ += h;
                runAfter(grp.header_, ctx);
            }
        }
    }
    flowTop_ = y_;
}

void Engine::endPage(bool last)
{
    if (!pageOpen_)
        return;
    const Band &pf = r_.pageFooter_;
    if (pf.enabled && (pf.printOnLastPage || !last) && (pf.printOnFirstPage || doc_.pages.size() > 1))
        fixedBand(pf, pageH_ - r_.mb_ - pf.height);
    pageOpen_ = false;
}

void Engine::newColumnOrPage()
{
    if (r_.columns_ > 1 && r_.colOrder_ == ColumnOrder::Down && col_ + 1 < r_.columns_) {
        ++col_;
        y_ = flowTop_;
        return;
    }
    endPage(false);
    startPage(false);
}

void Engine::skipCells(int n)
{
    const double h = r_.detail_.height;
    if (h <= 0)
        return;
    const bool across = r_.columns_ > 1 && r_.colOrder_ == ColumnOrder::Across;
    for (int i = 0; i < n; ++i) {
        if (across) {
            if (col_ == 0 && y_ + h > bottom_ + 1e-6)
                newColumnOrPage();
            rowHeight_ = std::max(rowHeight_, h);
            if (++col_ == r_.columns_) {
                y_ += rowHeight_;
                col_ = 0;
                rowHeight_ = 0;
            }
        } else {
            if (y_ + h > bottom_ + 1e-6)
                newColumnOrPage();
            y_ += h;
        }
        pageHasFlow_ = true;
    }
}

void Engine::flowBand(const Band &b, bool detailCell, int groupLevel, const SubDetail *sumsOf, bool countSums)
{
    if (!b.enabled)
        return;
    Context ctx;
    std::vector<Eval> ev;
    double h = 0;
    const double keep = keepNext_;
    keepNext_ = 0;
    if (!prepare(b, ctx, ev, h, groupLevel))
        return;
    if (!pageOpen_)
        startPage(false);

    const bool multi = r_.columns_ > 1;
    const bool across = multi && r_.colOrder_ == ColumnOrder::Across;
    const double stride = r_.columnWidth() + r_.colSpacing_;
    double x = r_.ml_;
    double y;

    if (across && detailCell) {
        if (col_ == 0 && y_ + h > bottom_ + 1e-6 && pageHasFlow_) {
            endPage(false);
            startPage(false);
        }
        x = r_.ml_ + col_ * stride;
        y = y_;
        rowHeight_ = std::max(rowHeight_, h);
        if (++col_ == r_.columns_) {
            y_ += rowHeight_;
            col_ = 0;
            rowHeight_ = 0;
        }
    } else {
        if (across && col_ > 0) {   // a band between cells closes the row of cells
            y_ += rowHeight_;
            col_ = 0;
            rowHeight_ = 0;
        }
        if (b.alignBottom) {
            if (y_ + h > bottom_ + 1e-6)
                newColumnOrPage();
            y = bottom_ - h;
            if (y < y_)
                y = y_;
            y_ = y + h;
        } else {
            if (y_ + h + keep > bottom_ + 1e-6 && (pageHasFlow_ || col_ > 0))
                newColumnOrPage();
            y = y_;
            y_ += h;
        }
        if (multi && !across)
            x = r_.ml_ + col_ * stride;
    }
    pageHasFlow_ = true;
    place(ev, x, y, multi && (across ? detailCell : true) ? r_.columnWidth() : r_.contentWidth());
    if (countSums)
        accumulate(sumsOf);
    runAfter(b, ctx);
    if (b.childBand())
        flowBand(*b.childBand(), false, groupLevel);
}

Document Report::layout()
{
    Engine e(*this);
    return e.run();
}


LayoutRun::LayoutRun(Report &r) : e_(std::make_unique<Engine>(r))
{
    e_->setProgress({}, {});
}

LayoutRun::~LayoutRun() = default;

bool LayoutRun::step(int rows)
{
    if (!begun_) {
        begun_ = true;
        e_->begin();
    }
    const bool done = e_->step(rows);
    e_->packReady();
    return done;
}

bool LayoutRun::finished() const { return begun_ && e_->finished(); }
int LayoutRun::rowsDone() const { return e_->rowsDone(); }
int LayoutRun::rowCount() const { return e_->rowCount(); }
int LayoutRun::pagesReady() const { return begun_ ? e_->pagesReady() : 0; }
const Document &LayoutRun::document() const { return e_->document(); }
Document LayoutRun::take() { return e_->take(); }

void Report::setProgress(Progress progress, std::function<bool()> stop)
{
    progress_ = std::move(progress);
    stop_ = std::move(stop);
}

bool Report::exportPdf(const QString &path, QString *error)
{
    Document doc;
    try {
        doc = layout();
    } catch (const db::DbError &e) {
        if (error)
            *error = e.message;
        return false;
    } catch (const Stopped &) {
        if (error)
            error->clear();
        return false;
    }
    return writePdf(doc, path, error);
}

bool Report::layoutShown(QWidget *parent, Document &doc)
{
    db::ErrorText error;
    {
        // The gauge goes before the preview or the printer shows.
        ui::Batch batch(parent, QStringLiteral("report ") + title_);
        if (!batch.started())
            return false;
        const bool own = !progress_;
        if (own) {
            batch.allowStop();
            progress_ = batch.gauge(QCoreApplication::translate("rz::report::PreviewDialog", "A preparar as páginas ..."));
            stop_ = batch.stopQuestion();
        }
        try {
            doc = layout();
        } catch (const db::DbError &e) {
            error = e.message;
        } catch (const Stopped &) {
        }
        if (own) {
            progress_ = {};
            stop_ = {};
        }
        if (error.isEmpty() && !batch.stopped())
            return true;
    }
    if (!error.isEmpty())
        ui::Messages::error(parent, error);
    return false;
}

void Report::preview(QWidget *parent, bool maximised)
{
    showPreview(*this, parent, maximised);
}

bool Report::print(QWidget *parent, bool askPrinter)
{
    Document doc;
    if (!layoutShown(parent, doc))
        return false;
    return printDocument(doc, parent, askPrinter);
}

// ---------------------------------------------------------------- footer, measuring

Band &addStandardFooter(Report &r, double height, const FooterCaptions &captions)
{
    Band &f = r.pageFooter(height);
    const double w = r.contentWidth();
    f.hline(0.8, 0, w, 0.2);
    f.expr({0, 1.5, w * 0.4, 3.6}, [](const Context &c) {
        return QCoreApplication::translate("rz::report::Footer", "Data :") + QLatin1Char(' ') +
               c.printMoment().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    }).size(7).named(QStringLiteral("rodape_data"));
    f.expr({w * 0.2, 1.5, w * 0.6, 3.6}, [](const Context &) { return session::TextoRodape; })
        .size(7).center().named(QStringLiteral("rodape_texto"));
    const QString page = captions.page;
    f.expr({w * 0.6, 1.5, w * 0.4, 3.6}, [page](const Context &c) {
        const QString caption = page.isEmpty() ? QCoreApplication::translate("rz::report::Footer", "Página :") : page.trimmed();
        return caption + QLatin1Char(' ') + QString::number(c.page());
    }).size(7).right().named(QStringLiteral("rodape_pagina"));
    const QString company = captions.company;
    f.expr({0, 5.0, w * 0.7, 3.6}, [company](const Context &) {
        QString name = session::EmpNomSessao.left(40);
        while (name.endsWith(QLatin1Char(' ')))
            name.chop(1);
        return (company.isEmpty() ? QCoreApplication::translate("rz::report::Footer", "Empresa : ") : company) + name;
    }).size(7).named(QStringLiteral("rodape_empresa"));
    return f;
}

namespace {
// A fixed-resolution surface for measuring, the same whatever the screen.
const QImage &measureDevice()
{
    static QImage img = [] {
        QImage i(4, 4, QImage::Format_ARGB32);
        const int dpm = qRound(600 / 0.0254);
        i.setDotsPerMeterX(dpm);
        i.setDotsPerMeterY(dpm);
        return i;
    }();
    return img;
}
} // namespace

QFont qfontFor(const TextStyle &s)
{
    QFont f(s.family);
    f.setPointSizeF(s.size > 0 ? s.size : 9);
    f.setBold(s.bold);
    f.setItalic(s.italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

std::unique_ptr<QTextDocument> markedDocument(const QString &marked, const QFont &font, const QColor &color, int align,
                                              double widthPx, QPaintDevice *device)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->documentLayout()->setPaintDevice(device);
    doc->setDefaultFont(font);
    doc->setDocumentMargin(0);
    QTextOption opt(Qt::Alignment(align & Qt::AlignHorizontal_Mask));
    opt.setWrapMode(QTextOption::WordWrap);
    doc->setDefaultTextOption(opt);
    // Built piece by piece: the text itself is never read as markup.
    QTextCursor c(doc.get());
    QTextCharFormat plain;
    plain.setForeground(color);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    bool on = false;
    QString piece;
    auto flush = [&] {
        if (piece.isEmpty())
            return;
        const QStringList lines = piece.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                c.insertBlock();
            c.insertText(lines.at(i), on ? bold : plain);
        }
        piece.clear();
    };
    for (const QChar ch : marked) {
        if (ch == QChar(kBoldOn) || ch == QChar(kBoldOff)) {
            flush();
            on = ch == QChar(kBoldOn);
        } else {
            piece += ch;
        }
    }
    flush();
    doc->setTextWidth(widthPx);
    return doc;
}

double textHeight(const TextStyle &style, const QString &text, double widthMm, bool wrap)
{
    const QImage &dev = measureDevice();
    const double pxPerMm = 600 / 25.4;
    if (hasBoldPieces(text)) {
        const auto doc = markedDocument(text, qfontFor(style), style.color, Qt::AlignLeft, widthMm * pxPerMm,
                                        const_cast<QImage *>(&dev));
        return doc->size().height() / pxPerMm;
    }
    QFontMetricsF fm(qfontFor(style), &dev);
    const QRectF br = fm.boundingRect(QRectF(0, 0, widthMm * pxPerMm, 1e6),
                                      Qt::AlignLeft | Qt::AlignTop | (wrap ? Qt::TextWordWrap : 0), text);
    return br.height() / pxPerMm;
}

bool reportFontAvailable()
{
    return QFontDatabase::families().contains(QStringLiteral("DejaVu Sans"));
}

} // namespace rz::report
