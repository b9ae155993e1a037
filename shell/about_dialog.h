// The About box: the program's picture with its name and version, and three
// lines on the computer it runs on. Closed with the close box or Esc.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/dialog.h>

#include <string>

class CAboutDlg : public wxDialog
{
public:
    explicit CAboutDlg(wxWindow* parent);

    // The five lines, in the order they are drawn.
    const std::string& GetProductLine() const { return m_productLine; }
    const std::string& GetVersionLine() const { return m_versionLine; }
    const std::string& GetComputerNameLine() const { return m_computerNameLine; }
    const std::string& GetComputerSpeedLine() const { return m_computerSpeedLine; }
    const std::string& GetOsLine() const { return m_osLine; }

private:
    void OnPaint(wxPaintEvent& event);

    wxBitmapBundle m_picture;
    wxFont m_font;
    std::string m_productLine;
    std::string m_versionLine;
    std::string m_computerNameLine;
    std::string m_computerSpeedLine;
    std::string m_osLine;
};
