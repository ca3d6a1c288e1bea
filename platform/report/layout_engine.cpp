/*
 * Lays a report's rows out into pages of placed items. begin() reads the set-up and opens the
 * first page, step() runs a number of master rows, and finish() prints the closing bands and fills
 * in the page count. A band goes through prepare(), which runs its hooks and evaluates its texts,
 * and then place(), which adds the items to the last page; flowBand() decides between the two
 * where it stands and whether a new page is needed. The position (y_, col_), the stack of current
 * rows (rows_) and the sums are shared by all these steps, so their order decides what a footer or
 * a header shows.
 */
#include "platform/report/layout_engine.h"

#include "platform/core/row_block.h"

#include <QFileInfo>
#include <QImageReader>

namespace rz::report {

namespace {
// Marks where the page count goes until every page is laid out.
const QString kPageCountToken = pageCountToken();
const QChar kTokenChar(kPageCountMark);
} // namespace

// The flag makes finish() put the total in place of the token; a report that does not ask for the
// count skips that pass over the pages.
QString Engine::pageCountText()
{
    usedPageCount_ = true;
    return kPageCountToken;
}

Row Context::row() const { return e_ ? e_->row(0) : Row(); }
Row Context::master(int levels) const { return e_ ? e_->row(levels) : Row(); }
int Context::page() const { return e_ ? e_->page() : 0; }
int Context::physicalPage() const { return e_ ? e_->physicalPage() : 0; }
QString Context::pageCountText() const { return e_ ? e_->pageCountText() : QString(); }
// Rounded to cents only here, on the way out: the running sum keeps its finer digits, which sum4()
// gives.
double Context::sum(const QString &name) const { return sum4(name).rounded(Rounding::cents()).toDouble(); }
Money4 Context::sum4(const QString &name) const { return e_ ? e_->sum(name) : Money4(); }
QDateTime Context::printMoment() const { return e_ ? e_->moment() : QDateTime(); }
const Report &Context::report() const { return e_->report(); }

// The first call copies the band's elements, so what a hook changes holds for this print alone and
// the next row starts from the band as designed. The copy is made once, so references handed out
// earlier in the same print stay valid.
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
    // A field or expression becomes a label, since prepare() would otherwise take the new text for
    // a field name or call the old expression.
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

// Only the address of each definition is kept, so the report's sums must stay where they are until
// the run ends. The owner tells whose rows feed the sum: null for the master rows, else the
// sub-detail.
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
    // These hooks come before the title, paper, sums and row count are read, so that what they
    // change in the report still counts.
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
    contentW_ = r_.contentWidth();
    columnW_ = r_.columnWidth();

    collectSums(r_.sums_, nullptr);
    for (const auto &sd : r_.subDetails_)
        collectSubSums(*sd);
    // Totals are held by name: two definitions with the same name would add into one total.
    for (const auto &s : sumDefs_)
        sums_.insert(s.def->name, Money4());

    // A missing source counts as no rows. Unless the report prints when empty, the run ends here
    // without a page.
    n_ = r_.source_ ? r_.source_->rowCount() : 0;
    if (n_ == 0 && !r_.printIfEmpty_) {
        finished_ = true;
        return;
    }
    // The bottom of the row stack is the master row; index -1 stands for an empty source, so bands
    // can still be laid out without data.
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
    // Comparing with the rows left avoids overflow for a huge `rows`. With 450 rows and 400 done,
    // a step of 200 ends at 450; a step of 0 still does one row.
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
    // The last page footer comes before the page count is filled in, as its text may be the one
    // that asks for the count.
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
    // The groups start closed, and this comes after begin() opened the first page, so no group
    // header is reprinted there before its group has begun.
    groupOpen_.assign(G, false);
    reportProgress(progress_, 0, n_);
}

