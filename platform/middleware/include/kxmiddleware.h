// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <oleautomation.h>

class QImage;
class QWidget;

// The host application's own interface.
struct IKApplication : IUnknown
{
    // The application's automation object for `kind` 0. The reference stays the host's:
    // callers query it for the interface they need and release only that.
    virtual IUnknown *automationObject(int kind) = 0;

protected:
    ~IKApplication() = default;
};

#ifdef _WIN32
#define KXMIDDLEWARE_API __declspec(dllimport)
#else
#define KXMIDDLEWARE_API __attribute__((visibility("default")))
#endif

// The host's active main window, or null.
KXMIDDLEWARE_API QWidget *abiGetActiveKxMainWindow();
// The host application's interface, or null; never released by callers.
KXMIDDLEWARE_API IKApplication *abiGetCoreApplication();
// Renders one slide object into `image` at 96 / `scale` pixels per inch; a null image
// means the slide was not rendered.
KXMIDDLEWARE_API long abiExportSlide2Image(IDispatch *slide, QImage *image, float scale, bool flag);
