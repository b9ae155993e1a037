// The global option window's pages without windows: every control shows
// its option, a user's change reaches the settings file through the apply
// routine and the option object's writer, the enabling rules follow the
// checks and radios, and the charset question acts on the project at once.
#include "model/options/global_option.h"
#include "model/project/project.h"
#include "model/tables/charset_table.h"
#include "platform/settings_file_store.h"
#include "shell/options/option_pages.h"
#include "tests/model/option_test_support.h"
#include "tests/support/scripted_prompter.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The controls of one page, in memory.
class CFakeOptionControls : public IOptionControls
{
public:
    // The defaults describe a control that no page has filled yet: empty, unchecked, enabled and
    // with no selection. At() returns exactly this state for an id that was never set.
    struct SControl
    {
        std::string text;
        std::string label;
        bool checked = false;
        bool enabled = true;
        std::vector<std::string> choices;
        int selection = -1;
    };

    std::string GetText(int id) const override { return At(id).text; }
    // The setters go through operator[], so the first write to an id creates its entry. The map
    // therefore holds just the controls that were written to, which the radio test below uses when
    // it walks the map.
    void SetText(int id, const std::string& text) override { m_controls[id].text = text; }
    void SetLabel(int id, const std::string& label) override { m_controls[id].label = label; }
    bool IsChecked(int id) const override { return At(id).checked; }
    void SetChecked(int id, bool checked) override { m_controls[id].checked = checked; }
    void Enable(int id, bool enable) override { m_controls[id].enabled = enable; }
    int GetSelection(int id) const override { return At(id).selection; }
    void SetChoices(int id, const std::vector<std::string>& choices, int selection) override
    {
        m_controls[id].choices = choices;
        m_controls[id].selection = selection;
    }

    // A lookup must not add an entry, and operator[] cannot be called on a const map, so an
    // unknown id yields one shared default record. The reference stays valid while the map keeps
    // the entry, so later changes show through it.
    const SControl& At(int id) const
    {
        static const SControl none;
        const auto it = m_controls.find(id);
        return it == m_controls.end() ? none : it->second;
    }
    // Public because the overrides can set a selection only together with a list of choices. Tests
    // write the selection here directly, as a user does who picks another line of the same list.
    std::map<int, SControl> m_controls;
};

// The option object over a settings file, as the program keeps it.
class COptionFile
{
public:
    // The charset table must be filled before the tests look up a charset by name or index, so it
    // is done before the first option object is made.
    COptionFile() { FillCharsetTable(); }

    // Replaces the store and builds an option object that works on it through a plain pointer. An
    // option object from an earlier call must be gone by then, because assigning m_pStore destroys
    // the store it points to. Close() leaves things in that state.
    std::unique_ptr<CGlobalOption> Open()
    {
        m_pStore = std::make_unique<CFileSettingsStore>(m_harness.m_folder.Path("home/Tessellon.conf"));
        COptionServices services = m_harness.Services();
        // The harness brings services of its own. Only the store is exchanged here, so that the
        // options go to a real file in the scratch folder.
        services.pStore = m_pStore.get();
        return std::make_unique<CGlobalOption>(&m_harness.m_style, services);
    }
    // The order matters: the options write into the store, the object that points to the store
    // goes away, the store is flushed to disk, and only then is it destroyed. A failed ASSERT
    // returns from this function alone, so the calling test runs on with its failure recorded.
    void Close(std::unique_ptr<CGlobalOption>& options)
    {
        ASSERT_TRUE(options->SaveToRegistry());
        options.reset();
        ASSERT_TRUE(m_pStore->Flush());
        m_pStore.reset();
    }

    COptionHarness m_harness;
    // Declared after the harness, so it is destroyed before the harness and the scratch folder
    // that holds its file.
    std::unique_ptr<CFileSettingsStore> m_pStore;
};

// How the test plays the user: Type replaces the control's text, Click toggles its check and then
// runs the click handler, and Select sets the selected line.
enum class EAction
{
    Type,
    Click,
    Select,
};

