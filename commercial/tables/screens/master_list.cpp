/*
 * Turns a generic reference table screen into a master file of customers, suppliers or entities by
 * attaching a controller that rearranges the fields, adds buttons and an optional document
 * archive, and takes over the screen's callbacks. Except for entities, a change runs through a
 * fixed sequence: a snapshot when it starts, a comparison before the save, an audit after it, and
 * the snapshot dropped on cancel. The flag editingExisting_ and the list pending_ carry that
 * sequence from one callback to the next and are reset at its start and end. Deletion and lookups
 * read the current row and work only while browsing.
 */
#include "master_list.h"
#include "shell/rules/setup_paths.h"

#include "commercial/tables/rules/activity_log.h"
#include "commercial/tables/rules/lookup_lists.h"
#include "commercial/tables/rules/params.h"
#include "commercial/tables/rules/postal_codes.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/session.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/desktop.h"
#include "platform/ui/messages.h"
#include "shell/screens/command_registry.h"
#include "shell/screens/rights_ui.h"
#include "shell/screens/spreadsheet_export.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace rz::commercial {

// Looks the text up in the "MasterList" translation context. Captions in a specification must be
// registered under that context; a text without a translation comes back unchanged.
QString masterListText(const char *source)
{
    return QCoreApplication::translate("MasterList", source);
}

namespace {

// Finds a field's caption through the buddy link, since the screen's labels are not kept by field.
// It returns null when no label has the widget as its buddy, and callers must allow for that.
QLabel *labelOf(RefTableScreen *s, QWidget *w)
{
    for (QLabel *l : s->findChildren<QLabel *>())
        if (l->buddy() == w)
            return l;
    return nullptr;
}

} // namespace

RefTableScreen *createMasterList(MasterListSpec spec, QWidget *parent)
{
    auto *s = new RefTableScreen(spec.cfg, parent);
    // The configuration is read from spec on the line before, so the move must stay second. The
    // controller is a child of the screen, which deletes it; masterListOf finds it again through
    // that same link.
    new MasterList(std::move(spec), s);
    return s;
}

