// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ksuccesspage.h"

#include "kdialogparts.h"
#include "kdialogstyles.h"
#include "kvantiledlg.h"
#include "losskinds.h"

#include <fittotext.h>
#include <kdpiscaling.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace KDialogParts;

namespace {

// A flat, underlined text button that never grows past its maximum width: a long path
// takes more lines rather than widening the page.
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

// Its texts keep the dialog's translation context, where the translations have them.
KSuccessPage::KSuccessPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("successPage"));
    auto *layout = new QVBoxLayout(this);
    m_pFileNameLabel = addResultHead(layout, QStringLiteral("vantile_success"),
                                     newLabel(KVantileDlg::tr("Export successfully"), KDialogStyles::heading(16), this));
    m_pFileNameLabel->setObjectName(QStringLiteral("fileNameLabel"));
    m_pLossLabel = newLabel(QString(), KDialogStyles::reason(), this);
    m_pLossLabel->setObjectName(QStringLiteral("lossLabel"));
    m_pLossLabel->setWordWrap(true);
    m_pLossLabel->setAlignment(Qt::AlignCenter);
    m_pLossLabel->hide();
    layout->addWidget(m_pLossLabel, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledInt(18));
    m_pLocalPathBtn = newLinkButton(QString(), QStringLiteral("localPathButton"), this);
    connect(m_pLocalPathBtn, &QPushButton::clicked, this, &KSuccessPage::localLocationClicked);
    layout->addLayout(newLocationRow(newLabel(KVantileDlg::tr("Local location:"), KDialogStyles::heading(12), this),
                                     m_pLocalPathBtn));
    layout->addSpacing(dpiScaledInt(8));
    m_pCloudTitleLabel = newLabel(KVantileDlg::tr("Cloud location:"), KDialogStyles::heading(12), this);
    m_pCloudTitleLabel->setObjectName(QStringLiteral("cloudTitleLabel"));
    // A failed copy's reason takes its place, whole.
    m_pCloudTitleLabel->setWordWrap(true);
    m_pCloudTitleLabel->setAlignment(Qt::AlignCenter);
    m_pCloudPathBtn = newLinkButton(QString(), QStringLiteral("cloudPathButton"), this);
    connect(m_pCloudPathBtn, &QPushButton::clicked, this, &KSuccessPage::cloudLocationClicked);
    layout->addLayout(newLocationRow(m_pCloudTitleLabel, m_pCloudPathBtn));
    layout->addSpacing(dpiScaledInt(8));
    m_pSuccessNoticeLabel = newLabel(QString(), KDialogStyles::notice(), this);
    m_pSuccessNoticeLabel->setObjectName(QStringLiteral("successNoticeLabel"));
    m_pSuccessNoticeLabel->setWordWrap(true);
    m_pSuccessNoticeLabel->setAlignment(Qt::AlignCenter);
    m_pSuccessNoticeLabel->hide();
    layout->addWidget(m_pSuccessNoticeLabel, 0, Qt::AlignHCenter);
    layout->addStretch();
    QPushButton *viewButton = newPrimaryButton(KVantileDlg::tr("View document"), QStringLiteral("viewDocumentButton"), this);
    connect(viewButton, &QPushButton::clicked, this, &KSuccessPage::viewDocumentClicked);
    layout->addWidget(viewButton, 0, Qt::AlignHCenter);
}

void KSuccessPage::setCloudCaption(const QString &text)
{
    m_pCloudTitleLabel->setText(text);
    m_pCloudTitleLabel->setMinimumSize(0, 0);
    m_pCloudTitleLabel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Whole, on as many lines as it takes within the page.
    fixSizeToWrappedText(m_pCloudTitleLabel, dpiScaledInt(516));
    emit contentsResized();
}

void KSuccessPage::showCloudLocation(const QString &location)
{
    showPath(m_pCloudPathBtn, location);
    emit contentsResized();
}

void KSuccessPage::showPath(QPushButton *link, const QString &path)
{
    link->ensurePolished();
    const int room = link->maximumWidth() - dpiScaledInt(8);
    link->setText(breakPathToWidth(path, link->fontMetrics(), room));
    link->setToolTip(path);
}

QString KSuccessPage::cloudLocation() const
{
    return m_pCloudPathBtn->toolTip();
}

void KSuccessPage::showNotice(const QString &text)
{
    m_pSuccessNoticeLabel->setText(text);
    m_pSuccessNoticeLabel->setVisible(!text.isEmpty());
    if (!text.isEmpty())
        fixSizeToWrappedText(m_pSuccessNoticeLabel, dpiScaledInt(516));
    emit contentsResized();
}

void KSuccessPage::showResult(const QString &fileName, const QString &outputPath, bool backedUp,
                              const QStringList &losses)
{
    m_pFileNameLabel->setText(fileName);
    showPath(m_pLocalPathBtn, outputPath);
    setCloudCaption(KVantileDlg::tr("Cloud location:"));
    // Where the copy lies is known once the cloud service has made it.
    m_pCloudPathBtn->setText(KVantileDlg::tr("Copying to the cloud disk..."));
    m_pCloudPathBtn->setToolTip(QString());
    showNotice(QString());
    m_pCloudTitleLabel->setVisible(backedUp);
    m_pCloudPathBtn->setVisible(backedUp);
    showLosses(losses);
}

void KSuccessPage::showLosses(const QStringList &losses)
{
    m_pLossLabel->setVisible(!losses.isEmpty());
    if (losses.isEmpty())
        return;
    // The host names each kind before its slides ("transitions are not kept: slide 4"):
    // the kinds make the line, whole, and the whole report its tip.
    QStringList kinds;
    for (const QString &loss : losses)
        kinds.append(lossKindText(loss.section(QStringLiteral(": "), 0, 0)));
    m_pLossLabel->setText(KVantileDlg::tr("Changes in the picture deck: %1")
                              .arg(kinds.join(KVantileDlg::tr("; ", "between the kinds a picture deck cannot keep"))));
    fixSizeToWrappedText(m_pLossLabel, dpiScaledInt(516));
    m_pLossLabel->setToolTip(losses.join(QLatin1Char('\n')));
}

// The page stays: the export itself is saved. Only its cloud row, which would name a
// backup that does not exist, says instead that the copy failed, and why.
void KSuccessPage::showBackupFailed(const QString &reason)
{
    setCloudCaption(reason.isEmpty() ? KVantileDlg::tr("The copy to the cloud disk failed.")
                                     : KVantileDlg::tr("The copy to the cloud disk failed: %1").arg(reason));
    m_pCloudPathBtn->hide();
}
