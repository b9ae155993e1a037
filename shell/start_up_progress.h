// Where the start-up sequence reports its steps. The splash bar shows them
// once it is built; until then the program runs with CSilentStartUpProgress,
// which shows nothing.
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

class CSilentStartUpProgress : public IStartUpProgress
{
public:
    void Begin(const std::string&) override { }
    void SetStep(const std::string&, int) override { }
    void SetPercent(int) override { }
    void End() override { }
};
