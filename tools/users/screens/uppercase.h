#pragma once
// Letters typed into a box turn to upper case, as in the main program's login form: user codes
// are upper case and passwords are entered in upper case.
#include <QLineEdit>
#include <QValidator>

namespace rz::users {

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

} // namespace rz::users
