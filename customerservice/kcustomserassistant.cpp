// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kcustomserassistant.h"

#include "kcustomerservicewidget.h"
#include "postquestionevent.h"

#include <usageevents.h>

KCustomSerAssistant *KCustomSerAssistant::instance()
{
    static KCustomSerAssistant *s_pInstance = nullptr;
    if (!s_pInstance)
        s_pInstance = new KCustomSerAssistant;
    return s_pInstance;
}

void KCustomSerAssistant::showPanel(QWidget *parent)
{
    // With two dialogs open, each one's link opens the panel over that dialog.
    if (!m_pPanel || m_pPanel->parentWidget() != parent) {
        KCustomerServiceWidget *own =
            parent ? parent->findChild<KCustomerServiceWidget *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        m_pPanel = own ? own : new KCustomerServiceWidget(parent);
    }
    postQuestionEvent(UsageValue::QuestionShow);
    m_pPanel->show();
    // Keys go to the panel once it is open, so Tab walks it and Esc closes it.
    m_pPanel->activateWindow();
}