// The order matters: the new row's keys are compared first, the footers of the groups that ended
// print while the previous row is still current, then the row moves on, sums are reset and headers
// print, and last come the detail and its sub-details.
void Engine::masterRow(int i)
{
    RowSource *src = r_.source_.get();
    const auto &groups = r_.groups_;
    const int G = int(groups.size());
    // Progress and the request to stop are looked at once every 200 rows. A stop leaves by
    // exception, so the closing bands are not printed.
    if (i % 200 == 0 && i > 0) {
        reportProgress(progress_, i, n_);
        if (stop_ && stop_())
            throw Report::Stopped();
    }
    // A block's rows lie apart in its memory when it was put in order after its read: the cells of
    // the rows a few on, and the texts of nearer ones, are asked for while this one is laid out.
    if (const db::RowBlock *block = src->block()) {
        block->prefetchCells(i + 8);
        block->prefetchTexts(i + 4);
    }
    const Row row(src, i);
    // First group whose key changed (all of them on the first row).
    int changed = G;
    QVector<QVariant> keys(G);
    // A change in an outer group reopens the inner ones even if their keys are equal: with three
    // groups and a new key in group 1, the footers go 2, 1 and the headers 1, 2. A group without a
    // key opens on the first row and lasts to the end.
    for (int g = 0; g < G; ++g) {
        keys[g] = groups[g]->key ? groups[g]->key(row) : QVariant();
        if (changed == G && (i == 0 || keys[g] != groupKeys_[g]))
            changed = g;
    }
    if (i > 0) {
        for (int g = G - 1; g >= changed; --g) {   // footers on the previous row
            // Closed before its footer flows: if the footer starts a new page, startPage() does
            // not reprint the header of a group that is ending.
            groupOpen_[g] = false;
            if (groups[g]->footer_.enabled)
                flowBand(groups[g]->footer_, false, g);
        }
    }
    rows_.back() = row;
    for (int g = changed; g < G; ++g) {
        groupKeys_[g] = keys[g];
        // The reset waits until here because the footers above still needed the totals of the
        // group that ended.
        resetSums(Reset::Group, g);
        if (groups[g]->newPage) {
            // A page with nothing flowed onto it yet is used as it is, so the first group does not
            // leave a blank page before it.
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
                // With an inner header of 6 mm and a detail of 4.5 mm, keepNext_ is 10.5;
                // flowBand() adds it to this header's own height when it looks for room.
                for (int inner = g + 1; inner < G; ++inner)
                    if (groups[inner]->header_.enabled)
                        keepNext_ += groups[inner]->header_.height;
                if (r_.detail_.enabled)
                    keepNext_ += r_.detail_.height;
            }
            flowBand(groups[g]->header_, false, g);
            keepNext_ = 0;
        }
        // Opened only after the header has flowed: otherwise a page break made by that header
        // would reprint it and then print it again.
        groupOpen_[g] = true;
    }
    if (r_.detail_.enabled)
        flowBand(r_.detail_, true, -1, nullptr, true);
    else
        accumulate(nullptr);
    for (const auto &sd : r_.subDetails_)
        processSub(*sd);
}

// The last row has no following row to close its groups, so the footers still due print here,
// innermost first, with that row still current.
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
    // A copy, not a reference: the push below may move the stack's memory. src keeps the
    // sub-detail's rows alive until the row is popped at the end.
    const Row master = rows_.back();
    std::shared_ptr<RowSource> src = sd.source ? sd.source(master) : nullptr;
    const int n = src ? src->rowCount() : 0;
    if (n == 0 && !sd.printIfEmpty)
        return;
    resetSums(Reset::SubDetail, 0, &sd);
    // From here to the pop the sub-detail's row is the current one and the master lies beneath it.
    // The header sees the first row, the footer the last, or index -1 when there are none.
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

// Adds the row on top of the stack to the sums of that owner only, so a sub-detail's lines do not
// feed the master's sums.
void Engine::accumulate(const SubDetail *owner)
{
    const Row row = rows_.back();
    for (const auto &s : sumDefs_)
        if (s.owner == owner)
            sums_[s.def->name] += s.def->value(row);
}

// For groups, the given level and those inside it are cleared: level 1 clears the sums of levels 1
// and 2 and leaves level 0 running.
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

