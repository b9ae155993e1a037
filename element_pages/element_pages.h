// The element kinds' pages the Element Tool hosts: given to the tool as its
// page set, they take their tabs' slots when the tool is made.
#pragma once

class IElementPageHost;

void AddElementPages(IElementPageHost& host);
