// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kxmiddleware.h"

#include "kdocumentopener_p.h"
#include "kerrorinfo_p.h"
#include "kxmiddlewarehost.h"

#include <khostapplication.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QPointer>
#include <QWidget>

const IID IID_IKDocumentOpener = {0x44720442, 0x94BF, 0x4940, {0x92, 0x6D, 0x4F, 0x38, 0xFE, 0xCF, 0x2A, 0x47}};

namespace {

QPointer<QWidget> g_activeMainWindow;
bool g_documentOpenerOffered = true;

// The host's application interface: one per process, living as long as the process.
class KCoreApplicationInterface : public IKApplication
{
public:
    HRESULT QueryInterface(REFIID riid, void **object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (riid == IID_IUnknown)
            *object = static_cast<IUnknown *>(this);
        else if (riid == IID_IKDocumentOpener && g_documentOpenerOffered)
            *object = static_cast<IKDocumentOpener *>(new KDocumentOpener);
        return *object ? S_OK : E_NOINTERFACE;
    }
    // Never deleted, so counting would mean nothing.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }

    IUnknown *automationObject(int kind) override
    {
        if (kind != 0)
            return nullptr;
        if (!m_pApplication)
            m_pApplication = KHostApplication::instance().createApplicationObject();
        return m_pApplication;
    }

private:
    IDispatch *m_pApplication = nullptr;
};

// How long a waiting slide waits for its renderer between two rounds of events. It
// takes the slide the moment it is ready, rather than at the next look.
constexpr int ReadyWaitMs = 15;

// A slide may have to wait for its deck's conversion. Meanwhile the host keeps handling
// events, so that its windows are drawn and a cancel click arrives.
void waitUntilReady(IDispatch *slide)
{
    KHostApplication &host = KHostApplication::instance();
    if (host.isSlideReady(slide) || !QCoreApplication::instance())
        return;
    while (!host.isSlideReady(slide, ReadyWaitMs))
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace

void KxMiddlewareHost::setActiveMainWindow(QWidget *window)
{
    g_activeMainWindow = window;
}

void KxMiddlewareHost::setDocumentOpenerOffered(bool offered)
{
    g_documentOpenerOffered = offered;
}

void KxMiddlewareHost::setDocumentOpenHandler(KDocumentOpenHandler handler)
{
    KDocumentOpener::handler() = std::move(handler);
}

QWidget *abiGetActiveKxMainWindow()
{
    return g_activeMainWindow.data();
}

IKApplication *abiGetCoreApplication()
{
    static KCoreApplicationInterface application;
    return &application;
}

long abiExportSlide2Image(IDispatch *slide, QImage *image, float scale, bool)
{
    waitUntilReady(slide);
    QString reason;
    const HRESULT result = KHostApplication::instance().renderSlide(slide, scale, image, &reason);
    if (FAILED(result))
        KErrorInfo::raise(reason);
    return result;
}
