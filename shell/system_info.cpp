// What the About box tells of the computer.
#include "shell/system_info.h"

#include "model/files/file_routines.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

// Text of nothing but blanks comes back empty; the early return keeps npos out of the length sum
// below.
std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string Unquote(std::string value)
{
    value = Trim(value);
    // The size test keeps a lone quote mark from being taken as both the opening and the closing
    // one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

constexpr size_t kMaxSystemFileBytes = 1 << 20;

// A file of the kernel's (they report a size of 0, so they are read to
// their end), at most maxBytes of it.
std::string ReadKernelFile(const char* path, size_t maxBytes)
{
    std::ifstream file(path, std::ios::binary);
    std::string text(maxBytes, '\0');
    file.read(text.data(), static_cast<std::streamsize>(maxBytes));
    // The buffer was made at full size; it is cut to what was really read, so a file that cannot
    // be opened gives an empty string.
    text.resize(static_cast<size_t>(file.gcount()));
    return text;
}

} // namespace

int ParseCpuInfoMHz(const std::string& cpuinfo)
{
    std::istringstream lines(cpuinfo);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos || Trim(line.substr(0, colon)) != "cpu MHz")
            continue;
        const std::string value = Trim(line.substr(colon + 1));
        int mhz = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), mhz);
        // from_chars stops at the decimal point, so "2394.454" gives 2394. The first "cpu MHz"
        // line decides: if its value cannot be read, the answer is 0 and no later line is tried.
        return error == std::errc() && mhz > 0 ? mhz : 0;
    }
    return 0;
}

std::string ParseOsReleaseName(const std::string& osRelease)
{
    std::istringstream lines(osRelease);
    std::string line;
    std::string name;
    std::string version;
    while (std::getline(lines, line)) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = Trim(line.substr(0, equals));
        const std::string value = Unquote(line.substr(equals + 1));
        // PRETTY_NAME wins wherever it stands in the file, so NAME and VERSION are only gathered
        // until the loop ends without it.
        if (key == "PRETTY_NAME" && !value.empty())
            return value;
        if (key == "NAME")
            name = value;
        else if (key == "VERSION")
            version = value;
    }
    // Trim drops the joining blank when one of the two is missing, and leaves an empty string when
    // both are.
    return Trim(name + " " + version);
}

void CSystemInfo::Collect()
{
    char host[256] = {};
    // One byte is held back so that the buffer, zeroed above, still ends in a zero if the name is
    // cut short.
    if (gethostname(host, sizeof host - 1) == 0)
        computerName = host;

    cpuMHz = ParseCpuInfoMHz(ReadKernelFile("/proc/cpuinfo", kMaxSystemFileBytes));
    if (cpuMHz == 0) {
        const std::string khz
            = Trim(ReadKernelFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", 64));
        int value = 0;
        // sysfs gives kilohertz: 3600000 becomes 3600 MHz. An unreadable file leaves the speed at
        // 0.
        if (std::from_chars(khz.data(), khz.data() + khz.size(), value).ec == std::errc())
            cpuMHz = value / 1000;
    }

    std::string text;
    if (ReadRegularFile("/etc/os-release", text, kMaxSystemFileBytes)
        || ReadRegularFile("/usr/lib/os-release", text, kMaxSystemFileBytes))
        osName = ParseOsReleaseName(text);
    // Reached also when an os-release file was read but named nothing.
    if (osName.empty()) {
        utsname system {};
        if (uname(&system) == 0)
            osName = std::string(system.sysname) + " " + system.release;
    }
}

std::string ComputerNameLine(const CSystemInfo& info)
{
    return "Computer Name: " + (info.computerName.empty() ? std::string("unknown") : info.computerName);
}

std::string ComputerSpeedLine(const CSystemInfo& info)
{
    if (info.cpuMHz <= 0)
        return "Computer Speed: unknown";
    char number[32];
    const auto result
        = std::to_chars(number, number + sizeof number, info.cpuMHz / 1000.0, std::chars_format::fixed, 2);
    // to_chars writes no closing zero, so the string is bounded by result.ptr.
    return "Computer Speed: " + std::string(number, result.ptr) + "Ghz";
}

std::string OsLine(const CSystemInfo& info)
{
    return "OS: " + (info.osName.empty() ? std::string("unknown") : info.osName);
}
