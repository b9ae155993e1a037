// The clock and the template list's selection the Layout Tool's core tests
// give it: a clock the test moves by hand and a selection it sets.
#pragma once

#include "layout_editor/core/layout_tool_services.h"

#include <cstdint>

namespace layouttest {

class CFakeClock : public ILayoutClock
{
public:
    int64_t NowMilliseconds() override { return m_now; }
    void Advance(int64_t ms) { m_now += ms; }
    int64_t m_now = 100000;
};

class CTemplateSelection : public ILayoutTemplateSelection
{
public:
    int GetSelectedTemplate() const override { return m_nIndex; }
    void SelectTemplate(int index) override { m_nIndex = index; }
    int m_nIndex = -1;
};

} // namespace layouttest
