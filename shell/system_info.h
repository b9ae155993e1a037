// What the About box tells of the computer: its name, its processor's
// speed and the operating system, read from the system when the box opens.
#pragma once

#include <string>

struct CSystemInfo
{
    std::string computerName;
    // 0 until read, and when it cannot be read.
    int cpuMHz = 0;
    std::string osName;

    // Fills the record from gethostname, /proc/cpuinfo (else the processor's
    // frequency in sysfs), /etc/os-release (else uname).
    void Collect();
};

// The whole megahertz of the first "cpu MHz" line of /proc/cpuinfo; 0 when
// there is none.
int ParseCpuInfoMHz(const std::string& cpuinfo);
// The PRETTY_NAME of an os-release file, quotes removed; else its NAME and
// VERSION; empty when it has neither.
std::string ParseOsReleaseName(const std::string& osRelease);

// The About box's three computer lines; "unknown" stands for a value that
// could not be had.
std::string ComputerNameLine(const CSystemInfo& info);
// "Computer Speed: 2.39Ghz" for 2394 MHz.
std::string ComputerSpeedLine(const CSystemInfo& info);
std::string OsLine(const CSystemInfo& info);
