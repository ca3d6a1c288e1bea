// Series editor: revalues, or deletes, the held instalments of a series from a due date on.
#include "common.h"
#include "screens.h"

#include "platform/core/dates.h"
#include "platform/core/amounts.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "treasury/banks/rules/consultations.h"
#include "treasury/banks/rules/series.h"
#include "platform/ui/type_ahead.h"
#include "shell/rules/form_codes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace rz::treasury {

using ui::Messages;

// One dialog with two modes over the same list of instalments. The due date is the common entry:
// its check either loads the instalment's value for editing or, in delete mode, leads to the
// deletion question. The changes are written from the field checks and deleteFrom, not from the
// closing button.
class HeldSeriesScreen : public ui::Screen {
public:
    static constexpr const char *formCode = forms::heldSeries;
    HeldSeriesScreen(QWidget *parent, int series, bool deleteMode) : ui::Screen(parent), series_(series), delete_(deleteMode)
    {
        setObjectName(QLatin1String(formCode));
        setWindowTitle(QStringLiteral("Cativos"));
        movs_ = MovementLists::seriesDataset(this, series);
        movs_->setRowKey({QStringLiteral("DOCNRO")});
        auto *lay = new QVBoxLayout(this);
        auto *head = new QGridLayout;
        // Puts the caption at col and an empty value label at col + 1, which is why the calls
        // below step by two: 0, 2, 4, 6. The returned label is filled later, in openDatasets.
        auto info = [&](const QString &caption, int col, const QString &name) {
            head->addWidget(new QLabel(caption, this), 0, col);
            auto *l = new QLabel(this);
            l->setObjectName(name);
            head->addWidget(l, 0, col + 1);
            return l;
        };
        numero_ = info(QStringLiteral("Cativo Nº"), 0, QStringLiteral("Label_CativoNro"));
        nx_ = info(QStringLiteral("Nº x"), 2, QStringLiteral("Label_NroCat"));
        data_ = info(QStringLiteral("Data Movimento"), 4, QStringLiteral("Label_DataMov"));
        period_ = info(QStringLiteral("Periodicidade"), 6, QStringLiteral("Label_Period"));
        lay->addLayout(head);
        auto *grid = makeGrid(this, movs_,
                              {{QStringLiteral("DET_CATIVO"), QStringLiteral("Nrº")}, {QStringLiteral("VENCAUX"), QStringLiteral("Dat.Venc.")},
                               {QStringLiteral("DOCAUX"), QStringLiteral("Nº Docum.")}, {QStringLiteral("DEBCRE"), QStringLiteral("P/R")},
                               {QStringLiteral("TIPOMOVSIGLA"), QStringLiteral("Tipo Movimento")}, {QStringLiteral("BANCO"), QStringLiteral("Banco")},
                               {QStringLiteral("CLASS"), QStringLiteral("C")}, {QStringLiteral("TIPOENT"), QStringLiteral("T")},
                               {QStringLiteral("ENTNOME"), QStringLiteral("Entidade")}, {QStringLiteral("VALDEB"), QStringLiteral("Pagamento"), 2},
                               {QStringLiteral("VALCRE"), QStringLiteral("Recebimento"), 2}},
                              QStringLiteral("DBGrid1"));
        grid->setMinimumSize(760, 220);
        lay->addWidget(grid);
        detail_ = new QLabel(this);
        detail_->setObjectName(QStringLiteral("Label_Detalhe"));
        lay->addWidget(detail_);
        auto *entry = new QHBoxLayout;
        entry->addWidget(new QLabel(delete_ ? QStringLiteral("Eliminar a Partir de :") : QStringLiteral("Alterar a Partir de :"), this));
        entry->addWidget(new QLabel(QStringLiteral("Data Vencim."), this));
        venc_ = ui::makeDateField(this, QStringLiteral("Edit_DatVenc"), QDate::currentDate());
        entry->addWidget(venc_);
        valorLabel_ = new QLabel(QStringLiteral("Valor Doc."), this);
        entry->addWidget(valorLabel_);
        valor_ = ui::makeField(this, QStringLiteral("Edit_Valor"), 120, 15);
        entry->addWidget(valor_);
        // The value field exists in both modes and is only hidden for deletion, so enableEvents
        // can attach its check without testing the mode.
        valorLabel_->setVisible(!delete_);
        valor_->setVisible(!delete_);
        entry->addStretch();
        auto *fim = new QPushButton(QStringLiteral("Terminar"), this);
        fim->setObjectName(QStringLiteral("BotTerminar"));
        // The checks on this screen have effects: a valid date in delete mode queues the deletion
        // question, and a valid amount is written at once. Going to the finish button must not set
        // them off.
        ui::Screen::skipChecksOnFocus(fim);
        entry->addWidget(fim);
        lay->addLayout(entry);
        connect(fim, &QPushButton::clicked, this, &QDialog::accept);
        connect(movs_, &Dataset::currentChanged, this, [this] { showCurrent(); });
    }

protected:
    void openDatasets() override
    {
        movs_->open();
        movs_->fetchAll();
        // The heading describes the whole series but is taken from its first row. With no rows the
        // labels stay blank and the due date keeps today's date from the constructor.
        if (movs_->rowCount() > 0) {
            movs_->setCurrent(0);
            numero_->setText(QString::number(series_));
            nx_->setText(movs_->value(QStringLiteral("NRO_CAT")).toString());
            data_->setText(formatData(movs_->value(QStringLiteral("DATAUX")).toDate()));
            period_->setText(Series::periodWord(movs_->value(QStringLiteral("PERIOD")).toString().trimmed()));
            venc_->setDate(movs_->value(QStringLiteral("VENCAUX")).toDate());
        }
        venc_->setFocus();
    }
    void closeDatasets() override { movs_->close(); }
    void enableEvents() override
    {
        ui::Screen::enableEvents();
        // A check returns an empty string to pass or the message to show. The order matters: the
        // series is queried only once the date is known to be valid and in range.
        addFieldCheck(venc_, [this]() -> QString {
            if (!venc_->date().isValid())
                return ui::DateField::invalidMessage();
            if (!dateInRange(venc_->date()))
                return dateRangeMessage();
            // The result is matched against DET_CATIVO further down, so it is an instalment
            // number; 0 or less is refused as a date that the series cannot start from.
            const int n = Series::instalmentDueOn(db::club(), series_, venc_->date());
            if (n < 1)
                return QStringLiteral("Data de Vencimento Inválida");
            if (delete_) {
                // The question is modal and ends by closing this dialog, so it waits until the
                // check has returned and the current event is finished.
                rz::ui::afterCurrentEvent(this, [this] { deleteFrom(); });
                return {};
            }
            // Makes the instalment the current row, because value() reads from the current row in
            // the lines that follow.
            movs_->locate({QStringLiteral("DET_CATIVO")}, {n});
            // The amount sits in one of two columns: "P" takes VALDEB, anything else takes VALCRE.
            const bool pay = movs_->value(QStringLiteral("DEBCRE")).toString().trimmed() == QLatin1String("P");
            valor_->setText(formatValor(db::money8(movs_->value(pay ? QStringLiteral("VALDEB") : QStringLiteral("VALCRE")))));
            return {};
        });
        addFieldCheck(valor_, [this]() -> QString {
            // Text that cannot be parsed falls back to a default Money8, so it goes through the
            // same tests as a typed amount instead of needing its own message.
            const Money8 v = parseMoney(valor_->text()).value_or(Money8());
            if (!valorInRange(v))
                return v <= Money8() ? QStringLiteral("Valorize o Movimento ...") : valorRangeMessage();
            // Tests the amount again after conversion, so one that is above zero as typed but not
            // after amount() is refused too.
            if (amount(v) <= Money4())
                return QStringLiteral("Valorize o Movimento ...");
            // Writes immediately, starting from the date in the date field and not from the grid's
            // current row. A non-empty result is the reason for refusal and keeps the old list on
            // show.
            const QString m = Series::revalueFrom(db::club(), series_, venc_->date(), v);
            if (!m.isEmpty())
                return m;
            movs_->refresh();
            // Returns to the date for the next change. The move is deferred because this check may
            // itself be running inside a focus change.
            rz::ui::afterCurrentEvent(venc_, [this] { venc_->setFocus(); });
            return {};
        });
    }

private:
    // Runs after the date check, in delete mode only. The dialog closes whatever the outcome:
    // after a "no", after a deletion, or after the refusal message has been shown.
    void deleteFrom()
    {
        if (Messages::ask(this, QStringLiteral("Eliminação a partir de :") + formatData(venc_->date())
                                    + QStringLiteral(" Confirma ?"), Messages::Enter::No)) {
            const QString m = Series::deleteFrom(db::club(), series_, venc_->date());
            if (!m.isEmpty())
                Messages::fieldError(this, m);
        }
        accept();
    }
    void showCurrent()
    {
        if (movs_->current() < 0)
            return;
        // The lookup may find nothing, so each use of t below is guarded. An unknown type gives an
        // empty description, "Rec" and the general document caption.
        const auto t = readMovementType(db::club(), movs_->value(QStringLiteral("TIPOMOV")).toString());
        // One arg() call with all the texts replaces the markers in a single pass, so a "%1"
        // inside a stored name is not taken for a marker.
        detail_->setText(QStringLiteral("%1  %2   %3%4   %5 %6")
                             .arg(t ? t->designacao : QString(), t && t->payment() ? QStringLiteral("Pag") : QStringLiteral("Rec"),
                                  t && !t->fieldDescri.isEmpty() ? t->fieldDescri + QStringLiteral(" : ") : QStringLiteral("Nº Documento : "),
                                  movs_->value(QStringLiteral("DOCAUX")).toString().trimmed(),
                                  movs_->value(QStringLiteral("BANCO")).toString(), movs_->value(QStringLiteral("ENTNOME")).toString().trimmed()));
    }
    int series_;
    // Fixed at construction; it selects the captions, the visible fields and what a valid date
    // does.
    bool delete_;
    Dataset *movs_;
    QLabel *numero_, *nx_, *data_, *period_, *detail_, *valorLabel_;
    ui::DateField *venc_;
    QLineEdit *valor_;
};

// The class is local to this source file, so callers get it as a plain QWidget; a given parent
// owns it.
QWidget *createHeldSeriesScreen(QWidget *parent, int series, bool deleteMode)
{
    return new HeldSeriesScreen(parent, series, deleteMode);
}

} // namespace rz::treasury
