#pragma once
// What the report layer's tests share: a listing of members in categories, a report declared with
// sections, the difference of two laid-out documents, where a text sits on a page, and a program run
// for its output.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/report/columns.h"
#include "platform/core/spool.h"
#include "platform/report/page_view.h"
#include "platform/report/pdf.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "tests/support/locales.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::report;

namespace report_fixture {

// Members in three categories; VALOR 1.115 each so that the sums need the decimal rounding.
inline std::shared_ptr<RowsSource> members(int count)
{
    auto src = std::make_shared<RowsSource>();
    src->setFields({QStringLiteral("CATEGORIA"), QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("VALOR")});
    for (int i = 1; i <= count; ++i) {
        const QString cat = i <= count / 3 ? QStringLiteral("Efectivo") : i <= 2 * count / 3 ? QStringLiteral("Honorário")
                                                                                             : QStringLiteral("Juvenil");
        src->addRow({cat, i, QStringLiteral("Sócio %1").arg(i), 1.115});
    }
    return src;
}

// A listing by category: header, column header, group header/footer with its total, detail, summary.
inline void declareListing(Report &r, int rows)
{
    r.setSource(members(rows));
    Band &ph = r.pageHeader(10);
    ph.label({0, 0, 190, 6}, QStringLiteral("Listagem de Sócios")).size(12).bold().center();
    Band &ch = r.columnHeader(6);
    ch.label({0, 0, 20, 5}, QStringLiteral("Nº")).bold();
    ch.label({22, 0, 100, 5}, QStringLiteral("Nome")).bold();
    Group &g = r.addGroup(QStringLiteral("CATEGORIA"));
    g.header(7).expr({0, 1, 120, 5}, [](const Context &c) { return QStringLiteral("Categoria: ") + c.value("CATEGORIA").toString(); });
    g.footer(7).expr({0, 1, 120, 5}, [](const Context &c) {
        return QStringLiteral("Total ") + c.value("CATEGORIA").toString() + QStringLiteral(": ") + formatValor(c.sum("TOTCAT"));
    });
    Band &d = r.detail(5);
    d.field({0, 0, 20, 5}, QStringLiteral("CODIGO"), Format::Integer);
    d.field({22, 0, 100, 5}, QStringLiteral("NOME"));
    d.money({150, 0, 40, 5}, QStringLiteral("VALOR"));
    r.addSum(QStringLiteral("TOTCAT"), QStringLiteral("VALOR"), Reset::Group, 0);
    r.addSum(QStringLiteral("TOTAL"), QStringLiteral("VALOR"));
    r.summary(8).expr({0, 2, 120, 5}, [](const Context &c) { return QStringLiteral("Total geral: ") + formatValor(c.sum("TOTAL")); });
    addStandardFooter(r);
}

// Two layouts item for item: where, what, how (empty when alike, else the first difference).
inline QString differenceOf(const Document &a, const Document &b)
{
    if (a.pageCount() != b.pageCount())
        return QStringLiteral("%1 pages against %2").arg(a.pageCount()).arg(b.pageCount());
    if (a.styles.size() != b.styles.size())
        return QStringLiteral("styles");
    for (int p = 0; p < a.pageCount(); ++p) {
        const QVector<PageItem> x = a.itemsOf(p), y = b.itemsOf(p);
        if (a.pages.at(p).number != b.pages.at(p).number || x.size() != y.size())
            return QStringLiteral("page %1").arg(p + 1);
        for (int i = 0; i < x.size(); ++i) {
            const PageItem &u = x.at(i), &v = y.at(i);
            if (u.kind != v.kind || u.rect != v.rect || u.text != v.text || u.marked != v.marked || u.style != v.style || u.align != v.align ||
                u.wrap != v.wrap || u.image != v.image || u.pen != v.pen || u.color != v.color || u.fill != v.fill)
                return QStringLiteral("page %1 item %2: %3 / %4").arg(p + 1).arg(i).arg(u.text, v.text);
        }
    }
    return {};
}

// A listing by category, each category on pages of its own numbered from 1, "Página n de N".
inline void declareSections(Report &r, int rows)
{
    declareListing(r, rows);
    r.group(0).newPage = true;
    r.group(0).restartPageNumbers = true;
    r.group(0).reprintHeader = true;
    r.pageHeader(10).expr({150, 0, 40, 5}, [](const Context &c) {
        return QStringLiteral("Página %1 de %2").arg(c.physicalPage()).arg(c.pageCountText());
    }).named(QStringLiteral("of"));
}

inline QRectF rectOf(const Document &doc, int page, const QString &text)
{
    const auto found = doc.findText(page, text);
    return found.isEmpty() ? QRectF() : found.first().rect;
}

// Whether the view shows page `page` printed: its paper, as painted now, holds more than white.
inline bool pageShown(PageView *view, int page)
{
    const QImage shown = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect paper = view->pageRect(page).adjusted(2, 2, -2, -2).intersected(shown.rect());
    for (int y = paper.top(); y <= paper.bottom(); ++y)
        for (int x = paper.left(); x <= paper.right(); ++x)
            if (shown.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

inline QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Each case starts from a fresh session: the club's name and footer as printed, Portuguese.
inline void startTest()
{
    session::reset();
    session::EmpNomSessao = QStringLiteral("Clube Recreativo e Cultural de Velmorad do Norte e Arredores");
    session::TextoRodape = QStringLiteral("Processado por computador");
    i18n::setLanguage(0);
}

} // namespace report_fixture
