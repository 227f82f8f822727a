// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kcustomserassistant.h"

KCustomSerAssistant *KCustomSerAssistant::instance()
{
    static KCustomSerAssistant *s_pInstance = nullptr;
    if (!s_pInstance)
        s_pInstance = new KCustomSerAssistant;
    return s_pInstance;
}

void KCustomSerAssistant::showPanel(QWidget *)
{
}
