#pragma once
// Print form of the company record: every row of the login form's EMPRESAS query, A4 portrait.
#include "platform/core/dataset.h"

#include <QCoreApplication>
#include <memory>

class QWidget;

namespace rz::report {
class Report;
}

namespace rz::shell {

class CompanyPrint {
    Q_DECLARE_TR_FUNCTIONS(rz::shell::CompanyPrint)
public:
    explicit CompanyPrint(Dataset &empresas);
    ~CompanyPrint();
    // The preview, maximised (print, zoom, export).
    void preview(QWidget *parent);

private:
    std::unique_ptr<rz::report::Report> rep_;
};

// Used by the company form's "Imprimir".
void printCompanyRecord(QWidget *parent, Dataset *empresas);

} // namespace rz::shell
