#pragma once
// Helpers of the reference-table tests: a signed-in user with grants, rows put straight into a
// table, and key strokes into the screens.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "shell/rules/rights.h"
#include "tests/support/keys.h"

namespace reftest {

inline void signIn()
{
    rz::session::UtilActual = QStringLiteral("ANA");
    rz::session::CodAplicacao = QStringLiteral("RUDEZO");
    rz::session::LinguaActiva = 0;
    rz::rights::clearGrants();
}

// The user's grant row for one program of the chapter.
inline void grant(const QString &program, const QString &flags = QStringLiteral("SSSSSSSSS"),
                  const QString &chapter = QStringLiteral("Tabelas"))
{
    const QStringList cols = {"ACEDER", "INSERIR", "ALTERAR", "ELIMINAR", "IMPORTAR", "IMPRIMIR", "ARQUIVAR", "MAIL", "SCANNER"};
    rz::db::Params p{{":A", QStringLiteral("RUDEZO")}, {":C", chapter}, {":P", program}, {":U", QStringLiteral("ANA")}};
    QStringList names, values;
    for (int i = 0; i < cols.size(); ++i) {
        names << cols.at(i);
        values << QLatin1Char(':') + cols.at(i);
        p.push_back({QLatin1Char(':') + cols.at(i), flags.mid(i, 1)});
    }
    rz::db::exec(rz::db::general(),
                 QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, %1) VALUES (:A, :C, :P, :U, %2)")
                     .arg(names.join(", "), values.join(", ")),
                 p);
}

inline int count(const QString &table, const QString &where = QStringLiteral("1=1"), const rz::db::Params &p = {})
{
    return rz::db::scalar(rz::db::club(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), p).toInt();
}

inline QVariant value(const QString &sql, const rz::db::Params &p = {})
{
    return rz::db::scalar(rz::db::club(), sql, p);
}

// The navigator, Inserir, Eliminar and Imprimir: all usable again once the screen is browsing.
inline bool browsingButtonsEnabled(const QWidget *screen)
{
    for (const char *name : {"BotNavigFirst", "BotNavigPrior", "BotNavigNext", "BotNavigLast", "BotInserir", "BotDelete", "BotPrint"}) {
        const auto *b = screen->findChild<QWidget *>(QString::fromLatin1(name));
        if (!b || !b->isEnabled())
            return false;
    }
    return true;
}

using rz::test::settle;

// Replaces the text of the focused line edit (or of `w`) and presses Enter.
inline void typeEnter(QWidget *w, const QString &text)
{
    if (w) {
        w->setFocus();
        settle();
    }
    QWidget *f = QApplication::focusWidget();
    if (auto *e = qobject_cast<QLineEdit *>(f)) {
        e->selectAll();
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            QTest::keyClicks(e, text);
    }
    QTest::keyClick(f, Qt::Key_Return);
    settle();
}

inline void enter()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
}

} // namespace reftest
