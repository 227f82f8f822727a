// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Families that free fonts replace with the same advance widths (Liberation Sans for
// Arial, Carlito for Calibri, ...). Names are compared by their letters and digits in
// lower case, so "Times New Roman" and "TimesNewRoman" are one family.
namespace KMetricFonts {
QString squeezed(const QString &family);
// The squeezed names of the families drawn in place of `family`; empty if it has none.
QStringList equivalents(const QString &family);
} // namespace KMetricFonts
