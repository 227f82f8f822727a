// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kcompanionlink.h"

#include "kcompanionwindows.h"
#include "kvantilecommand.h"

#include <kimpresshost.h>
#include <kimpresstext.h>
#include <kmainthreadcall.h>
#include <kmainthreadloader.h>
#include <kquitveto.h>
#include <kunostring.h>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/bridge/XBridge.hpp>
#include <com/sun/star/connection/Acceptor.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/util/XCloseBroadcaster.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <osl/file.hxx>
#include <osl/process.h>
#include <rtl/uuid.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>
#include <thread>

using rtl::OUString;

using css::uno::Reference;
using css::uno::UNO_QUERY;

namespace {

// Starts the companion program, joins it over a private pipe with a UNO bridge and passes commands
// to it. dispatch() sees that a companion is started, then hand() packs the command and sends it,
// queues it while the companion is starting, or tells the user. Two threads follow each companion:
// one connects and sends the queue, the other waits for the process to end. Losses go to lose(),
// which sets the state back to Stopped, so that the next command starts a new companion. m_mutex
// guards the state, the queue and the list of frames.
Q_LOGGING_CATEGORY(lcCompanionLink, "vantile.impress.companion")

const QString CompanionProgram = QStringLiteral("vantile-impress-companion");

css::beans::PropertyValue argument(const char *name, const css::uno::Any &value)
{
    css::beans::PropertyValue property;
    property.Name = OUString::createFromAscii(name);
    property.Value = value;
    return property;
}

// A pipe name no other process guesses: LibreOffice's pipes are the user's own.
OUString privatePipeName()
{
    sal_uInt8 uuid[16];
    rtl_createUuid(uuid, nullptr, false);
    QString name = QStringLiteral("vantile-impress-");
    // Two digits for each byte, padded with zero: 10 becomes 0a, so the sixteen bytes add exactly
    // 32 characters to the prefix.
    for (const sal_uInt8 byte : uuid)
        name += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
    return toOUString(name);
}

// The folder of LibreOffice's own program, whose UNO runtime the companion loads.
QString officeProgramFolder()
{
    OUString url;
    OUString path;
    if (osl_getExecutableFile(&url.pData) != osl_Process_E_None
        || osl::FileBase::getSystemPathFromFileURL(url, path) != osl::FileBase::E_None)
        return QString();
    return QFileInfo(toQString(path)).absolutePath();
}

QString companionUnavailable(const QString &reason)
{
    return KImpressText::translate("KCompanionLink", "The picture presentation dialog cannot open: %1").arg(reason);
}

} // namespace

KCompanionLink &KCompanionLink::instance()
{
    // Never destroyed, as the host: LibreOffice ends UNO before static objects go.
    static KCompanionLink *link = [] {
        auto *made = new KCompanionLink;
        // A reference of its own: bridges count references to this object too, and releasing
        // theirs must not bring the count to zero and delete it.
        made->acquire();
        return made;
    }();
    return *link;
}

void KCompanionLink::start(const Reference<css::uno::XComponentContext> &context)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_state != Stopped)
        return;
    m_xContext = context;
    // Made once and kept across restarts, so the desktop holds one terminate listener however
    // often the companion is started.
    if (!m_xVeto.is()) {
        m_xVeto = new KQuitVeto([this] { return m_bWindowsOpen.load(); });
        css::frame::Desktop::create(context)->addTerminateListener(m_xVeto.get());
    }
    // The extension's own messages, in this process, in LibreOffice's language too; the
    // companion reports a refused settings file.
    KImpressHost::loadHostOptions(context, nullptr);
    const QString program = QDir(KImpressHost::extensionFolder()).filePath(CompanionProgram);
    // An extension unpacked into a user's profile loses the permission to run its programs.
    if (!QFileInfo(program).isExecutable())
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    const OUString pipe = privatePipeName();
    OUString programUrl;
    osl::FileBase::getFileURLFromSystemPath(toOUString(program), programUrl);
    // In the order the companion reads them. argumentData only borrows these strings, so they must
    // live until the process is started.
    OUString arguments[] = {pipe, toOUString(officeProgramFolder())};
    rtl_uString *argumentData[] = {arguments[0].pData, arguments[1].pData};
    try {
        m_xAcceptor = css::connection::Acceptor::create(context);
    } catch (const css::uno::Exception &exception) {
        qCWarning(lcCompanionLink).noquote() << "No UNO acceptor:" << toQString(exception.Message);
        return;
    }
    oslProcess process = nullptr;
    const oslProcessError started = osl_executeProcess(programUrl.pData, argumentData, 2, osl_Process_NORMAL, nullptr,
                                                       nullptr, nullptr, 0, &process);
    if (started != osl_Process_E_None) {
        qCWarning(lcCompanionLink).noquote() << "Cannot start" << program << "error" << int(started);
        m_xAcceptor.clear();
        return;
    }
    m_state = Starting;
    // Numbers each companion. If companion 1 ends and 2 is started, a late lose(1) finds
    // m_generation at 2 and returns, leaving 2 alone.
    const int generation = ++m_generation;
    const Reference<css::connection::XAcceptor> acceptor = m_xAcceptor;
    // Both threads outlive this call and may use this object because it is never destroyed. A loss
    // they report waits on m_mutex until start() returns.
    std::thread([this, generation, acceptor, pipe] { connect(generation, acceptor, "pipe,name=" + pipe); }).detach();
    std::thread([this, generation, process] { watchProcess(generation, process); }).detach();
}

