// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kcompaniondispatch.h"

#include "kvantilecommand.h"

#include <kimpresshost.h>
#include <kunostring.h>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <rtl/ref.hxx>

#include <QCoreApplication>
#include <QMetaObject>

using rtl::OUString;

// Takes commands that LibreOffice sends over the bridge and runs them in the companion. The bridge
// asks getInstance() for this object, then calls dispatch(), which turns the URL into a command,
// unpacks its arguments and queues the work for the GUI thread. setOffice() must come before that
// thread runs events, because a command that finds no office context is dropped. disposing()
// passes the end of the bridge on to onLost.
KCompanionDispatch::KCompanionDispatch(std::function<void()> onLost)
    : m_onLost(std::move(onLost))
{
}

void KCompanionDispatch::setOffice(const css::uno::Reference<css::uno::XComponentContext> &office)
{
    m_xOffice = office;
}

void KCompanionDispatch::dispatch(const css::util::URL &url,
                                  const css::uno::Sequence<css::beans::PropertyValue> &arguments)
{
    const int command = vantileCommandOf(url);
    if (command < 0)
        return;
    OUString name;
    css::uno::Reference<css::frame::XFrame> frame;
    sal_Int64 frameWindow = 0;
    css::uno::Sequence<sal_Int8> presentation;
    // An argument that is missing or holds another type leaves its default: an empty name, no
    // frame, window 0 or an empty presentation.
    for (const css::beans::PropertyValue &argument : arguments) {
        if (argument.Name == "Name")
            argument.Value >>= name;
        else if (argument.Name == "Frame")
            argument.Value >>= frame;
        else if (argument.Name == "FrameWindow")
            argument.Value >>= frameWindow;
        else if (argument.Name == "Presentation")
            argument.Value >>= presentation;
    }
    const QString text = toQString(name);
    const QByteArray message(reinterpret_cast<const char *>(presentation.getConstArray()), presentation.getLength());
    // Keeps this object alive until the queued call has run, even if the bridge lets go of it
    // first.
    const rtl::Reference<KCompanionDispatch> self(this);
    // Queued, so the caller in LibreOffice gets its answer at once and does not wait for a dialog
    // to close.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, command, text, frame, frameWindow, message] {
            // Taken on the GUI thread, which sets it before it runs any command: the first
            // command may arrive on the bridge's thread before then.
            if (self->m_xOffice.is())
                KImpressHost::instance().runInCompanion(KImpressHost::Command(command), text, self->m_xOffice, frame,
                                                        frameWindow, message);
        },
        Qt::QueuedConnection);
}

void KCompanionDispatch::addStatusListener(const css::uno::Reference<css::frame::XStatusListener> &,
                                           const css::util::URL &)
{
}

void KCompanionDispatch::removeStatusListener(const css::uno::Reference<css::frame::XStatusListener> &,
                                              const css::util::URL &)
{
}

css::uno::Reference<css::uno::XInterface> KCompanionDispatch::getInstance(const OUString &name)
{
    // The cast picks one of the three interfaces, since each brings an XInterface base of its own
    // and a plain conversion would be ambiguous.
    if (name == "vantile.Companion")
        return static_cast<css::frame::XDispatch *>(this);
    return nullptr;
}

void KCompanionDispatch::disposing(const css::lang::EventObject &)
{
    m_onLost();
}
