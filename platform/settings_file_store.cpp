#include "platform/settings_file_store.h"

#include "model/files/file_routines.h"
#include "model/files/known_folders.h"
#include "model/files/safe_file_writer.h"

#include <charconv>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/fileconf.h>
#include <wx/mstream.h>
#include <wx/strconv.h>

namespace {

// Far more than every option and window placement take; a larger file is
// no options file and is not read.
constexpr uint64_t kMaxSettingsBytes = 4 * 1024 * 1024;

// Earlier builds saved through wxFileConfig's own temporary file, the
// file's name without its extension followed by six letters or digits,
// which a killed save left behind. Removes those beside the file.
void RemoveOldSaveTemporaries(const std::string& path)
{
    const std::filesystem::path file(path);
    const std::string folder = file.parent_path().string();
    const std::string name = file.stem().string();
    DIR* listing = opendir(folder.c_str());
    if (!listing) {
        return;
    }
    while (const dirent* entry = readdir(listing)) {
        const std::string_view entryName = entry->d_name;
        if (entryName.size() != name.size() + 6 || !entryName.starts_with(name)) {
            continue;
        }
        bool letters = true;
        for (const char c : entryName.substr(name.size())) {
            letters = letters && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
        }
        struct stat info;
        if (letters && fstatat(dirfd(listing), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(info.st_mode)) {
            unlinkat(dirfd(listing), entry->d_name, 0);
        }
    }
    closedir(listing);
}

// A config path for the value; empty when the names would step outside it.
wxString MakeKey(std::string_view section, std::string_view name)
{
    if (name.empty() || name.find('/') != std::string_view::npos
        || section.find('/') != std::string_view::npos) {
        return wxString();
    }
    std::string key = "/";
    if (!section.empty()) {
        key.append(section).append("/");
    }
    key.append(name);
    return wxString::FromUTF8(key.data(), key.size());
}

std::string ToUtf8(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    return std::string(bytes.data(), bytes.length());
}

} // namespace

std::string GetSettingsFolder()
{
    // A relative folder would follow the working folder: ignored.
    if (const char* folder = std::getenv("TESSELLON_CONFIG_DIR"); folder && *folder == '/') {
        return folder;
    }
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/') {
        return (std::filesystem::path(config) / "Tessellon").string();
    }
    const std::string home = GetSpecialFolderPath(SpecialFolder::kHome);
    return home.empty() ? std::string() : (std::filesystem::path(home) / ".config" / "Tessellon").string();
}

CFileSettingsStore::CFileSettingsStore(const std::string& strFilePath)
    : m_strFilePath(strFilePath)
{
    // wxFileConfig only parses and prints the text: it is given the file's
    // bytes and never writes a file itself, since its save deletes the old
    // file before renaming the new one in, and a save killed in between
    // loses every option.
    std::vector<uint8_t> bytes;
    if (!strFilePath.empty()) {
        // Saves of earlier runs that were killed left their temporaries.
        RemoveStaleTemporaryFiles(strFilePath);
        RemoveOldSaveTemporaries(strFilePath);
        ReadWholeFileWithin(strFilePath, bytes, kMaxSettingsBytes);
    }
    wxMemoryInputStream text(bytes.data(), bytes.size());
    m_config = std::make_unique<wxFileConfig>(text, wxConvUTF8);
    // Values are kept as the user wrote them: a "$HOME" in a path stays as it is.
    m_config->SetExpandEnvVars(false);
}

CFileSettingsStore::~CFileSettingsStore() = default;

bool CFileSettingsStore::ReadString(std::string_view section, std::string_view name, std::string& value) const
{
    const wxString key = MakeKey(section, name);
    wxString text;
    if (key.empty() || !m_config->Read(key, &text)) {
        return false;
    }
    value = ToUtf8(text);
    return true;
}

bool CFileSettingsStore::ReadInt(std::string_view section, std::string_view name, int32_t& value) const
{
    std::string text;
    if (!ReadString(section, name, text)) {
        return false;
    }
    int32_t number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end || text.empty()) {
        return false;
    }
    value = number;
    return true;
}

bool CFileSettingsStore::WriteString(std::string_view section, std::string_view name, std::string_view value)
{
    const wxString key = MakeKey(section, name);
    const wxString text = wxString::FromUTF8(value.data(), value.size());
    // Text that is not UTF-8 would be stored as nothing: refuse it rather than lose it quietly.
    if (key.empty() || (text.empty() && !value.empty())) {
        return false;
    }
    return m_config->Write(key, text);
}

bool CFileSettingsStore::WriteInt(std::string_view section, std::string_view name, int32_t value)
{
    return WriteString(section, name, std::to_string(value));
}

bool CFileSettingsStore::Flush()
{
    if (m_strFilePath.empty()) {
        return false;
    }
    const std::filesystem::path folder = std::filesystem::path(m_strFilePath).parent_path();
    std::error_code error;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
    }
    wxMemoryOutputStream text;
    if (error || !m_config->Save(text, wxConvUTF8)) {
        return false;
    }
    const wxStreamBuffer* buffer = text.GetOutputStreamBuffer();
    // The options are the user's own: a new file is theirs alone to read.
    CSafeFileWriter writer;
    writer.SetNewFileMode(0600);
    return writer.Open(m_strFilePath) && writer.Write(buffer->GetBufferStart(), buffer->GetIntPosition())
        && writer.Commit();
}

std::unique_ptr<ISettingsStore> OpenSettingsStore()
{
    const std::string folder = GetSettingsFolder();
    return std::make_unique<CFileSettingsStore>(
        folder.empty() ? std::string() : (std::filesystem::path(folder) / "Tessellon.conf").string());
}