// False means a hook hid the band, and the caller then places nothing. The hooks run before the
// elements are chosen, because a hook that changes one makes the context hold its own copy.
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
        // Eval points at the element, in the band or in the context's copy, so the context must
        // live until place() is done with the list.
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
                // Only the largest overflow moves the band: texts side by side that need 3 and 7
                // mm more make it grow by 7, not 10.
                grow = need - e.rect.height();
                growFrom = e.rect.bottom();
            }
            if (need > e.rect.height())
                ev.rect.setHeight(need);
        }
        out.push_back(std::move(ev));
    }
    // A text from 10 to 15 mm that needs 12 gives a grow of 7: an element at 15 moves to 22, one
    // at 12 stays, and a band of 20 mm becomes 27. The 0.01 absorbs rounding in the positions.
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
    const Row r = row(e.masterLevel);
    // The master rows held as one block (the listings' thousands of rows): the value read in
    // place from the field's column, looked up once a run.
    if (!e.blankWhenZero && r.isValid() && r.source() == r_.source_.get()) {
        if (const db::RowBlock *rows = r.source()->block()) {
            // A hook's copy of the band's elements lives for one print: its column is not kept.
            if (ctx.copied_) {
                const int column = rows->column(e.text);
                return column < 0 ? QString() : formatCell(*rows, r.index(), column, e.format, e.decimals);
            }
            // The key is the element's address, so a band's elements must not be added or moved
            // while the run lasts. The column number is valid because only rows of the master
            // source get here.
            auto it = blockFields_.find(&e);
            if (it == blockFields_.end())
                it = blockFields_.insert(&e, BlockField{rows->column(e.text), false, {}});
            if (it->column < 0)
                return {};
            // A field's text often comes again on the next row (a category, a district): the
            // text made for the row before is given again instead of a copy of its own.
            if (e.format == Format::Text && rows->kind(r.index(), it->column) == db::RowBlock::Kind::Text) {
                const QStringView text = rows->text(r.index(), it->column);
                if (!it->made || text != it->last) {
                    it->last = text.toString();
                    it->made = true;
                }
                return it->last;
            }
            return formatCell(*rows, r.index(), it->column, e.format, e.decimals);
        }
    }
    const QVariant v = r.value(e.text);
    if (e.blankWhenZero && !v.isNull() && (e.format == Format::Money || e.format == Format::Number ||
                                           e.format == Format::Integer)) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        // Half a cent is the limit: 0.004 and -0.004 print blank, 0.005 does not. A null or a
        // value that is not a number goes on to formatValue().
        if (ok && qAbs(d) < 0.005)
            return {};
    }
    return formatValue(v, e.format, e.decimals);
}

// A path is looked up on disk once a run, found or not. A logo repeated on each page is thus
// stored once in the document, and its items share the index.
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
            // Text with bold marks is kept twice: plain in `text`, with its marks in `marked`.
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
                // A 400 x 200 picture in a box of 45 x 20 mm becomes 40 x 20, set at the box's top
                // left corner.
                const QSizeF s = QSizeF(doc_.images.at(idx).size()).scaled(r.size(), Qt::KeepAspectRatio);
                it.rect = QRectF(r.topLeft(), s);
            }
            break;
        }
        case Element::Line:
            it.kind = PageItem::Line;
            it.rect = r;
            // The edge is that of the width given by the caller: the column for a band inside one,
            // else the whole content.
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

// Prints at a given height without moving y_ or looking for room, as the page footer needs: its
// place was set aside in bottom_.
void Engine::fixedBand(const Band &b, double y, int groupLevel)
{
    Context ctx;
    std::vector<Eval> ev;
    double h = 0;
    if (!prepare(b, ctx, ev, h, groupLevel))
        return;
    place(ev, r_.ml_, y, contentW_);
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
    // On a 297 mm page with a 10 mm margin and a footer of 8 mm, the flow ends at 279.
    bottom_ = pageH_ - r_.mb_ - (r_.pageFooter_.enabled ? r_.pageFooter_.height : 0);
    // Page sums restart after endPage() has printed the old page's footer, so that footer still
    // shows the full page's total.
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
        place(ev, r_.ml_, y_, contentW_);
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
                place(ev, r_.ml_, y_, contentW_);
                y_ += h;
                runAfter(grp.header_, ctx);
            }
        }
    }
    // Set again below the reprinted headers, so the next columns of this page start under them
    // too.
    flowTop_ = y_;
}

