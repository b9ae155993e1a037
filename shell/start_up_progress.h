// Where the start-up sequence reports its steps: the splash bar
// (CLightProgressStartUp) in the program, a recorder in tests.
#pragma once

#include <string>

class IStartUpProgress
{
public:
    virtual ~IStartUpProgress() = default;
    virtual void Begin(const std::string& title) = 0;
    virtual void SetStep(const std::string& text, int percent) = 0;
    virtual void SetPercent(int percent) = 0;
    virtual void End() = 0;
};
