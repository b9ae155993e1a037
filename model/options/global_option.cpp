/*
 * Fills the program's options from defaults and the settings store, and writes them back when the
 * option object is destroyed. Setting defaults, loading and saving all walk the table from
 * GetOptionTable, and std::visit picks the handler for each field's type, so the three agree on
 * names and types. A few values that depend on the computer or the day are set in code after the
 * table's defaults. The store, the clock value and the message box come in through m_services.
 */
#include "model/options/global_option.h"

#include "model/files/known_folders.h"
#include "model/options/option_table.h"
#include "model/text/colour_text.h"

#include <ctime>
#include <utility>

// The constructor does not set this pointer; whoever makes the object has to.
CGlobalOption* g_pGlobalOption = nullptr;

namespace {

const char kSection[] = "";

// Joins several lambdas into one callable from which std::visit chooses by the field's type. A new
// field type without a handler in each visit fails to compile.
template <class... Handlers> struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};
// Spelled out for compilers without deduction guides for aggregates.
template <class... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace

// Also the default initialiser of COptionServices::nTodayDayOfMonth, so the day is taken when that
// object is made and does not follow midnight.
int GetLocalDayOfMonth()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    if (now == std::time_t(-1) || !localtime_r(&now, &local)) {
        return 0;
    }
    return local.tm_mday;
}

const std::vector<std::string>& BuiltInPatternList()
{
    static const std::vector<std::string> patterns
        = { "<RESOURCE>\\pattern1.jpg", "<RESOURCE>\\pattern2.jpg", "<RESOURCE>\\pattern3.jpg" };
    return patterns;
}

// pDrawStyle must not be null, because the table's style rows reach through it. Defaults must come
// before the store, since loading leaves a field alone when its value is missing; without a store
// the defaults simply stay.
CGlobalOption::CGlobalOption(CLayoutDrawStyle* pDrawStyle, COptionServices services)
    : m_pDrawStyle(pDrawStyle)
    , m_services(std::move(services))
{
    SetDefaults();
    DetectBrowsers();
    LoadFromRegistry();
    LoadPatternList();
    LoadPatternImages();
    // Only the day of the month is kept, so two starts on the 5th of different months count as one day.
    if (m_services.nTodayDayOfMonth != m_nUpdateCheckLastDay) {
        // Counts starts on a new day, not the days between them: a last start on the 5th and one
        // now on the 9th add 1, not 4.
        ++m_nUpdateCheckPastDays;
        m_nUpdateCheckLastDay = m_services.nTodayDayOfMonth;
    }
}

// Saving still uses the store, the draw style and the message function, so whatever they refer to
// must outlive this object.
CGlobalOption::~CGlobalOption()
{
    m_apPatternImage.clear();
    SaveToRegistry();
}

void CGlobalOption::SetDefaults()
{
    for (const COptionValue& value : GetOptionTable()) {
        // std::get throws std::bad_variant_access when a row's default has another type than its
        // field calls for.
        std::visit(
            Overloaded {
                [&](OptionTextField field) { field(*this) = std::get<const char*>(value.defaultValue); },
                [&](OptionIntField field) { field(*this) = std::get<int32_t>(value.defaultValue); },
                [&](OptionCounterField field) { field(*this) = std::get<int32_t>(value.defaultValue); },
                [&](OptionBoolField field) { field(*this) = std::get<bool>(value.defaultValue); },
                [&](OptionColourField field) { field(*this) = std::get<COLORREF>(value.defaultValue); },
                [&](OptionTextListField field) {
                    field(*this).clear();
                    // A list without a count name has a fixed number of slots, which start as
                    // empty strings. A counted list starts empty.
                    if (!value.pszCountName) {
                        field(*this).resize(kRecentFolderCount);
                    }
                },
            },
            value.field);
    }
    // Must follow the loop, which has just set the table's 0. With today as the default, a first
    // start without a stored day adds nothing to the past days.
    m_nUpdateCheckLastDay = m_services.nTodayDayOfMonth;
    // The Windows program defaulted to "C:\Website Project"; here it is the
    // same name under the user's documents folder, a full path, so a new
    // project made with the factory options can be generated.
    const std::string documents = GetSpecialFolderPath(SpecialFolder::kDocuments);
    m_strProjectFolder = documents.empty() ? std::string() : documents + "/Website Project";
    m_astrBrowserPath[kBrowserDefault] = kDesktopDefaultBrowser;
    m_vecPatterns = BuiltInPatternList();
    m_apPatternImage.clear();
    // One null slot per pattern keeps the two vectors in step.
    m_apPatternImage.resize(m_vecPatterns.size());
}

