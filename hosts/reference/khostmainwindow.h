// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

#include <memory>

class KHostDocument;
class KPluginLibrary;
class KSlideThumbnailView;
class QLabel;
class QProgressBar;

// The reference host's main window: the active presentation's slides, the plug-in's two
// ways in (the File menu and the featured-apps button) and the account. It is the
// active main window the middleware hands to the plug-in.
class KHostMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit KHostMainWindow(const KPluginLibrary &plugin, QWidget *parent = nullptr);
    ~KHostMainWindow() override;

    // Opens a deck and makes it the active presentation; false, with a reason, if it cannot.
    bool openDeck(const QString &path, QString *errorMessage);
    void closeDeck();
    // The plug-in's entry points, as the File menu and the toolbar call them.
    void exportFromFileMenu();
    void openFeaturedApps();

    KSlideThumbnailView *thumbnails() const { return m_pThumbnails; }

private:
    void buildMenus();
    // Large enough for the plug-in's dialog at the scale factor, centred on the screen.
    void placeOnScreen();
    void showPresentation(const std::shared_ptr<KHostDocument> &active);
    void onOpenTriggered();
    void onSignInTriggered();
    void onAboutTriggered();
    void updateAccountMenu();
    void showStatus(const QString &text, int done, int total);

    const KPluginLibrary &m_plugin;
    std::shared_ptr<KHostDocument> m_pShown;
    KSlideThumbnailView *m_pThumbnails = nullptr;
    QLabel *m_pDeckLabel = nullptr;
    QLabel *m_pPluginNotice = nullptr;
    QLabel *m_pStatusLabel = nullptr;
    QProgressBar *m_pProgress = nullptr;
    QMenu *m_pAccountMenu = nullptr;
    QAction *m_pCloseAction = nullptr;
    QAction *m_pExportAction = nullptr;
    QAction *m_pFeaturedAction = nullptr;
};
