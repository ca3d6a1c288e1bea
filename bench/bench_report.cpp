// Lays out and writes to PDF a listing of 20,000 members in groups of 40 (about 1,000 pages)
// and prints the time taken and the peak memory. Usage: rz_bench_report [output.pdf] [--preview]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrintPreviewWidget>
#include <QTextStream>
#include <sys/resource.h>

#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/report/pdf.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"

using namespace rz;
using namespace rz::report;

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 && !QByteArray(argv[1]).startsWith("--") ? QString::fromLocal8Bit(argv[1]) : QDir::temp().filePath(QStringLiteral("rz_bench_report.pdf"));
    session::EmpNomSessao = QStringLiteral("Clube Recreativo de Velmorad");
    session::TextoRodape = QStringLiteral("Velmorad - Gestão de Clubes");

    auto src = std::make_shared<RowsSource>();
    src->setFields({QStringLiteral("CATEGORIA"), QStringLiteral("CODIGO"), QStringLiteral("NOMESOCIO"), QStringLiteral("MORADA"),
                    QStringLiteral("CODPOSTAL"), QStringLiteral("LOCALIDADE"), QStringLiteral("DATA_ADMISSAO"), QStringLiteral("QUOTA")});
    const QStringList towns{QStringLiteral("Lisboa"), QStringLiteral("Porto"), QStringLiteral("Braga"), QStringLiteral("Évora"),
                            QStringLiteral("Faro"), QStringLiteral("Coimbra")};
    for (int i = 1; i <= 20000; ++i) {
        src->addRow({QStringLiteral("Categoria %1").arg((i - 1) / 40 + 1, 3, 10, QLatin1Char('0')), i,
                     QStringLiteral("Sócio Número %1 da Silva Fernandes").arg(i),
                     QStringLiteral("Rua das Flores, %1 - %2º Esq.").arg(i % 300 + 1).arg(i % 9 + 1),
                     QStringLiteral("%1-%2").arg(1000 + i % 8999).arg(i % 999, 3, 10, QLatin1Char('0')), towns[i % towns.size()],
                     QDate(1980, 1, 1).addDays(i), 12.5 + (i % 7) * 1.115});
    }

    QElapsedTimer total;
    total.start();
    Report r(QStringLiteral("Listagem de Sócios por Categoria"));
    r.setPaper(QPageSize::A4, QPageLayout::Landscape);
    r.setMargins(10, 10, 10, 8);
    r.setSource(src);
    const double w = r.contentWidth();
    Band &ph = r.pageHeader(16);
    ph.label({0, 0, w, 7}, r.title()).size(13).bold().center();
    ph.label({0, 9, 20, 5}, QStringLiteral("Nº")).bold().right();
    ph.label({24, 9, 90, 5}, QStringLiteral("Nome")).bold();
    ph.label({116, 9, 90, 5}, QStringLiteral("Morada")).bold();
    ph.label({210, 9, 25, 5}, QStringLiteral("Admissão")).bold();
    ph.label({240, 9, 37, 5}, QStringLiteral("Quota")).bold().right();
    ph.hline(15);
    Group &g = r.addGroup(QStringLiteral("CATEGORIA"));
    Band &gh = g.header(8);
    gh.box({0, 1, w, 6}, 0, QColor(230, 230, 230));
    gh.field({2, 1, 150, 6}, QStringLiteral("CATEGORIA")).bold();
    Band &gf = g.footer(8);
    gf.hline(0.5, 200, w);
    gf.label({150, 1.5, 80, 5}, QStringLiteral("Total da categoria")).bold().right();
    gf.money({240, 1.5, 37, 5}, [](const Context &c) { return c.sum(QStringLiteral("TOTCAT")); }).bold();
    Band &d = r.detail(7.8);
    d.field({0, 0.5, 20, 3.3}, QStringLiteral("CODIGO"), Format::Integer);
    d.field({24, 0.5, 90, 3.3}, QStringLiteral("NOMESOCIO"));
    d.field({116, 0.5, 90, 3.3}, QStringLiteral("MORADA"));
    d.expr({116, 3.8, 90, 3.3}, [](const Context &c) {
        return c.value(QStringLiteral("CODPOSTAL")).toString() + QLatin1Char(' ') + c.value(QStringLiteral("LOCALIDADE")).toString();
    });
    d.date({210, 0.5, 25, 3.3}, QStringLiteral("DATA_ADMISSAO"));
    d.money({240, 0.5, 37, 3.3}, QStringLiteral("QUOTA"));
    r.addSum(QStringLiteral("TOTCAT"), QStringLiteral("QUOTA"), Reset::Group, 0);
    r.addSum(QStringLiteral("TOTAL"), QStringLiteral("QUOTA"));
    Band &s = r.summary(10);
    s.label({150, 2, 80, 5}, QStringLiteral("Total geral")).bold().right();
    s.money({240, 2, 37, 5}, [](const Context &c) { return c.sum(QStringLiteral("TOTAL")); }).bold();
    addStandardFooter(r);

    QElapsedTimer t;
    t.start();
    const Document doc = r.layout();
    const qint64 layoutMs = t.elapsed();
    t.restart();
    QString error;
    if (!writePdf(doc, out, &error)) {
        QTextStream(stderr) << error << '\n';
        return 1;
    }
    const qint64 pdfMs = t.elapsed();
    const qint64 totalMs = total.elapsed();

    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    const double peakMb = ru.ru_maxrss / 1024.0;
    QTextStream o(stdout);
    o << "rows: " << src->rowCount() << ", pages: " << doc.pageCount() << ", file: " << out << " ("
      << QFileInfo(out).size() / 1024 << " KiB)\n";
    o << "layout: " << layoutMs << " ms, pdf: " << pdfMs << " ms, total: " << totalMs << " ms (limit 5000)\n";
    o << "peak memory: " << QString::number(peakMb, 'f', 1) << " MB (limit 300)\n";
    // With "--preview": also time the preview window over the same pages.
    if (app.arguments().contains(QStringLiteral("--preview"))) {
        t.restart();
        PreviewDialog dlg(doc);
        dlg.show();
        while (dlg.view()->pageCount() < doc.pageCount())
            QCoreApplication::processEvents();
        getrusage(RUSAGE_SELF, &ru);
        o << "preview: " << t.elapsed() << " ms for " << dlg.view()->pageCount() << " pages, peak memory "
          << QString::number(ru.ru_maxrss / 1024.0, 'f', 1) << " MB\n";
    }

    return totalMs < 5000 && peakMb < 300 ? 0 : 2;
}
