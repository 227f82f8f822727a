// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <rtl/ref.hxx>

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class KHostDocument;
class KImpressFacade;
class KPluginLibrary;
class KPluginWindows;
class KQtTranslation;
class KQuitVeto;

// The plug-in's host inside LibreOffice Impress, one per process. It answers the
// extension's commands on LibreOffice's main thread: it makes the frame's live document
// the host's active presentation, then calls the plug-in library's entry points as the
// reference host does, and keeps LibreOffice from quitting under the plug-in's dialog.
class KImpressHost
{
public:
    enum Command {
        ExportFromFileMenu, // the File menu's item: trigger, as from the file menu
        ExportFromToolbar,  // the toolbar's button: AcceptHostMessage
        SignIn,             // signs in or out
        // For tests that click the plug-in's controls on the screen: writes where the
        // control named by the argument lies to the file named by the environment
        // variable VANTILE_TEST_LOCATE_FILE; offered only while that is set.
        LocateForTest,
    };

    static KImpressHost &instance();
    // Whether this process has the QApplication the plug-in's windows need: LibreOffice
    // runs with a Qt interface. Elsewhere the extension's companion runs the host.
    static bool runsInProcess();
    // The folder of the extension's files, beside the code of this host.
    static QString extensionFolder();
    // The top-level X window of the frame, as the process LibreOffice runs in sees it; 0
    // where there is none (Wayland) or outside that process.
    static qint64 frameXWindow(const css::uno::Reference<css::frame::XFrame> &frame);
    // Reads the host options and takes LibreOffice's interface language, in the process
    // this runs in, before any text is shown there; false, with the reason, when the
    // settings file is refused.
    static bool loadHostOptions(const css::uno::Reference<css::uno::XComponentContext> &context, QString *error);
    // A message box over the frame, in LibreOffice's own interface.
    static void tellUser(const css::uno::Reference<css::uno::XComponentContext> &context,
                         const css::uno::Reference<css::frame::XFrame> &frame, const QString &text);

    // Queues the command for LibreOffice's main thread; callable from any thread.
    void post(Command command, const QString &argument, const css::uno::Reference<css::uno::XComponentContext> &context,
              const css::uno::Reference<css::frame::XFrame> &frame);
    // Whether the command exports the frame's presentation.
    static bool exports(Command command);
    // The presentation of the frame's document as read now, on this thread, in a message
    // for the companion; empty when there is none to read.
    static QByteArray presentationMessage(const css::uno::Reference<css::uno::XComponentContext> &context,
                                          const css::uno::Reference<css::frame::XFrame> &frame);
    // Runs the command now, in the companion: its windows are kept above frameWindow, the
    // frame's X window (0 for none), and the frame refuses input while one is open. The
    // presentation is taken from presentation, a presentationMessage(), where that is one,
    // and read over the pipe otherwise.
    void runInCompanion(Command command, const QString &argument,
                        const css::uno::Reference<css::uno::XComponentContext> &context,
                        const css::uno::Reference<css::frame::XFrame> &frame, qint64 frameWindow,
                        const QByteArray &presentation);
    // Where "View document" opens the result, in place of LibreOffice's desktop: from the
    // companion, a loader that loads on LibreOffice's main thread.
    void setDocumentLoader(const css::uno::Reference<css::frame::XComponentLoader> &loader);
    // In the companion: LibreOffice is told whether a plug-in window is open, and refuses
    // to quit or close the document itself, without asking this process.
    void setWindowsTold(std::function<void(bool open)> tell);
    static bool offersTestCommands();
    // Whether a dialog of the plug-in is open.
    bool isDialogOpen() const;

private:
    KImpressHost();
    ~KImpressHost();

    // presentation as runInCompanion() takes it.
    void run(Command command, const QString &argument, const css::uno::Reference<css::uno::XComponentContext> &context,
             const css::uno::Reference<css::frame::XFrame> &frame, const QByteArray &presentation = QByteArray());
    void writeLocation(const QString &objectName) const;
    // Loads the plug-in and tells the host libraries about LibreOffice, once; false,
    // with a message shown, when the plug-in cannot run.
    bool setUp(const css::uno::Reference<css::uno::XComponentContext> &context,
               const css::uno::Reference<css::frame::XFrame> &frame);
    // The model as the host's active presentation, in place of the one taken before; read
    // from it unless presentation holds it, as runInCompanion() takes it.
    std::shared_ptr<KHostDocument> takeDocument(const css::uno::Reference<css::frame::XModel> &model,
                                                QString *errorMessage, const QByteArray &presentation = QByteArray());
    void dropLiveDocument();
    // Whether the plug-in is building a picture deck: the host holds a presentation
    // besides the live one, which only the plug-in adds.
    bool isBuilding() const;
    std::shared_ptr<KHostDocument> openInImpress(const QString &path, QString *errorMessage);
    // Gives the input back to the frame that refused it under the plug-in's windows.
    void releaseFrame();
    void setWindowOpen(bool open);

    css::uno::Reference<css::uno::XComponentContext> m_xContext;
    std::unique_ptr<KPluginLibrary> m_pLibrary;
    std::unique_ptr<KImpressFacade> m_pFacade;
    std::unique_ptr<KPluginWindows> m_pWindows;
    std::unique_ptr<KQtTranslation> m_pQtTranslation;
    rtl::Reference<KQuitVeto> m_xVeto;
    css::uno::Reference<css::frame::XComponentLoader> m_xLoader;
    std::shared_ptr<KHostDocument> m_pLiveDocument;
    // In the companion: the frame refusing input, and whether a plug-in window is open, as
    // a thread of the UNO bridge asks it; and LibreOffice told of it.
    css::uno::Reference<css::frame::XFrame> m_xRefusingFrame;
    std::atomic<bool> m_bWindowOpen{false};
    std::function<void(bool open)> m_tellWindows;
    bool m_bCompanion = false;
    bool m_bSetUp = false;
};