void KCompanionLink::connect(int generation, const Reference<css::connection::XAcceptor> &acceptor,
                             const OUString &description)
{
    try {
        // Blocks until the companion connects, or until lose() calls stopAccepting(), after which
        // no connection comes back.
        const Reference<css::connection::XConnection> connection = acceptor->accept(description);
        if (!connection.is())
            return; // stopped: the companion ended before it connected
        // One companion per pipe: closed now, the pipe leaves no file behind in /tmp.
        acceptor->stopAccepting();
        // This object is the instance provider, so what the companion asks for by name is answered
        // by getInstance().
        const Reference<css::bridge::XBridge> bridge =
            css::bridge::BridgeFactory::create(m_xContext)->createBridge("", "urp", connection, this);
        Reference<css::lang::XComponent>(bridge, UNO_QUERY)->addEventListener(this);
        const Reference<css::frame::XDispatch> companion(bridge->getInstance("vantile.Companion"), UNO_QUERY);
        if (!companion.is()) {
            lose(generation, KImpressText::translate("KCompanionLink", "the companion program answers no commands"));
            return;
        }
        // Held until the queue is sent: hand() waits for it meanwhile, so a new command cannot
        // overtake those queued before it.
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_generation != generation || m_state != Starting) {
            // The companion ended while connecting, and its loss is told already: a link
            // marked running here would swallow every later command.
            lock.unlock();
            Reference<css::lang::XComponent>(bridge, UNO_QUERY)->dispose();
            return;
        }
        m_xCompanion = companion;
        m_xBridge = bridge;
        m_state = Running;
        for (const Pending &pending : m_pending)
            companion->dispatch(pending.url, pending.arguments);
        m_pending.clear();
    } catch (const css::uno::Exception &exception) {
        // The lock is released as the exception leaves the try block, which lose() needs because
        // it takes m_mutex itself.
        lose(generation, toQString(exception.Message));
    }
}

void KCompanionLink::watchProcess(int generation, void *process)
{
    osl_joinProcess(static_cast<oslProcess>(process));
    oslProcessInfo info;
    // The structure's size has to be set before the call, and the handle must stay valid until the
    // exit code is read.
    info.Size = sizeof(info);
    const bool known = osl_getProcessInfo(static_cast<oslProcess>(process), osl_Process_EXITCODE, &info) == osl_Process_E_None;
    osl_freeProcessHandle(static_cast<oslProcess>(process));
    lose(generation, known ? KImpressText::translate("KCompanionLink", "the companion program ended with status %1").arg(info.Code)
               : KImpressText::translate("KCompanionLink", "the companion program ended"));
}

void KCompanionLink::dispatch(const Reference<css::uno::XComponentContext> &context,
                              const Reference<css::frame::XFrame> &frame, const css::util::URL &url,
                              const OUString &name)
{
    start(context);
    const int command = vantileCommandOf(url);
    // Only exporting commands need the presentation; the others go on at once with an empty one.
    if (command < 0 || !KImpressHost::exports(KImpressHost::Command(command))) {
        hand(context, frame, url, name, QByteArray());
        return;
    }
    // Read in this process, the presentation reaches the companion in one message: read by
    // the companion call by call over the pipe, it took seconds on a long deck. On the main
    // thread, as the host in this process reads it: a command may come from a UNO bridge.
    KMainThreadCall::post(context, [this, context, frame, url, name] {
        hand(context, frame, url, name, KImpressHost::presentationMessage(context, frame));
    });
}

void KCompanionLink::hand(const Reference<css::uno::XComponentContext> &context,
                          const Reference<css::frame::XFrame> &frame, const css::util::URL &url, const OUString &name,
                          const QByteArray &presentation)
{
    // The names are those KCompanionDispatch::dispatch() looks for; an argument under another name
    // would be ignored there.
    const css::beans::PropertyValue values[] = {
        argument("Name", css::uno::Any(name)),
        argument("Frame", css::uno::Any(frame)),
        argument("FrameWindow", css::uno::Any(sal_Int64(KImpressHost::frameXWindow(frame)))),
        argument("Presentation",
                 css::uno::Any(css::uno::Sequence<sal_Int8>(reinterpret_cast<const sal_Int8 *>(presentation.constData()),
                                                             presentation.size()))),
    };
    const css::uno::Sequence<css::beans::PropertyValue> arguments(values, 4);
    std::unique_lock<std::mutex> lock(m_mutex);
    // Once each: every menu or toolbar click comes here for the life of LibreOffice.
    const auto known = [&frame](const css::uno::WeakReference<css::frame::XFrame> &weak) {
        // Weak, so the list keeps no closed frame alive. A frame that is gone yields null, which
        // cannot match because frame is checked first.
        return Reference<css::frame::XFrame>(weak) == frame;
    };
    if (frame.is() && std::none_of(m_frames.begin(), m_frames.end(), known))
        m_frames.emplace_back(frame);
    guard(frame);
    if (m_state == Stopped) {
        lock.unlock();
        KImpressHost::tellUser(context, frame, companionUnavailable(KImpressText::translate("KCompanionLink", "its companion program does not start")));
        return;
    }
    // connect() sends these once the bridge stands; if the companion ends first, lose() tells the
    // user instead.
    if (m_state == Starting) {
        m_pending.push_back({url, arguments, frame});
        return;
    }
    try {
        // The companion's end only queues the command for its GUI thread, so the lock is not held
        // while a dialog is open.
        m_xCompanion->dispatch(url, arguments);
    } catch (const css::uno::RuntimeException &exception) {
        // Gone meanwhile: the loss is told once the bridge or the process says so.
        m_pending.push_back({url, arguments, frame});
        qCWarning(lcCompanionLink).noquote() << "The companion program is gone:" << toQString(exception.Message);
    }
}

