// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The extension's companion program, started by the extension inside an Impress whose
// interface is not Qt's: it shows the plug-in's windows with a QApplication of its own
// and reaches the presentation over a UNO pipe to that LibreOffice.
//
// vantile-impress-companion PIPE OFFICE_PROGRAM_FOLDER
#include "kcompaniondispatch.h"
#include "kcompanionwindows.h"

#include <kimpresshost.h>
#include <kunostring.h>

#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/bridge/XBridge.hpp>
#include <com/sun/star/connection/Connector.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/ref.hxx>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QThread>

#include <unistd.h>

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

Q_LOGGING_CATEGORY(lcCompanion, "vantile.impress.companion")

// How long the extension may take to open its end of the pipe after starting the companion.
constexpr int ConnectTimeoutMs = 20000;
constexpr int ConnectRetryMs = 20;

// The extension starts the companion before it listens on the pipe: there is no way to
// listen before accepting.
Reference<css::connection::XConnection> connectToOffice(const Reference<css::uno::XComponentContext> &local,
                                                        const rtl::OUString &pipe)
{
    const Reference<css::connection::XConnector> connector = css::connection::Connector::create(local);
    QElapsedTimer waited;
    waited.start();
    while (true) {
        try {
            return connector->connect("pipe,name=" + pipe);
        } catch (const css::connection::NoConnectException &) {
            if (waited.elapsed() > ConnectTimeoutMs)
                throw;
        }
        QThread::msleep(ConnectRetryMs);
    }
}

} // namespace

int main(int argc, char **argv)
{
    // LibreOffice starts this program with every descriptor it has open, its own pipes
    // included. Under its X11 interface the clipboard thread's wake-up pipe is one: as it
    // quits, LibreOffice fills that pipe until the thread ends and closes it, and a copy
    // kept open here leaves its main thread blocked on the full pipe for good, while this
    // program waits for LibreOffice to end.
    closefrom(STDERR_FILENO + 1);
    QApplication application(argc, argv);
    // It lives as long as LibreOffice, with or without a window.
    application.setQuitOnLastWindowClosed(false);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        qCWarning(lcCompanion) << "Usage: vantile-impress-companion PIPE OFFICE_PROGRAM_FOLDER";
        return 2;
    }
    // The UNO runtime and types of the LibreOffice that started it.
    qputenv("URE_BOOTSTRAP", "vnd.sun.star.pathname:" + QFile::encodeName(QDir(arguments[2]).filePath(QStringLiteral("fundamentalrc"))));
    Reference<css::lang::XComponent> bridge;
    try {
        const Reference<css::uno::XComponentContext> local = cppu::defaultBootstrap_InitialComponentContext();
        const Reference<css::connection::XConnection> connection = connectToOffice(local, toOUString(arguments[1]));
        const rtl::Reference<KCompanionDispatch> dispatch = new KCompanionDispatch(
            [] { QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection); });
        const Reference<css::bridge::XBridge> link =
            css::bridge::BridgeFactory::create(local)->createBridge("", "urp", connection, dispatch.get());
        bridge.set(link, UNO_QUERY_THROW);
        bridge->addEventListener(dispatch.get());
        dispatch->setOffice(Reference<css::uno::XComponentContext>(link->getInstance("ComponentContext"), UNO_QUERY_THROW));
        KImpressHost::instance().setDocumentLoader(
            Reference<css::frame::XComponentLoader>(link->getInstance("vantile.Loader"), UNO_QUERY_THROW));
        const Reference<css::frame::XDispatch> windows(link->getInstance("vantile.Windows"), UNO_QUERY_THROW);
        KImpressHost::instance().setWindowsTold([windows](bool open) {
            css::util::URL command;
            command.Complete = rtl::OUString::createFromAscii(open ? KCompanionWindows::OpenCommand
                                                                   : KCompanionWindows::ClosedCommand);
            try {
                windows->dispatch(command, css::uno::Sequence<css::beans::PropertyValue>());
            } catch (const css::uno::RuntimeException &) {
                // Gone with LibreOffice: nothing is left to refuse.
            }
        });
    } catch (const css::uno::Exception &exception) {
        qCWarning(lcCompanion).noquote() << "Cannot reach LibreOffice:" << toQString(exception.Message);
        return 1;
    }
    const int status = application.exec();
    try {
        bridge->dispose();
    } catch (const css::uno::Exception &) {
        // Gone with LibreOffice already.
    }
    return status;
}
