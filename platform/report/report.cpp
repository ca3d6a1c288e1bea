/*
 * Holds the declaring half of a report and turns values into printed text, while Engine lays out
 * the pages. Calls on Report, Band and SubDetail store elements, row sources and sums inside the
 * Report; layout() and LayoutRun then hand that Report by reference to an Engine, in one go or in
 * steps. Bands, groups and sub-details copy the available width when they are declared, so paper,
 * margins and columns must be set before them. formatValue and formatCell share the quick path for
 * stored dates and must give the same text for the same value.
 */
#include "platform/report/report.h"

#include "platform/core/dates.h"
#include "platform/core/row_block.h"
#include "platform/core/session.h"
#include "platform/core/sql_values.h"
#include "platform/report/layout_engine.h"
#include "platform/report/report_output.h"

namespace rz::report {

namespace {

// A date as the databases hand it back ("yyyy-MM-dd", nothing around it) printed "dd/MM/yyyy"
// digit by digit: the text formatData gives, without building a date and time to read it (a
// long list prints tens of thousands). False for anything else, which goes the general way.
bool storedDateText(QStringView s, QString *out)
{
    if (s.size() != 10 || s.at(4) != QLatin1Char('-') || s.at(7) != QLatin1Char('-'))
        return false;
    // isDigit() also accepts the decimal digits of other scripts, which lie above '9'; the second
    // test leaves only ASCII digits, as the subtraction of '0' below needs.
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!s.at(i).isDigit() || s.at(i).unicode() > '9')
            return false;
    const auto number = [&s](int from, int n) {
        int x = 0;
        for (int i = from; i < from + n; ++i)
            x = x * 10 + (s.at(i).unicode() - '0');
        return x;
    };
    const int year = number(0, 4);
    // A day that does not exist, such as "2026-02-30", is refused here; the general way cannot
    // read it either, so formatValue prints it as stored.
    if (year < 1000 || !QDate(year, number(5, 2), number(8, 2)).isValid())
        return false;
    *out = QString(10, QLatin1Char('/'));
    QChar *d = out->data();
    const QChar *from = s.data();
    // Positions 2 and 5 keep the slash the string was filled with: "2026-12-14" puts 14 at 0, 12
    // at 3 and 2026 at 6, giving "14/12/2026".
    d[0] = from[8], d[1] = from[9], d[3] = from[5], d[4] = from[6];
    for (int i = 0; i < 4; ++i)
        d[6 + i] = from[i];
    return true;
}

bool storedDateText(const QVariant &v, QString *out)
{
    if (v.typeId() != QMetaType::QString)
        return false;
    // The type test above is what makes this cast valid: constData() points at the QString held in
    // the variant, read here without a copy.
    return storedDateText(QStringView(*static_cast<const QString *>(v.constData())), out);
}

} // namespace

// A value that does not convert to the format asked for prints as its own text rather than as zero
// or blank, so bad data stays visible on the page.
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
        // Negative decimals mean two places for Money only; for Number they are passed on to
        // formatValor unchanged.
        return ok ? formatValor(d, f == Format::Money && decimals < 0 ? 2 : decimals) : v.toString();
    }
    case Format::Integer: {
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        if (ok)
            return QString::number(n);
        // Text with a fraction fails as a whole number and is read again as a real, then rounded:
        // "12.7" prints "13".
        const double d = v.toDouble(&ok);
        return ok ? QString::number(qRound64(d)) : v.toString();
    }
    case Format::Date:
    case Format::DateTime: {
        QString text;
        if (f == Format::Date && storedDateText(v, &text))
            return text;
        QDateTime dt;
        if (v.typeId() == QMetaType::QDate)
            dt = QDateTime(v.toDate(), QTime(0, 0));
        else if (v.typeId() == QMetaType::QDateTime)
            dt = v.toDateTime();
        else {
            // Nineteen characters hold "yyyy-MM-ddThh:mm:ss", so fractions of a second are
            // dropped: "2026-12-14T10:31:05.123" prints "14/12/2026 10:31" as DateTime. If that
            // cannot be read, the first ten are tried as a date at midnight, and failing that the
            // trimmed text prints as it is.
            const QString s = v.toString().trimmed();
            dt = QDateTime::fromString(s.left(19), Qt::ISODate);
            if (!dt.isValid())
                dt = QDateTime(QDate::fromString(s.left(10), Qt::ISODate), QTime(0, 0));
            if (!dt.isValid())
                return s;
        }
        // Unreadable text has already returned, so only a typed date or date-time can be invalid
        // here; it prints empty.
        if (!dt.isValid())
            return {};
        return f == Format::Date ? formatData(dt.date())
                                 : formatData(dt.date()) + QLatin1Char(' ') + dt.time().toString(QStringLiteral("hh:mm"));
    }
    }
    return v.toString();
}

