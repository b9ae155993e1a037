// What a long operation (generating a site, reading or applying a theme)
// reports to whatever shows its progress. The window layer implements it
// with its progress dialog; tests and headless runs use their own.
#pragma once

#include <string>

class CProgressBase
{
public:
    virtual ~CProgressBase() = default;

    // Step-by-step reporting: the number of steps, then each step with the
    // file it works on; the bar runs from the start over the span.
    virtual void SetStepCount(int count) = 0;
    virtual void ShowStep(int index, const std::string& path) = 0;
    virtual void SetBarStart(int position) = 0;
    virtual void SetBarSpan(int span) = 0;
    // Whether the user asked to stop; once true it stays true.
    virtual bool IsCanceled() = 0;

    // A text of one or two lines ("\r\n" between them) and a bar position
    // from 0 to 100.
    virtual void SetProgress(const std::string& text, int position) = 0;
    // The operation has ended, successfully or not: the display goes away.
    virtual void Finish() = 0;
};
