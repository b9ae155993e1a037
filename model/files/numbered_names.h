// The first free name in a numbered series ("bg1.gif", "bg2.gif", ...):
// one walk for every caller, each with its own name format and limits.
#pragma once

#include <functional>
#include <string>

// What trying one name of the series came to.
enum class NameClaim
{
    kTaken, // something holds the name: try the next number
    kClaimed, // the name is ours
    kFailed, // no number would help (no folder, no permission)
};

// Tries makePath(first), makePath(first + 1), ... makePath(last) in turn
// and returns the first path that claim accepts; empty when claim failed or
// every number was taken. A claim that creates the entry exclusively makes
// the name safe from a rival creating the same one.
std::string ClaimNumberedPath(int first, int last, const std::function<std::string(int)>& makePath,
    const std::function<NameClaim(const std::string&)>& claim);

// The first path of the series at which no entry exists (lstat: a folder or
// a dangling link counts as taken, so nothing is written through a link);
// empty when all are taken or a path cannot be looked at. The name is only
// checked, not created.
std::string FindFreeNumberedPath(int first, int last, const std::function<std::string(int)>& makePath);
