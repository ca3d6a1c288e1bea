#include "i18n.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

namespace rz::i18n {

namespace {
std::vector<std::unique_ptr<QTranslator>> loaded;
int current = 0;
} // namespace

QString folder()
{
    const QString app = QCoreApplication::applicationDirPath();
    for (const QString &c : {app + QStringLiteral("/../i18n"), app + QStringLiteral("/i18n")})
        if (QDir(c).exists())
            return QDir(c).absolutePath();
    return QStringLiteral(RZ_I18N_DIR);
}

void setLanguage(int lingua)
{
    if (lingua < 0 || lingua > 2)
        lingua = 0;
    for (auto &t : loaded)
        QCoreApplication::removeTranslator(t.get());
    loaded.clear();
    current = lingua;
    if (lingua == 0)
        return;
    const QString suffix = lingua == 1 ? QStringLiteral("_en.qm") : QStringLiteral("_es.qm");
    const QDir dir(folder());
    for (const QString &f : dir.entryList({QStringLiteral("*") + suffix}, QDir::Files)) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(dir.filePath(f))) {
            QCoreApplication::installTranslator(t.get());
            loaded.push_back(std::move(t));
        }
    }
    if (lingua == 2) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(t.get());
            loaded.push_back(std::move(t));
        }
    }
}

int language()
{
    return current;
}

QString pick(int lingua, const QString &pt, const QString &en, const QString &es)
{
    return lingua == 1 ? en : lingua == 2 ? es : pt;
}

} // namespace rz::i18n
