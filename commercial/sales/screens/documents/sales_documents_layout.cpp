// The sales entry screen's widgets, laid out once, and the actions of its buttons and keys.
#include "sales_documents.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTime>
#include <QVBoxLayout>

#include "commercial/sales/rules/entry/entry_lookups.h"
#include "commercial/sales/screens/entry/table_buttons.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/ui/fields.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"

namespace rz::commercial::sales {

using ui::Messages;

// Builds the sales entry dialog from top to bottom and wires its controls. The three builders add
// their parts to one vertical layout, so the order of the calls is the order on the screen, and
// they keep the widgets in members that the rest of the class fills and reads. The connections
// come last because they need those members set. From then on buttons and keys lead to the
// document and line methods, with lineOpen_ and the enabled state of the buttons deciding what may
// start.
void SalesDocumentsScreen::build()
{
    auto *top = new QVBoxLayout(this);
    buildIdentification(top);
    // The buttons that open the maintenance screens of the tables the document uses.
    panel_ = new TableButtons({QStringLiteral("Cli"), QStringLiteral("Ent"), QStringLiteral("Cps"), QStringLiteral("Pag"), QStringLiteral("Exp"),
                               QStringLiteral("Via"), QStringLiteral("Des"), QStringLiteral("Art"), QStringLiteral("Iva")},
                              this);
    top->addWidget(panel_);
    buildHeaderPages(top);
    buildLineArea(top);
    resize(980, 720);
    connectActions();
}

// The document's type, number and date with its buttons, and its totals.
void SalesDocumentsScreen::buildIdentification(QVBoxLayout *top)
{
    auto *ident = new QHBoxLayout;
    ident->addWidget(new QLabel(tr("Documento : "), this));
    type_ = new QComboBox(this);
    type_->setObjectName(QStringLiteral("Edit_TipDoc"));
    type_->addItems({documentTypeName(TipFactura), documentTypeName(TipVendaDinheiro), documentTypeName(TipNotaCredito)});
    ident->addWidget(type_);
    ident->addWidget(new QLabel(tr("Doc.Nº : "), this));
    number_ = edit(this, QStringLiteral("Edit_DocNro"), 9);
    ident->addWidget(number_);
    ident->addWidget(new QLabel(tr("Data : "), this));
    date_ = edit(this, QStringLiteral("Edit_DatDoc"));
    // The mask accepts digits in the eight places and keeps the slashes, so text() of a blank date
    // is "//" and not an empty string.
    date_->setInputMask(QStringLiteral("99/99/9999;_"));
    ident->addWidget(date_);
    // Captures the row's layout and adds the button at its end, so the order of the calls below is
    // the order on the screen.
    auto docButton = [&](const QString &caption, const QString &name, const QString &hint) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setToolTip(hint);
        ident->addWidget(b);
        return b;
    };
    alterDoc_ = docButton(tr("&A"), QStringLiteral("BotManut"), tr("Alterar Documento"));
    cancelDoc_ = docButton(tr("&C"), QStringLiteral("BotCancelar"), tr("Cancelar Documento"));
    deleteDoc_ = docButton(tr("&E"), QStringLiteral("BotDelete"), tr("Eliminar Documento"));
    quit_ = docButton(tr("Terminar"), QStringLiteral("BitTerminar"), tr("Fechar o écran"));
    for (QPushButton *b : {alterDoc_, cancelDoc_, deleteDoc_, quit_})
        skipChecksOnFocus(b);
    ident->addStretch(1);
    top->addLayout(ident);

    auto *totals = new QHBoxLayout;
    // Makes a caption and its amount field. Read-only without focus keeps Tab and the mouse from
    // stopping there; the values come from refreshTotals.
    auto total = [&](const QString &caption, const QString &name) {
        totals->addWidget(new QLabel(caption, this));
        auto *e = edit(this, name);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignRight);
        totals->addWidget(e);
        return e;
    };
    valmerc_ = total(tr("Ilíquido"), QStringLiteral("Edit_ValMerc"));
    valdesc_ = total(tr("Descontos"), QStringLiteral("Edit_ValDesc"));
    valiva_ = total(tr("Valor I.V.A."), QStringLiteral("Edit_ValIva"));
    valirs_ = total(tr("Valor I.R.S."), QStringLiteral("Edit_ValIrs"));
    valtot_ = total(tr("Total do Documento"), QStringLiteral("Edit_ValTot"));
    top->addLayout(totals);

    // Runs once the captions of this part exist; the labels of the header pages and of the line
    // area are created after this call.
    ui::lightCaptions(this);
}

