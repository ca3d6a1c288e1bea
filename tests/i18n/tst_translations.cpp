// Every text the programs show exists in English and Spanish: the source texts are extracted
// afresh from the code and each must have a finished translation in the committed files.
#include <QDirIterator>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "platform/core/i18n.h"
#include "tests/support/test_classes.h"

namespace {

struct Message {
    QString context, source, translation;
    bool finished = true;
};

QList<Message> readTs(const QString &path)
{
    QList<Message> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    QString context;
    Message m;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto n = xml.name();
            if (n == QLatin1String("name") && !inMessage)
                context = xml.readElementText();
            else if (n == QLatin1String("message")) {
                inMessage = true;
                m = Message{context, {}, {}, true};
            } else if (n == QLatin1String("source") && inMessage)
                m.source = xml.readElementText();
            else if (n == QLatin1String("translation") && inMessage) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) {
                    inMessage = false;   // no longer in the code: ignore
                    continue;
                }
                m.finished = type != QLatin1String("unfinished");
                m.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                out.append(m);
                inMessage = false;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
        }
    }
    return out;
}

QStringList committedTs(const QString &suffix)
{
    QStringList files;
    for (const char *top : {"platform", "shell", "common", "members", "treasury", "commercial", "tools"}) {
        QDirIterator it(QStringLiteral(RZ_SOURCE_DIR "/") + QLatin1String(top), {QStringLiteral("*") + suffix},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    return files;
}

// A class's texts are found under its full name or its bare one (rz::i18n falls back from the first
// to the second), and lupdate names a class with its namespaces only where it reads the class's
// header: contexts compare by the bare class name.
QString bareContext(const QString &context)
{
    const qsizetype at = context.lastIndexOf(QStringLiteral("::"));
    return at < 0 ? context : context.mid(at + 2);
}

} // namespace

class TstTranslations : public QObject {
    Q_OBJECT
private slots:
    // Qt's own dialogs speak the session language too: Brazilian Portuguese stands in for the
    // Portuguese Qt does not have.
    void qtTextsFollowTheSessionLanguage_data()
    {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("pt") << 0 << QStringLiteral("Cancelar");
        QTest::newRow("en") << 1 << QStringLiteral("Cancel");
        QTest::newRow("es") << 2 << QStringLiteral("Cancelar");
    }
    void qtTextsFollowTheSessionLanguage()
    {
        QFETCH(int, lingua);
        QFETCH(QString, cancel);
        rz::i18n::setLanguage(lingua);
        const QString shown = QCoreApplication::translate("QPlatformTheme", "Cancel");
        rz::i18n::setLanguage(0);
        QCOMPARE(shown, cancel);
    }

    // A screen class inside a namespace asks for its texts under its full name; the files keep
    // them under the bare class name.
    void screensInNamespacesFindTheirTexts()
    {
        rz::i18n::setLanguage(1);
        const QString full = QCoreApplication::translate("rz::treasury::accounts::CustomerRegisterScreen", "Registo de C/Corrente");
        const QString bare = QCoreApplication::translate("CustomerRegisterScreen", "Registo de C/Corrente");
        const QString missing = QCoreApplication::translate("rz::treasury::accounts::CustomerRegisterScreen", "Texto que ninguém traduziu");
        rz::i18n::setLanguage(0);
        QCOMPARE(full, QStringLiteral("Current Account Register"));
        QCOMPARE(bare, full);
        QCOMPARE(missing, QStringLiteral("Texto que ninguém traduziu"));
    }

    void everyShownTextIsTranslated()
    {
        QTemporaryDir tmp;
        const QString extracted = tmp.filePath(QStringLiteral("all_en.ts"));
        QStringList args{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                         QStringLiteral("-extensions"), QStringLiteral("cpp,h"), QStringLiteral("-recursive")};
        for (const char *top : {"platform", "shell", "common", "members", "treasury", "commercial", "tools"})
            args << QStringLiteral(RZ_SOURCE_DIR "/") + QLatin1String(top);
        args << QStringLiteral("-ts") << extracted;
        QProcess p;
        p.start(QStringLiteral(RZ_LUPDATE), args);
        QVERIFY2(p.waitForFinished(120000), "lupdate did not finish");
        QCOMPARE(p.exitCode(), 0);

        const QList<Message> needed = readTs(extracted);
        for (const QString &lang : {QStringLiteral("_en.ts"), QStringLiteral("_es.ts")}) {
            QSet<QString> done;
            for (const QString &file : committedTs(lang))
                for (const Message &m : readTs(file))
                    if (m.finished && !m.translation.trimmed().isEmpty())
                        done.insert(bareContext(m.context) + QLatin1Char('\x1f') + m.source);
            QStringList missing;
            for (const Message &m : needed)
                if (!done.contains(bareContext(m.context) + QLatin1Char('\x1f') + m.source))
                    missing << m.context + QStringLiteral(": ") + m.source;
            QVERIFY2(missing.isEmpty(),
                     qPrintable(QStringLiteral("%1 texts without a finished %2 translation, e.g.:\n  %3")
                                    .arg(missing.size())
                                    .arg(lang.mid(1, 2))
                                    .arg(missing.mid(0, 15).join(QStringLiteral("\n  ")))));
        }
    }
};

RZ_TEST_GUILESS_MAIN(tst_translations, TstTranslations)
#include "tst_translations.moc"
