// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A plug-in source that reaches past the narrow interfaces with a declaration of its
// own: it compiles, so only the link can refuse it.
class KHostApplication
{
public:
    static KHostApplication &instance();
};

void *reachHostApplication()
{
    return &KHostApplication::instance();
}
