#include "member_statement_forms.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QDateTime>
#include <QHash>

#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"
#include "platform/core/session.h"
#include "platform/report/letterhead.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"

namespace rz::members::accounts {

using namespace rz::report;

namespace {

const QString kTitle = QStringLiteral("Extracto de C/Corrente (Sócios)");

// A statement's rows kept flat, one block of values a row after another: every member's statement
// makes hundreds of thousands of rows, and freed as one block they go at once when the preview
// closes (a list of rows each of its own would hold the screen for a second). Fields are found by
// name as the report asks for them, in any case.
class StatementRows : public RowSource {
public:
    int rowCount() const override { return fields_.isEmpty() ? 0 : int(values_.size() / fields_.size()); }
    QVariant value(int row, const QString &field) const override
    {
        const int c = column(field);
        if (c < 0 || row < 0 || row >= rowCount())
            return {};
        return values_.at(qsizetype(row) * fields_.size() + c);
    }
    // Lets go of up to `n` rows from the end; false once none is left.
    bool dropSome(qsizetype n)
    {
        const qsizetype rows = rowCount();
        values_.resize((rows - std::min(n, rows)) * fields_.size());
        return !values_.isEmpty();
    }
    void add(const QVariantMap &m)
    {
        for (auto it = m.constBegin(); it != m.constEnd(); ++it)
            if (column(it.key()) < 0)
                widen(it.key());
        const qsizetype base = values_.size();
        values_.resize(base + fields_.size());
        for (auto it = m.constBegin(); it != m.constEnd(); ++it)
            values_[base + column(it.key())] = it.value();
    }

private:
    int column(const QString &field) const
    {
        auto it = index_.constFind(field);
        if (it != index_.constEnd())
            return *it;
        return index_.value(field.toUpper(), -1);
    }
    // A field first seen: a new column, empty in the rows before (the rows of one statement
    // share their fields, so this comes with the first row).
    void widen(const QString &field)
    {
        const qsizetype rows = rowCount(), width = fields_.size();
        fields_ << field;
        index_.insert(field, int(width));
        index_.insert(field.toUpper(), int(width));
        if (rows == 0)
            return;
        QVector<QVariant> wider(rows * (width + 1));
        for (qsizetype r = 0; r < rows; ++r)
            for (qsizetype c = 0; c < width; ++c)
                wider[r * (width + 1) + c] = std::move(values_[r * width + c]);
        values_ = std::move(wider);
    }
    QStringList fields_;
    QHash<QString, int> index_;
    QVector<QVariant> values_;
};

// The rows as the form's source, each map let go once copied in and the stop question asked as it
// goes: a long run's rows are taken over and freed a few at a time while the screen keeps its
// turns (at once, the copy and the freeing of every map would hold the screen for seconds). On a
// stop the maps not taken are let go the same way before Stopped is thrown.
std::shared_ptr<RowSource> sourceOf(QVector<QVariantMap> &&rows, const StopAsked &stop)
{
    auto src = std::make_shared<StatementRows>();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        src->add(rows[i]);
        rows[i] = QVariantMap();
        if (stopAsked(stop)) {
            for (qsizetype j = i + 1; j < rows.size(); ++j) {
                rows[j] = QVariantMap();
                (void)stopAsked(stop);   // the screen's turn
            }
            throw Stopped{};
        }
    }
    return src;
}

QString companyName()
{
    return session::EmpNomSessao.isEmpty() ? session::NomeEmpresa : session::EmpNomSessao;
}

// Letterhead, company name, title and the windows of the selection.
void pageHeader(Report &r, const StatementSelection &sel, bool issueDates)
{
    Band &ph = r.pageHeader(50);
    LetterheadPlacement place;
    place.logo = {0, 0, 35, 20};
    place.lines = {40, 0};
    place.lineWidth = 150;
    place.lineHeight = 3.8;
    place.defaultStyle.size = 8;
    addLetterhead(r, ph, place);
    ph.label({0, 31, 190, 5}, companyName()).bold();
    ph.label({0, 36, 190, 7}, kTitle).size(12).bold().center();
    QString windows;
    if (issueDates)
        windows = QStringLiteral("C/ Emissão de : %1 a : %2     ").arg(formatData(sel.emiFirst), formatData(sel.emiLast));
    windows += QStringLiteral("C/ Vencimento de : %1 a : %2").arg(formatData(sel.vencFirst), formatData(sel.vencLast));
    ph.label({0, 43, 190, 5}, windows).center();
    ph.hline(49);
}

// The member's particulars at the top of his statement, with the column captions.
Band &memberHeader(Group &g, const QStringList &captions)
{
    Band &h = g.header(31);
    h.label({0, 1, 22, 5}, QStringLiteral("Sócio Nº : "));
    h.field({22, 1, 20, 5}, QStringLiteral("CODIGO"), Format::Integer).bold().alignment(Qt::AlignLeft | Qt::AlignVCenter);
    h.field({45, 1, 145, 5}, QStringLiteral("NOMESOCIO")).bold();
    h.label({0, 6, 22, 5}, QStringLiteral("Morada : "));
    h.field({22, 6, 168, 5}, QStringLiteral("MORADA"));
    h.field({22, 11, 168, 5}, QStringLiteral("MORADA1"));
    h.expr({22, 16, 168, 5}, [](const Context &c) {
        return (c.value(QStringLiteral("CODPOSTAL")).toString().trimmed() + QStringLiteral(" ") +
                c.value(QStringLiteral("LOCALIDADE")).toString().trimmed()).trimmed();
    });
    h.label({0, 21, 22, 5}, QStringLiteral("Telem. : "));
    h.field({22, 21, 50, 5}, QStringLiteral("TELEMOVEL"));
    h.label({75, 21, 15, 5}, QStringLiteral("Email : "));
    h.field({90, 21, 100, 5}, QStringLiteral("EMAIL"));
    const double x[] = {0, 57, 79, 100, 113, 139, 165};
    const double w[] = {55, 21, 21, 12, 25, 25, 25};
    for (int i = 0; i < captions.size(); ++i) {
        Element &e = h.label({x[i], 26, w[i], 5}, captions[i]).bold().size(8);
        if (i >= 3)
            e.right();
    }
    h.hline(30.8);
    return h;
}

Band &lineBand(Report &r, const char *value1, const char *value2, const char *value3)
{
    Band &d = r.detail(4.5);
    d.field({0, 0, 55, 4.5}, QStringLiteral("OBSERV")).size(8);
    d.date({57, 0, 21, 4.5}, QStringLiteral("DATEMI")).size(8);
    d.date({79, 0, 21, 4.5}, QStringLiteral("DATVENC")).size(8);
    d.field({100, 0, 12, 4.5}, QStringLiteral("DIAS"), Format::Integer).size(8);
    d.money({113, 0, 25, 4.5}, QString::fromLatin1(value1)).size(8).named(QStringLiteral("v1"));
    d.money({139, 0, 25, 4.5}, QString::fromLatin1(value2)).size(8).named(QStringLiteral("v2"));
    d.money({165, 0, 25, 4.5}, QString::fromLatin1(value3)).size(8).named(QStringLiteral("v3"));
    return d;
}

std::unique_ptr<Report> newForm()
{
    auto r = std::make_unique<Report>(kTitle);
    r->setPaper(QPageSize::A4, QPageLayout::Portrait);
    r->setMargins(10, 10, 10, 10);
    return r;
}

} // namespace

