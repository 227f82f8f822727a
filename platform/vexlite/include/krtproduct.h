// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace krt {
namespace product {

// The distribution channel this build of the host was shipped through.
QString distribNumber();

} // namespace product
} // namespace krt
