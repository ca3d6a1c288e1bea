#include "i18n.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstring>
#include <memory>
#include <vector>

namespace rz::i18n {

namespace {

// The translation tools file the texts of a class declared inside `namespace a::b {` under the
// class's bare name, while the class asks for them under its full name ("a::b::Screen"). A text
// not found under the full name is looked up under the bare name.
class Translator : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        QString t = QTranslator::translate(context, source, disambiguation, n);
        if (t.isNull() && context) {
            if (const char *bare = std::strrchr(context, ':'); bare && bare != context && bare[-1] == ':')
                t = QTranslator::translate(bare + 1, source, disambiguation, n);
        }
        return t;
    }
};

std::vector<std::unique_ptr<QTranslator>> loaded;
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
    // Qt's own texts (file dialogs, standard buttons) first, so that the program's own win:
    // Qt has no European Portuguese, and the Brazilian one stands in for it.
    const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QStringList qtNames = lingua == 0 ? QStringList{QStringLiteral("qtbase_pt"), QStringLiteral("qtbase_pt_BR")}
                                : lingua == 2 ? QStringList{QStringLiteral("qtbase_es")}
                                              : QStringList{};
    for (const QString &name : qtNames) {
        if (!QFileInfo::exists(QDir(qtDir).filePath(name + QStringLiteral(".qm"))))
            continue;
        auto t = std::make_unique<QTranslator>();
        if (t->load(name, qtDir)) {
            QCoreApplication::installTranslator(t.get());
            loaded.push_back(std::move(t));
        }
        break;
    }
    if (lingua == 0)
        return;
    const QString suffix = lingua == 1 ? QStringLiteral("_en.qm") : QStringLiteral("_es.qm");
    const QDir dir(folder());
    for (const QString &f : dir.entryList({QStringLiteral("*") + suffix}, QDir::Files)) {
        auto t = std::make_unique<Translator>();
        if (t->load(dir.filePath(f))) {
            QCoreApplication::installTranslator(t.get());
            loaded.push_back(std::move(t));
        }
    }
}

QString pick(int lingua, const QString &pt, const QString &en, const QString &es)
{
    return lingua == 1 ? en : lingua == 2 ? es : pt;
}

} // namespace rz::i18n
