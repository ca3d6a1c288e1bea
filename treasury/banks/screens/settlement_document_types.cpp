// Settlement document types: receipts of customers and members (codes 1..200, LIQDOCPARAM) and
// supplier payments (201..400, FLIQDOCPARAM). Portuguese texts only. When receipts and payments
// post to the banks, each type names the treasury movement type it posts.
#include "treasury/banks/screens/bank_tables.h"

#include "treasury/banks/rules/bank_tables.h"
#include "shell/rules/setup_paths.h"

#include "platform/core/session.h"
#include "platform/ui/grids.h"
#include "shell/screens/command_registry.h"
#include "shell/rules/form_codes.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QCoreApplication>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QHBoxLayout>
#include <QGridLayout>

namespace rz::treasury {

using namespace rz::tables;

namespace {

// The row of a movement type among the screen's movement types (-1 when absent).
int tipoMovRow(Dataset *tipos, const QString &code)
{
    // A closed list gives -1 rather than an error. That is the normal state while settlements do
    // not post to the banks, because onOpen then leaves the dataset closed.
    if (!tipos->isOpen() || code.trimmed().isEmpty())
        return -1;
    // The remaining rows are loaded before the count, so a type far down the list is not taken for
    // absent.
    tipos->fetchAll();
    // Both sides are trimmed but case still counts: "AB " in the table matches "AB", while "ab"
    // does not. The first match wins.
    for (int r = 0; r < tipos->rowCount(); ++r)
        if (tipos->value(r, QStringLiteral("CODIGO")).toString().trimmed() == code.trimmed())
            return r;
    return -1;
}

// The designation of a movement type among the screen's movement types (empty when absent).
QString tipoMovDesign(Dataset *tipos, const QString &code)
{
    // An absent code and a type with a blank designation both give an empty text, so the field's
    // check tests tipoMovRow and not this name.
    const int r = tipoMovRow(tipos, code);
    return r >= 0 ? tipos->value(r, QStringLiteral("DESIGNACAO")).toString().trimmed() : QString();
}

// The form's configuration: the customer or the supplier settlement types, their fields and columns.
RefTableConfig settlementTypesConfig(bool suppliers)
{
    // Only describes the form. The lambdas stored here run later, against the screen they are
    // given. What needs the list of movement types is added in create(), once the screen exists.
    RefTableConfig c;
    c.translated = false;
    c.messagesTranslated = false;
    c.cancelAlwaysVisible = true;
    c.finishOnlyBrowsing = true;
    c.updateErrorDialog = true;
    c.storableMax = 2147483647;
    c.codeLabel = "Código : ";
    if (!suppliers) {
        c.formName = QLatin1String(forms::customerSettlementTypes);
        c.caption = "Documentos de Liquidação, Clientes";
        c.program = QStringLiteral("Tipos de Recebimentos");
        c.table = QStringLiteral("LIQDOCPARAM");
        c.selectSql = banktables::settlementTypesSql(false);
        c.codeMin = 1;
        c.codeMax = 200;
        c.codeHint = "( 1 a 200 )";
        c.invalidCodeMessage = "DIGITE DE [1] a [200]";
        c.existsMessage = "CÓDIGO DE MOVIMENTO JÁ EXISTE ... <ENTER>";
        // The limits given to nextCode repeat codeMin and codeMax above, so a change of the range
        // has to be made in both places.
        c.propose = [](RefTableScreen &) { return reftables::nextCode(QStringLiteral("LIQDOCPARAM"), QStringLiteral("CODIGO"), 1, 1, 200); };
    } else {
        c.formName = QLatin1String(forms::supplierSettlementTypes);
        c.caption = "Documentos Liquidação, Fornecedores ";
        c.program = QStringLiteral("Tipos de Pagamentos");
        c.table = QStringLiteral("FLIQDOCPARAM");
        c.selectSql = banktables::settlementTypesSql(true);
        c.codeMin = 201;
        c.codeMax = 400;
        c.codeHint = "( 201 a 400 )";
        c.invalidCodeMessage = "Digite de (201 a 400)";
        c.existsMessage = "Código de Movimento já existe ... <ENTER>";
        c.propose = [](RefTableScreen &) {
            // The proposal never falls below the supplier range: a next code of 1 becomes 201,
            // while 250 stays 250.
            return qMax(201, reftables::nextCode(QStringLiteral("FLIQDOCPARAM"), QStringLiteral("CODIGO"), 201, 201, 400));
        };
    }
    const QStringList sn = {QStringLiteral("S"), QStringLiteral("N")};
    // Fields are added in a fixed sequence: these three, then RECIBO and LETRA for customers, then
    // TIPOPAG and last TIPOMOV. Accepting TIPOPAG is what offers the list from which TIPOMOV may
    // be picked.
    c.fields = {refTextField(QStringLiteral("CNTDESCRI"), "Descrição : ", QStringLiteral("Edit_CntDescri"), suppliers ? 12 : 15,
                          suppliers ? "A Designação do Movimento deverá preenchida ..." : "A DESIGNAÇÃO DO MOVIMENTO DEVERÁ SER PREEENCHIDA"),
                refTextField(QStringLiteral("SIGLA"), "Sigla : ", QStringLiteral("Edit_CntSigla"), suppliers ? 5 : 8,
                          "A Sigla do Movimento deverá ser preenchida ..."),
                refFlagField(QStringLiteral("DEBCRE"), "Tipo de Movimento : ", QStringLiteral("Edit_DebCre"),
                          {QStringLiteral("D"), QStringLiteral("C")},
                          suppliers ? "Digite (D...C) ... <ENTER>" : "DIGITE \"D\" OU \"C\" ... <ENTER>", "[D .. C]")};
    // RECIBO and LETRA are configured for customers alone. Code that asks the screen for their
    // editors must therefore test suppliers first, as freshRow does.
    if (!suppliers) {
        RefField recibo = refFlagField(QStringLiteral("RECIBO"), "Recibo ? : ", QStringLiteral("Edit_Recibo"), sn,
                                    "DIGITE \"S\" OU \"N\" ... <ENTER>", "[S .. N]");
        // A receipt is not a bill of exchange, and the other way round.
        recibo.accepted = [](RefTableScreen &s, const QString &v) {
            // The other editor is looked up when the value is accepted, because no editor exists
            // yet while the configuration is being built.
            QLineEdit *letra = s.lineEdit(QStringLiteral("LETRA"));
            if (v == QLatin1String("S")) {
                letra->setText(QStringLiteral("N"));
                // The value goes into the row as well as the editor. LETRA is disabled next, so
                // the user will not visit it and could not carry the change into the row.
                s.dataset()->setValue(QStringLiteral("LETRA"), QStringLiteral("N"));
                letra->setEnabled(false);
                s.focusLater(s.fieldWidget(QStringLiteral("TIPOPAG")));
            } else {
                // Answering N to RECIBO suggests S for LETRA but leaves it open. A type that is
                // neither is entered by typing N there too, since LETRA's own handler does nothing
                // for N.
                letra->setText(QStringLiteral("S"));
                s.dataset()->setValue(QStringLiteral("LETRA"), QStringLiteral("S"));
                letra->setEnabled(true);
            }
        };
        RefField letra = refFlagField(QStringLiteral("LETRA"), "Letra ? : ", QStringLiteral("Edit_Letra"), sn,
                                   "DIGITE \"S\" OU \"N\" ... <ENTER>", "[S .. N]");
        letra.accepted = [](RefTableScreen &s, const QString &v) {
            // With S here RECIBO becomes N and is locked. It is enabled again when the next insert
            // or change starts, through freshRow.
            if (v == QLatin1String("S")) {
                QLineEdit *recibo = s.lineEdit(QStringLiteral("RECIBO"));
                recibo->setText(QStringLiteral("N"));
                s.dataset()->setValue(QStringLiteral("RECIBO"), QStringLiteral("N"));
                recibo->setEnabled(false);
            }
        };
        c.fields << recibo << letra;
    }
    RefField tipoPag;
    tipoPag.field = QStringLiteral("TIPOPAG");
    tipoPag.label = "Forma Pagamento : ";
    tipoPag.kind = RefField::Combo;
    tipoPag.name = QStringLiteral("Edit_TipoPag");
    tipoPag.items = {QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("D"), QStringLiteral("L"), QStringLiteral("T"),
                     QStringLiteral("M")};
    // Typed text is held to the same letters the drop-down offers. A new form of payment also
    // needs its letter in the message, the hint and the tooltip.
    tipoPag.allowed = tipoPag.items;
    tipoPag.allowedMessage = "Indique a Forma de Pagamento (C, P, D, M, L ou T) ...";
    tipoPag.hint = "C, Cheque  P, Chq Pré-Datado  D, Dinheiro  M, Multibanco  L, Letra  T, Transf. Bancária";
    c.fields << tipoPag;
    // The bank movement type a settlement of this type posts, when settlements post to the banks:
    // typed, or looked up with Insert, or chosen in the list below. Its designation beside it.
    RefField tipoMov;
    // Codes have at most three characters, like the key of the movement types screen. They are
    // kept in upper case because the search in tipoMovRow is case-sensitive. The field's check is
    // attached in create(), where the list of types is available.
    tipoMov.field = QStringLiteral("TIPOMOV");
    tipoMov.label = "Movimento (Bancos) : ";
    tipoMov.kind = RefField::Upper;
    tipoMov.name = QStringLiteral("Edit_TipoMov");
    tipoMov.maxLength = 3;
    // The hint has no text of its own: create() finds this field's hint label by name and turns it
    // into the label for the designation.
    tipoMov.hint = "";
    c.fields << tipoMov;
    c.firstChangeField = QStringLiteral("CNTDESCRI");
    c.columns = {{QStringLiteral("CODIGO"), "Cód. Liq."}, {QStringLiteral("CNTDESCRI"), "Descrição"},
                 {QStringLiteral("SIGLA"), "Sigla"}, {QStringLiteral("DEBCRE"), "D/C", Qt::AlignCenter},
                 {QStringLiteral("TIPOPAG"), "Forma Pag", Qt::AlignCenter}};
    if (!suppliers)
        c.columns << RefTableConfig::Column{QStringLiteral("RECIBO"), "Recibo?", Qt::AlignCenter};
    c.columns << RefTableConfig::Column{QStringLiteral("TIPOMOV"), "Mov.Bnc.", Qt::AlignCenter};
    c.printPreview = refShowPrintForm;
    return c;
}

// The form of payment's box and the hints of the coded fields.
void showPaymentForms(RefTableScreen *s)
{
    // The payment form's box shows what is typed in it, beside its drop-down arrow.
    if (auto *box = qobject_cast<QComboBox *>(s->fieldWidget(QStringLiteral("TIPOPAG")))) {
        // Leaves room for three characters although the codes have one letter. Under the policy
        // set next, the width comes from this length and not from the items.
        box->setMinimumContentsLength(3);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    s->fieldWidget(QStringLiteral("TIPOPAG"))->setToolTip(QStringLiteral("(C) - Cheque - (D) Dinheiro - (L) Letra - (T) Transferencia "));
    s->fieldWidget(QStringLiteral("DEBCRE"))->setToolTip(QStringLiteral("Tipo de Movimento : (D)ébito - (C)rédito"));
}

// The list of the movement types a settlement of this kind may post, to pick one from.
QTableView *movementTypesGrid(RefTableScreen *s, Dataset *tipos)
{
    // A view does not take ownership of its model, so the model is given the screen as parent and
    // is destroyed with it.
    auto *model = new rz::ui::DatasetModel(tipos, s);
    model->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Cód.")}, {QStringLiteral("DESIGNACAO"), QStringLiteral("Designação")}});
    auto *grid2 = new QTableView(s);
    grid2->setObjectName(QStringLiteral("DBGrid2"));
    grid2->setModel(model);
    // The list is read-only and selects one whole row, so the current row alone tells choose()
    // which type is meant.
    grid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid2->setSelectionMode(QAbstractItemView::SingleSelection);
    rz::ui::fitColumns(grid2);
    grid2->setMaximumHeight(140);
    return grid2;
}

// Builds the screen first and then hangs the bank behaviour on it. The hooks copy the pointers to
// the widgets and the dataset, because they run long after this function has returned. Whether
// settlements post to the banks is read in onOpen, and the hooks ask integra() before they use the
// movement types.
RefTableScreen *create(QWidget *parent, bool suppliers)
{
    const RefTableConfig c = settlementTypesConfig(suppliers);
    auto *s = new RefTableScreen(c, parent);
    showPaymentForms(s);

    // Movement types that a settlement of this kind may post to the banks.
    Dataset *tipos = banktables::movementTypesOfDataset(s, suppliers ? QStringLiteral("P") : QStringLiteral("R"));
    tipos->setObjectName(QStringLiteral("TESTIPOMOV"));
    QTableView *grid2 = movementTypesGrid(s, tipos);
    QLineEdit *editTipoMov = s->lineEdit(QStringLiteral("TIPOMOV"));
    editTipoMov->setToolTip(QStringLiteral("Tecla <Insert> - Procurar"));
    // Takes over the field's hint label to show the designation. After the renaming it can no
    // longer be found under its old name.
    auto *labelTipoMov = s->findChild<QLabel *>(QStringLiteral("Edit_TipoMov_Hint"));
    labelTipoMov->setObjectName(QStringLiteral("Label_TipoMov"));
    // The row of the editor is read from the layout, so the button and the caption follow the
    // field if others are added above it. The caption must stay in column 0, since its cell is
    // used without a test for an empty one.
    int tipoMovLine = 0, col = 0, rows = 0, cols = 0;
    s->inputLayout()->getItemPosition(s->inputLayout()->indexOf(editTipoMov), &tipoMovLine, &col, &rows, &cols);
    QWidget *captionTipoMov = s->inputLayout()->itemAtPosition(tipoMovLine, 0)->widget();
    auto *botTipoMov = new QToolButton(s);
    botTipoMov->setObjectName(QStringLiteral("BotTipoMov"));
    botTipoMov->setText(QStringLiteral("..."));
    botTipoMov->setToolTip(QStringLiteral("Abertura de Tipos de Movimento (Bancos)"));
    // A click on the button leaves the keyboard focus in the field being edited.
    botTipoMov->setFocusPolicy(Qt::NoFocus);
    auto *botSelect = new QToolButton(s);
    botSelect->setObjectName(QStringLiteral("BotSelect"));
    botSelect->setText(QStringLiteral("Seleccionar"));
    botSelect->setToolTip(QStringLiteral("Seleccionar Tipo de Movimento (Bancos)"));
    botSelect->setFocusPolicy(Qt::NoFocus);
    // Hidden until a form of payment is accepted while settlements post to the banks, and hidden
    // again after a save.
    botSelect->setVisible(false);
    s->inputLayout()->addWidget(botTipoMov, tipoMovLine, 3);
    s->extraArea()->addWidget(new QLabel(QStringLiteral("Tipos Movimentos (Bancos)"), s));
    auto *row2 = new QHBoxLayout;
    row2->addWidget(grid2, 1);
    row2->addWidget(botSelect, 0, Qt::AlignTop);
    s->extraArea()->addLayout(row2);

    // Reads the session value at every call and keeps no copy, so the hooks see what onOpen has
    // just stored.
    auto integra = [] { return rz::session::IntegraBancos == QLatin1String("S"); };
    s->onOpen = [=](RefTableScreen &scr) {
        // Stays empty both when the read fails and when the year has no parameters. Either way the
        // screen closes, because the rest cannot be set up without the flag.
        std::optional<QString> flag;
        try {
            flag = banktables::integraBancos(rz::session::AnoTrabalho);
        } catch (const db::DbError &e) {
            rz::ui::Messages::error(&scr, e.message);
        }
        if (!flag) {
            // Says where the parameters are made: the commercial menu's first table.
            rz::ui::Messages::fieldError(&scr, QStringLiteral("Parâmetros Gerais Inexistentes (Facturação) ...") + QLatin1Char('\n')
                                                   + rz::shell::setup::commercialParameters(rz::session::AnoTrabalho));
            // The zero timer lets the opening finish before the screen is closed from the event
            // loop. With the screen as context, the call is dropped if the screen is destroyed
            // first.
            QTimer::singleShot(0, &scr, [&scr] { scr.reject(); });
            return;
        }
        // Must come before the first integra() below, which reads this value. It belongs to the
        // session, so the new value outlives this screen.
        rz::session::IntegraBancos = *flag;
        // If the list fails to open, the screen stays open after the message. The dataset is then
        // closed, so the field's check finds no code in it.
        if (integra()) {
            try {
                tipos->open();
            } catch (const db::DbError &e) {
                rz::ui::Messages::error(&scr, e.message);
            }
        }
        botTipoMov->setVisible(integra());
        // Asks for the right under the program name that the movement types screen gives itself. A
        // change of that name has to be made in both files.
        botTipoMov->setEnabled(rights::ReadAcessosUtil(QStringLiteral("Tabelas"), QStringLiteral("Tipos de Movimentos - Bancos")).acederNotN);
        grid2->setVisible(integra());
        // Without banks a settlement posts no movement: the field is neither shown nor asked for.
        for (QWidget *w : {static_cast<QWidget *>(editTipoMov), captionTipoMov, static_cast<QWidget *>(labelTipoMov)})
            w->setVisible(integra());
        editTipoMov->setEnabled(integra());
        // The designation is set here as well as in onRowShown, because a row shown before the
        // list was open would have found no name.
        labelTipoMov->setText(integra() ? tipoMovDesign(tipos, scr.dataset()->value(QStringLiteral("TIPOMOV")).toString()) : QString());
    };
    s->onClose = [tipos](RefTableScreen &) { tipos->close(); };
    s->onRowShown = [=](RefTableScreen &scr) {
        // Cleared first, so the name of the previous row does not remain when settlements post
        // nothing to the banks.
        labelTipoMov->clear();
        if (integra())
            labelTipoMov->setText(tipoMovDesign(tipos, scr.dataset()->value(QStringLiteral("TIPOMOV")).toString()));
    };
    // Undoes the locks that RECIBO and LETRA put on each other during the previous edit. Suppliers
    // have neither field.
    auto freshRow = [suppliers](RefTableScreen &scr) {
        if (!suppliers) {
            scr.lineEdit(QStringLiteral("RECIBO"))->setEnabled(true);
            scr.lineEdit(QStringLiteral("LETRA"))->setEnabled(true);
        }
    };
    s->onInsertStarted = freshRow;
    s->onChangeStarted = freshRow;
    s->onSaved = [botSelect](RefTableScreen &) { botSelect->setVisible(false); };
    // Once the form of payment is accepted, the movement type may also be picked in the list below.
    s->fieldSpec(QStringLiteral("TIPOPAG"))->accepted = [=](RefTableScreen &, const QString &) {
        // Without banks the list below is hidden, so there is nothing for the button to select
        // from.
        if (!integra())
            return;
        botSelect->setVisible(true);
        botSelect->setEnabled(true);
    };
    // A type of the settlement's direction, required while settlements post to the banks.
    s->fieldSpec(QStringLiteral("TIPOMOV"))->check = [=](RefTableScreen &, const QString &code) {
        // The old name goes before the tests, so a refused code is never shown beside the
        // designation of another type.
        labelTipoMov->clear();
        // Comes before the test for an empty code: without banks a settlement type may be saved
        // with no movement type.
        if (!integra())
            return RefCheck::pass();
        if (code.isEmpty())
            return RefCheck::fail(QStringLiteral("O Movimento (Bancos) deverá ser preenchido ..."));
        // The list holds types of one direction, "R" for customers and "P" for suppliers. A
        // payment type typed on the customer screen is thus refused as nonexistent, even if the
        // table has it.
        if (tipoMovRow(tipos, code) < 0)
            return RefCheck::fail(QStringLiteral("Tipo de Movimento (Bancos) Inexistente ..."));
        labelTipoMov->setText(tipoMovDesign(tipos, code));
        return RefCheck::pass();
    };
    // Sets the editor, the row and the label together, so that a picked code is shown and stored
    // alike.
    auto take = [=](const QString &code) {
        editTipoMov->setText(code);
        s->dataset()->setValue(QStringLiteral("TIPOMOV"), code);
        labelTipoMov->setText(tipoMovDesign(tipos, code));
    };
    refOnInsertKey(editTipoMov, [=] {
        // take() writes into the current row, so the key does nothing unless a row is being
        // inserted or changed.
        if (s->state() == RefTableScreen::State::Browsing || !integra())
            return;
        // Uses the same direction letter as the list behind the check, so a code picked here is
        // one the check can find. With no choice made the field keeps its value, and the focus
        // returns to it in both cases.
        const auto row = refLookup(s, QStringLiteral("Localizar"), banktables::movementTypeLookupSql(suppliers ? QStringLiteral("P") : QStringLiteral("R")),
                                   {{QStringLiteral("CODIGO"), QStringLiteral("Cód.")}, {QStringLiteral("DESIGNACAO"), QStringLiteral("Designação")}});
        if (row)
            take(row->value(QStringLiteral("CODIGO")).toString().trimmed());
        editTipoMov->setFocus();
    });
    // The list's choice saves the type at once.
    auto choose = [=] {
        // The list can also be double-clicked while browsing, when there is no edit to put the
        // code into.
        if (s->state() == RefTableScreen::State::Browsing)
            return;
        // With no current row the index gives -1 and the code stays empty, so nothing is taken or
        // saved. The view's row is used directly as the dataset's row, so the list must not be
        // sorted or filtered in between.
        const int r = grid2->currentIndex().row();
        const QString code = r >= 0 ? tipos->value(r, QStringLiteral("CODIGO")).toString().trimmed() : QString();
        if (code.isEmpty())
            return;
        take(code);
        // The focus moves to the main list only after a successful save. When the save is refused
        // the edit goes on.
        if (s->save())
            s->grid()->setFocus();
    };
    QObject::connect(botSelect, &QToolButton::clicked, s, choose);
    QObject::connect(grid2, &QTableView::doubleClicked, s, choose);
    // Return and the keypad's Enter are separate keys in Qt, so both are bound.
    refOnKey(grid2, Qt::Key_Return, choose);
    refOnKey(grid2, Qt::Key_Enter, choose);
    QObject::connect(botTipoMov, &QToolButton::clicked, s, [=] {
        if (!integra())
            return;
        // The list is closed before the movement types screen opens and read again afterwards, so
        // types created or changed there can be chosen at once. If the reading fails it stays
        // closed and the error is shown.
        tipos->close();
        rz::shell::openScreen(QLatin1String(forms::movementTypes), s);
        try {
            tipos->open();
        } catch (const db::DbError &e) {
            rz::ui::Messages::error(s, e.message);
        }
    });
    return s;
}

} // namespace

// Codes 1 to 200, with the receipt and bill fields and the movement types of direction "R".
RefTableScreen *createCustomerSettlementTypesScreen(QWidget *parent)
{
    return create(parent, false);
}

// Codes 201 to 400, without the receipt and bill fields and with the movement types of direction
// "P".
RefTableScreen *createSupplierSettlementTypesScreen(QWidget *parent)
{
    return create(parent, true);
}

} // namespace rz::treasury
