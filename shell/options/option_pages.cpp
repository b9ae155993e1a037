/*
 * Moves option values between the global options and a page's controls, driven by one table that
 * pairs control ids with accessors to option members. Loading walks the rows of a page and fills
 * its controls; applying walks the same rows and writes the controls back. The number check
 * belongs before applying, which parses whatever text a box holds. Enabling is worked out from the
 * controls' current state, after a load and after a click. The caller passes the options and
 * controls each time.
 */
#include "shell/options/option_pages.h"

#include "model/files/question_prompter.h"
#include "model/options/global_option.h"
#include "model/project/project.h"
#include "model/tables/charset_table.h"
#include "model/text/control_values.h"
#include "shell/auto_save_interval.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

// Captureless lambdas turn into the plain function pointers of SOptionBinding. The spelled-out
// reference return type lets one accessor serve both reading on load and writing on apply; without
// it the lambda would return by value and not fit the pointer's type.
#define TEXT_OPTION(member) [](CGlobalOption& o) -> std::string& { return o.member; }
#define NUMBER_OPTION(member) [](CGlobalOption& o) -> int32_t& { return o.member; }
#define FLAG_OPTION(member) [](CGlobalOption& o) -> bool& { return o.member; }

using enum EOptionPage;
using enum EOptionControlKind;

// Digits with an optional sign, white space around them allowed: what a
// number box may hold (a value out of its range is brought into it).
bool IsWholeNumberText(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    const size_t last = text.find_last_not_of(" \t");
    // Empty or all-blank text is refused here; without this return the substr below would be
    // called with npos and throw.
    if (first == std::string_view::npos) {
        return false;
    }
    text = text.substr(first, last - first + 1);
    if (text.front() == '-' || text.front() == '+') {
        text.remove_prefix(1);
    }
    // A lone sign leaves nothing behind and must fail here, as all_of is true for an empty range.
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The update check needs at least one day between two checks.
constexpr int32_t kMinUpdateCheckDays = 1;

// Ids repeat between pages, so a row has meaning only together with its page: 1092 is the
// auto-save check on Updates and the formatting check on Source. Code that searches the table must
// filter by page first.
const std::vector<SOptionBinding> kBindings = {
    { .page = Common, .kind = Text, .id = kIdProjectFolder, .text = TEXT_OPTION(m_strProjectFolder) },
    { .page = Common, .kind = Text, .id = kIdOutputSuffix, .text = TEXT_OPTION(m_strOutputFolderSuffix) },
    { .page = Common, .kind = Text, .id = kIdImageSuffix, .text = TEXT_OPTION(m_strImageFolderSuffix) },
    { .page = Common, .kind = Text, .id = kIdCssFileName, .text = TEXT_OPTION(m_strCssFileName) },
    { .page = Common, .kind = Charset, .id = kIdCharset, .text = TEXT_OPTION(m_strCharset) },

    { .page = Preview,
        .kind = Radios,
        .number = NUMBER_OPTION(m_nPreviewType),
        .radios = { { kIdCustomRadio, kBrowserCustom }, { kIdPreviewDefault, kBrowserDefault },
            { kIdPreviewFirefox, kBrowserFirefox }, { kIdPreviewOpera, kBrowserOpera },
            { kIdPreviewSafari, kBrowserSafari }, { kIdPreviewChrome, kBrowserChrome } } },
    { .page = Preview,
        .kind = Text,
        .id = kIdPreviewCustomPath,
        .text = [](CGlobalOption& o) -> std::string& { return o.m_astrBrowserPath[kBrowserCustom]; },
        .enabledWhileChecked = kIdCustomRadio },

    { .page = Updates, .kind = Check, .id = kIdUseAutoSave, .flag = FLAG_OPTION(m_bUseAutoSave) },
    { .page = Updates,
        .kind = Number,
        .id = kIdAutoSaveMinutes,
        .number = NUMBER_OPTION(m_nAutoSaveInterval),
        .enabledWhileChecked = kIdUseAutoSave,
        .minimum = kMinAutoSaveMinutes,
        .maximum = kMaxAutoSaveMinutes },
    { .page = Updates, .kind = Check, .id = kIdUseUpdateCheck, .flag = FLAG_OPTION(m_bUseAutoUpdatesCheck) },
    { .page = Updates,
        .kind = Number,
        .id = kIdUpdateCheckDays,
        .number = NUMBER_OPTION(m_nUpdateCheckDayInterval),
        .enabledWhileChecked = kIdUseUpdateCheck,
        .minimum = kMinUpdateCheckDays },
    { .page = Updates,
        .kind = Radios,
        .flag = FLAG_OPTION(m_bLoadElementStartup),
        .radios = { { kIdLoadAllElementPages, 1 }, { kIdLoadElementPageOnUse, 0 } } },
    { .page = Updates,
        .kind = Radios,
        .flag = FLAG_OPTION(m_bFastColorAdjustment),
        .radios = { { kIdFastColorAdjust, 1 }, { kIdCompatibleColorAdjust, 0 } } },

    // Any viewer type but 0 is the custom program; the page writes 10 for it.
    { .page = Source,
        .kind = Radios,
        .id = kIdCustomRadio,
        .number = NUMBER_OPTION(m_nSourceViewerType),
        .radios = { { kIdInternalViewer, 0 }, { kIdCustomRadio, 10 } } },
    { .page = Source,
        .kind = Text,
        .id = kIdCustomViewerPath,
        .text = TEXT_OPTION(m_strCustomSourceViewer),
        .enabledWhileChecked = kIdCustomRadio },
    { .page = Source, .kind = Check, .id = kIdSourceFormatting, .flag = FLAG_OPTION(m_bSourceViewFormatting) },
    { .page = Source,
        .kind = Check,
        .id = kIdMultiLineStyle,
        .flag = FLAG_OPTION(m_bSourceViewMultiLineStyle),
        .enabledWhileChecked = kIdSourceFormatting },

    { .page = Codes,
        .kind = Radios,
        .number = NUMBER_OPTION(m_nNewWindowType),
        .radios = { { kIdNewWindowScript, 0 }, { kIdNewWindowTarget, 1 }, { kIdCustomRadio, 10 } } },
    { .page = Codes,
        .kind = Text,
        .id = kIdNewWindowCode,
        .text = TEXT_OPTION(m_strNewWindowCode),
        .enabledWhileChecked = kIdCustomRadio },
    { .page = Codes, .kind = Check, .id = kIdCompatibilityTag, .flag = FLAG_OPTION(m_bUseIE7RenderEngine) },
};

#undef TEXT_OPTION
#undef NUMBER_OPTION
#undef FLAG_OPTION

// A radio row must set number or flag, because the flag pointer is called unchecked when number is
// null. A flag reads as 1 or 0 to match the radio values.
int32_t RadioValueOf(const SOptionBinding& binding, CGlobalOption& options)
{
    return binding.number ? binding.number(options) : (binding.flag(options) ? 1 : 0);
}

void UpdateEnabling(EOptionPage page, IOptionControls& controls)
{
    // Reads the check states back from the controls rather than the options, so it also follows
    // changes that are not applied yet. It must run after those states are set.
    for (const SOptionBinding& binding : kBindings) {
        if (binding.page == page && binding.enabledWhileChecked != 0) {
            controls.Enable(binding.id, controls.IsChecked(binding.enabledWhileChecked));
        }
    }
}

struct SBrowserRadio
{
    int id;
    EBrowser browser;
    const char* name;
};

const SBrowserRadio kBrowserRadios[] = {
    { kIdPreviewFirefox, kBrowserFirefox, "Firefox" },
    { kIdPreviewOpera, kBrowserOpera, "Opera" },
    { kIdPreviewSafari, kBrowserSafari, "Safari" },
    { kIdPreviewChrome, kBrowserChrome, "Google Chrome" },
};

} // namespace


