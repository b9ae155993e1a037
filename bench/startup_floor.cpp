// The floor of the start-up benchmark: a bare wx frame holding a web view,
// the least a program with the Page View's browser takes to show a titled
// window. It opens a blank page, as the program's web view does first.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/webview.h>

#include <cstdlib>

namespace {

class CFloorApp : public wxApp
{
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Start-up floor", wxDefaultPosition, wxSize(500, 400));
        wxWebView::New(frame, wxID_ANY, wxWebViewDefaultURLStr, wxDefaultPosition, wxDefaultSize,
            wxWebViewBackendDefault, wxBORDER_NONE);
        frame->Show();
        frame->SetTitle("Start-up floor - shown");
        return true;
    }
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(CFloorApp);

int main(int argc, char** argv)
{
    setenv("GDK_BACKEND", "x11", 0);
    return wxEntry(argc, argv);
}
