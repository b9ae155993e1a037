// The main window's global options command and its update check at start-up.
#include "shell/dialog_main.h"

#include "controls/tool_windows.h"
#include "model/files/version_text.h"
#include "model/options/global_option.h"
#include "shell/options/dialog_option_new.h"
#include "shell/update_check/dialog_check_updates.h"
#include "shell/update_check/update_check.h"

// Runs the Option window and the update check at start-up, which share the services put together
// here. StartUpdateCheckIfDue starts a worker whose outcome is queued to the main window's event
// loop and handled there, while m_bUpdateCheckPending tells whether it is still wanted. The
// services point into m_pOption for the days passed, so they must not outlive it.
CUpdateCheckServices CDialogMain::MakeUpdateCheckServices()
{
    CUpdateCheckServices services;
    services.strServerBase = ReadUpdateServer(*m_services.pSettings);
    services.pPrompter = m_services.pPrompter;
    services.fnOpenUrl = m_services.fnOpenUrl ? m_services.fnOpenUrl : OpenUrlInDesktopBrowser;
    services.pPastDays = &m_pOption->m_nUpdateCheckPastDays;
    return services;
}

void CDialogMain::ShowGlobalOptions()
{
    // Noted beforehand because the dialog works on the option object itself. The timer is armed
    // again only if one of the two values differs afterwards, however the dialog was closed.
    const bool useAutoSave = m_pOption->m_bUseAutoSave;
    const int32_t autoSaveInterval = m_pOption->m_nAutoSaveInterval;

    COptionWindowServices services;
    services.pPrompter = m_services.pPrompter;
    services.updateCheck = MakeUpdateCheckServices();
    services.fnResetPageView = [this] { ResetPageViewPlacement(); };
    CDialogOptionNew dialog(this, *m_pOption, services);
    dialog.m_pProject = m_pProject.get();
    // OK may have changed how the preview is written: it is written again.
    if (dialog.ShowModal() == wxID_OK && m_pPageView)
        m_pPageView->RefreshPreview();

    if (m_pOption->m_bUseAutoSave != useAutoSave || m_pOption->m_nAutoSaveInterval != autoSaveInterval)
        ArmAutoSaveTimer();
}

void CDialogMain::StartUpdateCheckIfDue()
{
    if (!IsStartUpUpdateCheckDue(m_pOption->m_bUseAutoUpdatesCheck, m_pOption->m_nUpdateCheckPastDays,
            m_pOption->m_nUpdateCheckDayInterval))
        return;
    m_pUpdateCheck = std::make_unique<CUpdateCheckWorker>();
    m_bUpdateCheckPending = true;
    // CallAfter moves the outcome to the main thread, and the inner lambda holds its own copy
    // because the worker's reference may be gone by then.
    m_pUpdateCheck->Start(ReadUpdateServer(*m_services.pSettings) + kStartUpVersionPath, GetProgramVersionText(),
        DefaultUpdateCheckLimits(), nullptr,
        [this](const CUpdateCheckOutcome& outcome) { CallAfter([this, outcome] { OnStartUpUpdateChecked(outcome); }); });
}

void CDialogMain::OnStartUpUpdateChecked(const CUpdateCheckOutcome& outcome)
{
    // An outcome queued before StopUpdateCheck can still arrive after it; the cleared flag drops
    // it.
    if (!m_bUpdateCheckPending)
        return;
    // Network failures of the start-up check are silent.
    HandleStartUpUpdateOutcome(outcome, MakeUpdateCheckServices());
    m_bUpdateCheckPending = false;
}

void CDialogMain::StopUpdateCheck()
{
    // Told to stop and joined: nothing of it runs once the window goes.
    if (m_pUpdateCheck)
        m_pUpdateCheck->Stop();
    m_bUpdateCheckPending = false;
}