// Each early return is a shortcut that must match what formatValue gives for the same cell. Pairs
// of kind and format without a shortcut break out of the switch to the general call at the end, so
// a new format works before it has a shortcut.
QString formatCell(const db::RowBlock &rows, int row, int column, Format f, int decimals)
{
    using Kind = db::RowBlock::Kind;
    switch (rows.kind(row, column)) {
    case Kind::Null: return {};
    case Kind::Text: {
        const QStringView text = rows.text(row, column);
        QString out;
        if (f == Format::Text)
            return text.toString();
        if (f == Format::Date && storedDateText(text, &out))
            return out;
        break;
    }
    case Kind::Integer:
        if (f == Format::Text || f == Format::Integer)
            return QString::number(rows.integer(row, column));
        break;
    case Kind::Real:
        if (f == Format::Text)
            return formatNumber(rows.real(row, column));
        break;
    case Kind::Other: break;
    }
    return formatValue(rows.value(row, column), f, decimals);
}

// ---------------------------------------------------------------- bands

namespace {
// A new element of that kind and place at the end of the band's list.
Element &addElement(std::vector<Element> &elements, Element::Kind kind, const QRectF &r)
{
    // The reference points into the band's vector, and adding another element may move the
    // storage. Chain the setters at once; do not keep the reference while the band is still being
    // filled.
    Element &e = elements.emplace_back();
    e.kind = kind;
    e.rect = r;
    return e;
}
} // namespace

Element &Band::label(const QRectF &r, const QString &text)
{
    Element &e = addElement(elements, Element::Label, r);
    e.text = text;
    return e;
}

Element &Band::field(const QRectF &r, const QString &field, Format f)
{
    Element &e = addElement(elements, Element::Field, r);
    e.text = field;
    e.format = f;
    // Numeric formats start right-aligned so that amounts line up; a setter chained afterwards can
    // still change it.
    if (f == Format::Money || f == Format::Number || f == Format::Integer)
        e.align = Qt::AlignRight | Qt::AlignVCenter;
    return e;
}

Element &Band::money(const QRectF &r, const QString &f)
{
    return field(r, f, Format::Money);
}

Element &Band::money(const QRectF &r, std::function<double(const Context &)> value)
{
    // This makes an Expr element whose function returns text already formatted, so changing the
    // element's format or decimals does not alter that text.
    return expr(r, [value = std::move(value)](const Context &c) { return formatValor(value(c)); }).right();
}

Element &Band::date(const QRectF &r, const QString &f)
{
    return field(r, f, Format::Date);
}

Element &Band::expr(const QRectF &r, std::function<QString(const Context &)> text)
{
    Element &e = addElement(elements, Element::Expr, r);
    e.expr = std::move(text);
    return e;
}

Element &Band::image(const QRectF &r, const QString &file)
{
    Element &e = addElement(elements, Element::Image, r);
    e.text = file;
    return e;
}

Element &Band::image(const QRectF &r, std::function<QString(const Context &)> file)
{
    Element &e = addElement(elements, Element::Image, r);
    e.expr = std::move(file);
    return e;
}

