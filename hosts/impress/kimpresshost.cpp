// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kimpresshost.h"

#include "kimpressconfiguration.h"
#include "kimpressdeck.h"
#include "kimpressdeckmessage.h"
#include "kimpressfacade.h"
#include "kimpresslanguage.h"
#include "kmainthreadcall.h"
#include "kpluginwindows.h"
#include "kimpresstext.h"
#include "kquitveto.h"
#include "kunostring.h"

#include <khostapplication.h>
#include <khostapplicationfacade.h>
#include <khostdocument.h>
#include <khostsettings.h>
#include <kpluginlibrary.h>
#include <kqttranslation.h>
#include <kxmiddlewarehost.h>

#include <com/sun/star/awt/MessageBoxButtons.hpp>
#include <com/sun/star/awt/SystemDependentXWindow.hpp>
#include <com/sun/star/awt/Toolkit.hpp>
#include <com/sun/star/awt/XMessageBox.hpp>
#include <com/sun/star/awt/XSystemDependentWindowPeer.hpp>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/lang/SystemDependent.hpp>
#include <com/sun/star/util/PathSubstitution.hpp>
#include <com/sun/star/util/XCloseBroadcaster.hpp>
#include <rtl/process.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QThread>
#include <QUrl>
#include <QWidget>

#include <dlfcn.h>

#include <algorithm>
#include <utility>

using rtl::OUString;

using css::uno::Reference;
using css::uno::UNO_QUERY;

namespace {

Q_LOGGING_CATEGORY(lcImpress, "vantile.impress")

constexpr char TestLocateFileVariable[] = "VANTILE_TEST_LOCATE_FILE";
const QString FileMenuSource = QStringLiteral("orp_fileMenu");
const QString FeaturedAppsSource = QStringLiteral("orp_featuredApps");

// Empty when the configuration gives no string under this name.
QString productVersion(const Reference<css::uno::XComponentContext> &context)
{
    OUString version;
    KImpressConfiguration::value(context, "/org.openoffice.Setup/Product", "ooSetupVersionAboutBox") >>= version;
    return toQString(version);
}

// Where the signed-in user is kept: in the LibreOffice user profile.
QString accountFile(const Reference<css::uno::XComponentContext> &context)
{
    const Reference<css::util::XStringSubstitution> paths = css::util::PathSubstitution::create(context);
    const QUrl profile(toQString(paths->substituteVariables("$(user)", true)));
    // A profile URL that is no local file gives an empty path rather than one made from a remote
    // address.
    return profile.isLocalFile() ? QDir(profile.toLocalFile()).filePath(QStringLiteral("vantile/account.ini")) : QString();
}

// The Qt window of the frame's document, over which the dialog opens.
QWidget *mainWindowOf(const Reference<css::frame::XFrame> &frame)
{
    // QWidget::find() knows only the widgets of this process, so a frame drawn by another toolkit
    // or process falls through to the active window, which may be null. window() climbs from the
    // widget found to its top-level window.
    if (const qint64 window = KImpressHost::frameXWindow(frame)) {
        if (QWidget *widget = QWidget::find(WId(window)))
            return widget->window();
    }
    return QApplication::activeWindow();
}

// The frame's own document comes first; the desktop's current component stands in when there is no
// frame, no controller or no model. That component need not be a document model, so the result can
// be null and callers check it.
Reference<css::frame::XModel> modelOf(const Reference<css::uno::XComponentContext> &context,
                                      const Reference<css::frame::XFrame> &frame)
{
    const Reference<css::frame::XController> controller = frame.is() ? frame->getController() : nullptr;
    if (controller.is() && controller->getModel().is())
        return controller->getModel();
    return Reference<css::frame::XModel>(css::frame::Desktop::create(context)->getCurrentComponent(), UNO_QUERY);
}

} // namespace

KImpressHost &KImpressHost::instance()
{
    // Never destroyed: LibreOffice ends UNO and Qt before static objects go.
    static KImpressHost *host = new KImpressHost;
    return *host;
}

KImpressHost::KImpressHost() = default;

KImpressHost::~KImpressHost() = default;

