// Current-account parameters of the working year: customers and suppliers.
// The year's row is created when the screen opens, only for a user who may insert; closing writes
// the row (refused while the date of the last balance update is not a valid date).
#include "parameter_commands.h"

#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/dates.h"
#include "platform/core/session.h"
#include "platform/ui/binder.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "shell/rules/rights.h"
#include "shell/screens/update_error_form.h"
#include "treasury/accounts/rules/parameters/parameters.h"
#include "shell/rules/form_codes.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace rz::treasury::accounts {

namespace {

// One document-type box: its column, caption and checks.
struct CodeBox {
    // Also the suffix of the object names Edit_ and Label_, and what checkIntegra compares to find
    // the advances box. The lists in the constructor fill the members by position, so their order
    // here matters.
    QString column;
    // Kept untranslated, marked with QT_TR_NOOP in the lists, and passed through tr() when the row
    // is built.
    const char *caption;
    bool emptyIsZero = false;   // an empty box stores 0 (else "Digite de (1...999)")
    const char *missing;        // the code is not a document type
    // Null until the constructor's loop over boxes_ creates the widgets.
    QLineEdit *edit = nullptr;
    QLabel *label = nullptr;
};

// One screen for both sides, with side_ choosing table, fields and texts. Plain fields go through
// binder_, while the date, the invoicing flag and the document-type boxes are filled by
// openDatasets and written back by their field checks through storeValue. Everything gathers in
// the one row of ds_ and reaches the database only in canClose. The grants must be read before the
// datasets open, because openDatasets decides from grant_ whether a missing row may be created.
class ParameterScreen : public ui::Screen {
    Q_OBJECT
public:
    ParameterScreen(ParamSide side, QWidget *parent) : ui::Screen(parent), side_(side)
    {
        const bool cli = side == ParamSide::Customers;
        setObjectName(QLatin1String(cli ? forms::customerParameters : forms::supplierParameters));
        setWindowTitle(tr("Parâmetros Gerais"));
        ds_ = new Dataset(db::Club, this);
        ds_->setSql(CurrentAccountParameters::rowSql(side));
        // ANO is the key by which the changed row is found again when it is written.
        ds_->setUpdateTable(CurrentAccountParameters::table(side), {QStringLiteral("ANO")});
        // Edits stay in the dataset until canClose calls applyUpdates.
        ds_->setCachedUpdates(true);
        ds_->setUpdateErrorHandler(shell::updateErrorHandler(this));
        binder_ = new ui::Binder(ds_, this);

        auto *lay = new QVBoxLayout(this);
        panel_ = new QWidget(this);
        panel_->setObjectName(QStringLiteral("PanelInput"));
        auto *g = new QGridLayout(panel_);
        lay->addWidget(panel_);
        int row = 0;
        QList<QWidget *> laidOut;   // the fields from the top down: their tab order
        // Adds a caption, a field and an optional widget beside it. Only the field joins laidOut,
        // so a name label or a unit text never becomes a stop in the tab order.
        auto addRow = [&](const QString &caption, QWidget *w, QWidget *beside = nullptr) {
            laidOut << w;
            g->addWidget(new QLabel(caption, panel_), row, 0);
            g->addWidget(w, row, 1);
            if (beside)
                g->addWidget(beside, row, 2);
            ++row;
        };
        date_ = new QLineEdit(panel_);
        date_->setObjectName(QStringLiteral("EditDatUltAct"));
        // The mask only fixes the digit positions: 31/02/2024 can be typed, and it is typedDate
        // that turns it down.
        date_->setInputMask(QStringLiteral("99/99/0000;_"));
        dias_ = new QSpinBox(panel_);
        dias_->setObjectName(QStringLiteral("EditDiasAct"));
        dias_->setRange(0, 9999);
        binder_->bind(dias_, QStringLiteral("DIASACT"));
        if (cli) {
            // Created for customers only. It stays null for suppliers, so each later use outside
            // its own check tests the pointer first.
            integra_ = upper(QStringLiteral("EditIntegra"), 1);
            addRow(tr("Integração : "), integra_, new QLabel(tr("Facturação ?"), panel_));
            // No customer box may be left empty: each needs a code from 1 to 999, unless
            // checkIntegra has set it to 0 and disabled it.
            boxes_ = {{QStringLiteral("DESCFACTURA"), QT_TR_NOOP("Facturas : "), false, QT_TR_NOOP("Código de Movimentos Inexistente ... <ENTER>")},
                      {QStringLiteral("DESCNCREDITO"), QT_TR_NOOP("Nota de Crédito : "), false, QT_TR_NOOP("Código de Movimentos Inexistente ... <ENTER>")},
                      {QStringLiteral("DESCAVDEBITO"), QT_TR_NOOP("Aviso a Débito : "), false, QT_TR_NOOP("Código de Movimentos Inexistente ... <ENTER>")},
                      {QStringLiteral("DESCAVCREDITO"), QT_TR_NOOP("Aviso a Crédito : "), false, QT_TR_NOOP("Código de Movimentos Inexistente ... <ENTER>")},
                      {QStringLiteral("DESCNOTLAN"), QT_TR_NOOP("Notas Lançamento : "), false, QT_TR_NOOP("Código de Movimentos Inexistente ... <ENTER>")},
                      {QStringLiteral("DESCADIANT"), QT_TR_NOOP("Adiantamentos :"), false, QT_TR_NOOP("Código de Movimentos Inexistente ... <ENTER>")}};
        } else {
            // Here advances and posting notes need a code, while the other four boxes may be left
            // empty and then store 0.
            boxes_ = {{QStringLiteral("DESCPREVISAO"), QT_TR_NOOP("Previsões de Tesouraria : "), true, QT_TR_NOOP("Código de Movimento Inexistente ... <ENTER>")},
                      {QStringLiteral("DESCFACTURA"), QT_TR_NOOP("Cod.Desc. \"V/Factura\"  : "), true, QT_TR_NOOP("Código de Movimento Inexistente ... <ENTER>")},
                      {QStringLiteral("DESCADIANT"), QT_TR_NOOP("Adiantamentos : "), false, QT_TR_NOOP("CÓDIGO DE MOVIMENTO INEXISTENTE ... <ENTER>")},
                      {QStringLiteral("DESCNOTLAN"), QT_TR_NOOP("Notas de Lançamento : "), false, QT_TR_NOOP("Código de Movimento Inexistente ... <ENTER>")},
                      {QStringLiteral("DESCAVDEBITO"), QT_TR_NOOP("Notas de Débito : "), true, QT_TR_NOOP("Código de Movimento Inexistente ... <ENTER>")},
                      {QStringLiteral("DESCAVCREDITO"), QT_TR_NOOP("Notas de Crédito : "), true, QT_TR_NOOP("Código de Movimento Inexistente ... <ENTER>")}};
        }
        // Taken by reference, so that the new widgets are kept in the list itself and not in a
        // copy.
        for (CodeBox &b : boxes_) {
            b.edit = new QLineEdit(panel_);
            b.edit->setObjectName(QStringLiteral("Edit_") + b.column);
            b.edit->setMaxLength(4);
            b.label = new QLabel(panel_);
            b.label->setObjectName(QStringLiteral("Label_") + b.column);
            b.label->setMinimumWidth(120);
            addRow(tr(b.caption), b.edit, b.label);
            // The key handler runs long after this loop, so it captures the edit pointer by value
            // and not the loop variable.
            QLineEdit *e = b.edit;
            rz::tables::refOnInsertKey(e, [this, e] { choose(e); });
        }
        // Prefix of both the object names and the columns, which are numbered 1 to 8, as in
        // VIARECIBO1.
        const QString viaPrefix = cli ? QStringLiteral("VIARECIBO") : QStringLiteral("VIAAVISOPAG");
        auto *vias = new QGroupBox(cli ? tr("Recibos") : tr("Avisos de Pagamento"), panel_);
        auto *vg = new QGridLayout(vias);
        vg->addWidget(new QLabel(tr("Descrição das Vias"), vias), 0, 0, 1, 2);
        for (int i = 1; i <= 8; ++i) {
            QLineEdit *e = upper(QStringLiteral("Edit_") + viaPrefix + QString::number(i), 15, false);
            binder_->bind(e, viaPrefix + QString::number(i));
            // Fills two columns of four below the heading in row 0: copy 4 goes to row 4, column
            // 0, and copy 6 to row 1 + 5 % 4 = 2, column 1.
            vg->addWidget(e, 1 + (i - 1) % 4, (i - 1) / 4);
            laidOut << e;
        }
        g->addWidget(vias, row++, 0, 1, 3);
        if (cli) {
            auto *cob = new QGroupBox(tr("Recibos à Cobrança"), panel_);
            auto *cg = new QGridLayout(cob);
            cg->addWidget(new QLabel(tr("Descrição das Vias"), cob), 0, 0, 1, 2);
            for (int i = 1; i <= 8; ++i) {
                QLineEdit *e = upper(QStringLiteral("Edit_VIARECCOBRAN") + QString::number(i), 15, false);
                binder_->bind(e, QStringLiteral("VIARECCOBRAN") + QString::number(i));
                cg->addWidget(e, 1 + (i - 1) % 4, (i - 1) / 4);
                laidOut << e;
            }
            g->addWidget(cob, row++, 0, 1, 3);
            QLineEdit *tipo = upper(QStringLiteral("Edit_TIPORECIBO"), 1);
            binder_->bind(tipo, QStringLiteral("TIPORECIBO"));
            addRow(tr("Tipo Impressão : "), tipo);
            addRow(tr("Últ. Actualiz. Saldos : "), date_);
            addRow(tr("Nº Dias Intervalo : "), dias_);
        } else {
            QLineEdit *tipo = upper(QStringLiteral("Edit_TIPOAVISO"), 1);
            binder_->bind(tipo, QStringLiteral("TIPOAVISO"));
            addRow(tr("Tipo de Impressão : "), tipo);
            addRow(tr("Últ. Actualização de Saldos : "), date_);
            addRow(tr("NºDias Intervalo : "), dias_);
            for (const auto &m : {std::pair{QStringLiteral("LEFTMARG"), QT_TR_NOOP("Margem Esquerda : ")},
                                  std::pair{QStringLiteral("TOPMARG"), QT_TR_NOOP("Margem do Topo  : ")}}) {
                auto *sp = new QDoubleSpinBox(panel_);
                sp->setObjectName(QStringLiteral("Edit_") + m.first);
                // Negative margins are accepted. The spin box keeps its default of two decimals,
                // so finer values are rounded.
                sp->setRange(-999, 999);
                binder_->bind(sp, m.first);
                addRow(tr(m.second), sp, new QLabel(tr("(mm)"), panel_));
            }
            auto *linhas = new QSpinBox(panel_);
            linhas->setObjectName(QStringLiteral("Edit_LINHAS_AVISOPAG"));
            linhas->setRange(0, 9999);
            binder_->bind(linhas, QStringLiteral("LINHAS_AVISOPAG"));
            addRow(tr("Nº Facturas por Pagamento : "), linhas, new QLabel(tr("se 0 = a sem limite"), panel_));
        }
        auto *buttons = new QHBoxLayout;
        buttons->addStretch();
        terminar_ = new QPushButton(tr("Terminar"), panel_);
        terminar_->setObjectName(QStringLiteral("BitTerminar"));
        skipChecksOnFocus(terminar_);
        // Enter goes round the fields and never onto "Terminar": only its key (or Escape) closes
        // the screen, so that Enters typed ahead never close it before its last field.
        terminar_->setFocusPolicy(Qt::ClickFocus);
        buttons->addWidget(terminar_);
        // Adding this layout to the screen's own makes the button a child of the screen instead of
        // panel_. Disabling panel_ therefore does not disable it, and readGrants has to set it
        // separately.
        lay->addLayout(buttons);
        connect(terminar_, &QPushButton::clicked, this, &QDialog::accept);
        // Tab and Enter go down the form (the screen opening on the date of the customers' last
        // update runs on from there to the first box and round).
        setFieldOrder(laidOut);
        // The fields that are not bound through binder_, registered with the dataset here. A new
        // field that is filled by code belongs in this list too.
        QList<QWidget *> byCode{date_};
        if (integra_)
            byCode << integra_;
        for (const CodeBox &b : boxes_)
            byCode << b.edit;
        addEditable(ds_, byCode);
    }