Element &Band::line(double x1, double y1, double x2, double y2, double penMm)
{
    // The two ends are kept as the rectangle's corners, so a horizontal rule has zero height and a
    // line drawn leftwards a negative width. Normalising or testing the rectangle for emptiness
    // would lose such lines.
    Element &e = addElement(elements, Element::Line, QRectF(QPointF(x1, y1), QPointF(x2, y2)));
    e.pen = penMm;
    return e;
}

Element &Band::hline(double y, double x1, double x2, double penMm)
{
    // With x2 left out, the width known now is stored as the end and toEdge marks it as meaning
    // the edge. On A4 portrait with 10 mm margins, hline(13.5) runs from 0 to 190.
    Element &e = line(x1, y, x2 < 0 ? widthHint_ : x2, y, penMm);
    e.toEdge = x2 < 0;
    return e;
}

Element &Band::box(const QRectF &r, double penMm, const QColor &fill)
{
    Element &e = addElement(elements, Element::Box, r);
    e.pen = penMm;
    e.fill = fill;
    return e;
}

Band &Band::child(double h)
{
    // A second call returns the same child with the new height and its elements kept; it does not
    // add another band. For a further strip, call child() on the child.
    if (!child_)
        child_ = std::make_unique<Band>();
    child_->height = h;
    child_->enabled = true;
    child_->widthHint_ = widthHint_;
    return *child_;
}

Element *Band::find(const QString &name)
{
    // When several elements share a name only the first is found. The pointer is subject to the
    // same moves as the references the element calls return.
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
    // Children are held by pointer, so a SubDetail reference stays good when more are added,
    // unlike a reference to an Element.
    children_.push_back(std::move(sd));
    return *children_.back();
}

void SubDetail::addSum(const QString &name, const QString &field, Reset reset, int groupLevel)
{
    addSum(name, [field](const Row &r) { return db::money4(r.value(field)); }, reset, groupLevel);
}

void SubDetail::addSum(const QString &name, std::function<Money4(const Row &)> value, Reset reset, int groupLevel)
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
    // QPageSize gives the portrait size, so A4 is 210 x 297 and turns into 297 x 210 for
    // landscape.
    return orientation_ == QPageLayout::Landscape ? s.transposed() : s;
}

double Report::contentWidth() const
{
    return paperSize().width() - ml_ - mr_;
}

void Report::setColumns(int count, double spacing, ColumnOrder order, double width)
{
    // At least one column is kept, since columnWidth() divides by this count.
    columns_ = count < 1 ? 1 : count;
    colSpacing_ = spacing;
    colOrder_ = order;
    colWidth_ = width;
}

double Report::columnWidth() const
{
    if (colWidth_ > 0)
        return colWidth_;
    // The gaps lie only between columns: two columns 1 mm apart on 210 mm of content are (210 - 1)
    // / 2 = 104.5 mm each.
    return (contentWidth() - (columns_ - 1) * colSpacing_) / columns_;
}

// Asking for a band again returns the same one with its elements kept, and refreshes its height
// and width; lines already added keep the end they were given.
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
    // With several columns a sub-detail measures its rules against one column, so setColumns() has
    // to come before this call.
    sd->widthHint_ = columns_ > 1 ? columnWidth() : contentWidth();
    subDetails_.push_back(std::move(sd));
    return *subDetails_.back();
}

void Report::addSum(const QString &name, const QString &field, Reset reset, int groupLevel)
{
    addSum(name, [field](const Row &r) { return db::money4(r.value(field)); }, reset, groupLevel);
}

void Report::addSum(const QString &name, std::function<Money4(const Row &)> value, Reset reset, int groupLevel)
{
    sums_.push_back({name, std::move(value), reset, groupLevel});
}

