// The six small boxes (bold, shade, image, comment, image link, image
// comment): a panel of a title bar with an optional "more" link, an
// underline strip, a body in one of twelve styles and, for one title style, a
// lower bar. The six kinds differ only in the data their pages store.
#include "generator/elements/element_code_generator.h"

#include "generator/generation_settings.h"
#include "model/box/layout_box.h"
#include "model/box/size_arithmetic.h"
#include "model/files/program_folders.h"
#include "model/text/css_text.h"
#include "model/text/html_escape.h"

#include <array>

namespace {

std::string Px(int64_t value)
{
    return FormatCssPixels(SaturateSize(value));
}

std::string Colour(COLORREF colour)
{
    return FormatCssColor(colour);
}

// The stock body pictures by number, with their sizes.
struct CStockPicture
{
    const char* m_pFile;
    int32_t m_nWidth;
    int32_t m_nHeight;
};
constexpr std::array<CStockPicture, 11> kStockPictures = { {
    { "16x16.jpg", 16, 16 },
    { "32x32.jpg", 32, 32 },
    { "50x50.jpg", 50, 50 },
    { "64x64.jpg", 64, 64 },
    { "110x72.jpg", 110, 72 },
    { "120x80.jpg", 120, 80 },
    { "160x90.jpg", 160, 90 },
    { "160x100.jpg", 160, 100 },
    { "200x160.jpg", 200, 160 },
    { "320x240.jpg", 320, 240 },
    { "400x300.jpg", 400, 300 },
} };

// The shape family and variant of a small box's symbol number; false for a
// number outside 0 to 18.
bool FindBoxSymbol(int32_t number, int32_t& family, int32_t& variant)
{
    if (number < 0 || number > 18) {
        return false;
    }
    static constexpr std::array<int32_t, 19> kFamily
        = { 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 4, 5, 6, 6, 6, 6 };
    static constexpr std::array<int32_t, 19> kFirst
        = { 0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 13, 14, 15, 15, 15, 15 };
    family = kFamily[size_t(number)];
    variant = number - kFirst[size_t(number)];
    return true;
}

const char* const kSimpleText = "<a href=\"#\">This is a simple text.</a>";

} // namespace

std::string CElementCodeGenerator::CopyResourceImage(const std::string& fileName) const
{
    return CopyStockPicture(GetResourceFolder(), fileName);
}

std::string CElementCodeGenerator::CopyStockBodyPicture(int32_t number, int32_t& width, int32_t& height) const
{
    if (number < 0 || number >= int32_t(kStockPictures.size())) {
        return {};
    }
    const CStockPicture& picture = kStockPictures[size_t(number)];
    width = picture.m_nWidth;
    height = picture.m_nHeight;
    return CopyResourceImage(picture.m_pFile);
}

std::string CElementCodeGenerator::MakeSymbolImageTag(
    int32_t number, COLORREF colour, int32_t size, bool close)
{
    CSymbolPicture symbol;
    if (size <= 0 || !FindBoxSymbol(number, symbol.m_nFamily, symbol.m_nVariant)) {
        return {};
    }
    symbol.m_nSize = size;
    symbol.m_clrFirst = colour;
    symbol.m_clrSecond = colour;
    const std::string reference = Settings().ImageBuilders().WriteSymbolImage(MakeImageContext(), symbol);
    if (reference.empty()) {
        return {};
    }
    return "<img src=\"" + reference + (close ? (m_bXhtml ? "\" alt=\"\" />" : "\" alt=\"\">") : "");
}

std::string CElementCodeGenerator::MakeBulletImageTag(int32_t mode, COLORREF colour)
{
    const std::string reference
        = Settings().ImageBuilders().WriteListBulletImage(MakeImageContext(), mode, colour);
    return reference.empty() ? std::string() : "<img src=\"" + reference + "\" alt=\"\"" + EmptyTagEnd();
}

std::string CElementCodeGenerator::MakeArrowImageTag(COLORREF colour)
{
    const std::string reference = Settings().ImageBuilders().WriteMoreArrowImage(MakeImageContext(), colour);
    return reference.empty() ? std::string() : "<img src=\"" + reference + "\" alt=\"\"" + EmptyTagEnd();
}

