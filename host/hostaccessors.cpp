// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostaccessors.h"

#include "hosterrortext.h"

#include <kxmiddleware.h>
#include <shellfolder.h>

#include <QDir>
#include <QPainter>
#include <QPixmap>

// Reads the active presentation through the host's automation objects. The calls build on each
// other: the application object leads to ActivePresentation, that to Slides, and from there come
// the count and the single slides. Nothing is cached between calls, so two calls can see different
// presentations if the user switches in between. A missing object shows as a null driver, which
// the readers turn into 0, an empty text, list or a null image.
KDispatchDriver getApplicationDispatch()
{
    KComPtr<IDispatch> application;
    IKApplication *host = abiGetCoreApplication();
    // The host keeps the automation object; only the interface asked for is ours.
    IUnknown *automation = host ? host->automationObject(0) : nullptr;
    // QueryInterface hands over a counted reference, which the KComPtr releases; if it fails, the
    // driver returned below is null.
    if (automation)
        automation->QueryInterface(IID_IDispatch, reinterpret_cast<void **>(application.receive()));
    return KDispatchDriver(std::move(application));
}

HRESULT getActivePresentation(KDispatchDriver *out)
{
    *out = KDispatchDriver();
    // A driver of its own for the application can go at the end of this function, because the
    // presentation's driver holds a separate reference.
    KDispatchDriver application = getApplicationDispatch();
    if (application.isNull())
        return E_NOINTERFACE;
    return application.getDispatchProperty(QStringLiteral("ActivePresentation"), out);
}

HRESULT getActiveSlides(KDispatchDriver *out)
{
    *out = KDispatchDriver();
    KDispatchDriver presentation;
    const HRESULT hr = getActivePresentation(&presentation);
    if (presentation.isNull())
        return FAILED(hr) ? hr : E_NOINTERFACE;
    return presentation.getDispatchProperty(QStringLiteral("Slides"), out);
}

int getSlideCount()
{
    KDispatchDriver slides;
    // The result code can be ignored, since a failure leaves the driver null and that is tested
    // below.
    getActiveSlides(&slides);
    int count = 0;
    if (slides.isNull() || FAILED(slides.getIntProperty(QStringLiteral("Count"), &count)))
        return 0;
    return count;
}

QImage exportSlideImage(int index, QString *whyNotDrawn)
{
    KDispatchDriver slides;
    getActiveSlides(&slides);
    if (slides.isNull())
        return QImage();
    KScopedVariant number = KScopedVariant::integer(index);
    KScopedVariant slide;
    if (FAILED(slides.invokeMethod1(QStringLiteral("Item"), number.get(), slide.get()))
        || !slide.dispatch())
        return QImage();
    QImage image;
    // An error object left by an earlier call must not pass for this slide's.
    takeHostErrorText();
    abiExportSlide2Image(slide.dispatch(), &image, slideRenderingScale(), false);
    if (image.isNull() && whyNotDrawn)
        *whyNotDrawn = takeHostErrorText();
    return image;
}

QString getPresentationName()
{
    KDispatchDriver presentation;
    getActivePresentation(&presentation);
    QString name;
    if (presentation.isNull() || FAILED(presentation.getStringProperty(QStringLiteral("Name"), &name)))
        return QString();
    return name;
}

QStringList getPictureLosses()
{
    KDispatchDriver presentation;
    getActivePresentation(&presentation);
    QString losses;
    if (presentation.isNull() || FAILED(presentation.getStringProperty(QStringLiteral("PictureLosses"), &losses)))
        return QStringList();
    // Empty lines are dropped: "a\n\nb\n" gives the two entries "a" and "b".
    return losses.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString getPresentationDir()
{
    KDispatchDriver presentation;
    getActivePresentation(&presentation);
    if (presentation.isNull())
        return QString();
    QString path;
    presentation.getStringProperty(QStringLiteral("Path"), &path);
    // The path is empty for a presentation never saved, and also when the property could not be
    // read; both lead to the desktop.
    if (path.isEmpty()) {
        WCHAR desktop[MAX_PATH] = {};
        // The call needs a buffer of MAX_PATH characters, and the flag creates the folder if it is
        // missing.
        if (FAILED(SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY | CSIDL_FLAG_CREATE, nullptr,
                                    SHGFP_TYPE_CURRENT, desktop)))
            return QString();
        path = QString::fromUtf16(reinterpret_cast<const char16_t *>(desktop));
    }
    return QDir::toNativeSeparators(path);
}

QString stripExtension(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // Covers both no dot (-1) and a leading dot (0). "a.b.pptx" gives "a.b", while ".pptx" stays
    // whole.
    return dot <= 0 ? name : name.left(dot);
}

int getPhysicalDpiX()
{
    // A one-pixel pixmap serves as the paint device to ask; it needs a running QGuiApplication.
    QPixmap pixmap(1, 1);
    QPainter painter(&pixmap);
    return painter.device()->physicalDpiX();
}

float slideRenderingScale()
{
    // 192 dpi gives 0.5, 96 dpi gives 1. The test also prevents a division by zero.
    const int dpi = getPhysicalDpiX();
    // A device that reports no resolution is drawn at the reference 96 dpi.
    return dpi > 0 ? 96.0f / float(dpi) : 1.0f;
}
