// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kvantiledlg.h"

#include "kbackupendevent.h"
#include "kdialogparts.h"
#include "kdialogstyles.h"
#include "kexportcallguard.h"
#include "kexportfolder.h"
#include "kexportloadingtips.h"
#include "kfailpage.h"
#include "khomepage.h"
#include "kplacementkeeper.h"
#include "ksuccesspage.h"
#include "kvantiletitlewidget.h"

#include <buildimagepresentation.h>
#include <cloudhelper.h>
#include <elapsedsecondstext.h>
#include <fittotext.h>
#include <hostaccessors.h>
#include <kaccessiblemarks.h>
#include <kdpiscaling.h>
#include <kfocusring.h>
#include <klocalizedresources.h>
#include <opendocument.h>
#include <outputfilename.h>
#include <postusageevent.h>
#include <revealfile.h>
#include <usageevents.h>

#include <kliteshadowborder.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

using namespace KDialogParts;

namespace {

// Where `dialog` lies centred over the client area of the window `host`, kept on the
// host's screen as QDialog keeps it.
QPoint centredOver(const QWidget *host, const QSize &dialog)
{
    QRect placed(QPoint(), dialog);
    placed.moveCenter(host->geometry().center());
    if (const QScreen *screen = host->screen()) {
        const QRect room = screen->availableGeometry();
        placed.moveLeft(qMax(room.left(), qMin(placed.left(), room.right() + 1 - placed.width())));
        placed.moveTop(qMax(room.top(), qMin(placed.top(), room.bottom() + 1 - placed.height())));
    }
    return placed.topLeft();
}

// What the user reads when the builder saved nothing.
QString buildFailureText(const KBuildFailure &failure, const QString &folder)
{
    switch (failure.cause) {
    case KBuildFailure::SlideNotDrawn:
        // The host's reason is about the whole deck as often as about the slide (a
        // conversion that timed out), so it is given as the host says it.
        if (!failure.strHostReason.isEmpty())
            return KVantileDlg::tr("Slide %1 could not be drawn: %2. Try again.")
                .arg(failure.nSlide)
                .arg(asClauseEnd(failure.strHostReason));
        return KVantileDlg::tr("Slide %1 could not be drawn. Check the slide and try again.").arg(failure.nSlide);
    case KBuildFailure::PictureNotWritten:
        return KVantileDlg::tr("The picture of slide %1 could not be written in %2. Free some space or choose "
                               "another folder.")
            .arg(failure.nSlide)
            .arg(folder);
    case KBuildFailure::None:
    case KBuildFailure::HostRefused:
        break;
    }
    if (!failure.strHostReason.isEmpty())
        return KVantileDlg::tr("%1 Try again, or choose another folder.").arg(failure.strHostReason);
    return KVantileDlg::tr("The presentation could not be exported. Try again.");
}

} // namespace

KVantileDlg::KVantileDlg(QWidget *parent)
    : QDialog(parent)
    , m_pTranslator(std::make_unique<KLocalizedResources>())
{
    // Before the first window that screen readers are told something of.
    new KAccessibleMarks(this);
    m_pLoadingTips = new KExportLoadingTips(this);
    connect(m_pLoadingTips, &KExportLoadingTips::closeTips, this, &KVantileDlg::onCancelExport);
    setFocusPolicy(Qt::NoFocus);
    m_strCloudDir = tr("cloud/app/vantile");
    connect(CloudHelper::instance(), &CloudHelper::loginFinished, this, &KVantileDlg::onLoginFinished);

    QHash<QString, QString> params{{UsageKey::Type, UsageValue::ShowHomepage}};
    postUsageEvent(UsageEvent::Show, params, true);
    m_dOpenMs = nowMs();
    initUI();
}

// The translator goes first, before the base class destroys the pages.
KVantileDlg::~KVantileDlg() = default;