void CElementCodeGenerator::WriteBoxStyle()
{
    m_pBox->InitBoxFirstUseDefaults();
    const CElementData& data = Data();
    const std::string name = Selector();
    const int32_t title = data.m_anValue[1];
    const int32_t titleAlign = data.m_anValue[2];
    const int32_t link = data.m_anValue[3];
    const int32_t body = data.m_anValue[4];
    const int32_t titleHeight = data.m_anValue[5];
    const std::string& family = data.m_astrText[0];
    const RECT& text = data.m_arcRect[0];
    const RECT& bodyPadding = data.m_arcRect[1];
    const RECT& space = data.m_arcRect[4];
    const int32_t underline = data.m_arcRect[2].bottom == 1 ? 2 : data.m_arcRect[2].bottom;
    const CBorderStyle& border = m_pBox->m_border;
    const int64_t frameLeft
        = int64_t(border.m_rcWidth.left) + border.m_rcInnerWidth.left + border.m_rcOuterWidth.left;
    const int64_t frameTop
        = int64_t(border.m_rcWidth.top) + border.m_rcInnerWidth.top + border.m_rcOuterWidth.top;
    const int64_t frameRight
        = int64_t(border.m_rcWidth.right) + border.m_rcInnerWidth.right + border.m_rcOuterWidth.right;
    const int64_t width = m_pBox->m_nWidth;

    // Alignment, weight, size, background and font of the title bar and the
    // lower bar.
    std::string barLook = MakeCssTextAlign(titleAlign) + MakeCssFontWeight(data.m_anValue[8])
        + MakeCssFontSize(data.m_afValue[0], data.m_anValue[7]);
    if (title != 3 && title != 6 && title != 7 && title != 8) {
        barLook += " background:transparent;";
    } else if (data.m_anValue[15] == 0) {
        barLook += " background:" + Colour(data.m_aclrColor[5]) + ";";
    } else {
        barLook += WriteGradientBackground(m_pBox->m_nWidth, titleHeight,
            SaturateSize(int64_t(data.m_anValue[15]) - 1), data.m_aclrColor[5], data.m_aclrColor[9]);
    }
    if (!family.empty()) {
        barLook += " font-family:" + family + ";";
    }

    if (title != 0) {
        std::string bar = name + " .ttl { position:relative; ";
        if (title == 7) {
            if (frameLeft > 0) {
                bar += "left:" + Px(frameLeft) + "; ";
            }
            if (frameTop > 0) {
                bar += "top:" + Px(frameTop) + "; ";
            }
            if (frameLeft + frameRight > 0) {
                bar += "width:" + Px(width - frameRight - frameLeft) + "; ";
            }
        }
        m_strStyle += bar + "height:" + Px(titleHeight) + ";" + barLook + "}\r\n";

        if (titleAlign == 3) {
            m_strStyle
                += name + " .ttl p{list-style-type:none; margin:0; padding:0; padding-top:" + Px(text.top);
        } else {
            m_strStyle += name + " .ttl p{position:relative; margin:0; padding:0";
            if (titleAlign == 0 || titleAlign == 1) {
                m_strStyle += "; left:" + Px(text.left);
            } else if (titleAlign == 2) {
                m_strStyle += "; right:" + Px(text.left);
            }
            m_strStyle += "; top:" + Px(text.top);
        }
        m_strStyle += ";}\r\n";
        m_strStyle += name + " .ttl a{text-decoration:none; color:" + Colour(data.m_aclrColor[4]) + ";}\r\n";

        if (link != 0) {
            m_strStyle += name + " .lnk {position:absolute; " + (link >= 5 ? "left:" : "right:")
                + Px(text.right) + "; top:" + Px(text.bottom) + ";"
                + MakeCssFontWeight(data.m_arcRect[2].right)
                + MakeCssFontSize(data.m_afValue[1], data.m_arcRect[2].top) + "}\r\n";
            m_strStyle
                += name + " .lnk a{text-decoration:none; color:" + Colour(data.m_aclrColor[2]) + ";}\r\n";
            m_strStyle += name + " .lnk img{vertical-align:middle; border:0;}\r\n";
        }
        if (data.m_arcRect[2].bottom > 0) {
            std::string strip = name + " .udl {position:relative; height:" + Px(underline)
                + "; font-size:0; background:" + Colour(data.m_aclrColor[10])
                + "; width:" + Px(width - frameRight - frameLeft);
            if (titleAlign == 0 || titleAlign == 1) {
                strip += "; left:" + Px(frameLeft);
            } else if (titleAlign == 2) {
                strip += "; right:" + Px(frameLeft);
            }
            m_strStyle += strip + ";}\r\n";
        }
        if (title == 8) {
            m_strStyle
                += name + " .uder { position:relative; height:" + Px(titleHeight) + ";" + barLook + "}\r\n";
        }
    }

    std::string bodyRule = name + " .bod { position:relative; color:" + Colour(data.m_aclrColor[6])
        + "; background:transparent";
    if (!m_pBox->m_bFlexibleHeight) {
        bodyRule += "; height:"
            + Px(int64_t(m_pBox->m_nHeight) - bodyPadding.top - bodyPadding.bottom
                - int64_t(titleHeight) * (title == 8 ? 2 : 1) - underline);
    }
    bodyRule += family.empty() ? std::string(";") : "; font-family:" + family + ";";
    m_strStyle += bodyRule + MakeCssFontWeight(data.m_arcRect[3].right)
        + MakeCssFontSize(data.m_afValue[2], data.m_arcRect[3].top) + " margin:0;"
        + MakeCssPaddingFromRect(bodyPadding) + "}\r\n";
    m_strStyle += name
        + (body == 1 ? " .bod a {text-decoration:underline; " : " .bod a {text-decoration:none; ")
        + "color:" + Colour(data.m_aclrColor[6]) + ";}\r\n";

    const std::string paragraph = MakeCssFontSize(data.m_afValue[3], data.m_anValue[9])
        + MakeCssFontWeight(data.m_anValue[10]) + MakeCssColor(data.m_aclrColor[8]);
    if (body == 0 || body == 1) {
        m_strStyle += name + " .bod p {" + paragraph + "margin:0; padding:0}\r\n";
    }
    const RECT& symbol = data.m_arcRect[5];
    if (data.m_abFlag[0] && (body == 2 || body == 8 || body == 10)) {
        m_strStyle += name + " .bod .sym {position:relative; border:0; margin:0;"
            + MakeCssPadding(body == 10 ? symbol.right : 0, symbol.bottom, body == 10 ? 0 : symbol.right, 0)
            + " vertical-align:text-top;}\r\n";
    }
    if (body >= 0 && body <= 2) {
        m_strStyle += name + " .bod img { vertical-align:middle; border:0;}\r\n";
    }
    switch (body) {
    case 6:
        m_strStyle += name + " .bod img {float:left; border:0; padding-right:5px;}\r\n";
        m_strStyle += name + " .bod p {float:left; font-size:100%; margin:0; " + MakeCssPaddingFromRect(space)
            + "}\r\n";
        break;
    case 7:
        m_strStyle += name + " .bod img {float:left; border:0; padding-right:" + Px(int64_t(space.left) + 5)
            + ";}\r\n";
        m_strStyle += name + " .bod h6 {float:none; margin:0; font-weight:bold; font-size:110%; "
            + MakeCssPadding(0, space.top, space.right, 0) + "}\r\n";
        m_strStyle += name + " .bod p {float:none;" + paragraph + "margin:0; "
            + MakeCssPadding(0, 0, space.right, space.bottom) + "}\r\n";
        break;
    case 8:
        m_strStyle += name + " .bod img {float:left; border:0; padding-right:" + Px(int64_t(space.left) + 5)
            + ";}\r\n";
        m_strStyle += name + " .bod p {margin:0; font-size:130%; " + MakeCssPaddingFromRect(space) + "}\r\n";
        m_strStyle += name + " .bod p img {vertical-align:middle; border:0; padding:5px 5px 0 0;}\r\n";
        break;
    case 9:
        m_strStyle += name + " .bod img { border:0;}\r\n";
        if (!data.m_vecRows.empty() && !data.m_vecRows[0].empty()) {
            m_strStyle += name + " .bod h6 {float:none; margin:0; font-weight:bold; font-size:110%; "
                + MakeCssPaddingFromRect(space) + "}\r\n";
        }
        m_strStyle += name + " .bod p { font-size:100%; margin:0; " + MakeCssPaddingFromRect(space) + "}\r\n";
        break;
    case 10:
        m_strStyle += name + " .bod img { float:right; border:0; padding-right:10px;}\r\n";
        m_strStyle += name + " .bod p { float:right; font-size:130%; margin:0; "
            + MakeCssPaddingFromRect(space) + "}\r\n";
        m_strStyle
            += name + " .bod p img { float:none; vertical-align:middle; border:0; padding:3px 0 0 0;}\r\n";
        break;
    case 11:
        m_strStyle += name + " .bod img {float:right; border:0; padding-left:" + Px(int64_t(space.right) + 5)
            + ";}\r\n";
        m_strStyle += name
            + " .bod h6 {float:none; text-align:right; margin:0; font-weight:bold; font-size:110%; "
            + MakeCssPadding(0, space.top, space.left, 0) + "}\r\n";
        m_strStyle += name + " .bod p {float:none; text-align:right;" + paragraph + "margin:0; "
            + MakeCssPadding(0, 0, space.left, space.bottom) + "}\r\n";
        break;
    default:
        break;
    }
}

