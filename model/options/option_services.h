// What the option object needs from outside the model: the settings store,
// the programs on this computer, the picture decoder for pattern images, the
// message box and today's date. The window layer fills these in;
// tests give fakes.
#pragma once

#include "model/options/settings_store.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Finds an installed program by its command name.
class IProgramFinder
{
public:
    virtual ~IProgramFinder() = default;
    // The program's full path, or empty when it is not installed.
    virtual std::string FindProgram(std::string_view name) const = 0;
};

// A decoded pattern picture; the image layer's picture type derives from it.
class IPatternImage
{
public:
    virtual ~IPatternImage() = default;
};

class IPatternImageLoader
{
public:
    virtual ~IPatternImageLoader() = default;
    // The decoded picture of the file, or null when it cannot be read or decoded.
    virtual std::unique_ptr<IPatternImage> Load(const std::string& path) = 0;
};

// The main window as far as the options reach it.
class IMainWindowLink
{
public:
    virtual ~IMainWindowLink() = default;
    virtual bool IsProjectModified() const = 0;
    virtual void SetProjectModified() = 0;
    virtual void UpdateTitle() = 0;
};

// Today's day of the month from the local clock (1 to 31; 0 when there is no local time).
int GetLocalDayOfMonth();

struct COptionServices
{
    ISettingsStore* pStore = nullptr;
    const IProgramFinder* pProgramFinder = nullptr;
    IPatternImageLoader* pPatternImages = nullptr;
    // Shows a message box with an OK button.
    std::function<void(const std::string&)> fnShowMessage;
    int nTodayDayOfMonth = GetLocalDayOfMonth();
};