void CGlobalOption::LoadFromRegistry()
{
    const ISettingsStore* store = m_services.pStore;
    if (!store) {
        return;
    }
    // Each value stands alone: one that is missing or malformed keeps its
    // field as it was and takes nothing else with it.
    for (const COptionValue& value : GetOptionTable()) {
        std::visit(
            Overloaded {
                [&](OptionTextField field) { store->ReadString(kSection, value.pszName, field(*this)); },
                [&](OptionIntField field) { store->ReadInt(kSection, value.pszName, field(*this)); },
                [&](OptionCounterField field) {
                    // Read into a plain integer first, because ReadInt cannot fill an atomic
                    // directly.
                    int32_t number = 0;
                    if (store->ReadInt(kSection, value.pszName, number)) {
                        field(*this) = number;
                    }
                },
                [&](OptionBoolField field) {
                    int32_t number = 0;
                    if (store->ReadInt(kSection, value.pszName, number)) {
                        // Only a stored 1 means true; 0, 2 or -1 all give false.
                        field(*this) = number == 1;
                    }
                },
                [&](OptionColourField field) {
                    std::string text;
                    if (store->ReadString(kSection, value.pszName, text)) {
                        field(*this) = ParseColorDigits(text);
                    }
                },
                [&](OptionTextListField field) {
                    std::vector<std::string>& list = field(*this);
                    if (!value.pszCountName) {
                        list.resize(kRecentFolderCount);
                        for (int i = 0; i < kRecentFolderCount; ++i) {
                            store->ReadString(kSection, FormatOptionListName(value.pszName, i), list[i]);
                        }
                        // Leaves only this handler; the loop goes on with the next option.
                        return;
                    }
                    int32_t count = 0;
                    // A count that is missing, negative or above the limit leaves the list as it
                    // was, and the limit also bounds the loop below.
                    if (!store->ReadInt(kSection, value.pszCountName, count) || count < 0
                        || count > kMaxStoredFontNames) {
                        return;
                    }
                    // Collected apart and then swapped in whole. Missing entries are left out
                    // rather than kept as blanks: a count of 3 with entry 1 missing gives two
                    // names.
                    std::vector<std::string> read;
                    for (int i = 0; i < count; ++i) {
                        std::string entry;
                        if (store->ReadString(kSection, FormatOptionListName(value.pszName, i), entry)) {
                            read.push_back(std::move(entry));
                        }
                    }
                    list = std::move(read);
                },
            },
            value.field);
    }
}

bool CGlobalOption::SaveToRegistry()
{
    ISettingsStore* store = m_services.pStore;
    if (!store) {
        return false;
    }
    bool ok = true;
    for (const COptionValue& value : GetOptionTable()) {
        // All handlers must return bool, since std::visit needs one common result type.
        ok = std::visit(
            Overloaded {
                [&](OptionTextField field) {
                    return store->WriteString(kSection, value.pszName, field(*this));
                },
                [&](OptionIntField field) { return store->WriteInt(kSection, value.pszName, field(*this)); },
                [&](OptionCounterField field) {
                    return store->WriteInt(kSection, value.pszName, field(*this).load());
                },
                [&](OptionBoolField field) {
                    return store->WriteInt(kSection, value.pszName, field(*this) ? 1 : 0);
                },
                [&](OptionColourField field) {
                    return store->WriteString(kSection, value.pszName, FormatColorAsDigits(field(*this)));
                },
                [&](OptionTextListField field) {
                    const std::vector<std::string>& list = field(*this);
                    int count = int(list.size());
                    if (value.pszCountName) {
                        // The count goes first. Names left in the store from a longer list do no
                        // harm, as loading stops at the count.
                        if (!store->WriteInt(kSection, value.pszCountName, int32_t(count))) {
                            return false;
                        }
                    } else {
                        // Slots past the end of the list are written as empty strings, so with 4
                        // folders the entries 4 to 9 overwrite any older ones.
                        count = kRecentFolderCount;
                    }
                    for (int i = 0; i < count; ++i) {
                        const std::string entry = size_t(i) < list.size() ? list[i] : std::string();
                        if (!store->WriteString(kSection, FormatOptionListName(value.pszName, i), entry)) {
                            return false;
                        }
                    }
                    return true;
                },
            },
            value.field);
        if (!ok) {
            break;
        }
    }
    // Flush is tried only when all values were written. Values written before a failure are not
    // taken back, and the pattern list is then not saved.
    if (!ok || !store->Flush()) {
        ShowMessage("Cannot write registry.");
        return false;
    }
    SavePatternList();
    return true;
}


void CGlobalOption::ShowMessage(const std::string& strMessage) const
{
    // Calling an empty std::function would throw, and this can run inside the destructor.
    if (m_services.fnShowMessage) {
        m_services.fnShowMessage(strMessage);
    }
}

void MarkProjectModified()
{
    // Both pointers start as null, so a call made before they are set is ignored.
    if (!g_pGlobalOption || !g_pGlobalOption->m_pMiscLink) {
        return;
    }
    IMainWindowLink& window = *g_pGlobalOption->m_pMiscLink;
    if (!window.IsProjectModified()) {
        window.SetProjectModified();
        window.UpdateTitle();
    }
}
