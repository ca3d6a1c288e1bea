/*
 * Collects the choices for a run of collection letters, has the letters built and sends them to
 * print. The same field checks serve when a field is left and again when printing starts, and
 * request() then gathers the widgets into one LetterRequest for CollectionLetters::build. An empty
 * result is ended here as not delivered; otherwise printCollectionLetters shows the letters and
 * ends the run.
 */
#include "collection_letters.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/batch.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"
#include "treasury/accounts/rules/parameters/parameters.h"
#include "treasury/accounts/screens/cheques_letters/collection_letter_print.h"
#include "common/accounts/screens/account_report_helpers.h"
#include "treasury/accounts/screens/account_party_fields.h"

namespace rz::treasury::accounts {

CollectionLettersScreen::CollectionLettersScreen(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    auto *v = new QVBoxLayout(this);
    auto *f = new QGridLayout;
    // The callback runs the field's registered check, so the name beside it follows a number
    // supplied by the search as well as a typed one.
    Edit_CliNro = partyField(
        this, QStringLiteral("Edit_CliNro"), Side::Customer, [this](int) { checkField(Edit_CliNro); }, tr("Procura Alfabética"));
    Label_CliNome = new QLabel(this);
    Label_CliNome->setObjectName(QStringLiteral("Label_CliNome"));
    f->addWidget(new QLabel(tr("Do Cliente : "), this), 0, 0);
    f->addWidget(Edit_CliNro, 0, 1);
    f->addWidget(Label_CliNome, 0, 2, 1, 2);
    Edit_DatEmi = ui::makeDateField(this, QStringLiteral("Edit_DatEmi"));
    f->addWidget(new QLabel(tr("Data Emissão : "), this), 1, 0);
    f->addWidget(Edit_DatEmi, 1, 1);
    Edit_Carta = new QLineEdit(this);
    Edit_Carta->setObjectName(QStringLiteral("Edit_Carta"));
    Edit_Carta->setMaxLength(2);
    Edit_Carta->setMaximumWidth(40);
    // Limits typing to two digits at most; whether the number is an accepted letter is decided by
    // the field check below, so an empty or too high number can be typed but not printed.
    Edit_Carta->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), Edit_Carta));
    f->addWidget(new QLabel(tr("Carta Nrº : "), this), 2, 0);
    f->addWidget(Edit_Carta, 2, 1);
    f->addWidget(new QLabel(tr("(01 ... 10)"), this), 2, 2);
    auto box = [this](const QString &name, const QString &text, bool on) {
        auto *c = new QCheckBox(text, this);
        c->setObjectName(name);
        c->setChecked(on);
        return c;
    };
    // All ranges of overdue days start ticked, while documents still within their term start left
    // out.
    Chk30 = box(QStringLiteral("Chk30"), tr("De 0 a 30"), true);
    Chk60 = box(QStringLiteral("Chk60"), tr("De 30 a 60"), true);
    Chk90 = box(QStringLiteral("Chk90"), tr("De 60 a 90"), true);
    Chk120 = box(QStringLiteral("Chk120"), tr("De 90 a 120"), true);
    Chk180 = box(QStringLiteral("Chk180"), tr("de 120 a 180"), true);
    Chk999 = box(QStringLiteral("Chk999"), tr("Mais de 180"), true);
    ChkPrazo = box(QStringLiteral("ChkPrazo"), tr("No Prazo ?"), false);
    f->addWidget(ChkPrazo, 3, 1);
    f->addWidget(Chk30, 4, 1);
    f->addWidget(Chk60, 4, 2);
    f->addWidget(Chk90, 4, 3);
    f->addWidget(Chk120, 5, 1);
    f->addWidget(Chk180, 5, 2);
    f->addWidget(Chk999, 5, 3);
    v->addLayout(f);

    const rz::accounts::PrintRow ends = rz::accounts::addPrintRow(this, v, tr("Imprimir"), tr("Terminar"), [this] { print(); });
    BotPrint = ends.print;
    BotTerminar = ends.close;

    addFieldCheck(Edit_CliNro, [this] { return checkCustomer(); });
    // An unreadable date gets the date field's own message; only a valid one reaches the rule for
    // letter dates.
    addFieldCheck(Edit_DatEmi, [this] {
        return Edit_DatEmi->date().isValid() ? CollectionLetters::checkDate(Edit_DatEmi->date()) : ui::DateField::invalidMessage();
    });
    addFieldCheck(Edit_Carta, [this] { return CollectionLetters::checkLetterNumber(Edit_Carta->text()); });
    resize(560, 260);
}

