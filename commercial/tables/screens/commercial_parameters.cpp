/*
 * Shows and edits one working year's commercial parameters on four tabs, together with observation
 * and letterhead texts kept in a second dataset. The constructor makes both datasets and their
 * binders, and buildUi() then ties the controls to columns through bind(). readGrants() has to
 * come before openDatasets(), which creates missing rows if the user may, loads the controls and
 * settles whether they can be edited. save() takes the values back through the binders, checks
 * them and writes both datasets. The flags editable_, cancelled_ and saved_ decide whether it
 * writes at all, which lets Gravar and the close box share it.
 */
#include "commercial_parameters.h"

#include "commercial/tables/rules/params.h"
#include "platform/core/session.h"
#include "platform/report/letterhead.h"
#include "platform/ui/binder.h"
#include "platform/ui/messages.h"
#include "platform/ui/uppercase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace rz::commercial {

namespace {
// width is the number of characters the column takes, and the maximum length keeps longer text
// from being typed. The minimum width in pixels follows from it: 15 characters give 40 + 7 * 15 =
// 145, while 60 would give 460 and stop at 420.
QLineEdit *textEdit(int width, bool upper = false)
{
    auto *e = new QLineEdit;
    e->setMaxLength(width);
    if (upper)
        rz::ui::typeUpperCase(e);
    // Wide enough for what the column holds, no wider than a line.
    e->setMinimumWidth(qMin(40 + 7 * width, 420));
    return e;
}

// Whole numbers from 0 to max; the spin box clamps to this range, so a column that may hold more
// than 999999 needs its own max.
QSpinBox *intEdit(int max = 999999)
{
    auto *s = new QSpinBox;
    s->setRange(0, max);
    s->setMaximumWidth(100);
    return s;
}

// A list that also takes a typed value. NoInsert keeps what is typed from joining the choices, and
// the limit of 15 characters holds for typed text. setEditable() comes first because lineEdit() is
// null until then.
QComboBox *listEdit(const QStringList &items)
{
    auto *c = new QComboBox;
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    c->lineEdit()->setMaxLength(15);
    return c;
}
} // namespace

// The order matters: bind(), called all through buildUi(), needs the binders, the binders need the
// datasets, and setLanguage() needs the tabs and buttons that buildUi() makes. The datasets and
// binders are children of the screen and are deleted with it. Nothing is opened here;
// openDatasets() does that.
TFACF000::TFACF000(QWidget *parent) : rz::ui::Screen(parent)
{
    setObjectName(QStringLiteral("TFACF000"));
    parger_ = new Dataset(db::Club, this);
    selectParGer(*parger_, session::AnoTrabalho);
    obs_ = new Dataset(db::Club, this);
    selectDocumentTexts(*obs_);
    pargerBinder_ = new rz::ui::Binder(parger_, this);
    obsBinder_ = new rz::ui::Binder(obs_, this);
    buildUi();
    setLanguage();
}

// Ties w to a column of parger_, or of obs_ when obs is true, and returns w so that the call can
// sit inside addWidget(). For example, OBSNAC01 with obs true becomes Edit_OBSNAC01 in obsBinder_.
// controls_ is keyed by the column alone, so a name used in both datasets would leave control()
// finding just the later widget.
QWidget *TFACF000::bind(const QString &column, QWidget *w, bool obs)
{
    w->setObjectName(QStringLiteral("Edit_") + column);
    (obs ? obsBinder_ : pargerBinder_)->bind(w, column);
    controls_.insert(column, w);
    return w;
}