// The empty name matches a child of any name, so the type decides. The result is null for a null
// screen and for one that was not made by createMasterList.
MasterList *masterListOf(RefTableScreen *screen)
{
    return screen ? screen->findChild<MasterList *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

MasterList::MasterList(MasterListSpec spec, RefTableScreen *screen) : QObject(screen), spec_(std::move(spec)), s_(screen)
{
    // The order matters: layoutFields decides whether there are tab pages, and buildExtras places
    // the archive according to that.
    layoutFields();
    buildExtras();

    s_->onOpen = [this](RefTableScreen &s) {
        refreshCriarLogs();
        // Customers and suppliers read the working year's parameters; without them they close.
        if (spec_.kind != PartyKind::Entity) {
            // Stays false when the check itself fails, so a database error closes the screen just
            // as missing parameters do.
            bool exists = false;
            try {
                exists = parGerExists(session::AnoTrabalho);
            } catch (const db::DbError &e) {
                rz::ui::Messages::error(&s, e.message);
            }
            if (!exists) {
                rz::ui::Messages::warning(&s, QCoreApplication::translate("MasterList", "Parâmetros Gerais Inexistentes ...") + QLatin1Char('\n')
                                                  + rz::shell::setup::commercialParameters(session::AnoTrabalho));
                // Closing waits for the event loop, because the screen is still in the middle of
                // opening here.
                QTimer::singleShot(0, &s, [&s] { s.reject(); });
            }
        }
        if (count_)
            count_->setText(QString::number(s.dataset()->rowCount()));
        if (pages_)
            pages_->setCurrentIndex(0);
        // These screens print nothing.
        s.botPrint()->setVisible(false);
    };
    s_->onRowShown = [this](RefTableScreen &) { rowShown(); };
    s_->onChangeStarted = [this](RefTableScreen &) { changeStarted(); };
    s_->onInsertStarted = [this](RefTableScreen &s) {
        // A new record has no snapshot; clearing both keeps beforeSave from comparing it with an
        // earlier edit.
        editingExisting_ = false;
        pending_.clear();
        // rowShown may have disabled the fields for a user who may not alter records. That limit
        // applies to existing records, so an insert enables them again.
        for (const RefField &f : s.config().fields)
            if (QWidget *w = s.fieldWidget(f.field.isEmpty() ? f.name : f.field))
                w->setEnabled(true);
        s.dataset()->setValue(QStringLiteral("DATAABERTURA"), QDateTime::currentDateTime());
        if (spec_.kind != PartyKind::Entity)
            s.dataset()->setValue(QStringLiteral("UTIL_ABERTURA"), session::UtilActual);
        for (QLabel *l : std::as_const(postal_))
            l->clear();
        for (QLabel *l : std::as_const(descriptions_))
            l->clear();
    };
    s_->onBeforeSave = [this](RefTableScreen &) { return beforeSave(); };
    s_->onSaved = [this](RefTableScreen &) { saved(); };

    // Cancel forgets the snapshot; Delete looks at what uses the record and logs the deletion.
    QObject::disconnect(s_->botCancelar(), nullptr, s_, nullptr);
    QObject::disconnect(s_->botDelete(), nullptr, s_, nullptr);
    connect(s_->botCancelar(), &QToolButton::clicked, this, &MasterList::cancel);
    connect(s_->botDelete(), &QToolButton::clicked, this, &MasterList::remove);
    s_->editCodigo()->setMinimumWidth(110);
    // The list takes the height the fields leave on an office monitor (a few rows at the least):
    // the whole file fits, with no scrolling, its window frame and a desktop panel included.
    s_->grid()->setMinimumHeight(110);
    s_->resize(1020, 860);
}

// Takes the finished field widgets out of the screen's input grid and sets them out again in a
// left and a right group. The order in the configuration is kept within each group, and
// spec_.rightFields decides the side. The widgets remain children of the screen, so fieldWidget()
// and lineEdit() still find them.
void MasterList::layoutFields()
{
    QGridLayout *in = s_->inputLayout();
    auto *left = new QGridLayout;
    auto *right = new QGridLayout;
    int leftRow = 0, rightRow = 0;
    QList<QWidget *> order;
    QList<QWidget *> rightOrder;
    // Set when NIF has been placed. SIGLANIF must therefore follow NIF in the configuration to
    // share its line; if it came first, it would get a row of its own.
    QHBoxLayout *taxLine = nullptr;
    for (const RefField &f : s_->config().fields) {
        QWidget *w = s_->fieldWidget(f.field.isEmpty() ? f.name : f.field);
        if (!w)
            continue;
        QLabel *label = labelOf(s_, w);
        QLabel *hint = s_->findChild<QLabel *>(w->objectName() + QStringLiteral("_Hint"));
        // removeWidget() only detaches a widget from the layout and does not delete it.
        if (label)
            in->removeWidget(label);
        in->removeWidget(w);
        if (hint)
            in->removeWidget(hint);
        if (f.field == QLatin1String("SIGLANIF") && taxLine) {
            // The tax number's country prefix comes from the postal code: it is shown before the
            // number on the number's line, never as a field of its own that Enter would seem to
            // reach (what a clerk types for it would go to the field after it).
            if (label)
                label->hide();
            taxLine->insertWidget(0, w);
            // The prefix takes no row and is left out of the Enter order, because both are handled
            // further down the loop.
            continue;
        }
        const bool onRight = spec_.rightFields.contains(f.field);
        QGridLayout *g = onRight ? right : left;
        // A reference, so that the increment below advances the counter of the chosen side. The
        // caption goes into the same row before that happens.
        int &row = onRight ? rightRow : leftRow;
        if (label)
            g->addWidget(label, row, 0);
        auto *line = new QHBoxLayout;
        line->addWidget(w);
        if (hint)
            line->addWidget(hint);
        for (const Description &d : spec_.descriptions)
            if (d.field == f.field) {
                auto *l = new QLabel(s_);
                l->setObjectName(QStringLiteral("Label_Desc_") + f.field);
                descriptions_.insert(f.field, l);
                line->addWidget(l, 1);
            }
        // Keeps short boxes from stretching over the whole line: a length of 12 gets the stretch,
        // while 13, or 0 for no stated length, does not.
        if (f.maxLength > 0 && f.maxLength <= 12)
            line->addStretch(1);
        g->addLayout(line, row++, 1);
        (onRight ? rightOrder : order) << w;
        if (f.field == QLatin1String("NIF"))
            taxLine = line;
        if (f.field == QLatin1String("CODPOSTAL")) {
            auto *pl = new QGridLayout;
            // showPostalCode looks the labels up by these names and uses the result without a
            // test, so a name changed here must be changed there too.
            const QStringList names = {QStringLiteral("Label_Localidade"), QStringLiteral("Label_SiglaDistrito"),
                                       QStringLiteral("Label_Distrito"), QStringLiteral("Label_CodArea"),
                                       QStringLiteral("Label_Area"), QStringLiteral("Label_SiglaPais"),
                                       QStringLiteral("Label_Pais")};
            // Two lines (the locality and the district; the area and the country): the file fits
            // an office monitor's height without scrolling.
            const QList<QPair<int, int>> at = {{0, 0}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}};
            for (int i = 0; i < names.size(); ++i) {
                auto *l = new QLabel(s_);
                l->setObjectName(names.at(i));
                l->setStyleSheet(QStringLiteral("color: navy;"));
                postal_.insert(names.at(i), l);
                // The first label spans columns 0 and 1, which is why the second one starts at
                // column 2.
                pl->addWidget(l, at.at(i).first, at.at(i).second, 1, i == 0 ? 2 : 1);
            }
            pl->setColumnStretch(1, 1);
            pl->setColumnStretch(3, 1);
            g->addLayout(pl, row++, 1);
        }
    }
    auto *boxes = new QHBoxLayout;
    auto *leftBox = new QGroupBox(s_);
    leftBox->setLayout(left);
    boxes->addWidget(leftBox, 3);
    // Tabs are made only when there are both right-hand fields and an archive. The other code
    // tests pages_ to learn which layout was chosen.
    if (rightRow > 0 && spec_.archive) {
        // Two pages on the right: the goods and account fields, and the archived documents (which
        // buildExtras places), so that the file fits an office monitor's height.
        pages_ = new QTabWidget(s_);
        pages_->setObjectName(QStringLiteral("NB"));
        // Enter goes from the left fields to the right ones, never onto the tabs (Ctrl+PgDn and
        // Ctrl+PgUp turn the pages).
        pages_->setFocusPolicy(Qt::NoFocus);
        pages_->tabBar()->setFocusPolicy(Qt::NoFocus);
        auto *goods = new QWidget(pages_);
        goods->setObjectName(QStringLiteral("TabMercadorias"));
        // The empty row after the last field takes the spare height, so the fields stay together
        // at the top.
        right->setRowStretch(rightRow, 1);
        goods->setLayout(right);
        pages_->addTab(goods, spec_.rightTitle ? masterListText(spec_.rightTitle) : QString());
        boxes->addWidget(pages_, 2);
        // Entering the name (the first field of every edit), or any field of the left group, shows
        // the first page: Enter goes on from the left group into its fields.
        for (QWidget *w : std::as_const(order))
            rz::tables::refOnFocusIn(w, [this] { pages_->setCurrentIndex(0); });
    } else if (rightRow > 0) {
        auto *rightBox = new QGroupBox(spec_.rightTitle ? masterListText(spec_.rightTitle) : QString(), s_);
        right->setRowStretch(rightRow, 1);
        rightBox->setLayout(right);
        boxes->addWidget(rightBox, 2);
    } else {
        boxes->addStretch(2);   // a file with one group keeps its boxes to a readable width
    }
    in->addLayout(boxes, in->rowCount(), 0, 1, 3);
    // Enter walks the list, the number, the left group and the right group.
    QWidget *prev = s_->editCodigo();
    // Each call links one pair, so the chain has to be built in sequence. With left fields A and B
    // and right field C, the focus goes from the number to A, B and C.
    for (QWidget *w : order + rightOrder) {
        QWidget::setTabOrder(prev, w);
        prev = w;
    }
    // checkPostalCode writes this value from the country of the postal code.
    if (QLineEdit *nif = s_->lineEdit(QStringLiteral("SIGLANIF"))) {
        // Shown, not typed: no cursor, the window's background.
        nif->setReadOnly(true);
        nif->setFocusPolicy(Qt::NoFocus);
        QPalette shown = nif->palette();
        shown.setColor(QPalette::Base, shown.color(QPalette::Window));
        nif->setPalette(shown);
    }
}

