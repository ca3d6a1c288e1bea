#pragma once
// Joining fee of a newly admitted member: the fee of his category (CLB_JOIAS row 1 times the
// category's PERCJOIA) less the reduction of his admission mode, split into the instalments of
// CLB_JOIASPRESTACOES as 'Joia' documents of his account. Each processing is one transaction:
// the member's unpaid joining-fee documents go, the new set comes in with its yearly numbers, and
// the ageing row follows.
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "platform/core/money.h"

namespace rz::members {

class JoiningFee {
    Q_DECLARE_TR_FUNCTIONS(JoiningFee)
public:
    struct Terms {
        int codigo = 0;
        double percJoia = 0;      // of the category, whole percent
        double percReducao = 0;   // of the admission mode (0 when the mode is not found)
        Money4 fee;
        Money4 reduction;
        Money4 net;
        QDate datemi;             // the admission date
    };
    struct InstalmentRule {
        int nro = 0;
        double perc = 0;
        int days = 0;
    };
    struct Instalment {
        int ordinal = 0;
        int count = 0;
        QDate datvenc;
        Money4 amount;
        QString observ;           // "Jóia 2024 - 1/3"
        int docnro = 0;           // filled in when written
    };
    struct Result {
        bool ok = true;
        QString message;
        QList<Instalment> written;
    };

    // The member's terms; empty when the joining-fee parameters (CLB_JOIAS row 1) are missing.
    static std::optional<Terms> terms(const QSqlDatabase &db, int codigo);
    static QString missingParametersMessage() { return tr("Parametrização de Joias Inexistente ... <Enter>"); }
    static QString existingQuestion() { return tr("Já existe Registo de Joia para este Sócio.Deseja Continuar ?"); }

    static QList<InstalmentRule> instalmentRules(const QSqlDatabase &db);
    // The split of a net fee: each instalment rounded to cents, the last taking what the rounding
    // left so that they add up to the net fee times the sum of the percentages.
    static QList<Instalment> split(Money4 net, const QList<InstalmentRule> &rules, const QDate &datemi,
                                   const QString &workingYear);

    // The member's open joining-fee documents (the dialog's grid): their number, and the read of
    // the grid for the member bound as :WCODIGO.
    static int openDocuments(const QSqlDatabase &db, int codigo);
    static QString openDocumentsSql();

    // The member's number, family surname and name shown above the grid (trimmed); empty when
    // the member does not exist.
    struct Member {
        QString codigo, apelido, nome;
    };
    static std::optional<Member> member(const QSqlDatabase &db, int codigo);

    // Deletes the member's unpaid joining-fee documents and writes the instalments of `t`
    // numbered in the year of the emission date, with the ageing row rebuilt: one transaction.
    static Result process(const QSqlDatabase &db, const Terms &t, const QDate &workingDate);
    // Deletes the member's unpaid joining-fee documents and rebuilds his ageing row (Cancelar).
    static Result removeUnpaid(const QSqlDatabase &db, int codigo, const QDate &workingDate);

private:
    static void deleteUnpaid(const QSqlDatabase &db, int codigo);
};

} // namespace rz::members