std::unique_ptr<Report> documentStatementForm(QVector<QVariantMap> rows, const StatementSelection &sel, const StopAsked &stop)
{
    auto r = newForm();
    r->setSource(sourceOf(std::move(rows), stop));
    pageHeader(*r, sel, true);
    Group &g = r->addGroup(QStringLiteral("CODIGO"));
    g.newPage = true;
    memberHeader(g, {QStringLiteral("Documento"), QStringLiteral("Data Emis."), QStringLiteral("Data Venc."), QStringLiteral("Dias"),
                     QStringLiteral("Valor Docum."), QStringLiteral("Saldo Docum."), QStringLiteral("Saldo C/C")});
    lineBand(*r, "VALDOC", "SVALAPAGAR", "SALDOCC");

    if (sel.history) {
        SubDetail &sd = r->addSubDetail([](const Row &m) {
            return RowsSource::fromMaps(statementPaymentLines(db::club(), m.value(QStringLiteral("SOCIONRO")),
                                                              m.value(QStringLiteral("TIPDOC")), m.value(QStringLiteral("DOCNRO"))));
        });
        Band &sh = sd.header(4.5);
        sh.label({10, 0, 60, 4.5}, QStringLiteral("Documento de Liquidação")).italic().size(7.5);
        sh.label({79, 0, 21, 4.5}, QStringLiteral("Data Liquid.")).italic().size(7.5);
        sh.label({100, 0, 25, 4.5}, QStringLiteral("Recibo Nº")).italic().right().size(7.5);
        sh.label({139, 0, 25, 4.5}, QStringLiteral("Valor")).italic().right().size(7.5);
        Band &sl = sd.detail(4);
        sl.field({10, 0, 30, 4}, QStringLiteral("CNTDESCRI")).size(7.5);
        sl.field({42, 0, 35, 4}, QStringLiteral("DOCLIQ")).size(7.5);
        sl.date({79, 0, 21, 4}, QStringLiteral("DATPAG")).size(7.5);
        sl.field({100, 0, 25, 4}, QStringLiteral("RECIBONRO"), Format::Integer).size(7.5);
        sl.money({139, 0, 25, 4}, QStringLiteral("VALPAG")).size(7.5);
    }

    // The member's ageing balances at the foot of his last page.
    Band &f = g.footer(17);
    f.alignBottom = true;
    f.hline(0.5);
    struct Cell {
        const char *caption, *field;
    };
    const Cell top[] = {{"No Prazo", "DEB0"}, {"0 a 30", "DEB30"}, {"30 a 60", "DEB3060"}, {"60 a 90", "DEB6090"},
                        {"90 a 120", "DEB90120"}, {"120 a 180", "DEB120180"}, {"a (+) de 180 ", "DEB180"}};
    for (int i = 0; i < 7; ++i) {
        const double x = i * 27.1;
        f.label({x, 1.5, 26, 4.5}, QString::fromUtf8(top[i].caption)).size(7.5).right();
        f.money({x, 6, 26, 4.5}, QString::fromLatin1(top[i].field)).size(8);
    }
    const Cell bottom[] = {{"Total", "TOTAL"}, {"Chq.Pré-Dat.", "PREDAT"}, {"Resp. Total", "RESPTOTAL"}};
    for (int i = 0; i < 3; ++i) {
        const double x = i * 63.3;
        f.label({x, 11.5, 35, 4.5}, QString::fromUtf8(bottom[i].caption)).size(7.5).bold().right();
        f.money({x + 36, 11.5, 26, 4.5}, QString::fromLatin1(bottom[i].field)).size(8).bold();
    }
    addStandardFooter(*r);
    return r;
}

