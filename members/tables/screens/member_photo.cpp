/*
 * Turns a stored photo name into a file, decodes it and fits it into a label; the overload taking
 * a member number first looks that name up, then hands over to the other.
 */
#include "member_photo.h"

#include "members/tables/rules/archive.h"
#include "members/tables/rules/table_rules.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace rz::members {

void showMemberPhoto(QLabel *label, const QString &foto)
{
    label->clear();
    const QString path = MemberArchive::photoPath(session::PathFotosSocios, foto);
    if (path.isEmpty())
        return;
    const QImage img = QImageReader(path).read();
    if (!img.isNull())
        label->setPixmap(QPixmap::fromImage(img.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void showMemberPhoto(QLabel *label, int socio)
{
    label->clear();
    // Zero or a negative number means no member, so the query is skipped and the label stays
    // cleared.
    if (socio <= 0)
        return;
    QString foto;
    try {
        foto = reftables::memberPhotoFile(socio);
    } catch (const db::DbError &e) {
        ui::Messages::error(label, e.message);
        return;
    }
    showMemberPhoto(label, foto);
}

} // namespace rz::members
