// The commands of the font name list editor ("Font Name List") over the
// list as it shows it: add, edit, delete, move up and down, and the two
// defaults. The window hands the commands the list's entries and selection
// and shows what they leave.
#pragma once

#include <string>
#include <vector>

class IStringAsker;

class CFontNameList
{
public:
    // The list the dialog opens with; "&Start-Up Default" returns to it.
    explicit CFontNameList(std::vector<std::string> names);

    const std::vector<std::string>& Names() const { return m_vecNames; }
    // The entries as the list shows them now (after in-place edits).
    void SetNames(std::vector<std::string> names) { m_vecNames = std::move(names); }

    // "&Add New": the input dialog starts with "arial"; its text is
    // appended (an empty one too). True when the list changed.
    bool AddNew(IStringAsker& asker);
    // "&Edit": the first selected entry in the input dialog.
    bool Edit(const std::vector<int>& selected, IStringAsker& asker);
    // "&Delete": every selected entry.
    bool Delete(const std::vector<int>& selected);
    // "Up" and "Down" move the first selected entry; the index to select
    // after the move, or -1 when nothing moved.
    int MoveUp(const std::vector<int>& selected);
    int MoveDown(const std::vector<int>& selected);
    void FactoryDefault();
    void StartUpDefault();

private:
    std::vector<std::string> m_vecStartUp;
    std::vector<std::string> m_vecNames;
};