// The three header pages: the customer, the conditions of the sale, the delivery.
void SalesDocumentsScreen::buildHeaderPages(QVBoxLayout *top)
{
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tbtopo"));
    // The second page shows the descriptions of the codes as the header holds them.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1)
            refreshDescriptions();
    });
    // The grid layout is installed on the page as it is made; put relies on finding it there.
    auto page = [&](const QString &caption) {
        auto *w = new QWidget(tabs_);
        new QGridLayout(w);
        tabs_->addTab(w, caption);
        return w;
    };
    // The cast is unchecked: p must come from page(), whose layout is a QGridLayout. The span
    // counts columns, and a widget takes one row.
    auto put = [](QWidget *p, int row, int col, QWidget *w, int span = 1) {
        static_cast<QGridLayout *>(p->layout())->addWidget(w, row, col, 1, span);
    };
    auto caption = [&](QWidget *p, int row, int col, const QString &text) { put(p, row, col, new QLabel(text, p)); };
    // Two address lines from `row` on, then the postal code and its locality; field names from `prefix`.
    auto address = [&](QWidget *p, int row, const QString &street, const QString &postal, const QString &prefix, QLineEdit *&line1,
                       QLineEdit *&line2, QLineEdit *&codpostal, QLabel *&locality) {
        caption(p, row, 0, street);
        // line1 is a reference to the caller's member pointer, so the assignment inside the call
        // is what sets morada1_ or ldMorada1_. With row 2 the block fills rows 2, 3 and 4, and the
        // next free row is 5, where both pages go on.
        put(p, row, 1, line1 = edit(p, prefix + QStringLiteral("Morada1"), 30), 3);
        put(p, row + 1, 1, line2 = edit(p, prefix + QStringLiteral("Morada2"), 30), 3);
        caption(p, row + 2, 0, postal);
        put(p, row + 2, 1, codpostal = edit(p, prefix + QStringLiteral("CodPostal"), 8));
        put(p, row + 2, 2, locality = new QLabel(p), 2);
    };

    QWidget *cli = page(tr(" Inform.Cliente "));
    caption(cli, 0, 0, tr("Cliente Nº : "));
    put(cli, 0, 1, cliNro_ = edit(cli, QStringLiteral("Edit_CliNro"), 9));
    caption(cli, 1, 0, tr("Nome : "));
    put(cli, 1, 1, cliNom_ = edit(cli, QStringLiteral("Edit_CliNom"), 60), 3);
    // The prefix gives the fields names such as Edit_CliMorada1; the delivery page passes Edit_Ld,
    // which keeps the two sets of names apart.
    address(cli, 2, tr("Morada : "), tr("Cód.Postal : "), QStringLiteral("Edit_Cli"), morada1_, morada2_, codPostal_, localidade_);
    caption(cli, 5, 0, tr("N.I.F. : "));
    put(cli, 5, 1, sigla_ = edit(cli, QStringLiteral("Edit_CliSigla"), 3));
    put(cli, 5, 2, nif_ = edit(cli, QStringLiteral("Edit_CliNif"), 12));

    QWidget *cond = page(tr(" Condições Venda "));
    caption(cond, 0, 0, tr("Isento Iva ? "));
    // takeArticle compares this text with "S": when equal, the line gets VAT code 0 and its VAT
    // field is closed.
    put(cond, 0, 1, iseIva_ = edit(cond, QStringLiteral("Edit_IseIva"), 1));
    caption(cond, 0, 2, tr("(S..N)"));
    caption(cond, 1, 0, tr("Cód. Preço : "));
    // Chooses which of the article's four prices takeArticle proposes. Outside 1 to 4, blank
    // included, the price of the line is left as it is.
    put(cond, 1, 1, codPrc_ = edit(cond, QStringLiteral("Edit_CodPrc"), 1));
    caption(cond, 1, 2, tr("(1..4)"));
    caption(cond, 2, 0, tr("Cód.Desconto : "));
    put(cond, 2, 1, codDes_ = edit(cond, QStringLiteral("Edit_CodDes"), 6));
    put(cond, 2, 2, codDesName_ = new QLabel(cond), 2);
    caption(cond, 3, 0, tr("% Desc.Fixo : "));
    // takeArticle proposes this percentage as the discount of the line, rounded to three decimals;
    // zero or less leaves the line's percentage blank.
    put(cond, 3, 1, desFix_ = edit(cond, QStringLiteral("Edit_DesFix"), 8));
    caption(cond, 4, 0, tr("Cond.Pagto : "));
    put(cond, 4, 1, cndPgt_ = edit(cond, QStringLiteral("Edit_CndPgt"), 6));
    put(cond, 4, 2, cndPgtName_ = new QLabel(cond), 2);
    caption(cond, 5, 0, tr("Banco : "));
    put(cond, 5, 1, banco_ = edit(cond, QStringLiteral("Edit_Banco"), 6));
    put(cond, 5, 2, bancoName_ = new QLabel(cond), 2);
    // The descriptions are read whole: room for them beside their codes.
    for (QLabel *l : {codDesName_, cndPgtName_, bancoName_})
        l->setMinimumWidth(260);
    caption(cond, 6, 0, tr("Observações : "));
    put(cond, 6, 1, observ1_ = edit(cond, QStringLiteral("Edit_Observ1"), 90), 3);
    put(cond, 7, 1, observ2_ = edit(cond, QStringLiteral("Edit_Observ2"), 90), 3);
    caption(cond, 8, 0, tr("Alienação de Activos ?  : "));
    put(cond, 8, 1, tipoFactura_ = edit(cond, QStringLiteral("Edit_TipoFactura"), 1));
    caption(cond, 8, 2, tr("(S..N)"));

    QWidget *del = page(tr(" Cond.Entrega "));
    caption(del, 0, 0, tr("Local de Carga :"));
    put(del, 0, 1, locCarga_ = edit(del, QStringLiteral("Edit_LocCarga"), 6));
    put(del, 0, 2, locCargaName_ = new QLabel(del), 2);
    caption(del, 1, 0, tr("Local de Descarga :"));
    put(del, 1, 1, locDescarga_ = edit(del, QStringLiteral("Edit_LDLocDescarga"), 6));
    put(del, 1, 2, locDescargaName_ = new QLabel(del), 2);
    address(del, 2, tr("Morada :"), tr("Cód.Postal :"), QStringLiteral("Edit_Ld"), ldMorada1_, ldMorada2_, ldCodPostal_, ldLocalidade_);
    caption(del, 5, 0, tr("Mét.de Expedição :"));
    put(del, 5, 1, metExpedicao_ = edit(del, QStringLiteral("Edit_MetExpedicao"), 20));
    caption(del, 6, 0, tr("Viatura :"));
    put(del, 6, 1, viatura_ = edit(del, QStringLiteral("Edit_Viatura"), 10));
    caption(del, 7, 0, tr("Hora de Saída :"));
    put(del, 7, 1, horaSaida_ = edit(del, QStringLiteral("Edit_HorSai")));
    horaSaida_->setInputMask(QStringLiteral("99:99:99;_"));
    // Entering the departure time of a new document proposes the time of day.
    tables::refOnFocusIn(horaSaida_, [this] {
        // Once altered_ is set or the state has left Header, the time stays as it stands.
        // Otherwise each entry into the field writes the current time over it, in the six digits
        // the mask expects.
        if (!altered_ && state_ == State::Header)
            horaSaida_->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    });
    top->addWidget(tabs_);
}

