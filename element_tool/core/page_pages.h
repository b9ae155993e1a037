// The pages of the site scope: the Page page (the current page's file
// name, folder, character set, language, title, alignment, spaces and
// basic background), the Page Custom Code page (its five custom texts) and
// the Website page (the project's document type, keywords, icon and output
// folder). They edit the project and its current page whatever box the
// tool shows.
#pragma once

#include "element_tool/core/property_page.h"

#include <functional>
#include <string>
#include <vector>

enum PagePageId : int
{
    kPageCharset = 1099,
    kPageLanguage = 1374,
    kPageSubPath = 1452,
    kPageFileName = 1096,
    kPageAlign = 1100,
    kPageSpaceLeft = 1046,
    kPageSpaceTop = 1047,
    kPageSpaceRight = 1048,
    kPageSpaceBottom = 1049,
    kPageTitle = 1094,
    kPageBackgroundKind = 1060,
    kPageColor1 = 1061,
    kPageColor2 = 1062,
    kPageImage = 1039,
    kPageBrowseImage = 1040,
    kPageRepeat = 1041,
    kPageInformation = 1220,
    kPageAdjust = 1036,
    kPageTitleHelp = 1223,
    kPageSubPathHelp = 1224,
    kPageFileNameHelp = 1225,
};

enum PageCustomId : int
{
    kPageCustomStyles = 1402,
    kPageCustomHeaders = 1403,
    kPageCustomMetaTags = 1406,
    kPageCustomAfterBodyStart = 1404,
    kPageCustomBeforeBodyEnd = 1405,
    kPageCustomStylesHelp = 1225,
    kPageCustomHeadersHelp = 1227,
    kPageCustomMetaTagsHelp = 1330,
    kPageCustomAfterBodyStartHelp = 1328,
    kPageCustomBeforeBodyEndHelp = 1329,
};

enum WebsitePageId : int
{
    kSiteDocType = 1101,
    kSiteKeywords = 1419,
    kSiteIcon = 1395,
    kSiteBrowseIcon = 1042,
    kSiteOutputFolder = 1420,
    kSiteBrowseFolder = 1043,
    kSiteAdjust = 1036,
    kSiteDocTypeHelp = 1324,
    kSiteIconHelp = 1224,
    kSiteKeywordsHelp = 1225,
};

// The page background kinds of the Page page (its own numbering).
inline constexpr const char* kPageBackgroundKinds[]
    = { "Transparent", "Solid Color", "Image", "Color+Image", "U-D Shading", "L-R Shading" };

// What the site scope's pages reach outside themselves. Any may be empty.
struct CSitePageServices
{
    // The page's file name or folder changed: the page strip shows it.
    std::function<void()> m_fnPageRenamed;
    // A picture for the page's background; empty when cancelled.
    std::function<std::string()> m_fnBrowseImage;
    // An icon file, with the dialog's filter; empty when cancelled.
    std::function<std::string(const std::string& filter)> m_fnBrowseFile;
    // A folder from the recent-folder history, starting at the given one;
    // the given one back when cancelled.
    std::function<std::string(const std::string& current)> m_fnBrowseFolder;
    // "Adjust": the tool lets go of its box and the Color window shows.
    std::function<void()> m_fnAdjustColours;
};

class CPagePage : public CPropertyPage
{
public:
    CPagePage(IControlSurface& surface, CPageContext& context, CSitePageServices services = {});

protected:
    void OnInit() override;
    void AfterLoad() override;
    bool HandleChange(int id) override;
    void AfterChange(int id) override;
    void HandleCommit(int id) override;
    void HandleClick(int id) override;

private:
    void EnableBackground();
    // The stored text back into an edit that was refused.
    void ShowStored(int id);

    CSitePageServices m_services;
};

class CPageCustomPage : public CPropertyPage
{
public:
    CPageCustomPage(IControlSurface& surface, CPageContext& context);
};

class CWebsitePage : public CPropertyPage
{
public:
    CWebsitePage(IControlSurface& surface, CPageContext& context, CSitePageServices services = {});

protected:
    void OnInit() override;
    void AfterLoad() override;
    bool HandleChange(int id) override;
    void HandleClick(int id) override;

private:
    CSitePageServices m_services;
};

// The file name as the Page page stores it: ".html" appended unless the
// name ends in ".html" or ".htm" (any case).
std::string WithPageExtension(const std::string& typed);