void KVantileDlg::initUI()
{
    new KLiteShadowBorder(this, this, false, 10);
    m_pPlacementKeeper = new KPlacementKeeper(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    // A dialog rather than a plain window, so the window manager keeps it above the host's
    // window (transient for it) instead of letting a click on the host bury it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(dpiScaledSize(640, 480));

    // Before the pages: the home page measures its texts in the dialog's style.
    setAutoFillBackground(true);
    setStyleSheet(KDialogStyles::dialog());
    m_pStackedWidget = new QStackedWidget(this);
    m_pStackedWidget->setStyleSheet(
        QStringLiteral("QStackedWidget{border-top: %1px solid #EEEEEE}").arg(dpiStyleNumber(1)));
    m_pHomePage = new KHomePage(m_pStackedWidget);
    connect(m_pHomePage, &KHomePage::exportClicked, this, &KVantileDlg::onExportClicked);
    m_pStackedWidget->insertWidget(0, m_pHomePage);
    m_pSuccessPage = new KSuccessPage(this);
    m_pStackedWidget->insertWidget(1, m_pSuccessPage);
    m_pFailPage = new KFailPage(this);
    m_pStackedWidget->insertWidget(2, m_pFailPage);
    connectResultPages();
    m_pStackedWidget->setCurrentIndex(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Each page sets the dialog's size; the home page's fixed preview must not keep the
    // smaller failure page from shrinking it.
    layout->setSizeConstraint(QLayout::SetNoConstraint);

    auto *titleBar = new KVantileTitleWidget(this);
    titleBar->setFixedHeight(dpiScaledInt(52));
    connect(titleBar, &KVantileTitleWidget::titleMousePress, this, &KVantileDlg::onMousePress);
    connect(titleBar, &KVantileTitleWidget::titleMouseMove, this, &KVantileDlg::onMouseMove);
    connect(titleBar, &KVantileTitleWidget::titleMouseRelease, this, &KVantileDlg::onMouseRelease);
    connect(titleBar, &KVantileTitleWidget::closeWindow, this, &KVantileDlg::onCloseClicked);
    // What a screen reader announces is what the title bar shows.
    setWindowTitle(titleBar->title());

    layout->addWidget(titleBar);
    layout->addWidget(m_pStackedWidget);

    new KFocusRing(this);
    connect(m_pStackedWidget, &QStackedWidget::currentChanged, this, &KVantileDlg::focusPageDefault);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &KVantileDlg::keepTheKeys);
    focusPageDefault(m_pStackedWidget->currentIndex());
    resize(sizeForPage(0, dpiScaledSize(640, 480)));
}

QSize KVantileDlg::sizeForPage(int index, const QSize &leastSize) const
{
    // Each page has its own size, so the stack's minimum (that of its largest page)
    // is not asked: only what the title bar and this page need.
    const auto *titleBar = findChild<KVantileTitleWidget *>();
    const QWidget *page = m_pStackedWidget->widget(index);
    QSize needed = page->minimumSizeHint();
    needed.setWidth(qMax(needed.width(), titleBar->minimumSizeHint().width()));
    // A line that wraps needs the height of its lines at the width the page gets.
    const int width = grownToContents(leastSize, needed).width();
    if (page->hasHeightForWidth())
        needed.setHeight(qMax(needed.height(), page->heightForWidth(width)));
    // The stack's frame is its top border.
    needed.rheight() += m_pStackedWidget->frameWidth() + titleBar->height();
    return grownToContents(leastSize, needed);
}

void KVantileDlg::focusPageDefault(int page)
{
    QWidget *shown = m_pStackedWidget->widget(page);
    for (auto *button : shown->findChildren<QPushButton *>()) {
        if (!button->property(PageDefaultProperty).toBool())
            continue;
        button->setDefault(true);
        button->setFocus();
        return;
    }
}

void KVantileDlg::keepTheKeys(QWindow *focused)
{
    // Some window managers hand the keys to the host's window, which the dialog blocks:
    // those of the overlay when it goes, and a click's on the host. They belong to the
    // window on top, which is the dialog unless a modal window opened over the dialog or
    // its host later (the host's sign-in box); taking them from that one for the dialog
    // would lose what the user types into it, and the two would pull the focus back and forth.
    if (!focused || !isVisible() || !parentWidget())
        return;
    const QWidget *host = parentWidget()->window();
    if (focused != host->windowHandle())
        return;
    QWidget *modal = QApplication::activeModalWidget();
    const QWidget *owner = modal && modal->parentWidget() ? modal->parentWidget()->window() : nullptr;
    if (modal && modal != this && (owner == this || owner == host))
        modal->activateWindow();
    else
        activateWindow();
}

void KVantileDlg::resizeAroundCentre(const QSize &size)
{
    QRect frame(QPoint(), size);
    frame.moveCenter(geometry().center());
    setGeometry(frame);
}

void KVantileDlg::onCloseClicked()
{
    QHash<QString, QString> params{{UsageKey::UserClick, UsageValue::Close},
                                   {UsageKey::Time, elapsedSecondsText(m_dOpenMs)}};
    postUsageEvent(UsageEvent::ClickButton, params, true);
    close();
}

void KVantileDlg::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    // QDialog has just centred the dialog over the host's window, less the frame it
    // guesses from the host's own; a frameless dialog has none, and would sit that much
    // higher, over the host's menus.
    if (parentWidget())
        move(centredOver(parentWidget()->window(), size()));
    m_pPlacementKeeper->setPlacement(pos());
}