// Answers the names the companion's main() asks for as it sets itself up. Another name gets null,
// which the UNO_QUERY_THROW there would turn into a failed start.
Reference<css::uno::XInterface> KCompanionLink::getInstance(const OUString &name)
{
    if (name == "ComponentContext")
        return m_xContext;
    if (name == "vantile.Loader")
        return static_cast<cppu::OWeakObject *>(new KMainThreadLoader(m_xContext));
    // The flag is atomic because it is written here on the caller's thread while the quit veto
    // reads it without m_mutex.
    if (name == "vantile.Windows")
        return static_cast<cppu::OWeakObject *>(new KCompanionWindows([this](bool open) { m_bWindowsOpen = open; }));
    return nullptr;
}

void KCompanionLink::disposing(const css::lang::EventObject &source)
{
    int generation = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A bridge to a companion that ended before: its loss is told already.
        if (source.Source != m_xBridge)
            return;
        // Copied out so that lose() runs after the lock is released, as it takes the same mutex.
        generation = m_generation;
    }
    lose(generation, KImpressText::translate("KCompanionLink", "the connection to the companion program broke"));
}

// The broken bridge, the ended process and a failed connect() can all report the same loss: the
// first does the work and the rest return early. The state is moved into locals under the lock,
// and the calls into UNO follow without it.
void KCompanionLink::lose(int generation, const QString &reason)
{
    std::vector<Pending> pending;
    std::vector<css::uno::WeakReference<css::frame::XFrame>> frames;
    Reference<css::connection::XAcceptor> acceptor;
    Reference<css::uno::XComponentContext> context;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_generation != generation || m_state == Stopped)
            return;
        m_state = Stopped;
        // A companion that ended can no longer report its windows closed, and the veto would go on
        // refusing to quit.
        m_bWindowsOpen = false;
        m_xCompanion.clear();
        m_xBridge.clear();
        acceptor = std::exchange(m_xAcceptor, nullptr);
        pending.swap(m_pending);
        frames.swap(m_frames);
        context = m_xContext;
    }
    qCWarning(lcCompanionLink).noquote() << "Lost the companion program:" << reason;
    try {
        // Ends an accept() still waiting in connect() when the companion ended before it
        // connected.
        if (acceptor.is())
            acceptor->stopAccepting();
        // What the companion refused must not stay refused without it.
        for (const css::uno::WeakReference<css::frame::XFrame> &weak : frames) {
            const Reference<css::frame::XFrame> frame(weak);
            const Reference<css::awt::XWindow> container = frame.is() ? frame->getContainerWindow() : nullptr;
            if (container.is())
                container->setEnable(true);
        }
    } catch (const css::uno::Exception &exception) {
        qCWarning(lcCompanionLink).noquote() << "After losing the companion program:" << toQString(exception.Message);
    }
    if (pending.empty())
        return;
    // One message however many commands were waiting: with three queued, the user is told once, at
    // the frame of the last.
    const Reference<css::frame::XFrame> frame = pending.back().frame;
    const QString text = companionUnavailable(reason);
    // lose() can run on the threads of connect(), watchProcess() or the bridge, so the message is
    // posted to the main thread.
    KMainThreadCall::post(context, [context, frame, text] { KImpressHost::tellUser(context, frame, text); });
}

void KCompanionLink::guard(const Reference<css::frame::XFrame> &frame)
{
    const Reference<css::frame::XController> controller = frame.is() ? frame->getController() : nullptr;
    // The document's model and the frame can each be closed, so each gets the veto. Without a
    // controller only the frame does, and without a frame neither.
    for (const Reference<css::util::XCloseBroadcaster> &closer :
         {Reference<css::util::XCloseBroadcaster>(controller.is() ? controller->getModel() : nullptr, UNO_QUERY),
          Reference<css::util::XCloseBroadcaster>(frame, UNO_QUERY)}) {
        if (!closer.is())
            continue;
        // Removed first because a listener added twice is kept twice: guard() runs for every
        // command, and this leaves one registration per object.
        closer->removeCloseListener(m_xVeto.get());
        closer->addCloseListener(m_xVeto.get());
    }
}
