/*
 * Shows one article's picture at a time in a label of fixed size.
 */
#include "article_picture.h"

#include <QFileInfo>
#include <QPixmap>

#include "commercial/tables/rules/articles.h"

namespace rz::commercial::sales {

ArticlePicture::ArticlePicture(const QString &name, const QSize &size, QWidget *parent) : QLabel(parent)
{
    setObjectName(name);
    setFixedSize(size);
    setAlignment(Qt::AlignCenter);
}

void ArticlePicture::showArticle(const QString &artigo)
{
    // Cleared first, so that a missing or unreadable file leaves the label blank, not with the
    // previous article's picture.
    clear();
    const QString path = artigo.isEmpty() ? QString() : commercial::picturePath(artigo);
    QPixmap pix;
    // A 400x200 picture in a 100x100 label becomes 100x50.
    if (!path.isEmpty() && QFileInfo::exists(path) && pix.load(path))
        setPixmap(pix.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace rz::commercial::sales