void KVantileDlg::done(int result)
{
    if (m_nExportCalls == 0) {
        QDialog::done(result);
        return;
    }
    // The export calls back into this dialog when it returns; the close waits for that,
    // and asks the export to stop at its next slide.
    if (!m_bCloseDeferred && !m_bCancel)
        onCancelExport();
    m_bCloseDeferred = true;
    m_nDeferredResult = result;
}

void KVantileDlg::beginExportCall()
{
    ++m_nExportCalls;
}

void KVantileDlg::endExportCall()
{
    if (--m_nExportCalls > 0 || !m_bCloseDeferred)
        return;
    m_bCloseDeferred = false;
    done(m_nDeferredResult);
}

void KVantileDlg::onExportClicked()
{
    const bool backUp = m_pHomePage->isBackUpChosen();
    Params start{{UsageKey::Option, backUp ? UsageValue::UploadToCloud : UsageValue::WithoutUpload},
                 {UsageKey::SlideCount, QString::number(getSlideCount())}};
    postUsageEvent(UsageEvent::StartExport, start, true);
    CloudHelper *cloud = CloudHelper::instance();
    if (!cloud->isLogin()) {
        // The export goes on once the host tells that the user signed in.
        m_bExportAfterSignIn = true;
        m_pHomePage->setNotice(QString());
        cloud->login();
        return;
    }
    startExport();
}

void KVantileDlg::onLoginFinished(bool signedIn)
{
    if (!m_bExportAfterSignIn)
        return;
    m_bExportAfterSignIn = false;
    if (signedIn && CloudHelper::instance()->isLogin())
        startExport();
    else
        m_pHomePage->setNotice(tr("Sign in to export."));
}

void KVantileDlg::startExport()
{
    const KExportCallGuard exporting(this);
    m_dExportStartMs = nowMs();
    // Under the overlay, Start shows that it cannot be pressed again.
    m_pHomePage->setStartEnabled(false);
    m_pLoadingTips->setSlideCount(getSlideCount());
    m_pLoadingTips->show();
    const bool exported = doExport();
    m_pLoadingTips->hide();
    m_pHomePage->setStartEnabled(true);
    if (!exported && !m_bCancel)
        showFailPage();
    m_bCancel = false;
    // Start gave its focus away while it was disabled.
    focusPageDefault(m_pStackedWidget->currentIndex());
}