// One user action and the option it must change. The reader is a plain function pointer, so it can
// be a lambda without captures, and it is run three times: before the change, after the pages are
// applied and after the file is read again.
struct SControlCase
{
    const char* name;
    EOptionPage page;
    EAction action;
    int id;
    std::string text; // typed, or the selection's number
    std::string (*read)(CGlobalOption&);
    // Values are compared as text so that strings, numbers and flags fit one table. A flag that is
    // off reads as "0" and one that is on as "1".
    std::string expected;
};

class COptionControlTest : public testing::TestWithParam<SControlCase>
{
};

// Loads every page, lets the "user" change one control, applies every page
// as OK does, writes the settings file and reads it into a new option object.
TEST_P(COptionControlTest, ChangeReachesTheSettingsFile)
{
    const SControlCase& c = GetParam();
    COptionFile file;
    std::unique_ptr<CGlobalOption> options = file.Open();
    const std::string before = c.read(*options);
    // If the default already equalled the expected value, the test would pass even with the user's
    // change lost on the way.
    ASSERT_NE(before, c.expected) << "the case must change the option";

    // Each page needs a map of its own because pages share ids: kIdCustomRadio stands on Preview,
    // Source and Codes. In one common map the page loaded last would overwrite the radios of the
    // others.
    std::array<CFakeOptionControls, kOptionPageCount> pages;
    for (int page = 0; page < kOptionPageCount; ++page) {
        LoadOptionPage(EOptionPage(page), *options, pages[size_t(page)]);
    }
    CFakeOptionControls& controls = pages[size_t(c.page)];
    switch (c.action) {
    case EAction::Type:
        controls.SetText(c.id, c.text);
        break;
    case EAction::Click:
        // The check is toggled before the handler runs, since the handler is given the controls
        // and not the new state. The fake knows no radio groups, so a radio case has to name a
        // radio that is not checked yet; clicking a checked one would clear it.
        controls.SetChecked(c.id, !controls.IsChecked(c.id));
        OnOptionControlClicked(c.page, c.id, controls);
        break;
    case EAction::Select:
        // std::stoi throws on text that is not a number, so a Select case must carry the line
        // number as its text, "5" for the line with index 5.
        controls.m_controls[c.id].selection = std::stoi(c.text);
        break;
    }
    // All pages are applied, not just the changed one, so a page that writes back a wrong value
    // over the changed option is caught too.
    for (int page = 0; page < kOptionPageCount; ++page) {
        ApplyOptionPage(EOptionPage(page), pages[size_t(page)], *options);
    }
    // This check covers the way from the control to the option object; the one after the reload
    // covers the way through the writer and the file. Which of them fails tells where the value
    // was lost.
    EXPECT_EQ(c.read(*options), c.expected);
    file.Close(options);

    // A new store and a new option object over the same path, so nothing that the old objects held
    // in memory can answer for the file.
    options = file.Open();
    EXPECT_EQ(c.read(*options), c.expected);
}

// The expression names the option object as o. The lambda captures nothing, which lets it convert
// to the function pointer in SControlCase.
#define READ(expression) [](CGlobalOption& o) { return std::string(expression); }
#define READ_NUMBER(member) [](CGlobalOption& o) { return std::to_string(o.member); }

using enum EOptionPage;
using enum EAction;

