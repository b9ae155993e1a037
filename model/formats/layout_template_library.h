// The layout templates the layout editor offers: the built-in ones shipped as
// layout files in the program's "Layouts" folder (with a thumbnail each) and
// the user's own, kept in "custom.lay", in one list.
#pragma once

#include "model/box/layout_box.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A decoded thumbnail picture; the window layer derives its own.
class CThumbnailPicture
{
public:
    virtual ~CThumbnailPicture() = default;
};

// Decodes the PNG thumbnails of the built-in templates; the window layer
// gives one over its image library.
class CThumbnailLoader
{
public:
    virtual ~CThumbnailLoader() = default;
    // Null when the file cannot be read or holds no picture; a loader may
    // leave the decoding until the picture is first drawn.
    virtual std::unique_ptr<CThumbnailPicture> LoadPicture(const std::string& path) = 0;
};

// Where the library reads and writes; the defaults are the program's
// "Layouts" folder, the per-user data folder and the program folder.
struct CLayoutTemplateFolders
{
    std::string m_strLayouts;
    std::string m_strUserData;
    std::string m_strProgram;

    static CLayoutTemplateFolders Default();
};

class CLayoutTemplateLibrary
{
public:
    // loader may be null: the built-in templates then have no thumbnails.
    explicit CLayoutTemplateLibrary(
        CThumbnailLoader* loader, CLayoutTemplateFolders folders = CLayoutTemplateFolders::Default());
    // Writes the custom templates back to the user's "custom.lay" when they
    // were read from a library or changed since (see SavePendingChanges).
    ~CLayoutTemplateLibrary();
    CLayoutTemplateLibrary(const CLayoutTemplateLibrary&) = delete;
    CLayoutTemplateLibrary& operator=(const CLayoutTemplateLibrary&) = delete;

    // Fills the list, from empty: the built-in templates in file-name order,
    // with a separator wherever the numbering has a gap, then the custom
    // ones. Custom changes not yet written are written first. False when the
    // "Layouts" folder is missing.
    bool Load();

    // Appends a copy of box as a custom template; an empty display name
    // keeps the box's own title. False, with nothing added, for a tree
    // nested deeper than the library file may hold (kEditTooDeepMessage).
    bool AddTemplate(const std::string& displayName, const CLayoutBox& box);
    void SetTemplateDisplayName(int index, const std::string& text);
    void SetTemplateTagName(int index, const std::string& text);
    // Removes a custom template (false for a built-in one or a bad index)
    // and relinks the parents of all templates.
    bool RemoveTemplate(int index);

    // The template copied into the work box; the work box is returned.
    CLayoutBox* GetTemplate(int index);

    // Turns target into a copy of the template, keeping its parent link,
    // percent flags, Flexible Height flag and bottom space. With
    // makeNamesUnique the new subtree gets names not in names (which are
    // added to it); otherwise target gets its old name back and only the
    // inner boxes whose names are in names get new ones. False, with
    // target unchanged, when the template at target's level would nest the
    // tree too deeply (kEditTooDeepMessage); target's parent links must be
    // current.
    bool ApplyTemplate(int index, CLayoutBox& target, CNameSet& names, bool makeNamesUnique);

    // The box and every descendant, in pre-order, get a unique name.
    static void MakeUniqueNames(CLayoutBox& box, CNameSet& names);

    // Needed after every change of the template list: the trees are held by
    // value, so their parent links move with them.
    void RelinkParents();

    // Writes the custom templates to the user's "custom.lay", trying three
    // times in all; true when one try succeeded.
    bool SaveCustomTemplates();

    // Writes the custom templates when they were read from a library, or
    // when they were changed and no user library is there to lose: a list
    // that never held the user's templates must not replace them.
    void SavePendingChanges();

    static bool IsSeparator(const CLayoutBox& box) { return box.m_strName == "spc"; }

    // Leading entries of m_vecTemplates that are built-in templates or
    // separators; the rest are custom templates.
    int32_t m_nBuiltInCount = 0;
    CLayoutBox m_workBox;
    std::vector<CLayoutBox> m_vecTemplates;
    // One per built-in entry: null for a separator or a picture that could
    // not be loaded.
    std::vector<std::unique_ptr<CThumbnailPicture>> m_vecThumbnails;

private:
    CLayoutBox& TemplateAt(int index);
    bool ReadCustomTemplates();

    std::string UserLibraryPath() const;

    CThumbnailLoader* m_pLoader;
    CLayoutTemplateFolders m_folders;
    bool m_bCustomTemplatesRead = false;
    bool m_bCustomTemplatesChanged = false;
};