void LoadOptionPage(EOptionPage page, const CGlobalOption& constOptions, IOptionControls& controls)
{
    // The accessors hand out references; nothing is written here.
    CGlobalOption& options = const_cast<CGlobalOption&>(constOptions);
    for (const SOptionBinding& binding : kBindings) {
        if (binding.page != page) {
            continue;
        }
        switch (binding.kind) {
        case Text:
            controls.SetText(binding.id, binding.text(options));
            break;
        case Number:
            controls.SetText(binding.id, std::to_string(binding.number(options)));
            break;
        case Check:
            controls.SetChecked(binding.id, binding.flag(options));
            break;
        case Radios: {
            const int32_t value = RadioValueOf(binding, options);
            bool matched = false;
            for (const SOptionRadio& radio : binding.radios) {
                matched = matched || radio.value == value;
            }
            for (const SOptionRadio& radio : binding.radios) {
                // With no match the radio named by the row's id is checked. A stored source viewer
                // type of 3 matches neither 0 nor 10, so Custom is checked, and applying the page
                // then stores 10. A row with id 0 leaves its radios unchecked.
                controls.SetChecked(radio.id, matched ? radio.value == value : radio.id == binding.id);
            }
            break;
        }
        case Charset: {
            // The list is filled in the order of g_charsetTable, so a selection is also an index
            // into that table; ApplyOptionPage and OfferCharsetToProject rely on this.
            std::vector<std::string> names;
            for (const CCharsetEntry& entry : g_charsetTable) {
                names.push_back(entry.m_strDisplayName);
            }
            const int index = FindCharsetIndex(binding.text(options));
            // A charset name the table does not hold selects the first entry, and applying the
            // page then stores that entry's name.
            controls.SetChoices(binding.id, names, index < 0 ? 0 : index);
            break;
        }
        }
    }
    if (page == Preview) {
        controls.SetLabel(kIdPreviewDefault, PreviewRadioCaption(kIdPreviewDefault, options));
        for (const SBrowserRadio& radio : kBrowserRadios) {
            controls.SetLabel(radio.id, PreviewRadioCaption(radio.id, options));
        }
    }
    // Last, because it reads the checks and radios that the loop has just set.
    UpdateEnabling(page, controls);
}