bool KVantileDlg::doExport()
{
    const QString directory = m_pHomePage->exportDirectory();
    const QDateTime now = QDateTime::currentDateTime();
    m_strFileName = imagePresentationFileName(getPresentationName(), now);
    m_strOutputPath = imagePresentationPath(directory, m_strFileName);
    // Before any slide is drawn; an empty folder would name the root of the drive, and
    // the slide pictures would land wherever the host happens to run.
    const KFolderProblem problem = checkExportFolder(directory, getSlideCount());
    if (problem != KFolderProblem::None) {
        m_strFailReason = folderProblemText(problem, directory);
        return false;
    }
    KBuildFailure failure;
    const bool exported = buildImagePresentation(
        directory, &m_strOutputPath,
        [this] { m_pLoadingTips->show(); }, [this] { return m_bCancel; },
        [this](int slide, int count) { m_pLoadingTips->showSlideProgress(slide, count); },
        &failure);
    if (!exported) {
        m_strFailReason = buildFailureText(failure, directory);
        return false;
    }
    // The builder takes the next free name when the first one is taken.
    m_strFileName = QFileInfo(m_strOutputPath).fileName();
    m_strBackupRequest.clear();
    if (m_pHomePage->isBackUpChosen()) {
        CloudHelper *cloud = CloudHelper::instance();
        connect(cloud, &CloudHelper::uploadFileFailed, this, &KVantileDlg::onUploadFailed, Qt::UniqueConnection);
        connect(cloud, &CloudHelper::uploadFileStored, this, &KVantileDlg::onUploadStored, Qt::UniqueConnection);
        m_strBackupRequest = cloud->uploadFilesToCloud(m_strOutputPath, m_strCloudDir);
    }
    showSuccessPage();
    return true;
}

void KVantileDlg::onCancelExport()
{
    m_bCancel = true;
    QHash<QString, QString> params{{UsageKey::Outcome, UsageValue::Cancel},
                                   {UsageKey::Time, elapsedSecondsText(m_dExportStartMs)}};
    postUsageEvent(UsageEvent::EndExport, params, false);
}

void KVantileDlg::onMouseMove(QMouseEvent *e)
{
    if (!m_bDragging || e->buttons() != Qt::LeftButton)
        return;
    if (!m_bDragStarted) {
        // A click is not a drag. Asked on the press itself, some window managers (openbox)
        // got the request after the release of a short press, stayed in move mode and let
        // the dialog follow the pointer until the next click.
        if ((e->globalPos() - m_dragStart).manhattanLength() < QApplication::startDragDistance())
            return;
        m_bDragStarted = true;
        // The window manager knows where the window really is (some tell Qt a stale place
        // for a frameless one), and Wayland moves windows only itself. It moves the window
        // by what the pointer moves from here on: moving the window first to make up the
        // way from the press would shift the place it starts from, so the dialog trails the
        // pointer by that way instead.
        if (windowHandle() && windowHandle()->startSystemMove()) {
            m_bDragging = false;
            return;
        }
    }
    move(e->globalPos() - m_dragOffset);
    m_dragOffset = e->globalPos() - pos();
}

void KVantileDlg::onMousePress(QMouseEvent *e)
{
    m_bDragging = true;
    m_bDragStarted = false;
    m_dragStart = e->globalPos();
    m_dragOffset = e->globalPos() - pos();
}

void KVantileDlg::onMouseRelease(QMouseEvent *)
{
    m_bDragging = false;
}

void KVantileDlg::connectResultPages()
{
    connect(m_pSuccessPage, &KSuccessPage::viewDocumentClicked, this, &KVantileDlg::onOpenBtnClicked);
    connect(m_pSuccessPage, &KSuccessPage::localLocationClicked, this, &KVantileDlg::onLocalDirClicked);
    connect(m_pSuccessPage, &KSuccessPage::cloudLocationClicked, this, &KVantileDlg::onCloudDirClicked);
    connect(m_pSuccessPage, &KSuccessPage::contentsResized, this, &KVantileDlg::fitSuccessPage);
    connect(m_pFailPage, &KFailPage::backClicked, this, &KVantileDlg::onFailBackClicked);
}

void KVantileDlg::fitSuccessPage()
{
    // Never smaller than the home page it follows.
    if (m_pStackedWidget->currentIndex() == 1)
        resizeAroundCentre(sizeForPage(1, size()));
}