// Adds the button row, the record count and the archive below the fields. It relies on
// layoutFields having run, since pages_ decides where the archive goes.
void MasterList::buildExtras()
{
    auto *row = new QHBoxLayout;
    auto button = [this, row](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption, s_);
        b->setObjectName(name);
        // An auto-default button in a dialog can be pressed by Enter, which on this screen moves
        // between fields. Refusing focus also keeps a click from taking it away from the field
        // being typed in.
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        row->addWidget(b);
        return b;
    };
    connect(button(QStringLiteral("BotNum"), QCoreApplication::translate("MasterList", "Num")), &QPushButton::clicked, this, &MasterList::searchByNumber);
    connect(button(QStringLiteral("BotAlfa"), QCoreApplication::translate("MasterList", "Alfa")), &QPushButton::clicked, this, &MasterList::searchByName);
    connect(button(QStringLiteral("BotExcel"), QCoreApplication::translate("MasterList", "Excel")), &QPushButton::clicked, this, [this] { exportSheet(); });
    for (const TableButton &tb : spec_.tableButtons) {
        QPushButton *b = button(tb.name, masterListText(tb.caption));
        // A copy for the handler to keep, so that it does not depend on the loop's reference into
        // the specification.
        const QString form = tb.form;
        // The tables a record names open while the record is being entered too (a fresh
        // installation has no postal codes or classifications yet): what was typed stays, and
        // the field that refused its value is checked again when it is left.
        s_->actsWhileRefused(b);
        connect(b, &QPushButton::clicked, this, [this, form] {
            rz::shell::openScreen(form, s_);
            // The opened screen may have changed a table that the labels draw on, so they are read
            // again. During an edit this is skipped, because rowShown reads the stored record and
            // resets which fields are enabled.
            if (s_->state() == RefTableScreen::State::Browsing)
                rowShown();
        });
    }
    if (!spec_.analysisForm.isEmpty()) {
        QPushButton *b = button(QStringLiteral("BotAnalise"), masterListText(spec_.analysisCaption));
        const QString form = spec_.analysisForm;
        connect(b, &QPushButton::clicked, this, [this, form] { rz::shell::openScreen(form, s_); });
    }
    row->addStretch(1);
    count_ = new QLabel(s_);
    count_->setObjectName(QStringLiteral("Label_Cli"));
    row->addWidget(count_);
    s_->extraArea()->addLayout(row);

    // The table buttons show with the grant of the screen they open, at every activation.
    for (const TableButton &tb : spec_.tableButtons)
        if (auto *b = s_->findChild<QPushButton *>(tb.name))
            rz::rights::ShowIfAcesso(b, tb.chapter, tb.program);

    if (!spec_.archive)
        return;
    archive_ = new ArchivePanel(*spec_.archive, s_, this, pages_ != nullptr);
    if (pages_) {
        // On a tab page the tab already carries the title, so the box drops its own title and
        // frame.
        archive_->box()->setTitle(QString());
        archive_->box()->setFlat(true);
        pages_->addTab(archive_->box(), QCoreApplication::translate("MasterList", "Anexação Documentos"));
    } else {
        s_->extraArea()->addWidget(archive_->box());
    }
}