std::unique_ptr<Report> accountingStatementForm(QVector<QVariantMap> rows, const StatementSelection &sel, bool memberFile,
                                                const StopAsked &stop)
{
    // The balance brought forward prints as the member's first line.
    QVector<QVariantMap> lines;
    lines.reserve(rows.size() + 16);
    int last = -1;
    for (QVariantMap &row : rows) {
        if (stopAsked(stop))
            throw Stopped{};
        const int socio = row.value(QStringLiteral("CODIGO")).toInt();
        if (socio != last) {
            QVariantMap a = row;
            for (const char *f : {"DATEMI", "DATVENC", "DIAS", "VALDEB", "VALCRE", "DOCNRO"})
                a.insert(QString::fromLatin1(f), QVariant());
            a.insert(QStringLiteral("OBSERV"), QStringLiteral("Saldo anterior ...."));
            a.insert(QStringLiteral("TIPO"), QStringLiteral("A"));
            a.insert(QStringLiteral("SALDOCC"), row.value(QStringLiteral("SALDOANT")));
            lines.append(a);
            last = socio;
        }
        lines.append(std::move(row));
    }
    rows = {};

    auto r = newForm();
    r->setSource(sourceOf(std::move(lines), stop));
    pageHeader(*r, sel, !memberFile);
    Group &g = r->addGroup(QStringLiteral("CODIGO"));
    g.newPage = true;
    g.reprintHeader = true;
    memberHeader(g, {QStringLiteral("Documento"), QStringLiteral("Data Emis."), QStringLiteral("Data Venc."), QStringLiteral("Dias"),
                     QStringLiteral("Débito"), QStringLiteral("Crédito"), QStringLiteral("Saldo C/C")});
    Band &d = lineBand(*r, "VALDEB", "VALCRE", "SALDOCC");
    d.find(QStringLiteral("v1"))->blankZero();
    d.find(QStringLiteral("v2"))->blankZero();
    d.onBeforePrint([](Context &c) {
        if (c.value(QStringLiteral("TIPO")).toString() == QLatin1String("A"))
            c.element(QStringLiteral("v3")).bold();
    });

    Band &f = g.footer(7);
    f.alignBottom = true;
    f.hline(0.5);
    f.label({0, 1.5, 100, 5}, QStringLiteral("Total ....  ")).bold();
    f.money({113, 1.5, 25, 5}, QStringLiteral("TOTDEB")).bold().size(8);
    f.money({139, 1.5, 25, 5}, QStringLiteral("TOTCRE")).bold().size(8);
    f.money({165, 1.5, 25, 5}, [](const Context &c) {
         return (db::money4(c.value(QStringLiteral("TOTDEB"))) - db::money4(c.value(QStringLiteral("TOTCRE")))).rounded(Rounding::cents()).toDouble();
     }).bold().size(8);
    addStandardFooter(*r);
    return r;
}

// A long statement's rows are let go a piece at each turn of the event loop once the preview
// has closed, so that the screen is back at once (freed together they would hold it a second or more).
void letGoInPieces(std::shared_ptr<StatementRows> rows)
{
    if (!rows || !rows->dropSome(20000))
        return;
    QTimer::singleShot(0, qApp, [rows] { letGoInPieces(rows); });
}

void previewStatement(Report &r, QWidget *parent)
{
    const auto rows = std::dynamic_pointer_cast<StatementRows>(r.source());
    if (statementPreviewAnswer)
        statementPreviewAnswer(r);
    else
        r.preview(parent);
    letGoInPieces(rows);
}

void printMemberFileStatement(QWidget *parent, int socio, const QDate &from, const QDate &to)
{
    StatementSelection sel;
    sel.socioFrom = sel.socioTo = socio;
    sel.vencFirst = from;
    sel.vencLast = to;
    QVector<QVariantMap> rows;
    try {
        rows = accountingStatementRows(db::club(), sel, QDate::currentDate(), true);
    } catch (const db::DbError &e) {
        ui::Messages::error(parent, e.message);
        return;
    }
    auto r = accountingStatementForm(rows, sel, true);
    previewStatement(*r, parent);
}

} // namespace rz::members::accounts
