// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A second construction stage for widgets: the most-derived constructor ends with
// initialize(), so that init() runs once, after every base and member exists, and its
// virtual calls reach the derived class.
class Initializer
{
public:
    virtual ~Initializer();

protected:
    virtual void init() = 0;
    void initialize();

    bool m_bInitialized = false;
};