INSTANTIATE_TEST_SUITE_P(Pages, COptionControlTest,
    testing::Values(
        SControlCase { "ProjectFolder", Common, Type, kIdProjectFolder, "/home/me/Sites", READ(o.m_strProjectFolder),
            "/home/me/Sites" },
        SControlCase { "OutputSuffix", Common, Type, kIdOutputSuffix, "_site", READ(o.m_strOutputFolderSuffix),
            "_site" },
        SControlCase { "ImageSuffix", Common, Type, kIdImageSuffix, "_pictures", READ(o.m_strImageFolderSuffix),
            "_pictures" },
        SControlCase { "CssFileName", Common, Type, kIdCssFileName, "look.css", READ(o.m_strCssFileName),
            "look.css" },
        SControlCase { "Charset", Common, Select, kIdCharset, "5",
            [](CGlobalOption& o) { return std::to_string(FindCharsetIndex(o.m_strCharset)); }, "5" },
        SControlCase { "PreviewOpera", Preview, Click, kIdPreviewOpera, "", READ_NUMBER(m_nPreviewType), "3" },
        SControlCase { "PreviewCustom", Preview, Click, kIdCustomRadio, "", READ_NUMBER(m_nPreviewType), "0" },
        SControlCase { "PreviewCustomPath", Preview, Type, kIdPreviewCustomPath, "/opt/browser/run",
            READ(o.m_astrBrowserPath[kBrowserCustom]), "/opt/browser/run" },
        SControlCase { "UseAutoSave", Updates, Click, kIdUseAutoSave, "", READ_NUMBER(m_bUseAutoSave), "0" },
        SControlCase { "AutoSaveMinutes", Updates, Type, kIdAutoSaveMinutes, "5", READ_NUMBER(m_nAutoSaveInterval),
            "5" },
        SControlCase { "ZeroAutoSaveMinutesKeptToOne", Updates, Type, kIdAutoSaveMinutes, "0",
            READ_NUMBER(m_nAutoSaveInterval), "1" },
        SControlCase { "NonNumericAutoSaveKeptToOne", Updates, Type, kIdAutoSaveMinutes, "soon",
            READ_NUMBER(m_nAutoSaveInterval), "1" },
        SControlCase { "HugeAutoSaveKeptToADay", Updates, Type, kIdAutoSaveMinutes, "99999999999",
            READ_NUMBER(m_nAutoSaveInterval), "1440" },
        SControlCase { "UseUpdateCheck", Updates, Click, kIdUseUpdateCheck, "", READ_NUMBER(m_bUseAutoUpdatesCheck),
            "0" },
        SControlCase { "UpdateCheckDays", Updates, Type, kIdUpdateCheckDays, " 30 days",
            READ_NUMBER(m_nUpdateCheckDayInterval), "30" },
        SControlCase { "EmptyUpdateCheckDaysKeptToOne", Updates, Type, kIdUpdateCheckDays, "",
            READ_NUMBER(m_nUpdateCheckDayInterval), "1" },
        SControlCase { "LoadElementPagesOnUse", Updates, Click, kIdLoadElementPageOnUse, "",
            READ_NUMBER(m_bLoadElementStartup), "0" },
        SControlCase { "CompatibleColorAdjust", Updates, Click, kIdCompatibleColorAdjust, "",
            READ_NUMBER(m_bFastColorAdjustment), "0" },
        SControlCase { "CustomSourceViewer", Source, Click, kIdCustomRadio, "", READ_NUMBER(m_nSourceViewerType),
            "10" },
        SControlCase { "CustomSourceViewerPath", Source, Type, kIdCustomViewerPath, "/usr/bin/less",
            READ(o.m_strCustomSourceViewer), "/usr/bin/less" },
        SControlCase { "SourceFormatting", Source, Click, kIdSourceFormatting, "",
            READ_NUMBER(m_bSourceViewFormatting), "0" },
        SControlCase { "MultiLineStyle", Source, Click, kIdMultiLineStyle, "",
            READ_NUMBER(m_bSourceViewMultiLineStyle), "1" },
        SControlCase { "NewWindowTarget", Codes, Click, kIdNewWindowTarget, "", READ_NUMBER(m_nNewWindowType), "1" },
        SControlCase { "NewWindowCustom", Codes, Click, kIdCustomRadio, "", READ_NUMBER(m_nNewWindowType), "10" },
        SControlCase { "NewWindowCode", Codes, Type, kIdNewWindowCode, "rel=\"external\"",
            READ(o.m_strNewWindowCode), "rel=\"external\"" },
        SControlCase { "CompatibilityTag", Codes, Click, kIdCompatibilityTag, "",
            READ_NUMBER(m_bUseIE7RenderEngine), "1" }),
    [](const auto& info) { return std::string(info.param.name); });

#undef READ
#undef READ_NUMBER

// Opens the options once per test and lets the tests set members directly, without going through
// the file. The same controls serve several loads within a test, so what an earlier load left
// behind is still there when the next one starts.
class COptionPageTest : public testing::Test
{
protected:
    COptionPageTest() { options = file.Open(); }
    COptionFile file;
    // Must stay below file: members are destroyed in reverse order, so the option object goes
    // before the store it points to.
    std::unique_ptr<CGlobalOption> options;
    CFakeOptionControls controls;
};

