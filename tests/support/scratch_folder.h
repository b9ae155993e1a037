// Test support: a private scratch folder (in the build tree where it can be) that stands in
// for the user's home, XDG folders, temporary folder and the program's data
// folder, so that no test ever reads or writes the real user's files; and
// a snapshot of a folder tree to show what a routine changed.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tessellon_test {

namespace fs = std::filesystem;

// Sets environment variables for its lifetime and puts the old values back.
class CEnvironmentOverride
{
public:
    CEnvironmentOverride() = default;
    CEnvironmentOverride(const CEnvironmentOverride&) = delete;
    CEnvironmentOverride& operator=(const CEnvironmentOverride&) = delete;
    ~CEnvironmentOverride()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }
    void Set(const std::string& name, const std::string& value)
    {
        Save(name);
        setenv(name.c_str(), value.c_str(), 1);
    }
    void Unset(const std::string& name)
    {
        Save(name);
        unsetenv(name.c_str());
    }

private:
    void Save(const std::string& name)
    {
        const char* old = std::getenv(name.c_str());
        m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

// A fresh folder under the tests' scratch folder, removed again at
// the end (remove_all does not follow links). HOME, the XDG folders,
// TMPDIR and TESSELLON_DATA_DIR point into it while it lives.
class CScratchFolder
{
public:
    CScratchFolder()
    {
        fs::create_directories(TESSELLON_TEST_SCRATCH_DIR);
        std::string pattern = std::string(TESSELLON_TEST_SCRATCH_DIR) + "/XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        m_root = fs::canonical(pattern);
        for (const char* sub :
            { "home", "home/.config", "home/.local/share", "home/.cache", "tmp", "data" }) {
            fs::create_directories(m_root / sub);
        }
        m_env.Set("HOME", Path("home"));
        m_env.Set("XDG_CONFIG_HOME", Path("home/.config"));
        m_env.Set("XDG_DATA_HOME", Path("home/.local/share"));
        m_env.Set("XDG_CACHE_HOME", Path("home/.cache"));
        m_env.Set("TMPDIR", Path("tmp"));
        m_env.Set("TESSELLON_DATA_DIR", Path("data"));
        m_env.Unset("XDG_RUNTIME_DIR");
    }
    ~CScratchFolder()
    {
        std::error_code error;
        fs::remove_all(m_root, error);
    }
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

    const fs::path& Root() const { return m_root; }
    std::string Path(const std::string& relative) const { return (m_root / relative).string(); }
    CEnvironmentOverride& Env() { return m_env; }

private:
    fs::path m_root;
    CEnvironmentOverride m_env;
};

inline void WriteFile(const fs::path& path, const std::string& content)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

inline std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Every entry below a folder (links not followed) with what it holds: a
// file's bytes, a link's target, or "<dir>".
inline std::map<std::string, std::string> SnapshotTree(const fs::path& root)
{
    std::map<std::string, std::string> snapshot;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path& path = it->path();
        const std::string key = path.lexically_relative(root).string();
        if (it->is_symlink()) {
            snapshot[key] = "-> " + fs::read_symlink(path).string();
        } else if (it->is_directory()) {
            snapshot[key] = "<dir>";
        } else {
            snapshot[key] = ReadFile(path);
        }
    }
    return snapshot;
}

} // namespace tessellon_test
