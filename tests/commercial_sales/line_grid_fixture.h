#pragma once
// What the tests of the lines grids share: a picture file of one colour made for an article in the
// pictures folder, the colour a picture label shows, and a pop-up menu answered by keys as it opens
// (a menu opened by a key runs its own loop until it is answered).
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "commercial/tables/rules/articles.h"
#include "platform/core/session.h"
#include "tests/support/keys.h"
#include "tests/support/popup_walk.h"

namespace rz::test::lines {

// The pictures folder (under the installation's root) with a picture of `color` for `artigo`.
inline void makePicture(const QString &artigo, Qt::GlobalColor color)
{
    session::PathFotosArtigos = QStringLiteral("FotosLinhas");
    session::ExtFotoArtigos = QStringLiteral(".png");
    const QString pic = commercial::picturePath(artigo);
    if (!QDir().mkpath(QFileInfo(pic).absolutePath()))
        qFatal("no pictures folder");
    QImage img(16, 12, QImage::Format_RGB32);
    img.fill(color);
    if (!img.save(pic))
        qFatal("picture not saved");
}

// The colour in the middle of the picture a label shows; invalid when it shows none.
inline QColor shownColor(const QLabel *picture)
{
    const QPixmap pix = picture->pixmap();
    if (pix.isNull())
        return {};
    const QImage img = pix.toImage();
    return img.pixelColor(img.width() / 2, img.height() / 2);
}

// Once a pop-up menu opens: its entries' captions (as shown, the key beside an entry after a tab)
// into `entries`, then `keys` typed in it (strokes(), keys.h). Gives up after a few seconds.
inline void whenMenu(QStringList *entries, const QString &keys)
{
    auto *poll = new QTimer(qApp);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, entries, keys, tries] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu && ++*tries < 2000)
            return;
        poll->stop();
        poll->deleteLater();
        if (!menu)
            return;
        for (QAction *a : menu->actions()) {
            const QString shown = a->shortcut().isEmpty() ? a->text() : a->text() + QLatin1Char('\t') + a->shortcut().toString(QKeySequence::NativeText);
            *entries << (a->isEnabled() ? shown : QStringLiteral("(%1)").arg(shown));
        }
        for (const Stroke &s : strokes(keys)) {
            QWidget *to = QApplication::activePopupWidget();
            if (!to)
                break;
            press(to, s);
        }
    });
    poll->start(2);
}

} // namespace rz::test::lines