    Dataset *dataset() const { return ds_; }
    const rights::Grant &grant() const { return grant_; }

protected:
    // Must run before openDatasets, which relies on grant_.inserir.
    void readGrants() override
    {
        grant_ = rights::ReadAcessosUtil(side_ == ParamSide::Customers ? QStringLiteral("RerAre C/C - Clientes")
                                                                       : QStringLiteral("RerAre C/C - Fornecedores"),
                                         QStringLiteral("Parametros Gerais"));
        // The whole input panel, "Terminar" included, only with INSERIR; rows that exist follow ALTERAR.
        panel_->setEnabled(grant_.inserir);
        terminar_->setEnabled(grant_.inserir);
        setMayAlter(grant_.alterar);
    }

    // Opens the working year's row, or starts one, then fills the fields from it. After a refusal
    // or a database error the panel is disabled and the fields are still filled, blank when there
    // is no current row.
    void openDatasets() override
    {
        try {
            ds_->setParam(QStringLiteral("WANO"), session::AnoTrabalho);
            ds_->open();
            if (ds_->rowCount() == 0) {
                if (!grant_.inserir) {
                    // Nobody without the grant to insert creates the year's row.
                    panel_->setEnabled(false);
                    ui::Messages::warning(this, tr("Parâmetros Gerais do ano %1 inexistentes: sem autorização para os criar ...")
                                                    .arg(session::AnoTrabalho));
                } else {
                    // The new row exists only in the dataset until the screen closes. The starting
                    // date is the working date and the interval is one day.
                    ds_->append();
                    ds_->setValue(QStringLiteral("ANO"), session::AnoTrabalho);
                    ds_->setValue(QStringLiteral("DATULTACT"), session::DataTrabalho);
                    ds_->setValue(QStringLiteral("DIASACT"), 1);
                }
            } else {
                ds_->setCurrent(0);
            }
        } catch (const db::DbError &e) {
            ui::Messages::error(this, e.message);
            panel_->setEnabled(false);
        }
        // Comes after the row has been found or appended, so that the starting values of a new row
        // are shown as well.
        binder_->load();
        const QDate d = ds_->current() >= 0 ? dateOf(ds_->value(QStringLiteral("DATULTACT"))) : QDate();
        date_->setText(formatData(d));
        if (integra_)
            integra_->setText(ds_->current() >= 0 ? ds_->value(QStringLiteral("INTEGRAFACTURACAO")).toString().trimmed() : QString());
        for (CodeBox &b : boxes_) {
            const QVariant v = ds_->current() >= 0 ? ds_->value(b.column) : QVariant();
            // A null column shows an empty box but a stored 0 shows "0", so a code never entered
            // can be told from one set to zero.
            b.edit->setText(v.isNull() ? QString() : QString::number(v.toInt()));
            b.label->setText(designation(v.toInt()));
        }
        if (side_ == ParamSide::Customers)
            date_->setFocus();
        else
            boxes_.first().edit->setFocus();
    }