void CElementCodeGenerator::WriteBoxMarkup()
{
    const int32_t title = Data().m_anValue[1];
    const bool below = title == 5 || title == 6;
    if (!below) {
        WriteBoxTitle();
    }
    if (Data().m_abFlag[0]) {
        WriteBoxBody();
    } else {
        WriteBoxSampleBody();
    }
    if (below) {
        WriteBoxTitle();
    } else if (title == 8) {
        m_strMarkup += Indent(3) + "<div class=\"uder\"></div>\r\n";
    }
}

void CElementCodeGenerator::WriteBoxTitle()
{
    const CElementData& data = Data();
    const int32_t title = data.m_anValue[1];
    if (title == 0) {
        return;
    }
    const bool contents = data.m_abFlag[0];
    const bool underline = data.m_arcRect[2].bottom > 0;
    const bool below = title == 5 || title == 6;
    m_strMarkup += Indent(1);
    if (below && underline) {
        m_strMarkup += "<div class=\"udl\"></div>\r\n" + Indent(1);
    }
    m_strMarkup += "<div class=\"ttl\"><p><a href=\"#\">"
        + (contents ? data.m_astrText[1] : std::string("Title")) + "</a></p>\r\n";
    const int32_t link = data.m_anValue[3];
    if (link != 0) {
        const COLORREF colour = data.m_aclrColor[2];
        m_strMarkup += Indent(1) + "<div class=\"lnk\">"
            + (contents ? "<a href=\"" + EscapeHtmlAttribute(data.m_astrText[3]) + "\">"
                        : std::string("<a href=\"#\">"));
        if (link == 2 || link == 6) {
            const std::string arrow = MakeArrowImageTag(colour);
            m_strMarkup += arrow.empty() ? std::string() : arrow + "&nbsp;";
        } else if (link == 3 || link == 7) {
            m_strMarkup
                += MakeSymbolImageTag(data.m_anValue[13], colour, data.m_anValue[14], true) + "&nbsp;";
        }
        m_strMarkup += contents ? data.m_astrText[2] : std::string("more");
        if (link == 4 || link == 8) {
            m_strMarkup
                += "&nbsp;" + MakeSymbolImageTag(data.m_anValue[13], colour, data.m_anValue[14], true);
        }
        m_strMarkup += "</a></div>\r\n";
    }
    m_strMarkup += Indent(1) + "</div>\r\n";
    if (!below && underline) {
        m_strMarkup += Indent(1) + "<div class=\"udl\"></div>\r\n";
    }
}