// Brings everything that depends on the current row up to date: postal labels, descriptions,
// enabled fields, documents and count. It runs when a row is shown, after a save and after a
// related table has been opened.
void MasterList::rowShown()
{
    showPostalCode();
    Dataset *ds = s_->dataset();
    for (const Description &d : spec_.descriptions)
        if (QLabel *l = descriptions_.value(d.field)) {
            const QVariant v = ds->current() >= 0 ? ds->value(d.field) : QVariant();
            try {
                // A null value gives an empty label without any lookup, and a failed lookup blanks
                // only its own label.
                l->setText(v.isNull() ? QString() : d.describe(v.toString().trimmed()));
            } catch (const db::DbError &) {
                l->clear();
            }
        }
    // Without the grant to alter, existing records are only looked at.
    const bool mayEdit = s_->grant().alterar || s_->config().program.isEmpty() || s_->inserting();
    for (const RefField &f : s_->config().fields)
        if (QWidget *w = s_->fieldWidget(f.field.isEmpty() ? f.name : f.field))
            w->setEnabled(mayEdit);
    refreshDocuments();
    if (count_)
        count_->setText(QString::number(ds->rowCount()));
}

// Prepares the change of an existing record: checks the grant, stores the snapshot and clears the
// changed mark. If the grant is missing or the snapshot fails, the change is abandoned at once.
void MasterList::changeStarted()
{
    // Stays false until the snapshot has been taken, so an early return cannot lead beforeSave to
    // compare with one that does not exist.
    editingExisting_ = false;
    pending_.clear();
    if (!s_->grant().alterar && !s_->config().program.isEmpty()) {
        s_->statusBar()->setText(QCoreApplication::translate("MasterList", "Sem autorização para alterar registos ..."));
        s_->abandon();
        return;
    }
    const int code = s_->currentCode().toInt();
    if (spec_.kind != PartyKind::Entity) {
        try {
            takeSnapshot(spec_.kind, session::UtilActual, code);
        } catch (const db::DbError &e) {
            rz::ui::Messages::error(s_, e.message);
            s_->abandon();
            return;
        }
        // Starts as unchanged; beforeSave raises it to 1 only when the comparison finds a
        // difference.
        s_->dataset()->setValue(QStringLiteral("ALTERADO"), 0);
    }
    editingExisting_ = true;
}