void CollectionLettersScreen::setLanguage()
{
    setWindowTitle(tr("Emissão de Cartas de Cobrança"));
}

// Without the print right the button is hidden, but the screen itself still opens.
void CollectionLettersScreen::readGrants()
{
    BotPrint->setVisible(rights::ReadAcessosUtil(QStringLiteral("RerAre C/C - Clientes"), QStringLiteral("Emissao de Cartas")).imprimir);
}

// Sets the starting values. Missing parameters for the working year are only reported: the screen
// stays open and nothing is disabled.
void CollectionLettersScreen::openDatasets()
{
    Label_CliNome->clear();
    Edit_Carta->setText(QStringLiteral("01"));
    Edit_DatEmi->setDate(session::DataTrabalho);
    try {
        if (!CurrentAccountParameters::exists(db::club(), ParamSide::Customers, session::AnoTrabalho))
            ui::Messages::fieldError(this, tr("Parametrização de cartas Inexistente ..."));
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    Edit_CliNro->setFocus();
}

// The label is cleared first, so a failed lookup never leaves the previous customer's name beside
// the new number. Only a database failure refuses the field; empty text is looked up as 0.
QString CollectionLettersScreen::checkCustomer()
{
    Label_CliNome->clear();
    try {
        Label_CliNome->setText(partyName(Side::Customer, Edit_CliNro->text().trimmed().toInt()));
    } catch (const db::DbError &e) {
        return e.message;
    }
    return {};
}

// The letter number stays text because its leading zero counts: "03" is the name of the body file.
// The customer number is converted, and empty text becomes 0.
LetterRequest CollectionLettersScreen::request() const
{
    LetterRequest r;
    r.cliente = Edit_CliNro->text().trimmed().toInt();
    r.carta = Edit_Carta->text();
    r.data = Edit_DatEmi->date();
    r.ranges.noPrazo = ChkPrazo->isChecked();
    r.ranges.ate30 = Chk30->isChecked();
    r.ranges.ate60 = Chk60->isChecked();
    r.ranges.ate90 = Chk90->isChecked();
    r.ranges.ate120 = Chk120->isChecked();
    r.ranges.ate180 = Chk180->isChecked();
    r.ranges.mais180 = Chk999->isChecked();
    return r;
}

bool CollectionLettersScreen::print()
{
    // All three are checked again, since printing can start before a field has been left. The
    // first refusal stops the run before anything is read.
    for (QWidget *w : QList<QWidget *>{Edit_CliNro, Edit_DatEmi, Edit_Carta})
        if (!checkField(w))
            return false;
    bool printed = false;
    try {
        // The letterhead row is what every letter starts with.
        if (!CollectionLetters::letterheadExists(db::club())) {
            ui::Messages::fieldError(this, tr("Cabeçalho dos documentos Inexistente ..."));
            return false;
        }
        QVector<CollectionLetter> letters;
        {
            // The inner block ends the batch as soon as the letters are built, so its gauges are
            // not held while the preview is open. A batch that does not start builds nothing.
            ui::Batch batch(this, objectName());
            if (!batch.started())
                return false;
            letters = CollectionLetters::build(db::club(), session::UtilActual, request(), session::DataTrabalho,
                                               batch.gauge(tr("Calculo de Atrasos")), batch.gauge(tr("Impressão")));
        }
        // With no letters there is nothing to preview, so the run that build opened is ended here
        // directly; printCollectionLetters does it in the other case.
        if (letters.isEmpty()) {
            CollectionLetters::end(db::club(), session::UtilActual, letters, false);
            ui::Messages::info(this, tr("Não há documentos nos limites escolhidos ..."));
        } else {
            printed = printCollectionLetters(this, session::UtilActual, letters);
        }
    } catch (const db::DbError &e) {
        // Catches failures of the letterhead check, the building and the ending of an empty run;
        // those of printing are already shown by deliverThenEnd.
        ui::Messages::error(this, e.message);
    }
    Edit_CliNro->setFocus();
    return printed;
}

} // namespace rz::treasury::accounts
