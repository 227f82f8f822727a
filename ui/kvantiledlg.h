// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

#include <memory>

class KExportLoadingTips;
class KFailPage;
class KHomePage;
class KPlacementKeeper;
class KLocalizedResources;
class KSuccessPage;
class QMouseEvent;
class QStackedWidget;
class QWindow;

// The plug-in's export dialog: a frameless, window-modal window over the host's main
// window with a title bar and a stack of three pages (0 home, 1 success, 2 failure).
// It switches the pages, sizes itself to each, and runs the export that the home page
// asks for; the pages show what it hands them and signal what the user asked.
// It deletes itself when it is closed; a close that arrives while an export is running
// waits for the export to return (KExportCallGuard).
class KVantileDlg : public QDialog
{
    Q_OBJECT
public:
    explicit KVantileDlg(QWidget *parent = nullptr);
    ~KVantileDlg() override;

    // Every way of closing the dialog ends here, so this is where a close is held back
    // while an export is on the call stack.
    void done(int result) override;

protected:
    // Tells the placement keeper where the dialog opens.
    void showEvent(QShowEvent *e) override;

public slots:
    void onMouseMove(QMouseEvent *e);
    void onMousePress(QMouseEvent *e);
    void onMouseRelease(QMouseEvent *e);
    void onExportClicked();
    void onOpenBtnClicked();
    void onFailBackClicked();
    void onLocalDirClicked();
    void onCloudDirClicked();
    void onCancelExport();
    void onCloseClicked();
    void onUploadFailed(const QString &filePath, const QString &reason);
    void onUploadStored(const QString &filePath, const QString &location);

private slots:
    // The sign-in that Start asked for ended.
    void onLoginFinished(bool signedIn);

private:
    friend class KExportCallGuard;

    void initUI();
    // The result pages' buttons to the dialog's slots.
    void connectResultPages();
    void showSuccessPage();
    // The failure page with m_strFailReason, resized to what it needs.
    void showFailPage();
    // Makes the page's primary button the one Enter presses, and gives it the focus.
    void focusPageDefault(int page);
    // Takes the keys back from the host's window while the dialog is open, for itself or
    // for the modal window over it.
    void keepTheKeys(QWindow *focused);
    // Resizes for another page without moving the dialog's centre.
    void resizeAroundCentre(const QSize &size);
    // The dialog grown to what the success page's lines need, while it is shown.
    void fitSuccessPage();
    // Everything of a press of Start after the start event and the sign-in check.
    void startExport();
    // True when the output was written; otherwise m_strFailReason says why, unless
    // the user cancelled.
    bool doExport();
    // The size of the dialog showing page `index`: the page's least size, or more where
    // its texts need it, up to the screen.
    QSize sizeForPage(int index, const QSize &leastSize) const;

    void beginExportCall();
    void endExportCall();

    // The translator and the language's resource file, installed while the dialog lives.
    std::unique_ptr<KLocalizedResources> m_pTranslator;
    QStackedWidget *m_pStackedWidget = nullptr;
    KHomePage *m_pHomePage = nullptr;
    KSuccessPage *m_pSuccessPage = nullptr;
    KFailPage *m_pFailPage = nullptr;
    KExportLoadingTips *m_pLoadingTips = nullptr;
    KPlacementKeeper *m_pPlacementKeeper = nullptr;
    QPoint m_dragOffset;
    // Where the title-bar press was, to tell a drag from a click.
    QPoint m_dragStart;
    QString m_strOutputPath;
    QString m_strFileName;
    QString m_strCloudDir;
    QString m_strFailReason;
    // The upload request of the last export; empty when none was sent.
    QString m_strBackupRequest;
    bool m_bCancel = false;
    bool m_bDragging = false;
    // The pointer has gone far enough from the press for the press to be a drag.
    bool m_bDragStarted = false;
    bool m_bExportAfterSignIn = false;
    double m_dExportStartMs = 0;
    double m_dOpenMs = 0;

    int m_nExportCalls = 0;
    bool m_bCloseDeferred = false;
    int m_nDeferredResult = 0;
};