void KVantileDlg::showSuccessPage()
{
    const bool backedUp = m_pHomePage->isBackUpChosen();
    m_pSuccessPage->showResult(m_strFileName, m_strOutputPath, backedUp, getPictureLosses());
    m_pStackedWidget->setCurrentIndex(1);
    fitSuccessPage();
    Params params{{UsageKey::Outcome, UsageValue::Success},
                  {UsageKey::Time, elapsedSecondsText(m_dExportStartMs)}};
    if (backedUp)
        KBackupEndEvent::postWhenAnswered(m_strOutputPath, m_strBackupRequest, params);
    else
        postUsageEvent(UsageEvent::EndExport, params, false);
    if (backedUp && m_strBackupRequest.isEmpty())
        onUploadFailed(m_strOutputPath, tr("no user is signed in"));
}

void KVantileDlg::onUploadFailed(const QString &filePath, const QString &reason)
{
    if (filePath == m_strOutputPath)
        m_pSuccessPage->showBackupFailed(reason);
}

void KVantileDlg::onUploadStored(const QString &filePath, const QString &location)
{
    if (filePath != m_strOutputPath)
        return;
    m_pSuccessPage->showCloudLocation(
        location.isEmpty() ? QDir::toNativeSeparators(m_strCloudDir + QLatin1Char('/') + m_strFileName) : location);
}

void KVantileDlg::onOpenBtnClicked()
{
    Params params{{UsageKey::UserClick, UsageValue::ClickWord}};
    postUsageEvent(UsageEvent::Success, params, false);
    // A host without the document-open interface leaves the success page shown.
    if (!openDocumentInHost(m_strOutputPath))
        return;
    close();
}

void KVantileDlg::onLocalDirClicked()
{
    Params params{{UsageKey::UserClick, UsageValue::ClickLocal}};
    postUsageEvent(UsageEvent::Success, params, false);
    const QPointer<KVantileDlg> dialog(this);
    const QString folder = QDir::toNativeSeparators(QFileInfo(m_strOutputPath).absolutePath());
    revealFile(m_strOutputPath, [dialog, folder](bool shown) {
        if (!dialog)
            return;
        if (shown)
            dialog->close();
        else
            dialog->m_pSuccessPage->showNotice(tr("No file manager could show the file. It is in %1").arg(folder));
    });
}

void KVantileDlg::onCloudDirClicked()
{
    Params params{{UsageKey::UserClick, UsageValue::ClickCloud}};
    postUsageEvent(UsageEvent::Success, params, false);
    CloudHelper *cloud = CloudHelper::instance();
    const QString request = cloud->openVirtualCloudDisk(m_strCloudDir);
    if (request.isEmpty()) {
        m_pSuccessPage->showNotice(tr("The cloud disk cannot be opened: no user is signed in."));
        return;
    }
    const QString location = m_pSuccessPage->cloudLocation();
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(cloud, &CloudHelper::cloudDiskOpened, this,
                          [this, request, location, connection](const QString &answered, bool opened) {
                              if (answered != request)
                                  return;
                              disconnect(*connection);
                              if (opened)
                                  close();
                              else
                                  m_pSuccessPage->showNotice(
                                      tr("The cloud disk could not be opened. The copy is in %1").arg(location));
                          });
}

void KVantileDlg::onFailBackClicked()
{
    Params params{{UsageKey::UserClick, UsageValue::Back}};
    postUsageEvent(UsageEvent::ClickButton, params, true);
    resizeAroundCentre(sizeForPage(0, dpiScaledSize(640, 480)));
    m_pStackedWidget->setCurrentIndex(0);
}

void KVantileDlg::showFailPage()
{
    m_pFailPage->showReason(m_strFailReason);
    resizeAroundCentre(sizeForPage(2, dpiScaledSize(580, 436)));
    m_pStackedWidget->setCurrentIndex(2);
    m_pFailPage->announce();
    Params failed{{UsageKey::Outcome, UsageValue::Fail}, {UsageKey::Time, elapsedSecondsText(m_dExportStartMs)}};
    postUsageEvent(UsageEvent::EndExport, failed, false);
}
