// The commands of the "Generation Complete" dialog without its window: open
// the output folder in the file manager, open the current page's file in the
// preview browser of the options or in a browser picked from the menu.
// Programs start from argument lists, never through a shell.
#pragma once

#include "model/options/global_option.h"

#include <memory>
#include <string>
#include <vector>

class CProject;
class IProgramLauncher;
class IQuestionPrompter;

// The browser menu's items, in menu order.
struct CBrowserMenuItem
{
    int m_nCommand;
    const char* m_pLabel;
    EBrowser m_browser;
};
inline constexpr CBrowserMenuItem kBrowserMenuItems[] = {
    { 32903, "&Default Browser", kBrowserDefault },
    { 32904, "&Firefox", kBrowserFirefox },
    { 32905, "&Opera", kBrowserOpera },
    { 32906, "&Safari", kBrowserSafari },
    { 32901, "&Google Chrome", kBrowserChrome },
    { 32902, "&Custom", kBrowserCustom },
};

class CGenerationCompleteActions
{
public:
    // The options may be null (no browser is known then).
    CGenerationCompleteActions(
        const CProject& project, const CGlobalOption* options, IProgramLauncher& launcher, IQuestionPrompter& prompter);

    // The generated file of the current page, in its sub-folder; empty when
    // the project's folders are not valid.
    std::string PagePath() const;
    std::string OutputFolder() const;

    void OpenFolder();
    // With the preview browser of the options; says so when there is none.
    void Preview();
    // The menu items whose browser is known.
    std::vector<CBrowserMenuItem> MenuItems() const;
    // A command of the menu; nothing for an unknown browser.
    void OpenWithMenuCommand(int command);

private:
    void OpenPageWith(const std::string& program);
    // Starts the command; says notStarted when it cannot start, and
    // openerFailed should an opener end without having found a program.
    void Launch(const std::vector<std::string>& command, const std::string& notStarted,
        const std::string& openerFailed);

    const CProject& m_project;
    const CGlobalOption* m_pOptions;
    IProgramLauncher& m_launcher;
    IQuestionPrompter& m_prompter;
    // An opener's failure arrives later: only while these actions live is it told.
    std::shared_ptr<int> m_pAlive = std::make_shared<int>(0);
};
