// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kvantiledlg.h"

#include "kbackupendevent.h"
#include "kdialogstyles.h"
#include "kvantiledlg_p.h"
#include "losskinds.h"

#include <cloudhelper.h>
#include <elapsedsecondstext.h>
#include <fittotext.h>
#include <hostaccessors.h>
#include <kdpiscaling.h>
#include <opendocument.h>
#include <postusageevent.h>
#include <revealfile.h>
#include <usageevents.h>

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QLabel>
#include <QPushButton>
#include <QCheckBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <memory>

using namespace KDialogParts;

namespace {

// A flat, underlined text button that never grows past its maximum width: a long path
// is cut off at the right rather than widening the page.
QPushButton *newLinkButton(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setStyleSheet(KDialogStyles::linkButton());
    button->setMaximumWidth(dpiScaledInt(408));
    QFont font = button->font();
    font.setUnderline(true);
    button->setFont(font);
    button->setContentsMargins(0, 0, 0, 0);
    return button;
}

// A result page's row: the caption and its link, centred together.
QHBoxLayout *newLocationRow(QLabel *caption, QPushButton *link)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addStretch();
    row->addWidget(caption);
    row->addWidget(link);
    row->addStretch();
    return row;
}

} // namespace

void KVantileDlg::initSuccessPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("successPage"));
    auto *layout = new QVBoxLayout(page);
    m_pFileNameLabel = addResultHead(layout, QStringLiteral("vantile_success"),
                                     newLabel(tr("Export successfully"), KDialogStyles::heading(16), page));
    m_pFileNameLabel->setObjectName(QStringLiteral("fileNameLabel"));
    m_pLossLabel = newLabel(QString(), KDialogStyles::reason(), page);
    m_pLossLabel->setObjectName(QStringLiteral("lossLabel"));
    m_pLossLabel->setWordWrap(true);
    m_pLossLabel->setAlignment(Qt::AlignCenter);
    m_pLossLabel->hide();
    layout->addWidget(m_pLossLabel, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledInt(18));
    m_pLocalPathBtn = newLinkButton(m_strOutputPath, QStringLiteral("localPathButton"), page);
    connect(m_pLocalPathBtn, &QPushButton::clicked, this, &KVantileDlg::onLocalDirClicked);
    layout->addLayout(newLocationRow(newLabel(tr("Local location:"), KDialogStyles::heading(12), page),
                                     m_pLocalPathBtn));
    layout->addSpacing(dpiScaledInt(8));
    m_pCloudTitleLabel = newLabel(tr("Cloud location:"), KDialogStyles::heading(12), page);
    m_pCloudTitleLabel->setObjectName(QStringLiteral("cloudTitleLabel"));
    // A failed copy's reason takes its place, whole.
    m_pCloudTitleLabel->setWordWrap(true);
    m_pCloudTitleLabel->setAlignment(Qt::AlignCenter);
    m_pCloudPathBtn = newLinkButton(QString(), QStringLiteral("cloudPathButton"), page);
    connect(m_pCloudPathBtn, &QPushButton::clicked, this, &KVantileDlg::onCloudDirClicked);
    layout->addLayout(newLocationRow(m_pCloudTitleLabel, m_pCloudPathBtn));
    layout->addSpacing(dpiScaledInt(8));
    m_pSuccessNoticeLabel = newLabel(QString(), KDialogStyles::notice(), page);
    m_pSuccessNoticeLabel->setObjectName(QStringLiteral("successNoticeLabel"));
    m_pSuccessNoticeLabel->setWordWrap(true);
    m_pSuccessNoticeLabel->setAlignment(Qt::AlignCenter);
    m_pSuccessNoticeLabel->hide();
    layout->addWidget(m_pSuccessNoticeLabel, 0, Qt::AlignHCenter);
    layout->addStretch();
    QPushButton *viewButton = newPrimaryButton(tr("View document"), QStringLiteral("viewDocumentButton"), page);
    connect(viewButton, &QPushButton::clicked, this, &KVantileDlg::onOpenBtnClicked);
    layout->addWidget(viewButton, 0, Qt::AlignHCenter);
    m_pStackedWidget->insertWidget(1, page);
}

void KVantileDlg::setCloudCaption(const QString &text)
{
    m_pCloudTitleLabel->setText(text);
    m_pCloudTitleLabel->setMinimumSize(0, 0);
    m_pCloudTitleLabel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Whole, on as many lines as it takes within the page.
    fixSizeToWrappedText(m_pCloudTitleLabel, dpiScaledInt(516));
    fitSuccessPage();
}

