#pragma once
// What the pages of the member file ask of the screen around them: the member shown, the state of
// the edit under way, and the moves only the screen makes (the page shown, the member list read
// again). The screen implements it; each page is given it with the field registry and the checks.

namespace rz::members {

class MemberFileFrame {
public:
    enum EditState { Editing = 0, Cancelled = 1, Idle = 9 };

    virtual bool readOnly() const = 0;
    // The member shown (the number typed for a new one), 0 for none.
    virtual int currentMember() const = 0;
    virtual EditState editState() const = 0;
    virtual void setEditState(EditState state) = 0;
    // Opens a page of the notebook (0 the identification, 1 the family) as a click on its tab.
    virtual void showPage(int index) = 0;
    // The identification shown without its page opening (a save under way), the header enabled.
    virtual void showIdentification() = 0;
    // The member list read again with `codigo` current, and the member shown.
    virtual void refreshMembers(int codigo) = 0;

protected:
    ~MemberFileFrame() = default;
};

} // namespace rz::members
