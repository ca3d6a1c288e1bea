// Grids as a user sees them: every screen the menu opens, the lookups and the users program,
// over a few rows with long names and long localities. Every visible column of every grid has a
// caption (not a raw column name of its query) and is as wide as its caption and its values.
// RZ_GRID_PNG_DIR=<folder> also saves a picture of each screen there.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QSet>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QToolButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <memory>

#include "commercial/sales/screens/documents/sales_commands.h"
#include "commercial/sales/screens/notes/note_commands.h"
#include "commercial/sales/screens/notices/notice_commands.h"
#include "commercial/sales/screens/saft/saft_commands.h"
#include "commercial/tables/screens/commands.h"
#include "common/tables/screens/reference_table_screen.h"
#include "members/accounts/rules/documents/documents.h"
#include "members/accounts/screens/commands.h"
#include "members/records/screens/commands.h"
#include "members/records/screens/events/mandates.h"
#include "members/records/screens/file/member_file.h"
#include "members/records/screens/file/member_lookup.h"
#include "members/tables/screens/commands.h"
#include "members/tables/screens/table_forms.h"
#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/ui/button_keys.h"
#include "shell/rules/form_codes.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/grids.h"
#include "platform/ui/screen.h"
#include "shell/rules/catalogue.h"
#include "shell/rules/data_modules.h"
#include "shell/rules/menu_entries.h"
#include "shell/rules/rights.h"
#include "shell/screens/command_registry.h"
#include "tests/screen_grids/key_faults.h"
#include "tests/screen_grids/screen_club.h"
#include "tests/support/club_sql.h"
#include "tests/support/keys.h"
#include "tests/support/screens.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tools/users/screens/grants_screen.h"
#include "tools/users/screens/users.h"
#include "treasury/accounts/screens/advices/advice_commands.h"
#include "treasury/accounts/screens/cheques_letters/cheque_letter_commands.h"
#include "treasury/accounts/screens/commands.h"
#include "treasury/accounts/screens/parameters/parameter_commands.h"
#include "treasury/accounts/screens/print_commands.h"
#include "treasury/accounts/screens/receipts/receipt_commands.h"
#include "treasury/accounts/screens/registers/register_commands.h"
#include "treasury/accounts/screens/reports/consultation_commands.h"
#include "treasury/accounts/screens/reports/report_commands.h"
#include "treasury/advances/screens/advance_commands.h"
#include "treasury/advances/screens/advance_print_commands.h"
#include "treasury/advances/screens/conciliation_commands.h"
#include "treasury/banks/screens/screens.h"

using namespace rz;