    // The checks are attached here and not in the constructor. An empty string from a check means
    // the value is accepted; other text is the message for the user.
    void enableEvents() override
    {
        ui::Screen::enableEvents();
        for (CodeBox &b : boxes_) {
            // The checks keep pointers into boxes_, so the list must not grow, shrink or be
            // replaced after this, or they would dangle.
            CodeBox *box = &b;
            addFieldCheck(b.edit, [this, box] { return checkCode(*box); });
        }
        if (integra_)
            addFieldCheck(integra_, [this] { return checkIntegra(); });
        addFieldCheck(date_, [this] {
            const QDate d = typedDate();
            if (!d.isValid())
                return tr("Data Inválida ...");
            storeValue(QStringLiteral("DATULTACT"), d);
            return QString();
        });
    }

    // Writes the row and tells whether the screen may close. Returning false keeps it open with
    // what was typed, after a bad date or a failed write.
    bool canClose() override
    {
        // With no row, or with the panel disabled, there is nothing to save, so the date is not
        // asked for.
        if (ds_->current() < 0 || !panel_->isEnabled())
            return true;
        // Checked again because the screen can be closed without the date field's own check having
        // accepted the text.
        const QDate d = typedDate();
        if (!d.isValid()) {
            ui::Messages::fieldError(this, side_ == ParamSide::Customers
                                               ? tr("Data da última actualização de Saldos inválida ...")
                                               : tr("Data da última actualização de saldos inválida ..."));
            date_->setFocus();
            return false;
        }
        storeValue(QStringLiteral("DATULTACT"), d);
        // Must come before updatesPending, so that the last values in the bound fields are counted
        // as changes.
        binder_->store();
        try {
            if (ds_->updatesPending())
                ds_->applyUpdates();
        } catch (const db::DbError &e) {
            ui::Messages::error(this, e.message);
            return false;
        }
        return true;
    }