std::string CElementCodeGenerator::WriteBoxBodyImage()
{
    const CElementData& data = Data();
    std::string source;
    if (data.m_anValue[11] == 1) {
        int32_t width = 0;
        int32_t height = 0;
        const std::string reference = CopyStockBodyPicture(data.m_anValue[12], width, height);
        if (!reference.empty()) {
            source = reference + "\" width=\"" + FormatInt(width) + "\" height=\"" + FormatInt(height);
        }
    } else {
        source = CopyUserPicture(data.m_astrText[4]);
    }
    if (source.empty()) {
        return {}; // no picture, and no empty src
    }
    return "<img src=\"" + source + (m_bXhtml ? "\" alt=\"\" />\r\n" : "\" alt=\"\">\r\n");
}

void CElementCodeGenerator::WriteBoxBody()
{
    if (Data().m_anValue[11] == 0) {
        m_pBox->InitBoxContentsDefaults();
    }
    const CElementData& data = Data();
    const std::vector<std::string>& rows = data.m_vecRows;
    const int32_t body = data.m_anValue[4];
    const std::string altEnd = m_bXhtml ? "\" alt=\"\" />" : "\" alt=\"\">";
    auto linkLine = [](const std::string& text, const std::string& link) {
        return "<a href=\"" + EscapeHtmlAttribute(link) + "\">" + text + "</a><br>\r\n";
    };
    // The body symbol before or after a line, as a classed img tag.
    auto symbolTag = [&]() {
        const RECT& symbol = data.m_arcRect[5];
        const std::string tag = MakeSymbolImageTag(symbol.left, data.m_aclrColor[11], symbol.top, false);
        return tag.empty() ? tag : tag + "\" class=\"sym" + altEnd;
    };
    auto pictureAndParagraph = [&](bool heading) {
        const std::string picture = WriteBoxBodyImage();
        if (!picture.empty()) {
            m_strMarkup += Indent(3) + picture;
        }
        if (heading && !rows.empty() && !rows[0].empty()) {
            m_strMarkup += Indent(3) + "<h6>" + rows[0] + "</h6>\r\n";
        }
        m_strMarkup += Indent(3) + "<p>\r\n";
    };

    m_strMarkup += Indent(1) + "<div class=\"bod\">\r\n";
    switch (body) {
    case 0:
    case 1:
        for (size_t i = 2; i + 1 < rows.size(); i += 2) {
            m_strMarkup += Indent(3)
                + (rows[i + 1].empty() ? "<p>" + rows[i] + "</p>\r\n" : linkLine(rows[i], rows[i + 1]));
        }
        break;
    case 2:
    case 3: {
        std::string prefix;
        if (body == 3) {
            const std::string bullet = MakeBulletImageTag(1, data.m_aclrColor[6]);
            prefix = bullet.empty() ? bullet : bullet + "&nbsp;";
        } else if (data.m_arcRect[5].top > 0) {
            prefix = symbolTag();
        }
        for (size_t i = 2; i + 1 < rows.size(); i += 2) {
            m_strMarkup += Indent(3) + prefix + linkLine(rows[i], rows[i + 1]);
        }
        break;
    }
    case 4:
    case 5: {
        if (rows.size() > 2) {
            m_strMarkup += Indent(3);
        }
        bool firstOfLine = true;
        for (size_t i = 2; i + 1 < rows.size(); i += 2) {
            if (rows[i + 1].empty()) {
                m_strMarkup += "<br>\r\n";
                if (i + 2 < rows.size()) {
                    m_strMarkup += Indent(3);
                }
                firstOfLine = true;
                continue;
            }
            const bool strong = body == 5 && firstOfLine;
            m_strMarkup += "<a href=\"" + EscapeHtmlAttribute(rows[i + 1]) + "\">"
                + (strong ? "<strong>" : "") + rows[i] + (strong ? "</strong>" : "") + "</a>&nbsp;";
            firstOfLine = false;
        }
        break;
    }
    case 6:
    case 7:
    case 9:
    case 11:
        pictureAndParagraph(body != 6);
        for (size_t i = 2; i + 1 < rows.size(); i += 2) {
            m_strMarkup
                += Indent(4) + (rows[i + 1].empty() ? rows[i] + "<br>\r\n" : linkLine(rows[i], rows[i + 1]));
        }
        m_strMarkup += Indent(3) + "</p>\r\n";
        break;
    case 8:
    case 10: {
        const std::string symbol = data.m_arcRect[5].top > 0 ? symbolTag() : std::string();
        pictureAndParagraph(false);
        for (size_t i = 2; i + 1 < rows.size(); i += 2) {
            const std::string& text = rows[i];
            const std::string& target = rows[i + 1];
            if (body == 8) {
                m_strMarkup
                    += Indent(4) + symbol + (target.empty() ? text + "<br>\r\n" : linkLine(text, target));
            } else {
                m_strMarkup += Indent(4)
                    + (target.empty() ? text
                                      : "<a href=\"" + EscapeHtmlAttribute(target) + "\">" + text + "</a>")
                    + symbol + "<br>\r\n";
            }
        }
        m_strMarkup += Indent(3) + "</p>\r\n";
        break;
    }
    default:
        break;
    }
    m_strMarkup += Indent(1) + "</div>\r\n";
}

