#include "platform/settings_file_store.h"

#include "model/files/known_folders.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <wx/fileconf.h>
#include <wx/strconv.h>

namespace {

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
    // Without a file the values live in memory only (and Flush fails):
    // wxFileConfig would otherwise pick a file of its own.
    m_config = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, wxString::FromUTF8(strFilePath),
        wxEmptyString, strFilePath.empty() ? 0 : wxCONFIG_USE_LOCAL_FILE, wxConvUTF8);
    // Values are kept as the user wrote them: a "$HOME" in a path stays as it is.
    m_config->SetExpandEnvVars(false);
    m_config->SetUmask(0077);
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
    return !error && m_config->Flush();
}

std::unique_ptr<ISettingsStore> OpenSettingsStore()
{
    const std::string folder = GetSettingsFolder();
    return std::make_unique<CFileSettingsStore>(
        folder.empty() ? std::string() : (std::filesystem::path(folder) / "Tessellon.conf").string());
}
