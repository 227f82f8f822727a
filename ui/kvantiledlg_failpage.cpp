// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kvantiledlg.h"

#include "kdialogstyles.h"
#include "kvantiledlg_p.h"

#include <elapsedsecondstext.h>
#include <fittotext.h>
#include <kaccessiblemarks.h>
#include <kdpiscaling.h>
#include <postusageevent.h>
#include <usageevents.h>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace KDialogParts;

// Builds the page once, with an empty reason; showFailPage() fills it in for each failure.
void KVantileDlg::initFailPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("failPage"));
    // Announced when it shows.
    KAccessibleMarks::mark(page, KAccessibleMarks::Alert);
    page->setAccessibleName(tr("Export failed"));
    auto *layout = new QVBoxLayout(page);
    // The object name goes to the presentation name that addResultHead() returns, not to the
    // heading passed in.
    addResultHead(layout, QStringLiteral("vantile_fail"),
                  newLabel(tr("Export failed"), KDialogStyles::failureHeading(), page))
        ->setObjectName(QStringLiteral("failedPresentationLabel"));
    m_pFailReasonLabel = newLabel(QString(), KDialogStyles::reason(), page);
    m_pFailReasonLabel->setObjectName(QStringLiteral("failReasonLabel"));
    m_pFailReasonLabel->setWordWrap(true);
    m_pFailReasonLabel->setAlignment(Qt::AlignCenter);
    layout->addSpacing(dpiScaledInt(8));
    layout->addWidget(m_pFailReasonLabel, 0, Qt::AlignHCenter);
    // Takes up the spare height, so the button stays at the bottom however long the reason is.
    layout->addStretch();
    QPushButton *backButton = newPrimaryButton(tr("Back"), QStringLiteral("backButton"), page);
    connect(backButton, &QPushButton::clicked, this, &KVantileDlg::onFailBackClicked);
    layout->addWidget(backButton, 0, Qt::AlignHCenter);
    // Pages are addressed by number, so pages 0 and 1 must already be in the stack; in a shorter
    // one this page would land at a lower index than 2.
    m_pStackedWidget->insertWidget(2, page);
}

void KVantileDlg::onFailBackClicked()
{
    Params params{{UsageKey::UserClick, UsageValue::Back}};
    postUsageEvent(UsageEvent::ClickButton, params, true);
    resizeAroundCentre(sizeForPage(0, dpiScaledSize(640, 480)));
    m_pStackedWidget->setCurrentIndex(0);
}

// The order matters: the text sets the label's size, and the label's size goes into what
// sizeForPage() measures. The reason must be in m_strFailReason before the call.
void KVantileDlg::showFailPage()
{
    m_pFailReasonLabel->setText(m_strFailReason);
    // 516 of the page's least width of 580 leaves 32 on either side, before scaling.
    fixSizeToWrappedText(m_pFailReasonLabel, dpiScaledInt(516));
    resizeAroundCentre(sizeForPage(2, dpiScaledSize(580, 436)));
    m_pStackedWidget->setCurrentIndex(2);
    // Sent once the page is the current one, so a screen reader finds it visible when the alert
    // arrives.
    QAccessibleEvent alert(m_pStackedWidget->widget(2), QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    // The time counts from m_dExportStartMs, which startExport() sets after any sign-in, so
    // waiting for the sign-in is not included.
    Params failed{{UsageKey::Outcome, UsageValue::Fail}, {UsageKey::Time, elapsedSecondsText(m_dExportStartMs)}};
    postUsageEvent(UsageEvent::EndExport, failed, false);
}
