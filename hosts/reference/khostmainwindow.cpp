// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "khostmainwindow.h"

#include "khostoptions.h"
#include "khostwindowgeometry.h"
#include "kslidethumbnailview.h"

#include <kaccount.h>
#include <kcoreapplication.h>
#include <khostaccount.h>
#include <khostapplication.h>
#include <khostdocument.h>
#include <khostsettings.h>
#include <klitestyle.h>
#include <kpdfsliderenderer.h>
#include <kpluginlibrary.h>
#include <kxmiddlewarehost.h>

#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// What the featured-apps button tells the plug-in; it does not name the File menu.
const QString FeaturedAppsSource = QStringLiteral("orp_featuredApps");

} // namespace

// Shows the active presentation and passes the user's commands on to KHostApplication and the
// plug-in. Opening or closing a deck does not touch the view directly: the presentations observer
// compares the active presentation with m_pShown and calls showPresentation() when they differ,
// and the thumbnail view's signals then drive the status bar. The order here matters: the menus
// and the tool bar are built before placeOnScreen() measures them, and showPresentation() comes
// last because it uses the labels, the close action, the progress bar and the connected signals.
KHostMainWindow::KHostMainWindow(const KPluginLibrary &plugin, QWidget *parent)
    : QMainWindow(parent)
    , m_plugin(plugin)
{
    setObjectName(QStringLiteral("hostMainWindow"));

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    m_pPluginNotice = new QLabel(central);
    m_pPluginNotice->setObjectName(QStringLiteral("pluginNotice"));
    m_pPluginNotice->setWordWrap(true);
    m_pPluginNotice->setStyleSheet(QStringLiteral("color: #B00020"));
    m_pPluginNotice->setText(plugin.errorString());
    m_pPluginNotice->setVisible(!plugin.isLoaded());
    m_pDeckLabel = new QLabel(central);
    m_pDeckLabel->setObjectName(QStringLiteral("deckLabel"));
    m_pThumbnails = new KSlideThumbnailView(central);
    layout->addWidget(m_pPluginNotice);
    layout->addWidget(m_pDeckLabel);
    layout->addWidget(m_pThumbnails, 1);
    setCentralWidget(central);

    m_pStatusLabel = new QLabel(this);
    m_pProgress = new QProgressBar(this);
    m_pProgress->setMaximumWidth(200);
    m_pProgress->hide();
    statusBar()->addWidget(m_pStatusLabel, 1);
    statusBar()->addPermanentWidget(m_pProgress);

    buildMenus();
    placeOnScreen();

    connect(m_pThumbnails, &KSlideThumbnailView::converting, this, [this] {
        showStatus(tr("Converting %1 with LibreOffice…").arg(m_pShown->name()), 0, 0);
    });
    connect(m_pThumbnails, &KSlideThumbnailView::progress, this, [this](int drawn, int total) {
        showStatus(tr("Drawing the slides: %1 of %2").arg(drawn).arg(total), drawn, total);
    });
    connect(m_pThumbnails, &KSlideThumbnailView::upToDate, this, [this] {
        showStatus(tr("%1: ready").arg(m_pShown->name()), -1, -1);
    });
    connect(m_pThumbnails, &KSlideThumbnailView::failed, this, [this](const QString &reason) {
        showStatus(tr("The slides cannot be drawn: %1").arg(reason), -1, -1);
    });

    KHostApplication &host = KHostApplication::instance();
    // The observer is also called for presentations without a window, as the builder makes them.
    host.setPresentationsObserver([this, &host] {
        // Calls that leave the active presentation as it is are ignored, so that the thumbnails
        // are not set up again for the same deck.
        if (host.activePresentation() != m_pShown)
            showPresentation(host.activePresentation());
    });
    KxMiddlewareHost::setActiveMainWindow(this);
    showPresentation(host.activePresentation());
}

KHostMainWindow::~KHostMainWindow()
{
    // The observer holds `this`, and the application object it is registered with is reached
    // through a global instance: without this it could call into a destroyed window.
    KHostApplication::instance().setPresentationsObserver(nullptr);
}

void KHostMainWindow::placeOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // The fixed size stands in when there is no primary screen to ask.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    // Needs the tool bar that buildMenus() adds, since the result of findChild() is used
    // unchecked. A second tool bar would make it unclear which one is measured.
    const int menusHeight = menuBar()->sizeHint().height() + findChild<QToolBar *>()->sizeHint().height();
    // Placed by the program, so that the dialog centred over it is not pushed into a
    // corner of the screen where a window manager put a window too small for it.
    setGeometry(hostWindowGeometry(available, KLiteStyle::dpiScale(), menusHeight));
}

void KHostMainWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Open…"), this, &KHostMainWindow::onOpenTriggered, QKeySequence::Open);
    m_pCloseAction = file->addAction(tr("&Close"), this, &KHostMainWindow::closeDeck, QKeySequence::Close);
    file->addSeparator();
    m_pExportAction = file->addAction(tr("E&xport to picture presentation"), this,
                                      &KHostMainWindow::exportFromFileMenu, QKeySequence(tr("Ctrl+Shift+E")));
    file->addSeparator();
    file->addAction(tr("&Quit"), this, &QWidget::close, QKeySequence::Quit);

    m_pAccountMenu = menuBar()->addMenu(tr("&Account"));
    // Filled again each time it opens, because the user can change without this menu, as when a
    // script signs in.
    connect(m_pAccountMenu, &QMenu::aboutToShow, this, &KHostMainWindow::updateAccountMenu);
    updateAccountMenu();

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("&About vantile-host"), this, &KHostMainWindow::onAboutTriggered);

    QToolBar *toolBar = addToolBar(tr("Featured apps"));
    toolBar->setObjectName(QStringLiteral("featuredApps"));
    m_pFeaturedAction = toolBar->addAction(tr("Picture presentation"), this, &KHostMainWindow::openFeaturedApps);
    m_pFeaturedAction->setToolTip(tr("Featured apps: turn the presentation into pictures"));
    // Decided once, from the state of the plug-in as the window is built: load the library before
    // making the window, or both ways in stay disabled.
    m_pExportAction->setEnabled(m_plugin.isLoaded());
    m_pFeaturedAction->setEnabled(m_plugin.isLoaded());
}

// Reads the user from the settings rather than keeping a copy. The name is trimmed, so one made of
// blanks counts as signed out. The disabled first entry serves as a label.
void KHostMainWindow::updateAccountMenu()
{
    m_pAccountMenu->clear();
    const QString user = KHostSettings::value(KHostSettings::SignedInUser).toString().trimmed();
    if (user.isEmpty()) {
        m_pAccountMenu->addAction(tr("Signed out"))->setEnabled(false);
        m_pAccountMenu->addAction(tr("&Sign in…"), this, &KHostMainWindow::onSignInTriggered);
    } else {
        m_pAccountMenu->addAction(tr("Signed in as %1").arg(user))->setEnabled(false);
        m_pAccountMenu->addAction(tr("Sign &out"), this, [] { KHostAccount::signOut(); });
    }
}

void KHostMainWindow::onSignInTriggered()
{
    // With an application object of another class there is no account to ask, and the action does
    // nothing.
    auto *application = qobject_cast<KCoreApplication *>(QCoreApplication::instance());
    if (application)
        application->account()->login(winId(), QString(), tr("User name to sign in with:"));
}

bool KHostMainWindow::openDeck(const QString &path, QString *errorMessage)
{
    // LibreOffice starts while the deck is read, and is ready for every later one.
    KPdfSlideRenderer::startConverterInBackground();
    // Only success is reported from here; the window follows through the observer.
    return KHostApplication::instance().openPresentation(path, errorMessage) != nullptr;
}

void KHostMainWindow::onOpenTriggered()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open presentation"), QString(),
                                                      tr("Presentations (*.pptx)"));
    QString error;
    // An empty path means that the file dialog was cancelled, which is no error and shows no
    // warning.
    if (!path.isEmpty() && !openDeck(path, &error))
        QMessageBox::warning(this, tr("Open presentation"), error);
}

void KHostMainWindow::closeDeck()
{
    KHostApplication &host = KHostApplication::instance();
    // The local pointer shares ownership, so the document stays alive until closePresentation()
    // has returned. Without an active presentation nothing happens.
    if (const std::shared_ptr<KHostDocument> active = host.activePresentation())
        host.closePresentation(active);
}

void KHostMainWindow::exportFromFileMenu()
{
    // The source tells the plug-in which way in was used; the tool bar button goes through the
    // other entry point with a source of its own.
    m_plugin.trigger({{QStringLiteral("source"), QStringLiteral("orp_fileMenu")}});
}

void KHostMainWindow::openFeaturedApps()
{
    m_plugin.acceptHostMessage(FeaturedAppsSource);
}

void KHostMainWindow::showPresentation(const std::shared_ptr<KHostDocument> &active)
{
    // Set before the thumbnails get the document, because the handlers of their signals take the
    // name from m_pShown.
    m_pShown = active;
    m_pCloseAction->setEnabled(bool(active));
    if (!active) {
        setWindowTitle(QStringLiteral("vantile-host"));
        m_pDeckLabel->setText(tr("No presentation is open. Open one with File > Open…"));
        // Only the empty window sets its status here; with a deck, the thumbnails' signals do it.
        showStatus(QString(), -1, -1);
    } else {
        setWindowTitle(tr("%1 - vantile-host").arg(active->name()));
        // Escaped because the label's text is HTML: "A&B" becomes "A&amp;B". The window title is
        // plain text and takes the name as it is.
        const QString name = active->name().toHtmlEscaped();
        const int slides = active->slideCount();
        m_pDeckLabel->setText(slides == 1 ? tr("<b>%1</b> · 1 slide").arg(name)
                                          : tr("<b>%1</b> · %2 slides").arg(name).arg(slides));
    }
    m_pThumbnails->setDocument(active);
}

// A negative done hides the bar. Converting passes 0 and 0, and a range from 0 to 0 makes Qt show
// a busy indicator without a percentage; drawing slide 3 of 12 passes 3 and 12 and fills a
// quarter.
void KHostMainWindow::showStatus(const QString &text, int done, int total)
{
    m_pStatusLabel->setText(text);
    m_pProgress->setVisible(done >= 0);
    if (done >= 0) {
        m_pProgress->setRange(0, total);
        m_pProgress->setValue(done);
    }
}

void KHostMainWindow::onAboutTriggered()
{
    // The text is put together at each opening, so it shows the settings as they are then.
    QMessageBox::about(this, tr("About vantile-host"), hostOptionsText(m_plugin));
}
