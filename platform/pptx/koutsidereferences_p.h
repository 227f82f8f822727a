// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// What in a package can make the converter reach beyond the package: relationships to an
// outside target, and pictures that name a file or an address themselves (an SVG's
// href, src and CSS url(), or a compressed SVG that cannot be looked into here).
namespace KOutsideReferences {

// Whether a relationship with this Target and TargetMode leaves the package: an
// external mode, or a target with a scheme or a network path whatever its mode says.
bool leavesThePackage(const QStringRef &target, const QStringRef &mode);

// Whether a part starting with these bytes is compressed (an SVG in gzip), and so no text.
bool isCompressed(const QByteArray &start);

// Whether a part starting with these bytes may be a picture that names the outside,
// so that it has to be read whole and passed through withoutReferences().
bool mayReferToTheOutside(const QByteArray &start);

// The part with every outside reference of an SVG removed: only references into the
// picture itself and embedded raster pictures stay, and its document type goes (its
// entities may name files). `changed` tells whether anything was removed; a part that
// is not an SVG comes back as it is, an SVG that does not parse or a compressed one as
// an empty picture.
QByteArray withoutReferences(const QByteArray &part, bool *changed);

} // namespace KOutsideReferences