    void closeDatasets() override { ds_->close(); }

private:
    // Tries the value as a date first, then as a date and time whose time is dropped. A null value
    // gives an invalid date.
    static QDate dateOf(const QVariant &v)
    {
        QDate d = v.toDate();
        if (!d.isValid())
            d = v.toDateTime().date();
        return d;
    }

    // Makes a text field of limited length that, unless told otherwise, turns typing into
    // capitals. It listens to textEdited, which setText does not emit, so the correction does not
    // call itself again.
    QLineEdit *upper(const QString &name, int length, bool forceUpper = true)
    {
        auto *e = new QLineEdit(panel_);
        e->setObjectName(name);
        e->setMaxLength(length);
        if (forceUpper)
            connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
                if (t != t.toUpper())
                    e->setText(t.toUpper());
            });
        return e;
    }

    // The one rule for the date, shared by the field check and canClose: a full dd/MM/yyyy that
    // exists and lies in the accepted range. Anything else comes back as an invalid QDate.
    QDate typedDate() const
    {
        const QDate d = QDate::fromString(date_->text(), QStringLiteral("dd/MM/yyyy"));
        return d.isValid() && rz::dateInRange(d) ? d : QDate();
    }

    // A value written by code: only where the row may be changed (new row, or ALTERAR).
    void storeValue(const QString &column, const QVariant &v)
    {
        if (ds_->current() < 0 || !ds_->rowEditable(ds_->current()))
            return;
        // An equal value is not written again, so merely passing through a field does not mark the
        // row as changed.
        if (ds_->value(column) != v)
            ds_->setValue(column, v);
    }

    // Name shown beside a box. Zero and negative codes give an empty name without a query, and a
    // database error also gives an empty one, so an empty result does not prove that the code is
    // missing.
    QString designation(int code) const
    {
        if (code <= 0)
            return {};
        try {
            return CurrentAccountParameters::documentTypeName(db::club(), side_, code).value_or(QString());
        } catch (const db::DbError &) {
            return {};
        }
    }

    // Checks one box, then stores its code and shows the name. Where empty is allowed, "" stores
    // 0; elsewhere "" fails the conversion and gets the range message, as do "0" and "1000". "12"
    // passes the range and must then exist as a document type for this side.
    QString checkCode(CodeBox &b)
    {
        // A box disabled by checkIntegra holds 0, which the range test below would refuse.
        if (!b.edit->isEnabled())
            return {};
        const QString t = b.edit->text().trimmed();
        if (t.isEmpty() && b.emptyIsZero) {
            storeValue(b.column, 0);
            b.label->clear();
            return {};
        }
        bool ok = false;
        const int code = t.toInt(&ok);
        if (!ok || code < 1 || code > 999)
            return tr("Digite de (1...999)");
        const QString d = designation(code);
        // Existence is asked for on its own, because designation returns the same empty text for a
        // missing code and for a failed query.
        const bool found = CurrentAccountParameters::documentTypeName(db::club(), side_, code).has_value();
        if (!found)
            return tr(b.missing);
        storeValue(b.column, code);
        b.label->setText(d);
        return {};
    }

    // Accepts S or N in either case and stores the capital. With N, each box but the advances one
    // is set to 0, loses its name and is disabled, which also makes checkCode pass over it.
    QString checkIntegra()
    {
        const QString v = integra_->text().trimmed().toUpper();
        if (v != QLatin1String("S") && v != QLatin1String("N"))
            return tr("Digite (S..N) ... ");
        storeValue(QStringLiteral("INTEGRAFACTURACAO"), v);
        if (v == QLatin1String("N")) {
            // Without invoicing the sales-document and posting-note types are not used.
            for (CodeBox &b : boxes_) {
                if (b.column == QLatin1String("DESCADIANT"))
                    continue;
                storeValue(b.column, 0);
                b.edit->setText(QStringLiteral("0"));
                b.label->clear();
                b.edit->setEnabled(false);
            }
        }
        return {};
    }

    // Runs on the Insert key of a document-type box and offers the types of this side. Leaving the
    // list without a choice keeps the box as it was.
    void choose(QLineEdit *e)
    {
        if (!e->isEnabled() || e->isReadOnly())
            return;
        const auto r = rz::tables::refLookup(this, tr("Seleccione"),
                                             CurrentAccountParameters::documentTypesLookupSql(side_),
                                             {{QStringLiteral("CODIGO"), tr("Nrº")}, {QStringLiteral("CNTDESCRI"), tr("DESIGNAÇÃO")}});
        if (r) {
            e->setText(QString::number(r->value(QStringLiteral("CODIGO")).toInt()));
            // setText alone does not validate or store anything, so the box's check is run here to
            // save the code and show its name.
            checkField(e);
        }
    }

    // Set once by the constructor; it selects the table, the queries, the grants and some of the
    // messages.
    ParamSide side_;
    Dataset *ds_ = nullptr;
    ui::Binder *binder_ = nullptr;
    QWidget *panel_ = nullptr;
    QLineEdit *date_ = nullptr;
    QSpinBox *dias_ = nullptr;
    QLineEdit *integra_ = nullptr;
    QPushButton *terminar_ = nullptr;
    // In screen order, which is also their tab order; for suppliers the first one takes the focus
    // on opening.
    QList<CodeBox> boxes_;
    rights::Grant grant_;
};

} // namespace

// The screen belongs to the parent given; without one, the caller has to delete it.
rz::ui::Screen *createCustomerParametersScreen(QWidget *parent)
{
    return new ParameterScreen(ParamSide::Customers, parent);
}

// Same class and ownership as for customers, with the supplier table, boxes and print margins.
rz::ui::Screen *createSupplierParametersScreen(QWidget *parent)
{
    return new ParameterScreen(ParamSide::Suppliers, parent);
}

} // namespace rz::treasury::accounts

#include "current_account_parameters.moc"
