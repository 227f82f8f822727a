// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

#include <memory>

class KExportLoadingTips;
class KPlacementKeeper;
class KLocalizedResources;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QCheckBox;
class QStackedWidget;
class QStringList;
class QVBoxLayout;
class QWindow;

// The next dialog starts in the deck's folder again, not in the one last chosen, and
// without the cloud backup.
void forgetChosenExportFolder();

// The plug-in's export dialog: a frameless, window-modal window over the host's main
// window with a title bar and a stack of three pages (0 home, 1 success, 2 failure).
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
    void onSelectDirClicked();
    // A folder typed or pasted into the field is checked as a chosen one is.
    void onDirEdited();
    void onOpenBtnClicked();
    void onFailBackClicked();
    void onLocalDirClicked();
    void onCloudDirClicked();
    void onCancelExport();
    void onCloseClicked();
    void onUploadFailed(const QString &filePath, const QString &reason);

private slots:
    // The sign-in that Start asked for ended.
    void onLoginFinished(bool signedIn);

private:
    friend class KExportCallGuard;

    void initUI();
    // Fills the home page container at index 0.
    void initHomePage(QWidget *page, QVBoxLayout *layout);
    // The box with the advantages and the first slides.
    QWidget *initHomePreview(QWidget *parent);
    void initSuccessPage();
    void initFailPage();
    void showSuccessPage();
    // The failure page with m_strFailReason, resized to what it needs.
    void showFailPage();
    // The line under the file name that says what the picture deck could not keep.
    void showLosses(const QStringList &losses);
    // Makes the page's primary button the one Enter presses, and gives it the focus.
    void focusPageDefault(int page);
    // Takes the keys back from the host's window while the dialog is open.
    void keepTheKeys(QWindow *focused);
    // Resizes for another page without moving the dialog's centre.
    void resizeAroundCentre(const QSize &size);
    // Where the cloud disk shows the backed-up file.
    QString cloudLocationText() const;
    // Everything of a press of Start after the start event and the sign-in check.
    void startExport();
    // True when the output was written; otherwise m_strFailReason says why, unless
    // the user cancelled.
    bool doExport();
    // The home page's line under the options; hidden when empty.
    void setHomeNotice(const QString &text);
    // Flags a folder that cannot take the export before the user presses Start.
    void checkChosenFolder();
    // The size of the dialog showing page `index`: the page's least size, or more where
    // its texts need it, up to the screen.
    QSize sizeForPage(int index, const QSize &leastSize) const;
    // Puts a directory into the field, its beginning in view.
    void setExportDirectory(const QString &directory);

    void beginExportCall();
    void endExportCall();

    // The translator and the language's resource file, installed while the dialog lives.
    std::unique_ptr<KLocalizedResources> m_pTranslator;
    QLineEdit *m_pDirEdit = nullptr;
    QStackedWidget *m_pStackedWidget = nullptr;
    QCheckBox *m_pCloudRadio = nullptr;
    QPushButton *m_pStartButton = nullptr;
    KExportLoadingTips *m_pLoadingTips = nullptr;
    KPlacementKeeper *m_pPlacementKeeper = nullptr;
    QLabel *m_pFileNameLabel = nullptr;
    QPushButton *m_pLocalPathBtn = nullptr;
    QPushButton *m_pCloudPathBtn = nullptr;
    QLabel *m_pCloudTitleLabel = nullptr;
    QLabel *m_pFailReasonLabel = nullptr;
    QLabel *m_pLossLabel = nullptr;
    QLabel *m_pHomeNoticeLabel = nullptr;
    QPoint m_dragOffset;
    // Where the title-bar press was, to tell a drag from a click.
    QPoint m_dragStart;
    QString m_strOutputPath;
    QString m_strFileName;
    QString m_strCloudDir;
    QString m_strFailReason;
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
