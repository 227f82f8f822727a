// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "krtproduct.h"

namespace krt {
namespace product {

QString distribNumber()
{
    return QStringLiteral("00100.12001");
}

} // namespace product
} // namespace krt
