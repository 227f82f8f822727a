// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kvantiledlg.h"

#include "kexportcallguard.h"
#include "kexportfolder.h"
#include "kexportloadingtips.h"
#include "kvantiledlg_p.h"

#include <buildimagepresentation.h>
#include <cloudhelper.h>
#include <elapsedsecondstext.h>
#include <hostaccessors.h>
#include <kdpiscaling.h>
#include <outputfilename.h>
#include <postusageevent.h>
#include <usageevents.h>

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QStackedWidget>

using namespace KDialogParts;

namespace {

// What the user reads when the builder saved nothing.
QString buildFailureText(const KBuildFailure &failure, const QString &folder)
{
    // Each case returns its own sentence. The two causes that name no slide leave the switch and
    // share the texts below it.
    switch (failure.cause) {
    case KBuildFailure::SlideNotDrawn:
        // The slide number is filled in before the host's words. Each arg() call scans the text
        // again, so a "%1" inside the host's reason would be replaced if the reason went in first.
        if (!failure.strHostReason.isEmpty())
            return KVantileDlg::tr("Slide %1 could not be drawn: %2 Check the slide and try again.")
                .arg(failure.nSlide)
                .arg(failure.strHostReason);
        return KVantileDlg::tr("Slide %1 could not be drawn. Check the slide and try again.").arg(failure.nSlide);
    case KBuildFailure::PictureNotWritten:
        return KVantileDlg::tr("The picture of slide %1 could not be written in %2. Free some space or choose "
                               "another folder.")
            .arg(failure.nSlide)
            .arg(folder);
    // Listed by name instead of under a default, so that a compiler can warn when a new cause is
    // added and not handled here.
    case KBuildFailure::None:
    case KBuildFailure::HostRefused:
        break;
    }
    if (!failure.strHostReason.isEmpty())
        return KVantileDlg::tr("%1 Try again, or choose another folder.").arg(failure.strHostReason);
    return KVantileDlg::tr("The presentation could not be exported. Try again.");
}

} // namespace

void KVantileDlg::onExportClicked()
{
    const bool backUp = m_pCloudRadio->isChecked();
    Params start{{UsageKey::Option, backUp ? UsageValue::UploadToCloud : UsageValue::WithoutUpload},
                 {UsageKey::SlideCount, QString::number(getSlideCount())}};
    postUsageEvent(UsageEvent::StartExport, start, true);
    CloudHelper *cloud = CloudHelper::instance();
    // Signing in is needed for a local export too: backUp only goes into the usage event, which is
    // already posted when the sign-in is asked for.
    if (!cloud->isLogin()) {
        // The export goes on once the host tells that the user signed in.
        m_bExportAfterSignIn = true;
        setHomeNotice(QString());
        cloud->login();
        return;
    }
    startExport();
}

void KVantileDlg::onLoginFinished(bool signedIn)
{
    // A sign-in that no export click is waiting for must not start an export.
    if (!m_bExportAfterSignIn)
        return;
    // Taken down before the export starts, so one click gives at most one export even if another
    // sign-in result arrives.
    m_bExportAfterSignIn = false;
    if (signedIn && CloudHelper::instance()->isLogin())
        startExport();
    else
        setHomeNotice(tr("Sign in to export."));
}

void KVantileDlg::startExport()
{
    // A named local, so it lasts until this function returns, past the page change and the focus
    // call.
    const KExportCallGuard exporting(this);
    // Both end events, success and cancel, count their seconds from here, so time spent signing in
    // is left out.
    m_dExportStartMs = nowMs();
    // Under the overlay, Start shows that it cannot be pressed again.
    m_pStartButton->setEnabled(false);
    m_pLoadingTips->setSlideCount(getSlideCount());
    m_pLoadingTips->show();
    const bool exported = doExport();
    m_pLoadingTips->hide();
    m_pStartButton->setEnabled(true);
    // A cancelled build also returns false but is no failure. The flag is therefore read here,
    // before it is cleared for the next export.
    if (!exported && !m_bCancel)
        showFailPage();
    m_bCancel = false;
    // Start gave its focus away while it was disabled.
    focusPageDefault(m_pStackedWidget->currentIndex());
}

// Returns true only once the presentation is saved. Each false return sets m_strFailReason first.
// The success page is shown from here, the fail page by startExport().
bool KVantileDlg::doExport()
{
    const QString directory = m_pDirEdit->text();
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
    // The path goes in as a proposal and may come back changed. The second callback reads
    // m_bCancel at each call, so a cancel made during the build can be seen.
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
    if (m_pCloudRadio->isChecked()) {
        // Without the unique connection, a second export from the same dialog would run
        // onUploadFailed twice for one failure.
        connect(CloudHelper::instance(), &CloudHelper::uploadFileFailed, this, &KVantileDlg::onUploadFailed,
                Qt::UniqueConnection);
        CloudHelper::instance()->uploadFilesToCloud(m_strOutputPath, m_strCloudDir);
    }
    // Called last because the page copies the file name and path, which are final only after the
    // build.
    showSuccessPage();
    return true;
}

void KVantileDlg::onCancelExport()
{
    // Nothing is stopped here: the builder learns of the cancel through its callback, and
    // startExport() clears the flag.
    m_bCancel = true;
    QHash<QString, QString> params{{UsageKey::Outcome, UsageValue::Cancel},
                                   {UsageKey::Time, elapsedSecondsText(m_dExportStartMs)}};
    postUsageEvent(UsageEvent::EndExport, params, false);
}
