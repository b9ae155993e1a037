// Window, control and bitmap ids of the fragment editor and its dialogs,
// with their original numbers.
#pragma once

enum HtmlEditorId : int
{
    kIdHtmlEditor = 51,
    kIdSourceEdit = 101,
    kIdHScrollBar = 102,
    kIdVScrollBar = 103,

    // The contents dialog.
    kIdDialogEditContents = 132,
    kIdContentsEdit = 1012,

    // The image dialog.
    kIdDialogGetImageFile = 312,
    kIdLocalFile = 1001,
    kIdImageWebLink = 1331,
    kIdLocalPath = 1003,
    kIdBrowseImage = 1040,
    kIdImageWebAddress = 1041,

    // The link dialog.
    kIdDialogGetLink = 131,
    kIdLinkWeb = 1010,
    kIdLinkEmail = 1009,
    kIdLinkOther = 1002,
    kIdLinkWebAddress = 1006,
    kIdLinkEmailAddress = 1055,
    kIdLinkScheme = 1007,
    kIdLinkOtherAddress = 1008,
    kIdLinkDisplayText = 1011,
};

enum HtmlEditorBitmap : int
{
    kBitmapToolbar = 129,
    kBitmapToolbarWide = 320,
    kBitmapOk = 224,
    kBitmapCancel = 241,
};
