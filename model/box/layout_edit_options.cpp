#include "model/box/layout_edit_options.h"

#include <utility>

namespace {

LayoutEditOptionsSource& Source()
{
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
    return source ? source() : CLayoutEditOptions {};
}