std::string CheckOptionPageNumbers(
    EOptionPage page, const CGlobalOption& constOptions, IOptionControls& controls)
{
    // The accessors hand out references; nothing is written here.
    CGlobalOption& options = const_cast<CGlobalOption&>(constOptions);
    // Only the first bad box is quoted in the message, but each bad box of the page gets its
    // option value back, even a disabled one.
    std::string message;
    for (const SOptionBinding& binding : kBindings) {
        if (binding.page != page || binding.kind != Number) {
            continue;
        }
        const std::string text = controls.GetText(binding.id);
        if (IsWholeNumberText(text)) {
            continue;
        }
        const std::string kept = std::to_string(binding.number(options));
        controls.SetText(binding.id, kept);
        if (message.empty()) {
            message = "\"" + text + "\" is not a whole number. The box keeps its value, " + kept + ".";
        }
    }
    return message;
}

void ApplyOptionPage(EOptionPage page, const IOptionControls& controls, CGlobalOption& options)
{
    // Values of disabled controls are written too, which keeps a custom program path while another
    // radio is chosen.
    for (const SOptionBinding& binding : kBindings) {
        if (binding.page != page) {
            continue;
        }
        switch (binding.kind) {
        case Text:
            binding.text(options) = controls.GetText(binding.id);
            break;
        case Number:
            // The row's range is enforced on writing: a parsed 0 in the update days box is stored
            // as 1. A limit left out of the row falls back to that of int32_t.
            binding.number(options)
                = std::clamp(ParseControlInt(controls.GetText(binding.id)), binding.minimum, binding.maximum);
            break;
        case Check:
            binding.flag(options) = controls.IsChecked(binding.id);
            break;
        case Radios:
            // The first checked radio wins, and with none checked the option keeps its old value.
            for (const SOptionRadio& radio : binding.radios) {
                if (controls.IsChecked(radio.id)) {
                    if (binding.number) {
                        binding.number(options) = radio.value;
                    } else {
                        binding.flag(options) = radio.value != 0;
                    }
                    break;
                }
            }
            break;
        case Charset: {
            const int selection = controls.GetSelection(binding.id);
            // A list with nothing selected reports -1; the option then stays unchanged instead of
            // the table being indexed out of range.
            if (selection >= 0 && selection < static_cast<int>(g_charsetTable.size())) {
                binding.text(options) = g_charsetTable[static_cast<size_t>(selection)].m_strCharsetName;
            }
            break;
        }
        }
    }
}

void OnOptionControlClicked(EOptionPage page, int id, IOptionControls& controls)
{
    // The whole radio group is set here rather than left to the controls, so a surface without
    // radio behaviour of its own works too. A check box id is in no group, and only the enabling
    // is refreshed.
    for (const SOptionBinding& binding : kBindings) {
        if (binding.page != page || binding.kind != Radios) {
            continue;
        }
        const bool inGroup = std::any_of(
            binding.radios.begin(), binding.radios.end(), [id](const SOptionRadio& radio) { return radio.id == id; });
        if (inGroup) {
            for (const SOptionRadio& radio : binding.radios) {
                controls.SetChecked(radio.id, radio.id == id);
            }
        }
    }
    UpdateEnabling(page, controls);
}

void ChooseCustomProgram(EOptionPage page, const std::string& path, IOptionControls& controls)
{
    // Only Preview and Source have a custom program edit; 0 marks the other pages, where the call
    // does nothing. An empty path leaves the controls as they were.
    const int edit = page == Preview ? kIdPreviewCustomPath : page == Source ? kIdCustomViewerPath : 0;
    if (edit == 0 || path.empty()) {
        return;
    }
    controls.SetText(edit, path);
    // Handled like a click on Custom, which clears the other radios and enables the edit just
    // filled.
    OnOptionControlClicked(page, kIdCustomRadio, controls);
}

std::string PreviewRadioCaption(int id, const CGlobalOption& options)
{
    if (id == kIdPreviewDefault) {
        return "Internet Explorer (Found)";
    }
    for (const SBrowserRadio& radio : kBrowserRadios) {
        if (radio.id == id) {
            // Found means only that a path is stored for the browser; the disk is not looked at.
            const bool found = !options.m_astrBrowserPath[radio.browser].empty();
            return std::string(radio.name) + (found ? " (Found)" : " (Not Found)");
        }
    }
    return std::string();
}

bool OfferCharsetToProject(int selection, CProject* project, IQuestionPrompter& prompter)
{
    // What the write needs is checked before asking, so the user never gets a question whose Yes
    // could have no effect.
    if (selection < 0 || selection >= static_cast<int>(g_charsetTable.size()) || !project
        || !project->m_pCurrentPage) {
        return false;
    }
    if (prompter.Ask("Apply the charset to active project?", PromptIcon::Question, PromptButtons::YesNo)
        != PromptAnswer::Yes) {
        return false;
    }
    project->m_pCurrentPage->m_strCharset = g_charsetTable[static_cast<size_t>(selection)].m_strCharsetName;
    // The page changed: closing the program asks to save it.
    MarkProjectModified();
    return true;
}