void MasterList::normaliseNumbers()
{
    // Number columns typed in text boxes: an empty box is no value.
    Dataset *ds = s_->dataset();
    for (const char *c : {"CLASCLI", "CLASFRN", "BANCO", "CNDPGT", "CODIGOAREA"}) {
        const QString col = QString::fromLatin1(c);
        // The list covers several master files, and a table need not have all of these columns.
        if (ds->fieldIndex(col) < 0)
            continue;
        const QVariant v = ds->value(col);
        // Only text is converted: " 12 " becomes the number 12 and blanks become null. Values that
        // are already numbers or null are left alone.
        if (v.typeId() == QMetaType::QString) {
            const QString s = v.toString().trimmed();
            ds->setValue(col, s.isEmpty() ? QVariant() : QVariant(s.toInt()));
        }
    }
}

// Runs the checks and stamps the record just before it is written, returning false when a database
// call fails. The numbers are normalised first so that the comparison sees the values that will be
// stored and not the typed text.
bool MasterList::beforeSave()
{
    normaliseNumbers();
    Dataset *ds = s_->dataset();
    const int code = s_->currentCode().toInt();
    // A tax number another record carries is reported; the save goes on, checks and audit included.
    if (spec_.kind != PartyKind::Entity && spec_.nifDuplicateMessage) {
        try {
            const int other = nifOwner(spec_.kind, ds->value(QStringLiteral("NIF")).toString(), code);
            if (other > 0)
                rz::ui::Messages::fieldError(s_, masterListText(spec_.nifDuplicateMessage) + QString::number(other));
        } catch (const db::DbError &e) {
            rz::ui::Messages::error(s_, e.message);
            return false;
        }
    }
    // Discards the differences of an earlier attempt, so that a repeated save does not carry them
    // twice.
    pending_.clear();
    if (editingExisting_ && spec_.kind != PartyKind::Entity) {
        try {
            // Old values come from the snapshot stored for this kind, user and code; new ones are
            // read from the dataset through the callback.
            pending_ = compareWithSnapshot(spec_.kind, session::UtilActual, code,
                                           [ds](const QString &c) { return ds->value(c); });
        } catch (const db::DbError &e) {
            rz::ui::Messages::error(s_, e.message);
            return false;
        }
        if (!pending_.isEmpty())
            ds->setValue(QStringLiteral("ALTERADO"), 1);
        // Set after the comparison, so the stamp is not itself taken for a change. It is written
        // for every save of an existing record, even one without differences.
        ds->setValue(QStringLiteral("DTULTALTER"), QDateTime::currentDateTime());
        ds->setValue(QStringLiteral("UTILALTER"), session::UtilActual);
    }
    return true;
}

// The audit is written only now, so a save that did not go through leaves no entry. If the audit
// fails, the error is shown and the saved record stays as it is.
void MasterList::saved()
{
    if (!pending_.isEmpty()) {
        try {
            writeAudit(spec_.kind, s_->currentCode().toInt(), pending_, session::UtilActual);
        } catch (const db::DbError &e) {
            rz::ui::Messages::error(s_, e.message);
        }
    }
    pending_.clear();
    editingExisting_ = false;
    rowShown();
}

