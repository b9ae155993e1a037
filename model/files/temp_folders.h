// The program's temporary files: a private per-user folder (mode 0700) in
// the system's temporary folder, the work folder inside it and the
// projects' working folders. Nothing is ever placed under a fixed name in
// a shared folder, where another user's link could redirect it.
#pragma once

#include <string>

// "<tmp>/tessellon-<uid>", where <tmp> is $TMPDIR when it is an absolute
// folder, else "/tmp". It is created with mode 0700 and used only when it
// is a real folder (not a link) owned by this user and closed to others;
// otherwise a fresh folder made by mkdtemp serves for the rest of the run.
// Empty when neither can be had.
std::string GetPrivateTempFolder();

// The private folder followed by "/tmpf.html" (a folder), created on
// demand; empty when it cannot be had.
std::string GetTempWorkFolder();

// The work folder followed by "/source.html", the file the source viewer
// shows; empty when there is no work folder.
std::string GetSourceViewFilePath();

// A fresh name in the work folder ("TMP" and six random characters) that
// no entry held when it was made; empty when there is no work folder or
// no fresh name could be made.
std::string MakeTempNameInWorkFolder();

// Creates and returns a new, empty working folder for a project, mode
// 0700: a fresh name in the work folder followed by 1, 2, ... 98, the
// first that could be created; failing that a folder made by mkdtemp in
// the system's temporary folder. Never a folder that existed before; empty
// when none could be created. In the work folder, the fresh name itself is
// the folder's owner file: it holds the process id and stays locked while
// the process lives, so that a later run can tell a folder whose owner has
// gone.
std::string CreateProjectTempFolder();

// Deletes a folder that CreateProjectTempFolder made, with its owner file;
// true when the folder is gone.
bool RemoveProjectTempFolder(const std::string& folder);

// Deletes every folder that CreateProjectTempFolder made in this process
// and that is still there: at exit, or when a signal ends the program.
void RemoveOwnProjectTempFolders();

// Deletes the project working folders in the work folder whose owner is
// no longer running (its owner file is not locked), and those of older
// runs that left no owner file; the count of folders deleted. Folders of
// running programs stay.
int RemoveStaleProjectTempFolders();
