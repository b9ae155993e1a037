/*
 * Tracks the current box and brackets tree changes with notices to the registered holders. The
 * depth counter makes nested changes act as one: the outermost begin sends the first notice and
 * clears the box, and the matching end sets the new box and sends the second. CChange ties such a
 * pair to a scope.
 */
#include "model/project/current_box.h"

#include "model/box/box_tree.h"
#include "model/project/project.h"

#include <algorithm>

CCurrentBox::CCurrentBox(CProject& project)
    : m_project(project)
{
}

bool CCurrentBox::IsInCurrentTree(const CLayoutBox* box) const
{
    const CProjectPage* page = m_project.m_pCurrentPage;
    return box && page && TreeContainsBox(page->m_root, box);
}

bool CCurrentBox::Set(CLayoutBox* box)
{
    const bool accepted = !box || IsInCurrentTree(box);
    m_pBox = accepted ? box : nullptr;
    return accepted;
}

void CCurrentBox::AddHolder(ICurrentBoxHolder& holder)
{
    if (std::find(m_vecHolders.begin(), m_vecHolders.end(), &holder) == m_vecHolders.end()) {
        m_vecHolders.push_back(&holder);
    }
}

void CCurrentBox::RemoveHolder(ICurrentBoxHolder& holder)
{
    std::erase(m_vecHolders, &holder);
}

void CCurrentBox::TellHolders(void (ICurrentBoxHolder::*notice)())
{
    // A holder may go away while the others are told.
    const std::vector<ICurrentBoxHolder*> holders = m_vecHolders;
    for (ICurrentBoxHolder* holder : holders) {
        // Looked up in the live list before the call, so a holder removed during the round is not
        // touched. One added meanwhile waits for the next notice.
        if (std::find(m_vecHolders.begin(), m_vecHolders.end(), holder) != m_vecHolders.end()) {
            (holder->*notice)();
        }
    }
}

void CCurrentBox::CommitPendingEdits()
{
    // Inside a change the holders have committed at its start.
    if (m_nChangeDepth == 0) {
        TellHolders(&ICurrentBoxHolder::CommitPendingEdits);
    }
}

void CCurrentBox::BeginTreeChange()
{
    if (m_nChangeDepth++ > 0) {
        return;
    }
    m_pResult = nullptr;
    TellHolders(&ICurrentBoxHolder::BeforeTreeChange);
    // Nothing is current while the tree changes.
    m_pBox = nullptr;
}

void CCurrentBox::EndTreeChange(CLayoutBox* current)
{
    if (m_nChangeDepth == 0) {
        return;
    }
    // Each end overwrites the result, so an inner box A followed by an outer null leaves nothing
    // current.
    m_pResult = current;
    if (--m_nChangeDepth > 0) {
        return;
    }
    // Set before the notice, so that holders can already read the new box from Get.
    Set(m_pResult);
    m_pResult = nullptr;
    TellHolders(&ICurrentBoxHolder::AfterTreeChange);
}

CCurrentBox::CChange::CChange(CCurrentBox* owner)
    : m_pOwner(owner)
{
    if (m_pOwner) {
        m_pOwner->BeginTreeChange();
    }
}

CCurrentBox::CChange::~CChange()
{
    if (m_pOwner) {
        m_pOwner->EndTreeChange(m_pResult);
    }
}
