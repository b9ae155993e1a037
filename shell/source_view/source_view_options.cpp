#include "shell/source_view/source_view_options.h"

#include "model/files/file_routines.h"
#include "model/files/temp_folders.h"
#include "model/options/global_option.h"
#include "model/text/code_page.h"
#include "model/text/style_block.h"

#include <algorithm>

int32_t ClampSourceFontSize(int32_t size)
{
    return std::clamp(size, kMinSourceFontSize, kMaxSourceFontSize);
}

int32_t ClampSourceTabSize(int32_t size)
{
    return std::max(size, kMinSourceTabSize);
}

CSourceViewPlan PlanSourceView(const std::string& previewPath, const CGlobalOption& options)
{
    CSourceViewPlan plan;
    plan.strPath = previewPath;
    if (options.m_bSourceViewFormatting) {
        const std::string target = GetSourceViewFilePath();
        if (!target.empty()
            && CopyFileFormattingStyleBlock(previewPath, target, options.m_bSourceViewMultiLineStyle)) {
            plan.strPath = target;
        }
    }
    if (options.m_nSourceViewerType != 0) {
        plan.customCommand = { options.m_strCustomSourceViewer, plan.strPath };
    }
    return plan;
}

std::string LoadSourceText(const std::string& path)
{
    std::string text;
    if (!ReadTextFile(path, text)) {
        return std::string();
    }
    // A page in UTF-8 stays as it is; one written in a legacy character set
    // is read in the legacy code page, so that every byte shows.
    return ConvertAnsiToUtf8(std::move(text));
}