void Engine::endPage(bool last)
{
    // A second call for the same page does nothing, so its footer cannot print twice.
    if (!pageOpen_)
        return;
    const Band &pf = r_.pageFooter_;
    if (pf.enabled && (pf.printOnLastPage || !last) && (pf.printOnFirstPage || doc_.pages.size() > 1))
        fixedBand(pf, pageH_ - r_.mb_ - pf.height);
    pageOpen_ = false;
}

void Engine::newColumnOrPage()
{
    // Only columns filled downwards have a next column to go to; when cells run across, a full
    // page means a new page.
    if (r_.columns_ > 1 && r_.colOrder_ == ColumnOrder::Down && col_ + 1 < r_.columns_) {
        ++col_;
        y_ = flowTop_;
        return;
    }
    endPage(false);
    startPage(false);
}

// Counts one cell of a row running across. Cells of 20, 25 and 20 mm in three columns move y_ down
// by 25, the tallest, once the third is taken.
void Engine::takeCell(double h)
{
    rowHeight_ = std::max(rowHeight_, h);
    if (++col_ == r_.columns_)
        closeRow();
}

void Engine::closeRow()
{
    y_ += rowHeight_;
    col_ = 0;
    rowHeight_ = 0;
}

// Leaves the first cells blank, as for a sheet of labels already partly used: start position 4
// skips three. No row is laid out for them, so the detail's designed height is what they take.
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
            takeCell(h);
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
    // Taken and cleared at once, so that the room asked for this band is not asked again by its
    // child band.
    const double keep = keepNext_;
    keepNext_ = 0;
    // A band hidden by a hook takes no room, and its row is not added to the sums nor its child
    // band printed.
    if (!prepare(b, ctx, ev, h, groupLevel))
        return;
    if (!pageOpen_)
        startPage(false);

    const bool multi = r_.columns_ > 1;
    const bool across = multi && r_.colOrder_ == ColumnOrder::Across;
    const double stride = columnW_ + r_.colSpacing_;
    double x = r_.ml_;
    double y;

    if (across && detailCell) {
        // The page is changed only at the start of a row of cells, so the cells of one row stay
        // together. A cell taller than a whole page prints on the empty page at hand.
        if (col_ == 0 && y_ + h > bottom_ + 1e-6 && pageHasFlow_) {
            endPage(false);
            startPage(false);
        }
        // x and y are read before takeCell(), which moves on to the next cell and may close the
        // row.
        x = r_.ml_ + col_ * stride;
        y = y_;
        takeCell(h);
    } else {
        if (across && col_ > 0)   // a band between cells closes the row of cells
            closeRow();
        if (b.alignBottom) {
            if (y_ + h > bottom_ + 1e-6)
                newColumnOrPage();
            y = bottom_ - h;
            // When the band is taller than the room left it starts at y_, so it does not cover
            // what is already there.
            if (y < y_)
                y = y_;
            y_ = y + h;
        } else {
            // With y_ at 260, the end at 279, a header of 8 and 13 to keep with it, 281 is too far
            // and the header moves on. The 1e-6 lets a band that fits exactly stay despite
            // rounding.
            if (y_ + h + keep > bottom_ + 1e-6 && (pageHasFlow_ || col_ > 0))
                newColumnOrPage();
            y = y_;
            y_ += h;
        }
        if (multi && !across)
            x = r_.ml_ + col_ * stride;
    }
    pageHasFlow_ = true;
    // Running across, only the cells are one column wide and a band between them takes the full
    // width; running down, the bands keep to the current column.
    place(ev, x, y, multi && (across ? detailCell : true) ? columnW_ : contentW_);
    // Counted after any page break above, so a page sum holds the row on the page that shows it.
    // The band's own texts were made before this and do not include the row; its after hooks do.
    if (countSums)
        accumulate(sumsOf);
    runAfter(b, ctx);
    // The child flows as a band of its own: it may fall on the next page, and between cells
    // running across it closes their row.
    if (b.childBand())
        flowBand(*b.childBand(), false, groupLevel);
}

} // namespace rz::report
