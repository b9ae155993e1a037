// The progress window as the model's long operations see it: the window layer
// implements it over its dialog, tests over a recorder, and a null pointer
// means nobody is watching.
#pragma once

#include <string>

class CProgressBase
{
public:
    virtual ~CProgressBase() = default;

    // A text of one or two lines ("\r\n" between them) and a bar position
    // from 0 to 100.
    virtual void SetProgress(const std::string& text, int position) = 0;
};
