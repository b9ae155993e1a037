// The style rules and markup that an element box adds to a page, chosen by
// the box's element kind. The layout writer asks it for the rules, the div
// writer for the markup; preview and site differ only in the folders and
// flags given here.
#pragma once

#include "imaging/output/image_output_context.h"

#include <array>
#include <cstdint>
#include <string>

class CLayoutBox;
class CRenderNode;

class CElementCodeGenerator
{
public:
    CElementCodeGenerator(CRenderNode* node, std::string referringFolder, std::string imageFolder,
        int32_t depth, bool relativeImageRefs, bool reuseIdenticalImages, bool xhtml, bool pageHasSelectList);
    CElementCodeGenerator(const CElementCodeGenerator&) = delete;
    CElementCodeGenerator& operator=(const CElementCodeGenerator&) = delete;

    // Append the element's rules or markup; groups, kinds outside 1 to 29 and
    // kinds without writers (HasKindWriters) add nothing.
    void WriteStyle();
    void WriteMarkup();

    // False for a kind whose writers are not built yet (for now every kind),
    // for groups and for numbers outside 1 to 29.
    static bool HasKindWriters(int32_t kind);

    std::string GetOutput() const { return m_strStyle; }
    std::string GetMarkup() const { return m_strMarkup; }

    // Shared by the element writers: the context of one picture of this box,
    // and the closing of an empty tag (img, input) for the document type.
    CImageOutputContext MakeImageContext() const;
    const char* EmptyTagEnd() const { return m_bXhtml ? " />" : ">"; }

private:
    using Writer = void (CElementCodeGenerator::*)();
    struct CKindWriters
    {
        Writer m_pStyle;
        Writer m_pMarkup;
    };
    // One row per element kind, 0 (Group) to 29; a null writer writes nothing.
    static const std::array<CKindWriters, 30> s_kindWriters;

    const CKindWriters* FindWriters() const;

    std::string m_strStyle;
    std::string m_strMarkup;

    // The context the kind writers share; read by MakeImageContext and
    // EmptyTagEnd now, and by the writers as they are built.
    bool m_bXhtml;
    std::string m_strReferringFolder;
    std::string m_strImageFolder;
    // Nesting level of the box's markup, for its indentation.
    int32_t m_nDepth;
    // The box's render node: its children (menu entries) and painted pictures.
    CRenderNode* m_pNode;
    const CLayoutBox* m_pBox;
    bool m_bRelativeImageRefs;
    bool m_bReuseIdenticalImages;
    // The page holds a select list, whose script the form kinds call.
    bool m_bPageHasSelectList;
};