namespace {

using rz::test::LongName;
using rz::test::run;
using rz::test::settle;

// The column names of the query behind a grid's model, when it has one.
QStringList queryFields(const QAbstractItemModel *m)
{
    if (auto *dm = qobject_cast<const ui::DatasetModel *>(m))
        return dm->dataset() ? dm->dataset()->fieldNames() : QStringList();
    if (auto *qm = qobject_cast<const QSqlQueryModel *>(m)) {
        QStringList out;
        const QSqlRecord r = qm->record();
        for (int i = 0; i < r.count(); ++i)
            out << r.fieldName(i);
        return out;
    }
    return {};
}

int textWidth(const QFontMetrics &fm, const QString &text)
{
    int w = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

// The faults of one grid's columns, each naming the grid and the column.
QStringList gridFaults(QAbstractItemView *v, const QString &where)
{
    QStringList out;
    QHeaderView *h = ui::gridHeader(v);
    QAbstractItemModel *m = v->model();
    if (!h || !m || h->isHidden())
        return out;
    const QStringList fields = queryFields(m);
    static const QRegularExpression rawName(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    const int cap = ui::fitCap(v, ui::gridFit(v).maxChars);
    const int rows = std::min(m->rowCount(), ui::gridFit(v).sampleRows);
    for (int c = 0; c < m->columnCount(); ++c) {
        if (h->isSectionHidden(c))
            continue;
        const QString caption = m->headerData(c, Qt::Horizontal).toString().trimmed();
        const QString name = QStringLiteral("%1 %2 column %3 \"%4\"").arg(where, v->objectName()).arg(c).arg(caption);
        if (caption.isEmpty() && !m->headerData(c, Qt::Horizontal, Qt::DecorationRole).isValid())
            out << name + QStringLiteral(": no caption");
        if (rawName.match(caption).hasMatch() && fields.contains(caption, Qt::CaseInsensitive))
            out << name + QStringLiteral(": raw column name as caption");
        const int width = h->sectionSize(c);
        const int needCaption = textWidth(h->fontMetrics(), caption) + 6;
        if (width < needCaption)
            out << name + QStringLiteral(": %1 px, caption needs %2").arg(width).arg(needCaption);
        int widest = 0;
        QString widestText;
        for (int r = 0; r < rows; ++r) {
            const QString text = m->index(r, c).data(Qt::DisplayRole).toString();
            const int w = textWidth(v->fontMetrics(), text) + 4;
            if (w > widest) {
                widest = w;
                widestText = text;
            }
        }
        if (width < std::min(widest, cap))
            out << name + QStringLiteral(": %1 px, \"%2\" needs %3").arg(width).arg(widestText).arg(std::min(widest, cap));
    }
    // A column the user must scroll sideways to see (the amounts, most often, at the right).
    for (const QString &caption : test::columnsOutOfSight(v))
        out << QStringLiteral("%1 %2 column \"%3\": past the grid's right edge (%4 px wide)").arg(where, v->objectName(), caption).arg(v->viewport()->width());
    return out;
}

// Every grid of a window, the pages of its tabs included.
QStringList windowFaults(QWidget *w, const QString &where)
{
    QStringList out;
    auto checkVisible = [&] {
        for (QAbstractItemView *v : w->findChildren<QAbstractItemView *>())
            if ((qobject_cast<QTableView *>(v) || qobject_cast<QTreeView *>(v)) && v->isVisible())
                for (const QString &f : gridFaults(v, where))
                    if (!out.contains(f))
                        out << f;
    };
    checkVisible();
    for (QTabWidget *tabs : w->findChildren<QTabWidget *>()) {
        if (!tabs->isVisible())
            continue;
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabEnabled(i) || i == was)
                continue;
            tabs->setCurrentIndex(i);
            settle();
            checkVisible();
        }
        tabs->setCurrentIndex(was);
    }
    return out;
}

// A window must fit the free area of a 1366 x 768 office monitor with its frame and title, so
// that its buttons (Inserir, Terminar) can be reached; and its contents must fit its width: a
// screen taller than the monitor scrolls up and down, never sideways (prices and buttons out of
// sight).
QStringList sizeFaults(QWidget *w, const QString &where)
{
    QStringList out;
    const QSize room = QSize(1366, 768) - ui::Screen::windowChrome();
    if (w->width() > room.width() || w->height() > room.height())
        out << QStringLiteral("%1: %2 x %3 is larger than %4 x %5").arg(where).arg(w->width()).arg(w->height()).arg(room.width()).arg(room.height());
    // The buttons that end a screen (Inserir, Terminar) stay in sight: inside the window and never
    // in the scroll area of a screen taller than the monitor.
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
        static const QStringList ending = {QStringLiteral("BotInserir"), QStringLiteral("BitTerminar"), QStringLiteral("BotTerminar")};
        if (!ending.contains(b->objectName()) || !b->isVisible())
            continue;
        const QRect at(b->mapTo(w, QPoint(0, 0)), b->size());
        QScrollArea *area = w->findChild<QScrollArea *>(QStringLiteral("ScreenScroll"));
        if ((area && area->isAncestorOf(b)) || !w->rect().contains(at))
            out << QStringLiteral("%1: %2 is out of sight (scrolls with the fields or lies outside the window)").arg(where, b->objectName());
    }
    for (QScrollArea *area : w->findChildren<QScrollArea *>(QStringLiteral("ScreenScroll")))
        if (area->isVisible() && area->horizontalScrollBar()->maximum() > 0)
            out << QStringLiteral("%1: its contents are %2 px wide in %3 px: they scroll sideways")
                       .arg(where)
                       .arg(area->widget()->width())
                       .arg(area->viewport()->width());
    return out;
}

