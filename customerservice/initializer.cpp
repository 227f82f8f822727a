// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "initializer.h"

Initializer::~Initializer() = default;

void Initializer::initialize()
{
    if (m_bInitialized)
        return;
    init();
    m_bInitialized = true;
}