TEST_F(COptionPageTest, CommonPageShowsTheCharsetsAndFallsBackToTheFirst)
{
    options->m_strCharset = "utf-8";
    LoadOptionPage(Common, *options, controls);
    EXPECT_EQ(controls.At(kIdCharset).choices.size(), size_t(kCharsetCount));
    EXPECT_EQ(controls.At(kIdCharset).selection, FindCharsetIndex("utf-8"));

    options->m_strCharset = "x-unknown";
    LoadOptionPage(Common, *options, controls);
    EXPECT_EQ(controls.At(kIdCharset).selection, 0);
    // The fallback does not stay on the screen. Applying the page stores the name of the line
    // shown, so the unknown charset is replaced even though the user touched nothing.
    ApplyOptionPage(Common, controls, *options);
    EXPECT_EQ(options->m_strCharset, GetCharsetEntry(0).m_strCharsetName);

    // Nothing selected leaves the option as it was.
    options->m_strCharset = "x-unknown";
    controls.m_controls[kIdCharset].selection = -1;
    ApplyOptionPage(Common, controls, *options);
    EXPECT_EQ(options->m_strCharset, "x-unknown");
}

TEST_F(COptionPageTest, PreviewPageNamesTheBrowsersFoundAndEnablesTheCustomPath)
{
    // Both paths are set by hand, so the labels do not depend on the browsers installed on the
    // machine: an empty path gives "(Not Found)", a filled one "(Found)".
    options->m_astrBrowserPath[kBrowserFirefox].clear();
    options->m_astrBrowserPath[kBrowserChrome] = "/usr/bin/chromium";
    options->m_nPreviewType = kBrowserFirefox;
    LoadOptionPage(Preview, *options, controls);
    EXPECT_EQ(controls.At(kIdPreviewDefault).label, "Internet Explorer (Found)");
    EXPECT_EQ(controls.At(kIdPreviewFirefox).label, "Firefox (Not Found)");
    EXPECT_EQ(controls.At(kIdPreviewChrome).label, "Google Chrome (Found)");
    EXPECT_TRUE(controls.IsChecked(kIdPreviewFirefox));
    EXPECT_FALSE(controls.At(kIdPreviewCustomPath).enabled);

    // One call has to do all that a click on the custom radio and typing the path would do: move
    // the check, enable the edit and fill in the path.
    ChooseCustomProgram(Preview, "/opt/mine/browser", controls);
    EXPECT_TRUE(controls.IsChecked(kIdCustomRadio));
    EXPECT_FALSE(controls.IsChecked(kIdPreviewFirefox));
    EXPECT_TRUE(controls.At(kIdPreviewCustomPath).enabled);
    EXPECT_EQ(controls.GetText(kIdPreviewCustomPath), "/opt/mine/browser");

    // A value no radio stands for checks none, and OK leaves it.
    options->m_nPreviewType = 9;
    // The custom radio is still checked from the step before. Loading must clear radios as well as
    // set them, or the old check would survive and be stored on OK.
    LoadOptionPage(Preview, *options, controls);
    for (int id : { kIdCustomRadio, kIdPreviewDefault, kIdPreviewFirefox, kIdPreviewOpera, kIdPreviewSafari,
             kIdPreviewChrome }) {
        EXPECT_FALSE(controls.IsChecked(id)) << id;
    }
    // With no radio checked there is nothing to store, so the 9 must come through unchanged
    // instead of turning into some default.
    ApplyOptionPage(Preview, controls, *options);
    EXPECT_EQ(options->m_nPreviewType, 9);
}

TEST_F(COptionPageTest, ChecksEnableTheirEdits)
{
    options->m_bUseAutoSave = false;
    options->m_bUseAutoUpdatesCheck = true;
    LoadOptionPage(Updates, *options, controls);
    EXPECT_FALSE(controls.At(kIdAutoSaveMinutes).enabled);
    EXPECT_TRUE(controls.At(kIdUpdateCheckDays).enabled);
    // Changing the check alone does not touch the edit; the enabling follows from the click
    // handler, which reads the new state from the controls.
    controls.SetChecked(kIdUseAutoSave, true);
    OnOptionControlClicked(Updates, kIdUseAutoSave, controls);
    EXPECT_TRUE(controls.At(kIdAutoSaveMinutes).enabled);

    options->m_bSourceViewFormatting = false;
    LoadOptionPage(Source, *options, controls);
    EXPECT_FALSE(controls.At(kIdMultiLineStyle).enabled);
}

