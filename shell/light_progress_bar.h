// The splash shown while the main window builds its tool windows: a green
// header with the caption "Loading...", the program's title and version,
// the current step and a progress bar whose filled part shimmers. A timer
// repaints it ten times a second, and each step repaints it at once.
#pragma once

#include "shell/light_progress_ramps.h"
#include "shell/start_up_progress.h"

#include <wx/frame.h>
#include <wx/timer.h>

#include <mutex>
#include <string>

class CLightProgressBar : public wxFrame
{
public:
    static constexpr int kBarTop = 131;
    // What the title and step texts hold at most.
    static constexpr size_t kMaxTextBytes = 510;

    explicit CLightProgressBar(wxWindow* owner);
    ~CLightProgressBar() override;

    // Sets the filling; an empty title or step keeps the one shown.
    void SetProgress(int percent, const std::string& title = {}, const std::string& step = {});
    void SetCaption(const std::string& caption);
    void StartTimer() { m_timer.Start(100); }
    void StopTimer() { m_timer.Stop(); }
    bool IsTimerRunning() const { return m_timer.IsRunning(); }

    int GetPercent() const { return m_nPercent; }
    int GetPhase() const { return m_nPhase; }
    std::string GetStep() const;

private:
    void OnPaint(wxPaintEvent& event);
    void Draw(wxDC& dc);

    CLightProgressRamps m_ramps;
    wxTimer m_timer;
    wxFont m_captionFont;
    wxFont m_titleFont;
    wxFont m_stepFont;
    // Held while the texts are written and while painting reads them.
    mutable std::mutex m_lock;
    std::string m_strCaption;
    std::string m_strTitle;
    std::string m_strStep;
    int m_nPercent = 0;
    int m_nPhase = 0;
};

// The start-up steps shown on the splash bar.
class CLightProgressStartUp : public IStartUpProgress
{
public:
    explicit CLightProgressStartUp(wxWindow* owner)
        : m_owner(owner)
    {
    }
    ~CLightProgressStartUp() override { End(); }

    void Begin(const std::string& title) override;
    void SetStep(const std::string& text, int percent) override;
    void SetPercent(int percent) override;
    void End() override;

    CLightProgressBar* GetBar() const { return m_pBar; }

private:
    void ShowNow();

    wxWindow* m_owner;
    CLightProgressBar* m_pBar = nullptr;
};
