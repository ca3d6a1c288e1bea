#pragma once
// Letters typed into a box turn to upper case (user codes and passwords are upper case).
#include <QLineEdit>
#include <QValidator>

namespace rz::ui {

class UpperValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

inline void typeUpperCase(QLineEdit *e)
{
    e->setValidator(new UpperValidator(e));
}

} // namespace rz::ui
