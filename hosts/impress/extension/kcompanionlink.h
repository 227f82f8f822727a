// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <com/sun/star/bridge/XInstanceProvider.hpp>
#include <com/sun/star/connection/XAcceptor.hpp>
#include <com/sun/star/frame/XDispatch.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/lang/XEventListener.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <com/sun/star/util/URL.hpp>
#include <cppuhelper/implbase2.hxx>
#include <cppuhelper/weakref.hxx>
#include <rtl/ref.hxx>

class KQuitVeto;

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>
#include <vector>

// Inside an Impress whose interface is not Qt's: the companion program that shows the
// plug-in's windows with a Qt of its own. Started once, ahead of the first command, it
// reaches LibreOffice over a private UNO pipe and is handed each command with its frame
// and the frame's X window; it ends with LibreOffice, or is started again after it ended.
class KCompanionLink : public cppu::WeakImplHelper2<css::bridge::XInstanceProvider, css::lang::XEventListener>
{
public:
    static KCompanionLink &instance();

    // Starts the companion unless it runs or is starting.
    void start(const css::uno::Reference<css::uno::XComponentContext> &context);
    // Hands the command to the companion, once it is connected; one that exports with the
    // frame's presentation, read on LibreOffice's main thread.
    void dispatch(const css::uno::Reference<css::uno::XComponentContext> &context,
                  const css::uno::Reference<css::frame::XFrame> &frame, const css::util::URL &url,
                  const rtl::OUString &name);

    // XInstanceProvider: what the companion asks LibreOffice for.
    css::uno::Reference<css::uno::XInterface> SAL_CALL getInstance(const rtl::OUString &name) override;
    // XEventListener: the pipe to the companion is gone.
    void SAL_CALL disposing(const css::lang::EventObject &source) override;

private:
    struct Pending {
        css::util::URL url;
        css::uno::Sequence<css::beans::PropertyValue> arguments;
        css::uno::Reference<css::frame::XFrame> frame;
    };
    enum State { Stopped, Starting, Running };

    KCompanionLink() = default;

    // Each takes the generation of the companion it is for: one that ended before must not
    // end the companion started after it.
    void connect(int generation, const css::uno::Reference<css::connection::XAcceptor> &acceptor,
                 const rtl::OUString &description);
    void watchProcess(int generation, void *process);
    // presentation: KImpressHost::presentationMessage(), or empty for a command without one.
    void hand(const css::uno::Reference<css::uno::XComponentContext> &context,
              const css::uno::Reference<css::frame::XFrame> &frame, const css::util::URL &url,
              const rtl::OUString &name, const QByteArray &presentation);
    // Gives back the input the companion took from frames, and tells of commands it will not run.
    void lose(int generation, const QString &reason);
    // LibreOffice refuses to quit, and the frame and its document to close, while the
    // companion says a window of it is open: asked in this process, the companion would
    // hold up a quit whenever it does not answer.
    void guard(const css::uno::Reference<css::frame::XFrame> &frame);

    std::mutex m_mutex;
    State m_state = Stopped;
    int m_generation = 0;
    css::uno::Reference<css::uno::XComponentContext> m_xContext;
    css::uno::Reference<css::connection::XAcceptor> m_xAcceptor;
    css::uno::Reference<css::frame::XDispatch> m_xCompanion;
    css::uno::Reference<css::uno::XInterface> m_xBridge;
    std::vector<Pending> m_pending;
    // The frames whose input the companion may have refused.
    std::vector<css::uno::WeakReference<css::frame::XFrame>> m_frames;
    rtl::Reference<KQuitVeto> m_xVeto;
    std::atomic<bool> m_bWindowsOpen{false};
};