void TFACF000::buildUi()
{
    auto *outer = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("PageControl1"));
    outer->addWidget(tabs_, 1);

    // ---- Geral ----
    auto *geral = new QWidget;
    auto *g = new QGridLayout(geral);
    // Puts the label in col and the field in col + 1, so two pairs on one row need columns two
    // apart: PATHFOTO is placed at 0 and EXTFOTO at 2. The caption arrives as a literal marked
    // with QT_TR_NOOP and is translated here.
    auto addRow = [this](QGridLayout *l, int row, int col, const char *caption, const QString &column, QWidget *w) {
        auto *label = new QLabel(tr(caption));
        label->setBuddy(bind(column, w));
        l->addWidget(label, row, col);
        l->addWidget(w, row, col + 1, Qt::AlignLeft);
    };
    // The check box carries its own caption and so spans the two columns that addRow() gives to a
    // label and its field.
    auto addCheck = [this](QGridLayout *l, int row, int col, const char *caption, const QString &column) {
        auto *c = new QCheckBox(tr(caption));
        bind(column, c);
        l->addWidget(c, row, col, 1, 2);
    };
    auto *modules = new QGroupBox(tr("Módulos"));
    auto *ml = new QGridLayout(modules);
    addCheck(ml, 0, 0, QT_TR_NOOP("Stocks Prod. Acabados ?"), QStringLiteral("STOCKS"));
    addCheck(ml, 1, 0, QT_TR_NOOP("Módulo de C/Correntes"), QStringLiteral("TESOURARIA"));
    addCheck(ml, 2, 0, QT_TR_NOOP("Módulo de Bancos"), QStringLiteral("BANCOS"));
    addCheck(ml, 3, 0, QT_TR_NOOP("Stocks de Produtos"), QStringLiteral("STK_PRODUTOS"));
    addCheck(ml, 4, 0, QT_TR_NOOP("Agrupar Guias de Remessa?"), QStringLiteral("AGRUPAGR"));
    addCheck(ml, 5, 0, QT_TR_NOOP("Logs de Utilização ? "), QStringLiteral("LOGUTIL"));
    addCheck(ml, 6, 0, QT_TR_NOOP("Geração de Ficheiro p/ Cliente ? "), QStringLiteral("GUIAS_TXT"));
    g->addWidget(modules, 0, 0);

    auto *stock = new QGroupBox(tr("Ligação a Stocks"));
    auto *sl = new QGridLayout(stock);
    addRow(sl, 0, 0, QT_TR_NOOP("Facturação :"), QStringLiteral("TRSCODFACTURA"), intEdit());
    addRow(sl, 1, 0, QT_TR_NOOP("N/ de Crédito :"), QStringLiteral("TRSCODNCREDITO"), intEdit());
    addRow(sl, 2, 0, QT_TR_NOOP("V. Dinheiro :"), QStringLiteral("TRSCODVDINHEIRO"), intEdit());
    addRow(sl, 3, 0, QT_TR_NOOP("Guias Remessa :"), QStringLiteral("TRSCODGUIREM"), intEdit());
    g->addWidget(stock, 0, 1);

    auto *nums = new QGroupBox(tr("Documentos"));
    auto *nl = new QGridLayout(nums);
    addRow(nl, 0, 0, QT_TR_NOOP("Nº de Decimais (QTD) :"), QStringLiteral("DECIMAISQTD"), intEdit(6));
    addRow(nl, 1, 0, QT_TR_NOOP("Decimais (Preço €) :"), QStringLiteral("PRC_DECIMAIS"), intEdit(6));
    addRow(nl, 2, 0, QT_TR_NOOP("Nº Linhas por Factura"), QStringLiteral("LINHASFAC"), intEdit(999));
    auto *irs = new QDoubleSpinBox;
    irs->setRange(0, 100);
    irs->setDecimals(2);
    irs->setMaximumWidth(100);
    addRow(nl, 3, 0, QT_TR_NOOP("(%) Retenção I.R.S. :"), QStringLiteral("IRS_PERC"), irs);
    // One character, of which tipoCustoValid() decides the validity: when the field is checked,
    // and again in save().
    auto *lucro = textEdit(1);
    lucro->setMaximumWidth(40);
    addRow(nl, 4, 0, QT_TR_NOOP("Lucro Bruto :"), QStringLiteral("TIPOCUSTO"), lucro);
    nl->addWidget(new QLabel(tr("1, Custo Padrão ; 2, Preço Médio Custo ; 3, Preço Últ. Entrada")), 5, 0, 1, 2);
    // Credit and debit notices reach the customer's account only while this is above 0: the
    // days after its issue during which a notice is posted, corrected and deleted with its row.
    auto *diascob = intEdit(9999);
    diascob->setToolTip(tr("N/Débito e N/Crédito: dias após a emissão em que o aviso é lançado e pode ser alterado na "
                           "conta corrente do cliente (0: os avisos não são lançados)"));
    addRow(nl, 6, 0, QT_TR_NOOP("Dias p/ Lanç. Avisos em C/Corrente :"), QStringLiteral("DIASCOB"), diascob);
    g->addWidget(nums, 0, 2);

    auto *logs = new QGroupBox(tr("Opções de Avisos (Log) em Documentos"));
    auto *ll = new QGridLayout(logs);
    addCheck(ll, 0, 0, QT_TR_NOOP("Alteração de Descto ?"), QStringLiteral("LOG_DESCTO"));
    addCheck(ll, 1, 0, QT_TR_NOOP("Alteração de Cond.Pag. ?"), QStringLiteral("LOG_CNDPGT"));
    addCheck(ll, 2, 0, QT_TR_NOOP("Alteração de Preços ?"), QStringLiteral("LOG_PRECO"));
    addCheck(ll, 3, 0, QT_TR_NOOP("Eliminação de Docum(s) ?"), QStringLiteral("LOG_DELDOC"));
    addCheck(ll, 4, 0, QT_TR_NOOP("Eliminação de Artigos ?"), QStringLiteral("LOG_DELARTG"));
    g->addWidget(logs, 1, 0);
    auto *logc = new QGroupBox(tr("Opções de Avisos (Log) em  Clientes"));
    auto *lc = new QGridLayout(logc);
    addCheck(lc, 0, 0, QT_TR_NOOP("Eliminação de Cliente ?"), QStringLiteral("LOG_CLIELIMINADO"));
    g->addWidget(logc, 1, 1);

    auto *cls = new QGroupBox(tr("Tabelas de Classificação"));
    auto *cl = new QGridLayout(cls);
    addRow(cl, 0, 0, QT_TR_NOOP("Tabela de Classificação (Clientes)"), QStringLiteral("CLASCLIDESIGN"), textEdit(15));
    addRow(cl, 1, 0, QT_TR_NOOP("Tabela de Classificação (Fornecedores)"), QStringLiteral("CLASFRNDESIGN"), textEdit(15));
    addRow(cl, 2, 0, QT_TR_NOOP("Tabela de Classificação (Artigos)"), QStringLiteral("CLASARTGDESIGN"), textEdit(15));
    g->addWidget(cls, 1, 2);

    auto *files = new QGroupBox(tr("Localização de Arquivos"));
    auto *fl = new QGridLayout(files);
    addRow(fl, 0, 0, QT_TR_NOOP("Fotografias de Artigos :"), QStringLiteral("PATHFOTO"), textEdit(50));
    // Four characters hold the dot and three letters, as in .JPG; save() passes the value through
    // extFotoToStore() before it is written.
    auto *ext = textEdit(4, true);
    ext->setPlaceholderText(QStringLiteral(".JPG ; .BMP"));
    ext->setToolTip(QStringLiteral(".JPG ; .BMP"));
    ext->setMaximumWidth(80);
    addRow(fl, 0, 2, QT_TR_NOOP("Extensão"), QStringLiteral("EXTFOTO"), ext);
    addRow(fl, 1, 0, QT_TR_NOOP("Informações de  Clientes :"), QStringLiteral("PATHINFCLIENTES"), textEdit(60));
    addRow(fl, 2, 0, QT_TR_NOOP("Informações de  Fornecedores :"), QStringLiteral("PATHINFFORNECEDORES"), textEdit(60));
    addRow(fl, 3, 0, QT_TR_NOOP("Informações de  Artigos :"), QStringLiteral("PATHINFARTIGOS"), textEdit(60));
    addRow(fl, 4, 0, QT_TR_NOOP("Arquivo de Documentos :"), QStringLiteral("CAMINHOARQUIVO"), textEdit(50));
    g->addWidget(files, 2, 0, 1, 3);
    g->setRowStretch(3, 1);
    tabs_->addTab(geral, QString());

    // ---- Vias por Documento ----
    auto *vias = new QWidget;
    auto *vl = new QGridLayout(vias);
    // The second member is the start of the column names; the loop below adds the digits 1 to 8,
    // so GRVIA stands for GRVIA1 to GRVIA8.
    const QList<QPair<const char *, QString>> groups = {
        {QT_TR_NOOP("Guias de Remessa"), QStringLiteral("GRVIA")},
        {QT_TR_NOOP("Guias de Transporte"), QStringLiteral("GTVIA")},
        {QT_TR_NOOP("Facturas"), QStringLiteral("FCVIA")},
        {QT_TR_NOOP("Vendas a Dinheiro"), QStringLiteral("VDVIA")},
        {QT_TR_NOOP("N/ Crédito"), QStringLiteral("NCVIA")},
        {QT_TR_NOOP("N/Débito e Crédito (c/ afectação Vendas)"), QStringLiteral("AVVIA")},
        {QT_TR_NOOP("N/ Débito e Crédito (sem afectação de vendas)"), QStringLiteral("NTLANVIA")},
        {QT_TR_NOOP("N/ Débito/Crédito Fornecedores (c/ afectação de Compras)"), QStringLiteral("AVFRNVIA")}};
    for (int gi = 0; gi < groups.size(); ++gi) {
        auto *box = new QGroupBox(tr(groups.at(gi).first));
        auto *bl = new QVBoxLayout(box);
        for (int i = 1; i <= 8; ++i) {
            auto *e = textEdit(15);
            e->setMinimumWidth(130);
            bl->addWidget(bind(groups.at(gi).second + QString::number(i), e));
        }
        // Four boxes to a row: the sixth group, AVVIA, has gi = 5 and lands in row 1, column 1.
        // The eight groups fill rows 0 and 1, and the VIAPRCGRM line is fixed in row 2, so a ninth
        // group would need that line moved down.
        vl->addWidget(box, gi / 4, gi % 4);
    }
    for (int col = 0; col < 4; ++col)
        vl->setColumnStretch(col, 1);
    auto *prc = new QHBoxLayout;
    auto *prcLabel = new QLabel(tr("Via, c/ Visual. Preço"));
    prc->addWidget(prcLabel);
    auto *prcEdit = textEdit(15);
    prcLabel->setBuddy(bind(QStringLiteral("VIAPRCGRM"), prcEdit));
    prc->addWidget(prcEdit);
    prc->addStretch(1);
    vl->addLayout(prc, 2, 0, 1, 4);
    tabs_->addTab(vias, QString());

    // ---- Observações em Documentos ----
    auto *obsPage = new QWidget;
    auto *ol = new QVBoxLayout(obsPage);
    auto *obsNac = new QGroupBox(tr("Observações  Facturas N.Crédito V.Dinheiro"));
    auto *onl = new QVBoxLayout(obsNac);
    // The true passed to bind() sends these six columns, OBSNAC01 to OBSNAC06, to obs_.
    for (int i = 1; i <= 6; ++i) {
        auto *e = textEdit(200);
        e->setMinimumWidth(700);
        onl->addWidget(bind(QStringLiteral("OBSNAC0%1").arg(i), e, true));
    }
    ol->addWidget(obsNac);
    // Though on the observations page, these lines are bound without obs and so belong to parger_:
    // they are loaded and saved with the year's parameters, even when obs_ has no row. The columns
    // are GROBSERVFIM1, GROBSERVFIM2 and the same two with GT.
    for (const auto &pair : QList<QPair<const char *, QString>>{{QT_TR_NOOP("Observações  Guias de Remessa"), QStringLiteral("GR")},
                                                                {QT_TR_NOOP("Observações  Guias de Transporte"), QStringLiteral("GT")}}) {
        auto *box = new QGroupBox(tr(pair.first));
        auto *bl = new QVBoxLayout(box);
        bl->addWidget(bind(pair.second + QStringLiteral("OBSERVFIM1"), textEdit(80)));
        bl->addWidget(bind(pair.second + QStringLiteral("OBSERVFIM2"), textEdit(77)));
        ol->addWidget(box);
    }
    ol->addStretch(1);
    tabs_->addTab(obsPage, QString());

    // ---- Identificação Empresa (Documentos) ----
    auto *head = new QWidget;
    auto *hl = new QGridLayout(head);
    auto *headTitle = new QLabel(tr("Cabeçalho Identificação da Empresa"));
    hl->addWidget(headTitle, 0, 0, 1, 5);
    for (int i = 1; i <= 8; ++i) {
        const QString n = QString::number(i);
        auto *text = textEdit(60);
        hl->addWidget(bind(QStringLiteral("LOGODES") + n, text, true), i, 0);
        hl->addWidget(bind(QStringLiteral("LOGOFONT") + n, listEdit(rz::report::letterheadFontNames()), true), i, 1);
        auto *size = intEdit(72);
        hl->addWidget(bind(QStringLiteral("LOGOTAM") + n, size, true), i, 2);
        hl->addWidget(bind(QStringLiteral("LOGOCOR") + n, listEdit(rz::report::letterheadColourNames()), true), i, 3);
        auto *bold = new QCheckBox(tr("Negrito?"));
        hl->addWidget(bind(QStringLiteral("LOGOB0") + n, bold, true), i, 4);
    }
    hl->setRowStretch(9, 1);
    hl->setColumnStretch(0, 1);
    tabs_->addTab(head, QString());

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    botGravar_ = new QPushButton(this);
    botGravar_->setObjectName(QStringLiteral("BotGravar"));
    // A dialog's buttons are auto-default unless told otherwise, and Enter in a field could then
    // press Gravar.
    botGravar_->setAutoDefault(false);
    botCancelar_ = new QPushButton(this);
    botCancelar_->setObjectName(QStringLiteral("BotCancelar"));
    botCancelar_->setAutoDefault(false);
    skipChecksOnFocus(botCancelar_);
    buttons->addWidget(botGravar_);
    buttons->addWidget(botCancelar_);
    outer->addLayout(buttons);
    // save() also returns true when there was nothing it had to write, so Gravar then just closes
    // the screen; on false the screen stays open with what was typed.
    connect(botGravar_, &QPushButton::clicked, this, [this] {
        if (save())
            accept();
    });
    connect(botCancelar_, &QPushButton::clicked, this, [this] {
        cancel();
        reject();
    });
}