void MasterList::cancel()
{
    // State and code are read before cancelar() ends the edit. Only a change has a snapshot to
    // drop; an insert never took one.
    if (s_->state() == RefTableScreen::State::Changing && spec_.kind != PartyKind::Entity) {
        try {
            dropSnapshot(spec_.kind, session::UtilActual, s_->currentCode().toInt());
        } catch (const db::DbError &e) {
            rz::ui::Messages::error(s_, e.message);
        }
    }
    editingExisting_ = false;
    pending_.clear();
    // The screen's own cancel still has to run; its direct connection to the button was cut in the
    // constructor.
    s_->cancelar();
}

// Deletes the current record in four steps: look for uses, ask, write the log, remove. A failure
// or a refusal in one of the first three ends it with the record untouched.
void MasterList::remove()
{
    Dataset *ds = s_->dataset();
    if (s_->state() != RefTableScreen::State::Browsing || ds->current() < 0)
        return;
    // Row, code and name are taken before anything is removed, because the log entry needs them.
    const int r = ds->current();
    const int code = ds->value(r, QStringLiteral("CODIGO")).toInt();
    const QString name = ds->value(r, QStringLiteral("NOME")).toString().trimmed();
    try {
        const QString uses = usedBy(spec_.uses, code);
        if (!uses.isEmpty()) {
            rz::ui::Messages::fieldError(s_, deleteRefusedMessage(uses));
            return;
        }
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(s_, e.message);
        return;
    }
    if (!rz::ui::Messages::ask(s_, QCoreApplication::translate("RefTable", "Eliminação !!! Confirma ?"), rz::ui::Messages::Enter::No))
        return;
    try {
        // Logged before the removal, so that a record is not deleted when its log entry could not
        // be written.
        logPartyDeletion(spec_.kind, code, name, logOptions(session::AnoTrabalho));
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(s_, e.message);
        return;
    }
    try {
        ds->remove(r);
        ds->applyUpdates();
    } catch (const db::DbError &e) {
        // Takes back the removal still pending in the dataset, so that it is not sent again with a
        // later update.
        ds->cancelUpdates();
        rz::ui::Messages::error(s_, e.message);
    }
    // After a removal this is the row the dataset has moved to, and the list reopens there. If the
    // list is now empty, the key is empty too.
    const QVariant next = ds->current() >= 0 ? ds->value(ds->current(), QStringLiteral("CODIGO")) : QVariant();
    s_->reopenAt(next);
    s_->grid()->setFocus();
}

void MasterList::searchByNumber()
{
    // The search moves the dataset to another row, which must not happen under a record being
    // edited.
    if (s_->state() != RefTableScreen::State::Browsing)
        return;
    const auto row = rz::tables::refLookup(
        s_, QCoreApplication::translate("MasterList", "Procura Numérica"), lookups::partiesByNumber(spec_.kind),
        {{QStringLiteral("CODIGO"), QCoreApplication::translate("MasterList", "Número")}, {QStringLiteral("NOME"), QCoreApplication::translate("MasterList", "Nome")}, {QStringLiteral("NIF"), QCoreApplication::translate("MasterList", "Nº Contribuinte")}});
    // Closing the search without a choice returns no row, and the list stays where it was.
    if (row)
        s_->dataset()->locate({QStringLiteral("CODIGO")}, {row->value(QStringLiteral("CODIGO"))});
}

// Works like searchByNumber with the name as first column. The row is still located by CODIGO,
// because two records can share a name.
void MasterList::searchByName()
{
    if (s_->state() != RefTableScreen::State::Browsing)
        return;
    const auto row = rz::tables::refLookup(
        s_, QCoreApplication::translate("MasterList", "Procura Alfabética"), lookups::partiesByName(spec_.kind),
        {{QStringLiteral("NOME"), QCoreApplication::translate("MasterList", "Nome")}, {QStringLiteral("CODIGO"), QCoreApplication::translate("MasterList", "Número")}, {QStringLiteral("NIF"), QCoreApplication::translate("MasterList", "Nº Contribuinte")}});
    if (row)
        s_->dataset()->locate({QStringLiteral("CODIGO")}, {row->value(QStringLiteral("CODIGO"))});
}

