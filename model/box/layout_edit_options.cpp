/*
 * Picks the options in force afresh on each call: an installed source first, then the global
 * option object, then the struct's defaults.
 */
#include "model/box/layout_edit_options.h"

#include "model/options/global_option.h"

#include <utility>

namespace {

LayoutEditOptionsSource& Source()
{
    // Built on first use, so it is ready even during static initialization.
    static LayoutEditOptionsSource source;
    return source;
}

} // namespace

void SetLayoutEditOptionsSource(LayoutEditOptionsSource source)
{
    Source() = std::move(source);
}

CLayoutEditOptions GetLayoutEditOptions()
{
    const LayoutEditOptionsSource& source = Source();
    if (source) {
        return source();
    }
    if (g_pGlobalOption) {
        return CLayoutEditOptions { g_pGlobalOption->m_nLayoutReduceType,
            g_pGlobalOption->m_nLayoutIncreaseType };
    }
    return CLayoutEditOptions {};
}
