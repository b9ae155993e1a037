// The element kinds' pages the Element Tool hosts: given to the tool as its
// page set, each is made when the tool wants it and takes its tab's slot.
#pragma once

class IElementPageHost;

void AddElementPages(IElementPageHost& host);
