// A page's windows made a part at a time: a coroutine that makes its panel
// and waits between parts (co_await on a builder's NextPart()), so that the
// tool makes a large page over several idle steps and the program answers
// the user between them. Nothing is made until the first part is asked for.
#pragma once

#include <coroutine>
#include <utility>

class wxPanel;

class CPanelInParts
{
public:
    struct promise_type
    {
        wxPanel* m_pPanel = nullptr;

        CPanelInParts get_return_object()
        {
            return CPanelInParts(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_value(wxPanel* panel) { m_pPanel = panel; }
        // The part's caller meets what it threw; the making ends there.
        void unhandled_exception() { throw; }
    };

    CPanelInParts(CPanelInParts&& other) noexcept
        : m_handle(std::exchange(other.m_handle, {}))
    {
    }
    CPanelInParts& operator=(CPanelInParts&& other) noexcept
    {
        if (this != &other) {
            Release();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    CPanelInParts(const CPanelInParts&) = delete;
    CPanelInParts& operator=(const CPanelInParts&) = delete;
    // A making left unfinished is finished first: the windows and sizers of
    // its parts so far have no owner until the panel is whole.
    ~CPanelInParts()
    {
        if (m_handle) {
            MakeAll();
        }
        Release();
    }

    // Makes the next part; true once the panel is whole.
    bool MakeNextPart()
    {
        if (m_handle && !m_handle.done()) {
            m_handle.resume();
        }
        return !m_handle || m_handle.done();
    }
    // Makes the parts still to make; the whole panel.
    wxPanel* MakeAll()
    {
        while (!MakeNextPart()) {
        }
        return m_handle ? m_handle.promise().m_pPanel : nullptr;
    }

private:
    explicit CPanelInParts(std::coroutine_handle<promise_type> handle)
        : m_handle(handle)
    {
    }
    void Release()
    {
        if (m_handle) {
            std::exchange(m_handle, {}).destroy();
        }
    }

    std::coroutine_handle<promise_type> m_handle;
};
