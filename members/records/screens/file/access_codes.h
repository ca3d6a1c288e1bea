#pragma once
// Member access codes (AccessCodesScreen "Atribuição de Palavra-Passe"): the member selection of the
// listing restricted to active members' own rows, and "Imprimir" issuing a new code to every
// selected member with an e-mail address and showing the letters (TFACFPR1052) with the codes.
// Codes are stored as digests only: each printing issues new codes.
#include <QHash>

#include "members/records/rules/file/access_codes.h"
#include "members/records/screens/listings/member_listing.h"
#include "shell/rules/form_codes.h"

namespace rz::members {

class AccessCodesScreen : public MemberListingScreen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::accessCodes;
    explicit AccessCodesScreen(QWidget *parent = nullptr);

    // Issues the codes and builds the letters; empty when the issue failed (message shown).
    std::unique_ptr<report::Report> issueAndBuild();
    std::unique_ptr<report::Report> buildReport() override;
    void print() override;
    // The letters of a selection with the codes just issued (by member number).
    static std::unique_ptr<report::Report> letters(std::shared_ptr<report::RowSource> rows, const QHash<int, QString> &codes);
};

} // namespace rz::members
