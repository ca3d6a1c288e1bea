#pragma once
// TGTSFPR018 "Cartas de Cobrança": one letter per customer on pages of its own, with the
// letterhead, the customer's address, the date line, the letter's body, the chased documents and
// their total.
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

#include "treasury/accounts/rules/cheques_letters/collection_letters.h"

class QWidget;

namespace rz::report {
class Document;
class Report;
}

namespace rz::treasury::accounts {

// The body of a letter number as text with bold pieces: the club's own file
// <root>/cartascob/NN.html when there is one, else the built-in body. Only <p>, <br> and <b> are
// read; other markup is dropped. Empty for a number outside 01..10.
QString collectionLetterBody(const QString &carta);
QString letterBodyFromHtml(const QString &html);

// The form over built letters; localidade: the company's place for the date line.
std::unique_ptr<rz::report::Report> collectionLettersForm(const QVector<CollectionLetter> &letters, const QString &localidade);

// Tests answer the preview here: the laid-out pages in, whether they were printed out.
inline std::function<bool(const rz::report::Document &)> lettersPreviewAnswer;

// Shows the letters and ends the run: the documents are stamped only when the letters went to a
// printer or a PDF. True when they did. Database failures are shown.
bool printCollectionLetters(QWidget *parent, const QString &util, const QVector<CollectionLetter> &letters);

} // namespace rz::treasury::accounts
