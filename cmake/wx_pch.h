// The wx headers that nearly every window includes, precompiled once for
// all GUI targets.
#pragma once

#include <wx/wx.h>

#include <wx/artprov.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/timer.h>
#include <wx/tooltip.h>

#include <memory>
#include <string>
#include <vector>