// The tab numbers follow the order of the addTab() calls in buildUi(), which add the tabs without
// a title. The captions inside the pages are translated once, as they are built, and are not
// renewed here.
void TFACF000::setLanguage()
{
    setWindowTitle(tr("Gestão Comercial, Parâmetros Gerais"));
    tabs_->setTabText(0, tr("Geral"));
    tabs_->setTabText(1, tr("Vias por Documento"));
    tabs_->setTabText(2, tr("Observações em Documentos"));
    tabs_->setTabText(3, tr("Identificação Empresa (Documentos)"));
    botGravar_->setText(tr("Gravar"));
    botCancelar_->setText(tr("Cancelar"));
}

void TFACF000::readGrants()
{
    grant_ = rights::ReadAcessosUtil(QStringLiteral("RerAre - Tabelas"), QStringLiteral("Parametros Gerais"));
}

void TFACF000::openDatasets()
{
    // Starts the screen afresh: either flag left set would make save() return true without
    // writing.
    cancelled_ = saved_ = false;
    const QString ano = session::AnoTrabalho;
    try {
        // The year's row is created only by a user who may insert; the others are told it is missing.
        if (!parGerExists(ano)) {
            if (!grant_.inserir) {
                rz::ui::Messages::warning(this, tr("Parâmetros Gerais Inexistentes ..."));
                // Lets save(), and with it canClose(), return true at once, so the screen can
                // close although no row was read.
                cancelled_ = true;
                // Queued for the event loop instead of called directly, because the screen is
                // still being opened at this point.
                QTimer::singleShot(0, this, [this] { reject(); });
                return;
            }
            ensureParGer(ano);
        } else if (grant_.inserir) {
            ensureParGer(ano);   // the observations row, when missing
        }
        // The query is set again with the year taken at the top of this method, so the check, the
        // creation and the reading concern the same year.
        selectParGer(*parger_, ano);
        parger_->open();
        obs_->open();
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(this, e.message);
        cancelled_ = true;
        QTimer::singleShot(0, this, [this] { reject(); });
        return;
    }
    pargerBinder_->load();
    obsBinder_->load();
    // Changing what exists needs the rights to insert and to change.
    editable_ = grant_.inserir && grant_.alterar;
    // A user with inserir but not alterar may have the year's row created above and still gets a
    // read-only screen without Gravar.
    pargerBinder_->setReadOnly(!editable_);
    // Without a row in obs_ there is nothing to store into, so its fields are locked; save()
    // leaves out its update in the same case.
    obsBinder_->setReadOnly(!editable_ || obs_->rowCount() == 0);
    botGravar_->setVisible(editable_);
    tabs_->setCurrentIndex(0);
}

