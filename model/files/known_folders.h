// The user's home and XDG user folders, and the guard that keeps the
// program from clearing a system or personal folder.
#pragma once

#include <string>

// The folders the program asks for by kind. On Linux these are the home
// folder and the XDG user folders (Documents, Desktop and the others).
enum class SpecialFolder
{
    kHome,
    kDesktop,
    kDocuments,
    kDownload,
    kMusic,
    kPictures,
    kPublicShare,
    kTemplates,
    kVideos,
};

// The folder's absolute path without a trailing "/"; empty when it cannot
// be told (no usable home folder). The folder is not created.
//
// Home is $HOME when it is absolute, else the password database's entry.
// A user folder comes from $XDG_CONFIG_HOME/user-dirs.dirs (default
// ~/.config), then its usual English name under the home folder
// ("~/Documents").
std::string GetSpecialFolderPath(SpecialFolder folder);

// True when the path names the special folder itself (both canonicalised;
// exact comparison).
bool IsSpecialFolder(const std::string& path, SpecialFolder folder);

// True when the folder must never be cleared or have a site written into
// it: an empty or relative path, "/", the home folder itself, the XDG user
// folders themselves, and the system trees (/bin /boot /dev /etc /lib*
// /proc /run /sbin /sys /usr /var /opt /srv /tmp /root) and everything below
// them, but for what lies inside the home folder (also when that is /root)
// and a folder below /tmp that this user made or that is not there yet. The
// path is canonicalised first (links resolved, "." and ".." and trailing
// separators dropped).
bool IsReservedSystemFolder(const std::string& path);
