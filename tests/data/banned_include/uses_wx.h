// A header of a window-free layer that includes wx: the banned-include check
// must reject this folder.
#pragma once

#include <wx/string.h>