// Exports the list while browsing and returns an empty string in any other state.
QString MasterList::exportSheet()
{
    if (s_->state() != RefTableScreen::State::Browsing)
        return {};
    QList<rz::shell::SheetColumn> cols;
    for (const QString &c : spec_.exportColumns)
        cols.append({c, c});
    return rz::shell::ExportGridToSpreadsheet(*s_->dataset(), cols, session::NomeEmpresa, QStringLiteral("BDE Alias: "),
                                              masterListText(spec_.exportTitle), s_);
}

// Clears the labels before anything else, so that an empty code or a failed lookup does not leave
// the previous record's locality on display.
void MasterList::showPostalCode()
{
    for (QLabel *l : std::as_const(postal_))
        l->clear();
    Dataset *ds = s_->dataset();
    QString code;
    // While browsing, the stored record counts. During an edit the text in the box does, as it may
    // not have reached the record yet.
    if (s_->state() == RefTableScreen::State::Browsing)
        code = ds->current() >= 0 ? ds->value(QStringLiteral("CODPOSTAL")).toString() : QString();
    else if (QLineEdit *e = s_->lineEdit(QStringLiteral("CODPOSTAL")))
        code = e->text();
    // postal_ is empty on a master file without a CODPOSTAL field; going on would use labels that
    // do not exist.
    if (code.isEmpty() || postal_.isEmpty())
        return;
    try {
        const PostalInfo p = lookupPostalCode(code);
        postal_.value(QStringLiteral("Label_Localidade"))->setText(p.localidade);
        postal_.value(QStringLiteral("Label_SiglaDistrito"))->setText(p.siglaDistrito);
        postal_.value(QStringLiteral("Label_Distrito"))->setText(p.distrito);
        // The area code is a number, and an unknown postal code would otherwise show a meaningless
        // figure here.
        postal_.value(QStringLiteral("Label_CodArea"))->setText(p.exists ? QString::number(p.codArea) : QString());
        postal_.value(QStringLiteral("Label_Area"))->setText(p.area);
        postal_.value(QStringLiteral("Label_SiglaPais"))->setText(p.siglaPais);
        postal_.value(QStringLiteral("Label_Pais"))->setText(p.pais);
    } catch (const db::DbError &) {
    }
}

// Validates the typed postal code and copies what follows from it into the record. A screen
// without the field passes; a database error or an unknown code gives false and leaves country,
// prefix and area as they were.
bool MasterList::checkPostalCode()
{
    QLineEdit *e = s_->lineEdit(QStringLiteral("CODPOSTAL"));
    if (!e)
        return true;
    PostalInfo p;
    try {
        p = lookupPostalCode(e->text());
    } catch (const db::DbError &err) {
        rz::ui::Messages::error(s_, err.message);
        return false;
    }
    // Called before the test below, so the labels follow the typed code even when it is refused.
    showPostalCode();
    if (!p.found())
        return false;
    Dataset *ds = s_->dataset();
    // One country code fills two columns: a postal code whose country is "PT" sets both the
    // country and the tax number prefix to "PT".
    ds->setValue(QStringLiteral("SIGLAPAIS"), p.siglaPais);
    ds->setValue(QStringLiteral("SIGLANIF"), p.siglaPais);
    ds->setValue(QStringLiteral("CODIGOAREA"), p.codArea);
    // The prefix box is read-only, so its text is set here along with the record.
    if (QLineEdit *n = s_->lineEdit(QStringLiteral("SIGLANIF")))
        n->setText(p.siglaPais);
    return true;
}

// ---- documents ---------------------------------------------------------------------------

void MasterList::refreshDocuments()
{
    // The panel exists only when the specification includes an archive; on other master files this
    // does nothing.
    if (archive_)
        archive_->refresh();
}

// This and the three commands after it hand over to the archive panel, so callers need not know
// whether the screen has one.
void MasterList::addDocument()
{
    if (archive_)
        archive_->addDocument();
}

void MasterList::changeDocument()
{
    if (archive_)
        archive_->changeDocument();
}

void MasterList::deleteDocument()
{
    if (archive_)
        archive_->deleteDocument();
}

void MasterList::showDocument()
{
    if (archive_)
        archive_->showDocument();
}

} // namespace rz::commercial
