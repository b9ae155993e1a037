// The current page's current box, held in one place for every window. The
// box tree is edited in place, so a change may move or free any box: whoever
// changes the tree says so before and after, and the holders of box pointers
// commit their pending edits at the first notice and re-seat or drop their
// pointers at the second.
#pragma once

#include <vector>

class CLayoutBox;
class CProject;

class ICurrentBoxHolder
{
public:
    virtual ~ICurrentBoxHolder() = default;
    // The project is about to be read (saved, copied, generated, left for
    // another panel): edits waiting for Enter or the focus go in now, and
    // what a window only shows and was never applied goes back. No box is
    // freed.
    virtual void CommitPendingEdits() {}
    // The tree is about to change: every box still exists.
    virtual void BeforeTreeChange() {}
    // The tree has changed: every box pointer taken before is stale. The
    // current box (CCurrentBox::Get) is valid again.
    virtual void AfterTreeChange() = 0;
};

class CCurrentBox
{
public:
    explicit CCurrentBox(CProject& project);
    CCurrentBox(const CCurrentBox&) = delete;
    CCurrentBox& operator=(const CCurrentBox&) = delete;

    // A box of the current page's tree, or null.
    CLayoutBox* Get() const { return m_pBox; }
    // Makes box current when it is null or a box of the current page's tree
    // (compared by address only: a stale pointer is never read). Any other
    // box leaves nothing current; false then.
    bool Set(CLayoutBox* box);
    // True for a box of the current page's tree, by address.
    bool IsInCurrentTree(const CLayoutBox* box) const;

    // Holders are told in the order they were added.
    void AddHolder(ICurrentBoxHolder& holder);
    void RemoveHolder(ICurrentBoxHolder& holder);

    // The one gate before the project is read whole (saved, auto-saved,
    // saved as a theme, generated, a page copied, the project or the panel
    // left): every holder commits the edits it keeps waiting and takes back
    // what it only shows.
    void CommitPendingEdits();

    // A change of the current page's tree, or of which page is current.
    // Changes may nest: only the outermost sends the notices. The box given
    // to the last EndTreeChange of a nest is current afterwards, when it is
    // a box of the tree then (null: nothing is current).
    void BeginTreeChange();
    void EndTreeChange(CLayoutBox* current = nullptr);
    bool IsChanging() const { return m_nChangeDepth > 0; }

    // One change as a scope: the end notice goes out when it closes, with
    // the box given to SetResult.
    class CChange
    {
    public:
        // owner may be null: then the scope does nothing.
        explicit CChange(CCurrentBox* owner);
        ~CChange();
        CChange(const CChange&) = delete;
        CChange& operator=(const CChange&) = delete;
        void SetResult(CLayoutBox* box) { m_pResult = box; }

    private:
        CCurrentBox* m_pOwner;
        CLayoutBox* m_pResult = nullptr;
    };

private:
    void TellHolders(void (ICurrentBoxHolder::*notice)());

    CProject& m_project;
    CLayoutBox* m_pBox = nullptr;
    CLayoutBox* m_pResult = nullptr;
    int m_nChangeDepth = 0;
    std::vector<ICurrentBoxHolder*> m_vecHolders;
};