// A stored number and what the page must show for it: the one radio that is checked and whether
// the custom edit can be used.
struct SRadioCase
{
    const char* name;
    EOptionPage page;
    int32_t stored;
    int checked; // 0: none
    int edit; // the custom edit of the page
    bool editEnabled;
};

// The parameter comes in through WithParamInterface because COptionPageTest already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class COptionRadioTest : public COptionPageTest, public testing::WithParamInterface<SRadioCase>
{
};

TEST_P(COptionRadioTest, ShowsTheStoredValue)
{
    const SRadioCase& c = GetParam();
    // The number goes into both options, so a case need not say which of them its page shows.
    options->m_nSourceViewerType = c.stored;
    options->m_nNewWindowType = c.stored;
    LoadOptionPage(c.page, *options, controls);
    // Walks the controls that the load wrote to. Radios of the other page are not in the map, so
    // one list of ids serves both pages.
    for (const auto& [id, control] : controls.m_controls) {
        if (id == kIdCustomRadio || id == kIdInternalViewer || id == kIdNewWindowScript || id == kIdNewWindowTarget) {
            // With c.checked at 0 no id matches, so each radio found must be unchecked.
            EXPECT_EQ(control.checked, id == c.checked) << id;
        }
    }
    EXPECT_EQ(controls.At(c.edit).enabled, c.editEnabled);
}

// The two pages treat an unknown number differently: on Source the 3 counts as custom and enables
// the edit, while on Codes the 4 checks no radio and leaves the edit disabled.
INSTANTIATE_TEST_SUITE_P(Values, COptionRadioTest,
    testing::Values(SRadioCase { "InternalViewer", Source, 0, kIdInternalViewer, kIdCustomViewerPath, false },
        SRadioCase { "CustomViewer", Source, 10, kIdCustomRadio, kIdCustomViewerPath, true },
        SRadioCase { "AnyOtherViewerIsCustom", Source, 3, kIdCustomRadio, kIdCustomViewerPath, true },
        SRadioCase { "ScriptCode", Codes, 0, kIdNewWindowScript, kIdNewWindowCode, false },
        SRadioCase { "TargetCode", Codes, 1, kIdNewWindowTarget, kIdNewWindowCode, false },
        SRadioCase { "CustomCode", Codes, 10, kIdCustomRadio, kIdNewWindowCode, true },
        SRadioCase { "UnknownCodeChecksNone", Codes, 4, 0, kIdNewWindowCode, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CharsetQuestion, YesChangesTheCurrentPageAtOnceNoLeavesIt)
{
    FillCharsetTable();
    CProject project(CProject::WorkFolder::kNone);
    const int index = FindCharsetIndex("utf-8");
    // A negative index would bring no question at all, and the checks below would then fail for a
    // misleading reason.
    ASSERT_GE(index, 0);
    project.m_pCurrentPage->m_strCharset = "iso-8859-1";

    CScriptedPrompter no({ PromptAnswer::No });
    EXPECT_FALSE(OfferCharsetToProject(index, &project, no));
    // Stops the test here if nothing was asked, since the next line reads the first question.
    ASSERT_EQ(no.Asked().size(), 1u);
    EXPECT_EQ(no.Asked()[0].text, "Apply the charset to active project?");
    EXPECT_EQ(project.m_pCurrentPage->m_strCharset, "iso-8859-1");

    CScriptedPrompter yes({ PromptAnswer::Yes });
    EXPECT_TRUE(OfferCharsetToProject(index, &project, yes));
    EXPECT_EQ(project.m_pCurrentPage->m_strCharset, "utf-8");

    // Nothing selected, or no project: no question.
    CScriptedPrompter silent;
    // This prompter has no answers scripted. Both conditions have to be tested before the question
    // is put, not after it.
    EXPECT_FALSE(OfferCharsetToProject(-1, &project, silent));
    EXPECT_FALSE(OfferCharsetToProject(index, nullptr, silent));
    EXPECT_TRUE(silent.Asked().empty());
}

} // namespace
