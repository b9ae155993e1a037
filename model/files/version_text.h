// The program's version text, as shown on the splash window and compared
// with the update server's version file.
#pragma once

#include <string>

// Formats four version numbers the program's way: trailing zero parts are
// dropped and the others follow the major number without dots
// (4.0.8.0 gives "4.08", 4.0.0.3 gives "4.003").
std::string FormatVersionText(int major, int minor, int build, int revision);

// The version text of this build.
std::string GetProgramVersionText();