void savePicture(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("RZ_GRID_PNG_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Runs `open` (which shows modal windows) and checks every modal window it shows, then closes it.
QStringList checkModals(const QString &where, const std::function<void()> &open, int *seen = nullptr)
{
    QStringList faults;
    QHash<QWidget *, int> ticks;
    int windows = 0;
    QTimer timer;
    timer.setInterval(40);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        const int t = ++ticks[w];
        if (t == 3) {
            settle();
            const QString name = where + (windows ? QStringLiteral("-%1").arg(windows) : QString());
            faults << windowFaults(w, name);
            faults << sizeFaults(w, name);
            faults << test::keyFaults(w, name);
            savePicture(w, name);
            ++windows;
        }
        if (t >= 3 && t < 6) {
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
            else
                w->close();
        } else if (t >= 6) {
            w->hide();   // a screen that asks before closing
        }
    });
    timer.start();
    open();
    timer.stop();
    if (seen)
        *seen = windows;
    return faults;
}

// The same from the keyboard alone: the Insert key on the list opens the code (the key of
// Inserir, on a list whose Insert key looks its rows up), the key of Cancelar gives the row up and
// puts the focus back on the list.
QStringList keyboardInsertFaults(tables::RefTableScreen *s, const QString &form)
{
    using State = tables::RefTableScreen::State;
    QStringList out;
    QTableView *grid = s->grid();
    grid->setFocus(Qt::TabFocusReason);
    test::settle();
    if (s->config().insertKeyOnList)
        QTest::keyClick(grid, Qt::Key_Insert);
    else
        QTest::keySequence(grid, ui::buttonKey(s->findChild<QToolButton *>(QStringLiteral("BotInserir"))));
    test::settle();
    if (s->state() != State::Inserting || test::focused() != s->editCodigo())
        return out << form + QStringLiteral(": the Insert key on the list does not open the code");
    const QKeySequence cancel = ui::buttonKey(s->botCancelar());
    if (cancel.isEmpty())
        return out << form + QStringLiteral(": Cancelar has no key");
    QTest::keySequence(test::focused(), cancel);
    test::settle();
    if (s->state() != State::Browsing)
        out << form + QStringLiteral(": the key of Cancelar does not give the new row up");
    return out;
}