void CElementCodeGenerator::WriteBoxSampleBody()
{
    const CElementData& data = Data();
    const int32_t body = data.m_anValue[4];
    const COLORREF colour = data.m_aclrColor[6];
    const std::string line = Indent(2);
    const std::string closing = m_bXhtml ? "alt=\"\" />" : "alt=\"\">";
    // A stock picture with its size, its src and the attributes up to alt.
    auto stock = [&](size_t number) {
        const CStockPicture& picture = kStockPictures[number];
        const std::string reference = CopyResourceImage(picture.m_pFile);
        return reference.empty() ? reference
                                 : "<img src=\"" + reference + "\" width=\"" + FormatInt(picture.m_nWidth)
                + "\" height=\"" + FormatInt(picture.m_nHeight) + "\" ";
    };

    m_strMarkup += Indent(1) + "<div class=\"bod\">\r\n";
    switch (body) {
    case 0:
    case 1:
        for (int i = 0; i < 4; ++i) {
            m_strMarkup += line + kSimpleText + "<br>\r\n";
        }
        break;
    case 2:
    case 3: {
        const std::string bullet = MakeBulletImageTag(body - 2, colour);
        for (int i = 0; i < 4; ++i) {
            m_strMarkup += line + (bullet.empty() ? bullet : bullet + "&nbsp;")
                + "<a href=\"#\">This is a list text.</a><br>\r\n";
        }
        break;
    }
    case 4:
    case 5:
        for (int row = 0; row < 3; ++row) {
            m_strMarkup += line;
            for (int i = 1; i <= 4; ++i) {
                const std::string number = FormatInt(row * 4 + i);
                const bool strong = body == 5 && i == 1;
                m_strMarkup += "<a href=\"#\">" + std::string(strong ? "<strong>" : "") + "Link" + number
                    + (strong ? "</strong>" : "") + (i < 4 ? "</a>&nbsp;" : "</a><br>\r\n");
            }
        }
        break;
    case 6: {
        const std::string picture = stock(2);
        m_strMarkup
            += line + (picture.empty() ? picture : picture + closing) + "<p>" + kSimpleText + "<br>\r\n";
        m_strMarkup += line + kSimpleText + "<br>\r\n";
        m_strMarkup += line + kSimpleText + "<br>\r\n";
        m_strMarkup += line + kSimpleText + "<br></p>\r\n";
        break;
    }
    case 7:
    case 11: {
        const std::string picture = stock(3);
        if (!picture.empty()) {
            m_strMarkup += line + picture + closing + "\r\n";
        }
        m_strMarkup += line + "<h6>Business Solution</h6>\r\n";
        m_strMarkup += line
            + "<p>Today, we have a unique solution for you. Please write with your questions, comments or "
              "simply "
              "with the answer.<br><a href=\"#\">Read more...</a></p>\r\n";
        break;
    }
    case 8: {
        const std::string picture = stock(4);
        const std::string arrow = MakeArrowImageTag(colour);
        const std::string prefix = arrow.empty() ? arrow : arrow + "&nbsp;";
        m_strMarkup += line + (picture.empty() ? picture : picture + closing + " ") + "<p>";
        for (int i = 0; i < 4; ++i) {
            m_strMarkup += prefix + kSimpleText + (i < 3 ? "<br>" : "<br></p>");
        }
        break;
    }
    case 9: {
        const std::string picture = stock(5);
        if (!picture.empty()) {
            m_strMarkup += line + picture + closing + "\r\n";
        }
        m_strMarkup += line + "<p>" + kSimpleText + "<br>" + kSimpleText + "<br>" + kSimpleText + "<br>"
            + kSimpleText + "<br></p>";
        break;
    }
    case 10: {
        const std::string picture = stock(4);
        const std::string arrow = MakeArrowImageTag(colour);
        const std::string after = arrow.empty() ? arrow : "&nbsp;" + arrow;
        m_strMarkup += line + (picture.empty() ? picture : picture + closing + " ") + "<p>";
        for (int i = 0; i < 4; ++i) {
            m_strMarkup += line + "<a href=\"#\">This is a simple text." + after
                + (i < 3 ? "</a><br>\r\n" : "</a></p>\r\n");
        }
        break;
    }
    default:
        m_strMarkup += line;
        break;
    }
    m_strMarkup += Indent(1) + "</div>\r\n";
}
