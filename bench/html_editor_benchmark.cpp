// The HTML fragment editor's window with fragments of 1, 10 and 100 KB of
// formatted text: one typed character (the key event through the window,
// then the paint it asks for) and one paint on its own, and loading a
// 560 KB fragment with its first paint. The goals in a Release tree: under
// 16 ms a keystroke at 100 KB, and times that grow with the fragment, not
// faster. Needs a display (run it under xvfb-run).
#include "html_editor/html_editor.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <string>

namespace {

// Paragraphs of words with bold, italic, coloured and sized runs and line
// breaks, to at least the given size.
std::string MakeFragment(size_t bytes)
{
    static const char* const kParts[] = {
        "The quick brown fox jumps over the lazy dog and keeps on running ",
        "<b>through the field</b> while ",
        "<i>the farmer</i> watches from the porch ",
        "<span style=\"color:#ff0000\">in red</span> and ",
        "<span style=\"font-size:18px\">somewhat larger letters</span> that a reader sees; ",
        "then a long sentence without any formatting at all goes on for a while<br>",
    };
    std::string html;
    for (size_t i = 0; html.size() < bytes; ++i) {
        html += kParts[i % (sizeof kParts / sizeof kParts[0])];
    }
    return html;
}

class CEditorWindow
{
public:
    explicit CEditorWindow(size_t bytes)
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "HTML editor", wxPoint(40, 40), wxSize(640, 420));
        m_editor = new CHTMLEditor(m_frame, kIdHtmlEditor, wxPoint(0, 0), wxSize(620, 380));
        m_editor->SetContentWidth(560);
        m_frame->Show();
        if (bytes > 0) {
            m_editor->SetHtml(MakeFragment(bytes));
            // The caret in the middle of the text.
            m_editor->Core().SetCaret(int32_t(m_editor->Core().Tokens().size() / 2));
        }
        Paint();
    }
    ~CEditorWindow() { m_frame->Destroy(); }
    CEditorWindow(const CEditorWindow&) = delete;
    CEditorWindow& operator=(const CEditorWindow&) = delete;

    void Paint()
    {
        const wxSize size = m_editor->GetClientSize();
        if (!m_bitmap.IsOk() || m_bitmap.GetSize() != size) {
            m_bitmap = wxBitmap(size);
        }
        wxMemoryDC dc(m_bitmap);
        m_editor->PaintTo(dc, true);
    }
    void Type(wxChar32 character)
    {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_uniChar = character;
        event.m_keyCode = int(character);
        event.SetEventObject(m_editor);
        m_editor->ProcessWindowEvent(event);
    }
    CHTMLEditor& Editor() { return *m_editor; }

private:
    wxFrame* m_frame = nullptr;
    CHTMLEditor* m_editor = nullptr;
    wxBitmap m_bitmap;
};

void Goal(benchmark::State& state, const char* goal)
{
    state.SetLabel(std::to_string(state.range(0)) + " KB, " + goal);
}

void BM_Keystroke(benchmark::State& state)
{
    CEditorWindow window(size_t(state.range(0)) * 1024);
    for (auto _ : state) {
        window.Type('x');
        window.Paint();
    }
    Goal(state, state.range(0) >= 100 ? "goal < 16 ms" : "goal: linear");
}
BENCHMARK(BM_Keystroke)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_Paint(benchmark::State& state)
{
    CEditorWindow window(size_t(state.range(0)) * 1024);
    for (auto _ : state) {
        window.Paint();
    }
    Goal(state, "goal: linear");
}
BENCHMARK(BM_Paint)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// A fragment of that size put into the editor (as a paste of it would) and
// painted once.
void BM_LoadFragment(benchmark::State& state)
{
    CEditorWindow window(0);
    const std::string html = MakeFragment(size_t(state.range(0)) * 1024);
    for (auto _ : state) {
        window.Editor().SetHtml(html);
        window.Paint();
    }
    Goal(state, "goal: linear in the fragment");
}
BENCHMARK(BM_LoadFragment)->Arg(56)->Arg(560)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) {
        return 1;
    }
    wxInitAllImageHandlers();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