void TFACF000::enableEvents()
{
    // An empty string lets the field pass and any other text is the message of refusal. A
    // read-only screen accepts whatever is stored, since its user could not correct it. TIPOCUSTO
    // has to stay a QLineEdit, the type the check casts to.
    addFieldCheck(control(QStringLiteral("TIPOCUSTO")), [this]() -> QString {
        auto *e = qobject_cast<QLineEdit *>(control(QStringLiteral("TIPOCUSTO")));
        if (!editable_ || tipoCustoValid(e->text()))
            return {};
        return tr("Tem de escolher de [1..3]");
    });
    rz::ui::Screen::enableEvents();
}

// True means that the screen may close, not that something was written: a read-only, cancelled,
// already saved or empty screen returns true at once. False comes from a refused TIPOCUSTO or a
// database error, after the user has been told.
bool TFACF000::save()
{
    if (!editable_ || cancelled_ || saved_ || parger_->rowCount() == 0)
        return true;
    // The controls are copied into the datasets first, as the checks below read the values from
    // parger_ and not from the screen.
    pargerBinder_->store();
    obsBinder_->store();
    QWidget *lucro = control(QStringLiteral("TIPOCUSTO"));
    if (!tipoCustoValid(parger_->value(QStringLiteral("TIPOCUSTO")).toString())) {
        // The field is on the first tab, which must be in front before the field can take the
        // focus.
        tabs_->setCurrentIndex(0);
        rz::ui::Messages::fieldError(this, tr("Tem de escolher de [1..3]"));
        lucro->setFocus();
        return false;
    }
    // The column is set only if the value to store differs from the trimmed present one, so a
    // difference in outer spaces alone does not cause a change.
    const QString ext = extFotoToStore(parger_->value(QStringLiteral("EXTFOTO")).toString());
    if (ext != parger_->value(QStringLiteral("EXTFOTO")).toString().trimmed())
        parger_->setValue(QStringLiteral("EXTFOTO"), ext);
    // After an error saved_ is still false, so pressing Gravar again goes through the checks and
    // both updates once more.
    try {
        parger_->applyUpdates();
        if (obs_->rowCount() > 0)
            obs_->applyUpdates();
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(this, e.message);
        return false;
    }
    // Keeps a second call, such as the one canClose() makes, from writing again.
    saved_ = true;
    return true;
}

// The flag outlives the call: a later save() or canClose() returns true without storing the
// controls, which still show what was typed.
void TFACF000::cancel()
{
    cancelled_ = true;
    parger_->cancelUpdates();
    obs_->cancelUpdates();
}

// A failed write also refuses the closing, as save() returns false for it; after cancel() the
// answer is true.
bool TFACF000::canClose()
{
    // The close box keeps what was typed, as it always did; a refused value keeps the screen open.
    return save();
}

// Values that a refused save() had already stored in the datasets are dropped before these close.
void TFACF000::closeDatasets()
{
    parger_->cancelUpdates();
    obs_->cancelUpdates();
    parger_->close();
    obs_->close();
}

} // namespace rz::commercial