// What a table screen that scrolls does when it is used as one that fits: Inserir clicked with
// the mouse opens the code, Cancelar clicked gives the row up, and a new row typed field by field
// with Enter is saved when Enter comes back to the grid. A field that refuses what was typed is
// given the next of a few plain values, as a user would try.
QStringList insertFaults(tables::RefTableScreen *s, const QString &form)
{
    using State = tables::RefTableScreen::State;
    QStringList out;
    auto fault = [&](const QString &what) { out << form + QStringLiteral(": ") + what; };
    auto click = [](QWidget *w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        test::settle();
    };
    auto rows = [&] { return db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM ") + s->config().table).toInt(); };
    const int before = rows();
    QTableView *grid = s->grid();
    click(grid->viewport());
    if (test::focused() != grid)
        fault(QStringLiteral("a click on the grid leaves the focus on %1").arg(test::focused() ? test::focused()->objectName() : QStringLiteral("nothing")));
    click(s->findChild<QToolButton *>(QStringLiteral("BotInserir")));
    if (s->state() != State::Inserting || s->editCodigo()->isReadOnly() || test::focused() != s->editCodigo()) {
        fault(QStringLiteral("Inserir clicked does not open the code (focus on %1)").arg(test::focused() ? test::focused()->objectName() : QString()));
        return out;
    }
    click(s->botCancelar());
    if (s->state() != State::Browsing || rows() != before || test::focused() != grid)
        fault(QStringLiteral("Cancelar clicked does not give the new row up"));
    click(s->findChild<QToolButton *>(QStringLiteral("BotInserir")));
    if (s->state() != State::Inserting)
        return out << form + QStringLiteral(": Inserir clicked a second time does nothing");
    if (s->editCodigo()->text().trimmed().isEmpty())
        s->editCodigo()->setText(s->config().textKey ? QStringLiteral("ZZ") : QStringLiteral("901"));
    const QString postal = db::scalar(db::club(), QStringLiteral("SELECT MIN(CODPOSTAL) FROM CLB_CODPOSTAL")).toString();
    const QStringList tries = {QStringLiteral("1"), QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("X"),
                               QStringLiteral("PT"), postal, QStringLiteral("01/01/2026"), QStringLiteral("A"),
                               QStringLiteral("D"), QStringLiteral("NOR")};
    auto *msgs = ui::Messages::script();
    // The fields a new row is typed in: Enter goes through every one of them before it saves.
    auto typedFields = [s] {
        QList<QWidget *> out;
        for (QWidget *w : s->findChildren<QWidget *>()) {
            auto *le = qobject_cast<QLineEdit *>(w);
            const bool field = (le && !le->isReadOnly() && !qobject_cast<QAbstractSpinBox *>(le->parentWidget()) &&
                                !qobject_cast<QComboBox *>(le->parentWidget())) ||
                               qobject_cast<QComboBox *>(w) || qobject_cast<QCheckBox *>(w);
            if (field && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus && !w->isAncestorOf(s->grid()) &&
                !s->grid()->isAncestorOf(w))
                out << w;
        }
        return out;
    };
    const QList<QWidget *> fields = typedFields();
    QSet<QWidget *> visited;
    QStringList path;
    for (int step = 0; step < 80 && s->state() != State::Browsing; ++step) {
        QWidget *at = test::focused();
        if (!at || !s->isAncestorOf(at))
            return out << form + QStringLiteral(": the focus left the screen while typing a new row");
        visited << at;
        path << at->objectName();
        if (at->focusProxy())
            visited << at->focusProxy();
        for (QWidget *p = at->parentWidget(); p && p != s; p = p->parentWidget())
            visited << p;   // the line edit inside a combo box or date field
        if (qobject_cast<QScrollArea *>(at))
            return out << form + QStringLiteral(": the scroll area took the focus");
        const int shown = msgs->shown.size() + msgs->beeps;
        test::enter();
        // The line typed in: a line edit, or the one of a list box that takes typed codes.
        QLineEdit *le = qobject_cast<QLineEdit *>(at);
        if (auto *box = qobject_cast<QComboBox *>(at); box && box->isEditable())
            le = box->lineEdit();
        if (test::focused() != at || msgs->shown.size() + msgs->beeps == shown || !le)
            continue;
        bool taken = false;
        for (const QString &t : tries) {
            msgs->clear();
            le->selectAll();
            QTest::keyClick(le, Qt::Key_Delete);
            QTest::keyClicks(le, t);
            test::enter();
            if (test::focused() != at || s->state() == State::Browsing) {
                taken = true;
                break;
            }
        }
        if (!taken) {
            // The field's lookup (Insert), answered with its first row.
            msgs->clear();
            QTest::keyClick(at, Qt::Key_Insert);
            test::settle();
            test::enter();
            taken = test::focused() != at || s->state() == State::Browsing;
        }
        if (!taken)
            return out << form + QStringLiteral(": %1 refuses every value tried (%2)").arg(at->objectName(), msgs->last());
    }
    QStringList skipped;
    for (QWidget *w : fields)
        if (!visited.contains(w) && w->isEnabled() && w->isVisible())
            skipped << w->objectName();
    if (!skipped.isEmpty() && s->state() == State::Browsing)
        fault(QStringLiteral("Enter saves the new row without passing %1").arg(skipped.join(QStringLiteral(", "))));
    if (s->state() != State::Browsing)
        fault(QStringLiteral("Enter through the fields never saves the new row (it went through %1)").arg(path.mid(std::max<qsizetype>(0, path.size() - 12)).join(QStringLiteral(", "))));
    else if (rows() != before + 1)
        fault(QStringLiteral("the new row was not saved (%1 rows, %2 before)").arg(rows()).arg(before));
    return out;
}

} // namespace

using ui::GridFit;

class TstScreenGrids : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;

    void report(const QStringList &faults)
    {
        for (const QString &f : faults)
            qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 grid column(s) cut or without caption, or window(s) too large").arg(faults.size())));
    }

