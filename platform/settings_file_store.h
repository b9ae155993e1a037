// The settings store on disk: a wxFileConfig file in the user's
// configuration folder, one group per section, the main section at the top.
#pragma once

#include "model/options/settings_store.h"

#include <memory>
#include <string>

class wxFileConfig;

// $TESSELLON_CONFIG_DIR when it is an absolute path, else
// $XDG_CONFIG_HOME/Tessellon when that is absolute, else
// ~/.config/Tessellon (the home folder from $HOME or the password
// database); empty when there is no home folder either.
std::string GetSettingsFolder();

class CFileSettingsStore : public ISettingsStore
{
public:
    // The store kept in the file (a full path); the file is read now and
    // written by Flush. The temporaries that killed saves of earlier runs
    // left beside it are removed now. An empty path gives a store in memory
    // whose Flush fails.
    explicit CFileSettingsStore(const std::string& strFilePath);
    ~CFileSettingsStore() override;

    bool ReadString(std::string_view section, std::string_view name, std::string& value) const override;
    bool ReadInt(std::string_view section, std::string_view name, int32_t& value) const override;
    bool WriteString(std::string_view section, std::string_view name, std::string_view value) override;
    bool WriteInt(std::string_view section, std::string_view name, int32_t value) override;
    // Creates the folder when needed, then replaces the file safely
    // (CSafeFileWriter): a save that fails or is killed leaves the old file,
    // and saves from several programs at once each replace it whole.
    bool Flush() override;

private:
    std::string m_strFilePath;
    std::unique_ptr<wxFileConfig> m_config;
};

// The program's store: "Tessellon.conf" in GetSettingsFolder(), or one in
// memory when there is no such folder.
std::unique_ptr<ISettingsStore> OpenSettingsStore();
