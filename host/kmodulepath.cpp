// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kmodulepath.h"

#include "kmodulepath_p.h"

#include <algorithm>
#include <iterator>

namespace {

// The host's longest module path, in UTF-16 units with the terminating null.
constexpr int ModulePathCapacity = 260;
char16_t s_modulePath[ModulePathCapacity];

} // namespace

QString getModuleFilePath()
{
    if (s_modulePath[0] == u'\0') {
        if (readModuleFileName(s_modulePath, ModulePathCapacity))
            std::replace(std::begin(s_modulePath), std::end(s_modulePath), u'\\', u'/');
        else
            s_modulePath[0] = u'\0';
    }
    return QString::fromUtf16(s_modulePath);
}
