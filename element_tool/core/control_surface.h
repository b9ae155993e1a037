// The controls of a property page as the binding engine reaches them: by
// control id, without windows. The window layer implements it over its wx
// controls; tests use a fake.
#pragma once

#include "model/types.h"

#include <string>
#include <vector>

// What a colour picker shows: nothing, its "not-set" entry, or a colour.
struct CColorChoice
{
    enum class State
    {
        None,
        NotSet,
        Colour,
    };
    State m_state = State::None;
    COLORREF m_clrColor = 0;

    friend bool operator==(const CColorChoice&, const CColorChoice&) = default;
};

class IControlSurface
{
public:
    virtual ~IControlSurface() = default;

    // Edits. Setting a text raises no change notice; in the edit being typed
    // in the caret goes to the end of the new text.
    virtual std::string GetText(int id) const = 0;
    virtual void SetText(int id, const std::string& text) = 0;

    // Lists and drop-down lists (-1 is no selection), and sliders (the
    // position).
    virtual void SetItems(int id, const std::vector<std::string>& items) = 0;
    virtual int GetSelection(int id) const = 0;
    virtual void SetSelection(int id, int index) = 0;

    virtual bool IsChecked(int id) const = 0;
    virtual void SetChecked(int id, bool checked) = 0;

    // Colour pickers: SetColor with a colour selects its entry (or puts it
    // into "custom"); NotSet selects the "not-set" entry.
    virtual CColorChoice GetColor(int id) const = 0;
    virtual void SetColor(int id, const CColorChoice& choice) = 0;

    virtual void Enable(int id, bool enable) = 0;
    virtual void Show(int id, bool show) = 0;

    // A page's load is bracketed by these: a surface may hold back the
    // enabled states asked for until the load ends, so that a control one
    // rule enables and the next disables again is not changed at all.
    virtual void BeginLoad() {}
    virtual void EndLoad() {}
};