bool KImpressHost::runsInProcess()
{
    // The cast also fails for a plain QCoreApplication or QGuiApplication, neither of which can
    // carry widgets, and for no application object at all.
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

// The component library or the companion program this code is linked into lies there,
// beside the plug-in library and the host's libraries.
QString KImpressHost::extensionFolder()
{
    Dl_info info;
    // Looking up the address of this very function finds the file that holds this code, whichever
    // process has loaded it. Callers get an empty string when the lookup fails.
    if (!dladdr(reinterpret_cast<void *>(&KImpressHost::extensionFolder), &info) || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
}

qint64 KImpressHost::frameXWindow(const Reference<css::frame::XFrame> &frame)
{
    // A null frame or a window without this interface both end as a null peer, and so as 0.
    const Reference<css::awt::XSystemDependentWindowPeer> peer(frame.is() ? frame->getContainerWindow() : nullptr,
                                                               UNO_QUERY);
    if (!peer.is())
        return 0;
    // LibreOffice gives the handle only to a caller of its own process.
    css::uno::Sequence<sal_Int8> processId(16);
    rtl_getGlobalProcessId(reinterpret_cast<sal_uInt8 *>(processId.getArray()));
    css::awt::SystemDependentXWindow window;
    // The extraction fails when the answer holds no X window, and the caller then gets 0.
    if (peer->getWindowHandle(processId, css::lang::SystemDependent::SYSTEM_XWINDOW) >>= window)
        return qint64(window.WindowHandle);
    return 0;
}

void KImpressHost::post(Command command, const QString &argument, const Reference<css::uno::XComponentContext> &context,
                        const Reference<css::frame::XFrame> &frame)
{
    // The closure holds its own copies of the argument and the UNO references, so they stay valid
    // until the main thread gets to it. The host pointer stays valid too, as instance() never
    // deletes the host.
    KMainThreadCall::post(context, [this, command, argument, context, frame] { run(command, argument, context, frame); });
}

bool KImpressHost::offersTestCommands()
{
    return !qEnvironmentVariableIsEmpty(TestLocateFileVariable);
}

// Before setUp() has made m_pWindows nothing can be located. The file is then still written, but
// empty, which a test can tell from a found control: one at 10, 20 sized 30 by 40 gives "10 20 30
// 40".
void KImpressHost::writeLocation(const QString &objectName) const
{
    const QRect where = m_pWindows ? m_pWindows->locate(objectName) : QRect();
    // QSaveFile puts the new content in place only at commit(), so a test polling the file does
    // not read half a line.
    QSaveFile file(qEnvironmentVariable(TestLocateFileVariable));
    if (!file.open(QIODevice::WriteOnly))
        return;
    if (where.isValid())
        file.write(QStringLiteral("%1 %2 %3 %4\n").arg(where.x()).arg(where.y()).arg(where.width()).arg(where.height()).toLatin1());
    file.commit();
}

// With only the live document held the answer is false; with the live document and one more it is
// true. While m_pLiveDocument is null, any presentation held counts as one being built.
bool KImpressHost::isBuilding() const
{
    const QVector<std::shared_ptr<KHostDocument>> &presentations = KHostApplication::instance().presentations();
    return std::any_of(presentations.cbegin(), presentations.cend(),
                       [this](const std::shared_ptr<KHostDocument> &presentation) { return presentation != m_pLiveDocument; });
}

bool KImpressHost::isDialogOpen() const
{
    // The windows are Qt objects of the main thread, so another thread must not ask them. It gets
    // the atomic copy that setWindowOpen() keeps, which is only as recent as the last call there.
    if (QThread::currentThread() != qApp->thread())
        return m_bWindowOpen;
    return m_pWindows && m_pWindows->isAnyOpen();
}

bool KImpressHost::exports(Command command)
{
    return command == ExportFromFileMenu || command == ExportFromToolbar;
}

// Neither a failed read nor an exception reaches the caller: both end as an empty message, which
// makes takeDocument() read from the model instead.
QByteArray KImpressHost::presentationMessage(const Reference<css::uno::XComponentContext> &context,
                                             const Reference<css::frame::XFrame> &frame)
{
    try {
        const Reference<css::frame::XModel> model = modelOf(context, frame);
        KImpressDeck::Contents contents;
        QString error;
        // The companion reads it again, and says why it cannot, where this cannot.
        if (model.is() && KImpressDeck::readContents(model, &contents, &error))
            return KImpressDeckMessage::encode(contents);
    } catch (const css::uno::Exception &exception) {
        qCWarning(lcImpress).noquote() << "The presentation cannot be read here:" << toQString(exception.Message);
    }
    return QByteArray();
}

void KImpressHost::runInCompanion(Command command, const QString &argument,
                                  const Reference<css::uno::XComponentContext> &context,
                                  const Reference<css::frame::XFrame> &frame, qint64 frameWindow,
                                  const QByteArray &presentation)
{
    // Set ahead of run(), which reads it to decide on the main window and on refusing the frame's
    // input.
    m_bCompanion = true;
    // setUp() comes first in the condition because it creates m_pWindows. The owner has to be
    // known before run() opens a window, and it is left alone while a dialog is open, so that a
    // second command does not move that dialog to another frame. run() calls setUp() again, which
    // returns at once after a success.
    if (setUp(context, frame) && command != LocateForTest && !isDialogOpen())
        m_pWindows->setOwner(WId(frameWindow));
    run(command, argument, context, frame, presentation);
}

void KImpressHost::setDocumentLoader(const Reference<css::frame::XComponentLoader> &loader)
{
    m_xLoader = loader;
}

void KImpressHost::setWindowsTold(std::function<void(bool open)> tell)
{
    // Has to be set before the first setUp(), which looks at it to decide whether this process
    // installs its own quit veto.
    m_tellWindows = std::move(tell);
}

void KImpressHost::setWindowOpen(bool open)
{
    // Stored before the call out, so that anyone asking from another thread in the meantime
    // already gets the new state.
    m_bWindowOpen = open;
    if (m_tellWindows)
        m_tellWindows(open);
}

void KImpressHost::releaseFrame()
{
    // The member is emptied before the UNO calls, so a second call finds nothing to do, and a call
    // that throws is not repeated on a frame that may be gone. Calling this with no frame held is
    // harmless.
    const Reference<css::frame::XFrame> frame = std::exchange(m_xRefusingFrame, nullptr);
    try {
        const Reference<css::awt::XWindow> container = frame.is() ? frame->getContainerWindow() : nullptr;
        if (container.is())
            container->setEnable(true);
    } catch (const css::uno::Exception &exception) {
        qCWarning(lcImpress).noquote() << "The frame cannot take input again:" << toQString(exception.Message);
    }
}

void KImpressHost::run(Command command, const QString &argument, const Reference<css::uno::XComponentContext> &context,
                       const Reference<css::frame::XFrame> &frame, const QByteArray &presentation)
{
    // Answered ahead of setUp(), so that asking for a location neither loads the plug-in nor
    // touches the frame's input.
    if (command == LocateForTest) {
        writeLocation(argument);
        return;
    }
    try {
        if (!setUp(context, frame))
            return;
        // In the companion the plug-in's windows have no Qt window of Impress to open over.
        KxMiddlewareHost::setActiveMainWindow(m_bCompanion ? nullptr : mainWindowOf(frame));
        // Skipped while a dialog is open: the frame recorded by the earlier command must stay in
        // m_xRefusingFrame, or it would not get its input back when the windows close.
        if (m_bCompanion && !isDialogOpen()) {
            const Reference<css::awt::XWindow> container = frame.is() ? frame->getContainerWindow() : nullptr;
            if (container.is()) {
                container->setEnable(false);
                // Recorded only after the window took the call, so releaseFrame() has nothing to
                // undo when setEnable() throws.
                m_xRefusingFrame = frame;
            }
        }
        if (command == SignIn) {
            m_pWindows->watch([this] { m_pFacade->account()->login(0, QString(), QString()); });
            // A login that leaves no window open has no later closing to wait for, so the frame
            // gets its input back right here. Otherwise the allClosed handler from setUp() does
            // it.
            setWindowOpen(m_pWindows->isAnyOpen());
            if (!m_bWindowOpen)
                releaseFrame();
            return;
        }
        const Reference<css::frame::XModel> model = modelOf(context, frame);
        QString error;
        // Read now, as the dialog shows it; nothing can change it under the window-modal dialog.
        // Its slides are drawn when the dialog asks for them, after it is shown.
        if (!model.is() || !takeDocument(model, &error, presentation)) {
            qCWarning(lcImpress).noquote() << "No presentation to export:" << (model.is() ? error : QStringLiteral("no document"));
            // The dialog opens as over a host without a presentation, and says so, rather
            // than over the one an earlier command took.
            dropLiveDocument();
        }
        // The veto listens on both the document and its frame, since either can be closed by
        // itself. In the companion m_xVeto is null and the loop adds nothing.
        for (const Reference<css::util::XCloseBroadcaster> &closer :
             {Reference<css::util::XCloseBroadcaster>(model, UNO_QUERY),
              Reference<css::util::XCloseBroadcaster>(frame, UNO_QUERY)}) {
            if (!closer.is() || !m_xVeto.is())
                continue;
            // Removing first keeps a single registration per object, however often the same
            // document is exported.
            closer->removeCloseListener(m_xVeto.get());
            closer->addCloseListener(m_xVeto.get());
        }
        // SignIn and LocateForTest have returned above, so the other branch is the toolbar's
        // command.
        m_pWindows->watch([this, command] {
            if (command == ExportFromFileMenu)
                m_pLibrary->trigger({{QStringLiteral("source"), FileMenuSource}});
            else
                m_pLibrary->acceptHostMessage(FeaturedAppsSource);
        });
        // As after a sign-in: when the plug-in opened nothing, the frame must not be left refusing
        // input.
        setWindowOpen(m_pWindows->isAnyOpen());
        if (!m_bWindowOpen)
            releaseFrame();
    } catch (const css::uno::Exception &exception) {
        qCWarning(lcImpress).noquote() << "The command failed:" << toQString(exception.Message);
        // A frame refused for a dialog that never opened would refuse input for good.
        if (!isDialogOpen())
            releaseFrame();
    }
}

bool KImpressHost::loadHostOptions(const Reference<css::uno::XComponentContext> &context, QString *error)
{
    // The host options, as the reference host reads them; environment variables override them.
    const bool loaded = KHostSettings::loadFile(KHostSettings::userFilePath(), error);
    KImpressLanguage::adopt(KImpressLanguage::officeLanguage(context));
    return loaded;
}

// Runs its steps once per process, but m_bSetUp is set only at the very end, so a command that
// failed here tries everything again the next time. The settings come before the library, which is
// not loaded when they are refused.
bool KImpressHost::setUp(const Reference<css::uno::XComponentContext> &context,
                         const Reference<css::frame::XFrame> &frame)
{
    if (m_bSetUp)
        return true;
    QString settingsError;
    if (!loadHostOptions(context, &settingsError)) {
        tellUser(context, frame, settingsError);
        return false;
    }
    // LibreOffice's Qt interface loads none of Qt's own translations.
    m_pQtTranslation = std::make_unique<KQtTranslation>();
    const QString folder = extensionFolder();
    m_pLibrary = std::make_unique<KPluginLibrary>();
    if (!m_pLibrary->load(QDir(folder).filePath(QStringLiteral("libvantile.so")))) {
        tellUser(context, frame, m_pLibrary->errorString());
        return false;
    }
    // takeDocument() and openInImpress() work with this context, so it is kept before the open
    // handler below can be called.
    m_xContext = context;
    // The host's PNG writer, which takes over the pictures its renderer encoded ahead, and only
    // those: LibreOffice's own PNG files written through Qt stay Qt's.
    QCoreApplication::addLibraryPath(QDir(folder).filePath(QStringLiteral("plugins")));
    m_pFacade = std::make_unique<KImpressFacade>(productVersion(context), accountFile(context));
    // The facade is handed over as a bare pointer while m_pFacade keeps ownership, so it must not
    // be replaced or reset while the host libraries may still use it.
    KVexliteHost::setApplicationFacade(m_pFacade.get());
    KxMiddlewareHost::setDocumentOpenHandler(
        [this](const QString &path, QString *errorMessage) { return openInImpress(path, errorMessage); });
    m_pWindows = std::make_unique<KPluginWindows>();
    // Reached when the last plug-in window closes. The flag is cleared before the frame takes
    // input again, so a close the user asks for right afterwards is not refused on account of a
    // dialog already gone.
    QObject::connect(m_pWindows.get(), &KPluginWindows::allClosed, m_pWindows.get(), [this] {
        setWindowOpen(false);
        releaseFrame();
    });
    // From the companion LibreOffice refuses to quit or close itself, as it is told.
    if (!m_tellWindows) {
        // The veto asks isDialogOpen() each time rather than holding a state, so one listener
        // serves for every later dialog. run() adds the same object to documents and frames.
        m_xVeto = new KQuitVeto([this] { return isDialogOpen(); });
        css::frame::Desktop::create(context)->addTerminateListener(m_xVeto.get());
    }
    m_bSetUp = true;
    return true;
}

// The new document replaces the old one only once it has been read. On failure the result is null
// and the earlier live document stays: run() then drops it, while openInImpress() leaves it in
// place.
std::shared_ptr<KHostDocument> KImpressHost::takeDocument(const Reference<css::frame::XModel> &model,
                                                          QString *errorMessage, const QByteArray &presentation)
{
    // Passed on as a function, not as a value, so that whoever asks later learns the state of that
    // moment.
    const auto building = [this] { return isBuilding(); };
    KImpressDeck::Contents contents;
    // Three cases: a message that decodes is used as it is, an empty one means reading the model
    // without a word, and one that does not decode is logged and the model read after all.
    const bool handedOver = !presentation.isEmpty() && KImpressDeckMessage::decode(presentation, &contents);
    if (!presentation.isEmpty() && !handedOver)
        qCWarning(lcImpress) << "The presentation handed over cannot be read; reading it from the document";
    std::shared_ptr<KHostDocument> document;
    try {
        document = handedOver ? KImpressDeck::documentOf(m_xContext, model, contents, building)
                              : KImpressDeck::read(m_xContext, model, errorMessage, building);
    } catch (const css::uno::Exception &exception) {
        // A document closed under the read, or a pipe to it broken: no presentation to take,
        // which the dialog says, rather than a command that ends with nothing shown.
        *errorMessage = toQString(exception.Message);
    }
    if (!document)
        return nullptr;
    // The old presentation leaves the host before the new one enters. Left behind, it would no
    // longer be m_pLiveDocument, and isBuilding() would report a picture deck for as long as it
    // stayed.
    dropLiveDocument();
    KHostApplication::instance().addPresentation(document, true);
    m_pLiveDocument = document;
    return document;
}

void KImpressHost::dropLiveDocument()
{
    // Closing needs the pointer, so the reset follows it. With no live document this does nothing.
    if (m_pLiveDocument)
        KHostApplication::instance().closePresentation(m_pLiveDocument);
    m_pLiveDocument.reset();
}

// The opened file becomes the live document in place of the exported one. Failures come back as
// null with a message, and UNO exceptions are turned into one here, so none of them passes into
// the host library that calls this handler.
std::shared_ptr<KHostDocument> KImpressHost::openInImpress(const QString &path, QString *errorMessage)
{
    try {
        const Reference<css::frame::XComponentLoader> loader =
            m_xLoader.is() ? m_xLoader : Reference<css::frame::XComponentLoader>(css::frame::Desktop::create(m_xContext), UNO_QUERY);
        const Reference<css::frame::XModel> model(
            loader->loadComponentFromURL(toOUString(QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded())),
                                         "_default", 0, css::uno::Sequence<css::beans::PropertyValue>()),
            UNO_QUERY);
        if (model.is())
            return takeDocument(model, errorMessage);
        *errorMessage = KImpressText::translate("KImpressHost", "Impress cannot open %1").arg(QDir::toNativeSeparators(path));
    } catch (const css::uno::Exception &exception) {
        *errorMessage = KImpressText::translate("KImpressHost", "Impress cannot open %1: %2")
                            .arg(QDir::toNativeSeparators(path), toQString(exception.Message));
    }
    return nullptr;
}

void KImpressHost::tellUser(const Reference<css::uno::XComponentContext> &context,
                            const Reference<css::frame::XFrame> &frame, const QString &text)
{
    const Reference<css::awt::XToolkit2> toolkit = css::awt::Toolkit::create(context);
    const Reference<css::awt::XWindowPeer> parent(frame.is() ? frame->getContainerWindow() : nullptr, UNO_QUERY);
    const Reference<css::awt::XMessageBox> box = toolkit->createMessageBox(
        parent, css::awt::MessageBoxType_WARNINGBOX, css::awt::MessageBoxButtons::BUTTONS_OK,
        toOUString(KImpressText::translate("KImpressHost", "Export to picture presentation")), toOUString(text));
    // execute() returns only when the user has closed the box, so setUp() reports its failure
    // after the message has been read.
    if (box.is())
        box->execute();
}
