#pragma once
// Member cards: which persons of a member's family get a card (CLB_SOCIOSDET.PRINTE), and what
// each card shows.
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace rz::members {

class MemberCards {
    Q_DECLARE_TR_FUNCTIONS(MemberCards)
public:
    struct Card {
        int codigo = 0;
        QString tipo;
        int detail = 0;
        QString nome;
        QString admissao;     // "AD:" month and year
        QString nascimento;   // "ID:" month and year
        QString categoria;    // designation of the member's category
        QString tipoCaption;  // "Sócio", "Cônjuge", "Filho"
        QString photo;        // full path when the file exists
    };

    // "Ago 1986": the Portuguese month abbreviation, a blank and the year; empty without a date.
    static QString monthYear(const QDate &d);
    static QString typeCaption(const QString &tipo);

    // The family of the member bound as :WCODIGO in family order, with PRINTE 'S' or 'N' (the
    // dialog's grid).
    static QString familySql();

    // Ticks or clears one family row (written at once).
    static void setTicked(const QSqlDatabase &db, int codigo, const QString &tipo, int detail, bool on);
    static int tickedCount(const QSqlDatabase &db, int codigo);
    static QString noneTickedMessage() { return tr("Seleccione pelo menos um elemento do agregado familiar ..."); }
    // The cards of the ticked rows, in family order; photos from `photoFolder`.
    static QList<Card> ticked(const QSqlDatabase &db, int codigo, const QString &photoFolder);
    // After printing: no row of the member stays ticked.
    static void clearTicks(const QSqlDatabase &db, int codigo);
};

} // namespace rz::members
