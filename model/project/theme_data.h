// A theme in memory: a page design (page settings, background, custom page
// code and the whole box tree) with a name and its information texts.
#pragma once

#include "model/box/background_style.h"
#include "model/box/layout_box.h"
#include "model/types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CProject;

class CThemeData
{
public:
    CThemeData();
    ~CThemeData();
    // Exchanges the contents, so that neither side is left without its
    // background or root: a reader fills a fresh theme and moves it in.
    CThemeData& operator=(CThemeData&& other) noexcept;
    CThemeData(const CThemeData&) = delete;
    CThemeData& operator=(const CThemeData&) = delete;

    // Takes the current page's settings, background, tree and custom code and
    // the project's document type; the name and information texts stay.
    void CopyFromCurrentPage(const CProject& project);

    // The theme exchange file (".t3"). Reading places the embedded files in
    // the user theme folder and points the tree at them; the thumbnail bytes
    // are left as they were when the file holds none. On failure the theme
    // is unchanged. Writing embeds the files the tree refers to and, when
    // thumbnailPath names a readable file, that file as the thumbnail.
    // error, when given, receives the reason a read failed.
    bool ReadExchangeFile(
        const std::string& path, std::vector<uint8_t>& thumbnail, std::string* error = nullptr);
    bool WriteExchangeFile(const std::string& path, const std::string& thumbnailPath) const;

    std::string m_strName;
    std::string m_strAuthorInfo;
    std::string m_strAdditionalInfo;
    // A fourth information text (the uploader of a downloaded theme); stored
    // with the other three, edited by no dialog.
    std::string m_strExtraInfo;
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    int32_t m_nAlign = 0;
    RECT m_rcSpace {};
    int32_t m_nLayoutValue = 0;
    bool m_bLayoutOption = false;
    // Owned; never null.
    std::unique_ptr<CBackgroundStyle> m_pBackground;
    std::unique_ptr<CLayoutBox> m_pRoot;
    std::string m_strCustomStyles;
    std::string m_strCustomHeaders;
    std::string m_strCustomTagsAfterBodyStart;
    std::string m_strCustomTagsBeforeBodyEnd;
    // Stored only by theme exchange files from version 8200.
    std::string m_strExtraText;
    std::string m_strDocType;
    // Stored by no format.
    std::string m_strSpareText;
};
