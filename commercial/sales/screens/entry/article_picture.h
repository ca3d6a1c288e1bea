#pragma once
// The picture of the article on a line, beside the lines of a sales document or a delivery note:
// read from the pictures folder by the article's code (nothing in the code leads outside it),
// scaled into the label, empty when the article has none.
#include <QLabel>

namespace rz::commercial::sales {

class ArticlePicture : public QLabel {
    Q_OBJECT
public:
    ArticlePicture(const QString &name, const QSize &size, QWidget *parent);
    // The article's picture, or none for an empty code.
    void showArticle(const QString &artigo);
};

} // namespace rz::commercial::sales
