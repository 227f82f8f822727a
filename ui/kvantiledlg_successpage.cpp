// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kvantiledlg.h"

#include "kdialogstyles.h"
#include "kvantiledlg_p.h"

#include <cloudhelper.h>
#include <elapsedsecondstext.h>
#include <hostaccessors.h>
#include <kdpiscaling.h>
#include <opendocument.h>
#include <postusageevent.h>
#include <revealfile.h>
#include <usageevents.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QCheckBox>
#include <QStackedWidget>
#include <QVBoxLayout>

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
    m_pCloudPathBtn = newLinkButton(cloudLocationText(), QStringLiteral("cloudPathButton"), page);
    connect(m_pCloudPathBtn, &QPushButton::clicked, this, &KVantileDlg::onCloudDirClicked);
    layout->addLayout(newLocationRow(m_pCloudTitleLabel, m_pCloudPathBtn));
    layout->addStretch();
    QPushButton *viewButton = newPrimaryButton(tr("View document"), QStringLiteral("viewDocumentButton"), page);
    connect(viewButton, &QPushButton::clicked, this, &KVantileDlg::onOpenBtnClicked);
    layout->addWidget(viewButton, 0, Qt::AlignHCenter);
    m_pStackedWidget->insertWidget(1, page);
}

QString KVantileDlg::cloudLocationText() const
{
    // The file name follows the folder's closing backslash directly.
    return tr("Orra Disk\\App\\Export graph ppt\\") + m_strFileName;
}

void KVantileDlg::showSuccessPage()
{
    m_pFileNameLabel->setText(m_strFileName);
    m_pLocalPathBtn->setText(m_strOutputPath);
    m_pCloudPathBtn->setText(cloudLocationText());
    m_pCloudTitleLabel->setText(tr("Cloud location:"));
    m_pCloudTitleLabel->setToolTip(QString());
    const bool backedUp = m_pCloudRadio->isChecked();
    m_pCloudTitleLabel->setVisible(backedUp);
    m_pCloudPathBtn->setVisible(backedUp);
    showLosses(getPictureLosses());
    m_pStackedWidget->setCurrentIndex(1);
    Params params{{UsageKey::Outcome, UsageValue::Success},
                  {UsageKey::Time, elapsedSecondsText(m_dExportStartMs)}};
    postUsageEvent(UsageEvent::EndExport, params, false);
}

void KVantileDlg::showLosses(const QStringList &losses)
{
    m_pLossLabel->setVisible(!losses.isEmpty());
    if (losses.isEmpty())
        return;
    // The host names each kind before its slides ("transitions are not kept: slide 4"):
    // the kinds make the line, the whole report its tip.
    QStringList kinds;
    for (const QString &loss : losses)
        kinds.append(loss.section(QStringLiteral(": "), 0, 0));
    const QString line = tr("Some things a picture deck cannot keep: %1").arg(kinds.join(QStringLiteral("; ")));
    m_pLossLabel->ensurePolished();
    m_pLossLabel->setText(m_pLossLabel->fontMetrics().elidedText(line, Qt::ElideRight, dpiScaledInt(516)));
    m_pLossLabel->setToolTip(losses.join(QLatin1Char('\n')));
}

// The success page stays: the export itself is saved. Only its cloud row, which would
// name a backup that does not exist, says instead that the copy failed.
void KVantileDlg::onUploadFailed(const QString &filePath, const QString &reason)
{
    if (filePath != m_strOutputPath)
        return;
    const QString line = reason.isEmpty() ? tr("The copy to the cloud disk failed.")
                                          : tr("The copy to the cloud disk failed: %1").arg(reason);
    // One line within the page, whatever the service says; the whole of it as the tip.
    m_pCloudTitleLabel->ensurePolished();
    m_pCloudTitleLabel->setText(m_pCloudTitleLabel->fontMetrics().elidedText(line, Qt::ElideRight, dpiScaledInt(516)));
    m_pCloudTitleLabel->setToolTip(line);
    m_pCloudPathBtn->hide();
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
    revealFile(m_strOutputPath);
    close();
}

void KVantileDlg::onCloudDirClicked()
{
    Params params{{UsageKey::UserClick, UsageValue::ClickCloud}};
    postUsageEvent(UsageEvent::Success, params, false);
    CloudHelper::instance()->openVirtualCloudDisk(m_strCloudDir);
    close();
}