// The lines: their grid, the fields of the line being typed with the article's stock and picture,
// and the line buttons.
void SalesDocumentsScreen::buildLineArea(QVBoxLayout *top)
{
    lineArea_ = new QWidget(this);
    auto *la = new QVBoxLayout(lineArea_);
    la->setContentsMargins(0, 0, 0, 0);
    // The eleven columns must keep the order in which refreshLines appends its cells, because a
    // row is filled by position and not by name.
    model_ = new QStandardItemModel(0, 11, this);
    model_->setHorizontalHeaderLabels({tr("Lin"), tr("Guia Nº"), tr("Arm."), tr("Código do Artigo"), tr("Designação"), tr("Quantidade"),
                                       tr("Und."), tr("Preço"), tr("Desconto"), tr("%Iva"), tr("Val.Líquido")});
    grid_ = new QTableView(lineArea_);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    // Has to come before the connection below: setModel gives the view its selection model, and a
    // connection to an earlier one would be lost.
    grid_->setModel(model_);
    // Moving through the lines shows the stock of each line's article.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        const int row = current.row();
        // While a line is open the stock panel belongs to the article being typed. The row is -1
        // when no line is current, for example while the grid is being emptied, and text lines
        // have no article to show.
        if (!lineOpen_ && row >= 0 && row < lines_.size() && !lines_[row].artigo.isEmpty())
            showStock(lines_[row].artigo);
    });
    grid_->setToolTip(tr("Tecla <Insert> Inserir Linha"));
    // Cells are for reading; a line is changed through the fields below, so that it passes through
    // saveCurrentLine.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One selected row at a time matches beginLine and deleteLine, which take the line from the
    // grid's current row.
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    ui::fitColumns(grid_);
    la->addWidget(grid_, 1);
    auto *lf = new QWidget(lineArea_);
    auto *lg = new QGridLayout(lf);
    lg->setContentsMargins(0, 0, 0, 0);
    // A field takes two grid columns, its caption in col and the edit in col + 1, which is why the
    // second field of a row starts at column 2. The edit is handed back through the reference to
    // the member.
    auto lineField = [&](int row, int col, const QString &text, QLineEdit *&e, const QString &name, int max) {
        lg->addWidget(new QLabel(text, lf), row, col);
        e = edit(lf, name, max);
        lg->addWidget(e, row, col + 1);
    };
    // Nine digits at most keep the number within an int: 999999999 is below 2147483647, so the
    // toInt in saveCurrentLine can't overflow.
    lineField(0, 0, tr("G. Remessa: "), guiNro_, QStringLiteral("Edit_GuiNro"), 9);
    lineField(0, 2, tr("Data Guia : "), guiData_, QStringLiteral("Edit_GuiData"), 0);
    // The mask also fixes the length of the text, so no maximum is given above.
    guiData_->setInputMask(QStringLiteral("99/99/9999;_"));
    lineField(1, 0, tr("Artigo : "), artigo_, QStringLiteral("Edit_Artigo"), 16);
    lineField(1, 2, tr("Armazem : "), armazem_, QStringLiteral("Edit_Armazem"), 6);
    // One character more than the column, so that going beyond it is seen and said.
    lineField(2, 0, tr("Designação : "), designacao_, QStringLiteral("Edit_Designacao"), kDesignacaoMax + 1);
    lg->addWidget(designLength_ = new QLabel(lf), 2, 2);
    lineField(3, 0, tr("Quantidade : "), quantid_, QStringLiteral("Edit_Quantid"), 12);
    unvend_ = edit(lf, QStringLiteral("Edit_UnVend"), 3);
    lg->addWidget(unvend_, 3, 2);
    lineField(4, 0, tr("Desconto : "), lineCodDes_, QStringLiteral("Edit_LinCodDes"), 6);
    prcDesc_ = edit(lf, QStringLiteral("Edit_PrcDesc"), 8);
    lg->addWidget(prcDesc_, 4, 2);
    lg->addWidget(new QLabel(QStringLiteral("%"), lf), 4, 3);
    lineField(5, 0, tr("Preço  : "), preco_, QStringLiteral("Edit_Preco"), 14);
    lineField(5, 2, tr("I.V.A. : "), codIva_, QStringLiteral("Edit_CodIva"), 4);
    // A label, since the rate follows from the VAT code: saveCurrentLine looks it up again from
    // codIva_ and does not read this text.
    lg->addWidget(prcIva_ = new QLabel(lf), 5, 4);
    stockPanel_ = new QLabel(lf);
    stockPanel_->setObjectName(QStringLiteral("PanelExistencias"));
    // Without the filled background the red or white that showStock sets in the palette would not
    // be painted.
    stockPanel_->setAutoFillBackground(true);
    stockPanel_->setVisible(false);
    // Spans rows 0 to 5, beside all the line fields, so a long list of warehouses doesn't push
    // them apart one by one.
    lg->addWidget(stockPanel_, 0, 5, 6, 1);
    picture_ = new QLabel(lf);
    picture_->setObjectName(QStringLiteral("Image_Artigo"));
    // The fixed size is the box showPicture scales into, so a large picture can't stretch the
    // form.
    picture_->setFixedSize(120, 90);
    picture_->setAlignment(Qt::AlignCenter);
    lg->addWidget(picture_, 0, 6, 6, 1);
    la->addWidget(lf);
    // F1 on the delivery note puts back the last number typed in it.
    tables::refOnKey(guiNro_, Qt::Key_F1, [this] {
        // An empty lastGuia_ means there is no number to bring back; what is typed in the field is
        // then left alone.
        if (guiNro_->isEnabled() && !lastGuia_.isEmpty())
            guiNro_->setText(lastGuia_);
    });
    auto *lb = new QHBoxLayout;
    auto lineButton = [&](const QString &caption, const QString &name, const QString &hint = {}) {
        auto *b = new QPushButton(caption, lineArea_);
        b->setObjectName(name);
        if (!hint.isEmpty())
            b->setToolTip(hint);
        lb->addWidget(b);
        skipChecksOnFocus(b);
        return b;
    };
    // Made right after the line fields, so in Qt's default tab order it is the next stop after the
    // last of them.
    cancelLine_ = lineButton(tr("Cancelar"), QStringLiteral("BotCancLinha"));
    deleteLine_ = lineButton(tr("Eliminar Artigo"), QStringLiteral("BotDeleteLinha"));
    closeDoc_ = lineButton(tr("&Fechar"), QStringLiteral("BotGravar"), tr("Fechar Documento"));
    insertLine_ = lineButton(tr("Inserir Artigo"), QStringLiteral("BotInserirLinha"));
    alterLine_ = lineButton(tr("Alterar Artigo"), QStringLiteral("BotAlterarLinha"));
    lb->addStretch(1);
    la->addLayout(lb);
    // The stretch gives the line area the spare height when the window grows, and inside it the
    // grid, which has the stretch there.
    top->addWidget(lineArea_, 1);
}

