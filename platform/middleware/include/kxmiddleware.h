// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <oleautomation.h>

class QImage;
class QWidget;

#ifdef _WIN32
#define KXMIDDLEWARE_API __declspec(dllimport)
#else
#define KXMIDDLEWARE_API __attribute__((visibility("default")))
#endif

// The host application's own interface.
struct IKApplication : IUnknown
{
    // The application's automation object for `kind` 0. The reference stays the host's:
    // callers query it for the interface they need and release only that.
    virtual IUnknown *automationObject(int kind) = 0;

protected:
    ~IKApplication() = default;
};

// {44720442-94BF-4940-926D-4F38FECF2A47}: asked of IKApplication to open a file in the host.
extern "C" KXMIDDLEWARE_API const IID IID_IKDocumentOpener;

// The file that an open names. The numbers around the path are the host's; callers
// pass 2 and 18 and leave the rest 0.
struct KOpenFileArgument
{
    LONG nKind;
    BSTR bstrPath; // owned by the caller
    LONG nFlags;
    LONG nReserved3;
    LONG nReserved4;
    LONG nReserved5;
};

// An open request: 26 fields numbered from 0, each 32 bits but the two that hold
// addresses, which are pointer-sized. Callers set fields 3, 8 and 19 to 1 and leave the
// rest 0; field 15 is the host's own.
struct KOpenDocumentParam
{
    KOpenFileArgument *pFile; // field 0
    LONG n1, n2, n3, n4, n5, n6, n7, n8, n9, n10, n11, n12, n13, n14, n15, n16;
    IUnknown *pReturned; // field 17: an interface the host may hand back; the caller releases it
    LONG n18, n19, n20, n21, n22, n23, n24, n25;
};
static_assert(sizeof(KOpenDocumentParam) == 24 * sizeof(LONG) + 2 * sizeof(void *),
              "the host reads the record field by field");

// The host's document-open interface. Callers use only openDocument; the operations
// before it hold their places so that it is method 26 of the table, IUnknown's three
// counted. The host answers E_NOTIMPL to those it does not offer.
struct IKDocumentOpener : IUnknown
{
    virtual HRESULT reserved3() { return E_NOTIMPL; }
    virtual HRESULT reserved4() { return E_NOTIMPL; }
    virtual HRESULT reserved5() { return E_NOTIMPL; }
    virtual HRESULT reserved6() { return E_NOTIMPL; }
    virtual HRESULT reserved7() { return E_NOTIMPL; }
    virtual HRESULT reserved8() { return E_NOTIMPL; }
    virtual HRESULT reserved9() { return E_NOTIMPL; }
    virtual HRESULT reserved10() { return E_NOTIMPL; }
    virtual HRESULT reserved11() { return E_NOTIMPL; }
    virtual HRESULT reserved12() { return E_NOTIMPL; }
    virtual HRESULT reserved13() { return E_NOTIMPL; }
    virtual HRESULT reserved14() { return E_NOTIMPL; }
    virtual HRESULT reserved15() { return E_NOTIMPL; }
    virtual HRESULT reserved16() { return E_NOTIMPL; }
    virtual HRESULT reserved17() { return E_NOTIMPL; }
    virtual HRESULT reserved18() { return E_NOTIMPL; }
    virtual HRESULT reserved19() { return E_NOTIMPL; }
    virtual HRESULT reserved20() { return E_NOTIMPL; }
    virtual HRESULT reserved21() { return E_NOTIMPL; }
    virtual HRESULT reserved22() { return E_NOTIMPL; }
    virtual HRESULT reserved23() { return E_NOTIMPL; }
    virtual HRESULT reserved24() { return E_NOTIMPL; }
    virtual HRESULT reserved25() { return E_NOTIMPL; }
    // Opens the file named in `param` as the active document; `document` receives a
    // reference to it, or null when it could not be opened.
    virtual HRESULT openDocument(KOpenDocumentParam *param, IUnknown **document) = 0;

protected:
    ~IKDocumentOpener() = default;
};


// The host's active main window, or null.
KXMIDDLEWARE_API QWidget *abiGetActiveKxMainWindow();
// The host application's interface, or null; never released by callers.
KXMIDDLEWARE_API IKApplication *abiGetCoreApplication();
// Renders one slide object into `image` at 96 / `scale` pixels per inch; a null image
// means the slide was not rendered, and GetErrorInfo then tells why.
KXMIDDLEWARE_API long abiExportSlide2Image(IDispatch *slide, QImage *image, float scale, bool flag);
