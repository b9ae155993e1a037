// Enter and Esc in the open list of the program's own drop-downs: the list
// takes them (Enter picks the highlighted entry, Esc closes the list) before
// the window around it, which keeps them for itself otherwise.
#pragma once

class wxComboCtrl;

void LetOpenListTakeEnterAndEsc(wxComboCtrl& combo);
