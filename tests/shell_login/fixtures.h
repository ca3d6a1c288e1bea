#pragma once
// Small helpers of the login tests: users, company 1 and the workstation files.
#include "platform/core/db.h"
#include "platform/core/i18n.h"
#include "platform/core/passwords.h"
#include "platform/core/session.h"
#include "platform/core/workstation.h"
#include "platform/report/preview.h"
#include "shell/rules/data_modules.h"
#include "shell/screens/company_print.h"
#include "tests/support/real_boxes.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>

namespace rz::test {

inline void addUser(const QString &nro, const QString &password, bool supervisor = false, bool plain = false)
{
    db::exec(db::general(),
             QStringLiteral("INSERT INTO UTILIZADORES (NRO, PASSWOR, NOM, SUPUTIL) VALUES (:N, :P, :NOM, :S)"),
             {{":N", nro},
              {":P", plain ? password : passwords::hash(password)},
              {":NOM", QStringLiteral("Utilizador ") + nro},
              {":S", supervisor ? QStringLiteral("S") : QStringLiteral("N")}});
}

inline QString storedPassword(const QString &nro)
{
    return db::scalar(db::general(), QStringLiteral("SELECT PASSWOR FROM UTILIZADORES WHERE NRO = :N"), {{":N", nro}})
        .toString();
}

inline void addCompany(const QString &name, const QString &town = QStringLiteral("Lisboa"))
{
    db::exec(db::general(),
             QStringLiteral("INSERT INTO EMPRESAS (EMPNRO, NOME, MORADA1, MORADA2, CODPOSTAL, LOCALIDADE, PAIS) "
                            "VALUES (1, :N, :M1, :M2, :CP, :L, :P)"),
             {{":N", name},
              {":M1", QStringLiteral("Rua das Flores, 12")},
              {":M2", QStringLiteral("2º Esquerdo")},
              {":CP", QStringLiteral("1200-192")},
              {":L", town},
              {":P", QStringLiteral("Portugal")}});
}

inline void clearShellTables()
{
    for (const char *t : {"UTILIZADORES", "EMPRESAS", "PARAMTMP"})
        db::exec(db::general(), QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
}

// Writes a workstation file (raw bytes, so that blanks and empty lines are exact).
inline void writeWorkstationFile(const QString &name, const QByteArray &content)
{
    const QString dir = workstationFolder();
    QDir().mkpath(dir);
    QFile f(QDir(dir).filePath(name));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(content);
}

inline void removeWorkstationFolder()
{
    QDir(workstationFolder()).removeRecursively();
}

// A case of the login and company forms starts here: no data modules, no users, company 1 of
// the club's name, the session and language of a new start, no workstation files.
inline void startFormCase()
{
    shell::DestroyDataModules();
    clearShellTables();
    session::reset();
    i18n::setLanguage(0);
    removeWorkstationFolder();
    addCompany(QStringLiteral("Clube Recreativo de Velmorad"));
}

// A logo picture (logo.jpg) written in the folder root `root`; its path.
inline QString writeLogo(const QString &root)
{
    QImage logo(300, 120, QImage::Format_RGB32);
    logo.fill(QColor(0x0b, 0x3d, 0x91));
    {
        QPainter p(&logo);
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 40, QFont::Bold));
        p.drawText(logo.rect(), Qt::AlignCenter, QStringLiteral("CRV"));
    }
    const QString path = QDir(root).filePath(QStringLiteral("logo.jpg"));
    if (!logo.save(path))
        qFatal("logo not written");
    return path;
}

// The company record as the company form's "Imprimir" previews it, every page laid out; written
// to the PDF file `pdf` too when one is named (false when that failed).
inline report::Document previewedCompanyRecord(Dataset *empresas, const QString &pdf = QString(), bool *written = nullptr)
{
    report::Document pages;
    RealBoxes boxes([&](QWidget *w) {
        if (auto *p = qobject_cast<report::PreviewDialog *>(w)) {
            p->finishLayout();
            pages = p->document();
            if (!pdf.isEmpty() && written)
                *written = p->exportTo(pdf);
        }
        static_cast<QDialog *>(w)->reject();
    });
    shell::printCompanyRecord(nullptr, empresas);
    return pages;
}

} // namespace rz::test