void KVantileDlg::fitSuccessPage()
{
    // Never smaller than the home page it follows.
    if (m_pStackedWidget->currentIndex() == 1)
        resizeAroundCentre(sizeForPage(1, size()));
}

void KVantileDlg::showCloudLocation(const QString &location)
{
    m_pCloudPathBtn->ensurePolished();
    const int room = m_pCloudPathBtn->maximumWidth() - dpiScaledInt(8);
    m_pCloudPathBtn->setText(breakPathToWidth(location, m_pCloudPathBtn->fontMetrics(), room));
    m_pCloudPathBtn->setToolTip(location);
    fitSuccessPage();
}

void KVantileDlg::showSuccessNotice(const QString &text)
{
    m_pSuccessNoticeLabel->setText(text);
    m_pSuccessNoticeLabel->setVisible(!text.isEmpty());
    if (!text.isEmpty())
        fixSizeToWrappedText(m_pSuccessNoticeLabel, dpiScaledInt(516));
    fitSuccessPage();
}

void KVantileDlg::showSuccessPage()
{
    m_pFileNameLabel->setText(m_strFileName);
    m_pLocalPathBtn->setText(m_strOutputPath);
    setCloudCaption(tr("Cloud location:"));
    // Where the copy lies is known once the cloud service has made it.
    m_pCloudPathBtn->setText(tr("Copying to the cloud disk..."));
    m_pCloudPathBtn->setToolTip(QString());
    showSuccessNotice(QString());
    const bool backedUp = m_pCloudRadio->isChecked();
    m_pCloudTitleLabel->setVisible(backedUp);
    m_pCloudPathBtn->setVisible(backedUp);
    showLosses(getPictureLosses());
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

void KVantileDlg::showLosses(const QStringList &losses)
{
    m_pLossLabel->setVisible(!losses.isEmpty());
    if (losses.isEmpty())
        return;
    // The host names each kind before its slides ("transitions are not kept: slide 4"):
    // the kinds make the line, whole, and the whole report its tip.
    QStringList kinds;
    for (const QString &loss : losses)
        kinds.append(lossKindText(loss.section(QStringLiteral(": "), 0, 0)));
    m_pLossLabel->setText(tr("Some things a picture deck cannot keep: %1")
                              .arg(kinds.join(tr("; ", "between the kinds a picture deck cannot keep"))));
    fixSizeToWrappedText(m_pLossLabel, dpiScaledInt(516));
    m_pLossLabel->setToolTip(losses.join(QLatin1Char('\n')));
}

// The success page stays: the export itself is saved. Only its cloud row, which would
// name a backup that does not exist, says instead that the copy failed, and why.
void KVantileDlg::onUploadFailed(const QString &filePath, const QString &reason)
{
    if (filePath != m_strOutputPath)
        return;
    setCloudCaption(reason.isEmpty() ? tr("The copy to the cloud disk failed.")
                                     : tr("The copy to the cloud disk failed: %1").arg(reason));
    m_pCloudPathBtn->hide();
}

void KVantileDlg::onUploadStored(const QString &filePath, const QString &location)
{
    if (filePath != m_strOutputPath)
        return;
    showCloudLocation(location.isEmpty() ? QDir::toNativeSeparators(m_strCloudDir + QLatin1Char('/') + m_strFileName)
                                         : location);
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
            dialog->showSuccessNotice(tr("No file manager could show the file. It is in %1").arg(folder));
    });
}

void KVantileDlg::onCloudDirClicked()
{
    Params params{{UsageKey::UserClick, UsageValue::ClickCloud}};
    postUsageEvent(UsageEvent::Success, params, false);
    CloudHelper *cloud = CloudHelper::instance();
    const QString request = cloud->openVirtualCloudDisk(m_strCloudDir);
    if (request.isEmpty()) {
        showSuccessNotice(tr("The cloud disk cannot be opened: no user is signed in."));
        return;
    }
    const QString location = m_pCloudPathBtn->toolTip();
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(cloud, &CloudHelper::cloudDiskOpened, this,
                          [this, request, location, connection](const QString &answered, bool opened) {
                              if (answered != request)
                                  return;
                              disconnect(*connection);
                              if (opened)
                                  close();
                              else
                                  showSuccessNotice(
                                      tr("The cloud disk could not be opened. The copy is in %1").arg(location));
                          });
}
