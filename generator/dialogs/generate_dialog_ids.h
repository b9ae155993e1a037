// Control and command ids of the Generate dialogs, keeping their original
// numbers. The Generate and Cancel buttons of the dialogs (1 and 2) are
// wx's OK and Cancel.
#pragma once

#include <wx/defs.h>

// Gives the controls and commands of the Generate dialogs their fixed numbers. Some numbers occur
// twice, such as 1036, 1093 and 1100, so a lookup by id has to start from the page or dialog that
// holds the control, and two controls with the same number must not share one. The numbers of the
// completion dialog's buttons are small and separate from the rest.
enum EGenerateDialogId : int
{
    kIdGenerateApply = 1116,
    kIdGenerateBrowse = 1040,
    kIdGenerateOutputFolder = 1094,
    kIdGeneratePageList = 1132,
    kIdGenerateSeparateCss = 1092,
    kIdGenerateCssFile = 1097,
    kIdGenerateMultipleLines = 1098,
    kIdGenerateStyleLinesHelp = 1036,
    kIdGenerateOnePixelFont = 1099,
    kIdGenerateAutoOverwrite = 1100,
    kIdGenerateEliminateNewLines = 1101,
    kIdGenerateImagesInOutput = 1382,
    kIdGenerateImagesInSubfolder = 1383,
    kIdGenerateImagesInCustom = 1384,
    kIdGenerateSubfolderName = 1096,
    kIdGenerateCustomFolder = 1385,
    kIdGenerateRemoveDuplicates = 1100,
    kIdGenerateClearImageFolder = 1093,
    kIdFilesAdd = 1036,
    kIdFilesEdit = 1227,
    kIdFilesRemove = 1125,
    kIdFilesImport = 1030,
    kIdFilesExport = 1031,
    kIdFilesOverwrite = 1093,
    kIdAdditionalFileEdit = 1042,
    kIdAdditionalFileOutput = 1387,
    kIdAdditionalFileImage = 1388,
    kIdAdditionalFileOutputSub = 1389,
    kIdAdditionalFileOutputSubEdit = 1390,
    kIdAdditionalFileUpperSub = 1391,
    kIdAdditionalFileUpperSubEdit = 1392,
    kIdCompleteOpenFolder = 2,
    kIdCompletePreview = 3,
    kIdCompletePreviewMenu = 4,
};

// The bitmaps of the Generate dialogs.
enum EGenerateBitmap : int
{
    kBitmapGenerateBanner = 163,
    kBitmapGenerateTabs = 303,
    kBitmapGenerate = 180,
    kBitmapGenerateCancel = 181,
    kBitmapGenerateApply = 369,
    kBitmapBrowse = 292,
    kBitmapHelp = 193,
    kBitmapOk = 224,
    kBitmapCancel = 241,
    kBitmapOpenFolder = 225,
    kBitmapPreview = 226,
    kBitmapPreviewMenu = 302,
};

// Checks the largest id, 1392, against the start of wx's own range, so that none of these collides
// with a stock id. A new id above 1392 has to take its place here.
static_assert(static_cast<int>(kIdAdditionalFileUpperSubEdit) < static_cast<int>(wxID_LOWEST));
