// The splash bar.
#include "shell/light_progress_bar.h"

#include <wx/dcbuffer.h>

namespace {

// Paints the splash window and drives it through start-up. CLightProgressStartUp holds at most one
// bar: Begin makes it, SetStep and SetPercent feed it, and End lets it go, after which the setters
// do nothing until the next Begin. SetProgress only stores values under m_lock, and Draw takes the
// same lock to turn them into pixels. A new value therefore shows at the next repaint, which the
// timer or ShowNow brings about.
const wxColour kTitleColour(0, 0, 0);
const wxColour kVersionColour(0, 30, 200);
const wxColour kStepColour(100, 100, 100);
const wxColour kStepShadowColour(220, 220, 220);
const wxColour kHeaderShadowColour(150, 200, 150);

wxFont MakeFont(int pixelHeight)
{
    return wxFontInfo(wxSize(0, pixelHeight)).FaceName("Arial").Bold();
}

wxColour ToColour(const SRampColour& c)
{
    return wxColour(c.r, c.g, c.b);
}

// Fills the rectangle row by row with the ramp's colours.
void FillWithRamp(wxDC& dc, const CColourRamp& ramp, int left, int top, int width)
{
    // The filled part has no width at 0 percent, nor has the track beside it at 100.
    if (width <= 0)
        return;
    for (size_t row = 0; row < ramp.size(); ++row) {
        dc.SetPen(wxPen(ToColour(ramp[row])));
        // DrawLine leaves out its end point, so the last column is left + width - 1 and the filled
        // part meets the track without overlap.
        dc.DrawLine(left, top + int(row), left + width, top + int(row));
    }
}

} // namespace

CLightProgressBar::CLightProgressBar(wxWindow* owner)
    : wxFrame(owner, wxID_ANY, "Progressing...", wxDefaultPosition, wxSize(320, 180),
        wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT | wxBORDER_SIMPLE)
    , m_timer(this)
    , m_captionFont(MakeFont(18))
    , m_titleFont(MakeFont(16))
    , m_stepFont(MakeFont(16))
{
    // wxAutoBufferedPaintDC needs this style; with no separate erasing before each paint, the
    // repaints do not flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetClientSize(318, 178);
    Bind(wxEVT_PAINT, &CLightProgressBar::OnPaint, this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Refresh(false); });
}

CLightProgressBar::~CLightProgressBar()
{
    m_timer.Stop();
}

// The percent is kept as given and clamped only when the bar's geometry is worked out. As an empty
// step keeps the old one, no call here can clear a step.
void CLightProgressBar::SetProgress(int percent, const std::string& title, const std::string& step)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_nPercent = percent;
    if (!title.empty())
        m_strTitle = CutAtCharacterBoundary(title, kMaxTextBytes);
    if (!step.empty())
        m_strStep = CutAtCharacterBoundary(step, kMaxTextBytes);
}

void CLightProgressBar::SetCaption(const std::string& caption)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_strCaption = caption;
}

std::string CLightProgressBar::GetStep() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_strStep;
}

void CLightProgressBar::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc);
}

void CLightProgressBar::Draw(wxDC& dc)
{
    std::lock_guard<std::mutex> lock(m_lock);
    const int w = GetClientSize().x;
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    // Header band with its shadow lines and the caption.
    FillWithRamp(dc, m_ramps.Ramp(CLightProgressRamps::kHeader), 15, 20, w - 30);
    dc.SetPen(wxPen(kHeaderShadowColour));
    dc.DrawLine(16, 45, w - 14, 45);
    dc.DrawLine(w - 15, 21, w - 15, 45);
    dc.SetFont(m_captionFont);
    dc.SetTextForeground(*wxWHITE);
    const wxString caption = wxString::FromUTF8(m_strCaption);
    dc.DrawText(caption, w / 2 - dc.GetTextExtent(caption).x / 2 - 1, 24);

    // The title in three runs: the name, the version in blue, the dots.
    dc.SetFont(m_titleFont);
    const wxString title = wxString::FromUTF8(m_strTitle);
    const size_t versionStart = title.find('v') == wxString::npos ? title.length() : title.find('v');
    // "App v1.2..." has 11 characters: the version starts at 4 and the dots at 8, giving "App ",
    // "v1.2" and "...". Without a "v" both starts are the length and the whole title is the first
    // run. The maximum keeps the middle run's length from going below zero.
    const size_t dotsStart
        = title.length() >= 3 ? std::max(versionStart, title.length() - 3) : title.length();
    const wxString runs[3] = { title.substr(0, versionStart),
        title.substr(versionStart, dotsStart - versionStart), title.substr(dotsStart) };
    const wxColour colours[3] = { kTitleColour, kVersionColour, kTitleColour };
    int x = w / 2 - dc.GetTextExtent(title).x / 2 - 1;
    for (int i = 0; i < 3; ++i) {
        dc.SetTextForeground(colours[i]);
        dc.DrawText(runs[i], x, 66);
        x += dc.GetTextExtent(runs[i]).x;
    }

    // The step, over its shadow.
    dc.SetFont(m_stepFont);
    const wxString step = wxString::FromUTF8(m_strStep);
    const int stepX = w / 2 - dc.GetTextExtent(step).x / 2;
    dc.SetTextForeground(kStepShadowColour);
    dc.DrawText(step, stepX, 93);
    dc.SetTextForeground(kStepColour);
    dc.DrawText(step, stepX - 1, 92);

    // The bar: the filled part in this phase's ramp, the rest the track.
    const SBarGeometry bar = LightProgressBarGeometry(w, m_nPercent);
    FillWithRamp(dc, m_ramps.Animation(AnimationRampOfPhase(m_nPhase)), bar.left, kBarTop, bar.filled);
    FillWithRamp(dc, m_ramps.Ramp(CLightProgressRamps::kTrack), bar.left + bar.filled, kBarTop,
        bar.width - bar.filled);
    // The phase moves on at each paint, not each timer tick, so steps repainted at once speed the
    // shimmer up. Phases 0, 10 and 19 show ramps 19, 0 and 18.
    m_nPhase = (m_nPhase + 1) % CLightProgressRamps::kPhases;
}

void CLightProgressStartUp::Begin(const std::string& title)
{
    // A second Begin replaces the bar of the first.
    End();
    m_pBar = new CLightProgressBar(m_owner);
    m_pBar->SetCaption("Loading...");
    m_pBar->SetProgress(0, title);
    m_pBar->CentreOnScreen();
    m_pBar->Show();
    m_pBar->StartTimer();
    ShowNow();
}

void CLightProgressStartUp::SetStep(const std::string& text, int percent)
{
    if (!m_pBar)
        return;
    m_pBar->SetProgress(percent, {}, text);
    ShowNow();
}

void CLightProgressStartUp::SetPercent(int percent)
{
    if (!m_pBar)
        return;
    m_pBar->SetProgress(percent);
    ShowNow();
}

void CLightProgressStartUp::End()
{
    if (!m_pBar)
        return;
    // Destroy deletes a frame only later, from the event loop, so the timer is stopped first. The
    // null pointer makes a repeated End, as from the destructor, do nothing.
    m_pBar->StopTimer();
    m_pBar->Destroy();
    m_pBar = nullptr;
}

void CLightProgressStartUp::ShowNow()
{
    // The callers make sure that there is a bar. Update paints before it returns, so a step shows
    // even while start-up work keeps the event loop waiting.
    m_pBar->Raise();
    m_pBar->Refresh(false);
    m_pBar->Update();
}