private slots:
    void initTestCase()
    {
        // The test runs on the office monitor (tests/support/office-screen.json).
        QVERIFY2(QGuiApplication::primaryScreen()->size() == QSize(1366, 768), "the offscreen monitor is not 1366 x 768");
        dbs = std::make_unique<test::TestDatabases>();
        msgs = std::make_unique<test::ScriptedMessages>();
        test::openScreenClub();
    }
    void cleanupTestCase()
    {
        shell::DestroyDataModules();
        msgs.reset();
        dbs.reset();
    }

    // Every screen a row of the main menu opens is registered by the program's areas.
    void everyMenuRowOpensARegisteredScreen()
    {
        QStringList missing;
        for (const shell::menu::MenuEntry &e : shell::menu::menuEntries())
            if (e.command.action == shell::menu::Action::Screen && !shell::hasScreen(QString::fromUtf8(e.command.target)))
                missing << QStringLiteral("%1 %2").arg(QString::fromUtf8(e.key), QString::fromUtf8(e.command.target));
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    // Every screen the program registers, in the session language; the member screens stand on
    // the member with the long name.
    void registeredScreens_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("pt") << 0;
        QTest::newRow("en") << 1;
    }
    void registeredScreens()
    {
        QFETCH(int, language);
        session::LinguaActiva = language;
        i18n::setLanguage(language);
        session::SocioConsulta = 2;
        const QStringList forms = shell::registeredScreens();
        QVERIFY(forms.size() > 20);
        QStringList faults;
        int windows = 0;
        for (const QString &form : forms) {
            int seen = 0;
            faults << checkModals(form + QStringLiteral("-") + QString::number(language),
                                  [&] { shell::openScreen(form, nullptr); }, &seen);
            windows += seen;
        }
        // The mandates of a family row open from the member file only.
        faults << checkModals(QStringLiteral("TFACF1050G-") + QString::number(language), [] {
            members::MandatesScreen s(2, QStringLiteral("S"), 1);
            s.exec();
        });
        session::SocioConsulta = 0;
        session::LinguaActiva = 0;
        i18n::setLanguage(0);
        QVERIFY(windows >= forms.size() / 2);
        report(faults);
    }

    // Every registered table screen inserts, cancels and saves with the mouse and the keyboard, the
    // ones that need a scroll area on the office monitor as the ones that fit (at least the
    // customers, suppliers and articles do scroll); Enter passes every field of a new row.
    void tableScreensInsert()
    {
        const QStringList forms = shell::registeredScreens();
        QStringList faults, scrolled;
        int typed = 0;
        // The tables a new customer, supplier and article look their codes up in.
        run(QStringLiteral("INSERT INTO FAMILIAS (FAMILIA) VALUES ('BEBIDAS')"));
        run(QStringLiteral("INSERT INTO CLASCLI (CODIGO, DESIGNACAO, SIGLA) VALUES (1, 'Retalho', 'RET')"));
        run(QStringLiteral("INSERT INTO CLASFRN (CODIGO, DESIGNACAO, SIGLA) VALUES (1, 'Bebidas', 'BEB')"));
        run(QStringLiteral("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC) VALUES (1, 30, 'N', '30 dias', 0)"));
        tables::refLookupAnswer = [](const QString &sql) -> std::optional<QVariantMap> {
            QSqlQuery q;
            try {
                q = db::exec(db::club(), sql);
            } catch (const db::DbError &) {
                return std::nullopt;   // a lookup that needs its parameters
            }
            if (!q.next())
                return std::nullopt;
            QVariantMap row;
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i)
                row.insert(r.fieldName(i).toUpper(), q.value(i));
            return row;
        };
        for (const QString &form : forms) {
            QTimer timer;
            timer.setInterval(40);
            int ticks = 0;
            QObject::connect(&timer, &QTimer::timeout, [&] {
                QWidget *w = QApplication::activeModalWidget();
                if (!w || !w->isVisible())
                    return;
                if (++ticks == 3) {
                    auto *s = qobject_cast<tables::RefTableScreen *>(w);
                    if (s) {
                        timer.stop();
                        ++typed;
                        if (s->findChild<QScrollArea *>(QStringLiteral("ScreenScroll")))
                            scrolled << form;
                        msgs->script.clear();
                        faults << keyboardInsertFaults(s, form);
                        msgs->script.clear();
                        faults << insertFaults(s, form);
                        s->abandon();
                        timer.start();
                    }
                } else if (ticks > 3 && ticks < 6) {
                    if (auto *d = qobject_cast<QDialog *>(w))
                        d->reject();
                } else if (ticks >= 6) {
                    w->hide();
                }
            });
            timer.start();
            shell::openScreen(form, nullptr);
            timer.stop();
        }
        tables::refLookupAnswer = nullptr;
        qInfo("screens that scroll: %s", qPrintable(scrolled.join(QLatin1Char(' '))));
        qInfo("table screens typed: %d", int(typed));
        // The articles scroll; the customers and suppliers fit the office monitor.
        QVERIFY(scrolled.contains(QLatin1String(forms::articles)) || !forms.contains(QLatin1String(forms::articles)));
        for (const char *f : {forms::customers, forms::suppliers})
            QVERIFY2(!scrolled.contains(QLatin1String(f)), f);
        report(faults);
    }

    // The shared lookups: reference-table rows and members by name.
    void lookups()
    {
        tables::refLookupAnswer = nullptr;
        members::MemberLookup::answer = nullptr;
        QStringList faults = checkModals(QStringLiteral("refLookup"), [] {
            tables::refLookup(nullptr, QStringLiteral("Localizar"),
                               QStringLiteral("SELECT CODPOSTAL, LOCALIDADE, CODIGOAREA FROM CLB_CODPOSTAL ORDER BY CODPOSTAL"),
                               {{QStringLiteral("CODPOSTAL"), QStringLiteral("Cód.Postal")},
                                {QStringLiteral("LOCALIDADE"), QStringLiteral("Localidade")},
                                {QStringLiteral("CODIGOAREA"), QStringLiteral("Área")}});
        });
        faults << checkModals(QStringLiteral("memberLookup"), [] { members::MemberLookup::pick(nullptr, true); });
        report(faults);
    }

    // Windows a screen opens after a save, which no menu row opens: the joining fee's, opened by
    // the member file once a new member of a category that pays one is saved.
    void windowsOpenedAfterASave()
    {
        run(QStringLiteral("UPDATE CLB_CATEGORIAS SET PAGAJOIA = 'S', PERCJOIA = 100 WHERE SIGLA = 'EF'"));
        run(QStringLiteral("DELETE FROM CLB_JOIASPRESTACOES"));
        run(QStringLiteral("DELETE FROM CLB_JOIAS"));
        run(QStringLiteral("INSERT INTO CLB_JOIAS (CODIGO, JOIA_VALOR) VALUES (1, 25)"));
        run(QStringLiteral("INSERT INTO CLB_JOIASPRESTACOES (PREST_NRO, PREST_PERC, PREST_DIAS) VALUES (1, 100, 0)"));
        members::MemberFileScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        int seen = 0;
        const QStringList faults = checkModals(QStringLiteral("TFACF1050E-after-save"), [&s] {
            s.insertMember();
            s.field(QStringLiteral("Edit_NomeSocio"))->setText(LongName);
            s.field(QStringLiteral("Edit_Categoria"))->setText(QStringLiteral("EF"));
            s.field(QStringLiteral("Edit_DataAdmissao"))->setText(QStringLiteral("10/03/2026"));
            s.memberGrid()->setFocus(Qt::TabFocusReason);
            settle();
        }, &seen);
        const int admitted = db::scalar(test::club(), QStringLiteral("SELECT MAX(CODIGO) FROM CLB_SOCIOS")).toInt();
        s.close();
        // The club as the other cases know it.
        for (const auto &[table, key] : {std::pair{"CLB_CLICOBMAS", "SOCIONRO"}, std::pair{"CLB_CLIVALCOB", "CODIGO"},
                                         std::pair{"CLB_SOCIOSQUOTAS", "SOCIONRO"}, std::pair{"CLB_SOCIOSDET", "CODIGO"},
                                         std::pair{"CLB_SOCIOS", "CODIGO"}})
            run(QStringLiteral("DELETE FROM %1 WHERE %2 = :C").arg(QLatin1String(table), QLatin1String(key)), {{":C", admitted}});
        run(QStringLiteral("DELETE FROM CLB_JOIASPRESTACOES"));
        run(QStringLiteral("DELETE FROM CLB_JOIAS"));
        run(QStringLiteral("UPDATE CLB_CATEGORIAS SET PAGAJOIA = NULL, PERCJOIA = NULL WHERE SIGLA = 'EF'"));
        QVERIFY(admitted > 3);
        QCOMPARE(seen, 1);
        report(faults);
    }

    // The users program's screens.
    void usersScreens()
    {
        QStringList faults;
        for (int which = 0; which < 2; ++which) {
            std::unique_ptr<QWidget> s;
            if (which == 0)
                s = std::make_unique<users::UsersScreen>();
            else
                s = std::make_unique<users::GrantsScreen>();
            s->show();
            QVERIFY(QTest::qWaitForWindowExposed(s.get()));
            settle();
            const QString name = which == 0 ? QLatin1String(users::UsersScreen::formCode) : QLatin1String(users::GrantsScreen::formCode);
            faults << windowFaults(s.get(), name);
            savePicture(s.get(), name);
        }
        report(faults);
    }

    // The helper itself: the room left over goes to the last column, never by narrowing the
    // others; a long value is capped; a reset fits again; a hidden key column stays hidden.
    void fitKeepsColumnsAndSpreadsTheRest()
    {
        Dataset ds(db::Club);
        ds.setSql(QStringLiteral("SELECT CODIGO, NOMESOCIO, EMAIL FROM CLB_SOCIOS ORDER BY CODIGO"));
        ds.setRowKey({QStringLiteral("CODIGO")});
        ds.open();
        ui::DatasetModel model(&ds);
        model.setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Nº")},
                          {QStringLiteral("NOMESOCIO"), QStringLiteral("Nome")},
                          {QStringLiteral("EMAIL"), QStringLiteral("Email")}});
        QTableView v;
        v.setModel(&model);
        v.setColumnHidden(0, true);
        ui::fitColumns(&v);
        v.resize(300, 200);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        settle();
        const int nameWidth = v.columnWidth(1);
        QVERIFY(v.isColumnHidden(0));
        QVERIFY(nameWidth >= v.fontMetrics().horizontalAdvance(LongName));   // the window is narrow: scroll, not cut
        QVERIFY(v.columnWidth(2) >= v.fontMetrics().horizontalAdvance(QStringLiteral("socio1@clube-recreativo.pt")));

        v.resize(2000, 200);
        settle();
        QCOMPARE(v.columnWidth(1), nameWidth);
        QCOMPARE(v.columnWidth(1) + v.columnWidth(2), v.viewport()->width());

        // Rows read again are measured again.
        const QString longer = QStringLiteral("secretaria.geral.socio1@clube-recreativo-de-lisboa.pt");
        run(QStringLiteral("UPDATE CLB_SOCIOS SET EMAIL = :E WHERE CODIGO = 1"), {{":E", longer}});
        v.resize(300, 200);
        ds.refresh();
        settle();
        QVERIFY(v.columnWidth(2) >= v.fontMetrics().horizontalAdvance(longer));
        QCOMPARE(v.columnWidth(1), nameWidth);

        // A value typed into the grid widens its column.
        const QString typed = LongName + QStringLiteral(" Jr");
        ds.setValue(0, QStringLiteral("NOMESOCIO"), typed);
        settle();
        QVERIFY(v.columnWidth(1) >= v.fontMetrics().horizontalAdvance(typed));

        // Values longer than the cap are cut at the cap, not carried across the window.
        ui::fitColumns(&v, {.maxChars = 10});
        settle();
        QCOMPARE(v.columnWidth(1), ui::fitCap(&v, 10));
        QCOMPARE(v.columnWidth(2), std::max(ui::fitCap(&v, 10), v.viewport()->width() - v.columnWidth(1)));   // and the room left
        run(QStringLiteral("UPDATE CLB_SOCIOS SET EMAIL = 'socio1@clube-recreativo.pt' WHERE CODIGO = 1"));
    }
};

RZ_TEST_MAIN(tst_screen_grids, TstScreenGrids)
#include "tst_screen_grids.moc"
