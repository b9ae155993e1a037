// The About box's computer lines from system files, without a display.
#include "shell/system_info.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Checks the computer lines in two stages: the parsers turn the text of system files into a speed
// and a system name, and the line functions turn a CSystemInfo into display text. These tests use
// fixed strings and values; the last one collects from the machine it runs on, so it asserts
// little.
TEST(SystemInfoTest, ReadsTheProcessorSpeedFromCpuInfo)
{
    // The first processor's speed is the one used, as a whole number of MHz; the second entry's
    // 800 is ignored.
    EXPECT_EQ(ParseCpuInfoMHz(
                  "processor\t: 0\nmodel name\t: Some CPU\ncpu MHz\t\t: 2394.454\ncache size\t: 512 KB\n"
                  "processor\t: 1\ncpu MHz\t\t: 800.000\n"),
        2394);
    EXPECT_EQ(ParseCpuInfoMHz("processor\t: 0\nBogoMIPS\t: 48.00\n"), 0); // no speed given (many ARM boards)
    // The key is there but its value is no number, which counts as no speed.
    EXPECT_EQ(ParseCpuInfoMHz("cpu MHz : fast\n"), 0);
    EXPECT_EQ(ParseCpuInfoMHz(""), 0);
}

TEST(SystemInfoTest, NamesTheSystemFromOsRelease)
{
    EXPECT_EQ(
        ParseOsReleaseName("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"),
        "Debian GNU/Linux 12 (bookworm)");
    // Without PRETTY_NAME the result is NAME and VERSION joined by a blank. Single quotes are
    // stripped, and values without quotes are read too.
    EXPECT_EQ(ParseOsReleaseName("NAME='Alpine'\nVERSION=3.19\n"), "Alpine 3.19");
    EXPECT_EQ(ParseOsReleaseName("# nothing here\n"), "");
}

TEST(SystemInfoTest, LinesSayUnknownForWhatCouldNotBeHad)
{
    // A fresh object has no values yet, and each line then says "unknown".
    CSystemInfo info;
    EXPECT_EQ(ComputerNameLine(info), "Computer Name: unknown");
    EXPECT_EQ(ComputerSpeedLine(info), "Computer Speed: unknown");
    EXPECT_EQ(OsLine(info), "OS: unknown");
    info.computerName = "studio";
    info.cpuMHz = 2394;
    info.osName = "Debian GNU/Linux 12 (bookworm)";
    EXPECT_EQ(ComputerNameLine(info), "Computer Name: studio");
    EXPECT_EQ(ComputerSpeedLine(info), "Computer Speed: 2.39Ghz");
    EXPECT_EQ(OsLine(info), "OS: Debian GNU/Linux 12 (bookworm)");
    // Two decimals are rounded, not cut: 3.999 becomes 4.00.
    info.cpuMHz = 3999;
    EXPECT_EQ(ComputerSpeedLine(info), "Computer Speed: 4.00Ghz");
}

TEST(SystemInfoTest, CollectsFromThisComputer)
{
    CSystemInfo info;
    info.Collect();
    EXPECT_FALSE(info.computerName.empty());
    EXPECT_FALSE(info.osName.empty());
    // The kernel's files report a size of 0 but are read to their end.
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    bool hasSpeed = false;
    while (std::getline(cpuinfo, line))
        hasSpeed = hasSpeed || line.rfind("cpu MHz", 0) == 0;
    // Some machines list no speed, so a positive value is demanded only where a line starts with
    // the key.
    if (hasSpeed) {
        EXPECT_GT(info.cpuMHz, 0);
    }
}

} // namespace
