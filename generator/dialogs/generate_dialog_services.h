// What the Generate dialogs use from outside: the message boxes, the
// settings store (for the record of folders that may be cleared), the
// program launcher, the options, and how the completion dialog is shown.
// Tests fill them with scripted and recording stand-ins.
#pragma once

#include "imaging/output/missing_pictures.h"

#include <functional>
#include <vector>

class CGlobalOption;
class CProject;
class IProgramLauncher;
class IQuestionPrompter;
class ISettingsStore;
class wxWindow;

struct CGenerateDialogServices
{
    IQuestionPrompter* pPrompter = nullptr; // required
    ISettingsStore* pSettings = nullptr; // required
    CGlobalOption* pOptions = nullptr; // may be null: defaults
    IProgramLauncher* pLauncher = nullptr; // null: programs are started
    // After a run that wrote the site; null: the completion dialog runs modally.
    std::function<void(wxWindow* parent, CProject& project, const std::vector<CMissingPicture>& missingPictures)>
        fnShowCompletion;
};
