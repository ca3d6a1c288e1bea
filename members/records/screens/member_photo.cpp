/*
 * Resolves a stored photo name to a file in the photo folder, reads the image and scales it into a
 * label.
 */
#include "member_photo.h"

#include "members/tables/rules/archive.h"
#include "platform/core/session.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace rz::members {

void showMemberPhoto(QLabel *label, const QString &foto)
{
    // Clearing first keeps a previously shown photo from staying when a check below fails.
    label->clear();
    const QString path = MemberArchive::photoPath(session::PathFotosSocios, foto);
    if (path.isEmpty())
        return;
    const QImage img = QImageReader(path).read();
    if (!img.isNull())
        label->setPixmap(QPixmap::fromImage(img.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace rz::members
