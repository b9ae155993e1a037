// The preview browsers and the font-name list of CGlobalOption.
#include "model/options/global_option.h"

#include <initializer_list>

namespace {

struct CBrowserProgram
{
    EBrowser browser;
    // Command names in the order they are tried; the first installed one wins.
    std::initializer_list<const char*> names;
};

// Safari has no Linux build, so its entry is never found.
const CBrowserProgram kBrowserPrograms[] = {
    { kBrowserFirefox, { "firefox", "firefox-esr" } },
    { kBrowserOpera, { "opera" } },
    { kBrowserChrome, { "google-chrome", "google-chrome-stable", "chromium", "chromium-browser" } },
};

} // namespace

void CGlobalOption::DetectBrowsers()
{
    if (!m_services.pProgramFinder) {
        return;
    }
    for (const CBrowserProgram& program : kBrowserPrograms) {
        for (const char* name : program.names) {
            std::string path = m_services.pProgramFinder->FindProgram(name);
            if (!path.empty()) {
                m_astrBrowserPath[program.browser] = std::move(path);
                break;
            }
        }
    }
}

std::string CGlobalOption::GetPreviewBrowserPath() const
{
    if (m_nPreviewType >= kBrowserCustom && m_nPreviewType <= kBrowserSafari) {
        return m_astrBrowserPath[m_nPreviewType];
    }
    return m_astrBrowserPath[kBrowserChrome];
}

const std::vector<std::string>& GetCssFontFamilies()
{
    static const std::vector<std::string> families = {
        "arial",
        "arial,sans-serif",
        "arial,helvetica,sans-serif",
        "arial,helvetica,geneva,sans-serif",
        "arial,helvetica,clean,sans-serif",
        "geneva",
        "geneva,arial,sans-serif",
        "verdana",
        "verdana,arial,sans-serif",
        "verdana,arial,helvetica,sans-serif",
        "tahoma,verdana,sans-serif",
    };
    return families;
}

std::vector<std::string>& CGlobalOption::GetFontNameList()
{
    if (m_vecFontNames.empty()) {
        m_vecFontNames.push_back("not-set");
        const std::vector<std::string>& families = GetCssFontFamilies();
        m_vecFontNames.insert(m_vecFontNames.end(), families.begin(), families.end());
    }
    return m_vecFontNames;
}

bool CGlobalOption::EditFontNameList(const std::function<bool(std::vector<std::string>&)>& editor)
{
    // The first entry is "not-set" (callers fetch the list first); the editor never sees it.
    std::vector<std::string> names;
    if (!m_vecFontNames.empty()) {
        names.assign(m_vecFontNames.begin() + 1, m_vecFontNames.end());
    }
    if (!editor || !editor(names)) {
        return false;
    }
    names.insert(names.begin(), "not-set");
    m_vecFontNames = std::move(names);
    return true;
}