// Must run after the builders, for it uses the widgets themselves as senders and goes through
// lineFields().
void SalesDocumentsScreen::connectActions()
{
    connect(alterDoc_, &QPushButton::clicked, this, &SalesDocumentsScreen::openExisting);
    connect(cancelDoc_, &QPushButton::clicked, this, &SalesDocumentsScreen::abandon);
    connect(deleteDoc_, &QPushButton::clicked, this, &SalesDocumentsScreen::deleteDocument);
    // The same slot that Escape reaches in a dialog, so both ways of leaving take one path.
    connect(quit_, &QPushButton::clicked, this, &QDialog::reject);
    connect(closeDoc_, &QPushButton::clicked, this, &SalesDocumentsScreen::closeDocument);
    // clicked carries a bool of its own. Connected directly, beginLine would take it for its alter
    // argument, so the lambdas state the choice.
    connect(insertLine_, &QPushButton::clicked, this, [this] { beginLine(false); });
    connect(alterLine_, &QPushButton::clicked, this, [this] { beginLine(true); });
    connect(deleteLine_, &QPushButton::clicked, this, &SalesDocumentsScreen::deleteLine);
    connect(cancelLine_, &QPushButton::clicked, this, &SalesDocumentsScreen::cancelLine);
    // textChanged also fires for setText, so the count follows a text brought in by takeArticle or
    // beginLine as well as typing.
    connect(designacao_, &QLineEdit::textChanged, this, [this](const QString &t) {
        designLength_->setText(QString::number(t.size()));
        // The cut below changes the text and so runs this handler a second time. That inner run
        // finds exactly kDesignacaoMax characters, shows that count and returns here, which ends
        // the recursion before the warning appears.
        if (t.size() <= kDesignacaoMax)
            return;
        // Typed or pasted beyond the column: said, and cut to it.
        designacao_->setText(t.left(kDesignacaoMax));
        Messages::beep();
        Messages::warning(this, tr("Excedeu o tamanho de Designação ..."));
    });
    // The key doesn't go through the button, so it asks for the button's state: disabled while a
    // line is open or when mayInsert_ is false.
    tables::refOnInsertKey(grid_, [this] { if (insertLine_->isEnabled()) beginLine(false); });
    // Enter on the line's last field asks for its save again; it never goes on to "Cancelar".
    QList<QWidget *> line;
    // The order of lineFields() is the order handed to endsOnEnter, so the field listed last there
    // is the one that ends the line.
    for (QLineEdit *e : lineFields())
        line << e;
    endsOnEnter(line, [this] { queueSave(); });
    // F1 "Morada do Cliente": the customer's address becomes the delivery address.
    for (QLineEdit *field : {locDescarga_, ldMorada1_}) {
        // WidgetShortcut limits the key to the field that has the focus, so F1 can mean something
        // else on other fields. The field owns its shortcut.
        auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), field, nullptr, nullptr, Qt::WidgetShortcut);
        connect(f1, &QShortcut::activated, this, [this, field] {
            // Copies the texts as they are now; a later change to the customer's address doesn't
            // reach the delivery fields.
            ldMorada1_->setText(morada1_->text());
            ldMorada2_->setText(morada2_->text());
            ldCodPostal_->setText(codPostal_->text());
            ldLocalidade_->setText(localidade_->text());
            // Asked from the unloading place, the key also records that the delivery address is
            // the customer's. From the address line it copies the texts and leaves the flag as it
            // was.
            if (field == locDescarga_)
                deliveryFromCustomer_ = true;
        });
    }
}

} // namespace rz::commercial::sales
