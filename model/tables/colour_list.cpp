/*
 * Defines the user's colour list, which starts out empty.
 */
#include "model/tables/colour_entry.h"

constinit std::vector<CColorEntry> g_colorList;