void Report::setSource(Dataset &ds)
{
    source_ = std::make_shared<DatasetSource>(ds);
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

// Defined here because destroying the unique_ptr needs the full Engine type, which the header only
// declares.
LayoutRun::~LayoutRun() = default;

bool LayoutRun::step(int rows)
{
    if (!begun_) {
        // Set before begin() so that a start that throws is not run a second time by a later step.
        begun_ = true;
        e_->begin();
    }
    const bool done = e_->step(rows);
    // Pages completed by this step are packed before the caller looks at them, which keeps memory
    // down during a long run.
    e_->packReady();
    return done;
}

bool LayoutRun::finished() const { return begun_ && e_->finished(); }
int LayoutRun::rowsDone() const { return e_->rowsDone(); }
int LayoutRun::rowCount() const { return e_->rowCount(); }
// Until the first step has begun the run, the answer is zero without asking the engine.
int LayoutRun::pagesReady() const { return begun_ ? e_->pagesReady() : 0; }
const Document &LayoutRun::document() const { return e_->document(); }
Document LayoutRun::take() { return e_->take(); }

void Report::setProgress(Progress progress, std::function<bool()> stop)
{
    progress_ = std::move(progress);
    // Both callbacks are replaced together: passing only a progress function clears an earlier
    // stop question.
    stop_ = std::move(stop);
}

bool Report::exportPdf(const QString &path, QString *error)
{
    return ReportOutput(*this).exportPdf(path, error);
}

void Report::preview(QWidget *parent, bool maximised)
{
    ReportOutput(*this).preview(parent, maximised);
}

bool Report::print(QWidget *parent, bool askPrinter)
{
    return ReportOutput(*this).print(parent, askPrinter);
}

// ---------------------------------------------------------------- standard footer

Band &addStandardFooter(Report &r, double height, const FooterCaptions &captions)
{
    // This is the report's own page footer, so calling the function twice would add every element
    // twice.
    Band &f = r.pageFooter(height);
    const double w = r.contentWidth();
    f.hline(0.8, 0, w, 0.2);
    // The three texts on this row overlap: with w = 190 they span 0-76, 38-152 and 114-190. Left,
    // centre and right alignment keep short texts apart, but a long footer text can run into its
    // neighbours.
    f.expr({0, 1.5, w * 0.4, 3.6}, [](const Context &c) {
        return QCoreApplication::translate("rz::report::Footer", "Data :") + QLatin1Char(' ') +
               c.printMoment().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    }).size(7).named(QStringLiteral("rodape_data"));
    // The session text is read each time the footer prints, not when it is declared.
    f.expr({w * 0.2, 1.5, w * 0.6, 3.6}, [](const Context &) { return session::TextoRodape; })
        .size(7).center().named(QStringLiteral("rodape_texto"));
    // Copied because the function outlives this call, while captions may be a temporary, as the
    // default argument is.
    const QString page = captions.page;
    f.expr({w * 0.6, 1.5, w * 0.4, 3.6}, [page](const Context &c) {
        // The caption is trimmed because one space is added below: "Paginación : " on page 3 gives
        // "Paginación : 3". The company caption is not trimmed and must bring its own space.
        const QString caption = page.isEmpty() ? QCoreApplication::translate("rz::report::Footer", "Página :") : page.trimmed();
        return caption + QLatin1Char(' ') + QString::number(c.page());
    }).size(7).right().named(QStringLiteral("rodape_pagina"));
    const QString company = captions.company;
    f.expr({0, 5.0, w * 0.7, 3.6}, [company](const Context &) {
        // The cut to 40 comes first, then trailing blanks go, so a name cut just after a space
        // does not end in one.
        QString name = session::EmpNomSessao.left(40);
        while (name.endsWith(QLatin1Char(' ')))
            name.chop(1);
        return (company.isEmpty() ? QCoreApplication::translate("rz::report::Footer", "Empresa : ") : company) + name;
    }).size(7).named(QStringLiteral("rodape_empresa"));
    return f;
}

} // namespace rz::report
