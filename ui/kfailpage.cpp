// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kfailpage.h"

#include "kdialogparts.h"
#include "kdialogstyles.h"
#include "kvantiledlg.h"

#include <fittotext.h>
#include <kaccessiblemarks.h>
#include <kdpiscaling.h>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace KDialogParts;

// Its texts keep the dialog's translation context, where the translations have them.
KFailPage::KFailPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("failPage"));
    // Announced when it shows.
    KAccessibleMarks::mark(this, KAccessibleMarks::Alert);
    setAccessibleName(KVantileDlg::tr("Export failed"));
    auto *layout = new QVBoxLayout(this);
    // The label that addResultHead returns is the one the success page fills with the file name;
    // here it only gets an object name.
    addResultHead(layout, QStringLiteral("vantile_fail"),
                  newLabel(KVantileDlg::tr("Export failed"), KDialogStyles::failureHeading(), this))
        ->setObjectName(QStringLiteral("failedPresentationLabel"));
    m_pFailReasonLabel = newLabel(QString(), KDialogStyles::reason(), this);
    m_pFailReasonLabel->setObjectName(QStringLiteral("failReasonLabel"));
    m_pFailReasonLabel->setWordWrap(true);
    // Centres the wrapped lines inside the label, while the layout's AlignHCenter below centres
    // the label itself in the page.
    m_pFailReasonLabel->setAlignment(Qt::AlignCenter);
    layout->addSpacing(dpiScaledInt(8));
    layout->addWidget(m_pFailReasonLabel, 0, Qt::AlignHCenter);
    // Takes up the spare height, so the button stays at the bottom however many lines the reason
    // needs.
    layout->addStretch();
    QPushButton *backButton = newPrimaryButton(KVantileDlg::tr("Back"), QStringLiteral("backButton"), this);
    connect(backButton, &QPushButton::clicked, this, &KFailPage::backClicked);
    layout->addWidget(backButton, 0, Qt::AlignHCenter);
}

// The text goes in before the sizing, which measures it to wrap within 516 scaled pixels.
void KFailPage::showReason(const QString &reason)
{
    m_pFailReasonLabel->setText(reason);
    fixSizeToWrappedText(m_pFailReasonLabel, dpiScaledInt(516));
}

void KFailPage::announce()
{
    // The event can live on the stack, because updateAccessibility does not take ownership of it.
    // It carries no text, only this page as its source, which the constructor gave an accessible
    // name.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
