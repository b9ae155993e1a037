// Writes a user's file the safe way: into a new temporary file beside the
// target, which replaces the target only once everything is on the disk. Any
// failure leaves the old file as it was and no temporary file behind.
#pragma once

#include <cstdio>
#include <string>

class CReplacingFile
{
public:
    // Makes the temporary file in the target's folder (which must exist).
    explicit CReplacingFile(std::string targetPath);
    // Removes the temporary file unless Commit succeeded.
    ~CReplacingFile();
    CReplacingFile(const CReplacingFile&) = delete;
    CReplacingFile& operator=(const CReplacingFile&) = delete;

    // The stream to write to; null when the temporary file could not be made.
    FILE* File() const { return m_pFile; }

    // Flushes, syncs and closes the temporary file and renames it over the
    // target. False (and the target untouched) when any step fails, the
    // stream had an error, or there is no stream.
    bool Commit();

private:
    void Discard();

    std::string m_strTarget;
    std::string m_strTemp;
    FILE* m_pFile = nullptr;
};
