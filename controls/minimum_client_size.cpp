// A top-level window's smallest client size.
#include "controls/minimum_client_size.h"

#include <wx/toplevel.h>

#include <algorithm>

void CMinimumClientSize::Attach(wxTopLevelWindow* window)
{
    m_pWindow = window;
    // The handler captures this object, which must therefore outlive the window's size events.
    window->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        if (m_pWindow->GetSize() - m_pWindow->GetClientSize() != m_frame) {
            Apply();
        }
    });
}

void CMinimumClientSize::Set(const wxSize& minimum)
{
    m_minimum = minimum;
    Apply();
}

void CMinimumClientSize::Apply()
{
    if (!m_pWindow || m_minimum == wxDefaultSize) {
        return;
    }
    // Stored before resizing: SetClientSize can raise wxEVT_SIZE again, and the handler then finds
    // the frame unchanged and does not call Apply again.
    m_frame = m_pWindow->GetSize() - m_pWindow->GetClientSize();
    m_pWindow->SetMinClientSize(m_minimum);
    const wxSize client = m_pWindow->GetClientSize();
    // Only grows: a 250 x 400 client with minimum 300 x 200 becomes 300 x 400.
    if (client.x < m_minimum.x || client.y < m_minimum.y) {
        m_pWindow->SetClientSize(std::max(client.x, m_minimum.x), std::max(client.y, m_minimum.y));
    }
}
